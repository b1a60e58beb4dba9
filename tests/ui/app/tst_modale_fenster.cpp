// The program's modal windows as a player meets them under a window manager, on an X server of the
// run's own with openbox (tests/ui/app/eigene_x_anzeige.sh; once more with an openbox that answers
// late, tests/CMakeLists.txt): the positions editor opened by the menu and by Ctrl+L (also twice at
// once and held down), right after the start and with the settings window beside it, and "Über
// Korvane" by the menu and by Ctrl+I, each closed by its title bar's close button, by Alt+F4 and by
// Escape (the editor also with Ctrl still held), opening after opening, all through the X server's
// keys and clicks. A dialog the program raises by itself while the editor
// is open (also while the player is in the game) stands in front of it at the X server, and it and
// then the editor close alike. After every closing the window is gone from the X server, and at the
// end of each row the main window opens its menu at a click.
//
// The program is started as the player starts it: a first start reads a few journals in a home of
// the run's own, each later start is a normal one from the data files it saved.
// KORVANE_TEST_OEFFNUNGEN gives the openings per row (two by default); a longer run sets more.

#include "core/grund_funktionen_zustand.h"
#include "core/protokoll.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "programm/module_zuruecksetzen.h"
#include "programm/ticks_neuberechnung.h"
#include "store/datei_ein_und_ausgabe.h"
#include "support/test_umgebung.h"
#include "support/ui/fenster_warten.h"
#include "support/ui/rahmen_platz.h"
#include "support/ui/x_werkzeug.h"
#include "ui/app/about_window.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/korvane_app.h"
#include "ui/app/main_menu_bar.h"
#include "ui/app/qt_plattform_dienste.h"
#include "ui/einstellungen/einstellungs_fenster.h"
#include "ui/erster_start/erster_start_fenster.h"
#include "ui/fensterdaten/fensterdaten_fenster.h"
#include "ui/gemeinsam/fenster_lage.h"
#include "ui/gemeinsam/ueber_dem_spiel.h"
#include "ui/hauptfenster/haupt_fenster.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <functional>

using namespace korvane_test;
namespace dea = Datei_ein_und_ausgabe;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

// What a window manager that answers late takes for a close, with room for a busy machine.
constexpr int k_schliessen_ms = 30000;

int oeffnungen()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("KORVANE_TEST_OEFFNUNGEN", &ok);
    return ok && n > 0 ? n : 2;
}

// A journal of the fixture: a session in a system of its own on `tag`, a minute for each line.
QByteArray journal(int i, const QDate& tag)
{
    const QStringList zeilen{
        QStringLiteral("\"event\":\"Fileheader\", \"part\":1, \"language\":\"English/UK\", \"Odyssey\":true, "
                       "\"gameversion\":\"4.0.0.1477\", \"build\":\"r291050/r0 \""),
        QStringLiteral("\"event\":\"Commander\", \"FID\":\"F5550147\", \"Name\":\"Modal\""),
        QStringLiteral("\"event\":\"Location\", \"Docked\":false, \"StarSystem\":\"Modal Probe %1\", \"SystemAddress\":%2, "
                       "\"StarPos\":[1.0,2.0,3.0], \"Population\":0")
            .arg(i)
            .arg(8100000 + i),
        QStringLiteral("\"event\":\"Shutdown\"")};
    QByteArray text;
    for (qsizetype n = 0; n < zeilen.size(); ++n)
        text += QStringLiteral("{ \"timestamp\":\"%1T09:%2:00Z\", %3 }\r\n")
                    .arg(tag.toString(QStringLiteral("yyyy-MM-dd")))
                    .arg(n, 2, 10, QLatin1Char('0'))
                    .arg(zeilen.at(n))
                    .toUtf8();
    return text;
}

// The platform services of the program, but a quit asked for is only counted (the test's process
// goes on), and while `ohne_dialog` is set (the starts up to the main window, which find no
// biological reference beside the test program and say so) a dialog gives its answer for nobody
// at once.
struct test_dienste : qt_plattform_dienste {
    int beenden = 0;
    bool ohne_dialog = false;
    void anwendung_beenden(int) override { ++beenden; }
    void meldung(const QString& text) override
    {
        ohne_dialog ? plattform_dienste::meldung(text) : qt_plattform_dienste::meldung(text);
    }
    bool frage_ja_nein(const QString& text, bool vorgabe) override
    {
        return ohne_dialog ? plattform_dienste::frage_ja_nein(text, vorgabe)
                           : qt_plattform_dienste::frage_ja_nein(text, vorgabe);
    }
    int warn_dialog(const QString& meldung, const QString& erklaerung, const QStringList& knoepfe, int vorgabe,
                    int abbruch) override
    {
        return ohne_dialog ? plattform_dienste::warn_dialog(meldung, erklaerung, knoepfe, vorgabe, abbruch)
                           : qt_plattform_dienste::warn_dialog(meldung, erklaerung, knoepfe, vorgabe, abbruch);
    }
    void hinweis_weiter(const QString& meldung, const QString& erklaerung, hinweis_art art) override
    {
        ohne_dialog ? plattform_dienste::hinweis_weiter(meldung, erklaerung, art)
                    : qt_plattform_dienste::hinweis_weiter(meldung, erklaerung, art);
    }
};

// One X tool's run; false where it failed.
bool xdo(const QStringList& was) { return bool(x_werkzeug(QStringLiteral("xdotool"), was)); }
void klick(QPoint p)
{
    xdo({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()), QStringLiteral("click"),
         QStringLiteral("1")});
}
// A key on the window that has the keyboard.
void taste(const QString& k) { xdo({QStringLiteral("key"), k}); }
// The window the window manager has given the keyboard (its _NET_ACTIVE_WINDOW); 0 where none.
// Its key bindings (Alt+F4) act on that one, which may follow the toolkit's active window late.
WId aktiv_beim_fenstermanager()
{
    const std::optional<QString> aus = x_werkzeug(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")});
    return aus ? WId(aus->trimmed().toULongLong()) : WId(0);
}
// Key `k` pressed down (`unten`) or let go, on its own, as a hand on the keyboard does.
void halten(const QString& k, bool unten) { xdo({unten ? QStringLiteral("keydown") : QStringLiteral("keyup"), k}); }

// The frame of `w` as the X server has it: empty while it is not on the screen.
QRect x_rahmen_von(const QWidget* w)
{
    if (!w || !w->windowHandle() || !w->windowHandle()->handle())
        return {};
    return x_rahmen_direkt(w->winId()).value_or(QRect());
}

QString text(const QRect& r) { return QStringLiteral("%1,%2 %3x%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height()); }

QString titel(const QWidget* w) { return w ? QStringLiteral("„%1“").arg(w->windowTitle()) : QStringLiteral("keines"); }

// Whether `w` stands on the screen as the player sees it: framed by the window manager, its frame
// at the X server where the program has it.
bool steht(const QWidget* w)
{
    if (!w || !w->isVisible() || !ist_gerahmt(w))
        return false;
    const QRect beim_server = x_rahmen_von(w);
    return !beim_server.isEmpty() && beim_server == fenster_rahmen(w);
}

// A dialog of kind `art` ("Hinweis", "Warnung", "Meldung", "Frage") as the program raises one (its
// journal check when the folder has gone, the rebuild's question); what the caution dialog
// answered, 1 for a yes to the question, else 0.
int dialog_zeigen(const QString& art)
{
    if (art == u"Hinweis") {
        dienste().hinweis_weiter(QStringLiteral("Der Ordner der Journale fehlt."));
        return 0;
    }
    if (art == u"Warnung")
        return dienste().warn_dialog(QStringLiteral("Der Pfad zu den Logdateien ist nicht gültig."), QString(),
                                     {QStringLiteral("1. Start initialisieren"), QStringLiteral("Programm beenden")}, 0,
                                     plattform_dienste::k_schliessen_ohne_knopf);
    if (art == u"Frage")
        return dienste().frage_ja_nein(QStringLiteral("Alle Daten löschen und neu einlesen?"), false) ? 1 : 0;
    dienste().meldung(QStringLiteral("Es gibt keine Logfiles im Ordner."));
    return 0;
}

// The player goes into the game, which stands for itself by a window of another program (xev, of
// the X tools the test command installs, run in `spiel`): he clicks into it, and no window of the
// program has the keyboard. Empty once none has, else what did not come.
QString ins_spiel(QProcess& spiel)
{
    spiel.setStandardOutputFile(QProcess::nullDevice());
    spiel.setStandardErrorFile(QProcess::nullDevice());
    spiel.start(QStringLiteral("xev"), {QStringLiteral("-geometry"), QStringLiteral("300x200+20+500"), QStringLiteral("-name"),
                                        QStringLiteral("Spiel")});
    if (!spiel.waitForStarted(k_fenster_warte_ms))
        return QStringLiteral("xev startet nicht: %1").arg(spiel.errorString());
    std::optional<QString> id;
    const QStringList suche{QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                            QStringLiteral("^Spiel$")};
    if (!QTest::qWaitFor([&] { return (id = x_werkzeug(QStringLiteral("xdotool"), suche)) && !id->isEmpty(); }, k_fenster_warte_ms))
        return QStringLiteral("Das Fenster des Spiels kommt nicht");
    xdo({QStringLiteral("windowactivate"), id->section(u'\n', 0, 0)});
    if (!QTest::qWaitFor([] { return !QApplication::activeWindow(); }, k_fenster_warte_ms))
        return QStringLiteral("Das Programm behält die Tastatur (aktiv: %1)").arg(titel(QApplication::activeWindow()));
    return {};
}

// Closes what of the program's modal windows is still open, so that the next row starts free.
void modale_schliessen()
{
    for (int i = 0; i < 10; ++i) {
        QWidget* w = QApplication::activeModalWidget();
        if (!w)
            return;
        if (auto* d = qobject_cast<QDialog*>(w))
            d->done(QDialog::Rejected);
        else
            w->close();
        QCoreApplication::processEvents();
    }
}

}

class tst_modale_fenster : public QObject {
    Q_OBJECT

    TestOrdner m_heim;
    QByteArray m_altes_heim;
    test_dienste m_dienste;
    QPointer<Haupt_fenster> m_haupt;

    static void alles_zuruecksetzen()
    {
        Grund_funktionen::alle_module_zuruecksetzen();
        fenster_zugang::setze_platzhalter();
    }

    // A start of the program as the player starts it; the ticks come from no web source.
    start_ablauf::start_weg starten()
    {
        alles_zuruecksetzen();
        fenster_zugang::eintraege().lade_ticks = [](const std::function<void()>& danach) { danach(); };
        start_ablauf::start_schritte s = Korvane::programm_schritte();
        // Another copy of the program on this machine must not turn this into a second instance.
        s.laeuft_schon = [] { return false; };
        return Korvane::instanz()->Event_Opening(s);
    }

    // The end of a run of the program: its windows gone as at the end of its process.
    void programm_ende()
    {
        modale_schliessen();
        // Watched: a window may go with another (one the main window parents).
        const QList<QPointer<QWidget>> fenster{vyk_fensterdaten::wenn_offen(), vyk_einstellungen::wenn_offen(),
                                               vyk_erster_start::wenn_offen(), AboutWindow::wenn_offen(),
                                               fenster_zugang::haupt_fenster_wenn_offen()};
        for (const QPointer<QWidget>& w : fenster)
            delete w.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Protokoll::beenden();
        alles_zuruecksetzen();
        m_haupt = nullptr;
    }

    // A normal start up to the main window on the screen; empty when it came, else what did not.
    QString normal_starten()
    {
        programm_ende();
        // The start's notices before the main window (the reference without its sample
        // distances) answered for nobody, as the first start's.
        m_dienste.ohne_dialog = true;
        const start_ablauf::start_weg weg = starten();
        m_dienste.ohne_dialog = false;
        if (weg != start_ablauf::start_weg::normaler_start)
            return QStringLiteral("Der Start ist kein normaler Start");
        m_haupt = qobject_cast<Haupt_fenster*>(fenster_zugang::haupt_fenster_wenn_offen());
        if (!m_haupt)
            return QStringLiteral("Kein Hauptfenster nach dem Start");
        if (!QTest::qWaitFor([this] { return steht(m_haupt); }, k_fenster_warte_ms))
            return QStringLiteral("Das Hauptfenster steht nicht auf dem Bildschirm");
        return {};
    }

    // The player clicks the main window's title bar and it has the keyboard; empty once it has.
    QString hauptfenster_aktiv()
    {
        if (!m_haupt)
            return QStringLiteral("kein Hauptfenster");
        const QRect r = x_rahmen_von(m_haupt);
        klick(QPoint(r.center().x(), r.top() + (m_haupt->geometry().top() - r.top()) / 2));
        if (!QTest::qWaitFor([this] { return m_haupt && QApplication::activeWindow() == m_haupt; }, k_fenster_warte_ms))
            return QStringLiteral("Das Hauptfenster bekommt die Tastatur nicht (aktiv: %1)")
                .arg(titel(QApplication::activeWindow()));
        return {};
    }

    // The player opens menu `menue` of the main window's menu bar and chooses its item `eintrag`,
    // by two clicks.
    QString im_menue(const QString& menue, const QString& eintrag)
    {
        MainMenuBar* leiste = MainMenuBar::instanz();
        auto* m = leiste ? leiste->findChild<QMenu*>(menue) : nullptr;
        QAction* aktion = leiste ? leiste->eintrag(eintrag) : nullptr;
        if (!m || !aktion)
            return QStringLiteral("Kein Menü %1 mit %2").arg(menue, eintrag);
        klick(leiste->mapToGlobal(leiste->actionGeometry(m->menuAction()).center()));
        QElapsedTimer offen;
        offen.start();
        if (!QTest::qWaitFor([m] { return m->isVisible() && !x_rahmen_von(m).isEmpty(); }, k_fenster_warte_ms))
            return QStringLiteral("Das Menü %1 öffnet sich nicht").arg(menue);
        warte_bis_popup_klicks_nimmt(offen);
        klick(m->mapToGlobal(m->actionGeometry(aktion).center()));
        return {};
    }

    // Closes the modal window `w` the player's way `weg` once it stands on the screen, and waits
    // until the X server has it no more; empty once it is gone, else what the player saw.
    QString schliessen(QWidget* w, const QString& weg)
    {
        QPointer<QWidget> fenster = w;
        const QString name = titel(w);
        if (!QTest::qWaitFor([&] { return steht(fenster); }, k_fenster_warte_ms))
            return QStringLiteral("%1 steht nicht auf dem Bildschirm (beim X-Server %2)").arg(name, text(x_rahmen_von(fenster)));
        const WId id = fenster->winId();
        // The player still holds Ctrl from the Ctrl+L that opened the window as he presses Escape.
        const bool strg_gehalten = weg == u"Escape, Strg gehalten";
        const auto strg_los = qScopeGuard([strg_gehalten] {
            if (strg_gehalten)
                halten(QStringLiteral("ctrl"), false);
        });
        if (weg == u"Schließfeld") {
            // At the right end of the title bar, where openbox draws its close button.
            const QRect r = x_rahmen_von(fenster);
            const int titelleiste = fenster->windowHandle()->frameMargins().top();
            klick(QPoint(r.right() - titelleiste / 2 + 1, r.top() + titelleiste / 2));
        } else {
            // A key goes to the window with the keyboard: the one the player sees in front.
            if (!QTest::qWaitFor([&] { return fenster && QApplication::activeWindow() == fenster; }, k_fenster_warte_ms))
                return QStringLiteral("%1 bekommt die Tastatur nicht (aktiv: %2)").arg(name, titel(QApplication::activeWindow()));
            // Alt+F4 is the window manager's: it closes the window it has made active, which a
            // window manager that answers late makes so only a while after the toolkit did.
            if (weg == u"Alt+F4"
                && !QTest::qWaitFor([&] { return aktiv_beim_fenstermanager() == id; }, k_fenster_warte_ms))
                return QStringLiteral("%1 bekommt die Tastatur des Fenstermanagers nicht").arg(name);
            if (strg_gehalten)
                halten(QStringLiteral("ctrl"), true);
            taste(weg == u"Alt+F4" ? QStringLiteral("alt+F4") : QStringLiteral("Escape"));
        }
        const auto weg_beim_server = [&] {
            const std::optional<QRect> r = x_rahmen_direkt(id);
            return (!fenster || !fenster->isVisible()) && (!r || r->isEmpty());
        };
        if (!QTest::qWaitFor(weg_beim_server, k_schliessen_ms))
            return QStringLiteral("%1 schließt sich nicht mit %2 (beim X-Server %3; modal: %4, aktiv: %5)")
                .arg(name, weg, text(x_rahmen_von(fenster)), titel(QApplication::activeModalWidget()),
                     titel(QApplication::activeWindow()));
        return {};
    }

    // Runs `bei_offenem` on the modal window `finde` names once it is open, after `oeffnen` opened
    // it: a window that waits in a loop of its own ("Über Korvane", a dialog) is met there. Not
    // before `oeffnen` is done: the player lets go of the keys that opened it before he closes it.
    // Empty when all went well, else what did not.
    QString mit_offenem(const std::function<void()>& oeffnen, const std::function<QWidget*()>& finde,
                        const std::function<QString(QWidget*)>& bei_offenem)
    {
        QString fehler;
        bool fertig = false;
        bool geoeffnet = false;
        QTimer suche;
        suche.setInterval(20);
        connect(&suche, &QTimer::timeout, this, [&] {
            QWidget* w = finde();
            if (!geoeffnet || !w || !w->isVisible())
                return;
            suche.stop();
            fehler = bei_offenem(w);
            // What stayed open is closed, so that the loop it waits in ends and the rows after
            // this one run.
            if (!fehler.isEmpty())
                modale_schliessen();
            fertig = true;
        });
        suche.start();
        oeffnen();
        geoeffnet = true;
        if (!QTest::qWaitFor([&] { return fertig; }, k_fenster_warte_ms + k_schliessen_ms)) {
            suche.stop();
            modale_schliessen();
            return fehler.isEmpty() ? QStringLiteral("Das Fenster öffnet sich nicht") : fehler;
        }
        return fehler;
    }

    // The player opens a modal window from the main window, by the menu (`eintrag`: the menu and
    // its item) or by its keys (`tasten` presses them), and closes it by way `weg` once it is open
    // (`finde` names it). Empty when all went well, else what did not.
    QString oeffnen_und_schliessen(bool per_menue, const QStringList& eintrag, const std::function<void()>& tasten,
                                   const std::function<QWidget*()>& finde, const QString& weg)
    {
        return mit_offenem(
            [&] {
                const QString f = per_menue ? im_menue(eintrag.value(0), eintrag.value(1)) : hauptfenster_aktiv();
                if (!f.isEmpty())
                    qWarning().noquote() << f;
                if (!per_menue)
                    tasten();
            },
            finde,
            [&](QWidget* w) {
                if (!w->isModal())
                    return QStringLiteral("%1 ist nicht modal").arg(titel(w));
                return schliessen(w, weg);
            });
    }

    // The main window takes a click once the modal windows are closed: its Edit menu opens.
    QString hauptfenster_frei()
    {
        auto* m = MainMenuBar::instanz()->findChild<QMenu*>(QStringLiteral("EditMenu"));
        MainMenuBar* leiste = MainMenuBar::instanz();
        klick(leiste->mapToGlobal(leiste->actionGeometry(m->menuAction()).center()));
        const bool offen = QTest::qWaitFor([m] { return m->isVisible(); }, k_fenster_warte_ms);
        taste(QStringLiteral("Escape"));
        static_cast<void>(QTest::qWaitFor([m] { return !m->isVisible(); }, k_fenster_warte_ms));
        if (offen)
            return {};
        return QStringLiteral("Das Hauptfenster nimmt keinen Klick: sein Menü Edit öffnet sich nicht (modal: %1)")
            .arg(titel(QApplication::activeModalWidget()));
    }

private slots:
    void initTestCase()
    {
        if (Textdaten::e_alle_texte.isEmpty())
            Textdaten::definiere_texte();
        setze_dienste(&m_dienste);
        m_altes_heim = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(QDir(m_heim.pfad()).absolutePath()));
        const QString spiel = m_heim.pfad()
            + QStringLiteral(".steam/steam/steamapps/compatdata/359320/pfx/drive_c/users/steamuser/"
                             "Saved Games/Frontier Developments/Elite Dangerous/");
        QVERIFY(QDir().mkpath(spiel));
        const QDate heute = QDate::currentDate();
        for (int i = 0; i < 3; ++i) {
            const QDate tag = heute.addDays(-3 + i);
            QFile datei(spiel + QStringLiteral("Journal.%1T090000.01.log").arg(tag.toString(QStringLiteral("yyyy-MM-dd"))));
            QVERIFY(datei.open(QIODevice::WriteOnly));
            datei.write(journal(i, tag));
        }
        // The first start, as the player makes it: it reads the journals in and saves.
        m_dienste.ohne_dialog = true;
        const auto mit_dialogen = qScopeGuard([this] { m_dienste.ohne_dialog = false; });
        QCOMPARE(starten(), start_ablauf::start_weg::erster_start);
        vyk_erster_start* erst = vyk_erster_start::wenn_offen();
        QVERIFY(erst && QTest::qWaitForWindowExposed(erst));
        erst->pu_daten_einlese_zeitraum->setCurrentIndex(erst->pu_daten_einlese_zeitraum->count() - 1);
        QTest::mouseClick(erst->pb_aenderungen_uebernehmen, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([] { return zvf::flag_alle_daten_speichern && !Ticks_neuberechnung::laeuft(); },
                                k_fenster_warte_ms));
        // The first save is written beside the window: on a busy disk it is not there yet.
        QVERIFY(Datei_ein_und_ausgabe::speichern_abwarten());
        QVERIFY2(QFile::exists(dea::daten_pfad), qPrintable(dea::daten_pfad));
    }
    void cleanupTestCase()
    {
        programm_ende();
        setze_dienste(nullptr);
        qputenv("HOME", m_altes_heim);
    }
    void cleanup() { modale_schliessen(); }

    // The positions editor opened by the menu, by Ctrl+L, by Ctrl+L right after each start, and
    // by Ctrl+L with the settings window open beside it, and closed by each of the player's ways,
    // also by Escape while Ctrl is still held from the Ctrl+L, opening after opening. Opened too by
    // Ctrl+L pressed twice at once and by Ctrl+L held down until its key repeats.
    void fenstereditor_schliesst_sich_data()
    {
        QTest::addColumn<QString>("oeffnen");
        QTest::addColumn<QString>("weg");
        for (const char* oeffnen : {"Menü", "Strg+L", "gleich nach dem Start", "neben den Einstellungen"})
            for (const char* weg : {"Schließfeld", "Alt+F4", "Escape", "Escape, Strg gehalten"})
                QTest::addRow("%s, %s", oeffnen, weg) << QString::fromUtf8(oeffnen) << QString::fromUtf8(weg);
        for (const char* oeffnen : {"Strg+L zweimal", "Strg+L gehalten"})
            for (const char* weg : {"Schließfeld", "Alt+F4", "Escape"})
                QTest::addRow("%s, %s", oeffnen, weg) << QString::fromUtf8(oeffnen) << QString::fromUtf8(weg);
    }
    void fenstereditor_schliesst_sich()
    {
        QFETCH(QString, oeffnen);
        QFETCH(QString, weg);
        const bool nach_dem_start = oeffnen == u"gleich nach dem Start";
        if (!nach_dem_start && !m_haupt) {
            const QString f = normal_starten();
            QVERIFY2(f.isEmpty(), qPrintable(f));
        }
        if (oeffnen == u"neben den Einstellungen") {
            QString f = hauptfenster_aktiv();
            QVERIFY2(f.isEmpty(), qPrintable(f));
            taste(QStringLiteral("ctrl+e"));
            QVERIFY2(QTest::qWaitFor([] { return steht(vyk_einstellungen::wenn_offen()); }, k_fenster_warte_ms),
                     "Das Einstellungsfenster öffnet sich nicht");
        }
        for (int n = 1; n <= oeffnungen(); ++n) {
            if (nach_dem_start) {
                const QString f = normal_starten();
                QVERIFY2(f.isEmpty(), qPrintable(QStringLiteral("Öffnung %1: %2").arg(n).arg(f)));
            }
            const QStringList eintrag{QStringLiteral("EditMenu"), QStringLiteral("editmen_fensterpos_edit")};
            const auto tasten = [&oeffnen] {
                if (oeffnen == u"Strg+L gehalten") {
                    halten(QStringLiteral("ctrl"), true);
                    halten(QStringLiteral("l"), true);
                    // Longer than the X server waits before it repeats a key held down.
                    QTest::qWait(900);
                    halten(QStringLiteral("l"), false);
                    halten(QStringLiteral("ctrl"), false);
                    return;
                }
                taste(QStringLiteral("ctrl+l"));
                if (oeffnen == u"Strg+L zweimal")
                    taste(QStringLiteral("ctrl+l"));
            };
            const QString f = oeffnen_und_schliessen(oeffnen == u"Menü", eintrag, tasten,
                                                     [] { return static_cast<QWidget*>(vyk_fensterdaten::wenn_offen()); }, weg);
            QVERIFY2(f.isEmpty(), qPrintable(QStringLiteral("Öffnung %1 von %2: %3").arg(n).arg(oeffnungen()).arg(f)));
            QVERIFY2(!vyk_fensterdaten::wenn_offen() || !vyk_fensterdaten::wenn_offen()->isVisible(),
                     qPrintable(QStringLiteral("Öffnung %1: der Fenstereditor ist noch offen").arg(n)));
        }
        const QString frei = hauptfenster_frei();
        QVERIFY2(frei.isEmpty(), qPrintable(frei));
        if (vyk_einstellungen* e = vyk_einstellungen::wenn_offen())
            e->close();
    }

    // While the editor is open the program raises a dialog by itself (as its journal check does
    // when the folder has gone): the dialog stands in front of the editor, which the window
    // manager keeps in front of the other windows, and the player closes the dialog and then the
    // editor by the same way. Closed so, the caution dialog chose none of its buttons.
    void dialog_vor_dem_fenstereditor_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("weg");
        QTest::addColumn<bool>("spiel_hat_die_tastatur");
        for (const char* dialog : {"Hinweis", "Warnung", "Meldung"})
            for (const char* weg : {"Schließfeld", "Alt+F4", "Escape"})
                QTest::addRow("%s, %s", dialog, weg) << QString::fromUtf8(dialog) << QString::fromUtf8(weg) << false;
        // The player is in the game: no window of the program has the keyboard as it raises the
        // dialog. He closes it by its close button, which takes no keyboard.
        for (const char* dialog : {"Hinweis", "Meldung"})
            QTest::addRow("%s, Spiel mit der Tastatur, Schließfeld", dialog)
                << QString::fromUtf8(dialog) << QStringLiteral("Schließfeld") << true;
    }
    void dialog_vor_dem_fenstereditor()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, weg);
        QFETCH(bool, spiel_hat_die_tastatur);
        if (!m_haupt) {
            const QString f = normal_starten();
            QVERIFY2(f.isEmpty(), qPrintable(f));
        }
        int antwort = 0;
        const QString f = mit_offenem(
            [&] {
                if (const QString a = hauptfenster_aktiv(); !a.isEmpty())
                    qWarning().noquote() << a;
                taste(QStringLiteral("ctrl+l"));
            },
            [] { return static_cast<QWidget*>(vyk_fensterdaten::wenn_offen()); },
            [&](QWidget* editor) -> QString {
                if (!QTest::qWaitFor([&] { return steht(editor); }, k_fenster_warte_ms))
                    return QStringLiteral("Der Fenstereditor steht nicht auf dem Bildschirm");
                QProcess spiel;
                const auto spiel_ende = qScopeGuard([&spiel] {
                    spiel.kill();
                    spiel.waitForFinished(5000);
                });
                if (spiel_hat_die_tastatur)
                    if (const QString s = ins_spiel(spiel); !s.isEmpty())
                        return s;
                const QString vorn = mit_offenem(
                    [&] { QTimer::singleShot(0, this, [&] { antwort = dialog_zeigen(dialog); }); },
                    [] { return static_cast<QWidget*>(qobject_cast<QMessageBox*>(QApplication::activeModalWidget())); },
                    [&](QWidget* box) -> QString {
                        if (!QTest::qWaitFor([&] { return steht(box); }, k_fenster_warte_ms))
                            return QStringLiteral("Der Dialog steht nicht auf dem Bildschirm (beim X-Server %1)")
                                .arg(text(x_rahmen_von(box)));
                        const auto davor = [&] { return x_davor(box->winId(), editor->winId()).value_or(false); };
                        if (!QTest::qWaitFor(davor, k_schliessen_ms))
                            return QStringLiteral("Der Dialog steht beim X-Server bei %1 hinter dem Fenstereditor bei %2")
                                .arg(text(x_rahmen_von(box)), text(x_rahmen_von(editor)));
                        return schliessen(box, weg);
                    });
                if (!vorn.isEmpty())
                    return vorn;
                return schliessen(editor, weg);
            });
        QVERIFY2(f.isEmpty(), qPrintable(f));
        if (dialog == u"Warnung")
            QCOMPARE(antwort, plattform_dienste::k_schliessen_ohne_knopf);
        const QString frei = hauptfenster_frei();
        QVERIFY2(frei.isEmpty(), qPrintable(frei));
    }

    // A window over the game that the player laid over the main window's middle, where the
    // program's dialogs show: each dialog stands in front of it, and the player answers it with a
    // click on its button (where the window lay in front, the click went to that window, and the
    // dialog held every window of the program until it was answered by a key).
    void dialog_vor_den_fenstern_ueber_dem_spiel_data()
    {
        QTest::addColumn<QString>("dialog");
        for (const char* dialog : {"Hinweis", "Warnung", "Meldung", "Frage"})
            QTest::addRow("%s", dialog) << QString::fromUtf8(dialog);
    }
    void dialog_vor_den_fenstern_ueber_dem_spiel()
    {
        QFETCH(QString, dialog);
        if (!m_haupt) {
            const QString f = normal_starten();
            QVERIFY2(f.isEmpty(), qPrintable(f));
        }
        QWidget gelegt;
        ueber_dem_spiel::einrichten(&gelegt);
        gelegt.setWindowTitle(QStringLiteral("Vom Spieler gelegt"));
        gelegt.resize(m_haupt->width() / 2, m_haupt->height() / 2);
        gelegt.move(m_haupt->geometry().center() - QPoint(gelegt.width() / 2, gelegt.height() / 2));
        gelegt.show();
        QVERIFY2(QTest::qWaitFor([&] { return steht(&gelegt); }, k_fenster_warte_ms),
                 qPrintable(QStringLiteral("Das gelegte Fenster steht nicht auf dem Bildschirm (beim X-Server %1)")
                                .arg(text(x_rahmen_von(&gelegt)))));
        int antwort = -1;
        const QString f = mit_offenem(
            [&] { QTimer::singleShot(0, this, [&] { antwort = dialog_zeigen(dialog); }); },
            [] { return static_cast<QWidget*>(qobject_cast<QMessageBox*>(QApplication::activeModalWidget())); },
            [&](QWidget* w) -> QString {
                auto* box = static_cast<QMessageBox*>(w);
                if (!QTest::qWaitFor([&] { return steht(box); }, k_fenster_warte_ms))
                    return QStringLiteral("Der Dialog steht nicht auf dem Bildschirm (beim X-Server %1)")
                        .arg(text(x_rahmen_von(box)));
                QAbstractButton* knopf = box->defaultButton();
                if (!knopf)
                    knopf = box->buttons().value(0);
                if (!knopf)
                    return QStringLiteral("Der Dialog hat keinen Knopf");
                const QRect k(knopf->mapToGlobal(QPoint(0, 0)), knopf->size());
                if (!k.intersects(x_rahmen_von(&gelegt)))
                    return QStringLiteral("Das gelegte Fenster (%1) liegt nicht über dem Knopf „%2“ (%3)")
                        .arg(text(x_rahmen_von(&gelegt)), knopf->text(), text(k));
                const auto davor = [&] { return x_davor(box->winId(), gelegt.winId()).value_or(false); };
                if (!QTest::qWaitFor(davor, k_schliessen_ms))
                    return QStringLiteral("Der Dialog steht beim X-Server bei %1 hinter dem Fenster über dem Spiel bei %2")
                        .arg(text(x_rahmen_von(box)), text(x_rahmen_von(&gelegt)));
                klick(k.center());
                if (!QTest::qWaitFor([&] { return !box->isVisible(); }, k_schliessen_ms))
                    return QStringLiteral("Der Klick auf „%1“ schließt den Dialog nicht").arg(knopf->text());
                return {};
            });
        QVERIFY2(f.isEmpty(), qPrintable(f));
        // The click chose the dialog's own default: the caution dialog's first button, the
        // question's "Nein".
        if (dialog == u"Warnung" || dialog == u"Frage")
            QCOMPARE(antwort, 0);
        const QString frei = hauptfenster_frei();
        QVERIFY2(frei.isEmpty(), qPrintable(frei));
    }

    // "Über Korvane" by the menu and by Ctrl+I, closed by each of the player's ways.
    void ueber_korvane_schliesst_sich_data()
    {
        QTest::addColumn<QString>("oeffnen");
        QTest::addColumn<QString>("weg");
        for (const char* oeffnen : {"Menü", "Strg+I"})
            for (const char* weg : {"Schließfeld", "Alt+F4", "Escape"})
                QTest::addRow("%s, %s", oeffnen, weg) << QString::fromUtf8(oeffnen) << QString::fromUtf8(weg);
    }
    void ueber_korvane_schliesst_sich()
    {
        QFETCH(QString, oeffnen);
        QFETCH(QString, weg);
        if (!m_haupt) {
            const QString f = normal_starten();
            QVERIFY2(f.isEmpty(), qPrintable(f));
        }
        // The splash of the start is gone: the one meant is the one opened now.
        QVERIFY(QTest::qWaitFor([] { return !AboutWindow::wenn_offen(); }, k_fenster_warte_ms));
        for (int n = 1; n <= oeffnungen(); ++n) {
            const QString f = oeffnen_und_schliessen(oeffnen == u"Menü", {QStringLiteral("FileMenu"), QStringLiteral("About")},
                                                     [] { taste(QStringLiteral("ctrl+i")); },
                                                     [] { return static_cast<QWidget*>(AboutWindow::wenn_offen()); }, weg);
            QVERIFY2(f.isEmpty(), qPrintable(QStringLiteral("Öffnung %1 von %2: %3").arg(n).arg(oeffnungen()).arg(f)));
        }
        const QString frei = hauptfenster_frei();
        QVERIFY2(frei.isEmpty(), qPrintable(frei));
    }
};

int main(int argc, char* argv[])
{
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_modale_fenster test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_modale_fenster.moc"
