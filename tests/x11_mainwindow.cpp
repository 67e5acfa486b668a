// SPDX-License-Identifier: MIT
// The main window on a real X server with a window manager: maximised, with its frame, and the
// board picture centred on the window's outer size.
#include "app/mainform.h"
#include "support/testsupport.h"
#include "toolkit/platform/application.h"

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
};

QTEST_MAIN(TestMainWindowOnX)
#include "x11_mainwindow.moc"
