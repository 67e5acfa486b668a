// SPDX-License-Identifier: MIT
#include "components/jumper.h"

#include "toolkit/platform/application.h"

#include <QKeyEvent>

TJumper::TJumper(QWidget *parent) : TGraphicControl(parent)
{
    setFocusPolicy(Qt::TabFocus);
}

// The three colour setters share this through a pointer to a member of Look; an unchanged colour
// causes no repaint.
void TJumper::setLookColour(tk::TColor JumperDrawing::Look::*field, tk::TColor colour)
{
    if (colour != m_look.*field) {
        m_look.*field = colour;
        update();
    }
}

void TJumper::setBaseColor(tk::TColor colour)
{
    setLookColour(&JumperDrawing::Look::base, colour);
}

void TJumper::setPinColor(tk::TColor colour)
{
    setLookColour(&JumperDrawing::Look::pin, colour);
}

void TJumper::setJumperColor(tk::TColor colour)
{
    setLookColour(&JumperDrawing::Look::jumper, colour);
}

void TJumper::setOrientation(SetupCtrls::TOrientationType orientation)
{
    if (orientation == m_orientation)
        return;
    // A second change of pair before the next paint takes the first one back: the control keeps
    // the size that fits the pair it ends in.
    if (JumperDrawing::changesPair(m_orientation, orientation))
        m_canvas.swapPending = !m_canvas.swapPending;
    m_orientation = orientation;
    update();
}

void TJumper::setBorderStyle(tk::TBorderStyle style)
{
    if (style != m_look.border) {
        m_look.border = style;
        update();
    }
}

void TJumper::Paint(QPainter &painter)
{
    JumperDrawing::Look look = m_look;
    // The background is looked up at every paint (a TRadioPanel parent's Color, else clBtnFace) on
    // a copy, so m_look never stores it.
    look.background = JumperDrawing::backgroundOf(this);
    // paint() sizes the work bitmap to the upright size, has DrawUpright fill it, turns it and
    // applies any pending size swap.
    JumperDrawing::paint(*this, painter, m_canvas, m_orientation, [&](QImage &work) { DrawUpright(work, look); });
}

void TJumper::keyPressEvent(QKeyEvent *event)
{
    bool clicks = false;
    // Modifiers other than the keypad one pass the key on, so Shift+Space or Ctrl+Left reach the
    // base class.
    if (!event->isAutoRepeat() && !(event->modifiers() & ~Qt::KeypadModifier)) {
        switch (event->key()) {
        case Qt::Key_Space: clicks = true; break;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down: clicks = StepsByArrowKeys(); break;
        default: break;
        }
    }
    if (!clicks) {
        TGraphicControl::keyPressEvent(event);
        return;
    }
    // Accepted, the key is not passed on to the parent widget.
    event->accept();
    TApplication::guard([this] { Click(); });
}

void TJumper::focusInEvent(QFocusEvent *event)
{
    update(); // the focus mark
    TGraphicControl::focusInEvent(event);
}

void TJumper::focusOutEvent(QFocusEvent *event)
{
    // The repaint removes the focus mark.
    update();
    TGraphicControl::focusOutEvent(event);
}
