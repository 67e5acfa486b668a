// SPDX-License-Identifier: MIT
// The main window as its description builds it: its own values, the board picture's row, the main
// menu, and the File and Help commands.
#include "app/mainform.h"
#include "support/testsupport.h"
#include "toolkit/platform/application.h"
#include "toolkit/platform/screen.h"

#include <QAction>
#include <QMenuBar>
#include <QtTest>

// Unlike the content test, each test here builds its own form, so showing it or triggering Exit
// cannot affect later tests.
class TestMainForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testing::registerAll(); }

    void windowValues()
    {
        // The override applies only while Create runs, so the form sizes itself to a 1000 × 700
        // work area; clearing it right away lets later forms see the real screen.
        tk::setScreenSizeOverride(QSize(1000, 700));
        std::unique_ptr<TMainForm> form(TMainForm::Create());
        tk::setScreenSizeOverride(std::nullopt);
        QCOMPARE(form->Caption(), QStringLiteral("Setup"));
        // Aligned to the client, it fills the work area whatever its declared bounds; maximised, it
        // shows so (and returns to that size when the user restores it).
        QCOMPARE(form->Align(), tk::alClient);
        // Because the form is aligned to the client, its bounds are 0, 0, 1000, 700, the whole
        // overridden work area, whatever bounds it declares.
        QCOMPARE(QRect(form->Left(), form->Top(), form->Width(), form->Height()), QRect(0, 0, 1000, 700));
        QCOMPARE(form->WindowState(), tk::wsMaximized);
        QCOMPARE(form->Color(), tk::clWhite);
        QCOMPARE(form->font().families().value(0), QStringLiteral("MS Sans Serif"));
        QCOMPARE(form->font().pointSize(), 8);
        QCOMPARE(form->Menu(), form->MainMenu1);
    }

    void boardPicture()
    {
        std::unique_ptr<TMainForm> form(TMainForm::Create());
        TBoardImage *board = form->BoardImage1;
        QVERIFY(board);
        QCOMPARE(board->parentWidget(), form->client());
        QCOMPARE(board->geometry(), QRect(142, 74, 600, 574));
        // The picture's own size, 600 × 574, matches the board's geometry above.
        QCOMPARE(QSize(board->Picture()->Width(), board->Picture()->Height()), QSize(600, 574));
        QVERIFY(board->Stretch());
        QVERIFY(!board->Center());
        QVERIFY(!board->Transparent());
        QVERIFY(board->Scale());
        QVERIFY(board->CenterOnForm());
        QVERIFY(board->AutoSize());
        QCOMPARE(board->Menu(), form->MainMenu1);
    }

    void mainMenu()
    {
        std::unique_ptr<TMainForm> form(TMainForm::Create());
        TMenuItem *root = form->MainMenu1->Items();
        // The menu root holds exactly File and Help, and the menu bar below must show the same two
        // entries.
        QCOMPARE(root->Count(), 2);
        QCOMPARE(root->Items(0), form->File1);
        QCOMPARE(root->Items(1), form->Help1);
        QCOMPARE(form->File1->Caption(), QStringLiteral("&File"));
        // The jumper card, Ctrl+P, above a separator and Exit.
        QCOMPARE(form->File1->Count(), 3);
        QCOMPARE(form->File1->Items(0), form->JumperCard1);
        QCOMPARE(form->JumperCard1->Caption(), QStringLiteral("&Jumper Card..."));
        QCOMPARE(form->JumperCard1->ShortCut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        QCOMPARE(form->File1->Items(1), form->N1);
        // N1 must be a separator, and the check on the next line makes sure the separator flag
        // does not apply to every entry.
        QVERIFY(form->N1->action()->isSeparator());
        QVERIFY(!form->JumperCard1->action()->isSeparator());
        QCOMPARE(form->File1->Items(2), form->Exit2);
        QCOMPARE(form->Exit2->Caption(), QStringLiteral("&Exit"));
        QCOMPARE(form->Help1->Caption(), QStringLiteral("&Help"));
        QCOMPARE(form->Help1->Count(), 2);
        QCOMPARE(form->Help1->Items(0), form->Howtousethisprogram1);
        QCOMPARE(form->Howtousethisprogram1->Caption(), QStringLiteral("H&ow to use this program"));
        QCOMPARE(form->Help1->Items(1), form->TechnicalSupport1);
        QCOMPARE(form->TechnicalSupport1->Caption(), QStringLiteral("&Technical Support"));
        const QList<QAction *> bar = form->MainMenu1->menuBar()->actions();
        QCOMPARE(bar.size(), 2);
        QCOMPARE(bar.at(0)->text(), QStringLiteral("&File"));
    }

    // With the form set as the application's main form, Exit must both hide the window and mark
    // the application terminated; the main form is cleared again afterwards.
    void exitClosesTheMainWindowAndEndsTheProgram()
    {
        std::unique_ptr<TMainForm> form(TMainForm::Create());
        TApplication *app = TApplication::instance();
        app->setMainForm(form.get());
        form->show();
        form->Exit2->action()->trigger();
        QVERIFY(form->isHidden());
        QVERIFY(app->Terminated());
        app->setMainForm(nullptr);
    }

    // The recorder collects any message boxes shown. Triggering both Help commands on a fresh form
    // must show none, even though the support windows do not exist yet.
    void helpCommandsBeforeTheSupportWindowsExistDoNotFail()
    {
        testing::MessageBoxRecorder boxes;
        std::unique_ptr<TMainForm> form(TMainForm::Create());
        form->Howtousethisprogram1->action()->trigger();
        form->TechnicalSupport1->action()->trigger();
        QVERIFY(boxes.boxes.isEmpty());
    }
};

QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
