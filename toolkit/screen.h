// SPDX-License-Identifier: MIT
// The screen's size and the mouse cursor's screen position, each with a stand-in that tests set.
#pragma once

#include <QPoint>
#include <QSize>
#include <optional>

namespace tk {

QSize screenSize();
void setScreenSizeOverride(std::optional<QSize> size);
QPoint cursorPos();
void setCursorPosOverride(std::optional<QPoint> position);

} // namespace tk
