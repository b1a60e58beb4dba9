// The branches the dispatcher handles itself: game start and commander, ship state, combat-zone
// markers, undocking and shutdown, death, codex region, fleet carrier, companion-file requests.

#include "journal/event_auswertung.h"
#include "store/fc_sprung_countdown.h"
#include "store/routen_auswahl.h"
#include "journal/event_intern.h"

#include "core/basiczusatzfunktionen.h"
#include "core/ed_cmdr.h"
#include "core/ed_kgb_cb_uc.h"
#include "core/ed_systeme.h"
#include "core/entsorgung.h"
#include "core/grund_funktionen_ereignis.h"
#include "core/grund_funktionen_zeit.h"
#include "core/aenderungs_meldungen.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/cmdr_kontext.h"
#include "journal/naechstes_sprungziel.h"
#include "journal/seitenfenster.h"
#include "journal/zusatzdaten.h"
#include "journal/zwischenstand.h"
#include "journal/zwischenstand_zustand.h"
#include "store/cmdr_saetze.h"
#include "store/routen_haken.h"
#include "store/routen_zustand.h"

#include <utility>
#include <vector>

namespace zvf = zentrale_variablen_festlegungen;
namespace bzf = Basiczusatzfunktionen;
using Grund_funktionen::wert_bis;
using Grund_funktionen::wert_bis_getrimmt;
using Seitenfenster::fenster;
using Seitenfenster::schliesse_wenn_offen;

namespace Event_auswertung::zweige {

namespace {

bool enthaelt(const QString& zeile, QStringView text) { return Basiczusatzfunktionen::finde(zeile, text) >= 0; }

using Basiczusatzfunktionen::gleich;

void odyssey_setzen(const ereignis& e)
{
    zvf::f_odyssey_flag = gleich(wert_bis_getrimmt(e.zeile, u"Odyssey:", u","), u"true");
}

// The status label; while there is no main window (first start) the UI drops the text.
void status_zeigen(const QString& text) { Grund_funktionen::zeige_status(text); }

// The commander's internal id and account number from its record, -1 while none.
void cmdr_ids_aus_record(bool mit_ladung)
{
    auto cmdr = aktueller_cmdr();
    if (!cmdr) {
        w_aktuelle_interne_cmdr_id = -1;
        m_aktuelle_interne_cmdr_fid = -1;
        return;
    }
    w_aktuelle_interne_cmdr_id = cmdr->w_interne_id;
    m_aktuelle_interne_cmdr_fid = cmdr->m_fid;
    if (mit_ladung)
        w_aktuelle_ladungskpazitaet = cmdr->e_ship.isEmpty()
            ? 0
            : bzf::mystringtoint64(Grund_funktionen::extrahiere_typ_aus_event("CargoCapacity", cmdr->e_ship));
}

// The prospector results belong to the asteroid field just left.
void prospektor_zuruecksetzen()
{
    schliesse_wenn_offen(fenster::prospektor);
    zvf::e_prospector_ergebnisse.clear();
    zvf::w_anz_launched_prosp_drohnen = 0;
}

// The developer window shows the opening brace and the time of the line that placed a request.
void entwickler_spur(const ereignis& e)
{
    if (zvf::flag_interne_daten_zeigen)
        Grund_funktionen::interne_daten_ersetzen(0, bzf::feld_ansicht(e.zeile, u"event", 1).toString());
}

// A carrier route is followed only with one chosen.
bool fc_route_verfolgt()
{
    return Routenbearbeitung::flag_fc_route_ist_aktiv && w_akt_fc_route >= 0;
}

// The commander of a Commander or NewCommander line; negative indexes mean none.
void cmdr_setzen(const ereignis& e, const QString& name)
{
    e_aktueller_cmdr = name;
    const QString fid = wert_bis_getrimmt(e.zeile, u"FID:", u",");
    const qint64 index = Suchen::checke_cmdr(fid, name);
    w_aktueller_cmdr_index = index < 0 ? -1 : index;
    zwischenstand_fuer_cmdr(w_aktueller_cmdr_index);
}

}

void cmdr_zeit_vorruecken(const ereignis& e)
{
    if (auto cmdr = aktueller_cmdr(); cmdr && cmdr->m_lst_upd_time < e.zeit)
        Cmdr_stempel::setzen(*cmdr, e);
}

// ---- combat-zone markers ----

void ship_targeted(const ereignis& e)
{
    const QString& z = e.zeile;
    if (!(enthaelt(z, u"$LUASC") && enthaelt(z, u"Warzone"))) {
        flag_rkz_ziel_ist_spez_targed = false;
        return;
    }
    w_rkz_anz_zerst_spec_ops = std::max<qint64>(0, w_rkz_anz_zerst_spec_ops);
    flag_rkz_ziel_ist_spez_targed = true;
    w_flag_in_cz = std::max<qint64>(0, w_flag_in_cz);
    if (enthaelt(z, u"WarzoneGeneral"))
        w_flag_in_cz = std::max<qint64>(3, w_flag_in_cz);
    if (enthaelt(z, u"WarzoneCorrespondent") || enthaelt(z, u"NPC_SpecOps"))
        w_flag_in_cz = std::max<qint64>(2, w_flag_in_cz);
}

void music(const ereignis& e)
{
    if (enthaelt(e.zeile, u"Combat_CapitalShip"))
        w_flag_in_cz = std::max<qint64>(3, w_flag_in_cz);
    if (enthaelt(e.zeile, u":Supercruise"))
        e_aktueller_zustand = QStringLiteral(" im Supercruise");
}

void supercruise_destination_drop(const ereignis& e)
{
    const QString typ = Grund_funktionen::extrahiere_typ_aus_event("Type", e.zeile);
    if (!typ.contains(u"$Warzone_PointRace_", Qt::CaseInsensitive))
        return;
    if (typ.contains(u"_High", Qt::CaseInsensitive))
        w_flag_in_rkz = 3;
    else if (typ.contains(u"_Med", Qt::CaseInsensitive))
        w_flag_in_rkz = 2;
    else
        w_flag_in_rkz = 1;
}

void kampfzone_beenden()
{
    auto& meldungen = aenderungs_meldungen::journal();
    if (Grund_funktionen::pflicht_empfaenger(meldungen, &journal_meldungen::kampfzone_verlassen, "kampfzone_verlassen"))
        emit meldungen.kampfzone_verlassen();
}

// ---- game start and commander ----

void fileheader(const ereignis& e)
{
    // A journal grown too long goes on in a new file: its header counts the part ("part" 2 and
    // up) after the old file's "Continued". The session goes on, and no Commander, LoadGame or
    // Location follows in the new part: commander, place, game mode and combat zone stay. A
    // header without a part number goes by the "Continued" before it; part 1 is a new session.
    const QString teil = Grund_funktionen::extrahiere_typ_aus_event("part", e.zeile).trimmed();
    const bool fortsetzung =
        teil.isEmpty() ? flag_journal_fortgesetzt : Basiczusatzfunktionen::journal_ganzzahl(teil, 1) > 1;
    flag_journal_fortgesetzt = false;
    if (!fortsetzung) {
        kampfzone_beenden();
        loesche_zusatzdaten(true);
    }
    odyssey_setzen(e);
    if (e.live) {
        if (!fortsetzung) {
            Grund_funktionen::e_game_mode.clear();
            status_zeigen({});
        }
        e_akt_game_lng = Grund_funktionen::extrahiere_typ_aus_event("language", e.zeile);
    }
}

void continued()
{
    flag_journal_fortgesetzt = true;
    // Where the next part goes on, for a way of reading that keeps no record of this one.
    auto teil = std::make_shared<cl_datei>();
    teil->e_datei_name = cl_aktueller_dateifile ? cl_aktueller_dateifile->e_datei_name : QString();
    teil->m_letzte_zeile = w_aktuelle_zeile;
    zustand_in_datei_schreiben(*teil);
    Zwischenstand::c_fortgesetzt = teil;
}

void commander(const ereignis& e)
{
    kampfzone_beenden();
    flag_in_wing = false;
    const QString name = wert_bis_getrimmt(e.zeile, u"Name:", u"}");
    if (e.live)
        e_live_angemeldeter_cmdr = name;
    if (gleich(name, e_aktueller_cmdr))
        return;
    loesche_zusatzdaten(true);
    cmdr_setzen(e, name);
    cmdr_ids_aus_record(true);
    // A replayed change of commander refreshes the loading too: the window shows the commander
    // the files end with.
    if (w_aktueller_cmdr_index >= 0 && Kolonisation::flag_fenster_kolonisation_open)
        emit aenderungs_meldungen::kolonisation().beladung_auffrischen(e.zeit, w_aktueller_cmdr_index);
    if (e.live) {
        Routenbearbeitung::cmdr_aktive_routen_checken();
        if (w_aktueller_cmdr_index >= 0 && Kolonisation::flag_fenster_kolonisation_open)
            emit aenderungs_meldungen::kolonisation().ladungskapazitaet_geaendert(e.zeit,
                                                                                  w_aktueller_cmdr_index);
    }
    flag_on_foot = false;
}

void new_commander(const ereignis& e)
{
    kampfzone_beenden();
    cmdr_setzen(e, wert_bis_getrimmt(e.zeile, u"Name:", u","));
    cmdr_ids_aus_record(false);
    if (e.live)
        Routenbearbeitung::cmdr_aktive_routen_checken();
    // The record is created; the commander becomes current with the game's next Commander line.
    loesche_zusatzdaten(true);
}

void load_game(const ereignis& e)
{
    odyssey_setzen(e);
    // A journal the game began without a Commander line names its commander here: the lines
    // after it are his, as the journal's record says (see `aktuelle_daten_des_files_setzen`).
    if (e_aktueller_cmdr.isEmpty()) {
        if (const QString name = wert_bis_getrimmt(e.zeile, u"Commander:", u","); !name.isEmpty()) {
            cmdr_setzen(e, name);
            cmdr_ids_aus_record(true);
        }
    }
    if (!e.live)
        return;
    flag_in_wing = false;
    QString modus = Grund_funktionen::extrahiere_typ_aus_event("GameMode", e.zeile);
    if (gleich(modus, u"Group"))
        modus = QStringLiteral("In Gruppe ") + Grund_funktionen::extrahiere_typ_aus_event("Group", e.zeile);
    Grund_funktionen::e_game_mode = QStringLiteral("Spielmodus: ") + modus;
    status_zeigen(Grund_funktionen::e_game_mode);
}

// ---- ship state ----

void leave_body(const ereignis& e)
{
    c_journal_koerper = {};
    // The compass stays a while after lift-off; an old line from a replay must not close a
    // compass the player opened since. The live flag's twenty seconds are too wide for that.
    if (!Routenbearbeitung::flag_wp_route_ist_aktiv
        && e.zeit > Grund_funktionen::aktuelle_zulu_zeit(-10, 0).toLongLong())
        Routenbearbeitung::m_kursfenster_close_time = Grund_funktionen::aktuelle_zulu_zeit(30, 0).toLongLong();
    if (zvf::flag_bio_daten_planet_open)
        Seitenfenster::starte_bio_fenster_schliess_timer();
    // With the compass open the player still steers to the body.
    if (!Routenbearbeitung::flag_kompass_window_open) {
        e_akt_body.clear();
        Routenbearbeitung::w_akt_body_id = -1;
    }
}

void start_jump(const ereignis& e)
{
    e_aktueller_zustand = enthaelt(e.zeile, u"Hyperspace") ? QStringLiteral(" Hyperraum Sprung")
                                                                       : QStringLiteral(" Sprung in den Supercruise");
    // A compass left open by a replayed jump would point at a body the ship has long left.
    if (Routenbearbeitung::flag_kompass_window_open) {
        schliesse_wenn_offen(fenster::kompass);
        e_akt_body.clear();
        Routenbearbeitung::w_akt_body_id = -1;
        d_akt_height = -1.0;
        Routenbearbeitung::w_akt_kurs = 999;
        Routenbearbeitung::d_akt_planet_radius = -1.0;
        d_akt_lat = 999.0;
        d_akt_lng = 999.0;
    }
    if (e.live) {
        schliesse_wenn_offen(fenster::missions_waren);
        if (zvf::flag_bio_daten_planet_open) {
            schliesse_wenn_offen(fenster::bio_daten_planet);
            Routenbearbeitung::w_akt_body_id = -1;
            e_akt_body.clear();
        }
        prospektor_zuruecksetzen();
    }
    cmdr_zeit_vorruecken(e);
}

void supercruise_entry(const ereignis& e)
{
    if (e.live)
        prospektor_zuruecksetzen();
    e_aktueller_zustand = QStringLiteral(" im Supercruse");
    kampfzone_beenden();
    Routenbearbeitung::flag_im_normalen_raum = false;
    cmdr_zeit_vorruecken(e);
}

void schiffs_zustand(const ereignis& e, schiffs_zustands_event art)
{
    switch (art) {
    case z_supercruise_exit:
        Routenbearbeitung::flag_im_normalen_raum = true;
        return;
    case z_touchdown: e_aktueller_zustand = QStringLiteral(" gelandet"); break;
    case z_liftoff: e_aktueller_zustand = QStringLiteral(" im normalen Raum"); break;
    case z_launch_srv:
        e_aktueller_zustand = QStringLiteral(" im SRV");
        flag_im_srv = true;
        break;
    case z_dock_srv:
        e_aktueller_zustand = QStringLiteral(" gelandet");
        flag_im_srv = false;
        break;
    case z_disembark:
        e_aktueller_zustand = QStringLiteral(" zu Fuß");
        flag_on_foot = true;
        flag_im_srv = false;
        break;
    }
    Grund_funktionen::checke_aktuelle_positions_daten(e);
    if (art == z_disembark && e.live)
        schliesse_wenn_offen(fenster::missions_waren);
}

void embark(const ereignis& e)
{
    flag_on_foot = false;
    if (e.live) {
        if (wert_bis(e.zeile, u"SRV", u",").contains(u"true", Qt::CaseInsensitive)) {
            e_aktueller_zustand = QStringLiteral(" im SRV");
            flag_im_srv = true;
        } else {
            e_aktueller_zustand = wert_bis(e.zeile, u"Taxi", u",").contains(u"true", Qt::CaseInsensitive)
                ? QStringLiteral(" im Taxi")
                : QStringLiteral(" gelandet");
            flag_im_srv = false;
        }
    }
    Grund_funktionen::checke_aktuelle_positions_daten(e);
}

// ---- undocking and shutdown ----

void undocked(const ereignis& e)
{
    e_aktueller_zustand = QStringLiteral(" im normalen Raum");
    loesche_zusatzdaten(false);
    if (e.live)
        schliesse_wenn_offen(fenster::missions_waren);
    cmdr_zeit_vorruecken(e);
}

void shutdown(const ereignis& e)
{
    zvf::flag_datei_abgeschlossen = true;
    kampfzone_beenden();
    cmdr_zeit_vorruecken(e);
    if (e.live) {
        schliesse_wenn_offen(fenster::kompass);
        schliesse_wenn_offen(fenster::bio_daten_planet);
        schliesse_wenn_offen(fenster::missions_waren);
        Grund_funktionen::e_game_mode.clear();
        status_zeigen({});
    }
}

// ---- death ----

void tod(const ereignis& e, bool selbstzerstoerung)
{
    if (auto cmdr = aktueller_cmdr()) {
        // The organic data are lost at the death as the line is first read. Read again (the
        // week's recompute, a rebuild over the data, a new start), the line finds held what was
        // analysed after it, which stays, and what the replay of the analyses before it brought
        // back, which the death took. The other groups are emptied at every reading: the lines
        // that filled them are read again before it.
        const bool neu = !Cmdr_stempel::schon_ausgewertet(*cmdr, e);
        // What the death takes is freed on the read-in's threads while one runs.
        auto weg = std::make_shared<std::vector<QList<ed_item_kgb_cb_uc_ptr>>>();
        for (const auto& gruppe : cmdr->cl_items_kgb_etc) {
            if (!gruppe)
                continue;
            const bool bio = gleich(gruppe->e_typ, u"BIO");
            const bool leeren = selbstzerstoerung || !flag_on_foot || bio || gleich(gruppe->e_typ, u"KGB")
                || gleich(gruppe->e_typ, u"CDX");
            if (!leeren)
                continue;
            if (bio && !neu) {
                gruppe->cl_items.removeIf(
                    [&e](const ed_item_kgb_cb_uc_ptr& item) { return !item || item->m_time < e.zeit; });
                gruppe->m_ges_summe = 0;
                for (const auto& item : std::as_const(gruppe->cl_items))
                    gruppe->m_ges_summe = bzf::summe_begrenzt(gruppe->m_ges_summe, item->m_wert);
                continue;
            }
            if (!gruppe->cl_items.isEmpty())
                weg->push_back(std::exchange(gruppe->cl_items, {}));
            gruppe->m_ges_summe = 0;
        }
        entsorgung::abgeben(std::move(weg));
        if (neu)
            Cmdr_stempel::setzen(*cmdr, e);
    }
    if (!selbstzerstoerung)
        flag_on_foot = false;
    Grund_funktionen::setze_cz_flags_zurueck();
    w_akt_ucc_index = -1;
    w_akt_ucc_item_index = -1;
    Grund_funktionen::datiere_kgb_cB_uc_auf();
}

// ---- codex region ----

void codex_entry(const ereignis& e)
{
    // Only an entry that names one of the game's regions sets it; one without, or with a number
    // outside them, leaves the known region alone instead of claiming region 0 or a code no
    // species table knows.
    const qsizetype pos = e.zeile.indexOf(u"$Codex_RegionName_", 0, Qt::CaseInsensitive);
    const QString code =
        pos < 0 ? QString()
                : zvf::galaktische_region_code(bzf::mystringtoint64(wert_bis(e.zeile, u"$Codex_RegionName_", u";")));
    if (!code.isEmpty()) {
        e_akt_gal_reg_nr = code;
        if (auto cmdr = aktueller_cmdr(); cmdr && w_akt_ucc_index >= 0 && w_akt_ucc_item_index >= 0) {
            const auto gruppe = cmdr->cl_items_kgb_etc.value(w_akt_ucc_index);
            const auto item = gruppe ? gruppe->cl_items.value(w_akt_ucc_item_index) : nullptr;
            if (item && item->cl_system)
                item->cl_system->e_galactic_region_nr = e_akt_gal_reg_nr;
        }
    }
    // A codex voucher ("VoucherAmount") and an organic structure's species are evaluated by the
    // handlers the vouchers and the exobiology parts register for this event, after this branch.
}

// ---- fleet carrier ----

void carrier_jump_cancelled(const ereignis& e)
{
    namespace rb = Routenbearbeitung;
    auto cmdr = aktueller_cmdr();
    // A cancel the commander's record holds already put everything back when it was first read.
    if (cmdr && Cmdr_stempel::schon_ausgewertet(*cmdr, e))
        return;
    // The position the commander's own record kept before the request, also over a restart; the
    // run's copy is the last request's, which may be another commander's carrier.
    const QString alt = cmdr ? cmdr->e_alte_fc_pos : rb::e_alte_fc_position;
    // The targets the request marked reached lose the mark: the carrier never went there.
    const bool zurueckgenommen = rb::fc_anfrage_zuruecknehmen(e.zeit, cmdr ? cmdr->e_fc_pos : QString(), alt);
    if (cmdr && !alt.isEmpty()) {
        cmdr->e_fc_pos = alt;
        Cmdr_stempel::setzen(*cmdr, e);
        rb::e_alte_fc_position.clear();
        cmdr->e_alte_fc_pos.clear();
    }
    if (!e.live)
        return;
    if (!zurueckgenommen && fc_route_verfolgt()) {
        // Of a request nothing is known about: the target before the next one counts as the
        // cancelled jump's and as not reached again.
        const qint64 index = std::max<qint64>(Routenbearbeitung::w_akt_fc_sprung_ziel_index - 1, 0);
        Routenbearbeitung::w_akt_fc_sprung_ziel_index = index;
        Routenbearbeitung::fc_route_haken_loeschen(index);
        Routenbearbeitung::checke_fc_routen_haken(index);
    }
    // The cancelled carrier by its name, also when no request of this run named it. Another
    // carrier's countdown (the other game account's) goes on as it was.
    const QString callsign = Suchen::fc_rufzeichen_der_zeile(e.zeile);
    if (!Routenbearbeitung::fc_abbruch_des_gezeigten(callsign))
        return;
    Routenbearbeitung::e_akt_sprung_fc_cs = callsign;
    Routenbearbeitung::fc_jump_bearbeiten(QStringLiteral("END"));
}

void carrier_stats(const ereignis& e)
{
    if (gleich(Grund_funktionen::extrahiere_typ_aus_event("CarrierType", e.zeile), u"SquadronCarrier"))
        return;
    if (e.live) {
        e_akt_mngmt_fc_id = wert_bis_getrimmt(e.zeile, u"CarrierID:", u",");
        e_akt_mngmt_fc_cs = wert_bis_getrimmt(e.zeile, u"Callsign:", u",");
        if (fc_route_verfolgt())
            next_jump_target_to_clipbd(Routenbearbeitung::cl_fc_routen.value(w_akt_fc_route),
                                       Routenbearbeitung::w_akt_fc_sprung_ziel_index);
    }
    auto cmdr = aktueller_cmdr();
    if (!cmdr || cmdr->m_lst_upd_time > e.zeit)
        return;
    cmdr->e_fc_status = e.zeile;
    Datei_ein_und_ausgabe::importiere_fc_daten(e.zeile, w_aktueller_cmdr_index);
    emit aenderungs_meldungen::routen().tritium_werte_geaendert(-2, w_aktueller_cmdr_index);
    Cmdr_stempel::setzen(*cmdr, e);
    if (Kolonisation::flag_fenster_kolonisation_open)
        emit aenderungs_meldungen::kolonisation().fc_beladung_geaendert(e.zeit, w_aktueller_cmdr_index);
    if (zvf::w_cmdr_daten_auswahl_zeile > 0 && gleich(zvf::e_cmdr_daten_auswahl_kennung, u"FCL"))
        emit aenderungs_meldungen::cmdr().fc_beladung_geaendert();
}

void carrier_jump(const ereignis& e)
{
    event_fsdjump(e);
    // As the last key of a line the name would carry the closing brace along.
    e_aktuelle_station = wert_bis(e.zeile, u"StationName:", u",").remove(u'}').trimmed();
    station_anzeige_setzen(e.zeile);
    e_aktueller_zustand = QStringLiteral(" gedockt");
}

void fleet_carrier_erkennen(const ereignis& e)
{
    zvf::flag_station_is_fc = true;
    auto cmdr = aktueller_cmdr();
    if (cmdr && cmdr->m_lst_upd_time <= e.zeit && cmdr->cl_fc_daten
        && gleich(cmdr->cl_fc_daten->e_callsign, e_aktuelle_station)) {
        cmdr->e_fc_pos = e_aktuelles_system;
        Cmdr_stempel::setzen(*cmdr, e);
        w_akt_fc_cmdr_index = w_aktueller_cmdr_index;
    } else {
        w_akt_fc_cmdr_index = Suchen::suche_fc_cmdr_index(
            {}, bzf::mystringtoint64(Grund_funktionen::extrahiere_typ_aus_event("MarketID", e.zeile)));
        if (w_akt_fc_cmdr_index >= 0) {
            const auto besitzer = cl_cmdrs.value(w_akt_fc_cmdr_index);
            if (besitzer && besitzer->m_lst_upd_time <= e.zeit) {
                besitzer->e_fc_pos = e_aktuelles_system;
                Cmdr_stempel::setzen(*besitzer, e);
            }
        }
    }
    e_aktuelle_station = QStringLiteral("Fleetcarrier ") + e_aktuelle_station;
    e_aktuelle_station_anzeige = e_aktuelle_station;
}

// ---- companion files ----

void nav_route(const ereignis& e)
{
    if (e.zeile.size() <= 48 || !e.live || w_aktueller_cmdr_index < 0)
        return;
    event_NavRouteClear();
    // The route is the line's commander's, plotted where he is now.
    Grund_funktionen::externe_zusatzdaten_laden_anstossen(QStringLiteral("NavRoute\t%1\t%2\t%3")
                                                              .arg(e.zeit)
                                                              .arg(w_aktueller_cmdr_index)
                                                              .arg(e_aktuelles_system));
    entwickler_spur(e);
}

void market(const ereignis& e)
{
    if (e.zeit <= Grund_funktionen::aktuelle_zulu_zeit(-60, 0).toLongLong())
        return;
    e_akt_stations_typ = wert_bis_getrimmt(e.zeile, u"StationType:", u",");
    m_market_time = e.zeit;
    e_aktuelle_markt_id = wert_bis(e.zeile, u"MarketID:", u",");
    if (gleich(e_akt_stations_typ, u"FleetCarrier")) {
        zvf::flag_station_is_fc = true;
        w_akt_fc_cmdr_index = Suchen::suche_fc_cmdr_index({}, bzf::mystringtoint64(e_aktuelle_markt_id));
    }
    // The market is the line's commander's: his is the carrier, his the market kept.
    Grund_funktionen::externe_zusatzdaten_laden_anstossen(
        QStringLiteral("Market\t%1\t%2\t%3").arg(e.zeit).arg(e_aktuelle_markt_id).arg(w_aktueller_cmdr_index));
    entwickler_spur(e);
}

}

namespace Grund_funktionen {

void setze_cz_flags_zurueck()
{
    namespace ea = Event_auswertung;
    ea::w_flag_in_cz = -1;
    ea::w_flag_in_rkz = -1;
    ea::w_rkz_anz_zerst_spec_ops = -1;
    ea::flag_rkz_ziel_ist_spez_targed = false;
    ea::w_rkz_anz_zerstoerter_ziele = 0;
    ea::m_rkz_start_zeit = 0;
    ea::w_rkz_start_zeile = -1;
    ea::e_rkz_allied_fra.clear();
    ea::e_rkz_target_fra.clear();
    ea::flag_cz_on_foot = false;
    ea::w_cz_max_reward = 0;
}

}
