// The side-window table: the logic's controller reaches a window through its entry, "only if
// open" never builds one, and a window without an entry is left alone.

#include "core/fenster_positionen.h"
#include "core/textdaten.h"
#include "journal/seitenfenster.h"
#include "programm/module_zuruecksetzen.h"
#include "support/test_umgebung.h"
#include "support/ui/fenster_warten.h"
#include "support/ui/x_werkzeug.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/korvane_app.h"
#include "ui/app/seitenfenster_register.h"
#include "ui/gemeinsam/listen_kopf.h"
#include "ui/gemeinsam/zellen_delegat.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDeadlineTimer>
#include <QHeaderView>
#include <QTableView>
#include <QTreeView>
#include <QLabel>
#include <QLineEdit>
#include <QToolTip>
#include <QPointer>
#include <QProcess>
#include <QWindow>
#include <QScopeGuard>
#include <QSet>
#include <QStandardItemModel>
#include <QWidget>
#include <QtTest>

#include <optional>

using namespace korvane_test;
using Seitenfenster::fenster;
namespace reg = seitenfenster_register;

namespace {

std::optional<QString> xdotool(const QStringList& argumente) { return x_werkzeug(QStringLiteral("xdotool"), argumente); }

// Whether the window manager manages the X window `id`: it has put it in its normal state, having
// decided about its frame, its place and the focus.
bool verwaltet(WId id)
{
    const std::optional<QString> zustand =
        x_werkzeug(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(id), QStringLiteral("WM_STATE")});
    return zustand && zustand->contains(QStringLiteral("Normal"));
}

// The window that has the X server's keyboard focus now, as a number (a round trip to the
// server: what the window manager gave before it is in); empty when it cannot be asked.
QString tastatur_beim_server() { return xdotool({QStringLiteral("getwindowfocus")}).value_or(QString()); }

// Whether the X window `id` told the window manager, as it appeared, that it comes without any
// input of the player's (its last input time 0): a window manager that gives new windows the
// focus gives it none. (A window with a time of its own keeps it on a window of its own, and
// this one has none.)
bool ohne_eingabe_erschienen(WId id)
{
    const std::optional<QString> zeit = x_werkzeug(
        QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(id), QStringLiteral("_NET_WM_USER_TIME")});
    return zeit && zeit->endsWith(QStringLiteral("= 0"));
}

// Counts the mouse presses and releases that the window system brings to the window `fenster`.
class klick_zaehler : public QObject {
public:
    explicit klick_zaehler(QWidget* fenster) : m_fenster(fenster) { qApp->installEventFilter(this); }
    int gedrueckt = 0;
    int losgelassen = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if ((e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease) && e->spontaneous()
            && m_fenster && o == m_fenster->windowHandle())
            ++(e->type() == QEvent::MouseButtonPress ? gedrueckt : losgelassen);
        return false;
    }

private:
    QPointer<QWidget> m_fenster;
};

// The registered windows that are ordinary windows of the program, which the player brings to the
// front to work in, as the window table says; every other registered window stands over the game.
bool gewoehnliches_fenster(fenster f) { return Seitenfenster::daten(f).wie == Seitenfenster::lage::gewoehnlich; }

// One row for each registered window that stands over the game.
void zeilen_ueber_dem_spiel()
{
    QTest::addColumn<fenster>("f");
    fenster_zugang::seitenfenster_verbinden();
    for (const auto& [f, eintrag] : reg::alle())
        if (!gewoehnliches_fenster(f))
            QTest::newRow(qPrintable(Seitenfenster::name(f))) << f;
}

}

class tst_seitenfenster_register : public QObject {
    Q_OBJECT

    // The window of the stand-in entry and how often the entry built one.
    QPointer<QWidget> m_fenster;
    int m_gebaut = 0;

    reg::eintrag test_eintrag()
    {
        return {[this] {
                    if (!m_fenster) {
                        m_fenster = new QWidget();
                        m_fenster->setAttribute(Qt::WA_DeleteOnClose);
                        ++m_gebaut;
                    }
                    return m_fenster.data();
                },
                [this] { return m_fenster.data(); }, fenster_nummer::kompass_window};
    }

    // Before a window opens: the program has seen a change later than the player's last input that
    // the window manager knows of (the game's own input it never sees), as in a session where
    // the game has the keyboard; the game's window title changed, and the program has read the
    // change back. A window shown now would be newer than that input, so a window manager that
    // puts the focus on new windows would move it there, but for the window's request to show
    // without it.
    static void spaeter_als_die_letzte_eingabe(QWidget& spiel)
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            return;
        static int nummer = 0; // kein Modulzustand: only a fresh title for each change
        const QString titel = QStringLiteral("Spiel %1").arg(++nummer);
        spiel.setWindowTitle(titel);
        QTRY_VERIFY_WITH_TIMEOUT(x_werkzeug(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(spiel.winId()),
                                                                      QStringLiteral("WM_NAME")})
                                     .value_or(QString())
                                     .contains(titel),
                                 k_fenster_warte_ms);
        QTest::qWait(50);
    }

    // The game's window activated until the X server gives it the keyboard and keeps it there a
    // moment; false when it never does within the minute the window tests allow.
    static bool mit_der_tastatur_beim_server(QWidget& spiel)
    {
        const QString id = QString::number(spiel.winId());
        for (QDeadlineTimer frist(k_fenster_warte_ms); !frist.hasExpired();) {
            if (tastatur_beim_server() == id) {
                QTest::qWait(200);
                if (tastatur_beim_server() == id && QApplication::activeWindow() == &spiel)
                    return true;
            }
            spiel.activateWindow();
            QTest::qWait(100);
        }
        return false;
    }

    // The X server's keyboard focus on the game's window, and the game's field the program's
    // focus widget, also once the events of a change have come in.
    static void spiel_hat_die_tastatur(QWidget& spiel, QLineEdit* eingabe)
    {
        QCOMPARE(tastatur_beim_server(), QString::number(spiel.winId()));
        QTest::qWait(100);
        QCOMPARE(QApplication::activeWindow(), &spiel);
        QCOMPARE(QApplication::focusWidget(), eingabe);
    }

private slots:
    void initTestCase()
    {
        // The windows opened below take their texts from the text table, as in the program.
        if (Textdaten::e_alle_texte.isEmpty())
            Textdaten::definiere_texte();
        fenster_zugang::seitenfenster_verbinden();
    }
    void init()
    {
        Grund_funktionen::alle_module_zuruecksetzen();
        m_gebaut = 0;
    }
    // A row that failed halfway leaves its windows open (and a tool tip shown): closed here, so
    // the rows after it begin with none open, as the first did.
    void cleanup()
    {
        delete m_fenster;
        QToolTip::hideText();
        for (const auto& [f, eintrag] : reg::alle()) {
            if (!reg::wenn_offen(f))
                continue;
            reg::schliesse(f);
            QTRY_VERIFY2(!reg::wenn_offen(f), qPrintable(Seitenfenster::name(f) + QStringLiteral(" bleibt offen")));
        }
    }

    // Opened and closed by its enum through the logic's controller, as journal events do; a
    // second request shows the window that is open.
    void oeffnen_und_schliessen_ueber_die_tabelle()
    {
        reg::vorlaeufiger_eintrag eintrag(fenster::kompass, test_eintrag());
        Seitenfenster::zeige(fenster::kompass);
        QVERIFY(m_fenster && m_fenster->isVisible());
        QVERIFY(Seitenfenster::offen(fenster::kompass));
        QCOMPARE(reg::wenn_offen(fenster::kompass), m_fenster.data());
        Seitenfenster::zeige(fenster::kompass);
        QCOMPARE(m_gebaut, 1);

        Seitenfenster::schliesse_wenn_offen(fenster::kompass);
        QVERIFY(!Seitenfenster::offen(fenster::kompass));
        QTRY_VERIFY(!m_fenster);
        QVERIFY(!reg::wenn_offen(fenster::kompass));
    }

    // Asking for the window only if open, or closing it while none is open (the logic's flag
    // set from a read-in without windows), builds nothing.
    void nur_wenn_offen_baut_nie()
    {
        reg::vorlaeufiger_eintrag eintrag(fenster::kompass, test_eintrag());
        QVERIFY(!reg::wenn_offen(fenster::kompass));
        reg::schliesse(fenster::kompass);
        Seitenfenster::offen(fenster::kompass) = true;
        Seitenfenster::schliesse_wenn_offen(fenster::kompass);
        QCOMPARE(m_gebaut, 0);
        QVERIFY(!m_fenster);
        QVERIFY(!Seitenfenster::offen(fenster::kompass));
    }

    // A window without an entry (not built yet, or taken out): showing and closing it do
    // nothing and no window appears; the logic keeps its flag as before.
    void ohne_eintrag_geschieht_nichts_data()
    {
        QTest::addColumn<fenster>("f");
        QTest::newRow("Kompass") << fenster::kompass;
        QTest::newRow("Bio-Daten Planet") << fenster::bio_daten_planet;
        QTest::newRow("Kolonisation") << fenster::kolonisation;
        QTest::newRow("Prospektor ausgetragen") << fenster::prospektor;
    }
    void ohne_eintrag_geschieht_nichts()
    {
        QFETCH(fenster, f);
        reg::vorlaeufiger_eintrag ohne(f, std::nullopt);
        const qsizetype fenster_vorher = QApplication::topLevelWidgets().size();
        QVERIFY(!reg::finde(f));
        Seitenfenster::zeige(f);
        QVERIFY(Seitenfenster::offen(f));
        QVERIFY(!reg::wenn_offen(f));
        Seitenfenster::schliesse_wenn_offen(f);
        QVERIFY(!Seitenfenster::offen(f));
        QCOMPARE(QApplication::topLevelWidgets().size(), fenster_vorher);
    }

    // The stand-in entry ends with its holder: the entry before is back, or none.
    void vorlaeufiger_eintrag_endet_mit_dem_test()
    {
        const reg::eintrag* prospektor = reg::finde(fenster::prospektor);
        QVERIFY(prospektor && prospektor->satz_nummer);
        QVERIFY(reg::finde(fenster::kompass));
        {
            reg::vorlaeufiger_eintrag ersetzt(fenster::prospektor, test_eintrag());
            reg::vorlaeufiger_eintrag ohne(fenster::kompass, std::nullopt);
            {
                reg::vorlaeufiger_eintrag neu(fenster::kompass, test_eintrag());
                QCOMPARE(reg::finde(fenster::prospektor)->satz_nummer, std::optional<int>(fenster_nummer::kompass_window));
                QVERIFY(reg::finde(fenster::kompass));
            }
            QVERIFY(!reg::finde(fenster::kompass));
        }
        QCOMPARE(reg::finde(fenster::prospektor)->satz_nummer, std::optional<int>(fenster_nummer::anzeige_prospektor));
        QCOMPARE(reg::finde(fenster::kompass)->satz_nummer, std::optional<int>(fenster_nummer::kompass_window));
    }

    // Every window of the window table has its entry once the program has connected its side
    // windows (an area's `…_seitenfenster_anbinden()` called by `seitenfenster_verbinden`), and
    // its own opening and closing (by the window access, as the player's close button does) set
    // and clear its own open flag and no other window's.
    void jedes_fenster_der_tabelle_eingetragen_data()
    {
        QTest::addColumn<fenster>("f");
        for (const Seitenfenster::fenster_daten& z : Seitenfenster::k_fenster)
            QTest::newRow(z.name) << z.f;
    }
    void jedes_fenster_der_tabelle_eingetragen()
    {
        QFETCH(fenster, f);
        const reg::eintrag* e = reg::finde(f);
        QVERIFY2(e && e->fenster && e->fenster_wenn_offen,
                 qPrintable(Seitenfenster::name(f)
                            + QStringLiteral(": kein Eintrag im Fensterregister; sein Bereich trägt es in seinem "
                                             "…_seitenfenster_anbinden() ein, das fenster_zugang::seitenfenster_verbinden() aufruft")));
        const auto andere_offen = [f] {
            QStringList offen;
            for (const Seitenfenster::fenster_daten& z : Seitenfenster::k_fenster)
                if (z.f != f && *z.offen)
                    offen << QString::fromLatin1(z.name);
            return offen;
        };
        reg::zeige(f);
        QPointer<QWidget> w = reg::wenn_offen(f);
        QVERIFY(w && w->isVisible());
        QVERIFY2(Seitenfenster::offen(f), qPrintable(Seitenfenster::name(f) + QStringLiteral(": sein Öffnen setzt sein Offen-Kennzeichen nicht")));
        QVERIFY2(andere_offen().isEmpty(), qPrintable(Seitenfenster::name(f) + QStringLiteral(" geöffnet, und offen heißen auch: ")
                                                       + andere_offen().join(QStringLiteral(", "))));
        reg::schliesse(f);
        QTRY_VERIFY(!reg::wenn_offen(f));
        QVERIFY2(!Seitenfenster::offen(f),
                 qPrintable(Seitenfenster::name(f) + QStringLiteral(": sein Schließen löscht sein Offen-Kennzeichen nicht")));
    }

    // Every window the program registers opens and closes by its enum, and the window its
    // "only if open" accessor returns is the one its factory built. Each has a window record of
    // its own, which the window positions editor edits.
    void eingetragene_fenster_data()
    {
        QTest::addColumn<fenster>("f");
        fenster_zugang::seitenfenster_verbinden();
        QVERIFY(!reg::alle().empty());
        for (const auto& [f, eintrag] : reg::alle())
            QTest::newRow(qPrintable(Seitenfenster::name(f))) << f;
    }
    void eingetragene_fenster()
    {
        QFETCH(fenster, f);
        const reg::eintrag* e = reg::finde(f);
        QVERIFY(e);
        QVERIFY(!reg::wenn_offen(f));

        Seitenfenster::zeige(f);
        QPointer<QWidget> w = reg::wenn_offen(f);
        QVERIFY(w && w->isVisible());
        QCOMPARE(e->fenster(), w.data());

        Seitenfenster::schliesse_wenn_offen(f);
        QTRY_VERIFY(!reg::wenn_offen(f));
        QVERIFY(!w || !w->isVisible());
    }
    // Closed and shown again in one step, while the closed window still waits to be deleted (as
    // the carrier countdown does when the fourth request off the route stops the route): one
    // window of the kind stays on screen once the closed one is gone, the logic's flag is set,
    // and "only if open" returns that window; closing it then clears the flag.
    void schliessen_und_gleich_wieder_zeigen_data() { eingetragene_fenster_data(); }
    void schliessen_und_gleich_wieder_zeigen()
    {
        QFETCH(fenster, f);
        Seitenfenster::zeige(f);
        QPointer<QWidget> erstes = reg::wenn_offen(f);
        QVERIFY(erstes && erstes->isVisible());
        const QString art = QString::fromLatin1(erstes->metaObject()->className());

        Seitenfenster::schliesse_wenn_offen(f);
        Seitenfenster::zeige(f);
        QTRY_VERIFY(!erstes);
        QPointer<QWidget> w = reg::wenn_offen(f);
        QVERIFY(w && w->isVisible());
        QVERIFY(Seitenfenster::offen(f));
        int sichtbar = 0;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && QString::fromLatin1(t->metaObject()->className()) == art)
                ++sichtbar;
        QCOMPARE(sichtbar, 1);

        Seitenfenster::schliesse_wenn_offen(f);
        QTRY_VERIFY(!w);
        QVERIFY(!reg::wenn_offen(f));
        QVERIFY(!Seitenfenster::offen(f));
    }

    // The windows that stand over the game show and take a click without taking the keyboard
    // from the window that has it (the game): the window system is asked not to give them the
    // focus (a click, hovering and scrolling need none), and showing them does not activate them.
    void ueber_dem_spiel_ohne_tastatur_data() { zeilen_ueber_dem_spiel(); }
    void ueber_dem_spiel_ohne_tastatur()
    {
        QFETCH(fenster, f);
        QWidget spiel;
        auto* eingabe = new QLineEdit(&spiel);
        spiel.show();
        spiel.activateWindow();
        KORVANE_WARTE_AKTIV(&spiel);
        // Under X11 also at the X server, and for good: the window manager may settle the focus
        // of the windows that came and went before only now, and is asked again.
        if (QGuiApplication::platformName() == QStringLiteral("xcb"))
            QVERIFY(mit_der_tastatur_beim_server(spiel));
        eingabe->setFocus();
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), eingabe, k_fenster_warte_ms);

        spaeter_als_die_letzte_eingabe(spiel);
        Seitenfenster::zeige(f);
        QPointer<QWidget> w = reg::wenn_offen(f);
        QVERIFY(w && w->isVisible());
        KORVANE_WARTE_GEZEIGT(w);
        QVERIFY(w->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
        QVERIFY(w->windowHandle() && w->windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
        QVERIFY(w->testAttribute(Qt::WA_ShowWithoutActivating));

        // Under X11 (the run under a real X server with a window manager) the game keeps the
        // keyboard when the window shows and when the player clicks it: the click goes through the
        // X server, so the window manager decides about the focus as it does for a player. The
        // offscreen platform activates every window it shows, whatever it asks, and its clicks
        // reach the widget without any window manager.
        if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
            QTRY_VERIFY_WITH_TIMEOUT(verwaltet(w->winId()), k_fenster_warte_ms);
            QVERIFY(ohne_eingabe_erschienen(w->winId()));
            spiel_hat_die_tastatur(spiel, eingabe);
            if (QTest::currentTestFailed())
                return;

            // Clicked near its top left corner, where the X server has the window now; once more
            // should the window manager or the program still have been moving it.
            klick_zaehler klicks(w);
            for (int versuch = 0; versuch < 3 && klicks.losgelassen == 0; ++versuch) {
                QVERIFY(xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(w->winId()),
                                 QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("click"), QStringLiteral("1")}));
                // Clicked again where it did not arrive; the check after the tries names it.
                static_cast<void>(QTest::qWaitFor([&klicks] { return klicks.losgelassen > 0; }, 5000));
            }
            QVERIFY(klicks.gedrueckt > 0 && klicks.losgelassen > 0);
            spiel_hat_die_tastatur(spiel, eingabe);
            if (QTest::currentTestFailed())
                return;

            // Opened again after the click, as the game's events open it.
            Seitenfenster::schliesse_wenn_offen(f);
            QTRY_VERIFY(!reg::wenn_offen(f));
            spaeter_als_die_letzte_eingabe(spiel);
            Seitenfenster::zeige(f);
            w = reg::wenn_offen(f);
            QVERIFY(w);
        KORVANE_WARTE_GEZEIGT(w);
            QTRY_VERIFY_WITH_TIMEOUT(verwaltet(w->winId()), k_fenster_warte_ms);
            QVERIFY(ohne_eingabe_erschienen(w->winId()));
            spiel_hat_die_tastatur(spiel, eingabe);
            if (QTest::currentTestFailed())
                return;
            // The keyboard still reaches the game's field.
            const QString vorher = eingabe->text();
            QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), QStringLiteral("k")}));
            QTRY_COMPARE_WITH_TIMEOUT(eingabe->text(), vorher + QStringLiteral("k"), k_fenster_warte_ms);
        }

        Seitenfenster::schliesse_wenn_offen(f);
        QTRY_VERIFY(!reg::wenn_offen(f));
    }

    // Every registered window is an ordinary window of the program or stands over the game. One
    // over the game stays in front of the game when the game is brought to the front, and the
    // window system is told that it takes no keyboard; an ordinary one goes behind the game and
    // takes the keyboard as any window does. Under X11 as the window manager has it (its layer
    // above, its stacking, the input hint); the offscreen platform, which stacks nothing, gets
    // the same requests on the platform window. (That the keyboard stays with the game and that
    // tool tips come while the game is active, the tests below show by clicks and the pointer.)
    void ueber_dem_spiel_bleibt_vorn_data()
    {
        QTest::addColumn<fenster>("f");
        fenster_zugang::seitenfenster_verbinden();
        for (const auto& [f, eintrag] : reg::alle())
            QTest::newRow(qPrintable(Seitenfenster::name(f))) << f;
    }
    void ueber_dem_spiel_bleibt_vorn()
    {
        QFETCH(fenster, f);
        const bool vorn = !gewoehnliches_fenster(f);
        Seitenfenster::zeige(f);
        QPointer<QWidget> w = reg::wenn_offen(f);
        QVERIFY(w && w->isVisible());
        KORVANE_WARTE_GEZEIGT(w);
        if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
            QWindow* fenster_handle = w->windowHandle();
            QVERIFY(fenster_handle);
            QCOMPARE(fenster_handle->flags().testFlag(Qt::WindowStaysOnTopHint), vorn);
            QCOMPARE(fenster_handle->flags().testFlag(Qt::WindowDoesNotAcceptFocus), vorn);
        } else {
            // The game over the window's place, brought to the front as the player brings it.
            QWidget spiel;
            spiel.setWindowTitle(QStringLiteral("Spiel"));
            spiel.setGeometry(w->frameGeometry().adjusted(-20, -20, 20, 20));
            spiel.show();
            KORVANE_WARTE_GEZEIGT(&spiel);
            // The window manager takes as long as it takes on a busy machine, as in the other
            // window tests; what did not come in that time is told as seen.
            const QString id = QString::number(w->winId());
            const auto eigenschaft = [](const QString& fenster_id, const char* name) {
                return x_werkzeug(QStringLiteral("xprop"), {QStringLiteral("-id"), fenster_id, QString::fromLatin1(name)})
                    .value_or(QStringLiteral("(xprop ohne Antwort)"));
            };
            QVERIFY2(QTest::qWaitFor([&] { return verwaltet(w->winId()) && verwaltet(spiel.winId()); }, k_fenster_warte_ms),
                     qPrintable(QStringLiteral("Der Fenstermanager verwaltet nach %1 s nicht beide Fenster im Zustand Normal: "
                                               "Fenster %2; Spiel %3")
                                    .arg(k_fenster_warte_ms / 1000)
                                    .arg(eigenschaft(id, "WM_STATE"), eigenschaft(QString::number(spiel.winId()), "WM_STATE"))));
            const std::optional<QString> hinweis = x_werkzeug(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("WM_HINTS")});
            QVERIFY(hinweis);
            QVERIFY2(hinweis->contains(vorn ? QStringLiteral("input focus: False") : QStringLiteral("input focus: True")),
                     qPrintable(*hinweis));
            const auto zustand = [&] { return eigenschaft(id, "_NET_WM_STATE"); };
            QVERIFY2(QTest::qWaitFor([&] { return zustand().contains(QStringLiteral("_NET_WM_STATE_ABOVE")) == vorn; }, k_fenster_warte_ms),
                     qPrintable(QStringLiteral("Nach %1 s %2 _NET_WM_STATE_ABOVE erwartet, gesehen: %3")
                                    .arg(k_fenster_warte_ms / 1000)
                                    .arg(vorn ? QStringLiteral("mit") : QStringLiteral("ohne"), zustand())));
            // Which of the two the window manager stacks higher, once the game is raised.
            const auto stapel = [] {
                const QString liste = x_werkzeug(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")})
                                          .value_or(QString());
                QList<WId> ids;
                for (const QString& teil : liste.mid(liste.indexOf(u'#') + 1).split(u',', Qt::SkipEmptyParts))
                    ids.append(WId(teil.trimmed().toULongLong(nullptr, 16)));
                return ids;
            };
            const auto ueber_dem_spiel = [&] {
                const QList<WId> ids = stapel();
                const qsizetype fenster_platz = ids.indexOf(w->winId());
                const qsizetype spiel_platz = ids.indexOf(spiel.winId());
                return fenster_platz >= 0 && spiel_platz >= 0 ? std::optional<bool>(fenster_platz > spiel_platz) : std::nullopt;
            };
            const auto gesehen = [&] {
                const std::optional<bool> ueber = ueber_dem_spiel();
                QStringList ids;
                for (const WId i : stapel())
                    ids << (i == w->winId() ? QStringLiteral("Fenster") : i == spiel.winId() ? QStringLiteral("Spiel") : QString::number(i, 16));
                return QStringLiteral("%1 (Stapel von unten: %2)")
                    .arg(!ueber ? QStringLiteral("nicht beide im Stapel") : *ueber ? QStringLiteral("über dem Spiel") : QStringLiteral("unter dem Spiel"),
                         ids.join(QStringLiteral(", ")));
            };
            const QString erwartet = vorn ? QStringLiteral("über dem Spiel") : QStringLiteral("unter dem Spiel");
            QVERIFY(xdotool({QStringLiteral("windowraise"), QString::number(spiel.winId())}));
            QVERIFY2(QTest::qWaitFor([&] { return ueber_dem_spiel() == std::optional<bool>(vorn); }, k_fenster_warte_ms),
                     qPrintable(QStringLiteral("Nach %1 s %2 erwartet, gesehen: %3").arg(k_fenster_warte_ms / 1000).arg(erwartet, gesehen())));
            // And it stays so a moment later, when the window manager has settled.
            QTest::qWait(200);
            QVERIFY2(ueber_dem_spiel() == std::optional<bool>(vorn),
                     qPrintable(QStringLiteral("Einen Augenblick später %1 erwartet, gesehen: %2").arg(erwartet, gesehen())));
        }
        Seitenfenster::schliesse_wenn_offen(f);
        QTRY_VERIFY(!reg::wenn_offen(f));
    }

    // The windows over the game are never the active window (the game is): the pointer resting on
    // one of their controls still shows its tool tip, such as the capture button's whole reason
    // why a position was not taken, and on a window's list a cell's text drawn shortened shows
    // whole. The pointer moves as the player's does, so the tool tip comes only where the window
    // system's rule lets it come while another window is active. Each list is the window's own,
    // with its cell painter and headings, given a row whose texts are too long for their cells.
    void ueber_dem_spiel_mit_tool_tips_data() { zeilen_ueber_dem_spiel(); }
    void ueber_dem_spiel_mit_tool_tips()
    {
        QFETCH(fenster, f);
        QWidget spiel;
        // Away from the side windows, so that the pointer over them is not over the game.
        spiel.setGeometry(700, 560, 60, 30);
        spiel.show();
        KORVANE_WARTE_GEZEIGT(&spiel);
        Seitenfenster::zeige(f);
        QPointer<QWidget> w = reg::wenn_offen(f);
        QVERIFY(w && w->isVisible());
        KORVANE_WARTE_GEZEIGT(w);
        // The offscreen platform activates every window it shows; the game keeps the keyboard.
        QApplication::setActiveWindow(&spiel);
        QTRY_VERIFY(!w->isActiveWindow());
        const auto tipp_kommt = [](QWidget* ziel, QPoint ort, const QString& erwartet, const QString& wo) {
            // A tool tip told to go stays a moment: the next is seen only once it has gone.
            QToolTip::hideText();
            QTRY_VERIFY2(!QToolTip::isVisible(), qPrintable(wo + QStringLiteral(": der Tooltip davor bleibt")));
            QTest::mouseMove(ziel, ort - QPoint(2, 0));
            QTest::mouseMove(ziel, ort);
            QTRY_VERIFY2(QToolTip::isVisible(), qPrintable(wo + QStringLiteral(": kein Tooltip")));
            QVERIFY2(QToolTip::text() == erwartet, qPrintable(wo + QStringLiteral(": Tooltip \u201E") + QToolTip::text()
                                                               + QStringLiteral("\u201C statt \u201E") + erwartet + u'\u201C'));
            QToolTip::hideText();
        };

        QWidget* ziel = nullptr;
        for (QWidget* k : w->findChildren<QWidget*>())
            if ((qobject_cast<QLabel*>(k) || qobject_cast<QAbstractButton*>(k)) && k->isVisible() && k->width() > 8 && k->height() > 8) {
                ziel = k;
                break;
            }
        if (ziel) {
            const QString erwartet = QStringLiteral("Position ung\u00fcltig oder nicht vom Spiel gemeldet");
            ziel->setToolTip(erwartet);
            tipp_kommt(ziel, ziel->rect().center(), erwartet, ziel->objectName());
            if (QTest::currentTestFailed())
                return;
        }

        // The lists (the missions due, the goods on sale, the prospector's results, the system's
        // bio data, …): the first cell wide enough to point at, its text far wider than the cell.
        int listen = 0;
        for (QAbstractItemView* liste : w->findChildren<QAbstractItemView*>()) {
            if (qobject_cast<QHeaderView*>(liste) || !liste->isVisible() || !liste->model())
                continue;
            ++listen;
            const QString wo = Seitenfenster::name(f) + u' ' + liste->objectName();
            QAbstractItemModel* eigenes = liste->model();
            QStandardItemModel zeile(1, std::max(1, eigenes->columnCount()));
            for (int s = 0; s < zeile.columnCount(); ++s) {
                zeile.setHeaderData(s, Qt::Horizontal, eigenes->headerData(s, Qt::Horizontal));
                zeile.setItem(0, s, new QStandardItem(QStringLiteral("Spalte %1: ").arg(s) + QString(200, u'W')));
            }
            liste->setModel(&zeile);
            const auto zurueck = qScopeGuard([liste, eigenes] { liste->setModel(eigenes); });
            QCoreApplication::processEvents();
            int spalte = 0;
            while (spalte < zeile.columnCount() && liste->visualRect(zeile.index(0, spalte)).width() <= 8)
                ++spalte;
            QVERIFY2(spalte < zeile.columnCount(), qPrintable(wo + QStringLiteral(": keine Zelle breit genug zum Zeigen")));
            const QRect zelle = liste->visualRect(zeile.index(0, spalte));
            QVERIFY2(liste->viewport()->rect().contains(zelle.center()), qPrintable(wo + QStringLiteral(": Zelle nicht zu sehen")));
            tipp_kommt(liste->viewport(), zelle.center(), zeile.item(0, spalte)->text(), wo);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY2(ziel || listen > 0, "Weder Beschriftung noch Knopf noch Liste im Fenster");
        Seitenfenster::schliesse_wenn_offen(f);
        QTRY_VERIFY(!reg::wenn_offen(f));
    }

    // The lists of the windows over the game are drawn by the common cell painter and heading row,
    // whose tool tips (the whole text of a cell or heading drawn shortened) come while the game
    // is the active window; a painter of a list's own would draw its cut texts without one.
    void ueber_dem_spiel_mit_dem_gemeinsamen_maler_data() { zeilen_ueber_dem_spiel(); }
    void ueber_dem_spiel_mit_dem_gemeinsamen_maler()
    {
        QFETCH(fenster, f);
        Seitenfenster::zeige(f);
        QPointer<QWidget> w = reg::wenn_offen(f);
        QVERIFY(w);
        for (const QAbstractItemView* liste : w->findChildren<QAbstractItemView*>()) {
            if (qobject_cast<const QHeaderView*>(liste))
                continue;
            const QString wo = Seitenfenster::name(f) + u' ' + liste->objectName();
            QVERIFY2(qobject_cast<const zellen_delegat*>(liste->itemDelegate()), qPrintable(wo));
            for (int s = 0; liste->model() && s < liste->model()->columnCount(); ++s)
                QVERIFY2(qobject_cast<const zellen_delegat*>(liste->itemDelegateForColumn(s) ? liste->itemDelegateForColumn(s)
                                                                                               : liste->itemDelegate()),
                         qPrintable(wo));
            const QHeaderView* kopf = qobject_cast<const QTreeView*>(liste) ? qobject_cast<const QTreeView*>(liste)->header()
                                      : qobject_cast<const QTableView*>(liste) ? qobject_cast<const QTableView*>(liste)->horizontalHeader()
                                                                               : nullptr;
            QVERIFY2(!kopf || kopf->isHidden() || qobject_cast<const listen_kopf*>(kopf), qPrintable(wo));
        }
        Seitenfenster::schliesse_wenn_offen(f);
        QTRY_VERIFY(!reg::wenn_offen(f));
    }

    void fenster_saetze_sind_eigene()
    {
        QSet<int> saetze;
        for (const auto& [f, eintrag] : reg::alle()) {
            // The material overlay keeps its place for the run only and is not in the editor; the
            // bio windows keep no record of their own: they open under the interesting-planets window.
            if (f == fenster::mat_anzeige_kolonisation || f == fenster::bio_daten_planet || f == fenster::bios_im_system) {
                QVERIFY2(!eintrag.satz_nummer, qPrintable(Seitenfenster::name(f)));
                continue;
            }
            QVERIFY2(eintrag.satz_nummer, qPrintable(Seitenfenster::name(f)));
            const int nr = *eintrag.satz_nummer;
            // A number given without raising `letzte` has no record to keep its place in.
            QVERIFY2(nr > fenster_nummer::haupt_fenster && nr <= fenster_nummer::letzte,
                     qPrintable(QStringLiteral("%1: Fensternummer %2 liegt nicht in 1 bis fenster_nummer::letzte (%3)")
                                    .arg(Seitenfenster::name(f))
                                    .arg(nr)
                                    .arg(fenster_nummer::letzte)));
            QVERIFY2(!saetze.contains(nr), qPrintable(Seitenfenster::name(f)));
            saetze.insert(nr);
        }
    }
};

int main(int argc, char* argv[])
{
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_seitenfenster_register test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_seitenfenster_register.moc"
