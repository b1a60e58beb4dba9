// The seven-day recompute: the tick pop-up's window, the periodic catch-up's first day, the
// full replay in steps that leave the window usable, and one real week of journals booked
// against a fixed tick list, checked once by hand and kept as the expected result.

#include "programm/ticks_neuberechnung.h"

#include "bgs/bgs_auswertung.h"
#include "bgs/gutschein_uebersicht.h"
#include "bgs/missionen.h"
#include "bgs/tick_liste.h"
#include "bgs/tick_quellen.h"
#include "bgs/tick_ergebnis_dump.h"
#include "core/aenderungs_meldungen.h"
#include "core/ed_cmdr.h"
#include "core/ed_mission.h"
#include "core/event_auswertung_zustand.h"
#include "core/fraktions_tabelle.h"
#include "core/gel_item.h"
#include "core/uhr.h"
#include "core/grund_funktionen_zustand.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "core/ed_kgb_cb_uc.h"
#include "core/ed_systeme.h"
#include "journal/cmdr_kontext.h"
#include "journal/journal_test_hilfe.h"
#include "journal/bio_journale.h"
#include "journal/honk_journale.h"
#include "journal/neustart_journale.h"
#include "programm/cmdr_daten_auswahl.h"
#include "programm/daten_bearbeitung.h"
#include "programm/erster_start.h"
#include "programm/journal_neuaufbau.h"
#include "programm/journal_ablauf.h"
#include "programm/periodische_auswertung.h"
#include "programm/periodische_auswertung_zustand.h"
#include "programm/programm_start.h"
#include "store/datei_ein_und_ausgabe.h"
#include "journal/journal_dateien.h"
#include "journal/live_leser.h"
#include "programm/ticks_neuberechnung_zustand.h"
#include "store/routen_zustand.h"
#include "support/test_umgebung.h"
#include "programm/neuberechnung_test_hilfe.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimeZone>
#include <QtTest>

#include <algorithm>
#include <optional>
#include <tuple>

using namespace korvane_test;
using namespace neuberechnung_test;
namespace ea = Event_auswertung;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

const char* const k_ort_14_april =
    "{ \"timestamp\":\"2023-04-14T09:59:30Z\", \"event\":\"Location\", \"Docked\":true, \"StationName\":\"Metcalf Ring\", "
    "\"StarSystem\":\"Iah Bulu\", \"SystemAddress\":2868635706801, "
    "\"StarPos\":[ 77.00000, -100.00000, 20.00000 ] }";
const char* const k_annahme_14_april =
    "{ \"timestamp\":\"2023-04-14T10:00:00Z\", \"event\":\"MissionAccepted\", \"Faction\":\"Dingos of Duwali\", "
    "\"Name\":\"Mission_Massacre_Wing\", \"LocalisedName\":\"Kill pirates\", \"TargetFaction\":\"Pirates\", "
    "\"DestinationSystem\":\"Iah Bulu\", \"Expiry\":\"2023-04-24T10:00:00Z\", \"Wing\":true, \"Influence\":\"++\", "
    "\"Reputation\":\"++\", \"Reward\":5000000, \"MissionID\":900000001 }";
const char* const k_fehlschlag_20_april =
    "{ \"timestamp\":\"2023-04-20T13:00:00Z\", \"event\":\"MissionFailed\", \"Name\":\"Mission_Massacre_Wing\", "
    "\"MissionID\":900000001 }";
const char* const k_abschluss_20_april =
    "{ \"timestamp\":\"2023-04-20T16:18:58Z\", \"event\":\"MissionCompleted\", \"Faction\":\"Dingos of Duwali\", "
    "\"Name\":\"Mission_Courier_name\", \"MissionID\":924420505, \"TargetFaction\":\"Nationals of BD+43 2989\", "
    "\"DestinationSystem\":\"BD+43 2989\", \"DestinationStation\":\"Levi-Strauss Hub\", \"Reward\":70000, "
    "\"FactionEffects\":[ { \"Faction\":\"Nationals of BD+43 2989\", \"Effects\":[ ], \"Influence\":[ { "
    "\"SystemAddress\":2007863694042, \"Trend\":\"UpGood\", \"Influence\":\"+\" } ], \"ReputationTrend\":\"UpGood\", "
    "\"Reputation\":\"+\" }, { \"Faction\":\"Dingos of Duwali\", \"Effects\":[ ], \"Influence\":[ { "
    "\"SystemAddress\":2868635706801, \"Trend\":\"UpGood\", \"Influence\":\"++\" } ], \"ReputationTrend\":\"UpGood\", "
    "\"Reputation\":\"++\" } ] }";

const char* const k_ort_16_april =
    "{ \"timestamp\":\"2023-04-16T09:59:30Z\", \"event\":\"Location\", \"Docked\":true, \"StationName\":\"Metcalf Ring\", "
    "\"StarSystem\":\"Iah Bulu\", \"SystemAddress\":2868635706801, "
    "\"StarPos\":[ 77.00000, -100.00000, 20.00000 ] }";
const char* const k_annahme_16_april =
    "{ \"timestamp\":\"2023-04-16T10:00:00Z\", \"event\":\"MissionAccepted\", \"Faction\":\"Dingos of Duwali\", "
    "\"Name\":\"Mission_Delivery\", \"LocalisedName\":\"Deliver goods\", "
    "\"Expiry\":\"2023-04-22T10:00:00Z\", \"Wing\":false, \"Influence\":\"++\", "
    "\"Reputation\":\"++\", \"Reward\":50000, \"MissionID\":900000002 }";

// A session begun on the evening of 15 April 2023 that goes on past midnight into the first
// day of the week started on 23 April, and a later file that ends some of its missions. The
// missions give Dingos of Duwali in Iah Bulu one "+" each.
QByteArray annahme(const char* zeit, qint64 id, const char* ablauf)
{
    return QStringLiteral(
               "{ \"timestamp\":\"%1\", \"event\":\"MissionAccepted\", \"Faction\":\"Dingos of Duwali\", "
               "\"Name\":\"Mission_Delivery\", \"LocalisedName\":\"Deliver goods %2\", \"Expiry\":\"%3\", "
               "\"Wing\":false, \"Influence\":\"+\", \"Reputation\":\"+\", \"Reward\":10000, \"MissionID\":%2 }")
        .arg(QLatin1String(zeit))
        .arg(id)
        .arg(QLatin1String(ablauf))
        .toUtf8();
}
QByteArray abschluss(const char* zeit, qint64 id)
{
    return QStringLiteral(
               "{ \"timestamp\":\"%1\", \"event\":\"MissionCompleted\", \"Faction\":\"Dingos of Duwali\", "
               "\"Name\":\"Mission_Delivery_name\", \"MissionID\":%2, \"Reward\":10000, \"FactionEffects\":[ { "
               "\"Faction\":\"Dingos of Duwali\", \"Effects\":[ ], \"Influence\":[ { \"SystemAddress\":2868635706801, "
               "\"Trend\":\"UpGood\", \"Influence\":\"+\" } ], \"ReputationTrend\":\"UpGood\", \"Reputation\":\"+\" } ] }")
        .arg(QLatin1String(zeit))
        .arg(id)
        .toUtf8();
}
QByteArray fehlschlag(const char* zeit, qint64 id)
{
    return QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"MissionFailed\", \"Name\":\"Mission_Delivery\", "
                          "\"MissionID\":%2 }")
        .arg(QLatin1String(zeit))
        .arg(id)
        .toUtf8();
}
QByteArray journal_aus(const QString& kopf_zeit, const QList<QByteArray>& zeilen)
{
    QByteArray text = journal(kopf_zeit, {});
    for (const QByteArray& z : zeilen)
        text += z + "\r\n";
    return text;
}

constexpr qint64 k_vor_mitternacht = 900000010;    // accepted before the week, completed in it
constexpr qint64 k_abgeschlossen = 900000011;      // accepted after midnight, completed on 18 April
constexpr qint64 k_von_hand = 900000012;           // accepted after midnight, finished by hand
constexpr qint64 k_gescheitert = 900000013;        // accepted after midnight, failed on 18 April
constexpr qint64 k_noch_aktiv = 900000014;         // accepted after midnight, still running
constexpr qint64 k_in_der_sitzung = 900000015;     // accepted and completed after midnight

void sitzung_ueber_mitternacht_schreiben(const TestOrdner& ordner)
{
    // Wholly before the week: read by no recompute.
    ordner.schreibe(QStringLiteral("Journal.2023-04-14T100000.01.log"),
                    journal(QStringLiteral("2023-04-14T09:59:00Z"), {k_ort_14_april}));
    ordner.schreibe(QStringLiteral("Journal.2023-04-15T210000.01.log"),
                    journal_aus(QStringLiteral("2023-04-15T21:00:00Z"),
                                {QByteArray(k_ort_16_april).replace("2023-04-16T09:59:30Z", "2023-04-15T21:00:30Z"),
                                 annahme("2023-04-15T23:00:00Z", k_vor_mitternacht, "2023-04-25T10:00:00Z"),
                                 annahme("2023-04-16T00:30:00Z", k_abgeschlossen, "2023-04-25T10:00:00Z"),
                                 annahme("2023-04-16T00:40:00Z", k_von_hand, "2023-04-25T10:00:00Z"),
                                 annahme("2023-04-16T00:45:00Z", k_in_der_sitzung, "2023-04-25T10:00:00Z"),
                                 annahme("2023-04-16T00:50:00Z", k_gescheitert, "2023-04-25T10:00:00Z"),
                                 annahme("2023-04-16T00:55:00Z", k_noch_aktiv, "2023-04-26T10:00:00Z"),
                                 abschluss("2023-04-16T01:30:00Z", k_in_der_sitzung)}));
    ordner.schreibe(QStringLiteral("Journal.2023-04-18T120000.01.log"),
                    journal_aus(QStringLiteral("2023-04-18T12:00:00Z"),
                                {abschluss("2023-04-18T12:10:00Z", k_abgeschlossen),
                                 abschluss("2023-04-18T12:20:00Z", k_vor_mitternacht),
                                 fehlschlag("2023-04-18T12:30:00Z", k_gescheitert)}));
}

// What the week shows: the active missions, the missions finished inside the week, and the
// rows of every listed tick (sorted: the list sorts them, only the text for Discord keeps
// their booking order).
struct wochen_stand {
    QStringList aktive;
    QStringList beendete;
    QStringList tick_zeilen;
};
wochen_stand stand_der_woche()
{
    const auto beschreibung = [](const ed_mission& m) {
        return QStringLiteral("%1 %2 %3 %4 inf %5/%6/%7 %8 %9")
            .arg(m.id)
            .arg(m.e_missions_name)
            .arg(m.m_start_time)
            .arg(m.m_abgabe_zeit)
            .arg(m.w_mission_inf)
            .arg(m.w_quell_system_inf)
            .arg(m.w_ziel_system_inf)
            .arg(m.flag_erfolgreich)
            .arg(m.m_bezahlung);
    };
    wochen_stand s;
    for (const auto& m : std::as_const(ea::c_aktive_missionen))
        s.aktive.append(beschreibung(*m));
    for (const auto& m : std::as_const(ea::c_beendete_missionen)) {
        if (m->m_abgabe_zeit >= zvf::w_datumzeit_vor_sieben_tagen)
            s.beendete.append(beschreibung(*m));
    }
    s.tick_zeilen = ea::tick_ergebnisse_als_zeilen();
    for (QStringList* l : {&s.aktive, &s.beendete, &s.tick_zeilen})
        l->sort();
    return s;
}

void vergleiche(const wochen_stand& ist, const wochen_stand& soll)
{
    QCOMPARE(ist.aktive, soll.aktive);
    QCOMPARE(ist.beendete, soll.beendete);
    QCOMPARE(ist.tick_zeilen, soll.tick_zeilen);
}

// The program started on 23 April for the first time after 10 April: one read-in of the
// journals from that day on.
void eingelesen_vom_10_april_an(const TestOrdner& ordner)
{
    gestartet_am(QDate(2023, 4, 23), ordner.pfad());
    ticks_setzen(wochen_ticks());
    Grund_funktionen::m_datum_letzte_datei = 230410;
    Grund_funktionen::Starte_datei_ueberwachung();
}

// Started again on 23 April with the data files of `daten` and read on from where they end,
// before any recompute: what the files hold.
void nur_geladen(const TestOrdner& ordner, const TestOrdner& daten)
{
    journal_test::sauberer_zustand();
    gestartet_am(QDate(2023, 4, 23), ordner.pfad());
    daten_pfade(daten);
    QVERIFY(!Datei_ein_und_ausgabe::checke_dateien());
    QCOMPARE(int(Datei_ein_und_ausgabe::lade_alle_daten().ergebnis), int(Datei_ein_und_ausgabe::lade_ergebnis::art::ok));
    ticks_setzen(wochen_ticks());
    Grund_funktionen::Starte_datei_ueberwachung();
}

// Started again on 23 April with the data files of `daten`, read on, and the full recompute
// that a new tick brings.
void neu_gestartet_und_neu_berechnet(const TestOrdner& ordner, const TestOrdner& daten)
{
    nur_geladen(ordner, daten);
    if (QTest::currentTestFailed())
        return;
    Ticks_neuberechnung::ticks_neu_berechnen(true);
    Ticks_neuberechnung::zu_ende_fuehren();
}

// A journal file of the commander `name` (account `fid`) with the given events.
QByteArray journal_von(const QString& name, const QString& fid, const QString& kopf_zeit, const QList<QByteArray>& zeilen)
{
    QByteArray text = QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"Commander\", \"FID\":\"%2\", \"Name\":\"%3\" }\r\n")
                          .arg(kopf_zeit, fid, name)
                          .toUtf8();
    for (const QByteArray& z : zeilen)
        text += z + "\r\n";
    return text;
}
QByteArray angedockt(const char* zeit, const char* station, const char* system, qint64 adresse)
{
    return QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"Location\", \"Docked\":true, \"StationName\":\"%2\", "
                          "\"StarSystem\":\"%3\", \"SystemAddress\":%4, \"StarPos\":[ 1.00000, 2.00000, 3.00000 ] }")
        .arg(QLatin1String(zeit), QLatin1String(station), QLatin1String(system))
        .arg(adresse)
        .toUtf8();
}

// Where the program stands after the journals: the current commander, its place, the last event.
QString spiel_stand()
{
    const auto cmdr = ea::cl_cmdrs.value(ea::w_aktueller_cmdr_index);
    const auto& zeit = ea::c_aktuelle_event_zeit;
    return QStringLiteral("%1 | %2 | %3 | %4")
        .arg(cmdr ? cmdr->name : QStringLiteral("-"), cmdr ? cmdr->e_position : QString(),
             zvf::e_letztes_bearbeites_event, zeit ? zeit->datum_zeit_zu_text(true) : QString());
}

// The influence booked for `fraktion` in `system` in the tick that began at `tick`; empty when
// there is no such row.
QString influenz(qint64 tick, const QString& system, const QString& fraktion)
{
    for (qsizetype i = 0; i < ea::c_ticks.size(); ++i) {
        if (ea::c_ticks.at(i)->w_last_tick != tick)
            continue;
        for (const auto& z : Grund_funktionen::bgs_ergebnis_zeilen(*ea::c_ticks.at(i), {}, {})) {
            if (z.system == system && z.fraktion == fraktion)
                return z.influenz;
        }
    }
    return {};
}

// The systems of the unsold cartographic data of all commanders.
QStringList ungeliefert()
{
    QStringList systeme;
    for (const auto& c : std::as_const(ea::cl_cmdrs))
        for (const auto& g : c ? c->cl_items_kgb_etc : QList<ed_kgb_cb_uc_ptr>())
            if (g && g->e_typ == ed_kgb_cb_uc::k_kartographie)
                for (const auto& item : std::as_const(g->cl_items))
                    if (item)
                        systeme.append(item->cl_system ? item->cl_system->e_name : item->e_system);
    return systeme;
}

QList<bool> bool_werte(const QSignalSpy& spy)
{
    QList<bool> werte;
    for (const auto& aufruf : spy)
        werte.append(aufruf.at(0).toBool());
    return werte;
}

}

class tst_ticks_neuberechnung : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { init_test_umgebung(); }
    void init()
    {
        journal_test::sauberer_zustand();
        zvf::zeit_zone = QTimeZone::utc();
    }
    void cleanup() { Uhr::echte_zeit(); }

    // A tick at the very start of the seven days is listed, one second earlier it is not.
    void pop_up_sieben_tage_data()
    {
        QTest::addColumn<QList<qint64>>("ticks");
        QTest::addColumn<QList<qint64>>("gelistet");
        QTest::newRow("Grenze") << QList<qint64>{20251004100000, 20251003000000} << QList<qint64>{20251004100000, 20251003000000};
        QTest::newRow("eine Sekunde davor") << QList<qint64>{20251004100000, 20251002235959} << QList<qint64>{20251004100000};
        QTest::newRow("nur alte") << QList<qint64>{20250930100000} << QList<qint64>{};
        QTest::newRow("keine") << QList<qint64>{} << QList<qint64>{};
    }
    void pop_up_sieben_tage()
    {
        QFETCH(QList<qint64>, ticks);
        QFETCH(QList<qint64>, gelistet);
        gestartet_am(QDate(2025, 10, 10), QString());
        ticks_setzen(ticks);
        QCOMPARE(ea::m_tick_pop_up_zeiten, gelistet);
        QCOMPARE(ea::e_tick_pop_up_zeilen.size(), gelistet.size());
        if (!gelistet.isEmpty())
            QCOMPARE(ea::e_tick_pop_up_zeilen.front(), QString("04.10.2025 10:00"));
    }

    // The catch-up reads from the day before the newest listed tick in the display zone; with
    // no tick listed from the start of the seven days, instead of failing.
    void periodischer_start_tag_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QList<qint64>>("ticks");
        QTest::addColumn<QString>("start");
        QTest::newRow("00:30 am 5.10. in Berlin") << "Europe/Berlin" << QList<qint64>{20251004223000} << "251004";
        QTest::newRow("22:30 am 4.10. in UTC") << "UTC" << QList<qint64>{20251004223000} << "251003";
        QTest::newRow("kein Tick") << "UTC" << QList<qint64>{} << "251003";
    }
    void periodischer_start_tag()
    {
        QFETCH(QString, zone);
        QFETCH(QList<qint64>, ticks);
        QFETCH(QString, start);
        gestartet_am(QDate(2025, 10, 10), QString());
        zvf::zeit_zone = QTimeZone(zone.toLatin1());
        ticks_setzen(ticks);
        QCOMPARE(Ticks_neuberechnung::periodischer_start_tag(), start);
    }

    // The catch-up with an empty pop-up reads the week and stays on; it redraws the lists only
    // when a mission count changed.
    void periodisch_ohne_ticks()
    {
        KORVANE_ECHTE_DATEN(journal_ordner(), "Journal.2023-04-*.log");
        gestartet_am(QDate(2023, 4, 23), journal_ordner() + u'/');
        zvf::flag_periodische_tick_auswertung = 1;
        QSignalSpy aktive(&aenderungs_meldungen::missionen(), &missions_meldungen::aktive_darstellen);
        Ticks_neuberechnung::ticks_neu_berechnen(false);
        QVERIFY(!Grund_funktionen::geladene_dateien.isEmpty());
        QCOMPARE(Grund_funktionen::geladene_dateien.front()->e_datei_name, QString("Journal.2023-04-16T000453.01.log"));
        QVERIFY(!ea::c_aktive_missionen.isEmpty());
        QVERIFY(!aktive.isEmpty());
        QCOMPARE(zvf::flag_periodische_tick_auswertung, 1);
        const qsizetype vorher = aktive.size();
        Ticks_neuberechnung::ticks_neu_berechnen(false);
        QCOMPARE(aktive.size(), vorher);
    }

    // The full recompute returns to the event loop between days: tabs and tick buttons are
    // off meanwhile, the scheduler leaves the journals alone, and the end redraws the results,
    // both mission lists and the voucher summary.
    void voll_in_schritten()
    {
        KORVANE_ECHTE_DATEN(journal_ordner(), "Journal.2023-04-*.log");
        gestartet_am(QDate(2023, 4, 23), journal_ordner() + u'/');
        ticks_setzen(wochen_ticks());
        zvf::flag_periodische_tick_auswertung = 1;
        auto& zustand = aenderungs_meldungen::spiel_zustand();
        QSignalSpy tabs(&zustand, &spiel_zustand_meldungen::haupt_tabs_aktiv);
        QSignalSpy knoepfe(&zustand, &spiel_zustand_meldungen::auswertungs_knoepfe_aktiv);
        QSignalSpy aktive(&aenderungs_meldungen::missionen(), &missions_meldungen::aktive_darstellen);
        QSignalSpy beendete(&aenderungs_meldungen::missionen(), &missions_meldungen::beendete_darstellen);
        QSignalSpy ergebnisse(&aenderungs_meldungen::ticks(), &tick_meldungen::ergebnisse_geaendert);
        QSignalSpy status(&zustand, &spiel_zustand_meldungen::status);

        Ticks_neuberechnung::ticks_neu_berechnen(true);
        QVERIFY(Ticks_neuberechnung::laeuft());
        // Paused by the job; the player's switch stays on.
        QVERIFY(!Periodische_auswertung::live_auswertung_an());
        QCOMPARE(zvf::flag_periodische_tick_auswertung, 1);
        QCOMPARE(bool_werte(tabs), QList<bool>{false});
        QCOMPARE(bool_werte(knoepfe), QList<bool>{false});
        QCOMPARE(status.front().at(0).toString(), QString("Berechne die Ticks der letzten 7 Tage neu"));
        QVERIFY(Grund_funktionen::geladene_dateien.isEmpty());
        // With the switch on, the scheduler leaves the journals alone meanwhile.
        const auto lauf = Periodische_auswertung::lauf(1000000);
        QVERIFY(!lauf.datei && !lauf.neuberechnung);

        QTRY_VERIFY_WITH_TIMEOUT(!Ticks_neuberechnung::laeuft(), 60000);
        QCOMPARE(bool_werte(tabs), (QList<bool>{false, true}));
        QCOMPARE(bool_werte(knoepfe), (QList<bool>{false, true}));
        QVERIFY(!aktive.isEmpty());
        QVERIFY(!beendete.isEmpty());
        QVERIFY(!ergebnisse.isEmpty());
        QCOMPARE(zvf::flag_periodische_tick_auswertung, 1);
        QVERIFY(Periodische_auswertung::live_auswertung_an());
        QCOMPARE(Grund_funktionen::geladene_dateien.size(), 24);

        // A second full request while one runs starts it afresh.
        Ticks_neuberechnung::ticks_neu_berechnen(true);
        Ticks_neuberechnung::schritt();
        Ticks_neuberechnung::ticks_neu_berechnen(true);
        QCOMPARE(Grund_funktionen::geladene_dateien.size(), 0);
        // The last step redraws both mission lists: they were emptied at the start.
        qsizetype aktive_vorher = 0;
        qsizetype beendete_vorher = 0;
        while (Ticks_neuberechnung::laeuft()) {
            aktive_vorher = aktive.size();
            beendete_vorher = beendete.size();
            Ticks_neuberechnung::schritt();
        }
        QVERIFY(aktive.size() > aktive_vorher);
        QVERIFY(beendete.size() > beendete_vorher);
        QCOMPARE(Grund_funktionen::geladene_dateien.size(), 24);
    }

    // Between the steps the window draws "Letztes Event": after each step that read lines it
    // names the last line read, told once, not for every line the step read.
    void letztes_event_einmal_je_schritt()
    {
        KORVANE_ECHTE_DATEN(journal_ordner(), "Journal.2023-04-*.log");
        gestartet_am(QDate(2023, 4, 23), journal_ordner() + u'/');
        ticks_setzen(wochen_ticks());
        QSignalSpy letztes(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::letztes_event);
        Ticks_neuberechnung::ticks_neu_berechnen(true);
        int lesende_schritte = 0;
        while (Ticks_neuberechnung::laeuft()) {
            letztes.clear();
            const qsizetype dateien = Grund_funktionen::geladene_dateien.size();
            Ticks_neuberechnung::schritt();
            if (Grund_funktionen::geladene_dateien.size() == dateien)
                continue;
            ++lesende_schritte;
            // Told by the day's loading, by the read-on where the journal written last is not the
            // one read last, and at the step's end: a few times, never once a line.
            QVERIFY2(!letztes.isEmpty() && letztes.size() <= 3, qPrintable(QString::number(letztes.size())));
            QCOMPARE(letztes.back().at(0).toString(), zvf::e_letztes_bearbeites_event);
            QCOMPARE(letztes.back().at(1).toString(), ea::c_aktuelle_event_zeit->datum_zeit_zu_text(true));
        }
        QVERIFY(lesende_schritte >= 5);
    }

    // With the switch cleared the recompute leaves periodic evaluation off.
    void schalter_aus_bleibt_aus()
    {
        TestOrdner ordner;
        ordner.schreibe(QStringLiteral("Journal.2023-04-20T120000.01.log"),
                        "{ \"timestamp\":\"2023-04-20T12:00:00Z\", \"event\":\"Music\", \"MusicTrack\":\"MainMenu\" }\r\n");
        gestartet_am(QDate(2023, 4, 23), ordner.pfad());
        zvf::flag_periodische_tick_auswertung = 0;
        QSignalSpy scheduler(&Periodische_auswertung::meldungen(), &haupt_fenster_meldungen::scheduler_starten);
        Ticks_neuberechnung::ticks_neu_berechnen(true);
        Ticks_neuberechnung::zu_ende_fuehren();
        QCOMPARE(zvf::flag_periodische_tick_auswertung, 0);
        QVERIFY(!Periodische_auswertung::pausiert(Periodische_auswertung::pause_grund::neuberechnung));
        QVERIFY(!Periodische_auswertung::live_auswertung_an());
        QCOMPARE(scheduler.size(), 0);
    }

    // The week of 16 to 23 April 2023 against one tick a day at 14:00 UTC, replayed once.
    void woche_ergibt_liste_und_discord_text()
    {
        struct fall {
            qint64 tick;
            const char* fraktionen;
            const char* discord;
        };
        const fall faelle[] = {
            // Combat bonds handed in on 19 and 20 April before 14:00: 657.108 + 575.935 for the
            // Left Party, 554.135 for the Cartel, 593.950 + 639.624 for Hyroks; no influence, so
            // none shown.
            {20230419140000, "",
             "**Aurai** / Movement for Aurai Left Party: 1,2 Mio KB, 2 LBCZ\r\n"
             "**Aurai** / Bestii Vision Commodities: -2 LBCZ\r\n"
             "**Aurai** / Cartel of Aurai: ,6 Mio KB, 1 LBCZ\r\n"
             "**Aurai** / Blue United Exchange: -1 LBCZ\r\n"
             "**Ross 671** / Hyroks Blue Energy Corporation: 1,2 Mio KB, 2 LBCZ\r\n"
             "**Ross 671** / Hutton Orbital Truckers Co-Operative: -2 LBCZ"},
            // Two missions of one "+" each on 22 April, and the faction's 31.980 of a bounty
            // hand-in at 07:47 whose other share names no faction.
            {20230421140000, "Dingos of Duwali", "**Iah Bulu** / Dingos of Duwali: 2 Inf, 31.980 KGB"},
        };
        KORVANE_ECHTE_DATEN(journal_ordner(), "Journal.2023-04-*.log");
        gestartet_am(QDate(2023, 4, 23), journal_ordner() + u'/');
        ticks_setzen(wochen_ticks());
        Ticks_neuberechnung::ticks_neu_berechnen(true);
        Ticks_neuberechnung::zu_ende_fuehren();
        for (const fall& f : faelle) {
            const qint64 i = tick_index(f.tick);
            QVERIFY(i >= 0);
            const auto zeilen = Grund_funktionen::bgs_ergebnis_zeilen(*ea::c_ticks.at(i), QString::fromUtf8(f.fraktionen), {});
            const QString discord = QString::fromUtf8(f.discord);
            QCOMPARE(zeilen.size(), discord.count("\r\n") + 1);
            QCOMPARE(Grund_funktionen::discord_text(zeilen, false, QLocale(QLocale::German, QLocale::Germany)), discord);
        }
    }

    // A mission accepted nine days before, still active: its completion inside the week is
    // booked with the accepted record, not rebuilt from the completion line alone.
    void annahme_vor_der_woche_abschluss_in_der_woche()
    {
        TestOrdner ordner;
        ordner.schreibe(QStringLiteral("Journal.2023-04-20T120000.01.log"),
                        journal(QStringLiteral("2023-04-20T12:00:00Z"), {k_abschluss_20_april}));
        gestartet_am(QDate(2023, 4, 23), ordner.pfad());
        ticks_setzen(wochen_ticks());
        auto m = std::make_shared<ed_mission>();
        m->id = 924420505;
        m->m_start_time = 20230414100000;
        m->m_ablauf_datum = 20230424100000;
        m->e_missions_name = QStringLiteral("Kurier");
        m->quell_fraktion = QStringLiteral("Dingos of Duwali");
        m->quell_system = QStringLiteral("Iah Bulu");
        m->quell_system_nr = 0;
        m->ziel_fraction = QStringLiteral("Nationals of BD+43 2989");
        m->ziel_system = QStringLiteral("BD+43 2989");
        m->w_mission_inf = 2;
        m->e_cmdr = QStringLiteral("Tester");
        ea::c_aktive_missionen = {m};

        Ticks_neuberechnung::ticks_neu_berechnen(true);
        Ticks_neuberechnung::zu_ende_fuehren();
        QVERIFY(ea::c_aktive_missionen.isEmpty());
        QCOMPARE(ea::c_beendete_missionen.size(), 1);
        QCOMPARE(ea::c_beendete_missionen.first(), m);
        QCOMPARE(m->m_start_time, qint64(20230414100000));
        QCOMPARE(influenz(20230420140000, QStringLiteral("Iah Bulu"), QStringLiteral("Dingos of Duwali")), QString("2"));
        QCOMPARE(influenz(20230420140000, QStringLiteral("BD+43 2989"), QStringLiteral("Nationals of BD+43 2989")),
                 QString("1"));
    }

    // Accepted, saved, restarted nine days later: the failure read on is booked, and stays
    // booked through the recompute that the next tick starts, also after a second restart.
    void neustart_zwischen_annahme_und_fehlschlag()
    {
        TestOrdner ordner;
        ordner.schreibe(QStringLiteral("Journal.2023-04-14T100000.01.log"),
                        journal(QStringLiteral("2023-04-14T09:59:00Z"), {k_ort_14_april, k_annahme_14_april}));
        gestartet_am(QDate(2023, 4, 14), ordner.pfad());
        Ticks_neuberechnung::ticks_neu_berechnen(true);
        Ticks_neuberechnung::zu_ende_fuehren();
        QCOMPARE(ea::c_aktive_missionen.size(), 1);
        QString datei = Datei_ein_und_ausgabe::export_aller_daten();

        ordner.schreibe(QStringLiteral("Journal.2023-04-20T120000.01.log"),
                        journal(QStringLiteral("2023-04-20T12:00:00Z"), {k_fehlschlag_20_april}));
        for (int neustart = 0; neustart < 2; ++neustart) {
            journal_test::sauberer_zustand();
            gestartet_am(QDate(2023, 4, 23), ordner.pfad());
            ticks_setzen(wochen_ticks());
            Datei_ein_und_ausgabe::import_aller_daten(datei);
            Grund_funktionen::Starte_datei_ueberwachung();
            QCOMPARE(influenz(20230419140000, QStringLiteral("Iah Bulu"), QStringLiteral("Dingos of Duwali")), QString("-2"));

            Ticks_neuberechnung::ticks_neu_berechnen(true);
            Ticks_neuberechnung::zu_ende_fuehren();
            QVERIFY(ea::c_aktive_missionen.isEmpty());
            QCOMPARE(ea::c_beendete_missionen.size(), 1);
            QVERIFY(!ea::c_beendete_missionen.first()->flag_erfolgreich);
            QCOMPARE(ea::c_beendete_missionen.first()->m_start_time, qint64(20230414100000));
            QCOMPARE(influenz(20230419140000, QStringLiteral("Iah Bulu"), QStringLiteral("Dingos of Duwali")), QString("-2"));
            datei = Datei_ein_und_ausgabe::export_aller_daten();
        }
    }

    // A mission finished by hand stays in the tick of the moment it was finished: through the
    // save, a restart after its expiry and the recompute that follows, a success as a failure.
    void von_hand_beendet_bleibt_im_tick_data()
    {
        QTest::addColumn<bool>("erfolg");
        QTest::addColumn<QString>("influenz_erwartet");
        QTest::newRow("Erfolg") << true << "2";
        QTest::newRow("Fehlschlag") << false << "-2";
    }
    void von_hand_beendet_bleibt_im_tick()
    {
        QFETCH(bool, erfolg);
        QFETCH(QString, influenz_erwartet);
        TestOrdner ordner;
        ordner.schreibe(QStringLiteral("Journal.2023-04-16T100000.01.log"),
                        journal(QStringLiteral("2023-04-16T09:59:00Z"), {k_ort_16_april, k_annahme_16_april}));
        gestartet_am(QDate(2023, 4, 19), ordner.pfad());
        ticks_setzen(wochen_ticks());
        Ticks_neuberechnung::ticks_neu_berechnen(true);
        Ticks_neuberechnung::zu_ende_fuehren();
        QCOMPARE(ea::c_aktive_missionen.size(), 1);
        // Finished on 19 April at noon, in the period of the tick of 18 April; it would have
        // run out on 22 April, in the period of the tick of 21 April.
        ea::event_manuell_mission_beenden(900000002, erfolg);
        const QString iah_bulu = QStringLiteral("Iah Bulu");
        const QString dingos = QStringLiteral("Dingos of Duwali");
        QCOMPARE(influenz(20230418140000, iah_bulu, dingos), influenz_erwartet);
        // Saved and loaded through the data files, as the program ends and starts.
        TestOrdner daten;
        const auto speichern = [&] {
            namespace dea = Datei_ein_und_ausgabe;
            dea::daten_pfad = daten.datei(QStringLiteral("VYK_Daten.txt"));
            dea::sternen_systeme_pfad = daten.datei(QStringLiteral("VYK_Sternensysteme.txt"));
            dea::e_routen_pfad = daten.datei(QStringLiteral("VYK_Routen.txt"));
            zvf::flag_alle_daten_speichern = true;
            dea::speichere_alle_daten_neu();
        };
        speichern();

        for (int neustart = 0; neustart < 2; ++neustart) {
            journal_test::sauberer_zustand();
            gestartet_am(QDate(2023, 4, 23), ordner.pfad());
            Datei_ein_und_ausgabe::daten_pfad = daten.datei(QStringLiteral("VYK_Daten.txt"));
            Datei_ein_und_ausgabe::sternen_systeme_pfad = daten.datei(QStringLiteral("VYK_Sternensysteme.txt"));
            Datei_ein_und_ausgabe::e_routen_pfad = daten.datei(QStringLiteral("VYK_Routen.txt"));
            QVERIFY(!Datei_ein_und_ausgabe::checke_dateien());
            QCOMPARE(int(Datei_ein_und_ausgabe::lade_alle_daten().ergebnis), int(Datei_ein_und_ausgabe::lade_ergebnis::art::ok));
            ticks_setzen(wochen_ticks());
            Grund_funktionen::Starte_datei_ueberwachung();
            QCOMPARE(influenz(20230418140000, iah_bulu, dingos), influenz_erwartet);
            Ticks_neuberechnung::ticks_neu_berechnen(true);
            Ticks_neuberechnung::zu_ende_fuehren();
            QCOMPARE(ea::c_beendete_missionen.size(), 1);
            QCOMPARE(ea::c_beendete_missionen.first()->m_abgabe_zeit, qint64(20230419120000));
            QCOMPARE(influenz(20230418140000, iah_bulu, dingos), influenz_erwartet);
            QCOMPARE(influenz(20230421140000, iah_bulu, dingos), QString());
            speichern();
        }
    }

    // Files are chosen by the day in their names, but the week begins at midnight by event
    // time: the session of the evening before that goes on past midnight is replayed too, and
    // the recompute gives what one read-in of the journals gives, also after a save and a
    // restart, for missions ended by the journal and by hand.
    void sitzung_ueber_mitternacht()
    {
        TestOrdner ordner;
        sitzung_ueber_mitternacht_schreiben(ordner);
        gestartet_am(QDate(2023, 4, 23), ordner.pfad());
        QCOMPARE(Datei_ein_und_ausgabe::journal_dateien_ueber_grenze(Grund_funktionen::e_vor_sieben_tagen,
                                                                    zvf::w_datumzeit_vor_sieben_tagen),
                 QStringList{QStringLiteral("Journal.2023-04-15T210000.01.log")});

        // One read-in of the journals, then a mission finished by hand.
        eingelesen_vom_10_april_an(ordner);
        ea::event_manuell_mission_beenden(k_von_hand, true);
        const wochen_stand eingelesen = stand_der_woche();
        QCOMPARE(eingelesen.aktive.size(), 1);
        QVERIFY(eingelesen.aktive.front().startsWith(QString::number(k_noch_aktiv)));
        QCOMPARE(eingelesen.beendete.size(), 5);

        Ticks_neuberechnung::ticks_neu_berechnen(true);
        Ticks_neuberechnung::zu_ende_fuehren();
        vergleiche(stand_der_woche(), eingelesen);
        if (QTest::currentTestFailed())
            return;

        TestOrdner daten;
        speichern(daten);
        for (int neustart = 0; neustart < 2; ++neustart) {
            neu_gestartet_und_neu_berechnet(ordner, daten);
            if (QTest::currentTestFailed())
                return;
            vergleiche(stand_der_woche(), eingelesen);
            if (QTest::currentTestFailed())
                return;
            speichern(daten);
        }
    }

    // The newest journal lies before the week (the program was not run for some days) and its
    // session reaches past the week's first midnight; an older session of another commander
    // was played the same day. The recompute ends where one read-in of the journals ends: in
    // the newest journal's commander, place and last event.
    void neuestes_journal_vor_der_woche_ueber_mitternacht()
    {
        TestOrdner ordner;
        ordner.schreibe(QStringLiteral("Journal.2023-04-15T100000.01.log"),
                        journal_von(QStringLiteral("Jake Larson"), QStringLiteral("F2"), QStringLiteral("2023-04-15T10:00:00Z"),
                                    {angedockt("2023-04-15T10:00:30Z", "Corbin Station", "Illy", 1001),
                                     QByteArray("{ \"timestamp\":\"2023-04-15T11:00:00Z\", \"event\":\"Shutdown\" }")}));
        ordner.schreibe(QStringLiteral("Journal.2023-04-15T210000.01.log"),
                        journal_von(QStringLiteral("Alixis Erra"), QStringLiteral("F1"), QStringLiteral("2023-04-15T21:00:00Z"),
                                    {angedockt("2023-04-15T21:00:30Z", "Metcalf Ring", "Iah Bulu", 2868635706801),
                                     annahme("2023-04-15T23:00:00Z", k_noch_aktiv, "2023-04-26T10:00:00Z"),
                                     QByteArray("{ \"timestamp\":\"2023-04-16T00:30:00Z\", \"event\":\"Undocked\", "
                                                "\"StationName\":\"Metcalf Ring\" }")}));
        eingelesen_vom_10_april_an(ordner);
        const QString eingelesen = spiel_stand();
        QVERIFY2(eingelesen.startsWith(QStringLiteral("Alixis Erra | ")), qPrintable(eingelesen));
        QVERIFY2(eingelesen.contains(QStringLiteral("Undocked")), qPrintable(eingelesen));
        const wochen_stand woche = stand_der_woche();

        Ticks_neuberechnung::ticks_neu_berechnen(true);
        Ticks_neuberechnung::zu_ende_fuehren();
        QCOMPARE(spiel_stand(), eingelesen);
        vergleiche(stand_der_woche(), woche);
        // Each file evaluated once.
        QCOMPARE(Grund_funktionen::geladene_dateien.size(), 2);
    }

    // A save while the recompute runs (the program's end, whatever step the recompute is at)
    // writes a whole week: the recompute's end, with the missions finished by hand. Loaded
    // alone, and loaded and recomputed, it gives what one read-in gave. Asked from inside other
    // work that holds the busy flag, the save cannot run the steps; it still keeps every
    // mission finished by hand, and the next start's recompute rebuilds the rest.
    void speichern_waehrend_der_neuberechnung_data()
    {
        QTest::addColumn<bool>("gesperrt");
        QTest::newRow("beim Beenden") << false;
        QTest::newRow("aus anderer Arbeit heraus") << true;
    }
    void speichern_waehrend_der_neuberechnung()
    {
        QFETCH(bool, gesperrt);
        TestOrdner ordner;
        sitzung_ueber_mitternacht_schreiben(ordner);
        eingelesen_vom_10_april_an(ordner);
        ea::event_manuell_mission_beenden(k_von_hand, true);
        ea::event_manuell_mission_beenden(k_noch_aktiv, false);
        const wochen_stand eingelesen = stand_der_woche();
        QCOMPARE(eingelesen.beendete.size(), 6);
        TestOrdner daten;
        speichern(daten);

        for (int schritte = 0;; ++schritte) {
            nur_geladen(ordner, daten);
            if (QTest::currentTestFailed())
                return;
            Ticks_neuberechnung::ticks_neu_berechnen(true);
            int getan = 0;
            while (getan < schritte && Ticks_neuberechnung::schritt())
                ++getan;
            const bool lief = Ticks_neuberechnung::laeuft();
            {
                std::optional<Periodische_auswertung::beschaeftigt_sperre> sperre;
                if (gesperrt)
                    sperre.emplace();
                speichern(daten);
            }
            // Only a save that could not run the steps leaves the recompute running.
            const bool laeuft_noch = Ticks_neuberechnung::laeuft();
            if (!gesperrt) {
                nur_geladen(ordner, daten);
                if (QTest::currentTestFailed())
                    return;
                vergleiche(stand_der_woche(), eingelesen);
                if (QTest::currentTestFailed()) {
                    qWarning() << "nach" << schritte << "Schritten gespeichert";
                    return;
                }
            } else if (laeuft_noch) {
                Ticks_neuberechnung::zu_ende_fuehren();
            }
            neu_gestartet_und_neu_berechnet(ordner, daten);
            if (QTest::currentTestFailed())
                return;
            vergleiche(stand_der_woche(), eingelesen);
            if (QTest::currentTestFailed()) {
                qWarning() << "nach" << schritte << "Schritten gespeichert";
                return;
            }
            QCOMPARE(laeuft_noch, lief && gesperrt);
            speichern(daten);
            if (!lief)
                break;
        }
    }

    // The first start saves the week its read-in gave, not the lists the recompute after it
    // has just emptied to fill them anew in steps.
    void erster_start_speichert_die_ganze_woche()
    {
        AufzeichnendeDienste dienste;
        TestOrdner ordner;
        sitzung_ueber_mitternacht_schreiben(ordner);
        eingelesen_vom_10_april_an(ordner);
        const wochen_stand eingelesen = stand_der_woche();
        QCOMPARE(eingelesen.beendete.size(), 4);
        TestOrdner daten;
        daten_pfade(daten);
        zvf::e_sonderdaten_extra_pfad = daten.datei(QStringLiteral("VYK_bio_Daten.txt"));
        zvf::e_sonderdaten_bak_pfad = daten.datei(QStringLiteral("VYK_bio_Daten.bak"));
        zvf::flag_erster_start = true;

        Programm_start::timer_Starte_programm_Action([] {});
        QVERIFY(Datei_ein_und_ausgabe::speichern_abwarten());
        QVERIFY(Ticks_neuberechnung::laeuft());
        nur_geladen(ordner, daten);
        vergleiche(stand_der_woche(), eingelesen);
    }

    // A mission finished by hand whose acceptance is read by no replay any more (its journal
    // gone) keeps its record and its booking through the recompute and the save after it.
    void von_hand_beendet_ohne_journal_der_annahme()
    {
        TestOrdner ordner;
        sitzung_ueber_mitternacht_schreiben(ordner);
        eingelesen_vom_10_april_an(ordner);
        ea::event_manuell_mission_beenden(k_von_hand, false);
        const QString iah_bulu = QStringLiteral("Iah Bulu");
        const QString dingos = QStringLiteral("Dingos of Duwali");
        const QString vorher = influenz(20230422140000, iah_bulu, dingos);
        QCOMPARE(vorher, QString("-1"));
        TestOrdner daten;
        speichern(daten);
        QVERIFY(QFile::remove(ordner.datei(QStringLiteral("Journal.2023-04-15T210000.01.log"))));

        for (int neustart = 0; neustart < 2; ++neustart) {
            neu_gestartet_und_neu_berechnet(ordner, daten);
            if (QTest::currentTestFailed())
                return;
            const qint64 i = Suchen::Index_zu_erledigter_mission_suchen(k_von_hand);
            QVERIFY(i >= 0);
            const auto m = ea::c_beendete_missionen.at(i);
            QVERIFY(m->e_missions_name.startsWith(QStringLiteral("FAILED MISSION - ")));
            QCOMPARE(m->m_abgabe_zeit, qint64(20230423120000));
            QCOMPARE(influenz(20230422140000, iah_bulu, dingos), vorher);
            speichern(daten);
        }
    }

    // Data converted from the old format are followed by the recompute of the last seven days,
    // once the conversion has saved them in the new format; loading the current format starts
    // none.
    void nach_umwandlung_des_alten_formats_data()
    {
        QTest::addColumn<bool>("altes_format");
        QTest::newRow("altes Format") << true;
        QTest::newRow("aktuelles Format") << false;
    }
    void nach_umwandlung_des_alten_formats()
    {
        QFETCH(bool, altes_format);
        AufzeichnendeDienste dienste;
        TestOrdner ordner;
        namespace dea = Datei_ein_und_ausgabe;
        dea::daten_pfad = ordner.datei(QStringLiteral("VYK_Daten.txt"));
        dea::sternen_systeme_pfad = ordner.datei(QStringLiteral("VYK_Sternensysteme.txt"));
        dea::allgemeiner_daten_pfad = ordner.datei(QStringLiteral("VYK_sonstige_Daten.txt"));
        dea::e_routen_pfad = ordner.datei(QStringLiteral("VYK_Routen.txt"));
        Grund_funktionen::inf_datei_pfad = ordner.datei(QStringLiteral("Korvane.inf"));
        if (altes_format) {
            ordner.schreibe(QStringLiteral("Korvane.inf"), "CDR:Cmdr Alt\tF1\t1");
            ordner.schreibe(QStringLiteral("VYK_Sternensysteme.txt"), "FNI:1\r\nAFN:");
            ordner.schreibe(QStringLiteral("VYK_Daten.txt"), "VRS:140\r\n");
        } else {
            ordner.schreibe(QStringLiteral("VYK_Sternensysteme.txt"), "\r\n");
            ordner.schreibe(QStringLiteral("VYK_Daten.txt"), "VRS:157\r\n\r\nCDR:Cmdr Neu\tF2\t1");
        }
        // The main data file as it stands when the recompute is asked for.
        QList<QByteArray> bei_neuberechnung;
        Periodische_auswertung::jobs.ticks_neu_berechnen = [&](bool alle) {
            bei_neuberechnung.append(alle ? ordner.lies(QStringLiteral("VYK_Daten.txt")) : QByteArray("nur periodisch"));
        };
        dea::lade_alle_daten();
        QVERIFY(bei_neuberechnung.isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(bei_neuberechnung.size(), altes_format ? 1 : 0);
        if (altes_format) {
            QVERIFY2(bei_neuberechnung.first().startsWith("VRS:157\r\n"), bei_neuberechnung.first().constData());
            QVERIFY(!QFileInfo::exists(ordner.datei(QStringLiteral("Korvane.inf"))));
        }
    }

    // The unsold data and vouchers of a real week, saved, then started again twice, each time
    // with the full recompute and a save: the item lines stay the same. An item the recompute
    // cannot find again by its stored record (a system's entry still worth 0 cr, without a
    // system record) is not written, or every start would add it once more; one worth 0 cr is
    // written only as a honked system, with its record and honk mark.
    void items_bleiben_ueber_neustarts_gleich()
    {
        KORVANE_ECHTE_DATEN(journal_ordner(), "Journal.2023-04-*.log");
        TestOrdner ordner;
        const QDir quelle(journal_ordner());
        for (const QString& name : quelle.entryList({QStringLiteral("Journal.2023-04-*.log")}, QDir::Files, QDir::Name)) {
            if (name < QStringLiteral("Journal.2023-04-24"))
                ordner.kopiere_hinein(quelle.filePath(name));
        }
        const auto item_zeilen = [](const TestOrdner& daten) { return gespeicherte_saetze(daten, {QStringLiteral("KUC:")}); };
        eingelesen_vom_10_april_an(ordner);
        Ticks_neuberechnung::ticks_neu_berechnen(true);
        Ticks_neuberechnung::zu_ende_fuehren();
        TestOrdner daten;
        speichern(daten);
        const QStringList gespeichert = item_zeilen(daten);
        QVERIFY(gespeichert.size() > 10);
        for (const QString& z : gespeichert) {
            if (z.contains(QStringLiteral("\tVAL:0\t")) || z.endsWith(QStringLiteral("\tVAL:0")))
                QVERIFY2(z.contains(QStringLiteral("\tSTS:")) && z.contains(QStringLiteral("\u0007MRK:H")), qPrintable(z));
        }

        for (int start = 1; start <= 2; ++start) {
            neu_gestartet_und_neu_berechnet(ordner, daten);
            if (QTest::currentTestFailed())
                return;
            speichern(daten);
            const QStringList nachher = item_zeilen(daten);
            if (nachher != gespeichert)
                qWarning() << "Start" << start << ":" << gespeichert.size() << "->" << nachher.size() << "Zeilen";
            QCOMPARE(nachher, gespeichert);
        }
    }

    // "Bestehende Daten ergänzen" over the journals a first start has read: the main data file
    // after it is line for line the file before, the closing record aside. The hand-made
    // journals lie before the week that the first start recomputes, so only the rebuild reads
    // them again: a system honked in one file, two of its bodies scanned in the next (one with a
    // body id beyond the honk's count), and a bounty group made after a hand-in whose entries
    // include one without a faction. The real journals, read on 1 May 2023, likewise.
    void neuaufbau_ueber_gelesene_journale_aendert_nichts_data()
    {
        QTest::addColumn<bool>("echte_journale");
        QTest::newRow("Honk und Scans in zwei Dateien") << false;
        QTest::newRow("echte Journale") << true;
    }
    void neuaufbau_ueber_gelesene_journale_aendert_nichts()
    {
        namespace hj = honk_journale;
        QFETCH(bool, echte_journale);
        AufzeichnendeDienste dienste;
        TestOrdner ordner;
        QDate start_tag(2023, 4, 23);
        if (echte_journale) {
            KORVANE_ECHTE_DATEN(journal_ordner(), "Journal*.log");
            const QDir quelle(journal_ordner());
            for (const QString& name : quelle.entryList({QStringLiteral("Journal*.log")}, QDir::Files, QDir::Name))
                ordner.kopiere_hinein(quelle.filePath(name));
            start_tag = QDate(2023, 5, 1);
        } else {
            ordner.schreibe(hj::name_1(QStringLiteral("2023-04-12")), hj::erste_datei(QStringLiteral("2023-04-12")));
            ordner.schreibe(hj::name_2(QStringLiteral("2023-04-13")), hj::zweite_datei(QStringLiteral("2023-04-13")));
        }
        TestOrdner daten;
        // Every line but the closing record and the window defaults: a program without windows
        // has only zeros there, whose short entries the reader takes for the end of the list.
        const auto daten_zeilen = [&daten] {
            QStringList zeilen;
            for (const QString& z : QString::fromUtf8(daten.lies(QStringLiteral("VYK_Daten.txt"))).split(QStringLiteral("\r\n")))
                if (!z.startsWith(QStringLiteral("ABS:")) && !z.startsWith(QStringLiteral("WDD:")))
                    zeilen.append(z);
            return zeilen;
        };

        // The first start over every journal, its own recompute of the week, and the quit.
        erster_start_vorbereiten(start_tag, ordner, daten, QString::number(Journal_neuaufbau::k_tag_start_horizon));
        // The first start's read-in has no bio reference yet: without one, every run predicts
        // alike.
        zvf::flag_einst_bio_daten_ermitteln_erlaubt = zvf::flag_bio_daten_ermitteln_erlaubt = false;
        erster_start_zu_ende();
        speichern(daten);
        // A start and a quit, which complete what a first start leaves out of the file (the
        // windows' places, the account ids): the files as they are when the player asks for
        // the rebuild.
        echt_gestartet(start_tag, ordner, daten);
        Ticks_neuberechnung::zu_ende_fuehren();
        speichern(daten);
        const QStringList vorher = daten_zeilen();
        if (!echte_journale) {
            const QStringList systeme = vorher.filter(QStringLiteral("STS:") + hj::k_system + u';');
            QCOMPARE(systeme.size(), 1);
            // The honk's 9 + 3, raised by the body with id 15.
            QVERIFY2(systeme.front().contains(QStringLiteral("STS:") + hj::k_system + QStringLiteral(";15;2;9;")),
                     qPrintable(systeme.front()));
            const auto cmdr = ea::cl_cmdrs.value(Suchen::cmdr_index_aus_name_ermitteln(hj::k_cmdr));
            QVERIFY(cmdr);
            const qint64 neu = Suchen::Fraktions_nr_ermitteln(hj::k_neue_fraktion);
            const auto gruppe = std::find_if(cmdr->cl_items_kgb_etc.cbegin(), cmdr->cl_items_kgb_etc.cend(),
                                             [neu](const auto& g) { return g->w_fraktion_id == neu; });
            QVERIFY(gruppe != cmdr->cl_items_kgb_etc.cend());
            QCOMPARE((*gruppe)->m_letztes_abgabe_datum, 20230413121000LL - 1);
        }

        // A new start, "Bestehende Daten ergänzen" from the start of Horizon, and the quit.
        echt_gestartet(start_tag, ordner, daten);
        Ticks_neuberechnung::zu_ende_fuehren();
        QVERIFY(Daten_bearbeitung::daten_neu_einlesen_starten(QString::number(Journal_neuaufbau::k_tag_start_horizon)));
        while (Journal_neuaufbau::timer_datiere_datenbank_auf_Action()) {
        }
        Ticks_neuberechnung::zu_ende_fuehren();
        speichern(daten);
        const QStringList nachher = daten_zeilen();
        if (nachher != vorher) {
            qsizetype anders = std::abs(nachher.size() - vorher.size());
            for (qsizetype i = 0; i < std::min(nachher.size(), vorher.size()); ++i)
                anders += nachher.at(i) != vorher.at(i) ? 1 : 0;
            qWarning() << anders << "von" << vorher.size() << "Zeilen anders";
        }
        QCOMPARE(nachher, vorher);
    }

    // Every way of reading the same journals gives the same data, with the shipped biological
    // reference loaded as the program loads it: the first start from the start of Horizon and its
    // quit, a normal start with its recompute, "Bestehende Daten ergänzen" twice and "Alle Daten
    // löschen und neu einlesen", each saved at the quit. The main data file, the star-systems
    // file and the other-data file stay line for line as the normal start left them (the closing
    // records and the window records aside). The hand-made journals: a system whose body is
    // analysed in one file and scanned only in the next, and a body whose analysed species
    // stands among predicted ones; a system whose region a codex entry names after its bodies
    // were read, with a body with signals but no scan and an analysis on a body never scanned;
    // and a journal whose name sorts before the one written before it.
    // The repository's two days of a builder, the newer journal without a Shutdown, read a minute
    // after its last line: the game still runs, and the last second of changes to the records
    // is counted once in every way. Its last materials were collected at 00:04:39: Untypical
    // Shield Scans 178 in the last Materials line and three collections of 3 after it make 187,
    // Unexpected Emission Data 165 and two of 3 make 171.
    void alle_einlesewege_geben_dieselben_daten_data()
    {
        QTest::addColumn<bool>("echte_journale");
        QTest::addColumn<bool>("bautage");
        QTest::newRow("Analyse vor dem Scan, Analyse neben Vorhersagen") << false << false;
        QTest::newRow("echte Journale") << true << false;
        QTest::newRow("Tage eines Bauers, das Spiel läuft") << true << true;
    }
    void alle_einlesewege_geben_dieselben_daten()
    {
        QFETCH(bool, echte_journale);
        QFETCH(bool, bautage);
        AufzeichnendeDienste dienste;
        TestOrdner ordner;
        TestOrdner daten;
        QDate start_tag(2023, 4, 23);
        QDateTime jetzt;
        if (bautage) {
            const QStringList namen{QStringLiteral("Journal.2025-04-09T133314.01.log"),
                                    QStringLiteral("Journal.2025-04-18T210728.01.log")};
            KORVANE_ECHTE_DATEN(journal_ordner(), namen.at(0), namen.at(1));
            for (const QString& name : namen)
                ordner.kopiere_hinein(QDir(journal_ordner()).filePath(name));
            start_tag = QDate(2025, 4, 19);
            jetzt = QDateTime(start_tag, QTime(0, 17, 25), QTimeZone::utc());
        } else if (echte_journale) {
            KORVANE_ECHTE_DATEN(journal_ordner(), "Journal*.log");
            const QDir quelle(journal_ordner());
            const QStringList namen = quelle.entryList({QStringLiteral("Journal*.log")}, QDir::Files, QDir::Name);
            for (const QString& name : namen)
                ordner.kopiere_hinein(quelle.filePath(name));
            start_tag = QDate(2025, 7, 1);
        } else {
            for (const auto& [name, text] : bio_journale::dateien_mit_wiederholter_stunde())
                ordner.schreibe(name, text);
        }
        const auto stand = [&] { return gespeicherte_dateien(daten); };
        const auto vergleichen = [&](const QList<QStringList>& ist, const QList<QStringList>& soll, const char* weg) {
            for (qsizetype d = 0; d < soll.size(); ++d) {
                if (ist.at(d) == soll.at(d))
                    continue;
                QStringList nur_vorher, nur_nachher;
                for (const QString& z : soll.at(d))
                    if (!ist.at(d).contains(z))
                        nur_vorher.append(z);
                for (const QString& z : ist.at(d))
                    if (!soll.at(d).contains(z))
                        nur_nachher.append(z);
                qWarning().noquote() << weg << k_gespeicherte_dateien[d] << ":" << nur_vorher.size() << "Zeilen nur vorher,"
                                     << nur_nachher.size() << "nur nachher";
                for (qsizetype i = 0; i < std::min<qsizetype>(nur_vorher.size(), 4); ++i)
                    qWarning().noquote() << "  vorher: " << nur_vorher.at(i).left(600);
                for (qsizetype i = 0; i < std::min<qsizetype>(nur_nachher.size(), 4); ++i)
                    qWarning().noquote() << "  nachher:" << nur_nachher.at(i).left(600);
            }
            for (qsizetype d = 0; d < soll.size(); ++d)
                QVERIFY2(ist.at(d) == soll.at(d), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(weg), k_gespeicherte_dateien[d])));
        };

        // The first start as the program runs it: the data files looked for (none there, the
        // shipped reference merged), the read-in from the start of Horizon, the start and the quit.
        journal_test::sauberer_zustand();
        gestartet_am(start_tag, ordner.pfad());
        if (jetzt.isValid())
            Uhr::setze_jetzt(jetzt);
        erster_start_wie_im_programm(start_tag, daten, QString::number(Journal_neuaufbau::k_tag_start_horizon));
        while (Journal_neuaufbau::timer_datiere_datenbank_auf_Action()) {
        }
        // The first start's own save, then the quit's after its recompute, no journal line
        // written between them: the same.
        Programm_start::timer_Starte_programm_Action([] { Grund_funktionen::Starte_datei_ueberwachung(); });
        QVERIFY(Datei_ein_und_ausgabe::speichern_abwarten());
        const QList<QStringList> eigene_speicherung = stand();
        Ticks_neuberechnung::zu_ende_fuehren();
        speichern(daten);
        QVERIFY(!zvf::flag_keine_bio_daten_zum_ermitteln);
        const QList<QStringList> nach_erstem_start = stand();
        vergleichen(nach_erstem_start, eigene_speicherung, "Speichern des ersten Starts");
        if (bautage) {
            const QString text = eigene_speicherung.at(0).join(u'\n');
            QStringList anzahlen;
            for (const char* ware : {"shielddensityreports", "emissiondata"}) {
                const QRegularExpression muster(QStringLiteral("(^|\n)CMA:[^\n]*Name:%1,[^}]*Count:(\\d+)").arg(QLatin1String(ware)));
                anzahlen.append(muster.match(text).captured(2));
            }
            QCOMPARE(anzahlen.join(u'/'), QStringLiteral("187/171"));
        }
        if (!echte_journale) {
            // Body 2: Stratum Tectonicas analysed, before the other genus's predicted species.
            // Body 3: the species of the codex entry, then the analysed one, as they were read.
            const QStringList item = nach_erstem_start.at(0).filter(QStringLiteral("STS:") + bio_journale::k_system + u';');
            QCOMPARE(item.size(), 1);
            for (const auto& [body, erste, zweite] :
                 {std::tuple{"BDY:2;", "=4", "=-1"}, std::tuple{"BDY:3;", "=0", "=4"}}) {
                const QString teil = item.front().section(QLatin1String(body), 1).section(QStringLiteral("BDY:"), 0, 0);
                const QStringList arten = teil.section(QStringLiteral(";0&"), 1).section(u';', 0, 0).split(QChar(0x00A7));
                QVERIFY2(arten.size() == 2 && arten.at(0).endsWith(QLatin1String(erste)) && arten.at(1).endsWith(QLatin1String(zweite)),
                         qPrintable(QLatin1String(body) + teil));
            }

            // The system whose region a codex entry names only after its bodies were read.
            namespace rs = bio_journale::region_spaeter;
            const QStringList spaet = nach_erstem_start.at(0).filter(QStringLiteral("STS:") + rs::k_system + u';');
            QCOMPARE(spaet.size(), 1);
            const auto arten_von = [&spaet](const char* body) {
                const QString teil = spaet.front().section(QLatin1String(body), 1).section(QStringLiteral("BDY:"), 0, 0);
                const QString liste = teil.section(QStringLiteral(";0&"), 1).section(u';', 0, 0);
                return liste.isEmpty() ? QStringList() : liste.split(QChar(0x00A7));
            };
            // Body 1, predicted while the region was unknown: Aleoida Spica ties with Laminiae,
            // which alone grows in the region named later, and both stand.
            QCOMPARE(arten_von("BDY:1;"),
                     (QStringList{QStringLiteral("102108=-1"), QStringLiteral("101104=-1"), QStringLiteral("101105=-1")}));
            // Body 4, with signals and genuses but never scanned: nothing predicted.
            QCOMPARE(arten_von("BDY:4;"), QStringList());
            // Body 7, analysed before the program knew anything of it: the analysed species.
            QCOMPARE(arten_von("BDY:7;"), QStringList{QStringLiteral("102103=4")});
            // Its analysis is named as the approach named the planet, not by its body id.
            QCOMPARE(nach_erstem_start.at(0).filter(QStringLiteral("BIO:") + rs::k_analysierter_name + u';').size(), 1);
        }

        // A normal start with its recompute: the files as the player has them.
        echt_gestartet(start_tag, ordner, daten, true);
        Ticks_neuberechnung::zu_ende_fuehren();
        speichern(daten);
        const QList<QStringList> vorher = stand();
        QVERIFY(!vorher.at(2).filter(QStringLiteral("BIO:")).isEmpty());
        vergleichen(nach_erstem_start, vorher, "erster Start");

        // "Bestehende Daten ergänzen" twice, each in a start of its own.
        for (int mal = 1; mal <= 2; ++mal) {
            echt_gestartet(start_tag, ordner, daten, true);
            Ticks_neuberechnung::zu_ende_fuehren();
            QVERIFY(Daten_bearbeitung::daten_neu_einlesen_starten(QString::number(Journal_neuaufbau::k_tag_start_horizon)));
            while (Journal_neuaufbau::timer_datiere_datenbank_auf_Action()) {
            }
            Ticks_neuberechnung::zu_ende_fuehren();
            speichern(daten);
            vergleichen(stand(), vorher, mal == 1 ? "erstes Ergänzen" : "zweites Ergänzen");
        }

        // "Alle Daten löschen und neu einlesen", the question answered yes.
        echt_gestartet(start_tag, ordner, daten, true);
        Ticks_neuberechnung::zu_ende_fuehren();
        dienste.antworte(QStringLiteral("frage_ja_nein"), true);
        QVERIFY(Daten_bearbeitung::alle_daten_loeschen(QString::number(Journal_neuaufbau::k_tag_start_horizon)));
        while (Journal_neuaufbau::timer_datiere_datenbank_auf_Action()) {
        }
        Ticks_neuberechnung::zu_ende_fuehren();
        speichern(daten);
        vergleichen(stand(), vorher, "Löschen und neu einlesen");
    }

    // Missions accepted two weeks before the start and handed in eleven days before it (as wing
    // massacres with their long expiry are), one expiring inside the week and one before it, read by a first start from the start
    // of April: the first start's own save, the quit's after its recompute and the next start's
    // save after its own recompute keep the same missions. The one expiring inside the week is
    // kept by each, as a start takes it back from the data file; the other by none.
    void vor_der_woche_beendete_missionen_in_jeder_speicherung()
    {
        AufzeichnendeDienste dienste;
        TestOrdner ordner;
        TestOrdner daten;
        const QDate start_tag(2023, 4, 23);
        constexpr qint64 k_ablauf_in_der_woche = 900000031;
        constexpr qint64 k_ablauf_davor = 900000032;
        ordner.schreibe(QStringLiteral("Journal.2023-04-09T100000.01.log"),
                        journal_aus(QStringLiteral("2023-04-09T10:00:00Z"),
                                    {QByteArray(k_ort_14_april).replace("2023-04-14T09:59:30Z", "2023-04-09T10:00:30Z"),
                                     annahme("2023-04-09T10:01:00Z", k_ablauf_in_der_woche, "2023-04-19T10:00:00Z"),
                                     annahme("2023-04-09T10:02:00Z", k_ablauf_davor, "2023-04-14T10:00:00Z")}));
        ordner.schreibe(QStringLiteral("Journal.2023-04-12T100000.01.log"),
                        journal_aus(QStringLiteral("2023-04-12T10:00:00Z"),
                                    {abschluss("2023-04-12T11:00:00Z", k_ablauf_in_der_woche),
                                     abschluss("2023-04-12T11:01:00Z", k_ablauf_davor)}));
        const auto missionen = [&daten] { return gespeicherte_saetze(daten, {QStringLiteral("MSN:")}); };
        const auto ids = [&missionen] {
            QList<qint64> liste;
            for (const QString& z : missionen())
                for (qint64 id : {k_ablauf_in_der_woche, k_ablauf_davor})
                    if (z.contains(QString::number(id)))
                        liste.append(id);
            return liste;
        };

        erster_start_vorbereiten(start_tag, ordner, daten, QStringLiteral("20230401"));
        while (Journal_neuaufbau::timer_datiere_datenbank_auf_Action()) {
        }
        Programm_start::timer_Starte_programm_Action([] { Grund_funktionen::Starte_datei_ueberwachung(); });
        QVERIFY(Datei_ein_und_ausgabe::speichern_abwarten());
        const QStringList eigene_speicherung = missionen();
        QCOMPARE(ids(), QList<qint64>{k_ablauf_in_der_woche});
        Ticks_neuberechnung::zu_ende_fuehren();
        speichern(daten);
        QCOMPARE(missionen(), eigene_speicherung);

        echt_gestartet(start_tag, ordner, daten);
        Ticks_neuberechnung::zu_ende_fuehren();
        speichern(daten);
        QCOMPARE(missionen(), eigene_speicherung);
    }

    // The repository's journals up to 29 November 2023 read by a first start from the start of
    // Horizon, then "Alle Daten löschen und neu einlesen": that day the player sold tritium into
    // his own carrier H3X-8QN six times (3,954 t) and moved some of it back and forth by
    // transfers. The carrier's cargo list holds what is left of it: 3,954 - 82 + 23 - 784 + 134
    // + 10 - 784 - 250 = 2,221 t.
    void verkaeufe_in_den_eigenen_carrier_im_ersten_start()
    {
        KORVANE_ECHTE_DATEN(journal_ordner(), "Journal*.log");
        AufzeichnendeDienste dienste;
        TestOrdner ordner;
        TestOrdner daten;
        const QDir quelle(journal_ordner());
        for (const QString& name : quelle.entryList({QStringLiteral("Journal*.log")}, QDir::Files, QDir::Name))
            ordner.kopiere_hinein(quelle.filePath(name));
        const QDate start_tag(2023, 11, 30);
        const QString horizon = QString::number(Journal_neuaufbau::k_tag_start_horizon);
        // The cargo list of the carrier with callsign H3X-8QN in the main data file: the part
        // "2:" after the carrier's status line.
        const auto carrier_ladung = [&daten] {
            for (const QString& z : QString::fromUtf8(daten.lies(QStringLiteral("VYK_Daten.txt"))).split(QStringLiteral("\r\n"))) {
                if (!z.startsWith(QLatin1String("CFC:")) || !z.contains(QLatin1String("Callsign:H3X-8QN")))
                    continue;
                for (const QString& teil : z.split(QChar(8)))
                    if (teil.startsWith(QLatin1String("2:")))
                        return teil.mid(2);
                return QStringLiteral("(keine Ladung)");
            }
            return QStringLiteral("(kein Carrier H3X-8QN)");
        };

        journal_test::sauberer_zustand();
        erster_start_vorbereiten(start_tag, ordner, daten, horizon);
        Erster_start::daten_neu_einlesen_starten(horizon, Uhr::jetzt_utc(), [] {});
        erster_start_zu_ende();
        speichern(daten);
        QCOMPARE(carrier_ladung(), QStringLiteral("tritium:2221"));

        echt_gestartet(start_tag, ordner, daten);
        Ticks_neuberechnung::zu_ende_fuehren();
        alles_neu_eingelesen(dienste, horizon);
        speichern(daten);
        QCOMPARE(carrier_ladung(), QStringLiteral("tritium:2221"));
    }

    // A first start whose period begins after the carrier's last status line meets goods moved
    // between ship and carrier before the next one: the carrier's figures are not known, nothing
    // stored disagrees with the game, and the error line stays empty. With the status line in
    // the period, a transfer beyond what it says the carrier holds or has free is told.
    void carrier_ladung_vor_dem_ersten_status_im_ersten_start_data()
    {
        QTest::addColumn<QString>("richtung");
        QTest::addColumn<QString>("ab"); // the period chosen, in seconds before the start at noon (UTC) on the 23rd
        QTest::addColumn<QString>("meldung");
        // The period begins on the local day it reaches back to, as the journals' names give theirs.
        const auto ab_tag = [](int tag) {
            return QString::number(QDateTime(QDate(2023, 4, tag), QTime(12, 0))
                                       .secsTo(QDateTime(QDate(2023, 4, 23), QTime(12, 0), QTimeZone::utc())));
        };
        const QString ab_19 = ab_tag(19);
        const QString ab_17 = ab_tag(17);
        QTest::newRow("zum Schiff, Zeitraum nach dem letzten Status") << "toship" << ab_19 << QString();
        QTest::newRow("zum Carrier, Zeitraum nach dem letzten Status") << "tocarrier" << ab_19 << QString();
        QTest::newRow("zum Schiff, Zeitraum mit dem Status")
            << "toship" << ab_17 << "Die Ladung des Carriers wäre unter 0 gefallen (-5)";
        QTest::newRow("zum Carrier, Zeitraum mit dem Status")
            << "tocarrier" << ab_17 << "Der freie Platz des Carriers wäre unter 0 gefallen (-5)";
    }
    void carrier_ladung_vor_dem_ersten_status_im_ersten_start()
    {
        QFETCH(QString, richtung);
        QFETCH(QString, ab);
        QFETCH(QString, meldung);
        TestOrdner ordner;
        TestOrdner daten;
        // The carrier empty and full, as its status says; the line of the 17th lies before a
        // period that begins on the 19th.
        const auto status = [](const char* zeit) {
            return QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"CarrierStats\", \"CarrierID\":3700000005, \"Callsign\":\"KRV-005\", "
                                  "\"Name\":\"DELTAS TRAEGER\", \"DockingAccess\":\"all\", \"FuelLevel\":900, \"SpaceUsage\":{ "
                                  "\"TotalCapacity\":25000, \"Crew\":0, \"Cargo\":0, \"CargoSpaceReserved\":0, \"ShipPacks\":0, "
                                  "\"ModulePacks\":0, \"FreeSpace\":0 } }")
                .arg(QLatin1String(zeit))
                .toUtf8();
        };
        const auto sitzung = [](const char* tag) {
            return QList<QByteArray>{
                QStringLiteral("{ \"timestamp\":\"2023-04-%1T10:00:01Z\", \"event\":\"LoadGame\", \"FID\":\"F500\", \"Commander\":\"Delta\", "
                               "\"Horizons\":true, \"Odyssey\":true, \"Ship\":\"Type9\", \"ShipID\":3, \"GameMode\":\"Solo\", "
                               "\"Credits\":1000000, \"Loan\":0 }")
                    .arg(QLatin1String(tag))
                    .toUtf8(),
                QStringLiteral("{ \"timestamp\":\"2023-04-%1T10:00:02Z\", \"event\":\"Location\", \"Docked\":true, \"StationName\":\"KRV-005\", "
                               "\"StationType\":\"FleetCarrier\", \"MarketID\":3700000005, \"StarSystem\":\"Iah Bulu\", "
                               "\"SystemAddress\":2868635706801, \"StarPos\":[ 1.00000, 2.00000, 3.00000 ] }")
                    .arg(QLatin1String(tag))
                    .toUtf8()};
        };
        ordner.schreibe(QStringLiteral("Journal.2023-04-17T100000.01.log"),
                        journal_von(QStringLiteral("Delta"), QStringLiteral("F500"), QStringLiteral("2023-04-17T10:00:00Z"),
                                    sitzung("17") + QList<QByteArray>{status("2023-04-17T10:05:00Z"),
                                                                       R"({ "timestamp":"2023-04-17T10:30:00Z", "event":"Shutdown" })"}));
        ordner.schreibe(
            QStringLiteral("Journal.2023-04-20T100000.01.log"),
            journal_von(QStringLiteral("Delta"), QStringLiteral("F500"), QStringLiteral("2023-04-20T10:00:00Z"),
                        sitzung("20")
                            + QList<QByteArray>{
                                R"({ "timestamp":"2023-04-20T10:01:00Z", "event":"Cargo", "Vessel":"Ship", "Count":5, "Inventory":[ { "Name":"gold", "Count":5, "Stolen":0 } ] })",
                                QStringLiteral("{ \"timestamp\":\"2023-04-20T10:02:00Z\", \"event\":\"CargoTransfer\", \"Transfers\":[ "
                                               "{ \"Type\":\"gold\", \"Count\":5, \"Direction\":\"%1\" } ] }")
                                    .arg(richtung)
                                    .toUtf8(),
                                status("2023-04-20T10:20:00Z"), R"({ "timestamp":"2023-04-20T10:30:00Z", "event":"Shutdown" })"}));

        journal_test::sauberer_zustand();
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        erster_start_vorbereiten(QDate(2023, 4, 23), ordner, daten, ab);
        // Every data file where the first start puts it: its own save at the end writes them.
        alle_daten_pfade(daten);
        Erster_start::daten_neu_einlesen_starten(ab, Uhr::jetzt_utc(), [] {});
        erster_start_zu_ende();
        // The transfer's text, if any, is the only one on the error line: nothing else failed.
        const QStringList zeile = korvane_test::texte(fehlerzeile);
        if (meldung.isEmpty()) {
            QVERIFY2(zeile.isEmpty(), qPrintable(zeile.join(u'\n')));
        } else {
            QVERIFY2(zeile.size() == 1 && zeile.front().contains(QLatin1String("Ladungsbuchung")) && zeile.front().contains(meldung),
                     qPrintable(zeile.join(u'\n')));
        }
        QVERIFY2(QFileInfo(daten.datei(QStringLiteral("VYK_Daten.txt"))).size() > 0, "Der erste Start hat nichts gespeichert");
        // The carrier's own status after it holds what the game says, either way.
        const auto cmdr = ea::cl_cmdrs.value(0);
        QVERIFY(cmdr && cmdr->cl_fc_daten);
        QCOMPARE(cmdr->name, QStringLiteral("Delta"));
        QCOMPARE(cmdr->cl_fc_daten->w_free_space, 0);
        QCOMPARE(cmdr->cl_fc_daten->e_callsign, QStringLiteral("KRV-005"));
    }

    // A transfer beyond the room the carrier's status gave is told when its line is first read,
    // by the first start: not again when the line is read again by a start over the saved data,
    // "Alle Daten löschen und neu einlesen" and "Alle Ticks neu berechnen", and a new line with
    // the same fault is told in its turn.
    void unter_null_einmal_je_zeile()
    {
        AufzeichnendeDienste dienste;
        TestOrdner ordner;
        TestOrdner daten;
        const QDate start_tag(2023, 4, 23);
        const QString horizon = QString::number(Journal_neuaufbau::k_tag_start_horizon);
        const QString name = QStringLiteral("Journal.2023-04-20T100000.01.log");
        const auto umladen = [](const char* zeit) {
            return QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"Cargo\", \"Vessel\":\"Ship\", \"Count\":5, \"Inventory\":[ "
                                  "{ \"Name\":\"gold\", \"Count\":5, \"Stolen\":0 } ] }\r\n"
                                  "{ \"timestamp\":\"%1\", \"event\":\"CargoTransfer\", \"Transfers\":[ { \"Type\":\"gold\", "
                                  "\"Count\":5, \"Direction\":\"tocarrier\" } ] }\r\n")
                .arg(QLatin1String(zeit))
                .toUtf8();
        };
        ordner.schreibe(
            name,
            journal_von(QStringLiteral("Delta"), QStringLiteral("F500"), QStringLiteral("2023-04-20T10:00:00Z"),
                        {R"({ "timestamp":"2023-04-20T10:00:01Z", "event":"LoadGame", "FID":"F500", "Commander":"Delta", "Horizons":true, "Odyssey":true, "Ship":"Type9", "ShipID":3, "GameMode":"Solo", "Credits":1000000, "Loan":0 })",
                         R"({ "timestamp":"2023-04-20T10:00:02Z", "event":"Location", "Docked":true, "StationName":"KRV-005", "StationType":"FleetCarrier", "MarketID":3700000005, "StarSystem":"Iah Bulu", "SystemAddress":2868635706801, "StarPos":[ 1.00000, 2.00000, 3.00000 ] })",
                         R"({ "timestamp":"2023-04-20T10:00:30Z", "event":"CarrierStats", "CarrierID":3700000005, "Callsign":"KRV-005", "Name":"DELTAS TRAEGER", "DockingAccess":"all", "FuelLevel":900, "SpaceUsage":{ "TotalCapacity":25000, "Crew":0, "Cargo":0, "CargoSpaceReserved":0, "ShipPacks":0, "ModulePacks":0, "FreeSpace":0 } })"})
                + umladen("2023-04-20T10:02:00Z"));
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        const QString meldung = QStringLiteral("Ladungsbuchung: Der freie Platz des Carriers wäre unter 0 gefallen (-5)");
        const auto gesagt = [&] {
            QStringList ladungsbuchung;
            for (const QString& t : korvane_test::texte(fehlerzeile))
                if (t.contains(QLatin1String("Ladungsbuchung")))
                    ladungsbuchung.append(t);
            return ladungsbuchung;
        };
        const auto pruefen = [&](const char* wann, qsizetype soll) {
            const QStringList ist = gesagt();
            QVERIFY2(ist.size() == soll && ist.filter(meldung).size() == soll,
                     qPrintable(QStringLiteral("%1: %2").arg(QString::fromUtf8(wann), ist.join(u'\n'))));
        };

        journal_test::sauberer_zustand();
        erster_start_vorbereiten(start_tag, ordner, daten, horizon);
        alle_daten_pfade(daten);
        Erster_start::daten_neu_einlesen_starten(horizon, Uhr::jetzt_utc(), [] {});
        erster_start_zu_ende();
        pruefen("erster Start", 1);
        speichern(daten);

        echt_gestartet(start_tag, ordner, daten, true);
        Ticks_neuberechnung::zu_ende_fuehren();
        pruefen("Neustart", 1);
        alles_neu_eingelesen(dienste, horizon);
        pruefen("Alle Daten löschen und neu einlesen", 1);
        Ticks_neuberechnung::ticks_neu_berechnen(true);
        Ticks_neuberechnung::zu_ende_fuehren();
        pruefen("Alle Ticks neu berechnen", 1);

        QFile datei(ordner.datei(name));
        QVERIFY(datei.open(QIODevice::Append));
        datei.write(umladen("2023-04-23T11:59:55Z"));
        datei.close();
        QVERIFY(Live_leser::letzte_datei_auf_veraenderung_pruefen().verteilt > 0);
        pruefen("neue Zeile", 2);
    }

    // What a line tells is told once over runs too. A journal read by the first start and older
    // than the week a start loads (so the saved progress no longer names it) holds a line that
    // tells something; it is told by the first start, and not again by the starts after it, nor
    // by a later run's "Bestehende Daten ergänzen" or "Alle Daten löschen und neu einlesen" over
    // the same period.
    void meldung_einmal_ueber_laeufe_data()
    {
        QTest::addColumn<QByteArray>("zeilen");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("Abgabe ohne Fraktion")
            << QByteArray(R"({ "timestamp":"2023-04-10T10:00:02Z", "event":"Docked", "StationName":"Metcalf Ring", "StationType":"Coriolis", "StarSystem":"Nanomam", "SystemAddress":2868635706802, "MarketID":3228595713, "StationFaction":{ "Name":"Dingos of Duwali" } })"
                          "\r\n"
                          R"({ "timestamp":"2023-04-10T10:01:00Z", "event":"RedeemVoucher", "Type":"CombatBond", "Amount":12345 })"
                          "\r\n")
            << QStringLiteral("Abgabe CB: Fraktion fehlt");
        QTest::newRow("Ladung unter null")
            << QByteArray(R"({ "timestamp":"2023-04-10T10:00:02Z", "event":"Location", "Docked":true, "StationName":"KRV-005", "StationType":"FleetCarrier", "MarketID":3700000005, "StarSystem":"Iah Bulu", "SystemAddress":2868635706801, "StarPos":[ 1.00000, 2.00000, 3.00000 ] })"
                          "\r\n"
                          R"({ "timestamp":"2023-04-10T10:00:30Z", "event":"CarrierStats", "CarrierID":3700000005, "Callsign":"KRV-005", "Name":"DELTAS TRAEGER", "DockingAccess":"all", "FuelLevel":900, "SpaceUsage":{ "TotalCapacity":25000, "Crew":0, "Cargo":0, "CargoSpaceReserved":0, "ShipPacks":0, "ModulePacks":0, "FreeSpace":0 } })"
                          "\r\n"
                          R"({ "timestamp":"2023-04-10T10:02:00Z", "event":"Cargo", "Vessel":"Ship", "Count":5, "Inventory":[ { "Name":"gold", "Count":5, "Stolen":0 } ] })"
                          "\r\n"
                          R"({ "timestamp":"2023-04-10T10:02:00Z", "event":"CargoTransfer", "Transfers":[ { "Type":"gold", "Count":5, "Direction":"tocarrier" } ] })"
                          "\r\n")
            << QStringLiteral("Ladungsbuchung: Der freie Platz des Carriers wäre unter 0 gefallen (-5)");
        // A line the program cannot evaluate: the arrival's position has two coordinates.
        QTest::newRow("Fehler bei der Auswertung")
            << QByteArray(R"({ "timestamp":"2023-04-10T10:00:02Z", "event":"Location", "Docked":false, "StarSystem":"Gamma", "SystemAddress":333, "StarPos":[ 1.00000, 2.00000 ] })"
                          "\r\n")
            << QStringLiteral("Fehler bei Auswertung von Event: Location");
    }
    void meldung_einmal_ueber_laeufe()
    {
        QFETCH(QByteArray, zeilen);
        QFETCH(QString, meldung);
        AufzeichnendeDienste dienste;
        TestOrdner ordner;
        TestOrdner daten;
        const QDate start_tag(2023, 4, 23);
        const QString horizon = QString::number(Journal_neuaufbau::k_tag_start_horizon);
        const QByteArray kopf = journal_von(QStringLiteral("Delta"), QStringLiteral("F500"), QStringLiteral("2023-04-10T10:00:00Z"),
                                            {R"({ "timestamp":"2023-04-10T10:00:01Z", "event":"LoadGame", "FID":"F500", "Commander":"Delta", "Horizons":true, "Odyssey":true, "Ship":"Type9", "ShipID":3, "GameMode":"Solo", "Credits":1000000, "Loan":0 })"});
        ordner.schreibe(QStringLiteral("Journal.2023-04-10T100000.01.log"), kopf + zeilen);
        ordner.schreibe(QStringLiteral("Journal.2023-04-22T100000.01.log"),
                        journal_von(QStringLiteral("Delta"), QStringLiteral("F500"), QStringLiteral("2023-04-22T10:00:00Z"),
                                    {R"({ "timestamp":"2023-04-22T10:00:05Z", "event":"Music", "MusicTrack":"NoTrack" })"}));
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        const auto pruefen = [&](const char* wann) {
            const QStringList gesagt = korvane_test::texte(fehlerzeile).filter(meldung);
            QVERIFY2(gesagt.size() == 1, qPrintable(QStringLiteral("%1: %2 mal").arg(QString::fromUtf8(wann)).arg(gesagt.size())));
        };

        journal_test::sauberer_zustand();
        erster_start_vorbereiten(start_tag, ordner, daten, horizon);
        alle_daten_pfade(daten);
        Erster_start::daten_neu_einlesen_starten(horizon, Uhr::jetzt_utc(), [] {});
        erster_start_zu_ende();
        pruefen("erster Start");
        speichern(daten);
        // The saved progress names the journals of the week the start loaded, not the old one.
        QVERIFY(gespeicherte_saetze(daten, {QStringLiteral("FLS:Journal.2023-04-10")}).isEmpty());

        echt_gestartet(start_tag, ordner, daten, true);
        Ticks_neuberechnung::zu_ende_fuehren();
        pruefen("Neustart");
        speichern(daten);

        echt_gestartet(start_tag.addDays(1), ordner, daten, true);
        Ticks_neuberechnung::zu_ende_fuehren();
        pruefen("zweiter Neustart");
        QVERIFY(Daten_bearbeitung::daten_neu_einlesen_starten(horizon));
        while (Journal_neuaufbau::timer_datiere_datenbank_auf_Action()) {
        }
        Ticks_neuberechnung::zu_ende_fuehren();
        pruefen("Bestehende Daten ergänzen");
        alles_neu_eingelesen(dienste, horizon);
        pruefen("Alle Daten löschen und neu einlesen");
        speichern(daten);

        echt_gestartet(start_tag.addDays(1), ordner, daten, true);
        QVERIFY(Daten_bearbeitung::daten_neu_einlesen_starten(horizon));
        while (Journal_neuaufbau::timer_datiere_datenbank_auf_Action()) {
        }
        Ticks_neuberechnung::zu_ende_fuehren();
        pruefen("Bestehende Daten ergänzen nach Neuaufbau und Neustart");
    }

    // The player flew west over midnight: the journal begun after the flight, at the evening's
    // local time, has a name of the day before the one begun at home after midnight. The week is
    // read a day at a step, and still in the order the files were written: the system scanned at
    // home is sold in the later file, and nothing of it stays unsold, as after the start-up read
    // of the period.
    void neuberechnung_liest_ueber_mitternacht_zurueckgestellte_uhr_in_ihrer_reihenfolge()
    {
        TestOrdner ordner;
        ordner.schreibe(QStringLiteral("Journal.2023-04-13T004949.01.log"), bio_journale::datei_namens(QStringLiteral("Journal.2023-04-12T034949.01.log")));
        ordner.schreibe(QStringLiteral("Journal.2023-04-12T230000.01.log"),
                        bio_journale::zeilen({
                            R"({"timestamp":"2023-04-12T05:00:00Z","event":"Fileheader","part":1,"language":"English/UK","Odyssey":true,"gameversion":"4.0.0.1904","build":"r308767/r0 "})",
                            R"({"timestamp":"2023-04-12T05:00:10Z","event":"Commander","FID":"F123456789","Name":"TEST"})",
                            R"({"timestamp":"2023-04-12T05:10:00Z","event":"MultiSellExplorationData","Discovered":[{"SystemName":"NGC 6530 Sector VO-R c4-10","NumBodies":8}],"BaseValue":312156,"Bonus":0,"TotalEarnings":312156})",
                            R"({"timestamp":"2023-04-12T05:20:00Z","event":"Shutdown"})"}));

        gestartet_am(QDate(2023, 4, 14), ordner.pfad());
        ticks_setzen(ticks_bis(QDate(2023, 4, 14)));
        Grund_funktionen::Starte_datei_ueberwachung();
        QCOMPARE(ungeliefert(), QStringList());
        Ticks_neuberechnung::ticks_neu_berechnen(true);
        Ticks_neuberechnung::zu_ende_fuehren();
        QCOMPARE(ungeliefert(), QStringList());
    }

    // A first start of "14 Tage", then the recompute of the week at its end: the recompute reads
    // no journal named before the period the first start read. A journal begun 16 days before the
    // start, whose events (the game left running) reach into the week, scans a system there; its
    // data stay out of the unsold data, as the first start left them.
    void neuberechnung_nach_erstem_start_liest_nicht_weiter_zurueck()
    {
        AufzeichnendeDienste dienste;
        TestOrdner ordner;
        TestOrdner daten;
        const QDate start_tag(2023, 4, 28);
        ordner.schreibe(QStringLiteral("Journal.2023-04-12T034949.01.log"),
                        bio_journale::datei_namens(QStringLiteral("Journal.2023-04-12T034949.01.log")).replace(
                            "{\"timestamp\":\"2023-04-12T04:12:00Z\",\"event\":\"Shutdown\"}",
                            "{\"timestamp\":\"2023-04-22T01:00:00Z\",\"event\":\"Music\",\"MusicTrack\":\"Exploration\"}"));
        ordner.schreibe(QStringLiteral("Journal.2023-04-25T100000.01.log"),
                        bio_journale::zeilen({
                            R"({"timestamp":"2023-04-25T09:00:00Z","event":"Fileheader","part":1,"language":"English/UK","Odyssey":true,"gameversion":"4.0.0.1904","build":"r308767/r0 "})",
                            R"({"timestamp":"2023-04-25T09:00:10Z","event":"Commander","FID":"F123456789","Name":"TEST"})",
                            R"({"timestamp":"2023-04-25T09:30:00Z","event":"Shutdown"})"}));

        journal_test::sauberer_zustand();
        gestartet_am(start_tag, ordner.pfad());
        ticks_setzen(ticks_bis(start_tag));
        daten_pfade(daten);
        zvf::e_daten_folder = daten.pfad();
        zvf::flag_erster_start = true;
        Erster_start::daten_neu_einlesen_starten(QString::number(14 * 86400), Uhr::jetzt_utc(), [] {});
        // Fourteen days before the start, on the local calendar: the 14th from UTC-12 to UTC+11.
        QCOMPARE(zvf::e_datei_start_datum_alle_dateien,
                 Uhr::jetzt_utc().addDays(-14).toLocalTime().toString(QStringLiteral("yyyyMMdd")));
        while (Journal_neuaufbau::timer_datiere_datenbank_auf_Action()) {
        }
        const QStringList nach_dem_einlesen = ungeliefert();
        QVERIFY(!nach_dem_einlesen.contains(bio_journale::k_system));
        Programm_start::timer_Starte_programm_Action([] { Grund_funktionen::Starte_datei_ueberwachung(); });
        QVERIFY(Datei_ein_und_ausgabe::speichern_abwarten());
        Ticks_neuberechnung::zu_ende_fuehren();
        QCOMPARE(ungeliefert(), nach_dem_einlesen);
        // Begun on the evening before the week, the same journal is read: its session goes on
        // inside the week.
        QCOMPARE(Datei_ein_und_ausgabe::journal_dateien_ueber_grenze(QStringLiteral("230413"), 20230413000000),
                 QStringList{QStringLiteral("Journal.2023-04-12T034949.01.log")});
    }

    // The game names a journal by the local time it began: after the clock went back, a new
    // journal's name sorts before files written earlier. Every way of reading takes the files in
    // the order they were written, as the live reader follows them: the first start over such a
    // folder gives the main data file that the same journals named in their order give (the file
    // records and the journal folder aside), and so do "Alle Daten löschen und neu einlesen",
    // "Bestehende Daten ergänzen" and "Alle Ticks neu berechnen" after it. A fourth file, begun
    // after the fixture's third and named in the same hour, sells the system's cartographic data:
    // read in the order of the names, the sale would come before the second file's scan of
    // body 3, and that scan would stay unsold. These files lie before the week of the start,
    // which holds one later session only: no start after a way of reading, and no recompute of
    // the week, reads them again in the right order and so mends what that way read.
    void journale_in_der_reihenfolge_ihres_beginns()
    {
        AufzeichnendeDienste dienste;
        const QDate start_tag(2023, 4, 22); // its week begins after the fixture's files
        const QString horizon = QString::number(Journal_neuaufbau::k_tag_start_horizon);
        // The main data file's lines but those naming the journal files and the folder, the
        // closing record and the window records.
        const auto daten_zeilen = [](const TestOrdner& daten) {
            QStringList zeilen;
            for (const QString& z : QString::fromUtf8(daten.lies(QStringLiteral("VYK_Daten.txt"))).split(QStringLiteral("\r\n"))) {
                const QString tag = z.left(4);
                if (tag != QLatin1String("ABS:") && tag != QLatin1String("WDD:") && tag != QLatin1String("WDW:")
                    && tag != QLatin1String("FLS:") && tag != QLatin1String("SOP:"))
                    zeilen.append(z);
            }
            return zeilen;
        };
        // The files of each way of reading, over the fixture's journals with the third one named
        // as the game named it (`wie_benannt`) or as if the clock had not gone back.
        const auto durchlauf = [&](bool wie_benannt) {
            QList<QStringList> staende;
            TestOrdner ordner;
            TestOrdner daten;
            for (const auto& [name, text] : bio_journale::dateien_mit_wiederholter_stunde()) {
                const bool dritte = name == bio_journale::k_name_der_wiederholten_stunde;
                ordner.schreibe(dritte && !wie_benannt ? QStringLiteral("Journal.2023-04-13T045000.01.log") : name, text);
            }
            ordner.schreibe(wie_benannt ? QStringLiteral("Journal.2023-04-13T025800.01.log")
                                        : QStringLiteral("Journal.2023-04-13T045800.01.log"),
                            bio_journale::zeilen({
                                R"({"timestamp":"2023-04-13T04:58:00Z","event":"Fileheader","part":1,"language":"English/UK","Odyssey":true,"gameversion":"4.0.0.1904","build":"r308767/r0 "})",
                                R"({"timestamp":"2023-04-13T04:58:10Z","event":"Commander","FID":"F123456789","Name":"TEST"})",
                                R"({"timestamp":"2023-04-13T04:59:00Z","event":"MultiSellExplorationData","Discovered":[{"SystemName":"NGC 6530 Sector VO-R c4-10","NumBodies":8}],"BaseValue":312156,"Bonus":0,"TotalEarnings":312156})",
                                R"({"timestamp":"2023-04-13T05:20:00Z","event":"Shutdown"})"}));
            ordner.schreibe(QStringLiteral("Journal.2023-04-21T100000.01.log"),
                            bio_journale::zeilen({
                                R"({"timestamp":"2023-04-21T10:00:00Z","event":"Fileheader","part":1,"language":"English/UK","Odyssey":true,"gameversion":"4.0.0.1904","build":"r308767/r0 "})",
                                R"({"timestamp":"2023-04-21T10:00:10Z","event":"Commander","FID":"F123456789","Name":"TEST"})",
                                R"({"timestamp":"2023-04-21T10:30:00Z","event":"Shutdown"})"}));
            // The first start from the start of Horizon, its start and recompute, and the quit.
            journal_test::sauberer_zustand();
            gestartet_am(start_tag, ordner.pfad());
            ticks_setzen(ticks_bis(start_tag));
            daten_pfade(daten);
            zvf::e_daten_folder = daten.pfad();
            zvf::flag_erster_start = true;
            zvf::e_datei_start_datum_alle_dateien = horizon;
            erster_start_zu_ende();
            speichern(daten);
            staende.append(daten_zeilen(daten));

            // A rebuild after a normal start, run to its end and saved: "Alle Daten löschen und
            // neu einlesen" (the question answered yes) or "Bestehende Daten ergänzen".
            const auto neu_einlesen = [&](bool loeschen) {
                echt_gestartet(start_tag, ordner, daten);
                Ticks_neuberechnung::zu_ende_fuehren();
                if (loeschen)
                    dienste.antworte(QStringLiteral("frage_ja_nein"), true);
                if (!(loeschen ? Daten_bearbeitung::alle_daten_loeschen(horizon)
                               : Daten_bearbeitung::daten_neu_einlesen_starten(horizon)))
                    return false;
                while (Journal_neuaufbau::timer_datiere_datenbank_auf_Action()) {
                }
                Ticks_neuberechnung::zu_ende_fuehren();
                speichern(daten);
                staende.append(daten_zeilen(daten));
                return true;
            };
            if (!neu_einlesen(true) || !neu_einlesen(false))
                return QList<QStringList>();

            // "Alle Ticks neu berechnen".
            echt_gestartet(start_tag, ordner, daten);
            Ticks_neuberechnung::zu_ende_fuehren();
            Ticks_neuberechnung::ticks_neu_berechnen(true);
            Ticks_neuberechnung::zu_ende_fuehren();
            speichern(daten);
            staende.append(daten_zeilen(daten));
            return staende;
        };

        const QList<QStringList> in_reihenfolge = durchlauf(false);
        QCOMPARE(in_reihenfolge.size(), 4);
        // The sale took the whole system: no unsold cartographic data of it is left.
        const QString system = QStringLiteral("STS:") + bio_journale::k_system + u';';
        for (const QStringList& zeilen : in_reihenfolge)
            QVERIFY2(zeilen.filter(system).isEmpty(), qPrintable(zeilen.filter(system).join(u'\n').left(300)));
        const QList<QStringList> zurueckgestellt = durchlauf(true);
        QCOMPARE(zurueckgestellt.size(), 4);
        const char* const wege[] = {"erster Start", "Löschen und neu einlesen", "Ergänzen", "Neuberechnung"};
        QStringList anders;
        for (int weg = 0; weg < 4; ++weg) {
            const QStringList& soll = in_reihenfolge.at(weg);
            const QStringList& ist = zurueckgestellt.at(weg);
            for (const QString& z : soll)
                if (!ist.contains(z))
                    qWarning().noquote() << wege[weg] << "fehlt:" << z.left(400);
            for (const QString& z : ist)
                if (!soll.contains(z))
                    qWarning().noquote() << wege[weg] << "anders:" << z.left(400);
            if (ist != soll)
                anders.append(QString::fromUtf8(wege[weg]));
        }
        // Every way named, not only the first that differs.
        QVERIFY2(anders.isEmpty(), qPrintable(anders.join(QStringLiteral(", "))));
    }

    // Two commanders play on one computer: Alpha's session ends with Shutdown while docked at his
    // own carrier; ten minutes later Bravo plays, still on foot when the program is first started
    // (his journal has no Shutdown yet, its last lines written just now). After the first start,
    // and after "Alle Daten löschen und neu einlesen", each commander's place and time are his
    // own last ones.
    void jeder_cmdr_behaelt_seinen_ort_data()
    {
        QTest::addColumn<bool>("loeschen");
        QTest::newRow("erster Start") << false;
        QTest::newRow("Alle Daten löschen und neu einlesen") << true;
    }
    void jeder_cmdr_behaelt_seinen_ort()
    {
        QFETCH(bool, loeschen);
        AufzeichnendeDienste dienste;
        TestOrdner ordner;
        TestOrdner daten;
        const QDate start_tag(2023, 4, 22); // the program starts at 12:00
        const auto kopf = [](const char* zeit) {
            return QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"Fileheader\", \"part\":1, \"language\":\"English/UK\", "
                                  "\"Odyssey\":true, \"gameversion\":\"4.0.0.1904\", \"build\":\"r308767/r0 \" }")
                .arg(QLatin1String(zeit))
                .toUtf8();
        };
        const auto laden = [](const char* zeit, const char* name, const char* fid) {
            return QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"LoadGame\", \"FID\":\"%3\", \"Commander\":\"%2\", "
                                  "\"Horizons\":true, \"Odyssey\":true, \"Ship\":\"Krait_Light\", \"ShipID\":42, "
                                  "\"GameMode\":\"Solo\", \"Credits\":1000000, \"Loan\":0 }")
                .arg(QLatin1String(zeit), QLatin1String(name), QLatin1String(fid))
                .toUtf8();
        };
        const auto musik = [](const char* zeit) {
            return QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"Music\", \"MusicTrack\":\"NoTrack\" }")
                .arg(QLatin1String(zeit))
                .toUtf8();
        };
        ordner.schreibe(
            QStringLiteral("Journal.2023-04-22T110000.01.log"),
            journal_von(QStringLiteral("Alpha"), QStringLiteral("F100"), QStringLiteral("2023-04-22T11:00:05Z"),
                        {laden("2023-04-22T11:00:06Z", "Alpha", "F100"),
                         angedockt("2023-04-22T11:00:10Z", "Metcalf Ring", "Iah Bulu", 2868635706801),
                         "{ \"timestamp\":\"2023-04-22T11:01:00Z\", \"event\":\"CarrierStats\", \"CarrierID\":3700000001, "
                         "\"Callsign\":\"ABC-123\", \"Name\":\"ALPHAS TRAEGER\", \"DockingAccess\":\"all\", \"FuelLevel\":900, "
                         "\"SpaceUsage\":{ \"TotalCapacity\":25000, \"Crew\":0, \"Cargo\":0, \"CargoSpaceReserved\":0, "
                         "\"ShipPacks\":0, \"ModulePacks\":0, \"FreeSpace\":25000 } }",
                         "{ \"timestamp\":\"2023-04-22T11:05:00Z\", \"event\":\"Undocked\", \"StationName\":\"Metcalf Ring\", "
                         "\"MarketID\":128000001 }",
                         musik("2023-04-22T11:06:00Z"), musik("2023-04-22T11:07:00Z"), musik("2023-04-22T11:08:00Z"),
                         "{ \"timestamp\":\"2023-04-22T11:10:00Z\", \"event\":\"Docked\", \"StationName\":\"ABC-123\", "
                         "\"StationType\":\"FleetCarrier\", \"StarSystem\":\"Iah Bulu\", \"SystemAddress\":2868635706801, "
                         "\"MarketID\":3700000001, \"StationFaction\":{ \"Name\":\"FleetCarrier\" } }",
                         musik("2023-04-22T11:20:00Z"), musik("2023-04-22T11:30:00Z"), musik("2023-04-22T11:39:00Z"),
                         "{ \"timestamp\":\"2023-04-22T11:40:00Z\", \"event\":\"Shutdown\" }"})
                .prepend(kopf("2023-04-22T11:00:00Z") + "\r\n"));
        ordner.schreibe(
            QStringLiteral("Journal.2023-04-22T115000.01.log"),
            journal_von(QStringLiteral("Bravo"), QStringLiteral("F200"), QStringLiteral("2023-04-22T11:50:05Z"),
                        {laden("2023-04-22T11:50:06Z", "Bravo", "F200"),
                         angedockt("2023-04-22T11:50:10Z", "Tanaka Port", "Duwali", 2007863694042),
                         musik("2023-04-22T11:51:00Z"), musik("2023-04-22T11:52:00Z"), musik("2023-04-22T11:53:00Z"),
                         musik("2023-04-22T11:54:00Z"),
                         "{ \"timestamp\":\"2023-04-22T11:55:00Z\", \"event\":\"Disembark\", \"SRV\":false, \"Taxi\":false, "
                         "\"Multicrew\":false, \"ID\":42, \"StarSystem\":\"Duwali\", \"SystemAddress\":2007863694042, "
                         "\"Body\":\"Tanaka Port\", \"BodyID\":20, \"OnStation\":true, \"OnPlanet\":false, "
                         "\"StationName\":\"Tanaka Port\", \"StationType\":\"Coriolis\", \"MarketID\":128000002 }",
                         musik("2023-04-22T11:56:00Z"), musik("2023-04-22T11:59:30Z"), musik("2023-04-22T11:59:45Z"),
                         musik("2023-04-22T11:59:50Z")})
                .prepend(kopf("2023-04-22T11:50:00Z") + "\r\n"));

        // Each commander's place and time as the main data file holds them: name -> "CPS | CLT".
        const auto orte = [&daten] {
            QMap<QString, QString> namen;
            QMap<QString, QString> ort;
            QMap<QString, QString> zeit;
            for (const QString& z : QString::fromUtf8(daten.lies(QStringLiteral("VYK_Daten.txt"))).split(QStringLiteral("\r\n"))) {
                const QStringList f = z.mid(4).split(u'\t');
                if (z.startsWith(QLatin1String("CDR:")) && f.size() >= 3)
                    namen[f.at(2)] = f.at(0);
                else if (z.startsWith(QLatin1String("CPS:")) && f.size() >= 2)
                    ort[f.at(0)] = f.at(1);
                else if (z.startsWith(QLatin1String("CLT:")) && f.size() >= 2)
                    zeit[f.at(0)] = f.at(1);
            }
            QMap<QString, QString> stand;
            for (auto it = namen.cbegin(); it != namen.cend(); ++it)
                stand[it.value()] = ort.value(it.key()).simplified() + QStringLiteral(" | ") + zeit.value(it.key());
            return stand;
        };
        const QMap<QString, QString> soll{
            {QStringLiteral("Alpha"), QStringLiteral("Iah Bulu Fleetcarrier ABC-123 gedockt | 20230422114000")},
            {QStringLiteral("Bravo"), QStringLiteral("Duwali Tanaka Port zu Fuß | 20230422115500")}};

        // The first start ("14 Tage") over both journals: its own save, and the quit's after it.
        journal_test::sauberer_zustand();
        erster_start_vorbereiten(start_tag, ordner, daten, QString());
        Erster_start::daten_neu_einlesen_starten(QString::number(14 * 86400), Uhr::jetzt_utc(), [] {});
        while (Journal_neuaufbau::timer_datiere_datenbank_auf_Action()) {
        }
        Programm_start::timer_Starte_programm_Action([] { Grund_funktionen::Starte_datei_ueberwachung(); });
        QVERIFY(Datei_ein_und_ausgabe::speichern_abwarten());
        QCOMPARE(orte(), soll);
        Ticks_neuberechnung::zu_ende_fuehren();
        speichern(daten);
        QCOMPARE(orte(), soll);
        if (!loeschen)
            return;

        // "Alle Daten löschen und neu einlesen" after a normal start, the question answered yes.
        echt_gestartet(start_tag, ordner, daten);
        Ticks_neuberechnung::zu_ende_fuehren();
        dienste.antworte(QStringLiteral("frage_ja_nein"), true);
        QVERIFY(Daten_bearbeitung::alle_daten_loeschen(QStringLiteral("20230415")));
        while (Journal_neuaufbau::timer_datiere_datenbank_auf_Action()) {
        }
        Ticks_neuberechnung::zu_ende_fuehren();
        speichern(daten);
        QCOMPARE(orte(), soll);
    }

    // The program started right after the game: the journal it goes on with holds a few lines
    // only (the header, the commander, the load and the arrival), read by the run before. The
    // start takes the game edition from its header all the same, whether the file has grown
    // since (its new scan then valued as a read of the whole file values it) or not (the
    // scheduler's first run sets the file's context).
    void kurzes_journal_beim_start_data()
    {
        QTest::addColumn<bool>("gewachsen");
        QTest::newRow("seit dem Beenden gewachsen") << true;
        QTest::newRow("ganz gelesen") << false;
    }
    void kurzes_journal_beim_start()
    {
        namespace hj = honk_journale;
        QFETCH(bool, gewachsen);
        AufzeichnendeDienste dienste;
        const QString tag = QStringLiteral("2023-04-22");
        const QList<QByteArray> zeilen = QByteArray(hj::zweite_datei(tag)).split('\n');
        // Fileheader (Odyssey), Commander, LoadGame, Location; then the scan of "Hunbinja 3".
        const QByteArray kopf = zeilen.mid(0, 4).join('\n') + '\n';
        const QByteArray mit_scan = zeilen.mid(0, 5).join('\n') + '\n';
        const auto max_wert = [] {
            const auto cmdr = ea::cl_cmdrs.value(Suchen::cmdr_index_aus_name_ermitteln(hj::k_cmdr));
            const auto system = cmdr ? journal_test::kartografie_von(*cmdr, hj::k_adresse).bei_adresse : nullptr;
            const auto body = system ? system->body(3) : nullptr;
            return body ? body->w_max_wert : qint64(-1);
        };
        const auto erster_start = [&](const TestOrdner& ordner, const TestOrdner& daten) {
            journal_test::sauberer_zustand();
            erster_start_vorbereiten(QDate(2023, 4, 23), ordner, daten, QStringLiteral("20230420"));
            erster_start_zu_ende();
            speichern(daten);
        };

        // What a read of the whole file gives the scanned body.
        qint64 erwartet = -1;
        {
            TestOrdner ordner;
            TestOrdner daten;
            ordner.schreibe(hj::name_2(tag), mit_scan);
            erster_start(ordner, daten);
            erwartet = max_wert();
            QVERIFY(erwartet > 0);
        }

        // The run before read the four lines and ended; the game plays on.
        TestOrdner ordner;
        TestOrdner daten;
        ordner.schreibe(hj::name_2(tag), kopf);
        erster_start(ordner, daten);
        QVERIFY(zvf::f_odyssey_flag);
        if (gewachsen)
            ordner.schreibe(hj::name_2(tag), mit_scan);

        echt_gestartet(QDate(2023, 4, 23), ordner, daten);
        if (!gewachsen) {
            Periodische_auswertung::lauf(1000000);
            QVERIFY(zvf::f_odyssey_flag);
            return;
        }
        QCOMPARE(max_wert(), erwartet);
        QVERIFY(zvf::f_odyssey_flag);
    }

    // A system honked before a quit, its bodies not scanned yet (worth 0 cr): the quit keeps it
    // with its honk mark and body count, so a scan after the restart values it as "Alle Ticks neu
    // berechnen" does, and the recompute then changes neither the item nor the unsold total.
    void gehonktes_system_ueber_beenden_und_neustart()
    {
        namespace hj = honk_journale;
        AufzeichnendeDienste dienste;
        TestOrdner ordner;
        TestOrdner daten;
        const QString tag = QStringLiteral("2023-04-22");
        ordner.schreibe(hj::name_1(tag), hj::erste_datei(tag));
        const auto item_zeilen = [&daten] { return gespeicherte_saetze(daten, {QStringLiteral("KUC:"), QStringLiteral("CKC:")}); };
        // The commander's items of the system, and the group's total.
        struct stand {
            QList<ed_item_kgb_cb_uc_ptr> items;
            qint64 summe = 0;
        };
        const auto ucc = [] {
            stand st;
            const auto cmdr = ea::cl_cmdrs.value(Suchen::cmdr_index_aus_name_ermitteln(hj::k_cmdr));
            for (const auto& g : cmdr ? cmdr->cl_items_kgb_etc : QList<ed_kgb_cb_uc_ptr>()) {
                if (g->e_typ != ed_kgb_cb_uc::k_kartographie)
                    continue;
                st.summe = g->m_ges_summe;
                for (const auto& item : g->cl_items)
                    if (item->cl_system && item->cl_system->e_name == hj::k_system)
                        st.items.append(item);
            }
            return st;
        };

        // The first start reads the file of the honk; the player quits.
        erster_start_vorbereiten(QDate(2023, 4, 23), ordner, daten, QStringLiteral("20230420"));
        erster_start_zu_ende();
        QCOMPARE(ucc().items.size(), 1);
        QCOMPARE(ucc().items.front()->m_wert, 0);
        speichern(daten);

        // The restart: the item is back as it was.
        echt_gestartet(QDate(2023, 4, 23), ordner, daten);
        Ticks_neuberechnung::zu_ende_fuehren();
        QCOMPARE(ucc().items.size(), 1);
        {
            const ed_systeme& s = *ucc().items.front()->cl_system;
            QVERIFY(s.flag_honk);
            QCOMPARE(s.w_total_body_count, 12);
            QCOMPARE(s.w_total_planet_count, 9);
            QCOMPARE(s.m_system_id, hj::k_adresse);
        }

        // The next session, read live: its scans value the item with the honk's bonus.
        ordner.schreibe(hj::name_2(tag), hj::zweite_datei(tag));
        Grund_funktionen::Starte_datei_ueberwachung();
        stand nach_neustart = ucc();
        QCOMPARE(nach_neustart.items.size(), 1);
        const qint64 wert = nach_neustart.items.front()->m_wert;
        const qint64 honk = nach_neustart.items.front()->cl_system->w_honk_bonus;
        const qint64 summe = nach_neustart.summe;
        QVERIFY(honk > 0);
        QCOMPARE(nach_neustart.items.front()->cl_system->w_total_body_count, 15);
        speichern(daten);
        const QStringList gespeichert = item_zeilen();

        // "Alle Ticks neu berechnen" over the week, both files.
        Ticks_neuberechnung::ticks_neu_berechnen(true);
        Ticks_neuberechnung::zu_ende_fuehren();
        const stand nach_neuberechnung = ucc();
        QCOMPARE(nach_neuberechnung.items.size(), 1);
        QCOMPARE(nach_neuberechnung.items.front()->cl_system->w_honk_bonus, honk);
        QCOMPARE(nach_neuberechnung.items.front()->m_wert, wert);
        QCOMPARE(nach_neuberechnung.summe, summe);
        speichern(daten);
        QCOMPARE(item_zeilen(), gespeichert);
    }

    // Two sessions in one system, the second begun by a game restart there or continuing the
    // journal in a new part, read by the first start's rebuild and saved; then "Bestehende
    // Daten ergänzen" and the full recompute of a new start, each saved. Every unsold item
    // names its system (one item for it), the item lines and the unsold totals stay as the
    // first read-in wrote them (the body count with them), and the organic analysis keeps the
    // planet it was made on.
    void neustart_im_system_ueber_neuaufbau_und_neuberechnung_data()
    {
        using neustart_journale::beginn;
        QTest::addColumn<int>("art");
        QTest::addColumn<bool>("kompakt");
        QTest::newRow("Neustart, Spiel-Layout") << int(beginn::neustart) << false;
        QTest::newRow("Neustart, kompakt") << int(beginn::neustart) << true;
        QTest::newRow("Teil 2 nach Continued") << int(beginn::nach_continued) << false;
    }
    void neustart_im_system_ueber_neuaufbau_und_neuberechnung()
    {
        namespace nj = neustart_journale;
        QFETCH(int, art);
        QFETCH(bool, kompakt);
        AufzeichnendeDienste dienste;
        TestOrdner ordner;
        const auto schreiben = [&](const QString& name, const QByteArray& text) {
            ordner.schreibe(name, kompakt ? nj::kompakt(text) : text);
        };
        schreiben(nj::k_datei_1, nj::erste_datei(nj::beginn(art)));
        schreiben(nj::k_datei_2, nj::zweite_datei(nj::beginn(art)));
        TestOrdner daten;
        const auto item_zeilen = [&daten] { return gespeicherte_saetze(daten, {QStringLiteral("KUC:")}); };
        // The unsold totals of the commander's groups, and the systems of its cartographic items.
        const auto summen = [] {
            QStringList s;
            const auto cmdr = ea::cl_cmdrs.value(Suchen::cmdr_index_aus_name_ermitteln(nj::k_cmdr));
            for (const auto& g : cmdr ? cmdr->cl_items_kgb_etc : QList<ed_kgb_cb_uc_ptr>()) {
                s.append(g->e_typ + u'=' + QString::number(g->m_ges_summe));
                if (g->e_typ == ed_kgb_cb_uc::k_kartographie)
                    for (const auto& item : g->cl_items)
                        s.append(item->cl_system->e_name + u'/' + QString::number(item->cl_system->w_total_body_count));
            }
            return s;
        };

        // The first start: the rebuild of the journals from 20 April on, saved at its end.
        erster_start_vorbereiten(QDate(2023, 4, 23), ordner, daten, QStringLiteral("20230420"));
        while (Journal_neuaufbau::timer_datiere_datenbank_auf_Action()) {
        }
        QCOMPARE(ea::e_aktueller_cmdr, nj::k_cmdr);
        QCOMPARE(ea::e_aktuelles_system, nj::k_system);
        speichern(daten);
        const QStringList gespeichert = item_zeilen();
        const QStringList stand = summen();
        // One item, named, with the discovery scan's 9 + 3 bodies; the analysis at the value the
        // tests' empty species table gives.
        QCOMPARE(stand, (QStringList{QStringLiteral("UCC=7032"), nj::k_system + QStringLiteral("/12"),
                                     QStringLiteral("BIO=1000000")}));
        QCOMPARE(gespeichert.filter(QStringLiteral("STS:")).size(), 1);
        QCOMPARE(gespeichert.filter(QStringLiteral("BIO:") + nj::k_koerper + u';').size(), 1);

        // "Bestehende Daten ergänzen": the same journals read again over the data.
        nur_geladen(ordner, daten);
        QVERIFY(Daten_bearbeitung::daten_neu_einlesen_starten(QString::number(14 * 86400)));
        while (Journal_neuaufbau::timer_datiere_datenbank_auf_Action()) {
        }
        Ticks_neuberechnung::zu_ende_fuehren();
        speichern(daten);
        QCOMPARE(summen(), stand);
        QCOMPARE(item_zeilen(), gespeichert);

        // A new start and the full recompute.
        neu_gestartet_und_neu_berechnet(ordner, daten);
        speichern(daten);
        QCOMPARE(summen(), stand);
        QCOMPARE(item_zeilen(), gespeichert);
        QCOMPARE(dienste.anzahl(QStringLiteral("meldung")), 0);
    }

    // The journal folder gone (a drive not mounted), from the start of the recompute or from a
    // later day on: the user is asked once per recompute, whatever the answer the job ends and
    // gives the window back, and a save afterwards asks nothing more. Gone from the start,
    // nothing of what was read is lost: the active and the finished missions, the ticks' rows
    // and the records of the journal files read stay as they were.
    void fehlender_journal_ordner_fragt_einmal_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<int>("schritte_vorher");
        QTest::newRow("1. Start, Ordner fehlt von Anfang an") << 0 << 0;
        QTest::newRow("Programm beenden, Ordner fehlt von Anfang an") << 1 << 0;
        QTest::newRow("1. Start, Ordner fehlt ab dem dritten Tag") << 0 << 3;
    }
    void fehlender_journal_ordner_fragt_einmal()
    {
        QFETCH(int, antwort);
        QFETCH(int, schritte_vorher);
        AufzeichnendeDienste dienste;
        TestOrdner ordner;
        sitzung_ueber_mitternacht_schreiben(ordner);
        eingelesen_vom_10_april_an(ordner);
        const wochen_stand vorher = stand_der_woche();
        QVERIFY(!vorher.aktive.isEmpty());
        // Missions finished inside the week and booked into ticks: the lists a recompute empties
        // and cannot fill again without the journals.
        QVERIFY(!vorher.beendete.isEmpty());
        QVERIFY(!vorher.tick_zeilen.isEmpty());
        const auto datei_namen = [] {
            QStringList namen;
            for (const auto& d : std::as_const(Grund_funktionen::geladene_dateien))
                namen.append(d->e_datei_name);
            return namen;
        };
        const QStringList dateien = datei_namen();
        QVERIFY(!dateien.isEmpty());
        const QString weg = ordner.pfad() + QStringLiteral("nicht_eingehaengt/");

        for (int lauf = 1; lauf <= 2; ++lauf) {
            TestOrdner daten;
            daten_pfade(daten);
            Datei_ein_und_ausgabe::allgemeiner_daten_pfad = daten.datei(QStringLiteral("VYK_Allgemein.txt"));
            zvf::flag_alle_daten_speichern = true;
            Datei_ein_und_ausgabe::e_gamefolder_pfad = ordner.pfad();
            zvf::flag_erster_start = false;
            dienste.leeren();
            dienste.antworte(QStringLiteral("warn_dialog"), antwort);
            QSignalSpy erster_start(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::erster_start_zeigen);
            QSignalSpy auswertung_an(&Periodische_auswertung::meldungen(), &haupt_fenster_meldungen::scheduler_starten);
            // Gone from the start: gone when the recompute begins, which empties the lists only
            // where it can read them again.
            if (schritte_vorher == 0)
                Datei_ein_und_ausgabe::e_gamefolder_pfad = weg;
            Ticks_neuberechnung::ticks_neu_berechnen(true);
            for (int i = 0; i < schritte_vorher; ++i)
                QVERIFY(Ticks_neuberechnung::schritt());
            Datei_ein_und_ausgabe::e_gamefolder_pfad = weg;
            Ticks_neuberechnung::zu_ende_fuehren();
            QVERIFY(!Ticks_neuberechnung::laeuft());
            QCOMPARE(dienste.anzahl(QStringLiteral("warn_dialog")), 1);
            // "Programm beenden" ends the program once the step has returned, with the data
            // saved as a quit saves them.
            QCOMPARE(dienste.anzahl(QStringLiteral("anwendung_beenden")), 0);
            QCoreApplication::processEvents();
            QCOMPARE(dienste.anzahl(QStringLiteral("anwendung_beenden")), antwort == 1 ? 1 : 0);
            QCOMPARE(QFileInfo::exists(Datei_ein_und_ausgabe::daten_pfad), antwort == 1);
            // "1. Start initialisieren" opens the first-start window and leaves the periodic
            // evaluation off, which would otherwise ask again every ten seconds.
            QCOMPARE(erster_start.size(), antwort == 0 ? 1 : 0);
            QCOMPARE(auswertung_an.size(), antwort == 0 ? 0 : 1);
            // Cut off from the start, the week keeps what it had; cut off later, what was read.
            if (schritte_vorher == 0) {
                vergleiche(stand_der_woche(), vorher);
                if (QTest::currentTestFailed())
                    return;
                QCOMPARE(datei_namen(), dateien);
            }
            speichern(daten);
            QCOMPARE(dienste.anzahl(QStringLiteral("warn_dialog")), 1);
        }
        zvf::flag_erster_start = false;
    }

    // The folder gone while the evaluation runs (a drive that dropped, a folder renamed away for
    // a moment): the recompute every ten seconds asks nobody; the error line says the folder is
    // missing, the periodic evaluation stays on as it was and the week keeps what it had. Back,
    // the next recompute reads on, a journal written meanwhile included.
    void periodisch_ohne_journal_ordner_wartet()
    {
        AufzeichnendeDienste dienste;
        TestOrdner ordner;
        sitzung_ueber_mitternacht_schreiben(ordner);
        eingelesen_vom_10_april_an(ordner);
        const QStringList aktive = stand_der_woche().aktive;
        QVERIFY(!aktive.isEmpty());
        zvf::flag_erster_start = false;
        zvf::flag_periodische_tick_auswertung = 1;
        QSignalSpy fehler(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        QSignalSpy erster_start(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::erster_start_zeigen);
        const QString da = ordner.pfad();
        const QString weg = QDir::cleanPath(da) + QStringLiteral("-weg");
        QVERIFY(QDir().rename(da, weg));

        for (int i = 0; i < 3; ++i)
            Ticks_neuberechnung::ticks_neu_berechnen(false);
        QCOMPARE(dienste.anzahl(QStringLiteral("warn_dialog")), 0);
        QCOMPARE(dienste.anzahl(QStringLiteral("anwendung_beenden")), 0);
        QCOMPARE(erster_start.size(), 0);
        QVERIFY(!zvf::flag_erster_start);
        QCOMPARE(zvf::flag_periodische_tick_auswertung, qint64(1));
        QVERIFY(Periodische_auswertung::live_auswertung_an());
        QCOMPARE(stand_der_woche().aktive, aktive);
        QCOMPARE(fehler.size(), 1);
        QVERIFY2(texte(fehler).front().contains(QStringLiteral("nicht erreichbar")), qPrintable(texte(fehler).front()));

        const QString neu = QStringLiteral("Journal.2023-04-23T090000.01.log");
        QFile f(weg + u'/' + neu);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{ \"timestamp\":\"2023-04-23T09:00:00Z\", \"event\":\"Fileheader\", \"part\":1 }\r\n");
        f.close();
        QVERIFY(QDir().rename(weg, QDir::cleanPath(da)));
        Ticks_neuberechnung::ticks_neu_berechnen(false);
        QVERIFY(Datei_ein_und_ausgabe::suche_geladenen_datei_index(neu) >= 0);
        QCOMPARE(dienste.anzahl(QStringLiteral("warn_dialog")), 0);
        QCOMPARE(stand_der_woche().aktive, aktive);
    }

    // An item removed by hand stays removed through the next full recompute.
    void entferntes_item_bleibt_entfernt()
    {
        KORVANE_ECHTE_DATEN(journal_ordner(), "Journal.2023-04-*.log");
        gestartet_am(QDate(2023, 4, 23), journal_ordner() + u'/');
        ticks_setzen(wochen_ticks());
        Ticks_neuberechnung::ticks_neu_berechnen(true);
        Ticks_neuberechnung::zu_ende_fuehren();
        const auto cmdr = ea::cl_cmdrs.value(ea::w_aktueller_cmdr_index);
        QVERIFY(cmdr);
        qsizetype g = 0;
        while (g < cmdr->cl_items_kgb_etc.size() && cmdr->cl_items_kgb_etc.at(g)->cl_items.size() < 2)
            ++g;
        QVERIFY(g < cmdr->cl_items_kgb_etc.size());
        const auto gruppe = cmdr->cl_items_kgb_etc.at(g);
        const qsizetype anzahl = gruppe->cl_items.size();
        const qint64 summe = gruppe->m_ges_summe;
        const ed_item_kgb_cb_uc entfernt = *gruppe->cl_items.at(1);
        QVERIFY(Grund_funktionen::gutschein_entfernen(QStringLiteral("%1;1").arg(g)));

        Ticks_neuberechnung::ticks_neu_berechnen(true);
        Ticks_neuberechnung::zu_ende_fuehren();
        QCOMPARE(gruppe->cl_items.size(), anzahl - 1);
        QCOMPARE(gruppe->m_ges_summe, summe - entfernt.m_wert);
        for (const auto& item : std::as_const(gruppe->cl_items))
            QVERIFY(item->m_time != entfernt.m_time || item->w_zeile != entfernt.w_zeile);
    }
};

QTEST_GUILESS_MAIN(tst_ticks_neuberechnung)
#include "tst_ticks_neuberechnung.moc"
