// Where the windows stand when a run's font differs from the last run's: two runs through the
// program's own start on a 1920 by 1200 screen, the first writing the data file that the second
// reads, each at its own font.

#include "core/fenster_positionen.h"
#include "core/fenster_vorgaben.h"
#include "core/grund_funktionen_zustand.h"
#include "core/protokoll.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/seitenfenster.h"
#include "programm/module_zuruecksetzen.h"
#include "store/datei_ein_und_ausgabe.h"
#include "trade/prospektor.h"
#include "support/test_umgebung.h"
#include "support/ui/offscreen_schirm.h"
#include "ui/app/fenster_lagen.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/korvane_app.h"
#include "ui/app/seitenfenster_register.h"
#include "ui/gemeinsam/massstab.h"

#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

using namespace korvane_test;
namespace zvf = zentrale_variablen_festlegungen;
namespace dea = Datei_ein_und_ausgabe;
using Seitenfenster::fenster;

namespace {

constexpr QSize k_schirm{1920, 1200};

// The recording services, but with the real screens: the built-in places follow the screen the
// windows stand on.
struct schirm_dienste : AufzeichnendeDienste {
    QList<bildschirm> bildschirme() override
    {
        const QRect g = QGuiApplication::primaryScreen()->geometry();
        return {bildschirm{g.left(), g.top(), g.width(), g.height()}};
    }
};

// The recording services with one display of a size the test chooses, run by run: a player who
// takes the program from one desktop to another.
struct anzeige_dienste : AufzeichnendeDienste {
    QSize groesse = k_schirm;
    QList<bildschirm> bildschirme() override { return {bildschirm{0, 0, groesse.width(), groesse.height()}}; }
};

QRect lage(const std::shared_ptr<fenster_positionen>& f)
{
    return f ? QRect(int(f->left), int(f->top), int(f->width), int(f->height)) : QRect();
}

QRect satz(int nr) { return lage(Grund_funktionen::cl_fenster_daten.value(nr)); }

QWidget* offenes(fenster f)
{
    const auto& e = seitenfenster_register::alle().at(f);
    return e.fenster_wenn_offen ? e.fenster_wenn_offen() : nullptr;
}

// The places and sizes the program gives window `fenster` itself as it opens and afterwards (not
// those the window system brings), in order: what a window manager under X11 answers, each
// answer arriving as from the window system, and late.
class verlangte_lagen : public QObject {
public:
    explicit verlangte_lagen(std::function<QWidget*()> fenster) : m_fenster(std::move(fenster))
    {
        qApp->installEventFilter(this);
    }
    QList<QRect> lagen;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const QEvent::Type art = e->type();
        if ((art == QEvent::Move || art == QEvent::Resize || art == QEvent::Show) && !e->spontaneous()
            && o == m_fenster() && (lagen.isEmpty() || lagen.constLast() != m_fenster()->geometry()))
            lagen.append(m_fenster()->geometry());
        return false;
    }

private:
    std::function<QWidget*()> m_fenster;
};

// The windows at the top of the screen (compass, waypoint, carrier jump) and the due missions,
// opened as live journal lines open them.
constexpr fenster k_oben[] = {fenster::kompass, fenster::weg_punkt_aufnehmen, fenster::fc_routen};

}

class tst_fenster_ueber_laeufe : public QObject {
    Q_OBJECT

    std::unique_ptr<TestOrdner> m_ordner;

    // One run: the program's start over the data folder of the test (the data file as the last
    // run left it, its font setting `einstellung`), on a desktop font of `desktop` points.
    void starte(int desktop, int einstellung, const QString& datei)
    {
        Grund_funktionen::alle_module_zuruecksetzen();
        fenster_zugang::setze_platzhalter();
        // A new run is a new program: the last one's font holds no more.
        massstab::lauf_einstellung_loesen();
        QFont schrift = QApplication::font();
        schrift.setPointSize(desktop);
        QApplication::setFont(schrift);
        QString text = datei.isEmpty() ? QStringLiteral("VRS:157") : datei;
        // The setting the player chose in the settings window of the last run.
        QStringList zeilen = text.split(QStringLiteral("\r\n"));
        zeilen.removeIf([](const QString& z) { return z.startsWith(QStringLiteral("FNT:")); });
        zeilen.insert(1, QStringLiteral("FNT:%1").arg(einstellung));
        m_ordner->schreibe(QStringLiteral("Data/VYK_Daten.txt"), zeilen.join(QStringLiteral("\r\n")).toUtf8());
        m_ordner->schreibe(QStringLiteral("Data/VYK_Sternensysteme.txt"), "SYS:x\r\n");

        start_ablauf::start_schritte s = Korvane::programm_schritte();
        const auto grundvariablen = s.definiere_grundvariablen;
        s.definiere_grundvariablen = [this, grundvariablen] {
            grundvariablen();
            dea::e_user_folder = m_ordner->pfad() + QStringLiteral("Dokumente/Korvane");
            dea::inf_datei_folder_system = m_ordner->pfad() + QStringLiteral("Einstellungen/Korvane");
            start_ablauf::setze_datenpfade(m_ordner->pfad() + QStringLiteral("Data"), dea::e_user_folder);
        };
        s.laeuft_schon = [] { return false; };
        s.erster_start = [] {};
        s.normaler_start = [] {};
        QCOMPARE(Korvane::instanz()->Event_Opening(s), start_ablauf::start_weg::normaler_start);
    }

    // The side windows of a run opened and then closed, as the program's end closes them: each
    // stores its place and size as it stands.
    static void oeffne_und_schliesse(const std::function<void()>& dazwischen = {})
    {
        for (fenster f : k_oben)
            Seitenfenster::zeige(f);
        Seitenfenster::zeige(fenster::prospektor);
        QCoreApplication::processEvents();
        if (dazwischen)
            dazwischen();
        fenster_lagen::offene_merken();
        for (fenster f : k_oben)
            if (QWidget* w = offenes(f))
                w->close();
        if (QWidget* w = offenes(fenster::prospektor))
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The main window's record holds its size with the menu bar, as its closing stores it.
        Grund_funktionen::cl_fenster_daten[fenster_nummer::haupt_fenster]->height += 21;
    }

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), k_schirm); }
    void cleanup()
    {
        massstab::setze_faktor(1.0);
        Protokoll::beenden();
        Grund_funktionen::alle_module_zuruecksetzen();
        fenster_zugang::setze_platzhalter();
    }

    // Every window the player never moved stands at its built-in place and size at the second
    // run's factor, whatever the first run's font; the main window at its design size there; the
    // windows at the top of the screen cover each other nowhere; the window the player moved in
    // the first run stays at his place.
    void zweiter_lauf_bei_anderer_schrift_data()
    {
        QTest::addColumn<int>("desktop1");
        QTest::addColumn<int>("einstellung1");
        QTest::addColumn<int>("desktop2");
        QTest::addColumn<int>("einstellung2");
        QTest::newRow("16, dann 9 pt") << 9 << 16 << 9 << 0;
        QTest::newRow("9 pt, dann 16") << 9 << 0 << 9 << 16;
        QTest::newRow("9 pt, dann Desktop 11") << 9 << 0 << 11 << 0;
    }
    void zweiter_lauf_bei_anderer_schrift()
    {
        QFETCH(int, desktop1);
        QFETCH(int, einstellung1);
        QFETCH(int, desktop2);
        QFETCH(int, einstellung2);
        schirm_dienste dienste;
        m_ordner = std::make_unique<TestOrdner>();

        starte(desktop1, einstellung1, {});
        const double faktor1 = massstab::faktor();
        const QPoint bewegt(333, 444);
        oeffne_und_schliesse([&bewegt] {
            // The player drags the prospector: the window system moves it.
            QWidget* p = offenes(fenster::prospektor);
            QVERIFY(p);
            p->windowHandle()->setPosition(bewegt);
            QTRY_COMPARE(p->geometry().topLeft(), bewegt);
        });
        const QString datei = dea::export_inf_daten();

        starte(desktop2, einstellung2, datei);
        const double faktor2 = massstab::faktor();
        QVERIFY2(faktor1 != faktor2, qPrintable(QStringLiteral("%1 %2").arg(faktor1).arg(faktor2)));
        // Fixed numbers of the built-in records on this screen at the second run's factor.
        QCOMPARE(satz(fenster_nummer::haupt_fenster).size(), massstab::px(QSize(970, 590)));
        for (int nr : {fenster_nummer::missions_fenster, fenster_nummer::kolonisations_fenster,
                       fenster_nummer::fraktionswindow, fenster_nummer::startanzeige_faellige_missionen,
                       fenster_nummer::high_val_explorer, fenster_nummer::missions_waren_im_markt}) {
            QCOMPARE(satz(nr).size(), lage(Grund_funktionen::cl_default_fenster_daten.value(nr)).size());
        }
        // The missions due at the screen's right edge, between their least and their design
        // width: as wide as the room right of the main window's controls (963 wide) leaves.
        const QRect faellige = satz(fenster_nummer::startanzeige_faellige_missionen);
        QVERIFY2(faellige.width() >= massstab::px(300) && faellige.width() <= massstab::px(360), qPrintable(QString::number(faellige.width())));
        QCOMPARE(faellige.right(), k_schirm.width() - 2);
        QVERIFY(faellige.width() == massstab::px(300)
                || faellige.left() - 1 >= satz(fenster_nummer::haupt_fenster).left() + massstab::px(963));
        for (int nr : {fenster_nummer::kompass_window, fenster_nummer::weg_punkt_aufnehmen, fenster_nummer::fc_routen_window}) {
            // At the built-in place, above the reader's lower limit of the top.
            QCOMPARE(satz(nr).topLeft(), lage(Grund_funktionen::cl_default_fenster_daten.value(nr)).topLeft());
            QCOMPARE(satz(nr).top(), 20);
        }
        QCOMPARE(satz(fenster_nummer::anzeige_prospektor).topLeft(), bewegt);
        QCOMPARE(satz(fenster_nummer::anzeige_prospektor).size(), massstab::px(QSize(180, 90)));

        // The windows at the top as they open in the second run: side by side, none covering
        // another with its frame.
        QMap<fenster, QRect> oben;
        for (fenster f : k_oben) {
            Seitenfenster::zeige(f);
            QWidget* w = offenes(f);
            QVERIFY(w);
            oben[f] = w->geometry();
            QVERIFY(QRect(QPoint(0, 0), k_schirm).contains(w->frameGeometry()));
        }
        const QRect kompass = oben[fenster::kompass];
        QCOMPARE(kompass.width(), massstab::px(410));
        QVERIFY(oben[fenster::weg_punkt_aufnehmen].left() > kompass.right());
        QVERIFY(oben[fenster::fc_routen].left() > oben[fenster::weg_punkt_aufnehmen].right());
        for (fenster a : k_oben)
            for (fenster b : k_oben)
                QVERIFY(a == b || !offenes(a)->frameGeometry().intersects(offenes(b)->frameGeometry()));
        Seitenfenster::zeige(fenster::prospektor);
        QCOMPARE(offenes(fenster::prospektor)->geometry().topLeft(), bewegt);
        for (fenster f : {fenster::kompass, fenster::weg_punkt_aufnehmen, fenster::fc_routen, fenster::prospektor})
            offenes(f)->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A window the player placed, through a run on a smaller screen and back: there it is shown
    // moved in, wholly on the screen, but its record stays his place, so the next run on the
    // large screen shows it there again, with his mark. A move he makes on the small screen is
    // his new place.
    void platz_des_spielers_ueber_kleineren_schirm_data()
    {
        QTest::addColumn<fenster>("f");
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QPoint>("platz");
        QTest::addColumn<bool>("dort_bewegt");
        QTest::newRow("Missionsfenster") << fenster::missions_fenster << int(fenster_nummer::missions_fenster)
                                         << QPoint(300, 560) << false;
        QTest::newRow("Interessante Planeten") << fenster::hval_explorer << int(fenster_nummer::high_val_explorer)
                                               << QPoint(1500, 700) << false;
        QTest::newRow("Fällige Missionen") << fenster::faellige_missionen
                                           << int(fenster_nummer::startanzeige_faellige_missionen) << QPoint(1400, 600)
                                           << false;
        QTest::newRow("Missionsfenster, dort bewegt") << fenster::missions_fenster
                                                      << int(fenster_nummer::missions_fenster) << QPoint(300, 560)
                                                      << true;
        QTest::newRow("Interessante Planeten, dort bewegt") << fenster::hval_explorer
                                                            << int(fenster_nummer::high_val_explorer)
                                                            << QPoint(1500, 700) << true;
    }
    void platz_des_spielers_ueber_kleineren_schirm()
    {
        QFETCH(fenster, f);
        QFETCH(int, nummer);
        QFETCH(QPoint, platz);
        QFETCH(bool, dort_bewegt);
        anzeige_dienste dienste;
        m_ordner = std::make_unique<TestOrdner>();
        starte(9, 0, {});
        const auto satz_von = [nummer] { return Grund_funktionen::cl_fenster_daten.at(nummer); };
        satz_von()->left = platz.x();
        satz_von()->top = platz.y();
        satz_von()->vom_spieler = k_platz_vom_spieler;
        const QString gross = dea::export_inf_daten();

        const QSize klein(1366, 768);
        dienste.groesse = klein;
        starte(9, 0, gross);
        Seitenfenster::zeige(f);
        QWidget* w = offenes(f);
        QVERIFY(w && QTest::qWaitForWindowExposed(w));
        QTRY_VERIFY2(QRect(QPoint(0, 0), klein).contains(w->frameGeometry()),
                     qPrintable(QStringLiteral("%1,%2 %3x%4").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height())));
        QVERIFY(w->geometry().topLeft() != platz);
        QPoint erwartet = platz;
        if (dort_bewegt) {
            // The player drags it up on the small screen: the window system moves it (its left
            // edge stays where the small screen showed it).
            erwartet = w->geometry().topLeft() - QPoint(0, 30);
            w->windowHandle()->setPosition(erwartet);
            QTRY_COMPARE(w->geometry().topLeft(), erwartet);
        }
        // The program's end: each open window stores its place as it stands.
        fenster_lagen::offene_merken();
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QString danach = dea::export_inf_daten();

        dienste.groesse = k_schirm;
        starte(9, 0, danach);
        QCOMPARE(satz(nummer).topLeft(), erwartet);
        QVERIFY(satz_von()->vom_spieler & k_platz_vom_spieler);
        Seitenfenster::zeige(f);
        w = offenes(f);
        QVERIFY(w && QTest::qWaitForWindowExposed(w));
        QTRY_COMPARE(w->geometry().topLeft(), erwartet);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Nothing touched: the window system's answers to the program's own placing (the prospector
    // window put at its built-in place at the factor, then grown to its rows, up from its lower
    // edge) leave its record without the player's mark, also when they come late and each
    // brings an earlier request, as a window manager under X11 gives them. Only the player's own
    // move and size give it.
    void eigene_lage_ohne_zeichen_des_spielers()
    {
        const fenster f = fenster::prospektor;
        const int nummer = fenster_nummer::anzeige_prospektor;
        schirm_dienste dienste;
        m_ordner = std::make_unique<TestOrdner>();
        starte(9, 12, {});
        const auto zeichen = [nummer] { return Grund_funktionen::cl_fenster_daten.at(nummer)->vom_spieler; };
        QCOMPARE(zeichen(), 0);
        verlangte_lagen verlangt([f] { return offenes(f); });
        Seitenfenster::zeige(f);
        QWidget* w = offenes(f);
        QVERIFY(w && QTest::qWaitForWindowExposed(w));
        // Results come in: the window grows to its rows, up from its lower edge.
        zvf::e_prospector_ergebnisse = {QStringLiteral("Platin\t29,8 %\r\nIndit\t13,1 %\r\nPraseodym\t9,1 %"),
                                        QStringLiteral("Platin\t37,7 %\r\nIndit\t15,5 %")};
        emit Handel::prospektor().datiere_anzeigen_auf();
        QCoreApplication::processEvents();
        // What the window manager answers: each request in turn, the last after all were made.
        // (The offscreen platform keeps a frame on its screen: it cannot bring a place whose frame
        // is off it, as the window's place before its opening set it.)
        QList<QRect> antworten;
        for (const QRect& g : std::as_const(verlangt.lagen))
            if (QRect(QPoint(0, 0), k_schirm).contains(g.marginsAdded(QMargins(2, 2, 2, 2))))
                antworten.append(g);
        QVERIFY2(std::any_of(antworten.cbegin(), antworten.cend(), [w](const QRect& g) { return g != w->geometry(); }),
                 "keine Antwort, die das Fenster bewegt");
        for (const QRect& g : std::as_const(antworten)) {
            w->windowHandle()->setGeometry(g);
            QTRY_COMPARE(w->geometry(), g);
        }
        QCOMPARE(zeichen(), 0);

        // The player drags it: its place is his; he sizes it: its size too.
        const QPoint bewegt = w->geometry().topLeft() + QPoint(37, 23);
        w->windowHandle()->setPosition(bewegt);
        QTRY_COMPARE(w->geometry().topLeft(), bewegt);
        QCOMPARE(zeichen(), k_platz_vom_spieler);
        if (w->minimumSize() != w->maximumSize()) {
            const QSize groesser = w->size() + QSize(0, 40);
            w->windowHandle()->resize(groesser);
            QTRY_COMPARE(w->size(), groesser);
            QCOMPARE(zeichen(), k_platz_vom_spieler | k_groesse_vom_spieler);
        }
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

int main(int argc, char* argv[])
{
    // An offscreen screen of a common desktop size: the factor of a large font is not held down
    // by the toolkit's small default screen.
    QTemporaryDir ordner;
    if (!offscreen_schirm_festlegen(ordner, k_schirm))
        return 1;
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_fenster_ueber_laeufe test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fenster_ueber_laeufe.moc"
