// Two game accounts played side by side: two commanders' journals in one folder, both growing at
// once (tests/data/zwei_cmdrs: TEST and ZWEITER, each with a carrier, each fighting a Thargoid
// combat zone at the same time, trading, handing in their bonds, one cancelling his carrier's
// jump and dying). However the program reads them (live in turns, across a restart, at a first
// start, by the recompute or a rebuild), every line is booked to the commander whose journal it
// stands in, and the data files come out record by record the same.

#include "bgs/bgs_auswertung.h"
#include "bgs/tick_ergebnis_dump.h"
#include "journal/zusatzdaten.h"
#include "journal/zwischenstand.h"
#include "store/routen_zustand.h"
#include "store/fc_sprung_countdown.h"
#include "core/ed_route.h"
#include "core/aenderungs_meldungen.h"
#include "bgs/tick_liste.h"
#include "bgs/tick_quellen.h"
#include "core/ed_tick_ergebnis.h"
#include "core/ed_cmdr.h"
#include "core/ed_mission.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_zeit.h"
#include "core/o_datum.h"
#include "core/grund_funktionen_zustand.h"
#include "core/uhr.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/event_auswertung.h"
#include "journal/journal_test_hilfe.h"
#include "journal/live_leser.h"
#include "programm/daten_bearbeitung.h"
#include "programm/erster_start.h"
#include "programm/journal_ablauf.h"
#include "programm/periodische_auswertung.h"
#include "programm/periodische_auswertung_zustand.h"
#include "programm/journal_neuaufbau.h"
#include "programm/programm_start.h"
#include "programm/ticks_neuberechnung.h"
#include "store/datei_ein_und_ausgabe.h"
#include "support/test_umgebung.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTimeZone>
#include <QtTest>

#include <algorithm>

using namespace korvane_test;
namespace ea = Event_auswertung;
namespace zvf = zentrale_variablen_festlegungen;
namespace dea = Datei_ein_und_ausgabe;

namespace {

// One line of the journals of a folder, with its journal and its time (yyyymmddhhmmss).
struct journal_zeile {
    QString datei;
    QByteArray text;
    qint64 zeit = 0;
};

// The lines of the journals in tests/data/<ordner> in the order the games wrote them.
QList<journal_zeile> journale_aus(const QString& ordner)
{
    QList<journal_zeile> zeilen;
    static const QRegularExpression zeit_muster(QStringLiteral(R"("timestamp":"(\d+)-(\d+)-(\d+)T(\d+):(\d+):(\d+)Z")"));
    const QDir quelle(testdaten_ordner() + ordner);
    for (const QString& name : quelle.entryList({QStringLiteral("Journal.*.log")}, QDir::Files, QDir::Name)) {
        QFile f(quelle.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        for (const QByteArray& z : f.readAll().split('\n')) {
            const QByteArray zeile = z.trimmed();
            if (zeile.isEmpty())
                continue;
            const auto m = zeit_muster.match(QString::fromUtf8(zeile));
            const QString zeit = m.hasMatch() ? m.captured(1) + m.captured(2) + m.captured(3) + m.captured(4) + m.captured(5) + m.captured(6)
                                              : QString();
            zeilen.append({name, zeile, zeit.toLongLong()});
        }
    }
    std::stable_sort(zeilen.begin(), zeilen.end(), [](const journal_zeile& a, const journal_zeile& b) { return a.zeit < b.zeit; });
    return zeilen;
}

// The number of lines before the first one written after `zeit`.
qsizetype bis(const QList<journal_zeile>& zeilen, qint64 zeit)
{
    return qsizetype(std::find_if(zeilen.begin(), zeilen.end(), [zeit](const journal_zeile& z) { return z.zeit > zeit; })
                     - zeilen.begin());
}

// The clock at `zeit` (UTC), and the program's days as a start on that day fixes them.
void uhr_auf(qint64 zeit)
{
    QDateTime t = QDateTime::fromString(QString::number(zeit), QStringLiteral("yyyyMMddhhmmss"));
    t.setTimeZone(QTimeZone::utc());
    Uhr::setze_jetzt(t);
}

QDate tag_von(qint64 zeit) { return QDate::fromString(QString::number(zeit / 1000000), QStringLiteral("yyyyMMdd")); }

void gestartet_um(qint64 zeit, const QString& ordner)
{
    uhr_auf(zeit);
    const QDate tag = tag_von(zeit);
    const QDate vorher = tag.addDays(-7);
    Grund_funktionen::e_aktuelles_datei_datum = tag.toString(QStringLiteral("yyMMdd"));
    Grund_funktionen::e_vor_sieben_tagen = vorher.toString(QStringLiteral("yyMMdd"));
    zvf::w_datumzeit_vor_sieben_tagen = (vorher.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("000000")).toLongLong();
    zvf::flag_erster_start = false;
    zvf::bgs_aufdatieren_flag = true;
    ea::m_last_ticks = {-1};
    dea::e_gamefolder_pfad = ordner;
}

// One tick a day at 14:00 UTC in the week up to the day before `zeit`.
void ticks_setzen(qint64 zeit)
{
    ea::c_ticks.clear();
    for (int tag = 8; tag >= 1; --tag) {
        auto t = std::make_shared<ed_tick_ergebnis>();
        t->w_last_tick = tag_von(zeit).addDays(-tag).toString(QStringLiteral("yyyyMMdd")).toLongLong() * 1000000 + 140000;
        Grund_funktionen::sortiere_tick_ein(t, false);
    }
    ea::tick_pop_up_belegen();
}

void daten_pfade(const TestOrdner& daten)
{
    Erster_start::setze_datenpfade(daten.pfad().chopped(1), daten.pfad().chopped(1));
    dea::daten_pfad = daten.datei(QStringLiteral("VYK_Daten.txt"));
    dea::sternen_systeme_pfad = daten.datei(QStringLiteral("VYK_Sternensysteme.txt"));
    dea::e_routen_pfad = daten.datei(QStringLiteral("VYK_Routen.txt"));
}

void speichern(const TestOrdner& daten)
{
    daten_pfade(daten);
    zvf::flag_alle_daten_speichern = true;
    QVERIFY(dea::speichere_alle_daten_neu());
}

// A first start at `zeit` over the journals of `ordner`, read from the start of Horizon, up to
// the start-up that follows its read-in.
void erster_start_eingelesen(qint64 zeit, const TestOrdner& ordner, const TestOrdner& daten)
{
    journal_test::sauberer_zustand();
    gestartet_um(zeit, ordner.pfad());
    ticks_setzen(zeit);
    daten_pfade(daten);
    zvf::e_daten_folder = daten.pfad();
    zvf::flag_erster_start = true;
    const QString horizon = QString::number(Journal_neuaufbau::k_tag_start_horizon);
    zvf::e_datei_start_datum_alle_dateien = horizon;
    Erster_start::daten_neu_einlesen_starten(horizon, Uhr::jetzt_utc(), [] {});
    while (Journal_neuaufbau::timer_datiere_datenbank_auf_Action()) {
    }
}

// The same to its end and the recompute of the week that follows it.
void erster_start(qint64 zeit, const TestOrdner& ordner, const TestOrdner& daten)
{
    erster_start_eingelesen(zeit, ordner, daten);
    Programm_start::timer_Starte_programm_Action([] { Grund_funktionen::Starte_datei_ueberwachung(); });
    QVERIFY(Datei_ein_und_ausgabe::speichern_abwarten());
    Ticks_neuberechnung::zu_ende_fuehren();
}

// Started again at `zeit` with the data files of `daten`, as the program starts: every module
// back at its start values, the files loaded, the journals read on from where they end.
void neu_gestartet(qint64 zeit, const TestOrdner& ordner, const TestOrdner& daten)
{
    journal_test::sauberer_zustand();
    gestartet_um(zeit, ordner.pfad());
    daten_pfade(daten);
    QVERIFY(!dea::checke_dateien());
    ticks_setzen(zeit);
    const auto anzeige = Programm_start::timer_Starte_programm_Action([] { Grund_funktionen::Starte_datei_ueberwachung(); });
    QCOMPARE(int(anzeige.laden.ergebnis), int(dea::lade_ergebnis::art::ok));
    Ticks_neuberechnung::zu_ende_fuehren();
}

constexpr const char* k_keine_journal_daten[] = {"WDW:", "WDD:", "SOP:", "ABS:"};

void anhaengen(const TestOrdner& ordner, const journal_zeile& z)
{
    QFile f(ordner.datei(z.datei));
    QVERIFY(f.open(QIODevice::Append));
    f.write(z.text + "\r\n");
}

// The lines from `von` to before `bis` as the running program reads them while both games write:
// each line a second after the game wrote it, the live check after every line, the catch-up
// over all journals of the week (which reads the journal the live check does not follow) after
// every third.
void live_lesen(const TestOrdner& ordner, const QList<journal_zeile>& zeilen, qsizetype von, qsizetype bis)
{
    for (qsizetype i = von; i < bis; ++i) {
        anhaengen(ordner, zeilen.at(i));
        uhr_auf(zeilen.at(i).zeit + 1);
        Live_leser::letzte_datei_auf_veraenderung_pruefen();
        if ((i - von) % 3 == 2)
            Ticks_neuberechnung::ticks_neu_berechnen(false);
    }
    Ticks_neuberechnung::ticks_neu_berechnen(false);
    Live_leser::letzte_datei_auf_veraenderung_pruefen();
}

// The journal lines read by one of three ways, the data saved between: "erster_start" reads them
// all at a first start; "live" reads those from 09:00:10 on live after a first start that read
// the earlier ones; any other way reads all but the journal `spaeter` at a first start at
// `start_um`, saves, and reads that journal at the next start.
void auf_weg_gelesen(const QString& weg, const QList<journal_zeile>& zeilen, const QString& spaeter, qint64 start_um,
                     const TestOrdner& ordner, const TestOrdner& daten)
{
    const qint64 ende = zeilen.back().zeit + 60;
    if (weg == u"erster_start") {
        for (const auto& z : zeilen)
            anhaengen(ordner, z);
        erster_start(ende, ordner, daten);
    } else if (weg == u"live") {
        const qsizetype anfang = bis(zeilen, 20250611090010);
        for (qsizetype i = 0; i < anfang; ++i)
            anhaengen(ordner, zeilen.at(i));
        erster_start(zeilen.at(anfang - 1).zeit + 1, ordner, daten);
        live_lesen(ordner, zeilen, anfang, zeilen.size());
    } else {
        for (const auto& z : zeilen)
            if (z.datei != spaeter)
                anhaengen(ordner, z);
        erster_start(start_um, ordner, daten);
        speichern(daten);
        for (const auto& z : zeilen)
            if (z.datei == spaeter)
                anhaengen(ordner, z);
        neu_gestartet(ende, ordner, daten);
    }
}

// The records of the main data file and the tick results, sorted; not the
// window places, the journal folder and the mark of the save, which are no data of the journals.
QStringList datensaetze(const TestOrdner& daten)
{
    QStringList saetze;
    for (const QString& z : QString::fromUtf8(daten.lies(QStringLiteral("VYK_Daten.txt"))).split(QStringLiteral("\r\n"))) {
        const bool ohne = std::any_of(std::begin(k_keine_journal_daten), std::end(k_keine_journal_daten),
                                      [&z](const char* tag) { return z.startsWith(QLatin1String(tag)); });
        if (!z.trimmed().isEmpty() && !ohne)
            saetze.append(z);
    }
    for (const QString& z : ea::tick_ergebnisse_als_zeilen())
        saetze.append(QStringLiteral("Tick: ") + z);
    // Finished missions stand in the order they were finished, which for two journals read one
    // after the other is another than for two read in turns.
    saetze.sort();
    return saetze;
}

// The records that differ, for the failure's message.
QString unterschiede(const QStringList& ist, const QStringList& soll)
{
    QStringList text;
    for (const QString& z : ist)
        if (!soll.contains(z))
            text.append(QStringLiteral("  + ") + z);
    for (const QString& z : soll)
        if (!ist.contains(z))
            text.append(QStringLiteral("  - ") + z);
    return text.join(u'\n');
}


// A line of the game's layout at `zeit` (hh:mm:ss on 10 June 2025) with the event's own values.
journal_zeile zeile_von(const QString& datei, const char* zeit, const char* event, const char* rest)
{
    const QString text = QStringLiteral("{ \"timestamp\":\"2025-06-10T%1Z\", \"event\":\"%2\"%3 }")
                             .arg(QLatin1String(zeit), QLatin1String(event),
                                  *rest ? QStringLiteral(", ") + QLatin1String(rest) : QString());
    return {datei, text.toUtf8(), (QStringLiteral("20250610") + QString::fromLatin1(zeit).remove(u':')).toLongLong()};
}

const QString k_test = QStringLiteral("Journal.2025-06-10T100000.01.log");
const QString k_zweiter = QStringLiteral("Journal.2025-06-10T100030.01.log");

// Both games as the program meets them: started over their first lines (both docked in Sol,
// TEST with 10 gold in his hold, ZWEITER with 20 silver, each carrier known to its owner), saved,
// and started again.
struct zwei_spiele {
    TestOrdner ordner;
    TestOrdner daten;
};
void zwei_spiele_begonnen(zwei_spiele& s)
{
    const QList<journal_zeile> zeilen = journale_aus(QStringLiteral("zwei_cmdrs"));
    QVERIFY2(!zeilen.isEmpty(), "tests/data/zwei_cmdrs: die beiden Journale fehlen");
    const qsizetype bis_hier = bis(zeilen, 20250610100211);
    for (qsizetype i = 0; i < bis_hier; ++i)
        anhaengen(s.ordner, zeilen.at(i));
    erster_start(20250610100212, s.ordner, s.daten);
    speichern(s.daten);
    neu_gestartet(20250610100213, s.ordner, s.daten);
    QCOMPARE(ea::cl_cmdrs.size(), 2);
    QCOMPARE(ea::cl_cmdrs.at(0)->name, QStringLiteral("TEST"));
}

// The line written by its game and read as the running program reads it a second later: the
// catch-up over the week's journals (the one the live check follows has no new line then).
void geschrieben_und_gelesen(const zwei_spiele& s, const journal_zeile& z)
{
    anhaengen(s.ordner, z);
    uhr_auf(z.zeit + 1);
    Ticks_neuberechnung::ticks_neu_berechnen(false);
}

#define VERGLEICHE_SAETZE(ist, soll, weg)                                                          \
    QVERIFY2((ist) == (soll), qPrintable(QStringLiteral("%1:\n%2").arg(weg, unterschiede((ist), (soll)))))

}

class tst_zwei_cmdrs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init_test_umgebung(); }
    void init() { journal_test::sauberer_zustand(); }
    void cleanup() { Uhr::setze_jetzt(QDateTime()); }

    // The journals read live in turns, with a restart in between while both games wrote on,
    // give what a first start over the same folder gives; so does each way of reading them again
    // afterwards. And that is what each commander did: his missions, zone, bonds, sale, carrier.
    void in_wechsel_gelesen_wie_erster_start_data()
    {
        QTest::addColumn<QString>("danach");
        QTest::newRow("live in Wechsel, mit Neustart") << QString();
        QTest::newRow("danach Alle Ticks neu berechnen") << QStringLiteral("neuberechnung");
        QTest::newRow("danach Bestehende Daten ergänzen") << QStringLiteral("ergaenzen");
        QTest::newRow("danach Alle Daten löschen und neu einlesen") << QStringLiteral("neu_einlesen");
        QTest::newRow("danach neu gestartet") << QStringLiteral("neustart");
    }
    void in_wechsel_gelesen_wie_erster_start()
    {
        QFETCH(QString, danach);
        const QList<journal_zeile> zeilen = journale_aus(QStringLiteral("zwei_cmdrs"));
        QVERIFY2(zeilen.size() == 55, "tests/data/zwei_cmdrs: die beiden Journale fehlen oder sind unvollständig");
        const qint64 ende = zeilen.back().zeit + 60;

        // What a first start over the whole folder makes of them.
        TestOrdner voll;
        for (const auto& z : zeilen)
            anhaengen(voll, z);
        TestOrdner erst_daten;
        erster_start(ende, voll, erst_daten);
        speichern(erst_daten);
        const QStringList soll = datensaetze(erst_daten);
        // Each commander's own: his journal's record with his number and account, his missions,
        // his zone, his carrier where his own requests and his cancel left it; the bonds earned
        // for "Pilots' Federation" and handed in for "PilotsFederation" one faction's.
        const auto mit = [&soll](const QString& muster) { return soll.filter(QRegularExpression(muster)).size(); };
        QCOMPARE(mit(QStringLiteral("^FLS:Journal.2025-06-10T100000.01.log\t\\d+\t26\tTEST\t.*\t0\t221001$")), 1);
        QCOMPARE(mit(QStringLiteral("^FLS:Journal.2025-06-10T100030.01.log\t\\d+\t29\tZWEITER\t.*\t1\t221002$")), 1);
        for (const char* mission : {"CID:0\tFID:221001\tMNA:Courier 90010000[12]\t", "CID:1\tFID:221002\tMNA:Courier 90020000[12]\t"})
            QCOMPARE(mit(QString::fromLatin1(mission)), 2);
        QCOMPARE(mit(QStringLiteral("CID:0\tFID:221001\tMNA:.*Raumkampfzone für Pilots' Federation gegen Thargoids")), 1);
        QCOMPARE(mit(QStringLiteral("CID:1\tFID:221002\tMNA:.*Raumkampfzone für Pilots' Federation gegen Thargoids")), 1);
        QCOMPARE(mit(QStringLiteral("^CPS:0\t.*\tAlpha Centauri\t")), 1);
        QCOMPARE(mit(QStringLiteral("^CPS:1\t.*\tWolf 359\t")), 1);
        QCOMPARE(mit(QStringLiteral("^Tick: .*\tSol\tPilots' Federation\t0\t0\t0\t400000\t")), 1);
        QCOMPARE(mit(QStringLiteral("^Tick: .*\tPilotsFederation\t")), 0);
        // The bonds handed in leave the voucher book of each commander.
        QCOMPARE(mit(QStringLiteral("^CKC:[01]\tTYP:CBD\t")), 2);
        QCOMPARE(mit(QStringLiteral("^CKC:[01]\tTYP:CBD\t.*GVL:")), 0);

        // The program meets both games after their first lines, reads on live, is ended after
        // the combat zones and started again while both games went on, and reads on to the end.
        const qsizetype anfang = bis(zeilen, 20250610100036);
        const qsizetype neustart = bis(zeilen, 20250610101230);
        const qsizetype wieder_da = bis(zeilen, 20250610101430);
        TestOrdner ordner;
        for (qsizetype i = 0; i < anfang; ++i)
            anhaengen(ordner, zeilen.at(i));
        TestOrdner daten;
        erster_start(zeilen.at(anfang - 1).zeit + 1, ordner, daten);
        if (QTest::currentTestFailed())
            return;
        live_lesen(ordner, zeilen, anfang, neustart);
        speichern(daten);
        for (qsizetype i = neustart; i < wieder_da; ++i)
            anhaengen(ordner, zeilen.at(i));
        neu_gestartet(zeilen.at(wieder_da - 1).zeit + 1, ordner, daten);
        if (QTest::currentTestFailed())
            return;
        live_lesen(ordner, zeilen, wieder_da, zeilen.size());
        uhr_auf(ende);

        AufzeichnendeDienste dienste;
        const QString horizon = QString::number(Journal_neuaufbau::k_tag_start_horizon);
        if (danach == u"neuberechnung") {
            Ticks_neuberechnung::ticks_neu_berechnen(true);
        } else if (danach == u"ergaenzen" || danach == u"neu_einlesen") {
            speichern(daten);
            if (danach == u"ergaenzen") {
                QVERIFY(Daten_bearbeitung::daten_neu_einlesen_starten(horizon));
            } else {
                dienste.antworte(QStringLiteral("frage_ja_nein"), true);
                QVERIFY(Daten_bearbeitung::alle_daten_loeschen(horizon));
            }
            while (Journal_neuaufbau::timer_datiere_datenbank_auf_Action()) {
            }
        } else if (danach == u"neustart") {
            speichern(daten);
            neu_gestartet(ende, ordner, daten);
        }
        Ticks_neuberechnung::zu_ende_fuehren();
        speichern(daten);
        VERGLEICHE_SAETZE(datensaetze(daten), soll, QTest::currentDataTag());
    }

    // What the dispatcher keeps between one commander's lines is his: another commander's lines
    // begin with the start values (those of the values' own modules) and leave his as they were.
    void zwischenstand_je_cmdr()
    {
        const zwischenstand start;
#define KORVANE_TEST_STARTWERT(typ, modul, name, vorgabe) QVERIFY2(start.name == modul::name, #modul "::" #name);
        KORVANE_ZWISCHENSTAND_WERTE(KORVANE_TEST_STARTWERT)
#undef KORVANE_TEST_STARTWERT
        for (const char* name : {"TEST", "ZWEITER"}) {
            auto c = std::make_shared<ed_cmdr>();
            c->name = QString::fromLatin1(name);
            ea::cl_cmdrs.append(c);
        }
        ea::zwischenstand_fuer_cmdr(0);
        ea::w_rkz_anz_zerstoerter_ziele = 3;
        ea::m_rkz_start_zeit = 20250610100630;
        ea::e_rkz_allied_fra = QStringLiteral("Pilots' Federation");
        ea::e_aktueller_zustand = QStringLiteral(" im Supercruise");
        Routenbearbeitung::m_fc_anfrage_zeit = 20250610101600;
        ea::zwischenstand_fuer_cmdr(1);
        QCOMPARE(ea::w_rkz_anz_zerstoerter_ziele, 0);
        QCOMPARE(ea::m_rkz_start_zeit, 0);
        QVERIFY(ea::e_rkz_allied_fra.isEmpty());
        QVERIFY(ea::e_aktueller_zustand.isEmpty());
        QCOMPARE(Routenbearbeitung::m_fc_anfrage_zeit, 0);
        ea::w_rkz_anz_zerstoerter_ziele = 4;
        // Nobody (a journal's lines before its Commander line) takes nothing over.
        ea::zwischenstand_fuer_cmdr(-1);
        QCOMPARE(ea::w_rkz_anz_zerstoerter_ziele, 4);
        ea::zwischenstand_fuer_cmdr(0);
        QCOMPARE(ea::w_rkz_anz_zerstoerter_ziele, 3);
        QCOMPARE(ea::e_rkz_allied_fra, QStringLiteral("Pilots' Federation"));
        QCOMPARE(ea::e_aktueller_zustand, QStringLiteral(" im Supercruise"));
        QCOMPARE(Routenbearbeitung::m_fc_anfrage_zeit, 20250610101600);
        // The week's recompute builds every commander's zone anew.
        ea::kampfzonen_zuruecksetzen();
        QCOMPARE(ea::w_rkz_anz_zerstoerter_ziele, 0);
        QCOMPARE(ea::e_aktueller_zustand, QStringLiteral(" im Supercruise"));
        ea::zwischenstand_fuer_cmdr(1);
        QCOMPARE(ea::w_rkz_anz_zerstoerter_ziele, 0);
    }

    // The week read again while both combat zones are being fought (a new tick's recompute, "Alle
    // Ticks neu berechnen", "Bestehende Daten ergänzen"): each zone is built anew from its first
    // bond and ends where its commander left it, as a first start books it.
    void neu_gelesen_waehrend_der_kampfzonen_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::newRow("Alle Ticks neu berechnen") << QStringLiteral("neuberechnung");
        QTest::newRow("Bestehende Daten ergänzen") << QStringLiteral("ergaenzen");
    }
    void neu_gelesen_waehrend_der_kampfzonen()
    {
        QFETCH(QString, weg);
        const QList<journal_zeile> zeilen = journale_aus(QStringLiteral("zwei_cmdrs"));
        QVERIFY2(!zeilen.isEmpty(), "tests/data/zwei_cmdrs: die beiden Journale fehlen");
        const qint64 ende = zeilen.back().zeit + 60;
        TestOrdner voll;
        for (const auto& z : zeilen)
            anhaengen(voll, z);
        TestOrdner erst_daten;
        erster_start(ende, voll, erst_daten);
        speichern(erst_daten);
        const QStringList soll = datensaetze(erst_daten);

        const qsizetype anfang = bis(zeilen, 20250610100036);
        const qsizetype mitten_drin = bis(zeilen, 20250610100830);
        TestOrdner ordner;
        for (qsizetype i = 0; i < anfang; ++i)
            anhaengen(ordner, zeilen.at(i));
        TestOrdner daten;
        erster_start(zeilen.at(anfang - 1).zeit + 1, ordner, daten);
        if (QTest::currentTestFailed())
            return;
        live_lesen(ordner, zeilen, anfang, mitten_drin);
        if (weg == u"neuberechnung") {
            Ticks_neuberechnung::ticks_neu_berechnen(true);
        } else {
            speichern(daten);
            QVERIFY(Daten_bearbeitung::daten_neu_einlesen_starten(QString::number(Journal_neuaufbau::k_tag_start_horizon)));
            while (Journal_neuaufbau::timer_datiere_datenbank_auf_Action()) {
            }
        }
        Ticks_neuberechnung::zu_ende_fuehren();
        live_lesen(ordner, zeilen, mitten_drin, zeilen.size());
        uhr_auf(ende);
        speichern(daten);
        VERGLEICHE_SAETZE(datensaetze(daten), soll, QTest::currentDataTag());
    }

    // A companion file the game writes for a line (Cargo.json for a Cargo line that gives only a
    // total, NavRoute.json for a plotted route, Market.json for a carrier's market) is read 1.5 s
    // after the line: by then the other game account's journal may have been read. The file is
    // the line's commander's all the same.
    void zusatzdatei_gehoert_dem_cmdr_ihrer_zeile_data()
    {
        QTest::addColumn<QString>("art");
        QTest::newRow("Cargo.json") << QStringLiteral("Cargo");
        QTest::newRow("NavRoute.json") << QStringLiteral("NavRoute");
        QTest::newRow("Market.json des Carriers") << QStringLiteral("Market");
    }
    void zusatzdatei_gehoert_dem_cmdr_ihrer_zeile()
    {
        QFETCH(QString, art);
        zwei_spiele s;
        zwei_spiele_begonnen(s);
        if (QTest::currentTestFailed())
            return;
        const auto route = [](const char* zeile_ende) {
            QString systeme;
            for (int i = 0; i < 7; ++i)
                systeme += QStringLiteral("%1{ \"StarSystem\":\"System %2\", \"SystemAddress\":%3, \"StarPos\":[ %2.00000, 0.00000, 0.00000 ], "
                                          "\"StarClass\":\"K\" }")
                               .arg(i ? QStringLiteral(", ") : QString())
                               .arg(i + 1)
                               .arg(1000 + i);
            return QStringLiteral("\"Route\":[ %1 ]%2").arg(systeme, QLatin1String(zeile_ende)).toUtf8();
        };
        QByteArray zeile_rest;
        QByteArray datei_text;
        if (art == u"Cargo") {
            zeile_rest = R"("Vessel":"Ship", "Count":12)";
            datei_text = R"({ "timestamp":"2025-06-10T10:30:00Z", "event":"Cargo", "Vessel":"Ship", "Count":12, "Inventory":[ { "Name":"gold", "Count":12, "Stolen":0 } ] })";
        } else if (art == u"NavRoute") {
            zeile_rest = route("");
            datei_text = R"({ "timestamp":"2025-06-10T10:30:00Z", "event":"NavRoute", )" + route(" }");
        } else {
            zeile_rest = R"("MarketID":3700000001, "StationName":"H3X-8QN", "StationType":"FleetCarrier", "CarrierDockingAccess":"all", "StarSystem":"Sol")";
            datei_text = R"({ "timestamp":"2025-06-10T10:30:00Z", "event":"Market", "MarketID":3700000001, "StationName":"H3X-8QN", "StationType":"FleetCarrier", "StarSystem":"Sol", "Items":[ { "id":128049202, "Name":"$tritium_name;", "Name_Localised":"Tritium", "Category":"$MARKET_category_chemicals;", "BuyPrice":0, "SellPrice":50000, "Stock":500, "Demand":0 } ] })";
        }
        const QByteArray ereignis = art.toLatin1();
        geschrieben_und_gelesen(s, zeile_von(k_test, "10:30:00", ereignis.constData(), zeile_rest.constData()));
        geschrieben_und_gelesen(s, zeile_von(k_zweiter, "10:30:01", "Music", R"("MusicTrack":"NoTrack")"));
        QCOMPARE(ea::e_aktueller_cmdr, QStringLiteral("ZWEITER"));
        QVERIFY2(!zvf::e_zusatzdaten.isEmpty(), "Die Zeile fragt nach ihrer Begleitdatei");
        s.ordner.schreibe(art + QStringLiteral(".json"), datei_text);
        uhr_auf(20250610103002);
        dea::zusatz_daten_laden();
        QVERIFY(zvf::e_zusatzdaten.isEmpty());

        const auto& test = *ea::cl_cmdrs.at(0);
        const auto& zweiter = *ea::cl_cmdrs.at(1);
        if (art == u"Cargo") {
            QVERIFY2(test.e_ship_cargo.contains(QStringLiteral("gold:12")), qPrintable(test.e_ship_cargo));
            QVERIFY2(zweiter.e_ship_cargo.contains(QStringLiteral("silver:20")), qPrintable(zweiter.e_ship_cargo));
        } else if (art == u"NavRoute") {
            QStringList besitzer;
            for (const auto& r : std::as_const(Routenbearbeitung::cl_rs_routen))
                if (r && r->w_typ == route_typ::nav_temporaer)
                    besitzer.append(QString::number(r->w_cmdr_id));
            QCOMPARE(besitzer, QStringList{QString::number(test.m_fid)});
        } else {
            QVERIFY2(test.cl_fc_daten->e_cargo.contains(QStringLiteral("tritium:500")), qPrintable(test.cl_fc_daten->e_cargo.join(u' ')));
            QVERIFY(zweiter.cl_fc_daten->e_cargo.isEmpty());
            // What is shown is ZWEITER's game's: no market of his.
            QVERIFY(ea::e_aktueller_market.isEmpty());
        }
    }

    // Cargo.json is read for the Cargo line that asked for it, also where a booking line of the
    // same commander came within the 1.5 s before the file is read (a contribution right after
    // the report): the hold is the file's, and what that line booked stays booked on top of it.
    void ladungsdatei_gilt_fuer_ihre_zeile_data()
    {
        QTest::addColumn<QString>("danach"); // the line of TEST's after the report, if any
        QTest::addColumn<QString>("ladung");
        QTest::newRow("ohne Buchung danach") << QString() << "Gesamt:12\tgold:12";
        QTest::newRow("Beitrag gleich danach")
            << R"("MarketID":3958981890, "Contributions":[ { "Name":"$Gold_name;", "Name_Localised":"Gold", "Amount":5 } ])"
            << "Gesamt:7\tGold:7";
    }
    void ladungsdatei_gilt_fuer_ihre_zeile()
    {
        QFETCH(QString, danach);
        QFETCH(QString, ladung);
        zwei_spiele s;
        zwei_spiele_begonnen(s);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(ea::cl_cmdrs.at(0)->e_ship_cargo.contains(QStringLiteral("gold:10")), qPrintable(ea::cl_cmdrs.at(0)->e_ship_cargo));
        geschrieben_und_gelesen(s, zeile_von(k_test, "10:30:00", "Cargo", R"("Vessel":"Ship", "Count":12)"));
        QVERIFY2(!zvf::e_zusatzdaten.isEmpty(), "Die Zeile fragt nach ihrer Begleitdatei");
        if (!danach.isEmpty())
            geschrieben_und_gelesen(s, zeile_von(k_test, "10:30:01", "ColonisationContribution", danach.toLatin1().constData()));
        s.ordner.schreibe(QStringLiteral("Cargo.json"),
                          R"({ "timestamp":"2025-06-10T10:30:00Z", "event":"Cargo", "Vessel":"Ship", "Count":12, "Inventory":[ { "Name":"gold", "Count":12, "Stolen":0 } ] })");
        uhr_auf(20250610103002);
        dea::zusatz_daten_laden();
        QVERIFY(zvf::e_zusatzdaten.isEmpty());
        QCOMPARE(ea::cl_cmdrs.at(0)->e_ship_cargo, ladung);
        QVERIFY2(ea::cl_cmdrs.at(1)->e_ship_cargo.contains(QStringLiteral("silver:20")), qPrintable(ea::cl_cmdrs.at(1)->e_ship_cargo));
    }

    // A contribution to a construction site takes its goods from the hold of the commander whose
    // journal the line stands in, whoever was read before it.
    void beitrag_aus_dem_laderaum_seines_cmdrs()
    {
        zwei_spiele s;
        zwei_spiele_begonnen(s);
        if (QTest::currentTestFailed())
            return;
        anhaengen(s.ordner, zeile_von(k_zweiter, "10:30:00", "ColonisationContribution",
                                      R"("MarketID":3958981890, "Contributions":[ { "Name":"$Silver_name;", "Name_Localised":"Silver", "Amount":5 } ])"));
        geschrieben_und_gelesen(s, zeile_von(k_test, "10:30:05", "Music", R"("MusicTrack":"NoTrack")"));
        QVERIFY2(ea::cl_cmdrs.at(1)->e_ship_cargo.contains(QStringLiteral("silver:15"), Qt::CaseInsensitive), qPrintable(ea::cl_cmdrs.at(1)->e_ship_cargo));
        QVERIFY2(ea::cl_cmdrs.at(0)->e_ship_cargo.contains(QStringLiteral("gold:10")), qPrintable(ea::cl_cmdrs.at(0)->e_ship_cargo));
    }

    // Both carriers' jumps requested, one after the other (TEST's H3X-8QN departing at 10:45,
    // ZWEITER's K7Y-2LM at 10:46); a cancel of one of them ends its own countdown only: the other
    // carrier's goes on and is shown, whichever of the two was shown and whichever was requested
    // first. Once the countdown shown has ended (ten minutes after its departure), the cancelled
    // one does not come back: the line is empty.
    void jeder_carrier_hat_seinen_countdown_data()
    {
        QTest::addColumn<QString>("zuerst");
        QTest::addColumn<QString>("bricht_ab");
        QTest::addColumn<QString>("gezeigt");
        QTest::addColumn<qint64>("gezeigter_ende"); // after the shown countdown's end
        QTest::newRow("der zweite bricht ab, sein Sprung gezeigt")
            << k_test << k_zweiter << QStringLiteral("H3X-8QN springt in") << qint64(20250610105510);
        QTest::newRow("der erste bricht ab, sein Sprung gezeigt")
            << k_zweiter << k_test << QStringLiteral("K7Y-2LM springt in") << qint64(20250610105610);
        QTest::newRow("der erste bricht ab, sein Sprung beiseite")
            << k_test << k_test << QStringLiteral("K7Y-2LM springt in") << qint64(20250610105610);
        QTest::newRow("der zweite bricht ab, sein Sprung beiseite")
            << k_zweiter << k_zweiter << QStringLiteral("H3X-8QN springt in") << qint64(20250610105510);
    }
    void jeder_carrier_hat_seinen_countdown()
    {
        QFETCH(QString, zuerst);
        QFETCH(QString, bricht_ab);
        QFETCH(QString, gezeigt);
        QFETCH(qint64, gezeigter_ende);
        zwei_spiele s;
        zwei_spiele_begonnen(s);
        if (QTest::currentTestFailed())
            return;
        QSignalSpy anzeige(&aenderungs_meldungen::routen(), &routen_meldungen::fc_sprung_anzeige);
        const auto anfrage = [](const QString& datei, const char* zeit) {
            return datei == k_test
                       ? zeile_von(k_test, zeit, "CarrierJumpRequest",
                                   R"("CarrierType":"FleetCarrier", "CarrierID":3700000001, "SystemName":"Alpha Centauri", "Body":"Alpha Centauri", "SystemAddress":1458309141194, "BodyID":0, "DepartureTime":"2025-06-10T10:45:00Z")")
                       : zeile_von(k_zweiter, zeit, "CarrierJumpRequest",
                                   R"("CarrierType":"FleetCarrier", "CarrierID":3700000002, "SystemName":"Wolf 359", "Body":"Wolf 359", "SystemAddress":1733172302, "BodyID":0, "DepartureTime":"2025-06-10T10:46:00Z")");
        };
        geschrieben_und_gelesen(s, anfrage(zuerst, "10:30:00"));
        geschrieben_und_gelesen(s, anfrage(zuerst == k_test ? k_zweiter : k_test, "10:30:10"));
        const QByteArray id = bricht_ab == k_test ? "3700000001" : "3700000002";
        geschrieben_und_gelesen(s, zeile_von(bricht_ab, "10:31:00", "CarrierJumpCancelled",
                                             ("\"CarrierType\":\"FleetCarrier\", \"CarrierID\":" + id).constData()));
        const auto zuletzt = [&anzeige] { return anzeige.isEmpty() ? QStringLiteral("(nichts)") : anzeige.last().at(0).toString(); };
        anzeige.clear();
        uhr_auf(20250610103130);
        Routenbearbeitung::fc_jump_bearbeiten(QString());
        QVERIFY2(zuletzt().startsWith(gezeigt), qPrintable(QStringLiteral("Nach dem Abbruch gezeigt: ") + zuletzt()));
        // The scheduler on to the end of the countdown shown.
        anzeige.clear();
        uhr_auf(gezeigter_ende);
        Routenbearbeitung::fc_jump_bearbeiten(QString());
        QVERIFY2(!anzeige.isEmpty() && anzeige.last().at(0).toString().isEmpty(),
                 qPrintable(QStringLiteral("Nach dem Ende des gezeigten Sprungs gezeigt: ") + zuletzt()));
    }

    // With both games writing, the status line shows the game written last, also where the
    // catch-up read the other journal after it, and "Letztes Event" that journal's newest line
    // beside its commander (never stepping back to the older line read after it); the views the player reads (the missions of a
    // commander, his data) are turned to the first commander shown and to one who logs in, never
    // by a reading of the other journal.
    // The start after a first start reads the start window's journals of both games again from
    // their first lines, all within one turn of the window: it shows as "Letztes Event" the newest
    // line of the journal written last, once, not every line it reads on the way.
    void start_zeigt_das_letzte_event_einmal()
    {
        const QList<journal_zeile> zeilen = journale_aus(QStringLiteral("zwei_cmdrs"));
        QVERIFY2(!zeilen.isEmpty(), "tests/data/zwei_cmdrs: die beiden Journale fehlen");
        zwei_spiele s;
        const qsizetype bis_hier = bis(zeilen, 20250610100211);
        journal_zeile neueste;
        for (qsizetype i = 0; i < bis_hier; ++i) {
            anhaengen(s.ordner, zeilen.at(i));
            if (zeilen.at(i).zeit >= neueste.zeit)
                neueste = zeilen.at(i);
        }
        QVERIFY(bis_hier > 10);
        const QString zeit = QString::number(neueste.zeit);
        const QString erwartet = QRegularExpression(QStringLiteral("\"event\":\"(\\w+)\"")).match(QString::fromUtf8(neueste.text)).captured(1)
            + u' '
            + Grund_funktionen::erstelle_zeit_objekt(QStringLiteral("%1-%2-%3T%4:%5:%6Z")
                                                          .arg(zeit.mid(0, 4), zeit.mid(4, 2), zeit.mid(6, 2), zeit.mid(8, 2),
                                                               zeit.mid(10, 2), zeit.mid(12, 2)))
                  ->datum_zeit_zu_text(true);

        erster_start_eingelesen(20250610100212, s.ordner, s.daten);
        QSignalSpy letztes(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::letztes_event);
        Programm_start::timer_Starte_programm_Action([] { Grund_funktionen::Starte_datei_ueberwachung(); });
        QVERIFY(Datei_ein_und_ausgabe::speichern_abwarten());
        QStringList gezeigt;
        for (const QList<QVariant>& z : std::as_const(letztes))
            gezeigt << z.at(0).toString() + u' ' + z.at(1).toString();
        QVERIFY(!gezeigt.isEmpty());
        QCOMPARE(gezeigt.back(), erwartet);
        // Told again at most where the journal written last is not the one read last.
        QVERIFY2(gezeigt.size() <= 2 && gezeigt.front() == erwartet, qPrintable(gezeigt.join(u'|')));
        Ticks_neuberechnung::zu_ende_fuehren();
    }

    void anzeige_folgt_dem_zuletzt_geschriebenen_journal()
    {
        namespace pa = Periodische_auswertung;
        zwei_spiele s;
        zwei_spiele_begonnen(s);
        if (QTest::currentTestFailed())
            return;
        QSignalSpy cmdr(&pa::meldungen(), &haupt_fenster_meldungen::cmdr);
        QSignalSpy position(&pa::meldungen(), &haupt_fenster_meldungen::position);
        QSignalSpy auswahl(&pa::meldungen(), &haupt_fenster_meldungen::cmdr_auswahl);
        QSignalSpy letztes(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::letztes_event);
        const auto letztes_event = [&letztes] {
            return letztes.isEmpty() ? QString() : letztes.last().at(0).toString() + u' ' + letztes.last().at(1).toString();
        };
        const auto gezeigt_als = [](const char* name, const char* zeit) {
            return QLatin1String(name) + u' '
                + Grund_funktionen::erstelle_zeit_objekt(QStringLiteral("2025-06-10T%1Z").arg(QLatin1String(zeit)))->datum_zeit_zu_text(true);
        };
        // Every run that reads reads all journals, in the order of the list: TEST's, then ZWEITER's.
        pa::jobs.datei_pruefen = [] { Ticks_neuberechnung::ticks_neu_berechnen(false); };
        pa::jobs.ticks_neu_berechnen = [](bool) { Ticks_neuberechnung::ticks_neu_berechnen(false); };
        zvf::flag_periodische_tick_auswertung = 1;
        qint64 takt = 10000;
        const auto lauf = [&takt] { pa::lauf(takt += pa::k_takt_journal); };
        const auto zuletzt = [](const QSignalSpy& spy) { return spy.isEmpty() ? QString() : spy.last().at(0).toString(); };

        lauf();
        QCOMPARE(zuletzt(cmdr), QStringLiteral("ZWEITER"));
        QCOMPARE(auswahl.size(), 1);
        QCOMPARE(auswahl.last().at(0).toString(), QStringLiteral("F1002"));

        // ZWEITER's journal gets a line, TEST's a later one: read in one run, ZWEITER's last.
        anhaengen(s.ordner, zeile_von(k_zweiter, "10:29:50", "Music", R"("MusicTrack":"NoTrack")"));
        anhaengen(s.ordner, zeile_von(k_test, "10:30:00", "Music", R"("MusicTrack":"NoTrack")"));
        uhr_auf(20250610103001);
        lauf();
        QCOMPARE(zuletzt(cmdr), QStringLiteral("TEST"));
        QVERIFY2(zuletzt(position).contains(QStringLiteral("Abraham Lincoln")), qPrintable(zuletzt(position)));
        QCOMPARE(letztes_event(), gezeigt_als("Music", "10:30:00"));
        geschrieben_und_gelesen(s, zeile_von(k_zweiter, "10:30:05", "Music", R"("MusicTrack":"NoTrack")"));
        lauf();
        QCOMPARE(zuletzt(cmdr), QStringLiteral("ZWEITER"));
        QVERIFY2(zuletzt(position).contains(QStringLiteral("Daedalus")), qPrintable(zuletzt(position)));
        QCOMPARE(letztes_event(), gezeigt_als("Music", "10:30:05"));
        QCOMPARE(auswahl.size(), 1);

        // TEST starts his game anew: he logs in.
        const QString neues = QStringLiteral("Journal.2025-06-10T103100.01.log");
        const QList<journal_zeile> anmeldung{
            zeile_von(neues, "10:31:00", "Fileheader", R"("part":1, "language":"English/UK", "Odyssey":true, "gameversion":"4.1.1.0", "build":"r312000/r0 ")"),
            zeile_von(neues, "10:31:05", "Commander", R"("FID":"F1001", "Name":"TEST")"),
            zeile_von(neues, "10:31:06", "LoadGame", R"("FID":"F1001", "Commander":"TEST", "Horizons":true, "Odyssey":true, "Ship":"Python", "ShipID":1, "GameMode":"Solo", "Credits":50000000, "Loan":0)")};
        for (const auto& z : anmeldung)
            anhaengen(s.ordner, z);
        uhr_auf(20250610103107);
        lauf();
        QCOMPARE(zuletzt(cmdr), QStringLiteral("TEST"));
        QCOMPARE(auswahl.size(), 2);
        QCOMPARE(auswahl.last().at(0).toString(), QStringLiteral("F1001"));
    }

    // Both games write, and the journal written last is the one begun first (TEST's, whose name
    // sorts before ZWEITER's): each way of reading ends with the status line of that journal, as
    // the live reading before it does: "Letztes Event" its newest line, "Aktueller Cmdr" its
    // commander and "Position:" his place, never the other journal's older line read after it.
    // The same on the next day, after a start then: the ways' last steps read no journal anew.
    void status_zeile_nach_jedem_einleseweg_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<bool>("tag_danach");
        for (const bool danach : {false, true}) {
            for (const char* weg : {"erster Start", "Neustart", "Alle Ticks neu berechnen", "Neuer Tick",
                                    "Bestehende Daten ergänzen", "Alle Daten löschen und neu einlesen"})
                QTest::addRow("%s%s", weg, danach ? ", am Tag danach" : "") << QString::fromUtf8(weg) << danach;
        }
    }
    void status_zeile_nach_jedem_einleseweg()
    {
        namespace pa = Periodische_auswertung;
        QFETCH(QString, weg);
        QFETCH(bool, tag_danach);
        zwei_spiele s;
        zwei_spiele_begonnen(s);
        if (QTest::currentTestFailed())
            return;
        QSignalSpy cmdr(&pa::meldungen(), &haupt_fenster_meldungen::cmdr);
        QSignalSpy position(&pa::meldungen(), &haupt_fenster_meldungen::position);
        QSignalSpy letztes(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::letztes_event);
        const auto zuletzt = [](const QSignalSpy& spy) { return spy.isEmpty() ? QString() : spy.last().at(0).toString(); };
        const auto letztes_event = [&letztes] {
            return letztes.isEmpty() ? QStringLiteral("(nichts)") : letztes.last().at(0).toString() + u' ' + letztes.last().at(1).toString();
        };
        const QString soll = QStringLiteral("Music ")
            + Grund_funktionen::erstelle_zeit_objekt(QStringLiteral("2025-06-10T10:30:30Z"))->datum_zeit_zu_text(true);
        // What the player sees once the scheduler's next run has drawn the status line; the
        // run itself reads nothing.
        qint64 takt = 10000;
        const auto pruefen = [&](const QString& wann) {
            const auto jobs = pa::jobs;
            pa::jobs.datei_pruefen = [] {};
            pa::jobs.ticks_neu_berechnen = [](bool) {};
            zvf::flag_periodische_tick_auswertung = 1;
            pa::lauf(takt += pa::k_takt_journal);
            pa::jobs = jobs;
            QVERIFY2(letztes_event() == soll, qPrintable(QStringLiteral("%1: Letztes Event %2 statt %3").arg(wann, letztes_event(), soll)));
            QVERIFY2(zuletzt(cmdr) == QStringLiteral("TEST"), qPrintable(QStringLiteral("%1: Aktueller Cmdr %2").arg(wann, zuletzt(cmdr))));
            QVERIFY2(zuletzt(position).contains(QStringLiteral("Abraham Lincoln")),
                     qPrintable(QStringLiteral("%1: Position %2").arg(wann, zuletzt(position))));
        };

        // ZWEITER's game writes a line, TEST's a later one, and his journal's file is the one
        // changed last; the catch-up reads both, ZWEITER's last.
        anhaengen(s.ordner, zeile_von(k_zweiter, "10:30:00", "Music", R"("MusicTrack":"NoTrack")"));
        anhaengen(s.ordner, zeile_von(k_test, "10:30:30", "Music", R"("MusicTrack":"Exploration")"));
        const QDateTime geschrieben(QDate(2025, 6, 10), QTime(10, 30, 0), QTimeZone::utc());
        for (const auto& [name, zeit] : {std::pair(k_zweiter, geschrieben), std::pair(k_test, geschrieben.addSecs(30))}) {
            QFile f(s.ordner.datei(name));
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(zeit, QFileDevice::FileModificationTime));
        }
        uhr_auf(20250610103031);
        Ticks_neuberechnung::ticks_neu_berechnen(false);
        pruefen(QStringLiteral("live gelesen"));
        qint64 jetzt = 20250610103100;
        if (tag_danach) {
            speichern(s.daten);
            jetzt = 20250611090000;
            neu_gestartet(jetzt, s.ordner, s.daten);
            pruefen(QStringLiteral("am Tag danach gestartet"));
        }
        if (QTest::currentTestFailed())
            return;

        AufzeichnendeDienste dienste;
        const QString horizon = QString::number(Journal_neuaufbau::k_tag_start_horizon);
        uhr_auf(jetzt += 100);
        if (weg == u"erster Start") {
            TestOrdner daten;
            erster_start(jetzt, s.ordner, daten);
        } else if (weg == u"Neustart") {
            speichern(s.daten);
            neu_gestartet(jetzt, s.ordner, s.daten);
        } else if (weg == u"Alle Ticks neu berechnen") {
            Ticks_neuberechnung::ticks_neu_berechnen(true);
        } else if (weg == u"Neuer Tick") {
            QString fehler;
            QVERIFY(Grund_funktionen::tick_hinzufuegen(20250610100500, &fehler) >= 0);
            QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
            ea::tick_pop_up_belegen();
            Ticks_neuberechnung::ticks_neu_berechnen(true);
        } else {
            speichern(s.daten);
            if (weg == u"Bestehende Daten ergänzen") {
                QVERIFY(Daten_bearbeitung::daten_neu_einlesen_starten(horizon));
            } else {
                dienste.antworte(QStringLiteral("frage_ja_nein"), true);
                QVERIFY(Daten_bearbeitung::alle_daten_loeschen(horizon));
            }
            while (Journal_neuaufbau::timer_datiere_datenbank_auf_Action()) {
            }
        }
        Ticks_neuberechnung::zu_ende_fuehren();
        if (QTest::currentTestFailed())
            return;
        pruefen(weg);
    }

    // A journal the game goes on in a new part ("Continued", then a header of part 2 without a
    // Commander line) while the other account's journal was begun between the two parts: the
    // second part is the first part's commander's, at a first start, read live and read in at a
    // start after it was written while the program was off. His bounty and his docking are his,
    // and the file's record names him.
    void fortgesetztes_journal_bleibt_beim_cmdr_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::newRow("erster Start") << QStringLiteral("erster_start");
        QTest::newRow("live in Wechsel") << QStringLiteral("live");
        QTest::newRow("beim Start eingelesen") << QStringLiteral("start");
    }
    void fortgesetztes_journal_bleibt_beim_cmdr()
    {
        QFETCH(QString, weg);
        const QList<journal_zeile> zeilen = journale_aus(QStringLiteral("zwei_cmdrs/fortsetzung"));
        QVERIFY2(zeilen.size() == 17, "tests/data/zwei_cmdrs/fortsetzung: die drei Journale fehlen oder sind unvollständig");
        TestOrdner ordner;
        TestOrdner daten;
        auf_weg_gelesen(weg, zeilen, QStringLiteral("Journal.2025-06-11T091000.02.log"),
                        zeilen.at(bis(zeilen, 20250611090959) - 1).zeit + 1, ordner, daten);
        if (QTest::currentTestFailed())
            return;
        speichern(daten);
        const QStringList saetze = datensaetze(daten);
        const auto mit = [&saetze](const QString& muster) { return saetze.filter(QRegularExpression(muster)).size(); };
        QCOMPARE(mit(QStringLiteral("^FLS:Journal.2025-06-11T091000.02.log\t\\d+\t4\tTEST\tSol\tAbraham Lincoln\t.*\t0\t221001$")), 1);
        QCOMPARE(mit(QStringLiteral("^CPS:0\tSol Abraham Lincoln  gedockt\t")), 1);
        QCOMPARE(mit(QStringLiteral("^CPS:1\tSol Daedalus  gedockt\t")), 1);
        QCOMPARE(mit(QStringLiteral("^CKC:0\tTYP:KGB\t.*GVL:30000\t")), 1);
        QCOMPARE(mit(QStringLiteral("^CKC:1\tTYP:KGB\t.*GVL:20000\t")), 1);
        QCOMPARE(mit(QStringLiteral("CID:0\tFID:221001\tMNA:Courier 900100011\t")), 1);
    }

    // A session's journal the game began without a Commander line, read after the other
    // account's journal: it is the commander's its own LoadGame line names, its bounty and its
    // record alike; one that names nobody is nobody's, its record naming nobody and its bounty
    // booked to no one, never to the commander of the journal read before it. So at a first
    // start, read live in turns and read in at a start after it was written.
    void journal_ohne_commander_zeile_data()
    {
        QTest::addColumn<bool>("mit_ladezeile");
        QTest::addColumn<QString>("weg");
        for (const bool laden : {true, false}) {
            for (const char* weg : {"erster_start", "live", "start"})
                QTest::addRow("%s, %s", laden ? "mit LoadGame" : "nennt niemanden", weg) << laden << QString::fromLatin1(weg);
        }
    }
    void journal_ohne_commander_zeile()
    {
        QFETCH(bool, mit_ladezeile);
        QFETCH(QString, weg);
        QList<journal_zeile> zeilen;
        for (const auto& z : journale_aus(QStringLiteral("zwei_cmdrs/fortsetzung")))
            if (z.datei != QStringLiteral("Journal.2025-06-11T091000.02.log"))
                zeilen.append(z);
        QVERIFY2(zeilen.size() == 13, "tests/data/zwei_cmdrs/fortsetzung: die Journale fehlen oder sind unvollständig");
        const QString ohne = QStringLiteral("Journal.2025-06-11T093000.01.log");
        const auto zeile = [&](const char* zeit, const char* event, const char* rest) {
            const QString text = QStringLiteral("{ \"timestamp\":\"2025-06-11T%1Z\", \"event\":\"%2\", %3 }")
                                     .arg(QLatin1String(zeit), QLatin1String(event), QLatin1String(rest));
            return journal_zeile{ohne, text.toUtf8(), (QStringLiteral("20250611") + QString::fromLatin1(zeit).remove(u':')).toLongLong()};
        };
        zeilen << zeile("09:30:00", "Fileheader", R"("part":1, "language":"English/UK", "Odyssey":true, "gameversion":"4.1.1.0", "build":"r312000/r0 ")");
        if (mit_ladezeile)
            zeilen << zeile("09:30:06", "LoadGame", R"("FID":"F1001", "Commander":"TEST", "Horizons":true, "Odyssey":true, "Ship":"Python", "ShipID":1, "GameMode":"Solo", "Credits":50000000, "Loan":0)");
        zeilen << zeile("09:31:00", "Bounty", R"("Rewards":[ { "Faction":"Mother Gaia", "Reward":5000 } ], "Target":"viper", "TotalReward":5000, "VictimFaction":"Sol Pirates")")
               << zeile("09:32:00", "FSSDiscoveryScan", R"("Progress":0.5, "BodyCount":3, "NonBodyCount":0, "SystemName":"Sol", "SystemAddress":10477373803)");
        // Long enough to count (a start and quit at the main menu is not): scans and music.
        for (int i = 1; i <= 9; ++i) {
            const QByteArray zeit = QStringLiteral("09:33:%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1();
            const QByteArray rest = i % 3 == 0 ? QByteArray(R"("MusicTrack":"Exploration")")
                                               : QStringLiteral(R"("ScanType":"Detailed", "BodyName":"Sol %1", "BodyID":%1, "StarSystem":"Sol", "SystemAddress":10477373803, "DistanceFromArrivalLS":%1.0, "PlanetClass":"Icy body", "MassEM":0.01)")
                                                     .arg(i)
                                                     .toLatin1();
            zeilen << zeile(zeit.constData(), i % 3 == 0 ? "Music" : "Scan", rest.constData());
        }
        TestOrdner ordner;
        TestOrdner daten;
        auf_weg_gelesen(weg, zeilen, ohne, 20250611092000, ordner, daten);
        if (QTest::currentTestFailed())
            return;
        speichern(daten);
        const QStringList saetze = datensaetze(daten);
        const auto mit = [&saetze](const QString& muster) { return saetze.filter(QRegularExpression(muster)).size(); };
        const QString satz = saetze.filter(QStringLiteral("FLS:") + ohne).value(0);
        if (mit_ladezeile) {
            QVERIFY2(QRegularExpression(QStringLiteral("^FLS:[^\t]+\t\\d+\t\\d+\tTEST\t.*\t0\t221001$")).match(satz).hasMatch(), qPrintable(satz));
            QCOMPARE(mit(QStringLiteral("^CKC:0\tTYP:KGB\t.*GVL:5000\t")), 1);
        } else {
            QVERIFY2(QRegularExpression(QStringLiteral("^FLS:[^\t]+\t\\d+\t\\d+\t\t")).match(satz).hasMatch(), qPrintable(satz));
            QCOMPARE(mit(QStringLiteral("^CKC:0\tTYP:KGB\t")), 0);
        }
        // The other account's bounty alone in his book, the journal read before it.
        QCOMPARE(mit(QStringLiteral("^CKC:1\tTYP:KGB\t.*GVL:20000\t")), 1);
        QCOMPARE(mit(QStringLiteral("^CKC:1\tTYP:KGB\t.*GVL:25000\t")), 0);
    }
};

QTEST_GUILESS_MAIN(tst_zwei_cmdrs)
#include "tst_zwei_cmdrs.moc"
