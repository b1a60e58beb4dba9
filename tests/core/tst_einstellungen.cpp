/*
 * Checks that the global settings return to their defaults on a reset, that the colour scheme
 * follows the light or dark appearance, and that a file type builds its dialog filter. The
 * settings are shared global state, so a reset runs before each test function and each data row.
 * The reset check compares a snapshot of the listed settings taken before the changes with one
 * taken after the reset.
 */
#include "core/dateityp.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "support/test_umgebung.h"

#include <QtTest>

using namespace korvane_test;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

// Every setting by name, with its value now, and the record that carries it.
QMap<QString, QVariant> einstellungen_jetzt()
{
    using namespace zentrale_variablen_festlegungen;
    QMap<QString, QVariant> werte;
// Only the name is used: as text for the key and as a variable for the value, found through the
// using directive above. A setting added to the list is thus compared without a change here.
#define KORVANE_ERFASSE(typ, name, vorgabe, satz) werte.insert(QStringLiteral(#name), QVariant::fromValue(name));
    KORVANE_EINSTELLUNGEN(KORVANE_ERFASSE)
#undef KORVANE_ERFASSE
    return werte;
}

}

class tst_einstellungen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init_test_umgebung(); }
    void init() { zvf::setze_zustand_zurueck(); }

    void zuruecksetzen_bringt_alle_vorgaben_zurueck()
    {
        const auto vorher = einstellungen_jetzt();
        zvf::k_font_size = 14;
        zvf::w_tick_abstand = -32;
        zvf::e_verk_multipl = {QStringLiteral("20250101000000;1;0.5")};
        zvf::flag_einst_zeige_hval = false;
        zvf::flag_fraktionswindow_offen = true;
        zvf::cl_gel_items.append(nullptr);
        zvf::e_tick_systeme = {QStringLiteral("Sol")};
        zvf::farbe_blau = farbe_rgb(1, 2, 3);
        zvf::zeit_zone = QTimeZone::utc();
        // Proves that the snapshot sees the changes; if it missed them, the comparison after the
        // reset would pass for nothing.
        QVERIFY(einstellungen_jetzt() != vorher);

        zvf::setze_zustand_zurueck();
        QCOMPARE(einstellungen_jetzt(), vorher);
        QVERIFY(!zvf::flag_fraktionswindow_offen);
        QVERIFY(zvf::cl_gel_items.isEmpty());
        QVERIFY(zvf::e_tick_systeme.isEmpty());
        // The reset value belongs to neither colour scheme: the table below expects 0, 77, 153 for
        // light and 23, 250, 255 for dark.
        QCOMPARE(zvf::farbe_blau, farbe_rgb(0, 92, 230));
        QVERIFY(!zvf::zeit_zone.isValid());
    }

    void farbschema_data()
    {
        QTest::addColumn<bool>("dunkel");
        QTest::addColumn<quint32>("fuellung");
        QTest::addColumn<quint32>("kopf");
        QTest::addColumn<quint32>("reiter");
        QTest::addColumn<quint32>("blau");
        QTest::addColumn<quint32>("gelb");
        QTest::addColumn<quint32>("gruen");
        QTest::newRow("hell") << false << farbe_rgb(255, 255, 255).rgb() << farbe_rgb(245, 245, 245).rgb()
                              << farbe_rgb(230, 230, 230).rgb() << farbe_rgb(0, 77, 153).rgb()
                              << farbe_rgb(172, 172, 83).rgb() << farbe_rgb(46, 184, 46).rgb();
        // Dark: headers share the cells' background, the system's fill colour.
        QTest::newRow("dunkel") << true << farbe_rgb(30, 31, 32).rgb() << farbe_rgb(30, 31, 32).rgb()
                                << farbe_rgb(37, 37, 37).rgb() << farbe_rgb(23, 250, 255).rgb()
                                << farbe_rgb(255, 255, 0).rgb() << farbe_rgb(0, 255, 0).rgb();
    }
    void farbschema()
    {
        QFETCH(bool, dunkel);
        QFETCH(quint32, fuellung);
        QFETCH(quint32, kopf);
        QFETCH(quint32, reiter);
        QFETCH(quint32, blau);
        QFETCH(quint32, gelb);
        QFETCH(quint32, gruen);
        const farbe_rgb text(200, 201, 202);
        // Both rows pass the same system colours. The dark row expects the fill 30, 31, 32 back,
        // the light row expects white instead, and the text colour is taken over in both.
        zvf::lege_farbschema_fest(dunkel, farbe_rgb(30, 31, 32), text);
        QCOMPARE(zvf::flag_dunkle_darstellung, dunkel);
        QCOMPARE(zvf::my_fill_color.rgb(), fuellung);
        QCOMPARE(zvf::my_fill_header_color.rgb(), kopf);
        QCOMPARE(zvf::my_tab_fillcolor.rgb(), reiter);
        QCOMPARE(zvf::farbe_blau.rgb(), blau);
        QCOMPARE(zvf::farbe_gelb.rgb(), gelb);
        QCOMPARE(zvf::farbe_gruen.rgb(), gruen);
        QCOMPARE(zvf::my_text_color, text);
        QCOMPARE(zvf::my_txt_header_color, text);
        // Fixed colours stay as they are in both appearances.
        QCOMPARE(zvf::Hell_blau, farbe_rgb(23, 250, 255));
        QCOMPARE(zvf::farbe_orange, farbe_rgb(255, 102, 0));
        QCOMPARE(zvf::farbe_dunkel_blau, farbe_rgb(0, 77, 153));
        QCOMPARE(farbe_rgb::aus_rgb(zvf::farbe_orange.rgb()), zvf::farbe_orange);
    }

    // The dialog filter built from the extension text: dots, blanks and empty entries dropped.
    void dateityp_filter()
    {
        const dateityp& t = FileTypeGroup1::Text();
        QCOMPARE(&t, &FileTypeGroup1::Text());
        QCOMPARE(t.filter(), QStringLiteral("Textdatei (*.asc *.ascii *.bas *.c *.class *.cp *.cpp *.h *.http "
                                            "*.txt *.text *.csv)"));
        dateityp lose;
        lose.name = QStringLiteral("Liste");
        // Splitting at the semicolons gives five pieces. The empty one and the lone dot have
        // nothing left after cleaning, so txt, csv and tsv remain.
        lose.erweiterungen = QStringLiteral(" .txt;csv;;. ; .tsv ");
        QCOMPARE(lose.filter(), QStringLiteral("Liste (*.txt *.csv *.tsv)"));
    }
};

QTEST_GUILESS_MAIN(tst_einstellungen)
#include "tst_einstellungen.moc"
