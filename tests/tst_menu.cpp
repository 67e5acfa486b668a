// SPDX-License-Identifier: MIT
// The menu item model and the real menu bar it drives.
#include "toolkit/forms/form.h"
#include "toolkit/forms/mainmenu.h"
#include "toolkit/forms/menuitem.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

namespace {
// Makes an item held by the given QObject owner and named and captioned, but outside any menu
// until Add or Insert places it, so owner and menu place can differ.
TMenuItem *item(QObject *owner, const QString &name, const QString &caption)
{
    auto *i = new TMenuItem(owner);
    i->setObjectName(name);
    i->setCaption(caption);
    return i;
}

// Collects the texts of a menu's actions in their shown order, keeping the & markers, so a whole
// menu can be compared as one list.
QStringList texts(const QList<QAction *> &actions)
{
    QStringList list;
    for (QAction *a : actions)
        list << a->text();
    return list;
}
} // namespace

class TestMenu : public QObject
{
    Q_OBJECT
private slots:
    void insertionAtAPositionOrdersTheMenuBarAndSubmenus()
    {
        TForm form;
        auto *menu = new TMainMenu(&form);
        auto *file = item(&form, "File1", "&File");
        auto *help = item(&form, "Help1", "&Help");
        menu->Items()->Add(file);
        menu->Items()->Add(help);
        // The menu is given to the form only after two items are in it, so the insertion below
        // checks that later changes still reach the real bar.
        form.setMenu(menu);
        auto *settings = item(&form, "Settings1", "&Settings");
        // The index counts menu items, so Insert(1) goes between File (0) and Help, and the bar's
        // actions follow that order.
        menu->Items()->Insert(1, settings);
        QCOMPARE(texts(menu->menuBar()->actions()), (QStringList{"&File", "&Settings", "&Help"}));

        auto *exit = item(&form, "Exit2", "&Exit");
        file->Add(exit);
        // This item is owned by File while Exit is owned by the form; after Insert, both count as
        // File's sub-items whatever their owner.
        auto *top = item(file, "DisplayPCI", "Display Cards");
        file->Insert(0, top);
        QCOMPARE(file->Count(), 2);
        QCOMPARE(file->Items(0), top);
        // File's action carries a submenu once it has sub-items, and that submenu shows them in
        // item order.
        QVERIFY(file->action()->menu());
        QCOMPARE(texts(file->menu()->actions()), (QStringList{"Display Cards", "&Exit"}));
        QCOMPARE(file->IndexOf(exit), 1);
        // Parent() follows the menu tree, not the QObject owner: Exit is owned by the form yet
        // reports File.
        QCOMPARE(exit->Parent(), file);
    }

    void choosingAnItemRunsItsHandlerWithTheItemAsSender()
    {
        TMainMenu menu;
        auto *top = item(&menu, "Top", "&Top");
        auto *sub = item(&menu, "Sub", "&Sub");
        menu.Items()->Add(top);
        top->Add(sub);
        QObject *sender = nullptr;
        sub->OnClick = [&](QObject *s) { sender = s; };
        // Triggering the Qt action stands in for the user choosing the item; the handler gets the
        // TMenuItem, not the QAction.
        sub->action()->trigger();
        QCOMPARE(sender, sub);
    }

    void checkMarkIsTheItemsOwnAndAChoiceDoesNotToggleIt()
    {
        TMainMenu menu;
        auto *top = item(&menu, "Top", "&Top");
        auto *sub = item(&menu, "Sub", "&Sub");
        menu.Items()->Add(top);
        top->Add(sub);
        // Only the item sets the check mark; the action mirrors it.
        sub->setChecked(true);
        QVERIFY(sub->action()->isChecked());
        bool checkedInHandler = false;
        sub->OnClick = [&](QObject *) { checkedInHandler = sub->Checked(); };
        // The handler sees the mark as it was before the choice, and the choice leaves it set.
        sub->action()->trigger();
        QVERIFY(checkedInHandler);
        QVERIFY(sub->Checked());
        QVERIFY(sub->action()->isChecked());
        sub->setChecked(false);
        QVERIFY(!sub->action()->isChecked());
        // Once unchecked the action is no longer checkable, so a later trigger cannot toggle a
        // mark on by itself.
        QVERIFY(!sub->action()->isCheckable());
    }

    void destroyingAnItemTakesItOutOfItsMenu()
    {
        TMainMenu menu;
        auto *top = item(&menu, "Top", "&Top");
        menu.Items()->Add(top);
        auto *a = item(&menu, "A", "A");
        auto *b = item(&menu, "B", "B");
        top->Add(a);
        top->Add(b);
        // Deleting a sub-item removes it from its parent's count and from the submenu's actions.
        delete a;
        QCOMPARE(top->Count(), 1);
        QCOMPARE(texts(top->menu()->actions()), QStringList{"B"});
        // B is owned by the menu, so it outlives Top but is left with no menu parent, and Top
        // leaves the bar's item list.
        delete top; // its sub-items stay alive with their owner, outside any menu
        QCOMPARE(b->Parent(), nullptr);
        QCOMPARE(menu.Items()->Count(), 0);
    }

    void captionChangesReachTheBar()
    {
        TMainMenu menu;
        auto *top = item(&menu, "Top", "&Top");
        menu.Items()->Add(top);
        top->Add(item(&menu, "X", "X"));
        // One caption change updates both the bar's action text and the submenu's title.
        top->setCaption(QStringLiteral("&Other"));
        QCOMPARE(menu.menuBar()->actions().first()->text(), QStringLiteral("&Other"));
        QCOMPARE(top->menu()->title(), QStringLiteral("&Other"));
    }

    // A caption of a single dash gives a separator line drawn as Qt's own separator is, without the
    // dash; given a caption again, the item is an item again.
    void aDashIsASeparatorLineWithoutItsDash()
    {
        TMainMenu menu;
        auto *file = item(&menu, "File", "&File");
        menu.Items()->Add(file);
        file->Add(item(&menu, "Card", "&Jumper Card..."));
        auto *line = item(&menu, "N1", "-");
        file->Add(line);
        file->Add(item(&menu, "Exit", "E&xit"));
        QCOMPARE(line->Caption(), QStringLiteral("-"));

        QMenu plain;
        plain.addAction(QStringLiteral("&Jumper Card..."));
        plain.addSeparator();
        plain.addAction(QStringLiteral("E&xit"));
        // Both menus are sized to their own hints before grabbing, so equal sizes and equal pixels
        // show that the line was laid out as a real separator.
        for (QMenu *m : {file->menu(), &plain})
            m->resize(m->sizeHint());
        QCOMPARE(file->menu()->size(), plain.size());
        QCOMPARE(file->menu()->grab().toImage(), plain.grab().toImage());

        line->setCaption(QStringLiteral("&Open"));
        // The former line keeps its place at index 1 and becomes a plain action with the new
        // caption.
        QAction *action = file->menu()->actions().at(1);
        QVERIFY(!action->isSeparator());
        QCOMPARE(action->text(), QStringLiteral("&Open"));
    }
};

// The menus are real widgets, so the test needs a full QApplication.
QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
