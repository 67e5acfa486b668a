// SPDX-License-Identifier: MIT
// A small reader of Rich Text Format into a QTextDocument: groups, the font and colour tables,
// character formatting (font, size, bold, italic, underline, colour), paragraphs, special
// characters, escapes in the document's code page and Unicode escapes. Unknown control words and
// destinations are skipped; malformed input never stops the reader, which keeps what it has read.
#pragma once

#include <QByteArray>

class QTextDocument;

namespace tk {

// Replaces the content of document with the text and formats that rtf describes.
void readRtf(const QByteArray &rtf, QTextDocument *document);

} // namespace tk
