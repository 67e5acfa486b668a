// SPDX-License-Identifier: MIT
// TPopupForm: the floating window of a highlight group, owned by the highlight whose ShowPopup made
// it. It builds itself for that highlight (the highlight's radio panel, a text box, Previous, Next
// and Done, a status bar), lays itself out and takes its designed place on the main window. Its
// activation drives the look of the group; with CloseOnLeave it closes itself when the mouse leaves
// its rectangle. Closing hides it.
#pragma once

#include "toolkit/forms/form.h"
#include "toolkit/forms/statusbar.h"

#include <QPointer>
#include <QTimer>

class TBoardHighlight;
class TButton;
class TMemo;
class TRadioPanel;

class TPopupForm : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TStatusBar *PopupStatus MEMBER PopupStatus)
public:
    // A sizeable tool window that stays above the application's other windows, owned by the highlight.
    explicit TPopupForm(TBoardHighlight *owner);

    TStatusBar *PopupStatus = nullptr;
    QPointer<TBoardHighlight> Highlight;
    // Close the popup when the mouse leaves its rectangle, frame included. Qt reports the mouse
    // leaving the client area only: while the mark is set and the popup shows, the mouse position
    // is also looked at every 50 ms, so that leaving through the frame closes it as well. While a
    // mouse button is held (a drag that crosses the frame) it waits, and closes at the release.
    bool CloseOnLeave() const { return m_closeOnLeave; }
    void setCloseOnLeave(bool on);

    // The window's rectangle (outer bounds) holds the point: left and top edges inside, right and
    // bottom edges outside. Where the program does not know where its windows are (Wayland): the
    // pointer is in the popup, as the window system reports it.
    bool HoldsPoint(const QPoint &screenPos) const;
    // Makes the window the active one, showing it first when it is hidden.
    void TakeFocus();

    // Builds the popup for its highlight (once, just after it is made), places it at its designed
    // place and shows it, active, with the focus on the panel's first control that takes it (on Done
    // for a panel with none, or for no panel). Previous, Next and Done call the highlight's
    // PreviousClick, NextClick and DoneClick; Escape does what Done does.
    void Open();

    // What the popup is built of: its highlight's panel (none for a popup without one), the height of
    // the text box, and the controls below the panel.
    QPointer<TRadioPanel> Panel;
    int MemoHeight = 58;
    QPointer<TButton> PreviousButton;
    QPointer<TButton> NextButton;
    QPointer<TButton> DoneButton;
    QPointer<TMemo> StatusMemo;

    // The size the popup is built with: the panel's width and its height plus the text box, the
    // button row and the status bar (194 x 141 outside without a panel), at least 194 x 122 outside;
    // the user cannot make it smaller than that.
    void SizeToPanel();
    // The controls below the panel, placed for the current client size and anchored.
    void LayOutControls();
    // Puts the window's outer top-left corner at the given position on the desktop, moved back onto
    // the screen (the main window's monitor) as far as the window's size allows. The position is kept
    // as the popup's place: a later placement for another size starts from it, never from where the
    // window system has the window.
    void Place(const QPoint &topLeft);
    // Where outer bounds go to lie on the screen: moved right or down onto it when they start left of
    // or above it, otherwise left or up until they end at its right or bottom edge. Bounds wider or
    // higher than the screen end at its right or bottom edge.
    static QPoint KeptOnScreen(const QRect &bounds, const QRect &screen);

protected:
    bool event(QEvent *event) override;
    void activationChanged(bool active) override;
    void leaveEvent(QEvent *event) override;
    // Sizes that depend on the frame are made again with the frame the window system gave.
    void frameDiffers(const QMargins &assumed) override;

    void showEvent(QShowEvent *event) override;

private:
    void checkPointerLeft();
    // Takes the highlight's panel from the board into the client area, with its text box height and
    // activation handlers, and makes the controls below it, sized and laid out; returns where the
    // panel was on the board.
    QPoint buildFor(TBoardHighlight *highlight);
    // Where the popup's outer top-left corner goes on the desktop: the panel's designed place on the
    // board (a popup without a panel goes above the board), counted from the main window's outer
    // top-left corner.
    QPoint designedPlace(const TBoardHighlight *highlight, const QPoint &panelOnBoard) const;

    QSize m_panelSize;
    QPoint m_place;
    bool m_closeOnLeave = false;
    QTimer m_leaveWatch;
};
