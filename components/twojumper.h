// SPDX-License-Identifier: MIT
// TTwoJumper: a drawn two-pin jumper header seen from above, a grey bar with two yellow pins, covered
// by a maroon shunt when Closed. A click toggles it; on a radio-enabled TRadioPanel the panel then
// closes it and opens its siblings (SelectJumper) before OnClick fires. The upright picture is turned
// by Orientation; a change between the horizontal and the vertical pair after the first paint swaps
// the control's width and height at the next paint.
#pragma once

#include "components/jumperdrawing.h"
#include "components/setupctrls.h"
#include "toolkit/graphiccontrol.h"

#include <QImage>

class TTwoJumper : public TGraphicControl
{
    Q_OBJECT
    Q_PROPERTY(bool Closed READ Closed WRITE setClosed)
    Q_PROPERTY(tk::TColor BaseColor READ BaseColor WRITE setBaseColor)
    Q_PROPERTY(tk::TColor PinColor READ PinColor WRITE setPinColor)
    Q_PROPERTY(tk::TColor JumperColor READ JumperColor WRITE setJumperColor)
    Q_PROPERTY(SetupCtrls::TOrientationType Orientation READ Orientation WRITE setOrientation)
    Q_PROPERTY(tk::TBorderStyle BorderStyle READ BorderStyle WRITE setBorderStyle)
public:
    explicit TTwoJumper(QWidget *parent = nullptr);

    bool Closed() const { return m_closed; }
    void setClosed(bool closed);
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

    // Toggles Closed, lets a radio-enabled parent panel select this jumper, then runs OnClick.
    void Click() override;
    void Paint(QPainter &painter) override;

protected:
    // The keyboard: Tab reaches the jumper (a click leaves the focus where it is); Space does what a
    // click does.
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    SetupCtrls::TOrientationType m_orientation = SetupCtrls::otUp;
    bool m_closed = false;
    JumperDrawing::Look m_look;
    JumperDrawing::Canvas m_canvas;
};
