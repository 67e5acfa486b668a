// SPDX-License-Identifier: MIT
// Registration of the toolkit's own component classes and event types with the declared-content
// reader. Called once at start-up, before any window is read.
#pragma once

#include <QMetaMethod>
#include <QObject>
#include <QPointer>

namespace tk {

void registerToolkit();

// Calls a handler method of an object with the given arguments (argv[0] is the result slot). The
// call goes straight to the object's generated dispatcher, so an exception from the handler passes
// only through the program's own code.
inline void invokeHandler(QObject *object, const QMetaMethod &method, void **argv)
{
    object->qt_metacall(QMetaObject::InvokeMetaMethod, method.methodIndex(), argv);
}

} // namespace tk
