// SPDX-License-Identifier: MIT
// A monkey on the real main window: a seeded random sequence of real input events, injected through
// the X server (XTest) as a person's mouse and keyboard would send them, with the guide's invariants
// read from its own objects after every action. A failure prints the seed and the last actions; the
// same seed replays the same sequence.
//
// A seed runs until it has covered what the monkey is there for: every mode shown by the jumpers and
// named by the list, a popup open and a popup pinned, every menu of the menu bar open, and each kind
// of action done (a move, a click, a double click, a row chosen from the dropped-down list, a drag,
// a navigation key, an Alt key, typed text) at least kActionsOfEachKind times. A seed that has not
// covered it all within kMostActions actions fails and says what it never reached.
//
//   MONKEY_SEEDS=1,2,3   the seeds to run (default: three fixed ones)
//   MONKEY_ACTIONS=N     a fixed count of actions per seed: every seed does them all, whatever it
//                        covered (a replay, or a longer run); the coverage is then required only
//                        when N is at least kMostActions
//   MONKEY_SECONDS=S     a guard against a hang (default 480 s per seed): a seed that has not done
//                        its actions by then fails and says how far it got
#include "app/channelmodes.h"
#include "app/mainform.h"
#include "components/popupform.h"
#include "support/testsupport.h"
#include "toolkit/platform/application.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QScreen>
#include <QtTest>
#include <atomic>
#include <memory>
#include <thread>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

int envNumber(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// Input through the X server: the events reach the program exactly as a person's would, through
// the window manager's stacking and focus.
class XInput
{
public:
    XInput() : m_display(XOpenDisplay(nullptr)) {}
    ~XInput()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    bool ready() const
    {
        int event, error, major, minor;
        return m_display && XTestQueryExtension(m_display, &event, &error, &major, &minor);
    }
    void move(QPoint p)
    {
        XTestFakeMotionEvent(m_display, -1, p.x(), p.y(), CurrentTime);
        sync();
    }
    void button(int number, bool down)
    {
        XTestFakeButtonEvent(m_display, unsigned(number), down, CurrentTime);
        sync();
    }
    // A whole drag at once, each step some milliseconds after the last, played by the server: a
    // drag that the program turns into a drag and drop runs a loop of its own until the button is
    // released, so the release must already be on its way.
    void drag(QPoint from, QPoint to, int steps, unsigned stepMs)
    {
        XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
        for (int step = 1; step <= steps; ++step) {
            const QPoint p = from + (to - from) * step / steps;
            XTestFakeMotionEvent(m_display, -1, p.x(), p.y(), stepMs);
        }
        XTestFakeButtonEvent(m_display, 1, False, stepMs);
        sync();
    }
    void key(KeySym symbol, bool down)
    {
        XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, symbol), down, CurrentTime);
        sync();
    }
    void tap(KeySym symbol, KeySym modifier = NoSymbol)
    {
        if (modifier != NoSymbol)
            key(modifier, true);
        key(symbol, true);
        key(symbol, false);
        if (modifier != NoSymbol)
            key(modifier, false);
    }

private:
    void sync() { XSync(m_display, False); }
    Display *m_display;
};

// A person's hand when the program sits in a loop of its own that waits for input the monkey, which
// runs in the same thread, can no longer send: Qt's text views may start a drag and drop from a
// timer after the button is up, and its loop then waits for a release or Escape. After a second
// without the monkey's next action this presses Escape and releases the button, from a thread and
// connection of its own, and counts it.
class Nudger
{
public:
    Nudger()
        : m_thread([this] {
              Display *display = XOpenDisplay(nullptr);
              while (!m_stop) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(250));
                  if (display && m_busySince && QDateTime::currentMSecsSinceEpoch() - m_busySince > 1000) {
                      XTestFakeKeyEvent(display, XKeysymToKeycode(display, XK_Escape), True, CurrentTime);
                      XTestFakeKeyEvent(display, XKeysymToKeycode(display, XK_Escape), False, CurrentTime);
                      XTestFakeButtonEvent(display, 1, False, CurrentTime);
                      XSync(display, False);
                      ++m_nudges;
                      m_busySince = QDateTime::currentMSecsSinceEpoch();
                  }
              }
              if (display)
                  XCloseDisplay(display);
          })
    {
    }
    ~Nudger()
    {
        m_stop = true;
        m_thread.join();
    }
    void busy(bool on) { m_busySince = on ? QDateTime::currentMSecsSinceEpoch() : 0; }
    int nudges() const { return m_nudges; }

private:
    std::atomic<qint64> m_busySince{0};
    std::atomic<int> m_nudges{0};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// What a seed must have covered before it stops, and the most actions it may take for it.
constexpr int kActionsOfEachKind = 8;
constexpr int kMostActions = 1000;

// The kinds of action, as the monkey counts them.
enum Kind { Move, Click, DoubleClick, ListChoice, Drag, NavigationKey, AltKey, Typing, KindCount };
const char *const kindNames[KindCount] = {"move",         "click",          "double click", "row chosen from the list",
                                          "drag",         "navigation key", "Alt key",      "typed text"};

QString describe(QPoint p) { return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()); }

QString nameOf(const QWidget *w)
{
    if (!w)
        return QStringLiteral("nothing");
    const QString name = w->objectName();
    return QLatin1String(w->metaObject()->className()) + (name.isEmpty() ? QString() : QLatin1Char(' ') + name);
}

} // namespace

class TestMonkey : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        testing::registerAll();
        QVERIFY2(m_input.ready(), "no X server with the XTest extension");
    }

    void randomUseKeepsTheGuideConsistent_data()
    {
        QTest::addColumn<quint32>("seed");
        const QStringList seeds = qEnvironmentVariable("MONKEY_SEEDS", QStringLiteral("14,20261212,77")).split(QLatin1Char(','));
        for (const QString &s : seeds)
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(s))) << s.toUInt();
    }

    void randomUseKeepsTheGuideConsistent()
    {
        QFETCH(quint32, seed);
        // A fixed count when one is given; else until covered, at most kMostActions.
        const bool fixedCount = envNumber("MONKEY_ACTIONS", 0) > 0;
        const int actions = envNumber("MONKEY_ACTIONS", kMostActions);
        const int seconds = envNumber("MONKEY_SECONDS", 480);
        m_random.seed(seed);
        m_log.clear();
        m_restarts = 0;
        m_seen = {};
        // Any message box here is the error report: the guide shows no other in this product.
        testing::MessageBoxRecorder boxes;
        QVERIFY2(start(), "the help window did not open after start-up");

        QElapsedTimer clock;
        clock.start();
        int done = 0;
        for (; done < actions && (fixedCount || !uncovered().isEmpty()); ++done) {
            if (clock.elapsed() > seconds * 1000) {
                stop();
                QFAIL(qPrintable(QStringLiteral("seed %1: only %2 of %3 actions in %4 s (MONKEY_SECONDS)")
                                     .arg(seed)
                                     .arg(done)
                                     .arg(actions)
                                     .arg(seconds)));
            }
            m_nudger.busy(true);
            act();
            m_nudger.busy(false);
            QString broken = check(boxes);
            if (!broken.isEmpty()) {
                // The window manager places and frames new windows in its own time: what is still
                // wrong once everything has settled is a fault.
                settle(500);
                broken = check(boxes);
            }
            if (!broken.isEmpty()) {
                qWarning().noquote() << QStringLiteral("monkey seed %1, action %2: %3\nlast actions:\n  %4")
                                            .arg(seed)
                                            .arg(done + 1)
                                            .arg(broken, m_log.join(QStringLiteral("\n  ")));
                stop();
                QFAIL(qPrintable(QStringLiteral("seed %1: %2 (replay with MONKEY_SEEDS=%1)").arg(seed).arg(broken)));
            }
        }
        QStringList kinds;
        for (int k = 0; k < KindCount; ++k)
            kinds << QStringLiteral("%1 %2").arg(m_seen.kinds[k]).arg(QLatin1String(kindNames[k]));
        qInfo().noquote() << QStringLiteral("monkey seed %1: %2 actions in %3 s (%4); after them a popup was open %5 times, "
                                            "pinned %6, a menu open %7 (%8 of %9 menus); modes seen %10 of 7; %11 restarts after "
                                            "the window was closed, %12 nudges out of a loop of Qt's own")
                                 .arg(seed)
                                 .arg(done)
                                 .arg(clock.elapsed() / 1000.0, 0, 'f', 1)
                                 .arg(kinds.join(QStringLiteral(", ")))
                                 .arg(m_seen.popupOpen)
                                 .arg(m_seen.pinned)
                                 .arg(m_seen.menuOpen)
                                 .arg(m_seen.menus.size())
                                 .arg(menuTitles().size())
                                 .arg(m_seen.modes.size())
                                 .arg(m_restarts)
                                 .arg(m_nudger.nudges());
        const QStringList missed = uncovered();
        stop();
        // A monkey that never reaches a part of the guide tests nothing of it (a short replay may not).
        if (done >= kMostActions)
            QVERIFY2(missed.isEmpty(), qPrintable(QStringLiteral("seed %1 never reached, in %2 actions: %3")
                                                      .arg(seed)
                                                      .arg(done)
                                                      .arg(missed.join(QStringLiteral("; ")))));
    }

private:
    // The menus of the main window's menu bar, by their captions.
    QStringList menuTitles() const
    {
        QStringList titles;
        if (QMenuBar *bar = m_form ? m_form->findChild<QMenuBar *>() : nullptr)
            for (QAction *action : bar->actions())
                if (action->menu() && action->isVisible() && action->isEnabled())
                    titles << action->text();
        return titles;
    }

    // What this seed has not covered yet; empty once it has covered everything.
    QStringList uncovered() const
    {
        QStringList missed;
        if (m_seen.modes.size() < 7)
            missed << QStringLiteral("%1 of the 7 modes").arg(7 - m_seen.modes.size());
        if (m_seen.popupOpen == 0)
            missed << QStringLiteral("an open popup");
        if (m_seen.pinned == 0)
            missed << QStringLiteral("a pinned popup");
        for (const QString &title : menuTitles())
            if (!m_seen.menus.contains(title))
                missed << QStringLiteral("the menu %1").arg(title);
        for (int k = 0; k < KindCount; ++k)
            if (m_seen.kinds[k] < kActionsOfEachKind)
                missed << QStringLiteral("%1 of %2 times %3").arg(m_seen.kinds[k]).arg(kActionsOfEachKind).arg(QLatin1String(kindNames[k]));
        return missed;
    }

    // Starts the guide as the program does; false when its help window does not come up.
    bool start()
    {
        m_form.reset(TMainForm::Create());
        TApplication::instance()->setMainForm(m_form.get());
        m_form->showMaximized();
        // The supporter's windows are built at the first idle moment and the help window opens.
        for (int waited = 0; waited < 10000; waited += 50) {
            if (m_form->SetSup->HelpForm() && m_form->SetSup->HelpForm()->isVisible())
                return true;
            settle(50);
        }
        return false;
    }

    void stop()
    {
        m_input.move(QPoint(0, 0));
        TApplication::instance()->OnIdle = nullptr;
        TApplication::instance()->setMainForm(nullptr);
        m_form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void note(const QString &action)
    {
        m_log.append(action);
        if (m_log.size() > 40)
            m_log.removeFirst();
    }

    QList<QWidget *> visibleWindows() const
    {
        QList<QWidget *> windows;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && !w->isMinimized())
                windows.append(w);
        return windows;
    }

    // Places worth aiming at: the highlights and every visible control of the guide's windows.
    QList<QWidget *> targets() const
    {
        QList<QWidget *> found;
        for (QWidget *window : visibleWindows())
            for (QWidget *w : window->findChildren<QWidget *>())
                if (w->isVisible() && w->width() > 2 && w->height() > 2 && w->children().size() < 4)
                    found.append(w);
        return found;
    }

    QPoint somewhereIn(const QRect &r) { return QPoint(r.x() + m_random.bounded(qMax(1, r.width())), r.y() + m_random.bounded(qMax(1, r.height()))); }

    QPoint pickPoint()
    {
        const int kind = m_random.bounded(10);
        if (kind < 5) {
            const QList<QWidget *> candidates = targets();
            if (!candidates.isEmpty()) {
                QWidget *w = candidates.at(m_random.bounded(int(candidates.size())));
                return somewhereIn(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
            }
        }
        const QList<QWidget *> windows = visibleWindows();
        if (kind < 9 && !windows.isEmpty()) {
            // The client area: the window manager's frame, with its close box, is left alone.
            QWidget *w = windows.at(m_random.bounded(int(windows.size())));
            return somewhereIn(w->geometry());
        }
        return somewhereIn(m_form->screen()->geometry());
    }

    // File, Exit would end the program, and File, Jumper Card... opens a window whose Print and Save
    // buttons reach the system's printers and the user's files: the monkey treats both items as out
    // of reach.
    bool outOfReach(const QAction *action) const
    {
        return action && (action == m_form->Exit2->action() || action == m_form->JumperCard1->action());
    }
    bool onExit(QPoint p) const
    {
        for (QWidget *w : visibleWindows())
            if (auto *menu = qobject_cast<QMenu *>(w); menu && menu->geometry().contains(p))
                return outOfReach(menu->actionAt(menu->mapFromGlobal(p)));
        return false;
    }
    bool exitHighlighted() const
    {
        for (QWidget *w : visibleWindows())
            if (auto *menu = qobject_cast<QMenu *>(w); menu && outOfReach(menu->activeAction()))
                return true;
        return false;
    }
    bool menuOpen() const
    {
        for (QWidget *w : visibleWindows())
            if (qobject_cast<QMenu *>(w))
                return true;
        return false;
    }

    // Runs the program's loop as its own would run (waiting when there is nothing to do, so that
    // its idle moments come), for ms milliseconds.
    void settle(int ms)
    {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }

    void act()
    {
        const int kind = m_random.bounded(100);
        if (kind < 30) {
            const QPoint p = pickPoint();
            note(QStringLiteral("move to %1").arg(describe(p)));
            m_input.move(p);
            ++m_seen.kinds[Move];
            settle(15);
        } else if (kind < 55 || kind >= 95) {
            const QPoint p = pickPoint();
            if (onExit(p)) {
                note(QStringLiteral("move to %1 (File, Exit: not clicked)").arg(describe(p)));
                m_input.move(p);
                ++m_seen.kinds[Move];
                settle(15);
                return;
            }
            const bool twice = kind >= 95;
            note(QStringLiteral("%1 at %2 on %3").arg(twice ? "double click" : "click", describe(p), nameOf(QApplication::widgetAt(p))));
            m_input.move(p);
            settle(10);
            for (int i = 0; i < (twice ? 2 : 1); ++i) {
                m_input.button(1, true);
                m_input.button(1, false);
            }
            ++m_seen.kinds[twice ? DoubleClick : Click];
            settle(40);
        } else if (kind < 59) {
            chooseFromList();
        } else if (kind < 62) {
            const QList<QWidget *> windows = visibleWindows();
            QWidget *w = windows.at(m_random.bounded(int(windows.size())));
            const QPoint from = somewhereIn(w->geometry());
            const QPoint to = somewhereIn(w->geometry());
            if (onExit(from) || onExit(to))
                return;
            note(QStringLiteral("drag from %1 to %2 in %3").arg(describe(from), describe(to), nameOf(w)));
            m_input.move(from);
            settle(10);
            m_input.drag(from, to, 4, 15);
            ++m_seen.kinds[Drag];
            settle(120);
        } else {
            key();
            settle(40);
        }
    }

    // Drops the mode list down with a click on it and clicks one of its rows, when the list is shown.
    void chooseFromList()
    {
        TComboBox *combo = m_form->ModeCombo;
        if (!combo->isVisible())
            return;
        const QPoint arrow = combo->mapToGlobal(QPoint(combo->width() - 8, combo->height() / 2));
        note(QStringLiteral("click the mode list at %1").arg(describe(arrow)));
        m_input.move(arrow);
        settle(10);
        m_input.button(1, true);
        m_input.button(1, false);
        settle(150);
        QAbstractItemView *view = combo->view();
        if (!view->isVisible())
            return;
        const int row = m_random.bounded(combo->count());
        const QRect rect = view->visualRect(view->model()->index(row, 0));
        const QPoint p = view->viewport()->mapToGlobal(rect.center());
        note(QStringLiteral("click row %1 of the dropped-down list at %2").arg(row).arg(describe(p)));
        m_input.move(p);
        settle(10);
        m_input.button(1, true);
        m_input.button(1, false);
        ++m_seen.kinds[ListChoice];
        settle(60);
    }

    void key()
    {
        static const KeySym navigation[] = {XK_Tab, XK_Return, XK_Escape, XK_Up, XK_Down, XK_Left, XK_Right, XK_space, XK_F1};
        static const char *const names[] = {"Tab", "Return", "Escape", "Up", "Down", "Left", "Right", "space", "F1"};
        const int kind = m_random.bounded(10);
        const bool inMenu = menuOpen();
        if (kind < 6 || inMenu) {
            int i = m_random.bounded(int(std::size(navigation)));
            if ((navigation[i] == XK_Return || navigation[i] == XK_space) && exitHighlighted())
                i = 2; // Escape in place of choosing File, Exit
            const bool shift = navigation[i] == XK_Tab && m_random.bounded(3) == 0;
            note(QStringLiteral("key %1%2 with the focus on %3").arg(shift ? "Shift+" : "", names[i], nameOf(QApplication::focusWidget())));
            m_input.tap(navigation[i], shift ? XK_Shift_L : NoSymbol);
            ++m_seen.kinds[NavigationKey];
        } else if (kind < 8) {
            static const char letters[] = "fhsoteabcm";
            const char letter = letters[m_random.bounded(int(sizeof letters - 1))];
            note(QStringLiteral("key Alt+%1").arg(QLatin1Char(letter)));
            m_input.tap(XStringToKeysym(QByteArray(1, letter).constData()), XK_Alt_L);
            ++m_seen.kinds[AltKey];
        } else {
            // Text as a person types it into the mode list: the start of a mode's name, or a slip.
            const QString mode = m_form->ModeCombo->itemText(m_random.bounded(m_form->ModeCombo->count()));
            QString text = mode.left(1 + m_random.bounded(int(mode.size())));
            if (m_random.bounded(4) == 0)
                text = QStringLiteral("x7 -");
            note(QStringLiteral("type \"%1\" with the focus on %2").arg(text, nameOf(QApplication::focusWidget())));
            for (const QChar c : std::as_const(text)) {
                KeySym symbol = c == QLatin1Char(' ') ? XK_space : c == QLatin1Char('-') ? XK_minus : XStringToKeysym(QByteArray(1, c.toLower().toLatin1()).constData());
                m_input.tap(symbol, c.isUpper() ? XK_Shift_L : NoSymbol);
            }
            ++m_seen.kinds[Typing];
        }
    }

    QString check(const testing::MessageBoxRecorder &boxes)
    {
        if (!boxes.boxes.isEmpty())
            return QStringLiteral("an error was reported: %1").arg(boxes.boxes.first().text);
        if (!m_form->isVisible()) {
            // The window was closed (its close box, say): the program would end here; start again.
            note(QStringLiteral("the main window was closed: start again"));
            ++m_restarts;
            stop();
            return start() ? QString() : QStringLiteral("the help window did not open after a new start");
        }
        TMainForm *f = m_form.get();
        using namespace channelmodes;
        const auto pattern = [](TThreeJumper *mode, TTwoJumper *tx, TTwoJumper *rx, TTwoJumper *term, TTwoJumper *plus, TTwoJumper *minus) {
            return Pattern{mode->JumperState(), tx->Closed(), rx->Closed(), term->Closed(), plus->Closed(), minus->Closed()};
        };
        const Pattern set0 = pattern(f->ModeModeJumper0, f->ModeTxJumper0, f->ModeRxJumper0, f->ModeTermJumper0, f->ModeTxRxPlusJumper0, f->ModeTxRxMinusJumper0);
        const Pattern set1 = pattern(f->ModeModeJumper1, f->ModeTxJumper1, f->ModeRxJumper1, f->ModeTermJumper1, f->ModeTxRxPlusJumper1, f->ModeTxRxMinusJumper1);
        if (!(set0 == set1))
            return QStringLiteral("the two jumper sets differ");
        const int named = f->ModeCombo->findText(f->ModeCombo->Text());
        if (named >= 0 && !(ModeTable[size_t(named)] == set0))
            return QStringLiteral("the list names \"%1\" but the jumpers show row %2").arg(f->ModeCombo->Text()).arg(rowOf(set0));

        const QRect screen = f->screen()->geometry();
        const QList<TBoardHighlight *> highlights = f->BoardImage1->findChildren<TBoardHighlight *>();
        for (TBoardHighlight *h : highlights) {
            TPopupForm *popup = nullptr;
            bool pinned = false;
            for (TBoardHighlight *member : h->Group()) {
                popup = popup ? popup : member->Popup();
                pinned = pinned || member->Pinned();
            }
            const bool shown = popup && popup->isVisible();
            // A maximised window's frame borders lie just beyond the screen, as the window manager puts them.
            if (shown && !popup->isMaximized() && !screen.contains(popup->frameGeometry()))
                return QStringLiteral("the popup of %1 at %2,%3 %4x%5 leaves the screen")
                    .arg(h->objectName())
                    .arg(popup->frameGeometry().x())
                    .arg(popup->frameGeometry().y())
                    .arg(popup->frameGeometry().width())
                    .arg(popup->frameGeometry().height());
            TMenuItem *item = nullptr;
            TMenuItem *root = f->MainMenu1->Items();
            for (int i = 0; i < root->Count(); ++i)
                for (int j = 0; j < root->Items(i)->Count(); ++j)
                    if (root->Items(i)->Items(j)->Caption() == h->Title())
                        item = root->Items(i)->Items(j);
            if (!item)
                return QStringLiteral("%1 has no menu item").arg(h->objectName());
            if (item->Checked() != (pinned && shown))
                return QStringLiteral("the menu item of %1 is %2checked, its popup %3pinned and %4visible")
                    .arg(h->objectName(), item->Checked() ? "" : "not ", pinned ? "" : "not ", shown ? "" : "not ");
        }
        tally();
        return QString();
    }

    void tally()
    {
        TMainForm *f = m_form.get();
        if (f->ModeCombo->ItemIndex() >= 0)
            m_seen.modes.insert(f->ModeCombo->ItemIndex());
        m_seen.menuOpen += menuOpen();
        // A menu of the menu bar, open: its own or one of its submenus.
        if (QMenuBar *bar = f->findChild<QMenuBar *>())
            for (QWidget *w : visibleWindows())
                if (auto *menu = qobject_cast<QMenu *>(w); menu && bar->actions().contains(menu->menuAction()))
                    m_seen.menus.insert(menu->menuAction()->text());
        bool open = false, pinned = false;
        for (TBoardHighlight *h : f->BoardImage1->findChildren<TBoardHighlight *>()) {
            const bool shown = h->Popup() && h->Popup()->isVisible();
            open = open || shown;
            pinned = pinned || (shown && h->Pinned());
        }
        m_seen.popupOpen += open;
        m_seen.pinned += pinned;
    }

    XInput m_input;
    Nudger m_nudger;
    QRandomGenerator m_random;
    std::unique_ptr<TMainForm> m_form;
    QStringList m_log;
    int m_restarts = 0;
    // What the actions reached, counted after each.
    struct Seen
    {
        int popupOpen = 0;
        int pinned = 0;
        int menuOpen = 0;
        QSet<int> modes;
        QSet<QString> menus;
        int kinds[KindCount] = {};
    } m_seen;
};

QTEST_MAIN(TestMonkey)
#include "x11_monkey.moc"
