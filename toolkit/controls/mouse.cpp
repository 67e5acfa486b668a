// SPDX-License-Identifier: MIT
#include "toolkit/controls/mouse.h"

#include "toolkit/platform/application.h"

#include <QMouseEvent>
#include <QWidget>

namespace tk {

// Only the left, right and middle buttons are named; any other button yields false, and raiseMouse
// then raises nothing.
bool mouseButton(const QMouseEvent *event, TMouseButton &button)
{
    switch (event->button()) {
    case Qt::LeftButton: button = mbLeft; return true;
    case Qt::RightButton: button = mbRight; return true;
    case Qt::MiddleButton: button = mbMiddle; return true;
    default: return false;
    }
}

TShiftState shiftState(const QMouseEvent *event)
{
    TShiftState state;
    const Qt::KeyboardModifiers keys = event->modifiers();
    if (keys & Qt::ShiftModifier)
        state |= ssShift;
    if (keys & Qt::AltModifier)
        state |= ssAlt;
    if (keys & Qt::ControlModifier)
        state |= ssCtrl;
    // Qt's buttons() counts the pressed button on a press and no longer counts the released one on
    // a release.
    const Qt::MouseButtons held = event->buttons();
    if (held & Qt::LeftButton)
        state |= ssLeft;
    if (held & Qt::RightButton)
        state |= ssRight;
    if (held & Qt::MiddleButton)
        state |= ssMiddle;
    // ssDouble is set only for the double-click event itself, not for the release that follows it.
    if (event->type() == QEvent::MouseButtonDblClick)
        state |= ssDouble;
    return state;
}

void raiseMouse(const TMouseEvent &handler, QObject *sender, const QMouseEvent *event)
{
    TMouseButton button;
    // Nothing is raised without a handler or for an unnamed button.
    if (!handler || !mouseButton(event, button))
        return;
    // The position is in the control's own coordinates, rounded to whole pixels.
    const QPoint at = event->position().toPoint();
    // A copy keeps the function alive even if the handler reassigns the event while it runs.
    const TMouseEvent call = handler;
    TApplication::guard([&] { call(sender, button, shiftState(event), at.x(), at.y()); });
}

void raiseMouseMove(const TMouseMoveEvent &handler, QObject *sender, const QMouseEvent *event)
{
    if (!handler)
        return;
    const QPoint at = event->position().toPoint();
    const TMouseMoveEvent call = handler;
    TApplication::guard([&] { call(sender, shiftState(event), at.x(), at.y()); });
}

// Assigning an empty handler turns tracking off again.
void trackMouseFor(QWidget *control, const TMouseMoveEvent &handler) { control->setMouseTracking(bool(handler)); }

void ClickTracker::press(const QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
}

bool ClickTracker::release(const QWidget *control, const QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    // A release outside the control's rectangle cancels the click. The flag is cleared on every
    // left release, so a later release without a fresh press makes none.
    const bool click = m_pressed && control->rect().contains(event->position().toPoint());
    m_pressed = false;
    return click;
}

} // namespace tk
