// SPDX-License-Identifier: MIT
#include "toolkit/screen.h"

#include "toolkit/application.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tk {

namespace {
// Values set by setScreenSizeOverride or setScreenRectOverride, setCursorPosOverride and
// setWindowPlacesKnownOverride in place of what Qt reports; nullopt means Qt's value is used.
std::optional<QRect> screenOverride;
std::optional<QPoint> cursorOverride;
std::optional<bool> placesKnownOverride;

// The main window's monitor: Qt's screen of the main window, which follows the window when it is
// moved to another monitor. The primary one before the main window exists.
QScreen *mainScreen()
{
    if (TApplication *application = Application())
        if (QWidget *main = application->MainForm())
            if (QScreen *screen = main->screen())
                return screen;
    return QGuiApplication::primaryScreen();
}

// The root window's RESOURCE_MANAGER property of the X server in DISPLAY, through a connection of
// its own: empty when there is none.
QByteArray xResourceManager()
{
    int screenNumber = 0;
    // xcb_connect returns a connection object even when it fails, with the error recorded in it,
    // so xcb_disconnect below runs in every case; screenNumber receives DISPLAY's screen (":0.1"
    // gives 1).
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    QByteArray text;
    if (!xcb_connection_has_error(connection)) {
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
        // Steps to the root of DISPLAY's screen; a number beyond the server's screens leaves rem
        // at zero, and nothing is read.
        for (int i = 0; i < screenNumber && it.rem; ++i)
            xcb_screen_next(&it);
        if (it.rem) {
            // Asks for at most 1 << 16 32-bit units (256 KiB) of the STRING property, without
            // deleting it.
            const xcb_get_property_cookie_t cookie = xcb_get_property(
                connection, 0, it.data->root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 1 << 16);
            if (xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr)) {
                // The reply's text has no terminating NUL, so its length is passed with it.
                text = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                                  xcb_get_property_value_length(reply));
                std::free(reply);
            }
        }
    }
    xcb_disconnect(connection);
    return text;
}

// A positive number, or none.
std::optional<double> positive(const QByteArray &text)
{
    bool ok = false;
    // Example: " 1.5\n" gives 1.5; "0", "-2", "abc" and "inf" give none.
    const double value = text.trimmed().toDouble(&ok);
    return ok && value > 0 && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}
} // namespace

QRect screenRect()
{
    if (screenOverride)
        return *screenOverride;
    if (QScreen *screen = mainScreen())
        return screen->geometry();
    // No application or no screen: an 800×600 screen at the origin.
    return QRect(0, 0, 800, 600);
}

QSize screenSize() { return screenRect().size(); }

void setScreenSizeOverride(std::optional<QSize> size)
{
    // A size becomes a rectangle at (0, 0); the size and the rectangle overrides share one value,
    // so the later call wins.
    screenOverride = size ? std::optional<QRect>(QRect(QPoint(0, 0), *size)) : std::nullopt;
}

void setScreenRectOverride(std::optional<QRect> rect) { screenOverride = rect; }

QRect workArea()
{
    // With an override the work area is the whole overridden screen, panels and all.
    if (screenOverride)
        return *screenOverride;
    if (QScreen *screen = mainScreen())
        return screen->availableGeometry();
    // No screen: the same 800×600 rectangle as screenRect.
    return screenRect();
}

QPoint windowOrigin(const QWidget *widget)
{
    const QWidget *window = widget ? widget->window() : nullptr;
    // frameGeometry includes the window manager's frame, so this is where the frame begins, not
    // the client area; a null widget gives (0, 0).
    return window ? window->frameGeometry().topLeft() : QPoint(0, 0);
}

QPoint cursorPos() { return cursorOverride ? *cursorOverride : QCursor::pos(); }

void setCursorPosOverride(std::optional<QPoint> position) { cursorOverride = position; }

qreal expectedDevicePixelRatio()
{
    return expectedDevicePixelRatio([](const char *name) { return qgetenv(name); }, xResourceManager);
}

qreal expectedDevicePixelRatio(const std::function<QByteArray(const char *)> &environment,
                               const std::function<QByteArray()> &xResources)
{
    std::optional<double> screen;
    // "1.5;2" or "HDMI-1=2;DP-1=1": the first screen's.
    const QByteArray screens = environment("QT_SCREEN_SCALE_FACTORS");
    if (!screens.isEmpty()) {
        const QByteArray first = screens.split(';').first();
        // Example: "HDMI-1=2;DP-1=1" keeps "HDMI-1=2" and reads the 2 after '='; in "1.5;2" no '='
        // is found, indexOf gives -1, and mid(0) reads all of "1.5".
        screen = positive(first.mid(first.indexOf('=') + 1));
    }
    // Only when no per-screen factor was given and high-DPI scaling is not turned off.
    if (!screen && environment("QT_ENABLE_HIGHDPI_SCALING").trimmed() != "0") {
        QByteArray platform = environment("QT_QPA_PLATFORM").split(';').first().trimmed();
        // With QT_QPA_PLATFORM unset, "wayland" when XDG_SESSION_TYPE says so, else "xcb";
        // "xcb;wayland" names xcb first.
        if (platform.isEmpty())
            platform = environment("XDG_SESSION_TYPE") == "wayland" ? "wayland" : "xcb";
        if (platform.startsWith("xcb")) {
            // Every "Xft.dpi:" line is read and the last valid one wins; 144 gives 1.5.
            for (const QByteArray &line : xResources().split('\n'))
                if (line.startsWith("Xft.dpi:"))
                    if (const std::optional<double> dpi = positive(line.mid(8)))
                        screen = *dpi / 96.0;
        }
        // GDK_SCALE on other platforms, and on X11 when the resources hold no usable Xft.dpi.
        if (!screen)
            screen = positive(environment("GDK_SCALE"));
        if (screen) {
            // Only factors from Xft.dpi or GDK_SCALE are rounded; QT_SCREEN_SCALE_FACTORS is taken
            // as written. For 1.5: Round and Ceil give 2, Floor and RoundPreferFloor give 1 (a
            // fraction of exactly 0.5 goes down), any other policy keeps 1.5; Round and Floor
            // never go below 1.
            const QByteArray policy = environment("QT_SCALE_FACTOR_ROUNDING_POLICY").trimmed();
            if (policy == "Round")
                screen = std::max(1.0, std::round(*screen));
            else if (policy == "Ceil")
                screen = std::ceil(*screen);
            else if (policy == "Floor")
                screen = std::max(1.0, std::floor(*screen));
            else if (policy == "RoundPreferFloor")
                screen = std::max(1.0, *screen - std::floor(*screen) <= 0.5 ? std::floor(*screen) : std::ceil(*screen));
        }
    }
    // Example: a screen factor of 2 and QT_SCALE_FACTOR 1.25 give 2.5; a missing or invalid value
    // counts as 1.
    return screen.value_or(1.0) * positive(environment("QT_SCALE_FACTOR")).value_or(1.0);
}

bool windowPlacesKnown()
{
    if (placesKnownOverride)
        return *placesKnownOverride;
    // Wayland does not tell clients where their windows are, so positions are known only
    // elsewhere.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void setWindowPlacesKnownOverride(std::optional<bool> known) { placesKnownOverride = known; }

bool mouseButtonsHeld()
{
    // Qt's own record of presses comes first; the X server is asked only when Qt saw none.
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        return true;
    // The native interface exists only on X11; elsewhere the answer is Qt's alone.
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    // Uses the root window of the connection's first screen; xcb_query_pointer waits for the
    // server's reply.
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return false;
    xcb_query_pointer_reply_t *reply =
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr);
    if (!reply)
        return false;
    // Buttons 1 to 3: left, middle and right.
    const bool held = reply->mask & (XCB_KEY_BUT_MASK_BUTTON_1 | XCB_KEY_BUT_MASK_BUTTON_2 | XCB_KEY_BUT_MASK_BUTTON_3);
    std::free(reply);
    return held;
}

QMargins declaredFrame(const QWidget *window)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    // winId() would create a native window for a widget that has none, so only windows already
    // created are asked.
    if (!connection || !window->testAttribute(Qt::WA_WState_Created))
        return QMargins();
    static const char name[] = "_NET_FRAME_EXTENTS";
    // only_if_exists is 1: when no client has interned the atom, the server answers with none, and
    // there is no frame to read.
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
    // The property must hold four 32-bit values (16 bytes); anything else gives no margins.
    if (reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        const auto *v = static_cast<const quint32 *>(xcb_get_property_value(reply)); // left, right, top, bottom
        // QMargins takes left, top, right, bottom, so extents of 4, 4, 30, 4 become QMargins(4,
        // 30, 4, 4).
        frame = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
    }
    std::free(reply);
    return frame;
}

} // namespace tk
