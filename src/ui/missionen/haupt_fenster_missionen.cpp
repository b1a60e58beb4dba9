// The main window's missions tab: its lists, commander pop-up, save button and the box that
// opens the missions window.

#include "core/aenderungs_meldungen.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/tab_leiste.h"
#include "ui/hauptfenster/haupt_fenster.h"
#include "ui/missionen/missions_fenster.h"
#include "ui/missionen/missions_listen_steuerung.h"
#include "ui/missionen/missions_seitenfenster.h"

#include <QCheckBox>
#include <QComboBox>

namespace zvf = zentrale_variablen_festlegungen;

void Haupt_fenster::missionen_einrichten()
{
    // The commander is handed over as a function rather than a value, so the controller reads the
    // shared choice afresh at each call and needs no notice when it changes.
    m_missionen = new missions_listen_steuerung(lb_aktive_missionen, lb_beendete_missionen, label_anzahl_akt_missionen,
                                                pb_beendete_mission_speichern, [] { return zvf::e_akt_gew_cmdr; }, this);
    missions_meldungen& m = aenderungs_meldungen::missionen();
    connect(&m, &missions_meldungen::aktive_darstellen, this, &Haupt_fenster::stelle_akt_missionen_dar);
    connect(&m, &missions_meldungen::beendete_darstellen, this, &Haupt_fenster::stelle_beendete_missionen_dar);
    // The signal carries two numbers; the second is the mission's id, and the first is dropped.
    connect(&m, &missions_meldungen::aktive_entfernt, this,
            [this](qint64, qint64 id) { loesche_aktive_mission_aus_darstellung(id); });
    if (cb_extra_mission_fenster)
        cb_extra_mission_fenster->setChecked(false);
}

// A null `tp_main_tab` counts as disabled, so the guarded list methods return early instead of
// dereferencing it.
bool Haupt_fenster::tab_leiste_aktiv() const { return tp_main_tab && tp_main_tab->isEnabled(); }

void Haupt_fenster::stelle_akt_missionen_dar(qint64 index, bool sofort_zeichnen)
{
    // A request that arrives while the tab frame is disabled is dropped, not queued, and is not
    // passed on to the other windows either.
    if (!tab_leiste_aktiv())
        return;
    m_missionen->stelle_akt_missionen_dar(index, sofort_zeichnen);
    if (zvf::flag_missions_fenster_offen)
        if (Missions_fenster* f = Missions_fenster::wenn_offen())
            f->stelle_akt_missionen_dar(index, sofort_zeichnen);
    // Only the active list has this step: `stelle_beendete_missionen_dar` leaves the missions-due
    // window alone.
    if (zvf::flag_start_anz_fael_mis_open)
        if (startanzeige_faellige_missionen* f = startanzeige_faellige_missionen::wenn_offen())
            f->datiere_anzeigen_auf();
}

void Haupt_fenster::stelle_beendete_missionen_dar(qint64 index)
{
    if (!tab_leiste_aktiv())
        return;
    m_missionen->stelle_beendete_missionen_dar(index);
    if (zvf::flag_missions_fenster_offen)
        if (Missions_fenster* f = Missions_fenster::wenn_offen())
            f->stelle_beendete_missionen_dar(index);
}

void Haupt_fenster::loesche_aktive_mission_aus_darstellung(qint64 id)
{
    // Unlike the two drawing methods, a removal does not ask whether the tab frame is enabled, so
    // a row also goes while drawing is held back.
    m_missionen->loesche_aktive_mission_aus_darstellung(id);
    if (Missions_fenster* f = Missions_fenster::wenn_offen())
        f->loesche_aktive_mission_aus_darstellung(id);
}

void Haupt_fenster::PU_cmdr_auswahl_mission_SelectionChanged(int zeile)
{
    // No row chosen (the pop-up being refilled): nothing to take over.
    if (zeile < 0)
        return;
    // The shared choice must be stored before the rebuild below, because the controller reads it
    // through its lambda; set later, the lists would be built for the previous commander.
    zvf::e_akt_gew_cmdr = missions_listen_steuerung::cmdr_wahl_uebernehmen(PU_cmdr_auswahl_mission, zeile);
    // Case is ignored, so going from "Alpha" to "ALPHA" rebuilds nothing, while "Alpha" to "Beta"
    // rebuilds both lists with index -1.
    if (m_letzte_missions_wahl.compare(zvf::e_akt_gew_cmdr, Qt::CaseInsensitive) != 0) {
        stelle_akt_missionen_dar(-1, true);
        stelle_beendete_missionen_dar(-1);
        m_letzte_missions_wahl = zvf::e_akt_gew_cmdr;
    }
    // The row number is carried over, not the name. With three entries there, row 2 is set and row
    // 3 is skipped.
    if (zvf::flag_missions_fenster_offen && zvf::flag_gleiche_cmdr_wahl)
        if (Missions_fenster* f = Missions_fenster::wenn_offen(); f && f->PU_cmdr_auswahl_mission->count() > zeile)
            f->PU_cmdr_auswahl_mission->setCurrentIndex(zeile);
}

void Haupt_fenster::lb_aktive_missionen_HeaderPressed(int spalte) { m_missionen->aktive_kopf_gedrueckt(spalte); }

void Haupt_fenster::lb_beendete_missionen_HeaderPressed(int spalte) { m_missionen->beendete_kopf_gedrueckt(spalte); }

void Haupt_fenster::pb_beendete_mission_speichern_Pressed() { m_missionen->speichern_gedrueckt(); }

void Haupt_fenster::cb_extra_mission_fenster_ValueChanged(bool an)
{
    // Acts only when box and window disagree: ticked with the window already open, or unticked
    // with it already closed, falls through both branches.
    if (an && !zvf::flag_missions_fenster_offen)
        Missions_fenster::instanz();
    else if (!an && zvf::flag_missions_fenster_offen)
        if (Missions_fenster* f = Missions_fenster::wenn_offen())
            f->close();
}
