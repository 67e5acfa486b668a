// SPDX-License-Identifier: MIT
// Placeholder until the libjpeg-turbo decoder lands.
#include "toolkit/jpeg.h"

#include "toolkit/error.h"
#include "toolkit/picture.h"

namespace tk {

QImage decodeJpeg(const QByteArray &data, JpegInfo *)
{
    QImage image;
    if (!image.loadFromData(data, "JPEG"))
        throw Error(QStringLiteral("Corrupt JPEG data"));
    // The result is converted so the decoded picture has the pixel format TPicture expects,
    // whatever format the image reader produced.
    return image.convertToFormat(QImage::Format_RGB32);
}

void registerJpegSupport()
{
    TPicture::RegisterFormat({QStringLiteral("JPEG"),
                              [](const QByteArray &d) { return d.startsWith("\xFF\xD8\xFF"); },
                              [](const QByteArray &d) { return decodeJpeg(d); }});
}

} // namespace tk
