// SPDX-License-Identifier: MIT
// The drawn jumpers: their pictures pixel by pixel, the turn by orientation and the size swap that
// goes with it, clicks, the three-pin cycle and AllowOpen, and setters that repaint only on a change;
// the keyboard: keys that act as clicks, the focus by Tab only and the focus mark.
#include "components/jumperdrawing.h"
#include "components/radiopanel.h"
#include "components/threejumper.h"
#include "components/twojumper.h"
#include "support/testsupport.h"
#include "toolkit/forms/form.h"
#include "toolkit/input/loader.h"

#include <QLineEdit>
#include <QPainter>
#include <QtTest>

using namespace SetupCtrls;

// A panel derived from the radio panel: not a radio panel for the jumpers on it.
class TDerivedPanel : public TRadioPanel
{
    Q_OBJECT
public:
    using TRadioPanel::TRadioPanel;
};

namespace {

// Reference colours for the pixel checks; Probe and hasColour compare them by their packed RGB
// values, so only the red, green and blue parts must match.
const QColor black(0, 0, 0);
const QColor grey(128, 128, 128);
const QColor maroon(128, 0, 0);
const QColor yellow(255, 255, 0);
// The same colour in two forms: look() hands the toolkit form to the drawing code, and the probes
// expect the Qt form wherever the bar leaves the background showing.
const tk::TColor testBackground = tk::rgb(200, 220, 240);
const QColor background(200, 220, 240);

// The box (x1, y1, x2, y2): columns x1 to x2 - 1, rows y1 to y2 - 1.
QRect box(int x1, int y1, int x2, int y2) { return QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)); }

// Collects every pixel that differs from what was expected, so one failure names them all.
class Probe
{
public:
    // Keeps only a reference to the image, so the image must outlive the probe; the test functions
    // create both in the same scope.
    explicit Probe(const QImage &image) : m_image(image) {}

    // Records a mismatch instead of failing at once, so a single QVERIFY2 over faults() later
    // reports every wrong pixel with its coordinates, its label and both colour names.
    void expect(int x, int y, const QColor &colour, const QString &what)
    {
        // Points off the image are dropped rather than counted. For example, the closed two-pin
        // shunt fills the whole picture, so its "outside" probes land at x = -1 or y = size and
        // are ignored. Points in the skip region are dropped too.
        if (!m_image.rect().contains(x, y) || m_skip.contains(QPoint(x, y)))
            return;
        const QColor got = m_image.pixelColor(x, y);
        if (got.rgb() != colour.rgb())
            m_faults << QStringLiteral("(%1, %2) %3: %4 instead of %5").arg(x).arg(y).arg(what, got.name(), colour.name());
    }

    // The middle of each edge: `edge` on the edge, `inner` one pixel inside, `outside` one pixel out.
    void edges(const QRect &b, const QColor &edge, const QColor &inner, const QColor &outside, const QString &name)
    {
        // The midpoints of the box: for the bar box(1, 1, 33, 15), left 1 plus width 32 / 2 gives
        // mx = 17, and top 1 plus height 14 / 2 gives my = 8.
        const int mx = b.left() + b.width() / 2;
        const int my = b.top() + b.height() / 2;
        // dx and dy point outward from each side, so the edge pixel minus the step is one pixel
        // inside and plus the step is one pixel outside.
        const struct { int x, y, dx, dy; const char *side; } sides[] = {
            {b.left(), my, -1, 0, "left"}, {b.right(), my, 1, 0, "right"},
            {mx, b.top(), 0, -1, "top"}, {mx, b.bottom(), 0, 1, "bottom"}};
        for (const auto &s : sides) {
            expect(s.x, s.y, edge, QStringLiteral("%1, %2 edge").arg(name, QLatin1String(s.side)));
            expect(s.x - s.dx, s.y - s.dy, inner, QStringLiteral("%1, inside the %2 edge").arg(name, QLatin1String(s.side)));
            expect(s.x + s.dx, s.y + s.dy, outside, QStringLiteral("%1, outside the %2 edge").arg(name, QLatin1String(s.side)));
        }
    }

    // A rounded box: each corner pixel lies outside the shape, and the straight edges begin where
    // the corner ellipses (corner pixels wide and high) end.
    void roundedCorners(const QRect &b, int corner, const QColor &edge, const QColor &outside, const QString &name)
    {
        // The straight edge starts half the corner size in from each box corner. With corner 8, c
        // = 4, so for the bar's top-left pixel (1, 1) the edge colour is expected at (5, 1) and
        // (1, 5), and (1, 1) itself must show the outside colour.
        const int c = corner / 2;
        const QPoint corners[] = {b.topLeft(), b.topRight(), b.bottomLeft(), b.bottomRight()};
        for (const QPoint &p : corners) {
            // sx and sy step inward from the corner: +1 from the left or top side, -1 from the
            // right or bottom side.
            const int sx = p.x() == b.left() ? 1 : -1;
            const int sy = p.y() == b.top() ? 1 : -1;
            expect(p.x(), p.y(), outside, name + QStringLiteral(", corner"));
            expect(p.x() + sx * c, p.y(), edge, name + QStringLiteral(", end of corner along the edge"));
            expect(p.x(), p.y() + sy * c, edge, name + QStringLiteral(", end of corner down the side"));
        }
    }

    // Leaves the pixels of this area out of later checks (a shape drawn over them).
    void skip(const QRegion &region) { m_skip = region; }

    // An empty string means no pixel differed, and the tests check exactly that.
    QString faults() const { return m_faults.join(QLatin1Char('\n')); }

private:
    const QImage &m_image;
    QRegion m_skip;
    QStringList m_faults;
};

// Magenta never appears in the drawn pictures, so any pixel still magenta after drawing was never
// painted; borderNoneDrawsNoBlack and tinySizesPaintEveryPixel rely on this.
QImage upright(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    return image;
}

// A default Look with only the background and border style replaced. The background is set
// explicitly so the probes can tell it apart from the bar's grey.
JumperDrawing::Look look(tk::TBorderStyle border)
{
    JumperDrawing::Look l;
    l.background = testBackground;
    l.border = border;
    return l;
}

// Scans row by row and stops at the first match. It returns false for an empty image.
bool hasColour(const QImage &image, const QColor &colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour.rgb())
                return true;
    return false;
}

// What the control puts on the screen at one paint.
QImage paintOnce(TGraphicControl &control)
{
    // expandedTo gives a zero-sized control a 1x1 image, so QPainter always has a valid device.
    // That single pixel may stay magenta, which is why tinySizesPaintEveryPixel exempts empty
    // sizes.
    QImage screen(control.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    screen.fill(Qt::magenta);
    QPainter painter(&screen);
    // Calls Paint directly with no window, so tests can inspect one paint and the size swap it may
    // perform without any event loop.
    control.Paint(painter);
    return screen;
}

// Any kind other than "two" gives a three-pin jumper. The caller owns the result unless a parent
// is passed.
TGraphicControl *makeJumper(const QString &kind, QWidget *parent = nullptr)
{
    if (kind == QLatin1String("two"))
        return new TTwoJumper(parent);
    return new TThreeJumper(parent);
}

// Tries the two-pin class first and otherwise casts to the three-pin class, so it expects a jumper
// of one of those two classes.
bool swapPending(QWidget *jumper)
{
    if (auto *two = qobject_cast<TTwoJumper *>(jumper))
        return two->SwapPending();
    return qobject_cast<TThreeJumper *>(jumper)->SwapPending();
}

const QImage &resultBitmap(QWidget *jumper)
{
    if (auto *two = qobject_cast<TTwoJumper *>(jumper))
        return two->ResultBitmap();
    return qobject_cast<TThreeJumper *>(jumper)->ResultBitmap();
}

// The jumper's state as a number: Closed for the two-pin jumper, JumperState for the three-pin one.
int state(QWidget *jumper)
{
    // Closed becomes 0 or 1. The tests compare a freshly made jumper of either kind with 0, and
    // the three-pin jumper starts in jsOpen.
    if (auto *two = qobject_cast<TTwoJumper *>(jumper))
        return two->Closed();
    return qobject_cast<TThreeJumper *>(jumper)->JumperState();
}

// A top-level window that holds the jumpers, shown once they are in it.
struct Host
{
    // 200x120 leaves room for a jumper at the top left plus a second control moved to y = 40.
    Host() { window.resize(200, 120); }
    bool exposed()
    {
        // Shows the window first, so jumpers created with it as parent are laid out and painted
        // before the tests click or grab.
        window.show();
        // Returns false if the window is not exposed within the default timeout; every caller
        // wraps this in QVERIFY.
        return QTest::qWaitForWindowExposed(&window);
    }
    QWidget window;
};

} // namespace

class TestJumpers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testing::registerAll(); }

    void twoPinPicture_data();
    void twoPinPicture();
    void threePinPicture_data();
    void threePinPicture();
    void borderNoneDrawsNoBlack_data();
    void borderNoneDrawsNoBlack();
    void nearestSendsHalvesToEven();
    void tinySizesPaintEveryPixel();

    void orientation_data();
    void orientation();
    void sizeSwap_data();
    void sizeSwap();
    void sizeSwapOnScreen();
    void backgroundComesFromExactRadioPanel();

    void creationValues();
    void declaredJumpersKeepTheirSize();
    void settingCurrentValueAsksNoRepaint_data();
    void settingCurrentValueAsksNoRepaint();
    void allowOpen();

    void twoPinClicksToggle_data();
    void twoPinClicksToggle();
    void threePinClickCycle_data();
    void threePinClickCycle();
    void doubleClickChangesOnce_data();
    void doubleClickChangesOnce();
    void pressReleasedOutsideChangesNothing_data();
    void pressReleasedOutsideChangesNothing();
    void disabledIgnoresClicksAndLooksTheSame_data();
    void disabledIgnoresClicksAndLooksTheSame();

    void keysActAsClicks_data();
    void keysActAsClicks();
    void tabReachesAJumperAndAClickLeavesTheFocus_data();
    void tabReachesAJumperAndAClickLeavesTheFocus();
    void focusMarkShowsOnlyWhileFocused_data();
    void focusMarkShowsOnlyWhileFocused();
};

void TestJumpers::twoPinPicture_data()
{
    // Each row gives the picture size and state plus the expected geometry: the bar one pixel in
    // from every side, the corner size, and the two 6x6 pins.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("border");
    QTest::addColumn<QRect>("bar");
    QTest::addColumn<int>("corner");
    QTest::addColumn<QRect>("pin1");
    QTest::addColumn<QRect>("pin2");

    // Both border styles run through the same geometry; only the edge colours expected differ.
    for (int border : {int(tk::bsSingle), int(tk::bsNone)}) {
        const char *b = border == tk::bsSingle ? "bsSingle" : "bsNone";
        for (bool closed : {false, true}) {
            const char *c = closed ? "closed" : "open";
            // At 34x16 the pins occupy columns 8-13 and 20-25, eight columns from each end, and
            // rows 5-10, five rows from top and bottom; the corner is 8.
            QTest::addRow("34x16 %s %s", c, b) << QSize(34, 16) << closed << border << box(1, 1, 33, 15) << 8
                                              << box(8, 5, 14, 11) << box(20, 5, 26, 11);
            // At 34x18 the pins move down one row to rows 6-11, again centred, and the corner
            // grows to 9.
            QTest::addRow("34x18 %s %s", c, b) << QSize(34, 18) << closed << border << box(1, 1, 33, 17) << 9
                                              << box(8, 6, 14, 12) << box(20, 6, 26, 12);
        }
    }
}

void TestJumpers::twoPinPicture()
{
    QFETCH(QSize, size);
    QFETCH(bool, closed);
    QFETCH(int, border);
    QFETCH(QRect, bar);
    QFETCH(int, corner);
    QFETCH(QRect, pin1);
    QFETCH(QRect, pin2);

    // The picture is drawn upright straight into a magenta image, with no control involved.
    QImage image = upright(size);
    JumperDrawing::drawTwoPin(image, look(tk::TBorderStyle(border)), closed);
    Probe probe(image);
    const bool single = border == tk::bsSingle;
    if (closed) {
        // When closed, the shunt covers the whole picture. Its outer probes fall off the image and
        // are dropped, so only its edge and the maroon just inside are checked. The edge is black
        // with bsSingle and maroon with bsNone.
        const QRect shunt(QPoint(0, 0), size);
        probe.edges(shunt, single ? black : maroon, maroon, Qt::magenta, QStringLiteral("shunt"));
    } else {
        // When open, the bar has a grey interior and the background just outside it. With bsNone
        // its edge is also grey.
        probe.edges(bar, single ? black : grey, grey, background, QStringLiteral("bar"));
        probe.roundedCorners(bar, corner, single ? black : grey, background, QStringLiteral("bar"));
    }
    // The pins are solid yellow, edge and inside alike; just outside them is the shunt when closed
    // and the bar otherwise.
    const QColor underPins = closed ? maroon : grey;
    probe.edges(pin1, yellow, yellow, underPins, QStringLiteral("left pin"));
    probe.edges(pin2, yellow, yellow, underPins, QStringLiteral("right pin"));
    // Every wrong pixel of the row is listed in one failure message.
    QVERIFY2(probe.faults().isEmpty(), qPrintable(probe.faults()));
}

void TestJumpers::threePinPicture_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("jumperState");
    QTest::addColumn<int>("border");
    QTest::addColumn<QRect>("bar");
    QTest::addColumn<int>("corner");
    QTest::addColumn<QList<QRect>>("pins");
    QTest::addColumn<QRect>("shunt");

    // The three pins occupy columns 7-12, 18-23 and 30-35. pins18 is the same with each row one
    // lower, keeping them centred in the taller picture.
    const QList<QRect> pins16 = {box(7, 5, 13, 11), box(18, 5, 24, 11), box(30, 5, 36, 11)};
    const QList<QRect> pins18 = {box(7, 6, 13, 12), box(18, 6, 24, 12), box(30, 6, 36, 12)};
    for (int border : {int(tk::bsSingle), int(tk::bsNone)}) {
        const char *b = border == tk::bsSingle ? "bsSingle" : "bsNone";
        // A null shunt rectangle marks the open state, in which threePinPicture skips the shunt
        // checks.
        QTest::addRow("43x16 open %s", b) << QSize(43, 16) << int(jsOpen) << border << box(1, 1, 42, 15) << 8 << pins16 << QRect();
        // The left shunt spans columns 0-26 and the full height, covering pins 1 and 2.
        QTest::addRow("43x16 left %s", b) << QSize(43, 16) << int(jsLeft) << border << box(1, 1, 42, 15) << 8 << pins16
                                          << box(0, 0, 27, 16);
        // The right shunt spans columns 15-42, covering pins 2 and 3.
        QTest::addRow("43x16 right %s", b) << QSize(43, 16) << int(jsRight) << border << box(1, 1, 42, 15) << 8 << pins16
                                           << box(15, 0, 43, 16);
        QTest::addRow("43x18 open %s", b) << QSize(43, 18) << int(jsOpen) << border << box(1, 1, 42, 17) << 9 << pins18 << QRect();
        QTest::addRow("43x18 left %s", b) << QSize(43, 18) << int(jsLeft) << border << box(1, 1, 42, 17) << 9 << pins18
                                          << box(0, 0, 27, 18);
        QTest::addRow("43x18 right %s", b) << QSize(43, 18) << int(jsRight) << border << box(1, 1, 42, 17) << 9 << pins18
                                           << box(15, 0, 43, 18);
    }
}

void TestJumpers::threePinPicture()
{
    QFETCH(QSize, size);
    QFETCH(int, jumperState);
    QFETCH(int, border);
    QFETCH(QRect, bar);
    QFETCH(int, corner);
    QFETCH(QList<QRect>, pins);
    QFETCH(QRect, shunt);

    QImage image = upright(size);
    JumperDrawing::drawThreePin(image, look(tk::TBorderStyle(border)), TJumperState(jumperState));
    Probe probe(image);
    for (int i = 0; i < pins.size(); ++i)
        probe.edges(pins[i], yellow, yellow, shunt.contains(pins[i]) ? maroon : grey, QStringLiteral("pin %1").arg(i + 1));
    if (!shunt.isNull()) {
        // Black whatever the border style; beside it lies the bar.
        probe.edges(shunt, black, maroon, grey, QStringLiteral("shunt"));
        // The skip comes after the shunt's own checks because the region includes the shunt's edge
        // pixels. From here on, bar probes under the shunt, such as the bar's left edge in jsLeft,
        // are not judged.
        probe.skip(shunt);
    }
    // Unlike the shunt, the bar's edge colour depends on the border style.
    const QColor barEdge = border == tk::bsSingle ? black : grey;
    probe.edges(bar, barEdge, grey, background, QStringLiteral("bar"));
    probe.roundedCorners(bar, corner, barEdge, background, QStringLiteral("bar"));
    QVERIFY2(probe.faults().isEmpty(), qPrintable(probe.faults()));
}

void TestJumpers::borderNoneDrawsNoBlack_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("jumperState");
    QTest::newRow("two-pin open") << "two" << 0;
    QTest::newRow("two-pin closed") << "two" << 1;
    QTest::newRow("three-pin open") << "three" << int(jsOpen);
}

// Tests with bsNone across a horizontal two-pin size, a three-pin size and a vertical size drawn
// upright. No pixel may be black, and no pixel may be left unpainted.
void TestJumpers::borderNoneDrawsNoBlack()
{
    QFETCH(QString, kind);
    QFETCH(int, jumperState);
    for (const QSize size : {QSize(34, 16), QSize(43, 18), QSize(16, 34)}) {
        QImage image = upright(size);
        if (kind == QLatin1String("two"))
            JumperDrawing::drawTwoPin(image, look(tk::bsNone), jumperState != 0);
        else
            JumperDrawing::drawThreePin(image, look(tk::bsNone), TJumperState(jumperState));
        // The failing size is named in the message, since the loop runs all three sizes in one
        // row.
        QVERIFY2(!hasColour(image, black), qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
        // Magenta left over means some pixel was not painted.
        QVERIFY(!hasColour(image, Qt::magenta));
    }
}

void TestJumpers::nearestSendsHalvesToEven()
{
    // Exact halves go to the even neighbour: 2.5 to 2, 3.5 to 4, 4.5 to 4, and -0.5 to 0. Other
    // values round to the nearest integer, as 9.714 to 10 shows.
    QCOMPARE(JumperDrawing::nearest(2.5), 2);
    QCOMPARE(JumperDrawing::nearest(3.5), 4);
    QCOMPARE(JumperDrawing::nearest(4.5), 4);
    QCOMPARE(JumperDrawing::nearest(9.714), 10);
    QCOMPARE(JumperDrawing::nearest(-0.5), 0);
}

void TestJumpers::tinySizesPaintEveryPixel()
{
    // Shapes that shrink to nothing, or reach past the picture, are clipped, never written outside.
    for (const QString &kind : {QStringLiteral("two"), QStringLiteral("three")}) {
        // Sizes include empty, single-pixel and very thin or very short ones, where shapes derived
        // from the size can end up zero or negative.
        for (const QSize size : {QSize(0, 0), QSize(1, 1), QSize(2, 3), QSize(7, 2), QSize(3, 40)}) {
            // Iterates over every orientation value from otUp to otRight as integers.
            for (int o = otUp; o <= otRight; ++o) {
                QScopedPointer<TGraphicControl> jumper(makeJumper(kind));
                jumper->resize(size);
                // Set through the property system, the same way the form loader sets it.
                jumper->setProperty("Orientation", QVariant::fromValue(TOrientationType(o)));
                // A shunt is shown so the shunt shapes are exercised as well as the bar and pins.
                if (kind == QLatin1String("three"))
                    static_cast<TThreeJumper *>(jumper.data())->setJumperState(jsRight);
                else
                    static_cast<TTwoJumper *>(jumper.data())->setClosed(true);
                const QImage screen = paintOnce(*jumper);
                // An empty size paints into paintOnce's 1x1 fallback image, which may keep its
                // magenta.
                QVERIFY(size.isEmpty() || !hasColour(screen, Qt::magenta));
            }
        }
    }
}

void TestJumpers::orientation_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("controlSize");
    // For the three-pin jumper in jsLeft: a screen pixel on the shunt and one on the bar's other end.
    QTest::addColumn<QPoint>("onShunt");
    QTest::addColumn<QPoint>("onBar");

    // An odd height puts the two-pin jumper's pins off the middle row, so that no turn of its
    // picture looks like another.
    QTest::newRow("two-pin otUp") << "two" << int(otUp) << QSize(34, 17) << QPoint() << QPoint();
    QTest::newRow("two-pin otDown") << "two" << int(otDown) << QSize(34, 17) << QPoint() << QPoint();
    QTest::newRow("two-pin otLeft") << "two" << int(otLeft) << QSize(17, 34) << QPoint() << QPoint();
    QTest::newRow("two-pin otRight") << "two" << int(otRight) << QSize(17, 34) << QPoint() << QPoint();
    // The upright shunt covers the left end; a half turn puts it on the right, a quarter turn
    // counter-clockwise at the bottom, clockwise at the top.
    QTest::newRow("three-pin otUp") << "three" << int(otUp) << QSize(43, 16) << QPoint(3, 2) << QPoint(39, 8);
    QTest::newRow("three-pin otDown") << "three" << int(otDown) << QSize(43, 16) << QPoint(39, 2) << QPoint(3, 8);
    // otLeft maps (i, j) to (j, 42 - i): (2, 39) comes from work pixel (3, 2), on the shunt, and
    // (8, 3) from (39, 8), on the bar.
    QTest::newRow("three-pin otLeft") << "three" << int(otLeft) << QSize(16, 43) << QPoint(2, 39) << QPoint(8, 3);
    QTest::newRow("three-pin otRight") << "three" << int(otRight) << QSize(16, 43) << QPoint(2, 3) << QPoint(8, 39);
}

void TestJumpers::orientation()
{
    QFETCH(QString, kind);
    QFETCH(int, orientation);
    QFETCH(QSize, controlSize);
    QFETCH(QPoint, onShunt);
    QFETCH(QPoint, onBar);

    QScopedPointer<TGraphicControl> jumper(makeJumper(kind));
    jumper->resize(controlSize);
    jumper->setProperty("Orientation", QVariant::fromValue(TOrientationType(orientation)));
    // The two-pin jumper stays in its default open state; only the three-pin one gets a shunt,
    // which gives its turns a visible direction.
    if (kind == QLatin1String("three"))
        static_cast<TThreeJumper *>(jumper.data())->setJumperState(jsLeft);
    const QImage screen = paintOnce(*jumper);
    QCOMPARE(jumper->size(), controlSize); // never swapped at the first paint

    // The work bitmap holds the upright picture, whatever the orientation.
    const QSize uprightSize = orientation == otLeft || orientation == otRight ? controlSize.transposed() : controlSize;
    QImage expected = upright(uprightSize);
    // A default Look. The comparison with the work bitmap below holds only if an unparented jumper
    // with default properties paints with exactly these colours.
    JumperDrawing::Look l;
    if (kind == QLatin1String("two"))
        JumperDrawing::drawTwoPin(expected, l, false);
    else
        JumperDrawing::drawThreePin(expected, l, jsLeft);
    const QImage work = kind == QLatin1String("two") ? static_cast<TTwoJumper *>(jumper.data())->WorkBitmap()
                                                     : static_cast<TThreeJumper *>(jumper.data())->WorkBitmap();
    QCOMPARE(work, expected);

    const int bw = work.width();
    const int bh = work.height();
    QStringList faults;
    // Every work pixel is mapped to where its orientation puts it on screen: a half turn for
    // otDown, (j, bw - 1 - i) for otLeft, and (bh - 1 - j, i) for otRight. otUp keeps the
    // identity.
    for (int j = 0; j < bh; ++j) {
        for (int i = 0; i < bw; ++i) {
            QPoint to(i, j);
            switch (orientation) {
            case otDown: to = QPoint(bw - 1 - i, bh - 1 - j); break;
            case otLeft: to = QPoint(j, bw - 1 - i); break;
            case otRight: to = QPoint(bh - 1 - j, i); break;
            }
            // Only the first ten mismatches are kept, so a wholly wrong turn still gives a
            // readable message.
            if (screen.pixel(to) != work.pixel(i, j) && faults.size() < 10)
                faults << QStringLiteral("(%1, %2) -> (%3, %4)").arg(i).arg(j).arg(to.x()).arg(to.y());
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

    // The two-pin rows leave both points null and skip these colour checks.
    if (!onShunt.isNull()) {
        QCOMPARE(screen.pixelColor(onShunt), maroon);
        QCOMPARE(screen.pixelColor(onBar), grey);
    }
}

void TestJumpers::sizeSwap_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("declaredSize");
    QTest::addColumn<int>("declaredOrientation");
    // Pending is true only when the orientation moves between the horizontal pair (otUp, otDown)
    // and the vertical pair (otLeft, otRight).
    QTest::addColumn<QList<int>>("changes"); // orientations set after the first paint
    QTest::addColumn<bool>("pending");       // SwapPending before the next paint
    QTest::addColumn<QSize>("sizeAfter");    // after that paint

    for (const QString &kind : {QStringLiteral("two"), QStringLiteral("three")}) {
        const QSize h = kind == QLatin1String("two") ? QSize(34, 16) : QSize(43, 16);
        // The vertical size is the horizontal one transposed: 34x16 becomes 16x34 and 43x16
        // becomes 16x43.
        const QSize v = h.transposed();
        const QByteArray k = kind.toLatin1();
        QTest::addRow("%s: up to down keeps the size", k.data()) << kind << h << int(otUp) << QList<int>{otDown} << false << h;
        QTest::addRow("%s: up to right swaps", k.data()) << kind << h << int(otUp) << QList<int>{otRight} << true << v;
        QTest::addRow("%s: down to left swaps", k.data()) << kind << h << int(otDown) << QList<int>{otLeft} << true << v;
        QTest::addRow("%s: left to right keeps the size", k.data()) << kind << v << int(otLeft) << QList<int>{otRight} << false << v;
        QTest::addRow("%s: declared left, then down swaps", k.data()) << kind << v << int(otLeft) << QList<int>{otDown} << true << h;
        // otUp to otRight to otDown ends in the same pair it started in, so no swap is left
        // pending and the size stays.
        QTest::addRow("%s: there and back before a paint", k.data())
            << kind << h << int(otUp) << QList<int>{otRight, otDown} << false << h;
    }
}

void TestJumpers::sizeSwap()
{
    QFETCH(QString, kind);
    QFETCH(QSize, declaredSize);
    QFETCH(int, declaredOrientation);
    QFETCH(QList<int>, changes);
    QFETCH(bool, pending);
    QFETCH(QSize, sizeAfter);

    QScopedPointer<TGraphicControl> jumper(makeJumper(kind));
    jumper->resize(declaredSize);
    jumper->setProperty("Orientation", QVariant::fromValue(TOrientationType(declaredOrientation)));
    // This first paint must keep the declared size, whatever the orientation.
    paintOnce(*jumper);
    QCOMPARE(jumper->size(), declaredSize);
    QVERIFY(!swapPending(jumper.data()));

    // Changes applied between paints combine, so only where the orientation ends up decides
    // whether a swap is pending.
    for (int o : changes)
        jumper->setProperty("Orientation", QVariant::fromValue(TOrientationType(o)));
    QCOMPARE(swapPending(jumper.data()), pending);
    QCOMPARE(jumper->size(), declaredSize); // the size follows at the next paint only
    // This paint performs any pending swap and clears the flag.
    paintOnce(*jumper);
    QCOMPARE(jumper->size(), sizeAfter);
    QVERIFY(!swapPending(jumper.data()));
    // The paint at the new size shows the whole picture turned.
    const QImage screen = paintOnce(*jumper);
    QCOMPARE(jumper->size(), sizeAfter);
    QVERIFY(!hasColour(screen, Qt::magenta));
}

void TestJumpers::sizeSwapOnScreen()
{
    Host host;
    auto *jumper = new TThreeJumper(&host.window);
    jumper->setGeometry(10, 10, 43, 16);
    jumper->setJumperState(jsLeft);
    QVERIFY(host.exposed());
    // The orientation change below must come after the first paint; otherwise it would count as a
    // declared orientation, and no swap would follow.
    QTRY_VERIFY(jumper->PaintedOnce());

    jumper->setOrientation(otRight);
    // QTRY because the swap happens during a paint, which the event loop delivers later.
    QTRY_COMPARE(jumper->size(), QSize(16, 43));
    QTRY_COMPARE(jumper->ResultBitmap().size(), QSize(16, 43));
    // What is actually on screen, converted to RGB32 before comparing it with the result bitmap.
    const QImage shown = jumper->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, jumper->ResultBitmap());
    // (2, 3) maps to work pixel (3, 13), which lies inside the left shunt, as in the orientation
    // test.
    QCOMPARE(shown.pixelColor(2, 3), maroon); // clockwise: the shunt's end faces the top
}

void TestJumpers::backgroundComesFromExactRadioPanel()
{
    const tk::TColor panelColour = tk::rgb(10, 200, 30);
    const QColor buttonFace = tk::toQColor(tk::clBtnFace);
    // The test can only tell an inherited colour from the default if the panel colour differs from
    // clBtnFace.
    QVERIFY(buttonFace != tk::toQColor(panelColour));

    TRadioPanel panel;
    panel.setColor(panelColour);
    TDerivedPanel derived;
    derived.setColor(panelColour);
    QWidget plain;
    // Only an exact TRadioPanel passes on its colour. A subclass of it, and a plain widget, both
    // give clBtnFace.
    const struct { QWidget *parent; QColor colour; const char *what; } cases[] = {
        {&panel, tk::toQColor(panelColour), "radio panel"},
        {&derived, buttonFace, "derived panel"},
        {&plain, buttonFace, "plain widget"},
    };
    for (const auto &c : cases) {
        for (const QString &kind : {QStringLiteral("two"), QStringLiteral("three")}) {
            TGraphicControl *jumper = makeJumper(kind, c.parent);
            jumper->resize(34, 16);
            const QImage screen = paintOnce(*jumper);
            // (0, 0) is the rounded corner outside the bar, where the background shows in either
            // kind of jumper.
            QVERIFY2(screen.pixelColor(0, 0) == c.colour, c.what);
            // Deleted here so the jumper goes before its stack-allocated parent and does not pile
            // up across iterations.
            delete jumper;
        }
    }
}

void TestJumpers::creationValues()
{
    TTwoJumper two;
    // The default sizes are the upright 18-pixel-high ones, matching the 34x18 and 43x18 rows of
    // the picture tests.
    QCOMPARE(two.size(), QSize(34, 18));
    QCOMPARE(two.Orientation(), otUp);
    QCOMPARE(two.Closed(), false);
    QCOMPARE(two.BaseColor(), 8421504);
    QCOMPARE(two.JumperColor(), 128);
    QCOMPARE(two.PinColor(), 65535);
    QCOMPARE(two.BorderStyle(), tk::bsSingle);
    // No bitmap exists and no swap is pending until the first paint.
    QVERIFY(two.WorkBitmap().isNull() && two.ResultBitmap().isNull());
    QVERIFY(!two.SwapPending() && !two.PaintedOnce());
    QCOMPARE(two.focusPolicy(), Qt::TabFocus); // by Tab only: a click leaves the focus where it is

    TThreeJumper three;
    QCOMPARE(three.size(), QSize(43, 18));
    QCOMPARE(three.Orientation(), otUp);
    QCOMPARE(three.JumperState(), jsOpen);
    QCOMPARE(three.AllowOpen(), true);
    QCOMPARE(three.BaseColor(), 8421504);
    QCOMPARE(three.JumperColor(), 128);
    QCOMPARE(three.PinColor(), 65535);
    QCOMPARE(three.BorderStyle(), tk::bsSingle);
    QVERIFY(three.WorkBitmap().isNull() && three.ResultBitmap().isNull());
    QVERIFY(!three.SwapPending() && !three.PaintedOnce());
    QCOMPARE(three.focusPolicy(), Qt::TabFocus);
    // Two separate classes: neither passes for the other.
    QVERIFY(!qobject_cast<TTwoJumper *>(&three));
    QVERIFY(!qobject_cast<TThreeJumper *>(&two));
}

void TestJumpers::declaredJumpersKeepTheirSize()
{
    // Jumpers declared upright-turned come with their turned size: the orientation that the
    // reader sets asks for a swap, which the first paint drops.
    TForm form;
    // The declared sizes are already turned, 16x34 and 16x43. If the swap requested by the
    // orientation were carried out, it would wrongly transpose them back.
    tk::loadForm(&form, R"({
      "class": "TForm",
      "components": [
        { "class": "TRadioPanel", "name": "Panel", "properties": { "Visible": true, "Color": 65280 },
          "components": [
            { "class": "TTwoJumper", "name": "Two",
              "properties": { "Left": 4, "Top": 4, "Width": 16, "Height": 34, "Orientation": "otLeft",
                              "Closed": true, "BorderStyle": "bsNone", "JumperColor": 255 } },
            { "class": "TThreeJumper", "name": "Three",
              "properties": { "Left": 30, "Top": 4, "Width": 16, "Height": 43, "Orientation": "otRight",
                              "JumperState": "jsLeft", "AllowOpen": false } }
          ] }
      ] })", QStringLiteral("test"));
    auto *two = form.findChild<TTwoJumper *>(QStringLiteral("Two"));
    auto *three = form.findChild<TThreeJumper *>(QStringLiteral("Three"));
    QVERIFY(two && three);
    QCOMPARE(two->Orientation(), otLeft);
    QVERIFY(two->Closed());
    QCOMPARE(two->BorderStyle(), tk::bsNone);
    QCOMPARE(two->JumperColor(), 255);
    QCOMPARE(three->Orientation(), otRight);
    QCOMPARE(three->JumperState(), jsLeft);
    QVERIFY(!three->AllowOpen());
    // Before any paint both jumpers report a pending swap; the paint must drop it rather than
    // perform it.
    QVERIFY(two->SwapPending() && three->SwapPending());

    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_VERIFY(two->PaintedOnce() && three->PaintedOnce());
    QVERIFY(!two->SwapPending() && !three->SwapPending());
    QCOMPARE(two->size(), QSize(16, 34));
    QCOMPARE(three->size(), QSize(16, 43));
    // The work bitmap still holds the upright 34x16 picture, while the control keeps its declared
    // 16x34.
    QCOMPARE(two->WorkBitmap().size(), QSize(34, 16));
    QCOMPARE(two->ResultBitmap().pixelColor(0, 0), QColor(255, 0, 0)); // on the declared red shunt
    // Screen (0, 42) under otRight is work pixel (42, 15), the bottom-right corner of the upright
    // picture. That pixel lies outside both the bar and the left shunt, so it shows the exact
    // radio panel's background.
    QCOMPARE(three->ResultBitmap().pixelColor(0, 42), QColor(0, 255, 0)); // beside the bar: the panel's green
}

void TestJumpers::settingCurrentValueAsksNoRepaint_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("other");

    for (const QString &kind : {QStringLiteral("two"), QStringLiteral("three")}) {
        const QByteArray k = kind.toLatin1();
        if (kind == QLatin1String("two"))
            QTest::addRow("%s Closed", k.data()) << kind << QByteArray("Closed") << QVariant(true);
        else
            QTest::addRow("%s JumperState", k.data()) << kind << QByteArray("JumperState") << QVariant::fromValue(jsRight);
        QTest::addRow("%s BaseColor", k.data()) << kind << QByteArray("BaseColor") << QVariant(255);
        QTest::addRow("%s PinColor", k.data()) << kind << QByteArray("PinColor") << QVariant(255);
        QTest::addRow("%s JumperColor", k.data()) << kind << QByteArray("JumperColor") << QVariant(255);
        QTest::addRow("%s Orientation", k.data()) << kind << QByteArray("Orientation") << QVariant::fromValue(otDown);
        QTest::addRow("%s BorderStyle", k.data()) << kind << QByteArray("BorderStyle") << QVariant::fromValue(tk::bsNone);
        if (kind == QLatin1String("three"))
            QTest::addRow("%s AllowOpen", k.data()) << kind << QByteArray("AllowOpen") << QVariant(false);
    }
}

void TestJumpers::settingCurrentValueAsksNoRepaint()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, other);

    Host host;
    TGraphicControl *jumper = makeJumper(kind, &host.window);
    // paints.count is read as the number of paints the jumper has received since it was last
    // reset.
    testing::PaintCounter paints(jumper);
    QVERIFY(host.exposed());
    QTRY_VERIFY(paints.count > 0);
    // Lets any paints still queued from showing the window arrive before the counter is reset.
    QCoreApplication::processEvents();

    paints.count = 0;
    // Writing back the value just read must not queue a repaint. setProperty returns true because
    // the property exists on the class.
    QVERIFY(jumper->setProperty(property, jumper->property(property)));
    QCoreApplication::processEvents();
    QCOMPARE(paints.count, 0);

    // A different value must trigger a repaint. For Orientation, otDown keeps the horizontal size,
    // so no swap gets in the way.
    QVERIFY(jumper->setProperty(property, other));
    QVERIFY(jumper->property(property) != QVariant()); // readable after the change
    QTRY_VERIFY(paints.count > 0);
}

void TestJumpers::allowOpen()
{
    Host host;
    auto *jumper = new TThreeJumper(&host.window);
    testing::PaintCounter paints(jumper);
    QVERIFY(host.exposed());
    QTRY_VERIFY(jumper->PaintedOnce());
    QCoreApplication::processEvents();

    // Switching it off moves an open jumper to the left pair, and shows it.
    paints.count = 0;
    jumper->setAllowOpen(false);
    QCOMPARE(jumper->JumperState(), jsLeft);
    QTRY_VERIFY(paints.count > 0);
    // (2, 2) lies inside the left shunt, which spans columns 0-26 of the upright picture.
    QTRY_COMPARE(jumper->WorkBitmap().pixelColor(2, 2), maroon);

    // While it is off, jsOpen is refused without a repaint.
    QCoreApplication::processEvents();
    paints.count = 0;
    jumper->setJumperState(jsOpen);
    QCOMPARE(jumper->JumperState(), jsLeft);
    QCoreApplication::processEvents();
    QCOMPARE(paints.count, 0);

    // Switching it back on leaves the shunt where it is, and opens the way to jsOpen again.
    jumper->setAllowOpen(true);
    QCOMPARE(jumper->JumperState(), jsLeft);
    jumper->setJumperState(jsOpen);
    QCOMPARE(jumper->JumperState(), jsOpen);
}

void TestJumpers::twoPinClicksToggle_data()
{
    QTest::addColumn<QString>("parentClass");
    QTest::newRow("plain widget") << "QWidget";
    QTest::newRow("radio panel, radio off") << "TRadioPanel";
    QTest::newRow("class derived from the radio panel, radio on") << "TDerivedPanel";
}

void TestJumpers::twoPinClicksToggle()
{
    QFETCH(QString, parentClass);

    Host host;
    // The jumpers' parent is the bare window, an exact radio panel, or a derived panel with radio
    // switched on.
    QWidget *parent = &host.window;
    if (parentClass == QLatin1String("TRadioPanel")) {
        auto *panel = new TRadioPanel(&host.window);
        panel->show();
        parent = panel;
    } else if (parentClass == QLatin1String("TDerivedPanel")) {
        auto *panel = new TDerivedPanel(&host.window);
        panel->setRadioEnabled(true);
        panel->show();
        parent = panel;
    }
    auto *jumper = new TTwoJumper(parent);
    auto *sibling = new TTwoJumper(parent);
    sibling->move(0, 40);
    // The sibling starts closed. In every row it must stay closed, so clicks on one jumper never
    // affect its neighbour.
    sibling->setClosed(true);
    QList<bool> seen;
    // OnClick runs after the toggle, so it records the new state.
    jumper->OnClick = [&](QObject *sender) {
        QCOMPARE(sender, jumper);
        seen << jumper->Closed();
    };
    QVERIFY(host.exposed());

    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(jumper, Qt::LeftButton, {}, QPoint(17, 9));
    QCOMPARE(seen, (QList<bool>{true, false, true}));
    QVERIFY(sibling->Closed());
    // After three toggles the jumper is closed, and its upright picture shows the shunt at (2, 2).
    QTRY_COMPARE(jumper->WorkBitmap().pixelColor(2, 2), maroon); // the picture follows
}

void TestJumpers::threePinClickCycle_data()
{
    QTest::addColumn<bool>("allowOpen");
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<int>>("seen");
    // With AllowOpen the cycle runs jsOpen, jsLeft, jsRight and back to jsOpen. Without it, the
    // state alternates between jsLeft and jsRight.
    QTest::newRow("from open") << true << int(jsOpen) << QList<int>{jsLeft, jsRight, jsOpen};
    QTest::newRow("from left") << true << int(jsLeft) << QList<int>{jsRight, jsOpen, jsLeft};
    QTest::newRow("without open") << false << int(jsLeft) << QList<int>{jsRight, jsLeft, jsRight};
}

void TestJumpers::threePinClickCycle()
{
    QFETCH(bool, allowOpen);
    QFETCH(int, start);
    QFETCH(QList<int>, seen);

    Host host;
    auto *jumper = new TThreeJumper(&host.window);
    // The state is set before AllowOpen. Every row starts from jsLeft whenever AllowOpen is false,
    // so switching it off does not move the shunt.
    jumper->setJumperState(TJumperState(start));
    jumper->setAllowOpen(allowOpen);
    QList<int> states;
    // Records the state seen in OnClick after each click.
    jumper->OnClick = [&](QObject *sender) { states << qobject_cast<TThreeJumper *>(sender)->JumperState(); };
    QVERIFY(host.exposed());

    // Where the click lands does not matter.
    for (const QPoint at : {QPoint(2, 2), QPoint(40, 15), QPoint(21, 9)})
        QTest::mouseClick(jumper, Qt::LeftButton, {}, at);
    QCOMPARE(states, seen);
}

void TestJumpers::doubleClickChangesOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("throughWindow");
    QTest::addColumn<int>("after");
    QTest::newRow("two-pin, widget events") << "two" << false << 1;
    QTest::newRow("three-pin, widget events") << "three" << false << int(jsLeft);
    QTest::newRow("two-pin, window system") << "two" << true << 1;
    QTest::newRow("three-pin, window system") << "three" << true << int(jsLeft);
}

void TestJumpers::doubleClickChangesOnce()
{
    QFETCH(QString, kind);
    QFETCH(bool, throughWindow);
    QFETCH(int, after);

    Host host;
    TGraphicControl *jumper = makeJumper(kind, &host.window);
    jumper->move(20, 20);
    int calls = 0;
    jumper->OnClick = [&](QObject *) { ++calls; };
    QVERIFY(host.exposed());

    // Both paths deliver two presses; the jumper must change state once and report one OnClick.
    const QPoint at(5, 5);
    if (throughWindow) {
        // The platform layer turns the second press into a double click.
        QTest::mouseDClick(host.window.windowHandle(), Qt::LeftButton, {}, jumper->mapTo(&host.window, at));
    } else {
        // What a widget receives of a double click: press, release, double click, release.
        QTest::mouseClick(jumper, Qt::LeftButton, {}, at);
        // Qt turns the second press into a double-click event.
        QTest::mouseDClick(jumper, Qt::LeftButton, {}, at);
        // The final release must not count as another click.
        QTest::mouseRelease(jumper, Qt::LeftButton, {}, at);
    }
    // One change from the starting state: closed for the two-pin jumper, jsLeft for the three-pin
    // one.
    QCOMPARE(state(jumper), after);
    QCOMPARE(calls, 1);
}

void TestJumpers::pressReleasedOutsideChangesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("two-pin") << "two";
    QTest::newRow("three-pin") << "three";
}

void TestJumpers::pressReleasedOutsideChangesNothing()
{
    QFETCH(QString, kind);

    Host host;
    TGraphicControl *jumper = makeJumper(kind, &host.window);
    int calls = 0;
    jumper->OnClick = [&](QObject *) { ++calls; };
    QVERIFY(host.exposed());

    // Pressed inside and released three pixels past the right edge.
    QTest::mousePress(jumper, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(jumper, Qt::LeftButton, {}, QPoint(jumper->width() + 3, 5));
    // The release outside cancels the click, so the jumper keeps its starting state.
    QCOMPARE(state(jumper), 0);
    QCOMPARE(calls, 0);
    // The next full click counts again.
    QTest::mouseClick(jumper, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(state(jumper), 1);
    QCOMPARE(calls, 1);
}

void TestJumpers::disabledIgnoresClicksAndLooksTheSame_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("two-pin") << "two";
    QTest::newRow("three-pin") << "three";
}

void TestJumpers::disabledIgnoresClicksAndLooksTheSame()
{
    QFETCH(QString, kind);

    Host host;
    TGraphicControl *enabled = makeJumper(kind, &host.window);
    TGraphicControl *disabled = makeJumper(kind, &host.window);
    disabled->move(0, 40);
    disabled->setEnabled(false);
    int calls = 0;
    disabled->OnClick = [&](QObject *) { ++calls; };
    QVERIFY(host.exposed());

    // Clicks are sent to the window at the disabled jumper's position, so the event goes through
    // normal delivery rather than straight to the widget.
    const QPoint at = disabled->mapTo(&host.window, QPoint(5, 5));
    QTest::mouseClick(host.window.windowHandle(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(host.window.windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(state(disabled), 0);
    QCOMPARE(calls, 0);
    // A disabled jumper draws the same picture as an enabled one in the same state; it gets no
    // greyed look.
    QCOMPARE(disabled->grab().toImage(), enabled->grab().toImage());
}

void TestJumpers::keysActAsClicks_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // Space, with or without the keypad modifier, acts as a click on either kind. On the three-pin
    // jumper the four arrow keys do too. Other keys and modified presses, such as Ctrl+Space or
    // Shift+Right, change nothing.
    QTest::addColumn<int>("after"); // the state after the key, from 0; 0 with no click
    QTest::newRow("two-pin, Space") << "two" << int(Qt::Key_Space) << 0 << 1;
    QTest::newRow("two-pin, keypad Space") << "two" << int(Qt::Key_Space) << int(Qt::KeypadModifier) << 1;
    QTest::newRow("two-pin, Right") << "two" << int(Qt::Key_Right) << 0 << 0;
    QTest::newRow("two-pin, Return") << "two" << int(Qt::Key_Return) << 0 << 0;
    QTest::newRow("two-pin, Ctrl+Space") << "two" << int(Qt::Key_Space) << int(Qt::ControlModifier) << 0;
    QTest::newRow("three-pin, Space") << "three" << int(Qt::Key_Space) << 0 << int(jsLeft);
    // Structured bindings over name/key pairs give one row per arrow key.
    for (const auto &[name, key] : {std::pair{"Left", Qt::Key_Left}, {"Right", Qt::Key_Right}, {"Up", Qt::Key_Up},
                                    {"Down", Qt::Key_Down}})
        QTest::addRow("three-pin, %s", name) << "three" << int(key) << 0 << int(jsLeft);
    QTest::newRow("three-pin, x") << "three" << int(Qt::Key_X) << 0 << 0;
    QTest::newRow("three-pin, Shift+Right") << "three" << int(Qt::Key_Right) << int(Qt::ShiftModifier) << 0;
}

void TestJumpers::keysActAsClicks()
{
    QFETCH(QString, kind);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, after);

    Host host;
    TGraphicControl *jumper = makeJumper(kind, &host.window);
    QList<int> seen;
    jumper->OnClick = [&](QObject *sender) { seen.append(state(static_cast<QWidget *>(sender))); };
    QVERIFY(host.exposed());

    // Sent straight to the jumper, so this works without keyboard focus.
    QTest::keyClick(jumper, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(state(jumper), after);
    // When no click happens, OnClick must not be called at all.
    QCOMPARE(seen, after ? QList<int>{after} : QList<int>{}); // OnClick sees the new state
    // A held key repeats: the jumper moves once.
    if (after) {
        // The last constructor argument marks the event as auto-repeated. Such repeats must be
        // ignored, or holding Space would keep toggling the jumper.
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), QString(), true);
        QApplication::sendEvent(jumper, &repeat);
        QCOMPARE(state(jumper), after);
    }
}

void TestJumpers::tabReachesAJumperAndAClickLeavesTheFocus_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("two-pin") << "two";
    QTest::newRow("three-pin") << "three";
}

void TestJumpers::tabReachesAJumperAndAClickLeavesTheFocus()
{
    QFETCH(QString, kind);

    Host host;
    // Created first, so it comes before the jumper in the tab order.
    auto *field = new QLineEdit(&host.window);
    TGraphicControl *jumper = makeJumper(kind, &host.window);
    jumper->move(0, 40);
    QVERIFY(host.exposed());
    host.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&host.window));
    field->setFocus();
    QCOMPARE(jumper->focusPolicy(), Qt::TabFocus);

    // A mouse click through the window changes the state, but with the Qt::TabFocus policy it
    // leaves the focus in the line edit.
    QTest::mouseClick(host.window.windowHandle(), Qt::LeftButton, {}, jumper->mapTo(&host.window, QPoint(5, 5)));
    QCOMPARE(state(jumper), 1);
    QCOMPARE(QApplication::focusWidget(), field);

    // Tab from the line edit reaches the jumper.
    QTest::keyClick(field, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), jumper);
    QTest::keyClick(jumper, Qt::Key_Space);
    // The second click: the two-pin jumper opens again, and the three-pin one goes from jsLeft to
    // jsRight.
    QCOMPARE(state(jumper), kind == QLatin1String("two") ? 0 : int(jsRight));
    // Shift+Backtab takes the focus back to the line edit.
    QTest::keyClick(jumper, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), field);
}

void TestJumpers::focusMarkShowsOnlyWhileFocused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("orientation");
    QTest::newRow("two-pin") << "two" << int(otUp);
    QTest::newRow("three-pin") << "three" << int(otUp);
    // The turned row checks that the mark follows the control's turned size, not the upright
    // picture.
    QTest::newRow("two-pin, turned") << "two" << int(otLeft);
}

void TestJumpers::focusMarkShowsOnlyWhileFocused()
{
    QFETCH(QString, kind);
    QFETCH(int, orientation);

    Host host;
    auto *field = new QLineEdit(&host.window);
    TGraphicControl *jumper = makeJumper(kind, &host.window);
    const bool vertical = JumperDrawing::isVertical(TOrientationType(orientation));
    // The height and width are swapped for vertical orientations, so the size matches the
    // orientation and no swap is pending.
    jumper->setGeometry(10, 40, vertical ? 18 : 43, vertical ? 43 : 18);
    jumper->setProperty("Orientation", QVariant::fromValue(TOrientationType(orientation)));
    QVERIFY(host.exposed());
    host.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&host.window));
    field->setFocus();

    // The jumper's on-screen image, converted to RGB32 so it can be compared with the bitmaps.
    const auto shown = [&] { return jumper->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const QImage unfocused = shown();
    // Without focus, the screen shows exactly the result bitmap.
    QCOMPARE(unfocused, resultBitmap(jumper));

    // A focus that code sets draws no mark, as the platform styles draw no focus frame for it.
    jumper->setFocus();
    QCOMPARE(shown(), unfocused);
    field->setFocus();
    // Focus gained through Tab, unlike setFocus above, must draw the mark.
    QTest::keyClick(field, Qt::Key_Tab);
    QVERIFY(jumper->hasFocus());
    const QImage marked = shown();
    QCOMPARE(resultBitmap(jumper), unfocused); // the bitmaps never carry the mark
    const QColor mark = jumper->palette().color(QPalette::Active, QPalette::Highlight);
    // The mark colour must not already appear in the picture; otherwise a missing mark could pass
    // unnoticed.
    QVERIFY(!hasColour(unfocused, mark));
    const int w = marked.width(), h = marked.height();
    // The mark is a band FocusMarkWidth pixels wide along all four sides, in the active Highlight
    // colour. Every pixel inside the band must be unchanged from the unfocused image.
    const int e = JumperDrawing::FocusMarkWidth;
    Probe probe(marked);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool onMark = x < e || y < e || x >= w - e || y >= h - e;
            probe.expect(x, y, onMark ? mark : unfocused.pixelColor(x, y), onMark ? "focus mark" : "picture");
        }
    QVERIFY2(probe.faults().isEmpty(), qPrintable(probe.faults()));

    // Once the focus leaves, the mark disappears and the screen matches the unfocused image again.
    field->setFocus();
    QCOMPARE(shown(), unfocused);
}

// Creates the application object that the widget tests need and runs every private slot above.
QTEST_MAIN(TestJumpers)
#include "tst_jumpers.moc"
