#include "programm/journal_neuaufbau.h"

#include "core/aenderungs_meldungen.h"
#include "core/datei_ein_und_ausgabe_zustand.h"
#include "core/ed_kolonisierung.h"
#include "core/grund_funktionen_zeit.h"
#include "core/grund_funktionen_zustand.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "programm/periodische_auswertung_zustand.h"
#include "programm/anbindungen.h"
#include "programm/daten_bearbeitung.h"
#include "programm/journal_neuaufbau_zustand.h"
#include "programm/module_zuruecksetzen.h"
#include "programm/programm_start.h"
#include "programm/ticks_neuberechnung.h"
#include "store/datei_ein_und_ausgabe.h"
#include "store/speicher_register.h"
#include "store/start_meldungen.h"
#include "core/ed_bio_daten.h"
#include "core/ed_body.h"
#include "core/ed_cmdr.h"
#include "core/ed_systeme.h"
#include "core/event_auswertung_zustand.h"
#include "journal/event_auswertung.h"
#include "journal/journal_test_hilfe.h"
#include "journal/live_leser.h"
#include "journal/live_leser_zustand.h"
#include "journal/neustart_journale.h"
#include "programm/periodische_auswertung.h"
#include "journal/ucc_suche.h"
#include "exploration/bio_vorhersage.h"
#include "support/rohr_wache.h"
#include "support/test_umgebung.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <optional>
#include <stdexcept>

using namespace korvane_test;
namespace dea = Datei_ein_und_ausgabe;
namespace na = Journal_neuaufbau;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

// `anzahl` one-line journals on 22 April 2023, a minute apart; their paths in order.
QStringList journale(const TestOrdner& ordner, int anzahl)
{
    QStringList pfade;
    for (int i = 0; i < anzahl; ++i) {
        const QString name = QStringLiteral("Journal.2023-04-22T12%1%2.01.log")
                                 .arg(i / 60, 2, 10, QLatin1Char('0'))
                                 .arg(i % 60, 2, 10, QLatin1Char('0'));
        pfade.append(ordner.schreibe(
            name, QStringLiteral("{ \"timestamp\":\"2023-04-22T12:00:00Z\", \"event\":\"Music\", \"MusicTrack\":\"T%1\" }\r\n")
                      .arg(i)
                      .toUtf8()));
    }
    return pfade;
}

}

// The journal rebuild in runs of 25 files, and the start-up's three load outcomes.
class tst_journal_neuaufbau : public QObject {
    Q_OBJECT

    // Reads a real journal up to the scan of body `body_id` of the system (with it) and returns
    // the body; nullptr when there is none.
    static ed_body* gescannter_planet(const QString& datei_name, const QString& system_name, qint64 body_id)
    {
        const auto datei = journal_test::journal_datei_laden(journal_ordner() + datei_name);
        if (!datei)
            return nullptr;
        const QString scan = QStringLiteral("event:Scan,");
        const QString koerper = QStringLiteral("BodyID:%1,").arg(body_id);
        for (qsizetype i = 0; i < datei->events.size(); ++i) {
            const QString& z = datei->events.at(i);
            Event_auswertung::event_auswertung(z, i, datei->e_datei_name);
            if (z.contains(scan) && z.contains(koerper) && z.contains(system_name))
                break;
        }
        const qint64 cmdr = Event_auswertung::w_aktueller_cmdr_index;
        if (cmdr < 0)
            return nullptr;
        qint64 gruppe = -1;
        const qint64 item = Suchen::suche_sternsystem_in_ucc_daten(system_name, cmdr, -1, gruppe, false, 0);
        if (item < 0)
            return nullptr;
        auto& bodies = Event_auswertung::cl_cmdrs.at(cmdr)->cl_items_kgb_etc.at(gruppe)->cl_items.at(item)->cl_system->bodies;
        return body_id < bodies.size() ? bodies.at(body_id).get() : nullptr;
    }
private slots:
    void start_datum_aus_zeitraum_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QDateTime>("jetzt");
        QTest::addColumn<QString>("start");
        const QDateTime zehnter(QDate(2024, 1, 10), QTime(12, 0), Qt::LocalTime);
        QTest::newRow("14 Tage") << QString::number(14 * 86400) << zehnter << "20231227";
        QTest::newRow("30 Tage") << QString::number(30 * 86400) << QDateTime(QDate(2024, 5, 31), QTime(8, 0), Qt::LocalTime) << "20240501";
        QTest::newRow("Horizon") << "20151215" << zehnter << "20151215";
        QTest::newRow("kein Wert") << "abc" << zehnter << "";
    }
    void start_datum_aus_zeitraum()
    {
        QFETCH(QString, tag);
        QFETCH(QDateTime, jetzt);
        QFETCH(QString, start);
        QCOMPARE(Journal_neuaufbau::start_datum_aus_zeitraum(tag, jetzt), start);
    }

    void initTestCase() { init_test_umgebung(); }
    void init()
    {
        journal_test::sauberer_zustand();
        zvf::e_datei_start_datum_alle_dateien = QStringLiteral("20230420");
    }

    void laeufe_zu_25_dateien_data()
    {
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QString>("letzter_stand");
        QTest::newRow("25 Dateien") << 25 << "24 von 25 Dateien bearbeitet";
        QTest::newRow("26 Dateien") << 26 << "25 von 26 Dateien bearbeitet";
    }
    void laeufe_zu_25_dateien()
    {
        QFETCH(int, anzahl);
        QFETCH(QString, letzter_stand);
        TestUhr uhr(QStringLiteral("2023-04-23 10:00:00"));
        TestOrdner ordner;
        dea::e_gamefolder_pfad = ordner.pfad();
        journale(ordner, anzahl);
        QSignalSpy status(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::status);
        QSignalSpy tabs(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::haupt_tabs_aktiv);

        QVERIFY(na::timer_datiere_datenbank_auf_Action());
        QCOMPARE(na::naechste_datei, 25);
        QCOMPARE(texte(status).size(), 25);
        QCOMPARE(texte(status).front(), QStringLiteral("0 von %1 Dateien bearbeitet").arg(anzahl));
        QVERIFY(!na::timer_datiere_datenbank_auf_Action());
        // The progress texts; the seven-day recompute that follows writes its own.
        const QStringList fortschritt = texte(status).filter(QStringLiteral(" Dateien bearbeitet"));
        QCOMPARE(fortschritt.size(), anzahl);
        QCOMPARE(fortschritt.back(), letzter_stand);
        // Disabled at the set-up, enabled again at the end of the recompute that follows; the
        // job state starts anew.
        QVERIFY(Ticks_neuberechnung::laeuft());
        QCOMPARE(tabs.back().at(0).toBool(), false);
        Ticks_neuberechnung::zu_ende_fuehren();
        QCOMPARE(tabs.back().at(0).toBool(), true);
        QVERIFY(na::flag_erster_lauf);
        QCOMPARE(zvf::e_letztes_bearbeites_event, QStringLiteral("Music"));
    }

    // The last event shown while the rebuild replays: once per file, its last line's name and
    // time, as the window draws it between the runs; not for every line as well.
    void letztes_event_einmal_je_datei()
    {
        TestUhr uhr(QStringLiteral("2023-04-23 10:00:00"));
        TestOrdner ordner;
        dea::e_gamefolder_pfad = ordner.pfad();
        const char* const namen[] = {"Music", "ShieldState", "Music"};
        for (int datei = 0; datei < 3; ++datei) {
            QByteArray text;
            for (int zeile = 0; zeile < 3; ++zeile)
                text += QStringLiteral("{ \"timestamp\":\"2023-04-22T12:%1:%2Z\", \"event\":\"%3\" }\r\n")
                            .arg(datei, 2, 10, QLatin1Char('0'))
                            .arg(zeile * 10, 2, 10, QLatin1Char('0'))
                            .arg(QLatin1String(namen[(datei + zeile) % 3]))
                            .toUtf8();
            ordner.schreibe(QStringLiteral("Journal.2023-04-22T12%100.01.log").arg(datei, 2, 10, QLatin1Char('0')), text);
        }
        QSignalSpy letztes(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::letztes_event);
        QVERIFY(!na::timer_datiere_datenbank_auf_Action());
        QStringList gezeigt;
        for (const QList<QVariant>& z : std::as_const(letztes))
            gezeigt << z.at(0).toString() + u' ' + z.at(1).toString();
        const auto als = [](const char* name, const char* zeit) {
            return QLatin1String(name) + u' '
                + Grund_funktionen::erstelle_zeit_objekt(QStringLiteral("2023-04-22T%1Z").arg(QLatin1String(zeit)))->datum_zeit_zu_text(true);
        };
        // The set-up empties the labels first.
        QCOMPARE(gezeigt, (QStringList{QStringLiteral(" "), als("Music", "12:00:20"), als("Music", "12:01:20"),
                                       als("ShieldState", "12:02:20")}));
    }

    // A rebuild empties the commander and position labels; though its replay ends with the
    // commander and place shown before, the scheduler's next pass writes both again.
    void nach_neuaufbau_wieder_cmdr_und_position()
    {
        namespace nj = neustart_journale;
        namespace pa = Periodische_auswertung;
        TestUhr uhr(QStringLiteral("2023-04-23 10:00:00"));
        TestOrdner ordner;
        dea::e_gamefolder_pfad = ordner.pfad();
        ordner.schreibe(nj::k_datei_1, nj::erste_datei(nj::beginn::neustart));
        ordner.schreibe(nj::k_datei_2, nj::zweite_datei(nj::beginn::neustart));
        pa::jobs.ticks_neu_berechnen = [](bool) {};
        pa::jobs.datei_pruefen = [] {};
        zvf::flag_periodische_tick_auswertung = 1;
        QSignalSpy cmdr(&pa::meldungen(), &haupt_fenster_meldungen::cmdr);
        QSignalSpy position(&pa::meldungen(), &haupt_fenster_meldungen::position);
        const QString ort = nj::k_system + QStringLiteral(" im All");

        for (int neuaufbau = 1; neuaufbau <= 2; ++neuaufbau) {
            cmdr.clear();
            position.clear();
            while (na::timer_datiere_datenbank_auf_Action()) {
            }
            QCOMPARE(texte(cmdr), QStringList{QString()});
            QCOMPARE(texte(position), QStringList{QString()});
            pa::lauf(1000 * neuaufbau);
            QCOMPARE(texte(cmdr), (QStringList{QString(), nj::k_cmdr}));
            QCOMPARE(texte(position), (QStringList{QString(), ort}));
        }
    }

    // A line that fails in its handler, within the last week: the rebuild evaluates it, and the
    // recompute of the week after it once more; the log has its warning once, naming the file.
    void fehler_einer_zeile_einmal_im_protokoll()
    {
        TestUhr uhr(QStringLiteral("2023-04-23 10:00:00"));
        TestOrdner ordner;
        dea::e_gamefolder_pfad = ordner.pfad();
        const QString name = QStringLiteral("Journal.2023-04-22T120000.01.log");
        ordner.schreibe(name, "{ \"timestamp\":\"2023-04-22T12:00:00Z\", \"event\":\"Music\", \"MusicTrack\":\"T\" }\r\n"
                              "{ \"timestamp\":\"2023-04-22T12:00:05Z\", \"event\":\"Location\", \"StarSystem\":\"Gamma\", "
                              "\"SystemAddress\":333, \"StarPos\":[1,2] }\r\n");
        // The week the recompute reads again, as the start fixes it.
        zvf::Datei_datum_festlegen();
        static QStringList warnungen;
        warnungen.clear();
        const QtMessageHandler vorher = qInstallMessageHandler([](QtMsgType typ, const QMessageLogContext&, const QString& text) {
            if (typ == QtWarningMsg && text.contains(QStringLiteral("StarPos")))
                warnungen.append(text);
        });
        while (na::timer_datiere_datenbank_auf_Action()) {
        }
        QVERIFY(Ticks_neuberechnung::laeuft());
        Ticks_neuberechnung::zu_ende_fuehren();
        qInstallMessageHandler(vorher);
        QCOMPARE(warnungen.size(), 1);
        QVERIFY2(warnungen.at(0).contains(QStringLiteral("Fehler bei Auswertung von Event: Location"))
                     && warnungen.at(0).contains(name + QStringLiteral(", Zeile 2, ")),
                 qPrintable(warnungen.at(0)));
    }

    // A pipe named like a journal in the journal folder, beside a journal the game wrote: the
    // start's read-in, a first start, a rebuild, the recompute of the week (the pipe named on the
    // evening before it) and the live reading (the pipe appearing as a newer journal) never open
    // it, so none of them can wait on it; each passes it over with a line in the log and reads
    // the journal. Should one open it, the watch lets it go and the test sees it.
    void rohr_im_journal_ordner_haelt_nichts_auf_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<QString>("rohr_name");
        const QString am_tag = QStringLiteral("Journal.2023-04-22T130000.01.log");
        QTest::newRow("Start") << QStringLiteral("start") << am_tag;
        QTest::newRow("erster Start") << QStringLiteral("erster_start") << am_tag;
        QTest::newRow("Neuaufbau") << QStringLiteral("neuaufbau") << am_tag;
        QTest::newRow("Neuberechnung") << QStringLiteral("neuberechnung") << QStringLiteral("Journal.2023-04-15T210000.01.log");
        QTest::newRow("live") << QStringLiteral("live") << QStringLiteral("Journal.2023-04-23T090000.01.log");
    }
    void rohr_im_journal_ordner_haelt_nichts_auf()
    {
        QFETCH(QString, weg);
        QFETCH(QString, rohr_name);
        TestUhr uhr(QStringLiteral("2023-04-23 10:00:00"));
        AufzeichnendeDienste dienste;
        TestOrdner ordner, daten;
        dea::e_gamefolder_pfad = ordner.pfad();
        zvf::e_daten_folder = daten.pfad();
        const QString journal = QStringLiteral("Journal.2023-04-22T120000.01.log");
        ordner.schreibe(journal, "{ \"timestamp\":\"2023-04-22T12:00:00Z\", \"event\":\"Music\", \"MusicTrack\":\"T\" }\r\n");
        zvf::Datei_datum_festlegen();
        static QStringList protokoll;
        protokoll.clear();
        const QtMessageHandler vorher = qInstallMessageHandler([](QtMsgType typ, const QMessageLogContext&, const QString& text) {
            if (typ == QtWarningMsg)
                protokoll.append(text);
        });
        const auto danach = qScopeGuard([vorher] { qInstallMessageHandler(vorher); });
        std::optional<RohrWache> rohr;
        if (weg != QStringLiteral("live")) {
            rohr.emplace(ordner.datei(rohr_name));
            QVERIFY(rohr->ok());
        }

        if (weg == QStringLiteral("start")) {
            dea::Lade_Files1(QStringLiteral("230420"), QStringLiteral("230423"));
            QCOMPARE(Grund_funktionen::geladene_dateien.size(), 1);
            QCOMPARE(Grund_funktionen::geladene_dateien.front()->e_datei_name, journal);
        } else if (weg == QStringLiteral("erster_start") || weg == QStringLiteral("neuaufbau")) {
            zvf::flag_erster_start = weg == QStringLiteral("erster_start");
            while (na::timer_datiere_datenbank_auf_Action()) {
            }
            if (Ticks_neuberechnung::laeuft())
                Ticks_neuberechnung::zu_ende_fuehren();
            QCOMPARE(zvf::e_letztes_bearbeites_event, QStringLiteral("Music"));
        } else if (weg == QStringLiteral("neuberechnung")) {
            // The week from 16 April on, as the start fixes it.
            Grund_funktionen::e_vor_sieben_tagen = QStringLiteral("230416");
            zvf::w_datumzeit_vor_sieben_tagen = 20230416000000;
            dea::Lade_Files1(Grund_funktionen::e_vor_sieben_tagen, QStringLiteral("230423"));
            Ticks_neuberechnung::ticks_neu_berechnen(true);
            Ticks_neuberechnung::zu_ende_fuehren();
            QCOMPARE(Grund_funktionen::geladene_dateien.size(), 1);
        } else {
            dea::Lade_Files1(QStringLiteral("230420"), QStringLiteral("230423"));
            Live_leser::letzte_datei_auf_veraenderung_pruefen([](const QString&, qint64, const QString&) {});
            rohr.emplace(ordner.datei(rohr_name));
            QVERIFY(rohr->ok());
            QFile datei(ordner.datei(journal));
            QVERIFY(datei.open(QIODevice::Append));
            datei.write("{ \"timestamp\":\"2023-04-23T09:30:00Z\", \"event\":\"Music\", \"MusicTrack\":\"U\" }\r\n");
            datei.close();
            QStringList gelesen;
            for (int pruefung = 0; pruefung < 2; ++pruefung)
                Live_leser::letzte_datei_auf_veraenderung_pruefen(
                    [&gelesen](const QString& zeile, qint64, const QString&) { gelesen.append(zeile); });
            QCOMPARE(gelesen.size(), 1);
            QVERIFY2(gelesen.front().contains(QStringLiteral("MusicTrack:U")), qPrintable(gelesen.front()));
            QCOMPARE(Live_leser::e_verfolgte_datei, journal);
        }
        QCOMPARE(rohr->geoeffnet(), 0);
        QVERIFY2(protokoll.filter(QStringLiteral("Übergangen")).filter(rohr_name).size() == 1, qPrintable(protokoll.join(u'\n')));
    }

    // A file gone when its turn comes is told on the error line and counted as done.
    void fehlende_datei_wird_gemeldet()
    {
        TestUhr uhr(QStringLiteral("2023-04-23 10:00:00"));
        TestOrdner ordner;
        dea::e_gamefolder_pfad = ordner.pfad();
        const QStringList pfade = journale(ordner, 27);
        QSignalSpy fehler(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        QVERIFY(na::timer_datiere_datenbank_auf_Action());
        QVERIFY(QFile::remove(pfade.at(25)));
        QVERIFY(!na::timer_datiere_datenbank_auf_Action());
        QCOMPARE(fehler.size(), 1);
        QVERIFY(texte(fehler).front().contains(QFileInfo(pfade.at(25)).fileName()));
    }

    // A save while "Alle Daten löschen und neu einlesen" is halfway, its commander still to come
    // in the last file: at a quit the rest of the job and the recompute of the week it starts
    // run first, so the file holds the commander and the live evaluation on, as it was; from
    // inside other work that holds the busy flag no run can be made, and the job goes on after it.
    void speichern_waehrend_des_neuaufbaus_data()
    {
        QTest::addColumn<bool>("gesperrt");
        QTest::newRow("beim Beenden") << false;
        QTest::newRow("aus anderer Arbeit heraus") << true;
    }
    void speichern_waehrend_des_neuaufbaus()
    {
        QFETCH(bool, gesperrt);
        namespace nj = neustart_journale;
        namespace pa = Periodische_auswertung;
        AufzeichnendeDienste dienste;
        TestUhr uhr(QStringLiteral("2023-04-23 10:00:00"));
        TestOrdner ordner;
        dea::e_gamefolder_pfad = ordner.pfad();
        journale(ordner, 26);
        ordner.schreibe(QStringLiteral("Journal.2023-04-22T130000.01.log"), nj::erste_datei(nj::beginn::neustart));
        TestOrdner daten;
        dea::daten_pfad = daten.datei(QStringLiteral("VYK_Daten.txt"));
        dea::sternen_systeme_pfad = daten.datei(QStringLiteral("VYK_Sternensysteme.txt"));
        dea::e_routen_pfad = daten.datei(QStringLiteral("VYK_Routen.txt"));
        dea::allgemeiner_daten_pfad = daten.datei(QStringLiteral("VYK_sonstige_Daten.txt"));
        zvf::flag_alle_daten_speichern = true;
        zvf::flag_periodische_tick_auswertung = 1;
        dienste.antworte(QStringLiteral("frage_ja_nein"), true);
        QVERIFY(Daten_bearbeitung::alle_daten_loeschen(QString::number(14 * 86400)));
        QSignalSpy ende(&pa::meldungen(), &haupt_fenster_meldungen::neuaufbau_zu_ende);
        QVERIFY(na::timer_datiere_datenbank_auf_Action());
        QCOMPARE(na::naechste_datei, 25);
        // Paused while it runs; the player's switch as it was.
        QVERIFY(!pa::live_auswertung_an());
        QCOMPARE(zvf::flag_periodische_tick_auswertung, 1);

        QSignalSpy fehler_zeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        {
            std::optional<pa::beschaeftigt_sperre> sperre;
            if (gesperrt)
                sperre.emplace();
            QCOMPARE(dea::speichere_alle_daten_neu(), !gesperrt);
        }
        if (gesperrt) {
            // From inside the other work the rebuild cannot be finished: that save writes
            // nothing (not the half-replayed state), says so, and asks nothing it cannot help.
            QVERIFY2(!QFileInfo::exists(dea::daten_pfad), qPrintable(QString::fromUtf8(daten.lies(QStringLiteral("VYK_Daten.txt"))).left(400)));
            QVERIFY(!QFileInfo::exists(dea::sternen_systeme_pfad));
            QCOMPARE(dienste.anzahl(QStringLiteral("frage_ja_nein")), 1);
            QVERIFY(!texte(fehler_zeile).filter(QStringLiteral("Die Daten wurden nicht gespeichert")).isEmpty());
            QVERIFY(na::laeuft());
            QCOMPARE(ende.size(), 0);
            QVERIFY(!na::timer_datiere_datenbank_auf_Action());
            QVERIFY(!na::laeuft());
            Ticks_neuberechnung::zu_ende_fuehren();
            QVERIFY(dea::speichere_alle_daten_neu());
        } else {
            QVERIFY(!na::laeuft());
            QVERIFY(!Ticks_neuberechnung::laeuft());
            QVERIFY(na::flag_erster_lauf);
        }
        // One end, without a quit waiting for it; the files hold the whole rebuild.
        QCOMPARE(ende.size(), 1);
        QCOMPARE(ende.front().at(0).toBool(), false);
        QCOMPARE(zvf::flag_periodische_tick_auswertung, 1);
        QVERIFY(pa::live_auswertung_an());
        const QString text = QString::fromUtf8(daten.lies(QStringLiteral("VYK_Daten.txt")));
        QVERIFY(text.contains(QStringLiteral("\r\nFLG:1\t")));
        QVERIFY2(text.contains(nj::k_cmdr), qPrintable(text.left(400)));
    }

    // A run that fails stops the job where it was and disarms saving: nothing half-built is
    // written over the data files.
    void gescheiterter_neuaufbau_speichert_nichts()
    {
        AufzeichnendeDienste dienste;
        TestUhr uhr(QStringLiteral("2023-04-23 10:00:00"));
        TestOrdner ordner;
        dea::e_gamefolder_pfad = ordner.pfad();
        journale(ordner, 3);
        const QByteArray alt("VRS:157\r\nCDR:1\tEins\r\n");
        dea::daten_pfad = ordner.schreibe(QStringLiteral("VYK_Daten.txt"), alt);
        dea::sternen_systeme_pfad = ordner.schreibe(QStringLiteral("VYK_Sternensysteme.txt"), "SYS:alt");
        Periodische_auswertung::jobs.ticks_neu_berechnen = [](bool) { throw std::runtime_error("kaputt"); };
        zvf::flag_alle_daten_speichern = true;

        QVERIFY(!na::timer_datiere_datenbank_auf_Action());
        QVERIFY(na::flag_fehlgeschlagen);
        QVERIFY(!zvf::flag_alle_daten_speichern);
        QVERIFY(!na::flag_erster_lauf); // a later start goes on where the job stopped
        dea::speichere_alle_daten_neu();
        QCOMPARE(ordner.lies(QStringLiteral("VYK_Daten.txt")), alt);
    }

    // A data file that cannot be read: told with its name, kept as it is, the journals still
    // read, saving off for the run.
    void unlesbare_datendatei_wird_gemeldet_und_nicht_ueberschrieben()
    {
        AufzeichnendeDienste dienste;
        TestOrdner ordner;
        const QByteArray kaputt = QByteArray("VRS:157\r\nCDR:1\tEins") + QByteArray(32, '\0');
        dea::daten_pfad = ordner.schreibe(QStringLiteral("VYK_Daten.txt"), kaputt);
        dea::sternen_systeme_pfad = ordner.schreibe(QStringLiteral("VYK_Sternensysteme.txt"), "SYS:alt");
        dea::e_routen_pfad = ordner.datei(QStringLiteral("VYK_Routen.txt"));
        dienste.antworte(QStringLiteral("frage_ja_nein"), false);
        bool ueberwacht = false;

        const auto anzeige = Programm_start::timer_Starte_programm_Action([&] { ueberwacht = true; });
        QCOMPARE(anzeige.laden.ergebnis, Programm_start::lade_ergebnis::art::unlesbar);
        QVERIFY(anzeige.laden.meldung.contains(QStringLiteral("VYK_Daten.txt")));
        QVERIFY(ueberwacht);
        QVERIFY(!zvf::flag_alle_daten_speichern);
        dea::speichere_alle_daten_neu();
        QCOMPARE(ordner.lies(QStringLiteral("VYK_Daten.txt")), kaputt);
    }

    // The bio reference of a first-start run: a file that is there but cannot be read is told
    // with its reason on the error line, and the bio check does not call it missing. The check
    // itself is a caution dialog with "Weiter" after a beep, whose closing turns the prediction off.
    void bio_referenz_fehlt_oder_unlesbar_data()
    {
        QTest::addColumn<bool>("ordner_statt_datei");
        QTest::newRow("fehlt") << false;
        QTest::newRow("Ordner statt Datei") << true;
    }
    void bio_referenz_fehlt_oder_unlesbar()
    {
        QFETCH(bool, ordner_statt_datei);
        AufzeichnendeDienste dienste;
        TestOrdner ordner;
        zvf::e_sonderdaten_extra_pfad = ordner.datei(QStringLiteral("VYK_bio_Daten.txt"));
        zvf::e_sonderdaten_bak_pfad = ordner.datei(QStringLiteral("VYK_bio_Daten.bak"));
        if (ordner_statt_datei)
            QVERIFY(QDir().mkpath(zvf::e_sonderdaten_extra_pfad));
        zvf::flag_erster_start = true;
        zvf::cl_liste_aller_gef_bios.clear();
        QSignalSpy fehler(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);

        Programm_start::timer_Starte_programm_Action([] {});
        QVERIFY(texte(fehler).filter(QStringLiteral("Bio-Id's")).isEmpty());
        const auto hinweise = dienste.aufrufe_von(QStringLiteral("hinweis_weiter"));
        QCOMPARE(hinweise.size(), 1);
        QCOMPARE(hinweise.front().argumente.value(0).toString(),
                 QStringLiteral("Es wurden keine gültigen Biodaten für die Voraussagen von Bio`s ofrt keine Bio-Id's "
                                "gefunden\r\nDie Vorhersage wird deaktiviert"));
        QCOMPARE(hinweise.front().argumente.value(2).toInt(), int(plattform_dienste::hinweis_art::warnung));
        const auto dialog = std::find_if(dienste.aufrufe.cbegin(), dienste.aufrufe.cend(),
                                         [](const auto& a) { return a.name == QStringLiteral("hinweis_weiter"); });
        QVERIFY(dialog != dienste.aufrufe.cbegin() && std::prev(dialog)->name == QStringLiteral("piep"));
        const QString erklaerung = hinweise.front().argumente.value(1).toString();
        const QStringList bio_fehler = texte(fehler).filter(QStringLiteral("Die Bio-Referenzdatei"));
        if (ordner_statt_datei) {
            QCOMPARE(bio_fehler.size(), 1);
            QCOMPARE(bio_fehler.front(), QStringLiteral("Die Bio-Referenzdatei \"%1\" ist nicht lesbar: An ihrer "
                                                        "Stelle steht ein Ordner.")
                                             .arg(zvf::e_sonderdaten_extra_pfad));
            QVERIFY2(erklaerung.contains(QStringLiteral("nicht lesbar: An ihrer Stelle steht ein Ordner.")),
                     qPrintable(erklaerung));
            QVERIFY2(!erklaerung.contains(QStringLiteral("vorhanden sein")), qPrintable(erklaerung));
        } else {
            QVERIFY(bio_fehler.isEmpty());
            QVERIFY2(erklaerung.contains(QStringLiteral("vorhanden sein")), qPrintable(erklaerung));
        }
        QVERIFY(zvf::flag_keine_bio_daten_zum_ermitteln);
    }

    // The prepared bio reference that ships beside the program: a first start loads it without
    // the notice of missing bio data, and a scanned body with biological signals of the real
    // journals gets its species predicted from it.
    void geliefert_bio_referenz_sagt_vorher()
    {
        KORVANE_ECHTE_DATEN(journal_ordner(), "Journal.2023-04-16T130400.01.log", "Journal.2023-04-21T173137.01.log");
        AufzeichnendeDienste dienste;
        TestOrdner ordner;
        zvf::e_sonderdaten_extra_pfad = QStringLiteral(KORVANE_QUELLEN "/data/VYK_bio_Daten.txt");
        zvf::e_sonderdaten_bak_pfad = ordner.datei(QStringLiteral("VYK_bio_Daten.bak"));
        zvf::flag_erster_start = true;
        zvf::cl_liste_aller_gef_bios.clear();
        QSignalSpy fehler(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);

        Programm_start::timer_Starte_programm_Action([] {});
        QVERIFY2(texte(fehler).filter(QStringLiteral("Bio")).isEmpty(), qPrintable(texte(fehler).join(u'\n')));
        QVERIFY(!zvf::flag_keine_bio_daten_zum_ermitteln);
        QCOMPARE(zvf::cl_liste_aller_gef_bios.size(), 90);
        QCOMPARE(zvf::cl_bio_entf.size(), 15);

        // The journal read-in predicts at the game's automatic scan of a landable body with an
        // atmosphere ("Undalibaluf A 4", thin sulphur dioxide).
        const ed_body* auto_planet = gescannter_planet(QStringLiteral("Journal.2023-04-16T130400.01.log"),
                                                       QStringLiteral("Undalibaluf"), 9);
        QVERIFY(auto_planet);
        QVERIFY2(!auto_planet->e_bio_spzies.isEmpty(), "keine Vorhersage beim AutoScan");

        // "Rutchao TL-P c5-8 A 4": its detailed scan, then the one biological signal the game
        // reported for it (the signal events are not evaluated yet: the count is set here).
        ed_body* planet = gescannter_planet(QStringLiteral("Journal.2023-04-21T173137.01.log"),
                                            QStringLiteral("Rutchao TL-P c5-8"), 11);
        QVERIFY(planet);
        QVERIFY(planet->e_name.endsWith(QStringLiteral("A 4")));
        planet->w_anz_bio_signale = 1;
        Suchen::ermittele_mgl_bios_aus_scan1(*planet, QString(), QString(), false);
        QVERIFY(!planet->e_bio_spzies.isEmpty());
        for (const QString& art : std::as_const(planet->e_bio_spzies))
            QVERIFY2(art.endsWith(QStringLiteral("=-1")) && art.size() == 9, qPrintable(art));
    }

    void start_tab_data()
    {
        QTest::addColumn<qint64>("einstellung");
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("alle_cmdrs");
        QTest::newRow("1") << 1LL << 1 << false;
        QTest::newRow("11") << 11LL << 1 << true;
        QTest::newRow("5") << 5LL << 5 << false;
    }
    void start_tab()
    {
        QFETCH(qint64, einstellung);
        QFETCH(int, tab);
        QFETCH(bool, alle_cmdrs);
        AufzeichnendeDienste dienste;
        zvf::flag_erster_start = true; // the data are in memory: nothing is loaded
        zvf::w_einst_tab_bei_programmstart = einstellung;
        zvf::cl_liste_aller_gef_bios.clear();
        const auto anzeige = Programm_start::timer_Starte_programm_Action([] {});
        QCOMPARE(anzeige.start_tab, tab);
        QCOMPARE(anzeige.missionen_alle_cmdrs, alle_cmdrs);
        QCOMPARE(zvf::flag_start_tab_wahl, alle_cmdrs);
        QVERIFY(anzeige.erster_start_lauf);
        QVERIFY(!zvf::f_start_flag);
    }

    // The first start read the program's copies of the colonisation catalogue and the display
    // texts before the user chose the data folder. When its read-in has finished, the run reads
    // them again as every start does: copies already in the user's folders count at once, and
    // without them (or with empty ones) the program's copies stay.
    void erster_start_lauf_liest_katalog_und_texte_data()
    {
        QTest::addColumn<QByteArray>("katalog_nutzer");
        QTest::addColumn<QByteArray>("texte_nutzer");
        QTest::addColumn<QStringList>("aufbauten");
        QTest::addColumn<QString>("stahl");
        QFile katalog(testdaten_ordner() + QStringLiteral("kolonisation_materialien.txt"));
        QVERIFY(katalog.open(QIODevice::ReadOnly));
        const QByteArray sechs = katalog.readAll();
        const QByteArray texte = "Name\tTyp\tGerman\r\nsteel\tcom\tStahl (Nutzer)\r\n";
        QTest::newRow("Kopien des Nutzers") << sechs << texte
                                            << QStringList({"Hermes", "Vulcan", "Dodec", "Tellus", "Aphrodite", "Ares"})
                                            << QStringLiteral("Stahl (Nutzer)");
        QTest::newRow("keine Kopien des Nutzers") << QByteArray() << QByteArray() << QStringList({"Programmbau"})
                                                  << QStringLiteral("Stahl (Programm)");
        QTest::newRow("leere Kopien des Nutzers") << QByteArray("") << QByteArray("") << QStringList({"Programmbau"})
                                                  << QStringLiteral("Stahl (Programm)");
    }
    void erster_start_lauf_liest_katalog_und_texte()
    {
        QFETCH(QByteArray, katalog_nutzer);
        QFETCH(QByteArray, texte_nutzer);
        AufzeichnendeDienste dienste;
        TestOrdner programm, nutzer;
        zvf::e_pfad_kolonisierungs_grunddaten_prg_pfad = programm.schreibe(
            QStringLiteral("kolonisation_materialien.txt"),
            "Tier\tOrt\tAufbau\tEntwicklungsstufe\tsteel\tBemerkung\r\n1\tPlanet\tProgrammbau\t0\t100\t\r\n");
        dea::e_pfad_fdev_texte_prg_pfad = programm.schreibe(QStringLiteral("VYK_Mat_Texte.txt"),
                                                            "Name\tTyp\tGerman\r\nsteel\tcom\tStahl (Programm)\r\n");
        zvf::e_pfad_kolonisierungs_grunddaten_user_pfd = nutzer.datei(QStringLiteral("kolonisation_materialien.txt"));
        dea::e_pfad_fdev_texte_user_folder = nutzer.datei(QStringLiteral("VYK_Mat_Texte.txt"));
        if (!katalog_nutzer.isNull())
            nutzer.schreibe(QStringLiteral("kolonisation_materialien.txt"), katalog_nutzer);
        if (!texte_nutzer.isNull())
            nutzer.schreibe(QStringLiteral("VYK_Mat_Texte.txt"), texte_nutzer);
        // What the first start itself read.
        QVERIFY(dea::datei_lesen(dea::daten_datei::kolonisations_grunddaten, zvf::e_pfad_kolonisierungs_grunddaten_prg_pfad));
        QVERIFY(dea::datei_lesen(dea::daten_datei::fdev_texte, dea::e_pfad_fdev_texte_prg_pfad));
        zvf::flag_erster_start = true;
        zvf::cl_liste_aller_gef_bios.clear();

        QVERIFY(Programm_start::timer_Starte_programm_Action([] {}).erster_start_lauf);
        QStringList aufbauten;
        for (const auto& k : std::as_const(zvf::cl_kolonie_grund_daten))
            aufbauten.append(k->e_aufbau);
        QTEST(aufbauten, "aufbauten");
        QTEST(Textdaten::fdev_bez_zu_sprache(QStringLiteral("steel"), {}, {}), "stahl");
    }

    // The settings loader's notices reach the player once the main window is up: any notice,
    // a single one without the heading of old data too; the heading alone says nothing.
    void start_meldungen_data()
    {
        const QString kopf = QString::fromUtf16(Datei_ein_und_ausgabe::k_start_msg_kopf);
        const QString systeme = QStringLiteral("Ab sofort werden immer alle besuchten Systeme gespeichert");
        const QString bios = QStringLiteral("Min. Anzahl von Bios zur Anzeige wurde auf 1 gesetzt");
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<QString>("gezeigt"); // empty: no dialog
        QTest::newRow("keine") << QStringList() << QString();
        QTest::newRow("nur die Ueberschrift") << QStringList{kopf} << QString();
        QTest::newRow("eine Aenderung") << QStringList{systeme} << systeme;
        QTest::newRow("Ueberschrift und Aenderungen")
            << QStringList{kopf, systeme, bios} << kopf + QStringLiteral("\r\n") + systeme + QStringLiteral("\r\n") + bios;
    }
    void start_meldungen()
    {
        QFETCH(QStringList, meldungen);
        QFETCH(QString, gezeigt);
        AufzeichnendeDienste dienste;
        zvf::flag_erster_start = true;
        zvf::cl_liste_aller_gef_bios.clear();
        zvf::e_start_msg = meldungen;
        Programm_start::timer_Starte_programm_Action([] {});
        // The start itself leaves them to the window, which shows them last.
        for (const auto& a : dienste.aufrufe_von(QStringLiteral("hinweis_weiter")))
            QCOMPARE(a.argumente.value(2).toInt(), int(plattform_dienste::hinweis_art::warnung));
        Programm_start::start_meldungen_zeigen();
        // Notes with "Weiter", each right after a beep.
        QStringList dialoge;
        for (qsizetype i = 0; i < dienste.aufrufe.size(); ++i) {
            const auto& a = dienste.aufrufe.at(i);
            if (a.name != QStringLiteral("hinweis_weiter")
                || a.argumente.value(2).toInt() != int(plattform_dienste::hinweis_art::notiz))
                continue;
            QVERIFY(i > 0 && dienste.aufrufe.at(i - 1).name == QStringLiteral("piep"));
            QVERIFY(a.argumente.value(1).toString().isEmpty());
            dialoge.append(a.argumente.value(0).toString());
        }
        QCOMPARE(dialoge.filter(QStringLiteral("Ab sofort")).size() + dialoge.filter(QStringLiteral("Folgende")).size() > 0,
                 !gezeigt.isEmpty());
        if (!gezeigt.isEmpty())
            QVERIFY2(dialoge.contains(gezeigt), qPrintable(dialoge.join(u'|')));
        // The list is not cleared.
        QCOMPARE(zvf::e_start_msg, meldungen);
    }
};

QTEST_GUILESS_MAIN(tst_journal_neuaufbau)
#include "tst_journal_neuaufbau.moc"
