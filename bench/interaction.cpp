// SPDX-License-Identifier: MIT
// The interaction benchmark: starts the guide exactly as the Settings executable does
// (app::RunProgram), waits until the help window has opened by itself, and then uses the program
// through real input events that it sends to the X server with XTest, as a person's mouse would.
// For every measured action it takes the time from the delivery of the input event to the program
// (the window system's event arriving at the guide's window) to the end of the paint cycle that puts
// the action's result on the screen (the paint of every widget that shows the result, and the flush
// of its window that follows). It prints one line per measured action:
//
//   interaction=<name> ms=<x> cpu_ms=<c> since_send_ms=<y>
//
// cpu_ms: the processor time the user-interface thread used in those ms (the rest is waiting: for
// the window system, the window manager, or a processor that other programs hold); since_send_ms:
// from the XTest request instead of the delivery.
// and a line "interaction=<name> timeout" when the result was not painted within 3 s. The actions:
//   first_hover   the mouse enters a spot whose popup was never shown: the popup and the spot painted
//   later_hover   the mouse enters a mode spot again: the popup shown again and the spot painted
//   jumper_click  a click on the TERM jumper of the pinned mode popup: both TERM jumpers and the
//                 list repainted
//   list_choice   a click on a mode in the dropped-down list: both mode jumpers repainted
//   start         a click on Start in the help window: the pinned mode popup painted
//
//   settings-interact [REPEATS]   (REPEATS, default 5: how often each of the later actions is measured)
//
// Needs an X server with a window manager (bench/run.sh starts Xvfb with openbox). Not a test.
#include "app/programstart.h"
#include "bench/benchclock.h"
#include "bench/xinput.h"
#include "components/boardhighlight.h"
#include "components/helpform.h"
#include "components/popupform.h"
#include "components/setupsupporter.h"
#include "toolkit/platform/application.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// What must be painted for an action to count as shown: a widget (its own paint or a child's), or
// the first popup window of the highlights that paints.
struct Target
{
    QPointer<QWidget> widget;
    bool anyPopup = false;
    bool painted = false;     // a paint of it came in the current cycle or before
    bool done = false;        // its paint cycle has ended
    Clock::time_point end{};
};

class Harness : public QObject
{
public:
    explicit Harness(int repeats, QObject *parent) : QObject(parent), m_repeats(repeats)
    {
        if (!m_x.ok()) {
            std::fprintf(stderr, "settings-interact: no X server with the XTEST extension\n");
            std::exit(2);
        }
        QTimer::singleShot(0, this, [this] { waitForStart(Clock::now()); });
        QTimer::singleShot(120000, this, [] {
            std::fprintf(stderr, "settings-interact: not finished within 120 s\n");
            QCoreApplication::exit(3);
        });
    }
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_armed || m_redelivery.isOwn(event))
            return false;
        const QEvent::Type type = event->type();
        if (!m_deliveredKnown && event->spontaneous() && watched->isWindowType() && isAwaitedInput(type)) {
            m_delivered = Clock::now();
            m_cpuAtDelivery = bench::threadCpuMs();
            m_deliveredKnown = true;
        }
        if (!m_deliveredKnown)
            return false;
        if (m_trace)
            trace(watched, event);
        if (type == QEvent::Paint) {
            if (auto *widget = qobject_cast<QWidget *>(watched))
                notePaint(widget);
            return false;
        }
        if (type != QEvent::UpdateRequest && type != QEvent::Expose)
            return false;
        // A paint cycle: the widgets paint and the window is flushed inside its delivery, which
        // this filter makes itself so that the end is known.
        m_redelivery.deliver(watched, event);
        if (m_trace)
            std::fprintf(stderr, "  %7.2f ms  end of %s\n", msBetween(m_delivered, Clock::now()),
                         type == QEvent::Expose ? "expose" : "update request");
        if (!m_redelivery.inside())
            endCycle(Clock::now());
        return true;
    }

private:
    enum class Input { Move, Click };

    // BENCH_TRACE=1: what the program does between the input's delivery and the end, on stderr.
    void trace(QObject *watched, QEvent *event) const
    {
        QString detail;
        if (event->type() == QEvent::Resize) {
            const auto *resize = static_cast<QResizeEvent *>(event);
            detail = QStringLiteral(" %1x%2 -> %3x%4")
                         .arg(resize->oldSize().width())
                         .arg(resize->oldSize().height())
                         .arg(resize->size().width())
                         .arg(resize->size().height());
        }
        std::fprintf(stderr, "  %-12s %7.2f ms  event %d to %s %s%s%s\n", m_name, msBetween(m_delivered, Clock::now()),
                     int(event->type()), watched->metaObject()->className(), qPrintable(watched->objectName()),
                     event->spontaneous() ? " (spontaneous)" : "", qPrintable(detail));
    }

    bool isAwaitedInput(QEvent::Type type) const
    {
        if (m_input == Input::Move)
            return type == QEvent::MouseMove || type == QEvent::Enter;
        return type == QEvent::MouseButtonRelease; // a click happens at the release
    }

    void notePaint(QWidget *widget)
    {
        for (Target &t : m_targets) {
            if (t.painted)
                continue;
            if (t.anyPopup) {
                auto *popup = qobject_cast<TPopupForm *>(widget->window());
                if (!popup)
                    continue;
                t.widget = popup;
            } else if (!t.widget || (widget != t.widget && !t.widget->isAncestorOf(widget))) {
                continue;
            }
            t.painted = true;
            if (!m_redelivery.inside()) { // painted outside a cycle (repaint() from an input handler)
                t.done = true;
                t.end = Clock::now();
            }
        }
        if (!m_redelivery.inside())
            checkFinished();
    }

    void endCycle(Clock::time_point now)
    {
        for (Target &t : m_targets)
            if (t.painted && !t.done) {
                t.done = true;
                t.end = now;
            }
        checkFinished();
    }

    void checkFinished()
    {
        if (!m_armed)
            return;
        Clock::time_point last = m_delivered;
        for (const Target &t : m_targets) {
            if (!t.done)
                return;
            last = std::max(last, t.end);
        }
        m_armed = false;
        m_timeout.stop();
        std::printf("interaction=%s ms=%.2f cpu_ms=%.2f since_send_ms=%.2f\n", m_name, msBetween(m_delivered, last),
                    bench::threadCpuMs() - m_cpuAtDelivery, msBetween(m_sent, last));
        std::fflush(stdout);
        QTimer::singleShot(m_afterMs, this, m_then);
    }

    // --- input through the X server ---

    void movePointer(const QPoint &p) { m_x.movePointer(p.x(), p.y()); }
    void click() { m_x.click(); }

    static QPoint centreOf(const QWidget *w) { return w->mapToGlobal(w->rect().center()); }

    // Sends the measured input and waits until every target has been painted; then, after
    // afterMs, runs then.
    void measure(const char *name, Input input, const QPoint &at, std::vector<Target> targets,
                 std::function<void()> then, int afterMs = 150)
    {
        m_name = name;
        m_input = input;
        m_targets = std::move(targets);
        m_then = std::move(then);
        m_afterMs = afterMs;
        m_deliveredKnown = false;
        m_armed = true;
        m_timeout.disconnect();
        m_timeout.setSingleShot(true);
        connect(&m_timeout, &QTimer::timeout, this, [this] {
            m_armed = false;
            std::printf("interaction=%s timeout\n", m_name);
            std::fflush(stdout);
            QTimer::singleShot(m_afterMs, this, m_then);
        });
        m_timeout.start(3000);
        m_sent = Clock::now();
        if (input == Input::Move) {
            movePointer(at);
        } else {
            click();
        }
    }

    // Moves the pointer without measuring, then runs then after ms.
    void moveThen(const QPoint &p, int ms, std::function<void()> then)
    {
        movePointer(p);
        QTimer::singleShot(ms, this, std::move(then));
    }

    // Runs then once ready() holds (looked at every 20 ms, for at most 5 s).
    void when(std::function<bool()> ready, std::function<void()> then, int waited = 0)
    {
        if (ready()) {
            then();
            return;
        }
        if (waited > 5000) {
            std::fprintf(stderr, "settings-interact: a window did not show in time\n");
            QCoreApplication::exit(4);
            return;
        }
        QTimer::singleShot(20, this, [=, this] { when(ready, then, waited + 20); });
    }

    static bool shown(const QWidget *w)
    {
        return w && w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed();
    }

    QWidget *mainChild(const char *name) const
    {
        return m_main ? m_main->findChild<QWidget *>(QLatin1String(name)) : nullptr;
    }

    // --- the session ---

    void waitForStart(Clock::time_point since)
    {
        m_main = TApplication::instance()->MainForm();
        auto *supporter = m_main ? m_main->findChild<TSetupSupporter *>(QStringLiteral("SetSup")) : nullptr;
        if (!supporter || !shown(supporter->HelpForm())) {
            if (msBetween(since, Clock::now()) > 20000) {
                std::fprintf(stderr, "settings-interact: the help window did not open\n");
                QCoreApplication::exit(4);
                return;
            }
            QTimer::singleShot(20, this, [this, since] { waitForStart(since); });
            return;
        }
        m_help = supporter->HelpForm();
        for (const char *name : {"ModeHighlight0", "ModeHighlight1", "ModeHighlight2", "ModeHighlight3"})
            m_modeSpots.append(mainChild(name));
        m_ledSpot = mainChild("LEDHighlight0");
        m_usbSpot = mainChild("USBHighlight");
        m_termJumpers = {mainChild("ModeTermJumper0"), mainChild("ModeTermJumper1")};
        m_modeJumpers = {mainChild("ModeModeJumper0"), mainChild("ModeModeJumper1")};
        m_combo = qobject_cast<QComboBox *>(mainChild("ModeCombo"));
        if (m_modeSpots.contains(nullptr) || !m_ledSpot || !m_usbSpot || m_termJumpers.contains(nullptr)
            || m_modeJumpers.contains(nullptr) || !m_combo) {
            std::fprintf(stderr, "settings-interact: the window lacks a control it needs\n");
            QCoreApplication::exit(4);
            return;
        }
        // Away from the board: the lower left corner of the window's client area.
        const QRect client(m_main->mapToGlobal(QPoint(0, 0)), m_main->size());
        m_away = QPoint(client.left() + 20, client.bottom() - 20);
        // The help window leaves the board free for the hovers; Start is measured later.
        m_help->hide();
        moveThen(m_away, 300, [this] { firstHovers(0); });
    }

    void firstHovers(int i)
    {
        const QList<QWidget *> spots = {m_modeSpots[0], m_ledSpot, m_usbSpot};
        if (i == spots.size()) {
            laterHovers(0);
            return;
        }
        QWidget *spot = spots[i];
        measure("first_hover", Input::Move, centreOf(spot), {Target{nullptr, true}, Target{spot}},
                [this, i] { moveThen(m_away, 250, [this, i] { firstHovers(i + 1); }); });
    }

    void laterHovers(int i)
    {
        if (i == m_repeats) {
            pin();
            return;
        }
        QWidget *spot = m_modeSpots[i % m_modeSpots.size()];
        measure("later_hover", Input::Move, centreOf(spot), {Target{nullptr, true}, Target{spot}},
                [this, i] { moveThen(m_away, 250, [this, i] { laterHovers(i + 1); }); });
    }

    // The mode popup pinned by a click on its spot, so that it stays while the pointer moves on.
    void pin()
    {
        QWidget *spot = m_modeSpots[0];
        moveThen(centreOf(spot), 250, [this, spot] {
            click();
            when([this, spot] { return shown(static_cast<TBoardHighlight *>(spot)->Popup()); },
                 [this] { QTimer::singleShot(300, this, [this] { jumperClicks(0); }); });
        });
    }

    void jumperClicks(int i)
    {
        if (i == m_repeats) {
            listChoices(0);
            return;
        }
        // Clicks at one place further apart than a double click.
        moveThen(centreOf(m_termJumpers[0]), 200, [this, i] {
            measure("jumper_click", Input::Click, {}, {Target{m_termJumpers[0]}, Target{m_termJumpers[1]}, Target{m_combo}},
                    [this, i] { jumperClicks(i + 1); }, 600);
        });
    }

    void listChoices(int i)
    {
        if (i == m_repeats) {
            starts(0);
            return;
        }
        // The arrow at the right end of the list box drops the list down.
        const QPoint arrow = m_combo->mapToGlobal(QPoint(m_combo->width() - 8, m_combo->height() / 2));
        moveThen(arrow, 200, [this, i] {
            click();
            QAbstractItemView *view = m_combo->view();
            when([view] { return shown(view->window()); }, [this, i, view] {
                QTimer::singleShot(250, this, [this, i, view] {
                    // "RS 422 Mode" and "RS 232 Mode" in turn: both mode jumpers move their shunt.
                    // (The TERM clicks before have left them at the RS-422/485 end.)
                    const int row = i % 2 == 0 ? 0 : 1;
                    const QRect item = view->visualRect(view->model()->index(row, 0));
                    const QPoint at = view->viewport()->mapToGlobal(item.center());
                    moveThen(at, 200, [this, i] {
                        measure("list_choice", Input::Click, {}, {Target{m_modeJumpers[0]}, Target{m_modeJumpers[1]}},
                                [this, i] { listChoices(i + 1); }, 600);
                    });
                });
            });
        });
    }

    void starts(int i)
    {
        if (i == m_repeats) {
            QCoreApplication::quit();
            return;
        }
        // The popup closed and the help window shown again, from code: only the click is measured.
        if (TPopupForm *popup = static_cast<TBoardHighlight *>(m_modeSpots[0])->Popup())
            popup->Close();
        m_help->show();
        when([this] { return shown(m_help); }, [this, i] {
            QWidget *start = m_help->findChild<QWidget *>(QStringLiteral("StartButton"));
            moveThen(centreOf(start), 400, [this, i] {
                measure("start", Input::Click, {}, {Target{nullptr, true}}, [this, i] { starts(i + 1); }, 600);
            });
        });
    }

    bench::XInput m_x;
    const int m_repeats;
    QPointer<QWidget> m_main;
    QPointer<THelpForm> m_help;
    QList<QWidget *> m_modeSpots;
    QWidget *m_ledSpot = nullptr;
    QWidget *m_usbSpot = nullptr;
    QList<QWidget *> m_termJumpers;
    QList<QWidget *> m_modeJumpers;
    QComboBox *m_combo = nullptr;
    QPoint m_away;

    // the action being measured
    bool m_armed = false;
    const char *m_name = "";
    Input m_input = Input::Move;
    std::vector<Target> m_targets;
    std::function<void()> m_then;
    int m_afterMs = 150;
    QTimer m_timeout;
    Clock::time_point m_sent{};
    Clock::time_point m_delivered{};
    bool m_deliveredKnown = false;
    double m_cpuAtDelivery = 0;
    bench::Redelivery m_redelivery;
    const bool m_trace = qEnvironmentVariableIntValue("BENCH_TRACE") != 0;
};

} // namespace

int main(int argc, char **argv)
{
    bench::markMainEntry();
    int repeats = 5;
    if (argc > 1)
        repeats = std::max(1, std::atoi(argv[1]));
    int count = 1;
    char *args[] = {argv[0], nullptr};
    return app::RunProgram(count, args, [&](QApplication &qapp) {
        auto *harness = new Harness(repeats, &qapp);
        qapp.installEventFilter(harness);
    });
}
