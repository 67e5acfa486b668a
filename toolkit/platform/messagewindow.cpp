// SPDX-License-Identifier: MIT
#include "toolkit/platform/messagewindow.h"

#include "toolkit/platform/application.h"

#include <QTimerEvent>

namespace {
// Timers running in every TMessageWindow together: each successful SetTimer adds one, KillTimer
// and the destructor take theirs back.
int activeTimers = 0;
bool refuseTimers = false;
} // namespace

TMessageWindow::TMessageWindow(QObject *parent) : QObject(parent) {}

TMessageWindow::~TMessageWindow()
{
    // The hash is not emptied here, so the count is lowered once by all of its timers.
    for (int qtId : std::as_const(m_timers))
        killTimer(qtId);
    activeTimers -= int(m_timers.size());
}

bool TMessageWindow::SetTimer(int id, int milliseconds)
{
    // Stopping first keeps a restart from leaving the old Qt timer and its count behind; a refused
    // restart leaves the timer stopped.
    KillTimer(id);
    if (refuseTimers)
        return false;
    const int qtId = startTimer(milliseconds, Qt::PreciseTimer);
    // Qt gives 0 when it cannot start a timer.
    if (qtId == 0)
        return false;
    m_timers.insert(id, qtId);
    m_intervals.insert(id, milliseconds);
    ++activeTimers;
    return true;
}

void TMessageWindow::KillTimer(int id)
{
    const auto it = m_timers.find(id);
    if (it == m_timers.end())
        return;
    killTimer(it.value());
    m_timers.erase(it);
    m_intervals.remove(id);
    --activeTimers;
}

qintptr TMessageWindow::Perform(quint32 msg, qintptr wParam, qintptr lParam)
{
    TMessage message{msg, wParam, lParam, 0};
    if (WndProc)
        WndProc(message);
    else
        DefWindowProc(message);
    return message.Result;
}

int TMessageWindow::ActiveTimers() { return activeTimers; }

void TMessageWindow::setRefuseTimers(bool refuse) { refuseTimers = refuse; }

void TMessageWindow::timerEvent(QTimerEvent *event)
{
    // A tick whose Qt id no longer maps to a number, as after KillTimer, finds nothing and is
    // dropped.
    for (auto it = m_timers.cbegin(); it != m_timers.cend(); ++it) {
        if (it.value() == event->timerId()) {
            const int id = it.key();
            // Delivered as WM_TIMER with our number, not Qt's id, as WParam.
            TApplication::guard([&] { Perform(WM_TIMER, id, 0); });
            return;
        }
    }
}
