// SPDX-License-Identifier: MIT
// The command line, read before the application object exists: help and version, Qt's own options
// passed on, wrong options and stray arguments refused with the usage; and whether the window
// system that Qt will pick has the display it needs.
#include "app/commandline.h"
#include "app/identity.h"

#include <QtTest>

using app::CommandLine;

Q_DECLARE_METATYPE(CommandLine::Action)

class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<CommandLine::Action>("action");
        QTest::addColumn<QString>("firstLine"); // empty: no text

        const QString usage = QStringLiteral("Usage: %1 [options]").arg(QLatin1String(app::identity::executable));
        const QString version = QStringLiteral("%1 %2").arg(QLatin1String(app::identity::executable),
                                                             QLatin1String(app::identity::version));
        const QString prefix = QLatin1String(app::identity::executable) + QStringLiteral(": ");
        QTest::newRow("nothing") << QStringList() << CommandLine::Run << QString();
        QTest::newRow("-h") << QStringList{"-h"} << CommandLine::Help << usage;
        QTest::newRow("--help") << QStringList{"--help"} << CommandLine::Help << usage;
        QTest::newRow("-?") << QStringList{"-?"} << CommandLine::Help << usage;
        QTest::newRow("-v") << QStringList{"-v"} << CommandLine::Version << version;
        QTest::newRow("--version") << QStringList{"--version"} << CommandLine::Version << version;
        QTest::newRow("Qt: -platform offscreen") << QStringList{"-platform", "offscreen"} << CommandLine::Run << QString();
        QTest::newRow("Qt: --style=fusion -reverse") << QStringList{"--style=fusion", "-reverse"} << CommandLine::Run << QString();
        QTest::newRow("Qt: -display :5 -name x") << QStringList{"-display", ":5", "-name", "x"} << CommandLine::Run << QString();
        QTest::newRow("unknown option") << QStringList{"--frobnicate"} << CommandLine::Error
                                        << prefix + QStringLiteral("Unknown option 'frobnicate'.");
        QTest::newRow("unknown short options") << QStringList{"-x"} << CommandLine::Error
                                               << prefix + QStringLiteral("Unknown option 'x'.");
        QTest::newRow("unknown option beside --help") << QStringList{"--help", "--frobnicate"} << CommandLine::Error
                                                      << prefix + QStringLiteral("Unknown option 'frobnicate'.");
        QTest::newRow("a value for --version") << QStringList{"--version=2"} << CommandLine::Error
                                               << prefix + QStringLiteral("Unexpected value after '--version'.");
        QTest::newRow("Qt option without its value") << QStringList{"-platform"} << CommandLine::Error
                                                     << prefix + QStringLiteral("Missing value after '-platform'.");
        QTest::newRow("--list-modes") << QStringList{"--list-modes"} << CommandLine::ListModes << QString();
        QTest::newRow("--mode") << QStringList{"--mode", "RS 232 Mode"} << CommandLine::Mode << QString();
        QTest::newRow("--card") << QStringList{"--card", "x.pdf"} << CommandLine::Card << QString();
        QTest::newRow("--help beside --card") << QStringList{"--card", "x.pdf", "--help"} << CommandLine::Help << usage;
        QTest::newRow("--channel without --card") << QStringList{"--channel", "A=RS 232 Mode"} << CommandLine::Error
                                                  << prefix + QStringLiteral("--channel sets a channel of the card: it needs --card FILE.");
        QTest::newRow("channel E") << QStringList{"--card", "x.pdf", "--channel", "E=RS 232 Mode"} << CommandLine::Error
                                   << prefix + QStringLiteral("'--channel E=RS 232 Mode' names no channel: give L=NAME, where L is A, B, C or D.");
        QTest::newRow("--mode and --card") << QStringList{"--mode", "x", "--card", "x.pdf"} << CommandLine::Error
                                           << prefix + QStringLiteral("--list-modes, --mode and --card cannot be combined: choose one.");
        QTest::newRow("--card with an empty name") << QStringList{"--card", ""} << CommandLine::Error
                                                   << prefix + QStringLiteral("--card needs the name of the PDF file to write.");
        QTest::newRow("argument") << QStringList{"board.jpg"} << CommandLine::Error
                                  << prefix + QStringLiteral("Unexpected argument 'board.jpg'.");
    }

    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(CommandLine::Action, action);
        QFETCH(QString, firstLine);
        arguments.prepend(QStringLiteral("/usr/bin/whatever"));
        const CommandLine result = app::parseCommandLine(arguments);
        QCOMPARE(result.action, action);
        QCOMPARE(result.text.section(QLatin1Char('\n'), 0, 0), firstLine);
        QVERIFY(result.text.isEmpty() || result.text.endsWith(QLatin1Char('\n')));
        // A mistake is followed by the usage, as --help gives it.
        if (action == CommandLine::Error) {
            const QString help = app::parseCommandLine({QStringLiteral("x"), QStringLiteral("--help")}).text;
            QCOMPARE(result.text.section(QLatin1Char('\n'), 1), help);
        }
    }

    // The card's channels: the letter in either case, the mode name as given (checked when used),
    // in the order given.
    void cardChannels()
    {
        const CommandLine command = app::parseCommandLine({"x", "--channel", "c=rs485 two wire mode", "--card", "out.pdf",
                                                           "--channel", "A=Channel Disabled", "--channel", "C=x=y"});
        QCOMPARE(command.action, CommandLine::Card);
        QCOMPARE(command.file, QStringLiteral("out.pdf"));
        const QList<QPair<int, QString>> channels{{2, "rs485 two wire mode"}, {0, "Channel Disabled"}, {2, "x=y"}};
        QCOMPARE(command.channels, channels);
    }

    void helpListsItsOptions()
    {
        const QString help = app::parseCommandLine({QStringLiteral("x"), QStringLiteral("-h")}).text;
        QVERIFY(help.contains(QLatin1String("\n  -h, --help ")));
        QVERIFY(help.contains(QLatin1String("\n  -v, --version ")));
        for (const char *option : {"--list-modes ", "--mode NAME ", "--card FILE ", "--channel L=NAME "})
            QVERIFY(help.contains(QLatin1String("\n  ") + QLatin1String(option)));
        QVERIFY(help.contains(QLatin1String(app::identity::summary)));
    }

    void missingDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("missing");

        QTest::newRow("nothing") << QStringList() << "" << "" << "" << true;
        QTest::newRow("X11") << QStringList() << ":0" << "" << "" << false;
        QTest::newRow("Wayland") << QStringList() << "" << "wayland-0" << "" << false;
        QTest::newRow("offscreen") << QStringList() << "" << "" << "offscreen" << false;
        QTest::newRow("xcb without X11") << QStringList() << "" << "wayland-0" << "xcb" << true;
        QTest::newRow("wayland without Wayland") << QStringList() << ":0" << "" << "wayland" << true;
        QTest::newRow("wayland-egl without Wayland") << QStringList() << ":0" << "" << "wayland-egl" << true;
        QTest::newRow("xcb with arguments") << QStringList() << ":0" << "" << "xcb:nodrag" << false;
        QTest::newRow("list: wayland;xcb with X11") << QStringList() << ":0" << "" << "wayland;xcb" << false;
        QTest::newRow("list: wayland;xcb with nothing") << QStringList() << "" << "" << "wayland;xcb" << true;
        QTest::newRow("list: xcb;offscreen") << QStringList() << "" << "" << "xcb;offscreen" << false;
        QTest::newRow("-platform offscreen") << QStringList{"-platform", "offscreen"} << "" << "" << "" << false;
        QTest::newRow("--platform xcb over offscreen") << QStringList{"--platform", "xcb"} << "" << "" << "offscreen" << true;
        QTest::newRow("-display") << QStringList{"-display", ":3"} << "" << "" << "" << false;
        QTest::newRow("-display without a value") << QStringList{"-display"} << "" << "" << "" << true;
        QTest::newRow("Wayland session with Xwayland") << QStringList() << ":0" << "wayland-0" << "" << false;
    }

    void missingDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(QString, platform);
        QFETCH(bool, missing);
        arguments.prepend(QStringLiteral("/usr/bin/whatever"));
        const QString line = app::missingDisplay(arguments, {display, wayland, platform});
        QCOMPARE(!line.isEmpty(), missing);
        if (missing) {
            QVERIFY(!line.contains(QLatin1Char('\n')));
            QVERIFY(line.contains(QLatin1String("DISPLAY")));
            QVERIFY(line.contains(QLatin1String("WAYLAND_DISPLAY")));
        }
    }

    // The platform given to Qt when the user chose none: X11 through any X server on offer, Wayland
    // as the fallback or alone; an explicit choice is kept (empty: nothing added).
    void choosePlatform_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("chosen");

        QTest::newRow("Wayland session with Xwayland") << QStringList() << ":0" << "wayland-0" << "" << "xcb;wayland";
        QTest::newRow("X11 session") << QStringList() << ":0" << "" << "" << "xcb";
        QTest::newRow("Wayland alone") << QStringList() << "" << "wayland-0" << "" << "wayland";
        QTest::newRow("no display") << QStringList() << "" << "" << "" << "";
        QTest::newRow("-display in a Wayland session") << QStringList{"-display", ":3"} << "" << "wayland-0" << ""
                                                       << "xcb;wayland";
        QTest::newRow("QT_QPA_PLATFORM=wayland kept") << QStringList() << ":0" << "wayland-0" << "wayland" << "";
        QTest::newRow("QT_QPA_PLATFORM=xcb kept") << QStringList() << ":0" << "wayland-0" << "xcb" << "";
        QTest::newRow("QT_QPA_PLATFORM=offscreen kept") << QStringList() << ":0" << "wayland-0" << "offscreen" << "";
        QTest::newRow("-platform wayland kept") << QStringList{"-platform", "wayland"} << ":0" << "wayland-0" << ""
                                                << "";
        QTest::newRow("--platform wayland-egl kept") << QStringList{"--platform", "wayland-egl"} << ":0" << "wayland-0"
                                                     << "" << "";
        QTest::newRow("-platform without a value") << QStringList{"-platform"} << ":0" << "wayland-0" << ""
                                                   << "xcb;wayland";
    }

    void choosePlatform()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(QString, platform);
        QFETCH(QString, chosen);
        arguments.prepend(QStringLiteral("/usr/bin/whatever"));
        QCOMPARE(app::choosePlatform(arguments, {display, wayland, platform}), chosen);
    }

    // One line, only on Wayland, saying why the compositor places the popups.
    void waylandNotice()
    {
        QVERIFY(app::waylandNotice(QStringLiteral("xcb"), false).isEmpty());
        QVERIFY(app::waylandNotice(QStringLiteral("offscreen"), true).isEmpty());
        const QString chosenHere = app::waylandNotice(QStringLiteral("wayland"), false);
        QVERIFY(chosenHere.contains(QLatin1String("no X server")));
        QVERIFY(chosenHere.contains(QLatin1String("compositor places the popups")));
        const QString chosenByUser = app::waylandNotice(QStringLiteral("wayland-egl"), true);
        QVERIFY(chosenByUser.contains(QLatin1String("compositor places the popups")));
        QVERIFY(!chosenByUser.contains(QLatin1String("no X server")));
        for (const QString &line : {chosenHere, chosenByUser}) {
            QVERIFY(line.startsWith(QLatin1String(app::identity::executable) + QLatin1String(": ")));
            QVERIFY(!line.contains(QLatin1Char('\n')));
        }
    }
};

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
