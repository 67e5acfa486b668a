// SPDX-License-Identifier: MIT
#include "toolkit/controls/graphiccontrol.h"

#include "toolkit/controls/mouse.h"
#include "toolkit/platform/application.h"

#include <QMouseEvent>
#include <QPainter>

TGraphicControl::TGraphicControl(QWidget *parent) : QWidget(parent)
{
    // Qt does not erase the background before paintEvent, so Paint is responsible for every pixel
    // it wants to show.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The control never takes keyboard focus.
    setFocusPolicy(Qt::NoFocus);
}

// Click is virtual, so a derived control that replaces it also replaces running OnClick.
void TGraphicControl::Click() { DoClick(); }

void TGraphicControl::DoClick()
{
    if (OnClick) {
        const tk::TNotifyEvent handler = OnClick;
        handler(this);
    }
}

void TGraphicControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    TApplication::guard([&] { Paint(painter); });
}

void TGraphicControl::setOnMouseMove(const tk::TMouseMoveEvent &handler)
{
    m_onMouseMove = handler;
    tk::trackMouseFor(this, handler);
}

void TGraphicControl::mousePressEvent(QMouseEvent *event)
{
    m_clicks.press(event);
    event->accept();
    tk::raiseMouse(OnMouseDown, this, event);
}

void TGraphicControl::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // A completed click goes through the virtual Click, before the release's OnMouseUp.
    if (m_clicks.release(this, event))
        TApplication::guard([this] { Click(); });
    tk::raiseMouse(OnMouseUp, this, event);
}

void TGraphicControl::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click cancels the pending click, so its release calls no Click.
    m_clicks.doubleClick();
    event->accept();
    tk::raiseMouse(OnMouseDown, this, event);
}

void TGraphicControl::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    tk::raiseMouseMove(m_onMouseMove, this, event);
}

void TGraphicControl::enterEvent(QEnterEvent *)
{
    // Window-system notifications pass 0, as the header's MouseEnter and MouseLeave expect.
    TApplication::guard([this] { MouseEnter(0); });
}

void TGraphicControl::leaveEvent(QEvent *)
{
    TApplication::guard([this] { MouseLeave(0); });
}
