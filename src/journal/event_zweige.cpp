// The branches the dispatcher handles itself: game start and commander, ship state, combat-zone
// markers, undocking and shutdown, death, codex region, fleet carrier, companion-file requests.

#include "journal/event_auswertung.h"
#include "journal/event_handler_spaeter.h"
#include "journal/event_intern.h"

#include "core/anschluss_aufruf.h"
#include "core/basiczusatzfunktionen.h"
#include "core/ed_cmdr.h"
#include "core/ed_kgb_cb_uc.h"
#include "core/ed_systeme.h"
#include "core/grund_funktionen_ereignis.h"
#include "core/grund_funktionen_zeit.h"
#include "core/aenderungs_meldungen.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/cmdr_kontext.h"
#include "journal/seitenfenster.h"
#include "journal/zusatzdaten.h"
#include "store/cmdr_saetze.h"
#include "store/routen_zustand.h"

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

void odyssey_setzen()
{
    zvf::f_odyssey_flag = gleich(wert_bis_getrimmt(e_aktuelles_event, u"Odyssey:", u","), u"true");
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
void entwickler_spur()
{
    if (zvf::flag_interne_daten_zeigen)
        Grund_funktionen::interne_daten_ersetzen(0, bzf::feld_ansicht(e_aktuelles_event, u"event", 1).toString());
}

// A carrier route is followed only with one chosen.
bool fc_route_verfolgt()
{
    return Routenbearbeitung::flag_fc_route_ist_aktiv && w_akt_fc_route >= 0;
}

// The commander of a Commander or NewCommander line; negative indexes mean none.
void cmdr_setzen(const QString& name)
{
    e_aktueller_cmdr = name;
    const QString fid = wert_bis_getrimmt(e_aktuelles_event, u"FID:", u",");
    const qint64 index = Suchen::checke_cmdr(fid, name);
    w_aktueller_cmdr_index = index < 0 ? -1 : index;
}

}

void cmdr_zeit_vorruecken()
{
    if (auto cmdr = aktueller_cmdr(); cmdr && cmdr->m_lst_upd_time < m_aktuelle_event_zeit)
        cmdr->m_lst_upd_time = m_aktuelle_event_zeit;
}

// ---- combat-zone markers ----

void ship_targeted()
{
    const QString& z = e_aktuelles_event;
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

void music()
{
    if (enthaelt(e_aktuelles_event, u"Combat_CapitalShip"))
        w_flag_in_cz = std::max<qint64>(3, w_flag_in_cz);
    if (enthaelt(e_aktuelles_event, u":Supercruise"))
        e_aktueller_zustand = QStringLiteral(" im Supercruise");
}

void supercruise_destination_drop()
{
    const QString typ = Grund_funktionen::extrahiere_typ_aus_event("Type");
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
    Grund_funktionen::rufe_anschluss(Grund_funktionen::anschluesse().event_beende_kampfzone, "event_beende_kampfzone");
}

// ---- game start and commander ----

void fileheader()
{
    kampfzone_beenden();
    loesche_zusatzdaten(true);
    odyssey_setzen();
    if (flag_akt_event_zeit_ist_jetzt) {
        Grund_funktionen::e_game_mode.clear();
        status_zeigen({});
        e_akt_game_lng = Grund_funktionen::extrahiere_typ_aus_event("language");
    }
}

void commander()
{
    kampfzone_beenden();
    flag_in_wing = false;
    const QString name = wert_bis_getrimmt(e_aktuelles_event, u"Name:", u"}");
    if (gleich(name, e_aktueller_cmdr))
        return;
    loesche_zusatzdaten(true);
    cmdr_setzen(name);
    cmdr_ids_aus_record(true);
    // A replayed change of commander refreshes the loading too: the window shows the commander
    // the files end with.
    if (w_aktueller_cmdr_index >= 0 && Kolonisation::flag_fenster_kolonisation_open)
        emit aenderungs_meldungen::kolonisation().beladung_auffrischen(m_aktuelle_event_zeit, w_aktueller_cmdr_index);
    if (flag_akt_event_zeit_ist_jetzt) {
        Routenbearbeitung::cmdr_aktive_routen_checken();
        if (w_aktueller_cmdr_index >= 0 && Kolonisation::flag_fenster_kolonisation_open)
            emit aenderungs_meldungen::kolonisation().ladungskapazitaet_geaendert(m_aktuelle_event_zeit,
                                                                                  w_aktueller_cmdr_index);
    }
    flag_on_foot = false;
}

void new_commander()
{
    kampfzone_beenden();
    cmdr_setzen(wert_bis_getrimmt(e_aktuelles_event, u"Name:", u","));
    cmdr_ids_aus_record(false);
    if (flag_akt_event_zeit_ist_jetzt)
        Routenbearbeitung::cmdr_aktive_routen_checken();
    // The record is created; the commander becomes current with the game's next Commander line.
    loesche_zusatzdaten(true);
}

void load_game()
{
    odyssey_setzen();
    if (!flag_akt_event_zeit_ist_jetzt)
        return;
    flag_in_wing = false;
    QString modus = Grund_funktionen::extrahiere_typ_aus_event("GameMode");
    if (gleich(modus, u"Group"))
        modus = QStringLiteral("In Gruppe ") + Grund_funktionen::extrahiere_typ_aus_event("Group");
    Grund_funktionen::e_game_mode = QStringLiteral("Spielmodus: ") + modus;
    status_zeigen(Grund_funktionen::e_game_mode);
}

// ---- ship state ----

void leave_body()
{
    // The compass stays a while after lift-off; an old line from a replay must not close a
    // compass the player opened since. The live flag's twenty seconds are too wide for that.
    if (!Routenbearbeitung::flag_wp_route_ist_aktiv
        && m_aktuelle_event_zeit > Grund_funktionen::aktuelle_zulu_zeit(-10, 0).toLongLong())
        Routenbearbeitung::m_kursfenster_close_time = Grund_funktionen::aktuelle_zulu_zeit(30, 0).toLongLong();
    if (zvf::flag_bio_daten_planet_open)
        Seitenfenster::starte_bio_fenster_schliess_timer();
    // With the compass open the player still steers to the body.
    if (!Routenbearbeitung::flag_kompass_window_open) {
        e_akt_body.clear();
        Routenbearbeitung::w_akt_body_id = -1;
    }
}

void start_jump()
{
    e_aktueller_zustand = enthaelt(e_aktuelles_event, u"Hyperspace") ? QStringLiteral(" Hyperraum Sprung")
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
    if (flag_akt_event_zeit_ist_jetzt) {
        schliesse_wenn_offen(fenster::missions_waren);
        if (zvf::flag_bio_daten_planet_open) {
            schliesse_wenn_offen(fenster::bio_daten_planet);
            Routenbearbeitung::w_akt_body_id = -1;
            e_akt_body.clear();
        }
        prospektor_zuruecksetzen();
    }
    cmdr_zeit_vorruecken();
}

void supercruise_entry()
{
    if (flag_akt_event_zeit_ist_jetzt)
        prospektor_zuruecksetzen();
    e_aktueller_zustand = QStringLiteral(" im Supercruse");
    kampfzone_beenden();
    Routenbearbeitung::flag_im_normalen_raum = false;
    cmdr_zeit_vorruecken();
}

void schiffs_zustand(schiffs_zustands_event art)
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
    Grund_funktionen::checke_aktuelle_positions_daten();
    if (art == z_disembark && flag_akt_event_zeit_ist_jetzt)
        schliesse_wenn_offen(fenster::missions_waren);
}

void embark()
{
    flag_on_foot = false;
    if (flag_akt_event_zeit_ist_jetzt) {
        if (wert_bis(e_aktuelles_event, u"SRV", u",").contains(u"true", Qt::CaseInsensitive)) {
            e_aktueller_zustand = QStringLiteral(" im SRV");
            flag_im_srv = true;
        } else {
            e_aktueller_zustand = wert_bis(e_aktuelles_event, u"Taxi", u",").contains(u"true", Qt::CaseInsensitive)
                ? QStringLiteral(" im Taxi")
                : QStringLiteral(" gelandet");
            flag_im_srv = false;
        }
    }
    Grund_funktionen::checke_aktuelle_positions_daten();
}

// ---- undocking and shutdown ----

void undocked()
{
    e_aktueller_zustand = QStringLiteral(" im normalen Raum");
    loesche_zusatzdaten(false);
    if (flag_akt_event_zeit_ist_jetzt)
        schliesse_wenn_offen(fenster::missions_waren);
    cmdr_zeit_vorruecken();
}

void shutdown()
{
    zvf::flag_datei_abgeschlossen = true;
    kampfzone_beenden();
    cmdr_zeit_vorruecken();
    if (flag_akt_event_zeit_ist_jetzt) {
        schliesse_wenn_offen(fenster::kompass);
        schliesse_wenn_offen(fenster::bio_daten_planet);
        schliesse_wenn_offen(fenster::missions_waren);
        Grund_funktionen::e_game_mode.clear();
        status_zeigen({});
    }
}

// ---- death ----

void tod(bool selbstzerstoerung)
{
    if (auto cmdr = aktueller_cmdr()) {
        for (const auto& gruppe : cmdr->cl_items_kgb_etc) {
            if (!gruppe)
                continue;
            const bool leeren = selbstzerstoerung || !flag_on_foot || gleich(gruppe->e_typ, u"BIO")
                || gleich(gruppe->e_typ, u"KGB") || gleich(gruppe->e_typ, u"CDX");
            if (leeren) {
                gruppe->cl_items.clear();
                gruppe->m_ges_summe = 0;
            }
        }
    }
    if (!selbstzerstoerung)
        flag_on_foot = false;
    Grund_funktionen::setze_cz_flags_zurueck();
    w_akt_ucc_index = -1;
    w_akt_ucc_item_index = -1;
    Grund_funktionen::rufe_anschluss(Grund_funktionen::anschluesse().datiere_kgb_cB_uc_auf, "datiere_kgb_cB_uc_auf");
}

// ---- codex region ----

void codex_entry(const QString& name)
{
    // Only an entry that names its region sets it; one without leaves the known region alone
    // instead of claiming region 0.
    const qsizetype pos = e_aktuelles_event.indexOf(u"$Codex_RegionName_", 0, Qt::CaseInsensitive);
    if (pos >= 0) {
        const QString nummer = wert_bis(e_aktuelles_event, u"$Codex_RegionName_", u";");
        e_akt_gal_reg_nr = QString::number(bzf::mystringtoint64(nummer) + 100);
        if (auto cmdr = aktueller_cmdr(); cmdr && w_akt_ucc_index >= 0 && w_akt_ucc_item_index >= 0) {
            const auto gruppe = cmdr->cl_items_kgb_etc.value(w_akt_ucc_index);
            const auto item = gruppe ? gruppe->cl_items.value(w_akt_ucc_item_index) : nullptr;
            if (item && item->cl_system)
                item->cl_system->e_galactic_region_nr = e_akt_gal_reg_nr;
        }
    }
    if (enthaelt(e_aktuelles_event, u"VoucherAmount"))
        Grund_funktionen::rufe_anschluss(Grund_funktionen::anschluesse().event_CdexEntry, "event_CdexEntry", name);
    if (enthaelt(e_aktuelles_event, u"$Codex_Category_Biology;")
        && enthaelt(e_aktuelles_event, u"$Codex_SubCategory_Organic_Structures;"))
        event_CodexEntry_bio();
}

// ---- fleet carrier ----

void carrier_jump_cancelled()
{
    auto cmdr = aktueller_cmdr();
    if (!Routenbearbeitung::e_alte_fc_position.isEmpty() && cmdr && cmdr->m_lst_upd_time <= m_aktuelle_event_zeit) {
        cmdr->e_fc_pos = Routenbearbeitung::e_alte_fc_position;
        cmdr->m_lst_upd_time = m_aktuelle_event_zeit;
        Routenbearbeitung::e_alte_fc_position.clear();
    }
    if (!flag_akt_event_zeit_ist_jetzt)
        return;
    if (fc_route_verfolgt()) {
        // The cancelled jump's target counts as not reached again.
        const qint64 index = std::max<qint64>(Routenbearbeitung::w_akt_fc_sprung_ziel_index - 1, 0);
        Routenbearbeitung::w_akt_fc_sprung_ziel_index = index;
        Grund_funktionen::rufe_anschluss(Grund_funktionen::anschluesse().fc_route_haken_loeschen, "fc_route_haken_loeschen", index);
    }
    Routenbearbeitung::fc_jump_bearbeiten(QStringLiteral("END"));
}

void carrier_stats()
{
    if (gleich(Grund_funktionen::extrahiere_typ_aus_event("CarrierType"), u"SquadronCarrier"))
        return;
    if (flag_akt_event_zeit_ist_jetzt) {
        e_akt_mngmt_fc_id = wert_bis_getrimmt(e_aktuelles_event, u"CarrierID:", u",");
        e_akt_mngmt_fc_cs = wert_bis_getrimmt(e_aktuelles_event, u"Callsign:", u",");
        if (fc_route_verfolgt())
            Grund_funktionen::rufe_anschluss(Grund_funktionen::anschluesse().next_jump_target_to_clipbd, "next_jump_target_to_clipbd", Routenbearbeitung::cl_fc_routen.value(w_akt_fc_route),
                                       Routenbearbeitung::w_akt_fc_sprung_ziel_index);
    }
    auto cmdr = aktueller_cmdr();
    if (!cmdr || cmdr->m_lst_upd_time > m_aktuelle_event_zeit)
        return;
    cmdr->e_fc_status = e_aktuelles_event;
    Datei_ein_und_ausgabe::importiere_fc_daten(e_aktuelles_event, w_aktueller_cmdr_index);
    emit aenderungs_meldungen::routen().tritium_werte_geaendert(-2, w_aktueller_cmdr_index);
    cmdr->m_lst_upd_time = m_aktuelle_event_zeit;
    if (Kolonisation::flag_fenster_kolonisation_open)
        emit aenderungs_meldungen::kolonisation().fc_beladung_geaendert(m_aktuelle_event_zeit, w_aktueller_cmdr_index);
    if (zvf::w_cmdr_daten_auswahl_zeile > 0 && gleich(zvf::e_cmdr_daten_auswahl_kennung, u"FCL"))
        emit aenderungs_meldungen::cmdr().fc_beladung_geaendert();
}

void carrier_jump()
{
    event_fsdjump();
    // As the last key of a line the name would carry the closing brace along.
    e_aktuelle_station = wert_bis(e_aktuelles_event, u"StationName:", u",").remove(u'}').trimmed();
    e_aktueller_zustand = QStringLiteral(" gedockt");
}

void fleet_carrier_erkennen(const QString& zeile)
{
    zvf::flag_station_is_fc = true;
    auto cmdr = aktueller_cmdr();
    if (cmdr && cmdr->m_lst_upd_time <= m_aktuelle_event_zeit && cmdr->cl_fc_daten
        && gleich(cmdr->cl_fc_daten->e_callsign, e_aktuelle_station)) {
        cmdr->e_fc_pos = e_aktuelles_system;
        cmdr->m_lst_upd_time = m_aktuelle_event_zeit;
        w_akt_fc_cmdr_index = w_aktueller_cmdr_index;
    } else {
        w_akt_fc_cmdr_index = Suchen::suche_fc_cmdr_index(
            {}, bzf::mystringtoint64(Grund_funktionen::extrahiere_typ_aus_event("MarketID", zeile)));
        if (w_akt_fc_cmdr_index >= 0) {
            const auto besitzer = cl_cmdrs.value(w_akt_fc_cmdr_index);
            if (besitzer && besitzer->m_lst_upd_time <= m_aktuelle_event_zeit) {
                besitzer->e_fc_pos = e_aktuelles_system;
                besitzer->m_lst_upd_time = m_aktuelle_event_zeit;
            }
        }
    }
    e_aktuelle_station = QStringLiteral("Fleetcarrier ") + e_aktuelle_station;
}

// ---- companion files ----

void nav_route()
{
    if (e_aktuelles_event.size() <= 48 || !flag_akt_event_zeit_ist_jetzt || w_aktueller_cmdr_index < 0)
        return;
    event_NavRouteClear();
    Grund_funktionen::externe_zusatzdaten_laden_anstossen(QStringLiteral("NavRoute\t%1\t%2")
                                                              .arg(m_aktuelle_event_zeit)
                                                              .arg(w_aktueller_cmdr_index));
    entwickler_spur();
}

void market()
{
    if (m_aktuelle_event_zeit <= Grund_funktionen::aktuelle_zulu_zeit(-60, 0).toLongLong())
        return;
    e_akt_stations_typ = wert_bis_getrimmt(e_aktuelles_event, u"StationType:", u",");
    m_market_time = m_aktuelle_event_zeit;
    e_aktuelle_markt_id = wert_bis(e_aktuelles_event, u"MarketID:", u",");
    if (gleich(e_akt_stations_typ, u"FleetCarrier")) {
        zvf::flag_station_is_fc = true;
        w_akt_fc_cmdr_index = Suchen::suche_fc_cmdr_index({}, bzf::mystringtoint64(e_aktuelle_markt_id));
    }
    Grund_funktionen::externe_zusatzdaten_laden_anstossen(
        QStringLiteral("Market\t%1\t%2").arg(m_aktuelle_event_zeit).arg(e_aktuelle_markt_id));
    entwickler_spur();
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
