// SPDX-License-Identifier: MIT
#include "app/console.h"
#include "app/terminal.h"

namespace app {

void useStartingConsole() {} // standard output and error are the terminal's, or where they were sent

bool utf8Locale()
{
    return utf8Locale(qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_CTYPE"), qEnvironmentVariable("LANG"));
}

} // namespace app
