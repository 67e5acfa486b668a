// SPDX-License-Identifier: MIT
// TJumper: what the two-pin and the three-pin jumper share, the colours and outline of the picture,
// the orientation that turns the upright picture, and the bitmaps of the last paint. A change between
// the horizontal and the vertical pair after the first paint swaps the control's width and height at
// the next paint. Each kind draws its own upright picture (DrawUpright); the class is never made on
// its own, and a window description names the kinds, never TJumper. Both kinds take the keyboard
// focus by Tab only and show a focus mark around their block while the keyboard has put it there.
#pragma once

#include "components/jumperdrawing.h"
#include "components/setupctrls.h"
#include "toolkit/controls/graphiccontrol.h"

#include <QImage>

class TJumper : public TGraphicControl
{
    Q_OBJECT
    Q_PROPERTY(tk::TColor BaseColor READ BaseColor WRITE setBaseColor)
    Q_PROPERTY(tk::TColor PinColor READ PinColor WRITE setPinColor)
    Q_PROPERTY(tk::TColor JumperColor READ JumperColor WRITE setJumperColor)
    Q_PROPERTY(SetupCtrls::TOrientationType Orientation READ Orientation WRITE setOrientation)
    Q_PROPERTY(tk::TBorderStyle BorderStyle READ BorderStyle WRITE setBorderStyle)
public:
    tk::TColor BaseColor() const { return m_look.base; }
    void setBaseColor(tk::TColor colour);
    tk::TColor PinColor() const { return m_look.pin; }
    void setPinColor(tk::TColor colour);
    tk::TColor JumperColor() const { return m_look.jumper; }
    void setJumperColor(tk::TColor colour);
    SetupCtrls::TOrientationType Orientation() const { return m_orientation; }
    void setOrientation(SetupCtrls::TOrientationType orientation);
    tk::TBorderStyle BorderStyle() const { return m_look.border; }
    void setBorderStyle(tk::TBorderStyle style);

    // The upright picture and the turned one of the last paint.
    const QImage &WorkBitmap() const { return m_canvas.work; }
    const QImage &ResultBitmap() const { return m_canvas.result; }
    bool SwapPending() const { return m_canvas.swapPending; }
    bool PaintedOnce() const { return m_canvas.paintedOnce; }

    void Paint(QPainter &painter) final;

protected:
    explicit TJumper(QWidget *parent = nullptr);
    // Draws the upright picture on `work`, which already has its size, in the colours of `look`.
    virtual void DrawUpright(QImage &work, const JumperDrawing::Look &look) const = 0;
    // Whether each arrow key does what a click does, as Space always does.
    virtual bool StepsByArrowKeys() const { return false; }

    // The keyboard: Tab reaches a jumper (a click leaves the focus where it is); Space, and for a
    // kind that steps by them the arrow keys, do what a click does. A held key repeating counts once.
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void setLookColour(tk::TColor JumperDrawing::Look::*field, tk::TColor colour);

    SetupCtrls::TOrientationType m_orientation = SetupCtrls::otUp;
    JumperDrawing::Look m_look;
    JumperDrawing::Canvas m_canvas;
};
