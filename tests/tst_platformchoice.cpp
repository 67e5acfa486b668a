// SPDX-License-Identifier: MIT
// The window system on Linux, chosen before the application object exists: X11 wherever an X server
// is offered, Wayland without one, the user's choice kept; and whether the window system that Qt
// will pick has the display it needs.
#include "app/identity.h"
#include "app/platformchoice.h"

#include <QtTest>

// Each test passes an argument list and the three environment values (X display, Wayland display,
// requested platform) directly to the app functions, so the real environment of the test run plays
// no part.
class TestPlatformChoice : public QObject
{
    Q_OBJECT
private slots:
    void missingDisplay_data()
    {
        // The columns are: the extra command-line arguments, the X display, the Wayland display,
        // the requested platform (an empty string means unset), and whether a missing-display line
        // is expected.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("missing");

        QTest::newRow("nothing") << QStringList() << "" << "" << "" << true;
        QTest::newRow("X11") << QStringList() << ":0" << "" << "" << false;
        QTest::newRow("Wayland") << QStringList() << "" << "wayland-0" << "" << false;
        QTest::newRow("offscreen") << QStringList() << "" << "" << "offscreen" << false;
        // A requested platform is checked against its own display only: xcb counts as missing with
        // no X display, even though a Wayland display is there.
        QTest::newRow("xcb without X11") << QStringList() << "" << "wayland-0" << "xcb" << true;
        QTest::newRow("wayland without Wayland") << QStringList() << ":0" << "" << "wayland" << true;
        QTest::newRow("wayland-egl without Wayland") << QStringList() << ":0" << "" << "wayland-egl" << true;
        // Text after the colon holds plugin options, so "xcb:nodrag" needs only the X display that
        // ":0" supplies.
        QTest::newRow("xcb with arguments") << QStringList() << ":0" << "" << "xcb:nodrag" << false;
        // A semicolon list is tried in order, and one usable entry is enough: with ":0" the xcb
        // entry works, but with no display at all neither entry does.
        QTest::newRow("list: wayland;xcb with X11") << QStringList() << ":0" << "" << "wayland;xcb" << false;
        QTest::newRow("list: wayland;xcb with nothing") << QStringList() << "" << "" << "wayland;xcb" << true;
        // offscreen needs no display, so it alone makes the list usable.
        QTest::newRow("list: xcb;offscreen") << QStringList() << "" << "" << "xcb;offscreen" << false;
        QTest::newRow("-platform offscreen") << QStringList{"-platform", "offscreen"} << "" << "" << "" << false;
        // A command-line platform replaces the environment's, so "--platform xcb" wins over
        // offscreen and then lacks an X display.
        QTest::newRow("--platform xcb over offscreen") << QStringList{"--platform", "xcb"} << "" << "" << "offscreen" << true;
        // -display supplies the X display on the command line, so an empty DISPLAY is not missing;
        // with no value after it, nothing is supplied.
        QTest::newRow("-display") << QStringList{"-display", ":3"} << "" << "" << "" << false;
        QTest::newRow("-display without a value") << QStringList{"-display"} << "" << "" << "" << true;
        QTest::newRow("Wayland session with Xwayland") << QStringList() << ":0" << "wayland-0" << "" << false;
        // The "=" forms of -platform, --platform and -display are read like their two-argument
        // forms.
        QTest::newRow("-platform=offscreen") << QStringList{"-platform=offscreen"} << "" << "" << "" << false;
        QTest::newRow("--platform=xcb over offscreen") << QStringList{"--platform=xcb"} << "" << "" << "offscreen" << true;
        QTest::newRow("-display=:3") << QStringList{"-display=:3"} << "" << "" << "" << false;
    }

    void missingDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(QString, platform);
        QFETCH(bool, missing);
        // The functions take the argument list as argv has it, with the program path first; the
        // path itself is arbitrary.
        arguments.prepend(QStringLiteral("/usr/bin/whatever"));
        const QString line = app::missingDisplay(arguments, {display, wayland, platform});
        // An empty line means nothing is missing; any text means a display is missing.
        QCOMPARE(!line.isEmpty(), missing);
        if (missing) {
            // The message must be one line that names both DISPLAY and WAYLAND_DISPLAY, whichever
            // display was the one lacking.
            QVERIFY(!line.contains(QLatin1Char('\n')));
            QVERIFY(line.contains(QLatin1String("DISPLAY")));
            QVERIFY(line.contains(QLatin1String("WAYLAND_DISPLAY")));
        }
    }

    // The platform given to Qt when the user chose none: X11 through any X server on offer, Wayland
    // as the fallback or alone; an explicit choice is kept (empty: nothing added).
    void platformWhenUserChoseNone_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("platform");
        // "chosen" is the platform string handed to Qt; empty means nothing is added.
        QTest::addColumn<QString>("chosen");

        // With both displays, X comes first and Wayland follows as the fallback: "xcb;wayland".
        QTest::newRow("Wayland session with Xwayland") << QStringList() << ":0" << "wayland-0" << "" << "xcb;wayland";
        QTest::newRow("X11 session") << QStringList() << ":0" << "" << "" << "xcb";
        QTest::newRow("Wayland alone") << QStringList() << "" << "wayland-0" << "" << "wayland";
        QTest::newRow("no display") << QStringList() << "" << "" << "" << "";
        // A -display argument counts as an offered X server, so a Wayland session still gets xcb
        // first.
        QTest::newRow("-display in a Wayland session") << QStringList{"-display", ":3"} << "" << "wayland-0" << ""
                                                       << "xcb;wayland";
        // A platform the user set is kept untouched, even one that matches an available display,
        // so nothing is added.
        QTest::newRow("QT_QPA_PLATFORM=wayland kept") << QStringList() << ":0" << "wayland-0" << "wayland" << "";
        QTest::newRow("QT_QPA_PLATFORM=xcb kept") << QStringList() << ":0" << "wayland-0" << "xcb" << "";
        QTest::newRow("QT_QPA_PLATFORM=offscreen kept") << QStringList() << ":0" << "wayland-0" << "offscreen" << "";
        QTest::newRow("-platform wayland kept") << QStringList{"-platform", "wayland"} << ":0" << "wayland-0" << ""
                                                << "";
        QTest::newRow("--platform wayland-egl kept") << QStringList{"--platform", "wayland-egl"} << ":0" << "wayland-0"
                                                     << "" << "";
        // -platform with no value is no choice at all, so the usual "xcb;wayland" applies.
        QTest::newRow("-platform without a value") << QStringList{"-platform"} << ":0" << "wayland-0" << ""
                                                   << "xcb;wayland";
        QTest::newRow("-platform=wayland kept") << QStringList{"-platform=wayland"} << ":0" << "wayland-0" << "" << "";
        QTest::newRow("--platform=offscreen kept") << QStringList{"--platform=offscreen"} << ":0" << "" << "" << "";
        QTest::newRow("-display=:3 in a Wayland session") << QStringList{"-display=:3"} << "" << "wayland-0" << ""
                                                          << "xcb;wayland";
    }

    // The platform Qt starts, which the guess of the screen's pixel ratio goes by.
    void startingPlatform_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("starting");
        // With no platform requested and both displays fixed below, the starting platform is the
        // chosen "xcb;wayland"; a command-line platform outranks QT_QPA_PLATFORM.
        QTest::newRow("chosen: Xwayland") << QStringList() << "" << "xcb;wayland";
        QTest::newRow("QT_QPA_PLATFORM") << QStringList() << "wayland" << "wayland";
        QTest::newRow("-platform=") << QStringList{"-platform=offscreen"} << "wayland" << "offscreen";
    }

    void startingPlatform()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, platform);
        QFETCH(QString, starting);
        arguments.prepend(QStringLiteral("/usr/bin/whatever"));
        // Both displays are fixed here (":0" and "wayland-0"), so only the arguments and the
        // requested platform vary between rows.
        QCOMPARE(app::startingPlatform(arguments, {QStringLiteral(":0"), QStringLiteral("wayland-0"), platform}), starting);
    }

    void platformWhenUserChoseNone()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(QString, platform);
        QFETCH(QString, chosen);
        arguments.prepend(QStringLiteral("/usr/bin/whatever"));
        QCOMPARE(app::platformWhenUserChoseNone(arguments, {display, wayland, platform}), chosen);
    }

    // One line, only on Wayland, saying why the compositor places the popups.
    void waylandNotice()
    {
        // Only a Wayland platform yields a notice: xcb and offscreen give an empty string whatever
        // the second argument.
        QVERIFY(app::waylandNotice(QStringLiteral("xcb"), false).isEmpty());
        QVERIFY(app::waylandNotice(QStringLiteral("offscreen"), true).isEmpty());
        // The second argument tells whether the user made the choice; the "no X server" reason
        // appears only when the platform was chosen here.
        const QString chosenHere = app::waylandNotice(QStringLiteral("wayland"), false);
        QVERIFY(chosenHere.contains(QLatin1String("no X server")));
        QVERIFY(chosenHere.contains(QLatin1String("compositor places the popups")));
        const QString chosenByUser = app::waylandNotice(QStringLiteral("wayland-egl"), true);
        QVERIFY(chosenByUser.contains(QLatin1String("compositor places the popups")));
        QVERIFY(!chosenByUser.contains(QLatin1String("no X server")));
        for (const QString &line : {chosenHere, chosenByUser}) {
            // Every notice starts with the executable's name and ": " and stays on a single line.
            QVERIFY(line.startsWith(QLatin1String(app::identity::executable) + QLatin1String(": ")));
            QVERIFY(!line.contains(QLatin1Char('\n')));
        }
    }
};

QTEST_MAIN(TestPlatformChoice)
#include "tst_platformchoice.moc"
