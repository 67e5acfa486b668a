// SPDX-License-Identifier: MIT
// For the end-to-end check of the card: where on a card's page, in points from the page's top-left
// corner, the card's own layout puts the jumpers of a channel's block, for the page size and margins
// of a saved card (A4 or Letter, 15 mm). One line a point to look at:
//   <role> <x> <y>        the middle of a two-pin jumper, off the pins (Tx Rx Term TxRxPlus TxRxMinus)
//   mode232 <x> <y>       a quarter into the mode jumper from its 232 end
//   mode485 <x> <y>       a quarter into the mode jumper from its 422/485 end
// Usage: card_places A4|Letter A|B|C|D
#include "app/jumpercard.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() != 3)
        return 2;
    const QPageSize size(args.at(1) == QLatin1String("Letter") ? QPageSize::Letter : QPageSize::A4);
    const QPageLayout page(size, QPageLayout::Portrait, QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    const QRectF paint = page.paintRect(QPageLayout::Point);
    const jumpercard::Guide guide = jumpercard::readGuide();
    const jumpercard::Layout layout = jumpercard::layout(guide, paint.size());
    const int channel = args.at(2).at(0).unicode() - u'A';
    const jumpercard::Block &block = guide.blocks[size_t(jumpercard::setOfChannel(channel))];
    const auto print = [&](const char *name, QPointF panel) {
        const QPointF p = paint.topLeft() + layout.blocks[size_t(channel)].topLeft()
                          + (panel - QPointF(block.bounds.topLeft())) * layout.blockScale;
        std::printf("%s %.2f %.2f\n", name, p.x(), p.y());
    };
    static const char *const names[] = {"mode", "Tx", "Rx", "Term", "TxRxPlus", "TxRxMinus"};
    for (const jumpercard::DeclaredJumper &j : block.jumpers) {
        const QRectF r(j.place);
        const qreal y = r.center().y() + r.height() * (j.orientation == SetupCtrls::otDown ? -0.3 : 0.3);
        if (j.role == channelmodes::Mode) {
            const bool turned = j.orientation == SetupCtrls::otDown;
            const QPointF left(r.left() + r.width() * 0.22, y), right(r.right() - r.width() * 0.22, y);
            print("mode232", turned ? right : left);
            print("mode485", turned ? left : right);
        } else {
            print(names[j.role], QPointF(r.center().x(), y));
        }
    }
    return 0;
}
