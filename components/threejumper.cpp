// SPDX-License-Identifier: MIT
#include "components/threejumper.h"

#include "toolkit/accessible.h"
#include "toolkit/application.h"

#include <QKeyEvent>

using namespace SetupCtrls;

TThreeJumper::TThreeJumper(QWidget *parent) : TGraphicControl(parent)
{
    resize(43, 18);
    setFocusPolicy(Qt::TabFocus);
}

void TThreeJumper::setJumperState(TJumperState state)
{
    if (state != m_state && (state != jsOpen || m_allowOpen)) {
        m_state = state;
        update();
        tk::notifyValueChanged(this, int(state));
    }
}

void TThreeJumper::setBaseColor(tk::TColor colour)
{
    if (colour != m_look.base) {
        m_look.base = colour;
        update();
    }
}

void TThreeJumper::setPinColor(tk::TColor colour)
{
    if (colour != m_look.pin) {
        m_look.pin = colour;
        update();
    }
}

void TThreeJumper::setJumperColor(tk::TColor colour)
{
    if (colour != m_look.jumper) {
        m_look.jumper = colour;
        update();
    }
}

void TThreeJumper::setOrientation(TOrientationType orientation)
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

void TThreeJumper::setBorderStyle(tk::TBorderStyle style)
{
    if (style != m_look.border) {
        m_look.border = style;
        update();
    }
}

void TThreeJumper::setAllowOpen(bool allow)
{
    if (allow == m_allowOpen)
        return;
    m_allowOpen = allow;
    if (!m_allowOpen && m_state == jsOpen)
        setJumperState(jsLeft);
    update();
}

void TThreeJumper::Click()
{
    switch (m_state) {
    case jsOpen: setJumperState(jsLeft); break;
    case jsLeft: setJumperState(jsRight); break;
    case jsRight: setJumperState(m_allowOpen ? jsOpen : jsLeft); break;
    }
    DoClick();
}

void TThreeJumper::keyPressEvent(QKeyEvent *event)
{
    if (JumperDrawing::isClickKey(event, true)) {
        event->accept();
        TApplication::guard([this] { Click(); });
        return;
    }
    TGraphicControl::keyPressEvent(event);
}

void TThreeJumper::focusInEvent(QFocusEvent *event)
{
    update(); // the focus mark
    TGraphicControl::focusInEvent(event);
}

void TThreeJumper::focusOutEvent(QFocusEvent *event)
{
    update();
    TGraphicControl::focusOutEvent(event);
}

void TThreeJumper::Paint(QPainter &painter)
{
    JumperDrawing::Look look = m_look;
    look.background = JumperDrawing::backgroundOf(this);
    JumperDrawing::paint(*this, painter, m_canvas, m_orientation,
                         [&](QImage &work) { JumperDrawing::drawThreePin(work, look, m_state); });
}
