/*
 * Plays an evening with the program on a real X11 display and collects what is wrong with its
 * windows' places. `schritt` carries the flow: it notes where the windows stand, runs the action,
 * waits in `zur_ruhe` until nothing moves, and passes both states to the checks. These add texts
 * to `fehler` and do not stop the test. Frames are asked of the X server and input goes through
 * xdotool, so that the window manager takes part as it does for a player. The remaining functions
 * gather the areas to be kept clear and find points that can be clicked.
 */
#include "support/ui/spielabend.h"

#include "support/ui/fenster_warten.h"
#include "support/ui/rahmen_platz.h"
#include "support/ui/x_werkzeug.h"
#include "ui/app/seitenfenster_anordnung.h"
#include "ui/app/seitenfenster_register.h"
#include "ui/einstellungen/einstellungs_fenster.h"
#include "ui/erkundung/hval_fenster.h"
#include "ui/fensterdaten/fensterdaten_fenster.h"
#include "ui/gemeinsam/haken_beschriftung.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/hauptfenster/haupt_fenster.h"
#include "ui/kolonisation/kolonisations_fenster.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTextEdit>
#include <QWindow>
#include <QtTest>

#include <algorithm>

namespace korvane_test {

using abend::stand;
using abend::teil;
using abend::text;

bool unter_x11() { return QGuiApplication::platformName() == QStringLiteral("xcb"); }

// One null for all cases: a window the register does not know, one without an accessor, a closed
// one and a hidden one.
QWidget* offenes(Seitenfenster::fenster f)
{
    const auto* e = seitenfenster_register::finde(f);
    QWidget* w = e && e->fenster_wenn_offen ? e->fenster_wenn_offen() : nullptr;
    return w && w->isVisible() ? w : nullptr;
}

// The native handle is checked first because winId() would create a native window where there is
// none. Whatever has no frame yet gives an empty rectangle, which the callers take as not there.
QRect x_rahmen_von(const QWidget* w)
{
    if (!w || !w->isVisible() || !w->windowHandle() || !w->windowHandle()->handle())
        return {};
    return x_rahmen_direkt(w->winId()).value_or(QRect());
}

// The bar reaches from the top of the frame to the top of the content: a frame at 100 with content
// at 120 gives a height of 20. Without a title bar the height is 0 and the rectangle counts as
// empty.
QRect x_titel_von(const QWidget* w)
{
    const QRect r = x_rahmen_von(w);
    return r.isEmpty() ? QRect() : QRect(r.left(), r.top(), r.width(), w->geometry().top() - r.top());
}

bool xdo(const QStringList& was) { return bool(x_werkzeug(QStringLiteral("xdotool"), was)); }

// The primary screen alone, with its full geometry, so that a layout calculated from it sees a
// single monitor.
QList<plattform_dienste::bildschirm> schirm_dienste::bildschirme()
{
    const QRect g = QGuiApplication::primaryScreen()->geometry();
    return {bildschirm{g.left(), g.top(), g.width(), g.height()}};
}

// The quiet time has to be longer than the manager's pauses, or a window waiting for its answer
// would pass as being at rest: 1600 ms spans a whole second of that rhythm, pause included.
spielabend::spielabend(QString zelle, QRect frei) : m_zelle(std::move(zelle)), m_frei(frei)
{
    // A window manager stopped 0.7 s of every second answers in pieces with pauses between.
    m_ruhe_ms = qEnvironmentVariable("KORVANE_SPAETER_FENSTERMANAGER") == QStringLiteral("1") ? 1600 : 200;
}

// A closed window keeps its entry, with an empty rectangle, so that an index in this list is also
// the window's number. `reihe_pruefen` and `bios_neben_der_zeile` look entries up that way.
QList<stand> spielabend::staende() const
{
    QList<stand> l;
    for (int i = 0; i < k_abend_fenster_zahl; ++i)
        l.append({QString::fromUtf8(k_abend_fenster[i].name), x_rahmen_von(fenster_von(i)), m_vom_spieler.value(i), i == k_bios});
    // Called after the fixed entries are in, as their indexes have to stay as they are.
    if (ergaenze)
        ergaenze(l);
    return l;
}

// Sorts the main window's controls into three groups by where they sit; a control falls into one
// group at most, so the groups can be added up without duplicates. Without a main window the list
// is empty.
QList<teil> spielabend::frei_halten(teile welche) const
{
    QList<teil> l;
    if (!haupt)
        return l;
    const QRect r = x_rahmen_von(haupt);
    const QMenuBar* leiste = haupt->menuBar();
    // In screen coordinates like the frame, so that title bar and menu bar together form one strip
    // from the frame's top edge.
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
        // On a page of a page panel, shown or not; hidden for good. Hidden is what was hidden on
        // purpose: a widget not shown yet (on a page that has never shown) is hidden too.
        bool seite = false, verborgen = false, weg = false;
        // Walks from the control up to the main window. A button on the second page of a panel
        // that shows its first meets its page on the way: the page's parent is the stack, so it
        // lies on a page, and the stack has hidden that page, so it belongs to the other pages.
        // Had the button itself been hidden, it would be dropped.
        for (const QWidget* p = c; p && p != haupt; p = p->parentWidget()) {
            const bool auf_seite = qobject_cast<const QStackedWidget*>(p->parentWidget());
            seite = seite || auf_seite;
            if (p->isHidden() && p->testAttribute(Qt::WA_WState_ExplicitShowHide))
                (auf_seite ? verborgen : weg) = true;
        }
        // The outermost question comes first: only a control on a page can belong to a page that
        // is hidden.
        const teile art = !seite ? teile::rahmen : verborgen ? teile::andere_seiten : teile::seite;
        if (!weg && art == welche)
            l.append({n, QRect(c->mapToGlobal(QPoint(0, 0)), c->size())});
    }
    return l;
}

QList<teil> spielabend::alles_frei_zu_haltende() const
{
    return frei_halten(teile::rahmen) + frei_halten(teile::seite) + frei_halten(teile::andere_seiten);
}

// Only visible ones, and without null entries, so the callers can use the pointers directly. The
// casts give the three classes one common type for the list.
QList<const QWidget*> spielabend::offene_menue_fenster()
{
    QList<const QWidget*> l;
    for (const QWidget* m : {static_cast<const QWidget*>(vyk_einstellungen::wenn_offen()),
                             static_cast<const QWidget*>(kolonisations_fenster::wenn_offen()),
                             static_cast<const QWidget*>(vyk_fensterdaten::wenn_offen())})
        if (m && m->isVisible())
            l << m;
    return l;
}

// Lists the controls with the part of them that can be covered. For the main window, controls on
// pages not showing are included whatever `alle_seiten` says; for the menu's windows only when it
// is true.
QList<teil> spielabend::bedienelemente(bool haupt_fenster, bool alle_seiten) const
{
    QList<teil> l;
    for (const QWidget* m : haupt_fenster ? QList<const QWidget*>{haupt.data()} : offene_menue_fenster()) {
        if (!m)
            continue;
        // A check box may carry its caption in a separate label. The map leads from the box back
        // to that text, so that a message can name a box whose own text is empty.
        QHash<const QWidget*, QString> beschriftung;
        for (const haken_beschriftung* b : m->findChildren<haken_beschriftung*>())
            if (b->box())
                beschriftung.insert(b->box(), b->text());
        for (const QWidget* c : m->findChildren<QWidget*>()) {
            // A choice's or a number field's own line is theirs; on a page of a page panel that
            // does not show, or hidden for good (on purpose: the controls of a page that has never
            // shown are not shown yet, which is no hiding of theirs).
            bool in_anderem = false, andere_seite = false, weg = false;
            // Starts at the parent, so a combo box itself stays in the list while the line edit
            // inside it drops out. The next loop starts at the control, because its own hiding
            // counts there.
            for (const QWidget* p = c->parentWidget(); p && p != m; p = p->parentWidget())
                in_anderem = in_anderem || qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p);
            for (const QWidget* p = c; p && p != m; p = p->parentWidget())
                if (p->isHidden() && p->testAttribute(Qt::WA_WState_ExplicitShowHide))
                    (qobject_cast<const QStackedWidget*>(p->parentWidget()) ? andere_seite : weg) = true;
            if (in_anderem || weg || (andere_seite && !haupt_fenster && !alle_seiten))
                continue;
            QString art, was;
            // A caption counts as a control only when it belongs to a box.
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
                // The number field is named by the text it shows; its inner line edit was left out
                // above, so it appears once.
                was = z->text();
            } else if ((qobject_cast<const QTextEdit*>(c) && !qobject_cast<const QTextEdit*>(c)->isReadOnly())
                       || (qobject_cast<const QPlainTextEdit*>(c) && !qobject_cast<const QPlainTextEdit*>(c)->isReadOnly())) {
                art = QStringLiteral("Eingabefeld");
            } else {
                continue;
            }
            // What of it shows within its window (all of it, on a page that does not show).
            const QRect sichtbar = andere_seite ? c->rect() : c->visibleRegion().boundingRect();
            // Scrolled out of view, a control has nothing another window could cover. Other
            // top-level windows lying in front do not reduce the region, or the very overlap
            // sought would hide itself.
            if (sichtbar.isEmpty())
                continue;
            // Icon buttons and empty fields are named by their object name, so that the message
            // still points to one control.
            if (was.isEmpty())
                was = c->objectName();
            l.append({QStringLiteral("%1 „%2“ von %3").arg(art, was.simplified(), m->windowTitle()),
                      QRect(c->mapToGlobal(sichtbar.topLeft()), sichtbar.size())});
        }
    }
    return l;
}

// A window without a title bar yields no entry, so the list holds no empty rectangles.
QList<teil> spielabend::menue_titel()
{
    QList<teil> l;
    for (const QWidget* m : offene_menue_fenster())
        if (const QRect t = x_titel_von(m); !t.isEmpty())
            l.append({QStringLiteral("Titelleiste von %1").arg(m->windowTitle()), t});
    return l;
}

// Entries may be null, for closed windows or a main window that is gone; those who use the list
// have to skip them.
QList<const QWidget*> spielabend::ruhende_fenster() const
{
    QList<const QWidget*> alle{haupt.data()};
    for (int i = 0; i < k_abend_fenster_zahl; ++i)
        alle << fenster_von(i);
    // A window of the menu too: its controls are read where it stands at rest.
    alle << offene_menue_fenster();
    return alle;
}

// Null entries count as standing. An open window stands once it has a native window, the window
// manager has given it a frame, and the X server and the program agree on where that frame is.
// While the two differ, a move or an answer is still on its way.
bool spielabend::stehen_alle() const
{
    const QList<const QWidget*> alle = ruhende_fenster();
    return std::all_of(alle.cbegin(), alle.cend(), [](const QWidget* w) {
        return !w || (w->windowHandle() && !w->windowHandle()->frameMargins().isNull() && x_rahmen_von(w) == fenster_rahmen(w));
    });
}

// Returns as soon as the windows have kept still for `m_ruhe_ms`; after 20 s it records a finding
// and lets the step go on.
void spielabend::zur_ruhe(const QString& schritt)
{
    QElapsedTimer seit;
    seit.start();
    QList<QRect> zuletzt;
    QElapsedTimer ruhig;
    ruhig.start();
    // An empty list stands for "not settled yet". A settled one is never empty, because the main
    // window's entry is there even when null. Frame and content are both noted, as either may
    // still change without the other.
    const auto jetzt = [&] {
        if (!stehen_alle())
            return QList<QRect>();
        QList<QRect> l;
        for (const QWidget* w : ruhende_fenster())
            l << (w ? x_rahmen_von(w) : QRect()) << (w ? w->geometry() : QRect());
        return l;
    };
    while (seit.elapsed() < 20000) {
        QTest::qWait(25);
        const QList<QRect> l = jetzt();
        // Any change starts the quiet time anew: with 200 ms of it, windows last moving at 250 ms
        // are at rest from about 450 ms on. The first settled sample differs from the empty start
        // and so restarts it too.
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
    // Built anew with names, which the list from `ruhende_fenster` does not carry.
    QList<QPair<QString, const QWidget*>> alle{{QStringLiteral("Hauptfenster"), haupt.data()}};
    for (int i = 0; i < k_abend_fenster_zahl; ++i)
        alle.append({QString::fromUtf8(k_abend_fenster[i].name), fenster_von(i)});
    for (const QWidget* m : offene_menue_fenster())
        alle.append({m->windowTitle(), m});
    for (const auto& [name, w] : std::as_const(alle))
        if (w)
            lage << QStringLiteral("%1 %2 (beim Programm %3%4)")
                        .arg(name, text(x_rahmen_von(w)), text(fenster_rahmen(w)),
                             w->windowHandle() && !w->windowHandle()->frameMargins().isNull() ? QString() : QStringLiteral(", ohne Rahmen"));
    fehler << QStringLiteral("%1: Schritt „%2“: die Fenster kommen in 20 s nicht zur Ruhe: %3").arg(m_zelle, schritt, lage.join(QStringLiteral(", ")));
    // Logged at once as well, so that it stands in the output next to the step it belongs to.
    qWarning().noquote() << fehler.constLast();
}

// Runs one action and the checks around it. The order matters: the state before is taken only once
// the windows stand, and the state after only once they are at rest again, or the opening of a
// window would look like a move caused by the action.
void spielabend::schritt(const QString& name, const std::function<void()>& tun, const pruefung& pruefe)
{
    qInfo().noquote() << QStringLiteral("%1: Schritt „%2“").arg(m_zelle, name);
    // Marks where this step's findings begin, so that the search for window names below does not
    // look at older ones.
    const qsizetype fehler_vorher = fehler.size();
    // A window shown just before (as the program started) appears at its built-in place and is
    // placed at the event loop's next turn, the window manager answering after: where it stood
    // until then is not a place it stood at, and its going to its place is its opening.
    QCoreApplication::processEvents();
    // The result is dropped on purpose: a window that does not settle within 5 s does not stop the
    // step, and `zur_ruhe` reports it if it lasts.
    static_cast<void>(QTest::qWaitFor([this] { return stehen_alle(); }, 5000));
    const QList<stand> vorher = staende();
    const QRect haupt_vorher = x_rahmen_von(haupt);
    tun();
    zur_ruhe(name);
    // Filled by position, so the order here has to follow the order of the members in
    // `schritt_lage`. Everything except `vorher` and the old main window frame is read now, after
    // the action.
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
                          bedienelemente(true),
                          reihen_raum ? reihen_raum() : QList<teil>(),
                          menue_titel()};
    // Taken and reset in one go: the mark holds for a single step and does not leak into the next.
    s.zeiger_auf_neuer_zeile = std::exchange(m_zeiger_auf_neuer_zeile, false);
    fehler += abend::befunde(s);
    if (m_reihe_pruefen)
        reihe_pruefen(name);
    if (pruefe)
        pruefe(name, vorher);
    // Standing checks, run after the step's own one and with the same state from before the
    // action.
    for (const pruefung& p : std::as_const(m_immer))
        p(name, vorher);
    // What put each window a finding names where it stands: the places the layout gave it and
    // the window system reported, which a failure seen once in a long run may not show again.
    for (int i = 0; i < k_abend_fenster_zahl && fehler.size() > fehler_vorher; ++i) {
        const QString fenster = QString::fromUtf8(k_abend_fenster[i].name);
        // The history is printed only for windows named in a finding of this step; the loop does
        // not run at all when the step added none.
        if (std::any_of(fehler.cbegin() + fehler_vorher, fehler.cend(), [&](const QString& f) { return f.contains(fenster); }))
            if (const QStringList v = seitenfenster_anordnung::verlauf(fenster_von(i)); !v.isEmpty())
                qWarning().noquote() << QStringLiteral("%1: Schritt „%2“: Verlauf von %3: %4").arg(m_zelle, name, fenster, v.join(QStringLiteral(" | ")));
    }
    // Taken last, after the checks, with the windows still as the step left them.
    bild(name);
}

// Adds to the list and returns, so one step can report several faults.
void spielabend::melde(const QString& schritt, const QString& was)
{
    fehler << QStringLiteral("%1: Schritt „%2“: %3").arg(m_zelle, schritt, was);
}

// Checks the windows of the top row against their stored places, first the height and then the
// position along the line. Stored places mean the content without its frame, so the frame's offset
// is worked out for each window.
void spielabend::reihe_pruefen(const QString& schritt)
{
    // In the order of the first three entries of `k_abend_fenster`: the same index picks the
    // window and its stored place.
    const int nummern[] = {fenster_nummer::kompass_window, fenster_nummer::weg_punkt_aufnehmen, fenster_nummer::fc_routen_window};
    const QRect haupt_rahmen = x_rahmen_von(haupt);
    const int menue_unten = haupt ? haupt->menuBar()->mapToGlobal(QPoint(0, haupt->menuBar()->height())).y() : 0;
    const QList<stand> jetzt = staende();
    // The areas are gathered once for all three windows; each window adds the others' frames to
    // its own copy later.
    QList<QRect> zu_meiden;
    for (const teil& t : alles_frei_zu_haltende())
        zu_meiden << t.rahmen;
    for (int i = 0; i < 3; ++i) {
        const QWidget* w = fenster_von(i);
        const auto& s = Grund_funktionen::cl_fenster_daten.at(nummern[i]);
        if (!w || !s)
            continue;
        const QRect a = x_rahmen_von(w);
        // A window over the main window belongs directly under its menu bar, whatever height is
        // stored; elsewhere the stored height counts.
        const bool im_hauptfenster = a.intersects(haupt_rahmen);
        // Never so high that the title bar leaves the free area: with a stored top of 5, an area
        // starting at 0 and a title bar of 20, the content belongs at 20.
        const int oben = std::max(int(s->top), m_frei.top() + w->geometry().top() - a.top());
        const QString name = QString::fromUtf8(k_abend_fenster[i].name);
        // Under the menu bar it is the frame that has to touch, elsewhere the content's top is
        // compared with the stored one.
        if (im_hauptfenster ? a.top() != menue_unten : w->geometry().top() != oben) {
            melde(schritt, QStringLiteral("%1 (%2, das Fenster %3) nicht in der Reihe oben: ihr Platz %4,%5%6")
                               .arg(name, text(a), text(w->geometry()))
                               .arg(s->left)
                               .arg(s->top)
                               .arg(im_hauptfenster ? QStringLiteral(", der Rahmen unter der Menüleiste bei %1").arg(menue_unten) : QString()));
            // Off its line, the window's place along that line says nothing, so one finding is
            // enough.
            continue;
        }
        // On its line away from its place only where that place would cover what must stay free
        // or another window, and then at the nearest place along the line that covers neither.
        if (w->geometry().left() == int(s->left))
            continue;
        // The window's own frame is left out, or it would stand in its own way.
        QList<QRect> meiden = zu_meiden;
        for (int j = 0; j < jetzt.size(); ++j)
            if (j != i && !jetzt.at(j).rahmen.isEmpty())
                meiden << jetzt.at(j).rahmen;
        // The frame as it would be at the stored place: content at 300 that belongs at 120 shifts
        // the frame by -180, from 299 to 119.
        const QRect eigen = a.translated(int(s->left) - w->geometry().left(), 0);
        if (const std::optional<QRect> p = abend::naeher_in_der_zeile(a, eigen, m_frei, meiden))
            melde(schritt, QStringLiteral("%1 (%2, das Fenster %3) nicht an ihrem Platz in der Reihe oben (%4)%5, wo %6 frei ist")
                               .arg(name, text(a), text(w->geometry()), text(eigen))
                               .arg(im_hauptfenster ? QStringLiteral(" unter der Menüleiste bei %1").arg(menue_unten) : QString())
                               .arg(text(*p)));
    }
}

// Reports the windows lying over the title bar of `w`, which must not be null. An open window
// without a title bar is itself a finding, because there is nothing to hold it by.
void spielabend::titel_frei(const QString& schritt, const QWidget* w)
{
    const QRect titel = x_titel_von(w);
    if (titel.isEmpty()) {
        melde(schritt, QStringLiteral("%1 ohne Rahmen vom Fenstermanager").arg(w->windowTitle()));
        return;
    }
    // A window the player placed lies where he wants it.
    for (const stand& s : staende())
        if (!s.rahmen.isEmpty() && !s.vom_spieler && s.rahmen.intersects(titel))
            melde(schritt, QStringLiteral("%1 (%2) über der Titelleiste von %3 (%4)").arg(s.name, text(s.rahmen), w->windowTitle(), text(titel)));
}

// Checks the one window against a row in the other, given in screen coordinates. Being beside the
// row is demanded first, where there is room; otherwise only that the window is not needlessly far
// away.
void spielabend::bios_neben_der_zeile(const QString& schritt, const QRect& zeile)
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
    for (const teil& t : alles_frei_zu_haltende() + (reihen_raum ? reihen_raum() : QList<teil>()))
        frei_und_andere << t.rahmen;
    frei_und_andere += andere;
    const int mitte = zeile.center().y();
    constexpr int k_naehe = 40;
    // Beside means a gap of at most 40 pixels to either side and the middle of the row within the
    // window's height: with the list ending at x 600, a window starting at 630 counts, one at 650
    // does not.
    const auto daneben = [&](const QRect& r) {
        const bool links = r.right() < h.left() && h.left() - r.right() <= k_naehe;
        const bool rechts = r.left() > h.right() && r.left() - h.right() <= k_naehe;
        return (links || rechts) && r.top() <= mitte && r.bottom() >= mitte;
    };
    // Top left corners touching the window's left or right side with the row's middle within.
    const QRect links(h.left() - k_naehe - b.width(), mitte - b.height() + 1, k_naehe, b.height() - 1);
    // For a row with its middle at 300 and a window 200 high, tops from 101 to 299 are tried; at
    // 101 the window's last line is 300, so the middle is still within.
    const QRect rechts(h.right() + 1, mitte - b.height() + 1, k_naehe, b.height() - 1);
    // Stricter than the list above: the whole main window is avoided here, not just its controls.
    // The window is expected beside the row only where such a place is entirely clear.
    QList<QRect> ganz_frei = andere;
    if (haupt)
        ganz_frei << x_rahmen_von(haupt);
    if (reihen_raum)
        for (const teil& t : reihen_raum())
            ganz_frei << t.rahmen;
    const bool platz_daneben = abend::platz_im_bereich(b.size(), links, m_frei, ganz_frei)
                               || abend::platz_im_bereich(b.size(), rechts, m_frei, ganz_frei);
    // Returns after this finding, so that the same misplacement is not reported a second time as
    // distance.
    if (platz_daneben && !daneben(b)) {
        melde(schritt, QStringLiteral("Bio-Daten im System (%1) nicht neben der Zeile (%2) von Interessante Planeten (%3), wo dort Platz ist")
                           .arg(text(b), text(zeile), text(h)));
        return;
    }
    // How far from the row: the gap between the two rectangles, straight across (a place off a
    // corner of the row is as far as the eye sees it). Farther than its own size while a place
    // within that is clear, it is far.
    const int weg = abend::luecke(b, zeile);
    // A window of 300 by 200 is not questioned up to 300 pixels away; at 400 it is a finding only
    // if a clear place lies within 300.
    const int weite = std::max(b.width(), b.height());
    if (weg > weite)
        if (const auto n = abend::naechster_platz_zu(b.size(), zeile, m_frei, frei_und_andere); n && n->second <= weite)
            melde(schritt, QStringLiteral("Bio-Daten im System (%1) %2 px von der Zeile (%3), wo ein Platz näher frei ist (%4, %5 px)")
                               .arg(text(b))
                               .arg(weg)
                               .arg(text(zeile), text(QRect(n->first, b.size())))
                               .arg(n->second));
}

// `titel_punkt` returns the middle both when it is free and when nothing was found. Any other
// point is therefore a hit, and only for the middle do the other windows have to be looked at
// again.
bool spielabend::titel_zu_fassen(const QWidget* w)
{
    if (!w)
        return false;
    const QRect r = x_rahmen_von(w);
    const QPoint p = titel_punkt(w);
    if (p != QPoint(r.center().x(), r.top() + (w->geometry().top() - r.top()) / 2))
        return true;
    const QList<QWidget*> alle = QApplication::topLevelWidgets();
    return std::none_of(alle.begin(), alle.end(), [&](const QWidget* o) { return o != w && o->isVisible() && x_rahmen_von(o).contains(p); });
}

// Looks for a point on the title bar that no other window of the program covers, from the middle
// outwards. If there is none it returns the middle, so a caller that has to know asks
// `titel_zu_fassen`.
QPoint spielabend::titel_punkt(const QWidget* w)
{
    const QRect r = x_rahmen_von(w);
    const QPoint mitte(r.center().x(), r.top() + (w->geometry().top() - r.top()) / 2);
    QList<QRect> andere;
    for (const QWidget* o : QApplication::topLevelWidgets())
        if (o != w && o->isVisible())
            andere << x_rahmen_von(o);
    // The label only: openbox draws the window's icon at the bar's left end and its buttons at
    // the right.
    constexpr int k_links = 24, k_rechts = 80;
    // Steps of 8 pixels, left before right: a frame 400 wide at x 0 is tried at 199, 191, 207, 183
    // and so on, as long as x lies from 24 to 319.
    for (int d = 0; d <= r.width() / 2; d += 8)
        for (const int x : {mitte.x() - d, mitte.x() + d})
            if (x >= r.left() + k_links && x <= r.right() - k_rechts
                && std::none_of(andere.begin(), andere.end(), [&](const QRect& a) { return a.contains(x, mitte.y()); }))
                return QPoint(x, mitte.y());
    return mitte;
}

bool spielabend::an_der_titelleiste_ziehen(QWidget* w, QPoint weg) { return ziehen(titel_punkt(w), weg); }
// Sends the drag as one xdotool command with short sleeps in it, so that its pace does not depend
// on how busy this program is. Several small moves let the window manager follow it like a hand's.
bool spielabend::ziehen(QPoint von, QPoint weg)
{
    QStringList zug{QStringLiteral("mousemove"), QString::number(von.x()), QString::number(von.y()), QStringLiteral("mousedown"), QStringLiteral("1")};
    constexpr int k_schritte = 6;
    // Multiplied before dividing, so the last step lands exactly on the target: a way of 300
    // passes 50, 100, 150, 200, 250 and 300.
    for (int i = 1; i <= k_schritte; ++i)
        zug << QStringLiteral("sleep") << QStringLiteral("0.04") << QStringLiteral("mousemove") << QString::number(von.x() + weg.x() * i / k_schritte)
            << QString::number(von.y() + weg.y() * i / k_schritte);
    zug << QStringLiteral("sleep") << QStringLiteral("0.05") << QStringLiteral("mouseup") << QStringLiteral("1");
    // Run beside the test while qWaitFor turns the event loop, so that the program goes on
    // answering the window system during the drag.
    QProcess werkzeug;
    werkzeug.start(QStringLiteral("xdotool"), zug);
    const bool fertig = QTest::qWaitFor([&] { return werkzeug.state() == QProcess::NotRunning; }, k_fenster_warte_ms);
    if (!fertig) {
        werkzeug.kill();
        werkzeug.waitForFinished(1000);
        // A killed tool may have left the button pressed; released here, it does not turn the next
        // pointer move into a drag.
        xdo({QStringLiteral("mouseup"), QStringLiteral("1")});
    }
    return fertig && werkzeug.exitStatus() == QProcess::NormalExit && werkzeug.exitCode() == 0;
}

void spielabend::zeiger(QPoint p) { xdo({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())}); }
void spielabend::klick(QPoint p)
{
    xdo({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()), QStringLiteral("click"), QStringLiteral("1")});
}
void spielabend::taste(const QString& k) { xdo({QStringLiteral("key"), k}); }


// Saves the whole screen, not just the program's windows, so that frames and overlaps are in the
// picture. Without a folder named in the environment it does nothing.
void spielabend::bild(const QString& schritt)
{
    const QString ordner = qEnvironmentVariable("KORVANE_BILDER_ORDNER");
    if (ordner.isEmpty())
        return;
    QDir().mkpath(ordner);
    // The running number is padded to two digits, so that the files sort in the order of the
    // steps: 3 becomes 03.
    const QString datei = QStringLiteral("abend_%1_%2_%3.png").arg(m_zelle).arg(++m_bilder, 2, 10, QLatin1Char('0')).arg(schritt);
    // Blanks and slashes are replaced in the file name alone, before it is joined to the folder; a
    // slash in a step's name would otherwise point into a subfolder.
    QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(ordner).filePath(QString(datei).replace(u' ', u'_').replace(u'/', u'_')));
}

// Gives row `n` of the list in screen coordinates, or the header for a negative `n`. An empty
// rectangle means there is nothing to point at: a closed window, no model, or a row beyond the
// end.
QRect spielabend::bio_zeile(const HighValExplorer* hval, int n)
{
    if (!hval || !hval->isVisible())
        return {};
    const listen_feld* liste = hval->lb_bio_signale;
    if (n < 0) {
        const QHeaderView* kopf = liste->header();
        return QRect(kopf->mapToGlobal(QPoint(0, 0)), kopf->size());
    }
    const QAbstractItemModel* m = liste->model();
    if (!m || n >= m->rowCount())
        return {};
    const QRect r = liste->visualRect(m->index(n, 0));
    if (r.isEmpty())
        return {};
    // The first column supplies only the height; the width is the viewport's, so the rectangle
    // covers the visible row across its columns.
    return QRect(liste->viewport()->mapToGlobal(QPoint(0, r.top())), QSize(liste->viewport()->width(), r.height()));
}

// Clicks the title bar, where the click activates the window without touching a control. It waits
// for the activation but reports no failure; what follows would show it.
void spielabend::hauptfenster_anklicken()
{
    if (!haupt)
        return;
    klick(titel_punkt(haupt));
    static_cast<void>(QTest::qWaitFor([&] { return QApplication::activeWindow() == haupt; }, k_fenster_warte_ms));
}

// xdotool sends the key to the window that has the focus, so the main window is clicked first
// unless the caller rules that out.
void spielabend::menue_taste(const QString& k, const std::function<QWidget*()>& offen, bool klicken)
{
    if (klicken)
        hauptfenster_anklicken();
    taste(k);
    // Asks `offen` anew on each pass, because it gives null until the window has been made.
    static_cast<void>(QTest::qWaitFor([&] { return offen() && offen()->isVisible(); }, k_fenster_warte_ms));
}

}
