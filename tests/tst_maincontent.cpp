// SPDX-License-Identifier: MIT
// The main window's declared content as the reader builds it from resources/mainwindow.json: every
// component in declaration order under its parent, with its bounds, texts and values.
#include "app/mainform.h"
#include "support/testsupport.h"

#include <QtTest>

using SetupCtrls::jsLeft;
using SetupCtrls::otDown;
using SetupCtrls::otUp;

namespace {
// Collects the object names of a parent's direct children in the order Qt holds them. Non-widget
// children and widgets with an empty name are skipped, so only declared, named components appear;
// a parent with no such children gives an empty list.
QStringList childNames(const QObject *parent)
{
    QStringList names;
    for (QObject *child : parent->children())
        if (child->isWidgetType() && !child->objectName().isEmpty())
            names << child->objectName();
    return names;
}
} // namespace

// One form is built before the first test and shared by every slot. Each data-driven test fetches
// a row and looks the component up by name in that shared instance.
class TestMainContent : public QObject
{
    Q_OBJECT
    std::unique_ptr<TMainForm> form;

private slots:
    void initTestCase()
    {
        // Registration runs before Create, so the form is built with the test support's
        // registrations already in place.
        testing::registerAll();
        form.reset(TMainForm::Create());
    }
    // Frees the shared form at the end of the run, while the application object that QTEST_MAIN
    // created still exists.
    void cleanupTestCase() { form.reset(); }

    // Checks that every property TMainForm adds on top of TForm holds a component whose object
    // name equals the property name. Inherited indices come first in a Qt meta-object, so starting
    // at TForm's count skips all of TForm's own properties.
    void everyDeclaredComponentIsHeldByTheWindow()
    {
        const QMetaObject *meta = form->metaObject();
        QStringList held;
        for (int i = TForm::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
            // value<QObject *>() gives null when the property does not hold an object pointer, and
            // QVERIFY2 then reports which property it was.
            QObject *component = meta->property(i).read(form.get()).value<QObject *>();
            QVERIFY2(component, meta->property(i).name());
            QCOMPARE(component->objectName(), QLatin1String(meta->property(i).name()));
            held << component->objectName();
        }
        // 52 is the total number of added properties, so a component declared twice or left out
        // changes it.
        QCOMPARE(held.size(), 52); // with the File menu's Jumper Card entry and its separator
    }

    void declarationOrder()
    {
        // client() lists children in the order they were added, so this list is the declaration
        // order of the client's components: the board picture first, then the three panels it
        // opens.
        QCOMPARE(childNames(form->client()), (QStringList{"BoardImage1", "ModePanel", "LEDPanel", "USBPanel"}));
        // The highlights interleave kinds (mode, LED, USB, LED, LED, mode…), and this order is
        // also the order in which the highlights rows below are listed.
        QCOMPARE(childNames(form->BoardImage1),
                 (QStringList{"ModeHighlight0", "LEDHighlight0", "USBHighlight", "LEDHighlight1", "LEDHighlight2",
                              "ModeHighlight1", "ModeHighlight2", "ModeHighlight3"}));
        // The mode panel mixes labels, jumpers and the combo in declared order, with ModeCombo
        // last; labels and jumpers alternate, so the order cannot be sorted by kind.
        QCOMPARE(childNames(form->ModePanel),
                 (QStringList{"Label16", "Label15", "Label14", "Label13", "Label12", "Label1", "Label7", "Label8",
                              "ModeTxJumper0", "Label3", "ModeModeJumper0", "ModeRxJumper0", "ModeTermJumper0",
                              "ModeTxRxPlusJumper0", "ModeTxRxMinusJumper0", "Label2", "Label4", "Label5", "Label6",
                              "Label9", "Label10", "Label11", "ModeModeJumper1", "ModeTxJumper1", "ModeRxJumper1",
                              "ModeTermJumper1", "ModeTxRxPlusJumper1", "ModeTxRxMinusJumper1", "Label17", "Label18",
                              "ModeCombo"}));
        // The setup supporter and the main menu belong to the form itself, not to the client,
        // which is why neither shows up in the client list above.
        QCOMPARE(form->SetSup->parent(), form.get());
        QCOMPARE(form->MainMenu1->parent(), form.get());
    }

    // One row per highlight: its bounds relative to BoardImage1, its highlight type as an int, the
    // object name of the panel it opens, and its title.
    void highlights_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("title");
        // The enum values are stored as ints so that they fit the int column and compare with
        // int(HighlightType()).
        const int settings = SetupCtrls::htSettings, options = SetupCtrls::htOptions;
        QTest::newRow("ModeHighlight0") << "ModeHighlight0" << QRect(108, 95, 62, 111) << settings << "ModePanel" << "Mode Settings";
        QTest::newRow("LEDHighlight0") << "LEDHighlight0" << QRect(13, 242, 61, 66) << options << "LEDPanel" << "LED info";
        QTest::newRow("USBHighlight") << "USBHighlight" << QRect(232, 467, 75, 107) << options << "USBPanel" << "USB Connector";
        QTest::newRow("LEDHighlight1") << "LEDHighlight1" << QRect(522, 239, 61, 66) << options << "LEDPanel" << "LED info";
        QTest::newRow("LEDHighlight2") << "LEDHighlight2" << QRect(138, 481, 32, 93) << options << "LEDPanel" << "LED info";
        QTest::newRow("ModeHighlight1") << "ModeHighlight1" << QRect(430, 66, 59, 109) << settings << "ModePanel" << "Mode Settings";
        QTest::newRow("ModeHighlight2") << "ModeHighlight2" << QRect(109, 345, 59, 109) << settings << "ModePanel" << "Mode Settings";
        QTest::newRow("ModeHighlight3") << "ModeHighlight3" << QRect(432, 323, 59, 109) << settings << "ModePanel" << "Mode Settings";
    }

    void highlights()
    {
        QFETCH(QString, name);
        QFETCH(QRect, bounds);
        QFETCH(int, type);
        QFETCH(QString, panel);
        QFETCH(QString, title);
        // findChild searches recursively, so it finds the highlight wherever it sits; the parent
        // check on the next lines then pins it to the board picture.
        auto *highlight = form->findChild<TBoardHighlight *>(name);
        QVERIFY(highlight);
        QCOMPARE(highlight->parentWidget(), form->BoardImage1);
        QCOMPARE(highlight->geometry(), bounds);
        QCOMPARE(int(highlight->HighlightType()), type);
        // A failing QVERIFY returns from the test, so objectName() below is never called on a null
        // panel.
        QVERIFY(highlight->RadioPanel());
        QCOMPARE(highlight->RadioPanel()->objectName(), panel);
        QCOMPARE(highlight->Title(), title);
        QVERIFY(highlight->CreatePopup());
    }

    void boardReferences()
    {
        // ModeHighlight0 is the first highlight in the declaration order checked above, and the
        // board's First() must point to it.
        QCOMPARE(form->BoardImage1->First(), form->ModeHighlight0);
        QCOMPARE(form->BoardImage1->Menu(), form->MainMenu1);
    }

    // One row per panel: its bounds in client coordinates, its TabOrder, and the text lines it
    // shows, one entry per paragraph.
    void panels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<int>("tabOrder");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("ModePanel") << "ModePanel" << QRect(320, 248, 225, 209) << 1
                                   << QStringList{"You may click on the jumpers or use the drop down list to select the mode for "
                                                  "operation. When you have found the configuration for the mode you want, place the "
                                                  "jumpers on the board in the same manner shown on screen.",
                                                  "Each Channel may be configured independantly."};
        QTest::newRow("LEDPanel") << "LEDPanel" << QRect(8, 216, 194, 9) << 2
                                  << QStringList{"LED Power: Power indicator",
                                                 "LED A-D: Indicate TX/RX activity for channels A-D on the board"};
        QTest::newRow("USBPanel") << "USBPanel" << QRect(24, 496, 194, 9) << 3
                                  << QStringList{"The USB connector on this board is a USB type B socket."};
    }

    void panels()
    {
        QFETCH(QString, name);
        QFETCH(QRect, bounds);
        QFETCH(int, tabOrder);
        QFETCH(QStringList, lines);
        auto *panel = form->findChild<TRadioPanel *>(name);
        QVERIFY(panel);
        QCOMPARE(panel->parentWidget(), form->client());
        QCOMPARE(panel->geometry(), bounds);
        // TabOrder is read by name through the property system; a missing property gives an
        // invalid QVariant whose toInt() is 0, so only a non-zero expected value proves the
        // property is set.
        QCOMPARE(panel->property("TabOrder").toInt(), tabOrder);
        QCOMPARE(panel->Lines(), lines);
        QCOMPARE(panel->BevelOuter(), tk::bvNone);
        QVERIFY(panel->isHidden());
        QVERIFY(!panel->RadioEnabled());
        // The same fixed values are expected for all three panels: no bevel, hidden, radio
        // disabled, memo height 58, anchored left and top.
        QCOMPARE(panel->MemoHeight(), 58);
        QCOMPARE(panel->FinalAnchors(), tk::akLeft | tk::akTop);
    }

    // Rows for the mode panel's labels; the bool picks the expected vertical layout, where true
    // means tlCenter and false means tlTop.
    void labels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("centredVertically");
        const int left = tk::taLeftJustify, right = tk::taRightJustify, centre = tk::taCenter;
        QTest::newRow("Label16") << "Label16" << QRect(64, 48, 48, 17) << "TxRx-" << left << true;
        QTest::newRow("Label15") << "Label15" << QRect(64, 64, 48, 17) << "TxRx+" << left << true;
        QTest::newRow("Label14") << "Label14" << QRect(64, 80, 48, 17) << "TERM" << left << true;
        QTest::newRow("Label13") << "Label13" << QRect(64, 96, 48, 17) << "485RX" << left << true;
        QTest::newRow("Label12") << "Label12" << QRect(64, 112, 48, 17) << "485TX" << left << true;
        QTest::newRow("Label1") << "Label1" << QRect(138, 24, 40, 17) << "232" << right << false;
        QTest::newRow("Label7") << "Label7" << QRect(184, 8, 40, 17) << "422" << left << false;
        QTest::newRow("Label8") << "Label8" << QRect(184, 24, 40, 17) << "485" << left << false;
        QTest::newRow("Label3") << "Label3" << QRect(112, 56, 48, 17) << "485TX" << right << true;
        QTest::newRow("Label2") << "Label2" << QRect(112, 72, 48, 17) << "485RX" << right << true;
        QTest::newRow("Label4") << "Label4" << QRect(112, 88, 48, 17) << "TERM" << right << true;
        QTest::newRow("Label5") << "Label5" << QRect(112, 104, 48, 17) << "TxRx+" << right << true;
        QTest::newRow("Label6") << "Label6" << QRect(112, 120, 48, 17) << "TxRx-" << right << true;
        QTest::newRow("Label9") << "Label9" << QRect(0, 144, 40, 17) << "422" << right << false;
        QTest::newRow("Label10") << "Label10" << QRect(0, 160, 40, 17) << "485" << right << false;
        QTest::newRow("Label11") << "Label11" << QRect(48, 144, 40, 17) << "232" << left << false;
        QTest::newRow("Label17") << "Label17" << QRect(8, 24, 65, 17) << "(A / B)" << centre << false;
        QTest::newRow("Label18") << "Label18" << QRect(152, 144, 65, 17) << "(C / D)" << centre << false;
    }

    void labels()
    {
        QFETCH(QString, name);
        QFETCH(QRect, bounds);
        QFETCH(QString, caption);
        QFETCH(int, alignment);
        QFETCH(bool, centredVertically);
        // findChild<TLabel *> returns null when the name belongs to a widget of another class, so
        // the QVERIFY also checks the class.
        auto *label = form->findChild<TLabel *>(name);
        QVERIFY(label);
        QCOMPARE(label->parentWidget(), form->ModePanel);
        QVERIFY(!label->AutoSize());
        QCOMPARE(label->geometry(), bounds);
        QCOMPARE(label->Caption(), caption);
        QCOMPARE(int(label->Alignment()), alignment);
        QCOMPARE(label->Layout(), centredVertically ? tk::tlCenter : tk::tlTop);
        // Each label must end up with a font equal to the form's.
        QCOMPARE(label->font(), form->font());
        QVERIFY(!label->autoFillBackground());
    }

    // Jumper rows: the mode jumpers are 43 wide and the rest are 34. Channel 0 sits at x 168 (the
    // mode jumper at 160) facing otUp; channel 1 sits at x 24 facing otDown.
    void jumpers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<int>("orientation");
        QTest::newRow("ModeTxJumper0") << "ModeTxJumper0" << QRect(168, 56, 34, 16) << int(otUp);
        QTest::newRow("ModeRxJumper0") << "ModeRxJumper0" << QRect(168, 72, 34, 16) << int(otUp);
        QTest::newRow("ModeTermJumper0") << "ModeTermJumper0" << QRect(168, 88, 34, 16) << int(otUp);
        QTest::newRow("ModeTxRxPlusJumper0") << "ModeTxRxPlusJumper0" << QRect(168, 104, 34, 16) << int(otUp);
        QTest::newRow("ModeTxRxMinusJumper0") << "ModeTxRxMinusJumper0" << QRect(168, 120, 34, 16) << int(otUp);
        // Channel 1 stacks in reverse: Tx is at y 112 and TxRx- at 48, mirroring channel 0, where
        // Tx is at 56 and TxRx- at 120.
        QTest::newRow("ModeTxJumper1") << "ModeTxJumper1" << QRect(24, 112, 34, 16) << int(otDown);
        QTest::newRow("ModeRxJumper1") << "ModeRxJumper1" << QRect(24, 96, 34, 16) << int(otDown);
        QTest::newRow("ModeTermJumper1") << "ModeTermJumper1" << QRect(24, 80, 34, 16) << int(otDown);
        QTest::newRow("ModeTxRxPlusJumper1") << "ModeTxRxPlusJumper1" << QRect(24, 64, 34, 16) << int(otDown);
        QTest::newRow("ModeTxRxMinusJumper1") << "ModeTxRxMinusJumper1" << QRect(24, 48, 34, 16) << int(otDown);
        QTest::newRow("ModeModeJumper0") << "ModeModeJumper0" << QRect(160, 40, 43, 16) << int(otUp);
        QTest::newRow("ModeModeJumper1") << "ModeModeJumper1" << QRect(24, 128, 43, 16) << int(otDown);
    }

    void jumpers()
    {
        QFETCH(QString, name);
        QFETCH(QRect, bounds);
        QFETCH(int, orientation);
        // The row does not state the jumper's class, so the widget is fetched as QWidget and
        // qobject_cast chooses which set of checks applies.
        auto *widget = form->findChild<QWidget *>(name);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget(), form->ModePanel);
        QCOMPARE(widget->geometry(), bounds);
        if (auto *two = qobject_cast<TTwoJumper *>(widget)) {
            QCOMPARE(int(two->Orientation()), orientation);
            QVERIFY(!two->Closed());
            QVERIFY(two->OnClick);
            QCOMPARE(two->BorderStyle(), tk::bsSingle);
        } else {
            // Any jumper that is not a two-jumper must be a three-jumper, otherwise the QVERIFY
            // fails; both kinds are checked against the row's orientation.
            auto *three = qobject_cast<TThreeJumper *>(widget);
            QVERIFY(three);
            QCOMPARE(int(three->Orientation()), orientation);
            QCOMPARE(three->JumperState(), jsLeft);
            QVERIFY(three->AllowOpen());
            QVERIFY(three->OnClick);
        }
    }

    // The item list is compared in order, and Sorted must be false, so the declared order is what
    // the user sees.
    void modeList()
    {
        TComboBox *combo = form->ModeCombo;
        QCOMPARE(combo->geometry(), QRect(8, 180, 209, 21));
        QCOMPARE(combo->ItemHeight(), 13);
        // The expected TabOrder here is 0, which an absent property would also read as.
        QCOMPARE(combo->property("TabOrder").toInt(), 0);
        QCOMPARE(combo->Style(), tk::csDropDown);
        QVERIFY(combo->isEditable());
        QVERIFY(!combo->Sorted());
        QCOMPARE(combo->maxVisibleItems(), 8);
        QCOMPARE(combo->Items(), (QStringList{"RS 232 Mode", "RS 422 Mode", "RS 485 Two Wire Mode", "RS 485 Two Wire Mode-TERM",
                                              "RS 485 Four Wire Mode", "RS 485 Four Wire Mode-TERM", "Channel Disabled"}));
        QVERIFY(combo->OnChange);
        // Index 0 is "RS 232 Mode", the first entry of the list above.
        QCOMPARE(combo->ItemIndex(), 0); // selected by the create handler
    }

    // The supporter's values are read by name through the property system. A missing property
    // reads as an empty string, false or 0, so the false check on UseCardNameB would also pass if
    // the property were absent.
    void supporterValues()
    {
        TSetupSupporter *s = form->SetSup;
        QCOMPARE(s->property("CompanyName").toString(), QStringLiteral("TOLVANE"));
        QCOMPARE(s->property("CardNameA").toString(), QStringLiteral("USB-PELLIX4"));
        QCOMPARE(s->property("CardNameB").toString(), QStringLiteral("USB-PELLIX4"));
        QVERIFY(!s->property("UseCardNameB").toBool());
        // Only the fixed prefix of CallHow is compared; whatever follows "at " is not checked.
        QVERIFY(s->property("CallHow").toString().startsWith(QStringLiteral("between 8 am and 5 pm Pacific Time at ")));
        QVERIFY(s->property("MultiPort").toBool());
        QCOMPARE(s->property("Channels").toInt(), 4);
        QVERIFY(s->property("ChangeButtons").toBool());
        QVERIFY(s->property("bSeries").toBool());
    }
};

// QTEST_MAIN creates the application and runs the private slots in order, feeding each test from
// the _data slot of the same name.
QTEST_MAIN(TestMainContent)
#include "tst_maincontent.moc"
