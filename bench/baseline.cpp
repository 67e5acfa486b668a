// SPDX-License-Identifier: MIT
// The bare Qt baseline of the start-up benchmark: one maximised window that decodes the board
// photograph with Qt's own image loader and draws it centred. It links nothing of the guide and
// reports like the guide's benchmark: "first_paint_ms=<x> peak_rss_kb=<y>", where the time runs
// from main() entry to the end of the paint cycle (window flushed) of the window's first paint.
//
//   bench-baseline [--menu] [PHOTO.jpg]     (default: its own embedded copy, ":/board.jpg")
//
// With --menu the window also carries a menu bar like the guide's ("&File" with "&Exit", "&Help"
// with two entries): the same program with Qt's text machinery (fonts, shaping) in use, which the
// bare baseline never touches and any window with a menu needs.
#include "bench/benchclock.h"

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>
#include <cstdio>

namespace {

class PhotoWindow : public QWidget
{
public:
    explicit PhotoWindow(const QImage &photo) : m_photo(photo)
    {
        setObjectName(QStringLiteral("PhotoWindow"));
        setWindowTitle(QStringLiteral("Baseline"));
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.drawImage((width() - m_photo.width()) / 2, (height() - m_photo.height()) / 2, m_photo);
    }

private:
    QImage m_photo;
};

} // namespace

int main(int argc, char **argv)
{
    bench::markMainEntry();
    QApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const bool withMenu = args.removeAll(QStringLiteral("--menu")) > 0;
    const QString path = args.isEmpty() ? QStringLiteral(":/board.jpg") : args.first();
    const QImage photo(path);
    if (photo.isNull()) {
        std::fprintf(stderr, "bench-baseline: cannot read %s\n", qPrintable(path));
        return 1;
    }
    PhotoWindow window(photo);
    if (withMenu) {
        auto *bar = new QMenuBar(&window);
        bar->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Exit"));
        QMenu *help = bar->addMenu(QStringLiteral("&Help"));
        help->addAction(QStringLiteral("H&ow to use this program"));
        help->addAction(QStringLiteral("&Technical Support"));
        bar->setGeometry(0, 0, 1280, bar->sizeHint().height());
    }
    bench::FirstPaintWatch watch([&](QObject *o) { return o == &window; },
                                 [](QObject *, double ms) { bench::FirstPaintWatch::report(ms); });
    app.installEventFilter(&watch);
    window.showMaximized();
    return app.exec();
}
