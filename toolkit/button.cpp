// SPDX-License-Identifier: MIT
#include "toolkit/button.h"

#include "toolkit/application.h"
#include "toolkit/form.h"

TButton::TButton(QWidget *parent) : QPushButton(parent)
{
    setAutoDefault(false);
    // Runs a copy of OnClick through guard, so a handler that clears OnClick keeps running and any
    // exception it throws becomes the error report.
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick) {
            const tk::TNotifyEvent handler = OnClick;
            TApplication::guard([&] { handler(this); });
        }
    });
}

void TButton::setDefaultRole(bool on)
{
    m_default = on;
    // Only a TForm window takes the role; turning it off passes the form nullptr, whichever button
    // holds it.
    if (auto *form = qobject_cast<TForm *>(window()))
        form->setDefaultButton(on ? this : nullptr);
}

void TButton::setCancelRole(bool on)
{
    m_cancel = on;
    if (auto *form = qobject_cast<TForm *>(window()))
        form->setCancelButton(on ? this : nullptr);
}
