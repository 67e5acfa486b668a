// SPDX-License-Identifier: MIT
// Shared helpers of the test suites: registration of the component classes, a recorder that answers
// message boxes in place of a person, and a counter of paint events.
#pragma once

#include "toolkit/messagebox.h"

#include <QList>
#include <QObject>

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
