// SPDX-License-Identifier: MIT
// A small board built in code for the board-view suites: a window with a "&File" and "&Help" menu,
// a board image with a picture, highlights on it and radio panels beside it. The window and all it
// owns go with the fixture.
#pragma once

#include "components/boardhighlight.h"
#include "components/boardimage.h"
#include "components/radiopanel.h"
#include "toolkit/forms/form.h"
#include "toolkit/forms/mainmenu.h"
#include "toolkit/forms/menuitem.h"

#include <QImage>
#include <QStringList>
#include <memory>

namespace testing {

// JPEG data of the image (for a board image's picture).
QByteArray jpegOf(const QImage &image);
// A picture whose every pixel differs from its neighbours: red across, green down, blue diagonal.
QImage gradientImage(int width, int height);

class BoardFixture
{
public:
    // The board image at (142, 74) with a picture of the given size; centring off unless asked for.
    explicit BoardFixture(const QImage &picture = gradientImage(600, 574), bool centerOnForm = false);
    ~BoardFixture();

    TBoardHighlight *addHighlight(const QString &name, const QRect &bounds, SetupCtrls::THighlightType type,
                                  const QString &title, TRadioPanel *panel = nullptr);
    TRadioPanel *addPanel(const QString &name, const QRect &bounds, const QStringList &lines = {},
                          int memoHeight = 58);
    // The main window's eight highlights and three panels, in their declared order.
    void addMainWindowHighlights();

    // Shows the window and waits until every visible highlight has had its first paint.
    bool showAndPaint();

    // The top-level item of the menu with this caption, or none.
    TMenuItem *topItem(const QString &caption) const;
    // Captions of the menu's top-level items, in order.
    QStringList topCaptions() const;

    std::unique_ptr<TForm> form;
    TMainMenu *menu = nullptr;
    TMenuItem *fileItem = nullptr;
    TMenuItem *helpItem = nullptr;
    TBoardImage *board = nullptr;
    QList<TBoardHighlight *> highlights;
};

} // namespace testing
