// The windows over the game that the program opens by itself, laid out together: what the
// player placed stays, the others make room, the help window stays below the row at the top. The
// table of every screen and font is tst_anordnungs_tabelle (and its programs for other families).
//
// The offscreen screen is fixed for a run of the program: the rows of another screen run the test
// program once more on that screen (KORVANE_TEST_SCHIRM=WxH).
// With KORVANE_BILDER_ORDNER naming a folder, the help's cells are drawn there as the screen shows them.

#include "core/fenster_anordnung.h"
#include "core/grund_funktionen_zustand.h"
#include "core/event_auswertung_zustand.h"
#include "core/textdaten.h"
#include "core/uhr.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "exploration/anzeige_modell.h"
#include "exploration/erkundungs_anzeige.h"
#include "core/ed_bio_daten.h"
#include "core/ed_body.h"
#include "core/ed_cmdr.h"
#include "core/ed_kgb_cb_uc.h"
#include "core/ed_systeme.h"
#include "journal/seitenfenster.h"
#include "programm/module_zuruecksetzen.h"
#include "support/ui/gemeldete_plaetze.h"
#include "support/ui/schrift_auf_zeit.h"
#include "support/ui/alle_fenster.h"
#include "support/ui/anordnungs_tabelle.h"
#include "support/missions_test_hilfe.h"
#include "support/test_umgebung.h"
#include "support/ui/offscreen_schirm.h"
#include "support/ui/rahmen_platz.h"
#include "trade/prospektor.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/html_fenster.h"
#include "ui/app/korvane_app.h"
#include "ui/app/seitenfenster_anordnung.h"
#include "ui/app/seitenfenster_register.h"
#include "ui/einstellungen/einstellungs_fenster.h"
#include "ui/erkundung/bio_planet_fenster.h"
#include "ui/erkundung/bios_im_system_fenster.h"
#include "ui/erkundung/hval_fenster.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/fenster_lage.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/hauptfenster/haupt_fenster.h"
#include "ui/kolonisation/kolonisations_fenster.h"
#include "ui/kolonisation/mat_anzeige_kolonisation.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QWindow>
#include <QtTest>

#include <functional>

using namespace korvane_test;
namespace zvf = zentrale_variablen_festlegungen;
using Seitenfenster::fenster;

namespace {

constexpr QSize k_eigener{1920, 1080};

QSize schirm_des_laufs() { return ::schirm_des_laufs(k_eigener); }

QString text(const QRect& a) { return QStringLiteral("%1,%2 %3x%4").arg(a.left()).arg(a.top()).arg(a.width()).arg(a.height()); }

// The real screen: the built-in places follow it.
struct schirm_dienste : AufzeichnendeDienste {
    QList<bildschirm> bildschirme() override
    {
        const QRect g = QGuiApplication::primaryScreen()->geometry();
        return {bildschirm{g.left(), g.top(), g.width(), g.height()}};
    }
};

// The program's variables, the side windows' wiring and the window scale of this screen, as the
// start sets them up.
void wie_beim_start()
{
    zvf::definiere_grundvariablen();
    fenster_zugang::seitenfenster_verbinden();
    Korvane::lege_massstab_fest(QGuiApplication::primaryScreen()->availableGeometry().size());
}

// The events that come in now handled, a few turns over, as the windows' layout waits for them.
void ruhen()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// The evening's state with the main window and "Interessante Planeten" shown, its planets' bio
// list filled and the windows at rest; null where a window does not show.
HighValExplorer* hval_mit_bio_planeten()
{
    wie_beim_start();
    anordnung::spielstand_des_abends();
    QPointer<Haupt_fenster> haupt = anordnung::haupt_fenster_zeigen(true);
    if (!QTest::qWaitForWindowExposed(haupt))
        return nullptr;
    Seitenfenster::zeige(fenster::hval_explorer);
    auto* hval = HighValExplorer::wenn_offen();
    if (!hval || !QTest::qWaitForWindowExposed(hval))
        return nullptr;
    hval->fuelle({}, anordnung::bio_planeten());
    ruhen();
    return hval;
}

// The row `tag` of test function `funktion` on its screen `schirm`, from the run of this program
// on that screen with all that screen's rows (made at the first of them).
bool auf_anderem_schirm(QSize schirm, const QString& funktion, const QString& tag, const QStringList& tags)
{
    return anordnung::auf_anderem_schirm(schirm, QStringLiteral("tst_seitenfenster_anordnung"), funktion, tag, tags);
}

QWidget* offenes(fenster f)
{
    const auto* e = seitenfenster_register::finde(f);
    return e && e->fenster_wenn_offen ? e->fenster_wenn_offen() : nullptr;
}

// The evening's state with the main window, the windows `zuerst` and "Interessante Planeten"
// shown, the last one placed by the player and dragged by him onto "Fällige Missionen": where
// those and the mission goods stood before, and where he put it. False, with the reason told,
// where a window does not show.
struct auf_die_faelligen {
    QPointer<Haupt_fenster> haupt;
    QPointer<QWidget> faellige, hval;
    QPoint platz, waren_platz, darauf;
};
bool hval_auf_die_faelligen_ziehen(std::initializer_list<Seitenfenster::fenster> zuerst, auf_die_faelligen& z)
{
    using Seitenfenster::fenster;
    wie_beim_start();
    anordnung::spielstand_des_abends();
    z.haupt = anordnung::haupt_fenster_zeigen(true);
    if (!QTest::qWaitForWindowExposed(z.haupt)) {
        qWarning("Das Hauptfenster zeigt sich nicht");
        return false;
    }
    for (const fenster f : zuerst) {
        Seitenfenster::zeige(f);
        if (!offenes(f)) {
            qWarning("Ein Fenster über dem Spiel öffnet sich nicht");
            return false;
        }
        ruhen();
    }
    z.faellige = offenes(fenster::faellige_missionen);
    if (!z.faellige) {
        qWarning("Fällige Missionen nicht offen");
        return false;
    }
    z.platz = z.faellige->geometry().topLeft();
    if (const QWidget* waren = offenes(fenster::missions_waren))
        z.waren_platz = waren->geometry().topLeft();
    Grund_funktionen::cl_fenster_daten.at(fenster_nummer::high_val_explorer)->vom_spieler |= k_platz_vom_spieler;
    Seitenfenster::zeige(fenster::hval_explorer);
    z.hval = offenes(fenster::hval_explorer);
    if (!z.hval || !QTest::qWaitForWindowExposed(z.hval)) {
        qWarning("Interessante Planeten zeigt sich nicht");
        return false;
    }
    ruhen();
    z.darauf = z.faellige->geometry().topLeft() + QPoint(40, 10);
    z.hval->windowHandle()->setPosition(z.darauf);
    if (!QTest::qWaitFor([&] { return z.hval && z.hval->geometry().topLeft() == z.darauf; }, 5000)) {
        qWarning("Interessante Planeten nicht dorthin gezogen");
        return false;
    }
    ruhen();
    return true;
}

// The window system's answers to what the program asks of a window (its moves and resizes), held
// back and given later in their order, as a window manager on a busy machine answers: each brings
// the geometry the program asked for then, which the widget takes as it comes. Meanwhile the
// program goes on with the window as the answers leave it.
struct spaete_antworten : QObject {
    explicit spaete_antworten(std::function<bool(const QWidget*)> welches) : m_welches(std::move(welches)) { qApp->installEventFilter(this); }
    QPointer<QWidget> fenster;
    QList<QRect> offen;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        if (e->spontaneous() || (t != QEvent::Move && t != QEvent::Resize && t != QEvent::Show) || !o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        if (!w->isWindow() || !w->isVisible() || !m_welches(w))
            return false;
        if (fenster != w) {
            fenster = w;
            offen.clear();
        }
        if (offen.isEmpty() || offen.constLast() != w->geometry())
            offen << w->geometry();
        return false;
    }
    // The next answer, as the window system brings it.
    void antworte()
    {
        if (!fenster || offen.isEmpty())
            return;
        fenster->windowHandle()->setGeometry(offen.takeFirst());
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    void alle_antworten()
    {
        while (fenster && !offen.isEmpty())
            antworte();
    }

private:
    std::function<bool(const QWidget*)> m_welches;
};




}

class tst_seitenfenster_anordnung : public QObject {
    Q_OBJECT

    QFont m_grund;

    // Noon of 14 December 2026, two missions due within the day: "Fällige Missionen" has rows.
    static void zwei_faellige_missionen()
    {
        Uhr::setze_jetzt(QDateTime(QDate(2026, 12, 14), QTime(12, 0), Qt::UTC));
        Event_auswertung::c_aktive_missionen = {mission(1, 20261215084400), mission(2, 20261214222800)};
    }

    // "Interessante Planeten" opened as a window whose place the player gave.
    static QPointer<QWidget> planeten_des_spielers_oeffnen()
    {
        Grund_funktionen::cl_fenster_daten.at(fenster_nummer::high_val_explorer)->vom_spieler |= k_platz_vom_spieler;
        Seitenfenster::zeige(fenster::hval_explorer);
        return offenes(fenster::hval_explorer);
    }

    // "Bio-Daten auf Planet" opened with three species of a body, as an approach shows it.
    static QPointer<QWidget> planet_oeffnen()
    {
        Seitenfenster::zeige(fenster::bio_daten_planet);
        auto* planet = Bio_daten_planet::wenn_offen();
        if (planet) {
            planet->datiere_anzeigen_auf(ed_body());
            anordnung::arten_zeigen(planet, 3);
        }
        return QPointer<QWidget>(planet);
    }

private slots:
    void initTestCase()
    {
        m_grund = QApplication::font();
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), schirm_des_laufs());
    }
    void init() { Grund_funktionen::alle_module_zuruecksetzen(); }
    void cleanup()
    {
        schliesse_alle();
        schrift_und_massstab_zurueck(m_grund);
        zvf::e_prospector_ergebnisse.clear();
        Grund_funktionen::alle_module_zuruecksetzen();
    }

    // A window the player placed keeps his place, also where it lies over the main window's tab
    // buttons; the same window at its built-in place there is laid clear of them.
    void platz_des_spielers_bleibt_data()
    {
        QTest::addColumn<bool>("vom_spieler");
        QTest::newRow("vom Spieler") << true;
        QTest::newRow("eingebaut") << false;
    }
    void platz_des_spielers_bleibt()
    {
        QFETCH(bool, vom_spieler);
        schirm_dienste dienste;
        wie_beim_start();
        Uhr::setze_jetzt(QDateTime(QDate(2026, 12, 14), QTime(12, 0), Qt::UTC));
        Event_auswertung::c_aktive_missionen = {mission(1, 20261215084400)};
        QPointer<Haupt_fenster> haupt = anordnung::haupt_fenster_zeigen(false);
        QVERIFY(QTest::qWaitForWindowExposed(haupt));
        auto* leiste = haupt->findChild<segment_knopf*>(QStringLiteral("tp_main_tab_sb"));
        QVERIFY(leiste);
        const QRect tabs(leiste->mapToGlobal(QPoint(0, 0)), leiste->size());
        const auto satz = Grund_funktionen::cl_fenster_daten.at(fenster_nummer::startanzeige_faellige_missionen);
        satz->left = tabs.left() + 40;
        satz->top = tabs.top();
        if (vom_spieler)
            satz->vom_spieler |= k_platz_vom_spieler;
        Seitenfenster::zeige(fenster::faellige_missionen);
        QWidget* w = offenes(fenster::faellige_missionen);
        QVERIFY(w);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        if (vom_spieler)
            QCOMPARE(w->geometry().topLeft(), QPoint(tabs.left() + 40, tabs.top()));
        else
            QVERIFY2(!rahmen_mindestens(w).intersects(tabs), qPrintable(text(rahmen_mindestens(w))));
    }

    // The program moves the player's window (back onto the screen where it grew over the screen's
    // lower edge) over one the program placed: that one makes room, and the player's stays.
    void platz_fuer_das_vom_programm_verschobene_fenster_des_spielers()
    {
        schirm_dienste dienste;
        wie_beim_start();
        anordnung::spielstand_des_abends();
        Uhr::setze_jetzt(QDateTime(QDate(2026, 12, 14), QTime(12, 0), Qt::UTC));
        Event_auswertung::c_aktive_missionen = {mission(1, 20261215084400)};
        QPointer<Haupt_fenster> haupt = anordnung::haupt_fenster_zeigen(true);
        QVERIFY(QTest::qWaitForWindowExposed(haupt));
        const auto ruhen = [] {
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
        };
        Seitenfenster::zeige(fenster::hval_explorer);
        QPointer<HighValExplorer> hval = HighValExplorer::wenn_offen();
        QVERIFY(hval && QTest::qWaitForWindowExposed(hval));
        hval->fuelle({}, anordnung::bio_planeten());
        ruhen();
        const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
        const auto satz = Grund_funktionen::cl_fenster_daten.at(fenster_nummer::startanzeige_faellige_missionen);
        satz->left = frei.left() + 10;
        satz->top = frei.top() + frei.height() / 2;
        satz->vom_spieler |= k_platz_vom_spieler;
        Seitenfenster::zeige(fenster::faellige_missionen);
        QPointer<QWidget> faellige = offenes(fenster::faellige_missionen);
        QVERIFY(faellige);
        ruhen();
        const QRect h = rahmen_mindestens(hval);
        QVERIFY2(!rahmen_mindestens(faellige).intersects(h),
                 qPrintable(QStringLiteral("Fällige Missionen %1 schon über Interessante Planeten %2").arg(text(rahmen_mindestens(faellige)), text(h))));
        // Its frame's upper right corner at that window's, whole on the screen.
        const QRect f = rahmen_mindestens(faellige);
        const QPoint verschoben = faellige->pos() + (QPoint(h.right() + 1 - f.width(), h.top()) - f.topLeft());
        faellige->move(verschoben);
        ruhen();
        const QString lage = QStringLiteral("Fällige Missionen %1, Interessante Planeten %2").arg(text(rahmen_mindestens(faellige)), text(rahmen_mindestens(hval)));
        QVERIFY2(faellige->pos() == verschoben, qPrintable(lage));
        QVERIFY2(!rahmen_mindestens(faellige).intersects(rahmen_mindestens(hval)), qPrintable(lage));
    }

    // On 1280 by 800 every place of the colonisation overlay clear of the main window's free
    // parts meets the missions due, whether the program laid them at the foot of the screen's
    // right edge or the player put them right of the main window's middle: the missions due the
    // program placed make room for it; those the player placed stay.
    // The overlay made lower only where the missions due stay; and where it cannot be made lower
    // (at its least height already): only the missions due moving away leave it a free place.
    void platz_machen_nur_wer_nicht_vom_spieler_liegt_data()
    {
        QTest::addColumn<bool>("vom_spieler");
        QTest::addColumn<bool>("nicht_niedriger");
        QTest::newRow("1280x800 vom Spieler") << true << false;
        QTest::newRow("1280x800 eingebaut") << false << false;
        QTest::newRow("1280x800 eingebaut, nicht niedriger") << false << true;
    }
    void platz_machen_nur_wer_nicht_vom_spieler_liegt()
    {
        QFETCH(bool, vom_spieler);
        QFETCH(bool, nicht_niedriger);
        const QString zelle = QString::fromUtf8(QTest::currentDataTag());
        const QSize schirm(1280, 800);
        if (schirm != schirm_des_laufs()) {
            QVERIFY2(auf_anderem_schirm(schirm, QStringLiteral("platz_machen_nur_wer_nicht_vom_spieler_liegt"), zelle,
                                        {QStringLiteral("1280x800 vom Spieler"), QStringLiteral("1280x800 eingebaut"),
                                         QStringLiteral("1280x800 eingebaut, nicht niedriger")}),
                     qPrintable(zelle));
            return;
        }
        schirm_dienste dienste;
        wie_beim_start();
        Uhr::setze_jetzt(QDateTime(QDate(2026, 12, 14), QTime(12, 0), Qt::UTC));
        Event_auswertung::c_aktive_missionen = {mission(1, 20261215084400), mission(2, 20261214222800), mission(3, 20261215120000)};
        // Without the "?" buttons, which the overlay keeps clear of on every page (it is made
        // lower for one of another page): only the missions due stand in its way.
        zvf::flag_hilfe_ist_da = false;
        QPointer<Haupt_fenster> haupt = anordnung::haupt_fenster_zeigen(true);
        QVERIFY(QTest::qWaitForWindowExposed(haupt));
        const auto satz = Grund_funktionen::cl_fenster_daten.at(fenster_nummer::startanzeige_faellige_missionen);
        const QPoint platz(900, 400);
        satz->left = platz.x();
        satz->top = platz.y();
        if (vom_spieler)
            satz->vom_spieler |= k_platz_vom_spieler;
        Seitenfenster::zeige(fenster::faellige_missionen);
        QPointer<QWidget> faellige = offenes(fenster::faellige_missionen);
        QVERIFY(faellige);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        const QRect vorher = faellige->geometry();
        Seitenfenster::zeige(fenster::mat_anzeige_kolonisation);
        QPointer<QWidget> kolonisation = offenes(fenster::mat_anzeige_kolonisation);
        QVERIFY(kolonisation);
        const int hoehe = kolonisation->height();
        if (nicht_niedriger)
            kolonisation->setMinimumHeight(hoehe);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        // Where the missions due make room, the overlay keeps its height; it is made lower only
        // where they stay (the player's).
        if (!vom_spieler)
            QVERIFY2(kolonisation->height() == hoehe,
                     qPrintable(QStringLiteral("Materialanzeige %1 px statt %2 px hoch, die fälligen Missionen bei %3")
                                    .arg(kolonisation->height())
                                    .arg(hoehe)
                                    .arg(text(rahmen_mindestens(faellige)))));
        const QString lage = QStringLiteral("Fällige Missionen %1, Materialanzeige %2")
                                 .arg(text(rahmen_mindestens(faellige)), text(rahmen_mindestens(kolonisation)));
        if (vom_spieler)
            QVERIFY2(faellige->geometry() == vorher && vorher.topLeft() == platz, qPrintable(lage));
        else
            QVERIFY2(!rahmen_mindestens(faellige).intersects(rahmen_mindestens(kolonisation)), qPrintable(lage));
    }

    // What the main window's parts are to the windows over the game: what stays free, its
    // controls (a check box's caption, which toggles the box, among them), its lists; a control of
    // a page that does not show (a page of a tab, a page of a tab's own strip) weighs apart, so
    // that a window laid out for one page keeps clear of another's controls where it can; a page's
    // tab strip weighs the same whether its page shows or not, so that a page shown finds no
    // window over it that the next layout would move.
    void teile_des_hauptfensters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("erwartet");
        QTest::newRow("Tab-Leiste") << QStringLiteral("tp_main_tab_sb") << int(fenster_anordnung::art::frei_halten);
        QTest::newRow("Knopf") << QStringLiteral("pb_neuer_tick") << int(fenster_anordnung::art::bedienelement);
        QTest::newRow("Haken") << QStringLiteral("cb_periodische_tickauswertung") << int(fenster_anordnung::art::bedienelement);
        QTest::newRow("Beschriftung des Hakens") << QStringLiteral("cb_periodische_tickauswertung_tx")
                                                 << int(fenster_anordnung::art::bedienelement);
        QTest::newRow("Liste") << QStringLiteral("lb_bgs_ergebnisse") << int(fenster_anordnung::art::anzeige);
        QTest::newRow("Seitenleiste eines anderen Tabs") << QStringLiteral("tp_alle_sys_besond_sb") << int(fenster_anordnung::art::reiter);
        QTest::newRow("Seitenleiste auf einer Seite eines anderen Tabs") << QStringLiteral("tp_datenbearbeitung_sb")
                                                                   << int(fenster_anordnung::art::reiter);
        QTest::newRow("Fragezeichen des Rahmens") << QStringLiteral("BevelButton1") << int(fenster_anordnung::art::frei_halten);
        QTest::newRow("Fragezeichen einer Seite") << QStringLiteral("bb_zentraler_tab1") << int(fenster_anordnung::art::reiter);
        QTest::newRow("Knopf eines anderen Tabs") << QStringLiteral("pb_beendete_mission_speichern")
                                                  << int(fenster_anordnung::art::bedienelement_sonst);
    }
    void teile_des_hauptfensters()
    {
        QFETCH(QString, name);
        QFETCH(int, erwartet);
        schirm_dienste dienste;
        zvf::definiere_grundvariablen();
        fenster_zugang::seitenfenster_verbinden();
        zvf::flag_hilfe_ist_da = true;
        QPointer<Haupt_fenster> haupt = anordnung::haupt_fenster_zeigen(true);
        QVERIFY(QTest::qWaitForWindowExposed(haupt));
        const auto* c = haupt->findChild<QWidget*>(name);
        QVERIFY2(c, qPrintable(name));
        const QRect g(c->mapToGlobal(QPoint(0, 0)), c->size());
        // The kinds by their names in the messages.
        const QStringList namen{QStringLiteral("frei zu halten"), QStringLiteral("Fenster"), QStringLiteral("Reiter einer Seite"),
                                QStringLiteral("Bedienelement"),
                                QStringLiteral("Bedienelement einer anderen Seite"), QStringLiteral("Liste oder Beschriftung"),
                                QStringLiteral("Fläche")};
        QList<int> arten;
        QStringList gewogen;
        for (const fenster_anordnung::hindernis& h : seitenfenster_anordnung::haupt_hindernisse(haupt))
            if (h.rahmen == g) {
                arten << int(h.was);
                gewogen << namen.value(int(h.was));
            }
        QVERIFY2(arten == QList<int>{erwartet},
                 qPrintable(QStringLiteral("%1 (%2) gewogen als „%3“ statt „%4“")
                                .arg(name, text(g), gewogen.isEmpty() ? QStringLiteral("nichts") : gewogen.join(QStringLiteral(", ")),
                                     namen.value(erwartet))));
        // A control of a page that does not show is weighed where it stands once its page shows.
        for (const QWidget* p = c; p && p != haupt; p = p->parentWidget())
            if (auto* stapel = qobject_cast<QStackedWidget*>(p->parentWidget()))
                stapel->setCurrentWidget(const_cast<QWidget*>(p));
        QCoreApplication::processEvents();
        QVERIFY(c->isVisible());
        QCOMPARE(QRect(c->mapToGlobal(QPoint(0, 0)), c->size()), g);
    }

    // The windows of the main window's menu, open or closed, weigh to the windows over the game
    // where their controls are as they open (the settings centred over the main window, the
    // colonisation window at its record's place, each with its title bar below the row at the
    // top) or as they stand: every check box and radio button of their page that shows is one of
    // the controls a window over the game keeps clear of where it can.
    void menue_fenster_gewogen_data()
    {
        QTest::addColumn<int>("welches");
        QTest::addColumn<bool>("offen");
        QTest::newRow("Einstellungen, geschlossen") << 0 << false;
        QTest::newRow("Einstellungen, offen") << 0 << true;
        QTest::newRow("Kolonisationsfenster, geschlossen") << 1 << false;
        QTest::newRow("Kolonisationsfenster, offen") << 1 << true;
    }
    void menue_fenster_gewogen()
    {
        QFETCH(int, welches);
        QFETCH(bool, offen);
        schirm_dienste dienste;
        wie_beim_start();
        QPointer<Haupt_fenster> haupt = anordnung::haupt_fenster_zeigen(true);
        QVERIFY(QTest::qWaitForWindowExposed(haupt));
        QPointer<QWidget> menue = welches == 0 ? static_cast<QWidget*>(vyk_einstellungen::zeige())
                                               : static_cast<QWidget*>(kolonisations_fenster::instanz());
        QVERIFY(menue);
        menue->show();
        QVERIFY(QTest::qWaitForWindowExposed(menue));
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QList<QPair<QString, QRect>> knoepfe;
        for (const QAbstractButton* b : menue->findChildren<QAbstractButton*>())
            if (b->isVisible() && (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b)))
                knoepfe.append({b->objectName(), QRect(b->mapToGlobal(QPoint(0, 0)), b->size())});
        QVERIFY2(!knoepfe.isEmpty(), "keine Haken und Optionsknöpfe");
        if (!offen) {
            menue->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        const QList<fenster_anordnung::hindernis> gewogen = seitenfenster_anordnung::menue_hindernisse(haupt);
        QStringList fehlt;
        for (const auto& [name, r] : std::as_const(knoepfe))
            if (std::none_of(gewogen.begin(), gewogen.end(), [&](const fenster_anordnung::hindernis& h) {
                    return h.rahmen == r && h.was == fenster_anordnung::art::bedienelement_sonst;
                }))
                fehlt << QStringLiteral("%1 (%2)").arg(name, text(r));
        QVERIFY2(fehlt.isEmpty(), qPrintable(QStringLiteral("nicht gewogen: %1").arg(fehlt.join(QStringLiteral(", ")))));
        if (menue)
            menue->close();
    }

    // The main window moved by the player: the windows the program laid out beside it go beside
    // it where it stands now, clear of its title and menu bars, tab buttons, "?" buttons and error
    // line, and of each other; the missions due, which the player placed, stay. A tab change
    // before moves none of them.
    void hauptfenster_bewegt()
    {
        schirm_dienste dienste;
        zvf::definiere_grundvariablen();
        fenster_zugang::seitenfenster_verbinden();
        const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
        Korvane::lege_massstab_fest(frei.size());
        zwei_faellige_missionen();
        zvf::flag_hilfe_ist_da = true;
        zvf::w_max_anz_akt_prospektoren = 4;
        const auto satz = Grund_funktionen::cl_fenster_daten.at(fenster_nummer::startanzeige_faellige_missionen);
        satz->left = 1500;
        satz->top = 700;
        satz->vom_spieler |= k_platz_vom_spieler;
        QPointer<Haupt_fenster> haupt = anordnung::haupt_fenster_zeigen(true);
        QVERIFY(QTest::qWaitForWindowExposed(haupt));
        QList<QPair<QString, QPointer<QWidget>>> fenster_liste;
        for (const auto& [name, f] : {qMakePair(QStringLiteral("Fällige Missionen"), fenster::faellige_missionen),
                                      qMakePair(QStringLiteral("Missionswaren im Markt"), fenster::missions_waren),
                                      qMakePair(QStringLiteral("Interessante Planeten"), fenster::hval_explorer),
                                      qMakePair(QStringLiteral("Bio-Daten auf Planet"), fenster::bio_daten_planet)}) {
            Seitenfenster::zeige(f);
            QVERIFY2(offenes(f), qPrintable(name));
            fenster_liste.append({name, offenes(f)});
            QCoreApplication::processEvents();
        }
        zvf::e_prospector_ergebnisse = {QStringLiteral("Painit\t31.2\r\nPlatin\t7.3\r\nMaterialgehalt\t Hoch")};
        Seitenfenster::zeige(fenster::prospektor);
        QVERIFY(offenes(fenster::prospektor));
        fenster_liste.append({QStringLiteral("Prospektor"), offenes(fenster::prospektor)});
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        const auto lagen = [&] {
            QList<QRect> l;
            for (const auto& [name, w] : std::as_const(fenster_liste))
                l << (w ? w->geometry() : QRect());
            return l;
        };
        const QList<QRect> vorher = lagen();

        auto* leiste = haupt->findChild<segment_knopf*>(QStringLiteral("tp_main_tab_sb"));
        QVERIFY(leiste);
        QPushButton* exploration = leiste->segment(2);
        QTest::mouseClick(exploration, Qt::LeftButton);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(lagen(), vorher);

        // Dragged to the right and down: its "?" buttons go where "Bio-Daten auf Planet" stood
        // beside "Interessante Planeten".
        haupt->move(haupt->pos() + QPoint(564, 350));
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QStringList fehler;
        QList<QPair<QString, QRect>> frei_halten;
        const QRect r = rahmen_mindestens(haupt);
        frei_halten.append({QStringLiteral("Titel- und Menüleiste"),
                            QRect(r.topLeft(), QPoint(r.right(), haupt->menuBar()->mapToGlobal(QPoint(0, haupt->menuBar()->height())).y() - 1))});
        for (const QWidget* c : haupt->findChildren<QWidget*>()) {
            const QString n = c->objectName();
            if (c->isVisibleTo(haupt) && (qobject_cast<const segment_knopf*>(c) || n.startsWith(QStringLiteral("bb_zentraler_tab"))
                                          || n.startsWith(QStringLiteral("BevelButton")) || n == QStringLiteral("la_fehleranzeige")))
                frei_halten.append({n, QRect(c->mapToGlobal(QPoint(0, 0)), c->size())});
        }
        for (int i = 0; i < fenster_liste.size(); ++i) {
            const auto& [name, w] = fenster_liste.at(i);
            QVERIFY2(w, qPrintable(name));
            const QRect a = rahmen_mindestens(w);
            if (i == 0 && w->geometry() != vorher.at(0))
                fehler << QStringLiteral("%1 vom Spieler von %2 nach %3 verschoben").arg(name, text(vorher.at(0)), text(w->geometry()));
            for (const auto& [teil, g] : std::as_const(frei_halten))
                if (a.intersects(g))
                    fehler << QStringLiteral("%1 (%2) über %3 (%4)").arg(name, text(a), teil, text(g));
            for (int j = i + 1; j < fenster_liste.size(); ++j)
                if (fenster_liste.at(j).second && a.intersects(rahmen_mindestens(fenster_liste.at(j).second)))
                    fehler << QStringLiteral("%1 (%2) über %3").arg(name, text(a), fenster_liste.at(j).first);
            if (!frei.contains(a))
                fehler << QStringLiteral("%1 (%2) nicht ganz auf dem Bildschirm").arg(name, text(a));
        }
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("; "))));
    }

    // A window over the game without a record ("Bio-Daten auf Planet"), laid out by the program,
    // that the window system reports late at a place the program gave it before (under X11 the
    // window manager answers each of the program's moves, often after the next one): that is no
    // move of the player's, and when the main window is moved over it, it goes clear of its title
    // bar as the others the program placed. A place the program never gave is the player's: there
    // it stays.
    void spaete_antwort_ist_nicht_der_spieler_data()
    {
        QTest::addColumn<bool>("vom_spieler");
        QTest::addColumn<bool>("auf_den_frueheren"); // the player's drop onto the earlier place, once both were answered
        QTest::newRow("spät gemeldeter Platz des Programms") << false << false;
        QTest::newRow("vom Spieler gezogen") << true << false;
        QTest::newRow("vom Spieler auf einen früheren Platz des Programms gezogen") << true << true;
    }
    void spaete_antwort_ist_nicht_der_spieler()
    {
        QFETCH(bool, vom_spieler);
        QFETCH(bool, auf_den_frueheren);
        schirm_dienste dienste;
        zvf::definiere_grundvariablen();
        fenster_zugang::seitenfenster_verbinden();
        const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
        Korvane::lege_massstab_fest(frei.size());
        // "Interessante Planeten" at the top right: the planet's window opens below it.
        const auto satz = Grund_funktionen::cl_fenster_daten.at(fenster_nummer::high_val_explorer);
        satz->left = frei.right() - 400;
        satz->top = frei.top() + 60;
        QPointer<Haupt_fenster> haupt = anordnung::haupt_fenster_zeigen(true);
        QVERIFY(QTest::qWaitForWindowExposed(haupt));
        Seitenfenster::zeige(fenster::bio_daten_planet);
        QPointer<QWidget> planet = offenes(fenster::bio_daten_planet);
        QVERIFY(planet);
        QVERIFY(QTest::qWaitForWindowExposed(planet));
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        const QPoint angeordnet = planet->geometry().topLeft();
        // The program moves it twice (as the layout does when a window opens and then grows);
        // the window system's answer to the first comes after the second.
        const QPoint erster = angeordnet + QPoint(0, 30);
        planet->setGeometry(QRect(erster, planet->size()));
        planet->setGeometry(QRect(angeordnet, planet->size()));
        if (auf_den_frueheren) {
            // Both answered in order, the first late: the window stands at the second. The
            // player's drop later lands exactly on the first.
            planet->windowHandle()->setPosition(erster);
            QTRY_COMPARE(planet->geometry().topLeft(), erster);
            planet->windowHandle()->setPosition(angeordnet);
            QTRY_COMPARE(planet->geometry().topLeft(), angeordnet);
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
        }
        const QPoint gemeldet = vom_spieler && !auf_den_frueheren ? angeordnet + QPoint(-200, 40) : erster;
        planet->windowHandle()->setPosition(gemeldet);
        QTRY_COMPARE(planet->geometry().topLeft(), gemeldet);
        if (!vom_spieler) {
            planet->windowHandle()->setPosition(angeordnet);
            QTRY_COMPARE(planet->geometry().topLeft(), angeordnet);
        }
        const QPoint steht = planet->geometry().topLeft();
        // The main window moved so that its title bar crosses the window.
        const QRect p = rahmen_mindestens(planet), h = rahmen_mindestens(haupt);
        haupt->move(haupt->pos() + QPoint(p.center().x() - h.center().x(), p.top() + 8 - h.top()));
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        const QRect r = rahmen_mindestens(haupt);
        const QRect titel(r.left(), r.top(), r.width(), haupt->menuBar()->mapToGlobal(QPoint(0, haupt->menuBar()->height())).y() - r.top());
        const QString lage = QStringLiteral("Bio-Daten auf Planet %1 (stand bei %2,%3), Titel- und Menüleiste %4")
                                 .arg(text(rahmen_mindestens(planet)))
                                 .arg(steht.x())
                                 .arg(steht.y())
                                 .arg(text(titel));
        if (vom_spieler)
            QVERIFY2(planet->geometry().topLeft() == steht, qPrintable(lage));
        else
            QVERIFY2(!rahmen_mindestens(planet).intersects(titel), qPrintable(lage));
    }

    // A window manager that answers late frames a window of the row in pieces and reports its
    // fresh frame at the screen's corner before its own answer brings back the place the program
    // gave (the window's hold gives that place back at once): that report is no move of the
    // player's. The others of the row, which that corner place would cover (the compass on
    // these screens), stay where they stand, and the row stands as laid out, none over another.
    void reihe_bleibt_bei_der_ecke_des_fenstermanagers_data()
    {
        QTest::addColumn<QSize>("schirm");
        QTest::addColumn<int>("in_der_ecke"); // the row window reported at the corner
        for (const QSize s : {QSize(1280, 720), QSize(1366, 768)})
            for (const auto& [name, f] : {std::pair{"Wegpunkte", fenster::weg_punkt_aufnehmen}, std::pair{"FC-Sprung", fenster::fc_routen}})
                QTest::addRow("%dx%d, %s in der Ecke", s.width(), s.height(), name) << s << int(f);
    }
    void reihe_bleibt_bei_der_ecke_des_fenstermanagers()
    {
        QFETCH(QSize, schirm);
        QFETCH(int, in_der_ecke);
        const QString zelle = QString::fromUtf8(QTest::currentDataTag());
        if (schirm != schirm_des_laufs()) {
            const QString s = QStringLiteral("%1x%2").arg(schirm.width()).arg(schirm.height());
            QVERIFY2(auf_anderem_schirm(schirm, QStringLiteral("reihe_bleibt_bei_der_ecke_des_fenstermanagers"), zelle,
                                        {s + QStringLiteral(", Wegpunkte in der Ecke"), s + QStringLiteral(", FC-Sprung in der Ecke")}),
                     qPrintable(zelle));
            return;
        }
        // The offscreen window system plays a window manager: its reported places are taken as
        // one's, and the row's windows are held at their places as they open.
        fenstermanager_nachbilden(true);
        const auto ohne = qScopeGuard([] { fenstermanager_nachbilden(false); });
        schirm_dienste dienste;
        wie_beim_start();
        QPointer<Haupt_fenster> haupt = anordnung::haupt_fenster_zeigen(true);
        QVERIFY(QTest::qWaitForWindowExposed(haupt));
        QList<std::tuple<QString, fenster, QPointer<QWidget>>> reihe;
        for (const auto& [name, f] : {std::pair{QStringLiteral("Kompass"), fenster::kompass},
                                      std::pair{QStringLiteral("Wegpunkte"), fenster::weg_punkt_aufnehmen},
                                      std::pair{QStringLiteral("FC-Sprung"), fenster::fc_routen}}) {
            Seitenfenster::zeige(f);
            QPointer<QWidget> w = offenes(f);
            QVERIFY2(w, qPrintable(name));
            QVERIFY(QTest::qWaitForWindowExposed(w));
            for (int i = 0; i < 3; ++i)
                QCoreApplication::processEvents();
            reihe.append({name, f, w});
        }
        QList<QPoint> plaetze;
        QWidget* ecke = nullptr;
        for (const auto& [name, f, w] : std::as_const(reihe)) {
            plaetze << w->geometry().topLeft();
            if (int(f) == in_der_ecke)
                ecke = w;
        }
        QVERIFY(ecke);
        const QPoint platz = ecke->geometry().topLeft();
        QVERIFY2(rahmen_mindestens(std::get<2>(reihe.at(0))).intersects(rahmen_mindestens(ecke).translated(-platz)),
                 "Die Ecke liegt nicht unter dem Kompass: die Zeile prüft hier nichts");
        gemeldete_plaetze gemeldet(ecke->windowHandle());
        ecke->windowHandle()->setPosition(QPoint(0, 0));
        QVERIFY2(QTest::qWaitFor([&] { return !gemeldet.plaetze.isEmpty(); }, 5000),
                 qPrintable(QStringLiteral("Das Fenstersystem meldet den Platz in der Ecke nicht (%1 gemeldet, steht bei %2,%3)")
                                .arg(gemeldet.plaetze.size())
                                .arg(ecke->geometry().x())
                                .arg(ecke->geometry().y())));
        QVERIFY2(QTest::qWaitFor([&] { return ecke->geometry().topLeft() == platz; }, 5000),
                 qPrintable(QStringLiteral("Nicht an seinen Platz %1,%2 zurückgegeben").arg(platz.x()).arg(platz.y())));
        // What the layout would do upon it has been done by then.
        QTest::qWait(200);
        QStringList fehler;
        for (int i = 0; i < reihe.size(); ++i) {
            const auto& [name, f, w] = reihe.at(i);
            QVERIFY2(w, qPrintable(name + QStringLiteral(" geschlossen")));
            if (w->geometry().topLeft() != plaetze.at(i))
                fehler << QStringLiteral("%1 von %2,%3 nach %4 verschoben")
                              .arg(name)
                              .arg(plaetze.at(i).x())
                              .arg(plaetze.at(i).y())
                              .arg(text(rahmen_mindestens(w)));
            for (int j = i + 1; j < reihe.size(); ++j)
                if (rahmen_mindestens(w).intersects(rahmen_mindestens(std::get<2>(reihe.at(j)))))
                    fehler << QStringLiteral("%1 (%2) über %3 (%4)")
                                  .arg(name, text(rahmen_mindestens(w)), std::get<0>(reihe.at(j)), text(rahmen_mindestens(std::get<2>(reihe.at(j)))));
        }
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("; "))));
    }

    // A window of the row first laid out by the layout the main window's move brings, which came
    // as the window opened, before its own layout (under a window manager that answers late the
    // main window's place comes in just then): the place it opened at stays its own. Moved aside
    // there because the main window stood over that place, it goes back once the main window is
    // back, not only where that layout left it.
    void reihe_behaelt_ihren_platz_wenn_das_hauptfenster_zuerst_zieht()
    {
        schirm_dienste dienste;
        wie_beim_start();
        // The layouts that the moves and openings bring, run.
        const auto ruhen = [] {
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
        };
        QPointer<Haupt_fenster> haupt = anordnung::haupt_fenster_zeigen(true);
        QVERIFY(QTest::qWaitForWindowExposed(haupt));
        ruhen();
        const QPoint heim = haupt->pos();
        // Where the compass opens and stays beside the main window at its place.
        Seitenfenster::zeige(fenster::kompass);
        QPointer<QWidget> kompass = offenes(fenster::kompass);
        QVERIFY(kompass);
        ruhen();
        const QPoint eigener = kompass->geometry().topLeft();
        kompass->close();
        ruhen();
        QVERIFY(!offenes(fenster::kompass) || !offenes(fenster::kompass)->isVisible());

        // The main window moved up over that place in the moment the compass opens.
        haupt->move(heim + QPoint(0, eigener.y() - haupt->geometry().top() + 10));
        Seitenfenster::zeige(fenster::kompass);
        kompass = offenes(fenster::kompass);
        QVERIFY(kompass);
        ruhen();
        const QString beiseite = text(rahmen_mindestens(kompass));
        QVERIFY2(kompass->geometry().topLeft() != eigener,
                 qPrintable(QStringLiteral("Das Hauptfenster (%1) drängt den Kompass (%2) nicht beiseite: die Zeile prüft hier nichts")
                                .arg(text(rahmen_mindestens(haupt)), beiseite)));
        haupt->move(heim);
        ruhen();
        QVERIFY2(kompass->geometry().topLeft() == eigener,
                 qPrintable(QStringLiteral("Kompass bei %1 (beiseite bei %2), sein Platz %3,%4").arg(text(rahmen_mindestens(kompass)), beiseite).arg(eigener.x()).arg(eigener.y())));
    }

    // A window over the game the player may size appears at the toolkit's corner and gets its
    // place only once mapped: a window manager that frames it late reports its own place for it,
    // its fresh frame at the screen's corner. That is no move of the player's: the window goes
    // back to the place the program gave it, and its record does not take the corner for his.
    void fenster_bleibt_bei_der_ecke_des_fenstermanagers_data()
    {
        QTest::addColumn<int>("art");
        QTest::addRow("Interessante Planeten") << int(fenster::hval_explorer);
        QTest::addRow("Bio-Daten auf Planet") << int(fenster::bio_daten_planet);
        QTest::addRow("Prospektor") << int(fenster::prospektor);
    }
    void fenster_bleibt_bei_der_ecke_des_fenstermanagers()
    {
        QFETCH(int, art);
        const auto f = fenster(art);
        fenstermanager_nachbilden(true);
        const auto ohne = qScopeGuard([] { fenstermanager_nachbilden(false); });
        schirm_dienste dienste;
        zvf::definiere_grundvariablen();
        fenster_zugang::seitenfenster_verbinden();
        Korvane::lege_massstab_fest(QGuiApplication::primaryScreen()->availableGeometry().size());
        zvf::e_prospector_ergebnisse = {QStringLiteral("Painit\t31.2\r\nPlatin\t7.3\r\nMaterialgehalt\t Hoch")};
        QPointer<Haupt_fenster> haupt = anordnung::haupt_fenster_zeigen(true);
        QVERIFY(QTest::qWaitForWindowExposed(haupt));
        Seitenfenster::zeige(f);
        QPointer<QWidget> w = offenes(f);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        const QPoint platz = w->geometry().topLeft();
        QVERIFY2(platz != QPoint(0, 0), "Das Fenster steht schon in der Ecke: die Zeile prüft hier nichts");
        gemeldete_plaetze gemeldet(w->windowHandle());
        w->windowHandle()->setPosition(QPoint(0, 0));
        QVERIFY2(QTest::qWaitFor([&] { return !gemeldet.plaetze.isEmpty(); }, 5000), "Das Fenstersystem meldet den Platz in der Ecke nicht");
        QVERIFY2(QTest::qWaitFor([&] { return w && w->geometry().topLeft() == platz; }, 5000),
                 qPrintable(QStringLiteral("Nicht an seinen Platz %1,%2 zurückgegeben: steht bei %3")
                                .arg(platz.x())
                                .arg(platz.y())
                                .arg(w ? text(rahmen_mindestens(w)) : QStringLiteral("(geschlossen)"))));
        QTest::qWait(200);
        QVERIFY2(w && w->geometry().topLeft() == platz, "Nach der Rückgabe wieder verschoben");
        // The player's place of a window with a record is in its record, else the layout marks it.
        if (const std::optional<int> satz = seitenfenster_register::finde(f)->satz_nummer) {
            const auto& s = Grund_funktionen::cl_fenster_daten.value(*satz);
            QVERIFY(s);
            QVERIFY2(!(s->vom_spieler & k_platz_vom_spieler), "Die Ecke des Fenstermanagers gilt im Satz als Platz des Spielers");
        } else {
            QVERIFY2(!w->property("korvane_vom_spieler_gelegt").toBool(), "Die Ecke des Fenstermanagers gilt als Platz des Spielers");
        }
    }

    // "Interessante Planeten" whose own place at the bottom right the player's missions due hold:
    // it joins the stack from the top right, at the right edge just below the goods on sale; where
    // its own place is free, it stands there.
    void interessante_planeten_im_stapel_data()
    {
        QTest::addColumn<bool>("platz_belegt");
        QTest::newRow("eigener Platz belegt") << true;
        QTest::newRow("eigener Platz frei") << false;
    }
    void interessante_planeten_im_stapel()
    {
        QFETCH(bool, platz_belegt);
        schirm_dienste dienste;
        zvf::definiere_grundvariablen();
        fenster_zugang::seitenfenster_verbinden();
        const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
        Korvane::lege_massstab_fest(frei.size());
        zwei_faellige_missionen();
        const auto hval_satz = Grund_funktionen::cl_fenster_daten.at(fenster_nummer::high_val_explorer);
        const QPoint eigener(int(hval_satz->left), int(hval_satz->top));
        if (platz_belegt) {
            const auto satz = Grund_funktionen::cl_fenster_daten.at(fenster_nummer::startanzeige_faellige_missionen);
            satz->left = eigener.x() - 200;
            satz->top = eigener.y() + 20;
            satz->vom_spieler |= k_platz_vom_spieler;
        }
        QPointer<Haupt_fenster> haupt = anordnung::haupt_fenster_zeigen(true);
        QVERIFY(QTest::qWaitForWindowExposed(haupt));
        for (const fenster f : {fenster::faellige_missionen, fenster::missions_waren}) {
            Seitenfenster::zeige(f);
            QVERIFY(offenes(f));
            QCoreApplication::processEvents();
        }
        Seitenfenster::zeige(fenster::hval_explorer);
        QPointer<QWidget> hval = offenes(fenster::hval_explorer);
        QVERIFY(hval);
        // Where its own opening put it, at its record's place whole on the screen.
        const QPoint geoeffnet = hval->geometry().topLeft();
        QVERIFY(std::abs(geoeffnet.x() - eigener.x()) < 10 && std::abs(geoeffnet.y() - eigener.y()) < 10);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        const QRect h = rahmen_mindestens(hval), waren = rahmen_mindestens(offenes(fenster::missions_waren));
        const QString lage = QStringLiteral("Interessante Planeten %1, Missionswaren %2, Fällige Missionen %3")
                                 .arg(text(h), text(waren), text(rahmen_mindestens(offenes(fenster::faellige_missionen))));
        if (!platz_belegt) {
            QVERIFY2(hval->geometry().topLeft() == geoeffnet, qPrintable(lage));
            return;
        }
        QVERIFY2(h.right() == frei.right() && waren.right() == frei.right(), qPrintable(lage));
        QVERIFY2(h.top() == waren.bottom() + 1, qPrintable(lage));
    }

    // "Bio-Daten im System" opened by the pointer on a row of the planets' bio list, where the
    // screen has no room below "Interessante Planeten" (at its built-in place at the bottom right):
    // beside that window, level with the pointed row, where that is clear; whole on the screen with
    // its frame, over neither that window nor the prospector.
    void bios_neben_der_zeile()
    {
        schirm_dienste dienste;
        zvf::definiere_grundvariablen();
        fenster_zugang::seitenfenster_verbinden();
        const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
        Korvane::lege_massstab_fest(frei.size());
        zvf::flag_zeige_bio_dat_im_system = true;
        // The current system: two bodies of two species each.
        auto art = std::make_shared<ed_bio_daten>();
        art->id = 101001;
        art->e_lokale_bezeichnung = QStringLiteral("Fonticulua Segmentatus");
        art->m_wert = 19010000;
        zvf::cl_liste_aller_gef_bios = {art};
        auto system = std::make_shared<ed_systeme>();
        for (const QString& n : {QStringLiteral("A 1"), QStringLiteral("B 2")}) {
            auto body = std::make_shared<ed_body>();
            body->e_name = n;
            body->e_bio_spzies = {QStringLiteral("101001=1")};
            system->bodies.append(body);
        }
        auto item = std::make_shared<ed_item_kgb_cb_uc>();
        item->cl_system = system;
        auto gruppe = std::make_shared<ed_kgb_cb_uc>();
        gruppe->e_typ = ed_kgb_cb_uc::k_kartographie;
        gruppe->cl_items = {item};
        auto cmdr = std::make_shared<ed_cmdr>();
        cmdr->cl_items_kgb_etc = {gruppe};
        Event_auswertung::cl_cmdrs = {cmdr};
        Event_auswertung::w_aktueller_cmdr_index = 0;
        Event_auswertung::w_akt_ucc_index = 0;
        Event_auswertung::w_akt_ucc_item_index = 0;

        Seitenfenster::zeige(fenster::hval_explorer);
        auto* hval = HighValExplorer::wenn_offen();
        QVERIFY(hval);
        QVERIFY(QTest::qWaitForWindowExposed(hval));
        QList<erkundungs_anzeige::anzeige_zeile> zeilen;
        for (const QString& n : {QStringLiteral("A 1"), QStringLiteral("B 2")})
            zeilen.append({{n, QStringLiteral("E"), QStringLiteral("3"), QStringLiteral("100"), QStringLiteral("5,2")}, QStringLiteral("w"), {}});
        hval->fuelle({}, zeilen);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        QVERIFY2(rahmen_mindestens(hval).bottom() + massstab::px(30) + massstab::px(98) > frei.bottom(),
                 "unter „Interessante Planeten“ ist Platz: der Fall wird nicht geprüft");
        const listen_feld* liste = hval->lb_bio_signale;
        const QRect zeile = liste->visualRect(hval->modell_bio()->index(1, 0));
        QTest::mouseMove(hval->windowHandle(), hval->tl_wertv_ucc_ges_wert->mapTo(hval, QPoint(5, 5)));
        QTest::mouseMove(hval->windowHandle(), liste->viewport()->mapTo(hval, zeile.center()));
        QPointer<QWidget> bios = offenes(fenster::bios_im_system);
        QVERIFY(bios && bios->isVisible());
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        const QRect b = rahmen_mindestens(bios), h = rahmen_mindestens(hval);
        const int zeile_oben = liste->viewport()->mapToGlobal(zeile.topLeft()).y();
        const QString lage = QStringLiteral("Bio-Daten im System %1, Interessante Planeten %2, Zeile oben bei %3")
                                 .arg(text(b), text(h))
                                 .arg(zeile_oben);
        QVERIFY2(frei.contains(b), qPrintable(lage));
        QVERIFY2(!b.intersects(h), qPrintable(lage));
        QVERIFY2(bios->geometry().top() == zeile_oben, qPrintable(lage));
        QVERIFY2(b.right() < h.left() || b.left() > h.right(), qPrintable(lage));
        // The pointer on the other row: the window shows that body, where it stands.
        const QPoint oben_links = bios->geometry().topLeft();
        QTest::mouseMove(hval->windowHandle(), liste->viewport()->mapTo(hval, liste->visualRect(hval->modell_bio()->index(0, 0)).center()));
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(hval->e_akt_bio_planet_maus, QStringLiteral("A 1"));
        QCOMPARE(bios->geometry().topLeft(), oben_links);
        // "Interessante Planeten" closed by the player and opened again where it stood, its list
        // filled anew, the pointer not moved: the bio window stays where it stands.
        hval->close();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        Seitenfenster::zeige(fenster::hval_explorer);
        hval = HighValExplorer::wenn_offen();
        QVERIFY(hval && QTest::qWaitForWindowExposed(hval));
        hval->fuelle({}, zeilen);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QVERIFY2(bios && bios->isVisible(), "Bio-Daten im System mit „Interessante Planeten“ geschlossen: der Fall wird nicht geprüft");
        QCOMPARE(rahmen_mindestens(hval), h);
        QCOMPARE(bios->geometry().topLeft(), oben_links);
    }

    // "Bio-Daten im System" opened by the pointer on a row of the planets' bio list while a window
    // the player put there stands beside that row: it opens elsewhere, and once the player drags
    // that window away, it stands beside the row, where it opens when that is clear.
    void bios_zurueck_neben_die_zeile()
    {
        schirm_dienste dienste;
        HighValExplorer* hval = hval_mit_bio_planeten();
        QVERIFY(hval);
        const listen_feld* liste = hval->lb_bio_signale;
        const QRect zeile = liste->visualRect(hval->modell_bio()->index(1, 0));
        const int mitte = liste->viewport()->mapToGlobal(zeile.center()).y();
        const auto zeiger_auf_die_zeile = [&] {
            QTest::mouseMove(hval->windowHandle(), hval->tl_wertv_ucc_ges_wert->mapTo(hval, QPoint(5, 5)));
            QTest::mouseMove(hval->windowHandle(), liste->viewport()->mapTo(hval, zeile.center()));
        };
        // Where it opens while that is clear.
        zeiger_auf_die_zeile();
        QPointer<QWidget> bios = offenes(fenster::bios_im_system);
        QVERIFY(bios && bios->isVisible());
        ruhen();
        const QRect daneben = rahmen_mindestens(bios), h = rahmen_mindestens(hval);
        QVERIFY2(daneben.top() <= mitte && daneben.bottom() >= mitte, qPrintable(text(daneben)));
        QTest::mouseMove(hval->windowHandle(), hval->tl_wertv_ucc_ges_wert->mapTo(hval, QPoint(5, 5)));
        QTRY_VERIFY(!offenes(fenster::bios_im_system));
        // The player puts "Fällige Missionen" there, level with the row.
        const auto satz = Grund_funktionen::cl_fenster_daten.at(fenster_nummer::startanzeige_faellige_missionen);
        satz->vom_spieler |= k_platz_vom_spieler;
        Seitenfenster::zeige(fenster::faellige_missionen);
        QPointer<QWidget> faellige = offenes(fenster::faellige_missionen);
        QVERIFY(faellige && QTest::qWaitForWindowExposed(faellige));
        ruhen();
        const QPoint innen = faellige->geometry().topLeft() - rahmen_mindestens(faellige).topLeft();
        const QSize f = rahmen_mindestens(faellige).size();
        const QPoint dort = QPoint(daneben.right() + 1 - f.width(), mitte - f.height() / 2) + innen;
        faellige->windowHandle()->setPosition(dort);
        QTRY_COMPARE(faellige->geometry().topLeft(), dort);
        ruhen();
        zeiger_auf_die_zeile();
        bios = offenes(fenster::bios_im_system);
        QVERIFY(bios && bios->isVisible());
        ruhen();
        const QRect abseits = rahmen_mindestens(bios);
        QVERIFY2(abseits != daneben && !abseits.intersects(rahmen_mindestens(faellige)) && rahmen_mindestens(hval) == h,
                 qPrintable(QStringLiteral("Bio-Daten im System %1 neben der Zeile oder über Fällige Missionen %2, oder Interessante Planeten "
                                           "nicht mehr bei %3: der Fall wird nicht geprüft")
                                .arg(text(abseits), text(rahmen_mindestens(faellige)), text(h))));
        // Dragged away to the screen's top left corner: the place beside the row is clear again.
        const QPoint weg = QGuiApplication::primaryScreen()->availableGeometry().topLeft() + innen;
        faellige->windowHandle()->setPosition(weg);
        QTRY_COMPARE(faellige->geometry().topLeft(), weg);
        ruhen();
        QVERIFY(bios && bios->isVisible());
        QVERIFY2(rahmen_mindestens(bios) == daneben,
                 qPrintable(QStringLiteral("Bio-Daten im System bei %1, nicht neben der Zeile bei %2 (zuvor bei %3, Fällige Missionen %4)")
                                .arg(text(rahmen_mindestens(bios)), text(daneben), text(abseits), text(rahmen_mindestens(faellige)))));
    }

    // "Bio-Daten im System" beside the row pointed at, and in one turn of the event loop the
    // compass opens, and "Bio-Daten auf Planet" with its own place over it: the compass's layout,
    // which comes first, finds the planet's window where its opening put it, before its own
    // layout; the system's bio window makes no room for it there, and where the planet's window
    // then goes, it stays.
    void vor_der_eigenen_anordnung_kein_platz_machen()
    {
        schirm_dienste dienste;
        HighValExplorer* hval = hval_mit_bio_planeten();
        QVERIFY(hval);
        const listen_feld* liste = hval->lb_bio_signale;
        QTest::mouseMove(hval->windowHandle(), hval->tl_wertv_ucc_ges_wert->mapTo(hval, QPoint(5, 5)));
        QTest::mouseMove(hval->windowHandle(), liste->viewport()->mapTo(hval, liste->visualRect(hval->modell_bio()->index(1, 0)).center()));
        QPointer<QWidget> bios = offenes(fenster::bios_im_system);
        QVERIFY(bios && bios->isVisible());
        ruhen();
        const QRect stand = rahmen_mindestens(bios);
        Seitenfenster::zeige(fenster::kompass);
        Seitenfenster::zeige(fenster::bio_daten_planet);
        QPointer<QWidget> planet = offenes(fenster::bio_daten_planet);
        QVERIFY(planet);
        ruhen();
        QCOMPARE(rahmen_mindestens(bios), stand);
    }

    // "Bio-Daten im System", opened by the pointer on a row of the planets' bio list, shows that
    // body's species and is as high as their rows (three at the least), also where the window
    // system answers late: an answer that brings back a size the window had (the one it opened
    // with, a body's with more species) is no size the layout lays it out at.
    void bios_so_hoch_wie_ihre_zeilen_data()
    {
        QTest::addColumn<int>("erste");  // the row pointed at first, -1 for the heading
        QTest::addColumn<int>("zweite"); // the row pointed at then (-2: none)
        QTest::newRow("erste Zeile") << 0 << -2;
        QTest::newRow("von der Kopfzeile auf eine Zeile") << -1 << 1;
        QTest::newRow("von einer Zeile auf eine andere") << 0 << 1;
    }
    void bios_so_hoch_wie_ihre_zeilen()
    {
        QFETCH(int, erste);
        QFETCH(int, zweite);
        schirm_dienste dienste;
        wie_beim_start();
        anordnung::spielstand_des_abends();
        anordnung::system_mit_bios(6);
        QPointer<Haupt_fenster> haupt = anordnung::haupt_fenster_zeigen(true);
        QVERIFY(QTest::qWaitForWindowExposed(haupt));
        for (const fenster f : {fenster::kompass, fenster::weg_punkt_aufnehmen, fenster::fc_routen, fenster::faellige_missionen,
                                fenster::missions_waren, fenster::hval_explorer}) {
            Seitenfenster::zeige(f);
            QVERIFY(offenes(f));
            QCoreApplication::processEvents();
        }
        auto* hval = HighValExplorer::wenn_offen();
        QVERIFY(QTest::qWaitForWindowExposed(hval));
        hval->fuelle({anordnung::planeten_zeile(QStringLiteral("Col 285 A 1"))}, anordnung::bio_planeten());
        Seitenfenster::zeige(fenster::bio_daten_planet);
        auto* planet = Bio_daten_planet::wenn_offen();
        QVERIFY(planet);
        planet->datiere_anzeigen_auf(ed_body());
        anordnung::arten_zeigen(planet, 3);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        spaete_antworten antworten([](const QWidget* w) { return qobject_cast<const Bios_im_System*>(w); });
        const listen_feld* liste = hval->lb_bio_signale;
        const auto zeiger_auf = [&](int zeile) {
            const QPoint p = zeile < 0 ? liste->header()->mapTo(hval, liste->header()->rect().center())
                                       : liste->viewport()->mapTo(hval, liste->visualRect(hval->modell_bio()->index(zeile, 0)).center());
            QTest::mouseMove(hval->windowHandle(), p);
        };
        QTest::mouseMove(hval->windowHandle(), hval->tl_wertv_ucc_ges_wert->mapTo(hval, QPoint(5, 5)));
        zeiger_auf(erste);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        if (zweite > -2) {
            zeiger_auf(zweite);
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
        }
        QPointer<Bios_im_System> bios = Bios_im_System::wenn_offen();
        QVERIFY(bios && bios->isVisible());
        const auto soll_hoehe = [&] {
            const int zeilen = bios->modell()->rowCount();
            return std::clamp(bios->lb_alle_bio_werte->hoehe_fuer_zeilen(std::max(3, zeilen)), bios->minimumHeight(), massstab::px(700));
        };
        // Opened on a row, it showed at that body's height alone: the window system had no other to
        // answer, nor the layout to place.
        if (zweite == -2)
            for (const QRect& g : std::as_const(antworten.offen))
                QVERIFY2(g.height() == soll_hoehe(), qPrintable(QStringLiteral("Bio-Daten im System gezeigt bei %1, seine %2 Zeilen brauchen %3 px")
                                                                   .arg(text(g)).arg(bios->modell()->rowCount()).arg(soll_hoehe())));
        // The answers come up to the one with the largest size it was asked for (not the first: the
        // window stood there only before its showing placed it); meanwhile the main window moves
        // and the windows are laid out beside it anew; then the other answers come.
        if (!antworten.offen.isEmpty())
            antworten.offen.removeFirst();
        const auto hoechste = std::max_element(antworten.offen.begin(), antworten.offen.end(),
                                               [](const QRect& a, const QRect& b) { return a.height() < b.height(); });
        for (qsizetype n = hoechste - antworten.offen.begin() + 1; n > 0; --n)
            antworten.antworte();
        haupt->move(haupt->pos() + QPoint(0, 20));
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        antworten.alle_antworten();
        QVERIFY(bios);
        QVERIFY2(bios->height() <= soll_hoehe(),
                 qPrintable(QStringLiteral("Bio-Daten im System %1 px hoch (%2), seine %3 Zeilen brauchen %4 px")
                                .arg(bios->height())
                                .arg(text(bios->geometry()))
                                .arg(bios->modell()->rowCount())
                                .arg(soll_hoehe())));
    }

    // "Interessante Planeten" that the player put into the row at the top: the row's windows stand
    // in their line beside it, none over it or another, those whose places it leaves clear at
    // their places, the others where the line holds them; one it does not hold stands clear
    // elsewhere. Once the player moves it away, each is back at its place.
    void reihe_neben_dem_fenster_des_spielers_data()
    {
        QTest::addColumn<QSize>("schirm");
        QTest::addColumn<int>("ueber");      // the window of the row whose place it covers, from its left
        QTest::addColumn<int>("versatz");    // how far left of that window's left edge it is put
        QTest::addColumn<bool>("alle_drin"); // whether the line holds all three beside it (else it
                                             // stands near the right edge, with less room right of it
                                             // than the carrier jump window's width)
        QTest::addColumn<int>("geschlossen"); // a window of the row closed before, -1 for none
        QTest::addColumn<bool>("dort_geoeffnet"); // it opens at the player's place, not dragged there
        QTest::newRow("1920x1080 über dem Kompass") << QSize(1920, 1080) << 0 << 60 << true << -1 << false;
        QTest::newRow("1920x1080 zwischen Kompass und Wegpunkten") << QSize(1920, 1080) << 1 << 80 << true << -1 << false;
        QTest::newRow("1280x800 über dem FC-Sprung") << QSize(1280, 800) << 2 << 0 << false << -1 << false;
        // The compass goes into the room of the closed one: the carrier jump window, whose place
        // stays clear, stays there.
        QTest::newRow("1920x1080 über dem Kompass, Wegpunkte geschlossen") << QSize(1920, 1080) << 0 << 60 << true << 1 << false;
        // Opened again where the player left it: the row makes room as for his drag.
        QTest::newRow("1920x1080 über dem Kompass geöffnet") << QSize(1920, 1080) << 0 << 60 << true << -1 << true;
    }
    void reihe_neben_dem_fenster_des_spielers()
    {
        QFETCH(QSize, schirm);
        QFETCH(int, ueber);
        QFETCH(int, versatz);
        QFETCH(bool, alle_drin);
        QFETCH(int, geschlossen);
        QFETCH(bool, dort_geoeffnet);
        const QString zelle = QString::fromUtf8(QTest::currentDataTag());
        if (schirm != schirm_des_laufs()) {
            QVERIFY2(auf_anderem_schirm(schirm, QStringLiteral("reihe_neben_dem_fenster_des_spielers"), zelle, {zelle}), qPrintable(zelle));
            return;
        }
        schirm_dienste dienste;
        wie_beim_start();
        const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
        QPointer<Haupt_fenster> haupt = anordnung::haupt_fenster_zeigen(true);
        QVERIFY(QTest::qWaitForWindowExposed(haupt));
        const auto ruhen = [] {
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
        };
        QList<QPair<QString, fenster>> namen{{QStringLiteral("Kompass"), fenster::kompass},
                                                   {QStringLiteral("Wegpunkte"), fenster::weg_punkt_aufnehmen},
                                                   {QStringLiteral("FC-Sprung"), fenster::fc_routen}};
        QList<QPointer<QWidget>> reihe;
        for (const auto& [name, f] : namen) {
            Seitenfenster::zeige(f);
            reihe << offenes(f);
            QVERIFY2(reihe.constLast(), qPrintable(name));
            ruhen();
        }
        QList<QPoint> plaetze;
        for (const QWidget* w : std::as_const(reihe))
            plaetze << w->geometry().topLeft();
        // "Interessante Planeten" where the player put it, its top at the row's.
        const QRect ziel_rahmen = rahmen_mindestens(reihe.at(ueber));
        if (geschlossen >= 0) {
            reihe.at(geschlossen)->close();
            ruhen();
            reihe.removeAt(geschlossen);
            plaetze.removeAt(geschlossen);
            namen.removeAt(geschlossen);
        }
        const auto satz = Grund_funktionen::cl_fenster_daten.at(fenster_nummer::high_val_explorer);
        satz->vom_spieler |= k_platz_vom_spieler;
        // Its frame as the windows of its kind have it: shown once, then (where it opens at the
        // player's place) closed.
        Seitenfenster::zeige(fenster::hval_explorer);
        QPointer<QWidget> hval = offenes(fenster::hval_explorer);
        QVERIFY(hval);
        QVERIFY(QTest::qWaitForWindowExposed(hval));
        const QRect h0 = rahmen_mindestens(hval);
        const int links = alle_drin ? ziel_rahmen.left() - versatz : frei.right() + 1 - h0.width() - ziel_rahmen.width() / 2;
        const QPoint dort = QPoint(links, frei.top()) + (hval->geometry().topLeft() - h0.topLeft());
        if (dort_geoeffnet) {
            hval->close();
            ruhen();
            satz->left = dort.x();
            satz->top = dort.y();
            Seitenfenster::zeige(fenster::hval_explorer);
            hval = offenes(fenster::hval_explorer);
            QVERIFY(hval);
            QVERIFY(QTest::qWaitForWindowExposed(hval));
        } else {
            hval->windowHandle()->setPosition(dort);
        }
        QTRY_COMPARE(hval->geometry().topLeft(), dort);
        ruhen();
        const QRect h = rahmen_mindestens(hval);
        QVERIFY2(h.intersects(ziel_rahmen), "Interessante Planeten liegt nicht über dem Platz: die Zeile prüft hier nichts");
        if (!alle_drin) {
            // Neither left of it nor right of it the line holds the row.
            int breite = 0;
            for (const QWidget* w : std::as_const(reihe))
                breite += rahmen_mindestens(w).width();
            QVERIFY2(h.left() - frei.left() < breite && frei.right() - h.right() < rahmen_mindestens(reihe.at(2)).width(),
                     "Die Zeile hält die Reihe neben Interessante Planeten: die Zeile prüft hier nichts");
        }
        QStringList fehler;
        const QRect zeile_oben(frei.left(), frei.top(), frei.width(), ziel_rahmen.height());
        for (int i = 0; i < reihe.size(); ++i) {
            const QRect r = rahmen_mindestens(reihe.at(i));
            const QString name = namen.at(i).first;
            if (r.intersects(h))
                fehler << QStringLiteral("%1 (%2) über Interessante Planeten (%3)").arg(name, text(r), text(h));
            // Where its own place is clear of that window and of the others of the row as they
            // stand, it stands there.
            const QRect eigen = r.translated(plaetze.at(i) - reihe.at(i)->geometry().topLeft());
            bool eigen_frei = !eigen.intersects(h);
            for (int j = 0; j < reihe.size(); ++j)
                eigen_frei = eigen_frei && (j == i || !eigen.intersects(rahmen_mindestens(reihe.at(j))));
            if (eigen_frei && eigen != r)
                fehler << QStringLiteral("%1 (%2) nicht an seinem Platz (%3), wo der frei ist").arg(name, text(r), text(eigen));
            for (int j = i + 1; j < reihe.size(); ++j)
                if (r.intersects(rahmen_mindestens(reihe.at(j))))
                    fehler << QStringLiteral("%1 (%2) über %3").arg(name, text(r), namen.at(j).first);
            if (!frei.contains(r))
                fehler << QStringLiteral("%1 (%2) nicht ganz auf dem Bildschirm").arg(name, text(r));
            const bool in_der_zeile = r.top() == zeile_oben.top();
            if ((alle_drin || i < reihe.size() - 1) && !in_der_zeile)
                fehler << QStringLiteral("%1 (%2) nicht in der Reihe oben neben Interessante Planeten (%3)").arg(name, text(r), text(h));
        }
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("; "))));
        // Moved away, below the row: each window of the row back at its place.
        const QPoint weg = dort + QPoint(0, ziel_rahmen.height() + 40);
        hval->windowHandle()->setPosition(weg);
        QTRY_COMPARE(hval->geometry().topLeft(), weg);
        ruhen();
        for (int i = 0; i < reihe.size(); ++i)
            if (reihe.at(i)->geometry().topLeft() != plaetze.at(i))
                fehler << QStringLiteral("%1 bei %2, nicht zurück an seinem Platz %3,%4")
                              .arg(namen.at(i).first, text(rahmen_mindestens(reihe.at(i))))
                              .arg(plaetze.at(i).x())
                              .arg(plaetze.at(i).y());
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("; "))));
    }

    // The main window dragged up over the row's places: a window of the row whose place it meets
    // stands just below its menu bar where that line has a place for it clear of the main window's
    // title and menu bars, tab strips, "?" buttons and error line and of the others, the others at
    // their places; dragged back, the row is back at its places.
    void reihe_unter_dem_hochgezogenen_hauptfenster_data()
    {
        QTest::addColumn<QSize>("schirm");
        QTest::addColumn<bool>("rechts"); // into the top right corner, else straight up
        QTest::addColumn<QString>("familie"); // the desktop's font at 10 points, else the tests' own
        for (const QSize s : {QSize(1920, 1080), QSize(1280, 800)})
            for (const bool rechts : {false, true})
                QTest::addRow("%dx%d %s", s.width(), s.height(), rechts ? "oben rechts" : "hoch") << s << rechts << QString();
        // Its lines lower: the line below the menu bar holds the compass.
        QTest::newRow("1280x800 Cantarell 10 pt oben rechts") << QSize(1280, 800) << true << QStringLiteral("Cantarell");
    }
    void reihe_unter_dem_hochgezogenen_hauptfenster()
    {
        QFETCH(QSize, schirm);
        QFETCH(bool, rechts);
        QFETCH(QString, familie);
        const QString zelle = QString::fromUtf8(QTest::currentDataTag());
        if (schirm != schirm_des_laufs()) {
            const QString s = QStringLiteral("%1x%2 ").arg(schirm.width()).arg(schirm.height());
            QStringList zeilen{s + QStringLiteral("hoch"), s + QStringLiteral("oben rechts")};
            if (schirm == QSize(1280, 800))
                zeilen << QStringLiteral("1280x800 Cantarell 10 pt oben rechts");
            QVERIFY2(auf_anderem_schirm(schirm, QStringLiteral("reihe_unter_dem_hochgezogenen_hauptfenster"), zelle, zeilen), qPrintable(zelle));
            return;
        }
        schirm_dienste dienste;
        if (familie.isEmpty()) {
            wie_beim_start();
        } else {
            const QString fehlt = familie_laden(familie);
            QVERIFY2(fehlt.isEmpty(), qPrintable(fehlt));
            anordnung::zelle_einrichten(familie, 10, 0);
        }
        const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
        QPointer<Haupt_fenster> haupt = anordnung::haupt_fenster_zeigen(true);
        QVERIFY(QTest::qWaitForWindowExposed(haupt));
        const auto ruhen = [] {
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
        };
        QList<QPointer<QWidget>> reihe;
        QList<QPoint> plaetze;
        for (const fenster f : {fenster::kompass, fenster::weg_punkt_aufnehmen, fenster::fc_routen}) {
            Seitenfenster::zeige(f);
            reihe << offenes(f);
            QVERIFY(reihe.constLast());
            ruhen();
            plaetze << reihe.constLast()->geometry().topLeft();
        }
        const QPoint heim = haupt->pos();
        haupt->move(rechts ? frei.right() + 1 - rahmen_mindestens(haupt).width() : heim.x(), 0);
        ruhen();
        const QRect h = rahmen_mindestens(haupt);
        const int menue_unten = haupt->menuBar()->mapToGlobal(QPoint(0, haupt->menuBar()->height())).y();
        // The tab strips and "?" buttons of every page: free once the player turns to it.
        QList<QRect> frei_halten{QRect(h.topLeft(), QPoint(h.right(), menue_unten - 1))};
        for (const QWidget* c : haupt->findChildren<QWidget*>()) {
            const QString n = c->objectName();
            if (c->width() > 0 && c->height() > 0
                && (qobject_cast<const segment_knopf*>(c) || n.startsWith(QStringLiteral("bb_zentraler_tab")) || n.startsWith(QStringLiteral("BevelButton"))
                    || n == QStringLiteral("la_fehleranzeige")))
                frei_halten << QRect(c->mapToGlobal(QPoint(0, 0)), c->size());
        }
        QStringList fehler;
        int darueber = 0;
        for (int i = 0; i < reihe.size(); ++i) {
            const QWidget* w = reihe.at(i);
            const QRect r = rahmen_mindestens(w), dort = r.translated(plaetze.at(i) - w->geometry().topLeft());
            // The line below the menu bar and the one above it at the top keep clear of each other.
            for (int j = i + 1; j < reihe.size(); ++j)
                if (const QRect o = rahmen_mindestens(reihe.at(j)); o.intersects(r))
                    fehler << QStringLiteral("%1 bei %2 über %3 bei %4").arg(w->windowTitle(), text(r), reihe.at(j)->windowTitle(), text(o));
            if (!dort.intersects(h)) {
                if (r != dort)
                    fehler << QStringLiteral("%1 bei %2, nicht an ihrem Platz %3").arg(w->windowTitle(), text(r), text(dort));
                continue;
            }
            ++darueber;
            if (r.top() == menue_unten)
                continue;
            // Is there a place on that line clear of what stays free and of the others?
            QList<QRect> meiden = frei_halten;
            for (const QWidget* o : std::as_const(reihe))
                if (o != w)
                    meiden << rahmen_mindestens(o);
            // With as much below it as window managers draw below a window the player sizes: the
            // layout reckons so with a window not framed yet.
            for (int x = frei.left(); x + r.width() <= frei.right() + 1; ++x) {
                const QRect p(x, menue_unten, r.width(), r.height() + 4);
                if (std::none_of(meiden.begin(), meiden.end(), [&](const QRect& m) { return m.intersects(p); })) {
                    fehler << QStringLiteral("%1 bei %2, nicht unter der Menüleiste, wo Platz ist (%3)").arg(w->windowTitle(), text(r), text(p));
                    break;
                }
            }
        }
        QVERIFY2(darueber > 0, "Das Hauptfenster liegt über keinem Platz der Reihe: die Zeile prüft hier nichts");
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("; "))));
        haupt->move(heim);
        ruhen();
        for (int i = 0; i < reihe.size(); ++i)
            QCOMPARE(reihe.at(i)->geometry().topLeft(), plaetze.at(i));
    }

    // A window of the row that stood aside for one the player put in the row, closed there (its
    // record keeps where it stood) and opened again once that window has gone: at its place in
    // the row.
    void reihe_nach_dem_schliessen_an_ihrem_platz()
    {
        schirm_dienste dienste;
        wie_beim_start();
        const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
        QPointer<Haupt_fenster> haupt = anordnung::haupt_fenster_zeigen(true);
        QVERIFY(QTest::qWaitForWindowExposed(haupt));
        const auto ruhen = [] {
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
        };
        for (const fenster f : {fenster::kompass, fenster::weg_punkt_aufnehmen, fenster::fc_routen}) {
            Seitenfenster::zeige(f);
            QVERIFY(offenes(f));
            ruhen();
        }
        QPointer<QWidget> kompass = offenes(fenster::kompass);
        const QPoint platz = kompass->geometry().topLeft();
        QPointer<QWidget> hval = planeten_des_spielers_oeffnen();
        QVERIFY(hval && QTest::qWaitForWindowExposed(hval));
        const QPoint dort = QPoint(rahmen_mindestens(kompass).left() + 40, frei.top()) + (hval->geometry().topLeft() - rahmen_mindestens(hval).topLeft());
        hval->windowHandle()->setPosition(dort);
        QTRY_COMPARE(hval->geometry().topLeft(), dort);
        ruhen();
        QVERIFY2(kompass->geometry().topLeft() != platz, "Der Kompass macht keinen Platz: die Zeile prüft hier nichts");
        kompass->close();
        ruhen();
        hval->windowHandle()->setPosition(dort + QPoint(0, rahmen_mindestens(hval).height() + 20));
        ruhen();
        Seitenfenster::zeige(fenster::kompass);
        kompass = offenes(fenster::kompass);
        QVERIFY(kompass);
        ruhen();
        QCOMPARE(kompass->geometry().topLeft(), platz);
    }

    // A window the program placed that made room for one the player moved onto it goes back to
    // its place once the player's window has gone from there; the others stay.
    void zurueck_nach_dem_platz_machen()
    {
        schirm_dienste dienste;
        auf_die_faelligen z;
        QVERIFY(hval_auf_die_faelligen_ziehen({fenster::faellige_missionen, fenster::missions_waren}, z));
        QPointer<QWidget> faellige = z.faellige, hval = z.hval, waren = offenes(fenster::missions_waren);
        QVERIFY(waren);
        const QPoint platz = z.platz, waren_platz = z.waren_platz;
        QVERIFY2(faellige->geometry().topLeft() != platz && !rahmen_mindestens(faellige).intersects(rahmen_mindestens(hval)),
                 qPrintable(QStringLiteral("Fällige Missionen (%1) machen Interessante Planeten (%2) keinen Platz: die Zeile prüft hier nichts")
                                .arg(text(rahmen_mindestens(faellige)), text(rahmen_mindestens(hval)))));
        // Then on below them.
        const QPoint weg(z.darauf.x(), rahmen_mindestens(waren).bottom() + 60);
        hval->windowHandle()->setPosition(weg);
        QTRY_COMPARE(hval->geometry().topLeft(), weg);
        ruhen();
        QVERIFY2(faellige->geometry().topLeft() == platz,
                 qPrintable(QStringLiteral("Fällige Missionen bei %1, nicht zurück an ihrem Platz %2,%3 (Interessante Planeten %4)")
                                .arg(text(rahmen_mindestens(faellige)))
                                .arg(platz.x())
                                .arg(platz.y())
                                .arg(text(rahmen_mindestens(hval)))));
        QCOMPARE(waren->geometry().topLeft(), waren_platz);
    }

    // The player's window closed and opened again where he put it (a rebuild does so with
    // "Interessante Planeten"): the window that made room for it went back to its own place
    // meanwhile, and makes room again where it stood a moment ago, not at another place.
    void platz_machen_wie_vorher_nach_dem_wiederoeffnen()
    {
        schirm_dienste dienste;
        auf_die_faelligen z;
        QVERIFY(hval_auf_die_faelligen_ziehen({fenster::faellige_missionen}, z));
        QPointer<Haupt_fenster> haupt = z.haupt;
        QPointer<QWidget> faellige = z.faellige, hval = z.hval;
        const QPoint platz = z.platz, darauf = z.darauf;
        const QPoint beiseite = faellige->geometry().topLeft();
        QVERIFY2(beiseite != platz && !rahmen_mindestens(faellige).intersects(rahmen_mindestens(hval)),
                 qPrintable(QStringLiteral("Fällige Missionen (%1) machen Interessante Planeten (%2) keinen Platz")
                                .arg(text(rahmen_mindestens(faellige)), text(rahmen_mindestens(hval)))));
        // He turns to the data page, where the rebuild is, and starts it.
        auto* leiste = haupt->findChild<segment_knopf*>(QStringLiteral("tp_main_tab_sb"));
        QVERIFY(leiste && leiste->anzahl() > 5);
        QPushButton* daten = leiste->segment(5);
        QTest::mouseClick(daten, Qt::LeftButton, {}, daten->rect().center());
        QTRY_COMPARE(leiste->gewaehlt(), 5);
        ruhen();
        QCOMPARE(faellige->geometry().topLeft(), beiseite);
        Seitenfenster::schliesse_wenn_offen(fenster::hval_explorer);
        QTRY_VERIFY(!offenes(fenster::hval_explorer));
        ruhen();
        QCOMPARE(faellige->geometry().topLeft(), platz);
        Seitenfenster::zeige(fenster::hval_explorer);
        hval = offenes(fenster::hval_explorer);
        QVERIFY(hval && QTest::qWaitForWindowExposed(hval));
        ruhen();
        QCOMPARE(hval->geometry().topLeft(), darauf);
        QVERIFY2(faellige->geometry().topLeft() == beiseite,
                 qPrintable(QStringLiteral("Fällige Missionen bei %1 statt wieder bei %2,%3, wo sie eben Platz machten (Interessante Planeten %4)")
                                .arg(text(rahmen_mindestens(faellige)))
                                .arg(beiseite.x())
                                .arg(beiseite.y())
                                .arg(text(rahmen_mindestens(hval)))));
    }

    // The row at the top keeps its room while its windows are closed, at the sizes they draw:
    // "Fällige Missionen", opened at the start, stays out of it, and the carrier jump window,
    // opened later, stands in the row at its place beside the compass. On a screen 1696 pixels
    // wide the top right corner, where the missions due go, begins within the carrier jump
    // window's width as it draws itself, beyond the width its record keeps.
    void obere_reihe_nach_den_faelligen_data()
    {
        QTest::addColumn<QSize>("schirm");
        QTest::addColumn<QString>("familie");
        QTest::addColumn<int>("desktop");
        for (const QString& familie : desktop_familien())
            for (const int desktop : {10, 12})
                QTest::addRow("%s, 1920x1080 Desktop %d", qPrintable(familie), desktop) << QSize(1920, 1080) << familie << desktop;
        QTest::newRow("1696x1000") << QSize(1696, 1000) << QStringLiteral("DejaVu Sans") << 9;
    }
    void obere_reihe_nach_den_faelligen()
    {
        QFETCH(QSize, schirm);
        QFETCH(QString, familie);
        QFETCH(int, desktop);
        const QString zelle = QString::fromUtf8(QTest::currentDataTag());
        if (schirm != schirm_des_laufs()) {
            QVERIFY2(auf_anderem_schirm(schirm, QStringLiteral("obere_reihe_nach_den_faelligen"), zelle, {zelle}), qPrintable(zelle));
            return;
        }
        const QString fehlt = familie_laden(familie);
        QVERIFY2(fehlt.isEmpty(), qPrintable(fehlt));
        schirm_dienste dienste;
        QFont schrift = QApplication::font();
        schrift.setFamilies({familie});
        schrift.setPointSize(desktop);
        QApplication::setFont(schrift);
        zvf::definiere_grundvariablen();
        fenster_zugang::seitenfenster_verbinden();
        const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
        Korvane::lege_massstab_fest(frei.size());
        zwei_faellige_missionen();
        QPointer<Haupt_fenster> haupt = anordnung::haupt_fenster_zeigen(true);
        QVERIFY(QTest::qWaitForWindowExposed(haupt));
        Seitenfenster::zeige(fenster::faellige_missionen);
        QPointer<QWidget> faellige = offenes(fenster::faellige_missionen);
        QVERIFY(faellige);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        QStringList fehler;
        QRect reihe;
        for (const auto& [name, f, nummer] : {std::tuple{QStringLiteral("Kompass"), fenster::kompass, fenster_nummer::kompass_window},
                                              std::tuple{QStringLiteral("Wegpunkte"), fenster::weg_punkt_aufnehmen, fenster_nummer::weg_punkt_aufnehmen},
                                              std::tuple{QStringLiteral("FC-Sprung"), fenster::fc_routen, fenster_nummer::fc_routen_window}}) {
            Seitenfenster::zeige(f);
            QWidget* w = offenes(f);
            QVERIFY2(w, qPrintable(name));
            for (int i = 0; i < 3; ++i)
                QCoreApplication::processEvents();
            const auto& s = Grund_funktionen::cl_fenster_daten.at(nummer);
            if (w->geometry().topLeft() != QPoint(int(s->left), int(s->top)))
                fehler << QStringLiteral("%1 bei %2 statt an ihrem Platz %3,%4").arg(name, text(w->geometry())).arg(s->left).arg(s->top);
            reihe |= rahmen_mindestens(w);
        }
        if (rahmen_mindestens(faellige).intersects(reihe))
            fehler << QStringLiteral("Fällige Missionen (%1) im Raum der Reihe (%2)").arg(text(rahmen_mindestens(faellige)), text(reihe));
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("; "))));
    }

    // A window of the row the player placed elsewhere opens again where he put it: while it is
    // closed, the row keeps no room for it at its place in the row. "Fällige Missionen", opened
    // with the carrier jump window closed, stays out of that window's place in the row where the
    // program places it, and takes the top right corner reaching into that place where the
    // player's carrier jump window stands at the bottom left.
    void kein_reihen_platz_fuer_das_fenster_des_spielers_data()
    {
        QTest::addColumn<bool>("vom_spieler");
        QTest::newRow("FC-Sprung in der Reihe") << false;
        QTest::newRow("FC-Sprung vom Spieler unten links") << true;
    }
    void kein_reihen_platz_fuer_das_fenster_des_spielers()
    {
        QFETCH(bool, vom_spieler);
        schirm_dienste dienste;
        // At a desktop's 11 points the top right corner reaches into that place.
        const QString fehlt = familie_laden(QStringLiteral("DejaVu Sans"));
        QVERIFY2(fehlt.isEmpty(), qPrintable(fehlt));
        const QRect frei = anordnung::zelle_einrichten(QStringLiteral("DejaVu Sans"), 11, 0);
        zwei_faellige_missionen();
        QPointer<Haupt_fenster> haupt = anordnung::haupt_fenster_zeigen(true);
        QVERIFY(QTest::qWaitForWindowExposed(haupt));
        // The carrier jump window's place in the row, with its frame: shown there once, closed.
        Seitenfenster::zeige(fenster::fc_routen);
        QPointer<QWidget> fc = offenes(fenster::fc_routen);
        QVERIFY(fc && QTest::qWaitForWindowExposed(fc));
        ruhen();
        const QRect platz = rahmen_mindestens(fc);
        fc->close();
        ruhen();
        if (vom_spieler) {
            const auto satz = Grund_funktionen::cl_fenster_daten.at(fenster_nummer::fc_routen_window);
            satz->vom_spieler |= k_platz_vom_spieler;
            satz->left = frei.left() + 1;
            satz->top = frei.bottom() - 2 * platz.height();
        }
        Seitenfenster::zeige(fenster::faellige_missionen);
        QPointer<QWidget> faellige = offenes(fenster::faellige_missionen);
        QVERIFY(faellige && QTest::qWaitForWindowExposed(faellige));
        ruhen();
        const QRect f = rahmen_mindestens(faellige);
        QVERIFY2(QRect(frei.right() + 1 - f.width(), frei.top(), f.width(), f.height()).intersects(platz),
                 "Die Ecke oben rechts reicht nicht in den Platz des FC-Sprungs: die Zeile prüft hier nichts");
        if (vom_spieler)
            QVERIFY2(f.top() == frei.top() && f.right() == frei.right(),
                     qPrintable(QStringLiteral("Fällige Missionen (%1) nicht oben rechts, der Platz des FC-Sprungs (%2) ist leer").arg(text(f), text(platz))));
        else
            QVERIFY2(!f.intersects(platz), qPrintable(QStringLiteral("Fällige Missionen (%1) im Platz des FC-Sprungs (%2)").arg(text(f), text(platz))));
    }

    // "Bio-Daten auf Planet", which goes at each body and opens again at the next, opened again
    // at once (closed and shown within one turn of the event loop, as a rebuild does): where it
    // stood, where that is clear, also where its own place lies under the player's window. The
    // room the closed one leaves is looked at before the new one's own layout, which must not
    // find it moved from its own place by that.
    void wieder_geoeffnet_wo_es_stand()
    {
        schirm_dienste dienste;
        wie_beim_start();
        anordnung::spielstand_des_abends();
        QPointer<Haupt_fenster> haupt = anordnung::haupt_fenster_zeigen(true);
        QVERIFY(QTest::qWaitForWindowExposed(haupt));
        const auto ruhen = [] {
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
        };
        QPointer<QWidget> planet = planet_oeffnen();
        QVERIFY(planet);
        ruhen();
        const QRect eigen = rahmen_mindestens(planet);
        QPointer<QWidget> hval = planeten_des_spielers_oeffnen();
        QVERIFY(hval && QTest::qWaitForWindowExposed(hval));
        ruhen();
        // The player's window onto it: it makes room.
        const QPoint innen = hval->geometry().topLeft() - rahmen_mindestens(hval).topLeft();
        const auto ziehen = [&](QPoint rahmen_ecke) {
            hval->windowHandle()->setPosition(rahmen_ecke + innen);
            QTRY_COMPARE(rahmen_mindestens(hval).topLeft(), rahmen_ecke);
            ruhen();
        };
        ziehen(eigen.topLeft() + QPoint(30, 30));
        const QRect stand = rahmen_mindestens(planet);
        QVERIFY2(!stand.intersects(rahmen_mindestens(hval)) && stand != eigen,
                 qPrintable(QStringLiteral("Bio-Daten auf Planet (%1) macht Interessante Planeten (%2) keinen Platz: die Zeile prüft hier nichts")
                                .arg(text(stand), text(rahmen_mindestens(hval)))));
        // On, over the lower part of where it stood, clear of where it stands.
        ziehen(QPoint(eigen.left() + 30, eigen.bottom() - 50));
        QVERIFY2(!stand.intersects(rahmen_mindestens(hval)) && rahmen_mindestens(planet) == stand,
                 qPrintable(QStringLiteral("Bio-Daten auf Planet (%1) nicht mehr bei %2 neben Interessante Planeten (%3)")
                                .arg(text(rahmen_mindestens(planet)), text(stand), text(rahmen_mindestens(hval)))));
        // Opened again after a turn: where it stood. Its own place beside the player's window now
        // is where it shows first.
        Seitenfenster::schliesse_wenn_offen(fenster::bio_daten_planet);
        ruhen();
        planet = planet_oeffnen();
        QVERIFY(planet);
        const QRect neu_eigen = rahmen_mindestens(planet);
        ruhen();
        QCOMPARE(rahmen_mindestens(planet), stand);
        // Another window of the player's over the lower part of that own place, clear of where it
        // stands.
        const auto faellig_satz = Grund_funktionen::cl_fenster_daten.at(fenster_nummer::startanzeige_faellige_missionen);
        faellig_satz->vom_spieler |= k_platz_vom_spieler;
        faellig_satz->left = neu_eigen.left() - 60;
        faellig_satz->top = std::max(neu_eigen.top() + 40, stand.bottom() + 1) + 20;
        Seitenfenster::zeige(fenster::faellige_missionen);
        QPointer<QWidget> faellige = offenes(fenster::faellige_missionen);
        QVERIFY(faellige);
        ruhen();
        QVERIFY2(rahmen_mindestens(faellige).intersects(neu_eigen) && !rahmen_mindestens(faellige).intersects(stand),
                 qPrintable(QStringLiteral("Fällige Missionen (%1) nicht über dem eigenen Platz (%2) neben %3: die Zeile prüft hier nichts")
                                .arg(text(rahmen_mindestens(faellige)), text(neu_eigen), text(stand))));
        // Closed and opened again within one turn.
        Seitenfenster::schliesse_wenn_offen(fenster::bio_daten_planet);
        planet = planet_oeffnen();
        QVERIFY(planet);
        ruhen();
        QCOMPARE(rahmen_mindestens(planet), stand);
    }

    // "Bio-Daten auf Planet" opened again while another stands over the place it stood as it
    // closed (the system's bio window for the moment the pointer rests on a row, here the
    // player's window): it opens elsewhere, clear of it, and goes back to that place once the
    // other has gone from there.
    void wieder_geoeffnet_zurueck_wo_es_stand()
    {
        schirm_dienste dienste;
        wie_beim_start();
        anordnung::spielstand_des_abends();
        QPointer<Haupt_fenster> haupt = anordnung::haupt_fenster_zeigen(true);
        QVERIFY(QTest::qWaitForWindowExposed(haupt));
        QPointer<QWidget> planet = planet_oeffnen();
        QVERIFY(planet);
        ruhen();
        const QRect stand = rahmen_mindestens(planet);
        Seitenfenster::schliesse_wenn_offen(fenster::bio_daten_planet);
        ruhen();
        QVERIFY(!Bio_daten_planet::wenn_offen());
        QPointer<QWidget> hval = planeten_des_spielers_oeffnen();
        QVERIFY(hval && QTest::qWaitForWindowExposed(hval));
        ruhen();
        const QPoint innen = hval->geometry().topLeft() - rahmen_mindestens(hval).topLeft();
        hval->windowHandle()->setPosition(stand.topLeft() + QPoint(30, 30) + innen);
        QTRY_COMPARE(rahmen_mindestens(hval).topLeft(), stand.topLeft() + QPoint(30, 30));
        ruhen();
        planet = planet_oeffnen();
        QVERIFY(planet);
        ruhen();
        QVERIFY2(!rahmen_mindestens(planet).intersects(rahmen_mindestens(hval)),
                 qPrintable(QStringLiteral("Bio-Daten auf Planet (%1) über Interessante Planeten (%2)")
                                .arg(text(rahmen_mindestens(planet)), text(rahmen_mindestens(hval)))));
        Seitenfenster::schliesse_wenn_offen(fenster::hval_explorer);
        QTRY_VERIFY(!offenes(fenster::hval_explorer));
        ruhen();
        QVERIFY2(rahmen_mindestens(planet) == stand,
                 qPrintable(QStringLiteral("Bio-Daten auf Planet bei %1, nicht zurück bei %2, wo es stand")
                                .arg(text(rahmen_mindestens(planet)), text(stand))));
    }

    // A window of the menu that would open with its title bar under a window over the game
    // (which stays in front of it, so the player could neither read nor drag it) or off the
    // screen: it opens where its title bar is clear of every window over the game, whole on the
    // screen. The settings under one the player put there; the colonisation window, its record
    // placing its title bar under the missions due; the settings centred over the main window
    // dragged to the screen's top (the row below its menu bar), their frame above the screen.
    void menue_titel_frei_data()
    {
        QTest::addColumn<QSize>("schirm");
        QTest::addColumn<int>("fall"); // 0: the player's window, 1: the missions due, 2: the main window at the top
        QTest::newRow("1920x1080 Einstellungen unter dem Fenster des Spielers") << QSize(1920, 1080) << 0;
        QTest::newRow("1920x1080 Kolonisationsfenster unter den fälligen Missionen") << QSize(1920, 1080) << 1;
        QTest::newRow("1366x768 Einstellungen über dem hochgezogenen Hauptfenster") << QSize(1366, 768) << 2;
    }
    void menue_titel_frei()
    {
        QFETCH(QSize, schirm);
        QFETCH(int, fall);
        const QString zelle = QString::fromUtf8(QTest::currentDataTag());
        if (schirm != schirm_des_laufs()) {
            QVERIFY2(auf_anderem_schirm(schirm, QStringLiteral("menue_titel_frei"), zelle, {zelle}), qPrintable(zelle));
            return;
        }
        schirm_dienste dienste;
        wie_beim_start();
        anordnung::spielstand_des_abends();
        const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
        QPointer<Haupt_fenster> haupt = anordnung::haupt_fenster_zeigen(true);
        QVERIFY(QTest::qWaitForWindowExposed(haupt));
        const auto ruhen = [] {
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
        };
        // The window of the menu opened, and its title bar: the top of its frame.
        const auto oeffnen = [&]() -> std::pair<QPointer<QWidget>, QRect> {
            QPointer<QWidget> m = fall == 1 ? static_cast<QWidget*>(kolonisations_fenster::instanz()) : vyk_einstellungen::zeige();
            ruhen();
            const QRect r = m ? rahmen_mindestens(m) : QRect();
            return {m, QRect(r.left(), r.top(), r.width(), m ? m->geometry().top() - r.top() : 0)};
        };
        QList<QPointer<QWidget>> davor;
        if (fall == 0) {
            auto [e, titel] = oeffnen();
            QVERIFY(e);
            e->close();
            ruhen();
            const auto satz = Grund_funktionen::cl_fenster_daten.at(fenster_nummer::high_val_explorer);
            satz->vom_spieler |= k_platz_vom_spieler;
            Seitenfenster::zeige(fenster::hval_explorer);
            QPointer<QWidget> hval = offenes(fenster::hval_explorer);
            QVERIFY(hval && QTest::qWaitForWindowExposed(hval));
            const QPoint darauf = titel.center() + (hval->geometry().topLeft() - rahmen_mindestens(hval).topLeft());
            hval->windowHandle()->setPosition(darauf);
            QTRY_COMPARE(hval->geometry().topLeft(), darauf);
            ruhen();
            davor << hval;
        } else if (fall == 1) {
            Seitenfenster::zeige(fenster::faellige_missionen);
            QPointer<QWidget> faellige = offenes(fenster::faellige_missionen);
            QVERIFY(faellige);
            ruhen();
            const QRect f = rahmen_mindestens(faellige);
            const auto satz = Grund_funktionen::cl_fenster_daten.at(fenster_nummer::kolonisations_fenster);
            satz->left = f.left() - 600;
            satz->top = f.top() + 30;
            davor << faellige;
        } else {
            for (const fenster f : {fenster::kompass, fenster::weg_punkt_aufnehmen, fenster::fc_routen}) {
                Seitenfenster::zeige(f);
                davor << offenes(f);
                QVERIFY(davor.constLast());
                ruhen();
            }
            haupt->move(haupt->x(), frei.top());
            ruhen();
        }
        auto [m, titel] = oeffnen();
        QVERIFY(m);
        if (fall == 1)
            QVERIFY2(QRect(int(Grund_funktionen::cl_fenster_daten.at(fenster_nummer::kolonisations_fenster)->left),
                           int(Grund_funktionen::cl_fenster_daten.at(fenster_nummer::kolonisations_fenster)->top), m->width(), 1)
                         .intersects(rahmen_mindestens(davor.constFirst())),
                     "Das Kolonisationsfenster läge mit seiner Titelleiste nicht unter den fälligen Missionen: die Zeile prüft hier nichts");
        QStringList fehler;
        if (!frei.contains(rahmen_mindestens(m)))
            fehler << QStringLiteral("%1 (%2) nicht ganz auf dem Bildschirm").arg(m->windowTitle(), text(rahmen_mindestens(m)));
        for (const QWidget* w : std::as_const(davor))
            if (rahmen_mindestens(w).intersects(titel))
                fehler << QStringLiteral("%1 (%2) über der Titelleiste von %3 (%4)").arg(w->windowTitle(), text(rahmen_mindestens(w)), m->windowTitle(), text(titel));
        QVERIFY2(fehler.isEmpty(), qPrintable(zelle + QStringLiteral(": ") + fehler.join(QStringLiteral("; "))));
        m->close();
    }

    // The help asked for from the main window, with the row at the top open: beside the main
    // window where the screen has room, and with its title bar below the windows over the game,
    // which stay in front of it.
    void hilfe_unter_der_oberen_reihe_data()
    {
        QTest::addColumn<QSize>("schirm");
        QTest::newRow("1280x800") << QSize(1280, 800);
        QTest::newRow("1366x768") << QSize(1366, 768);
    }
    void hilfe_unter_der_oberen_reihe()
    {
        QFETCH(QSize, schirm);
        const QString zelle = QString::fromUtf8(QTest::currentDataTag());
        if (schirm != schirm_des_laufs()) {
            QVERIFY2(auf_anderem_schirm(schirm, QStringLiteral("hilfe_unter_der_oberen_reihe"), zelle, {zelle}), qPrintable(zelle));
            return;
        }
        schirm_dienste dienste;
        zvf::definiere_grundvariablen();
        fenster_zugang::seitenfenster_verbinden();
        const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
        Korvane::lege_massstab_fest(frei.size());
        QPointer<Haupt_fenster> haupt = anordnung::haupt_fenster_zeigen(false);
        QVERIFY(QTest::qWaitForWindowExposed(haupt));
        QList<QPair<QString, QPointer<QWidget>>> reihe;
        for (const auto& [name, f] : {qMakePair(QStringLiteral("Kompass"), fenster::kompass),
                                      qMakePair(QStringLiteral("Wegpunkte"), fenster::weg_punkt_aufnehmen),
                                      qMakePair(QStringLiteral("FC-Sprung"), fenster::fc_routen)}) {
            Seitenfenster::zeige(f);
            reihe.append({name, offenes(f)});
            QVERIFY2(reihe.constLast().second, qPrintable(name));
        }
        QCoreApplication::processEvents();
        haupt->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(haupt));
        QVERIFY(help_viewer::zeige_seite(QStringLiteral("about:blank")));
        QPointer<help_viewer> hilfe = help_viewer::wenn_offen();
        QVERIFY(hilfe && hilfe->isVisible());
        QCoreApplication::processEvents();
        const QRect a = rahmen_mindestens(hilfe);
        QVERIFY2(frei.contains(a), qPrintable(QStringLiteral("%1: Hilfe (%2) nicht ganz auf dem Bildschirm").arg(zelle, text(a))));
        // Its title bar: the frame's top down to the window.
        const QRect titel(a.left(), a.top(), a.width(), hilfe->geometry().top() - a.top());
        for (const auto& [name, w] : std::as_const(reihe))
            QVERIFY2(!rahmen_mindestens(w).intersects(titel),
                     qPrintable(QStringLiteral("%1: %2 (%3) über der Titelleiste der Hilfe (%4)").arg(zelle, name, text(rahmen_mindestens(w)), text(titel))));
        anordnung::bild_der_zelle(schirm, haupt, reihe + QList<QPair<QString, QPointer<QWidget>>>{{QStringLiteral("Hilfe"), hilfe.data()}},
                       QStringLiteral("hilfe_%1.png").arg(zelle));
        hilfe->close();
    }
};

int main(int argc, char* argv[])
{
    const QSize schirm = schirm_des_laufs();
    QTemporaryDir ordner;
    if (!offscreen_schirm_festlegen(ordner, schirm))
        return 1;
    Korvane app(argc, argv);
    init_test_umgebung();
    Textdaten::definiere_texte();
    tst_seitenfenster_anordnung test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_seitenfenster_anordnung.moc"
