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
#define KORVANE_ERFASSE(typ, name, vorgabe, satz) werte.insert(QStringLiteral(#name), QVariant::fromValue(name));
    KORVANE_EINSTELLUNGEN(KORVANE_ERFASSE)
#undef KORVANE_ERFASSE
    return werte;
}

QMap<QString, QString> einstellungs_saetze()
{
    QMap<QString, QString> saetze;
#define KORVANE_ERFASSE(typ, name, vorgabe, satz) saetze.insert(QStringLiteral(#name), QStringLiteral(satz));
    KORVANE_EINSTELLUNGEN(KORVANE_ERFASSE)
#undef KORVANE_ERFASSE
    return saetze;
}

}

class tst_einstellungen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init_test_umgebung(); }
    void init() { zvf::setze_zustand_zurueck(); }

    void vorgaben_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("vorgabe");
        QTest::addColumn<QString>("satz");
        QTest::newRow("live evaluation on") << "flag_periodische_tick_auswertung" << QVariant(qint64(1)) << "FLG:";
        QTest::newRow("tick interval") << "w_tick_abstand" << QVariant(qint64(32)) << "FLG:";
        QTest::newRow("system beep") << "w_index_tonauswahl" << QVariant(qint64(-1)) << "FLG:";
        QTest::newRow("old bounty flag") << "flag_fehler_bty_nur_mio" << QVariant(true) << "FLG:";
        QTest::newRow("ground cz low") << "w_max_wert_bcz_low" << QVariant(qint64(15000)) << "MBC:";
        QTest::newRow("ground cz high") << "w_min_wert_bcz_high" << QVariant(qint64(60000)) << "MBC:";
        QTest::newRow("space cz mid") << "w_min_anz_rcz_mid" << QVariant(qint64(9)) << "MRC:";
        QTest::newRow("space cz high") << "w_min_anz_rcz_high" << QVariant(qint64(13)) << "MRC:";
        QTest::newRow("planet value") << "m_planet_min_wert_zur_anz" << QVariant(qint64(100000)) << "MAW:";
        QTest::newRow("sale multiplier") << "m_bgs_verkaufsmultiplikator_zu_wenig" << QVariant(0.5) << "MMP:";
        QTest::newRow("srv waypoint") << "w_min_abst_srv_nxt_wp" << QVariant(qint64(100)) << "ROI:3:";
        QTest::newRow("ship waypoint") << "w_min_abst_rs_nxt_wp" << QVariant(qint64(2500)) << "ROI:4:";
        QTest::newRow("goods window seconds") << "w_wdw_fehlende_waren_schliesszeit" << QVariant(qint64(120)) << "WRW:";
        QTest::newRow("font size") << "k_font_size" << QVariant(qint64(0)) << "FNT:";
        QTest::newRow("missions due minutes") << "w_wdw_fael_missionen_schliesszeit" << QVariant(qint64(2)) << "WFM:";
        QTest::newRow("preferred factions") << "e_gewaehlte_fraktionen" << QVariant(QString()) << "GFN:";
        QTest::newRow("multipliers") << "e_verk_multipl" << QVariant(QStringList()) << "MPL:";
        QTest::newRow("download folder") << "e_download_folder" << QVariant(QString()) << "DOP:";
    }
    void vorgaben()
    {
        QFETCH(QString, name);
        QFETCH(QVariant, vorgabe);
        QFETCH(QString, satz);
        const auto werte = einstellungen_jetzt();
        QVERIFY2(werte.contains(name), qPrintable(name));
        QCOMPARE(werte.value(name), vorgabe);
        QCOMPARE(einstellungs_saetze().value(name), satz);
    }

    // The setting the user chose and the twin the evaluations read start alike, except for the
    // interesting-planets window, which opens by itself only once the settings are loaded.
    void zwillinge()
    {
        QVERIFY(zvf::flag_einst_zeige_hval && !zvf::flag_zusatzfenster_expl_dat_zeigen);
        QVERIFY(zvf::flag_einst_zeige_bio_dat_im_system && zvf::flag_zeige_bio_dat_im_system);
        QVERIFY(zvf::flag_einst_zeige_bio_dat_auf_planet && zvf::flag_zeige_bio_dat_auf_planet);
        QVERIFY(zvf::flag_einst_bio_daten_ermitteln_erlaubt && zvf::flag_bio_daten_ermitteln_erlaubt);
        QVERIFY(zvf::flag_einst_sys_daten_in_farbe && zvf::flag_sys_daten_in_farbe);
    }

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
        QVERIFY(einstellungen_jetzt() != vorher);

        zvf::setze_zustand_zurueck();
        QCOMPARE(einstellungen_jetzt(), vorher);
        QVERIFY(!zvf::flag_fraktionswindow_offen);
        QVERIFY(zvf::cl_gel_items.isEmpty());
        QVERIFY(zvf::e_tick_systeme.isEmpty());
        QCOMPARE(zvf::farbe_blau, farbe_rgb(0, 92, 230));
        QVERIFY(!zvf::zeit_zone.isValid());
    }

    void laufzeitwerte_vor_dem_start()
    {
        QCOMPARE(zvf::e_no_file, QStringLiteral("////NoFile////"));
        QCOMPARE(zvf::k_txt_zahlen_format, QStringLiteral("-################0"));
        QCOMPARE(zvf::k_txt_Region, QStringLiteral("Region"));
        QCOMPARE(zvf::m_sekunden_eines_tages, 86400);
        QCOMPARE(zvf::w_version_zusatzdaten, 100);
        QCOMPARE(zvf::w_next_frn_index, 1);
        QCOMPARE(zvf::w_akt_rs_selection, -1);
        QCOMPARE(zvf::w_akt_missionen_liste_richtung, 1);
        QVERIFY(zvf::f_start_flag);
        QVERIFY(!zvf::flag_alle_daten_speichern);
        QVERIFY(zvf::flag_gleiche_cmdr_wahl && zvf::flag_nutze_def_rep_inf && zvf::flag_keine_alte_daten_gefunden);
        QVERIFY(!zvf::flag_alle_daten_auswerten && !zvf::f_erster_start_flag);
        // What the start-up set-up assigns is empty before it.
        QVERIFY(zvf::k_txt_tab.isEmpty() && zvf::k_txt_trenner7.isEmpty());
        QCOMPARE(zvf::acht_std_in_ms, 0);
        QVERIFY(zvf::ein_tag_intervall.ist_leer());
        QVERIFY(!zvf::cg_farbe_blau.has_value());
        QVERIFY(!zvf::RAVAZI_database && !zvf::daten_zeilen);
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
        zvf::lege_farbschema_fest(dunkel, farbe_rgb(30, 31, 32), text);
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

    void dateityp_textdatei()
    {
        const dateityp& t = FileTypeGroup1::Text();
        QCOMPARE(&t, &FileTypeGroup1::Text());
        QCOMPARE(t.name, QStringLiteral("Textdatei"));
        QCOMPARE(t.erweiterungs_liste().size(), 12);
        QCOMPARE(t.filter(), QStringLiteral("Textdatei (*.asc *.ascii *.bas *.c *.class *.cp *.cpp *.h *.http "
                                            "*.txt *.text *.csv)"));
        QCOMPARE(t.typ_code, QStringLiteral("TEXT"));
        QVERIFY(t.importiert);
        QCOMPARE(t.uti, QStringLiteral("public.text"));
        QCOMPARE(FileTypeGroup1::typen().size(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_einstellungen)
#include "tst_einstellungen.moc"
