// SPDX-License-Identifier: MIT
#include "toolkit/graphiccontrol.h"

#include "toolkit/application.h"

#include <QMouseEvent>
#include <QPainter>

TGraphicControl::TGraphicControl(QWidget *parent) : QWidget(parent)
{
    // With this attribute Qt does not clear the background first, so Paint must cover every pixel
    // of the control.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void TGraphicControl::Click() { DoClick(); }

void TGraphicControl::DoClick()
{
    // The handler is copied before the call, so it can reassign OnClick while it runs.
    if (OnClick) {
        const tk::TNotifyEvent handler = OnClick;
        handler(this);
    }
}

void TGraphicControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Paint and the mouse hooks below run inside TApplication::guard.
    TApplication::guard([&] { Paint(painter); });
}

void TGraphicControl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    event->accept();
}

void TGraphicControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A click needs a left press and a left release inside the control: pressing inside, dragging
    // out and releasing gives none.
    const bool click = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        TApplication::guard([this] { Click(); });
}

void TGraphicControl::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click: no click follows its release.
    m_pressed = false;
    event->accept();
}

void TGraphicControl::enterEvent(QEnterEvent *)
{
    TApplication::guard([this] { MouseEnter(0); });
}

void TGraphicControl::leaveEvent(QEvent *)
{
    TApplication::guard([this] { MouseLeave(0); });
}
