// SPDX-License-Identifier: MIT
// The program's exit codes, as --help tells them to the user.
#pragma once

namespace app {

enum ExitCode : int {
    ExitDone = 0,     // done, or the main window closed
    ExitFailure = 1,  // a file that could not be written, a window system that could not be opened
    ExitWrongUse = 2, // a wrong option, mode or channel on the command line
};

} // namespace app
