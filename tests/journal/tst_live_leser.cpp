#include "journal/live_leser.h"

#include "core/aenderungs_meldungen.h"
#include "core/ed_cmdr.h"
#include "core/ed_kgb_cb_uc.h"
#include "core/ed_mission.h"
#include "core/ed_systeme.h"
#include "core/event_auswertung_zustand.h"
#include "journal/event_auswertung.h"
#include "programm/periodische_auswertung.h"
#include "journal_test_hilfe.h"
#include "neustart_journale.h"
#include "support/anderer_benutzer.h"
#include "support/test_umgebung.h"

#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QTimeZone>
#include <QSignalSpy>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

const QString k_datei = QStringLiteral("Journal.2023-04-22T122232.01.log");
const QString k_nach_mitternacht = QStringLiteral("Journal.2023-04-23T000512.01.log");

}

using namespace korvane_test;
namespace dea = Datei_ein_und_ausgabe;
namespace ea = Event_auswertung;
namespace gf = Grund_funktionen;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

QByteArray zeile(const QString& event, int nr = 0)
{
    return QStringLiteral("{ \"timestamp\":\"2023-04-22T12:00:%1Z\", \"event\":\"%2\" }\r\n")
        .arg(nr % 60, 2, 10, QLatin1Char('0'))
        .arg(event)
        .toUtf8();
}

void anhaengen(const QString& pfad, const QByteArray& text)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::Append));
    QCOMPARE(f.write(text), text.size());
}

// Sets the last change of a file or folder, as a drive with its own clock or one that keeps
// only whole seconds would show it.
bool zeit_setzen(const QString& pfad, const QDateTime& zeit)
{
    timespec zeiten[2];
    zeiten[0].tv_sec = zeiten[1].tv_sec = zeit.toSecsSinceEpoch();
    zeiten[0].tv_nsec = zeiten[1].tv_nsec = 0;
    return utimensat(AT_FDCWD, QFile::encodeName(pfad).constData(), zeiten, 0) == 0;
}

// The "FLS:" records the next save writes, by file name.
QStringList fls_namen()
{
    QStringList namen;
    for (const QString& z : dea::aktuelle_dateidaten_ausgeben().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        namen.append(z.mid(4).section(u'\t', 0, 0));
    return namen;
}

QStringList satz_namen()
{
    QStringList namen;
    for (const auto& d : std::as_const(gf::geladene_dateien))
        namen.append(d ? d->e_datei_name : QString());
    return namen;
}

// Collects what the reader hands on, instead of the dispatcher.
struct sammler {
    QStringList zeilen;
    QList<qint64> indizes;
    Live_leser::verteiler verteiler()
    {
        return [this](const QString& z, qint64 i, const QString&) {
            zeilen.append(z);
            indizes.append(i);
        };
    }
};

}

// The live journal reader: only appended complete lines, exactly the lines of the whole file,
// nothing from a file that shrank or was replaced, newer files followed.
class tst_live_leser : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init_test_umgebung(); }
    void init()
    {
        journal_test::sauberer_zustand();
        m_uhr = std::make_unique<TestUhr>(QStringLiteral("2023-04-22 13:00:00"));
    }
    void cleanup() { m_uhr.reset(); }

    // A real journal grows piece by piece, cut in the middle of lines too: the lines handed on
    // are those of the whole file after the part loaded at start, in order, each once.
    void angehaengte_stuecke_geben_genau_die_zeilen_der_ganzen_datei_data()
    {
        QTest::addColumn<int>("stueck");
        QTest::newRow("kleine Stücke, mitten in Zeilen") << 97;
        QTest::newRow("große Stücke") << 4093;
    }
    void angehaengte_stuecke_geben_genau_die_zeilen_der_ganzen_datei()
    {
        QFETCH(int, stueck);
        KORVANE_ECHTE_DATEN(journal_ordner(), "Journal.2023-04-17T080947.01.log");
        QFile quelle(journal_ordner() + QStringLiteral("Journal.2023-04-17T080947.01.log"));
        QVERIFY(quelle.open(QIODevice::ReadOnly));
        const QByteArray ganz = quelle.readAll();
        const QStringList erwartet = dea::journal_events_aus_text(ganz);
        QVERIFY(erwartet.size() > 20);

        TestOrdner ordner;
        dea::e_gamefolder_pfad = ordner.pfad();
        const qsizetype start = ganz.size() / 3;
        const QString pfad = ordner.schreibe(k_datei, ganz.left(start));
        dea::Lade_Files1(QStringLiteral("230422"), QStringLiteral("230422"));
        QCOMPARE(gf::geladene_dateien.size(), 1);
        const auto satz = gf::geladene_dateien.front();
        const qint64 geladen = satz->events.size();

        sammler s;
        for (qsizetype pos = start; pos < ganz.size(); pos += stueck) {
            anhaengen(pfad, ganz.mid(pos, stueck));
            Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler());
        }
        QCOMPARE(s.zeilen, erwartet.mid(geladen));
        QCOMPARE(satz->events.liste(), erwartet);
        QCOMPARE(s.indizes.front(), geladen);
        QCOMPARE(satz->m_letzte_zeile, erwartet.size() - 1);
        QCOMPARE(satz->m_letzte_datei_laenge, qint64(ganz.size()));
    }

    void halbe_zeile_wartet_auf_ihr_ende()
    {
        TestOrdner ordner;
        dea::e_gamefolder_pfad = ordner.pfad();
        const QString pfad = ordner.schreibe(k_datei, zeile(QStringLiteral("Fileheader")));
        dea::Lade_Files1(QStringLiteral("230422"), QStringLiteral("230422"));
        sammler s;

        const QByteArray halb = zeile(QStringLiteral("Docked"), 2);
        anhaengen(pfad, zeile(QStringLiteral("Location"), 1) + halb.left(20));
        QCOMPARE(Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler()).verteilt, 1);
        QCOMPARE(Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler()).verteilt, 0);
        anhaengen(pfad, halb.mid(20));
        QCOMPARE(Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler()).verteilt, 1);
        QCOMPARE(s.zeilen.size(), 2);
        QVERIFY(s.zeilen.at(1).contains(QStringLiteral("event:Docked")));
        // An idle check reads nothing at all.
        QCOMPARE(Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler()).gelesene_bytes, 0);
    }

    void geschrumpfte_oder_fremde_datei_gibt_nichts_data()
    {
        QTest::addColumn<QByteArray>("neuer_inhalt");
        QTest::newRow("geschrumpft") << zeile(QStringLiteral("Fileheader"));
        QTest::newRow("fremd und länger") << zeile(QStringLiteral("Fileheader"), 7) + zeile(QStringLiteral("Music"), 8)
                                                   + zeile(QStringLiteral("Docked"), 9)
                                                   + zeile(QStringLiteral("Undocked"), 10);
    }
    void geschrumpfte_oder_fremde_datei_gibt_nichts()
    {
        QFETCH(QByteArray, neuer_inhalt);
        TestOrdner ordner;
        dea::e_gamefolder_pfad = ordner.pfad();
        ordner.schreibe(k_datei, zeile(QStringLiteral("Fileheader")) + zeile(QStringLiteral("Location"), 1));
        dea::Lade_Files1(QStringLiteral("230422"), QStringLiteral("230422"));
        const auto satz = gf::geladene_dateien.front();
        const QStringList vorher = satz->events.liste();
        const qint64 laenge = satz->m_letzte_datei_laenge;

        ordner.schreibe(k_datei, neuer_inhalt);
        sammler s;
        QCOMPARE(Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler()).verteilt, 0);
        QVERIFY(s.zeilen.isEmpty());
        QCOMPARE(satz->events.liste(), vorher);
        QCOMPARE(satz->m_letzte_datei_laenge, laenge);
    }

    // The game begins a new journal after midnight: the followed file's last lines come first,
    // then the new file from its first line, and it is followed from then on.
    void datei_nach_mitternacht_wird_gefolgt()
    {
        TestOrdner ordner;
        dea::e_gamefolder_pfad = ordner.pfad();
        gf::e_aktuelles_datei_datum = QStringLiteral("230422");
        const QString alt = ordner.schreibe(k_datei, zeile(QStringLiteral("Fileheader")));
        dea::Lade_Files1(QStringLiteral("230422"), QStringLiteral("230422"));
        sammler s;

        // Ten minutes after midnight on the computer's clock, by which the game names its files.
        m_uhr->setze(QDateTime(QDate(2023, 4, 23), QTime(0, 10)).toUTC());
        anhaengen(alt, zeile(QStringLiteral("Shutdown"), 1));
        const QString neu = ordner.schreibe(k_nach_mitternacht, zeile(QStringLiteral("Fileheader"), 3)
                                                                    + zeile(QStringLiteral("LoadGame"), 4));
        const auto e = Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler());
        QCOMPARE(e.neue_dateien, 1);
        QCOMPARE(s.zeilen.size(), 3);
        QVERIFY(s.zeilen.at(0).contains(QStringLiteral("event:Shutdown")));
        QVERIFY(s.zeilen.at(2).contains(QStringLiteral("event:LoadGame")));
        QCOMPARE(gf::geladene_dateien.size(), 2);
        QCOMPARE(gf::geladene_dateien.back()->e_datei_name, k_nach_mitternacht);

        anhaengen(neu, zeile(QStringLiteral("Location"), 5));
        QCOMPARE(Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler()).verteilt, 1);
        QCOMPARE(gf::geladene_dateien.size(), 2);
        QCOMPARE(s.indizes.back(), 3);
    }

    // The game goes on in a new journal file while the program runs: a continued part (its
    // header says part 2 or 3) that the live reader takes up. The first file was read at the
    // start; the new one begins with its header alone and gets its lines one by one, each when
    // the game writes it. Its lines keep the commander and the place of the part before: the
    // scans land in the system's one item, the mission has its commander and source system.
    void fortgesetzter_teil_behaelt_cmdr_und_ort_data()
    {
        using neustart_journale::beginn;
        QTest::addColumn<int>("art");
        QTest::addColumn<bool>("kompakt");
        for (const bool kompakt : {false, true}) {
            const char* layout = kompakt ? " (kompakt)" : " (Spiel-Layout)";
            QTest::addRow("Teil 2 nach Continued%s", layout) << int(beginn::nach_continued) << kompakt;
            QTest::addRow("Teil 3 ohne Continued%s", layout) << int(beginn::teil_ohne_hinweis) << kompakt;
        }
    }
    void fortgesetzter_teil_behaelt_cmdr_und_ort()
    {
        namespace nj = neustart_journale;
        QFETCH(int, art);
        QFETCH(bool, kompakt);
        const auto b = nj::beginn(art);
        const auto layout = [kompakt](QByteArray text) { return kompakt ? nj::kompakt(text) : text; };
        QSignalSpy fehler(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        TestOrdner ordner;
        dea::e_gamefolder_pfad = ordner.pfad();
        gf::e_aktuelles_datei_datum = QStringLiteral("230422");
        m_uhr->setze(QDateTime(QDate(2023, 4, 22), QTime(11, 0), QTimeZone::utc()));
        ordner.schreibe(nj::k_datei_1, layout(nj::erste_datei(b)));
        dea::Lade_Files1(QStringLiteral("230422"), QStringLiteral("230422"));
        ea::event_auswertung_von_files1();
        QCOMPARE(ea::e_aktuelles_system, nj::k_system);

        QList<QByteArray> zeilen = layout(nj::zweite_datei(b)).split('\n');
        zeilen.removeAll(QByteArray());
        const QString pfad = ordner.schreibe(nj::k_datei_2, QByteArray());
        for (const QByteArray& z : std::as_const(zeilen)) {
            const qsizetype t = z.indexOf("2023-04-22T");
            m_uhr->setze(QDateTime::fromString(QString::fromLatin1(z.mid(t, 20)), Qt::ISODate).addSecs(1));
            anhaengen(pfad, z + '\n');
            QCOMPARE(Live_leser::letzte_datei_auf_veraenderung_pruefen().verteilt, 1);
            QCOMPARE(ea::e_aktueller_cmdr, nj::k_cmdr);
            QCOMPARE(ea::e_aktuelles_system, nj::k_system);
        }
        QCOMPARE(gf::geladene_dateien.size(), 2);
        QCOMPARE(gf::geladene_dateien.back()->e_datei_name, nj::k_datei_2);
        QCOMPARE(ea::m_aktuelles_system_nr, nj::k_adresse);
        QVERIFY2(ea::e_aktuelle_position.startsWith(nj::k_system + u' '), qPrintable(ea::e_aktuelle_position));

        const auto cmdr = ea::aktueller_cmdr();
        QVERIFY(cmdr);
        QCOMPARE(cmdr->name, nj::k_cmdr);
        const auto [systeme, x] = journal_test::kartografie_von(*cmdr, nj::k_adresse);
        QCOMPARE(systeme, QStringList{nj::k_system});
        QVERIFY(x && x->body(3));
        QCOMPARE(x->body(3)->w_anz_bio_signale, qint64(2));
        QVERIFY(x->body(3)->flag_wurde_gemappt);
        QCOMPARE(ea::c_aktive_missionen.size(), 1);
        QCOMPARE(ea::c_aktive_missionen.first()->e_cmdr, nj::k_cmdr);
        QCOMPARE(ea::c_aktive_missionen.first()->quell_system, nj::k_system);
        QCOMPARE(texte(fehler), QStringList());
    }

    // The game begins a new journal while the program runs, after the followed one: it is taken
    // up at the next check and followed, whether its name sorts after the followed one's or
    // before it (the clock went back an hour at the end of summer time, or to another time
    // zone). Its lines come once each, in order, with their places in the file, and it has one
    // record, after the one written before it as the loader keeps them, and one "FLS:" line.
    void neue_datei_wird_gefolgt_wie_ihr_name_auch_sortiert_data()
    {
        QTest::addColumn<QString>("neu_name");
        QTest::newRow("Name danach") << QStringLiteral("Journal.2023-04-22T125000.01.log");
        QTest::newRow("Name davor, Uhr zurückgestellt") << QStringLiteral("Journal.2023-04-22T115500.01.log");
        QTest::newRow("Name davor, Stempel der alten Form") << QStringLiteral("Journal.220315093000.01.log");
    }
    void neue_datei_wird_gefolgt_wie_ihr_name_auch_sortiert()
    {
        QFETCH(QString, neu_name);
        TestOrdner ordner;
        dea::e_gamefolder_pfad = ordner.pfad();
        gf::e_aktuelles_datei_datum = QStringLiteral("230422");
        const QString alt = ordner.schreibe(k_datei, zeile(QStringLiteral("Fileheader")) + zeile(QStringLiteral("LoadGame"), 1));
        // The followed journal was last written a minute ago.
        QVERIFY(zeit_setzen(alt, QDateTime::currentDateTimeUtc().addSecs(-60)));
        dea::Lade_Files1(QStringLiteral("230422"), QStringLiteral("230422"));
        sammler s;
        QCOMPARE(Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler()).neue_dateien, 0);

        anhaengen(alt, zeile(QStringLiteral("Shutdown"), 2));
        const QString neu = ordner.schreibe(neu_name, zeile(QStringLiteral("Fileheader"), 3) + zeile(QStringLiteral("Commander"), 4));
        const auto e = Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler());
        QCOMPARE(e.neue_dateien, 1);
        QCOMPARE(s.zeilen.size(), 3);
        QVERIFY(s.zeilen.at(0).contains(QStringLiteral("event:Shutdown")));
        QVERIFY(s.zeilen.at(2).contains(QStringLiteral("event:Commander")));
        QCOMPARE(s.indizes, (QList<qint64>{3, 1, 2}));

        // Followed from now on: each appended line at the next check, at its place.
        for (int i = 0; i < 3; ++i) {
            anhaengen(neu, zeile(QStringLiteral("Music"), 5 + i));
            const auto weiter = Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler());
            QCOMPARE(weiter.verteilt, 1);
            QCOMPARE(weiter.neue_dateien, 0);
            QCOMPARE(s.indizes.back(), qint64(3 + i));
        }
        const QStringList erwartet{k_datei, neu_name};
        QCOMPARE(satz_namen(), erwartet);
        QCOMPARE(fls_namen(), erwartet);
        const auto satz = gf::geladene_dateien.at(erwartet.indexOf(neu_name));
        QCOMPARE(satz->m_letzte_zeile, qint64(5));
        QCOMPARE(satz->m_letzte_datei_laenge, QFileInfo(neu).size());
    }

    // Started while the game writes a journal begun after the clock went back: of the journals
    // the start read, the one written last is followed from the first check on, though another
    // one's name sorts after it.
    void beim_start_wird_die_zuletzt_geschriebene_datei_gefolgt()
    {
        TestOrdner ordner;
        dea::e_gamefolder_pfad = ordner.pfad();
        gf::e_aktuelles_datei_datum = QStringLiteral("230422");
        const QString vorher = ordner.schreibe(QStringLiteral("Journal.2023-04-22T125000.01.log"),
                                               zeile(QStringLiteral("Fileheader")) + zeile(QStringLiteral("Shutdown"), 1));
        QVERIFY(zeit_setzen(vorher, QDateTime::currentDateTimeUtc().addSecs(-1800)));
        const QString jetzt = ordner.schreibe(QStringLiteral("Journal.2023-04-22T115500.01.log"),
                                              zeile(QStringLiteral("Fileheader"), 2) + zeile(QStringLiteral("LoadGame"), 3));
        dea::Lade_Files1(QStringLiteral("230422"), QStringLiteral("230422"));
        ea::event_auswertung_von_files1();
        // Loaded and evaluated in the order they were written, whatever their names say.
        QCOMPARE(gf::geladene_dateien.back()->e_datei_name, QFileInfo(jetzt).fileName());
        sammler s;
        QCOMPARE(Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler()).verteilt, 0);
        anhaengen(jetzt, zeile(QStringLiteral("Docked"), 4));
        const auto e = Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler());
        QCOMPARE(e.verteilt, 1);
        QCOMPARE(e.neue_dateien, 0);
        QCOMPARE(s.indizes, QList<qint64>{3});
        QVERIFY(s.zeilen.front().contains(QStringLiteral("event:Docked")));
    }

    // A journal put into the folder that was last written before the followed one (an old
    // journal copied back from a backup, its time kept) is no journal the game began: it is not
    // followed, and its lines are not read as live.
    void alte_kopie_wird_nicht_gefolgt()
    {
        TestOrdner ordner;
        dea::e_gamefolder_pfad = ordner.pfad();
        gf::e_aktuelles_datei_datum = QStringLiteral("230422");
        ordner.schreibe(k_datei, zeile(QStringLiteral("Fileheader")));
        dea::Lade_Files1(QStringLiteral("230422"), QStringLiteral("230422"));
        sammler s;
        Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler());
        const QString kopie = ordner.schreibe(QStringLiteral("Journal.2023-04-20T100000.01.log"),
                                              zeile(QStringLiteral("Fileheader"), 8) + zeile(QStringLiteral("Docked"), 9));
        QVERIFY(zeit_setzen(kopie, QDateTime::currentDateTimeUtc().addDays(-2)));
        const auto e = Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler());
        QVERIFY(e.gelistet);
        QCOMPARE(e.neue_dateien, 0);
        QVERIFY(s.zeilen.isEmpty());
        QCOMPARE(satz_namen(), QStringList{k_datei});
        anhaengen(ordner.datei(k_datei), zeile(QStringLiteral("Location"), 10));
        QCOMPARE(Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler()).verteilt, 1);
    }

    // The seven-day recompute (its load and replay) and the live reader both meet a journal the
    // game began, in either order: the file has one record, which the other goes on with, so
    // the next save writes one "FLS:" line for it, and every line is evaluated once. After the
    // recompute met it first the live reader follows it all the same.
    void neue_datei_hat_einen_satz_wer_sie_auch_zuerst_trifft_data()
    {
        QTest::addColumn<bool>("neuberechnung_zuerst");
        QTest::addColumn<QString>("neu_name");
        for (const bool zuerst : {true, false}) {
            const char* wer = zuerst ? "Neuberechnung zuerst" : "Live-Leser zuerst";
            QTest::addRow("%s, Name danach", wer) << zuerst << QStringLiteral("Journal.2023-04-22T125000.01.log");
            QTest::addRow("%s, Name davor", wer) << zuerst << QStringLiteral("Journal.2023-04-22T115500.01.log");
        }
    }
    void neue_datei_hat_einen_satz_wer_sie_auch_zuerst_trifft()
    {
        QFETCH(bool, neuberechnung_zuerst);
        QFETCH(QString, neu_name);
        TestOrdner ordner;
        dea::e_gamefolder_pfad = ordner.pfad();
        gf::e_aktuelles_datei_datum = QStringLiteral("230422");
        const QString alt = ordner.schreibe(k_datei, zeile(QStringLiteral("Fileheader")) + zeile(QStringLiteral("LoadGame"), 1));
        QVERIFY(zeit_setzen(alt, QDateTime::currentDateTimeUtc().addSecs(-60)));
        const auto neuberechnung = [] {
            dea::Lade_Files1(QStringLiteral("230416"), QStringLiteral("230422"));
            ea::event_auswertung_von_files1();
        };
        neuberechnung();
        Live_leser::letzte_datei_auf_veraenderung_pruefen();

        const QString neu = ordner.schreibe(neu_name, zeile(QStringLiteral("Fileheader"), 3) + zeile(QStringLiteral("Music"), 4));
        if (neuberechnung_zuerst)
            neuberechnung();
        const auto aufgenommen = Live_leser::letzte_datei_auf_veraenderung_pruefen();
        QCOMPARE(aufgenommen.neue_dateien, 1);
        QCOMPARE(aufgenommen.verteilt, neuberechnung_zuerst ? 0 : 2);
        anhaengen(neu, zeile(QStringLiteral("Music"), 5));
        if (!neuberechnung_zuerst)
            neuberechnung();
        QCOMPARE(Live_leser::letzte_datei_auf_veraenderung_pruefen().verteilt, neuberechnung_zuerst ? 1 : 0);
        anhaengen(neu, zeile(QStringLiteral("Music"), 6));
        QCOMPARE(Live_leser::letzte_datei_auf_veraenderung_pruefen().verteilt, 1);
        neuberechnung();
        QCOMPARE(Live_leser::letzte_datei_auf_veraenderung_pruefen().verteilt, 0);

        QCOMPARE(satz_namen().count(neu_name), 1);
        QCOMPARE(satz_namen().size(), 2);
        QCOMPARE(fls_namen().count(neu_name), 1);
        QCOMPARE(fls_namen().size(), 2);
        const auto satz = gf::geladene_dateien.at(dea::suche_geladenen_datei_index(neu_name));
        QFile f(neu);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList ganz = dea::journal_events_aus_text(f.readAll());
        QCOMPARE(satz->event_anzahl(), ganz.size());
        QCOMPARE(satz->m_letzte_zeile, ganz.size() - 1);
        QCOMPARE(satz->m_letzte_datei_laenge, QFileInfo(neu).size());
    }

    // An idle check asks the folder for its time and the followed file for its length, whatever
    // the folder holds: it lists the folder only when an entry was made, removed or renamed.
    // The system's notice tells of a new journal even where the folder's time does not show it
    // (a drive that keeps whole seconds, its own clock).
    void ruhige_pruefung_listet_den_ordner_nicht()
    {
        TestOrdner ordner;
        dea::e_gamefolder_pfad = ordner.pfad();
        gf::e_aktuelles_datei_datum = QStringLiteral("230422");
        ordner.schreibe(k_datei, zeile(QStringLiteral("Fileheader")));
        for (int i = 0; i < 50; ++i)
            ordner.schreibe(QStringLiteral("Journal.2023-03-%1T100000.01.log").arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                                .replace(QStringLiteral("T1"), QStringLiteral("T1%1").arg(i % 10)),
                            zeile(QStringLiteral("Fileheader")));
        const QDateTime vorhin = QDateTime::currentDateTimeUtc().addSecs(-3600);
        QVERIFY(zeit_setzen(ordner.datei(k_datei), vorhin));
        QVERIFY(zeit_setzen(ordner.pfad(), vorhin));
        dea::Lade_Files1(QStringLiteral("230422"), QStringLiteral("230422"));
        sammler s;
        // The folder's time set back is a change of the folder too, told by the notice: the
        // check after it lists once.
        const auto ordnerzeit_zurueck = [&] {
            QVERIFY(zeit_setzen(ordner.pfad(), vorhin));
            QCoreApplication::processEvents();
            Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler());
        };
        QVERIFY(Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler()).gelistet);
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QVERIFY(!Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler()).gelistet);
        }
        // Growing, the followed journal is no changed folder.
        anhaengen(ordner.datei(k_datei), zeile(QStringLiteral("Music"), 1));
        QCoreApplication::processEvents();
        auto e = Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler());
        QCOMPARE(e.verteilt, 1);
        QVERIFY(!e.gelistet);

        // A new journal whose making the folder's time hides: the notice tells of it.
        QFileSystemWatcher probe({ordner.pfad()});
        QVERIFY2(!probe.directories().isEmpty(), "Dieses System meldet keine Änderungen an Ordnern");
        ordner.schreibe(QStringLiteral("Journal.2023-04-22T130000.01.log"), zeile(QStringLiteral("Commander"), 2));
        QVERIFY(zeit_setzen(ordner.pfad(), vorhin));
        // The notice comes through the event loop, as between two checks of the scheduler.
        qint64 aufgenommen = 0;
        for (int i = 0; i < 3 && aufgenommen == 0; ++i) {
            QCoreApplication::processEvents();
            aufgenommen += Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler()).neue_dateien;
        }
        QCOMPARE(aufgenommen, 1);
        QVERIFY(s.zeilen.back().contains(QStringLiteral("event:Commander")));
        QVERIFY(!Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler()).gelistet);

        // Without a notice the folder's time tells: a new entry changes it.
        ordnerzeit_zurueck();
        QVERIFY(!Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler()).gelistet);
        ordner.schreibe(QStringLiteral("Status.log.tmp"), "{}");
        QVERIFY(Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler()).gelistet);
    }

    // The journal folder renamed away for a moment (a drive that dropped, a prefix being
    // rebuilt): while it is gone the error line says so, nothing is read, nobody is asked and
    // the periodic evaluation's setting is left alone; back, reading goes on by itself with what
    // the game wrote meanwhile, a journal begun meanwhile included, and the error line says so.
    void ordner_kurz_weg_und_wieder_da()
    {
        AufzeichnendeDienste dienste;
        QSignalSpy fehler(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        TestOrdner oben;
        const QString da = oben.pfad() + QStringLiteral("Elite Dangerous/");
        const QString weg = oben.pfad() + QStringLiteral("weg/");
        QVERIFY(QDir().mkpath(da));
        dea::e_gamefolder_pfad = da;
        gf::e_aktuelles_datei_datum = QStringLiteral("230422");
        const QString pfad = da + k_datei;
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(zeile(QStringLiteral("Fileheader")));
        f.close();
        QVERIFY(zeit_setzen(pfad, QDateTime::currentDateTimeUtc().addSecs(-60)));
        dea::Lade_Files1(QStringLiteral("230422"), QStringLiteral("230422"));
        zvf::flag_periodische_tick_auswertung = 1;
        sammler s;
        Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler());

        QVERIFY(QDir().rename(da, weg));
        anhaengen(weg + k_datei, zeile(QStringLiteral("Music"), 1));
        for (int i = 0; i < 4; ++i) {
            const auto e = Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler());
            QCOMPARE(e.verteilt, 0);
            m_uhr->weiter(10);
        }
        // Longer than the error line shows a text: it is said again.
        QCOMPARE(fehler.size(), 2);
        for (const QString& t : texte(fehler)) {
            QVERIFY2(t.startsWith(QStringLiteral("Ordner der Logdateien nicht erreichbar, die Live-Auswertung wartet")), qPrintable(t));
            QVERIFY(t.contains(da));
        }
        QCOMPARE(dienste.anzahl(QStringLiteral("warn_dialog")), 0);
        QCOMPARE(dienste.anzahl(QStringLiteral("meldung")), 0);
        QCOMPARE(zvf::flag_periodische_tick_auswertung, qint64(1));
        QVERIFY(Periodische_auswertung::live_auswertung_an());

        anhaengen(weg + k_datei, zeile(QStringLiteral("Shutdown"), 2));
        const QString neu_name = QStringLiteral("Journal.2023-04-22T115500.01.log");
        QFile neu(weg + neu_name);
        QVERIFY(neu.open(QIODevice::WriteOnly));
        neu.write(zeile(QStringLiteral("Fileheader"), 3) + zeile(QStringLiteral("Commander"), 4));
        neu.close();
        QVERIFY(QDir().rename(weg, da));
        fehler.clear();
        const auto e = Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler());
        QCOMPARE(e.neue_dateien, 1);
        QCOMPARE(s.zeilen.size(), 4);
        QVERIFY(s.zeilen.at(1).contains(QStringLiteral("event:Shutdown")));
        QVERIFY(s.zeilen.at(3).contains(QStringLiteral("event:Commander")));
        QCOMPARE(texte(fehler).size(), 1);
        QVERIFY2(texte(fehler).front().startsWith(QStringLiteral("Ordner der Logdateien wieder erreichbar")),
                 qPrintable(texte(fehler).front()));
        anhaengen(da + neu_name, zeile(QStringLiteral("Music"), 5));
        QCOMPARE(Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler()).verteilt, 1);
        QCOMPARE(dienste.anzahl(QStringLiteral("warn_dialog")), 0);
    }

    // With no journal loaded and the folder gone, the question closed without an answer
    // (Escape, the close box) changes nothing and is not asked again while the folder stays
    // away; back, the newest journal is followed; gone once more, it is asked again.
    void geschlossene_frage_kommt_erst_nach_rueckkehr_wieder()
    {
        AufzeichnendeDienste dienste;
        TestOrdner oben;
        const QString da = oben.pfad() + QStringLiteral("journale/");
        const QString weg = oben.pfad() + QStringLiteral("weg/");
        QVERIFY(QDir().mkpath(weg));
        QFile f(weg + k_datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(zeile(QStringLiteral("Fileheader")));
        f.close();
        dea::e_gamefolder_pfad = da;
        dienste.antworte(QStringLiteral("warn_dialog"), plattform_dienste::k_schliessen_ohne_knopf);
        sammler s;
        for (int i = 0; i < 3; ++i)
            Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler());
        QCOMPARE(dienste.anzahl(QStringLiteral("warn_dialog")), 1);
        QVERIFY(!zvf::flag_erster_start);
        QCOMPARE(dienste.anzahl(QStringLiteral("anwendung_beenden")), 0);

        QVERIFY(QDir().rename(weg, da));
        QCOMPARE(Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler()).neue_dateien, 1);
        QCOMPARE(s.zeilen.size(), 1);
        QVERIFY(QDir().rename(da, weg));
        gf::geladene_dateien.clear();
        dienste.antworte(QStringLiteral("warn_dialog"), plattform_dienste::k_schliessen_ohne_knopf);
        Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler());
        Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler());
        QCOMPARE(dienste.anzahl(QStringLiteral("warn_dialog")), 2);
    }

    void fehlender_ordner_wird_einmal_gemeldet()
    {
        AufzeichnendeDienste dienste;
        QSignalSpy fehler(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        auto satz = std::make_shared<cl_datei>();
        satz->e_datei_name = k_datei;
        gf::geladene_dateien.append(satz);
        dea::e_gamefolder_pfad = QStringLiteral("/gibt/es/nicht/");
        for (int i = 0; i < 3; ++i)
            Live_leser::letzte_datei_auf_veraenderung_pruefen([](const QString&, qint64, const QString&) {});
        QCOMPARE(fehler.size(), 1);
        QVERIFY(texte(fehler).front().contains(QStringLiteral("/gibt/es/nicht/")));
        QCOMPARE(dienste.anzahl(QStringLiteral("meldung")), 0);

        dea::e_gamefolder_pfad = QStringLiteral("/gibt/es/auch/nicht/");
        Live_leser::letzte_datei_auf_veraenderung_pruefen([](const QString&, qint64, const QString&) {});
        Live_leser::letzte_datei_auf_veraenderung_pruefen([](const QString&, qint64, const QString&) {});
        QCOMPARE(fehler.size(), 2);
    }

    // With no journal loaded, only a missing or unreadable folder asks for a first start; a
    // usable one is followed from its newest journal on, however old, or waited on while it
    // holds none.
    void ohne_geladene_datei_data()
    {
        QTest::addColumn<QString>("ordner");
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<int>("zeilen");
        QTest::newRow("kein Ordner eingestellt") << "" << true << 0;
        QTest::newRow("Ordner fehlt") << "fehlt" << true << 0;
        QTest::newRow("Ordner ohne Journal") << "leer" << false << 0;
        QTest::newRow("nur Journale vor 30 Tagen") << "alt" << false << 2;
    }
    void ohne_geladene_datei()
    {
        QFETCH(QString, ordner);
        QFETCH(bool, dialog);
        QFETCH(int, zeilen);
        AufzeichnendeDienste dienste;
        QSignalSpy stopp(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::periodische_auswertung_stoppen);
        QSignalSpy erster_start(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::erster_start_zeigen);
        m_uhr->setze(QDateTime(QDate(2023, 5, 22), QTime(13, 0), QTimeZone::utc()));
        TestOrdner o;
        QDir(o.pfad()).mkpath(QStringLiteral("leer"));
        o.schreibe(QStringLiteral("alt/Journal.2023-04-21T100000.01.log"), zeile(QStringLiteral("Fileheader")));
        o.schreibe(QStringLiteral("alt/") + k_datei, zeile(QStringLiteral("Fileheader")) + zeile(QStringLiteral("LoadGame"), 1));
        dea::e_gamefolder_pfad = ordner.isEmpty() ? QString() : o.pfad() + ordner + u'/';
        dienste.antworte(QStringLiteral("warn_dialog"), 0);
        sammler s;

        // The periodic evaluation runs on: every check asks again, or none does.
        for (int i = 0; i < 3; ++i)
            Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler());
        QCOMPARE(dienste.anzahl(QStringLiteral("warn_dialog")), dialog ? 3 : 0);
        QCOMPARE(zvf::flag_erster_start, dialog);
        QCOMPARE(stopp.size(), dialog ? 3 : 0);
        QCOMPARE(erster_start.size(), dialog ? 3 : 0);
        QCOMPARE(s.zeilen.size(), zeilen);
        if (zeilen == 0)
            return;
        // The newest journal is followed, and a journal the game begins later is taken up.
        QCOMPARE(gf::geladene_dateien.size(), 1);
        QCOMPARE(gf::geladene_dateien.constLast()->e_datei_name, k_datei);
        QVERIFY(s.zeilen.constLast().contains(QStringLiteral("LoadGame")));
        o.schreibe(QStringLiteral("alt/Journal.2023-05-22T125900.01.log"), zeile(QStringLiteral("Commander")));
        const auto ergebnis = Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler());
        QCOMPARE(ergebnis.neue_dateien, 1);
        QVERIFY(s.zeilen.constLast().contains(QStringLiteral("Commander")));
        QCOMPARE(dienste.anzahl(QStringLiteral("warn_dialog")), 0);
    }

    // A folder the program may not list is unusable as a missing one is.
    void unlesbarer_ordner_fragt_nach_erstem_start()
    {
        KORVANE_NICHT_ALS_ROOT();
        TestOrdner o;
        o.schreibe(k_datei, zeile(QStringLiteral("Fileheader")));
        QFile::setPermissions(o.pfad(), QFileDevice::WriteOwner);
        if (QDir(o.pfad()).isReadable()) {
            QFile::setPermissions(o.pfad(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QSKIP("Dieser Benutzer liest jeden Ordner (root)");
        }
        AufzeichnendeDienste dienste;
        dea::e_gamefolder_pfad = o.pfad();
        Live_leser::letzte_datei_auf_veraenderung_pruefen([](const QString&, qint64, const QString&) {});
        QFile::setPermissions(o.pfad(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(dienste.anzahl(QStringLiteral("warn_dialog")), 1);
    }

private:
    std::unique_ptr<TestUhr> m_uhr;
};

QTEST_GUILESS_MAIN(tst_live_leser)
#include "tst_live_leser.moc"
