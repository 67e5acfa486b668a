// SPDX-License-Identifier: MIT
// Shared helpers of the test suites: registration of the component classes, a recorder that answers
// message boxes in place of a person, and a counter of paint events.
#pragma once

#include "toolkit/forms/messagebox.h"

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QTimer>
#include <functional>

namespace testing {

// Registers picture support and every component class (idempotent).
void registerAll();

// Answers every message box while it lives, recording what was asked.
class MessageBoxRecorder
{
public:
    explicit MessageBoxRecorder(tk::MsgResult answer = tk::MsgResult::Ok);
    ~MessageBoxRecorder();
    QList<tk::MessageBoxRequest> boxes;
    tk::MsgResult answer;

private:
    tk::MessageBoxHandler m_previous;
};

// What a real message box showed, seen while it waited for its answer.
struct SeenBox
{
    bool found = false;
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    bool stayOnTop = false;
    bool active = false;
};
SeenBox seeBox(const QMessageBox *box);

// While it lives, watches for a real message box: once one is the active modal window (or, after
// waitMs, whatever box is modal) it hands it to answer, once, which answers it as a person would.
class BoxWatch
{
public:
    BoxWatch(std::function<void(QMessageBox *)> answer, int waitMs = 5000);

private:
    QTimer m_poll;
};

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QObject *watched);
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace testing
