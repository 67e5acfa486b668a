// SPDX-License-Identifier: MIT
// TMessageWindow: a hidden window that receives messages at its WndProc, among them the ticks of
// numbered timers as timer messages (WM_TIMER, 275, with the timer's number as WParam). Messages that
// WndProc does not handle go to DefWindowProc, whose result is 0.
#pragma once

#include <QHash>
#include <QObject>
#include <functional>

struct TMessage
{
    quint32 Msg = 0;
    qintptr WParam = 0;
    qintptr LParam = 0;
    qintptr Result = 0;
};

constexpr quint32 WM_TIMER = 275;

class TMessageWindow : public QObject
{
    Q_OBJECT
public:
    explicit TMessageWindow(QObject *parent = nullptr);
    ~TMessageWindow() override;

    std::function<void(TMessage &)> WndProc;

    // Starts (or restarts, with a fresh period) timer id; false when the platform refuses a timer.
    bool SetTimer(int id, int milliseconds);
    void KillTimer(int id);
    bool HasTimer(int id) const { return m_timers.contains(id); }
    // The period of timer id in milliseconds, 0 when it does not run.
    int Interval(int id) const { return m_intervals.value(id); }
    // Delivers a message at once, as a synchronous send does.
    qintptr Perform(quint32 msg, qintptr wParam = 0, qintptr lParam = 0);
    static void DefWindowProc(TMessage &message) { message.Result = 0; }

    // Timers running in all message windows of the process.
    static int ActiveTimers();
    // Makes the platform refuse every new timer, as it does when it runs out of them.
    static void setRefuseTimers(bool refuse);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    QHash<int, int> m_timers; // our number -> Qt's timer id
    QHash<int, int> m_intervals; // our number -> period
};
