#pragma once
// Two journal files of one commander on 22 April 2023: a session that ends in the system
// "Synuefe XR-H d11-102" (a discovery scan, a detailed scan of its body 3), and the next one,
// which begins in that same system: the game restarted where it was quit, or the journal
// continued in a new part. The second file maps body 3, finds its biological signals, analyses
// one species there and accepts a mission. In the game's own layout, or written compact.

#include <QByteArray>
#include <QList>
#include <QString>

namespace neustart_journale {

inline const QString k_system = QStringLiteral("Synuefe XR-H d11-102");
inline constexpr qint64 k_adresse = 3789822890LL;
inline const QString k_cmdr = QStringLiteral("Jameson");
inline const QString k_datei_1 = QStringLiteral("Journal.2023-04-22T100000.01.log");
inline const QString k_datei_2 = QStringLiteral("Journal.2023-04-22T120000.01.log");
// Where the analysis was made, as the live scan names it.
inline const QString k_koerper = QStringLiteral("Synuefe XR-H d11-102 3");

// How the second file begins.
enum class beginn {
    neustart,          // Fileheader, Commander, LoadGame, Location: the game restarted in the system
    nach_continued,    // the first file ends with "Continued"; the second is its part 2
    teil_ohne_hinweis, // the second file's header says part 3; no "Continued" before it
};

inline QByteArray zeilen(const QList<QByteArray>& liste)
{
    QByteArray text;
    for (const QByteArray& z : liste)
        text += z + "\r\n";
    return text;
}

// Brings a file in the game's layout into compact JSON, as tools that rewrite journals leave it.
inline QByteArray kompakt(QByteArray text)
{
    return text.replace("{ ", "{").replace(" }", "}").replace("[ ", "[").replace(" ]", "]").replace(", \"", ",\"");
}

inline QByteArray kopf(const char* zeit, int teil)
{
    return QStringLiteral("{ \"timestamp\":\"2023-04-22T%1Z\", \"event\":\"Fileheader\", \"part\":%2, \"language\":\"English/UK\", "
                          "\"Odyssey\":true, \"gameversion\":\"4.0.0.1477\", \"build\":\"r291050/r0 \" }")
        .arg(QLatin1String(zeit))
        .arg(teil)
        .toUtf8();
}

inline QList<QByteArray> spielbeginn(const char* zeit_cmdr, const char* zeit_laden)
{
    return {QStringLiteral("{ \"timestamp\":\"2023-04-22T%1Z\", \"event\":\"Commander\", \"FID\":\"F5550001\", \"Name\":\"Jameson\" }")
                .arg(QLatin1String(zeit_cmdr))
                .toUtf8(),
            QStringLiteral("{ \"timestamp\":\"2023-04-22T%1Z\", \"event\":\"LoadGame\", \"FID\":\"F5550001\", \"Commander\":\"Jameson\", "
                           "\"Horizons\":true, \"Odyssey\":true, \"Ship\":\"Krait_MkII\", \"ShipID\":3, \"GameMode\":\"Solo\", "
                           "\"Credits\":1000000, \"Loan\":0 }")
                .arg(QLatin1String(zeit_laden))
                .toUtf8()};
}

inline QByteArray erste_datei(beginn b)
{
    QList<QByteArray> z{kopf("10:00:00", 1)};
    z += spielbeginn("10:00:05", "10:00:10");
    z += {
        R"({ "timestamp":"2023-04-22T10:00:20Z", "event":"Location", "DistFromStarLS":12.5, "Docked":false, "StarSystem":"Synuefe AB-C d1-23", "SystemAddress":1234567890, "StarPos":[10.00000,20.00000,30.00000], "SystemAllegiance":"", "Population":0, "Body":"Synuefe AB-C d1-23 A", "BodyID":1, "BodyType":"Star" })",
        R"({ "timestamp":"2023-04-22T10:05:00Z", "event":"FSDJump", "Taxi":false, "Multicrew":false, "StarSystem":"Synuefe XR-H d11-102", "SystemAddress":3789822890, "StarPos":[12.50000,21.00000,33.25000], "SystemAllegiance":"", "Population":0, "Body":"Synuefe XR-H d11-102 A", "BodyID":1, "BodyType":"Star", "JumpDist":4.500, "FuelUsed":1.200000, "FuelLevel":30.000000 })",
        R"({ "timestamp":"2023-04-22T10:05:30Z", "event":"FSSDiscoveryScan", "Progress":0.250000, "BodyCount":9, "NonBodyCount":3, "SystemName":"Synuefe XR-H d11-102", "SystemAddress":3789822890 })",
        R"({ "timestamp":"2023-04-22T10:06:00Z", "event":"Scan", "ScanType":"Detailed", "BodyName":"Synuefe XR-H d11-102 3", "BodyID":3, "Parents":[ {"Star":1} ], "StarSystem":"Synuefe XR-H d11-102", "SystemAddress":3789822890, "DistanceFromArrivalLS":512.500000, "TidalLock":false, "TerraformState":"", "PlanetClass":"Rocky body", "Atmosphere":"thin carbon dioxide atmosphere", "AtmosphereType":"CarbonDioxide", "Volcanism":"", "MassEM":0.050000, "Radius":1800000.000000, "SurfaceGravity":2.100000, "SurfaceTemperature":180.000000, "SurfacePressure":1000.000000, "Landable":true, "WasDiscovered":false, "WasMapped":false })",
    };
    if (b == beginn::neustart)
        z.append(R"({ "timestamp":"2023-04-22T10:30:00Z", "event":"Shutdown" })");
    else if (b == beginn::nach_continued)
        z.append(R"({ "timestamp":"2023-04-22T10:30:00Z", "event":"Continued", "Part":2 })");
    return zeilen(z);
}

inline QByteArray zweite_datei(beginn b)
{
    QList<QByteArray> z;
    if (b == beginn::neustart) {
        z.append(kopf("12:00:00", 1));
        z += spielbeginn("12:00:05", "12:00:10");
        z.append(R"({ "timestamp":"2023-04-22T12:00:20Z", "event":"Location", "DistFromStarLS":480.2, "Docked":false, "StarSystem":"Synuefe XR-H d11-102", "SystemAddress":3789822890, "StarPos":[12.50000,21.00000,33.25000], "SystemAllegiance":"", "Population":0, "Body":"Synuefe XR-H d11-102 A", "BodyID":1, "BodyType":"Star" })");
    } else {
        z.append(kopf("12:00:00", b == beginn::nach_continued ? 2 : 3));
    }
    z += {
        R"({ "timestamp":"2023-04-22T12:02:00Z", "event":"SAAScanComplete", "BodyName":"Synuefe XR-H d11-102 3", "SystemAddress":3789822890, "BodyID":3, "ProbesUsed":4, "EfficiencyTarget":6 })",
        R"({ "timestamp":"2023-04-22T12:02:01Z", "event":"SAASignalsFound", "BodyName":"Synuefe XR-H d11-102 3", "SystemAddress":3789822890, "BodyID":3, "Signals":[ { "Type":"$SAA_SignalType_Biological;", "Type_Localised":"Biological", "Count":2 } ], "Genuses":[ { "Genus":"$Codex_Ent_Bacterial_Genus_Name;", "Genus_Localised":"Bacterium" }, { "Genus":"$Codex_Ent_Stratum_Genus_Name;", "Genus_Localised":"Stratum" } ] })",
        R"({ "timestamp":"2023-04-22T12:20:00Z", "event":"ScanOrganic", "ScanType":"Analyse", "Genus":"$Codex_Ent_Bacterial_Genus_Name;", "Genus_Localised":"Bacterium", "Species":"$Codex_Ent_Bacterial_12_Name;", "Species_Localised":"Bacterium Cerbrus", "SystemAddress":3789822890, "Body":3 })",
        R"({ "timestamp":"2023-04-22T12:30:00Z", "event":"MissionAccepted", "Faction":"Synuefe Rat", "Name":"Mission_Courier", "LocalisedName":"Deliver a package", "DestinationSystem":"Synuefe AB-C d1-23", "Expiry":"2023-04-29T12:30:00Z", "Wing":false, "Influence":"+", "Reputation":"+", "Reward":50000, "MissionID":924409901 })",
    };
    return zeilen(z);
}

}
