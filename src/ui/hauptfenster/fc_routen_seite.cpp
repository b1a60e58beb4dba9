/*
 * Builds the carrier route page from an element table, fills it from the shared route and
 * commander lists and hands the user's entries to the functions of `Routenbearbeitung`. Row 0 of
 * both choices means "none", so row n of the route choice stands for entry n - 1 of
 * `cl_fc_routen`. A change of the route choice first saves the old route's name, then moves the
 * shared indexes, redraws the list and picks the owner's carrier, which in turn prefills the
 * tritium entries. Those steps read what earlier ones wrote, so their order matters. Handlers run
 * for changes by the program too, hence the signal blockers and the fields that tell a refill from
 * a choice.
 */
#include "ui/hauptfenster/fc_routen_seite.h"

#include "core/aenderungs_meldungen.h"
#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/cmdr_kontext.h"
#include "routes/routen_auswahl_zeilen.h"
#include "routes/routen_folgen.h"
#include "routes/spansh_route_import.h"
#include "routes/sprung_liste_modell.h"
#include "store/datei_ein_und_ausgabe.h"
#include "store/routen_zustand.h"
#include "ui/gemeinsam/haken_beschriftung.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/rechteck.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/gemeinsam/tab_leiste.h"
#include "ui/hauptfenster/haupt_fenster_layout.h"
#include "ui/hauptfenster/raumschiff_routen_seite.h"
#include "ui/hauptfenster/sprung_listen_anzeige.h"
#include "ui/routen/fc_routen_fenster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

namespace rb = Routenbearbeitung;
namespace ea = Event_auswertung;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

using namespace haupt_fenster_layout;
using enum element_art;

// clang-format off
constexpr element_zeile k_tabelle[] = {
    {"pu_fc_routen_auswahl", popup, "", 0, 107, 137, 199, 20, "LT", 1, "", "schrift", "Opening,SelectionChanged,MouseDown"},
    {"Label21", label, "", 0, 30, 137, 72, 20, "LT", 0, "FC-Route:", k_schema, "Opening"},
    {"Label24", label, "", 0, 30, 163, 51, 20, "LT", 3, "Name:", k_schema, "Opening"},
    {"tf_fc_routen_name", textfeld, "", 0, 95, 163, 211, 20, "LT", 4, "", k_schema, "Opening,FocusLost"},
    {"lb_fc_route", liste, "", 0, 314, 143, 631, 392, "LTB", 2, "System\tDistanz\tRestdistanz\tTank\tMarkt\tVerbrauch\tSprünge","breiten=,10%,12%,8%,11%,12%,10%;schrift;gitter=beide;auswahl=keine", "Opening,PaintCellBackground,PaintCellText,PaintHeaderBackground,PaintHeaderContent"},
    {"Label38", label, "", 0, 33, 315, 77, 20, "LT", 11, "Wähle FC:", k_schema, "Opening"},
    {"pu_fc_auswahl", popup, "", 0, 114, 315, 194, 20, "LT", 12, "", "aus;schrift", "SelectionChanged,Opening"},
    {"pb_fc_route_loeschen", knopf, "", 0, 69, 261, 183, 20, "LT", 10, "Lösche FC-Route", "aus;schrift", "Pressed,Opening"},
    {"pb_fc_nxt_ziel_kopieren", knopf, "", 0, 69, 236, 183, 20, "LT", 9, "Nächstes Ziel kopieren", "aus;schrift", "Pressed,Opening"},
    {"cb_fc_route_ist_aktiv", haken, "", 0, 30, 190, 20, 20, "LT", 5, "", "aus", "Opening,ValueChanged,MouseEnter,MouseExit,MouseDown"},
    {"cb_fc_sprungfenster_darstellen", haken, "", 0, 30, 211, 20, 20, "LT", 7, "", "", "ValueChanged,Opening,MouseEnter,MouseExit"},
    {"cb_fc_sprungfenster_darstellen_tx", label, "", 0, 51, 211, 257, 20, "LT", 8, "FC-Sprungfenster automatisch öffnen", k_schema_transparent, k_haken_beschriftung},
    {"cb_fc_route_ist_aktiv_tx", label, "", 0, 51, 190, 257, 20, "LT", 6, "FC Route wird ausgeführt", "aus;transparent;schrift;schema_text;hover_auch_aus", k_haken_beschriftung},
    {"gb_fc_daten_eingabe", rechteck, "", 0, 30, 343, 270, 138, "LT", 13, "", "rahmen=0,0,0;fuellung=192,192,192;ecke=16;schema_rahmen", "Opening"},
    {"tf_fc_gesamt_gewicht", textfeld, "gb_fc_daten_eingabe", 2, 203, 369, 75, 22, "LT", 2, "", "format=#####;rechts;schrift;schema_text", "Opening"},
    {"tf_eingabe_tritium_markt", textfeld, "gb_fc_daten_eingabe", 2, 203, 394, 75, 22, "LT", 4, "", "format=#####;rechts;schrift;schema_text", "TextChanged,Opening"},
    {"tf_eingabe_tritium_tank", textfeld, "gb_fc_daten_eingabe", 2, 203, 420, 75, 22, "LT", 6, "", "format=####;rechts;schrift;schema_text", "Opening"},
    {"Label37", label, "gb_fc_daten_eingabe", 2, 40, 422, 155, 20, "", 5, "Tritium im Tank:", k_schema, "Opening"},
    {"Label35", label, "gb_fc_daten_eingabe", 2, 40, 396, 155, 20, "", 3, "Tritium im Markt :", k_schema, "Opening"},
    {"Label36", label, "gb_fc_daten_eingabe", 2, 40, 371, 155, 20, "", 1, "FC-Gesamtgewicht", k_schema, "Opening"},
    {"pb_tritium_verbr_berechnen", knopf, "gb_fc_daten_eingabe", 2, 42, 453, 224, 20, "", 7, "Verbrauch neu berechnen", "schrift", "Pressed,Opening"},
    {"Label39", label, "gb_fc_daten_eingabe", 2, 42, 347, 251, 20, "", 0, "Eingaben für Verbrauchsberechnung", k_schema, "Opening"},
    {"pb_spansh_website", knopf, "", 0, 43, 488, 249, 20, "", 15, "Spansh FC-Plotter (Web) öffnen", "index=1;schrift", "Opening,Pressed"},
    {"pb_fc_route_exportieren", knopf, "", 0, 69, 284, 183, 22, "", 17, "Exportiere FC-Route", "aus;schrift", "Pressed,Opening"},
    {"Label57", label, "", 0, 28, 515, 71, 20, "", 18, "Importiere", k_schema, "Opening"},
    {"pb_lade_spange_csv", knopf, "", 0, 99, 515, 67, 20, "", 19, "Spansh", "index=0;schrift", "Pressed,Opening"},
    {"Label58", label, "", 0, 168, 515, 32, 20, "", 20, "oder", k_schema, "Opening"},
    {"Label59", label, "", 0, 272, 515, 40, 20, "", 21, "Route", k_schema, "Opening"},
    {"pb_lade_spange_csv", knopf, "", 0, 200, 515, 69, 20, "", 22, "Korvane", "index=3;schrift", "Pressed,Opening"},
};
// clang-format on

constexpr element_erwartung k_erwartet[] = {TAB_SEITE_ERWARTUNGEN(FC_ROUTEN_SEITE_ELEMENTE)};

}

// The order is fixed: the elements must exist before the members can point at them, and `anbinden`
// uses those members at once.
fc_routen_seite::fc_routen_seite(fenster_bauer& eltern)
    : tab_seite(eltern, {"tp_routen_pp", 2})
{
    baue(k_tabelle, k_erwartet);
    TAB_SEITE_ZUWEISUNGEN(FC_ROUTEN_SEITE_ELEMENTE)
    anbinden();
}

void fc_routen_seite::anbinden()
{
    using namespace Textdaten;
    Label57->setText(wtxt_oder(k_wtxt_importiere, QStringLiteral("Importiere")));
    Label58->setText(wtxt_oder(k_wtxt_oder, QStringLiteral("oder")));
    Label35->setText(wtxt_oder(k_wtxt_Tritium_im_Markt, QStringLiteral("Tritium im Markt")));
    Label39->setText(wtxt_oder(k_wtxt_WP_Eingaben_fuer_Verbrauchsberechnung, QStringLiteral("Eingaben für Verbrauchsberechnung")));
    pb_fc_nxt_ziel_kopieren->setText(wtxt_oder(k_wtxt_naechstes_ziel_kopieren, QStringLiteral("Nächstes Ziel kopieren")));
    pb_fc_route_exportieren->setText(wtxt_oder(k_wtxt_Exportiere_Route, QStringLiteral("Exportiere Route")));
    tf_fc_routen_name->clear();
    {
        // Blocked, so that the placeholder row does not run the selection handler before the list
        // model exists. With index -1 the one row stands in the list without being chosen.
        const QSignalBlocker sperre(pu_fc_routen_auswahl);
        pu_fc_routen_auswahl->clear();
        pu_fc_routen_auswahl->addItem(QStringLiteral("Keine Roten vorhanden"), qint64(-1));
        pu_fc_routen_auswahl->setCurrentIndex(-1);
        pu_fc_routen_auswahl->setEnabled(false);
    }
    {
        // The box takes the shared option; without the blocker this preset would be passed back to
        // `fc_sprungfenster_option` like a choice by the user.
        const QSignalBlocker sperre(cb_fc_sprungfenster_darstellen);
        cb_fc_sprungfenster_darstellen->setChecked(rb::flag_zeige_fc_sprungfenster);
    }
    // Here the direction is the reverse: the shared flag follows the newly built box, so both
    // start alike.
    rb::flag_fc_route_ist_aktiv = cb_fc_route_ist_aktiv->isChecked();
    // The entries stay locked until `belege_tritium_werte` gets a result that opens the group.
    gb_fc_daten_eingabe->setEnabled(false);

    // The page is the model's parent and deletes it. It must exist before the first selection
    // change, which asks it for the route shown so far.
    m_sprung_liste = new sprung_liste_modell(true, this);
    sprung_listen_anzeige::einrichten(lb_fc_route, m_sprung_liste);

    // Qt emits `activated` for a choice by the user and after the index change, so `m_verlassen`
    // already holds the route just left. Choosing the same row again changes no index, leaves -1
    // there and tells nothing.
    connect(pu_fc_routen_auswahl, &QComboBox::activated, this, [this] {
        if (m_verlassen >= 0)
            rb::fc_route_verlassen(m_verlassen);
        m_verlassen = -1;
    });
    // `clicked` comes from the user and not from `setChecked`, so this is told apart from
    // `cb_fc_route_ist_aktiv_ValueChanged`, which also handles changes by the program.
    connect(cb_fc_route_ist_aktiv, &QAbstractButton::clicked, this, [](bool an) { rb::fc_route_vom_nutzer_geschaltet(an); });

    auto& routen = aenderungs_meldungen::routen();
    connect(&routen, &routen_meldungen::auswahl_geaendert, this, [this](qint64 route, qint64 art) {
        if (art == 2 || art == -1)
            datiere_routen_auswahl_auf(route);
    });
    // Once the stored data are loaded the route choice shows them, also when there are none.
    connect(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::haupt_tabs_aktiv, this, [this](bool an) {
        if (an)
            datiere_routen_auswahl_auf(-1);
    });
    // The row comes from outside the page and is dropped if the choice does not have it.
    connect(&routen, &routen_meldungen::fc_zeile_gewaehlt, this, [this](qint64 zeile) {
        if (zeile >= 0 && zeile < pu_fc_routen_auswahl->count())
            pu_fc_routen_auswahl->setCurrentIndex(int(zeile));
    });
    // A notice that repeats the box's present state emits no further signal, so box and shared
    // state cannot drive each other in a circle.
    connect(&routen, &routen_meldungen::fc_route_ist_aktiv_geaendert, cb_fc_route_ist_aktiv, &QCheckBox::setChecked);
    connect(&routen, &routen_meldungen::fc_route_darstellen, this, &fc_routen_seite::stelle_route_dar);
    connect(&routen, &routen_meldungen::fc_haken_geaendert, m_sprung_liste, &sprung_liste_modell::haken_aufdatieren);
    // After carrier statistics the choice is refilled first, because the prefill below reads the
    // commander from its current row.
    connect(&routen, &routen_meldungen::tritium_werte_geaendert, this, [this](qint64 modus, qint64 cmdr) {
        if (modus == rb::k_nach_fc_statistik)
            fc_pop_up_aufdatieren();
        belege_tritium_werte(modus, cmdr);
    });
    connect(&aenderungs_meldungen::cmdr(), &cmdr_meldungen::liste_geaendert, this, &fc_routen_seite::fc_pop_up_aufdatieren);
    // The carriers come with their commanders: at the start from the stored ones, long before
    // the game reports a carrier again.
    connect(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::vorauswahl_geaendert, this, [this] {
        if (!ea::cl_cmdrs.isEmpty())
            fc_pop_up_aufdatieren();
    });
    // First fill: the choice has no row yet, so the handler runs once and sets the state for "no
    // carrier".
    fc_pop_up_aufdatieren();
}

// Refills the route choice and brings the shared indexes in line with it. If the chosen route is
// gone, the page goes back to row 0 through the same handler that a choice would run.
void fc_routen_seite::datiere_routen_auswahl_auf(qint64 route)
{
    // No result means there is nothing to follow up, and the shared indexes stay as they are.
    const auto a = routen_auswahl_fuellen(pu_fc_routen_auswahl, rb::routen_art::fc, route);
    if (!a)
        return;
    // Example: a chosen route now in row 5 gives route index 4 and selection 5.
    if (a->gewaehlt > 0) {
        // The chosen route is still there, maybe in another row: it stays chosen and followed.
        ea::w_akt_fc_route = a->gewaehlt - 1;
        // Noting the row here keeps a later selection change to the same row from being taken for
        // a new choice, which would uncheck the active box.
        zvf::w_akt_fc_selection = a->gewaehlt;
        return;
    }
    // Set here as well, because the handler skips its whole reset when row 0 was already the noted
    // selection.
    ea::w_akt_fc_route = -1;
    pu_fc_routen_auswahl_SelectionChanged(0);
}

// Writes the name field into the route the list shows. The route comes from the model and not from
// the shared index, which may already have moved on. Case is ignored in the comparison: "colonia"
// typed over "Colonia" leaves the stored name.
void fc_routen_seite::name_uebernehmen()
{
    const ed_route_ptr& r = m_sprung_liste->route();
    if (r && tf_fc_routen_name->text().compare(r->e_name, Qt::CaseInsensitive) != 0)
        r->e_name = tf_fc_routen_name->text();
}

// Carries out a change of route, whether by the user, by `setCurrentIndex` or by a direct call
// after a refill. A row equal to the noted selection skips the change and just refreshes the noted
// row and the jump window's title.
void fc_routen_seite::pu_fc_routen_auswahl_SelectionChanged(int zeile)
{
    if (zeile != zvf::w_akt_fc_selection) {
        // The field still shows the old route's name; `stelle_route_dar` below overwrites it.
        name_uebernehmen();
        // The model holds the old route until `stelle_route_dar` runs. A route already deleted is
        // not found and gives -1, so nothing is reported as left. The queued reset runs once
        // control is back in the event loop, thus after `activated` has read the value.
        m_verlassen = m_sprung_liste->route() ? rb::cl_fc_routen.indexOf(m_sprung_liste->route()) : -1;
        // The user's choice is told right after this change; a change by the program is not.
        QMetaObject::invokeMethod(this, [this] { m_verlassen = -1; }, Qt::QueuedConnection);
        // Unchecked before the choice's own update of the shared indexes, so the end of the old
        // route is handled before the new one takes its place.
        cb_fc_route_ist_aktiv->setChecked(false);
        // Row 0 and a row past the end of the list both give a null route and take the "none"
        // branch.
        const ed_route_ptr route = zeile > 0 ? rb::cl_fc_routen.value(zeile - 1) : nullptr;
        const bool gewaehlt = route != nullptr;
        cb_fc_route_ist_aktiv->setEnabled(gewaehlt);
        cb_fc_route_ist_aktiv_tx->setEnabled(gewaehlt);
        pb_fc_route_loeschen->setEnabled(gewaehlt);
        pb_fc_route_exportieren->setEnabled(gewaehlt);
        // The route index must be -1 before `stelle_route_dar`, which reads it to empty the list
        // and the name. Setting the carrier choice to row 0 then clears the remembered carrier.
        if (!route) {
            rb::w_akt_fc_sprung_ziel_index = -1;
            ea::w_akt_fc_route = -1;
            stelle_route_dar();
            ea::w_routen_typ = 0;
            pu_fc_auswahl->setCurrentIndex(0);
            pu_fc_auswahl->setEnabled(false);
        } else {
            // Choosing a route also brings this page to the front of the panel.
            if (auto* feld = qobject_cast<QStackedWidget*>(parentWidget()))
                feld->setCurrentWidget(this);
            ea::w_akt_fc_route = zeile - 1;
            ea::w_routen_typ = route->w_typ;
            const auto& ziele = route->cl_sprung_ziele;
            // Finds the first target not yet reached. With targets 0 and 1 reached the index
            // becomes 2; with none reached, target 0 is marked and the index becomes 1. Null
            // entries are passed over.
            for (qsizetype i = 0; i < ziele.size(); ++i) {
                if (ziele.at(i) && !ziele.at(i)->flag_erreicht) {
                    rb::w_akt_fc_sprung_ziel_index = i;
                    // The start is where the carrier is: it counts as reached.
                    if (i == 0) {
                        ziele.at(0)->flag_erreicht = true;
                        rb::w_akt_fc_sprung_ziel_index = 1;
                    }
                    break;
                }
            }
            // Drawn after the search, so that a start marked there is already marked when the list
            // shows the route.
            stelle_route_dar();
            // The route stores the commander's internal id, while the carrier choice works with
            // list indexes. A route without a known owner falls back to the current commander.
            qint64 besitzer = route->w_cmdr_id >= 0 ? Suchen::cmdr_index_aus_interne_id_ermitteln(route->w_cmdr_id) : -1;
            if (besitzer < 0)
                besitzer = ea::w_aktueller_cmdr_index;
            pu_fc_auswahl->setEnabled(true);
            const int vorher = pu_fc_auswahl->currentIndex();
            // An owner without a carrier has no entry; the carrier chosen before then stays.
            const int passend = pu_fc_auswahl->findData(besitzer);
            if (passend >= 0)
                pu_fc_auswahl->setCurrentIndex(passend);
            // A changed row has already prefilled the entries through its own handler. An
            // unchanged row emits no signal, so the prefill for the new route is done here.
            if (vorher >= 0 && pu_fc_auswahl->currentIndex() == vorher)
                belege_tritium_werte(ea::w_akt_fc_route, ea::w_aktueller_cmdr_index);
        }
    }
    // Read from the choice itself, since a direct call may pass a row the choice does not show.
    zvf::w_akt_fc_selection = pu_fc_routen_auswahl->currentIndex();
    // The jump window names the chosen route.
    if (fc_RoutenWindow* fenster = fc_RoutenWindow::wenn_offen())
        fenster->setze_fenster_titel();
}

// An index of -1 gives a null route, which empties the list and the name field.
void fc_routen_seite::stelle_route_dar()
{
    const ed_route_ptr route = rb::cl_fc_routen.value(ea::w_akt_fc_route);
    m_sprung_liste->zeige(route);
    if (route) {
        // Asked after `zeige`, because the answer depends on the route shown. A route with
        // waypoints needs eight widths instead of seven; the percentages add up to 72 or 60 and
        // the first column has none of its own.
        lb_fc_route->setze_breiten_angabe(m_sprung_liste->mit_wegpunkten() ? QStringLiteral(",10%,12%,12%,8%,10%,10%,10%")
                                                                           : QStringLiteral(",10%,12%,8%,10%,10%,10%"));
        // An empty list has no row to scroll to.
        if (m_sprung_liste->rowCount() > 0)
            lb_fc_route->scrollTo(lb_fc_route->model()->index(int(m_sprung_liste->erste_sichtbare_zeile()), 0),
                                  QAbstractItemView::PositionAtTop);
    }
    tf_fc_routen_name->setText(route ? route->e_name : QString());
}

void fc_routen_seite::tf_fc_routen_name_FocusLost() { name_uebernehmen(); }

// Rebuilds the carrier choice and tries to keep the carrier by its text, since rows and commander
// indexes may shift. The handler runs afterwards if the commander index behind the current row
// differs from before.
void fc_routen_seite::fc_pop_up_aufdatieren()
{
    const QString& vorher = m_gewaehlter_fc;
    // -2 stands for "no row" and differs from every stored value, -1 for "no carrier" included, so
    // a first fill always counts as a change.
    const qint64 vorher_tag = pu_fc_auswahl->currentIndex() >= 0 ? pu_fc_auswahl->currentData().toLongLong() : -2;
    {
        const QSignalBlocker sperre(pu_fc_auswahl);
        pu_fc_auswahl->clear();
        pu_fc_auswahl->addItem(QStringLiteral("Kein FC ausgewählt"), qint64(-1));
        const auto& cmdrs = ea::cl_cmdrs;
        // The stored value is the index in the commanders, not the row: if commanders 0 and 2 have
        // carriers, rows 1 and 2 carry 0 and 2.
        for (qsizetype i = 0; i < cmdrs.size(); ++i) {
            const auto& c = cmdrs.at(i);
            if (c && !c->e_fc_status.isEmpty())
                pu_fc_auswahl->addItem((c->cl_fc_daten ? c->cl_fc_daten->e_name : QString()) + QStringLiteral(" - ") + c->name,
                                       qint64(i));
        }
        // `findText` gives -1 for a carrier no longer listed, which the maximum turns into row 0.
        pu_fc_auswahl->setCurrentIndex(vorher.isEmpty() ? 0 : std::max(0, pu_fc_auswahl->findText(vorher)));
    }
    // The carrier named before keeps being the chosen one; the entries follow a new choice only.
    if (pu_fc_auswahl->currentData().toLongLong() != vorher_tag) {
        // The signals were blocked, so the handler is called by hand. The flag keeps it from
        // replacing the remembered carrier with the row 0 that merely stands in for it.
        m_im_auffuellen = true;
        pu_fc_auswahl_SelectionChanged(pu_fc_auswahl->currentIndex());
        m_im_auffuellen = false;
    }
}

// Turns the chosen row into a commander index and prefills the tritium entries for that commander
// and the current route.
void fc_routen_seite::pu_fc_auswahl_SelectionChanged(int zeile)
{
    // A cleared choice reports -1, which names no entry.
    if (zeile < 0)
        return;
    if (!m_im_auffuellen)
        m_gewaehlter_fc = zeile > 0 ? pu_fc_auswahl->itemText(zeile) : QString();
    // Set before the prefill: filling the market field runs its text handler, which reads this
    // commander.
    w_akt_gew_fc_cmdr = pu_fc_auswahl->itemData(zeile).toLongLong();
    if (w_akt_gew_fc_cmdr >= 0)
        belege_tritium_werte(ea::w_akt_fc_route, w_akt_gew_fc_cmdr);
    else
        belege_tritium_werte(0, -1);
}

// Asks the route functions what the entries should show and writes just the values they return; a
// missing value leaves its field untouched. `m_tritium` carries their memory from one call to the
// next.
void fc_routen_seite::belege_tritium_werte(qint64 route_vorgabe, qint64 cmdr_vorgabe)
{
    const int zeile = pu_fc_auswahl->currentIndex();
    // No row at all is passed as an empty optional, distinct from row 0, which passes -1.
    const std::optional<qint64> tag = zeile >= 0 ? std::optional<qint64>(pu_fc_auswahl->itemData(zeile).toLongLong()) : std::nullopt;
    const auto w = rb::belege_tritium_werte(route_vorgabe, cmdr_vorgabe, tag, m_tritium);
    if (!w)
        return;
    gb_fc_daten_eingabe->setEnabled(w->gruppe_an);
    // The button is switched on here but not off; a result without it leaves the button as it was.
    if (w->knopf_an)
        pb_tritium_verbr_berechnen->setEnabled(true);
    // The order matters because a new market text runs `tf_eingabe_tritium_markt_TextChanged`,
    // which may rewrite the weight. A weight set here is the basis for that calculation; one
    // marked `gewicht_zuletzt` is set after the market and replaces its outcome.
    if (w->gewicht && !w->gewicht_zuletzt)
        tf_fc_gesamt_gewicht->setText(*w->gewicht);
    if (w->tank)
        tf_eingabe_tritium_tank->setText(*w->tank);
    if (w->markt)
        tf_eingabe_tritium_markt->setText(*w->markt);
    if (w->gewicht && w->gewicht_zuletzt)
        tf_fc_gesamt_gewicht->setText(*w->gewicht);
}

// Deletes the chosen route. Row 0 is no route, and the last valid row equals the size of the list.
void fc_routen_seite::pb_fc_route_loeschen_Pressed()
{
    const int zeile = pu_fc_routen_auswahl->currentIndex();
    if (zeile <= 0 || zeile > rb::cl_fc_routen.size())
        return;
    rb::cl_fc_routen.removeAt(zeile - 1);
    // The routes behind the deleted one have moved up by one, so the old index would name another
    // route until the refill settles the choice.
    ea::w_akt_fc_route = -1;
    datiere_routen_auswahl_auf(-1);
}

// With no route chosen, the index -1 passes a null route on.
void fc_routen_seite::pb_fc_nxt_ziel_kopieren_Pressed()
{
    rb::naechstes_ziel_als_nutzer_kopieren(rb::cl_fc_routen.value(ea::w_akt_fc_route), rb::w_akt_fc_sprung_ziel_index);
}

// Runs for changes by the user and by the program alike; copying the next target is possible while
// the route is being flown.
void fc_routen_seite::cb_fc_route_ist_aktiv_ValueChanged(bool an)
{
    pb_fc_nxt_ziel_kopieren->setEnabled(an);
    rb::fc_route_ist_aktiv_anwenden(an);
    if (an)
        if (auto* feld = qobject_cast<QStackedWidget*>(parentWidget()))
            feld->setCurrentWidget(this);
}

void fc_routen_seite::cb_fc_sprungfenster_darstellen_ValueChanged(bool an) { rb::fc_sprungfenster_option(an); }

// Adjusts the total weight to the market amount, also when `belege_tritium_werte` fills the field.
// Without a result the weight stays. The weight field has no change handler here, so this does not
// come back.
void fc_routen_seite::tf_eingabe_tritium_markt_TextChanged()
{
    if (const auto gewicht = rb::gewicht_nach_markt(w_akt_gew_fc_cmdr, tf_eingabe_tritium_markt->text(), tf_fc_gesamt_gewicht->text()))
        tf_fc_gesamt_gewicht->setText(*gewicht);
}

void fc_routen_seite::pb_tritium_verbr_berechnen_Pressed()
{
    // The list is redrawn only if the calculation took place, for the redraw also resets the
    // scroll position and the name field.
    if (rb::tritium_neu_berechnen(tf_fc_gesamt_gewicht->text(), tf_eingabe_tritium_tank->text(), tf_eingabe_tritium_markt->text()))
        stelle_route_dar();
}

void fc_routen_seite::pb_spansh_website_Pressed() { rb::spansh_planer_oeffnen(QStringLiteral("/fleet-carrier")); }

// Exports the route held by the list's model, so the file matches what the page shows.
void fc_routen_seite::pb_fc_route_exportieren_Pressed()
{
    using namespace Textdaten;
    Datei_ein_und_ausgabe::Speichere_Text_daten(
        m_sprung_liste->tabellen_zeilen(QStringLiteral("TYP:FC")), QStringLiteral("fc-route.txt"),
        wtxt_oder(k_wtxt_fc_route_speichern, QStringLiteral("FC Route speichern")),
        wtxt_oder(k_wtxt_route_als_tab_format_exportieren, QStringLiteral("Exportiert die aktuelle Route als tab getrennten Text")));
}

// Both import buttons share one name and this handler; `element_index` tells them apart, 0 for
// Spansh and 3 for Korvane in the table. A direct call has no sender and counts as Spansh.
void fc_routen_seite::pb_lade_spange_csv_Pressed()
{
    const qint64 art = sender() ? sender()->property("element_index").toLongLong() : 0;
    routen_datei_importieren(art);
}
