// SPDX-License-Identifier: MIT
// The JPEG decoder and the picture object: real photographs decode exactly as Qt's own reader
// decodes them, and damaged data of every kind fails with a clear error and an empty picture.
#include "toolkit/error.h"
#include "toolkit/input/jpeg.h"
#include "toolkit/input/picture.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QtTest>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// A colourful test picture with edges and gradients, so that the DCT and the upsampling matter.
QImage testPicture(int width = 48, int height = 32)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y,
                           qRgb((x * 255) / width, (y * 255) / height, ((x / 5 + y / 3) % 2) ? 230 : 20));
    return image;
}

QByteArray encode(const QImage &image, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(image))
        qFatal("cannot encode the test picture: %s", qPrintable(writer.errorString()));
    return bytes;
}

QByteArray baselineJpeg() { return encode(testPicture()); }

struct Segment
{
    int offset; // of the 0xFF of the marker
    uchar marker;
    int length; // the whole segment, marker included
};

// The marker segments up to and including the first SOS (the entropy-coded data follows it).
QList<Segment> headerSegments(const QByteArray &jpeg)
{
    QList<Segment> segments;
    int pos = 2;
    while (pos + 4 <= jpeg.size() && uchar(jpeg[pos]) == 0xFF) {
        const uchar marker = uchar(jpeg[pos + 1]);
        const int length = 2 + ((uchar(jpeg[pos + 2]) << 8) | uchar(jpeg[pos + 3]));
        segments.append({pos, marker, length});
        if (marker == 0xDA)
            break;
        pos += length;
    }
    return segments;
}

Segment findSegment(const QByteArray &jpeg, uchar marker)
{
    for (const Segment &s : headerSegments(jpeg))
        if (s.marker == marker)
            return s;
    qFatal("test JPEG lacks marker 0x%x", marker);
    return {};
}

int scanDataStart(const QByteArray &jpeg)
{
    const Segment sos = findSegment(jpeg, 0xDA);
    return sos.offset + sos.length;
}

QByteArray withoutSegment(QByteArray jpeg, uchar marker)
{
    const Segment s = findSegment(jpeg, marker);
    return jpeg.remove(s.offset, s.length);
}

QByteArray withSize(QByteArray jpeg, int width, int height, uchar frameMarker = 0xC0)
{
    const Segment sof = findSegment(jpeg, frameMarker);
    jpeg[sof.offset + 5] = char(height >> 8);
    jpeg[sof.offset + 6] = char(height & 0xFF);
    jpeg[sof.offset + 7] = char(width >> 8);
    jpeg[sof.offset + 8] = char(width & 0xFF);
    return jpeg;
}

QByteArray segment(uchar marker, const QByteArray &payload)
{
    QByteArray s;
    s.append(char(0xFF)).append(char(marker));
    s.append(char((payload.size() + 2) >> 8)).append(char((payload.size() + 2) & 0xFF));
    return s + payload;
}

// An 8 x 8 grey progressive picture written by hand: one DC scan and then `acScans` identical
// AC scans, each a legal first scan of the full AC band that codes an empty block. All
// coefficients are zero, so every pixel decodes to mid grey.
QByteArray handMadeProgressive(int acScans)
{
    QByteArray jpeg("\xFF\xD8", 2);
    jpeg += segment(0xDB, QByteArray(1, '\0') + QByteArray(64, '\1'));
    jpeg += segment(0xC2, QByteArray::fromHex("0800080008010111" "00"));
    // One code of one bit ('0') for symbol 0: a zero DC difference, an end-of-band run of one.
    const QByteArray oneCode = QByteArray(1, '\1') + QByteArray(15, '\0') + QByteArray(1, '\0');
    jpeg += segment(0xC4, QByteArray(1, '\x00') + oneCode);
    jpeg += segment(0xC4, QByteArray(1, '\x10') + oneCode);
    jpeg += segment(0xDA, QByteArray::fromHex("0101000000" "00")) + QByteArray(1, '\x7F');
    const QByteArray acScan = segment(0xDA, QByteArray::fromHex("010100013F" "00")) + QByteArray(1, '\x7F');
    jpeg += acScan.repeated(acScans);
    jpeg += QByteArray("\xFF\xD9", 2);
    return jpeg;
}

// A grey picture of any size in arithmetic coding, written by hand. The coded data is left out:
// arithmetic decoding reads a marker as the end of its data and zeros after it, so a file of about a
// hundred bytes declares, and decodes to, a picture of any size (of two flat shades). With acScans it is progressive: a
// DC scan and then that many first scans of the full AC band.
QByteArray handMadeArithmetic(int width, int height, int acScans = -1)
{
    const bool progressive = acScans >= 0;
    QByteArray jpeg("\xFF\xD8", 2);
    jpeg += segment(0xDB, QByteArray(1, '\0') + QByteArray(64, '\1'));
    QByteArray frame(1, '\x08');
    frame.append(char(height >> 8)).append(char(height & 0xFF)).append(char(width >> 8)).append(char(width & 0xFF));
    frame += QByteArray::fromHex("01" "011100");
    jpeg += segment(progressive ? 0xCA : 0xC9, frame);
    jpeg += segment(0xDA, QByteArray::fromHex(progressive ? "010100000000" : "010100003F00"));
    for (int i = 0; i < acScans; ++i)
        jpeg += segment(0xDA, QByteArray::fromHex("010100013F00"));
    jpeg += QByteArray("\xFF\xD9", 2);
    return jpeg;
}

QByteArray regressionInput(const char *name)
{
    QFile file(QStringLiteral(SOURCE_DIR "/tests/fuzz/regressions/jpeg/%1").arg(QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    return file.readAll();
}

// Profile chunks as APP2 segments: "ICC_PROFILE\0", sequence number, count, data.
QByteArray withIccChunks(QByteArray jpeg, const QList<QByteArray> &chunks, int firstNumber = 1,
                         int count = -1)
{
    if (count < 0)
        count = int(chunks.size());
    QByteArray app2;
    for (int i = 0; i < chunks.size(); ++i)
        app2 += segment(0xE2, QByteArray("ICC_PROFILE", 12) + char(firstNumber + i) + char(count)
                                  + chunks[i]);
    return jpeg.insert(2, app2);
}

QString decodeError(const QByteArray &data)
{
    try {
        tk::decodeJpeg(data);
    } catch (const tk::Error &e) {
        return e.message();
    }
    return QString();
}

// Describes the first pixel where two images differ, or returns an empty string.
QString firstDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.format() != b.format())
        return QStringLiteral("size or format differs");
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("pixel (%1, %2): %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .arg(b.pixel(x, y), 8, 16, QLatin1Char('0'));
    return QString();
}

QImage qtDecoded(const QByteArray &data)
{
    return QImage::fromData(data, "JPEG").convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestJpeg : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { tk::registerJpegSupport(); }

    void boardPhotographDecodesLikeQt()
    {
        QFile file(QStringLiteral(SOURCE_DIR "/resources/board.jpg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();

        tk::JpegInfo info;
        const QImage image = tk::decodeJpeg(data, &info);
        QCOMPARE(image.format(), QImage::Format_RGB32);
        QCOMPARE(image.size(), QSize(600, 574));
        QCOMPARE(info.width, 600);
        QCOMPARE(info.height, 574);
        QCOMPARE(info.components, 3);
        QCOMPARE(info.bitsPerSample, 8);
        QVERIFY(info.progressive);
        QVERIFY2(info.scans > 1, qPrintable(QString::number(info.scans)));
        QCOMPARE(info.densityUnit, 1);
        QCOMPARE(info.xDensity, 72);
        QCOMPARE(info.yDensity, 72);
        QVERIFY(!info.iccProfile.isEmpty());
        // An ICC profile starts with its own size, big-endian.
        QCOMPARE(qFromBigEndian<quint32>(info.iccProfile.constData()), quint32(info.iccProfile.size()));

        const QString difference = firstDifference(image, QImage(file.fileName()).convertToFormat(QImage::Format_RGB32));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void decodesLikeQt_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("components");
        QTest::addColumn<bool>("progressive");
        QTest::addColumn<int>("scans");

        QTest::newRow("baseline colour") << baselineJpeg() << 3 << false << 1;
        QTest::newRow("progressive colour") << encode(testPicture(), true) << 3 << true << 10;
        QTest::newRow("odd size, chroma upsampled at the edges") << encode(testPicture(37, 19)) << 3 << false << 1;
        QTest::newRow("greyscale") << encode(testPicture().convertToFormat(QImage::Format_Grayscale8)) << 1
                                   << false << 1;
    }

    void decodesLikeQt()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, components);
        QFETCH(bool, progressive);
        QFETCH(int, scans);

        tk::JpegInfo info;
        const QImage image = tk::decodeJpeg(data, &info);
        const QImage reference = qtDecoded(data);
        QCOMPARE(image.size(), reference.size());
        QCOMPARE(info.width, reference.width());
        QCOMPARE(info.height, reference.height());
        QCOMPARE(info.components, components);
        QCOMPARE(info.progressive, progressive);
        QCOMPARE(info.scans, scans);
        QCOMPARE(info.bitsPerSample, 8);
        const QString difference = firstDifference(image, reference);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        // Format_RGB32 promises an opaque 0xff in the top byte.
        QCOMPARE(qAlpha(reinterpret_cast<const QRgb *>(image.constScanLine(0))[0]), 255);
    }

    void handMadeProgressiveDecodesToMidGrey()
    {
        tk::JpegInfo info;
        const QImage image = tk::decodeJpeg(handMadeProgressive(3), &info);
        QCOMPARE(image.size(), QSize(8, 8));
        QVERIFY(info.progressive);
        QCOMPARE(info.components, 1);
        QCOMPARE(info.scans, 4);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                QCOMPARE(image.pixel(x, y), qRgb(128, 128, 128));
    }

    void scanCountIsBounded_data()
    {
        QTest::addColumn<int>("acScans");
        QTest::addColumn<bool>("accepted");
        // One DC scan and the AC scans: at most 100 scans.
        QTest::newRow("at the limit") << 99 << true;
        QTest::newRow("one past the limit") << 100 << false;
        QTest::newRow("endless scans") << 200000 << false;
    }

    void scanCountIsBounded()
    {
        QFETCH(int, acScans);
        QFETCH(bool, accepted);
        const QByteArray data = handMadeProgressive(acScans);
        if (accepted) {
            tk::JpegInfo info;
            QCOMPARE(tk::decodeJpeg(data, &info).size(), QSize(8, 8));
            QCOMPARE(info.scans, 100);
        } else {
            QCOMPARE(decodeError(data),
                     QStringLiteral("Invalid JPEG data: Too many scans (more than 100)"));
        }
    }

    // Whatever the coding, a picture larger than any screen is refused from its header, and the work
    // of decoding is bounded: a small file cannot make the decoder run or allocate without end.
    void everyCodingIsBounded_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QSize>("size");   // of the decoded picture, when it is accepted
        QTest::addColumn<QString>("error"); // otherwise

        const QString tooLarge = QStringLiteral("Invalid JPEG data: the picture is too large (%1 x %2 pixels)");
        QTest::newRow("arithmetic, the double-resolution photograph's size")
            << handMadeArithmetic(1200, 1148) << QSize(1200, 1148) << QString();
        QTest::newRow("arithmetic progressive, 10 scans")
            << handMadeArithmetic(1200, 1148, 9) << QSize(1200, 1148) << QString();
        // The limits are written out, so that a loosened constant cannot loosen the rows with it: a
        // side of at most 8192 pixels, at most as many pixels as 7680 x 4320 (= 8192 x 4050).
        QTest::newRow("arithmetic, as many pixels as the largest screen")
            << handMadeArithmetic(8192, 4050) << QSize(8192, 4050) << QString();
        QTest::newRow("arithmetic, one row more")
            << handMadeArithmetic(8192, 4051) << QSize() << tooLarge.arg(8192).arg(4051);
        QTest::newRow("arithmetic, one side over the limit")
            << handMadeArithmetic(8193, 8) << QSize() << tooLarge.arg(8193).arg(8);
        QTest::newRow("arithmetic, 106 bytes for 16384 x 4096")
            << regressionInput("arithmetic-16384x4096.jpg") << QSize() << tooLarge.arg(16384).arg(4096);
        QTest::newRow("arithmetic progressive, 97 scans of 16384 x 4096")
            << regressionInput("arithmetic-progressive-16384x4096-97-scans.jpg") << QSize() << tooLarge.arg(16384).arg(4096);
        QTest::newRow("arithmetic progressive, 97 scans of the largest screen")
            << regressionInput("arithmetic-progressive-7680x4320-97-scans.jpg") << QSize()
            << QStringLiteral("Invalid JPEG data: Too much decoding work (more than 16 passes over a picture of the largest size)");
    }

    void everyCodingIsBounded()
    {
        QFETCH(QByteArray, data);
        QFETCH(QSize, size);
        QFETCH(QString, error);
        if (size.isValid()) {
            QCOMPARE(tk::decodeJpeg(data).size(), size);
        } else {
            QCOMPARE(decodeError(data), error);
        }
    }

    void densityAndProfileAreReported_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("densityUnit");
        QTest::addColumn<int>("density");
        QTest::addColumn<QByteArray>("profile");

        QImage dense = testPicture();
        dense.setDotsPerMeterX(11811); // 300 dpi
        dense.setDotsPerMeterY(11811);
        QTest::newRow("300 dpi, no profile") << encode(dense) << 1 << 300 << QByteArray();

        QImage srgb = testPicture();
        srgb.setColorSpace(QColorSpace::SRgb);
        QTest::newRow("Qt's sRGB profile") << encode(srgb) << 1 << 96 << QColorSpace(QColorSpace::SRgb).iccProfile();

        const QByteArray plain = encode(dense);
        QByteArray big(70000, '\0');
        for (int i = 0; i < big.size(); ++i)
            big[i] = char(i * 7);
        QTest::newRow("profile over two chunks")
            << withIccChunks(plain, {big.left(65000), big.mid(65000)}) << 1 << 300 << big;
        QTest::newRow("damaged profile, picture kept")
            << withIccChunks(plain, {big.left(100)}, 2, 2) << 1 << 300 << QByteArray();
        QTest::newRow("no JFIF header")
            << withoutSegment(plain, 0xE0) << 0 << 0 << QByteArray();
    }

    void densityAndProfileAreReported()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, densityUnit);
        QFETCH(int, density);
        QFETCH(QByteArray, profile);

        tk::JpegInfo info;
        QCOMPARE(tk::decodeJpeg(data, &info).size(), QSize(48, 32));
        QCOMPARE(info.densityUnit, densityUnit);
        QCOMPARE(info.xDensity, density);
        QCOMPARE(info.yDensity, density);
        QCOMPARE(info.iccProfile.size(), profile.size());
        QVERIFY(info.iccProfile == profile);
    }

    void damagedDataFailsCleanly_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("error");

        const QByteArray good = baselineJpeg();
        const int scan = scanDataStart(good);
        const QByteArray progressive = encode(testPicture(), true);
        // libjpeg pads a short file with an end marker and warns; the warning must fail the load.
        const QString eof = QStringLiteral("Invalid JPEG data: Premature end of JPEG file");

        QTest::newRow("empty") << QByteArray() << QStringLiteral("Invalid JPEG data: no data");
        QByteArray noise(2000, '\0');
        QRandomGenerator random(20240611);
        for (char &c : noise)
            c = char(random.bounded(256));
        noise[0] = 'R';
        QTest::newRow("random bytes") << noise << QStringLiteral("Invalid JPEG data: Not a JPEG file: starts with 0x52");
        QTest::newRow("signature, then random bytes")
            << QByteArray("\xFF\xD8\xFF", 3) + noise << QStringLiteral("Invalid JPEG data: ");

        QTest::newRow("truncated after SOI") << good.left(2) << eof;
        QTest::newRow("truncated in the header") << good.left(scan / 2) << eof;
        QTest::newRow("truncated after the scan header") << good.left(scan) << eof;
        QTest::newRow("truncated in the scan data")
            << good.left(scan + (good.size() - scan) / 2) << eof;
        QTest::newRow("end marker missing") << good.left(good.size() - 2) << eof;
        QTest::newRow("progressive, truncated halfway")
            << progressive.left(progressive.size() / 2) << eof;

        QByteArray unknownMarker = good;
        unknownMarker[findSegment(good, 0xDB).offset + 1] = char(0x4F);
        QTest::newRow("unknown marker") << unknownMarker << QStringLiteral("Invalid JPEG data: Unsupported marker type 0x4f");
        QByteArray lossless = good;
        lossless[findSegment(good, 0xC0).offset + 1] = char(0xC3);
        QTest::newRow("lossless frame") << lossless << QStringLiteral("Invalid JPEG data: Unsupported JPEG process: SOF type 0xc3");
        QTest::newRow("no quantisation table")
            << withoutSegment(good, 0xDB) << QStringLiteral("Invalid JPEG data: Quantization table 0x00 was not defined");
        QTest::newRow("scan before frame")
            << withoutSegment(good, 0xC0) << QStringLiteral("Invalid JPEG data: Invalid JPEG file structure: SOS before SOF");
        QTest::newRow("second start marker")
            << QByteArray(good).insert(2, "\xFF\xD8", 2)
            << QStringLiteral("Invalid JPEG data: Invalid JPEG file structure: two SOI markers");
        QByteArray longSegment = good;
        const Segment dqt = findSegment(good, 0xDB);
        longSegment[dqt.offset + 2] = char(0xFF);
        longSegment[dqt.offset + 3] = char(0xFF);
        QTest::newRow("segment longer than the file") << longSegment << QStringLiteral("Invalid JPEG data: ");
        QTest::newRow("end marker inside the scan data")
            << QByteArray(good).insert(scan + 20, "\xFF\xD9", 2) << QStringLiteral("Invalid JPEG data: Corrupt JPEG data: premature end of data segment");

        QTest::newRow("zero width") << withSize(good, 0, 32) << QStringLiteral("Invalid JPEG data: Empty JPEG image");
        QTest::newRow("60000 x 60000")
            << withSize(good, 60000, 60000) << QStringLiteral("Invalid JPEG data: the picture is too large (60000 x 60000 pixels)");
        QTest::newRow("one side over the limit")
            << withSize(good, 8193, 8) << QStringLiteral("Invalid JPEG data: the picture is too large (8193 x 8 pixels)");
        QTest::newRow("too many pixels")
            << withSize(good, 8192, 8192) << QStringLiteral("Invalid JPEG data: the picture is too large (8192 x 8192 pixels)");
        // Inside the bounds, but far more blocks than the data has bits: refused before the decoder
        // reserves its buffers for the declared size.
        QTest::newRow("small file declaring 4000 x 4000")
            << withSize(good, 4000, 4000)
            << QStringLiteral("Invalid JPEG data: %1 bytes cannot hold a picture of 4000 x 4000 pixels").arg(good.size());
        QTest::newRow("small progressive file declaring 4000 x 4000")
            << withSize(progressive, 4000, 4000, 0xC2)
            << QStringLiteral("Invalid JPEG data: %1 bytes cannot hold a picture of 4000 x 4000 pixels").arg(progressive.size());
    }

    void damagedDataFailsCleanly()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, error);

        const QString message = decodeError(data);
        QVERIFY2(message.startsWith(error), qPrintable(message));
        // libjpeg's own text follows the prefix: the user learns what is wrong.
        QVERIFY2(message.size() > QStringLiteral("Invalid JPEG data: ").size(), qPrintable(message));

        if (!data.startsWith("\xFF\xD8\xFF"))
            return;
        TPicture picture;
        picture.LoadFromData(baselineJpeg());
        QVERIFY(!picture.Empty());
        int changes = 0;
        picture.OnChange = [&] { ++changes; };
        try {
            picture.LoadFromData(data);
            QFAIL("damaged data was accepted");
        } catch (const tk::Error &e) {
            QCOMPARE(e.message(), message);
        }
        QVERIFY(picture.Empty());
        QVERIFY(picture.Data().isEmpty());
        QCOMPARE(changes, 1);

        // Decoded ahead on a worker thread, the data fails the load in the same way.
        picture.LoadFromData(baselineJpeg());
        TPicture::DecodeAhead(data);
        try {
            picture.LoadFromData(data);
            QFAIL("damaged data decoded ahead was accepted");
        } catch (const tk::Error &e) {
            QCOMPARE(e.message(), message);
        }
        QVERIFY(picture.Empty());
    }

    // A load takes the picture decoded ahead for exactly its data, once, decoded on another thread;
    // other data, or the same data a second time, is decoded by the load itself.
    void loadTakesThePictureDecodedAhead()
    {
        const QByteArray data = baselineJpeg();
        const QImage plain = TPicture::Decode(data);
        const QByteArray other = encode(testPicture(40, 24));
        std::mutex mutex; // the decoder runs on the worker thread too
        std::vector<std::thread::id> decoders;
        const auto decodes = [&] {
            const std::lock_guard lock(mutex);
            return int(decoders.size());
        };
        TPicture::RegisterFormat({QStringLiteral("JPEG"), [](const QByteArray &d) { return d.startsWith("\xFF\xD8\xFF"); },
                                  [&](const QByteArray &d) {
                                      {
                                          const std::lock_guard lock(mutex);
                                          decoders.push_back(std::this_thread::get_id());
                                      }
                                      return tk::decodeJpeg(d);
                                  }});
        TPicture::DecodeAhead(data);
        TPicture picture;
        picture.LoadFromData(data);
        QCOMPARE(picture.Image(), plain);
        QCOMPARE(decodes(), 1);
        QVERIFY2(decoders[0] != std::this_thread::get_id(), "the decode ahead ran on the loading thread");
        picture.LoadFromData(data);
        QCOMPARE(decodes(), 2);
        QCOMPARE(decoders[1], std::this_thread::get_id());
        TPicture::DecodeAhead(data);
        picture.LoadFromData(other);
        QCOMPARE(picture.Width(), 40);
        TPicture::DropDecodesAhead(); // waits for the one left
        QCOMPARE(decodes(), 4);
        tk::registerJpegSupport();
    }

    // A format registered after a decode ahead replaces the one that made it: the load uses the new one.
    void registeringAFormatDropsDecodesAhead()
    {
        const QByteArray data = baselineJpeg();
        TPicture::DecodeAhead(data);
        QImage red(4, 4, QImage::Format_RGB32);
        red.fill(Qt::red);
        TPicture::RegisterFormat({QStringLiteral("JPEG"), [](const QByteArray &d) { return d.startsWith("\xFF\xD8\xFF"); },
                                  [red](const QByteArray &) { return red; }});
        TPicture picture;
        picture.LoadFromData(data);
        tk::registerJpegSupport();
        QCOMPARE(picture.Image(), red);
    }

    void pictureRejectsUnknownFormats()
    {
        TPicture picture;
        int changes = 0;
        picture.OnChange = [&] { ++changes; };
        try {
            picture.LoadFromData(QByteArray("GIF89a\x01\x00\x01\x00", 10));
            QFAIL("unknown data was accepted");
        } catch (const tk::Error &e) {
            QCOMPARE(e.message(), QStringLiteral("Unknown picture file format"));
        }
        QVERIFY(picture.Empty());
        QCOMPARE(changes, 0);
    }

    void pictureReportsLoadAndClear()
    {
        TPicture picture;
        int changes = 0;
        picture.OnChange = [&] { ++changes; };
        const QByteArray data = baselineJpeg();
        picture.LoadFromData(data);
        QCOMPARE(changes, 1);
        QCOMPARE(picture.Width(), 48);
        QCOMPARE(picture.Height(), 32);
        QCOMPARE(picture.Image().format(), QImage::Format_RGB32);
        QCOMPARE(picture.Data(), data);
        picture.Clear();
        QCOMPARE(changes, 2);
        QVERIFY(picture.Empty());
        picture.Clear();
        QCOMPARE(changes, 2);
    }
};

QTEST_MAIN(TestJpeg)
#include "tst_jpeg.moc"
