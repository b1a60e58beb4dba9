// The read-in on one thread and on many gives the same, record by record: every way of reading
// (the first start, the start after it, "Alle Ticks neu berechnen", "Bestehende Daten ergänzen",
// "Alle Daten löschen und neu einlesen") saves the same data files, books the same tick results
// and tells the same on the error line and in the log, in the same order, whether one thread
// reads, prepares and evaluates every file or threads of their own prepare the files ahead. Over
// the project's journals, and over a folder with a damaged journal, an empty one and entries that
// are no journal file at all. And a start that finds journals it has not read yet gives, with
// one thread and with many, what the live reader gives for the same lines: a fault both ways of
// a start share shows only beside a way that reads otherwise.

#include "bgs/tick_ergebnis_dump.h"
#include "bgs/tick_liste.h"
#include "bgs/tick_quellen.h"
#include "core/aenderungs_meldungen.h"
#include "core/datei_ein_und_ausgabe_zustand.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/journal_dateien.h"
#include "journal/journal_vorbereitung.h"
#include "journal/live_leser.h"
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
#include <QMap>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace korvane_test;
using namespace neuberechnung_test;
namespace dio = Datei_ein_und_ausgabe;
namespace ea = Event_auswertung;
namespace zvf = zentrale_variablen_festlegungen;

namespace {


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
    if (!Datei_ein_und_ausgabe::speichern_abwarten())
        return {};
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

// The first difference of two lists of records, named, each list by the way that made it;
// empty when they are equal.
QString erster_unterschied(const QString& was, const QStringList& ist, const QStringList& soll,
                           const QString& ist_weg = QStringLiteral("viele Fäden"),
                           const QString& soll_weg = QStringLiteral("ein Faden"))
{
    for (qsizetype i = 0; i < std::max(ist.size(), soll.size()); ++i) {
        const QString a = ist.value(i, QStringLiteral("(fehlt)"));
        const QString b = soll.value(i, QStringLiteral("(fehlt)"));
        if (a != b)
            return QStringLiteral("%1, Satz %2 von %3/%4:\n  %5: %6\n  %7: %8")
                .arg(was)
                .arg(i + 1)
                .arg(ist.size())
                .arg(soll.size())
                .arg(ist_weg.leftJustified(std::max(ist_weg.size(), soll_weg.size())), a.left(400),
                     soll_weg.leftJustified(std::max(ist_weg.size(), soll_weg.size())), b.left(400));
    }
    return {};
}

// Every file of `daten` by name, to be put back by `zuruecklegen`.
QMap<QString, QByteArray> datenstand(const TestOrdner& daten)
{
    QMap<QString, QByteArray> stand;
    for (const QString& name : QDir(daten.pfad()).entryList(QDir::Files | QDir::Hidden))
        stand.insert(name, daten.lies(name));
    return stand;
}
void zuruecklegen(const TestOrdner& daten, const QMap<QString, QByteArray>& stand)
{
    for (const QString& name : QDir(daten.pfad()).entryList(QDir::Files | QDir::Hidden))
        QFile::remove(daten.datei(name));
    for (auto it = stand.cbegin(); it != stand.cend(); ++it)
        daten.schreibe(it.key(), it.value());
}

// Started on `tag` with `faeden` threads from the data files in `daten`, as the program starts:
// the files loaded, the journals of `ordner` read on from where they end.
void wieder_gestartet(int faeden, const QDate& tag, const TestOrdner& ordner, const TestOrdner& daten)
{
    neu_aufgesetzt(faeden, tag, ordner, daten);
    ticks_setzen(ticks_bis(tag));
    QVERIFY(!Datei_ein_und_ausgabe::checke_dateien());
    Programm_start::timer_Starte_programm_Action([] { Grund_funktionen::Starte_datei_ueberwachung(); });
}

// The journals `namen` of `quelle` written into `ordner` one after the other, as the game begins
// and writes them while the program runs, each read by the live reader's checks before the next
// one begins. False, with the test failed, when a journal's lines were not all handed on.
bool live_gelesen(const QDir& quelle, const QStringList& namen, const TestOrdner& ordner)
{
    for (const QString& name : namen) {
        ordner.kopiere_hinein(quelle.filePath(name));
        const qsizetype zeilen = Datei_ein_und_ausgabe::journal_zeilen_aus_bytes(ordner.lies(name)).size() - 1;
        qint64 verteilt = 0;
        // One check reads what the followed journal got and takes up a newer one; a few more
        // find nothing left.
        for (int pruefung = 0; pruefung < 5; ++pruefung) {
            const Live_leser::pruef_ergebnis e = Live_leser::letzte_datei_auf_veraenderung_pruefen();
            verteilt += e.verteilt;
        }
        if (verteilt != zeilen) {
            QTest::qFail(qPrintable(QStringLiteral("live: %1 von %2 Zeilen in %3 gelesen").arg(verteilt).arg(zeilen).arg(name)),
                         __FILE__, __LINE__);
            return false;
        }
    }
    return true;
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
        QTest::addColumn<QDate>("tag");
        QTest::addColumn<int>("viele");
        QTest::newRow("Journale des Projekts, 8 Fäden") << false << QDate(2025, 7, 1) << 8;
        // The week before the start full of the project's journals: the start's read-in and the
        // week's recompute read many files prepared on the threads, missions taken among them.
        QTest::newRow("Journale des Projekts bis 25. April 2023, 8 Fäden") << false << QDate(2023, 4, 26) << 8;
        QTest::newRow("beschädigt, leer und keine Dateien, 3 Fäden") << true << QDate(2023, 4, 23) << 3;
        QTest::newRow("beschädigt, leer und keine Dateien, 16 Fäden") << true << QDate(2023, 4, 23) << 16;
    }
    void ein_faden_und_viele_geben_dasselbe()
    {
        QFETCH(bool, beschaedigt);
        QFETCH(QDate, tag);
        QFETCH(int, viele);
        KORVANE_ECHTE_DATEN(journal_ordner(), "Journal*.log");
        TestOrdner ordner;
        TestOrdner daten;
        std::unique_ptr<RohrWache> rohr;
        const QDir quelle(journal_ordner());
        if (!beschaedigt) {
            // The journals written before the start's day.
            const qint64 vor_dem_tag = tag.toString(QStringLiteral("yyMMdd")).toLongLong();
            for (const QString& name : quelle.entryList({QStringLiteral("Journal*.log")}, QDir::Files, QDir::Name))
                if (Datei_ein_und_ausgabe::datei_datum_aus_name(name) < vor_dem_tag)
                    ordner.kopiere_hinein(quelle.filePath(name));
        } else {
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
                const QString f = erster_unterschied(b.weg + QStringLiteral(": ") + k_gespeicherte_dateien[d], a.saetze.at(d), b.saetze.at(d));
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

    // A start over journals it has not read yet reads them as the live reader reads the same lines
    // while the game writes them: the project's journals of a few days read by a first start and
    // saved, the days after them then read by the next start (with many threads the files
    // prepared ahead on the read-in's threads, with one on the evaluating thread) and again by
    // the week's recompute that follows it; and, from the same saved data, read by the live reader
    // file by file as the game writes them (its lines evaluated one by one as texts, nothing
    // prepared). The saved records and the tick results after the start and after its recompute
    // are those of the live read.
    void start_liest_wie_live_data()
    {
        QTest::addColumn<QString>("erste");  // the first journal of the folder
        QTest::addColumn<QString>("spaeter"); // the first journal written after the first start
        QTest::addColumn<QString>("letzte");  // the last journal of the folder
        QTest::addColumn<QDate>("tag");
        QTest::addColumn<int>("faeden");
        const QString erste = QStringLiteral("Journal.2023-04-19T174140.01.log");
        // The two journals of a start and quit at the main menu before it stay with the first
        // start: read by a start, such a journal's record keeps the commander read before it,
        // where the live reader's names nobody (a difference of the two readers, not of threads).
        const QString spaeter = QStringLiteral("Journal.2023-04-22T123705.01.log");
        const QString letzte = QStringLiteral("Journal.2023-04-25T083940.01.log");
        QTest::newRow("19. bis 25. April 2023, ab 22. April 12:37 später, 8 Fäden") << erste << spaeter << letzte << QDate(2023, 4, 26) << 8;
        QTest::newRow("19. bis 25. April 2023, ab 22. April 12:37 später, 1 Faden") << erste << spaeter << letzte << QDate(2023, 4, 26) << 1;
    }
    void start_liest_wie_live()
    {
        QFETCH(QString, erste);
        QFETCH(QString, spaeter);
        QFETCH(QString, letzte);
        QFETCH(QDate, tag);
        QFETCH(int, faeden);
        KORVANE_ECHTE_DATEN(journal_ordner(), "Journal*.log");
        const QDir quelle(journal_ordner());
        QStringList frueher;
        QStringList danach;
        for (const QString& name : quelle.entryList({QStringLiteral("Journal*.log")}, QDir::Files, QDir::Name)) {
            if (name >= erste && name <= letzte)
                (name < spaeter ? frueher : danach).append(name);
        }
        QVERIFY(frueher.contains(erste));
        QVERIFY(danach.contains(spaeter) && danach.contains(letzte));
        TestOrdner ordner;
        TestOrdner daten;
        for (const QString& name : std::as_const(frueher))
            ordner.kopiere_hinein(quelle.filePath(name));

        // The first start over the earlier days, and its save.
        neu_aufgesetzt(faeden, tag, ordner, daten);
        erster_start_wie_im_programm(tag, daten, QString::number(Journal_neuaufbau::k_tag_start_horizon));
        if (QTest::currentTestFailed())
            return;
        erster_start_zu_ende();
        speichern(daten);
        const QMap<QString, QByteArray> gespeichert = datenstand(daten);
        const auto festhalten = [&](const QString& weg) {
            speichern(daten);
            return stand{weg, gespeicherte_dateien(daten), ea::tick_ergebnisse_als_zeilen(), {}, {}};
        };

        // Live: started again, the recompute at the start, then the later days as the game
        // writes them.
        wieder_gestartet(faeden, tag, ordner, daten);
        if (QTest::currentTestFailed())
            return;
        Ticks_neuberechnung::zu_ende_fuehren();
        if (!live_gelesen(quelle, danach, ordner))
            return;
        const stand live = festhalten(QStringLiteral("live"));

        // The next start finds the later days' journals and reads them, then its recompute.
        zuruecklegen(daten, gespeichert);
        wieder_gestartet(faeden, tag, ordner, daten);
        if (QTest::currentTestFailed())
            return;
        QList<stand> staende{festhalten(QStringLiteral("Start"))};
        Ticks_neuberechnung::zu_ende_fuehren();
        staende.append(festhalten(QStringLiteral("Neuberechnung beim Start")));

        for (const stand& s : std::as_const(staende)) {
            for (qsizetype d = 0; d < live.saetze.size(); ++d) {
                const QString f = erster_unterschied(s.weg + QStringLiteral(" gegen live: ") + k_gespeicherte_dateien[d], s.saetze.at(d),
                                                     live.saetze.at(d), s.weg, live.weg);
                QVERIFY2(f.isEmpty(), qPrintable(f));
            }
            const QString f = erster_unterschied(s.weg + QStringLiteral(" gegen live: Tickergebnisse"), s.ticks, live.ticks, s.weg, live.weg);
            QVERIFY2(f.isEmpty(), qPrintable(f));
        }
        // The later days were read: their journals have their records, and the missions taken
        // in them are held.
        for (const QString& name : std::as_const(danach))
            QVERIFY2(live.saetze.at(0).filter(QStringLiteral("FLS:") + name).size() == 1, qPrintable(name));
        QVERIFY(!live.saetze.at(0).filter(QRegularExpression(QStringLiteral("^MSN:(.*\t)?MSZ:2023042[345]"))).isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_einlesen_faeden)
#include "tst_einlesen_faeden.moc"
