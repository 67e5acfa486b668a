// SPDX-License-Identifier: MIT
// A popup pinned by moving into it closes when the real mouse leaves its whole outer rectangle,
// frame included, on a real X server with a window manager: the LED popup of the main window,
// entered slowly from the LED highlight it overlaps, then left one pixel at a time through its
// caption or through a side border. Qt reports the mouse leaving the client area for the frame, and
// nothing when it leaves the frame.
#include "app/mainform.h"
#include "components/boardhighlight.h"
#include "components/popupform.h"
#include "support/testsupport.h"
#include "toolkit/application.h"
#include "toolkit/menuitem.h"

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

QRect outerRect(const TPopupForm *popup) { return QRect(popup->Left(), popup->Top(), popup->Width(), popup->Height()); }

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

        // Hovering the highlight opens the popup, which lies over the highlight's top rows.
        QPoint at = led0->mapToGlobal(QPoint(led0->width() / 2, led0->height() / 2));
        QCursor::setPos(at);
        QTRY_VERIFY(led0->Popup() && led0->Popup()->isVisible());
        TPopupForm *popup = led0->Popup();
        QTRY_VERIFY(popup->isActiveWindow());
        QTRY_VERIFY(popup->FrameKnown());
        QTRY_VERIFY(outerRect(popup).contains(popup->geometry()) && outerRect(popup) != popup->geometry());
        const QRect outer = outerRect(popup);
        const QRect client = popup->geometry();
        QVERIFY2(outer.bottom() >= led0->mapToGlobal(QPoint(0, 0)).y(), "the popup does not overlap its highlight");

        // Slowly up into the popup: the highlight hands the popup the mouse and pins it.
        stepTo(at, QPoint(at.x(), client.center().y()), [&] { return popup->CloseOnLeave(); });
        QTRY_VERIFY(popup->CloseOnLeave());
        QVERIFY(led0->Pinned());
        QVERIFY(item->Checked());
        stepTo(at, QPoint(at.x(), client.center().y()));
        QTest::qWait(100);
        QVERIFY(popup->isVisible());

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

private:
    std::unique_ptr<TMainForm> m_form;
};

QTEST_MAIN(TestLeaveThroughFrameOnX)
#include "x11_leaveframe.moc"
