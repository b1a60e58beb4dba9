#include "ui/gemeinsam/fenster_lage.h"

#include "bgs/missions_seitenfenster_daten.h"
#include "core/grund_funktionen_zustand.h"
#include "core/plattform_dienste.h"

#include <QApplication>
#include <QGuiApplication>
#include <QEvent>
#include <QMoveEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#ifdef KORVANE_MIT_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <optional>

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
// Where the program showed a window on a screen too small for its record (moved in, made
// smaller), and what the record asked for: while the window stands so, its record is what it
// asked for.
constexpr const char* k_gewuenschter_platz = "korvane_gewuenschter_platz";
constexpr const char* k_gezeigter_platz = "korvane_gezeigter_platz";
constexpr const char* k_gewuenschte_groesse = "korvane_gewuenschte_groesse";
constexpr const char* k_gezeigte_groesse = "korvane_gezeigte_groesse";

// One part (place or size) of an adjustment from `vorher` to `nachher`. Moved in once more while
// it still stands where the last adjustment put it, the window keeps the first wish; `neu` (a
// fresh placing from the record) starts over.
void anpassung_merken(QWidget* w, const char* gewuenscht, const char* gezeigt, const QVariant& vorher,
                      const QVariant& nachher, bool neu)
{
    if (vorher == nachher) {
        if (neu) {
            w->setProperty(gewuenscht, QVariant());
            w->setProperty(gezeigt, QVariant());
        }
        return;
    }
    const QVariant frueher = w->property(gewuenscht);
    const bool fortsetzen = !neu && frueher.isValid() && w->property(gezeigt) == vorher;
    w->setProperty(gewuenscht, fortsetzen ? frueher : vorher);
    w->setProperty(gezeigt, nachher);
}

void angepasst(QWidget* w, const QRect& vorher, const QRect& nachher, bool neu)
{
    anpassung_merken(w, k_gewuenschter_platz, k_gezeigter_platz, vorher.topLeft(), nachher.topLeft(), neu);
    anpassung_merken(w, k_gewuenschte_groesse, k_gezeigte_groesse, vorher.size(), nachher.size(), neu);
}

}

void auf_schirm_legen(QWidget* w, const QRect& gewuenscht, const QRect& auf_schirm)
{
    if (!w)
        return;
    angepasst(w, gewuenscht, auf_schirm, true);
    w->setGeometry(auf_schirm);
}

void auf_schirm_legen(QWidget* w, const QRect& gewuenscht)
{
    auf_schirm_legen(w, gewuenscht, Grund_funktionen::auf_bildschirme_begrenzt(gewuenscht));
}

namespace {

#ifdef KORVANE_MIT_XCB
// The X connection and the native window of `w`; none while it has no native window or the
// program runs on no X server.
std::optional<std::pair<xcb_connection_t*, xcb_window_t>> x_fenster(const QWidget* w)
{
    const QWindow* f = w ? w->windowHandle() : nullptr;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* verbindung = x11 ? x11->connection() : nullptr;
    if (!f || !f->handle() || !verbindung)
        return std::nullopt;
    return std::pair{verbindung, xcb_window_t(f->winId())};
}

// Where the X server has the pointer now, relative to the top left corner of the inside of `w`.
struct zeiger_lage {
    QPoint im_fenster;
    bool gleicher_schirm = false;
};

std::optional<zeiger_lage> zeiger_beim_server(const QWidget* w)
{
    const auto x = x_fenster(w);
    if (!x)
        return std::nullopt;
    xcb_query_pointer_reply_t* antwort = xcb_query_pointer_reply(x->first, xcb_query_pointer(x->first, x->second), nullptr);
    if (!antwort)
        return std::nullopt;
    const zeiger_lage lage{QPoint(antwort->win_x, antwort->win_y), bool(antwort->same_screen)};
    std::free(antwort);
    return lage;
}
#endif

// Whether the pointer lies on the title bar of `w` as the window system now reports the window:
// the player has dragged it there by its title bar. The window manager places a window on its
// own wherever the pointer is, and may tell the window of the player's drag only once he lets go
// (openbox does), so neither the report nor a held button tells the player's move; the pointer
// he dragged with still lies where he grabbed the window. Asked of the X server; elsewhere never.
bool zeiger_auf_titelleiste(const QWidget* w)
{
#ifdef KORVANE_MIT_XCB
    const std::optional<zeiger_lage> zeiger = zeiger_beim_server(w);
    if (!zeiger)
        return false;
    const QMargins rahmen = w->windowHandle()->frameMargins();
    return zeiger->gleicher_schirm && rahmen.top() > 0
           && QRect(-rahmen.left(), -rahmen.top(), w->width() + rahmen.left() + rahmen.right(), rahmen.top())
                  .contains(zeiger->im_fenster);
#else
    Q_UNUSED(w)
    return false;
#endif
}

// Where the X server has the inside of window `w` now, in the program's coordinates: the toolkit
// learns of a place only from the window manager's reports. Nothing without an X connection.
std::optional<QPoint> platz_beim_server(const QWidget* w)
{
#ifdef KORVANE_MIT_XCB
    const auto x = x_fenster(w);
    if (!x)
        return std::nullopt;
    xcb_connection_t* verbindung = x->first;
    const xcb_window_t fenster = x->second;
    const QWindow* f = w->windowHandle();
    xcb_query_tree_reply_t* baum = xcb_query_tree_reply(verbindung, xcb_query_tree(verbindung, fenster), nullptr);
    if (!baum)
        return std::nullopt;
    const xcb_window_t wurzel = baum->root;
    std::free(baum);
    xcb_translate_coordinates_reply_t* ort =
        xcb_translate_coordinates_reply(verbindung, xcb_translate_coordinates(verbindung, fenster, wurzel, 0, 0), nullptr);
    if (!ort)
        return std::nullopt;
    const double faktor = f->devicePixelRatio() > 0 ? f->devicePixelRatio() : 1.0;
    const QPoint platz(qRound(ort->dst_x / faktor), qRound(ort->dst_y / faktor));
    std::free(ort);
    return platz;
#else
    Q_UNUSED(w)
    return std::nullopt;
#endif
}

// Holds its window's place against the window manager's own placing (see `lage_halten`). The
// toolkit takes a place the program gives as the window's at once, so the window system reports a
// place only where it differs from the program's: each report is a place the program did not
// give.
class lage_halter : public QObject {
public:
    explicit lage_halter(QWidget* w) : QObject(w), m_fenster(w), m_ziel(w->geometry().topLeft())
    {
        setObjectName(name());
        w->installEventFilter(this);
        m_ruhe.setSingleShot(true);
        m_ruhe.setInterval(k_ruhe_ms);
        connect(&m_ruhe, &QTimer::timeout, this, &lage_halter::ruhe_vorbei);
        QTimer::singleShot(k_laengstens_ms, this, &lage_halter::ende);
        QTimer::singleShot(0, this, &lage_halter::ruhe_wenn_gezeigt);
    }
    static QString name() { return QStringLiteral("korvane_lage_halter"); }
    void beenden() { ende(); }
    // Whether the place the window system reports now is given back, as the filter below judges
    // it: another than the one held, while the hold lasts and has not given back its most, unless
    // the pointer lies on the window's title bar.
    bool gibt_zurueck() const
    {
        return !m_aus && m_fenster && m_fenster->geometry().topLeft() != m_ziel && m_zurueck < k_hoechstens_zurueck
               && !zeiger_auf_titelleiste(m_fenster);
    }

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        if (ziel != m_fenster || m_aus)
            return false;
        switch (ereignis->type()) {
        case QEvent::Move:
            if (!ereignis->spontaneous()) {
                // The program places the window anew: that place is held. Not where it only moves
                // the window manager's place onto the screen (with its frame): its own is given
                // back.
                if (!m_eigen) {
                    if (m_fremd && static_cast<QMoveEvent*>(ereignis)->oldPos() == *m_fremd)
                        zurueck();
                    else if (!m_zurueck_offen)
                        m_ziel = m_fenster->geometry().topLeft();
                }
            } else {
                // A report: the window system has told where the window stands.
                m_abweichung.reset();
                if (m_fenster->geometry().topLeft() == m_ziel)
                    break;
                // A place the window system reports with the pointer on the window's title bar
                // is the player's drag, however soon after the window appeared: it stays, and so
                // does every place after it.
                if (zeiger_auf_titelleiste(m_fenster)) {
                    ende();
                    break;
                }
                m_fremd = m_fenster->geometry().topLeft();
                zurueck();
            }
            break;
        case QEvent::Paint:
        case QEvent::Resize:
            ruhe_wenn_gezeigt();
            break;
        case QEvent::Hide:
            ende();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The window manager frames and places a window in pieces, each within a moment of the last
    // one even where it answers late (a busy machine lets it run every second); the player moves a
    // window only once he has seen it standing.
    static constexpr int k_ruhe_ms = 1500;
    // A window manager that keeps moving the window is left to it after so many.
    static constexpr int k_hoechstens_zurueck = 8;
    static constexpr int k_laengstens_ms = 60000;

    // The window system's own place: the program's given back, from outside the report.
    void zurueck()
    {
        if (++m_zurueck > k_hoechstens_zurueck) {
            ende();
            return;
        }
        if (m_ruhe.isActive())
            m_ruhe.start();
        if (m_zurueck_offen)
            return;
        m_zurueck_offen = true;
        QTimer::singleShot(0, this, [this] {
            m_zurueck_offen = false;
            if (!m_fenster || m_aus)
                return;
            // With the frame now known, the program's place lies on the screen with it, as every
            // window's place the program gives.
            m_eigen = true;
            m_fenster->setGeometry(QRect(m_ziel, m_fenster->size()));
            mit_rahmen_auf_schirm(m_fenster);
            m_eigen = false;
            if (m_fenster)
                m_ziel = m_fenster->geometry().topLeft();
        });
    }

    // Once the window manager has framed the window and it is on the screen, the quiet begins
    // after which the hold ends.
    void ruhe_wenn_gezeigt()
    {
        if (!m_fenster || m_aus || m_ruhe.isActive() || m_gezeigt || !m_fenster->isVisible() || !ist_gerahmt(m_fenster))
            return;
        const QWindow* f = m_fenster->windowHandle();
        if (!f || !f->isExposed())
            return;
        m_gezeigt = true;
        m_ruhe.start();
    }

    // The quiet is over. The toolkit takes a place the program gives as the window's at once and
    // learns of another only from the window manager's reports: one that left the window elsewhere
    // without a report, or reported the program's place after it had moved the window on, leaves
    // it where the widget does not say (its title bar perhaps above the screen), and a place given
    // again that the widget already has is sent nowhere. Where the X server has the window
    // elsewhere, the widget's place is given once more by way of the server's, so that the toolkit
    // sends it, and the quiet begins anew; else the hold ends. The window may stand elsewhere for
    // a while as well because the player drags it (the window manager tells his place only once he
    // lets go, and one that answers late a while after): a place the server has is given back only
    // where it stood so through another quiet without a report.
    void ruhe_vorbei()
    {
        const std::optional<QPoint> dort = m_fenster ? platz_beim_server(m_fenster) : std::nullopt;
        if (!m_fenster || m_aus || !dort || *dort == m_fenster->geometry().topLeft() || zeiger_auf_titelleiste(m_fenster)) {
            ende();
            return;
        }
        if (m_abweichung != dort) {
            m_abweichung = dort;
            m_ruhe.start();
            return;
        }
        if (++m_zurueck > k_hoechstens_zurueck) {
            ende();
            return;
        }
        m_abweichung.reset();
        // The inside's place, as every place the program gives (a move would place the frame).
        const QRect lage = m_fenster->geometry();
        m_eigen = true;
        m_fenster->setGeometry(QRect(*dort, lage.size()));
        if (m_fenster)
            m_fenster->setGeometry(lage);
        m_eigen = false;
        m_ruhe.start();
    }

    void ende()
    {
        if (m_aus)
            return;
        m_aus = true;
        m_ruhe.stop();
        if (m_fenster)
            m_fenster->removeEventFilter(this);
        setObjectName(QString());
        deleteLater();
    }

    QPointer<QWidget> m_fenster;
    QPoint m_ziel;
    QTimer m_ruhe;
    int m_zurueck = 0;
    bool m_gezeigt = false;
    bool m_aus = false;
    // The last place of the window manager's own.
    std::optional<QPoint> m_fremd;
    // Where the X server had the window at the end of the last quiet, elsewhere than the widget
    // says, with no report since.
    std::optional<QPoint> m_abweichung;
    // The program's own giving back, not a new place to hold.
    bool m_eigen = false;
    // A place of the window system's reported, not yet given back.
    bool m_zurueck_offen = false;
};

}

namespace {
constexpr const char* k_fenstermanager_nachgebildet = "korvane_fenstermanager_nachgebildet";
}

bool fenstermanager_legt_fenster()
{
    // Only a window manager of X11 places a window the program placed (offscreen nothing does,
    // and under Wayland the program places none).
    return QGuiApplication::platformName() == QStringLiteral("xcb")
           || (qApp && qApp->property(k_fenstermanager_nachgebildet).toBool());
}

void fenstermanager_nachbilden(bool an)
{
    if (qApp)
        qApp->setProperty(k_fenstermanager_nachgebildet, an);
}

void lage_halten(QWidget* w)
{
    if (!w || !w->isWindow() || !fenstermanager_legt_fenster())
        return;
    // One hold per window: a new call holds the window's present place.
    if (auto* alt = dynamic_cast<lage_halter*>(w->findChild<QObject*>(lage_halter::name(), Qt::FindDirectChildrenOnly)))
        alt->beenden();
    new lage_halter(w);
}

bool platz_wird_zurueckgegeben(const QWidget* w)
{
    if (!w)
        return false;
    const auto* halter = dynamic_cast<const lage_halter*>(w->findChild<QObject*>(lage_halter::name(), Qt::FindDirectChildrenOnly));
    return halter && halter->gibt_zurueck();
}

void vom_spieler_gelegt(QWidget* w, bool platz)
{
    if (!w)
        return;
    w->setProperty(platz ? k_gewuenschter_platz : k_gewuenschte_groesse, QVariant());
    w->setProperty(platz ? k_gezeigter_platz : k_gezeigte_groesse, QVariant());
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
        QRect g = w->geometry();
        // The player's place or size, shown moved in or smaller on a small screen and not moved
        // or sized since: the record keeps what it asked for, which a larger screen shows again.
        // (A built-in one each run takes anew.)
        if (const QVariant p = w->property(k_gezeigter_platz);
            (s->vom_spieler & k_platz_vom_spieler) && p.isValid() && p.toPoint() == g.topLeft())
            g.moveTopLeft(w->property(k_gewuenschter_platz).toPoint());
        if (const QVariant p = w->property(k_gezeigte_groesse);
            (s->vom_spieler & k_groesse_vom_spieler) && p.isValid() && p.toSize() == g.size())
            g.setSize(w->property(k_gewuenschte_groesse).toSize());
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
    if (const QWindow* f = w->windowHandle(); f && f->handle()) {
        // A window manager that frames a window in pieces puts it into its frame at the frame's
        // corner before it moves it to its place there: the frame's size is known then, where the
        // window stands within it not yet (no frame draws edges only to the right and below).
        // Taken for the frame, the window would be laid onto the screen with a title bar of none
        // and a lower edge of the whole frame, and held there.
        const QMargins m = f->frameMargins();
        if (m.left() == 0 && m.top() == 0 && (m.right() != 0 || m.bottom() != 0))
            return {};
        return m;
    }
    const QRect innen = w->geometry(), aussen = w->frameGeometry();
    return {innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
            aussen.bottom() - innen.bottom()};
}

// Whether the player cannot size `w`: its least and largest size are the same.
bool fest(const QWidget* w) { return w->minimumSize() == w->maximumSize(); }

}

QRect freier_raum(const QRect& anzeige)
{
    for (const QScreen* s : QGuiApplication::screens())
        if (s->geometry() == anzeige)
            return s->availableGeometry();
    return anzeige;
}

namespace {

// The frames the window system gave the other shown windows of the program: the largest of those
// of the kind of `w` (fixed in size or sizable), and the largest of any; null where there is none.
struct andere_rahmen {
    QMargins gleicher_art, irgendein;
};
andere_rahmen rahmen_der_anderen(const QWidget* w)
{
    const auto groesser = [](const QMargins& a, const QMargins& b) {
        return QMargins(std::max(a.left(), b.left()), std::max(a.top(), b.top()), std::max(a.right(), b.right()),
                        std::max(a.bottom(), b.bottom()));
    };
    andere_rahmen a;
    for (const QWidget* t : QApplication::topLevelWidgets()) {
        if (t == w || !t->isVisible() || !hat_fensterrahmen(t))
            continue;
        const QMargins r = rahmen_von(t);
        a.irgendein = groesser(a.irgendein, r);
        if (fest(t) == fest(w))
            a.gleicher_art = groesser(a.gleicher_art, r);
    }
    return a;
}

}

QMargins rahmen_fuer(const QWidget* w)
{
    if (!w)
        return {};
    if (const QMargins eigen = rahmen_von(w); !eigen.isNull())
        return eigen;
    const andere_rahmen a = rahmen_der_anderen(w);
    return a.gleicher_art.isNull() ? a.irgendein : a.gleicher_art;
}

bool ist_gerahmt(const QWidget* w) { return w && !rahmen_von(w).isNull(); }

bool rahmen_bekannt(const QWidget* w) { return ist_gerahmt(w) || (w && !rahmen_der_anderen(w).gleicher_art.isNull()); }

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
    const QRect frei = freier_raum(ganz).marginsRemoved(rahmen);
    QRect g = w->geometry();
    // A window the player may size is never larger than the room, but for its least size: what
    // made it larger (its size at the font, a record, a size hint) it can be sized back from.
    if (!fest(w))
        g.setSize(g.size().boundedTo(frei.size()).expandedTo(w->minimumSize()));
    g.moveLeft(std::max(frei.left(), std::min(g.left(), frei.left() + frei.width() - g.width())));
    g.moveTop(std::max(frei.top(), std::min(g.top(), frei.top() + frei.height() - g.height())));
    if (g != w->geometry()) {
        angepasst(w, w->geometry(), g, false);
        w->setGeometry(g);
    }
}
