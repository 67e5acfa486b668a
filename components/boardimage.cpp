// SPDX-License-Identifier: MIT
#include "components/boardimage.h"

#include "components/boardhighlight.h"
#include "components/setupctrls.h"
#include "toolkit/forms/anchors.h"
#include "toolkit/forms/form.h"
#include "toolkit/platform/application.h"
#include "toolkit/platform/messageevent.h"

#include <QPainter>
#include <cmath>

TBoardImage::TBoardImage(QWidget *parent) : TCustomPanel(parent), m_picture(new TPicture(this))
{
    m_picture->OnChange = [this] { PictureUpdated(); };
    // The screen it will show on, as far as it is known now: the picture decodes the variant for it.
    m_picture->setDevicePixelRatio(devicePixelRatioF());
    setBevelOuter(tk::bvNone);
    resize(105, 105);
}

TBoardImage::~TBoardImage()
{
    m_picture->OnChange = nullptr;
}

TBoardHighlight *TBoardImage::First() const { return m_first; }

void TBoardImage::setFirst(TBoardHighlight *first) { m_first = first; }

void TBoardImage::setPictureData(const QByteArray &data) { m_picture->LoadFromData(data); }

void TBoardImage::setAutoSize(bool on)
{
    if (on == m_autoSize)
        return;
    m_autoSize = on;
    if (on && m_picture->Width() > 0 && m_picture->Height() > 0) {
        int w = width(), h = height();
        if (CanAutoSize(w, h))
            resize(w, h);
    }
}

void TBoardImage::setStretch(bool on)
{
    if (on != m_stretch) {
        m_stretch = on;
        PictureUpdated();
    }
}

void TBoardImage::setCenter(bool on)
{
    if (on != m_center) {
        m_center = on;
        PictureUpdated();
    }
}

void TBoardImage::setTransparent(bool on)
{
    if (on != m_transparent) {
        m_transparent = on;
        PictureUpdated();
    }
}

void TBoardImage::setScale(bool on)
{
    if (on != m_scale) {
        m_scale = on;
        PictureUpdated();
    }
}

QRect TBoardImage::TargetRect() const
{
    if (m_stretch)
        return QRect(0, 0, width(), height());
    const int pw = m_picture->Width();
    const int ph = m_picture->Height();
    if (m_center)
        return QRect((width() - pw) / 2, (height() - ph) / 2, pw, ph);
    return QRect(0, 0, pw, ph);
}

void TBoardImage::PictureUpdated()
{
    const int pw = m_picture->Width();
    const int ph = m_picture->Height();
    if (pw > 0 && ph > 0)
        m_aspectRatio = double(ph) / double(pw);
    if (m_autoSize && pw > 0 && ph > 0)
        setGeometry(x(), y(), pw, ph);
    bool opaque = false;
    if (!m_picture->Empty()) {
        m_picture->setTransparent(m_transparent);
        opaque = !m_picture->Transparent() && (m_stretch || (pw >= width() && ph >= height()));
        if (RequestPaletteRealize() && m_drawing)
            repaint();
    }
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    if (!m_drawing)
        update();
}

bool TBoardImage::RequestPaletteRealize() { return false; }

bool TBoardImage::CanAutoSize(int &newWidth, int &newHeight) const
{
    const int pw = m_picture->Width();
    const int ph = m_picture->Height();
    if (designing() && (pw <= 0 || ph <= 0))
        return true;
    const tk::TAlign a = tk::align(this);
    if (a == tk::alNone || a == tk::alLeft || a == tk::alRight)
        newWidth = pw;
    if (a == tk::alNone || a == tk::alTop || a == tk::alBottom)
        newHeight = ph;
    return true;
}

void TBoardImage::centerOnParent()
{
    // Between paints the window can be resized without this control being repainted.
    if (parentWidget() && m_watchedParent != parentWidget()) {
        m_watchedParent = parentWidget();
        m_watchedParent->installEventFilter(this);
    }
    const QSize outer = TForm::parentOuterSize(this);
    if (outer.isValid())
        move((outer.width() - width()) / 2, (outer.height() - height()) / 2);
}

void TBoardImage::paintEvent(QPaintEvent *)
{
    TApplication::guard([this] {
        if (!m_designPosKnown) {
            m_designLeft = x();
            m_designTop = y();
            m_designPosKnown = true;
        }
        if (m_centerOnForm && !designing()) {
            const QPoint before = pos();
            centerOnParent();
            if (pos() != before) {
                // Qt moves what is already on the screen along with the control; paint it afresh
                // at its new place rather than into the middle of that move. Its opaque child
                // controls (the highlights) are left out of its own repaint: they need theirs.
                update();
                for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                    child->update();
                return;
            }
        }
        QPainter painter(this);
        if (designing()) {
            if (m_scale)
                resize(width(), int(std::nearbyint(width() * m_aspectRatio)));
            painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(0, 0, width() - 1, height() - 1);
        }
        const bool wasDrawing = m_drawing;
        m_drawing = true;
        struct Restore
        {
            bool &flag;
            bool value;
            ~Restore() { flag = value; }
        } restore{m_drawing, wasDrawing};
        // The window may have moved to a screen of another device pixel ratio.
        m_picture->setDevicePixelRatio(devicePixelRatioF());
        m_picture->Draw(painter, TargetRect());
    });
}

bool TBoardImage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watchedParent && event->type() == QEvent::Resize && m_centerOnForm && !designing()
        && m_designPosKnown)
        centerOnParent();
    return TCustomPanel::eventFilter(watched, event);
}

bool TBoardImage::event(QEvent *event)
{
    // The design position and the centring are due at the first paint; taking them when the control
    // is first shown gives the same values and lets the first paint draw at the final place, without
    // a paint that only moves the control.
    if (event->type() == QEvent::Show && !m_designPosKnown && m_centerOnForm && !designing()) {
        m_designLeft = x();
        m_designTop = y();
        m_designPosKnown = true;
        centerOnParent();
    }
    if (event->type() == QEvent::Type(SetupCtrls::WM_SHOWFIRST)) {
        auto *message = static_cast<tk::MessageEvent *>(event);
        TApplication::guard([&] { showFirst(message->WParam, message->LParam); });
        message->Result = 0;
        return true;
    }
    return TCustomPanel::event(event);
}

void TBoardImage::showFirst(qintptr wParam, qintptr)
{
    if (!m_first)
        return;
    QPointer<TBoardHighlight> first = m_first;
    first->MouseEnter(int(wParam));
    if (first)
        first->Click();
    if (first)
        first->MouseLeave(int(wParam));
}
