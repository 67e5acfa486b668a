// SPDX-License-Identifier: MIT
// JPEG decoding through libjpeg-turbo into QImage::Format_RGB32, and its registration as a picture
// format. Damaged data raises tk::Error with a clear text; the size and the number of progressive
// scans are bounded before any pixel memory is allocated.
#pragma once

#include <QByteArray>
#include <QImage>

namespace tk {

struct JpegInfo
{
    int width = 0;
    int height = 0;
    int components = 0;
    int bitsPerSample = 0;
    bool progressive = false;
    int scans = 0;           // scans read while decoding
    int densityUnit = 0;     // 0 none, 1 dots per inch, 2 dots per centimetre
    int xDensity = 0;
    int yDensity = 0;
    QByteArray iccProfile;   // the embedded colour profile, empty when there is none
};

constexpr int maxJpegDimension = 16384;
constexpr qint64 maxJpegPixels = qint64(64) * 1024 * 1024;
constexpr int maxJpegScans = 100;

QImage decodeJpeg(const QByteArray &data, JpegInfo *info = nullptr);
// Makes TPicture read JPEG data.
void registerJpegSupport();

} // namespace tk
