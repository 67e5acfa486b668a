// SPDX-License-Identifier: MIT
#include "app/commandline.h"

#include "app/identity.h"
#include "toolkit/translation.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <string_view>

namespace app {

namespace {

// Qt's own options, which the application object takes out of the arguments: with a value, and
// without one.
const char *const qtValueOptions[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                      "qwindowgeometry", "geometry", "qwindowicon", "qwindowtitle",
                                      "session", "display", "name", "visual", "style", "stylesheet",
                                      "qmljsdebugger"};
const char *const qtFlagOptions[] = {"reverse", "nograb", "dograb", "widgetcount"};

// The project's description, here for the translator to find; it must stay the same text.
constexpr std::string_view summaryText =
    QT_TRANSLATE_NOOP("CommandLine", "Shows how to set the jumpers of the USB-PELLIX4 four-channel USB serial board");
static_assert(summaryText == std::string_view(identity::summary));

QString usage()
{
    // The application object does not exist yet: the texts come straight from the loaded catalogue.
    return tk::catalogueText("CommandLine",
                         QT_TRANSLATE_NOOP("CommandLine",
                                           "Usage: %1 [options]\n"
                                           "%2.\n"
                                           "\n"
                                           "Options:\n"
                                           "  -h, --help     Displays this help and exits.\n"
                                           "  -v, --version  Displays the version and exits.\n"
                                           "\n"
                                           "Qt's standard options, such as -platform, -display and -style, are "
                                           "accepted as well.\n"
                                           "\n"
                                           "The guide places its popups itself, which only X11 allows. Unless -platform or\n"
                                           "QT_QPA_PLATFORM chooses otherwise, it runs on X11 whenever an X server is offered\n"
                                           "(DISPLAY), also inside a Wayland session, and on Wayland only without one; there,\n"
                                           "the compositor places its windows and popups.\n"))
        .arg(QLatin1String(identity::executable), tk::catalogueText("CommandLine", identity::summary));
}

// Qt's parser words its errors before the application object, and with it the catalogue, exists:
// the common ones are worded here again, in the user's language.
QString parserError(const QCommandLineParser &parser)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.size() == 1)
        return tk::catalogueText("QCommandLineParser", QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."))
            .arg(unknown.constFirst());
    if (unknown.size() > 1)
        return tk::catalogueText("QCommandLineParser", QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."))
            .arg(unknown.join(QStringLiteral(", ")));
    return parser.errorText();
}

QString noDisplay()
{
    return QStringLiteral("%1: no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.")
        .arg(QLatin1String(identity::executable));
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Qt spells its options with one dash: -platform is one option, not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    for (const char *name : qtValueOptions)
        parser.addOption(QCommandLineOption(QLatin1String(name), QString(), QStringLiteral("value")));
    for (const char *name : qtFlagOptions)
        parser.addOption(QCommandLineOption(QLatin1String(name)));

    QString error;
    if (!parser.parse(arguments))
        error = parserError(parser);
    else if (!parser.positionalArguments().isEmpty())
        error = tk::catalogueText("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Unexpected argument '%1'."))
                    .arg(parser.positionalArguments().constFirst());
    if (!error.isEmpty())
        return {CommandLine::Error, QStringLiteral("%1: %2\n").arg(QLatin1String(identity::executable), error) + usage()};
    if (parser.isSet(help))
        return {CommandLine::Help, usage()};
    if (parser.isSet(version))
        return {CommandLine::Version,
                QStringLiteral("%1 %2\n").arg(QLatin1String(identity::executable), QLatin1String(identity::version))};
    return {};
}

DisplayEnvironment DisplayEnvironment::current()
{
    return {qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"),
            qEnvironmentVariable("QT_QPA_PLATFORM")};
}

namespace {

// The platform and X display as Qt reads them: the last -platform argument (one or two dashes, the
// value in the next argument) over QT_QPA_PLATFORM, -display over DISPLAY.
struct QtChoice
{
    QString platform;
    QString display;
};

QtChoice qtChoice(const QStringList &arguments, const DisplayEnvironment &environment)
{
    QtChoice choice{environment.platform, environment.display};
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        QString arg = arguments.at(i);
        if (arg.startsWith(QLatin1String("--")))
            arg.remove(0, 1);
        if (arg == QLatin1String("-platform"))
            choice.platform = arguments.at(++i);
        else if (arg == QLatin1String("-display"))
            choice.display = arguments.at(++i);
    }
    return choice;
}

} // namespace

QString choosePlatform(const QStringList &arguments, const DisplayEnvironment &environment)
{
    const QtChoice choice = qtChoice(arguments, environment);
    if (!choice.platform.isEmpty())
        return {};
    const bool wayland = !environment.waylandDisplay.isEmpty();
    if (!choice.display.isEmpty())
        return wayland ? QStringLiteral("xcb;wayland") : QStringLiteral("xcb");
    return wayland ? QStringLiteral("wayland") : QString();
}

QString missingDisplay(const QStringList &arguments, const DisplayEnvironment &environment)
{
    QtChoice choice = qtChoice(arguments, environment);
    if (choice.platform.isEmpty())
        choice.platform = choosePlatform(arguments, environment);
    const bool x11 = !choice.display.isEmpty();
    const bool wayland = !environment.waylandDisplay.isEmpty();
    if (choice.platform.isEmpty())
        return noDisplay();
    // A list of platforms is tried in order: one that can start is enough.
    for (const QString &entry : choice.platform.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0);
        if (name == QLatin1String("xcb") ? x11 : name.startsWith(QLatin1String("wayland")) ? wayland : true)
            return {};
    }
    return noDisplay();
}

QString waylandNotice(const QString &platformName, bool chosenByUser)
{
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
