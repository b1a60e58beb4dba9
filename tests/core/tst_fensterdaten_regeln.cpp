// The window positions editor's rules without a window: reading a field, the change marks, the
// limits when values are taken over, where the editor opens, and keeping a place reachable.

#include "core/fensterdaten_regeln.h"
#include "support/test_umgebung.h"

#include <QtTest>

#include <limits>

using namespace korvane_test;
namespace regeln = fensterdaten_regeln;
using schirm = plattform_dienste::bildschirm;

// QTest::addColumn and QFETCH carry values through QMetaType, so the list type is declared here,
// at global scope and ahead of the class that uses it as a column.
Q_DECLARE_METATYPE(QList<plattform_dienste::bildschirm>)

class tst_fensterdaten_regeln : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init_test_umgebung(); }

    // A field holds the number its text begins with, truncated toward zero.
    void feld_zahl_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("zahl");
        // The column is qint64 and a row value must have exactly its column's type, so a plain int
        // literal would fail the type check; hence the casts.
        QTest::newRow("Bruch") << "12.9" << qint64(12);
        QTest::newRow("negativer Bruch zur Null hin") << "-5.7" << qint64(-5);
        QTest::newRow("Einheit dahinter") << "250px" << qint64(250);
        QTest::newRow("leer") << "" << qint64(0);
        QTest::newRow("keine Zahl") << "abc" << qint64(0);
        // A sign without a digit after it is no number yet, so a half-typed negative value counts
        // as 0.
        QTest::newRow("nur ein Minus") << "-" << qint64(0);
        QTest::newRow("Leerzeichen davor") << "  7" << qint64(7);
        // Too many digits stop at the largest qint64; the value neither wraps round nor falls back
        // to 0.
        QTest::newRow("jenseits von 64 Bit") << "99999999999999999999999" << std::numeric_limits<qint64>::max();
    }
    // QtTest pairs this slot with the one of the same name plus `_data` and runs it once per row.
    // Rename both together, or QFETCH finds no data.
    void feld_zahl()
    {
        QFETCH(QString, text);
        QFETCH(qint64, zahl);
        QCOMPARE(regeln::feld_zahl(text), zahl);
    }

    // A field is marked while its number differs from the record; limits play no part, and the
    // other fields' marks stay as they were.
    void aenderungs_maske_data()
    {
        // The mask gives field n the bit 1 << n, in the order top, left, width, height: 1, 2, 4,
        // 8.
        QTest::addColumn<int>("vorher");
        QTest::addColumn<int>("feld");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("nachher");
        // record: top 300, left 0, width 32000, height 0
        QTest::newRow("300.9 gegen 300 unmarkiert") << 1 << 0 << "300.9" << 0;
        QTest::newRow("301 gegen 300 markiert") << 0 << 0 << "301" << 1;
        QTest::newRow("-20 gegen 0 markiert") << 0 << 1 << "-20" << 2;
        QTest::newRow("40000 gegen 32000 markiert, obwohl begrenzt") << 0 << 2 << "40000" << 4;
        // 13 is 8 + 4 + 1. The width equals the record again, so its 4 goes and the marks for
        // height and top remain: 9.
        QTest::newRow("zurück auf den Satz, andere Marken bleiben") << 13 << 2 << "32000" << 9;
        // An empty field reads as 0, which is the record's height, so bit 8 is cleared.
        QTest::newRow("leer gegen 0 unmarkiert") << 8 << 3 << "" << 0;
    }
    void aenderungs_maske()
    {
        QFETCH(int, vorher);
        QFETCH(int, feld);
        QFETCH(QString, text);
        QFETCH(int, nachher);
        fenster_positionen satz;
        satz.top = 300;
        satz.left = 0;
        satz.width = 32000;
        satz.height = 0;
        QCOMPARE(regeln::maske_nach_aenderung(vorher, feld, text, satz), nachher);
    }

    // Taken over: width and height cut to the window's limits, every value truncated.
    void uebernommene_lage_data()
    {
        // The texts come in the editor's order top, left, width, height, while QRect takes left
        // before top: "120", "80" becomes QRect(80, 120, ...).
        QTest::addColumn<QStringList>("texte");
        QTest::addColumn<int>("max_breite");
        QTest::addColumn<int>("max_hoehe");
        QTest::addColumn<QRect>("lage");
        QTest::newRow("Breite auf 32000") << QStringList{"120", "80", "50000", "700"} << 32000 << 32000
                                          << QRect(80, 120, 32000, 700);
        // Only the size is cut, 400 by 60 to 314 by 48; the left of 500 stays although it exceeds
        // both limits.
        QTest::newRow("kleines Fenster") << QStringList{"20", "500", "400", "60"} << 314 << 48 << QRect(500, 20, 314, 48);
        // The width "abc" becomes 0 and stays 0: taking values over sets no lower limit.
        QTest::newRow("Brüche und Buchstaben") << QStringList{"99.9", "-3.7", "abc", "12"} << 32000 << 32000
                                               << QRect(-3, 99, 0, 12);
    }
    void uebernommene_lage()
    {
        QFETCH(QStringList, texte);
        QFETCH(int, max_breite);
        QFETCH(int, max_hoehe);
        QFETCH(QRect, lage);
        QCOMPARE(regeln::uebernommene_lage({texte[0], texte[1], texte[2], texte[3]}, max_breite, max_hoehe), lage);
    }

    // The editor opens centred on the first display; each half-pixel is dropped toward zero,
    // also where the display is smaller than the editor.
    void zentriert_data()
    {
        QTest::addColumn<QSize>("schirm");
        QTest::addColumn<QPoint>("ecke");
        // (1920 - 626) / 2 = 647 and (1080 - 278) / 2 = 401.
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QPoint(647, 401);
        QTest::newRow("ungerade") << QSize(1365, 767) << QPoint(369, 244);
        // (601 - 626) / 2 = -12.5 gives -12 and (251 - 278) / 2 = -13.5 gives -13; rounding down
        // would give -13 and -14.
        QTest::newRow("kleiner als der Editor") << QSize(601, 251) << QPoint(-12, -13);
    }
    void zentriert()
    {
        // Inside this function the fetched variable hides the file's type alias `schirm`.
        QFETCH(QSize, schirm);
        QFETCH(QPoint, ecke);
        QCOMPARE(regeln::zentriert(schirm, QSize(626, 278)), ecke);
    }

    // No size below the window's minimum, no place where the window cannot be reached; a
    // reachable place stays as it is.
    void sichtbar_begrenzt_data()
    {
        QTest::addColumn<QRect>("wunsch");
        QTest::addColumn<QSize>("mindest");
        QTest::addColumn<QList<schirm>>("schirme");
        QTest::addColumn<QRect>("ergebnis");
        const QList<schirm> einer{{0, 0, 1920, 1080}};
        // The second display lies left of the first, so its places have negative x from -1920 to
        // -1.
        const QList<schirm> zwei{{0, 0, 1920, 1080}, {-1920, 0, 1920, 1080}};
        QTest::newRow("passt") << QRect(100, 100, 970, 590) << QSize(200, 60) << einer << QRect(100, 100, 970, 590);
        QTest::newRow("Größe 0 auf das Minimum") << QRect(100, 100, 0, 0) << QSize(200, 60) << einer
                                                 << QRect(100, 100, 200, 60);
        // A default QSize is -1 by -1 and sets no minimum; a size of at least 32 by 32 still
        // results.
        QTest::newRow("negative Größe ohne Minimum") << QRect(100, 100, -5, -5) << QSize() << einer
                                                     << QRect(100, 100, 32, 32);
        // Moved in only as far as needed: 1920 - 300 = 1620, while the top, already in range,
        // stays 100.
        QTest::newRow("rechts außerhalb") << QRect(5000, 100, 300, 200) << QSize() << einer << QRect(1620, 100, 300, 200);
        QTest::newRow("links oben außerhalb") << QRect(-3000, -3000, 300, 200) << QSize() << einer
                                              << QRect(0, 0, 300, 200);
        // 150 of the 200 rows would still show, but the window's top edge would be off the
        // display, so it moves down to 0.
        QTest::newRow("über dem Schirm") << QRect(100, -50, 300, 200) << QSize() << einer << QRect(100, 0, 300, 200);
        // Only 10 rows would show at 1070, too few to reach the window, so it moves up whole: 1080
        // - 200 = 880.
        QTest::newRow("unten ohne Titelstreifen") << QRect(100, 1070, 300, 200) << QSize() << einer
                                                  << QRect(100, 880, 300, 200);
        QTest::newRow("teils links hinaus, erreichbar") << QRect(-100, 100, 970, 590) << QSize() << einer
                                                        << QRect(-100, 100, 970, 590);
        QTest::newRow("auf dem linken Schirm") << QRect(-1000, 100, 300, 200) << QSize() << zwei
                                               << QRect(-1000, 100, 300, 200);
        // The place goes to the left display's edge at -1920, not to the first display's at 0.
        QTest::newRow("links neben beiden Schirmen") << QRect(-5000, 100, 300, 200) << QSize() << zwei
                                                     << QRect(-1920, 100, 300, 200);
        // The size is not cut to the display. Aligning the right edge would give 1920 - 2500 =
        // -580, so the top left corner takes precedence and goes to 0, 0.
        QTest::newRow("größer als der Schirm") << QRect(3000, 3000, 2500, 1500) << QSize() << einer
                                               << QRect(0, 0, 2500, 1500);
        // With no display to measure against the place is kept, and just the minimum applies: 0
        // and 10 both become 50.
        QTest::newRow("ohne Schirme nur die Größe") << QRect(-5000, -5000, 0, 10) << QSize(50, 50) << QList<schirm>{}
                                                    << QRect(-5000, -5000, 50, 50);
    }
    void sichtbar_begrenzt()
    {
        QFETCH(QRect, wunsch);
        QFETCH(QSize, mindest);
        QFETCH(QList<schirm>, schirme);
        QFETCH(QRect, ergebnis);
        QCOMPARE(regeln::sichtbar_begrenzt(wunsch, mindest, schirme), ergebnis);
    }

    // Only where the platform cannot place windows is there a note.
    void plattform_hinweis_data()
    {
        QTest::addColumn<QString>("plattform");
        QTest::addColumn<bool>("hinweis");
        QTest::newRow("wayland") << "wayland" << true;
        // The platform name may carry a suffix, so a comparison with "wayland" alone would miss
        // this one.
        QTest::newRow("wayland-egl") << "wayland-egl" << true;
        QTest::newRow("xcb") << "xcb" << false;
        QTest::newRow("offscreen") << "offscreen" << false;
    }
    void plattform_hinweis()
    {
        QFETCH(QString, plattform);
        QFETCH(bool, hinweis);
        // Only whether there is a note is compared, so its wording can change without touching
        // this test.
        QCOMPARE(!regeln::plattform_hinweis(plattform).isEmpty(), hinweis);
    }
};

// Runs with a QCoreApplication and no GUI, which works because the cases hand displays, sizes and
// the platform name to the rules as arguments.
QTEST_GUILESS_MAIN(tst_fensterdaten_regeln)
#include "tst_fensterdaten_regeln.moc"
