// SPDX-License-Identifier: MIT
// The screen and the mouse cursor's screen position, each with a stand-in that tests set.
//
// "The screen" is the monitor that the application's main window is on (the primary monitor while
// there is no main window): its rectangle on the desktop, whose top-left corner is the monitor's
// place beside the others. Popups, the help window's size and the windows that fill the screen all
// go by it, so that they follow the main window to whichever monitor it is on.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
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

} // namespace tk
