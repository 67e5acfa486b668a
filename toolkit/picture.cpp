// SPDX-License-Identifier: MIT
#include "toolkit/picture.h"

#include "toolkit/error.h"

#include <QList>
#include <QPainter>

namespace {
QList<TPicture::Format> &formats()
{
    static QList<TPicture::Format> list;
    return list;
}
} // namespace

TPicture::TPicture(QObject *parent) : QObject(parent) {}

void TPicture::RegisterFormat(const Format &format)
{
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

void TPicture::LoadFromData(const QByteArray &data)
{
    if (data.isEmpty()) {
        Clear();
        return;
    }
    for (const Format &f : formats()) {
        if (!f.recognises(data))
            continue;
        QImage image;
        try {
            image = f.decode(data);
        } catch (...) {
            Clear();
            throw;
        }
        m_image = image.convertToFormat(QImage::Format_RGB32);
        m_data = data;
        changed();
        return;
    }
    Clear();
    throw tk::Error(QStringLiteral("Unknown picture file format"));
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
