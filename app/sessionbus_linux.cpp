// SPDX-License-Identifier: MIT
#include "app/sessionbus.h"

#include <QList>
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
    if (!environment.address.isEmpty())
        return false;
    struct stat status;
    if (!environment.runtimeDir.isEmpty()
        && ::stat((environment.runtimeDir + "/bus").constData(), &status) == 0 && S_ISSOCK(status.st_mode))
        return false;
    QList<QByteArray> folders{environment.launcherFolder};
    folders += environment.path.split(':');
    for (const QByteArray &folder : folders) {
        // An empty entry of PATH is the current folder.
        const QByteArray launcher = (folder.isEmpty() ? QByteArray(".") : folder) + "/dbus-launch";
        if (::access(launcher.constData(), X_OK) == 0 && ::stat(launcher.constData(), &status) == 0
            && S_ISREG(status.st_mode))
            return false;
    }
    return true;
}

void leaveOutFutileBusLaunch()
{
    if (busLaunchIsFutile(BusEnvironment::current()))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

} // namespace app
