// SPDX-License-Identifier: MIT
// The main window on a real X server with a window manager: maximised, with its frame, and the
// board picture centred on the window's outer size; restored, with its frame inside the work area;
// made small, never so small that the heading covers the photograph or the photograph is cut off.
#include "app/mainform.h"
#include "support/eventloop.h"
#include "support/testsupport.h"
#include "toolkit/platform/application.h"
#include "toolkit/platform/screen.h"
#include "toolkit/controls/label.h"

#include <QScreen>
#include <QtTest>

class TestMainWindowOnX : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testing::registerAll(); }

    void maximisedWithTheBoardCentred()
    {
        std::unique_ptr<TMainForm> form(TMainForm::Create());
        TApplication::instance()->setMainForm(form.get());
        form->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTRY_VERIFY(form->isMaximized());
        const QRect available = form->screen()->availableGeometry();
        QTRY_VERIFY(form->frameGeometry().width() >= available.width() - 2);
        TBoardImage *board = form->BoardImage1;
        QTRY_COMPARE(board->x(), (form->Width() - board->width()) / 2);
        QTRY_COMPARE(board->y(), (form->Height() - board->height()) / 2);
        QCOMPARE(QPoint(board->DesignLeft(), board->DesignTop()), QPoint(142, 74));
        QCOMPARE(board->size(), QSize(600, 574));
        TApplication::instance()->setMainForm(nullptr);
    }

    // As the program starts it (maximised by its description), then restored, then made as small as
    // the user can make it.
    void restoredInsideTheWorkAreaAndNeverSmallerThanItsContent()
    {
        std::unique_ptr<TMainForm> form(TMainForm::Create());
        TApplication::instance()->setMainForm(form.get());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTRY_VERIFY(form->isMaximized());
        QTRY_VERIFY(form->FrameKnown());
        // The heading comes with the supporter's set-up at the first idle moment.
        QVERIFY(testing::runLoopUntil([&] { return form->SetSup->HeaderLabel() != nullptr; }));
        const QRect maximised = form->frameGeometry();
        const QRect maximisedClient = form->geometry();
        const QRect maximisedOnServer = tk::windowSystemBounds(form.get());
        QCOMPARE(maximisedOnServer, maximised);

        form->showNormal();
        QTRY_VERIFY(!form->isMaximized());
        const QRect area = form->screen()->availableGeometry();
        // The window manager restores the bounds it was given; the frame is brought inside.
        QTRY_VERIFY2(area.contains(form->frameGeometry()),
                     qPrintable(QStringLiteral("frame %1,%2 %3x%4 in the work area %5,%6 %7x%8")
                                    .arg(form->frameGeometry().x())
                                    .arg(form->frameGeometry().y())
                                    .arg(form->frameGeometry().width())
                                    .arg(form->frameGeometry().height())
                                    .arg(area.x())
                                    .arg(area.y())
                                    .arg(area.width())
                                    .arg(area.height())));

        // 700 by 500 asked for, as the user drags the frame's corner; the window keeps what it needs.
        form->resize(700, 500);
        TBoardImage *board = form->BoardImage1;
        const TLabel *heading = form->SetSup->HeaderLabel();
        QTRY_VERIFY2(form->client()->rect().contains(board->geometry()),
                     qPrintable(QStringLiteral("the board at %1,%2 in a client area of %3x%4")
                                    .arg(board->x())
                                    .arg(board->y())
                                    .arg(form->client()->width())
                                    .arg(form->client()->height())));
        QVERIFY2(heading->geometry().bottom() < board->y(),
                 qPrintable(QStringLiteral("the heading ends at %1, the board starts at %2")
                                .arg(heading->geometry().bottom())
                                .arg(board->y())));

        // Maximised again: as before.
        // Once the X server has the smaller window: a request to maximise sent while the window manager
        // still handles the resize is undone by it.
        QTRY_COMPARE(tk::windowSystemBounds(form.get()).size(), form->frameGeometry().size());
        form->showMaximized();
        // Asked of the X server: Qt's own frame of the window (QWidget::frameGeometry) is taken again
        // only as the client area moves or changes size, and a window manager that sends the
        // maximised client area before it declares the smaller frame of a maximised window leaves Qt
        // with the frame of the window before, though the window is maximised as before.
        QTRY_COMPARE(form->geometry(), maximisedClient);
        QTRY_COMPARE(tk::windowSystemBounds(form.get()), maximisedOnServer);
        QTRY_COMPARE(board->y(), (form->Height() - board->height()) / 2);
        TApplication::instance()->setMainForm(nullptr);
    }
};

QTEST_MAIN(TestMainWindowOnX)
#include "x11_mainwindow.moc"
