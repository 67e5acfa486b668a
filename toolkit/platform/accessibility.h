// SPDX-License-Identifier: MIT
// What assistive technology (a screen reader, through AT-SPI on Linux) sees of the toolkit's windows
// and controls: the application named by its human name, windows as frames and dialogs named by their
// captions, a drop-down list named by its label rather than by its value; plus the helpers that the components' own interfaces share: the
// label beside a control, the first control of a container that takes the focus, and the events that
// tell a screen reader that a control's checked state or value changed, or that it should say a
// message now.
#pragma once

#include <QAccessible>
#include <QList>
#include <QRect>
#include <QString>
#include <initializer_list>

class QWidget;

namespace tk {

// Installs the toolkit's accessibility factory (idempotent).
void registerAccessibility();

// Installs an accessibility factory once, however often it is asked to.
void installAccessibleFactory(QAccessible::InterfaceFactory factory);

// One entry of a factory's table: the exact class name, and what makes the interface of a widget of
// that class (makeAccessible<Class, Interface>).
struct AccessibleMaker
{
    const char *className;
    QAccessibleInterface *(*make)(QWidget *widget);
};
template <class Control, class Interface>
QAccessibleInterface *makeAccessible(QWidget *widget)
{
    return new Interface(static_cast<Control *>(widget));
}
// What a factory answers: the interface that the table makes for a widget of one of its classes,
// else none.
QAccessibleInterface *accessibleFor(const QString &className, QObject *object, std::initializer_list<AccessibleMaker> table);

// The caption of the label on the control's row, on the same parent: the TLabel whose rows hold the
// control's middle row and whose nearer side lies at most the control's height away from the
// control's left or right side; the nearest wins. Empty when there is none.
QString labelBeside(const QWidget *control);
// The same rule over places: the index of the label place beside the control's place, or -1.
int labelBeside(const QRect &control, const QList<QRect> &labels);

// The first descendant of container, in focus order, that takes the focus by Tab and can take it now
// (enabled, not hidden within the container); none when there is none.
QWidget *firstFocusable(QWidget *container);

// Tell assistive technology that the control's checked state, or its value, has changed.
void notifyCheckedChanged(QWidget *control);
void notifyValueChanged(QWidget *control, int value);

// Has a screen reader say the message now, wherever the keyboard focus is in the control's window.
// Qt has no announcement event: the window carries a notification object without size, which is
// shown anew with the message as its name (a screen reader reads a notification when it shows).
// Nothing happens while the window is hidden or the message is empty.
void announce(QWidget *control, const QString &message);
// The notification object of the window, once a message was announced there; none before.
QWidget *announcementOf(const QWidget *window);

} // namespace tk
