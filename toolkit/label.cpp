// SPDX-License-Identifier: MIT
#include "toolkit/label.h"

#include "toolkit/anchors.h"

TLabel::TLabel(QWidget *parent) : QLabel(parent)
{
    // Captions are shown as plain text, so markup in them appears literally.
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
    applyAlignment();
    fitSize();
}

void TLabel::setCaption(const QString &caption)
{
    // An unchanged caption skips the resize.
    if (caption == text())
        return;
    setText(caption);
    fitSize();
}

void TLabel::setAutoSize(bool on)
{
    if (on == m_autoSize)
        return;
    m_autoSize = on;
    fitSize();
}

void TLabel::setAlignment(tk::TAlignment alignment)
{
    m_alignment = alignment;
    applyAlignment();
}

void TLabel::setLayout(tk::TTextLayout layout)
{
    m_layout = layout;
    applyAlignment();
}

void TLabel::setLabelFont(const QFont &font)
{
    setFont(font);
    fitSize();
}

void TLabel::applyAlignment()
{
    // For example, taCenter with tlBottom gives AlignHCenter and AlignBottom; any other value
    // falls back to left and top.
    Qt::Alignment a = m_alignment == tk::taRightJustify ? Qt::AlignRight
                    : m_alignment == tk::taCenter       ? Qt::AlignHCenter
                                                        : Qt::AlignLeft;
    a |= m_layout == tk::tlCenter ? Qt::AlignVCenter : m_layout == tk::tlBottom ? Qt::AlignBottom : Qt::AlignTop;
    QLabel::setAlignment(a);
}

void TLabel::fitSize()
{
    if (!m_autoSize)
        return;
    const QFontMetrics metrics(font());
    const int h = metrics.height();
    // A label aligned to the top or bottom changes only its height, and the parent's controls are
    // realigned because that height moves its neighbours.
    if (tk::align(this) == tk::alTop || tk::align(this) == tk::alBottom) {
        resize(width(), h); // the width follows the parent
        if (parentWidget())
            tk::realignControls(parentWidget());
    } else {
        // The width is at least 1, so an empty caption keeps a visible width.
        resize(qMax(1, metrics.horizontalAdvance(text())), h);
    }
}
