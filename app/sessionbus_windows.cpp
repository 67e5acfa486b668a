// SPDX-License-Identifier: MIT
#include "app/sessionbus.h"

namespace app {

BusEnvironment BusEnvironment::current() { return {}; }

bool busLaunchIsFutile(const BusEnvironment &) { return false; }

void leaveOutFutileBusLaunch() {}

} // namespace app
