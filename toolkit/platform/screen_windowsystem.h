// SPDX-License-Identifier: MIT
// What the screen functions ask of the window system itself, where Qt does not tell it. One file per
// platform implements these and the frame functions of screen.h: screen_linux.cpp on Linux (the X
// server, asked through xcb), screen_windows.cpp on Windows (where Qt knows the frames itself).
#pragma once

#include <QByteArray>

namespace tk::windowsystem {

// The X server's resources (the root window's RESOURCE_MANAGER text, through a connection of its
// own to the server in DISPLAY), which hold Xft.dpi; empty where there is no X server.
QByteArray resources();
// Whether the window system has a mouse button down that the program may not have seen pressed, as
// while the window manager moves or resizes a window by its frame.
bool buttonsHeld();

} // namespace tk::windowsystem
