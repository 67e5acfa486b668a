// SPDX-License-Identifier: MIT
// The terminal that the program's text output (--help, --version, a wrong option) goes to.
#pragma once

namespace app {

// Makes standard output and standard error reach the terminal the program was started from. On
// Linux they always do. A Windows program with windows has no console of its own: unless its output
// is redirected, it writes to the console of the command prompt that started it, if there is one.
void useStartingConsole();

} // namespace app
