// SPDX-License-Identifier: MIT
// jumper-demo: a radio panel carrying jumpers of both kinds in every orientation and state, in a
// window titled "Jumper demo", for a look at the drawn jumpers on a real screen. Not part of the
// program. Run it and close the window to end it.
#include "components/radiopanel.h"
#include "components/threejumper.h"
#include "components/twojumper.h"
#include "toolkit/controls/label.h"

#include <QApplication>
#include <QWidget>

using namespace SetupCtrls;

namespace {

const char *const orientationNames[] = {"otUp", "otDown", "otLeft", "otRight"};

void caption(QWidget *panel, int x, int y, const QString &text)
{
    auto *label = new TLabel(panel);
    label->setCaption(text);
    label->move(x, y);
}

TTwoJumper *two(QWidget *panel, int x, int y, TOrientationType o, bool closed, tk::TBorderStyle border)
{
    auto *jumper = new TTwoJumper(panel);
    const bool vertical = o == otLeft || o == otRight;
    jumper->setGeometry(x, y, vertical ? 16 : 34, vertical ? 34 : 16);
    jumper->setOrientation(o);
    jumper->setClosed(closed);
    jumper->setBorderStyle(border);
    return jumper;
}

TThreeJumper *three(QWidget *panel, int x, int y, TOrientationType o, TJumperState state, tk::TBorderStyle border)
{
    auto *jumper = new TThreeJumper(panel);
    const bool vertical = o == otLeft || o == otRight;
    jumper->setGeometry(x, y, vertical ? 16 : 43, vertical ? 43 : 16);
    jumper->setOrientation(o);
    jumper->setJumperState(state);
    jumper->setBorderStyle(border);
    return jumper;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Jumper demo"));
    auto *panel = new TRadioPanel(&window);
    panel->setGeometry(0, 0, 560, 300);
    panel->setVisible(true);
    window.resize(panel->size());

    // One column per orientation; in each, the two-pin jumper open and closed, then the three-pin
    // jumper open, left and right, first with black outlines, then with none.
    int y = 8;
    for (int border : {int(tk::bsSingle), int(tk::bsNone)}) {
        const auto style = tk::TBorderStyle(border);
        caption(panel, 8, y, style == tk::bsSingle ? QStringLiteral("bsSingle") : QStringLiteral("bsNone"));
        for (int o = otUp; o <= otRight; ++o) {
            const auto orientation = TOrientationType(o);
            const int x = 80 + o * 120;
            caption(panel, x, y, QLatin1String(orientationNames[o]));
            const bool vertical = orientation == otLeft || orientation == otRight;
            const int step = vertical ? 22 : 0;
            const int down = vertical ? 0 : 22;
            int cx = x;
            int cy = y + 20;
            for (bool closed : {false, true}) {
                two(panel, cx, cy, orientation, closed, style);
                cx += step;
                cy += down;
            }
            for (TJumperState state : {jsOpen, jsLeft, jsRight}) {
                three(panel, cx, cy, orientation, state, style);
                cx += step;
                cy += down;
            }
        }
        y += 140;
    }
    window.show();
    return app.exec();
}
