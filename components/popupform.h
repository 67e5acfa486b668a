// SPDX-License-Identifier: MIT
// TPopupForm: the floating window of a highlight group, built in code by TBoardHighlight::ShowPopup
// and owned by the highlight that built it. Its activation drives the look of the group; with
// CloseOnLeave it closes itself when the mouse leaves its rectangle. Closing hides it.
#pragma once

#include "toolkit/form.h"
#include "toolkit/statusbar.h"

#include <QPointer>

class TBoardHighlight;

class TPopupForm : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TStatusBar *PopupStatus MEMBER PopupStatus)
public:
    // A sizeable tool window that stays on top, owned by the highlight.
    explicit TPopupForm(TBoardHighlight *owner);

    TStatusBar *PopupStatus = nullptr;
    QPointer<TBoardHighlight> Highlight;
    bool CloseOnLeave = false;

    // The window's rectangle (outer bounds) holds the point: left and top edges inside, right and
    // bottom edges outside.
    bool HoldsPoint(const QPoint &screenPos) const;
    // Makes the window the active one, showing it first when it is hidden.
    void TakeFocus();

protected:
    void activationChanged(bool active) override;
    void leaveEvent(QEvent *event) override;
};
