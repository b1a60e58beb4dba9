/*
 * Runs the ship route page of the routes tab: choosing, naming, converting, deleting, importing
 * and exporting a route, and switching its following on and off. The routes and the index of the
 * current one live in Routenbearbeitung and are shared with other code; messages from
 * aenderungs_meldungen bring outside changes back here. Row 0 of the choice stands for no route,
 * so row n means index n - 1 in cl_rs_routen. A new row passes through the selection handler,
 * which saves the old name, switches following off and then shows the new route. The two free
 * functions at the end fill a route choice and import a route file.
 */
#include "ui/hauptfenster/raumschiff_routen_seite.h"

#include "core/aenderungs_meldungen.h"
#include "core/event_auswertung_zustand.h"
#include "core/plattform_dienste.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "routes/fc_route.h"
#include "routes/routen_auswahl_zeilen.h"
#include "routes/routen_folgen.h"
#include "routes/rs_routen_seite.h"
#include "routes/spansh_route_import.h"
#include "routes/sprung_liste_modell.h"
#include "store/datei_ein_und_ausgabe.h"
#include "store/routen_haken.h"
#include "store/routen_zustand.h"
#include "ui/fraktionen/fraktions_fenster.h"
#include "ui/hauptfenster/sprung_listen_anzeige.h"
#include "ui/gemeinsam/haken_beschriftung.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/rechteck.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/gemeinsam/tab_leiste.h"
#include "ui/hauptfenster/haupt_fenster_layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

namespace rb = Routenbearbeitung;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

using namespace haupt_fenster_layout;
using enum element_art;

// clang-format off
constexpr element_zeile k_tabelle[] = {
    {"Label23", label, "", 0, 35, 165, 42, 19, "", 3, "Name:", k_schema, "Opening"},
    {"Label22", label, "", 0, 35, 135, 55, 19, "", 0, "Route:", k_schema, "Opening"},
    {"pu_rs_routen_auswahl", popup, "", 0, 100, 135, 203, 19, "", 1, "", "schrift", "Opening,SelectionChanged,MouseDown"},
    {"cb_rs_route_ist_aktiv_tx", label, "", 0, 52, 196, 266, 20, "", 6, "Route wird ausgeführt", "aus;transparent;schrift;schema_text;hover_auch_aus=box", k_haken_beschriftung},
    {"tf_rs_routen_name", textfeld, "", 0, 100, 166, 203, 22, "", 4, "", "schrift", "Opening,FocusLost"},
    {"cb_rs_route_ist_aktiv", haken, "", 0, 31, 196, 20, 20, "", 5, "", "aus", "Opening,ValueChanged,MouseEnter,MouseExit,MouseDown"},
    {"cb_rs_akt_nav_route_darstellen", haken, "", 0, 31, 221, 20, 20, "", 7, "", "aus;haken", "Opening,ValueChanged,MouseEnter,MouseExit"},
    {"cb_rs_akt_nav_route_darstellen_tx", label, "", 0, 52, 221, 263, 20, "", 8, "akt. Nav-Route laden und darstellen", "aus;transparent;schrift;schema_text;hover_auch_aus", k_haken_beschriftung},
    {"pb_fc_route_berechnen", knopf, "", 0, 70, 246, 210, 20, "", 9, "FC Route berechnen", "aus;schrift", "Pressed,Opening"},
    {"pb_in_nav_route_umwandeln", knopf, "", 0, 70, 271, 210, 20, "", 10, "In Nav - Route umwandeln", "aus;schrift", "Pressed,Opening"},
    {"pb_rs_nxt_ziel_kopieren", knopf, "", 0, 70, 296, 210, 20, "", 11, "Nächstes Ziel kopieren", "aus;schrift", "Pressed,Opening"},
    {"pb_rs_route_loeschen", knopf, "", 0, 70, 321, 210, 20, "", 12, "Lösche Raumschiffroute", "aus;schrift", "Pressed,Opening"},
    {"pb_lade_spange_csv", knopf, "", 0, 99, 504, 65, 20, "", 13, "Spansh", "index=1;schrift", "Pressed,Opening"},
    {"lb_rs_route", liste, "", 0, 321, 135, 606, 387, "LTRB", 2, "System\tDistanz\tRestdistanz\tSonnenkl.\tSprünge","breiten=,12%,15%,12%,12%;schrift;gitter=beide;auswahl=keine", "Opening,PaintCellBackground,PaintCellText,PaintHeaderBackground,PaintHeaderContent"},
    {"pb_spansh_website", knopf, "", 0, 35, 471, 283, 20, "", 14, "Spansh Neutron-Plotter (Web) öffnen", "index=0;schrift", "Opening,Pressed"},
    {"pb_rs_route_exportieren", knopf, "", 0, 70, 346, 210, 22, "", 16, "Exportiere Route", "aus;schrift", "Pressed,Opening"},
    {"pb_lade_spange_csv", knopf, "", 0, 202, 504, 63, 20, "", 17, "Korvane", "index=2;schrift", "Pressed,Opening"},
    {"Label54", label, "", 0, 25, 504, 71, 20, "", 18, "Importiere", k_schema, "Opening"},
    {"Label55", label, "", 0, 166, 504, 32, 20, "", 19, "oder", k_schema, "Opening"},
    {"Label56", label, "", 0, 273, 504, 45, 20, "", 20, "Route", k_schema, "Opening"},
};
// clang-format on

constexpr element_erwartung k_erwartet[] = {TAB_SEITE_ERWARTUNGEN(RAUMSCHIFF_ROUTEN_SEITE_ELEMENTE)};

}

raumschiff_routen_seite::raumschiff_routen_seite(fenster_bauer& eltern)
    : tab_seite(eltern, {"tp_routen_pp", 1})
{
    // The order counts: the widgets must be built and assigned before anbinden(), which
    // dereferences them straight away.
    baue(k_tabelle, k_erwartet);
    TAB_SEITE_ZUWEISUNGEN(RAUMSCHIFF_ROUTEN_SEITE_ELEMENTE)
    anbinden();
}

// Sets boxes and buttons for the given route, or for no route when it is null. What is allowed
// comes from rs_seiten_zustand_fuer; this method only applies it, so a new rule about when a
// button is usable belongs there.
void raumschiff_routen_seite::setze_rs_routen_zustand(const ed_route* route)
{
    // A route chosen: the nav-route box's tick is remembered while the box is switched off. The
    // reset to the first row gives the remembered tick back without remembering the box's tick
    // first: the game's clearing of its route has just unticked the box, and remembering that
    // would leave every route plotted afterwards not shown, not followed and not copied.
    if (route && cb_rs_akt_nav_route_darstellen->isEnabled())
        m_nav_route_gemerkt = cb_rs_akt_nav_route_darstellen->isChecked();
    const Routenbearbeitung::rs_seiten_zustand z = Routenbearbeitung::rs_seiten_zustand_fuer(route, m_nav_route_gemerkt);
    // Unticking comes before the buttons are set. If the box was ticked, its change handler
    // disables the copy button, and the assignment further down then gives that button the state
    // meant for the chosen route. The other way round, the handler would have the last word.
    cb_rs_route_ist_aktiv->setChecked(false);
    cb_rs_route_ist_aktiv->setEnabled(z.route_ist_aktiv);
    cb_rs_route_ist_aktiv_tx->setEnabled(z.route_ist_aktiv);
    // setChecked does not raise clicked, so this change leaves m_nav_route_gemerkt alone and the
    // user's own tick survives the time the box is switched off.
    cb_rs_akt_nav_route_darstellen->setChecked(z.nav_route_haken);
    cb_rs_akt_nav_route_darstellen->setEnabled(z.nav_route);
    cb_rs_akt_nav_route_darstellen_tx->setEnabled(z.nav_route);
    pb_fc_route_berechnen->setEnabled(z.fc_route_berechnen);
    pb_in_nav_route_umwandeln->setEnabled(z.in_nav_route_umwandeln);
    // The reset leaves the copy button as it is: it follows the route box's tick.
    if (route)
        pb_rs_nxt_ziel_kopieren->setEnabled(z.naechstes_ziel_kopieren);
    pb_rs_route_loeschen->setEnabled(z.route_loeschen);
    pb_rs_route_exportieren->setEnabled(z.route_exportieren);
}


// Runs once, from the constructor. It sets the starting state first and connects afterwards; the
// jump list model has to exist before the connections that name it as receiver.
void raumschiff_routen_seite::anbinden()
{
    using namespace Textdaten;
    Label54->setText(wtxt_oder(k_wtxt_importiere, QStringLiteral("Importiere")));
    Label55->setText(wtxt_oder(k_wtxt_oder, QStringLiteral("oder")));
    pb_rs_nxt_ziel_kopieren->setText(wtxt_oder(k_wtxt_naechstes_ziel_kopieren, QStringLiteral("Nächstes Ziel kopieren")));
    pb_rs_route_exportieren->setText(wtxt_oder(k_wtxt_Exportiere_Route, QStringLiteral("Exportiere Route")));
    tf_rs_routen_name->clear();
    {
        // No signal may get out while the placeholder is put in: the selection handler
        // dereferences m_sprung_liste, which is created further down.
        const QSignalBlocker sperre(pu_rs_routen_auswahl);
        pu_rs_routen_auswahl->clear();
        // The item data of a row is the route's id; -1 marks a row without a route.
        pu_rs_routen_auswahl->addItem(QStringLiteral("Keine Roten vorhanden"), qint64(-1));
        pu_rs_routen_auswahl->setCurrentIndex(-1);
        pu_rs_routen_auswahl->setEnabled(false);
    }
    {
        const QSignalBlocker sperre(cb_rs_akt_nav_route_darstellen);
        cb_rs_akt_nav_route_darstellen->setChecked(rb::flag_tmp_routen_darstellen);
        cb_rs_akt_nav_route_darstellen->setEnabled(true);
    }
    rb::flag_rs_route_ist_aktiv = cb_rs_route_ist_aktiv->isChecked();

    m_sprung_liste = new sprung_liste_modell(false, this);
    sprung_listen_anzeige::einrichten(lb_rs_route, m_sprung_liste);

    // Only a choice of the user releases the route left from its commander.
    connect(pu_rs_routen_auswahl, &QComboBox::activated, this, [this] {
        // On a user's choice QComboBox changes the index first and raises activated afterwards.
        // The selection handler has therefore already stored the index of the route left, and -1
        // means there was none.
        if (m_verlassen >= 0)
            rb::rs_route_verlassen(m_verlassen);
        m_verlassen = -1;
    });
    // clicked is raised by the user's click but not by setChecked. Unticking by the program, as on
    // a change of route, therefore goes through the ValueChanged handler alone and does not count
    // as the user's switch.
    connect(cb_rs_route_ist_aktiv, &QAbstractButton::clicked, this, [](bool an) { rb::rs_route_vom_nutzer_geschaltet(an); });
    // The user's own tick of the nav-route box is the one a reset gives back; the program's
    // unticking at the game's clearing of its route is not.
    connect(cb_rs_akt_nav_route_darstellen, &QAbstractButton::clicked, this, [this](bool an) { m_nav_route_gemerkt = an; });

    auto& routen = aenderungs_meldungen::routen();
    // The second argument tells which choice is meant. The fleet carrier calculation below sends
    // 2, which this page passes over.
    connect(&routen, &routen_meldungen::auswahl_geaendert, this, [this](qint64 route, qint64 art) {
        if (art == 1 || art == -1)
            datiere_routen_auswahl_auf(route);
    });
    // Once the stored data are loaded the route choice shows them, also when there are none.
    connect(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::haupt_tabs_aktiv, this, [this](bool an) {
        if (an)
            datiere_routen_auswahl_auf(-1);
    });
    // The message carries a row of the choice, not an index into the route list. The signals are
    // left on so that the selection handler runs; a row that is already current raises no change
    // and does nothing.
    connect(&routen, &routen_meldungen::rs_zeile_gewaehlt, this, [this](qint64 zeile) {
        if (zeile >= 0 && zeile < pu_rs_routen_auswahl->count())
            pu_rs_routen_auswahl->setCurrentIndex(int(zeile));
    });
    connect(&routen, &routen_meldungen::route_darstellen, this, &raumschiff_routen_seite::stelle_route_dar);
    connect(&routen, &routen_meldungen::rs_haken_geaendert, m_sprung_liste, &sprung_liste_modell::haken_aufdatieren);
    connect(&routen, &routen_meldungen::nav_route_darstellen_geaendert, cb_rs_akt_nav_route_darstellen, &QCheckBox::setChecked);
    connect(&routen, &routen_meldungen::route_ist_aktiv_geaendert, cb_rs_route_ist_aktiv, &QCheckBox::setChecked);
}

// Brings the choice in line with cl_rs_routen. After a mere append nothing else is touched, since
// row and index of the current route stay the same. -1 as argument forces a rebuild.
void raumschiff_routen_seite::datiere_routen_auswahl_auf(qint64 route)
{
    const auto a = routen_auswahl_fuellen(pu_rs_routen_auswahl, rb::routen_art::rs, route);
    if (!a)
        return;
    // The rebuild ran with signals blocked, so the shared indexes are set by hand. Example: with
    // routes A, B, C and C chosen, the row is 3 and the index 2; once A is gone, C is in row 2 and
    // the index becomes 1.
    if (a->gewaehlt > 0) {
        // The chosen route is still there, maybe in another row: it stays chosen and followed.
        rb::w_akt_rs_route = a->gewaehlt - 1;
        rb::w_rs_routen_auswahl_zeile = a->gewaehlt;
        zvf::w_akt_rs_selection = a->gewaehlt;
        return;
    }
    rb::w_akt_rs_route = -1;
    // The blocked signals also mean that nobody has told the handler about the fall back to row 0,
    // so it is called directly to clear the list, the name and the buttons.
    pu_rs_routen_auswahl_SelectionChanged(0);
}

void raumschiff_routen_seite::name_uebernehmen()
{
    // The name belongs to the route the list shows, which is taken from the model and not from
    // w_akt_rs_route: during a change or a rebuild that index may already be -1 or name another
    // route.
    const ed_route_ptr& r = m_sprung_liste->route();
    if (r && tf_rs_routen_name->text().compare(r->e_name, Qt::CaseInsensitive) != 0)
        r->e_name = tf_rs_routen_name->text();
}

// Handles changes by the user and by the program. The first block runs when the row differs from
// the one last handled; the second clears the page whenever the choice stands on no route, even if
// the row is unchanged.
void raumschiff_routen_seite::pu_rs_routen_auswahl_SelectionChanged(int zeile)
{
    if (zeile != zvf::w_akt_rs_selection) {
        // Must happen before stelle_route_dar(), which overwrites the name field and swaps the
        // model's route; a name still being typed would be lost.
        name_uebernehmen();
        // indexOf gives -1 for a route already removed from the list, so a deleted route is not
        // reported as left.
        m_verlassen = m_sprung_liste->route() ? rb::cl_rs_routen.indexOf(m_sprung_liste->route()) : -1;
        // The user's choice is told right after this change; a change by the program is not.
        QMetaObject::invokeMethod(this, [this] { m_verlassen = -1; }, Qt::QueuedConnection);
        // Following is switched off before w_akt_rs_route moves on, so on a choice of another row
        // the box's handler still finds the old route as the current one.
        cb_rs_route_ist_aktiv->setChecked(false);
        const ed_route_ptr route = zeile > 0 ? rb::cl_rs_routen.value(zeile - 1) : nullptr;
        if (route) {
            rb::w_akt_rs_route = zeile - 1;
            rb::w_rs_routen_auswahl_zeile = zeile;
            setze_rs_routen_zustand(route.get());
            if (auto* feld = qobject_cast<QStackedWidget*>(parentWidget()))
                feld->setCurrentWidget(this);
            stelle_route_dar();
            Event_auswertung::w_routen_typ = route->w_typ;
            // Looks for the first stop not yet reached, passing over null entries: with reached,
            // reached, open, open the index becomes 2.
            for (qsizetype i = 0; i < route->cl_sprung_ziele.size(); ++i) {
                if (route->cl_sprung_ziele.at(i) && !route->cl_sprung_ziele.at(i)->flag_erreicht) {
                    rb::w_akt_rs_sprung_ziel_index = i;
                    break;
                }
            }
        }
    }
    // Asks the box itself and not the argument, which covers both row 0 and -1, the index of an
    // empty choice.
    if (pu_rs_routen_auswahl->currentIndex() <= 0) {
        rb::w_akt_rs_sprung_ziel_index = -1;
        rb::w_akt_rs_route = -1;
        rb::w_rs_routen_auswahl_zeile = 0;
        m_sprung_liste->zeige(nullptr);
        tf_rs_routen_name->clear();
        Event_auswertung::w_routen_typ = -1;
        setze_rs_routen_zustand(nullptr);
    }
    // Stored last, because the comparison at the top needs the previous row. Storing it earlier
    // would make a change look like none.
    zvf::w_akt_rs_selection = pu_rs_routen_auswahl->currentIndex();
}

void raumschiff_routen_seite::stelle_route_dar()
{
    // value() yields null for -1 or an index past the end, which empties the list and the name
    // field.
    const ed_route_ptr route = rb::cl_rs_routen.value(rb::w_akt_rs_route);
    m_sprung_liste->zeige(route);
    tf_rs_routen_name->setText(route ? route->e_name : QString());
}

void raumschiff_routen_seite::tf_rs_routen_name_FocusLost() { name_uebernehmen(); }

void raumschiff_routen_seite::cb_rs_route_ist_aktiv_ValueChanged(bool an)
{
    pb_rs_nxt_ziel_kopieren->setEnabled(an);
    rb::rs_route_ist_aktiv_anwenden(an);
    // Only switching on with a current route brings this page to the front; switching off leaves
    // the user on the page they are looking at.
    if (an && rb::w_akt_rs_route >= 0)
        if (auto* feld = qobject_cast<QStackedWidget*>(parentWidget()))
            feld->setCurrentWidget(this);
    if (Fraktionswindow* fraktionen = Fraktionswindow::wenn_offen())
        fraktionen->schiffsroute_geaendert(an);
}

void raumschiff_routen_seite::cb_rs_akt_nav_route_darstellen_ValueChanged(bool an) { rb::flag_tmp_routen_darstellen = an; }

void raumschiff_routen_seite::pb_fc_route_berechnen_Pressed()
{
    const ed_route_ptr fc = rb::fc_route_aus_nav_route_berechnen(rb::w_akt_rs_route);
    if (!fc)
        return;
    // The ship route got its stops marked: it is shown anew.
    stelle_route_dar();
    // Appended before the messages go out, since they refer to its place. For a third carrier
    // route the first message carries index 2 and the second row 3, as row 0 stands for no route.
    rb::cl_fc_routen.append(fc);
    auto& routen = aenderungs_meldungen::routen();
    emit routen.auswahl_geaendert(rb::cl_fc_routen.size() - 1, 2);
    emit routen.fc_zeile_gewaehlt(rb::cl_fc_routen.size());
}

void raumschiff_routen_seite::pb_in_nav_route_umwandeln_Pressed()
{
    if (const ed_route_ptr r = rb::cl_rs_routen.value(rb::w_akt_rs_route)) {
        r->w_typ = route_typ::nav;
        // The rebuild keeps the converted route chosen and returns without touching the buttons,
        // so their state for the new type is set separately in the next step.
        datiere_routen_auswahl_auf(-1);
        setze_rs_routen_zustand(r.get());
    }
}

void raumschiff_routen_seite::pb_rs_nxt_ziel_kopieren_Pressed()
{
    rb::naechstes_ziel_als_nutzer_kopieren(rb::cl_rs_routen.value(rb::w_akt_rs_route), rb::w_akt_rs_sprung_ziel_index);
}

void raumschiff_routen_seite::pb_rs_route_loeschen_Pressed()
{
    const int zeile = pu_rs_routen_auswahl->currentIndex();
    // Row 0 has no route behind it, and the upper bound guards against a choice holding more rows
    // than the list has routes.
    if (zeile <= 0 || zeile > rb::cl_rs_routen.size())
        return;
    rb::cl_rs_routen.removeAt(zeile - 1);
    // Removing moves the later routes up: after deleting index 1 of three, the same index would
    // name the former third route. The index is therefore cleared before the choice is rebuilt.
    rb::w_akt_rs_route = -1;
    datiere_routen_auswahl_auf(-1);
}

void raumschiff_routen_seite::pb_lade_spange_csv_Pressed()
{
    // Two buttons share this name and this slot, and the property on the sender tells them apart.
    // sender() is null when the slot is called directly; the kind is then 1.
    const qint64 art = sender() ? sender()->property("element_index").toLongLong() : 1;
    routen_datei_importieren(art);
}

void raumschiff_routen_seite::pb_spansh_website_Pressed() { rb::spansh_planer_oeffnen(QStringLiteral("/plotter")); }

void raumschiff_routen_seite::pb_rs_route_exportieren_Pressed()
{
    using namespace Textdaten;
    const ed_route_ptr r = rb::cl_rs_routen.value(rb::w_akt_rs_route);
    // The lines come from the model, so what is exported is the route on display; the current
    // route only supplies the type mark.
    Datei_ein_und_ausgabe::Speichere_Text_daten(
        m_sprung_liste->tabellen_zeilen(rb::rs_typ_marke(r.get())), QStringLiteral("rs-route.txt"),
        wtxt_oder(k_wtxt_rs_route_speichern, QStringLiteral("RS Route speichern")),
        wtxt_oder(k_wtxt_route_als_tab_format_exportieren, QStringLiteral("Exportiert die aktuelle Route als tab getrennten Text")));
}

// Shared by the ship and the carrier choice. An empty result means one row was appended and the
// selection is untouched; otherwise the caller gets the rebuilt list and must act on the chosen
// row itself, because no signal is raised.
std::optional<rb::routen_auswahl_liste> routen_auswahl_fuellen(QComboBox* wahl, rb::routen_art art, qint64 route)
{
    const QList<ed_route_ptr>& routen = art == rb::routen_art::fc ? rb::cl_fc_routen : rb::cl_rs_routen;
    const int vorher = wahl->currentIndex();
    // The id is kept instead of the row, since rows shift when routes are added or removed.
    const qint64 behalten = vorher > 0 ? wahl->itemData(vorher).toLongLong() : -1;
    // Appending needs the choice to hold every route but the new one; otherwise it is built anew.
    if (route >= 0 && routen.size() >= 2 && wahl->count() == routen.size()) {
        // Example: two routes and the row for none make three rows; once a third route is in the
        // list, count and size are both 3 and one row is added. The first route goes through the
        // rebuild, which also sets whether the box is enabled.
        const qint64 letzte = routen.size() - 1;
        wahl->addItem(rb::routen_zeilen_text(art, letzte), routen.at(letzte)->id);
        return std::nullopt;
    }
    rb::routen_auswahl_liste a = rb::routen_auswahl_aufbauen(art, behalten);
    {
        // clear() and the first addItem() both change the current index. Let through, they would
        // run the selection handler in the middle of the rebuild and drop the current route.
        const QSignalBlocker sperre(wahl);
        wahl->clear();
        for (qsizetype i = 0; i < a.zeilen.size(); ++i)
            wahl->addItem(a.zeilen.at(i), a.ids.at(i));
        wahl->setCurrentIndex(int(a.gewaehlt));
    }
    wahl->setEnabled(a.aktiv);
    return a;
}

void routen_datei_importieren(qint64 art)
{
    const QString pfad = dienste().datei_oeffnen_dialog(
        QStringLiteral("Wähle Datei aus"), zvf::e_download_folder, QStringLiteral(".csv"), QStringLiteral("Wähle eine Datei aus"),
        QStringLiteral("Datei"), Textdaten::wtxt_oder(Textdaten::k_wtxt_abbruch, QStringLiteral("Abbruch")));
    // A cancelled dialog ends quietly, while a file that exists but can't be read is reported
    // below.
    if (pfad.isEmpty() || !QFileInfo::exists(pfad))
        return;
    const QString text = Datei_ein_und_ausgabe::lade_text_file(pfad, false);
    // Failure to read comes back as a special text and not as an empty one, so it has to be caught
    // before the text is handed on as route data.
    if (text == zvf::e_no_file) {
        dienste().meldung(QStringLiteral("Die Datei „%1“ konnte nicht gelesen werden.").arg(pfad));
        return;
    }
    rb::spansh_route_bearbeiten(text, art);
}
