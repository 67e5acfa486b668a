// SPDX-License-Identifier: MIT
// Anchors on a parent resize, top alignment, and the one-time fit of a window to its controls.
#include "toolkit/forms/anchors.h"
#include "toolkit/forms/form.h"
#include "toolkit/platform/screen.h"

#include <QtTest>

class TestAnchors : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives a set of anchors and where a 40x20 control at (30, 40) must sit once its
    // 200x100 parent grows to 300x150.
    void controlsFollowTheirAnchors_data()
    {
        QTest::addColumn<int>("anchors");
        QTest::addColumn<QRect>("after");
        // A 40x20 control at (30, 40) in a 200x100 parent that grows to 300x150.
        QTest::newRow("left top") << int(tk::akLeft | tk::akTop) << QRect(30, 40, 40, 20);
        // All four anchors keep every margin, so the control grows by the parent's growth: 40 +
        // 100 wide and 20 + 50 high.
        QTest::newRow("all four") << int(tk::akLeft | tk::akTop | tk::akRight | tk::akBottom) << QRect(30, 40, 140, 70);
        // Right and bottom keep those margins, so it moves by the growth: x 30 + 100, y 40 + 50.
        QTest::newRow("right bottom") << int(tk::akRight | tk::akBottom) << QRect(130, 90, 40, 20);
        QTest::newRow("left right bottom") << int(tk::akLeft | tk::akRight | tk::akBottom) << QRect(30, 90, 140, 20);
        // Neither side: the centre keeps its fraction (50/200 -> 75/300, 50/100 -> 75/150).
        QTest::newRow("bottom only") << int(tk::akBottom) << QRect(55, 90, 40, 20);
        QTest::newRow("none") << 0 << QRect(55, 65, 40, 20);
    }

    void controlsFollowTheirAnchors()
    {
        QFETCH(int, anchors);
        QFETCH(QRect, after);
        QWidget parent;
        parent.resize(200, 100);
        auto *child = new QWidget(&parent);
        child->setGeometry(30, 40, 40, 20);
        // The anchors take the control's place and size at this moment as their reference, so they
        // are set before the parent is resized.
        tk::setAnchors(child, tk::TAnchors(anchors));
        parent.resize(300, 150);
        // The parent is never shown, so nothing realigns until this call.
        tk::realignControls(&parent);
        QCOMPARE(child->geometry(), after);
        // Shrinking back must restore the original rectangle exactly, with no rounding drift.
        parent.resize(200, 100);
        tk::realignControls(&parent);
        QCOMPARE(child->geometry(), QRect(30, 40, 40, 20));
    }

    void aControlMovedByCodeKeepsItsNewPlaceAsReference()
    {
        QWidget parent;
        parent.resize(200, 100);
        auto *child = new QWidget(&parent);
        child->setGeometry(30, 40, 40, 20);
        tk::setAnchors(child, tk::akRight | tk::akTop);
        // The move becomes the new reference: the right margin is 200 - 50 = 150, so at width 250
        // the left edge is 250 - 150 - 40 = 60.
        child->move(10, 40);
        parent.resize(250, 100);
        tk::realignControls(&parent);
        QCOMPARE(child->geometry(), QRect(60, 40, 40, 20));
    }

    void aVisibleParentRealignsOnItsOwnResize()
    {
        QWidget parent;
        parent.resize(200, 100);
        auto *child = new QWidget(&parent);
        child->setGeometry(10, 10, 50, 50);
        tk::setAnchors(child, tk::akLeft | tk::akTop | tk::akRight | tk::akBottom);
        // Once shown, the parent realigns on its own resize; QTRY waits because the resize can
        // arrive through the event loop.
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        parent.resize(220, 130);
        QTRY_COMPARE(child->geometry(), QRect(10, 10, 70, 80));
    }

    void topAlignedControlsSpanTheWidthAndStack()
    {
        QWidget parent;
        parent.resize(200, 100);
        auto *first = new QWidget(&parent);
        first->resize(10, 20);
        auto *second = new QWidget(&parent);
        second->resize(10, 15);
        // Top alignment takes effect at once: each control spans the width, keeps its height and
        // sits below the one aligned before it.
        tk::setAlign(first, tk::alTop);
        tk::setAlign(second, tk::alTop);
        QCOMPARE(first->geometry(), QRect(0, 0, 200, 20));
        QCOMPARE(second->geometry(), QRect(0, 20, 200, 15));
        parent.resize(320, 100);
        tk::realignControls(&parent);
        QCOMPARE(second->geometry(), QRect(0, 20, 320, 15));
    }

    void aWindowAlignedToTheClientFillsTheWorkArea()
    {
        // A 1000x700 work area is forced only until setAlign runs, so the window fills the area as
        // it was at that moment.
        tk::setScreenSizeOverride(QSize(1000, 700));
        TForm form;
        form.setGeometry(318, 99, 873, 730);
        form.setAlign(tk::alClient);
        tk::setScreenSizeOverride(std::nullopt);
        QCOMPARE(form.Align(), tk::alClient);
        QCOMPARE(QRect(form.Left(), form.Top(), form.Width(), form.Height()), QRect(0, 0, 1000, 700));
    }

    void fitMovesVisibleControlsToTheCornerAndSizesTheClientArea()
    {
        TForm form;
        auto *memo = new QWidget(form.client());
        memo->setGeometry(8, 8, 305, 89);
        auto *button = new QWidget(form.client());
        button->setGeometry(165, 105, 73, 25);
        auto *hidden = new QWidget(form.client());
        hidden->setGeometry(500, 500, 10, 10);
        hidden->hide();
        // Visible controls shift by the smallest left and top edge, here 8, and the client area
        // fits their extent: 305 wide and 105 + 25 - 8 = 122 high; the hidden control neither
        // moves nor counts.
        tk::fitToControls(&form);
        QCOMPARE(memo->geometry(), QRect(0, 0, 305, 89));
        QCOMPARE(button->geometry(), QRect(157, 97, 73, 25));
        QCOMPARE(hidden->geometry(), QRect(500, 500, 10, 10));
        QCOMPARE(QSize(form.ClientWidth(), form.ClientHeight()), QSize(305, 122));
    }
};

QTEST_MAIN(TestAnchors)
#include "tst_anchors.moc"
