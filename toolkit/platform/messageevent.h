// SPDX-License-Identifier: MIT
// A window message delivered as a Qt event: its number is the event type, with two integer
// parameters and a result. Sent synchronously with QCoreApplication::sendEvent.
#pragma once

#include <QEvent>

namespace tk {

class MessageEvent : public QEvent
{
public:
    MessageEvent(int message, qintptr wParam = 0, qintptr lParam = 0)
        : QEvent(QEvent::Type(message)), WParam(wParam), LParam(lParam)
    {
    }
    qintptr WParam;
    qintptr LParam;
    qintptr Result = 0;
};

} // namespace tk
