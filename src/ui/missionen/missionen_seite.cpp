/*
 * Builds the missions page from a constexpr table of control rows and hands its lists to a
 * `missions_listen_steuerung`, which does the list work. Redraws start either from the signals of
 * `aenderungs_meldungen::missionen()` or from a new commander choice; both run through the same
 * methods, which serve this page first and then the open missions window. The chosen commander
 * lives in `zvf::e_akt_gew_cmdr`, which the controller reads through a lambda, so it has to be set
 * before a rebuild. Page and missions window also set each other's controls, and
 * `flag_missions_fenster_offen` keeps the box and the window from triggering each other in a
 * circle.
 */
#include "ui/missionen/missionen_seite.h"

#include "core/aenderungs_meldungen.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "ui/gemeinsam/haken_beschriftung.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/rechteck.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/gemeinsam/tab_leiste.h"
#include "ui/hauptfenster/haupt_fenster_layout.h"
#include "ui/missionen/missions_fenster.h"
#include "ui/missionen/missions_listen_steuerung.h"
#include "ui/missionen/missions_seitenfenster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace zvf = zentrale_variablen_festlegungen;

namespace {

using namespace haupt_fenster_layout;
using enum element_art;

// clang-format off
constexpr element_zeile k_tabelle[] = {
    {"label_anzahl_akt_missionen", label, "", 0, 662, 98, 33, 20, "LT", 4, "00", k_schema_transparent, "Opening"},
    {"Label8", label, "", 0, 468, 99, 182, 20, "LT", 3, "Anzahl aktiver Missionen", k_schema, "Opening"},
    {"PU_cmdr_auswahl_mission", popup, "", 0, 219, 99, 194, 20, "LT", 2, "", "schrift", "SelectionChanged,Opening"},
    {"Label7", label, "", 0, 19, 98, 193, 20, "LT", 1, "Missionen anzeigen für Cmdr", k_schema, "Opening"},
    {"tp_missionen", tab_rahmen, "", 0, 18, 154, 922, 390, "LTRB", 5, "", "rahmen=255,255,255;fuellung=155,155,155;schema_rahmen", "Opening"},
    {"tp_missionen_sb", segment_knopf, "tp_missionen", 0, 18, 154, 462, 22, "LT", 0, "Aktive Missionen\nBeendete Missionen", "segment=227;anpassen;kein_tab", "Pressed,Opening"},
    {"tp_missionen_pp", seiten_feld, "tp_missionen", 0, 19, 174, 920, 368, "LTRB", 1, "", "seiten=2;kein_tab;transparent", "PanelChanged,Opening"},
    {"lb_aktive_missionen", liste, "tp_missionen_pp", 1, 29, 189, 901, 344, "LTRB", 0,
     "Enddatum\tStartdatum\tCmdr\tBezeichnung\tStart\tZiel\tBel. + BGS", "breiten=99,99,120,*,*,*,90;schrift=14;gitter=beide;auswahl=keine;ohne_sortierpfeil;umbruch;mehrzeilig",
     "Opening,PaintCellText,PaintCellBackground,PaintHeaderBackground,PaintHeaderContent,HeaderPressed,ConstructContextualMenu,ContextualMenuItemSelected"},
    {"pb_beendete_mission_speichern", knopf, "tp_missionen_pp", 2, 394, 517, 262, 22, "RB", 1, "Beendete Missionen speichern", "abbrechen;schrift", "Pressed,Opening"},
    {"lb_beendete_missionen", liste, "tp_missionen_pp", 2, 29, 184, 901, 321, "LTRB", 0,
     "Beendet\tCmdr\tBezeichnung\tStart\tStart BGS\tZiel\tBel. + Ziel-BGS", "spalten=8;breiten=99,120,30%,*,90,*,90,0;schrift=14;gitter=beide;auswahl=keine;ohne_sortierpfeil;umbruch;mehrzeilig",
     "Opening,PaintCellText,PaintCellBackground,PaintHeaderBackground,PaintHeaderContent,HeaderPressed"},
    {"cb_extra_mission_fenster", haken, "", 0, 19, 122, 20, 20, "", 6, "", "", "ValueChanged,Opening,MouseExit,MouseEnter"},
    {"cb_extra_mission_fenster_tx", label, "", 0, 40, 122, 373, 20, "", 7, "Missionsübersicht in einem extra Fenster öffnen", k_schema_transparent, k_haken_beschriftung},
};
// clang-format on

constexpr element_erwartung k_erwartet[] = {TAB_SEITE_ERWARTUNGEN(MISSIONEN_SEITE_ELEMENTE)};

}

// The span points at static constexpr data and stays valid for the whole run. The missions window
// picks its rows by name, so renaming a control here drops it there unless its table of places is
// changed too.
std::span<const element_zeile> missionen_seite::tabelle() { return k_tabelle; }

// `haupt_tab` is kept as a plain pointer and read at each later redraw, so it must outlive the
// page or be null; with null the lists are not drawn.
missionen_seite::missionen_seite(fenster_bauer& rahmen, const QWidget* haupt_tab)
    : tab_seite(rahmen, {"tp_main_tab_pp", 2}), m_haupt_tab(haupt_tab)
{
    // The controls have to be built before the members are assigned, and the members assigned
    // before the controller below takes them. `k_erwartet` and the assignments come from the same
    // element list in the header, so a new control needs a row in `k_tabelle` and an entry in that
    // list.
    baue(k_tabelle, k_erwartet);
    TAB_SEITE_ZUWEISUNGEN(MISSIONEN_SEITE_ELEMENTE)
    missions_listen_steuerung::segment_texte_setzen(tp_missionen_sb);
    // The lambda reads the shared choice at each call, so the controller follows a change without
    // being told.
    m_missionen = new missions_listen_steuerung(lb_aktive_missionen, lb_beendete_missionen, label_anzahl_akt_missionen,
                                                pb_beendete_mission_speichern, [] { return zvf::e_akt_gew_cmdr; }, this);
    // With `this` as the receiver, Qt ends these connections when the page is destroyed, so a
    // later message cannot reach a dead page.
    missions_meldungen& m = aenderungs_meldungen::missionen();
    connect(&m, &missions_meldungen::aktive_darstellen, this, &missionen_seite::stelle_akt_missionen_dar);
    connect(&m, &missions_meldungen::beendete_darstellen, this, &missionen_seite::stelle_beendete_missionen_dar);
    connect(&m, &missions_meldungen::aktive_entfernt, this,
            [this](qint64, qint64 id) { loesche_aktive_mission_aus_darstellung(id); });
    if (cb_extra_mission_fenster)
        cb_extra_mission_fenster->setChecked(false);
}

bool missionen_seite::tab_leiste_aktiv() const { return m_haupt_tab && m_haupt_tab->isEnabled(); }

void missionen_seite::stelle_akt_missionen_dar(qint64 index, bool sofort_zeichnen)
{
    // Nothing is stored for later: a request made while the tab frame is disabled is lost for this
    // page and for the windows served below.
    if (!tab_leiste_aktiv())
        return;
    m_missionen->stelle_akt_missionen_dar(index, sofort_zeichnen);
    // `wenn_offen()` is used rather than `instanz()`, which would open the window as a side effect
    // of a mere redraw.
    if (zvf::flag_missions_fenster_offen)
        if (Missions_fenster* f = Missions_fenster::wenn_offen())
            f->stelle_akt_missionen_dar(index, sofort_zeichnen);
    // The missions-due window gets no index; it refreshes its display as a whole, even when a
    // single row was added here.
    if (zvf::flag_start_anz_fael_mis_open)
        if (startanzeige_faellige_missionen* f = startanzeige_faellige_missionen::wenn_offen())
            f->datiere_anzeigen_auf();
}

void missionen_seite::stelle_beendete_missionen_dar(qint64 index)
{
    // The same gate as for the active missions; past it, this page is served before the missions
    // window.
    if (!tab_leiste_aktiv())
        return;
    m_missionen->stelle_beendete_missionen_dar(index);
    if (zvf::flag_missions_fenster_offen)
        if (Missions_fenster* f = Missions_fenster::wenn_offen())
            f->stelle_beendete_missionen_dar(index);
}

void missionen_seite::loesche_aktive_mission_aus_darstellung(qint64 id)
{
    // Runs without the tab check, so a finished or dropped mission's row also goes while the tab
    // frame is disabled.
    m_missionen->loesche_aktive_mission_aus_darstellung(id);
    if (Missions_fenster* f = Missions_fenster::wenn_offen())
        f->loesche_aktive_mission_aus_darstellung(id);
}

void missionen_seite::PU_cmdr_auswahl_mission_SelectionChanged(int zeile)
{
    // No row chosen (the pop-up being refilled): nothing to take over.
    if (zeile < 0)
        return;
    // Has to come before the rebuild: the controller's lambda reads this variable while the lists
    // are being filled.
    zvf::e_akt_gew_cmdr = missions_listen_steuerung::cmdr_wahl_uebernehmen(PU_cmdr_auswahl_mission, zeile);
    // The remembered choice starts as "1111111", so a first pick such as "Alpha" differs and
    // builds both lists. Picking "Alpha" again, or "ALPHA", leaves them as they are.
    if (m_letzte_missions_wahl.compare(zvf::e_akt_gew_cmdr, Qt::CaseInsensitive) != 0) {
        stelle_akt_missionen_dar(-1, true);
        stelle_beendete_missionen_dar(-1);
        m_letzte_missions_wahl = zvf::e_akt_gew_cmdr;
    }
    // The window's pop-up is moved by row number, guarded by its count: row 4 needs at least five
    // entries there. The window may set this page's pop-up in return, but that row is already
    // current, and QComboBox reports no change for an unchanged index, so the exchange ends.
    if (zvf::flag_missions_fenster_offen && zvf::flag_gleiche_cmdr_wahl)
        if (Missions_fenster* f = Missions_fenster::wenn_offen(); f && f->PU_cmdr_auswahl_mission->count() > zeile)
            f->PU_cmdr_auswahl_mission->setCurrentIndex(zeile);
}

void missionen_seite::lb_aktive_missionen_HeaderPressed(int spalte) { m_missionen->aktive_kopf_gedrueckt(spalte); }

void missionen_seite::lb_beendete_missionen_HeaderPressed(int spalte) { m_missionen->beendete_kopf_gedrueckt(spalte); }

void missionen_seite::pb_beendete_mission_speichern_Pressed() { m_missionen->speichern_gedrueckt(); }

void missionen_seite::cb_extra_mission_fenster_ValueChanged(bool an)
{
    // The box's state is the setting the program's end stores and the next start puts back.
    zvf::flag_zeige_missions_fenster = an;
    // The window sets its flag before it ticks this box and clears it before it unticks the box. A
    // call caused by the window itself therefore finds box and flag in agreement and does nothing;
    // without the flag test, closing the window would call `close()` a second time.
    if (an && !zvf::flag_missions_fenster_offen)
        Missions_fenster::instanz();
    else if (!an && zvf::flag_missions_fenster_offen)
        if (Missions_fenster* f = Missions_fenster::wenn_offen())
            f->close();
}
