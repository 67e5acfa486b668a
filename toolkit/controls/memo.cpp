// SPDX-License-Identifier: MIT
#include "toolkit/controls/memo.h"

#include <QTextBlock>

TMemo::TMemo(QWidget *parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(true);
}

QStringList TMemo::Lines() const
{
    QStringList lines;
    if (document()->isEmpty())
        return lines;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        lines << b.text();
    return lines;
}

void TMemo::setLines(const QStringList &lines) { setPlainText(lines.join(QLatin1Char('\n'))); }

QString TMemo::Text() const { return Lines().join(QStringLiteral("\r\n")); }

void TMemo::setText(const QString &text)
{
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(plain);
}

void TMemo::Append(const QString &line)
{
    if (document()->isEmpty())
        setPlainText(line);
    else
        appendPlainText(line);
}

void TMemo::setWordWrap(bool on)
{
    setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    // Lines break where Qt's line breaker allows (between words, between CJK characters, never
    // before a closing mark such as "。"), never inside a Latin word: a word wider than the line
    // keeps its letters together.
    setWordWrapMode(on ? QTextOption::WordWrap : QTextOption::NoWrap);
}
