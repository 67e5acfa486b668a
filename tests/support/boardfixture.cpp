// SPDX-License-Identifier: MIT
#include "boardfixture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

namespace testing {

QByteArray jpegOf(const QImage &image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // Saved as lossy JPEG at quality 95, so a decoded board picture is close to the source but
    // need not match it pixel for pixel.
    image.save(&buffer, "JPEG", 95);
    return data;
}

QImage gradientImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Red runs 0 to 255 across and green 0 to 255 down; qMax(1, ...) avoids division by zero for a
    // size of 1. At width 600, x 300 gives 300*255/599 = 127. Blue steps by 7 along each diagonal
    // and wraps modulo 256.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 255) / qMax(1, width - 1), (y * 255) / qMax(1, height - 1),
                                      ((x + y) * 7) % 256));
    return image;
}

// The unique_ptr owns the form; every other object here takes the form or its client area as its
// Qt parent, so destroying the form destroys them.
BoardFixture::BoardFixture(const QImage &picture, bool centerOnForm) : form(std::make_unique<TForm>())
{
    form->setObjectName(QStringLiteral("MainForm"));
    form->setCaption(QStringLiteral("Setup"));
    menu = new TMainMenu(form.get());
    menu->setObjectName(QStringLiteral("MainMenu1"));
    fileItem = new TMenuItem(form.get());
    fileItem->setObjectName(QStringLiteral("File1"));
    fileItem->setCaption(QStringLiteral("&File"));
    auto *exit = new TMenuItem(form.get());
    exit->setObjectName(QStringLiteral("Exit2"));
    exit->setCaption(QStringLiteral("&Exit"));
    // Sub-items are added before the top items join the main menu, giving File with Exit and Help
    // with How to use this program.
    fileItem->Add(exit);
    helpItem = new TMenuItem(form.get());
    helpItem->setObjectName(QStringLiteral("Help1"));
    helpItem->setCaption(QStringLiteral("&Help"));
    auto *how = new TMenuItem(form.get());
    how->setObjectName(QStringLiteral("Howtousethisprogram1"));
    how->setCaption(QStringLiteral("H&ow to use this program"));
    helpItem->Add(how);
    // The order of these Add calls fixes topCaptions to "&File" then "&Help".
    menu->Items()->Add(fileItem);
    menu->Items()->Add(helpItem);
    form->setMenu(menu);

    board = new TBoardImage(form->client());
    board->setObjectName(QStringLiteral("BoardImage1"));
    board->setCenterOnForm(centerOnForm);
    board->move(142, 74);
    // The picture reaches the board as JPEG bytes, the way a saved board holds it.
    board->setPictureData(jpegOf(picture));
    board->setStretch(true);
    board->setMenu(menu);
    // The client size uses the board's size after its picture is set. It leaves 142 pixels to the
    // right and 74 below, matching the board's offset on the left and top.
    form->setClientSize(board->x() + board->width() + 142, board->y() + board->height() + 74);
    form->move(0, 0);
}

BoardFixture::~BoardFixture() = default;

TBoardHighlight *BoardFixture::addHighlight(const QString &name, const QRect &bounds,
                                            SetupCtrls::THighlightType type, const QString &title,
                                            TRadioPanel *panel)
{
    // Highlights are children of the board, so their bounds are board coordinates. Each is listed
    // in highlights, which showAndPaint and setFirst read.
    auto *highlight = new TBoardHighlight(board);
    highlight->setObjectName(name);
    highlight->setGeometry(bounds);
    highlight->SetHighlightType(type);
    highlight->SetTitle(title);
    highlight->SetRadioPanel(panel);
    highlights.append(highlight);
    return highlight;
}

TRadioPanel *BoardFixture::addPanel(const QString &name, const QRect &bounds, const QStringList &lines,
                                    int memoHeight)
{
    // Panels sit in the form's client area beside the board, not on it.
    auto *panel = new TRadioPanel(form->client());
    panel->setObjectName(name);
    panel->setGeometry(bounds);
    panel->setLines(lines);
    panel->setMemoHeight(memoHeight);
    return panel;
}

void BoardFixture::addMainWindowHighlights()
{
    using namespace SetupCtrls;
    TRadioPanel *mode = addPanel(QStringLiteral("ModePanel"), QRect(320, 248, 225, 209),
                                 {QStringLiteral("You may click on the jumpers."),
                                  QStringLiteral("Each Channel may be configured independantly.")});
    TRadioPanel *led = addPanel(QStringLiteral("LEDPanel"), QRect(8, 216, 194, 9),
                                {QStringLiteral("LED Power: Power indicator"),
                                 QStringLiteral("LED A-D: Indicate TX/RX activity for channels A-D on the board")});
    TRadioPanel *usb = addPanel(QStringLiteral("USBPanel"), QRect(24, 496, 194, 9),
                                {QStringLiteral("The USB connector on this board is a USB type B socket.")});
    const QString modeTitle = QStringLiteral("Mode Settings");
    const QString ledTitle = QStringLiteral("LED info");
    // Several highlights share one panel and one title, so clicking any mode highlight leads to
    // the same ModePanel.
    addHighlight(QStringLiteral("ModeHighlight0"), QRect(108, 95, 62, 111), htSettings, modeTitle, mode);
    addHighlight(QStringLiteral("LEDHighlight0"), QRect(13, 242, 61, 66), htOptions, ledTitle, led);
    addHighlight(QStringLiteral("USBHighlight"), QRect(232, 467, 75, 107), htOptions,
                 QStringLiteral("USB Connector"), usb);
    addHighlight(QStringLiteral("LEDHighlight1"), QRect(522, 239, 61, 66), htOptions, ledTitle, led);
    addHighlight(QStringLiteral("LEDHighlight2"), QRect(138, 481, 32, 93), htOptions, ledTitle, led);
    addHighlight(QStringLiteral("ModeHighlight1"), QRect(430, 66, 59, 109), htSettings, modeTitle, mode);
    addHighlight(QStringLiteral("ModeHighlight2"), QRect(109, 345, 59, 109), htSettings, modeTitle, mode);
    addHighlight(QStringLiteral("ModeHighlight3"), QRect(432, 323, 59, 109), htSettings, modeTitle, mode);
    // When the list was empty before this call, first() is ModeHighlight0; highlights added
    // earlier would come first instead.
    board->setFirst(highlights.first());
}

bool BoardFixture::showAndPaint()
{
    form->show();
    // Returns false when the window is not exposed within QTest's default wait.
    if (!QTest::qWaitForWindowExposed(form.get()))
        return false;
    QElapsedTimer timer;
    timer.start();
    // Hidden highlights are skipped because they would never get a first paint.
    const auto allPainted = [this] {
        for (TBoardHighlight *h : std::as_const(highlights))
            if (h->isVisible() && !h->Initialized())
                return false;
        return true;
    };
    // The loop forces a repaint every 10 ms for up to 5 seconds. The result comes from a final
    // check, so a timeout returns false.
    while (!allPainted() && timer.elapsed() < 5000) {
        form->update();
        QTest::qWait(10);
    }
    return allPainted();
}

TMenuItem *BoardFixture::topItem(const QString &caption) const
{
    // Only top-level items are searched and the first match wins. Captions keep their ampersand,
    // so the argument must be "&Help", not "Help".
    TMenuItem *root = menu->Items();
    for (int i = 0; i < root->Count(); ++i)
        if (root->Items(i)->Caption() == caption)
            return root->Items(i);
    return nullptr;
}

QStringList BoardFixture::topCaptions() const
{
    QStringList captions;
    TMenuItem *root = menu->Items();
    for (int i = 0; i < root->Count(); ++i)
        captions << root->Items(i)->Caption();
    return captions;
}

} // namespace testing
