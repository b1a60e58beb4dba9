// What every way of reading the journals gives is what one live read gives: the last second of
// a session full of changes to the commander's records, a day of exobiology with its sales and
// deaths, and a carrier's jump requested and cancelled, each read by the first start, the start
// after it, the week's recompute, "Bestehende Daten ergänzen" and "Alle Daten löschen und neu
// einlesen", one after the other, and live.

#include "programm/ticks_neuberechnung.h"

#include "bgs/bgs_auswertung.h"
#include "bgs/gutschein_uebersicht.h"
#include "bgs/missionen.h"
#include "bgs/tick_liste.h"
#include "bgs/tick_quellen.h"
#include "bgs/tick_ergebnis_dump.h"
#include "core/aenderungs_meldungen.h"
#include "core/ed_cmdr.h"
#include "core/ed_mission.h"
#include "core/event_auswertung_zustand.h"
#include "core/fraktions_tabelle.h"
#include "core/gel_item.h"
#include "core/uhr.h"
#include "core/grund_funktionen_zustand.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "core/ed_kgb_cb_uc.h"
#include "core/ed_systeme.h"
#include "core/ed_bio_daten.h"
#include "exploration/bio_referenz.h"
#include "exploration/bio_suche.h"
#include "journal/cmdr_kontext.h"
#include "journal/journal_test_hilfe.h"
#include "journal/bio_journale.h"
#include "journal/honk_journale.h"
#include "journal/neustart_journale.h"
#include "programm/cmdr_daten_auswahl.h"
#include "programm/daten_bearbeitung.h"
#include "programm/erster_start.h"
#include "programm/journal_neuaufbau.h"
#include "programm/journal_ablauf.h"
#include "programm/periodische_auswertung.h"
#include "programm/periodische_auswertung_zustand.h"
#include "programm/programm_start.h"
#include "store/datei_ein_und_ausgabe.h"
#include "journal/journal_dateien.h"
#include "journal/live_leser.h"
#include "programm/ticks_neuberechnung_zustand.h"
#include "store/routen_zustand.h"
#include "support/test_umgebung.h"
#include "programm/neuberechnung_test_hilfe.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimeZone>
#include <QtTest>

#include <algorithm>
#include <optional>
#include <tuple>

using namespace korvane_test;
using namespace neuberechnung_test;
namespace ea = Event_auswertung;
namespace zvf = zentrale_variablen_festlegungen;

// A session of commander Charlie on 22 April 2023 that ends in one second, 11:59:45, full of
// changes to his records (see `letzte_sekunde_einmal_gezaehlt`).
namespace letzte_sekunde {

QByteArray zeilen(const QList<const char*>& liste)
{
    QByteArray text;
    for (const char* z : liste)
        text += QByteArray(z) + "\r\n";
    return text;
}

// Up to the last second: the snapshots of materials and ship locker, the own carrier docked
// at with 10 gold in the hold, and a mission accepted.
QByteArray vorher()
{
    return zeilen({
        R"({"timestamp":"2023-04-22T11:00:00Z","event":"Fileheader","part":1,"language":"English/UK","Odyssey":true,"gameversion":"4.0.0.1904","build":"r308767/r0 "})",
        R"({"timestamp":"2023-04-22T11:00:05Z","event":"Commander","FID":"F300","Name":"Charlie"})",
        R"({"timestamp":"2023-04-22T11:00:06Z","event":"LoadGame","FID":"F300","Commander":"Charlie","Horizons":true,"Odyssey":true,"Ship":"Krait_Light","ShipID":42,"GameMode":"Solo","Credits":1000000,"Loan":0})",
        R"({"timestamp":"2023-04-22T11:00:10Z","event":"Materials","Raw":[{"Name":"iron","Count":10},{"Name":"carbon","Count":20}],"Manufactured":[{"Name":"galvanisingalloys","Name_Localised":"Galvanising Alloys","Count":30}],"Encoded":[{"Name":"shielddensityreports","Name_Localised":"Untypical Shield Scans","Count":40},{"Name":"emissiondata","Name_Localised":"Unexpected Emission Data","Count":50},{"Name":"scanarchives","Name_Localised":"Unidentified Scan Archives","Count":60}]})",
        R"({"timestamp":"2023-04-22T11:00:11Z","event":"ShipLocker","Items":[{"Name":"weaponschematic","Name_Localised":"Weapon Schematic","OwnerID":0,"Count":5}],"Components":[{"Name":"epinephrine","Name_Localised":"Epinephrine","OwnerID":0,"Count":20},{"Name":"chemicalsuperbase","Name_Localised":"Chemical Superbase","OwnerID":0,"Count":1}],"Consumables":[{"Name":"healthpack","Name_Localised":"Medkit","OwnerID":0,"Count":10}],"Data":[{"Name":"dutyrota","Name_Localised":"Duty Rota","OwnerID":0,"Count":4}]})",
        R"({"timestamp":"2023-04-22T11:01:00Z","event":"CarrierStats","CarrierID":3700000003,"Callsign":"XYZ-789","Name":"CHARLIES TRAEGER","DockingAccess":"all","FuelLevel":900,"SpaceUsage":{"TotalCapacity":25000,"Crew":0,"Cargo":0,"CargoSpaceReserved":100,"ShipPacks":0,"ModulePacks":0,"FreeSpace":24900}})",
        R"({"timestamp":"2023-04-22T11:10:00Z","event":"Docked","StationName":"XYZ-789","StationType":"FleetCarrier","StarSystem":"Iah Bulu","SystemAddress":2868635706801,"MarketID":3700000003,"StationFaction":{"Name":"FleetCarrier"}})",
        R"({"timestamp":"2023-04-22T11:10:05Z","event":"Cargo","Vessel":"Ship","Count":10,"Inventory":[{"Name":"gold","Count":10,"Stolen":0}]})",
        R"({"timestamp":"2023-04-22T11:20:00Z","event":"MissionAccepted","Faction":"Dingos of Duwali","Name":"Mission_Delivery","LocalisedName":"Deliver goods","Expiry":"2023-04-25T10:00:00Z","Wing":false,"Influence":"+","Reputation":"+","Reward":10000,"MissionID":900000077})",
        R"({"timestamp":"2023-04-22T11:30:00Z","event":"Music","MusicTrack":"NoTrack"})",
    });
}

// The last second from its line `von` up to before line `bis` (-1: to its end, and then a
// Shutdown five seconds after it, or a line of the running game).
QByteArray letzte_sekunde(bool shutdown, int von = 0, int bis = -1)
{
    const QList<const char*> sekunde{
               R"({"timestamp":"2023-04-22T11:59:45Z","event":"Cargo","Vessel":"Ship","Count":10,"Inventory":[{"Name":"gold","Count":10,"Stolen":0}]})",
               R"({"timestamp":"2023-04-22T11:59:45Z","event":"MarketSell","MarketID":3700000003,"Type":"gold","Type_Localised":"Gold","Count":4,"SellPrice":100,"TotalSale":400,"AvgPricePaid":50})",
               R"({"timestamp":"2023-04-22T11:59:45Z","event":"CargoTransfer","Transfers":[{"Type":"gold","Count":2,"Direction":"tocarrier"}]})",
               R"({"timestamp":"2023-04-22T11:59:45Z","event":"MaterialCollected","Category":"Encoded","Name":"shielddensityreports","Name_Localised":"Untypical Shield Scans","Count":3})",
               R"({"timestamp":"2023-04-22T11:59:45Z","event":"MaterialCollected","Category":"Encoded","Name":"emissiondata","Name_Localised":"Unexpected Emission Data","Count":3})",
               R"({"timestamp":"2023-04-22T11:59:45Z","event":"MaterialTrade","MarketID":3228595712,"TraderType":"encoded","Paid":{"Material":"scanarchives","Material_Localised":"Unidentified Scan Archives","Category":"Encoded","Quantity":6},"Received":{"Material":"shielddensityreports","Material_Localised":"Untypical Shield Scans","Category":"Encoded","Quantity":2}})",
               R"({"timestamp":"2023-04-22T11:59:45Z","event":"EngineerCraft","Slot":"MainEngines","Module":"int_engine_size6_class5","Ingredients":[{"Name":"iron","Count":1},{"Name":"galvanisingalloys","Name_Localised":"Galvanising Alloys","Count":2}],"Engineer":"Professor Palin","EngineerID":300220,"BlueprintID":128673655,"BlueprintName":"Engine_Dirty","Level":1,"Quality":1})",
               R"({"timestamp":"2023-04-22T11:59:45Z","event":"Synthesis","Name":"Limpet Basic","Materials":[{"Name":"carbon","Count":2}]})",
               R"({"timestamp":"2023-04-22T11:59:45Z","event":"MissionCompleted","Faction":"Dingos of Duwali","Name":"Mission_Delivery_name","MissionID":900000077,"Reward":10000,"MaterialsReward":[{"Name":"emissiondata","Name_Localised":"Unexpected Emission Data","Category":"$MICRORESOURCE_CATEGORY_Encoded;","Category_Localised":"Encoded","Count":5}],"FactionEffects":[]})",
               R"({"timestamp":"2023-04-22T11:59:45Z","event":"BuyMicroResources","Name":"healthpack","Name_Localised":"Medkit","Category":"Consumable","Count":30,"Price":30000,"MarketID":3700000003})",
               R"({"timestamp":"2023-04-22T11:59:45Z","event":"SellMicroResources","TotalCount":1,"MicroResources":[{"Name":"dutyrota","Name_Localised":"Duty Rota","Category":"Data","Count":1}],"Price":500,"MarketID":3700000003})",
               R"({"timestamp":"2023-04-22T11:59:45Z","event":"TradeMicroResources","Offered":[{"Name":"epinephrine","Category":"Component","Count":9}],"TotalCount":9,"Received":"chemicalsuperbase","Received_Localised":"Chemical Superbase","Count":3,"Category":"Component","MarketID":3700000003})",
               R"({"timestamp":"2023-04-22T11:59:45Z","event":"UpgradeSuit","Name":"utilitysuit_class1","Name_Localised":"Maverick Suit","SuitID":1700000000000001,"Class":2,"Cost":150000,"Resources":[{"Name":"weaponschematic","Count":1}]})",
    };
    if (bis >= 0)
        return zeilen(sekunde.mid(von, bis - von));
    return zeilen(sekunde.mid(von))
        + zeilen({shutdown ? R"({"timestamp":"2023-04-22T11:59:50Z","event":"Shutdown"})"
                           : R"({"timestamp":"2023-04-22T11:59:50Z","event":"Music","MusicTrack":"Exploration"})"});
}

// The first lines of the journal the game begins when the player logs in again within the last
// second (or the game is started anew in it): its header, the commander, and where he is, all of
// that second; the second's further lines follow them in this file.
QByteArray neues_journal()
{
    return zeilen({
        R"({"timestamp":"2023-04-22T11:59:45Z","event":"Fileheader","part":1,"language":"English/UK","Odyssey":true,"gameversion":"4.0.0.1904","build":"r308767/r0 "})",
        R"({"timestamp":"2023-04-22T11:59:45Z","event":"Commander","FID":"F300","Name":"Charlie"})",
        R"({"timestamp":"2023-04-22T11:59:45Z","event":"LoadGame","FID":"F300","Commander":"Charlie","Horizons":true,"Odyssey":true,"Ship":"Krait_Light","ShipID":42,"GameMode":"Solo","Credits":1000000,"Loan":0})",
        R"({"timestamp":"2023-04-22T11:59:45Z","event":"Location","Docked":true,"StationName":"XYZ-789","StationType":"FleetCarrier","MarketID":3700000003,"StarSystem":"Iah Bulu","SystemAddress":2868635706801,"StarPos":[ 1.00000, 2.00000, 3.00000 ],"StationFaction":{"Name":"FleetCarrier"}})",
    });
}

// The commander's records of the main data file that the journal's changes go into: his time,
// materials, ship locker, ship cargo and carrier.
QStringList cmdr_saetze(const TestOrdner& daten)
{
    QStringList saetze;
    for (const QString& z : QString::fromUtf8(daten.lies(QStringLiteral("VYK_Daten.txt"))).split(QStringLiteral("\r\n")))
        for (const char* satz : {"CLT:", "CMA:", "CSL:", "CFT:", "CFC:"})
            if (z.startsWith(QLatin1String(satz)))
                saetze.append(z);
    return saetze;
}

}

// A commander's exobiology on 20 April 2023, in "Synuefe XR-H d11-102" (see
// `bio_daten_wie_einmal_live_gelesen`): the file's head, then its lines of biology, sales and
// deaths, each written as the game writes it.
namespace bio_tage {

const QString k_datei = QStringLiteral("Journal.2023-04-20T100000.01.log");
const QString k_cmdr = QStringLiteral("Biologin");

QByteArray kopf()
{
    return letzte_sekunde::zeilen({
        R"({"timestamp":"2023-04-20T10:00:00Z","event":"Fileheader","part":1,"language":"English/UK","Odyssey":true,"gameversion":"4.0.0.1904","build":"r308767/r0 "})",
        R"({"timestamp":"2023-04-20T10:00:05Z","event":"Commander","FID":"F4711","Name":"Biologin"})",
        R"({"timestamp":"2023-04-20T10:00:06Z","event":"LoadGame","FID":"F4711","Commander":"Biologin","Horizons":true,"Odyssey":true,"Ship":"DiamondBackXL","ShipID":7,"GameMode":"Solo","Credits":5000000,"Loan":0})",
        R"({"timestamp":"2023-04-20T10:01:00Z","event":"FSDJump","Taxi":false,"Multicrew":false,"StarSystem":"Synuefe XR-H d11-102","SystemAddress":3515254557027,"StarPos":[357.34375,-49.34375,-74.75000],"SystemAllegiance":"","SystemEconomy":"$economy_None;","SystemSecurity":"$GAlAXY_MAP_INFO_state_anarchy;","Population":0,"Body":"Synuefe XR-H d11-102","BodyID":0,"BodyType":"Star","JumpDist":40.1,"FuelUsed":2.1,"FuelLevel":20.0})",
    });
}

// The analysis of a species ("A": Bacterium Aurasus, "T": Stratum Tectonicas) on body `body` at
// `zeit` (hh:mm:ss).
QByteArray analyse(const char* zeit, char art, int body)
{
    const bool a = art == 'A';
    return QStringLiteral(
               R"({"timestamp":"2023-04-20T%1Z","event":"ScanOrganic","ScanType":"Analyse","Genus":"%2","Genus_Localised":"%3","Species":"%4","Species_Localised":"%5","Variant":"%6","Variant_Localised":"%7","SystemAddress":3515254557027,"Body":%8})")
               .arg(QLatin1String(zeit), a ? "$Codex_Ent_Bacterial_Genus_Name;" : "$Codex_Ent_Stratum_Genus_Name;",
                    a ? "Bacterium" : "Stratum", a ? "$Codex_Ent_Bacterial_01_Name;" : "$Codex_Ent_Stratum_07_Name;",
                    a ? "Bacterium Aurasus" : "Stratum Tectonicas",
                    a ? "$Codex_Ent_Bacterial_01_F_Name;" : "$Codex_Ent_Stratum_07_K_Name;",
                    a ? "Bacterium Aurasus - Teal" : "Stratum Tectonicas - Green")
               .arg(body)
               .toUtf8()
        + "\r\n";
}

// Bacterium Aurasus on bodies 4 and 6, Stratum Tectonicas on body 5.
QByteArray drei_analysen()
{
    return analyse("10:20:00", 'A', 4) + analyse("10:40:00", 'A', 6) + analyse("11:00:00", 'T', 5);
}

QByteArray tod(const char* zeit)
{
    return QStringLiteral(R"({"timestamp":"2023-04-20T%1Z","event":"Died","KillerName":"Zeta","KillerShip":"viper","KillerRank":"Elite"})"
                          "\r\n"
                          R"({"timestamp":"2023-04-20T%1Z","event":"Resurrect","Option":"rebuy","Cost":120000,"Bankrupt":false})"
                          "\r\n")
        .arg(QLatin1String(zeit))
        .toUtf8();
}

// Docked at Fabian City, the sale of the species of `arten` there (one entry each) at 11:30:00.
QByteArray verkauf(const QByteArray& arten)
{
    QStringList eintraege;
    for (const char art : arten) {
        eintraege << (art == 'A' ? QStringLiteral(
                                       R"({"Genus":"$Codex_Ent_Bacterial_Genus_Name;","Genus_Localised":"Bacterium","Species":"$Codex_Ent_Bacterial_01_Name;","Species_Localised":"Bacterium Aurasus","Variant":"$Codex_Ent_Bacterial_01_F_Name;","Variant_Localised":"Bacterium Aurasus - Teal","Value":1000000,"Bonus":0})")
                                 : QStringLiteral(
                                       R"({"Genus":"$Codex_Ent_Stratum_Genus_Name;","Genus_Localised":"Stratum","Species":"$Codex_Ent_Stratum_07_Name;","Species_Localised":"Stratum Tectonicas","Variant":"$Codex_Ent_Stratum_07_K_Name;","Variant_Localised":"Stratum Tectonicas - Green","Value":19010800,"Bonus":0})"));
    }
    return letzte_sekunde::zeilen({
               R"({"timestamp":"2023-04-20T11:20:00Z","event":"Docked","StationName":"Fabian City","StationType":"Coriolis","StarSystem":"Synuefe XR-H d11-102","SystemAddress":3515254557027,"MarketID":3228883456,"StationFaction":{"Name":"Synuefe Partners"},"StationGovernment":"$government_Corporate;","StationEconomy":"$economy_HighTech;"})",
           })
        + QStringLiteral(R"({"timestamp":"2023-04-20T11:30:00Z","event":"SellOrganicData","MarketID":3228883456,"BioData":[%1]})")
              .arg(eintraege.join(u','))
              .toUtf8()
        + "\r\n";
}

// The unsold organic data the commander `name` holds: the items, their total value and the
// total the group keeps.
QString gehalten(const QString& name)
{
    const auto cmdr = ea::cl_cmdrs.value(Suchen::cmdr_index_aus_name_ermitteln(name));
    if (!cmdr)
        return QStringLiteral("kein Kommandant %1").arg(name);
    qint64 anzahl = 0;
    qint64 summe = 0;
    qint64 gruppen_summe = 0;
    for (const auto& g : std::as_const(cmdr->cl_items_kgb_etc)) {
        if (!g || g->e_typ.compare(ed_kgb_cb_uc::k_bio, Qt::CaseInsensitive) != 0)
            continue;
        gruppen_summe += g->m_ges_summe;
        for (const auto& item : std::as_const(g->cl_items)) {
            if (item) {
                ++anzahl;
                summe += item->m_wert;
            }
        }
    }
    return QStringLiteral("%1 Stück, %2 cr (Gruppe %3 cr)").arg(anzahl).arg(summe).arg(gruppen_summe);
}

// The bookings of organic data sales in the week's results: each its time, amount and faction.
QStringList buchungen()
{
    QStringList liste;
    for (const auto& m : std::as_const(ea::c_beendete_missionen)) {
        if (m && m->e_missions_name == u"Verkauf von organischen Daten")
            liste << QStringLiteral("%1: %2 cr für %3").arg(m->m_abgabe_zeit).arg(m->m_bezahlung).arg(m->quell_fraktion);
    }
    liste.sort();
    return liste;
}

}

// Commander Dora's carrier on 22 April 2023 (the program starts at 12:00): it jumps to Iah Bulu,
// and a second jump is requested and cancelled, either in the journals read at the start or live
// while the program runs (see `fc_sprung_einmal_ausgewertet`).
namespace fc_sprung {

QByteArray zeilen(const QList<const char*>& liste)
{
    QByteArray text;
    for (const char* z : liste)
        text += QByteArray(z) + "\r\n";
    return text;
}

// The journal up to the second request: the carrier's statistics, a hand-in of combat bonds that
// names no faction (the error line says so) and one of bounties, and the jump to `erstes_ziel`
// (Iah Bulu on the carrier's route, or Sol off it). `zweite`: the request to Adriatikuru follows,
// `abgebrochen`: and its cancel. `standort`: the carrier's place is known from the game's
// "CarrierLocation" alone, which tells at the login (before the carrier's statistics) that it
// stands at `erstes_ziel`; no request came before the second.
QByteArray vorher(bool zweite, bool abgebrochen, const char* erstes_ziel = "Iah Bulu", bool standort = false)
{
    QByteArray text = zeilen({
        R"({"timestamp":"2023-04-22T11:00:00Z","event":"Fileheader","part":1,"language":"English/UK","Odyssey":true,"gameversion":"4.0.0.1904","build":"r308767/r0 "})",
        R"({"timestamp":"2023-04-22T11:00:05Z","event":"Commander","FID":"F400","Name":"Dora"})",
        R"({"timestamp":"2023-04-22T11:00:06Z","event":"LoadGame","FID":"F400","Commander":"Dora","Horizons":true,"Odyssey":true,"Ship":"Krait_Light","ShipID":42,"GameMode":"Solo","Credits":1000000,"Loan":0})",
    });
    if (standort)
        text += QStringLiteral(R"({"timestamp":"2023-04-22T11:00:07Z","event":"CarrierLocation","CarrierType":"FleetCarrier","CarrierID":3700000004,"StarSystem":"%1","SystemAddress":2868635706801,"BodyID":0})")
                    .arg(QLatin1String(erstes_ziel))
                    .toUtf8()
            + "\r\n";
    text += zeilen({
        R"({"timestamp":"2023-04-22T11:01:00Z","event":"CarrierStats","CarrierID":3700000004,"Callsign":"DOR-404","Name":"DORAS TRAEGER","DockingAccess":"all","FuelLevel":900,"SpaceUsage":{"TotalCapacity":25000,"Crew":0,"Cargo":0,"CargoSpaceReserved":0,"ShipPacks":0,"ModulePacks":0,"FreeSpace":25000}})",
        R"({"timestamp":"2023-04-22T11:05:00Z","event":"Docked","StationName":"Metcalf Ring","StationType":"Coriolis","StarSystem":"Nanomam","SystemAddress":2868635706802,"MarketID":3228595713,"StationFaction":{"Name":"Dingos of Duwali"}})",
        R"({"timestamp":"2023-04-22T11:06:00Z","event":"RedeemVoucher","Type":"CombatBond","Amount":12345})",
        R"({"timestamp":"2023-04-22T11:07:00Z","event":"RedeemVoucher","Type":"bounty","Amount":5000,"Factions":[{"Faction":"Dingos of Duwali","Amount":5000}]})",
    });
    if (!standort)
        text += QStringLiteral(R"({"timestamp":"2023-04-22T11:20:00Z","event":"CarrierJumpRequest","CarrierType":"FleetCarrier","CarrierID":3700000004,"SystemName":"%1","Body":"%1","SystemAddress":2868635706801,"BodyID":0,"DepartureTime":"2023-04-22T11:35:00Z"})")
                    .arg(QLatin1String(erstes_ziel))
                    .toUtf8()
            + "\r\n";
    if (zweite)
        text += zeilen({
            R"({"timestamp":"2023-04-22T11:40:00Z","event":"CarrierJumpRequest","CarrierType":"FleetCarrier","CarrierID":3700000004,"SystemName":"Adriatikuru","Body":"Adriatikuru","SystemAddress":2868635706803,"BodyID":0,"DepartureTime":"2023-04-22T11:55:00Z"})",
        });
    if (zweite && abgebrochen)
        text += zeilen({
            R"({"timestamp":"2023-04-22T11:41:00Z","event":"CarrierJumpCancelled","CarrierType":"FleetCarrier","CarrierID":3700000004})",
        });
    return text;
}

// Written while the program runs at 12:00: the request to Azalai, and its cancel.
const char* const k_live_anfrage =
    R"({"timestamp":"2023-04-22T11:59:55Z","event":"CarrierJumpRequest","CarrierType":"FleetCarrier","CarrierID":3700000004,"SystemName":"Azalai","Body":"Azalai","SystemAddress":2868635706804,"BodyID":0,"DepartureTime":"2023-04-22T12:15:00Z"})";
const char* const k_live_abbruch =
    R"({"timestamp":"2023-04-22T12:00:05Z","event":"CarrierJumpCancelled","CarrierType":"FleetCarrier","CarrierID":3700000004})";

// Dora's carrier route: from Nanomam over Iah Bulu and Adriatikuru to Azalai.
ed_route_ptr route()
{
    auto r = std::make_shared<ed_route>();
    r->e_name = QStringLiteral("Doras Route");
    r->w_typ = route_typ::carrier;
    r->w_cmdr_id = Grund_funktionen::interne_cmdr_id_aus_fid_berechnen(QStringLiteral("F400"));
    r->m_time = 20230422100000;
    for (const char* name : {"Nanomam", "Iah Bulu", "Adriatikuru", "Azalai"}) {
        auto p = std::make_shared<ed_routen_item>();
        p->e_name = QLatin1String(name);
        p->e_position = QStringLiteral("1,2,3");
        r->cl_sprung_ziele.append(p);
    }
    return r;
}

// The reached marks of the commander's carrier route ("1100": the first two), "-" without it.
QString marken()
{
    for (const auto& r : std::as_const(Routenbearbeitung::cl_fc_routen)) {
        if (!r || r->e_name != u"Doras Route")
            continue;
        QString m;
        for (const auto& p : std::as_const(r->cl_sprung_ziele))
            m += p && p->flag_erreicht ? u'1' : u'0';
        return m;
    }
    return QStringLiteral("-");
}

}

class tst_einlesewege_einmal : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { init_test_umgebung(); }
    void init()
    {
        journal_test::sauberer_zustand();
        zvf::zeit_zone = QTimeZone::utc();
    }
    void cleanup() { Uhr::echte_zeit(); }

    // A journal that ends in a second full of changes to the commander's records: materials
    // collected, traded, crafted and synthesised, a mission's material reward, micro-resources
    // bought, sold, traded and spent on a suit, and at the own carrier a cargo report, a sale
    // into the carrier and a transfer to it. The journal is still being written (the game runs),
    // or a Shutdown follows a few seconds later. Each way of reading, one after the other as a
    // player goes from one to the next, saves the commander's records as "Alle Daten löschen und
    // neu einlesen" saves them at the end: every change of that second counted once. The ways:
    // a read-in at the start without data files (then the week recomputed, the data completed by
    // "Bestehende Daten ergänzen", or both), the first start (its own save and the quit's), the
    // first start with the last second read live after it, the first start and its quit in the
    // middle of the second with the rest read by the next start, a new start with its recompute,
    // and "Alle Ticks neu berechnen". The same once more with the second in two journals: the
    // player logs in again within it (or the game is started anew), and the game's new journal
    // begins in that second with lines of smaller numbers than the old one's last.
    void letzte_sekunde_einmal_gezaehlt_data()
    {
        QTest::addColumn<QString>("anfang");
        QTest::addColumn<QStringList>("wege");
        QTest::addColumn<bool>("shutdown");
        QTest::addColumn<bool>("zwei_journale");
        const QStringList neustart_und_mehr{"neustart", "neuberechnung", "ergaenzen", "neustart"};
        for (const bool zwei : {false, true}) {
            for (const bool shutdown : {false, true}) {
                const char* s = shutdown ? "mit Shutdown" : "Spiel läuft";
                const char* z = zwei ? ", zwei Journale in der Sekunde" : "";
                QTest::addRow("Einlesen beim Start, Neuberechnung der Woche, %s%s", s, z)
                    << "start" << QStringList{"neuberechnung"} << shutdown << zwei;
                QTest::addRow("Einlesen beim Start, Bestehende Daten ergänzen, %s%s", s, z)
                    << "start" << QStringList{"ergaenzen"} << shutdown << zwei;
                QTest::addRow("Einlesen beim Start, Neuberechnung, dann ergänzen, %s%s", s, z)
                    << "start" << QStringList{"neuberechnung", "ergaenzen"} << shutdown << zwei;
                QTest::addRow("erster Start, Neustart, Alle Ticks neu berechnen, ergänzen, %s%s", s, z)
                    << "erster_start" << neustart_und_mehr << shutdown << zwei;
                QTest::addRow("erster Start, letzte Sekunde live, Neustart, Alle Ticks neu berechnen, ergänzen, %s%s", s, z)
                    << "live" << neustart_und_mehr << shutdown << zwei;
                QTest::addRow("erster Start in der letzten Sekunde, Neustart, Alle Ticks neu berechnen, ergänzen, %s%s", s, z)
                    << "geteilt" << neustart_und_mehr << shutdown << zwei;
            }
        }
    }
    void letzte_sekunde_einmal_gezaehlt()
    {
        QFETCH(QString, anfang);
        QFETCH(QStringList, wege);
        QFETCH(bool, shutdown);
        QFETCH(bool, zwei_journale);
        AufzeichnendeDienste dienste;
        TestOrdner ordner;
        TestOrdner daten;
        const QDate start_tag(2023, 4, 22); // the program starts at 12:00
        const QString horizon = QString::number(Journal_neuaufbau::k_tag_start_horizon);
        const QString name = QStringLiteral("Journal.2023-04-22T110000.01.log");
        const QByteArray vorher = letzte_sekunde::vorher();
        const QByteArray letzte = letzte_sekunde::letzte_sekunde(shutdown);
        // Split, the program reads the second's first lines (the cargo report, the sale, the
        // transfer, one collection) before its quit, the rest after its next start. In two
        // journals, the same first lines end the old journal and the rest follows the new one's.
        constexpr int k_geteilt = 4;
        const QByteArray anfang_der_sekunde = letzte_sekunde::letzte_sekunde(shutdown, 0, k_geteilt);
        const QByteArray rest_der_sekunde = letzte_sekunde::letzte_sekunde(shutdown, k_geteilt);
        const QString neuer_name = QStringLiteral("Journal.2023-04-22T115945.01.log");
        const QByteArray neues_journal = letzte_sekunde::neues_journal() + rest_der_sekunde;
        if (zwei_journale) {
            ordner.schreibe(name, anfang == u"live" ? vorher : vorher + anfang_der_sekunde);
            if (anfang != u"live" && anfang != u"geteilt")
                ordner.schreibe(neuer_name, neues_journal);
        } else {
            ordner.schreibe(name, anfang == u"live"       ? vorher
                                  : anfang == u"geteilt" ? vorher + anfang_der_sekunde
                                                          : vorher + letzte);
        }
        const auto anhaengen = [&](const QByteArray& text) {
            QFile datei(ordner.datei(name));
            QVERIFY(datei.open(QIODevice::Append));
            datei.write(text);
            datei.close();
        };

        // What each way saved, named by the way.
        QList<std::pair<QString, QStringList>> gespeichert;
        const auto sichern = [&](const QString& weg) {
            speichern(daten);
            gespeichert.append({weg, letzte_sekunde::cmdr_saetze(daten)});
        };

        journal_test::sauberer_zustand();
        if (anfang == u"start") {
            gestartet_am(start_tag, ordner.pfad());
            ticks_setzen(ticks_bis(start_tag.addDays(-1)));
            Grund_funktionen::m_datum_letzte_datei = 230410;
            Grund_funktionen::Starte_datei_ueberwachung();
            sichern(QStringLiteral("Einlesen beim Start"));
        } else {
            erster_start_vorbereiten(start_tag, ordner, daten, horizon);
            ticks_setzen(ticks_bis(start_tag.addDays(-1)));
            Erster_start::daten_neu_einlesen_starten(horizon, Uhr::jetzt_utc(), [] {});
            while (Journal_neuaufbau::timer_datiere_datenbank_auf_Action()) {
            }
            Programm_start::timer_Starte_programm_Action([] { Grund_funktionen::Starte_datei_ueberwachung(); });
            QVERIFY(Datei_ein_und_ausgabe::speichern_abwarten());
            // The first start's own save; read live or split, the last second comes after it.
            if (anfang == u"erster_start")
                gespeichert.append({QStringLiteral("Speichern des ersten Starts"), letzte_sekunde::cmdr_saetze(daten)});
            Ticks_neuberechnung::zu_ende_fuehren();
            if (anfang == u"live") {
                // The game writes the last second while the program runs.
                if (zwei_journale) {
                    anhaengen(anfang_der_sekunde);
                    QVERIFY(Live_leser::letzte_datei_auf_veraenderung_pruefen().verteilt > 0);
                    ordner.schreibe(neuer_name, neues_journal);
                    QCOMPARE(Live_leser::letzte_datei_auf_veraenderung_pruefen().neue_dateien, 1);
                } else {
                    anhaengen(letzte);
                    QVERIFY(Live_leser::letzte_datei_auf_veraenderung_pruefen().verteilt > 0);
                }
                Live_leser::letzte_datei_auf_veraenderung_pruefen();
                sichern(QStringLiteral("live gelesen"));
            } else if (anfang == u"geteilt") {
                // The quit, then the game writes the rest of the second.
                speichern(daten);
                if (zwei_journale)
                    ordner.schreibe(neuer_name, neues_journal);
                else
                    anhaengen(rest_der_sekunde);
            } else {
                sichern(QStringLiteral("erster Start"));
            }
        }
        for (const QString& weg : std::as_const(wege)) {
            if (weg == u"neustart") {
                echt_gestartet(start_tag, ordner, daten);
                ticks_setzen(ticks_bis(start_tag.addDays(-1)));
                Ticks_neuberechnung::zu_ende_fuehren();
            } else if (weg == u"neuberechnung") {
                Ticks_neuberechnung::ticks_neu_berechnen(true);
                Ticks_neuberechnung::zu_ende_fuehren();
            } else {
                QVERIFY(Daten_bearbeitung::daten_neu_einlesen_starten(horizon));
                while (Journal_neuaufbau::timer_datiere_datenbank_auf_Action()) {
                }
                Ticks_neuberechnung::zu_ende_fuehren();
            }
            if (QTest::currentTestFailed())
                return;
            sichern(weg);
        }

        // "Alle Daten löschen und neu einlesen" after a new start, the question answered yes.
        echt_gestartet(start_tag, ordner, daten);
        ticks_setzen(ticks_bis(start_tag.addDays(-1)));
        Ticks_neuberechnung::zu_ende_fuehren();
        alles_neu_eingelesen(dienste, horizon);
        speichern(daten);
        const QStringList neu_eingelesen = letzte_sekunde::cmdr_saetze(daten);

        // The rebuild itself counts each change once: the snapshots before the second, and what
        // the second did to them.
        const QString saetze = neu_eingelesen.join(u'\n');
        const auto anzahl = [&saetze](const char* satz, const char* ware) {
            for (const QString& z : saetze.split(u'\n')) {
                if (!z.startsWith(QLatin1String(satz)))
                    continue;
                const QRegularExpression muster(QStringLiteral("Name:%1,[^}]*Count:(\\d+)").arg(QLatin1String(ware)));
                const auto treffer = muster.match(z);
                return treffer.hasMatch() ? treffer.captured(1).toLongLong() : qint64(-1);
            }
            return qint64(-2);
        };
        const std::tuple<const char*, const char*, qint64> soll[] = {
            {"CMA:", "shielddensityreports", 40 + 3 + 2}, // collected, traded for
            {"CMA:", "emissiondata", 50 + 3 + 5},         // collected, a mission's reward
            {"CMA:", "scanarchives", 60 - 6},             // traded away
            {"CMA:", "iron", 10 - 1},                     // crafted with
            {"CMA:", "galvanisingalloys", 30 - 2},        // crafted with
            {"CMA:", "carbon", 20 - 2},                   // synthesised with
            {"CSL:", "healthpack", 10 + 30},              // bought
            {"CSL:", "dutyrota", 4 - 1},                  // sold
            {"CSL:", "epinephrine", 20 - 9},              // traded away
            {"CSL:", "chemicalsuperbase", 1 + 3},         // traded for
            {"CSL:", "weaponschematic", 5 - 1},           // spent on the suit
        };
        for (const auto& [satz, ware, menge] : soll)
            QVERIFY2(anzahl(satz, ware) == menge, qPrintable(QStringLiteral("%1 %2: %3 statt %4")
                                                                  .arg(QLatin1String(satz), QLatin1String(ware))
                                                                  .arg(anzahl(satz, ware))
                                                                  .arg(menge)));
        // The ship: 10 gold reported, 4 sold into the carrier, 2 moved to it.
        QVERIFY2(neu_eingelesen.contains(QStringLiteral("CFT:0\tGesamt:4\tgold:4")), qPrintable(saetze));
        QVERIFY2(saetze.contains(QStringLiteral("\b2:gold:6")), qPrintable(saetze));

        for (const auto& [weg, saetze_des_wegs] : std::as_const(gespeichert)) {
            if (saetze_des_wegs == neu_eingelesen)
                continue;
            for (const QString& z : saetze_des_wegs)
                if (!neu_eingelesen.contains(z))
                    qWarning().noquote() << weg << "  gespeichert:" << z.left(700);
            for (const QString& z : neu_eingelesen)
                if (!saetze_des_wegs.contains(z))
                    qWarning().noquote() << weg << "  neu eingelesen:" << z.left(700);
            QFAIL(qPrintable(weg + QStringLiteral(": andere Sätze als nach dem Neueinlesen")));
        }
    }

    // What the player holds of unsold organic data after any way of reading the journals is what
    // one live read of the same lines gives: the journals up to the first line of exobiology read
    // by a first start, the rest written by the game while the program runs. From there, and from a
    // first start over the whole journals, the player goes from one way to the next, each followed
    // by a save and a new start (whose recompute reads the week again): "Alle Daten löschen und neu
    // einlesen", "Alle Ticks neu berechnen" twice, "Neuer Tick", "Neue Tick Zeit", "Tick löschen"
    // and "Bestehende Daten ergänzen". A species analysed twice and sold once keeps the other item;
    // what was analysed after a death stays held; a death after a sale (and after an analysis made
    // after it) and a sale of everything leave nothing. The repository's journals of the commander
    // who sold organic data (one sale of every species held) likewise. The sales' bookings for
    // the station's faction in the week's results are those of the live read as well.
    void bio_daten_wie_einmal_live_gelesen_data()
    {
        namespace bt = bio_tage;
        QTest::addColumn<QByteArray>("bio");
        QTest::addColumn<QString>("soll");
        QTest::newRow("eine Art zweimal analysiert, einmal verkauft")
            << bt::drei_analysen() + bt::verkauf("A") << QStringLiteral("2 Stück, 20010800 cr (Gruppe 20010800 cr)");
        QTest::newRow("Tod, zwei Arten analysiert, eine verkauft")
            << bt::tod("10:10:00") + bt::drei_analysen() + bt::verkauf("T")
            << QStringLiteral("2 Stück, 2000000 cr (Gruppe 2000000 cr)");
        QTest::newRow("Tod nach dem Verkauf")
            << bt::drei_analysen() + bt::verkauf("A") + bt::analyse("11:45:00", 'A', 7) + bt::tod("11:50:00")
                                               << QStringLiteral("0 Stück, 0 cr (Gruppe 0 cr)");
        QTest::newRow("alles Gehaltene verkauft") << bt::drei_analysen() + bt::verkauf("ATA")
                                                  << QStringLiteral("0 Stück, 0 cr (Gruppe 0 cr)");
        QTest::newRow("echte Journale mit Verkauf") << QByteArray() << QStringLiteral("0 Stück, 0 cr (Gruppe 0 cr)");
    }
    void bio_daten_wie_einmal_live_gelesen()
    {
        QFETCH(QByteArray, bio);
        QFETCH(QString, soll);
        AufzeichnendeDienste dienste;
        TestOrdner ordner;
        const QString horizon = QString::number(Journal_neuaufbau::k_tag_start_horizon);
        const bool echt = bio.isEmpty();
        QDate start_tag(2023, 4, 23);
        QString cmdr = bio_tage::k_cmdr;
        // The journals before the last one, and the last one's head and the rest of it.
        QList<std::pair<QString, QByteArray>> fruehere;
        QString letzte = bio_tage::k_datei;
        QByteArray kopf = bio_tage::kopf();
        if (echt) {
            const QStringList namen{QStringLiteral("Journal.2023-11-29T095556.01.log"),
                                    QStringLiteral("Journal.2023-12-22T170057.01.log"),
                                    QStringLiteral("Journal.2025-02-01T224952.01.log")};
            KORVANE_ECHTE_DATEN(journal_ordner(), namen.at(0), namen.at(1), namen.at(2));
            for (const QString& name : namen) {
                QFile f(QDir(journal_ordner()).filePath(name));
                QVERIFY(f.open(QIODevice::ReadOnly));
                fruehere.append({name, f.readAll()});
            }
            letzte = namen.back();
            const QByteArray text = fruehere.takeLast().second;
            const qsizetype erste = text.indexOf("\"event\":\"ScanOrganic\"");
            QVERIFY(erste > 0);
            const qsizetype schnitt = text.lastIndexOf('\n', erste) + 1;
            kopf = text.left(schnitt);
            bio = text.mid(schnitt);
            start_tag = QDate(2025, 2, 3);
            cmdr = QStringLiteral("TEST");
        }

        // A first start over the journals as they are now in `ordner`, into `daten`, and its quit.
        const auto erster_start = [&](const TestOrdner& daten) {
            journal_test::sauberer_zustand();
            gestartet_am(start_tag, ordner.pfad());
            erster_start_wie_im_programm(start_tag, daten, horizon);
            while (Journal_neuaufbau::timer_datiere_datenbank_auf_Action()) {
            }
            Programm_start::timer_Starte_programm_Action([] { Grund_funktionen::Starte_datei_ueberwachung(); });
            QVERIFY(Datei_ein_und_ausgabe::speichern_abwarten());
            Ticks_neuberechnung::zu_ende_fuehren();
        };
        for (const auto& [name, text] : std::as_const(fruehere))
            ordner.schreibe(name, text);

        // The live read.
        TestOrdner live_daten;
        ordner.schreibe(letzte, kopf);
        erster_start(live_daten);
        if (QTest::currentTestFailed())
            return;
        {
            QFile datei(ordner.datei(letzte));
            QVERIFY(datei.open(QIODevice::Append));
            datei.write(bio);
        }
        QVERIFY(Live_leser::letzte_datei_auf_veraenderung_pruefen().verteilt > 0);
        Live_leser::letzte_datei_auf_veraenderung_pruefen();
        const QString live = bio_tage::gehalten(cmdr);
        QCOMPARE(live, soll);
        // Every sale is booked for the faction of the station it was made at.
        const QStringList live_buchungen = bio_tage::buchungen();
        QVERIFY(!live_buchungen.isEmpty());

        const QStringList wege{QStringLiteral("Alle Daten löschen und neu einlesen"), QStringLiteral("Alle Ticks neu berechnen"),
                               QStringLiteral("Alle Ticks neu berechnen"),           QStringLiteral("Neuer Tick"),
                               QStringLiteral("Neue Tick Zeit"),                     QStringLiteral("Tick löschen"),
                               QStringLiteral("Bestehende Daten ergänzen")};
        // Ticks at 14:00 of each day (a new start sets them so again): a new one at 10:00 two days
        // before the start, that day's own moved to 15:00, the one of the day before deleted.
        const qint64 tag_vorher = start_tag.addDays(-2).toString(QStringLiteral("yyyyMMdd")).toLongLong() * 1000000;
        const qint64 neuer_tick = tag_vorher + 100000;
        const qint64 geloescht = start_tag.addDays(-1).toString(QStringLiteral("yyyyMMdd")).toLongLong() * 1000000 + 140000;
        for (const bool ueber_live : {true, false}) {
            const char* anfang = ueber_live ? "live gelesen" : "erster Start";
            TestOrdner erst_daten;
            const TestOrdner& daten = ueber_live ? live_daten : erst_daten;
            if (!ueber_live) {
                erster_start(daten);
                if (QTest::currentTestFailed())
                    return;
            }
            const auto pruefen = [&](const QString& weg) {
                const QString ist = bio_tage::gehalten(cmdr);
                QVERIFY2(ist == live,
                         qPrintable(QStringLiteral("%1, %2: %3 statt %4").arg(QLatin1String(anfang), weg, ist, live)));
                const QStringList gebucht = bio_tage::buchungen();
                QVERIFY2(gebucht == live_buchungen, qPrintable(QStringLiteral("%1, %2: gebucht %3 statt %4")
                                                                   .arg(QLatin1String(anfang), weg, gebucht.join(u'|'),
                                                                        live_buchungen.join(u'|'))));
            };
            const auto neu_starten = [&](const QString& weg) {
                speichern(daten);
                echt_gestartet(start_tag, ordner, daten, true);
                Ticks_neuberechnung::zu_ende_fuehren();
                pruefen(weg + QStringLiteral(", gespeichert und neu gestartet"));
            };
            pruefen(QString());
            neu_starten(QString());
            for (const QString& weg : wege) {
                if (QTest::currentTestFailed())
                    return;
                if (weg == u"Alle Daten löschen und neu einlesen") {
                    alles_neu_eingelesen(dienste, horizon);
                } else if (weg == u"Bestehende Daten ergänzen") {
                    QVERIFY(Daten_bearbeitung::daten_neu_einlesen_starten(horizon));
                    while (Journal_neuaufbau::timer_datiere_datenbank_auf_Action()) {
                    }
                } else {
                    QString fehler;
                    if (weg == u"Neuer Tick")
                        QVERIFY(Grund_funktionen::tick_hinzufuegen(neuer_tick, &fehler) >= 0);
                    else if (weg == u"Neue Tick Zeit")
                        QVERIFY(Grund_funktionen::tick_verschieben(tick_index(tag_vorher + 140000), tag_vorher + 150000,
                                                                   &fehler) >= 0);
                    else if (weg == u"Tick löschen")
                        QVERIFY(Grund_funktionen::tick_loeschen(tick_index(geloescht)));
                    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
                    ea::tick_pop_up_belegen();
                    Ticks_neuberechnung::ticks_neu_berechnen(true);
                }
                Ticks_neuberechnung::zu_ende_fuehren();
                pruefen(weg);
                neu_starten(weg);
            }
        }
    }

    // A sale teaches the species table its value once, at its first read; a value the player took
    // in the bio reference editor after it stays. Stratum Tectonicas was sold on 1 April (a
    // journal older than the week, which the first start reads) and is sold again live on
    // 20 April; the player then takes 12345678 for it with "Übernehmen". Each way of reading, run
    // once in that run and once after a save and a new start (whose recompute reads the week
    // again), and each save and new start after it, leave his value.
    void getippter_bio_wert_bleibt_data()
    {
        QTest::addColumn<QString>("weg");
        for (const char* weg : {"Alle Ticks neu berechnen", "Neuer Tick", "Neue Tick Zeit", "Tick löschen",
                                "Bestehende Daten ergänzen", "Alle Daten löschen und neu einlesen"})
            QTest::newRow(weg) << QString::fromUtf8(weg);
    }
    void getippter_bio_wert_bleibt()
    {
        QFETCH(QString, weg);
        AufzeichnendeDienste dienste;
        TestOrdner ordner;
        TestOrdner daten;
        const QDate start_tag(2023, 4, 20); // the program starts at 12:00
        const QString horizon = QString::number(Journal_neuaufbau::k_tag_start_horizon);
        const QString code = QStringLiteral("$Codex_Ent_Stratum_07_Name;");
        const auto wert = [&code]() -> qint64 {
            const qint64 i = Suchen::suche_organic_val(code, false);
            return i < 0 ? -1 : zvf::cl_liste_aller_gef_bios.at(i)->m_wert;
        };
        ordner.schreibe(QStringLiteral("Journal.2023-04-01T100000.01.log"), letzte_sekunde::zeilen({
            R"({"timestamp":"2023-04-01T10:00:00Z","event":"Fileheader","part":1,"language":"English/UK","Odyssey":true,"gameversion":"4.0.0.1904","build":"r308767/r0 "})",
            R"({"timestamp":"2023-04-01T10:00:05Z","event":"Commander","FID":"F4711","Name":"Biologin"})",
            R"({"timestamp":"2023-04-01T10:00:06Z","event":"LoadGame","FID":"F4711","Commander":"Biologin","Horizons":true,"Odyssey":true,"Ship":"DiamondBackXL","ShipID":7,"GameMode":"Solo","Credits":5000000,"Loan":0})",
            R"({"timestamp":"2023-04-01T10:20:00Z","event":"Docked","StationName":"Fabian City","StationType":"Coriolis","StarSystem":"Synuefe XR-H d11-102","SystemAddress":3515254557027,"MarketID":3228883456,"StationFaction":{"Name":"Synuefe Partners"},"StationGovernment":"$government_Corporate;","StationEconomy":"$economy_HighTech;"})",
            R"({"timestamp":"2023-04-01T10:30:00Z","event":"SellOrganicData","MarketID":3228883456,"BioData":[{"Genus":"$Codex_Ent_Stratum_Genus_Name;","Genus_Localised":"Stratum","Species":"$Codex_Ent_Stratum_07_Name;","Species_Localised":"Stratum Tectonicas","Variant":"$Codex_Ent_Stratum_07_K_Name;","Variant_Localised":"Stratum Tectonicas - Green","Value":17000000,"Bonus":0}]})",
        }));
        ordner.schreibe(bio_tage::k_datei, bio_tage::kopf() + bio_tage::analyse("11:00:00", 'T', 5));

        // The first start, then the sale live.
        journal_test::sauberer_zustand();
        gestartet_am(start_tag, ordner.pfad());
        erster_start_wie_im_programm(start_tag, daten, horizon);
        erster_start_zu_ende();
        if (QTest::currentTestFailed())
            return;
        // The first start read the old sale first: its value, not the shipped one.
        QCOMPARE(wert(), qint64(17000000));
        {
            QFile datei(ordner.datei(bio_tage::k_datei));
            QVERIFY(datei.open(QIODevice::Append));
            datei.write(bio_tage::verkauf("T"));
        }
        Uhr::setze_jetzt(QDateTime(start_tag, QTime(11, 30, 5), QTimeZone::utc()));
        QVERIFY(Live_leser::letzte_datei_auf_veraenderung_pruefen().verteilt > 0);
        QCOMPARE(wert(), qint64(19010800));
        Uhr::setze_jetzt(QDateTime(start_tag, QTime(12, 0), QTimeZone::utc()));

        // The player's value, taken as the editor's "Übernehmen" takes it.
        const qint64 index = Suchen::suche_organic_val(code, false);
        QVERIFY(index >= 0);
        Bio_referenz::bio_eingabe eingabe = Bio_referenz::eingabe_aus_spezies(*zvf::cl_liste_aller_gef_bios.at(index));
        eingabe.wert = QStringLiteral("12345678");
        QCOMPARE(Bio_referenz::uebernehme_bio_daten(index, eingabe), index);
        QCOMPARE(wert(), qint64(12345678));

        // Ticks at 14:00 of each day (a new start sets them so again, but for those the player
        // deleted): in round `runde` (0, 1) a new one at 10:00 two (three) days before the start,
        // that day's own moved to 15:00, the one of the day (four days) before deleted.
        const auto tag = [&start_tag](int tage) { return start_tag.addDays(-tage).toString(QStringLiteral("yyyyMMdd")).toLongLong() * 1000000; };
        const auto lesen = [&](int runde) {
            const qint64 tag_vorher = tag(2 + runde);
            const qint64 geloescht = tag(1 + 3 * runde) + 140000;
            if (weg == u"Alle Daten löschen und neu einlesen") {
                alles_neu_eingelesen(dienste, horizon);
                return;
            }
            if (weg == u"Bestehende Daten ergänzen") {
                QVERIFY(Daten_bearbeitung::daten_neu_einlesen_starten(horizon));
                while (Journal_neuaufbau::timer_datiere_datenbank_auf_Action()) {
                }
            } else {
                QString fehler;
                if (weg == u"Neuer Tick")
                    QVERIFY(Grund_funktionen::tick_hinzufuegen(tag_vorher + 100000, &fehler) >= 0);
                else if (weg == u"Neue Tick Zeit")
                    QVERIFY(Grund_funktionen::tick_verschieben(tick_index(tag_vorher + 140000), tag_vorher + 150000, &fehler) >= 0);
                else if (weg == u"Tick löschen")
                    QVERIFY(Grund_funktionen::tick_loeschen(tick_index(geloescht)));
                QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
                ea::tick_pop_up_belegen();
                Ticks_neuberechnung::ticks_neu_berechnen(true);
            }
            Ticks_neuberechnung::zu_ende_fuehren();
        };
        const auto neu_starten = [&] {
            speichern(daten);
            echt_gestartet(start_tag, ordner, daten, true);
            Ticks_neuberechnung::zu_ende_fuehren();
        };
        for (const int runde : {0, 1}) {
            const char* wann = runde == 0 ? "im selben Lauf" : "nach einem Neustart";
            if (runde == 1) {
                neu_starten();
                QVERIFY2(wert() == 12345678, qPrintable(QStringLiteral("Neustart: %1").arg(wert())));
            }
            lesen(runde);
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(wert() == 12345678, qPrintable(QStringLiteral("%1 %2: %3").arg(weg, QLatin1String(wann)).arg(wert())));
            neu_starten();
            QVERIFY2(wert() == 12345678,
                     qPrintable(QStringLiteral("%1 %2, Neustart: %3").arg(weg, QLatin1String(wann)).arg(wert())));
        }
        QCOMPARE(dienste.anzahl(QStringLiteral("meldung")), 0);
    }

    // A carrier jump request read again moves neither the carrier nor its route, and what a line
    // tells the player comes once. Two requests in the journals read at the start, the second
    // cancelled or not; or a request read live, then a way of reading the week again within 20
    // seconds of it, then a live cancel. Each way of reading (the first start, a rebuild, "Alle
    // Ticks neu berechnen", "Neuer Tick", "Tick löschen", a restart, a restart and a new tick's
    // recompute) is followed by a save and a start with the saved files: the carrier stands where
    // it went last ("FC Position" shows the target between a live request and its cancel), its
    // route is reached up to Iah Bulu, the cancelled target is not; from a place off the route a
    // cancelled request that ticked the targets up to its own leaves only the start ticked. Where
    // the game's "CarrierLocation" alone told where the carrier stands, a cancel puts it back there.
    // The data file keeps no place before a request that can no longer be cancelled, the request is
    // announced once when it was live, the hand-in that names no faction is told once on the error
    // line and the bounties are booked once. After a cancel the countdown's text goes when the
    // cooldown ends, also after a restart during the pending jump.
    void fc_sprung_einmal_ausgewertet_data()
    {
        QTest::addColumn<bool>("live");
        QTest::addColumn<QString>("weg");
        QTest::addColumn<QString>("erstes_ziel");
        QTest::addColumn<bool>("abgebrochen"); // the journals' second request, when not live
        QTest::addColumn<QString>("ort");
        QTest::addColumn<QString>("marken");
        QTest::addColumn<bool>("standort"); // the place known from "CarrierLocation" alone
        const std::pair<const char*, const char*> wege[] = {
            {"erster Start", "erster_start"},     {"Alle Daten löschen und neu einlesen", "neuaufbau"},
            {"Alle Ticks neu berechnen", "neuberechnung"}, {"Neuer Tick", "neuer_tick"},
            {"Tick löschen", "tick_loeschen"},    {"Neustart", "neustart"},
            // What the run before read counts as read, also for the recompute of a new tick that
            // replays it after the restart, within 20 seconds of the live request.
            {"Neustart, Neuer Tick", "neustart_neuer_tick"},
        };
        const QString iah_bulu = QStringLiteral("Iah Bulu");
        const QString sol = QStringLiteral("Sol");
        for (const auto& [name, weg] : wege) {
            const QString w = QString::fromLatin1(weg);
            QTest::addRow("zwei Anfragen, die zweite abgebrochen; %s", name) << false << w << iah_bulu << true << iah_bulu << "1100" << false;
            QTest::addRow("Anfrage live, %s, Abbruch live", name) << true << w << iah_bulu << false << iah_bulu << "1100" << false;
            QTest::addRow("abseits der Route, zwei Anfragen, die zweite abgebrochen; %s", name)
                << false << w << sol << true << sol << "1000" << false;
            // After a restart the run no longer knows which targets a request from a place off
            // the route ticked: its cancel takes back the target alone.
            if (!w.startsWith(u"neustart"))
                QTest::addRow("abseits der Route, Anfrage live, %s, Abbruch live", name) << true << w << sol << false << sol << "1000" << false;
            QTest::addRow("abseits der Route, zwei Anfragen, keine abgebrochen; %s", name)
                << false << w << sol << false << QStringLiteral("Adriatikuru") << "1110" << false;
            // The place told by the game's "CarrierLocation" is the one a cancel goes back to, also
            // over a restart between the request and its cancel. The cancel takes back the marks
            // the request made, leaving the start; after such a restart those from the kept place
            // on, which stays reached.
            QTest::addRow("Standort aus CarrierLocation, eine Anfrage abgebrochen; %s", name)
                << false << w << iah_bulu << true << iah_bulu << "1000" << true;
            QTest::addRow("Standort aus CarrierLocation, Anfrage live, %s, Abbruch live", name)
                << true << w << iah_bulu << false << iah_bulu << (w.startsWith(u"neustart") ? "1100" : "1000") << true;
        }
    }
    void fc_sprung_einmal_ausgewertet()
    {
        QFETCH(bool, live);
        QFETCH(QString, weg);
        QFETCH(QString, erstes_ziel);
        QFETCH(bool, abgebrochen);
        QFETCH(QString, ort);
        QFETCH(QString, marken);
        QFETCH(bool, standort);
        AufzeichnendeDienste dienste;
        TestOrdner ordner;
        TestOrdner daten;
        const QDate start_tag(2023, 4, 22); // the program starts at 12:00
        const QString horizon = QString::number(Journal_neuaufbau::k_tag_start_horizon);
        const QString name = QStringLiteral("Journal.2023-04-22T110000.01.log");
        // Read at the first start: the live request too, when the first start comes right after it.
        const QByteArray ziel = erstes_ziel.toLatin1();
        ordner.schreibe(name, fc_sprung::vorher(!live, abgebrochen, ziel.constData(), standort)
                                  + (live && weg == u"erster_start" ? fc_sprung::zeilen({fc_sprung::k_live_anfrage}) : QByteArray()));
        // What "FC Position" in "Cmdr Daten" shows for the commander.
        const auto fc_position = [] { return cmdr_daten_auswahl::belegen(QStringLiteral("F400"), QString()).fc_pos; };
        const auto live_lesen = [&](const char* zeile) {
            QFile datei(ordner.datei(name));
            QVERIFY(datei.open(QIODevice::Append));
            datei.write(fc_sprung::zeilen({zeile}));
            datei.close();
            QVERIFY(Live_leser::letzte_datei_auf_veraenderung_pruefen().verteilt > 0);
        };
        const auto neu_gestartet = [&] {
            speichern(daten);
            echt_gestartet(start_tag, ordner, daten, true);
            ticks_setzen(ticks_bis(start_tag.addDays(-1)));
            Ticks_neuberechnung::zu_ende_fuehren();
        };
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        QSignalSpy sprung_anzeige(&aenderungs_meldungen::routen(), &routen_meldungen::fc_sprung_anzeige);

        journal_test::sauberer_zustand();
        erster_start_vorbereiten(start_tag, ordner, daten, horizon);
        alle_daten_pfade(daten);
        ticks_setzen(ticks_bis(start_tag.addDays(-1)));
        Routenbearbeitung::cl_fc_routen = {fc_sprung::route()};
        Erster_start::daten_neu_einlesen_starten(horizon, Uhr::jetzt_utc(), [] {});
        erster_start_zu_ende();
        if (live && weg != u"erster_start") {
            live_lesen(fc_sprung::k_live_anfrage);
            QCOMPARE(fc_position(), QStringLiteral("Azalai"));
        }
        if (QTest::currentTestFailed())
            return;

        if (weg == u"neuaufbau") {
            alles_neu_eingelesen(dienste, horizon);
        } else if (weg == u"neuberechnung") {
            Ticks_neuberechnung::ticks_neu_berechnen(true);
            Ticks_neuberechnung::zu_ende_fuehren();
        } else if (weg == u"neuer_tick" || weg == u"tick_loeschen") {
            // What the tick buttons do: the tick list changed, then the whole week recomputed.
            if (weg == u"neuer_tick")
                QCOMPARE(Grund_funktionen::tick_hinzufuegen(20230422113000), qint64(0));
            else
                QVERIFY(Grund_funktionen::tick_loeschen(0));
            ea::tick_pop_up_belegen();
            Ticks_neuberechnung::ticks_neu_berechnen(true);
            Ticks_neuberechnung::zu_ende_fuehren();
        } else if (weg.startsWith(u"neustart")) {
            neu_gestartet();
            if (weg == u"neustart_neuer_tick") {
                QCOMPARE(Grund_funktionen::tick_hinzufuegen(20230422113000), qint64(0));
                ea::tick_pop_up_belegen();
                Ticks_neuberechnung::ticks_neu_berechnen(true);
                Ticks_neuberechnung::zu_ende_fuehren();
            }
        }
        if (QTest::currentTestFailed())
            return;
        if (live) {
            QCOMPARE(fc_position(), QStringLiteral("Azalai"));
            Uhr::setze_jetzt(QDateTime(start_tag, QTime(12, 0, 6), QTimeZone::utc()));
            live_lesen(fc_sprung::k_live_abbruch);
            if (QTest::currentTestFailed())
                return;
            // The cooldown of a cancelled jump is a minute; two after it the text goes.
            Uhr::setze_jetzt(QDateTime(start_tag, QTime(12, 3, 30), QTimeZone::utc()));
            Periodische_auswertung::timer_periodische_tickauswertung_Action();
            QVERIFY(!sprung_anzeige.isEmpty());
            QCOMPARE(sprung_anzeige.last().at(0).toString(), QString());
        }
        neu_gestartet();
        if (QTest::currentTestFailed())
            return;

        const auto cmdr = std::find_if(ea::cl_cmdrs.cbegin(), ea::cl_cmdrs.cend(),
                                       [](const auto& c) { return c && c->name == u"Dora"; });
        QVERIFY(cmdr != ea::cl_cmdrs.cend());
        QCOMPARE((*cmdr)->e_fc_pos, ort);
        QCOMPARE(fc_position(), ort);
        QCOMPARE(fc_sprung::marken(), marken);
        speichern(daten);
        const QStringList satz = gespeicherte_saetze(daten, {QStringLiteral("CPS:")});
        QCOMPARE(satz.size(), 1);
        QCOMPARE(satz.front().split(u'\t').value(2), ort);
        QCOMPARE(satz.front().split(u'\t').value(3), QString());
        QCOMPARE(dienste.texte(QStringLiteral("sprich")).count(QStringLiteral("FC-Sprung wurde eingeleitet")), live ? 1 : 0);
        QStringList hand_ins;
        for (const QString& t : texte(fehlerzeile))
            if (t.contains(QStringLiteral("Abgabe")))
                hand_ins.append(t);
        QCOMPARE(hand_ins.size(), 1);
        QVERIFY2(hand_ins.front().startsWith(QStringLiteral("Abgabe CB: Fraktion fehlt")), qPrintable(hand_ins.front()));
        qsizetype kopfgelder = 0;
        for (const auto& m : std::as_const(ea::c_beendete_missionen))
            kopfgelder += m->missions_typ == missions_typ_code::kopfgeld ? 1 : 0;
        QCOMPARE(kopfgelder, qsizetype(1));
    }
};

QTEST_GUILESS_MAIN(tst_einlesewege_einmal)
#include "tst_einlesewege_einmal.moc"
