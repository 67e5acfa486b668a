// SPDX-License-Identifier: MIT
// A popup pinned by moving into it closes when the real mouse leaves its whole outer rectangle,
// frame included, on a real X server with a window manager: the LED popup of the main window,
// entered slowly from the LED highlight it overlaps, then left one pixel at a time through its
// caption or through a side border. Qt reports the mouse leaving the client area for the frame, and
// nothing when it leaves the frame. The frame is the window manager's, read from the X server. A
// drag that starts inside the pinned popup (a text selection, a button pressed and taken back) or
// on its frame (a move by the title bar, which the window manager takes back on Escape) may leave
// it: the popup stays until the button is released outside.
#include "app/mainform.h"
#include "components/boardhighlight.h"
#include "components/popupform.h"
#include "support/testsupport.h"
#include "support/x11windows.h"
#include "toolkit/controls/button.h"
#include "toolkit/controls/memo.h"
#include "toolkit/forms/menuitem.h"
#include "toolkit/platform/application.h"
#include "toolkit/platform/screen.h"

#include <QCursor>
#include <QScreen>
#include <QtTest>

namespace {

TMenuItem *menuItem(TMainMenu *menu, const QString &top, const QString &caption)
{
    TMenuItem *root = menu->Items();
    for (int i = 0; i < root->Count(); ++i) {
        TMenuItem *group = root->Items(i);
        if (group->Caption() != top)
            continue;
        for (int j = 0; j < group->Count(); ++j)
            if (group->Items(j)->Caption() == caption)
                return group->Items(j);
    }
    return nullptr;
}

// The popup's outer rectangle as the window manager frames it, never as the program computes it.
QRect framed(const TPopupForm *popup) { return testing::framedRect(popup->winId()).value_or(QRect()); }

// Moves the real pointer one pixel at a time, letting the program see every step.
void stepTo(QPoint &at, const QPoint &to, const std::function<bool()> &stop = {})
{
    while (at != to) {
        at += QPoint(qBound(-1, to.x() - at.x(), 1), qBound(-1, to.y() - at.y(), 1));
        QCursor::setPos(at);
        QTest::qWait(4);
        if (stop && stop())
            return;
    }
}

} // namespace

class TestLeaveThroughFrameOnX : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testing::registerAll(); }

    void init()
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCursor::setPos(screen.bottomRight() - QPoint(5, 5));
        m_form.reset(TMainForm::Create());
        TApplication::instance()->setMainForm(m_form.get());
        m_form->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        QTRY_VERIFY(m_form->isMaximized());
        TBoardImage *board = m_form->BoardImage1;
        QTRY_COMPARE(board->x(), (m_form->Width() - board->width()) / 2);
        QTRY_COMPARE(board->y(), (m_form->Height() - board->height()) / 2);
        QTRY_VERIFY(m_form->LEDHighlight0->Initialized());
    }

    void cleanup()
    {
        if (m_buttonDown)
            testing::xdotool({"mouseup", "1"});
        m_buttonDown = false;
        TApplication::instance()->setMainForm(nullptr);
        m_form.reset();
    }

    void leavingThroughTheFrameClosesThePopup_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("up through the caption") << "caption";
        QTest::newRow("left through the side border") << "left";
        QTest::newRow("right through the side border") << "right";
    }

    void leavingThroughTheFrameClosesThePopup()
    {
        QFETCH(QString, way);
        TBoardHighlight *led0 = m_form->LEDHighlight0;
        TMenuItem *item = menuItem(m_form->MainMenu1, QStringLiteral("&Options"), QStringLiteral("LED info"));
        QVERIFY(item);
        QPoint at;
        TPopupForm *popup = pinLedPopup(at);
        QVERIFY(popup);
        QVERIFY(item->Checked());
        const QRect outer = framed(popup);
        // This window manager keeps no border beyond the frame it draws: the whole window it keeps
        // for the popup, as the program finds it from the X server's tree, is that frame.
        QCOMPARE(tk::windowSystemBounds(popup), outer);

        // Out, one pixel at a time: open while the mouse is anywhere on the window, frame included.
        QPoint outside;
        if (way == QLatin1String("caption"))
            outside = QPoint(at.x(), outer.top() - 1);
        else if (way == QLatin1String("left"))
            outside = QPoint(outer.left() - 1, at.y());
        else
            outside = QPoint(outer.right() + 1, at.y());
        const QPoint lastInside = outside + QPoint(outside.x() < outer.left() ? 1 : outside.x() > outer.right() ? -1 : 0,
                                                   outside.y() < outer.top() ? 1 : 0);
        stepTo(at, lastInside);
        QTest::qWait(150);
        QVERIFY2(popup->isVisible(), "the popup closed while the mouse was still on its frame");
        QVERIFY(item->Checked());

        stepTo(at, outside);
        QTRY_VERIFY(!popup->isVisible());
        QVERIFY(!popup->CloseOnLeave());
        QVERIFY(!item->Checked());
        for (TBoardHighlight *member : led0->Group())
            QVERIFY(!member->Hovered());
    }

    // A press inside the pinned popup or on its frame, then out past its frame with the button held:
    // the popup stays while the button is down, and closes when it is released outside. A press on
    // the frame goes to the window manager, not to the program, which then learns of the held
    // button only from the X server.
    void aDragOutOfThePopupClosesItOnlyOnRelease_data()
    {
        QTest::addColumn<QString>("from");
        QTest::newRow("a text selection from the text box") << "memo";
        QTest::newRow("a button pressed and taken back") << "button";
        QTest::newRow("a move by the title bar, taken back") << "title bar";
    }

    void aDragOutOfThePopupClosesItOnlyOnRelease()
    {
        QFETCH(QString, from);
        QPoint at;
        TPopupForm *popup = pinLedPopup(at);
        QVERIFY(popup);
        const QRect outer = framed(popup);
        QVERIFY(outer.isValid());
        QPoint pressAt;
        if (from == QLatin1String("title bar")) {
            // The middle of the title bar, between the frame's top and the client area.
            const QRect client = popup->geometry();
            QVERIFY2(client.top() - outer.top() >= 10, "the window manager drew no title bar over the popup");
            pressAt = QPoint(client.center().x(), (outer.top() + client.top()) / 2);
        } else {
            QWidget *target = nullptr;
            if (from == QLatin1String("memo")) {
                target = popup->StatusMemo;
            } else {
                for (TButton *button : popup->findChildren<TButton *>())
                    if (button->isVisible())
                        target = button;
            }
            QVERIFY2(target && target->isVisible(), qPrintable(from + " not shown in the LED popup"));
            pressAt = target->mapToGlobal(QPoint(target->width() / 2, target->height() / 2));
        }
        stepTo(at, pressAt);
        QTest::qWait(100);
        QVERIFY(popup->isVisible());

        QVERIFY(testing::xdotool({"mousedown", "1"}));
        m_buttonDown = true;
        if (from == QLatin1String("title bar")) {
            // The window manager moves the popup with the pointer, below where it was; Escape takes
            // the move back, and the button, still held, is now below the popup.
            const QPoint below(pressAt.x(), outer.bottom() + 40);
            stepTo(at, below);
            QTRY_VERIFY(!popup->isVisible() || framed(popup).contains(below));
            QVERIFY2(popup->isVisible(), "the popup closed while the window manager moved it");
            QVERIFY2(framed(popup).contains(below), "the window manager did not move the popup with the title bar");
            QVERIFY(testing::xdotool({"key", "Escape"}));
            QTRY_COMPARE(framed(popup), outer);
        } else {
            stepTo(at, QPoint(outer.left() - 20, pressAt.y()));
        }
        QVERIFY(!framed(popup).contains(QCursor::pos()));
        QTest::qWait(300); // six looks of the popup's watch
        QVERIFY2(popup->isVisible(), "the popup closed during the drag");
        QVERIFY(popup->CloseOnLeave());

        QVERIFY(testing::xdotool({"mouseup", "1"}));
        m_buttonDown = false;
        QTRY_VERIFY(!popup->isVisible());
        QVERIFY(!popup->CloseOnLeave());
    }

private:
    // Hovers the LED highlight, whose popup opens over its top rows, and moves slowly up into the
    // popup, which pins it; the pointer ends in the middle of the client area, at `at`.
    TPopupForm *pinLedPopup(QPoint &at)
    {
        TBoardHighlight *led0 = m_form->LEDHighlight0;
        at = led0->mapToGlobal(QPoint(led0->width() / 2, led0->height() / 2));
        QCursor::setPos(at);
        if (!QTest::qWaitFor([&] { return led0->Popup() && led0->Popup()->isVisible(); }))
            return nullptr;
        TPopupForm *popup = led0->Popup();
        // The window manager has framed the popup: its frame lies around the client area.
        if (!QTest::qWaitFor([&] {
                return popup->isActiveWindow() && popup->FrameKnown() && framed(popup).contains(popup->geometry())
                    && framed(popup) != popup->geometry();
            }))
            return nullptr;
        const QRect client = popup->geometry();
        if (framed(popup).bottom() < led0->mapToGlobal(QPoint(0, 0)).y()) {
            qWarning("the popup does not overlap its highlight");
            return nullptr;
        }
        stepTo(at, QPoint(at.x(), client.center().y()), [&] { return popup->CloseOnLeave(); });
        if (!QTest::qWaitFor([&] { return popup->CloseOnLeave(); }) || !led0->Pinned())
            return nullptr;
        stepTo(at, QPoint(at.x(), client.center().y()));
        QTest::qWait(100);
        return popup->isVisible() ? popup : nullptr;
    }

    std::unique_ptr<TMainForm> m_form;
    bool m_buttonDown = false;
};

QTEST_MAIN(TestLeaveThroughFrameOnX)
#include "x11_leaveframe.moc"
