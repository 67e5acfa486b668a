// SPDX-License-Identifier: MIT
// Running the real event loop in a test, where the program's idle moments happen.
#pragma once

#include <functional>

namespace testing {

// Runs a real event loop until the condition holds or the time is up: idle moments happen only
// where the loop waits for events, which QTest::qWait never does.
bool runLoopUntil(const std::function<bool()> &condition, int milliseconds = 10000);

} // namespace testing
