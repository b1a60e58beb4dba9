#include "core/fenster_positionen.h"
#include "core/fenster_vorgaben.h"
#include "core/grund_funktionen_zustand.h"
#include "core/platz_neben.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "support/test_umgebung.h"
#include "programm/module_zuruecksetzen.h"

#include <QtTest>

using namespace korvane_test;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

// The records a collection holds: one for each window number.
constexpr int k_saetze = fenster_nummer::letzte + 1;

// One display of `breite` by `hoehe` as the first display, for the next question of the logic.
void ein_bildschirm(AufzeichnendeDienste& fake, int breite, int hoehe)
{
    fake.antworte(QStringLiteral("bildschirme"), QVariantList{QVariantList{0, 0, breite, hoehe}});
}

QList<qint64> geometrie(const std::shared_ptr<fenster_positionen>& f)
{
    return f ? QList<qint64>{f->left, f->top, f->width, f->height} : QList<qint64>{};
}

std::shared_ptr<fenster_positionen> neuer_datensatz(qint64 wert)
{
    auto f = std::make_shared<fenster_positionen>();
    f->left = f->top = f->width = f->height = wert;
    return f;
}

}

class tst_fenster_geometrie : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init_test_umgebung(); }
    void init()
    {
        Grund_funktionen::alle_module_zuruecksetzen();
    }

    void vorgaben_nach_bildschirmgroesse_data()
    {
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<int>("fenster");
        QTest::addColumn<QList<qint64>>("erwartet");
        // The compass (drawn 410 wide), the waypoint capture window (218) and the carrier jump
        // window (324) as a row centred on the display, 12 pixels apart for their frames.
        const QList<QList<qint64>> voll_hd = {
            {100, 100, 970, 590}, {1124, 20, 314, 48}, {1760, 680, 160, 326}, {472, 20, 314, 48},
            {100, 100, 970, 590}, {1558, 100, 200, 60}, {894, 20, 214, 38},  {1559, 200, 360, 60},
            {2, 985, 180, 90},    {100, 150, 970, 590}, {90, 120, 970, 590}};
        for (int n = 0; n < voll_hd.size(); ++n)
            QTest::addRow("1920x1080 fenster %d", n) << 1920 << 1080 << n << voll_hd[n];
        // Halved odd widths lose their fraction only at the end.
        QTest::newRow("1365 fenster 1") << 1365 << 768 << 1 << QList<qint64>{846, 20, 314, 48};
        QTest::newRow("1365 fenster 3") << 1365 << 768 << 3 << QList<qint64>{194, 20, 314, 48};
        QTest::newRow("1365 fenster 6") << 1365 << 768 << 6 << QList<qint64>{616, 20, 214, 38};
        // Cut toward zero, not down: 200.5 - 205 = -4.5 gives -4. A display narrower than the
        // compass holds one window per line; the lines stand below the main window's menu bar,
        // which keeps its place at the design font.
        QTest::newRow("401 fenster 3") << 401 << 600 << 3 << QList<qint64>{-4, 148, 314, 48};
        QTest::newRow("400 fenster 3") << 400 << 600 << 3 << QList<qint64>{-5, 148, 314, 48};
        // The missions due at the display's right edge, as wide as the room right of the main
        // window's controls leaves, between their least and their design width.
        QTest::newRow("1366 fenster 7") << 1366 << 768 << 7 << QList<qint64>{1064, 200, 301, 60};
        QTest::newRow("1280 fenster 7") << 1280 << 720 << 7 << QList<qint64>{979, 200, 300, 60};
        // Nothing is held within the display.
        QTest::newRow("hoehe 300 fenster 2") << 400 << 300 << 2 << QList<qint64>{240, -100, 160, 326};
        QTest::newRow("1280x800 fenster 8") << 1280 << 800 << 8 << QList<qint64>{2, 705, 180, 90};
    }
    void vorgaben_nach_bildschirmgroesse()
    {
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        QFETCH(int, fenster);
        QFETCH(QList<qint64>, erwartet);
        AufzeichnendeDienste fake;
        ein_bildschirm(fake, breite, hoehe);
        zvf::default_fenster_daten(-1);
        const auto& vorgaben = Grund_funktionen::cl_default_fenster_daten;
        QCOMPARE(vorgaben.size(), k_saetze);
        QVERIFY(std::all_of(vorgaben.cbegin(), vorgaben.cend(), [](const auto& f) { return f && f->window == -1; }));
        QCOMPARE(geometrie(vorgaben.value(fenster)), erwartet);
        // The current records are untouched until they are reset.
        QVERIFY(!Grund_funktionen::cl_fenster_daten.value(fenster));
    }

    // Windows drawn larger for a larger font: sizes and the distances from the display's edges
    // grow by the factor; a window placed from the top left keeps within the display as far as
    // its size lets it; the factor 1 is the design geometry.
    void vorgaben_bei_faktor_data()
    {
        QTest::addColumn<double>("faktor");
        QTest::addColumn<int>("fenster");
        QTest::addColumn<QList<qint64>>("erwartet");
        QTest::newRow("1 haupt") << 1.0 << 0 << QList<qint64>{100, 100, 970, 590};
        QTest::newRow("unter 1 haupt") << 0.5 << 0 << QList<qint64>{100, 100, 970, 590};
        QTest::newRow("1.5 haupt") << 1.5 << 0 << QList<qint64>{150, 150, 1455, 885};
        // The three windows at the top as a row centred on the display, at their drawn sizes.
        QTest::newRow("1.5 kompass") << 1.5 << 3 << QList<qint64>{234, 20, 471, 72};
        QTest::newRow("1.5 wegpunkte") << 1.5 << 6 << QList<qint64>{861, 20, 321, 57};
        QTest::newRow("1.5 fc") << 1.5 << 1 << QList<qint64>{1200, 20, 471, 72};
        QTest::newRow("1.5 planeten") << 1.5 << 2 << QList<qint64>{1680, 480, 240, 489};
        QTest::newRow("1.5 waren") << 1.5 << 5 << QList<qint64>{1377, 150, 300, 90};
        QTest::newRow("1.5 fällige") << 1.5 << 7 << QList<qint64>{1469, 300, 450, 90};
        QTest::newRow("1.5 prospektor") << 1.5 << 8 << QList<qint64>{3, 937, 270, 135};
        QTest::newRow("1.5 fraktion") << 1.5 << 10 << QList<qint64>{135, 155, 1455, 885}; // its frame still above the lower edge
        // Wider than the display: at its left edge and below the top strip.
        QTest::newRow("2 haupt") << 2.0 << 0 << QList<qint64>{0, 40, 1940, 1180};
    }
    void vorgaben_bei_faktor()
    {
        QFETCH(double, faktor);
        QFETCH(int, fenster);
        QFETCH(QList<qint64>, erwartet);
        AufzeichnendeDienste fake;
        ein_bildschirm(fake, 1920, 1080);
        zvf::default_fenster_daten(-1, faktor);
        QCOMPARE(geometrie(Grund_funktionen::cl_default_fenster_daten.value(fenster)), erwartet);
    }

    // The compass, the waypoint capture window and the carrier jump window at their built-in
    // places, with the frames the placing keeps clear for them (a title bar of 24 pixels, edges
    // of 4): no two of them overlap, none reaches the main window's title bar or its menu bar
    // (24 pixels at the design font, grown with it), and they stand as a row centred on the
    // display. At the design font the main window keeps its place; at a factor it stays on the
    // display.
    void obere_reihe_ueberdeckt_nichts_data()
    {
        QTest::addColumn<QSize>("schirm");
        QTest::addColumn<double>("faktor");
        for (const QSize s : {QSize(1920, 1200), QSize(1920, 1080), QSize(1366, 768), QSize(1280, 1024), QSize(1280, 720),
                              QSize(1024, 768)})
            for (const double f : {1.0, 1.111, 1.25, 1.333, 1.5, 1.751, 2.0})
                QTest::addRow("%dx%d %.3f", s.width(), s.height(), f) << s << f;
    }
    void obere_reihe_ueberdeckt_nichts()
    {
        QFETCH(QSize, schirm);
        QFETCH(double, faktor);
        AufzeichnendeDienste fake;
        ein_bildschirm(fake, schirm.width(), schirm.height());
        zvf::default_fenster_daten(-1, faktor);
        const auto& v = Grund_funktionen::cl_default_fenster_daten;
        const auto gezeichnet = [&](int nr, int breite, int hoehe) {
            return QRect(int(v[nr]->left), int(v[nr]->top), qRound(breite * faktor), qRound(hoehe * faktor));
        };
        // The frames: the strip's windows of fixed size; the main window's title bar and menu bar.
        const auto rahmen = [](const QRect& g) { return g.adjusted(-4, -24, 4, 4); };
        const QList<QRect> reihe{rahmen(gezeichnet(3, 410, 48)), rahmen(gezeichnet(6, 218, 38)),
                                 rahmen(gezeichnet(1, 324, 48))};
        const QRect haupt(int(v[0]->left), int(v[0]->top), int(v[0]->width), int(v[0]->height));
        const int menue = qRound(24 * faktor);
        const QRect leisten(haupt.left() - 4, haupt.top() - 24, haupt.width() + 8, 24 + menue);
        for (int i = 0; i < reihe.size(); ++i) {
            QVERIFY2(!reihe[i].intersects(leisten),
                     qPrintable(QStringLiteral("Fenster %1 (oben %2..%3) über Titel- oder Menüleiste (%4..%5)")
                                    .arg(i)
                                    .arg(reihe[i].top())
                                    .arg(reihe[i].bottom())
                                    .arg(leisten.top())
                                    .arg(leisten.bottom())));
            for (int j = i + 1; j < reihe.size(); ++j)
                QVERIFY2(!reihe[i].intersects(reihe[j]), qPrintable(QStringLiteral("Fenster %1 über %2").arg(i).arg(j)));
            // On the display, where it is as wide as the window.
            if (reihe[i].width() <= schirm.width())
                QVERIFY(reihe[i].left() >= 0 && reihe[i].right() < schirm.width());
            // The row's top leaves 20 pixels for the title bar on the display.
            QVERIFY(reihe[i].top() + 24 - 20 >= 0);
        }
        // Each line centred: the windows on one height begin and end as far from the edges.
        QMap<int, QRect> zeilen;
        for (const QRect& r : reihe)
            zeilen[r.top()] = zeilen.value(r.top(), r) | r;
        for (const QRect& z : std::as_const(zeilen))
            QVERIFY2(std::abs(z.left() - (schirm.width() - 1 - z.right())) <= 1,
                     qPrintable(QStringLiteral("%1..%2").arg(z.left()).arg(z.right())));
        if (faktor == 1.0)
            QCOMPARE(geometrie(v[0]), QList<qint64>({100, 100, 970, 590}));
        else if (haupt.top() > 40)
            QVERIFY(haupt.bottom() + 5 < schirm.height());
    }

    // Where the main window goes and where the row stands: the main window just below the row's
    // frames with its title bar where it still fits on the display, else the row just below the
    // main window's menu bar.
    void hauptfenster_und_reihe_data()
    {
        QTest::addColumn<QSize>("schirm");
        QTest::addColumn<double>("faktor");
        QTest::addColumn<qint64>("haupt_oben");
        QTest::addColumn<qint64>("reihe_oben");
        // The row 84 high from 20, its lower edge of 4 and the title bar of 24: 20 + 84 + 4 + 24.
        QTest::newRow("1920x1200 1.751") << QSize(1920, 1200) << 1.751 << qint64(136) << qint64(20);
        QTest::newRow("1920x1200 1") << QSize(1920, 1200) << 1.0 << qint64(100) << qint64(20);
        // No room below the row: the main window at 40, its menu bar of 27 and the row's title bar.
        QTest::newRow("1280x720 1.111") << QSize(1280, 720) << 1.111 << qint64(40) << qint64(40 + 27 + 24);
        QTest::newRow("1280x720 1.751") << QSize(1280, 720) << 1.751 << qint64(40) << qint64(40 + 42 + 24);
    }
    void hauptfenster_und_reihe()
    {
        QFETCH(QSize, schirm);
        QFETCH(double, faktor);
        QFETCH(qint64, haupt_oben);
        QFETCH(qint64, reihe_oben);
        AufzeichnendeDienste fake;
        ein_bildschirm(fake, schirm.width(), schirm.height());
        zvf::default_fenster_daten(-1, faktor);
        const auto& v = Grund_funktionen::cl_default_fenster_daten;
        QCOMPARE(v[0]->top, haupt_oben);
        QCOMPARE(v[3]->top, reihe_oben);
    }

    // A window opened for another (the help for the window that asked): beside it where the room
    // allows, on the side with room; where no side has room, covering the least of it.
    void platz_neben_dem_fragenden_data()
    {
        QTest::addColumn<QRect>("frei");
        QTest::addColumn<QRect>("frager");
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<QPoint>("platz");
        const QRect gross(0, 0, 1920, 1170);
        const QSize hilfe(1070, 830);
        QTest::newRow("rechts daneben") << gross << QRect(100, 100, 600, 400) << hilfe << QPoint(700, 100);
        // Level with the window's top as far as the room's lower edge allows.
        QTest::newRow("rechts, angehoben") << gross << QRect(20, 600, 800, 500) << hilfe << QPoint(820, 340);
        QTest::newRow("links daneben") << gross << QRect(1200, 50, 700, 600) << hilfe << QPoint(130, 50);
        QTest::newRow("darunter") << QRect(0, 0, 1366, 738) << QRect(0, 0, 1366, 270) << QSize(1070, 460) << QPoint(0, 270);
        QTest::newRow("darueber") << gross << QRect(0, 700, 1920, 470) << QSize(1070, 600) << QPoint(0, 100);
        // No side has room: at the side that leaves most of the window free.
        QTest::newRow("zu eng, rechter Rand") << QRect(0, 0, 1366, 738) << QRect(100, 84, 800, 600) << QSize(1070, 713)
                                              << QPoint(296, 25);
        QTest::newRow("zu eng, linker Rand") << QRect(0, 0, 1366, 738) << QRect(500, 84, 800, 600) << QSize(1070, 713)
                                             << QPoint(0, 25);
        // In a corner: pushed into the room's far corner it covers less than beside any side.
        QTest::newRow("zu eng, Ecke") << QRect(0, 0, 1366, 738) << QRect(0, 0, 800, 500) << QSize(1070, 713)
                                      << QPoint(296, 25);
        // A window as large as the room covers it wholly wherever it goes: it stays in the room.
        QTest::newRow("Fenster so gross wie der Schirm") << QRect(0, 0, 1366, 738) << QRect(0, 0, 1366, 738)
                                                         << QSize(1070, 738) << QPoint(296, 0);
        // A room on a second screen, right of the first.
        QTest::newRow("zweiter Schirm") << QRect(1920, 0, 1366, 738) << QRect(1950, 30, 200, 100) << QSize(1070, 700)
                                        << QPoint(2150, 30);
        // Wider than the room: at its left edge.
        QTest::newRow("breiter als der Schirm") << QRect(0, 0, 1000, 700) << QRect(0, 0, 300, 200) << QSize(1070, 500)
                                                << QPoint(0, 200);
    }
    void platz_neben_dem_fragenden()
    {
        QFETCH(QRect, frei);
        QFETCH(QRect, frager);
        QFETCH(QSize, groesse);
        QFETCH(QPoint, platz);
        QCOMPARE(platz_neben(frager, groesse, frei), platz);
    }

    // The data file keeps the row's and the missions due's design values as an older version
    // placed them, so a record of an older file at those values reads as the built-in one.
    void datei_werte_der_reihe()
    {
        AufzeichnendeDienste fake;
        for (int i = 0; i < 3; ++i)
            ein_bildschirm(fake, 1920, 1080);
        QCOMPARE(zvf::eingebauter_satz(3).left, 755);
        QCOMPARE(zvf::eingebauter_satz(6).left, 1074);
        QCOMPARE(zvf::eingebauter_satz(1).left, 1170);
        ein_bildschirm(fake, 1920, 1080);
        const fenster_positionen faellige = zvf::eingebauter_satz(7);
        QCOMPARE(QList<qint64>({faellige.left, faellige.top, faellige.width, faellige.height}), QList<qint64>({200, 200, 360, 60}));
    }

    // Once the run's factor is known, the records that still hold the design geometry take it at
    // the factor; what the player set stays, the main window at least at its scaled size.
    void datensaetze_an_den_faktor()
    {
        AufzeichnendeDienste fake;
        ein_bildschirm(fake, 1920, 1080);
        zvf::default_fenster_daten(-1);
        zvf::setze_default_fensterdaten(-1);
        auto& aktuell = Grund_funktionen::cl_fenster_daten;
        auto& vorgaben = Grund_funktionen::cl_default_fenster_daten;
        aktuell[0]->left = 300; // the player moved the main window
        aktuell[0]->vom_spieler = k_platz_vom_spieler;
        aktuell[9] = neuer_datensatz(500); // and set the colonisation window
        vorgaben[10]->width = 1200; // and a default of his own
        vorgaben[10]->vom_spieler = k_platz_vom_spieler | k_groesse_vom_spieler;
        const auto ungeaendert = [&] {
            return QList<QList<qint64>>{geometrie(aktuell[0]), geometrie(aktuell[9]), geometrie(vorgaben[10]),
                                        geometrie(aktuell[2])};
        };
        const auto vorher = ungeaendert();
        zvf::fenster_daten_an_faktor_anpassen(1.0);
        QCOMPARE(ungeaendert(), vorher);

        ein_bildschirm(fake, 1920, 1080);
        zvf::fenster_daten_an_faktor_anpassen(1.5);
        QCOMPARE(geometrie(aktuell[0]), QList<qint64>({300, 100, 1455, 885}));
        QCOMPARE(geometrie(aktuell[9]), QList<qint64>({500, 500, 500, 500}));
        QCOMPARE(geometrie(vorgaben[10]), QList<qint64>({90, 120, 1200, 590}));
        QCOMPARE(geometrie(aktuell[2]), QList<qint64>({1680, 480, 240, 489}));
        QCOMPARE(geometrie(vorgaben[2]), QList<qint64>({1680, 480, 240, 489}));
        QCOMPARE(geometrie(vorgaben[0]), QList<qint64>({150, 150, 1455, 885}));
    }

    void ein_fenster_neu_laesst_die_anderen_stehen()
    {
        AufzeichnendeDienste fake;
        ein_bildschirm(fake, 1920, 1080);
        zvf::default_fenster_daten(-1);
        auto& vorgaben = Grund_funktionen::cl_default_fenster_daten;
        vorgaben[4]->window = 1;
        vorgaben[4]->left = 555;
        vorgaben[3]->window = 1;
        const auto drei = vorgaben[3];

        ein_bildschirm(fake, 1920, 1080);
        zvf::default_fenster_daten(4);
        QCOMPARE(vorgaben[4]->window, -1); // made anew: the start flag is gone
        QCOMPARE(geometrie(vorgaben[4]), QList<qint64>({100, 100, 970, 590}));
        QCOMPARE(vorgaben[3], drei);
        QCOMPARE(vorgaben[3]->window, 1);
    }

    void nummer_ausserhalb_kuerzt_nur_die_liste()
    {
        auto& vorgaben = Grund_funktionen::cl_default_fenster_daten;
        vorgaben.clear();
        for (int i = 0; i < k_saetze + 2; ++i)
            vorgaben.append(neuer_datensatz(i));
        const auto vorher = vorgaben.mid(0, k_saetze);
        zvf::default_fenster_daten(k_saetze);
        QCOMPARE(vorgaben.size(), k_saetze);
        QCOMPARE(vorgaben, vorher);
        zvf::default_fenster_daten(-2);
        QCOMPARE(vorgaben, vorher);

        // A short collection is filled up to a place for each window number.
        auto& aktuell = Grund_funktionen::cl_fenster_daten;
        aktuell = {neuer_datensatz(7)};
        zvf::setze_default_fensterdaten(99);
        QCOMPARE(aktuell.size(), k_saetze);
        QCOMPARE(aktuell[0]->left, 7);
        QVERIFY(!aktuell[fenster_nummer::letzte]);
    }

    void zuruecksetzen_auf_die_vorgaben()
    {
        AufzeichnendeDienste fake;
        ein_bildschirm(fake, 1920, 1080);
        zvf::default_fenster_daten(-1);
        auto& aktuell = Grund_funktionen::cl_fenster_daten;
        auto& vorgaben = Grund_funktionen::cl_default_fenster_daten;
        for (int i = 0; i < k_saetze; ++i)
            aktuell[i] = neuer_datensatz(1000 + i);
        aktuell.append(neuer_datensatz(1));
        vorgaben[2]->window = 1;

        zvf::setze_default_fensterdaten(5);
        QCOMPARE(geometrie(aktuell[5]), QList<qint64>({1558, 100, 200, 60}));
        QCOMPARE(aktuell.size(), k_saetze);
        QCOMPARE(aktuell[4]->left, 1004);
        QCOMPARE(aktuell[6]->left, 1006);

        zvf::setze_default_fensterdaten(-1);
        for (int i = 0; i < k_saetze; ++i) {
            QCOMPARE(geometrie(aktuell[i]), geometrie(vorgaben[i]));
            QCOMPARE(aktuell[i]->window, -1); // the default's start flag is not copied
            QVERIFY(aktuell[i] != vorgaben[i]); // own records, not shared with the defaults
        }
        aktuell[1]->left = 5;
        QCOMPARE(vorgaben[1]->left, 1124);
    }

    void ohne_vorgabe_bleibt_der_aktuelle_datensatz()
    {
        auto& aktuell = Grund_funktionen::cl_fenster_daten;
        aktuell[3] = neuer_datensatz(33);
        zvf::setze_default_fensterdaten(-1);
        QCOMPARE(aktuell[3]->left, 33);
        QVERIFY(!aktuell[0]);
    }
};

QTEST_GUILESS_MAIN(tst_fenster_geometrie)
#include "tst_fenster_geometrie.moc"
