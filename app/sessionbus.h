// SPDX-License-Identifier: MIT
// The D-Bus session bus, which Qt asks at start-up for the accessibility bus and for a desktop's
// global menu. Where the session has none (no DBUS_SESSION_BUS_ADDRESS, no bus socket in
// XDG_RUNTIME_DIR), the D-Bus library forks the program to run dbus-launch, which may find the X
// session's bus or start one. Where dbus-launch is not installed that fork can only fail, and it
// costs the start a copy of the process's page tables and a page fault for every page the program
// writes after it; the guide then tells the library that there is no bus, and nothing else changes:
// without a session bus Qt has no accessibility bus and no global menu either way. On Windows Qt
// uses no D-Bus.
#pragma once

#include <QByteArray>

namespace app {

// What decides whether the D-Bus library would launch a bus: the environment of the process and the
// folder the library runs dbus-launch from before it searches PATH.
struct BusEnvironment
{
    QByteArray address;    // DBUS_SESSION_BUS_ADDRESS
    QByteArray runtimeDir; // XDG_RUNTIME_DIR, where a session's bus has its socket "bus"
    QByteArray path;       // PATH
    QByteArray launcherFolder = "/usr/bin";
    static BusEnvironment current();
};

// True when the session has no bus and no dbus-launch could start or find one (Linux only).
bool busLaunchIsFutile(const BusEnvironment &environment);

// Before the application object: where busLaunchIsFutile(), sets DBUS_SESSION_BUS_ADDRESS for this
// process to an address that the library refuses at once ("disabled:"). The guide starts no other
// programs, so no other process sees it. On Windows it does nothing.
void leaveOutFutileBusLaunch();

} // namespace app
