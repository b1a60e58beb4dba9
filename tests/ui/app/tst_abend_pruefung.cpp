// The checks an evening beyond the script makes of the frames after a step
// (tests/support/ui/abend_pruefung.h), on frames laid out by hand: each says what is wrong where
// it is, and nothing where a window stands as it may; whether a clear place existed is found by
// their own search over the screen.

#include "support/ui/abend_pruefung.h"

#include <QtTest>

using namespace korvane_test::abend;

Q_DECLARE_METATYPE(QList<korvane_test::abend::stand>)
Q_DECLARE_METATYPE(QList<korvane_test::abend::teil>)

namespace {

const QRect k_schirm(0, 0, 1000, 800);
// The main window's title bar, which must stay free.
const QList<teil> k_frei_halten{{QStringLiteral("Titelleiste"), QRect(200, 300, 600, 30)}};

stand fenster(const char* name, QRect rahmen, QRect heim = {})
{
    stand s;
    s.name = QString::fromUtf8(name);
    s.rahmen = rahmen;
    s.heim = heim;
    return s;
}
stand vom_spieler(stand s)
{
    s.vom_spieler = true;
    return s;
}
stand reihen_fenster(const char* name, QRect rahmen, QRect platz)
{
    stand s = fenster(name, rahmen, platz);
    s.reihen_oben = platz.top();
    return s;
}

abend_blick blick(const QList<stand>& jetzt, const QList<teil>& menue = {}, const QList<teil>& titel = {}, const QList<teil>& reihen_raum = {})
{
    return {QStringLiteral("Zelle"), QStringLiteral("1 Schritt"), k_schirm, jetzt, k_frei_halten, menue, titel, reihen_raum};
}

}

class tst_abend_pruefung : public QObject {
    Q_OBJECT
private slots:
    // A window the program placed, back at its own place once that is clear.
    void zurueck_an_den_platz_data()
    {
        QTest::addColumn<QList<stand>>("jetzt");
        QTest::addColumn<QList<teil>>("menue");
        QTest::addColumn<QList<teil>>("reihen_raum");
        QTest::addColumn<QString>("befund");
        const QRect heim(100, 100, 200, 100), weg(500, 500, 200, 100);
        const QString nicht_dort = QStringLiteral("A (500,500 200x100) nicht an seinem Platz (100,100 200x100), wo der frei ist");
        QTest::newRow("an seinem Platz") << QList<stand>{fenster("A", heim, heim)} << QList<teil>{} << QList<teil>{} << QString();
        QTest::newRow("fort, der Platz frei") << QList<stand>{fenster("A", weg, heim)} << QList<teil>{} << QList<teil>{} << nicht_dort;
        QTest::newRow("fort, ein anderes dort") << QList<stand>{fenster("A", weg, heim), fenster("B", QRect(250, 150, 100, 100))}
                                                << QList<teil>{} << QList<teil>{} << QString();
        QTest::newRow("fort, das andere daneben") << QList<stand>{fenster("A", weg, heim), fenster("B", QRect(300, 100, 100, 100))}
                                                  << QList<teil>{} << QList<teil>{} << nicht_dort;
        QTest::newRow("fort, ein Knopf eines Menüfensters dort")
            << QList<stand>{fenster("A", weg, heim)} << QList<teil>{{QStringLiteral("Knopf"), QRect(120, 120, 30, 20)}} << QList<teil>{} << QString();
        QTest::newRow("fort, der Platz der Reihe dort")
            << QList<stand>{fenster("A", weg, heim)} << QList<teil>{} << QList<teil>{{QStringLiteral("Reihe"), QRect(0, 0, 1000, 110)}} << QString();
        QTest::newRow("fort, der Platz über dem frei zu Haltenden")
            << QList<stand>{fenster("A", weg, QRect(250, 250, 200, 100))} << QList<teil>{} << QList<teil>{} << QString();
        QTest::newRow("fort, der Platz nicht ganz auf dem Bildschirm")
            << QList<stand>{fenster("A", weg, QRect(900, 100, 200, 100))} << QList<teil>{} << QList<teil>{} << QString();
        QTest::newRow("vom Spieler fortgezogen") << QList<stand>{vom_spieler(fenster("A", weg, heim))} << QList<teil>{} << QList<teil>{} << QString();
        QTest::newRow("in anderer Größe") << QList<stand>{fenster("A", QRect(500, 500, 200, 150), heim)} << QList<teil>{} << QList<teil>{} << QString();
    }
    void zurueck_an_den_platz()
    {
        QFETCH(QList<stand>, jetzt);
        QFETCH(QList<teil>, menue);
        QFETCH(QList<teil>, reihen_raum);
        QFETCH(QString, befund);
        const QStringList b = heim_befunde(blick(jetzt, menue, {}, reihen_raum));
        QCOMPARE(b, befund.isEmpty() ? QStringList() : QStringList{QStringLiteral("Zelle: Schritt „1 Schritt“: ") + befund});
    }

    // A window of the row at its place in the row where that is clear, else on the row's line
    // where that line has a place for it.
    void in_der_reihe_data()
    {
        QTest::addColumn<QList<stand>>("jetzt");
        QTest::addColumn<QString>("befund");
        const QRect platz(300, 0, 200, 60);
        QTest::newRow("an seinem Platz") << QList<stand>{reihen_fenster("K", platz, platz)} << QString();
        QTest::newRow("fort, der Platz frei") << QList<stand>{reihen_fenster("K", QRect(300, 600, 200, 60), platz)}
                                              << QStringLiteral("K (300,600 200x60) nicht an seinem Platz in der Reihe (300,0 200x60), wo der frei ist");
        const stand gezogen = vom_spieler(fenster("P", QRect(250, 0, 300, 100)));
        QTest::newRow("der Platz vom Spieler belegt, die Reihe hat Platz")
            << QList<stand>{reihen_fenster("K", QRect(300, 600, 200, 60), platz), gezogen}
            << QStringLiteral("K (300,600 200x60) nicht in der Reihe oben, wo sie Platz hat (0,0 200x60)");
        QTest::newRow("der Platz belegt, daneben in der Reihe") << QList<stand>{reihen_fenster("K", QRect(600, 0, 200, 60), platz), gezogen} << QString();
        QTest::newRow("die Reihe voll")
            << QList<stand>{reihen_fenster("K", QRect(300, 600, 200, 60), platz), vom_spieler(fenster("P", QRect(0, 0, 900, 100)))} << QString();
        QTest::newRow("vom Spieler gezogen") << QList<stand>{vom_spieler(reihen_fenster("K", QRect(300, 600, 200, 60), platz))} << QString();
    }
    void in_der_reihe()
    {
        QFETCH(QList<stand>, jetzt);
        QFETCH(QString, befund);
        const QStringList b = reihen_befunde(blick(jetzt));
        QCOMPARE(b, befund.isEmpty() ? QStringList() : QStringList{QStringLiteral("Zelle: Schritt „1 Schritt“: ") + befund});
    }

    // A window of the row on its line: at its place while that is clear, else at the nearest
    // clear place along the line, on either side; nowhere nearer, nowhere farther.
    void naeher_in_der_zeile_data()
    {
        QTest::addColumn<QRect>("rahmen");
        QTest::addColumn<QList<QRect>>("meiden");
        QTest::addColumn<QRect>("naeher");
        const QRect knopf(560, 20, 24, 24);
        const QRect links_vom_knopf(360, 0, 200, 60), rechts_vom_knopf(584, 0, 200, 60);
        QTest::newRow("an seinem Platz") << QRect(400, 0, 200, 60) << QList<QRect>{} << QRect();
        QTest::newRow("fort, der Platz frei") << QRect(700, 0, 200, 60) << QList<QRect>{} << QRect(400, 0, 200, 60);
        QTest::newRow("der Platz über einem Knopf, gleich daneben") << links_vom_knopf << QList<QRect>{knopf} << QRect();
        QTest::newRow("der Platz über einem Knopf, auf der weiteren Seite")
            << rechts_vom_knopf << QList<QRect>{knopf} << links_vom_knopf;
        QTest::newRow("der Platz über einem Knopf, weiter als nötig")
            << QRect(100, 0, 200, 60) << QList<QRect>{knopf} << links_vom_knopf;
        QTest::newRow("der Platz über einem Fenster, jenseits davon")
            << QRect(770, 0, 200, 60) << QList<QRect>{QRect(150, 0, 620, 70)} << QRect();
        QTest::newRow("über einem Fenster, wo die Zeile frei ist")
            << QRect(400, 0, 200, 60) << QList<QRect>{QRect(430, 0, 100, 70)} << QRect(530, 0, 200, 60);
        QTest::newRow("die Zeile voll") << QRect(400, 0, 200, 60) << QList<QRect>{QRect(0, 0, 1000, 10)} << QRect();
    }
    void naeher_in_der_zeile()
    {
        QFETCH(QRect, rahmen);
        QFETCH(QList<QRect>, meiden);
        QFETCH(QRect, naeher);
        const QRect eigen(400, 0, 200, 60);
        QCOMPARE(korvane_test::abend::naeher_in_der_zeile(rahmen, eigen, k_schirm, meiden).value_or(QRect()), naeher);
    }

    // The clear place nearest a row, by the gap straight across: one off the row's corner is as
    // far as the corners are apart, not as far as its larger gap; none where nothing is clear.
    void naechster_platz_zur_zeile_data()
    {
        QTest::addColumn<QList<QRect>>("meiden");
        QTest::addColumn<QPoint>("platz");
        QTest::addColumn<int>("luecke");
        // "Interessante Planeten", the row within it.
        const QRect liste(700, 0, 300, 800);
        QTest::newRow("gleich daneben frei") << QList<QRect>{liste} << QPoint(500, 300) << 0;
        QTest::newRow("daneben belegt, darunter frei") << QList<QRect>{liste, QRect(300, 250, 400, 300)} << QPoint(500, 550) << 130;
        // Clear level with the row 300 px to its left, or off its corner 200 px across and 230 up
        // (305 straight across): the one level with it is nearer.
        QTest::newRow("auf gleicher Höhe näher als schräg darüber")
            << QList<QRect>{liste, QRect(400, 170, 300, 630), QRect(500, 0, 200, 170)} << QPoint(200, 300) << 300;
        QTest::newRow("nichts frei") << QList<QRect>{QRect(0, 0, 1000, 800)} << QPoint() << -1;
    }
    void naechster_platz_zur_zeile()
    {
        QFETCH(QList<QRect>, meiden);
        QFETCH(QPoint, platz);
        QFETCH(int, luecke);
        const QRect zeile(700, 400, 300, 20);
        const auto n = naechster_platz_zu(QSize(200, 100), zeile, k_schirm, meiden);
        QCOMPARE(n ? n->first : QPoint(), platz);
        QCOMPARE(n ? n->second : -1, luecke);
    }

    // No title bar off the screen.
    void titelleiste_auf_dem_schirm_data()
    {
        QTest::addColumn<QRect>("titel");
        QTest::addColumn<bool>("befund");
        QTest::newRow("ganz auf dem Bildschirm") << QRect(0, 0, 1000, 20) << false;
        QTest::newRow("über dem oberen Rand") << QRect(100, -22, 400, 22) << true;
        QTest::newRow("am rechten Rand hinaus") << QRect(990, 300, 400, 22) << true;
        QTest::newRow("am linken Rand hinaus") << QRect(-1, 300, 400, 22) << true;
    }
    void titelleiste_auf_dem_schirm()
    {
        QFETCH(QRect, titel);
        QFETCH(bool, befund);
        const QStringList b = titel_befunde(blick({}, {}, {{QStringLiteral("Hauptfenster"), titel}}));
        QCOMPARE(b.size(), befund ? 1 : 0);
    }

    // A window that changed in the step over a control of an open window of the menu, where a
    // place spares it: within its own larger side of where it stood, for a window of the row on
    // the row's line along that line; not one that shrank within where it stood (it keeps a corner).
    // A place over that window's title bar spares it not: the window over the game would stay in
    // front of the bar the player drags it by.
    void ueber_menue_bedienelementen_data()
    {
        QTest::addColumn<QList<stand>>("vorher");
        QTest::addColumn<QList<stand>>("nachher");
        QTest::addColumn<QRect>("knopf");
        QTest::addColumn<QRect>("titel"); // the title bar of the window of the menu, empty for none
        QTest::addColumn<bool>("befund");
        const QRect knopf(150, 150, 50, 20);
        QTest::newRow("gewachsen über den Knopf, daneben frei")
            << QList<stand>{fenster("A", QRect(100, 100, 200, 100))} << QList<stand>{fenster("A", QRect(100, 100, 200, 150))} << knopf << QRect()
            << true;
        QTest::newRow("in seinem Rahmen geschrumpft, über dem Knopf")
            << QList<stand>{fenster("A", QRect(100, 100, 200, 150))} << QList<stand>{fenster("A", QRect(100, 100, 200, 100))} << knopf << QRect()
            << false;
        QTest::newRow("geschrumpft und verschoben, über den Knopf")
            << QList<stand>{fenster("A", QRect(300, 100, 200, 150))} << QList<stand>{fenster("A", QRect(100, 100, 200, 100))} << knopf << QRect()
            << true;
        // B, all around it, closed in the step, after A grew: no place spared the button then.
        QTest::newRow("gewachsen über den Knopf, frei erst, als ein anderes schloss")
            << QList<stand>{fenster("A", QRect(100, 100, 200, 100)), fenster("B", k_schirm)}
            << QList<stand>{fenster("A", QRect(100, 100, 200, 150)), fenster("B", QRect())} << knopf << QRect() << false;
        // A between B above and the window of the menu below, whose controls begin 10 pixels
        // under its title bar: grown, it stays clear of them only reaching into that bar.
        const QList<stand> zwischen{fenster("A", QRect(0, 180, 200, 60)), fenster("B", QRect(0, 0, 1000, 180))};
        const QList<stand> darunter{fenster("A", QRect(0, 280, 200, 100)), fenster("B", QRect(0, 0, 1000, 180))};
        const QRect felder(0, 280, 1000, 200);
        QTest::newRow("gewachsen über die Felder, darüber frei") << zwischen << darunter << felder << QRect() << true;
        QTest::newRow("gewachsen über die Felder, darüber nur über der Titelleiste frei")
            << zwischen << darunter << felder << QRect(0, 250, 1000, 20) << false;
        // The row's line at the top: its own place taken by B, the line clear right of B.
        const stand b = fenster("B", QRect(0, 0, 380, 60));
        const QRect platz(0, 0, 200, 60);
        QTest::newRow("in der Zeile über den Knopf, die Zeile daneben frei")
            << QList<stand>{reihen_fenster("K", QRect(700, 0, 200, 60), platz), b}
            << QList<stand>{reihen_fenster("K", QRect(400, 0, 200, 60), platz), b} << QRect(450, 10, 50, 20) << QRect() << true;
        QTest::newRow("in der Zeile über den Knopf, die Zeile sonst voll")
            << QList<stand>{reihen_fenster("K", QRect(700, 0, 200, 60), platz), b}
            << QList<stand>{reihen_fenster("K", QRect(400, 0, 200, 60), platz), b} << QRect(380, 10, 620, 20) << QRect() << false;
    }
    void ueber_menue_bedienelementen()
    {
        QFETCH(QList<stand>, vorher);
        QFETCH(QList<stand>, nachher);
        QFETCH(QRect, knopf);
        QFETCH(QRect, titel);
        QFETCH(bool, befund);
        schritt_lage s{QStringLiteral("Zelle"), QStringLiteral("1 Schritt"), k_schirm, vorher, nachher, k_frei_halten, false};
        s.menue_bedienelemente = {{QStringLiteral("Knopf „Übernehmen“"), knopf}};
        if (!titel.isEmpty())
            s.menue_titel = {{QStringLiteral("Titelleiste von Einstellungen"), titel}};
        const QStringList b = lage_befunde(s);
        QCOMPARE(b.size(), befund ? 1 : 0);
        if (befund)
            QVERIFY2(b.constFirst().contains(QStringLiteral("Übernehmen")), qPrintable(b.constFirst()));
    }

    // Over the window the player dragged onto it: a finding where the screen had a place for it
    // clear of what must stay free and of the others, none where it had not; two windows the
    // program placed never overlap.
    void ueber_dem_fenster_des_spielers_data()
    {
        QTest::addColumn<QList<stand>>("nachher");
        QTest::addColumn<bool>("befund");
        // P over the title bar that must stay free and all above, B below: between them 20 px.
        const stand p = vom_spieler(fenster("P", QRect(0, 0, 1000, 400)));
        const stand a = fenster("A", QRect(0, 350, 300, 50));
        QTest::newRow("nirgends ein Platz frei") << QList<stand>{p, a, fenster("B", QRect(0, 420, 1000, 380))} << false;
        QTest::newRow("unter ihm ein Platz frei") << QList<stand>{p, a, fenster("B", QRect(0, 500, 1000, 300))} << true;
        QTest::newRow("nirgends frei, beide vom Programm")
            << QList<stand>{fenster("P", QRect(0, 0, 1000, 300)), fenster("A", QRect(0, 250, 150, 50)), fenster("B", QRect(0, 330, 1000, 470))}
            << true;
        QTest::newRow("frei nur über der Titelleiste")
            << QList<stand>{vom_spieler(fenster("P", QRect(0, 0, 1000, 300))), fenster("A", QRect(0, 230, 250, 70)),
                            fenster("B", QRect(0, 370, 1000, 430))}
            << false;
        QTest::newRow("frei neben der Titelleiste")
            << QList<stand>{vom_spieler(fenster("P", QRect(0, 0, 1000, 300))), fenster("A", QRect(0, 230, 150, 70)),
                            fenster("B", QRect(0, 370, 1000, 430))}
            << true;
    }
    void ueber_dem_fenster_des_spielers()
    {
        QFETCH(QList<stand>, nachher);
        QFETCH(bool, befund);
        schritt_lage s{QStringLiteral("Zelle"), QStringLiteral("1 Schritt"), k_schirm, nachher, nachher, k_frei_halten, false};
        const QStringList b = lage_befunde(s);
        QCOMPARE(b.size(), befund ? 1 : 0);
        if (befund)
            QVERIFY2(b.constFirst().contains(QStringLiteral("A (")), qPrintable(b.constFirst()));
    }

    // A window back at its own place moved for a reason; one that moved elsewhere without
    // changing did not.
    void zurueck_mit_grund_data()
    {
        QTest::addColumn<QRect>("nachher");
        QTest::addColumn<bool>("befund");
        QTest::newRow("zurück an seinem Platz") << QRect(100, 100, 200, 100) << false;
        QTest::newRow("anderswohin") << QRect(100, 500, 200, 100) << true;
    }
    void zurueck_mit_grund()
    {
        QFETCH(QRect, nachher);
        QFETCH(bool, befund);
        schritt_lage s{QStringLiteral("Zelle"), QStringLiteral("1 Schritt"), k_schirm,
                       {fenster("A", QRect(600, 500, 200, 100), QRect(100, 100, 200, 100))},
                       {fenster("A", nachher, QRect(100, 100, 200, 100))}, k_frei_halten, false};
        QCOMPARE(wege_befunde(s).size(), befund ? 1 : 0);
    }

    // A window that shrinks over a page's tab strip keeps the corner of where it stood that
    // covers least of the tab strips, of those clear of the others.
    void geschrumpft_ueber_reitern_data()
    {
        QTest::addColumn<QRect>("nachher");
        QTest::addColumn<QRect>("b"); // another window, empty for none
        QTest::addColumn<bool>("befund");
        // Stood at 0,250 200x150 over the strip at 260..279; 200x100 now.
        QTest::newRow("unten, unter weniger der Reiter") << QRect(0, 300, 200, 100) << QRect() << false;
        QTest::newRow("oben, über mehr der Reiter") << QRect(0, 250, 200, 100) << QRect() << true;
        QTest::newRow("oben, unten ein anderes Fenster") << QRect(0, 250, 200, 100) << QRect(0, 380, 200, 50) << false;
    }
    void geschrumpft_ueber_reitern()
    {
        QFETCH(QRect, nachher);
        QFETCH(QRect, b);
        QFETCH(bool, befund);
        QList<stand> vorher{fenster("A", QRect(0, 250, 200, 150))}, jetzt{fenster("A", nachher)};
        if (!b.isEmpty()) {
            vorher << fenster("B", b);
            jetzt << fenster("B", b);
        }
        schritt_lage s{QStringLiteral("Zelle"), QStringLiteral("1 Schritt"), k_schirm, vorher, jetzt, k_frei_halten, false};
        s.reiter = {{QStringLiteral("Reiter der Seite"), QRect(0, 260, 600, 20)}};
        const QStringList w = wege_befunde(s);
        QVERIFY2(w.size() == (befund ? 1 : 0), qPrintable(w.join(u'\n')));
    }

    // A window that stood in the row's room, as the row is after the step (a window of it opened
    // larger than its room was kept), moved out of it for a reason; one of the row moves along
    // its line, which the row's own check looks at; one below the room moved for none.
    void aus_dem_raum_der_reihe_data()
    {
        QTest::addColumn<QRect>("vorher");
        QTest::addColumn<bool>("aus_der_reihe");
        QTest::addColumn<bool>("befund");
        QTest::newRow("stand im Raum") << QRect(700, 85, 200, 100) << false << false;
        QTest::newRow("stand darunter") << QRect(700, 95, 200, 100) << false << true;
        QTest::newRow("aus der Reihe, stand im Raum") << QRect(700, 85, 200, 100) << true << true;
    }
    void aus_dem_raum_der_reihe()
    {
        QFETCH(QRect, vorher);
        QFETCH(bool, aus_der_reihe);
        QFETCH(bool, befund);
        stand v = fenster("A", vorher), a = fenster("A", vorher.translated(0, 6));
        if (aus_der_reihe)
            v.reihen_oben = a.reihen_oben = 0;
        schritt_lage s{QStringLiteral("Zelle"), QStringLiteral("1 Schritt"), k_schirm, {v}, {a}, k_frei_halten, false};
        s.reihen_raum = {{QStringLiteral("Platz der Reihe oben"), QRect(0, 0, 1000, 91)}};
        const QStringList w = wege_befunde(s);
        QVERIFY2(w.size() == (befund ? 1 : 0), qPrintable(w.join(u'\n')));
    }

    // A window that moved into the place of one that closed in the step, or of one the player
    // dragged away in it, moved for a reason; one that moved elsewhere did not.
    void in_den_platz_des_geschlossenen_data()
    {
        QTest::addColumn<QRect>("b_nachher"); // empty: B closed
        QTest::addColumn<QRect>("nachher");
        QTest::addColumn<bool>("befund");
        const QRect weg(10, 10, 200, 150);
        QTest::newRow("geschlossen, in seinen Platz") << QRect() << QRect(620, 420, 150, 100) << false;
        QTest::newRow("geschlossen, anderswohin") << QRect() << QRect(620, 600, 150, 100) << true;
        QTest::newRow("vom Spieler weggezogen, in seinen Platz") << weg << QRect(620, 420, 150, 100) << false;
        QTest::newRow("vom Spieler weggezogen, anderswohin") << weg << QRect(620, 600, 150, 100) << true;
        QTest::newRow("vom Spieler nur ein wenig gezogen, darunter") << QRect(600, 440, 200, 150) << QRect(620, 420, 150, 100) << true;
    }
    void in_den_platz_des_geschlossenen()
    {
        QFETCH(QRect, b_nachher);
        QFETCH(QRect, nachher);
        QFETCH(bool, befund);
        stand b = fenster("B", b_nachher);
        b.vom_spieler = !b_nachher.isEmpty();
        stand b_vorher = fenster("B", QRect(600, 400, 200, 150));
        b_vorher.vom_spieler = b.vom_spieler;
        schritt_lage s{QStringLiteral("Zelle"), QStringLiteral("1 Schritt"), k_schirm,
                       {fenster("A", QRect(820, 420, 150, 100)), b_vorher},
                       {fenster("A", nachher), b}, k_frei_halten, false};
        const QStringList w = wege_befunde(s);
        QVERIFY2(w.size() == (befund ? 1 : 0), qPrintable(w.join(u'\n')));
    }

    // The window that goes with the pointer, beside the row of L it points at, goes along where
    // L moved for a reason: L grew, or made room for C that opened where it stood; where L stood
    // still, it moved without one.
    void mit_der_zeile_data()
    {
        QTest::addColumn<QRect>("l_vorher"); // empty: L opens in the step
        QTest::addColumn<QRect>("l_nachher");
        QTest::addColumn<QRect>("c_nachher"); // empty: C stays closed
        QTest::addColumn<bool>("neue_zeile");  // the pointer went onto another row of L
        QTest::addColumn<bool>("befund");
        const QRect l(0, 400, 150, 300);
        // B goes from beside L to 650,500: beside L where L went to 500,400.
        QTest::newRow("L gewachsen") << l << QRect(500, 400, 150, 350) << QRect() << false << false;
        QTest::newRow("L macht C Platz") << l << QRect(500, 400, 150, 300) << QRect(0, 350, 300, 100) << false << false;
        QTest::newRow("L steht still") << l << l << QRect() << false << true;
        // B stayed a moment after L closed; L opens again elsewhere, the pointer on one of its rows.
        QTest::newRow("L geöffnet") << QRect() << QRect(500, 400, 150, 300) << QRect() << false << false;
        // The pointer on another row, B at the same size showing that row's body: beside it.
        QTest::newRow("L steht still, Zeiger auf einer anderen Zeile") << l << l << QRect() << true << false;
    }
    void mit_der_zeile()
    {
        QFETCH(QRect, l_vorher);
        QFETCH(QRect, l_nachher);
        QFETCH(QRect, c_nachher);
        QFETCH(bool, neue_zeile);
        QFETCH(bool, befund);
        stand b_vorher = fenster("B", QRect(150, 500, 200, 100)), b_nachher = fenster("B", QRect(650, 500, 200, 100));
        b_vorher.folgt_dem_zeiger = b_nachher.folgt_dem_zeiger = true;
        schritt_lage s{QStringLiteral("Zelle"), QStringLiteral("1 Schritt"), k_schirm,
                       {fenster("L", l_vorher), fenster("C", QRect()), b_vorher},
                       {fenster("L", l_nachher), fenster("C", c_nachher), b_nachher}, k_frei_halten, false};
        s.zeiger_auf_neuer_zeile = neue_zeile;
        const QStringList w = wege_befunde(s).filter(QStringLiteral("B von"));
        QVERIFY2(w.size() == (befund ? 1 : 0), qPrintable(w.join(u'\n')));
    }

    // A window that grew stays within its own larger side of where it stood where a place that
    // near is clear; where only the room another left in the step (closed or moved) was clear
    // there, that one may have gone after it grew, and the far place is no fault.
    void gewachsen_in_reichweite_data()
    {
        QTest::addColumn<QRect>("b_vorher"); // empty: B not open
        QTest::addColumn<QRect>("b_nachher");
        QTest::addColumn<bool>("befund");
        const QRect gross(350, 250, 650, 550);
        QTest::newRow("in Reichweite frei") << QRect() << QRect() << true;
        QTest::newRow("in Reichweite nichts frei") << gross << gross << false;
        QTest::newRow("frei erst, als B schloss") << gross << QRect() << false;
        QTest::newRow("frei erst, als B fortging") << gross << QRect(0, 650, 100, 100) << false;
    }
    void gewachsen_in_reichweite()
    {
        QFETCH(QRect, b_vorher);
        QFETCH(QRect, b_nachher);
        QFETCH(bool, befund);
        schritt_lage s{QStringLiteral("Zelle"), QStringLiteral("1 Schritt"), k_schirm,
                       {fenster("A", QRect(600, 600, 200, 100)), fenster("B", b_vorher)},
                       {fenster("A", QRect(0, 400, 200, 200)), fenster("B", b_nachher)}, k_frei_halten, false};
        const QStringList w = wege_befunde(s).filter(QStringLiteral("A von"));
        QVERIFY2(w.size() == (befund ? 1 : 0), qPrintable(w.join(u'\n')));
    }

    // A window that shrank keeps a corner where it stood; one that stood over what must stay free
    // (for want of room) may leave it for a place clear of that, once the step has left one.
    void geschrumpft_mit_grund_data()
    {
        QTest::addColumn<QRect>("vorher");
        QTest::addColumn<QRect>("nachher");
        QTest::addColumn<bool>("befund");
        const QRect frei(100, 100, 200, 150), ueber(300, 250, 200, 150);
        QTest::newRow("an einer Ecke") << frei << QRect(100, 100, 200, 120) << false;
        QTest::newRow("ohne Ecke") << frei << QRect(120, 100, 200, 120) << true;
        QTest::newRow("von der Titelleiste an einen freien Platz") << ueber << QRect(360, 400, 200, 120) << false;
        QTest::newRow("von der Titelleiste ohne Ecke wieder darüber") << ueber << QRect(320, 210, 200, 120) << true;
    }
    void geschrumpft_mit_grund()
    {
        QFETCH(QRect, vorher);
        QFETCH(QRect, nachher);
        QFETCH(bool, befund);
        schritt_lage s{QStringLiteral("Zelle"), QStringLiteral("1 Schritt"), k_schirm, {fenster("A", vorher)}, {fenster("A", nachher)},
                       k_frei_halten, false};
        const QStringList b = wege_befunde(s);
        QVERIFY2(b.size() == (befund ? 1 : 0), qPrintable(b.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(tst_abend_pruefung)

#include "tst_abend_pruefung.moc"
