// SPDX-License-Identifier: MIT
// The editable drop-down list box under real key and mouse input: every change the user makes raises
// the change event once, changes made from code raise none, and text the user types selects the item
// it names exactly, or none.
#include "toolkit/combobox.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QtTest>

class TestComboBox : public QObject
{
    Q_OBJECT
    std::unique_ptr<QWidget> window;
    TComboBox *combo = nullptr;
    int changes = 0;

    // Picks a row of the dropped-down list with the mouse.
    void pickWithMouse(int row)
    {
        combo->showPopup();
        QAbstractItemView *view = combo->view();
        QTRY_VERIFY(view->isVisible());
        const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
        QTest::mouseMove(view->viewport(), at);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTRY_VERIFY(!view->isVisible());
    }

    // The row that the list highlights when dropped down.
    void verifyHighlighted(int row)
    {
        combo->showPopup();
        QAbstractItemView *view = combo->view();
        QTRY_VERIFY(view->isVisible());
        QCOMPARE(view->currentIndex().row(), row);
        combo->hidePopup();
        QTRY_VERIFY(!view->isVisible());
    }

    // Replaces the text as a user would: select it all, then type.
    void type(const QString &text)
    {
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo, text);
    }

private slots:
    void init()
    {
        window = std::make_unique<QWidget>();
        combo = new TComboBox(window.get());
        combo->setGeometry(10, 10, 200, 24);
        combo->setItems({QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma"), QStringLiteral("Delta")});
        combo->setItemIndex(0);
        changes = 0;
        combo->OnChange = [this](QObject *sender) {
            QCOMPARE(sender, static_cast<QObject *>(combo));
            ++changes;
        };
        window->resize(240, 60);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        combo->setFocus();
        QTRY_VERIFY(combo->hasFocus());
    }
    void cleanup() { window.reset(); }

    void arrowKeysRaiseOneChangeEach()
    {
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->ItemIndex(), 1);
        QCOMPARE(changes, 1);
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->ItemIndex(), 2);
        QTest::keyClick(combo, Qt::Key_Up);
        QCOMPARE(combo->ItemIndex(), 1);
        QCOMPARE(changes, 3);
        QCOMPARE(combo->Text(), QStringLiteral("Beta"));
    }

    void aMousePickRaisesOneChange()
    {
        pickWithMouse(2);
        QCOMPARE(combo->ItemIndex(), 2);
        QCOMPARE(combo->Text(), QStringLiteral("Gamma"));
        QCOMPARE(changes, 1);
        // Picking the item already shown is a choice of the user's too.
        pickWithMouse(2);
        QCOMPARE(combo->ItemIndex(), 2);
        QCOMPARE(changes, 2);
    }

    void changesFromCodeRaiseNone()
    {
        combo->setItemIndex(3);
        QCOMPARE(combo->ItemIndex(), 3);
        combo->setText(QStringLiteral("Beta"));
        QCOMPARE(combo->ItemIndex(), 1);
        // Return after text set from code raises no event either, here and below.
        QTest::keyClick(combo, Qt::Key_Return);
        combo->setText(QStringLiteral("no such item"));
        QCOMPARE(combo->ItemIndex(), -1);
        QCOMPARE(combo->Text(), QStringLiteral("no such item"));
        QTest::keyClick(combo, Qt::Key_Return);
        combo->setItemIndex(-1);
        combo->setProperty("ItemIndex", 2);
        QCOMPARE(combo->Text(), QStringLiteral("Gamma"));
        combo->setItems({QStringLiteral("One"), QStringLiteral("Two")});
        QCOMPARE(combo->ItemIndex(), -1);
        QCOMPARE(changes, 0);
    }

    void typingRaisesOneChangePerKeystroke()
    {
        type(QStringLiteral("Gam"));
        QCOMPARE(changes, 3);
        QCOMPARE(combo->ItemIndex(), -1);
        QTest::keyClick(combo, Qt::Key_Backspace);
        QCOMPARE(changes, 4);
        QCOMPARE(combo->Text(), QStringLiteral("Ga"));
    }

    void textThatNamesNoItemSelectsNone()
    {
        type(QStringLiteral("Bet"));
        QCOMPARE(combo->ItemIndex(), -1);
        // Names are matched exactly, case included.
        type(QStringLiteral("beta"));
        QCOMPARE(combo->ItemIndex(), -1);
        QCOMPARE(combo->Text(), QStringLiteral("beta"));
        const int typed = changes;
        QTest::keyClick(combo, Qt::Key_Return);
        QCOMPARE(changes, typed);
        QCOMPARE(combo->ItemIndex(), -1);
        QCOMPARE(combo->Text(), QStringLiteral("beta"));
    }

    void typingAnItemsTextSelectsIt()
    {
        type(QStringLiteral("Gamma"));
        QCOMPARE(changes, 5);
        QCOMPARE(combo->ItemIndex(), 2);
        QCOMPARE(combo->currentIndex(), 2);
        QCOMPARE(combo->lineEdit()->cursorPosition(), 5);
        verifyHighlighted(2);
        if (QTest::currentTestFailed())
            return;
        // The end of the edit finds the item already chosen: no second event for it.
        QTest::keyClick(combo, Qt::Key_Return);
        QCOMPARE(changes, 5);
        // The arrow keys step on from the typed item.
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->ItemIndex(), 3);
        QCOMPARE(changes, 6);
    }

    void typingInTheMiddleKeepsTheCursor()
    {
        type(QStringLiteral("Bta"));
        QTest::keyClick(combo, Qt::Key_Left);
        QTest::keyClick(combo, Qt::Key_Left);
        QCOMPARE(combo->lineEdit()->cursorPosition(), 1);
        QTest::keyClicks(combo, QStringLiteral("e"));
        QCOMPARE(combo->ItemIndex(), 1);
        QCOMPARE(combo->lineEdit()->cursorPosition(), 2);
        QTest::keyClicks(combo, QStringLiteral("x"));
        QCOMPARE(combo->Text(), QStringLiteral("Bexta"));
        QCOMPARE(combo->ItemIndex(), -1);
    }

    void focusLeavingAfterTypingRaisesNothingMore()
    {
        auto *other = new QLineEdit(window.get());
        other->setGeometry(10, 36, 100, 20);
        other->show();
        type(QStringLiteral("Delta"));
        QCOMPARE(combo->ItemIndex(), 3);
        const int typed = changes;
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        QCOMPARE(changes, typed);
        QCOMPARE(combo->ItemIndex(), 3);
    }
};

QTEST_MAIN(TestComboBox)
#include "tst_combobox.moc"
