// SPDX-License-Identifier: MIT
// Message boxes with text, caption, buttons, icon and default button. Every box the program shows goes
// through MessageBox, so tests can install a handler that answers in place of a person.
#pragma once

#include <QString>
#include <functional>

namespace tk {

enum class MsgButtons { Ok, YesNo, RetryCancel };
enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgResult { Ok, Cancel, Yes, No, Retry };

struct MessageBoxRequest
{
    QString text;
    QString caption;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    MsgResult defaultButton = MsgResult::Ok;
    bool topMost = false; // in front of every window until answered
};

using MessageBoxHandler = std::function<MsgResult(const MessageBoxRequest &)>;

MsgResult MessageBox(const MessageBoxRequest &request);
// Replaces the handler that shows boxes (empty: the real modal box); returns the previous one.
MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler);

} // namespace tk
