// SPDX-License-Identifier: MIT
// TPicture: a picture object holding one decoded image (QImage::Format_RGB32) and the encoded data it
// came from. Formats are registered at start-up (JPEG by registerJpegSupport, before any window
// exists); loading data of no registered format, or damaged data, raises tk::Error and leaves the
// picture empty. OnChange runs after every change.
//
// A picture may come with higher-resolution twins of the same scene (TPictureFile). Of the plain
// data and its twins only the variant that suits the device pixel ratio is decoded, Qt's @Nx way:
// the twin of ceil(ratio) device pixels per pixel, or the nearest one below it that exists, or the
// plain data. Sizes are logical whatever the variant: a twin of 1200 by 1148 at two device pixels
// per pixel is a picture of 600 by 574.
//
// Decoding can start ahead, on a worker thread (DecodeAhead), while the program does other work: a
// later load whose variant is the same data then takes that result (waiting for it if need be) and
// behaves in every way as if it had decoded the data itself, errors included.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <functional>

class QPainter;

// The encoded data of a picture file and of its higher-resolution twins, which Qt's naming convention
// puts beside it: "board.jpg" and "board@2x.jpg" (two device pixels per pixel).
struct TPictureFile
{
    QByteArray data;             // one device pixel per pixel
    QMap<int, QByteArray> twins; // device pixels per pixel (2 and up) -> encoded data
    QString name;                // the file read, for messages; empty for data from elsewhere

    // Reads fileName and those of its twins "@2x" to "@4x" that exist; raises tk::Error when
    // fileName itself cannot be read. A twin that is not a regular file (a pipe or a device, which
    // could be read for ever) or cannot be read is left out, with a warning unless warn is false.
    static TPictureFile Read(const QString &fileName, bool warn = true);
    // The name of fileName's twin of the given device pixels per pixel: "dir/board@2x.jpg".
    static QString TwinName(const QString &fileName, int ratio);
    bool operator==(const TPictureFile &other) const { return data == other.data && twins == other.twins; }
};
Q_DECLARE_METATYPE(TPictureFile)

class TPicture : public QObject
{
    Q_OBJECT
public:
    explicit TPicture(QObject *parent = nullptr);

    void LoadFromData(const QByteArray &data);
    // Loads data with its twins, decoding the variant that suits DevicePixelRatio. A twin that fails
    // to decode is dropped with a warning that names it, and the next variant down is used; only
    // damaged plain data fails the load.
    void Load(const TPictureFile &file);
    void Assign(const TPicture &other);
    void Clear();

    // The device pixel ratio of the screen that shows the picture (1 at first). A change that calls
    // for another variant decodes that one in place of the current one; no OnChange, since the
    // picture shows the same scene at the same size. A twin that fails to decode is dropped and the
    // next variant down is used.
    void setDevicePixelRatio(qreal ratio);
    qreal DevicePixelRatio() const { return m_ratio; }
    // Device pixels per pixel of the decoded variant: 1 for the plain data, N for an @Nx twin.
    int VariantRatio() const { return m_variant; }
    // The variant that a device pixel ratio calls for among the twins available (1: the plain data).
    static int VariantFor(qreal ratio, const QList<int> &twinRatios);

    bool Empty() const { return m_image.isNull(); }
    // The logical size: the decoded variant's size divided by its ratio.
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // The decoded variant, its devicePixelRatio() set to VariantRatio().
    const QImage &Image() const { return m_image; }
    QByteArray Data() const { return m_file.data; }
    const TPictureFile &File() const { return m_file; }
    // The graphic's own transparency switch.
    bool Transparent() const { return m_transparent; }
    void setTransparent(bool on) { m_transparent = on; }
    // Draws the picture scaled into target (logical coordinates): pixel for pixel when the target
    // covers as many device pixels as the variant has, else smoothly scaled, except for a plain
    // picture on a device of one pixel per pixel, which is scaled as fast as it can be.
    void Draw(QPainter &painter, const QRect &target) const;

    std::function<void()> OnChange;

    // A picture format: recognises its data and decodes it (throwing tk::Error when it cannot).
    struct Format
    {
        QString name;
        std::function<bool(const QByteArray &)> recognises;
        std::function<QImage(const QByteArray &)> decode;
    };
    static void RegisterFormat(const Format &format);
    static bool IsFormatRegistered(const QString &name);

    // Decodes data with the registered format that recognises it, in QImage::Format_RGB32; raises
    // tk::Error for data of no registered format or damaged data.
    static QImage Decode(const QByteArray &data);
    // Starts decoding data on a worker thread for a later load of the same data; data of no
    // registered format is left alone. Formats are registered before; registering one drops the
    // decodes started ahead.
    static void DecodeAhead(const QByteArray &data);
    // The same for the variant of file that the device pixel ratio from ratioGuess calls for, which
    // runs on the worker thread first (the screen is not known before the application exists). A
    // load that calls for another variant decodes that one itself.
    static void DecodeAhead(const TPictureFile &file, const std::function<qreal()> &ratioGuess);
    // Forgets the decodes started ahead that no load has taken (waiting for those still running).
    static void DropDecodesAhead();

private:
    void changed();
    // Decodes the variant for m_ratio into m_image; a twin that fails is dropped from m_file with a
    // warning and the next variant down is tried (throws tk::Error when the plain data fails).
    void decodeVariant();

    QImage m_image;
    TPictureFile m_file;
    qreal m_ratio = 1.0;
    int m_variant = 1;
    int m_width = 0;
    int m_height = 0;
    bool m_transparent = false;
};
