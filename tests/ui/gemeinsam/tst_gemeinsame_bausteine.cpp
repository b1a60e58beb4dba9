// The building blocks every window shares: the column width parser, the tab strip that keeps
// segments and pages in step, the caption that toggles its check box, and the builder that makes
// controls from a table and wires their events by name.

#include "support/test_umgebung.h"
#include "support/ui/farbschema.h"
#include "support/ui/gezeichneter_text.h"
#include "ui/app/korvane_app.h"
#include "ui/gemeinsam/anker_helfer.h"
#include "ui/gemeinsam/fenster_bauer.h"
#include "ui/gemeinsam/haken_beschriftung.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/punkte_label.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/gemeinsam/spalten_breiten.h"
#include "ui/gemeinsam/tab_leiste.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QToolTip>
#include <QHelpEvent>
#include <QDir>
#include <QPainter>
#include <cmath>
#include <QtTest>

#include <numeric>

using namespace korvane_test;

// Receives the events of the builder's test table by slot name.
class empfaenger : public QObject {
    Q_OBJECT
public:
    int gedrueckt = 0;
public slots:
    void pb_eins_Pressed() { ++gedrueckt; }
};

// A page's handler for the checked builder: it handles pb_eins's "Pressed"; its slot for la_zwei's
// "MouseDown" answers an event no signal reports.
class pruef_seite : public QObject {
    Q_OBJECT
public:
    int gedrueckt = 0;
public slots:
    void pb_eins_Pressed() { ++gedrueckt; }
    void la_zwei_MouseDown() {}
    // The index as a set's slot cannot take it: the button reports only its checked state.
    void pb_drei_Pressed(int) { ++drei_gedrueckt; }

public:
    int drei_gedrueckt = 0;
};

namespace {

// The contrast of two colours as the accessibility rules reckon it: 1 for equal, 21 for black on white.
double kontrast(const QColor& a, const QColor& b)
{
    const auto leucht = [](const QColor& c) {
        const auto kanal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
    };
    const double la = leucht(a);
    const double lb = leucht(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour a segment is drawn in beside its caption: the middle of its left quarter.
QColor segment_farbe(const QImage& bild, const QRect& segment)
{
    return bild.pixelColor(segment.left() + segment.width() / 8, segment.center().y());
}

}

// One table checked against a member list, and the names the failure must mention (none: the
// build must succeed).
struct pruef_fall {
    std::vector<element_zeile> zeilen;
    std::vector<element_erwartung> erwartet;
    QStringList fehler_nennt;
};

class tst_gemeinsame_bausteine : public QObject {
    Q_OBJECT
private slots:
    void spalten_breiten_data()
    {
        QTest::addColumn<QString>("angabe");
        QTest::addColumn<int>("spalten");
        QTest::addColumn<int>("gesamt");
        QTest::addColumn<QList<int>>("erwartet");
        QTest::addColumn<QList<int>>("mindestens");
        QTest::addColumn<QList<int>>("zeilen_bedarf");
        QTest::addColumn<bool>("rollt");
        const QList<int> keine;
        // 15 % of 1000 is 150; the two stars share what 60+4*80+85+150 leave, the last one the odd pixel.
        QTest::newRow("Sterne, Pixel und Anteil") << "*,*,60,80,80,80,80,85,15%" << 9 << 1000
                                                  << QList<int>{192, 193, 60, 80, 80, 80, 80, 85, 150} << keine << keine << false;
        QTest::newRow("gewichteter Stern allein") << "82,80*,78" << 3 << 242 << QList<int>{82, 82, 78} << keine << keine << false;
        QTest::newRow("gewichtete Sterne") << "1*,3*" << 2 << 400 << QList<int>{100, 300} << keine << keine << false;
        QTest::newRow("leere Angaben teilen den Rest") << "54,40,30,," << 5 << 256 << QList<int>{54, 40, 30, 66, 66} << keine
                                                       << keine << false;
        QTest::newRow("erste Spalte leer") << ",10%,12%" << 3 << 200 << QList<int>{156, 20, 24} << keine << keine << false;
        QTest::newRow("unsichtbare letzte Spalte") << "99,120,30%,*,90,*,90,0" << 8 << 901
                                                   << QList<int>{99, 120, 270, 116, 90, 116, 90, 0} << keine << keine << false;
        // Shares of more than the whole end at the list's edge: the last gives way, at any width.
        QTest::newRow("Anteile über 100 %") << "58%,18%,26%" << 3 << 268 << QList<int>{155, 48, 65} << keine << keine << false;
        QTest::newRow("Anteile über 100 %, breit") << "58%,18%,26%" << 3 << 471 << QList<int>{273, 84, 114} << keine << keine
                                                  << false;
        QTest::newRow("fehlende Angaben") << "50" << 3 << 250 << QList<int>{50, 100, 100} << keine << keine << false;
        QTest::newRow("zu breite feste Spalten") << "300,*,200" << 3 << 400 << QList<int>{300, 0, 200} << keine << keine << false;
        QTest::newRow("unlesbar wie Stern") << "abc,-5,40" << 3 << 100 << QList<int>{30, 30, 40} << keine << keine << false;
        QTest::newRow("keine Angabe") << "" << 2 << 201 << QList<int>{100, 101} << keine << keine << false;
        QTest::newRow("keine Spalten") << "10,20" << 0 << 100 << QList<int>{} << keine << keine << false;
        // Headings wider than their pixel columns widen them; the stars give the room, but the
        // first no more than its heading lets it (its share is smaller than its heading: it keeps
        // it). Shares keep their share, and a hidden column stays hidden.
        QTest::newRow("Überschriften breiter als Spalten")
            << "*,*,60,80,80,80,80,85,15%" << 9 << 1000 << QList<int>{192, 153, 60, 80, 80, 80, 120, 85, 150}
            << QList<int>{200, 0, 40, 0, 0, 0, 120, 0, 300} << keine << false;
        // A large font: the fixed headings want 205 more; a shared column gives at most a third of
        // its share of 164, the first not below its own heading (120), so 98 in all. Each fixed
        // column gets room in proportion to its wish (rounded down: the shared columns keep the
        // odd pixels), and the first shared column stays at its heading's width.
        QTest::newRow("große Schrift, geteilte Spalten behalten ihre Überschriften")
            << "*,*,60,80,80,80,80,85,15%" << 9 << 932 << QList<int>{120, 112, 74, 94, 94, 99, 94, 106, 139}
            << QList<int>{120, 80, 90, 110, 110, 120, 110, 130, 110} << keine << false;
        // A mark after a star is no longer read: the entry counts as a star, as any unreadable one.
        QTest::newRow("Stern mit Zeichen")
            << "*!,*!,60,80,80,80,80,85,15%" << 9 << 932 << QList<int>{120, 112, 74, 94, 94, 99, 94, 106, 139}
            << QList<int>{120, 80, 90, 110, 110, 120, 110, 130, 110} << keine << false;
        // The shared column's heading needs less than its share: it gives down to that need, and
        // all columns together stay within the list.
        QTest::newRow("Zuwachs bis zur Überschrift der geteilten Spalte")
            << "54,*,74,78" << 4 << 254 << QList<int>{55, 43, 75, 81} << QList<int>{73, 41, 85, 115} << keine << false;
        QTest::newRow("Zuwachs bei breiter Liste")
            << "54,*,74,78" << 4 << 420 << QList<int>{73, 147, 85, 115} << QList<int>{73, 41, 85, 115} << keine << false;
        // Weighted shares: the narrow one keeps its heading's room, the other gives the rest.
        QTest::newRow("gewichtete Sterne geben ab") << "100,1*,3*" << 3 << 500 << QList<int>{200, 100, 200}
                                                    << QList<int>{200, 150, 0} << keine << false;
        // Only pixel columns: they grow into the room right of them, no further; in a list that
        // scrolls sideways each keeps its heading's room beyond the edge.
        QTest::newRow("nur feste Spalten, Platz daneben") << "53,44,44" << 3 << 200 << QList<int>{53, 51, 46}
                                                          << QList<int>{26, 51, 46} << keine << false;
        QTest::newRow("nur feste Spalten, wenig Platz daneben") << "53,44,44" << 3 << 150 << QList<int>{53, 48, 48}
                                                                << QList<int>{26, 60, 60} << keine << false;
        QTest::newRow("nur feste Spalten, schmale Liste") << "53,44,44" << 3 << 100 << QList<int>{53, 51, 46}
                                                           << QList<int>{26, 51, 46} << keine << true;
        // The given widths alone are wider than the list: they stay as given, nothing grows.
        QTest::newRow("nur feste Spalten, schmale Liste ohne Rollen") << "53,44,44" << 3 << 100 << QList<int>{53, 44, 44}
                                                                      << QList<int>{26, 51, 46} << keine << false;
        QTest::newRow("rollend, geteilte Spalte behält ihre Überschrift") << "40,40,*" << 3 << 100 << QList<int>{60, 60, 20}
                                                                          << QList<int>{60, 60, 30} << keine << true;
        QTest::newRow("Überschrift und unsichtbare Spalte") << "99,120,30%,*,90,*,90,0" << 8 << 901
            << QList<int>{99, 120, 270, 106, 90, 106, 110, 0} << QList<int>{0, 0, 0, 0, 0, 0, 110, 30} << keine << false;
        // What a column's rows must show (a date below its group) comes before the shared
        // columns' headings: they give down to two thirds of their share, at least 20 pixels.
        // The fixed headings then find no room. At a large font the date and the shared column
        // are both cut, neither to nothing.
        QTest::newRow("Zeilen vor Überschriften") << "82,80*,78" << 3 << 243 << QList<int>{101, 64, 78}
                                                  << QList<int>{28, 88, 55} << QList<int>{101, 0, 0} << false;
        QTest::newRow("Zeilen, große Schrift") << "82,80*,78" << 3 << 243 << QList<int>{109, 56, 78}
                                               << QList<int>{45, 151, 93} << QList<int>{142, 0, 0} << false;
        // Room short for two rows' needs: the smaller one is met whole, the other takes the rest.
        QTest::newRow("Zeilen, die kleinste zuerst") << "82,80*,78" << 3 << 243 << QList<int>{87, 56, 100}
                                                     << keine << QList<int>{142, 0, 100} << false;
        QTest::newRow("Zeilen, schmale Liste") << "82,80*,78" << 3 << 200 << QList<int>{95, 27, 78}
                                               << QList<int>{45, 151, 93} << QList<int>{142, 0, 0} << false;
    }
    void spalten_breiten()
    {
        QFETCH(QString, angabe);
        QFETCH(int, spalten);
        QFETCH(int, gesamt);
        QFETCH(QList<int>, erwartet);
        QFETCH(QList<int>, mindestens);
        QFETCH(QList<int>, zeilen_bedarf);
        QFETCH(bool, rollt);
        QCOMPARE(::spalten_breiten(angabe, spalten, gesamt, mindestens, zeilen_bedarf, rollt), erwartet);
    }

    // A label that keeps its amount whole, as wide as `raum` and one pixel: the drawn text begins
    // with `anfang` and ends with `ende`. What follows the amount gives way first, then the words
    // before it, its count kept whole or dropped; an amount wider than the room is cut as any text.
    void betrag_bleibt_ganz_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("raum");
        QTest::addColumn<QString>("anfang");
        QTest::addColumn<QString>("ende");
        const QString ucc = QStringLiteral("46 Syst. ca.: 1.129.920.431 (847.440.323 cr)");
        QTest::newRow("passt") << ucc << ucc << ucc << ucc;
        QTest::newRow("Klammer gekuerzt") << ucc << QStringLiteral("46 Syst. ca.: 1.129.920.431 (84..")
                                          << QStringLiteral("46 Syst. ca.: 1.129.920.431 (84") << QStringLiteral("..");
        QTest::newRow("Klammer entfaellt") << ucc << QStringLiteral("46 Syst. ca.: 1.129.920.431")
                                           << QStringLiteral("46 Syst. ca.: 1.129.920.431") << QStringLiteral("1.129.920.431");
        QTest::newRow("Worte gekuerzt") << ucc << QStringLiteral("46 Syst.. 1.129.920.431") << QStringLiteral("46 Sys")
                                        << QStringLiteral(".. 1.129.920.431");
        QTest::newRow("Anzahl entfaellt") << ucc << QStringLiteral("46 1.129.920.431") << QStringLiteral("1.129.920.431")
                                          << QStringLiteral("1.129.920.431");
        QTest::newRow("Betrag zu breit") << ucc << QStringLiteral("1.129.92") << QStringLiteral("46 ") << QStringLiteral("..");
        const QString bio = QStringLiteral("12 Bios ca.: 556.748.632 cr (2784 Mcr)");
        QTest::newRow("mit Einheit") << bio << QStringLiteral("12 Bi.. 556.748.632 cr") << QStringLiteral("12 Bi")
                                     << QStringLiteral(".. 556.748.632 cr");
        const QString spanne = QStringLiteral("Wert von (bis): 1,234-19,876 Mcr");
        QTest::newRow("Spanne") << spanne << QStringLiteral("Wert v.. 1,234-19,876 Mcr") << QStringLiteral("Wert v")
                                << QStringLiteral(".. 1,234-19,876 Mcr");
        QTest::newRow("ohne Betrag") << QStringLiteral("Keine UCC Daten vorhanden") << QStringLiteral("Keine UCC D..")
                                     << QStringLiteral("Keine UCC D") << QStringLiteral("..");
    }
    void betrag_bleibt_ganz()
    {
        QFETCH(QString, text);
        QFETCH(QString, raum);
        QFETCH(QString, anfang);
        QFETCH(QString, ende);
        punkte_label l;
        l.setze_betrag_ganz(true);
        l.setText(text);
        l.resize(l.fontMetrics().horizontalAdvance(raum) + 1, 20);
        const QStringList gezeichnet = gezeichnete_texte(&l);
        QCOMPARE(gezeichnet.size(), 1);
        const QString zeigt = gezeichnet.first();
        QVERIFY2(zeigt.startsWith(anfang) && zeigt.endsWith(ende), qPrintable(zeigt));
        QVERIFY2(l.fontMetrics().horizontalAdvance(zeigt) <= l.width(), qPrintable(zeigt));
        QCOMPARE(l.text(), text);
        QHelpEvent frage(QEvent::ToolTip, QPoint(2, 10), l.mapToGlobal(QPoint(2, 10)));
        QApplication::sendEvent(&l, &frage);
        QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), zeigt == text ? QString() : text);
        QToolTip::hideText();
    }

    // A message naming a path, in a line too narrow for it (room for `raum` letters): the words
    // before the path and after it stay, the path loses its middle and keeps its last part; where
    // the words after it are long, they give way at their end before the path goes down to "..".
    void pfad_verliert_die_mitte_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("raum");
        QTest::addColumn<QString>("anfang");
        QTest::addColumn<QString>("ende");
        const QString proton = QStringLiteral("/home/a/.steam/steam/steamapps/compatdata/359320/pfx/drive_c/users/steamuser/"
                                              "Saved Games/Frontier Developments/Elite Dangerous/Status.json");
        const QString fehlt = QStringLiteral("Datei nicht gefunden: ");
        QTest::newRow("passt") << fehlt + QStringLiteral("/tmp/a.json") << 60 << fehlt + QStringLiteral("/tmp/a.json")
                               << QStringLiteral("a.json");
        QTest::newRow("Proton") << fehlt + proton << 80 << fehlt + QStringLiteral("/home/a/") << QStringLiteral("/Status.json");
        QTest::newRow("mit Anzahl") << fehlt + proton + QStringLiteral(" (und 3 weitere, siehe Tooltip)") << 90
                                    << fehlt + QStringLiteral("/home/") << QStringLiteral("/Status.json (und 3 weitere, siehe Tooltip)");
        QTest::newRow("Anfang und Name") << fehlt + proton + QStringLiteral(" (und 3 weitere)") << 54 << fehlt
                                      << QStringLiteral("../Status.json (und 3 weitere)");
        QTest::newRow("langer Hinweis danach")
            << fehlt + proton + QStringLiteral(" \u2013 Keine Verbindung zu BGS-Webseiten. Konnte keine Ticks laden") << 110
            << fehlt + QStringLiteral("/home/a/.steam") << QStringLiteral("..");
        QTest::newRow("Windows") << QStringLiteral("Datei nicht lesbar: C:\\Program Files (x86)\\Steam\\steamapps\\common\\"
                                                   "Elite Dangerous\\Products\\elite-dangerous-odyssey-64\\Journal.log")
                                 << 60 << QStringLiteral("Datei nicht lesbar: C:\\Pro") << QStringLiteral("\\Journal.log");
        QTest::newRow("in Anfuehrung") << QStringLiteral("Keine Schreibrechte für \"") + proton + QStringLiteral("\".") << 70
                                       << QStringLiteral("Keine Schreibrechte für \"/home") << QStringLiteral("/Status.json\".");
        QTest::newRow("Ordner") << fehlt + proton.left(proton.lastIndexOf(u'/')) << 60 << fehlt + QStringLiteral("/ho")
                                << QStringLiteral("/Elite Dangerous");
        QTest::newRow("ohne Pfad") << QStringLiteral("Keine Verbindung zu BGS-Webseiten. Konnte keine Ticks laden") << 30
                                   << QStringLiteral("Keine Verbindung") << QStringLiteral("..");
    }
    void pfad_verliert_die_mitte()
    {
        QFETCH(QString, text);
        QFETCH(int, raum);
        QFETCH(QString, anfang);
        QFETCH(QString, ende);
        punkte_label l;
        l.setze_pfad_kuerzen(true);
        l.setText(text);
        l.resize(raum * l.fontMetrics().averageCharWidth(), 20);
        const QStringList gezeichnet = gezeichnete_texte(&l);
        QCOMPARE(gezeichnet.size(), 1);
        const QString zeigt = gezeichnet.first();
        QVERIFY2(zeigt.startsWith(anfang) && zeigt.endsWith(ende), qPrintable(zeigt));
        QVERIFY2(l.fontMetrics().horizontalAdvance(zeigt) <= l.width(), qPrintable(zeigt));
        QCOMPARE(zeigt == text, text.size() < raum);
        QCOMPARE(l.text(), text);
    }

    // An amount's digits come before every other need: the shared columns give way for them down
    // to half their share (at least 20 pixels); the rows' other needs still get room only
    // above two thirds of it. Where the room is short, the smaller need is met whole first.
    void spalten_breiten_betraege_zuerst_data()
    {
        QTest::addColumn<QString>("angabe");
        QTest::addColumn<int>("gesamt");
        QTest::addColumn<QList<int>>("zeilen_bedarf");
        QTest::addColumn<QList<int>>("vorrang");
        QTest::addColumn<QList<int>>("erwartet");
        // The voucher summary: the total takes 18 of the faction column's 81, the date the 9 left
        // above 54 of its 13.
        QTest::newRow("Summe vor Datum") << "82,80*,78" << 241 << QList<int>{95, 0, 0} << QList<int>{0, 0, 96}
                                         << QList<int>{91, 54, 96};
        // More than the shared column has: it keeps its least width, the date gets nothing.
        QTest::newRow("Summe, schmale Liste") << "82,80*,78" << 200 << QList<int>{95, 0, 0} << QList<int>{0, 0, 120}
                                              << QList<int>{82, 20, 98};
        // A wide list: the shared column keeps half its 240.
        QTest::newRow("Summe, die Hälfte bleibt") << "82,80*,78" << 400 << QList<int>{} << QList<int>{0, 0, 300}
                                                  << QList<int>{82, 120, 198};
        QTest::newRow("zwei Beträge, der kleinere ganz") << "50,*,50" << 150 << QList<int>{} << QList<int>{90, 0, 70}
                                                         << QList<int>{55, 25, 70};
        QTest::newRow("Betrag passt schon") << "82,80*,78" << 241 << QList<int>{} << QList<int>{0, 0, 70}
                                            << QList<int>{82, 81, 78};
    }
    void spalten_breiten_betraege_zuerst()
    {
        QFETCH(QString, angabe);
        QFETCH(int, gesamt);
        QFETCH(QList<int>, zeilen_bedarf);
        QFETCH(QList<int>, vorrang);
        QFETCH(QList<int>, erwartet);
        QCOMPARE(::spalten_breiten(angabe, 3, gesamt, {}, zeilen_bedarf, false, vorrang), erwartet);
    }

    // Shares of the list's width, whatever their needs ask: a column short of its need takes
    // from the giving columns in their order, each down to its own need; a giving column takes
    // nothing; what cannot be had is not taken. The columns always fill the list.
    void anteils_breiten_data()
    {
        QTest::addColumn<QString>("anteile");
        QTest::addColumn<int>("gesamt");
        QTest::addColumn<QList<int>>("bedarf");
        QTest::addColumn<QList<int>>("gebend");
        QTest::addColumn<QList<int>>("erwartet");
        QTest::newRow("Anteile") << "27%,17%,27%,*" << 100 << QList<int>{} << QList<int>{3, 2} << QList<int>{27, 17, 27, 29};
        QTest::newRow("Rundung am Rest") << "27%,17%,27%,*" << 142 << QList<int>{} << QList<int>{3, 2}
                                         << QList<int>{38, 24, 38, 42};
        // The type's 24 need 35: the value gives them.
        QTest::newRow("Typ vom letzten") << "27%,17%,27%,*" << 142 << QList<int>{37, 35, 33, 30} << QList<int>{3, 2}
                                         << QList<int>{38, 35, 38, 31};
        // The value down to its heading's 33, the distance the rest.
        QTest::newRow("zwei geben") << "27%,17%,27%,*" << 142 << QList<int>{37, 38, 33, 33} << QList<int>{3, 2}
                                    << QList<int>{38, 38, 33, 33};
        QTest::newRow("nicht genug") << "27%,17%,27%,*" << 142 << QList<int>{37, 80, 36, 40} << QList<int>{3, 2}
                                     << QList<int>{38, 28, 36, 40};
        // The sample count first, then the value, both from the species.
        QTest::newRow("Bio-Planet") << "65%,16%,19%" << 176 << QList<int>{45, 44, 48} << QList<int>{0}
                                    << QList<int>{84, 44, 48};
        QTest::newRow("Anteile über 100") << "58%,18%,26%" << 100 << QList<int>{} << QList<int>{} << QList<int>{58, 18, 24};
        QTest::newRow("ohne Anteile") << "" << 90 << QList<int>{} << QList<int>{} << QList<int>{90, 0, 0};
    }
    void anteils_breiten()
    {
        QFETCH(QString, anteile);
        QFETCH(int, gesamt);
        QFETCH(QList<int>, bedarf);
        QFETCH(QList<int>, gebend);
        QFETCH(QList<int>, erwartet);
        const QList<int> breiten = ::anteils_breiten(anteile, int(erwartet.size()), gesamt, bedarf, gebend);
        QCOMPARE(breiten, erwartet);
        QCOMPARE(std::accumulate(breiten.cbegin(), breiten.cend(), 0), gesamt);
    }

    // A shown list whose columns go by shares: when its window is made wider or narrower, or
    // lower so that the rows need a scroll bar, or rows come that need one, the columns fill the
    // list's new room, as they did when it was shown.
    void anteile_folgen_der_liste_data()
    {
        QTest::addColumn<QSize>("vorher");
        QTest::addColumn<QSize>("nachher");
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<int>("zeilen_danach");
        QTest::newRow("breiter") << QSize(300, 200) << QSize(600, 200) << 3 << 3;
        QTest::newRow("schmaler") << QSize(600, 200) << QSize(260, 200) << 3 << 3;
        QTest::newRow("niedriger, Rollbalken kommt") << QSize(400, 400) << QSize(400, 120) << 12 << 12;
        QTest::newRow("Zeilen kommen, Rollbalken kommt") << QSize(400, 150) << QSize(400, 150) << 2 << 12;
    }
    void anteile_folgen_der_liste()
    {
        QFETCH(QSize, vorher);
        QFETCH(QSize, nachher);
        QFETCH(int, zeilen);
        QFETCH(int, zeilen_danach);
        QWidget fenster;
        auto* ordnung = new QVBoxLayout(&fenster);
        ordnung->setContentsMargins(0, 0, 0, 0);
        auto* liste = new listen_feld(&fenster);
        ordnung->addWidget(liste);
        liste->setze_spalten({QStringLiteral("Körper"), QStringLiteral("Typ"), QStringLiteral("Wert"), QStringLiteral("Abstand")}, 4,
                             QStringLiteral("*"));
        const auto reihen = [](int anzahl) {
            QList<QStringList> aus;
            for (int i = 0; i < anzahl; ++i)
                aus.append({QStringLiteral("A %1 a").arg(i), QStringLiteral("HMC"), QStringLiteral("1.234.567"), QStringLiteral("1.234")});
            return aus;
        };
        liste->setze_zeilen(reihen(zeilen));
        liste->setze_anteils_breiten(QStringLiteral("27%,17%,27%,*"), {0, 1}, {3, 2});
        const auto gefuellt = [liste] {
            int summe = 0;
            for (int i = 0; i < liste->header()->count(); ++i)
                summe += liste->header()->sectionSize(i);
            return summe;
        };
        fenster.resize(vorher);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QTRY_COMPARE(gefuellt(), liste->viewport()->width());
        const int breite_vorher = liste->viewport()->width();

        fenster.resize(nachher);
        QTRY_COMPARE(fenster.size(), nachher);
        for (const QStringList& reihe : reihen(zeilen_danach).mid(zeilen)) {
            QList<QStandardItem*> zellen;
            for (const QString& text : reihe)
                zellen.append(new QStandardItem(text));
            liste->entwurfs_modell()->appendRow(zellen);
        }
        QTRY_COMPARE(liste->verticalScrollBar()->isVisible(), zeilen_danach > 10);
        QTRY_VERIFY2(liste->viewport()->width() != breite_vorher, "Die Liste blieb so breit");
        // Given time to settle, as a list laid out later would have it.
        QTest::qWait(50);
        QVERIFY2(gefuellt() == liste->viewport()->width(),
                 qPrintable(QStringLiteral("Spalten füllen %1 px einer Liste von %2 px").arg(gefuellt()).arg(liste->viewport()->width())));
    }

    // Segment and page agree whichever side changes, and a press on the chosen segment changes nothing.
    void tab_leiste_bleibt_im_takt()
    {
        tab_leiste rahmen;
        auto* knopf = new segment_knopf(&rahmen);
        knopf->resize(300, 22);
        for (const char* text : {"A", "B", "C"})
            knopf->fuege_segment_hinzu(QString::fromLatin1(text), 50);
        knopf->passe_an();
        auto* seiten = new QStackedWidget(&rahmen);
        for (int i = 0; i < 3; ++i)
            seiten->addWidget(new QWidget(seiten));
        rahmen.verbinde(knopf, seiten);
        QCOMPARE(knopf->segment_breite(0) + knopf->segment_breite(1) + knopf->segment_breite(2), 300);
        QCOMPARE(knopf->gewaehlt(), 0);

        QSignalSpy gewechselt(seiten, &QStackedWidget::currentChanged);
        knopf->segment(2)->click();
        QCOMPARE(seiten->currentIndex(), 2);
        QCOMPARE(knopf->gewaehlt(), 2);
        knopf->segment(2)->click();
        QCOMPARE(seiten->currentIndex(), 2);
        QCOMPARE(knopf->gewaehlt(), 2);
        QCOMPARE(gewechselt.size(), 1);

        seiten->setCurrentIndex(1);
        QCOMPARE(knopf->gewaehlt(), 1);
        QVERIFY(knopf->segment(1)->isChecked() && !knopf->segment(2)->isChecked());
    }

    // A caption wider than its segment ends in ".." within the button, the whole caption in its
    // tool tip; at a smaller font or a wider segment it shows whole again, without a tool tip.
    // The strip still names the whole caption.
    void langer_segment_text_mit_punkten()
    {
        QWidget rahmen;
        auto* knopf = new segment_knopf(&rahmen);
        knopf->resize(300, 22);
        const QString lang = QStringLiteral("benötigte Materialien Baumassnahme");
        knopf->fuege_segment_hinzu(lang, 150);
        knopf->fuege_segment_hinzu(QStringLiteral("Beladung FC"), 150);
        QFont gross = knopf->font();
        gross.setPointSize(16);
        knopf->setFont(gross);
        rahmen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rahmen));
        QPushButton* k = knopf->segment(0);
        QVERIFY2(k->text().endsWith(QStringLiteral("..")) && k->text().size() < lang.size(), qPrintable(k->text()));
        // Within the room the style leaves the caption: the button's contents less its margins
        // on both sides.
        QStyleOptionButton option;
        option.initFrom(k);
        option.text = k->text();
        const QRect inhalt = k->style()->subElementRect(QStyle::SE_PushButtonContents, &option, k);
        const int platz = inhalt.width() - 2 * k->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, k);
        QVERIFY2(platz > 0 && platz < k->width(), qPrintable(QString::number(platz)));
        QVERIFY2(k->fontMetrics().horizontalAdvance(k->text()) < platz,
                 qPrintable(QStringLiteral("%1: %2 px in %3 px")
                                .arg(k->text())
                                .arg(k->fontMetrics().horizontalAdvance(k->text()))
                                .arg(platz)));
        QCOMPARE(k->toolTip(), lang);
        QCOMPARE(knopf->segment_text(0), lang);
        QCOMPARE(knopf->segment(1)->text(), QStringLiteral("Beladung FC"));
        QVERIFY(knopf->segment(1)->toolTip().isEmpty());

        knopf->setze_segment_breite(0, 600);
        QCOMPARE(k->text(), lang);
        QVERIFY(k->toolTip().isEmpty());
        knopf->setze_segment_breite(0, 150);
        knopf->setze_segment_text(0, QStringLiteral("Kurz"));
        QCOMPARE(k->text(), QStringLiteral("Kurz"));
    }

    // Widths shared by the captions' needs: a segment short of its caption takes from those with
    // room beyond their own, the most first and none below its need; the sum stays, and where
    // the room to spare is short all of it is given.
    void breiten_nach_bedarf_data()
    {
        QTest::addColumn<QList<int>>("breiten");
        QTest::addColumn<QList<int>>("bedarf");
        QTest::addColumn<QList<int>>("erwartet");
        QTest::newRow("alle passen") << QList<int>{105, 85, 95} << QList<int>{90, 40, 80} << QList<int>{105, 85, 95};
        QTest::newRow("der erste vom zweiten") << QList<int>{105, 85, 95} << QList<int>{111, 40, 90} << QList<int>{111, 79, 95};
        QTest::newRow("vom meisten Platz zuerst") << QList<int>{60, 70, 80} << QList<int>{80, 60, 50} << QList<int>{80, 70, 60};
        QTest::newRow("zwei geben, keiner unter seinen Bedarf") << QList<int>{50, 60, 60} << QList<int>{80, 50, 45}
                                                                << QList<int>{75, 50, 45};
        QTest::newRow("zwei brauchen") << QList<int>{50, 50, 100} << QList<int>{60, 70, 40} << QList<int>{60, 70, 70};
        QTest::newRow("kein Platz frei") << QList<int>{50, 50} << QList<int>{60, 50} << QList<int>{50, 50};
        QTest::newRow("ungleich viele") << QList<int>{50, 50} << QList<int>{60} << QList<int>{50, 50};
    }
    void breiten_nach_bedarf()
    {
        QFETCH(QList<int>, breiten);
        QFETCH(QList<int>, bedarf);
        QFETCH(QList<int>, erwartet);
        const QList<int> geteilt = ::breiten_nach_bedarf(breiten, bedarf);
        QCOMPARE(geteilt, erwartet);
        QCOMPARE(std::accumulate(geteilt.cbegin(), geteilt.cend(), 0), std::accumulate(breiten.cbegin(), breiten.cend(), 0));
    }

    // The chosen segment stands apart from the others in a light and in a dark scheme: its
    // fill by a clear contrast, its caption readable on it; the one left looks like the rest.
    void gewaehltes_segment_deutlich_data()
    {
        QTest::addColumn<bool>("dunkel");
        QTest::newRow("hell") << false;
        QTest::newRow("dunkel") << true;
    }
    void gewaehltes_segment_deutlich()
    {
        QFETCH(bool, dunkel);
        farbschema_setzen(dunkel);
        QWidget rahmen;
        rahmen.resize(320, 40);
        auto* knopf = new segment_knopf(&rahmen);
        knopf->setGeometry(10, 10, 300, 22);
        for (const char* text : {"Erste", "Zweite", "Dritte"})
            knopf->fuege_segment_hinzu(QString::fromLatin1(text), 100);
        knopf->passe_an();
        rahmen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rahmen));
        const auto pruefe = [&](int gewaehlt) {
            const QImage bild = knopf->grab().toImage();
            const QColor an = segment_farbe(bild, knopf->segment(gewaehlt)->geometry());
            for (int i = 0; i < knopf->anzahl(); ++i) {
                if (i == gewaehlt)
                    continue;
                const QColor aus = segment_farbe(bild, knopf->segment(i)->geometry());
                QVERIFY2(kontrast(an, aus) >= 2.5, qPrintable(QStringLiteral("gewählt %1, daneben %2")
                                                                  .arg(an.name(), aus.name())));
            }
            // Both others are drawn alike.
            const int a = (gewaehlt + 1) % 3;
            const int b = (gewaehlt + 2) % 3;
            QCOMPARE(segment_farbe(bild, knopf->segment(a)->geometry()), segment_farbe(bild, knopf->segment(b)->geometry()));
            const QPalette p = knopf->segment(gewaehlt)->palette();
            QVERIFY(kontrast(p.color(QPalette::ButtonText), p.color(QPalette::Button)) >= 3);
        };
        pruefe(0);
        QTest::mouseClick(knopf->segment(2), Qt::LeftButton);
        QCOMPARE(knopf->gewaehlt(), 2);
        pruefe(2);
        if (!qEnvironmentVariableIsEmpty("KORVANE_BILDER_ORDNER"))
            knopf->grab().save(QDir(qEnvironmentVariable("KORVANE_BILDER_ORDNER"))
                                   .filePath(QStringLiteral("segment_%1.png").arg(dunkel ? "dunkel" : "hell")));
        farbschema_setzen(false);
    }

    void beschriftung_schaltet_ihren_haken()
    {
        QWidget seite;
        auto* box = new QCheckBox(&seite);
        auto* text = new haken_beschriftung(&seite);
        text->setText(QStringLiteral("Alle Fraktionen selektieren"));
        text->verbinde(box);
        const QColor vorher = text->palette().color(QPalette::WindowText);
        seite.show();
        QVERIFY(QTest::qWaitForWindowExposed(&seite));

        QTest::mouseClick(text, Qt::LeftButton);
        QVERIFY(box->isChecked());
        QTest::mouseClick(text, Qt::LeftButton);
        QVERIFY(!box->isChecked());

        QEvent raus(QEvent::Leave);
        QApplication::sendEvent(text, &raus);
        QCOMPARE(text->palette().color(QPalette::WindowText), vorher);
        QEnterEvent rein(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(box, &rein);
        QCOMPARE(text->palette().color(QPalette::WindowText), haken_beschriftung::hover_farbe());
        QApplication::sendEvent(box, &raus);
        QCOMPARE(text->palette().color(QPalette::WindowText), vorher);

        // A disabled caption, or a disabled box, is not a way around the disabling.
        text->setEnabled(false);
        QTest::mouseClick(text, Qt::LeftButton);
        QVERIFY(!box->isChecked());
        const QColor aus = text->palette().color(QPalette::Disabled, QPalette::WindowText);
        QApplication::sendEvent(text, &rein);
        QApplication::sendEvent(box, &rein);
        QCOMPARE(text->palette().color(QPalette::Disabled, QPalette::WindowText), aus);
        text->setEnabled(true);
        box->setEnabled(false);
        QTest::mouseClick(text, Qt::LeftButton);
        QVERIFY(!box->isChecked());
    }

    // A table builds its controls under their names, in their parents' coordinates, with the events
    // wired to the slots that exist; a wrong parent stops the build with a reason and keeps the rest.
    void bauer_baut_nach_tabelle()
    {
        using enum element_art;
        static constexpr element_zeile tabelle[] = {
            {"tp_x", tab_rahmen, "", 0, 10, 10, 300, 200, "LTRB", 0, "", "", "Opening"},
            {"tp_x_pp", seiten_feld, "tp_x", 0, 10, 32, 300, 178, "LTRB", 1, "", "seiten=2;kein_tab", "PanelChanged"},
            {"pb_eins", knopf, "tp_x_pp", 2, 20, 180, 80, 20, "RB", 0, "Eins", "", "Pressed,Opening"},
            {"pb_satz", knopf, "tp_x_pp", 1, 20, 40, 80, 20, "", 1, "Null", "index=0", "Pressed"},
            {"tp_x_sb", segment_knopf, "tp_x", 0, 10, 10, 200, 22, "", 0, "A\nB", "segment=100;kein_tab", "Pressed"},
        };
        static constexpr element_zeile falsch[] = {
            {"la_gut", label, "", 0, 0, 0, 10, 10, "", 0, "", "", ""},
            {"la_schlecht", label, "gibt_es_nicht", 0, 0, 0, 10, 10, "", 0, "", "", ""},
            {"la_nie", label, "", 0, 0, 0, 10, 10, "", 0, "", "", ""},
        };
        QWidget wurzel;
        wurzel.resize(400, 300);
        empfaenger e;
        fenster_bauer bauer(&wurzel, QSize(400, 300), &e);
        QCOMPARE(bauer.baue(tabelle), QString());
        bauer.schliesse_ab();

        auto* eins = bauer.element_als<QPushButton>(QStringLiteral("pb_eins"));
        QVERIFY(eins);
        QCOMPARE(eins->objectName(), QStringLiteral("pb_eins"));
        QCOMPARE(eins->mapTo(&wurzel, QPoint(0, 0)), QPoint(20, 180));
        QVERIFY(bauer.element_als<QPushButton>(QStringLiteral("pb_satz[0]")));
        QCOMPARE(bauer.element(QStringLiteral("pb_satz[0]"))->property("element_index").toInt(), 0);

        eins->click();
        QCOMPARE(e.gedrueckt, 1);
        QVERIFY(bauer.offene_ereignisse().contains(QStringLiteral("pb_eins_Opening")));
        QVERIFY(!bauer.offene_ereignisse().contains(QStringLiteral("pb_eins_Pressed")));

        // The strip and the panel found each other through their frame.
        auto* leiste = bauer.element_als<::segment_knopf>(QStringLiteral("tp_x_sb"));
        auto* seiten = bauer.element_als<QStackedWidget>(QStringLiteral("tp_x_pp"));
        leiste->segment(1)->click();
        QCOMPARE(seiten->currentIndex(), 1);

        // Anchors: the frame and panel grow, the right-bottom button moves, also on the hidden page.
        seiten->setCurrentIndex(0);
        wurzel.resize(450, 330);
        bauer.anker().wende_an();
        QCOMPARE(eins->mapTo(&wurzel, QPoint(0, 0)), QPoint(70, 210));
        QCOMPARE(seiten->size(), QSize(350, 208));

        QWidget andere;
        fenster_bauer zweiter(&andere, QSize(100, 100), &e);
        const QString fehler = zweiter.baue(falsch);
        QVERIFY2(fehler.contains(QStringLiteral("gibt_es_nicht")), qPrintable(fehler));
        QVERIFY(zweiter.element(QStringLiteral("la_gut")));
        QVERIFY(!zweiter.element(QStringLiteral("la_nie")));
    }

    // Each kind of control takes its own marks, each in its own form; a mark the kind does not
    // take, or one with a value of the wrong form, is a failure that names the control and the
    // mark as written. The row is built all the same, and so are the rows after it.
    void bauer_prueft_die_einstellungen_data()
    {
        using enum element_art;
        QTest::addColumn<int>("art");
        QTest::addColumn<QByteArray>("einstellungen");
        QTest::addColumn<QString>("fehler"); // the mark the failure names; empty: none
        const auto fall = [](const char* name, element_art art, const char* einstellungen, const char* fehler) {
            QTest::newRow(name) << int(art) << QByteArray(einstellungen) << QString::fromUtf8(fehler);
        };
        fall("Liste richtig", liste,
             "spalten=2;breiten=*,66;gitter=beide;auswahl=blau;auswahl_pflicht;sortierbar;rechts=0,1;schrift=14;kein_fokus", "");
        fall("Gitter allein", liste, "gitter", "");
        fall("Gitter vertippt", liste, "spalten=1;gitter=beid", "gitter=beid");
        fall("Pflicht vertippt", liste, "auswahl_pflich;schrift", "auswahl_pflich");
        fall("Auswahl ohne Art", liste, "auswahl", "auswahl");
        fall("Spalten ohne Zahl", liste, "spalten=zwei", "spalten=zwei");
        fall("rechts ohne Spalten", liste, "rechts", "rechts");
        fall("rechts am Textfeld", textfeld, "rechts;max=4;maske=###", "");
        fall("Liste am Label", label, "auswahl_pflicht", "auswahl_pflicht");
        fall("Haken mit Wert", haken, "haken=1", "haken=1");
        fall("Farbe mit zwei Zahlen", label, "farbe=255,0", "farbe=255,0");
        fall("Farbe zu gross", textfeld, "grund=256,255,255", "grund=256,255,255");
        fall("Schrift vertippt", knopf, "schrfit", "schrfit");
        fall("Schrift ohne Zahl", knopf, "schrift=gross", "schrift=gross");
        fall("Hover am Kasten", label, "hover_auch_aus=box;schaltet_auch_aus", "");
        fall("Hover vertippt", label, "hover_auch_aus=boxx", "hover_auch_aus=boxx");
        fall("Timer", timer, "periode=500", "");
        fall("Timer mit Schrift", timer, "periode=500;schrift", "schrift");
        fall("Leerstellen und leere Teile", liste, " spalten = 2 ;; gitter = keins ", "");
    }
    void bauer_prueft_die_einstellungen()
    {
        QFETCH(int, art);
        QFETCH(QByteArray, einstellungen);
        QFETCH(QString, fehler);
        const element_zeile zeilen[] = {
            {"x_eins", element_art(art), "", 0, 0, 0, 80, 40, "", 0, "", einstellungen.constData(), ""},
            {"la_danach", element_art::label, "", 0, 0, 50, 80, 20, "", 1, "", "", ""},
        };
        QWidget wurzel;
        empfaenger e;
        fenster_bauer bauer(&wurzel, QSize(200, 100), &e);
        // Without a member list a wrong mark does not fail the build itself; it is kept and
        // told when the window is complete.
        QCOMPARE(bauer.baue(zeilen), QString());
        const QString text = bauer.marken_fehler().join(u'\n');
        if (fehler.isEmpty()) {
            QVERIFY2(text.isEmpty(), qPrintable(text));
        } else {
            QCOMPARE(text.count(u'\n'), 0);
            QVERIFY2(text.contains(u'\u201E' + fehler + u'\u201C'), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("x_eins")), qPrintable(text));
        }
        QVERIFY(bauer.element(QStringLiteral("x_eins")));
        QVERIFY(bauer.element(QStringLiteral("la_danach")));
    }

    void bauer_prueft_gegen_die_elementliste_data();
    void bauer_prueft_gegen_die_elementliste();
    void seite_ersetzt_platzhalter();

private:
    std::vector<pruef_fall>& faelle() { return m_faelle; }
    std::vector<pruef_fall> m_faelle;
};

void tst_gemeinsame_bausteine::bauer_prueft_gegen_die_elementliste_data()
{
    using enum element_art;
    QTest::addColumn<int>("fall");
    const element_zeile knopf_zeile{"pb_eins", knopf, "", 0, 0, 0, 80, 20, "", 0, "Eins", "", "Pressed,Opening"};
    const element_zeile label_zeile{"la_zwei", label, "", 0, 0, 30, 80, 20, "", 1, "Zwei", "", "Opening"};
    const element_erwartung knopf_erwartet{"pb_eins", &QPushButton::staticMetaObject, "Pressed"};
    const element_erwartung label_erwartet{"la_zwei", &QLabel::staticMetaObject, ""};
    auto& f = faelle();
    f.clear();
    const auto fall = [&](const char* name, pruef_fall p) {
        QTest::newRow(name) << int(f.size());
        f.push_back(std::move(p));
    };
    fall("passt", {{knopf_zeile, label_zeile}, {knopf_erwartet, label_erwartet}, {}});
    fall("Zeile ohne Mitglied", {{knopf_zeile, label_zeile}, {knopf_erwartet}, {"la_zwei"}});
    fall("Mitglied ohne Zeile", {{knopf_zeile}, {knopf_erwartet, label_erwartet}, {"la_zwei"}});
    fall("andere Art", {{knopf_zeile, label_zeile}, {knopf_erwartet, {"la_zwei", &QCheckBox::staticMetaObject, ""}}, {"la_zwei", "QCheckBox"}});
    fall("Basisklasse genügt", {{knopf_zeile, label_zeile}, {{"pb_eins", &QAbstractButton::staticMetaObject, "Pressed"}, label_erwartet}, {}});
    fall("erklärtes Ereignis ohne Slot",
         {{knopf_zeile, {"la_zwei", haken, "", 0, 0, 30, 80, 20, "", 1, "", "", "ValueChanged"}},
          {knopf_erwartet, {"la_zwei", &QCheckBox::staticMetaObject, "ValueChanged"}}, {"la_zwei_ValueChanged"}});
    fall("erklärtes Ereignis ohne Signal",
         {{knopf_zeile, {"la_zwei", label, "", 0, 0, 30, 80, 20, "", 1, "", "", "MouseDown"}},
          {knopf_erwartet, {"la_zwei", &QLabel::staticMetaObject, "MouseDown"}}, {"la_zwei_MouseDown"}});
    fall("Slot passt nicht zum Signal",
         {{knopf_zeile, label_zeile, {"pb_drei", knopf, "", 0, 100, 0, 80, 20, "", 2, "Drei", "index=0", "Pressed"}},
          {knopf_erwartet, label_erwartet, {"pb_drei", &QPushButton::staticMetaObject, "Pressed", true}},
          {QStringLiteral("Der Slot \u201Epb_drei_Pressed(int)\u201C passt nicht zum Ereignis: er erwartet (int), das Steuerelement meldet (bool).")}});
    fall("Slot nicht erklärt", {{knopf_zeile, label_zeile}, {{"pb_eins", &QPushButton::staticMetaObject, ""}, label_erwartet}, {"pb_eins_Pressed"}});
    fall("erklärtes Ereignis fehlt in der Zeile",
         {{{"pb_eins", knopf, "", 0, 0, 0, 80, 20, "", 0, "Eins", "", "Opening"}, label_zeile}, {knopf_erwartet, label_erwartet}, {"pb_eins_Pressed"}});
    fall("vertipptes Ereignis",
         {{{"pb_eins", knopf, "", 0, 0, 0, 80, 20, "", 0, "Eins", "", "Pressed,Presed"}, label_zeile}, {knopf_erwartet, label_erwartet}, {"pb_eins_Presed"}});
    fall("Satz ohne Index",
         {{knopf_zeile, label_zeile}, {knopf_erwartet, {"la_zwei", &QLabel::staticMetaObject, "", true}}, {"la_zwei"}});
    fall("Index ohne Satz",
         {{knopf_zeile, {"la_zwei", label, "", 0, 0, 30, 80, 20, "", 1, "", "index=0", ""}}, {knopf_erwartet, label_erwartet}, {"la_zwei"}});
    fall("vertippte Einstellung",
         {{knopf_zeile, {"la_zwei", label, "", 0, 0, 30, 80, 20, "", 1, "Zwei", "schrift;zentriet", "Opening"}},
          {knopf_erwartet, label_erwartet}, {"la_zwei", "zentriet"}});
}

// Checked against a page's member list, every mismatch between table, members and slots is a
// failure that names the control or the event; a matching table connects only declared events
// and lists the rest that a signal reports as waiting.
void tst_gemeinsame_bausteine::bauer_prueft_gegen_die_elementliste()
{
    QFETCH(int, fall);
    const pruef_fall& p = faelle().at(size_t(fall));
    QWidget wurzel;
    pruef_seite seite;
    fenster_bauer bauer(&wurzel, QSize(200, 100), &seite);
    bauer.erwarte(p.erwartet);
    QStringList fehler;
    for (const QString& f : {bauer.baue(p.zeilen), bauer.pruefe_vollstaendig()})
        if (!f.isEmpty())
            fehler.append(f);
    const QString text = fehler.join(u'\n');
    if (p.fehler_nennt.isEmpty()) {
        QVERIFY2(text.isEmpty(), qPrintable(text));
        QTest::mouseClick(bauer.element_als<QAbstractButton>(QStringLiteral("pb_eins")), Qt::LeftButton);
        QCOMPARE(seite.gedrueckt, 1);
        QCOMPARE(bauer.wartende_ereignisse(), QStringList());
        QVERIFY(bauer.offene_ereignisse().contains(QStringLiteral("la_zwei_Opening")));
        return;
    }
    QVERIFY2(!text.isEmpty(), qPrintable(QStringLiteral("Kein Fehler gemeldet, erwartet: ") + p.fehler_nennt.join(u'|')));
    for (const QString& name : p.fehler_nennt)
        QVERIFY2(text.contains(name), qPrintable(u'\u201E' + name + QStringLiteral("\u201C nicht gemeldet in: ") + text));
    // The rows are built all the same, so the window looks as it should as far as it can.
    QVERIFY(bauer.element(QStringLiteral("pb_eins")));
    // A slot that could not be connected never runs, however the control is used.
    if (auto* drei = bauer.element_als<QAbstractButton>(QStringLiteral("pb_drei"))) {
        QTest::mouseClick(drei, Qt::LeftButton);
        QTest::keyClick(drei, Qt::Key_Space);
        QCOMPARE(seite.drei_gedrueckt, 0);
    }
}

// A page of a panel takes the page's place, name and anchors; its own table keeps the window's
// coordinates.
void tst_gemeinsame_bausteine::seite_ersetzt_platzhalter()
{
    using enum element_art;
    static constexpr element_zeile rahmen[] = {
        {"tp_x_pp", seiten_feld, "", 0, 10, 20, 300, 200, "LTRB", 0, "", "seiten=2", ""},
    };
    static constexpr element_zeile seite_zeilen[] = {
        {"pb_eins", knopf, "", 0, 30, 60, 80, 20, "RB", 0, "Eins", "", "Pressed"},
    };
    const element_erwartung erwartet[] = {{"pb_eins", &QPushButton::staticMetaObject, "Pressed"}};
    QWidget wurzel;
    wurzel.resize(320, 220);
    empfaenger e;
    fenster_bauer bauer(&wurzel, QSize(320, 220), &e);
    QCOMPARE(bauer.baue(rahmen), QString());
    auto* seite = new QWidget;
    pruef_seite handler;
    QVERIFY(bauer.setze_seite(QStringLiteral("tp_x_pp"), 2, seite));
    QVERIFY(!bauer.setze_seite(QStringLiteral("tp_x_pp"), 3, new QWidget(&wurzel)));
    auto* feld = bauer.element_als<QStackedWidget>(QStringLiteral("tp_x_pp"));
    QCOMPARE(feld->count(), 2);
    QCOMPARE(feld->widget(1), seite);
    QCOMPARE(feld->currentIndex(), 0);
    QCOMPARE(seite->objectName(), QStringLiteral("tp_x_pp_seite_2"));
    fenster_bauer seiten_bauer(seite, bauer.entwurf(QStringLiteral("tp_x_pp")), &handler, bauer.anker());
    seiten_bauer.erwarte(erwartet);
    QCOMPARE(seiten_bauer.baue(seite_zeilen), QString());
    QCOMPARE(seiten_bauer.pruefe_vollstaendig(), QString());
    bauer.schliesse_ab();
    auto* eins = seiten_bauer.element_als<QPushButton>(QStringLiteral("pb_eins"));
    QCOMPARE(eins->mapTo(&wurzel, QPoint(0, 0)), QPoint(30, 60));
    // The window's one anchor helper places the page and its controls, hidden page included.
    wurzel.resize(370, 250);
    bauer.anker().wende_an();
    QCOMPARE(eins->mapTo(&wurzel, QPoint(0, 0)), QPoint(80, 90));
}

int main(int argc, char* argv[])
{
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_gemeinsame_bausteine test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gemeinsame_bausteine.moc"
