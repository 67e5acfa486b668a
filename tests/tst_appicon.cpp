// SPDX-License-Identifier: MIT
// The guide's icon: at every size of the icon theme both jumper blocks show three pins, the shunts
// sit left above and right below, and the corners stay transparent; the SVG's jumper rectangles
// cover exactly the jumper pixels of the 256-pixel picture, each in its colour.
#include "app/appicon.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

const QRgb maroon = qRgb(128, 0, 0);
const QRgb yellow = qRgb(255, 255, 0);
const QRgb grey = qRgb(128, 128, 128);
const QRgb black = qRgb(0, 0, 0);

// The number of 4-connected areas of the colour.
int areas(const QImage &image, QRgb colour)
{
    // The visited mask keeps one bit per pixel, and fill(0) starts every pixel as not yet reached.
    QImage seen(image.size(), QImage::Format_Mono);
    seen.fill(0);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Pixels of another colour, and pixels already reached from an earlier seed, are
            // skipped. So each pixel of the colour that is still unseen here begins exactly one
            // new area.
            if (image.pixel(x, y) != colour || seen.pixelIndex(x, y))
                continue;
            ++count;
            // The flood fill runs depth first on an explicit stack: takeLast pops the newest
            // point. This keeps the depth of a large area, as at 256 pixels, off the call stack.
            QList<QPoint> todo{{x, y}};
            // A pixel is marked when it is pushed, not when it is popped, so it can enter the
            // stack at most once.
            seen.setPixel(x, y, 1);
            while (!todo.isEmpty()) {
                const QPoint p = todo.takeLast();
                // Only the four side neighbours join an area. Yellow pixels at (0,0) and (1,1),
                // which touch only at a corner, therefore count as 2 areas.
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    // The bounds check comes first, so pixel() is never read outside the image at
                    // the edges.
                    if (image.rect().contains(q) && image.pixel(q) == colour && !seen.pixelIndex(q)) {
                        seen.setPixel(q, 1);
                        todo.append(q);
                    }
                }
            }
        }
    }
    return count;
}

bool has(const QImage &image, const QRect &area, QRgb colour)
{
    // Both bounds are inclusive, through bottom() and right(), and the search stops at the first
    // pixel of the colour. An empty rectangle yields false.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == colour)
                return true;
    return false;
}

} // namespace

class TestAppIcon : public QObject
{
    Q_OBJECT
private slots:
    void picture_data()
    {
        QTest::addColumn<int>("size");
        // There is one row per entry of appIconSizes, named by its size, so a failure names the
        // size that broke.
        for (int size : app::appIconSizes)
            QTest::addRow("%d", size) << size;
    }

    void picture()
    {
        QFETCH(int, size);
        const QImage icon = app::drawAppIcon(size);
        QCOMPARE(icon.size(), QSize(size, size));
        // The format is part of the contract: windowIconHoldsThePictures compares pixmaps against
        // this exact ARGB32 picture.
        QCOMPARE(icon.format(), QImage::Format_ARGB32);
        for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
            QCOMPARE(qAlpha(icon.pixel(corner)), 0);
        // Six yellow areas are the three pins of each of the two jumper blocks. A pin that merges
        // with its neighbour, or that splits in two, changes the count.
        QCOMPARE(areas(icon, yellow), 6);
        // For odd sizes the right and lower quadrants take the extra column and row. For example,
        // size 17 gives half 8, so the left column spans 0..7 and the right spans 8..16.
        const int half = size / 2;
        const QRect upperLeft(0, 0, half, half), upperRight(half, 0, size - half, half);
        const QRect lowerLeft(0, half, half, size - half), lowerRight(half, half, size - half, size - half);
        // The upper-left and lower-right quadrants must hold maroon and no grey, while the other
        // two must hold grey.
        QVERIFY(has(icon, upperLeft, maroon));
        QVERIFY(!has(icon, upperLeft, grey));
        QVERIFY(has(icon, upperRight, grey));
        QVERIFY(has(icon, lowerLeft, grey));
        QVERIFY(!has(icon, lowerRight, grey));
        QVERIFY(has(icon, lowerRight, maroon));
    }

    // The window system gets the pictures themselves, every size up to 128 pixels, pixel for pixel.
    void windowIconHoldsThePictures()
    {
        const QIcon icon = app::appIcon();
        QList<QSize> expected;
        // The expected list follows the order of appIconSizes, because QCOMPARE on lists also
        // checks order. Only sizes up to 128 should reach the icon.
        for (int size : app::appIconSizes)
            if (size <= 128)
                expected.append(QSize(size, size));
        QCOMPARE(icon.availableSizes(), expected);
        for (const QSize size : expected) {
            // The pixmap round trip may come back in another format, so it is converted to ARGB32
            // before the comparison with the freshly drawn picture.
            const QImage shown = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(shown, app::drawAppIcon(size.width()));
        }
    }

    void svgMatchesThePicture()
    {
        const QByteArray svg = app::appIconSvg();
        const QImage icon = app::drawAppIcon(256);
        // This mask records every pixel that some rectangle has painted. It catches overlaps
        // during the parse and gaps in the final sweep.
        QImage covered(icon.size(), QImage::Format_Mono);
        covered.fill(0);
        QXmlStreamReader xml(svg);
        // depth counts the open elements, so 1 is the root. inJumpers is true between a g start
        // tag and its end tag.
        int depth = 0, rects = 0;
        bool inJumpers = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                ++depth;
                const QXmlStreamAttributes a = xml.attributes();
                if (depth == 1) {
                    QCOMPARE(xml.name(), QLatin1String("svg"));
                    // This viewBox makes one SVG unit one pixel of the 256-pixel picture, so
                    // rectangle coordinates can index the image directly.
                    QCOMPARE(a.value(QLatin1String("viewBox")), QLatin1String("0 0 256 256"));
                } else if (xml.name() == QLatin1String("g")) {
                    inJumpers = true;
                } else if (inJumpers && xml.name() == QLatin1String("rect")) {
                    ++rects;
                    // A missing or non-numeric attribute converts to 0. A rectangle without a
                    // width thus becomes empty and fails the check below.
                    const QRect r(a.value(QLatin1String("x")).toInt(), a.value(QLatin1String("y")).toInt(),
                                  a.value(QLatin1String("width")).toInt(), a.value(QLatin1String("height")).toInt());
                    // The fill is parsed as a colour name with full alpha, matching qRgb. For
                    // example, a fill of #800000 yields the maroon constant.
                    const QRgb fill = QColor(a.value(QLatin1String("fill")).toString()).rgb();
                    QVERIFY2(icon.rect().contains(r) && !r.isEmpty(), qPrintable(xml.text().toString()));
                    for (int y = r.top(); y <= r.bottom(); ++y) {
                        for (int x = r.left(); x <= r.right(); ++x) {
                            // A pixel reached a second time means two rectangles overlap. The
                            // message names it as "x,y twice".
                            QVERIFY2(!covered.pixelIndex(x, y), qPrintable(QStringLiteral("%1,%2 twice").arg(x).arg(y)));
                            // Every pixel a rectangle covers must already have exactly that colour
                            // in the drawn picture.
                            QCOMPARE(icon.pixel(x, y), fill);
                            covered.setPixel(x, y, 1);
                        }
                    }
                }
            } else if (xml.isEndElement()) {
                --depth;
                if (xml.name() == QLatin1String("g"))
                    inJumpers = false;
            }
        }
        // After a parse error atEnd() turns true, so without this check a broken SVG would pass
        // with only the rectangles read so far.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // This rules out a pass with nothing checked, for instance when the jumper rectangles sit
        // outside any g element.
        QVERIFY(rects > 0);
        // Every pixel of the jumpers' colours is drawn by some rectangle.
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x) {
                const QRgb p = icon.pixel(x, y);
                // Only the four listed colours must be covered. Pixels of any other colour may lie
                // outside every rectangle.
                if (p == maroon || p == yellow || p == grey || p == black)
                    QVERIFY2(covered.pixelIndex(x, y), qPrintable(QStringLiteral("%1,%2 not drawn").arg(x).arg(y)));
            }
        }
    }
};

QTEST_MAIN(TestAppIcon)
#include "tst_appicon.moc"
