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

    // Reads fileName and those of its twins "@2x" to "@4x" that exist; raises tk::Error when
    // fileName itself cannot be read.
    static TPictureFile Read(const QString &fileName);
    bool operator==(const TPictureFile &other) const { return data == other.data && twins == other.twins; }
};
Q_DECLARE_METATYPE(TPictureFile)

class TPicture : public QObject
{
    Q_OBJECT
public:
    explicit TPicture(QObject *parent = nullptr);

    void LoadFromData(const QByteArray &data);
    // Loads data with its twins, decoding the variant that suits DevicePixelRatio.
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

private:
    void changed();
    // Decodes the variant for m_ratio into m_image (throws tk::Error when the plain data fails).
    void decodeVariant();
    static QImage decode(const QByteArray &data);

    QImage m_image;
    TPictureFile m_file;
    qreal m_ratio = 1.0;
    int m_variant = 1;
    int m_width = 0;
    int m_height = 0;
    bool m_transparent = false;
};
