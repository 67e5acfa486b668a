// SPDX-License-Identifier: MIT
#include "toolkit/screen.h"

#include "toolkit/application.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tk {

namespace {
std::optional<QRect> screenOverride;
std::optional<QPoint> cursorOverride;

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
} // namespace

QRect screenRect()
{
    if (screenOverride)
        return *screenOverride;
    if (QScreen *screen = mainScreen())
        return screen->geometry();
    return QRect(0, 0, 800, 600);
}

QSize screenSize() { return screenRect().size(); }

void setScreenSizeOverride(std::optional<QSize> size)
{
    screenOverride = size ? std::optional<QRect>(QRect(QPoint(0, 0), *size)) : std::nullopt;
}

void setScreenRectOverride(std::optional<QRect> rect) { screenOverride = rect; }

QRect workArea()
{
    if (screenOverride)
        return *screenOverride;
    if (QScreen *screen = mainScreen())
        return screen->availableGeometry();
    return screenRect();
}

QPoint windowOrigin(const QWidget *widget)
{
    const QWidget *window = widget ? widget->window() : nullptr;
    return window ? window->frameGeometry().topLeft() : QPoint(0, 0);
}

QPoint cursorPos() { return cursorOverride ? *cursorOverride : QCursor::pos(); }

void setCursorPosOverride(std::optional<QPoint> position) { cursorOverride = position; }

} // namespace tk
