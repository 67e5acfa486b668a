// SPDX-License-Identifier: MIT
#include "components/twojumper.h"

#include "components/radiopanel.h"
#include "toolkit/accessible.h"
#include "toolkit/application.h"

#include <QKeyEvent>
#include <QPointer>

TTwoJumper::TTwoJumper(QWidget *parent) : TGraphicControl(parent)
{
    resize(34, 18);
    setFocusPolicy(Qt::TabFocus);
}

void TTwoJumper::setClosed(bool closed)
{
    if (closed != m_closed) {
        m_closed = closed;
        update();
        tk::notifyCheckedChanged(this);
    }
}

void TTwoJumper::setBaseColor(tk::TColor colour)
{
    if (colour != m_look.base) {
        m_look.base = colour;
        update();
    }
}

void TTwoJumper::setPinColor(tk::TColor colour)
{
    if (colour != m_look.pin) {
        m_look.pin = colour;
        update();
    }
}

void TTwoJumper::setJumperColor(tk::TColor colour)
{
    if (colour != m_look.jumper) {
        m_look.jumper = colour;
        update();
    }
}

void TTwoJumper::setOrientation(SetupCtrls::TOrientationType orientation)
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

void TTwoJumper::setBorderStyle(tk::TBorderStyle style)
{
    if (style != m_look.border) {
        m_look.border = style;
        update();
    }
}

void TTwoJumper::Click()
{
    m_closed = !m_closed;
    update();
    tk::notifyCheckedChanged(this);
    auto *panel = parentWidget();
    if (tk::isExactly(panel, "TRadioPanel") && static_cast<TRadioPanel *>(panel)->RadioEnabled()) {
        // The panel's change event may do anything, even destroy this jumper.
        const QPointer<TTwoJumper> self(this);
        static_cast<TRadioPanel *>(panel)->SelectJumper(this);
        if (!self)
            return;
    }
    DoClick();
}

void TTwoJumper::keyPressEvent(QKeyEvent *event)
{
    if (JumperDrawing::isClickKey(event, false)) {
        event->accept();
        TApplication::guard([this] { Click(); });
        return;
    }
    TGraphicControl::keyPressEvent(event);
}

void TTwoJumper::focusInEvent(QFocusEvent *event)
{
    update(); // the focus mark
    TGraphicControl::focusInEvent(event);
}

void TTwoJumper::focusOutEvent(QFocusEvent *event)
{
    update();
    TGraphicControl::focusOutEvent(event);
}

void TTwoJumper::Paint(QPainter &painter)
{
    JumperDrawing::Look look = m_look;
    look.background = JumperDrawing::backgroundOf(this);
    JumperDrawing::paint(*this, painter, m_canvas, m_orientation,
                         [&](QImage &work) { JumperDrawing::drawTwoPin(work, look, m_closed); });
}
