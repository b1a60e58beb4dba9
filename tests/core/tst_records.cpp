/*
 * Checks the small calculations and rules the game records carry: ids turned into numbers and
 * back, period limits, display texts, route sums, name lookup and the stamp that tells which
 * journal lines a commander's record already holds. Many tests come as a pair, a _data method with
 * the rows and a method that builds a fresh record for each row and compares the result. The
 * faction tables are the exception to fresh state: they are shared by the whole process, so
 * cleanup empties them after each test.
 */
#include "core/cl_datei.h"
#include "core/ed_bio_daten.h"
#include "core/ed_cmdr.h"
#include "core/ed_kgb_cb_uc.h"
#include "core/ed_mission.h"
#include "core/ed_route.h"
#include "core/ed_systeme.h"
#include "core/ed_tick_ergebnis.h"
#include "core/gel_item.h"
#include "core/zentrale_variablen_festlegungen.h"

#include <QtTest>

namespace {

// A journal line as the commander's stamp sees it: its second (seconds after 12:00:00), the
// journal it stands in and its index there (below 0: no line, such as a companion file), and for
// a question whether the record holds it.
struct stempel_zeile {
    // The defaults let a row leave out the last value: {45, a, 10} describes a line to be applied
    // and needs no gehalten.
    int sekunde = 0;
    QString datei;
    qint64 zeile = 0;
    bool gehalten = false;
};

// The number is a date and time written as digits, not a count of seconds: 45 gives
// 20250314120045. Keep sekunde below 60, as nothing carries over into the minutes.
qint64 zeit_von(int sekunde) { return 20250314120000LL + sekunde; }

QString beschreibung(const stempel_zeile& z)
{
    return QStringLiteral("Zeile %1 von \"%2\" in Sekunde %3").arg(z.zeile).arg(z.datei).arg(z.sekunde);
}

}

// addColumn and QFETCH pass values through Qt's meta type system, so the list type is made known
// to it. The macro has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<stempel_zeile>)

class tst_records : public QObject {
    Q_OBJECT
private slots:
    // The two lists form one table, matched by position, so they are emptied together. The name
    // test expects to start with an empty table.
    void cleanup()
    {
        zentrale_variablen_festlegungen::e_alle_fraktionen.clear();
        zentrale_variablen_festlegungen::w_alle_fraktionen_interne_nr.clear();
    }

    void fid_nummer_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("nummer");
        QTest::addColumn<QString>("zurueck");
        // A letter becomes its character code minus that of "0", written as digits in front of the
        // rest: "F" is 70 - 48 = 22, so "F1000" gives 221000. A small "f" is 102 - 48 = 54, which
        // keeps the two apart on the way back.
        QTest::newRow("F und ziffern") << "F1000" << qint64(221000) << "F1000";
        QTest::newRow("kleines f") << "f1000" << qint64(541000) << "f1000";
        // The way back is not exact for two letters: A is 17 and B is 18, giving 17187, but just
        // the leading 17 turns into a letter again and the 18 stays as digits.
        QTest::newRow("zwei buchstaben") << "AB7" << qint64(17187) << "A187";
        QTest::newRow("fuehrende null") << "F0042" << qint64(220042) << "F0042";
        QTest::newRow("leer") << "" << qint64(0) << "";
        QTest::newRow("nur ziffern") << "1234567" << qint64(1234567) << "1234567";
        // Characters below "0" stay and end the number.
        QTest::newRow("bindestrich") << "F10-5" << qint64(2210) << "F10";
        // Too long for 64 bits: no number rather than an undefined conversion.
        QTest::newRow("zu lang") << "F123456789012345678901234" << qint64(0) << "";
    }
    void fid_nummer()
    {
        QFETCH(QString, text);
        QFETCH(qint64, nummer);
        QCOMPARE(Grund_funktionen::interne_cmdr_id_aus_fid_berechnen(text), nummer);
        QTEST(Grund_funktionen::fid_text_aus_nummer(nummer), "zurueck");
    }

    void gutschein_typ_code_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("code");
        QTest::newRow("bounty") << "Bounty" << "KGB";
        QTest::newRow("capshipbond klein") << "capshipbond" << "CBD";
        QTest::newRow("factionkillbond") << "FactionKillBond" << "CBD";
        QTest::newRow("combatbond") << "CombatBond" << "CBD";
        QTest::newRow("codex") << "Codex" << "CDX";
        QTest::newRow("codexentry") << "CodexEntry" << "CDX";
        QTest::newRow("settlement") << "Settlement" << "STT";
        QTest::newRow("scannable") << "scannable" << "SCA";
        QTest::newRow("scanorganic") << "ScanOrganic" << "BIO";
        // An unknown kind falls back to its first three characters with their case kept; a shorter
        // one is returned whole.
        QTest::newRow("unbekannt") << "Trade" << "Tra";
        QTest::newRow("kurz") << "ab" << "ab";
    }
    void gutschein_typ_code()
    {
        QFETCH(QString, art);
        QTEST(ed_kgb_cb_uc::typ_code(art), "code");
    }

    void tick_periode_data()
    {
        QTest::addColumn<qint64>("last");
        QTest::addColumn<qint64>("next");
        QTest::addColumn<qint64>("zeit");
        QTest::addColumn<bool>("drin");
        const qint64 tick = 20250305120000;
        const qint64 neuer = 20250306120000;
        QTest::newRow("gleich dem tick") << tick << neuer << tick << true;
        // The period includes its start and excludes its end, so a time equal to a tick belongs to
        // the period that tick opens. One less than the tick is 20250305119999, no real clock
        // time, but the comparison needs just the order of the numbers.
        QTest::newRow("eine sekunde davor") << tick << neuer << tick - 1 << false;
        QTest::newRow("gleich dem naechsten tick") << tick << neuer << neuer << false;
        QTest::newRow("kurz vor dem naechsten") << tick << neuer << neuer - 1 << true;
        // The newest tick has no successor; k_offenes_ende stands in as its end and is excluded
        // like a real one.
        QTest::newRow("neuester tick offen") << tick << ed_tick_ergebnis::k_offenes_ende << qint64(99991231235958)
                                            << true;
        QTest::newRow("offenes ende selbst") << tick << ed_tick_ergebnis::k_offenes_ende
                                            << ed_tick_ergebnis::k_offenes_ende << false;
    }
    void tick_periode()
    {
        QFETCH(qint64, last);
        QFETCH(qint64, next);
        QFETCH(qint64, zeit);
        ed_tick_ergebnis t;
        t.w_last_tick = last;
        t.w_next_tick = next;
        QTEST(t.enthaelt(zeit), "drin");
    }

    void tick_gespeicherte_zeit_und_leeren()
    {
        ed_tick_ergebnis t;
        t.w_last_tick = 20250305120000;
        t.flag_tick_not_deleted = -1;
        // With the flag at -1 the time to be stored comes out negative. w_last_tick itself keeps
        // its sign, and clearing the results below leaves it alone as well.
        QCOMPARE(t.gespeicherte_zeit(), qint64(-20250305120000));
        t.c_fraktionen << std::make_shared<bgs_fraktion>();
        t.e_system_liste << QStringLiteral("Sol");
        t.e_fraktions_liste << QStringLiteral("X");
        t.ergebnisse_loeschen();
        QVERIFY(t.c_fraktionen.isEmpty() && t.e_system_liste.isEmpty() && t.e_fraktions_liste.isEmpty());
        QCOMPARE(t.w_last_tick, qint64(20250305120000));
    }

    void kampfzonen_text_data()
    {
        QTest::addColumn<qint64>("level");
        QTest::addColumn<bool>("boden");
        QTest::addColumn<qint64>("anzahl");
        QTest::addColumn<qint64>("specops");
        QTest::addColumn<QString>("buchstabe");
        QTest::addColumn<QString>("text");
        // The size of the level picks the letter (1 L, 2 M, 3 H) and its sign tells won from lost.
        // The text is the count, negative for a lost zone, then the letter, R for space or B for
        // ground, and CZ: level -3, ground, count 1 gives "-1 HBCZ".
        QTest::newRow("zwei hohe raum") << qint64(3) << false << qint64(2) << qint64(0) << "H" << "2 HRCZ";
        QTest::newRow("verloren hoch raum") << qint64(-3) << false << qint64(1) << qint64(0) << "H" << "-1 HRCZ";
        QTest::newRow("verloren hoch boden") << qint64(-3) << true << qint64(1) << qint64(0) << "H" << "-1 HBCZ";
        QTest::newRow("leicht mit specops") << qint64(1) << true << qint64(3) << qint64(2) << "L"
                                            << "3 LBCZ SpecOps";
        QTest::newRow("mittel specops fraglich") << qint64(2) << false << qint64(1) << qint64(1) << "M"
                                                 << "1 MRCZ SpecOps(?)";
        // Level 0 shows a question mark and counts as won, since only a level below 0 is a loss. A
        // level without a letter, such as 7, leaves the letter out.
        QTest::newRow("unbestimmt") << qint64(0) << false << qint64(1) << qint64(0) << "?" << "1 ?RCZ";
        QTest::newRow("unbekannte stufe") << qint64(7) << false << qint64(1) << qint64(0) << "" << "1 RCZ";
    }
    void kampfzonen_text()
    {
        QFETCH(qint64, level);
        ed_cz cz;
        cz.setze_typ(level);
        QFETCH(bool, boden);
        cz.flag_bcz = boden;
        QFETCH(qint64, anzahl);
        cz.w_anz = anzahl;
        QFETCH(qint64, specops);
        cz.w_flag_spec_ops = specops;
        QTEST(cz.e_typ, "buchstabe");
        QCOMPARE(cz.w_won_lost, level < 0 ? qint64(-1) : qint64(1));
        QTEST(cz.text(), "text");
    }

    void kampfzonen_liste()
    {
        auto a = std::make_shared<ed_cz>();
        a->setze_typ(3);
        a->w_anz = 2;
        auto b = std::make_shared<ed_cz>();
        b->setze_typ(-1);
        b->flag_bcz = true;
        b->w_anz = 1;
        // The null entry is skipped together with its separator, so no empty place shows between
        // the commas.
        QCOMPARE(ed_cz::texte({a, nullptr, b}), QStringLiteral("2 HRCZ, -1 LBCZ"));
        QCOMPARE(ed_cz::texte({}), QString());
    }

    void routen_strecken()
    {
        ed_route r;
        const auto item = [](double leg, qint64 spruenge) {
            auto i = std::make_shared<ed_routen_item>();
            i->d_distanz_n_ziel = leg;
            i->w_anzahL_spruenge_nxt_ziel = spruenge;
            return i;
        };
        r.cl_sprung_ziele = {item(0, 2), item(10.5, 1), item(20, 3), item(4.5, 0)};
        // Distances add up from the start: 0, 10.5, 30.5, 35. Jumps add up from the end, each stop
        // holding what is still ahead: 2 + 1 + 3 = 6, then 1 + 3 = 4, then 3, then 0.
        r.strecken_berechnen();
        QCOMPARE(r.d_gesamt_strecke, 35.0);
        QList<double> teil;
        QList<qint64> spruenge;
        for (const auto& i : r.cl_sprung_ziele) {
            teil << i->d_gesamt_teil_strecke;
            spruenge << i->w_anzahl_ges_spruenge;
        }
        QCOMPARE(teil, (QList<double>{0, 10.5, 30.5, 35}));
        QCOMPARE(spruenge, (QList<qint64>{6, 4, 3, 0}));

        // One item: no jumps left, the total is its only leg.
        ed_route einzeln;
        einzeln.cl_sprung_ziele = {item(7.25, 1)};
        einzeln.strecken_berechnen();
        QCOMPARE(einzeln.d_gesamt_strecke, 7.25);
        // The item's own jump count of 1 is left out, because the last stop has no next target.
        QCOMPARE(einzeln.cl_sprung_ziele.first()->w_anzahl_ges_spruenge, qint64(0));

        ed_route leer;
        leer.strecken_berechnen();
        QCOMPARE(leer.d_gesamt_strecke, 0.0);
    }

    void geteilte_wegpunktliste()
    {
        // One list of sample positions seen by the commander and by the body.
        ed_cmdr c;
        ed_body b;
        c.cl_bio_scan_positionen = std::make_shared<ed_wegpunkte>();
        // Copies the pointer, not the list. The list has to exist before this line; a point added
        // later through the commander is then seen by the body.
        b.cl_scan_positionen = c.cl_bio_scan_positionen;
        c.cl_bio_scan_positionen->way_points << std::make_shared<ed_wegpunkt_position>();
        QCOMPARE(b.cl_scan_positionen->way_points.size(), 1);
    }

    void system_position_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("z");
        QTest::addColumn<bool>("bekannt");
        // These three defaults together mean that no position is known. One differing coordinate
        // is enough to make it known, and 0, 0, 0 is a real place, so zero cannot serve as the
        // mark.
        QTest::newRow("genau die vorgaben") << 0.1 << 0.2 << 0.3 << false;
        QTest::newRow("nur x") << 0.1 << 5.0 << 6.0 << true;
        QTest::newRow("x und y") << 0.1 << 0.2 << 6.0 << true;
        QTest::newRow("sol") << 0.0 << 0.0 << 0.0 << true;
    }
    void system_position()
    {
        ed_systeme s;
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, z);
        s.d_x_pos = x;
        s.d_y_pos = y;
        s.d_z_pos = z;
        QTEST(s.hat_position(), "bekannt");
    }

    void system_body_zugriff_geprueft()
    {
        ed_systeme s;
        s.bodies = {std::make_shared<ed_body>(), nullptr};
        QVERIFY(s.body(0));
        QVERIFY(!s.body(1));
        // A missing body, an index past the end and a negative index give the same null result, so
        // one check covers a caller.
        QVERIFY(!s.body(2));
        QVERIFY(!s.body(-1));
    }

    void fraktionsname_aus_nummer()
    {
        namespace zvf = zentrale_variablen_festlegungen;
        ed_system_fraktion f;
        // The stored name differs from the one in the table, so the test would notice if name()
        // fell back to it.
        f.e_name = QStringLiteral("Alte Schreibweise");
        f.interne_id = 2;
        QVERIFY(f.name().isEmpty());
        // Number 2 at its own position; number 5 elsewhere after a merge of the table.
        zvf::e_alle_fraktionen = {QStringLiteral("Erste"), QStringLiteral("Neue Schreibweise"), QStringLiteral("Fuenfte")};
        zvf::w_alle_fraktionen_interne_nr = {1, 2, 5};
        QCOMPARE(f.name(), QStringLiteral("Neue Schreibweise"));
        f.interne_id = 5;
        QCOMPARE(f.name(), QStringLiteral("Fuenfte"));
        // 0 and 4 point outside the three entries when the position is taken as number minus 1.
        // Number 3 points at the entry of 5, so the number found there has to be compared too. The
        // loop leaves interne_id at 4, which the check after it relies on.
        for (qint64 fehlt : {qint64(0), qint64(-1), qint64(3), qint64(4)}) {
            f.interne_id = fehlt;
            QVERIFY2(f.name().isEmpty(), qPrintable(QString::number(fehlt)));
        }
        // A table whose two lists differ in length is read only as far as both go.
        zvf::w_alle_fraktionen_interne_nr << 4;
        QVERIFY(f.name().isEmpty());
    }

    void body_einheiten()
    {
        // A journal gravity of 9.98 counts as 1.0, and so does a pressure of 101325, one standard
        // atmosphere in pascals.
        QCOMPARE(ed_body::schwerkraft_aus_journal(9.98), 1.0);
        QCOMPARE(ed_body::druck_aus_journal(101325.0), 1.0);
        QCOMPARE(ed_body::druck_aus_journal(0.0), 0.0);
    }

    // What a commander's record holds of the journals after lines were applied to it, asked of
    // the lines that may come again: the stamp never moves back, neither to an earlier second
    // nor to an earlier line of its own second, and in its second a line of another journal is
    // not placed by the stamp's line number.
    void cmdr_stempel_data()
    {
        QTest::addColumn<QList<stempel_zeile>>("gesetzt");
        QTest::addColumn<int>("ganz_gelesen_nach"); // the replay begins after this many lines (-1: none)
        QTest::addColumn<QList<stempel_zeile>>("fragen");
        QTest::addColumn<int>("stempel_sekunde");
        const QString a = QStringLiteral("Journal.2025-03-14T110000.01.log");
        // The second journal starts at 12:00:45 by its name, the very second in which the rows
        // below place the stamp.
        const QString b = QStringLiteral("Journal.2025-03-14T120045.01.log");
        // An earlier second is held whatever its line number, here 50. In the stamp's second the
        // line decides: up to 10 is held, 11 is new.
        QTest::newRow("eine Zeile, davor und danach")
            << QList<stempel_zeile>{{45, a, 10}} << -1
            << QList<stempel_zeile>{{44, a, 50, true}, {45, a, 9, true}, {45, a, 10, true}, {45, a, 11, false}, {46, a, 0, false}}
            << 45;
        QTest::newRow("eine Zeile einer früheren Sekunde danach")
            << QList<stempel_zeile>{{45, a, 10}, {44, a, 50}} << -1
            << QList<stempel_zeile>{{44, a, 49, true}, {45, a, 9, true}, {45, a, 10, true}, {45, a, 11, false}} << 45;
        QTest::newRow("eine frühere Zeile derselben Sekunde danach")
            << QList<stempel_zeile>{{45, a, 10}, {45, a, 4}} << -1
            << QList<stempel_zeile>{{45, a, 7, true}, {45, a, 10, true}, {45, a, 11, false}} << 45;
        // The companion file has no line, so it must not wipe out the 10 already reached: 7 stays
        // held.
        QTest::newRow("die Begleitdatei in derselben Sekunde danach")
            << QList<stempel_zeile>{{45, a, 10}, {45, QString(), -1}} << -1
            << QList<stempel_zeile>{{45, a, 7, true}, {45, a, 11, false}} << 45;
        QTest::newRow("die Begleitdatei, dann eine frühere Sekunde")
            << QList<stempel_zeile>{{46, QString(), -1}, {45, a, 10}} << -1
            << QList<stempel_zeile>{{45, a, 11, true}, {46, a, 0, false}, {47, a, 0, false}} << 46;
        QTest::newRow("ein neues Journal in derselben Sekunde")
            << QList<stempel_zeile>{{45, a, 10}} << -1
            << QList<stempel_zeile>{{45, b, 3, false}, {45, b, 10, false}, {45, a, 10, true}} << 45;
        QTest::newRow("die Zeilen des neuen Journals nach denen des alten")
            << QList<stempel_zeile>{{45, a, 10}, {45, b, 3}} << -1
            << QList<stempel_zeile>{{45, b, 2, true}, {45, b, 3, true}, {45, b, 4, false}, {45, a, 11, false}} << 45;
        // A rebuild names the journal by its path, the live reader by its name.
        QTest::newRow("das Journal mit Pfad und ohne")
            << QList<stempel_zeile>{{45, QStringLiteral("/spiele/Frontier/") + a, 10}} << -1
            << QList<stempel_zeile>{{45, a, 10, true}, {45, a, 11, false}, {45, QStringLiteral("C:\\Spiele\\") + a, 9, true}} << 45;
        QTest::newRow("Wiederholung, die Sekunde ganz gelesen")
            << QList<stempel_zeile>{{45, b, 3}} << 1
            << QList<stempel_zeile>{{45, a, 12, true}, {45, b, 3, true}, {45, b, 4, false}, {46, a, 0, false}} << 45;
        QTest::newRow("Wiederholung, eine Zeile eines anderen Journals derselben Sekunde wieder")
            << QList<stempel_zeile>{{45, b, 3}, {45, a, 12}} << 1
            << QList<stempel_zeile>{{45, b, 3, true}, {45, b, 4, false}, {45, a, 13, true}} << 45;
        QTest::newRow("Wiederholung, eine Zeile einer früheren Sekunde wieder")
            << QList<stempel_zeile>{{45, b, 3}, {40, a, 12}} << 1
            << QList<stempel_zeile>{{45, b, 3, true}, {45, b, 4, false}, {41, a, 0, true}} << 45;
    }
    void cmdr_stempel()
    {
        QFETCH(QList<stempel_zeile>, gesetzt);
        QFETCH(int, ganz_gelesen_nach);
        QFETCH(QList<stempel_zeile>, fragen);
        QFETCH(int, stempel_sekunde);
        ed_cmdr c;
        // Runs one step past the last line so that the mark can also be set after it: with one
        // line and the value 1, the mark falls in the step that then ends the loop. The value -1
        // matches no step.
        for (qsizetype i = 0; i <= gesetzt.size(); ++i) {
            if (i == ganz_gelesen_nach)
                Cmdr_stempel::als_gelesen_merken(c);
            if (i == gesetzt.size())
                break;
            const stempel_zeile& z = gesetzt.at(i);
            Cmdr_stempel::setzen(c, zeit_von(z.sekunde), z.datei, z.zeile);
        }
        for (const stempel_zeile& z : std::as_const(fragen)) {
            const bool gehalten = Cmdr_stempel::schon_ausgewertet(c, zeit_von(z.sekunde), z.datei, z.zeile);
            QVERIFY2(gehalten == z.gehalten, qPrintable(beschreibung(z) + (z.gehalten ? QStringLiteral(": als neu genommen, ist aber im Satz")
                                                                                     : QStringLiteral(": als im Satz genommen, ist aber neu"))));
        }
        // The stamp's second is the latest one applied, not the last: after 45 and then 44 it is
        // still 45.
        QCOMPARE(c.m_lst_upd_time, zeit_von(stempel_sekunde));
    }
};

QTEST_GUILESS_MAIN(tst_records)
#include "tst_records.moc"
