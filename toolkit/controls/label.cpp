// SPDX-License-Identifier: MIT
#include "toolkit/controls/label.h"

#include "toolkit/controls/custompanel.h"
#include "toolkit/forms/anchors.h"

TLabel::TLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
    applyAlignment();
    fitSize();
}

void TLabel::setCaption(const QString &caption)
{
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
    Qt::Alignment a = m_alignment == tk::taRightJustify ? Qt::AlignRight
                    : m_alignment == tk::taCenter       ? Qt::AlignHCenter
                                                        : Qt::AlignLeft;
    a |= m_layout == tk::tlCenter ? Qt::AlignVCenter : m_layout == tk::tlBottom ? Qt::AlignBottom : Qt::AlignTop;
    QLabel::setAlignment(a);
}

void TLabel::fitSize()
{
    if (!m_autoSize) {
        growToText();
        return;
    }
    const QFontMetrics metrics(font());
    const int h = metrics.height();
    if (tk::align(this) == tk::alTop || tk::align(this) == tk::alBottom) {
        resize(width(), h); // the width follows the parent
        if (parentWidget())
            tk::realignControls(parentWidget());
    } else {
        resize(qMax(1, metrics.horizontalAdvance(text())), h);
    }
}

// A label of fixed size whose text is wider (a translation, most often) makes room as an auto-sized
// one would: it grows from the edge it is aligned to, and a panel that holds it grows to hold it
// still. A text that fits leaves the designed size alone.
void TLabel::growToText()
{
    if (wordWrap() || text().isEmpty())
        return;
    const int needed = fontMetrics().horizontalAdvance(text()) + width() - contentsRect().width();
    if (needed <= width())
        return;
    QRect g = geometry();
    if (m_alignment == tk::taRightJustify)
        g.setLeft(g.right() + 1 - needed);
    else if (m_alignment == tk::taCenter)
        g = QRect(g.left() - (needed - g.width()) / 2, g.top(), needed, g.height());
    else
        g.setWidth(needed);
    if (g.left() < 0 && qobject_cast<TCustomPanel *>(parentWidget()))
        g.moveLeft(0); // the panel's edge holds it
    setGeometry(g);
    if (auto *panel = qobject_cast<TCustomPanel *>(parentWidget()); panel && g.right() >= panel->width())
        panel->resize(g.right() + 1, panel->height());
}

int TLabel::WrapToWidth()
{
    if (text().isEmpty() || fontMetrics().horizontalAdvance(text()) <= contentsRect().width())
        return 0;
    setWordWrap(true);
    const int before = height();
    resize(width(), qMax(before, heightForWidth(width())));
    if (parentWidget())
        tk::realignControls(parentWidget());
    return height() - before;
}
