// The game's vocabulary of body environments as short codes: planet classes, atmospheres,
// volcanism, star classes, the star names of the Canonn statistics, galactic regions and rare
// materials. Body records and the species conditions of the bio reference data store these
// codes, so every code and abbreviation here is part of the saved data; the order of the rows
// matters too, because look-ups take the first row that fits.

#include "core/zentrale_variablen_festlegungen.h"

#include <iterator>

namespace zentrale_variablen_festlegungen {

namespace {

// One row of a two-column table. Holding plain pointers to string literals lets the tables be
// constexpr; no QString exists until `zeilen` builds one from each row.
struct zeile2 {
    // Read byte by byte as Latin-1 when the row is joined, so a character outside that set would
    // come out garbled. A tab inside the name would shift the code into a further column.
    const char* name;
    // Kept as text, since some tables use letters ("HMC") and others digits. A code has a meaning
    // only together with its table: "101" is "Water Magma" in one and "B" in another.
    const char* code;
};
// A row with a symbol between name and code. `zeilen` accepts only `zeile2`, so `vyk_umwelt_daten`
// joins these rows itself.
struct zeile3 {
    const char* name;
    const char* symbol;
    const char* code;
};

// "Water giant" stands before "Water giant with life", so only a comparison of the whole name
// reaches "WL"; a test for the beginning of the text would stop at "WG".
constexpr zeile2 k_planeten[] = {
    {"High metal content body", "HMC"}, {"Rocky body", "R"}, {"Icy body", "I"}, {"Rocky ice body", "RI"},
    {"Metal rich body", "MR"}, {"Earthlike body", "EL"}, {"Water world", "WW"}, {"Ammonia world", "AW"},
    {"Water giant", "WG"}, {"Water giant with life", "WL"}, {"Gas giant with water based life", "GW"},
    {"Gas giant with ammonia based life", "GA"}, {"Sudarsky class I gas giant", "SG1"},
    {"Sudarsky class II gas giant", "SG2"}, {"Sudarsky class III gas giant", "SG3"},
    {"Sudarsky class IV gas giant", "SG4"}, {"Sudarsky class V gas giant", "SG5"},
    {"Helium rich gas giant", "HR"}, {"Helium gas giant", "HG"},
};

// "thin  atmosphere" and "thick  atmosphere" carry two blanks, as the game writes them.
constexpr zeile2 k_atmosphaeren[] = {
    {"no atmosphere", "100"}, {"thin  atmosphere", "101"}, {"thin ammonia atmosphere", "102"},
    {"thin argon atmosphere", "103"}, {"thin argon rich atmosphere", "104"},
    {"thin carbon dioxide atmosphere", "105"}, {"thin carbon dioxide rich atmosphere", "106"},
    {"thin helium atmosphere", "107"}, {"thin methane atmosphere", "108"}, {"thin methane rich atmosphere", "109"},
    {"thin neon atmosphere", "110"}, {"thin neon rich atmosphere", "111"}, {"thin nitrogen atmosphere", "112"},
    {"thin oxygen atmosphere", "113"}, {"thin sulfur dioxide atmosphere", "114"}, {"thin water atmosphere", "115"},
    {"thin water rich atmosphere", "116"}, {"thin sulphur dioxide atmosphere", "114"},
    {"ammonia atmosphere", "140"}, {"ammonia rich atmosphere", "141"}, {"argon atmosphere", "142"},
    {"argon rich atmosphere", "143"}, {"carbon dioxide atmosphere", "144"}, {"carbon dioxide rich atmosphere", "145"},
    {"helium atmosphere", "146"}, {"hot carbon dioxide atmosphere", "147"}, {"hot silicate vapour atmosphere", "148"},
    {"hot sulfur dioxide atmosphere", "149"}, {"hot thick ammonia atmosphere", "150"},
    {"hot thick ammonia rich atmosphere", "151"}, {"hot thick argon rich atmosphere", "152"},
    {"hot thick carbon dioxide atmosphere", "153"}, {"hot thick carbon dioxide rich atmosphere", "154"},
    {"hot thick metallic vapour atmosphere", "155"}, {"hot thick methane atmosphere", "156"},
    {"hot thick methane rich atmosphere", "157"}, {"hot thick silicate vapour atmosphere", "158"},
    {"hot thick sulfur dioxide atmosphere", "159"}, {"hot thick water atmosphere", "160"},
    {"hot thick water rich atmosphere", "161"}, {"hot thin carbon dioxide atmosphere", "162"},
    {"hot thin silicate vapour atmosphere", "163"}, {"hot thin sulfur dioxide atmosphere", "164"},
    {"hot water atmosphere", "165"}, {"methane atmosphere", "166"}, {"methane rich atmosphere", "167"},
    {"neon rich atmosphere", "168"}, {"nitrogen atmosphere", "169"}, {"oxygen atmosphere", "170"},
    {"sulfur dioxide atmosphere", "171"}, {"thick  atmosphere", "172"}, {"thick ammonia atmosphere", "173"},
    {"thick ammonia rich atmosphere", "174"}, {"thick argon atmosphere", "175"},
    {"thick argon rich atmosphere", "176"}, {"thick carbon dioxide atmosphere", "177"},
    {"thick carbon dioxide rich atmosphere", "178"}, {"thick helium atmosphere", "179"},
    {"thick methane atmosphere", "180"}, {"thick methane rich atmosphere", "181"},
    {"thick nitrogen atmosphere", "182"}, {"thick sulfur dioxide atmosphere", "183"},
    {"thick water atmosphere", "184"}, {"thick water rich atmosphere", "185"}, {"water atmosphere", "186"},
    {"water rich atmosphere", "187"}, {"hot thin sulphur dioxide atmosphere", "164"},
};

// "None" and "No volcanism" share the code "100": both names lead to it, while a search by code
// from the top finds "None". The numbers run on to "114" and then jump to "150", so a code cannot
// be worked out from a row's position.
constexpr zeile2 k_vulkanismus[] = {
    {"None", "100"}, {"No volcanism", "100"}, {"Water Magma", "101"}, {"Sulphur Dioxide Magma", "102"},
    {"Ammonia Magma", "103"}, {"Methane Magma", "104"}, {"Nitrogen Magma", "105"}, {"Silicate Magma", "106"},
    {"Metallic Magma", "107"}, {"Water Geysers", "108"}, {"Carbon Dioxide Geysers", "109"},
    {"Ammonia Geysers", "110"}, {"Methane Geysers", "111"}, {"Nitrogen Geysers", "112"},
    {"Helium Geysers", "113"}, {"Silicate Vapour Geysers", "114"}, {"Rocky Magma", "150"},
};

// The journal's "StarType" values; 155 stands for all white dwarfs together.
constexpr zeile2 k_sternen_klassen[] = {
    {"O", "100"}, {"B", "101"}, {"A", "102"}, {"F", "103"}, {"G", "104"}, {"K", "105"}, {"M", "106"},
    {"L", "107"}, {"T", "108"}, {"Y", "109"}, {"TTS", "110"}, {"AeBe", "111"}, {"W", "112"}, {"WN", "113"},
    {"WNC", "114"}, {"WC", "115"}, {"WO", "116"}, {"CS", "117"}, {"C", "118"}, {"CN", "119"}, {"CJ", "120"},
    {"CH", "121"}, {"CHd", "122"}, {"MS", "123"}, {"S", "124"}, {"D", "125"}, {"DA", "126"}, {"DAB", "127"},
    {"DAO", "128"}, {"DAZ", "129"}, {"DAV", "130"}, {"DB", "131"}, {"DBZ", "132"}, {"DBV", "133"},
    {"DO", "134"}, {"DOV", "135"}, {"DQ", "136"}, {"DC", "137"}, {"DCV", "138"}, {"DX", "139"}, {"N", "140"},
    {"H", "141"}, {"X", "142"}, {"SupermassiveBlackHole", "143"}, {"A_BlueWhiteSuperGiant", "144"},
    {"F_WhiteSuperGiant", "145"}, {"M_RedSuperGiant", "146"}, {"M_RedGiant", "147"}, {"K_OrangeGiant", "148"},
    {"RoguePlanet", "149"}, {"Nebula", "150"}, {"StellarRemnantNebula", "151"}, {"D-ALL", "155"},
};

// The star names of the Canonn statistics, each with the code of the journal class it names.
constexpr zeile2 k_cannon_sterne[] = {
    {"O (Blue-White) Star", "100"}, {"B (Blue-White) Star", "101"}, {"A (Blue-White) Star", "102"},
    {"F (White) Star", "103"}, {"G (White-Yellow) Star", "104"}, {"K (Yellow-Orange) Star", "105"},
    {"M (Red dwarf) Star", "106"}, {"L (Brown dwarf) Star", "107"}, {"T (Brown dwarf) Star", "108"},
    {"Y (Brown dwarf) Star", "109"}, {"T Tauri Star", "110"}, {"Herbig Ae/Be Star", "111"},
    {"Wolf-Rayet Star", "112"}, {"C Star", "118"}, {"CN Star", "119"}, {"CJ Star", "120"},
    {"MS-type Star", "123"}, {"S-type Star", "124"}, {"White Dwarf (D) Star", "125"},
    {"White Dwarf (DA) Star", "126"}, {"White Dwarf (DAB) Star", "127"}, {"White Dwarf (DAO) Star", "128"},
    {"White Dwarf (DAZ) Star", "129"}, {"White Dwarf (DAV) Star", "130"}, {"White Dwarf (DB) Star", "131"},
    {"White Dwarf (DBZ) Star", "132"}, {"White Dwarf (DBV) Star", "133"}, {"White Dwarf (DO) Star", "134"},
    {"White Dwarf (DQV) Star", "135"}, {"White Dwarf (DQ) Star", "136"}, {"White Dwarf (DC) Star", "137"},
    {"White Dwarf (DCV) Star", "138"}, {"White Dwarf (DX) Star", "139"}, {"Neutron Star", "140"},
    {"Black Hole", "141"}, {"A (Blue-White super giant) Star", "144"}, {"F (White super giant) Star", "145"},
    {"M (Red super giant) Star", "146"}, {"M (Red giant) Star", "147"}, {"K (Yellow-Orange giant) Star", "148"},
    {"White Dwarf (ALL) Stars", "155"},
};

// A region's code is 100 plus the game's region number ("$Codex_RegionName_<n>").
constexpr const char* k_regionen[] = {
    "Galactic Centre", "Empyrean Straits", "Ryker's Hope", "Odin's Hold", "Norma Arm", "Arcadian Stream",
    "Izanami", "Inner Orion-Perseus Conflux", "Inner Scutum-Centaurus Arm", "Norma Expanse", "Trojan Belt",
    "The Veils", "Newton's Vault", "The Conduit", "Outer Orion-Perseus Conflux", "Orion-Cygnus Arm", "Temple",
    "Inner Orion Spur", "Hawking's Gap", "Dryman's Point", "Sagittarius-Carina Arm", "Mare Somnia", "Acheron",
    "Formorian Frontier", "Hieronymus Delta", "Outer Scutum-Centaurus Arm", "Outer Arm", "Aquila's Halo",
    "Errant Marches", "Perseus Arm", "Formidine Rift", "Vulcan Gate", "Elysian Shore", "Sanguineous Rim",
    "Outer Orion Spur", "Achilles's Altar", "Xibalba", "Lyra's Song", "Tenebrae", "The Abyss", "Kepler's Crest",
    "The Void",
};
// Code of the first row of `k_regionen`; the other codes follow from the position, up to 142 for
// "The Void", the 42nd row. Inserting, removing or swapping a region therefore changes the code of
// every row it moves, and records already saved would then name another region.
constexpr int k_erste_region = 101;

// The last two digits of a material's code are its atomic number.
constexpr zeile3 k_materialien[] = {
    {"Cadmium", "Cd", "248"}, {"Mercury", "Hg", "280"}, {"Molybdenum", "Mo", "242"}, {"Niobium", "Nb", "241"},
    {"Tin", "Sn", "250"}, {"Tungsten", "W", "474"}, {"Antimony", "Sb", "451"}, {"Polonium", "Po", "484"},
    {"Ruthenium", "Ru", "444"}, {"Technetium", "Tc", "443"}, {"Tellurium", "Te", "452"}, {"Yttrium", "Y", "439"},
};

// Turns a table into lines of name, tab and code, for example "Rocky body", tab, "R". Taking the
// array by reference lets the compiler deduce the row count, so a table can grow without a count
// to maintain; a bare pointer would not be accepted.
template <std::size_t n>
QStringList zeilen(const zeile2 (&tabelle)[n])
{
    QStringList liste;
    // The final length is known, so the list gets its room once instead of growing while rows are
    // appended.
    liste.reserve(qsizetype(n));
    // Goes through the rows in table order, which carries the order that first-match look-ups
    // depend on over into the list.
    for (const auto& z : tabelle)
        liste.append(QLatin1String(z.name) + QLatin1Char('\t') + QLatin1String(z.code));
    return liste;
}

}

// Gives the code for a region number of the game, or an empty string for a number outside 1 to 42,
// so a caller has to allow for the empty result. The upper limit comes from the table's size and
// follows it when regions are added at the end.
QString galaktische_region_code(qint64 nummer)
{
    // Compared before anything is added: a number near the end of the integers must not
    // overflow on its way to a code.
    if (nummer < 1 || nummer > qint64(std::size(k_regionen)))
        return {};
    // Region numbers count from 1 and `k_erste_region` is already the code of number 1, hence the
    // minus one: 18 gives 101 - 1 + 18 = 118, the code `vyk_umwelt_daten` writes beside "Inner
    // Orion Spur". Both calculations must stay in step.
    return QString::number(k_erste_region - 1 + nummer);
}

// Fills the shared vocabulary lists, which `definiere_grundvariablen` has done once at start-up.
// The tab is written as a literal here, so the result does not depend on `k_txt_tab` having been
// set before.
void vyk_umwelt_daten()
{
    // The tables are constant: filling them again gives the same rows, never doubled ones.
    e_k_planeten_daten = zeilen(k_planeten);
    // Two spellings lead to one code here: "thin sulfur dioxide atmosphere" and "thin sulphur
    // dioxide atmosphere" both give "114". A search by code from the top returns the "sulfur"
    // spelling, because its row comes first.
    e_k_atmosphaeren_typen = zeilen(k_atmosphaeren);
    e_k_vulkanismus_typen = zeilen(k_vulkanismus);
    e_sternen_klassen = zeilen(k_sternen_klassen);
    // These codes must match those in `k_sternen_klassen`: "Neutron Star" and the class "N" both
    // carry "140", which is what ties a statistics name to a journal class. Not every class has a
    // name here; "WN" (113), for one, has none.
    e_cannon_sterne = zeilen(k_cannon_sterne);
    // This list is built by appending, not by assignment, so without emptying it first a second
    // call would double its rows.
    e_galactic_regions.clear();
    // Runs along with the table: the first region is written with 101, and the increment after
    // each use gives the second 102.
    int code = k_erste_region;
    for (const char* name : k_regionen)
        e_galactic_regions.append(QLatin1String(name) + QLatin1Char('\t') + QString::number(code++));
    // Emptied for the same reason as the regions above.
    e_vyk_mats.clear();
    // The symbol takes the second column and pushes the code to the third, as in "Cadmium", "Cd",
    // "248"; in the other lists the code is in the second column. Code that splits these lines has
    // to tell the two layouts apart.
    for (const auto& m : k_materialien)
        e_vyk_mats.append(QLatin1String(m.name) + QLatin1Char('\t') + QLatin1String(m.symbol) + QLatin1Char('\t')
                          + QLatin1String(m.code));
}

}
