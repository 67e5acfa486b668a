// SPDX-License-Identifier: MIT
// TApplication: what the program needs of an application object beyond QApplication: the main
// window, one idle event whose handler may remove itself, and the standard error report.
//
// Qt does not let an exception unwind through its event loop, so every place where Qt calls into
// our code (event overrides, timer and idle callbacks) runs its body through guard(): an error that
// escapes is shown by the error report and the loop goes on.
#pragma once

#include "toolkit/types.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <exception>

class TApplication : public QObject
{
    Q_OBJECT
public:
    // The one application object; needs a QApplication.
    static TApplication *instance();

    // Raised at each moment the message queue is empty, with Done set to true before the call.
    // The handler may clear OnIdle (itself) while it runs.
    tk::TIdleEvent OnIdle;

    QWidget *MainForm() const { return m_mainForm; }
    void setMainForm(QWidget *form);

    // Shows the main window in its declared state and runs the message loop until Terminate.
    int Run();
    void Terminate();
    bool Terminated() const { return m_terminated; }

    // The standard error report: a message box with the error's text; the caller goes on.
    void ShowException(const QString &text);
    QString Title() const;

    template <class F> static void guard(F &&body)
    {
        try {
            body();
        } catch (const std::exception &e) {
            instance()->reportException(e);
        } catch (...) {
            instance()->ShowException(QStringLiteral("Unknown error"));
        }
    }

private:
    explicit TApplication(QObject *parent);
    void reportException(const std::exception &e);
    void aboutToBlock();

    QPointer<QWidget> m_mainForm;
    bool m_terminated = false;
    bool m_inIdle = false;
};

namespace tk {
inline TApplication *Application() { return TApplication::instance(); }
} // namespace tk
