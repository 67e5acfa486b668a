// SPDX-License-Identifier: MIT
// The screen's size and the mouse cursor's screen position, each with a stand-in that tests set, and
// the mouse buttons held.
#pragma once

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>
#include <optional>

namespace tk {

QSize screenSize();
void setScreenSizeOverride(std::optional<QSize> size);
// The desktop's work area: the screen less the panels of the desktop (all of the overridden screen).
QRect workArea();
QPoint cursorPos();
void setCursorPosOverride(std::optional<QPoint> position);
// Whether a mouse button is held down: one that the program saw pressed, or, on X11, one that the
// X server has down, as while the window manager moves or resizes a window by its frame.
bool mouseButtonsHeld();

// The device pixel ratio that Qt is going to give the primary screen, as far as the environment
// announces it before the application exists: QT_SCALE_FACTOR times the screen's factor, which is
// the first of QT_SCREEN_SCALE_FACTORS, else (unless QT_ENABLE_HIGHDPI_SCALING is 0) on X11 the
// Xft.dpi resource over 96 and elsewhere GDK_SCALE, rounded as QT_SCALE_FACTOR_ROUNDING_POLICY says.
// A guess: the screen may say otherwise once it is known. Safe on any thread.
qreal expectedDevicePixelRatio();
// The same from the given environment variables and X resources (RESOURCE_MANAGER's text, asked
// for only when the platform is X11).
qreal expectedDevicePixelRatio(const std::function<QByteArray(const char *)> &environment,
                               const std::function<QByteArray()> &xResources);

} // namespace tk
