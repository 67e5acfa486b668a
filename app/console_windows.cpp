// SPDX-License-Identifier: MIT
#include "app/console.h"
#include "app/terminal.h"

#include <cstdio>
#include <windows.h>

namespace app {

void useStartingConsole()
{
    // Output that was redirected (to a file, a pipe) already has its handles; a program with windows
    // started from a command prompt has none and borrows the prompt's console.
    const auto missing = [](DWORD which) {
        const HANDLE handle = GetStdHandle(which);
        return handle == nullptr || handle == INVALID_HANDLE_VALUE;
    };
    const bool output = missing(STD_OUTPUT_HANDLE);
    const bool error = missing(STD_ERROR_HANDLE);
    if ((!output && !error) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (output)
        std::freopen("CONOUT$", "w", stdout);
    if (error)
        std::freopen("CONOUT$", "w", stderr);
}

// The output is written in the ANSI code page (QString::toLocal8Bit), whatever LANG may say: the
// box-drawing characters only where that code page is UTF-8, else they would come out as '?'.
bool utf8Locale() { return GetACP() == CP_UTF8; }

} // namespace app
