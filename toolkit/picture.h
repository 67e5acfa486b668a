// SPDX-License-Identifier: MIT
// TPicture: a picture object holding one decoded image (QImage::Format_RGB32) and the encoded data it
// came from. Formats are registered at start-up (JPEG by registerJpegSupport, before any window
// exists); loading data of no registered format, or damaged data, raises tk::Error and leaves the
// picture empty. OnChange runs after every change.
//
// Decoding can start ahead, on a worker thread (DecodeAhead), while the program does other work: a
// later load of the same data then takes that result (waiting for it if need be) and behaves in every
// way as if it had decoded the data itself, errors included.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <functional>

class QPainter;

class TPicture : public QObject
{
    Q_OBJECT
public:
    explicit TPicture(QObject *parent = nullptr);

    void LoadFromData(const QByteArray &data);
    void Assign(const TPicture &other);
    void Clear();

    bool Empty() const { return m_image.isNull(); }
    int Width() const { return m_image.width(); }
    int Height() const { return m_image.height(); }
    const QImage &Image() const { return m_image; }
    QByteArray Data() const { return m_data; }
    // The graphic's own transparency switch.
    bool Transparent() const { return m_transparent; }
    void setTransparent(bool on) { m_transparent = on; }
    // Draws the picture scaled into target.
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
    // Forgets the decodes started ahead that no load has taken (waiting for those still running).
    static void DropDecodesAhead();

private:
    void changed();

    QImage m_image;
    QByteArray m_data;
    bool m_transparent = false;
};
