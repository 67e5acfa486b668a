// SPDX-License-Identifier: MIT
// The terminal that the program's text output (--help, --version, a wrong option, the terminal
// options) goes to, and the arguments it was given there.
#pragma once

#include <QString>
#include <QStringList>

namespace app {

// The program's arguments (its own path first), every character as typed. On Linux argv in the
// locale's encoding. On Windows from the system's Unicode command line (GetCommandLineW), never
// through a code page; an argv that the caller changed keeps its order and choice of those.
QStringList programArguments(int argc, char **argv);

// Makes standard output and standard error reach the terminal the program was started from. On
// Linux they always do. A Windows program with windows has no console of its own: unless its output
// is redirected, it writes to the console of the command prompt (or of Settings.com) that started it,
// if there is one.
void useStartingConsole();

enum class Output { Standard, Error };
// Writes text to standard output or standard error. On Linux in the locale's encoding. On Windows a
// console gets its characters through WriteConsoleW, whatever its code pages; output redirected to
// a file or a pipe is UTF-8.
void writeOutput(Output where, const QString &text);

// Whether the output can show every character, the box-drawing ones included: on Linux when the
// locale is UTF-8; on Windows always (a console takes Unicode, and redirected output is UTF-8).
bool outputShowsUnicode();

} // namespace app
