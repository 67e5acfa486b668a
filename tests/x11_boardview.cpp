// SPDX-License-Identifier: MIT
// The board view on a real X server with a window manager: the real cursor hovering highlights, the
// popup taking the focus and lighting its group, its frame, its place above the main window, pinning
// by a click or by moving into the popup, "Done" and "Next".
#include "components/boardhighlight.h"
#include "components/popupform.h"
#include "support/boardfixture.h"
#include "support/testsupport.h"
#include "toolkit/controls/button.h"
#include "toolkit/platform/screen.h"

#include <QApplication>
#include <QCursor>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QtTest>

using testing::BoardFixture;

namespace {

TPopupForm *groupPopup(TBoardHighlight *highlight)
{
    for (TBoardHighlight *member : highlight->Group())
        if (member->Popup())
            return member->Popup();
    return nullptr;
}

TButton *button(TPopupForm *popup, const char *name)
{
    return popup->client()->findChild<TButton *>(QLatin1String(name));
}

// Every member shows the look of the state, on the screen as well.
bool groupLooks(TBoardHighlight *highlight, bool hovered, bool active)
{
    for (TBoardHighlight *member : highlight->Group()) {
        if (member->Hovered() != hovered || member->PopupActive() != active)
            return false;
        const QImage &look = !hovered && !active ? member->NormalLook()
                           : hovered && active   ? member->HotActiveLook()
                                                 : member->HotLook();
        if (member->grab().toImage().convertToFormat(QImage::Format_RGB32) != look)
            return false;
    }
    return true;
}

} // namespace

class TestBoardViewOnX : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testing::registerAll(); }

    void init()
    {
        // Start with the cursor away from the window.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCursor::setPos(screen.bottomRight() - QPoint(5, 5));
        m_fixture = std::make_unique<BoardFixture>();
        m_fixture->addMainWindowHighlights();
        QVERIFY(m_fixture->showAndPaint());
        QVERIFY(QTest::qWaitForWindowActive(m_fixture->form.get()));
    }

    void cleanup() { m_fixture.reset(); }

    void theScreenShowsTheLooksAfterTheBoardCentredItself()
    {
        // Like the main window: maximised, the board moves to the centre during its first paint.
        m_fixture = std::make_unique<BoardFixture>(testing::gradientImage(600, 574), true);
        m_fixture->addMainWindowHighlights();
        m_fixture->form->showMaximized();
        QVERIFY(m_fixture->showAndPaint());
        TBoardImage *board = m_fixture->board;
        QTRY_VERIFY(board->pos() != QPoint(board->DesignLeft(), board->DesignTop()));
        const auto onScreen = [](TBoardHighlight *h) {
            const QRect r(h->mapToGlobal(QPoint(0, 0)), h->size());
            return h->screen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage().convertToFormat(
                QImage::Format_RGB32);
        };
        for (TBoardHighlight *h : m_fixture->highlights)
            QTRY_COMPARE(onScreen(h), h->NormalLook());
    }

    void hoverOpensAFocusedPopupThatLightsTheGroupAndLeavingClosesIt()
    {
        TBoardHighlight *mode1 = m_fixture->highlights[5];
        QVERIFY(groupLooks(mode1, false, false));
        QCursor::setPos(mode1->mapToGlobal(mode1->rect().center()));
        QTRY_VERIFY(groupPopup(mode1) && groupPopup(mode1)->isVisible());
        TPopupForm *popup = groupPopup(mode1);
        QTRY_VERIFY(popup->isActiveWindow());
        QTRY_VERIFY(groupLooks(mode1, true, true));
        for (TBoardHighlight *other : m_fixture->highlights)
            if (other->Title() != mode1->Title())
                QVERIFY(!other->Hovered() && !other->PopupActive());

        // The window manager framed it; the client area is the one that was built.
        QTRY_VERIFY(popup->frameMargins().top() > 0);
        QCOMPARE(QSize(popup->ClientWidth(), popup->ClientHeight()), QSize(225, 318));

        // To a bare spot of the board, outside the popup: closed, and the group is normal again.
        QCursor::setPos(m_fixture->board->mapToGlobal(QPoint(300, 30)));
        QTRY_VERIFY(!popup->isVisible());
        QTRY_VERIFY(groupLooks(mode1, false, false));
    }

    void outerSizesCountTheFrameTheWindowManagerGives()
    {
        // A low panel: its popup is 118 high inside, grown only as far as 122 outside.
        TBoardHighlight *led = m_fixture->highlights[1];
        led->MouseEnter(0);
        TPopupForm *popup = led->Popup();
        QTRY_VERIFY(popup->FrameKnown());
        const QMargins frame = popup->frameMargins();
        QVERIFY(frame.top() > 0);
        const QSize client(194, qMax(118, 122 - frame.top() - frame.bottom()));
        QTRY_COMPARE(QSize(popup->ClientWidth(), popup->ClientHeight()), client);
        QCOMPARE(popup->frameGeometry().size(), client.grownBy(frame));
        QCOMPARE(popup->minimumSize(), client);
        // Closed and shown again, it keeps its smallest size.
        popup->Close();
        led->MouseEnter(0);
        QTRY_VERIFY(popup->isVisible());
        QCOMPARE(popup->minimumSize(), client);
        popup->Close();

        // Without a panel the popup is 194 by 141 outside, placed below the board, and kept on a
        // screen too low for it.
        tk::setScreenSizeOverride(QSize(1000, 800));
        TBoardHighlight *bare = m_fixture->addHighlight(QStringLiteral("Bare"), QRect(300, 300, 40, 40),
                                                        SetupCtrls::htOptions, QStringLiteral("Bare spot"));
        bare->show(); // added after the board was shown
        QTRY_VERIFY(bare->Initialized());
        bare->MouseEnter(0);
        TPopupForm *barePopup = bare->Popup();
        QTRY_VERIFY(barePopup->FrameKnown());
        QTRY_COMPARE(barePopup->frameGeometry().size(), QSize(194, 141));
        QCOMPARE(QSize(barePopup->Width(), barePopup->Height()), QSize(194, 141));
        QCOMPARE(barePopup->minimumSize(), QSize(194, 141).shrunkBy(barePopup->frameMargins()));
        QCOMPARE(barePopup->Top(), 800 - 141);
        QTRY_COMPARE(barePopup->frameGeometry().bottom() + 1, 800);
        tk::setScreenSizeOverride(std::nullopt);
    }

    void thePopupStaysAboveTheMainWindow()
    {
        TBoardHighlight *usb = m_fixture->highlights[2];
        QCursor::setPos(usb->mapToGlobal(usb->rect().center()));
        QTRY_VERIFY(groupPopup(usb) && groupPopup(usb)->isActiveWindow());
        TPopupForm *popup = groupPopup(usb);
        QTest::mouseClick(usb, Qt::LeftButton, {}, usb->rect().center());
        QTRY_VERIFY(usb->Pinned());
        // A real click makes the main window active again (the window manager may refuse a
        // program's own request); the popup is still what lies at its own centre.
        const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (xdotool.isEmpty())
            QSKIP("xdotool is needed to click like a person");
        const QPoint bare = m_fixture->board->mapToGlobal(QPoint(300, 30));
        QCOMPARE(QProcess::execute(xdotool, {"mousemove", QString::number(bare.x()), QString::number(bare.y()),
                                             "click", "1"}),
                 0);
        QTRY_VERIFY(m_fixture->form->isActiveWindow());
        QTRY_VERIFY(!usb->PopupActive());
        QVERIFY(groupLooks(usb, true, false)); // pinned, open, not active: hot
        const QPoint centre = popup->mapToGlobal(popup->rect().center());
        QTRY_COMPARE(QApplication::widgetAt(centre) ? QApplication::widgetAt(centre)->window() : nullptr,
                     static_cast<QWidget *>(popup));
    }

    void clickPinsAndDoneClosesAndReturnsTheGroupToNormal()
    {
        TBoardHighlight *mode0 = m_fixture->highlights[0];
        QCursor::setPos(mode0->mapToGlobal(mode0->rect().center()));
        QTRY_VERIFY(groupPopup(mode0) && groupPopup(mode0)->isVisible());
        TPopupForm *popup = groupPopup(mode0);
        QTest::mouseClick(mode0, Qt::LeftButton, {}, mode0->rect().center());
        QVERIFY(mode0->Pinned());
        TMenuItem *item = m_fixture->topItem("&Settings")->Items(0);
        QVERIFY(item->Checked());
        QCursor::setPos(m_fixture->board->mapToGlobal(QPoint(300, 30)));
        QTRY_VERIFY(!mode0->underMouse());
        QTest::qWait(100);
        QVERIFY(popup->isVisible());

        QTest::mouseClick(button(popup, "DoneButton"), Qt::LeftButton);
        QVERIFY(!popup->isVisible());
        QVERIFY(!item->Checked());
        QTRY_VERIFY(groupLooks(mode0, false, false));
    }

    void movingIntoThePopupKeepsItUntilTheMouseLeavesThePopup()
    {
        TBoardHighlight *led1 = m_fixture->highlights[3];
        QCursor::setPos(led1->mapToGlobal(led1->rect().center()));
        QTRY_VERIFY(groupPopup(led1) && groupPopup(led1)->isVisible());
        TPopupForm *popup = groupPopup(led1);
        QTRY_VERIFY(popup->isActiveWindow());

        QCursor::setPos(popup->mapToGlobal(popup->rect().center()));
        QTRY_VERIFY(popup->CloseOnLeave());
        QVERIFY(led1->Pinned());
        // Between the controls inside it stays open.
        QCursor::setPos(button(popup, "DoneButton")->mapToGlobal(QPoint(10, 10)));
        QTest::qWait(100);
        QVERIFY(popup->isVisible());

        QCursor::setPos(m_fixture->board->mapToGlobal(QPoint(300, 30)));
        QTRY_VERIFY(!popup->isVisible());
        QTRY_VERIFY(groupLooks(led1, false, false));
    }

    void nextOpensThePopupOfTheNextItemOfItsKind()
    {
        TBoardHighlight *led0 = m_fixture->highlights[1];
        TBoardHighlight *usb = m_fixture->highlights[2];
        QCursor::setPos(led0->mapToGlobal(led0->rect().center()));
        QTRY_VERIFY(groupPopup(led0) && groupPopup(led0)->isVisible());
        QTest::mouseClick(led0, Qt::LeftButton, {}, led0->rect().center());
        TPopupForm *ledPopup = groupPopup(led0);
        QTRY_VERIFY(ledPopup->isActiveWindow());

        QTest::mouseClick(button(ledPopup, "NextButton"), Qt::LeftButton);
        QVERIFY(!ledPopup->isVisible());
        TPopupForm *usbPopup = usb->Popup();
        QVERIFY(usbPopup && usbPopup->isVisible());
        QVERIFY(usb->Pinned());
        QTRY_VERIFY(usbPopup->isActiveWindow());
        QTRY_VERIFY(groupLooks(usb, true, true));
        QVERIFY(m_fixture->topItem("&Options")->Items(1)->Checked());
        QVERIFY(!m_fixture->topItem("&Options")->Items(0)->Checked());
    }

private:
    std::unique_ptr<BoardFixture> m_fixture;
};

QTEST_MAIN(TestBoardViewOnX)
#include "x11_boardview.moc"
