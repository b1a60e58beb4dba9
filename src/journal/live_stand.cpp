#include "journal/live_stand.h"

#include "core/cl_datei.h"
#include "core/ed_body.h"
#include "core/ed_cmdr.h"
#include "core/grund_funktionen_zeit.h"
#include "journal/cmdr_kontext.h"
#include "journal/event_auswertung.h"
#include "journal/live_stand_zustand.h"
#include "journal/ucc_suche.h"
#include "journal/zwischenstand_zustand.h"

#include <QScopeGuard>

#include <utility>

namespace Live_stand {

namespace {

namespace ea = Event_auswertung;
namespace rb = Routenbearbeitung;
using Seitenfenster::fenster;

// A line first read within this many seconds before a way began was not yet in what was held:
// the live reader reads the journal every second or two, the other game account's every ten.
constexpr qint64 k_neu_vor_dem_weg = 60;

bool weg_laeuft() { return flag_neuberechnung || flag_neuaufbau; }

// The samples the compass shows: those of the current body in the current commander's data.
ed_body_ptr aktueller_koerper(qint64 cmdr_index, qint64 body_id)
{
    return cmdr_index < 0 || body_id < 0 ? nullptr : Suchen::suche_planet_in_aktuellen_uc_daten(cmdr_index, -1, body_id);
}

void beiseite_legen()
{
    live_werte w;
#define KORVANE_LIVE_STAND_LESEN(typ, modul, name, vorgabe) w.name = modul::name;
    KORVANE_LIVE_STAND_WERTE(KORVANE_LIVE_STAND_LESEN)
#undef KORVANE_LIVE_STAND_LESEN
    w.w_anz_scans = ea::w_anz_scans;
    if (const auto cmdr = ea::aktueller_cmdr()) {
        w.e_cmdr = cmdr->name;
        w.cmdr_proben = cmdr->cl_bio_scan_positionen;
        if (const ed_body_ptr body = aktueller_koerper(ea::w_aktueller_cmdr_index, rb::w_akt_body_id))
            w.koerper_proben = body->cl_scan_positionen;
    }
    c_werte = std::move(w);
    flag_beiseite = true;
}

// The commander's count of samples: his, where the values between lines are his now, else those
// put aside for him.
void proben_zahl_zuruecklegen(const live_werte& w)
{
    const QString schluessel = w.e_cmdr.trimmed().toCaseFolded();
    if (schluessel.isEmpty() || schluessel == Zwischenstand::e_inhaber)
        ea::w_anz_scans = w.w_anz_scans;
    else if (const auto it = Zwischenstand::c_beiseite.find(schluessel); it != Zwischenstand::c_beiseite.end())
        it->w_anz_scans = w.w_anz_scans;
}

// The samples back on the commander (found by his name: a rebuild makes the commanders anew)
// and on the body they were taken on. A replayed line only ever takes samples away.
void proben_zuruecklegen(const live_werte& w)
{
    const qint64 index = w.e_cmdr.isEmpty() ? -1 : Suchen::cmdr_index_aus_name_ermitteln(w.e_cmdr);
    const auto cmdr = ea::cl_cmdrs.value(index);
    if (!cmdr)
        return;
    if (w.cmdr_proben)
        cmdr->cl_bio_scan_positionen = w.cmdr_proben;
    if (!w.koerper_proben)
        return;
    const qint64 system = w.koerper_proben->m_system_nr > 0 ? w.koerper_proben->m_system_nr : -1;
    if (const ed_body_ptr body = Suchen::suche_planet_in_aktuellen_uc_daten(index, system, w.w_akt_body_id))
        body->cl_scan_positionen = w.koerper_proben;
}

void zuruecklegen()
{
    flag_beiseite = false;
    live_werte w = std::exchange(c_werte, {});
#define KORVANE_LIVE_STAND_SETZEN(typ, modul, name, vorgabe) modul::name = std::move(w.name);
    KORVANE_LIVE_STAND_WERTE(KORVANE_LIVE_STAND_SETZEN)
#undef KORVANE_LIVE_STAND_SETZEN
    proben_zahl_zuruecklegen(w);
    proben_zuruecklegen(w);
    // The record of the journal being played keeps the body for the next set-up of its state
    // (the next read of its lines), as after each line read live.
    if (const auto datei = ea::zuletzt_geschriebene_datei()) {
        datei->e_akt_body = ea::e_akt_body;
        datei->w_akt_body_id = rb::w_akt_body_id;
    }
    // The status file waited: the compass draws the position it gives now.
    rb::flag_kompass_fenster_aufdatiern = true;
}

}

void setze_zustand_zurueck() { KORVANE_LIVE_STAND_ZUSTAND(KORVANE_MODULWERT_ZURUECKSETZEN) }

void weg_beginnt(weg w)
{
    if (!weg_laeuft())
        m_neu_ab = Grund_funktionen::aktuelle_zulu_zeit(-k_neu_vor_dem_weg, 0).toLongLong();
    (w == weg::neuberechnung ? flag_neuberechnung : flag_neuaufbau) = true;
    // Also where another way runs (the recompute a rebuild starts at its end): that one may have
    // brought the values back for a line newer than them.
    if (!flag_beiseite)
        beiseite_legen();
}

void weg_endet(weg w)
{
    (w == weg::neuberechnung ? flag_neuberechnung : flag_neuaufbau) = false;
    if (!weg_laeuft() && flag_beiseite)
        zuruecklegen();
}

bool beiseite() { return flag_beiseite; }

void zeile_kommt(bool erstmals, qint64 zeit)
{
    if (!weg_laeuft())
        return;
    const bool neu = erstmals && zeit >= m_neu_ab;
    if (neu && flag_beiseite)
        zuruecklegen();
    else if (!neu && !flag_beiseite)
        beiseite_legen();
}

void mit_dem_beiseite_gelegten(void (*f)())
{
    if (!flag_beiseite) {
        f();
        return;
    }
    const auto tauschen = [] {
#define KORVANE_LIVE_STAND_TAUSCHEN(typ, modul, name, vorgabe) std::swap(modul::name, c_werte.name);
        KORVANE_LIVE_STAND_WERTE(KORVANE_LIVE_STAND_TAUSCHEN)
#undef KORVANE_LIVE_STAND_TAUSCHEN
    };
    tauschen();
    flag_beiseite = false;
    const auto zurueck = qScopeGuard([&tauschen] {
        flag_beiseite = true;
        tauschen();
    });
    f();
}

bool nur_fuer_die_auswertung_schliessen(fenster f)
{
    if (!flag_beiseite)
        return false;
    if (f == fenster::kompass) {
        // What the compass's closing does to the logic besides its flag.
        ea::e_akt_body.clear();
        rb::w_akt_body_id = -1;
        return true;
    }
    return f == fenster::bio_daten_planet;
}

void fenster_offen(fenster f, bool offen)
{
    if (!flag_beiseite)
        return;
    if (f == fenster::kompass) {
        c_werte.flag_kompass_window_open = offen;
        if (!offen) {
            c_werte.e_akt_body.clear();
            c_werte.w_akt_body_id = -1;
        }
    } else if (f == fenster::bio_daten_planet) {
        c_werte.flag_bio_daten_planet_open = offen;
    }
}

}
