// SPDX-License-Identifier: MIT
#include "toolkit/screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace tk {

namespace {
std::optional<QSize> screenOverride;
std::optional<QPoint> cursorOverride;
} // namespace

QSize screenSize()
{
    if (screenOverride)
        return *screenOverride;
    if (QScreen *screen = QGuiApplication::primaryScreen())
        return screen->geometry().size();
    return QSize(800, 600);
}

void setScreenSizeOverride(std::optional<QSize> size) { screenOverride = size; }

QRect workArea()
{
    if (screenOverride)
        return QRect(QPoint(0, 0), *screenOverride);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    return QRect(QPoint(0, 0), screenSize());
}

QPoint cursorPos() { return cursorOverride ? *cursorOverride : QCursor::pos(); }

void setCursorPosOverride(std::optional<QPoint> position) { cursorOverride = position; }

} // namespace tk
