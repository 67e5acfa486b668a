// SPDX-License-Identifier: MIT
#include "toolkit/controls/richedit.h"

#include "toolkit/input/rtfreader.h"

#include <QPalette>

namespace {
void fillBackground(QWidget *viewport, tk::TColor color)
{
    QPalette palette = viewport->palette();
    palette.setColor(QPalette::Base, tk::toQColor(color));
    viewport->setPalette(palette);
    viewport->setBackgroundRole(QPalette::Base);
    viewport->setAutoFillBackground(true);
}
} // namespace

TRichEdit::TRichEdit(QWidget *parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    // As a memo: lines break where Qt's line breaker allows, never inside a Latin word.
    setWordWrapMode(QTextOption::WordWrap);
    fillBackground(viewport(), m_color);
}

void TRichEdit::LoadRtf(const QByteArray &rtf)
{
    tk::readRtf(rtf, document());
    // The view's own cursor was carried along by the insertions; the reader starts at the top.
    moveCursor(QTextCursor::Start);
}

void TRichEdit::setColor(tk::TColor color)
{
    if (color == m_color)
        return;
    m_color = color;
    fillBackground(viewport(), color);
}
