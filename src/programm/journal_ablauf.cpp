#include "programm/journal_ablauf.h"

#include "bgs/missionen.h"
#include "bgs/tick_liste.h"
#include "core/aenderungs_meldungen.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_zustand.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/event_auswertung.h"
#include "journal/journal_dateien.h"
#include "journal/programm_ablauf.h"
#include "store/datei_ein_und_ausgabe.h"
#include "journal/zusatzdaten.h"


namespace ea = Event_auswertung;
namespace zvf = zentrale_variablen_festlegungen;

namespace Grund_funktionen {

void Starte_datei_ueberwachung()
{
    if (zvf::flag_erster_start) {
        emit aenderungs_meldungen::spiel_zustand().periodische_auswertung_stoppen();
        emit aenderungs_meldungen::spiel_zustand().erster_start_zeigen();
        return;
    }
    zvf::bgs_aufdatieren_flag = true;
    auto& beendete = Datei_ein_und_ausgabe::cl_geladene_beendete_missionen;
    if (!beendete.isEmpty()) {
        const auto missionen = beendete;
        for (const auto& m : missionen) {
            Event_auswertung::beende_mission(m);
        }
        beendete.clear();
    }

    {
        // The newest journal and the files of the start's days: one look at the folder.
        const Datei_ein_und_ausgabe::ordner_blick blick;
        Datei_ein_und_ausgabe::Lade_Files1(start_fenster_beginn(), e_aktuelles_datei_datum);
    }
    {
        // The start's read-in runs within one turn of the window, which draws none of the last
        // events of its lines but the last: shown for every line, they cost it half its time.
        const Event_auswertung::letztes_event_danach danach;
        Event_auswertung::event_auswertung_von_files1();
    }
    Event_auswertung::letztes_event_der_neuesten_datei_zeigen();
    abgelaufene_missionen_bereinigen();
    // A start knows the station the commander is docked at, but not its market.
    Datei_ein_und_ausgabe::markt_des_dockplatzes_laden();

    emit aenderungs_meldungen::spiel_zustand().haupt_tabs_aktiv(true);
    if (w_akt_bgs_tick_index >= 0) {
        if (!zvf::e_gewaehlte_fraktionen.isEmpty()) {
            zvf::e_akt_gew_fraktionen = zvf::e_gewaehlte_fraktionen;
            stelle_tick_ergebnisse_dar_fuer(w_akt_bgs_tick_index, false);
        } else {
            stelle_tick_ergebnisse_dar_fuer(w_akt_bgs_tick_index, true);
        }
    }
    stelle_akt_missionen_dar();
    stelle_beendete_missionen_dar();
    auto& zustand = aenderungs_meldungen::spiel_zustand();
    emit zustand.auswertungs_knoepfe_aktiv(true);
    emit zustand.vorauswahl_geaendert();
    emit aenderungs_meldungen::ticks().ueberwachung_starten();
    emit zustand.waren_kategorien_geaendert();
}

void loesche_event_daten()
{
    auto& missionen = aenderungs_meldungen::missionen();
    emit missionen.aktive_zuruecksetzen_beginnt();
    ea::c_aktive_missionen.clear();
    emit missionen.aktive_zurueckgesetzt();
    emit missionen.beendete_zuruecksetzen_beginnt();
    ea::c_beendete_missionen.clear();
    emit missionen.beendete_zurueckgesetzt();
    geladene_dateien.clear();
    aus_inf_datei_geladene_dateien.clear();
    loesche_tick_ergebnisse(-1);
}

}
