// SPDX-License-Identifier: MIT
// The RTF reader on any bytes, followed by the layout and painting of the document it made, as the
// help and support windows show theirs.
#include "fuzzsupport.h"
#include "toolkit/input/rtfreader.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextDocument>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QTextDocument document;
    tk::readRtf(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), &document);
    document.setTextWidth(360);
    const QSizeF laidOut = document.documentLayout()->documentSize();
    if (!(laidOut.width() >= 0 && laidOut.height() >= 0))
        fuzz::finding("the document has no size");
    QImage surface(360, 200, QImage::Format_RGB32);
    QPainter painter(&surface);
    document.drawContents(&painter, QRectF(0, 0, 360, 200));
    return 0;
}
