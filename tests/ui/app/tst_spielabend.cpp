// An evening of play as a player has it, on an X server with a window manager of this run's own
// (tests/ui/app/eigene_x_anzeige.sh starts one for the run's screen): the windows over the game
// open as play opens them and grow and shrink with their rows, "Bio-Daten auf Planet" shows one
// body after another, the pointer goes onto the heading, the first and the last row of the planets'
// bio list, the player turns every page, opens the settings and the colonisation window from the
// menu (and play goes on while each is open), the carrier jumps on to the next system, he drags the main window by its title bar and
// sizes it at its corner, and drags "Interessante Planeten" to each edge of the screen, pointing at
// its first and last bio rows there. After every step, once the window manager has framed and
// placed every window, the frames as the X server has them are checked as
// tests/support/ui/abend_pruefung.h says; besides:
// - the compass, capture and carrier jump windows stand in their row (at their places, or just
//   below the main window's menu bar where the row lies within the main window);
// - a window of the menu opens with its title bar clear of every window over the game; while it
//   is open, its controls are those it shows (read off its widgets);
// - "Bio-Daten im System" stands beside the row the pointer is on where a place there is clear,
//   else no further from it than its own larger side where a place that near spares what must stay
//   free and the others;
// - "Bio-Daten auf Planet", opened again at the next system, stands where it stood if that is
//   clear.
// A failure names the cell, the step and the window.
//
// The cells: the run's screen (KORVANE_TEST_SCHIRM, one of the six of the layout table) at the five
// font settings of that table (`abend`), and on 1280x800 and 1366x768 desktops in Noto Sans,
// Cantarell and Nimbus Sans at 10 and 11 points (`abend_in_desktop_familien`); a few cells once more
// under an openbox whose title bars are higher than its usual 20 pixels (tests/CMakeLists.txt).
// With KORVANE_BILDER_ORDNER naming a folder, the screen is drawn there after every step.

#include "core/event_auswertung_zustand.h"
#include "core/ed_body.h"
#include "core/grund_funktionen_zustand.h"
#include "core/textdaten.h"
#include "core/uhr.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "exploration/anzeige_modell.h"
#include "journal/seitenfenster.h"
#include "programm/module_zuruecksetzen.h"
#include "support/missions_test_hilfe.h"
#include "support/test_umgebung.h"
#include "support/ui/abend_pruefung.h"
#include "support/ui/alle_fenster.h"
#include "support/ui/anordnungs_tabelle.h"
#include "support/ui/fenster_warten.h"
#include "support/ui/offscreen_schirm.h"
#include "support/ui/rahmen_platz.h"
#include "support/ui/schrift_auf_zeit.h"
#include "support/ui/x_werkzeug.h"
#include "trade/prospektor.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/korvane_app.h"
#include "ui/app/seitenfenster_register.h"
#include "ui/einstellungen/einstellungs_fenster.h"
#include "ui/erkundung/bio_planet_fenster.h"
#include "ui/erkundung/bios_im_system_fenster.h"
#include "ui/erkundung/hval_fenster.h"
#include "ui/gemeinsam/haken_beschriftung.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/hauptfenster/haupt_fenster.h"
#include "ui/kolonisation/kolonisations_fenster.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTextEdit>
#include <QWindow>
#include <QtTest>

#include <functional>

using namespace korvane_test;
namespace zvf = zentrale_variablen_festlegungen;
namespace ea = Event_auswertung;
using Seitenfenster::fenster;
using abend::stand;
using abend::teil;
using abend::text;

namespace {

constexpr QSize k_schirme[] = {{1280, 720}, {1280, 800}, {1366, 768}, {1600, 900}, {1920, 1080}, {2560, 1440}};

struct schrift_fall {
    const char* name;
    int desktop;
    int einstellung;
};
constexpr schrift_fall k_schriften[] = {
    {"9 pt", 9, 0}, {"Desktop 10", 10, 0}, {"Desktop 11", 11, 0}, {"Desktop 12", 12, 0}, {"Einstellung 16", 9, 16}};

// The windows over the game the evening opens, in the order the checks name them.
struct teilnehmer {
    const char* name;
    fenster f;
};
constexpr teilnehmer k_fenster[] = {{"Kompass", fenster::kompass},
                                    {"Wegpunkte", fenster::weg_punkt_aufnehmen},
                                    {"FC-Sprung", fenster::fc_routen},
                                    {"Fällige Missionen", fenster::faellige_missionen},
                                    {"Missionswaren im Markt", fenster::missions_waren},
                                    {"Interessante Planeten", fenster::hval_explorer},
                                    {"Bio-Daten auf Planet", fenster::bio_daten_planet},
                                    {"Prospektor", fenster::prospektor},
                                    {"Bio-Daten im System", fenster::bios_im_system}};
constexpr int k_hval = 5, k_planet = 6, k_bios = 8;

bool unter_x11() { return QGuiApplication::platformName() == QStringLiteral("xcb"); }

// The real screen: the built-in places follow it.
struct schirm_dienste : AufzeichnendeDienste {
    QList<bildschirm> bildschirme() override
    {
        const QRect g = QGuiApplication::primaryScreen()->geometry();
        return {bildschirm{g.left(), g.top(), g.width(), g.height()}};
    }
};

QWidget* offenes(fenster f)
{
    const auto* e = seitenfenster_register::finde(f);
    QWidget* w = e && e->fenster_wenn_offen ? e->fenster_wenn_offen() : nullptr;
    return w && w->isVisible() ? w : nullptr;
}

// The frame of `w` as the X server has it (empty while it is not on the screen).
QRect x_rahmen_von(const QWidget* w)
{
    if (!w || !w->isVisible() || !w->windowHandle() || !w->windowHandle()->handle())
        return {};
    return x_rahmen_direkt(w->winId()).value_or(QRect());
}

// One X tool's run; false where it failed.
bool xdo(const QStringList& was) { return bool(x_werkzeug(QStringLiteral("xdotool"), was)); }

class spielabend {
public:
    spielabend(QString zelle, QRect frei) : m_zelle(std::move(zelle)), m_frei(frei)
    {
        // A window manager stopped 0.7 s of every second answers in pieces with pauses between.
        m_ruhe_ms = qEnvironmentVariable("KORVANE_SPAETER_FENSTERMANAGER") == QStringLiteral("1") ? 1600 : 200;
    }

    QStringList fehler;
    QPointer<Haupt_fenster> haupt;

    QWidget* fenster_von(int i) const { return offenes(k_fenster[i].f); }

    // Where every window stands now, as the X server has it.
    QList<stand> staende() const
    {
        QList<stand> l;
        for (int i = 0; i < int(std::size(k_fenster)); ++i)
            l.append({QString::fromUtf8(k_fenster[i].name), x_rahmen_von(fenster_von(i)), m_vom_spieler.value(i), i == k_bios});
        return l;
    }

    // What of the main window must stay free: of its frame (`teile::rahmen`) its title and menu
    // bars, its tab strip, "?" buttons and error line; the tab strips and "?" buttons of its page
    // that shows (`teile::seite`), or of those that do not (`teile::andere_seiten`), free once the
    // player turns to them.
    enum class teile { rahmen, seite, andere_seiten };
    QList<teil> frei_halten(teile welche = teile::rahmen) const
    {
        QList<teil> l;
        if (!haupt)
            return l;
        const QRect r = x_rahmen_von(haupt);
        const QMenuBar* leiste = haupt->menuBar();
        const int menue_unten = leiste->mapToGlobal(QPoint(0, leiste->height())).y();
        if (welche == teile::rahmen)
            l.append({QStringLiteral("Titel- und Menüleiste"), QRect(r.left(), r.top(), r.width(), menue_unten - r.top())});
        for (const QWidget* c : haupt->findChildren<QWidget*>()) {
            const QString n = c->objectName();
            if (c->width() <= 0 || c->height() <= 0)
                continue;
            if (!(qobject_cast<const segment_knopf*>(c) || n.startsWith(QStringLiteral("bb_zentraler_tab")) || n.startsWith(QStringLiteral("BevelButton"))
                  || n == QStringLiteral("la_fehleranzeige")))
                continue;
            // On a page of a page panel, shown or not; hidden for good.
            bool seite = false, verborgen = false, weg = false;
            for (const QWidget* p = c; p && p != haupt; p = p->parentWidget()) {
                const bool auf_seite = qobject_cast<const QStackedWidget*>(p->parentWidget());
                seite = seite || auf_seite;
                if (p->isHidden())
                    (auf_seite ? verborgen : weg) = true;
            }
            const teile art = !seite ? teile::rahmen : verborgen ? teile::andere_seiten : teile::seite;
            if (!weg && art == welche)
                l.append({n, QRect(c->mapToGlobal(QPoint(0, 0)), c->size())});
        }
        return l;
    }
    QList<teil> alles_frei_zu_haltende() const
    {
        return frei_halten(teile::rahmen) + frei_halten(teile::seite) + frei_halten(teile::andere_seiten);
    }

    // The windows of the menu the evening opens, those open.
    static QList<const QWidget*> offene_menue_fenster()
    {
        QList<const QWidget*> l;
        for (const QWidget* m : {static_cast<const QWidget*>(vyk_einstellungen::wenn_offen()),
                                 static_cast<const QWidget*>(kolonisations_fenster::wenn_offen())})
            if (m && m->isVisible())
                l << m;
        return l;
    }

    // The controls of the windows of the menu that are open, as they show (or, with
    // `haupt_fenster`, of the main window, on its page that shows and on those that do not), read
    // off their widgets: check boxes with their captions (which toggle them too), radio buttons,
    // buttons, fields and choices, each named by its text and its window.
    QList<teil> bedienelemente(bool haupt_fenster = false) const
    {
        QList<teil> l;
        for (const QWidget* m : haupt_fenster ? QList<const QWidget*>{haupt.data()} : offene_menue_fenster()) {
            if (!m)
                continue;
            QHash<const QWidget*, QString> beschriftung;
            for (const haken_beschriftung* b : m->findChildren<haken_beschriftung*>())
                if (b->box())
                    beschriftung.insert(b->box(), b->text());
            for (const QWidget* c : m->findChildren<QWidget*>()) {
                // A choice's or a number field's own line is theirs; on a page of a page panel that
                // does not show, or hidden for good.
                bool in_anderem = false, andere_seite = false, weg = false;
                for (const QWidget* p = c->parentWidget(); p && p != m; p = p->parentWidget())
                    in_anderem = in_anderem || qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p);
                for (const QWidget* p = c; p && p != m; p = p->parentWidget())
                    if (p->isHidden())
                        (qobject_cast<const QStackedWidget*>(p->parentWidget()) ? andere_seite : weg) = true;
                if (in_anderem || weg || (andere_seite && !haupt_fenster))
                    continue;
                QString art, was;
                if (const auto* b = qobject_cast<const haken_beschriftung*>(c); b && b->box()) {
                    art = QStringLiteral("Beschriftung");
                    was = b->text();
                } else if (const auto* k = qobject_cast<const QAbstractButton*>(c)) {
                    art = qobject_cast<const QCheckBox*>(c)      ? QStringLiteral("Haken")
                          : qobject_cast<const QRadioButton*>(c) ? QStringLiteral("Optionsknopf")
                                                                 : QStringLiteral("Knopf");
                    was = k->text().isEmpty() ? beschriftung.value(c) : k->text();
                } else if (const auto* a = qobject_cast<const QComboBox*>(c)) {
                    art = QStringLiteral("Auswahl");
                    was = a->currentText();
                } else if (const auto* f = qobject_cast<const QLineEdit*>(c)) {
                    art = QStringLiteral("Eingabefeld");
                    was = f->text();
                } else if (const auto* z = qobject_cast<const QAbstractSpinBox*>(c)) {
                    art = QStringLiteral("Eingabefeld");
                    was = z->text();
                } else if ((qobject_cast<const QTextEdit*>(c) && !qobject_cast<const QTextEdit*>(c)->isReadOnly())
                           || (qobject_cast<const QPlainTextEdit*>(c) && !qobject_cast<const QPlainTextEdit*>(c)->isReadOnly())) {
                    art = QStringLiteral("Eingabefeld");
                } else {
                    continue;
                }
                // What of it shows within its window (all of it, on a page that does not show).
                const QRect sichtbar = andere_seite ? c->rect() : c->visibleRegion().boundingRect();
                if (sichtbar.isEmpty())
                    continue;
                if (was.isEmpty())
                    was = c->objectName();
                l.append({QStringLiteral("%1 „%2“ von %3").arg(art, was.simplified(), m->windowTitle()),
                          QRect(c->mapToGlobal(sichtbar.topLeft()), sichtbar.size())});
            }
        }
        return l;
    }

    // Once the window manager has framed every window and each stands where the program and the
    // X server both have it, unchanged for a while: what the player sees after the step.
    void zur_ruhe(const QString& schritt)
    {
        QElapsedTimer seit;
        seit.start();
        QList<QRect> zuletzt;
        QElapsedTimer ruhig;
        ruhig.start();
        const auto jetzt = [&] {
            QList<QRect> l;
            bool fertig = true;
            QList<const QWidget*> alle{haupt.data()};
            for (int i = 0; i < int(std::size(k_fenster)); ++i)
                alle << fenster_von(i);
            // A window of the menu too: its controls are read where it stands at rest.
            alle << offene_menue_fenster();
            for (const QWidget* w : alle) {
                if (!w) {
                    l << QRect();
                    continue;
                }
                const QRect x = x_rahmen_von(w);
                fertig = fertig && w->windowHandle() && !w->windowHandle()->frameMargins().isNull() && x == fenster_rahmen(w);
                l << x << w->geometry();
            }
            return fertig ? l : QList<QRect>();
        };
        while (seit.elapsed() < 20000) {
            QTest::qWait(25);
            const QList<QRect> l = jetzt();
            if (l.isEmpty() || l != zuletzt) {
                zuletzt = l;
                ruhig.restart();
                continue;
            }
            if (ruhig.elapsed() >= m_ruhe_ms)
                return;
        }
        // What still differs: the X server's frame and the program's, or no frame yet.
        QStringList lage;
        QList<QPair<QString, const QWidget*>> alle{{QStringLiteral("Hauptfenster"), haupt.data()}};
        for (int i = 0; i < int(std::size(k_fenster)); ++i)
            alle.append({QString::fromUtf8(k_fenster[i].name), fenster_von(i)});
        for (const auto& [name, w] : std::as_const(alle))
            if (w)
                lage << QStringLiteral("%1 %2 (beim Programm %3%4)")
                            .arg(name, text(x_rahmen_von(w)), text(fenster_rahmen(w)),
                                 w->windowHandle() && !w->windowHandle()->frameMargins().isNull() ? QString() : QStringLiteral(", ohne Rahmen"));
        fehler << QStringLiteral("%1: Schritt „%2“: die Fenster kommen in 20 s nicht zur Ruhe: %3").arg(m_zelle, schritt, lage.join(QStringLiteral(", ")));
        qWarning().noquote() << fehler.constLast();
    }

    // One step of the evening: what the player does or play brings, then the checks of what he
    // sees. `pruefe` adds the step's own checks, given the windows as they stood before.
    void schritt(const QString& name, const std::function<void()>& tun,
                 const std::function<void(const QString&, const QList<stand>&)>& pruefe = {})
    {
        qInfo().noquote() << QStringLiteral("%1: Schritt „%2“").arg(m_zelle, name);
        const QList<stand> vorher = staende();
        const QRect haupt_vorher = x_rahmen_von(haupt);
        tun();
        zur_ruhe(name);
        abend::schritt_lage s{m_zelle,
                              name,
                              m_frei,
                              vorher,
                              staende(),
                              frei_halten(),
                              x_rahmen_von(haupt) != haupt_vorher,
                              frei_halten(teile::seite),
                              frei_halten(teile::andere_seiten),
                              bedienelemente(),
                              bedienelemente(true)};
        fehler += abend::befunde(s);
        reihe_pruefen(name);
        if (pruefe)
            pruefe(name, vorher);
        bild(name);
    }

    void melde(const QString& schritt, const QString& was) { fehler << QStringLiteral("%1: Schritt „%2“: %3").arg(m_zelle, schritt, was); }

    // The compass, capture and carrier jump windows in their row: at their places, where the row
    // lies within the main window just below its menu bar. The places reckon with a title bar of
    // the least height window managers draw; where the window manager draws a higher one, the
    // row's frames stand at the screen's top edge instead.
    void reihe_pruefen(const QString& schritt)
    {
        const int nummern[] = {fenster_nummer::kompass_window, fenster_nummer::weg_punkt_aufnehmen, fenster_nummer::fc_routen_window};
        const QRect haupt_rahmen = x_rahmen_von(haupt);
        const int menue_unten = haupt ? haupt->menuBar()->mapToGlobal(QPoint(0, haupt->menuBar()->height())).y() : 0;
        for (int i = 0; i < 3; ++i) {
            const QWidget* w = fenster_von(i);
            const auto& s = Grund_funktionen::cl_fenster_daten.at(nummern[i]);
            if (!w || !s)
                continue;
            const QRect a = x_rahmen_von(w);
            const bool im_hauptfenster = a.intersects(haupt_rahmen);
            const int oben = std::max(int(s->top), m_frei.top() + w->geometry().top() - a.top());
            if (w->geometry().left() != int(s->left) || (im_hauptfenster ? a.top() != menue_unten : w->geometry().top() != oben))
                melde(schritt, QStringLiteral("%1 (%2, das Fenster %3) nicht in der Reihe oben: ihr Platz %4,%5%6")
                                   .arg(QString::fromUtf8(k_fenster[i].name), text(a), text(w->geometry()))
                                   .arg(s->left)
                                   .arg(s->top)
                                   .arg(im_hauptfenster ? QStringLiteral(", der Rahmen unter der Menüleiste bei %1").arg(menue_unten) : QString()));
        }
    }

    // The title bar of the window `w` of the menu, as it opened, under no window over the game.
    void titel_frei(const QString& schritt, const QWidget* w)
    {
        const QRect r = x_rahmen_von(w);
        const QRect titel(r.left(), r.top(), r.width(), w->geometry().top() - r.top());
        if (r.isEmpty() || titel.height() <= 0) {
            melde(schritt, QStringLiteral("%1 ohne Rahmen vom Fenstermanager").arg(w->windowTitle()));
            return;
        }
        for (const stand& s : staende())
            if (!s.rahmen.isEmpty() && s.rahmen.intersects(titel))
                melde(schritt, QStringLiteral("%1 (%2) über der Titelleiste von %3 (%4)").arg(s.name, text(s.rahmen), w->windowTitle(), text(titel)));
    }

    // "Bio-Daten im System" beside the row `zeile` of "Interessante Planeten" (its top and bottom
    // on the screen): where a place touching that window's side, level with the row, is clear of
    // the main window and of the others, it stands beside the row; else no further from the row
    // than its own larger side where a place that near spares what must stay free and the others.
    void bios_neben_der_zeile(const QString& schritt, const QRect& zeile)
    {
        const QList<stand> jetzt = staende();
        const QRect b = jetzt.at(k_bios).rahmen, h = jetzt.at(k_hval).rahmen;
        if (b.isEmpty()) {
            melde(schritt, QStringLiteral("Bio-Daten im System nicht offen"));
            return;
        }
        QList<QRect> andere, frei_und_andere;
        for (int i = 0; i < jetzt.size(); ++i)
            if (i != k_bios && !jetzt.at(i).rahmen.isEmpty())
                andere << jetzt.at(i).rahmen;
        for (const teil& t : alles_frei_zu_haltende())
            frei_und_andere << t.rahmen;
        frei_und_andere += andere;
        const int mitte = zeile.center().y();
        constexpr int k_naehe = 40;
        const auto daneben = [&](const QRect& r) {
            const bool links = r.right() < h.left() && h.left() - r.right() <= k_naehe;
            const bool rechts = r.left() > h.right() && r.left() - h.right() <= k_naehe;
            return (links || rechts) && r.top() <= mitte && r.bottom() >= mitte;
        };
        // Top left corners touching the window's left or right side with the row's middle within.
        const QRect links(h.left() - k_naehe - b.width(), mitte - b.height() + 1, k_naehe, b.height() - 1);
        const QRect rechts(h.right() + 1, mitte - b.height() + 1, k_naehe, b.height() - 1);
        QList<QRect> ganz_frei = andere;
        if (haupt)
            ganz_frei << x_rahmen_von(haupt);
        const bool platz_daneben = abend::platz_im_bereich(b.size(), links, m_frei, ganz_frei)
                                   || abend::platz_im_bereich(b.size(), rechts, m_frei, ganz_frei);
        if (platz_daneben && !daneben(b)) {
            melde(schritt, QStringLiteral("Bio-Daten im System (%1) nicht neben der Zeile (%2) von Interessante Planeten (%3), wo dort Platz ist")
                               .arg(text(b), text(zeile), text(h)));
            return;
        }
        // How far from the row: the gap between the two rectangles, across or down.
        const int dx = std::max({0, zeile.left() - b.right() - 1, b.left() - zeile.right() - 1});
        const int dy = std::max({0, zeile.top() - b.bottom() - 1, b.top() - zeile.bottom() - 1});
        const int weite = std::max(b.width(), b.height());
        if (std::max(dx, dy) > weite) {
            const QRect nah = zeile.adjusted(-weite - b.width(), -weite - b.height(), weite, weite);
            if (const std::optional<QPoint> p = abend::platz_im_bereich(b.size(), nah, m_frei, frei_und_andere))
                melde(schritt, QStringLiteral("Bio-Daten im System (%1) %2 px von der Zeile (%3), wo ein Platz näher frei ist (%4)")
                                   .arg(text(b))
                                   .arg(std::max(dx, dy))
                                   .arg(text(zeile), text(QRect(*p, b.size()))));
        }
    }

    // The player's drag of `w` by its title bar, by `weg`, through the window manager.
    bool an_der_titelleiste_ziehen(QWidget* w, QPoint weg)
    {
        const QRect r = x_rahmen_von(w);
        const QPoint von(r.center().x(), r.top() + (w->geometry().top() - r.top()) / 2);
        return ziehen(von, weg);
    }
    bool ziehen(QPoint von, QPoint weg)
    {
        QStringList zug{QStringLiteral("mousemove"), QString::number(von.x()), QString::number(von.y()), QStringLiteral("mousedown"), QStringLiteral("1")};
        constexpr int k_schritte = 6;
        for (int i = 1; i <= k_schritte; ++i)
            zug << QStringLiteral("sleep") << QStringLiteral("0.04") << QStringLiteral("mousemove") << QString::number(von.x() + weg.x() * i / k_schritte)
                << QString::number(von.y() + weg.y() * i / k_schritte);
        zug << QStringLiteral("sleep") << QStringLiteral("0.05") << QStringLiteral("mouseup") << QStringLiteral("1");
        QProcess werkzeug;
        werkzeug.start(QStringLiteral("xdotool"), zug);
        const bool fertig = QTest::qWaitFor([&] { return werkzeug.state() == QProcess::NotRunning; }, k_fenster_warte_ms);
        if (!fertig) {
            werkzeug.kill();
            werkzeug.waitForFinished(1000);
            xdo({QStringLiteral("mouseup"), QStringLiteral("1")});
        }
        return fertig && werkzeug.exitStatus() == QProcess::NormalExit && werkzeug.exitCode() == 0;
    }

    // The pointer at `p` on the screen.
    void zeiger(QPoint p) { xdo({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())}); }
    // A click at `p`.
    void klick(QPoint p) { xdo({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()), QStringLiteral("click"), QStringLiteral("1")}); }
    // A key on the window that has the keyboard.
    void taste(const QString& k) { xdo({QStringLiteral("key"), k}); }

    void vom_spieler(int i) { m_vom_spieler[i] = true; }

    // With KORVANE_BILDER_ORDNER naming a folder, the screen as the X server shows it.
    void bild(const QString& schritt)
    {
        const QString ordner = qEnvironmentVariable("KORVANE_BILDER_ORDNER");
        if (ordner.isEmpty())
            return;
        QDir().mkpath(ordner);
        const QString datei = QStringLiteral("abend_%1_%2_%3.png").arg(m_zelle).arg(++m_bilder, 2, 10, QLatin1Char('0')).arg(schritt);
        QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(ordner).filePath(QString(datei).replace(u' ', u'_').replace(u'/', u'_')));
    }

private:
    QString m_zelle;
    QRect m_frei;
    int m_ruhe_ms = 200;
    QHash<int, bool> m_vom_spieler;
    int m_bilder = 0;
};

}

class tst_spielabend : public QObject {
    Q_OBJECT

    QFont m_grund;

private slots:
    void initTestCase()
    {
        m_grund = QApplication::font();
        QVERIFY2(unter_x11(), "tst_spielabend läuft auf einem X-Server mit Fenstermanager: bash tests/ui/app/eigene_x_anzeige.sh 1366x768 "
                              "build/asan/tests/tst_spielabend (ctest startet ihn so)");
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), schirm_des_laufs(QSize()));
        QVERIFY2(x_werkzeug(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")}).value_or(QString()).contains(QStringLiteral("window id")),
                 "Kein Fenstermanager auf der Anzeige");
    }
    void init() { Grund_funktionen::alle_module_zuruecksetzen(); }
    void cleanup()
    {
        schliesse_alle();
        static_cast<void>(QTest::qWaitFor([] {
            return std::none_of(std::begin(k_fenster), std::end(k_fenster), [](const teilnehmer& t) { return offenes(t.f); });
        }, 5000));
        schrift_und_massstab_zurueck(m_grund);
        zvf::e_prospector_ergebnisse.clear();
        Grund_funktionen::alle_module_zuruecksetzen();
    }

    void abend_data()
    {
        QTest::addColumn<QString>("familie");
        QTest::addColumn<int>("desktop");
        QTest::addColumn<int>("einstellung");
        const QSize s = schirm_des_laufs(QSize());
        for (const schrift_fall& f : k_schriften)
            QTest::addRow("%dx%d %s", s.width(), s.height(), f.name) << QString() << f.desktop << f.einstellung;
    }
    void abend() { spielen(); }

    void abend_in_desktop_familien_data()
    {
        QTest::addColumn<QString>("familie");
        QTest::addColumn<int>("desktop");
        QTest::addColumn<int>("einstellung");
        const QSize s = schirm_des_laufs(QSize());
        if (s != QSize(1280, 800) && s != QSize(1366, 768))
            return;
        for (const QString& familie : desktop_familien())
            if (familie != QStringLiteral("DejaVu Sans"))
                for (const int punkte : {10, 11})
                    QTest::addRow("%dx%d %s %d pt", s.width(), s.height(), qPrintable(familie), punkte) << familie << punkte << 0;
    }
    void abend_in_desktop_familien() { spielen(); }

private:
    void spielen()
    {
        QFETCH(QString, familie);
        QFETCH(int, desktop);
        QFETCH(int, einstellung);
        const QString zelle = QString::fromUtf8(QTest::currentDataTag());
        if (!familie.isEmpty()) {
            const QString fehlt = familie_laden(familie);
            QVERIFY2(fehlt.isEmpty(), qPrintable(fehlt));
        }
        schirm_dienste dienste;
        const QRect frei = anordnung::zelle_einrichten(familie, desktop, einstellung);
        anordnung::spielstand_des_abends();

        spielabend a(zelle, frei);
        a.schritt(QStringLiteral("Hauptfenster geöffnet"), [&] { a.haupt = anordnung::haupt_fenster_zeigen(true); });
        QVERIFY2(a.haupt && a.haupt->isVisible(), qPrintable(zelle));
        const auto oeffne = [&](int i) {
            a.schritt(QString::fromUtf8(k_fenster[i].name) + QStringLiteral(" geöffnet"), [&] { Seitenfenster::zeige(k_fenster[i].f); });
        };
        for (int i = 0; i < 5; ++i)
            oeffne(i);
        a.schritt(QStringLiteral("Missionswaren im Markt gefüllt"), [] {
            Seitenfenster::missions_waren_im_markt_datiere_anzeigen_auf(
                {QStringLiteral("Gold\t12\t40//Hafen A\t8\r\nHafen B\t4"), QStringLiteral("Wasser\t3\t100K"), QStringLiteral("Silber\t7\t12")});
        });
        oeffne(k_hval);
        auto* hval = qobject_cast<HighValExplorer*>(a.fenster_von(k_hval));
        QVERIFY2(hval, qPrintable(zelle));
        a.schritt(QStringLiteral("Interessante Planeten gefüllt"), [&] {
            hval->fuelle({anordnung::planeten_zeile(QStringLiteral("Col 285 A 1")), anordnung::planeten_zeile(QStringLiteral("Col 285 A 2"))},
                         anordnung::bio_planeten());
        });
        a.schritt(QStringLiteral("Bio-Daten auf Planet geöffnet, drei Arten"), [&] {
            Seitenfenster::zeige(fenster::bio_daten_planet);
            if (auto* planet = Bio_daten_planet::wenn_offen()) {
                planet->datiere_anzeigen_auf(ed_body());
                anordnung::arten_zeigen(planet, 3);
            }
        });
        for (const auto& [was, n] : {qMakePair(QStringLiteral("sechs"), 6), qMakePair(QStringLiteral("einer"), 1),
                                     qMakePair(QStringLiteral("vier"), 4), qMakePair(QStringLiteral("drei"), 3)})
            a.schritt(QStringLiteral("Bio-Daten auf Planet: ein Körper mit %1 Arten").arg(was), [n = n] {
                if (auto* planet = Bio_daten_planet::wenn_offen())
                    anordnung::arten_zeigen(planet, n);
            });
        a.schritt(QStringLiteral("Prospektor geöffnet"), [] {
            zvf::e_prospector_ergebnisse = {QStringLiteral("Painit\t31.2\r\nPlatin\t7.3\r\nGold\t0.4\r\nMaterialgehalt\t Hoch")};
            Seitenfenster::zeige(fenster::prospektor);
        });
        for (const QString& ergebnis : {QStringLiteral("Bromellit\t12.0\r\nLowtemperaturdiamant\t4.5\r\nSilber\t1.0\r\nMaterialgehalt\t Mittel"),
                                        QStringLiteral("Gold\t22.0\r\nSilber\t11.5\r\nPalladium\t3.0\r\nMaterialgehalt\t Niedrig")})
            a.schritt(QStringLiteral("weiterer Prospekt"), [ergebnis] {
                zvf::e_prospector_ergebnisse.append(ergebnis);
                emit Handel::prospektor().datiere_anzeigen_auf();
            });

        // The pointer onto the planets' bio list: its heading (where `mit_kopf`), its first and its
        // last row; then away, and "Bio-Daten im System" goes.
        const auto auf_die_bio_liste = [&](const QString& wo, bool mit_kopf) {
            if (!hval)
                return;
            const QHeaderView* kopf = hval->lb_bio_signale->header();
            const QRect kopf_rahmen(kopf->mapToGlobal(QPoint(0, 0)), kopf->size());
            if (mit_kopf)
                a.schritt(QStringLiteral("Zeiger auf der Kopfzeile der Bio-Liste%1").arg(wo), [&] { a.zeiger(kopf_rahmen.center()); },
                          [&](const QString& s, const QList<stand>&) { a.bios_neben_der_zeile(s, kopf_rahmen); });
            for (const bool erste : {true, false}) {
                if (!hval)
                    return;
                const listen_feld* liste = hval->lb_bio_signale;
                const int n = hval->modell_bio()->rowCount();
                const QRect r = liste->visualRect(hval->modell_bio()->index(erste ? 0 : n - 1, 0));
                const QRect zeile(liste->viewport()->mapToGlobal(QPoint(0, r.top())), QSize(liste->viewport()->width(), r.height()));
                a.schritt(QStringLiteral("Zeiger auf der %1 Bio-Zeile%2").arg(erste ? QStringLiteral("ersten") : QStringLiteral("letzten"), wo),
                          [&] { a.zeiger(zeile.center()); }, [&](const QString& s, const QList<stand>&) { a.bios_neben_der_zeile(s, zeile); });
            }
            a.schritt(QStringLiteral("Zeiger von der Bio-Liste weg%1").arg(wo), [&] {
                a.zeiger(QPoint(frei.right() - 1, frei.bottom() - 1));
                static_cast<void>(QTest::qWaitFor([] { return !offenes(fenster::bios_im_system); }, 5000));
            });
        };
        auf_die_bio_liste(QString(), true);

        // Every page in turn, each tab clicked at its middle.
        if (auto* leiste = a.haupt ? a.haupt->findChild<segment_knopf*>(QStringLiteral("tp_main_tab_sb")) : nullptr) {
            for (int t = 1; t <= leiste->anzahl(); ++t) {
                QPushButton* tab = leiste->segment(t % leiste->anzahl());
                a.schritt(QStringLiteral("Tab „%1“").arg(tab->text()), [&] { a.klick(tab->mapToGlobal(tab->rect().center())); });
            }
        } else {
            a.melde(QStringLiteral("Tabs"), QStringLiteral("keine Tab-Leiste tp_main_tab_sb im Hauptfenster"));
        }

        // The settings and the colonisation window from the menu, by their keys.
        const auto menue_fenster = [&](const QString& name, const QString& taste, const std::function<QWidget*()>& offen) {
            a.schritt(QStringLiteral("%1 geöffnet").arg(name), [&] {
                if (a.haupt) {
                    const QRect r = x_rahmen_von(a.haupt);
                    a.klick(QPoint(r.center().x(), r.top() + (a.haupt->geometry().top() - r.top()) / 2));
                    static_cast<void>(QTest::qWaitFor([&] { return QApplication::activeWindow() == a.haupt; }, k_fenster_warte_ms));
                }
                a.taste(taste);
                static_cast<void>(QTest::qWaitFor([&] { return offen() && offen()->isVisible(); }, k_fenster_warte_ms));
            }, [&](const QString& s, const QList<stand>&) {
                if (QWidget* w = offen())
                    a.titel_frei(s, w);
                else
                    a.melde(s, QStringLiteral("%1 nicht geöffnet").arg(name));
            });
            // Play goes on while it is open: the planet's bio window shows other bodies, a prospect
            // comes in, the pointer goes onto the planets' bio list.
            const QString dabei = QStringLiteral(" (%1 offen)").arg(name);
            for (const auto& [was, n] : {qMakePair(QStringLiteral("sechs"), 6), qMakePair(QStringLiteral("drei"), 3)})
                a.schritt(QStringLiteral("Bio-Daten auf Planet: ein Körper mit %1 Arten%2").arg(was, dabei), [n = n] {
                    if (auto* planet = Bio_daten_planet::wenn_offen())
                        anordnung::arten_zeigen(planet, n);
                });
            a.schritt(QStringLiteral("weiterer Prospekt%1").arg(dabei), [] {
                zvf::e_prospector_ergebnisse.append(QStringLiteral("Osmium\t9.5\r\nPlatin\t2.0\r\nMaterialgehalt\t Mittel"));
                emit Handel::prospektor().datiere_anzeigen_auf();
            });
            auf_die_bio_liste(dabei, false);
            a.schritt(QStringLiteral("%1 geschlossen").arg(name), [&] {
                if (QWidget* w = offen())
                    w->close();
            });
        };
        menue_fenster(QStringLiteral("Einstellungen"), QStringLiteral("ctrl+e"), [] { return static_cast<QWidget*>(vyk_einstellungen::wenn_offen()); });
        menue_fenster(QStringLiteral("Kolonisationsfenster"), QStringLiteral("ctrl+k"),
                      [] { return static_cast<QWidget*>(kolonisations_fenster::wenn_offen()); });

        // The jump to the next system: the planet's bio window goes with it and opens again at its
        // first body with species, where it stood if that is clear.
        QRect planet_vorher;
        a.schritt(QStringLiteral("Sprung ins nächste System"), [&] {
            planet_vorher = x_rahmen_von(a.fenster_von(k_planet));
            Seitenfenster::schliesse_wenn_offen(fenster::bio_daten_planet);
            anordnung::system_mit_bios(5);
            if (hval) {
                hval->leeren();
                hval->fuelle({anordnung::planeten_zeile(QStringLiteral("Col 285 B 1"))}, anordnung::bio_planeten());
            }
        });
        a.schritt(QStringLiteral("Bio-Daten auf Planet im nächsten System geöffnet"), [&] {
            Seitenfenster::zeige(fenster::bio_daten_planet);
            if (auto* planet = Bio_daten_planet::wenn_offen()) {
                planet->datiere_anzeigen_auf(ed_body());
                anordnung::arten_zeigen(planet, 3);
            }
        }, [&](const QString& s, const QList<stand>&) {
            const QList<stand> jetzt = a.staende();
            const QRect r = jetzt.at(k_planet).rahmen;
            if (r.isEmpty() || planet_vorher.isEmpty() || r.size() != planet_vorher.size() || r == planet_vorher)
                return;
            bool frei_dort = frei.contains(planet_vorher);
            for (int i = 0; i < jetzt.size(); ++i)
                frei_dort = frei_dort && (i == k_planet || !jetzt.at(i).rahmen.intersects(planet_vorher));
            for (const teil& t : a.alles_frei_zu_haltende())
                frei_dort = frei_dort && !t.rahmen.intersects(planet_vorher);
            if (frei_dort)
                a.melde(s, QStringLiteral("Bio-Daten auf Planet (%1) nicht, wo es stand (%2), wo dort frei ist").arg(text(r), text(planet_vorher)));
        });
        auf_die_bio_liste(QStringLiteral(" im nächsten System"), true);

        // The player drags the main window by its title bar, then makes it smaller at its lower
        // right corner: the windows the program placed follow it.
        // (Sideways and down: dragged up into the row at the top, the row would have to go.)
        if (a.haupt) {
            const QRect r = x_rahmen_von(a.haupt);
            const QPoint weg(r.center().x() < frei.center().x() ? 60 : -60, std::clamp(frei.bottom() - r.bottom(), 0, 40));
            a.schritt(QStringLiteral("Hauptfenster an der Titelleiste gezogen"), [&] {
                if (!a.an_der_titelleiste_ziehen(a.haupt, weg))
                    a.melde(QStringLiteral("Hauptfenster an der Titelleiste gezogen"), QStringLiteral("xdotool zieht nicht"));
            });
            // Its size as the player gives it through the window manager (the windows over the game
            // may lie over its corners): asked of the window manager, which sizes the window.
            a.schritt(QStringLiteral("Hauptfenster kleiner gezogen"), [&] {
                const QSize jetzt = a.haupt->size() - QSize(50, 30);
                if (!xdo({QStringLiteral("windowsize"), QString::number(a.haupt->winId()), QString::number(jetzt.width()), QString::number(jetzt.height())}))
                    a.melde(QStringLiteral("Hauptfenster kleiner gezogen"), QStringLiteral("xdotool windowsize geht nicht"));
            });
        }

        // "Interessante Planeten" dragged by the player to each edge of the screen, below the row
        // at the top, and pointed at there.
        int reihe_unten = frei.top();
        for (int i = 0; i < 3; ++i)
            if (const QWidget* w = a.fenster_von(i))
                reihe_unten = std::max(reihe_unten, x_rahmen_von(w).bottom() + 1);
        for (const QString& rand : {QStringLiteral("linken"), QStringLiteral("rechten"), QStringLiteral("unteren"), QStringLiteral("oberen")}) {
            if (!hval)
                break;
            const QRect h = x_rahmen_von(hval);
            QPoint ziel = h.topLeft();
            if (rand == QStringLiteral("linken"))
                ziel = QPoint(frei.left(), frei.center().y() - h.height() / 2);
            else if (rand == QStringLiteral("rechten"))
                ziel = QPoint(frei.right() + 1 - h.width(), frei.center().y() - h.height() / 2);
            else if (rand == QStringLiteral("unteren"))
                ziel = QPoint(frei.center().x() - h.width() / 2, frei.bottom() + 1 - h.height());
            else
                ziel = QPoint(frei.center().x() - h.width() / 2, std::min(reihe_unten, frei.bottom() + 1 - h.height()));
            const QString name = QStringLiteral("Interessante Planeten an den %1 Rand gezogen").arg(rand);
            a.schritt(name, [&] {
                a.vom_spieler(k_hval);
                if (!a.an_der_titelleiste_ziehen(hval, ziel - h.topLeft()))
                    a.melde(name, QStringLiteral("xdotool zieht nicht"));
            });
            auf_die_bio_liste(QStringLiteral(" am %1 Rand").arg(rand), false);
        }

        for (const QString& f : std::as_const(a.fehler))
            qWarning().noquote() << f;
        QVERIFY2(a.fehler.isEmpty(), qPrintable(QStringLiteral("%1: %2 Befunde").arg(zelle).arg(a.fehler.size())));
    }
};

int main(int argc, char* argv[])
{
    Korvane app(argc, argv);
    init_test_umgebung();
    Textdaten::definiere_texte();
    tst_spielabend test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_spielabend.moc"
