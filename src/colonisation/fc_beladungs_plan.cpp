/*
 * Works out what a fleet carrier still has to load or unload for a list of goods and turns the
 * result into cell and label texts. The stages of `fc_beladung_planen` build on each other: cargo
 * is matched to rows, the rows left are filled and summed, the totals row is written, and the
 * labels reuse the same sums. Rows are marked as removed, not erased, so the caller's row
 * positions hold. Hand corrections change the cargo and the space figures that a later plan reads.
 */
#include "colonisation/fc_beladungs_plan.h"

#include "colonisation/kolonisation_daten_zustand.h"
#include "core/basiczusatzfunktionen.h"
#include "core/event_auswertung_zustand.h"
#include "core/textdaten.h"
#include "core/waren_name.h"

#include <algorithm>
#include <numeric>

namespace bzf = Basiczusatzfunktionen;

namespace Kolonisation {

namespace {

QString tx(qint64 index, const char16_t* vorgabe) { return Textdaten::wtxt_oder(index, QString::fromUtf16(vorgabe)); }

QString k_waren_im_frachtraum() { return QStringLiteral(" ben\u00f6tigte Waren im Frachtraum in t: "); }

// An empty cell reads as 0.
qint64 zahl(const QString& text) { return text.isEmpty() ? 0 : bzf::mystringtoint64(text); }

}

bool ist_gesamtmengen_zeile(const QString& tag) { return bzf::gleich(tag, QStringView(k_tag_gesamtmenge)); }

QList<int> fc_sortier_folge(const QList<fc_sortier_zeile>& zeilen, int spalte, bool absteigend)
{
    QList<int> folge(zeilen.size());
    std::iota(folge.begin(), folge.end(), 0);
    // `value` gives an empty text for a row with too few cells, so short rows can be sorted too.
    const auto text = [&](int r) { return zeilen.at(r).zellen.value(spalte); };
    const auto ist_summe = [&](int r) { return ist_gesamtmengen_zeile(zeilen.at(r).tag); };
    // Strict orders: equal figures or names compare as neither less nor greater.
    std::stable_sort(folge.begin(), folge.end(), [&](int a, int b) {
        if (spalte == 0) {
            if (ist_summe(a) != ist_summe(b))
                return ist_summe(b);
            // The result does not depend on `absteigend`: a goods row comes before the totals row
            // in both directions.
            const int v = QString::localeAwareCompare(text(a), text(b));
            // Descending order swaps the comparison and does not negate it. Negating would make
            // equal texts "less" than each other, which `std::stable_sort` does not allow.
            return absteigend ? v > 0 : v < 0;
        }
        const qint64 x = bzf::mystringtoint64(text(a));
        const qint64 y = bzf::mystringtoint64(text(b));
        return absteigend ? x > y : x < y;
    });
    return folge;
}

fc_plan_ergebnis fc_beladung_planen(QList<fc_plan_zeile>& zeilen, const ed_carrier* carrier, bool cmdr_bekannt,
                                    qint64 kapazitaet, fc_plan_optionen optionen)
{
    fc_plan_ergebnis ergebnis;
    qint64 fc_anzahl = 0, fc_summe = 0, weg_anzahl = 0, weg_bedarf = 0, bedarf_gesamt = 0, laden_gesamt = 0;
    // Without a carrier the rows stay untouched and the sums stay 0, which is what the totals row
    // then shows.
    const bool rechnen = cmdr_bekannt && carrier;

    if (rechnen) {
        ergebnis.gerechnet = true;
        ergebnis.fc_name = carrier->e_name;
        // Old figures must go first, because an empty `fc` cell later marks a good the carrier
        // does not hold.
        for (fc_plan_zeile& z : zeilen) {
            z.fc.clear();
            z.menge.clear();
            z.fluege.clear();
        }
        // Each carrier good fills the first row of that good.
        for (const QString& eintrag : carrier->e_cargo) {
            // An entry reads as key, colon, stock, with further fields ignored: "steel:120:x"
            // gives "steel" and "120". Without a colon the whole entry is the key and the stock
            // stays empty, which counts as 0.
            const qsizetype trenner = eintrag.indexOf(u':');
            const QString schluessel = trenner < 0 ? eintrag : eintrag.left(trenner);
            const QString bestand = trenner < 0 ? QString() : eintrag.mid(trenner + 1).section(u':', 0, 0);
            const auto z = std::find_if(zeilen.begin(), zeilen.end(), [&](const fc_plan_zeile& r) {
                return !r.entfernt && !ist_gesamtmengen_zeile(r.tag) && gleiche_ware(r.tag, schluessel);
            });
            if (z == zeilen.end())
                continue;
            z->fc = bestand;
            // What is still missing, never below 0: 500 needed with 120 aboard leaves 380, while
            // 100 needed with 120 aboard leaves 0.
            const qint64 menge = std::max<qint64>(bzf::differenz_begrenzt(zahl(z->benoetigt), zahl(bestand)), 0);
            if (menge > 0 || optionen.alle_zeigen || optionen.entladung) {
                ++fc_anzahl;
                fc_summe = bzf::summe_begrenzt(fc_summe, menge);
                z->menge = bzf::myint64tostring(menge);
                // With a known ship capacity an amount of 0 gets a flight text too; without one,
                // just amounts above 0 do.
                if (kapazitaet > 0)
                    z->fluege = fluege_text(menge, kapazitaet);
                else if (menge > 0)
                    z->fluege = fluege_text(menge, 0);
            } else {
                // The need of a fully covered good is kept apart before its row drops out, since
                // the totals below pass over removed rows. It returns in the goods line at the
                // end.
                weg_bedarf = bzf::summe_begrenzt(weg_bedarf, zahl(z->benoetigt));
                ++weg_anzahl;
                z->entfernt = true;
            }
        }
        // The goods the carrier does not hold, and in unloading mode every good.
        if (optionen.entladung)
            fc_summe = 0;
        for (qsizetype i = zeilen.size() - 1; i >= 0; --i) {
            fc_plan_zeile& z = zeilen[i];
            if (z.entfernt || ist_gesamtmengen_zeile(z.tag))
                continue;
            // A good the carrier does not hold has nothing to unload and drops out, unless the
            // list is limited to selected goods, where it stays with an amount of 0.
            if (optionen.entladung && z.fc.isEmpty() && !optionen.nur_ausgewaehlte) {
                z.entfernt = true;
                continue;
            }
            bedarf_gesamt = bzf::summe_begrenzt(bedarf_gesamt, zahl(z.benoetigt));
            if (z.fc.isEmpty() || optionen.entladung) {
                // Unloading is limited by both sides: 100 needed with 120 aboard gives 100, 500
                // needed with 120 aboard gives 120. When loading, a good not aboard is needed in
                // full.
                const qint64 menge = optionen.entladung ? std::min(zahl(z.benoetigt), zahl(z.fc)) : zahl(z.benoetigt);
                z.menge = optionen.entladung ? bzf::myint64tostring(menge) : z.benoetigt;
                if (kapazitaet > 0)
                    z.fluege = fluege_text(menge, kapazitaet);
                else if (menge > 0)
                    z.fluege = fluege_text(menge, 0);
            }
            if (optionen.entladung)
                fc_summe = bzf::summe_begrenzt(fc_summe, zahl(z.fc));
            // Read back from the cell, so it covers rows filled here as well as rows filled in the
            // cargo loop.
            laden_gesamt = bzf::summe_begrenzt(laden_gesamt, zahl(z.menge));
        }
    }

    // The totals row, only while it is the last row left (a sort by a figure moves it).
    fc_plan_zeile* summe = nullptr;
    for (qsizetype i = zeilen.size() - 1; i >= 0 && !summe; --i)
        if (!zeilen[i].entfernt)
            summe = &zeilen[i];
    if (summe && ist_gesamtmengen_zeile(summe->tag)) {
        // When loading, the totals row shows the need the carrier covers, not its whole stock.
        // With 500 needed and 120 aboard, plus 200 of a good not aboard, the need is 700, 580 is
        // left to load and 120 is covered. The goods line below reads this value again.
        if (!optionen.entladung)
            fc_summe = std::max<qint64>(bzf::differenz_begrenzt(bedarf_gesamt, laden_gesamt), 0);
        summe->benoetigt = bzf::myint64tostring(bedarf_gesamt);
        summe->fc = bzf::myint64tostring(fc_summe);
        summe->menge = bzf::myint64tostring(laden_gesamt);
        summe->fluege = fluege_text(laden_gesamt, kapazitaet);
        ergebnis.summe_geschrieben = true;
    }

    const QString reserviert = tx(Textdaten::k_wtxt_Reservierte_FC_Kapazitaet, u"Reservierte FC Kapazit\u00e4t");
    if (!cmdr_bekannt) {
        ergebnis.reservierte_kapazitaet = QStringLiteral("?t ") + reserviert;
        // Leaves the other optionals empty, so the controls for free capacity and goods keep their
        // text.
        return ergebnis;
    }
    if (carrier) {
        QString frei = bzf::myint64tostring(carrier->w_free_space) + QStringLiteral(" t ")
            + tx(Textdaten::k_wtxt_freie_FC_Kapazität, u"freie FC-Kapazit\u00e4t");
        if (kapazitaet > 0)
            frei += QStringLiteral(" noch ") + fluege_text(carrier->w_free_space, kapazitaet) + QStringLiteral(" Fl\u00fcge");
        else
            frei += QStringLiteral(" noch ? Fl\u00fcge");
        ergebnis.freie_kapazitaet = frei;
        ergebnis.reservierte_kapazitaet = bzf::myint64tostring(carrier->w_reserved_space) + QStringLiteral(" t ") + reserviert;
    }
    QString t = fc_summe > 0 ? bzf::myint64tostring(fc_anzahl) : QString();
    if (optionen.entladung) {
        ergebnis.waren_zeile = t + k_waren_im_frachtraum() + bzf::myint64tostring(fc_summe);
    } else {
        // Goods that dropped out as covered are counted in brackets: three listed and two covered
        // give "3+(2)", or "(2)" alone when the sum is 0. With neither part the goods line is not
        // set.
        if (weg_anzahl > 0)
            t = (t.isEmpty() ? QString() : t + u'+') + u'(' + bzf::myint64tostring(weg_anzahl) + u')';
        if (!t.isEmpty())
            ergebnis.waren_zeile = t + k_waren_im_frachtraum() + bzf::myint64tostring(bzf::summe_begrenzt(weg_bedarf, fc_summe));
    }
    return ergebnis;
}

qint64 fc_plan_cmdr(qint64 auswahl, qint64 gegeben, qint64 aktuell)
{
    // -1 is the tag of the first row from `fc_auswahl_zeilen`, so that choice falls through to the
    // given or current commander.
    if (auswahl != -1)
        return auswahl;
    return gegeben >= 0 ? gegeben : aktuell;
}

bool fc_plan_zeit_pruefen(const QString& cmdr_fid, qint64 zeit) { return zeit_aktuell(m_datum_fc_beladung, cmdr_fid, zeit); }

void fc_korrekturen_uebernehmen(ed_carrier& carrier, const QList<fc_korrektur>& korrekturen)
{
    QStringList& ladung = carrier.e_cargo;
    for (const fc_korrektur& k : korrekturen) {
        if (ist_gesamtmengen_zeile(k.tag) || k.tag.trimmed().isEmpty())
            continue;
        const auto treffer = std::find_if(ladung.begin(), ladung.end(),
                                          [&](const QString& e) { return gleiche_ware(e.section(u':', 0, 0), k.tag); });
        const qint64 neu = zahl(k.text);
        // Read before the list changes, because the entry is overwritten or erased below and the
        // difference needs the old amount.
        const qint64 alt = treffer == ladung.end() ? 0 : bzf::dezimal_ganzzahl(treffer->section(u':', 1, 1));
        if (neu > 0) {
            // The new entry holds the tag and the amount alone; further fields of the old entry
            // are not carried over.
            const QString eintrag = k.tag + u':' + bzf::myint64tostring(neu);
            if (treffer != ladung.end())
                *treffer = eintrag;
            else
                ladung.append(eintrag);
        } else if (treffer != ladung.end()) {
            ladung.erase(treffer);
        }
        // A signed difference: going from 120 to 80 gives -40, so free space grows by 40 and used
        // space shrinks by 40. A negative input counts as 0, matching the removed entry.
        const qint64 zuwachs = bzf::differenz_begrenzt(std::max<qint64>(neu, 0), alt);
        carrier.w_free_space = bzf::differenz_begrenzt(carrier.w_free_space, zuwachs);
        carrier.w_cargo_space = bzf::summe_begrenzt(carrier.w_cargo_space, zuwachs);
    }
}

QList<fc_auswahl_zeile> fc_auswahl_zeilen()
{
    QList<fc_auswahl_zeile> zeilen{{QStringLiteral("FC des aktuellen Cmdr nutzen"), -1}};
    const auto& cmdrs = Event_auswertung::cl_cmdrs;
    for (qsizetype i = 0; i < cmdrs.size(); ++i) {
        const auto& c = cmdrs.at(i);
        if (!c || c->e_fc_status.isEmpty())
            continue;
        // The tag is the commander's index, not the row number: if commanders 0 and 2 have a
        // status, rows 1 and 2 carry the tags 0 and 2.
        zeilen.append({(c->cl_fc_daten ? c->cl_fc_daten->e_name : QString()) + QStringLiteral(" - ") + c->name, qint64(i)});
    }
    return zeilen;
}

int fc_auswahl_wieder_finden(const QList<fc_auswahl_zeile>& zeilen, const QString& gemerkt)
{
    if (gemerkt.isEmpty())
        return 0;
    // Searched by text because row numbers shift when a commander gains or loses a carrier status.
    for (qsizetype i = 0; i < zeilen.size(); ++i)
        if (bzf::gleich(zeilen.at(i).text, gemerkt))
            return int(i);
    // A carrier or commander renamed since the last fill: back to the current commander's carrier.
    return 0;
}

QRect mat_anzeige_platz(qint64 kolonisation_oben, qint64 kolonisation_links, pixel_regel px)
{
    if (w_mat_anz_kol_top == 0 && w_mat_anz_kol_left == 0)
        return QRect(int(kolonisation_links + entwurf_px(px, 555)), int(kolonisation_oben), entwurf_px(px, 390),
                     entwurf_px(px, 505));
    // The remembered place is used as it stands; `px` applies to the design measures above and not
    // here.
    return QRect(int(w_mat_anz_kol_left), int(w_mat_anz_kol_top), int(w_mat_anz_kol_width), int(w_mat_anz_kol_height));
}

mat_anzeige_kopf mat_anzeige_kopfzeilen(int ausgewaehlt, const QString& system, const QString& station)
{
    if (ausgewaehlt == 1)
        return {QStringLiteral("System: ") + system, QStringLiteral("Station: ") + station};
    return {QStringLiteral("Anzeige f\u00fcr ") + QString::number(ausgewaehlt) + QStringLiteral(" ausgew\u00e4hlte Bauvorhaben"), {}};
}

}
