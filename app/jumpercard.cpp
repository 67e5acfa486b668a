// SPDX-License-Identifier: MIT
#include "app/jumpercard.h"

#include "components/jumperdrawing.h"
#include "toolkit/error.h"
#include "toolkit/input/picture.h"
#include "toolkit/platform/accessibility.h"
#include "toolkit/platform/translation.h"

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMap>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

using namespace channelmodes;

namespace jumpercard {

namespace {

// Looks up `source` in the "JumperCard" catalogue through tk::catalogueText. Callers wrap their
// literals in QT_TRANSLATE_NOOP so that the catalogue's extraction finds them under that context.
QString text(const char *source) { return tk::catalogueText("JumperCard", source); }

// A declared component with the path that is its translation context.
struct Declared
{
    // The component's "properties" object. It is empty when the component declares none.
    QJsonObject properties;
    // The component's "class" value, for example "TLabel" or "TBoardHighlight".
    QString className;
    // The slash-joined names from the root down to this component, for example
    // "MainForm/Panel/Label1".
    QString context;
    // The name of the enclosing component. It is empty for the root.
    QString parent;
};

// Walks the description depth-first, recording each component under its own name. QMap::insert
// replaces an earlier entry, so when two components share a name, the one visited later wins.
// Children are visited after their parent, in array order.
void collect(const QJsonObject &component, const QString &context, const QString &parent,
             QMap<QString, Declared> &found)
{
    const QString name = component.value(QLatin1String("name")).toString();
    // The root has an empty context, so its path is just its name, with no leading slash.
    const QString path = context.isEmpty() ? name : context + QLatin1Char('/') + name;
    found.insert(name, {component.value(QLatin1String("properties")).toObject(),
                        component.value(QLatin1String("class")).toString(), path, parent});
    for (const QJsonValue child : component.value(QLatin1String("components")).toArray())
        collect(child.toObject(), path, name, found);
}

// A missing key reads as 0 through toInt, so a component without Width or Height gives an empty
// rectangle at its Left and Top.
QRect placeOf(const Declared &d)
{
    const auto number = [&d](const char *key) { return d.properties.value(QLatin1String(key)).toInt(); };
    return QRect(number("Left"), number("Top"), number("Width"), number("Height"));
}

// The reference points into `found`, so it stays valid only while the map is not changed. A
// missing name throws a tk::Error that gives the description file and the component's name.
const Declared &need(const QMap<QString, Declared> &found, const QString &name, const QString &source)
{
    const auto it = found.constFind(name);
    if (it == found.constEnd())
        throw tk::Error(QStringLiteral("%1: the jumper card needs the component %2, which is not declared.").arg(source, name));
    return *it;
}

// The roles by the names of the main window's jumpers: Mode<Role>Jumper<set>.
const std::array<std::pair<Role, const char *>, RoleCount> roleNames{{{Mode, "Mode"},
                                                                     {Tx, "Tx"},
                                                                     {Rx, "Rx"},
                                                                     {Term, "Term"},
                                                                     {TxRxPlus, "TxRxPlus"},
                                                                     {TxRxMinus, "TxRxMinus"}}};

// An absent or unknown value falls back to left and top. For example, "taCenter" with "tlCenter"
// gives AlignHCenter | AlignVCenter, and no values at all give AlignLeft | AlignTop.
Qt::Alignment alignmentOf(const QJsonObject &properties)
{
    const QString horizontal = properties.value(QLatin1String("Alignment")).toString();
    const QString vertical = properties.value(QLatin1String("Layout")).toString();
    Qt::Alignment a = horizontal == QLatin1String("taRightJustify") ? Qt::AlignRight
                      : horizontal == QLatin1String("taCenter")     ? Qt::AlignHCenter
                                                                    : Qt::AlignLeft;
    a |= vertical == QLatin1String("tlCenter")   ? Qt::AlignVCenter
         : vertical == QLatin1String("tlBottom") ? Qt::AlignBottom
                                                 : Qt::AlignTop;
    return a;
}

// An absent or unknown Orientation counts as otUp.
SetupCtrls::TOrientationType orientationOf(const QJsonObject &properties)
{
    const QString name = properties.value(QLatin1String("Orientation")).toString();
    if (name == QLatin1String("otDown"))
        return SetupCtrls::otDown;
    if (name == QLatin1String("otLeft"))
        return SetupCtrls::otLeft;
    if (name == QLatin1String("otRight"))
        return SetupCtrls::otRight;
    return SetupCtrls::otUp;
}

// The shapes are built in the upright size that JumperDrawing::workSize gives for the jumper's
// place and orientation. The mode jumper gets three pins with the pattern's side, and every other
// role gets two pins that are closed or open as the pattern says.
JumperDrawing::Shapes shapesOf(const DeclaredJumper &jumper, const Pattern &pattern)
{
    const QSize upright = JumperDrawing::workSize(jumper.place.size(), jumper.orientation);
    const JumperDrawing::Look look;
    return jumper.role == Mode ? JumperDrawing::threePinShapes(upright, look, pattern.mode)
                               : JumperDrawing::twoPinShapes(upright, look, pattern.closed(jumper.role));
}

// The size is rounded and kept at least 1, so for example 10.4 gives 10 and 0.3 gives 1 rather
// than an invalid pixel size.
QFont fontOf(qreal size, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    // In the painter's units, which are points: the painter's scale makes them so on every device.
    font.setPixelSize(std::max(1, int(std::lround(size))));
    font.setBold(bold);
    return font;
}

} // namespace

// 0 gives "A" and 3 gives "D". There is no range check, so callers pass 0 to ChannelCount - 1.
QString channelLetter(int channel) { return QString(QChar(u'A' + channel)); }

// Parses the file, indexes every component by name, then takes each part in turn: the product
// name, the modes, both jumper sets, their labels, the row labels, the channel highlights and the
// board. The first missing or inconsistent part throws, so a returned guide always has all of
// them.
Guide readGuide(const QString &description)
{
    QFile file(description);
    if (!file.open(QIODevice::ReadOnly))
        throw tk::Error(QStringLiteral("%1: %2").arg(description, file.errorString()));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // fromJson returns a null document on a parse error, and the error's text then says where it
    // failed.
    if (document.isNull())
        throw tk::Error(QStringLiteral("%1: %2").arg(description, error.errorString()));
    QMap<QString, Declared> found;
    collect(document.object(), QString(), QString(), found);

    Guide guide;
    const Declared &supporter = need(found, QStringLiteral("SetSup"), description);
    // UseCardNameB chooses between the two declared card names. When it is absent, toBool gives
    // false, so CardNameA is used.
    guide.product = supporter.properties.value(QLatin1String("UseCardNameB")).toBool()
                        ? supporter.properties.value(QLatin1String("CardNameB")).toString()
                        : supporter.properties.value(QLatin1String("CardNameA")).toString();

    const Declared &combo = need(found, QStringLiteral("ModeCombo"), description);
    // sourceModes keeps the declared text and modes the translation, looked up in the combo's own
    // context path so that it matches the main window's translation.
    for (const QJsonValue item : combo.properties.value(QLatin1String("Items")).toArray()) {
        guide.sourceModes.append(item.toString());
        guide.modes.append(tk::translateDeclared(combo.context, QStringLiteral("Items"), item.toString()));
    }
    // The count must equal ModeCount because mode indexes are used directly into ModeTable.
    if (guide.modes.size() != ModeCount)
        throw tk::Error(QStringLiteral("%1: the mode list declares %2 modes, not %3.")
                            .arg(description)
                            .arg(guide.modes.size())
                            .arg(ModeCount));

    // The jumpers of both sets, then every label of their panel, each to the set whose jumpers'
    // column is nearest.
    QString panel;
    // Names are built as Mode<Role>Jumper<set>, for example "ModeTxJumper1". `panel` ends as the
    // parent of the last jumper read, set 1's TxRxMinus, and only labels with that parent are
    // taken below.
    for (int set = 0; set < 2; ++set) {
        for (const auto &[role, name] : roleNames) {
            const Declared &d = need(found, QStringLiteral("Mode%1Jumper%2").arg(QLatin1String(name)).arg(set), description);
            guide.blocks[size_t(set)].jumpers.push_back({role, placeOf(d), orientationOf(d.properties)});
            panel = d.parent;
        }
    }
    // The union starts from a null QRect, which the first jumper's rectangle replaces. The block's
    // column is the horizontal centre of its jumpers together.
    const auto columnOf = [](const Block &block) {
        QRect r;
        for (const DeclaredJumper &j : block.jumpers)
            r |= j.place;
        return r.center().x();
    };
    const std::array<int, 2> columns{columnOf(guide.blocks[0]), columnOf(guide.blocks[1])};
    QList<QRect> labelPlaces;
    QStringList labelTexts;
    // Iterating a QMap goes in key order, so each block's labels are in the order of their names.
    for (const Declared &d : std::as_const(found)) {
        if (d.parent != panel || d.className != QLatin1String("TLabel"))
            continue;
        const QString caption = tk::translateDeclared(d.context, QStringLiteral("Caption"),
                                                      d.properties.value(QLatin1String("Caption")).toString());
        if (caption.isEmpty())
            continue;
        const QRect place = placeOf(d);
        // A label goes to the nearer column, and a tie goes to set 0. For example, with columns at
        // 100 and 300, a label centred at 200 goes to set 0 and one at 201 goes to set 1.
        const int set = std::abs(place.center().x() - columns[0]) <= std::abs(place.center().x() - columns[1]) ? 0 : 1;
        guide.blocks[size_t(set)].labels.push_back({place, caption, alignmentOf(d.properties)});
        labelPlaces.append(place);
        labelTexts.append(caption);
    }
    // Each block's bounds cover all its jumpers and labels. The layout uses them for the block's
    // size, and paint uses them to shift panel coordinates to the block's corner.
    for (Block &block : guide.blocks) {
        for (const DeclaredJumper &j : block.jumpers)
            block.bounds |= j.place;
        for (const DeclaredLabel &l : block.labels)
            block.bounds |= l.place;
    }
    // Row labels come only from set 0's jumpers but are searched among all the panel's labels. A
    // role with no label beside it gets an empty string, and the Mode role has no row label.
    for (const DeclaredJumper &j : guide.blocks[0].jumpers) {
        if (j.role == Mode)
            continue;
        const int label = tk::labelBeside(j.place, labelPlaces);
        guide.rowLabels[size_t(j.role)] = label >= 0 ? labelTexts.at(label) : QString();
    }

    // The highlights over the channels' jumper blocks: each declares its channel.
    std::array<const Declared *, ChannelCount> spots{};
    // Only TBoardHighlight components that declare a Channel count. The value must be a single
    // letter from "A" to the last channel, so "E", "a" or "AB" throws, and so does a second
    // highlight for a channel already taken.
    for (const Declared &d : std::as_const(found)) {
        const QJsonValue channel = d.properties.value(QLatin1String("Channel"));
        if (d.className != QLatin1String("TBoardHighlight") || channel.isUndefined())
            continue;
        const QString letter = channel.toString();
        const int c = letter.size() == 1 ? letter.at(0).unicode() - u'A' : -1;
        if (c < 0 || c >= ChannelCount)
            throw tk::Error(QStringLiteral("%1: the highlight %2 names the channel \"%3\"; channels are A to %4.")
                                .arg(description, d.context, letter, channelLetter(ChannelCount - 1)));
        if (spots[size_t(c)])
            throw tk::Error(QStringLiteral("%1: the highlights %2 and %3 both name channel %4.")
                                .arg(description, spots[size_t(c)]->context, d.context, letter));
        spots[size_t(c)] = &d;
    }
    // Every channel needs a highlight. Each spot keeps its Left, Top, Width and Height, which lie
    // in the board's coordinates.
    for (int c = 0; c < ChannelCount; ++c) {
        if (!spots[size_t(c)])
            throw tk::Error(QStringLiteral("%1: no highlight names channel %2; the jumper card needs one over each "
                                           "channel's jumper block.")
                                .arg(description, channelLetter(c)));
        guide.spots[size_t(c)] = placeOf(*spots[size_t(c)]);
    }
    // The board is the parent of channel A's highlight. Its declared size is the frame of all
    // spots, and its Picture's "file" names the photograph.
    const Declared &board = need(found, spots[0]->parent, description);
    guide.boardSize = placeOf(board).size();
    guide.picture = board.properties.value(QLatin1String("Picture")).toObject().value(QLatin1String("file")).toString();
    return guide;
}

QString sentence(const Guide &guide, int mode)
{
    // Combines the translated mode name, the mode's pattern from ModeTable and the row labels.
    // guide.modes.value gives an empty name for an index outside the list.
    return modeSentence(guide.modes.value(mode), ModeTable[size_t(mode)], guide.rowLabels);
}

namespace {

// Whether a block's row labels stand right of its jumpers, as the popup has them beside its (A / B)
// block, or left of them, as beside (C / D).
bool rowLabelsRight(const Block &block)
{
    // The first two-pin jumper with a label beside it decides. A label whose centre lies right of
    // that jumper's centre means right. When no jumper has a label, the labels count as left.
    QList<QRect> places;
    for (const DeclaredLabel &l : block.labels)
        places.append(l.place);
    for (const DeclaredJumper &j : block.jumpers) {
        const int label = j.role == Mode ? -1 : tk::labelBeside(j.place, places);
        if (label >= 0)
            return places.at(label).center().x() > j.place.center().x();
    }
    return false;
}

} // namespace

// Builds one heading line per block, then one line per jumper from top to bottom. Each line has
// the pins, the label and the state, with the pins and the label padded to common widths so that
// the columns line up.
QString textDrawing(const Guide &guide, int mode, bool unicode)
{
    const Pattern &pattern = ModeTable[size_t(mode)];
    // A shunt and a gap are both two characters wide, so a two-pin row is always 4 characters and
    // a three-pin row 7.
    const QString pin = unicode ? QStringLiteral("\u25CF") : QStringLiteral("o");
    const QString shunt = unicode ? QStringLiteral("\u2501\u2501") : QStringLiteral("==");
    const QString gap = QStringLiteral("  ");
    const QString modeLabel = tk::catalogueText("TMainForm", "Mode");
    // A row's pins from left to right as drawn: the upright picture's order, reversed when turned over.
    const auto pins = [&](const DeclaredJumper &j) {
        QString s;
        if (j.role == Mode) {
            const SetupCtrls::TJumperState state = pattern.mode;
            // jsLeft puts the shunt between the first two pins and jsRight between the last two.
            // In ASCII, jsLeft gives "o==o  o" and jsRight gives "o  o==o".
            s = pin + (state == SetupCtrls::jsLeft ? shunt : gap) + pin + (state == SetupCtrls::jsRight ? shunt : gap) + pin;
        } else {
            s = pin + (pattern.closed(j.role) ? shunt : gap) + pin;
        }
        // For a down or right jumper the row reads backwards, so "o==o  o" becomes "o  o==o". Each
        // character is one UTF-16 unit, so reversing them is exact.
        if (j.orientation == SetupCtrls::otDown || j.orientation == SetupCtrls::otRight)
            std::reverse(s.begin(), s.end());
        return s;
    };
    // The label column is as wide as the longest of the "Mode" label and the row labels, counted
    // in UTF-16 units.
    int labelWidth = int(modeLabel.size());
    for (const QString &label : guide.rowLabels)
        labelWidth = std::max(labelWidth, int(label.size()));
    const int pinWidth = 7; // the three-pin row, the widest

    QString out;
    // The popup shows the (A / B) block on the left, set 1; the card and this text take it first.
    for (int set : {1, 0}) {
        const Block &block = guide.blocks[size_t(set)];
        // Set 1 gives "(A / B)" and set 0 gives "(C / D)".
        const int first = set == 1 ? 0 : 2;
        out += QStringLiteral("(%1 / %2)\n").arg(channelLetter(first), channelLetter(first + 1));
        const bool labelsRight = rowLabelsRight(block);
        // The sort works on a copy ordered by top edge. Jumpers with the same top keep their
        // declared role order.
        std::vector<DeclaredJumper> rows = block.jumpers;
        std::stable_sort(rows.begin(), rows.end(),
                         [](const DeclaredJumper &a, const DeclaredJumper &b) { return a.place.y() < b.place.y(); });
        for (const DeclaredJumper &j : rows) {
            const QString label = j.role == Mode ? modeLabel : guide.rowLabels[size_t(j.role)];
            QString state;
            if (j.role == Mode)
                state = sideName(pattern.mode);
            else
                state = pattern.closed(j.role) ? text(QT_TRANSLATE_NOOP("JumperCard", "closed"))
                                               : text(QT_TRANSLATE_NOOP("JumperCard", "open"));
            // The row label on the side where the popup shows it.
            out += labelsRight ? QStringLiteral("  %1  %2  %3\n").arg(pins(j), -pinWidth).arg(label, -labelWidth).arg(state)
                               : QStringLiteral("  %1  %2  %3\n").arg(label, -labelWidth).arg(pins(j), -pinWidth).arg(state);
        }
    }
    return out;
}

// A zero in either dimension gives A4. FuzzyMatch makes a near size take the standard one, so 216
// by 279 becomes Letter rather than a custom size.
QPageSize pageSizeOf(unsigned widthMm, unsigned heightMm)
{
    if (widthMm == 0 || heightMm == 0)
        return QPageSize(QPageSize::A4);
    // Locale data gives whole millimetres: Letter's 215.9 by 279.4 are 216 by 279 there.
    return QPageSize(QSizeF(widthMm, heightMm), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
}

QImage boardPhoto(const Guide &guide)
{
    TPicture picture;
    // The ratio 2 asks TPicture for the photograph at double resolution.
    picture.setDevicePixelRatio(2);
    picture.Load(TPictureFile::Read(guide.picture));
    QImage image = picture.Image();
    // With the ratio back at 1, the image's size is its pixel size. drawImage later scales it to
    // the photo rectangle.
    image.setDevicePixelRatio(1);
    return image;
}

// For example, in a 510 by 757 point area with an 800 by 400 board, the photo is 510 by 255 at y
// 54. The cells then start at y 323 and are 255 wide and 217 high.
Layout layout(const Guide &guide, const QSizeF &area)
{
    Layout l;
    const qreal w = area.width();
    const qreal h = area.height();
    l.title = QRectF(0, 0, w, 48);
    // An empty board size counts as 1 by 1, so the photo still gets a square place instead of a
    // zero size.
    const QSizeF board = guide.boardSize.isEmpty() ? QSizeF(1, 1) : QSizeF(guide.boardSize);
    QSizeF photo = board.scaled(QSizeF(w, h * 0.38), Qt::KeepAspectRatio);
    l.photo = QRectF(QPointF((w - photo.width()) / 2, l.title.bottom() + 6), photo);
    const qreal top = l.photo.bottom() + 14;
    const qreal cellW = w / 2;
    const qreal cellH = (h - top) / 2;
    constexpr qreal heading = 22;
    QSizeF blockSize;
    for (const Block &b : guide.blocks)
        blockSize = blockSize.expandedTo(QSizeF(b.bounds.size()));
    // The scale fits the larger block's height below the heading with 8 points to spare, fits its
    // width into 42% of a cell and is capped at 1.2. For a 200 by 150 block in the cell above:
    // min(1.25, 0.54, 1.2) = 0.54.
    l.blockScale = std::min({(cellH - heading - 8) / std::max<qreal>(blockSize.height(), 1),
                             cellW * 0.42 / std::max<qreal>(blockSize.width(), 1), 1.2});
    for (int c = 0; c < ChannelCount; ++c) {
        // Cells form a two-by-two grid: A top left, B top right, C bottom left and D bottom right.
        const QRectF cell(QPointF((c % 2) * cellW, top + (c / 2) * cellH), QSizeF(cellW, cellH));
        l.cells[size_t(c)] = cell;
        const QSize b = guide.blocks[size_t(setOfChannel(c))].bounds.size();
        l.blocks[size_t(c)] = QRectF(cell.left() + 4, cell.top() + heading, b.width() * l.blockScale,
                                     b.height() * l.blockScale);
    }
    return l;
}

// Paints the title, then the photograph with each channel's spot and letter, then each channel's
// heading, block and sentence. The save and restore pair leaves the caller's painter state as it
// was.
void paint(QPainter &painter, const QSizeF &area, const Guide &guide, const QImage &photo,
           const std::array<int, ChannelCount> &modes)
{
    const Layout l = layout(guide, area);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);

    painter.setFont(fontOf(20, true));
    painter.drawText(QRectF(l.title.left(), l.title.top(), l.title.width(), 26), Qt::AlignLeft | Qt::AlignVCenter,
                     guide.product);
    painter.setFont(fontOf(14));
    painter.drawText(QRectF(l.title.left(), l.title.top() + 26, l.title.width(), 20), Qt::AlignLeft | Qt::AlignVCenter,
                     text(QT_TRANSLATE_NOOP("JumperCard", "Jumper Card")));

    // The photograph, with each channel's block outlined and lettered.
    if (!photo.isNull())
        painter.drawImage(l.photo, photo);
    // These map board coordinates onto the photo rectangle. max(1, …) keeps a zero board size from
    // dividing by zero.
    const qreal sx = l.photo.width() / std::max(1, guide.boardSize.width());
    const qreal sy = l.photo.height() / std::max(1, guide.boardSize.height());
    const QColor mark(200, 0, 0);
    for (int c = 0; c < ChannelCount; ++c) {
        const QRect &s = guide.spots[size_t(c)];
        const QRectF spot(l.photo.left() + s.left() * sx, l.photo.top() + s.top() * sy, s.width() * sx, s.height() * sy);
        painter.setPen(QPen(mark, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(spot, 4, 4);
        // The 16-point badge is centred on the spot's top-left corner.
        const QRectF badge(spot.left() - 8, spot.top() - 8, 16, 16);
        painter.setPen(Qt::NoPen);
        painter.setBrush(mark);
        painter.drawEllipse(badge);
        painter.setPen(Qt::white);
        painter.setFont(fontOf(11, true));
        painter.drawText(badge, Qt::AlignCenter, channelLetter(c));
    }

    for (int c = 0; c < ChannelCount; ++c) {
        // A mode outside the list is drawn as the nearest end of it, for example -1 as mode 0.
        const int mode = std::clamp(modes[size_t(c)], 0, ModeCount - 1);
        const QRectF cell = l.cells[size_t(c)];
        painter.setPen(Qt::black);
        // A long mode name (in some languages) takes a smaller type rather than the next cell.
        const QString heading =
            text(QT_TRANSLATE_NOOP("JumperCard", "Channel %1: %2")).arg(channelLetter(c), guide.modes.value(mode));
        const QRectF headingRect(cell.left() + 4, cell.top(), cell.width() - 12, 20);
        // Sizes in pixels are the painter's units here, whatever the device.
        int headingSize = 12;
        // The size steps down from 12 until the heading fits. It stops at 7 even if the heading
        // still does not fit.
        while (headingSize > 7 && QFontMetricsF(fontOf(headingSize, true)).horizontalAdvance(heading) > headingRect.width())
            --headingSize;
        painter.setFont(fontOf(headingSize, true));
        painter.drawText(headingRect, Qt::AlignLeft | Qt::AlignVCenter, heading);

        // The block as the popup draws it, with the popup's drawing, in the panel's pixels scaled.
        const Block &block = guide.blocks[size_t(setOfChannel(c))];
        const QRectF at = l.blocks[size_t(c)];
        painter.save();
        // The first translate and the scale place the block in its rectangle. The last translate
        // is in panel pixels and moves the block's bounds corner to the origin, so jumpers and
        // labels keep their declared panel coordinates.
        painter.translate(at.topLeft());
        painter.scale(l.blockScale, l.blockScale);
        painter.translate(-block.bounds.topLeft());
        for (const DeclaredJumper &j : block.jumpers)
            JumperDrawing::paintJumper(painter, j.place, j.orientation, shapesOf(j, ModeTable[size_t(mode)]), false);
        painter.setPen(Qt::black);
        painter.setFont(fontOf(10));
        for (const DeclaredLabel &label : block.labels)
            painter.drawText(QRectF(label.place), int(label.alignment), label.text);
        painter.restore();

        painter.setFont(fontOf(10));
        // The sentence takes the rest of the cell, from 10 points right of the block to 4 points
        // short of the cell's right edge.
        const QRectF words(at.right() + 10, at.top(), cell.right() - at.right() - 14, cell.bottom() - at.top() - 4);
        painter.drawText(words, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, sentence(guide, mode));
    }
    painter.restore();
}

bool paint(QPagedPaintDevice &device, const Guide &guide, const QImage &photo, const std::array<int, ChannelCount> &modes)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Device pixels per point. For example, at 1200 dpi that is 16.67, so the area passed on is
    // the device's size divided by it.
    const qreal toX = device.logicalDpiX() / 72.0;
    const qreal toY = device.logicalDpiY() / 72.0;
    painter.scale(toX, toY);
    paint(painter, QSizeF(device.width() / toX, device.height() / toY), guide, photo, modes);
    // The result is whether the painter could finish on the device.
    return painter.end();
}

QString writePdf(const QString &fileName, const Guide &guide, const std::array<int, ChannelCount> &modes)
{
    // The title is "<product> Jumper Card". The photograph is loaded again for each write.
    return writePdf(fileName, QStringLiteral("%1 %2").arg(guide.product, text("Jumper Card")), guide.product,
                    [&](QPagedPaintDevice &device) { return paint(device, guide, boardPhoto(guide), modes); });
}

QString writePdf(const QString &fileName, const QString &title, const QString &creator,
                 const std::function<bool(QPagedPaintDevice &)> &paintPage)
{
    // The whole document first, in memory: the PDF writer does not tell when its device takes only a
    // part of what it writes (a full disk, a limit on file sizes), which would leave a part of a
    // card in place of the one that was there.
    QByteArray document;
    bool painted = false;
    {
        // The scope ends the writer and the buffer before `document` is used.
        QBuffer buffer(&document);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // The paper and the 15 mm margins are the same as on the Jumper Card window's printer, so
        // the PDF matches its preview.
        writer.setPageLayout(QPageLayout(localePageSize(), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                         QPageLayout::Millimeter));
        writer.setTitle(title);
        writer.setCreator(creator);
        painted = paintPage(writer);
    }
    // When painting fails, nothing is opened on disk, so any existing file stays as it was.
    if (!painted)
        return text(QT_TRANSLATE_NOOP("JumperCard", "the card could not be painted"));
    // QSaveFile writes to a temporary file and only replaces `fileName` on commit.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // A short write or a failed flush gives the file's own error when it has one, otherwise a
    // general reason. cancelWriting makes the save be discarded, so the existing file stays as it
    // was.
    if (file.write(document) != document.size() || !file.flush()) {
        const QString reason = file.error() != QFileDevice::NoError
                                   ? file.errorString()
                                   : text(QT_TRANSLATE_NOOP("JumperCard", "only a part of the card could be written"));
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    // An empty string means the card was written.
    return QString();
}

} // namespace jumpercard
