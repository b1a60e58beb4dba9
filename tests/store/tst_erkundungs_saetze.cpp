// The exploration records of the main data file and the star-systems file: what is written
// reads back, records of the old forms are still read, and a broken line costs only itself.

#include "core/aenderungs_meldungen.h"
#include "core/ed_route.h"
#include "core/ed_systeme.h"
#include "core/grund_funktionen_zustand.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "programm/anbindungen.h"
#include "programm/module_zuruecksetzen.h"
#include "store/datei_ein_und_ausgabe.h"
#include "store/erkundungs_saetze.h"
#include "store/sternsysteme_datei.h"
#include "support/test_umgebung.h"

#include <QtTest>

namespace dea = Datei_ein_und_ausgabe;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

// Builds the system that several round trips share. Slot 0 is a star, slot 2 a planet with most
// fields set, and slot 1 stays a default body so that a gap lies between two written ones. The
// tests compare against these exact values, so a change here means changing them too.
ed_systeme_ptr system_mit_koerpern()
{
    auto s = std::make_shared<ed_systeme>();
    s->e_name = QStringLiteral("Col 285 Sector AB-C d1-2");
    s->w_total_body_count = 3;
    s->w_planet_count = 2;
    s->w_total_planet_count = 3;
    s->w_system_wert = 12345;
    s->w_honk_bonus = 678;
    s->m_system_id = 2243877161491LL;
    s->e_system_sterne = QStringLiteral("A-105;Va,B-106;V");
    s->e_galactic_region_nr = QStringLiteral("118");
    // A body's w_body_id equals its index here, and the readers' results are looked up by that
    // number. The bodies set below therefore keep 0 and 2.
    s->bodies = {std::make_shared<ed_body>(), std::make_shared<ed_body>(), std::make_shared<ed_body>()};
    ed_body& stern = *s->bodies[0];
    stern.w_body_id = 0;
    stern.e_name = QStringLiteral("A");
    stern.e_typ_kurz = QStringLiteral("K");
    stern.w_k = 1200;
    stern.d_masse = 0.703125;
    stern.w_wert = 3100;
    stern.flag_is_sun = stern.flag_is_main_star = stern.flag_discovered = true;
    ed_body& planet = *s->bodies[2];
    planet.w_body_id = 2;
    // The semicolon and the dollar sign separate fields and pieces inside a body part, so this
    // name only survives if the writer escapes it.
    planet.e_name = QStringLiteral("A 1; $ odd");
    planet.e_typ_kurz = QStringLiteral("HMC");
    planet.w_k = 9654;
    planet.d_distanz = 512.25;
    planet.d_masse = 0.5;
    planet.w_max_wert = 40000;
    planet.w_wert = 9245;
    planet.flag_landable = planet.flag_wurde_gemappt = planet.flag_effz_mapped = true;
    planet.e_atmosph_typ = QStringLiteral("100");
    planet.e_signale = QStringLiteral("B3;G2");
    planet.w_anz_bio_signale = 3;
    planet.w_anz_geo_signale = 2;
    planet.e_bio_spzies = {QStringLiteral("110=1"), QStringLiteral("120=4")};
    planet.e_stern_typen = QStringLiteral("105;Va,A-105;Va");
    planet.d_surface_temp = 180.5;
    // One code from before the renumbering and one that stays: 274 comes back as 474, while 248 is
    // unchanged.
    planet.e_mats = QStringLiteral("274,248");
    return s;
}

// Makes a waypoint with flag_erreicht left at its default. Coordinates are taken unchecked, so
// callers can also build points outside the range of real positions.
std::shared_ptr<ed_wegpunkt_position> punkt(double lat, double lng, const QString& kommentar = {})
{
    auto p = std::make_shared<ed_wegpunkt_position>();
    p->m_lat = lat;
    p->m_lng = lng;
    p->e_kommentar = kommentar;
    return p;
}

// The body parts of a system record, without the system head.
QStringList koerper_teile(const QString& satz)
{
    // Character 7 stands before each body part, so the first piece of the split is the STS head
    // and is dropped. The index counts written bodies, not slots: with slot 1 of the shared system
    // unwritten, at(1) is the planet of slot 2.
    return satz.split(QChar(7)).mid(1);
}

}

class tst_erkundungs_saetze : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this once before the first test, whereas init() below runs before each test
    // function and again for each data row.
    void initTestCase() { korvane_test::init_test_umgebung(); }
    void init()
    {
        // The tests fill global lists such as Grund_funktionen::Systeme and the faction tables, so
        // each one starts from reset modules. The connections are set up after the reset.
        Grund_funktionen::alle_module_zuruecksetzen();
        Grund_funktionen::alle_anbindungen_einrichten();
    }

    // Every field comes back, texts holding the record's separators among them; a body without
    // mass is not written and its slot comes back empty.
    void system_satz_rundreise()
    {
        const auto s = system_mit_koerpern();
        const QString satz = dea::export_ucc_system(*s);
        QVERIFY(satz.startsWith(QStringLiteral("STS:")));
        QVERIFY(!satz.contains(QLatin1Char('\t')));
        // Two separators for three slots: one each before the star and the planet, none for the
        // default body in slot 1.
        QCOMPARE(satz.count(QChar(7)), 2);
        // The second argument looks up a known address by system name. Returning nullopt means no
        // system is known, so the number in the record has to stand.
        const auto z = dea::import_ucc_system(satz, [](const QString&) { return std::nullopt; });
        QCOMPARE(z->e_name, s->e_name);
        QCOMPARE(z->e_system_sterne, s->e_system_sterne);
        QCOMPARE(z->e_galactic_region_nr, QStringLiteral("118"));
        QCOMPARE(z->w_system_wert, 12345);
        QCOMPARE(z->w_honk_bonus, 678);
        QCOMPARE(z->m_system_id, s->m_system_id);
        // The result has one slot more than the w_total_body_count of 3, so body numbers 0 to 3
        // can each be used as an index. The slot that was not written holds a body whose w_body_id
        // is -1.
        QCOMPARE(z->bodies.size(), 4);
        QCOMPARE(z->bodies.at(1)->w_body_id, -1);
        const ed_body& p = *z->bodies.at(2);
        QCOMPARE(p.e_name, QStringLiteral("A 1; $ odd"));
        QCOMPARE(p.d_distanz, 512.25);
        QCOMPARE(p.w_wert, 9245);
        QCOMPARE(p.w_max_wert, 40000);
        QVERIFY(p.flag_landable && p.flag_wurde_gemappt && p.flag_effz_mapped && !p.flag_discovered);
        QCOMPARE(p.e_atmosph_typ, QStringLiteral("100"));
        QCOMPARE(p.e_signale, QStringLiteral("B3;G2"));
        QCOMPARE(p.e_bio_spzies, (QStringList{QStringLiteral("110=1"), QStringLiteral("120=4")}));
        // The shared system never sets this count, so it arises on the way through the record. The
        // two species entries 110=1 and 120=4 give 1, hence it is not simply the number of
        // entries.
        QCOMPARE(p.w_anz_bio_scans, 1);
        QCOMPARE(p.e_stern_typen, QStringLiteral("105;Va,A-105;Va"));
        QCOMPARE(p.d_surface_temp, 180.5);
        QCOMPARE(p.e_mats, QStringLiteral("474,248")); // the old code is renumbered
        QVERIFY(z->bodies.at(0)->flag_is_main_star);
    }

    // Scan positions come back with their list fields and signs; points without a position yet
    // are left out, texts holding the piece's separators read back whole.
    void scan_positionen_rundreise()
    {
        const auto s = system_mit_koerpern();
        auto liste = std::make_shared<ed_wegpunkte>();
        liste->e_name = QStringLiteral("Proben & Co; 1");
        liste->e_system_name = s->e_name;
        liste->e_body = QStringLiteral("A 1");
        liste->m_system_nr = s->m_system_id;
        liste->w_body_id = 2;
        liste->w_typ = planet_route_typ::bio_scan;
        liste->d_radius = 1234567.5;
        liste->m_wert = 7500000;
        // Of these five points only the first and the last may be written. The values 361 and -400
        // lie outside any coordinate, tried on the latitude from both ends and on the longitude
        // from above. The pair -1, -1 is a real position and must not be mistaken for an unset
        // one.
        liste->way_points = {punkt(-12.5, -170.25, QStringLiteral("Rand & Grat; $ Nord")), punkt(361, 5),
                             punkt(-400, 5), punkt(5, 361), punkt(-1, -1, QStringLiteral("neu\tTab"))};
        liste->way_points[0]->flag_erreicht = true;
        // The list goes on the planet because it has signals; on a body without any, the piece
        // would not be written at all.
        s->bodies[2]->cl_scan_positionen = liste;
        const QString satz = dea::export_ucc_system(*s);
        QVERIFY(!satz.contains(QLatin1Char('\t')));
        // The scan piece comes last in the body part. Splitting at the dollar sign finds it only
        // because the dollar sign in the first comment is escaped; left raw, the last piece would
        // start in the middle of that comment.
        QVERIFY(koerper_teile(satz).at(1).split(QLatin1Char('$')).last().startsWith(QStringLiteral("WPT:WPE:")));

        const auto z = dea::import_ucc_system(satz, [](const QString&) { return std::nullopt; });
        const auto& l = z->bodies.at(2)->cl_scan_positionen;
        QVERIFY(l);
        QCOMPARE(l->e_name, liste->e_name);
        QCOMPARE(l->e_body, QStringLiteral("A 1"));
        QCOMPARE(l->m_system_nr, s->m_system_id);
        QCOMPARE(l->w_body_id, 2);
        QCOMPARE(l->w_typ, planet_route_typ::bio_scan);
        QCOMPARE(l->d_radius, 1234567.5);
        QCOMPARE(l->m_wert, 7500000);
        QCOMPARE(l->way_points.size(), 2);
        QCOMPARE(l->way_points[0]->m_lat, -12.5);
        QCOMPARE(l->way_points[0]->m_lng, -170.25);
        QCOMPARE(l->way_points[0]->e_kommentar, QStringLiteral("Rand & Grat; $ Nord"));
        QVERIFY(l->way_points[0]->flag_erreicht);
        QCOMPARE(l->way_points[1]->m_lat, -1.0);
        QCOMPARE(l->way_points[1]->m_lng, -1.0);
        // A tab in a waypoint comment comes back as a space, so this text is not restored exactly.
        // The record itself must hold no tab, as checked above.
        QCOMPARE(l->way_points[1]->e_kommentar, QStringLiteral("neu Tab"));
        QVERIFY(!l->way_points[1]->flag_erreicht);
        // The other bodies and the body's other pieces are untouched by the list.
        QVERIFY(!z->bodies.at(0)->cl_scan_positionen);
        QCOMPARE(z->bodies.at(2)->e_mats, QStringLiteral("474,248"));
    }

    // When the scan-position piece is written: only for a body with signals and a list; an empty
    // list gives its head alone.
    void scan_positionen_schreiben_data()
    {
        QTest::addColumn<qint64>("bio");
        QTest::addColumn<qint64>("geo");
        QTest::addColumn<bool>("mit_liste");
        QTest::addColumn<QString>("letzter_teil");
        // The head of a list with only a name set: numbered fields joined by &, each as number,
        // colon, value. Field 0 is the name and field 4 the body number, which is -1 while unset.
        const QString kopf = QStringLiteral("WPT:WPE:0:Leer&1:&2:&3:-1&4:-1&5:0&7:0&8:0.0&9:0");
        // Each row names the last piece expected in the body part. Without signals there is
        // neither a UWD nor a WPT piece, so the flag piece ends the part even though a list is
        // attached.
        QTest::newRow("ohne signale, mit liste") << qint64(0) << qint64(0) << true << QStringLiteral("FLG:L");
        QTest::newRow("signale, ohne liste") << qint64(2) << qint64(0) << false << QStringLiteral("UWD:B&2");
        // Geological signals alone are enough to have the list written.
        QTest::newRow("nur geo, leere liste") << qint64(0) << qint64(1) << true << kopf;
    }
    void scan_positionen_schreiben()
    {
        QFETCH(qint64, bio);
        QFETCH(qint64, geo);
        QFETCH(bool, mit_liste);
        QFETCH(QString, letzter_teil);
        ed_systeme s;
        s.e_name = QStringLiteral("Alpha");
        auto b = std::make_shared<ed_body>();
        b->w_body_id = 1;
        b->e_name = QStringLiteral("Alpha 1");
        b->d_masse = 0.5;
        // Gives the part a flag piece, FLG:L, which the row without signals expects at its end.
        b->flag_landable = true;
        b->w_anz_bio_signale = bio;
        b->w_anz_geo_signale = geo;
        if (mit_liste) {
            b->cl_scan_positionen = std::make_shared<ed_wegpunkte>();
            b->cl_scan_positionen->e_name = QStringLiteral("Leer");
        }
        s.bodies = {b};
        // The body sits in slot 0 although its number is 1. That does not matter here, since the
        // part is taken by written order and read on its own with import_ucc_body.
        const QString teil = koerper_teile(dea::export_ucc_system(s)).at(0);
        QCOMPARE(teil.split(QLatin1Char('$')).last(), letzter_teil);
        const auto z = dea::import_ucc_body(teil);
        QCOMPARE(bool(z->cl_scan_positionen), letzter_teil.startsWith(QStringLiteral("WPT:")));
        // A head without points must give an existing but empty list, which is different from the
        // null pointer of a body without the piece.
        if (z->cl_scan_positionen)
            QVERIFY(z->cl_scan_positionen->way_points.isEmpty());
    }

    // Records without the piece still read; points before a list head and lines that give no
    // waypoint are passed over, a second head replaces the first list.
    void scan_positionen_lesen()
    {
        const QString kopf = QStringLiteral("BDY:3;A 1;HMC;1;0;0.5;0;0$FLG:L$UWD:B&2");
        QVERIFY(!dea::import_ucc_body(kopf)->cl_scan_positionen);
        // Traced in order: the point "vorher" has no head yet and is dropped; "Erste" takes the
        // point 3, 4; "Zweite" starts a new list, so that point is gone; the lower-case wpi is
        // accepted and adds "Bach". The last WPI entries lack a longitude or any field, and the
        // empty entry between them gives nothing, so one point remains.
        const auto b = dea::import_ucc_body(kopf
                                            + QStringLiteral("$WPT:WPI:0:1&1:2&3:vorher&4:0;WPE:0:Erste;WPI:0:3&1:4&3:&4:0;"
                                                             "WPE:0:Zweite&4:3;wpi:0:-5.5&1:6&3:Bach&4:1;WPI:0:7;;WPI:"));
        QVERIFY(b->cl_scan_positionen);
        QCOMPARE(b->cl_scan_positionen->e_name, QStringLiteral("Zweite"));
        QCOMPARE(b->cl_scan_positionen->w_body_id, 3);
        QCOMPARE(b->cl_scan_positionen->way_points.size(), 1);
        QCOMPARE(b->cl_scan_positionen->way_points[0]->m_lat, -5.5);
        QCOMPARE(b->cl_scan_positionen->way_points[0]->e_kommentar, QStringLiteral("Bach"));
        // The signal count comes from the UWD piece ahead of the list, so the odd entries have not
        // disturbed what was read before them.
        QCOMPARE(b->w_anz_bio_signale, 2);
    }

    // The atmosphere text of the flag list reads back as written whatever it holds, "." and "-"
    // among it; items of the older forms read as before.
    void atmosphaere_rundreise_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("Code") << QStringLiteral("100");
        QTest::newRow("Punkt") << QStringLiteral("x.y");
        QTest::newRow("Bindestrich") << QStringLiteral("a-b");
        QTest::newRow("beides") << QStringLiteral("-1.5-");
        QTest::newRow("Doppelpunkt und Punkt") << QStringLiteral("A:3.5");
        // The text already looks like percent escapes. It comes back unchanged only if the percent
        // sign itself is escaped on writing; otherwise reading would turn %2D into a dash.
        QTest::newRow("sieht aus wie ein Code") << QStringLiteral("%2D%2e%25");
        // Unlike in a waypoint comment, the tab has to come back as a tab here.
        QTest::newRow("Trenner") << QStringLiteral("a;b$c%d\te");
    }
    void atmosphaere_rundreise()
    {
        QFETCH(QString, text);
        auto s = std::make_shared<ed_systeme>();
        s->e_name = QStringLiteral("Alpha");
        s->w_total_body_count = 1;
        auto b = std::make_shared<ed_body>();
        b->w_body_id = 1;
        b->e_name = QStringLiteral("Alpha 1");
        b->d_masse = 0.5;
        // Two further flags share the list with the atmosphere item, so a separator leaking out of
        // the text would show up as a lost flag.
        b->flag_landable = b->flag_discovered = true;
        b->e_atmosph_typ = text;
        s->bodies = {std::make_shared<ed_body>(), b};
        const QString satz = dea::export_ucc_system(*s);
        const auto z = dea::import_ucc_system(satz, [](const QString&) { return std::nullopt; });
        QCOMPARE(z->bodies.at(1)->e_atmosph_typ, text);
        QVERIFY(z->bodies.at(1)->flag_landable && z->bodies.at(1)->flag_discovered);
        // Writing the read system again must give the same record, so repeated saving and loading
        // does not pile up escapes.
        QCOMPARE(dea::export_ucc_system(*z), satz);
    }
    void alte_atmosphaeren_eintraege_data()
    {
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QString>("atmosphaere");
        QTest::newRow("Code") << QStringLiteral("L;A-101;D") << QStringLiteral("101");
        QTest::newRow("Doppelpunktform") << QStringLiteral("A:3.5;L") << QStringLiteral("3.5");
        // In the dash form a plain dot without a colon gives no atmosphere at all, and in the row
        // below the text ends at the second dash, so A-1-2 gives 1. New records must therefore
        // escape both characters to keep them.
        QTest::newRow("Punkt ohne Doppelpunkt") << QStringLiteral("A-x.y") << QString();
        QTest::newRow("zweiter Bindestrich") << QStringLiteral("A-1-2") << QStringLiteral("1");
    }
    void alte_atmosphaeren_eintraege()
    {
        QFETCH(QString, flags);
        QFETCH(QString, atmosphaere);
        const auto b = dea::import_ucc_body(QStringLiteral("BDY:1;Alpha 1;HMC;1;0;0.5;0;0$FLG:") + flags);
        QCOMPARE(b->e_atmosph_typ, atmosphaere);
    }

    // Old codes of rare materials are renumbered where they stand as whole codes, so a list read
    // back after a save stays as it was read.
    void alte_materialcodes_data()
    {
        QTest::addColumn<QString>("liste");
        QTest::addColumn<QString>("neu");
        // In these rows a renumbered code grows by 200, as 274 to 474 and 239 to 439. The results
        // are not old codes themselves, so a second reading leaves them alone.
        QTest::newRow("zwei alte") << QStringLiteral("274,239") << QStringLiteral("474,439");
        QTest::newRow("neuer und alter") << QStringLiteral("274,248") << QStringLiteral("474,248");
        // 2243 contains 243 and 12744 contains 274, both old codes. A plain text replacement would
        // damage them, so only a match over the whole code counts.
        QTest::newRow("alter Code im laengeren") << QStringLiteral("2243,12744") << QStringLiteral("2243,12744");
        // Semicolons bound a code just as commas do, and those at both ends of the list are kept.
        QTest::newRow("Semikolons") << QStringLiteral(";243;252;") << QStringLiteral(";443;452;");
        QTest::newRow("leer") << QString() << QString();
    }
    void alte_materialcodes()
    {
        QFETCH(QString, liste);
        QFETCH(QString, neu);
        QCOMPARE(dea::alte_materialcodes_umnummern(liste), neu);
        // The list is one field inside the UWD piece, so it is escaped first; the raw semicolons
        // of one row would otherwise split it into several fields.
        const auto b = dea::import_ucc_body(QStringLiteral("BDY:1;Alpha 1;HMC;1;0;0.5;0;0$UWD:B&1;A&") + dea::feld_schuetzen(liste));
        QCOMPARE(b->e_mats, neu);
        auto s = std::make_shared<ed_systeme>();
        s->w_total_body_count = 1;
        // The body has number 1, so a default body fills slot 0. Its mass of 0.5 from the head
        // above is what gets it written.
        s->bodies = {std::make_shared<ed_body>(), b};
        const QString satz = dea::export_ucc_system(*s);
        QCOMPARE(dea::import_ucc_system(satz, [](const QString&) { return std::nullopt; })->bodies.at(1)->e_mats, neu);
    }

    // Records written before texts were escaped: the star list spread over several fields.
    void alter_satz_mit_sternliste()
    {
        // Split at semicolons, the head gives eleven fields: seven fixed ones up to the address
        // 42, then A-105, then Va,B-106, then V, and 118 last. The last is the region, and the
        // three between are joined again with semicolons into the star list.
        const QString satz = QStringLiteral("STS:Alpha;2;1;2;500;0;42;A-105;Va,B-106;V;118") + QChar(7)
            + QStringLiteral("BDY:0;A;K;1200;0;0.7;0;500$FLG:D;S;H");
        const auto s = dea::import_ucc_system(satz, [](const QString&) { return std::nullopt; });
        QCOMPARE(s->e_system_sterne, QStringLiteral("A-105;Va,B-106;V"));
        QCOMPARE(s->e_galactic_region_nr, QStringLiteral("118"));
        QCOMPARE(s->m_system_id, 42);
        QVERIFY(s->bodies.at(0)->flag_is_sun);
        // A known star system of that name gives the address.
        const auto bekannt = dea::import_ucc_system(satz, [](const QString&) { return std::optional<qint64>(-1); });
        QCOMPARE(bekannt->m_system_id, -1);
    }

    void kaputter_satz_data()
    {
        QTest::addColumn<QString>("satz");
        QTest::newRow("zu wenig systemfelder") << QStringLiteral("STS:Alpha;1;2");
        // The system head is complete here, with empty star list and region, so the failure must
        // come from the body part with its three fields.
        QTest::newRow("kurzer koerperkopf") << QStringLiteral("STS:Alpha;1;1;1;0;0;1;;") + QChar(7) + QStringLiteral("BDY:0;A;K");
        // The body number serves as slot index, so a negative one has to be refused.
        QTest::newRow("koerpernummer negativ") << QStringLiteral("STS:Alpha;1;1;1;0;0;1;;") + QChar(7)
                + QStringLiteral("BDY:-3;A;K;1;0;1;0;0");
    }
    void kaputter_satz()
    {
        QFETCH(QString, satz);
        // The reader reports a broken record by throwing std::runtime_error instead of returning a
        // half-filled system, so callers have to expect the exception.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 dea::import_ucc_system(satz, [](const QString&) { return std::nullopt; }));
    }

    void bio_satz()
    {
        ed_item_kgb_cb_uc item;
        item.e_system = QStringLiteral("Alpha A 1");
        item.e_species_local = QStringLiteral("Bacterium Nebulus");
        const QString satz = dea::export_bio_daten(item);
        QCOMPARE(satz, QStringLiteral("BIO:Alpha A 1;;;;;Bacterium Nebulus"));
        ed_item_kgb_cb_uc neu;
        neu.m_wert = 250000;
        // The importer takes the record without its four-character BIO: prefix.
        dea::import_bio_daten(neu, satz.mid(4));
        QCOMPARE(neu.e_species_local, item.e_species_local);
        // The written record holds no value, so this number arises on reading and takes the place
        // of the 250000 set before.
        QCOMPARE(neu.m_wert, 1000000);
    }

    // The star-systems file: factions numbered while the systems are written are in the faction
    // line, and positions (negative, whole) and file positions come back.
    void sternsysteme_rundreise()
    {
        // The name list and the number list run in parallel, entry by entry, and w_next_frn_index
        // is the next free number. All three have to be set together.
        zvf::e_alle_fraktionen = {QStringLiteral("Alte Fraktion")};
        zvf::w_alle_fraktionen_interne_nr = {1};
        zvf::w_next_frn_index = 2;
        auto a = std::make_shared<ed_systeme>();
        a->e_name = QStringLiteral("Alpha");
        a->m_system_id = 42;
        a->d_x_pos = -33.65625;
        a->d_y_pos = -5.25;
        a->d_z_pos = 50.1875;
        a->m_file_position = 0;
        // This name is not in the faction list yet, so it receives number 2 during the export. The
        // faction line stands first in the text but must already include it, so it can only be
        // completed once the systems have been gone through.
        a->e_system_fraktion = QStringLiteral("Neue Kontrolle");
        auto f0 = std::make_shared<ed_system_fraktion>();
        f0->e_name = QStringLiteral("Neue Kontrolle");
        auto f1 = std::make_shared<ed_system_fraktion>();
        f1->interne_id = 1;
        auto f2 = std::make_shared<ed_system_fraktion>(); // neither number nor name: left out
        a->c_fraktionen = {f0, f1, f2};
        auto b = std::make_shared<ed_systeme>();
        b->e_name = QStringLiteral("Beta");
        // The origin is a valid position and must not read back as a missing one. The file
        // position of this system stays unset, which later shows as -1.
        b->d_x_pos = 0;
        b->d_y_pos = 0;
        b->d_z_pos = 0;
        Grund_funktionen::Systeme = {a, b};
        const QString text = dea::export_fraktionen_sternensysteme(true);
        QVERIFY(text.startsWith(QStringLiteral("AFN:1") + QChar(7) + QStringLiteral("Alte Fraktion\t2") + QChar(7)
                                + QStringLiteral("Neue Kontrolle\r\n")));

        // Clears systems and factions, so that everything checked below can only come from the
        // text.
        Grund_funktionen::alle_module_zuruecksetzen();
        // Lines ending in LF alone are read too.
        dea::importiert_fraktionen_sternensysteme(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        QCOMPARE(Grund_funktionen::Systeme.size(), 2);
        const ed_systeme& ra = *Grund_funktionen::Systeme.at(0);
        QCOMPARE(ra.e_system_fraktion, QStringLiteral("Neue Kontrolle"));
        // Two of the three entries return: the one known by name and the one known by number 1,
        // whose name is found through the faction line.
        QCOMPARE(ra.c_fraktionen.size(), 2);
        QCOMPARE(ra.c_fraktionen.at(1)->name(), QStringLiteral("Alte Fraktion"));
        QCOMPARE(ra.d_x_pos, -33.65625);
        QCOMPARE(ra.d_y_pos, -5.25);
        QCOMPARE(ra.d_z_pos, 50.1875);
        QCOMPARE(ra.m_file_position, 0);
        const ed_systeme& rb = *Grund_funktionen::Systeme.at(1);
        QVERIFY(rb.hat_position());
        QCOMPARE(rb.d_x_pos, 0.0);
        QCOMPARE(rb.m_file_position, -1);
        // One above the highest number read, which is 2, so a faction met later cannot take a
        // number already in use.
        QCOMPARE(zvf::w_next_frn_index, 3);
    }

    void sternsysteme_alte_schreibweisen()
    {
        // The spy has to exist before the import, because it only records signals sent after it
        // was created.
        QSignalSpy fehler(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        // The second line has a lower-case keyword, decimal commas, a faction entry that is no
        // number and a KFE field, and is still read. The third has only two coordinates and is
        // rejected as a whole.
        const QString text = QStringLiteral("AFN:12") + QChar(7) + QStringLiteral("Zwölf\r\n")
            + QStringLiteral("sts:Alpha\tSID:42\tPOS:-33,65625;-5,25;50,1875\tSFR:12\tFRN:12;x\tKFE:1\r\n")
            + QStringLiteral("STS:Kaputt\tPOS:1.5;2\r\n") + QStringLiteral("STS:Gamma\tSID:7\r\n");
        dea::importiert_fraktionen_sternensysteme(text);
        QCOMPARE(Grund_funktionen::Systeme.size(), 2);
        const ed_systeme& a = *Grund_funktionen::Systeme.at(0);
        QCOMPARE(a.d_x_pos, -33.65625);
        QCOMPARE(a.e_system_fraktion, QStringLiteral("Zwölf"));
        QCOMPARE(a.c_fraktionen.size(), 1);
        QCOMPARE(Grund_funktionen::Systeme.at(1)->e_name, QStringLiteral("Gamma"));
        QCOMPARE(fehler.count(), 1);
        QVERIFY(korvane_test::texte(fehler).first().contains(QStringLiteral("Zeile 3")));
        QCOMPARE(zvf::w_next_frn_index, 13);
    }

    // The old layout: what the export writes, the conversion reads back; faction entries of
    // the older form and names without number are taken.
    void altes_format()
    {
        zvf::e_alle_fraktionen = {QStringLiteral("Drei"), QStringLiteral("Sieben")};
        zvf::w_alle_fraktionen_interne_nr = {3, 7};
        zvf::w_next_frn_index = 8;
        auto a = std::make_shared<ed_systeme>();
        a->e_name = QStringLiteral("Alpha");
        a->m_system_id = 42;
        a->e_system_fraktion = QStringLiteral("Drei");
        // Both entries carry only a number; the names checked after reading come from the faction
        // list.
        for (const qint64 nr : {3, 7}) {
            auto f = std::make_shared<ed_system_fraktion>();
            f->interne_id = nr;
            a->c_fraktionen << f;
        }
        auto b = std::make_shared<ed_systeme>();
        b->e_name = QStringLiteral("Beta");
        b->m_system_id = 5;
        Grund_funktionen::Systeme = {a, b};
        QStringList zeilen;
        dea::ausgabe_Sternen_systeme_mit_fraktionen(zeilen, true);
        // In this layout a tab ends the system name and each faction number, while SID, SFR and
        // FRN follow one another without a gap. Faction numbers below ten get a leading zero.
        QCOMPARE(zeilen.at(1), QStringLiteral("STS:Alpha\tSID:42SFR:03FRN:03\t07\t"));

        Grund_funktionen::alle_module_zuruecksetzen();
        dea::sternensysteme_erstellen(zeilen.join(QStringLiteral("\r\n")));
        QCOMPARE(zvf::w_next_frn_index, 8);
        QCOMPARE(zvf::e_alle_fraktionen.liste(), (QStringList{QStringLiteral("Drei"), QStringLiteral("Sieben")}));
        QCOMPARE(Grund_funktionen::Systeme.size(), 2);
        QCOMPARE(Grund_funktionen::Systeme.at(0)->e_system_fraktion, QStringLiteral("Drei"));
        QCOMPARE(Grund_funktionen::Systeme.at(0)->c_fraktionen.at(1)->name(), QStringLiteral("Sieben"));
        // Beta has no factions, so this also covers a system entry that ends after its address.
        QCOMPARE(Grund_funktionen::Systeme.at(1)->m_system_id, 5);

        Grund_funktionen::alle_module_zuruecksetzen();
        // The counter of 5 lies below the number 12 that is in use, so numbering goes on after 12:
        // "Ohne Nummer" gets 13, and "Neu", known only from the system entry, gets 14. The
        // reference 012 is read as 12 despite its leading zero.
        dea::sternensysteme_erstellen(QStringLiteral("FNI:000005AFN:12:Zwölf;\tOhne Nummer\tSTS:Delta SID:9 SFR:Neu FRN:012\t"));
        QCOMPARE(zvf::w_alle_fraktionen_interne_nr.size(), zvf::e_alle_fraktionen.size());
        QCOMPARE(zvf::e_alle_fraktionen.first(), QStringLiteral("Zwölf"));
        QCOMPARE(zvf::w_alle_fraktionen_interne_nr, (QList<qint64>{12, 13, 14}));
        const ed_systeme& d = *Grund_funktionen::Systeme.first();
        QCOMPARE(d.e_name, QStringLiteral("Delta"));
        QCOMPARE(d.m_system_id, 9);
        QCOMPARE(d.e_system_fraktion, QStringLiteral("Neu"));
        QCOMPARE(d.c_fraktionen.first()->name(), QStringLiteral("Zwölf"));
    }

    // The list of systems with their factions, written and read back: a system address above
    // 2^53 and one at the 64-bit limit keep every digit.
    void systemadressen_der_fraktionsliste_data()
    {
        QTest::addColumn<qint64>("adresse");
        // The smallest positive whole number a double cannot hold: a detour through floating point
        // would give 9007199254740992. The limit in the next row would round up to 2^63, which no
        // longer fits into qint64.
        QTest::newRow("2^53 + 1") << qint64(9007199254740993LL);
        QTest::newRow("2^63 - 1") << std::numeric_limits<qint64>::max();
    }
    void systemadressen_der_fraktionsliste()
    {
        QFETCH(qint64, adresse);
        auto a = std::make_shared<ed_systeme>();
        a->e_name = QStringLiteral("Alpha");
        a->m_system_id = adresse;
        Grund_funktionen::Systeme = {a};
        QStringList zeilen;
        dea::ausgabe_Sternen_systeme_mit_fraktionen(zeilen, true);
        Grund_funktionen::alle_module_zuruecksetzen();
        dea::sternensysteme_erstellen(zeilen.join(QStringLiteral("\r\n")));
        QCOMPARE(Grund_funktionen::Systeme.size(), 1);
        QCOMPARE(Grund_funktionen::Systeme.first()->m_system_id, adresse);
    }
};

// Supplies a main function with a QCoreApplication, so no display is needed. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_erkundungs_saetze)
#include "tst_erkundungs_saetze.moc"
