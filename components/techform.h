// SPDX-License-Identifier: MIT
// TTechForm: the technical support window, a read-only wrapping text box with the support text and
// a Close button. Built once, hidden, owned by the main window; its text is fixed when it is built.
// Escape, Close and the close box hide it.
#pragma once

#include "toolkit/forms/form.h"

class TButton;
class TMemo;

class TTechForm : public TForm
{
    Q_OBJECT
public:
    // Builds the hidden window; closeClick runs when the Close button (or Escape) is used.
    TTechForm(QWidget *owner, const QString &supportText, const tk::TNotifyEvent &closeClick);

    // How to reach the maker's support, with the maker's name and when and how to call.
    static QString SupportText(const QString &companyName, const QString &callHow);

    TMemo *TechMemo = nullptr;
    TButton *CloseButton = nullptr;
};
