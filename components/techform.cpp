// SPDX-License-Identifier: MIT
#include "components/techform.h"

#include "toolkit/controls/button.h"
#include "toolkit/controls/memo.h"
#include "toolkit/forms/anchors.h"

QString TTechForm::SupportText(const QString &companyName, const QString &callHow)
{
    // Two paragraphs joined by a blank line: the first fills %1 with the company name and %2 with
    // callHow, and the second repeats the company name.
    return tr("There are several ways to get technical support. First and fastest is to skim the relevant sections "
              "of the manual. However, some questions require personal assistance, and %1 stands ready to provide "
              "that help. You can call us %2 for any of your product questions.")
               .arg(companyName, callHow)
         + QStringLiteral("\r\n\r\n")
         + tr("In order to provide the best and fastest support possible, we ask that you be at your computer when "
              "you call, and have the %1 product manual and Software Master CD at hand.")
               .arg(companyName);
}

TTechForm::TTechForm(QWidget *owner, const QString &supportText, const tk::TNotifyEvent &closeClick) : TForm(owner)
{
    setObjectName(QStringLiteral("TechForm"));
    setCaption(tr("Technical Support"));
    setStayOnTop(true);
    setPosition(poDefault);

    TechMemo = new TMemo(client());
    TechMemo->setObjectName(QStringLiteral("TechMemo"));
    TechMemo->setGeometry(8, 8, 305, 89);
    TechMemo->setReadOnly(true);
    TechMemo->setWordWrap(true);
    TechMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TechMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TechMemo->setText(supportText);

    CloseButton = new TButton(client());
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setGeometry(165, 105, 73, 25);
    CloseButton->setCancelRole(true);
    CloseButton->setText(tr("Close"));
    CloseButton->FitText();
    // Puts Close before the memo in the focus chain.
    QWidget::setTabOrder(CloseButton, TechMemo);
    CloseButton->setFocus(); // the window opens with the button focused, before TechMemo in the focus chain
    CloseButton->OnClick = closeClick;

    // The window is fitted to its controls before the anchors are set. The memo is then anchored
    // on every side, so it grows with the window, and the button is centred on the fitted client
    // width after FitText may have changed its width. Example: a 321-pixel client and a 73-pixel
    // button put the button at x 124.
    tk::fitToControls(this);
    tk::setAnchors(TechMemo, tk::akLeft | tk::akTop | tk::akRight | tk::akBottom);
    CloseButton->move((ClientWidth() - CloseButton->width()) / 2, CloseButton->y());
    tk::setAnchors(CloseButton, tk::akBottom);
}
