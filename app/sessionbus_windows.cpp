// SPDX-License-Identifier: MIT
// Qt uses no D-Bus on Windows: there is nothing to leave out.
#include "app/sessionbus.h"

namespace app {

void leaveOutFutileBusLaunch() {}

} // namespace app
