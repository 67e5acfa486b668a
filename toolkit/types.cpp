// SPDX-License-Identifier: MIT
#include "toolkit/types.h"

#include <QApplication>
#include <QPalette>
#include <cstring>

namespace tk {

QColor toQColor(TColor c)
{
    // A high byte of 0xFF marks a system colour, read from the current application palette: 0x0F
    // button, 0x08 window text, any other index the window colour.
    if ((quint32(c) >> 24) == 0xFF) {
        const QPalette palette = QApplication::palette();
        switch (c & 0xFF) {
        case 0x0F: return palette.color(QPalette::Button);
        case 0x08: return palette.color(QPalette::WindowText);
        default: return palette.color(QPalette::Window);
        }
    }
    // Red sits in the low byte: rgb(255, 128, 0), 0x0080FF, gives QColor(255, 128, 0).
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

bool isExactly(const QObject *object, const char *className)
{
    // A null object gives false.
    return object && std::strcmp(object->metaObject()->className(), className) == 0;
}

} // namespace tk
