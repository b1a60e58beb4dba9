/*
 * Turns the two global bio tables into finished strings, so that painting a cell is only a lookup.
 * `neu_fuellen` does all the formatting and fills the rows and the tags side by side, one tag per
 * row; `data` then reads both by the same row number. A changed table or a newly set locale shows
 * only after the next `neu_fuellen`.
 */
#include "exploration/bio_referenz_modell.h"

#include "core/ed_bio_daten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "exploration/bio_referenz.h"

namespace zvf = zentrale_variablen_festlegungen;

namespace {

// Condition codes as the list shows them: ";;" between two codes becomes ",", other ";" go.
QString codes_anzeigen(QString text)
{
    // The pairs must go first: "1;;2;" becomes "1,2;" and then "1,2". Removing the single ";"
    // first would run the codes together as "12".
    text.replace(QStringLiteral(";;"), QStringLiteral(","));
    text.remove(u';');
    return text;
}

// Holds for species and genus rows alike, since the genus distance also sits in column 3.
bool rechts(int spalte) { return spalte == 3 || spalte == 4 || spalte >= 8; }

}

bio_referenz_modell::bio_referenz_modell(QObject* parent) : QAbstractTableModel(parent) {}

void bio_referenz_modell::neu_fuellen()
{
    // The reset brackets the whole refill, because views must not use old indexes while the row
    // count changes. Selections held by row are lost; the tag is what finds an entry again.
    beginResetModel();
    m_zeilen.clear();
    m_tags.clear();
    // The limits' masks ("###0", "0.0##", "###0.###", "###0.#") write the decimal sign but no
    // group separator; only the distance and the value are grouped.
    QLocale ohne_gruppen = m_sprache;
    ohne_gruppen.setNumberOptions(m_sprache.numberOptions() | QLocale::OmitGroupSeparator);
    // Writes `max` decimals, then strips trailing zeros down to `min`: with 1 and 3, 0.04 goes
    // from "0,040" to "0,04" and 2 ends as "2,0". With 0 and 0 the loop never runs, so the zeros
    // of 200 stay.
    const auto zahl = [&ohne_gruppen](double wert, int min, int max) {
        QString t = ohne_gruppen.toString(wert, 'f', max);
        const QChar komma = ohne_gruppen.decimalPoint().front();
        while (max > min && t.endsWith(u'0')) {
            t.chop(1);
            --max;
        }
        // With `min` 0 every decimal can go, and "2," still has to lose its sign.
        if (t.endsWith(komma))
            t.chop(1);
        return t;
    };
    const auto& spezies = zvf::cl_liste_aller_gef_bios;
    for (qsizetype i = 0; i < spezies.size(); ++i) {
        const ed_bio_daten& s = *spezies.at(i);
        m_zeilen.append({QString::number(s.id), s.e_lokale_bezeichnung, s.e_generelle_bezeichnug,
                         s.m_wert > 0 ? m_sprache.toString(s.w_anzahl) : QString(), m_sprache.toString(s.m_wert),
                         codes_anzeigen(s.e_atmo), codes_anzeigen(s.e_body_typen), codes_anzeigen(s.e_vulkanismus),
                         zahl(s.d_min_temp, 0, 0), zahl(s.d_max_temp, 0, 0), zahl(s.d_min_g, 1, 3),
                         zahl(s.d_max_g, 1, 3), zahl(s.d_min_p, 0, 3), zahl(s.d_max_p, 0, 1)});
        m_tags.append(i);
    }
    m_zeilen.append({QStringLiteral("Id"), QStringLiteral("Genus"), QStringLiteral("Lokale Bezeichnung"),
                     QStringLiteral("min. Entfernung")});
    // Every appended row needs its tag at once, or all later rows would answer with the wrong
    // entry.
    m_tags.append(Bio_referenz::k_tag_ueberschrift);
    const auto& genera = zvf::cl_bio_entf;
    for (qsizetype k = 0; k < genera.size(); ++k) {
        const ed_bio_daten& g = *genera.at(k);
        m_zeilen.append({QString::number(g.id), g.e_generelle_bezeichnug, g.e_lokale_bezeichnung, QString::number(g.m_wert)});
        m_tags.append(Bio_referenz::k_tag_erster_genus + k);
    }
    endResetModel();
}

int bio_referenz_modell::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_zeilen.size()); }

int bio_referenz_modell::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : k_spalten; }

QVariant bio_referenz_modell::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_zeilen.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        // Heading and genus rows hold just four cells; `value` gives an empty string for the
        // columns beyond them, where `at` would be out of range.
        return m_zeilen.at(index.row()).value(index.column());
    case tag_rolle:
        return m_tags.at(index.row());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(rechts(index.column()) ? Qt::AlignRight | Qt::AlignVCenter
                                                                          : Qt::AlignLeft | Qt::AlignVCenter));
    case fett_rolle:
        return m_tags.at(index.row()) == Bio_referenz::k_tag_ueberschrift && index.column() < 2;
    default:
        return {};
    }
}

QVariant bio_referenz_modell::headerData(int section, Qt::Orientation orientation, int role) const
{
    static constexpr const char* k_koepfe[k_spalten] = {"Id",     "Spezies", "FDEV-Id", "min. E.", "Wert in cr",
                                                        "Atmo",   "Planet",  "Vul.",    "min T",   "max T",
                                                        "min G",  "max G",   "min P",   "max P"};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= k_spalten)
        return {};
    return QString::fromUtf8(k_koepfe[section]);
}
