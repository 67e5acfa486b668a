// SPDX-License-Identifier: MIT
// TLabel: a static text drawn on its parent's background, aligned horizontally within the label and
// at the top or centred vertically. With AutoSize on, its size follows its text and font.
#pragma once

#include "toolkit/types.h"

#include <QLabel>

class TLabel : public QLabel
{
    Q_OBJECT
    // Declaration order is the order in which a description's values are set: AutoSize before Caption.
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize)
    Q_PROPERTY(tk::TAlignment Alignment READ Alignment WRITE setAlignment)
    Q_PROPERTY(tk::TTextLayout Layout READ Layout WRITE setLayout)
    Q_PROPERTY(QFont Font READ font WRITE setLabelFont)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
public:
    explicit TLabel(QWidget *parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString &caption);
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    tk::TAlignment Alignment() const { return m_alignment; }
    void setAlignment(tk::TAlignment alignment);
    tk::TTextLayout Layout() const { return m_layout; }
    void setLayout(tk::TTextLayout layout);
    void setLabelFont(const QFont &font);
    // A label aligned to its parent's top or bottom whose text is wider than the label wraps, as a
    // WordWrap label does, and grows down; returns the height it gained (0 for a text that fits).
    int WrapToWidth();

private:
    void applyAlignment();
    void fitSize();
    void growToText();

    bool m_autoSize = true;
    tk::TAlignment m_alignment = tk::taLeftJustify;
    tk::TTextLayout m_layout = tk::tlTop;
};
