// SPDX-License-Identifier: MIT
// The guide's start-up benchmark: starts the guide exactly as the Settings executable does
// (app::RunProgram) and reports "first_paint_ms=<x> peak_rss_kb=<y>": the time from main() entry
// to the end of the paint cycle in which the board image (BoardImage1, a TBoardImage) is first
// painted (its highlights painted too and the window flushed), and the peak resident set size at
// that moment. Then it quits.
//
//   settings-bench                  the measurement
//   settings-bench --check-decode   instead, compares the board image's decoded picture (TPicture)
//                                   with Qt's own decoding of the same resource and prints
//                                   "decode_identical=yes" or "decode_identical=no ..." (exit 0 / 1)
//   settings-bench --decode-times   instead, loads the photograph as the board image does at device
//                                   pixel ratios 1 and 2 (the plain picture and its @2x twin) and
//                                   prints "decode_ms_1x=<x> decode_ms_2x=<y> bytes_ms_1x=<z>",
//                                   medians of 15 loads; bytes_ms_1x loads the plain file's bytes
//                                   alone, as pictures were loaded before they had twins
#include "app/programstart.h"
#include "bench/benchclock.h"
#include "components/boardimage.h"
#include "toolkit/input/jpeg.h"
#include "toolkit/input/picture.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

bool isBoardImage(QObject *o)
{
    return o->objectName() == QLatin1String("BoardImage1")
        && std::strcmp(o->metaObject()->className(), "TBoardImage") == 0;
}

// Compares the picture the board image shows with QImage(":/board.jpg") in Format_RGB32.
bool compareDecoding(QObject *boardImage)
{
    const QImage ours = static_cast<TBoardImage *>(boardImage)->Picture()->Image();
    const QImage qt = QImage(QStringLiteral(":/board.jpg")).convertToFormat(QImage::Format_RGB32);
    if (qt.isNull() || ours.size() != qt.size() || ours.format() != qt.format()) {
        std::printf("decode_identical=no (ours %dx%d format %d, Qt's %dx%d format %d)\n", ours.width(), ours.height(),
                    int(ours.format()), qt.width(), qt.height(), int(qt.format()));
        return false;
    }
    long differing = 0;
    int maxDiff = 0;
    for (int y = 0; y < qt.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(ours.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(qt.constScanLine(y));
        for (int x = 0; x < qt.width(); ++x) {
            if (a[x] == b[x])
                continue;
            ++differing;
            maxDiff = std::max({maxDiff, std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                std::abs(qBlue(a[x]) - qBlue(b[x]))});
        }
    }
    if (differing == 0) {
        std::printf("decode_identical=yes (%dx%d)\n", qt.width(), qt.height());
        return true;
    }
    std::printf("decode_identical=no (%ld of %d pixels differ, by at most %d per channel)\n", differing,
                qt.width() * qt.height(), maxDiff);
    return false;
}

// The cost of loading the photograph for a screen of the given device pixel ratio: reading the
// description's file with its twins and decoding the one variant that the ratio calls for.
// ratio 0: the plain file's bytes alone, read with QFile and loaded without twins.
double decodeMs(qreal ratio)
{
    std::vector<double> times;
    for (int i = 0; i < 15; ++i) {
        const auto start = std::chrono::steady_clock::now();
        TPicture picture;
        if (ratio > 0) {
            picture.setDevicePixelRatio(ratio);
            picture.Load(TPictureFile::Read(QStringLiteral(":/board.jpg")));
        } else {
            QFile file(QStringLiteral(":/board.jpg"));
            if (file.open(QIODevice::ReadOnly))
                picture.LoadFromData(file.readAll());
        }
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    bench::markMainEntry();
    bool checkDecode = false;
    std::vector<char *> args(argv, argv + argc);
    for (auto it = args.begin() + 1; it != args.end();) {
        if (std::strcmp(*it, "--decode-times") == 0) {
            tk::registerJpegSupport();
            const double bytes = decodeMs(0.0);
            const double plain = decodeMs(1.0);
            const double twin = decodeMs(2.0);
            std::printf("decode_ms_1x=%.2f decode_ms_2x=%.2f bytes_ms_1x=%.2f\n", plain, twin, bytes);
            return 0;
        }
        if (std::strcmp(*it, "--check-decode") == 0) {
            checkDecode = true;
            it = args.erase(it);
        } else {
            ++it;
        }
    }
    int count = int(args.size());
    args.push_back(nullptr);
    bool identical = false;
    const int code = app::RunProgram(count, args.data(), [&](QApplication &qapp) {
        auto *watch = new bench::FirstPaintWatch(isBoardImage, [&](QObject *o, double ms) {
            if (checkDecode)
                identical = compareDecoding(o);
            else
                bench::FirstPaintWatch::report(ms);
        }, &qapp);
        qapp.installEventFilter(watch);
    });
    if (code != 0)
        return code;
    return checkDecode && !identical ? 1 : 0;
}
