#include "journal/programm_ablauf.h"
#include "programm/journal_ablauf.h"

#include "core/aenderungs_meldungen.h"

#include "core/ed_mission.h"
#include "core/ed_tick_ergebnis.h"
#include "journal/journal_dateien.h"
#include "journal/live_leser.h"
#include "programm/ticks_neuberechnung.h"
#include "journal_test_hilfe.h"
#include "support/anderer_benutzer.h"
#include "support/test_umgebung.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QtTest>

#include <cstdio>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace korvane_test;
namespace dea = Datei_ein_und_ausgabe;
namespace ea = Event_auswertung;
namespace gf = Grund_funktionen;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

// The processes the process list names `name` (its first 15 characters), each with its user:
// "pid user name" a line.
QString prozesse_namens(const QString& name)
{
    QProcess ps;
    ps.start(QStringLiteral("ps"), {QStringLiteral("-o"), QStringLiteral("pid=,user=,comm="), QStringLiteral("-C"), name.left(15)});
    if (!ps.waitForFinished(10000)) {
        ps.kill();
        ps.waitForFinished(1000);
    }
    return QString::fromLocal8Bit(ps.readAllStandardOutput());
}

// Lets no file of the process grow beyond `bytes` while it lives (below 0: no limit is set); a
// write past it fails as on a full disk instead of ending the process.
class dateigroessen_grenze {
public:
    explicit dateigroessen_grenze(qint64 bytes)
    {
#ifdef Q_OS_LINUX
        if (bytes < 0)
            return;
        m_gesetzt = getrlimit(RLIMIT_FSIZE, &m_vorher) == 0;
        if (!m_gesetzt)
            return;
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit grenze{rlim_t(bytes), m_vorher.rlim_max};
        setrlimit(RLIMIT_FSIZE, &grenze);
#endif
    }
    ~dateigroessen_grenze()
    {
#ifdef Q_OS_LINUX
        if (!m_gesetzt)
            return;
        setrlimit(RLIMIT_FSIZE, &m_vorher);
        std::signal(SIGXFSZ, m_signal);
#endif
    }
    dateigroessen_grenze(const dateigroessen_grenze&) = delete;
    dateigroessen_grenze& operator=(const dateigroessen_grenze&) = delete;

private:
#ifdef Q_OS_LINUX
    bool m_gesetzt = false;
    rlimit m_vorher{};
    void (*m_signal)(int) = SIG_DFL;
#endif
};

}

// Start-up read-in and reset, the journal folder, the second-instance test, the orderly end and
// the search dumps.
// The notices of the start-up, by name in the order they came, and the tick results drawn.
struct start_meldungen {
    QStringList namen;
    QList<QVariantList> tick_ergebnisse;
    QObject kontext;
    start_meldungen()
    {
        auto& z = aenderungs_meldungen::spiel_zustand();
        auto& m = aenderungs_meldungen::missionen();
        auto& t = aenderungs_meldungen::ticks();
        const auto merke = [this](const char* name) { return [this, name] { namen << QLatin1String(name); }; };
        QObject::connect(&z, &spiel_zustand_meldungen::periodische_auswertung_stoppen, &kontext, merke("periodische_auswertung_stoppen"));
        QObject::connect(&z, &spiel_zustand_meldungen::erster_start_zeigen, &kontext, merke("erster_start_zeigen"));
        QObject::connect(&z, &spiel_zustand_meldungen::haupt_tabs_aktiv, &kontext, merke("haupt_tabs_aktiv"));
        QObject::connect(&m, &missions_meldungen::aktive_darstellen, &kontext, merke("aktive_darstellen"));
        QObject::connect(&m, &missions_meldungen::beendete_darstellen, &kontext, merke("beendete_darstellen"));
        QObject::connect(&z, &spiel_zustand_meldungen::auswertungs_knoepfe_aktiv, &kontext, merke("auswertungs_knoepfe_aktiv"));
        QObject::connect(&z, &spiel_zustand_meldungen::vorauswahl_geaendert, &kontext, merke("vorauswahl_geaendert"));
        QObject::connect(&t, &tick_meldungen::ueberwachung_starten, &kontext, merke("ueberwachung_starten"));
        QObject::connect(&z, &spiel_zustand_meldungen::waren_kategorien_geaendert, &kontext, merke("waren_kategorien_geaendert"));
        QObject::connect(&t, &tick_meldungen::ergebnisse_geaendert, &kontext,
                         [this](qint64 index, bool alle) { tick_ergebnisse.append(QVariantList{index, alle}); });
    }
};

class tst_programm_ablauf : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init_test_umgebung(); }
    void init() { journal_test::sauberer_zustand(); }

    void start_fenster_data()
    {
        QTest::addColumn<qint64>("letzte_datei");
        QTest::addColumn<QString>("neuestes_journal");
        QTest::addColumn<QString>("beginn");
        // Start on 20 June 2025: seven days before is 250613.
        QTest::newRow("lange her") << 250601LL << "2025-06-19" << "250601";
        QTest::newRow("innerhalb der Woche") << 250615LL << "2025-06-19" << "250613";
        QTest::newRow("kein Fortschritt") << 0LL << "2025-06-19" << "250613";
        QTest::newRow("ein Tag davor") << 250612LL << "2025-06-19" << "250612";
        QTest::newRow("gleicher Tag") << 250613LL << "2025-06-13" << "250613";
        QTest::newRow("ohne Journal") << 0LL << "" << "250613";
        // The window always holds the newest journal, however old.
        QTest::newRow("kein Fortschritt, Journal vor 30 Tagen") << 0LL << "2025-05-21" << "250521";
        QTest::newRow("Fortschritt neuer als das Journal") << 250601LL << "2025-05-21" << "250521";
        QTest::newRow("Fortschritt älter als das Journal") << 250501LL << "2025-05-21" << "250501";
    }
    void start_fenster()
    {
        QFETCH(qint64, letzte_datei);
        QFETCH(QString, neuestes_journal);
        QFETCH(QString, beginn);
        TestOrdner o;
        if (!neuestes_journal.isEmpty())
            o.schreibe(QStringLiteral("Journal.%1T101500.01.log").arg(neuestes_journal), "{}\r\n");
        o.schreibe(QStringLiteral("Status.json"), "{}\r\n");
        dea::e_gamefolder_pfad = o.pfad();
        gf::e_vor_sieben_tagen = QStringLiteral("250613");
        gf::e_aktuelles_datei_datum = QStringLiteral("250620");
        gf::m_datum_letzte_datei = letzte_datei;
        AufzeichnendeDienste dienste;
        QCOMPARE(gf::start_fenster_beginn(), beginn);
        QCOMPARE(dienste.aufrufe.size(), 0);
    }

    // A player back after 30 days: the start reads the last session's journal, so commander and
    // place are known, and neither the live check nor the seven-day recompute (which empties the
    // loaded files) asks for a first start.
    void start_nach_30_tagen_folgt_dem_letzten_journal()
    {
        TestUhr uhr(QStringLiteral("2023-05-17 12:00:00"));
        KORVANE_ECHTE_DATEN(journal_ordner(), "Journal.2023-04-16T000453.01.log", "Journal.2023-04-17T080947.01.log");
        TestOrdner o;
        o.kopiere_hinein(journal_ordner() + QStringLiteral("Journal.2023-04-16T000453.01.log"));
        o.kopiere_hinein(journal_ordner() + QStringLiteral("Journal.2023-04-17T080947.01.log"));
        dea::e_gamefolder_pfad = o.pfad();
        gf::e_vor_sieben_tagen = QStringLiteral("230510");
        gf::e_aktuelles_datei_datum = QStringLiteral("230517");
        AufzeichnendeDienste dienste;

        gf::Starte_datei_ueberwachung();
        QCOMPARE(gf::geladene_dateien.size(), 1);
        QCOMPARE(gf::geladene_dateien.constLast()->e_datei_name, QStringLiteral("Journal.2023-04-17T080947.01.log"));
        QVERIFY(!ea::e_aktueller_cmdr.isEmpty());
        QVERIFY(!ea::e_aktuelles_system.isEmpty());
        Live_leser::letzte_datei_auf_veraenderung_pruefen();

        Ticks_neuberechnung::ticks_neu_berechnen(true);
        Ticks_neuberechnung::zu_ende_fuehren();
        QCOMPARE(gf::geladene_dateien.size(), 1);
        QCOMPARE(gf::geladene_dateien.constLast()->e_datei_name, QStringLiteral("Journal.2023-04-17T080947.01.log"));
        Live_leser::letzte_datei_auf_veraenderung_pruefen();
        QCOMPARE(dienste.anzahl(QStringLiteral("warn_dialog")), 0);
        QVERIFY(!zvf::flag_erster_start);
    }

    void erster_start_oeffnet_nur_das_fenster()
    {
        start_meldungen meldungen;
        auto m = std::make_shared<ed_mission>();
        m->id = 11;
        dea::cl_geladene_beendete_missionen = {m};
        zvf::flag_erster_start = true;
        gf::Starte_datei_ueberwachung();
        QCOMPARE(meldungen.namen, (QStringList{"periodische_auswertung_stoppen", "erster_start_zeigen"}));
        QVERIFY(ea::c_beendete_missionen.isEmpty());
        QCOMPARE(dea::cl_geladene_beendete_missionen.size(), 1);
        QVERIFY(!zvf::bgs_aufdatieren_flag);
    }

    void normaler_start_liest_ein_und_spielt_ab()
    {
        start_meldungen meldungen;
        KORVANE_ECHTE_DATEN(journal_ordner(), "Journal.2023-04-22T122232.01.log", "Journal.2023-04-16T000453.01.log");
        TestOrdner o;
        o.kopiere_hinein(journal_ordner() + QStringLiteral("Journal.2023-04-22T122232.01.log"));
        o.kopiere_hinein(journal_ordner() + QStringLiteral("Journal.2023-04-16T000453.01.log"));
        dea::e_gamefolder_pfad = o.pfad();
        gf::e_vor_sieben_tagen = QStringLiteral("230420");
        gf::e_aktuelles_datei_datum = QStringLiteral("230427");
        gf::w_akt_bgs_tick_index = 2;
        zvf::e_gewaehlte_fraktionen = QStringLiteral("Pilots' Federation");

        // The stored finished missions are booked first, with the BGS update armed; then the
        // journals are loaded and replayed; the expired active missions go last.
        QStringList ablauf;
        QObject kontext;
        auto& m = aenderungs_meldungen::missionen();
        QObject::connect(&m, &missions_meldungen::beendete_eingefuegt, &kontext, [&](qint64 index) {
            ablauf << QStringLiteral("mission %1, %2 Dateien").arg(ea::c_beendete_missionen.at(index)->id).arg(gf::geladene_dateien.size());
            QVERIFY(zvf::bgs_aufdatieren_flag);
        });
        QObject::connect(&m, &missions_meldungen::aktive_entfernt, &kontext, [&](qint64, qint64 id) {
            const auto& datei = gf::geladene_dateien.value(0);
            ablauf << QStringLiteral("bereinigt %1, abgespielt bis %2").arg(id).arg(datei ? datei->m_letzte_zeile : -1);
        });
        zvf::w_datumzeit_vor_sieben_tagen = 20230420000000LL;
        auto abgelaufen = std::make_shared<ed_mission>();
        abgelaufen->id = 13;
        abgelaufen->m_ablauf_datum = 20230419000000LL;
        ea::c_aktive_missionen = {abgelaufen};
        QList<std::shared_ptr<ed_mission>> gespeichert;
        for (qint64 id : {11, 12}) {
            gespeichert.append(std::make_shared<ed_mission>());
            gespeichert.back()->id = id;
            gespeichert.back()->e_cmdr = QStringLiteral("Jameson");
        }
        dea::cl_geladene_beendete_missionen = gespeichert;

        gf::Starte_datei_ueberwachung();
        QCOMPARE(gf::geladene_dateien.size(), 1);
        const qint64 zeilen = gf::geladene_dateien.at(0)->events.size();
        QVERIFY(zeilen > 1);
        QCOMPARE(ablauf, (QStringList{"mission 11, 0 Dateien", "mission 12, 0 Dateien",
                                      QStringLiteral("bereinigt 13, abgespielt bis %1").arg(gf::geladene_dateien.at(0)->m_letzte_zeile)}));
        QVERIFY(gf::geladene_dateien.at(0)->m_letzte_zeile > 0);
        QVERIFY(ea::c_aktive_missionen.isEmpty());
        QVERIFY(dea::cl_geladene_beendete_missionen.isEmpty());
        QCOMPARE(zvf::e_akt_gew_fraktionen, zvf::e_gewaehlte_fraktionen);
        QCOMPARE(meldungen.tick_ergebnisse, QList<QVariantList>{(QVariantList{qint64(2), false})});
        QCOMPARE(meldungen.namen, (QStringList{"haupt_tabs_aktiv", "aktive_darstellen", "beendete_darstellen",
                                               "auswertungs_knoepfe_aktiv", "vorauswahl_geaendert",
                                               "ueberwachung_starten", "waren_kategorien_geaendert"}));
    }

    void ohne_gewaehlten_tick_keine_tickanzeige()
    {
        start_meldungen meldungen;
        TestOrdner o;
        dea::e_gamefolder_pfad = o.pfad();
        gf::Starte_datei_ueberwachung();
        QVERIFY(meldungen.tick_ergebnisse.isEmpty());
        QCOMPARE(meldungen.namen.count(QStringLiteral("ueberwachung_starten")), 1);
    }

    void zuruecksetzen_vor_neuberechnung()
    {
        // Every tick keeps its time and loses its booked results.
        for (qint64 zeit : {20250601100000LL, 20250602100000LL}) {
            auto t = std::make_shared<ed_tick_ergebnis>();
            t->w_last_tick = zeit;
            t->c_fraktionen.append(std::make_shared<bgs_fraktion>());
            ea::c_ticks.append(t);
        }
        ea::c_aktive_missionen = {std::make_shared<ed_mission>()};
        ea::c_beendete_missionen = {std::make_shared<ed_mission>()};
        gf::geladene_dateien = {std::make_shared<cl_datei>()};
        gf::aus_inf_datei_geladene_dateien = {std::make_shared<cl_datei>()};
        gf::m_datum_letzte_datei = 250601;
        gf::loesche_event_daten();
        QVERIFY(ea::c_aktive_missionen.isEmpty() && ea::c_beendete_missionen.isEmpty());
        QVERIFY(gf::geladene_dateien.isEmpty() && gf::aus_inf_datei_geladene_dateien.isEmpty());
        QCOMPARE(ea::c_ticks.size(), 2);
        for (const auto& t : std::as_const(ea::c_ticks))
            QVERIFY(t->c_fraktionen.isEmpty());
        QCOMPARE(gf::m_datum_letzte_datei, 250601);
    }

    // ---- journal folder ----

    void spielstandsordner_pruefen_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<bool>("ergebnis");
        QTest::addColumn<bool>("uebernommen");
        QTest::addColumn<bool>("meldung");
        QTest::newRow("mit Journal, ohne Trenner") << "journal" << true << true << false;
        QTest::newRow("mit Journal, mit Trenner") << "journal/" << true << true << false;
        QTest::newRow("leer") << "leer" << false << true << true;
        QTest::newRow("fehlt") << "fehlt" << false << false << false;
        QTest::newRow("Windows-Vorgabe") << "windows" << false << false << false;
        QTest::newRow("Datei") << "datei" << false << false << false;
    }
    void spielstandsordner_pruefen()
    {
        QFETCH(QString, art);
        QFETCH(bool, ergebnis);
        QFETCH(bool, uebernommen);
        QFETCH(bool, meldung);
        AufzeichnendeDienste plattform;
        KORVANE_ECHTE_DATEN(journal_ordner(), "Journal.220904170833.01.log");
        TestOrdner o;
        o.kopiere_hinein(journal_ordner() + QStringLiteral("Journal.220904170833.01.log"), QStringLiteral("journal/")
                             + QStringLiteral("Journal.220904170833.01.log"));
        o.schreibe(QStringLiteral("leer/Status.json"), "{}");
        o.schreibe(QStringLiteral("datei"), "x");
        QString pfad = o.datei(art);
        if (art == QStringLiteral("windows"))
            pfad = QStringLiteral("C:\\Users\\x\\Saved Games\\Frontier Developments\\Elite Dangerous\\");
        dea::e_gamefolder_pfad = QStringLiteral("vorher");
        QCOMPARE(Suchen::checke_Spielstandsordner(pfad), ergebnis);
        const QString erwartet = o.datei(art.endsWith(u'/') ? art : art + u'/');
        QCOMPARE(dea::e_gamefolder_pfad, uebernommen ? erwartet : QStringLiteral("vorher"));
        QCOMPARE(plattform.texte(QStringLiteral("meldung")),
                 meldung ? QStringList{QStringLiteral("Es gibt keine Logfiles im Ordner: ") + erwartet} : QStringList{});
    }

    void spielstandsordner_auswaehlen()
    {
        AufzeichnendeDienste plattform;
        KORVANE_ECHTE_DATEN(journal_ordner(), "Journal.220904170833.01.log");
        TestOrdner o;
        o.kopiere_hinein(journal_ordner() + QStringLiteral("Journal.220904170833.01.log"));
        zvf::flag_spielstands_ordner_vorhanden = true;
        plattform.antworte(QStringLiteral("ordner_auswahl_dialog"), QString());
        gf::spielstandsordner_auswaehlen();
        QVERIFY(zvf::flag_spielstands_ordner_vorhanden);
        QCOMPARE(plattform.texte(QStringLiteral("meldung")), QStringList{QStringLiteral("Ohne Spieldateien läuft das Programm nicht")});
        const auto dialog = plattform.aufrufe_von(QStringLiteral("ordner_auswahl_dialog"));
        QCOMPARE(dialog[0].argumente,
                 (QVariantList{QStringLiteral("Ordnerauswahl"),
                               QStringLiteral("Wähle den Spieldateiordner (normalerweise unter gespeicherte Spiele)"),
                               QStringLiteral("Auswahl"), QDir::homePath()}));

        zvf::flag_spielstands_ordner_vorhanden = false;
        plattform.antworte(QStringLiteral("ordner_auswahl_dialog"), o.pfad());
        gf::spielstandsordner_auswaehlen();
        QVERIFY(zvf::flag_spielstands_ordner_vorhanden);
        QCOMPARE(dea::e_gamefolder_pfad, o.pfad());
    }

    // ---- second instance and end ----

    // The test for a second instance asks for this user's processes under the program's name,
    // never for this process itself nor for another user's. This program runs as a copy under a
    // name of its own (20 characters, of which the process list keeps 15), so what else runs on
    // the machine, another run of these tests among it, cannot change the answer; the other
    // instance is a program under the same name.
    void zweite_instanz_data()
    {
        QTest::addColumn<QString>("anderer"); // who else runs under the name: empty for none, "selbst" for this user
        QTest::addColumn<bool>("laeuft_schon");
        QTest::newRow("allein") << "" << false;
        QTest::newRow("zweite Instanz desselben Benutzers") << "selbst" << true;
        QTest::newRow("Instanz eines anderen Benutzers") << "anderer Benutzer" << false;
    }
    void zweite_instanz()
    {
        if (qEnvironmentVariableIsSet("KORVANE_ZWEITE_INSTANZ_FRAGEN")) {
            // The copy under the name of its own: it tells what the program's own test says.
            std::printf("Zweite Instanz: %s\n", gf::isApplicationRunningWAD() ? "ja" : "nein");
            std::fflush(stdout);
            return;
        }
        QFETCH(QString, anderer);
        QFETCH(bool, laeuft_schon);
        const QString sleep = QStandardPaths::findExecutable(QStringLiteral("sleep"));
        QVERIFY2(!sleep.isEmpty(), "sleep (coreutils) fehlt: die andere Instanz ist ein sleep unter dem Namen");
        const anderer_benutzer fremd = nobody();
        if (anderer == u"anderer Benutzer" && (!laeuft_als_root() || !fremd.grund.isEmpty()))
            QSKIP(laeuft_als_root() ? qPrintable(fremd.grund) : "Nur root startet ein Programm als anderer Benutzer");

        // A name no other process has: this run's process id in it.
        const QString name = QStringLiteral("krv%1_").arg(QCoreApplication::applicationPid()).leftJustified(20, u'z');
        TestOrdner o;
        // The other user must reach the program in this folder.
        QFile::setPermissions(o.pfad(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                            | QFileDevice::ReadOther | QFileDevice::ExeOther);
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), o.datei(name)));
        QVERIFY(QFile::setPermissions(o.datei(name), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        const QString anderes_programm = o.datei(QStringLiteral("andere/") + name);
        QVERIFY(QDir().mkpath(o.datei(QStringLiteral("andere"))));
        QVERIFY(QFile::link(sleep, anderes_programm));

        QProcess andere_instanz;
        if (anderer == u"selbst")
            andere_instanz.start(anderes_programm, {QStringLiteral("60")});
        else if (!anderer.isEmpty())
            starte_als(andere_instanz, fremd, anderes_programm, {QStringLiteral("60")});
        const auto ende = qScopeGuard([&] {
            andere_instanz.kill();
            andere_instanz.waitForFinished(5000);
        });
        if (!anderer.isEmpty()) {
            QVERIFY2(andere_instanz.waitForStarted(5000), qPrintable(andere_instanz.errorString()));
            // Started once the process list names it (setpriv first runs under its own name).
            QTRY_VERIFY_WITH_TIMEOUT(prozesse_namens(name).contains(QString::number(andere_instanz.processId())), 10000);
        }

        QProcess kopie;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("KORVANE_ZWEITE_INSTANZ_FRAGEN"), QStringLiteral("1"));
        kopie.setProcessEnvironment(umgebung);
        kopie.setProcessChannelMode(QProcess::MergedChannels);
        kopie.start(o.datei(name), {QStringLiteral("zweite_instanz:allein")});
        KORVANE_WARTE_AUF_KIND(kopie, 60000);
        const QString ausgabe = QString::fromLocal8Bit(kopie.readAll());
        const QStringList antwort = ausgabe.split(u'\n').filter(QRegularExpression(QStringLiteral("^Zweite Instanz: ")));
        const QString erwartet = laeuft_schon ? QStringLiteral("Zweite Instanz: ja") : QStringLiteral("Zweite Instanz: nein");
        // On failure: which processes carry the name, with their users.
        QVERIFY2(antwort == QStringList{erwartet},
                 qPrintable(QStringLiteral("\"%1\" erwartet, die Kopie sagt: %2\nProzesse unter dem Namen %3:\n%4")
                                .arg(erwartet, antwort.isEmpty() ? ausgabe.right(1500) : antwort.join(u'\n'),
                                     name.left(15), prozesse_namens(name))));
    }

    // The name goes to the query as it stands, never through a shell; an empty one asks nothing.
    // A shell would run the command after the ";" (within the 15 characters the query keeps) in
    // the working folder, a fresh one of this test's own.
    void zweite_instanz_name_ohne_shell()
    {
        QVERIFY(!gf::laeuft_anderer_prozess(QString()));
        TestOrdner o;
        const QString vorher = QDir::currentPath();
        QVERIFY(QDir::setCurrent(o.pfad()));
        const auto zurueck = qScopeGuard([&vorher] { QDir::setCurrent(vorher); });
        const QString name = QStringLiteral("x;touch k_nie");
        QVERIFY(name.size() <= 15);
        QVERIFY(!gf::laeuft_anderer_prozess(name));
        QVERIFY2(!QFile::exists(o.datei(QStringLiteral("k_nie"))), "Der Name ging durch eine Shell: sie legte k_nie an");
        QVERIFY2(QDir(o.pfad()).isEmpty(), qPrintable(QDir(o.pfad()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).join(u' ')));
    }

    void beenden_ohne_scharfes_speichern_schreibt_nichts()
    {
        AufzeichnendeDienste plattform;
        TestOrdner o;
        dea::daten_pfad = o.datei(QStringLiteral("VYK_Daten.txt"));
        dea::sternen_systeme_pfad = o.datei(QStringLiteral("VYK_Sternensysteme.txt"));
        zvf::flag_alle_daten_speichern = false;
        // The main window's box writes its value into the setting; the end saves what it holds.
        zvf::flag_zeige_missions_fenster = true;
        gf::beende_programm();
        QVERIFY(zvf::flag_zeige_missions_fenster);
        QVERIFY(QDir(o.pfad()).entryList(QDir::Files).isEmpty());
        QCOMPARE(plattform.aufrufe_von(QStringLiteral("anwendung_beenden")).size(), 1);
    }

    // A save that fails at the quit: the program ends only when the player says so, and the
    // question says what is lost, true to what is on the disk: what changed since the last save,
    // or, where nothing was ever saved (a first start), everything of the run.
    void beenden_nach_fehlgeschlagenem_speichern_nur_auf_wunsch_data()
    {
        QTest::addColumn<bool>("gespeichert");
        QTest::addColumn<QString>("verlust");
        QTest::newRow("früher gespeichert")
            << true << QStringLiteral("Was sich seit dem letzten Speichern geändert hat, geht dann verloren.");
        QTest::newRow("noch nie gespeichert")
            << false
            << QStringLiteral("Es wurde noch nichts gespeichert: Was eingelesen und eingegeben wurde, geht dann verloren, "
                              "und beim nächsten Start werden die Journale erneut eingelesen.");
    }
    void beenden_nach_fehlgeschlagenem_speichern_nur_auf_wunsch()
    {
        QFETCH(bool, gespeichert);
        QFETCH(QString, verlust);
        AufzeichnendeDienste plattform;
        TestOrdner o;
        const QByteArray alt = "VRS:157\r\n";
        if (gespeichert)
            o.schreibe(QStringLiteral("VYK_Daten.txt"), alt);
        // The disk is full from the start of the save on.
        dea::schreibfehler_test_endung = QStringLiteral("VYK_Daten.txt");
        const auto zurueck = qScopeGuard([] { dea::schreibfehler_test_endung.clear(); });
        zvf::flag_alle_daten_speichern = true;
        dea::daten_pfad = o.datei(QStringLiteral("VYK_Daten.txt"));
        dea::sternen_systeme_pfad = o.datei(QStringLiteral("VYK_Sternensysteme.txt"));
        // No to trying again, no to quitting: the program stays open with the run's data.
        gf::beende_programm();
        QCOMPARE(plattform.anzahl(QStringLiteral("anwendung_beenden")), 0);
        const QStringList fragen = plattform.texte(QStringLiteral("frage_ja_nein"));
        QCOMPARE(fragen.size(), 2);
        QCOMPARE(fragen.at(1),
                 QStringLiteral("Die Daten wurden nicht gespeichert. Soll das Programm trotzdem beendet werden? ") + verlust);
        plattform.antworte(QStringLiteral("frage_ja_nein"), false);
        plattform.antworte(QStringLiteral("frage_ja_nein"), true);
        gf::beende_programm();
        QCOMPARE(plattform.anzahl(QStringLiteral("anwendung_beenden")), 1);
        QCOMPARE(QFileInfo::exists(dea::daten_pfad), gespeichert);
        if (gespeichert)
            QCOMPARE(o.lies(QStringLiteral("VYK_Daten.txt")), alt);
    }

    // ---- search dumps ----

    void eventbeispiele()
    {
        QCOMPARE(dea::eventbeispiele_text(),
                 QStringLiteral("Liste aller Events\r\n") + QString(91, u'=') + QStringLiteral("\r\n\r\n")
                     + QString(90, u'*') + QStringLiteral("\r\nBeipiel pro Event\r\n") + QString(90, u'*')
                     + QStringLiteral("\r\n"));
        Auswertung_von_files::Event_namen = {QStringLiteral("Docked\t{ event:Docked }"), QStringLiteral("FSDJump"),
                                             QStringLiteral("Scan\tbsp\tmehr")};
        const QStringList zeilen = dea::eventbeispiele_text().split(QStringLiteral("\r\n"));
        QCOMPARE(zeilen.mid(3, 3), (QStringList{"Docked", "FSDJump", "Scan"}));
        QCOMPARE(zeilen.mid(9), (QStringList{"", "", "Docked", "{ event:Docked }", "", "FSDJump", "", "", "Scan", "bsp"}));
    }

    // The event examples written whole, and a file that cannot be made or completed told with
    // its reason: a folder that is not there fails on opening, a file that may grow no further
    // (the limit stands in for a full disk) when the finished file is put in place.
    void eventbeispiele_speichern_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("grenze");
        QTest::addColumn<bool>("gespeichert");
        QTest::addColumn<QString>("grund");
        QTest::newRow("gespeichert") << "Events.txt" << qint64(-1) << true << "";
        QTest::newRow("Ordner fehlt") << "fehlt/Events.txt" << qint64(-1) << false << "No such file or directory";
#ifdef Q_OS_LINUX
        // Qt names no reason for a buffer it could not write out; the failure is still told.
        QTest::newRow("Datei zu groß") << "Events.txt" << qint64(8) << false << "";
#endif
    }
    void eventbeispiele_speichern()
    {
        QFETCH(QString, name);
        QFETCH(qint64, grenze);
        QFETCH(bool, gespeichert);
        QFETCH(QString, grund);
        AufzeichnendeDienste plattform;
        TestOrdner o;
        const QString alt = QStringLiteral("alte Datei");
        o.schreibe(QStringLiteral("Events.txt"), alt.toUtf8());
        plattform.antworte(QStringLiteral("datei_speichern_dialog"), o.datei(name));
        QSignalSpy fehler(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        {
            dateigroessen_grenze g(grenze);
            dea::Speichere_eventbeispiele();
        }
        // Its own dialog, for files of any type.
        QCOMPARE(plattform.aufrufe_von(QStringLiteral("datei_speichern_dialog")).constFirst().argumente.mid(1),
                 (QVariantList{QStringLiteral("Elite dangerous Events.txt"), QStringLiteral("Speichern von Daten"),
                               QStringLiteral("Speichern der Eventbeispiele"), QString()}));
        if (gespeichert) {
            QVERIFY(fehler.isEmpty());
            QCOMPARE(QString::fromUtf8(o.lies(QStringLiteral("Events.txt"))), dea::eventbeispiele_text());
            return;
        }
        QCOMPARE(fehler.size(), 1);
        const QString zeile = texte(fehler).front();
        QVERIFY2(zeile.startsWith(QStringLiteral("Die Eventbeispiele konnten nicht in \"%1\" gespeichert werden: ")
                                      .arg(o.datei(name))),
                 qPrintable(zeile));
        QVERIFY2(zeile.contains(grund), qPrintable(zeile));
        // The old file stays as it was.
        QCOMPARE(QString::fromUtf8(o.lies(QStringLiteral("Events.txt"))), alt);
    }

    void untertypen_und_beispiele()
    {
        gf::flag_untertyp = true;
        gf::event_fuer_untertyp = QStringLiteral("Scan");
        gf::Event_untertyp_namen = {QStringLiteral("A\ta1"), QStringLiteral("B\tb1"), QStringLiteral("C\tc1")};
        QStringList zeilen = dea::event_untertypen_zeilen();
        QCOMPARE(zeilen.size(), 16);
        QCOMPARE(zeilen[0], QStringLiteral("Liste aller Eventuntertypen von : Scan"));
        QCOMPARE(zeilen.mid(7, 3), (QStringList{"A", "A", "a1"}));

        AufzeichnendeDienste plattform;
        gf::flag_untertyp = false;
        gf::event_fuer_suche = QStringLiteral("Docked");
        Auswertung_von_files::event_texte = {QStringLiteral("{ event:Docked }")};
        zeilen = dea::event_untertypen_zeilen();
        QCOMPARE(zeilen, (QStringList{"Beispiele für Event : Docked", QString(91, u'='), "", "{ event:Docked }"}));
        dea::Speichere_event_untertypen();
        const auto dialog = plattform.aufrufe_von(QStringLiteral("datei_speichern_dialog"));
        QCOMPARE(dialog.size(), 1);
        QCOMPARE(dialog[0].argumente.value(1).toString(), QStringLiteral("Elite dangerous Eventbsp von Docked.txt"));
    }
};

QTEST_GUILESS_MAIN(tst_programm_ablauf)
#include "tst_programm_ablauf.moc"
