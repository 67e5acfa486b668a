// SPDX-License-Identifier: MIT
// TApplication: what the program needs of an application object beyond QApplication: the main
// window, one idle event whose handler may remove itself, and the standard error report.
//
// Qt does not let an exception unwind through its event loop, so every place where Qt calls into
// our code (event overrides, timer and idle callbacks) runs its body through guard(): an error that
// escapes is shown by the error report and the loop goes on.
#pragma once

#include "toolkit/types.h"

#include <QElapsedTimer>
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

    // Raised at each moment the message queue is empty, with Done set to true before the call: when
    // the loop has handled everything that was waiting and the main window, once shown, has had its
    // first paint. With Done left true the loop then waits for the next message before the next
    // idle moment; with Done false it raises the event again as soon as nothing else is waiting.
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
    // The application's title, the caption of its message boxes: the one set, else the
    // application's name, else the executable's.
    QString Title() const;
    void setTitle(const QString &title) { m_title = title; }
    // The program's human name, as its desktop launcher shows it: what assistive technology calls
    // the application. No caption carries it. Empty: the application's name.
    QString DisplayName() const { return m_displayName; }
    void setDisplayName(const QString &name) { m_displayName = name; }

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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit TApplication(QObject *parent);
    void reportException(const std::exception &e);
    void aboutToBlock();
    bool mainFormAwaitsFirstPaint();
    void lookAgain();

    QPointer<QWidget> m_mainForm;
    QString m_title;
    QString m_displayName;
    bool m_terminated = false;
    bool m_inIdle = false;
    // Events delivered so far, and at the last moment the loop was about to wait: when the two are
    // equal, the loop's last pass found nothing to deliver.
    quint64 m_delivered = 0;
    quint64 m_deliveredBefore = ~quint64(0);
    bool m_lookAgainPosted = false;
    bool m_mainFormExposed = false;
    QElapsedTimer m_mainFormShown;
};

namespace tk {
inline TApplication *Application() { return TApplication::instance(); }
} // namespace tk
