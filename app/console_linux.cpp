// SPDX-License-Identifier: MIT
#include "app/console.h"

namespace app {

void useStartingConsole() {} // standard output and error are the terminal's, or where they were sent

} // namespace app
