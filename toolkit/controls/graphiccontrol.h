// SPDX-License-Identifier: MIT
// TGraphicControl: a control without a window of its own that paints inside its bounds and receives
// clicks and mouse-enter and mouse-leave notifications. A click is a press and a release of the left
// button both inside the control; the second press of a double click is reported as a double click,
// which is no click. A disabled control receives no mouse input and is painted as usual. The mouse
// events come with every press, move and release; a click comes before the release's OnMouseUp.
#pragma once

#include "toolkit/controls/mouse.h"
#include "toolkit/types.h"

#include <QWidget>

class TGraphicControl : public QWidget, public tk::ComponentState
{
    Q_OBJECT
    Q_PROPERTY(tk::TNotifyEvent OnClick MEMBER OnClick)
    Q_PROPERTY(tk::TMouseEvent OnMouseDown MEMBER OnMouseDown)
    Q_PROPERTY(tk::TMouseMoveEvent OnMouseMove READ OnMouseMove WRITE setOnMouseMove)
    Q_PROPERTY(tk::TMouseEvent OnMouseUp MEMBER OnMouseUp)
public:
    explicit TGraphicControl(QWidget *parent = nullptr);

    tk::TNotifyEvent OnClick;
    tk::TMouseEvent OnMouseDown;
    tk::TMouseEvent OnMouseUp;
    tk::TMouseMoveEvent OnMouseMove() const { return m_onMouseMove; }
    void setOnMouseMove(const tk::TMouseMoveEvent &handler);

    // The click operation: runs OnClick. Controls that react to clicks replace it.
    virtual void Click();
    // Mouse-enter and mouse-leave notifications; the window system's own carry 0.
    virtual void MouseEnter(int param) {}
    virtual void MouseLeave(int param) {}
    // Paints the control; runs inside the paint event.
    virtual void Paint(QPainter &painter) = 0;

protected:
    void DoClick(); // runs OnClick when assigned
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    tk::ClickTracker m_clicks;
    tk::TMouseMoveEvent m_onMouseMove;
};
