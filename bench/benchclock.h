// SPDX-License-Identifier: MIT
// What both start-up benchmarks measure and how they report it: the time from main() entry and the
// peak resident set size, printed as one line "first_paint_ms=<x> peak_rss_kb=<y>". A header, with
// what the system is asked in benchclock_linux.cpp and benchclock_windows.cpp, compiled into each
// benchmark, so that the baseline links nothing of the guide.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <functional>

namespace bench {

// Delivers events on behalf of an event filter, so that the filter knows where a delivery ends: for
// a paint cycle (update request or expose), when the widgets have painted and the window is flushed.
// The filter lets its own delivery pass when it comes back through it (isOwn).
class Redelivery
{
public:
    bool isOwn(const QEvent *event) const { return event == m_delivering; }
    bool inside() const { return m_depth > 0; }
    void deliver(QObject *watched, QEvent *event)
    {
        QEvent *outer = m_delivering;
        m_delivering = event;
        ++m_depth;
        QCoreApplication::sendEvent(watched, event);
        --m_depth;
        m_delivering = outer;
    }

private:
    QEvent *m_delivering = nullptr;
    int m_depth = 0;
};

inline std::chrono::steady_clock::time_point &mainEntry()
{
    static std::chrono::steady_clock::time_point t;
    return t;
}

// Call first thing in main().
inline void markMainEntry() { mainEntry() = std::chrono::steady_clock::now(); }

inline double msSinceMainEntry()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - mainEntry()).count();
}

// Peak resident set size so far, in KiB (on Windows the peak working set).
long peakRssKb();

// The processor time that the calling thread has used so far, in milliseconds.
double threadCpuMs();

// What the resident memory is made of at this moment, and the heap in use, on stderr (Linux: RssAnon,
// RssFile, RssShmem and, with BENCH_SMAPS=<file>, /proc/self/smaps written there; Windows: the
// working set and the private bytes).
void memoryBreakdown();

// An application-wide event filter that waits for the first paint event of the widget accepted by
// `isTarget` that leaves the widget where it was (a paint event in which a control moves itself and
// asks for another paint has not drawn anything yet), and then for the end of the paint cycle that
// delivered it: the window's other widgets painted (the target's child controls come after it) and
// the window flushed to the screen. It delivers the target's paint events and the paint cycles
// (update requests and exposures) itself, so that their ends are known; then it calls `done` with
// the elapsed time and quits the application from a zero timer (unless BENCH_STAY=1).
class FirstPaintWatch : public QObject
{
public:
    FirstPaintWatch(std::function<bool(QObject *)> isTarget, std::function<void(QObject *, double)> done,
                    QObject *parent = nullptr)
        : QObject(parent), m_isTarget(std::move(isTarget)), m_done(std::move(done))
    {
        // Without a window manager a window may stay too small to show the target; do not wait forever.
        QTimer::singleShot(30000, this, [this] {
            if (m_seen)
                return;
            std::fprintf(stderr, "bench: no first paint within 30 s (is a window manager running?)\n");
            QCoreApplication::exit(3);
        });
    }

    // Called on the user-interface thread: its processor time is that thread's own work up to the
    // paint, whatever else the machine runs (decodes ahead run on other threads).
    static void report(double ms)
    {
        std::printf("first_paint_ms=%.1f peak_rss_kb=%ld ui_cpu_ms=%.1f\n", ms, peakRssKb(), threadCpuMs());
        std::fflush(stdout);
        if (qEnvironmentVariableIntValue("BENCH_TRACE") != 0)
            memoryBreakdown();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_trace && !m_seen)
            trace(watched, event);
        if (m_seen || m_redelivery.isOwn(event))
            return false;
        const QEvent::Type type = event->type();
        if (type == QEvent::UpdateRequest || type == QEvent::Expose) {
            m_redelivery.deliver(watched, event);
            if (!m_redelivery.inside() && m_painted)
                finish();
            return true;
        }
        if (type != QEvent::Paint || m_painted || !m_isTarget(watched))
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        const QPoint before = widget ? widget->pos() : QPoint();
        // the widget paints now, inside the paint cycle that sent the event
        m_redelivery.deliver(watched, event);
        if (widget && widget->pos() != before)
            return true; // it moved instead of painting; the paint it asked for comes later
        m_painted = true;
        m_target = watched;
        if (!m_redelivery.inside()) // painted outside a cycle: nothing more to wait for
            finish();
        return true;
    }

private:
    void finish()
    {
        m_seen = true;
        const double ms = msSinceMainEntry();
        m_done(m_target, ms);
        // BENCH_STAY=1: the window stays up until the program is ended, for a measurement from outside.
        if (qEnvironmentVariableIntValue("BENCH_STAY") == 0)
            QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
    }

    // BENCH_TRACE=1: what happens to the windows and the target before its first paint, on stderr.
    void trace(QObject *watched, QEvent *event)
    {
        const QEvent::Type t = event->type();
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget)
            return;
        const bool target = m_isTarget(watched);
        if (!(target || widget->isWindow()))
            return;
        if (t != QEvent::Paint && t != QEvent::Show && t != QEvent::Resize && t != QEvent::Move
            && t != QEvent::WindowStateChange && t != QEvent::UpdateRequest && t != QEvent::Expose
            && t != QEvent::ShowToParent && t != QEvent::Polish)
            return;
        std::fprintf(stderr, "%8.1f ms %7ld KiB  %-12s %-20s event %d  pos %d,%d size %dx%d\n", msSinceMainEntry(),
                     peakRssKb(), widget->metaObject()->className(), qPrintable(widget->objectName()), int(t),
                     widget->x(), widget->y(), widget->width(), widget->height());
    }

    bool m_trace = qEnvironmentVariableIntValue("BENCH_TRACE") != 0;
    std::function<bool(QObject *)> m_isTarget;
    std::function<void(QObject *, double)> m_done;
    bool m_seen = false;
    bool m_painted = false;
    QObject *m_target = nullptr;
    Redelivery m_redelivery;
};

} // namespace bench
