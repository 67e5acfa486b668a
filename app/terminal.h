// SPDX-License-Identifier: MIT
// The guide's answer in a terminal: the command line's ListModes, Mode and Card actions, run before
// any window and without a display. Everything they print comes from the jumper card's reading of the
// description (jumpercard.h), the same as the card and the popup show.
#pragma once

#include "app/commandline.h"
#include "app/exitcode.h"

namespace app {

struct TerminalOutput
{
    ExitCode exitCode = ExitDone; // ExitFailure: the file could not be written
    QString out;      // for standard output
    QString err;      // for standard error
};

// Runs a terminal action. A mode name that names no one mode (matchMode), or a channel given two
// different modes, ends with ExitWrongUse and the fault, then the line that points at --help;
// nothing is written then. The card's PDF is painted on the application object of the process, or,
// when there is none, on a GUI application made for it on the platform for painting without windows
// (offscreen on Linux, Qt's own on Windows: paintingPlatform()).
TerminalOutput runTerminal(const CommandLine &command, bool unicode);

// Whether the terminal takes UTF-8: the first of LC_ALL, LC_CTYPE and LANG that is set names it.
bool utf8Locale(const QString &lcAll, const QString &lcCtype, const QString &lang);

} // namespace app
