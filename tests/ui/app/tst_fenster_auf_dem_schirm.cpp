// Every window and dialog of the program on its screen with its frame: on a 1366 by 768 and a
// 1920 by 1200 screen, at the factors 1, 1.33 and 1.75, and at the factor the start itself takes
// on the small screen for a large font (where it lowers the font). Each window is opened as the
// program opens it, at the place its record or its own opening gives it, and then measured.
//
// The offscreen screen is fixed for a run of the program; a row of the other screen runs the
// test program once more on that screen (KORVANE_TEST_SCHIRM=WxH) with only that row. Under a
// real X server (QT_QPA_PLATFORM=xcb) the screens are the server's: KORVANE_X11_SCHIRME names
// the display of each size ("1920x1200=:5.0 1366x768=:5.1"), and that row runs on it.
//
// What these runs cannot show: a window manager that frames a window where the program put it and
// reports no move, so that the widget never learns its frame and only the native window knows it
// (which the program reads for every window's place and for the main window's start place).
// openbox, the window manager of the test command, reports the frame to the widget as well: the
// program's places come out the same whether it reads the frame from the native window or from
// the widget, and a program that read it from the widget alone would pass here too.

#include "core/event_auswertung_zustand.h"
#include "core/fenster_vorgaben.h"
#include "core/uhr.h"
#include "core/grund_funktionen_zustand.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "programm/module_zuruecksetzen.h"
#include "support/missions_test_hilfe.h"
#include "support/test_umgebung.h"
#include "support/ui/gemeldete_plaetze.h"
#include "support/ui/schrift_auf_zeit.h"
#include "support/ui/offscreen_schirm.h"
#include "support/ui/alle_fenster.h"
#include "support/ui/anordnungs_tabelle.h"
#include "support/ui/fenster_warten.h"
#include "support/ui/rahmen_platz.h"
#include "support/ui/x_werkzeug.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/html_fenster.h"
#include "ui/app/korvane_app.h"
#include "ui/app/qt_plattform_dienste.h"
#include "ui/gemeinsam/massstab.h"
#include "journal/seitenfenster.h"
#include "ui/app/seitenfenster_anordnung.h"
#include "ui/app/seitenfenster_register.h"
#include "ui/gemeinsam/fenster_lage.h"
#include "ui/hauptfenster/haupt_fenster.h"
#include "ui/hauptfenster/haupt_fenster_layout.h"
#include "ui/gemeinsam/segment_knopf.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <optional>

#include <algorithm>

#include <signal.h>

using namespace korvane_test;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

constexpr QSize k_klein{1366, 768};
constexpr QSize k_gross{1920, 1200};
constexpr QSize k_720{1280, 720};

// QtTest's limit for one test function (QTEST_FUNCTION_TIMEOUT, else five minutes). Its watchdog
// does not start its clock again between the rows of a function: all rows of a function share it.
qint64 funktions_grenze_ms()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT", &ok);
    return ok && ms > 0 ? ms : 300000;
}

// What the rows of a function do besides waiting for the window system (building the windows,
// closing them, a run on the other screen starting), kept free of the limit they share.
constexpr qint64 k_ohne_warten_ms = 30000;
// What a run of one row on the other screen takes besides that row's waits: its start and end.
constexpr qint64 k_lauf_start_ms = 10000;
// The time its starter gives a run of one row on the other screen for that row's waits.
constexpr char k_zeilen_frist_variable[] = "KORVANE_TEST_ZEILEN_FRIST_MS";

bool unter_x11() { return qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QStringLiteral("xcb")); }

// The X display whose screen is `schirm` large, as KORVANE_X11_SCHIRME names it; empty for none.
QString x11_anzeige_fuer(QSize schirm)
{
    const QString gesucht = QStringLiteral("%1x%2=").arg(schirm.width()).arg(schirm.height());
    for (const QString& paar : qEnvironmentVariable("KORVANE_X11_SCHIRME").split(u' ', Qt::SkipEmptyParts))
        if (paar.startsWith(gesucht))
            return paar.mid(gesucht.size());
    return {};
}

// The screen of this run of the test program: KORVANE_TEST_SCHIRM ("1366x768"), else the large one.
QSize schirm_des_laufs() { return ::schirm_des_laufs(k_gross); }

// The real screen and the real text widths: the built-in places follow the screen, the windows'
// widths that follow their texts are measured as the program measures them.
struct schirm_dienste : AufzeichnendeDienste {
    qt_plattform_dienste echt;
    QList<bildschirm> bildschirme() override
    {
        const QRect g = QGuiApplication::primaryScreen()->geometry();
        return {bildschirm{g.left(), g.top(), g.width(), g.height()}};
    }
    double text_breite(const QString& text, const QString& schrift, double groesse) override
    {
        return echt.text_breite(text, schrift, groesse);
    }
};

QFont desktop_schrift(int punkte)
{
    QFont f = QApplication::font();
    f.setPointSize(punkte);
    return f;
}

// The program's windows: those of the window checks and the two web windows.
QList<fenster_fall> alle_fenster()
{
    QList<fenster_fall> liste = fenster_liste();
    liste.append({QStringLiteral("hilfe"), []() -> QWidget* {
                      help_viewer* f = help_viewer::instanz();
                      f->show();
                      return f;
                  }});
    liste.append({QStringLiteral("routen_planer"), []() -> QWidget* {
                      rs_routen_viewer* f = rs_routen_viewer::instanz();
                      f->show();
                      return f;
                  }});
    return liste;
}

// What is wrong with the place of window `name` (its frame `rahmen`) on the free room `frei`,
// empty when nothing is. A window that fits lies wholly within the room; one larger than the
// room, where that is allowed, keeps its title bar at the room's top left in the direction it is
// too large, and lies within the room in the other.
QString lage_fehler(const QString& name, const QRect& rahmen, const QRect& frei, bool groesser_erlaubt)
{
    const auto text = [&](const QString& was) {
        return QStringLiteral("%1: %2 (Rahmen %3,%4 %5x%6, frei %7,%8 %9x%10)")
            .arg(name, was)
            .arg(rahmen.left())
            .arg(rahmen.top())
            .arg(rahmen.width())
            .arg(rahmen.height())
            .arg(frei.left())
            .arg(frei.top())
            .arg(frei.width())
            .arg(frei.height());
    };
    const bool zu_breit = rahmen.width() > frei.width(), zu_hoch = rahmen.height() > frei.height();
    if ((zu_breit || zu_hoch) && !groesser_erlaubt)
        return text(QStringLiteral("größer als der Bildschirm"));
    if (zu_breit ? rahmen.left() != frei.left() : rahmen.left() < frei.left() || rahmen.right() > frei.right())
        return text(QStringLiteral("waagrecht nicht auf dem Bildschirm"));
    if (zu_hoch ? rahmen.top() != frei.top() : rahmen.top() < frei.top() || rahmen.bottom() > frei.bottom())
        return text(QStringLiteral("senkrecht nicht auf dem Bildschirm"));
    return {};
}

// The current row of test function `funktion` on its own screen `schirm`: this program once
// more, with that screen and only that row. False when it fails; its findings are shown here.
// `frist_ms` (when given) is what the row may take there in all: its waits get that less the
// run's start and end, and the run is ended when it is over.
bool auf_anderem_schirm(QSize schirm, const char* funktion, qint64 frist_ms = 0)
{
    QProcess lauf;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("KORVANE_TEST_SCHIRM"), QStringLiteral("%1x%2").arg(schirm.width()).arg(schirm.height()));
    const int grenze_ms = frist_ms > 0 ? int(frist_ms) : 240000;
    if (frist_ms > 0)
        umgebung.insert(QString::fromLatin1(k_zeilen_frist_variable), QString::number(std::max<qint64>(frist_ms - k_lauf_start_ms, 1000)));
    if (unter_x11()) {
        const QString anzeige = x11_anzeige_fuer(schirm);
        if (anzeige.isEmpty()) {
            qWarning().noquote() << QStringLiteral("Kein X-Bildschirm mit %1x%2 in KORVANE_X11_SCHIRME")
                                        .arg(schirm.width())
                                        .arg(schirm.height());
            return false;
        }
        umgebung.insert(QStringLiteral("DISPLAY"), anzeige);
    }
    lauf.setProcessEnvironment(umgebung);
    lauf.setProcessChannelMode(QProcess::MergedChannels);
    const QString name = QString::fromLatin1(funktion);
    lauf.start(QCoreApplication::applicationFilePath(), {name + QLatin1Char(':') + QString::fromUtf8(QTest::currentDataTag())});
    if (!lauf.waitForStarted(60000)) {
        qWarning().noquote() << QStringLiteral("Der Lauf auf %1x%2 startet nicht: %3").arg(schirm.width()).arg(schirm.height()).arg(lauf.errorString());
        return false;
    }
    const bool beendet = lauf.waitForFinished(grenze_ms);
    if (!beendet) {
        lauf.kill();
        lauf.waitForFinished(10000);
    }
    const QString ausgabe = QString::fromUtf8(lauf.readAll());
    const bool bestanden = beendet && lauf.exitStatus() == QProcess::NormalExit && lauf.exitCode() == 0
                           && ausgabe.contains(QStringLiteral("PASS   : tst_fenster_auf_dem_schirm::") + name);
    if (!bestanden) {
        // Why: a run that does not end, one that breaks off, one that ends with a failure.
        QString grund;
        if (!beendet)
            grund = QStringLiteral("endet nicht in %1 s").arg(grenze_ms / 1000);
        else if (lauf.exitStatus() != QProcess::NormalExit)
            grund = QStringLiteral("bricht ab (%1)").arg(lauf.errorString());
        else if (lauf.exitCode() != 0)
            grund = QStringLiteral("endet mit %1").arg(lauf.exitCode());
        else
            grund = QStringLiteral("meldet kein Bestehen");
        qWarning().noquote() << QStringLiteral("Der Lauf auf %1x%2 %3:").arg(schirm.width()).arg(schirm.height()).arg(grund);
        // The run's findings here, the rest of its output only where it found none.
        const QStringList befunde = korvane_test::befund_zeilen(ausgabe, {QStringLiteral("Bildschirm"), QStringLiteral("Rahmen")});
        for (const QString& z : befunde.isEmpty() ? ausgabe.split(u'\n') : befunde)
            qWarning().noquote() << z;
    }
    return bestanden;
}

// The process of the window manager of this run's display (openbox names itself on the root
// window), 0 when there is none.
pid_t fenstermanager()
{
    const QString antwort = x_werkzeug(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_OPENBOX_PID")}).value_or(QString());
    const qsizetype gleich = antwort.lastIndexOf(u'=');
    return gleich < 0 ? 0 : pid_t(antwort.mid(gleich + 1).trimmed().toLongLong());
}

// Stops the window manager for at most `ms`. The one who lets it run again is a process of its own,
// not this program's event loop: openbox stopped while it holds the X server (it does while it
// frames a window) leaves every other client waiting in its next round trip, this program
// included, so a timer here never fires; and a test that dies meanwhile would leave the window
// manager stopped for every test after it on this display.
bool fenstermanager_anhalten(pid_t wm, int ms)
{
    if (::kill(wm, SIGSTOP) != 0)
        return false;
    const QString schlaf = QString::number(ms / 1000.0, 'f', 3);
    if (QProcess::startDetached(QStringLiteral("setsid"),
                                {QStringLiteral("sh"), QStringLiteral("-c"),
                                 QStringLiteral("sleep %1; kill -CONT %2").arg(schlaf).arg(wm)}))
        return true;
    ::kill(wm, SIGCONT);
    return false;
}

QString lage_text(const QRect& r) { return QStringLiteral("%1,%2 %3x%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height()); }

// The frame where the widget says the window stands: its place and size with the frame its native
// window has from the window manager.
QRect widget_rahmen(const QWidget* w)
{
    const QWindow* f = w->windowHandle();
    return f ? w->geometry().marginsAdded(f->frameMargins()) : w->frameGeometry();
}

// What befell a window's place from the moment it is watched: each place the window system
// reported (the window manager's or the player's move) and each the program gave it, in order
// with their time. It tells a move the window manager never made from one the program gave back.
struct lage_verlauf : QObject {
    struct schritt {
        QPoint platz;
        bool vom_fenstersystem;
        qint64 ms;
    };
    explicit lage_verlauf(QWidget* w)
    {
        m_seit.start();
        w->installEventFilter(this);
    }
    QList<schritt> schritte;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Move)
            schritte.append({static_cast<QMoveEvent*>(e)->pos(), e->spontaneous(), m_seit.elapsed()});
        return false;
    }
    QString text() const
    {
        QStringList t;
        for (const schritt& s : schritte)
            t << QStringLiteral("%1 %2,%3 nach %4 ms")
                     .arg(s.vom_fenstersystem ? QStringLiteral("gemeldet") : QStringLiteral("vom Programm"))
                     .arg(s.platz.x())
                     .arg(s.platz.y())
                     .arg(s.ms);
        return t.isEmpty() ? QStringLiteral("nichts") : t.join(QStringLiteral(", "));
    }
    // Why a window that was dragged from `vorher` stands there again (or still): the window
    // system reported another place, which the program then gave back; or it reported none.
    QString ursache(QPoint vorher) const
    {
        for (qsizetype i = 0; i < schritte.size(); ++i) {
            if (!schritte.at(i).vom_fenstersystem || schritte.at(i).platz == vorher)
                continue;
            for (qsizetype j = i + 1; j < schritte.size(); ++j)
                if (!schritte.at(j).vom_fenstersystem)
                    return QStringLiteral("das Programm gab den Zug des Spielers zurück");
            return QStringLiteral("das Fenstersystem meldete den Zug, das Fenster steht doch wieder am alten Platz");
        }
        return QStringLiteral("der Fenstermanager meldete keinen Zug");
    }

private:
    QElapsedTimer m_seit;
};

}

class tst_fenster_auf_dem_schirm : public QObject {
    Q_OBJECT

    QFont m_grund;
    // The test function whose rows run now, and since when: its rows share QtTest's limit.
    QByteArray m_funktion;
    QElapsedTimer m_funktion_seit;

    // The rows of each test function's table, in their order, as its `_data` made them.
    QHash<QByteArray, QList<QByteArray>> m_zeilen;

    // A row of the table of the function whose `_data` runs, noted in `m_zeilen`.
    QTestData& neue_zeile(const QString& name)
    {
        const QByteArray tag = name.toUtf8();
        m_zeilen[QTest::currentTestFunction()].append(tag);
        return QTest::newRow(tag.constData());
    }

    // What the current row may wait in all, so that the waits of all rows of the function add up
    // within QtTest's limit for it: what is left of the limit, less what the rows do besides
    // waiting, shared equally by this row and the rows after it in the table. A row that ends
    // early leaves its time to those after it; a window manager that never answers ends each row
    // with its windows named, and every row still runs. A run of one row on the other screen
    // takes what its starter gave it.
    qint64 frist_der_zeile()
    {
        if (const QByteArray gegeben = qgetenv(k_zeilen_frist_variable); !gegeben.isEmpty())
            return gegeben.toLongLong();
        if (m_funktion != QTest::currentTestFunction() || !m_funktion_seit.isValid()) {
            m_funktion = QTest::currentTestFunction();
            m_funktion_seit.start();
        }
        const QList<QByteArray> zeilen = m_zeilen.value(m_funktion);
        const qsizetype hier = zeilen.indexOf(QByteArray(QTest::currentDataTag()));
        const qsizetype danach = hier < 0 ? 0 : zeilen.size() - hier - 1;
        const qint64 bleibt = funktions_grenze_ms() - k_ohne_warten_ms - m_funktion_seit.elapsed();
        return std::max<qint64>(bleibt / (danach + 1), 1000);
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
        Grund_funktionen::alle_module_zuruecksetzen();
    }

    // Every window lies on its screen with its frame. A window larger than the screen is allowed
    // only where the run could not be at that factor on that screen (the start lowers the font
    // until the main window fits) or where the window does not fit even at 9 points, and never
    // for a window the player may size whose least size fits.
    void jedes_fenster_auf_dem_schirm_data()
    {
        QTest::addColumn<QSize>("schirm");
        QTest::addColumn<double>("faktor"); // 0: the factor the start takes for the font
        QTest::addColumn<int>("desktop");
        QTest::addColumn<int>("einstellung");
        for (const QSize s : {k_klein, k_gross})
            for (const double f : {1.0, 1.33, 1.75})
                neue_zeile(QString::asprintf("%dx%d faktor %.2f", s.width(), s.height(), f)) << s << f << 9 << 0;
        // On the small screen the start caps the factor and lowers the font with it.
        neue_zeile(QStringLiteral("1366x768 Einstellung 16")) << k_klein << 0.0 << 9 << 16;
        neue_zeile(QStringLiteral("1366x768 Desktop 11")) << k_klein << 0.0 << 11 << 0;
    }
    void jedes_fenster_auf_dem_schirm()
    {
        QFETCH(QSize, schirm);
        QFETCH(double, faktor);
        QFETCH(int, desktop);
        QFETCH(int, einstellung);
        const qint64 frist_ms = frist_der_zeile();
        if (schirm != schirm_des_laufs()) {
            QVERIFY2(auf_anderem_schirm(schirm, "jedes_fenster_auf_dem_schirm", frist_ms),
                     qPrintable(QStringLiteral("Lauf auf %1x%2").arg(schirm.width()).arg(schirm.height())));
            return;
        }

        schirm_dienste dienste;
        QApplication::setFont(desktop_schrift(desktop));
        zvf::k_font_size = einstellung;
        // The records as the start makes them: built in for this screen, then at the run's factor.
        zvf::definiere_grundvariablen();
        fenster_zugang::seitenfenster_verbinden();
        const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
        if (faktor > 0) {
            massstab::setze_faktor(faktor);
            zvf::fenster_daten_an_faktor_anpassen(faktor);
        } else {
            Korvane::lege_massstab_fest(frei.size());
            QVERIFY2(massstab::schrift_kappe() > 0 && massstab::faktor() > 1.0,
                     qPrintable(QStringLiteral("Faktor %1, Schrift %2 pt").arg(massstab::faktor()).arg(massstab::schrift_kappe())));
        }
        // The main window with its menu and title bars fits at this factor: every run the start
        // allows on this screen.
        const QSize haupt = massstab::px(haupt_fenster_layout::k_entwurf)
                            + QSize(0, 2 * (QFontMetrics(QApplication::font()).height() + 8));
        const bool lauf_moeglich = haupt.width() <= frei.width() && haupt.height() <= frei.height();
        if (faktor == 0 || faktor == 1.0)
            QVERIFY(lauf_moeglich);

        QStringList fehler;
        // All waits of the row together stay within its share of QtTest's limit for the function
        // (see `frist_der_zeile`): a fault that keeps every window from its place ends the row
        // with the windows named, and the rows and functions after it still run.
        QDeadlineTimer frist(frist_ms);
        const auto warte_ms = [&frist] { return int(std::min<qint64>(k_fenster_warte_ms, frist.remainingTime())); };
        QStringList nicht_gekommen;
        for (const fenster_fall& fall : alle_fenster()) {
            if (frist.hasExpired()) {
                nicht_gekommen << fall.name;
                continue;
            }
            QPointer<QWidget> w = fall.oeffne();
            QVERIFY2(w, qPrintable(fall.name));
            if (const QString f = warte_bis_gezeigt(w, warte_ms()); !f.isEmpty()) {
                fehler << fall.name + QStringLiteral(": ") + f;
                continue;
            }
            QCoreApplication::processEvents();
            const auto fehler_der_lage = [&]() -> QString {
                if (!w)
                    return fall.name + QStringLiteral(": geschlossen");
                const QRect rahmen = fenster_rahmen(w);
                // Its size at 9 points, as the design gives it.
                const QSize entwurf = (QSizeF(rahmen.size()) / massstab::faktor()).toSize();
                const bool passt_nicht_bei_9 = entwurf.width() > frei.width() || entwurf.height() > frei.height();
                // A window the player may size is larger than the room only where its least size is.
                const QSize mindest = w->minimumSize() + rahmen.size() - w->size();
                const bool sizable = w->minimumSize() != w->maximumSize();
                const bool mindest_passt = mindest.width() <= frei.width() && mindest.height() <= frei.height();
                const bool groesser_erlaubt = (!lauf_moeglich || passt_nicht_bei_9) && !(sizable && mindest_passt);
                return lage_fehler(fall.name, rahmen, frei, groesser_erlaubt);
            };
            // Under a window manager a window is framed after it appears and may then be moved once
            // more with its frame: its place counts once the window system has framed it and the
            // place is right, or once that has not come in a long time.
            if (unter_x11() && !QTest::qWaitFor([&] { return w && !w->windowHandle()->frameMargins().isNull(); }, warte_ms())) {
                fehler << fall.name + QStringLiteral(": kein Rahmen vom Fenstermanager");
                continue;
            }
            // What stays wrong is told just below.
            static_cast<void>(QTest::qWaitFor([&] { return fehler_der_lage().isEmpty(); }, warte_ms()));
            if (const QString f = fehler_der_lage(); !f.isEmpty())
                fehler << f;
            // The colonisation window closes its overlay as it comes to the front, as meant (in
            // front it shows the list itself), and a window manager that answers late brings it
            // to the front only a while after it stood on the screen: the overlay, next, opens
            // once it is there.
            if (unter_x11() && fall.name == u"kolonisation"
                && !QTest::qWaitFor([&] { return w && QApplication::activeWindow() == w; }, warte_ms()))
                fehler << fall.name + QStringLiteral(": kommt nicht nach vorn");
        }
        if (!nicht_gekommen.isEmpty())
            fehler << QStringLiteral("nach %1 s nicht mehr geöffnet: %2")
                          .arg(frist_ms / 1000)
                          .arg(nicht_gekommen.join(QStringLiteral(", ")));
        for (const QString& f : std::as_const(fehler))
            qWarning().noquote() << f;
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("; "))));
    }

    // The main window at its record, and the compass (a side window over the game) at its
    // built-in place, under a window manager that answers late and then places the window
    // itself, after it framed it: the window manager is stopped as the window opens (0.6 s, as
    // on a busy machine, or 3 s), and a move to the screen's corner waits behind the opening (as
    // a window manager's own place that comes after its framing). The window ends at its place.
    // Right after it stands there the player drags it by its title bar: it stays where he put it.
    // Under X the window manager may also stall again right after it put the window in the
    // corner (1.5 s, as a starved one does), while the window asks to go back to its place; or its
    // report of the window at the program's place, out of date, reaches the window after the one of
    // its own place in the corner (the widget then already says the place it is given back, while
    // the X server has the window in the corner with its title bar above the screen). The window
    // ends at its place at the X server, as the widget says.
    // Offscreen the window system plays the window manager: its report of the corner right after
    // the window appeared is given back; the player's move once he has seen the window stays.
    void hauptfenster_haelt_seinen_platz_data()
    {
        QTest::addColumn<bool>("haupt");
        QTest::addColumn<int>("spaet_ms");
        QTest::addColumn<int>("stumm_ms"); // the window manager's stall after its own place
        QTest::addColumn<bool>("veraltet"); // a report of the program's place after the corner's
        for (const bool haupt : {true, false}) {
            const char* name = haupt ? "Hauptfenster" : "Kompass";
            for (const int spaet : {600, 3000})
                QTest::addRow("%s, Fenstermanager %d ms spät", name, spaet) << haupt << spaet << 0 << false;
            if (unter_x11()) {
                QTest::addRow("%s, Fenstermanager 600 ms spät, danach 1500 ms stumm", name) << haupt << 600 << 1500 << false;
                QTest::addRow("%s, Fenstermanager 600 ms spät, veraltete Meldung seines Platzes", name) << haupt << 600 << 0 << true;
            }
        }
    }
    void hauptfenster_haelt_seinen_platz()
    {
        QFETCH(bool, haupt);
        QFETCH(int, spaet_ms);
        QFETCH(int, stumm_ms);
        QFETCH(bool, veraltet);
        schirm_dienste dienste;
        zvf::definiere_grundvariablen();
        fenster_zugang::seitenfenster_verbinden();
        const fenster_positionen& h =
            *Grund_funktionen::cl_fenster_daten.at(haupt ? fenster_nummer::haupt_fenster : fenster_nummer::kompass_window);
        const QPoint platz(int(h.left), int(h.top));
        QVERIFY2(platz != QPoint(0, 0), "Der Satz des Fensters liegt schon in der Ecke");
        const QString name = haupt ? QStringLiteral("Hauptfenster") : QStringLiteral("Kompass");
        const auto oeffne = [&]() -> QPointer<QWidget> {
            if (!haupt) {
                Seitenfenster::zeige(Seitenfenster::fenster::kompass);
                return seitenfenster_register::alle().at(Seitenfenster::fenster::kompass).fenster_wenn_offen();
            }
            auto* f = new Haupt_fenster();
            f->setAttribute(Qt::WA_DeleteOnClose);
            f->setGeometry(QRect(platz, QSize(int(h.width), int(h.height))));
            f->show();
            return f;
        };
        const auto text = [](QPoint p) { return QStringLiteral("%1,%2").arg(p.x()).arg(p.y()); };

        if (!unter_x11()) {
            const QPoint spieler = platz + QPoint(150, 60);
            fenstermanager_nachbilden(true);
            const auto ohne = qScopeGuard([] { fenstermanager_nachbilden(false); });
            QPointer<QWidget> w = oeffne();
            QVERIFY2(w && w->isVisible(), qPrintable(name));
            KORVANE_WARTE_GEZEIGT(w);
            QCOMPARE(w->geometry().topLeft(), platz);
            // The window manager's own place, reported right after the window appeared.
            gemeldete_plaetze gemeldet(w->windowHandle());
            w->windowHandle()->setPosition(QPoint(0, 0));
            QVERIFY2(QTest::qWaitFor([&] { return !gemeldet.plaetze.isEmpty(); }, k_fenster_warte_ms),
                     "Das Fenstersystem meldet den Platz in der Ecke nicht");
            const auto steht = [&](QPoint p) { return w && w->geometry().topLeft() == p; };
            QVERIFY2(QTest::qWaitFor([&] { return steht(platz); }, k_fenster_warte_ms)
                         && (QTest::qWait(k_spieler_sieht_ms), steht(platz)),
                     qPrintable(QStringLiteral("%1 bei %2 statt an seinem Platz %3 (vom Fenstersystem in die Ecke gelegt)")
                                    .arg(name, w ? text(w->geometry().topLeft()) : QStringLiteral("-"), text(platz))));
            // The player moves it once he has seen it standing.
            w->windowHandle()->setPosition(spieler);
            const bool bleibt = QTest::qWaitFor([&] { return steht(spieler); }, k_fenster_warte_ms)
                                && (QTest::qWait(k_spieler_sieht_ms), steht(spieler));
            QVERIFY2(bleibt, qPrintable(QStringLiteral("Vom Spieler nach %1 gezogen, steht bei %2")
                                            .arg(text(spieler), w ? text(w->geometry().topLeft()) : QStringLiteral("-"))));
            return;
        }
        const pid_t wm = fenstermanager();
        QVERIFY2(wm > 0, "Kein openbox auf dieser Anzeige (_OPENBOX_PID)");
        const auto weiter = qScopeGuard([wm] { ::kill(wm, SIGCONT); });

        QVERIFY(fenstermanager_anhalten(wm, spaet_ms));
        QPointer<QWidget> w = oeffne();
        QVERIFY2(w && w->isVisible(), qPrintable(name));
        gemeldete_plaetze gemeldet(w->windowHandle());
        // The opening's requests on their way to the window manager, then the move behind them.
        QTest::qWait(300);
        QVERIFY(x_werkzeug(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), QString::number(w->winId()),
                                                       QStringLiteral("0"), QStringLiteral("0")}));
        QTest::qWait(spaet_ms - 300);
        QVERIFY(::kill(wm, SIGCONT) == 0);
        // The window at the X server at the window manager's own place: its inside at the screen's
        // corner, its frame beyond it (the frame's size is not asked of the toolkit, which may not
        // have taken the window manager's news yet).
        const auto in_der_ecke_beim_server = [&] {
            const std::optional<QRect> r = x_rahmen_direkt(w->winId());
            return r && !r->isEmpty() && r->left() <= 0 && r->top() <= 0;
        };
        if (veraltet) {
            // Once the X server has the window in the corner, the report of the program's place
            // follows the window manager's own. Meanwhile no event of the window system is
            // taken, so that the window manager's report waits before it, as it came.
            QDeadlineTimer bis(k_fenster_warte_ms);
            while (!bis.hasExpired() && !in_der_ecke_beim_server())
                QThread::msleep(10);
            QThread::msleep(100);
            QVERIFY2(x_meldet_platz(w->winId(), QRect(platz, w->size())), "Keine Verbindung zum X-Server");
        }

        // Its place with the frame now known: as the program shows every window, moved onto the
        // screen as far as its frame needs.
        const auto am_platz = [&]() -> QPoint {
            const QMargins m = w->windowHandle()->frameMargins();
            const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
            return {std::max(platz.x(), frei.left() + m.left()), std::max(platz.y(), frei.top() + m.top())};
        };
        // Where the widget says it stands, and where the X server has it: the toolkit takes a place
        // the program gives at once, whether or not the window ever gets there.
        const auto beim_server = [&] { return w ? x_rahmen_direkt(w->winId()) : std::nullopt; };
        const auto steht_am_platz = [&] {
            return w && ist_gerahmt(w) && w->geometry().topLeft() == am_platz() && beim_server() == widget_rahmen(w);
        };
        // The window manager's own place came: at the X server, or in its report (which openbox,
        // stopped meanwhile, may send only for the window's last place).
        QVERIFY2(QTest::qWaitFor([&] { return gemeldet.plaetze.contains(QPoint(0, 0)) || in_der_ecke_beim_server(); },
                                 k_fenster_warte_ms),
                 "Der Fenstermanager legt das Fenster nicht an seinen eigenen Platz");
        if (stumm_ms > 0)
            QVERIFY(fenstermanager_anhalten(wm, stumm_ms));
        const auto befund = [&] {
            QStringList t;
            for (QPoint p : std::as_const(gemeldet.plaetze))
                t << text(p);
            const std::optional<QRect> r = beim_server();
            return QStringLiteral("%1 bei %2 statt an seinem Platz %3, Rahmen beim X-Server bei %4, das Fenster meint %5 (gemeldet: %6)")
                .arg(name, w ? text(w->geometry().topLeft()) : QStringLiteral("-"), w ? text(am_platz()) : QString(),
                     r ? lage_text(*r) : QStringLiteral("-"), w ? lage_text(widget_rahmen(w)) : QStringLiteral("-"), t.join(u' '));
        };
        QVERIFY2(QTest::qWaitFor(steht_am_platz, k_fenster_warte_ms), qPrintable(befund()));

        // Right away the player drags it by its title bar, through the window manager (which
        // answers late as well, and tells the window only once he lets go), 150 by 60 pixels.
        // The press goes to what the X server has at the title bar: a window manager that answers
        // late has the frame there only a while after the window's own place is back. The place
        // and the frame are read anew at each look: a moment ago the program may still have been
        // giving back a place the window manager reported, and a frame taken then is not where
        // the title bar stands once it is back (the press would land inside the window).
        std::optional<QRect> im_server;
        QRect rahmen;
        QVERIFY2(QTest::qWaitFor([&] { return steht_am_platz() && (im_server = x_rahmen(w->winId())) == (rahmen = widget_rahmen(w)); },
                                 k_fenster_warte_ms),
                 qPrintable(QStringLiteral("%1: Rahmen beim X-Server bei %2 statt bei %3")
                                .arg(name, im_server ? lage_text(*im_server) : QStringLiteral("-"), lage_text(rahmen))));
        const QPoint vorher = w->geometry().topLeft();
        const QPoint titel(rahmen.center().x(), rahmen.top() + (w->geometry().top() - rahmen.top()) / 2);
        const QString x_schirm = qEnvironmentVariable("DISPLAY").section(u'.', 1, 1);
        const auto maus = [](const QStringList& was) { return bool(x_werkzeug(QStringLiteral("xdotool"), was)); };
        // He holds the button a second while he moves (a window manager stopped 0.7 s of every
        // second runs meanwhile), in one run of the tool while this program goes on.
        QStringList zug{QStringLiteral("mousemove"), QStringLiteral("--screen"), x_schirm.isEmpty() ? QStringLiteral("0") : x_schirm,
                        QString::number(titel.x()), QString::number(titel.y()), QStringLiteral("mousedown"), QStringLiteral("1")};
        for (int schritt = 0; schritt < 10; ++schritt)
            zug << QStringLiteral("sleep") << QStringLiteral("0.1") << QStringLiteral("mousemove_relative") << QStringLiteral("--")
                << QStringLiteral("15") << QStringLiteral("6");
        zug << QStringLiteral("mouseup") << QStringLiteral("1");
        lage_verlauf verlauf(w);
        // A press the window manager never answered he tries again, as a player does whose
        // window did not move: an openbox just back from a stall (the row that stops it 1.5 s
        // more) loses the first press at times, reporting no place and leaving its frame where
        // it was, while the program did nothing. A drag that was reported fails at once,
        // whatever became of it.
        constexpr int k_versuche = 3;
        constexpr int k_zug_warte_ms = 20000;
        for (int versuch = 1;; ++versuch) {
            {
                QProcess werkzeug;
                const auto loslassen = qScopeGuard([&] {
                    if (werkzeug.state() != QProcess::NotRunning) {
                        werkzeug.kill();
                        werkzeug.waitForFinished(1000);
                    }
                    maus({QStringLiteral("mouseup"), QStringLiteral("1")});
                });
                werkzeug.start(QStringLiteral("xdotool"), zug);
                QVERIFY2(QTest::qWaitFor([&] { return werkzeug.state() == QProcess::NotRunning; }, k_fenster_warte_ms)
                             && werkzeug.exitStatus() == QProcess::NormalExit && werkzeug.exitCode() == 0,
                         qPrintable(QStringLiteral("xdotool %1: %2").arg(zug.join(u' '), QString::fromLocal8Bit(werkzeug.readAllStandardError()))));
            }
            if (QTest::qWaitFor([&] { return w && w->geometry().topLeft() != vorher; }, k_zug_warte_ms))
                break;
            // Whose the fault is: a drag the program gave back, or one the window manager lost.
            const std::optional<QRect> beim_server = w ? x_rahmen(w->winId()) : std::nullopt;
            const bool verloren = w && verlauf.schritte.isEmpty() && beim_server == rahmen;
            const QString befund = QStringLiteral("%1 vom Spieler gezogen, bleibt bei %2: %3 (seit dem Drücken bei %4: %5; Rahmen "
                                                  "beim X-Server bei %6, vor dem Zug bei %7)")
                                       .arg(name, text(vorher), verlauf.ursache(vorher), text(titel), verlauf.text(),
                                            beim_server ? lage_text(*beim_server) : QStringLiteral("-"), lage_text(rahmen));
            if (!verloren || versuch == k_versuche)
                QFAIL(qPrintable(befund + (versuch > 1 ? QStringLiteral(", nach %1 Zügen").arg(versuch) : QString())));
            qWarning().noquote() << befund + QStringLiteral(": der Spieler zieht noch einmal");
        }
        // Once the window manager has told the whole way: the window's frame is where the X
        // server has it (a window manager that answers late tells it in pieces).
        QVERIFY2(QTest::qWaitFor([&] { return w && (im_server = x_rahmen(w->winId())) == widget_rahmen(w); }, k_fenster_warte_ms),
                 qPrintable(QStringLiteral("%1: Rahmen beim X-Server bei %2, das Fenster meint %3")
                                .arg(name, im_server ? lage_text(*im_server) : QStringLiteral("-"),
                                     w ? lage_text(widget_rahmen(w)) : QStringLiteral("-"))));
        const QPoint spieler = w ? w->geometry().topLeft() : QPoint();
        QVERIFY2(w && spieler != vorher && (QTest::qWait(k_spieler_sieht_ms), w && w->geometry().topLeft() == spieler),
                 qPrintable(QStringLiteral("%1 vom Spieler von %2 nach %3 gezogen, steht bei %4: %5 (seit dem Drücken: %6)")
                                .arg(name, text(vorher), text(spieler), w ? text(w->geometry().topLeft()) : QStringLiteral("-"),
                                     verlauf.ursache(vorher), verlauf.text())));
        // The pointer away from the title bars of the windows after it.
        const QSize schirm = QGuiApplication::primaryScreen()->size();
        maus({QStringLiteral("mousemove"), QStringLiteral("--screen"), x_schirm.isEmpty() ? QStringLiteral("0") : x_schirm,
              QString::number(schirm.width() - 2), QString::number(schirm.height() - 2)});
    }

    // A shown window that the program makes larger, so that its lower edge would reach below the
    // screen (the main window's layout growing to its menu bar at the font): it moves up onto the
    // screen with its frame and keeps its new size.
    void gewachsenes_fenster_bleibt_auf_dem_schirm()
    {
        schirm_dienste dienste;
        QWidget w;
        w.setWindowTitle(QStringLiteral("Korvane: wachsend"));
        const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
        w.setGeometry(frei.left() + 100, frei.bottom() - 300, 400, 200);
        w.show();
        KORVANE_WARTE_GEZEIGT(&w);
        QCoreApplication::processEvents();
        QCOMPARE(lage_fehler(w.windowTitle(), fenster_rahmen(&w), frei, false), QString());
        const int links = w.x();
        w.resize(400, 380);
        QTRY_COMPARE_WITH_TIMEOUT(lage_fehler(w.windowTitle(), fenster_rahmen(&w), frei, false), QString(), k_fenster_warte_ms);
        QCOMPARE(w.size(), QSize(400, 380));
        QCOMPARE(w.x(), links);
    }

    // A shown and framed window that the program moves so that its own lower edge lies on the
    // screen's lower edge, as a window placing itself against the screen alone does (the screen
    // knows no frame; "Bio-Daten im System" does so each time its rows come in): it comes up onto
    // the screen with its whole frame, keeping its size and its left edge, whether it may be sized
    // (a lower frame edge of 5 under openbox) or not. A window the player pushes partly off the
    // screen stays where he put it.
    void verschobenes_fenster_bleibt_auf_dem_schirm_data()
    {
        QTest::addColumn<bool>("fest");
        QTest::addColumn<bool>("vom_spieler");
        QTest::newRow("größenveränderlich, vom Programm") << false << false;
        QTest::newRow("fest, vom Programm") << true << false;
        QTest::newRow("größenveränderlich, vom Spieler") << false << true;
    }
    void verschobenes_fenster_bleibt_auf_dem_schirm()
    {
        QFETCH(bool, fest);
        QFETCH(bool, vom_spieler);
        schirm_dienste dienste;
        QWidget w;
        w.setWindowTitle(QStringLiteral("Korvane: verschoben"));
        if (fest)
            w.setFixedSize(400, 200);
        const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
        w.setGeometry(frei.left() + 100, frei.top() + 100, 400, 200);
        w.show();
        KORVANE_WARTE_GEZEIGT(&w);
        if (unter_x11())
            QVERIFY2(QTest::qWaitFor([&] { return !w.windowHandle()->frameMargins().isNull(); }, 60000),
                     "kein Rahmen vom Fenstermanager");
        QTRY_COMPARE(lage_fehler(w.windowTitle(), fenster_rahmen(&w), frei, false), QString());
        const QRect rahmen_vorher = fenster_rahmen(&w);
        const QPoint ziel(frei.left() + 150, frei.bottom() + 1 - 200);
        if (vom_spieler) {
            // Dragged half off the screen: the window system moves it.
            const QPoint vorher = w.pos();
            w.windowHandle()->setPosition(ziel + QPoint(0, 100));
            QTRY_VERIFY(w.pos() != vorher);
            QTest::qWait(300);
            const QPoint gelegt = w.pos();
            QVERIFY(fenster_rahmen(&w).bottom() > frei.bottom() + 50);
            QTest::qWait(500);
            QCOMPARE(w.pos(), gelegt);
            return;
        }
        // Moved once within the screen first, as such a window is with each of its updates: the
        // move to the lower edge is not the first since it was framed.
        w.setGeometry(w.geometry().translated(10, 10));
        QTRY_COMPARE(fenster_rahmen(&w).topLeft(), rahmen_vorher.topLeft() + QPoint(10, 10));
        QTest::qWait(200);
        w.setGeometry(QRect(ziel, w.size()));
        QTRY_COMPARE(lage_fehler(w.windowTitle(), fenster_rahmen(&w), frei, false), QString());
        QCOMPARE(w.size(), QSize(400, 200));
        QCOMPARE(w.geometry().left(), ziel.x());
        // Only as far up as its frame needs.
        QCOMPARE(fenster_rahmen(&w).bottom(), frei.bottom());
    }

    // A window over the game that the layout moves away and back while the window manager answers
    // late, then away again: the answer to its first move comes before that, so that the widget
    // stands at that place once more as the layout gives it again, while the place of the move
    // back is still to come (the window manager's owed answer, or the window's hold giving back
    // the place it holds). The window ends where the layout put it last, not at the place of the
    // move back (under the main window, which stands over it now). The main window's moves come
    // as reports of the window system (as the player's drags do), so that the window manager owes
    // the window's moves alone, in their order. Without a window manager (offscreen) the program's
    // stand-in for one holds the places, and the reports are the window system's own.
    void spaete_antwort_nimmt_den_platz_nicht()
    {
        schirm_dienste dienste;
        zvf::definiere_grundvariablen();
        fenster_zugang::seitenfenster_verbinden();
        Korvane::lege_massstab_fest(QGuiApplication::primaryScreen()->availableGeometry().size());
        QPointer<Haupt_fenster> haupt = anordnung::haupt_fenster_zeigen();
        KORVANE_WARTE_GEZEIGT(haupt);
        // The stand-in only for the window over the game: the main window's own hold would give
        // back the places reported for it below.
        if (!unter_x11())
            fenstermanager_nachbilden(true);
        const auto ohne = qScopeGuard([] { fenstermanager_nachbilden(false); });
        Seitenfenster::zeige(Seitenfenster::fenster::hval_explorer);
        QPointer<QWidget> w = seitenfenster_register::alle().at(Seitenfenster::fenster::hval_explorer).fenster_wenn_offen();
        QVERIFY(w && w->isVisible());
        KORVANE_WARTE_GEZEIGT(w);
        const auto steht = [&](QPoint p) {
            return w && w->geometry().topLeft() == p && (!unter_x11() || (ist_gerahmt(w) && x_rahmen_direkt(w->winId()) == fenster_rahmen(w)));
        };
        if (unter_x11()) {
            QVERIFY2(QTest::qWaitFor([&] { return haupt && ist_gerahmt(haupt) && w && steht(w->geometry().topLeft()); }, k_fenster_warte_ms),
                     "kein Rahmen vom Fenstermanager");
            // Past the hold of its opening, which gives back any other place the window system brings.
            QTest::qWait(2500);
        }
        const QPoint platz = w->geometry().topLeft();
        // The main window 40 px over the window's place (its lower right corner inside the
        // window's upper left one): the layout moves the window away.
        const QRect haupt_da = haupt->geometry();
        const QRect f = rahmen_mindestens(w), h = rahmen_mindestens(haupt);
        const QRect haupt_weg = haupt_da.translated(f.left() + 40 - h.right(), std::max(0, f.top() + 40 - h.bottom()));
        QVERIFY2(QGuiApplication::primaryScreen()->geometry().contains(haupt_weg.marginsAdded(haupt->windowHandle()->frameMargins())),
                 "Das Hauptfenster passt nicht über den Platz des Fensters");
        const auto lage = [&] {
            return QStringLiteral("bei %1, beim X-Server %2; Verlauf: %3")
                .arg(w ? lage_text(w->geometry()) : QStringLiteral("-"),
                     w && unter_x11() ? lage_text(x_rahmen_direkt(w->winId()).value_or(QRect())) : QStringLiteral("-"),
                     w ? seitenfenster_anordnung::verlauf(w).join(QStringLiteral(" | ")) : QString());
        };
        // A place of `o` as the window system reports it.
        const auto melde = [](QWidget* o, const QRect& r) {
            if (unter_x11())
                return x_meldet_platz(o->winId(), r);
            o->windowHandle()->setGeometry(r);
            return true;
        };
        pid_t wm = 0;
        if (unter_x11()) {
            wm = fenstermanager();
            QVERIFY2(wm > 0, "Kein openbox auf dieser Anzeige (_OPENBOX_PID)");
        }
        const auto weiter = qScopeGuard([wm] {
            if (wm > 0)
                ::kill(wm, SIGCONT);
        });
        if (wm > 0)
            QVERIFY(fenstermanager_anhalten(wm, 8000));
        QVERIFY(melde(haupt, haupt_weg));
        QVERIFY2(QTest::qWaitFor([&] { return w && w->geometry().topLeft() != platz; }, 2000),
                 qPrintable(QStringLiteral("Das Fenster macht dem Hauptfenster keinen Platz: ") + lage()));
        const QPoint beiseite = w->geometry().topLeft();
        QVERIFY(melde(haupt, haupt_da));
        QVERIFY2(QTest::qWaitFor([&] { return w && w->geometry().topLeft() == platz; }, 2000),
                 qPrintable(QStringLiteral("Das Fenster geht nicht an seinen Platz zurück: ") + lage()));
        if (wm > 0) {
            // The window manager's answer to the first move comes now, the one to the move back not yet.
            QVERIFY(melde(w, QRect(beiseite, w->size())));
            QVERIFY2(QTest::qWaitFor([&] { return w && w->geometry().topLeft() == beiseite; }, 2000),
                     qPrintable(QStringLiteral("Die Meldung kommt nicht an: ") + lage()));
            QVERIFY(melde(haupt, haupt_weg));
            QVERIFY(QTest::qWaitFor([&] { return haupt && haupt->geometry() == haupt_weg; }, 2000));
            QTest::qWait(200);
            QVERIFY(::kill(wm, SIGCONT) == 0);
        } else {
            // The main window's move and the late answer to the window's first move in one turn:
            // the layout gives the window that place before its hold gives back the move back's.
            QVERIFY(melde(haupt, haupt_weg));
            QVERIFY(melde(w, QRect(beiseite, w->size())));
        }
        const bool beiseite_stehend = QTest::qWaitFor([&] { return steht(beiseite); }, 10000) && (QTest::qWait(1500), steht(beiseite));
        QVERIFY2(beiseite_stehend, qPrintable(QStringLiteral("Das Fenster steht nicht bei %1,%2, wo das Programm es zuletzt hinlegte, sondern %3")
                                                  .arg(beiseite.x())
                                                  .arg(beiseite.y())
                                                  .arg(lage())));
    }

    // "Fällige Missionen" as it opens after a start with a mission due, at its built-in place
    // over the main window at its built-in place (9 points): its frame lies over no control of
    // the main window and over none of the windows at the top, of the mission goods on sale, of
    // the prospector or of the interesting planets at their built-in places; a click on the
    // centre of each tab of the main window lands on that tab and shows its page. Under a window
    // manager the click goes through the X server to whatever window lies on top there.
    void faellige_ueberdecken_nichts_data()
    {
        QTest::addColumn<QSize>("schirm");
        QTest::newRow("1366x768") << k_klein;
        QTest::newRow("1920x1200") << k_gross;
    }
    void faellige_ueberdecken_nichts()
    {
        QFETCH(QSize, schirm);
        if (schirm != schirm_des_laufs()) {
            QVERIFY2(auf_anderem_schirm(schirm, "faellige_ueberdecken_nichts"),
                     qPrintable(QStringLiteral("Lauf auf %1x%2").arg(schirm.width()).arg(schirm.height())));
            return;
        }
        schirm_dienste dienste;
        zvf::definiere_grundvariablen();
        fenster_zugang::seitenfenster_verbinden();
        Korvane::lege_massstab_fest(QGuiApplication::primaryScreen()->availableGeometry().size());
        QCOMPARE(massstab::faktor(), 1.0);
        Uhr::setze_jetzt(QDateTime(QDate(2026, 12, 14), QTime(12, 0), Qt::UTC));
        auto m = mission(1, 20261215084400);
        m->e_cmdr = QStringLiteral("Jameson");
        m->ziel_station = QStringLiteral("Abraham Lincoln Orbital");
        Event_auswertung::c_aktive_missionen = {m, mission(2, 20261214222800)};

        // With the help beside the program, as a player has it: the "?" buttons at the main
        // window's right show.
        zvf::flag_hilfe_ist_da = true;
        // As once the data are read.
        QPointer<Haupt_fenster> haupt = anordnung::haupt_fenster_zeigen();
        KORVANE_WARTE_GEZEIGT(haupt);
        QList<QPair<QString, QPointer<QWidget>>> andere;
        for (const auto& [name, f] : {qMakePair(QStringLiteral("Kompass"), Seitenfenster::fenster::kompass),
                                      qMakePair(QStringLiteral("Wegpunkte"), Seitenfenster::fenster::weg_punkt_aufnehmen),
                                      qMakePair(QStringLiteral("FC-Sprung"), Seitenfenster::fenster::fc_routen),
                                      qMakePair(QStringLiteral("Missionswaren"), Seitenfenster::fenster::missions_waren),
                                      qMakePair(QStringLiteral("Prospektor"), Seitenfenster::fenster::prospektor),
                                      qMakePair(QStringLiteral("Interessante Planeten"), Seitenfenster::fenster::hval_explorer)}) {
            Seitenfenster::zeige(f);
            QWidget* w = seitenfenster_register::alle().at(f).fenster_wenn_offen();
            QVERIFY2(w && w->isVisible(), qPrintable(name));
            andere.append({name, w});
        }
        // Last, as the start opens it.
        Seitenfenster::zeige(Seitenfenster::fenster::faellige_missionen);
        QPointer<QWidget> faellige = seitenfenster_register::alle().at(Seitenfenster::fenster::faellige_missionen).fenster_wenn_offen();
        QVERIFY(faellige && faellige->isVisible());
        KORVANE_WARTE_GEZEIGT(faellige);
        auto* leiste = haupt->findChild<segment_knopf*>(QStringLiteral("tp_main_tab_sb"));
        auto* seiten = haupt->findChild<QStackedWidget*>(QStringLiteral("tp_main_tab_pp"));
        QVERIFY(leiste && seiten && leiste->anzahl() == 6);

        const auto text = [](const QRect& a) {
            return QStringLiteral("%1,%2 %3x%4").arg(a.left()).arg(a.top()).arg(a.width()).arg(a.height());
        };
        // The main window's controls on screen: its title and menu bar, and every control of the
        // page shown, its tab strip and its status strip.
        const auto bedienelemente = [&]() {
            QList<QPair<QString, QRect>> liste;
            const QRect r = rahmen_mindestens(haupt);
            const int menue_unten = haupt->menuBar()->mapToGlobal(QPoint(0, haupt->menuBar()->height())).y();
            liste.append({QStringLiteral("Titel- und Menüleiste"), QRect(r.left(), r.top(), r.width(), menue_unten - r.top())});
            for (QWidget* c : haupt->findChildren<QWidget*>()) {
                if (!c->isVisibleTo(haupt) || c->window() != haupt.data())
                    continue;
                if (!(qobject_cast<QAbstractButton*>(c) || qobject_cast<QComboBox*>(c) || qobject_cast<QLineEdit*>(c)
                      || qobject_cast<QAbstractSpinBox*>(c) || qobject_cast<QAbstractItemView*>(c) || qobject_cast<QTextEdit*>(c)))
                    continue;
                const QString name = c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className()) : c->objectName();
                liste.append({name, QRect(c->mapToGlobal(QPoint(0, 0)), c->size())});
            }
            return liste;
        };
        const auto fehler_der_lage = [&]() -> QStringList {
            if (!haupt || !faellige)
                return {QStringLiteral("geschlossen")};
            const QRect f = rahmen_mindestens(faellige);
            QStringList fehler;
            if (!QRect(QPoint(0, 0), schirm).contains(f))
                fehler << QStringLiteral("Rahmen der fälligen Missionen (%1) nicht auf dem Bildschirm").arg(text(f));
            for (const auto& [name, r] : bedienelemente())
                if (r.intersects(f))
                    fehler << QStringLiteral("Rahmen der fälligen Missionen (%1) über %2 (%3)").arg(text(f), name, text(r));
            for (const auto& [name, w] : std::as_const(andere))
                if (w && rahmen_mindestens(w).intersects(f))
                    fehler << QStringLiteral("Rahmen der fälligen Missionen (%1) über %2 (%3)").arg(text(f), name, text(rahmen_mindestens(w)));
            return fehler;
        };
        if (unter_x11())
            QVERIFY2(QTest::qWaitFor([&] { return haupt && faellige && !haupt->windowHandle()->frameMargins().isNull()
                                                  && !faellige->windowHandle()->frameMargins().isNull(); }, 60000),
                     "kein Rahmen vom Fenstermanager");
        // Each page once, so that its controls count.
        for (int tab = 0; tab < leiste->anzahl(); ++tab) {
            leiste->setze_gewaehlt(tab);
            seiten->setCurrentIndex(tab);
            // What stays wrong is told just below.
            static_cast<void>(QTest::qWaitFor([&] { return fehler_der_lage().isEmpty(); }, unter_x11() ? 10000 : 0));
            const QStringList fehler = fehler_der_lage();
            for (const QString& f : fehler)
                qWarning().noquote() << leiste->segment_text(tab) << f;
            QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("; "))));
        }
        leiste->setze_gewaehlt(0);
        seiten->setCurrentIndex(0);
        // Each tab clicked at its centre: "Exploration" first, the tab the start's window covered.
        for (const int tab : {2, 1, 3, 4, 5, 0}) {
            QPushButton* knopf = leiste->segment(tab);
            const QPoint mitte = knopf->mapToGlobal(knopf->rect().center());
            if (unter_x11()) {
                // On the X screen of this run (the display's number after the dot), which the
                // pointer need not be on.
                const QString x_schirm = qEnvironmentVariable("DISPLAY").section(u'.', 1, 1);
                QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                                           {QStringLiteral("mousemove"), QStringLiteral("--screen"),
                                            x_schirm.isEmpty() ? QStringLiteral("0") : x_schirm, QString::number(mitte.x()),
                                            QString::number(mitte.y()), QStringLiteral("click"), QStringLiteral("1")}),
                         0);
            } else {
                // The offscreen platform knows no stacking: the click goes to the control there
                // unless the window over it takes it.
                QVERIFY2(!rahmen_mindestens(faellige).contains(mitte), qPrintable(leiste->segment_text(tab)));
                QTest::mouseClick(knopf, Qt::LeftButton, {}, knopf->mapFromGlobal(mitte));
            }
            QTRY_COMPARE_WITH_TIMEOUT(seiten->currentIndex(), tab, 5000);
            QCOMPARE(leiste->gewaehlt(), tab);
        }
    }

    // The compass, the waypoint capture window and the carrier jump window as they open at their
    // built-in places, over the main window at its built-in place: no two frames intersect, none
    // lies over the main window's title bar or menu bar, tab buttons or "?" buttons, each line of
    // them is centred on the screen where it stands above the main window or just below its menu
    // bar. Also on 1280 by 720 at the factor the start takes for a desktop font of 11 or 12
    // points or the setting 16, where the main window has no room below the row. Under a window
    // manager the main window keeps its place also where the window manager's answer to its
    // opening comes late.
    void obere_reihe_ueberdeckt_nichts_data()
    {
        QTest::addColumn<QSize>("schirm");
        QTest::addColumn<double>("faktor"); // 0: the factor the start takes for the font
        QTest::addColumn<int>("desktop");
        QTest::addColumn<int>("einstellung");
        for (const QSize s : {k_gross, k_klein, k_720})
            for (const double f : {1.0, 1.25, 1.75})
                neue_zeile(QString::asprintf("%dx%d faktor %.2f", s.width(), s.height(), f)) << s << f << 9 << 0;
        for (const QSize s : {k_klein, k_720}) {
            neue_zeile(QString::asprintf("%dx%d Desktop 11", s.width(), s.height())) << s << 0.0 << 11 << 0;
            neue_zeile(QString::asprintf("%dx%d Desktop 12", s.width(), s.height())) << s << 0.0 << 12 << 0;
            neue_zeile(QString::asprintf("%dx%d Einstellung 16", s.width(), s.height())) << s << 0.0 << 9 << 16;
        }
    }
    void obere_reihe_ueberdeckt_nichts()
    {
        QFETCH(QSize, schirm);
        QFETCH(double, faktor);
        QFETCH(int, desktop);
        QFETCH(int, einstellung);
        // All waits of the row together within its share of QtTest's limit for the function.
        const qint64 frist_ms = frist_der_zeile();
        if (schirm != schirm_des_laufs()) {
            QVERIFY2(auf_anderem_schirm(schirm, "obere_reihe_ueberdeckt_nichts", frist_ms),
                     qPrintable(QStringLiteral("Lauf auf %1x%2").arg(schirm.width()).arg(schirm.height())));
            return;
        }
        const QDeadlineTimer frist(frist_ms);
        const auto warte_ms = [&frist] { return int(std::min<qint64>(k_fenster_warte_ms, frist.remainingTime())); };
        schirm_dienste dienste;
        QApplication::setFont(desktop_schrift(desktop));
        zvf::k_font_size = einstellung;
        zvf::definiere_grundvariablen();
        fenster_zugang::seitenfenster_verbinden();
        if (faktor > 0) {
            massstab::setze_faktor(faktor);
            zvf::fenster_daten_an_faktor_anpassen(faktor);
        } else {
            Korvane::lege_massstab_fest(QGuiApplication::primaryScreen()->availableGeometry().size());
        }

        // The main window at its record, as the start shows it; it puts itself on the screen.
        QPointer<Haupt_fenster> haupt = new Haupt_fenster();
        haupt->setAttribute(Qt::WA_DeleteOnClose);
        const fenster_positionen& h = *Grund_funktionen::cl_fenster_daten.at(fenster_nummer::haupt_fenster);
        haupt->setGeometry(int(h.left), int(h.top), int(h.width), int(h.height));
        haupt->show();
        if (const QString f = warte_bis_gezeigt(haupt, warte_ms()); !f.isEmpty())
            QFAIL(qPrintable(f));
        QCoreApplication::processEvents();
        QVERIFY(haupt->menuBar() && haupt->menuBar()->isVisible());

        QList<QPair<QString, QPointer<QWidget>>> reihe_fenster;
        for (const auto& [name, f] : {qMakePair(QStringLiteral("Kompass"), Seitenfenster::fenster::kompass),
                                      qMakePair(QStringLiteral("Wegpunkte"), Seitenfenster::fenster::weg_punkt_aufnehmen),
                                      qMakePair(QStringLiteral("FC-Sprung"), Seitenfenster::fenster::fc_routen)}) {
            Seitenfenster::zeige(f);
            QWidget* w = seitenfenster_register::alle().at(f).fenster_wenn_offen();
            QVERIFY2(w && w->isVisible(), qPrintable(name));
            if (const QString f = warte_bis_gezeigt(w, warte_ms()); !f.isEmpty())
                QFAIL(qPrintable(f));
            reihe_fenster.append({name, w});
        }
        const auto text = [](const QRect& a) {
            return QStringLiteral("%1,%2 %3x%4").arg(a.left()).arg(a.top()).arg(a.width()).arg(a.height());
        };
        // What is wrong with the places, empty when nothing is.
        const auto fehler_der_lagen = [&]() -> QStringList {
            if (!haupt)
                return {QStringLiteral("Hauptfenster geschlossen")};
            const QRect r = rahmen_mindestens(haupt);
            // The title bar and the menu bar below it, with the frame's edges.
            const int menue_unten = haupt->menuBar()->mapToGlobal(QPoint(0, haupt->menuBar()->height())).y();
            const QRect titel(r.left(), r.top(), r.width(), menue_unten - r.top());
            QList<QPair<QString, QRect>> reihe;
            for (const auto& [name, w] : std::as_const(reihe_fenster)) {
                if (!w)
                    return {name + QStringLiteral(" geschlossen")};
                reihe.append({name, rahmen_mindestens(w)});
            }
            QStringList fehler;
            for (int i = 0; i < reihe.size(); ++i) {
                const auto& [name, rahmen] = reihe.at(i);
                if (rahmen.intersects(titel))
                    fehler << QStringLiteral("Rahmen %1 (%2) über der Titel- oder Menüleiste des Hauptfensters (%3)")
                                  .arg(name, text(rahmen), text(titel));
                for (int j = i + 1; j < reihe.size(); ++j)
                    if (rahmen.intersects(reihe.at(j).second))
                        fehler << QStringLiteral("Rahmen %1 (%2) über %3 (%4)")
                                      .arg(name, text(rahmen), reihe.at(j).first, text(reihe.at(j).second));
                if (!QRect(QPoint(0, 0), schirm).contains(rahmen))
                    fehler << QStringLiteral("Rahmen %1 (%2) nicht auf dem Bildschirm").arg(name, text(rahmen));
            }
            // None over the tab buttons or the "?" buttons.
            for (const QWidget* c : haupt->findChildren<QWidget*>()) {
                const QString n = c->objectName();
                if (!c->isVisibleTo(haupt) || !(qobject_cast<const segment_knopf*>(c) || n.startsWith(QStringLiteral("bb_zentraler_tab"))
                                                 || n.startsWith(QStringLiteral("BevelButton"))))
                    continue;
                const QRect g(c->mapToGlobal(QPoint(0, 0)), c->size());
                for (const auto& [name, rahmen] : std::as_const(reihe))
                    if (rahmen.intersects(g))
                        fehler << QStringLiteral("Rahmen %1 (%2) über %3 des Hauptfensters (%4)").arg(name, text(rahmen), n, text(g));
            }
            // Each line of the row centred on the screen, where the row stands above the main
            // window or where, laid into it, it clears the tab buttons; where it cannot, its
            // windows go apart to places that cover none of them.
            // Laid into the main window, the row's first line stands just below its menu bar as it
            // is drawn (the built-in places reckon with a menu bar as high as the design's).
            std::optional<int> erste_zeile;
            for (const auto& [name, rahmen] : std::as_const(reihe))
                if (rahmen.intersects(r))
                    erste_zeile = std::min(erste_zeile.value_or(rahmen.top()), rahmen.top());
            for (const auto& [name, rahmen] : std::as_const(reihe))
                if (erste_zeile && rahmen.top() == *erste_zeile && rahmen.top() != menue_unten)
                    fehler << QStringLiteral("Rahmen %1 (%2) im Hauptfenster nicht direkt unter seiner Menüleiste (bis %3)")
                                  .arg(name, text(rahmen))
                                  .arg(menue_unten - 1);
            QMap<int, QRect> zeilen;
            bool beisammen = true;
            for (const auto& [name, rahmen] : std::as_const(reihe)) {
                zeilen[rahmen.top()] = zeilen.value(rahmen.top(), rahmen) | rahmen;
                beisammen = beisammen && rahmen.top() <= menue_unten;
            }
            for (const QRect& z : std::as_const(zeilen))
                if (beisammen && std::abs(z.left() - (schirm.width() - 1 - z.right())) > 2)
                    fehler << QStringLiteral("Rahmen der Reihe (%1) nicht mittig").arg(text(z));
            return fehler;
        };
        // Under a window manager each window is framed after it appears, and the window manager's
        // answer to its opening may come later still on a busy machine: the places count once the
        // window system has framed every window and the places are right, or once that has not
        // come in a long time.
        QList<QPair<QString, QPointer<QWidget>>> alle{{QStringLiteral("Hauptfenster"), haupt.data()}};
        alle += reihe_fenster;
        if (unter_x11()) {
            QVERIFY2(QTest::qWaitFor([&] {
                         return std::all_of(alle.cbegin(), alle.cend(), [](const QPair<QString, QPointer<QWidget>>& w) {
                             return w.second && !w.second->windowHandle()->frameMargins().isNull();
                         });
                     }, warte_ms()),
                     "kein Rahmen vom Fenstermanager");
        }
        // What stays wrong is told just below, with whether the windows had come to rest by then:
        // each frame as the X server has it where the program has it, unchanged for a while (the
        // layout left them so), or not (a window manager that answers late had not yet brought
        // every place the program asked for: the check came before the layout had settled).
        constexpr qint64 k_ruhe_ms = 1600;
        QElapsedTimer gewartet, ruhig;
        gewartet.start();
        ruhig.start();
        QList<QRect> zuletzt;
        QStringList unruhig{QStringLiteral("noch nicht gesehen")};
        const auto lagen_jetzt = [&] {
            QList<QRect> l;
            QStringList anders;
            for (const auto& [name, w] : std::as_const(alle)) {
                const QRect x = w ? x_rahmen_direkt(w->winId()).value_or(QRect()) : QRect(), p = w ? fenster_rahmen(w) : QRect();
                l << x << p;
                if (x != p)
                    anders << QStringLiteral("%1 beim X-Server %2, beim Programm %3").arg(name, text(x), text(p));
            }
            if (l != zuletzt || !anders.isEmpty())
                ruhig.restart();
            zuletzt = l;
            unruhig = anders;
        };
        static_cast<void>(QTest::qWaitFor([&] {
            if (fehler_der_lagen().isEmpty())
                return true;
            if (unter_x11())
                lagen_jetzt();
            return false;
        }, warte_ms()));
        QStringList fehler = fehler_der_lagen();
        if (!fehler.isEmpty()) {
            // Every frame as it stands, so that a failure shows which window is where.
            QStringList lagen;
            for (const auto& [name, w] : std::as_const(alle))
                if (w)
                    lagen << QStringLiteral("%1 %2").arg(name, text(rahmen_mindestens(w)));
            fehler << QStringLiteral("Rahmen: ") + lagen.join(QStringLiteral(", "));
        }
        if (!fehler.isEmpty() && unter_x11()) {
            if (ruhig.elapsed() >= k_ruhe_ms)
                fehler << QStringLiteral("nach %1 ms Warten; die Fenster standen seit %2 ms still, wie der X-Server sie hat").arg(gewartet.elapsed()).arg(ruhig.elapsed());
            else
                fehler << QStringLiteral("nach %1 ms Warten (die Frist der Zeile) noch nicht zur Ruhe gekommen: %2")
                              .arg(gewartet.elapsed())
                              .arg(unruhig.isEmpty() ? QStringLiteral("die Lagen änderten sich vor %1 ms").arg(ruhig.elapsed()) : unruhig.join(QStringLiteral(", ")));
        }
        for (const QString& f : std::as_const(fehler))
            qWarning().noquote() << f;
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("; "))));
    }
};

int main(int argc, char* argv[])
{
    // An offscreen screen of this run's size (under X the server's screen).
    const QSize schirm = schirm_des_laufs();
    QTemporaryDir ordner;
    if (!unter_x11() && !offscreen_schirm_festlegen(ordner, schirm))
        return 1;
    Korvane app(argc, argv);
    init_test_umgebung();
    Textdaten::definiere_texte();
    tst_fenster_auf_dem_schirm test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fenster_auf_dem_schirm.moc"
