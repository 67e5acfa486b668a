// SPDX-License-Identifier: MIT
// The editable drop-down list box under real key and mouse input: every change the user makes raises
// the change event once, changes made from code raise none, and text the user types selects the item
// it names exactly, or none.
#include "toolkit/controls/combobox.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QScreen>
#include <QToolTip>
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

    // The box keeps its width; its dropped-down list grows to the longest item, from the box's edge
    // outwards, kept on the screen.
    void theDroppedDownListHoldsItsLongestItem_data()
    {
        QTest::addColumn<QString>("longest");
        QTest::addColumn<QString>("where");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        const QString longItem = QStringLiteral("An item far longer than the box that shows it, and longer still");
        QTest::newRow("items that fit keep the box's width") << QStringLiteral("Delta") << "left" << Qt::LeftToRight;
        QTest::newRow("grows to the right") << longItem << "left" << Qt::LeftToRight;
        QTest::newRow("at the screen's right edge, grows to the left") << longItem << "right" << Qt::LeftToRight;
        QTest::newRow("right to left, grows to the left") << longItem << "right" << Qt::RightToLeft;
        QTest::newRow("right to left at the screen's left edge") << longItem << "left" << Qt::RightToLeft;
    }
    void theDroppedDownListHoldsItsLongestItem()
    {
        QFETCH(QString, longest);
        QFETCH(QString, where);
        QFETCH(Qt::LayoutDirection, direction);
        const QRect screen = window->screen()->availableGeometry();
        window->setLayoutDirection(direction);
        window->move(where == QLatin1String("left") ? screen.left() : screen.right() - window->frameGeometry().width() + 1,
                     screen.top() + 40);
        QTRY_COMPARE(window->frameGeometry().x(), where == QLatin1String("left") ? screen.left() : screen.right() - window->frameGeometry().width() + 1);
        combo->setItems({QStringLiteral("Alpha"), longest, QStringLiteral("Gamma")});
        combo->setItemIndex(0);
        const QRect box(combo->mapToGlobal(QPoint(0, 0)), combo->size());

        combo->showPopup();
        QAbstractItemView *view = combo->view();
        QTRY_VERIFY(view->isVisible());
        const QRect list = view->window()->geometry();
        const QModelIndex index = view->model()->index(1, 0);
        const int needed = view->sizeHintForIndex(index).width();
        const QRect row = view->visualRect(index).intersected(view->viewport()->rect());
        QVERIFY2(row.width() >= needed, qPrintable(QStringLiteral("the longest row shows %1 pixels of the %2 it needs").arg(row.width()).arg(needed)));
        QVERIFY(screen.contains(list));
        QCOMPARE(combo->size(), box.size());
        if (longest == QLatin1String("Delta"))
            QCOMPARE(list.width(), box.width());
        else if (direction == Qt::LeftToRight)
            QCOMPARE(list.left(), box.left() + list.width() - 1 <= screen.right() ? box.left() : screen.right() - list.width() + 1);
        else
            QCOMPARE(list.right(), box.right() - list.width() + 1 >= screen.left() ? box.right() : screen.left() + list.width() - 1);
        combo->hidePopup();
        QTRY_VERIFY(!view->isVisible());
    }

    // The box builds its list only when the list is first needed; dropped down, the list is the one
    // Qt gives an editable box made editable at once: the same delegate, scroll bars, place and pixels.
    // So it is when the box becomes editable after its list was shown as a drop-down list's.
    void theDroppedDownListIsQtsEditableList_data()
    {
        QTest::addColumn<bool>("listShownBefore");
        QTest::newRow("editable from the start") << false;
        QTest::newRow("made editable after its list was shown") << true;
    }
    void theDroppedDownListIsQtsEditableList()
    {
        QFETCH(bool, listShownBefore);
        QVERIFY(combo->findChildren<QAbstractItemView *>().isEmpty());
        if (listShownBefore) {
            combo->setStyle(tk::csDropDownList);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            combo->showPopup();
            QTRY_VERIFY(combo->view()->isVisible());
            combo->hidePopup();
            QTRY_VERIFY(!combo->view()->isVisible());
            combo->setStyle(tk::csDropDown);
        }
        QComboBox qtBox(window.get());
        qtBox.setMaxVisibleItems(combo->maxVisibleItems());
        qtBox.setEditable(true);
        qtBox.setInsertPolicy(QComboBox::NoInsert);
        qtBox.setCompleter(nullptr);
        qtBox.setGeometry(combo->geometry().translated(0, 40));
        const QStringList items{QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three"), QStringLiteral("Four"),
                                QStringLiteral("Five"), QStringLiteral("Six"), QStringLiteral("Seven"), QStringLiteral("Eight"),
                                QStringLiteral("Nine"), QStringLiteral("Ten")}; // more than fit: a scroll bar
        combo->setItems(items);
        combo->setItemIndex(2);
        qtBox.addItems(items);
        qtBox.setCurrentIndex(2);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        QImage lists[2];
        QRect places[2];
        QComboBox *boxes[] = {combo, &qtBox};
        for (int i = 0; i < 2; ++i) {
            boxes[i]->showPopup();
            QAbstractItemView *view = boxes[i]->view();
            QTRY_VERIFY(view->isVisible());
            QVERIFY(QTest::qWaitForWindowExposed(view->window()));
            lists[i] = view->window()->grab().toImage();
            places[i] = view->window()->geometry().translated(-boxes[i]->mapToGlobal(QPoint(0, 0)));
            QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
            QVERIFY(view->verticalScrollBar()->isVisible());
            boxes[i]->hidePopup();
            QTRY_VERIFY(!view->isVisible());
        }
        QCOMPARE(combo->itemDelegate()->metaObject()->className(), qtBox.itemDelegate()->metaObject()->className());
        QCOMPARE(places[0], places[1]);
        QCOMPARE(lists[0], lists[1]);
    }

    // The field keeps the box's width: a text it cuts off shows whole as its tooltip, over the field
    // and over the arrow; a text that fits shows none.
    void aTextTheFieldCutsOffShowsWholeAsTheTooltip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("tip");
        QTest::newRow("fits") << QStringLiteral("Gamma") << false;
        QTest::newRow("an item too long") << QStringLiteral("An item far longer than the box that shows it") << true;
        QTest::newRow("typed text too long") << QStringLiteral("typed text that is far longer than the field is") << true;
        QTest::newRow("empty") << QString() << false;
    }
    void aTextTheFieldCutsOffShowsWholeAsTheTooltip()
    {
        QFETCH(QString, text);
        QFETCH(bool, tip);
        combo->setItems({QStringLiteral("Alpha"), QStringLiteral("Gamma"), QStringLiteral("An item far longer than the box that shows it")});
        if (QTest::currentDataTag() == QLatin1String("typed text too long"))
            type(text);
        else
            combo->setText(text);
        QCOMPARE(combo->Text(), text);
        const int advance = combo->fontMetrics().horizontalAdvance(text);
        // The line edit's own room: its contents, 2 pixels in on each side, and the cursor's pixel.
        QCOMPARE(advance + 1 > combo->lineEdit()->contentsRect().width() - 4, tip);
        for (QWidget *over : {static_cast<QWidget *>(combo->lineEdit()), static_cast<QWidget *>(combo)}) {
            const QPoint at(over->width() - 3, over->height() / 2);
            QHelpEvent help(QEvent::ToolTip, at, over->mapToGlobal(at));
            QApplication::sendEvent(over, &help);
            QCOMPARE(QToolTip::isVisible(), tip);
            if (tip)
                QCOMPARE(QToolTip::text(), text);
            QToolTip::hideText();
        }
        // The description's own tooltip is left as it is.
        combo->setToolTip(QStringLiteral("Choose a letter"));
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), combo->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(combo, &help);
        QCOMPARE(QToolTip::text(), QStringLiteral("Choose a letter"));
        QToolTip::hideText();
    }
};

QTEST_MAIN(TestComboBox)
#include "tst_combobox.moc"
