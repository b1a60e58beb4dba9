// RedeemVoucher: the hand-in of vouchers at a station. It empties the handed-in groups of the
// voucher book and books the hand-in as pseudo-missions: bounties one per paying faction (type
// 2), combat bonds one for the event's faction (type 3), trade dividends (type 1) and codex data
// (type 4) one for the station's controlling faction, any other type one without a kind.
//
// Each pseudo-mission takes its id from the event's time and line, the bounty factions one step
// each: two hand-ins in one second both count, and the same line read again finds its records
// among the finished missions and books nothing twice.

#include "bgs/gutscheine.h"

#include "bgs/missionen.h"
#include "bgs/suchen_missionen.h"
#include "core/aenderungs_meldungen.h"
#include "core/basiczusatzfunktionen.h"
#include "core/ed_cmdr.h"
#include "core/ed_mission.h"
#include "core/ereignis_zeit.h"
#include "core/event_auswertung_zustand.h"
#include "core/fraktions_tabelle.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/protokoll.h"
#include "core/pseudo_mission_id.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/event_auswertung.h"

#include <cmath>

namespace zvf = zentrale_variablen_festlegungen;
namespace tx = Textdaten;

namespace Event_auswertung {

using Basiczusatzfunktionen::gleich;
using Basiczusatzfunktionen::mynthfield;

namespace {

// The working values of one hand-in.
struct abgabe {
    explicit abgabe(const ereignis& abgabe_ereignis)
        : e(abgabe_ereignis), zeit_objekt(ereignis_zeit_objekt(abgabe_ereignis))
    {
    }

    // The hand-in event: its line, time and place in its file.
    const ereignis& e;
    // The event's time as a date object, shared by every record of the hand-in.
    o_datum_ptr zeit_objekt;
    // One entry per paying faction; the whole line when the event lists none.
    QStringList eintraege;
    bool mehrere_fraktionen = false;
    QString typ;
    // The share of the vouchers' value that the commander received (a broker keeps the rest).
    double broker_faktor = 1.0;
    // The event's amount, as paid.
    qint64 betrag = 0;
    // A message for the error line; empty: none.
    QString meldung;
};

// Hand-ins are booked while tick booking is on and the event lies within the evaluated days.
bool buchung_offen(const abgabe& a)
{
    if (zvf::flag_keine_tick_daten_auswerten)
        return false;
    return zvf::w_datumzeit_vor_sieben_tagen < a.e.zeit || zvf::flag_alle_daten_auswerten;
}

qint64 abgabe_id(const abgabe& a, int schritt) { return pseudo_mission_id(a.e.zeit, a.e.zeilen_index, schritt); }

// A pseudo-mission with what every hand-in record carries: where, when, who and how much.
ed_mission_ptr abgabe_mission(const abgabe& a, qint64 betrag)
{
    auto m = Grund_funktionen::pseudo_mission_hier();
    m->quell_station = e_aktuelle_station;
    m->m_bezahlung = betrag;
    m->m_abgabe_zeit = a.e.zeit;
    m->c_abgabe_zeit = a.zeit_objekt;
    return m;
}

void fraktion_setzen(ed_mission& m, const QString& fraktion)
{
    m.quell_fraktion = fraktion;
    m.w_interne_quell_frkt_id = Suchen::Fraktions_nr_ermitteln(fraktion);
}

abgabe lies_abgabe(const ereignis& e)
{
    abgabe a(e);
    const QString& z = e.zeile;
    if (z.contains(u"Factions:", Qt::CaseInsensitive))
        a.eintraege = mynthfield(z, "[", 2).split(QStringLiteral("},"));
    else
        a.eintraege = {z};
    a.mehrere_fraktionen = a.eintraege.size() > 1;
    a.typ = mynthfield(mynthfield(z, "Type:", 2), ",", 1).trimmed();
    a.betrag = Grund_funktionen::gutschein_betrag(mynthfield(mynthfield(z, "Amount:", 2), ",", 1));
    if (z.contains(u"BrokerPercentage", Qt::CaseInsensitive)) {
        const QString prozent = mynthfield(mynthfield(z, "BrokerPercentage:", 2), " ", 1).trimmed();
        a.broker_faktor = 1.0 - Basiczusatzfunktionen::myval(prozent) / 100.0;
    }
    return a;
}

// Whether the hand-in can have paid vouchers of `g`: only when it lies after the group's last
// hand-in, or after its making (a new group carries its first voucher's time minus 1). A
// hand-in read again over stored data, older than a group made after it, leaves that group and
// its time as they are: the journals already read give the same data again.
bool vor_der_abgabe(const abgabe& a, const ed_kgb_cb_uc& g) { return g.m_letztes_abgabe_datum < a.e.zeit; }

void leeren(const abgabe& a, ed_kgb_cb_uc& g)
{
    if (vor_der_abgabe(a, g))
        Grund_funktionen::gutschein_gruppe_leeren(g, a.e.zeit);
}

// The first group of kind `art` and faction `fraktion`; nullptr none.
ed_kgb_cb_uc_ptr gruppe_von(const ed_cmdr& cmdr, const QString& art, qint64 fraktion)
{
    for (const auto& g : cmdr.cl_items_kgb_etc) {
        if (g && gleich(g->e_typ, art) && g->w_fraktion_id == fraktion)
            return g;
    }
    return nullptr;
}

// After a hand-in of several factions every group of the kind still holding vouchers counts
// as handed in: the game pays them all at once.
void restliche_leeren(const abgabe& a, ed_cmdr& cmdr, const QString& art)
{
    for (const auto& g : cmdr.cl_items_kgb_etc) {
        if (g && gleich(g->e_typ, art) && g->m_ges_summe > 0)
            leeren(a, *g);
    }
}

// The handed-in vouchers of kind `art` leave the book: the group of the named faction. A
// hand-in whose faction the journal does not name finds its group by value (`passt`); without a
// match the message says that the stored ones could not be removed.
template <typename Passt>
void gutscheine_entfernen(abgabe& a, ed_cmdr& cmdr, const QString& art, qint64 fraktion, qint64 fehlt,
                          qint64 nicht_geloescht, Passt passt)
{
    if (fraktion > -1) {
        if (const auto g = gruppe_von(cmdr, art, fraktion))
            leeren(a, *g);
        return;
    }
    a.meldung = tx::wtxt(fehlt);
    for (const auto& g : cmdr.cl_items_kgb_etc) {
        if (g && gleich(g->e_typ, art) && vor_der_abgabe(a, *g) && passt(*g)) {
            Grund_funktionen::gutschein_gruppe_leeren(*g, a.e.zeit);
            return;
        }
    }
    if (!a.mehrere_fraktionen)
        a.meldung += u' ' + tx::wtxt(nicht_geloescht);
}

void kopfgelder_abgeben(abgabe& a, const std::shared_ptr<ed_cmdr>& cmdr)
{
    const QString art = Grund_funktionen::Bounty_etc_zu_three_ltr(a.typ);
    for (qsizetype i = 0; i < a.eintraege.size(); ++i) {
        const QString& eintrag = a.eintraege.at(i);
        const QString fraktion = mynthfield(mynthfield(eintrag, "Faction:", 2).trimmed(), ",", 1).trimmed();
        const qint64 betrag =
            Grund_funktionen::gutschein_betrag(mynthfield(mynthfield(eintrag, "Amount:", 2).trimmed(), " ", 1));
        auto m = abgabe_mission(a, betrag);
        m->e_missions_name = tx::wtxt(tx::k_wtxt_Einloesen_von_Kopfgeldern);
        m->e_stations_typ = e_akt_stations_typ;
        m->missions_typ = missions_typ_code::kopfgeld;
        m->e_mission_typ = QStringLiteral("Mission_intern_sell_cb");
        fraktion_setzen(*m, fraktion);
        if (cmdr) {
            // The paid amount against the group's value after the broker's share, within 100 cr.
            gutscheine_entfernen(a, *cmdr, art, m->w_interne_quell_frkt_id, tx::k_wtxt_Abgabe_kgb_fraktion_fehlt,
                                 tx::k_wtxt_interne_kgb_nicht_loeschen, [&](const ed_kgb_cb_uc& g) {
                                     if (g.m_ges_summe == 0)
                                         return false;
                                     // Without a broker in whole numbers: a double tells no two
                                     // amounts near the limit apart that differ by less than 1024.
                                     if (a.broker_faktor == 1.0) {
                                         const qint64 d = Basiczusatzfunktionen::differenz_begrenzt(g.m_ges_summe, betrag);
                                         return d > -100 && d < 100;
                                     }
                                     const double d = std::trunc(double(g.m_ges_summe) * a.broker_faktor - double(betrag));
                                     return std::abs(d) < 100.0;
                                 });
        }
        m->id = abgabe_id(a, int(i));
        // A carrier's hand-in does not move the background simulation.
        if (!fraktion.isEmpty() && !zvf::flag_station_is_fc && buchung_offen(a))
            beende_mission(m);
    }
    if (a.mehrere_fraktionen && cmdr)
        restliche_leeren(a, *cmdr, art);
}

void kampfbonds_abgeben(abgabe& a, const std::shared_ptr<ed_cmdr>& cmdr)
{
    auto m = abgabe_mission(a, a.betrag);
    m->e_missions_name = tx::wtxt(tx::k_wtxt_Einloesen_von_Kampfbelohnungen);
    m->e_mission_typ = QStringLiteral("Mission_intern_sell_cb");
    m->missions_typ = missions_typ_code::kampfbonds;
    // The faction of the line itself: the first object's when it lists several.
    const QString t = mynthfield(a.e.zeile, "Faction:", 2);
    const QString fraktion = (t.contains(u',') ? mynthfield(t, ",", 1) : mynthfield(t, "}", 1)).trimmed();
    m->e_stations_typ = e_akt_stations_typ;
    fraktion_setzen(*m, fraktion);
    m->id = abgabe_id(a, 0);
    if (!fraktion.isEmpty() && buchung_offen(a))
        beende_mission(m);
    if (!cmdr)
        return;
    const QString art = Grund_funktionen::Bounty_etc_zu_three_ltr(a.typ);
    // Bonds are paid in full: the group's value after the broker's share is the amount.
    gutscheine_entfernen(a, *cmdr, art, m->w_interne_quell_frkt_id, tx::k_wtxt_Abgabe_cb_fraktion_fehlt,
                         tx::k_wtxt_interne_cb_nicht_loeschen, [&](const ed_kgb_cb_uc& g) {
                             if (a.broker_faktor == 1.0)
                                 return g.m_ges_summe == m->m_bezahlung;
                             return double(g.m_ges_summe) * a.broker_faktor == double(m->m_bezahlung);
                         });
    if (a.mehrere_fraktionen)
        restliche_leeren(a, *cmdr, art);
}

// Trade dividends, codex data and every other kind: one record for the station's faction.
void an_station_abgeben(const abgabe& a, const std::shared_ptr<ed_cmdr>& cmdr)
{
    auto m = abgabe_mission(a, a.betrag);
    fraktion_setzen(*m, e_aktuelle_stations_fraktion);
    m->e_stations_typ = e_akt_stations_typ;
    if (gleich(a.typ, u"trade")) {
        m->e_missions_name = tx::wtxt(tx::k_wtxt_Handelsbeteiligungen);
        m->missions_typ = missions_typ_code::handel;
        m->e_mission_typ = QStringLiteral("Mission_intern_profit");
    } else if (gleich(a.typ, u"codex")) {
        m->e_missions_name = tx::wtxt(tx::k_wtxt_Verkauf_von_Codexdaten);
        m->missions_typ = missions_typ_code::kartographie;
        m->e_mission_typ = QStringLiteral("Mission_intern_sell_uc");
        // One codex hand-in pays every codex voucher, whatever the amount.
        if (cmdr) {
            const QString art = Grund_funktionen::Bounty_etc_zu_three_ltr(a.typ);
            for (const auto& g : cmdr->cl_items_kgb_etc) {
                if (g && gleich(g->e_typ, art)) {
                    leeren(a, *g);
                    break;
                }
            }
        }
    }
    if (buchung_offen(a)) {
        m->id = abgabe_id(a, 0);
        beende_mission(m);
    }
}

}

void event_redeem_voucher(const ereignis& e)
{
    abgabe a = lies_abgabe(e);
    const auto cmdr = aktueller_cmdr();
    if (gleich(a.typ, u"bounty"))
        kopfgelder_abgeben(a, cmdr);
    else if (gleich(a.typ, u"CombatBond"))
        kampfbonds_abgeben(a, cmdr);
    else
        an_station_abgeben(a, cmdr);

    Grund_funktionen::datiere_kgb_cB_uc_auf();
    Grund_funktionen::stelle_tick_ergebnisse_dar_fuer(Grund_funktionen::w_akt_bgs_tick_index, false);
    // Told when the line is first read: a replay hands nothing in again, nor does a later run.
    if (!a.meldung.isEmpty() && e.erstmals) {
        Grund_funktionen::melde_fehler(korvane_bgs(), a.meldung, {}, Protokoll::ort_text(e.datei, e.zeilen_index, e.zeile));
        c_gelesene_zeilen.gemeldet(e.datei, e.zeilen_index);
    }
}

}

