// SPDX-License-Identifier: MIT
#include "app/commandline.h"

#include "app/identity.h"
#include "toolkit/translation.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <optional>
#include <string_view>
#include <utility>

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

namespace {

// "-name=value" or "--name=value" of one of Qt's options with a value: name and value.
std::optional<std::pair<QString, QString>> joinedQtOption(const QString &argument)
{
    if (!argument.startsWith(QLatin1Char('-')))
        return std::nullopt;
    const QString option = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    const qsizetype equals = option.indexOf(QLatin1Char('='));
    if (equals <= 0)
        return std::nullopt;
    const QString name = option.left(equals);
    for (const char *known : qtValueOptions)
        if (name == QLatin1String(known))
            return std::pair{name, option.mid(equals + 1)};
    return std::nullopt;
}

} // namespace

QStringList qtArguments(const QStringList &arguments)
{
    QStringList result;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const auto joined = i > 0 ? joinedQtOption(arguments.at(i)) : std::nullopt;
        if (joined)
            result << QLatin1Char('-') + joined->first << joined->second;
        else
            result << arguments.at(i);
    }
    return result;
}

QString qtOption(const QStringList &arguments, const char *name)
{
    const QStringList split = qtArguments(arguments);
    QString value;
    for (qsizetype i = 1; i + 1 < split.size(); ++i) {
        QString arg = split.at(i);
        if (arg.startsWith(QLatin1String("--")))
            arg.remove(0, 1);
        if (arg == QLatin1Char('-') + QLatin1String(name))
            value = split.at(++i);
    }
    return value;
}

} // namespace app
