// SPDX-License-Identifier: MIT
// TThreeJumper: a drawn three-pin jumper header seen from above, a grey bar with three yellow pins and
// a maroon shunt over the left pair (jsLeft), the right pair (jsRight) or neither (jsOpen). A click
// moves the shunt one step: open, left, right, and back to open, or to left while AllowOpen is off,
// which also refuses jsOpen from the setter. It takes no part in a radio panel's selection. Picture,
// orientation and size swap work as for TTwoJumper.
#pragma once

#include "components/jumperdrawing.h"
#include "components/setupctrls.h"
#include "toolkit/graphiccontrol.h"

#include <QImage>
#include <QString>

class TThreeJumper : public TGraphicControl
{
    Q_OBJECT
    Q_PROPERTY(SetupCtrls::TJumperState JumperState READ JumperState WRITE setJumperState)
    Q_PROPERTY(tk::TColor BaseColor READ BaseColor WRITE setBaseColor)
    Q_PROPERTY(tk::TColor PinColor READ PinColor WRITE setPinColor)
    Q_PROPERTY(tk::TColor JumperColor READ JumperColor WRITE setJumperColor)
    Q_PROPERTY(SetupCtrls::TOrientationType Orientation READ Orientation WRITE setOrientation)
    Q_PROPERTY(tk::TBorderStyle BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(bool AllowOpen READ AllowOpen WRITE setAllowOpen)
public:
    explicit TThreeJumper(QWidget *parent = nullptr);

    SetupCtrls::TJumperState JumperState() const { return m_state; }
    void setJumperState(SetupCtrls::TJumperState state);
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
    bool AllowOpen() const { return m_allowOpen; }
    void setAllowOpen(bool allow);

    // The upright picture and the turned one of the last paint.
    const QImage &WorkBitmap() const { return m_canvas.work; }
    const QImage &ResultBitmap() const { return m_canvas.result; }
    bool SwapPending() const { return m_canvas.swapPending; }
    bool PaintedOnce() const { return m_canvas.paintedOnce; }

    // What a screen reader calls the shunt on the left pair (jsLeft) and on the right pair (jsRight)
    // of the upright picture; a window names them after the captions beside the pins.
    QString LeftPairName = QStringLiteral("left pair");
    QString RightPairName = QStringLiteral("right pair");

    // Moves the shunt one step, then runs OnClick.
    void Click() override;
    void Paint(QPainter &painter) override;

protected:
    // The keyboard: Tab reaches the jumper (a click leaves the focus where it is); Space does what a
    // click does, and so does each arrow key.
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    SetupCtrls::TOrientationType m_orientation = SetupCtrls::otUp;
    SetupCtrls::TJumperState m_state = SetupCtrls::jsOpen;
    JumperDrawing::Look m_look;
    JumperDrawing::Canvas m_canvas;
    bool m_allowOpen = true;
};
