/*
 * Turns a commander's book of vouchers and exploration data into display rows with totals, and
 * removes entries again by the tag a row carries. gutschein_zeilen walks the groups and items and
 * writes their positions into the tags; gutschein_entfernen reads those positions back against the
 * current commander's book. A tag therefore holds only while the book keeps its order, and rows
 * must be built anew after a removal.
 */
#include "bgs/gutschein_uebersicht.h"

#include "bgs/fraktionen.h"
#include "bgs/gutscheine.h"
#include "bgs/suchen_missionen.h"
#include "core/aenderungs_meldungen.h"
#include "core/basiczusatzfunktionen.h"
#include "core/fraktions_tabelle.h"
#include "core/grund_funktionen_zeit.h"
#include "core/textdaten.h"
#include "core/event_auswertung_zustand.h"

#include <algorithm>

using Basiczusatzfunktionen::gleich;
using Basiczusatzfunktionen::mynthfield;

namespace Grund_funktionen {

namespace {

constexpr qint64 k_kleinster_wert = 50; // items up to this value get no row

// dd.mm.yy from the digits yyyymmddhhmmss, cut by position as the stored digits give them.
QString item_datum(qint64 zeit)
{
    // 20240315123000 is cut to 240315, which gives 15.03.24.
    const QString ziffern = QString::number(zeit).mid(2, 6);
    return ziffern.mid(4, 2) + u'.' + ziffern.mid(2, 2) + u'.' + ziffern.left(2);
}

QString item_beschreibung(const QString& typ, const ed_item_kgb_cb_uc& item)
{
    if (gleich(typ, ed_kgb_cb_uc::k_bio))
        return item.e_species_local;
    if (gleich(typ, ed_kgb_cb_uc::k_kartographie))
        return item.cl_system ? item.cl_system->e_name : item.e_system;
    // Fields count from 1: field 2 of the cut at "Name:" is the text behind it, and field 1 of
    // that ends at the first comma.
    if (gleich(typ, ed_kgb_cb_uc::k_codex))
        return mynthfield(mynthfield(item.e_body, "Name:", 2), ",", 1);
    return item.e_body;
}

QString gruppen_text(const ed_kgb_cb_uc& gruppe)
{
    const auto& items = gruppe.cl_items;
    if (gleich(gruppe.e_typ, ed_kgb_cb_uc::k_kartographie)) {
        // Uses the same threshold as the child rows, so the number matches the rows beneath the
        // group. The bio and codex counts take the whole list, small entries included.
        const auto anzahl = std::count_if(items.cbegin(), items.cend(),
                                          [](const auto& i) { return i && i->m_wert > k_kleinster_wert; });
        return QString::number(anzahl) + QStringLiteral(" Syst.");
    }
    if (gleich(gruppe.e_typ, ed_kgb_cb_uc::k_bio))
        return QString::number(items.size()) + QStringLiteral(" Scans");
    if (gleich(gruppe.e_typ, ed_kgb_cb_uc::k_codex))
        return QString::number(items.size()) + QStringLiteral(" Eintrg.");
    const QString kurz = fraktion_abkuerzen(Suchen::fraktion_aus_nr_ermitteln(gruppe.w_fraktion_id)).trimmed();
    // A name that yields no initials, such as an empty one, would leave the cell blank, hence the
    // substitute text.
    return kurz.isEmpty() ? Textdaten::wtxt_oder(Textdaten::k_wtxt_ohne, QStringLiteral("ohne")) : kurz;
}


}

QString gutschein_summen::ucc_fenster_text() const
{
    if (ucc_anzahl == 0)
        return QStringLiteral("Keine UCC Daten vorhanden");
    return QString::number(ucc_anzahl) + QStringLiteral(" Syst. ca.: ") + ucc_text();
}

QString gutschein_summen::bio_fenster_text() const
{
    if (bio_anzahl == 0)
        return QStringLiteral("Keine Bio-Daten vorhanden");
    return QString::number(bio_anzahl) + QStringLiteral(" Bios ca.: ") + bio_text();
}

// `summen` may be null. Its fields are set, not added to, and only for a cartographic or bio group
// whose total is not 0; the rest keep what the caller passed in, so a fresh object is needed.
QList<gutschein_zeile> gutschein_zeilen(const ed_cmdr& cmdr, const QLocale& sprache, gutschein_summen* summen)
{
    QList<gutschein_zeile> zeilen;
    const auto& buch = cmdr.cl_items_kgb_etc;
    for (qsizetype g = 0; g < buch.size(); ++g) {
        const ed_kgb_cb_uc_ptr& gruppe = buch.at(g);
        if (!gruppe || gruppe->m_ges_summe == 0)
            continue;
        const qint64 summe = gruppe->m_ges_summe;
        gutschein_zeile zeile;
        zeile.spalten[0] = gruppe->e_typ;
        zeile.spalten[1] = gruppen_text(*gruppe);
        zeile.spalten[2] = sprache.toString(summe);
        // g is the place in the book, not the row shown: if group 0 is skipped for its total of 0,
        // the first row carries the tag "1".
        zeile.tag = QString::number(g);
        for (qsizetype i = 0; i < gruppe->cl_items.size(); ++i) {
            const auto& item = gruppe->cl_items.at(i);
            // A group whose items all drop out here still keeps its row, without children. Skipped
            // items count in the tag: with values 30 and 900 in group 1, the single child is
            // "1;1".
            if (!item || item->m_wert <= k_kleinster_wert)
                continue;
            gutschein_zeile kind;
            kind.spalten[0] = item_datum(item->m_time);
            kind.spalten[1] = item_beschreibung(gruppe->e_typ, *item);
            kind.spalten[2] = sprache.toString(item->m_wert);
            kind.tag = QString::number(g) + u';' + QString::number(i);
            zeile.kinder.append(kind);
        }
        zeilen.append(zeile);
        if (!summen)
            continue;
        if (gleich(gruppe->e_typ, ed_kgb_cb_uc::k_kartographie)) {
            summen->ucc_wert = sprache.toString(summe);
            // Three quarters of the amount, reckoned in whole numbers: a double would round the
            // last digits of a total near the limit.
            const qint64 anteil = Basiczusatzfunktionen::anteil_gerundet(summe, 3, 4);
            // A total of 1000000 adds three quarters, 750000, written with the separators of
            // `sprache`.
            summen->ucc_zusatz = summe < 1 ? QString() : QStringLiteral(" (") + sprache.toString(anteil) + QStringLiteral(" cr)");
            summen->ucc_anzahl = gruppe->cl_items.size();
        } else if (gleich(gruppe->e_typ, ed_kgb_cb_uc::k_bio)) {
            summen->bio_wert = sprache.toString(summe) + QStringLiteral(" cr");
            // Five times the amount in millions, likewise.
            const qint64 mcr = Basiczusatzfunktionen::anteil_gerundet(summe, 5, 1000000);
            // A total of 40000000 adds " (200 Mcr)".
            summen->bio_zusatz = summe < 1 ? QString() : QStringLiteral(" (") + QString::number(mcr) + QStringLiteral(" Mcr)");
            summen->bio_anzahl = gruppe->cl_items.size();
        }
    }
    return zeilen;
}

bool gutschein_entfernen(const QString& tag)
{
    const auto cmdr = Event_auswertung::cl_cmdrs.value(Event_auswertung::w_aktueller_cmdr_index);
    if (!cmdr)
        return false;
    bool ok_g = false;
    // ok_i starts true because a group tag has no second part to parse. "3" leaves i at -1 and
    // means the whole group, "3;2" means its item 2, and "3;" fails to parse, so nothing is
    // removed.
    bool ok_i = true;
    const qint64 g = tag.section(u';', 0, 0).toLongLong(&ok_g);
    const qint64 i = tag.contains(u';') ? tag.section(u';', 1, 1).toLongLong(&ok_i) : -1;
    const auto& buch = cmdr->cl_items_kgb_etc;
    if (!ok_g || !ok_i || g < 0 || g >= buch.size() || !buch.at(g))
        return false;
    ed_kgb_cb_uc& gruppe = *buch.at(g);
    if (i < 0) {
        gutschein_gruppe_leeren(gruppe, aktuelle_zulu_zeit(0, 0).toLongLong());
    } else {
        if (i >= gruppe.cl_items.size() || !gruppe.cl_items.at(i))
            return false;
        gutschein_item_entfernen(gruppe, i);
    }
    // The items behind the removed one moved forward: the current system's remembered place in
    // the cartographic data would name another system's item, so the next exploration event
    // looks it up anew.
    if (g == Event_auswertung::w_akt_ucc_index) {
        Event_auswertung::w_akt_ucc_index = -1;
        Event_auswertung::w_akt_ucc_item_index = -1;
    }
    // Reached only after a removal; the early returns leave the book as it was.
    datiere_kgb_cB_uc_auf();
    return true;
}

}
