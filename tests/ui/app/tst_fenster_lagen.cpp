// The windows across a program end and the next start, through the program's own wiring: the
// menu's quit keeps the place of every open window, the missions window comes back as it was
// left, the reset of all window places moves the open ones, and a notice of the start before
// the main window exists reaches its error line.

#include "core/fehlerzeile.h"
#include "core/fenster_positionen.h"
#include "core/grund_funktionen_zustand.h"
#include "core/protokoll.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/seitenfenster.h"
#include "programm/anbindungen.h"
#include "programm/module_zuruecksetzen.h"
#include "store/datei_ein_und_ausgabe.h"
#include "support/test_umgebung.h"
#include "support/ui/fenster_warten.h"
#include "support/ui/rahmen_platz.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/korvane_app.h"
#include "ui/app/seitenfenster_register.h"
#include "ui/hauptfenster/alle_seiten.h"
#include "ui/hauptfenster/haupt_fenster_ablauf.h"
#include "ui/missionen/missions_fenster.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

using namespace korvane_test;
using Seitenfenster::fenster;
namespace dea = Datei_ein_und_ausgabe;
namespace gf = Grund_funktionen;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

// The side windows with a record of their own that keep their place as they are left.
const QList<fenster> k_seitenfenster{fenster::kompass,         fenster::fc_routen,   fenster::weg_punkt_aufnehmen,
                                     fenster::hval_explorer,   fenster::missions_fenster, fenster::missions_waren,
                                     fenster::faellige_missionen, fenster::kolonisation, fenster::fraktion};

// Every window of the program closed, gone as at the end of a process: the quit has written
// the data, so the closings write nothing more.
void alle_fenster_zu()
{
    zvf::flag_alle_daten_speichern = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete fenster_zugang::haupt_fenster_wenn_offen();
}

// A run of the program on the data folder `o`: every module at its start, the program's wiring,
// the default window places, and the start-up check of the data files when there are any.
void programm_beginnt(const TestOrdner& o)
{
    gf::alle_module_zuruecksetzen();
    fenster_zugang::setze_platzhalter();
    gf::alle_anbindungen_einrichten();
    fenster_zugang::seitenfenster_verbinden();
    gf::e_datei_trenner = QStringLiteral("/");
    // The span of the displays, as the start-up set-up takes it from the platform.
    zvf::w_min_left = 0;
    zvf::w_max_left = 1920;
    zvf::default_fenster_daten(-1);
    zvf::setze_default_fensterdaten(-1);
    dea::daten_pfad = o.datei(QStringLiteral("VYK_Daten.txt"));
    dea::sternen_systeme_pfad = o.datei(QStringLiteral("VYK_Sternensysteme.txt"));
    dea::allgemeiner_daten_pfad = o.datei(QStringLiteral("VYK_sonstige_Daten.txt"));
    dea::e_routen_pfad = o.datei(QStringLiteral("VYK_Routen.txt"));
    dea::e_gamefolder_pfad = o.pfad();
    if (QFile::exists(dea::daten_pfad))
        QVERIFY(!dea::checke_dateien());
    // The journal watch is not looked at here.
    fenster_zugang::eintraege().starte_datei_ueberwachung = [] {};
}

// The main window, shown and started as at a program start.
Haupt_fenster* haupt_fenster_starten()
{
    auto* haupt = qobject_cast<Haupt_fenster*>(fenster_zugang::haupt_fenster_an_gespeicherter_stelle_zeigen());
    if (!haupt)
        return nullptr;
    if (auto* ablauf = haupt->findChild<haupt_fenster_ablauf*>())
        ablauf->timer_Starte_programm_Action();
    return haupt;
}

QRect satz_rechteck(int nr)
{
    const auto& s = gf::cl_fenster_daten.value(nr);
    return s ? QRect(int(s->left), int(s->top), int(s->width), int(s->height)) : QRect();
}

}

class tst_fenster_lagen : public QObject {
    Q_OBJECT

    TestOrdner* m_ordner = nullptr;

private slots:
    void initTestCase()
    {
        if (Textdaten::e_alle_texte.isEmpty())
            Textdaten::definiere_texte();
    }
    void init()
    {
        m_ordner = new TestOrdner();
        m_ordner->schreibe(QStringLiteral("VYK_Daten.txt"), "VRS:157\r\n");
        m_ordner->schreibe(QStringLiteral("VYK_Sternensysteme.txt"), "SYS:x\r\n");
    }
    void cleanup()
    {
        alle_fenster_zu();
        delete m_ordner;
        gf::alle_module_zuruecksetzen();
        fenster_zugang::setze_platzhalter();
    }

    // Quit from the menu with the windows open and moved: the next start opens each where it
    // was left, and the main window at its place.
    void beenden_und_neu_starten()
    {
        AufzeichnendeDienste dienste;
        programm_beginnt(*m_ordner);
        Haupt_fenster* haupt = haupt_fenster_starten();
        QVERIFY(haupt);
        QVERIFY(zvf::flag_alle_daten_speichern);
        // The player moves and sizes the windows: the window system does it, under a window
        // manager once that has answered (on a busy machine some seconds later). He moves a
        // window he has seen standing: one on the screen, drawn there, a moment after it appeared.
        KORVANE_WARTE_GEZEIGT(haupt);
        QTest::qWait(k_spieler_sieht_ms);
        haupt->windowHandle()->setGeometry(QRect(130, 140, 1000, 700));
        QTRY_COMPARE_WITH_TIMEOUT(haupt->geometry(), QRect(130, 140, 1000, 700), k_fenster_warte_ms);
        QMap<fenster, QRect> verlassen;
        int n = 0;
        for (fenster f : k_seitenfenster) {
            Seitenfenster::zeige(f);
            QWidget* w = seitenfenster_register::wenn_offen(f);
            QVERIFY2(w && w->isVisible(), qPrintable(Seitenfenster::name(f)));
            KORVANE_WARTE_GEZEIGT(w);
            QTest::qWait(k_spieler_sieht_ms);
            ++n;
            // Also near the screen's top, above the least top a record of another version kept.
            const QPoint ziel(20 + 17 * n, 13 * n - 10);
            w->windowHandle()->setPosition(ziel);
            QTRY_COMPARE_WITH_TIMEOUT(w->geometry().topLeft(), ziel, k_fenster_warte_ms);
            verlassen.insert(f, w->geometry());
        }
        QVERIFY(Korvane::instanz()->FileQuit());
        QCOMPARE(dienste.anzahl(QStringLiteral("anwendung_beenden")), 1);
        alle_fenster_zu();

        programm_beginnt(*m_ordner);
        QCOMPARE(satz_rechteck(fenster_nummer::haupt_fenster), QRect(130, 140, 1000, 700));
        for (fenster f : k_seitenfenster) {
            const int nr = *seitenfenster_register::finde(f)->satz_nummer;
            // The player moved the window, he did not size it: the record keeps his place, and
            // the window opens at it at the size it had.
            QCOMPARE(satz_rechteck(nr).topLeft(), verlassen.value(f).topLeft());
            Seitenfenster::zeige(f);
            QWidget* w = seitenfenster_register::wenn_offen(f);
            QVERIFY(w);
            QCOMPARE(w->geometry(), verlassen.value(f));
        }
    }

    // The missions window box across an end and a start, both ways: the window opened by the
    // box comes back; closed by hand, it stays closed.
    void missions_fenster_ueber_ende_und_start_data()
    {
        QTest::addColumn<bool>("offen_gelassen");
        QTest::newRow("offen gelassen") << true;
        QTest::newRow("von Hand geschlossen") << false;
    }
    void missions_fenster_ueber_ende_und_start()
    {
        QFETCH(bool, offen_gelassen);
        AufzeichnendeDienste dienste;
        programm_beginnt(*m_ordner);
        Haupt_fenster* haupt = haupt_fenster_starten();
        QVERIFY(haupt);
        QCheckBox* box = haupt->seite_missionen()->cb_extra_mission_fenster;
        box->setChecked(true);
        QVERIFY(Missions_fenster::wenn_offen());
        if (!offen_gelassen) {
            Missions_fenster::wenn_offen()->close();
            QVERIFY(!box->isChecked());
        }
        QVERIFY(Korvane::instanz()->FileQuit());
        alle_fenster_zu();

        programm_beginnt(*m_ordner);
        QCOMPARE(zvf::flag_zeige_missions_fenster, offen_gelassen);
        haupt = haupt_fenster_starten();
        QVERIFY(haupt);
        QCOMPARE(haupt->seite_missionen()->cb_extra_mission_fenster->isChecked(), offen_gelassen);
        QCOMPARE(Missions_fenster::wenn_offen() != nullptr, offen_gelassen);
        QCOMPARE(zvf::flag_missions_fenster_offen, offen_gelassen);
    }

    // "Alle Fenster auf Standardwerte zurücksetzen" moves the open windows of the records 1 to 7
    // to their defaults at once, and closing them later keeps the defaults; the factions window
    // stays where it is, and a closed window is not opened.
    void zuruecksetzen_mit_offenen_fenstern()
    {
        AufzeichnendeDienste dienste;
        programm_beginnt(*m_ordner);
        Haupt_fenster* haupt = haupt_fenster_starten();
        QVERIFY(haupt);
        const QList<fenster> offen{fenster::kompass, fenster::hval_explorer, fenster::missions_fenster,
                                   fenster::weg_punkt_aufnehmen, fenster::fraktion};
        for (fenster f : offen) {
            Seitenfenster::zeige(f);
            QWidget* w = seitenfenster_register::wenn_offen(f);
            QVERIFY(w);
            w->move(w->x() + 31, w->y() + 27);
        }
        QWidget* fraktion = seitenfenster_register::wenn_offen(fenster::fraktion);
        const QPoint fraktion_vorher = fraktion->geometry().topLeft();

        auto* knopf = haupt->findChild<QPushButton*>(QStringLiteral("pb_fenster_zuruecksetzen"));
        QVERIFY(knopf);
        knopf->click();
        QVERIFY(!seitenfenster_register::wenn_offen(fenster::fc_routen));
        QCOMPARE(fraktion->geometry().topLeft(), fraktion_vorher);
        for (fenster f : offen) {
            const int nr = *seitenfenster_register::finde(f)->satz_nummer;
            const auto& vorgabe = gf::cl_default_fenster_daten.value(nr);
            QVERIFY(vorgabe);
            const QPoint vorgabe_ort(int(vorgabe->left), int(vorgabe->top));
            // At its built-in place, with its frame on the screen.
            QPoint ort_offen = vorgabe_ort;
            if (f != fenster::fraktion) {
                QWidget* w = seitenfenster_register::wenn_offen(f);
                const auto b = ::dienste().bildschirme().value(0);
                ort_offen = mit_rahmen_auf(QRect(vorgabe_ort, w->size()), w, QRect(b.links, b.oben, b.breite, b.hoehe)).topLeft();
                QCOMPARE(w->geometry().topLeft(), ort_offen);
            }
            Seitenfenster::schliesse_wenn_offen(f);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (f != fenster::fraktion)
                QCOMPARE(satz_rechteck(nr).topLeft(), ort_offen);
        }
    }

    // A notice of the start before any window listens (a reference file, say) waits for the
    // main window and stands on its error line when it opens.
    void hinweis_des_starts_auf_der_fehlerzeile()
    {
        AufzeichnendeDienste dienste;
        programm_beginnt(*m_ordner);
        QTest::ignoreMessage(QtWarningMsg, "Keine Entfernungen für biologische Daten gefunden.: Grund");
        gf::melde_fehler(korvane_store(), QStringLiteral("Keine Entfernungen für biologische Daten gefunden."),
                         QStringLiteral("Grund"));
        auto* haupt = qobject_cast<Haupt_fenster*>(fenster_zugang::haupt_fenster_an_gespeicherter_stelle_zeigen());
        QVERIFY(haupt);
        QVERIFY2(haupt->la_fehleranzeige->text().contains(QStringLiteral("Keine Entfernungen für biologische Daten gefunden.")),
                 qPrintable(haupt->la_fehleranzeige->text()));
        // Shown once: a later window does not show it again.
        QVERIFY(gf::gehaltene_fehlerzeilen_nehmen().isEmpty());
    }
};

int main(int argc, char* argv[])
{
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_fenster_lagen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fenster_lagen.moc"
