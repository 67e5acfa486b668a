// SPDX-License-Identifier: MIT
#include "toolkit/platform/application.h"

#include "toolkit/error.h"
#include "toolkit/forms/messagebox.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <QWindow>

TApplication *TApplication::instance()
{
    static QPointer<TApplication> app;
    if (!app) {
        Q_ASSERT(QCoreApplication::instance());
        app = new TApplication(QCoreApplication::instance());
    }
    return app;
}

namespace {
// Posted to the application object to make the loop take one more pass without waiting; it is not
// counted as a delivered event.
const QEvent::Type LookAgainEvent = QEvent::Type(QEvent::registerEventType());
// How long a shown main window may take to be put on the screen before idle moments are raised
// without its first paint (a window that the window system never exposes must not hold them back).
constexpr qint64 firstPaintWaitMs = 1000;
} // namespace

TApplication::TApplication(QObject *parent) : QObject(parent)
{
    // The main window decides when the program ends, not the last visible window.
    if (auto *gui = qobject_cast<QApplication *>(QCoreApplication::instance()))
        gui->setQuitOnLastWindowClosed(false);
    // Every event the loop delivers passes here: it tells whether the loop's last pass was empty.
    QCoreApplication::instance()->installEventFilter(this);
    if (auto *dispatcher = QAbstractEventDispatcher::instance(thread()))
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &TApplication::aboutToBlock);
}

void TApplication::setMainForm(QWidget *form)
{
    m_mainForm = form;
    m_mainFormExposed = false;
    m_mainFormShown.invalidate();
}

bool TApplication::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == LookAgainEvent) {
        if (watched == this)
            m_lookAgainPosted = false;
    } else {
        ++m_delivered;
    }
    return QObject::eventFilter(watched, event);
}

void TApplication::lookAgain()
{
    if (m_lookAgainPosted)
        return;
    m_lookAgainPosted = true;
    QCoreApplication::postEvent(this, new QEvent(LookAgainEvent), Qt::LowEventPriority);
}

// A shown window that has not been painted yet has its paint waiting, as a message would: the main
// window's first paint comes before the first idle moment.
bool TApplication::mainFormAwaitsFirstPaint()
{
    if (m_mainFormExposed || !m_mainForm || !m_mainForm->isVisible())
        return false;
    const QWindow *window = m_mainForm->windowHandle();
    if (!window || window->isExposed()) {
        m_mainFormExposed = true;
        return false;
    }
    if (!m_mainFormShown.isValid()) {
        m_mainFormShown.start();
        // Wakes the loop for a last look should the window system never expose the window.
        QTimer::singleShot(firstPaintWaitMs, this, [] {});
    }
    return m_mainFormShown.elapsed() < firstPaintWaitMs;
}

void TApplication::aboutToBlock()
{
    // A nested loop inside the handler (a message box) must not raise the event again before the
    // handler has returned.
    if (!OnIdle || m_inIdle || m_terminated)
        return;
    // The dispatcher reports every pass of the loop, also one that still finds events waiting; the
    // queue is known to be empty only after a pass that delivered nothing.
    if (m_delivered != m_deliveredBefore) {
        m_deliveredBefore = m_delivered;
        lookAgain();
        return;
    }
    if (mainFormAwaitsFirstPaint())
        return; // its exposure wakes the loop
    m_inIdle = true;
    bool done = true;
    const tk::TIdleEvent handler = OnIdle; // the handler may clear OnIdle while it runs
    guard([&] { handler(this, done); });
    m_inIdle = false;
    // What the handler itself caused is not news for the next idle moment.
    m_deliveredBefore = m_delivered;
    if (!done && OnIdle)
        lookAgain();
}

int TApplication::Run()
{
    if (m_mainForm && !m_terminated)
        m_mainForm->show(); // in the window's own state: a form shows itself maximised when declared so
    if (m_terminated)
        return 0;
    return QApplication::exec();
}

void TApplication::Terminate()
{
    m_terminated = true;
    QCoreApplication::quit();
}

QString TApplication::Title() const
{
    if (!m_title.isEmpty())
        return m_title;
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QFileInfo(QCoreApplication::applicationFilePath()).baseName() : name;
}

void TApplication::reportException(const std::exception &e)
{
    if (auto *error = dynamic_cast<const tk::Error *>(&e))
        ShowException(error->message());
    else
        ShowException(QString::fromUtf8(e.what()));
}

void TApplication::ShowException(const QString &text)
{
    tk::MessageBox({text, Title(), tk::MsgButtons::Ok, tk::MsgIcon::Error, tk::MsgResult::Ok, false});
}
