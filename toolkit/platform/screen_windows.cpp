// SPDX-License-Identifier: MIT
// The screen functions of the window system on Windows, where Qt knows every window's frame and the
// work area itself: nothing is declared beside them, and there is no X server to ask.
#include "toolkit/platform/screen.h"
#include "toolkit/platform/screen_windowsystem.h"

#include <windows.h>

namespace tk {

namespace windowsystem {

QByteArray resources() { return {}; }
void prepareConnections(const QByteArray &) {}

// The buttons as the system has them: while Windows moves or sizes a window by its frame, the
// program sees no press. The swapped buttons of a left-handed mouse are the same keys.
bool buttonsHeld()
{
    for (const int key : {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON})
        if (GetAsyncKeyState(key) & 0x8000)
            return true;
    return false;
}

} // namespace windowsystem

QMargins declaredFrame(const QWidget *) { return {}; }

QRect windowSystemBounds(const QWidget *) { return {}; }

} // namespace tk
