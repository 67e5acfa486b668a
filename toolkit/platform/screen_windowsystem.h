// SPDX-License-Identifier: MIT
// What the screen functions ask of the window system itself, where Qt does not tell it. One file per
// platform implements these and the frame functions of screen.h: screen_linux.cpp on Linux (the X
// server, asked through xcb), screen_windows.cpp on Windows (where Qt knows the frames itself).
#pragma once

#include <QByteArray>

namespace tk::windowsystem {

// The X server's resources (the root window's RESOURCE_MANAGER text, through a connection of its
// own to the display that prepareConnections named), which hold Xft.dpi; empty where there is no X
// server.
QByteArray resources();
// Names the display that resources() asks (empty: DISPLAY's), and sets up, on the calling thread,
// what opening a connection to the X server uses and is not safe to set up from two threads at once:
// libXau keeps the authority file's name in a buffer of its own, made at the first call, and two
// first calls at the same moment both make one and lose one.
void prepareConnections(const QByteArray &display);
// The DPI that Windows gives a program of the given DPI awareness for the primary monitor, asked
// before the program has taken its own awareness (Qt takes it when the application object opens the
// platform): awareness as Qt's "dpiawareness" option of the windows platform has it, 1 aware of the
// system's DPI, 2 of each monitor's, -1 Qt's default (each monitor's). 0 where there is no such
// setting (Linux) or Windows gives none.
int primaryMonitorDpi(int awareness);
// Whether the window system has a mouse button down that the program may not have seen pressed, as
// while the window manager moves or resizes a window by its frame.
bool buttonsHeld();

} // namespace tk::windowsystem
