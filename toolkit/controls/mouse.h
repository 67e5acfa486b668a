// SPDX-License-Identifier: MIT
// The mouse events that controls publish (OnMouseDown, OnMouseMove, OnMouseUp), raised from Qt's
// mouse events: the button, the modifier keys and buttons held, and the position in the control.
#pragma once

#include "toolkit/types.h"

class QMouseEvent;
class QWidget;

namespace tk {

// The button of a press or release; false for a button that the events do not name.
bool mouseButton(const QMouseEvent *event, TMouseButton &button);
// Modifier keys and buttons held during the event; ssDouble marks the second press of a double click.
TShiftState shiftState(const QMouseEvent *event);
// Raises handler, when assigned, for the press or release event on sender.
void raiseMouse(const TMouseEvent &handler, QObject *sender, const QMouseEvent *event);
void raiseMouseMove(const TMouseMoveEvent &handler, QObject *sender, const QMouseEvent *event);
// Moves reach a control without a button held only while it tracks the mouse: it does so while it
// has a move handler.
void trackMouseFor(QWidget *control, const TMouseMoveEvent &handler);

// Tells clicks: a press and a release of the left button both inside the control; the second press
// of a double click starts none.
class ClickTracker
{
public:
    void press(const QMouseEvent *event);
    void doubleClick() { m_pressed = false; }
    // True when the release completes a click on control.
    bool release(const QWidget *control, const QMouseEvent *event);

private:
    bool m_pressed = false;
};

} // namespace tk
