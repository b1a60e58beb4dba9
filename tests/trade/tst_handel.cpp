// Trade, cargo, carrier stock, materials and prospector results, evaluated through the journal
// dispatcher as the program wires it.

#include "trade/fc_ladungs_editor.h"
#include "trade/handel.h"
#include "trade/ladung.h"
#include "trade/prospektor.h"

#include "core/aenderungs_meldungen.h"
#include "core/ed_cmdr.h"
#include "core/ed_mission.h"
#include "core/verkaufs_multiplikatoren.h"
#include "journal/materialien.h"
#include "core/grund_funktionen_zustand.h"
#include "core/pseudo_mission_id.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/event_auswertung.h"
#include "journal/seitenfenster.h"
#include "journal/zusatzdaten.h"
#include "../journal/journal_test_hilfe.h"
#include "support/ereignis_test_hilfe.h"
#include "support/test_umgebung.h"

#include <QRegularExpression>
#include <QtTest>

using namespace korvane_test;
namespace ea = Event_auswertung;
namespace gf = Grund_funktionen;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

const QString k_jetzt = QStringLiteral("2025-03-14 18:22:25");
const QString k_live = QStringLiteral("2025-03-14T18:22:20Z");
const qint64 k_eigener_carrier = 3700000001;
const qint64 k_fremder_carrier = 3700000002;

QString zeile(const QString& zeit, const QString& event, const QString& rest = {})
{
    return QStringLiteral("{ timestamp:%1, event:%2%3 }")
        .arg(zeit, event, rest.isEmpty() ? QString() : QStringLiteral(", ") + rest);
}

QString zeit(int minute, int sekunde = 0)
{
    return QStringLiteral("2025-03-14T17:%1:%2Z").arg(minute, 2, 10, QLatin1Char('0')).arg(sekunde, 2, 10, QLatin1Char('0'));
}

// Commander 0 is current and owns carrier k_eigener_carrier; commander 1 owns k_fremder_carrier.
void zwei_cmdrs()
{
    for (const qint64 carrier : {k_eigener_carrier, k_fremder_carrier}) {
        auto c = std::make_shared<ed_cmdr>();
        c->name = QStringLiteral("Cmdr %1").arg(ea::cl_cmdrs.size());
        c->m_fid = 4711 + ea::cl_cmdrs.size();
        c->w_carrier_id = carrier;
        c->cl_fc_daten->id = carrier;
        ea::cl_cmdrs.append(c);
    }
    ea::w_aktueller_cmdr_index = 0;
    ea::e_aktueller_cmdr = QStringLiteral("Cmdr 0");
}

ed_cmdr& cmdr(int i) { return *ea::cl_cmdrs.at(i); }

QString verkauf(const QString& zeitpunkt, qint64 markt, const QString& ware, qint64 anzahl, qint64 erloes,
                qint64 bezahlt, bool schwarz = false)
{
    return zeile(zeitpunkt, QStringLiteral("MarketSell"),
                 QStringLiteral("MarketID:%1, Type:%2, Count:%3, SellPrice:1, TotalSale:%4, AvgPricePaid:%5%6")
                     .arg(markt)
                     .arg(ware)
                     .arg(anzahl)
                     .arg(erloes)
                     .arg(bezahlt)
                     .arg(schwarz ? QStringLiteral(", BlackMarket:true") : QString()));
}

QString kauf(const QString& zeitpunkt, qint64 markt, const QString& ware, qint64 anzahl, qint64 kosten)
{
    return zeile(zeitpunkt, QStringLiteral("MarketBuy"),
                 QStringLiteral("MarketID:%1, Type:%2, Count:%3, BuyPrice:1, TotalCost:%4").arg(markt).arg(ware).arg(anzahl).arg(kosten));
}

QList<std::shared_ptr<ed_mission>> gebuchte() { return ea::c_beendete_missionen; }

const QString k_materialien = QStringLiteral(
    "{ timestamp:2025-03-14T10:00:00Z, event:Materials, Raw:[ { Name:iron, Count:50 }, { Name:ironore, Count:7 } ], "
    "Manufactured:[ ], Encoded:[ { Name:scandatabanks, Name_Localised:Classified Scan Databanks, Count:6 } ] }");
const QString k_spind = QStringLiteral(
    "{ timestamp:2025-03-14T10:00:00Z, event:ShipLocker, Items:[ ], Components:[ { Name:circuitboard, OwnerID:0, Count:2 }, "
    "{ Name:circuitboard, OwnerID:0, MissionID:11, Count:3 }, { Name:circuitboard, OwnerID:0, MissionID:12, Count:4 } ], "
    "Consumables:[ ], Data:[ ] }");

}

class tst_handel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { init_test_umgebung(); }
    void init()
    {
        journal_test::sauberer_zustand();
        zvf::k_txt_tab = QStringLiteral("\t");
    }

    void materialzaehlung_data();
    void materialzaehlung();
    void materialzaehlung_ganzer_text_data();
    void materialzaehlung_ganzer_text();
    void materialzaehlung_in_folge();
    void schiffsladung_data();
    void schiffsladung();
    void unter_null_einmal_gemeldet();
    void unter_null_je_zahl_einmal_in_jeder_zeile();
    void handel_an_carriern_data();
    void handel_an_carriern();
    void ware_aus_dem_markt_am_64_bit_rand_data();
    void ware_aus_dem_markt_am_64_bit_rand();
    void gewinn_gebucht_data();
    void gewinn_gebucht();
    void zwei_verkaeufe_einer_sekunde_einmal_gebucht();
    void handel_nach_einem_start_data();
    void handel_nach_einem_start();
    void frachttransfer_data();
    void frachttransfer();
    void cargo_meldung_data();
    void cargo_meldung();
    void carrier_markt_bestand();
    void handler_nur_aus_dem_ereignis();
    void drohnensteuerung_data();
    void drohnensteuerung();
    void prospektor_ergebnisse();
    void editor_behaelt_aenderung_bei_journal_auffrischung();
    void editor_tasten_data();
    void editor_tasten();
    void editor_sortiert_mengen_als_zahlen_data();
    void editor_sortiert_mengen_als_zahlen();
};

// One change event on a snapshot: counts stop at 0, entries stay, a gain of an unknown material
// goes into its category, a decrease beyond the free entry comes from mission-bound ones, and a
// name is matched whole.
void tst_handel::materialzaehlung_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("rest");
    QTest::addColumn<QString>("liste");
    QTest::addColumn<QString>("erwartet_teil");
    QTest::addColumn<QString>("nicht_mehr");

    QTest::newRow("gesammelt") << "MaterialCollected" << "Category:Raw, Name:iron, Count:3" << k_materialien
                               << "{ Name:iron, Count:53 }" << "Count:50";
    QTest::newRow("ganzer Name") << "MaterialCollected" << "Category:Raw, Name:iron, Count:3" << k_materialien
                                 << "{ Name:ironore, Count:7 }" << "";
    QTest::newRow("Synthese bis 0") << "Synthesis" << "Name:FSD Basic, Materials:[ { Name:iron, Count:80 } ]"
                                    << k_materialien << "{ Name:iron, Count:0 }" << "Count:-";
    QTest::newRow("Tausch") << "MaterialTrade"
                            << "MarketID:1, TraderType:encoded, Paid:{ Material:scandatabanks, Category:Encoded, Quantity:6 }, "
                               "Received:{ Material:shieldcyclerecordings, Category:Encoded, Quantity:1 }"
                            << k_materialien
                            << "Count:0 } , { Name:shieldcyclerecordings, Category:Encoded, Count:1  }]" << "";
    QTest::newRow("neu in leere Kategorie") << "MaterialCollected" << "Category:Manufactured, Name:gridresistors, Count:2"
                                            << k_materialien << "Manufactured:[ , { Name:gridresistors, Count:2  }]" << "";
    QTest::newRow("unbekannt abgezogen") << "SellMicroResources" << "Name:weaponschematic, Count:1" << k_spind
                                         << "{ Name:circuitboard, OwnerID:0, Count:2 }" << "weaponschematic";
    QTest::newRow("Defizit aus Missionsgebundenen")
        << "SellMicroResources" << "MicroResources:[ { Name:circuitboard, Count:5 } ], Price:10" << k_spind
        << "{ Name:circuitboard, OwnerID:0, Count:0 }, { Name:circuitboard, OwnerID:0, MissionID:11, Count:3 }, "
           "{ Name:circuitboard, OwnerID:0, MissionID:12, Count:1 }"
        << "";
}

void tst_handel::materialzaehlung()
{
    QFETCH(QString, event);
    QFETCH(QString, rest);
    QFETCH(QString, liste);
    QFETCH(QString, erwartet_teil);
    QFETCH(QString, nicht_mehr);
    const ereignis e = korvane_test::ereignis_aus_zeile(zeile(QStringLiteral("2025-03-14T11:00:00Z"), event, rest));
    const QString neu = gf::material_anzahl_veraendern(e, {}, liste);
    QVERIFY2(neu.contains(erwartet_teil), qPrintable(neu));
    if (!nicht_mehr.isEmpty())
        QVERIFY2(!neu.contains(nicht_mehr), qPrintable(neu));
    QVERIFY(neu.startsWith(QStringLiteral("{ timestamp:2025-03-14T11:00:00Z,")));
    QVERIFY(zvf::flag_material_audatiert);
}

// The whole snapshot after one change event, where finding a name's entries has its traps: a
// name that begins another, letter case on either side, a name at the list's very end, damaged
// lists, names that are not in the list, counts that would go below 0, several items of one
// event whose counts change length, and a count rewritten across another entry's name.
void tst_handel::materialzaehlung_ganzer_text_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("rest");
    QTest::addColumn<QString>("liste");
    QTest::addColumn<QString>("erwartet");

    // A snapshot of the hour `stunde` whose Raw list is `raw` (with its "]").
    const auto mat = [](const char* stunde, const QString& raw) {
        return QStringLiteral("{ timestamp:2025-03-14T%1:00:00Z, event:Materials, Raw:[ %2, Manufactured:[ ], Encoded:[ ] }")
            .arg(QLatin1String(stunde), raw);
    };
    const QString iron3 = QStringLiteral("Category:Raw, Name:iron, Count:3");
    const auto roh = [](const char* text) { return QString::fromUtf8(text); };
    QTest::newRow("Praefix steht vorn")
        << "MaterialCollected" << iron3 << mat("10", roh("{ Name:ironore, Count:7 }, { Name:iron, Count:50 } ]"))
        << mat("11", roh("{ Name:ironore, Count:7 }, { Name:iron, Count:53 } ]"));
    QTest::newRow("nur der laengere Name") << "MaterialCollected" << iron3 << mat("10", roh("{ Name:ironore, Count:7 } ]"))
                                           << mat("11", roh("{ Name:ironore, Count:7 } , { Name:iron, Count:3  }]"));
    QTest::newRow("kuerzerer Name gesucht")
        << "MaterialCollected" << "Category:Raw, Name:ironor, Count:3"
        << mat("10", roh("{ Name:ironore, Count:7 }, { Name:iron, Count:50 } ]"))
        << mat("11", roh("{ Name:ironore, Count:7 }, { Name:iron, Count:50 } , { Name:ironor, Count:3  }]"));
    QTest::newRow("Liste gross") << "MaterialCollected" << iron3 << mat("10", roh("{ Name:IRON, Count:50 } ]"))
                                 << mat("11", roh("{ Name:IRON, Count:53 } ]"));
    QTest::newRow("Ereignis gross") << "MaterialCollected" << "Category:Raw, Name:IrOn, Count:3"
                                    << mat("10", roh("{ Name:iron, Count:50 } ]")) << mat("11", roh("{ Name:iron, Count:53 } ]"));
    QTest::newRow("Schluessel klein") << "MaterialCollected" << iron3 << mat("10", roh("{ name:iron, count:50 } ]"))
                                      << mat("11", roh("{ name:iron, Count:53 } ]"));
    QTest::newRow("Name am Ende der Liste")
        << "MaterialCollected" << iron3
        << QStringLiteral("{ timestamp:2025-03-14T10:00:00Z, event:Materials, Raw:[ { Name:iron")
        << QStringLiteral("{ timestamp:2025-03-14T11:00:00Z, event:Materials, Raw:[ { Name:iron");
    // The count is taken and set where the next "Count:" stands, in the next entry.
    QTest::newRow("Eintrag ohne Anzahl") << "MaterialCollected" << iron3
                                         << mat("10", roh("{ Name:iron }, { Name:gold, Count:5 } ]"))
                                         << mat("11", roh("{ Name:iron }, { Name:gold, Count:8 } ]"));
    QTest::newRow("doppelt") << "Synthesis" << "Name:X, Materials:[ { Name:iron, Count:4 } ]"
                             << mat("10", roh("{ Name:iron, Count:2 }, { Name:iron, Count:5 } ]"))
                             << mat("11", roh("{ Name:iron, Count:0 }, { Name:iron, Count:5 } ]"));
    QTest::newRow("nicht in der Liste, ab") << "Synthesis" << "Name:X, Materials:[ { Name:gold, Count:4 } ]"
                                            << mat("10", roh("{ Name:iron, Count:2 } ]"))
                                            << mat("11", roh("{ Name:iron, Count:2 } ]"));
    QTest::newRow("nicht in der Liste, dazu") << "MaterialCollected" << "Category:Raw, Name:gold, Count:4"
                                              << mat("10", roh("{ Name:iron, Count:2 } ]"))
                                              << mat("11", roh("{ Name:iron, Count:2 } , { Name:gold, Count:4  }]"));
    QTest::newRow("unter 0") << "Synthesis" << "Name:X, Materials:[ { Name:iron, Count:9 }, { Name:zinc, Count:1 } ]"
                             << mat("10", roh("{ Name:iron, Count:8 }, { Name:zinc, Count:1 } ]"))
                             << mat("11", roh("{ Name:iron, Count:0 }, { Name:zinc, Count:0 } ]"));
    QTest::newRow("Anzahl wird laenger") << "Synthesis"
                                         << "Name:X, Materials:[ { Name:iron, Count:-95 }, { Name:zinc, Count:2 } ]"
                                         << mat("10", roh("{ Name:iron, Count:5 }, { Name:zinc, Count:10 } ]"))
                                         << mat("11", roh("{ Name:iron, Count:100 }, { Name:zinc, Count:8 } ]"));
    QTest::newRow("Tausch, Anzahl wird kuerzer")
        << "MaterialTrade"
        << "TraderType:raw, Paid:{ Material:iron, Category:Raw, Quantity:95 }, Received:{ Material:zinc, Quantity:1 }"
        << mat("10", roh("{ Name:iron, Count:100 }, { Name:zinc, Count:9 } ]"))
        << mat("11", roh("{ Name:iron, Count:5 }, { Name:zinc, Count:10 } ]"));
    QTest::newRow("Name in anderem Schluessel") << "MaterialCollected" << iron3
                                                << mat("10", roh("{ Name:gold, LocName:iron, Count:3 } ]"))
                                                << mat("11", roh("{ Name:gold, LocName:iron, Count:6 } ]"));
    // The count text runs up to the next ",": rewriting it takes the gold entry with it.
    QTest::newRow("Anzahl ueber einen Namen")
        << "MaterialTrade" << "TraderType:raw, Paid:{ Material:iron, Quantity:1 }, Received:{ Material:gold, Quantity:2 }"
        << mat("10", roh("{ Name:iron, Count:5 Name:gold } ]"))
        << mat("11", roh("{ Name:iron, Count:4 } , { Name:gold, Count:2  }]"));
    QTest::newRow("Name mit Blank") << "EngineerCraft" << "Ingredients:[ { Name:iron } ]"
                                    << mat("10", roh("{ Name:iron }, { Name:zinc, Count:4 } ]"))
                                    << mat("11", roh("{ Name:iron }, { Name:zinc, Count:4 } ]"));
    // The Kelvin sign folds to "k".
    QTest::newRow("Kelvin-Zeichen in der Liste") << "Synthesis" << "Name:X, Materials:[ { Name:kupfer, Count:1 } ]"
                                                 << mat("10", roh("{ Name:\u212Aupfer, Count:4 } ]"))
                                                 << mat("11", roh("{ Name:\u212Aupfer, Count:3 } ]"));
    QTest::newRow("Umlaut im Ereignis") << "Synthesis" << roh("Name:X, Materials:[ { Name:k\u00E4se, Count:1 } ]")
                                        << mat("10", roh("{ Name:K\u00C4SE, Count:4 } ]"))
                                        << mat("11", roh("{ Name:K\u00C4SE, Count:3 } ]"));
    // The time stands where the first entry seems to: the count found behind it is the real
    // entry's, which it may not set; the time is then written over that first "entry".
    QTest::newRow("Zeit wie ein Name")
        << "MaterialCollected" << iron3
        << QStringLiteral("{ timestamp:Name:iron, event:Materials, Raw:[ { Name:iron, Count:50 } ] }")
        << QStringLiteral("{ timestamp:2025-03-14T11:00:00Z, event:Materials, Raw:[ { Name:iron, Count:50 } ] }");
}

void tst_handel::materialzaehlung_ganzer_text()
{
    QFETCH(QString, event);
    QFETCH(QString, rest);
    QFETCH(QString, liste);
    QFETCH(QString, erwartet);
    const ereignis e = korvane_test::ereignis_aus_zeile(zeile(QStringLiteral("2025-03-14T11:00:00Z"), event, rest));
    QCOMPARE(gf::material_anzahl_veraendern(e, {}, liste), erwartet);
}

// A snapshot changed by one event after the other, each result the next one's list, as the
// commander keeps it: each step gives what the same step gives on a fresh copy of the text, also
// where the list was changed elsewhere between two events.
void tst_handel::materialzaehlung_in_folge()
{
    QString liste = QStringLiteral(
        "{ timestamp:2025-03-14T10:00:00Z, event:Materials, Raw:[ { Name:iron, Count:8 }, { Name:ironore, Count:9 } ], "
        "Manufactured:[ ], Encoded:[ ] }");
    const QStringList schritte{
        QStringLiteral("MaterialCollected|Category:Raw, Name:iron, Count:2"),
        QStringLiteral("MaterialCollected|Category:Raw, Name:ironore, Count:1"),
        QStringLiteral("MaterialCollected|Category:Raw, Name:zinc, Count:5"),
        QStringLiteral("Synthesis|Name:X, Materials:[ { Name:iron, Count:3 }, { Name:zinc, Count:1 } ]"),
        QStringLiteral("anders"),
        QStringLiteral("Synthesis|Name:X, Materials:[ { Name:iron, Count:1 } ]"),
        QStringLiteral("MaterialCollected|Category:Raw, Name:iron, Count:100"),
    };
    int minute = 0;
    for (const QString& s : schritte) {
        if (s == QStringLiteral("anders")) {
            // Changed in place by another part of the program: the entries moved.
            liste.replace(QStringLiteral("{ Name:iron, Count:7 }, "), QString());
            liste.replace(QStringLiteral("Raw:[ "), QStringLiteral("Raw:[ { Name:iron, Count:40 }, "));
            continue;
        }
        const ereignis e = korvane_test::ereignis_aus_zeile(
            zeile(QStringLiteral("2025-03-14T11:%1:00Z").arg(++minute, 2, 10, QLatin1Char('0')), s.section(u'|', 0, 0),
                  s.section(u'|', 1)));
        const QString frisch(liste.constData(), liste.size());
        const QString auf_kopie = gf::material_anzahl_veraendern(e, {}, frisch);
        liste = gf::material_anzahl_veraendern(e, {}, liste);
        QCOMPARE(liste, auf_kopie);
    }
    QCOMPARE(liste, QStringLiteral("{ timestamp:2025-03-14T11:06:00Z, event:Materials, Raw:[ { Name:iron, Count:139 }, "
                                    "{ Name:ironore, Count:10 } , { Name:zinc, Count:4  }], Manufactured:[ ], Encoded:[ ] }"));
}

// Single changes of the ship's hold, matched by the whole commodity name.
void tst_handel::schiffsladung_data()
{
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QString>("ware");
    QTest::addColumn<qint64>("aenderung");
    QTest::addColumn<QString>("nachher");

    QTest::newRow("leer, dazu") << "" << "gold" << qint64(5) << "Gesamt:5\tgold:5";
    QTest::newRow("leer, ab") << "" << "gold" << qint64(-5) << "";
    QTest::newRow("letzte Ware leert") << "Gesamt:3\tgold:3" << "gold" << qint64(-3) << "";
    QTest::newRow("eine von zwei") << "Gesamt:10\tgold:4\tsilver:6" << "gold" << qint64(-6) << "Gesamt:4\tsilver:6";
    QTest::newRow("Kennung") << "Gesamt:2\tgold:2" << "$gold_name;" << qint64(1) << "Gesamt:3\tgold:3";
    QTest::newRow("waterpurifiers laesst water") << "Gesamt:10\twater:10" << "waterpurifiers" << qint64(-4)
                                                 << "Gesamt:6\twater:10";
    QTest::newRow("lithiumhydroxide dazu") << "Gesamt:10\tlithium:10" << "lithiumhydroxide" << qint64(2)
                                           << "Gesamt:12\tlithium:10\tlithiumhydroxide:2";
}

void tst_handel::schiffsladung()
{
    QFETCH(QString, vorher);
    QFETCH(QString, ware);
    QFETCH(qint64, aenderung);
    QFETCH(QString, nachher);
    zwei_cmdrs();
    cmdr(0).e_ship_cargo = vorher;
    gf::datiere_schiffladung_auf(0, ware, aenderung, nullptr);
    QCOMPARE(cmdr(0).e_ship_cargo, nachher);
}

// A total or a carrier counter that a change would take below 0 stops at 0; the error line says
// so once, not once per line of a replay, and the log names the journal file and line of the
// event that booked it, as the dispatcher's own reports do.
void tst_handel::unter_null_einmal_gemeldet()
{
    QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
    zwei_cmdrs();
    cmdr(0).e_ship_cargo = QStringLiteral("Gesamt:1\tgold:1\tsilver:5");
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Ladungsbuchung: Die Gesamtladung des Schiffs wäre unter 0 "
                                                           "gefallen \\(-4\\).* \\(Datei Journal\\.2025-03-14T170000\\.01\\.log, "
                                                           "Zeile 7, .*event:MarketSell.*\\)$")));
    ea::event_auswertung(verkauf(zeit(10), 3702454272, QStringLiteral("silver"), 5, 500, 80), 7,
                         QStringLiteral("Journal.2025-03-14T170000.01.log"));
    QCOMPARE(cmdr(0).e_ship_cargo, QStringLiteral("Gesamt:0\tgold:1"));
    gf::datiere_fc_ladung_auf(0, QStringLiteral("gold"), 20, true, nullptr);
    QCOMPARE(cmdr(0).cl_fc_daten->e_cargo, QStringList{QStringLiteral("gold:20")});
    QCOMPARE(cmdr(0).cl_fc_daten->w_reserved_space, 0);
    QCOMPARE(cmdr(0).cl_fc_daten->w_cargo_space, 20);
    QCOMPARE(fehlerzeile.size(), 1);
    QVERIFY(texte(fehlerzeile).at(0).contains(QStringLiteral("unter 0")));
}

// One line that takes the same figure below 0 more than once (two goods moved to the carrier)
// tells it once; each figure it takes below 0 is told; the next line with the same fault is told
// again in its turn.
void tst_handel::unter_null_je_zahl_einmal_in_jeder_zeile()
{
    QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
    zwei_cmdrs();
    // The hold stored holds less than the game moves, and the carrier's status says it is full.
    cmdr(0).e_ship_cargo = QStringLiteral("Gesamt:1\tgold:1\tsilver:1\twater:1");
    cmdr(0).e_fc_status = QStringLiteral("{ timestamp:2025-03-14T16:00:00Z, event:CarrierStats }");
    cmdr(0).cl_fc_daten->w_free_space = 0;
    const QString datei = QStringLiteral("Journal.2025-03-14T170000.01.log");
    const auto umladen = [](const QString& zeitpunkt, const QStringList& waren) {
        QStringList transfers;
        for (const QString& ware : waren)
            transfers << QStringLiteral("{ Type:%1, Count:2, Direction:tocarrier }").arg(ware);
        return zeile(zeitpunkt, QStringLiteral("CargoTransfer"), QStringLiteral("Transfers:[ %1 ]").arg(transfers.join(QStringLiteral(", "))));
    };
    const QString schiff = QStringLiteral("Ladungsbuchung: Die Gesamtladung des Schiffs wäre unter 0 gefallen (%1)");
    const QString carrier = QStringLiteral("Ladungsbuchung: Der freie Platz des Carriers wäre unter 0 gefallen (%1)");
    const auto gesagt = [&] {
        QStringList t;
        for (const QString& text : texte(fehlerzeile))
            t << text.section(QStringLiteral(" und steht jetzt auf 0"), 0, 0);
        return t;
    };

    ea::event_auswertung(umladen(zeit(10), {QStringLiteral("gold"), QStringLiteral("silver")}), 7, datei);
    QCOMPARE(gesagt(), (QStringList{schiff.arg(-1), carrier.arg(-2)}));
    QCOMPARE(cmdr(0).cl_fc_daten->w_free_space, 0);

    fehlerzeile.clear();
    ea::event_auswertung(umladen(zeit(11), {QStringLiteral("tritium")}), 8, datei);
    QCOMPARE(gesagt(), (QStringList{schiff.arg(-2), carrier.arg(-2)}));
}

// Where a trade lands: the ship of the current commander, and the carrier whose market it is,
// the commander's own or another commander's, each once from one event; an unknown carrier
// changes no carrier; nothing is booked as a trade at any carrier. The trade is read live or
// from an older journal, with or without a cargo report of the same second before it. The
// same line read again, and the file replayed as a recompute replays it, change nothing more.
void tst_handel::handel_an_carriern_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<qint64>("markt");
    QTest::addColumn<bool>("live");
    QTest::addColumn<bool>("cargo_davor");
    QTest::addColumn<QString>("schiff");
    QTest::addColumn<QStringList>("eigener");
    QTest::addColumn<QStringList>("fremder");
    QTest::addColumn<qint64>("eigen_reserviert");
    QTest::addColumn<qint64>("fremd_reserviert");

    const QStringList eigen_vorher{"gold:3"};
    const QStringList fremd_vorher{"gold:5"};
    for (const bool live : {true, false}) {
        for (const bool cargo : {false, true}) {
            const QByteArray art = QByteArray(live ? "live" : "älteres Journal") + (cargo ? ", Cargo davor" : "");
            QTest::addRow("Verkauf eigener Carrier, %s", art.constData())
                << "sell" << k_eigener_carrier << live << cargo << "Gesamt:6\tgold:6" << QStringList{"gold:7"}
                << fremd_vorher << qint64(96) << qint64(100);
            QTest::addRow("Verkauf fremder Carrier, %s", art.constData())
                << "sell" << k_fremder_carrier << live << cargo << "Gesamt:6\tgold:6" << eigen_vorher
                << QStringList{"gold:9"} << qint64(100) << qint64(96);
            QTest::addRow("Kauf eigener Carrier, %s", art.constData())
                << "buy" << k_eigener_carrier << live << cargo << "Gesamt:12\tgold:12" << QStringList{"gold:1"}
                << fremd_vorher << qint64(100) << qint64(100);
            QTest::addRow("Kauf fremder Carrier, %s", art.constData())
                << "buy" << k_fremder_carrier << live << cargo << "Gesamt:12\tgold:12" << eigen_vorher
                << QStringList{"gold:3"} << qint64(100) << qint64(100);
        }
    }
    QTest::newRow("Verkauf unbekannter Carrier") << "sell-unbekannt" << qint64(3799999999) << false << false
                                                 << "Gesamt:6\tgold:6" << eigen_vorher << fremd_vorher << qint64(100)
                                                 << qint64(100);
}

void tst_handel::handel_an_carriern()
{
    QFETCH(QString, art);
    QFETCH(qint64, markt);
    QFETCH(bool, live);
    QFETCH(bool, cargo_davor);
    QFETCH(QString, schiff);
    QFETCH(QStringList, eigener);
    QFETCH(QStringList, fremder);
    QFETCH(qint64, eigen_reserviert);
    QFETCH(qint64, fremd_reserviert);
    TestUhr uhr(k_jetzt);
    zwei_cmdrs();
    cmdr(0).e_ship_cargo = QStringLiteral("Gesamt:10\tgold:10");
    cmdr(0).cl_fc_daten->e_cargo = {QStringLiteral("gold:3")};
    cmdr(1).cl_fc_daten->e_cargo = {QStringLiteral("gold:5")};
    for (const int i : {0, 1}) {
        cmdr(i).cl_fc_daten->w_reserved_space = 100;
        cmdr(i).cl_fc_daten->w_free_space = 1000;
    }
    if (art == u"sell-unbekannt")
        zvf::flag_station_is_fc = true; // set by docking
    const QString zeitpunkt = live ? k_live : zeit(10);
    const QString cargo = zeile(zeitpunkt, QStringLiteral("Cargo"),
                                QStringLiteral("Vessel:Ship, Count:10, Inventory:[ { Name:gold, Count:10, Stolen:0 } ]"));
    const QString handel = art == u"buy" ? kauf(zeitpunkt, markt, QStringLiteral("gold"), 2, 200)
                                         : verkauf(zeitpunkt, markt, QStringLiteral("gold"), 4, 400, 50);
    const QString datei = QStringLiteral("Journal.2025-03-14T170000.01.log");
    const auto lesen = [&](const QString& pfad) {
        if (cargo_davor)
            ea::event_auswertung(cargo, 4, pfad);
        ea::event_auswertung(handel, 5, pfad);
    };
    lesen(datei);
    // The same line once more, then the file replayed from a recompute's start, named by its
    // path as a rebuild names it.
    ea::event_auswertung(handel, 5, datei);
    ea::cmdr_stand_als_gelesen_merken();
    lesen(QStringLiteral("C:/Spiel/Journale/") + datei);
    QVERIFY(zvf::flag_station_is_fc);
    QCOMPARE(cmdr(0).e_ship_cargo, schiff);
    QCOMPARE(cmdr(0).cl_fc_daten->e_cargo, eigener);
    QCOMPARE(cmdr(1).cl_fc_daten->e_cargo, fremder);
    QCOMPARE(cmdr(0).cl_fc_daten->w_reserved_space, eigen_reserviert);
    QCOMPARE(cmdr(1).cl_fc_daten->w_reserved_space, fremd_reserviert);
    QVERIFY(gebuchte().isEmpty());
}

// The profit of a sale outside carriers: sale minus the average price paid times the count, the
// multiplier reduced when the station's market asks for fewer units than sold.
void tst_handel::gewinn_gebucht_data()
{
    QTest::addColumn<bool>("faktor_an");
    QTest::addColumn<qint64>("nachfrage");
    QTest::addColumn<bool>("schwarz");
    QTest::addColumn<double>("multiplikator");
    QTest::addColumn<qint64>("typ");

    QTest::newRow("ohne Faktor") << false << qint64(0) << false << 1.0 << missions_typ_code::handel;
    QTest::newRow("Nachfrage reicht") << true << qint64(784) << false << 1.0 << missions_typ_code::handel;
    QTest::newRow("Nachfrage zu klein") << true << qint64(100) << false << 0.5 << missions_typ_code::handel;
    QTest::newRow("Schwarzmarkt") << false << qint64(0) << true << 1.0 << missions_typ_code::schwarzmarkt;
    // A demand at the 64-bit limit is one that suffices, not one read as none.
    QTest::newRow("Nachfrage am Rand") << true << std::numeric_limits<qint64>::max() << false << 1.0 << missions_typ_code::handel;
}

// What the current market holds of a good (for the colonisation window): its stock, else its
// demand below 0, every digit near the 64-bit limit, the limit beyond it.
void tst_handel::ware_aus_dem_markt_am_64_bit_rand_data()
{
    QTest::addColumn<QString>("bestand");
    QTest::addColumn<QString>("nachfrage");
    QTest::addColumn<qint64>("menge");
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    QTest::newRow("Bestand 2^53 + 1") << "9007199254740993" << "0" << qint64(9007199254740993LL);
    QTest::newRow("Bestand 2^63 - 1") << "9223372036854775807" << "0" << max;
    QTest::newRow("Bestand über 2^63") << "99999999999999999999" << "0" << max;
    QTest::newRow("Nachfrage 2^53 + 1") << "0" << "9007199254740993" << qint64(-9007199254740993LL);
    QTest::newRow("Nachfrage 2^63 - 1") << "0" << "9223372036854775807" << -max;
    QTest::newRow("Nachfrage über 2^63") << "0" << "99999999999999999999" << -max;
}

void tst_handel::ware_aus_dem_markt_am_64_bit_rand()
{
    QFETCH(QString, bestand);
    QFETCH(QString, nachfrage);
    QFETCH(qint64, menge);
    ea::e_aktueller_market = QStringLiteral("{ timestamp:2025-03-14T17:09:00Z, event:Market, MarketID:1, Items:[ "
                                            "{ id:1, Name:$steel_name;, Name_Localised:Steel, Stock:%1, Demand:%2 } ] }")
                                 .arg(bestand, nachfrage);
    QCOMPARE(gf::extrahiere_ware_aus_market(QStringLiteral("$steel_")), menge);
}

void tst_handel::gewinn_gebucht()
{
    QFETCH(bool, faktor_an);
    QFETCH(qint64, nachfrage);
    QFETCH(bool, schwarz);
    QFETCH(double, multiplikator);
    QFETCH(qint64, typ);
    zwei_cmdrs();
    zvf::flag_bgs_verkauf_faktor = faktor_an;
    ea::e_aktuelle_stations_fraktion = QStringLiteral("Brewer Corporation");
    ea::e_aktueller_market = QStringLiteral(
        "{ timestamp:2025-03-14T17:09:00Z, event:Market, MarketID:3702454272, StationName:Q, Items:[ "
        "{ id:1, Name:$tritium_name;, Name_Localised:Tritium, Category:$MARKET_category_chemicals;, Demand:%1, Stock:0 }, "
        "{ id:2, Name:$water_name;, Name_Localised:Water, Demand:99999, Stock:0 } ] }")
                                .arg(nachfrage);
    ea::event_auswertung(verkauf(zeit(10), 3702454272, QStringLiteral("tritium, Type_Localised:Tritium"), 784,
                                 40538288, 57310, schwarz),
                         17);
    QCOMPARE(gebuchte().size(), 1);
    const ed_mission& m = *gebuchte().at(0);
    QCOMPARE(m.m_bezahlung, qint64(40538288) - 784 * qint64(57310));
    QCOMPARE(m.m_bgs_verkauf_multiplikator, multiplikator);
    QCOMPARE(m.missions_typ, typ);
    QCOMPARE(m.id, pseudo_mission_id(20250314171000, 17));
    QCOMPARE(m.quell_fraktion, QStringLiteral("Brewer Corporation"));
    QCOMPARE(m.e_missions_name, QStringLiteral("%1 784 Tritium Verkaufserlös 40538288 cr")
                                    .arg(schwarz ? QStringLiteral("Schwarzmarktverkauf von") : QStringLiteral("Verkauf von")));
    QCOMPARE(zvf::e_verk_multipl.size(), multiplikator < 1 ? 1 : 0);
    // Evaluated again without this market, the sale takes the multiplier stored for it.
    QCOMPARE(Suchen::suche_vergangene_verk_multipl(20250314171000, m.id), multiplikator);
}

// Two sales in one second on different lines are two bookings; a replayed line is booked once.
void tst_handel::zwei_verkaeufe_einer_sekunde_einmal_gebucht()
{
    zwei_cmdrs();
    const QString a = verkauf(zeit(11, 5), 1234, QStringLiteral("gold"), 1, 100, 40);
    const QString b = verkauf(zeit(11, 5), 1234, QStringLiteral("silver"), 2, 300, 50);
    ea::event_auswertung(a, 40);
    ea::event_auswertung(b, 41);
    ea::event_auswertung(a, 40);
    ea::event_auswertung(b, 41);
    QCOMPARE(gebuchte().size(), 2);
    QCOMPARE(gebuchte().at(0)->m_bezahlung, 60);
    QCOMPARE(gebuchte().at(1)->m_bezahlung, 200);
}

// After a start the commander's stamp is known by its time alone: the data file keeps no journal
// file and line. A sale into the own carrier in the stamp's second, replayed from the start of a
// recompute, changes nothing more; a sale of that second on a line after the stored progress
// (the game wrote it after the quit) is booked into the ship and the carrier.
void tst_handel::handel_nach_einem_start_data()
{
    QTest::addColumn<bool>("wiedergabe");
    QTest::addColumn<QString>("schiff");
    QTest::addColumn<QStringList>("carrier");
    QTest::newRow("Wiedergabe ab dem Anfang der Neuberechnung") << true << "Gesamt:6\tgold:6" << QStringList{"gold:7"};
    QTest::newRow("neue Zeile derselben Sekunde") << false << "Gesamt:4\tgold:4" << QStringList{"gold:9"};
}

void tst_handel::handel_nach_einem_start()
{
    QFETCH(bool, wiedergabe);
    QFETCH(QString, schiff);
    QFETCH(QStringList, carrier);
    zwei_cmdrs();
    cmdr(0).e_ship_cargo = QStringLiteral("Gesamt:10\tgold:10");
    cmdr(0).cl_fc_daten->e_cargo = {QStringLiteral("gold:3")};
    cmdr(0).cl_fc_daten->w_reserved_space = 100;
    cmdr(0).cl_fc_daten->w_free_space = 1000;
    const QString datei = QStringLiteral("Journal.2025-03-14T170000.01.log");
    const QString verkauft = verkauf(zeit(10), k_eigener_carrier, QStringLiteral("gold"), 4, 400, 50);
    ea::event_auswertung(verkauft, 5, datei);
    // The quit and the next start: the records read back hold the stamp's time alone.
    for (const int i : {0, 1}) {
        cmdr(i).e_stempel_datei.clear();
        cmdr(i).m_stempel_zeile = -1;
        cmdr(i).m_stempel_zeile_zeit = 0;
    }
    if (wiedergabe) {
        ea::cmdr_stand_als_gelesen_merken();
        ea::event_auswertung(verkauft, 5, QStringLiteral("C:/Spiel/Journale/") + datei);
    } else {
        ea::event_auswertung(verkauf(zeit(10), k_eigener_carrier, QStringLiteral("gold"), 2, 200, 50), 6, datei);
    }
    QCOMPARE(cmdr(0).e_ship_cargo, schiff);
    QCOMPARE(cmdr(0).cl_fc_daten->e_cargo, carrier);
    QVERIFY(gebuchte().isEmpty());
}

// Transfers between ship and own carrier move both in opposite directions; in the SRV the
// carrier is left alone.
void tst_handel::frachttransfer_data()
{
    QTest::addColumn<bool>("srv");
    QTest::addColumn<QString>("transfers");
    QTest::addColumn<QString>("schiff");
    QTest::addColumn<QStringList>("carrier");
    QTest::addColumn<qint64>("cargo_space");

    QTest::newRow("Carrier") << false
                             << "[ { Type:steel, Count:100, Direction:tocarrier }, { Type:polymers, Count:4, Direction:toship } ]"
                             << "Gesamt:4\tpolymers:4" << QStringList{"polymers:6", "steel:100"} << qint64(96);
    QTest::newRow("SRV") << true << "[ { Type:steel, Count:2, Direction:tosrv } ]" << "Gesamt:98\tsteel:98"
                         << QStringList{"polymers:10"} << qint64(0);
    QTest::newRow("Bruchzahl") << true << "[ { Type:steel, Count:12.7, Direction:tosrv } ]" << "Gesamt:88\tsteel:88"
                               << QStringList{"polymers:10"} << qint64(0);
}

void tst_handel::frachttransfer()
{
    QFETCH(bool, srv);
    QFETCH(QString, transfers);
    QFETCH(QString, schiff);
    QFETCH(QStringList, carrier);
    QFETCH(qint64, cargo_space);
    zwei_cmdrs();
    ea::flag_im_srv = srv;
    cmdr(0).e_ship_cargo = QStringLiteral("Gesamt:100\tsteel:100");
    cmdr(0).cl_fc_daten->e_cargo = {QStringLiteral("polymers:10")};
    cmdr(0).cl_fc_daten->w_free_space = 1000;
    const QString z = zeile(zeit(12), QStringLiteral("CargoTransfer"), QStringLiteral("Transfers:") + transfers);
    ea::event_auswertung(z, 3);
    QCOMPARE(cmdr(0).e_ship_cargo, schiff);
    QCOMPARE(cmdr(0).cl_fc_daten->e_cargo, carrier);
    QCOMPARE(cmdr(0).cl_fc_daten->w_cargo_space, cargo_space);
    QCOMPARE(cmdr(0).cl_fc_daten->w_free_space, 1000 - cargo_space);
    QCOMPARE(cmdr(0).m_lst_upd_time, 20250314171200);
    // The same line again: its time is not newer than the stamp.
    ea::event_auswertung(z, 3);
    QCOMPARE(cmdr(0).e_ship_cargo, schiff);
}

// A report that lists the goods replaces the snapshot; a total of 0 empties it; another vessel
// changes nothing.
void tst_handel::cargo_meldung_data()
{
    QTest::addColumn<QString>("rest");
    QTest::addColumn<QString>("schiff");

    QTest::newRow("Liste") << "Vessel:Ship, Count:7, Inventory:[ { Name:gold, Count:3, Stolen:0 }, { Name:tea, Count:2, Stolen:0 } ]"
                           << "Gesamt:7\tgold:3\ttea:2";
    QTest::newRow("leer") << "Vessel:Ship, Count:0" << "";
    QTest::newRow("SRV") << "Vessel:SRV, Count:2, Inventory:[ { Name:gold, Count:2 } ]" << "Gesamt:9\tsteel:9";
}

void tst_handel::cargo_meldung()
{
    QFETCH(QString, rest);
    QFETCH(QString, schiff);
    zwei_cmdrs();
    cmdr(0).e_ship_cargo = QStringLiteral("Gesamt:9\tsteel:9");
    ea::event_auswertung(zeile(zeit(13), QStringLiteral("Cargo"), rest), 4);
    QCOMPARE(cmdr(0).e_ship_cargo, schiff);
}

// A carrier market's stock overwrites the listed goods and moves the space by the difference.
void tst_handel::carrier_markt_bestand()
{
    zwei_cmdrs();
    ed_carrier& fc = *cmdr(1).cl_fc_daten;
    fc.e_cargo = {QStringLiteral("gold:30"), QStringLiteral("silver:30"), QStringLiteral("tea:5"), QStringLiteral("water:9")};
    fc.w_free_space = 1000;
    fc.w_cargo_space = 74;
    // As the companion-file reader hands it on.
    emit aenderungs_meldungen::journal().fc_markt_datei_gelesen(
        QStringLiteral("{ MarketID:1, Items:[ { id:1, Name:$gold_name;, Stock:50, Demand:0 }, { id:2, Name:$silver_name;, "
                       "Stock:20, Demand:0 }, { id:3, Name:$tea_name;, Stock:0, Demand:0 }, { id:4, Name:$waterpurifiers_name;, "
                       "Stock:7, Demand:0 } ] }"),
        1);
    QCOMPARE(fc.e_cargo, (QStringList{"gold:50", "silver:20", "tea:5", "water:9", "waterpurifiers:7"}));
    QCOMPARE(fc.w_cargo_space, 74 + 20 - 10 + 7);
    QCOMPARE(fc.w_free_space, 1000 - 20 + 10 - 7);
}

// The trade handlers work from the event they are given alone: the dispatcher's record holds
// another event (and says "live"), yet stamp, booking and live flag are the event's own.
void tst_handel::handler_nur_aus_dem_ereignis()
{
    zwei_cmdrs();
    cmdr(0).e_ship_cargo = QStringLiteral("Gesamt:10\tgold:10");
    anderes_ereignis_im_dispatcher();
    const ereignis verkauft = ereignis_aus_zeile(verkauf(zeit(10), 1234, QStringLiteral("gold"), 4, 400, 50), 17);
    ea::event_market_sell(verkauft);
    QCOMPARE(cmdr(0).e_ship_cargo, QStringLiteral("Gesamt:6\tgold:6"));
    QCOMPARE(cmdr(0).m_lst_upd_time, qint64(20250314171000));
    QCOMPARE(gebuchte().size(), 1);
    const ed_mission& m = *gebuchte().first();
    QCOMPARE(m.id, pseudo_mission_id(20250314171000, 17));
    QCOMPARE(m.m_bezahlung, qint64(400 - 4 * 50));
    QCOMPARE(m.m_abgabe_zeit, qint64(20250314171000));
    QVERIFY(m.c_abgabe_zeit);
    QCOMPARE(m.c_abgabe_zeit->m_datum_zeit, qint64(20250314171000));
    // The same event again: not newer than the stamp, and its booking is there already.
    ea::event_market_sell(verkauft);
    QCOMPARE(cmdr(0).e_ship_cargo, QStringLiteral("Gesamt:6\tgold:6"));
    QCOMPARE(gebuchte().size(), 1);

    // A cargo report belongs to the current commander; with none current it changes nothing.
    const ereignis ladung = ereignis_aus_zeile(
        zeile(zeit(13), QStringLiteral("Cargo"),
              QStringLiteral("Vessel:Ship, Count:3, Inventory:[ { Name:tea, Count:3, Stolen:0 } ]")),
        18);
    ea::w_aktueller_cmdr_index = -1;
    ea::event_cargo(ladung);
    QCOMPARE(cmdr(0).e_ship_cargo, QStringLiteral("Gesamt:6\tgold:6"));
    ea::w_aktueller_cmdr_index = 0;
    ea::event_cargo(ladung);
    QCOMPARE(cmdr(0).e_ship_cargo, QStringLiteral("Gesamt:3\ttea:3"));
    QCOMPARE(cmdr(0).m_lst_upd_time, qint64(20250314171300));

    // Prospector results come from live events only.
    const QString asteroid = zeile(zeit(14), QStringLiteral("ProspectedAsteroid"),
                                   QStringLiteral("Materials:[ { Name:painite, Proportion:20.0 } ], Remaining:100"));
    ea::event_ProspectedAsteroid(ereignis_aus_zeile(asteroid, 19));
    QVERIFY(zvf::e_prospector_ergebnisse.isEmpty());
    ea::event_ProspectedAsteroid(ereignis_aus_zeile(asteroid, 19, true));
    QCOMPARE(zvf::e_prospector_ergebnisse.size(), 1);
    QVERIFY2(zvf::e_prospector_ergebnisse.first().startsWith(QStringLiteral("painite\t")),
             qPrintable(zvf::e_prospector_ergebnisse.first()));
}

// A live loadout sets the number of results held from the prospector controller's size (N/2+1),
// else from a multi-limpet controller; a replayed one leaves it.
void tst_handel::drohnensteuerung_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<bool>("live");
    QTest::addColumn<qint64>("anzahl");

    QTest::newRow("Groesse 1") << "Item:int_dronecontrol_prospector_size1_class1" << true << qint64(1);
    QTest::newRow("Groesse 3") << "Item:int_dronecontrol_prospector_size3_class5" << true << qint64(2);
    QTest::newRow("Groesse 7 mit Multi") << "Item:int_multidronecontrol_universal_size7_class5 }, { Item:int_dronecontrol_prospector_size7_class1"
                                         << true << qint64(4);
    QTest::newRow("universal") << "Item:int_multidronecontrol_universal_size7_class5" << true << qint64(6);
    QTest::newRow("mining") << "Item:int_multidronecontrol_mining_size3_class3" << true << qint64(4);
    QTest::newRow("keiner") << "Item:int_cargorack_size6_class1" << true << qint64(3);
    QTest::newRow("alt") << "Item:int_dronecontrol_prospector_size7_class1" << false << qint64(3);
}

void tst_handel::drohnensteuerung()
{
    QFETCH(QString, module);
    QFETCH(bool, live);
    QFETCH(qint64, anzahl);
    TestUhr uhr(k_jetzt);
    zwei_cmdrs();
    zvf::w_max_anz_akt_prospektoren = 3;
    const QString z = zeile(live ? k_live : QStringLiteral("2025-03-14T12:00:00Z"), QStringLiteral("Loadout"),
                            QStringLiteral("Ship:python, CargoCapacity:192, Modules:[ { Slot:Slot01, %1 } ]").arg(module));
    ea::event_auswertung(z, 5);
    QCOMPARE(zvf::w_max_anz_akt_prospektoren, anzahl);
    QCOMPARE(cmdr(0).e_ship, ea::e_aktuelles_event);
    QCOMPARE(ea::w_aktuelle_ladungskpazitaet, 192);
}

// Live results come newest first, cut to the number held; a launch frees one place; the window
// is opened once and told to refresh.
void tst_handel::prospektor_ergebnisse()
{
    TestUhr uhr(k_jetzt);
    QSignalSpy oeffnen(&Seitenfenster::fenster_steuerung(), &Seitenfenster::steuerung::oeffnen);
    QSignalSpy auffrischen(&Handel::prospektor(), &Handel::prospektor_meldungen::datiere_anzeigen_auf);
    const auto ergebnis = [](const QString& material, const QString& anteil) {
        return zeile(k_live, QStringLiteral("ProspectedAsteroid"),
                     QStringLiteral("Materials:[ { Name:painite, Proportion:%2 }, { Name:%1, Name_Localised:%1x, Proportion:7.26 } ], "
                                    "Content:$AsteroidMaterialContent_High;, Content_Localised:Materialgehalt: Hoch, Remaining:100")
                         .arg(material, anteil));
    };
    ea::event_auswertung(ergebnis(QStringLiteral("Gold"), QStringLiteral("0.44")), 1);
    QCOMPARE(zvf::w_max_anz_akt_prospektoren, 2);
    QCOMPARE(zvf::e_prospector_ergebnisse,
             QStringList{QStringLiteral("painite\t0.4\r\nGoldx\t7.3\r\nMaterialgehalt\t Hoch")});
    ea::event_auswertung(ergebnis(QStringLiteral("Silber"), QStringLiteral("100")), 2);
    QCOMPARE(zvf::e_prospector_ergebnisse.size(), 2);
    QVERIFY(zvf::e_prospector_ergebnisse.at(0).startsWith(QStringLiteral("painite\t100.0\r\nSilberx")));
    ea::event_auswertung(zeile(k_live, QStringLiteral("LaunchDrone"), QStringLiteral("Type:Prospector")), 3);
    QCOMPARE(zvf::e_prospector_ergebnisse.size(), 1);
    QVERIFY(zvf::e_prospector_ergebnisse.at(0).contains(QStringLiteral("Silberx")));
    QCOMPARE(oeffnen.size(), 1);
    QCOMPARE(auffrischen.size(), 3);

    // The window's rows: headings by age, marking of one material, a single material alone.
    prospektor_modell modell;
    ea::event_auswertung(ergebnis(QStringLiteral("Gold"), QStringLiteral("3")), 4);
    modell.datiere_anzeigen_auf();
    QCOMPARE(modell.rowCount(), 8);
    QCOMPARE(modell.index(0, 0).data().toString(), QStringLiteral("Prospektor 2/2"));
    QCOMPARE(modell.index(4, 0).data().toString(), QStringLiteral("Prospektor 1/2"));
    qint64 gewaehlt = -1;
    QCOMPARE(modell.menue_eintraege(1, gewaehlt),
             (QStringList{QStringLiteral("Dieses Element farbig markieren"), QStringLiteral("Nur dieses Element anzeigen")}));
    modell.menue_wahl(QStringLiteral("Dieses Element farbig markieren"), 1);
    QCOMPARE(modell.index(5, 0).data(Qt::UserRole).toInt(), int(prospektor_zeilen_art::markiert));
    modell.menue_wahl(QStringLiteral("Nur dieses Element anzeigen"), 2);
    QCOMPARE(modell.rowCount(), 3);
    QCOMPARE(modell.menue_eintraege(0, gewaehlt).size(), 6);
    QCOMPARE(gewaehlt, 2);
    modell.menue_wahl(QStringLiteral("   1"), 0);
    QCOMPARE(zvf::e_prospector_ergebnisse.size(), 1);
    QCOMPARE(modell.index(0, 0).data().toString(), QStringLiteral("Prospektor 1/1"));
}

// The user's changes in the carrier-cargo editor outlive a refill the journal causes; accepting
// stores the rows shown with an amount above 0; discarding brings the stored list back.
void tst_handel::editor_behaelt_aenderung_bei_journal_auffrischung()
{
    zwei_cmdrs();
    zvf::w_cmdr_daten_auswahl_zeile = 3;
    zvf::e_cmdr_daten_auswahl_kennung = QStringLiteral("FCL");
    ed_carrier& fc = *cmdr(0).cl_fc_daten;
    fc.e_cargo = {QStringLiteral("gold:30"), QStringLiteral("tea:5"), QStringLiteral("steel:9")};
    fc_ladungs_editor editor;
    QObject::connect(&aenderungs_meldungen::cmdr(), &cmdr_meldungen::fc_beladung_geaendert, &editor,
                     [&] { editor.belege_mit_fc_beladung(0, true); });
    QVERIFY(editor.belege_mit_fc_beladung(0));
    QCOMPARE(editor.e_benutzte_fc_waren, QStringLiteral(";gold;tea;steel;"));
    QVERIFY(!editor.geaendert());
    // The first digit typed into an amount cell, before it is committed, is a change; a text
    // changed in another column is none.
    QSignalSpy zustand(&editor, &fc_ladungs_editor::zustand_geaendert);
    editor.zellen_text_geaendert(0);
    QVERIFY(!editor.geaendert());
    editor.zellen_text_geaendert(1);
    QVERIFY(editor.geaendert());
    QCOMPARE(zustand.count(), 1);
    QVERIFY(editor.ladung().setData(editor.ladung().index(0, 1), QStringLiteral("007")));
    editor.material_entfernen(1);
    QVERIFY(editor.geaendert());

    // A transfer to the carrier while the user edits: gold as typed, tea still removed, steel new.
    ea::event_auswertung(zeile(zeit(20), QStringLiteral("CargoTransfer"),
                               QStringLiteral("Transfers:[ { Type:steel, Count:2, Direction:tocarrier }, "
                                              "{ Type:gold, Count:1, Direction:tocarrier } ]")),
                         9);
    QCOMPARE(fc.e_cargo, (QStringList{"gold:31", "tea:5", "steel:11"}));
    QCOMPARE(editor.ladung().rowCount(), 2);
    QCOMPARE(editor.ladung().index(0, 1).data().toString(), QStringLiteral("007"));
    QCOMPARE(editor.ladung().index(1, 1).data().toString(), QStringLiteral("11"));
    QVERIFY(editor.geaendert());

    editor.ladung().sort(1);
    editor.ladung().setData(editor.ladung().index(1, 1), QStringLiteral("0"));
    QVERIFY(editor.uebernehmen(0));
    QCOMPARE(fc.e_cargo, QStringList{QStringLiteral("gold:007")});
    QVERIFY(!editor.geaendert());
    QVERIFY(!editor.uebernehmen(5));
}

// The amount cell's keys: moves need a row in that direction; digits and the keys that edit
// inside the cell pass; every other key is swallowed.
void tst_handel::editor_tasten_data()
{
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("umschalter");
    QTest::addColumn<qint64>("zeile");
    QTest::addColumn<qint64>("ziel");
    QTest::addColumn<bool>("verbraucht");

    const int keiner = Qt::NoModifier;
    const int umschalt = Qt::ShiftModifier;
    QTest::newRow("Return Mitte") << int(Qt::Key_Return) << keiner << qint64(1) << qint64(2) << true;
    QTest::newRow("Return letzte") << int(Qt::Key_Return) << keiner << qint64(3) << qint64(-1) << true;
    QTest::newRow("Enter Ziffernblock") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << qint64(0) << qint64(1) << true;
    QTest::newRow("Umschalt+Return erste") << int(Qt::Key_Return) << umschalt << qint64(0) << qint64(1) << true;
    QTest::newRow("Umschalt+Return Mitte") << int(Qt::Key_Return) << umschalt << qint64(2) << qint64(1) << true;
    QTest::newRow("Backtab erste") << int(Qt::Key_Backtab) << umschalt << qint64(0) << qint64(-1) << true;
    QTest::newRow("Tab letzte") << int(Qt::Key_Tab) << keiner << qint64(3) << qint64(-1) << true;
    QTest::newRow("hoch") << int(Qt::Key_Up) << keiner << qint64(2) << qint64(1) << true;
    QTest::newRow("runter") << int(Qt::Key_Down) << keiner << qint64(2) << qint64(3) << true;
    QTest::newRow("Ziffer") << int(Qt::Key_7) << keiner << qint64(2) << qint64(-1) << false;
    QTest::newRow("Rueckschritt") << int(Qt::Key_Backspace) << keiner << qint64(2) << qint64(-1) << false;
    QTest::newRow("Buchstabe") << int(Qt::Key_A) << keiner << qint64(2) << qint64(-1) << true;
    QTest::newRow("Punkt") << int(Qt::Key_Period) << keiner << qint64(2) << qint64(-1) << true;
}

void tst_handel::editor_tasten()
{
    QFETCH(int, taste);
    QFETCH(int, umschalter);
    QFETCH(qint64, zeile);
    QFETCH(qint64, ziel);
    QFETCH(bool, verbraucht);
    bool ist_verbraucht = false;
    QCOMPARE(fc_ladungs_editor::tasten_schritt(taste, Qt::KeyboardModifiers(umschalter), zeile, 3, ist_verbraucht), ziel);
    QCOMPARE(ist_verbraucht, verbraucht);
}

// The amount column sorts by value (9 before 10), the name column as text; accepting stores
// the rows in the order shown and drops those without an amount above 0.
void tst_handel::editor_sortiert_mengen_als_zahlen_data()
{
    QTest::addColumn<int>("spalte");
    QTest::addColumn<int>("reihenfolge");
    QTest::addColumn<QStringList>("gespeichert");
    QTest::newRow("Anzahl aufsteigend") << 1 << int(Qt::AscendingOrder) << QStringList{"tea:9", "gold:10", "steel:100"};
    QTest::newRow("Anzahl absteigend") << 1 << int(Qt::DescendingOrder) << QStringList{"steel:100", "gold:10", "tea:9"};
    QTest::newRow("Material") << 0 << int(Qt::AscendingOrder) << QStringList{"gold:10", "steel:100", "tea:9"};
}

void tst_handel::editor_sortiert_mengen_als_zahlen()
{
    QFETCH(int, spalte);
    QFETCH(int, reihenfolge);
    QFETCH(QStringList, gespeichert);
    zwei_cmdrs();
    ed_carrier& fc = *cmdr(0).cl_fc_daten;
    fc.e_cargo = {QStringLiteral("steel:100"), QStringLiteral("tea:9"), QStringLiteral("gold:10"), QStringLiteral("tritium:0")};
    fc_ladungs_editor editor;
    QVERIFY(editor.belege_mit_fc_beladung(0));
    editor.ladung().sort(spalte, Qt::SortOrder(reihenfolge));
    QVERIFY(editor.uebernehmen(0));
    QCOMPARE(fc.e_cargo, gespeichert);
}

QTEST_GUILESS_MAIN(tst_handel)
#include "tst_handel.moc"
