#include "programm/datenbank_betrachter.h"

#include <algorithm>

#include <QFileInfo>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace {

QString meldung(const QSqlError& fehler)
{
    // SQLite's words and the toolkit's stand apart, so neither runs into the other.
    QStringList teile;
    for (const QString& teil : {fehler.databaseText().trimmed(), fehler.driverText().trimmed()}) {
        if (!teil.isEmpty())
            teile.append(teil);
    }
    QString grund = teile.join(QStringLiteral(" – "));
    // SQLite's own words for a file of another kind; the user gets them in German.
    if (grund.contains(QStringLiteral("not a database"), Qt::CaseInsensitive)
        || grund.contains(QStringLiteral("malformed"), Qt::CaseInsensitive))
        grund = QStringLiteral("Die Datei ist keine lesbare SQLite-Datenbank (%1).").arg(grund);
    return QStringLiteral("DB Connection Error: ") + grund;
}

// Doubling the quotes inside keeps a name with blanks or quotes one identifier.
QString bezeichner(const QString& name)
{
    QString innen = name;
    innen.replace(u'"', QStringLiteral("\"\""));
    return u'"' + innen + u'"';
}

}

text_zeilen_modell::text_zeilen_modell(const QStringList& ueberschriften, QObject* eltern)
    : zeilen_modell<QStringList>(int(ueberschriften.size()), eltern), m_ueberschriften(ueberschriften)
{
}

QVariant text_zeilen_modell::data(const QModelIndex& index, int rolle) const
{
    const QStringList* z = zeile_bei(index);
    if (!z || rolle != Qt::DisplayRole)
        return {};
    return z->value(index.column());
}

QVariant text_zeilen_modell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (richtung != Qt::Horizontal || rolle != Qt::DisplayRole)
        return {};
    return m_ueberschriften.value(abschnitt);
}

QVariant tabellen_daten_modell::data(const QModelIndex& index, int rolle) const
{
    const QVariant wert = QSqlQueryModel::data(index, rolle);
    // The list would show a number rounded to six digits; its text is the whole value.
    if (rolle != Qt::DisplayRole || wert.isNull())
        return wert;
    return wert.toString();
}

spalten_wahl_modell::spalten_wahl_modell(QObject* eltern) : QAbstractListModel(eltern) {}

int spalten_wahl_modell::rowCount(const QModelIndex& eltern) const { return eltern.isValid() ? 0 : int(m_namen.size()); }

QVariant spalten_wahl_modell::data(const QModelIndex& index, int rolle) const
{
    if (!index.isValid() || index.row() >= m_namen.size())
        return {};
    if (rolle == Qt::DisplayRole)
        return m_namen.at(index.row());
    if (rolle == Qt::CheckStateRole)
        return m_an.at(index.row()) ? Qt::Checked : Qt::Unchecked;
    return {};
}

bool spalten_wahl_modell::setData(const QModelIndex& index, const QVariant& wert, int rolle)
{
    if (!index.isValid() || index.row() >= m_namen.size() || rolle != Qt::CheckStateRole)
        return false;
    m_an[index.row()] = wert.toInt() == Qt::Checked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags spalten_wahl_modell::flags(const QModelIndex& index) const
{
    return QAbstractListModel::flags(index) | Qt::ItemIsUserCheckable;
}

QVariant spalten_wahl_modell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (abschnitt != 0 || richtung != Qt::Horizontal || rolle != Qt::DisplayRole)
        return {};
    return QStringLiteral("Spaltennamen der gew. Table");
}

void spalten_wahl_modell::setze(const QStringList& namen)
{
    beginResetModel();
    m_namen = namen;
    m_an = QList<bool>(namen.size(), false);
    endResetModel();
}

void spalten_wahl_modell::alle_setzen(bool an)
{
    if (m_an.isEmpty())
        return;
    m_an.fill(an);
    emit dataChanged(index(0), index(int(m_an.size()) - 1), {Qt::CheckStateRole});
}

QList<qint64> spalten_wahl_modell::gewaehlte() const
{
    QList<qint64> indizes;
    for (qsizetype i = 0; i < m_an.size(); ++i) {
        if (m_an.at(i))
            indizes.append(i);
    }
    return indizes;
}

datenbank_betrachter::datenbank_betrachter()
    : m_daten(std::make_unique<tabellen_daten_modell>())
    , m_events({QStringLiteral("EventID"), QStringLiteral("Event"), QStringLiteral("Eventanzahl")})
    , m_tabellen({QStringLiteral("Table")})
{
}

datenbank_betrachter::~datenbank_betrachter() { schliesse(); }

void datenbank_betrachter::schliesse()
{
    // The shown rows' model holds a query of this connection, and even a cleared one keeps a
    // result of its driver: the model goes whole before the connection, whose removal deletes
    // that driver. Any view still on it is told by its destruction.
    m_daten = std::make_unique<tabellen_daten_modell>();
    m_events.setze({});
    m_tabellen.setze({});
    m_spalten_wahl.setze({});
    m_tabelle.clear();
    m_spalten.clear();
    m_zeilen_anzahl = -1;
    m_name.clear();
    if (m_verbindung.isEmpty())
        return;
    if (QSqlDatabase::contains(m_verbindung)) {
        {
            QSqlDatabase db = QSqlDatabase::database(m_verbindung, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_verbindung);
    }
    m_verbindung.clear();
}

QString datenbank_betrachter::oeffne(const QString& pfad)
{
    schliesse();
    // Each open has a connection name of its own: a name used again would find queries of the
    // connection before it.
    m_verbindung = QStringLiteral("datenbank_betrachter_") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QString fehler;
    QStringList namen;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_verbindung);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.setDatabaseName(pfad);
        if (!db.open()) {
            fehler = meldung(db.lastError());
        } else {
            // SQLite opens any file; the first read tells whether it is a database.
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid"))) {
                fehler = meldung(q.lastError());
            } else {
                while (q.next())
                    namen.append(q.value(0).toString());
                // A bounded page cache: a negative size counts kibibytes, so however large the
                // file, the viewer holds at most this much of it in memory.
                QSqlQuery(db).exec(QStringLiteral("PRAGMA cache_size = -%1").arg(k_seiten_speicher_kib));
            }
        }
        if (!fehler.isEmpty())
            db.close();
    }
    if (!fehler.isEmpty()) {
        QSqlDatabase::removeDatabase(m_verbindung);
        m_verbindung.clear();
        return fehler;
    }
    m_name = QFileInfo(pfad).fileName();
    QList<QStringList> zeilen;
    for (const QString& n : std::as_const(namen))
        zeilen.append({n});
    m_tabellen.setze(zeilen);
    return {};
}

QString datenbank_betrachter::waehle_tabelle(const QString& tabelle)
{
    if (!ist_offen())
        return {};
    const QSqlDatabase db = QSqlDatabase::database(m_verbindung, false);
    QSqlQuery anzahl(db);
    if (!anzahl.exec(QStringLiteral("SELECT count(*) FROM ") + bezeichner(tabelle)) || !anzahl.next())
        return meldung(anzahl.lastError());
    QSqlQuery spalten(db);
    // No row is read here: the record of an empty result still names the columns.
    if (!spalten.exec(QStringLiteral("SELECT * FROM ") + bezeichner(tabelle) + QStringLiteral(" LIMIT 0")))
        return meldung(spalten.lastError());
    const QSqlRecord satz = spalten.record();
    m_spalten.clear();
    for (int i = 0; i < satz.count(); ++i)
        m_spalten.append(satz.fieldName(i));
    m_tabelle = tabelle;
    m_zeilen_anzahl = anzahl.value(0).toLongLong();
    m_spalten_wahl.setze(m_spalten);
    return {};
}

QString datenbank_betrachter::zeige_spalten()
{
    if (!ist_offen() || m_tabelle.isEmpty())
        return {};
    QStringList auswahl;
    for (const qint64 i : m_spalten_wahl.gewaehlte())
        auswahl.append(bezeichner(m_spalten.at(i)));
    if (auswahl.isEmpty()) {
        m_daten->clear();
        return {};
    }
    m_daten->setQuery(QStringLiteral("SELECT ") + auswahl.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                         + bezeichner(m_tabelle),
                     QSqlDatabase::database(m_verbindung, false));
    if (m_daten->lastError().isValid())
        return meldung(m_daten->lastError());
    return {};
}

QString datenbank_betrachter::zeige_events()
{
    if (!ist_offen() || m_tabelle.isEmpty())
        return {};
    if (m_spalten.size() < 5)
        return QStringLiteral("Die Tabelle „%1“ hat keine Event-Spalten (vierte und fünfte Spalte).").arg(m_tabelle);
    QSqlQuery q(QSqlDatabase::database(m_verbindung, false));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT ") + bezeichner(m_spalten.at(3)) + QStringLiteral(", ")
                + bezeichner(m_spalten.at(4)) + QStringLiteral(" FROM ") + bezeichner(m_tabelle)))
        return meldung(q.lastError());
    struct zaehlung {
        QString name;
        qint64 anzahl = 0;
    };
    QMap<qint64, zaehlung> typen;
    while (q.next()) {
        // The whole-number part of the text: "12.7" and "12abc" count as 12.
        const QString text = q.value(0).toString().trimmed();
        qsizetype ende = 0;
        if (ende < text.size() && (text[0] == u'-' || text[0] == u'+'))
            ++ende;
        while (ende < text.size() && text[ende].isDigit())
            ++ende;
        const qint64 typ = text.left(ende).toLongLong();
        if (typ < 1)
            continue;
        zaehlung& z = typen[typ];
        if (z.anzahl == 0)
            z.name = q.value(1).toString();
        ++z.anzahl;
    }
    // The rarest types first; of equal counts the higher type first.
    QList<std::pair<qint64, const zaehlung*>> reihe;
    for (auto it = typen.constEnd(); it != typen.constBegin();) {
        --it;
        reihe.append({it.key(), &it.value()});
    }
    std::stable_sort(reihe.begin(), reihe.end(), [](const auto& a, const auto& b) { return a.second->anzahl < b.second->anzahl; });
    QList<QStringList> zeilen;
    for (const auto& [typ, z] : reihe)
        zeilen.append({QString::number(typ), z->name, QString::number(z->anzahl)});
    m_events.setze(zeilen);
    return {};
}
