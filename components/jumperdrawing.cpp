// SPDX-License-Identifier: MIT
#include "components/jumperdrawing.h"

#include "components/radiopanel.h"

#include <QPainter>
#include <QTransform>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using SetupCtrls::TJumperState;
using SetupCtrls::TOrientationType;

namespace JumperDrawing {

namespace {

// The shapes are rasterised here rather than by QPainter: its aliased curves are not symmetric, and
// the pictures must cover exactly the pixels of their boxes, the same on every platform. A pixel
// belongs to a shape when its centre lies inside; the outline is every pixel of the shape with a
// side neighbour outside it, so it is one pixel wide and lies inside the box.
// Inside a rounded rectangle whose corner ellipses have the radii rx and ry (0: square corners).
bool insideRounded(const Box &b, double rx, double ry, int x, int y)
{
    if (x < b.x1 || x >= b.x2 || y < b.y1 || y >= b.y2)
        return false;
    if (rx <= 0 || ry <= 0)
        return true;
    const double px = x + 0.5;
    const double py = y + 0.5;
    double cx = px;
    double cy = py;
    if (px < b.x1 + rx)
        cx = b.x1 + rx;
    else if (px > b.x2 - rx)
        cx = b.x2 - rx;
    if (py < b.y1 + ry)
        cy = b.y1 + ry;
    else if (py > b.y2 - ry)
        cy = b.y2 - ry;
    const double dx = (px - cx) / rx;
    const double dy = (py - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
}

void drawShape(QImage &image, const Shape &shape)
{
    const Box &b = shape.box;
    if (b.empty())
        return;
    const QRgb fillRgb = shape.fill.rgb();
    const QRgb outlineRgb = shape.outlined ? shape.outline.rgb() : fillRgb;
    const double rx = shape.rx;
    const double ry = shape.ry;
    const int left = std::max(b.x1, 0);
    const int right = std::min(b.x2, image.width());
    const int top = std::max(b.y1, 0);
    const int bottom = std::min(b.y2, image.height());
    if (left >= right)
        return;
    // Whether the pixels of the rows above, at and below y lie inside, from the column left of
    // `left` to the one right of `right`: each pixel is asked once, not once more for every neighbour.
    const int width = right - left + 2;
    std::vector<char> rows(3 * std::size_t(width));
    char *above = rows.data();
    char *here = above + width;
    char *below = here + width;
    const auto insideRow = [&](char *row, int y) {
        for (int i = 0; i < width; ++i)
            row[i] = insideRounded(b, rx, ry, left - 1 + i, y);
    };
    insideRow(above, top - 1);
    insideRow(here, top);
    for (int y = top; y < bottom; ++y) {
        insideRow(below, y + 1);
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = left; x < right; ++x) {
            const int i = x - left + 1;
            if (!here[i])
                continue;
            const bool edge = shape.outlined && (!here[i - 1] || !here[i + 1] || !above[i] || !below[i]);
            line[x] = edge ? outlineRgb : fillRgb;
        }
        std::swap(above, here);
        std::swap(here, below); // the old row above is overwritten as the next row below
    }
}

Shape rectangle(const Box &b, const QColor &outline, const QColor &fill) { return {b, 0, 0, true, outline, fill}; }

// Corner ellipses `corner` pixels wide and high.
Shape roundRect(const Box &b, int corner, const QColor &outline, const QColor &fill)
{
    return {b, corner / 2.0, corner / 2.0, true, outline, fill};
}

Shape ellipse(const Box &b, const QColor &fill)
{
    return {b, (b.x2 - b.x1) / 2.0, (b.y2 - b.y1) / 2.0, false, fill, fill};
}

QColor colour(tk::TColor c) { return tk::toQColor(c); }
QColor outlineColour(const Look &look, tk::TColor fill)
{
    return look.border == tk::bsSingle ? QColor(Qt::black) : colour(fill);
}

Shape background(QSize size, const Look &look)
{
    const QColor bg = colour(look.background);
    return rectangle({0, 0, size.width(), size.height()}, bg, bg);
}

Shape headerBar(QSize size, const Look &look)
{
    const int bw = size.width();
    const int bh = size.height();
    return roundRect({1, 1, bw - 1, bh - 1}, bh / 2, outlineColour(look, look.base), colour(look.base));
}

void pin(Shapes &shapes, const Look &look, int cx, int cy, int r)
{
    if (r > 0)
        shapes.push_back(ellipse({cx - r, cy - r, cx + r, cy + r}, colour(look.pin)));
}

void drawShapes(QImage &work, const Shapes &shapes)
{
    for (const Shape &shape : shapes)
        drawShape(work, shape);
}

} // namespace

int nearest(double x) { return int(std::nearbyint(x)); }

bool isVertical(TOrientationType orientation)
{
    return orientation == SetupCtrls::otLeft || orientation == SetupCtrls::otRight;
}

bool changesPair(TOrientationType from, TOrientationType to) { return isVertical(from) != isVertical(to); }

QSize workSize(QSize control, TOrientationType orientation)
{
    return isVertical(orientation) ? control.transposed() : control;
}

tk::TColor backgroundOf(const QWidget *control)
{
    const QWidget *parent = control->parentWidget();
    if (tk::isExactly(parent, "TRadioPanel"))
        return static_cast<const TRadioPanel *>(parent)->Color();
    return tk::clBtnFace;
}

Shapes twoPinShapes(QSize size, const Look &look, bool closed)
{
    const int bw = size.width();
    const int bh = size.height();
    Shapes shapes{background(size, look)};
    if (closed)
        shapes.push_back(rectangle({0, 0, bw, bh}, outlineColour(look, look.jumper), colour(look.jumper)));
    else
        shapes.push_back(headerBar(size, look));
    const int a = nearest(bw / 3.5);
    const int p = a + 1;
    const int r = std::min(a / 3, nearest(bh / 4.0));
    const int cy = bh / 2;
    pin(shapes, look, p, cy, r);
    pin(shapes, look, bw - p, cy, r);
    return shapes;
}

Shapes threePinShapes(QSize size, const Look &look, TJumperState state)
{
    const int bw = size.width();
    const int bh = size.height();
    Shapes shapes{background(size, look)};
    const int a = nearest((bw - 2) / 4.5);
    const int p = a + 1;
    const int r = std::min(a / 3, nearest((bh - 2) / 4.0));
    const int cy = bh / 2;
    const int cx = bw / 2;
    const int g = cx - p + 2;
    const int h = g / 2;
    shapes.push_back(headerBar(size, look));
    // The shunt keeps its black edge whatever the border style: it must stand out from the bar.
    if (state == SetupCtrls::jsLeft)
        shapes.push_back(rectangle({0, 0, cx + h, bh}, Qt::black, colour(look.jumper)));
    else if (state == SetupCtrls::jsRight)
        shapes.push_back(rectangle({cx - h, 0, bw, bh}, Qt::black, colour(look.jumper)));
    pin(shapes, look, p, cy, r);
    pin(shapes, look, cx, cy, r);
    pin(shapes, look, bw - p, cy, r);
    return shapes;
}

void drawTwoPin(QImage &work, const Look &look, bool closed) { drawShapes(work, twoPinShapes(work.size(), look, closed)); }

void drawThreePin(QImage &work, const Look &look, TJumperState state)
{
    drawShapes(work, threePinShapes(work.size(), look, state));
}

QTransform turning(QSize upright, TOrientationType orientation)
{
    // The continuous form of turned(): the pixel (i, j) goes to the one whose box the turned box of
    // (i, j) covers.
    const qreal bw = upright.width();
    const qreal bh = upright.height();
    switch (orientation) {
    case SetupCtrls::otUp: break;
    case SetupCtrls::otDown: return QTransform(-1, 0, 0, -1, bw, bh);
    case SetupCtrls::otLeft: return QTransform(0, -1, 1, 0, 0, bw);
    case SetupCtrls::otRight: return QTransform(0, 1, -1, 0, bh, 0);
    }
    return QTransform();
}

void paintShapes(QPainter &painter, const Shapes &shapes)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    for (const Shape &shape : shapes) {
        const Box &b = shape.box;
        if (b.empty())
            continue;
        const QRectF box(b.x1, b.y1, b.x2 - b.x1, b.y2 - b.y1);
        const auto fillRounded = [&painter](const QRectF &r, qreal rx, qreal ry, const QColor &c) {
            if (r.isEmpty())
                return;
            painter.setBrush(c);
            if (rx > 0 && ry > 0)
                painter.drawRoundedRect(r, std::min(rx, r.width() / 2), std::min(ry, r.height() / 2));
            else
                painter.drawRect(r);
        };
        if (shape.outlined && shape.outline != shape.fill) {
            // The outline is one unit wide inside the box, as on the bitmap.
            fillRounded(box, shape.rx, shape.ry, shape.outline);
            fillRounded(box.adjusted(1, 1, -1, -1), shape.rx - 1, shape.ry - 1, shape.fill);
        } else {
            fillRounded(box, shape.rx, shape.ry, shape.fill);
        }
    }
    painter.restore();
}

void paintJumper(QPainter &painter, const QRect &place, SetupCtrls::TOrientationType orientation, const Shapes &upright,
                 bool withBackground)
{
    const QSize size = workSize(place.size(), orientation);
    painter.save();
    painter.translate(place.topLeft());
    painter.setTransform(turning(size, orientation), true);
    painter.setClipRect(QRect(QPoint(0, 0), size), Qt::IntersectClip);
    paintShapes(painter, withBackground ? upright : Shapes(upright.begin() + 1, upright.end()));
    painter.restore();
}

QImage turned(const QImage &work, TOrientationType orientation)
{
    if (work.isNull())
        return QImage();
    const int bw = work.width();
    const int bh = work.height();
    if (orientation == SetupCtrls::otUp)
        return work.copy();
    QImage result(workSize(work.size(), orientation), QImage::Format_RGB32);
    if (result.isNull())
        return result;
    for (int j = 0; j < bh; ++j) {
        const auto *from = reinterpret_cast<const QRgb *>(work.constScanLine(j));
        for (int i = 0; i < bw; ++i) {
            int x = i;
            int y = j;
            switch (orientation) {
            case SetupCtrls::otDown: x = bw - 1 - i; y = bh - 1 - j; break;
            case SetupCtrls::otLeft: x = j; y = bw - 1 - i; break;
            case SetupCtrls::otRight: x = bh - 1 - j; y = i; break;
            case SetupCtrls::otUp: break;
            }
            reinterpret_cast<QRgb *>(result.scanLine(y))[x] = from[i];
        }
    }
    return result;
}

void paint(QWidget &control, QPainter &painter, Canvas &canvas, TOrientationType orientation,
           const std::function<void(QImage &work)> &drawUpright)
{
    const QSize size = workSize(control.size(), orientation);
    if (canvas.work.size() != size)
        canvas.work = size.isEmpty() ? QImage() : QImage(size, QImage::Format_RGB32);
    if (!canvas.work.isNull())
        drawUpright(canvas.work);
    canvas.result = turned(canvas.work, orientation);
    if (canvas.swapPending) {
        canvas.swapPending = false;
        // An orientation set while the control is being declared comes with its size already
        // turned: only a change after the control has been seen turns the size as well.
        if (canvas.paintedOnce)
            control.resize(control.height(), control.width());
    }
    const QRect source = QRect(0, 0, control.width(), control.height()) & canvas.result.rect();
    if (!source.isEmpty())
        painter.drawImage(QPoint(0, 0), canvas.result, source);
    // As the platform styles draw their focus frames: once the window's focus has moved by keyboard,
    // not for the focus a window hands out when it is activated or that code sets.
    if (control.hasFocus() && control.window()->testAttribute(Qt::WA_KeyboardFocusChange))
        drawFocusMark(painter, control.size(), control.palette().color(QPalette::Active, QPalette::Highlight));
    canvas.paintedOnce = true;
}

void drawFocusMark(QPainter &painter, QSize control, const QColor &colour)
{
    const int w = control.width();
    const int h = control.height();
    const int edge = qMin(FocusMarkWidth, qMin(w, h));
    if (edge <= 0)
        return;
    // Four bands, so that a jumper too small for a hole is simply covered.
    painter.fillRect(0, 0, w, edge, colour);
    painter.fillRect(0, h - edge, w, edge, colour);
    painter.fillRect(0, 0, edge, h, colour);
    painter.fillRect(w - edge, 0, edge, h, colour);
}

} // namespace JumperDrawing
