// The bio prediction: the reference tables and their look-ups, the species and genus look-ups,
// the scoring of a species against a body, the two ways of choosing, the value range, and a
// body of the real journals scanned through the Scan handling.

#include "exploration/bio_arten.h"
#include "exploration/bio_suche.h"
#include "exploration/bio_vorhersage.h"
#include "exploration/referenz_abfragen.h"

#include "core/ed_bio_daten.h"
#include "core/ed_systeme.h"
#include "core/grund_funktionen_zustand.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "erkundung_test_hilfe.h"
#include "journal/event_auswertung.h"
#include "programm/anbindungen.h"
#include "programm/module_zuruecksetzen.h"
#include "support/test_umgebung.h"

#include <QFile>
#include <QtTest>

namespace zvf = zentrale_variablen_festlegungen;
using namespace erkundung_test;

namespace {

// An entry for tests that need little more than id, code name and value. The atmosphere codes are
// a default, which the journal test overwrites with its own.
std::shared_ptr<ed_bio_daten> spezies(qint64 id, const QString& code, qint64 wert)
{
    auto s = std::make_shared<ed_bio_daten>();
    s->id = id;
    s->e_generelle_bezeichnug = code;
    s->m_wert = wert;
    s->e_atmo = QStringLiteral("103,104");
    return s;
}

// The scoring example's body: every criterion of the example species is met.
ed_body beispiel_koerper()
{
    // Chosen against beispiel_spezies: 165 lies between 140 and 190, 0.12 between 0.04 and 0.28,
    // 0.006 between 0.003 and 0.1. A change here shifts the scores in mit_punkten and punkte_data,
    // whose altered bounds are set around these three numbers.
    ed_body b;
    b.e_typ_kurz = QStringLiteral("R");
    b.e_atmosph_typ = QStringLiteral("103");
    b.e_volcanism = QStringLiteral("100");
    b.d_surface_temp = 165;
    b.d_suface_gravity = 0.12;
    b.d_suface_pressure = 0.006;
    b.e_mats = QStringLiteral("248,250");
    // Entries are separated by commas and end in the star code, a semicolon and the luminosity
    // class. Here the code is 105, one of the three in the species' star list.
    b.e_stern_typen = QStringLiteral(",A-105;V");
    return b;
}

ed_bio_daten beispiel_spezies()
{
    ed_bio_daten s;
    s.id = 101001;
    s.e_generelle_bezeichnug = QStringLiteral("$Codex_Ent_Bacterial_01_Name");
    // Each body type stands between its own pair of semicolons, unlike the other lists, which are
    // separated by plain commas.
    s.e_body_typen = QStringLiteral(";R;;I;");
    s.e_atmo = QStringLiteral("103,104");
    s.e_local_stars = QStringLiteral("104,105,106");
    s.e_vulkanismus = QStringLiteral("100");
    s.e_regions = QStringLiteral("101,118");
    s.e_mats = QStringLiteral("248");
    s.d_min_temp = 140;
    s.d_max_temp = 190;
    s.d_min_g = 0.04;
    s.d_max_g = 0.28;
    s.d_min_p = 0.003;
    s.d_max_p = 0.1;
    return s;
}

// A species of the worked example's kind that scores `punkte` against `beispiel_koerper`.
std::shared_ptr<ed_bio_daten> mit_punkten(qint64 id, int punkte, qint64 wert)
{
    // A fresh copy each time, so changing one species doesn't touch another. Id and value are
    // replaced but the code name is the same for all of them, so tests using these entries tell
    // them apart by id.
    auto s = std::make_shared<ed_bio_daten>(beispiel_spezies());
    s->id = id;
    s->m_wert = wert;
    switch (punkte) {
    case 53: break;
    // 170 lies above the body's 165 and costs the 5 points of one temperature bound: 53 + 5 = 58.
    case 58: s->d_min_temp = 170; break;                       // lower temperature bound
    // The body's 0.12 is below 0.2 and above 0.1, so both bounds fail at once. The lower one costs
    // 3 points and the upper one 5, which makes 61.
    case 61: s->d_min_g = 0.2; s->d_max_g = 0.1; break;        // both gravity bounds
    case 99:                                                   // class, atmosphere, region, pressure
        // Class and atmosphere cost 20 each, the region 3 and the lower pressure bound 3: 53 + 46
        // = 99.
        s->e_body_typen = QStringLiteral(";X;");
        s->e_atmo = QStringLiteral("105");
        s->e_regions = QStringLiteral("120");
        s->d_min_p = 0.007;
        break;
    case 100:                                                  // class, star, volcanism, region, 3 bounds
        // Class 20, star 10, volcanism 5, region 3 and three bounds of 3 each make 47, so 53
        // becomes 100. The atmosphere still fits, which keeps this one point above the 99 case.
        s->e_body_typen = QStringLiteral(";X;");
        s->e_local_stars = QStringLiteral("106");
        s->e_vulkanismus = QStringLiteral("101");
        s->e_regions = QStringLiteral("120");
        s->d_min_g = 0.2;
        s->d_min_p = 0.007;
        s->d_max_p = 0.005;
        break;
    // Aborts the run, so a mistyped score can't pass as an unchanged species with 53.
    default: qFatal("no such score in the example");
    }
    return s;
}

}

// Score, choice and range build on each other: bio_punkte rates a species against a body, where
// lower is better, ermittele_mgl_bios_aus_scan1 picks species by these scores, and the value range
// follows from the picked entries. Each step is tested alone with small tables first; the last
// test then runs all of them through the Scan handling.
class tst_bio_vorhersage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { korvane_test::init_test_umgebung(); }
    void init()
    {
        // Runs before each data row too, so each row starts from reset modules with their
        // connections set up again. The tests fill the species and genus lists after this point.
        Grund_funktionen::alle_module_zuruecksetzen();
        Grund_funktionen::alle_anbindungen_einrichten();
    }

    // The seven tables after the set-up: their sizes and each row's fields.
    void tabellen()
    {
        // The tables are held by address, which lets the loop recognise the material table among
        // them. That one has three fields to a row and so two tabs; the others have two fields and
        // one tab.
        const std::pair<const QStringList*, int> tabellen[] = {
            {&zvf::e_k_planeten_daten, 19}, {&zvf::e_k_atmosphaeren_typen, 67}, {&zvf::e_k_vulkanismus_typen, 17},
            {&zvf::e_sternen_klassen, 53},  {&zvf::e_cannon_sterne, 41},       {&zvf::e_galactic_regions, 42},
            {&zvf::e_vyk_mats, 12}};
        for (const auto& [tabelle, zeilen] : tabellen) {
            QCOMPARE(tabelle->size(), zeilen);
            for (const QString& z : *tabelle)
                QCOMPARE(z.count(u'\t'), tabelle == &zvf::e_vyk_mats ? 2 : 1);
        }
        // A reset leaves the constants as they were, never doubled.
        Grund_funktionen::alle_module_zuruecksetzen();
        // A set-up that appended its rows a second time would give 134 here.
        QCOMPARE(zvf::e_k_atmosphaeren_typen.size(), 67);
    }

    void abfragen_data()
    {
        // art names the look-up to call. The expected value is text throughout, because some
        // look-ups return a code as text and others a number.
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("erwartet");
        // The exact row before containment: the thin variant must not take its code.
        QTest::newRow("Atmosphäre genau") << "atmo" << "carbon dioxide atmosphere" << "144";
        QTest::newRow("Atmosphäre genau, dick") << "atmo" << "thick water atmosphere" << "184";
        // No row has to equal the text: a part that matches is enough, which is how the short
        // "thin argon" still finds its code.
        QTest::newRow("Atmosphäre enthalten") << "atmo" << "thin argon" << "103";
        QTest::newRow("Atmosphäre Bindestrich") << "atmo" << "Thin Carbon Dioxide-Rich" << "106";
        QTest::newRow("Atmosphäre sulphur") << "atmo" << "thin sulphur dioxide atmosphere" << "114";
        // Empty and unknown are kept apart: an empty text means no atmosphere and gives 100, a
        // text that fits no row gives 999. Volcanism follows the same pattern, while the star and
        // material id look-ups answer 0 for an unknown text.
        QTest::newRow("Atmosphäre leer") << "atmo" << "" << "100";
        QTest::newRow("Atmosphäre unbekannt") << "atmo" << "plasma atmosphere" << "999";
        QTest::newRow("Vulkanismus Spieltext") << "vulk" << "minor rocky magma volcanism" << "150";
        QTest::newRow("Vulkanismus keiner") << "vulk" << "No volcanism" << "100";
        QTest::newRow("Vulkanismus leer") << "vulk" << "" << "100";
        QTest::newRow("Vulkanismus Zeile") << "vulk_zeile" << "major water magma volcanism" << "Water Magma:101";
        // A known text gives name and code as "Water Magma:101", the unknown one carries an extra
        // semicolon at its end. Code that splits this text has to cope with both.
        QTest::newRow("Vulkanismus unbekannt") << "vulk_zeile" << "lava lamps" << "unknown:999;";
        QTest::newRow("Sternklasse genau") << "stern" << "DA" << "126";
        QTest::newRow("Sternklasse unbekannt") << "stern" << "Q" << "0";
        QTest::newRow("Canonn-Stern") << "canon" << "white dwarf (dbv) star" << "133";
        QTest::newRow("Region") << "region" << "galactic centre" << "101";
        QTest::newRow("Region letzte") << "region" << "The Void" << "142";
        QTest::newRow("Material nach Name") << "mat_id" << "Tungsten" << "474";
        // This look-up compares names, so the symbol finds nothing. The one for material numbers,
        // tested in the next row, does accept a symbol and ignores its case.
        QTest::newRow("Material nicht nach Symbol") << "mat_id" << "W" << "0";
        QTest::newRow("Materialnummer nach Symbol") << "mat_nr" << "cd" << "248";
        QTest::newRow("Materialnummer unbekannt") << "mat_nr" << "iron" << "";
        // Iron and nickel have no code in the table and drop out without leaving an empty place
        // between the commas.
        QTest::newRow("Materialien eines Scans") << "mats"
                                                 << "[ { Name:iron, Percent:22.3 }, { Name:cadmium, Percent:1.7 }, "
                                                    "{ Name:nickel, Percent:16.8 }, { Name:tin, Percent:0.9 } ]"
                                                 << "248,250";
        QTest::newRow("Materialien ohne Namen") << "mats" << "[ ]" << "";
    }
    void abfragen()
    {
        QFETCH(QString, art);
        QFETCH(QString, text);
        QFETCH(QString, erwartet);
        QString ist;
        // The last branch takes whatever is not named before it, which is how the rows with "mats"
        // get there.
        if (art == u"atmo")
            ist = Suchen::ermittle_atmosphaeren_nr(text);
        else if (art == u"vulk")
            ist = Suchen::ermittle_vulkanismus_nr(text, false);
        else if (art == u"vulk_zeile")
            ist = Suchen::ermittle_vulkanismus_nr(text, true);
        else if (art == u"stern")
            ist = QString::number(Suchen::ermittele_stern_id(text));
        else if (art == u"canon")
            ist = QString::number(Suchen::ermittele_canon_stern_id(text));
        else if (art == u"region")
            ist = QString::number(Suchen::suche_galactic_region_id(text));
        else if (art == u"mat_id")
            ist = QString::number(Suchen::suche_material_id(text));
        else if (art == u"mat_nr")
            ist = Suchen::ermittele_vyk_mat_nr(text);
        else
            ist = Suchen::ermittele_bio_mats_von_planet(text);
        QCOMPARE(ist, erwartet);
    }

    // A material's code is that of the first row holding the name right before a TAB, letter
    // case ignored, wherever in the row (a symbol's field as well, and a longer name ending so).
    void mat_nr_wie_suche_nach_name_und_tab()
    {
        // The test replaces a table that other tests read and that the set-up fills, so the rows
        // are kept here and put back at the end.
        const QStringList vorher = zvf::e_vyk_mats;
        // Each row holds a special case. "nickel" is found at the end of "Xnickel"; "k" is found
        // through the Kelvin sign, which folds to k when case is ignored; "in\tName" reaches
        // across two fields and so gets "Name" as its code. The row without a tab can't match at
        // all.
        zvf::e_vyk_mats = {QStringLiteral("Iron\tFe\t248"), QStringLiteral("Xnickel\tNi\t250"),
                           QStringLiteral("Kelvin\t\u212A\t1"), QStringLiteral("Tab\tin\tName\t7"),
                           QStringLiteral("ohne Tabulator"), QStringLiteral("\tLeer\t9")};
        // The empty name searches for a bare tab, finds it in the first row and so gives 248.
        // "Leer" gives 9, because the empty field before it counts as the first.
        for (const QString& name : {QStringLiteral("iron"), QStringLiteral("IRON"), QStringLiteral("fe"),
                                    QStringLiteral("nickel"), QStringLiteral("k"), QStringLiteral("in\tName"),
                                    QString(), QStringLiteral("zinc"), QStringLiteral("Tabulator"),
                                    QStringLiteral("ohne Tabulator"), QStringLiteral("Leer")}) {
            // A plain search written out here supplies the expected code, so the look-up is
            // measured against the rule itself and not against a fixed list. The loop stops at the
            // first row that fits, and field 2, counted from 0, is the third one.
            QString soll;
            for (const QString& zeile : std::as_const(zvf::e_vyk_mats)) {
                if (QStringView(zeile).indexOf(name + u'\t', 0, Qt::CaseInsensitive) >= 0) {
                    soll = zeile.section(u'\t', 2, 2);
                    break;
                }
            }
            QCOMPARE(Suchen::ermittele_vyk_mat_nr(name), soll);
        }
        // A planet's materials: the codes of its names in their order, those without one left out.
        zvf::e_vyk_mats.append(QStringLiteral("Ohne\tOh\t"));
        // The result is "250,248,1,248,248": the same code may appear more than once. "zinc" has
        // no row and "ohne" has one with an empty code, and both are left out alike.
        const QStringList namen{QStringLiteral("nickel"), QStringLiteral("zinc"), QStringLiteral("IRON"),
                                QStringLiteral("ohne"), QStringLiteral("k"), QStringLiteral("iron"), QStringLiteral("Fe")};
        QString materialien = QStringLiteral("[ ");
        QStringList soll;
        for (const QString& name : namen) {
            materialien += QStringLiteral("{ Name:%1, Percent:1.5 }, ").arg(name);
            const QString code = Suchen::ermittele_vyk_mat_nr(name);
            if (!code.isEmpty())
                soll.append(code);
        }
        materialien += QStringLiteral("]");
        QCOMPARE(Suchen::ermittele_bio_mats_von_planet(materialien), soll.join(u','));
        zvf::e_vyk_mats = vorher;
    }

    // A name gives the entry's id, a numeric text the entry's position; the position found is
    // left in the index.
    void bio_id_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("als_genus");
        QTest::addColumn<qint64>("ergebnis");
        QTest::addColumn<qint64>("index");
        // Letter case and a closing semicolon make no difference: the table holds the name with
        // capitals and without the semicolon.
        QTest::newRow("Spezies nach Name") << "$codex_ent_stratum_02_name;" << false << qint64(102002) << qint64(1);
        QTest::newRow("Spezies-Id -> Position") << "102002" << false << qint64(1) << qint64(1);
        // The short number is looked up in the genus list, where 102 is also at position 1. The
        // result therefore doesn't tell which of the two lists the position belongs to; the caller
        // has to know that from the text it passed.
        QTest::newRow("Genus-Id -> Position") << "102" << false << qint64(1) << qint64(1);
        QTest::newRow("_Genus_ geht zum Genus") << "$Codex_Ent_Stratum_Genus_Name;" << false << qint64(102) << qint64(1);
        // With the flag set, a species name leads to its genus: "Bacterial" is part of the code
        // name, so the result is 101 at position 0.
        QTest::newRow("Name als Genus") << "$Codex_Ent_Bacterial_01_Name" << true << qint64(101) << qint64(0);
        // The text starts with a digit and so counts as a number. Nothing has the id 12, yet the
        // 12 stays in the index, so after a result of -1 the index must not be used as a position.
        QTest::newRow("unbekannte Id") << "12abc" << false << qint64(-1) << qint64(12);
        QTest::newRow("unbekannter Name") << "$Codex_Ent_X_01_Name" << false << qint64(-1) << qint64(-1);
    }
    void bio_id()
    {
        QFETCH(QString, text);
        QFETCH(bool, als_genus);
        QFETCH(qint64, ergebnis);
        QFETCH(qint64, index);
        zvf::cl_liste_aller_gef_bios = {spezies(101001, QStringLiteral("$Codex_Ent_Bacterial_01_Name"), 0),
                                        spezies(102002, QStringLiteral("$Codex_Ent_Stratum_02_Name"), 0)};
        auto genus = [](qint64 id, const QString& name, qint64 m) {
            auto g = std::make_shared<ed_bio_daten>();
            g->id = id;
            g->e_generelle_bezeichnug = name;
            g->m_wert = m;
            return g;
        };
        zvf::cl_bio_entf = {genus(101, QStringLiteral("Bacterial"), 500), genus(102, QStringLiteral("Stratum"), 500)};
        QCOMPARE(Suchen::ermittele_bio_id(text, als_genus), ergebnis);
        // The index is a global that the call sets as a second result. It has to be read before
        // the next look-up overwrites it.
        QCOMPARE(Grund_funktionen::w_inf_biodaten_index, index);
    }

    // The scoring table on the worked example: each row changes one value of the species.
    void punkte_data()
    {
        QTest::addColumn<QString>("was");
        QTest::addColumn<double>("wert");
        QTest::addColumn<int>("punkte");
        // The score is 140 less the points earned. Everything met earns 20 for the class, 20 for
        // the atmosphere, 10 for the star, 5 for materials, 10 for temperature, 5 for volcanism, 8
        // for gravity, 6 for pressure and 3 for the region: 87, which leaves 53.
        QTest::newRow("alles erfüllt") << "" << 0.0 << 53;
        // A temperature equal to a bound doesn't fulfil it and costs 5, whereas gravity and
        // pressure equal to a bound still do, as the rows below show.
        QTest::newRow("Temperatur = Minimum: streng") << "min_temp" << 165.0 << 58;
        QTest::newRow("Temperatur = Maximum: streng") << "max_temp" << 165.0 << 58;
        QTest::newRow("Schwerkraft = Minimum: eingeschlossen") << "min_g" << 0.12 << 53;
        QTest::newRow("Schwerkraft über Maximum") << "max_g" << 0.11 << 58;
        QTest::newRow("Druck = Maximum: eingeschlossen") << "max_p" << 0.006 << 53;
        QTest::newRow("Druck unter Minimum") << "min_p" << 0.007 << 56;
        // An empty material list is no condition at all and earns the same 5 points as one that is
        // met.
        QTest::newRow("ohne Materialbedingung") << "ohne_mats" << 0.0 << 53;
        QTest::newRow("andere Region") << "region" << 0.0 << 56;
    }
    void punkte()
    {
        QFETCH(QString, was);
        QFETCH(double, wert);
        QFETCH(int, punkte);
        ed_bio_daten s = beispiel_spezies();
        // At most one of these applies to a row; the empty name of the first row matches none and
        // leaves the species unchanged.
        if (was == u"min_temp") s.d_min_temp = wert;
        if (was == u"max_temp") s.d_max_temp = wert;
        if (was == u"min_g") s.d_min_g = wert;
        if (was == u"max_g") s.d_max_g = wert;
        if (was == u"min_p") s.d_min_p = wert;
        if (was == u"max_p") s.d_max_p = wert;
        if (was == u"ohne_mats") s.e_mats.clear();
        if (was == u"region") s.e_regions = QStringLiteral("120,121");
        QCOMPARE(Suchen::bio_punkte(s, beispiel_koerper(), u"118"), punkte);
    }

    // The first kind of Electricae grows by an A star of a giant class, or of class V alone.
    void electricae_leuchtkraft_data()
    {
        QTest::addColumn<QString>("leuchtkraft");
        QTest::addColumn<int>("punkte");
        // The 10 star points are earned for IV and V. "Va" and "VII" begin with a V but are not
        // class V alone, so both lose them and end at 63, as does a star without a luminosity
        // class.
        QTest::newRow("IV") << "IV" << 53;
        QTest::newRow("V") << "V" << 53;
        QTest::newRow("Va") << "Va" << 63;
        QTest::newRow("VII") << "VII" << 63;
        QTest::newRow("leer") << "" << 63;
    }
    void electricae_leuchtkraft()
    {
        QFETCH(QString, leuchtkraft);
        QFETCH(int, punkte);
        ed_bio_daten s = beispiel_spezies();
        // The code name picks the special rule. Under the plain comparison of star codes 102 would
        // never fit the list 105, so a score of 53 can come from the luminosity alone.
        s.e_generelle_bezeichnug = QStringLiteral("$Codex_Ent_Electricae_01_Name");
        s.e_local_stars = QStringLiteral("105"); // not the A star's 102: the luminosity decides
        s.e_mats.clear();
        ed_body b = beispiel_koerper();
        b.e_stern_typen = QStringLiteral("A-102;") + leuchtkraft; // one entry, no comma
        QCOMPARE(Suchen::bio_punkte(s, b, u"118"), punkte);
    }

    // The worked example of both modes: 53, 53, 58, 61, 99 for five species of three genera.
    void normal_und_erzwungen_data()
    {
        QTest::addColumn<bool>("erzwungen");
        QTest::addColumn<QStringList>("spezies");
        QTest::addColumn<QString>("arten");
        QTest::addColumn<qint64>("signale");
        // Group 53 covers genus 101. The 58 belongs to the same genus and adds nothing, then 61
        // brings genus 102, which meets the two signals, and 99 is never reached.
        QTest::newRow("normal") << false << QStringList{"101001=-1", "101002=-1", "102004=-1"} << "" << qint64(2);
        // The forced way takes 58 as well though its genus is already covered, but not 61. The
        // signal count becomes the number of genera found, here 1 in place of 2, and the genera
        // are listed with a comma in front.
        QTest::newRow("erzwungen") << true << QStringList{"101001=-1", "101002=-1", "101003=-1"} << ",101" << qint64(1);
    }
    void normal_und_erzwungen()
    {
        QFETCH(bool, erzwungen);
        QFETCH(QStringList, spezies);
        QFETCH(QString, arten);
        QFETCH(qint64, signale);
        // The table is deliberately out of order, 101002 before 101001 and the worst score first,
        // so the ascending ids expected in the result can't come from the table's order.
        zvf::cl_liste_aller_gef_bios = {mit_punkten(103001, 99, 9000000), mit_punkten(101002, 53, 2500000),
                                        mit_punkten(101001, 53, 1000000), mit_punkten(101003, 58, 1500000),
                                        mit_punkten(102004, 61, 7000000), mit_punkten(104001, 100, 1)};
        ed_body b = beispiel_koerper();
        b.w_anz_bio_signale = 2;
        // State -1 marks a prediction. These two must be replaced by the new run, not added to it,
        // or they would show up twice.
        b.e_bio_spzies = {QStringLiteral("101002=-1"), QStringLiteral("101001=-1")}; // an earlier prediction
        Suchen::ermittele_mgl_bios_aus_scan1(b, QString(), QStringLiteral("118"), erzwungen);
        QCOMPARE(b.e_bio_spzies, spezies);
        QCOMPARE(b.e_bio_arten, arten);
        QCOMPARE(b.w_anz_bio_signale, signale);
        QCOMPARE(b.flag_autoscan, erzwungen);
        if (!erzwungen) {
            // Genus 101 from 1,000,000 to 2,500,000 and 102 at 7,000,000, both counted.
            QCOMPARE(b.w_bio_min_wert, 8000000);
            QCOMPARE(b.w_bio_max_wert, 9500000);
        }
    }

    // Confirmed entries stay and cover their genus; with as many genera as signals nothing is
    // predicted and the range is left alone.
    void bestaetigte_bleiben()
    {
        zvf::cl_liste_aller_gef_bios = {mit_punkten(101001, 53, 1000000)};
        ed_body b = beispiel_koerper();
        // One signal and one confirmed genus, 105, leave nothing open. Species 101001 would score
        // 53 against this body, and its old prediction is still removed.
        b.w_anz_bio_signale = 1;
        // An arbitrary marker: if the range were worked out again, it would not stay 42.
        b.w_bio_max_wert = 42;
        b.e_bio_spzies = {QStringLiteral("105001=2"), QStringLiteral("101001=-1"), QStringLiteral("105001=0")};
        Suchen::ermittele_mgl_bios_aus_scan1(b, QString(), QStringLiteral("118"), false);
        // Two entries with the same id become one, and here the one with state 0 is left.
        QCOMPARE(b.e_bio_spzies, QStringList{QStringLiteral("105001=0")});
        QCOMPARE(b.w_bio_max_wert, 42);
    }

    // The range of the worked example with 0, 2 and 3 signals: fewer signals than genera take
    // the cheapest minimums and the dearest maximums.
    void wertebereich_data()
    {
        QTest::addColumn<qint64>("signale");
        QTest::addColumn<qint64>("min");
        QTest::addColumn<qint64>("max");
        QTest::newRow("0") << qint64(0) << qint64(0) << qint64(0);
        // Per genus the values run from 1000000 to 2500000 for 101, and are 7000000 for 102 and
        // 3000000 for 103. The two lowest minimums make 4000000, the two highest maximums
        // 10000000, so the two ends may come from different genera.
        QTest::newRow("2") << qint64(2) << qint64(4000000) << qint64(10000000);
        QTest::newRow("3") << qint64(3) << qint64(11000000) << qint64(12500000);
        // More signals than known genera add nothing: the range stays at the sum over all three.
        QTest::newRow("5") << qint64(5) << qint64(11000000) << qint64(12500000);
    }
    void wertebereich()
    {
        QFETCH(qint64, signale);
        QFETCH(qint64, min);
        QFETCH(qint64, max);
        zvf::cl_liste_aller_gef_bios = {spezies(101001, QStringLiteral("a"), 1000000), spezies(101002, QStringLiteral("b"), 2500000),
                                        spezies(102001, QStringLiteral("c"), 7000000), spezies(103005, QStringLiteral("d"), 3000000)};
        ed_body b;
        b.w_anz_bio_signale = signale;
        // Confirmed and predicted entries count alike. 999999 isn't in the table and contributes
        // neither a value nor a genus.
        b.e_bio_spzies = {QStringLiteral("101001=-1"), QStringLiteral("101002=-1"), QStringLiteral("102001=-1"),
                          QStringLiteral("103005=0"), QStringLiteral("999999=-1")};
        Suchen::ermittele_min_max_bio_wert(b);
        QCOMPARE(b.w_bio_min_wert, min);
        QCOMPARE(b.w_bio_max_wert, max);
    }

    // Confirmation: the other species of the genus go, the species is kept (its samples too).
    void bestaetigung()
    {
        zvf::cl_liste_aller_gef_bios = {spezies(101002, QStringLiteral("$Codex_Ent_Bacterial_02_Name"), 1)};
        ed_body b;
        b.e_bio_spzies = {QStringLiteral("101001=-1"), QStringLiteral("101002=-1"), QStringLiteral("102001=2")};
        // The name is found in spite of its closing semicolon. 101001 goes because it shares genus
        // 101, 101002 changes from -1 to 0, and 102001 belongs to another genus and keeps its 2.
        QCOMPARE(Suchen::ermittele_ueberflüssige_spezie(QStringLiteral("$Codex_Ent_Bacterial_02_Name;"), b), 101002);
        QCOMPARE(b.e_bio_spzies, (QStringList{QStringLiteral("101002=0"), QStringLiteral("102001=2")}));
        // A numeric text is taken as the id itself, even though 105004 isn't in the species table,
        // and is appended with state 0 because the body has no entry for it.
        QCOMPARE(Suchen::ermittele_ueberflüssige_spezie(QStringLiteral("105004"), b), 105004);
        QCOMPARE(b.e_bio_spzies.constLast(), QStringLiteral("105004=0"));
        // A body without any species entry gets none from a confirmation: the result is 0 although
        // 101002 is in the table.
        ed_body leer;
        QCOMPARE(Suchen::ermittele_ueberflüssige_spezie(QStringLiteral("101002"), leer), 0);
        QVERIFY(leer.e_bio_spzies.isEmpty());
    }

    // A sale teaches values only after the cut-off, by the line's own time: a known species
    // takes the paid value (at least 1000000), an unknown one is added in its genus's block.
    void verkauf_lehrt_werte_data()
    {
        QTest::addColumn<QString>("zeit");
        QTest::addColumn<bool>("gelernt");
        // The limit itself doesn't count; one second later does.
        QTest::newRow("genau zur Grenze") << "2022-11-29T12:00:00Z" << false;
        QTest::newRow("danach") << "2022-11-29T12:00:01Z" << true;
    }
    void verkauf_lehrt_werte()
    {
        QFETCH(QString, zeit);
        QFETCH(bool, gelernt);
        // The pointer is kept so that the test sees the change in the same object the table holds.
        // The value starts above the price paid, so learning has to lower it: 900000 is raised to
        // the floor of 1000000, which replaces 5000000.
        auto bakterie = spezies(101001, QStringLiteral("$Codex_Ent_Bacterial_01_Name"), 5000000);
        // The entry of block 900 is there to show the place of the new one, which has to go in
        // front of it and not at the end.
        zvf::cl_liste_aller_gef_bios = {bakterie, spezies(900001, QStringLiteral("$Codex_Ent_Seed_Name"), 1)};
        // The new species takes its id block and its distance of 500 from this entry; in a genus
        // the distance is stored in m_wert, in a species in w_anzahl.
        auto genus = std::make_shared<ed_bio_daten>();
        genus->id = 102;
        genus->e_generelle_bezeichnug = QStringLiteral("Stratum");
        genus->m_wert = 500;
        zvf::cl_bio_entf = {genus};
        const QString verkauf = zeile(QStringLiteral(
            "{ \"timestamp\":\"%1\", \"event\":\"SellOrganicData\", \"MarketID\":1, \"BioData\":[ "
            "{ \"Genus\":\"$Codex_Ent_Bacterial_Genus_Name;\", \"Species\":\"$Codex_Ent_Bacterial_01_Name;\", "
            "\"Species_Localised\":\"Bacterium Aurasus\", \"Value\":900000, \"Bonus\":0 }, "
            "{ \"Genus\":\"$Codex_Ent_Stratum_Genus_Name;\", \"Species\":\"$Codex_Ent_Stratum_07_Name;\", "
            "\"Species_Localised\":\"Stratum Tectonicas - Grün\", \"Value\":19010800, \"Bonus\":0 } ] }").arg(zeit));
        // The names come back joined by a tab and without their semicolons, whether or not the
        // sale is late enough to teach values.
        QCOMPARE(Grund_funktionen::organische_werte_aus_verkauf_ermitteln(verkauf),
                 QStringLiteral("$Codex_Ent_Bacterial_01_Name\t$Codex_Ent_Stratum_07_Name"));
        QCOMPARE(bakterie->m_wert, gelernt ? 1000000 : 5000000);
        QCOMPARE(zvf::cl_liste_aller_gef_bios.size(), gelernt ? 3 : 2);
        if (gelernt) {
            // 102 × 1001 + 7, before the special species of block 900.
            const auto& neu = *zvf::cl_liste_aller_gef_bios.at(1);
            QCOMPARE(neu.id, 102109);
            // The localised name is cut before " - ", so the colour variant doesn't become part of
            // the species name.
            QCOMPARE(neu.e_lokale_bezeichnung, QStringLiteral("Stratum Tectonicas"));
            QCOMPARE(neu.m_wert, 19010800);
            QCOMPARE(neu.w_anzahl, 500);
        }
    }

    // A body of the real journals with one biological signal (Rutchao TL-P c5-8 A 4: high metal
    // content, thin sulfur dioxide atmosphere, no volcanism, 179.8 K, 3.59 m/s², 183.9 Pa,
    // cadmium, molybdenum and ruthenium, main star G Vab) through the Scan handling, against
    // three species worked by hand:
    //   101001: 20 class + 20 atmosphere + 10 star + 5 no materials + 10 temperature + 5
    //           volcanism + 8 gravity + 6 pressure (no region known) = 84 -> 56
    //   101002: the same without the planet class: 64 -> 76
    //   102001: 20 class + 5 cadmium + 10 temperature + 8 gravity + 6 pressure = 49 -> 91
    // One signal: group 56 covers genus 101, and the walk stops.
    void scan_aus_dem_journal()
    {
        KORVANE_ECHTE_DATEN(korvane_test::journal_ordner(), "Journal.2023-04-21T173137.01.log");
        QFile datei(korvane_test::journal_ordner() + QStringLiteral("Journal.2023-04-21T173137.01.log"));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QStringList zeilen;
        const QString system_name = QStringLiteral("Rutchao TL-P c5-8");
        QString signale;
        while (!datei.atEnd()) {
            const QString z = QString::fromUtf8(datei.readLine()).trimmed();
            if (!z.contains(system_name))
                continue;
            // The comma after the 11 keeps longer numbers such as 110 out. The signals line is
            // kept for the check below but not replayed; the scans are collected in the order of
            // the file.
            if (z.contains(u"\"event\":\"FSSBodySignals\"") && z.contains(u"\"BodyID\":11,"))
                signale = z;
            if (z.contains(u"\"event\":\"Scan\""))
                zeilen.append(z);
        }
        // The blank after the 1 rules out counts such as 10. This confirms from the journal the
        // count that the loop further down sets by hand.
        QVERIFY(signale.contains(u"\"Count\":1 "));
        // Temperature, gravity and pressure ranges fit the body for all species made here: 3.59
        // m/s² is about 0.37 g and 183.9 Pa about 0.0018 atmospheres, the units these bounds are
        // written in.
        auto art = [](qint64 id, const QString& koerper, const QString& atmo, const QString& sterne, const QString& mats,
                      qint64 wert) {
            auto s = spezies(id, QStringLiteral("$Codex_Ent_X_%1_Name").arg(id), wert);
            s->e_body_typen = koerper;
            s->e_atmo = atmo;
            s->e_local_stars = sterne;
            s->e_vulkanismus = QStringLiteral("100");
            s->e_regions = QStringLiteral("101");
            s->e_mats = mats;
            s->d_min_temp = 150;
            s->d_max_temp = 200;
            s->d_min_g = 0.04;
            s->d_max_g = 0.6;
            s->d_min_p = 0.001;
            s->d_max_p = 0.1;
            return s;
        };
        // The empty body types of 102001 are no condition, so it earns the 20 class points, while
        // its atmosphere 105 and star 105 miss the body's 114 and 104.
        zvf::cl_liste_aller_gef_bios = {art(101001, QStringLiteral(";HMC;;R;"), QStringLiteral("114"), QStringLiteral("104"), {}, 1500000),
                                        art(101002, QStringLiteral(";R;"), QStringLiteral("114"), QStringLiteral("104"), {}, 2500000),
                                        art(102001, {}, QStringLiteral("105"), QStringLiteral("105"), QStringLiteral("248"), 9000000)};
        // 101 doesn't fit a body without volcanism and costs 5 points. The bounds that follow are
        // moved but still enclose the body, so they leave the score alone.
        zvf::cl_liste_aller_gef_bios.at(2)->e_vulkanismus = QStringLiteral("101");
        zvf::cl_liste_aller_gef_bios.at(2)->d_min_temp = 100;
        zvf::cl_liste_aller_gef_bios.at(2)->d_min_g = 0;
        zvf::cl_liste_aller_gef_bios.at(2)->d_max_g = 0.5;
        zvf::cl_liste_aller_gef_bios.at(2)->d_min_p = 0;
        zvf::cl_liste_aller_gef_bios.at(2)->d_max_p = 1;
        zvf::flag_bio_daten_ermitteln_erlaubt = true;
        cmdr_im_system(system_name, 2232678365490LL);

        ed_body* planet = nullptr;
        for (const QString& z : std::as_const(zeilen)) {
            const bool ist_planet = z.contains(u"\"BodyID\":11,");
            if (ist_planet) {
                // The body-signals handling records the count before the detailed scan.
                const auto item = item_von(system_name);
                // Slots are numbered by BodyID, so body 11 needs at least twelve of them. This is
                // checked before its own scan line is handled, because the count has to be in
                // place when the prediction runs inside that handling.
                QVERIFY(item && item->cl_system && item->cl_system->bodies.size() > 11);
                planet = item->cl_system->bodies.at(11).get();
                planet->w_anz_bio_signale = 1;
            }
            Event_auswertung::event_auswertung(zeile(z));
        }
        QVERIFY(planet);
        // The inputs are compared before the scores, so a failure shows whether the reading of the
        // scan or the scoring is at fault.
        QCOMPARE(planet->e_atmosph_typ, QStringLiteral("114"));
        QCOMPARE(planet->e_mats, QStringLiteral("248,242,444"));
        // Section -1 takes the last entry of the list, whatever stands before it.
        QCOMPARE(planet->e_stern_typen.section(u',', -1), QStringLiteral("A-104;Vab"));
        // An empty region earns no region points, so the best possible score here is 56 and not
        // 53.
        QCOMPARE(Suchen::bio_punkte(*zvf::cl_liste_aller_gef_bios.at(0), *planet, {}), 56);
        QCOMPARE(Suchen::bio_punkte(*zvf::cl_liste_aller_gef_bios.at(1), *planet, {}), 76);
        QCOMPARE(Suchen::bio_punkte(*zvf::cl_liste_aller_gef_bios.at(2), *planet, {}), 91);
        QCOMPARE(planet->e_bio_spzies, QStringList{QStringLiteral("101001=-1")});
        // A single species was picked, so both ends of the range are its value of 1500000.
        QCOMPARE(planet->w_bio_min_wert, 1500000);
        QCOMPARE(planet->w_bio_max_wert, 1500000);
        QVERIFY(!planet->flag_autoscan);
    }
};

QTEST_GUILESS_MAIN(tst_bio_vorhersage)
#include "tst_bio_vorhersage.moc"
