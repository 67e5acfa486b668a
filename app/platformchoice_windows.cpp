// SPDX-License-Identifier: MIT
// The window system on Windows: Qt's own platform, which always has its desktop. Wine passes DISPLAY
// on to the programs it runs, which must not lead the guide to X11.
#include "app/platformchoice.h"

namespace app {

QString missingDisplay(const QStringList &, const DisplayEnvironment &) { return {}; }

QString platformWhenUserChoseNone(const QStringList &, const DisplayEnvironment &) { return {}; }

QString waylandNotice(const QString &, bool) { return {}; }

} // namespace app
