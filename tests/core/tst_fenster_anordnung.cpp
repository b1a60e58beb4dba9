// Where a window over the game goes among the main window's parts and the other windows: the
// weights of what it covers, the order among equals, the room's edges.

#include "core/fenster_anordnung.h"

#include <QtTest>

#include <cmath>

using fenster_anordnung::art;
using fenster_anordnung::hindernis;
using fenster_anordnung::platz_fuer;
using fenster_anordnung::vorzug;

Q_DECLARE_METATYPE(QList<hindernis>)
Q_DECLARE_METATYPE(QList<QRect>)
Q_DECLARE_METATYPE(QList<fenster_anordnung::beiseite>)
Q_DECLARE_METATYPE(QList<qsizetype>)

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
        // A control of another page of the main window weighs less than one of the page that
        // shows, more than a list of it: a tab change leaves no window over a control where a
        // place over a list only was to be had.
        QTest::newRow("andere Seite vor Knopf")
            << QRect(0, 0, 200, 100)
            << QList<hindernis>{{QRect(0, 0, 100, 100), art::bedienelement}, {QRect(100, 0, 100, 100), art::bedienelement_sonst}}
            << QSize(100, 100) << QPoint(0, 0) << QPoint(100, 0);
        QTest::newRow("Liste vor anderer Seite")
            << QRect(0, 0, 200, 100)
            << QList<hindernis>{{QRect(0, 0, 100, 100), art::bedienelement_sonst}, {QRect(100, 0, 100, 100), art::anzeige}}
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

    // The nearest place no heavier than a kind: where the wanted place itself is that clear, it
    // stays; else no place of the room that clear is nearer (checked at every pixel); none where
    // the room has no such place.
    void naechster_platz_data()
    {
        QTest::addColumn<QRect>("raum");
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<QPoint>("von");
        QTest::addColumn<int>("hoechstens");
        QTest::addColumn<bool>("gefunden");
        QTest::addColumn<QList<QPoint>>("auch");
        QTest::newRow("bleibt") << k_raum << QSize(200, 100) << QPoint(750, 300) << int(art::flaeche) << true << QList<QPoint>{};
        // Under the button: the nearest place beside it, which here lies over the list.
        QTest::newRow("neben den Knopf") << k_raum << QSize(100, 80) << QPoint(580, 210) << int(art::anzeige) << true << QList<QPoint>{};
        QTest::newRow("ganz frei") << k_raum << QSize(100, 80) << QPoint(580, 210) << int(art::flaeche) << true << QList<QPoint>{};
        // Within the main window every place covers something: over the list at the least.
        QTest::newRow("nur über Listen") << QRect(100, 180, 600, 320) << QSize(300, 200) << QPoint(400, 250) << int(art::anzeige)
                                         << true << QList<QPoint>{};
        QTest::newRow("keiner") << QRect(100, 180, 600, 320) << QSize(300, 200) << QPoint(400, 250) << int(art::flaeche) << false
                                << QList<QPoint>{};
        // A window grown under the button from its corners: the place nearest any corner it kept,
        // here the one kept at the lower right, which lies nearer a free place than the first.
        QTest::newRow("von der nächsten Ecke") << k_raum << QSize(100, 80) << QPoint(500, 200) << int(art::flaeche) << true
                                               << QList<QPoint>{QPoint(560, 200), QPoint(500, 260), QPoint(620, 300)};
        QTest::newRow("keine von allen") << QRect(100, 180, 600, 320) << QSize(300, 200) << QPoint(400, 250) << int(art::flaeche) << false
                                         << QList<QPoint>{QPoint(200, 200), QPoint(300, 300)};
    }
    void naechster_platz()
    {
        QFETCH(QRect, raum);
        QFETCH(QSize, groesse);
        QFETCH(QPoint, von);
        QFETCH(int, hoechstens);
        QFETCH(bool, gefunden);
        QFETCH(QList<QPoint>, auch);
        const QList<hindernis> alle = haupt_mit_fenster();
        const auto zulaessig = [&](QPoint p) {
            return int(fenster_anordnung::schwerste(fenster_anordnung::bedeckt(QRect(p, groesse), alle))) >= hoechstens;
        };
        const QList<QPoint> ecken = QList<QPoint>{von} + auch;
        const auto abstand = [&](QPoint p) {
            double d = 1e18;
            for (const QPoint e : ecken)
                d = std::min(d, std::hypot(double(p.x() - e.x()), double(p.y() - e.y())));
            return d;
        };
        const std::optional<QPoint> p = auch.isEmpty() ? fenster_anordnung::naechster_platz(groesse, von, raum, alle, art(hoechstens))
                                                       : fenster_anordnung::naechster_platz(groesse, ecken, raum, alle, art(hoechstens));
        QCOMPARE(p.has_value(), gefunden);
        double naechst = 1e9;
        QPoint bei;
        for (int y = raum.top(); y + groesse.height() <= raum.top() + raum.height(); ++y)
            for (int x = raum.left(); x + groesse.width() <= raum.left() + raum.width(); ++x)
                if (const double d = abstand(QPoint(x, y)); d < naechst && zulaessig(QPoint(x, y))) {
                    naechst = d;
                    bei = QPoint(x, y);
                }
        if (!gefunden) {
            QCOMPARE(naechst, 1e9);
            return;
        }
        QVERIFY(raum.contains(QRect(*p, groesse)));
        QVERIFY2(zulaessig(*p), qPrintable(QStringLiteral("%1,%2").arg(p->x()).arg(p->y())));
        QVERIFY2(abstand(*p) <= naechst + 1e-9,
                 qPrintable(QStringLiteral("%1,%2 statt %3,%4").arg(p->x()).arg(p->y()).arg(bei.x()).arg(bei.y())));
    }

    // What a place covers at the heaviest: a frame over the main window's empty parts only stands
    // clear; over a list and a control, the control counts.
    void schwerste_art()
    {
        const QList<hindernis> alle = haupt_mit_fenster();
        const auto schwerste = [&](const QRect& r) { return fenster_anordnung::schwerste(fenster_anordnung::bedeckt(r, alle)); };
        QCOMPARE(schwerste(QRect(750, 300, 100, 100)), art::flaeche);
        QCOMPARE(schwerste(QRect(650, 450, 40, 40)), art::flaeche);
        QCOMPARE(schwerste(QRect(520, 250, 100, 100)), art::bedienelement);
        QCOMPARE(schwerste(QRect(120, 300, 100, 100)), art::anzeige);
        QCOMPARE(schwerste(QRect(100, 90, 100, 100)), art::frei_halten);
    }

    // A window that grows or shrinks where it stood at 400,200 (100 by 100) on a room 1000 by 600:
    // grown from the corner its own growing kept where that is clear; where none of its corners is,
    // within its own larger side's reach rather than at a place further away that covers less;
    // shrunk where it stood over a page's tab strip, at a corner there; with an open menu window,
    // at a corner that spares its controls where one does; none where no place is clear.
    void beim_wachsen_data()
    {
        QTest::addColumn<QRect>("eigen");
        QTest::addColumn<QList<hindernis>>("hindernisse");
        QTest::addColumn<QList<QRect>>("schonen");
        QTest::addColumn<QList<QRect>>("zu_sehen"); // of `schonen`, those that show
        QTest::addColumn<QPoint>("platz"); // -1,-1 for none
        QTest::addColumn<bool>("behalten");
        const QRect hoeher(400, 200, 100, 150), niedriger(400, 200, 100, 60);
        QTest::newRow("an der eigenen Ecke") << hoeher << QList<hindernis>{} << QList<QRect>{} << QList<QRect>{} << QPoint(400, 200) << false;
        // Below it another window: grown upward from its lower corners.
        QTest::newRow("an einer anderen Ecke") << hoeher << QList<hindernis>{{QRect(400, 320, 100, 50), art::fenster}} << QList<QRect>{} << QList<QRect>{}
                                               << QPoint(400, 150) << false;
        // It stood over a list only; all around it controls of another page, clear of them only
        // far away (left of 150, right of 800): it stays within its reach, over those controls, at
        // one of its corners.
        QTest::newRow("in Reichweite") << hoeher
                                       << QList<hindernis>{{QRect(380, 180, 200, 150), art::anzeige},
                                                           {QRect(150, 0, 250, 600), art::bedienelement_sonst},
                                                           {QRect(500, 0, 300, 600), art::bedienelement_sonst},
                                                           {QRect(400, 0, 100, 200), art::bedienelement_sonst},
                                                           {QRect(400, 300, 100, 300), art::bedienelement_sonst}}
                                       << QList<QRect>{} << QList<QRect>{} << QPoint(400, 150) << false;
        // Shrunk where it stood over a page's tab strip for want of room: it keeps its corner
        // there (a place just above is clear of the strip), and stays while it does not change.
        QTest::newRow("über dem Reiter geschrumpft") << niedriger << QList<hindernis>{{QRect(380, 260, 200, 20), art::reiter}}
                                                     << QList<QRect>{} << QList<QRect>{} << QPoint(400, 200) << true;
        // The same where the strip runs through each of its corners at the new size: it keeps
        // the corner its shrinking kept, rather than step off the strip to a place just above or
        // below that keeps none.
        QTest::newRow("über dem Reiter geschrumpft, jede Ecke darüber") << niedriger << QList<hindernis>{{QRect(380, 245, 200, 10), art::reiter}}
                                                                         << QList<QRect>{} << QList<QRect>{} << QPoint(400, 200) << true;
        // It stood over a control of the main window's page; below it a control of the open
        // settings, which weighs less: grown upward, sparing that one too.
        QTest::newRow("Menüfenster offen") << hoeher
                                           << QList<hindernis>{{QRect(420, 220, 20, 20), art::bedienelement},
                                                               {QRect(400, 320, 100, 20), art::bedienelement_sonst}}
                                           << QList<QRect>{QRect(400, 320, 100, 20)} << QList<QRect>{} << QPoint(400, 150) << false;
        // Shrunk where it stood over a control of the open settings, which each of its corners
        // covers still: it keeps its corner, as without them.
        QTest::newRow("Menüfenster offen, geschrumpft") << niedriger << QList<hindernis>{{QRect(420, 250, 20, 5), art::bedienelement_sonst}}
                                                        << QList<QRect>{QRect(420, 250, 20, 5)} << QList<QRect>{} << QPoint(400, 200) << false;
        // Grown over a control of the open settings that shows; every place around covers a
        // control of one of its pages that does not show: grown upward, sparing the one that
        // shows, rather than over it where it stood.
        const QRect seiten(0, 0, 1000, 600), zeigt(400, 320, 100, 20);
        QTest::newRow("Menüfenster offen, nur verborgene Seiten frei")
            << hoeher << QList<hindernis>{{seiten, art::bedienelement_sonst}, {zeigt, art::bedienelement_sonst}} << QList<QRect>{seiten, zeigt}
            << QList<QRect>{zeigt} << QPoint(400, 150) << false;
        QTest::newRow("kein freier Platz") << hoeher << QList<hindernis>{{QRect(0, 0, 1000, 600), art::frei_halten}} << QList<QRect>{} << QList<QRect>{}
                                           << QPoint(-1, -1) << false;
    }
    void beim_wachsen()
    {
        QFETCH(QRect, eigen);
        QFETCH(QList<hindernis>, hindernisse);
        QFETCH(QList<QRect>, schonen);
        QFETCH(QList<QRect>, zu_sehen);
        QFETCH(QPoint, platz);
        QFETCH(bool, behalten);
        const QRect alt(400, 200, 100, 100);
        const std::optional<fenster_anordnung::wachs_platz> p =
            fenster_anordnung::beim_wachsen(alt, eigen, QRect(0, 0, 1000, 600), hindernisse, schonen, zu_sehen);
        QCOMPARE(p ? p->platz : QPoint(-1, -1), platz);
        if (p)
            QCOMPARE(p->behalten, behalten);
    }

    // Shrunk over a control of the open settings: where it stood there while the settings opened,
    // it keeps its corner; opened again smaller where it stood as it closed, before the settings
    // opened, it finds its place as one that grew, sparing the control at another of its corners.
    void wieder_geoeffnet_kleiner_data()
    {
        QTest::addColumn<bool>("stand_dort");
        QTest::addColumn<QPoint>("platz");
        QTest::newRow("stand dort") << true << QPoint(400, 200);
        QTest::newRow("wieder geöffnet") << false << QPoint(400, 240);
    }
    void wieder_geoeffnet_kleiner()
    {
        QFETCH(bool, stand_dort);
        QFETCH(QPoint, platz);
        const QRect alt(400, 200, 100, 100), knopf(420, 210, 20, 5);
        const std::optional<fenster_anordnung::wachs_platz> p = fenster_anordnung::beim_wachsen(
            alt, QRect(400, 200, 100, 60), QRect(0, 0, 1000, 600), {{knopf, art::bedienelement_sonst}}, {knopf}, {knopf}, stand_dort);
        QVERIFY(p);
        QCOMPARE(p->platz, platz);
    }

    // The row at the top, one line of three windows wanted at 100, 310 and 420 on a room 1000
    // wide: each whose place is clear goes there; each of the others that stands in the line
    // where that is clear stays; each of the rest goes to the nearest place along the line clear
    // of what blocks and of the others; one the line has no place for gets none.
    void in_der_zeile_data()
    {
        QTest::addColumn<QList<QRect>>("sperren");
        QTest::addColumn<QList<QRect>>("jetzt"); // where each stands, empty for nowhere yet
        QTest::addColumn<QList<int>>("links");   // each window's left edge, -1 for none
        const QList<QRect> nirgends;
        QTest::newRow("frei") << QList<QRect>{} << nirgends << QList<int>{100, 310, 420};
        // Below the line: nothing it meets.
        QTest::newRow("darunter") << QList<QRect>{QRect(100, 80, 300, 50)} << nirgends << QList<int>{100, 310, 420};
        // Over the first one's left part: it goes to the nearest clear place, right of the third;
        // the others stay.
        QTest::newRow("über dem ersten") << QList<QRect>{QRect(0, 0, 150, 300)} << nirgends << QList<int>{720, 310, 420};
        // In the gap between the second and the third and over the third's left edge: the third
        // moves right beside it.
        QTest::newRow("zwischen zweitem und drittem") << QList<QRect>{QRect(411, 0, 14, 300)} << nirgends << QList<int>{100, 310, 425};
        // Over the second one's place: it goes to the nearest clear place, left of the first.
        QTest::newRow("über dem zweiten") << QList<QRect>{QRect(330, 0, 60, 60)} << nirgends << QList<int>{100, 0, 420};
        // The same, where it stands at the line's right end: it stays there.
        QTest::newRow("bleibt, wo es steht") << QList<QRect>{QRect(330, 0, 60, 60)} << QList<QRect>{{}, QRect(800, 0, 100, 40), {}}
                                             << QList<int>{100, 800, 420};
        // Its place clear again: back there.
        QTest::newRow("zurück") << QList<QRect>{} << QList<QRect>{{}, QRect(800, 0, 100, 40), {}} << QList<int>{100, 310, 420};
        // The line holds only two beside it: the third gets none.
        QTest::newRow("nur zwei") << QList<QRect>{QRect(380, 0, 620, 60)} << nirgends << QList<int>{100, 0, -1};
        // What blocks the whole line: none.
        QTest::newRow("keiner") << QList<QRect>{QRect(0, 0, 1000, 60)} << nirgends << QList<int>{-1, -1, -1};
    }
    void in_der_zeile()
    {
        QFETCH(QList<QRect>, sperren);
        QFETCH(QList<QRect>, jetzt);
        QFETCH(QList<int>, links);
        const QList<QRect> gewuenscht{QRect(100, 0, 200, 50), QRect(310, 0, 100, 40), QRect(420, 0, 300, 50)};
        const QList<std::optional<QPoint>> plaetze = fenster_anordnung::in_der_zeile(gewuenscht, jetzt, QRect(0, 0, 1000, 600), sperren);
        QList<int> ist;
        for (const std::optional<QPoint>& p : plaetze)
            ist << (p ? p->x() : -1);
        QCOMPARE(ist, links);
        for (const std::optional<QPoint>& p : plaetze)
            if (p)
                QCOMPARE(p->y(), 0);
    }

    // One that moves along the line spares the controls of an open menu window where the line has
    // a clear place that does; those at their places stay there over them.
    void in_der_zeile_schont_data()
    {
        QTest::addColumn<QList<QRect>>("sperren");
        QTest::addColumn<QList<QRect>>("schonen");
        QTest::addColumn<QList<int>>("links");
        // Over the second one's place, a button left of the first: right of the third instead.
        QTest::newRow("Knopf am linken Ende") << QList<QRect>{QRect(330, 0, 60, 60)} << QList<QRect>{QRect(20, 10, 30, 20)}
                                              << QList<int>{100, 720, 420};
        // Buttons along the whole line: the nearest clear place, over them.
        QTest::newRow("Knöpfe überall") << QList<QRect>{QRect(330, 0, 60, 60)} << QList<QRect>{QRect(0, 10, 1000, 20)}
                                        << QList<int>{100, 0, 420};
        // A button under one at its place: it stays.
        QTest::newRow("Knopf unter einem an seinem Platz") << QList<QRect>{} << QList<QRect>{QRect(150, 10, 20, 20)} << QList<int>{100, 310, 420};
    }
    void in_der_zeile_schont()
    {
        QFETCH(QList<QRect>, sperren);
        QFETCH(QList<QRect>, schonen);
        QFETCH(QList<int>, links);
        const QList<QRect> gewuenscht{QRect(100, 0, 200, 50), QRect(310, 0, 100, 40), QRect(420, 0, 300, 50)};
        const QList<std::optional<QPoint>> plaetze = fenster_anordnung::in_der_zeile(gewuenscht, {}, QRect(0, 0, 1000, 600), sperren, schonen);
        QList<int> ist;
        for (const std::optional<QPoint>& p : plaetze)
            ist << (p ? p->x() : -1);
        QCOMPARE(ist, links);
    }

    // A window of the menu (400 by 300, its title bar 20 pixels high) under the windows over the
    // game, on a room 1000 by 600: its title bar goes clear of them, as near where it stands as
    // the room allows, the frame whole on the room.
    void titel_frei_data()
    {
        QTest::addColumn<QRect>("rahmen");
        QTest::addColumn<QList<QRect>>("davor");
        QTest::addColumn<QPoint>("platz"); // -1,-1 for none
        const QRect reihe(200, 0, 400, 70);
        QTest::newRow("frei") << QRect(300, 100, 400, 300) << QList<QRect>{reihe} << QPoint(300, 100);
        // Only its body under the window: its title bar is clear, it stays.
        QTest::newRow("nur darunter") << QRect(300, 50, 400, 300) << QList<QRect>{QRect(300, 80, 100, 100)} << QPoint(300, 50);
        QTest::newRow("unter der Reihe") << QRect(300, 30, 400, 300) << QList<QRect>{reihe} << QPoint(300, 70);
        // Too high to go below the row: beside it, where the rest still fits above the foot.
        QTest::newRow("neben der Reihe") << QRect(300, 30, 400, 560) << QList<QRect>{reihe} << QPoint(600, 30);
        // Off the room's foot: moved up into it.
        QTest::newRow("in den Raum") << QRect(300, 450, 400, 300) << QList<QRect>{} << QPoint(300, 300);
        // Wider than the room: at its left edge.
        QTest::newRow("breiter als der Raum") << QRect(100, 100, 1200, 300) << QList<QRect>{} << QPoint(0, 100);
        QTest::newRow("nirgends") << QRect(300, 30, 400, 560) << QList<QRect>{QRect(0, 0, 1000, 70)} << QPoint(-1, -1);
    }
    void titel_frei()
    {
        QFETCH(QRect, rahmen);
        QFETCH(QList<QRect>, davor);
        QFETCH(QPoint, platz);
        const std::optional<QPoint> p = fenster_anordnung::titel_frei(rahmen, 20, QRect(0, 0, 1000, 600), davor);
        QCOMPARE(p.value_or(QPoint(-1, -1)), platz);
    }

    // Windows moved aside, each back at its own place together with the others where that is
    // clear once they are back too: two on each other's places go; one whose place something
    // else covers stays, and so does one whose place only that one would have freed.
    void zusammen_heim_data()
    {
        using fenster_anordnung::beiseite;
        QTest::addColumn<QList<beiseite>>("weg");
        QTest::addColumn<QList<qsizetype>>("gehen");
        const QRect a_heim(800, 0, 200, 150), b_heim(800, 150, 200, 150);
        // A stands on B's place and B on A's: swapped.
        const beiseite a{a_heim, b_heim, {}}, b{b_heim, a_heim, {}};
        QTest::newRow("getauscht") << QList<beiseite>{a, b} << QList<qsizetype>{0, 1};
        // B moved down onto C's place, C aside to A's, A onto B's: a ring of three.
        const QRect c_heim(800, 300, 200, 150);
        QTest::newRow("im Kreis") << QList<beiseite>{{a_heim, b_heim, {}}, {b_heim, c_heim, {}}, {c_heim, a_heim, {}}}
                                  << QList<qsizetype>{0, 1, 2};
        // The main window's title bar over A's place: A stays, and B, whose place A still holds.
        QTest::newRow("einer bleibt, der andere mit ihm")
            << QList<beiseite>{{a_heim, b_heim, {{QRect(900, 100, 50, 10), art::frei_halten}}}, b} << QList<qsizetype>{};
        // A third, C, stands far off and may go; A and B still swapped: those two go, C's place is
        // covered by another window that stays.
        QTest::newRow("zwei von drei")
            << QList<beiseite>{a, b, {QRect(0, 0, 100, 100), QRect(0, 400, 100, 100), {{QRect(50, 50, 100, 100), art::fenster}}}}
            << QList<qsizetype>{0, 1};
        // Over a page's tab strip, or over a control only (which a window may cover).
        QTest::newRow("über dem Reiter") << QList<beiseite>{{a_heim, b_heim, {{QRect(810, 10, 40, 10), art::reiter}}}, b}
                                         << QList<qsizetype>{};
        QTest::newRow("über einem Knopf") << QList<beiseite>{{a_heim, b_heim, {{QRect(810, 10, 40, 10), art::bedienelement}}}, b}
                                          << QList<qsizetype>{0, 1};
        // Their places overlap each other: they cannot both stand there.
        QTest::newRow("Plätze übereinander") << QList<beiseite>{{a_heim, b_heim, {}}, {a_heim.translated(0, 100), a_heim, {}}}
                                             << QList<qsizetype>{};
        QTest::newRow("nur einer") << QList<beiseite>{a} << QList<qsizetype>{};
    }
    void zusammen_heim()
    {
        QFETCH(QList<fenster_anordnung::beiseite>, weg);
        QFETCH(QList<qsizetype>, gehen);
        QCOMPARE(fenster_anordnung::zusammen_heim(weg), gehen);
    }

    // Windows placed one after the other, each from the top right: down the screen's right edge
    // while that column has room beside the main window, then in the column beside it, each as
    // high as it finds room there; none covers another. The one that finds no room at the right
    // edge goes beside that column, not across the screen to its top left corner (which is free
    // and higher).
    void stapel_von_oben_rechts()
    {
        const QRect raum(0, 0, 1000, 600);
        const QRect haupt(0, 100, 600, 500);
        QList<hindernis> liegend{{haupt, art::flaeche}};
        const QList<QSize> groessen{{300, 250}, {200, 200}, {200, 150}, {200, 90}};
        QList<QRect> gelegt;
        for (const QSize g : groessen) {
            const QPoint p = platz_fuer(g, QPoint(0, 0), raum, liegend, vorzug::oben_rechts);
            const QRect r(p, g);
            for (const QRect& a : std::as_const(gelegt))
                QVERIFY2(!a.intersects(r), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
            QVERIFY(!r.intersects(haupt));
            gelegt << r;
            liegend << hindernis{r, art::fenster};
        }
        QCOMPARE(gelegt.at(0).topLeft(), QPoint(700, 0));
        QCOMPARE(gelegt.at(1).topLeft(), QPoint(800, 250));
        QCOMPARE(gelegt.at(2).topLeft(), QPoint(800, 450));
        QCOMPARE(gelegt.at(3).topLeft(), QPoint(600, 250));
    }
};

QTEST_GUILESS_MAIN(tst_fenster_anordnung)
#include "tst_fenster_anordnung.moc"
