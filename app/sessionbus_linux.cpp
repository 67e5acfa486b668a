// SPDX-License-Identifier: MIT
#include "app/sessionbus.h"

#include <QFile>
#include <QStandardPaths>
#include <QStringList>
#include <QtGlobal>

#include <sys/stat.h>
#include <unistd.h>

namespace app {

BusEnvironment BusEnvironment::current()
{
    BusEnvironment environment;
    environment.address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    environment.runtimeDir = qgetenv("XDG_RUNTIME_DIR");
    environment.path = qgetenv("PATH");
    return environment;
}

bool busLaunchIsFutile(const BusEnvironment &environment)
{
    // Any set address, whatever its value, is one the library uses, so it launches nothing.
    if (!environment.address.isEmpty())
        return false;
    struct stat status;
    // Only a socket named "bus" counts; a plain file of that name does not.
    if (!environment.runtimeDir.isEmpty()
        && ::stat((environment.runtimeDir + "/bus").constData(), &status) == 0 && S_ISSOCK(status.st_mode))
        return false;
    // Where the library looks for dbus-launch: its own folder, then PATH (an empty entry is the
    // current folder).
    QStringList folders{QFile::decodeName(environment.launcherFolder)};
    // PATH "a::b" gives the folders a, "." and b.
    for (const QByteArray &folder : environment.path.split(':'))
        folders.append(folder.isEmpty() ? QStringLiteral(".") : QFile::decodeName(folder));
    // True only when no folder holds dbus-launch.
    return QStandardPaths::findExecutable(QStringLiteral("dbus-launch"), folders).isEmpty();
}

void leaveOutFutileBusLaunch()
{
    if (busLaunchIsFutile(BusEnvironment::current()))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

} // namespace app
