/*
 * Builds whole journal files in memory, as pairs of file name and bytes, for tests of code that
 * reads such journals. Each file is a list of raw JSON literals, one per event, which zeilen()
 * joins to the bytes of the file before a name is put in front. dateien() gathers three such
 * pairs, datei_namens() picks one text out of them by its name, and
 * dateien_mit_wiederholter_stunde() adds a fourth pair. There is no state that changes: a call
 * builds its pairs anew, so the functions can be called in any order. The constants repeat values
 * that also stand inside the literals.
 */
#pragma once
// Two journal files of one commander, a day apart, cut from a real session in
// "NGC 6530 Sector VO-R c4-10". In the first, body 2 ("... 1") is scanned and its signals read
// (2 biological, genuses Bacterium and Stratum), so that its species are predicted; Stratum
// Tectonicas is analysed on body 3 ("... 2"), which that file neither scans nor maps, after a
// codex entry of Bacterium Alcyoneum made there without a sample; then Stratum Tectonicas is
// analysed on body 2, among its predicted species. The second file begins in the system and
// brings body 3's scan and signals. The file of `region_spaeter` (a day before, another system):
// see there.

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace bio_journale {

// Must equal the "StarSystem" text in the journal lines letter by letter; those are raw literals
// and cannot take it from here, so a change has to be made in both places. The star, body 0, bears
// the same name as the system. A planet's name is this text, a space and a designation: with " 1"
// it is body 2, with " 2" body 3.
inline const QString k_system = QStringLiteral("NGC 6530 Sector VO-R c4-10");
// The "SystemAddress" of the same system. It is far above 2^32, hence qint64 and the LL; an int
// would cut it. It lies below 2^53, so a JSON reader that keeps numbers as double still returns it
// exactly. Body ids count anew in each system (body 0 is the star both here and in
// `region_spaeter`), so only address and id together name a body.
inline constexpr qint64 k_adresse = 2831893239354LL;

// Makes the bytes of a journal file out of its events, one per line, each closed by CR LF:
// zeilen({"a", "b"}) gives "a\r\nb\r\n", six bytes, and an empty list gives an empty text. An
// entry must hold one whole JSON object and no line break of its own, or a reader would see two
// broken lines. The list holds bare pointers; the callers pass string literals, which live as long
// as the program, and the result has its own copy of the bytes.
inline QByteArray zeilen(const QList<const char*>& liste)
{
    QByteArray text;
    // The order of the list becomes the order of the events, and sometimes nothing else tells it:
    // the signal count and the scan of body 1 in `region_spaeter` both bear the time 05:03:10. The
    // QByteArray around z is needed, since z and the line end are both plain C strings and two
    // pointers cannot be added. It copies the bytes up to the first zero byte, without converting
    // them.
    for (const char* z : liste)
        text += QByteArray(z) + "\r\n";
    // The last line is closed too, so that a reader which holds back an unfinished line still gets
    // the final event, which is the Shutdown in each file here.
    return text;
}

// A system whose region a codex entry names only after its bodies were read, as the game writes
// it: body 1 is scanned and mapped (2 biological signals, Aleoida and Bacterium), so that its
// species are predicted while the region is unknown yet; body 4 has signals and genuses but no
// scan; the planet approached as "... 6" (body id 7) is analysed (Bacterium Aurasus) before the
// program knows anything of it, and is never scanned, only its signal seen afterwards; then a
// codex entry of a gas giant names the region, Inner Orion Spur.
namespace region_spaeter {
// Hides the outer `k_system` inside this namespace; from outside, the qualified name
// `region_spaeter::k_system` keeps the two systems apart. It too is repeated in the raw lines, and
// its "SystemAddress" stands only there, without a constant of its own.
inline const QString k_system = QStringLiteral("Col 285 Sector ZE-C d8-1");
// The name of body 7: the 6 at its end is the designation within the system and not the id. The
// ScanOrganic events say only "Body":7, so whoever wants the name of the analysed body has to take
// it from another event. ApproachBody at 05:12:30 is the first to give id and name together; a
// Scan, which would give both as well, never comes for this body.
inline const QString k_analysierter_name = QStringLiteral("Col 285 Sector ZE-C d8-1 6");
}

// The order of events is what this file is about. Body 1 gets its signal count, scan and genuses
// from 05:03:10 to 05:05:20, while the only "Region" of the file comes at 05:26:40; with the codex
// entry placed before the scan, the region would be known from the start and the case would be
// gone. Likewise the four ScanOrganic events of body 7 (Log, Sample, Sample, Analyse, 05:17:10 to
// 05:19:36) must stay before its signal count of 1 at 05:25:30. The codex entry belongs to body 5,
// which no other event mentions.
inline std::pair<QString, QByteArray> region_spaeter_datei()
{
    // Body 4 is "... 2 a", with three signals and three genuses; lacking a Scan, it has no
    // atmosphere, gravity or temperature to predict species from. When editing these lists, mind
    // two rules of the language. A raw literal ends at the first closing parenthesis followed
    // directly by a quote, so a text containing that pair needs a delimiter of its own. And the
    // comma between entries matters: two neighbouring literals without it are joined to one entry,
    // which compiles, but puts two events on one line.
    return {QStringLiteral("Journal.2023-04-11T050000.01.log"), zeilen({
        R"({"timestamp":"2023-04-11T05:00:00Z","event":"Fileheader","part":1,"language":"English/UK","Odyssey":true,"gameversion":"4.0.0.1904","build":"r308767/r0 "})",
        R"({"timestamp":"2023-04-11T05:00:10Z","event":"Commander","FID":"F123456789","Name":"TEST"})",
        R"({"timestamp":"2023-04-11T05:00:10Z","event":"LoadGame","FID":"F123456789","Commander":"TEST","Horizons":true,"Odyssey":true,"Ship":"Mandalay","ShipID":35,"ShipName":"RAZORBACK","ShipIdent":"dna-01","FuelLevel":27.520842,"FuelCapacity":32,"GameMode":"Group","Group":"hugeblank","Credits":325792821,"Loan":0,"language":"English/UK","gameversion":"4.0.0.1904","build":"r308767/r0 "})",
        R"({"timestamp":"2023-04-11T05:02:00Z","event":"FSDJump","Taxi":false,"Multicrew":false,"StarSystem":"Col 285 Sector ZE-C d8-1","SystemAddress":45071541066,"StarPos":[-421.5,-210.25,4321.75],"SystemAllegiance":"","SystemEconomy":"$economy_None;","SystemEconomy_Localised":"None","SystemSecondEconomy":"$economy_None;","SystemSecondEconomy_Localised":"None","SystemGovernment":"$government_None;","SystemGovernment_Localised":"None","SystemSecurity":"$GAlAXY_MAP_INFO_state_anarchy;","SystemSecurity_Localised":"Anarchy","Population":0,"Body":"Col 285 Sector ZE-C d8-1","BodyID":0,"BodyType":"Star","JumpDist":38.112,"FuelUsed":1.402118,"FuelLevel":26.118724})",
        R"({"timestamp":"2023-04-11T05:02:06Z","event":"FSSDiscoveryScan","Progress":0.312211,"BodyCount":9,"NonBodyCount":0,"SystemName":"Col 285 Sector ZE-C d8-1","SystemAddress":45071541066})",
        R"({"timestamp":"2023-04-11T05:02:07Z","event":"Scan","ScanType":"Detailed","BodyName":"Col 285 Sector ZE-C d8-1","BodyID":0,"StarSystem":"Col 285 Sector ZE-C d8-1","SystemAddress":45071541066,"DistanceFromArrivalLS":0,"StarType":"K","Subclass":5,"StellarMass":0.691406,"Radius":559829888,"AbsoluteMagnitude":6.525574,"Age_MY":258,"SurfaceTemperature":4359,"Luminosity":"Va","RotationPeriod":304699.059801,"AxialTilt":0,"WasDiscovered":true,"WasMapped":false})",
        R"({"timestamp":"2023-04-11T05:03:10Z","event":"FSSBodySignals","BodyName":"Col 285 Sector ZE-C d8-1 1","BodyID":1,"SystemAddress":45071541066,"Signals":[{"Type":"$SAA_SignalType_Biological;","Type_Localised":"Biological","Count":2}]})",
        R"({"timestamp":"2023-04-11T05:03:10Z","event":"Scan","ScanType":"Detailed","BodyName":"Col 285 Sector ZE-C d8-1 1","BodyID":1,"Parents":[{"Star":0}],"StarSystem":"Col 285 Sector ZE-C d8-1","SystemAddress":45071541066,"DistanceFromArrivalLS":487.954652,"TidalLock":true,"TerraformState":"","PlanetClass":"High metal content body","Atmosphere":"thin ammonia atmosphere","AtmosphereType":"Ammonia","AtmosphereComposition":[{"Name":"Ammonia","Percent":96.067497},{"Name":"SulphurDioxide","Percent":3.932509}],"Volcanism":"","MassEM":0.035869,"Radius":2142927.5,"SurfaceGravity":3.113275,"SurfaceTemperature":173.171875,"SurfacePressure":483.635223,"Landable":true,"Materials":[{"Name":"iron","Percent":21.002451},{"Name":"nickel","Percent":15.885374},{"Name":"sulphur","Percent":15.027489},{"Name":"carbon","Percent":12.636563},{"Name":"chromium","Percent":9.445499},{"Name":"manganese","Percent":8.673799},{"Name":"phosphorus","Percent":8.090144},{"Name":"vanadium","Percent":5.157471},{"Name":"cadmium","Percent":1.630935},{"Name":"ruthenium","Percent":1.297035},{"Name":"tungsten","Percent":1.153246}],"Composition":{"Ice":0,"Rock":0.674038,"Metal":0.325962},"SemiMajorAxis":95808112.025261,"Eccentricity":0.054868,"OrbitalInclination":-5.322901,"Periapsis":338.210542,"OrbitalPeriod":3287636.041641,"AscendingNode":92.29846,"MeanAnomaly":267.525999,"RotationPeriod":4712320.165723,"AxialTilt":0.110027,"WasDiscovered":true,"WasMapped":false})",
        R"({"timestamp":"2023-04-11T05:05:20Z","event":"SAASignalsFound","BodyName":"Col 285 Sector ZE-C d8-1 1","SystemAddress":45071541066,"BodyID":1,"Signals":[{"Type":"$SAA_SignalType_Biological;","Type_Localised":"Biological","Count":2}],"Genuses":[{"Genus":"$Codex_Ent_Aleoids_Genus_Name;","Genus_Localised":"Aleoida"},{"Genus":"$Codex_Ent_Bacterial_Genus_Name;","Genus_Localised":"Bacterium"}]})",
        R"({"timestamp":"2023-04-11T05:07:40Z","event":"FSSBodySignals","BodyName":"Col 285 Sector ZE-C d8-1 2 a","BodyID":4,"SystemAddress":45071541066,"Signals":[{"Type":"$SAA_SignalType_Biological;","Type_Localised":"Biological","Count":3}]})",
        R"({"timestamp":"2023-04-11T05:09:02Z","event":"SAASignalsFound","BodyName":"Col 285 Sector ZE-C d8-1 2 a","SystemAddress":45071541066,"BodyID":4,"Signals":[{"Type":"$SAA_SignalType_Biological;","Type_Localised":"Biological","Count":3}],"Genuses":[{"Genus":"$Codex_Ent_Bacterial_Genus_Name;","Genus_Localised":"Bacterium"},{"Genus":"$Codex_Ent_Fungoids_Genus_Name;","Genus_Localised":"Fungoida"},{"Genus":"$Codex_Ent_Stratum_Genus_Name;","Genus_Localised":"Stratum"}]})",
        R"({"timestamp":"2023-04-11T05:12:30Z","event":"ApproachBody","StarSystem":"Col 285 Sector ZE-C d8-1","SystemAddress":45071541066,"Body":"Col 285 Sector ZE-C d8-1 6","BodyID":7})",
        R"({"timestamp":"2023-04-11T05:15:00Z","event":"Touchdown","PlayerControlled":true,"Taxi":false,"Multicrew":false,"StarSystem":"Col 285 Sector ZE-C d8-1","SystemAddress":45071541066,"Body":"Col 285 Sector ZE-C d8-1 6","BodyID":7,"OnStation":false,"OnPlanet":true,"Latitude":12.25,"Longitude":-40.5,"NearestDestination":""})",
        R"({"timestamp":"2023-04-11T05:17:10Z","event":"ScanOrganic","ScanType":"Log","Genus":"$Codex_Ent_Bacterial_Genus_Name;","Genus_Localised":"Bacterium","Species":"$Codex_Ent_Bacterial_01_Name;","Species_Localised":"Bacterium Aurasus","Variant":"$Codex_Ent_Bacterial_01_F_Name;","Variant_Localised":"Bacterium Aurasus - Teal","SystemAddress":45071541066,"Body":7})",
        R"({"timestamp":"2023-04-11T05:18:20Z","event":"ScanOrganic","ScanType":"Sample","Genus":"$Codex_Ent_Bacterial_Genus_Name;","Genus_Localised":"Bacterium","Species":"$Codex_Ent_Bacterial_01_Name;","Species_Localised":"Bacterium Aurasus","Variant":"$Codex_Ent_Bacterial_01_F_Name;","Variant_Localised":"Bacterium Aurasus - Teal","SystemAddress":45071541066,"Body":7})",
        R"({"timestamp":"2023-04-11T05:19:30Z","event":"ScanOrganic","ScanType":"Sample","Genus":"$Codex_Ent_Bacterial_Genus_Name;","Genus_Localised":"Bacterium","Species":"$Codex_Ent_Bacterial_01_Name;","Species_Localised":"Bacterium Aurasus","Variant":"$Codex_Ent_Bacterial_01_F_Name;","Variant_Localised":"Bacterium Aurasus - Teal","SystemAddress":45071541066,"Body":7})",
        R"({"timestamp":"2023-04-11T05:19:36Z","event":"ScanOrganic","ScanType":"Analyse","Genus":"$Codex_Ent_Bacterial_Genus_Name;","Genus_Localised":"Bacterium","Species":"$Codex_Ent_Bacterial_01_Name;","Species_Localised":"Bacterium Aurasus","Variant":"$Codex_Ent_Bacterial_01_F_Name;","Variant_Localised":"Bacterium Aurasus - Teal","SystemAddress":45071541066,"Body":7})",
        R"({"timestamp":"2023-04-11T05:22:00Z","event":"Liftoff","PlayerControlled":true,"Taxi":false,"Multicrew":false,"StarSystem":"Col 285 Sector ZE-C d8-1","SystemAddress":45071541066,"Body":"Col 285 Sector ZE-C d8-1 6","BodyID":7,"OnStation":false,"OnPlanet":true,"Latitude":12.25,"Longitude":-40.5,"NearestDestination":""})",
        R"({"timestamp":"2023-04-11T05:24:10Z","event":"LeaveBody","StarSystem":"Col 285 Sector ZE-C d8-1","SystemAddress":45071541066,"Body":"Col 285 Sector ZE-C d8-1 6","BodyID":7})",
        R"({"timestamp":"2023-04-11T05:25:30Z","event":"FSSBodySignals","BodyName":"Col 285 Sector ZE-C d8-1 6","BodyID":7,"SystemAddress":45071541066,"Signals":[{"Type":"$SAA_SignalType_Biological;","Type_Localised":"Biological","Count":1}]})",
        R"({"timestamp":"2023-04-11T05:26:40Z","event":"CodexEntry","EntryID":1200402,"Name":"$Codex_Ent_Gas_Giant_Class_III_Name;","Name_Localised":"Class III gas giant","SubCategory":"$Codex_SubCategory_Gas_Giants;","SubCategory_Localised":"Gas giants","Category":"$Codex_Category_StellarBodies;","Category_Localised":"Astronomical Bodies","Region":"$Codex_RegionName_18;","Region_Localised":"Inner Orion Spur","System":"Col 285 Sector ZE-C d8-1","SystemAddress":45071541066,"BodyID":5,"IsNewEntry":false})",
        R"({"timestamp":"2023-04-11T05:40:00Z","event":"Shutdown"})"})};
}

// The files, each with its name.
inline QList<std::pair<QString, QByteArray>> dateien()
{
    // The order is that of the names and of the header times alike. It matters for body 3, whose
    // data spans two files: its ScanOrganic events stand in the second entry (04:03:47 to
    // 04:05:13), its signals, scan and genuses only in the third (03:59:22 to 04:01:43, a day
    // later). Until then it is known by its id alone, because neither the codex entry nor
    // ScanOrganic gives a body name. Ids and names are one apart: body 2 is "... 1" and body 3 is
    // "... 2". The third entry opens with a Location instead of a jump and repeats neither the
    // analysis nor the region.
    return {
        region_spaeter_datei(),
        {QStringLiteral("Journal.2023-04-12T034949.01.log"), zeilen({
            R"({"timestamp":"2023-04-12T03:49:49Z","event":"Fileheader","part":1,"language":"English/UK","Odyssey":true,"gameversion":"4.0.0.1904","build":"r308767/r0 "})",
            R"({"timestamp":"2023-04-12T03:50:26Z","event":"Commander","FID":"F123456789","Name":"TEST"})",
            R"({"timestamp":"2023-04-12T03:50:26Z","event":"LoadGame","FID":"F123456789","Commander":"TEST","Horizons":true,"Odyssey":true,"Ship":"Mandalay","ShipID":35,"ShipName":"RAZORBACK","ShipIdent":"dna-01","FuelLevel":27.520842,"FuelCapacity":32,"StartLanded":true,"GameMode":"Group","Group":"hugeblank","Credits":325792821,"Loan":0,"language":"English/UK","gameversion":"4.0.0.1904","build":"r308767/r0 "})",
            R"({"timestamp":"2023-04-12T03:58:39Z","event":"FSDJump","Taxi":false,"Multicrew":false,"StarSystem":"NGC 6530 Sector VO-R c4-10","SystemAddress":2831893239354,"StarPos":[-433.125,-216.65625,4353.28125],"SystemAllegiance":"","SystemEconomy":"$economy_None;","SystemEconomy_Localised":"None","SystemSecondEconomy":"$economy_None;","SystemSecondEconomy_Localised":"None","SystemGovernment":"$government_None;","SystemGovernment_Localised":"None","SystemSecurity":"$GAlAXY_MAP_INFO_state_anarchy;","SystemSecurity_Localised":"Anarchy","Population":0,"Body":"NGC 6530 Sector VO-R c4-10","BodyID":0,"BodyType":"Star","JumpDist":54.943,"FuelUsed":1.901457,"FuelLevel":25.619385})",
            R"({"timestamp":"2023-04-12T03:58:44Z","event":"FSSDiscoveryScan","Progress":0.272055,"BodyCount":8,"NonBodyCount":0,"SystemName":"NGC 6530 Sector VO-R c4-10","SystemAddress":2831893239354})",
            R"({"timestamp":"2023-04-12T03:58:45Z","event":"Scan","ScanType":"Detailed","BodyName":"NGC 6530 Sector VO-R c4-10","BodyID":0,"StarSystem":"NGC 6530 Sector VO-R c4-10","SystemAddress":2831893239354,"DistanceFromArrivalLS":0,"StarType":"K","Subclass":5,"StellarMass":0.691406,"Radius":559829888,"AbsoluteMagnitude":6.525574,"Age_MY":258,"SurfaceTemperature":4359,"Luminosity":"Va","RotationPeriod":304699.059801,"AxialTilt":0,"WasDiscovered":true,"WasMapped":false})",
            R"({"timestamp":"2023-04-12T03:59:20Z","event":"FSSBodySignals","BodyName":"NGC 6530 Sector VO-R c4-10 1","BodyID":2,"SystemAddress":2831893239354,"Signals":[{"Type":"$SAA_SignalType_Biological;","Type_Localised":"Biological","Count":2}]})",
            R"({"timestamp":"2023-04-12T03:59:20Z","event":"Scan","ScanType":"Detailed","BodyName":"NGC 6530 Sector VO-R c4-10 1","BodyID":2,"Parents":[{"Null":1},{"Star":0}],"StarSystem":"NGC 6530 Sector VO-R c4-10","SystemAddress":2831893239354,"DistanceFromArrivalLS":487.954652,"TidalLock":true,"TerraformState":"","PlanetClass":"High metal content body","Atmosphere":"thin ammonia atmosphere","AtmosphereType":"Ammonia","AtmosphereComposition":[{"Name":"Ammonia","Percent":96.067497},{"Name":"SulphurDioxide","Percent":3.932509}],"Volcanism":"","MassEM":0.035869,"Radius":2142927.5,"SurfaceGravity":3.113275,"SurfaceTemperature":173.171875,"SurfacePressure":483.635223,"Landable":true,"Materials":[{"Name":"iron","Percent":21.002451},{"Name":"nickel","Percent":15.885374},{"Name":"sulphur","Percent":15.027489},{"Name":"carbon","Percent":12.636563},{"Name":"chromium","Percent":9.445499},{"Name":"manganese","Percent":8.673799},{"Name":"phosphorus","Percent":8.090144},{"Name":"vanadium","Percent":5.157471},{"Name":"cadmium","Percent":1.630935},{"Name":"ruthenium","Percent":1.297035},{"Name":"tungsten","Percent":1.153246}],"Composition":{"Ice":0,"Rock":0.674038,"Metal":0.325962},"SemiMajorAxis":95808112.025261,"Eccentricity":0.054868,"OrbitalInclination":-5.322901,"Periapsis":338.210542,"OrbitalPeriod":3287636.041641,"AscendingNode":92.29846,"MeanAnomaly":267.525999,"RotationPeriod":4712320.165723,"AxialTilt":0.110027,"WasDiscovered":true,"WasMapped":false})",
            R"({"timestamp":"2023-04-12T04:01:16Z","event":"SAASignalsFound","BodyName":"NGC 6530 Sector VO-R c4-10 1","SystemAddress":2831893239354,"BodyID":2,"Signals":[{"Type":"$SAA_SignalType_Biological;","Type_Localised":"Biological","Count":2}],"Genuses":[{"Genus":"$Codex_Ent_Bacterial_Genus_Name;","Genus_Localised":"Bacterium"},{"Genus":"$Codex_Ent_Stratum_Genus_Name;","Genus_Localised":"Stratum"}]})",
            R"({"timestamp":"2023-04-12T04:03:40Z","event":"CodexEntry","EntryID":2320506,"Name":"$Codex_Ent_Bacterial_06_F_Name;","Name_Localised":"Bacterium Alcyoneum - Green","SubCategory":"$Codex_SubCategory_Organic_Structures;","SubCategory_Localised":"Organic structures","Category":"$Codex_Category_Biology;","Category_Localised":"Biological and Geological","Region":"$Codex_RegionName_18;","Region_Localised":"Inner Orion Spur","System":"NGC 6530 Sector VO-R c4-10","SystemAddress":2831893239354,"BodyID":3,"NearestDestination":"","Latitude":10.5,"Longitude":-20.25,"IsNewEntry":true})",
            R"({"timestamp":"2023-04-12T04:03:47Z","event":"ScanOrganic","ScanType":"Log","Genus":"$Codex_Ent_Stratum_Genus_Name;","Genus_Localised":"Stratum","Species":"$Codex_Ent_Stratum_07_Name;","Species_Localised":"Stratum Tectonicas","Variant":"$Codex_Ent_Stratum_07_K_Name;","Variant_Localised":"Stratum Tectonicas - Lime","SystemAddress":2831893239354,"Body":3})",
            R"({"timestamp":"2023-04-12T04:04:26Z","event":"ScanOrganic","ScanType":"Sample","Genus":"$Codex_Ent_Stratum_Genus_Name;","Genus_Localised":"Stratum","Species":"$Codex_Ent_Stratum_07_Name;","Species_Localised":"Stratum Tectonicas","Variant":"$Codex_Ent_Stratum_07_K_Name;","Variant_Localised":"Stratum Tectonicas - Lime","SystemAddress":2831893239354,"Body":3})",
            R"({"timestamp":"2023-04-12T04:05:08Z","event":"ScanOrganic","ScanType":"Sample","Genus":"$Codex_Ent_Stratum_Genus_Name;","Genus_Localised":"Stratum","Species":"$Codex_Ent_Stratum_07_Name;","Species_Localised":"Stratum Tectonicas","Variant":"$Codex_Ent_Stratum_07_K_Name;","Variant_Localised":"Stratum Tectonicas - Lime","SystemAddress":2831893239354,"Body":3})",
            R"({"timestamp":"2023-04-12T04:05:13Z","event":"ScanOrganic","ScanType":"Analyse","Genus":"$Codex_Ent_Stratum_Genus_Name;","Genus_Localised":"Stratum","Species":"$Codex_Ent_Stratum_07_Name;","Species_Localised":"Stratum Tectonicas","Variant":"$Codex_Ent_Stratum_07_K_Name;","Variant_Localised":"Stratum Tectonicas - Lime","SystemAddress":2831893239354,"Body":3})",
            R"({"timestamp":"2023-04-12T04:09:03Z","event":"ScanOrganic","ScanType":"Log","Genus":"$Codex_Ent_Stratum_Genus_Name;","Genus_Localised":"Stratum","Species":"$Codex_Ent_Stratum_07_Name;","Species_Localised":"Stratum Tectonicas","Variant":"$Codex_Ent_Stratum_07_K_Name;","Variant_Localised":"Stratum Tectonicas - Lime","SystemAddress":2831893239354,"Body":2})",
            R"({"timestamp":"2023-04-12T04:09:54Z","event":"ScanOrganic","ScanType":"Sample","Genus":"$Codex_Ent_Stratum_Genus_Name;","Genus_Localised":"Stratum","Species":"$Codex_Ent_Stratum_07_Name;","Species_Localised":"Stratum Tectonicas","Variant":"$Codex_Ent_Stratum_07_K_Name;","Variant_Localised":"Stratum Tectonicas - Lime","SystemAddress":2831893239354,"Body":2})",
            R"({"timestamp":"2023-04-12T04:10:44Z","event":"ScanOrganic","ScanType":"Sample","Genus":"$Codex_Ent_Stratum_Genus_Name;","Genus_Localised":"Stratum","Species":"$Codex_Ent_Stratum_07_Name;","Species_Localised":"Stratum Tectonicas","Variant":"$Codex_Ent_Stratum_07_K_Name;","Variant_Localised":"Stratum Tectonicas - Lime","SystemAddress":2831893239354,"Body":2})",
            R"({"timestamp":"2023-04-12T04:10:49Z","event":"ScanOrganic","ScanType":"Analyse","Genus":"$Codex_Ent_Stratum_Genus_Name;","Genus_Localised":"Stratum","Species":"$Codex_Ent_Stratum_07_Name;","Species_Localised":"Stratum Tectonicas","Variant":"$Codex_Ent_Stratum_07_K_Name;","Variant_Localised":"Stratum Tectonicas - Lime","SystemAddress":2831893239354,"Body":2})",
             R"({"timestamp":"2023-04-12T04:12:00Z","event":"Shutdown"})"})},
        {QStringLiteral("Journal.2023-04-13T030000.01.log"), zeilen({
            R"({"timestamp":"2023-04-13T03:00:00Z","event":"Fileheader","part":1,"language":"English/UK","Odyssey":true,"gameversion":"4.0.0.1904","build":"r308767/r0 "})",
            R"({"timestamp":"2023-04-13T03:00:10Z","event":"Commander","FID":"F123456789","Name":"TEST"})",
            R"({"timestamp":"2023-04-13T03:00:10Z","event":"LoadGame","FID":"F123456789","Commander":"TEST","Horizons":true,"Odyssey":true,"Ship":"Mandalay","ShipID":35,"ShipName":"RAZORBACK","ShipIdent":"dna-01","FuelLevel":27.520842,"FuelCapacity":32,"StartLanded":true,"GameMode":"Group","Group":"hugeblank","Credits":325792821,"Loan":0,"language":"English/UK","gameversion":"4.0.0.1904","build":"r308767/r0 "})",
            R"({"timestamp":"2023-04-13T03:00:20Z","event":"Location","DistFromStarLS":480.2,"Docked":false,"Taxi":false,"Multicrew":false,"StarSystem":"NGC 6530 Sector VO-R c4-10","SystemAddress":2831893239354,"StarPos":[-433.125,-216.65625,4353.28125],"SystemAllegiance":"","SystemEconomy":"$economy_None;","SystemEconomy_Localised":"None","SystemSecondEconomy":"$economy_None;","SystemSecondEconomy_Localised":"None","SystemGovernment":"$government_None;","SystemGovernment_Localised":"None","SystemSecurity":"$GAlAXY_MAP_INFO_state_anarchy;","SystemSecurity_Localised":"Anarchy","Population":0,"Body":"NGC 6530 Sector VO-R c4-10","BodyID":0,"BodyType":"Star","JumpDist":54.943,"FuelUsed":1.901457,"FuelLevel":25.619385})",
            R"({"timestamp":"2023-04-13T03:59:22Z","event":"FSSBodySignals","BodyName":"NGC 6530 Sector VO-R c4-10 2","BodyID":3,"SystemAddress":2831893239354,"Signals":[{"Type":"$SAA_SignalType_Biological;","Type_Localised":"Biological","Count":2}]})",
            R"({"timestamp":"2023-04-13T03:59:23Z","event":"Scan","ScanType":"Detailed","BodyName":"NGC 6530 Sector VO-R c4-10 2","BodyID":3,"Parents":[{"Null":1},{"Star":0}],"StarSystem":"NGC 6530 Sector VO-R c4-10","SystemAddress":2831893239354,"DistanceFromArrivalLS":488.576752,"TidalLock":true,"TerraformState":"","PlanetClass":"High metal content body","Atmosphere":"thin ammonia atmosphere","AtmosphereType":"Ammonia","AtmosphereComposition":[{"Name":"Ammonia","Percent":98.633667},{"Name":"SulphurDioxide","Percent":1.366338}],"Volcanism":"","MassEM":0.034016,"Radius":2106414.75,"SurfaceGravity":3.055668,"SurfaceTemperature":173.077087,"SurfacePressure":453.781372,"Landable":true,"Materials":[{"Name":"iron","Percent":21.877899},{"Name":"nickel","Percent":16.547527},{"Name":"sulphur","Percent":15.653883},{"Name":"carbon","Percent":13.163296},{"Name":"manganese","Percent":9.03535},{"Name":"phosphorus","Percent":8.427367},{"Name":"zinc","Percent":5.945594},{"Name":"vanadium","Percent":5.372451},{"Name":"cadmium","Percent":1.698918},{"Name":"niobium","Percent":1.495238},{"Name":"technetium","Percent":0.782484}],"Composition":{"Ice":0,"Rock":0.674038,"Metal":0.325962},"SemiMajorAxis":101027816.534042,"Eccentricity":0.054868,"OrbitalInclination":-5.322901,"Periapsis":158.210547,"OrbitalPeriod":3287636.041641,"AscendingNode":92.29846,"MeanAnomaly":267.526258,"RotationPeriod":4588973.322524,"AxialTilt":0.276624,"WasDiscovered":true,"WasMapped":false})",
            R"({"timestamp":"2023-04-13T04:01:43Z","event":"SAASignalsFound","BodyName":"NGC 6530 Sector VO-R c4-10 2","SystemAddress":2831893239354,"BodyID":3,"Signals":[{"Type":"$SAA_SignalType_Biological;","Type_Localised":"Biological","Count":2}],"Genuses":[{"Genus":"$Codex_Ent_Bacterial_Genus_Name;","Genus_Localised":"Bacterium"},{"Genus":"$Codex_Ent_Stratum_Genus_Name;","Genus_Localised":"Stratum"}]})",
             R"({"timestamp":"2023-04-13T04:30:00Z","event":"Shutdown"})"})},
    };
}

// A third file, begun after the second had ended, whose name sorts before the second's: the game
// names a journal by the local time it began, and the clock had gone back two hours (another
// time zone; the repeated hour at the end of summer time likewise). The commander is docked at
// Jameson Memorial in Shinrarta Dezhra, with more credits: read in the order of the names, the
// second file would come after it and leave the commander in the system of its scans, at its
// time, with its commander records refused as older.
inline const QString k_name_der_wiederholten_stunde = QStringLiteral("Journal.2023-04-13T025000.01.log");

// By its header this file begins at 04:50:00, twenty minutes after the Shutdown at 04:30:00 of the
// one before it, yet its name says 02:50:00. The times in the lines are UTC, so they are not
// touched by the clock being set back and still give the true order. The LoadGame differs on
// purpose of comparison: 326104977 credits against 325792821, which is 312156 more, so the balance
// shows which of the files was taken as the newest. No body is scanned or sampled here, so the
// findings of the other files stay as they are.
inline std::pair<QString, QByteArray> datei_der_wiederholten_stunde()
{
    // The name comes from the constant, so that a test can refer to this file by the same text.
    // Its event times must stay later than 04:30:00 and its name must stay below
    // "Journal.2023-04-13T030000.01.log" in sorting; they part at the hour, where 02 comes before
    // 03. If either is changed, order by name and order by time agree again and the file tests
    // nothing.
    return {k_name_der_wiederholten_stunde, zeilen({
        R"({"timestamp":"2023-04-13T04:50:00Z","event":"Fileheader","part":1,"language":"English/UK","Odyssey":true,"gameversion":"4.0.0.1904","build":"r308767/r0 "})",
        R"({"timestamp":"2023-04-13T04:50:10Z","event":"Commander","FID":"F123456789","Name":"TEST"})",
        R"({"timestamp":"2023-04-13T04:50:10Z","event":"LoadGame","FID":"F123456789","Commander":"TEST","Horizons":true,"Odyssey":true,"Ship":"Mandalay","ShipID":35,"ShipName":"RAZORBACK","ShipIdent":"dna-01","FuelLevel":32,"FuelCapacity":32,"StartLanded":false,"GameMode":"Group","Group":"hugeblank","Credits":326104977,"Loan":0,"language":"English/UK","gameversion":"4.0.0.1904","build":"r308767/r0 "})",
        R"({"timestamp":"2023-04-13T04:50:20Z","event":"Location","DistFromStarLS":352.4,"Docked":true,"StationName":"Jameson Memorial","StationType":"Orbis","MarketID":128666762,"Taxi":false,"Multicrew":false,"StarSystem":"Shinrarta Dezhra","SystemAddress":3932277478106,"StarPos":[55.71875,17.59375,27.15625],"SystemAllegiance":"PilotsFederation","SystemEconomy":"$economy_HighTech;","SystemEconomy_Localised":"High Tech","SystemSecondEconomy":"$economy_Industrial;","SystemSecondEconomy_Localised":"Industrial","SystemGovernment":"$government_Democracy;","SystemGovernment_Localised":"Democracy","SystemSecurity":"$SYSTEM_SECURITY_high;","SystemSecurity_Localised":"High Security","Population":85206935,"Body":"Jameson Memorial","BodyID":70,"BodyType":"Station"})",
        R"({"timestamp":"2023-04-13T05:10:00Z","event":"Shutdown"})"})};
}

// The two files and the third one above.
// The text of the file `name` among `dateien()`; empty where there is none.
inline QByteArray datei_namens(const QString& name)
{
    // Compares the whole name, case included and without any directory, and takes the first match.
    // The list is a temporary that the loop keeps alive until it ends; n and text are references
    // into it, but the function returns by value, so the caller gets a QByteArray of its own that
    // outlives the list. All three files are built anew for each call, which is little work for a
    // test but worth knowing inside a loop.
    for (const auto& [n, text] : dateien())
        if (n == name)
            return text;
    // Reached for an unknown or empty name, and also for `k_name_der_wiederholten_stunde`, because
    // that file is not part of dateien(). As each file in the list has at least its header line,
    // an empty result can only mean that the name was not found.
    return {};
}

// The four files in the order in which they were begun, which here is not the order of their
// names. Sorted by name, the added file would move from index 3 to index 2, ahead of the one that
// began at 03:00:00. A test that hands over the files in list order therefore does not exercise
// the case by itself; the reader has to meet them by name, or find the order on its own.
inline QList<std::pair<QString, QByteArray>> dateien_mit_wiederholter_stunde()
{
    // dateien() returns by value, so this list belongs to the function alone; appending to it
    // leaves the result of dateien() at three entries for other callers.
    QList<std::pair<QString, QByteArray>> alle = dateien();
    // Appended and not sorted in, so that the last entry is the one with the latest events: its
    // Shutdown at 05:10:00 is the newest time of all four files, and the commander's final place
    // and credits are those of this entry.
    alle.append(datei_der_wiederholten_stunde());
    return alle;
}

}
