// SPDX-License-Identifier: MIT
#include "toolkit/platform/screen.h"

#include "toolkit/platform/application.h"
#include "toolkit/platform/screen_windowsystem.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tk {

namespace {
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

// A positive number, or none.
std::optional<double> positive(const QByteArray &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // Trims, and rejects non-numbers, zero, negatives, infinity and NaN: " 1.5 " gives 1.5, "0"
    // gives none.
    return ok && value > 0 && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}
} // namespace

QRect screenRect()
{
    if (screenOverride)
        return *screenOverride;
    if (QScreen *screen = mainScreen())
        return screen->geometry();
    // No application window and no screen at all: an 800 by 600 rectangle at the origin.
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
    // Without a screen this falls to screenRect's 800 by 600.
    return screenRect();
}

QPoint windowOrigin(const QWidget *widget)
{
    const QWidget *window = widget ? widget->window() : nullptr;
    // A null widget gives the desktop's origin.
    return window ? window->frameGeometry().topLeft() : QPoint(0, 0);
}

QPoint cursorPos() { return cursorOverride ? *cursorOverride : QCursor::pos(); }

void setCursorPosOverride(std::optional<QPoint> position) { cursorOverride = position; }

void prepareDevicePixelRatioGuess(const QString &display) { windowsystem::prepareConnections(display.toLocal8Bit()); }

qreal expectedDevicePixelRatio(const QString &platform)
{
    // The real environment, X resources and Windows DPI handed to the overload that tests call
    // with their own.
    return expectedDevicePixelRatio(platform, [](const char *name) { return qgetenv(name); }, windowsystem::resources,
                                    windowsystem::primaryMonitorDpi);
}

qreal expectedDevicePixelRatio(const QString &platform, const std::function<QByteArray(const char *)> &environment,
                               const std::function<QByteArray()> &xResources,
                               const std::function<int(int)> &windowsDpi)
{
    std::optional<double> screen;
    // "1.5;2" or "HDMI-1=2;DP-1=1": the first screen's.
    const QByteArray screens = environment("QT_SCREEN_SCALE_FACTORS");
    if (!screens.isEmpty()) {
        const QByteArray first = screens.split(';').first();
        // "HDMI-1=2;DP-1=1" keeps "HDMI-1=2" and takes what follows its "=", 2; "1.5;2" has no
        // "=", so indexOf gives -1 and mid(0) keeps "1.5".
        screen = positive(first.mid(first.indexOf('=') + 1));
    }
    // An explicit per-screen factor wins even when scaling is turned off; otherwise "0" turns off
    // every guess but QT_SCALE_FACTOR.
    if (!screen && environment("QT_ENABLE_HIGHDPI_SCALING").trimmed() != "0") {
        // The platform Qt starts: the first of a list; without a choice, the one Qt picks by itself.
        QByteArray first = platform.section(QLatin1Char(';'), 0, 0).trimmed().toLatin1();
        if (first.isEmpty())
            first = environment("QT_QPA_PLATFORM").split(';').first().trimmed();
        if (first.isEmpty())
#ifdef Q_OS_WIN
            first = "windows";
#else
            first = environment("XDG_SESSION_TYPE") == "wayland" ? "wayland" : "xcb";
#endif
        if (first.startsWith("windows")) {
            // "windows:dpiawareness=0,..." : Qt's awareness, 0 for a program that is not aware, whose
            // windows Windows enlarges itself while Qt sees 96 DPI.
            int awareness = -1;
            if (first.contains(':'))
                for (const QByteArray &option : first.mid(first.indexOf(':') + 1).split(','))
                    if (option.startsWith("dpiawareness=")) {
                        bool ok = false;
                        // Skips the 13 characters of "dpiawareness="; a value outside 0 to 2 is
                        // ignored, and a later valid option overrides an earlier one.
                        const int value = option.mid(13).toInt(&ok);
                        if (ok && value >= 0 && value <= 2)
                            awareness = value;
                    }
            // Without a dpiawareness option, windowsDpi is asked with -1; 144 DPI gives 1.5, and 0
            // leaves the factor to GDK_SCALE.
            if (awareness == 0)
                screen = 1.0;
            else if (const int dpi = windowsDpi ? windowsDpi(awareness) : 0; dpi > 0)
                screen = dpi / 96.0;
        }
        if (first.startsWith("xcb")) {
            // A later Xft.dpi line overrides an earlier one; "Xft.dpi: 120" gives 1.25.
            for (const QByteArray &line : xResources().split('\n'))
                if (line.startsWith("Xft.dpi:"))
                    if (const std::optional<double> dpi = positive(line.mid(8)))
                        screen = *dpi / 96.0;
        }
        // The last resort on every platform, also when Windows or X11 gave nothing.
        if (!screen)
            screen = positive(environment("GDK_SCALE"));
        if (screen) {
            const QByteArray policy = environment("QT_SCALE_FACTOR_ROUNDING_POLICY").trimmed();
            // For 1.25, Round and Floor give 1, Ceil 2, RoundPreferFloor 1; for 1.5, Round gives 2
            // and RoundPreferFloor 1. The max keeps a factor below 1 from rounding to 0; Ceil
            // needs none.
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
    // Screen factor 1.5 and QT_SCALE_FACTOR 2 give 3; each missing factor counts as 1.
    return screen.value_or(1.0) * positive(environment("QT_SCALE_FACTOR")).value_or(1.0);
}

bool windowPlacesKnown()
{
    if (placesKnownOverride)
        return *placesKnownOverride;
    // Any Wayland platform name, such as "wayland-egl", counts as not knowing.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void setWindowPlacesKnownOverride(std::optional<bool> known) { placesKnownOverride = known; }

bool mouseButtonsHeld()
{
    // A button that Qt saw pressed, or one held down in the window system.
    return QGuiApplication::mouseButtons() != Qt::NoButton || windowsystem::buttonsHeld();
}

} // namespace tk
