/*
 * Keeps at most one registered carrier jump window and fills its two labels from the routes
 * notices. instanz builds and opens the window or hands back the registered one; after that a jump
 * notice rewrites the lines, and a row-choice notice refreshes the title. While the window is open
 * a flag in Routenbearbeitung is set; closing clears it, stores the window's place and gives up
 * the pointer, so the next instanz starts afresh.
 */
#include "ui/routen/fc_routen_fenster.h"

#include "core/fenster_vorgaben.h"
#include "core/aenderungs_meldungen.h"
#include "core/fenster_positionen.h"
#include "core/protokoll.h"
#include "core/textdaten.h"
#include "routes/fc_sprung_anzeige.h"
#include "store/routen_zustand.h"
#include "ui/gemeinsam/fenster_bauer.h"
#include "ui/gemeinsam/fenster_lage.h"
#include "ui/routen/werkzeug_fenster.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

namespace rb = Routenbearbeitung;

namespace {

constexpr QSize k_groesse{int(zentrale_variablen_festlegungen::k_fc_routen_breite), int(zentrale_variablen_festlegungen::k_fc_routen_hoehe)};

// clang-format off
constexpr element_zeile k_tabelle[] = {
    {"lb_sprung_info", element_art::label, "", 0, 4, 0, 316, 20, "", 0, "00:00 min", "farbe=255,255,255;schrift", ""},
    {"lb_sprungziel", element_art::label, "", 0, 4, 21, 316, 20, "", 0, "Untitled", "farbe=255,255,255;schrift", ""},
};
// clang-format on

QPointer<fc_RoutenWindow>& einziges() // kein Modulzustand: the one window while it lives, no data
{
    // QPointer turns null by itself when the window is destroyed, so a window deleted without a
    // close event is not handed out either.
    static QPointer<fc_RoutenWindow> fenster;
    return fenster;
}

}

fc_RoutenWindow* fc_RoutenWindow::instanz()
{
    // The pointer is set before oeffnen runs, so a call back into instanz during opening finds
    // this window instead of building a second one. A window already open is returned as it
    // stands, without being placed or shown again.
    if (!einziges()) {
        einziges() = new fc_RoutenWindow();
        einziges()->oeffnen();
    }
    return einziges();
}

fc_RoutenWindow* fc_RoutenWindow::wenn_offen() { return einziges(); }

fc_RoutenWindow::fc_RoutenWindow()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("fc_RoutenWindow"));
    werkzeug_fenster::einrichten(this, k_groesse, QStringLiteral("Korvane: FC-Sprunganzeige"));
    m_bauer = std::make_unique<fenster_bauer>(this, k_groesse, this);
    const QString fehler = m_bauer->baue(k_tabelle);
    m_bauer->schliesse_ab();
    if (!fehler.isEmpty())
        Grund_funktionen::melde_fehler(korvane_programm(), QStringLiteral("FC-Sprunganzeige unvollständig"), fehler);
    lb_sprung_info = m_bauer->element_als<QLabel>(QStringLiteral("lb_sprung_info"));
    lb_sprungziel = m_bauer->element_als<QLabel>(QStringLiteral("lb_sprungziel"));
    auto& routen = aenderungs_meldungen::routen();
    connect(&routen, &routen_meldungen::fc_sprung_anzeige, this, &fc_RoutenWindow::sprung_anzeige);
    connect(&routen, &routen_meldungen::fc_zeile_gewaehlt, this, &fc_RoutenWindow::setze_fenster_titel);
}

// Defined here because destroying the unique_ptr needs the full type of fenster_bauer, which the
// header only declares.
fc_RoutenWindow::~fc_RoutenWindow() = default;

void fc_RoutenWindow::oeffnen()
{
    rb::flag_fc_routen_window_open = true;
    lb_sprung_info->setText(QStringLiteral("Kein Sprung anliegend"));
    lb_sprungziel->setText(Textdaten::wtxt_oder(Textdaten::k_wtxt_Unbekannt, QStringLiteral("Unbekannt")));
    setze_fenster_titel();
    // Placed before show, so the window does not appear elsewhere first and then jump.
    werkzeug_fenster::lage_einnehmen(this, fenster_nummer::fc_routen_window, true);
    show();
}

void fc_RoutenWindow::setze_fenster_titel()
{
    const QString titel = rb::fc_fenster_titel();
    if (windowTitle() != titel)
        setWindowTitle(titel);
}

void fc_RoutenWindow::sprung_anzeige(const QString& info, const QString& ziel)
{
    if (lb_sprung_info->text() != info)
        lb_sprung_info->setText(info);
    if (lb_sprungziel->text() != ziel)
        lb_sprungziel->setText(ziel);
    // The carrier route page may have chosen another route since the last step.
    setze_fenster_titel();
}

// The pointer is cleared only while it still names this window, so a late close event cannot
// unregister a window built since.
void fc_RoutenWindow::closeEvent(QCloseEvent* e)
{
    rb::flag_fc_routen_window_open = false;
    fenster_lage_merken(this, fenster_nummer::fc_routen_window);
    // The window goes with its closing; a request to show it before it is gone builds a new one.
    if (einziges() == this)
        einziges() = nullptr;
    e->accept();
}

void fc_RoutenWindow::mousePressEvent(QMouseEvent* e)
{
    rb::fc_naechstes_ziel_kopieren();
    e->accept();
}
