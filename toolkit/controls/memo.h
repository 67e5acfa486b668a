// SPDX-License-Identifier: MIT
// TMemo: a multi-line text box, read-only here, with a vertical scroll bar and lines that wrap at
// the box's width. Text uses CR LF between lines, as Lines joined.
#pragma once

#include <QPlainTextEdit>

class TMemo : public QPlainTextEdit
{
    Q_OBJECT
    Q_PROPERTY(QStringList Lines READ Lines WRITE setLines)
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(bool ReadOnly READ isReadOnly WRITE setReadOnly)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE setWordWrap)
public:
    explicit TMemo(QWidget *parent = nullptr);

    QStringList Lines() const;
    void setLines(const QStringList &lines);
    QString Text() const;
    void setText(const QString &text);
    void Append(const QString &line);
    void Clear() { clear(); }
    bool WordWrap() const { return lineWrapMode() != QPlainTextEdit::NoWrap; }
    void setWordWrap(bool on);
};
