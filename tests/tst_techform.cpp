// SPDX-License-Identifier: MIT
// The technical support window: its text, its wrapping read-only box, its fitted layout and the
// anchors on resize.
#include "components/techform.h"
#include "support/testsupport.h"
#include "toolkit/controls/button.h"
#include "toolkit/controls/memo.h"
#include "toolkit/forms/anchors.h"

#include <QScrollBar>
#include <QtTest>

// Tests the support window built as TTechForm(parent, text, close handler); each test builds its
// own form on the stack, so no test sees another's window or state.
class TestTechForm : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first test, so every form built below is made after
    // testing::registerAll has run.
    void initTestCase() { testing::registerAll(); }

    // Two rows: filled-in names and empty ones; the empty row shows that SupportText drops its
    // arguments in without trimming, leaving doubled spaces such as "and  stands ready".
    void supportText_data()
    {
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("callHow");
        QTest::addColumn<QString>("expected");
        QTest::newRow("main window")
            << "TOLVANE" << "between 8 am and 5 pm Pacific Time at (858) 555-0147"
            << "There are several ways to get technical support. First and fastest is to skim the relevant sections "
               "of the manual. However, some questions require personal assistance, and TOLVANE stands ready to "
               "provide that help. You can call us between 8 am and 5 pm Pacific Time at (858) 555-0147 for any of "
               "your product questions.\r\n\r\nIn order to provide the best and fastest support possible, we ask "
               "that you be at your computer when you call, and have the TOLVANE product manual and Software "
               "Master CD at hand.";
        QTest::newRow("empty names keep their spaces")
            << "" << ""
            << "There are several ways to get technical support. First and fastest is to skim the relevant sections "
               "of the manual. However, some questions require personal assistance, and  stands ready to provide "
               "that help. You can call us  for any of your product questions.\r\n\r\nIn order to provide the best "
               "and fastest support possible, we ask that you be at your computer when you call, and have the  "
               "product manual and Software Master CD at hand.";
    }

    void supportText()
    {
        QFETCH(QString, company);
        QFETCH(QString, callHow);
        QFETCH(QString, expected);
        // The static text is checked on its own first, then again as the memo holds it, so a
        // mismatch points at either the text builder or the memo.
        QCOMPARE(TTechForm::SupportText(company, callHow), expected);
        TTechForm form(nullptr, TTechForm::SupportText(company, callHow), {});
        QCOMPARE(form.TechMemo->Text(), expected);
        // Lines splits at each CR LF: "...questions.", "" and "In order..." make three.
        QCOMPARE(form.TechMemo->Lines().size(), 3); // two paragraphs with a blank line between
    }

    void windowAndControls()
    {
        int clicks = 0;
        // The handler checks that its sender is the close button and counts its calls, so the
        // click below must reach it exactly once.
        TTechForm form(nullptr, QStringLiteral("text"), [&](QObject *sender) {
            QCOMPARE(sender, form.CloseButton);
            ++clicks;
        });
        QVERIFY(form.isHidden());
        QCOMPARE(form.objectName(), QStringLiteral("TechForm"));
        QCOMPARE(form.Caption(), QStringLiteral("Technical Support"));
        QVERIFY(form.StayOnTop());
        QVERIFY(!form.windowFlags().testFlag(Qt::WindowStaysOnTopHint)); // never above other programs
        QCOMPARE(form.position(), TForm::poDefault);
        QCOMPARE(form.TechMemo->objectName(), QStringLiteral("TechMemo"));
        QVERIFY(form.TechMemo->isReadOnly());
        QVERIFY(form.TechMemo->WordWrap());
        QCOMPARE(form.TechMemo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(form.TechMemo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(form.TechMemo->font(), form.font());
        QCOMPARE(form.CloseButton->objectName(), QStringLiteral("CloseButton"));
        QCOMPARE(form.CloseButton->text(), QStringLiteral("Close"));
        QVERIFY(form.CloseButton->Cancel());
        QVERIFY(!form.CloseButton->Default());
        form.CloseButton->click();
        QCOMPARE(clicks, 1);
    }

    void theWindowOpensWithCloseFocusedAndTabGoesToTheText()
    {
        TTechForm form(nullptr, QStringLiteral("text"), {});
        form.show();
        form.activateWindow();
        // Focus is read only once the window is active, since QApplication::focusWidget follows
        // the active window.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(QApplication::focusWidget(), form.CloseButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.TechMemo);
    }

    void fittedLayoutAndAnchors()
    {
        TTechForm form(nullptr, QStringLiteral("text"), {});
        // In the fitted 305×122 client area, the memo takes rows 0 to 89, an 8-pixel gap follows,
        // and the 25-high button ends at 122; the button's centre, 116 + 36, sits at 152, about
        // half of 305.
        QCOMPARE(QSize(form.ClientWidth(), form.ClientHeight()), QSize(305, 122));
        QCOMPARE(form.TechMemo->geometry(), QRect(0, 0, 305, 89));
        QCOMPARE(form.CloseButton->geometry(), QRect(116, 97, 73, 25));
        QCOMPARE(tk::anchors(form.TechMemo), tk::akLeft | tk::akTop | tk::akRight | tk::akBottom);
        QCOMPARE(tk::anchors(form.CloseButton), tk::TAnchors(tk::akBottom));

        // Growing both sides by 100: the memo, anchored on all four sides, grows by 100 each way,
        // and the bottom-anchored button moves from 97 to 197 while keeping its size.
        form.setClientSize(405, 222);
        QCOMPARE(form.TechMemo->geometry(), QRect(0, 0, 405, 189));
        // The button's centre keeps its share of the width: 152 of 305 is 202 of 405.
        QCOMPARE(form.CloseButton->geometry(), QRect(202 - 36, 197, 73, 25));
    }

    void longTextScrollsVertically()
    {
        // Forty copies of one sentence with no line break, enough to overflow the memo's height
        // once wrapped.
        const QString text = QStringLiteral("A line of support text that is long enough to wrap. ").repeated(40);
        TTechForm form(nullptr, text, {});
        form.show();
        // Scroll ranges are read only after the window is exposed, when the memo has its real
        // size.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(form.TechMemo->verticalScrollBar()->maximum() > 0);
        QCOMPARE(form.TechMemo->horizontalScrollBar()->maximum(), 0);
        // Wrapping changes only the display: the text has no break, so Lines still holds one line
        // and nothing scrolls sideways.
        QCOMPARE(form.TechMemo->Lines().size(), 1);
    }
};

// QTEST_MAIN makes the application object and runs each private slot in turn, with each _data slot
// supplying the rows for its test.
QTEST_MAIN(TestTechForm)
#include "tst_techform.moc"
