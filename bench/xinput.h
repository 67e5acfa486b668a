// SPDX-License-Identifier: MIT
// Real pointer input for the interaction benchmark: motion and left clicks sent to the X server with
// XTest, as a physical mouse would send them. Kept apart from Qt code, whose names Xlib's macros
// would clash with.
#pragma once

namespace bench {

class XInput
{
public:
    // Connects to the X server in DISPLAY; ok() tells whether it has the XTEST extension.
    XInput();
    ~XInput();
    XInput(const XInput &) = delete;
    XInput &operator=(const XInput &) = delete;

    bool ok() const { return m_display != nullptr; }
    void movePointer(int x, int y);
    void click(); // press and release of the left button where the pointer is

private:
    void *m_display = nullptr;
};

} // namespace bench
