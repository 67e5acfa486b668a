// SPDX-License-Identifier: MIT
// The popup of a highlight group: its window settings, the layout of its controls and how they
// follow a resize, its placement on the screen, the windows that keep it from being built, closing
// it with "Done", and its activation driving the group's look.
#include "components/boardhighlight.h"
#include "components/popupform.h"
#include "components/radiopanel.h"
#include "support/boardfixture.h"
#include "support/testsupport.h"
#include "toolkit/controls/button.h"
#include "toolkit/controls/label.h"
#include "toolkit/controls/memo.h"
#include "toolkit/forms/anchors.h"
#include "toolkit/forms/statusbar.h"
#include "toolkit/platform/screen.h"

#include <QApplication>
#include <QWindow>
#include <QtTest>

using namespace SetupCtrls;
using testing::BoardFixture;

namespace {

// A cursor position outside the 4000 by 4000 screen that init sets, so the cursor rests over none
// of the fixture's controls.
const QPoint nowhere(5000, 5000);

// Finds a control by object name among the popup client's direct children only, so a control of
// the same name inside the moved-in panel is never returned; an absent name gives null.
template <class T> T *control(TPopupForm *popup, const char *name)
{
    return popup->client()->findChild<T *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

} // namespace

class TestPopupForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testing::registerAll(); }

    void init()
    {
        // The overrides are process-wide, so cleanup must clear them or they would carry into the
        // next test.
        tk::setCursorPosOverride(nowhere);
        tk::setScreenSizeOverride(QSize(4000, 4000));
    }

    void cleanup()
    {
        tk::setCursorPosOverride(std::nullopt);
        tk::setScreenSizeOverride(std::nullopt);
        // Each popup must be destroyed along with its highlight when the fixture goes; any
        // top-level TPopupForm still alive fails the test.
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY2(!qobject_cast<TPopupForm *>(w), "a popup outlived its highlight");
    }

    void layoutOfTheControls_data()
    {
        QTest::addColumn<QSize>("panelSize"); // empty: no panel
        QTest::addColumn<int>("memoHeight");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QRect>("memo");
        QTest::addColumn<int>("buttonTop");
        // nextLeft is the Next button's left edge: for example (225 - 58) / 2 = 83 in the
        // mode-panel row, or (190 - 58) / 2 = 66 without a panel.
        QTest::addColumn<int>("nextLeft");
        // The offscreen platform frames a window with 2 pixels on every side; the outer sizes below
        // include that frame.
        // Panel, 1-pixel gap, memo, 6 pixels, buttons, status bar.
        QTest::newRow("mode panel") << QSize(225, 209) << 58 << QSize(225, 318) << QRect(6, 210, 213, 58) << 274
                                    << 83;
        // Too low (118 outside): the window grows to 122 outside and the extra height lies between
        // panel and memo.
        QTest::newRow("low panel") << QSize(194, 5) << 58 << QSize(194, 118) << QRect(6, 10, 182, 58) << 74 << 68;
        // Too narrow: the window grows to 194 outside.
        QTest::newRow("narrow panel, own memo height")
            << QSize(100, 50) << 40 << QSize(190, 141) << QRect(6, 51, 178, 40) << 97 << 66;
        // Without a panel: 194 by 141 outside.
        QTest::newRow("no panel") << QSize() << 58 << QSize(190, 137) << QRect(6, 29, 178, 58) << 93 << 66;
    }

    void layoutOfTheControls()
    {
        QFETCH(QSize, panelSize);
        QFETCH(int, memoHeight);
        QFETCH(QSize, client);
        QFETCH(QRect, memo);
        QFETCH(int, buttonTop);
        QFETCH(int, nextLeft);
        // Worked for the mode panel row: 209 panel + 1-pixel gap puts the memo at 210; 58 high, it
        // ends at 268; 6 more puts the buttons at 274; 25 high, they end at 299; the 19-pixel
        // status bar then ends at 318, and the memo is 6 pixels in from each side, 225 - 12 = 213
        // wide.
        BoardFixture fixture;
        const QStringList lines{"First line of the panel.", "Second line."};
        // A null panel builds the popup without one, as in the "no panel" row.
        TRadioPanel *panel = panelSize.isEmpty() ? nullptr
                                                 : fixture.addPanel("SpotPanel", QRect(QPoint(320, 248), panelSize),
                                                                    lines, memoHeight);
        // The "&" marks a mnemonic, and the popup's caption drops it.
        TBoardHighlight *h = fixture.addHighlight("Spot", QRect(100, 100, 60, 60), htSettings, "&Jumper Setup", panel);
        QVERIFY(fixture.showAndPaint());
        // Hovering the highlight is what builds and shows its popup here.
        h->MouseEnter(0);
        TPopupForm *popup = h->Popup();
        QVERIFY(popup);
        QVERIFY(popup->isVisible());
        // FrameKnown can become true only after events are processed, so QTRY polls before the
        // outer sizes are compared.
        QTRY_VERIFY(popup->FrameKnown());
        QCOMPARE(popup->frameMargins(), QMargins(2, 2, 2, 2));

        QCOMPARE(popup->parent(), h);
        QCOMPARE(popup->Highlight, h);
        QCOMPARE(popup->Caption(), QStringLiteral("Jumper Setup"));
        QCOMPARE(popup->Tag(), 1);
        QVERIFY(popup->windowFlags().testFlag(Qt::Tool));
        // Above the program's own windows only: transient for the main window, not above every program.
        QVERIFY(popup->StayOnTop());
        QVERIFY(!popup->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(popup->windowHandle()->transientParent(), fixture.form->windowHandle());
        QCOMPARE(QSize(popup->ClientWidth(), popup->ClientHeight()), client);
        // The outer size is the client size plus the 2-pixel frame on each side, e.g. 225 by 318
        // becomes 229 by 322.
        QCOMPARE(QSize(popup->Width(), popup->Height()), client.grownBy(QMargins(2, 2, 2, 2)));
        // The user cannot make it smaller than it was built.
        QCOMPARE(popup->minimumSize(), client);

        const int cw = client.width();
        const int ch = client.height();
        auto *status = control<TStatusBar>(popup, "PopupStatus");
        QCOMPARE(popup->PopupStatus, status);
        // The status bar takes the bottom 19 pixels across the full client width.
        QCOMPARE(status->geometry(), QRect(0, ch - 19, cw, 19));
        QCOMPARE(status->PanelCount(), 1);
        QVERIFY(!status->Panels(0).bevel);
        QVERIFY(status->shownText().isEmpty());
        QCOMPARE(tk::anchors(status), tk::akLeft | tk::akRight | tk::akBottom);

        auto *previous = control<TButton>(popup, "PreviousButton");
        auto *next = control<TButton>(popup, "NextButton");
        auto *done = control<TButton>(popup, "DoneButton");
        QCOMPARE(previous->text(), QStringLiteral("Previous"));
        QCOMPARE(next->text(), QStringLiteral("Next"));
        QCOMPARE(done->text(), QStringLiteral("Done"));
        QCOMPARE(previous->geometry(), QRect(6, buttonTop, 58, 25));
        QCOMPARE(next->geometry(), QRect(nextLeft, buttonTop, 58, 25));
        // Done keeps 6 pixels from the right edge: its left is the width minus 58 minus 6.
        QCOMPARE(done->geometry(), QRect(cw - 64, buttonTop, 58, 25));
        QCOMPARE(tk::anchors(previous), tk::akLeft | tk::akBottom);
        // Next carries only the bottom anchor, yet the resize test below finds it still centred.
        QCOMPARE(tk::anchors(next), tk::TAnchors(tk::akBottom));
        QCOMPARE(tk::anchors(done), tk::akRight | tk::akBottom);

        auto *statusMemo = control<TMemo>(popup, "StatusMemo");
        QCOMPARE(statusMemo->geometry(), memo);
        QVERIFY(statusMemo->isReadOnly());
        QCOMPARE(statusMemo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(tk::anchors(statusMemo), tk::akLeft | tk::akTop | tk::akRight | tk::akBottom);
        // The memo holds the panel's lines; without a panel it is empty.
        QCOMPARE(statusMemo->Lines(), panel ? lines : QStringList());

        // The panel moved in first, then the controls in the order of the window's focus chain.
        QList<QWidget *> order;
        // children() keeps the order in which the children were added, so this list shows the
        // order in which the controls were placed in the client.
        for (QObject *child : popup->client()->children())
            if (auto *w = qobject_cast<QWidget *>(child))
                order << w;
        QList<QWidget *> expected{status, previous, next, done, statusMemo};
        if (panel) {
            expected.prepend(panel);
            QCOMPARE(panel->geometry(), QRect(QPoint(0, 0), panelSize));
            QVERIFY(panel->isVisible());
            QVERIFY(panel->InPopup());
            // Inside the popup, the panel carries its final anchors, not the ones it had on the
            // main window.
            QCOMPARE(tk::anchors(panel), panel->FinalAnchors());
        }
        QCOMPARE(order, expected);
    }

    // The panel's label must still use the main window's 8-point font after the panel moves into
    // the popup.
    void thePanelsControlsKeepTheMainWindowsFontInThePopup()
    {
        BoardFixture fixture;
        QFont windowFont(QStringLiteral("Sans Serif"), 8);
        fixture.form->setFont(windowFont);
        TRadioPanel *panel = fixture.addPanel("ModePanel", QRect(320, 248, 225, 209), {"Text"});
        auto *label = new TLabel(panel);
        label->setCaption(QStringLiteral("485TX"));
        TBoardHighlight *h = fixture.addHighlight("Mode", QRect(100, 100, 60, 60), htSettings, "Mode", panel);
        QVERIFY(fixture.showAndPaint());
        QCOMPARE(label->font(), windowFont);
        h->MouseEnter(0);
        // The panel's window is now the popup, so the panel itself was moved there, not
        // duplicated.
        QCOMPARE(panel->window(), h->Popup());
        QCOMPARE(label->font(), windowFont);
    }

    void resizingMovesAndStretchesTheControls()
    {
        BoardFixture fixture;
        TRadioPanel *panel = fixture.addPanel("ModePanel", QRect(320, 248, 225, 209), {"Text"});
        panel->setFinalAnchors(tk::akLeft | tk::akTop | tk::akRight);
        TBoardHighlight *h = fixture.addHighlight("Mode", QRect(100, 100, 60, 60), htSettings, "Mode", panel);
        QVERIFY(fixture.showAndPaint());
        h->MouseEnter(0);
        TPopupForm *popup = h->Popup();
        // Grows the mode-panel popup, whose client is 225 by 318, by 40 in width and 30 in height.
        popup->resize(225 + 40, 318 + 30);
        QCOMPARE(popup->ClientWidth(), 265);
        QCOMPARE(popup->ClientHeight(), 348);
        // Anchored left, top and right, the panel widens by 40 and keeps its 209-pixel height.
        QCOMPARE(panel->geometry(), QRect(0, 0, 265, 209));
        // Bottom-anchored controls drop by 30: the status bar from 299 to 329 and the buttons from
        // 274 to 304; Done's left moves from 161 to 201, and the memo grows from 213 by 58 to 253
        // by 88.
        QCOMPARE(control<TStatusBar>(popup, "PopupStatus")->geometry(), QRect(0, 329, 265, 19));
        QCOMPARE(control<TButton>(popup, "PreviousButton")->geometry(), QRect(6, 304, 58, 25));
        QCOMPARE(control<TButton>(popup, "DoneButton")->geometry(), QRect(201, 304, 58, 25));
        QCOMPARE(control<TMemo>(popup, "StatusMemo")->geometry(), QRect(6, 210, 253, 88));
        const QRect next = control<TButton>(popup, "NextButton")->geometry();
        QCOMPARE(next.top(), 304);
        QCOMPARE(next.size(), QSize(58, 25));
        // Next's centre, left + 29, must lie within a pixel of half of 265 (132.5).
        QVERIFY2(qAbs((next.left() + 29) * 2 - 265) <= 2, "Next stays centred");

        // A change of the final anchors now applies at once.
        panel->setFinalAnchors(tk::akLeft | tk::akTop);
        // Shrinking back to 225 leaves the panel 265 wide, because left and top anchors alone do
        // not stretch or shrink it.
        popup->resize(225, 318);
        QCOMPARE(panel->geometry(), QRect(0, 0, 265, 209));
    }

    void placementFollowsTheBoardsMoveSinceItsFirstPaint_data()
    {
        QTest::addColumn<bool>("withPanel");
        QTest::addColumn<QPoint>("boardMovedTo");
        QTest::addColumn<QPoint>("expected");
        // The panel's designed place on the window, shifted as the board moved from (142, 74).
        QTest::newRow("panel, board unmoved") << true << QPoint(142, 74) << QPoint(320, 248);
        // Moving the board from (142, 74) to (150, 90) shifts it by (8, 16), so the panel's (320,
        // 248) becomes (328, 264).
        QTest::newRow("panel, board moved") << true << QPoint(150, 90) << QPoint(328, 264);
        // Without a panel: the board's left edge, 38 pixels below its bottom.
        QTest::newRow("no panel") << false << QPoint(150, 90) << QPoint(150, 90 + 574 + 38);
    }

    void placementFollowsTheBoardsMoveSinceItsFirstPaint()
    {
        QFETCH(bool, withPanel);
        QFETCH(QPoint, boardMovedTo);
        QFETCH(QPoint, expected);
        BoardFixture fixture;
        TRadioPanel *panel = withPanel ? fixture.addPanel("ModePanel", QRect(320, 248, 225, 209)) : nullptr;
        TBoardHighlight *h = fixture.addHighlight("Mode", QRect(100, 100, 60, 60), htSettings, "Mode", panel);
        QVERIFY(fixture.showAndPaint());
        // The board's designed place is (142, 74); placement goes by the board's move away from
        // it.
        QCOMPARE(QPoint(fixture.board->DesignLeft(), fixture.board->DesignTop()), QPoint(142, 74));
        fixture.board->move(boardMovedTo);
        h->MouseEnter(0);
        QCOMPARE(QPoint(h->Popup()->Left(), h->Popup()->Top()), expected);
    }

    void placementKeepsThePopupOnTheScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>("panelAt"); // where the popup would go
        QTest::addColumn<QPoint>("expected");
        // The popup is 229 by 322 outside: 225 by 318 in the offscreen platform's 2-pixel frame.
        QTest::newRow("on the screen") << QSize(1024, 768) << QPoint(320, 248) << QPoint(320, 248);
        QTest::newRow("left of the screen") << QSize(1024, 768) << QPoint(-50, 100) << QPoint(0, 100);
        // Past the right edge the left is pulled in to 1024 - 229 = 795, so the 229-pixel-wide
        // outer frame ends at the screen edge.
        QTest::newRow("past the right edge") << QSize(1024, 768) << QPoint(900, 100) << QPoint(795, 100);
        QTest::newRow("above the screen") << QSize(1024, 768) << QPoint(100, -20) << QPoint(100, 0);
        // Past the bottom the top becomes 768 - 322 = 446.
        QTest::newRow("past the bottom edge") << QSize(1024, 768) << QPoint(100, 700) << QPoint(100, 446);
        // Wider than the screen, the right-edge clamp wins: 200 - 229 = -29, so the popup starts
        // off the left edge rather than at 0.
        QTest::newRow("wider than the screen") << QSize(200, 768) << QPoint(10, 100) << QPoint(-29, 100);
    }

    void placementKeepsThePopupOnTheScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(QPoint, panelAt);
        QFETCH(QPoint, expected);
        BoardFixture fixture;
        TRadioPanel *panel = fixture.addPanel("ModePanel", QRect(panelAt, QSize(225, 209)));
        TBoardHighlight *h = fixture.addHighlight("Mode", QRect(100, 100, 60, 60), htSettings, "Mode", panel);
        QVERIFY(fixture.showAndPaint());
        // The smaller screen is set after the main window is shown, just before the popup is
        // placed.
        tk::setScreenSizeOverride(screen);
        h->MouseEnter(0);
        QCOMPARE(QPoint(h->Popup()->Left(), h->Popup()->Top()), expected);
    }

    void placementIsOnTheMainWindowAndItsMonitor_data()
    {
        QTest::addColumn<QPoint>("windowAt"); // the main window's outer top-left corner
        QTest::addColumn<QRect>("monitor");   // the monitor the main window is on
        QTest::addColumn<QRect>("panel");     // empty: no panel
        QTest::addColumn<QPoint>("expected");
        const QRect first(0, 0, 1280, 1024);
        const QRect second(1280, 0, 1280, 1024);
        const QRect mode(320, 248, 225, 209);
        // The popup is 229 by 322 outside (194 by 141 without a panel).
        QTest::newRow("maximised on the first monitor") << QPoint(0, 0) << first << mode << QPoint(320, 248);
        // On the second monitor the panel keeps its offset from the window: 1280 + 320 = 1600.
        QTest::newRow("maximised on the second monitor") << QPoint(1280, 0) << second << mode << QPoint(1600, 248);
        // The window's move of (250, 120) carries over: 320 + 250 = 570 and 248 + 120 = 368.
        QTest::newRow("moved on the first monitor") << QPoint(250, 120) << first << mode << QPoint(570, 368);
        // Without a panel, the popup goes to the board's left edge (window at 1280, plus the
        // board's designed 142) and 38 pixels below the board's bottom (74 + 574).
        QTest::newRow("no panel, on the second monitor")
            << QPoint(1280, 0) << second << QRect() << QPoint(1280 + 142, 74 + 574 + 38);
        // Kept on the second monitor, not pulled back onto the first.
        QTest::newRow("past the second monitor's right edge")
            << QPoint(1800, 0) << second << QRect(700, 248, 225, 209) << QPoint(2560 - 229, 248);
        // The window at 1200 plus the panel's 40 gives 1240, left of the monitor, so the popup is
        // clamped to the monitor's left edge at 1280.
        QTest::newRow("left of the second monitor")
            << QPoint(1200, 0) << second << QRect(40, 248, 225, 209) << QPoint(1280, 248);
        // A monitor left of the primary one has negative coordinates; one below it starts lower.
        QTest::newRow("monitor left of the primary")
            << QPoint(-1280, 0) << QRect(-1280, 0, 1280, 1024) << mode << QPoint(-960, 248);
        // The panel at 1100 + 900 = 2000 would overflow the monitor that ends at 2048, so the top
        // becomes 2048 - 322 = 1726.
        QTest::newRow("past the bottom of a monitor below")
            << QPoint(0, 1100) << QRect(0, 1024, 1280, 1024) << QRect(320, 900, 225, 209) << QPoint(320, 2048 - 322);
    }

    void placementIsOnTheMainWindowAndItsMonitor()
    {
        QFETCH(QPoint, windowAt);
        QFETCH(QRect, monitor);
        QFETCH(QRect, panel);
        QFETCH(QPoint, expected);
        BoardFixture fixture;
        TRadioPanel *modePanel = panel.isEmpty() ? nullptr : fixture.addPanel("ModePanel", panel);
        TBoardHighlight *h = fixture.addHighlight("Mode", QRect(100, 100, 60, 60), htSettings, "Mode", modePanel);
        QVERIFY(fixture.showAndPaint());
        fixture.form->move(windowAt);
        // The expected places are measured from the main window's outer corner, so that corner
        // must land exactly where it was asked to go.
        QCOMPARE(fixture.form->frameGeometry().topLeft(), windowAt);
        // Placement then clamps to this monitor's rectangle instead of the whole screen size.
        tk::setScreenRectOverride(monitor);
        h->MouseEnter(0);
        QCOMPARE(QPoint(h->Popup()->Left(), h->Popup()->Top()), expected);
    }

    void aWindowWithTheSameCaptionAndTagPreventsTheBuild_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("tag");
        QTest::addColumn<bool>("built");
        // A hidden form with the caption "LED info" (the popup's caption without the "&") and tag
        // 0 prevents the build; the caption comparison is case-sensitive, so "LED Info" does not.
        QTest::newRow("same caption and tag") << "LED info" << 0 << false;
        QTest::newRow("other tag") << "LED info" << 1 << true;
        QTest::newRow("other caption") << "LED Info" << 0 << true;
    }

    void aWindowWithTheSameCaptionAndTagPreventsTheBuild()
    {
        QFETCH(QString, caption);
        QFETCH(int, tag);
        QFETCH(bool, built);
        TForm stranger; // hidden, and no popup at all
        stranger.setCaption(caption);
        stranger.setTag(tag);
        BoardFixture fixture;
        TBoardHighlight *h = fixture.addHighlight("LED", QRect(100, 100, 60, 60), htOptions, "LED &info");
        QVERIFY(fixture.showAndPaint());
        h->MouseEnter(0);
        QCOMPARE(h->Popup() != nullptr, built);
        // Even when no popup is built, the highlight still shows as hovered.
        QVERIFY(h->Hovered());
    }

    void theBuiltPopupKeepsThePanelAfterClosing()
    {
        BoardFixture fixture;
        TRadioPanel *panel = fixture.addPanel("ModePanel", QRect(320, 248, 225, 209));
        TBoardHighlight *h = fixture.addHighlight("Mode", QRect(100, 100, 60, 60), htSettings, "Mode", panel);
        QVERIFY(fixture.showAndPaint());
        QCOMPARE(panel->window(), fixture.form.get());
        h->MouseEnter(0);
        TPopupForm *popup = h->Popup();
        // Close only hides the popup; the object lives on and keeps the panel at its client's
        // origin.
        popup->Close();
        QVERIFY(!popup->isVisible());
        QCOMPARE(panel->window(), popup);
        QCOMPARE(panel->pos(), QPoint(0, 0));

        // The popup, and the panel in it, go with the highlight.
        const QPointer<TPopupForm> popupAlive(popup);
        const QPointer<TRadioPanel> panelAlive(panel);
        // Deleting the highlight destroys its popup, and with it the panel that now belongs to the
        // popup.
        delete h;
        QVERIFY(!popupAlive);
        QVERIFY(!panelAlive);
    }

    void doneClosesUnmarksAndReturnsTheGroupToNormal()
    {
        BoardFixture fixture;
        fixture.addMainWindowHighlights();
        QVERIFY(fixture.showAndPaint());
        TBoardHighlight *mode0 = fixture.highlights[0];
        mode0->MouseEnter(0);
        // The click pins the popup, so leaving the highlight afterwards does not close it.
        QTest::mouseClick(mode0, Qt::LeftButton);
        mode0->MouseLeave(0);
        TPopupForm *popup = mode0->Popup();
        // While this group's popup is open, the first item of the Settings menu is checked.
        TMenuItem *item = fixture.topItem("&Settings")->Items(0);
        QVERIFY(popup->isVisible());
        QVERIFY(item->Checked());
        // Done hides the popup, unchecks the menu item and clears the hover on every member of the
        // group.
        control<TButton>(popup, "DoneButton")->click();
        QVERIFY(!popup->isVisible());
        QVERIFY(!item->Checked());
        for (TBoardHighlight *member : mode0->Group())
            QVERIFY(!member->Hovered());
    }

    void activationDrivesTheGroupsLookAndRunsThePanelsHandlers()
    {
        BoardFixture fixture;
        fixture.addMainWindowHighlights();
        // The handlers go on the panel held by highlights[1]; opening highlights[3] below runs
        // them, so both highlights share this panel.
        TRadioPanel *led = fixture.highlights[1]->RadioPanel();
        QList<bool> panelHandlers;
        QObject *sender = nullptr;
        led->OnActivate = [&](QObject *s) {
            panelHandlers << true;
            sender = s;
        };
        led->OnDeactivate = [&](QObject *s) {
            panelHandlers << false;
            sender = s;
        };
        QVERIFY(fixture.showAndPaint());
        TBoardHighlight *led1 = fixture.highlights[3];
        led1->MouseEnter(0);
        TPopupForm *popup = led1->Popup();
        QTRY_VERIFY(popup->isActiveWindow());
        for (TBoardHighlight *h : fixture.highlights)
            QCOMPARE(h->PopupActive(), h->Title() == QLatin1String("LED info"));
        QCOMPARE(panelHandlers.value(0), true);
        QCOMPARE(sender, popup);

        QEvent deactivate(QEvent::WindowDeactivate);
        // A deactivation event sent straight to the popup clears the look on every highlight and
        // runs OnDeactivate with the popup as the sender.
        QApplication::sendEvent(popup, &deactivate);
        for (TBoardHighlight *h : fixture.highlights)
            QVERIFY(!h->PopupActive());
        QCOMPARE(panelHandlers.last(), false);
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(popup, &activate);
        // Reactivating marks the group again; highlights[4] is another member titled "LED info",
        // so it shows the active look too.
        QVERIFY(fixture.highlights[4]->PopupActive());
    }
};

QTEST_MAIN(TestPopupForm)
#include "tst_popupform.moc"
