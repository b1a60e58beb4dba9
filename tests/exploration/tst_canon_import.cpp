// The bio statistics import: reading a statistics document into its record, the frequent values,
// what the reference entry takes, the table, and the whole run against a local server.

#include "exploration/canon_import.h"
#include "exploration/canon_statistik.h"

#include "core/datei_ein_und_ausgabe_zustand.h"
#include "core/ed_bio_daten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/journal_test_hilfe.h"
#include "support/http_test_server.h"
#include "support/test_umgebung.h"

#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

using namespace korvane_test;
namespace av = Auswertung_von_files;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

// A file that cannot be opened gives an empty array, the same as an empty document. Each test that
// calls this therefore names its files in KORVANE_ECHTE_DATEN first.
QByteArray snapshot(const QString& spezies)
{
    QFile f(canonn_ordner() + QStringLiteral("biostats/") + spezies + QStringLiteral(".json"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A record read from `json`, as the run makes it for a species.
ed_bio_auswertung gelesen(const QByteArray& json, bool* ok = nullptr)
{
    ed_bio_auswertung a;
    // Index 0 of e_namen is the species itself and has to be there before reading, because the
    // reader appends the variants behind it. "Testart - Gelb" as the first variant lands at index
    // 1.
    a.e_namen.append(QStringLiteral("Testart"));
    // The result is false when the text holds no variant; the record is handed back either way, so
    // a test can also look at what a failed read left in it.
    const bool gut = av::lies_canon_dokument(json, a);
    if (ok)
        *ok = gut;
    return a;
}

// A reference entry filled with old values that the statistics in these tests do not produce (1 to
// 2 K, "alt,", ";alt;"). A field that still holds them was not touched by the import, which is how
// the failure and cancel tests tell an unchanged species from an updated one.
std::shared_ptr<ed_bio_daten> spezies(const QString& code, const QString& name, qint64 id)
{
    auto s = std::make_shared<ed_bio_daten>();
    s->e_generelle_bezeichnug = code;
    s->e_lokale_bezeichnung = name;
    s->id = id;
    s->d_min_temp = 1;
    s->d_max_temp = 2;
    s->d_min_g = 0.5;
    s->d_max_g = 0.6;
    s->e_atmo = QStringLiteral("alt,");
    s->e_body_typen = QStringLiteral(";alt;");
    return s;
}

}

// Qt Test runs each private slot as a test of its own. A slot named X_data fills the rows for the
// slot X, and QFETCH there reads the columns by name, so names and types have to agree in both.
class tst_canon_import : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init_test_umgebung(); }
    void init()
    {
        // Runs ahead of each test and each data row. The tests write to shared globals (the
        // species list, the query address, the flag for missing bio data), so without this reset
        // one run would see the values of the one before.
        journal_test::sauberer_zustand();
        zvf::vyk_umwelt_daten();
    }

    void mindest_anzahl_data()
    {
        QTest::addColumn<qint64>("anzahl");
        QTest::addColumn<qint64>("schwelle");
        // The rows fit anzahl / 1000 + 1 in whole numbers, but at least 2: 1999 gives 1 + 1 = 2,
        // 2000 gives 3, 5500 gives 6, and 0 is lifted from 1 to 2. The qint64 casts are needed
        // because Qt Test checks the type of each value against its column.
        QTest::newRow("0") << qint64(0) << qint64(2);
        QTest::newRow("1999") << qint64(1999) << qint64(2);
        QTest::newRow("2000") << qint64(2000) << qint64(3);
        QTest::newRow("5500") << qint64(5500) << qint64(6);
        QTest::newRow("12000") << qint64(12000) << qint64(13);
    }
    void mindest_anzahl()
    {
        QFETCH(qint64, anzahl);
        QFETCH(qint64, schwelle);
        QCOMPARE(av::mindest_anzahl(anzahl), schwelle);
    }

    // Variants, counts, ranges narrowed by the temperature buckets, the distance histogram.
    void dokument_lesen()
    {
        KORVANE_ECHTE_DATEN(canonn_ordner(), "biostats/Bacterium Aurasus.json");
        // Variant 1 has both plain limits and histograms, and the empty {} bucket must be passed
        // over. Its gravity bucket from 8 to 9 holds 50 records and still has no effect: the
        // gravity range comes from "ming" and "maxg" alone. Variant 2 has only a count and a name,
        // so it adds to the total and to no range.
        const QByteArray json = R"({
          "1": { "count": 1500, "name": "Testart - Gelb",
                 "histograms": {
                   "temperature": [ {"max": 170, "min": 160, "value": 2},
                                    {"max": 200, "min": 170, "value": 3}, {},
                                    {"max": 390, "min": 380, "value": 9} ],
                   "distance": [ {"max": 20, "min": 10, "value": 5}, {"max": 40, "min": 20, "value": 2},
                                 {"max": 80, "min": 40, "value": 3} ],
                   "gravity": [ {"max": 9, "min": 8, "value": 50} ] },
                 "ming": 0, "maxg": 0.3, "mint": 150, "maxt": 400, "minp": 0, "maxp": 0.0501 },
          "2": { "count": 25, "name": "Testart - Blau" } })";
        bool ok = false;
        const ed_bio_auswertung a = gelesen(json, &ok);
        QVERIFY(ok);
        // Index 0 is the sum over the variants, 1500 + 25 = 1525, and the variants follow in the
        // same positions as in e_namen.
        QCOMPARE(a.w_ges_anz, (QList<qint64>{1525, 1500, 25}));
        QCOMPARE(a.e_namen, (QStringList{"Testart", "Testart - Gelb", "Testart - Blau"}));
        // The bucket with 2 records does not count at threshold 2: 170 to 390.
        QCOMPARE(a.d_min_temp, 170.0);
        // The buckets only narrow the plain limits: "mint" 150 rises to 170 and "maxt" 400 falls
        // to 390. The lone bucket from 380 to 390 counts with its 9 records although there is a
        // gap before it.
        QCOMPARE(a.d_max_temp, 390.0);
        // The cells in e_data are text for the table, each with a leading tab. They carry the
        // narrowed value, not the 150 of the document, and variant 2 adds no cell because it names
        // no temperature.
        QCOMPARE(a.e_data.at(1), QStringLiteral("\t170.0"));
        QCOMPARE(a.e_data.at(2), QStringLiteral("\t390.0"));
        QCOMPARE(a.d_min_gravity, 0.0);
        QCOMPARE(a.d_max_gravity, 0.3);
        QCOMPARE(a.d_min_pressure, 9999.0); // "minp" 0 is no minimum
        QCOMPARE(a.e_data.at(6), QStringLiteral("\t0.0501"));
        // The distance has no plain limits, so the histogram alone sets it. Buckets with 5 and 3
        // records pass the threshold of 2 and span 10 to 80; the one between them holds only 2 and
        // does not count, which does not split the range.
        QCOMPARE(a.d_min_dist, 10.0);
        QCOMPARE(a.d_max_dist, 80.0);

        // The same document on one line reads the same.
        const QByteArray kompakt = QJsonDocument::fromJson(snapshot(QStringLiteral("Bacterium Aurasus")))
                                       .toJson(QJsonDocument::Compact);
        // Both records are finished with dokument_abschliessen before the comparison, since the
        // table is built from finished records. Comparing whole tables covers all rows at once
        // instead of single fields.
        ed_bio_auswertung x = gelesen(snapshot(QStringLiteral("Bacterium Aurasus")));
        ed_bio_auswertung y = gelesen(kompakt);
        av::dokument_abschliessen(x);
        av::dokument_abschliessen(y);
        QCOMPARE(av::umweltdaten_tabelle({std::make_shared<ed_bio_auswertung>(x)}),
                 av::umweltdaten_tabelle({std::make_shared<ed_bio_auswertung>(y)}));
        // Two empty records would give equal tables too. These two checks make sure that the
        // document really delivered variants and atmospheres.
        QVERIFY(x.w_ges_anz.size() > 2);
        QVERIFY(x.e_atmosphaeren.size() > 1);
    }

    // Category lists: one entry per whole name, a group per variant; white dwarfs summed.
    void kategorie_listen()
    {
        const QByteArray json = R"({
          "1": { "count": 10, "histograms": {
                   "body_types": {"Rocky body": 12, "rocky ice world": 2},
                   "local_stars": {"MS-type Star": 4, "White Dwarf (DA) Star": 4},
                   "volcanic_body_types": {"Rocky body - Rocky Magma": 12, "High metal content world - Rocky Magma": 3,
                                           "Icy body - No volcanism": 7} } },
          "2": { "count": 5, "histograms": {
                   "body_types": {"Rocky body": 3},
                   "local_stars": {"S-type Star": 2} } } })";
        const ed_bio_auswertung a = gelesen(json);
        // An entry is the prefix, the name, a colon and the code, then one tab-separated group per
        // variant made of the three-digit variant number and its count. Index 0 stays free for the
        // frequent values, so the first entry is at 1.
        QCOMPARE(a.e_body_typen.at(1), QStringLiteral("BT- Rocky body:;R;\t001;12\t002;3"));
        // The sum list runs parallel to the entries: 12 from variant 1 and 3 from variant 2 give
        // 15.
        QCOMPARE(a.w_body_typen.at(1), 15);
        QCOMPARE(a.e_body_typen.at(2), QStringLiteral("BT- rocky ice world:;RI;\t001;2"));
        // "S-type Star" is a star of its own, not the last part of "MS-type Star".
        QCOMPARE(a.e_local_stars.size(), 4);
        QVERIFY(a.e_local_stars.at(3).startsWith(QStringLiteral("LS- S-type Star:")));
        QCOMPARE(a.e_local_stars.at(2), QStringLiteral("LS- White Dwarf (DA) Star:126\t001;4"));
        QCOMPARE(a.w_local_white_dwarfs, 4);
        // The document's names in their order: the high-metal world's Rocky Magma comes first.
        QCOMPARE(a.e_body_vulkanismus.at(1), QStringLiteral("VB- Rocky Magma:150\t001;3\t001;12"));
        // Both groups of the same variant count: 3 + 12 = 15.
        QCOMPARE(a.w_body_vulkanismus.at(1), 15);
        QVERIFY(a.e_body_vulkanismus.at(2).startsWith(QStringLiteral("VB- No volcanism:")));
    }

    // Counts at and beyond the 64-bit limit: a species' count and a histogram's counts keep
    // every digit, their sums stay at the limit instead of falling to 0.
    void zaehler_am_64_bit_rand_data()
    {
        QTest::addColumn<QByteArray>("zahl");
        QTest::addColumn<qint64>("anzahl");
        QTest::addColumn<qint64>("summe");
        constexpr qint64 max = std::numeric_limits<qint64>::max();
        // A double cannot hold 2^53 + 1 and would turn it into ...992, so this row fails if a
        // count takes a detour through one. The sum is the number plus the 3 of variant 2, ...996.
        QTest::newRow("2^53 + 1") << QByteArray("9007199254740993") << qint64(9007199254740993LL) << qint64(9007199254740996LL);
        // The number itself still fits, but adding 3 passes the limit by one, so the sum has to
        // stop at max.
        QTest::newRow("knapp unter 2^63") << QByteArray("9223372036854775805") << max - 2 << max;
        QTest::newRow("2^63 - 1") << QByteArray("9223372036854775807") << max << max;
    }
    void zaehler_am_64_bit_rand()
    {
        QFETCH(QByteArray, zahl);
        QFETCH(qint64, anzahl);
        QFETCH(qint64, summe);
        // The same number goes in at three places, as the variant's count, as a body type and as a
        // white dwarf, because each of them is added up separately. Variant 2 adds 3 to each sum.
        const QByteArray json = R"({ "1": { "count": )" + zahl + R"(, "histograms": {
                   "body_types": {"Rocky body": )" + zahl + R"(},
                   "local_stars": {"White Dwarf (DA) Star": )" + zahl + R"(} } },
                 "2": { "count": 3, "histograms": {
                   "body_types": {"Rocky body": 3},
                   "local_stars": {"White Dwarf (DB) Star": 3} } } })";
        const ed_bio_auswertung a = gelesen(json);
        // Only the sum at index 0 may be held at the limit; the variant's own count next to it
        // keeps its exact value.
        QCOMPARE(a.w_ges_anz, (QList<qint64>{summe, anzahl, 3}));
        QCOMPARE(a.w_body_typen.value(1), summe);
        // DA and DB are two different stars with entries of their own, yet both go into this one
        // sum, and it has to stop at the limit as well.
        QCOMPARE(a.w_local_white_dwarfs, summe);
    }

    // Regions once per number, materials at the top count, fewer than four dropped.
    void regionen_und_materialien()
    {
        const QByteArray json = R"({ "1": { "count": 300,
            "regions": ["Galactic Centre", "Inner Orion Spur", "Galactic Centre", "Nirgendwo"],
            "histograms": { "materials": {"Iron": 250, "Tungsten": 249, "Tin": 248, "Zinc": 247,
                                          "Yttrium": 250, "Mercury": 248, "Niobium": 250} } } })";
        ed_bio_auswertung a = gelesen(json);
        // Index 0 plus two regions: the second "Galactic Centre" is not entered again, and
        // "Nirgendwo" is no known region and is left out.
        QCOMPARE(a.e_regions.size(), 3);
        // Index 0 collects the regions with a comma ahead of each, the form that e_regions has in
        // the reference entry too.
        QVERIFY(a.e_regions.at(0).startsWith(u','));
        QCOMPARE(a.e_regions.at(1), QStringLiteral("GR- Galactic Centre"));
        // Top 250, limit 248: five candidates, Iron passed over, Zinc below.
        QCOMPARE(a.e_materialien.size(), 6);
        av::dokument_abschliessen(a);
        // Five candidates are enough, so finishing the record leaves the list alone.
        QCOMPARE(a.e_materialien.size(), 6);

        ed_bio_auswertung drei = gelesen(R"({"1": {"count": 3, "histograms": {"materials": {"Tin": 3, "Tungsten": 3, "Yttrium": 3}}}})");
        // Reading still keeps all three materials. The rule about fewer than four is applied only
        // by dokument_abschliessen, so a record that has not been finished can hold a list that is
        // dropped later.
        QCOMPARE(drei.e_materialien.size(), 4);
        av::dokument_abschliessen(drei);
        // What remains is the empty entry at index 0, not an empty list, so code that reads at(0)
        // goes on working.
        QCOMPARE(drei.e_materialien, QStringList{QString()});
    }

    // What a document must hold, and that nothing of one species reaches the next.
    void unbrauchbare_dokumente_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("leer") << QByteArray();
        QTest::newRow("kein JSON") << QByteArray("<html>Fehler</html>");
        // Valid JSON is not enough: this object has no variant in it, so it is refused just like
        // the text that does not parse.
        QTest::newRow("keine Variante") << QByteArray(R"({"error": "not found"})");
    }
    void unbrauchbare_dokumente()
    {
        QFETCH(QByteArray, json);
        // Starts as true so that the false below can only come from the reader.
        bool ok = true;
        const ed_bio_auswertung a = gelesen(json, &ok);
        QVERIFY(!ok);
        // The total at index 0 exists even after a failed read, with the value 0.
        QCOMPARE(a.w_ges_anz, QList<qint64>{0});
    }
    void zaehl_praefix_je_spezies()
    {
        // The result is thrown away; the call is there for the state it might leave behind. With
        // 5007 records its threshold would be 6 and its last variant number 002.
        gelesen(R"({"1": {"count": 5000}, "2": {"count": 7}})");
        // A list ahead of the first variant line takes no prefix or threshold of the species before.
        const ed_bio_auswertung b = gelesen(R"({"0": {"histograms": {"atmos_types": {"Thin Ammonia": 3},
                                                   "distance": [{"max": 5, "min": 1, "value": 1}]}}, "1": {"count": 1}})");
        // The group is a bare count. A leftover variant number would have made it "002;3".
        QVERIFY(b.e_atmosphaeren.at(1).endsWith(QStringLiteral("\t3")));
        QVERIFY(!b.e_atmosphaeren.at(1).contains(u';'));
        // The bucket holds a single record and still counts, because no threshold applies yet.
        // With the 6 of the species before it would have been dropped and the distance left unset.
        QCOMPARE(b.d_max_dist, 5.0);
    }

    // The worked example: 40 records, three variants, T = 6.
    void haeufige_werte()
    {
        ed_bio_auswertung a;
        a.e_namen = QStringList{"Art", "V1", "V2", "V3"};
        a.w_ges_anz = {40, 20, 10, 10};
        a.e_atmosphaeren = QStringList{QString(), "AT- Thin Ammonia:102\t001;5\t003;4", "AT- Thin Neon:110\t002;6"};
        a.w_atmosphaeren = {0, 9, 6};
        av::ermittle_haeufige_werte(a, av::canon_kategorie::atmosphaeren);
        // A value has to lie above T, not on it: Thin Ammonia with 9 is frequent and its code goes
        // to index 0, Thin Neon with exactly 6 is not.
        QCOMPARE(a.e_atmosphaeren.at(0), QStringLiteral("102,"));
        // The numbered groups are spread over fixed columns, the sum first and then one cell per
        // variant. V2 has no records here, so its cell stays empty and the 4 of V3 remains in the
        // third column.
        QCOMPARE(a.e_atmosphaeren.at(1), QStringLiteral("AT- Thin Ammonia:102\t9\t5\t\t4"));
        // A value that is not frequent loses its code but keeps its line and its counts.
        QCOMPARE(a.e_atmosphaeren.at(2), QStringLiteral("AT- Thin Neon:\t6\t\t6\t"));

        // A cell of a variant the record has no name for has no column (and no crash).
        ed_bio_auswertung b;
        b.e_namen = QStringList{"Art", "V1"};
        b.w_ges_anz = {4, 4};
        // The record knows only variant 1. Numbers 007 and 000 point beyond its columns on either
        // side and must not be used as an index unchecked.
        b.e_body_typen = QStringList{QString(), "BT- Rocky body:;R;\t001;3\t007;1\t000;2"};
        b.w_body_typen = {0, 6};
        av::ermittle_haeufige_werte(b, av::canon_kategorie::body_typen);
        QCOMPARE(b.e_body_typen.at(0), QStringLiteral(";R;"));
        // The sum stays 6 as it was counted, although only the 3 of variant 1 finds a column, so
        // the cells of a line need not add up to its sum.
        QCOMPARE(b.e_body_typen.at(1), QStringLiteral("BT- Rocky body:;R;\t6\t3"));
    }

    void referenz_uebertragen_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("min_t");
        QTest::addColumn<double>("max_t");
        QTest::addColumn<double>("max_g");
        QTest::addColumn<QString>("atmo");
        QTest::addColumn<QString>("body");
        // Statistics: 165.4 to 345.2 K, gravity up to 0.31, atmosphere "102,", bodies ";R;;HMC;".
        QTest::newRow("gerundet") << "$Codex_Ent_Fungoids_01_Name" << 165.0 << 346.0 << 0.31 << "102," << ";R;;HMC;";
        QTest::newRow("Stratum 07") << "$Codex_Ent_Stratum_07_Name" << 165.0 << 346.0 << 0.31 << "102," << ";R;;HMC;";
        // The code is written in a different case here, and both Stratum rows expect the plain
        // result.
        QTest::newRow("Stratum 02") << "$codex_ent_stratum_02_Name" << 165.0 << 346.0 << 0.31 << "102," << ";R;;HMC;";
        QTest::newRow("Recepta 02") << "$Codex_Ent_Recepta_02_Name" << 165.0 << 346.0 << 0.31 << ";114;" << ";R;;HMC;";
        // For this code fixed body types replace those of the statistics altogether. Recepta 02
        // above keeps the statistics' bodies and has only its atmosphere replaced.
        QTest::newRow("Recepta 01") << "$Codex_Ent_Recepta_01_Name" << 165.0 << 346.0 << 0.31 << ";114;" << ";HMC;;RI;;I;";
        // Both ends of the temperature and the top gravity are fixed here, while Tussocks 06 fixes
        // only the upper temperature and keeps the 165 of the statistics. The two codes differ in
        // case, so the match must ignore it.
        QTest::newRow("Tussocks 07") << "$Codex_Ent_tussocks_07_Name" << 170.0 << 175.0 << 0.27 << "102," << ";R;;HMC;";
        QTest::newRow("Tussocks 06") << "$Codex_Ent_Tussocks_06_Name" << 165.0 << 195.0 << 0.27 << "102," << ";R;;HMC;";
        // Here the body type is added behind those of the statistics instead of replacing them.
        QTest::newRow("Bacterial 12") << "$Codex_Ent_Bacterial_12_Name" << 165.0 << 346.0 << 0.31 << "102," << ";R;;HMC;;RI;";
    }
    void referenz_uebertragen()
    {
        QFETCH(QString, code);
        QFETCH(double, min_t);
        QFETCH(double, max_t);
        QFETCH(double, max_g);
        QFETCH(QString, atmo);
        QFETCH(QString, body);
        ed_bio_auswertung a;
        a.d_min_temp = 165.4;
        a.d_max_temp = 345.2;
        a.d_min_gravity = 0.0412;
        a.d_max_gravity = 0.31;
        // The transfer reads only index 0, the frequent values. A fresh record already has this
        // entry in its lists, so it can be assigned without appending.
        a.e_atmosphaeren[0] = QStringLiteral("102,");
        a.e_body_typen[0] = QStringLiteral(";R;;HMC;");
        auto s = spezies(code, QStringLiteral("Art"), 101001);
        av::uebertrage_in_referenz(*s, a);
        QCOMPARE(s->d_min_temp, min_t);
        QCOMPARE(s->d_max_temp, max_t);
        QCOMPARE(s->d_min_g, 0.0412);
        QCOMPARE(s->d_max_g, max_g);
        QCOMPARE(s->e_atmo, atmo);
        QCOMPARE(s->e_body_typen, body);
        // The transfer writes to the record as well: the gravity limit of the Tussocks goes back
        // into it, so a table made afterwards shows 0.27 like the reference and not 0.31.
        QCOMPARE(a.d_max_gravity, code.contains(QLatin1String("tussocks"), Qt::CaseInsensitive) ? 0.27 : 0.31);
    }

    // A record the document left at its start values empties nothing of the reference.
    void start_werte_bleiben_alt()
    {
        ed_bio_auswertung a;
        auto s = spezies(QStringLiteral("$Codex_Ent_Fungoids_01_Name"), QStringLiteral("Art"), 101001);
        s->d_min_d = 10;
        s->d_max_d = 20;
        s->e_regions = QStringLiteral(",101");
        a.d_min_dist = 10000000; // a distance histogram without a counted bucket
        av::uebertrage_in_referenz(*s, a);
        // Every value has to be the one set by spezies() or by the lines above. The start value
        // 10000000, for example, must not arrive in d_min_d, which stays at 10.
        QCOMPARE(s->d_min_temp, 1.0);
        QCOMPARE(s->d_max_temp, 2.0);
        QCOMPARE(s->d_min_g, 0.5);
        QCOMPARE(s->d_max_g, 0.6);
        QCOMPARE(s->d_min_d, 10.0);
        QCOMPARE(s->d_max_d, 20.0);
        QCOMPARE(s->e_atmo, QStringLiteral("alt,"));
        QCOMPARE(s->e_regions, QStringLiteral(",101"));
    }

    void tabelle()
    {
        const QStringList leer = av::umweltdaten_tabelle({});
        // Without records two header lines remain, one for the statistics and one for the regions,
        // followed by a line for each known region.
        QCOMPARE(leer.size(), 2 + zvf::e_galactic_regions.size());
        QVERIFY(leer.front().startsWith(QStringLiteral("Name\tBezeichnung\tWerte ges.\tWerte 1\t")));
        QCOMPARE(leer.at(1), QStringLiteral("\tRegion\tInterne Nummer"));

        auto a = std::make_shared<ed_bio_auswertung>(gelesen(R"({"1": {"count": 3, "name": "Testart - Rot", "mint": 200,
            "histograms": {"temperature": [{"max": 210, "min": 190, "value": 3}],
                           "local_stars": {"White Dwarf (DA) Star": 3}}}})"));
        av::dokument_abschliessen(*a);
        const QStringList t = av::umweltdaten_tabelle({a});
        QCOMPARE(t.at(1), QStringLiteral("Testart\tNamen\tTestart - Rot"));
        QCOMPARE(t.at(2), QStringLiteral("Testart\tAnzahl Daten\t3\t3"));
        // The overall value comes first, then the cell of the variant. The bucket from 190 to 210
        // counts, but it can only raise the minimum, and 190 lies below "mint" 200, so 200 stays.
        QCOMPARE(t.at(3), QStringLiteral("Testart\tMin T\t200.0\t200.0\t"));
        // The document has no "maxt". The bucket's upper end of 210 does not stand in for it, so
        // the overall value is the start value 0.0 and the variant has no cell.
        QCOMPARE(t.at(4), QStringLiteral("Testart\tMax T\t0.0\t"));
        QVERIFY(t.contains(QStringLiteral("Testart\tLS- White Dwarfs Summe\t3")));
        QVERIFY(!t.join(u'\n').contains(QStringLiteral("BM- Besondere")));
    }

    void adresse_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("adresse");
        QTest::newRow("zwei Blanks") << "Tussock Albata X" << "http://h/q/Tussock%20Albata%20X";
        // Left as they are, # and ? would end the path and the server would be asked for a shorter
        // name, so they are encoded together with the blank and &.
        QTest::newRow("Sonderzeichen") << "A&B#C?" << "http://h/q/A%26B%23C%3F";
        // A slash would lead to a different path on the server. Such a name gives an empty address
        // instead of an encoded one, and so does a name made only of blanks.
        QTest::newRow("Schraegstrich") << "../etc" << "";
        QTest::newRow("Ordner") << "a/b" << "";
        QTest::newRow("leer") << " " << "";
    }
    void adresse()
    {
        QFETCH(QString, name);
        QFETCH(QString, adresse);
        QCOMPARE(av::canon_adresse(QStringLiteral("http://h/q/"), name), adresse);
    }

    // The whole run against a local server: good documents update their species; a 404, a slow
    // answer and an empty body leave theirs as they were; the table is offered; the notice shows.
    void lauf_gegen_server()
    {
        KORVANE_ECHTE_DATEN(canonn_ordner(), "biostats/Bacterium Aurasus.json", "biostats/Stratum Tectonicas.json",
                            "biostats/Osseus Discus.json");
        HttpTestServer server;
        QVERIFY(server.starte());
        // The server has to be running first, since its address is taken for the query path. The
        // trailing slash is needed because the species name is simply put behind it.
        Datei_ein_und_ausgabe::e_html_pfad_cannon_bios = server.adresse() + QStringLiteral("/query/biostats/");
        server.setze(QStringLiteral("/query/biostats/Bacterium%20Aurasus"), 200, snapshot(QStringLiteral("Bacterium Aurasus")));
        server.setze(QStringLiteral("/query/biostats/Stratum%20Tectonicas"), 200, snapshot(QStringLiteral("Stratum Tectonicas")));
        // A good document that comes after 3000 ms, far beyond the limit of 500 ms set for the
        // import below. The species must fail for its lateness alone.
        server.setze(QStringLiteral("/query/biostats/Osseus%20Discus"), 200, snapshot(QStringLiteral("Osseus Discus")), 3000);
        server.setze(QStringLiteral("/query/biostats/Tubus%20Conifer"), 200, QByteArray());
        auto bakterie = spezies(QStringLiteral("$Codex_Ent_Bacterial_01_Name"), QStringLiteral("Bacterium Aurasus"), 101001);
        auto fehlt = spezies(QStringLiteral("$Codex_Ent_Fungoids_09_Name"), QStringLiteral("Fungoida Nirgends"), 101002);
        auto langsam = spezies(QStringLiteral("$Codex_Ent_Osseus_02_Name"), QStringLiteral("Osseus Discus"), 101003);
        auto leer = spezies(QStringLiteral("$Codex_Ent_Tubus_03_Name"), QStringLiteral("Tubus Conifer"), 101004);
        // Has the same name as stratum, for which the server holds a good document. If this entry
        // were asked for, it would be updated and the path would count two requests instead of
        // one.
        auto sonder = spezies(QStringLiteral("$Codex_Ent_Seed_Name"), QStringLiteral("Stratum Tectonicas"), 900004);
        auto stratum = spezies(QStringLiteral("$Codex_Ent_Stratum_07_Name"), QStringLiteral("Stratum Tectonicas"), 101005);
        zvf::cl_liste_aller_gef_bios = {bakterie, fehlt, langsam, leer, sonder, stratum};
        // One copy serves for all the unchanged species, since spezies() gives each of them the
        // same old values.
        const ed_bio_daten vorher = *fehlt;
        // Set beforehand so that the check at the end proves that the run clears it.
        zvf::flag_keine_bio_daten_zum_ermitteln = true;

        TestOrdner ordner;
        AufzeichnendeDienste dienste;
        dienste.antworte(QStringLiteral("datei_speichern_dialog"), ordner.datei(QStringLiteral("Umweldaten_bios.txt")));
        av::canon_bio_import import;
        import.zeitlimit_ms = 500;
        // Both spies are connected before the start; a signal sent earlier than that would not be
        // recorded.
        QSignalSpy fortschritt(&import, &av::canon_bio_import::fortschritt);
        QSignalSpy ende(&import, &av::canon_bio_import::beendet);
        QVERIFY(import.starte(true));
        // A second start during a run is refused and must not disturb the first, which still has
        // to finish with the counts below.
        QVERIFY(!import.starte(true));
        QVERIFY(ende.wait(10000));
        // The argument tells whether the run was cancelled. Failed species do not make it true.
        QCOMPARE(ende.at(0).at(0).toBool(), false);
        // Six entries less the special one. Progress is reported for failed species too, otherwise
        // it would stop at 2.
        QCOMPARE(fortschritt.size(), 5); // the special species is not asked for

        // The failures stand in the order of the species list, and together with the two evaluated
        // species they make up the five that were asked for.
        QCOMPARE(import.fehlgeschlagen(), (QStringList{"Fungoida Nirgends", "Osseus Discus", "Tubus Conifer"}));
        QCOMPARE(import.auswertungen().size(), 2);
        QCOMPARE(server.anzahl_anfragen(QStringLiteral("/query/biostats/Stratum%20Tectonicas")), 1);
        // Updated from its document.
        QVERIFY(bakterie->d_min_temp > 50 && bakterie->d_max_temp > 300);
        QVERIFY(bakterie->e_atmo != QStringLiteral("alt,"));
        // The limits are whole numbers because the values pass through uebertrage_in_referenz,
        // which rounds them outwards.
        QCOMPARE(stratum->d_min_temp, 165.0);
        QCOMPARE(stratum->d_max_temp, 346.0);
        // Unchanged after the failures.
        for (const auto& s : {fehlt, langsam, leer, sonder}) {
            QCOMPARE(s->d_min_temp, vorher.d_min_temp);
            QCOMPARE(s->d_max_g, vorher.d_max_g);
            QCOMPARE(s->e_atmo, vorher.e_atmo);
            QCOMPARE(s->e_body_typen, vorher.e_body_typen);
        }
        // The table file and the closing notice.
        const QString datei = QString::fromUtf8(ordner.lies(QStringLiteral("Umweldaten_bios.txt")));
        QVERIFY(datei.startsWith(QStringLiteral("Name\tBezeichnung")));
        QVERIFY(datei.contains(QStringLiteral("Bacterium Aurasus\tAnzahl Daten\t")));
        QCOMPARE(dienste.anzahl(QStringLiteral("hinweis_weiter")), 1);
        QCOMPARE(dienste.anzahl(QStringLiteral("piep")), 1);
        QVERIFY(!zvf::flag_keine_bio_daten_zum_ermitteln);
    }

    // Cancelled: what is done stays, the rest keeps its values, no table, no notice.
    void lauf_abbrechen()
    {
        KORVANE_ECHTE_DATEN(canonn_ordner(), "biostats/Osseus Discus.json");
        HttpTestServer server;
        QVERIFY(server.starte());
        Datei_ein_und_ausgabe::e_html_pfad_cannon_bios = server.adresse() + QStringLiteral("/query/biostats/");
        // The delay of 2000 ms keeps the answer open, so the cancel below hits a request that is
        // still running.
        server.setze(QStringLiteral("/query/biostats/Osseus%20Discus"), 200, snapshot(QStringLiteral("Osseus Discus")), 2000);
        auto s = spezies(QStringLiteral("$Codex_Ent_Osseus_02_Name"), QStringLiteral("Osseus Discus"), 101003);
        zvf::cl_liste_aller_gef_bios = {s};
        AufzeichnendeDienste dienste;
        av::canon_bio_import import;
        QSignalSpy ende(&import, &av::canon_bio_import::beendet);
        QSignalSpy fortschritt(&import, &av::canon_bio_import::fortschritt);
        QVERIFY(import.starte(true));
        // wait() counts only signals sent while it waits, so the progress has to come from the
        // event loop after starte() has returned, and before the answer is there.
        QVERIFY(fortschritt.wait(2000));
        import.abbrechen();
        // There is no waiting in between: abbrechen() has to send beendet before it returns.
        QCOMPARE(ende.size(), 1);
        QCOMPARE(ende.at(0).at(0).toBool(), true);
        // Longer than the server's delay, so a late answer would have arrived by now. It must
        // neither end the run a second time nor change the species.
        QTest::qWait(2500);
        QCOMPARE(ende.size(), 1);
        QCOMPARE(s->d_min_temp, 1.0);
        QCOMPARE(dienste.anzahl(QStringLiteral("datei_speichern_dialog")), 0);
        QVERIFY(!import.laeuft());
    }
};

// Gives the test an event loop without a graphical interface; the local server, the requests and
// the waiting spies depend on it. The moc include after it is needed because the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(tst_canon_import)
#include "tst_canon_import.moc"
