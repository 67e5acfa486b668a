// SPDX-License-Identifier: MIT
// The guide's windows on a desktop of two monitors side by side, the primary 1280 x 1024 at the
// origin and a larger 1920 x 1200 one right of it (the offscreen platform given both): the screen is
// the main window's monitor, so a popup opens at its place on the main window wherever that window is
// and is kept on its monitor, and the help window takes its size from that monitor and is centred
// over the main window there, also when it is asked for again after one of the two went to the other
// monitor. No stand-in screen is set here: Qt's own screens decide.
#include "components/boardhighlight.h"
#include "components/helpform.h"
#include "components/popupform.h"
#include "support/boardfixture.h"
#include "support/testsupport.h"
#include "toolkit/platform/application.h"
#include "toolkit/platform/screen.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

using namespace SetupCtrls;
using testing::BoardFixture;

namespace {

const QRect first(0, 0, 1280, 1024);
const QRect second(1280, 0, 1920, 1200);

// Moves a shown window and waits until Qt has it on the monitor that holds its middle.
bool moveOnto(QWidget *window, const QPoint &topLeft, const QRect &monitor)
{
    window->move(topLeft);
    return QTest::qWaitFor([&] { return window->screen() && window->screen()->geometry() == monitor; }, 2000);
}

} // namespace

class TestMonitors : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        testing::registerAll();
        tk::setCursorPosOverride(QPoint(5000, 5000));
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), first);
    }

    void cleanup() { TApplication::instance()->setMainForm(nullptr); }

    void theScreenIsTheMainWindowsMonitor()
    {
        // Before there is a main window: the primary monitor.
        QCOMPARE(tk::screenRect(), first);
        TForm main;
        main.resize(400, 300);
        TApplication::instance()->setMainForm(&main);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QVERIFY(moveOnto(&main, QPoint(100, 100), first));
        QCOMPARE(tk::screenRect(), first);
        QVERIFY(moveOnto(&main, QPoint(1500, 200), second));
        QCOMPARE(tk::screenRect(), second);
        QCOMPARE(tk::screenSize(), second.size());
        QCOMPARE(tk::workArea(), QGuiApplication::screens().at(1)->availableGeometry());
        QCOMPARE(tk::windowOrigin(main.client()), QPoint(1500, 200));
    }

    void aPopupOpensOnTheMainWindowAndStaysOnItsMonitor_data()
    {
        QTest::addColumn<QPoint>("windowAt");
        QTest::addColumn<QRect>("monitor");
        QTest::addColumn<QPoint>("expected");
        // The mode panel's place on the window is (320, 248); the popup is 229 by 322 outside.
        QTest::newRow("first monitor, at its corner") << QPoint(0, 0) << first << QPoint(320, 248);
        QTest::newRow("second monitor") << QPoint(1400, 100) << second << QPoint(1720, 348);
        // Past the second monitor's right edge: kept at that edge, not pulled back onto the first.
        QTest::newRow("second monitor, near its right edge") << QPoint(2900, 100) << second << QPoint(3200 - 229, 348);
        // Past the first monitor's right edge while the window is still on it: kept on the first.
        QTest::newRow("first monitor, near its right edge") << QPoint(800, 100) << first << QPoint(1280 - 229, 348);
    }

    void aPopupOpensOnTheMainWindowAndStaysOnItsMonitor()
    {
        QFETCH(QPoint, windowAt);
        QFETCH(QRect, monitor);
        QFETCH(QPoint, expected);
        BoardFixture fixture;
        TRadioPanel *panel = fixture.addPanel("ModePanel", QRect(320, 248, 225, 209));
        TBoardHighlight *h = fixture.addHighlight("Mode", QRect(100, 100, 60, 60), htSettings, "Mode", panel);
        TApplication::instance()->setMainForm(fixture.form.get());
        QVERIFY(fixture.showAndPaint());
        QVERIFY(moveOnto(fixture.form.get(), windowAt, monitor));
        h->MouseEnter(0);
        TPopupForm *popup = h->Popup();
        QVERIFY(popup);
        QCOMPARE(QPoint(popup->Left(), popup->Top()), expected);
        QVERIFY(QTest::qWaitFor([&] { return popup->screen()->geometry() == monitor; }, 2000));
    }

    void theHelpWindowTakesItsSizeFromTheMainWindowsMonitor_data()
    {
        QTest::addColumn<QPoint>("windowAt");
        QTest::addColumn<QRect>("monitor");
        QTest::addColumn<QSize>("client");
        // The designed 305 by 138 client area enlarged by the smaller of height / 450 and width / 800:
        // 1.6 on the first monitor, 2.4 on the second.
        QTest::newRow("first monitor") << QPoint(0, 0) << first << QSize(488, 221);
        QTest::newRow("second monitor") << QPoint(1280, 0) << second << QSize(732, 331);
    }

    void theHelpWindowTakesItsSizeFromTheMainWindowsMonitor()
    {
        QFETCH(QPoint, windowAt);
        QFETCH(QRect, monitor);
        QFETCH(QSize, client);
        TForm main;
        main.resize(monitor.size() - QSize(4, 4)); // as a maximised window fills it, in a 2-pixel frame
        TApplication::instance()->setMainForm(&main);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QVERIFY(moveOnto(&main, windowAt, monitor));
        auto *help = new THelpForm(&main, THelpForm::Document("ACME", "CARD-8", false, false, false));
        QCOMPARE(QSize(help->ClientWidth(), help->ClientHeight()), client);
        help->show();
        const QRect over = main.frameGeometry();
        QCOMPARE(QPoint(help->Left(), help->Top()), QPoint(over.left() + (over.width() - help->Width()) / 2,
                                                           over.top() + (over.height() - help->Height()) / 2));
        QVERIFY(monitor.contains(help->frameGeometry()));
    }

    // Asked for again (F1, the Help menu) while it is shown, the help window comes back over the main
    // window when one of the two is on another monitor; where the user put it on the main window's
    // monitor, it stays.
    void theHelpWindowAskedForFollowsTheMainWindowToItsMonitor_data()
    {
        QTest::addColumn<QPoint>("mainAt");
        QTest::addColumn<QRect>("mainMonitor");
        QTest::addColumn<QPoint>("helpAt");
        QTest::addColumn<QRect>("helpMonitor");
        QTest::addColumn<bool>("centred");
        QTest::newRow("main window moved to the second monitor") << QPoint(1400, 100) << second << QPoint() << first << true;
        QTest::newRow("help window dragged to the second monitor") << QPoint(100, 100) << first << QPoint(2000, 300) << second << true;
        QTest::newRow("help window moved on the first monitor") << QPoint(100, 100) << first << QPoint(20, 30) << first << false;
        QTest::newRow("both on the second monitor") << QPoint(1400, 100) << second << QPoint(2600, 700) << second << false;
    }

    void theHelpWindowAskedForFollowsTheMainWindowToItsMonitor()
    {
        QFETCH(QPoint, mainAt);
        QFETCH(QRect, mainMonitor);
        QFETCH(QPoint, helpAt);
        QFETCH(QRect, helpMonitor);
        QFETCH(bool, centred);
        TForm main;
        main.resize(800, 600);
        TApplication::instance()->setMainForm(&main);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QVERIFY(moveOnto(&main, QPoint(100, 100), first));
        auto *help = new THelpForm(&main, THelpForm::Document("ACME", "CARD-8", false, false, false));
        help->ShowOverMainForm();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        // The user moves the windows (a null place leaves the help window where it opened).
        QVERIFY(moveOnto(&main, mainAt, mainMonitor));
        if (!helpAt.isNull())
            QVERIFY(moveOnto(help, helpAt, helpMonitor));
        QVERIFY(help->screen() && help->screen()->geometry() == helpMonitor);
        const QPoint before(help->Left(), help->Top());

        help->ShowOverMainForm();
        QVERIFY(help->isVisible());
        const QRect over = main.frameGeometry();
        const QPoint middle(over.left() + (over.width() - help->Width()) / 2, over.top() + (over.height() - help->Height()) / 2);
        QCOMPARE(QPoint(help->Left(), help->Top()), centred ? middle : before);
        if (centred)
            QVERIFY(QTest::qWaitFor([&] { return help->screen()->geometry() == mainMonitor; }, 2000));
    }
};

int main(int argc, char **argv)
{
    // The offscreen platform reads its screens from a file named in the platform's options; the
    // suite's own options replace the plain offscreen platform that the test runner sets.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("monitors.json"));
    QFile file(config);
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [
        {"name": "first", "x": 0, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "second", "x": 1280, "y": 0, "width": 1920, "height": 1200, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
    ]})");
    file.close();
    // The options are separated by colons: a path with a drive letter (C:/...) would be cut at it,
    // so the file is named from its own folder.
    if (!QDir::setCurrent(dir.path()))
        return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=monitors.json");
    QApplication app(argc, argv);
    TestMonitors suite;
    return QTest::qExec(&suite, argc, argv);
}

#include "tst_monitors.moc"
