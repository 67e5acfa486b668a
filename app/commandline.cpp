// SPDX-License-Identifier: MIT
#include "app/commandline.h"

#include "app/identity.h"
#include "app/platformchoice.h"
#include "toolkit/platform/translation.h"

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
// These take no value, so they are only registered with the parser to keep them from being
// reported as unknown; joinedQtOption never splits them.
const char *const qtFlagOptions[] = {"reverse", "nograb", "dograb", "widgetcount"};

// The project's description, here for the translator to find; it must stay the same text.
constexpr std::string_view summaryText =
    QT_TRANSLATE_NOOP("CommandLine", "Shows how to set the jumpers of the USB-PELLIX4 four-channel USB serial board");
// The build fails if the two texts differ: usage() looks the summary up by identity::summary, and
// only an equal text finds the translation recorded from summaryText.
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
                                           "  -h, --help          Displays this help and exits.\n"
                                           "  -v, --version       Displays the version and exits.\n"
                                           "  --list-modes        Prints the seven modes, one a line, and exits.\n"
                                           "  --mode NAME         Prints how to set a channel's jumpers to the mode NAME,\n"
                                           "                      with a text drawing of both jumper blocks, and exits.\n"
                                           "  --card FILE         Writes the jumper card, one page, as a PDF to FILE and\n"
                                           "                      exits.\n"
                                           "  --channel L=NAME    With --card: channel L (A, B, C or D) takes the mode NAME;\n"
                                           "                      may be repeated. Channels not named take RS 232 Mode.\n"
                                           "\n"
                                           "A mode NAME is any of --list-modes, in English or in the user's language, or\n"
                                           "the beginning of only one of them; case, spaces, dashes and the word \"Mode\"\n"
                                           "do not matter (\"rs485 two wire-term\", \"rs422\"). These options need no\n"
                                           "display. Wrong use ends with exit code 2, a file that cannot be written with\n"
                                           "exit code 1.\n"
                                           "\n"))
               .arg(QLatin1String(identity::executable), tk::catalogueText("CommandLine", identity::summary))
           + platformHelp(); // Qt's options and the window system: each platform's own
}

// Qt's parser words its errors before the application object, and with it the catalogue, exists:
// the common ones are worded here again, in the user's language.
QString parserError(const QCommandLineParser &parser)
{
    // Unknown names get the translated wording; any other parse error, such as an option given
    // without its value, keeps Qt's own text from errorText().
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.size() == 1)
        return tk::catalogueText("QCommandLineParser", QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."))
            .arg(unknown.constFirst());
    if (unknown.size() > 1)
        return tk::catalogueText("QCommandLineParser", QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."))
            .arg(unknown.join(QStringLiteral(", ")));
    return parser.errorText();
}

QString text(const char *source) { return tk::catalogueText("CommandLine", source); }

// The terminal's action from its options into `command`; the error, or an empty string.
QString terminalOptions(const QCommandLineParser &parser, const QCommandLineOption &listModes,
                        const QCommandLineOption &mode, const QCommandLineOption &card,
                        const QCommandLineOption &channel, CommandLine &command)
{
    // Each option counts once however often it is given, so "--mode a --mode b" is one action,
    // while "--mode a --card f" makes two and is refused.
    const int actions = int(parser.isSet(listModes)) + int(parser.isSet(mode)) + int(parser.isSet(card));
    if (actions > 1)
        return text(QT_TRANSLATE_NOOP("CommandLine", "--list-modes, --mode and --card cannot be combined: choose one."));
    // The check runs before any channel value is read, so a malformed --channel without --card
    // reports the missing --card.
    if (parser.isSet(channel) && !parser.isSet(card))
        return text(QT_TRANSLATE_NOOP("CommandLine", "--channel sets a channel of the card: it needs --card FILE."));
    if (parser.isSet(listModes)) {
        command.action = CommandLine::ListModes;
    } else if (parser.isSet(mode)) {
        command.action = CommandLine::Mode;
        // Of repeated values the last one wins: "--mode rs232 --mode rs422" keeps "rs422". The
        // name is not checked here.
        command.mode = parser.values(mode).constLast();
    } else if (parser.isSet(card)) {
        command.action = CommandLine::Card;
        command.file = parser.values(card).constLast();
        // "--card=" passes the parser with an empty value; it is caught here, before the file name
        // would be used.
        if (command.file.isEmpty())
            return text(QT_TRANSLATE_NOOP("CommandLine", "--card needs the name of the PDF file to write."));
    }
    for (const QString &value : parser.values(channel)) {
        const qsizetype equals = value.indexOf(QLatin1Char('='));
        // With no '=', equals is -1 and left(-1) returns the whole value, so the letter test below
        // could pass; the equals < 0 check rejects it. Example " b =RS422": letter "B", index 1.
        const QString letter = value.left(equals).trimmed().toUpper();
        // Any single character is mapped by its code minus 'A': "E" gives 4 and "1" a negative
        // number, both outside 0..3.
        const int index = letter.size() == 1 ? letter.at(0).unicode() - u'A' : -1;
        if (equals < 0 || index < 0 || index > 3)
            return text(QT_TRANSLATE_NOOP("CommandLine",
                                          "'--channel %1' names no channel: give L=NAME, where L is A, B, C or D."))
                .arg(value);
        // The mode keeps what follows '=' untrimmed, and a channel named twice is appended twice;
        // both are left to the code that uses them.
        command.channels.append({index, value.mid(equals + 1)});
    }
    return QString();
}

} // namespace

QString helpPointer()
{
    return text(QT_TRANSLATE_NOOP("CommandLine", "Try '%1 --help' for more information.\n")).arg(QLatin1String(identity::executable));
}

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Qt spells its options with one dash: -platform is one option, not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption listModes(QStringLiteral("list-modes"));
    // Descriptions stay empty because usage() writes the whole help text itself; the value names
    // only make the parser expect a value.
    const QCommandLineOption mode(QStringLiteral("mode"), QString(), QStringLiteral("name"));
    const QCommandLineOption card(QStringLiteral("card"), QString(), QStringLiteral("file"));
    const QCommandLineOption channel(QStringLiteral("channel"), QString(), QStringLiteral("letter=name"));
    parser.addOption(help);
    parser.addOption(version);
    for (const QCommandLineOption *option : {&listModes, &mode, &card, &channel})
        parser.addOption(*option);
    // Qt's options are accepted here and their values ignored; the application object reads them
    // from the arguments later.
    for (const char *name : qtValueOptions)
        parser.addOption(QCommandLineOption(QLatin1String(name), QString(), QStringLiteral("value")));
    for (const char *name : qtFlagOptions)
        parser.addOption(QCommandLineOption(QLatin1String(name)));

    QString error;
    // Only the first unexpected positional argument is named, e.g. "foo bar" reports 'foo'.
    if (!parser.parse(arguments))
        error = parserError(parser);
    else if (!parser.positionalArguments().isEmpty())
        error = tk::catalogueText("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Unexpected argument '%1'."))
                    .arg(parser.positionalArguments().constFirst());
    CommandLine terminal;
    // The terminal's options are not checked when help or the version is asked for, so "--help
    // --mode a --card f" prints the help instead of a combination error.
    if (error.isEmpty() && !parser.isSet(help) && !parser.isSet(version))
        error = terminalOptions(parser, listModes, mode, card, channel, terminal);
    // A fresh CommandLine keeps only action and text; whatever terminalOptions stored is dropped.
    const auto told = [](CommandLine::Action action, const QString &text) {
        CommandLine command;
        command.action = action;
        command.text = text;
        return command;
    };
    // Order of precedence: an error first, then help before the version, so "-h -v" prints the
    // help.
    if (!error.isEmpty())
        return told(CommandLine::Error, QStringLiteral("%1: %2\n").arg(QLatin1String(identity::executable), error) + helpPointer());
    if (parser.isSet(help))
        return told(CommandLine::Help, usage());
    if (parser.isSet(version))
        return told(CommandLine::Version,
                    QStringLiteral("%1 %2\n").arg(QLatin1String(identity::executable), QLatin1String(identity::version)));
    // With no terminal option set, terminal still holds its default action Run.
    return terminal;
}

namespace {

// "-name=value" or "--name=value" of one of Qt's options with a value: name and value.
std::optional<std::pair<QString, QString>> joinedQtOption(const QString &argument)
{
    // A value argument such as "fusion" never starts with a dash and is passed on unchanged.
    if (!argument.startsWith(QLatin1Char('-')))
        return std::nullopt;
    const QString option = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    const qsizetype equals = option.indexOf(QLatin1Char('='));
    // An '=' at position 0 ("-=x") or none at all leaves the argument as it is.
    if (equals <= 0)
        return std::nullopt;
    const QString name = option.left(equals);
    // Only Qt's value options are split; "--mode=rs422" stays whole, since QCommandLineParser
    // itself reads the program's own options after '='.
    for (const char *known : qtValueOptions)
        if (name == QLatin1String(known))
            return std::pair{name, option.mid(equals + 1)};
    return std::nullopt;
}

} // namespace

// Qt reads its options with a value only as two arguments: -platform=NAME, as a user may type it,
// is handed on as -platform NAME (and so for each of Qt's options with a value).
QStringList qtArguments(const QStringList &arguments)
{
    QStringList result;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        // Index 0 is the program's path, which is never split even if it begins with a dash.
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
    // Splitting first lets "-display=x", "--display=x" and "-display x" be compared in one form.
    const QStringList split = qtArguments(arguments);
    QString value;
    // Starting at 1 skips the path; i + 1 < size makes sure a value follows, so an option given
    // last without a value is ignored.
    for (qsizetype i = 1; i + 1 < split.size(); ++i) {
        QString arg = split.at(i);
        // Dropping one dash lets "--display" match "-display".
        if (arg.startsWith(QLatin1String("--")))
            arg.remove(0, 1);
        if (arg == QLatin1Char('-') + QLatin1String(name))
            value = split.at(++i);
    }
    // When the option is absent the default-constructed QString is returned, which is null, not
    // just empty.
    return value;
}

} // namespace app
