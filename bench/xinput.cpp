// SPDX-License-Identifier: MIT
#include "bench/xinput.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace bench {

XInput::XInput()
{
    Display *display = XOpenDisplay(nullptr);
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    // Without XTEST the connection is closed and m_display stays null, which ok() reports as
    // false.
    if (display && !XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
        XCloseDisplay(display);
        display = nullptr;
    }
    m_display = display;
}

XInput::~XInput()
{
    if (m_display)
        XCloseDisplay(static_cast<Display *>(m_display));
}

void XInput::movePointer(int x, int y)
{
    auto *display = static_cast<Display *>(m_display);
    // Screen -1 means the pointer's current screen; CurrentTime sends the motion without delay.
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    // Flushing sends the request now rather than when Xlib's buffer next fills.
    XFlush(display);
}

void XInput::click()
{
    auto *display = static_cast<Display *>(m_display);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}

} // namespace bench
