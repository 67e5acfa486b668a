// SPDX-License-Identifier: MIT
// The screen functions that ask the X server itself (Linux): window frames as the window manager
// declares and keeps them, the pointer's buttons, and the resources that hold Xft.dpi.
#include "toolkit/platform/screen.h"
#include "toolkit/platform/screen_windowsystem.h"

#include <QGuiApplication>
#include <QWidget>

#include <X11/Xauth.h>
#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <mutex>

namespace tk {

namespace windowsystem {

namespace {
// The display the program opens, as prepareConnections named it; empty for DISPLAY's. Named on the
// main thread before a guess starts; a guess of an earlier start may still be reading it.
std::mutex displayLock;
QByteArray displayName;

QByteArray programDisplay()
{
    const std::lock_guard<std::mutex> hold(displayLock);
    return displayName;
}
} // namespace

// The root window's RESOURCE_MANAGER property of the X server of the program's display, through a
// connection of its own: empty when there is none.
QByteArray resources()
{
    int screenNumber = 0;
    const QByteArray display = programDisplay();
    xcb_connection_t *connection = xcb_connect(display.isEmpty() ? nullptr : display.constData(), &screenNumber);
    QByteArray text;
    if (!xcb_connection_has_error(connection)) {
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; i < screenNumber && it.rem; ++i)
            xcb_screen_next(&it);
        if (it.rem) {
            const xcb_get_property_cookie_t cookie = xcb_get_property(
                connection, 0, it.data->root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 1 << 16);
            if (xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr)) {
                text = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                                  xcb_get_property_value_length(reply));
                std::free(reply);
            }
        }
    }
    xcb_disconnect(connection);
    return text;
}

void prepareConnections(const QByteArray &display)
{
    {
        const std::lock_guard<std::mutex> hold(displayLock);
        displayName = display;
    }
    XauFileName();
}

int primaryMonitorDpi(int) { return 0; }

// The pointer's buttons as the X server has them.
bool buttonsHeld()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return false;
    xcb_query_pointer_reply_t *reply =
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr);
    if (!reply)
        return false;
    const bool held = reply->mask & (XCB_KEY_BUT_MASK_BUTTON_1 | XCB_KEY_BUT_MASK_BUTTON_2 | XCB_KEY_BUT_MASK_BUTTON_3);
    std::free(reply);
    return held;
}

} // namespace windowsystem

QMargins declaredFrame(const QWidget *window)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection || !window->testAttribute(Qt::WA_WState_Created))
        return QMargins();
    static const char name[] = "_NET_FRAME_EXTENTS";
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr);
    if (!atom)
        return QMargins();
    const xcb_atom_t extents = atom->atom;
    std::free(atom);
    if (extents == XCB_ATOM_NONE)
        return QMargins();
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, xcb_window_t(window->winId()), extents, XCB_ATOM_CARDINAL, 0, 4),
        nullptr);
    if (!reply)
        return QMargins();
    QMargins frame;
    if (reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        const auto *v = static_cast<const quint32 *>(xcb_get_property_value(reply)); // left, right, top, bottom
        // In the X server's pixels: in Qt's, as Qt reckons its own frame.
        const qreal ratio = window->devicePixelRatioF();
        frame = QMargins(qRound(v[0] / ratio), qRound(v[2] / ratio), qRound(v[1] / ratio), qRound(v[3] / ratio));
    }
    std::free(reply);
    return frame;
}

QRect windowSystemBounds(const QWidget *window)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection || !window->isWindow() || !window->isVisible() || !window->testAttribute(Qt::WA_WState_Created))
        return QRect();
    const auto client = xcb_window_t(window->winId());
    // Up from the window to the child of the root window that holds it: the frame window of a
    // reparenting window manager, or the window itself.
    xcb_window_t held = client;
    xcb_window_t root = XCB_NONE;
    for (int depth = 0; depth < 8; ++depth) {
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, held), nullptr);
        if (!tree)
            return QRect();
        root = tree->root;
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (parent == root || parent == XCB_NONE)
            break;
        held = parent;
    }
    xcb_get_geometry_reply_t *frame = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, held), nullptr);
    xcb_translate_coordinates_reply_t *origin =
        xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, client, root, 0, 0), nullptr);
    QRect bounds;
    if (frame && origin) {
        // In the X server's pixels, reckoned from the client area, whose place Qt knows in its own.
        const int border = 2 * frame->border_width;
        const QRect native(frame->x - origin->dst_x, frame->y - origin->dst_y, frame->width + border,
                           frame->height + border);
        const qreal ratio = window->devicePixelRatioF();
        const int left = int(std::floor(native.left() / ratio));
        const int top = int(std::floor(native.top() / ratio));
        const int right = int(std::ceil((native.left() + native.width()) / ratio));
        const int bottom = int(std::ceil((native.top() + native.height()) / ratio));
        bounds = QRect(window->geometry().topLeft() + QPoint(left, top), QSize(right - left, bottom - top));
    }
    std::free(frame);
    std::free(origin);
    return bounds;
}

} // namespace tk
