// SPDX-License-Identifier: MIT
// The guide's icon: two three-pin jumper blocks as the guide draws them, the upper one's shunt over
// the left pair of pins and the lower one's over the right pair, on a tile of circuit-board green.
// One drawing serves the windows (at run time) and the icon theme's files (made at build time).
#pragma once

#include <QIcon>
#include <QImage>

namespace app {

// The sizes of the icon theme's pictures, in pixels.
inline constexpr int appIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The icon drawn at size by size pixels (ARGB32), transparent outside its rounded tile; every size
// is drawn for itself, never scaled from another.
QImage drawAppIcon(int size);

// The scalable icon (SVG): the tile as a vector shape, the jumpers as drawn for 256 pixels, one
// rectangle per run of equal pixels, so that they stay sharp at any size.
QByteArray appIconSvg();

// The icon as a Windows icon file (.ico): every size, each stored as a PNG, as Windows reads them
// since Vista.
QByteArray appIconIco();

// The window icon: the pictures up to 128 pixels (needs the application object).
QIcon appIcon();

} // namespace app
