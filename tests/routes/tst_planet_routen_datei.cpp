// A planet route written to a file in either form and read back, and what the import makes of
// texts that are not quite what it expects.

#include "programm/module_zuruecksetzen.h"
#include "routes/planet_routen.h"
#include "routes/planet_routen_datei.h"
#include "store/routen_zustand.h"
#include "support/test_umgebung.h"

#include <QtTest>

namespace rb = Routenbearbeitung;
using namespace korvane_test;

namespace {

// A route of `anzahl` waypoints with every field the files carry; the first two are reached.
ed_wegpunkte_ptr volle_route(int anzahl)
{
    auto r = std::make_shared<ed_wegpunkte>();
    r->id = 4;
    r->e_name = QStringLiteral("Fonticula Felder");
    r->e_system_name = QStringLiteral("Hypiae Aed DS-J c22-0");
    r->m_system_nr = 84215332322;
    r->e_body = QStringLiteral("Hypiae Aed DS-J c22-0 6");
    r->w_body_id = 17;
    r->d_radius = 1782178.5;
    r->w_typ = planet_route_typ::manuell;
    r->m_cmdr_id = 2;
    r->m_erstellungs_datum = 20261217120000;
    for (int i = 0; i < anzahl; ++i) {
        auto p = std::make_shared<ed_wegpunkt_position>();
        p->m_lat = 10 + i * 0.125;
        p->m_lng = -20.5 - i * 0.0625;
        p->e_kommentar = QStringLiteral("Probe %1").arg(i + 1);
        p->flag_erreicht = i < 2;
        r->way_points.append(p);
    }
    return r;
}

}

class tst_planet_routen_datei : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        init_test_umgebung();
        // The files' numbers follow the system's format: the machine's own must not decide.
        QLocale::setDefault(QLocale::c());
    }
    void init() { Grund_funktionen::alle_module_zuruecksetzen(); }

    // Exported and imported again: the same route as a new one with a new id, the exported one
    // untouched. The table form numbers its rows to the width of the last row index and drops
    // the reached marks; the internal form keeps them.
    void rundreise_data()
    {
        QTest::addColumn<bool>("tabelle");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QString>("erste_nr");
        QTest::addColumn<QString>("letzte_nr");
        QTest::newRow("Tabelle, 10 Wegpunkte") << true << 10 << "1" << "10";
        QTest::newRow("Tabelle, 11 Wegpunkte") << true << 11 << "01" << "11";
        QTest::newRow("intern, 10 Wegpunkte") << false << 10 << "" << "";
        QTest::newRow("intern, 11 Wegpunkte") << false << 11 << "" << "";
    }
    void rundreise()
    {
        QFETCH(bool, tabelle);
        QFETCH(int, anzahl);
        QFETCH(QString, erste_nr);
        QFETCH(QString, letzte_nr);
        AufzeichnendeDienste dienste;
        TestOrdner o;
        const auto alt = volle_route(anzahl);
        rb::cl_planet_routen = {alt};
        rb::w_next_routen_id = 9;
        const auto liste = rb::wp_route_darstellen(0);

        dienste.antworte(QStringLiteral("datei_speichern_dialog"), o.datei(QStringLiteral("route.txt")));
        rb::wp_route_exportieren(0, tabelle ? rb::wp_datei_form::tab_getrennt : rb::wp_datei_form::intern, liste.zeilen);
        const auto dialog = dienste.aufrufe_von(QStringLiteral("datei_speichern_dialog"));
        QCOMPARE(dialog.size(), 1);
        QCOMPARE(dialog.first().argumente.at(1).toString(), QStringLiteral("planetenwegpunktroute.txt"));
        QCOMPARE(dialog.first().argumente.at(2).toString(), QStringLiteral("Wegpunktroute speichern"));
        const QString text = QString::fromUtf8(o.lies(QStringLiteral("route.txt")));
        QVERIFY(!text.endsWith(u'\n'));
        const QStringList zeilen = text.split(QStringLiteral("\r\n"));
        if (tabelle) {
            QCOMPARE(zeilen.first(), QStringLiteral("TYP:KVN"));
            QVERIFY(zeilen.contains(QStringLiteral("RAD:1782178.5000")));
            const qsizetype dta = zeilen.indexOf(QStringLiteral("DTA:WP\tLat.\tLng.\tPlg. - Abst.\tBemerkung"));
            QVERIFY(dta > 0);
            const QStringList reihen = zeilen.mid(dta + 1);
            QCOMPARE(reihen.size(), anzahl);
            QCOMPARE(reihen.first().section(u'\t', 0, 0), erste_nr);
            QCOMPARE(reihen.last().section(u'\t', 0, 0), letzte_nr);
            QCOMPARE(reihen.first().split(u'\t').size(), 5);
        } else {
            QCOMPARE(zeilen.size(), anzahl + 1);
            QVERIFY(zeilen.first().startsWith(QStringLiteral("WPE:0:Fonticula Felder\t")));
        }

        dienste.antworte(QStringLiteral("datei_oeffnen_dialog"), o.datei(QStringLiteral("route.txt")));
        QCOMPARE(rb::wp_route_importieren(), qint64(1));
        // The import's dialog: English captions, the Documents folder, files of any type.
        const auto oeffnen = dienste.aufrufe_von(QStringLiteral("datei_oeffnen_dialog")).last().argumente;
        QCOMPARE(oeffnen, (QVariantList{QStringLiteral("Select Files"),
                                        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QString(),
                                        QStringLiteral("Select one file"), QStringLiteral("Select Files"),
                                        QStringLiteral("Cancel")}));
        QCOMPARE(dienste.anzahl(QStringLiteral("meldung")), 0);
        QCOMPARE(rb::cl_planet_routen.size(), 2);
        QCOMPARE(rb::cl_planet_routen.first(), alt);
        QCOMPARE(alt->way_points.size(), anzahl);
        const ed_wegpunkte& neu = *rb::cl_planet_routen.last();
        QCOMPARE(neu.id, qint64(9));
        QCOMPARE(neu.e_name, alt->e_name);
        QCOMPARE(neu.e_system_name, alt->e_system_name);
        QCOMPARE(neu.m_system_nr, alt->m_system_nr);
        QCOMPARE(neu.e_body, alt->e_body);
        QCOMPARE(neu.w_body_id, alt->w_body_id);
        QCOMPARE(neu.d_radius, alt->d_radius);
        QCOMPARE(neu.w_typ, alt->w_typ);
        QCOMPARE(neu.way_points.size(), anzahl);
        for (int i = 0; i < anzahl; ++i) {
            const auto& a = *alt->way_points.at(i);
            const auto& n = *neu.way_points.at(i);
            QCOMPARE(n.m_lat, a.m_lat);
            QCOMPARE(n.m_lng, a.m_lng);
            QCOMPARE(n.e_kommentar, a.e_kommentar);
            QCOMPARE(n.flag_erreicht, tabelle ? false : a.flag_erreicht);
            if (tabelle && i + 1 < anzahl)
                QCOMPARE(n.e_plg_abst, a.e_plg_abst);
        }
        if (tabelle)
            QCOMPARE(neu.w_akt_wp_index, qint64(0));
    }

    // The table form writes the radius in the system's number format, as the coordinates of the
    // same file are: "," on a German system, "." elsewhere; the legs stay as the list shows
    // them. Either file reads back on either system, so files written before read as they did.
    void tabelle_im_zahlenformat_des_systems_data()
    {
        QTest::addColumn<QLocale>("schreiben");
        QTest::addColumn<QLocale>("lesen");
        QTest::addColumn<QString>("radius");
        QTest::addColumn<QString>("breite");
        const QLocale de(QLocale::German, QLocale::Germany);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("deutsch") << de << de << "RAD:1782178,5000" << "10,0";
        QTest::newRow("deutsch, englisch gelesen") << de << en << "RAD:1782178,5000" << "10,0";
        QTest::newRow("englisch") << en << en << "RAD:1782178.5000" << "10.0";
        QTest::newRow("englisch, deutsch gelesen") << en << de << "RAD:1782178.5000" << "10.0";
    }
    void tabelle_im_zahlenformat_des_systems()
    {
        QFETCH(QLocale, schreiben);
        QFETCH(QLocale, lesen);
        QFETCH(QString, radius);
        QFETCH(QString, breite);
        AufzeichnendeDienste dienste;
        TestOrdner o;
        const QLocale vorher;
        const auto alt = volle_route(3);
        rb::cl_planet_routen = {alt};
        QLocale::setDefault(schreiben);
        const auto liste = rb::wp_route_darstellen(0);
        dienste.antworte(QStringLiteral("datei_speichern_dialog"), o.datei(QStringLiteral("route.txt")));
        rb::wp_route_exportieren(0, rb::wp_datei_form::tab_getrennt, liste.zeilen);
        QLocale::setDefault(lesen);
        dienste.antworte(QStringLiteral("datei_oeffnen_dialog"), o.datei(QStringLiteral("route.txt")));
        const qint64 neu = rb::wp_route_importieren();
        QLocale::setDefault(vorher);

        const QStringList zeilen = QString::fromUtf8(o.lies(QStringLiteral("route.txt"))).split(QStringLiteral("\r\n"));
        QVERIFY2(zeilen.contains(radius), qPrintable(zeilen.join(u'|')));
        const qsizetype dta = zeilen.indexOf(QRegularExpression(QStringLiteral("DTA:.*")));
        QVERIFY(dta > 0 && dta + 1 < zeilen.size());
        const QStringList erste = zeilen.at(dta + 1).split(u'\t');
        QCOMPARE(erste.size(), 5);
        QCOMPARE(erste.at(1), breite);
        QVERIFY2(erste.at(3).contains(u'.') && !erste.at(3).contains(u','), qPrintable(erste.at(3)));

        QCOMPARE(neu, qint64(1));
        const ed_wegpunkte& zurueck = *rb::cl_planet_routen.last();
        QCOMPARE(zurueck.d_radius, alt->d_radius);
        QCOMPARE(zurueck.way_points.size(), alt->way_points.size());
        for (qsizetype i = 0; i < alt->way_points.size(); ++i) {
            QCOMPARE(zurueck.way_points.at(i)->m_lat, alt->way_points.at(i)->m_lat);
            QCOMPARE(zurueck.way_points.at(i)->m_lng, alt->way_points.at(i)->m_lng);
        }
    }

    // Which reader a text goes to is decided by its lines: a remark holding "WPE:" leaves a
    // table a table. Internal-form text yields its planet routes alone, never the ship routes
    // it may also hold, and lines it cannot read are told, not lost silently with the rest.
    void fremde_texte_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("neu");
        QTest::addColumn<int>("punkte");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("Tabelle mit WPE: in der Bemerkung")
            << "TYP:KVN\r\nWTP:3\r\nNME:Krater\r\nDTA:WP\tLat.\tLng.\tPlg. - Abst.\tBemerkung\r\n"
               "1\t12.5\t-3.25\tN.b\tsiehe wpe: oben"
            << qint64(1) << 1 << "";
        QTest::newRow("intern mit Schiffsroute")
            << "RTE:0:20261201000000\t1:Weg\t2:Sol\t3:Achenar\t4:10.0\t5:0\t6:1\r\n"
               "RTI:1:Sol\t2:0.0\t3:10.0\t4:0.0\t5:0\t7:0\t8:0\r\n"
               "WPE:0:Krater\t1:Sol\t2:Mond\t5:3\r\nWPI:0:1.5\t1:2.5\t3:a\t4:1\r\nWPI:0:3.5\t1:4.5\t3:b\t4:0"
            << qint64(1) << 2 << "";
        QTest::newRow("intern mit unlesbarem Wegpunkt")
            << "WPE:0:Krater\t5:3\r\nWPI:0:1.5\t1:2.5\t3:a\t4:0\r\nWPI:0:Nord\t1:2.5\t3:b\t4:0\r\nWPE:0:Zweite\t5:3\r\nWPI:0:7\t1:8\t3:c\t4:0"
            << qint64(2) << 1 << "1 Zeile(n) der Datei konnten nicht gelesen werden:\nZeile 3";
        QTest::newRow("leer") << "" << qint64(0) << 0 << "Datenformat nicht erkannt. Abbruch";
    }
    void fremde_texte()
    {
        QFETCH(QString, text);
        QFETCH(qint64, neu);
        QFETCH(int, punkte);
        QFETCH(QString, meldung);
        AufzeichnendeDienste dienste;
        QCOMPARE(rb::wp_routen_aus_text(text), neu);
        QCOMPARE(rb::cl_planet_routen.size(), neu);
        QVERIFY(rb::cl_rs_routen.isEmpty() && rb::cl_fc_routen.isEmpty());
        if (neu > 0)
            QCOMPARE(rb::cl_planet_routen.last()->way_points.size(), punkte);
        const QStringList meldungen = dienste.texte(QStringLiteral("meldung"));
        if (meldung.isEmpty()) {
            QVERIFY2(meldungen.isEmpty(), qPrintable(meldungen.join(u'|')));
        } else {
            QCOMPARE(meldungen.size(), 1);
            QVERIFY2(meldungen.first().startsWith(meldung), qPrintable(meldungen.first()));
        }
    }

    // Routes read from the table form take ids from the shared counter like every other route,
    // so the route choice can tell them apart.
    void tabelle_bekommt_neue_id()
    {
        AufzeichnendeDienste dienste;
        rb::w_next_routen_id = 5;
        const QString text = QStringLiteral("TYP:KVN\r\nNME:A\r\nDTA:WP\r\n1\t1\t2\tN.b\t");
        QCOMPARE(rb::wp_routen_aus_text(text), qint64(1));
        QCOMPARE(rb::wp_routen_aus_text(text), qint64(1));
        QCOMPARE(rb::cl_planet_routen.at(0)->id, qint64(5));
        QCOMPARE(rb::cl_planet_routen.at(1)->id, qint64(6));
        QCOMPARE(rb::w_next_routen_id, qint64(7));
        QCOMPARE(rb::cl_planet_routen.at(1)->w_akt_wp_index, qint64(0));
    }
};

QTEST_GUILESS_MAIN(tst_planet_routen_datei)
#include "tst_planet_routen_datei.moc"
