// The materials of construction projects as logic: flights, the totals lines with and without
// the filters, the summed goods of several projects, the goods still offered, the ship's hold
// with its newest time per commander, the apply of hand edits, the amount editor's keys, the
// project list and the material list model.

#include "colonisation/bau_material.h"
#include "colonisation/bau_material_modell.h"
#include "colonisation/bau_projekte.h"
#include "colonisation/kolonisation_daten_zustand.h"
#include "core/ed_kolonisierung.h"
#include "journal/kolonisation_zustand.h"
#include "programm/module_zuruecksetzen.h"

#include <QAbstractItemModelTester>
#include <QtTest>

namespace kol = Kolonisation;

namespace {

// Appends one project to the shared list cl_aktive_kolonisationen. Its position there is the index
// that projekt_zeilen reports and projekt_entfernen takes, so a test that compares indices needs
// the list empty at its start and must keep the order of these calls.
void projekt(const QString& fid, const QStringList& waren, const QString& system = QStringLiteral("Sys"))
{
    auto p = std::make_shared<ed_aktive_kolonisierungen>();
    p->e_fid = fid;
    p->e_waren = waren;
    p->e_system_name = system;
    p->e_station_name = QStringLiteral("Stat");
    p->e_aufbau = QStringLiteral("Dodec");
    kol::cl_aktive_kolonisationen.append(p);
}

// The expected totals are worked out from these amounts: 1000 + 200 + 300 + 5000 + 1440 = 7940 t.
// Changing one amount means recalculating the sums and flights in fuellung_mit_filtern_data.
QStringList fuenf_waren()
{
    return {QStringLiteral("aluminium:1000"), QStringLiteral("ceramiccomposites:200"), QStringLiteral("copper:300"),
            QStringLiteral("steel:5000"), QStringLiteral("titanium:1440")};
}

// Reduces rows to their keys in the order given, so one comparison checks both which goods were
// chosen and how they are ordered.
QStringList schluessel(const QList<kol::bau_zeile>& zeilen)
{
    QStringList s;
    for (const auto& z : zeilen)
        s << z.schluessel;
    return s;
}

}

// Qt Test runs each private slot as a test, except the fixture slots. A slot ending in _data fills
// the table for the slot of the same name, which then runs once per row.
class tst_bau_material : public QObject {
    Q_OBJECT
private slots:
    // The totals group thousands as the user's locale does; these cases are a German user's.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    // The default locale is process-wide, so the German setting is taken back once the last test
    // has run.
    void cleanupTestCase() { QLocale::setDefault(QLocale::system()); }
    // Runs before every test function and again before every data row. Module state outlives a
    // single test, for instance the project list, so without this reset the results would depend
    // on the order of the tests.
    void init() { Grund_funktionen::alle_module_zuruecksetzen(); }

    // Flights round up: 1440 t at 720 t each is exactly 2, and one tonne more already needs a
    // third. A capacity of 0 means unknown and gives a question mark with a space on both sides
    // instead of a division by zero.
    void fluege_data()
    {
        QTest::addColumn<qint64>("menge");
        QTest::addColumn<qint64>("kapazitaet");
        QTest::addColumn<QString>("fluege");
        QTest::newRow("genau zwei") << qint64(1440) << qint64(720) << QStringLiteral("2");
        QTest::newRow("eine Tonne mehr") << qint64(1441) << qint64(720) << QStringLiteral("3");
        QTest::newRow("nichts") << qint64(0) << qint64(720) << QStringLiteral("0");
        QTest::newRow("Kapazitaet unbekannt") << qint64(500) << qint64(0) << QStringLiteral(" ? ");
    }
    void fluege()
    {
        QFETCH(qint64, menge);
        QFETCH(qint64, kapazitaet);
        QFETCH(QString, fluege);
        QCOMPARE(kol::fluege_text(menge, kapazitaet), fluege);
    }

    // Filters are keys between semicolons, matched without regard to case. With 720 t per flight,
    // 5300 t gives 7.4 and so 8 flights, 2740 t gives 4 and 7940 t gives 12.
    void fuellung_mit_filtern_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("filter_fc");
        QTest::addColumn<QStringList>("material");
        QTest::addColumn<QStringList>("fc");
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QString>("fc_zeile");
        QTest::addColumn<qint64>("fc_gesamt");
        const QStringList alle{QStringLiteral("aluminium"), QStringLiteral("ceramiccomposites"), QStringLiteral("copper"),
                               QStringLiteral("steel"), QStringLiteral("titanium")};
        const QString fuenf = QStringLiteral("5 Waren mit Menge in t: 7.940 noch 12 Fl\u00fcge");
        QTest::newRow("ohne Filter") << QString() << QString() << alle << alle << fuenf << fuenf << qint64(7940);
        // With no carrier filter the carrier list still shows every good, but its totals line and
        // sum follow the material filter: 300 + 5000 = 5300.
        QTest::newRow("zwei gewaehlt, Carrier ohne Filter")
            << QStringLiteral(";Steel;copper;") << QString() << QStringList{QStringLiteral("copper"), QStringLiteral("steel")}
            << alle << QStringLiteral("2 von 5 Waren mit Menge in t: 5.300 noch 8 Fl\u00fcge")
            << QStringLiteral("2 von 5 Waren mit Menge in t: 5.300 noch 8 Fl\u00fcge") << qint64(5300);
        // When the filter matches nothing, the line falls back to the plain count of 5 without
        // "von", while the amount and the flights are 0.
        QTest::newRow("Filter trifft nichts") << QStringLiteral(";gold;") << QString() << QStringList() << alle
                                              << QStringLiteral("5 Waren mit Menge in t: 0 noch 0 Fl\u00fcge")
                                              << QStringLiteral("5 Waren mit Menge in t: 0 noch 0 Fl\u00fcge") << qint64(0);
        // The carrier's own filter takes effect on the carrier side alone: 1000 + 300 + 1440 =
        // 2740, while the material line keeps the full 7940.
        QTest::newRow("Carrier drei gewaehlt")
            << QString() << QStringLiteral(";aluminium;copper;titanium;") << alle
            << QStringList{QStringLiteral("aluminium"), QStringLiteral("copper"), QStringLiteral("titanium")} << fuenf
            << QStringLiteral("3 von 5 Waren mit Menge in t: 2.740 noch 4 Fl\u00fcge") << qint64(2740);
        // Whole names: "steel" chooses neither "stainlesssteel" nor "steelx".
        QTest::newRow("ganze Namen") << QStringLiteral(";teel;") << QString() << QStringList() << alle
                                     << QStringLiteral("5 Waren mit Menge in t: 0 noch 0 Fl\u00fcge")
                                     << QStringLiteral("5 Waren mit Menge in t: 0 noch 0 Fl\u00fcge") << qint64(0);
    }
    // QTEST fetches the expected value itself from the column named in its second argument, so
    // these names must match the addColumn calls exactly.
    void fuellung_mit_filtern()
    {
        QFETCH(QString, filter);
        QFETCH(QString, filter_fc);
        // The row "ganze Namen" passes "teel", the tail of "steel". A plain substring search would
        // pick steel here and report 5000 t instead of 0.
        const kol::bau_fuellung f = kol::berechne_bau_fuellung(fuenf_waren(), filter, filter_fc, 720);
        QTEST(schluessel(f.material), "material");
        QTEST(schluessel(f.fc), "fc");
        QTEST(f.gesamt_zeile, "zeile");
        QTEST(f.fc_gesamt_zeile, "fc_zeile");
        QTEST(f.fc_gesamt, "fc_gesamt");
    }

    void fuellung_grenzfaelle()
    {
        // An entry without a key counts but shows nowhere; "007" stays as typed and counts 7.
        const kol::bau_fuellung f = kol::berechne_bau_fuellung(
            {QStringLiteral(" :50"), QStringLiteral("steel:007"), QStringLiteral("water")}, {}, {}, 0);
        QCOMPARE(f.anzahl, qint64(3));
        QCOMPARE(schluessel(f.material), (QStringList{QStringLiteral("steel"), QStringLiteral("water")}));
        QCOMPARE(f.material.at(0).menge_text, QStringLiteral("007"));
        // The capacity passed above is 0, so each row shows the unknown mark for its flights.
        QCOMPARE(f.material.at(0).fluege, QStringLiteral(" ? "));
        // "water" has no colon: the good is listed with an empty amount and adds nothing to the
        // sum.
        QCOMPARE(f.material.at(1).menge_text, QString());
        // Just the 7 t of steel are summed. The 50 t of the entry without a key are left out,
        // although that entry is part of the count of 3.
        QCOMPARE(f.gesamt, qint64(7));
        // With an unknown capacity the totals line drops its flights part altogether, unlike the
        // rows, which show the question mark.
        QCOMPARE(f.gesamt_zeile, QStringLiteral("3 Waren mit Menge in t: 7"));
        // A first argument of 0 gives the wording without "von". 25000 / 700 is 35.7, hence 36
        // flights; the word "Waren" stays plural even for 1.
        QCOMPARE(kol::gesamt_text(0, 1, 25000, 700), QStringLiteral("1 Waren mit Menge in t: 25.000 noch 36 Fl\u00fcge"));
    }

    void summierte_waren()
    {
        // Keys are joined without regard to case, within one project and across projects: 100 + 1
        // + 200 = 301. The first spelling and first position win, the empty project adds nothing,
        // and "water" stays apart from "waterpurifiers".
        const QStringList s = kol::summierte_waren({{QStringLiteral("Steel:100"), QStringLiteral("water:5"), QStringLiteral("steel:1")},
                                                    {},
                                                    {QStringLiteral("steel:200"), QStringLiteral("waterpurifiers:7")}});
        QCOMPARE(s, (QStringList{QStringLiteral("Steel:301"), QStringLiteral("water:5"), QStringLiteral("waterpurifiers:7")}));
    }

    void noch_nicht_gelistet()
    {
        // A base key that ends another key ("purifiers") or begins it ("water") is still offered.
        const QStringList frei = kol::noch_nicht_gelistet(
            {QStringLiteral("water"), QStringLiteral("waterpurifiers"), QStringLiteral("purifiers"), QStringLiteral("Steel")},
            {QStringLiteral("WaterPurifiers:10"), QStringLiteral("steel:5")});
        // Steel and waterpurifiers drop out although their case differs from the listed entries.
        // The rest comes back sorted, not in the order of the base list.
        QCOMPARE(frei, (QStringList{QStringLiteral("purifiers"), QStringLiteral("water")}));
    }

    void ladung_zwei_stapel()
    {
        // Entries are separated by tabs. The key may also come in the form "$aluminium_name;",
        // which has to be found as plain "aluminium".
        const auto ladung = kol::schiffs_ladung(
            QStringLiteral("Gesamt:735\tsteel:10\t$aluminium_name;:320\tsteel:5\twater:400"));
        const kol::ladungs_stapel* stahl = kol::stapel_von(ladung, QStringLiteral("Steel"));
        QVERIFY(stahl);
        // The two steel stacks of 10 and 5 are merged into one entry that still knows it came from
        // 2 stacks.
        QCOMPARE(stahl->summe, qint64(15));
        QCOMPARE(stahl->stapel, qint64(2));
        QVERIFY(kol::stapel_von(ladung, QStringLiteral("aluminium")));
        // The hold has "water", but a lookup needs the whole key, so a longer name starting with
        // it yields null.
        QVERIFY(!kol::stapel_von(ladung, QStringLiteral("waterpurifiers")));
        // "Gesamt" is the total at the head of the text, not a good, and must not be found as
        // cargo.
        QVERIFY(!kol::stapel_von(ladung, QStringLiteral("Gesamt")));
        QCOMPARE(kol::frachtraum_text(2, 720), QStringLiteral("2 ben\u00f6tigte Waren im Frachtraum in t: 720"));
        // With no needed goods aboard the text is empty rather than a line with zeros.
        QCOMPARE(kol::frachtraum_text(0, 0), QString());
    }

    void ladungszeit_je_cmdr()
    {
        // The calls build on each other: an accepted time is remembered for its commander. Times
        // are numbers written as year to second, so a later time is always the larger number.
        QVERIFY(kol::ladung_zeit_aktuell(QStringLiteral("F1"), 20250409120000));
        // Older than what F1 showed: stale. Another commander keeps his own time.
        QVERIFY(!kol::ladung_zeit_aktuell(QStringLiteral("F1"), 20250409110000));
        QVERIFY(kol::ladung_zeit_aktuell(QStringLiteral("F2"), 20250409110000));
        // A time equal to the remembered one still counts as current, so the same state may be
        // shown again.
        QVERIFY(kol::ladung_zeit_aktuell(QStringLiteral("f1"), 20250409120000));
        // A time of 0 is accepted but must not replace the remembered one. The next check proves
        // it: one second before 12:00:00 is still stale, which it would not be had the 0 been
        // stored.
        QVERIFY(kol::ladung_zeit_aktuell(QStringLiteral("F1"), 0));
        QVERIFY(!kol::ladung_zeit_aktuell(QStringLiteral("F1"), 20250409115959));
    }

    // The rows start from the saved goods in uebernahme: aluminium 100, copper 200, steel 300. A
    // good set to 0 disappears, and "007" is stored as typed.
    void uebernahme_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QStringList>("entfernt");
        QTest::addColumn<QStringList>("ergebnis");
        QTest::newRow("ohne Filter, 0 entfernt")
            << QString() << QStringList{QStringLiteral("aluminium=0"), QStringLiteral("copper=007"), QStringLiteral("steel=300")}
            << QStringList() << QStringList{QStringLiteral("copper:007"), QStringLiteral("steel:300")};
        // Goods hidden by the filter were not open to editing, so they must survive. They come
        // first in the result, followed by the edited rows, which moves copper behind steel.
        QTest::newRow("Filter verbirgt Waren")
            << QStringLiteral(";copper;") << QStringList{QStringLiteral("copper=250")} << QStringList()
            << QStringList{QStringLiteral("aluminium:100"), QStringLiteral("steel:300"), QStringLiteral("copper:250")};
        // Copper was visible and then removed, so it is gone; aluminium is missing from the rows
        // only because the filter hid it, and is kept.
        QTest::newRow("Filter, gezeigte Ware entfernt")
            << QStringLiteral(";copper;steel;") << QStringList{QStringLiteral("steel=300")} << QStringList{QStringLiteral("copper")}
            << QStringList{QStringLiteral("aluminium:100"), QStringLiteral("steel:300")};
        // An empty amount counts like 0, so with steel removed as well the project ends with an
        // empty list.
        QTest::newRow("alles 0") << QString() << QStringList{QStringLiteral("aluminium=0"), QStringLiteral("copper=")}
                                 << QStringList{QStringLiteral("steel")} << QStringList();
    }
    void uebernahme()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, zeilen);
        QFETCH(QStringList, entfernt);
        QList<kol::editier_zeile> z;
        // Splits "key=amount"; for "copper=" the second section is empty, which is how a cleared
        // amount field is fed in.
        for (const QString& t : zeilen)
            z.append({t.section(u'=', 0, 0), t.section(u'=', 1, 1)});
        const QStringList gespeichert{QStringLiteral("aluminium:100"), QStringLiteral("copper:200"), QStringLiteral("steel:300")};
        QTEST(kol::waren_nach_uebernahme(gespeichert, filter, z, entfernt), "ergebnis");
    }

    // A target of -1 means no row to go to. The flag "verbraucht" tells whether the key is used up
    // here or still goes on to the editor.
    void tasten_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("umschalter");
        QTest::addColumn<qint64>("zeile");
        QTest::addColumn<qint64>("ziel");
        QTest::addColumn<bool>("verbraucht");
        const int ohne = Qt::NoModifier, shift = Qt::ShiftModifier, block = Qt::KeypadModifier;
        QTest::newRow("Return") << int(Qt::Key_Return) << ohne << qint64(1) << qint64(2) << true;
        QTest::newRow("Enter des Ziffernblocks") << int(Qt::Key_Enter) << block << qint64(1) << qint64(2) << true;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << ohne << qint64(0) << qint64(1) << true;
        // tasten passes 3 as the last row, so going down from row 3 has no target, yet the key is
        // still used up.
        QTest::newRow("Pfeil ab, letzte Zeile") << int(Qt::Key_Down) << ohne << qint64(3) << qint64(-1) << true;
        QTest::newRow("Pfeil auf") << int(Qt::Key_Up) << ohne << qint64(2) << qint64(1) << true;
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << shift << qint64(2) << qint64(1) << true;
        QTest::newRow("Shift+Tab, erste Zeile") << int(Qt::Key_Backtab) << shift << qint64(0) << qint64(-1) << true;
        // Shift+Return normally goes one row back, but from the first row it goes forward to row
        // 1. Shift+Tab in the same place gives no target.
        QTest::newRow("Shift+Return, erste Zeile") << int(Qt::Key_Return) << shift << qint64(0) << qint64(1) << true;
        QTest::newRow("Shift+Return") << int(Qt::Key_Return) << shift << qint64(2) << qint64(1) << true;
        // A digit is not used up and so can reach the editor, while letters and the minus sign are
        // swallowed without moving.
        QTest::newRow("Ziffer") << int(Qt::Key_7) << ohne << qint64(1) << qint64(-1) << false;
        QTest::newRow("Buchstabe") << int(Qt::Key_A) << ohne << qint64(1) << qint64(-1) << true;
        QTest::newRow("Minus") << int(Qt::Key_Minus) << ohne << qint64(1) << qint64(-1) << true;
        QTest::newRow("Rueckschritt") << int(Qt::Key_Backspace) << ohne << qint64(1) << qint64(-1) << true;
    }
    void tasten()
    {
        QFETCH(int, taste);
        QFETCH(int, umschalter);
        QFETCH(qint64, zeile);
        bool verbraucht = false;
        // This call also sets verbraucht, so it has to come before the check of that flag.
        QTEST(kol::mengen_tasten_schritt(taste, Qt::KeyboardModifiers(umschalter), zeile, 3, verbraucht), "ziel");
        QTEST(verbraucht, "verbraucht");
    }

    void projekt_liste()
    {
        // Fills indices 0 to 10, with F1 at 2 and 10. The two calls after the loop add index 11,
        // "f1" without goods, and index 12, which has no commander.
        for (int i = 0; i < 11; ++i)
            projekt(i == 2 || i == 10 ? QStringLiteral("F1") : QStringLiteral("F9"), {QStringLiteral("steel:1")});
        projekt(QStringLiteral("f1"), {});
        projekt(QString(), {QStringLiteral("steel:1")});
        const auto indizes = [](const QList<kol::projekt_zeile>& z) {
            QList<qint64> i;
            for (const auto& r : z)
                i << r.index;
            return i;
        };
        // With true, projects without goods are left out, here index 11. The order matches a
        // comparison of the indices as text, "10" before "2"; with false, below, they come in
        // number order.
        QCOMPARE(indizes(kol::projekt_zeilen(QStringLiteral("F1"), true)), (QList<qint64>{10, 2}));
        const auto alle = kol::projekt_zeilen(QStringLiteral("F1"), false);
        QCOMPARE(indizes(alle), (QList<qint64>{2, 10, 11}));
        // An empty goods list marks a project as finished. That "f1" is in this list also shows
        // that the commander is matched without regard to case.
        QVERIFY(alle.last().fertig);
        QCOMPARE(alle.first().text, QStringLiteral("Sys, Stat, Dodec"));
        // This name selects all commanders: 13 projects less the finished one make 12, the project
        // without a commander included.
        QCOMPARE(kol::projekt_zeilen(QStringLiteral("Alle Cmdrs"), true).size(), 12);
        QCOMPARE(indizes(kol::projekt_zeilen(QString(), true)), (QList<qint64>{12}));
        // Removing index 3 moves the later projects down by one, so F1's 10 becomes 9 and the last
        // valid index is 11. Index 12 is therefore refused, and indices read before a removal no
        // longer fit.
        QVERIFY(kol::projekt_entfernen(3));
        QVERIFY(!kol::projekt_entfernen(12));
        QCOMPARE(indizes(kol::projekt_zeilen(QStringLiteral("F1"), true)), (QList<qint64>{2, 9}));
    }

    void material_modell()
    {
        bau_material_modell m;
        // The tester checks the model's signals and indices at every change and reports breaches
        // as test failures. Declared after the model, it is destroyed before it.
        QAbstractItemModelTester pruefer(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        m.setze({{QStringLiteral("steel"), QStringLiteral("Stahl"), QStringLiteral("1200"), {}, {}},
                 {QStringLiteral("titanium"), QStringLiteral("Titan"), QStringLiteral("900"), {}, {}},
                 {QStringLiteral("copper"), QStringLiteral("Kupfer"), QStringLiteral("900"), {}, {}}});
        // By amount as a number: 900 before 1200; equal amounts keep their order both ways.
        m.sort(1, Qt::AscendingOrder);
        // Compared as text, "1200" would come before "900" and Stahl would be first.
        QCOMPARE(m.index(0, 0).data().toString(), QStringLiteral("Titan"));
        QCOMPARE(m.index(2, 0).data().toString(), QStringLiteral("Stahl"));
        m.sort(1, Qt::DescendingOrder);
        // Descending gives Stahl, Titan, Kupfer. Simply reversing the ascending list would put
        // Kupfer here, so the direction has to be part of the comparison.
        QCOMPARE(m.index(1, 0).data().toString(), QStringLiteral("Titan"));
        // A refill keeps the chosen sort.
        m.setze({{QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("5"), {}, {}},
                 {QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("50"), {}, {}}});
        // The descending sort by amount still applies: 50 comes before 5, although it was handed
        // over second.
        QCOMPARE(m.index(0, 0).data().toString(), QStringLiteral("B"));

        // Amounts: editable only while one project is shown; digits kept as typed.
        QVERIFY(!(m.flags(m.index(0, 1)) & Qt::ItemIsEditable));
        // The flag alone only guides views; setData has to refuse as well, since it can be called
        // directly.
        QVERIFY(!m.setData(m.index(0, 1), QStringLiteral("7")));
        m.setze_editierbar(true);
        QSignalSpy bearbeitet(&m, &bau_material_modell::menge_bearbeitet);
        QVERIFY(m.setData(m.index(0, 1), QStringLiteral("007")));
        QCOMPARE(m.index(0, 1).data().toString(), QStringLiteral("007"));
        QCOMPARE(bearbeitet.size(), 1);
    }

    void material_modell_ladung_und_markt()
    {
        bau_material_modell m;
        m.setze({{QStringLiteral("aluminium"), QStringLiteral("Aluminium"), QStringLiteral("500"), {}, {}},
                 {QStringLiteral("Steel"), QStringLiteral("Stahl"), QStringLiteral("500"), {}, {}},
                 {QStringLiteral("titanium"), QStringLiteral("Titan"), QStringLiteral("500"), {}, {}}});
        qint64 gefunden = 0, tonnen = 0;
        // Column 2 takes the tonnes aboard, with stacks added up: 400 + 15 = 415 for the row keyed
        // "Steel". The last two arguments return how many listed goods were found and their
        // tonnes, 320 + 415 = 735.
        m.setze_ladung(kol::schiffs_ladung(QStringLiteral("Gesamt:735\tsteel:400\taluminium:320\tsteel:15")), gefunden, tonnen);
        QCOMPARE(m.index(0, 2).data().toString(), QStringLiteral("320"));
        QCOMPARE(m.index(1, 2).data().toString(), QStringLiteral("415"));
        // A good that is not aboard leaves the cell empty instead of showing 0.
        QCOMPARE(m.index(2, 2).data().toString(), QString());
        QCOMPARE(gefunden, qint64(2));
        QCOMPARE(tonnen, qint64(735));

        qint64 stahl = 2500;
        // stahl is captured by reference, so the change to 1 further down reaches the second
        // markiere call. The comparison is exact, so the model must hand over the key as stored,
        // "Steel".
        const auto bestand = [&stahl](const QString& k) { return k == QStringLiteral("Steel") ? stahl : qint64(-40); };
        m.markiere(bestand);
        // The stock is added to the name without thousands grouping, even under the German locale.
        QCOMPARE(m.index(1, 0).data().toString(), QStringLiteral("Stahl (2500)"));
        QVERIFY(m.index(1, 0).data(bau_material_modell::fett_rolle).toBool());
        // A negative stock, here -40, gives neither a suffix nor bold type.
        QCOMPARE(m.index(2, 0).data().toString(), QStringLiteral("Titan"));
        QVERIFY(!m.index(2, 0).data(bau_material_modell::fett_rolle).toBool());
        stahl = 1;
        m.markiere(bestand);
        // Marking again replaces the old suffix instead of adding a second one, and a stock of 1
        // is enough for a mark.
        QCOMPARE(m.index(1, 0).data().toString(), QStringLiteral("Stahl (1)"));
        // Passing no function removes the marks and brings back the plain names.
        m.markiere(nullptr);
        QCOMPARE(m.index(1, 0).data().toString(), QStringLiteral("Stahl"));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The .moc include below is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(tst_bau_material)
#include "tst_bau_material.moc"
