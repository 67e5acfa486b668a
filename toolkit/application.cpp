// SPDX-License-Identifier: MIT
#include "toolkit/application.h"

#include "toolkit/error.h"
#include "toolkit/messagebox.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFileInfo>
#include <QTimer>

TApplication *TApplication::instance()
{
    static QPointer<TApplication> app;
    if (!app) {
        Q_ASSERT(QCoreApplication::instance());
        app = new TApplication(QCoreApplication::instance());
    }
    return app;
}

TApplication::TApplication(QObject *parent) : QObject(parent)
{
    // The main window decides when the program ends, not the last visible window.
    if (auto *gui = qobject_cast<QApplication *>(QCoreApplication::instance()))
        gui->setQuitOnLastWindowClosed(false);
    if (auto *dispatcher = QAbstractEventDispatcher::instance(thread()))
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &TApplication::aboutToBlock);
}

void TApplication::setMainForm(QWidget *form) { m_mainForm = form; }

void TApplication::aboutToBlock()
{
    // aboutToBlock is the moment the queue is empty; a nested loop inside the handler (a message box)
    // must not raise the event again before the handler has returned.
    if (!OnIdle || m_inIdle || m_terminated)
        return;
    m_inIdle = true;
    bool done = true;
    const tk::TIdleEvent handler = OnIdle; // the handler may clear OnIdle while it runs
    guard([&] { handler(this, done); });
    m_inIdle = false;
    if (!done && OnIdle)
        QTimer::singleShot(0, this, [] {}); // wake the loop so that idle is raised again at once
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
