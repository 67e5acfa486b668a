// SPDX-License-Identifier: MIT
// The window system on Linux: X11 wherever an X server is offered, Wayland without one.
#include "app/platformchoice.h"

#include "app/commandline.h"
#include "app/identity.h"
#include "toolkit/platform/translation.h"

namespace app {

namespace {

// The one line that missingDisplay gives when nothing can start; it names the executable and,
// unlike the notices further down, is not taken from the translation catalogue.
QString noDisplay()
{
    return QStringLiteral("%1: no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.")
        .arg(QLatin1String(identity::executable));
}

// The platform and X display as Qt reads them: the last -platform argument over QT_QPA_PLATFORM,
// -display over DISPLAY.
struct QtChoice
{
    QString platform;
    QString display;
};

// Only a null qtOption result falls back to the environment, so an option given on the command
// line is kept as given even when it is empty.
QtChoice qtChoice(const QStringList &arguments, const DisplayEnvironment &environment)
{
    const QString platform = qtOption(arguments, "platform");
    const QString display = qtOption(arguments, "display");
    return {platform.isNull() ? environment.platform : platform, display.isNull() ? environment.display : display};
}

} // namespace

// Any platform the user named, even through QT_QPA_PLATFORM, leaves this empty. Otherwise, with
// DISPLAY=:0 and WAYLAND_DISPLAY set the result is "xcb;wayland", with WAYLAND_DISPLAY alone it is
// "wayland", and with neither it is empty.
QString platformWhenUserChoseNone(const QStringList &arguments, const DisplayEnvironment &environment)
{
    const QtChoice choice = qtChoice(arguments, environment);
    if (!choice.platform.isEmpty())
        return {};
    // The Wayland socket comes only from the environment, while the X display may also come from
    // -display.
    const bool wayland = !environment.waylandDisplay.isEmpty();
    if (!choice.display.isEmpty())
        return wayland ? QStringLiteral("xcb;wayland") : QStringLiteral("xcb");
    return wayland ? QStringLiteral("wayland") : QString();
}

QString missingDisplay(const QStringList &arguments, const DisplayEnvironment &environment)
{
    QtChoice choice = qtChoice(arguments, environment);
    // The check uses the same platform that RunProgram hands to Qt, so a fallback the guide adds
    // is judged like one the user gave.
    if (choice.platform.isEmpty())
        choice.platform = platformWhenUserChoseNone(arguments, environment);
    const bool x11 = !choice.display.isEmpty();
    const bool wayland = !environment.waylandDisplay.isEmpty();
    // Still empty only when no X display and no Wayland socket exist.
    if (choice.platform.isEmpty())
        return noDisplay();
    // A list of platforms is tried in order: one that can start is enough.
    for (const QString &entry : choice.platform.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // An entry may carry options after a colon, which are cut off so that only the platform's
        // name is compared.
        const QString name = entry.section(QLatin1Char(':'), 0, 0);
        // xcb needs an X display and any name starting with wayland needs a Wayland socket; every
        // other name, such as offscreen, is taken to need none. With "xcb;wayland" and only
        // WAYLAND_DISPLAY set, the second entry passes.
        if (name == QLatin1String("xcb") ? x11 : name.startsWith(QLatin1String("wayland")) ? wayland : true)
            return {};
    }
    // Also reached when the list has only empty entries, such as ";".
    return noDisplay();
}

QString platformHelp()
{
    return tk::catalogueText("CommandLine",
                             QT_TRANSLATE_NOOP("CommandLine",
                                               "Qt's standard options, such as -platform, -display and -style, are "
                                               "accepted as well.\n"
                                               "\n"
                                               "The guide places its popups itself, which only X11 allows. Unless -platform or\n"
                                               "QT_QPA_PLATFORM chooses otherwise, it runs on X11 whenever an X server is offered\n"
                                               "(DISPLAY), also inside a Wayland session, and on Wayland only without one; there,\n"
                                               "the compositor places its windows and popups.\n"));
}

// Offscreen needs no display, so --card runs with neither DISPLAY nor WAYLAND_DISPLAY set.
const char *paintingPlatform() { return "offscreen"; }

QString waylandNotice(const QString &platformName, bool chosenByUser)
{
    // Variants such as "wayland-egl" count as Wayland too.
    if (!platformName.startsWith(QLatin1String("wayland")))
        return {};
    if (chosenByUser)
        return tk::catalogueText("CommandLine", QT_TRANSLATE_NOOP("CommandLine",
                                                                 "%1: on Wayland, as chosen, the compositor places the "
                                                                 "popups, not the guide."))
            .arg(QLatin1String(identity::executable));
    return tk::catalogueText("CommandLine", QT_TRANSLATE_NOOP("CommandLine",
                                                             "%1: no X server to run on, so the Wayland compositor "
                                                             "places the popups, not the guide."))
        .arg(QLatin1String(identity::executable));
}

} // namespace app
