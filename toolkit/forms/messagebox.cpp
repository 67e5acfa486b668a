// SPDX-License-Identifier: MIT
#include "toolkit/forms/messagebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace tk {

namespace {
// Qt names a box's standard buttons with these texts (context QPlatformTheme). Debian installs
// Qt's own catalogues only on request, so the guide's catalogues carry them.
[[maybe_unused]] const char *const standardButtonTexts[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),   QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Retry"), QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No")};

MessageBoxHandler &handlerSlot()
{
    static MessageBoxHandler handler;
    return handler;
}

MsgResult showReal(const MessageBoxRequest &r)
{
    QMessageBox box;
    box.setWindowTitle(r.caption);
    box.setText(r.text);
    switch (r.icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    struct Choice { QMessageBox::StandardButton button; MsgResult result; };
    QList<Choice> choices;
    switch (r.buttons) {
    case MsgButtons::Ok: choices = {{QMessageBox::Ok, MsgResult::Ok}}; break;
    case MsgButtons::YesNo: choices = {{QMessageBox::Yes, MsgResult::Yes}, {QMessageBox::No, MsgResult::No}}; break;
    case MsgButtons::RetryCancel:
        choices = {{QMessageBox::Retry, MsgResult::Retry}, {QMessageBox::Cancel, MsgResult::Cancel}};
        break;
    }
    for (const Choice &c : choices) {
        QPushButton *button = box.addButton(c.button);
        if (c.result == r.defaultButton)
            box.setDefaultButton(button);
    }
    if (r.topMost)
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // Once the box is on the screen it asks to be raised and given the focus: it has no parent window
    // that would bring it in front, and the program's windows need not be active when it opens.
    QTimer::singleShot(0, &box, [&box] {
        box.raise();
        box.activateWindow();
    });
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (const Choice &c : choices)
        if (c.button == clicked)
            return c.result;
    // Closed without a button: the box's cancel answer.
    return r.buttons == MsgButtons::YesNo ? MsgResult::No
         : r.buttons == MsgButtons::RetryCancel ? MsgResult::Cancel
                                                : MsgResult::Ok;
}
} // namespace

MsgResult MessageBox(const MessageBoxRequest &request)
{
    if (handlerSlot())
        return handlerSlot()(request);
    return showReal(request);
}

MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler)
{
    MessageBoxHandler previous = std::move(handlerSlot());
    handlerSlot() = std::move(handler);
    return previous;
}

} // namespace tk
