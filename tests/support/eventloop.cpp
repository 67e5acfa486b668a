// SPDX-License-Identifier: MIT
#include "eventloop.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace testing {

bool runLoopUntil(const std::function<bool()> &condition, int milliseconds)
{
    QEventLoop loop;
    const QDeadlineTimer deadline(milliseconds);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        // The timer checks every 10 ms and quits on success or after the deadline. The final
        // recheck makes a timeout return false.
        if (condition() || deadline.hasExpired())
            loop.quit();
    });
    poll.start(10);
    // A condition that already holds skips the loop entirely.
    if (!condition())
        loop.exec();
    return condition();
}

} // namespace testing
