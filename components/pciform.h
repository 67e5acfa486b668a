// SPDX-License-Identifier: MIT
// TPCIForm: the installed-cards window, a read-only text box with one line per card and a Close
// button. It is on the screen before its controls are added, is fitted once to them, and opens with
// the focus on Close.
#pragma once

#include "toolkit/forms/form.h"

class TButton;
class TMemo;

class TPCIForm : public TForm
{
    Q_OBJECT
public:
    // Builds and shows the window; closeClick runs when the Close button (or Escape) is used.
    TPCIForm(QWidget *owner, const QString &caption, const tk::TNotifyEvent &closeClick);

    TMemo *PCIMemo = nullptr;
    TButton *CloseButton = nullptr;
};
