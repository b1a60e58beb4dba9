// The exploration events through the dispatcher: scans growing the body list, the discovery
// scan's counts, surface mapping, the sale of exploration data, and lines that name another
// system than the one the commander is in.

#include "core/aenderungs_meldungen.h"
#include "core/basiczusatzfunktionen.h"
#include "core/ed_mission.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_zustand.h"
#include "core/journal_zeilen.h"
#include "core/ucc_index.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "erkundung_test_hilfe.h"
#include "exploration/erkundungs_anzeige.h"
#include "exploration/erkundungs_events.h"
#include "store/datei_ein_und_ausgabe.h"
#include "store/erkundungs_saetze.h"
#include "journal/event_auswertung.h"
#include "core/aenderungs_meldungen.h"
#include "programm/anbindungen.h"
#include "programm/module_zuruecksetzen.h"
#include "support/ereignis_test_hilfe.h"
#include "support/test_umgebung.h"

#include <QtTest>

using namespace erkundung_test;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

// Feeds handmade journal lines to the event dispatcher, or straight to single handlers, and checks
// the unsold cartographic data they leave behind. The free functions build the lines: planet() and
// stern() go through scan(), and together with kartiert() they describe bodies of one shared
// system and address. A test typically sends a line through ea::event_auswertung() and reads the
// outcome through system(), item_von() or ucc_gruppe(). That outcome is global state, so init()
// resets the modules and puts the commander into the shared system before a test or data row runs;
// tests that compare several passes call init() again between them.
const QString k_system = QStringLiteral("Blu Thua HR-W d1-65");
// The lines carry this number as plain digits, so a test can turn a finished line into one of
// another address by replacing QString::number(k_adresse) in its text.
constexpr qint64 k_adresse = 2243877161491LL;

// StarSystem is k_system whatever `adresse` says, so a line with a foreign address still names the
// shared system. `name` is the full BodyName, system name included. `rest` is a run of bare fields
// without a comma at either end, because the format sets the comma before it and the brace after
// it.
QString scan(qint64 body_id, const QString& name, const QString& rest, qint64 adresse = k_adresse)
{
    // `rest` is filled in last: arg() replaces the lowest marker still in the text, so a percent
    // marker inside a value put in earlier would swallow a later argument.
    return zeile(QStringLiteral("{ \"timestamp\":\"2023-04-15T22:12:17Z\", \"event\":\"Scan\", \"ScanType\":\"Detailed\", "
                                "\"BodyName\":\"%1\", \"BodyID\":%2, \"StarSystem\":\"%3\", \"SystemAddress\":%4, %5 }")
                     .arg(name)
                     .arg(body_id)
                     .arg(k_system)
                     .arg(adresse)
                     .arg(rest));
}

// `kurz` is the part of the name behind the system name, which is what the tests expect to be
// stored. `extra` lands between two fields and has to bring its own trailing comma. Gravity and
// pressure are picked for easy checking: 9.98 is stored as 1.0, and 101325 is stored as 1.0 as
// well.
QString planet(qint64 body_id, const QString& kurz, double abstand, const QString& extra = {})
{
    return scan(body_id, k_system + QLatin1Char(' ') + kurz,
                QStringLiteral("\"DistanceFromArrivalLS\":%1, \"TerraformState\":\"\", \"PlanetClass\":\"High metal content body\", "
                               "\"Atmosphere\":\"\", \"Volcanism\":\"\", \"MassEM\":0.5, \"SurfaceGravity\":9.98, "
                               "\"SurfaceTemperature\":300.0, \"SurfacePressure\":101325.0, \"Landable\":true, %2"
                               "\"WasDiscovered\":true, \"WasMapped\":false")
                    .arg(abstand)
                    .arg(extra));
}

// An empty `kurz` gives a star whose BodyName is the bare system name, as for a system with a
// single star; such a star is stored under the short name "A". `entdeckt` false is what makes the
// system a first discovery when the star is the main one.
QString stern(qint64 body_id, const QString& kurz, double abstand, bool entdeckt)
{
    return scan(body_id, kurz.isEmpty() ? k_system : k_system + QLatin1Char(' ') + kurz,
                QStringLiteral("\"DistanceFromArrivalLS\":%1, \"StarType\":\"K\", \"Subclass\":5, \"StellarMass\":0.7, "
                               "\"Luminosity\":\"Va\", \"WasDiscovered\":%2, \"WasMapped\":false")
                    .arg(abstand)
                    .arg(entdeckt ? QStringLiteral("true") : QStringLiteral("false")));
}

// Takes UTF-16 literals, so names outside ASCII can be written as escapes and do not depend on the
// encoding of the source or on a conversion from char.
QString text(const char16_t* zeichen) { return QStringView(zeichen).toString(); }

// BodyName is the same "A 1" for whatever `body_id`, so the id alone selects the body. The mapping
// counts as efficient when `sonden` does not exceed `ziel`: 5 probes for a target of 5 are
// efficient, 6 are not.
QString kartiert(qint64 body_id, int sonden, int ziel, qint64 adresse = k_adresse)
{
    return zeile(QStringLiteral("{ \"timestamp\":\"2023-04-15T22:20:00Z\", \"event\":\"SAAScanComplete\", \"BodyName\":\"%1 A 1\", "
                                "\"SystemAddress\":%2, \"BodyID\":%3, \"ProbesUsed\":%4, \"EfficiencyTarget\":%5 }")
                     .arg(k_system)
                     .arg(adresse)
                     .arg(body_id)
                     .arg(sonden)
                     .arg(ziel));
}


// A Scan line with `felder` after its head, in the dispatcher's form.
QString scan_mit(const QString& felder)
{
    // Fixes nothing but the timestamp and the event name, so a data row may leave out, misspell or
    // damage every other field of the scan.
    return zeile(QStringLiteral("{ \"timestamp\":\"2023-04-15T22:12:17Z\", \"event\":\"Scan\", %1 }").arg(felder));
}

// QString compares a null text equal to an empty one. Without this marker two reports would match
// although one way of reading left a field null and the other set it to an empty text.
QString text_oder_null(const QString& t) { return t.isNull() ? QStringLiteral("<null>") : t; }

// Everything a Scan may change in the current commander's cartographic data, body by body,
// null texts told from empty ones.
QString kartografie_bericht()
{
    // The report is gathered line by line and joined at the end, so two states can be compared as
    // one string, with the order of items and bodies included.
    QStringList z;
    const auto gruppe = ucc_gruppe();
    // Having no group is an outcome too: two passes that both made none give the same text and
    // compare equal.
    if (!gruppe)
        return QStringLiteral("keine Gruppe");
    // The group's date belongs in the report because the first scan sets it when it begins the
    // group.
    z << QStringLiteral("Gruppe %1 %2").arg(gruppe->m_ges_summe).arg(gruppe->m_letztes_abgabe_datum);
    for (const auto& item : gruppe->cl_items) {
        // Dereferenced without a check, so an item without a system must not be in the group when
        // the report is made.
        const ed_systeme& s = *item->cl_system;
        z << QStringLiteral("Item %1 %2 | %3 %4 %5 %6 %7 %8 %9")
                 .arg(item->m_wert)
                 .arg(item->m_time)
                 .arg(text_oder_null(s.e_name))
                 .arg(s.m_system_id)
                 .arg(text_oder_null(s.e_system_sterne))
                 .arg(s.w_total_body_count)
                 .arg(s.w_planet_count)
                 .arg(s.w_system_wert)
                 .arg(s.w_main_star_id)
          << QStringLiteral("  %1 %2 %3").arg(s.flag_erste_entdkg).arg(s.w_honk_bonus).arg(text_oder_null(s.e_galactic_region_nr));
        // Walks by index because the index is the BodyID. A slot without a record is reported as
        // "leer", which tells it from a placeholder record that exists but has not been scanned.
        for (qsizetype i = 0; i < s.bodies.size(); ++i) {
            const auto& b = s.bodies.at(i);
            if (!b) {
                z << QStringLiteral("  %1 leer").arg(i);
                continue;
            }
            // Doubles are printed with 17 significant digits, enough to tell any two different
            // values apart. The default of six would hide a mass or distance that differs in its
            // last bits between two ways of reading it. Of the stored scan line the report says
            // only whether there is one.
            z << QStringLiteral("  %1: %2 id %3 Masse %4 Abstand %5 Wert %6/%7 k %8")
                     .arg(i)
                     .arg(text_oder_null(b->e_name))
                     .arg(b->w_body_id)
                     .arg(b->d_masse, 0, 'g', 17)
                     .arg(b->d_distanz, 0, 'g', 17)
                     .arg(b->w_wert)
                     .arg(b->w_max_wert)
                     .arg(b->w_k)
              << QStringLiteral("    Typ %1 | %2 | Sterne %3 | Atm %4 | Vulk %5 | Mat %6")
                     .arg(text_oder_null(b->e_typ_lang), text_oder_null(b->e_typ_kurz), text_oder_null(b->e_stern_typen),
                          text_oder_null(b->e_atmosph_typ), text_oder_null(b->e_volcanism), text_oder_null(b->e_mats))
              << QStringLiteral("    g %1 T %2 p %3 Flaggen %4%5%6%7%8%9")
                     .arg(b->d_suface_gravity, 0, 'g', 17)
                     .arg(b->d_surface_temp, 0, 'g', 17)
                     .arg(b->d_suface_pressure, 0, 'g', 17)
                     .arg(b->flag_is_sun)
                     .arg(b->flag_is_main_star)
                     .arg(b->flag_landable)
                     .arg(b->flag_terraformierbar)
                     .arg(b->flag_discovered)
                     .arg(b->flag_ist_gemappt)
              << QStringLiteral("    %1%2%3 Bio %4 | %5").arg(b->flag_nur_navboje).arg(b->flag_autoscan).arg(b->flag_wurde_gemappt)
                     .arg(b->e_bio_spzies.join(u' '), b->e_scan.isEmpty() ? QStringLiteral("ohne Zeile") : QStringLiteral("mit Zeile"));
        }
    }
    return z.join(u'\n');
}
}

// QtTest runs the private slots as tests, apart from initTestCase(), init() and the _data()
// functions, which it calls around them. A slot with a _data() partner runs once per row. As
// init() precedes each run, no test may build on what another one left.
class tst_erkundungs_events : public QObject {
    Q_OBJECT

    ed_systeme& system()
    {
        // Looked up by name at each call, so it follows the state after a reset or an import. The
        // reference points into shared data of the item: it must not be kept across init() or a
        // module reset, which may free the system behind it.
        const auto item = item_von(k_system);
        // Throws because QVERIFY cannot be used here: on failure it returns without a value, and
        // this method has to return a reference.
        if (!item)
            throw std::runtime_error("kein Eintrag");
        return *item->cl_system;
    }

private slots:
    // Runs once, before the first init().
    void initTestCase() { korvane_test::init_test_umgebung(); }
    void init()
    {
        // The order matters. The reset clears what the last run left, the connections between the
        // modules are made on the cleared state, and the commander is placed last because the
        // reset would take the position away again.
        Grund_funktionen::alle_module_zuruecksetzen();
        Grund_funktionen::alle_anbindungen_einrichten();
        cmdr_im_system(k_system, k_adresse);
    }

    // Data stored while a system's name was not known hold its item without a name. Read
    // again, the system's events find that item by its address and give it the name: no
    // second item for the system. Where the name is not known at all, no item is made: the
    // line is refused on the error line.
    // A scan before the file's first arrival (a journal begun mid-session): the scan's own
    // system names the item, and the body its short name.
    void scan_vor_der_ersten_ankunft()
    {
        // Undoes the position set by init(), name and address both, so that the scan's own
        // StarSystem and SystemAddress are the sole source left for naming the item.
        ea::e_aktuelles_system.clear();
        ea::m_aktuelles_system_nr = 0;
        ea::event_auswertung(planet(4, QStringLiteral("4 a"), 900.5));
        const auto gruppe = ucc_gruppe();
        QVERIFY(gruppe);
        // Exactly one item: the scan must not leave a second one under the empty name of the
        // current system.
        QCOMPARE(gruppe->cl_items.size(), 1);
        const auto& system = *gruppe->cl_items.at(0)->cl_system;
        QCOMPARE(system.e_name, k_system);
        QCOMPARE(system.m_system_id, k_adresse);
        QVERIFY(system.body(4));
        // The system name was cut from "Blu Thua HR-W d1-65 4 a" although no current system was
        // known to cut by.
        QCOMPARE(system.body(4)->e_name, QStringLiteral("4 a"));
    }

    // `system` becomes the current system's name, `unbenanntes_item` puts a stored item with the
    // address but no name into the group, and `im_register` is the name the star-system register
    // knows for that address. `items` counts the items expected besides the "Sol" item that the
    // test makes in every row; `fehler` is the number of error lines.
    void item_ohne_namen_wird_gefunden_und_benannt_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<bool>("unbenanntes_item");
        QTest::addColumn<QString>("im_register"); // the register's name at the line's address; empty: none
        QTest::addColumn<int>("items");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("fehler");
        QTest::newRow("System bekannt") << k_system << true << QString() << 1 << k_system << 0;
        // The mapping line has no StarSystem field. Its BodyName does begin with the system name,
        // but the name is not to be guessed from there, so with no other source the line is
        // refused.
        QTest::newRow("System ohne Namen") << QString() << false << QString() << 0 << QString() << 1;
        // Without an arrival in the file, the star-system register names the system by the
        // line's address: the item is made under that name, or the stored one without a name
        // gets it.
        QTest::newRow("Name aus dem Systemregister") << QString() << false << k_system << 1 << k_system << 0;
        QTest::newRow("Item ohne Namen, Name aus dem Systemregister") << QString() << true << k_system << 1 << k_system << 0;
        // A register entry of a system not yet named is no name.
        QTest::newRow("Register mit n.n.") << QString() << false << QStringLiteral("n.n.") << 0 << QString() << 1;
    }
    void item_ohne_namen_wird_gefunden_und_benannt()
    {
        QFETCH(QString, system);
        QFETCH(bool, unbenanntes_item);
        QFETCH(QString, im_register);
        QFETCH(int, items);
        QFETCH(QString, name);
        QFETCH(int, fehler);
        qint64 g = -1;
        // Makes the group, with "Sol" as its first item. The group must exist before ucc_gruppe()
        // is dereferenced below, and the foreign item shows that the event does not simply take
        // the first one it meets.
        Suchen::suche_sternsystem_in_ucc_daten(QStringLiteral("Sol"), 0, -1, g, true, 20230101000000LL);
        if (unbenanntes_item) {
            // Carries the address alone, as a stored item without a name does, so it can be found
            // by address but not by name.
            auto alt = std::make_shared<ed_item_kgb_cb_uc>();
            alt->cl_system = std::make_shared<ed_systeme>();
            alt->cl_system->m_system_id = k_adresse;
            ucc_gruppe()->cl_items.append(alt);
        }
        if (!im_register.isEmpty()) {
            // A neighbour with the address one higher stands in front of the wanted entry. A
            // look-up that took the first register entry, or did not compare addresses exactly,
            // would name the system "Nachbar".
            auto anderes = std::make_shared<ed_systeme>();
            anderes->e_name = QStringLiteral("Nachbar");
            anderes->m_system_id = k_adresse + 1;
            auto eintrag = std::make_shared<ed_systeme>();
            eintrag->e_name = im_register;
            eintrag->m_system_id = k_adresse;
            Grund_funktionen::Systeme.append(anderes);
            Grund_funktionen::Systeme.append(eintrag);
        }
        // Replaces the name alone; the current address set by init() stays, so the rows with an
        // empty name stand for a known address without a known name.
        ea::e_aktuelles_system = system;
        // The spy counts from its construction on, so it has to exist before the event is sent.
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        // Asked for only in rows that expect the error, because QtTest fails a test when a message
        // announced through ignoreMessage() does not arrive.
        if (fehler)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("ohne Namen")));
        ea::event_auswertung(zeile(QStringLiteral(
            "{ \"timestamp\":\"2023-04-22T12:02:00Z\", \"event\":\"SAAScanComplete\", \"BodyName\":\"%1 3\", "
            "\"SystemAddress\":%2, \"BodyID\":3, \"ProbesUsed\":4, \"EfficiencyTarget\":6 }").arg(k_system).arg(k_adresse)));
        QCOMPARE(fehlerzeile.count(), fehler);
        const auto gruppe = ucc_gruppe();
        // The "Sol" item plus the expected ones. With an unnamed item in place the total is still
        // 2: that item was named and no second one made.
        QCOMPARE(gruppe->cl_items.size(), 1 + items);
        QCOMPARE(gruppe->cl_items.at(0)->cl_system->e_name, QStringLiteral("Sol"));
        if (items) {
            const ed_systeme& s = *gruppe->cl_items.at(1)->cl_system;
            QCOMPARE(s.e_name, name);
            QCOMPARE(s.m_system_id, k_adresse);
            // The mapping itself has to arrive as well, not just the name: body 3 exists and is
            // marked as mapped.
            QVERIFY(s.body(3) && s.body(3)->flag_wurde_gemappt);
        }
    }

    // The list is indexed by BodyID: it grows to the scanned id, every empty slot gets a record
    // and the scanned one becomes a placeholder first; a gap later filled keeps its place.
    void body_liste_waechst_mit_luecken()
    {
        // The very first scan names BodyID 5, so the slots 0 to 4 have to be made along with it.
        ea::event_auswertung(planet(5, QStringLiteral("A 5"), 1200.0));
        ed_systeme& s = system();
        // BodyID 5 needs the slots 0 to 5, which makes six. The body count below is the highest id
        // seen, 5, and not the number of slots.
        QCOMPARE(s.bodies.size(), 6);
        QCOMPARE(s.w_total_body_count, 5);
        QCOMPARE(s.m_system_id, k_adresse);
        for (int i = 0; i < 5; ++i) {
            QVERIFY(s.bodies.at(i));
            // A gap has a record, not a null pointer; the id -1 marks it as not scanned yet.
            QCOMPARE(s.bodies.at(i)->w_body_id, -1);
        }
        // Held through the scans that follow, which works as long as a later scan changes the
        // stored record in place instead of putting a new one into the slot.
        const ed_body& b5 = *s.bodies.at(5);
        QCOMPARE(b5.w_body_id, 5);
        QCOMPARE(b5.e_name, QStringLiteral("A 5"));
        QCOMPARE(b5.d_masse, 0.5);
        QCOMPARE(b5.e_typ_kurz, QStringLiteral("HMC"));
        // The line says 9.98 for gravity and 101325.0 for pressure; both are converted on storing
        // and come out as 1.0.
        QCOMPARE(b5.d_suface_gravity, 1.0);
        QCOMPARE(b5.d_suface_pressure, 1.0);
        QCOMPARE(s.w_planet_count, 1);

        // Fills the gap at slot 2. The list already reaches to 5, so it must not grow.
        ea::event_auswertung(stern(2, QStringLiteral("B"), 400.0, true));
        QCOMPARE(s.bodies.size(), 6);
        QCOMPARE(s.bodies.at(2)->e_name, QStringLiteral("B"));
        // A star that is not the main one is appended with a comma in front, even when the list of
        // stars was empty before.
        QCOMPARE(s.e_system_sterne, QStringLiteral(",B-105;Va"));
        // The count takes in scanned stars as well as planets: planet 5 and star B make 2.
        QCOMPARE(s.w_planet_count, 2);
        // The same planet scanned again is neither counted nor renamed.
        ea::event_auswertung(planet(5, QStringLiteral("A 5"), 1.0));
        QCOMPARE(s.w_planet_count, 2);
        // The second scan said 1.0, yet the distance of the first one stands.
        QCOMPARE(b5.d_distanz, 1200.0);
        // The system value is the sum of the two scanned bodies; the gap records add nothing.
        QCOMPARE(s.w_system_wert, b5.w_wert + s.bodies.at(2)->w_wert);
    }

    // What the body list tells of a scanned planet: "Landb." for a landable one, followed by
    // "Atmo." only where the scan names an atmosphere (one the table does not know is an
    // atmosphere too); a planet that is not landable shows neither.
    void besonderheit_aus_dem_scan_data()
    {
        // The first three columns go into the scan as its Landable, TerraformState and Atmosphere
        // fields; the last is the text expected in the body list, its parts in the fixed order
        // "Terraf., Landb., Atmo.".
        QTest::addColumn<bool>("landbar");
        QTest::addColumn<QString>("terraform");
        QTest::addColumn<QString>("atmosphaere");
        QTest::addColumn<QString>("besonders");
        QTest::newRow("landbar, luftleer") << true << "" << "" << "Landb.";
        QTest::newRow("landbar, dünne Atmosphäre") << true << "" << "thin sulfur dioxide atmosphere" << "Landb., Atmo.";
        QTest::newRow("landbar, unbekannte Atmosphäre") << true << "" << "thin unknown gas atmosphere" << "Landb., Atmo.";
        QTest::newRow("terraformbar, landbar, luftleer") << true << "Terraformable" << "" << "Terraf., Landb.";
        QTest::newRow("terraformbar, landbar, Atmosphäre")
            << true << "Terraformable" << "thin carbon dioxide atmosphere" << "Terraf., Landb., Atmo.";
        // Dense air on a planet that is not landable: "Atmo." depends on "Landb." and is not shown
        // by itself.
        QTest::newRow("nicht landbar, Atmosphäre") << false << "" << "carbon dioxide atmosphere" << "";
        QTest::newRow("nicht landbar, luftleer") << false << "" << "" << "";
        QTest::newRow("terraformbar, nicht landbar") << false << "Terraformable" << "carbon dioxide atmosphere" << "Terraf.";
    }
    void besonderheit_aus_dem_scan()
    {
        QFETCH(bool, landbar);
        QFETCH(QString, terraform);
        QFETCH(QString, atmosphaere);
        QFETCH(QString, besonders);
        zvf::vyk_umwelt_daten();
        // The pressure follows the atmosphere, 0.0 without one and 900.0 with one, so that the two
        // fields of the line agree. All four values are filled in by a single arg() call, which
        // does not look for markers inside the texts it inserts.
        ea::event_auswertung(scan(3, k_system + QStringLiteral(" A 3"),
                                  QStringLiteral("\"DistanceFromArrivalLS\":812.5, \"TerraformState\":\"%1\", "
                                                 "\"PlanetClass\":\"Rocky body\", \"Atmosphere\":\"%2\", \"Volcanism\":\"\", "
                                                 "\"MassEM\":0.02, \"SurfaceGravity\":2.1, \"SurfaceTemperature\":180.0, "
                                                 "\"SurfacePressure\":%3, \"Landable\":%4, \"WasDiscovered\":true, \"WasMapped\":false")
                                      .arg(terraform, atmosphaere, atmosphaere.isEmpty() ? QStringLiteral("0.0") : QStringLiteral("900.0"),
                                           landbar ? QStringLiteral("true") : QStringLiteral("false"))));
        const auto body = system().body(3);
        QVERIFY(body);
        QCOMPARE(body->e_name, QStringLiteral("A 3"));
        // Reads the text the way the body list shows it, from the third cell of the body's row,
        // and so covers both the storing and the display.
        QCOMPARE(erkundungs_anzeige::body_zeile(*body).zellen.value(2), besonders);
    }

    // The main star of an undiscovered system makes it a first discovery; a live line says so
    // when the user asked for it.
    void unentdecktes_system_wird_angesagt()
    {
        // Stands in for the services of the program and records the calls made to them, so it has
        // to exist before the event that may speak.
        korvane_test::AufzeichnendeDienste dienste;
        zvf::flag_ansage_unentdecktes_system = true;
        // With an empty short name the BodyName equals the system name. The star still becomes the
        // main star, and is stored as "A".
        ea::event_auswertung(stern(0, QString(), 0.0, false));
        QVERIFY(system().flag_erste_entdkg);
        QVERIFY(system().bodies.at(0)->flag_is_main_star);
        QCOMPARE(system().bodies.at(0)->e_name, QStringLiteral("A"));
        QCOMPARE(system().e_system_sterne, QStringLiteral("A-105;Va"));
        QCOMPARE(dienste.anzahl(QStringLiteral("sprich")), 0); // a line of 2023 is not live
        // Puts the clock 13 seconds after the scan's stamp of 22:12:17, close enough for the line
        // to count as live.
        korvane_test::TestUhr uhr(QStringLiteral("2023-04-15 22:12:30"));
        // The same scan once more. The announcement depends on the line being live and not on the
        // star being new, so it comes now although the star is already stored.
        ea::event_auswertung(stern(0, QString(), 0.0, false));
        QCOMPARE(dienste.texte(QStringLiteral("sprich")), QStringList{QStringLiteral("System ist unentdeckt")});
        QCOMPARE(system().e_system_sterne, QStringLiteral("A-105;Va")); // a star is listed once
    }

    // The handlers work from the event they are given alone: the dispatcher's record holds
    // another event (and says "live"), yet the values, time and live flag are the scan's own.
    void handler_nur_aus_dem_ereignis()
    {
        korvane_test::AufzeichnendeDienste dienste;
        zvf::flag_ansage_unentdecktes_system = true;
        // Fills the dispatcher's own record with something else first. A handler that read time,
        // values or live flag from there and not from its argument would give wrong results below.
        korvane_test::anderes_ereignis_im_dispatcher();
        // Built without the live argument, so this event is not live although the dispatcher's
        // record says otherwise. The 5 is the index of the line in its file.
        const ereignis stern_scan = korvane_test::ereignis_aus_zeile(stern(0, QString(), 0.0, false), 5);
        ea::event_Scan(stern_scan);
        // The luminosity is read from the scan's line; the group is begun at the scan.
        QCOMPARE(system().e_system_sterne, QStringLiteral("A-105;Va"));
        // The item takes the scan's time, 22:12:17. The group's date is one second earlier,
        // 22:12:16, so the scan that began the group lies after the date of the last sale.
        QCOMPARE(item_von(k_system)->m_time, qint64(20230415221217));
        QCOMPARE(ucc_gruppe()->m_letztes_abgabe_datum, qint64(20230415221216));
        QCOMPARE(dienste.anzahl(QStringLiteral("sprich")), 0);
        // The same line, this time marked live, is announced; with everything else equal, the flag
        // in the event must be what decides.
        ea::event_Scan(korvane_test::ereignis_aus_zeile(stern_scan.zeile, 5, true));
        QCOMPARE(dienste.texte(QStringLiteral("sprich")), QStringList{QStringLiteral("System ist unentdeckt")});

        ea::event_Scan(korvane_test::ereignis_aus_zeile(planet(1, QStringLiteral("A 1"), 10.0), 6));
        // Kept while the mapping below runs, so the checks after it see the same record the scan
        // filled.
        const ed_body& planet_1 = *system().bodies.at(1);
        QCOMPARE(planet_1.d_surface_temp, 300.0);
        QVERIFY(qFuzzyCompare(planet_1.d_suface_gravity, 1.0));
        QVERIFY(planet_1.w_wert > 0);

        // Five probes for a target of five is the upper limit of an efficient mapping.
        ea::event_SAAScanComplete(korvane_test::ereignis_aus_zeile(kartiert(1, 5, 5), 7));
        QVERIFY(planet_1.flag_wurde_gemappt);
        QVERIFY(planet_1.flag_effz_mapped);
        // The mapping is stamped 22:20:00, later than the scans, and moves the item's time on.
        QCOMPARE(item_von(k_system)->m_time, qint64(20230415222000));
    }

    // A Scan line's values made ahead, on a thread that prepares the journal files, give the
    // cartographic data the handler's own look-ups in the line give: for odd lines too, for a
    // current system the line does not name as it stands, and for reference tables that
    // changed after the line was prepared.
    void scan_vorab_wie_nachgeschlagen_data()
    {
        // The lines of a row are handled in order on one state, so a later line meets what an
        // earlier one stored. `aktuelles_system` may be empty or differ from the name in the
        // lines; `tabellen_aendern` swaps the reference tables between preparing and handling.
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QString>("aktuelles_system");
        QTest::addColumn<bool>("tabellen_aendern");
        // Appended to the line as finished text and not passed through the markers of the other
        // fields. StarSystem therefore comes after BodyName in these lines.
        const QString kopf = QStringLiteral("\"StarSystem\":\"%1\", \"SystemAddress\":%2, ").arg(k_system).arg(k_adresse);
        // Builds a whole scan from its kind, id, full body name and remaining fields. `rest`
        // follows directly on the comma that ends `kopf`, so it must not start with one.
        const auto koerper = [&](const QString& typ, qint64 id, const QString& name, const QString& rest) {
            return scan_mit(QStringLiteral("\"ScanType\":\"%1\", \"BodyName\":\"%2\", \"BodyID\":%3, ").arg(typ, name).arg(id) + kopf + rest);
        };
        // A null `unter` leaves the Subclass field out altogether, while a null `leucht` still
        // writes the Luminosity field with an empty text. Body 0 stands at distance 0, the others
        // at 1234.5.
        const auto stern_zeile = [&](qint64 id, const QString& kurz, const QString& typ, const QString& unter, const QString& leucht) {
            return koerper(QStringLiteral("AutoScan"), id, k_system + QLatin1Char(' ') + kurz,
                           QStringLiteral("\"DistanceFromArrivalLS\":%1, \"StarType\":\"%2\", %3\"StellarMass\":0.234375, "
                                          "\"Luminosity\":\"%4\", \"WasDiscovered\":false, \"WasMapped\":false")
                               .arg(id == 0 ? 0.0 : 1234.5)
                               .arg(typ, unter.isNull() ? QString() : QStringLiteral("\"Subclass\":%1, ").arg(unter), leucht));
        };
        // `rest` is set between the distance and the two closing flags, with the commas supplied
        // here. `art` is the ScanType, so one body can be sent first as an AutoScan and then as a
        // Detailed scan.
        const auto planet_zeile = [&](qint64 id, const QString& kurz, const QString& art, const QString& rest) {
            return koerper(art, id, k_system + QLatin1Char(' ') + kurz,
                           QStringLiteral("\"DistanceFromArrivalLS\":30.371881, \"TidalLock\":true, ") + rest
                               + QStringLiteral(", \"WasDiscovered\":true, \"WasMapped\":true"));
        };
        // The texts go in as given, null ones as empty fields. `materialien` is the finished
        // inside of the array, as stoffe() makes it.
        const auto planet_werte = [](const QString& klasse, const QString& atmosphaere, const QString& vulkanismus,
                                     const QString& materialien, const QString& terraform = QString()) {
            return QStringLiteral("\"TerraformState\":\"%1\", \"PlanetClass\":\"%2\", \"Atmosphere\":\"%3\", \"Volcanism\":\"%4\", "
                                  "\"MassEM\":0.193089, \"SurfaceGravity\":5.715759, \"SurfaceTemperature\":831.586060, "
                                  "\"SurfacePressure\":0.000000, \"Landable\":true, \"Materials\":[ %5 ]")
                .arg(terraform, klasse, atmosphaere, vulkanismus, materialien);
        };
        // Gives the entries of a Materials array, each with the same percentage, since the rows
        // vary the names alone. An empty list gives an empty array.
        const auto stoffe = [](const QStringList& namen) {
            QStringList teile;
            for (const QString& n : namen)
                teile << QStringLiteral("{ \"Name\":\"%1\", \"Percent\":1.5 }").arg(n);
            return teile.join(QStringLiteral(", "));
        };
        const QString gewoehnlich = stoffe({QStringLiteral("iron"), QStringLiteral("niobium"), QStringLiteral("ruthenium"),
                                            QStringLiteral("mercury")});
        // Sent first in many rows, so that the planets after it meet a system that already has its
        // main star. Rows without it cover a system whose star is not known yet.
        const QString hauptstern = stern_zeile(0, QStringLiteral("A"), QStringLiteral("M"), QStringLiteral("8"), QStringLiteral("Va"));

        QTest::newRow("Hauptstern und Planeten")
            << QStringList{hauptstern,
                           planet_zeile(6, QStringLiteral("A 1"), QStringLiteral("AutoScan"),
                                        planet_werte(QStringLiteral("High metal content body"), QStringLiteral("thin carbon dioxide atmosphere"),
                                                     QStringLiteral("metallic magma volcanism"), gewoehnlich, QStringLiteral("Terraformable"))),
                           planet_zeile(7, QStringLiteral("B 2 a"), QStringLiteral("Detailed"),
                                        planet_werte(QStringLiteral("Icy body"), QString(), QString(), stoffe({QStringLiteral("iron")})))}
            << k_system << false;
        // Goes through the shapes a star's type, subclass and luminosity can take: blanks around a
        // value, a missing subclass, an empty type, a letter outside ASCII, and brackets inside
        // the luminosity, which a search in the line could take for its structure. The last
        // subclass has twenty digits and lies beyond a signed 64-bit integer.
        QTest::newRow("Sterne aller Kürzel")
            << QStringList{hauptstern,
                           stern_zeile(1, QStringLiteral("B"), QStringLiteral("N"), QStringLiteral("0"), QStringLiteral("VII")),
                           stern_zeile(2, QStringLiteral("C"), QStringLiteral("DA"), QStringLiteral("3"), QStringLiteral("VII")),
                           stern_zeile(3, QStringLiteral("D"), QStringLiteral("H"), QStringLiteral("0"), QString()),
                           stern_zeile(4, QStringLiteral("E"), QStringLiteral("SupermassiveBlackHole"), QString(), QString()),
                           stern_zeile(5, QStringLiteral("F"), QStringLiteral("K_OrangeGiant"), QString(), QStringLiteral("IIIab")),
                           stern_zeile(6, QStringLiteral("G"), QString(), QString(), QStringLiteral("Va")),
                           stern_zeile(7, QStringLiteral("H"), QStringLiteral(" k "), QStringLiteral(" 5 "), QStringLiteral("[Va]")),
                           stern_zeile(8, QStringLiteral("I"), QStringLiteral("Ä"), QStringLiteral("1"), QStringLiteral("{Vb}")),
                           stern_zeile(9, QStringLiteral("J"), QStringLiteral("ExoticStar"), QStringLiteral("12345678901234567890"),
                                       QStringLiteral("V"))}
            << k_system << false;
        // Mixes usual names with ones that differ in letter case, a hyphen or a missing
        // "atmosphere", and with names made up for the test. The last planet lacks the fields for
        // atmosphere, volcanism, terraforming and materials entirely, which has to read the same
        // as in the handler's own look-up.
        QTest::newRow("Atmosphären und Vulkanismus")
            << QStringList{hauptstern,
                           planet_zeile(1, QStringLiteral("A 1"), QStringLiteral("Detailed"),
                                        planet_werte(QStringLiteral("Rocky body"), QStringLiteral("thin argon"),
                                                     QStringLiteral("minor water magma volcanism"), gewoehnlich)),
                           planet_zeile(2, QStringLiteral("A 2"), QStringLiteral("Detailed"),
                                        planet_werte(QStringLiteral("rocky BODY"), QStringLiteral("Thin Carbon-Dioxide Atmosphere"),
                                                     QStringLiteral("Silicate Vapour Geysers"), gewoehnlich)),
                           planet_zeile(3, QStringLiteral("A 3"), QStringLiteral("Detailed"),
                                        planet_werte(QStringLiteral("Unbekannte Klasse"), QStringLiteral("Plasma atmosphere"),
                                                     QStringLiteral("Lava lamps"), gewoehnlich, QStringLiteral("Terraforming"))),
                           planet_zeile(4, QStringLiteral("A 4"), QStringLiteral("Detailed"),
                                        QStringLiteral("\"PlanetClass\":\"Water world\", \"MassEM\":1.5, \"Landable\":false"))}
            << k_system << false;
        // Seventeen entries that alternate between "Sn" at even and "tin" at odd places, so the
        // same material appears many times under two spellings. The row below uses the list whole
        // and again without its first entry: 16 entries, beginning with "tin".
        QStringList viele;
        for (int i = 0; i < 17; ++i)
            viele << (i % 2 ? QStringLiteral("tin") : QStringLiteral("Sn"));
        QTest::newRow("Materialien")
            << QStringList{planet_zeile(1, QStringLiteral("A 1"), QStringLiteral("Detailed"),
                                        planet_werte(QStringLiteral("Metal rich body"), QString(), QString(),
                                                     stoffe({QStringLiteral("NIOBIUM"), QStringLiteral("niobium"), QStringLiteral("W"),
                                                             QStringLiteral("yttrium "), QStringLiteral("Tellur")}))),
                           planet_zeile(2, QStringLiteral("A 2"), QStringLiteral("Detailed"),
                                        planet_werte(QStringLiteral("Metal rich body"), QString(), QString(), stoffe(viele))),
                           planet_zeile(3, QStringLiteral("A 3"), QStringLiteral("Detailed"),
                                        planet_werte(QStringLiteral("Metal rich body"), QString(), QString(), stoffe(viele.mid(1))))}
            << k_system << false;
        // Numbers out of a double's range in both directions, a decimal comma, letters, two
        // decimal points and missing fields. What counts is that both ways read the same, not
        // which value comes out. Body 5000 is beyond the accepted ids and makes the handler throw,
        // so the two ways also have to fail alike.
        QTest::newRow("beschädigte Zahlen")
            << QStringList{planet_zeile(1, QStringLiteral("A 1"), QStringLiteral("Detailed"),
                                        QStringLiteral("\"PlanetClass\":\"Icy body\", \"MassEM\":1e400, \"SurfaceGravity\":-5e-400, "
                                                       "\"SurfaceTemperature\":1.234,5, \"SurfacePressure\":abc, \"Landable\":TRUE")),
                           koerper(QStringLiteral("Detailed"), 2, k_system + QStringLiteral(" A 2"),
                                   QStringLiteral("\"DistanceFromArrivalLS\":0.00000001, \"PlanetClass\":\"Icy body\", \"MassEM\":0.1")),
                           koerper(QStringLiteral("Detailed"), 3, k_system + QStringLiteral(" A 3"),
                                   QStringLiteral("\"DistanceFromArrivalLS\":1.2.3, \"MassEM\":-0.5")),
                           koerper(QStringLiteral("Detailed"), 4, k_system + QStringLiteral(" A 4"), QStringLiteral("\"DistanceFromArrivalLS\":5")),
                           koerper(QStringLiteral("Detailed"), 5000, k_system + QStringLiteral(" A 5"), QStringLiteral("\"MassEM\":0.1")),
                           koerper(QStringLiteral("Detailed"), 5, k_system + QStringLiteral(" A 5"), QStringLiteral("\"MassEM\":0.1"))
                               .replace(QStringLiteral("BodyID:5"), QStringLiteral("BodyID:-1"))}
            << k_system << false;
        // The case change is applied to the whole finished line, so keys and event name change
        // along with the values. The test can still use such lines because it calls the handler
        // directly and does not need the dispatcher to recognise the event. The last planet has
        // carriage returns inside its values.
        QTest::newRow("andere Schreibweisen")
            << QStringList{hauptstern.toLower(),
                           planet_zeile(1, QStringLiteral("A 1"), QStringLiteral("autoscan"),
                                        planet_werte(QStringLiteral("High metal content body"), QStringLiteral("helium atmosphere"),
                                                     QString(), gewoehnlich))
                               .toUpper(),
                           planet_zeile(2, QStringLiteral("Ä 2"), QStringLiteral("NavBeaconDetail"),
                                        planet_werte(QStringLiteral("Icy\rbody"), QStringLiteral("thin\r argon"), QString(), gewoehnlich))}
            << k_system << false;
        QTest::newRow("aktuelles System anders geschrieben")
            << QStringList{hauptstern, planet_zeile(1, QStringLiteral("A 1"), QStringLiteral("Detailed"),
                                                    planet_werte(QStringLiteral("Icy body"), QString(), QString(), gewoehnlich))}
            << k_system.toLower() << false;
        // The first 13 characters are "Blu Thua HR-W", so every body name here begins with the
        // current system's name without belonging to a system of that name. Values prepared from
        // the line's own StarSystem would give another short name than a cut by the current
        // system.
        QTest::newRow("aktuelles System anders benannt")
            << QStringList{hauptstern, planet_zeile(3, QStringLiteral("A 1"), QStringLiteral("Detailed"),
                                                    planet_werte(QStringLiteral("Icy body"), QString(), QString(), gewoehnlich))}
            << k_system.left(13) << false;
        // Three names that do not fit the pattern of system name plus short name: one without the
        // system name, one that is nothing but the system name, and one that contains it twice.
        QTest::newRow("Körper mit eigenem Namen")
            << QStringList{koerper(QStringLiteral("Detailed"), 3, QStringLiteral("Eigener Name"), QStringLiteral("\"MassEM\":0.1")),
                           koerper(QStringLiteral("Detailed"), 5, k_system, QStringLiteral("\"MassEM\":0.2")),
                           koerper(QStringLiteral("Detailed"), 8, k_system + QStringLiteral(" X ") + k_system + QStringLiteral(" Y"),
                                   QStringLiteral("\"MassEM\":0.3"))}
            << k_system << false;
        // The empty current name makes the test clear the current address too, which gives the
        // state at the start of a file.
        QTest::newRow("vor der ersten Ankunft")
            << QStringList{hauptstern, planet_zeile(1, QStringLiteral("A 1"), QStringLiteral("Detailed"),
                                                    planet_werte(QStringLiteral("Icy body"), QString(), QString(), gewoehnlich))}
            << QString() << false;
        // The star comes twice unchanged. The planet comes as an AutoScan and then as a Detailed
        // scan with another class, atmosphere and terraform state, so the second line meets a
        // filled record.
        QTest::newRow("zweiter Scan")
            << QStringList{hauptstern, hauptstern,
                           planet_zeile(1, QStringLiteral("A 1"), QStringLiteral("AutoScan"),
                                        planet_werte(QStringLiteral("Icy body"), QString(), QString(), gewoehnlich)),
                           planet_zeile(1, QStringLiteral("A 1"), QStringLiteral("Detailed"),
                                        planet_werte(QStringLiteral("Rocky body"), QStringLiteral("thin argon"),
                                                     QStringLiteral("minor water magma volcanism"), gewoehnlich, QStringLiteral("Terraformable")))}
            << k_system << false;
        // Covers names that are looked up in tables. What is prepared ahead must not fix the
        // result of such a look-up, since the tables in force when the line is handled are the
        // ones that count.
        QTest::newRow("Tabellen nach der Vorbereitung geändert")
            << QStringList{hauptstern, planet_zeile(1, QStringLiteral("A 1"), QStringLiteral("Detailed"),
                                                    planet_werte(QStringLiteral("Icy body"), QStringLiteral("Argon atmosphere"),
                                                                 QStringLiteral("Eis"), stoffe({QStringLiteral("Wolfram"), QStringLiteral("yttrium")})))}
            << k_system << true;
    }
    void scan_vorab_wie_nachgeschlagen()
    {
        QFETCH(QStringList, zeilen);
        QFETCH(QString, aktuelles_system);
        QFETCH(bool, tabellen_aendern);
        QStringList berichte;
        // The first pass lets the handler look up its values in the line and serves as the
        // reference; the second gives it the values read ahead.
        for (const bool vorab : {false, true}) {
            // QtTest has called init() once for the row, but the second pass must start from the
            // same clean state as the first, otherwise its scans would be second scans.
            init();
            ea::e_aktuelles_system = aktuelles_system;
            if (aktuelles_system.isEmpty())
                ea::m_aktuelles_system_nr = 0;
            // The reader is fetched anew in each pass, after the reset. QVERIFY ends the test if
            // none is registered for Scan, before it could be called.
            const vorab_leser leser = ea::ausgewertete_namen()->leser(u"Scan");
            QVERIFY(leser);
            QList<ereignis> ereignisse;
            // The events hold bare pointers into these vectors, so they are declared outside the
            // loop that prepares the lines and must stay unchanged until the handler has run for
            // all of them.
            std::vector<std::vector<vorab_stelle>> stellen(size_t(zeilen.size()));
            for (qsizetype i = 0; i < zeilen.size(); ++i) {
                ereignis e = korvane_test::ereignis_aus_zeile(zeilen.at(i), i);
                if (vorab) {
                    // Lives for as long as the line is being read ahead, and is made in the same
                    // way around the handler's call below, so both ways work on the line under
                    // equal conditions.
                    const Basiczusatzfunktionen::aktive_zeile aktiv(e.zeile);
                    QVERIFY(leser(e.zeile, stellen[size_t(i)]));
                    // Taken only after the reader has finished, because adding to the vector may
                    // move its contents and leave an older pointer dangling.
                    e.vorab = stellen[size_t(i)].data();
                    e.vorab_anzahl = qsizetype(stellen[size_t(i)].size());
                }
                ereignisse << e;
            }
            // Must come after all lines are prepared and before the first is handled. Both passes
            // change the tables at this point, so the reference is made with the new tables alone,
            // and a value resolved too early in the second pass shows up as a difference.
            if (tabellen_aendern) {
                zvf::e_k_atmosphaeren_typen = {QStringLiteral("Ammoniak\t1"), QStringLiteral("Argon\t2")};
                zvf::e_k_vulkanismus_typen = {QStringLiteral("Silikat\t1"), QStringLiteral("Eis\t2")};
                zvf::e_sternen_klassen = {QStringLiteral("M\t7")};
                zvf::e_vyk_mats = {QStringLiteral("Wolfram\tW\t474"), QStringLiteral("Yttrium\tY\t")};
            }
            QStringList bericht;
            for (const ereignis& e : std::as_const(ereignisse)) {
                const Basiczusatzfunktionen::aktive_zeile aktiv(e.zeile);
                // A refused line is part of the result: its index and message go into the report,
                // and the lines after it are still handled, as they may depend on what was stored
                // before the failure.
                try {
                    ea::event_Scan(e);
                } catch (const std::exception& fehler) {
                    bericht << QStringLiteral("Fehler in Zeile %1: %2").arg(e.zeilen_index).arg(QString::fromUtf8(fehler.what()));
                }
            }
            bericht << kartografie_bericht();
            berichte << bericht.join(u'\n');
        }
        // Element 0 is the pass without prepared values and is the expected side; a difference
        // therefore means that reading ahead changed the data.
        QCOMPARE(berichte.at(1), berichte.at(0));
    }

    // A scan naming another system than the current one (it arrives after the jump) is not
    // booked to the current system; one whose cached item is another system's is booked to
    // the current one.
    void scan_einer_anderen_adresse()
    {
        // Makes the item and lets the handlers remember it, which is what the next scans try to
        // mislead.
        ea::event_auswertung(planet(1, QStringLiteral("A 1"), 10.0));
        QCOMPARE(system().w_planet_count, 1);
        // Only the address in the finished line is changed; StarSystem and BodyName still name the
        // current system. The address alone has to keep the scan out.
        ea::event_auswertung(planet(2, QStringLiteral("A 2"), 10.0, {}).replace(QString::number(k_adresse), QStringLiteral("77")));
        // Two slots, for the ids 0 and 1. Had the scan of body 2 been booked here, there would be
        // three.
        QCOMPARE(system().bodies.size(), 2);
        QCOMPARE(system().w_planet_count, 1);

        // Jump to another system while the cached indexes still point at the old item.
        ea::e_aktuelles_system = QStringLiteral("Neu");
        ea::m_aktuelles_system_nr = 77;
        // The address now agrees with the current system while StarSystem still gives the old
        // name. The planet has to go to "Neu", the current system's name, and leave the old item
        // as it was.
        ea::event_auswertung(planet(2, QStringLiteral("A 2"), 10.0).replace(QString::number(k_adresse), QStringLiteral("77")));
        QCOMPARE(system().w_planet_count, 1);
        const auto neu = item_von(QStringLiteral("Neu"));
        QVERIFY(neu);
        QCOMPARE(neu->cl_system->m_system_id, 77);
        QCOMPARE(neu->cl_system->w_planet_count, 1);
    }

    // The body list is indexed by BodyID, so an id far out of range would make it grow to that
    // size. Both events that can make it grow are tried, a scan and a mapping.
    void body_id_ausserhalb_ist_fehler_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::newRow("scan") << planet(5000, QStringLiteral("A 1"), 10.0);
        QTest::newRow("kartierung") << kartiert(70000, 3, 5);
    }
    void body_id_ausserhalb_ist_fehler()
    {
        QFETCH(QString, zeile);
        QSignalSpy fehler(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        // The error line names the event, the log also the body id that was out of range.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Fehler bei Auswertung von Event: \\w+: .*BodyID")));
        ea::event_auswertung(zeile);
        QCOMPARE(fehler.count(), 1);
        // The pattern ends right after the event's name: the line shown to the user must not
        // contain the body id, which belongs in the log alone.
        QVERIFY2(QRegularExpression(QStringLiteral("^Fehler bei Auswertung von Event: \\w+$"))
                     .match(korvane_test::texte(fehler).first())
                     .hasMatch(),
                 qPrintable(korvane_test::texte(fehler).first()));
        // Whether the item was made before the refusal is left open. What matters is that its list
        // did not grow towards the refused id.
        const auto item = item_von(k_system);
        QVERIFY(!item || item->cl_system->bodies.size() < 100);
    }

    // The honk share of every valued body but the main star, whether its scan came before or
    // after the honk: the same system value in either order.
    void honk_in_jeder_reihenfolge()
    {
        const QString honk = zeile(QStringLiteral("{ \"timestamp\":\"2023-04-15T22:11:00Z\", \"event\":\"FSSDiscoveryScan\", "
                                                  "\"BodyCount\":3, \"NonBodyCount\":0, \"SystemName\":\"%1\", \"SystemAddress\":%2 }")
                                       .arg(k_system)
                                       .arg(k_adresse));
        // One main star, which gets no honk share, and two bodies that do, a star and a planet.
        const QStringList scans = {stern(0, QStringLiteral("A"), 0.0, true), stern(1, QStringLiteral("B"), 400.0, true),
                                   planet(2, QStringLiteral("A 1"), 10.0)};
        QList<qint64> werte;
        // The pass number is the place of the honk: 0 before all scans, 1 after them, 2 right
        // behind the main star. The last one mixes both cases, with one body already stored and
        // two still to come.
        for (int reihenfolge = 0; reihenfolge < 3; ++reihenfolge) {
            // Each pass starts over, or the later ones would add to the bodies and the honk of the
            // first.
            init();
            if (reihenfolge == 0)
                ea::event_auswertung(honk);
            for (int i = 0; i < scans.size(); ++i) {
                ea::event_auswertung(scans.at(i));
                if (reihenfolge == 2 && i == 0)
                    ea::event_auswertung(honk);
            }
            if (reihenfolge == 1)
                ea::event_auswertung(honk);
            // B: a third of 1212.68; the planet: a third of 14410.14; the main star: none.
            QCOMPARE(system().w_honk_bonus, 404 + 4803);
            werte << item_von(k_system)->m_wert;
        }
        QCOMPARE(werte.at(1), werte.at(0));
        QCOMPARE(werte.at(2), werte.at(0));
        // Ties the item's value to its two parts. 1212.68 / 3 is 404.23 and 14410.14 / 3 is
        // 4803.38; they enter as 404 and 4803, so 5207 is added to the sum of the body values.
        QCOMPARE(werte.at(0), system().w_system_wert + 404 + 4803);
        // The group holds this one item, so its sum has to equal the item's value.
        QCOMPARE(ucc_gruppe()->m_ges_summe, werte.at(0));
    }

    // The honk and the first discovery outlive a restart: a scan after the data file was
    // written and read again gives the bonus the same scan gives without the restart.
    void honk_nach_neustart()
    {
        const QString honk = zeile(QStringLiteral("{ \"timestamp\":\"2023-04-15T22:11:00Z\", \"event\":\"FSSDiscoveryScan\", "
                                                  "\"BodyCount\":3, \"NonBodyCount\":0, \"SystemName\":\"%1\", \"SystemAddress\":%2 }")
                                       .arg(k_system)
                                       .arg(k_adresse));
        // The scan that follows the restart. Its bonus can only come out right if the system still
        // knows that it was honked and discovered first.
        const QString spaeter = planet(2, QStringLiteral("A 2"), 20.0);
        QList<qint64> boni;
        QList<qint64> werte;
        // The pass without a restart gives the expected figures, the one with it has to reach them
        // again.
        for (const bool neustart : {false, true}) {
            init();
            ea::event_auswertung(honk);
            ea::event_auswertung(stern(0, QStringLiteral("A"), 0.0, false)); // discovered first
            ea::event_auswertung(planet(1, QStringLiteral("A 1"), 10.0));
            // Checked before writing as well: with a mark missing here, both passes could agree
            // without the file having carried anything.
            QVERIFY(system().flag_honk);
            QVERIFY(system().flag_erste_entdkg);
            if (neustart) {
                // Identifies the commander in the written data; after the import exactly one
                // commander has to come back from it.
                ea::cl_cmdrs.first()->name = QStringLiteral("Test");
                ea::cl_cmdrs.first()->e_fid = QStringLiteral("F1234");
                const QString daten = Datei_ein_und_ausgabe::export_aller_daten();
                // Plays the restart by hand: export, clear everything, connect the modules again,
                // import. init() is not used because it would also place the commander, who has to
                // come from the data here.
                Grund_funktionen::alle_module_zuruecksetzen();
                Grund_funktionen::alle_anbindungen_einrichten();
                Datei_ein_und_ausgabe::import_aller_daten(daten);
                QCOMPARE(ea::cl_cmdrs.size(), 1);
                // The position is set by hand after the import, in place of the journal lines that
                // would give it, so the next scan finds the imported item as that of the current
                // system.
                ea::w_aktueller_cmdr_index = 0;
                ea::e_aktuelles_system = k_system;
                ea::m_aktuelles_system_nr = k_adresse;
                // The memory was cleared in between, so the marks can only come from the imported
                // data.
                QVERIFY(system().flag_honk);
                QVERIFY(system().flag_erste_entdkg);
            }
            ea::event_auswertung(spaeter);
            boni << system().w_honk_bonus;
            werte << item_von(k_system)->m_wert;
        }
        // Keeps the comparison below from passing on two bonuses of zero.
        QVERIFY(boni.at(0) > 0);
        QCOMPARE(boni.at(1), boni.at(0));
        QCOMPARE(werte.at(1), werte.at(0));
    }

    // An exploration record written before the marks were stored reads as it always did:
    // neither mark set, the stored bonus kept until the next scan sums it anew.
    void alter_satz_ohne_marken()
    {
        ed_systeme s;
        s.e_name = k_system;
        s.w_total_body_count = 1;
        s.w_honk_bonus = 700;
        s.flag_honk = true;
        s.flag_erste_entdkg = true;
        // The record is written by the current code first and then cut back, so apart from the
        // missing field it has the form the import expects.
        const QString satz = Datei_ein_und_ausgabe::export_ucc_system(s);
        QVERIFY(satz.contains(QStringLiteral("MRK:")));
        QString alt = satz;
        // A field begins with the character 0x07 and runs up to the next one. Removing the MRK
        // field together with its leading character leaves its neighbours joined as they would be
        // had it not been written.
        alt.remove(QRegularExpression(QStringLiteral("\\x07MRK:[^\\x07]*")));
        QVERIFY(!alt.contains(QStringLiteral("MRK")));
        const auto gelesen = Datei_ein_und_ausgabe::import_ucc_system(alt, {});
        QVERIFY(!gelesen->flag_honk);
        QVERIFY(!gelesen->flag_erste_entdkg);
        // The bonus has a field of its own in the record, so it survives although neither mark was
        // read.
        QCOMPARE(gelesen->w_honk_bonus, 700);
        // Without either mark the record is written as before.
        s.flag_honk = s.flag_erste_entdkg = false;
        QVERIFY(!Datei_ein_und_ausgabe::export_ucc_system(s).contains(QStringLiteral("MRK")));
    }

    // Bodies the game does not pay: one known only from a nav beacon, and a ring mapped
    // before any scan of it. They stay in the list without a value.
    void navboje_und_ring_ohne_wert()
    {
        // The honk comes first, so a body of any value would also bring its honk share, and a
        // wrongly paid body would show twice in the item's value.
        ea::event_auswertung(zeile(QStringLiteral("{ \"timestamp\":\"2023-04-15T22:11:00Z\", \"event\":\"FSSDiscoveryScan\", "
                                                  "\"BodyCount\":3, \"SystemName\":\"%1\", \"SystemAddress\":%2 }")
                                       .arg(k_system)
                                       .arg(k_adresse)));
        ea::event_auswertung(planet(1, QStringLiteral("A 1"), 10.0));
        // The value with one properly scanned planet; the two bodies that follow must not move it.
        const qint64 vorher = item_von(k_system)->m_wert;
        // The same planet line with its ScanType replaced, so the body has a mass and a class and
        // would have a value if the kind of scan were ignored.
        ea::event_auswertung(planet(2, QStringLiteral("A 2"), 20.0).replace(QStringLiteral("Detailed"), QStringLiteral("NavBeaconDetail")));
        // Body 5 has had no scan. One probe for a target of five would be efficient, and still the
        // mapping must not give it a value.
        ea::event_auswertung(kartiert(5, 1, 5));
        QCOMPARE(system().bodies.size(), 6);
        // The beacon's data are stored like those of a scan; it is the value alone that stays at
        // zero.
        QCOMPARE(system().bodies.at(2)->d_masse, 0.5);
        QCOMPARE(system().bodies.at(2)->w_wert, 0);
        QCOMPARE(system().bodies.at(5)->w_wert, 0);
        QCOMPARE(item_von(k_system)->m_wert, vorher);
        // A scan of the commander's own gives the beacon body its value.
        ea::event_auswertung(planet(2, QStringLiteral("A 2"), 20.0));
        QVERIFY(system().bodies.at(2)->w_wert > 0);
        QVERIFY(item_von(k_system)->m_wert > vorher);
    }

    // `werte` is put into the line as finished fields. `koerper` is the expected count of bodies
    // proper, `gesamt` the expected total with the other signals: 17 and 27 give 44.
    void fss_zaehlt_data()
    {
        QTest::addColumn<QString>("werte");
        QTest::addColumn<qint64>("koerper");
        QTest::addColumn<qint64>("gesamt");
        QTest::newRow("beide") << "\"BodyCount\":17, \"NonBodyCount\":27" << 17LL << 44LL;
        // The fraction is cut off and not rounded: 12.9 counts as 12.
        QTest::newRow("bruch") << "\"BodyCount\":12.9, \"NonBodyCount\":0" << 12LL << 12LL;
        QTest::newRow("ohne andere") << "\"BodyCount\":5" << 5LL << 5LL;
        // A text in place of the number counts as 0 and does not spoil the other count: 0 + 3
        // gives 3.
        QTest::newRow("keine zahl") << "\"BodyCount\":\"x\", \"NonBodyCount\":3" << 0LL << 3LL;
    }
    void fss_zaehlt()
    {
        QFETCH(QString, werte);
        QFETCH(qint64, koerper);
        QFETCH(qint64, gesamt);
        ea::event_auswertung(zeile(QStringLiteral("{ \"timestamp\":\"2023-04-15T22:11:00Z\", \"event\":\"FSSDiscoveryScan\", "
                                                  "\"Progress\":0.5, %1, \"SystemName\":\"%2\", \"SystemAddress\":%3 }")
                                       .arg(werte, k_system)
                                       .arg(k_adresse)));
        // Two counts come from one line: this one is BodyCount alone, the next is BodyCount plus
        // NonBodyCount.
        QCOMPARE(system().w_total_planet_count, koerper);
        QCOMPARE(system().w_total_body_count, gesamt);
        QVERIFY(system().flag_honk);
        QCOMPARE(system().m_system_id, k_adresse);
        QCOMPARE(item_von(k_system)->m_time, 20230415221100LL);
    }

    // The discovery scan raises the system's body count and never lowers it: a body id beyond
    // its count (scanned before it, or stored from an earlier reading) stands. The count of
    // bodies proper is the scan's.
    void fss_senkt_die_koerperzahl_nie()
    {
        const auto honk = [](int koerper, int andere) {
            return zeile(QStringLiteral("{ \"timestamp\":\"2023-04-15T22:11:00Z\", \"event\":\"FSSDiscoveryScan\", "
                                        "\"BodyCount\":%1, \"NonBodyCount\":%2, \"SystemName\":\"%3\", \"SystemAddress\":%4 }")
                             .arg(koerper)
                             .arg(andere)
                             .arg(k_system)
                             .arg(k_adresse));
        };
        // Body 15 sets the body count to 15 before there has been any discovery scan.
        ea::event_auswertung(planet(15, QStringLiteral("A 7"), 1690.0));
        QCOMPARE(system().w_total_body_count, 15);
        // 9 + 3 is 12, below the 15 already known, so the total stays while the count of bodies
        // proper is set to 9.
        ea::event_auswertung(honk(9, 3));
        QCOMPARE(system().w_total_body_count, 15);
        QCOMPARE(system().w_total_planet_count, 9);
        QVERIFY(system().flag_honk);
        // 17 + 3 is 20, above 15, so now the total rises.
        ea::event_auswertung(honk(17, 3));
        QCOMPARE(system().w_total_body_count, 20);
        QCOMPARE(system().w_total_planet_count, 17);
        // Back to 12, which must not lower the 20. The bodies proper do go back from 17 to 9,
        // since that count follows the latest scan.
        ea::event_auswertung(honk(9, 3));
        QCOMPARE(system().w_total_body_count, 20);
        QCOMPARE(system().w_total_planet_count, 9);
        // The discovery scan changes counts and not the list: the 16 slots come from BodyID 15
        // alone.
        QCOMPARE(system().bodies.size(), 16);
    }

    // The discovery scan of a system the commander left goes to that system, not to the item
    // the cache still points at.
    void fss_eines_anderen_systems()
    {
        // Makes the current system's item the one the cache points at, so the line below has
        // something to be misled by.
        ea::event_auswertung(planet(1, QStringLiteral("A 1"), 10.0));
        ea::event_auswertung(zeile(QStringLiteral("{ \"timestamp\":\"2023-04-15T22:11:00Z\", \"event\":\"FSSDiscoveryScan\", "
                                                  "\"BodyCount\":4, \"NonBodyCount\":0, \"SystemName\":\"Anders\", \"SystemAddress\":99 }")));
        // Checked on the commander's own system first: the foreign honk must not have marked it.
        QVERIFY(!system().flag_honk);
        const auto anders = item_von(QStringLiteral("Anders"));
        QVERIFY(anders);
        QVERIFY(anders->cl_system->flag_honk);
        QCOMPARE(anders->cl_system->m_system_id, 99);
    }

    // Efficiency is taken both ways; a mapping of another system changes nothing.
    void kartierung()
    {
        ea::event_auswertung(planet(1, QStringLiteral("A 1"), 10.0));
        // The reference is used through several mappings, which change this record in place.
        ed_body& b = *system().bodies.at(1);
        const qint64 ungemappt = b.w_wert;
        // Five probes for a target of five: efficient, and worth more than the scan alone.
        ea::event_auswertung(kartiert(1, 5, 5));
        QVERIFY(b.flag_wurde_gemappt);
        QVERIFY(b.flag_effz_mapped);
        const qint64 effizient = b.w_wert;
        QVERIFY(effizient > ungemappt);
        // A later mapping with one probe too many takes the efficiency back, and the value falls
        // with it.
        ea::event_auswertung(kartiert(1, 6, 5));
        QVERIFY(!b.flag_effz_mapped);
        QVERIFY(b.w_wert < effizient);
        // With a single valued body and no honk, body, system and item all show the same figure.
        QCOMPARE(system().w_system_wert, b.w_wert);
        QCOMPARE(item_von(k_system)->m_wert, b.w_wert);

        // One probe would be efficient, so the mark would be set again if the line were applied in
        // spite of its foreign address.
        ea::event_auswertung(kartiert(1, 1, 5, 123));
        QVERIFY(!b.flag_effz_mapped);
        // A body mapped before its scan becomes a placeholder; the gap before it stays unnamed.
        ea::event_auswertung(kartiert(4, 1, 5));
        // Body 4 needs the slots 0 to 4. Slot 4 becomes a placeholder with the agreed mass, slot 3
        // a mere gap.
        QCOMPARE(system().bodies.size(), 5);
        QCOMPARE(system().bodies.at(4)->d_masse, ea::k_platzhalter_masse);
        // Just the system name is cut from the BodyName, so the blank before "A 1" is still there.
        QCOMPARE(system().bodies.at(4)->e_name, QStringLiteral(" A 1"));
        QCOMPARE(system().bodies.at(3)->e_name, QString());
    }

    void verkauf_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<qint64>("erloes");
        QTest::addColumn<QStringList>("bleiben");
        // The sold names are written in other letter case than the items "Alpha" and "Gamma", so a
        // sale that compared exactly would remove nothing.
        const QString neu = QStringLiteral("{ \"timestamp\":\"2023-04-16T10:00:00Z\", \"event\":\"MultiSellExplorationData\", "
                                           "\"Discovered\":[ { \"SystemName\":\"alpha\", \"NumBodies\":3 }, "
                                           "{ \"SystemName\":\"GAMMA\", \"NumBodies\":1 } ], %1 }");
        // The total given by the game is taken as it stands, 2000, although base value and bonus
        // make 1500.
        QTest::newRow("gesamt") << neu.arg(QStringLiteral("\"BaseValue\":1000, \"Bonus\":500, \"TotalEarnings\":2000"))
                                << 2000LL << QStringList{QStringLiteral("Beta")};
        // A total of 0 is not taken for the proceeds: base value and bonus are added instead, 1000
        // + 500 = 1500.
        QTest::newRow("ohne gesamt") << neu.arg(QStringLiteral("\"BaseValue\":1000, \"Bonus\":500, \"TotalEarnings\":0"))
                                     << 1500LL << QStringList{QStringLiteral("Beta")};
        // The other sale event gives its systems as a plain list of names under "Systems", with
        // "Discovered" empty. The names must be read from there, which leaves "Gamma".
        QTest::newRow("alt, mehrere systeme")
            << QStringLiteral("{ \"timestamp\":\"2023-04-16T10:00:00Z\", \"event\":\"SellExplorationData\", "
                              "\"Systems\":[ \"Alpha\", \"beta\" ], \"Discovered\":[  ], \"BaseValue\":800, \"Bonus\":0, "
                              "\"TotalEarnings\":800 }")
            << 800LL << QStringList{QStringLiteral("Gamma")};
    }
    // Sold systems leave the unsold data (names compared without regard to case); inside the
    // evaluated period the sale is booked once, for the station's faction and type.
    void verkauf()
    {
        QFETCH(QString, json);
        QFETCH(qint64, erloes);
        QFETCH(QStringList, bleiben);
        // Collects what the sale handler sends out for booking, so the test can count the bookings
        // without depending on the part that stores missions.
        QList<std::shared_ptr<ed_mission>> gebucht;
        QObject kontext; // the connection ends with the test
        QObject::connect(&aenderungs_meldungen::missionen(), &missions_meldungen::mission_zu_buchen, &kontext,
                         [&](const std::shared_ptr<ed_mission>& m) { gebucht << m; });
        for (const QString& name : {QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")}) {
            qint64 g = -1;
            // Makes the item when the name is not there yet and returns its index, which is used
            // at once to give it a value.
            const qint64 i = Suchen::suche_sternsystem_in_ucc_daten(name, 0, -1, g, true, 0);
            // Set directly on the item, so the group's sum does not know of it yet. The 100
            // checked after the sale therefore shows that the sum was made anew from the items
            // that are left.
            ucc_gruppe()->cl_items.at(i)->m_wert = 100;
        }
        // The sale line names neither faction nor station type; the booking has to take both from
        // the station the commander is at.
        ea::e_aktuelle_stations_fraktion = QStringLiteral("Carrier Owner");
        ea::e_akt_stations_typ = QStringLiteral("FleetCarrier");
        // The evaluated period begins on 10 April, before the sale of 16 April, 10:00, so the sale
        // falls inside it and is booked.
        zvf::w_datumzeit_vor_sieben_tagen = 20230410000000LL;
        ea::event_auswertung(zeile(json));
        QStringList namen;
        for (const auto& item : ucc_gruppe()->cl_items)
            namen << item->cl_system->e_name;
        QCOMPARE(namen, bleiben);
        QCOMPARE(ucc_gruppe()->m_ges_summe, 100);
        QCOMPARE(ucc_gruppe()->m_letztes_abgabe_datum, 20230416100000LL);
        QCOMPARE(gebucht.size(), 1);
        QCOMPARE(gebucht.first()->m_bezahlung, erloes);
        QCOMPARE(gebucht.first()->e_stations_typ, QStringLiteral("FleetCarrier"));
        QCOMPARE(gebucht.first()->quell_fraktion, QStringLiteral("Carrier Owner"));
        QVERIFY(gebucht.first()->id < 0);

        // Before the evaluated period nothing is booked, the systems still leave.
        zvf::w_datumzeit_vor_sieben_tagen = 20230417000000LL;
        // The period now begins on 17 April, after the sale, so the count of bookings has to stay
        // at the one from the first run.
        ea::event_auswertung(zeile(json));
        QCOMPARE(gebucht.size(), 1);
    }

    // `vorhanden` gives the items in their order in the group, `verkauft` the names in the order
    // of the sale. Both orders count, since a name that occurs several times gives up its first
    // item first.
    void verkauf_wie_einzeln_data()
    {
        QTest::addColumn<QStringList>("vorhanden");
        QTest::addColumn<QStringList>("verkauft");
        // A common beginning of 70 characters, so that the long names differ at the very end or in
        // length only.
        const QString lang = QString(70, QLatin1Char('x'));
        // Traced: "alpha" takes "Alpha", "Alpha" takes "ALPHA", "gamma" takes "Gamma", and "Delta"
        // finds nothing. What stays is "beta", "alpha" and the "Alpha " with a trailing blank.
        QTest::newRow("schreibweisen, doppelt")
            << QStringList{"Alpha", "beta", "ALPHA", "Gamma", "alpha", "Alpha "}
            << QStringList{"alpha", "Alpha", "gamma", "Delta"};
        // Four sales meet two items. Both go, and the two surplus names have to pass without
        // effect.
        QTest::newRow("oefter verkauft als da") << QStringList{"Sol", "sol"} << QStringList{"SOL", "Sol", "sol", "sOl"};
        // The Kelvin sign folds to "k", the long s to "s": those items are equal to ASCII names.
        QTest::newRow("fremde zeichen falten zu ascii")
            << QStringList{text(u"\u212Aappa"), "Kappa", text(u"\u017Fol"), "Sol", text(u"Sp\u00E9"), "Spe",
                           text(u"Ta\u212A"), "Tak"}
            << QStringList{"kappa", "KAPPA", "SOL", "spe", "TAK"};
        // One sale of the name takes the first of its two spellings; the second one stays, and so
        // does the similar "Aero".
        QTest::newRow("verkaufter name ausserhalb ascii")
            << QStringList{text(u"\u00C6r\u00F8"), "Aero", text(u"\u00E6R\u00D8"), "Sol"}
            << QStringList{text(u"\u00E6r\u00F8"), "sol"};
        // The name ending in "b" takes the item ending in "B", which stands further to the front,
        // and the bare name takes the bare item. The items ending in "a" and "b" stay.
        QTest::newRow("lange namen") << QStringList{lang + "a", lang + "B", lang, lang + "b"}
                                     << QStringList{lang + "b", lang};
        // "Alph" is shorter and "Betas" longer than an item's name; a match on the beginning alone
        // would remove something here.
        QTest::newRow("nichts davon da") << QStringList{"Alpha", "Beta"} << QStringList{"Gamma", "Alph", "Betas"};
        QTest::newRow("leerer name") << QStringList{"Alpha", QString(), "Beta"} << QStringList{QString(), "beta"};
    }
    // A sale takes, for each sold name in turn, the first item of that name (letter case
    // ignored) still in the unsold data, as a walk from the front does; the look-up of the
    // systems afterwards finds what an index made anew over the rest finds.
    void verkauf_wie_einzeln()
    {
        QFETCH(QStringList, vorhanden);
        QFETCH(QStringList, verkauft);
        qint64 g = -1;
        // Called for the group it makes; the "Start" item itself is cleared away again below.
        Suchen::suche_sternsystem_in_ucc_daten(QStringLiteral("Start"), 0, -1, g, true, 0);
        auto gruppe = ucc_gruppe();
        gruppe->cl_items.clear();
        for (const QString& name : vorhanden) {
            // The items are appended by hand because several of the same name are wanted, where
            // the look-up would find the first one again and not make another.
            auto item = std::make_shared<ed_item_kgb_cb_uc>();
            item->cl_system = std::make_shared<ed_systeme>();
            item->cl_system->e_name = name;
            gruppe->cl_items.append(item);
        }
        // The index has seen the group before the sale.
        for (const QString& name : vorhanden)
            ea::ucc_systeme.suche_name(gruppe, name);
        // A copy of the list that shares the items. Removing from it leaves the group as it is,
        // and the pointers can be compared afterwards.
        QList<ed_item_kgb_cb_uc_ptr> erwartet = gruppe->cl_items;
        for (const QString& name : verkauft) {
            for (qsizetype i = 0; i < erwartet.size(); ++i) {
                // The plain walk from the front is the reference. The break lets a sold name take
                // one item at most, so a name sold twice needs two entries in the sale.
                if (Basiczusatzfunktionen::gleich(erwartet.at(i)->cl_system->e_name, name)) {
                    erwartet.removeAt(i);
                    break;
                }
            }
        }
        QString systeme;
        for (const QString& name : verkauft)
            systeme += QStringLiteral("{ \"SystemName\":\"%1\", \"NumBodies\":1 }, ").arg(name);
        // Takes off the comma and blank after the last entry, so the array ends properly.
        systeme.chop(2);
        ea::event_auswertung(zeile(QStringLiteral("{ \"timestamp\":\"2023-04-16T10:00:00Z\", \"event\":\"MultiSellExplorationData\", "
                                                  "\"Discovered\":[ %1 ], \"BaseValue\":10, \"Bonus\":0, \"TotalEarnings\":10 }")
                                       .arg(systeme)));
        // Compares pointers and not names, so among items of equal name the right one has to have
        // gone, and the order of the rest has to be unchanged.
        QCOMPARE(gruppe->cl_items, erwartet);
        // Asks for the sold names as well as the ones that were there, so both hits and misses are
        // looked up.
        QStringList gesucht = vorhanden + verkauft;
        for (const QString& name : gesucht) {
            // A new index knows nothing from before the sale. The long-lived one has to give the
            // same answers, although the items behind a removed one have moved forward.
            ucc_index neu;
            QCOMPARE(ea::ucc_systeme.suche_name(gruppe, name), neu.suche_name(gruppe, name));
        }
    }
};

QTEST_GUILESS_MAIN(tst_erkundungs_events)
#include "tst_erkundungs_events.moc"
