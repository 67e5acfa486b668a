// SPDX-License-Identifier: MIT
// The user's paper on Linux: the paper of the locale's LC_PAPER category (LC_ALL, else LC_PAPER, else
// LANG), in millimetres as glibc's locale data has it; the desktop's print dialogs take it from there
// too. Debian's system-wide /etc/papersize (libpaper's) is left to the print dialog's own choice of
// printer and is not read here.
#include "app/jumpercard.h"

#include <QLocale>

#include <langinfo.h>
#include <locale.h>

#include <cstdint>

namespace jumpercard {

namespace {
// glibc gives a number of LC_PAPER in the place of the string's pointer.
unsigned paperNumber(const char *value) { return unsigned(reinterpret_cast<std::uintptr_t>(value) & 0xffffffffu); }
} // namespace

QPageSize localePageSize()
{
    // A locale object of its own, from the environment: the process's locale and other threads are
    // left alone.
    if (locale_t paper = newlocale(LC_PAPER_MASK, "", locale_t(nullptr))) {
        const unsigned width = paperNumber(nl_langinfo_l(_NL_PAPER_WIDTH, paper));
        const unsigned height = paperNumber(nl_langinfo_l(_NL_PAPER_HEIGHT, paper));
        freelocale(paper);
        return pageSizeOf(width, height);
    }
    // The locale's data is not installed: judged by the locale's name.
    QByteArray name;
    for (const char *variable : {"LC_ALL", "LC_PAPER", "LANG"})
        if (name = qgetenv(variable); !name.isEmpty())
            break;
    return QLocale(QString::fromLocal8Bit(name.isEmpty() ? QByteArray("C") : name)).measurementSystem()
                   == QLocale::ImperialUSSystem
               ? QPageSize(QPageSize::Letter)
               : QPageSize(QPageSize::A4);
}

} // namespace jumpercard
