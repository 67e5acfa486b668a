// SPDX-License-Identifier: MIT
#include "app/appicon.h"

#include "components/jumperdrawing.h"

#include <QBuffer>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <iterator>
#include <cmath>

namespace app {

namespace {

constexpr tk::TColor boardGreen = 0x3F6F1F; // RGB 31, 111, 63
const QColor boardEdge(21, 77, 44);

// Where the parts of the icon lie at one size.
struct Layout
{
    int margin, inner;        // the tile's square
    double edge, radius;      // its outline's width and its corners' radius
    int jumperWidth, jumperHeight, left, top, gap; // the upper jumper; the lower one lies gap below
};

Layout layoutFor(int size)
{
    Layout l;
    // The smallest jumper that still shows three pins is 14 by 5 pixels: at 16 pixels the tile
    // takes the whole icon.
    l.margin = size / 32;
    l.inner = size - 2 * l.margin;
    l.edge = std::max(1.0, size / 48.0);
    l.radius = l.inner * 0.18;
    l.jumperWidth = std::max(14, JumperDrawing::nearest(l.inner * 0.84));
    l.jumperHeight = std::max(5, JumperDrawing::nearest(l.jumperWidth * 0.32));
    l.gap = std::max(2, JumperDrawing::nearest(l.inner * 0.12));
    l.left = (size - l.jumperWidth) / 2;
    l.top = (size - 2 * l.jumperHeight - l.gap) / 2;
    return l;
}

QImage jumper(const Layout &l, SetupCtrls::TJumperState state)
{
    JumperDrawing::Look look;
    look.background = boardGreen;
    QImage image(l.jumperWidth, l.jumperHeight, QImage::Format_RGB32);
    JumperDrawing::drawThreePin(image, look, state);
    return image;
}

// The icon at one size as the painter draws it, in the premultiplied format that a pixmap keeps.
QImage drawPremultiplied(int size)
{
    QImage icon(std::max(size, 0), std::max(size, 0), QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    if (size <= 0)
        return icon;
    const Layout l = layoutFor(size);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(boardEdge, l.edge));
    painter.setBrush(tk::toQColor(boardGreen));
    const double e = l.edge / 2;
    painter.drawRoundedRect(QRectF(l.margin, l.margin, l.inner, l.inner).adjusted(e, e, -e, -e), l.radius, l.radius);
    painter.drawImage(l.left, l.top, jumper(l, SetupCtrls::jsLeft));
    painter.drawImage(l.left, l.top + l.jumperHeight + l.gap, jumper(l, SetupCtrls::jsRight));
    painter.end();
    return icon;
}

} // namespace

QImage drawAppIcon(int size)
{
    return drawPremultiplied(size).convertToFormat(QImage::Format_ARGB32);
}

QByteArray appIconSvg()
{
    constexpr int size = 256;
    const Layout l = layoutFor(size);
    const double e = l.edge / 2;
    QByteArray svg;
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n")
               .arg(size).toUtf8();
    svg += QStringLiteral("<rect x=\"%1\" y=\"%1\" width=\"%2\" height=\"%2\" rx=\"%3\" fill=\"%4\" stroke=\"%5\" "
                          "stroke-width=\"%6\"/>\n")
               .arg(l.margin + e).arg(l.inner - 2 * e).arg(l.radius)
               .arg(tk::toQColor(boardGreen).name(), boardEdge.name()).arg(l.edge).toUtf8();
    svg += "<g shape-rendering=\"crispEdges\">\n";
    const QRgb background = tk::toQColor(boardGreen).rgb();
    const SetupCtrls::TJumperState states[] = {SetupCtrls::jsLeft, SetupCtrls::jsRight};
    for (int k = 0; k < 2; ++k) {
        const QImage image = jumper(l, states[k]);
        const int top = l.top + k * (l.jumperHeight + l.gap);
        // Runs of one colour in a row; a run that repeats in the rows below grows into one rectangle.
        struct Run { int x, width, y, height; QRgb colour; };
        QList<Run> pending;
        auto flush = [&](const Run &r) {
            svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
                       .arg(l.left + r.x).arg(top + r.y).arg(r.width).arg(r.height)
                       .arg(QColor(r.colour).name()).toUtf8();
        };
        for (int y = 0; y <= image.height(); ++y) {
            QList<Run> row;
            if (y < image.height()) {
                const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
                for (int x = 0; x < image.width();) {
                    int end = x + 1;
                    while (end < image.width() && line[end] == line[x])
                        ++end;
                    if (qRgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x])) != background)
                        row.append({x, end - x, y, 1, line[x] | 0xFF000000u});
                    x = end;
                }
            }
            QList<Run> next;
            for (Run &r : row) {
                auto same = std::find_if(pending.begin(), pending.end(), [&](const Run &o) {
                    return o.x == r.x && o.width == r.width && o.colour == r.colour;
                });
                if (same != pending.end()) {
                    r.y = same->y;
                    r.height = same->height + 1;
                    pending.erase(same);
                }
                next.append(r);
            }
            for (const Run &r : pending)
                flush(r);
            pending = next;
        }
    }
    svg += "</g>\n</svg>\n";
    return svg;
}

QByteArray appIconIco()
{
    // ICONDIR, one ICONDIRENTRY per picture, then the pictures; little-endian throughout.
    QByteArray header, pictures;
    const auto put16 = [](QByteArray &to, int v) { to.append(char(v & 0xff)).append(char((v >> 8) & 0xff)); };
    const auto put32 = [&](QByteArray &to, qint64 v) {
        put16(to, int(v & 0xffff));
        put16(to, int((v >> 16) & 0xffff));
    };
    constexpr int count = int(std::size(appIconSizes));
    put16(header, 0);
    put16(header, 1); // an icon, not a cursor
    put16(header, count);
    const int directorySize = 6 + 16 * count;
    for (int size : appIconSizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        drawAppIcon(size).save(&buffer, "PNG");
        header.append(char(size >= 256 ? 0 : size)).append(char(size >= 256 ? 0 : size)); // 0 stands for 256
        header.append(char(0)).append(char(0)); // no palette, reserved
        put16(header, 1);  // colour planes
        put16(header, 32); // bits per pixel
        put32(header, png.size());
        put32(header, directorySize + pictures.size());
        pictures.append(png);
    }
    return header + pictures;
}

QIcon appIcon()
{
    // The window system gets every picture of the icon with each window: the largest, for docks
    // and task switchers on dense screens, is 128 pixels. Each pixmap takes over the picture as
    // drawn: no copy, no conversion at start-up.
    QIcon icon;
    for (int size : appIconSizes) {
        if (size <= 128)
            icon.addPixmap(QPixmap::fromImage(drawPremultiplied(size)));
    }
    return icon;
}

} // namespace app
