// SPDX-License-Identifier: MIT
// The program's command line, read before the application object exists: asking for help or the
// version, or giving a wrong option, must work without a window system.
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
    // Help, Version: the text for standard output. Error: the error line, then helpPointer().
    QString text;
    // Mode: the mode's name as given. Card: the file to write.
    QString mode;
    QString file;
    // Card: the mode names given to channels (0 for A ... 3 for D) by --channel, in the order given.
    QList<QPair<int, QString>> channels;
};

// Parses the arguments (the program's own path first). Besides --help, --version and the terminal's
// options (--list-modes, --mode NAME, --card FILE with --channel L=NAME), the options of Qt's window
// system (-platform, -display, -style, ...) are accepted, with their value as the next argument or
// after '=', and left to the application object; anything else, arguments without a dash included,
// is an error, and so is more than one terminal action, a --channel without --card, or a channel
// other than A to D. Mode names are checked when they are used (runTerminal), and so is a channel
// given twice.
CommandLine parseCommandLine(const QStringList &arguments);

// The line that ends every wrong use: it points at --help, rather than printing all of it.
QString helpPointer();

// The arguments as Qt reads them: Qt takes its options with a value only as two arguments
// (-platform offscreen), so a value given after '=' (-platform=offscreen, --style=fusion) becomes an
// argument of its own. The program's path and everything else stay as they are.
QStringList qtArguments(const QStringList &arguments);

// The value of the last of Qt's options `name` (without dashes) among the arguments, in either form;
// a null string when it is not given.
QString qtOption(const QStringList &arguments, const char *name);

} // namespace app
