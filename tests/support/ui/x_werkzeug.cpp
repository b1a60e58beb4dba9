/*
 * Finds where a window's outermost frame lies and which of two frames is in front, by two routes:
 * parsing the text of X11 tools run as processes, or querying over the X connection Qt already
 * holds. Both routes first climb from parent to parent until the next one up is the root, then ask
 * about the window found there. Nothing means the question could not be answered, while an empty
 * rectangle means the frame exists but is not viewable. Without KORVANE_MIT_XCB the functions
 * using the connection report nothing or false.
 */
#include "support/ui/x_werkzeug.h"

#include "support/ui/fenster_warten.h"

#include <QDebug>
#include <QGuiApplication>
#include <QProcess>

#ifdef KORVANE_MIT_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace korvane_test {

std::optional<QString> x_werkzeug(const QString& name, const QStringList& argumente)
{
    QProcess p;
    p.start(name, argumente);
    // A tool that could not be started lands here too, because the wait then returns false; the
    // kill matters for one that is still running.
    if (!p.waitForFinished(k_fenster_warte_ms) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        p.kill();
        p.waitForFinished(1000);
        qWarning().noquote() << name << argumente.join(u' ') << p.readAllStandardError();
        return std::nullopt;
    }
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

std::optional<QRect> x_rahmen(WId id)
{
    // The first word after `schluessel` in xwininfo's text.
    const auto wert = [](const QString& text, QLatin1StringView schluessel) {
        const qsizetype ab = text.indexOf(schluessel);
        // From "Width: 800", a line break and "Height: 600" this takes "800": cut at the first
        // space, then at the line break. A missing key gives an empty string, which the callers
        // treat as a failure.
        return ab < 0 ? QString() : text.mid(ab + schluessel.size()).trimmed().section(u' ', 0, 0).section(u'\n', 0, 0);
    };
    QString fenster = QStringLiteral("0x") + QString::number(quint64(id), 16);
    for (int tiefe = 0;; ++tiefe) {
        const std::optional<QString> baum = x_werkzeug(QStringLiteral("xwininfo"), {QStringLiteral("-tree"), QStringLiteral("-id"), fenster});
        if (!baum)
            return std::nullopt;
        const QString wurzel = wert(*baum, QLatin1StringView("Root window id:"));
        const QString eltern = wert(*baum, QLatin1StringView("Parent window id:"));
        // The depth counts from 0, so at most nine windows are examined before the climb is given
        // up.
        if (wurzel.isEmpty() || eltern.isEmpty() || tiefe > 8)
            return std::nullopt;
        if (eltern == wurzel)
            break;
        fenster = eltern;
    }
    const std::optional<QString> info = x_werkzeug(QStringLiteral("xwininfo"), {QStringLiteral("-id"), fenster});
    if (!info)
        return std::nullopt;
    if (wert(*info, QLatin1StringView("Map State:")) != QLatin1String("IsViewable"))
        return QRect();
    // A failed toInt returns 0, which would pass for a real coordinate, so each number has its own
    // flag.
    bool ok[5] = {};
    const int x = wert(*info, QLatin1StringView("Absolute upper-left X:")).toInt(&ok[0]);
    const int y = wert(*info, QLatin1StringView("Absolute upper-left Y:")).toInt(&ok[1]);
    const int breite = wert(*info, QLatin1StringView("Width:")).toInt(&ok[2]);
    const int hoehe = wert(*info, QLatin1StringView("Height:")).toInt(&ok[3]);
    const int rand = wert(*info, QLatin1StringView("Border width:")).toInt(&ok[4]);
    if (!std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; }))
        return std::nullopt;
    return QRect(x - rand, y - rand, breite + 2 * rand, hoehe + 2 * rand);
}

#ifdef KORVANE_MIT_XCB
namespace {

xcb_connection_t* x_verbindung()
{
    // Null under a platform other than X11. The connection belongs to Qt and must not be closed
    // here.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The outermost window around native window `id` below the root (the window manager's frame, the
// window itself where it has none), with the root; nothing where the window is not there.
std::optional<std::pair<xcb_window_t, xcb_window_t>> aeusseres_fenster(xcb_connection_t* c, WId id)
{
    xcb_window_t fenster = xcb_window_t(id);
    for (int tiefe = 0;; ++tiefe) {
        xcb_query_tree_reply_t* baum = xcb_query_tree_reply(c, xcb_query_tree(c, fenster), nullptr);
        if (!baum)
            return std::nullopt;
        // Both ids are copied out before the reply, which the caller owns, is freed.
        const xcb_window_t eltern = baum->parent, wurzel = baum->root;
        std::free(baum);
        // The root has no parent, so asking for the root itself ends here on the first pass.
        if (eltern == wurzel || eltern == XCB_NONE)
            return std::pair{fenster, wurzel};
        if (tiefe > 8)
            return std::nullopt;
        fenster = eltern;
    }
}

}
#endif

std::optional<QRect> x_rahmen_direkt(WId id)
{
#ifdef KORVANE_MIT_XCB
    xcb_connection_t* c = x_verbindung();
    if (!c)
        return std::nullopt;
    const auto aussen = aeusseres_fenster(c, id);
    if (!aussen)
        return std::nullopt;
    const xcb_window_t fenster = aussen->first;
    xcb_get_window_attributes_reply_t* art = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, fenster), nullptr);
    if (!art)
        return std::nullopt;
    const bool sichtbar = art->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(art);
    if (!sichtbar)
        return QRect();
    // Geometry is relative to the parent; it serves as a screen position only because this window
    // is a direct child of the root.
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, fenster), nullptr);
    if (!g)
        return std::nullopt;
    // The place is that of the border's outer corner within the root; the size the inside's.
    const QRect r(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
    std::free(g);
    return r;
#else
    Q_UNUSED(id)
    return std::nullopt;
#endif
}

std::optional<bool> x_davor(WId vorn, WId hinten)
{
#ifdef KORVANE_MIT_XCB
    xcb_connection_t* c = x_verbindung();
    if (!c)
        return std::nullopt;
    const auto a = aeusseres_fenster(c, vorn), b = aeusseres_fenster(c, hinten);
    // Frames under different roots share no stacking order to compare.
    if (!a || !b || a->second != b->second)
        return std::nullopt;
    xcb_query_tree_reply_t* baum = xcb_query_tree_reply(c, xcb_query_tree(c, a->second), nullptr);
    if (!baum)
        return std::nullopt;
    // The list points into the reply, so the reply is freed only after the loop.
    const xcb_window_t* kinder = xcb_query_tree_children(baum);
    const int anzahl = xcb_query_tree_children_length(baum);
    int stelle_a = -1, stelle_b = -1;
    for (int i = 0; i < anzahl; ++i) {
        if (kinder[i] == a->first)
            stelle_a = i;
        if (kinder[i] == b->first)
            stelle_b = i;
    }
    std::free(baum);
    if (stelle_a < 0 || stelle_b < 0)
        return std::nullopt;
    // Positions 3 and 1 give true; two windows inside the same frame have equal positions and give
    // false.
    return stelle_a > stelle_b;
#else
    Q_UNUSED(vorn)
    Q_UNUSED(hinten)
    return std::nullopt;
#endif
}

bool x_meldet_platz(WId id, const QRect& innen)
{
#ifdef KORVANE_MIT_XCB
    xcb_connection_t* c = x_verbindung();
    if (!c)
        return false;
    // As the window manager reports it (ICCCM 4.1.5): the inside's place on the root, sent.
    xcb_configure_notify_event_t meldung{};
    meldung.response_type = XCB_CONFIGURE_NOTIFY;
    meldung.event = xcb_window_t(id);
    meldung.window = xcb_window_t(id);
    meldung.above_sibling = XCB_NONE;
    // The event's fields have 16 bits: positions must lie within -32768 to 32767, sizes within 0
    // to 65535.
    meldung.x = int16_t(innen.x());
    meldung.y = int16_t(innen.y());
    meldung.width = uint16_t(innen.width());
    meldung.height = uint16_t(innen.height());
    xcb_send_event(c, false, xcb_window_t(id), XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char*>(&meldung));
    // Requests are buffered, so without the flush the event could stay unsent. True means it was
    // sent, not that the window has handled it.
    xcb_flush(c);
    return true;
#else
    Q_UNUSED(id)
    Q_UNUSED(innen)
    return false;
#endif
}

}
