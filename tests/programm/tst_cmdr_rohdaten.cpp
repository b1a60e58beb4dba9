// The commander raw-data list: the common tail's layouts, the snapshot views where they filter or
// convert, the voucher views with their row keys, the deletion of an item, and the category
// pop-up with the commander's labels.

#include "core/aenderungs_meldungen.h"
#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "core/fraktions_tabelle.h"
#include "core/gel_item.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/journal_test_hilfe.h"
#include "programm/cmdr_daten_auswahl.h"
#include "programm/cmdr_rohdaten.h"
#include "programm/cmdr_rohdaten_modell.h"
#include "support/test_umgebung.h"

#include <QAbstractItemModelTester>
#include <QtTest>

namespace ea = Event_auswertung;
namespace zvf = zentrale_variablen_festlegungen;
using namespace cmdr_rohdaten;

namespace {

const QLocale k_deutsch(QLocale::German, QLocale::Germany);
const QString k_fid = QStringLiteral("F100");

std::shared_ptr<ed_cmdr> cmdr()
{
    auto c = std::make_shared<ed_cmdr>();
    c->name = QStringLiteral("Jameson");
    c->e_fid = k_fid;
    ea::cl_cmdrs.append(c);
    return c;
}

ed_kgb_cb_uc_ptr gruppe(const QString& typ, const QList<qint64>& werte, qint64 fraktion = -1)
{
    auto g = std::make_shared<ed_kgb_cb_uc>();
    g->e_typ = typ;
    g->w_fraktion_id = fraktion;
    for (qsizetype n = 0; n < werte.size(); ++n) {
        auto i = std::make_shared<ed_item_kgb_cb_uc>();
        i->m_wert = werte.at(n);
        i->m_time = 20240601103045 + n;
        i->w_zeile = 10 + n;
        g->cl_items.append(i);
        g->m_ges_summe += werte.at(n);
    }
    return g;
}

// The rows as "cell|cell|…" and their keys as "key>" in front when there is one.
QStringList zeilen(const anzeige& a)
{
    QStringList z;
    for (qsizetype n = 0; n < a.zeilen.size(); ++n)
        z.append((a.schluessel.value(n).isEmpty() ? QString() : a.schluessel.at(n) + QLatin1Char('>'))
                 + a.zeilen.at(n).join(u'|'));
    return z;
}

QStringList codes(const cmdr_daten_auswahl::ergebnis& e)
{
    QStringList c;
    for (const auto& k : e.kategorien)
        c.append(k.code);
    return c;
}

}

class tst_cmdr_rohdaten : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { korvane_test::init_test_umgebung(); }
    void init() { journal_test::sauberer_zustand(); }

    // The tail: which layout the collected lines get, and what each row shows.
    void schluss_layouts_data()
    {
        QTest::addColumn<QStringList>("linien");
        QTest::addColumn<QString>("breiten");
        QTest::addColumn<QString>("arbeits_text");
        QTest::addColumn<bool>("schluessel");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("ueberschrift");
        QTest::addColumn<QStringList>("titel");
        QTest::addColumn<QStringList>("erwartet");
        const QString keine = QStringLiteral("Keine Daten verfügbar");
        const int keine_daten = int(anzeige::art::keine_daten);
        const int eine = int(anzeige::art::eine_spalte);
        const int spalten = int(anzeige::art::spalten);
        QTest::newRow("keine Zeile") << QStringList{} << "50%,50%" << "x}, y" << false << keine_daten << ""
                                     << QStringList{" "} << QStringList{keine};
        QTest::newRow("eine Zeile, kein Arbeitstext") << QStringList{"Stand vom: x"} << "50%,50%" << "" << false << eine
                                                      << "" << QStringList{" "} << QStringList{keine};
        QTest::newRow("eine Zeile, Arbeitstext in Stuecken")
            << QStringList{"Stand vom: x"} << "50%,50%" << "a}, b}, c" << false << eine << "" << QStringList{" "}
            << QStringList{"a", " b", " c"};
        QTest::newRow("eine Zeile, Arbeitstext am Stueck") << QStringList{"Stand vom: x"} << "50%,50%" << "abc" << false
                                                           << eine << "" << QStringList{" "}
                                                           << QStringList{"Stand vom: x"};
        QTest::newRow("100%") << QStringList{"Kopf", "A\tB", "1\t2"} << "100%" << "" << false << eine << ""
                              << QStringList{" "} << QStringList{keine};
        QTest::newRow("Spalten, gereinigt")
            << QStringList{"Stand vom: 01.06.2024 10:00", "Typ\tName\tAnzahl", "Raw\t{nickel, {zinn\t]3],", ""}
            << "120,,60" << "" << false << spalten << "Stand vom: 01.06.2024 10:00"
            << QStringList{"Typ", "Name", "Anzahl"} << QStringList{"Raw|nickelzinn|3", ""};
        QTest::newRow("Gesamtsumme mit Schluesseln")
            << QStringList{"UCC  Gesamtsumme: 12", "Einzelne Positionen mit: ", "Datum\tSystem\tSumme", "0;0:01.06.2024 10:30\tSol\t7",
                           "0;1:012345", "0;2:0123456", "-1:"}
            << "30%,45%,25%" << "" << false << spalten << "UCC  Gesamtsumme: 12" << QStringList{"Datum", "System", "Summe"}
            << QStringList{"0;0>01.06.2024 10:30|Sol|7", "0;2>0123456"};
    }
    void schluss_layouts()
    {
        QFETCH(QStringList, linien);
        QFETCH(QString, breiten);
        QFETCH(QString, arbeits_text);
        QFETCH(bool, schluessel);
        uebergabe u;
        u.zeilen = linien;
        u.breiten = breiten;
        u.arbeits_text = arbeits_text;
        u.mit_schluessel = schluessel;
        u.auswahl_modus = 2;
        const anzeige a = schluss(u);
        QTEST(int(a.layout), "layout");
        QTEST(a.ueberschrift, "ueberschrift");
        QTEST(a.spalten_titel, "titel");
        QTEST(zeilen(a), "erwartet");
        // Only the column layout asks for a selection and sets the heading and the width.
        QCOMPARE(a.auswahl_modus, a.layout == anzeige::art::spalten ? 2 : 0);
        QCOMPARE(a.ueberschrift_setzen, a.layout == anzeige::art::spalten);
        QCOMPARE(a.listen_breite, a.layout == anzeige::art::keine_daten ? -1 : 400);
    }

    // No commander chosen, or an account id no commander has: the no-data layout, and nobody is
    // created by the look-up.
    void ohne_cmdr()
    {
        cmdr();
        for (const QString& fid : {QString(), QStringLiteral("F999")}) {
            const anzeige a = darstellen(fid, QStringLiteral("MAT"), QStringLiteral("Materialien"));
            QCOMPARE(zeilen(a), QStringList{QStringLiteral("Keine Daten verfügbar")});
            QVERIFY(!a.seite_setzen);
        }
        QCOMPARE(ea::cl_cmdrs.size(), 1);
        const anzeige fcl = darstellen(k_fid, QStringLiteral("FCL"), QString());
        QVERIFY(fcl.seite_setzen && fcl.fc_ladung);
        QCOMPARE(fcl.cmdr_index, 0);
        QCOMPARE(fcl.layout, anzeige::art::keine_daten);
    }

    // Materials: zero counts hidden, sorted by name, localised names; an empty line per list.
    // Ship locker: the owner with the mission after "/", the closing bracket gone.
    void materialien_und_schifflager()
    {
        auto c = cmdr();
        c->e_materials = QStringLiteral(
            "{ timestamp:2024-06-01T10:00:00Z, event:Materials, Raw:[ { Name:zeta, Count:3 }, { Name:alpha, Count:26 }, "
            "{ Name:leer, Count:0 } ], Manufactured:[ { Name:abc, Name_Localised:Abc Teil, Count:4 } ], Encoded:[  ] }");
        anzeige a = darstellen(k_fid, QStringLiteral("MAT"), QString());
        QCOMPARE(a.ueberschrift, QStringLiteral("Stand vom: 01.06.2024 10:00"));
        QCOMPARE(a.spalten_titel, (QStringList{"Typ", "Name", "Anzahl"}));
        QCOMPARE(zeilen(a), (QStringList{"Raw|alpha|26", "Raw|zeta|3", "", "Manufactured|Abc Teil|4", "", ""}));
        QCOMPARE(a.listen_breite, 500);

        c->e_shiplocker = QStringLiteral(
            "{ timestamp:2024-06-01T10:00:00Z, event:ShipLocker, Items:[ { Name:x, Name_Localised:Probe, OwnerId:0, "
            "MissionId:42, Count:1 }, { Name:y, MissionID:43, Count:2 }, { Name:null, OwnerID:0, Count:0 } ], "
            "Data:[ { Name:plan, OwnerID:0, Count:5 } ] }");
        a = darstellen(k_fid, QStringLiteral("SLG"), QString());
        QCOMPARE(zeilen(a), (QStringList{"Items|Probe|0/42|1", "Items|y|/43|2", "", "Data|plan|0|5  ", ""}));
    }

    // Statistics values that are no whole number (a decimal, a text) show as they stand; whole
    // numbers are grouped with ",", whatever the locale. An empty section adds no rows.
    void statistik_mit_text_und_dezimalen()
    {
        auto c = cmdr();
        c->e_statistic = QStringLiteral(
            "{ timestamp:2024-06-01T10:00:00Z, event:Statistics, Bank_Account:{ Current_Wealth:1000001, Ab:1, "
            "Insurance_Claims:0 }, Empty:{ }, Exploration:{ Greatest_Distance_From_Start:21543.53, "
            "Last_System:Sol Prime, Time_Played:-1234567 } }");
        const anzeige a = darstellen(k_fid, QStringLiteral("STA"), QString());
        QCOMPARE(a.spalten_titel, (QStringList{"Art", "Item", "Wert"}));
        QCOMPARE(zeilen(a), (QStringList{"Bank_Account|Current_Wealth|1,000,001|", "Bank_Account|Insurance_Claims|0|", "",
                                         "Exploration|Greatest_Distance_From_Start|21543.53|",
                                         "Exploration|Last_System|Sol Prime|", "Exploration|Time_Played|-1,234,567|", ""}));
    }

    // Bounties of two factions: one heading, item rows keyed "g;i", a total row per faction;
    // groups of other kinds and with a total of 0 count in the keys but are not listed.
    void kopfgelder()
    {
        auto c = cmdr();
        const qint64 a_nr = Suchen::Fraktions_nr_ermitteln(QStringLiteral("Faction A"));
        const qint64 b_nr = Suchen::Fraktions_nr_ermitteln(QStringLiteral("Faction B"));
        c->cl_items_kgb_etc = {gruppe(QStringLiteral("UCC"), {5}), gruppe(QStringLiteral("KGB"), {1000, 2500}, a_nr),
                               gruppe(QStringLiteral("KGB"), {}, a_nr), gruppe(QStringLiteral("KGB"), {400}, b_nr)};
        const anzeige a = darstellen(k_fid, QStringLiteral("KGB"), QStringLiteral("Kopfgeldbescheinigungen"), k_deutsch);
        QCOMPARE(a.ueberschrift, QStringLiteral("Kopfgeldbescheinigungen"));
        QCOMPARE(a.spalten_titel, (QStringList{"Datum", "Fraktion", "Ziel", "Summe"}));
        QCOMPARE(zeilen(a), (QStringList{"1;0>01.06.2024 10:30|Faction A|n.b. |1.000",
                                         "1;1>01.06.2024 10:30|Faction A|n.b. |2.500", "-1>|Faction A|Gesamtsumme|3.500",
                                         "3;0>01.06.2024 10:30|Faction B|n.b. |400", "-1>|Faction B|Gesamtsumme|400"}));
        QCOMPARE(a.auswahl_modus, 1);
        QCOMPARE(a.listen_breite, 600);
        QCOMPARE(a.breiten, QStringLiteral("140,,,75"));
    }

    // "Item löschen": the total goes down by the item's value, the items behind move forward
    // and get new keys, the deletion is recorded so that a rebuild does not bring the item back,
    // and the current cartographic place is looked up anew.
    void loeschen_und_neue_schluessel()
    {
        auto c = cmdr();
        ea::w_aktueller_cmdr_index = 0;
        auto ucc = gruppe(QStringLiteral("UCC"), {100, 200, 300});
        for (qsizetype i = 0; i < ucc->cl_items.size(); ++i) {
            ucc->cl_items.at(i)->cl_system = std::make_shared<ed_systeme>();
            ucc->cl_items.at(i)->cl_system->e_name = QStringLiteral("System %1").arg(i);
        }
        ucc->m_ges_summe = 1000; // differs from the sum of the items: the difference stays
        c->cl_items_kgb_etc = {gruppe(QStringLiteral("KGB"), {50}, 0), ucc};
        ea::w_akt_ucc_index = 1;
        ea::w_akt_ucc_item_index = 2;
        QSignalSpy neu_zeichnen(&aenderungs_meldungen::cmdr(), &cmdr_meldungen::daten_geaendert);

        // A key of a group of another kind, and a total row, delete nothing.
        QVERIFY(items_loeschen(k_fid, QStringLiteral("UCC"), {QStringLiteral("0;0"), QStringLiteral("-1"), QStringLiteral("1;0")}));
        QCOMPARE(c->cl_items_kgb_etc.at(0)->cl_items.size(), 1);
        QCOMPARE(ucc->m_ges_summe, 900);
        QCOMPARE(ucc->cl_items.size(), 2);
        QCOMPARE(ea::w_akt_ucc_index, -1);
        QCOMPARE(ea::w_akt_ucc_item_index, -1);
        QCOMPARE(neu_zeichnen.size(), 1);
        QCOMPARE(zvf::cl_gel_items.size(), 1);
        const gel_item& geloescht = *zvf::cl_gel_items.first();
        QCOMPARE(geloescht.w_typ, gel_item::k_gutschein);
        QCOMPARE(geloescht.e_typ, QStringLiteral("UCC"));
        QCOMPARE(geloescht.m_datum, 20240601103045);
        QCOMPARE(geloescht.w_zeile, 10);

        const anzeige a = darstellen(k_fid, QStringLiteral("UCC"), QStringLiteral("Sternsystem Daten"), k_deutsch);
        QCOMPARE(a.ueberschrift, QStringLiteral("Sternsystem Daten Systemwerte  Gesamtsumme: 900"));
        QCOMPARE(zeilen(a), (QStringList{"1;0>01.06.2024 10:30|System 1|200", "1;1>01.06.2024 10:30|System 2|300"}));

        // An unknown commander deletes nothing and redraws nothing; a key naming no item stops
        // with the German reason.
        QVERIFY(!items_loeschen(QStringLiteral("F999"), QStringLiteral("UCC"), {QStringLiteral("1;0")}));
        QString fehler;
        QVERIFY(!items_loeschen(k_fid, QStringLiteral("UCC"), {QStringLiteral("1;7")}, &fehler));
        QVERIFY(fehler.startsWith(QStringLiteral("Fehler beim Löschen von UCC-")));
        QCOMPARE(ucc->cl_items.size(), 2);
        QCOMPARE(neu_zeichnen.size(), 1);
    }

    // The category pop-up: fixed rows in order, voucher rows right after "Keine Auswahl" only for
    // kinds with a total, carrier and powerplay rows only with their data; the choice made
    // before stays when it is still offered.
    void kategorien_data()
    {
        QTest::addColumn<bool>("mit_daten");
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<int>("gewaehlt");
        const QStringList fest{"KAW", "MAT", "STA", "ING", "RNG", "REP", "FOR", "SLG", "RSK"};
        QTest::newRow("ohne Daten") << false << "FCD" << fest << 0;
        QTest::newRow("ohne Daten, MAT bleibt") << false << "mat" << fest << 1;
        QTest::newRow("mit Daten") << true << "FCD"
                                   << QStringList{"KAW", "KGB", "BIO", "MAT", "STA", "FCD", "FCL", "ING", "RNG", "REP",
                                                  "FOR", "SLG", "RSK", "CPP"}
                                   << 5;
    }
    void kategorien()
    {
        QFETCH(bool, mit_daten);
        QFETCH(QString, vorher);
        auto c = cmdr();
        if (mit_daten) {
            c->cl_items_kgb_etc = {gruppe(QStringLiteral("BIO"), {7}), gruppe(QStringLiteral("CBD"), {}, 1),
                                   gruppe(QStringLiteral("KGB"), {9}, 0)};
            c->e_fc_status = QStringLiteral("{ event:CarrierStats }");
            c->e_powerplay = QStringLiteral("{ event:Powerplay, Power:Edmund Mahon, Rank:6 }");
        }
        const auto e = cmdr_daten_auswahl::belegen(k_fid, vorher);
        QTEST(codes(e), "codes");
        QTEST(e.gewaehlt, "gewaehlt");
        QCOMPARE(e.kategorien.first().text, QStringLiteral("Keine Auswahl"));
        QCOMPARE(e.power, mit_daten ? QStringLiteral("Edmund Mahon") : QStringLiteral("n. a."));
    }

    // The labels: none chosen leaves them; an account id no commander has clears all four.
    void beschriftungen()
    {
        auto c = cmdr();
        c->e_position = QStringLiteral("Sol");
        using b = cmdr_daten_auswahl::ergebnis::beschriftung;
        auto e = cmdr_daten_auswahl::belegen(k_fid, {});
        QCOMPARE(e.labels, b::setzen);
        QCOMPARE(e.cmdr_pos, QStringLiteral("Sol"));
        QCOMPARE(e.fc_pos, QStringLiteral("n. a."));
        QCOMPARE(e.squadron, QStringLiteral("n. a."));
        QCOMPARE(cmdr_daten_auswahl::belegen({}, {}).labels, b::bleiben);
        e = cmdr_daten_auswahl::belegen(QStringLiteral("F999"), {});
        QCOMPARE(e.labels, b::leeren);
        QVERIFY(e.cmdr_pos.isEmpty() && e.fc_pos.isEmpty() && e.squadron.isEmpty() && e.power.isEmpty());
        QCOMPARE(codes(e).size(), 9);
    }

    // The model follows every display whole and passes the model checks.
    void modell()
    {
        cmdr_rohdaten_modell m;
        QAbstractItemModelTester pruefer(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        uebergabe u;
        u.zeilen = {QStringLiteral("X  Gesamtsumme: 3"), QString(), QStringLiteral("A\tB"),
                    QStringLiteral("0;1:erste Zelle\tzweite Zelle\tdritte")};
        m.setze(schluss(u));
        QCOMPARE(m.columnCount(), 2);
        QCOMPARE(m.rowCount(), 1);
        QCOMPARE(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("B"));
        QCOMPARE(m.index(0, 0).data().toString(), QStringLiteral("erste Zelle"));
        QCOMPARE(m.schluessel(0), QStringLiteral("0;1"));
        m.leeren();
        QCOMPARE(m.columnCount(), 1);
        QCOMPARE(m.rowCount(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_cmdr_rohdaten)
#include "tst_cmdr_rohdaten.moc"
