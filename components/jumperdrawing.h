// SPDX-License-Identifier: MIT
// The drawing pipeline that the two-pin and the three-pin jumper share: the upright picture is drawn
// on a work bitmap, turned by the orientation into the result bitmap, and put on the control with one
// block copy. Plain functions over QImage, so that pictures can be checked without a screen.
//
// A box (x1, y1, x2, y2) covers columns x1 to x2 - 1 and rows y1 to y2 - 1; an outline is one pixel
// wide and lies inside its box.
#pragma once

#include "components/setupctrls.h"
#include "toolkit/types.h"

#include <QColor>
#include <QImage>
#include <QTransform>
#include <functional>
#include <vector>

class QPainter;
class QWidget;

namespace JumperDrawing {

// Colours and outline of one picture.
struct Look
{
    tk::TColor background = tk::clBtnFace;
    tk::TColor base = 8421504;   // grey header bar
    tk::TColor pin = 65535;      // yellow pins
    tk::TColor jumper = 128;     // maroon shunt
    tk::TBorderStyle border = tk::bsSingle;
};

// The bitmaps and flags that a jumper carries between paints.
struct Canvas
{
    QImage work;   // the upright picture
    QImage result; // the picture turned to the orientation
    bool swapPending = false;
    bool paintedOnce = false;
};

// The nearest integer, a half going to the even neighbour.
int nearest(double x);
// True for the vertical pair (otLeft, otRight).
bool isVertical(SetupCtrls::TOrientationType orientation);
// Whether a change of orientation moves between the horizontal and the vertical pair.
bool changesPair(SetupCtrls::TOrientationType from, SetupCtrls::TOrientationType to);
// Size of the upright picture for a control of the given size.
QSize workSize(QSize control, SetupCtrls::TOrientationType orientation);
// The control's background: its parent's colour on a radio panel, else the button face.
tk::TColor backgroundOf(const QWidget *control);

// The geometry of an upright picture: shapes painted in order over each other. A shape is a
// rectangle, one with rounded corners (corner radii rx, ry) or an ellipse (radii of half the box),
// filled, with a one-unit outline inside its box when `outlined`. The first shape is the background.
struct Box
{
    int x1, y1, x2, y2;
    bool empty() const { return x2 <= x1 || y2 <= y1; }
};
struct Shape
{
    Box box;
    double rx, ry;
    bool outlined;
    QColor outline, fill;
};
using Shapes = std::vector<Shape>;
Shapes twoPinShapes(QSize size, const Look &look, bool closed);
Shapes threePinShapes(QSize size, const Look &look, SetupCtrls::TJumperState state);

// Upright pictures on a bitmap; `work` already has its size. A pixel belongs to a shape when its
// centre lies inside; no antialiasing.
void drawTwoPin(QImage &work, const Look &look, bool closed);
void drawThreePin(QImage &work, const Look &look, SetupCtrls::TJumperState state);

// The same shapes as vectors through any painter (screen, PDF, printer), at any scale.
void paintShapes(QPainter &painter, const Shapes &shapes);
// From the upright picture's coordinates (of the given size) to the turned picture's.
QTransform turning(QSize upright, SetupCtrls::TOrientationType orientation);
// A jumper as vectors: the upright shapes turned by the orientation into `place` (the control's
// rectangle in the painter's coordinates, its size already turned), with or without the background.
void paintJumper(QPainter &painter, const QRect &place, SetupCtrls::TOrientationType orientation, const Shapes &upright,
                 bool withBackground = true);

// The work bitmap turned by the orientation, pixel by pixel.
QImage turned(const QImage &work, SetupCtrls::TOrientationType orientation);

// The keyboard focus mark: a frame FocusMarkWidth pixels wide along the inside of the control's
// bounds, around the jumper's block, in the given colour (the style's focus colour).
constexpr int FocusMarkWidth = 2;
void drawFocusMark(QPainter &painter, QSize control, const QColor &colour);

// One paint of a jumper control: sizes and draws the work bitmap with drawUpright, turns it, swaps
// the control's width and height when a change of pair is pending after the first paint, copies the
// control's size from the result onto painter and marks the canvas painted. A control that has the
// keyboard focus, in a window whose focus the keyboard has moved (Tab), gets the focus mark over the
// copied picture; the bitmaps never carry it.
void paint(QWidget &control, QPainter &painter, Canvas &canvas, SetupCtrls::TOrientationType orientation,
           const std::function<void(QImage &work)> &drawUpright);

} // namespace JumperDrawing
