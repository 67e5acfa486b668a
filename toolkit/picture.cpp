// SPDX-License-Identifier: MIT
#include "toolkit/picture.h"

#include "toolkit/error.h"

#include <QList>
#include <QPainter>

#include <algorithm>
#include <future>
#include <system_error>
#include <vector>

namespace {
QList<TPicture::Format> &formats()
{
    static QList<TPicture::Format> list;
    return list;
}

// Decodes started ahead, each with the data it decodes. Used from the thread that loads pictures
// only; the workers see nothing but their own copy of the data and the format's decoder.
struct DecodeAhead
{
    QByteArray data;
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
        if (it->data != data)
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

QImage TPicture::Decode(const QByteArray &data)
{
    for (const Format &f : formats())
        if (f.recognises(data))
            return f.decode(data).convertToFormat(QImage::Format_RGB32);
    throw tk::Error(QStringLiteral("Unknown picture file format"));
}

void TPicture::DecodeAhead(const QByteArray &data)
{
    const auto &list = formats();
    if (!std::any_of(list.begin(), list.end(), [&](const Format &f) { return f.recognises(data); }))
        return;
    try {
        decodesAhead().push_back({data, std::async(std::launch::async, [data] { return Decode(data); })});
    } catch (const std::system_error &) {
        // No thread to be had: the load decodes the data itself.
    }
}

void TPicture::DropDecodesAhead() { decodesAhead().clear(); }

void TPicture::LoadFromData(const QByteArray &data)
{
    if (data.isEmpty()) {
        Clear();
        return;
    }
    QImage image;
    try {
        std::future<QImage> ahead = takeDecodeAhead(data);
        image = ahead.valid() ? ahead.get() : Decode(data);
    } catch (...) {
        Clear();
        throw;
    }
    m_image = image;
    m_data = data;
    changed();
}

void TPicture::Assign(const TPicture &other)
{
    if (&other == this)
        return;
    m_image = other.m_image;
    m_data = other.m_data;
    m_transparent = other.m_transparent;
    changed();
}

void TPicture::Clear()
{
    const bool wasEmpty = m_image.isNull() && m_data.isEmpty();
    m_image = QImage();
    m_data.clear();
    if (!wasEmpty)
        changed();
}

void TPicture::Draw(QPainter &painter, const QRect &target) const
{
    if (m_image.isNull() || target.isEmpty())
        return;
    if (target.size() == m_image.size())
        painter.drawImage(target.topLeft(), m_image);
    else
        painter.drawImage(target, m_image);
}

void TPicture::changed()
{
    if (OnChange)
        OnChange();
}
