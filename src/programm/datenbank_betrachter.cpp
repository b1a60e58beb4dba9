#include "programm/datenbank_betrachter.h"

#include <QFileInfo>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace {

QString meldung(const QSqlError& fehler)
{
    QString grund = fehler.text().trimmed();
    // SQLite's own word for a file of another kind; the user gets it in German.
    if (grund.contains(QStringLiteral("not a database"), Qt::CaseInsensitive)
        || grund.contains(QStringLiteral("malformed"), Qt::CaseInsensitive))
        grund = QStringLiteral("Die Datei ist keine lesbare SQLite-Datenbank (%1).").arg(grund);
    return QStringLiteral("DB Connection Error: ") + grund;
}

}

event_zahlen_modell::event_zahlen_modell(QObject* eltern) : zeilen_modell<QStringList>(3, eltern) {}

QVariant event_zahlen_modell::data(const QModelIndex& index, int rolle) const
{
    const QStringList* z = zeile_bei(index);
    if (!z || rolle != Qt::DisplayRole)
        return {};
    return z->value(index.column());
}

QVariant event_zahlen_modell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (richtung != Qt::Horizontal || rolle != Qt::DisplayRole)
        return {};
    static const QStringList k_ueberschriften{QStringLiteral("EventID"), QStringLiteral("Event"),
                                              QStringLiteral("Eventanzahl")};
    return k_ueberschriften.value(abschnitt);
}

datenbank_betrachter::datenbank_betrachter()
    : m_verbindung(QStringLiteral("datenbank_betrachter_") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

datenbank_betrachter::~datenbank_betrachter() { schliesse(); }

QString datenbank_betrachter::quote(const QString& bezeichner) const
{
    // Doubling the quotes inside keeps a name with blanks or quotes one identifier.
    QString innen = bezeichner;
    innen.replace(u'"', QStringLiteral("\"\""));
    return u'"' + innen + u'"';
}

void datenbank_betrachter::schliesse()
{
    m_daten.clear();
    m_events.setze({});
    m_tabelle.clear();
    m_spalten.clear();
    m_zeilen_anzahl = -1;
    m_name.clear();
    m_offen = false;
    if (QSqlDatabase::contains(m_verbindung)) {
        {
            QSqlDatabase db = QSqlDatabase::database(m_verbindung, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_verbindung);
    }
}

QString datenbank_betrachter::oeffne(const QString& pfad)
{
    schliesse();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_verbindung);
        db.setDatabaseName(pfad);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QString fehler;
        if (!db.open()) {
            fehler = meldung(db.lastError());
        } else {
            // SQLite opens any file; the first read tells whether it is a database.
            QSqlQuery probe(db);
            if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
                fehler = meldung(probe.lastError());
            else
                QSqlQuery(db).exec(QStringLiteral("PRAGMA cache_size = 8000000"));
        }
        if (!fehler.isEmpty()) {
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_verbindung);
            return fehler;
        }
    }
    m_offen = true;
    m_name = QFileInfo(pfad).fileName();
    return {};
}

QStringList datenbank_betrachter::tabellen(QString& fehler) const
{
    fehler.clear();
    if (!m_offen)
        return {};
    QSqlQuery q(QSqlDatabase::database(m_verbindung, false));
    if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid"))) {
        fehler = meldung(q.lastError());
        return {};
    }
    QStringList namen;
    while (q.next())
        namen.append(q.value(0).toString());
    return namen;
}

QString datenbank_betrachter::waehle_tabelle(const QString& tabelle)
{
    if (!m_offen)
        return {};
    const QSqlDatabase db = QSqlDatabase::database(m_verbindung, false);
    QSqlQuery anzahl(db);
    if (!anzahl.exec(QStringLiteral("SELECT count(*) FROM ") + quote(tabelle)) || !anzahl.next())
        return meldung(anzahl.lastError());
    QSqlQuery spalten(db);
    // No row is read here: the record of an empty result still names the columns.
    if (!spalten.exec(QStringLiteral("SELECT * FROM ") + quote(tabelle) + QStringLiteral(" LIMIT 0")))
        return meldung(spalten.lastError());
    const QSqlRecord satz = spalten.record();
    m_spalten.clear();
    for (int i = 0; i < satz.count(); ++i)
        m_spalten.append(satz.fieldName(i));
    m_tabelle = tabelle;
    m_zeilen_anzahl = anzahl.value(0).toLongLong();
    return {};
}

QString datenbank_betrachter::zeige_spalten(const QList<qint64>& indizes)
{
    if (!m_offen || m_tabelle.isEmpty())
        return {};
    QStringList auswahl;
    for (const qint64 i : indizes) {
        if (i >= 0 && i < m_spalten.size())
            auswahl.append(quote(m_spalten.at(i)));
    }
    if (auswahl.isEmpty()) {
        m_daten.clear();
        return {};
    }
    const QSqlDatabase db = QSqlDatabase::database(m_verbindung, false);
    m_daten.setQuery(QStringLiteral("SELECT ") + auswahl.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                         + quote(m_tabelle),
                     db);
    if (m_daten.lastError().isValid())
        return meldung(m_daten.lastError());
    return {};
}

QString datenbank_betrachter::zeige_events()
{
    if (!m_offen || m_tabelle.isEmpty())
        return {};
    if (m_spalten.size() < 5)
        return QStringLiteral("Die Tabelle hat keine Event-Spalten (mindestens fünf Spalten nötig).");
    QSqlQuery q(QSqlDatabase::database(m_verbindung, false));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT ") + quote(m_spalten.at(3)) + QStringLiteral(", ") + quote(m_spalten.at(4))
                + QStringLiteral(" FROM ") + quote(m_tabelle)))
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
    QList<QStringList> zeilen;
    for (auto it = typen.constEnd(); it != typen.constBegin();) {
        --it;
        zeilen.append({QString::number(it.key()), it->name, QString::number(it->anzahl)});
    }
    m_events.setze(zeilen);
    return {};
}
