// Where the main window's controls stand, as built from its tables: at the design size, after a
// resize and back, and the voucher summary between its least and largest width.

#include "bgs/tick_liste.h"
#include "bgs/tick_quellen.h"
#include "core/aenderungs_meldungen.h"
#include "core/datei_ein_und_ausgabe_zustand.h"
#include "core/ed_tick_ergebnis.h"
#include "core/grund_funktionen_zustand.h"
#include "core/textdaten.h"
#include "core/protokoll.h"
#include "core/uhr.h"
#include "journal/event_auswertung.h"
#include "programm/periodische_auswertung_zustand.h"
#include "store/speicher_intern.h"
#include "core/ed_bio_daten.h"
#include "exploration/bio_referenz.h"
#include "core/ed_cmdr.h"
#include "core/ed_route.h"
#include "core/ed_systeme.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "programm/anbindungen.h"
#include "programm/module_zuruecksetzen.h"
#include "support/test_umgebung.h"
#include "ui/hauptfenster/haupt_fenster_groesse.h"
#include "support/ui/fenster_bild.h"
#include "support/ui/punkte_pruefung.h"
#include "support/ui/schrift_auf_zeit.h"
#include "support/ui/tipp_beim_verweilen.h"
#include "programm/periodische_auswertung.h"
#include "routes/status_datei.h"
#include "ui/app/korvane_app.h"
#include "ui/app/start_ablauf.h"
#include "ui/gemeinsam/haken_beschriftung.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/gemeinsam/punkte_label.h"
#include "ui/gemeinsam/rechteck.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/gemeinsam/tab_leiste.h"
#include "ui/gemeinsam/tab_seite.h"
#include "ui/hauptfenster/alle_seiten.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace korvane_test;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

// A control's rectangle in the window's content coordinates.
QRect im_fenster(const Haupt_fenster& f, const QString& name)
{
    // Controls are looked up by name, so the tables can cover every page without a member path for
    // each row.
    auto* w = f.element_als<QWidget>(name);
    // A name that finds nothing gives an empty rectangle. The rows all have positive sizes, so the
    // comparison fails under that control's name instead of crashing on a null pointer.
    if (!w)
        return {};
    // Controls sit nested in pages and groups, so pos() would only be relative to the direct
    // parent. mapTo() needs f.inhalt() to be an ancestor of the control.
    return QRect(w->mapTo(f.inhalt(), QPoint(0, 0)), w->size());
}

}

// Two position tests share one table, and a third checks a single width that doesn't simply follow
// the window. Every data row builds its own Haupt_fenster, so no row inherits a size from the one
// before. No test switches tabs, so controls on pages that aren't showing must have their place
// too.
class tst_haupt_fenster_lagen : public QObject {
    Q_OBJECT

    void lage_data()
    {
        // Not a slot, so Qt Test doesn't run it by itself; the two _data slots call it. Reading a
        // row: a changed x or y means the control moves with the right or lower edge, a changed
        // width or height means it stretches, and equal rectangles mean it stays at the top left.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("entwurf");
        QTest::addColumn<QRect>("groesser"); // 100 pixels wider and higher
        // The control's name is also the row's tag, so a failure names the control.
        const auto zeile = [](const char* n, QRect a, QRect b) { QTest::newRow(n) << QString::fromLatin1(n) << a << b; };
        // Status strip and frame
        zeile("la_fehleranzeige", {20, 565, 724, 20}, {120, 665, 724, 20});
        zeile("Label6", {748, 569, 202, 15}, {848, 669, 202, 15});
        zeile("la_anzeige_status", {246, 0, 424, 20}, {246, 0, 424, 20});
        zeile("BevelButton1", {941, 20, 22, 22}, {1041, 20, 22, 22});
        zeile("la_fc_jump_anzeige", {598, 40, 365, 20}, {698, 40, 365, 20});
        zeile("tp_main_tab", {10, 68, 950, 485}, {10, 68, 1050, 585});
        // The pages start 2 right of and 20 below the frame and end at its right edge: 12 + 948 =
        // 10 + 950. The same holds enlarged: 12 + 1048 = 10 + 1050.
        zeile("tp_main_tab_pp", {12, 88, 948, 463}, {12, 88, 1048, 563});
        // The first segment 160 wide and five of 112: the strip is as wide as its segments.
        zeile("tp_main_tab_sb", {10, 68, 720, 22}, {10, 68, 720, 22});
        zeile("bb_zentraler_tab", {936, 68, 22, 22}, {1036, 68, 22, 22});
        // BGS evaluation (the voucher summary is 245 at the design size, see below)
        zeile("lb_bgs_ergebnisse", {19, 369, 932, 151}, {19, 369, 1032, 251});
        zeile("pb_discord_kopieren", {368, 524, 215, 22}, {468, 624, 215, 22});
        zeile("cb_fraktion_abkuerzen", {595, 524, 20, 20}, {695, 624, 20, 20});
        zeile("cb_fraktion_abkuerzen_tx", {618, 524, 189, 20}, {718, 624, 189, 20});
        // Enlarged by 100 this is 342, not 345: the anchors count from 242, and the least width of
        // 245 only hides that at the design size.
        zeile("LB_kgb_anz_etc", {709, 112, 245, 200}, {709, 112, 342, 200});
        zeile("lb_fraktionen_bgs", {284, 112, 210, 200}, {284, 112, 210, 200});
        zeile("tf_linux_zeit", {214, 200, 62, 22}, {214, 200, 62, 22});
        // Missions
        zeile("Label7", {19, 98, 193, 20}, {19, 98, 193, 20});
        zeile("tp_missionen", {18, 154, 922, 390}, {18, 154, 1022, 490});
        zeile("tp_missionen_sb", {18, 154, 462, 22}, {18, 154, 462, 22});
        zeile("lb_aktive_missionen", {29, 189, 901, 344}, {29, 189, 1001, 444});
        zeile("lb_beendete_missionen", {29, 184, 901, 321}, {29, 184, 1001, 421});
        zeile("pb_beendete_mission_speichern", {394, 517, 262, 22}, {494, 617, 262, 22});
        // Exploration
        zeile("la_akt_system", {80, 129, 175, 20}, {80, 129, 175, 20});
        // The system list takes all the extra width while the side tabs only move, so the gap of
        // 12 stays: 20 + 632 to 664, then 20 + 732 to 764.
        zeile("LB_starsystem", {20, 180, 632, 351}, {20, 180, 732, 451});
        zeile("tp_alle_sys_besond", {664, 112, 291, 429}, {764, 112, 291, 529});
        zeile("tp_alle_sys_besond_sb", {665, 112, 285, 22}, {765, 112, 285, 22});
        zeile("tp_alle_sys_besond_pp", {665, 132, 289, 407}, {765, 132, 289, 507});
        // The two groups of the first side page share the extra height (half each).
        zeile("gb_wertv_planeten", {671, 140, 270, 206}, {771, 140, 270, 256});
        // Its half of the 100 shows twice: the group above pushes it down by 50 (380 to 430), and
        // it grows by 50 itself (144 to 194).
        zeile("lb_bio_signale", {681, 380, 256, 144}, {781, 430, 256, 194});
        // Moves right but keeps its height, unlike LB_nicht_abgegebene_systeme below, which grows
        // by the full 100.
        zeile("lb_alle_bios_system", {667, 141, 283, 389}, {767, 141, 283, 389});
        zeile("Label20", {672, 143, 76, 20}, {772, 143, 76, 20});
        zeile("LB_nicht_abgegebene_systeme", {672, 175, 280, 346}, {772, 175, 280, 446});
        // Commander data
        zeile("pu_cmdr_daten_ausw", {142, 121, 201, 20}, {142, 121, 201, 20});
        // Routes
        zeile("tp_routen1", {21, 101, 930, 442}, {21, 101, 1030, 542});
        zeile("tp_routen_sb", {21, 101, 422, 22}, {21, 101, 422, 22});
        zeile("tp_routen_pp", {23, 123, 928, 420}, {23, 123, 1028, 520});
        zeile("bb_hile_hf_utab_routen", {929, 101, 22, 22}, {1029, 101, 22, 22});
        zeile("lb_rs_route", {321, 135, 606, 387}, {321, 135, 706, 487});
        zeile("pb_fc_route_berechnen", {70, 246, 210, 20}, {70, 246, 210, 20});
        // Only the height grows here; lb_rs_route above grows both ways.
        zeile("lb_fc_route", {314, 143, 631, 392}, {314, 143, 631, 492});
        zeile("gb_fc_daten_eingabe", {30, 343, 270, 138}, {30, 343, 270, 138});
        zeile("tf_eingabe_tritium_tank", {203, 420, 75, 22}, {203, 420, 75, 22});
        zeile("Label39", {42, 347, 251, 20}, {42, 347, 251, 20});
        // Data editing
        zeile("tp_datenbearbeitung_grd", {23, 128, 922, 412}, {23, 128, 1022, 512});
        zeile("lb_anz_bio_daten", {48, 165, 353, 301}, {48, 165, 453, 401});
        zeile("GroupBox2", {418, 157, 515, 365}, {518, 157, 515, 465});
        zeile("pb_ubernehme_bio_daten", {816, 495, 106, 20}, {916, 595, 106, 20});
        zeile("lb_auswahl_daten_fuer_bios", {685, 329, 237, 157}, {785, 329, 237, 257});
        // Follows the lower edge but keeps its width of 353, although the list above it widens to
        // 453.
        zeile("pp_eingabe_bio_daten", {48, 475, 353, 45}, {48, 575, 353, 45});
        zeile("pb_daten_neu_einlesen", {251, 384, 284, 20}, {251, 384, 284, 20});
    }

private slots:
    void initTestCase()
    {
        zvf::lege_farbschema_fest(false, farbe_rgb(255, 255, 255), farbe_rgb(0, 0, 0));
    }
    // Qt Test calls this before every data row, so each window is built on freshly reset module
    // state.
    void init() { Grund_funktionen::alle_module_zuruecksetzen(); }

    // Qt Test finds a test's data by the slot name with _data added, so each test needs its own
    // forwarding slot.
    void lage_bei_entwurfsgroesse_data() { lage_data(); }
    void lage_bei_entwurfsgroesse()
    {
        QFETCH(QString, name);
        QFETCH(QRect, entwurf);
        Haupt_fenster f;
        f.show();
        // Positions are read only once the window is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(im_fenster(f, name), entwurf);
    }

    void lage_nach_vergroesserung_data() { lage_data(); }
    void lage_nach_vergroesserung()
    {
        QFETCH(QString, name);
        QFETCH(QRect, groesser);
        Haupt_fenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // The two numbers are added to the design size, not to the current size, which is why 0, 0
        // below leads back to it.
        groesse_setzen(f, 100, 100);
        QCOMPARE(im_fenster(f, name), groesser);
        // Back at the design size, nothing has drifted.
        groesse_setzen(f, 0, 0);
        QFETCH(QRect, entwurf);
        // Catches controls that return a little off, for instance where the extra height was
        // halved.
        QCOMPARE(im_fenster(f, name), entwurf);
    }

    // The voucher summary follows its anchors between 245 and 395 pixels.
    void gutschein_liste_breite_data()
    {
        // dx is the extra window width, rahmen the expected width of tp_main_tab (950 + dx), liste
        // that of the summary.
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("rahmen");
        QTest::addColumn<int>("liste");
        QTest::newRow("Entwurf: 242 wird 245") << 0 << 950 << 245;
        QTest::newRow("plus 100") << 100 << 1050 << 342;
        // The anchors would give 242 + 200 = 442; the greatest width holds it at 395.
        QTest::newRow("plus 200: Rahmen über 1100") << 200 << 1150 << 395;
        QTest::newRow("plus 140: Anker gäben 382") << 140 << 1090 << 382;
        // With the row above, this brackets the frame width of 1100, reached at dx 150: 1090 still
        // follows the anchors, 1110 gives 395 where they would give 402.
        QTest::newRow("plus 160: Rahmen über 1100") << 160 << 1110 << 395;
    }
    void gutschein_liste_breite()
    {
        QFETCH(int, dx);
        QFETCH(int, rahmen);
        QFETCH(int, liste);
        Haupt_fenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        groesse_setzen(f, dx, 0);
        // Checked first because the list's width depends on the frame's: a wrong resize fails here
        // and isn't mistaken for a wrong list width.
        QCOMPARE(f.tp_main_tab->width(), rahmen);
        QCOMPARE(f.seite_bgs()->LB_kgb_anz_etc->width(), liste);
    }
};

int main(int argc, char* argv[])
{
    // Qt needs the application object before the first widget is made, so this stays ahead of the
    // tests.
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_haupt_fenster_lagen test;
    // qExec() returns the number of failed tests, so the exit code is zero only when none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_haupt_fenster_lagen.moc"
