/*
 * Shows the compass strip by copying the label texts and colours held in Kompass::anzeige onto
 * nine labels. The window keeps no copy of the route data: a change notice leads to zeichnen,
 * which goes through all the fields and lets zeichne decide what to write. Input runs the other
 * way, from a mouse release on three of the labels through the event filter to
 * Kompass::naechster_wegpunkt. Kompass is told when the window opens and closes, and a single-shot
 * timer reports the end of the wait after a finished route.
 */
#include "ui/routen/kompass_fenster.h"

#include "core/fenster_vorgaben.h"
#include "core/aenderungs_meldungen.h"
#include "core/fenster_positionen.h"
#include "core/protokoll.h"
#include "routes/kompass.h"
#include "ui/gemeinsam/fenster_bauer.h"
#include "ui/gemeinsam/fenster_lage.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/gemeinsam/punkte_label.h"
#include "ui/routen/werkzeug_fenster.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

namespace {

// In design pixels. The same value goes to einrichten, which scales it for the fixed window size,
// and to the builder that lays out the table.
constexpr QSize k_groesse{int(zentrale_variablen_festlegungen::k_kompass_breite), int(zentrale_variablen_festlegungen::k_kompass_hoehe)};
constexpr auto label = element_art::label;

// clang-format off
constexpr element_zeile k_tabelle[] = {
    {"lb_zeiger_links", label, "", 0, 133, 1, 45, 20, "", 0, "<<<<<", "rechts;farbe=255,38,0;schrift", ""},
    {"lb_plg_dist2", label, "", 0, 280, 20, 90, 22, "", 0, "360 - 100000", "rechts;farbe=255,255,255;schrift", "MouseUp"},
    {"lb_zeiger_rechts", label, "", 0, 235, 1, 43, 20, "", 0, ">>>>>", "farbe=0,249,0;schrift", ""},
    // Wide enough for "ohne" in the large figures; centred where the heading stands.
    {"lb_kurs", label, "", 0, 181, 1, 51, 20, "", 0, "360", "zentriert;farbe=255,255,255", ""},
    {"lb_wp_pos", label, "", 0, 2, 22, 169, 20, "", 0, "WP 1: 000.000 - 000.000", "farbe=255,255,255;schrift", "MouseUp"},
    {"lb_plg_Abst_txt", label, "", 0, 283, 1, 120, 20, "", 0, "Plg / Abst:", "farbe=255,255,255;schrift", ""},
    {"lb_wp_txt", label, "", 0, 3, 1, 123, 20, "", 0, "akt. WP", "farbe=255,255,255;schrift", ""},
    {"lb_plg_dist1", label, "", 0, 175, 22, 90, 20, "", 0, "360 - 100000", "farbe=255,255,255;schrift", "MouseUp"},
    {"lb_slip_time", label, "", 0, 372, 22, 31, 20, "", 0, "10", "rechts;farbe=255,255,255;schrift", ""},
    {"Timer_route_beendet", element_art::timer, "", 0, 0, 0, 0, 0, "", 0, "", "periode=30000", "Action"},
};
// clang-format on

QPointer<kompass_Window>& einziges() // kein Modulzustand: the one window while it lives, no data
{
    static QPointer<kompass_Window> fenster;
    return fenster;
}

// Brings one label in line with its field and leaves it alone if nothing differs. A null label is
// skipped, so an element missing from the build does not stop the others from being drawn.
void zeichne(QLabel* l, const Kompass::feld& f)
{
    if (!l)
        return;
    if (l->text() != f.text)
        l->setText(f.text);
    const QColor farbe(f.farbe.r, f.farbe.g, f.farbe.b);
    // The current colour is read back from the label's palette, so no separate record of the last
    // drawn colour is needed. The palette is copied and changed in one role only, which keeps its
    // other colours.
    if (l->palette().color(QPalette::WindowText) != farbe) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, farbe);
        l->setPalette(p);
    }
}

}

kompass_Window* kompass_Window::instanz()
{
    if (!einziges()) {
        einziges() = new kompass_Window();
        einziges()->oeffnen();
    }
    return einziges();
}

kompass_Window* kompass_Window::wenn_offen() { return einziges(); }

kompass_Window::kompass_Window()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("kompass_Window"));
    werkzeug_fenster::einrichten(this, k_groesse, QStringLiteral("Korvane: Kompass"));
    m_bauer = std::make_unique<fenster_bauer>(this, k_groesse, this);
    const QString fehler = m_bauer->baue(k_tabelle);
    m_bauer->schliesse_ab();
    if (!fehler.isEmpty())
        Grund_funktionen::melde_fehler(korvane_programm(), QStringLiteral("Kompassfenster unvollständig"), fehler);
    // The names must match the first column of k_tabelle, since the labels are looked up by name
    // at run time and a typing error would not stop the compiler.
    const auto l = [this](const char* name) { return m_bauer->element_als<QLabel>(QString::fromUtf8(name)); };
    lb_zeiger_links = l("lb_zeiger_links");
    lb_plg_dist2 = l("lb_plg_dist2");
    lb_zeiger_rechts = l("lb_zeiger_rechts");
    lb_kurs = l("lb_kurs");
    if (lb_kurs) {
        // 16 design pixels: the strip is laid out in pixels, and 16 points on a 96-dpi screen
        // would not fit its 20-pixel line; at the window scale it grows with the strip.
        QFont f = lb_kurs->font();
        f.setPixelSize(massstab::px(16));
        lb_kurs->setFont(f);
    }
    lb_wp_pos = l("lb_wp_pos");
    lb_plg_Abst_txt = l("lb_plg_Abst_txt");
    lb_wp_txt = l("lb_wp_txt");
    lb_plg_dist1 = l("lb_plg_dist1");
    lb_slip_time = l("lb_slip_time");
    Timer_route_beendet = m_bauer->element_als<QTimer>(QStringLiteral("Timer_route_beendet"));
    // Single shot, because the end of the wait is to be reported once for each start and not again
    // after every period.
    if (Timer_route_beendet)
        Timer_route_beendet->setSingleShot(true);
    // Plain labels have no click signal, so this window filters their events. These are the three
    // rows marked MouseUp in the table; a label added here also needs a branch in eventFilter.
    for (QLabel* k : {lb_wp_pos, lb_plg_dist1, lb_plg_dist2})
        if (k)
            k->installEventFilter(this);
    // What the pilot steers by shows whole at every font: five marks never read as three and
    // "..", a distance keeps its unit. Where the font is too wide, these few get a smaller one.
    for (QLabel* k : {lb_zeiger_links, lb_zeiger_rechts, lb_plg_dist1, lb_plg_dist2})
        if (auto* p = qobject_cast<punkte_label*>(k))
            p->setze_ganz_verkleinert(true);
    auto& routen = aenderungs_meldungen::routen();
    connect(&routen, &routen_meldungen::kompass_anzeige_geaendert, this, &kompass_Window::zeichnen);
    // Starting a timer that is already running restarts it, so a second notice during the wait
    // counts the full period again. With this window as context, the connection ends when the
    // window is destroyed.
    connect(&routen, &routen_meldungen::kompass_route_beendet, this, [this] {
        if (Timer_route_beendet)
            Timer_route_beendet->start();
    });
}

kompass_Window::~kompass_Window() = default;

void kompass_Window::oeffnen()
{
    // Kompass learns of the opening before the first drawing, so whatever it puts into the display
    // fields on that occasion is already seen by zeichnen. Without the drawing here the labels
    // would keep the table's sample texts until the next notice.
    Kompass::geoeffnet();
    werkzeug_fenster::lage_einnehmen(this, fenster_nummer::kompass_window, true);
    zeichnen();
    show();
}

void kompass_Window::zeichnen()
{
    const Kompass::anzeige_felder& a = Kompass::anzeige;
    zeichne(lb_zeiger_links, a.lb_zeiger_links);
    zeichne(lb_plg_dist2, a.lb_plg_dist2);
    zeichne(lb_zeiger_rechts, a.lb_zeiger_rechts);
    zeichne(lb_kurs, a.lb_kurs);
    zeichne(lb_wp_pos, a.lb_wp_pos);
    zeichne(lb_plg_Abst_txt, a.lb_plg_Abst_txt);
    zeichne(lb_wp_txt, a.lb_wp_txt);
    zeichne(lb_plg_dist1, a.lb_plg_dist1);
    zeichne(lb_slip_time, a.lb_slip_time);
}

// The place is stored while the window still has it. Kompass is told before the pointer is
// cleared, so during geschlossen wenn_offen still returns this window.
void kompass_Window::closeEvent(QCloseEvent* e)
{
    fenster_lage_merken(this, fenster_nummer::kompass_window);
    Kompass::geschlossen();
    // The window goes with its closing; a request to show it before it is gone builds a new one.
    if (einziges() == this)
        einziges() = nullptr;
    e->accept();
}

// Reacts to the release of whichever mouse button. The event is only observed: the base class
// result is passed on, so the label still gets its own handling.
bool kompass_Window::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease) {
        if (o == lb_wp_pos)
            lb_wp_pos_MouseUp();
        else if (o == lb_plg_dist1)
            lb_plg_dist1_MouseUp();
        else if (o == lb_plg_dist2)
            lb_plg_dist2_MouseUp();
    }
    return QWidget::eventFilter(o, e);
}

// The three labels share one action, so a click on the position or on either distance moves on to
// the next waypoint.
void kompass_Window::lb_wp_pos_MouseUp() { Kompass::naechster_wegpunkt(); }
void kompass_Window::lb_plg_dist1_MouseUp() { Kompass::naechster_wegpunkt(); }
void kompass_Window::lb_plg_dist2_MouseUp() { Kompass::naechster_wegpunkt(); }

void kompass_Window::Timer_route_beendet_Action()
{
    Kompass::route_halt_abgelaufen();
    Timer_route_beendet->stop();
}
