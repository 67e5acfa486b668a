// SPDX-License-Identifier: MIT
#include "components/popupform.h"

#include "components/boardhighlight.h"
#include "toolkit/application.h"
#include "toolkit/screen.h"

#include <QEvent>

TPopupForm::TPopupForm(TBoardHighlight *owner)
    : TForm(owner, Qt::Tool | Qt::WindowStaysOnTopHint), Highlight(owner)
{
}

bool TPopupForm::HoldsPoint(const QPoint &screenPos) const
{
    return QRect(Left(), Top(), Width(), Height()).contains(screenPos);
}

void TPopupForm::TakeFocus()
{
    if (!isVisible())
        show();
    raise();
    activateWindow();
}

void TPopupForm::activationChanged(bool active)
{
    if (Highlight) {
        const QPointer<TBoardHighlight> highlight = Highlight;
        TApplication::guard([&] { highlight->SetPopupActive(active, true); });
    }
    // The panel's own activation handlers, when the popup took them over.
    TForm::activationChanged(active);
}

void TPopupForm::leaveEvent(QEvent *event)
{
    bool closed = false;
    TApplication::guard([&] {
        // The position decides: the frame around the client area still counts as the window.
        if (CloseOnLeave && !HoldsPoint(tk::cursorPos())) {
            closed = true;
            Close();
        }
    });
    if (!closed)
        TForm::leaveEvent(event);
}
