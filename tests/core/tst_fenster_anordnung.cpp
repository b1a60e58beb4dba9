// Where a window over the game goes among the main window's parts and the other windows: the
// weights of what it covers, the order among equals, the room's edges.

#include "core/fenster_anordnung.h"

#include <QtTest>

using fenster_anordnung::art;
using fenster_anordnung::hindernis;
using fenster_anordnung::platz_fuer;
using fenster_anordnung::vorzug;

Q_DECLARE_METATYPE(QList<hindernis>)

namespace {

// A screen of 1000 by 600 with a main window at 100,100 (600 by 400): its title bar, a tab strip
// below, a button and a list on its page, and a window over the game at the top right.
const QRect k_raum(0, 0, 1000, 600);
const QRect k_haupt(100, 100, 600, 400);
const QRect k_titel(100, 100, 600, 40);
const QRect k_tabs(110, 150, 400, 20);
const QRect k_knopf(560, 200, 140, 100);
const QRect k_liste(110, 200, 440, 290);
const QRect k_oben_rechts(800, 0, 200, 150);

QList<hindernis> haupt_mit_fenster()
{
    return {{k_haupt, art::flaeche},          {k_titel, art::frei_halten}, {k_tabs, art::frei_halten},
            {k_knopf, art::bedienelement},    {k_liste, art::anzeige},     {k_oben_rechts, art::fenster}};
}

}

class tst_fenster_anordnung : public QObject {
    Q_OBJECT

private slots:
    void platz_data()
    {
        QTest::addColumn<QRect>("raum");
        QTest::addColumn<QList<hindernis>>("hindernisse");
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<QPoint>("gewuenscht");
        QTest::addColumn<QPoint>("platz");
        const QList<hindernis> alle = haupt_mit_fenster();
        // Its own place covers nothing: it stays.
        QTest::newRow("eigener Platz frei") << k_raum << alle << QSize(200, 100) << QPoint(750, 300) << QPoint(750, 300);
        // Over the title bar: the nearest free place, above the main window's frame.
        QTest::newRow("über der Titelleiste") << k_raum << alle << QSize(150, 100) << QPoint(600, 80) << QPoint(600, 0);
        // Touching the window at the top right is not covering it.
        QTest::newRow("anliegend") << k_raum << alle << QSize(200, 100) << QPoint(800, 140) << QPoint(800, 150);
        // No room beside the main window (a screen as large as it): the nearest place over its
        // free parts, never over the tabs, the title bar or the button.
        QTest::newRow("kein Raum daneben")
            << QRect(100, 100, 600, 400) << alle << QSize(150, 150) << QPoint(560, 180) << QPoint(550, 300);
        // Where it must cover a control or a list: the list.
        QTest::newRow("Liste vor Knopf")
            << QRect(0, 0, 200, 100) << QList<hindernis>{{QRect(0, 0, 100, 100), art::bedienelement}, {QRect(100, 0, 100, 100), art::anzeige}}
            << QSize(100, 100) << QPoint(0, 0) << QPoint(100, 0);
        // Larger than the room: at the room's top left edge.
        QTest::newRow("größer als der Raum") << QRect(0, 0, 300, 200) << QList<hindernis>() << QSize(400, 300)
                                             << QPoint(50, 50) << QPoint(0, 0);
        // Out of the room: moved in.
        QTest::newRow("außerhalb") << k_raum << QList<hindernis>() << QSize(200, 100) << QPoint(900, 580) << QPoint(800, 500);
        // Where every place covers a part that stays free or another window, it covers the window.
        QTest::newRow("lieber über ein Fenster")
            << QRect(0, 0, 300, 100) << QList<hindernis>{{QRect(0, 0, 150, 100), art::frei_halten}, {QRect(150, 0, 150, 100), art::fenster}}
            << QSize(150, 100) << QPoint(0, 0) << QPoint(150, 0);
    }
    void platz()
    {
        QFETCH(QRect, raum);
        QFETCH(QList<hindernis>, hindernisse);
        QFETCH(QSize, groesse);
        QFETCH(QPoint, gewuenscht);
        QFETCH(QPoint, platz);
        QCOMPARE(platz_fuer(groesse, gewuenscht, raum, hindernisse), platz);
    }

    // Where no place is free of the main window, the one covering the least of its kinds in
    // their order: no place covers less of a heavier kind, and of those with the same none
    // covers less of the next. Checked against every place of the room, in steps of 10.
    void wenigst_bedeckt()
    {
        const QRect raum(100, 100, 600, 400);
        const QList<hindernis> alle = haupt_mit_fenster();
        for (const QSize g : {QSize(150, 150), QSize(300, 120), QSize(80, 380)}) {
            const QPoint p = platz_fuer(g, QPoint(300, 300), raum, alle);
            const auto b = fenster_anordnung::bedeckt(QRect(p, g), alle);
            for (int y = raum.top(); y + g.height() <= raum.top() + raum.height(); y += 10)
                for (int x = raum.left(); x + g.width() <= raum.left() + raum.width(); x += 10)
                    QVERIFY2(!(fenster_anordnung::bedeckt(QRect(QPoint(x, y), g), alle) < b),
                             qPrintable(QStringLiteral("%1x%2: %3,%4 bedeckt weniger als %5,%6")
                                            .arg(g.width()).arg(g.height()).arg(x).arg(y).arg(p.x()).arg(p.y())));
        }
    }

    // Windows placed one after the other, each from the top right: each as high as it finds room
    // beside the main window, there as far right as it can; none covers another.
    void stapel_von_oben_rechts()
    {
        const QRect raum(0, 0, 1000, 600);
        QList<hindernis> liegend{{QRect(0, 0, 600, 600), art::flaeche}};
        const QList<QSize> groessen{{300, 250}, {200, 200}, {200, 150}, {200, 150}};
        QList<QRect> gelegt;
        for (const QSize g : groessen) {
            const QPoint p = platz_fuer(g, QPoint(0, 0), raum, liegend, vorzug::oben_rechts);
            const QRect r(p, g);
            for (const QRect& a : std::as_const(gelegt))
                QVERIFY2(!a.intersects(r), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
            QVERIFY(!r.intersects(QRect(0, 0, 600, 600)));
            gelegt << r;
            liegend << hindernis{r, art::fenster};
        }
        QCOMPARE(gelegt.at(0).topLeft(), QPoint(700, 0));
        QCOMPARE(gelegt.at(1).topLeft(), QPoint(800, 250));
        QCOMPARE(gelegt.at(2).topLeft(), QPoint(600, 250));
        QCOMPARE(gelegt.at(3).topLeft(), QPoint(600, 400));
    }
};

QTEST_GUILESS_MAIN(tst_fenster_anordnung)
#include "tst_fenster_anordnung.moc"
