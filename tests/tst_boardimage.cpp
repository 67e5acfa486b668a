// SPDX-License-Identifier: MIT
// The board image: sizing to its picture, where the picture is drawn, centring on its parent at
// paint time, the remembered design position, and the start request without a first highlight.
#include "components/boardimage.h"
#include "components/setupctrls.h"
#include "support/testsupport.h"
#include "toolkit/forms/anchors.h"
#include "toolkit/forms/form.h"
#include "toolkit/forms/mainmenu.h"
#include "toolkit/forms/menuitem.h"
#include "toolkit/platform/messageevent.h"

#include <QBuffer>
#include <QPainter>
#include <QtTest>

namespace {
// Qt Test cases for TBoardImage, each building a board alone, on a plain widget or on a TForm with
// a menu, then checking its size, drawing rectangle, opacity, position and message handling. jpeg
// encodes a solid colour image of a chosen size, which setPictureData then loads. paintNow shows a
// window and waits until it is exposed, so paint-time work such as centring has had its chance to
// run before the checks. Each data-driven case pairs a _data method that adds rows with a method
// that QFETCHes them.
QByteArray jpeg(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(30, 110, 60));
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // JPEG is lossy, but only the dimensions of this picture matter to the cases that use it.
    image.save(&buffer, "JPEG", 90);
    return data;
}

// QVERIFY in a void helper records a failure and returns from the helper only, so the calling case
// carries on to its own checks.
void paintNow(QWidget *window)
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Delivers events posted while the window was being exposed before the caller inspects
    // anything.
    QCoreApplication::processEvents();
}
} // namespace

class TestBoardImage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testing::registerAll(); }

    // A board with no parent and no picture; its ratio of 1.0 matches its square default size.
    void newControlDefaults()
    {
        TBoardImage board;
        QCOMPARE(board.size(), QSize(105, 105));
        QCOMPARE(board.AspectRatio(), 1.0);
        QVERIFY(board.AutoSize());
        QVERIFY(board.Scale());
        QVERIFY(board.CenterOnForm());
        QVERIFY(!board.Stretch());
        QVERIFY(!board.Center());
        QVERIFY(!board.DesignPosKnown());
        QCOMPARE(board.Menu(), nullptr);
        QCOMPARE(board.First(), nullptr);
    }

    // AutoSize resizes without moving: at (7,9) a 60x40 picture gives geometry 7,9,60,40 and a
    // height/width ratio of 40/60. An empty picture, whether before or after a real one, leaves
    // both size and ratio unchanged.
    void autoSizeFollowsThePictureAndAnEmptyPictureKeepsSizeAndRatio()
    {
        TBoardImage board;
        board.PictureUpdated(); // as the empty picture's change notification does
        QCOMPARE(board.size(), QSize(105, 105));
        QCOMPARE(board.AspectRatio(), 1.0);
        board.move(7, 9);
        board.setPictureData(jpeg(60, 40));
        QCOMPARE(board.geometry(), QRect(7, 9, 60, 40));
        QCOMPARE(board.AspectRatio(), 40.0 / 60.0);
        board.Picture()->Clear();
        QCOMPARE(board.size(), QSize(60, 40));
        QCOMPARE(board.AspectRatio(), 40.0 / 60.0);
    }

    void autoSizeQueryFollowsTheAlignment_data()
    {
        QTest::addColumn<int>("align");
        QTest::addColumn<QSize>("proposed");
        // A 60x40 picture; the toolkit proposes 100x80.
        QTest::newRow("none") << int(tk::alNone) << QSize(60, 40);
        QTest::newRow("left: width only") << int(tk::alLeft) << QSize(60, 80);
        QTest::newRow("right: width only") << int(tk::alRight) << QSize(60, 80);
        QTest::newRow("top: height only") << int(tk::alTop) << QSize(100, 40);
        QTest::newRow("bottom: height only") << int(tk::alBottom) << QSize(100, 40);
        QTest::newRow("client: neither") << int(tk::alClient) << QSize(100, 80);
    }

    // CanAutoSize overwrites only the sides the alignment leaves free. Left or right alignment
    // writes only the picture width, giving 60x80. Top or bottom writes only the height, giving
    // 100x40. Client writes neither, so 100x80 stays. None writes both, giving 60x40.
    void autoSizeQueryFollowsTheAlignment()
    {
        QFETCH(int, align);
        QFETCH(QSize, proposed);
        QWidget parent;
        parent.resize(300, 200);
        // Owned by parent, which deletes it when parent leaves scope at the end of the case.
        auto *board = new TBoardImage(&parent);
        board->setPictureData(jpeg(60, 40));
        tk::setAlign(board, tk::TAlign(align));
        int w = 100, h = 80;
        QVERIFY(board->CanAutoSize(w, h));
        QCOMPARE(QSize(w, h), proposed);
    }

    void targetRect_data()
    {
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<bool>("center");
        QTest::addColumn<QRect>("target");
        // A 100x80 control showing a 103x50 picture.
        QTest::newRow("stretch") << true << false << QRect(0, 0, 100, 80);
        QTest::newRow("stretch wins over centre") << true << true << QRect(0, 0, 100, 80);
        // (100-103)/2 is -1.5, which C++ integer division truncates to -1 rather than flooring to
        // -2; (80-50)/2 gives 15.
        QTest::newRow("centre, halving toward zero") << false << true << QRect(-1, 15, 103, 50);
        QTest::newRow("neither") << false << false << QRect(0, 0, 103, 50);
    }

    // TargetRect is where the picture is drawn, in control coordinates. Stretch fills the control
    // and overrides centre. Centre offsets the picture at its natural size. Otherwise the picture
    // sits at the origin and may overhang the control.
    void targetRect()
    {
        QFETCH(bool, stretch);
        QFETCH(bool, center);
        QFETCH(QRect, target);
        TBoardImage board;
        // With AutoSize off the control keeps the 100x80 set below instead of taking the picture's
        // 103x50.
        board.setAutoSize(false);
        board.setPictureData(jpeg(103, 50));
        board.resize(100, 80);
        board.setStretch(stretch);
        board.setCenter(center);
        QCOMPARE(board.TargetRect(), target);
    }

    // Controls that paint themselves opaquely lie over the picture, as the highlights do on the board;
    // around them every pixel of the picture reaches the window, where it belongs.
    void thePictureShowsAroundOpaqueControlsOnIt()
    {
        // Neighbouring pixels differ in every channel, so a shifted or missing part of the picture
        // changes the captured colours.
        QImage pattern(160, 120, QImage::Format_RGB32);
        for (int y = 0; y < pattern.height(); ++y)
            for (int x = 0; x < pattern.width(); ++x)
                pattern.setPixel(x, y, qRgb(x * 255 / 159, y * 2, (x * 7 + y * 13) % 256));
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        pattern.save(&buffer, "JPEG", 95);

        QWidget window;
        window.resize(200, 160);
        auto *board = new TBoardImage(&window);
        // Centring off keeps the board at 20,20, the offset the pixel comparison below relies on.
        board->setCenterOnForm(false);
        board->move(20, 20);
        board->setPictureData(data);
        class Solid : public QWidget
        {
        public:
            using QWidget::QWidget;
            void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Qt::magenta); }
        };
        const QList<QRect> covers{{10, 10, 30, 40}, {60, 30, 25, 25}, {100, 70, 50, 40}, {30, 80, 10, 10}};
        for (const QRect &r : covers) {
            auto *solid = new Solid(board);
            // Tells Qt the widget paints every one of its pixels, so nothing is drawn beneath it
            // before its paint event.
            solid->setAttribute(Qt::WA_OpaquePaintEvent);
            solid->setGeometry(r);
        }
        paintNow(&window);
        // Compared against the picture as the board decoded it, not against pattern, so JPEG loss
        // is not counted as a mismatch.
        const QImage picture = board->Picture()->Image();
        // AutoSize is on by default, so the whole picture lies inside the board and every pixel
        // can be checked.
        QCOMPARE(picture.size(), board->size());
        // Converting the capture to RGB32 makes its pixel values comparable with those of the
        // decoded picture.
        const QImage shown = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const bool covered = std::any_of(covers.begin(), covers.end(), [&](const QRect &r) { return r.contains(x, y); });
                const QRgb expected = covered ? QColor(Qt::magenta).rgb() : picture.pixel(x, y);
                // The window pixel is offset by the board position 20,20; QFAIL stops at the first
                // mismatch, printing both colours in hex.
                if (shown.pixel(x + 20, y + 20) != expected)
                    QFAIL(qPrintable(QStringLiteral("%1,%2: %3 where %4 belongs").arg(x).arg(y)
                                         .arg(shown.pixel(x + 20, y + 20), 8, 16).arg(expected, 8, 16)));
            }
        }
    }

    // A 50x50 picture in a 100x80 control leaves gaps, so the board is not opaque. Stretched, the
    // picture fills the control. An empty picture is not opaque, even when stretched.
    void opaqueOnlyWhenThePictureCoversTheControl()
    {
        TBoardImage board;
        board.setAutoSize(false);
        board.resize(100, 80);
        board.setPictureData(jpeg(50, 50));
        QVERIFY(!board.Opaque());
        board.setStretch(true);
        QVERIFY(board.Opaque());
        board.Picture()->Clear();
        QVERIFY(!board.Opaque());
    }

    void centresOnItsParentAtPaint_data()
    {
        QTest::addColumn<int>("parentWidth");
        QTest::addColumn<int>("expectedLeft");
        QTest::newRow("parent 10 narrower") << 90 << -5;
        QTest::newRow("difference -3 halves toward zero") << 97 << -1;
        QTest::newRow("wider parent") << 300 << 100;
    }

    // On paint the board moves to the middle of its parent. The left edge is (parentWidth-100)/2:
    // 90 gives -5, 97 gives -1 by truncation, and 300 gives 100. The top edge is (200-50)/2 = 75.
    // The position set before showing becomes the design position 11,12.
    void centresOnItsParentAtPaint()
    {
        QFETCH(int, parentWidth);
        QFETCH(int, expectedLeft);
        QWidget parent;
        parent.resize(parentWidth, 200);
        auto *board = new TBoardImage(&parent);
        board->setAutoSize(false);
        board->setGeometry(11, 12, 100, 50);
        paintNow(&parent);
        // QTRY_COMPARE keeps processing events until the value matches or the timeout passes, so
        // the move need not be done when paintNow returns.
        QTRY_COMPARE(board->x(), expectedLeft);
        QCOMPARE(board->y(), 75);
        QVERIFY(board->DesignPosKnown());
        QCOMPARE(board->DesignLeft(), 11);
        QCOMPARE(board->DesignTop(), 12);
    }

    void inTheDesignerItKeepsItsPlaceAndScalesItsHeight_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // A picture twice as wide as high: the height is half the width, halves to the even neighbour.
        QTest::newRow("5 wide: 2.5 gives 2") << 5 << 2;
        QTest::newRow("7 wide: 3.5 gives 4") << 7 << 4;
        QTest::newRow("100 wide") << 100 << 50;
    }

    // In the designer the 99 given to setGeometry is replaced by width times the picture ratio
    // 32/64. With AutoSize off, the change comes from that scaling, not from the picture's 64x32
    // size.
    void inTheDesignerItKeepsItsPlaceAndScalesItsHeight()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QWidget parent;
        parent.resize(400, 300);
        auto *board = new TBoardImage(&parent);
        board->setDesigning(true);
        board->setPictureData(jpeg(64, 32));
        board->setAutoSize(false);
        board->setGeometry(11, 12, width, 99);
        paintNow(&parent);
        QTRY_COMPARE(board->height(), height);
        QCOMPARE(board->pos(), QPoint(11, 12)); // no centring in the designer
        QVERIFY(board->DesignPosKnown());
    }

    // CanAutoSize returns true both times. With an empty picture, in the designer it leaves the
    // proposed 100x80 untouched; at run time it writes 0x0.
    void inTheDesignerAnEmptyPictureLeavesTheProposedSize()
    {
        TBoardImage board;
        board.setDesigning(true);
        int w = 100, h = 80;
        QVERIFY(board.CanAutoSize(w, h));
        QCOMPARE(QSize(w, h), QSize(100, 80));
        board.setDesigning(false);
        QVERIFY(board.CanAutoSize(w, h));
        QCOMPARE(QSize(w, h), QSize(0, 0)); // at run time the empty picture's size is proposed
    }

    // The board sits in the client area but centres on the form's outer Width and Height. The
    // expected values use those sizes rather than the 400x300 client size.
    void centresOnTheWindowsOuterSizeMenuBarIncluded()
    {
        TForm form;
        auto *menu = new TMainMenu(&form);
        // One captioned item gives the menu bar content, so it takes height from the form.
        auto *file = new TMenuItem(&form);
        file->setCaption(QStringLiteral("&File"));
        menu->Items()->Add(file);
        form.setMenu(menu);
        form.setClientSize(400, 300);
        auto *board = new TBoardImage(form.client());
        board->setAutoSize(false);
        board->setGeometry(142, 74, 200, 100);
        paintNow(&form);
        QTRY_COMPARE(board->x(), (form.Width() - 200) / 2);
        QCOMPARE(board->y(), (form.Height() - 100) / 2);
        QVERIFY(form.Height() > form.ClientHeight()); // the menu bar counts
        QCOMPARE(QPoint(board->DesignLeft(), board->DesignTop()), QPoint(142, 74));
        // The design position stays when the window is resized and the board centred again.
        form.setClientSize(600, 400);
        QTRY_COMPARE(board->x(), (form.Width() - 200) / 2);
        QCOMPARE(QPoint(board->DesignLeft(), board->DesignTop()), QPoint(142, 74));
    }

    void noCentringWhenSwitchedOff()
    {
        QWidget parent;
        parent.resize(300, 300);
        auto *board = new TBoardImage(&parent);
        board->setAutoSize(false);
        board->setCenterOnForm(false);
        board->setGeometry(11, 12, 100, 50);
        paintNow(&parent);
        QCOMPARE(board->pos(), QPoint(11, 12));
        QVERIFY(board->DesignPosKnown());
    }

    // Each setter compares with the current value. Assigning the same Stretch, Center, Transparent
    // or Scale causes no repaint, but a real change to Stretch does.
    void settingTheCurrentValueDoesNothing()
    {
        QWidget parent;
        parent.resize(200, 200);
        auto *board = new TBoardImage(&parent);
        board->setPictureData(jpeg(40, 40));
        paintNow(&parent);
        QTRY_VERIFY(board->DesignPosKnown());
        // Lets paints still queued from showing arrive before counting starts, so they are not
        // counted.
        QTest::qWait(20);
        testing::PaintCounter paints(board);
        board->setStretch(board->Stretch());
        board->setCenter(board->Center());
        board->setTransparent(board->Transparent());
        board->setScale(board->Scale());
        QTest::qWait(20);
        QCOMPARE(paints.count, 0);
        board->setStretch(!board->Stretch());
        QTRY_VERIFY(paints.count > 0);
    }

    // sendEvent returns true, so the board accepts the start request; with no first highlight it
    // leaves Result at 0.
    void startRequestWithoutAFirstHighlightDoesNothing()
    {
        TBoardImage board;
        tk::MessageEvent message(SetupCtrls::WM_SHOWFIRST, 0, 0);
        QVERIFY(QCoreApplication::sendEvent(&board, &message));
        QCOMPARE(message.Result, 0);
    }
};

QTEST_MAIN(TestBoardImage)
#include "tst_boardimage.moc"
