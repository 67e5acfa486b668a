// SPDX-License-Identifier: MIT
#include "toolkit/controls/button.h"

#include <QStyle>
#include <QStyleOptionButton>

#include "toolkit/forms/form.h"
#include "toolkit/platform/application.h"

TButton::TButton(QWidget *parent) : QPushButton(parent)
{
    setAutoDefault(false);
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
    if (auto *form = qobject_cast<TForm *>(window()))
        form->setDefaultButton(on ? this : nullptr);
}

void TButton::setCancelRole(bool on)
{
    m_cancel = on;
    if (auto *form = qobject_cast<TForm *>(window()))
        form->setCancelButton(on ? this : nullptr);
}

int TButton::NeededWidth() const
{
    QString caption = text();
    // A doubled ampersand is a literal one and a single one marks the mnemonic, so doubles are
    // parked as \x01 while singles are dropped: "Save && &Close" measures as "Save & Close".
    caption.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // The caption's advance plus the width the contents area leaves for frame and padding.
    return fontMetrics().horizontalAdvance(caption) + width() - contents.width();
}

void TButton::FitText()
{
    const int needed = NeededWidth();
    // The button grows by the shortfall and moves left by half of it: 80 wide needing 100 moves x
    // back by 10, keeping its centre.
    if (needed > width())
        setGeometry(x() - (needed - width()) / 2, y(), needed, height());
}
