/*
 * Holds the editing state for one faction entry and changes the shared list `e_inara_fraktionen`
 * on the user's behalf. Showing an entry splits its text into three fields and the working
 * selection; the ticks, removals and imports then change that selection alone, and
 * `daten_uebernehmen` joins everything back into one text in the shared list. Entries are
 * addressed by their index in that list and selected systems by their index in the selection, so
 * such numbers hold only until the list concerned changes.
 */
#include "factions/fraktions_bearbeitung.h"

#include "factions/inara_fraktions_bearbeitung.h"
#include "core/textdaten.h"
#include "factions/fraktions_eintraege.h"
#include "store/datei_ein_und_ausgabe.h"

#include <algorithm>

namespace ifb = Inara_fraktions_bearbeitung;

namespace {

// Every comparison of system names for membership goes through here, so "SOL" and "Sol" count as
// one system in ticking, filling and importing. With duplicates the lowest index wins; -1 when
// none is equal.
qsizetype erster_gleicher(const QStringList& liste, const QString& name)
{
    for (qsizetype i = 0; i < liste.size(); ++i)
        if (liste.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

}

fraktions_bearbeitung::fraktions_bearbeitung() : e_zwi_systeme(ifb::brannoch_eintrag()) {}

QString fraktions_bearbeitung::anzahl_text(qsizetype n, qint64 text_index)
{
    return QString::number(n) + u' ' + Textdaten::wtxt(text_index);
}

QList<fraktions_bearbeitung::auswahl_zeile> fraktions_bearbeitung::eintrags_zeilen()
{
    QList<auswahl_zeile> zeilen{{Textdaten::wtxt(Textdaten::k_wtxt_neuer_eintrag), -1}};
    // The tag is the entry's list index, one less than its row because of the leading "new" row:
    // row 3 carries tag 2.
    for (qsizetype i = 0; i < ifb::e_inara_fraktionen.size(); ++i)
        zeilen.append({ifb::anzeigename(ifb::e_inara_fraktionen.at(i)), qint64(i)});
    return zeilen;
}

std::optional<fraktions_bearbeitung::felder> fraktions_bearbeitung::ausgew_fraktionsliste_darstellen(qint64 index)
{
    if (index >= ifb::e_inara_fraktionen.size() || index < -1)
        index = -1;
    // Showing the same entry again would overwrite the unsaved selection with the stored one. A
    // new entry (-1) is exempt and starts empty each time.
    if (index == w_gew_fraktions_liste && index != -1)
        return std::nullopt;
    w_gew_fraktions_liste = index;
    if (index == -1) {
        e_akt_gew_fraktions_systeme.clear();
        e_alle_fraktionssysteme.clear();
        return felder{};
    }
    // `eintrag_felder` gives at least three fields, so `at(0)` to `at(2)` hold even for a short
    // entry; what follows them are the systems.
    QStringList f = ifb::eintrag_felder(ifb::e_inara_fraktionen.at(index));
    felder aus{f.at(0), f.at(1), f.at(2)};
    f.remove(0, 3);
    e_akt_gew_fraktions_systeme = f;
    return aus;
}

void fraktions_bearbeitung::daten_uebernehmen(const felder& f)
{
    const QString eintrag = ifb::eintrag_bauen(f.anzeigename, f.fraktion, f.link, e_akt_gew_fraktions_systeme);
    // Both negative states, -1 and the initial -10, append, as does an index beyond the end of the
    // list.
    if (w_gew_fraktions_liste < 0 || w_gew_fraktions_liste >= ifb::e_inara_fraktionen.size())
        ifb::e_inara_fraktionen.append(eintrag);
    else
        ifb::e_inara_fraktionen[w_gew_fraktions_liste] = eintrag;
}

bool fraktions_bearbeitung::eintrag_loeschen()
{
    if (w_gew_fraktions_liste < 0 || w_gew_fraktions_liste >= ifb::e_inara_fraktionen.size())
        return false;
    ifb::e_inara_fraktionen.removeAt(w_gew_fraktions_liste);
    return true;
}

// No entry is lost or doubled, whatever `tags` holds: with four entries, {2, -1, 0, 2} gives the
// order 2, 0, 1, 3. The new list is built aside because the tags refer to the old positions.
void fraktions_bearbeitung::neu_ordnen(const QList<qint64>& tags)
{
    QStringList neu;
    QList<bool> genommen(ifb::e_inara_fraktionen.size(), false);
    for (qint64 tag : tags) {
        if (tag < 0 || tag >= ifb::e_inara_fraktionen.size() || genommen.at(tag))
            continue;
        genommen[tag] = true;
        neu.append(ifb::e_inara_fraktionen.at(tag));
    }
    for (qsizetype i = 0; i < genommen.size(); ++i)
        if (!genommen.at(i))
            neu.append(ifb::e_inara_fraktionen.at(i));
    ifb::e_inara_fraktionen = neu;
}

bool fraktions_bearbeitung::auffuellen_erlaubt(const QString& link) const
{
    // The initial -10 fails both halves, so nothing is filled before an entry has been shown.
    return w_gew_fraktions_liste >= 0 || (w_gew_fraktions_liste == -1 && link.size() > 20);
}

fraktions_bearbeitung::auffuellung fraktions_bearbeitung::systeme_fuer_auswahl(const QString& such_text) const
{
    auffuellung a;
    for (const QString& name : e_alle_fraktionssysteme) {
        if (name.isEmpty() || !name.startsWith(such_text, Qt::CaseInsensitive))
            continue;
        const qsizetype j = erster_gleicher(e_akt_gew_fraktions_systeme, name);
        // The flag hides chosen systems from the first list only; they still go into the second.
        // An empty search text is a prefix of every name and filters nothing.
        if (!flag_nur_unausgew_systeme_zeigen || j < 0)
            a.alle.append({name, j >= 0});
        if (j >= 0)
            a.gewaehlt.append({name, qint64(j)});
    }
    // Counts the whole working selection, not just the rows that match the search text.
    a.anzahl_text = anzahl_text(e_akt_gew_fraktions_systeme.size(), Textdaten::k_wtxt_ausgew_Systeme);
    return a;
}

bool fraktions_bearbeitung::haken_gesetzt(const QString& name, bool angehakt)
{
    const qsizetype j = erster_gleicher(e_akt_gew_fraktions_systeme, name);
    if (angehakt && j < 0) {
        e_akt_gew_fraktions_systeme.append(name);
        // The selection is sorted anew after each addition, so indexes handed out earlier as tags
        // may then point to other systems.
        std::sort(e_akt_gew_fraktions_systeme.begin(), e_akt_gew_fraktions_systeme.end(),
                  [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        return true;
    }
    if (!angehakt && j >= 0) {
        e_akt_gew_fraktions_systeme.removeAt(j);
        return true;
    }
    return false;
}

void fraktions_bearbeitung::entfernen(QList<qint64> tags)
{
    // Duplicates must go first: {3, 1, 1} would otherwise remove index 1 twice and take the
    // element that moved up into its place.
    std::sort(tags.begin(), tags.end());
    tags.erase(std::unique(tags.begin(), tags.end()), tags.end());
    // From the highest index down, so the lower ones stay where they were.
    for (auto it = tags.crbegin(); it != tags.crend(); ++it)
        if (*it >= 0 && *it < e_akt_gew_fraktions_systeme.size())
            e_akt_gew_fraktions_systeme.removeAt(*it);
}

bool fraktions_bearbeitung::inara_systeme_ausziehen(const ed_inara_webseite& seite)
{
    // Checked before the clearing below, so a page of another kind leaves the systems read earlier
    // in place.
    if (seite.e_head_zeilen.size() < 2 || seite.e_inara_fraktion.isEmpty())
        return false;
    e_alle_fraktionssysteme.clear();
    for (const QString& zeile : seite.e_tabelle_zeilen) {
        if (!Inara_fraktionen::ist_inhalts_zeile(zeile))
            continue;
        const QList<inara_zelle> zellen = Inara_fraktionen::zellen_der_zeile(zeile);
        if (!zellen.isEmpty() && zellen.first().hat_link)
            e_alle_fraktionssysteme.append(zellen.first().link_text);
    }
    return true;
}

qsizetype fraktions_bearbeitung::importieren(const QString& text)
{
    if (Datei_ein_und_ausgabe::ist_keine_datei(text))
        return -1;
    e_akt_gew_fraktions_systeme.clear();
    // Lines are taken in the text's own order and spelling and are not sorted. They are matched
    // against the systems of the last page read, so with none read the selection ends up empty and
    // the result is 0, not -1.
    for (const QString& zeile : Datei_ein_und_ausgabe::zeilen_von(text))
        if (erster_gleicher(e_alle_fraktionssysteme, zeile) >= 0)
            e_akt_gew_fraktions_systeme.append(zeile);
    return e_akt_gew_fraktions_systeme.size();
}

QStringList fraktions_bearbeitung::export_zeilen(int wahl) const
{
    return wahl == 0 ? e_alle_fraktionssysteme : e_akt_gew_fraktions_systeme;
}

QString fraktions_bearbeitung::export_dateiname(int wahl, const QString& kurzname)
{
    return (wahl == 0 ? QStringLiteral("alle_") : QStringLiteral("ausgew_")) + kurzname + QStringLiteral("_systeme.txt");
}
