// SPDX-License-Identifier: MIT
// The program's command line and its check for a display, both before the application object exists:
// asking for help or the version, or giving a wrong option, must work without a window system, and a
// missing display is told in one line instead of the platform plugin's abort.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace app {

struct CommandLine
{
    // ListModes, Mode and Card are the terminal's: they need no display and start no window.
    enum Action { Run, Help, Version, Error, ListModes, Mode, Card };
    Action action = Run;
    // Help, Version: the text for standard output. Error: the error line, then the usage.
    QString text;
    // Mode: the mode's name as given. Card: the file to write.
    QString mode;
    QString file;
    // Card: the mode names given to channels (0 for A ... 3 for D) by --channel, in the order given.
    QList<QPair<int, QString>> channels;
};

// Parses the arguments (the program's own path first). Besides --help, --version and the terminal's
// options (--list-modes, --mode NAME, --card FILE with --channel L=NAME), the options of Qt's window
// system (-platform, -display, -style, ...) are accepted and left to the application object; anything
// else, arguments without a dash included, is an error, and so is more than one terminal action, a
// --channel without --card, or a channel other than A to D. Mode names are checked when they are
// used (runTerminal).
CommandLine parseCommandLine(const QStringList &arguments);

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
// argument, else QT_QPA_PLATFORM, else the one choosePlatform() gives; -display names an X server as
// DISPLAY does.
QString missingDisplay(const QStringList &arguments, const DisplayEnvironment &environment);

// The platform for Qt when the user chose none (no -platform argument, QT_QPA_PLATFORM unset or
// empty); empty when the user's choice stands or there is no display at all. The guide places its
// own popups, which only X11 allows: an offered X server (DISPLAY or -display) is used, also inside
// a Wayland session through its Xwayland, with Wayland as the fallback when that server cannot be
// reached ("xcb;wayland"); with Wayland alone, Wayland.
QString choosePlatform(const QStringList &arguments, const DisplayEnvironment &environment);

// The one line for standard error when the guide runs on Wayland (platformName starting with
// "wayland"), where the compositor places its windows and popups; empty otherwise. chosenByUser:
// the platform came from -platform or QT_QPA_PLATFORM, not from choosePlatform().
QString waylandNotice(const QString &platformName, bool chosenByUser);

} // namespace app
