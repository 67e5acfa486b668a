// SPDX-License-Identifier: MIT
// make-icon: writes the guide's icon for the hicolor icon theme, at build time.
//
//   make-icon DIR ID        writes DIR/<n>x<n>/apps/ID.png for every size and DIR/scalable/apps/ID.svg
//   make-icon --ico FILE    writes the Windows icon file with every size
#include "app/appicon.h"

#include <QDir>
#include <QFile>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-icon DIR ID | make-icon --ico FILE\n");
        return 2;
    }
    if (qstrcmp(argv[1], "--ico") == 0) {
        QFile ico(QString::fromLocal8Bit(argv[2]));
        if (!ico.open(QIODevice::WriteOnly) || ico.write(app::appIconIco()) < 0 || !ico.flush()) {
            std::fprintf(stderr, "make-icon: cannot write %s\n", argv[2]);
            return 1;
        }
        return 0;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const QString id = QString::fromLocal8Bit(argv[2]);
    for (int size : app::appIconSizes) {
        const QString path = QStringLiteral("%1/%2x%2/apps").arg(dir).arg(size);
        if (!QDir().mkpath(path) || !app::drawAppIcon(size).save(path + QLatin1Char('/') + id + QStringLiteral(".png"))) {
            std::fprintf(stderr, "make-icon: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    const QString scalable = dir + QStringLiteral("/scalable/apps");
    QFile svg(scalable + QLatin1Char('/') + id + QStringLiteral(".svg"));
    if (!QDir().mkpath(scalable) || !svg.open(QIODevice::WriteOnly) || svg.write(app::appIconSvg()) < 0) {
        std::fprintf(stderr, "make-icon: cannot write %s\n", qPrintable(svg.fileName()));
        return 1;
    }
    return 0;
}
