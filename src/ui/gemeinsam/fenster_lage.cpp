#include "ui/gemeinsam/fenster_lage.h"

#include "core/grund_funktionen_zustand.h"
#include "core/plattform_dienste.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

std::shared_ptr<fenster_positionen> fenster_satz(qsizetype nr)
{
    auto& daten = Grund_funktionen::cl_fenster_daten;
    if (nr < 0 || nr >= daten.size())
        return nullptr;
    if (!daten[nr])
        daten[nr] = std::make_shared<fenster_positionen>();
    return daten[nr];
}

namespace {
constexpr const char* k_satz_vom_editor = "korvane_satz_vom_editor";
}

void satz_vom_editor(QWidget* w, bool an)
{
    if (w)
        w->setProperty(k_satz_vom_editor, an);
}

void fenster_lage_merken(const QWidget* w, qsizetype nr)
{
    if (w->property(k_satz_vom_editor).toBool())
        return;
    if (const auto s = fenster_satz(nr)) {
        const QRect g = w->geometry();
        s->left = g.left();
        s->top = g.top();
        s->width = g.width();
        s->height = g.height();
    }
}

namespace {

// The frame the window system gave `w`. The widget learns its frame only with a move or resize
// the window system reports, and a window manager that frames a window where the program put
// it reports none (under X11 the window keeps its place and the frame is put around it): the
// window's own native window knows the frame once the window system has answered.
QMargins rahmen_von(const QWidget* w)
{
    if (const QWindow* f = w->windowHandle(); f && f->handle())
        return f->frameMargins();
    const QRect innen = w->geometry(), aussen = w->frameGeometry();
    return {innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
            aussen.bottom() - innen.bottom()};
}

// Whether the player cannot size `w`: its least and largest size are the same.
bool fest(const QWidget* w) { return w->minimumSize() == w->maximumSize(); }

// The window's frame: its own once the window system has framed it. Before that, the largest
// frame the window system gave a shown window of the program of the same kind, fixed in size or
// sizable (a sizable window's lower edge is its grip and higher, under openbox 5 pixels against
// 1), or of any shown window where none is of its kind.
QMargins rahmen_fuer(const QWidget* w)
{
    if (const QMargins eigen = rahmen_von(w); !eigen.isNull())
        return eigen;
    const auto groesser = [](const QMargins& a, const QMargins& b) {
        return QMargins(std::max(a.left(), b.left()), std::max(a.top(), b.top()), std::max(a.right(), b.right()),
                        std::max(a.bottom(), b.bottom()));
    };
    QMargins gleicher_art, irgendein;
    for (const QWidget* t : QApplication::topLevelWidgets()) {
        if (t == w || !t->isVisible() || !hat_fensterrahmen(t))
            continue;
        const QMargins r = rahmen_von(t);
        irgendein = groesser(irgendein, r);
        if (fest(t) == fest(w))
            gleicher_art = groesser(gleicher_art, r);
    }
    return gleicher_art.isNull() ? irgendein : gleicher_art;
}

}

bool ist_gerahmt(const QWidget* w) { return w && !rahmen_von(w).isNull(); }

QMargins fensterrahmen(const QWidget* w) { return w ? rahmen_fuer(w) : QMargins(); }

bool hat_fensterrahmen(const QWidget* w)
{
    if (!w)
        return false;
    const Qt::WindowType art = w->windowType();
    return art == Qt::Window || art == Qt::Dialog || art == Qt::Tool;
}

QSize im_schirm_begrenzt(const QWidget* w, QSize gewuenscht)
{
    const QScreen* schirm = QGuiApplication::primaryScreen();
    if (!w || !schirm)
        return gewuenscht;
    const QSize frei = schirm->availableGeometry().marginsRemoved(rahmen_fuer(w)).size();
    return gewuenscht.boundedTo(frei).expandedTo(w->minimumSize());
}

void mit_rahmen_auf_schirm(QWidget* w)
{
    if (!w || !w->isWindow())
        return;
    const QMargins rahmen = rahmen_fuer(w);
    // The displays as the program knows them (the platform's, as every place of a window is
    // reckoned against): the one holding the window's centre, else the first; its free room
    // without the desktop's panels where the toolkit has that display.
    const QList<plattform_dienste::bildschirm> anzeigen = dienste().bildschirme();
    if (anzeigen.isEmpty())
        return;
    const auto rechteck = [](const plattform_dienste::bildschirm& b) { return QRect(b.links, b.oben, b.breite, b.hoehe); };
    QRect ganz = rechteck(anzeigen.constFirst());
    for (const auto& b : anzeigen)
        if (rechteck(b).contains(w->geometry().center())) {
            ganz = rechteck(b);
            break;
        }
    QRect frei = ganz;
    for (const QScreen* s : QGuiApplication::screens())
        if (s->geometry() == ganz)
            frei = s->availableGeometry();
    frei = frei.marginsRemoved(rahmen);
    QRect g = w->geometry();
    // A window the player may size is never larger than the room, but for its least size: what
    // made it larger (its size at the font, a record, a size hint) it can be sized back from.
    if (!fest(w))
        g.setSize(g.size().boundedTo(frei.size()).expandedTo(w->minimumSize()));
    g.moveLeft(std::max(frei.left(), std::min(g.left(), frei.left() + frei.width() - g.width())));
    g.moveTop(std::max(frei.top(), std::min(g.top(), frei.top() + frei.height() - g.height())));
    if (g != w->geometry())
        w->setGeometry(g);
}
