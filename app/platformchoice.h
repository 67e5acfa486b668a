// SPDX-License-Identifier: MIT
// The window system the guide asks Qt for, and the check that it has its display, both before the
// application object exists: a missing display is told in one line instead of the platform plugin's
// abort. On Linux the choice is between X11 and Wayland (platformchoice_linux.cpp); on Windows Qt's
// own platform stands (platformchoice_windows.cpp). Arguments may give Qt's options in either form
// (-platform xcb, -platform=xcb).
#pragma once

#include <QString>
#include <QStringList>

namespace app {

// What decides whether a display server is needed: the environment of the process.
struct DisplayEnvironment
{
    QString display;        // DISPLAY
    QString waylandDisplay; // WAYLAND_DISPLAY
    QString platform;       // QT_QPA_PLATFORM
    static DisplayEnvironment current();
};

// Empty when the window system that Qt is going to use has its display, or needs none (offscreen,
// for example); otherwise the one line to tell the user. The platform is the last -platform
// argument, else QT_QPA_PLATFORM, else the one platformWhenUserChoseNone() gives; -display names an
// X server as DISPLAY does.
QString missingDisplay(const QStringList &arguments, const DisplayEnvironment &environment);

// The guide's own choice, the platform it hands to Qt when the user chose none (no -platform
// argument, QT_QPA_PLATFORM unset or empty); empty when the user's choice stands or there is no
// display at all. The guide places its own popups, which only X11 allows: an offered X server
// (DISPLAY or -display) is used, also inside a Wayland session through its Xwayland, with Wayland as
// the fallback when that server cannot be reached ("xcb;wayland"); with Wayland alone, Wayland. On
// Windows, always empty.
QString platformWhenUserChoseNone(const QStringList &arguments, const DisplayEnvironment &environment);

// The platform that Qt is going to start, whoever chose it: the user's choice, else
// platformWhenUserChoseNone()'s; empty when Qt picks its own.
QString startingPlatform(const QStringList &arguments, const DisplayEnvironment &environment);

// The X display that Qt opens should it start on X11: the last -display argument, else DISPLAY.
QString startingDisplay(const QStringList &arguments, const DisplayEnvironment &environment);

// The one line for standard error when the guide runs on Wayland (platformName starting with
// "wayland"), where the compositor places its windows and popups; empty otherwise. chosenByUser:
// the platform came from -platform or QT_QPA_PLATFORM, not from platformWhenUserChoseNone().
QString waylandNotice(const QString &platformName, bool chosenByUser);

// The end of --help: Qt's options and what the platform's window system and command line do (on
// Linux the choice between X11 and Wayland; on Windows Settings.com, Unicode and the console).
QString platformHelp();

// The platform a process without windows paints on when it has no application object (--card: a
// painter needs a GUI application's fonts). On Linux Qt's offscreen platform, which needs no display;
// on Windows Qt's own platform, which is always there, opens no window for painting and gives the
// user's own fonts, where the offscreen platform reads only one fonts folder.
const char *paintingPlatform();

} // namespace app
