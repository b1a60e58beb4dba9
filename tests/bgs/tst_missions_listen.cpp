// The mission lists as they are shown: placement of added rows, rebuilds, removal, header
// sorting; the commands of the active lists' context menu; the finished missions' export; and
// what the two mission side windows show.

#include "bgs/missionen.h"
#include "bgs/missions_listen_aktionen.h"
#include "bgs/missions_listen_modell.h"
#include "bgs/missions_seitenfenster_daten.h"
#include "core/ed_cmdr.h"
#include "core/ed_mission.h"
#include "core/gel_item.h"
#include "core/uhr.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/event_auswertung.h"
#include "programm/anbindungen.h"
#include "programm/module_zuruecksetzen.h"
#include "support/test_umgebung.h"

#include <QAbstractItemModelTester>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

namespace ea = Event_auswertung;
namespace zvf = zentrale_variablen_festlegungen;
namespace gf = Grund_funktionen;

namespace {

ed_mission_ptr mission(qint64 id, qint64 start, qint64 ablauf, qint64 cmdr = -1)
{
    auto m = std::make_shared<ed_mission>();
    m->id = id;
    m->m_start_time = start;
    m->m_ablauf_datum = ablauf;
    m->w_interne_cmdr_id = cmdr;
    m->e_missions_name = QStringLiteral("Auftrag %1").arg(id);
    return m;
}

QList<qint64> ids(const missions_listen_modell& modell)
{
    QList<qint64> l;
    for (int r = 0; r < modell.rowCount(); ++r)
        l << modell.index(r, 0).data(missions_listen_modell::id_rolle).toLongLong();
    return l;
}

// yyyymmddhhmmss of the test clock moved by `sekunden`.
qint64 zeit_ab_jetzt(qint64 sekunden)
{
    return Uhr::jetzt_utc().addSecs(sekunden).toString(QStringLiteral("yyyyMMddhhmmss")).toLongLong();
}

}

class tst_missions_listen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { korvane_test::init_test_umgebung(); }
    void init()
    {
        gf::alle_module_zuruecksetzen();
        gf::alle_anbindungen_einrichten();
        zvf::k_txt_tab = QStringLiteral("\t");
        zvf::zeit_zone = QTimeZone::utc();
        Uhr::setze_jetzt(QDateTime(QDate(2025, 3, 10), QTime(12, 0), Qt::UTC));
    }
    void cleanup() { Uhr::setze_jetzt(QDateTime()); }

    void einfuegen_nach_startzeit_data()
    {
        QTest::addColumn<qint64>("richtung");
        QTest::addColumn<qint64>("neuer_start");
        QTest::addColumn<QList<qint64>>("erwartet");
        // Rows (top to bottom) with ids 50, 90, 30 started at 5, 9, 3; the new one has id 1.
        QTest::newRow("aufsteigend, vor dem ersten späteren") << qint64(1) << qint64(7) << QList<qint64>{50, 1, 90, 30};
        QTest::newRow("absteigend, unter dem letzten späteren") << qint64(-1) << qint64(7) << QList<qint64>{50, 90, 1, 30};
        QTest::newRow("aufsteigend, gleicher Start darunter") << qint64(1) << qint64(5) << QList<qint64>{50, 1, 90, 30};
        QTest::newRow("absteigend, gleicher Start darüber") << qint64(-1) << qint64(3) << QList<qint64>{50, 90, 1, 30};
        QTest::newRow("aufsteigend, spätester ans Ende") << qint64(1) << qint64(12) << QList<qint64>{50, 90, 30, 1};
        QTest::newRow("absteigend, spätester nach oben") << qint64(-1) << qint64(12) << QList<qint64>{1, 50, 90, 30};
    }
    void einfuegen_nach_startzeit()
    {
        QFETCH(qint64, richtung);
        QFETCH(qint64, neuer_start);
        QFETCH(QList<qint64>, erwartet);
        missions_listen_modell modell(missions_listen_modell::art::aktiv);
        QAbstractItemModelTester pruefer(&modell, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // A rebuild orders by expiry, so the start times stand out of order afterwards.
        ea::c_aktive_missionen = {mission(50, 5, 1), mission(90, 9, 2), mission(30, 3, 3)};
        modell.stelle_dar(-1);
        QCOMPARE(ids(modell), (QList<qint64>{50, 90, 30}));
        zvf::w_akt_missionen_liste_richtung = richtung;
        ea::c_aktive_missionen.append(mission(1, neuer_start, 100));
        modell.stelle_dar(3);
        QCOMPARE(ids(modell), erwartet);
        QCOMPARE(modell.letzte_angehaengte_zeile(), int(erwartet.indexOf(1)));
        // An index outside the collection adds nothing.
        modell.stelle_dar(9);
        QCOMPARE(modell.rowCount(), 4);
    }

    void neuaufbau_nach_ablauf_und_filter()
    {
        // In the collection C, A, B expiring on the 3rd, 1st and 2nd; B of another commander.
        ea::c_aktive_missionen = {mission(3, 1, 20250103000000, 0), mission(1, 2, 20250101000000, 0),
                                  mission(2, 3, 20250102000000, 1)};
        missions_listen_modell modell(missions_listen_modell::art::aktiv);
        modell.stelle_dar(-1);
        QCOMPARE(ids(modell), (QList<qint64>{1, 2, 3}));
        QCOMPARE(modell.index(0, 0).data(missions_listen_modell::schluessel_rolle).toLongLong(), 20250101000000);
        QCOMPARE(modell.index(0, 1).data(missions_listen_modell::schluessel_rolle).toLongLong(), 2);
        zvf::w_akt_missionen_liste_richtung = -1;
        modell.stelle_dar(-1);
        QCOMPARE(ids(modell), (QList<qint64>{3, 2, 1}));

        zvf::e_akt_gew_cmdr = QStringLiteral("Jameson");
        zvf::w_akt_gew_cmdr_id = 1;
        modell.stelle_dar(-1);
        QCOMPARE(ids(modell), (QList<qint64>{2}));
        // Another commander's mission added alone leaves the list as it is.
        modell.stelle_dar(0);
        QCOMPARE(ids(modell), (QList<qint64>{2}));

        // The window's own choice decides whether the filter applies at all.
        QString eigene_wahl;
        modell.setze_cmdr_quelle([&eigene_wahl] { return eigene_wahl; });
        modell.stelle_dar(-1);
        QCOMPARE(modell.rowCount(), 3);
    }

    void beendete_liste_haengt_an_und_sortiert()
    {
        auto a = mission(1, 1, 0);
        a->m_abgabe_zeit = 20250105000000;
        auto b = mission(2, 1, 0);
        b->m_abgabe_zeit = 20250101000000;
        ea::c_beendete_missionen = {a, b};
        missions_listen_modell modell(missions_listen_modell::art::beendet);
        QAbstractItemModelTester pruefer(&modell, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(modell.columnCount(), 8);
        QCOMPARE(modell.letzte_angehaengte_zeile(), -1);
        modell.stelle_dar(-1);
        QCOMPARE(ids(modell), (QList<qint64>{2, 1}));
        // A record finished by hand earlier than the last row still goes to the end.
        auto c = mission(3, 1, 0);
        c->m_abgabe_zeit = 20250102000000;
        ea::c_beendete_missionen.append(c);
        modell.stelle_dar(2);
        QCOMPARE(ids(modell), (QList<qint64>{2, 1, 3}));
        QCOMPARE(modell.letzte_angehaengte_zeile(), 2);
        modell.stelle_dar(-1);
        QCOMPARE(ids(modell), (QList<qint64>{2, 3, 1}));

        QCOMPARE(modell.sortiere(0, true, true), qint64(-1));
        QCOMPARE(ids(modell), (QList<qint64>{1, 3, 2}));
        // By text: "Auftrag 1" < "Auftrag 2" < "Auftrag 3".
        QCOMPARE(modell.sortiere(2, false, false), qint64(1));
        QCOMPARE(ids(modell), (QList<qint64>{1, 2, 3}));

        QVERIFY(modell.entferne_mission(2));
        QVERIFY(!modell.entferne_mission(2));
        QCOMPARE(ids(modell), (QList<qint64>{1, 3}));
    }

    void kontextmenue_data()
    {
        QTest::addColumn<int>("eintrag");
        QTest::addColumn<int>("beendete");
        QTest::addColumn<qint64>("gel_flag");
        QTest::newRow("erfolgreich") << 0 << 1 << gel_item::k_erfolg;
        QTest::newRow("fehlgeschlagen") << 1 << 1 << gel_item::k_fehlschlag;
        QTest::newRow("verwerfen") << 2 << 0 << gel_item::k_verworfen;
    }
    void kontextmenue()
    {
        QFETCH(int, eintrag);
        QFETCH(int, beendete);
        QFETCH(qint64, gel_flag);
        auto m = mission(77, 20250301000000, 20250320000000, 0);
        m->w_mission_inf = 2;
        ea::c_aktive_missionen = {m, mission(78, 20250301000000, 20250321000000, 0)};
        gf::missions_kontextmenue_gewaehlt(77, gf::missions_kontextmenue_eintraege().at(eintrag));
        QCOMPARE(ea::c_aktive_missionen.size(), 1);
        QCOMPARE(ea::c_aktive_missionen.at(0)->id, 78);
        QCOMPARE(int(ea::c_beendete_missionen.size()), beendete);
        QCOMPARE(zvf::cl_gel_items.size(), 1);
        const gel_item_ptr item = zvf::cl_gel_items.at(0);
        QCOMPARE(item->id, 77);
        QCOMPARE(item->w_typ, gel_item::k_mission);
        QCOMPARE(item->w_flag, gel_flag);
        if (gel_flag == gel_item::k_verworfen) {
            QCOMPARE(item->m_datum, 20250320000000);
            QVERIFY(!item->mission);
        }
        // A mission that is no longer active, or an unknown entry, changes nothing.
        gf::missions_kontextmenue_gewaehlt(77, gf::missions_kontextmenue_eintraege().at(eintrag));
        gf::missions_kontextmenue_gewaehlt(78, QStringLiteral("-"));
        QCOMPARE(ea::c_aktive_missionen.size(), 1);
        QCOMPARE(zvf::cl_gel_items.size(), 1);
    }

    void export_bytes()
    {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("Beendete_Missionen.txt"));
        auto a = mission(5, 20250101000000, 0, 0);
        a->m_abgabe_zeit = 20250102000000;
        a->e_missions_name = QStringLiteral("Lieferung für Ärzte");
        a->w_quell_system_inf = 2;
        auto b = mission(6, 20250101000000, 0);
        b->m_abgabe_zeit = 20250103000000;
        b->e_cmdr = QStringLiteral("Jameson");
        b->missions_typ = missions_typ_code::handel;
        b->m_bgs_verkauf_multiplikator = 1.5;
        ea::c_beendete_missionen = {a, b};

        korvane_test::AufzeichnendeDienste dienste;
        dienste.antworte(QStringLiteral("datei_speichern_dialog"), QString());
        gf::beendete_missionen_speichern();
        QVERIFY(!QFile::exists(pfad));
        QCOMPARE(dienste.aufrufe_von(QStringLiteral("datei_speichern_dialog")).at(0).argumente.at(1).toString(),
                 QStringLiteral("Beendete_Missionen.txt"));

        dienste.antworte(QStringLiteral("datei_speichern_dialog"), pfad);
        gf::beendete_missionen_speichern();
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QByteArray erwartet =
            QByteArray("MSN:MAZ:20250102000000\tMSZ:20250101000000\tCID:0\tMNA:Lieferung f\xc3\xbcr \xc3\x84rzte\tNMT:\tMID:5\tQFA:\tQSM:\t"
                       "QSN:-1\tQST:\tBEZ:0\tTYP:0\tQIF:2\r\n"
                       "MSN:MAZ:20250103000000\tMSZ:20250101000000\tCDR:Jameson\tMNA:Auftrag 6\tNMT:\tMID:6\tQFA:\tQSM:\tQSN:-1\tQST:\t"
                       "BEZ:0\tTYP:1\tVMP:1.5");
        QCOMPARE(datei.readAll(), erwartet);
        QCOMPARE(dienste.anzahl(QStringLiteral("meldung")), 0);

        // Developer mode: a game mission carries its two journal lines, a recorded action none.
        zvf::flag_debug_build = true;
        a->e_accepted = QStringLiteral("{ angenommen }");
        const QStringList zeilen = gf::beendete_missionen_export_zeilen();
        QVERIFY(zeilen.at(0).endsWith(QStringLiteral("QIF:2\r\n{ angenommen }\r\n")));
        QVERIFY(zeilen.at(1).endsWith(QStringLiteral("VMP:1.5")));

        // A folder that cannot take the file: the user is told, nothing else happens.
        dienste.antworte(QStringLiteral("datei_speichern_dialog"), ordner.filePath(QStringLiteral("fehlt/x.txt")));
        gf::beendete_missionen_speichern();
        QCOMPARE(dienste.texte(QStringLiteral("meldung")), QStringList{QStringLiteral("File konnte nicht geöffnet werden")});
    }

    void faellige_missionen()
    {
        const qint64 grenze = 30 * 3600;
        ea::c_aktive_missionen = {mission(1, 0, zeit_ab_jetzt(grenze + 1)), mission(2, 0, zeit_ab_jetzt(grenze)),
                                  mission(3, 0, zeit_ab_jetzt(0)), mission(4, 0, zeit_ab_jetzt(-3600))};
        ea::c_aktive_missionen.at(1)->ziel_system = QStringLiteral("Sol");
        gf::faellige_anzeige a = gf::faellige_missionen_ermitteln();
        QCOMPARE(a.zeilen.size(), 3);
        QCOMPARE(a.zeilen.at(0).zellen.at(2), QStringLiteral("Auftrag 4"));
        QVERIFY(a.zeilen.at(0).abgelaufen);
        QVERIFY(a.zeilen.at(1).abgelaufen); // expiring this very second
        QVERIFY(!a.zeilen.at(2).abgelaufen);
        QCOMPARE(a.zeilen.at(2).zellen, (QStringList{"11.03.2025 18:00", "", "Auftrag 2", "Sol, "}));
        QCOMPARE(a.laengste_texte.at(3), QStringLiteral("Sol, "));

        // Nothing due: the mission that falls due next, not the collection's first.
        ea::c_aktive_missionen = {mission(40, 0, zeit_ab_jetzt(40 * 3600)), mission(35, 0, zeit_ab_jetzt(35 * 3600)),
                                  mission(50, 0, zeit_ab_jetzt(50 * 3600))};
        a = gf::faellige_missionen_ermitteln();
        QCOMPARE(a.zeilen.size(), 1);
        QCOMPARE(a.zeilen.at(0).zellen.at(2), QStringLiteral("Auftrag 35"));
        QVERIFY(!a.zeilen.at(0).abgelaufen);

        ea::c_aktive_missionen.clear();
        QVERIFY(gf::faellige_missionen_ermitteln().zeilen.isEmpty());
    }

    void faellige_fenster_masse_data()
    {
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<int>("hoehe");
        QTest::newRow("leer") << 0 << 70;
        QTest::newRow("eine") << 1 << 72;
        QTest::newRow("zwei") << 2 << 96;
        QTest::newRow("27") << 27 << 696;
        QTest::newRow("28, Höchstmaß") << 28 << 700;
    }
    void faellige_fenster_masse()
    {
        QFETCH(int, zeilen);
        QFETCH(int, hoehe);
        QCOMPARE(gf::faellige_fenster_hoehe(0, 22, zeilen), hoehe);
    }

    void faellige_spalten()
    {
        QCOMPARE(gf::faellige_spalten_breiten({95.4, 60.2, 120.9, 100.0}, 460), (QList<int>{96, 61, 121, 182}));
        // Too wide for the list: the commander and the target at most 22 % and 29 % of it, the text the rest.
        QCOMPARE(gf::faellige_spalten_breiten({200, 150, 100, 159}, 460), (QList<int>{201, 101, 25, 133}));
        QCOMPARE(gf::faellige_spalten_breiten({100, 30, 300, 40}, 460), (QList<int>{101, 31, 287, 41}));
        // A heading wider than its column's texts: the column as wide as the heading.
        QCOMPARE(gf::faellige_spalten_breiten({95.4, 0, 120.9, 100.0}, 460, 0, {70, 45, 40, 40}), (QList<int>{96, 45, 121, 198}));
        // The painter's margins count for every column, also when the texts would fit without.
        QCOMPARE(gf::faellige_spalten_breiten({95.4, 60.2, 120.9, 100.0}, 460, 7), (QList<int>{103, 68, 128, 161}));
        QCOMPARE(gf::faellige_spalten_summe({95.4, 60.2, 120.9, 100.0}, 7), 407);
        QCOMPARE(gf::faellige_spalten_summe({95.4, 0, 120.9, 100.0}, 0, {70, 45, 40, 40}), 96 + 45 + 121 + 101);
    }

    void auf_bildschirme_begrenzt_data()
    {
        QTest::addColumn<QRect>("gespeichert");
        QTest::addColumn<QRect>("erwartet");
        QTest::newRow("passt") << QRect(100, 100, 300, 200) << QRect(100, 100, 300, 200);
        QTest::newRow("zweiter Schirm") << QRect(2000, 100, 300, 200) << QRect(2000, 100, 300, 200);
        QTest::newRow("über den Rand") << QRect(1800, 1000, 300, 200) << QRect(1620, 880, 300, 200);
        QTest::newRow("verschwundener Schirm") << QRect(5000, -900, 300, 200) << QRect(1620, 0, 300, 200);
        QTest::newRow("zu groß") << QRect(0, 0, 3000, 2000) << QRect(0, 0, 1920, 1080);
    }
    void auf_bildschirme_begrenzt()
    {
        QFETCH(QRect, gespeichert);
        QFETCH(QRect, erwartet);
        korvane_test::AufzeichnendeDienste dienste;
        dienste.antworte(QStringLiteral("bildschirme"),
                         QVariantList{QVariantList{0, 0, 1920, 1080}, QVariantList{1920, 0, 1280, 1024}});
        QCOMPARE(gf::auf_bildschirme_begrenzt(gespeichert), erwartet);
    }

    // A side window under the window it belongs to (300 wide, 200 high, 30 below): where the
    // screen pushes it back over that window, it goes beside it, or above it.
    void auf_bildschirme_neben_data()
    {
        QTest::addColumn<QRect>("bezug");
        QTest::addColumn<QRect>("erwartet");
        QTest::addColumn<bool>("bleibt_frei");
        QTest::newRow("Platz darunter") << QRect(100, 100, 160, 326) << QRect(100, 456, 300, 200) << true;
        QTest::newRow("unten rechts: links daneben") << QRect(1760, 800, 160, 326) << QRect(1430, 880, 300, 200) << true;
        QTest::newRow("unten links: rechts daneben") << QRect(0, 800, 160, 326) << QRect(190, 880, 300, 200) << true;
        QTest::newRow("Mitte unten: die Seite mit mehr Platz") << QRect(1000, 850, 160, 326) << QRect(670, 880, 300, 200) << true;
        QTest::newRow("Schirm zu schmal: darüber") << QRect(0, 800, 1900, 200) << QRect(0, 570, 300, 200) << true;
        QTest::newRow("nirgends Platz: wie der Schirm es legt") << QRect(0, 0, 1920, 1080) << QRect(0, 880, 300, 200) << false;
    }
    void auf_bildschirme_neben()
    {
        QFETCH(QRect, bezug);
        QFETCH(QRect, erwartet);
        QFETCH(bool, bleibt_frei);
        korvane_test::AufzeichnendeDienste dienste;
        dienste.antworte(QStringLiteral("bildschirme"), QVariantList{QVariantList{0, 0, 1920, 1080}});
        const QRect r = gf::auf_bildschirme_neben(QRect(bezug.left(), bezug.bottom() + 31, 300, 200), bezug, 30);
        QCOMPARE(r, erwartet);
        QVERIFY(QRect(0, 0, 1920, 1080).contains(r));
        QCOMPARE(!r.intersects(bezug.adjusted(-30, -30, 30, 30)), bleibt_frei);
    }

    void missions_waren()
    {
        const QList<gf::waren_zeile> z = gf::missions_waren_zeilen_lesen(
            {QStringLiteral(" Gold\t12\t40 // Jameson Hafen\t8\r\nAbraham Lincoln\t4 "), QStringLiteral("Wasser\t3\t1")});
        QCOMPARE(z.size(), 2);
        QCOMPARE(z.at(0).zellen, (QStringList{"Gold", "12", "40"}));
        QCOMPARE(z.at(0).details, (QStringList{"Jameson Hafen\t8", "Abraham Lincoln\t4"}));
        QVERIFY(z.at(1).details.isEmpty());

        QCOMPARE(gf::missions_waren_fenster_hoehe(2, 20), 60);
        QCOMPARE(gf::missions_waren_fenster_hoehe(3, 20), 100);
        QCOMPARE(gf::missions_waren_fenster_hoehe(40, 20), 600);
        QCOMPARE(gf::missions_waren_spalten_breiten(209), qMakePair(40, 44));
        QCOMPARE(gf::missions_waren_spalten_breiten(210), qMakePair(82, 86));
        QCOMPARE(gf::missions_waren_spalten_breiten(300), qMakePair(100, 104));
        QCOMPARE(gf::missions_waren_vorh_wert(QStringLiteral("100K")), 100);
        QCOMPARE(gf::missions_waren_vorh_wert(QStringLiteral("99999")), 99999);
        QCOMPARE(gf::missions_waren_vorh_wert(QStringLiteral("nichts")), 0);
        // Every digit of a large stock, and the limit beyond it, for the order of the rows.
        QCOMPARE(gf::missions_waren_vorh_wert(QStringLiteral("9007199254740993")), 9007199254740993LL);
        QCOMPARE(gf::missions_waren_vorh_wert(QStringLiteral("9223372036854776K")), 9223372036854776LL);
        QCOMPARE(gf::missions_waren_vorh_wert(QStringLiteral("99999999999999999999")), std::numeric_limits<qint64>::max());
    }
};

QTEST_GUILESS_MAIN(tst_missions_listen)
#include "tst_missions_listen.moc"
