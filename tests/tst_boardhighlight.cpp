// SPDX-License-Identifier: MIT
// The highlight circle: its blending, its looks made from the picture beneath, the type table, the
// title texts, the group's hover and pin behaviour, stacking on activation, and the panel check.
#include "components/boardhighlight.h"
#include "components/boardimage.h"
#include "components/popupform.h"
#include "components/radiopanel.h"
#include "components/setupctrls.h"
#include "support/boardfixture.h"
#include "support/testsupport.h"
#include "toolkit/platform/messageevent.h"
#include "toolkit/platform/screen.h"

#include <QApplication>
#include <QtTest>

using namespace SetupCtrls;
using testing::BoardFixture;

namespace {

QImage uniform(int w, int h, QRgb colour)
{
    // A uniform RGB32 background makes each expected pixel depend only on the blend at that spot.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QImage blended(const QImage &beneath, tk::TColor colour, float strength, bool whiteCore)
{
    // The blend works on a copy, so the picture beneath stays unchanged for the next look's
    // reference.
    QImage image = beneath.copy();
    BlendEllipse(image, colour, strength, whiteCore);
    return image;
}

QList<TPopupForm *> popups()
{
    QList<TPopupForm *> found;
    // topLevelWidgets also lists hidden windows, so popups that are closed but not destroyed are
    // found too.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        if (auto *popup = qobject_cast<TPopupForm *>(w))
            found << popup;
    return found;
}

// A point far away from every window.
const QPoint nowhere(5000, 5000);

} // namespace

// Looks alike but is another class: it never counts as a highlight of a group.
class TDerivedHighlight : public TBoardHighlight
{
    Q_OBJECT
public:
    using TBoardHighlight::TBoardHighlight;
};

// A board image by descent only: highlights on it form no groups.
class TDerivedBoard : public TBoardImage
{
    Q_OBJECT
public:
    using TBoardImage::TBoardImage;
};

class TestBoardHighlight : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testing::registerAll(); }

    void cleanup()
    {
        // Resetting the cursor, screen and window-place overrides keeps one test's setting from
        // leaking into the next. The final check then requires that every popup went away with its
        // fixture.
        tk::setCursorPosOverride(std::nullopt);
        tk::setScreenSizeOverride(std::nullopt);
        tk::setWindowPlacesKnownOverride(std::nullopt);
        QVERIFY(popups().isEmpty());
    }

    void blendEllipse_data()
    {
        QTest::addColumn<tk::TColor>("colour");
        QTest::addColumn<float>("strength");
        QTest::addColumn<bool>("whiteCore");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QColor>("expected");
        // With a 65 by 65 image the centre is (32, 32) and the radius is 32. The column at 58 lies
        // at r = 26/32 = 0.8125, and the column at 60 at r = 28/32 = 0.875. Rows marked half to
        // even pin down rounding of exact halves.
        const tk::TColor yellow = tk::rgb(255, 255, 0);
        // A 65x65 yellow highlight over (100, 100, 100): normal 0.5, hot 0.75, hot-active 1.0 with core.
        QTest::newRow("centre normal") << yellow << 0.5f << false << QPoint(32, 32) << QColor(112, 112, 92);
        QTest::newRow("centre hot") << yellow << 0.75f << false << QPoint(32, 32) << QColor(119, 119, 88);
        QTest::newRow("centre hot-active") << yellow << 1.0f << true << QPoint(32, 32) << QColor(125, 125, 84);
        QTest::newRow("r 0.8125 normal") << yellow << 0.5f << false << QPoint(58, 32) << QColor(139, 139, 75);
        QTest::newRow("r 0.8125 hot, half to even") << yellow << 0.75f << false << QPoint(58, 32)
                                                   << QColor(158, 158, 62);
        QTest::newRow("r 0.8125 hot-active") << yellow << 1.0f << true << QPoint(58, 32) << QColor(255, 255, 0);
        QTest::newRow("r 0.875 normal, half to even") << yellow << 0.5f << false << QPoint(60, 32)
                                                     << QColor(178, 178, 50);
        QTest::newRow("r 0.875 hot") << yellow << 0.75f << false << QPoint(60, 32) << QColor(216, 216, 25);
        QTest::newRow("r 0.875 hot-active is white") << yellow << 1.0f << true << QPoint(60, 32)
                                                    << QColor(255, 255, 255);
        // The corner lies outside the ellipse, so it keeps the background grey at every strength.
        QTest::newRow("corner normal") << yellow << 0.5f << false << QPoint(0, 0) << QColor(100, 100, 100);
        QTest::newRow("corner hot") << yellow << 0.75f << false << QPoint(0, 0) << QColor(100, 100, 100);
        QTest::newRow("corner hot-active") << yellow << 1.0f << true << QPoint(0, 0) << QColor(100, 100, 100);
        QTest::newRow("blue options centre normal") << tk::rgb(0, 0, 255) << 0.25f << false << QPoint(32, 32)
                                                   << QColor(96, 96, 106);
    }

    void blendEllipse()
    {
        QFETCH(tk::TColor, colour);
        QFETCH(float, strength);
        QFETCH(bool, whiteCore);
        QFETCH(QPoint, pixel);
        QFETCH(QColor, expected);
        QImage image = uniform(65, 65, qRgb(100, 100, 100));
        BlendEllipse(image, colour, strength, whiteCore);
        // The blend must keep the image in RGB32 and not convert it.
        QCOMPARE(image.format(), QImage::Format_RGB32);
        QCOMPARE(QColor(image.pixel(pixel)), expected);
    }

    void blendEllipseLeavesBitmapsBelowTwoPixelsUnchanged_data()
    {
        QTest::addColumn<QSize>("size");
        // A bitmap with fewer than two pixels in width or height, including an empty one, must
        // come back identical.
        QTest::newRow("one column") << QSize(1, 40);
        QTest::newRow("one row") << QSize(40, 1);
        QTest::newRow("empty") << QSize(0, 0);
    }

    void blendEllipseLeavesBitmapsBelowTwoPixelsUnchanged()
    {
        QFETCH(QSize, size);
        const QImage before = uniform(size.width(), size.height(), qRgb(10, 20, 30));
        QImage image = before;
        BlendEllipse(image, tk::rgb(255, 255, 0), 1.0f, true);
        QCOMPARE(image, before);
    }

    void typeDecidesColourAndStrengths_data()
    {
        QTest::addColumn<THighlightType>("type");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<float>("normal");
        QTest::addColumn<float>("hot");
        QTest::addColumn<float>("hotActive");
        QTest::newRow("options: blue") << htOptions << QColor(0, 0, 255) << 0.25f << 0.5f << 1.0f;
        QTest::newRow("settings: yellow") << htSettings << QColor(255, 255, 0) << 0.5f << 0.75f << 1.0f;
        QTest::newRow("calibration: red") << htCalibration << QColor(255, 0, 0) << 0.5f << 0.75f << 1.0f;
    }

    void typeDecidesColourAndStrengths()
    {
        QFETCH(THighlightType, type);
        QFETCH(QColor, colour);
        QFETCH(float, normal);
        QFETCH(float, hot);
        QFETCH(float, hotActive);
        TBoardHighlight highlight;
        // The defaults are a settings type, a 65 by 65 size and a popup that is created on hover.
        QCOMPARE(highlight.HighlightType(), htSettings);
        QCOMPARE(highlight.size(), QSize(65, 65));
        QVERIFY(highlight.CreatePopup());
        // Changing to calibration first means every row switches away from another type, including
        // the settings row, which would otherwise be left at its default.
        highlight.SetHighlightType(htCalibration);
        highlight.SetHighlightType(type);
        QCOMPARE(tk::toQColor(highlight.HighlightColor()), colour);
        QCOMPARE(highlight.NormalStrength(), normal);
        QCOMPARE(highlight.HotStrength(), hot);
        QCOMPARE(highlight.HotActiveStrength(), hotActive);
    }

    void looksAreMadeFromThePictureBeneath()
    {
        BoardFixture fixture;
        TBoardHighlight *settings =
            fixture.addHighlight("Spot", QRect(10, 20, 40, 30), htSettings, "Spot", nullptr);
        TBoardHighlight *options =
            fixture.addHighlight("Info", QRect(300, 200, 61, 66), htOptions, "Info", nullptr);
        QVERIFY(fixture.showAndPaint());
        // The looks exist only after the first paint, so showAndPaint must succeed before the
        // picture is read.
        const QImage &picture = fixture.board->Picture()->Image();
        for (TBoardHighlight *h : {settings, options}) {
            // The picture is cut at each highlight's geometry, which here is non-square and of odd
            // size. The looks must match a blend of exactly that region.
            const QImage beneath = picture.copy(h->geometry());
            QCOMPARE(h->NormalLook(), blended(beneath, h->HighlightColor(), h->NormalStrength(), false));
            QCOMPARE(h->HotLook(), blended(beneath, h->HighlightColor(), h->HotStrength(), false));
            QCOMPARE(h->HotActiveLook(), blended(beneath, h->HighlightColor(), h->HotActiveStrength(), true));
        }
        // A type change after the first paint keeps the rendered looks.
        const QImage before = options->NormalLook();
        options->SetHighlightType(htCalibration);
        QCOMPARE(options->NormalLook(), before);
    }

    // The first paint makes the normal look; the hot looks follow once the paint is over. Made later,
    // they still come from the picture beneath and in the colour of the first paint, even when the
    // type changes before they are due.
    void hotLooksMadeAfterTheFirstPaintKeepItsColour()
    {
        BoardFixture fixture;
        QVERIFY(fixture.showAndPaint());
        TBoardHighlight *h = fixture.addHighlight("Late", QRect(120, 80, 59, 109), htSettings, "Late");
        h->show();
        // repaint() paints synchronously, so the normal look exists while the hot looks wait for
        // the event loop.
        h->repaint(); // the first paint, with no pass of the event loop after it
        QVERIFY(h->Initialized());
        const QImage beneath = fixture.board->Picture()->Image().copy(h->geometry());
        const tk::TColor yellow = tk::rgb(255, 255, 0);
        QCOMPARE(h->NormalLook(), blended(beneath, yellow, 0.5f, false));
        // The type switches to options, blue at 0.25, before the hot looks are made. They must
        // still use yellow at 0.75 and 1.0, the values from the first paint.
        h->SetHighlightType(htOptions);
        QCoreApplication::processEvents();
        QCOMPARE(h->HotLook(), blended(beneath, yellow, 0.75f, false));
        QCOMPARE(h->HotActiveLook(), blended(beneath, yellow, 1.0f, true));
    }

    void paintShowsTheLookOfTheState_data()
    {
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<bool>("active");
        QTest::addColumn<int>("look"); // 0 normal, 1 hot, 2 hot-active
        QTest::newRow("neither: normal") << false << false << 0;
        QTest::newRow("hovered only: hot") << true << false << 1;
        QTest::newRow("active only: hot") << false << true << 1;
        QTest::newRow("both: hot-active") << true << true << 2;
    }

    void paintShowsTheLookOfTheState()
    {
        QFETCH(bool, hovered);
        QFETCH(bool, active);
        QFETCH(int, look);
        BoardFixture fixture;
        TBoardHighlight *h = fixture.addHighlight("Spot", QRect(40, 40, 65, 65), htSettings, "Spot");
        // Without a popup, entering sets only the hover state and opens no window.
        h->setCreatePopup(false);
        QVERIFY(fixture.showAndPaint());
        if (hovered)
            h->MouseEnter(0);
        // The second argument propagates the change to the group. Either way this highlight's own
        // state is set.
        h->SetPopupActive(active, true);
        const QImage expected = look == 0 ? h->NormalLook() : look == 1 ? h->HotLook() : h->HotActiveLook();
        // The grab is converted to RGB32 so that it compares equal to the stored look.
        QCOMPARE(h->grab().toImage().convertToFormat(QImage::Format_RGB32), expected);
    }

    void titleTexts_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("ident");
        QTest::newRow("words") << "Mode Settings" << "Mode Settings" << "ModeSettings";
        QTest::newRow("lower case") << "LED info" << "LED info" << "LEDinfo";
        QTest::newRow("accelerator") << "&Setup" << "Setup" << "Setup";
        // Each ampersand, single or doubled, is removed from the plain text, so "A && B" keeps
        // both spaces. The identifier drops everything but letters, digits and underscores.
        QTest::newRow("doubled ampersand") << "A && B" << "A  B" << "AB";
        QTest::newRow("digits and dash") << "&Jumpers 1-4" << "Jumpers 1-4" << "Jumpers14";
        // Leading digits are dropped from the identifier, so "4 Channels" gives "Channels" and
        // "123" gives nothing.
        QTest::newRow("leading digit") << "4 Channels" << "4 Channels" << "Channels";
        QTest::newRow("no identifier left") << "123" << "123" << "";
        QTest::newRow("already an identifier") << "_Port2" << "_Port2" << "_Port2";
        QTest::newRow("empty") << "" << "" << "";
    }

    void titleTexts()
    {
        QFETCH(QString, title);
        QFETCH(QString, plain);
        QFETCH(QString, ident);
        TBoardHighlight highlight;
        highlight.SetTitle(title);
        QCOMPARE(highlight.Title(), title);
        QCOMPARE(highlight.TitlePlain(), plain);
        QCOMPARE(highlight.TitleIdent(), ident);
    }

    void enteringOneMemberLightsTheGroupAndOpensOnePopup()
    {
        BoardFixture fixture;
        fixture.addMainWindowHighlights();
        QVERIFY(fixture.showAndPaint());
        const QList<TBoardHighlight *> &h = fixture.highlights;
        // mode2 is a Mode Settings member. Entering it must light every member with that title and
        // only those.
        TBoardHighlight *mode2 = h[6];
        tk::setCursorPosOverride(nowhere);
        mode2->MouseEnter(0);
        for (TBoardHighlight *member : h)
            QCOMPARE(member->Hovered(), member->Title() == QLatin1String("Mode Settings"));
        QCOMPARE(popups().size(), 1);
        TPopupForm *popup = mode2->Popup();
        QVERIFY(popup);
        QVERIFY(popup->isVisible());
        // The single popup belongs to the member that was entered, and entering alone does not pin
        // it.
        QCOMPARE(popup->Highlight, mode2);
        QVERIFY(!mode2->Pinned());

        // A second enter without a leave changes nothing: it does not show the popup again, even
        // when the window is out of sight (hidden here behind the group's back).
        popup->hide();
        mode2->MouseEnter(0);
        h[0]->MouseEnter(0);
        QCOMPARE(popups().size(), 1);
        QVERIFY(!popup->isVisible());
        // The popup is shown again so that the leave below starts from an open popup.
        popup->show();

        // Leaving for a place outside the popup closes it and the whole group returns to normal.
        h[0]->MouseLeave(0);
        QVERIFY(!popup->isVisible());
        for (TBoardHighlight *member : h)
            QVERIFY(!member->Hovered());
    }

    void aHiddenPopupIsShownAgainByAnyMember()
    {
        BoardFixture fixture;
        fixture.addMainWindowHighlights();
        QVERIFY(fixture.showAndPaint());
        TBoardHighlight *led0 = fixture.highlights[1];
        // led0 and led2 are in the same group. Clicking pins led0's popup, and Close only hides
        // it, so it remains a top-level window.
        TBoardHighlight *led2 = fixture.highlights[4];
        tk::setCursorPosOverride(nowhere);
        led0->MouseEnter(0);
        led0->Click();
        TPopupForm *popup = led0->Popup();
        QVERIFY(popup && led0->Pinned());
        popup->move(400, 300);
        popup->Close();
        QVERIFY(!popup->isVisible());

        led2->MouseEnter(0);
        // led2 does not get a popup of its own: the group's hidden one is shown again, unpinned
        // and at the place it was moved to.
        QCOMPARE(led2->Popup(), nullptr);
        QCOMPARE(popups(), QList<TPopupForm *>{popup});
        QVERIFY(popup->isVisible());
        QVERIFY(!led0->Pinned());
        QCOMPARE(popup->pos(), QPoint(400, 300));
    }

    void withoutCreatePopupTheGroupStillLightsAndFollowsTheMouse()
    {
        BoardFixture fixture;
        TBoardHighlight *a = fixture.addHighlight("A", QRect(10, 10, 50, 50), htOptions, "Info");
        TBoardHighlight *b = fixture.addHighlight("B", QRect(100, 10, 50, 50), htOptions, "Info");
        // The third highlight has the same title but another type, so it stays out of the group of
        // the first two.
        TBoardHighlight *other = fixture.addHighlight("C", QRect(200, 10, 50, 50), htSettings, "Info");
        for (TBoardHighlight *h : {a, b, other})
            h->setCreatePopup(false);
        QVERIFY(fixture.showAndPaint());
        a->MouseEnter(0);
        QVERIFY(a->Hovered());
        QVERIFY(b->Hovered());
        QVERIFY(!other->Hovered());
        QVERIFY(popups().isEmpty());
        // Nothing would ever close a popup here: leaving returns the group to normal.
        a->MouseLeave(0);
        QVERIFY(!a->Hovered());
        QVERIFY(!b->Hovered());
    }

    void groupsCountOnlyExactClasses()
    {
        BoardFixture fixture;
        TBoardHighlight *a = fixture.addHighlight("A", QRect(10, 10, 50, 50), htOptions, "Info");
        // Same parent, type and title, but another class: the group of a holds only a.
        auto *derived = new TDerivedHighlight(fixture.board);
        derived->setGeometry(100, 10, 50, 50);
        derived->SetHighlightType(htOptions);
        derived->SetTitle("Info");
        a->setCreatePopup(false);
        derived->setCreatePopup(false);
        QCOMPARE(a->Group(), QList<TBoardHighlight *>{a});
        a->MouseEnter(0);
        QVERIFY(!derived->Hovered());

        // On a parent that only derives from the board image there are no groups at all.
        TDerivedBoard derivedBoard;
        TBoardHighlight y(&derivedBoard);
        TBoardHighlight z(&derivedBoard);
        QVERIFY(y.Group().isEmpty());
        y.setCreatePopup(false);
        z.setCreatePopup(false);
        // Without a group, only the highlight that was entered becomes hovered.
        y.MouseEnter(0);
        QVERIFY(y.Hovered());
        QVERIFY(!z.Hovered());
    }

    void clickPinsThePopupSoThatLeavingKeepsIt()
    {
        BoardFixture fixture;
        fixture.addMainWindowHighlights();
        QVERIFY(fixture.showAndPaint());
        TBoardHighlight *usb = fixture.highlights[2];
        tk::setCursorPosOverride(nowhere);
        usb->MouseEnter(0);
        // A real mouse click pins as Click() does. Leaving then keeps both the popup and the hover
        // state.
        QTest::mouseClick(usb, Qt::LeftButton);
        QVERIFY(usb->Pinned());
        usb->MouseLeave(0);
        QVERIFY(usb->Popup()->isVisible());
        QVERIFY(usb->Hovered());
    }

    void movingIntoThePopupPinsItUntilTheMouseLeavesThePopup()
    {
        BoardFixture fixture;
        fixture.addMainWindowHighlights();
        QVERIFY(fixture.showAndPaint());
        TBoardHighlight *mode0 = fixture.highlights[0];
        mode0->MouseEnter(0);
        TPopupForm *popup = mode0->Popup();
        // outer is the popup's rectangle as Left, Top, Width and Height report it, and it is used
        // to place the cursor inside or just outside.
        const QRect outer(popup->Left(), popup->Top(), popup->Width(), popup->Height());

        tk::setCursorPosOverride(outer.topLeft()); // left and top edges are inside
        mode0->MouseLeave(0);
        QVERIFY(popup->isVisible());
        QVERIFY(mode0->Pinned());
        QVERIFY(popup->CloseOnLeave());
        // While the popup is open after moving into it, the first item of the Settings menu is
        // checked. It is unchecked again when the popup closes.
        QVERIFY(fixture.topItem("&Settings")->Items(0)->Checked());

        // A leave report while the mouse is still over the window (its frame) keeps it.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(popup, &leave);
        QVERIFY(popup->isVisible());

        // QRect::right() is left + width - 1, so right() + 1 is the first column outside.
        tk::setCursorPosOverride(QPoint(outer.right() + 1, outer.top())); // the right edge is outside
        QApplication::sendEvent(popup, &leave);
        QVERIFY(!popup->isVisible());
        QVERIFY(!popup->CloseOnLeave());
        QVERIFY(!fixture.topItem("&Settings")->Items(0)->Checked());
        for (TBoardHighlight *member : mode0->Group())
            QVERIFY(!member->Hovered());
    }

    void aPopupLeftWithoutALeaveReportClosesOnceTheMouseIsOutside()
    {
        // Leaving through the frame: Qt's last leave report came while the mouse was on the frame.
        BoardFixture fixture;
        fixture.addMainWindowHighlights();
        QVERIFY(fixture.showAndPaint());
        TBoardHighlight *mode0 = fixture.highlights[0];
        mode0->MouseEnter(0);
        TPopupForm *popup = mode0->Popup();
        const QRect outer(popup->Left(), popup->Top(), popup->Width(), popup->Height());
        tk::setCursorPosOverride(outer.topLeft());
        mode0->MouseLeave(0);
        QVERIFY(popup->CloseOnLeave());

        // One pixel above the top edge is outside. No leave event is sent, so QTRY waits for the
        // watch to notice and close the popup.
        tk::setCursorPosOverride(QPoint(outer.left() + 1, outer.top() - 1));
        QTRY_VERIFY(!popup->isVisible());
        QVERIFY(!popup->CloseOnLeave());
        QVERIFY(!fixture.topItem("&Settings")->Items(0)->Checked());
    }

    // Where the compositor places the windows (Wayland), the popup is not at the position it was
    // given, and the cursor's position is reckoned from the window it is over: whether the pointer
    // went into the popup is what the window system says, not a comparison of the two.
    void whereWindowPlacesAreUnknownThePointerInThePopupDecides_data()
    {
        QTest::addColumn<bool>("intoPopup");
        QTest::newRow("onto the main window, over the popup's given place") << false;
        QTest::newRow("into the popup, wherever the compositor put it") << true;
    }

    void whereWindowPlacesAreUnknownThePointerInThePopupDecides()
    {
        QFETCH(bool, intoPopup);
        // Window places are declared unknown, so the popup's own under-mouse state decides instead
        // of a comparison of positions.
        tk::setWindowPlacesKnownOverride(false);
        BoardFixture fixture;
        fixture.addMainWindowHighlights();
        QVERIFY(fixture.showAndPaint());
        TBoardHighlight *mode0 = fixture.highlights[0];
        mode0->MouseEnter(0);
        TPopupForm *popup = mode0->Popup();
        const QPoint givenPlace(popup->Left(), popup->Top());
        // The cursor as reckoned on the main window falls on the popup's given place; the popup
        // itself has the pointer only if it went there.
        tk::setCursorPosOverride(intoPopup ? nowhere : givenPlace);
        // Setting WA_UnderMouse by hand stands in for the window system reporting that the pointer
        // is in the popup.
        popup->setAttribute(Qt::WA_UnderMouse, intoPopup);
        mode0->MouseLeave(0);
        QCOMPARE(popup->isVisible(), intoPopup);
        QCOMPARE(mode0->Pinned(), intoPopup);
        if (!intoPopup)
            return;
        QVERIFY(popup->CloseOnLeave());
        // Out of the popup again (no leave report reached it): the watch closes it, even with the
        // cursor's reckoned position on the given place.
        tk::setCursorPosOverride(givenPlace);
        popup->setAttribute(Qt::WA_UnderMouse, false);
        QTRY_VERIFY(!popup->isVisible());
        QVERIFY(!popup->CloseOnLeave());
    }

    void aPopupWithoutCloseOnLeaveIgnoresTheMouseLeavingIt()
    {
        BoardFixture fixture;
        fixture.addMainWindowHighlights();
        QVERIFY(fixture.showAndPaint());
        TBoardHighlight *mode0 = fixture.highlights[0];
        tk::setCursorPosOverride(nowhere);
        mode0->MouseEnter(0);
        // Click pins without CloseOnLeave, so a leave report sent to the popup must leave it open.
        mode0->Click();
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(mode0->Popup(), &leave);
        QVERIFY(mode0->Popup()->isVisible());
    }

    void clickAfterThePopupWasClosedUnderTheMouseShowsItAgain()
    {
        BoardFixture fixture;
        fixture.addMainWindowHighlights();
        QVERIFY(fixture.showAndPaint());
        TBoardHighlight *mode0 = fixture.highlights[0];
        tk::setCursorPosOverride(nowhere);
        mode0->MouseEnter(0);
        mode0->Popup()->Close(); // from the keyboard, say; the mouse stays on the highlight
        for (TBoardHighlight *member : mode0->Group())
            QVERIFY(!member->Hovered());
        mode0->Click();
        QVERIFY(mode0->Popup()->isVisible());
        QVERIFY(mode0->Pinned());
        // Clicking reopens and pins the popup, and the Settings item follows it.
        QVERIFY(fixture.topItem("&Settings")->Items(0)->Checked());
        // While the popup is open the whole group is in the hover state again.
        for (TBoardHighlight *member : mode0->Group())
            QVERIFY(member->Hovered());
    }

    void startRequestOpensAndPinsTheFirstHighlight()
    {
        BoardFixture fixture;
        fixture.addMainWindowHighlights();
        QVERIFY(fixture.showAndPaint());
        TBoardHighlight *first = fixture.highlights[0];
        tk::setCursorPosOverride(nowhere);
        // The request is sent twice: the second reuses the open, pinned popup, so only one popup
        // exists at the end.
        for (int request = 0; request < 2; ++request) {
            tk::MessageEvent showFirst(WM_SHOWFIRST, 0, 0);
            QApplication::sendEvent(fixture.board, &showFirst);
            QVERIFY(first->Popup() && first->Popup()->isVisible());
            QVERIFY(first->Pinned());
            for (TBoardHighlight *member : first->Group())
                QVERIFY(member->Hovered());
        }
        QCOMPARE(popups().size(), 1);
    }

    void activationRaisesTheGroupAndWalksEveryChildOnce()
    {
        BoardFixture fixture;
        fixture.addMainWindowHighlights();
        const QList<TBoardHighlight *> h = fixture.highlights;
        const auto order = [&] {
            QStringList names;
            // children() lists the board's children in stacking order, where raising moves a
            // widget to the end. The last names are therefore the frontmost.
            for (QObject *child : fixture.board->children())
                if (qobject_cast<TBoardHighlight *>(child))
                    names << child->objectName();
            return names;
        };
        // h[5] is ModeHighlight1. It is raised first and then Mode 0, 2 and 3 follow it to the
        // end. Starting from Mode0, LED0, USB, LED1, LED2, Mode1, Mode2, Mode3, this gives the
        // list checked below.
        h[5]->SetPopupActive(true, true);
        for (TBoardHighlight *member : h)
            QCOMPARE(member->PopupActive(), member->Title() == QLatin1String("Mode Settings"));
        // The activated one first, then the other members in their former order: all at the front.
        QCOMPARE(order(), (QStringList{"LEDHighlight0", "USBHighlight", "LEDHighlight1", "LEDHighlight2",
                                       "ModeHighlight1", "ModeHighlight0", "ModeHighlight2", "ModeHighlight3"}));
        // Deactivation with propagation also raises the group. The LED members therefore move to
        // the end in their own order.
        h[1]->SetPopupActive(false, true);
        QCOMPARE(order(), (QStringList{"USBHighlight", "ModeHighlight1", "ModeHighlight0", "ModeHighlight2",
                                       "ModeHighlight3", "LEDHighlight0", "LEDHighlight1", "LEDHighlight2"}));
        // Without propagation only the one highlight changes.
        h[3]->SetPopupActive(true, false);
        QVERIFY(h[3]->PopupActive());
        QVERIFY(!h[4]->PopupActive());
    }

    void panelOfAnotherGroupIsRefused()
    {
        BoardFixture fixture;
        fixture.addMainWindowHighlights();
        const QList<TBoardHighlight *> h = fixture.highlights;
        TRadioPanel *mode = h[0]->RadioPanel();
        TRadioPanel *led = h[1]->RadioPanel();
        testing::MessageBoxRecorder boxes;
        // Not designing: the panel of another group is refused, and the old panel is kept without
        // any message.
        h[1]->SetRadioPanel(mode);
        QCOMPARE(h[1]->RadioPanel(), led);
        QVERIFY(boxes.boxes.isEmpty()); // at run time without a word

        fixture.board->setDesigning(true);
        h[1]->SetRadioPanel(mode);
        QCOMPARE(h[1]->RadioPanel(), led);
        QCOMPARE(boxes.boxes.size(), 1);
        // While designing, the refusal comes as one Ok box naming the panel and the highlight that
        // holds it.
        QCOMPARE(boxes.boxes[0].text, QStringLiteral("ModePanel has already been assigned to ModeHighlight0."));
        QCOMPARE(boxes.boxes[0].buttons, tk::MsgButtons::Ok);

        // Members of one group share their panel.
        h[5]->SetRadioPanel(nullptr);
        QCOMPARE(h[5]->RadioPanel(), nullptr);
        h[5]->SetRadioPanel(mode);
        QCOMPARE(h[5]->RadioPanel(), mode);
        QCOMPARE(boxes.boxes.size(), 1);

        TBoardHighlight orphan;
        // A highlight without a board has no group, so any panel is accepted.
        orphan.SetRadioPanel(mode);
        QCOMPARE(orphan.RadioPanel(), mode);
    }

    void designerOffersToSynchroniseTheGroup_data()
    {
        QTest::addColumn<tk::MsgResult>("answer");
        QTest::newRow("yes") << tk::MsgResult::Yes;
        QTest::newRow("no") << tk::MsgResult::No;
    }

    void designerOffersToSynchroniseTheGroup()
    {
        QFETCH(tk::MsgResult, answer);
        BoardFixture fixture;
        fixture.addMainWindowHighlights();
        const QList<TBoardHighlight *> h = fixture.highlights;
        TRadioPanel *other = fixture.addPanel("OtherPanel", QRect(0, 0, 100, 50));
        TRadioPanel *mode = h[0]->RadioPanel();
        // ModeHighlight2 gets the new panel before designing starts, so it is not asked about
        // later.
        h[6]->SetRadioPanel(other); // not designing: no questions
        testing::MessageBoxRecorder boxes(answer);
        h[5]->setDesigning(true);
        h[5]->SetRadioPanel(other);
        QCOMPARE(h[5]->RadioPanel(), other);
        // ModeHighlight2 already has it; the other two are asked about, in child order.
        QCOMPARE(boxes.boxes.size(), 2);
        QCOMPARE(boxes.boxes[0].text, QStringLiteral("ModeHighlight1's RadioPanel property changed. "
                                                     "Synchronize linked component ModeHighlight0?"));
        QCOMPARE(boxes.boxes[1].text, QStringLiteral("ModeHighlight1's RadioPanel property changed. "
                                                     "Synchronize linked component ModeHighlight3?"));
        QCOMPARE(boxes.boxes[0].buttons, tk::MsgButtons::YesNo);
        // A yes copies the new panel to the other members. A no leaves them with the group's old
        // panel.
        TRadioPanel *expected = answer == tk::MsgResult::Yes ? other : mode;
        QCOMPARE(h[0]->RadioPanel(), expected);
        QCOMPARE(h[7]->RadioPanel(), expected);

        // Not while the window is being loaded.
        h[5]->setLoading(true);
        h[5]->SetRadioPanel(mode);
        QCOMPARE(boxes.boxes.size(), 2);
    }
};

QTEST_MAIN(TestBoardHighlight)
#include "tst_boardhighlight.moc"
