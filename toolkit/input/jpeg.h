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

// The largest picture the program could ever show: no screen it runs on has a side longer than
// 8192 pixels or more pixels than an 8K one (7680 x 4320). A larger picture is refused from its
// header, whatever its coding, before any memory is reserved for it.
constexpr int maxJpegDimension = 8192;
constexpr qint64 maxJpegPixels = qint64(7680) * 4320;
constexpr int maxJpegScans = 100;
// The decoding work a file may ask for, in passes over every block of a three-component picture of
// the largest size. A common progressive file takes about five; arithmetic coding lets a file of a
// few hundred bytes ask for a hundred.
constexpr int maxJpegPasses = 16;

QImage decodeJpeg(const QByteArray &data, JpegInfo *info = nullptr);
// Makes TPicture read JPEG data.
void registerJpegSupport();

} // namespace tk
