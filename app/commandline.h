// SPDX-License-Identifier: MIT
// The program's command line, read before the application object exists: asking for help or the
// version, or giving a wrong option, must work without a window system.
#pragma once

#include <QString>
#include <QStringList>

namespace app {

struct CommandLine
{
    enum Action { Run, Help, Version, Error };
    Action action = Run;
    // Help, Version: the text for standard output. Error: the error line, then the usage.
    QString text;
};

// Parses the arguments (the program's own path first). Besides --help and --version, the options of
// Qt's window system (-platform, -display, -style, ...) are accepted, with their value as the next
// argument or after '=', and left to the application object; anything else, arguments without a
// dash included, is an error.
CommandLine parseCommandLine(const QStringList &arguments);

// The arguments as Qt reads them: Qt takes its options with a value only as two arguments
// (-platform offscreen), so a value given after '=' (-platform=offscreen, --style=fusion) becomes an
// argument of its own. The program's path and everything else stay as they are.
QStringList qtArguments(const QStringList &arguments);

// The value of the last of Qt's options `name` (without dashes) among the arguments, in either form;
// a null string when it is not given.
QString qtOption(const QStringList &arguments, const char *name);

} // namespace app
