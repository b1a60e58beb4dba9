// The exploration tab right after a start, through the program's own start: the data files are
// read, the journal holds no line the last run did not read, and the page shows the current
// system from its stored unsold data, as a choice of that system in "Alle Systeme" does.

#include "core/aenderungs_meldungen.h"
#include "core/event_auswertung_zustand.h"
#include "core/fehlerzeile.h"
#include "core/grund_funktionen_zustand.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "programm/anbindungen.h"
#include "programm/module_zuruecksetzen.h"
#include "programm/periodische_auswertung.h"
#include "store/datei_ein_und_ausgabe.h"
#include "support/test_umgebung.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/korvane_app.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/hauptfenster/alle_seiten.h"
#include "ui/hauptfenster/haupt_fenster_ablauf.h"

#include <QApplication>
#include <QLabel>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

using namespace korvane_test;
namespace dea = Datei_ein_und_ausgabe;
namespace ea = Event_auswertung;
namespace gf = Grund_funktionen;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

const QString k_journal = QStringLiteral("Journal.2023-04-22T100000.01.log");
const QString k_system = QStringLiteral("Hunbinja");

// A session of one commander that jumps to "Hunbinja", honks it (23 bodies), scans its star and
// its body 7 (a high metal content body) and stays there.
QByteArray journal()
{
    const QList<QByteArray> zeilen{
        R"({ "timestamp":"2023-04-22T10:00:00Z", "event":"Fileheader", "part":1, "language":"English/UK", "Odyssey":true, "gameversion":"4.0.0.1477", "build":"r291050/r0 " })",
        R"({ "timestamp":"2023-04-22T10:00:05Z", "event":"Commander", "FID":"F5550001", "Name":"Jameson" })",
        R"({ "timestamp":"2023-04-22T10:00:10Z", "event":"LoadGame", "FID":"F5550001", "Commander":"Jameson", "Horizons":true, "Odyssey":true, "Ship":"Krait_MkII", "ShipID":3, "GameMode":"Solo", "Credits":1000000, "Loan":0 })",
        R"({ "timestamp":"2023-04-22T10:00:20Z", "event":"Location", "DistFromStarLS":12.5, "Docked":false, "StarSystem":"Synuefe AB-C d1-23", "SystemAddress":1234567890, "StarPos":[10.00000,20.00000,30.00000], "SystemAllegiance":"", "Population":0, "Body":"Synuefe AB-C d1-23 A", "BodyID":1, "BodyType":"Star" })",
        R"({ "timestamp":"2023-04-22T10:01:00Z", "event":"Music", "MusicTrack":"NoTrack" })",
        R"({ "timestamp":"2023-04-22T10:02:00Z", "event":"StartJump", "JumpType":"Hyperspace", "StarSystem":"Hunbinja", "SystemAddress":2868635706801, "StarClass":"K" })",
        R"({ "timestamp":"2023-04-22T10:02:30Z", "event":"FSDJump", "Taxi":false, "Multicrew":false, "StarSystem":"Hunbinja", "SystemAddress":2868635706801, "StarPos":[12.50000,21.00000,33.25000], "SystemAllegiance":"", "Population":0, "Body":"Hunbinja A", "BodyID":1, "BodyType":"Star", "JumpDist":4.500, "FuelUsed":1.200000, "FuelLevel":30.000000 })",
        R"({ "timestamp":"2023-04-22T10:03:00Z", "event":"FSSDiscoveryScan", "Progress":0.250000, "BodyCount":23, "NonBodyCount":3, "SystemName":"Hunbinja", "SystemAddress":2868635706801 })",
        R"({ "timestamp":"2023-04-22T10:03:10Z", "event":"Scan", "ScanType":"AutoScan", "BodyName":"Hunbinja A", "BodyID":1, "StarSystem":"Hunbinja", "SystemAddress":2868635706801, "DistanceFromArrivalLS":0.000000, "StarType":"K", "Subclass":3, "StellarMass":0.714844, "Radius":541391040.000000, "AbsoluteMagnitude":6.298141, "Age_MY":10722, "SurfaceTemperature":4743.000000, "Luminosity":"Va", "RotationPeriod":214524.462727, "AxialTilt":0.000000, "WasDiscovered":true, "WasMapped":false })",
        R"({ "timestamp":"2023-04-22T10:04:00Z", "event":"Scan", "ScanType":"Detailed", "BodyName":"Hunbinja A 7", "BodyID":7, "Parents":[ {"Star":1} ], "StarSystem":"Hunbinja", "SystemAddress":2868635706801, "DistanceFromArrivalLS":17.685048, "TidalLock":true, "TerraformState":"", "PlanetClass":"High metal content body", "Atmosphere":"", "AtmosphereType":"None", "Volcanism":"", "MassEM":0.032281, "Radius":2062147.500000, "SurfaceGravity":3.025666, "SurfaceTemperature":372.528748, "SurfacePressure":0.000000, "Landable":true, "WasDiscovered":false, "WasMapped":false })",
        R"({ "timestamp":"2023-04-22T10:05:00Z", "event":"Music", "MusicTrack":"Exploration" })",
        R"({ "timestamp":"2023-04-22T10:06:00Z", "event":"ReceiveText", "From":"", "Message":"$COMMS_entered:#name=Hunbinja;", "Message_Localised":"Entered Channel: Hunbinja", "Channel":"npc" })",
        R"({ "timestamp":"2023-04-22T10:07:00Z", "event":"Music", "MusicTrack":"NoTrack" })",
    };
    QByteArray text;
    for (const QByteArray& z : zeilen)
        text += z + "\r\n";
    return text;
}

// Every window closed and the main window gone, as at the end of a process; the quit has
// written the data, so the closings write nothing more.
void alle_fenster_zu()
{
    zvf::flag_alle_daten_speichern = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete fenster_zugang::haupt_fenster_wenn_offen();
}

// A run of the program on the data folder `daten` and the journal folder `spiel`: every module
// at its start, the program's wiring, the start-up check of the data files.
void programm_beginnt(const TestOrdner& daten, const TestOrdner& spiel)
{
    gf::alle_module_zuruecksetzen();
    fenster_zugang::setze_platzhalter();
    gf::alle_anbindungen_einrichten();
    fenster_zugang::seitenfenster_verbinden();
    gf::e_datei_trenner = QStringLiteral("/");
    zvf::Datei_datum_festlegen();
    zvf::w_min_left = 0;
    zvf::w_max_left = 1920;
    zvf::default_fenster_daten(-1);
    zvf::setze_default_fensterdaten(-1);
    dea::daten_pfad = daten.datei(QStringLiteral("VYK_Daten.txt"));
    dea::sternen_systeme_pfad = daten.datei(QStringLiteral("VYK_Sternensysteme.txt"));
    dea::allgemeiner_daten_pfad = daten.datei(QStringLiteral("VYK_sonstige_Daten.txt"));
    dea::e_routen_pfad = daten.datei(QStringLiteral("VYK_Routen.txt"));
    dea::e_gamefolder_pfad = spiel.pfad();
    QVERIFY(!dea::checke_dateien());
}

// The main window shown and started as at a program start, on the exploration tab.
Haupt_fenster* haupt_fenster_starten()
{
    auto* haupt = qobject_cast<Haupt_fenster*>(fenster_zugang::haupt_fenster_an_gespeicherter_stelle_zeigen());
    if (!haupt)
        return nullptr;
    if (auto* ablauf = haupt->findChild<haupt_fenster_ablauf*>())
        ablauf->timer_Starte_programm_Action();
    haupt->tp_main_tab_pp->setCurrentIndex(2);
    return haupt;
}

// What the page shows of the system at its head and in its body list.
QStringList bild(const exploration_seite& s)
{
    QStringList t{s.la_akt_system->text(), s.la_text_akt_anz_hk->text(), s.la_akt_system_gesamt_wert->text(),
                  s.la_akt_honk_bonus->text(), s.la_akt_sys_ges_wert->text()};
    const QAbstractItemModel& m = *s.LB_starsystem->model();
    for (int z = 0; z < m.rowCount(); ++z)
        t.append(m.index(z, 0).data().toString() + u'|' + m.index(z, 1).data().toString() + u'|'
                 + m.index(z, 9).data().toString());
    return t;
}

}

class tst_erkundung_nach_start : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (Textdaten::e_alle_texte.isEmpty())
            Textdaten::definiere_texte();
    }
    void cleanup()
    {
        alle_fenster_zu();
        gf::alle_module_zuruecksetzen();
        fenster_zugang::setze_platzhalter();
    }

    // The run before read the whole journal and ended; the next start reads no line of it. Once
    // the scheduler has brought back commander and system, the page shows the system's item:
    // its body count, value, honk bonus and body, the same as a choice of it in the list.
    void aktuelles_system_aus_gespeichertem_item()
    {
        TestUhr uhr(QStringLiteral("2023-04-22 11:00:00"));
        AufzeichnendeDienste dienste;
        TestOrdner daten;
        daten.schreibe(QStringLiteral("VYK_Daten.txt"), "VRS:157\r\n");
        daten.schreibe(QStringLiteral("VYK_Sternensysteme.txt"), "SYS:x\r\n");
        TestOrdner spiel;
        spiel.schreibe(k_journal, journal());
        QSignalSpy fehler(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);

        programm_beginnt(daten, spiel);
        Haupt_fenster* haupt = haupt_fenster_starten();
        QVERIFY(haupt);
        QCOMPARE(ea::e_aktuelles_system, k_system);
        QVERIFY(Korvane::instanz()->FileQuit());
        alle_fenster_zu();

        uhr.weiter(3600);
        programm_beginnt(daten, spiel);
        haupt = haupt_fenster_starten();
        QVERIFY(haupt);
        exploration_seite& s = *haupt->seite_exploration();
        QCoreApplication::processEvents();
        Periodische_auswertung::timer_periodische_tickauswertung_Action();
        QCOMPARE(ea::e_aktuelles_system, k_system);
        const QStringList nach_start = bild(s);
        QCOMPARE(nach_start.value(0), k_system);
        QVERIFY2(nach_start.value(1).endsWith(QStringLiteral("/23")), qPrintable(nach_start.join(u',')));
        QVERIFY2(nach_start.value(2) != u"0", qPrintable(nach_start.join(u',')));
        QVERIFY2(nach_start.join(u',').contains(QStringLiteral("A 7|HMC")), qPrintable(nach_start.join(u',')));

        // The choice of the system in "Alle Systeme" shows the same.
        haupt->show();
        QVERIFY(QTest::qWaitForWindowExposed(haupt));
        s.tp_alle_sys_besond_pp->setCurrentIndex(2);
        listen_feld* liste = s.LB_nicht_abgegebene_systeme;
        QCOMPARE(liste->model()->rowCount(), 1);
        QCOMPARE(liste->model()->index(0, 0).data().toString(), k_system);
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(liste->model()->index(0, 0)).center());
        QCOMPARE(liste->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(bild(s), nach_start);
        QCOMPARE(texte(fehler), QStringList());
    }
};

int main(int argc, char* argv[])
{
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_erkundung_nach_start test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_erkundung_nach_start.moc"
