// SPDX-License-Identifier: MIT
// TBoardImage: the photograph of the board, a panel that carries the highlight circles as child
// controls. It draws only its picture (no frame, bevel or caption), keeps itself centred on its
// parent window at run time, remembers where it was designed (DesignLeft, DesignTop, taken at its
// first paint, before any centring), names the menu in which its highlights build their menus, and
// names the highlight that the start request WM_SHOWFIRST opens.
#pragma once

#include "toolkit/controls/custompanel.h"
#include "toolkit/forms/mainmenu.h"
#include "toolkit/input/picture.h"

#include <QPointer>

class TBoardHighlight;
Q_MOC_INCLUDE("components/boardhighlight.h")

class TBoardImage : public TCustomPanel
{
    Q_OBJECT
    Q_PROPERTY(TPictureFile Picture READ pictureFile WRITE setPictureFile)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize)
    Q_PROPERTY(bool Stretch READ Stretch WRITE setStretch)
    Q_PROPERTY(bool Center READ Center WRITE setCenter)
    Q_PROPERTY(bool Transparent READ Transparent WRITE setTransparent)
    Q_PROPERTY(bool Scale READ Scale WRITE setScale)
    Q_PROPERTY(bool CenterOnForm READ CenterOnForm WRITE setCenterOnForm)
    Q_PROPERTY(TBoardHighlight *First READ First WRITE setFirst)
    Q_PROPERTY(TMainMenu *Menu READ Menu WRITE setMenu)
public:
    explicit TBoardImage(QWidget *parent = nullptr);
    ~TBoardImage() override;

    TPicture *Picture() const { return m_picture; }
    void setPicture(const TPicture &picture) { m_picture->Assign(picture); }
    QByteArray pictureData() const { return m_picture->Data(); }
    void setPictureData(const QByteArray &data);
    // The picture with its higher-resolution twins; the board shows the one that suits its screen.
    TPictureFile pictureFile() const { return m_picture->File(); }
    void setPictureFile(const TPictureFile &file) { m_picture->Load(file); }

    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    bool Stretch() const { return m_stretch; }
    void setStretch(bool on);
    bool Center() const { return m_center; }
    void setCenter(bool on);
    bool Transparent() const { return m_transparent; }
    void setTransparent(bool on);
    bool Scale() const { return m_scale; }
    void setScale(bool on);
    bool CenterOnForm() const { return m_centerOnForm; }
    void setCenterOnForm(bool on) { m_centerOnForm = on; }
    TBoardHighlight *First() const;
    void setFirst(TBoardHighlight *first);
    TMainMenu *Menu() const { return m_menu; }
    void setMenu(TMainMenu *menu) { m_menu = menu; }

    bool Drawing() const { return m_drawing; }
    double AspectRatio() const { return m_aspectRatio; }
    bool DesignPosKnown() const { return m_designPosKnown; }
    int DesignLeft() const { return m_designLeft; }
    int DesignTop() const { return m_designTop; }
    // Whether the toolkit may skip painting what lies behind the control.
    bool Opaque() const { return testAttribute(Qt::WA_OpaquePaintEvent); }

    // Where the picture is drawn, in client coordinates.
    QRect TargetRect() const;
    // Reacts to any change of the picture or of Stretch, Center, Transparent or Scale.
    void PictureUpdated();
    // Displays here have no colour palettes: nothing to realise.
    bool RequestPaletteRealize();
    // The auto-size query: adjusts the proposed size; the control always agrees to be resized.
    bool CanAutoSize(int &newWidth, int &newHeight) const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void centerOnParent();
    void showFirst(qintptr wParam, qintptr lParam);

    TPicture *m_picture;
    bool m_autoSize = true;
    bool m_stretch = false;
    bool m_center = false;
    bool m_transparent = false;
    bool m_drawing = false;
    double m_aspectRatio = 1.0;
    bool m_scale = true;
    QPointer<TMainMenu> m_menu;
    bool m_centerOnForm = true;
    bool m_designPosKnown = false;
    QPointer<TBoardHighlight> m_first;
    int m_designLeft = 0;
    int m_designTop = 0;
    QPointer<QWidget> m_watchedParent;
};
