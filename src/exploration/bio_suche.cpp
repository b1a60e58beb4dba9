/*
 * Finds species and genera in the two bio tables by number, by full name or by a genus name inside
 * a longer text. Besides their results, the lookups write shared state: `ermittele_bio_id` sets
 * `w_inf_biodaten_index`, and `suche_organic_val` sets `w_min_bio_entf` when asked for the value.
 * Both fall back on `suche_bio_entfernung` for the genus.
 */
#include "exploration/bio_suche.h"

#include "core/basiczusatzfunktionen.h"
#include "core/ed_bio_daten.h"
#include "core/grund_funktionen_zustand.h"
#include "core/zentrale_variablen_festlegungen.h"

#include <algorithm>

namespace Suchen {

namespace zvf = zentrale_variablen_festlegungen;
using Basiczusatzfunktionen::gleich;

namespace {

constexpr qint64 k_mindest_wert = 1000000;
constexpr qint64 k_erste_spezies_id = 1000;

// The whole number a text starts with, cut toward zero; 0 when it starts with none.
qint64 zahl_am_anfang(QStringView text)
{
    qsizetype i = 0;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-'))
        ++i;
    const qsizetype ziffern_ab = i;
    while (i < text.size() && text.at(i).isDigit())
        ++i;
    // A lone sign or no digit at all ends here; "12abc" goes on and gives 12, and a number too
    // large for 64 bits gives 0.
    if (i == ziffern_ab)
        return 0;
    bool ok = false;
    const qint64 n = text.left(i).toLongLong(&ok);
    return ok ? n : 0;
}

// The text without its ";" (the game ends species names with one).
QString ohne_semikolon(QStringView text)
{
    QString t = text.toString();
    t.remove(u';');
    return t;
}

// The empty name is ruled out because every text contains it, so such a genus would match
// everything.
bool enthaelt_genus(QStringView text, const ed_bio_daten& genus)
{
    return !genus.e_generelle_bezeichnug.isEmpty() && text.contains(genus.e_generelle_bezeichnug, Qt::CaseInsensitive);
}

}

qint64 ermittele_bio_id(QStringView text, bool als_genus)
{
    auto& index = Grund_funktionen::w_inf_biodaten_index;
    index = -1;
    // Without an underscore the text counts as a number, and the result is the position in the
    // table; a name gives the entry's id instead.
    if (!text.contains(u'_')) {
        const qint64 n = zahl_am_anfang(text);
        index = n;
        // The number picks the table: 250 is looked up among the genera, 1200 among the species.
        const auto& liste = n < k_erste_spezies_id ? zvf::cl_bio_entf : zvf::cl_liste_aller_gef_bios;
        for (qsizetype i = 0; i < liste.size(); ++i) {
            if (liste.at(i) && liste.at(i)->id == n) {
                index = i;
                return i;
            }
        }
        return -1;
    }
    if (als_genus || text.contains(u"_Genus_", Qt::CaseInsensitive)) {
        // `false` asks for the position, which is then turned into the genus id.
        index = suche_bio_entfernung(text, false);
        return index < 0 ? -1 : zvf::cl_bio_entf.at(index)->id;
    }
    const QString gesucht = ohne_semikolon(text);
    const auto& liste = zvf::cl_liste_aller_gef_bios;
    for (qsizetype i = 0; i < liste.size(); ++i) {
        if (liste.at(i) && gleich(liste.at(i)->e_generelle_bezeichnug, gesucht)) {
            index = i;
            return liste.at(i)->id;
        }
    }
    return -1;
}

qint64 suche_organic_val(QStringView text, bool wert)
{
    const QString gesucht = ohne_semikolon(text);
    const auto& liste = zvf::cl_liste_aller_gef_bios;
    qint64 position = -1;
    // Runs to the end, so of several equal names the last one counts.
    for (qsizetype i = 0; i < liste.size(); ++i) {
        if (liste.at(i) && gleich(liste.at(i)->e_generelle_bezeichnug, gesucht))
            position = i;
    }
    if (!wert)
        return position;
    // An unknown species still gets the minimum value, with -1 marking its distance as unknown.
    if (position < 0) {
        zvf::w_min_bio_entf = -1;
        return k_mindest_wert;
    }
    const ed_bio_daten& s = *liste.at(position);
    // The species' own distance goes first; 0 means it has none, and the genus found in the text
    // supplies it, or 0 again if no genus matches.
    zvf::w_min_bio_entf = s.w_anzahl != 0 ? s.w_anzahl : suche_bio_entfernung(text, true);
    // A stored value of 500000 is returned as 1000000.
    return std::max(s.m_wert, k_mindest_wert);
}

qint64 suche_bio_entfernung(QStringView text, bool entfernung)
{
    const auto& liste = zvf::cl_bio_entf;
    // The first genus in table order wins, even if a later name would also match.
    for (qsizetype i = 0; i < liste.size(); ++i) {
        if (liste.at(i) && enthaelt_genus(text, *liste.at(i)))
            return entfernung ? liste.at(i)->m_wert : i;
    }
    return entfernung ? 0 : -1;
}

}
