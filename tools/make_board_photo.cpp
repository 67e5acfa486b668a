// SPDX-License-Identifier: MIT
// make-board-photo: draws the top view of the USB-PELLIX4 board that the guide shows
// (resources/board.jpg) and writes it as the guide needs it: 600 by 574 pixels,
// progressive JPEG, three 8-bit components, 72 dots per inch, with an embedded sRGB profile.
// With --scale 2 it draws the same board at twice the resolution for screens with two device
// pixels per pixel (resources/board@2x.jpg: 1200 by 1148 pixels, 144 dots per inch, sequential).
//
//   make-board-photo OUTPUT.jpg [--scale 1|2] [--quality N] [--overlay OVERLAY.png]
//
// The drawing is made in the picture's own 600 by 574 coordinates whatever the scale; only the
// pixel work (noise, blurs, compositing) runs on the pixels of the output.
// --overlay also writes the picture with the eight highlight rectangles of the main window's
// declared content and their inscribed ellipses drawn over it, to check that every
// highlight sits on the part it names. The drawing is deterministic (a fixed random seed), so the
// same sources give the same picture.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include <jpeglib.h>
#include <lcms2.h>

namespace {

constexpr int W = 600;
constexpr int H = 574;

// Output pixels per picture pixel, and the output's size.
int S = 1;
int deviceWidth() { return W * S; }
int deviceHeight() { return H * S; }

// Where the middle of output pixel i lies in picture coordinates (i itself at scale 1).
double logical(int i) { return S == 1 ? double(i) : std::max(0.0, (i + 0.5) / S - 0.5); }

// A painter on an output-sized image that draws in picture coordinates.
void drawInPictureCoordinates(QPainter &p)
{
    if (S != 1)
        p.scale(S, S);
}

// Draws an output-sized image over the whole of p's output-sized device, pixel for pixel.
void drawPixels(QPainter &p, const QImage &image)
{
    p.save();
    p.resetTransform();
    p.drawImage(0, 0, image);
    p.restore();
}

// ---------------------------------------------------------------------------------------------
// Random numbers and noise

struct Rng
{
    uint64_t s;
    explicit Rng(uint64_t seed) : s(seed) {}
    uint64_t next()
    {
        uint64_t z = (s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double a, double b) { return a + (b - a) * uniform(); }
    double gauss()
    {
        const double u1 = std::max(uniform(), 1e-12), u2 = uniform();
        return std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * M_PI * u2);
    }
};

// Smooth value noise in [-1, 1] on a grid of the given cell size.
class ValueNoise
{
public:
    ValueNoise(double cell, Rng &rng) : m_cell(cell)
    {
        m_gw = int(W / cell) + 3;
        m_gh = int(H / cell) + 3;
        m_v.resize(size_t(m_gw) * m_gh);
        for (float &v : m_v)
            v = float(rng.range(-1.0, 1.0));
    }
    double at(double x, double y) const
    {
        const double gx = x / m_cell, gy = y / m_cell;
        const int ix = int(gx), iy = int(gy);
        double fx = gx - ix, fy = gy - iy;
        fx = fx * fx * (3 - 2 * fx);
        fy = fy * fy * (3 - 2 * fy);
        auto v = [&](int i, int j) { return double(m_v[size_t(j) * m_gw + i]); };
        const double a = v(ix, iy) + (v(ix + 1, iy) - v(ix, iy)) * fx;
        const double b = v(ix, iy + 1) + (v(ix + 1, iy + 1) - v(ix, iy + 1)) * fx;
        return a + (b - a) * fy;
    }

private:
    double m_cell;
    int m_gw, m_gh;
    std::vector<float> m_v;
};

int clamp255(double v) { return std::clamp(int(std::lround(v)), 0, 255); }

// Separable box blur of every channel of a 32-bit image, radius r, in place.
void boxBlur(QImage &img, int r)
{
    const int w = img.width(), h = img.height();
    std::vector<uint32_t> line(size_t(std::max(w, h)));
    auto pass = [&](bool horizontal) {
        const int n = horizontal ? w : h, lines = horizontal ? h : w;
        for (int l = 0; l < lines; ++l) {
            auto px = [&](int i) -> uint32_t & {
                return horizontal ? reinterpret_cast<uint32_t *>(img.scanLine(l))[i]
                                  : reinterpret_cast<uint32_t *>(img.scanLine(i))[l];
            };
            for (int i = 0; i < n; ++i)
                line[size_t(i)] = px(i);
            for (int i = 0; i < n; ++i) {
                int sum[4] = {0, 0, 0, 0}, count = 0;
                for (int k = i - r; k <= i + r; ++k) {
                    const uint32_t v = line[size_t(std::clamp(k, 0, n - 1))];
                    for (int c = 0; c < 4; ++c)
                        sum[c] += int((v >> (8 * c)) & 0xFF);
                    ++count;
                }
                uint32_t out = 0;
                for (int c = 0; c < 4; ++c)
                    out |= uint32_t(sum[c] / count) << (8 * c);
                px(i) = out;
            }
        }
    };
    pass(true);
    pass(false);
}

// ---------------------------------------------------------------------------------------------
// Palette

const QColor kBackground(44, 46, 50);
const QColor kLaminate(22, 80, 44);      // solder mask over bare laminate
const QColor kPour(31, 101, 55);         // solder mask over the copper pour
const QColor kTrace(40, 118, 63);        // solder mask over a trace
const QColor kTraceGap(18, 70, 38);      // clearance around a trace
const QColor kSilk(234, 237, 228);
const QColor kTin(196, 198, 194);
const QColor kGold(214, 176, 92);

// ---------------------------------------------------------------------------------------------
// Layers: the board (mask, copper, silkscreen), the shadows of the parts, the parts themselves,
// and the light of the lit LED.

struct Layers
{
    QImage board{deviceWidth(), deviceHeight(), QImage::Format_RGB32};
    QImage shadow{deviceWidth(), deviceHeight(), QImage::Format_ARGB32_Premultiplied};
    QImage parts{deviceWidth(), deviceHeight(), QImage::Format_ARGB32_Premultiplied};
    QPainter pb, ps, pp;
    Layers()
    {
        shadow.fill(Qt::transparent);
        parts.fill(Qt::transparent);
        pb.begin(&board);
        ps.begin(&shadow);
        pp.begin(&parts);
        for (QPainter *p : {&pb, &ps, &pp}) {
            drawInPictureCoordinates(*p);
            p->setRenderHint(QPainter::Antialiasing);
        }
        pb.setRenderHint(QPainter::TextAntialiasing);
        pp.setRenderHint(QPainter::TextAntialiasing);
    }
    void end()
    {
        pb.end();
        ps.end();
        pp.end();
    }
    // The shadow that a part of the given height (in pixels of the picture) casts; the light comes
    // from the upper left.
    void castShadow(const QPainterPath &outline, double height, int alpha = 150)
    {
        ps.save();
        ps.translate(0.45 * height, 0.6 * height);
        ps.setPen(Qt::NoPen);
        ps.setBrush(QColor(0, 0, 0, alpha));
        ps.drawPath(outline);
        ps.restore();
    }
    void castShadow(const QRectF &r, double height, int alpha = 150)
    {
        QPainterPath path;
        path.addRect(r);
        castShadow(path, height, alpha);
    }
};

QFont silkFont(double px, bool bold = true, bool condensed = true)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(int(std::lround(px)));
    f.setBold(bold);
    if (condensed)
        f.setStretch(QFont::SemiCondensed);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Text centred on c, turned by angle degrees.
void text(QPainter &p, QPointF c, const QString &s, double px, const QColor &color, double angle = 0,
          bool bold = true)
{
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.setFont(silkFont(px, bold));
    p.setPen(color);
    p.drawText(QRectF(-150, -px, 300, 2 * px), Qt::AlignCenter, s);
    p.restore();
}

void silkText(Layers &L, QPointF c, const QString &s, double px = 8, double angle = 0)
{
    text(L.pb, c, s, px, kSilk, angle);
}

void silkRect(Layers &L, const QRectF &r, double width = 1.0)
{
    L.pb.setPen(QPen(kSilk, width));
    L.pb.setBrush(Qt::NoBrush);
    L.pb.drawRect(r);
}

// ---------------------------------------------------------------------------------------------
// Copper

// A polyline moved sideways by d (miter joins), to lay out buses of parallel traces.
std::vector<QPointF> offsetPolyline(const std::vector<QPointF> &pts, double d)
{
    std::vector<QPointF> out;
    const size_t n = pts.size();
    auto normal = [&](size_t i) {
        QPointF t = pts[i + 1] - pts[i];
        const double len = std::hypot(t.x(), t.y());
        return QPointF(-t.y() / len, t.x() / len);
    };
    for (size_t i = 0; i < n; ++i) {
        QPointF nrm;
        if (i == 0)
            nrm = normal(0);
        else if (i == n - 1)
            nrm = normal(n - 2);
        else {
            const QPointF a = normal(i - 1), b = normal(i);
            QPointF m = a + b;
            const double len = std::hypot(m.x(), m.y());
            m /= len;
            const double cosHalf = m.x() * a.x() + m.y() * a.y();
            nrm = m / cosHalf;
        }
        out.push_back(pts[i] + nrm * d);
    }
    return out;
}

struct Copper
{
    std::vector<std::pair<std::vector<QPointF>, double>> traces;
    std::vector<std::pair<QPointF, double>> vias;
    void trace(std::vector<QPointF> pts, double width = 1.8) { traces.push_back({std::move(pts), width}); }
    void bus(const std::vector<QPointF> &pts, int n, double spacing, double width = 1.6)
    {
        for (int i = 0; i < n; ++i)
            trace(offsetPolyline(pts, (i - (n - 1) / 2.0) * spacing), width);
    }
    void via(QPointF c, double r = 2.6) { vias.push_back({c, r}); }

    void draw(QPainter &p) const
    {
        auto path = [](const std::vector<QPointF> &pts) {
            QPainterPath pp(pts.front());
            for (size_t i = 1; i < pts.size(); ++i)
                pp.lineTo(pts[i]);
            return pp;
        };
        p.setBrush(Qt::NoBrush);
        // The clearance cut into the pour first, then the traces, so that crossing buses merge.
        for (const auto &[pts, w] : traces) {
            p.setPen(QPen(kTraceGap, w + 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(path(pts));
        }
        for (const auto &[c, r] : vias) {
            p.setPen(Qt::NoPen);
            p.setBrush(kTraceGap);
            p.drawEllipse(c, r + 1.5, r + 1.5);
        }
        for (const auto &[pts, w] : traces) {
            p.setPen(QPen(kTrace, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path(pts));
            // a faint sheen along the upper edge of the raised trace
            p.setPen(QPen(QColor(70, 150, 90, 70), 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(path(pts).translated(-0.35 * w, -0.35 * w));
        }
        for (const auto &[c, r] : vias) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(52, 132, 74));
            p.drawEllipse(c, r, r);
            p.setBrush(QColor(12, 38, 22));
            p.drawEllipse(c, r * 0.45, r * 0.45);
        }
    }
};

// A tinned pad of exposed copper.
void pad(QPainter &p, const QRectF &r, double radius = 0.6)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(222, 224, 220));
    g.setColorAt(1, QColor(150, 152, 148));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
}

void roundPad(QPainter &p, QPointF c, double r, double hole = 0)
{
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
    g.setColorAt(0, QColor(232, 232, 226));
    g.setColorAt(1, QColor(140, 142, 138));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    if (hole > 0) {
        p.setBrush(QColor(30, 30, 32));
        p.drawEllipse(c, hole, hole);
    }
}

// ---------------------------------------------------------------------------------------------
// Parts

// A black plastic package: body with a soft top light, bevelled rim.
void packageBody(QPainter &p, const QRectF &r, double radius = 1.5)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(52, 52, 56));
    g.setColorAt(0.5, QColor(34, 34, 37));
    g.setColorAt(1, QColor(24, 24, 26));
    p.setPen(QPen(QColor(16, 16, 18), 0.8));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
    p.setPen(QPen(QColor(90, 90, 94, 150), 0.8));
    p.drawLine(r.topLeft() + QPointF(radius, 0.6), r.topRight() + QPointF(-radius, 0.6));
    p.drawLine(r.topLeft() + QPointF(0.6, radius), r.bottomLeft() + QPointF(0.6, -radius));
}

void marking(QPainter &p, QPointF c, const QStringList &lines, double px, double angle = 0)
{
    for (int i = 0; i < lines.size(); ++i) {
        const double dy = (i - (lines.size() - 1) / 2.0) * (px + 2);
        QTransform t;
        t.rotate(angle);
        text(p, c + t.map(QPointF(0, dy)), lines[i], px, QColor(168, 168, 160, 215), angle, false);
    }
}

// A gull-wing lead of a surface-mount chip: from the body edge outwards in direction dir.
void lead(Layers &L, QPointF base, QPointF dir, double len, double width)
{
    const QPointF side(-dir.y(), dir.x());
    // the pad it is soldered to, a little longer than the lead's foot
    QPolygonF padPoly;
    const QPointF a = base + dir * (len * 0.35), b = base + dir * (len + 1.2);
    padPoly << a + side * (width * 0.75) << b + side * (width * 0.75) << b - side * (width * 0.75)
            << a - side * (width * 0.75);
    L.pb.setPen(Qt::NoPen);
    L.pb.setBrush(QColor(188, 190, 186));
    L.pb.drawPolygon(padPoly);
    QPolygonF poly;
    const QPointF e = base + dir * len;
    poly << base + side * (width / 2) << e + side * (width / 2) << e - side * (width / 2)
         << base - side * (width / 2);
    QLinearGradient g(base, e);
    g.setColorAt(0, QColor(150, 152, 150));
    g.setColorAt(0.4, QColor(232, 234, 230));
    g.setColorAt(1, QColor(176, 178, 174));
    L.pp.setPen(Qt::NoPen);
    L.pp.setBrush(g);
    L.pp.drawPolygon(poly);
}

// A quad flat package: body of side `body`, n leads per side at pitch.
void qfp(Layers &L, QPointF c, double body, int n, double pitch, double leadLen, const QStringList &mark,
         const QString &name, QPointF namePos)
{
    const QRectF r(c.x() - body / 2, c.y() - body / 2, body, body);
    L.castShadow(r.adjusted(-leadLen * 0.5, -leadLen * 0.5, leadLen * 0.5, leadLen * 0.5), 3.5);
    const double span = (n - 1) * pitch;
    const double w = pitch * 0.5;
    for (int i = 0; i < n; ++i) {
        const double t = -span / 2 + i * pitch;
        lead(L, QPointF(c.x() + t, r.top()), QPointF(0, -1), leadLen, w);
        lead(L, QPointF(c.x() + t, r.bottom()), QPointF(0, 1), leadLen, w);
        lead(L, QPointF(r.left(), c.y() + t), QPointF(-1, 0), leadLen, w);
        lead(L, QPointF(r.right(), c.y() + t), QPointF(1, 0), leadLen, w);
    }
    // silkscreen corner marks and the pin-1 dot
    L.pb.setPen(QPen(kSilk, 1.0));
    const double o = body / 2 + leadLen + 2.5;
    L.pb.setBrush(kSilk);
    L.pb.drawEllipse(QPointF(c.x() - o, c.y() - o), 1.6, 1.6);
    packageBody(L.pp, r);
    // pin-1 dimple and the moulding mark
    L.pp.setPen(QPen(QColor(70, 70, 74), 0.8));
    L.pp.setBrush(QColor(26, 26, 28));
    L.pp.drawEllipse(QPointF(r.left() + 5, r.top() + 5), 2.2, 2.2);
    L.pp.setBrush(QColor(30, 30, 33));
    L.pp.setPen(QPen(QColor(44, 44, 48), 0.8));
    L.pp.drawEllipse(QPointF(r.right() - 7, r.bottom() - 7), 3.5, 3.5);
    marking(L.pp, c, mark, std::max(6.0, body / 8.5));
    silkText(L, namePos, name);
}

// A small-outline chip. vertical: the leads leave to the left and right.
void soic(Layers &L, QPointF c, int pins, bool vertical, const QStringList &mark, const QString &name,
          QPointF namePos)
{
    const double pitch = 7.6, bodyW = 23.5, leadLen = 5.0;
    const int perSide = pins / 2;
    const double bodyL = perSide * pitch + 3.0;
    const QRectF r = vertical ? QRectF(c.x() - bodyW / 2, c.y() - bodyL / 2, bodyW, bodyL)
                              : QRectF(c.x() - bodyL / 2, c.y() - bodyW / 2, bodyL, bodyW);
    L.castShadow(r, 3.0);
    const double span = (perSide - 1) * pitch;
    for (int i = 0; i < perSide; ++i) {
        const double t = -span / 2 + i * pitch;
        if (vertical) {
            lead(L, QPointF(r.left(), c.y() + t), QPointF(-1, 0), leadLen, 2.6);
            lead(L, QPointF(r.right(), c.y() + t), QPointF(1, 0), leadLen, 2.6);
        } else {
            lead(L, QPointF(c.x() + t, r.top()), QPointF(0, -1), leadLen, 2.6);
            lead(L, QPointF(c.x() + t, r.bottom()), QPointF(0, 1), leadLen, 2.6);
        }
    }
    packageBody(L.pp, r, 1.2);
    L.pp.setPen(QPen(QColor(66, 66, 70), 0.8));
    L.pp.setBrush(QColor(24, 24, 26));
    L.pp.drawEllipse(QPointF(r.left() + 4, r.top() + 4), 1.7, 1.7);
    marking(L.pp, c, mark, 6.0, vertical ? 90 : 0);
    L.pb.setPen(Qt::NoPen);
    L.pb.setBrush(kSilk);
    L.pb.drawEllipse(vertical ? QPointF(r.left() - 7.5, r.top() - 1.5) : QPointF(r.left() - 1.5, r.bottom() + 8.5),
                     1.4, 1.4);
    silkText(L, namePos, name);
}

enum class Passive { Resistor, Capacitor, Ferrite };

// A surface-mount chip resistor, capacitor or ferrite (0603 / 0805 sized).
void passive(Layers &L, QPointF c, bool vertical, Passive kind, double len = 10, double wid = 5.2,
             const QString &mark = {})
{
    QRectF r(-len / 2, -wid / 2, len, wid);
    QTransform t;
    t.translate(c.x(), c.y());
    if (vertical)
        t.rotate(90);
    L.pb.save();
    L.pb.setTransform(t, true);
    pad(L.pb, QRectF(-len / 2 - 1.5, -wid / 2 - 0.8, 4.2, wid + 1.6));
    pad(L.pb, QRectF(len / 2 - 2.7, -wid / 2 - 0.8, 4.2, wid + 1.6));
    L.pb.restore();
    L.castShadow(t.map(QPainterPath([&] { QPainterPath p; p.addRect(r); return p; }())), 1.4, 110);
    L.pp.save();
    L.pp.setTransform(t, true);
    QColor body = kind == Passive::Resistor ? QColor(28, 28, 30)
                  : kind == Passive::Capacitor ? QColor(168, 128, 84)
                                               : QColor(46, 46, 48);
    L.pp.setPen(Qt::NoPen);
    QLinearGradient g(QPointF(0, -wid / 2), QPointF(0, wid / 2));
    g.setColorAt(0, body.lighter(135));
    g.setColorAt(1, body.darker(125));
    L.pp.setBrush(g);
    L.pp.drawRect(r);
    // tinned end caps
    QLinearGradient e(QPointF(0, -wid / 2), QPointF(0, wid / 2));
    e.setColorAt(0, QColor(236, 236, 232));
    e.setColorAt(1, QColor(150, 152, 150));
    L.pp.setBrush(e);
    L.pp.drawRect(QRectF(-len / 2, -wid / 2, len * 0.22, wid));
    L.pp.drawRect(QRectF(len / 2 - len * 0.22, -wid / 2, len * 0.22, wid));
    if (kind == Passive::Resistor && !mark.isEmpty()) {
        L.pp.setFont(silkFont(4.5, false, true));
        L.pp.setPen(QColor(220, 220, 214, 200));
        L.pp.drawText(r, Qt::AlignCenter, mark);
    }
    L.pp.restore();
}

// A tantalum capacitor: a yellow moulded body with the dark polarity band at its plus end.
void tantalum(Layers &L, QPointF c, bool vertical, const QString &name, QPointF namePos)
{
    const double len = 16, wid = 9;
    QTransform t;
    t.translate(c.x(), c.y());
    if (vertical)
        t.rotate(90);
    L.pb.save();
    L.pb.setTransform(t, true);
    pad(L.pb, QRectF(-len / 2 - 2, -wid / 2 + 1, 5, wid - 2));
    pad(L.pb, QRectF(len / 2 - 3, -wid / 2 + 1, 5, wid - 2));
    L.pb.restore();
    QPainterPath outline;
    outline.addRect(QRectF(-len / 2 + 1.5, -wid / 2, len - 3, wid));
    L.castShadow(t.map(outline), 3.0, 130);
    L.pp.save();
    L.pp.setTransform(t, true);
    L.pp.setPen(Qt::NoPen);
    L.pp.setBrush(QColor(168, 170, 166));
    L.pp.drawRect(QRectF(-len / 2, -wid / 2 + 2, len, wid - 4));
    QLinearGradient g(QPointF(0, -wid / 2), QPointF(0, wid / 2));
    g.setColorAt(0, QColor(248, 196, 74));
    g.setColorAt(1, QColor(196, 136, 28));
    L.pp.setBrush(g);
    L.pp.drawRoundedRect(QRectF(-len / 2 + 1.5, -wid / 2, len - 3, wid), 1, 1);
    L.pp.setBrush(QColor(112, 66, 20));
    L.pp.drawRect(QRectF(-len / 2 + 2, -wid / 2 + 0.5, 3.2, wid - 1));
    L.pp.restore();
    silkText(L, namePos, name, 7);
}

// A network of four chip resistors in one package (1206 size, eight terminals).
void resistorNetwork(Layers &L, QPointF c, const QString &name, QPointF namePos)
{
    const QRectF r(c.x() - 10, c.y() - 5, 20, 10);
    for (int i = 0; i < 4; ++i) {
        pad(L.pb, QRectF(r.left() + 1.2 + 5 * i, r.top() - 2.5, 2.6, 4));
        pad(L.pb, QRectF(r.left() + 1.2 + 5 * i, r.bottom() - 1.5, 2.6, 4));
    }
    L.castShadow(r, 1.5, 110);
    L.pp.setPen(Qt::NoPen);
    L.pp.setBrush(QColor(210, 212, 208));
    for (int i = 0; i < 4; ++i) {
        L.pp.drawRect(QRectF(r.left() + 1.4 + 5 * i, r.top() - 0.8, 2.2, 2));
        L.pp.drawRect(QRectF(r.left() + 1.4 + 5 * i, r.bottom() - 1.2, 2.2, 2));
    }
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(44, 44, 48));
    g.setColorAt(1, QColor(20, 20, 22));
    L.pp.setBrush(g);
    L.pp.drawRect(r.adjusted(0, 1, 0, -1));
    L.pp.setFont(silkFont(5, false, true));
    L.pp.setPen(QColor(214, 214, 206, 200));
    L.pp.drawText(r, Qt::AlignCenter, QStringLiteral("472"));
    silkText(L, namePos, name, 7);
}

// A test point: a round tinned pad in a silkscreen ring.
void testPoint(Layers &L, QPointF c, const QString &name, QPointF namePos)
{
    L.pb.setPen(QPen(kSilk, 0.9));
    L.pb.setBrush(Qt::NoBrush);
    L.pb.drawEllipse(c, 5.2, 5.2);
    roundPad(L.pb, c, 3.4);
    silkText(L, namePos, name, 6.5);
}

// An aluminium electrolytic capacitor, seen from above: black plastic base, silver can with the
// pressure vent and the dark polarity crescent.
void electrolytic(Layers &L, QPointF c, double r, const QString &name, QPointF namePos)
{
    const double s = r * 1.1;
    QPolygonF base;
    base << QPointF(c.x() - s, c.y() - s + 4) << QPointF(c.x() - s + 4, c.y() - s) << QPointF(c.x() + s, c.y() - s)
         << QPointF(c.x() + s, c.y() + s) << QPointF(c.x() - s + 4, c.y() + s) << QPointF(c.x() - s, c.y() + s - 4);
    pad(L.pb, QRectF(c.x() - s - 4, c.y() - 3, 6, 6));
    pad(L.pb, QRectF(c.x() + s - 2, c.y() - 3, 6, 6));
    QPainterPath canPath;
    canPath.addEllipse(c, r, r);
    L.castShadow(canPath, 9.0, 160);
    L.pp.setPen(QPen(QColor(12, 12, 14), 0.8));
    L.pp.setBrush(QColor(30, 30, 33));
    L.pp.drawPolygon(base);
    QRadialGradient g(c - QPointF(r * 0.35, r * 0.4), r * 1.35);
    g.setColorAt(0, QColor(244, 245, 246));
    g.setColorAt(0.55, QColor(196, 198, 202));
    g.setColorAt(1, QColor(122, 124, 128));
    L.pp.setPen(QPen(QColor(96, 98, 102), 0.9));
    L.pp.setBrush(g);
    L.pp.drawEllipse(c, r, r);
    // polarity crescent on the minus side
    QPainterPath crescent;
    crescent.addEllipse(c, r - 0.6, r - 0.6);
    QPainterPath cut;
    cut.addEllipse(c + QPointF(r * 0.42, 0), r * 1.05, r * 1.05);
    L.pp.setPen(Qt::NoPen);
    L.pp.setBrush(QColor(26, 26, 30, 235));
    L.pp.drawPath(crescent.subtracted(cut));
    // vent
    L.pp.setPen(QPen(QColor(120, 122, 126), 1.1));
    const double v = r * 0.5;
    L.pp.drawLine(c + QPointF(-v, 0), c + QPointF(v, 0));
    L.pp.drawLine(c + QPointF(0, -v), c + QPointF(0, v));
    L.pp.setPen(QPen(QColor(250, 250, 250, 140), 0.7));
    L.pp.drawLine(c + QPointF(-v, -0.9), c + QPointF(v, -0.9));
    L.pp.drawLine(c + QPointF(-0.9, -v), c + QPointF(-0.9, v));
    silkText(L, namePos, name);
}

// An HC-49/S crystal: a flat metal can with rounded ends.
void crystal(Layers &L, QPointF c, double w, double h, const QString &mark, const QString &name, QPointF namePos)
{
    const QRectF r(c.x() - w / 2, c.y() - h / 2, w, h);
    roundPad(L.pb, QPointF(c.x() - w * 0.25, c.y()), 3.0);
    roundPad(L.pb, QPointF(c.x() + w * 0.25, c.y()), 3.0);
    L.pb.setPen(QPen(kSilk, 1.0));
    L.pb.setBrush(Qt::NoBrush);
    L.pb.drawRoundedRect(r.adjusted(-3, -3, 3, 3), h / 2 + 3, h / 2 + 3);
    QPainterPath outline;
    outline.addRoundedRect(r, h / 2, h / 2);
    L.castShadow(outline, 7.0);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(236, 238, 240));
    g.setColorAt(0.35, QColor(210, 212, 215));
    g.setColorAt(0.7, QColor(160, 162, 166));
    g.setColorAt(1, QColor(112, 114, 118));
    L.pp.setPen(QPen(QColor(92, 94, 98), 0.9));
    L.pp.setBrush(g);
    L.pp.drawRoundedRect(r, h / 2, h / 2);
    L.pp.setPen(QPen(QColor(255, 255, 255, 120), 0.9));
    L.pp.setBrush(Qt::NoBrush);
    L.pp.drawRoundedRect(r.adjusted(2.2, 2.2, -2.2, -2.2), h / 2 - 2.2, h / 2 - 2.2);
    text(L.pp, c + QPointF(0, 0.5), mark, 7, QColor(40, 40, 44, 220), 0, false);
    silkText(L, namePos, name);
}

// A row of n header pins at pitch p, horizontal, with its top-left corner at o.
constexpr double kPitch = 12.0;

void header(Layers &L, QPointF o, int n)
{
    const QRectF r(o.x(), o.y(), n * kPitch, kPitch);
    L.castShadow(r, 5.0);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(48, 48, 51));
    g.setColorAt(1, QColor(22, 22, 24));
    L.pp.setPen(QPen(QColor(10, 10, 12), 0.8));
    L.pp.setBrush(g);
    L.pp.drawRect(r);
    L.pp.setPen(QPen(QColor(80, 80, 84), 0.8));
    L.pp.drawLine(r.topLeft() + QPointF(0.5, 0.6), r.topRight() + QPointF(-0.5, 0.6));
    for (int i = 0; i < n; ++i) {
        const QPointF c(o.x() + (i + 0.5) * kPitch, o.y() + kPitch / 2);
        if (i > 0) { // the notches between the pins of the moulding
            const double x = o.x() + i * kPitch;
            L.pp.setPen(QPen(QColor(12, 12, 14), 0.9));
            L.pp.drawLine(QPointF(x, r.top()), QPointF(x, r.top() + 2.2));
            L.pp.drawLine(QPointF(x, r.bottom() - 2.2), QPointF(x, r.bottom()));
        }
        const QRectF pin(c.x() - 2.1, c.y() - 2.1, 4.2, 4.2);
        QLinearGradient pg(pin.topLeft(), pin.bottomRight());
        pg.setColorAt(0, QColor(252, 228, 150));
        pg.setColorAt(0.5, kGold);
        pg.setColorAt(1, QColor(132, 98, 38));
        L.pp.setPen(Qt::NoPen);
        L.pp.setBrush(pg);
        L.pp.drawRect(pin);
    }
}

// A black jumper shunt over two neighbouring pins; c is the middle between them.
void shunt(Layers &L, QPointF c, bool horizontal)
{
    const QRectF r = horizontal ? QRectF(c.x() - 12.5, c.y() - 7, 25, 14) : QRectF(c.x() - 7, c.y() - 12.5, 14, 25);
    QPainterPath outline;
    outline.addRoundedRect(r, 2, 2);
    L.castShadow(outline, 10.0, 170);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(66, 66, 70));
    g.setColorAt(0.3, QColor(34, 34, 37));
    g.setColorAt(1, QColor(14, 14, 16));
    L.pp.setPen(QPen(QColor(6, 6, 8), 0.9));
    L.pp.setBrush(g);
    L.pp.drawRoundedRect(r, 2, 2);
    L.pp.setPen(QPen(QColor(105, 105, 110, 170), 0.8));
    L.pp.setBrush(Qt::NoBrush);
    L.pp.drawRoundedRect(r.adjusted(2, 2, -2, -2), 1.2, 1.2);
    // the grip ridges on top
    L.pp.setPen(QPen(QColor(10, 10, 12), 0.9));
    for (int k = -1; k <= 1; ++k) {
        if (horizontal)
            L.pp.drawLine(QPointF(c.x() + 3 * k, r.top() + 3.5), QPointF(c.x() + 3 * k, r.bottom() - 3.5));
        else
            L.pp.drawLine(QPointF(r.left() + 3.5, c.y() + 3 * k), QPointF(r.right() - 3.5, c.y() + 3 * k));
    }
}

// One channel's mode jumper block, drawn as the mode panel draws it: the three-pin mode
// header with the column of five two-pin headers (TX, RX, TERM, TxRx+, TxRx-) below its right two
// pins. turned: the block turned half a turn (set 1 of the panel). The mode shunt sits on its "232"
// pair, the factory setting (RS-232, two-pin headers open).
struct BlockPins
{
    QPointF mode[3];
    QPointF rows[5][2];
};

constexpr double kBlockW = 3 * kPitch, kBlockH = kPitch + 6 + 5 * (kPitch + 2) - 2;

// From the block's own upright coordinates (from its top left) to the picture.
QPointF blockPoint(QPointF center, bool turned, double x, double y)
{
    const double lx = x - kBlockW / 2, ly = y - kBlockH / 2;
    return turned ? center - QPointF(lx, ly) : center + QPointF(lx, ly);
}

double blockRowY(int i) { return kPitch + 6 + i * (kPitch + 2); }

BlockPins blockPins(QPointF center, bool turned)
{
    BlockPins pins;
    for (int k = 0; k < 3; ++k)
        pins.mode[k] = blockPoint(center, turned, (k + 0.5) * kPitch, kPitch / 2);
    for (int i = 0; i < 5; ++i) {
        pins.rows[i][0] = blockPoint(center, turned, 1.5 * kPitch, blockRowY(i) + kPitch / 2);
        pins.rows[i][1] = blockPoint(center, turned, 2.5 * kPitch, blockRowY(i) + kPitch / 2);
    }
    return pins;
}

void jumperBlock(Layers &L, QPointF center, bool turned, const QString &name, const QString &channel,
                      QPointF channelPos)
{
    const double bh = kBlockH;
    auto T = [&](double x, double y) { return blockPoint(center, turned, x, y); };
    auto topLeft = [&](double x, double y, double w, double h) { // of a rectangle, after turning
        const QPointF a = T(x, y), b = T(x + w, y + h);
        return QPointF(std::min(a.x(), b.x()), std::min(a.y(), b.y()));
    };
    const BlockPins pins = blockPins(center, turned);
    header(L, topLeft(0, 0, 3 * kPitch, kPitch), 3);
    silkRect(L, QRectF(topLeft(0, 0, 3 * kPitch, kPitch), QSizeF(3 * kPitch, kPitch)).adjusted(-1.5, -1.5, 1.5, 1.5));
    static const char *rowNames[5] = {"TX", "RX", "TM", "+", "-"};
    for (int i = 0; i < 5; ++i) {
        const double y = blockRowY(i);
        const QPointF tl = topLeft(kPitch, y, 2 * kPitch, kPitch);
        header(L, tl, 2);
        silkRect(L, QRectF(tl, QSizeF(2 * kPitch, kPitch)).adjusted(-1.2, -1.2, 1.2, 1.2), 0.9);
        silkText(L, T(kPitch / 2 - 1.5, y + kPitch / 2), QString::fromLatin1(rowNames[i]), 6.5);
    }
    // "232" at the jsLeft end, "485" at the other, outside the mode header
    silkText(L, T(0.5 * kPitch, -7.5), QStringLiteral("232"), 7);
    silkText(L, T(2.5 * kPitch, -7.5), QStringLiteral("485"), 7);
    shunt(L, (pins.mode[0] + pins.mode[1]) / 2, true);
    silkText(L, T(-9, bh / 2 + 12), name, 7, turned ? 90 : -90);
    silkText(L, channelPos, channel, 9);
}

// A green screw terminal block of n positions along a vertical board edge; the wire entries face the
// edge (to the left when left is true).
std::vector<QPointF> terminalBlock(Layers &L, QRectF r, int n, bool left, Rng &rng)
{
    std::vector<QPointF> pinPos;
    const double pitch = r.height() / n;
    L.castShadow(r, 11.0, 170);
    const QColor plastic(62, 160, 88);
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, left ? plastic.darker(118) : plastic.lighter(108));
    g.setColorAt(0.5, plastic);
    g.setColorAt(1, left ? plastic.lighter(108) : plastic.darker(118));
    L.pp.setPen(QPen(QColor(24, 76, 40), 1.0));
    L.pp.setBrush(g);
    L.pp.drawRoundedRect(r, 1.5, 1.5);
    for (int i = 0; i < n; ++i) {
        const double y0 = r.top() + i * pitch;
        const QPointF screw(left ? r.right() - 14 : r.left() + 14, y0 + pitch / 2);
        pinPos.push_back(QPointF(left ? r.right() - 8 : r.left() + 8, y0 + pitch / 2));
        // division between positions
        if (i > 0) {
            L.pp.setPen(QPen(QColor(30, 96, 50), 1.2));
            L.pp.drawLine(QPointF(r.left() + 1, y0), QPointF(r.right() - 1, y0));
            L.pp.setPen(QPen(QColor(120, 200, 140, 160), 0.8));
            L.pp.drawLine(QPointF(r.left() + 1, y0 + 1.1), QPointF(r.right() - 1, y0 + 1.1));
        }
        // the screw well and the screw
        const QRectF well(screw.x() - 9, screw.y() - 9, 18, 18);
        QLinearGradient wg(well.topLeft(), well.bottomRight());
        wg.setColorAt(0, QColor(18, 60, 32));
        wg.setColorAt(1, QColor(46, 128, 68));
        L.pp.setPen(Qt::NoPen);
        L.pp.setBrush(wg);
        L.pp.drawRoundedRect(well, 1.5, 1.5);
        QRadialGradient sg(screw - QPointF(2.5, 2.5), 10);
        sg.setColorAt(0, QColor(246, 246, 244));
        sg.setColorAt(0.6, QColor(184, 186, 186));
        sg.setColorAt(1, QColor(112, 114, 116));
        L.pp.setPen(QPen(QColor(70, 72, 74), 0.8));
        L.pp.setBrush(sg);
        L.pp.drawEllipse(screw, 7, 7);
        const double a = rng.range(0, M_PI);
        const QPointF d(std::cos(a) * 6.0, std::sin(a) * 6.0);
        L.pp.setPen(QPen(QColor(40, 40, 44), 1.8, Qt::SolidLine, Qt::FlatCap));
        L.pp.drawLine(screw - d, screw + d);
        L.pp.setPen(QPen(QColor(255, 255, 255, 110), 0.7, Qt::SolidLine, Qt::FlatCap));
        L.pp.drawLine(screw - d + QPointF(-0.8, -0.8), screw + d + QPointF(-0.8, -0.8));
        // the wire entry with its clamp
        const QRectF entry = left ? QRectF(r.left() + 1.5, y0 + 5, 9, pitch - 10)
                                  : QRectF(r.right() - 10.5, y0 + 5, 9, pitch - 10);
        L.pp.setPen(Qt::NoPen);
        L.pp.setBrush(QColor(10, 24, 14));
        L.pp.drawRect(entry);
        L.pp.setBrush(QColor(150, 152, 150));
        L.pp.drawRect(entry.adjusted(2.5, 3, -2.5, -3));
        L.pp.setBrush(QColor(60, 62, 62));
        L.pp.drawRect(entry.adjusted(3.5, 4.5, -3.5, -4.5));
    }
    // edge light
    L.pp.setPen(QPen(QColor(150, 220, 170, 140), 0.9));
    L.pp.setBrush(Qt::NoBrush);
    L.pp.drawLine(r.topLeft() + QPointF(1.5, 0.8), r.topRight() + QPointF(-1.5, 0.8));
    return pinPos;
}

// The USB type B socket: a silver shell, square with bevelled corners at the back, its opening at the
// board edge (the bottom of the picture).
void usbSocket(Layers &L, const QRectF &r)
{
    const double bev = 11;
    QPolygonF shell;
    shell << QPointF(r.left(), r.bottom()) << QPointF(r.left(), r.top() + bev) << QPointF(r.left() + bev, r.top())
          << QPointF(r.right() - bev, r.top()) << QPointF(r.right(), r.top() + bev) << QPointF(r.right(), r.bottom());
    // solder legs and signal pins behind the shell
    pad(L.pb, QRectF(r.left() - 7, r.top() + 36, 8, 12));
    pad(L.pb, QRectF(r.right() - 1, r.top() + 36, 8, 12));
    for (int i = 0; i < 4; ++i)
        roundPad(L.pb, QPointF(r.center().x() - 12 + 8 * i, r.top() - 6 - (i % 2) * 4), 2.8, 1.0);
    L.pb.setPen(QPen(kSilk, 1.0));
    L.pb.setBrush(Qt::NoBrush);
    L.pb.drawLine(QPointF(r.left() - 3, r.top() + 30), QPointF(r.left() - 3, r.top() + 2));
    L.pb.drawLine(QPointF(r.right() + 3, r.top() + 30), QPointF(r.right() + 3, r.top() + 2));
    QPainterPath outline;
    outline.addPolygon(shell);
    outline.closeSubpath();
    L.castShadow(outline, 12.0, 175);
    // the legs as they leave the shell
    for (double x : {r.left() - 5.0, r.right() + 1.0}) {
        QLinearGradient lg(QPointF(x, 0), QPointF(x + 4, 0));
        lg.setColorAt(0, QColor(210, 212, 214));
        lg.setColorAt(1, QColor(130, 132, 136));
        L.pp.setPen(Qt::NoPen);
        L.pp.setBrush(lg);
        L.pp.drawRect(QRectF(x, r.top() + 38, 4, 8));
    }
    QLinearGradient g(QPointF(r.left(), 0), QPointF(r.right(), 0));
    g.setColorAt(0, QColor(140, 143, 148));
    g.setColorAt(0.18, QColor(214, 216, 220));
    g.setColorAt(0.4, QColor(236, 238, 240));
    g.setColorAt(0.7, QColor(190, 192, 196));
    g.setColorAt(1, QColor(118, 120, 126));
    L.pp.setPen(QPen(QColor(80, 82, 88), 1.0));
    L.pp.setBrush(g);
    L.pp.drawPolygon(shell);
    // the raised top panel of the shell
    const QRectF top = r.adjusted(8, 10, -8, -14);
    L.pp.setPen(QPen(QColor(250, 250, 252, 190), 1.0));
    L.pp.setBrush(Qt::NoBrush);
    L.pp.drawLine(top.bottomLeft(), top.topLeft() + QPointF(0, 6));
    L.pp.drawLine(top.topLeft() + QPointF(6, 0), top.topRight() - QPointF(6, 0));
    L.pp.drawLine(top.topLeft() + QPointF(0, 6), top.topLeft() + QPointF(6, 0));
    L.pp.setPen(QPen(QColor(96, 98, 104, 200), 1.0));
    L.pp.drawLine(top.topRight() - QPointF(6, 0), top.topRight() + QPointF(0, 6));
    L.pp.drawLine(top.topRight() + QPointF(0, 6), top.bottomRight());
    L.pp.drawLine(top.bottomRight(), top.bottomLeft());
    // the two retention springs pressed out of the top
    for (double x : {r.center().x() - 13, r.center().x() + 7}) {
        const QRectF slot(x, r.bottom() - 34, 6, 16);
        L.pp.setPen(Qt::NoPen);
        L.pp.setBrush(QColor(62, 64, 68));
        L.pp.drawRect(slot);
        QLinearGradient sg(slot.topLeft(), slot.bottomLeft());
        sg.setColorAt(0, QColor(246, 246, 248));
        sg.setColorAt(1, QColor(150, 152, 156));
        L.pp.setBrush(sg);
        L.pp.drawRect(slot.adjusted(1, 2, -1, 0));
    }
    // the rolled front lip at the opening
    QLinearGradient lip(QPointF(0, r.bottom() - 7), QPointF(0, r.bottom()));
    lip.setColorAt(0, QColor(246, 248, 250));
    lip.setColorAt(0.5, QColor(176, 178, 182));
    lip.setColorAt(1, QColor(92, 94, 98));
    L.pp.setPen(Qt::NoPen);
    L.pp.setBrush(lip);
    L.pp.drawRect(QRectF(r.left() + 0.5, r.bottom() - 7, r.width() - 1, 7));
    // a stamped seam down the middle of the back
    L.pp.setPen(QPen(QColor(110, 112, 118, 180), 0.8));
    L.pp.drawLine(QPointF(r.center().x(), r.top() + 1), QPointF(r.center().x(), r.top() + 9));
}

// A surface-mount LED (0805): tinned ends and a coloured lens; the lit one also glows.
struct Glow
{
    QPointF c;
    QColor color;
};

void led(Layers &L, QPointF c, const QColor &lens, bool lit, std::vector<Glow> &glows)
{
    const QRectF r(c.x() - 6.5, c.y() - 3.8, 13, 7.6);
    pad(L.pb, QRectF(r.left() - 1.5, r.top() - 1, 4.5, r.height() + 2));
    pad(L.pb, QRectF(r.right() - 3, r.top() - 1, 4.5, r.height() + 2));
    L.castShadow(r, 2.0, 120);
    QLinearGradient e(r.topLeft(), r.bottomLeft());
    e.setColorAt(0, QColor(238, 238, 236));
    e.setColorAt(1, QColor(150, 150, 148));
    L.pp.setPen(Qt::NoPen);
    L.pp.setBrush(e);
    L.pp.drawRect(r);
    const QRectF body = r.adjusted(3, 0, -3, 0);
    QRadialGradient g(body.center(), body.width() * 0.75);
    if (lit) {
        g.setColorAt(0, QColor(250, 255, 250));
        g.setColorAt(0.35, lens.lighter(150));
        g.setColorAt(1, lens);
    } else {
        g.setColorAt(0, lens.lighter(125));
        g.setColorAt(1, lens.darker(130));
    }
    L.pp.setBrush(g);
    L.pp.drawRect(body);
    // the cathode mark: a green tint line on one end, as on many SMD LEDs
    L.pp.setBrush(QColor(255, 255, 255, 120));
    L.pp.drawRect(QRectF(body.left() + 1, body.top() + 1, body.width() - 2, 1.2));
    if (lit)
        glows.push_back({c, lens});
}

// A white label sticker with a bar code and the serial number.
void sticker(Layers &L, const QRectF &r, Rng &rng)
{
    L.castShadow(r, 0.8, 90);
    L.pp.setPen(QPen(QColor(200, 200, 196), 0.6));
    L.pp.setBrush(QColor(240, 241, 236));
    L.pp.drawRect(r);
    double x = r.left() + 6;
    L.pp.setPen(Qt::NoPen);
    L.pp.setBrush(QColor(30, 30, 32));
    while (x < r.right() - 8) {
        const double w = 0.8 + 0.9 * int(rng.uniform() * 3);
        L.pp.drawRect(QRectF(x, r.top() + 4, w, r.height() - 14));
        x += w + 0.8 + 0.9 * int(rng.uniform() * 3);
    }
    text(L.pp, QPointF(r.center().x(), r.bottom() - 5), QStringLiteral("SN 4P0A17-02384"), 6.5,
         QColor(40, 40, 44), 0, false);
}

void mountingHole(Layers &L, QPointF c)
{
    L.pb.setPen(QPen(kSilk, 1.0));
    L.pb.setBrush(Qt::NoBrush);
    L.pb.drawEllipse(c, 12.5, 12.5);
    roundPad(L.pb, c, 9.0);
    // the hole shows the table underneath, darker at the upper left where its wall shades it
    QRadialGradient g(c + QPointF(1.5, 1.5), 6);
    g.setColorAt(0, kBackground.lighter(105));
    g.setColorAt(1, kBackground.darker(160));
    L.pb.setPen(QPen(QColor(110, 112, 110), 0.8));
    L.pb.setBrush(g);
    L.pb.drawEllipse(c, 5.8, 5.8);
}

void fiducial(Layers &L, QPointF c)
{
    L.pb.setPen(Qt::NoPen);
    L.pb.setBrush(kLaminate.darker(115));
    L.pb.drawEllipse(c, 5, 5);
    roundPad(L.pb, c, 2.2);
}

// ---------------------------------------------------------------------------------------------
// The board

// The highlights of the main window's declared content: left, top, width, height
// and whether it is a set-up (mode) highlight.
struct Highlight
{
    int left, top, width, height;
    bool settings;
};
const Highlight kHighlights[] = {
    {108, 95, 62, 111, true},  {13, 242, 61, 66, false},  {232, 467, 75, 107, false}, {522, 239, 61, 66, false},
    {138, 481, 32, 93, false}, {430, 66, 59, 109, true},  {109, 345, 59, 109, true},  {432, 323, 59, 109, true},
};

QPointF centerOf(const Highlight &h) { return QPointF(h.left + h.width / 2.0, h.top + h.height / 2.0); }

QImage drawBoard()
{
    Rng rng(0x50454C4C495834ull); // "PELLIX4"
    Layers L;
    std::vector<Glow> glows;

    // The table under the board, and the board's outline.
    {
        ValueNoise n(60, rng);
        for (int y = 0; y < deviceHeight(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(L.board.scanLine(y));
            for (int x = 0; x < deviceWidth(); ++x) {
                const double f = 1.0 + 0.05 * n.at(logical(x), logical(y));
                line[x] = qRgb(clamp255(kBackground.red() * f), clamp255(kBackground.green() * f),
                               clamp255(kBackground.blue() * f));
            }
        }
    }
    const QRectF boardRect(3.5, 3.5, W - 7, 563);
    QPainterPath boardPath;
    boardPath.addRoundedRect(boardRect, 11, 11);
    {
        // the board's own shadow on the table
        QImage s(deviceWidth(), deviceHeight(), QImage::Format_ARGB32_Premultiplied);
        s.fill(Qt::transparent);
        QPainter p(&s);
        drawInPictureCoordinates(p);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 170));
        p.drawPath(boardPath.translated(2, 3));
        p.end();
        boxBlur(s, 2 * S);
        drawPixels(L.pb, s);
    }
    L.pb.setPen(QPen(QColor(176, 164, 112), 1.6)); // the cut edge of the laminate
    L.pb.setBrush(kLaminate);
    L.pb.drawPath(boardPath);
    // the copper pour covers the board but for a margin along its edges
    QPainterPath pour;
    pour.addRoundedRect(boardRect.adjusted(7, 7, -7, -7), 7, 7);
    L.pb.setPen(Qt::NoPen);
    L.pb.setBrush(kPour);
    L.pb.drawPath(pour);

    // Where the parts go.
    const QPointF uart(300, 186), usbCtrl(300, 378);
    const QPointF blockA = centerOf(kHighlights[0]), blockC = centerOf(kHighlights[5]);
    const QPointF blockB = centerOf(kHighlights[6]), blockD = centerOf(kHighlights[7]);
    const QRectF tbA(6, 58, 40, 120), tbB(6, 346, 40, 120), tbC(W - 46, 58, 40, 120), tbD(W - 46, 334, 40, 120);
    const QPointF drvA(77, 108), drvB(77, 392), drvC(523, 108), drvD(523, 378);
    const QRectF usbRect(239.5, 479, 61, 95);

    // Copper traces under the mask.
    Copper cu;
    // the data bus between the USB controller and the quad UART
    for (int i = 0; i < 8; ++i) {
        const double x0 = uart.x() - 21 + 6 * i, x1 = usbCtrl.x() - 15.75 + 4.5 * i;
        cu.trace({{x0, uart.y() + 40}, {x0, 300}, {x1, 300 + std::abs(x1 - x0)}, {x1, usbCtrl.y() - 26}}, 1.5);
    }
    // UART to the four channels' line drivers
    cu.bus({{264, 168}, {238, 168}, {214, 144}, {214, 68}, {204, 58}, {112, 58}, {102, 68}, {102, 92}, {94, 92}}, 4, 4.6);
    cu.bus({{264, 204}, {238, 204}, {214, 228}, {214, 292}, {204, 302}, {112, 302}, {102, 312}, {102, 374}, {94, 374}},
           4, 4.6);
    cu.bus({{336, 168}, {362, 168}, {386, 144}, {386, 58}, {396, 48}, {488, 48}, {498, 58}, {498, 92}, {506, 92}}, 4, 4.6);
    cu.bus({{336, 204}, {362, 204}, {386, 228}, {386, 284}, {396, 294}, {488, 294}, {498, 304}, {498, 362}, {506, 362}},
           4, 4.6);
    // line drivers to the terminal blocks and to the jumper blocks
    auto channelCopper = [&](QPointF drv, const QRectF &tb, bool left, double driverTop) {
        const double side = left ? -1 : 1;
        const double tbPin = left ? tb.right() - 8 : tb.left() + 8;
        for (int k = 0; k < 5; ++k) {
            const double ly = driverTop + 7.6 * k, ty = tb.top() + 12 + 24 * k;
            const double x0 = drv.x() + side * 18;
            cu.trace({{x0, ly}, {x0 + side * 4, ly}, {x0 + side * 4 + side * std::abs(ty - ly) * 0.0, ly},
                      {tbPin - side * std::abs(ty - ly) - side * 2, ly}, {tbPin - side * 2, ty}, {tbPin, ty}},
                     1.8);
        }
    };
    channelCopper(drvA, tbA, true, drvA.y() - 26.6);
    channelCopper(drvB, tbB, true, drvB.y() - 26.6);
    channelCopper(drvC, tbC, false, drvC.y() - 26.6);
    channelCopper(drvD, tbD, false, drvD.y() - 26.6);
    // jumper blocks to their line drivers: each row's near pin to the nearest free lead (for B and D,
    // whose buses pass beside the blocks, these run on the bottom layer and are not seen)
    auto blockCopper = [&](const BlockPins &pins, QPointF drv, bool driverLeft, bool direct) {
        const double side = driverLeft ? -1 : 1; // from the block towards the driver
        const double leadX = drv.x() - side * (11.75 + 5.0);
        std::vector<double> leads;
        for (int k = 4; k < 8; ++k)
            leads.push_back(drv.y() - 26.6 + 7.6 * k);
        for (int k = 0; k < 4; ++k)
            leads.push_back(drv.y() + 56 - 11.4 + 7.6 * k);
        for (int i = 0; i < 5; ++i) {
            const QPointF a = side < 0 ? (pins.rows[i][0].x() < pins.rows[i][1].x() ? pins.rows[i][0] : pins.rows[i][1])
                                       : (pins.rows[i][0].x() > pins.rows[i][1].x() ? pins.rows[i][0] : pins.rows[i][1]);
            if (!direct)
                continue; // runs on the bottom layer, out of sight
            auto best = std::min_element(leads.begin(), leads.end(),
                                         [&](double p, double q) { return std::abs(p - a.y()) < std::abs(q - a.y()); });
            const double ly = *best;
            leads.erase(best);
            const double dy = std::abs(ly - a.y());
            const double xd = leadX - side * (5 + dy);
            cu.trace({a, {xd, a.y()}, {leadX - side * 5, ly}, {leadX, ly}}, 1.6);
        }
        // the mode header's middle pin
        const QPointF m = pins.mode[1];
        const double my = m.y() + (m.y() > pins.rows[0][0].y() ? 11 : -11);
        cu.trace({m, {m.x(), my}}, 1.6);
        cu.via({m.x(), my}, 2.2);
    };
    blockCopper(blockPins(blockA, true), drvA, true, true);
    blockCopper(blockPins(blockB, true), drvB, true, false);
    blockCopper(blockPins(blockC, false), drvC, false, true);
    blockCopper(blockPins(blockD, false), drvD, false, false);
    // USB: the differential pair and the supply
    const double usbPinX = usbRect.center().x() - 12;
    cu.trace({{usbPinX + 8, usbRect.top() - 10}, {usbPinX + 8, 440}, {usbCtrl.x() - 3, 423}, {usbCtrl.x() - 3, 404}}, 1.8);
    cu.trace({{usbPinX + 16, usbRect.top() - 6}, {usbPinX + 16, 444}, {usbCtrl.x() + 3, 427}, {usbCtrl.x() + 3, 404}}, 1.8);
    cu.trace({{usbPinX, usbRect.top() - 6}, {usbPinX, 452}, {222, 440}, {212, 440}}, 4.0);
    cu.trace({{usbPinX + 24, usbRect.top() - 10}, {usbPinX + 34, 459}, {352, 459}, {366, 445}}, 4.0);
    cu.trace({{366, 431}, {366, 418}, {392, 392}, {392, 300}, {350, 258}, {332, 258}}, 3.0);
    // the LEDs' lines back to the UART side
    cu.trace({{40, 275}, {70, 275}, {80, 265}, {80, 238}, {96, 222}, {108, 222}}, 1.5);
    cu.trace({{60, 283}, {84, 283}, {92, 275}, {120, 275}}, 1.5);
    cu.trace({{560, 272}, {532, 272}, {522, 262}, {522, 236}, {506, 220}, {492, 220}}, 1.5);
    cu.trace({{540, 280}, {514, 280}, {506, 272}, {478, 272}}, 1.5);
    cu.trace({{154, 496}, {154, 478}, {176, 456}, {190, 456}}, 1.5);
    // a supply rail around the middle
    cu.trace({{212, 440}, {212, 330}, {236, 306}, {258, 306}}, 3.0);
    cu.via({108, 222});
    cu.via({120, 275});
    cu.via({492, 220});
    cu.via({478, 272});
    cu.via({190, 456});
    cu.via({258, 306});
    cu.via({332, 258});
    for (int i = 0; i < 26; ++i) { // stitching vias of the ground pour
        QPointF v(rng.range(190, 410), rng.range(80, 470));
        if (QRectF(250, 130, 100, 110).contains(v) || QRectF(260, 335, 80, 85).contains(v)
            || QRectF(270, 228, 60, 120).contains(v) || QRectF(200, 50, 30, 270).contains(v)
            || QRectF(372, 40, 30, 270).contains(v))
            continue;
        cu.via(v, 2.2);
    }
    cu.draw(L.pb);

    // Mask texture: a gentle mottling and grain over the whole board.
    {
        QImage maskImg(deviceWidth(), deviceHeight(), QImage::Format_Grayscale8);
        maskImg.fill(0);
        QPainter mp(&maskImg);
        drawInPictureCoordinates(mp);
        mp.setRenderHint(QPainter::Antialiasing);
        mp.setPen(Qt::NoPen);
        mp.setBrush(Qt::white);
        mp.drawPath(boardPath);
        mp.end();
        ValueNoise coarse(45, rng), fine(7, rng);
        for (int y = 0; y < deviceHeight(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(L.board.scanLine(y));
            const uchar *m = maskImg.constScanLine(y);
            const double ly = logical(y);
            for (int x = 0; x < deviceWidth(); ++x) {
                if (!m[x])
                    continue;
                const double lx = logical(x);
                const double f = 1.0 + (0.045 * coarse.at(lx, ly) + 0.03 * fine.at(lx, ly)) * m[x] / 255.0;
                const QRgb c = line[x];
                line[x] = qRgb(clamp255(qRed(c) * f), clamp255(qGreen(c) * f), clamp255(qBlue(c) * f));
            }
        }
    }

    for (QPointF c : {QPointF(19, 19), QPointF(W - 19, 19), QPointF(19, 547), QPointF(W - 19, 547)})
        mountingHole(L, c);
    fiducial(L, {236, 30});
    fiducial(L, {W - 132, 524});

    // Silkscreen legends.
    text(L.pb, {300, 24}, QStringLiteral("TOLVANE"), 15, kSilk);
    text(L.pb, {300, 42}, QStringLiteral("USB-PELLIX4  4-PORT RS-232/422/485"), 8.5, kSilk);
    text(L.pb, {448, 552}, QStringLiteral("REV B  2019"), 8, kSilk);

    // The parts.
    qfp(L, uart, 60, 16, 3.0, 6, {QStringLiteral("TV754Q"), QStringLiteral("QUART"), QStringLiteral("9CT4 A1")}, "U1",
        {300, 262 - 8});
    qfp(L, usbCtrl, 42, 12, 3.0, 5, {QStringLiteral("USB2.0"), QStringLiteral("TVU48"), QStringLiteral("1923")},
        "U2", {usbCtrl.x() - 34, usbCtrl.y() - 30});
    soic(L, {228, 378}, 8, false, {QStringLiteral("EE2K")}, "U3", {228, 356});
    crystal(L, {364, 360}, 40, 14, QStringLiteral("24.000"), "Y1", {364, 344});
    // the 3.3 V regulator, SOT-223
    {
        const QPointF c(372, 420);
        pad(L.pb, QRectF(c.x() - 10, c.y() - 20, 20, 9));
        for (int i = -1; i <= 1; ++i)
            pad(L.pb, QRectF(c.x() + i * 13 - 2.5, c.y() + 9, 5, 10));
        const QRectF body(c.x() - 19, c.y() - 10.5, 38, 21);
        L.castShadow(body, 3.0);
        for (int i = -1; i <= 1; ++i)
            lead(L, QPointF(c.x() + i * 13, body.bottom()), QPointF(0, 1), 6, 4);
        lead(L, QPointF(c.x(), body.top()), QPointF(0, -1), 6, 16);
        packageBody(L.pp, body, 1.0);
        marking(L.pp, c, {QStringLiteral("LDO"), QStringLiteral("3.3")}, 6);
        silkText(L, {c.x() - 28, c.y() - 12}, "U4");
    }
    tantalum(L, {412, 414}, true, "C3", {412, 398});
    resistorNetwork(L, {164, 252}, "RN1", {164, 241});
    resistorNetwork(L, {436, 250}, "RN2", {436, 239});
    testPoint(L, {146, 224}, "TP1", {132, 224});
    testPoint(L, {182, 224}, "TP2", {196, 224});
    testPoint(L, {420, 226}, "TP3", {420, 214});
    testPoint(L, {452, 226}, "TP4", {452, 214});
    text(L.pb, {74, 512}, QStringLiteral("CE"), 14, kSilk, 0, true);
    text(L.pb, {74, 528}, QStringLiteral("RoHS"), 7.5, kSilk);
    text(L.pb, {74, 540}, QStringLiteral("MADE IN USA"), 6.5, kSilk);
    text(L.pb, {120, 22}, QStringLiteral("ASSY 1021-04"), 7, kSilk);
    text(L.pb, {480, 22}, QStringLiteral("94V-0"), 7, kSilk);
    electrolytic(L, {206, 452}, 13, "C1", {206, 474});
    electrolytic(L, {300, 96}, 12, "C2", {322, 84});
    passive(L, {328, 458}, false, Passive::Ferrite, 14, 8);
    silkText(L, {328, 469}, "F1", 7);

    // the line drivers of the four channels: an RS-232/485 transceiver and a second, smaller one
    soic(L, drvA, 16, true, {QStringLiteral("TVD232"), QStringLiteral("LD")}, "U5", {drvA.x(), drvA.y() - 42});
    soic(L, {drvA.x(), drvA.y() + 56}, 8, true, {QStringLiteral("485E")}, "U6", {drvA.x(), drvA.y() + 80});
    soic(L, drvB, 16, true, {QStringLiteral("TVD232"), QStringLiteral("LD")}, "U7", {drvB.x(), drvB.y() - 42});
    soic(L, {drvB.x(), drvB.y() + 56}, 8, true, {QStringLiteral("485E")}, "U8", {drvB.x(), drvB.y() + 80});
    soic(L, drvC, 16, true, {QStringLiteral("TVD232"), QStringLiteral("LD")}, "U9", {drvC.x(), drvC.y() - 42});
    soic(L, {drvC.x(), drvC.y() + 56}, 8, true, {QStringLiteral("485E")}, "U10", {drvC.x(), drvC.y() + 80});
    soic(L, drvD, 16, true, {QStringLiteral("TVD232"), QStringLiteral("LD")}, "U11", {drvD.x(), drvD.y() - 42});
    soic(L, {drvD.x(), drvD.y() + 56}, 8, true, {QStringLiteral("485E")}, "U12", {drvD.x(), drvD.y() + 80});

    // the channels' mode jumper blocks: A and B as set 1 of the panel (turned), C and D as set 0
    jumperBlock(L, blockA, true, "JP1", "CH A", {blockA.x(), blockA.y() - 62});
    jumperBlock(L, blockB, true, "JP2", "CH B", {blockB.x(), blockB.y() - 62});
    jumperBlock(L, blockC, false, "JP3", "CH C", {blockC.x() - 44, blockC.y() - 48});
    jumperBlock(L, blockD, false, "JP4", "CH D", {blockD.x(), blockD.y() - 62});

    // the serial terminals, five positions per channel
    for (const auto &[rect, left, name] :
         {std::tuple{tbA, true, "J2"}, std::tuple{tbB, true, "J3"}, std::tuple{tbC, false, "J4"}, std::tuple{tbD, false, "J5"}}) {
        terminalBlock(L, rect, 5, left, rng);
        silkText(L, {rect.center().x(), rect.bottom() + 9}, QString::fromLatin1(name), 7.5);
        static const char *pinNames[5] = {"TX+", "TX-", "RX+", "RX-", "GND"};
        Q_UNUSED(pinNames);
    }

    // decoupling capacitors and resistors
    for (auto [c, v] : std::initializer_list<std::pair<QPointF, bool>>{
             {{248, 148}, true}, {{352, 224}, true}, {{252, 226}, false}, {{348, 146}, false},
             {{264, 352}, true}, {{336, 404}, true}, {{318, 418}, false},
             {{77, 196}, false}, {{77, 480}, false}, {{523, 196}, false}, {{523, 466}, false},
             {{106, 196}, true}, {{494, 196}, true}, {{340, 310}, false}, {{232, 410}, false},
             {{404, 446}, true}}) {
        passive(L, c, v, Passive::Capacitor);
    }
    for (auto [c, v, m] : std::initializer_list<std::tuple<QPointF, bool, const char *>>{
             {{232, 256}, false, "103"}, {{232, 268}, false, "103"}, {{368, 256}, false, "472"},
             {{368, 268}, false, "472"}, {{396, 336}, true, "220"}, {{404, 336}, true, "220"},
             {{248, 342}, true, "151"}, {{198, 378}, true, "102"}}) {
        passive(L, c, v, Passive::Resistor, 10, 5.2, QString::fromLatin1(m));
    }

    // The LEDs: PWR beside the USB socket, A and B at the left edge, C and D at the right edge.
    {
        const QColor amber(236, 178, 52), green(70, 220, 96);
        const QPointF pwr(154, 512);
        passive(L, {pwr.x(), pwr.y() - 15}, false, Passive::Resistor, 10, 5.2, "471");
        led(L, pwr, green, true, glows);
        silkText(L, {pwr.x(), pwr.y() + 15}, QStringLiteral("PWR"), 8.5);
        const QPointF ledA(33, 266), ledB(54, 266), ledC(546, 264), ledD(567, 264);
        for (auto [c, label] : {std::pair{ledA, "A"}, std::pair{ledB, "B"}, std::pair{ledC, "C"}, std::pair{ledD, "D"}}) {
            led(L, c, amber, false, glows);
            silkText(L, {c.x(), c.y() + 14}, QString::fromLatin1(label), 9);
            passive(L, {c.x(), c.y() + 27}, false, Passive::Resistor, 10, 5.2, "471");
        }
        silkText(L, {43.5, 251}, QStringLiteral("TX/RX"), 7);
        silkText(L, {556.5, 249}, QStringLiteral("TX/RX"), 7);
    }

    usbSocket(L, usbRect);
    silkText(L, {usbRect.left() - 12, usbRect.top() + 16}, "J1", 7.5);
    sticker(L, QRectF(404, 494, 112, 40), rng);

    L.end();

    // Composite: board, the blurred shadows, the parts, then the LED's light.
    boxBlur(L.shadow, 2 * S);
    boxBlur(L.shadow, 1 * S);
    QImage img = L.board;
    {
        QPainter p(&img);
        p.drawImage(0, 0, L.shadow);
        p.drawImage(0, 0, L.parts);
        drawInPictureCoordinates(p);
        p.setRenderHint(QPainter::Antialiasing);
        p.setCompositionMode(QPainter::CompositionMode_Screen);
        for (const Glow &g : glows) {
            QRadialGradient rg(g.c, 15);
            QColor inner = g.color;
            inner.setAlpha(200);
            QColor outer = g.color;
            outer.setAlpha(0);
            rg.setColorAt(0, inner);
            rg.setColorAt(0.3, QColor(g.color.red(), g.color.green(), g.color.blue(), 90));
            rg.setColorAt(1, outer);
            p.setPen(Qt::NoPen);
            p.setBrush(rg);
            p.drawEllipse(g.c, 15, 15);
        }
    }

    // The camera: light falling off towards the lower right and the corners, a slight softness and
    // a little sensor noise.
    {
        QImage soft = img;
        boxBlur(soft, 1 * S);
        for (int y0 = 0; y0 < deviceHeight(); ++y0) {
            auto *line = reinterpret_cast<QRgb *>(img.scanLine(y0));
            const auto *sl = reinterpret_cast<const QRgb *>(soft.constScanLine(y0));
            const double y = logical(y0);
            for (int x0 = 0; x0 < deviceWidth(); ++x0) {
                const double x = logical(x0);
                const double dx = (x - W * 0.45) / W, dy = (y - H * 0.42) / H;
                const double light = 1.06 - 0.1 * (x / double(W) + y / double(H)) * 0.5 - 0.22 * (dx * dx + dy * dy);
                const double sheen = 0.035 * std::exp(-std::pow((x * 0.8 + y - 330.0) / 170.0, 2));
                const double n = rng.gauss() * 1.3 + sheen * 255 * 0.4;
                const QRgb a = line[x0], b = sl[x0];
                auto mix = [&](int ca, int cb) { return (0.65 * ca + 0.35 * cb) * light + n; };
                line[x0] = qRgb(clamp255(mix(qRed(a), qRed(b))), clamp255(mix(qGreen(a), qGreen(b))),
                                clamp255(mix(qBlue(a), qBlue(b))));
            }
        }
    }
    return img;
}

// ---------------------------------------------------------------------------------------------
// Output

std::vector<unsigned char> srgbProfile()
{
    cmsHPROFILE profile = cmsCreate_sRGBProfile();
    cmsMLU *description = cmsMLUalloc(nullptr, 1);
    cmsMLUsetASCII(description, "en", "US", "sRGB IEC61966-2.1");
    cmsWriteTag(profile, cmsSigProfileDescriptionTag, description);
    cmsMLUfree(description);
    cmsMLU *copyright = cmsMLUalloc(nullptr, 1);
    cmsMLUsetASCII(copyright, "en", "US", "No copyright, use freely");
    cmsWriteTag(profile, cmsSigCopyrightTag, copyright);
    cmsMLUfree(copyright);
    cmsUInt32Number size = 0;
    std::vector<unsigned char> bytes;
    if (cmsSaveProfileToMem(profile, nullptr, &size) && size > 0) {
        bytes.resize(size);
        if (!cmsSaveProfileToMem(profile, bytes.data(), &size))
            bytes.clear();
    }
    // Little CMS stamps the header with the time of saving; a fixed date (2019-01-01 00:00:00) keeps
    // the output the same from run to run. The profile carries no MD5 identifier that this would
    // invalidate (its 16 bytes at offset 84 stay zero).
    if (bytes.size() >= 128) {
        static const unsigned char date[12] = {0x07, 0xE3, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0};
        std::memcpy(bytes.data() + 24, date, sizeof date);
    }
    cmsCloseProfile(profile);
    return bytes;
}

bool writeJpeg(const QImage &image, const char *path, int quality)
{
    const std::vector<unsigned char> icc = srgbProfile();
    if (icc.empty()) {
        std::fprintf(stderr, "make-board-photo: could not build the sRGB profile\n");
        return false;
    }
    FILE *file = std::fopen(path, "wb");
    if (!file) {
        std::perror(path);
        return false;
    }
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr); // a libjpeg error ends this tool with its message
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = JDIMENSION(image.width());
    cinfo.image_height = JDIMENSION(image.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    cinfo.write_JFIF_header = TRUE;
    cinfo.JFIF_major_version = 1;
    cinfo.JFIF_minor_version = 1;
    cinfo.density_unit = 1; // dots per inch
    cinfo.X_density = UINT16(72 * S);
    cinfo.Y_density = UINT16(72 * S);
    cinfo.optimize_coding = TRUE;
    // The photograph is progressive. Its twin is sequential: it decodes in a third of the time
    // (one pass, no buffer of every coefficient), and that decode is on the way to the first paint
    // at two device pixels per pixel.
    if (S == 1)
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    jpeg_write_icc_profile(&cinfo, icc.data(), unsigned(icc.size()));
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return std::fclose(file) == 0;
}

QImage overlay(const QImage &photo)
{
    QImage img = photo.convertToFormat(QImage::Format_RGB32);
    QPainter p(&img);
    drawInPictureCoordinates(p);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Highlight &h : kHighlights) {
        const QColor c = h.settings ? QColor(255, 230, 0) : QColor(60, 160, 255);
        const QRectF r(h.left, h.top, h.width, h.height);
        p.setPen(QPen(c, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
        QColor fill = c;
        fill.setAlpha(50);
        p.setPen(QPen(c, 1.5));
        p.setBrush(fill);
        p.drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    return img;
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // fonts for the silkscreen and markings
    const char *output = nullptr;
    const char *overlayPath = nullptr;
    int quality = 88;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--quality") && i + 1 < argc)
            quality = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--scale") && i + 1 < argc)
            S = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--overlay") && i + 1 < argc)
            overlayPath = argv[++i];
        else if (argv[i][0] != '-' && !output)
            output = argv[i];
        else {
            output = nullptr;
            break;
        }
    }
    if (!output || quality < 1 || quality > 100 || S < 1 || S > 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.jpg [--scale 1|2] [--quality N] [--overlay OVERLAY.png]\n", argv[0]);
        return 2;
    }
    const QImage photo = drawBoard();
    if (!writeJpeg(photo, output, quality))
        return 1;
    if (overlayPath) {
        QImage written(QString::fromLocal8Bit(output)); // what the JPEG really holds
        if (written.isNull() || !overlay(written).save(QString::fromLocal8Bit(overlayPath))) {
            std::fprintf(stderr, "make-board-photo: could not write %s\n", overlayPath);
            return 1;
        }
    }
    return 0;
}
