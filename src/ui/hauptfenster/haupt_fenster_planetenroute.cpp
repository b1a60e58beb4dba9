// The planet route page of the routes tab: choosing, naming, creating and deleting planet
// routes, the waypoint list with its reached boxes, remarks, deleting and dragging, the ship's
// position as a waypoint, the options of route following, and the panel for positions typed by
// hand and the planet's data. What happens to the routes is in Routenbearbeitung; this file
// passes on what the user does and shows the result.

#include "ui/hauptfenster/haupt_fenster.h"

#include "core/aenderungs_meldungen.h"
#include "core/plattform_dienste.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "routes/planet_routen.h"
#include "routes/wp_route_modell.h"
#include "store/routen_zustand.h"
#include "ui/gemeinsam/haken_beschriftung.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/gemeinsam/tab_leiste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStackedWidget>

#include <functional>

namespace rb = Routenbearbeitung;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

// Counted from 0 as QStackedWidget does; it is the same page that the layout table calls page 3 of
// tp_routen_pp.
constexpr int k_routen_seite = 2;

// Drops in the waypoint list move the dragged waypoint within the route itself, so the list's
// model never has to take rows in or out.
class wegpunkt_ablage : public QObject {
public:
    // The list is the parent, so it deletes this object and nobody else has to keep the pointer.
    // The filter sits on the viewport because an item view receives its drop events there.
    wegpunkt_ablage(listen_feld* liste, std::function<void(qint64, qint64)> verschieben)
        : QObject(liste), m_liste(liste), m_viewport(liste->viewport()), m_verschieben(std::move(verschieben))
    {
        m_viewport->installEventFilter(this);
    }

protected:
    // Turns a drop into a pair of row numbers and hands them to the callback. Returning true ends
    // the event here, so the list's own drop handling does not run; false lets it pass on
    // unchanged.
    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        // The list is not asked for its viewport here: events still come while it is destroyed.
        if (ereignis->type() != QEvent::Drop || ziel != m_viewport)
            return false;
        auto* e = static_cast<QDropEvent*>(ereignis);
        // Only a drag that began in this very list is a reordering.
        if (e->source() != m_liste)
            return false;
        const QModelIndexList gewaehlt = m_liste->selectionModel()->selectedRows();
        if (gewaehlt.isEmpty())
            return true;
        const QPoint ort = e->position().toPoint();
        const QModelIndex unter = m_liste->indexAt(ort);
        qint64 nach = m_liste->model()->rowCount();
        // The target is a gap between rows, counted while the dragged row is still in place. With
        // five rows, the upper half of row 2 gives 2, its lower half gives 3, and the empty area
        // below the last row gives 5.
        if (unter.isValid())
            nach = unter.row() + (ort.y() > m_liste->visualRect(unter).center().y() ? 1 : 0);
        e->setDropAction(Qt::MoveAction);
        e->accept();
        // The callback may redraw the list, so both numbers are worked out before it runs and no
        // index is used afterwards.
        m_verschieben(gewaehlt.first().row(), nach);
        return true;
    }

private:
    listen_feld* m_liste;
    QObject* m_viewport;
    std::function<void(qint64, qint64)> m_verschieben;
};

// A coordinate field takes digits, a sign, "." or "," and blanks; whether the number is in
// range is checked when it is taken over.
QValidator* koordinaten_pruefer(QObject* eltern)
{
    // Each part of the pattern is optional, so an empty field or a lone "-" is accepted while the
    // user is still typing. "-12,5" passes; "1.2.3" does not, because only one separator fits. The
    // field passed in owns the validator.
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-+]?[0-9 ]*([.,][0-9 ]*)?")), eltern);
}

}

// Brings the controls of the page to their starting state, gives the waypoint list its model and
// connects both to the route messages. It is meant to run once, after the controls are built: each
// run would add another model, drop filter and set of connections.
void Haupt_fenster::planeten_routen_seite_anbinden()
{
    // Without these controls the page is not bound at all and m_wp_route is not created, which
    // stelle_wp_route_dar checks for.
    if (!lb_wp_planeten || !pu_wp_routen_auswahl || !tp_planeten_man_pos)
        return;
    // The state of the controls once the window is open, before any data are loaded.
    {
        // Adding the first entry to an empty combo box makes it the current one. The blocker keeps
        // that from reaching the selection handler before there are any routes.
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
    // This holds only until the first selection; from then on the button follows whether a route
    // is chosen.
    pb_exportiere_route->setEnabled(zvf::flag_debug_build);
    pu_export_format_wp->clear();
    pu_export_format_wp->addItem(Textdaten::wtxt_oder(Textdaten::k_wtxt_Als_Tab_getrennter_Text, QStringLiteral("Als Tab getrennter Text")));
    pu_export_format_wp->addItem(Textdaten::wtxt_oder(Textdaten::k_wtxt_Im_internen_Format, QStringLiteral("Im internen Format")));
    pu_export_format_wp->setCurrentIndex(0);
    pb_position_uebernehmen->setText(Textdaten::wtxt_oder(Textdaten::k_wtxt_uebernehmen, QStringLiteral("Übernehmen")));
    {
        // Blocked, so that restoring the setting does not run the handler, which would switch on
        // the course window and its status timer.
        const QSignalBlocker sperre(cb_zeige_kompassfenster);
        cb_zeige_kompassfenster->setChecked(rb::flag_einst_zeige_kompassfenster);
    }
    cb_wp_peilung_statt_kurs_anz->setChecked(zvf::flag_einst_zeige_wp_peilung_statt_kurs);
    // setChecked signals only a change. If the stored setting equals the box's present state
    // nothing would be sent, so the handler is called directly to bring both flags into line.
    cb_wp_peilung_statt_kurs_anz_ValueChanged(cb_wp_peilung_statt_kurs_anz->isChecked());
    tf_breite->setValidator(koordinaten_pruefer(tf_breite));
    tf_laenge->setValidator(koordinaten_pruefer(tf_laenge));
    // Digits only, sixteen at most, and none at all is allowed too: the radius has neither sign
    // nor decimals.
    tf_planeten_radius->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,16}")), tf_planeten_radius));
    // Return takes a typed position over while that is possible.
    pb_position_uebernehmen->setDefault(true);

    m_wp_route = new wp_route_modell(this);
    // setModel gives the view a new selection model, so the connection to selectionChanged further
    // down has to come after it.
    lb_wp_planeten->setModel(m_wp_route);
    lb_wp_planeten->setSelectionMode(QAbstractItemView::SingleSelection);
    lb_wp_planeten->setSelectionBehavior(QAbstractItemView::SelectRows);
    lb_wp_planeten->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                    | QAbstractItemView::SelectedClicked);
    lb_wp_planeten->setSortingEnabled(false);
    lb_wp_planeten->setDragEnabled(true);
    lb_wp_planeten->setAcceptDrops(true);
    lb_wp_planeten->setDragDropMode(QAbstractItemView::InternalMove);
    lb_wp_planeten->setDefaultDropAction(Qt::MoveAction);
    lb_wp_planeten->setDropIndicatorShown(true);
    QPalette farben = lb_wp_planeten->palette();
    farben.setColor(QPalette::Highlight, QColor(0, 0, 255));
    farben.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    lb_wp_planeten->setPalette(farben);
    // Owned by the list through its parent. The page is redrawn only if the route really changed.
    new wegpunkt_ablage(lb_wp_planeten, [this](qint64 von, qint64 nach) {
        if (rb::wegpunkt_verschieben(von, nach))
            stelle_wp_route_dar();
    });
    connect(lb_wp_planeten->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Haupt_fenster::wegpunkt_gewaehlt);
    lb_wp_planeten->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lb_wp_planeten, &QWidget::customContextMenuRequested, this, [this](const QPoint& ort) {
        QMenu menue(lb_wp_planeten);
        QAction* loeschen = menue.addAction(Textdaten::wtxt_oder(Textdaten::k_wtxt_item_loeschen, QStringLiteral("Item löschen")));
        // The selected waypoint goes, whatever row the pointer is over.
        if (menue.exec(lb_wp_planeten->viewport()->mapToGlobal(ort)) == loeschen
            && rb::wegpunkt_loeschen(gewaehlter_wegpunkt()))
            stelle_wp_route_dar();
    });

    auto& routen = aenderungs_meldungen::routen();
    // A row the combo box does not have is ignored. The signals are not blocked here, so a choice
    // made by the program runs the same handler as one made by the user.
    connect(&routen, &routen_meldungen::wp_zeile_gewaehlt, this, [this](qint64 zeile) {
        if (zeile >= 0 && zeile < pu_wp_routen_auswahl->count())
            pu_wp_routen_auswahl->setCurrentIndex(int(zeile));
    });
    connect(&routen, &routen_meldungen::wp_auswahl_aufdatieren, this, &Haupt_fenster::datiere_wp_routen_auswahl_auf);
    connect(&routen, &routen_meldungen::wp_route_darstellen, this, &Haupt_fenster::stelle_wp_route_dar);
    connect(&routen, &routen_meldungen::akt_position_uebernehmbar, pb_akt_position_uebernehmen, &QWidget::setEnabled);
    // Once the stored data are loaded the route choice shows them.
    connect(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::haupt_tabs_aktiv, this, [this](bool an) {
        if (an)
            datiere_wp_routen_auswahl_auf();
    });
}

// Rebuilds the route choice and keeps the chosen route by its id, since its row may have moved.
// Row 0 stands for no route, so it is passed on as -1, like an empty choice.
void Haupt_fenster::datiere_wp_routen_auswahl_auf()
{
    const int vorher = pu_wp_routen_auswahl->currentIndex();
    const QVariant id = vorher > 0 ? pu_wp_routen_auswahl->itemData(vorher) : QVariant();
    const rb::wp_routen_auswahl a = rb::datiere_wp_routen_auswahl_auf(id.isValid() ? id.toLongLong() : -1);
    {
        const QSignalBlocker sperre(pu_wp_routen_auswahl);
        pu_wp_routen_auswahl->clear();
        for (qsizetype i = 0; i < a.zeilen.size(); ++i)
            pu_wp_routen_auswahl->addItem(a.zeilen.at(i), a.ids.value(i, -1));
        pu_wp_routen_auswahl->setCurrentIndex(int(a.gewaehlt));
    }
    pu_wp_routen_auswahl->setEnabled(a.aktiv);
    // The combo box was blocked while it was refilled, so the handler is called by hand. It thus
    // runs once, even if the row number is the same as before but now stands for another route.
    pu_wp_routen_auswahl_SelectionChanged(int(a.gewaehlt));
    // Comes after the handler, because that one sets the text and state of the name field itself.
    if (!a.aktiv) {
        tf_wp_routen_name->clear();
        tf_wp_routen_name->setEnabled(false);
    }
}

// Makes the chosen row the current route and sets the whole page by whether there is one.
void Haupt_fenster::pu_wp_routen_auswahl_SelectionChanged(int zeile)
{
    // The name field still holds the text for the route chosen before, so it must be handed over
    // before setText overwrites it below.
    const bool gewechselt = rb::wp_routen_zeile_waehlen(zeile, tf_wp_routen_name->text());
    if (gewechselt || rb::w_akt_wp_route < 0) {
        // Another route does not inherit the tick for being followed. The blocker keeps this reset
        // from running the box's own handler.
        const QSignalBlocker sperre(cb_wp_route_ist_aktiv);
        cb_wp_route_ist_aktiv->setChecked(false);
    }
    const auto route = rb::akt_wp_route();
    if (route && gewechselt && tp_routen_pp)
        tp_routen_pp->setCurrentIndex(k_routen_seite);
    const bool gewaehlt = route != nullptr;
    tf_wp_routen_name->setText(gewaehlt ? route->e_name : QString());
    // The opposite of the other controls: a route is created by hand only while none is chosen.
    pb_wp_route_manuell->setEnabled(!gewaehlt);
    pb_wp_route_loeschen->setEnabled(gewaehlt);
    cb_wp_route_ist_aktiv->setEnabled(gewaehlt);
    cb_wp_route_ist_aktiv_tx->setEnabled(gewaehlt);
    tf_wp_routen_name->setEnabled(gewaehlt);
    pb_exportiere_route->setEnabled(gewaehlt);
    tp_planeten_man_pos->setEnabled(gewaehlt);
    stelle_wp_route_dar();
}

// Shows the current route in the list, the two info labels and the planet fields. The model has to
// load the route first, since the texts are taken from what it then holds.
void Haupt_fenster::stelle_wp_route_dar()
{
    if (!m_wp_route)
        return;
    m_wp_route->zeige(rb::w_akt_wp_route);
    const auto& a = m_wp_route->anzeige();
    tl_wp_planet->setText(a.planet);
    tl_wp_zusatz_infos->setText(a.zusatz);
    tf_planeten_radius->setText(a.radius_km);
    tf_body_eingabe->setText(rb::akt_wp_route() ? a.planet : QString());
    // A redraw leaves no waypoint chosen, so the next typed position is appended.
    wegpunkt_gewaehlt();
}

// The row of the chosen waypoint or -1. The list allows one selected row, so the first is the only
// one.
qint64 Haupt_fenster::gewaehlter_wegpunkt() const
{
    const QModelIndexList zeilen = lb_wp_planeten->selectionModel()->selectedRows();
    return zeilen.isEmpty() ? -1 : zeilen.first().row();
}

void Haupt_fenster::wegpunkt_gewaehlt()
{
    const qint64 zeile = gewaehlter_wegpunkt();
    const auto route = rb::akt_wp_route();
    // The row comes from the view and the waypoints from the route, so both ends are checked
    // before at(): with three waypoints row 2 is shown and row 3 clears the fields.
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

// Stores the name when the field is left and takes the new wording of the row from
// Routenbearbeitung. Only the text of that row is replaced, so the choice stays and no selection
// signal follows.
void Haupt_fenster::tf_wp_routen_name_FocusLost()
{
    if (const auto r = rb::akt_wp_route()) {
        r->e_name = tf_wp_routen_name->text();
        const int zeile = pu_wp_routen_auswahl->currentIndex();
        if (zeile > 0)
            pu_wp_routen_auswahl->setItemText(zeile, rb::datiere_wp_routen_auswahl_auf(-1).zeilen.value(zeile));
    }
}

void Haupt_fenster::pb_wp_route_manuell_Pressed()
{
    // The new route's row exists in the combo box only after the refill, so it is chosen last;
    // that choice then runs the selection handler.
    const qint64 zeile = rb::neue_manuelle_wp_route();
    datiere_wp_routen_auswahl_auf();
    pu_wp_routen_auswahl->setCurrentIndex(int(zeile));
}

void Haupt_fenster::pb_wp_route_loeschen_Pressed()
{
    const int zeile = pu_wp_routen_auswahl->currentIndex();
    // Row 0 and an empty choice are not routes, so there is nothing to delete.
    if (zeile <= 0)
        return;
    rb::wp_route_loeschen(zeile);
    {
        const QSignalBlocker sperre(pu_wp_routen_auswahl);
        // The choice goes back to row 0 before the refill. Otherwise the refill would read the id
        // of the deleted route from its old row and ask for it again.
        pu_wp_routen_auswahl->setCurrentIndex(0);
    }
    datiere_wp_routen_auswahl_auf();
}

void Haupt_fenster::pb_akt_position_uebernehmen_Pressed()
{
    rb::Aktuelle_position_in_planetenroute_uebernehmen();
}

void Haupt_fenster::cb_wp_route_ist_aktiv_ValueChanged(bool an)
{
    const auto route = rb::akt_wp_route();
    // A route whose last waypoint is reached is over: following it again starts nothing. A
    // route without waypoints has nothing to follow either.
    if (an && route && (route->way_points.isEmpty() || route->way_points.last()->flag_erreicht)) {
        {
            const QSignalBlocker sperre(cb_wp_route_ist_aktiv);
            cb_wp_route_ist_aktiv->setChecked(false);
        }
        rb::flag_wp_route_ist_aktiv = false;
        dienste().meldung(route->way_points.isEmpty() ? QStringLiteral("Die Route hat keine Wegpunkte")
                                                      : QStringLiteral("Route ist beendet"));
        return;
    }
    rb::flag_wp_route_ist_aktiv = an;
}

// Switching on also sets the status timer's interval and asks for a first update of the compass
// window. Switching off clears the two flags above and leaves the other values as they are.
void Haupt_fenster::cb_zeige_kompassfenster_ValueChanged(bool an)
{
    rb::flag_zeige_kurs_window = an;
    rb::flag_timer_lade_statudaten_an = an;
    if (an) {
        rb::m_timer_diff_lade_statusdaten = 300;
        rb::flag_kompass_fenster_aufdatiern = true;
    }
}

// The setting and the flag used by the route code are two variables; writing both here keeps them
// equal.
void Haupt_fenster::cb_wp_peilung_statt_kurs_anz_ValueChanged(bool an)
{
    rb::flag_plg_statt_kurs = an;
    zvf::flag_einst_zeige_wp_peilung_statt_kurs = an;
}

void Haupt_fenster::cb_ohne_verzoegerung_ValueChanged(bool an) { zvf::flag_pos_uebernehme_ohne_verzug = an; }

void Haupt_fenster::tf_breite_TextChanged()
{
    // Only a rough gate by length: "7" leaves the button off, "07" or "-7" in both fields switches
    // it on. Whether the numbers are usable is decided when the button is pressed.
    pb_position_uebernehmen->setEnabled(tf_breite->text().size() >= 2 && tf_laenge->text().size() >= 2);
}

void Haupt_fenster::tf_laenge_TextChanged() { tf_breite_TextChanged(); }

// Passes the chosen row along, or -1 for none. The page is redrawn only on success, because a
// redraw empties both fields and a refused input would be lost.
void Haupt_fenster::pb_position_uebernehmen_Pressed()
{
    if (rb::man_position_uebernehmen(tf_breite->text(), tf_laenge->text(), gewaehlter_wegpunkt()))
        stelle_wp_route_dar();
}

// Clearing the selection sends selectionChanged, and wegpunkt_gewaehlt then empties the fields and
// switches this button off.
void Haupt_fenster::pb_deselekt_wp_route_Pressed() { lb_wp_planeten->clearSelection(); }

void Haupt_fenster::tf_body_eingabe_FocusLost()
{
    if (const auto r = rb::akt_wp_route())
        r->e_body = tf_body_eingabe->text();
}

// Leaving the radius field stores the same two values as the button does, so a typed radius counts
// without a press.
void Haupt_fenster::tf_planeten_radius_FocusLost() { pb_zurueck1_Pressed(); }

// Despite its name, this button goes nowhere: its caption is "Daten übernehmen", and it hands the
// planet's name and radius to the route.
void Haupt_fenster::pb_zurueck1_Pressed()
{
    rb::planeten_daten_setzen(tf_body_eingabe->text(), tf_planeten_radius->text());
}
