// A quit while the journals are being read in, through the program's own start, its data tab,
// the main window's close and the menu's quit: a rebuild in a running program ends before the
// data files are written, so they hold its whole result and the live evaluation as the player
// had it; a quit during a first start's read-in writes nothing, so the next start is a first
// start again, whose window says so (and only then: a first start run to its end leaves no such
// notice). A quit while another job pauses the live evaluation (an organic-value search, a
// start turned into a first start) stores the player's switch, and the next start reads live.
// A signal that ends the session (a logout, a `kill`, Ctrl+C) quits the same way, saving first.

#include "core/aenderungs_meldungen.h"
#include "core/grund_funktionen_zustand.h"
#include "core/protokoll.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "programm/erster_start.h"
#include "programm/journal_neuaufbau.h"
#include "programm/journal_neuaufbau_zustand.h"
#include "programm/module_zuruecksetzen.h"
#include "programm/periodische_auswertung.h"
#include "programm/ticks_neuberechnung.h"
#include "store/datei_ein_und_ausgabe.h"
#include "store/speicher_intern.h"
#include "store/speicher_register.h"
#include "support/test_umgebung.h"
#include "ui/app/about_window.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/korvane_app.h"
#include "ui/app/main_menu_bar.h"
#include "ui/erster_start/erster_start_fenster.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/hauptfenster/alle_seiten.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSessionManager>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <condition_variable>
#include <csignal>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

using namespace korvane_test;
namespace dea = Datei_ein_und_ausgabe;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

constexpr int k_journale = 30;
// The file in which the commander dies: the unsold data of every file before it are lost.
constexpr int k_tod_in = 5;

// Journal file `i` of the fixture: a session on its own day in the last fortnight that jumps to a
// system of its own and scans a body there; in file `k_tod_in` the commander dies afterwards.
// A replay that has reached a file after the death holds only the systems from there on.
QByteArray journal(int i, const QDate& tag)
{
    const QString datum = tag.toString(QStringLiteral("yyyy-MM-dd"));
    const QString system = QStringLiteral("Korvane Probe %1").arg(i);
    const qint64 adresse = 7000000 + i;
    const auto z = [&datum](const char* zeit, const QString& rest) {
        return QStringLiteral("{ \"timestamp\":\"%1T%2Z\", %3 }\r\n").arg(datum, QLatin1String(zeit), rest).toUtf8();
    };
    QByteArray text;
    text += z("10:00:00", QStringLiteral("\"event\":\"Fileheader\", \"part\":1, \"language\":\"English/UK\", \"Odyssey\":true, "
                                         "\"gameversion\":\"4.0.0.1477\", \"build\":\"r291050/r0 \""));
    text += z("10:00:05", QStringLiteral("\"event\":\"Commander\", \"FID\":\"F5550001\", \"Name\":\"Jameson\""));
    text += z("10:00:10", QStringLiteral("\"event\":\"LoadGame\", \"FID\":\"F5550001\", \"Commander\":\"Jameson\", \"Horizons\":true, "
                                         "\"Odyssey\":true, \"Ship\":\"Krait_MkII\", \"ShipID\":3, \"GameMode\":\"Solo\", "
                                         "\"Credits\":1000000, \"Loan\":0"));
    text += z("10:05:00", QStringLiteral("\"event\":\"FSDJump\", \"Taxi\":false, \"Multicrew\":false, \"StarSystem\":\"%1\", "
                                         "\"SystemAddress\":%2, \"StarPos\":[%3.00000,21.00000,33.25000], \"SystemAllegiance\":\"\", "
                                         "\"Population\":0, \"Body\":\"%1 A\", \"BodyID\":1, \"BodyType\":\"Star\", \"JumpDist\":4.500, "
                                         "\"FuelUsed\":1.200000, \"FuelLevel\":30.000000")
                              .arg(system)
                              .arg(adresse)
                              .arg(10 + i));
    text += z("10:06:00", QStringLiteral("\"event\":\"Scan\", \"ScanType\":\"Detailed\", \"BodyName\":\"%1 3\", \"BodyID\":3, "
                                         "\"Parents\":[ {\"Star\":1} ], \"StarSystem\":\"%1\", \"SystemAddress\":%2, "
                                         "\"DistanceFromArrivalLS\":512.500000, \"TidalLock\":false, \"TerraformState\":\"\", "
                                         "\"PlanetClass\":\"High metal content body\", \"Atmosphere\":\"\", \"AtmosphereType\":\"None\", "
                                         "\"Volcanism\":\"\", \"MassEM\":0.450000, \"Radius\":4800000.000000, \"SurfaceGravity\":7.100000, "
                                         "\"SurfaceTemperature\":480.000000, \"SurfacePressure\":0.000000, \"Landable\":true, "
                                         "\"WasDiscovered\":false, \"WasMapped\":false")
                              .arg(system)
                              .arg(adresse));
    if (i == k_tod_in)
        text += z("10:20:00", QStringLiteral("\"event\":\"Died\""));
    text += z("10:30:00", QStringLiteral("\"event\":\"Shutdown\""));
    return text;
}

// The fixture's journals in `ordner`, one a day, the last three days before today free.
void journale_schreiben(const QString& ordner)
{
    const QDate heute = QDate::currentDate();
    for (int i = 0; i < k_journale; ++i) {
        // Two files a day from 13 days back: the whole set lies inside "14 Tage".
        const QDate tag = heute.addDays(-13 + i / 3);
        const QString name = QStringLiteral("Journal.%1T%2.01.log")
                                 .arg(tag.toString(QStringLiteral("yyyy-MM-dd")))
                                 .arg(100000 + (i % 3) * 20000, 6, 10, QLatin1Char('0'));
        QFile datei(ordner + name);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(journal(i, tag));
    }
}

// The data files of the folder by name, each without its closing record, which names the save.
QMap<QString, QStringList> datendateien(const QString& ordner)
{
    QMap<QString, QStringList> dateien;
    for (const QString& name : QDir(ordner).entryList({QStringLiteral("VYK_*.txt")}, QDir::Files)) {
        QFile datei(ordner + u'/' + name);
        if (!datei.open(QIODevice::ReadOnly))
            continue;
        QStringList zeilen = QString::fromUtf8(datei.readAll()).split(QStringLiteral("\r\n"));
        zeilen.removeIf([](const QString& z) { return z.startsWith(QStringLiteral("ABS:")); });
        dateien.insert(name, zeilen);
    }
    return dateien;
}

// The settings record that holds the live evaluation's switch (its first field).
QString flg_satz(const QMap<QString, QStringList>& dateien)
{
    for (const QStringList& zeilen : dateien)
        for (const QString& z : zeilen)
            if (z.startsWith(QStringLiteral("FLG:")))
                return z;
    return {};
}

// Puts the files of `roh` back as they were.
void dateien_zurueckschreiben(const QString& ordner, const QMap<QString, QByteArray>& roh)
{
    for (auto it = roh.cbegin(); it != roh.cend(); ++it) {
        QFile datei(ordner + u'/' + it.key());
        QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(it.value());
    }
}

// The data files of the folder as they are on disk.
QMap<QString, QByteArray> rohdaten(const QString& ordner)
{
    QMap<QString, QByteArray> roh;
    for (const QString& name : QDir(ordner).entryList({QStringLiteral("VYK_*.txt")}, QDir::Files)) {
        QFile datei(ordner + u'/' + name);
        if (datei.open(QIODevice::ReadOnly))
            roh.insert(name, datei.readAll());
    }
    return roh;
}

// A signal the next save sends to the program while it writes; 0 for none.
int g_signal_im_speichern = 0;

void alles_zuruecksetzen()
{
    Grund_funktionen::alle_module_zuruecksetzen();
    fenster_zugang::setze_platzhalter();
}

// The window as a picture in the folder `KORVANE_BILDER_ORDNER`, when it is set.
void bild(QWidget* fenster, const QString& name)
{
    const QString ordner = qEnvironmentVariable("KORVANE_BILDER_ORDNER");
    if (ordner.isEmpty())
        return;
    QCoreApplication::processEvents();
    fenster->grab().save(QDir(ordner).filePath(QStringLiteral("beenden_%1.png").arg(name)));
}

// The end of a run of the program: its windows gone as at the end of its process, its log closed.
void programm_ende()
{
    delete vyk_erster_start::wenn_offen();
    delete fenster_zugang::haupt_fenster_wenn_offen();
    delete AboutWindow::wenn_offen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Protokoll::beenden();
    alles_zuruecksetzen();
}

}

class tst_beenden_im_neuaufbau : public QObject {
    Q_OBJECT

    TestOrdner* m_heim = nullptr;
    QByteArray m_altes_heim;
    QString m_spiel;

    start_ablauf::start_schritte schritte() const
    {
        start_ablauf::start_schritte s = Korvane::programm_schritte();
        // Another copy of the program on this machine must not turn this into a second instance.
        s.laeuft_schon = [] { return false; };
        return s;
    }

    // A start of the program as the player starts it; the ticks come from no web source.
    start_ablauf::start_weg starten()
    {
        alles_zuruecksetzen();
        fenster_zugang::eintraege().lade_ticks = [](const std::function<void()>& danach) { danach(); };
        return Korvane::instanz()->Event_Opening(schritte());
    }

    // A normal start up to the moment the player can work: saving armed, the start's recompute
    // of the week over, the data tab's page "Allgemeine Daten" on screen.
    Haupt_fenster* normal_starten()
    {
        if (starten() != start_ablauf::start_weg::normaler_start)
            return nullptr;
        auto* haupt = qobject_cast<Haupt_fenster*>(fenster_zugang::haupt_fenster_wenn_offen());
        if (!haupt || !QTest::qWaitForWindowExposed(haupt))
            return nullptr;
        if (!QTest::qWaitFor([] { return zvf::flag_alle_daten_speichern && !Ticks_neuberechnung::laeuft(); }, 60000))
            return nullptr;
        haupt->tp_main_tab_pp->setCurrentIndex(5);
        haupt->seite_daten()->tp_Daten_auswertungs_panel_pp->setCurrentIndex(1);
        haupt->seite_daten()->datenbearbeitung()->tp_datenbearbeitung_pp->setCurrentIndex(1);
        return haupt;
    }

    QPushButton* knopf(Haupt_fenster* haupt, const QString& name)
    {
        return haupt->seite_daten()->datenbearbeitung()->findChild<QPushButton*>(name);
    }

    // A first start that reads every journal and saves, and a quit once it is done: the data
    // files with the live evaluation stored on. Their folder, empty when that failed.
    QString erst_einlesen(AufzeichnendeDienste& dienste)
    {
        if (starten() != start_ablauf::start_weg::erster_start)
            return {};
        vyk_erster_start* erst = vyk_erster_start::wenn_offen();
        if (!erst || !QTest::qWaitForWindowExposed(erst))
            return {};
        const QString daten = dea::e_user_folder;
        erst->pu_daten_einlese_zeitraum->setCurrentIndex(erst->pu_daten_einlese_zeitraum->count() - 1);
        QTest::mouseClick(erst->pb_aenderungen_uebernehmen, Qt::LeftButton);
        if (!QTest::qWaitFor([] { return zvf::flag_alle_daten_speichern && !Ticks_neuberechnung::laeuft() && !dea::speichern_laeuft(); },
                             60000))
            return {};
        fenster_zugang::haupt_fenster_wenn_offen()->close();
        if (dienste.anzahl(QStringLiteral("anwendung_beenden")) != 1)
            return {};
        programm_ende();
        dienste.leeren();
        return flg_satz(datendateien(daten)).startsWith(QStringLiteral("FLG:1\t")) ? daten : QString();
    }

private slots:
    void initTestCase()
    {
        if (Textdaten::e_alle_texte.isEmpty())
            Textdaten::definiere_texte();
        // As the program's own start does.
        Korvane::instanz()->sitzungs_ende_abfangen();
    }
    void init()
    {
        m_heim = new TestOrdner();
        m_altes_heim = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(QDir(m_heim->pfad()).absolutePath()));
        m_spiel = m_heim->pfad()
            + QStringLiteral(".steam/steam/steamapps/compatdata/359320/pfx/drive_c/users/steamuser/"
                             "Saved Games/Frontier Developments/Elite Dangerous/");
        QVERIFY(QDir().mkpath(m_spiel));
        journale_schreiben(m_spiel);
    }
    void cleanup()
    {
        programm_ende();
        qputenv("HOME", m_altes_heim);
        delete m_heim;
        m_heim = nullptr;
    }

    // A first start reads the journals in, and the player quits while the read-in's timer is
    // halfway, by the main window's close box, by File → Quit or by a signal: nothing is written,
    // the log says so alike for each, and the next start is a first start again whose window
    // tells the player that the last one was not finished, once.
    void beenden_im_ersten_einlesen_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<QString>("anlass");
        QTest::newRow("Schließfeld") << "Schliessfeld" << "Hauptfenster geschlossen";
        QTest::newRow("Quit im Menü") << "Menue" << "Quit im Menü";
        QTest::newRow("SIGTERM") << "SIGTERM" << "SIGTERM";
    }
    void beenden_im_ersten_einlesen()
    {
        QFETCH(QString, weg);
        QFETCH(QString, anlass);
        AufzeichnendeDienste dienste;
        QCOMPARE(starten(), start_ablauf::start_weg::erster_start);
        vyk_erster_start* erst = vyk_erster_start::wenn_offen();
        QVERIFY(erst && QTest::qWaitForWindowExposed(erst));
        QVERIFY(!erst->tl_unvollendeter_start);
        const QString daten = dea::e_user_folder;
        erst->pu_daten_einlese_zeitraum->setCurrentIndex(erst->pu_daten_einlese_zeitraum->count() - 1);

        // Once the first run of 25 files has ended, the player quits before the next one.
        int bei_datei = -1;
        bool timer_lief = false;
        int beendet = -1;
        QObject wache;
        connect(&Periodische_auswertung::meldungen(), &haupt_fenster_meldungen::neuaufbau_fortschritt, &wache,
                [&](qint64 fertig, qint64) {
                    if (fertig != Journal_neuaufbau::k_dateien_pro_lauf - 1)
                        return;
                    QTimer::singleShot(0, &wache, [&] {
                        auto* haupt = qobject_cast<Haupt_fenster*>(fenster_zugang::haupt_fenster_wenn_offen());
                        QVERIFY(haupt);
                        bei_datei = int(Journal_neuaufbau::naechste_datei);
                        timer_lief = haupt->timer_datiere_datenbank_auf->isActive();
                        if (weg == u"Schliessfeld") {
                            haupt->close();
                        } else if (weg == u"Menue") {
                            MainMenuBar* leiste = MainMenuBar::instanz();
                            QAction* datei = leiste->eintrag(QStringLiteral("FileMenu"));
                            QVERIFY(datei && datei->menu() && leiste->isVisible());
                            QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->actionGeometry(datei).center());
                            QMenu* menue = datei->menu();
                            QVERIFY(menue->isVisible());
                            QTest::mouseClick(menue, Qt::LeftButton, {},
                                              menue->actionGeometry(leiste->eintrag(QStringLiteral("FileQuit"))).center());
                        } else {
                            ::raise(SIGTERM);
                            // The signal's notice, and nothing of the read-in's timer meanwhile.
                            QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
                        }
                        // The process ends with the quit: nothing of it runs on.
                        beendet = dienste.anzahl(QStringLiteral("anwendung_beenden"));
                        programm_ende();
                    });
                });
        QTest::mouseClick(erst->pb_aenderungen_uebernehmen, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(beendet >= 0, 60000);
        QCOMPARE(beendet, 1);
        QCOMPARE(bei_datei, Journal_neuaufbau::k_dateien_pro_lauf);
        QVERIFY(timer_lief);
        programm_ende();
        QVERIFY2(datendateien(daten).isEmpty(), qPrintable(QDir(daten).entryList(QDir::Files).join(u' ')));
        // The read-in's log is beside the data files it was to write.
        QFile log(daten + QStringLiteral("/Korvane.log"));
        QVERIFY2(log.open(QIODevice::ReadOnly), qPrintable(log.fileName()));
        const QString zeile = anlass + QStringLiteral(": das Programm wird beendet; der erste Start ist nicht fertig, "
                                                      "es wird nichts gespeichert, der n\u00e4chste Start ist wieder ein "
                                                      "erster Start");
        const QString protokoll = QString::fromUtf8(log.readAll());
        QVERIFY2(protokoll.contains(zeile), qPrintable(protokoll.right(600)));

        dienste.leeren();
        QCOMPARE(starten(), start_ablauf::start_weg::erster_start);
        erst = vyk_erster_start::wenn_offen();
        QVERIFY(erst && QTest::qWaitForWindowExposed(erst));
        QLabel* hinweis = erst->tl_unvollendeter_start;
        QVERIFY2(hinweis, "Das Fenster des ersten Starts sagt nicht, dass der letzte nicht fertig wurde");
        QVERIFY(hinweis->isVisible());
        QVERIFY2(hinweis->text().startsWith(QStringLiteral("Der letzte erste Start (begonnen "))
                     && hinweis->text().endsWith(QStringLiteral(") wurde vor dem Ende des Einlesens beendet und hat "
                                                                "nichts gespeichert: die Journale werden neu eingelesen.")),
                 qPrintable(hinweis->text()));
        // Above the controls, whole: no control under it, every line of it inside its room.
        QVERIFY(erst->rect().contains(hinweis->geometry()));
        QVERIFY(hinweis->geometry().bottom() < erst->gb_daten_speicherort->geometry().top());
        QVERIFY2(hinweis->heightForWidth(hinweis->width()) <= hinweis->height(),
                 qPrintable(QStringLiteral("%1 px Text in %2 px").arg(hinweis->heightForWidth(hinweis->width())).arg(hinweis->height())));
        QVERIFY(erst->rect().contains(erst->pb_aenderungen_uebernehmen->geometry()));
        bild(erst, QStringLiteral("unvollendet"));
        programm_ende();

        // Told once: the start after that one is silent.
        QCOMPARE(starten(), start_ablauf::start_weg::erster_start);
        erst = vyk_erster_start::wenn_offen();
        QVERIFY(erst && QTest::qWaitForWindowExposed(erst));
        QVERIFY(!erst->tl_unvollendeter_start);
    }

    // Two first starts in a row, each run to its end by "Programm starten", the data folder
    // removed between them (a start anew): the second says nothing of an unfinished one, for
    // the first saved its data.
    void erster_start_zu_ende_meldet_nichts()
    {
        AufzeichnendeDienste dienste;
        QCOMPARE(starten(), start_ablauf::start_weg::erster_start);
        vyk_erster_start* erst = vyk_erster_start::wenn_offen();
        QVERIFY(erst && QTest::qWaitForWindowExposed(erst));
        QVERIFY(!erst->tl_unvollendeter_start);
        const QString daten = dea::e_user_folder;
        const QString marke = dea::inf_datei_folder_system + u'/' + QLatin1String(Erster_start::k_unvollendet_datei);
        QTest::mouseClick(erst->pb_aenderungen_uebernehmen, Qt::LeftButton);
        QVERIFY(QFileInfo::exists(marke));
        QTRY_VERIFY_WITH_TIMEOUT(zvf::flag_alle_daten_speichern && !Ticks_neuberechnung::laeuft() && !dea::speichern_laeuft(), 60000);
        QVERIFY(QFileInfo(dea::daten_pfad).size() > 0);
        QVERIFY2(!QFileInfo::exists(marke), "Ein erster Start, dessen Daten gespeichert sind, hat seine Marke behalten");
        QVERIFY(fenster_zugang::haupt_fenster_wenn_offen()->close());
        QCOMPARE(dienste.anzahl(QStringLiteral("anwendung_beenden")), 1);
        programm_ende();
        QVERIFY(QDir(daten).removeRecursively());

        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        QCOMPARE(starten(), start_ablauf::start_weg::erster_start);
        erst = vyk_erster_start::wenn_offen();
        QVERIFY(erst && QTest::qWaitForWindowExposed(erst));
        QVERIFY2(!erst->tl_unvollendeter_start,
                 qPrintable(erst->tl_unvollendeter_start ? erst->tl_unvollendeter_start->text() : QString()));
        QVERIFY2(texte(fehlerzeile).filter(QStringLiteral("Der letzte erste Start")).isEmpty(),
                 qPrintable(texte(fehlerzeile).join(u'|')));
        QCOMPARE(erst->size(), massstab::px(QSize(600, 400)));
    }

    // A first start whose read-in ends but whose data are not saved: the disk is full from the
    // read-in on (the player does not try again and quits, accepting the loss), or the data
    // folder has gone and a file stands in its place (the program ends). No data file is
    // written, the first start's mark stays, and the next start is a first start again whose
    // window tells that the last one read the journals in but did not save its data.
    void erster_start_ohne_gespeicherte_daten_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::newRow("Platte voll") << "platte_voll";
        QTest::newRow("Datenordner weg") << "ordner_weg";
    }
    void erster_start_ohne_gespeicherte_daten()
    {
        QFETCH(QString, weg);
        AufzeichnendeDienste dienste;
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        QCOMPARE(starten(), start_ablauf::start_weg::erster_start);
        vyk_erster_start* erst = vyk_erster_start::wenn_offen();
        QVERIFY(erst && QTest::qWaitForWindowExposed(erst));
        const QString daten = dea::e_user_folder;
        const QString marke = dea::inf_datei_folder_system + u'/' + QLatin1String(Erster_start::k_unvollendet_datei);
        erst->pu_daten_einlese_zeitraum->setCurrentIndex(erst->pu_daten_einlese_zeitraum->count() - 1);
        QTest::mouseClick(erst->pb_aenderungen_uebernehmen, Qt::LeftButton);
        QVERIFY2(Journal_neuaufbau::laeuft(), "Das Einlesen hat nicht begonnen");
        QVERIFY(QFileInfo::exists(marke));
        if (weg == u"platte_voll") {
            dea::setze_freien_platz_fuer_test(0);
            // Not again at the read-in's end; at the quit not again either, and quit all the same.
            dienste.antworte(QStringLiteral("frage_ja_nein"), false);
            dienste.antworte(QStringLiteral("frage_ja_nein"), false);
            dienste.antworte(QStringLiteral("frage_ja_nein"), true);
            QTRY_VERIFY_WITH_TIMEOUT(!Journal_neuaufbau::laeuft() && zvf::flag_alle_daten_speichern && !Ticks_neuberechnung::laeuft()
                                         && !dea::speichern_laeuft(),
                                     60000);
            const QStringList zeile = texte(fehlerzeile).filter(QStringLiteral("Speichern fehlgeschlagen"));
            QVERIFY2(!zeile.isEmpty() && zeile.front().contains(QStringLiteral("Der Datentr\u00e4ger ist voll")), qPrintable(texte(fehlerzeile).join(u'|')));
            QVERIFY2(QFileInfo::exists(marke), "Die Marke des ersten Starts ist fort, obwohl nichts gespeichert wurde");
            QVERIFY(fenster_zugang::haupt_fenster_wenn_offen()->close());
            QCOMPARE(dienste.anzahl(QStringLiteral("frage_ja_nein")), 3);
        } else {
            QVERIFY(QDir(daten).removeRecursively());
            QFile stattdessen(QDir::cleanPath(daten));
            QVERIFY(stattdessen.open(QIODevice::WriteOnly));
            stattdessen.close();
            QTRY_COMPARE_WITH_TIMEOUT(dienste.anzahl(QStringLiteral("anwendung_beenden")), 1, 60000);
            QVERIFY2(dienste.texte(QStringLiteral("meldung")).contains(QStringLiteral("Fehler bei Einrichten Ordner Korvane")),
                     qPrintable(dienste.texte(QStringLiteral("meldung")).join(u'|')));
        }
        QCOMPARE(dienste.anzahl(QStringLiteral("anwendung_beenden")), 1);
        programm_ende();
        dea::setze_freien_platz_fuer_test(-1);
        QVERIFY2(datendateien(daten).isEmpty(), qPrintable(QDir(daten).entryList(QDir::Files).join(u' ')));
        QVERIFY2(QFileInfo::exists(marke), "Die Marke des ersten Starts ist fort, obwohl nichts gespeichert wurde");

        dienste.leeren();
        QCOMPARE(starten(), start_ablauf::start_weg::erster_start);
        erst = vyk_erster_start::wenn_offen();
        QVERIFY(erst && QTest::qWaitForWindowExposed(erst));
        QVERIFY2(erst->tl_unvollendeter_start, "Das Fenster des ersten Starts sagt nicht, dass der letzte nichts gespeichert hat");
        const QString hinweis = erst->tl_unvollendeter_start->text();
        QVERIFY2(hinweis.startsWith(QStringLiteral("Der letzte erste Start (begonnen "))
                     && hinweis.endsWith(QStringLiteral(") hat die Journale eingelesen, seine Daten aber nicht gespeichert: "
                                                        "die Journale werden neu eingelesen.")),
                 qPrintable(hinweis));
    }

    // The player quits while the first start's save is still being written beside the window
    // (stopped between its files, as a disk busy with other work holds it), by the main window's
    // close box, by File → Quit or by a signal, after switching the live evaluation off: the quit
    // waits for that save and then writes its own, so the files end as the quit's, whole, with
    // the first start's as their backup, the first start's mark is gone, and the next start is a
    // normal one.
    void beenden_waehrend_des_speicherns_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::newRow("Schließfeld") << "Schliessfeld";
        QTest::newRow("Quit im Menü") << "Menue";
        QTest::newRow("SIGTERM") << "SIGTERM";
    }
    void beenden_waehrend_des_speicherns()
    {
        QFETCH(QString, weg);
        AufzeichnendeDienste dienste;
        QCOMPARE(starten(), start_ablauf::start_weg::erster_start);
        vyk_erster_start* erst = vyk_erster_start::wenn_offen();
        QVERIFY(erst && QTest::qWaitForWindowExposed(erst));
        const QString daten = dea::e_user_folder;
        const QString marke = dea::inf_datei_folder_system + u'/' + QLatin1String(Erster_start::k_unvollendet_datei);

        // The first start's save stops before its second file is put in place, until the quit's
        // own save has been handed over behind it.
        struct halt_zustand {
            std::mutex sperre;
            std::condition_variable geaendert;
            int umbenannt = 0;
            bool angehalten = false;
            bool frei = false;
            void freigeben()
            {
                std::lock_guard lock(sperre);
                frei = true;
                geaendert.notify_all();
            }
        };
        const auto halt = std::make_shared<halt_zustand>();
        dea::setze_schreib_halt_fuer_test([halt](const QString& schritt, const QString&) {
            std::unique_lock lock(halt->sperre);
            if (schritt != u"umbenennen" || ++halt->umbenannt != 2)
                return;
            halt->angehalten = true;
            halt->geaendert.wait(lock, [&halt] { return halt->frei; });
        });
        const quint64 vorher = dea::letzter_speicher_auftrag();
        std::thread freigabe([halt, vorher] {
            for (;;) {
                {
                    std::lock_guard lock(halt->sperre);
                    if (halt->frei)
                        return;
                }
                if (dea::letzter_speicher_auftrag() >= vorher + 2)
                    return halt->freigeben();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        const auto aufraeumen = qScopeGuard([&] {
            halt->freigeben();
            freigabe.join();
        });

        erst->pu_daten_einlese_zeitraum->setCurrentIndex(erst->pu_daten_einlese_zeitraum->count() - 1);
        QTest::mouseClick(erst->pb_aenderungen_uebernehmen, Qt::LeftButton);
        const auto angehalten = [&halt] {
            std::lock_guard lock(halt->sperre);
            return halt->angehalten;
        };
        QTRY_VERIFY_WITH_TIMEOUT(zvf::flag_alle_daten_speichern && !Ticks_neuberechnung::laeuft() && angehalten(), 60000);
        QCOMPARE(dea::letzter_speicher_auftrag(), vorher + 1);
        QVERIFY(dea::speichern_laeuft());
        QVERIFY(QFileInfo::exists(marke));

        auto* haupt = qobject_cast<Haupt_fenster*>(fenster_zugang::haupt_fenster_wenn_offen());
        QVERIFY(haupt);
        haupt->tp_main_tab_pp->setCurrentIndex(0);
        QCheckBox* box = haupt->seite_bgs()->cb_periodische_tickauswertung;
        QVERIFY(box->isVisible() && box->isChecked());
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(zvf::flag_periodische_tick_auswertung, 0);
        if (weg == u"Schliessfeld") {
            haupt->close();
        } else if (weg == u"Menue") {
            MainMenuBar* leiste = MainMenuBar::instanz();
            QAction* datei = leiste->eintrag(QStringLiteral("FileMenu"));
            QVERIFY(datei && datei->menu() && leiste->isVisible());
            QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->actionGeometry(datei).center());
            QMenu* menue = datei->menu();
            QVERIFY(menue->isVisible());
            QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(leiste->eintrag(QStringLiteral("FileQuit"))).center());
        } else {
            ::raise(SIGTERM);
        }
        QTRY_COMPARE_WITH_TIMEOUT(dienste.anzahl(QStringLiteral("anwendung_beenden")), 1, 60000);
        QCOMPARE(dea::letzter_speicher_auftrag(), vorher + 2);
        QVERIFY(!dea::speichern_laeuft());
        QCOMPARE(dienste.anzahl(QStringLiteral("frage_ja_nein")), 0);
        programm_ende();

        QVERIFY2(flg_satz(datendateien(daten)).startsWith(QStringLiteral("FLG:0\t")), qPrintable(flg_satz(datendateien(daten))));
        QMap<QString, QStringList> sicherung;
        QFile bak(daten + QStringLiteral("/VYK_Daten.txt.bak"));
        QVERIFY(bak.open(QIODevice::ReadOnly));
        sicherung.insert(QStringLiteral("VYK_Daten.txt"), QString::fromUtf8(bak.readAll()).split(QStringLiteral("\r\n")));
        QVERIFY2(flg_satz(sicherung).startsWith(QStringLiteral("FLG:1\t")), qPrintable(flg_satz(sicherung)));
        QVERIFY2(QDir(daten).entryList({QStringLiteral("*.tmp-*")}, QDir::Files).isEmpty(), qPrintable(QDir(daten).entryList().join(u' ')));
        QVERIFY2(!QFileInfo::exists(marke), "Die Marke des ersten Starts ist geblieben, obwohl seine Daten geschrieben sind");
        QCOMPARE(starten(), start_ablauf::start_weg::normaler_start);
        QCOMPARE(dienste.anzahl(QStringLiteral("frage_ja_nein")), 0);
    }

    // "Bestehende Daten ergänzen" or "Alle Daten löschen und neu einlesen" over the journals that
    // the data files were built from, and a quit while its timer is halfway, by the main window's
    // close or the menu: the data files are those of the whole rebuild and the live evaluation
    // is stored on, as it was. Without the quit, the same rebuild shows what the whole one gives.
    void beenden_im_neuaufbau_data()
    {
        QTest::addColumn<QString>("knopf_name");
        QTest::addColumn<bool>("ueber_menue");
        QTest::newRow("ergänzen, Fenster geschlossen") << QStringLiteral("pb_besthende_daten_ergänzen") << false;
        QTest::newRow("löschen und neu einlesen, Fenster geschlossen") << QStringLiteral("pb_daten_neu_einlesen") << false;
        QTest::newRow("ergänzen, Beenden im Menü") << QStringLiteral("pb_besthende_daten_ergänzen") << true;
    }
    void beenden_im_neuaufbau()
    {
        QFETCH(QString, knopf_name);
        QFETCH(bool, ueber_menue);
        AufzeichnendeDienste dienste;

        // The first start reads every journal and saves; the player quits once it is done.
        QCOMPARE(starten(), start_ablauf::start_weg::erster_start);
        vyk_erster_start* erst = vyk_erster_start::wenn_offen();
        QVERIFY(erst && QTest::qWaitForWindowExposed(erst));
        const QString daten = dea::e_user_folder;
        erst->pu_daten_einlese_zeitraum->setCurrentIndex(erst->pu_daten_einlese_zeitraum->count() - 1);
        QTest::mouseClick(erst->pb_aenderungen_uebernehmen, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(zvf::flag_alle_daten_speichern && !Ticks_neuberechnung::laeuft(), 60000);
        QVERIFY(fenster_zugang::haupt_fenster_wenn_offen()->close());
        QCOMPARE(dienste.anzahl(QStringLiteral("anwendung_beenden")), 1);
        programm_ende();
        const QMap<QString, QByteArray> vorher_roh = rohdaten(daten);
        const QMap<QString, QStringList> vorher = datendateien(daten);
        QVERIFY(vorher.contains(QStringLiteral("VYK_Daten.txt")));
        QVERIFY(flg_satz(vorher).startsWith(QStringLiteral("FLG:1\t")));

        // The rebuild to its end, then the quit: what the whole rebuild gives.
        dienste.leeren();
        if (knopf_name == QStringLiteral("pb_daten_neu_einlesen"))
            dienste.antworte(QStringLiteral("frage_ja_nein"), true);
        Haupt_fenster* haupt = normal_starten();
        QVERIFY(haupt);
        QVERIFY(haupt->seite_daten()->datenbearbeitung()->pb_besthende_daten_ergänzen->isVisible());
        QTest::mouseClick(knopf(haupt, knopf_name), Qt::LeftButton);
        // The rebuild begins once its copies of the data files are made beside the window.
        QVERIFY(dea::kopien_abwarten());
        QVERIFY(Journal_neuaufbau::laeuft());
        QTRY_VERIFY_WITH_TIMEOUT(!Journal_neuaufbau::laeuft() && !Ticks_neuberechnung::laeuft(), 60000);
        QVERIFY(haupt->close());
        QCOMPARE(dienste.anzahl(QStringLiteral("anwendung_beenden")), 1);
        programm_ende();
        const QMap<QString, QStringList> ganz = datendateien(daten);
        QCOMPARE(flg_satz(ganz), flg_satz(vorher));

        // Back to the files before, the same rebuild, and the quit while its timer is halfway:
        // the first run of 25 files has ended, the next is planned.
        dateien_zurueckschreiben(daten, vorher_roh);
        dienste.leeren();
        if (knopf_name == QStringLiteral("pb_daten_neu_einlesen"))
            dienste.antworte(QStringLiteral("frage_ja_nein"), true);
        haupt = normal_starten();
        QVERIFY(haupt);
        // A closed main window deletes itself.
        const QPointer<Haupt_fenster> fenster(haupt);
        int bei_datei = -1;
        bool timer_lief = false;
        bool offen_nach_dem_schliessen = false;
        QString status;
        QObject wache;
        connect(&Periodische_auswertung::meldungen(), &haupt_fenster_meldungen::neuaufbau_fortschritt, &wache,
                [&](qint64 fertig, qint64) {
                    if (fertig != Journal_neuaufbau::k_dateien_pro_lauf - 1)
                        return;
                    QTimer::singleShot(0, &wache, [&] {
                        bei_datei = int(Journal_neuaufbau::naechste_datei);
                        timer_lief = haupt->timer_datiere_datenbank_auf->isActive();
                        if (ueber_menue)
                            MainMenuBar::instanz()->eintrag(QStringLiteral("FileQuit"))->trigger();
                        else
                            haupt->close();
                        offen_nach_dem_schliessen = haupt->isVisible();
                        status = haupt->la_anzeige_status->text();
                    });
                });
        QTest::mouseClick(knopf(haupt, knopf_name), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(dienste.anzahl(QStringLiteral("anwendung_beenden")), 1, 60000);
        QCOMPARE(bei_datei, Journal_neuaufbau::k_dateien_pro_lauf);
        QVERIFY(timer_lief);
        // The window stayed for the rest, the status line telling why, and then closed.
        QVERIFY(offen_nach_dem_schliessen);
        QCOMPARE(status, QStringLiteral("Beenden nach Neuaufbau: 25 von 30 Dateien bearbeitet"));
        QVERIFY(!fenster || !fenster->isVisible());
        programm_ende();
        const QMap<QString, QStringList> danach = datendateien(daten);
        QCOMPARE(flg_satz(danach), flg_satz(vorher));
        QCOMPARE(danach.keys(), ganz.keys());
        for (auto it = ganz.cbegin(); it != ganz.cend(); ++it)
            QCOMPARE(danach.value(it.key()), it.value());
    }

    // The live evaluation on, a job running that pauses it ("Suche Bio Werte", "Biodaten
    // einlesen und ergänzen", a start turned into a first start because the journal folder is
    // gone), a save and a quit by the main window's close or the menu: "FLG:" holds the player's
    // switch, on, and the next start reads a line the game writes then. A quit during an
    // organic-value search waits for its end, the status line saying so.
    void beenden_waehrend_pausierter_auswertung_data()
    {
        QTest::addColumn<QString>("arbeit");
        QTest::addColumn<bool>("ueber_menue");
        QTest::newRow("Suche Bio Werte, Fenster geschlossen") << QStringLiteral("bio_werte") << false;
        QTest::newRow("Suche Bio Werte, Beenden im Menü") << QStringLiteral("bio_werte") << true;
        QTest::newRow("Biodaten einlesen und ergänzen, Fenster geschlossen") << QStringLiteral("bio_ergaenzen") << false;
        QTest::newRow("erster Start ohne Logdateien, Fenster geschlossen") << QStringLiteral("erster_start") << false;
    }
    void beenden_waehrend_pausierter_auswertung()
    {
        QFETCH(QString, arbeit);
        QFETCH(bool, ueber_menue);
        namespace pa = Periodische_auswertung;
        AufzeichnendeDienste dienste;
        const QString daten = erst_einlesen(dienste);
        QVERIFY(!daten.isEmpty());

        Haupt_fenster* haupt = normal_starten();
        QVERIFY(haupt);
        QVERIFY(haupt->seite_bgs()->cb_periodische_tickauswertung->isChecked());
        QVERIFY(pa::live_auswertung_an());
        const QPointer<Haupt_fenster> fenster(haupt);
        const bool bio = arbeit != u"erster_start";
        if (arbeit == u"bio_werte") {
            journal_auswertungs_seite* seite = haupt->seite_daten()->journal_auswertung();
            haupt->seite_daten()->tp_Daten_auswertungs_panel_pp->setCurrentIndex(0);
            QTest::mouseClick(seite->Load_files, Qt::LeftButton);
            QVERIFY(seite->pb_suche_bio_werte->isEnabled());
            QTest::mouseClick(seite->pb_suche_bio_werte, Qt::LeftButton);
        } else if (arbeit == u"bio_ergaenzen") {
            datenbearbeitungs_seite* seite = haupt->seite_daten()->datenbearbeitung();
            seite->pp_bio_daten_2->setCurrentIndex(1);
            QVERIFY(seite->pb_bio_daten_ergänzen->isVisible());
            QTest::mouseClick(seite->pb_bio_daten_ergänzen, Qt::LeftButton);
        } else {
            // The journal folder gone (a drive not mounted) when the player has the ticks
            // recomputed, and the player answers "1. Start initialisieren".
            QVERIFY(QDir().rename(m_spiel, m_spiel.chopped(1) + QStringLiteral(" weg")));
            dienste.antworte(QStringLiteral("warn_dialog"), 0);
            Ticks_neuberechnung::ticks_neu_berechnen(true);
            Ticks_neuberechnung::zu_ende_fuehren();
            QVERIFY(vyk_erster_start::wenn_offen());
        }
        // The job runs and pauses the live evaluation; the switch is the player's.
        QVERIFY(pa::pausiert(bio ? pa::pause_grund::bio_werte : pa::pause_grund::erster_start));
        QVERIFY(!pa::live_auswertung_an());
        QCOMPARE(zvf::flag_periodische_tick_auswertung, 1);
        QVERIFY(haupt->seite_bgs()->cb_periodische_tickauswertung->isChecked());
        // A save meanwhile stores the switch on.
        QVERIFY(dea::speichere_alle_daten_neu());
        QVERIFY(flg_satz(datendateien(daten)).startsWith(QStringLiteral("FLG:1\t")));

        if (ueber_menue)
            MainMenuBar::instanz()->eintrag(QStringLiteral("FileQuit"))->trigger();
        else
            haupt->close();
        if (bio) {
            // The window stays until the search has ended, the status line telling why.
            QVERIFY(haupt->isVisible());
            QCOMPARE(dienste.anzahl(QStringLiteral("anwendung_beenden")), 0);
            QVERIFY2(haupt->la_anzeige_status->text().startsWith(QStringLiteral("Beenden nach Bio-Suche: Biodaten: ")),
                     qPrintable(haupt->la_anzeige_status->text()));
        }
        QTRY_COMPARE_WITH_TIMEOUT(dienste.anzahl(QStringLiteral("anwendung_beenden")), 1, 60000);
        QVERIFY(!fenster || !fenster->isVisible());
        programm_ende();
        QVERIFY(flg_satz(datendateien(daten)).startsWith(QStringLiteral("FLG:1\t")));
        if (!bio)
            QVERIFY(QDir().rename(m_spiel.chopped(1) + QStringLiteral(" weg"), m_spiel));

        // The next start reads live: a jump the game writes now shows in the status strip.
        dienste.leeren();
        haupt = normal_starten();
        QVERIFY(haupt);
        QVERIFY(haupt->seite_bgs()->cb_periodische_tickauswertung->isChecked());
        QVERIFY(pa::live_auswertung_an());
        QStringList journale = QDir(m_spiel).entryList({QStringLiteral("Journal.*.log")}, QDir::Files, QDir::Name);
        QVERIFY(!journale.isEmpty());
        QFile neueste(m_spiel + journale.constLast());
        QVERIFY(neueste.open(QIODevice::Append));
        const QString tag = journale.constLast().mid(8, 10);
        neueste.write(QStringLiteral("{ \"timestamp\":\"%1T10:40:00Z\", \"event\":\"FSDJump\", \"Taxi\":false, \"Multicrew\":false, "
                                     "\"StarSystem\":\"Korvane Live Probe\", \"SystemAddress\":7999999, "
                                     "\"StarPos\":[1.00000,2.00000,3.00000], \"SystemAllegiance\":\"\", \"Population\":0, "
                                     "\"Body\":\"Korvane Live Probe A\", \"BodyID\":1, \"BodyType\":\"Star\", \"JumpDist\":4.500, "
                                     "\"FuelUsed\":1.200000, \"FuelLevel\":30.000000 }\r\n")
                          .arg(tag)
                          .toUtf8());
        neueste.close();
        QTRY_VERIFY2_WITH_TIMEOUT(haupt->la_cmdr_position->text().startsWith(QStringLiteral("Korvane Live Probe")),
                                  qPrintable(haupt->la_cmdr_position->text()), 20000);
    }

    // The player changes a setting (the live evaluation off), and the session ends by a signal
    // before any save, or the desktop session ends (its session manager asks the program to
    // commit its data, signal 0 here): the program quits as File → Quit does, so the data files
    // hold the change; the commit request returns only with the data saved, for the session
    // manager goes on then. A second signal while the quit saves is passed over: the save goes
    // on, and no second quit follows. During a rebuild the quit waits for its end, the status
    // line saying so.
    void beenden_durch_signal_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("zweites");
        QTest::addColumn<bool>("im_neuaufbau");
        QTest::newRow("Ende der Sitzung") << 0 << 0 << false;
        QTest::newRow("Ende der Sitzung, SIGTERM während des Speicherns") << 0 << int(SIGTERM) << false;
        QTest::newRow("SIGTERM") << int(SIGTERM) << 0 << false;
        QTest::newRow("SIGINT") << int(SIGINT) << 0 << false;
        QTest::newRow("SIGHUP") << int(SIGHUP) << 0 << false;
        QTest::newRow("SIGTERM, SIGINT während des Speicherns") << int(SIGTERM) << int(SIGINT) << false;
        QTest::newRow("SIGTERM, SIGTERM während des Speicherns") << int(SIGTERM) << int(SIGTERM) << false;
        QTest::newRow("SIGTERM im Neuaufbau") << int(SIGTERM) << 0 << true;
    }
    void beenden_durch_signal()
    {
        QFETCH(int, signal);
        QFETCH(int, zweites);
        QFETCH(bool, im_neuaufbau);
        AufzeichnendeDienste dienste;
        const QString daten = erst_einlesen(dienste);
        QVERIFY(!daten.isEmpty());

        Haupt_fenster* haupt = normal_starten();
        QVERIFY(haupt);
        haupt->tp_main_tab_pp->setCurrentIndex(0);
        QCheckBox* box = haupt->seite_bgs()->cb_periodische_tickauswertung;
        QVERIFY(box->isVisible() && box->isChecked());
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(zvf::flag_periodische_tick_auswertung, 0);
        QVERIFY(flg_satz(datendateien(daten)).startsWith(QStringLiteral("FLG:1\t")));
        if (im_neuaufbau) {
            haupt->tp_main_tab_pp->setCurrentIndex(5);
            QTest::mouseClick(knopf(haupt, QStringLiteral("pb_besthende_daten_ergänzen")), Qt::LeftButton);
            QVERIFY(dea::kopien_abwarten());
            QVERIFY(Journal_neuaufbau::laeuft());
        }

        const dea::register_sicherung sicherung;
        dea::vor_dem_speichern_eintragen([] {
            if (const int nummer = std::exchange(g_signal_im_speichern, 0))
                ::raise(nummer);
            return true;
        });
        QSignalSpy status(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::status);
        g_signal_im_speichern = zweites;
        if (signal == 0) {
            // The application's own session manager, as the desktop session hands it over.
            QSessionManager* sitzung = qApp->findChild<QSessionManager*>();
            QVERIFY2(sitzung, "Die Anwendung hat keinen Sitzungsverwalter");
            emit qApp->commitDataRequest(*sitzung);
            QVERIFY2(dienste.anzahl(QStringLiteral("anwendung_beenden")) == 1,
                     "Die Bitte des Sitzungsverwalters, die Daten zu sichern, hat das Programm nicht beendet");
        } else {
            ::raise(signal);
        }
        QTRY_COMPARE_WITH_TIMEOUT(dienste.anzahl(QStringLiteral("anwendung_beenden")), 1, 60000);
        QCOMPARE(g_signal_im_speichern, 0);
        if (im_neuaufbau) {
            QVERIFY(!Journal_neuaufbau::laeuft());
            QVERIFY2(!texte(status).filter(QStringLiteral("Beenden nach Neuaufbau: ")).isEmpty(), qPrintable(texte(status).join(u'|')));
        }
        // A signal served after the quit would quit once more.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(dienste.anzahl(QStringLiteral("anwendung_beenden")), 1);
        programm_ende();
        QVERIFY2(flg_satz(datendateien(daten)).startsWith(QStringLiteral("FLG:0\t")), qPrintable(flg_satz(datendateien(daten))));
    }

    // The journal folder renamed away while the program runs: the error line says so and the
    // live evaluation waits, nobody is asked; "Alle Ticks neu berechnen" then asks in the real
    // journal dialog, and its "Programm beenden" closes the main window as the player would:
    // the data are saved and the program ends.
    void beenden_aus_dem_journal_dialog()
    {
        AufzeichnendeDienste dienste;
        QCOMPARE(starten(), start_ablauf::start_weg::erster_start);
        vyk_erster_start* erst = vyk_erster_start::wenn_offen();
        QVERIFY(erst && QTest::qWaitForWindowExposed(erst));
        const QString daten = dea::e_user_folder;
        QTest::mouseClick(erst->pb_aenderungen_uebernehmen, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(zvf::flag_alle_daten_speichern && !Ticks_neuberechnung::laeuft(), 60000);
        QVERIFY(fenster_zugang::haupt_fenster_wenn_offen()->close());
        programm_ende();

        dienste.leeren();
        Haupt_fenster* haupt = normal_starten();
        QVERIFY(haupt);
        const QPointer<Haupt_fenster> fenster(haupt);
        const QByteArray vorher = rohdaten(daten).value(QStringLiteral("VYK_Daten.txt"));
        QVERIFY(!vorher.isEmpty());
        const QString weg = QDir::cleanPath(m_spiel) + QStringLiteral(".weg");
        QVERIFY(QDir().rename(m_spiel, weg));
        // The scheduler runs on: live checks and the recompute of the week.
        for (int i = 0; i < 3; ++i)
            Periodische_auswertung::lauf(Periodische_auswertung::m_refresh_zaehler + i);
        QCOMPARE(dienste.anzahl(QStringLiteral("warn_dialog")), 0);
        QVERIFY(haupt->la_fehleranzeige->text().contains(QStringLiteral("Ordner der Logdateien nicht erreichbar")));

        dienste.antworte(QStringLiteral("warn_dialog"), 1);
        QTest::mouseClick(haupt->seite_bgs()->pb_tick_auswerten, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(fenster.isNull() || !fenster->isVisible(), 60000);
        QCOMPARE(dienste.anzahl(QStringLiteral("warn_dialog")), 1);
        QCOMPARE(dienste.anzahl(QStringLiteral("anwendung_beenden")), 1);
        const QByteArray nachher = rohdaten(daten).value(QStringLiteral("VYK_Daten.txt"));
        QVERIFY(nachher.contains("FLS:"));
        QVERIFY2(nachher != vorher, "beim Beenden nicht gespeichert");
        QVERIFY(QDir().rename(weg, QDir::cleanPath(m_spiel)));
    }

    // "periodische Dateiauswertung" clicked by the player: off, the live evaluation stops, a save
    // stores "FLG:0" and the next start shows the box clear and reads nothing live; clicked on
    // again, it reads live and "FLG:1" is stored. Off once more, a first start (the journal folder
    // gone, the player's answer "1. Start initialisieren") switches it on at its end: "FLG:1" and
    // the box ticked.
    void periodische_dateiauswertung_per_klick()
    {
        namespace pa = Periodische_auswertung;
        AufzeichnendeDienste dienste;
        const QString daten = erst_einlesen(dienste);
        QVERIFY(!daten.isEmpty());
        const auto box_auf_dem_schirm = [](Haupt_fenster* haupt) -> QCheckBox* {
            // The BGS tab, the panel's first page.
            haupt->tp_main_tab_pp->setCurrentIndex(0);
            QCheckBox* box = haupt->seite_bgs()->cb_periodische_tickauswertung;
            return box && box->isVisible() ? box : nullptr;
        };

        Haupt_fenster* haupt = normal_starten();
        QVERIFY(haupt);
        QCheckBox* box = box_auf_dem_schirm(haupt);
        QVERIFY(box && box->isChecked());
        QVERIFY(pa::live_auswertung_an());
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(!box->isChecked());
        QCOMPARE(zvf::flag_periodische_tick_auswertung, 0);
        QVERIFY(!pa::live_auswertung_an());
        QVERIFY(dea::speichere_alle_daten_neu());
        QVERIFY2(flg_satz(datendateien(daten)).startsWith(QStringLiteral("FLG:0\t")), qPrintable(flg_satz(datendateien(daten))));
        QVERIFY(haupt->close());
        programm_ende();

        dienste.leeren();
        haupt = normal_starten();
        QVERIFY(haupt);
        box = box_auf_dem_schirm(haupt);
        QVERIFY(box && !box->isChecked());
        QVERIFY(!pa::live_auswertung_an());
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(box->isChecked());
        QCOMPARE(zvf::flag_periodische_tick_auswertung, 1);
        QVERIFY(pa::live_auswertung_an());
        QVERIFY(dea::speichere_alle_daten_neu());
        QVERIFY(flg_satz(datendateien(daten)).startsWith(QStringLiteral("FLG:1\t")));

        // Off again; the folder gone when the player has the ticks recomputed, then back (the
        // drive mounted), chosen by "Ordnerauswahl" in the first-start window.
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(zvf::flag_periodische_tick_auswertung, 0);
        const QString weg = QDir::cleanPath(m_spiel) + QStringLiteral(" weg");
        QVERIFY(QDir().rename(m_spiel, weg));
        dienste.antworte(QStringLiteral("warn_dialog"), 0);
        Ticks_neuberechnung::ticks_neu_berechnen(true);
        Ticks_neuberechnung::zu_ende_fuehren();
        vyk_erster_start* erst = vyk_erster_start::wenn_offen();
        QVERIFY(erst && QTest::qWaitForWindowExposed(erst));
        QVERIFY(QDir().rename(weg, QDir::cleanPath(m_spiel)));
        dienste.antworte(QStringLiteral("ordner_auswahl_dialog"), m_spiel);
        auto* ordner_wahl = erst->findChild<QPushButton*>(QStringLiteral("Button1"));
        QVERIFY(ordner_wahl);
        QTest::mouseClick(ordner_wahl, Qt::LeftButton);
        QVERIFY(erst->pb_aenderungen_uebernehmen->isEnabled());
        QCOMPARE(zvf::flag_periodische_tick_auswertung, 0);
        erst->pu_daten_einlese_zeitraum->setCurrentIndex(erst->pu_daten_einlese_zeitraum->count() - 1);
        QTest::mouseClick(erst->pb_aenderungen_uebernehmen, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!vyk_erster_start::wenn_offen() && !zvf::flag_erster_start && zvf::flag_alle_daten_speichern
                                     && !Journal_neuaufbau::laeuft() && !Ticks_neuberechnung::laeuft(),
                                 60000);
        QCOMPARE(zvf::flag_periodische_tick_auswertung, 1);
        QVERIFY(pa::live_auswertung_an());
        QVERIFY2(flg_satz(datendateien(daten)).startsWith(QStringLiteral("FLG:1\t")), qPrintable(flg_satz(datendateien(daten))));
        haupt = qobject_cast<Haupt_fenster*>(fenster_zugang::haupt_fenster_wenn_offen());
        QVERIFY(haupt);
        box = box_auf_dem_schirm(haupt);
        QVERIFY(box && box->isChecked());
    }
};

int main(int argc, char* argv[])
{
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_beenden_im_neuaufbau test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_beenden_im_neuaufbau.moc"
