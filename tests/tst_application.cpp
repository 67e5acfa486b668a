// SPDX-License-Identifier: MIT
// The application object: the idle event, the error guard and the standard error report.
#include "support/testsupport.h"
#include "toolkit/error.h"
#include "toolkit/forms/form.h"
#include "toolkit/forms/mainmenu.h"
#include "toolkit/forms/menuitem.h"
#include "toolkit/platform/application.h"

#include <QAction>
#include <QTimer>
#include <QWindow>
#include <QtTest>

namespace {
// Runs a real event loop: the idle event is raised when the loop is about to wait for events.
void runLoop(int milliseconds)
{
    QEventLoop loop;
    // The timer is parented to this loop, so it quits only this loop. It is dropped if the loop is
    // gone first.
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// A window that notes its paints.
class PaintRecorder : public QWidget
{
public:
    // Only a reference to the list is kept, so the list must outlive the widget. The tests declare
    // the list before the form.
    explicit PaintRecorder(QStringList &order) : m_order(order) {}

protected:
    void paintEvent(QPaintEvent *) override { m_order << QStringLiteral("paint"); }

private:
    QStringList &m_order;
};
} // namespace

class TestApplication : public QObject
{
    Q_OBJECT
private slots:
    void idleHandlerThatRemovesItselfRunsOnce()
    {
        // The application object is shared by all tests in the run. Tests reset OnIdle, or the
        // main form they set, before returning, so the next test starts clean.
        TApplication *app = TApplication::instance();
        int calls = 0;
        bool doneSeen = false;
        app->OnIdle = [&](QObject *sender, bool &done) {
            QCOMPARE(sender, app);
            // Recording done before any change shows that the event hands the handler done set to
            // true.
            doneSeen = done;
            // The application must tolerate its handler being replaced during the call. The
            // increment after this line shows that the running lambda still finishes.
            app->OnIdle = nullptr; // removes itself while it runs
            ++calls;
        };
        runLoop(100);
        QCOMPARE(calls, 1);
        QVERIFY(doneSeen);
        QVERIFY(!app->OnIdle);
        // Later idle moments find the event empty.
        for (int i = 0; i < 5; ++i) {
            // Each empty timer wakes the loop, so it goes idle again five more times. calls
            // staying at 1 proves that nothing is left registered.
            QTimer::singleShot(0, [] {});
            runLoop(10);
        }
        QCOMPARE(calls, 1);
    }

    void idleHandlerRunsAtEveryIdleMomentUntilRemoved()
    {
        TApplication *app = TApplication::instance();
        int calls = 0;
        // The handler leaves done as handed in, which is true, so it is raised once per idle
        // moment. The posted timer below creates a new moment, so calls must grow.
        app->OnIdle = [&](QObject *, bool &) { ++calls; };
        runLoop(50);
        QVERIFY(calls >= 1);
        const int before = calls;
        QTimer::singleShot(0, [] {});
        runLoop(50);
        QVERIFY(calls > before);
        app->OnIdle = nullptr;
    }

    void idleWaitsUntilEverythingWaitingHasBeenHandled()
    {
        TApplication *app = TApplication::instance();
        QStringList order;
        // Events waiting when the loop starts, and events that those events post in turn.
        for (int i = 0; i < 3; ++i)
            QTimer::singleShot(0, [&order, i] {
                order << QStringLiteral("event %1").arg(i);
                QTimer::singleShot(0, [&order, i] { order << QStringLiteral("follow-up %1").arg(i); });
            });
        app->OnIdle = [&](QObject *, bool &) {
            order << QStringLiteral("idle");
            app->OnIdle = nullptr;
        };
        runLoop(100);
        QCOMPARE(order.size(), 7);
        QCOMPARE(order.last(), QStringLiteral("idle"));
    }

    void idleWithDoneFalseIsRaisedAgainWithoutWaitingForAMessage()
    {
        TApplication *app = TApplication::instance();
        int calls = 0;
        app->OnIdle = [&](QObject *, bool &done) {
            // Calls 1 to 4 set done to false, so idle is raised again at once. Call 5 sets it to
            // true and removes the handler, leaving exactly 5 calls within 50 ms.
            done = ++calls >= 5;
            if (done)
                app->OnIdle = nullptr;
        };
        runLoop(50);
        QCOMPARE(calls, 5);
    }

    void theMainWindowsFirstPaintComesBeforeTheFirstIdleMoment()
    {
        TApplication *app = TApplication::instance();
        QStringList order;
        PaintRecorder form(order);
        form.resize(200, 100);
        // The form becomes the main form before it is shown, so its first paint is the one that
        // must precede idle.
        app->setMainForm(&form);
        app->OnIdle = [&](QObject *, bool &) {
            order << QStringLiteral("idle");
            app->OnIdle = nullptr;
        };
        form.show();
        // Polling up to 50 times 20 ms gives the window system about a second to paint before idle
        // is recorded.
        for (int i = 0; i < 50 && !order.contains(QStringLiteral("idle")); ++i)
            runLoop(20);
        QCOMPARE(order.first(), QStringLiteral("paint"));
        app->setMainForm(nullptr);
    }

    void errorInIdleHandlerIsReportedAndTheLoopGoesOn()
    {
        // The recorder collects the message boxes that the error report would show, with their
        // text, icon and buttons.
        testing::MessageBoxRecorder boxes;
        TApplication *app = TApplication::instance();
        // The handler clears itself before throwing, so the error arises once and exactly one box
        // is expected.
        app->OnIdle = [app](QObject *, bool &) {
            app->OnIdle = nullptr;
            throw tk::Error(QStringLiteral("Idle went wrong"));
        };
        runLoop(50);
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().text, QStringLiteral("Idle went wrong"));
        QCOMPARE(boxes.boxes.first().icon, tk::MsgIcon::Error);
        bool later = false;
        // A timer that still fires after the report shows the event loop survived the exception.
        QTimer::singleShot(0, [&] { later = true; });
        QTRY_VERIFY(later);
    }

    void errorInMenuHandlerIsReportedOnceAndTheNextEventRuns()
    {
        testing::MessageBoxRecorder boxes;
        TMainMenu menu;
        auto *item = new TMenuItem(&menu);
        item->setCaption(QStringLiteral("&Boom"));
        // A standard exception rather than tk::Error: its what() text must still become the box
        // text.
        item->OnClick = [](QObject *) { throw std::runtime_error("Handler failed"); };
        menu.Items()->Add(item);
        // Triggering the action runs OnClick at once, so the box is already recorded on the next
        // line.
        item->action()->trigger(); // as a choice in the menu does
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().text, QStringLiteral("Handler failed"));
        bool next = false;
        QTimer::singleShot(0, [&] { next = true; });
        QTRY_VERIFY(next);
    }

    void closingTheMainFormTerminatesAndASecondaryFormOnlyHides()
    {
        TApplication *app = TApplication::instance();
        TForm main;
        TForm other;
        app->setMainForm(&main);
        main.show();
        other.show();
        // Closing a form other than the main form only hides it and leaves the application
        // running. Closing the main form on the next steps terminates.
        other.Close();
        QVERIFY(other.isHidden());
        QVERIFY(!app->Terminated());
        main.Close();
        QVERIFY(app->Terminated());
        app->setMainForm(nullptr);
    }

    void aWindowThatStaysOnTopIsKeptAboveTheMainWindowOnly()
    {
        // Transient for the main window, which the window manager keeps it above; never above every
        // program's windows. A window owned by another gets its owner's window from Qt.
        TApplication *app = TApplication::instance();
        TForm main;
        app->setMainForm(&main);
        main.show();
        TForm loose;
        loose.setStayOnTop(true);
        QVERIFY(loose.StayOnTop());
        loose.show();
        QCOMPARE(loose.windowHandle()->transientParent(), main.windowHandle());
        // Staying on top is done through the transient parent, not through the global stay-on-top
        // flag.
        QVERIFY(!loose.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        TForm plain;
        plain.show();
        // A form that does not stay on top gets no transient parent, even while a main form
        // exists.
        QCOMPARE(plain.windowHandle()->transientParent(), nullptr);
        auto *owned = new TForm(&main);
        owned->setStayOnTop(true);
        owned->show();
        QCOMPARE(owned->windowHandle()->transientParent(), main.windowHandle());
        app->setMainForm(nullptr);
    }

    void closeHandlerCanRefuseTheClose()
    {
        TForm form;
        form.show();
        // Setting caNone in OnClose cancels the close, so the form stays visible.
        form.OnClose = [](QObject *, tk::TCloseAction &action) { action = tk::caNone; };
        form.Close();
        QVERIFY(form.isVisible());
    }
};

QTEST_MAIN(TestApplication)
#include "tst_application.moc"
