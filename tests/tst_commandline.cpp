// SPDX-License-Identifier: MIT
// The command line, read before the application object exists: help and version, Qt's own options
// passed on in the form Qt reads, wrong options and stray arguments refused with a pointer at --help.
#include "app/commandline.h"
#include "app/identity.h"

#include <QtTest>

using app::CommandLine;

// Registering the enum as a metatype lets QTest::addColumn and QFETCH carry CommandLine::Action
// values.
Q_DECLARE_METATYPE(CommandLine::Action)

class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives the arguments after the program path (parse() prepends one), the action
    // expected, and the first line of the text to print. An empty string means the command prints
    // nothing. Error lines begin with the executable's name and ": ".
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<CommandLine::Action>("action");
        QTest::addColumn<QString>("firstLine"); // empty: no text

        // These strings are built from app::identity rather than written out, so the rows follow
        // the executable's name and version.
        const QString usage = QStringLiteral("Usage: %1 [options]").arg(QLatin1String(app::identity::executable));
        const QString version = QStringLiteral("%1 %2").arg(QLatin1String(app::identity::executable),
                                                             QLatin1String(app::identity::version));
        const QString prefix = QLatin1String(app::identity::executable) + QStringLiteral(": ");
        // A null QString here still matches the empty first line of empty text, because QCOMPARE
        // on QString treats null and empty as equal.
        QTest::newRow("nothing") << QStringList() << CommandLine::Run << QString();
        QTest::newRow("-h") << QStringList{"-h"} << CommandLine::Help << usage;
        QTest::newRow("--help") << QStringList{"--help"} << CommandLine::Help << usage;
        QTest::newRow("-?") << QStringList{"-?"} << CommandLine::Help << usage;
        QTest::newRow("-v") << QStringList{"-v"} << CommandLine::Version << version;
        QTest::newRow("--version") << QStringList{"--version"} << CommandLine::Version << version;
        // Qt's own options mean Run, whether a value is a separate argument or joined with '=',
        // and with one dash or two.
        QTest::newRow("Qt: -platform offscreen") << QStringList{"-platform", "offscreen"} << CommandLine::Run << QString();
        QTest::newRow("Qt: --style=fusion -reverse") << QStringList{"--style=fusion", "-reverse"} << CommandLine::Run << QString();
        QTest::newRow("Qt: -display :5 -name x") << QStringList{"-display", ":5", "-name", "x"} << CommandLine::Run << QString();
        QTest::newRow("Qt: -platform=offscreen") << QStringList{"-platform=offscreen"} << CommandLine::Run << QString();
        QTest::newRow("Qt: --platform=xcb -display=:5") << QStringList{"--platform=xcb", "-display=:5"} << CommandLine::Run
                                                        << QString();
        // The option is named without its leading dashes, for long and short options alike.
        QTest::newRow("unknown option") << QStringList{"--frobnicate"} << CommandLine::Error
                                        << prefix + QStringLiteral("Unknown option 'frobnicate'.");
        QTest::newRow("unknown short options") << QStringList{"-x"} << CommandLine::Error
                                               << prefix + QStringLiteral("Unknown option 'x'.");
        // A wrong option outweighs --help: the help is not shown while any option is unknown.
        QTest::newRow("unknown option beside --help") << QStringList{"--help", "--frobnicate"} << CommandLine::Error
                                                      << prefix + QStringLiteral("Unknown option 'frobnicate'.");
        // --version takes no value, so the joined form is an error rather than a version request.
        QTest::newRow("a value for --version") << QStringList{"--version=2"} << CommandLine::Error
                                               << prefix + QStringLiteral("Unexpected value after '--version'.");
        // A Qt option that needs a value is refused when nothing follows it, and is named with its
        // dash as written.
        QTest::newRow("Qt option without its value") << QStringList{"-platform"} << CommandLine::Error
                                                     << prefix + QStringLiteral("Missing value after '-platform'.");
        QTest::newRow("--list-modes") << QStringList{"--list-modes"} << CommandLine::ListModes << QString();
        // A mode name with spaces arrives as one argument and is accepted as it stands.
        QTest::newRow("--mode") << QStringList{"--mode", "RS 232 Mode"} << CommandLine::Mode << QString();
        QTest::newRow("--card") << QStringList{"--card", "x.pdf"} << CommandLine::Card << QString();
        // Unlike an unknown option, valid options of another action give way to --help.
        QTest::newRow("--help beside --card") << QStringList{"--card", "x.pdf", "--help"} << CommandLine::Help << usage;
        // The check that --channel needs --card is made after all arguments are read. cardChannels
        // shows --channel accepted before --card.
        QTest::newRow("--channel without --card") << QStringList{"--channel", "A=RS 232 Mode"} << CommandLine::Error
                                                  << prefix + QStringLiteral("--channel sets a channel of the card: it needs --card FILE.");
        QTest::newRow("channel E") << QStringList{"--card", "x.pdf", "--channel", "E=RS 232 Mode"} << CommandLine::Error
                                   << prefix + QStringLiteral("'--channel E=RS 232 Mode' names no channel: give L=NAME, where L is A, B, C or D.");
        // Only one of these three actions may be chosen. --mode together with --card is refused,
        // not resolved.
        QTest::newRow("--mode and --card") << QStringList{"--mode", "x", "--card", "x.pdf"} << CommandLine::Error
                                           << prefix + QStringLiteral("--list-modes, --mode and --card cannot be combined: choose one.");
        QTest::newRow("--card with an empty name") << QStringList{"--card", ""} << CommandLine::Error
                                                   << prefix + QStringLiteral("--card needs the name of the PDF file to write.");
        QTest::newRow("argument") << QStringList{"board.jpg"} << CommandLine::Error
                                  << prefix + QStringLiteral("Unexpected argument 'board.jpg'.");
    }

    // parseCommandLine takes the whole argument list, program path included, as main receives it.
    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(CommandLine::Action, action);
        QFETCH(QString, firstLine);
        // The program path is skipped by the parser, so its value here does not matter.
        arguments.prepend(QStringLiteral("/usr/bin/whatever"));
        const CommandLine result = app::parseCommandLine(arguments);
        QCOMPARE(result.action, action);
        // section('\n', 0, 0) gives everything before the first newline, or the whole text when
        // there is none.
        QCOMPARE(result.text.section(QLatin1Char('\n'), 0, 0), firstLine);
        // Any non-empty text ends with a newline, so it can be printed as it stands.
        QVERIFY(result.text.isEmpty() || result.text.endsWith(QLatin1Char('\n')));
        // A mistake is followed by one line that points at --help, not by the whole help.
        if (action == CommandLine::Error)
            QCOMPARE(result.text.section(QLatin1Char('\n'), 1),
                     QStringLiteral("Try '%1 --help' for more information.\n").arg(QLatin1String(app::identity::executable)));
    }

    // The card's channels: the letter in either case, the mode name as given, in the order given. A
    // letter given twice stays twice: the names are compared when they are used, where two names of
    // one mode stand and two modes are refused (tst_terminal).
    void cardChannels()
    {
        // "x" is the program path. The letter maps to an index (A=0 … D=3) in either case. The
        // value is split only at the first '=', so "B=x=y" names the mode "x=y". A repeated letter
        // is kept.
        const CommandLine command = app::parseCommandLine({"x", "--channel", "c=rs485 two wire mode", "--card", "out.pdf",
                                                           "--channel", "A=Channel Disabled", "--channel", "B=x=y",
                                                           "--channel", "C=RS 485 Two Wire"});
        QCOMPARE(command.action, CommandLine::Card);
        QCOMPARE(command.file, QStringLiteral("out.pdf"));
        // Pairs of channel index and mode name, in argument order: c becomes 2 and appears twice.
        const QList<QPair<int, QString>> channels{
            {2, "rs485 two wire mode"}, {0, "Channel Disabled"}, {1, "x=y"}, {2, "RS 485 Two Wire"}};
        QCOMPARE(command.channels, channels);
    }

    // Each option must start a line indented by two spaces and be followed by a space. That stops
    // a longer option from matching the text of a shorter one.
    void helpListsItsOptions()
    {
        const QString help = app::parseCommandLine({QStringLiteral("x"), QStringLiteral("-h")}).text;
        QVERIFY(help.contains(QLatin1String("\n  -h, --help ")));
        QVERIFY(help.contains(QLatin1String("\n  -v, --version ")));
        for (const char *option : {"--list-modes ", "--mode NAME ", "--card FILE ", "--channel L=NAME "})
            QVERIFY(help.contains(QLatin1String("\n  ") + QLatin1String(option)));
        QVERIFY(help.contains(QLatin1String(app::identity::summary)));
    }

    // The end of the help speaks of the platform's own window system and command line: on Windows
    // of Settings.com and the encodings, with nothing of X11, Wayland or DISPLAY.
    void helpSpeaksOfItsPlatform_data()
    {
        // One row per word: said tells whether the help must contain it on this build's platform.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("said");
#ifdef Q_OS_WIN
        // The platform is fixed at compile time, so each build checks only its own help text.
        const bool windows = true;
#else
        const bool windows = false;
#endif
        // The X11 words must appear off Windows and be absent on Windows.
        for (const char *text : {"X11", "Wayland", "DISPLAY", "-display"})
            QTest::newRow(text) << QString::fromLatin1(text) << !windows;
        // The Windows words follow the reverse rule.
        for (const char *text : {"Settings.com", "%ERRORLEVEL%", "UTF-8", "Unicode"})
            QTest::newRow(text) << QString::fromLatin1(text) << windows;
    }

    void helpSpeaksOfItsPlatform()
    {
        QFETCH(QString, text);
        QFETCH(bool, said);
        const QString help = app::parseCommandLine({QStringLiteral("x"), QStringLiteral("--help")}).text;
        // On failure the whole help text is printed, to show what it does say.
        QVERIFY2(help.contains(text) == said, qPrintable(help));
    }

    // Qt reads its options with a value only as two arguments: the form with '=' is split for it.
    void qtArguments_data()
    {
        // Each row gives the arguments after the program path and the list qtArguments must return
        // for Qt.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("forQt");
        QTest::newRow("two arguments stay") << QStringList{"-platform", "xcb"} << QStringList{"-platform", "xcb"};
        QTest::newRow("-platform=") << QStringList{"-platform=offscreen"} << QStringList{"-platform", "offscreen"};
        // The two-dash form comes out with one dash, the form Qt reads.
        QTest::newRow("--platform=") << QStringList{"--platform=wayland"} << QStringList{"-platform", "wayland"};
        QTest::newRow("-display= with a colon") << QStringList{"-display=:5", "-reverse"}
                                                << QStringList{"-display", ":5", "-reverse"};
        // An empty value after '=' still becomes an argument of its own, an empty one.
        QTest::newRow("an empty value") << QStringList{"-style="} << QStringList{"-style", ""};
        // Only the first '=' splits, so the value keeps any later '='.
        QTest::newRow("a value with '='") << QStringList{"--qwindowtitle=a=b"} << QStringList{"-qwindowtitle", "a=b"};
        // Options that are not Qt's pass through unchanged, even when they carry '='.
        QTest::newRow("not Qt's options") << QStringList{"--version", "--frobnicate=2", "x=y"}
                                          << QStringList{"--version", "--frobnicate=2", "x=y"};
    }

    void qtArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, forQt);
        // The program's path is never an option, whatever it looks like.
        arguments.prepend(QStringLiteral("-platform=odd/path"));
        // The program path looks like a joined Qt option, yet it must come back unsplit as the
        // first element.
        forQt.prepend(QStringLiteral("-platform=odd/path"));
        QCOMPARE(app::qtArguments(arguments), forQt);
    }

    // For an option given several times, in either form, qtOption returns the value of the last
    // one.
    void qtOptionTakesTheLastInEitherForm()
    {
        const QStringList arguments{"x", "-platform", "xcb", "--platform=offscreen", "-style", "fusion"};
        QCOMPARE(app::qtOption(arguments, "platform"), QStringLiteral("offscreen"));
        QCOMPARE(app::qtOption(arguments, "style"), QStringLiteral("fusion"));
        // An option that is absent gives a null QString, not merely an empty one.
        QVERIFY(app::qtOption(arguments, "display").isNull());
    }
};

// QTEST_MAIN supplies main, which runs each private slot in turn and feeds every test its _data
// rows.
QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
