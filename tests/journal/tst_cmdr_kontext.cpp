/*
 * Checks how a commander is looked up or created and how a journal file's record fills the shared
 * evaluation state. Most tests put commanders straight into the global list, build a file record
 * in memory, pass it to `aktuelle_daten_des_files_setzen` and compare the globals it leaves
 * behind: commander, place, edition, language, cargo capacity. The other tests call the `Suchen`
 * functions directly. Since all of this lives in global variables, the tests depend on the reset
 * in `init`, and many first set a global to a wrong value so that a call which does nothing would
 * fail.
 */
#include "journal/cmdr_kontext.h"

#include "core/aenderungs_meldungen.h"
#include "core/ed_cmdr.h"
#include "journal_test_hilfe.h"
#include "support/test_umgebung.h"

#include <QtTest>

using namespace korvane_test;
namespace ea = Event_auswertung;
namespace gf = Grund_funktionen;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

// Appends straight to the global list, past `Suchen::checke_cmdr`: no list change is announced and
// `next_cmdr_id` does not move, so a test picks ids freely. The list position follows from the
// order of the calls and need not equal `id`.
std::shared_ptr<ed_cmdr> neuer_cmdr(const QString& name, const QString& fid, qint64 id, qint64 m_fid = -1)
{
    auto c = std::make_shared<ed_cmdr>();
    c->name = name;
    c->e_fid = fid;
    c->w_interne_id = id;
    c->m_fid = m_fid;
    ea::cl_cmdrs.append(c);
    return c;
}

// A journal of twelve lines: header, commander, then filler.
std::shared_ptr<cl_datei> journal(const QString& kopf, const QString& cmdr_zeile, int zeilen = 12)
{
    // Entry 0 is an empty string, so the header sits at index 1 and the commander line at index 2.
    // `zeilen` counts that empty entry too: 12 gives header, commander and nine filler lines, 3
    // gives no filler at all.
    auto d = std::make_shared<cl_datei>();
    d->events << QString() << kopf << cmdr_zeile;
    while (d->events.size() < zeilen)
        d->events << QStringLiteral("{ timestamp:2023-04-22T12:00:00Z, event:Music, MusicTrack:NoTrack }");
    return d;
}

// Keys and values stand without quotation marks here, unlike the raw JSON lines in the journal
// fixtures.
const QString k_kopf_odyssey = QStringLiteral(
    "{ timestamp:2023-04-22T11:22:17Z, event:Fileheader, part:1, language:English/UK, Odyssey:true, gameversion:4.0 }");
const QString k_cmdr_zeile = QStringLiteral("{ timestamp:2023-04-22T11:22:30Z, event:Commander, FID:F1000, Name:Jameson }");

}

// Finding and creating commanders, and the game state a journal file is evaluated against.
class tst_cmdr_kontext : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init_test_umgebung(); }
    // Qt Test calls this before every test function and again before every data row, so no row
    // sees commanders or flags left by the one before.
    void init() { journal_test::sauberer_zustand(); }

    void checke_cmdr_data()
    {
        QTest::addColumn<bool>("mit_bekanntem");
        QTest::addColumn<QString>("fid");
        QTest::addColumn<QString>("name");
        // The expected result is a position in the commander list or a negative code, not an
        // internal id. The column is `qint64`, and Qt Test checks the type of each value in a row,
        // hence `0LL` instead of `0`.
        QTest::addColumn<qint64>("ergebnis");
        QTest::addColumn<int>("anzahl_danach");
        // Known: 0 "Jameson" with account id F1000, 1 "Ohne Konto" without one.
        QTest::newRow("leer, neu") << false << "F1000" << "Jameson" << 0LL << 1;
        // With an empty list, a missing account id or a blank name gives -10 and creates nobody;
        // with commanders present, a missing id and an unknown name give -1.
        QTest::newRow("leer, fid fehlt") << false << "" << "Jameson" << -10LL << 0;
        QTest::newRow("leer, name fehlt") << false << "F1000" << " " << -10LL << 0;
        QTest::newRow("gleich") << true << "F1000" << "Jameson" << 0LL << 2;
        // One matching key is enough, whatever the case: here the name matches although the
        // account id differs, in the next row the id matches although the name does.
        QTest::newRow("name in Grossbuchstaben") << true << "F2" << "JAMESON" << 0LL << 2;
        QTest::newRow("fid klein") << true << "f1000" << "Anders" << 0LL << 2;
        QTest::newRow("keiner, fid fehlt") << true << "" << "Anders" << -1LL << 2;
        QTest::newRow("keiner, neu") << true << "F2" << "Anders" << 2LL << 3;
        // Names are compared and stored untrimmed, so this one does not match the known "Jameson"
        // and becomes a third commander at index 2.
        QTest::newRow("Leerzeichen sind ein Name") << true << "F3" << " Jameson " << 2LL << 3;
        // A commander stored without account id is no match for a look-up by name alone.
        QTest::newRow("leere fid trifft niemanden") << true << "" << "Niemand" << -1LL << 2;
    }
    void checke_cmdr()
    {
        QFETCH(bool, mit_bekanntem);
        QFETCH(QString, fid);
        QFETCH(QString, name);
        QFETCH(qint64, ergebnis);
        QFETCH(int, anzahl_danach);
        // Created before the known commanders are added; the count still has to be 0 when a match
        // is found, because adding them directly sends no signal.
        QSignalSpy cmdr_liste(&aenderungs_meldungen::cmdr(), &cmdr_meldungen::liste_geaendert);
        // 5 is none of the list positions that occur here, which keeps index and id apart: in the
        // row "keiner, neu" the call returns index 2 while the new commander carries id 5.
        gf::next_cmdr_id = 5;
        if (mit_bekanntem) {
            neuer_cmdr(QStringLiteral("Jameson"), QStringLiteral("F1000"), 0);
            neuer_cmdr(QStringLiteral("Ohne Konto"), QString(), 1);
        }
        const int vorher = int(ea::cl_cmdrs.size());
        QCOMPARE(Suchen::checke_cmdr(fid, name), ergebnis);
        QCOMPARE(int(ea::cl_cmdrs.size()), anzahl_danach);
        // Taken from the growth of the list and not from the result, since index 0 can mean both a
        // match and a new commander.
        const bool neu = ea::cl_cmdrs.size() > vorher;
        QCOMPARE(cmdr_liste.count(), neu ? 1 : 0);
        if (neu) {
            const ed_cmdr& c = *ea::cl_cmdrs.back();
            QCOMPARE(c.name, name);
            QCOMPARE(c.e_fid, fid);
            QCOMPARE(c.w_interne_id, 5);
            // Its account number at once, as a load of its record gives it ("F1000": 221000).
            QCOMPARE(c.m_fid, Grund_funktionen::interne_cmdr_id_aus_fid_berechnen(fid));
            QVERIFY(c.m_fid > 0);
            // A new commander has to own its carrier data from the start; the carrier search test
            // writes through this pointer without checking it.
            QVERIFY(c.cl_fc_daten);
            // The counter moves on by exactly one, from 5 to 6, so the next commander gets an id
            // of its own.
            QCOMPARE(gf::next_cmdr_id, 6);
            // The same call again finds it.
            QCOMPARE(Suchen::checke_cmdr(fid, name), ergebnis);
            QCOMPARE(ea::cl_cmdrs.size(), vorher + 1);
        }
    }

    void suche_nach_nummer_name_und_carrier()
    {
        // 9999 is deliberately ambiguous: the internal id of the first commander and the account
        // number of the second. The look-up has to return the first, yet it also accepts an
        // account number, as 221000 shows.
        auto a = neuer_cmdr(QStringLiteral("Jameson"), QStringLiteral("F1000"), 9999, 221000);
        auto b = neuer_cmdr(QStringLiteral("Anders"), QStringLiteral("F10"), 1, 9999);
        QCOMPARE(Suchen::cmdr_index_aus_interne_id_ermitteln(9999), 0);
        QCOMPARE(Suchen::cmdr_index_aus_interne_id_ermitteln(221000), 0);
        QCOMPARE(Suchen::cmdr_index_aus_interne_id_ermitteln(1), 1);
        QCOMPARE(Suchen::cmdr_index_aus_interne_id_ermitteln(10000), -1);
        QCOMPARE(Suchen::cmdr_name_aus_interne_id_ermitteln(1), QStringLiteral("Anders"));
        // An unknown number gives an empty name, not an error.
        QCOMPARE(Suchen::cmdr_name_aus_interne_id_ermitteln(77), QString());
        QCOMPARE(Suchen::cmdr_index_aus_name_ermitteln(QStringLiteral("anders")), 1);
        QCOMPARE(Suchen::cmdr_index_aus_fid_ermitteln(QStringLiteral("f10")), 1);
        a->cl_fc_daten->e_callsign = QStringLiteral("K7Q-1HT");
        // Both carriers share one callsign, and only the second is given an id. The search by
        // callsign has to return the second.
        b->cl_fc_daten->e_callsign = QStringLiteral("K7Q-1HT");
        // Larger than a signed 32-bit integer can hold (2147483647), so the id has to stay 64 bits
        // wide all the way through the search.
        b->cl_fc_daten->id = 3700000000;
        QCOMPARE(Suchen::suche_fc_cmdr_index(QStringLiteral("K7Q-1HT"), 0), 1);
        QCOMPARE(Suchen::suche_fc_cmdr_index(QString(), 3700000000), 1);
        // An empty callsign together with id 0 means no criterion at all and must not match the
        // first commander, whose id was never set here.
        QCOMPARE(Suchen::suche_fc_cmdr_index(QString(), 0), -1);
    }

    // Starts without any commander, so the Commander line has to create one, which takes index 0
    // and internal id 0.
    void neue_datei_setzt_kontext_aus_dem_journal()
    {
        QSignalSpy beladung(&aenderungs_meldungen::kolonisation(), &kolonisations_meldungen::beladung_auffrischen);
        auto d = journal(k_kopf_odyssey, k_cmdr_zeile);
        gf::aktuelle_daten_des_files_setzen(*d);
        QVERIFY(zvf::f_odyssey_flag);
        QCOMPARE(ea::e_akt_game_lng, QStringLiteral("English/UK"));
        QCOMPARE(ea::cl_cmdrs.size(), 1);
        QCOMPARE(ea::e_aktueller_cmdr, QStringLiteral("Jameson"));
        QCOMPARE(ea::w_aktueller_cmdr_index, 0);
        QCOMPARE(ea::w_aktuelle_interne_cmdr_id, 0);
        QCOMPARE(ea::e_aktuelle_cmdr_fid, QStringLiteral("F1000"));
        QCOMPARE(ea::w_aktueller_system_index, -1);
        // Only a lower bound: at least one refresh of the cargo is required, more are allowed.
        QVERIFY(beladung.count() >= 1);
    }

    void kopfzeile_data()
    {
        QTest::addColumn<QString>("kopf");
        QTest::addColumn<bool>("odyssey");
        QTest::addColumn<QString>("sprache");
        QTest::newRow("false") << "{ timestamp:x, event:Fileheader, language:German/DE, Odyssey:false }" << false << "German/DE";
        // Missing keys count as values: the edition becomes false and the language empty, instead
        // of both staying as the previous file left them.
        QTest::newRow("ohne Schluessel") << "{ timestamp:x, event:Fileheader, part:1 }" << false << "";
        // Neither the blanks after the commas nor the case of `TRUE` may matter to the reading of
        // the header.
        QTest::newRow("kompakt") << "{timestamp:x,event:Fileheader,language:English/UK,Odyssey:TRUE,gameversion:4}" << true
                                 << "English/UK";
    }
    void kopfzeile()
    {
        QFETCH(QString, kopf);
        QFETCH(bool, odyssey);
        QFETCH(QString, sprache);
        // Starts from the opposite of the expected edition, so a header that is not evaluated
        // fails the row; the language is preset for the same reason.
        zvf::f_odyssey_flag = !odyssey;
        ea::e_akt_game_lng = QStringLiteral("vorher");
        gf::aktuelle_daten_des_files_setzen(*journal(kopf, k_cmdr_zeile));
        QCOMPARE(zvf::f_odyssey_flag, odyssey);
        QCOMPARE(ea::e_akt_game_lng, sprache);
    }

    // The game's load after the header has the last word on the edition, as when the lines are
    // dispatched; a file of a few lines as well.
    void ladezeile_nach_dem_kopf_data()
    {
        QTest::addColumn<QString>("kopf");
        QTest::addColumn<QString>("laden");
        QTest::addColumn<bool>("odyssey");
        QTest::newRow("Kopf ohne Schluessel, Laden Odyssey")
            << "{ timestamp:x, event:Fileheader, part:1, language:English/UK }"
            << "{ timestamp:x, event:LoadGame, FID:F1000, Commander:Jameson, Horizons:true, Odyssey:true, Ship:Krait_MkII }"
            << true;
        QTest::newRow("Kopf Odyssey, Laden ohne")
            << k_kopf_odyssey
            << "{ timestamp:x, event:LoadGame, FID:F1000, Commander:Jameson, Horizons:true, Odyssey:false, Ship:Krait_MkII }"
            << false;
    }
    void ladezeile_nach_dem_kopf()
    {
        QFETCH(QString, kopf);
        QFETCH(QString, laden);
        QFETCH(bool, odyssey);
        zvf::f_odyssey_flag = !odyssey;
        // With 3 entries there is no filler, so the appended LoadGame line lands at index 3,
        // directly after the Commander line.
        auto d = journal(kopf, k_cmdr_zeile, 3);
        d->events << laden;
        gf::aktuelle_daten_des_files_setzen(*d);
        QCOMPARE(zvf::f_odyssey_flag, odyssey);
    }

    // A short file (a start and quit at the main menu) whose record names nobody yet: its lines
    // are those of the commander its own Commander line names, not of the commander read
    // before it (another game account's journal may stand beside it); without such a line the
    // commander read before stays. Its place and header count either way.
    void kurze_datei_nimmt_ort_und_kopf_data()
    {
        QTest::addColumn<QString>("cmdr_zeile");
        QTest::addColumn<int>("cmdrs");
        QTest::addColumn<QString>("cmdr");
        QTest::newRow("mit eigener Commander-Zeile")
            << "{ timestamp:x, event:Commander, FID:F2, Name:Anders }" << 2 << "Anders";
        QTest::newRow("ohne Commander-Zeile") << "{ timestamp:x, event:Music, MusicTrack:MainMenu }" << 1 << "Jameson";
    }
    void kurze_datei_nimmt_ort_und_kopf()
    {
        QFETCH(QString, cmdr_zeile);
        QFETCH(int, cmdrs);
        QFETCH(QString, cmdr);
        neuer_cmdr(QStringLiteral("Jameson"), QStringLiteral("F1000"), 0, 221000);
        // Plays the part of the file read before: its commander is still the current one when the
        // short file arrives.
        ea::e_aktueller_cmdr = QStringLiteral("Jameson");
        ea::w_aktueller_cmdr_index = 0;
        auto d = journal(k_kopf_odyssey, cmdr_zeile, 11);
        d->e_akt_system = QStringLiteral("Sol");
        // The carrier flag is expected to follow from this station name; the plain name "Abraham
        // Lincoln" in a later test has to clear it.
        d->e_akt_station = QStringLiteral("Fleetcarrier K7Q-1HT");
        gf::aktuelle_daten_des_files_setzen(*d);
        QCOMPARE(ea::cl_cmdrs.size(), cmdrs);
        QCOMPARE(ea::e_aktueller_cmdr, cmdr);
        QCOMPARE(ea::e_aktuelles_system, QStringLiteral("Sol"));
        QVERIFY(zvf::flag_station_is_fc);
        // Its header counts however short the file is: the game edition is the file's own.
        QVERIFY(zvf::f_odyssey_flag);
    }

    // The place a file record gives back: a record with a station means docked (the record
    // keeps no state text, and a start would show the station without it); a state the
    // dispatcher holds stays. A record none of whose lines was read and that names no place
    // (a continued part not read yet) leaves the place as it is.
    void ort_aus_dem_dateisatz_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("station");
        QTest::addColumn<qint64>("letzte_zeile");
        QTest::addColumn<QString>("zustand_vorher");
        QTest::addColumn<QString>("system_danach");
        QTest::addColumn<QString>("zustand_danach");
        // The leading blank belongs to the state text and is compared with it.
        QTest::newRow("angedockt") << "Dewindji" << "VHJ-9KY" << qint64(40) << "" << "Dewindji" << " gedockt";
        QTest::newRow("im All") << "Dewindji" << "" << qint64(40) << "" << "Dewindji" << "";
        QTest::newRow("Zustand bleibt") << "Dewindji" << "VHJ-9KY" << qint64(40) << " im SRV" << "Dewindji" << " im SRV";
        // Differs from the next row only in the last line read: -1 keeps "Sol", while 40 marks the
        // file as read and lets its empty system replace "Sol".
        QTest::newRow("ungelesener Teil") << "" << "" << qint64(-1) << " im All" << "Sol" << " im All";
        QTest::newRow("gelesen ohne Ort") << "" << "" << qint64(40) << " im All" << "" << " im All";
    }
    void ort_aus_dem_dateisatz()
    {
        QFETCH(QString, system);
        QFETCH(QString, station);
        QFETCH(qint64, letzte_zeile);
        QFETCH(QString, zustand_vorher);
        QFETCH(QString, system_danach);
        QFETCH(QString, zustand_danach);
        neuer_cmdr(QStringLiteral("Jameson"), QStringLiteral("F1000"), 0, 221000);
        ea::e_aktuelles_system = QStringLiteral("Sol");
        ea::e_aktueller_zustand = zustand_vorher;
        auto d = journal(k_kopf_odyssey, QStringLiteral("{ timestamp:x, event:Commander, FID:F1000, Name:Jameson }"));
        d->e_akt_system = system;
        d->e_akt_station = station;
        d->m_letzte_zeile = letzte_zeile;
        gf::aktuelle_daten_des_files_setzen(*d);
        QCOMPARE(ea::e_aktueller_cmdr, QStringLiteral("Jameson"));
        QCOMPARE(ea::e_aktuelles_system, system_danach);
        QCOMPARE(ea::e_aktueller_zustand, zustand_danach);
    }

    void gespeicherter_cmdr_und_ladungskapazitaet()
    {
        auto c = neuer_cmdr(QStringLiteral("Jameson"), QStringLiteral("F1000"), 3, 221000);
        // The cargo capacity of 64 checked below can only come from this stored loadout, as the
        // journal lines contain none.
        c->e_ship = QStringLiteral("{ timestamp:x, event:Loadout, Ship:python, CargoCapacity:64, MaxJumpRange:20 }");
        auto d = journal(k_kopf_odyssey, QStringLiteral("{ timestamp:x, event:Commander, FID:F2, Name:Anders }"));
        // Written in lower case on purpose: the current name has to come out as the list spells
        // it, "Jameson". The id 3 likewise has to lead to index 0.
        d->e_cmdr = QStringLiteral("jameson");
        d->w_interne_cmdr_id = 3;
        d->e_akt_station = QStringLiteral("Abraham Lincoln");
        zvf::flag_station_is_fc = true;
        gf::aktuelle_daten_des_files_setzen(*d);
        // The stored commander wins over the journal's Commander line.
        QCOMPARE(ea::cl_cmdrs.size(), 1);
        QCOMPARE(ea::w_aktueller_cmdr_index, 0);
        QCOMPARE(ea::e_aktueller_cmdr, QStringLiteral("Jameson"));
        QCOMPARE(ea::m_aktuelle_interne_cmdr_fid, 221000);
        QCOMPARE(ea::w_aktuelle_ladungskpazitaet, 64);
        QVERIFY(!zvf::flag_station_is_fc);
    }

    // The account id in the line belongs to a known commander, but the empty name decides: nobody
    // is selected, and even the system held by the record is not taken over.
    void leerer_cmdr_name_setzt_zurueck()
    {
        neuer_cmdr(QStringLiteral("Jameson"), QStringLiteral("F1000"), 0);
        // The whole station context goes, the commander's part with it.
        ea::e_aktuelle_station = QStringLiteral("Abraham Lincoln");
        ea::w_aktueller_cmdr_index = 0;
        auto d = journal(k_kopf_odyssey, QStringLiteral("{ timestamp:x, event:Commander, FID:F1000, Name: }"));
        d->e_akt_system = QStringLiteral("Sol");
        gf::aktuelle_daten_des_files_setzen(*d);
        QVERIFY(ea::e_aktuelle_station.isEmpty());
        QCOMPARE(ea::w_aktueller_cmdr_index, -1);
        QVERIFY(ea::e_aktueller_cmdr.isEmpty());
        QCOMPARE(ea::e_aktuelles_system, QString());
    }

    void cmdr_aus_aktueller_datei()
    {
        Suchen::cmdr_aus_aktuellen_dateifile_ermitteln(); // no current file: nothing happens
        QCOMPARE(ea::w_aktueller_cmdr_index, -1);
        auto d = std::make_shared<cl_datei>();
        d->events << QStringLiteral("{ timestamp:x, event:Music }");
        ea::cl_aktueller_dateifile = d;
        Suchen::cmdr_aus_aktuellen_dateifile_ermitteln();
        QVERIFY(ea::cl_cmdrs.isEmpty());
        // Changes the record through the pointer already set as current file, so the second call
        // sees the new line. The Commander line stands at index 0 here, without the empty entry
        // `journal` puts first, and still has to be found.
        d->events = {k_cmdr_zeile};
        Suchen::cmdr_aus_aktuellen_dateifile_ermitteln();
        QCOMPARE(ea::w_aktueller_cmdr_index, 0);
        QCOMPARE(ea::e_aktueller_cmdr, QStringLiteral("Jameson"));
    }
};

// Runs on a `QCoreApplication`, so no display is needed. The moc include after it is required
// because the `Q_OBJECT` class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_cmdr_kontext)
#include "tst_cmdr_kontext.moc"
