// SPDX-License-Identifier: MIT
// The screen, the mouse cursor's screen position and the mouse buttons held, with stand-ins that tests
// set for the screen and the cursor.
//
// "The screen" is the monitor that the application's main window is on (the primary monitor while
// there is no main window): its rectangle on the desktop, whose top-left corner is the monitor's
// place beside the others. Popups, the help window's size and the windows that fill the screen all
// go by it, so that they follow the main window to whichever monitor it is on.
#pragma once

#include <QByteArray>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace tk {

// The main window's monitor on the desktop.
QRect screenRect();
QSize screenSize();
// A stand-in screen at the desktop's origin, or anywhere on it.
void setScreenSizeOverride(std::optional<QSize> size);
void setScreenRectOverride(std::optional<QRect> rect);
// The desktop's work area on that monitor: the monitor less the panels of the desktop (all of the
// overridden screen).
QRect workArea();
// The outer top-left corner (frame included) of the window that holds the widget, on the desktop.
QPoint windowOrigin(const QWidget *widget);
QPoint cursorPos();
void setCursorPosOverride(std::optional<QPoint> position);
// Whether a mouse button is held down: one that the program saw pressed, or, on X11, one that the
// X server has down, as while the window manager moves or resizes a window by its frame.
bool mouseButtonsHeld();
// The frame that the window manager declares it has put round the window (X11's
// _NET_FRAME_EXTENTS), before Qt may have taken it, in Qt's pixels; none elsewhere or before it
// declares one.
QMargins declaredFrame(const QWidget *window);
// The whole window that the window system keeps for a top-level window, on X11 the window manager's
// frame window with the resize border that some window managers (GNOME's) lay invisibly round the
// frame they draw; empty elsewhere or while the window is not shown.
QRect windowSystemBounds(const QWidget *window);
// Whether the program knows where its windows are on the desktop: not on Wayland, where the
// compositor places them and a window's position in Qt is only the one the program asked for.
// A stand-in for tests.
bool windowPlacesKnown();
void setWindowPlacesKnownOverride(std::optional<bool> known);

// The device pixel ratio that Qt is going to give the primary screen, as far as the environment
// announces it before the application exists: QT_SCALE_FACTOR times the screen's factor, which is
// the first of QT_SCREEN_SCALE_FACTORS, else (unless QT_ENABLE_HIGHDPI_SCALING is 0) on X11 the
// Xft.dpi resource over 96, on Windows the primary monitor's DPI over 96 as Windows gives it to a
// program of the awareness Qt takes (1 when the platform's option dpiawareness=0 makes the program
// unaware), and elsewhere GDK_SCALE, rounded as QT_SCALE_FACTOR_ROUNDING_POLICY says.
// platform is the one the program hands Qt (a list such as "xcb;wayland" starts with its first);
// empty, the one Qt picks by itself (QT_QPA_PLATFORM, else on Windows "windows", elsewhere by the
// session type). A guess: the screen may say otherwise once it is known. Safe on any thread once
// prepareDevicePixelRatioGuess has run: the guess opens its own connection to the X server while the
// application object opens Qt's.
qreal expectedDevicePixelRatio(const QString &platform = {});
// Readies the guess for another thread, and names the X display it asks (the one Qt is going to
// open: -display, else DISPLAY; empty for DISPLAY). Call on the main thread before handing the guess
// to one.
void prepareDevicePixelRatioGuess(const QString &display = {});
// The same from the given environment variables, X resources (RESOURCE_MANAGER's text, asked
// for only when the platform is X11) and Windows' DPI for a program of the awareness given (asked
// for only when the platform is Windows; 0 for none).
qreal expectedDevicePixelRatio(const QString &platform, const std::function<QByteArray(const char *)> &environment,
                               const std::function<QByteArray()> &xResources,
                               const std::function<int(int awareness)> &windowsDpi = {});

} // namespace tk
