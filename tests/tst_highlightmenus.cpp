// SPDX-License-Identifier: MIT
// The highlight menus: type menus and items built at the first paint, their names and order, the
// check mark that follows a pinned popup, choosing items, and "Previous" and "Next" between popups.
#include "components/boardhighlight.h"
#include "components/popupform.h"
#include "support/boardfixture.h"
#include "support/testsupport.h"
#include "toolkit/controls/button.h"
#include "toolkit/platform/screen.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QtTest>

using namespace SetupCtrls;
using testing::BoardFixture;

namespace {

// Cursor position placed far from the highlights these tests add, so the real pointer cannot hover
// one; init sets it before each test and cleanup lifts it, leaving hover to the explicit
// MouseEnter and MouseLeave calls.
const QPoint nowhere(5000, 5000);

// Collects the captions of a menu's direct items in menu order, so whole menus compare against one
// expected list; a menu with no items gives an empty list.
QStringList captionsOf(const TMenuItem *menu)
{
    QStringList captions;
    for (int i = 0; i < menu->Count(); ++i)
        captions << menu->Items(i)->Caption();
    return captions;
}

// Same walk as captionsOf, but over object names, which the window uses to keep components unique.
QStringList namesOf(const TMenuItem *menu)
{
    QStringList names;
    for (int i = 0; i < menu->Count(); ++i)
        names << menu->Items(i)->objectName();
    return names;
}

// Finds the first item under a type menu whose caption matches exactly, ampersands included; the
// null check in the loop condition makes a missing type menu return nullptr, as a missing caption
// does.
TMenuItem *itemOf(const BoardFixture &fixture, const QString &typeMenu, const QString &title)
{
    TMenuItem *top = fixture.topItem(typeMenu);
    for (int i = 0; top && i < top->Count(); ++i)
        if (top->Items(i)->Caption() == title)
            return top->Items(i);
    return nullptr;
}

// The popup of the highlight's group, whichever member built it.
TPopupForm *groupPopup(TBoardHighlight *highlight)
{
    // Takes the first member, in Group() order, that has a popup; gives nullptr when no member has
    // built one, so callers verify the result before using it.
    for (TBoardHighlight *member : highlight->Group())
        if (member->Popup())
            return member->Popup();
    return nullptr;
}

// Triggers the item's action, which is the path a click in the real menu takes.
void choose(TMenuItem *item) { item->action()->trigger(); }

void clickButton(TPopupForm *popup, const char *name)
{
    // findChild searches the client's children recursively, so the button is found at any depth by
    // its object name.
    popup->client()->findChild<TButton *>(QLatin1String(name))->click();
}

} // namespace

class TestHighlightMenus : public QObject
{
    Q_OBJECT
private slots:
    // Runs once, before the first test, so every component type is registered for all of them.
    void initTestCase() { testing::registerAll(); }
    void init() { tk::setCursorPosOverride(nowhere); }
    // Passing std::nullopt removes the override, so no test leaks its cursor position into the
    // next.
    void cleanup() { tk::setCursorPosOverride(std::nullopt); }

    void mainWindowBoardBuildsSettingsAndOptions()
    {
        BoardFixture fixture;
        fixture.addMainWindowHighlights();
        // The existing comment states the rule; this line checks only File and Help exist before
        // painting.
        QCOMPARE(fixture.topCaptions(), (QStringList{"&File", "&Help"})); // nothing before the first paint
        QVERIFY(fixture.showAndPaint());
        // The two type menus land between File and Help, Settings before Options.
        QCOMPARE(fixture.topCaptions(), (QStringList{"&File", "&Settings", "&Options", "&Help"}));
        TMenuItem *settings = fixture.topItem("&Settings");
        TMenuItem *options = fixture.topItem("&Options");
        // Menu names are the caption without its ampersand plus the smallest free number, here 1
        // on a fresh window.
        QCOMPARE(settings->objectName(), QStringLiteral("Settings1"));
        QCOMPARE(options->objectName(), QStringLiteral("Options1"));
        QCOMPARE(captionsOf(settings), QStringList{"Mode Settings"});
        QCOMPARE(namesOf(settings), QStringList{"ModeSettings1"});
        QCOMPARE(captionsOf(options), (QStringList{"LED info", "USB Connector"}));
        // Item names keep only the title's letters: "LED info" becomes LEDinfo1 and "USB
        // Connector" becomes USBConnector1.
        QCOMPARE(namesOf(options), (QStringList{"LEDinfo1", "USBConnector1"}));
        // Owned by the window, and shown in the real menu bar in the same order.
        QCOMPARE(settings->parent(), fixture.form.get());
        QCOMPARE(options->Items(1)->parent(), fixture.form.get());
        // Reads the texts straight from the QMenuBar, proving that the TMenuItem tree and the
        // visible bar agree.
        QStringList bar;
        for (QAction *action : fixture.menu->menuBar()->actions())
            bar << action->text();
        QCOMPARE(bar, fixture.topCaptions());
        // Nothing is pinned yet, so no item carries a check mark.
        QVERIFY(!settings->Items(0)->Checked());
    }

    void typeMenusStandInTheirOrderBeforeHelp_data()
    {
        QTest::addColumn<QList<THighlightType>>("painted");
        QTest::addColumn<bool>("withHelp");
        QTest::addColumn<QStringList>("expected");
        using L = QList<THighlightType>;
        // Painted as Calibration, Settings, Options, the menus still come out Settings,
        // Calibration, Options: their place follows the type, not the paint order.
        QTest::newRow("calibration, settings, options") << L{htCalibration, htSettings, htOptions} << true
                                                        << QStringList{"&File", "&Settings", "&Calibration",
                                                                       "&Options", "&Help"};
        QTest::newRow("options, calibration") << L{htOptions, htCalibration} << true
                                              << QStringList{"&File", "&Calibration", "&Options", "&Help"};
        // With Help gone there is no anchor, so the type menus are appended after the last top
        // item.
        QTest::newRow("no help: appended") << L{htCalibration} << false
                                           << QStringList{"&File", "&Calibration"};
        QTest::newRow("no help: settings before options") << L{htOptions, htSettings} << false
                                                          << QStringList{"&File", "&Settings", "&Options"};
    }

    void typeMenusStandInTheirOrderBeforeHelp()
    {
        QFETCH(QList<THighlightType>, painted);
        QFETCH(bool, withHelp);
        QFETCH(QStringList, expected);
        BoardFixture fixture;
        if (!withHelp)
            fixture.menu->Items()->Remove(fixture.helpItem);
        // Each highlight starts 50 pixels right of the last, so the 40-pixel squares never
        // overlap; names run H10, H60, H110.
        int left = 10;
        for (THighlightType type : painted) {
            fixture.addHighlight(QStringLiteral("H%1").arg(left), QRect(left, 10, 40, 40), type, "Spot");
            left += 50;
        }
        QVERIFY(fixture.showAndPaint());
        QCOMPARE(fixture.topCaptions(), expected);
    }

    void namesTakeTheSmallestFreeNumber_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("menuName");
        QTest::addColumn<QString>("itemName");
        QTest::newRow("fresh window") << "Mode Settings" << QStringList{} << "Settings1" << "ModeSettings1";
        // Numbers start at 1 and take the first unused one: with Settings1 and Settings3 taken,
        // Settings2 is chosen rather than Settings4.
        QTest::newRow("Settings1 taken") << "Mode Settings" << QStringList{"Settings1"} << "Settings2"
                                         << "ModeSettings1";
        QTest::newRow("gap is filled") << "Mode Settings" << QStringList{"Settings1", "Settings3"} << "Settings2"
                                       << "ModeSettings1";
        // Menu and item names are counted separately: taking ModeSettings1 moves only the item to
        // ModeSettings2.
        QTest::newRow("item name taken deeper down") << "Mode Settings" << QStringList{"ModeSettings1"}
                                                     << "Settings1" << "ModeSettings2";
        // A title of digits only gives no letters to build on, so the item falls back to the base
        // Item.
        QTest::newRow("no identifier in the title") << "123" << QStringList{} << "Settings1" << "Item1";
        QTest::newRow("no identifier, Item1 taken") << "123" << QStringList{"Item1"} << "Settings1" << "Item2";
    }

    void namesTakeTheSmallestFreeNumber()
    {
        QFETCH(QString, title);
        QFETCH(QStringList, existing);
        QFETCH(QString, menuName);
        QFETCH(QString, itemName);
        BoardFixture fixture;
        for (const QString &name : existing) {
            // Any component of the window counts, however deep.
            auto *component = new QObject(fixture.board);
            component->setObjectName(name);
        }
        fixture.addHighlight("Spot", QRect(10, 10, 40, 40), htSettings, title);
        QVERIFY(fixture.showAndPaint());
        TMenuItem *settings = fixture.topItem("&Settings");
        QCOMPARE(settings->objectName(), menuName);
        QCOMPARE(namesOf(settings), QStringList{itemName});
    }

    // An empty title still makes its type menu, but adds no item to it.
    void anEmptyTitleMakesTheTypeMenuButNoItem()
    {
        BoardFixture fixture;
        fixture.addHighlight("Spot", QRect(10, 10, 40, 40), htCalibration, "");
        QVERIFY(fixture.showAndPaint());
        QCOMPARE(fixture.topCaptions(), (QStringList{"&File", "&Calibration", "&Help"}));
        QCOMPARE(fixture.topItem("&Calibration")->Count(), 0);
    }

    void aLaterTitleKeepsTheItemAndPopupCaption()
    {
        BoardFixture fixture;
        TBoardHighlight *h = fixture.addHighlight("Spot", QRect(10, 10, 40, 40), htOptions, "&Jumpers");
        QVERIFY(fixture.showAndPaint());
        // Hovering builds the popup; its caption is the title with the ampersand removed.
        h->MouseEnter(0);
        QVERIFY(h->Popup());
        QCOMPARE(h->Popup()->Caption(), QStringLiteral("Jumpers"));
        // Renaming after the item and popup exist changes neither: both keep the text from the
        // first paint.
        h->SetTitle("Renamed");
        QCOMPARE(captionsOf(fixture.topItem("&Options")), QStringList{"&Jumpers"});
        QCOMPARE(h->Popup()->Caption(), QStringLiteral("Jumpers"));
    }

    // Choosing an item toggles: a closed or hover-only popup is opened, pinned and checked; a
    // pinned one is closed and unchecked.
    void choosingAnItemPinsAndChoosingItMarkedCloses()
    {
        BoardFixture fixture;
        fixture.addMainWindowHighlights();
        QVERIFY(fixture.showAndPaint());
        // The test relies on addMainWindowHighlights putting the USB Connector highlight at index
        // 2.
        TBoardHighlight *usb = fixture.highlights[2];
        TMenuItem *item = itemOf(fixture, "&Options", "USB Connector");

        // From closed: opens and pins.
        choose(item);
        QVERIFY(usb->Popup() && usb->Popup()->isVisible());
        QVERIFY(usb->Pinned());
        QVERIFY(item->Checked());
        choose(item);
        QVERIFY(!usb->Popup()->isVisible());
        QVERIFY(!item->Checked());
        // Closing from the menu also clears the hover state, so the next MouseEnter starts fresh.
        QVERIFY(!usb->Hovered());

        // Open by hovering only: unmarked; choosing pins it and marks the item.
        usb->MouseEnter(0);
        QVERIFY(!item->Checked());
        choose(item);
        QVERIFY(usb->Pinned());
        QVERIFY(item->Checked());
        // A pinned popup outlives the pointer leaving its highlight.
        usb->MouseLeave(0);
        QVERIFY(usb->Popup()->isVisible());
        choose(item);
        QVERIFY(!usb->Popup()->isVisible());
        QVERIFY(!item->Checked());
    }

    void aMarkedItemClosesThePopupThatAnotherMemberBuilt()
    {
        BoardFixture fixture;
        fixture.addMainWindowHighlights();
        QVERIFY(fixture.showAndPaint());
        // Index 1 made the menu item, but this hover builds the popup on index 4, a member of the
        // same group.
        TBoardHighlight *led2 = fixture.highlights[4]; // LEDHighlight0 made the item
        TMenuItem *item = itemOf(fixture, "&Options", "LED info");
        led2->MouseEnter(0);
        TPopupForm *popup = led2->Popup();
        QVERIFY(popup);
        // Only led2 has a popup, so the item has to reach it through the group rather than its own
        // highlight.
        QCOMPARE(fixture.highlights[1]->Popup(), nullptr);
        choose(item);
        QVERIFY(led2->Pinned());
        QVERIFY(item->Checked());
        choose(item);
        QVERIFY(!popup->isVisible());
        QVERIFY(!item->Checked());
    }

    void previousAndNextStepAndWrapAround_data()
    {
        QTest::addColumn<QString>("typeMenu");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("to");
        // Next and Previous step through the items of the same type menu and wrap at both ends;
        // with one item each comes back to the same popup.
        QTest::newRow("next from the last wraps") << "&Options" << "USB Connector" << "NextButton" << "LED info";
        QTest::newRow("previous from the first wraps") << "&Options" << "LED info" << "PreviousButton"
                                                       << "USB Connector";
        QTest::newRow("next") << "&Options" << "LED info" << "NextButton" << "USB Connector";
        QTest::newRow("previous") << "&Options" << "USB Connector" << "PreviousButton" << "LED info";
        QTest::newRow("next with one item") << "&Settings" << "Mode Settings" << "NextButton" << "Mode Settings";
        QTest::newRow("previous with one item") << "&Settings" << "Mode Settings" << "PreviousButton"
                                                << "Mode Settings";
    }

    void previousAndNextStepAndWrapAround()
    {
        QFETCH(QString, typeMenu);
        QFETCH(QString, from);
        QFETCH(QString, button);
        QFETCH(QString, to);
        BoardFixture fixture;
        fixture.addMainWindowHighlights();
        QVERIFY(fixture.showAndPaint());
        // Finds the first highlight with this exact title; the static_cast gives both returns the
        // same type so the lambda's return type can be deduced.
        const auto highlightTitled = [&](const QString &title) {
            for (TBoardHighlight *h : fixture.highlights)
                if (h->Title() == title)
                    return h;
            return static_cast<TBoardHighlight *>(nullptr);
        };
        TMenuItem *fromItem = itemOf(fixture, typeMenu, from);
        TMenuItem *toItem = itemOf(fixture, typeMenu, to);
        // Pinning the source popup first means stepping starts from an open, pinned popup.
        choose(fromItem);
        TPopupForm *fromPopup = groupPopup(highlightTitled(from));
        QVERIFY(fromPopup && fromPopup->isVisible());

        clickButton(fromPopup, button.toLatin1().constData());

        TPopupForm *toPopup = groupPopup(highlightTitled(to));
        QVERIFY(toPopup && toPopup->isVisible());
        // The popup's Highlight field points back to the member that built it, which the step must
        // have pinned.
        QVERIFY(toPopup->Highlight->Pinned());
        QVERIFY(toItem->Checked());
        for (TBoardHighlight *member : highlightTitled(to)->Group())
            QVERIFY(member->Hovered());
        // With one item the source and target are the same popup, so the closed and unchecked
        // checks would contradict the open ones.
        if (from != to) {
            QVERIFY(!fromPopup->isVisible());
            QVERIFY(!fromItem->Checked());
        }
        // Stepping reuses the existing items and adds none.
        QCOMPARE(fixture.topItem(typeMenu)->Count(), typeMenu == "&Options" ? 2 : 1);
    }

    void withoutAMenuNoItemsAndNoStepsButDoneStillCloses()
    {
        BoardFixture fixture;
        // Without a menu, no type menu or item is made, and BoardMenu stays null.
        fixture.board->setMenu(nullptr);
        fixture.addMainWindowHighlights();
        QVERIFY(fixture.showAndPaint());
        QCOMPARE(fixture.topCaptions(), (QStringList{"&File", "&Help"}));
        TBoardHighlight *usb = fixture.highlights[2];
        QCOMPARE(usb->BoardMenu(), nullptr);
        usb->MouseEnter(0);
        usb->Click();
        clickButton(usb->Popup(), "NextButton");
        // With no menu there is nothing to step through, so Next and Previous leave the popup
        // open; Done does not depend on the menu.
        QVERIFY(usb->Popup()->isVisible());
        clickButton(usb->Popup(), "PreviousButton");
        QVERIFY(usb->Popup()->isVisible());
        clickButton(usb->Popup(), "DoneButton");
        QVERIFY(!usb->Popup()->isVisible());
    }
};

// QTEST_MAIN builds the application and runs the private slots in order; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestHighlightMenus)
#include "tst_highlightmenus.moc"
