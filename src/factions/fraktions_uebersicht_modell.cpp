/*
 * Holds one row per followed system found on a faction's presence page and serves the rows to a Qt
 * view, with sorting and the marks of a route. A page read fills the rows and at the same time
 * shortens the shared list `e_fraktion_systeme`, so that list must be filled before the read and
 * afterwards holds what found no match. The route steps and the check boxes change the same mark
 * in a row, and the next target follows the row order the last sort left.
 */
#include "factions/fraktions_uebersicht_modell.h"

#include "factions/inara_fraktions_bearbeitung.h"
#include "core/basiczusatzfunktionen.h"
#include "core/plattform_dienste.h"

#include <algorithm>
#include <variant>

namespace ifb = Inara_fraktions_bearbeitung;

namespace {

// The order is tied to the column numbers in `sort`: 4 to 6 are compared as whole numbers, 7 as
// influence, 8 as age and the rest as text.
const char* const k_ueberschriften[fraktions_uebersicht_modell::k_spalten] = {
    "Star system", "Government", "Allegiance", "Power", "Population", "Fac", "Sta", "Inf", "Updated"};

bool enthaelt(QStringView wort, QStringView teil) { return wort.contains(teil, Qt::CaseInsensitive); }

}

fraktions_uebersicht_modell::fraktions_uebersicht_modell(QObject* eltern) : QAbstractTableModel(eltern) {}

int fraktions_uebersicht_modell::rowCount(const QModelIndex& eltern) const
{
    return eltern.isValid() ? 0 : int(m_zeilen.size());
}

int fraktions_uebersicht_modell::columnCount(const QModelIndex& eltern) const { return eltern.isValid() ? 0 : k_spalten; }

QVariant fraktions_uebersicht_modell::data(const QModelIndex& index, int rolle) const
{
    if (!index.isValid() || index.row() >= m_zeilen.size() || index.column() >= k_spalten)
        return {};
    const zeile& z = m_zeilen.at(index.row());
    switch (rolle) {
    case Qt::DisplayRole:
        return z.zellen.value(index.column());
    case k_rolle_link:
        return z.links.value(index.column());
    case Qt::CheckStateRole:
        // An invalid value makes the view draw no check box, so the boxes vanish with the route
        // while `besucht` keeps its value.
        if (m_route && index.column() == 0)
            return z.besucht ? Qt::Checked : Qt::Unchecked;
        return {};
    default:
        return {};
    }
}

QVariant fraktions_uebersicht_modell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (richtung != Qt::Horizontal || rolle != Qt::DisplayRole || abschnitt < 0 || abschnitt >= k_spalten)
        return {};
    return QString::fromLatin1(k_ueberschriften[abschnitt]);
}

Qt::ItemFlags fraktions_uebersicht_modell::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (m_route && index.isValid() && index.column() == 0)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool fraktions_uebersicht_modell::setData(const QModelIndex& index, const QVariant& wert, int rolle)
{
    // The mark can be changed by the view only while the route is on; `naechstes_sprungsystem`
    // sets it directly and does not pass through here.
    if (!m_route || rolle != Qt::CheckStateRole || !index.isValid() || index.column() != 0
        || index.row() >= m_zeilen.size())
        return false;
    m_zeilen[index.row()].besucht = wert.toInt() == Qt::Checked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

// The unit decides the factor and minutes are the fallback. English has the number first, German
// has it after "Vor": "3 hours ago" gives 3 * 60 = 180, "Vor 2 Tagen" gives 2 * 1440 = 2880.
qint64 fraktions_uebersicht_modell::alter_in_minuten(const QString& text)
{
    const QStringList w = text.split(u' ');
    const QString w0 = w.value(0), w1 = w.value(1), w2 = w.value(2);
    if (enthaelt(w0, u"now") || enthaelt(w0, u"Jetzt"))
        return 0;
    const qint64 zahl = Basiczusatzfunktionen::mystringtoint64(enthaelt(w0, u"Vor") ? w1 : w0);
    if (enthaelt(w1, u"day") || enthaelt(w2, u"Tag"))
        return zahl * 1440;
    if (enthaelt(w1, u"hour") || enthaelt(w2, u"Stund"))
        return zahl * 60;
    return zahl;
}

double fraktions_uebersicht_modell::einfluss_wert(const QString& text)
{
    // The number at the text's start, with "." or "," as its decimal sign; 0 without one.
    const QString teil = text.section(u'%', 0, 0).trimmed();
    qsizetype i = 0;
    if (i < teil.size() && (teil.at(i) == u'-' || teil.at(i) == u'+'))
        ++i;
    const qsizetype ziffern_anfang = i;
    bool komma = false;
    for (; i < teil.size(); ++i) {
        const QChar c = teil.at(i);
        if (c.isDigit())
            continue;
        if ((c == u'.' || c == u',') && !komma) {
            komma = true;
            continue;
        }
        break;
    }
    // Nothing follows the optional sign. Otherwise the accepted part is converted with "." as its
    // sign: "12,5%" is cut to "12,5", becomes "12.5" and gives 12.5.
    if (i == ziffern_anfang)
        return 0.0;
    QString zahl = teil.left(i);
    zahl.replace(u',', u'.');
    bool ok = false;
    const double wert = zahl.toDouble(&ok);
    return ok ? wert : 0.0;
}

qint64 fraktions_uebersicht_modell::zahl_wert(const QString& text) { return Basiczusatzfunktionen::mystringtoint64(text); }

void fraktions_uebersicht_modell::sort(int spalte, Qt::SortOrder reihenfolge)
{
    if (spalte < 0 || spalte >= k_spalten)
        return;
    using wert = std::variant<qint64, double, QString>;
    // The type of the key depends on the column alone, so all keys of one sort hold the same
    // variant alternative; `kleiner` relies on this when it takes the QString out of `b`.
    const auto schluessel = [spalte](const zeile& z) -> wert {
        const QString t = z.zellen.value(spalte);
        if (spalte >= 4 && spalte <= 6)
            return zahl_wert(t);
        if (spalte == 7)
            return einfluss_wert(t);
        if (spalte == 8)
            return alter_in_minuten(t);
        return t;
    };
    const auto kleiner = [](const wert& a, const wert& b) {
        if (const auto* s = std::get_if<QString>(&a))
            return QString::localeAwareCompare(*s, std::get<QString>(b)) < 0;
        return a < b;
    };
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Taken after the signal above, because views and selection models may create persistent
    // indexes while they handle it.
    const QModelIndexList alt = persistentIndexList();
    QList<std::pair<wert, qsizetype>> folge;
    for (qsizetype i = 0; i < m_zeilen.size(); ++i)
        folge.append({schluessel(m_zeilen.at(i)), i});
    // Strict comparisons: rows of equal value keep their order among themselves.
    std::stable_sort(folge.begin(), folge.end(), [&](const auto& a, const auto& b) {
        // Descending order swaps the operands instead of negating the result: a negated comparison
        // would be true for equal values, which `std::stable_sort` does not allow.
        return reihenfolge == Qt::AscendingOrder ? kleiner(a.first, b.first) : kleiner(b.first, a.first);
    });
    QList<zeile> neu;
    // Maps each old row to its new one. Values 30, 10, 20 sorted ascending take the old rows 1, 2,
    // 0, so the map becomes 2, 0, 1 and an index on old row 0 moves to row 2.
    QList<int> neue_stelle(m_zeilen.size());
    for (qsizetype i = 0; i < folge.size(); ++i) {
        neu.append(m_zeilen.at(folge.at(i).second));
        neue_stelle[folge.at(i).second] = int(i);
    }
    m_zeilen = neu;
    QModelIndexList jetzt;
    for (const QModelIndex& i : alt)
        jetzt.append(index(neue_stelle.value(i.row()), i.column()));
    changePersistentIndexList(alt, jetzt);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void fraktions_uebersicht_modell::inara_fraktionen_auswertung(const ed_inara_webseite& seite)
{
    beginResetModel();
    m_zeilen.clear();
    m_gelesen = 0;
    m_route = false;
    for (const QString& roh : seite.e_tabelle_zeilen) {
        if (!Inara_fraktionen::ist_inhalts_zeile(roh))
            continue;
        // Counted before the cells are read and the name is compared, so the total in
        // `systeme_von_text` includes rows that are not listed.
        ++m_gelesen;
        const QList<inara_zelle> zellen = Inara_fraktionen::zellen_der_zeile(roh);
        if (zellen.isEmpty())
            continue;
        const QString name = zellen.first().text.trimmed();
        const qsizetype treffer = [&] {
            for (qsizetype i = 0; i < ifb::e_fraktion_systeme.size(); ++i)
                if (ifb::e_fraktion_systeme.at(i).compare(name, Qt::CaseInsensitive) == 0)
                    return i;
            return qsizetype(-1);
        }();
        if (treffer < 0)
            continue;
        // Removing the name keeps a system that the page shows twice from being listed twice,
        // unless the list itself names it twice. The loop above has already ended, so the shift of
        // the later entries does no harm.
        ifb::e_fraktion_systeme.removeAt(treffer);
        zeile z;
        for (int k = 0; k < k_spalten; ++k) {
            // `value` gives an empty cell when the row has fewer than `k_spalten`, so both lists
            // of a row always have the full length.
            const inara_zelle zelle = zellen.value(k);
            z.zellen.append(k == 0 ? name : zelle.text);
            z.links.append(zelle.hat_link ? zelle.link : QString());
        }
        m_zeilen.append(z);
    }
    endResetModel();
}

QString fraktions_uebersicht_modell::systeme_von_text() const
{
    return QStringLiteral("%1 von: %2 Systemen").arg(m_zeilen.size()).arg(m_gelesen);
}

void fraktions_uebersicht_modell::setze_route_modus(bool an)
{
    if (m_route == an)
        return;
    m_route = an;
    if (!m_zeilen.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_zeilen.size()) - 1, 0), {Qt::CheckStateRole});
}

QString fraktions_uebersicht_modell::naechstes_sprungsystem(const QString& system)
{
    // The reached system is ticked before the search below, so it is not offered again. With A
    // ticked and B and C open, "b" ticks B and puts C on the clipboard; an empty name ticks
    // nothing and offers B.
    if (!system.isEmpty()) {
        for (qsizetype i = 0; i < m_zeilen.size(); ++i) {
            if (m_zeilen.at(i).zellen.value(0).compare(system, Qt::CaseInsensitive) == 0) {
                m_zeilen[i].besucht = true;
                emit dataChanged(index(int(i), 0), index(int(i), 0), {Qt::CheckStateRole});
                break;
            }
        }
    }
    for (const zeile& z : std::as_const(m_zeilen)) {
        if (!z.besucht) {
            dienste().in_zwischenablage(z.zellen.value(0));
            return z.zellen.value(0);
        }
    }
    return {};
}

bool fraktions_uebersicht_modell::besucht(int zeile) const { return zeile >= 0 && zeile < m_zeilen.size() && m_zeilen.at(zeile).besucht; }

// A row number out of range gives a default row without cells, and so an empty text.
QString fraktions_uebersicht_modell::system(int zeile) const { return m_zeilen.value(zeile).zellen.value(0); }
