// SPDX-License-Identifier: MIT
// TButton: a push button. Default makes Enter click it and Cancel makes Escape click it anywhere in
// its window; OnClick runs after the click.
#pragma once

#include "toolkit/types.h"

#include <QPushButton>

class TButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ text WRITE setText)
    Q_PROPERTY(bool Default READ Default WRITE setDefaultRole)
    Q_PROPERTY(bool Cancel READ Cancel WRITE setCancelRole)
    Q_PROPERTY(tk::TNotifyEvent OnClick MEMBER OnClick)
public:
    explicit TButton(QWidget *parent = nullptr);

    bool Default() const { return m_default; }
    void setDefaultRole(bool on);
    bool Cancel() const { return m_cancel; }
    void setCancelRole(bool on);
    tk::TNotifyEvent OnClick;
    // Widens the button, about its centre, when its caption (a translation, most often) is wider
    // than the room it has; a caption that fits leaves the designed size alone.
    void FitText();
    // The width at which the caption fits the button's contents.
    int NeededWidth() const;

private:
    bool m_default = false;
    bool m_cancel = false;
};
