// SPDX-License-Identifier: MIT
#include "toolkit/forms/form.h"

#include "toolkit/forms/anchors.h"
#include "toolkit/platform/application.h"
#include "toolkit/platform/screen.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QHash>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

namespace {
const char *const clientMarker = "tk_form_client";
}

TForm::TForm(QWidget *owner, Qt::WindowFlags flags) : QWidget(owner, flags | Qt::Window), m_client(new QWidget(this))
{
    m_client->setObjectName(QString());
    m_client->setProperty(clientMarker, true);
    m_client->setAutoFillBackground(true);
    setColor(m_color);
    resize(320, 240);
}

TForm::~TForm() = default;

TForm *TForm::formOfClient(const QWidget *widget)
{
    if (!widget || !widget->property(clientMarker).toBool())
        return nullptr;
    return qobject_cast<TForm *>(widget->parentWidget());
}

QSize TForm::parentOuterSize(const QWidget *control)
{
    const QWidget *parent = control->parentWidget();
    if (!parent)
        return QSize();
    if (const TForm *form = formOfClient(parent))
        return QSize(form->Width(), form->Height());
    return parent->size();
}

QList<QWidget *> TForm::Controls() const
{
    return m_client->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

namespace {
// The frame that the window system gave the last framed window of each kind (normal windows, tool
// windows, dialogs), not maximised: the best guess for a window that it has not framed yet.
QHash<int, QMargins> &typicalFrames()
{
    static QHash<int, QMargins> frames;
    return frames;
}
} // namespace

QMargins TForm::actualFrame() const
{
    const QRect inner = geometry();
    const QRect outer = frameGeometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

QMargins TForm::frameMargins() const
{
    if (m_frameKnown)
        return actualFrame();
    if (windowFlags() & Qt::FramelessWindowHint)
        return QMargins();
    const QHash<int, QMargins> &frames = typicalFrames();
    if (const auto same = frames.constFind(int(windowType())); same != frames.constEnd())
        return *same;
    return frames.isEmpty() ? QMargins() : *frames.constBegin(); // another kind's frame is still closer than none
}

void TForm::checkFrame()
{
    if (m_frameKnown || !isVisible())
        return;
    const QMargins frame = actualFrame();
    if (frame.isNull())
        return; // not framed yet, or never on this platform
    // While the window manager is still making the frame, before it declares the frame's extents,
    // Qt measures the frame window itself, which can be smaller than the window it is to hold: a
    // frame that does not go round the window is not the one it gets.
    if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0)
        return;
    // Before the window manager declares the frame, Qt measures the frame window, which can hold an
    // invisible resize border round the frame drawn (GNOME's): the declared frame is the one.
    if (const QMargins declared = tk::declaredFrame(this); !declared.isNull() && declared != frame)
        return;
    const QMargins assumed = frameMargins();
    m_frameKnown = true;
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        typicalFrames().insert(int(windowType()), frame);
    if (frame != assumed)
        frameDiffers(assumed);
}

void TForm::frameDiffers(const QMargins &)
{
    if (!m_minimumOuter.isEmpty())
        setMinimumOuterSize(m_minimumOuter.width(), m_minimumOuter.height());
    fitInWorkArea();
}

void TForm::fitInWorkArea()
{
    if (m_align != tk::alClient || !isWindow() || !m_frameKnown
        || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        return;
    const QRect area = tk::workArea();
    if (area.contains(frameGeometry()))
        return;
    m_restored.invalidate();
    move(area.topLeft());
    setWidth(area.width());
    setHeight(area.height());
}

int TForm::Width() const
{
    const QMargins m = frameMargins();
    return width() + m.left() + m.right();
}

int TForm::Height() const
{
    const QMargins m = frameMargins();
    return height() + m.top() + m.bottom();
}

void TForm::setWidth(int width)
{
    const QMargins m = frameMargins();
    resize(qMax(0, width - m.left() - m.right()), height());
    layoutClient();
}

void TForm::setHeight(int height)
{
    const QMargins m = frameMargins();
    resize(width(), qMax(0, height - m.top() - m.bottom()));
    layoutClient();
}

int TForm::menuHeight() const
{
    if (!m_menu)
        return 0;
    QMenuBar *bar = m_menu->menuBar();
    return bar->heightForWidth(width()) > 0 ? bar->heightForWidth(width()) : bar->sizeHint().height();
}

void TForm::setClientSize(int width, int height)
{
    resize(width, height + menuHeight());
    layoutClient();
}

void TForm::layoutClient()
{
    const int menu = menuHeight();
    if (m_menu)
        m_menu->menuBar()->setGeometry(0, 0, width(), menu);
    const QRect area(0, menu, width(), qMax(0, height() - menu));
    if (m_client->geometry() != area) {
        m_client->setGeometry(area);
        // Hidden widgets get their resize events only when shown; anchored controls follow at once.
        tk::realignControls(m_client);
    }
}

void TForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutClient();
}

tk::TWindowState TForm::WindowState() const
{
    if (!isVisible())
        return m_windowState;
    const Qt::WindowStates s = windowState();
    if (s & Qt::WindowMaximized)
        return tk::wsMaximized;
    if (s & Qt::WindowMinimized)
        return tk::wsMinimized;
    return tk::wsNormal;
}

void TForm::setWindowState(tk::TWindowState state)
{
    m_windowState = state;
    // A hidden window takes its state when it is shown: handing it to the window system earlier
    // creates the platform window and shifts the declared bounds by a frame nobody has seen yet.
    if (isVisible())
        applyWindowState();
}

void TForm::setAlign(tk::TAlign align)
{
    m_align = align;
    if (align != tk::alClient || !isWindow())
        return;
    const QRect area = tk::workArea();
    move(area.topLeft());
    setWidth(area.width());
    setHeight(area.height());
}

void TForm::applyWindowState()
{
    switch (m_windowState) {
    case tk::wsNormal: QWidget::setWindowState(Qt::WindowNoState); break;
    case tk::wsMinimized: QWidget::setWindowState(Qt::WindowMinimized); break;
    case tk::wsMaximized: QWidget::setWindowState(Qt::WindowMaximized); break;
    }
}

void TForm::setVisible(bool visible)
{
    if (visible && !isVisible() && m_windowState != tk::wsNormal)
        applyWindowState();
    if (visible && !isVisible() && m_stayOnTop && !parentWidget()) {
        create(); // the transient parent must be known before the window is mapped
        keepAboveMainForm();
    }
    QWidget::setVisible(visible);
}

void TForm::setColor(tk::TColor color)
{
    m_color = color;
    QPalette palette = m_client->palette();
    palette.setColor(QPalette::Window, tk::toQColor(color));
    m_client->setPalette(palette);
}

void TForm::setMenu(TMainMenu *menu)
{
    if (menu == m_menu)
        return;
    if (m_menu && m_menu->menuBar()->parent() == this)
        m_menu->menuBar()->setParent(nullptr);
    m_menu = menu;
    if (m_menu) {
        QMenuBar *bar = m_menu->menuBar();
        bar->setParent(this);
        bar->show();
    }
    layoutClient(); // the window keeps its size; the client area gives way to the menu bar
}

void TForm::setStayOnTop(bool on)
{
    m_stayOnTop = on;
    if (!on)
        return;
    // The window system tells the window manager of a transient parent only for secondary kinds of
    // window (dialogs, tool windows); a plain window becomes a dialog.
    if (windowType() == Qt::Window) {
        const bool wasVisible = isVisible();
        setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
        if (wasVisible)
            show();
    }
    if (isVisible())
        keepAboveMainForm();
}

void TForm::keepAboveMainForm()
{
    // A window with a parent widget is transient for the parent's window already; one without is
    // made transient for the main window. The window manager then keeps it above the main window and
    // lets other programs' windows come in front of both.
    if (parentWidget())
        return;
    QWidget *main = tk::Application()->MainForm();
    if (!main || main == this || !main->windowHandle())
        return;
    if (QWindow *window = windowHandle())
        window->setTransientParent(main->windowHandle());
}

void TForm::setMinimumOuterSize(int width, int height)
{
    m_minimumOuter = QSize(width, height);
    const QMargins m = frameMargins();
    setMinimumSize(qMax(0, width - m.left() - m.right()), qMax(0, height - m.top() - m.bottom()));
}

void TForm::setDefaultButton(QAbstractButton *button)
{
    m_defaultButton = button;
    if (!m_enter) {
        m_enter = new QShortcut(QKeySequence(Qt::Key_Return), this);
        m_enterPad = new QShortcut(QKeySequence(Qt::Key_Enter), this);
        for (QShortcut *s : {m_enter, m_enterPad})
            connect(s, &QShortcut::activated, this, [this] {
                if (m_defaultButton && m_defaultButton->isEnabled() && m_defaultButton->isVisible())
                    m_defaultButton->click();
            });
    }
}

void TForm::setCancelButton(QAbstractButton *button)
{
    m_cancelButton = button;
    if (!m_escape) {
        m_escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        connect(m_escape, &QShortcut::activated, this, [this] {
            if (m_cancelButton && m_cancelButton->isEnabled() && m_cancelButton->isVisible())
                m_cancelButton->click();
        });
    }
}

bool TForm::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
        // The window system reports the frame it has put around the window with a move.
        checkFrame();
        // The window manager's bounds for a window just restored from maximised come with a move
        // and a resize after the change of state.
        if (m_restored.isValid() && m_restored.elapsed() < 2000)
            QTimer::singleShot(0, this, [this] { fitInWorkArea(); });
        break;
    case QEvent::WindowStateChange:
        if ((static_cast<QWindowStateChangeEvent *>(event)->oldState() & Qt::WindowMaximized)
            && !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))) {
            m_restored.start();
            QTimer::singleShot(0, this, [this] { fitInWorkArea(); });
        }
        break;
    case QEvent::WindowActivate:
        activationChanged(true);
        break;
    case QEvent::WindowDeactivate:
        activationChanged(false);
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void TForm::activationChanged(bool active)
{
    const tk::TNotifyEvent handler = active ? OnActivate : OnDeactivate;
    if (handler)
        TApplication::guard([&] { handler(this); });
}

void TForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_position == poMainFormCenter && !event->spontaneous()) {
        m_centreChecks = 0;
        centreOverMainForm();
    }
}

void TForm::ShowOverMainForm()
{
    if (!isVisible()) {
        show(); // centred by showEvent
        return;
    }
    QWidget *main = tk::Application()->MainForm();
    if (m_position != poMainFormCenter || !main || main == this || !main->isVisible())
        return;
    if (screen() == main->screen())
        return;
    m_centreChecks = 0;
    centreOverMainForm();
}

void TForm::centreOverMainForm()
{
    QWidget *main = tk::Application()->MainForm();
    const QRect over = main && main != this ? main->frameGeometry()
                                            : (screen() ? screen()->availableGeometry() : QRect());
    // The window manager can frame a window without moving it, and Qt then goes on without its
    // frame, or with one it measured before the window manager declared it (the frame window while
    // it was being made, or with an invisible resize border round it), which is never taken as
    // known: the frame the window manager declares is taken here. Qt puts the client area at the
    // place it is given plus the frame it has measured, so that place is the client area's less it.
    checkFrame();
    const QMargins declared = m_frameKnown ? QMargins() : tk::declaredFrame(this);
    const QMargins frame = declared.isNull() ? frameMargins() : declared;
    const QSize outer = size().grownBy(frame);
    if (over.isValid()) {
        const QPoint at(over.left() + (over.width() - outer.width()) / 2, over.top() + (over.height() - outer.height()) / 2);
        const QMargins measured = declared.isNull() ? QMargins() : actualFrame();
        move(at + QPoint(declared.left() - measured.left(), declared.top() - measured.top()));
    }
    // The first showing comes before the window system has framed this window (the size centred was
    // an assumed frame's), and can come before it has framed the main window (its bounds were the
    // client area's). The frames are looked for every 50 ms, for two seconds at most (some platforms
    // never tell one), and the window is centred again from the sizes and places as they are then,
    // never from where the window system has this window at that moment.
    const auto *mainForm = qobject_cast<const TForm *>(main);
    const bool awaiting =
        (!m_frameKnown && declared.isNull()) || (mainForm && mainForm != this && !mainForm->FrameKnown());
    if (!awaiting || !isVisible() || m_centreChecks >= 40) {
        if (m_centreWatch)
            m_centreWatch->stop();
        return;
    }
    if (!m_centreWatch) {
        m_centreWatch = new QTimer(this);
        m_centreWatch->setInterval(50);
        connect(m_centreWatch, &QTimer::timeout, this, [this] {
            ++m_centreChecks;
            checkFrame();
            if (auto *main = qobject_cast<TForm *>(tk::Application()->MainForm()); main && main != this)
                main->checkFrame();
            centreOverMainForm();
        });
    }
    if (!m_centreWatch->isActive())
        m_centreWatch->start();
}

void TForm::closeEvent(QCloseEvent *event)
{
    const bool isMain = tk::Application()->MainForm() == this;
    tk::TCloseAction action = isMain ? tk::caFree : tk::caHide;
    if (OnClose)
        TApplication::guard([&] { OnClose(this, action); });
    if (action == tk::caNone) {
        event->ignore();
        return;
    }
    event->accept(); // Qt hides the window; it is never destroyed by a close
    if (isMain)
        tk::Application()->Terminate();
    else if (action == tk::caMinimize) {
        event->ignore();
        showMinimized();
    }
}
