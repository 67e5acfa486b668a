// SPDX-License-Identifier: MIT
// TForm: a top-level window as the components know it. Its controls live in a client widget below
// an optional menu bar, so that positions are client coordinates; Left, Top, Width and Height are the
// outer bounds (frame included once the window system has given it one). A close hides a secondary
// window and ends the program for the application's main window.
#pragma once

#include "toolkit/forms/mainmenu.h"
#include "toolkit/types.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class QAbstractButton;
class QShortcut;

class TForm : public QWidget, public tk::ComponentState
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(int Left READ Left WRITE setLeft)
    Q_PROPERTY(int Top READ Top WRITE setTop)
    Q_PROPERTY(int Width READ Width WRITE setWidth)
    Q_PROPERTY(int Height READ Height WRITE setHeight)
    Q_PROPERTY(int ClientWidth READ ClientWidth WRITE setClientWidth)
    Q_PROPERTY(int ClientHeight READ ClientHeight WRITE setClientHeight)
    Q_PROPERTY(tk::TWindowState WindowState READ WindowState WRITE setWindowState)
    Q_PROPERTY(tk::TAlign Align READ Align WRITE setAlign)
    Q_PROPERTY(tk::TColor Color READ Color WRITE setColor)
    Q_PROPERTY(QFont Font READ font WRITE setFont)
    Q_PROPERTY(TMainMenu *Menu READ Menu WRITE setMenu)
    Q_PROPERTY(int Tag READ Tag WRITE setTag)
    Q_PROPERTY(bool StayOnTop READ StayOnTop WRITE setStayOnTop)
    Q_PROPERTY(Position Position READ position WRITE setPosition)
    Q_PROPERTY(tk::TNotifyEvent OnCreate MEMBER OnCreate)
    Q_PROPERTY(tk::TNotifyEvent OnActivate MEMBER OnActivate)
    Q_PROPERTY(tk::TNotifyEvent OnDeactivate MEMBER OnDeactivate)
public:
    enum Position { poDesigned, poDefault, poMainFormCenter };
    Q_ENUM(Position)

    explicit TForm(QWidget *owner = nullptr, Qt::WindowFlags flags = Qt::Window);
    ~TForm() override;

    // The client area: the parent of the window's controls.
    QWidget *client() const { return m_client; }
    // The window's direct child controls, in child order.
    QList<QWidget *> Controls() const;
    // The form whose client area widget is, or none.
    static TForm *formOfClient(const QWidget *widget);
    // The outer size of control's parent: for a window, its frame, caption and menu bar included.
    static QSize parentOuterSize(const QWidget *control);

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString &caption) { setWindowTitle(caption); }
    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const;
    int Height() const;
    void setLeft(int left) { move(left, y()); }
    void setTop(int top) { move(x(), top); }
    void setWidth(int width);
    void setHeight(int height);
    int ClientWidth() const { return m_client->width(); }
    int ClientHeight() const { return m_client->height(); }
    void setClientWidth(int width) { setClientSize(width, ClientHeight()); }
    void setClientHeight(int height) { setClientSize(ClientWidth(), height); }
    void setClientSize(int width, int height);
    // Frame and caption around the client area and menu bar: as the window system reports it once it
    // has framed the window; before that, the frame it gave the last framed window of the same kind,
    // or of another kind (none before any window was framed).
    QMargins frameMargins() const;
    // Whether the window system has framed the window.
    bool FrameKnown() const { return m_frameKnown; }

    tk::TWindowState WindowState() const;
    void setWindowState(tk::TWindowState state);
    // A window aligned alClient fills the desktop's work area (its normal bounds, when maximised) with
    // its frame: once the frame is known, and when the window is restored from maximised, a frame
    // that lies outside the work area is brought inside it.
    tk::TAlign Align() const { return m_align; }
    void setAlign(tk::TAlign align);
    tk::TColor Color() const { return m_color; }
    void setColor(tk::TColor color);
    TMainMenu *Menu() const { return m_menu; }
    void setMenu(TMainMenu *menu);
    int Tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    // Stays on top of the application's other windows: kept above the main window while the program
    // is the active one (transient for it; a plain window becomes a dialog for that), never above
    // other programs' windows.
    bool StayOnTop() const { return m_stayOnTop; }
    void setStayOnTop(bool on);
    Position position() const { return m_position; }
    void setPosition(Position position) { m_position = position; }
    // Smallest outer size the user can give the window.
    void setMinimumOuterSize(int width, int height);

    // Enter clicks the default button, Escape the cancel button.
    void setDefaultButton(QAbstractButton *button);
    void setCancelButton(QAbstractButton *button);

    // Runs the close handler; a secondary window is hidden, the main window ends the program.
    void Close() { close(); }
    // Shows the window; asked for again while it is shown, a window centred over the main window
    // (poMainFormCenter) that is on another monitor than the main window's is centred over it again,
    // so that it comes to where the user works. On the main window's monitor it stays where it is.
    void ShowOverMainForm();
    void setVisible(bool visible) override;

    tk::TNotifyEvent OnCreate;
    tk::TNotifyEvent OnActivate;
    tk::TNotifyEvent OnDeactivate;
    tk::TCloseEvent OnClose;

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // The window-activation message: active is false for a deactivation.
    virtual void activationChanged(bool active);
    // Called once, when the window system has framed the window and its frame differs from the one
    // assumed until then (outer sizes set earlier were computed with the assumed one).
    virtual void frameDiffers(const QMargins &assumed);

private:
    void checkFrame();
    // An alClient window, not maximised, whose frame lies outside the work area: moved and sized to
    // fill the work area with its frame. Waits for the frame to be known.
    void fitInWorkArea();
    // Centres a poMainFormCenter window over the main window's outer bounds, frame included.
    void centreOverMainForm();
    QMargins actualFrame() const;
    void layoutClient();
    void applyWindowState();
    void keepAboveMainForm();
    int menuHeight() const;

    QWidget *m_client;
    QPointer<TMainMenu> m_menu;
    tk::TColor m_color = tk::clBtnFace;
    int m_tag = 0;
    Position m_position = poDesigned;
    QShortcut *m_enter = nullptr;
    QShortcut *m_enterPad = nullptr;
    QShortcut *m_escape = nullptr;
    QPointer<QAbstractButton> m_defaultButton;
    QPointer<QAbstractButton> m_cancelButton;
    QSize m_minimumOuter;
    bool m_frameKnown = false;
    // A window centred while its own frame or the main window's was still assumed looks for them
    // for a while and is centred again until both are known.
    QTimer *m_centreWatch = nullptr;
    int m_centreChecks = 0;
    bool m_stayOnTop = false;
    tk::TWindowState m_windowState = tk::wsNormal;
    tk::TAlign m_align = tk::alNone;
    // Restored from maximised a moment ago: the window manager's restored bounds are still to come
    // and to be brought inside the work area (fitInWorkArea) until then.
    QElapsedTimer m_restored;
};
