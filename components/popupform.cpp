// SPDX-License-Identifier: MIT
#include "components/popupform.h"

#include "components/boardhighlight.h"
#include "components/boardimage.h"
#include "components/radiopanel.h"
#include "toolkit/controls/button.h"
#include "toolkit/controls/memo.h"
#include "toolkit/forms/anchors.h"
#include "toolkit/platform/accessibility.h"
#include "toolkit/platform/application.h"
#include "toolkit/platform/screen.h"

#include <QApplication>
#include <QEvent>

TPopupForm::TPopupForm(TBoardHighlight *owner)
    : TForm(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Highlight(owner)
{
    setStayOnTop(true);
    m_leaveWatch.setInterval(50);
    connect(&m_leaveWatch, &QTimer::timeout, this, [this] { checkPointerLeft(); });
}

void TPopupForm::setCloseOnLeave(bool on)
{
    m_closeOnLeave = on;
    if (on && isVisible())
        m_leaveWatch.start();
    else
        m_leaveWatch.stop();
}

void TPopupForm::showEvent(QShowEvent *event)
{
    TForm::showEvent(event);
    if (m_closeOnLeave)
        m_leaveWatch.start();
}

void TPopupForm::checkPointerLeft()
{
    if (!m_closeOnLeave || !isVisible()) {
        m_leaveWatch.stop();
        return;
    }
    // A dropped-down list or a menu of the popup has the mouse until it closes, wherever it is.
    if (QApplication::activePopupWidget())
        return;
    // A drag that crosses the frame (a text selection, a button pressed and taken back, a resize by
    // the frame) goes on: the popup waits for the release, and closes then if the mouse is outside.
    if (tk::mouseButtonsHeld())
        return;
    TApplication::guard([&] {
        if (!HoldsPoint(tk::cursorPos()))
            Close();
    });
}

bool TPopupForm::HoldsPoint(const QPoint &screenPos) const
{
    // Where the compositor places the windows, the popup is not where its position says, and the
    // cursor's position is reckoned from the window under it: only the window system's word that the
    // pointer is in the popup counts. Measured there, leaving a highlight pinned a popup the pointer
    // never went into, and the leave watch could close it on a stale position just as the pointer
    // came into it, while the compositor was handing the pointer to the popup's surface.
    if (!tk::windowPlacesKnown())
        return underMouse();
    // The window is its frame too, and on some desktops (GNOME's) the resize border that the window
    // manager keeps invisibly round the frame: going from the highlight towards the popup, the
    // pointer is in that border first, and leaving the popup, it is last there.
    return QRect(Left(), Top(), Width(), Height()).contains(screenPos)
        || tk::windowSystemBounds(this).contains(screenPos);
}

void TPopupForm::TakeFocus()
{
    if (!isVisible())
        show();
    raise();
    activateWindow();
}

bool TPopupForm::event(QEvent *event)
{
    const bool handled = TForm::event(event);
    if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && Highlight)
        Highlight->notifyGroupPinned();
    return handled;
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
        if (m_closeOnLeave && !tk::mouseButtonsHeld() && !HoldsPoint(tk::cursorPos())) {
            closed = true;
            Close();
        }
    });
    if (!closed)
        TForm::leaveEvent(event);
}

void TPopupForm::Open()
{
    TBoardHighlight *highlight = Highlight;
    if (!highlight)
        return;
    const QPoint panelOnBoard = buildFor(highlight);
    // Escape closes the popup as Done does.
    setCancelButton(DoneButton);
    Place(designedPlace(highlight, panelOnBoard));
    show();
    // The focus goes to the panel's first control that takes it (the mode list), so that the keyboard
    // and a screen reader start there; a panel with none leaves it to Done, as a popup without a panel.
    QWidget *first = Panel ? tk::firstFocusable(Panel) : nullptr;
    if (first)
        first->setFocus();
    else
        DoneButton->setFocus();
    TakeFocus();
}

QPoint TPopupForm::buildFor(TBoardHighlight *highlight)
{
    // The caption first: until a window has its top-level data (a title creates it), Qt reports its
    // frame as one pixel short, and the outer sizes below would be off by one.
    setCaption(highlight->TitlePlain());
    // Controls that take their window's font (the panel's labels and list) keep the one they have on
    // the main window.
    setFont(highlight->window()->font());
    TRadioPanel *panel = highlight->RadioPanel();
    QPoint panelOnBoard;
    if (panel) {
        MemoHeight = panel->MemoHeight();
        OnActivate = panel->OnActivate;
        OnDeactivate = panel->OnDeactivate;
        panelOnBoard = panel->pos();
        panel->move(0, 0);
        Panel = panel;
        panel->setParent(client());
        panel->setVisible(true); // a new parent hides a widget
        tk::setAnchors(panel, panel->FinalAnchors());
        panel->setInPopup();
    }
    SizeToPanel();
    setTag(int(highlight->HighlightType()));

    QWidget *area = client();
    const QPointer<TBoardHighlight> owner(highlight);
    auto *status = new TStatusBar(area);
    status->setObjectName(QStringLiteral("PopupStatus"));
    status->AddPanel().bevel = false;
    PopupStatus = status;

    const auto makeButton = [&](const char *name, const QString &text, void (TBoardHighlight::*click)(QObject *)) {
        auto *button = new TButton(area);
        button->setObjectName(QLatin1String(name));
        button->setText(text);
        button->OnClick = [owner, click](QObject *sender) {
            if (owner)
                (owner->*click)(sender);
        };
        return button;
    };
    // The buttons are the highlight's steps, and their texts are translated as the highlight's.
    PreviousButton = makeButton("PreviousButton", QCoreApplication::translate("TBoardHighlight", "Previous"),
                                &TBoardHighlight::PreviousClick);
    NextButton = makeButton("NextButton", QCoreApplication::translate("TBoardHighlight", "Next"),
                            &TBoardHighlight::NextClick);
    DoneButton = makeButton("DoneButton", QCoreApplication::translate("TBoardHighlight", "Done"),
                            &TBoardHighlight::DoneClick);

    auto *memo = new TMemo(area);
    memo->setObjectName(QStringLiteral("StatusMemo"));
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->Clear();
    if (panel)
        memo->setLines(panel->Lines());
    StatusMemo = memo;
    LayOutControls();
    return panelOnBoard;
}

QPoint TPopupForm::designedPlace(const TBoardHighlight *highlight, const QPoint &panelOnBoard) const
{
    // The panel's place on the board image at design time, moved as the centred board moved; a
    // popup without a panel goes above the board. The place is on the main window: moved by where
    // the window's frame is on the desktop, which is nothing for a window maximised on the monitor
    // at the desktop's origin.
    const QWidget *board = highlight->parentWidget();
    const QRect boardBounds = board ? board->geometry() : QRect();
    QPoint offset;
    if (!Panel)
        offset = QPoint(0, -(boardBounds.height() + 38));
    else if (const TBoardImage *image = highlight->Board())
        offset = QPoint(image->DesignLeft(), image->DesignTop()) - panelOnBoard;
    return boardBounds.topLeft() - offset + tk::windowOrigin(highlight);
}

void TPopupForm::SizeToPanel()
{
    if (Panel) {
        m_panelSize = Panel->size();
        setClientSize(m_panelSize.width(), m_panelSize.height() + 32 + MemoHeight + 19);
    } else {
        setWidth(194);
        setHeight(64 + MemoHeight + 19);
    }
    setWidth(qMax(194, Width()));
    setHeight(qMax(122, Height()));
    setMinimumOuterSize(Width(), Height());
}

void TPopupForm::LayOutControls()
{
    const int cw = ClientWidth();
    const int ch = ClientHeight();
    const auto place = [](QWidget *control, const QRect &bounds, tk::TAnchors anchors) {
        if (!control)
            return;
        control->setGeometry(bounds);
        tk::setAnchors(control, anchors);
    };
    if (Panel)
        place(Panel, QRect(QPoint(0, 0), m_panelSize), Panel->FinalAnchors());
    place(PopupStatus, QRect(0, ch - 19, cw, 19), tk::akLeft | tk::akRight | tk::akBottom);
    // Captions wider than the designed 58 pixels (translations) widen the three buttons alike, and
    // the popup with them.
    int bw = 58;
    for (TButton *button : {PreviousButton, NextButton, DoneButton})
        if (button) {
            button->resize(58, 25);
            bw = qMax(bw, button->NeededWidth());
        }
    if (bw > 58 && cw < 3 * bw + 16) {
        setClientWidth(3 * bw + 16);
        setMinimumOuterSize(Width(), Height());
        LayOutControls();
        return;
    }
    place(PreviousButton, QRect(6, ch - 44, bw, 25), tk::akLeft | tk::akBottom);
    place(NextButton, QRect((cw - bw) / 2, ch - 44, bw, 25), tk::akBottom);
    place(DoneButton, QRect(cw - 6 - bw, ch - 44, bw, 25), tk::akRight | tk::akBottom);
    place(StatusMemo, QRect(6, ch - 44 - 6 - MemoHeight, cw - 12, MemoHeight),
          tk::akLeft | tk::akTop | tk::akRight | tk::akBottom);
}

void TPopupForm::Place(const QPoint &topLeft)
{
    m_place = topLeft;
    move(KeptOnScreen(QRect(topLeft, QSize(Width(), Height())), tk::screenRect()));
}

QPoint TPopupForm::KeptOnScreen(const QRect &bounds, const QRect &screen)
{
    int left = bounds.left();
    int top = bounds.top();
    if (left < screen.left())
        left = screen.left();
    else if (left + bounds.width() > screen.left() + screen.width())
        left = screen.left() + screen.width() - bounds.width();
    if (top < screen.top())
        top = screen.top();
    else if (top + bounds.height() > screen.top() + screen.height())
        top = screen.top() + screen.height() - bounds.height();
    return QPoint(left, top);
}

void TPopupForm::frameDiffers(const QMargins &)
{
    // The frame comes with the first showing, just after the build: the popup is built again to
    // the sizes it would have had with this frame known (its smallest size included), and placed
    // again from its own place. Where the window is at this moment is no guide: the frame is often
    // first seen while the window manager is still putting the window into it, and Qt then takes the
    // window's place inside the new frame (0, 0) for its place on the screen. Moving it "back onto
    // the screen" from there, or a resize (which sends Qt's idea of the position along with the
    // size), would pin the popup to the screen's corner.
    SizeToPanel();
    LayOutControls();
    Place(m_place);
}
