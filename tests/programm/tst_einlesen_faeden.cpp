// The read-in on one thread and on many gives the same, record by record: every way of reading
// (the first start, the start after it, "Alle Ticks neu berechnen", "Bestehende Daten ergänzen",
// "Alle Daten löschen und neu einlesen") saves the same data files, books the same tick results
// and tells the same on the error line and in the log, in the same order, whether one thread
// reads, prepares and evaluates every file or threads of their own prepare the files ahead. Over
// the project's journals, and over a folder with a damaged journal, an empty one and entries that
// are no journal file at all.

#include "bgs/tick_ergebnis_dump.h"
#include "bgs/tick_liste.h"
#include "bgs/tick_quellen.h"
#include "core/aenderungs_meldungen.h"
#include "core/datei_ein_und_ausgabe_zustand.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/journal_vorbereitung.h"
#include "programm/daten_bearbeitung.h"
#include "programm/erster_start.h"
#include "programm/journal_ablauf.h"
#include "programm/journal_neuaufbau.h"
#include "programm/neuberechnung_test_hilfe.h"
#include "programm/programm_start.h"
#include "programm/ticks_neuberechnung.h"
#include "store/datei_ein_und_ausgabe.h"
#include "support/rohr_wache.h"
#include "support/test_umgebung.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace korvane_test;
using namespace neuberechnung_test;
namespace dio = Datei_ein_und_ausgabe;
namespace ea = Event_auswertung;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

const QString k_dateien[] = {QStringLiteral("VYK_Daten.txt"), QStringLiteral("VYK_Sternensysteme.txt"),
                             QStringLiteral("VYK_sonstige_Daten.txt")};

// The warnings written to the log while one is alive, in order.
class protokoll_mitschrift {
public:
    protokoll_mitschrift()
    {
        s_aktiv = this;
        m_vorher = qInstallMessageHandler([](QtMsgType art, const QMessageLogContext& kontext, const QString& text) {
            if (art == QtWarningMsg && s_aktiv)
                s_aktiv->zeilen.append(QString::fromUtf8(kontext.category) + u' ' + text);
        });
    }
    ~protokoll_mitschrift()
    {
        qInstallMessageHandler(m_vorher);
        s_aktiv = nullptr;
    }
    QStringList zeilen;

private:
    static inline protokoll_mitschrift* s_aktiv = nullptr; // kein Modulzustand: the test's own log capture
    QtMessageHandler m_vorher = nullptr;
};

// What a way of reading left: the records of the three data files (the closing records and the
// window records aside: a save's id, and a program without windows), the booked tick results,
// the texts of the error line and the log's warnings.
struct stand {
    QString weg;
    QList<QStringList> saetze;
    QStringList ticks;
    QStringList fehlerzeile;
    QStringList protokoll;
};

QList<QStringList> gespeicherte_dateien(const TestOrdner& daten)
{
    QList<QStringList> alle;
    for (const QString& datei : k_dateien) {
        QStringList zeilen;
        for (const QString& z : QString::fromUtf8(daten.lies(datei)).split(QStringLiteral("\r\n")))
            if (!z.startsWith(QStringLiteral("ABS:")) && !z.startsWith(QStringLiteral("WDD:"))
                && !z.startsWith(QStringLiteral("WDW:")))
                zeilen.append(z);
        alle.append(zeilen);
    }
    return alle;
}

// Every module at its start values with `faeden` threads for the read-in, started on `tag` over
// `ordner` with every data file in `daten`.
void neu_aufgesetzt(int faeden, const QDate& tag, const TestOrdner& ordner, const TestOrdner& daten)
{
    journal_test::sauberer_zustand();
    dio::w_einlese_faeden = faeden;
    gestartet_am(tag, ordner.pfad());
    alle_daten_pfade(daten);
    daten_pfade(daten);
}

// Each way of reading in the order a player meets them, with `faeden` threads, into `daten`
// (emptied first).
QList<stand> alle_wege(int faeden, const QDate& tag, const TestOrdner& ordner, const TestOrdner& daten)
{
    for (const QString& name : QDir(daten.pfad()).entryList(QDir::Files | QDir::Hidden))
        QFile::remove(daten.datei(name));
    AufzeichnendeDienste dienste;
    QList<stand> staende;
    QSignalSpy fehler(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
    protokoll_mitschrift protokoll;
    qsizetype protokoll_ab = 0;
    const auto festhalten = [&](const QString& weg) {
        speichern(daten);
        staende.append({weg, gespeicherte_dateien(daten), ea::tick_ergebnisse_als_zeilen(), texte(fehler),
                        protokoll.zeilen.mid(protokoll_ab)});
        fehler.clear();
        protokoll_ab = protokoll.zeilen.size();
    };

    // The first start: the data files looked for (none there), the read-in from the start of
    // Horizon, the start and its recompute.
    neu_aufgesetzt(faeden, tag, ordner, daten);
    ticks_setzen(ticks_bis(tag));
    if (!Datei_ein_und_ausgabe::checke_dateien())
        return {};
    zvf::flag_erster_start = true;
    zvf::flag_alle_systeme_speichern = true;
    zvf::e_daten_folder = daten.pfad();
    Erster_start::daten_neu_einlesen_starten(QString::number(Journal_neuaufbau::k_tag_start_horizon), Uhr::jetzt_utc(), [] {});
    while (Journal_neuaufbau::timer_datiere_datenbank_auf_Action()) {
    }
    Programm_start::timer_Starte_programm_Action([] { Grund_funktionen::Starte_datei_ueberwachung(); });
    Ticks_neuberechnung::zu_ende_fuehren();
    festhalten(QStringLiteral("erster Start"));

    // The start after it: the data files loaded, the journals read on from where they end.
    const auto gestartet = [&] {
        neu_aufgesetzt(faeden, tag, ordner, daten);
        ticks_setzen(ticks_bis(tag));
        Datei_ein_und_ausgabe::checke_dateien();
        Programm_start::timer_Starte_programm_Action([] { Grund_funktionen::Starte_datei_ueberwachung(); });
    };
    gestartet();
    festhalten(QStringLiteral("Start"));
    Ticks_neuberechnung::zu_ende_fuehren();
    festhalten(QStringLiteral("Neuberechnung beim Start"));

    Ticks_neuberechnung::ticks_neu_berechnen(true);
    Ticks_neuberechnung::zu_ende_fuehren();
    festhalten(QStringLiteral("Alle Ticks neu berechnen"));

    if (!Daten_bearbeitung::daten_neu_einlesen_starten(QString::number(Journal_neuaufbau::k_tag_start_horizon)))
        return {};
    while (Journal_neuaufbau::timer_datiere_datenbank_auf_Action()) {
    }
    Ticks_neuberechnung::zu_ende_fuehren();
    festhalten(QStringLiteral("Bestehende Daten ergänzen"));

    gestartet();
    Ticks_neuberechnung::zu_ende_fuehren();
    dienste.antworte(QStringLiteral("frage_ja_nein"), true);
    if (!Daten_bearbeitung::alle_daten_loeschen(QString::number(Journal_neuaufbau::k_tag_start_horizon)))
        return {};
    while (Journal_neuaufbau::timer_datiere_datenbank_auf_Action()) {
    }
    Ticks_neuberechnung::zu_ende_fuehren();
    festhalten(QStringLiteral("Alle Daten löschen und neu einlesen"));
    return staende;
}

// The first difference of two lists of records, named; empty when they are equal.
QString erster_unterschied(const QString& was, const QStringList& ist, const QStringList& soll)
{
    for (qsizetype i = 0; i < std::max(ist.size(), soll.size()); ++i) {
        const QString a = ist.value(i, QStringLiteral("(fehlt)"));
        const QString b = soll.value(i, QStringLiteral("(fehlt)"));
        if (a != b)
            return QStringLiteral("%1, Satz %2 von %3/%4:\n  viele Fäden: %5\n  ein Faden:   %6")
                .arg(was)
                .arg(i + 1)
                .arg(ist.size())
                .arg(soll.size())
                .arg(a.left(400), b.left(400));
    }
    return {};
}

// A damaged journal: a line cut off inside, bytes that are no UTF-8, a chat message holding a
// line's start, a compact line, a line without its end, and a last line the game is still
// writing.
QByteArray beschaedigtes_journal()
{
    return QByteArray(R"({ "timestamp":"2023-04-21T09:00:00Z", "event":"Fileheader", "part":1, "language":"English/UK", "Odyssey":true, "gameversion":"4.0.0.1904", "build":"r308767/r0 " })" "\r\n"
                      R"({ "timestamp":"2023-04-21T09:00:05Z", "event":"Commander", "FID":"F300", "Name":"Charlie" })" "\r\n"
                      R"({ "timestamp":"2023-04-21T09:00:10Z", "event":"Docked", "StationName":"Abr)" "\r\n"
                      "\xff\xfe\x01 kein Text \x80\x81\r\n"
                      "{ \"timestamp\":\"2023-04-21T09:01:00Z\", \"event\":\"ReceiveText\", \"From\":\"B\xc3\xa4" "cker\", "
                      "\"Message\":\"{ \\\"timestamp\\\":\\\"x\\\" } Gr\xc3\xbc\xc3\x9f" "e\", \"Channel\":\"local\" }\n"
                      R"({"timestamp":"2023-04-21T09:02:00Z","event":"Music","MusicTrack":"Supercruise"})" "\n"
                      R"({ "timestamp":"2023-04-21T09:03:00Z", "event":"Location" )" "\r\n"
                      R"({ "timestamp":"2023-04-21T09:04:00Z", "event":"FSDJump", "StarSystem":"Sol", "SystemAddress":10477373803, "StarPos":[0.00000,0.00000,0.00000], "SystemFaction":{ "Name":"Mother Gaia" }, "Factions":[ { "Name":"Mother Gaia", "FactionState":"None", "Influence":0.5 } ] })" "\r\n"
                      R"({ "timestamp":"2023-04-21T09:05:00Z", "event":"Docked", "StationName":"Abraham Lincoln", "StationType":"Orbis", "StarSystem":"Sol", "SystemAddress":10477373803, "MarketID":128016640, "StationFaction":{ "Name":"Mother Gaia" } })" "\r\n"
                      "{ \"timestamp\":\"2023-04-21T09:06:00Z\", \"event\":\"Shutd");
}

}

class tst_einlesen_faeden : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { init_test_umgebung(); }
    void cleanup() { Uhr::echte_zeit(); }

    void ein_faden_und_viele_geben_dasselbe_data()
    {
        QTest::addColumn<bool>("beschaedigt");
        QTest::addColumn<int>("viele");
        QTest::newRow("Journale des Projekts, 8 Fäden") << false << 8;
        QTest::newRow("beschädigt, leer und keine Dateien, 3 Fäden") << true << 3;
        QTest::newRow("beschädigt, leer und keine Dateien, 16 Fäden") << true << 16;
    }
    void ein_faden_und_viele_geben_dasselbe()
    {
        QFETCH(bool, beschaedigt);
        QFETCH(int, viele);
        KORVANE_ECHTE_DATEN(journal_ordner(), "Journal*.log");
        TestOrdner ordner;
        TestOrdner daten;
        QDate tag(2025, 7, 1);
        std::unique_ptr<RohrWache> rohr;
        const QDir quelle(journal_ordner());
        if (!beschaedigt) {
            for (const QString& name : quelle.entryList({QStringLiteral("Journal*.log")}, QDir::Files, QDir::Name))
                ordner.kopiere_hinein(quelle.filePath(name));
        } else {
            tag = QDate(2023, 4, 23);
            for (const char* name : {"Journal.2023-04-20T070337.01.log", "Journal.2023-04-21T173137.01.log",
                                     "Journal.2023-04-22T072018.01.log", "Journal.2023-04-22T122232.01.log"}) {
                KORVANE_ECHTE_DATEN(journal_ordner(), QLatin1String(name));
                ordner.kopiere_hinein(quelle.filePath(QLatin1String(name)));
            }
            ordner.schreibe(QStringLiteral("Journal.2023-04-21T090000.01.log"), beschaedigtes_journal());
            ordner.schreibe(QStringLiteral("Journal.2023-04-21T080000.01.log"), {});
            ordner.schreibe(QStringLiteral("Journal.2023-04-21T100000.01.log"),
                            "\xEF\xBB\xBF" R"({ "timestamp":"2023-04-21T10:00:00Z", "event":"Fileheader", "part":1 })" "\r\n"
                            R"({ "timestamp":"2023-04-21T10:00:05Z", "event":"Commander", "FID":"F300", "Name":"Charlie" })" "\r\n");
            rohr = std::make_unique<RohrWache>(ordner.datei(QStringLiteral("Journal.2023-04-21T110000.01.log")));
            QVERIFY(rohr->ok());
            QVERIFY(QFile::link(ordner.datei(QStringLiteral("weg.log")), ordner.datei(QStringLiteral("Journal.2023-04-21T120000.01.log"))));
        }

        const QList<stand> einer = alle_wege(1, tag, ordner, daten);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(einer.size(), 6);
        const QList<stand> mehrere = alle_wege(viele, tag, ordner, daten);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(mehrere.size(), einer.size());
        for (qsizetype w = 0; w < einer.size(); ++w) {
            const stand& a = mehrere.at(w);
            const stand& b = einer.at(w);
            for (qsizetype d = 0; d < b.saetze.size(); ++d) {
                const QString f = erster_unterschied(b.weg + QStringLiteral(": ") + k_dateien[d], a.saetze.at(d), b.saetze.at(d));
                QVERIFY2(f.isEmpty(), qPrintable(f));
            }
            for (const auto& [was, ist, soll] : {std::tuple{QStringLiteral("Tickergebnisse"), a.ticks, b.ticks},
                                                 std::tuple{QStringLiteral("Fehlerzeile"), a.fehlerzeile, b.fehlerzeile},
                                                 std::tuple{QStringLiteral("Protokoll"), a.protokoll, b.protokoll}}) {
                const QString f = erster_unterschied(b.weg + QStringLiteral(": ") + was, ist, soll);
                QVERIFY2(f.isEmpty(), qPrintable(f));
            }
        }
        // The journals were read: the first start saved systems, and the damaged folder told
        // its faults.
        QVERIFY(einer.front().saetze.at(1).size() > 2);
        if (beschaedigt) {
            QVERIFY(!einer.front().fehlerzeile.isEmpty());
            QVERIFY(!einer.front().protokoll.isEmpty());
            QCOMPARE(rohr->geoeffnet(), 0);
        }
    }
};

QTEST_GUILESS_MAIN(tst_einlesen_faeden)
#include "tst_einlesen_faeden.moc"
