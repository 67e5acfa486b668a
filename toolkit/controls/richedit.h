// SPDX-License-Identifier: MIT
// TRichEdit: a read-only rich-text view that loads a Rich Text Format string through the toolkit's
// RTF reader (rtfreader.h), with a vertical scroll bar only and a settable background colour.
#pragma once

#include "toolkit/types.h"

#include <QTextEdit>

class TRichEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit TRichEdit(QWidget *parent = nullptr);

    // Replaces the content with the document that the RTF text describes.
    void LoadRtf(const QByteArray &rtf);
    tk::TColor Color() const { return m_color; }
    void setColor(tk::TColor color);

private:
    tk::TColor m_color = tk::clWhite;
};
