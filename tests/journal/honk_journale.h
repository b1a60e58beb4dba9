#pragma once
// Two journal files of one commander, a day apart. The first hands in bounties of two entries,
// one of them without a faction, then jumps to "Hunbinja" and makes its discovery scan (9 bodies,
// 3 other signals) and quits there. The second begins in that system, scans two of its bodies,
// one with a body id (15) beyond the discovery scan's count, and earns a bounty of a faction that
// had no voucher group yet.

#include <QByteArray>
#include <QList>
#include <QString>

namespace honk_journale {

inline const QString k_system = QStringLiteral("Hunbinja");
inline constexpr qint64 k_adresse = 2870246885761LL;
inline const QString k_cmdr = QStringLiteral("Jameson");
// The faction whose bounty group is made in the second file, after the hand-in of the first.
inline const QString k_neue_fraktion = QStringLiteral("Fatal Shadows");

inline QByteArray datei(const QString& tag, const QList<const char*>& zeilen)
{
    QByteArray text;
    for (const char* z : zeilen)
        text += QString::fromUtf8(z).arg(tag).toUtf8() + "\r\n";
    return text;
}

// Both files on the days `tag_1` and `tag_2` ("yyyy-MM-dd").
inline QString name_1(const QString& tag_1) { return QStringLiteral("Journal.%1T100000.01.log").arg(tag_1); }
inline QString name_2(const QString& tag_2) { return QStringLiteral("Journal.%1T120000.01.log").arg(tag_2); }

inline QByteArray erste_datei(const QString& tag)
{
    return datei(tag, {
        R"({ "timestamp":"%1T10:00:00Z", "event":"Fileheader", "part":1, "language":"English/UK", "Odyssey":true, "gameversion":"4.0.0.1477", "build":"r291050/r0 " })",
        R"({ "timestamp":"%1T10:00:05Z", "event":"Commander", "FID":"F5550002", "Name":"Jameson" })",
        R"({ "timestamp":"%1T10:00:10Z", "event":"LoadGame", "FID":"F5550002", "Commander":"Jameson", "Horizons":true, "Odyssey":true, "Ship":"Krait_MkII", "ShipID":3, "GameMode":"Solo", "Credits":1000000, "Loan":0 })",
        R"({ "timestamp":"%1T10:00:20Z", "event":"Location", "Docked":true, "StationName":"Metcalf Ring", "StationType":"Orbis", "StarSystem":"Iah Bulu", "SystemAddress":2868635706801, "StarPos":[77.00000,-100.00000,20.00000], "SystemFaction":{ "Name":"Dingos of Duwali" }, "Population":1000, "Body":"Iah Bulu 1", "BodyID":1, "BodyType":"Planet" })",
        R"({ "timestamp":"%1T10:01:00Z", "event":"Bounty", "Rewards":[ { "Faction":"", "Reward":1000 }, { "Faction":"Dingos of Duwali", "Reward":4440 } ], "Target":"viper", "TotalReward":5440, "VictimFaction":"Iah Bulu Pirates" })",
        R"({ "timestamp":"%1T10:10:00Z", "event":"RedeemVoucher", "Type":"bounty", "Amount":5440, "Factions":[ { "Faction":"", "Amount":1000 }, { "Faction":"Dingos of Duwali", "Amount":4440 } ] })",
        R"({ "timestamp":"%1T10:20:00Z", "event":"FSDJump", "Taxi":false, "Multicrew":false, "StarSystem":"Hunbinja", "SystemAddress":2870246885761, "StarPos":[80.00000,-95.00000,22.00000], "SystemAllegiance":"", "Population":0, "Body":"Hunbinja A", "BodyID":1, "BodyType":"Star", "JumpDist":6.500, "FuelUsed":1.200000, "FuelLevel":30.000000 })",
        R"({ "timestamp":"%1T10:20:30Z", "event":"FSSDiscoveryScan", "Progress":0.250000, "BodyCount":9, "NonBodyCount":3, "SystemName":"Hunbinja", "SystemAddress":2870246885761 })",
        R"({ "timestamp":"%1T10:30:00Z", "event":"Shutdown" })",
    });
}

inline QByteArray zweite_datei(const QString& tag)
{
    return datei(tag, {
        R"({ "timestamp":"%1T12:00:00Z", "event":"Fileheader", "part":1, "language":"English/UK", "Odyssey":true, "gameversion":"4.0.0.1477", "build":"r291050/r0 " })",
        R"({ "timestamp":"%1T12:00:05Z", "event":"Commander", "FID":"F5550002", "Name":"Jameson" })",
        R"({ "timestamp":"%1T12:00:10Z", "event":"LoadGame", "FID":"F5550002", "Commander":"Jameson", "Horizons":true, "Odyssey":true, "Ship":"Krait_MkII", "ShipID":3, "GameMode":"Solo", "Credits":1000000, "Loan":0 })",
        R"({ "timestamp":"%1T12:00:20Z", "event":"Location", "DistFromStarLS":480.2, "Docked":false, "StarSystem":"Hunbinja", "SystemAddress":2870246885761, "StarPos":[80.00000,-95.00000,22.00000], "SystemAllegiance":"", "Population":0, "Body":"Hunbinja A", "BodyID":1, "BodyType":"Star" })",
        R"({ "timestamp":"%1T12:01:00Z", "event":"Scan", "ScanType":"Detailed", "BodyName":"Hunbinja 3", "BodyID":3, "Parents":[ {"Star":1} ], "StarSystem":"Hunbinja", "SystemAddress":2870246885761, "DistanceFromArrivalLS":512.500000, "TidalLock":false, "TerraformState":"", "PlanetClass":"Rocky body", "Atmosphere":"", "AtmosphereType":"None", "Volcanism":"", "MassEM":0.050000, "Radius":1800000.000000, "SurfaceGravity":2.100000, "SurfaceTemperature":180.000000, "SurfacePressure":0.000000, "Landable":true, "WasDiscovered":false, "WasMapped":false })",
        R"({ "timestamp":"%1T12:02:00Z", "event":"Scan", "ScanType":"Detailed", "BodyName":"Hunbinja 7", "BodyID":15, "Parents":[ {"Star":1} ], "StarSystem":"Hunbinja", "SystemAddress":2870246885761, "DistanceFromArrivalLS":1690.250000, "TidalLock":false, "TerraformState":"", "PlanetClass":"High metal content body", "Atmosphere":"", "AtmosphereType":"None", "Volcanism":"", "MassEM":1.250000, "Radius":6100000.000000, "SurfaceGravity":9.800000, "SurfaceTemperature":250.000000, "SurfacePressure":0.000000, "Landable":false, "WasDiscovered":false, "WasMapped":false })",
        R"({ "timestamp":"%1T12:10:00Z", "event":"Bounty", "Rewards":[ { "Faction":"Fatal Shadows", "Reward":12000 } ], "Target":"cobramkiii", "TotalReward":12000, "VictimFaction":"Hunbinja Gang" })",
        R"({ "timestamp":"%1T12:30:00Z", "event":"Shutdown" })",
    });
}

}
