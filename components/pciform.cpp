// SPDX-License-Identifier: MIT
#include "components/pciform.h"

#include "toolkit/controls/button.h"
#include "toolkit/controls/memo.h"
#include "toolkit/forms/anchors.h"

TPCIForm::TPCIForm(QWidget *owner, const QString &caption, const tk::TNotifyEvent &closeClick) : TForm(owner)
{
    setObjectName(QStringLiteral("PCIForm"));
    setCaption(caption);
    setStayOnTop(true);
    setPosition(poDefault);
    // The Close button's place below is worked out from this first width.
    resize(320, 240);
    show();

    PCIMemo = new TMemo(client());
    PCIMemo->setObjectName(QStringLiteral("PCIMemo"));
    PCIMemo->setGeometry(8, 8, 305, 89);
    QFont memoFont(QStringLiteral("Tahoma"));
    memoFont.setStyleHint(QFont::SansSerif);
    memoFont.setPointSize(10);
    memoFont.setBold(true);
    PCIMemo->setFont(memoFont);
    PCIMemo->setReadOnly(true);
    PCIMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PCIMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PCIMemo->show();

    // Centred on the window's width as created (320; the frame the window system adds once it is on
    // the screen does not count). The fit below moves it, and it is not centred again.
    CloseButton = new TButton(client());
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setGeometry((width() - 73) / 2, 105, 73, 25);
    CloseButton->setCancelRole(true);
    CloseButton->setText(tr("Close"));
    CloseButton->FitText();
    CloseButton->OnClick = closeClick;
    CloseButton->show();
    // Close comes first in the tab order: the window opens with the focus on it, the text box next.
    // The focus is given here, as the window already exists, rather than left to the order of
    // creation, which would put the text box first.
    CloseButton->setFocus();

    tk::fitToControls(this);
    tk::setAnchors(PCIMemo, tk::akLeft | tk::akTop | tk::akRight | tk::akBottom);
    tk::setAnchors(CloseButton, tk::akBottom);
}
