// The developer window's built-in sample journal lines: a short stretch of play by one
// commander, docked at their own carrier, buying steel and polymers at a station nearby and
// selling them to the carrier's market or moving them aboard. The lines are in the dispatcher's
// quote-stripped form and keep the time stamps they were written with; the replay puts the
// present time in their place.

#include "programm/interne_daten.h"

namespace Interne_daten {

namespace {

// The sample's names and ids, which several lines share.
const QString k_fid = QStringLiteral("F7203318");
// Commander and LoadGame both take the name and the FID from these constants, so the two lines
// agree on who is playing.
const QString k_cmdr = QStringLiteral("Wendel Aurich");
// Written as CarrierID in CarrierStats and as MarketID in Location, Docked, Undocked and the
// sales, so that all of them point to one carrier. It differs from the id used for the simulated
// jump in interne_daten.cpp.
const QString k_carrier_id = QStringLiteral("3709245120");
// The carrier's callsign is also its StationName when docking and undocking; `k_carrier_name`
// appears in CarrierStats alone.
const QString k_callsign = QStringLiteral("QZT-81K");
const QString k_carrier_name = QStringLiteral("NORDLICHT");
const QString k_schiff_name = QStringLiteral("Lastesel");
const QString k_schiff_ident = QStringLiteral("WA-10");
// Two fields without a comma at either end, so whoever inserts this has to supply the separators.
const QString k_system = QStringLiteral("StarSystem:Wredguia TH-U c16-5, SystemAddress:1458309675706");
const QString k_station = QStringLiteral("Brandt Hub");
// Docking, undocking and the purchases at the station share this id; with different values the
// purchases would belong to another market than the one docked at.
const QString k_station_markt = QStringLiteral("3229706752");
// Also written out as a literal in the faction list of `location`, so a new name has to be entered
// in both places.
const QString k_fraktion = QStringLiteral("Wredguia Arbeiterrat");
// Ends in a space because the callers append just the closing brace.
const QString k_spiel = QStringLiteral("language:English/UK, Odyssey:true, gameversion:4.1.1.0, build:r312744/r0 ");

const QString k_carrier_dienste = QStringLiteral(
    "StationServices:[ dock, autodock, commodities, contacts, crewlounge, refuel, repair, engineer, flightcontroller, "
    "stationoperations, stationMenu, carriermanagement, carrierfuel, socialspace, bartender ]");
const QString k_station_dienste = QStringLiteral(
    "StationServices:[ dock, autodock, blackmarket, commodities, contacts, exploration, missions, outfitting, "
    "crewlounge, rearm, refuel, repair, shipyard, tuning, engineer, missionsgenerated, flightcontroller, "
    "stationoperations, powerplay, searchrescue, stationMenu, shop, livery, socialspace, bartender, vistagenomics, "
    "pioneersupplies, apexinterstellar, frontlinesolutions, registeringcolonisation ]");
// Ends in a comma and a space, so the next field follows directly.
const QString k_carrier_art = QStringLiteral(
    "StationType:FleetCarrier, Taxi:false, Multicrew:false, ");

// `zeit` must be 20 characters long, as in 2025-03-14T18:05:41Z: only then does the stamp prefix
// have the 33 characters that the replay cuts off, leaving " event:" as the start of the rest. The
// result ends in a comma and a space, so the caller has to add at least one field and the closing
// brace.
QString kopf(const char* zeit, const char* event)
{
    return QStringLiteral("{ timestamp:") + QString::fromLatin1(zeit) + QStringLiteral(", event:")
           + QString::fromLatin1(event) + QStringLiteral(", ");
}

// The station fields that Location and the carrier's Docked line have in common. It ends in a
// comma and a space. The semicolons after names such as $economy_Carrier; belong to the values and
// do not separate fields.
QString carrier_station_teil()
{
    return QStringLiteral("StationFaction:{ Name:FleetCarrier }, StationGovernment:$government_Carrier;, "
                          "StationGovernment_Localised:Private Ownership, ")
           + k_carrier_dienste
           + QStringLiteral(", StationEconomy:$economy_Carrier;, StationEconomy_Localised:Private Enterprise, "
                            "StationEconomies:[ { Name:$economy_Carrier;, Name_Localised:Private Enterprise, "
                            "Proportion:1.000000 } ], ");
}

// Numbers come in as text so that their digits appear exactly as written, trailing zeros included.
// `extra` is either empty or starts with its own comma, since nothing is put between it and the
// reputation. The name alone is read as UTF-8 and may hold umlauts; the other arguments are read
// as Latin-1.
QString fraktion(const char* name, const char* zustand, const char* regierung, const char* einfluss,
                 const char* treue, const char* ruf, const char* extra)
{
    return QStringLiteral("{ Name:") + QString::fromUtf8(name) + QStringLiteral(", FactionState:")
           + QString::fromLatin1(zustand) + QStringLiteral(", Government:") + QString::fromLatin1(regierung)
           + QStringLiteral(", Influence:") + QString::fromLatin1(einfluss) + QStringLiteral(", Allegiance:")
           + QString::fromLatin1(treue)
           + QStringLiteral(", Happiness:$Faction_HappinessBand2;, Happiness_Localised:Happy, MyReputation:")
           + QString::fromLatin1(ruf) + QString::fromLatin1(extra) + QStringLiteral(" }");
}

QString location()
{
    // The seven influence values add up to 1.000000 (0.656158 and 0.280788 for the two largest,
    // 0.063054 for the other five together). Raising one means lowering another to keep the sum.
    const QStringList fraktionen = {
        fraktion("Wredguia Demokraten", "None", "Democracy", "0.019704", "Federation", "0.000000", ""),
        fraktion("Wredguia Handelsgesellschaft", "None", "Corporate", "0.011823", "Independent", "0.000000", ""),
        fraktion("Orden von Wredguia", "None", "Dictatorship", "0.009852", "Independent", "0.000000",
                 ", RecoveringStates:[ { State:Outbreak, Trend:0 } ]"),
        fraktion("Wredguia Minengilde", "None", "Corporate", "0.011823", "Independent", "0.000000", ""),
        fraktion("Wredguia Wacht", "None", "Dictatorship", "0.009852", "Independent", "0.000000", ""),
        fraktion("Wredguia Arbeiterrat", "Boom", "Communism", "0.656158", "Independent", "24.834000",
                 ", ActiveStates:[ { State:Boom } ]"),
        fraktion("Aurora Logistik", "Expansion", "Corporate", "0.280788", "Independent", "61.145100",
                 ", RecoveringStates:[ { State:Outbreak, Trend:0 } ], ActiveStates:[ { State:Expansion } ]"),
    };
    // Docked:true at the carrier makes the replay start aboard it. SystemFaction at the end
    // repeats the faction that the list shows in the state Boom.
    return kopf("2025-03-14T18:02:11Z", "Location")
           + QStringLiteral("DistFromStarLS:81.783094, Docked:true, StationName:") + k_callsign
           + QStringLiteral(", StationType:FleetCarrier, MarketID:") + k_carrier_id + QStringLiteral(", ")
           + carrier_station_teil() + QStringLiteral("Taxi:false, Multicrew:false, ") + k_system
           + QStringLiteral(", StarPos:[ -9469.43750, -917.40625, 19816.62500 ], SystemAllegiance:Independent, "
                            "SystemEconomy:$economy_Agri;, SystemEconomy_Localised:Agriculture, "
                            "SystemSecondEconomy:$economy_Refinery;, SystemSecondEconomy_Localised:Refinery, "
                            "SystemGovernment:$government_Communism;, SystemGovernment_Localised:Communist, "
                            "SystemSecurity:$SYSTEM_SECURITY_high;, SystemSecurity_Localised:High Security, "
                            "Population:1843209677, Body:Wredguia TH-U c16-5 A 3, BodyID:20, BodyType:Planet, "
                            "ControllingPower:Nakato Kaine, Powers:[  ], PowerplayState:Fortified, "
                            "PowerplayStateControlProgress:0.815386, PowerplayStateReinforcement:2, "
                            "PowerplayStateUndermining:1, Factions:[ ")
           + fraktionen.join(QStringLiteral(", ")) + QStringLiteral(" ], SystemFaction:{ Name:") + k_fraktion
           + QStringLiteral(", FactionState:Boom } }");
}

// The fields point to string literals and own nothing. An absent value must be "" and not a null
// pointer, because `loadout` reads the first character without a null check.
struct modul {
    const char* slot;
    const char* item;
    const char* wert;        // "" none
    const char* munition;    // "" none, else "clip,hopper"
    const char* technik;     // "" none, else the Engineering object's inside
};

QString loadout()
{
    // The rows are written in this order. The cargo racks account for the CargoCapacity given
    // below: two of size 8, three of size 6, two of size 5 and one of size 4 hold 2 * 256 + 3 * 64
    // + 2 * 32 + 16 = 784. A changed rack therefore needs a changed capacity, and the purchases
    // further down are measured against it as well.
    static constexpr modul k_module[] = {
        {"TinyHardpoint5", "hpt_heatsinklauncher_turret_tiny", "3072", "1,2", ""},
        {"TinyHardpoint6", "hpt_chafflauncher_tiny", "7650", "1,10", ""},
        {"TinyHardpoint7", "hpt_plasmapointdefence_turret_tiny", "17330", "12,10000", ""},
        {"PaintJob", "paintjob_cutter_tactical_grey", "", "", ""},
        {"Armour", "cutter_armour_grade1", "0", "", ""},
        {"PowerPlant", "int_powerplant_size8_class5", "161801886",  "",
         "EngineerID:300080, Engineer:Hera Tani, BlueprintID:128673765, BlueprintName:PowerPlant_Boosted, Level:2, "
         "Quality:0.000000, Modifiers:[ { Label:PowerCapacity, Value:45.360001, OriginalValue:42.000000, "
         "LessIsGood:0 } ]"},
        {"MainEngines", "int_engine_size7_class2", "2097834", "",
         "EngineerID:300120, Engineer:Felicity Farseer, BlueprintID:128673659, BlueprintName:Engine_Dirty, "
         "Level:1, Quality:0.500000, ExperimentalEffect:special_engine_haulage, "
         "ExperimentalEffect_Localised:Dirty Drive Tuning, Modifiers:[ { Label:EngineOptimalMass, "
         "Value:2133.000000, OriginalValue:2160.000000, LessIsGood:0 } ]"},
        {"FrameShiftDrive", "int_hyperdrive_overcharge_size6_class5", "13752490", "",
         "EngineerID:300100, Engineer:Elvira Martuuk, BlueprintID:128673694, "
         "BlueprintName:FSD_LongRange, Level:5, Quality:1.000000, ExperimentalEffect:special_fsd_heavy, "
         "ExperimentalEffect_Localised:Mass Manager, Modifiers:[ { Label:FSDOptimalMass, Value:2736.899902, "
         "OriginalValue:1800.000000, LessIsGood:0 } ]"},
        {"LifeSupport", "int_lifesupport_size5_class2", "70014", "", ""},
        {"PowerDistributor", "int_powerdistributor_size7_class5", "7923229", "",
         "EngineerID:300030, Engineer:The Dweller, BlueprintID:128673738, BlueprintName:PowerDistributor_HighFrequency, "
         "Level:3, Quality:0.000000, ExperimentalEffect:special_powerdistributor_fast, "
         "ExperimentalEffect_Localised:Super Conduits, Modifiers:[ { Label:SystemsRecharge, Value:2.720000, "
         "OriginalValue:2.100000, LessIsGood:0 } ]"},
        {"Radar", "int_sensors_size7_class2", "222444", "", ""},
        {"FuelTank", "int_fueltank_size6_class3", "341577", "", ""},
        {"Slot01_Size8", "int_cargorack_size8_class1", "3829866", "", ""},
        {"Slot02_Size8", "int_cargorack_size8_class1", "3829866", "", ""},
        {"Slot03_Size6", "int_cargorack_size6_class1", "362591", "", ""},
        {"Slot04_Size6", "int_cargorack_size6_class1", "362591", "", ""},
        {"Slot05_Size6", "int_cargorack_size6_class1", "362591", "", ""},
        {"Slot06_Size5", "int_cargorack_size5_class1", "111566", "", ""},
        {"Slot07_Size5", "int_cargorack_size5_class1", "111566", "", ""},
        {"Slot08_Size4", "int_cargorack_size4_class1", "34328", "", ""},
        {"Slot09_Size2", "int_dockingcomputer_advanced", "", "", ""},
        {"Slot10_Size1", "int_supercruiseassist", "", "", ""},
        {"Military01", "int_modulereinforcement_size5_class2", "450000", "", ""},
        {"Military02", "int_shieldcellbank_size5_class2", "56547", "1,3",
         "BlueprintID:128731494, BlueprintName:ShieldCellBank_Specialised, Level:1, Quality:0.000000, "
         "Modifiers:[ { Label:BootTime, Value:22.800001, OriginalValue:25.000000, LessIsGood:1 } ]"},
        {"PlanetaryApproachSuite", "int_planetapproachsuite_advanced", "", "", ""},
        {"VesselVoice", "voicepack_verity", "", "", ""},
        {"ShipCockpit", "cutter_cockpit", "", "", ""},
        {"CargoHatch", "modularcargobaydoor", "", "", ""},
    };
    QStringList module;
    for (const modul& m : k_module) {
        QString t = QStringLiteral("{ Slot:") + QString::fromLatin1(m.slot) + QStringLiteral(", Item:")
                    + QString::fromLatin1(m.item) + QStringLiteral(", On:true, Priority:0");
        // The pair is split at the comma: "12,10000" gives AmmoInClip:12 and AmmoInHopper:10000.
        // Without ammunition both fields are left out.
        const QString munition = QString::fromLatin1(m.munition);
        if (!munition.isEmpty())
            t += QStringLiteral(", AmmoInClip:") + munition.section(u',', 0, 0) + QStringLiteral(", AmmoInHopper:")
                 + munition.section(u',', 1, 1);
        t += QStringLiteral(", Health:1.000000");
        // Tests for empty text and not for the number zero, so the armour with "0" still gets
        // Value:0 while the paint job gets no Value at all.
        if (*m.wert)
            t += QStringLiteral(", Value:") + QString::fromLatin1(m.wert);
        // The text goes between the outer braces unchanged, so its own braces and brackets have to
        // balance.
        if (*m.technik)
            t += QStringLiteral(", Engineering:{ ") + QString::fromLatin1(m.technik) + QStringLiteral(" }");
        module.append(t + QStringLiteral(" }"));
    }
    // Ship name, ident and ShipID:10 are the same as in LoadGame, so both lines describe one ship.
    return kopf("2025-03-14T18:02:13Z", "Loadout") + QStringLiteral("Ship:cutter, ShipID:10, ShipName:") + k_schiff_name
           + QStringLiteral(", ShipIdent:") + k_schiff_ident
           + QStringLiteral(", HullValue:175924977, ModulesValue:249934601, HullHealth:1.000000, "
                            "UnladenMass:1627.599976, CargoCapacity:784, MaxJumpRange:38.429108, "
                            "FuelCapacity:{ Main:64.000000, Reserve:1.160000 }, Rebuy:21292981, Modules:[ ")
           + module.join(QStringLiteral(", ")) + QStringLiteral(" ] }");
}

QString carrier_stats()
{
    // `an` and `crew` are read only when `aktiv` is true; in the rows of inactive roles they are
    // mere fillers.
    struct rolle {
        const char* name;
        bool aktiv;
        bool an;
        const char* crew;
    };
    // The fourteen roles cover the three forms an entry can take: three inactive, five active but
    // switched off, and six active and switched on. Rearm, for instance, becomes Activated:true,
    // Enabled:false with a crew name, a form that `crew_eintrag` in interne_daten.cpp does not
    // produce.
    static constexpr rolle k_rollen[] = {
        {"BlackMarket", false, false, ""},        {"Captain", true, true, "Greta Vogt"},
        {"Refuel", true, true, "Piet Kramer"},    {"Repair", true, true, "Lina Ostrow"},
        {"Rearm", true, false, "Tomas Reik"},     {"Commodities", true, true, "Ada Fenn"},
        {"VoucherRedemption", false, false, ""},  {"Exploration", true, false, "Jan Mertens"},
        {"Shipyard", true, false, "Noor Haddad"}, {"Outfitting", true, false, "Eli Sommer"},
        {"CarrierFuel", true, true, "Rolf Danz"}, {"VistaGenomics", true, false, "Ines Kaur"},
        {"PioneerSupplies", false, false, ""},    {"Bartender", true, true, "Max Ulmen"},
    };
    QStringList crew;
    for (const rolle& r : k_rollen) {
        QString t = QStringLiteral("{ CrewRole:") + QString::fromLatin1(r.name) + QStringLiteral(", Activated:")
                    + (r.aktiv ? QStringLiteral("true") : QStringLiteral("false"));
        // An inactive role ends after Activated:false, with neither Enabled nor CrewName.
        if (r.aktiv)
            t += QStringLiteral(", Enabled:") + (r.an ? QStringLiteral("true") : QStringLiteral("false"))
                 + QStringLiteral(", CrewName:") + QString::fromLatin1(r.crew);
        crew.append(t + QStringLiteral(" }"));
    }
    // The figures fit together: 6070 crew, 13264 cargo, 1200 reserved and 4466 free space make the
    // total of 25000, and the reserve balance is 8 percent of the carrier balance, cut to whole
    // credits. Change them together.
    return kopf("2025-03-14T18:02:20Z", "CarrierStats") + QStringLiteral("CarrierID:") + k_carrier_id
           + QStringLiteral(", Callsign:") + k_callsign + QStringLiteral(", Name:") + k_carrier_name
           + QStringLiteral(", DockingAccess:none, AllowNotorious:false, FuelLevel:1000, JumpRangeCurr:500.000000, "
                            "JumpRangeMax:500.000000, PendingDecommission:false, SpaceUsage:{ TotalCapacity:25000, "
                            "Crew:6070, Cargo:13264, CargoSpaceReserved:1200, ShipPacks:0, ModulePacks:0, "
                            "FreeSpace:4466 }, Finance:{ CarrierBalance:8421377604, ReserveBalance:673710208, "
                            "AvailableBalance:7654219332, ReservePercent:8, TaxRate_refuel:15, TaxRate_repair:15 }, "
                            "Crew:[ ")
           + crew.join(QStringLiteral(", ")) + QStringLiteral(" ], ShipPacks:[  ], ModulePacks:[  ] }");
}

// Names the faction and its state just as `location` does, and gives the market id under which the
// purchases that follow are made.
QString station_docked()
{
    return kopf("2025-03-14T18:05:41Z", "Docked") + QStringLiteral("StationName:") + k_station
           + QStringLiteral(", StationType:Ocellus, Taxi:false, Multicrew:false, ") + k_system
           + QStringLiteral(", MarketID:") + k_station_markt + QStringLiteral(", StationFaction:{ Name:") + k_fraktion
           + QStringLiteral(", FactionState:Boom }, StationGovernment:$government_Communism;, "
                            "StationGovernment_Localised:Communist, ")
           + k_station_dienste
           + QStringLiteral(", StationEconomy:$economy_Refinery;, StationEconomy_Localised:Refinery, "
                            "StationEconomies:[ { Name:$economy_Refinery;, Name_Localised:Refinery, "
                            "Proportion:1.000000 } ], DistFromStarLS:81.665680, LandingPads:{ Small:9, Medium:13, "
                            "Large:5 } }");
}

// Time and distance are the only parts that differ between the two landings on the carrier.
// `k_carrier_art` and `carrier_station_teil` bring their own trailing commas, which is why no
// separator follows them here.
QString carrier_docked(const char* zeit, const char* entfernung)
{
    return kopf(zeit, "Docked") + QStringLiteral("StationName:") + k_callsign + QStringLiteral(", ") + k_carrier_art
           + k_system + QStringLiteral(", MarketID:") + k_carrier_id + QStringLiteral(", ") + carrier_station_teil()
           + QStringLiteral("DistFromStarLS:") + QString::fromLatin1(entfernung)
           + QStringLiteral(", LandingPads:{ Small:4, Medium:4, Large:8 } }");
}

// The flag picks name, type and market id together, so that a departure cannot mix the carrier's
// id with the station's name.
QString undocked(const char* zeit, bool carrier)
{
    if (carrier)
        return kopf(zeit, "Undocked") + QStringLiteral("StationName:") + k_callsign
               + QStringLiteral(", StationType:FleetCarrier, MarketID:") + k_carrier_id
               + QStringLiteral(", Taxi:false, Multicrew:false }");
    return kopf(zeit, "Undocked") + QStringLiteral("StationName:") + k_station
           + QStringLiteral(", StationType:Ocellus, MarketID:") + k_station_markt
           + QStringLiteral(", Taxi:false, Multicrew:false }");
}

// The market is a parameter because the sample buys at the station and once from the carrier. The
// total is computed and so always fits count and price: 784 polymers at 77 give 60368.
QString kauf(const char* zeit, const QString& markt, const char* ware, qint64 anzahl, qint64 preis)
{
    return kopf(zeit, "MarketBuy") + QStringLiteral("MarketID:") + markt + QStringLiteral(", Type:")
           + QString::fromLatin1(ware) + QStringLiteral(", Count:") + QString::number(anzahl)
           + QStringLiteral(", BuyPrice:") + QString::number(preis) + QStringLiteral(", TotalCost:")
           + QString::number(anzahl * preis) + QStringLiteral(" }");
}

// The market is fixed to the carrier, the one place where the sample sells. `bezahlt` is the
// average purchase price and does not enter the total: 784 at 306 give 239904, whatever was paid
// for them.
QString verkauf(const char* zeit, const char* ware, qint64 anzahl, qint64 preis, qint64 bezahlt)
{
    return kopf(zeit, "MarketSell") + QStringLiteral("MarketID:") + k_carrier_id + QStringLiteral(", Type:")
           + QString::fromLatin1(ware) + QStringLiteral(", Count:") + QString::number(anzahl)
           + QStringLiteral(", SellPrice:") + QString::number(preis) + QStringLiteral(", TotalSale:")
           + QString::number(anzahl * preis) + QStringLiteral(", AvgPricePaid:") + QString::number(bezahlt)
           + QStringLiteral(" }");
}

}

// The order of the lines is the order of the replay, and later lines build on earlier ones:
// account and ship come first, then docking, then trade. Quantities are balanced over the two
// trips, so that the hold is never overfilled and ends empty.
QStringList vorgefertigte_events()
{
    QStringList z;
    // The plus signs bind more tightly than <<, so each statement appends one complete line
    // however many pieces it is made of.
    z << kopf("2025-03-14T18:01:52Z", "Fileheader") + QStringLiteral("part:1, ") + k_spiel + u'}';
    z << kopf("2025-03-14T18:02:09Z", "Commander") + QStringLiteral("FID:") + k_fid + QStringLiteral(", Name:") + k_cmdr
             + QStringLiteral(" }");
    z << kopf("2025-03-14T18:02:09Z", "SquadronStartup") + QStringLiteral("SquadronName:BRANNOCH, CurrentRank:4 }");
    // FID and commander name repeat those of the Commander line two entries earlier.
    z << kopf("2025-03-14T18:02:10Z", "LoadGame") + QStringLiteral("FID:") + k_fid + QStringLiteral(", Commander:") + k_cmdr
             + QStringLiteral(", Horizons:true, Odyssey:true, Ship:Cutter, Ship_Localised:Imperial Cutter, ShipID:10, "
                              "ShipName:")
             + k_schiff_name + QStringLiteral(", ShipIdent:") + k_schiff_ident
             + QStringLiteral(", FuelLevel:62.840000, FuelCapacity:64.000000, GameMode:Open, Credits:2318874410, "
                              "Loan:0, ")
             + k_spiel + u'}';
    z << location();
    z << loadout();
    z << carrier_stats();
    // An empty hold before the first purchase, so the 784 polymers below fill the ship exactly.
    // The earlier date does not matter to the replay, which replaces the stamp.
    z << kopf("2025-03-13T21:47:30Z", "Cargo") + QStringLiteral("Vessel:Ship, Count:0 }");
    // Kept in a variable because the same line is appended again for the second trip, with an
    // identical stamp.
    const QString docked_station = station_docked();
    z << docked_station;
    z << kauf("2025-03-14T18:06:02Z", k_station_markt, "polymers", 784, 77);
    z << undocked("2025-03-14T18:07:15Z", false);
    z << carrier_docked("2025-03-14T18:09:48Z", "81.582072");
    // Sells the whole first load, so the second trip starts with an empty hold again.
    z << verkauf("2025-03-14T18:10:05Z", "polymers", 784, 306, 77);
    z << undocked("2025-03-14T18:11:20Z", true);
    z << docked_station;
    // These 31 polymers and the 753 steel bought in the loop below add up to 784, once more a full
    // hold.
    z << kauf("2025-03-14T18:14:31Z", k_station_markt, "polymers", 31, 77);
    // The fourteen purchases add up to 753. That number is used up by the sales and the transfer
    // further down, so a changed entry has to be balanced there.
    static constexpr qint64 k_stahl[] = {100, 166, 100, 13, 20, 10, 11, 10, 20, 5, 10, 11, 23, 254};
    // Needs as many entries as `k_stahl`: the loop takes its bound from that array alone and would
    // otherwise read past the end of this one.
    static constexpr const char* k_stahl_zeit[] = {
        "2025-03-14T18:14:40Z", "2025-03-14T18:14:44Z", "2025-03-14T18:14:49Z", "2025-03-14T18:14:53Z",
        "2025-03-14T18:14:57Z", "2025-03-14T18:15:01Z", "2025-03-14T18:15:04Z", "2025-03-14T18:15:08Z",
        "2025-03-14T18:15:12Z", "2025-03-14T18:15:15Z", "2025-03-14T18:15:19Z", "2025-03-14T18:15:22Z",
        "2025-03-14T18:15:26Z", "2025-03-14T18:15:31Z"};
    for (size_t i = 0; i < std::size(k_stahl); ++i)
        z << kauf(k_stahl_zeit[i], k_station_markt, "steel", k_stahl[i], 3677);
    z << undocked("2025-03-14T18:16:02Z", false);
    z << carrier_docked("2025-03-14T18:18:37Z", "80.798584");
    z << verkauf("2025-03-14T18:18:59Z", "polymers", 31, 306, 77);
    z << verkauf("2025-03-14T18:19:10Z", "steel", 10, 4179, 3677);
    // Kept for reuse as the last line of the sample. It differs from the sale before it in its
    // time stamp alone, so the replay delivers two sales of equal content in a row.
    const QString zweiter_stahl = verkauf("2025-03-14T18:19:14Z", "steel", 10, 4179, 3677);
    z << zweiter_stahl;
    z << verkauf("2025-03-14T18:19:21Z", "steel", 265, 4179, 3677);
    // 10 + 10 + 265 = 285 steel were sold, and the 468 moved here are the rest of the 753, which
    // leaves the hold empty.
    z << kopf("2025-03-14T18:20:03Z", "CargoTransfer")
             + QStringLiteral("Transfers:[ { Type:steel, Count:468, Direction:tocarrier } ] }");
    // The one purchase from the carrier itself: 10 steel come back aboard at 3677. Its written
    // time lies before that of the transfer above; the position in the list decides the order, not
    // the stamp.
    z << kauf("2025-03-14T18:19:58Z", k_carrier_id, "steel", 10, 3677);
    // Sells those 10 again with the very line used earlier, so the steel in the hold returns to
    // zero.
    z << zweiter_stahl;
    // The number of lines is not fixed in the code: `schritt` goes by the size of the list, so
    // lines may be added or removed without touching the replay.
    return z;
}

}
