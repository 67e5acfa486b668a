// SPDX-License-Identifier: MIT
// The screen's size and the mouse cursor's screen position, each with a stand-in that tests set.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace tk {

QSize screenSize();
void setScreenSizeOverride(std::optional<QSize> size);
// The desktop's work area: the screen less the panels of the desktop (all of the overridden screen).
QRect workArea();
QPoint cursorPos();
void setCursorPosOverride(std::optional<QPoint> position);

} // namespace tk
