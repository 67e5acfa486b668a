// SPDX-License-Identifier: MIT
// The program entry of the guide, shared by the Settings executable and the start-up benchmark.
#pragma once

#include <functional>

class QApplication;

namespace app {

// Registers picture support and the component classes, builds the main window from its
// description, runs the message loop until the user exits, and returns the exit code. started, when
// given, runs once the application object exists and before any window is created.
int RunProgram(int argc, char **argv, const std::function<void(QApplication &)> &started = {});

// Registers everything that reading a window description needs (idempotent).
void registerClasses();

} // namespace app
