// SPDX-License-Identifier: MIT
#include "toolkit/controls/custompanel.h"

#include "toolkit/controls/mouse.h"
#include "toolkit/platform/application.h"

#include <QMouseEvent>
#include <QPainter>

TCustomPanel::TCustomPanel(QWidget *parent) : QWidget(parent) {}

// Each setter repaints only when the value really changes, so assigning an equal value costs no
// paint.
void TCustomPanel::setBevelOuter(tk::TBevelCut value)
{
    if (value != m_bevelOuter) {
        m_bevelOuter = value;
        update();
    }
}

void TCustomPanel::setBevelInner(tk::TBevelCut value)
{
    if (value != m_bevelInner) {
        m_bevelInner = value;
        update();
    }
}

void TCustomPanel::setBevelWidth(int value)
{
    if (value != m_bevelWidth) {
        m_bevelWidth = value;
        update();
    }
}

void TCustomPanel::setBorderWidth(int value)
{
    if (value != m_borderWidth) {
        m_borderWidth = value;
        update();
    }
}

void TCustomPanel::setColor(tk::TColor value)
{
    if (value != m_color) {
        m_color = value;
        update();
    }
}

void TCustomPanel::setCaption(const QString &value)
{
    if (value != m_caption) {
        m_caption = value;
        update();
    }
}

void TCustomPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintPanel(painter, true);
}

// Paints from the outside in, shrinking r at each step: the fill covers the whole panel, then come
// the outer bevel, the border width and the inner bevel, and the caption is centred in what
// remains. For example, BevelWidth 2 and BorderWidth 3 with both bevels drawn leave a 100×50 panel
// an 86×36 caption rectangle, since 2+3+2 pixels come off each side.
void TCustomPanel::paintPanel(QPainter &painter, bool showCaption)
{
    QRect r = rect();
    painter.fillRect(r, tk::toQColor(m_color));
    const auto bevel = [&](tk::TBevelCut cut) {
        if (cut == tk::bvNone)
            return;
        // A lowered cut swaps the colours, grey on top and left and white on bottom and right, so
        // the edge looks sunk; a raised one is the reverse.
        const QColor light = cut == tk::bvLowered ? QColor(160, 160, 160) : QColor(255, 255, 255);
        const QColor dark = cut == tk::bvLowered ? QColor(255, 255, 255) : QColor(160, 160, 160);
        for (int i = 0; i < m_bevelWidth; ++i) {
            // bvSpace draws no lines but still takes its width, because the rectangle shrinks on
            // every pass anyway.
            if (cut != tk::bvSpace) {
                painter.setPen(light);
                painter.drawLine(r.topLeft(), r.topRight());
                painter.drawLine(r.topLeft(), r.bottomLeft());
                painter.setPen(dark);
                painter.drawLine(r.bottomLeft(), r.bottomRight());
                painter.drawLine(r.topRight(), r.bottomRight());
            }
            // Each ring of BevelWidth is drawn one pixel inside the one before.
            r.adjust(1, 1, -1, -1);
        }
    };
    bevel(m_bevelOuter);
    r.adjust(m_borderWidth, m_borderWidth, -m_borderWidth, -m_borderWidth);
    bevel(m_bevelInner);
    // Derived panels pass false here when they draw the caption their own way.
    if (showCaption && !m_caption.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(r, Qt::AlignCenter, m_caption);
    }
}

void TCustomPanel::setOnMouseMove(const tk::TMouseMoveEvent &handler)
{
    m_onMouseMove = handler;
    // Mouse tracking follows the handler, so moves without a button held arrive only while one is
    // assigned.
    tk::trackMouseFor(this, handler);
}

void TCustomPanel::mousePressEvent(QMouseEvent *event)
{
    m_clicks.press(event);
    event->accept();
    tk::raiseMouse(OnMouseDown, this, event);
}

void TCustomPanel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (m_clicks.release(this, event) && OnClick) {
        // The handler is copied first, so that a handler which reassigns OnClick while it runs
        // does not destroy the function being called.
        const tk::TNotifyEvent handler = OnClick;
        TApplication::guard([&] { handler(this); });
    }
    tk::raiseMouse(OnMouseUp, this, event);
}

void TCustomPanel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Clearing the pressed flag means the release after the second press makes no click; the
    // OnMouseDown raised here carries ssDouble.
    m_clicks.doubleClick();
    event->accept();
    tk::raiseMouse(OnMouseDown, this, event);
    // Only a left double click raises OnDblClick; other buttons get just OnMouseDown.
    if (event->button() == Qt::LeftButton && OnDblClick) {
        const tk::TNotifyEvent handler = OnDblClick;
        TApplication::guard([&] { handler(this); });
    }
}

void TCustomPanel::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    tk::raiseMouseMove(m_onMouseMove, this, event);
}
