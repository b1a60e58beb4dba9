/*
 * Builds the page for planetary waypoint routes and keeps its controls in step with the route data
 * held in Routenbearbeitung, here rb. The handlers pass input to rb, or write it into the current
 * route, and then redraw where needed, so the widgets are only a view of that data. The route
 * choice drives the rest: its handler sets the current route, enables the controls that need one
 * and ends in stelle_wp_route_dar(), which fills the waypoint list and the planet fields. Changes
 * made elsewhere arrive as signals connected in anbinden(). Two event filters on the list's
 * viewport turn drops and presses in the number column into route edits.
 */
#include "ui/hauptfenster/planeten_routen_seite.h"

#include "core/aenderungs_meldungen.h"
#include "core/event_auswertung_zustand.h"
#include "core/plattform_dienste.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/seitenfenster.h"
#include "routes/kompass.h"
#include "routes/planet_routen.h"
#include "routes/planet_routen_datei.h"
#include "routes/status_datei.h"
#include "routes/wp_route_modell.h"
#include "store/routen_zustand.h"
#include "ui/gemeinsam/haken_beschriftung.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/rechteck.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/gemeinsam/tab_leiste.h"
#include "ui/hauptfenster/haupt_fenster_layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <functional>
#include <utility>

namespace rb = Routenbearbeitung;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

using namespace haupt_fenster_layout;
using enum element_art;

// clang-format off
constexpr element_zeile k_tabelle[] = {
    {"pu_wp_routen_auswahl", popup, "", 0, 91, 135, 200, 19, "", 1, "", "schrift", "Opening,SelectionChanged"},
    {"Label29", label, "", 0, 34, 135, 55, 19, "", 0, "Route:", k_schema, "Opening"},
    {"Label28", label, "", 0, 34, 160, 42, 19, "", 4, "Name:", k_schema, "Opening"},
    {"tf_wp_routen_name", textfeld, "", 0, 91, 160, 200, 22, "", 5, "", "schrift", "Opening,FocusLost"},
    {"cb_zeige_kompassfenster_tx", label, "", 0, 48, 211, 243, 20, "", 10, "Zeige Kompassfenster automatisch", k_schema_transparent, k_haken_beschriftung},
    {"cb_wp_peilung_statt_kurs_anz_tx", label, "", 0, 48, 234, 243, 20, "", 12, "WP-Peilung statt Kurs anzeigen", k_schema_transparent, k_haken_beschriftung},
    {"cb_wp_route_ist_aktiv_tx", label, "", 0, 48, 189, 243, 20, "", 8, "Route wird ausgeführt", k_schema_transparent, k_haken_beschriftung},
    {"cb_wp_route_ist_aktiv", haken, "", 0, 27, 189, 20, 20, "", 7, "", "aus", "ValueChanged,MouseEnter,MouseExit"},
    {"cb_zeige_kompassfenster", haken, "", 0, 27, 211, 20, 20, "", 9, "", "", "ValueChanged"},
    {"cb_wp_peilung_statt_kurs_anz", haken, "", 0, 27, 234, 20, 20, "", 11, "", "", "ValueChanged,MouseEnter,MouseExit,Opening"},
    {"pb_wp_route_manuell", knopf, "", 0, 41, 302, 215, 20, "", 13, "Route manuell erstellen", "aus;schrift", "Pressed,Opening"},
    {"pb_wp_route_loeschen", knopf, "", 0, 41, 362, 215, 20, "", 14, "Lösche Planetenroute", "aus;schrift", "Pressed,Opening"},
    {"pb_akt_position_uebernehmen", knopf, "", 0, 41, 332, 215, 22, "", 15, "Akt. Position übernehmen", "aus;schrift", "Pressed,Opening"},
    {"pb_importiere_route", knopf, "", 0, 369, 511, 150, 20, "RB", 17, "Importiere Route", "schrift", "Opening,Pressed"},
    {"pb_exportiere_route", knopf, "", 0, 550, 511, 150, 20, "RB", 18, "Exportiere Route", "aus;schrift", "Opening,Pressed"},
    {"pu_export_format_wp", popup, "", 0, 714, 511, 226, 20, "RB", 19, "", "schrift", "Opening"},
    {"tl_wp_planet", label, "", 0, 314, 135, 246, 20, "", 2, "Untitled", k_schema, "Opening"},
    {"tl_wp_zusatz_infos", label, "", 0, 572, 135, 372, 20, "", 3, "Untitled", k_schema, "Opening"},
    {"lb_wp_planeten", liste, "", 0, 295, 172, 649, 331, "LTRB", 6,
     "Nr.\tLat\tLng\tPlg-Abst\tBemerkung\n999\t-179.999999\t-358,123456\t 260-6000,23 km\tFonticula scan 1","breiten=60,90,90,125,;schrift;gitter=beide;auswahl_pflicht",
     "Opening,ConstructContextualMenu,ContextualMenuItemSelected,CellTextChanged,PaintCellBackground,PaintCellText,PaintHeaderBackground,PaintHeaderContent,SelectionChanged,DragReorderRows"},
    {"cb_positions_uebernahme_fenster_tx", label, "", 0, 48, 255, 243, 20, "", 22, "Positionsübernahmefenster zeigen", k_schema_transparent, k_haken_beschriftung},
    {"cb_positions_uebernahme_fenster", haken, "", 0, 27, 255, 20, 20, "", 21, "", "", "ValueChanged,MouseEnter,MouseExit"},
    {"cb_ohne_verzoegerung", haken, "", 0, 42, 276, 20, 20, "", 23, "", "", "ValueChanged,MouseEnter,MouseExit"},
    {"cb_ohne_verzoegerung_tx", label, "", 0, 63, 276, 230, 20, "", 24, "ohne Verzögerung übernehmen", k_schema_transparent, k_haken_beschriftung},
    {"tp_planeten_man_pos", tab_rahmen, "", 0, 34, 392, 256, 139, "", 16, "", "aus;rahmen=255,255,255;fuellung=155,155,155;schema_rahmen", "Opening"},
    {"tp_planetn_man_pos_sb", segment_knopf, "tp_planeten_man_pos", 0, 35, 393, 246, 22, "", 0, "Man. Position\nPlanetendaten", "segment=119;anpassen;kein_tab", "Pressed,Opening"},
    {"tp_planetn_man_pos_pp", seiten_feld, "tp_planeten_man_pos", 0, 35, 414, 254, 125, "", 1, "", "seiten=2;kein_tab;transparent", "PanelChanged"},
    {"Label33", label, "tp_planetn_man_pos_pp", 2, 44, 418, 215, 20, "", 0, "System und Planet", k_schema, "Opening"},
    {"tf_body_eingabe", textfeld, "tp_planetn_man_pos_pp", 2, 42, 441, 239, 22, "", 1, "", k_schema, "FocusLost,Opening"},
    {"Label34", label, "tp_planetn_man_pos_pp", 2, 41, 473, 140, 20, "", 2, "Radius Planet in KM", k_schema, "Opening"},
    {"tf_planeten_radius", textfeld, "tp_planetn_man_pos_pp", 2, 193, 473, 92, 22, "", 3, "", "format=################;max=16;schrift;schema_text", "FocusLost,Opening"},
    {"pb_zurueck1", knopf, "tp_planetn_man_pos_pp", 2, 78, 505, 173, 20, "", 4, "Daten übernehmen", "schrift", "Pressed,Opening"},
    {"Label30", label, "tp_planetn_man_pos_pp", 1, 45, 423, 85, 20, "", 0, "Breite/Lat", k_schema, "Opening"},
    {"tf_breite", textfeld, "tp_planetn_man_pos_pp", 1, 150, 423, 125, 22, "", 1, "", k_schema, "TextChanged,Opening"},
    {"Label32", label, "tp_planetn_man_pos_pp", 1, 45, 457, 85, 20, "", 2, "Länge/Lng", k_schema, "Opening"},
    {"tf_laenge", textfeld, "tp_planetn_man_pos_pp", 1, 150, 457, 125, 22, "", 3, "", k_schema, "TextChanged,Opening"},
    {"pb_position_uebernehmen", knopf, "tp_planetn_man_pos_pp", 1, 134, 489, 147, 20, "", 4, "Position Übernehmen", "aus;schrift", "Pressed,Opening"},
    {"pb_deselekt_wp_route", knopf, "tp_planetn_man_pos_pp", 1, 40, 489, 89, 20, "", 5, "Deselekt", "aus;schrift", "Pressed,Opening"},
};
// clang-format on

constexpr element_erwartung k_erwartet[] = {TAB_SEITE_ERWARTUNGEN(PLANETEN_ROUTEN_SEITE_ELEMENTE)};

// Drops in the waypoint list move the dragged waypoint within the route itself, so the list's
// model never has to take rows in or out.
class wegpunkt_ablage : public QObject {
public:
    // The list becomes the parent of the filter, so the plain new in anbinden() needs no matching
    // delete. The viewport pointer is fetched once here and later used only for comparison.
    wegpunkt_ablage(listen_feld* liste, std::function<void(qint64, qint64)> verschieben)
        : QObject(liste), m_liste(liste), m_viewport(liste->viewport()), m_verschieben(std::move(verschieben))
    {
        m_viewport->installEventFilter(this);
    }

protected:
    // Returning false hands the event on to the view, returning true ends its handling here. The
    // view's own drop code therefore does not run for a drop that started in this list.
    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        // The list is not asked for its viewport here: events still come while it is destroyed.
        if (ereignis->type() != QEvent::Drop || ziel != m_viewport)
            return false;
        auto* e = static_cast<QDropEvent*>(ereignis);
        // Drags that come from another widget have no row of this route to move; they take the
        // view's normal path.
        if (e->source() != m_liste)
            return false;
        const QModelIndexList gewaehlt = m_liste->selectionModel()->selectedRows();
        // Without a selected row there is nothing to move, but the drop is still swallowed so that
        // the view does not act on it.
        if (gewaehlt.isEmpty())
            return true;
        const QPoint ort = e->position().toPoint();
        const QModelIndex unter = m_liste->indexAt(ort);
        // A drop below the last row hits no cell and means the end of the route, so the row count
        // is the default target.
        qint64 nach = m_liste->model()->rowCount();
        // The target is a gap between rows, from 0 to the row count, counted while the dragged row
        // is still in its old place. Over row 2, the upper half gives 2 (before it) and the lower
        // half gives 3 (after it).
        if (unter.isValid())
            nach = unter.row() + (ort.y() > m_liste->visualRect(unter).center().y() ? 1 : 0);
        e->setDropAction(Qt::MoveAction);
        e->accept();
        // The list allows a single selected row, so the first one is the dragged one. Both numbers
        // are worked out before the call because the callback may redraw the list, after which the
        // indexes above no longer hold.
        m_verschieben(gewaehlt.first().row(), nach);
        return true;
    }

private:
    listen_feld* m_liste;
    QObject* m_viewport;
    std::function<void(qint64, qint64)> m_verschieben;
};

// A press in the number column never chooses its waypoint: near the box (the first 20 pixels of
// the cell) it ticks or clears the box, which the model carries along the route; elsewhere it
// does nothing. The other columns choose, drag and edit as usual.
class nummern_spalte : public QObject {
public:
    // Measured from the left edge of the cell: offsets 0 to 19 hit the box, 20 and more do not.
    static constexpr int k_haken_breite = 20;

    explicit nummern_spalte(listen_feld* liste) : QObject(liste), m_liste(liste), m_viewport(liste->viewport())
    {
        m_viewport->installEventFilter(this);
    }

protected:
    // Swallows a whole press in column 0, from the button going down to its release, and lets
    // other mouse input through. If only the press were taken, the view would still get moves and
    // a release that belong to no press it knows of.
    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        if (ziel != m_viewport)
            return false;
        switch (ereignis->type()) {
        case QEvent::MouseButtonPress:
        // The second press of a quick double click arrives as this event type and not as a press.
        // Handling both alike makes two fast clicks toggle the box twice, and keeps a double click
        // in this column from opening the cell editor.
        case QEvent::MouseButtonDblClick: {
            auto* e = static_cast<QMouseEvent*>(ereignis);
            // Other buttons stay with the view, so the context menu also works over the number
            // column.
            if (e->button() != Qt::LeftButton)
                return false;
            const QPoint ort = e->position().toPoint();
            const QModelIndex zelle = m_liste->indexAt(ort);
            // An invalid index means the pointer is below the last row.
            if (!zelle.isValid() || zelle.column() != 0)
                return false;
            // The release and any movement of this press are not the view's either.
            m_gedrueckt = true;
            // visualRect() gives viewport coordinates, so the hit area stays right when the list
            // is scrolled sideways.
            if (ort.x() - m_liste->visualRect(zelle).left() < k_haken_breite) {
                const bool an = zelle.data(Qt::CheckStateRole).toInt() == Qt::Checked;
                m_liste->model()->setData(zelle, an ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
            }
            // Also swallowed when the box was missed; otherwise the view would select the row.
            return true;
        }
        case QEvent::MouseMove:
            // Moves are withheld only while a swallowed press is held, which keeps the view from
            // starting a drag out of the number column.
            return m_gedrueckt;
        case QEvent::MouseButtonRelease:
            // Clears the flag and returns its old value in one step: the release that ends a
            // swallowed press is swallowed too, while one that ends a press in another column
            // still reaches the view.
            return std::exchange(m_gedrueckt, false);
        default: return false;
        }
    }

private:
    listen_feld* m_liste;
    QObject* m_viewport;
    // True from a swallowed press until the next button release.
    bool m_gedrueckt = false;
};

// A coordinate field takes digits, a sign, "." or "," and blanks; whether the number is in
// range is checked when it is taken over.
QValidator* koordinaten_pruefer(QObject* eltern)
{
    // The sign may only come first and one separator is allowed: "-12.5" and "12,5" can be typed,
    // the second point of "1.2.3" is refused. Digits are optional, so an empty field or a lone "-"
    // also matches, and code that reads the field must expect that. The parent owns the validator,
    // since QLineEdit does not take ownership of it.
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-+]?[0-9 ]*([.,][0-9 ]*)?")), eltern);
}

}

planeten_routen_seite::planeten_routen_seite(fenster_bauer& eltern)
    : tab_seite(eltern, {"tp_routen_pp", 3})
{
    // The order matters: the controls are built from the table first, then the members are
    // assigned, and only then may anbinden() run, because it dereferences them.
    baue(k_tabelle, k_erwartet);
    TAB_SEITE_ZUWEISUNGEN(PLANETEN_ROUTEN_SEITE_ELEMENTE)
    anbinden();
}

// Runs once, from the constructor. It sets the start state, gives the list its model and filters,
// and connects the signals from the route code and the game state.
void planeten_routen_seite::anbinden()
{
    // The state of the controls once the window is open, before any data are loaded.
    {
        // Filling an empty combo box selects its first entry and reports a change. The blocker
        // keeps this placeholder from being taken for a route choice.
        const QSignalBlocker sperre(pu_wp_routen_auswahl);
        pu_wp_routen_auswahl->clear();
        pu_wp_routen_auswahl->addItem(QStringLiteral("Keine Roten vorhanden"));
        pu_wp_routen_auswahl->setCurrentIndex(-1);
        pu_wp_routen_auswahl->setEnabled(false);
    }
    Label28->setText(Textdaten::wtxt_oder(Textdaten::k_wtxt_name, QStringLiteral("Name")) + u':');
    tf_wp_routen_name->clear();
    tl_wp_planet->clear();
    tl_wp_zusatz_infos->clear();
    // Only the start state: from the first run of the route choice's handler on, the button
    // follows whether a route is chosen.
    pb_exportiere_route->setEnabled(zvf::flag_debug_build);
    pu_export_format_wp->clear();
    // The order of these two entries is fixed: the export handler takes index 0 for the
    // tab-separated form and any other index for the internal one.
    pu_export_format_wp->addItem(Textdaten::wtxt_oder(Textdaten::k_wtxt_Als_Tab_getrennter_Text, QStringLiteral("Als Tab getrennter Text")));
    pu_export_format_wp->addItem(Textdaten::wtxt_oder(Textdaten::k_wtxt_Im_internen_Format, QStringLiteral("Im internen Format")));
    pu_export_format_wp->setCurrentIndex(0);
    pb_position_uebernehmen->setText(Textdaten::wtxt_oder(Textdaten::k_wtxt_uebernehmen, QStringLiteral("Übernehmen")));
    {
        // Only the tick is restored here. Unblocked, the change could run the box's handler, which
        // also switches the loading of status data.
        const QSignalBlocker sperre(cb_zeige_kompassfenster);
        cb_zeige_kompassfenster->setChecked(rb::flag_einst_zeige_kompassfenster);
    }
    cb_wp_peilung_statt_kurs_anz->setChecked(zvf::flag_einst_zeige_wp_peilung_statt_kurs);
    // Called by hand because setChecked() sends no signal when the state stays the same. With a
    // stored false and an unticked box, the flag in rb would otherwise not be set from the
    // setting.
    cb_wp_peilung_statt_kurs_anz_ValueChanged(cb_wp_peilung_statt_kurs_anz->isChecked());
    tf_breite->setValidator(koordinaten_pruefer(tf_breite));
    tf_laenge->setValidator(koordinaten_pruefer(tf_laenge));
    // Up to 16 digits without sign or separator; the field may also be empty.
    tf_planeten_radius->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,16}")), tf_planeten_radius));
    // Return in a coordinate field takes the typed position over while that is possible. The
    // button is drawn as the default one, but outside a dialog Qt presses no default button:
    // the fields do it themselves.
    pb_position_uebernehmen->setDefault(true);
    // Qt sends returnPressed only for text the validator accepts, but that includes an empty
    // field. The check of the button's state is what stops a take-over with too little text.
    for (QLineEdit* feld : {tf_breite, tf_laenge})
        connect(feld, &QLineEdit::returnPressed, pb_position_uebernehmen, [this] {
            if (pb_position_uebernehmen->isEnabled())
                pb_position_uebernehmen->click();
        });

    m_wp_route = new wp_route_modell(this);
    lb_wp_planeten->setModel(m_wp_route);
    lb_wp_planeten->setSelectionMode(QAbstractItemView::SingleSelection);
    lb_wp_planeten->setSelectionBehavior(QAbstractItemView::SelectRows);
    lb_wp_planeten->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                    | QAbstractItemView::SelectedClicked);
    // The rows are the route's order: a heading press sorts nothing.
    lb_wp_planeten->setSortingEnabled(false);
    lb_wp_planeten->header()->setSectionsClickable(false);
    lb_wp_planeten->setDragEnabled(true);
    lb_wp_planeten->setAcceptDrops(true);
    lb_wp_planeten->setDragDropMode(QAbstractItemView::InternalMove);
    lb_wp_planeten->setDefaultDropAction(Qt::MoveAction);
    lb_wp_planeten->setDropIndicatorShown(true);
    QPalette farben = lb_wp_planeten->palette();
    farben.setColor(QPalette::Highlight, QColor(0, 0, 255));
    farben.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    lb_wp_planeten->setPalette(farben);
    // This filter and the next sit on the same viewport. They handle different event types, so the
    // order in which Qt asks them makes no difference.
    new nummern_spalte(lb_wp_planeten);
    // The list is redrawn only when the route code reports that the waypoint was moved.
    new wegpunkt_ablage(lb_wp_planeten, [this](qint64 von, qint64 nach) {
        if (rb::wegpunkt_verschieben(von, nach))
            stelle_wp_route_dar();
    });
    // Must come after setModel(), which gives the view a new selection model. Setting another
    // model later would lose this connection.
    connect(lb_wp_planeten->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &planeten_routen_seite::wegpunkt_gewaehlt);
    lb_wp_planeten->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lb_wp_planeten, &QWidget::customContextMenuRequested, this, [this](const QPoint& ort) {
        // exec() blocks until the menu closes and returns null when it is dismissed, which never
        // equals the delete action.
        QMenu menue(lb_wp_planeten);
        QAction* loeschen = menue.addAction(Textdaten::wtxt_oder(Textdaten::k_wtxt_item_loeschen, QStringLiteral("Item löschen")));
        // The selected waypoint goes, whatever row the pointer is over.
        if (menue.exec(lb_wp_planeten->viewport()->mapToGlobal(ort)) == loeschen
            && rb::wegpunkt_loeschen(gewaehlter_wegpunkt()))
            stelle_wp_route_dar();
    });

    auto& routen = aenderungs_meldungen::routen();
    // The row is checked against the present entries, so a number that does not fit the list is
    // ignored. A valid one goes through setCurrentIndex() and so through the same handler as a
    // choice by the user.
    connect(&routen, &routen_meldungen::wp_zeile_gewaehlt, this, [this](qint64 zeile) {
        if (zeile >= 0 && zeile < pu_wp_routen_auswahl->count())
            pu_wp_routen_auswahl->setCurrentIndex(int(zeile));
    });
    connect(&routen, &routen_meldungen::wp_auswahl_aufdatieren, this, &planeten_routen_seite::datiere_wp_routen_auswahl_auf);
    connect(&routen, &routen_meldungen::wp_route_darstellen, this, &planeten_routen_seite::stelle_wp_route_dar);
    // The signal carries two values; Qt passes only the first to setEnabled(), so the second,
    // whether there is a body, plays no part for the button.
    connect(&routen, &routen_meldungen::akt_position_uebernehmbar, pb_akt_position_uebernehmen, &QWidget::setEnabled);
    // Near the surface the capture window comes while the box asks for it; higher up it goes.
    // A read without planet data (the ship left the body, or is on foot in a station) leaves it.
    connect(&routen, &routen_meldungen::akt_position_uebernehmbar, this, [this](bool an, bool auf_koerper) {
        if (an && cb_positions_uebernahme_fenster->isChecked())
            Seitenfenster::zeige(Seitenfenster::fenster::weg_punkt_aufnehmen);
        else if (!an && auf_koerper)
            Seitenfenster::schliesse_wenn_offen(Seitenfenster::fenster::weg_punkt_aufnehmen);
    });
    // The compass finished the followed route.
    connect(&routen, &routen_meldungen::wp_route_ist_aktiv_geaendert, this, [this](bool an) {
        // The change came from the route code. Without the blocker, the box's handler would answer
        // it by writing the active flag again and could even show its message.
        const QSignalBlocker sperre(cb_wp_route_ist_aktiv);
        cb_wp_route_ist_aktiv->setChecked(an);
    });
    // Once the stored data are loaded the route choice shows them.
    connect(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::haupt_tabs_aktiv, this, [this](bool an) {
        if (an)
            datiere_wp_routen_auswahl_auf();
    });
}

// Rebuilds the route choice and then runs its handler, so a call refreshes the whole page and not
// just the combo box. The chosen route is carried over by its id, because its row may have
// changed.
void planeten_routen_seite::datiere_wp_routen_auswahl_auf()
{
    const int vorher = pu_wp_routen_auswahl->currentIndex();
    // Row 0 is the entry for no route. For it, and for no selection at all, the id stays invalid
    // and -1 is passed on.
    const QVariant id = vorher > 0 ? pu_wp_routen_auswahl->itemData(vorher) : QVariant();
    const rb::wp_routen_auswahl a = rb::datiere_wp_routen_auswahl_auf(id.isValid() ? id.toLongLong() : -1);
    {
        const QSignalBlocker sperre(pu_wp_routen_auswahl);
        pu_wp_routen_auswahl->clear();
        // Each entry carries its route's id as item data, which the next refresh reads back. A
        // missing id becomes -1.
        for (qsizetype i = 0; i < a.zeilen.size(); ++i)
            pu_wp_routen_auswahl->addItem(a.zeilen.at(i), a.ids.value(i, -1));
        pu_wp_routen_auswahl->setCurrentIndex(int(a.gewaehlt));
    }
    pu_wp_routen_auswahl->setEnabled(a.aktiv);
    // The blocker held the signal back, and with an unchanged row there would be none anyway, so
    // the handler is called directly.
    pu_wp_routen_auswahl_SelectionChanged(int(a.gewaehlt));
    if (!a.aktiv) {
        tf_wp_routen_name->clear();
        tf_wp_routen_name->setEnabled(false);
    }
}

// Makes the route of the given row the current one and brings the page in line with it. It also
// runs when the row is unchanged, so steps meant for a new choice depend on gewechselt.
void planeten_routen_seite::pu_wp_routen_auswahl_SelectionChanged(int zeile)
{
    // The name field still shows the previous route at this point. Its text goes along with the id
    // of the route it belongs to, and this has to happen before both are overwritten further down.
    const bool gewechselt = rb::wp_routen_zeile_waehlen(zeile, tf_wp_routen_name->text(), m_name_route_id);
    // Another route is not followed: unticking runs the box's own handler, which also clears
    // the open compass's steering marks at once.
    if (gewechselt || rb::w_akt_wp_route < 0)
        cb_wp_route_ist_aktiv->setChecked(false);
    // Read only after the row has been chosen, since that call decides which route is current.
    // Null means no route.
    const auto route = rb::akt_wp_route();
    // A route newly chosen brings its page to the front of the routes tab.
    if (route && gewechselt)
        if (auto* feld = qobject_cast<QStackedWidget*>(parentWidget()))
            feld->setCurrentWidget(this);
    const bool gewaehlt = route != nullptr;
    tf_wp_routen_name->setText(gewaehlt ? route->e_name : QString());
    // Remembers which route the name field's text belongs to; -1 stands for none.
    // tf_wp_routen_name_FocusLost() compares this id before it stores a name.
    m_name_route_id = gewaehlt ? route->id : -1;
    pb_wp_route_manuell->setEnabled(!gewaehlt);
    pb_wp_route_loeschen->setEnabled(gewaehlt);
    cb_wp_route_ist_aktiv->setEnabled(gewaehlt);
    cb_wp_route_ist_aktiv_tx->setEnabled(gewaehlt);
    tf_wp_routen_name->setEnabled(gewaehlt);
    pb_exportiere_route->setEnabled(gewaehlt);
    tp_planeten_man_pos->setEnabled(gewaehlt);
    stelle_wp_route_dar();
}

// Redraws the waypoint list, headings and planet fields from the current route. Handlers that
// change the route's waypoints call it after the change.
void planeten_routen_seite::stelle_wp_route_dar()
{
    // Until anbinden() has created the model there is nothing to draw into.
    if (!m_wp_route)
        return;
    // Has to be read before zeige(), because afterwards no row is selected and it could no longer
    // be told whether a choice has just ended.
    const bool war_gewaehlt = gewaehlter_wegpunkt() >= 0;
    m_wp_route->zeige(rb::w_akt_wp_route);
    const auto& a = m_wp_route->anzeige();
    tl_wp_planet->setText(a.planet);
    tl_wp_zusatz_infos->setText(a.zusatz);
    tf_planeten_radius->setText(a.radius_km);
    // The heading takes the model's text in either case, the input field only when a route exists.
    tf_body_eingabe->setText(rb::akt_wp_route() ? a.planet : QString());
    // A redraw leaves no waypoint chosen, so the next typed position is appended. Ending a
    // choice empties the coordinate fields; with none chosen they keep what was typed.
    if (war_gewaehlt)
        wegpunkt_gewaehlt();
}

// Returns the row of the selected waypoint, which is also its index in way_points, or -1 when none
// is selected.
qint64 planeten_routen_seite::gewaehlter_wegpunkt() const
{
    const QModelIndexList zeilen = lb_wp_planeten->selectionModel()->selectedRows();
    return zeilen.isEmpty() ? -1 : zeilen.first().row();
}

// Fills the coordinate fields from the selected waypoint or empties them. Setting the text also
// reports a text change, through which the take-over button gets its new state.
void planeten_routen_seite::wegpunkt_gewaehlt()
{
    const qint64 zeile = gewaehlter_wegpunkt();
    const auto route = rb::akt_wp_route();
    // The selection belongs to the list as last drawn, while the route may already be shorter, so
    // the row is checked against the route itself.
    if (zeile >= 0 && route && zeile < route->way_points.size()) {
        const auto& p = *route->way_points.at(zeile);
        tf_breite->setText(rb::koordinate_text(p.m_lat, 5));
        tf_laenge->setText(rb::koordinate_text(p.m_lng, 5));
        pb_deselekt_wp_route->setEnabled(true);
    } else {
        tf_breite->clear();
        tf_laenge->clear();
        pb_deselekt_wp_route->setEnabled(false);
    }
}

void planeten_routen_seite::tf_wp_routen_name_FocusLost()
{
    // Focus can leave the field after the current route has changed. The id comparison keeps the
    // old text from being written into another route.
    if (const auto r = rb::akt_wp_route(); r && r->id == m_name_route_id) {
        r->e_name = tf_wp_routen_name->text();
        const int zeile = pu_wp_routen_auswahl->currentIndex();
        // The entry's text is taken from the freshly built list and not from the raw name, so it
        // looks the same as after a full refresh. Only this one entry changes and the selection
        // stays.
        if (zeile > 0)
            pu_wp_routen_auswahl->setItemText(zeile, rb::datiere_wp_routen_auswahl_auf(-1).zeilen.value(zeile));
    }
}

void planeten_routen_seite::pb_wp_route_manuell_Pressed()
{
    const qint64 zeile = rb::neue_manuelle_wp_route();
    // The new route has to be in the combo box before its row can be selected. The selection then
    // runs the handler that shows it.
    datiere_wp_routen_auswahl_auf();
    pu_wp_routen_auswahl->setCurrentIndex(int(zeile));
}

void planeten_routen_seite::pb_wp_route_loeschen_Pressed()
{
    const int zeile = pu_wp_routen_auswahl->currentIndex();
    // Neither an empty selection (-1) nor the entry for no route (0) can be deleted.
    if (zeile <= 0)
        return;
    rb::wp_route_loeschen(zeile);
    {
        // The combo box still lists the deleted route here, so its handler must not run yet. With
        // row 0 set, the refresh below passes -1 and does not look for the id of the route that is
        // gone.
        const QSignalBlocker sperre(pu_wp_routen_auswahl);
        pu_wp_routen_auswahl->setCurrentIndex(0);
    }
    datiere_wp_routen_auswahl_auf();
}

// The route code answers with the reason for a refusal; an empty text means there is nothing to
// report.
void planeten_routen_seite::pb_akt_position_uebernehmen_Pressed()
{
    // The player clicked here, in the program's window: a message answers the click.
    if (const QString grund = rb::Aktuelle_position_in_planetenroute_uebernehmen(); !grund.isEmpty())
        dienste().meldung(grund);
}

// Switches following on or off. A refused start leaves early with box, flag and compass marks
// reset.
void planeten_routen_seite::cb_wp_route_ist_aktiv_ValueChanged(bool an)
{
    const auto route = rb::akt_wp_route();
    // A route whose last waypoint is reached is over: following it again starts nothing. A
    // route without waypoints has nothing to follow either.
    if (an && route && (route->way_points.isEmpty() || route->way_points.last()->flag_erreicht)) {
        {
            // Without the blocker, unticking would enter this handler again. That is why the flag
            // and the compass marks are reset by hand below.
            const QSignalBlocker sperre(cb_wp_route_ist_aktiv);
            cb_wp_route_ist_aktiv->setChecked(false);
        }
        rb::flag_wp_route_ist_aktiv = false;
        Kompass::zeiger_leeren();
        dienste().meldung(route->way_points.isEmpty() ? QStringLiteral("Die Route hat keine Wegpunkte")
                                                      : QStringLiteral("Route ist beendet"));
        return;
    }
    rb::flag_wp_route_ist_aktiv = an;
    // A route no longer followed steers nowhere: the compass drops its marks now, not at its
    // next status read.
    if (!an)
        Kompass::zeiger_leeren();
}

void planeten_routen_seite::cb_zeige_kompassfenster_ValueChanged(bool an)
{
    // Ticking only sets flags for the compass window and the loading of status data; no window is
    // opened here. Unticking closes an open one directly.
    rb::flag_zeige_kurs_window = an;
    rb::flag_timer_lade_statudaten_an = an;
    if (an) {
        rb::m_timer_diff_lade_statusdaten = 300;
        rb::flag_kompass_fenster_aufdatiern = true;
    } else {
        Seitenfenster::schliesse_wenn_offen(Seitenfenster::fenster::kompass);
    }
}

void planeten_routen_seite::cb_wp_peilung_statt_kurs_anz_ValueChanged(bool an)
{
    // Two copies of one choice are kept equal: anbinden() restores the tick from the zvf setting
    // and then sets the rb flag through this handler.
    rb::flag_plg_statt_kurs = an;
    zvf::flag_einst_zeige_wp_peilung_statt_kurs = an;
}

void planeten_routen_seite::cb_positions_uebernahme_fenster_ValueChanged(bool an)
{
    // The window opens only for a height above -1 and up to and including the limit: 0 passes, -1
    // does not. Ticking the box outside that range shows nothing yet; the window then comes with
    // the signal handled in anbinden().
    const double hoehe = Event_auswertung::d_akt_height;
    if (an && hoehe > -1.0 && hoehe <= rb::k_wegpunkt_hoehe)
        Seitenfenster::zeige(Seitenfenster::fenster::weg_punkt_aufnehmen);
    else
        Seitenfenster::schliesse_wenn_offen(Seitenfenster::fenster::weg_punkt_aufnehmen);
}

void planeten_routen_seite::cb_ohne_verzoegerung_ValueChanged(bool an) { zvf::flag_pos_uebernehme_ohne_verzug = an; }

void planeten_routen_seite::tf_breite_TextChanged()
{
    // Counts characters, not values: "12" and "-5" are long enough, a single character is not.
    // Both fields must pass, so the handler of the other field calls this one.
    pb_position_uebernehmen->setEnabled(tf_breite->text().size() >= 2 && tf_laenge->text().size() >= 2);
}

void planeten_routen_seite::tf_laenge_TextChanged() { tf_breite_TextChanged(); }

void planeten_routen_seite::pb_position_uebernehmen_Pressed()
{
    // A refused position leaves fields and selection as they are, so the input can be corrected.
    if (rb::man_position_uebernehmen(tf_breite->text(), tf_laenge->text(), gewaehlter_wegpunkt()))
        stelle_wp_route_dar();
}

// Clearing the selection runs wegpunkt_gewaehlt(), which empties the coordinate fields and
// disables this button. The next typed position is then appended.
void planeten_routen_seite::pb_deselekt_wp_route_Pressed() { lb_wp_planeten->clearSelection(); }

void planeten_routen_seite::tf_body_eingabe_FocusLost()
{
    if (const auto r = rb::akt_wp_route())
        r->e_body = tf_body_eingabe->text();
}

void planeten_routen_seite::tf_planeten_radius_FocusLost() { rb::planeten_radius_setzen(tf_planeten_radius->text()); }

void planeten_routen_seite::pb_zurueck1_Pressed()
{
    // Hands over both fields together, even if the click did not take the focus from the field
    // being edited.
    rb::planeten_daten_setzen(tf_body_eingabe->text(), tf_planeten_radius->text());
}

void planeten_routen_seite::pb_exportiere_route_Pressed()
{
    // The combo box has the entry for no route in front, so row 3 is route index 2. Row 0 and an
    // empty selection give negative numbers and end here.
    const qint64 index = qint64(pu_wp_routen_auswahl->currentIndex()) - 1;
    if (index < 0)
        return;
    // The table form writes the rows as the list shows them.
    const QList<QStringList> zeilen = m_wp_route && m_wp_route->route_index() == index
                                          ? m_wp_route->anzeige().zeilen
                                          : rb::wp_route_darstellen(index).zeilen;
    rb::wp_route_exportieren(index,
                             pu_export_format_wp->currentIndex() == 0 ? rb::wp_datei_form::tab_getrennt
                                                                      : rb::wp_datei_form::intern,
                             zeilen);
}

void planeten_routen_seite::pb_importiere_route_Pressed()
{
    // Zero or less means that no route came in, so list and selection stay untouched.
    if (rb::wp_route_importieren() <= 0)
        return;
    // Refreshed first, so that the last row below is the imported route.
    datiere_wp_routen_auswahl_auf();
    // With no route chosen the imported one (the last) is shown; a chosen route stays chosen.
    if (rb::w_akt_wp_route < 0)
        pu_wp_routen_auswahl->setCurrentIndex(pu_wp_routen_auswahl->count() - 1);
}
