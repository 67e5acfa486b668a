// SPDX-License-Identifier: MIT
// What every platform shares of the choice: the environment, and the platform Qt is going to start.
#include "app/platformchoice.h"

#include "app/commandline.h"

namespace app {

DisplayEnvironment DisplayEnvironment::current()
{
    return {qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"),
            qEnvironmentVariable("QT_QPA_PLATFORM")};
}

QString startingPlatform(const QStringList &arguments, const DisplayEnvironment &environment)
{
    QString chosen = qtOption(arguments, "platform");
    if (chosen.isNull())
        chosen = environment.platform;
    return chosen.isEmpty() ? platformWhenUserChoseNone(arguments, environment) : chosen;
}

QString startingDisplay(const QStringList &arguments, const DisplayEnvironment &environment)
{
    const QString display = qtOption(arguments, "display");
    return display.isNull() ? environment.display : display;
}

} // namespace app
