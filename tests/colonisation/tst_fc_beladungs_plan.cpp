// The carrier loading plan of the colonisation window as logic: rows kept, removed and figured
// in loading and unloading mode, the totals and capacity lines, the newest time per commander,
// hand corrections of the carrier's stock, the carrier choice's rows and the overlay's place and
// heading lines.

#include "colonisation/fc_beladungs_plan.h"
#include "colonisation/kolonisation_daten_zustand.h"
#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "programm/module_zuruecksetzen.h"

#include <QtTest>

namespace kol = Kolonisation;
namespace ea = Event_auswertung;

namespace {

// "Steel=500,Water=300" (the totals row is appended).
QList<kol::fc_plan_zeile> liste(const QString& waren)
{
    // An empty string gives the totals row alone, because empty parts are skipped. A good written
    // without "=" gets an empty need, since section() finds no second part.
    QList<kol::fc_plan_zeile> zeilen;
    for (const QString& w : waren.split(u',', Qt::SkipEmptyParts))
        zeilen.append({.tag = w.section(u'=', 0, 0), .benoetigt = w.section(u'=', 1, 1)});
    // The totals row has to come last: fc_beladung_planen writes its sums only when it stands
    // there, which summe_nicht_letzte_zeile checks by moving it.
    zeilen.append({.tag = QStringLiteral("gesmng")});
    return zeilen;
}

ed_carrier carrier(const QString& ladung, qint64 frei = 0, qint64 reserviert = 0)
{
    // Free and reserved space default to 0, so tests that look only at the cargo can leave them
    // out; kapazitaets_zeilen and korrekturen pass their own.
    ed_carrier c;
    c.e_name = QStringLiteral("Aurora");
    // Each cargo entry is one "name:amount" string. Skipping empty parts makes an empty text a
    // carrier with no entries rather than one with a single blank entry.
    c.e_cargo = ladung.split(u',', Qt::SkipEmptyParts);
    c.w_free_space = frei;
    c.w_reserved_space = reserviert;
    return c;
}

// Each row as "tag fc/menge/flights", removed rows as "tag weg"; the totals row last.
QStringList bild(const QList<kol::fc_plan_zeile>& zeilen)
{
    QStringList t;
    // The totals row puts its need in front, so "gesmng 500/200/300/1" reads need 500, aboard 200,
    // to carry 300, one flight. A good's row leaves its need out, and a removed row shows no
    // figures, so whatever is left in its cells is not compared.
    for (const auto& z : zeilen)
        t << (z.entfernt ? z.tag + QStringLiteral(" weg")
                         : z.tag + u' ' + (kol::ist_gesamtmengen_zeile(z.tag) ? z.benoetigt + u'/' : QString()) + z.fc + u'/'
                               + z.menge + u'/' + z.fluege);
    return t;
}

}

// Qt Test runs each private slot as a test of its own; a slot ending in _data fills the table for
// the slot of the same name without that ending, and the test body then runs once per table row.
class tst_fc_beladungs_plan : public QObject {
    Q_OBJECT
private slots:
    // The newest times per commander, the list of commanders and the overlay's stored place live
    // in module-wide state. Clearing it before each run keeps a test or table row from depending
    // on what ran before it.
    void init() { Grund_funktionen::alle_module_zuruecksetzen(); }

    // Flights are rounded up: 1440 t at 720 t a flight are exactly 2, one tonne more needs a
    // third. A capacity of 0 stands for unknown and gives " ? ", so nothing is divided by it.
    void fluege_data()
    {
        QTest::addColumn<qint64>("menge");
        QTest::addColumn<qint64>("kapazitaet");
        QTest::addColumn<QString>("text");
        QTest::newRow("genau zwei") << qint64(1440) << qint64(720) << QStringLiteral("2");
        QTest::newRow("eine Tonne mehr") << qint64(1441) << qint64(720) << QStringLiteral("3");
        QTest::newRow("nichts") << qint64(0) << qint64(720) << QStringLiteral("0");
        QTest::newRow("Kapazität unbekannt") << qint64(500) << qint64(0) << QStringLiteral(" ? ");
    }
    void fluege()
    {
        QFETCH(qint64, menge);
        QFETCH(qint64, kapazitaet);
        QFETCH(QString, text);
        QCOMPARE(kol::fluege_text(menge, kapazitaet), text);
    }

    void planen_data()
    {
        QTest::addColumn<QString>("waren");
        QTest::addColumn<QString>("ladung");
        QTest::addColumn<qint64>("kapazitaet");
        QTest::addColumn<int>("modus"); // 0 loading, 1 show all, 2 unloading, 3 unloading + selected only
        QTest::addColumn<QStringList>("erwartet");
        // Builds the expected picture of a list with one good: first the good's row, then the
        // totals row. A table row with two goods would not fit this helper.
        const auto z = [](const char* a, const char* b) { return QStringList{QString::fromUtf8(a), QString::fromUtf8(b)}; };
        // 500 needed less 200 aboard leaves 300 to load, which fits into one flight of 720 t.
        QTest::newRow("teils an Bord") << "Steel=500" << "Steel:200" << qint64(720) << 0 << z("Steel 200/300/1", "gesmng 500/200/300/1");
        QTest::newRow("ohne Kapazität") << "Steel=500" << "Steel:200" << qint64(0) << 0 << z("Steel 200/300/ ? ", "gesmng 500/200/300/ ? ");
        // The 800 t aboard cover the need, so the good drops out, and its need and stock drop out
        // of the totals with it.
        QTest::newRow("genug an Bord") << "Steel=500" << "Steel:800" << qint64(720) << 0 << z("Steel weg", "gesmng 0/0/0/0");
        // With all rows shown the good stays and displays its full stock of 800, but the totals
        // count only the 500 t that are needed as aboard. Surplus of one good must not look like
        // cover for another.
        QTest::newRow("genug, alle zeigen") << "Steel=500" << "Steel:800" << qint64(720) << 1 << z("Steel 800/0/0", "gesmng 500/500/0/0");
        // With nothing left to load and no known capacity the good's flights cell stays empty,
        // while the totals row still shows " ? ".
        QTest::newRow("genug, alle, ohne Kapazität") << "Steel=500" << "Steel:800" << qint64(0) << 1 << z("Steel 800/0/", "gesmng 500/500/0/ ? ");
        // A good that is not aboard gets an empty stock cell, not "0"; the totals row does write
        // 0. 1441 t at 720 t a flight make 3 flights.
        QTest::newRow("nicht an Bord") << "Steel=1441" << "" << qint64(720) << 0 << z("Steel /1441/3", "gesmng 1441/0/1441/3");
        // Unloading carries the smaller of need and stock, here 500 of the 800 t. Unlike in
        // loading mode, the totals take the stock uncapped, as 800.
        QTest::newRow("entladen, mehr an Bord") << "Steel=500" << "Steel:800" << qint64(720) << 2 << z("Steel 800/500/1", "gesmng 500/800/500/1");
        // Here the stock is the smaller figure, so 200 t are unloaded although 500 are needed.
        QTest::newRow("entladen, weniger an Bord") << "Steel=500" << "Steel:200" << qint64(720) << 2 << z("Steel 200/200/1", "gesmng 500/200/200/1");
        QTest::newRow("entladen, nicht an Bord") << "Steel=500" << "" << qint64(720) << 2 << z("Steel weg", "gesmng 0/0/0/0");
        // The same empty carrier removes the row in plain unloading mode. With only selected goods
        // shown the row is kept with an amount of 0, and its need of 500 counts in the totals
        // again.
        QTest::newRow("entladen, nur ausgewählte") << "Steel=500" << "" << qint64(720) << 3 << z("Steel /0/0", "gesmng 500/0/0/0");
        // Whole names, letter case and the game's "$…_name;" form aside.
        QTest::newRow("Groß und klein") << "Steel=500" << "steel:200" << qint64(720) << 0 << z("Steel 200/300/1", "gesmng 500/200/300/1");
        QTest::newRow("Spielname") << "Steel=500" << "$steel_name;:200" << qint64(720) << 0 << z("Steel 200/300/1", "gesmng 500/200/300/1");
        QTest::newRow("kein Teilwort") << "Water=300" << "WaterPurifiers:300" << qint64(720) << 0 << z("Water /300/1", "gesmng 300/0/300/1");
        // An entry without ":" and an amount is treated as nothing aboard, so the full 500 t
        // remain to be loaded.
        QTest::newRow("Eintrag ohne Menge") << "Steel=500" << "Steel" << qint64(720) << 0 << z("Steel /500/1", "gesmng 500/0/500/1");
    }
    void planen()
    {
        QFETCH(QString, waren);
        QFETCH(QString, ladung);
        QFETCH(qint64, kapazitaet);
        QFETCH(int, modus);
        QList<kol::fc_plan_zeile> zeilen = liste(waren);
        const ed_carrier c = carrier(ladung);
        // Mode 3 sets two flags at once, unloading and selected only, because the comparison for
        // unloading is "2 or more". Mode 1 changes loading alone.
        const kol::fc_plan_optionen optionen{.entladung = modus >= 2, .alle_zeigen = modus == 1, .nur_ausgewaehlte = modus == 3};
        // The plan writes its figures into the rows passed in and returns only the texts and flags
        // around them, so both the list and the result have to be checked.
        const kol::fc_plan_ergebnis e = kol::fc_beladung_planen(zeilen, &c, true, kapazitaet, optionen);
        QFETCH(QStringList, erwartet);
        QCOMPARE(bild(zeilen), erwartet);
        // These hold for every table row, even where the only good is removed: a plan that ends
        // with nothing to carry still counts as calculated and still writes its totals.
        QVERIFY(e.gerechnet);
        QVERIFY(e.summe_geschrieben);
        QCOMPARE(e.fc_name, std::optional<QString>(QStringLiteral("Aurora")));
    }

    void zaehlzeile()
    {
        // Two carrier goods kept, three removed: the removed need plus the carrier's share.
        QList<kol::fc_plan_zeile> zeilen = liste(QStringLiteral("A=1000,B=1000,C=600,D=600,E=600,F=400"));
        // A and B are partly covered and stay, C, D and E are fully covered and go, F is not on
        // the carrier at all. F stays in the list but is not counted among the two carrier goods.
        const ed_carrier c = carrier(QStringLiteral("A:400,B:200,C:600,D:700,E:900"));
        kol::fc_plan_ergebnis e = kol::fc_beladung_planen(zeilen, &c, true, 720, {});
        // Need 1000 + 1000 + 400 = 2400, aboard 400 + 200 = 600, to load 1800. Flights come from
        // that sum, 1800 / 720 rounded up to 3; adding the rows' own flights, 1 + 2 + 1, would
        // give 4.
        QCOMPARE(bild(zeilen).last(), QStringLiteral("gesmng 2400/600/1800/3"));
        // The tonnes are the removed need of 3 x 600 = 1800 plus the 600 t aboard for A and B.
        // That this equals the need in the totals row is chance.
        QCOMPARE(e.waren_zeile, std::optional<QString>(QStringLiteral("2+(3) ben\u00f6tigte Waren im Frachtraum in t: 2400")));

        // No carrier good at all: the line keeps its text.
        zeilen = liste(QStringLiteral("A=1000"));
        const ed_carrier leer = carrier({});
        e = kol::fc_beladung_planen(zeilen, &leer, true, 720, {});
        QVERIFY(!e.waren_zeile);

        // Unloading with none of the goods aboard: the line starts with a blank.
        zeilen = liste(QStringLiteral("A=1000"));
        e = kol::fc_beladung_planen(zeilen, &leer, true, 720, {.entladung = true});
        QCOMPARE(e.waren_zeile, std::optional<QString>(QStringLiteral(" ben\u00f6tigte Waren im Frachtraum in t: 0")));
    }

    void summe_nicht_letzte_zeile()
    {
        // Sorted by a figure, the totals row is no longer last: the goods are planned, the totals not.
        QList<kol::fc_plan_zeile> zeilen = liste(QStringLiteral("Steel=500"));
        // After the swap the totals row stands at index 0 and Steel at index 1.
        zeilen.swapItemsAt(0, 1);
        // A figure planted beforehand shows that the totals row is left as it was, not cleared or
        // set to 0.
        zeilen[0].benoetigt = QStringLiteral("17");
        const ed_carrier c = carrier(QStringLiteral("Steel:200"));
        const kol::fc_plan_ergebnis e = kol::fc_beladung_planen(zeilen, &c, true, 720, {});
        QVERIFY(!e.summe_geschrieben);
        QCOMPARE(bild(zeilen), (QStringList{QStringLiteral("gesmng 17///"), QStringLiteral("Steel 200/300/1")}));
    }

    void sortieren_data()
    {
        QTest::addColumn<int>("spalte");
        QTest::addColumn<bool>("absteigend");
        QTest::addColumn<QStringList>("erwartet");
        // By material the totals row stays last both ways.
        QTest::newRow("material auf") << 0 << false << QStringList({"Aluminium", "Steel", "Water", "gesmng"});
        // Descending order turns round the goods only; the totals row takes no part in the
        // comparison by name.
        QTest::newRow("material ab") << 0 << true << QStringList({"Water", "Steel", "Aluminium", "gesmng"});
        // Figures as numbers (900 before 1200), the totals row by its own figure; " ? " reads 0
        // and equal figures keep their order.
        QTest::newRow("benoetigt auf") << 1 << false << QStringList({"Water", "Aluminium", "Steel", "gesmng"});
        QTest::newRow("benoetigt ab") << 1 << true << QStringList({"gesmng", "Steel", "Aluminium", "Water"});
        QTest::newRow("fluege auf") << 5 << false << QStringList({"Steel", "Water", "Aluminium", "gesmng"});
        // Steel's " ? " and Water's "0" both count as 0, and Steel stays in front of Water in both
        // directions. Descending is therefore a stable sort of its own, not the ascending result
        // read backwards.
        QTest::newRow("fluege ab") << 5 << true << QStringList({"gesmng", "Aluminium", "Steel", "Water"});
    }
    void sortieren()
    {
        // The order given here is neither by name nor by figure, and the last row, index 3, is the
        // totals row. Its first cell reads "Gesamtmengen", so it is recognised by its tag.
        const QList<kol::fc_sortier_zeile> zeilen = {
            {QStringLiteral("steel"), {"Steel", "1200", "", "1200", "", " ? "}},
            {QStringLiteral("water"), {"Water", "40", "", "40", "", "0"}},
            {QStringLiteral("aluminium"), {"Aluminium", "900", "", "900", "", "2"}},
            {QStringLiteral("gesmng"), {"Gesamtmengen", "2140", "", "2140", "", "3"}},
        };
        QFETCH(int, spalte);
        QFETCH(bool, absteigend);
        QStringList folge;
        // The function returns row positions and leaves the list unsorted. Position 3 is
        // translated to "gesmng" so that the expected lists can name the totals row by its tag.
        for (const int r : kol::fc_sortier_folge(zeilen, spalte, absteigend))
            folge << (r == 3 ? QStringLiteral("gesmng") : zeilen.at(r).zellen.first());
        QTEST(folge, "erwartet");
    }

    void kapazitaets_zeilen()
    {
        QList<kol::fc_plan_zeile> zeilen = liste(QStringLiteral("Steel=500"));
        const ed_carrier c = carrier(QStringLiteral("Steel:200"), 25000, 1200);
        kol::fc_plan_ergebnis e = kol::fc_beladung_planen(zeilen, &c, true, 700, {});
        // 25000 t at 700 t a flight are 35.7, rounded up to 36 flights.
        QCOMPARE(*e.freie_kapazitaet, QStringLiteral("25000 t freie FC-Kapazit\u00e4t noch 36 Fl\u00fcge"));
        QCOMPARE(*e.reservierte_kapazitaet, QStringLiteral("1200 t Reservierte FC Kapazit\u00e4t"));
        // The same rows are planned a second time, which is allowed because the figures are
        // written anew. Unknown capacity appears here as a bare "?", without the blanks it has in
        // a flights cell.
        e = kol::fc_beladung_planen(zeilen, &c, true, 0, {});
        QCOMPARE(*e.freie_kapazitaet, QStringLiteral("25000 t freie FC-Kapazit\u00e4t noch ? Fl\u00fcge"));

        // No commander: the goods keep their figures, the totals read 0, only the reserved line changes.
        zeilen = liste(QStringLiteral("Steel=500"));
        // The stock cell is filled by hand, since a fresh list could not show whether planning
        // without a commander clears it.
        zeilen[0].fc = QStringLiteral("200");
        e = kol::fc_beladung_planen(zeilen, nullptr, false, 720, {});
        QVERIFY(!e.gerechnet);
        QCOMPARE(bild(zeilen), (QStringList{QStringLiteral("Steel 200//"), QStringLiteral("gesmng 0/0/0/0")}));
        // An unset text means that the window keeps the line it has, which is different from an
        // empty text that would blank it.
        QVERIFY(!e.freie_kapazitaet && !e.waren_zeile && !e.fc_name);
        QCOMPARE(*e.reservierte_kapazitaet, QStringLiteral("?t Reservierte FC Kapazit\u00e4t"));
    }

    void cmdr_wahl_data()
    {
        QTest::addColumn<qint64>("auswahl");
        QTest::addColumn<qint64>("gegeben");
        QTest::addColumn<qint64>("ergebnis");
        // The choice of a carrier comes first, then the commander handed in, then the current one.
        // In both of the first two -1 means none, so a caller must not use 0 for that: 0 is the
        // first commander's index.
        QTest::newRow("gewählter Carrier gilt") << qint64(2) << qint64(0) << qint64(2);
        QTest::newRow("gegebener Cmdr") << qint64(-1) << qint64(1) << qint64(1);
        QTest::newRow("aktueller Cmdr") << qint64(-1) << qint64(-1) << qint64(3);
    }
    void cmdr_wahl()
    {
        QFETCH(qint64, auswahl);
        QFETCH(qint64, gegeben);
        QFETCH(qint64, ergebnis);
        QCOMPARE(kol::fc_plan_cmdr(auswahl, gegeben, 3), ergebnis);
    }

    void zeit_je_cmdr()
    {
        // Times are numbers of the form yyyyMMddhhmmss, so comparing them as integers compares
        // them in time. An accepted call is remembered, and the order of the calls below matters
        // for that reason.
        QVERIFY(kol::fc_plan_zeit_pruefen(QStringLiteral("F1"), 20250410120000));
        // Another commander's older event is not stale for him.
        QVERIFY(kol::fc_plan_zeit_pruefen(QStringLiteral("F2"), 20250409100000));
        // One second older than F1's newest time is refused; the same time again, on the next
        // line, is accepted. Several events of one second would otherwise be lost.
        QVERIFY(!kol::fc_plan_zeit_pruefen(QStringLiteral("F1"), 20250410115959));
        QVERIFY(kol::fc_plan_zeit_pruefen(QStringLiteral("F1"), 20250410120000));
        // A time of 0 passes although it is smaller than the remembered one, so an update without
        // a time is not held back.
        QVERIFY(kol::fc_plan_zeit_pruefen(QStringLiteral("F1"), 0));
        QVERIFY(!kol::fc_plan_zeit_pruefen(QStringLiteral("F2"), 20250409095959));
    }

    void korrekturen_data()
    {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ladung");
        QTest::addColumn<qint64>("frei");
        QTest::addColumn<qint64>("belegt");
        const QString vorher = QStringLiteral("Steel:120,Water:30");
        // Setting a good to 0 removes its entry instead of leaving "Steel:0". The 120 t go to the
        // free space, 1000 + 120 = 1120, and leave the occupied space, 0 - 120 = -120.
        QTest::newRow("auf null") << vorher << "Steel" << "0" << "Water:30" << qint64(1120) << qint64(-120);
        QTest::newRow("leere Zelle") << vorher << "Steel" << "" << "Water:30" << qint64(1120) << qint64(-120);
        QTest::newRow("neue Ware hinten an") << vorher << "Titanium" << "50" << "Steel:120,Water:30,Titanium:50" << qint64(950) << qint64(50);
        // The text is read as a number and written back in plain form, so "007" becomes 7 and
        // frees 120 - 7 = 113 t.
        QTest::newRow("007") << vorher << "Steel" << "007" << "Steel:7,Water:30" << qint64(1113) << qint64(-113);
        // The entry is found regardless of letter case and keeps its place, but takes over the
        // spelling of the correction.
        QTest::newRow("anders geschrieben") << vorher << "steel" << "150" << "steel:150,Water:30" << qint64(970) << qint64(30);
        QTest::newRow("Summenzeile") << vorher << "gesmng" << "999" << "Steel:120,Water:30" << qint64(1000) << qint64(0);
        QTest::newRow("kein Teilwort") << vorher << "Wat" << "10" << "Steel:120,Water:30,Wat:10" << qint64(990) << qint64(10);
        // A good held at the 64-bit limit, or one above 2^53, set anew: the space it frees is
        // reckoned from every digit of it.
        QTest::newRow("von 2^63 - 1 auf null") << vorher + QStringLiteral(",Gold:9223372036854775807") << "Gold" << "0"
                                               << vorher << std::numeric_limits<qint64>::max() << qint64(-9223372036854775807LL);
        // A double cannot hold 2^53 + 1, so reckoning by way of doubles would see no difference
        // here and leave 1000 t free instead of 1001.
        QTest::newRow("von 2^53 + 1 auf 2^53") << vorher + QStringLiteral(",Gold:9007199254740993") << "Gold" << "9007199254740992"
                                               << vorher + QStringLiteral(",Gold:9007199254740992") << qint64(1001) << qint64(-1);
    }
    void korrekturen()
    {
        QFETCH(QString, vorher);
        QFETCH(QString, tag);
        QFETCH(QString, text);
        // The carrier starts with 1000 t free and an occupied space of 0, so the expected occupied
        // figure is simply the change, negative when goods leave.
        ed_carrier c = carrier(vorher, 1000);
        kol::fc_korrekturen_uebernehmen(c, {{tag, text}});
        QFETCH(QString, ladung);
        QCOMPARE(c.e_cargo.join(u','), ladung);
        QFETCH(qint64, frei);
        // For Gold at 2^63 - 1 set to 0 the sum 1000 + 9223372036854775807 does not fit into 64
        // bits, so the free space stops at the largest qint64.
        QCOMPARE(c.w_free_space, frei);
        QFETCH(qint64, belegt);
        QCOMPARE(c.w_cargo_space, belegt);
    }

    void auswahl_zeilen()
    {
        for (const char* name : {"Ann", "Bo", "Cy"}) {
            auto c = std::make_shared<ed_cmdr>();
            c->name = QString::fromUtf8(name);
            c->cl_fc_daten->e_name = QStringLiteral("FC ") + c->name;
            ea::cl_cmdrs.append(c);
        }
        // Ann and Cy have a carrier status, Bo has none and gets no row. With the leading row for
        // the current commander that makes three.
        ea::cl_cmdrs[0]->e_fc_status = QStringLiteral("{ event:CarrierStats }");
        ea::cl_cmdrs[2]->e_fc_status = QStringLiteral("{ event:CarrierStats }");
        const QList<kol::fc_auswahl_zeile> zeilen = kol::fc_auswahl_zeilen();
        QCOMPARE(zeilen.size(), 3);
        QCOMPARE(zeilen.at(0).tag, -1);
        QCOMPARE(zeilen.at(1).text, QStringLiteral("FC Ann - Ann"));
        // The tag is the position in the list of commanders, not among the carriers shown: Cy is
        // the second carrier listed but keeps index 2.
        QCOMPARE(zeilen.at(2).tag, 2);
        QCOMPARE(kol::fc_auswahl_wieder_finden(zeilen, QStringLiteral("fc cy - CY")), 2);
        // The result is a position in the list of rows. Position 0 is the row tagged -1, the
        // current commander's carrier, which also serves when nothing is found.
        QCOMPARE(kol::fc_auswahl_wieder_finden(zeilen, {}), 0);
        // A carrier renamed since: the current commander's carrier.
        QCOMPARE(kol::fc_auswahl_wieder_finden(zeilen, QStringLiteral("Alte Aurora - Cy")), 0);
    }

    void overlay_platz()
    {
        QCOMPARE(kol::mat_anzeige_platz(120, 300), QRect(855, 120, 390, 505));
        // A top of 0 is a valid stored place: with left, width and height set, the stored
        // rectangle is used as it is.
        kol::w_mat_anz_kol_top = 0;
        kol::w_mat_anz_kol_left = 40;
        kol::w_mat_anz_kol_width = 420;
        kol::w_mat_anz_kol_height = 600;
        QCOMPARE(kol::mat_anzeige_platz(120, 300), QRect(40, 0, 420, 600));
        // A left of 0 does count as no stored place. The default rectangle returns as a whole,
        // even though width and height are still set.
        kol::w_mat_anz_kol_left = 0;
        QCOMPARE(kol::mat_anzeige_platz(120, 300), QRect(855, 120, 390, 505));
    }

    void overlay_kopf_data()
    {
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QString>("zeile1");
        QTest::addColumn<QString>("zeile3");
        QTest::newRow("eines") << 1 << "System: Col 285 Sector" << "Station: Hub";
        QTest::newRow("keines") << 0 << "Anzeige f\u00fcr 0 ausgew\u00e4hlte Bauvorhaben" << "";
        QTest::newRow("drei") << 3 << "Anzeige f\u00fcr 3 ausgew\u00e4hlte Bauvorhaben" << "";
    }
    void overlay_kopf()
    {
        QFETCH(int, anzahl);
        // System and station are handed over for every count, so the rows for 0 and 3 show that
        // they appear only when exactly one project is selected.
        const kol::mat_anzeige_kopf k = kol::mat_anzeige_kopfzeilen(anzahl, QStringLiteral("Col 285 Sector"), QStringLiteral("Hub"));
        QFETCH(QString, zeile1);
        QCOMPARE(k.zeile1, zeile1);
        QFETCH(QString, zeile3);
        QCOMPARE(k.zeile3, zeile3);
    }
};

// The moc output has to be included below because the class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(tst_fc_beladungs_plan)
#include "tst_fc_beladungs_plan.moc"
