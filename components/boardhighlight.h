// SPDX-License-Identifier: MIT
// TBoardHighlight: a translucent highlight circle over a spot of the board picture. Highlights on one
// board image with an equal Title and an equal HighlightType form a group that lights up as one, shares
// one popup window (TPopupForm, asked for by the first member that needs it) and one menu item in the
// board image's menu (the highlight menus, in highlightmenus.cpp). The looks are rendered once, at
// the first paint, from the picture beneath; at run time the first paint makes the normal look it
// shows, and the two hot looks follow just after that paint (or at once, when something asks for them
// first).
#pragma once

#include "components/setupctrls.h"
#include "toolkit/controls/graphiccontrol.h"
#include "toolkit/types.h"

#include <QImage>
#include <QList>
#include <QPointer>

class TBoardImage;
class TMainMenu;
class TMenuItem;
class TPopupForm;
class TRadioPanel;
Q_MOC_INCLUDE("components/radiopanel.h")

// Blends a translucent disc with a brighter ring, inscribed in the bitmap (Format_RGB32), into its
// pixels: colour `color` at `strength`; with whiteCore the middle of the ring turns white. Bitmaps
// narrower or lower than 2 pixels are left unchanged.
void BlendEllipse(QImage &bitmap, tk::TColor color, float strength, bool whiteCore);

class TBoardHighlight : public TGraphicControl
{
    Q_OBJECT
    Q_PROPERTY(SetupCtrls::THighlightType HighlightType READ HighlightType WRITE SetHighlightType)
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)
    Q_PROPERTY(TRadioPanel *RadioPanel READ RadioPanel WRITE SetRadioPanel)
    Q_PROPERTY(bool CreatePopup READ CreatePopup WRITE setCreatePopup)
    // The board's channel whose jumper block the highlight lies over ("A" to "D"), empty for the
    // other spots: the jumper card letters the blocks on its photograph by it. A name, not a text.
    Q_PROPERTY(QString Channel READ Channel WRITE setChannel)
    Q_CLASSINFO("tkUntranslated", "Channel")
public:
    explicit TBoardHighlight(QWidget *parent = nullptr);
    ~TBoardHighlight() override;

    SetupCtrls::THighlightType HighlightType() const { return m_highlightType; }
    void SetHighlightType(SetupCtrls::THighlightType value);
    QString Title() const { return m_title; }
    void SetTitle(const QString &value);
    QString TitlePlain() const { return m_titlePlain; }
    QString TitleIdent() const { return m_titleIdent; }
    TRadioPanel *RadioPanel() const;
    void SetRadioPanel(TRadioPanel *value);
    bool CreatePopup() const { return m_createPopup; }
    void setCreatePopup(bool on) { m_createPopup = on; }
    QString Channel() const { return m_channel; }
    void setChannel(const QString &channel) { m_channel = channel; }

    tk::TColor HighlightColor() const { return m_highlightColor; }
    float NormalStrength() const { return m_normalStrength; }
    float HotStrength() const { return m_hotStrength; }
    float HotActiveStrength() const { return m_hotActiveStrength; }
    const QImage &NormalLook() const { return m_normalLook; }
    const QImage &HotLook() const;
    const QImage &HotActiveLook() const;
    // The look that the current Hovered and PopupActive states select.
    const QImage &CurrentLook() const;

    bool Hovered() const { return m_hovered; }
    bool Pinned() const { return m_pinned; }
    bool PopupActive() const { return m_popupActive; }
    bool Initialized() const { return m_initialized; }
    TPopupForm *Popup() const;
    TMainMenu *BoardMenu() const;
    // The parent when it is exactly a board image, else none.
    TBoardImage *Board() const;
    // The members of this highlight's group, in the parent's child order, this one included; empty
    // when the parent is no board image.
    QList<TBoardHighlight *> Group() const;

    void Paint(QPainter &painter) override;
    void Click() override;
    void MouseEnter(int param) override;
    void MouseLeave(int param) override;

    // Renders the three looks from what is shown in the control's rectangle, at the device pixels
    // of the control's screen (each look's devicePixelRatio() tells how many per pixel).
    void RenderLooks();
    void SetPopupActive(bool active, bool propagate);
    void ClearHover();
    void PinPopup();
    // Shows the group's popup; on first use the popup builds and places itself (TPopupForm::Open).
    void ShowPopup();
    // Tells assistive technology that the group's pinned mark may have changed (pinned, or the
    // popup shown or hidden).
    void notifyGroupPinned();

    // The highlight menus (highlightmenus.cpp): the group's item in its type menu, its check mark,
    // choosing it, and Previous and Next, which step to the neighbouring item's popup.
    void BuildMenuItem();
    void SetMenuCheck(bool value);
    Q_INVOKABLE void MenuItemClick(QObject *Sender);
    Q_INVOKABLE void PreviousClick(QObject *Sender);
    Q_INVOKABLE void NextClick(QObject *Sender);

    // The popup's Done, and its close: the group's hover and the item's check mark go with it.
    Q_INVOKABLE void DoneClick(QObject *Sender);
    void PopupClosed(QObject *Sender, tk::TCloseAction &Action);

    static QString StripAmpersands(const QString &text);
    static QString TitleToIdent(const QString &text);

private:
    // What the parent itself shows in the control's rectangle (no child controls).
    QImage shownBeneath() const;
    void renderNormalLook();
    // Renders the hot looks when the first paint has left them for later.
    void renderHotLooks() const;
    QList<QPointer<TBoardHighlight>> groupSnapshot() const;
    QString typeMenuCaption() const;
    // Steps to the neighbouring item of the type menu: -1 previous, +1 next.
    void stepTo(int direction);
    TMenuItem *createHighlightItem(QObject *owner) const;

    QImage m_normalLook;
    mutable QImage m_hotActiveLook;
    mutable QImage m_hotLook;
    mutable bool m_hotLooksPending = false;
    float m_normalStrength = 0.0f;
    float m_hotActiveStrength = 0.0f;
    float m_hotStrength = 0.0f;
    tk::TColor m_highlightColor = 0;
    SetupCtrls::THighlightType m_highlightType = SetupCtrls::htCalibration;
    bool m_hovered = false;
    QPointer<TPopupForm> m_popup;
    QString m_title;
    QString m_titlePlain;
    QString m_titleIdent;
    QPointer<TMainMenu> m_boardMenu;
    bool m_initialized = false;
    bool m_createPopup = true;
    QString m_channel;
    bool m_pinned = false;
    QPointer<TRadioPanel> m_radioPanel;
    bool m_popupActive = false;
    qreal m_looksRatio = 1.0; // the device pixel ratio the looks were rendered at
};
