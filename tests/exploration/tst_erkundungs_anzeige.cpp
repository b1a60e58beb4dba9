// What the exploration tab and its side windows show of a system: body order and rows, the
// valuable-planet and bio-signal entries, the window switch, the unsold-systems list and its
// removal, the interesting-planets window's totals and width bands, and the list model's sort.

#include "exploration/erkundungs_anzeige.h"

#include "core/ed_bio_daten.h"
#include "core/ed_cmdr.h"
#include "core/ed_kgb_cb_uc.h"
#include "core/event_auswertung_zustand.h"
#include "core/listen_rollen.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "exploration/anzeige_modell.h"
#include "programm/module_zuruecksetzen.h"
#include "support/test_umgebung.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QtTest>

namespace zvf = zentrale_variablen_festlegungen;
namespace ea = Event_auswertung;
namespace anz = erkundungs_anzeige;

namespace {

// Both w_wert and w_max_wert get the same amount, so a test that must tell them apart overwrites
// one afterwards. The defaults for value and mass are not zero because a body lacking either is
// left out of the lists checked below.
ed_body_ptr body(const QString& name, qint64 id, qint64 wert = 1000, double masse = 1.0)
{
    auto b = std::make_shared<ed_body>();
    b->e_name = name;
    b->w_body_id = id;
    b->w_wert = wert;
    b->w_max_wert = wert;
    b->d_masse = masse;
    return b;
}

// The system gets one body because a system without bodies does not appear among the unsold
// systems. A test that needs such a system clears the list afterwards.
ed_item_kgb_cb_uc_ptr ucc_item(const QString& name, qint64 adresse, qint64 wert)
{
    auto i = std::make_shared<ed_item_kgb_cb_uc>();
    i->m_wert = wert;
    i->cl_system = std::make_shared<ed_systeme>();
    i->cl_system->e_name = name;
    i->cl_system->m_system_id = adresse;
    i->cl_system->bodies = {body(name + QStringLiteral(" A"), 0)};
    return i;
}

// The total is stored in the group, not worked out when read, so a test may later overwrite
// m_ges_summe to set a total that no longer matches the items.
ed_kgb_cb_uc_ptr gruppe(const QString& typ, QList<ed_item_kgb_cb_uc_ptr> items)
{
    auto g = std::make_shared<ed_kgb_cb_uc>();
    g->e_typ = typ;
    g->cl_items = std::move(items);
    // Runs after the move, so it must go over g->cl_items; the parameter has already given up its
    // contents.
    for (const auto& i : g->cl_items)
        g->m_ges_summe += i->m_wert;
    return g;
}

// Reduces rows to their first cell, so that a test compares which rows there are and in what order
// in one step. A row without cells gives an empty string instead of an access out of range.
QStringList namen(const QList<anz::anzeige_zeile>& zeilen)
{
    QStringList n;
    for (const auto& z : zeilen)
        n.append(z.zellen.value(0));
    return n;
}

}

// Qt Test runs each private slot as a test and feeds it the rows of the slot of the same name
// ending in _data, if there is one. The tests talk to the display code through global settings and
// hand-built systems, with no window involved.
class tst_erkundungs_anzeige : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The default locale is fixed for the whole process, so formatting that falls back on it
        // does not depend on the machine's language. Tests that expect German grouping pass their
        // own locale.
        korvane_test::init_test_umgebung();
        QLocale::setDefault(QLocale::c());
        Textdaten::definiere_texte_in_arrray();
    }
    // Qt Test calls this before each test function and each data row. Several tests change global
    // settings, such as the thresholds or the switch for bio data, and do not put them back, so
    // those that follow depend on this reset.
    void init() { Grund_funktionen::alle_module_zuruecksetzen(); }

    // Bodies by first letter (anything before "A" counts as "A") and then body number as text.
    void reihenfolge_data()
    {
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::addColumn<QStringList>("erwartet");
        // The keys are S000, M001, V002, E003 and M004. Mercury comes before Mars because after
        // the shared letter M the body number decides, not the rest of the name.
        QTest::newRow("Sonnensystem") << QStringList{"Sol", "Mercury", "Venus", "Earth", "Mars"}
                                      << QList<qint64>{0, 1, 2, 3, 4}
                                      << QStringList{"Earth", "Mercury", "Mars", "Sol", "Venus"};
        // The leading digit sorts before "A" and so counts as "A": the keys A001, A003 and B002
        // give the expected order.
        QTest::newRow("Ziffer am Anfang") << QStringList{"Beta 2", "61 Cygni A", "Alpha 3"} << QList<qint64>{2, 1, 3}
                                          << QStringList{"61 Cygni A", "Alpha 3", "Beta 2"};
        // The number is padded to three places, so C999 and C1000 differ in length. Compared as
        // text, "1" comes before "9" and body 1000 moves ahead of body 999.
        QTest::newRow("Nummer ab 1000 als Text") << QStringList{"C 999", "C 1000"} << QList<qint64>{999, 1000}
                                                 << QStringList{"C 1000", "C 999"};
        QTest::newRow("ohne Namen nicht gezeigt") << QStringList{"", "Sol"} << QList<qint64>{0, 1} << QStringList{"Sol"};
    }
    void reihenfolge()
    {
        QFETCH(QStringList, namen);
        QFETCH(QList<qint64>, ids);
        QFETCH(QStringList, erwartet);
        ed_systeme s;
        for (qsizetype i = 0; i < namen.size(); ++i)
            s.bodies.append(body(namen.at(i), ids.at(i)));
        // A null entry in the body list has to be skipped, not dereferenced; it adds nothing to
        // the expected order.
        s.bodies.append(nullptr);
        QStringList gezeigt;
        // The result holds positions in s.bodies, not bodies, so it is valid only as long as that
        // list keeps its order.
        for (const qsizetype i : anz::anzeige_reihenfolge(s))
            gezeigt.append(s.bodies.at(i)->e_name);
        QCOMPARE(gezeigt, erwartet);
        // The key is one letter followed by the body number padded with zeros to three places.
        QCOMPARE(anz::body_schluessel(*body(QStringLiteral("61 Cygni A"), 1)), QStringLiteral("A001"));
    }

    // The ten cells and the colour code of a body row.
    void body_zeile_data()
    {
        QTest::addColumn<bool>("terraf");
        QTest::addColumn<bool>("landbar");
        QTest::addColumn<QString>("atmo");
        QTest::addColumn<bool>("d");
        QTest::addColumn<bool>("m");
        QTest::addColumn<bool>("x");
        QTest::addColumn<QString>("besonders");
        QTest::addColumn<QString>("code");
        // The code follows the three flags in these rows: none gives "w", discovered alone "b",
        // discovered and mapped "y", and with the third flag "g". Being terraformable or landable
        // does not alter it.
        QTest::newRow("nichts") << false << false << "" << false << false << false << "" << "w";
        // The atmosphere is mentioned for landable bodies: type "7" adds nothing here, but adds
        // "Atmo." in the next row, where the body can be landed on.
        QTest::newRow("Terraf. allein") << true << false << "7" << false << false << false << "Terraf." << "w";
        QTest::newRow("Landb. mit Atmo.") << false << true << "7" << true << false << false << "Landb., Atmo." << "b";
        QTest::newRow("Landb. ohne Atmo.") << false << true << "100" << true << false << false << "Landb." << "b";
        // A type that is not known counts as an atmosphere, whereas "100" in the row above and an
        // empty type do not.
        QTest::newRow("Landb., unbekannte Atmo.") << false << true << "999" << false << false << false << "Landb., Atmo." << "w";
        QTest::newRow("nicht landbar, Atmo.") << false << false << "142" << false << false << false << "" << "w";
        QTest::newRow("alle drei") << true << true << "7" << true << true << false << "Terraf., Landb., Atmo." << "y";
        QTest::newRow("selbst gemappt") << true << true << "" << true << true << true << "Terraf., Landb." << "g";
    }
    void body_zeile()
    {
        QFETCH(bool, terraf);
        QFETCH(bool, landbar);
        QFETCH(QString, atmo);
        QFETCH(bool, d);
        QFETCH(bool, m);
        QFETCH(bool, x);
        QFETCH(QString, besonders);
        QFETCH(QString, code);
        // A negative value has to keep its sign and its grouping. The maximum is then set to 0, so
        // the amount in the last cell can come only from w_wert.
        auto b = body(QStringLiteral("X 1"), 1, -1234567);
        b->w_max_wert = 0;
        b->e_typ_kurz = QStringLiteral("HMC");
        b->flag_terraformierbar = terraf;
        b->flag_landable = landbar;
        b->e_atmosph_typ = atmo;
        b->flag_discovered = d;
        b->flag_ist_gemappt = m;
        b->flag_wurde_gemappt = x;
        b->d_distanz = 1234.56;
        b->e_signale = QStringLiteral("Bio: 2");
        // With the German locale the distance 1234.56 is rounded to one decimal and shown as
        // "1.234,6". The flags become letters with a space on either side, or an empty cell when
        // they are not set.
        const auto z = anz::body_zeile(*b, QLocale(QLocale::German));
        QCOMPARE(z.zellen, (QStringList{"X 1", "HMC", besonders, d ? " D " : "", m ? " M " : "", x ? " X " : "", "Bio: 2",
                                        "1.234,6", "", "-1.234.567"}));
        QCOMPARE(z.tag, code);
    }

    // Covers the texts above the body list: the count of known bodies against the total, and the
    // amounts with their sum.
    void kopf_texte()
    {
        ed_systeme s;
        s.w_planet_count = 3;
        s.w_system_wert = 1234567;
        s.w_honk_bonus = 4321;
        // The total has not been set yet, so a question mark stands in its place.
        QCOMPARE(anz::anzahl_text(s), QStringLiteral("3/?"));
        s.w_total_planet_count = 12;
        QCOMPARE(anz::anzahl_text(s), QStringLiteral("3/12"));
        const auto bild = anz::baue_system_bild(&s, QLocale(QLocale::German));
        QCOMPARE(bild.wert, QStringLiteral("1.234.567"));
        QCOMPARE(bild.bonus, QStringLiteral("4.321"));
        // The total is value plus bonus: 1234567 + 4321 = 1238888.
        QCOMPARE(bild.gesamt, QStringLiteral("1.238.888"));
        // A system value of 0 overrides the counts: although 3 and 12 are still set, the text is
        // "N.N.".
        s.w_system_wert = 0;
        QCOMPARE(anz::anzahl_text(s), QStringLiteral("N.N."));
        // No system selected is a valid input. The null pointer yields a complete picture with
        // placeholder texts and empty lists, so a caller can show it like any other.
        const auto leer = anz::baue_system_bild(nullptr);
        QCOMPARE((QStringList{leer.name, leer.gesamt, leer.wert, leer.bonus, leer.anzahl}),
                 (QStringList{"keine UCC-Daten ausgewählt/vorhanden", "0", "0", "0", "N.N."}));
        QVERIFY(leer.bodies.isEmpty() && leer.bios.isEmpty() && !leer.listen.hat_eintraege());
    }

    // Threshold, order and tags of the valuable planets; a body without value or mass is in no list.
    void wertvolle_planeten()
    {
        ed_systeme s;
        s.e_name = QStringLiteral("Sys");
        // The bodies sit on both sides of the default threshold: 100000 is just enough and 99999
        // is not. The last one has the highest value but a mass of 0.
        s.bodies = {body(QStringLiteral("Sys 0"), 0, 100000), body(QStringLiteral("Sys 1"), 1, 99999),
                    body(QStringLiteral("Sys 2"), 2, 500000), body(QStringLiteral("Sys 3"), 3, 500000),
                    body(QStringLiteral("Sys 4"), 4, 900000, 0.0)};
        // Bodies 2 and 3 have the same value, so the distance decides between them, and the
        // farther one comes first.
        s.bodies[2]->d_distanz = 10;
        s.bodies[3]->d_distanz = 2000;
        s.bodies[3]->flag_wurde_gemappt = true;
        const auto l = anz::baue_seiten_listen(s);
        QCOMPARE(namen(l.hval), (QStringList{"Sys 3", "Sys 2", "Sys 0"}));
        QCOMPARE(l.hval_fenster.first().tag, QStringLiteral("g"));
        // The tag starts with the sort key: value padded to ten digits, distance to eleven
        // characters, body number to three digits, then the colour code. The padding makes text
        // order agree with number order; without it "99999" would sort above "500000".
        QVERIFY(l.hval.first().tag.startsWith(QStringLiteral("0000500000;000002000.0;003;g\t")));
        QVERIFY(l.bio.isEmpty());
        // The threshold is read at each call, so the new one applies without a reset. 500000 is
        // now too little, and the body worth 900000 still drops out for its missing mass.
        zvf::m_planet_min_wert_zur_anz = 600000;
        QVERIFY(!anz::baue_seiten_listen(s).hat_eintraege());
    }

    // Most signals first; equal counts by the body index written as text; the window's tag is
    // the key after its ":"; a system no commander holds gets ":-1,-1,-1".
    void bio_signale()
    {
        ed_systeme s;
        s.e_name = QStringLiteral("Niemands System");
        // Eleven bodies are needed to reach index 10, whose text "10" sorts before "2". Name,
        // number and list position agree, so an index in a tag can be read off the name.
        for (qint64 i = 0; i < 11; ++i)
            s.bodies.append(body(QStringLiteral("B %1").arg(i), i, 10));
        s.bodies[2]->w_anz_bio_signale = 3;
        s.bodies[10]->w_anz_bio_signale = 3;
        s.bodies[5]->w_anz_bio_signale = 5;
        s.bodies[1]->w_anz_bio_signale = 1;
        s.bodies[5]->w_anz_bio_scans = 2;
        s.bodies[5]->d_distanz = 1234.5;
        const auto l = anz::baue_seiten_listen(s);
        QCOMPARE(namen(l.bio), (QStringList{"B 5", "B 10", "B 2", "B 1"}));
        // After the three -1 come the body index 5, the progress code, the padded distance and the
        // body number. The code is "#y" because 5 signals against 2 scans make 2.5, which is more
        // than 2.
        QCOMPARE(l.bio.first().tag.section(u'\t', 0, 0), QStringLiteral("94:-1,-1,-1,5,#y;000001234.5;005"));
        QCOMPARE(l.bio.first().tooltip, l.bio.first().tag);
        QCOMPARE(l.bio_fenster.first().tag, QStringLiteral("-1,-1,-1,5,#y;000001234.5;005"));
        // The distance 1234.5 is shown without decimals, and the half is rounded up to 1,235.
        QCOMPARE(l.bio.first().zellen.mid(2, 2), (QStringList{"5", "1,235"}));
        // At a minimum of 0 the seven bodies without signals qualify too, so all eleven are
        // listed.
        zvf::m_bio_anz_min_wert_zur_anz = 0;
        QCOMPARE(anz::baue_seiten_listen(s).bio.size(), 11);
    }

    // The code depends on signals divided by scans: above 2 gives "#y", up to and including 2
    // gives "#b", and 1 or less gives "#g". Without scans there is no quotient, and the autoscan
    // flag decides between "#r" and "#w".
    void bio_fortschritt_data()
    {
        QTest::addColumn<qint64>("signale");
        QTest::addColumn<qint64>("scans");
        QTest::addColumn<bool>("autoscan");
        QTest::addColumn<QString>("code");
        QTest::newRow("3/1") << 3LL << 1LL << false << "#y";
        QTest::newRow("2/1 genau 2.0") << 2LL << 1LL << false << "#b";
        QTest::newRow("3/2") << 3LL << 2LL << false << "#b";
        QTest::newRow("2/2") << 2LL << 2LL << false << "#g";
        // More scans than signals count as finished, the same as equal numbers.
        QTest::newRow("1/2") << 1LL << 2LL << false << "#g";
        QTest::newRow("nichts, Autoscan") << 2LL << 0LL << true << "#r";
        QTest::newRow("nichts") << 2LL << 0LL << false << "#w";
    }
    void bio_fortschritt()
    {
        QFETCH(qint64, signale);
        QFETCH(qint64, scans);
        QFETCH(bool, autoscan);
        QFETCH(QString, code);
        ed_body b;
        b.w_anz_bio_signale = signale;
        b.w_anz_bio_scans = scans;
        b.flag_autoscan = autoscan;
        QCOMPARE(anz::bio_fortschritt(b), code);
    }

    // Amounts are shown in millions with four decimals, and below one million without a zero
    // before the point.
    void bio_wert_text_data()
    {
        QTest::addColumn<qint64>("min");
        QTest::addColumn<qint64>("max");
        QTest::addColumn<bool>("erlaubt");
        QTest::addColumn<QString>("text");
        QTest::newRow("Spanne") << 1200000LL << 19010000LL << true << "1.2000-19.0100";
        // Equal limits collapse to one value instead of a range.
        QTest::newRow("gleich") << 2000000LL << 2000000LL << true << "2.0000";
        // As long as the upper limit stays below one million, the lower one stands alone: 500000
        // to 999999 shows as ".5000".
        QTest::newRow("max unter einer Million") << 500000LL << 999999LL << true << ".5000";
        QTest::newRow("null") << 0LL << 0LL << true << ".0000";
        // With bio data switched off the stored amounts are ignored, even though they are the same
        // as in the first row.
        QTest::newRow("aus") << 1200000LL << 19010000LL << false << "n.a.";
    }
    void bio_wert_text()
    {
        QFETCH(qint64, min);
        QFETCH(qint64, max);
        QFETCH(bool, erlaubt);
        QFETCH(QString, text);
        zvf::flag_bio_daten_ermitteln_erlaubt = erlaubt;
        ed_body b;
        b.w_bio_min_wert = min;
        b.w_bio_max_wert = max;
        QCOMPARE(anz::bio_wert_text(b), text);
    }

    // Widths in pixels: the whole text, the cell. Ten pixels a character unless the row says
    // otherwise, so the cell's width in tens is the number of characters that fit.
    void wertbereich_kuerzen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("text_breite");
        QTest::addColumn<int>("zell_breite");
        QTest::addColumn<QString>("haupt");
        QTest::addColumn<QString>("fenster");
        // A text exactly as wide as its cell counts as fitting and is returned unchanged by both
        // functions.
        QTest::newRow("passt") << "2.345-15.678" << 120 << 120 << "2.345-15.678" << "2.345-15.678";
        // 140 pixels for 14 characters make 10 each, so 7 fit into 70. The main list cuts down to
        // "1,50-19", which has exactly 7, while the window rounds to one decimal, drops the zero
        // of 19.0 and writes a point.
        QTest::newRow("Komma, Zeichen am Ende fällt") << "1,5000-19,0000" << 140 << 70 << "1,50-19" << "1.5-19";
        QTest::newRow("Punkt") << "1.2000-19.0100" << 140 << 90 << "1.20-19.0" << "1.2-19";
        QTest::newRow("kurze Felder bleiben") << "5.2-15.678" << 100 << 60 << "5.2-15" << "5.2-16";
        // Six characters fit. The main list cuts 15.678 to 15, whereas the window rounds it to 16;
        // 2.345 becomes 2.3 in both.
        QTest::newRow("Fenster rundet") << "2.345-15.678" << 120 << 60 << "2.3-15" << "2.3-16";
        // The window's value alone is rounded as a range's values are, never cut to a beginning
        // that reads as another value; a text that is no number comes back as it is.
        QTest::newRow("ohne Bindestrich") << "123456" << 60 << 35 << "123" << "123456";
        QTest::newRow("Wert allein") << "1.6898" << 60 << 30 << "1.6" << "1.7";
        QTest::newRow("Wert allein ohne Null") << ".5000" << 50 << 30 << ".50" << "0.5";
        QTest::newRow("keine Zahl") << "n.a." << 40 << 20 << "n." << "n.a.";
        // Seven characters in 5 pixels make less than one pixel each. An integer width per
        // character would be 0 here, so this row guards the division; the main list returns
        // nothing and the window still gives the values.
        QTest::newRow("Zeichen schmaler als ein Pixel") << "1.2-3.4" << 5 << 3 << "" << "1.2-3.4";
    }
    void wertbereich_kuerzen()
    {
        QFETCH(QString, text);
        QFETCH(int, text_breite);
        QFETCH(int, zell_breite);
        QFETCH(QString, haupt);
        QFETCH(QString, fenster);
        QCOMPARE(anz::kuerze_wertbereich(text, text_breite, zell_breite), haupt);
        // The window variant formats its numbers anew and therefore takes a locale. The C locale
        // gives a decimal point even where the input had a comma.
        QCOMPARE(anz::kuerze_wertbereich_fenster(text, text_breite, zell_breite, QLocale::c()), fenster);
    }

    // The catalogue of species is global and is filled here with a single entry. The steps build
    // on each other: the switch turned off midway stays off until the end of the test.
    void alle_bios_hinweis_und_filter()
    {
        zvf::cl_liste_aller_gef_bios.clear();
        auto art = std::make_shared<ed_bio_daten>();
        art->id = 101001;
        art->e_lokale_bezeichnung = QStringLiteral("Bacterium Aurasus");
        art->e_generelle_bezeichnug = QStringLiteral("$Codex_Ent_X_101001_Name");
        art->m_wert = 1000000;
        zvf::cl_liste_aller_gef_bios = {art};
        ed_systeme s;
        for (const char* n : {"Xyz A 1", "Xyz B 2"}) {
            auto b = body(QString::fromUtf8(n), s.bodies.size());
            // Each entry is a species number, "=" and a state. The number is looked up in the
            // catalogue to get the name and value shown.
            b->e_bio_spzies = {QStringLiteral("101001=-1")};
            s.bodies.append(b);
        }
        // Each of the two bodies gives a heading row and a species row.
        QCOMPARE(anz::alle_bios(s).size(), 4);
        // The filter ignores case: "a 1" finds "Xyz A 1", and the matching body keeps its species
        // row below the heading.
        const auto gefiltert = anz::alle_bios(s, QStringLiteral("a 1"));
        QCOMPARE(namen(gefiltert), (QStringList{"Planet: Xyz A 1", "Bacterium Aurasus"}));
        zvf::flag_bio_daten_ermitteln_erlaubt = false;
        QCOMPARE(namen(anz::alle_bios(s)), (QStringList{"Bio-Daten ermitteln", "ausgestellt oder", "keine Daten vorhanden"}));
        // With the third argument false the rows come back although the switch is off, so a caller
        // can leave out the hint.
        QCOMPARE(anz::alle_bios(s, {}, false).size(), 4);

        auto b = s.bodies.first();
        // 999999 is not in the catalogue and produces no row, so one of the two entries is left.
        // The part after "=" becomes the row's tag.
        b->e_bio_spzies = {QStringLiteral("101001=4"), QStringLiteral("999999=1")};
        b->w_bio_min_wert = 2500000;
        b->w_bio_max_wert = 2500000;
        const auto planet = anz::baue_bio_planet(*b);
        QCOMPARE(planet.zeilen.size(), 1);
        QCOMPARE(planet.zeilen.first().zellen, (QStringList{"Bacterium Aurasus", "3/3", "1.000"}));
        QCOMPARE(planet.zeilen.first().tag, QStringLiteral("4"));
        // Both limits are 2500000, so one amount appears instead of a range. The switch for bio
        // data is still off at this point and has no influence here.
        QCOMPARE(planet.von_bis, QStringLiteral("Wert von (bis): 2.500 Mcr"));
        QCOMPARE(planet.akt_wert, QStringLiteral("Wert gesc. Bios: 1,000,000 cr"));
    }

    // The interesting-planets window after a redraw: rows of the current system open it while the
    // switch is on, no rows close it unless it is to stay.
    void fenster_schalter_data()
    {
        QTest::addColumn<bool>("eintraege");
        QTest::addColumn<bool>("schalter");
        QTest::addColumn<bool>("offen");
        QTest::addColumn<bool>("akt_system");
        QTest::addColumn<bool>("tab_aktiv");
        QTest::addColumn<bool>("dauerhaft");
        QTest::addColumn<int>("aktion");
        using a = anz::fenster_aktion;
        // The window opens only when all conditions meet: rows, switch on, not open yet, current
        // system and active tab. The next three rows each change one of them and expect nothing to
        // happen.
        QTest::newRow("zeigen") << true << true << false << true << true << false << int(a::zeigen);
        QTest::newRow("anderes System") << true << true << false << false << true << false << int(a::keine);
        QTest::newRow("Einlesen") << true << true << false << true << false << false << int(a::keine);
        QTest::newRow("bleibt offen") << true << true << true << true << true << false << int(a::keine);
        // A switch turned off closes an open window even if there are rows and it is to stay; the
        // switch takes precedence over both.
        QTest::newRow("Schalter aus, offen") << true << false << true << true << true << true << int(a::schliessen);
        QTest::newRow("Schalter aus, zu") << true << false << false << true << true << false << int(a::keine);
        // Closing for lack of rows does not require the current system, unlike opening.
        QTest::newRow("nichts, offen") << false << true << true << false << true << false << int(a::schliessen);
        QTest::newRow("nichts, dauerhaft") << false << true << true << true << true << true << int(a::keine);
        QTest::newRow("nichts, zu") << false << true << false << true << true << false << int(a::keine);
    }
    void fenster_schalter()
    {
        QFETCH(bool, eintraege);
        QFETCH(bool, schalter);
        QFETCH(bool, offen);
        QFETCH(bool, akt_system);
        QFETCH(bool, tab_aktiv);
        QFETCH(bool, dauerhaft);
        QFETCH(int, aktion);
        // The table stores the action as int, so the returned value is converted before the
        // comparison.
        QCOMPARE(int(anz::hval_fenster_entscheidung(eintraege, schalter, offen, akt_system, tab_aktiv, dauerhaft)), aktion);
    }

    // A value at and near the 64-bit limit shows whole wherever it stands, its millions made from
    // the whole number: the valuable planets' "m. Wert" and the bio signals' "Mcr." of the
    // exploration tab and "Interessante Planeten" (their cells are the tool tips of values too wide
    // to show), "Bio-Daten auf Planet" with its range, and the window's totals with their shares.
    void werte_am_64_bit_rand_data()
    {
        QTest::addColumn<qint64>("wert");
        QTest::addColumn<QString>("mcr4");
        QTest::addColumn<QString>("mcr3");
        QTest::addColumn<QString>("ucc_anteil");
        QTest::addColumn<QString>("bio_anteil");
        constexpr qint64 max = std::numeric_limits<qint64>::max();
        // Three quarters of 2^63 - 1 are 6917529027641081855.25, so the share ends in 855. A
        // calculation in double would start from 2^63 and end in 856.
        QTest::newRow("2^63 - 1") << max << "9223372036854.7758" << "9223372036854.776" << "6,917,529,027,641,081,855"
                                  << "46116860184274";
        // Here three quarters end in 854.5, which is rounded up to 855, so the share matches the
        // row above although the value is one smaller.
        QTest::newRow("2^63 - 2") << max - 1 << "9223372036854.7758" << "9223372036854.776" << "6,917,529,027,641,081,855"
                                  << "46116860184274";
        // Five times this value is 46116860184273.499995 million and is rounded down to 273, while
        // the rows above lie at .879 and give 274. The product itself does not fit into 64 bits.
        QTest::newRow("knapp unter einem halben Mcr") << qint64(9223372036854699999LL) << "9223372036854.7000"
                                                      << "9223372036854.700" << "6,917,529,027,641,024,999"
                                                      << "46116860184273";
        // The first whole number that a double cannot hold. It would turn into 2^53, whose three
        // quarters end in 744 instead of 745.
        QTest::newRow("2^53 + 1") << qint64(9007199254740993LL) << "9007199254.7410" << "9007199254.741"
                                  << "6,755,399,441,055,745" << "45035996274";
    }
    void werte_am_64_bit_rand()
    {
        QFETCH(qint64, wert);
        QFETCH(QString, mcr4);
        QFETCH(QString, mcr3);
        QFETCH(QString, ucc_anteil);
        QFETCH(QString, bio_anteil);
        const QString ganz = anz::betrag(wert);
        ed_systeme s;
        auto b = body(QStringLiteral("Rand 1"), 1, wert);
        // body() has already put the edge value into the planet's own value; the bio limits below
        // get it as well, so one body serves both lists.
        b->w_anz_bio_signale = 3;
        b->w_bio_min_wert = wert;
        b->w_bio_max_wert = wert;
        s.bodies.append(b);
        const anz::seiten_listen l = anz::baue_seiten_listen(s);
        QCOMPARE(l.hval.size(), 1);
        QCOMPARE(l.hval.first().zellen.value(3), ganz);
        QCOMPARE(l.hval_fenster.first().zellen.value(3), ganz);
        QCOMPARE(l.bio.size(), 1);
        QCOMPARE(l.bio.first().zellen.value(4), mcr4);
        QCOMPARE(l.bio_fenster.first().zellen.value(4), mcr4);

        auto art = std::make_shared<ed_bio_daten>();
        art->id = 101001;
        art->e_lokale_bezeichnung = QStringLiteral("Bacterium Aurasus");
        art->m_wert = wert;
        // The catalogue's only species carries the edge value, so the row, the range and the sum
        // of the scanned species all have to show it.
        zvf::cl_liste_aller_gef_bios = {art};
        b->e_bio_spzies = {QStringLiteral("101001=4")};
        const auto planet = anz::baue_bio_planet(*b);
        QCOMPARE(planet.zeilen.value(0).zellen.value(2), mcr3);
        QCOMPARE(planet.von_bis, QStringLiteral("Wert von (bis): %1 Mcr").arg(mcr3));
        QCOMPARE(planet.akt_wert, QStringLiteral("Wert gesc. Bios: %1 cr").arg(ganz));

        ed_cmdr c;
        // One item per group makes the group's total equal to the edge value, so no addition can
        // overflow here.
        c.cl_items_kgb_etc = {gruppe(QStringLiteral("ucc"), {ucc_item("A", 1, wert)}),
                              gruppe(QStringLiteral("BIO"), {ucc_item("B", 2, wert)})};
        const auto summen = anz::hval_summen_texte(c);
        QCOMPARE(*summen.ucc, QStringLiteral("1 Syst. ca.: %1 cr (%2 cr)").arg(ganz, ucc_anteil));
        QCOMPARE(*summen.bio, QStringLiteral("1 Bios ca.: %1 cr (%2 Mcr)").arg(ganz, bio_anteil));
    }

    void hval_summen_und_baender()
    {
        ed_cmdr c;
        const QLocale de(QLocale::German);
        // Without a matching group there is no text at all. That differs from a group which exists
        // but is empty, which gets a text of its own further down.
        QVERIFY(!anz::hval_summen_texte(c, de).ucc && !anz::hval_summen_texte(c, de).bio);
        c.cl_items_kgb_etc = {gruppe(QStringLiteral("ucc"), {ucc_item("A", 1, 500000), ucc_item("B", 2, 250000),
                                                             ucc_item("C", 3, 250000)}),
                              gruppe(QStringLiteral("BIO"), {ucc_item("D", 4, 3000000), ucc_item("E", 5, 1000000)})};
        auto s = anz::hval_summen_texte(c, de);
        // The share in brackets is three quarters of the total for systems, 1000000 to 750000, and
        // five times the total in millions for bios, 4000000 to 20.
        QCOMPARE(*s.ucc, QStringLiteral("3 Syst. ca.: 1.000.000 cr (750.000 cr)"));
        QCOMPARE(*s.bio, QStringLiteral("2 Bios ca.: 4.000.000 cr (20 Mcr)"));
        // A total held at the Int64 limit (sales whose values saturated) shows as it is, and so
        // does its share.
        c.cl_items_kgb_etc.last()->m_ges_summe = std::numeric_limits<qint64>::max();
        QCOMPARE(*anz::hval_summen_texte(c, de).bio, QStringLiteral("2 Bios ca.: 9.223.372.036.854.775.807 cr (46116860184274 Mcr)"));
        // A total of 0 loses the bracket with the share. For the bios the item list decides: it is
        // empty, so the stored total, still at the limit, is ignored.
        c.cl_items_kgb_etc.first()->m_ges_summe = 0;
        c.cl_items_kgb_etc.last()->cl_items.clear();
        s = anz::hval_summen_texte(c, de);
        QCOMPARE(*s.ucc, QStringLiteral("3 Syst. ca.: 0 cr"));
        QCOMPARE(*s.bio, QStringLiteral("Keine Bio-Daten vorhanden"));

        // The upper edge belongs to the band: 280 still has the smaller font and 281 the next one.
        QCOMPARE(anz::hval_band_fuer(280, true).schrift_label, 13);
        QCOMPARE(anz::hval_band_fuer(281, true).schrift_liste, 15);
        QCOMPARE(anz::hval_band_fuer(220, true).schrift_liste, 11);
        QCOMPARE(anz::hval_band_fuer(190, true).schrift_label, 10);
        // The second argument changes the first column by one percent, and in opposite directions
        // in the two bands: at 200 true gives the narrower column, at 170 the wider one.
        QCOMPARE(anz::hval_band_fuer(200, true).hval_breiten, QStringLiteral("26%,17%,27%,*"));
        QCOMPARE(anz::hval_band_fuer(200, false).hval_breiten, QStringLiteral("27%,17%,27%,*"));
        QCOMPARE(anz::hval_band_fuer(170, true).hval_breiten, QStringLiteral("27%,17%,27%,*"));
        QCOMPARE(anz::hval_band_fuer(170, false).hval_breiten, QStringLiteral("26%,17%,27%,*"));
        // Here the step belongs to the larger font: 290 already has 16, unlike the bands above,
        // where the edge stays with the smaller one.
        QCOMPARE(anz::bio_planet_schrift(289), 14);
        QCOMPARE(anz::bio_planet_schrift(290), 16);
        QCOMPARE(anz::bio_planet_schrift(199), 10);
        QCOMPARE(anz::bio_planet_schrift(200), 11);
        // The steps are design widths: at the window scale 1.5 they lie half as far again.
        const pixel_regel anderthalb = [](int v) { return v * 3 / 2; };
        // The edges are put through the rule before the comparison, and the width is not: 280
        // becomes 420, 190 becomes 285, and for the bio window 290 becomes 435 and 200 becomes
        // 300. The font sizes stay unscaled.
        QCOMPARE(anz::hval_band_fuer(420, true, anderthalb).schrift_label, 13);
        QCOMPARE(anz::hval_band_fuer(421, true, anderthalb).schrift_liste, 15);
        QCOMPARE(anz::hval_band_fuer(285, true, anderthalb).schrift_liste, 9);
        QCOMPARE(anz::hval_band_fuer(286, true, anderthalb).schrift_liste, 11);
        QCOMPARE(anz::bio_planet_schrift(434, anderthalb), 14);
        QCOMPARE(anz::bio_planet_schrift(435, anderthalb), 16);
        QCOMPARE(anz::bio_planet_schrift(299, anderthalb), 10);
        QCOMPARE(anz::bio_planet_schrift(300, anderthalb), 11);
    }

    // Removing an unsold system: the rows behind it lead to their own systems afterwards, the
    // group's total follows, the remembered current position is forgotten, and a row that
    // outlived a change of the data removes nothing.
    void unverkaufte_systeme_entfernen()
    {
        auto a = std::make_shared<ed_cmdr>();
        a->e_fid = QStringLiteral("F1");
        auto b = std::make_shared<ed_cmdr>();
        b->e_fid = QStringLiteral("F2");
        QList<ed_item_kgb_cb_uc_ptr> items;
        for (int i = 0; i < 6; ++i)
            items.append(ucc_item(QStringLiteral("S%1").arg(i), 100 + i, 1000 * (i + 1)));
        items[1]->cl_system->bodies.clear(); // no body: not listed
        // The empty group in front puts the systems at group index 1, so a row that confused the
        // group with its position among the listed ones would show up.
        a->cl_items_kgb_etc = {gruppe(QStringLiteral("KGB"), {}), gruppe(QStringLiteral("UCC"), items)};
        b->cl_items_kgb_etc = {gruppe(QStringLiteral("UCC"), {ucc_item(QStringLiteral("T0"), 200, 7)})};
        ea::cl_cmdrs = {a, b};
        ea::w_aktueller_cmdr_index = 0;
        ea::w_akt_ucc_index = 1;
        // Points at S4, which moves from place 4 to 3 once S3 is gone. Left as it is, this index
        // would then mean S5.
        ea::w_akt_ucc_item_index = 4;

        auto zeilen = anz::offene_systeme({});
        // Five of the first commander's six systems plus T0 of the second.
        QCOMPARE(zeilen.size(), 6);
        // The filter also matches the commander's identifier, regardless of case.
        QCOMPARE(anz::offene_systeme(QStringLiteral("f2")).size(), 1);
        // Row 2 is S3 and not S2, because S1 is not listed. Its item index is therefore 3: a row
        // number must not be used as an item index.
        const anz::offenes_system s3 = zeilen.at(2);
        QCOMPARE((QList<qint64>{s3.cmdr, s3.gruppe, s3.item}), (QList<qint64>{0, 1, 3}));
        QVERIFY(anz::entferne(s3));
        QCOMPARE(a->cl_items_kgb_etc.at(1)->cl_items.size(), 5);
        // S3 was worth 4000, so the total falls from 21000 to 17000.
        QCOMPARE(a->cl_items_kgb_etc.at(1)->m_ges_summe, 1000 + 2000 + 3000 + 5000 + 6000);
        QCOMPARE(ea::w_akt_ucc_index, -1);
        QCOMPARE(ea::w_akt_ucc_item_index, -1);
        // The old row of S4 now points at S5's place: it is recognised and removes nothing.
        QVERIFY(!anz::system_von(zeilen.at(3)));
        QVERIFY(!anz::entferne(zeilen.at(3)));
        zeilen = anz::offene_systeme({});
        QStringList n;
        for (const auto& z : zeilen)
            n.append(anz::system_von(z)->e_name);
        QCOMPARE(n, (QStringList{"S0", "S2", "S4", "S5", "T0"}));
        // S4 has moved up to item 3 in its group, and a newly built list reports the new place.
        QCOMPARE(zeilen.at(2).item, 3);
        // A group emptied by a sale: the old rows lead nowhere.
        a->cl_items_kgb_etc.at(1)->cl_items.clear();
        // The old row still says item 0, which is now outside the empty list, so the index has to
        // be checked before use. The other commander's system is untouched.
        QVERIFY(!anz::entferne(zeilen.at(0)));
        QCOMPARE(b->cl_items_kgb_etc.first()->cl_items.size(), 1);
    }

    // Number columns sort by number, equal values keep their order in both directions, colours
    // follow the tag.
    void modell_sortiert_und_faerbt()
    {
        using sortier = anzeige_modell::sortier_art;
        // One sort kind per column; the last argument names the column that is coloured.
        anzeige_modell m({"Planet", "Distanz", "Mcr"}, {sortier::text, sortier::zahl, sortier::ganzzahl_vorn},
                         anzeige_modell::farb_art::zustand, 1);
        // Has to be set before sorting: column 1 is read with this locale, so "1.234,5" means
        // 1234.5.
        m.setze_sprache(QLocale(QLocale::German));
        // Watches the model through its signals from here on and fails the test if a change of
        // rows or a sort breaks the model's contract, so it is attached before the rows arrive.
        QAbstractItemModelTester pruefer(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        m.setze_zeilen({{{"a", "1.234,5", "19.0107 x"}, "g", {}},
                        {{"b", "9,5", "19.9999"}, "y", {}},
                        {{"c", "9,5", "2.5000"}, "w", {}},
                        {{"d", "", "n.a."}, "b", {}}});
        const auto spalte = [&m](int s) {
            QStringList t;
            for (int r = 0; r < m.rowCount(); ++r)
                t.append(m.index(r, s).data().toString());
            return t;
        };
        // The empty cell of "d" sorts below the numbers, and "b" and "c" with 9,5 each keep their
        // order. Sorting downwards must not swap them, so it is not simply the reversed list.
        m.sort(1, Qt::AscendingOrder);
        QCOMPARE(spalte(0), (QStringList{"d", "b", "c", "a"}));
        m.sort(1, Qt::DescendingOrder);
        QCOMPARE(spalte(0), (QStringList{"a", "b", "c", "d"}));
        // This column compares the whole number in front: 19.0107 and 19.9999 both count as 19 and
        // stay in the order a, b. "n.a." has no number and comes first.
        m.sort(2, Qt::AscendingOrder);
        QCOMPARE(spalte(0), (QStringList{"d", "c", "a", "b"}));
        m.sort(2, Qt::DescendingOrder);
        QCOMPARE(spalte(0), (QStringList{"a", "b", "c", "d"}));
        zvf::flag_sys_daten_in_farbe = true;
        // After the last sort row 0 is "a" with tag "g". Column 0 of the same row gets no colour,
        // and neither does "c" in row 2 with tag "w".
        QCOMPARE(m.index(0, 1).data(listen_rollen::k_textfarbe).toUInt(), zvf::farbe_gruen.rgb());
        QVERIFY(!m.index(0, 0).data(listen_rollen::k_textfarbe).isValid());
        QVERIFY(!m.index(2, 1).data(listen_rollen::k_textfarbe).isValid());
        // The switch is read on each query, so the same model loses its colours without being
        // filled again.
        zvf::flag_sys_daten_in_farbe = false;
        QVERIFY(!m.index(0, 1).data(listen_rollen::k_textfarbe).isValid());

        anzeige_modell fenster({"Bdy"}, {sortier::text}, anzeige_modell::farb_art::fenster_fortschritt, -1);
        // The colour code is the letter after "#" wherever it stands in the tag, and its case does
        // not matter. An unknown letter falls back to white text on a black fill.
        fenster.setze_zeilen({{{"x"}, "0,1,4,12,#B;1;2", {}}, {{"y"}, "0#q", {}}});
        QCOMPARE(fenster.index(0, 0).data(listen_rollen::k_textfarbe).toUInt(), zvf::Hell_blau.rgb());
        QCOMPARE(fenster.index(1, 0).data(listen_rollen::k_textfarbe).toUInt(), 0xffffffffu);
        QCOMPARE(fenster.index(1, 0).data(listen_rollen::k_fuellfarbe).toUInt(), 0xff000000u);
    }
};

// Starts the tests with a QCoreApplication, so they run without a display; a test that creates
// widgets would need a different main macro.
QTEST_GUILESS_MAIN(tst_erkundungs_anzeige)
#include "tst_erkundungs_anzeige.moc"
