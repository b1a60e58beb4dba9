// The small route windows over the game as a user sees them: the compass in its states, the
// carrier jump display and the waypoint capture window with its hover countdown.

#include "core/aenderungs_meldungen.h"
#include "core/ed_route.h"
#include "core/event_auswertung_zustand.h"
#include "core/fenster_positionen.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/seitenfenster.h"
#include "programm/module_zuruecksetzen.h"
#include "routes/kompass.h"
#include "routes/planet_routen.h"
#include "store/routen_zustand.h"
#include "support/test_umgebung.h"
#include "support/ui/fenster_bild.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/korvane_app.h"
#include "ui/app/seitenfenster_register.h"
#include "ui/gemeinsam/fenster_lage.h"
#include "ui/routen/fc_routen_fenster.h"
#include "ui/routen/kompass_fenster.h"
#include "ui/routen/weg_punkt_aufnehmen.h"
#include "ui/routen/werkzeug_fenster.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace korvane_test;
namespace rb = Routenbearbeitung;
namespace ea = Event_auswertung;
namespace zvf = zentrale_variablen_festlegungen;
using Seitenfenster::fenster;

namespace {

// The colour lies in the label's own palette under WindowText, the role a QLabel draws its text
// with, so it can be read without searching a picture for it.
QColor text_farbe(const QLabel* l) { return l->palette().color(QPalette::WindowText); }

// Leaves no window of one test standing for the next: it closes the three windows the tests open,
// then has the closed ones destroyed at once.
void schliesse_alle()
{
    // A test may have closed its window itself or may never have opened one of these, so each is
    // closed only if it is open.
    for (fenster f : {fenster::kompass, fenster::fc_routen, fenster::weg_punkt_aufnehmen})
        Seitenfenster::schliesse_wenn_offen(f);
    // An object released with deleteLater() lives until its DeferredDelete event is delivered.
    // main() starts no event loop of the application that would do so between two tests, so the
    // events are delivered here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}

// Each test sets the program's shared state directly (routes, position, flags), opens its window
// by the way the program uses, and compares the labels and flags afterwards. The windows are
// fetched with wenn_offen(), which gives null when none is open. As that state is global, the
// tests depend on init() and cleanup() around them and must not rely on what another test left
// behind.
class tst_routen_fenster : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first init(). The tests open their windows through
    // Seitenfenster::zeige() and through signals, not by constructing them, so the connection has
    // to stand first.
    void initTestCase() { fenster_zugang::seitenfenster_verbinden(); }
    // Qt Test calls this before every test function and before every data row, so each row starts
    // from the reset modules.
    void init() { Grund_funktionen::alle_module_zuruecksetzen(); }
    // Also runs when a QVERIFY or QCOMPARE has failed. Those return from the test at once, so a
    // close() at the end of the test would then be skipped.
    void cleanup() { schliesse_alle(); }

    // A stored place above or left of the first display's usable area moves onto its edge.
    void nutzflaeche_data()
    {
        // QFETCH needs the very type a column was declared with, here qint64 like the fields of
        // the record.
        QTest::addColumn<qint64>("oben");
        QTest::addColumn<qint64>("links");
        QTest::addColumn<qint64>("oben_neu");
        QTest::addColumn<qint64>("links_neu");
        // The literals are wrapped in qint64() because a plain int would not match the column's
        // type. With the area starting at y = 30, a top of 0 becomes 30, while the left of 10 lies
        // inside and stays.
        QTest::newRow("oben 0") << qint64(0) << qint64(10) << qint64(30) << qint64(10);
        // The counterpart: 200 and 10 both lie inside the area, so nothing may move.
        QTest::newRow("oben 200") << qint64(200) << qint64(10) << qint64(200) << qint64(10);
        // The area starts at x = 0, so a left of -50 becomes 0 and the top stays at 200.
        QTest::newRow("links -50") << qint64(200) << qint64(-50) << qint64(200) << qint64(0);
    }
    void nutzflaeche()
    {
        QFETCH(qint64, oben);
        QFETCH(qint64, links);
        QFETCH(qint64, oben_neu);
        QFETCH(qint64, links_neu);
        fenster_positionen satz;
        satz.top = oben;
        satz.left = links;
        // The area is passed in, so the result does not depend on the screen of the machine. Its
        // top of 30 leaves a strip above it, as a panel would. The record is corrected in place.
        werkzeug_fenster::an_nutzflaeche_korrigieren(satz, QRect(0, 30, 1920, 1050));
        QCOMPARE(satz.top, oben_neu);
        QCOMPARE(satz.left, links_neu);
    }

    // The compass opens with its starting texts, on top and without taking the focus, switches
    // the status polling to 0.2 s, draws guidance, and keeps its place and clears the body when
    // closed.
    void kompass()
    {
        AufzeichnendeDienste dienste;
        // A value other than the expected one, so that the 12 checked below can only come from
        // opening the window.
        rb::m_timer_diff_lade_statusdaten = 300;
        if (const auto s = fenster_satz(fenster_nummer::kompass_window)) {
            s->left = 100;
            s->top = 120;
        }
        Seitenfenster::zeige(fenster::kompass);
        auto* k = kompass_Window::wenn_offen();
        QVERIFY(k);
        QVERIFY(rb::flag_kompass_window_open);
        // Counted in ticks of 1/60 s: 12 / 60 = 0.2 s.
        QCOMPARE(rb::m_timer_diff_lade_statusdaten, qint64(12));
        QVERIFY(rb::flag_timer_lade_statudaten_an);
        QVERIFY(k->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(k->windowFlags() & Qt::WindowDoesNotAcceptFocus);
        QCOMPARE(k->windowTitle(), QStringLiteral("Korvane: Kompass"));
        QCOMPARE(k->lb_kurs->text(), QStringLiteral("ohne"));
        QCOMPARE(k->lb_wp_pos->text(), QStringLiteral("Kein WP"));
        QCOMPARE(k->lb_plg_dist1->text(), QStringLiteral("ohne"));
        QCOMPARE(k->lb_plg_dist2->text(), QStringLiteral("ohne"));
        QCOMPARE(k->lb_plg_Abst_txt->text(), QStringLiteral("Plg / Abst:"));
        QVERIFY(k->lb_zeiger_links->text().isEmpty() && k->lb_zeiger_rechts->text().isEmpty());
        QCOMPARE(k->lb_wp_txt->text(), QStringLiteral("akt. WP"));
        QCOMPARE(k->lb_slip_time->text(), QStringLiteral("10"));
        QCOMPARE(text_farbe(k->lb_wp_pos), QColor(Qt::white));
        fenster_bild(*k, QStringLiteral("kompass_offen.png"));

        // Guidance to the first of two waypoints, the heading 20 degrees right of it.
        auto route = std::make_shared<ed_wegpunkte>();
        // Both points lie on the equator, east of the ship at 0 / 0, so the bearing to either is
        // exactly 90 degrees. On a radius of 3000000 m, 0.01 degrees are about 524 m.
        for (double lng : {0.01, 0.03}) {
            auto p = std::make_shared<ed_wegpunkt_position>();
            p->m_lat = 0;
            p->m_lng = lng;
            route->way_points.append(p);
        }
        // Zero-based, while the window counts from 1: index 0 is shown as "WP 1/2".
        route->w_akt_wp_index = 0;
        // The list shares the route object with the local pointer, so a change the window makes to
        // the index is seen through `route` below.
        rb::cl_planet_routen = {route};
        rb::w_akt_wp_route = 0;
        rb::flag_wp_route_ist_aktiv = true;
        rb::d_akt_planet_radius = 3000000;
        // 110 against a bearing of 90: the ship must turn 20 degrees left, which is why the left
        // pointer is expected to show "<<".
        rb::w_akt_kurs = 110;
        ea::d_akt_lat = 0;
        ea::d_akt_lng = 0;
        ea::d_akt_height = 2500;
        Kompass::update();
        QCOMPARE(k->lb_wp_txt->text(), QStringLiteral("Position WP 1/2"));
        QCOMPARE(k->lb_zeiger_links->text(), QStringLiteral("<<"));
        QCOMPARE(k->lb_kurs->text(), QStringLiteral("110"));
        fenster_bild(*k, QStringLiteral("kompass_route.png"));
        // A click on the position label steers to the next waypoint at the next refresh.
        QTest::mouseClick(k->lb_wp_pos, Qt::LeftButton);
        // The click itself changes only the index checked here; the labels follow with the
        // update() after it.
        QCOMPARE(route->w_akt_wp_index, 1);
        Kompass::update();
        QCOMPARE(k->lb_wp_txt->text(), QStringLiteral("Position WP 2/2"));
        // Index 1 is the last of the two points, so the second distance line has no further
        // waypoint to show.
        QCOMPARE(k->lb_plg_dist2->text(), QStringLiteral("Kein WP. mehr"));
        QCOMPARE(text_farbe(k->lb_wp_pos), QColor(23, 250, 255));
        fenster_bild(*k, QStringLiteral("kompass_naechster.png"));

        // Without a route: the position.
        rb::flag_wp_route_ist_aktiv = false;
        ea::d_akt_lat = -12.5;
        ea::d_akt_lng = 137.25;
        Kompass::update();
        // Without a route the same label carries latitude and longitude, each with six decimals:
        // -12.5 becomes "-12.500000".
        QCOMPARE(k->lb_wp_pos->text(), QStringLiteral("-12.500000 / 137.250000"));
        fenster_bild(*k, QStringLiteral("kompass_position.png"));

        // Body and id are filled first, so that the empty name and the -1 after closing prove that
        // closing cleared them.
        ea::e_akt_body = QStringLiteral("Testwelt 3");
        rb::w_akt_body_id = 3;
        k->close();
        QVERIFY(!rb::flag_kompass_window_open);
        QVERIFY(ea::e_akt_body.isEmpty());
        QCOMPARE(rb::w_akt_body_id, qint64(-1));
        const auto s = fenster_satz(fenster_nummer::kompass_window);
        QCOMPARE(s->width, qint64(410));
        QCOMPARE(s->height, qint64(48));
    }

    // The end-of-route hold runs out with the window's timer.
    void kompass_halt()
    {
        Seitenfenster::zeige(fenster::kompass);
        auto* k = kompass_Window::wenn_offen();
        QVERIFY(k);
        // The end of the route reaches the window as a signal, so the window has to be open before
        // it is emitted.
        emit aenderungs_meldungen::routen().kompass_route_beendet();
        QVERIFY(k->Timer_route_beendet->isActive());
        QCOMPARE(k->Timer_route_beendet->interval(), 30000);
        // Any value but -1 would do: the action must be seen to write the -1 itself. It is called
        // directly, so the test need not wait 30 seconds.
        Kompass::m_time_route_beendet = 10;
        k->Timer_route_beendet_Action();
        QCOMPARE(Kompass::m_time_route_beendet, qint64(-1));
        QVERIFY(!k->Timer_route_beendet->isActive());
    }

    // The jump display: starting lines and title, the countdown's lines, a click copying the next
    // target after a live event only, and its size kept when closed.
    void fc_sprunganzeige()
    {
        AufzeichnendeDienste dienste;
        auto route = std::make_shared<ed_route>();
        route->e_name = QStringLiteral("Nach Colonia");
        for (const char* name : {"Sol", "Jackson's Lighthouse", "Colonia"}) {
            auto z = std::make_shared<ed_routen_item>();
            z->e_name = QString::fromUtf8(name);
            route->cl_sprung_ziele.append(z);
        }
        rb::cl_fc_routen = {route};
        // This window is opened by the signal, and is closed by its counterpart below, instead of
        // through Seitenfenster::zeige().
        emit aenderungs_meldungen::routen().fc_sprungfenster_zeigen();
        auto* f = fc_RoutenWindow::wenn_offen();
        QVERIFY(f);
        QVERIFY(rb::flag_fc_routen_window_open);
        QCOMPARE(f->windowTitle(), QStringLiteral("Korvane: Routenanzeiger"));
        QCOMPARE(f->lb_sprung_info->text(), QStringLiteral("Kein Sprung anliegend"));
        QCOMPARE(f->lb_sprungziel->text(), QStringLiteral("Unbekannt"));
        QVERIFY(f->windowFlags() & Qt::WindowDoesNotAcceptFocus);
        fenster_bild(*f, QStringLiteral("fc_sprunganzeige_offen.png"));

        // Two indexes from 0: route 0 gives the title "Nach Colonia", and target 1 in it is
        // "Jackson's Lighthouse", the text the click has to copy.
        ea::w_akt_fc_route = 0;
        rb::w_akt_fc_sprung_ziel_index = 1;
        emit aenderungs_meldungen::routen().fc_sprung_anzeige(QStringLiteral("X9Z-1TT springt in: 12:34 Sprungabbruch möglich"),
                                                              QStringLiteral("ZieL: Jackson's Lighthouse"));
        QCOMPARE(f->windowTitle(), QStringLiteral("Korvane: Nach Colonia"));
        QCOMPARE(f->lb_sprung_info->text(), QStringLiteral("X9Z-1TT springt in: 12:34 Sprungabbruch möglich"));
        QCOMPARE(f->lb_sprungziel->text(), QStringLiteral("ZieL: Jackson's Lighthouse"));
        fenster_bild(*f, QStringLiteral("fc_sprunganzeige_countdown.png"));

        ea::flag_akt_event_zeit_ist_jetzt = false;
        QTest::mouseClick(f, Qt::LeftButton);
        QCOMPARE(dienste.anzahl(QStringLiteral("in_zwischenablage")), 0);
        ea::flag_akt_event_zeit_ist_jetzt = true;
        QTest::mouseClick(f, Qt::LeftButton);
        // Comparing the whole list also shows that exactly one copy was made, so the earlier click
        // added nothing.
        QCOMPARE(dienste.texte(QStringLiteral("in_zwischenablage")), QStringList{QStringLiteral("Jackson's Lighthouse")});

        emit aenderungs_meldungen::routen().fc_sprungfenster_schliessen();
        // wenn_offen() is asked right after this, so the closed window has to be destroyed first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!fc_RoutenWindow::wenn_offen());
        QVERIFY(!rb::flag_fc_routen_window_open);
        const auto s = fenster_satz(fenster_nummer::fc_routen_window);
        QCOMPARE(s->width, qint64(324));
        QCOMPARE(s->height, qint64(48));
    }

    // Resting on the button for two seconds stores one waypoint, leaving before stores none;
    // in immediate mode it is stored at the first run; without a position the button says why.
    // The timer is run by hand: each run stands for one second.
    void wegpunkt_aufnehmen_data()
    {
        QTest::addColumn<bool>("sofort");
        QTest::addColumn<double>("lat");
        QTest::addColumn<int>("laeufe");       // timer runs before the pointer leaves
        QTest::addColumn<QStringList>("texte"); // caption on entry and after each run
        QTest::addColumn<int>("wegpunkte");
        const QString speichern = QStringLiteral("Aktuelle Position speichern");
        // The captions are one more than the runs, as the first is read on entry: 2 runs give 3
        // texts.
        QTest::newRow("zwei Sekunden") << false << 10.5 << 2
                                       << QStringList{"Positionsübernahme in 2 sek.", "Positionsübernahme in 1 sek.",
                                                      "Position gespeichert"}
                                       << 1;
        QTest::newRow("nach einer Sekunde weg") << false << 10.5 << 1
                                                << QStringList{"Positionsübernahme in 2 sek.",
                                                               "Positionsübernahme in 1 sek."}
                                                << 0;
        // There is no countdown in this mode, so the caption on entry is still the resting one.
        QTest::newRow("sofort") << true << 10.5 << 1 << QStringList{speichern, "Position gespeichert"} << 1;
        // A latitude of 999 is outside -90 to 90 and stands for a missing position. The test
        // recognises this row by lat > 90.
        QTest::newRow("ohne Position") << false << 999.0 << 2
                                       << QStringList{"Positionsübernahme in 2 sek.", "Positionsübernahme in 1 sek.",
                                                      "Position ungültig"}
                                       << 0;
    }
    void wegpunkt_aufnehmen()
    {
        QFETCH(bool, sofort);
        QFETCH(double, lat);
        QFETCH(int, laeufe);
        QFETCH(QStringList, texte);
        QFETCH(int, wegpunkte);
        AufzeichnendeDienste dienste;
        zvf::flag_pos_uebernehme_ohne_verzug = sofort;
        ea::d_akt_lat = lat;
        ea::d_akt_lng = 20.25;
        // Away from the pointer, which would turn the window grey.
        if (const auto s = fenster_satz(fenster_nummer::weg_punkt_aufnehmen)) {
            s->left = 300;
            s->top = 300;
        }
        Seitenfenster::zeige(fenster::weg_punkt_aufnehmen);
        auto* w = weg_punkt_aufnehmen::wenn_offen();
        QVERIFY(w);
        QVERIFY(zvf::flag_pos_wdw_uebern_open);
        QCOMPARE(w->windowTitle(), QStringLiteral("Korvane: Wegpunkte"));
        QCOMPARE(w->bb_position_uebernehmen->text(), QStringLiteral("Aktuelle Position speichern"));
        fenster_bild(*w, QStringLiteral("wegpunkt_bereit.png"));
        // The window turns grey under the pointer and black again when it leaves.
        QCOMPARE(w->palette().color(QPalette::Window), QColor(Qt::black));
        QEnterEvent ueber(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(w, &ueber);
        QCOMPARE(w->palette().color(QPalette::Window), QColor(85, 85, 85));
        QEvent weg(QEvent::Leave);
        QCoreApplication::sendEvent(w, &weg);
        QCOMPARE(w->palette().color(QPalette::Window), QColor(Qt::black));

        QEvent rein(QEvent::Enter);
        QCoreApplication::sendEvent(w->bb_position_uebernehmen, &rein);
        QVERIFY(w->timer_ausloesung->isActive());
        QCOMPARE(w->timer_ausloesung->interval(), sofort ? 1 : 1000);
        QStringList gesehen{w->bb_position_uebernehmen->text()};
        // A spy records only what is emitted after it was made, so it has to stand before the
        // first run of the timer.
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        // In immediate mode the timer is due after 1 ms. Events handled here could fire it on top
        // of the run by hand, so no picture is taken.
        if (!sofort)
            fenster_bild(*w, QStringLiteral("wegpunkt_zaehlt.png"));
        for (int i = 0; i < laeufe; ++i) {
            w->timer_ausloesung_Action();
            gesehen.append(w->bb_position_uebernehmen->text());
        }
        // A reason too long for the button is cut there and whole in its tool tip.
        if (lat > 90) {
            QVERIFY(gesehen.last().startsWith(texte.last()));
            QVERIFY2(gesehen.last().endsWith(QStringLiteral("..")) && !gesehen.last().contains(QChar(0x2026)), qPrintable(gesehen.last()));
            // The place of the cut depends on text widths, so the checked caption is replaced by
            // its expected beginning and the whole list can be compared below.
            gesehen.last() = texte.last();
            QCOMPARE(w->bb_position_uebernehmen->toolTip(), QStringLiteral("Position ungültig oder nicht vorhanden"));
        }
        // The window stands over the game: no message box, the reason goes to the error line.
        QCOMPARE(dienste.anzahl(QStringLiteral("meldung")), 0);
        QCOMPARE(korvane_test::texte(fehlerzeile),
                 lat > 90 ? QStringList{QStringLiteral("Position ungültig oder nicht vorhanden")} : QStringList{});
        QCOMPARE(gesehen, texte);
        const auto route = rb::akt_wp_route();
        // No route exists until a first waypoint is stored, so a null route counts as 0 points.
        QCOMPARE(route ? route->way_points.size() : 0, qsizetype(wegpunkte));
        if (wegpunkte > 0) {
            // The timer stops once the point is stored, so a pointer that goes on resting does not
            // store it again.
            QVERIFY(!w->timer_ausloesung->isActive());
            // Immediate mode ran with 1 ms; after storing, the interval is back at 1000 in both
            // modes.
            QCOMPARE(w->timer_ausloesung->interval(), 1000);
            fenster_bild(*w, QStringLiteral("wegpunkt_gespeichert.png"));
        }
        if (lat > 90)
            fenster_bild(*w, QStringLiteral("wegpunkt_ohne_position.png"));

        QEvent raus(QEvent::Leave);
        QCoreApplication::sendEvent(w->bb_position_uebernehmen, &raus);
        // In the row that leaves after one second this is what ends the countdown: with the timer
        // stopped, no later run can store the point.
        QVERIFY(!w->timer_ausloesung->isActive());
        QCOMPARE(w->bb_position_uebernehmen->text(), QStringLiteral("Aktuelle Position speichern"));

        w->close();
        QVERIFY(!zvf::flag_pos_wdw_uebern_open);
        const auto s = fenster_satz(fenster_nummer::weg_punkt_aufnehmen);
        QCOMPARE(s->width, qint64(218));
        QCOMPARE(s->height, qint64(38));
    }
};

// Written out instead of QTEST_MAIN because the windows need the program's own application class.
// It must exist before any widget, and the test environment is set up before the test object runs.
// qExec() returns the number of failures, so the exit code is 0 only when all tests passed.
int main(int argc, char* argv[])
{
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_routen_fenster test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_routen_fenster.moc"
