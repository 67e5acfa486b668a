// SPDX-License-Identifier: MIT
#include "toolkit/picture.h"

#include "toolkit/error.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPainter>
#include <QResource>

#include <cmath>

namespace {
// The registry that RegisterFormat fills and decode consults, shared by every picture. decode
// tries the formats in the order they were registered, and the first one whose recognises accepts
// the data decodes it.
QList<TPicture::Format> &formats()
{
    static QList<TPicture::Format> list;
    return list;
}
} // namespace

TPicture::TPicture(QObject *parent) : QObject(parent) {}

void TPicture::RegisterFormat(const Format &format)
{
    // Registering a name again replaces that format in its existing place, so its position in the
    // order of tries does not change.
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

TPictureFile TPictureFile::Read(const QString &fileName)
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
    // "dir/board.jpg" has its twins at "dir/board@2x.jpg" and so on; a name without a suffix takes
    // the mark at its end.
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    // With no dot after the last slash, or a dot right after it, the mark goes at the end.
    // "dir/board" (dot -1, slash 3) gives "dir/board@2x", and "dir/.rc" (dot 4 = slash + 1) gives
    // "dir/.rc@2x".
    qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot <= slash + 1)
        dot = fileName.size();
    for (int n = 2; n <= 4; ++n) {
        const QString twin = fileName.left(dot) + QStringLiteral("@%1x").arg(n) + fileName.mid(dot);
        if (QFileInfo::exists(twin))
            file.twins.insert(n, read(twin));
    }
    return file;
}

int TPicture::VariantFor(qreal ratio, const QList<int> &twinRatios)
{
    if (!(ratio > 1.0))
        return 1;
    // Ratio 1.5 wants 2, so twins {2, 4} give 2. Ratio 2.5 wants 3, so the same twins give 2,
    // since 4 is above what is wanted.
    const qreal wanted = std::ceil(ratio);
    int best = 1;
    for (int n : twinRatios)
        if (n > best && n <= wanted)
            best = n;
    return best;
}

QImage TPicture::decode(const QByteArray &data)
{
    for (const Format &f : formats())
        if (f.recognises(data))
            return f.decode(data).convertToFormat(QImage::Format_RGB32);
    throw tk::Error(QStringLiteral("Unknown picture file format"));
}

void TPicture::decodeVariant()
{
    const int variant = VariantFor(m_ratio, m_file.twins.keys());
    QImage image = decode(variant == 1 ? m_file.data : m_file.twins.value(variant));
    image.setDevicePixelRatio(variant);
    // Rounding keeps odd device sizes close to the logical size: a 1201-pixel @2x twin gives 601.
    m_width = qRound(double(image.width()) / variant);
    m_height = qRound(double(image.height()) / variant);
    m_image = image;
    m_variant = variant;
}

void TPicture::LoadFromData(const QByteArray &data) { Load(TPictureFile{data, {}}); }

void TPicture::Load(const TPictureFile &file)
{
    if (file.data.isEmpty()) {
        Clear();
        return;
    }
    // A copy is kept so that a failed decode can restore it just long enough for Clear to see a
    // non-empty picture and report the change.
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
    // The negated test also turns away a NaN ratio.
    if (!(ratio > 0.0) || ratio == m_ratio)
        return;
    m_ratio = ratio;
    if (m_image.isNull())
        return;
    // The picture on the screen goes on; a variant that cannot be had leaves it as it is.
    while (VariantFor(m_ratio, m_file.twins.keys()) != m_variant) {
        const int variant = VariantFor(m_ratio, m_file.twins.keys());
        try {
            decodeVariant();
        } catch (const tk::Error &) {
            if (variant == 1)
                return; // the plain data is damaged: the twin that shows stays
            m_file.twins.remove(variant);
        }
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
    // The other picture's ratio is taken first, so that resetting this picture's own ratio
    // re-decodes for this screen only when the two differ.
    const qreal ratio = m_ratio;
    m_ratio = other.m_ratio;
    setDevicePixelRatio(ratio);
    changed();
}

void TPicture::Clear()
{
    // OnChange fires only when something was actually removed.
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
    // A variant 2 image of 1200 by 1148, drawn into a 600 by 574 target at two device pixels per
    // pixel, covers exactly its own size. It is then drawn unscaled at the corner; rotation or
    // shear rule this path out.
    if (onDevice == QSizeF(m_image.size()) && device.type() <= QTransform::TxScale) {
        painter.drawImage(target.topLeft(), m_image);
    } else if (m_variant == 1 && !device.isScaling()) {
        painter.drawImage(target, m_image);
    } else {
        // save and restore keep the smooth-scaling hint from lasting beyond this draw.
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
