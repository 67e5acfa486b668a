// SPDX-License-Identifier: MIT
#include "toolkit/input/picture.h"

#include "toolkit/error.h"
#include "toolkit/input/regularfile.h"

#include <QFile>
#include <QList>
#include <QLoggingCategory>
#include <QPaintEngine>
#include <QPainter>
#include <QResource>

#include <algorithm>
#include <cmath>
#include <future>
#include <system_error>
#include <vector>

namespace {
// Which variant of a picture is decoded, and where: ahead on a worker, or by the load itself. Off
// unless asked for (QT_LOGGING_RULES="tk.picture.decode=true"); the checks of the program read it.
Q_LOGGING_CATEGORY(lcDecode, "tk.picture.decode", QtWarningMsg)

QString describe(const TPictureFile &file, int variant)
{
    const QString name = file.name.isEmpty() ? QStringLiteral("a picture") : file.name;
    return variant == 1 ? name : TPictureFile::TwinName(name, variant);
}

QList<TPicture::Format> &formats()
{
    static QList<TPicture::Format> list;
    return list;
}

// Decodes started ahead, each with the file whose variant it decodes and that variant, which the
// worker chooses before it decodes. Used from the thread that loads pictures only; the workers see
// nothing but their own copy of the file, the ratio guess and the format's decoder.
struct DecodeAhead
{
    TPictureFile file;
    std::shared_future<int> variant;
    std::future<QImage> image;
};
std::vector<DecodeAhead> &decodesAhead()
{
    static std::vector<DecodeAhead> list;
    return list;
}

// The decode started ahead for exactly this data, taken out of the list; none when there is none.
std::future<QImage> takeDecodeAhead(const QByteArray &data)
{
    auto &list = decodesAhead();
    for (auto it = list.begin(); it != list.end(); ++it) {
        const int variant = it->variant.get(); // soon known: the worker chooses before it decodes
        if ((variant == 1 ? it->file.data : it->file.twins.value(variant)) != data)
            continue;
        std::future<QImage> image = std::move(it->image);
        list.erase(it);
        return image;
    }
    return {};
}
} // namespace

TPicture::TPicture(QObject *parent) : QObject(parent) {}

void TPicture::RegisterFormat(const Format &format)
{
    DropDecodesAhead(); // they may have used the format that this one replaces
    for (Format &f : formats())
        if (f.name == format.name) {
            f = format;
            return;
        }
    formats().append(format);
}

bool TPicture::IsFormatRegistered(const QString &name)
{
    for (const Format &f : formats())
        if (f.name == name)
            return true;
    return false;
}

TPictureFile TPictureFile::Read(const QString &fileName, bool warn)
{
    const auto read = [](const QString &name) {
        // A file built into the program is used where it lies: a twin that is never decoded then
        // costs neither a copy nor memory.
        const QResource resource(name);
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression && resource.data())
            return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size()));
        QFile f(name);
        if (!f.open(QIODevice::ReadOnly))
            throw tk::Error(QStringLiteral("cannot read %1: %2").arg(name, f.errorString()));
        return f.readAll();
    };
    TPictureFile file;
    file.data = read(fileName);
    file.name = fileName;
    for (int n = 2; n <= 4; ++n) {
        const QString twin = TwinName(fileName, n);
        const tk::FileKind kind = tk::fileKind(twin);
        if (kind == tk::FileKind::Missing)
            continue;
        if (kind == tk::FileKind::Other) {
            if (warn)
                qWarning("%s is not a regular file: the twin is left out", qPrintable(twin));
            continue;
        }
        try {
            file.twins.insert(n, read(twin));
        } catch (const tk::Error &e) {
            if (warn)
                qWarning("%s: the twin is left out", qPrintable(e.message()));
        }
    }
    return file;
}

QString TPictureFile::TwinName(const QString &fileName, int ratio)
{
    // "dir/board.jpg" has its twins at "dir/board@2x.jpg" and so on; a name without a suffix takes
    // the mark at its end.
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot <= slash + 1)
        dot = fileName.size();
    return fileName.left(dot) + QStringLiteral("@%1x").arg(ratio) + fileName.mid(dot);
}

int TPicture::VariantFor(qreal ratio, const QList<int> &twinRatios)
{
    if (!(ratio > 1.0))
        return 1;
    const qreal wanted = std::ceil(ratio);
    int best = 1;
    for (int n : twinRatios)
        if (n > best && n <= wanted)
            best = n;
    return best;
}

QImage TPicture::Decode(const QByteArray &data)
{
    for (const Format &f : formats())
        if (f.recognises(data))
            return f.decode(data).convertToFormat(QImage::Format_RGB32);
    throw tk::Error(QStringLiteral("Unknown picture file format"));
}

void TPicture::DecodeAhead(const QByteArray &data) { DecodeAhead(TPictureFile{data, {}, {}}, {}); }

void TPicture::DecodeAhead(const TPictureFile &file, const std::function<qreal()> &ratioGuess)
{
    const auto &list = formats();
    if (!std::any_of(list.begin(), list.end(), [&](const Format &f) { return f.recognises(file.data); }))
        return;
    std::promise<int> chosen;
    std::shared_future<int> variant = chosen.get_future().share();
    try {
        std::future<QImage> image =
            std::async(std::launch::async, [file, ratioGuess, chosen = std::move(chosen)]() mutable {
                qreal ratio = 1.0;
                if (ratioGuess && !file.twins.isEmpty()) {
                    try {
                        ratio = ratioGuess();
                    } catch (...) {
                        // No guess: the plain picture.
                    }
                }
                const int v = VariantFor(ratio, file.twins.keys());
                qCDebug(lcDecode, "decoding ahead: %s (ratio guessed %g)", qPrintable(describe(file, v)), ratio);
                chosen.set_value(v);
                return Decode(v == 1 ? file.data : file.twins.value(v));
            });
        decodesAhead().push_back({file, variant, std::move(image)});
    } catch (const std::system_error &) {
        // No thread to be had: the load decodes the data itself.
    }
}

void TPicture::DropDecodesAhead() { decodesAhead().clear(); }

void TPicture::decodeVariant()
{
    int variant = 1;
    QImage image;
    for (;;) {
        variant = VariantFor(m_ratio, m_file.twins.keys());
        const QByteArray data = variant == 1 ? m_file.data : m_file.twins.value(variant);
        try {
            std::future<QImage> ahead = takeDecodeAhead(data);
            if (!ahead.valid())
                qCDebug(lcDecode, "decoding in the load: %s (ratio %g)", qPrintable(describe(m_file, variant)), m_ratio);
            image = ahead.valid() ? ahead.get() : Decode(data);
            break;
        } catch (const tk::Error &e) {
            if (variant == 1)
                throw;
            const QString twin = m_file.name.isEmpty() ? QStringLiteral("the @%1x twin").arg(variant)
                                                       : TPictureFile::TwinName(m_file.name, variant);
            qWarning("%s: %s; the next picture down is used", qPrintable(twin), qPrintable(e.message()));
            m_file.twins.remove(variant);
        }
    }
    image.setDevicePixelRatio(variant);
    m_width = qRound(double(image.width()) / variant);
    m_height = qRound(double(image.height()) / variant);
    m_image = image;
    m_variant = variant;
}

void TPicture::LoadFromData(const QByteArray &data) { Load(TPictureFile{data, {}, {}}); }

void TPicture::Load(const TPictureFile &file)
{
    if (file.data.isEmpty()) {
        Clear();
        return;
    }
    const TPictureFile previous = m_file;
    m_file = file;
    try {
        decodeVariant();
    } catch (...) {
        m_file = previous; // what Clear reports as changed is what was there before
        Clear();
        throw;
    }
    changed();
}

void TPicture::setDevicePixelRatio(qreal ratio)
{
    if (!(ratio > 0.0) || ratio == m_ratio)
        return;
    m_ratio = ratio;
    if (m_image.isNull())
        return;
    // The picture on the screen goes on; a variant that cannot be had leaves it as it is.
    if (VariantFor(m_ratio, m_file.twins.keys()) == m_variant)
        return;
    try {
        decodeVariant();
    } catch (const tk::Error &) {
        // The plain data is damaged: the twin that shows stays.
    }
}

void TPicture::Assign(const TPicture &other)
{
    if (&other == this)
        return;
    m_image = other.m_image;
    m_file = other.m_file;
    m_variant = other.m_variant;
    m_width = other.m_width;
    m_height = other.m_height;
    m_transparent = other.m_transparent;
    const qreal ratio = m_ratio;
    m_ratio = other.m_ratio;
    setDevicePixelRatio(ratio);
    changed();
}

void TPicture::Clear()
{
    const bool wasEmpty = m_image.isNull() && m_file.data.isEmpty() && m_file.twins.isEmpty();
    m_image = QImage();
    m_file = TPictureFile();
    m_variant = 1;
    m_width = 0;
    m_height = 0;
    if (!wasEmpty)
        changed();
}

void TPicture::Draw(QPainter &painter, const QRect &target) const
{
    if (m_image.isNull() || target.isEmpty())
        return;
    const QTransform device = painter.deviceTransform();
    const QSizeF onDevice = device.mapRect(QRectF(target)).size();
    if (onDevice == QSizeF(m_image.size()) && device.type() <= QTransform::TxScale) {
        // Child controls that paint themselves opaquely (the highlights on the board) are cut out
        // of the area to paint, which leaves a clip of many rectangles. Through such a clip the
        // raster engine composes the picture span by span and hands large ones to a pool of threads
        // it starts for them; through one rectangle at a time it copies rows. The pixels are the
        // same either way.
        const QRegion clip = painter.hasClipping() ? QRegion() : painter.paintEngine()->systemClip();
        if (clip.rectCount() > 1) {
            const QTransform toPainter = device.inverted();
            painter.save();
            for (const QRect &part : clip) {
                painter.setClipRect(toPainter.mapRect(QRectF(part)));
                painter.drawImage(target.topLeft(), m_image);
            }
            painter.restore();
        } else {
            painter.drawImage(target.topLeft(), m_image);
        }
    } else if (m_variant == 1 && !device.isScaling()) {
        painter.drawImage(target, m_image);
    } else {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, m_image);
        painter.restore();
    }
}

void TPicture::changed()
{
    if (OnChange)
        OnChange();
}
