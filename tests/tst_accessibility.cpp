// SPDX-License-Identifier: MIT
// What assistive technology reads of the guide and what its actions do, on the main window as its
// description builds it: the application's name, the highlights, the drawn jumpers, the mode list,
// the windows; the label beside a control; the popup's first focus and its keyboard order; the help
// item's key; the sentence said after a mode change. (The events that tell a screen
// reader of a change need a platform with accessibility: e2e_accessibility.sh listens for them.)
#include "app/mainform.h"
#include "components/boardaccessibility.h"
#include "components/popupform.h"
#include "support/testsupport.h"
#include "toolkit/controls/button.h"
#include "toolkit/controls/label.h"
#include "toolkit/platform/accessibility.h"
#include "toolkit/platform/application.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QLineEdit>
#include <QtTest>

#include <optional>

using namespace SetupCtrls;

namespace {

// Looks up the Qt accessible interface that a screen reader would get for the object; with none it
// aborts the whole run through qFatal, so every caller may use the result without a null check.
QAccessibleInterface *accessible(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qFatal("no accessible interface for %s", object->metaObject()->className());
    return iface;
}

// The Name text is what a screen reader speaks first for the object; the lookup goes through
// accessible(), so an object without an interface ends the run.
QString name(QObject *object) { return accessible(object)->text(QAccessible::Name); }

// Reads the checked bit of the accessible state, which is what assistive technology sees, not the
// control's own flags.
bool checked(QObject *object) { return accessible(object)->state().checked; }

// Runs the named action as a screen reader does; fails when the object does not offer it.
bool act(QObject *object, const QString &action)
{
    // The action interface is optional, so its absence is treated like a missing action rather
    // than a crash.
    QAccessibleActionInterface *actions = accessible(object)->actionInterface();
    // False here lets a test assert that the action is offered at all; nothing is run in that
    // case.
    if (!actions || !actions->actionNames().contains(action))
        return false;
    // True only says the action was offered and run; what it changed is for the caller to check.
    actions->doAction(action);
    return true;
}

// The messages announced while it lives: each showing of a notification object, with its name, which
// is what a screen reader reads when such an object shows. (The accessibility event that goes with the
// showing needs a platform with accessibility: e2e_orca.sh hears it through Orca.)
class Listening : public QObject
{
public:
    // Filters the whole application, so Show events of every widget pass through here; the filter
    // lasts as long as this object does.
    Listening() { qApp->installEventFilter(this); }
    // Names in the order their objects showed; a sentence shown twice appears twice.
    QStringList announced;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only widgets count; Show events of other objects are passed over.
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(watched);
            // Any other widget showing, such as a popup or a jumper, adds nothing: only the
            // notification role is an announcement.
            if (iface && iface->role() == QAccessible::Notification)
                announced.append(iface->text(QAccessible::Name));
        }
        // Returning false lets every event reach its target unchanged; the filter only watches.
        return false;
    }
};

} // namespace

// Each test works on a fresh main form made in init and destroyed in cleanup, so pins, modes and
// focus never carry over between tests.
class TestAccessibility : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testing::registerAll(); }

    void init()
    {
        // A new form per test; tests such as the two-pin toggles rely on it starting in RS 232
        // Mode with every two-pin jumper open.
        m_form.reset(TMainForm::Create());
        TApplication::instance()->setMainForm(m_form.get());
        m_form->show();
        // Waits for the window to be on screen, so focus, geometry and hover tests act on a real
        // window.
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        // Polls, processing events, until both highlights report they are initialized; clicking or
        // pressing a highlight earlier would test a half-built board.
        QTRY_VERIFY(m_form->ModeHighlight0->Initialized() && m_form->USBHighlight->Initialized());
    }

    void cleanup()
    {
        // The application lets go of the form before it is destroyed, so it is never left holding
        // a deleted main form.
        TApplication::instance()->setMainForm(nullptr);
        m_form.reset();
    }

    // The main window reads as a Window named by its caption, and a highlight's popup as a Dialog
    // named by that highlight's title.
    void windowsAreFramesAndDialogsNamedByTheirCaptions()
    {
        QAccessibleInterface *main = accessible(m_form.get());
        QCOMPARE(main->role(), QAccessible::Window);
        QCOMPARE(main->text(QAccessible::Name), QStringLiteral("Setup"));
        // The popup exists only once opened: Popup() gives null before, as the disabled-highlight
        // test shows.
        m_form->USBHighlight->Click();
        TPopupForm *popup = m_form->USBHighlight->Popup();
        QVERIFY(popup);
        QCOMPARE(accessible(popup)->role(), QAccessible::Dialog);
        QCOMPARE(accessible(popup)->text(QAccessible::Name), QStringLiteral("USB Connector"));
    }

    // Each row gives a highlight's object name, the title it must be read by, and the start of its
    // description, which names the highlight's colour kind.
    void highlightsArePushButtonsNamedByTitleAndDescribedByKind_data()
    {
        QTest::addColumn<QString>("highlight");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("kind");
        QTest::newRow("mode") << "ModeHighlight2" << "Mode Settings" << "Yellow";
        QTest::newRow("LED") << "LEDHighlight1" << "LED info" << "Blue";
        QTest::newRow("USB") << "USBHighlight" << "USB Connector" << "Blue";
    }
    void highlightsArePushButtonsNamedByTitleAndDescribedByKind()
    {
        QFETCH(QString, highlight);
        QFETCH(QString, title);
        QFETCH(QString, kind);
        auto *h = m_form->findChild<TBoardHighlight *>(highlight);
        QAccessibleInterface *iface = accessible(h);
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(iface->text(QAccessible::Name), title);
        // Only the start of the description is fixed; on failure the whole description is printed.
        QVERIFY2(iface->text(QAccessible::Description).startsWith(kind), qPrintable(iface->text(QAccessible::Description)));
        // Checkable but not checked: the checked state is kept for a pinned popup, as the next
        // test shows.
        QVERIFY(iface->state().checkable);
        QVERIFY(!iface->state().checked);
        // Press is the one and only action offered.
        QCOMPARE(iface->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        // A hint, when the highlight has one, is its description.
        h->setToolTip(QStringLiteral("Where the jumpers sit"));
        QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Where the jumpers sit"));
        // A title with a mnemonic mark is read without it, as the popup's caption shows it.
        h->SetTitle(QStringLiteral("&Jumpers"));
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Jumpers"));
    }

    // A press through accessibility both opens and pins the popup, and checks the matching menu
    // item.
    void pressingAHighlightPinsItsGroupsPopupAndTheGroupReadsChecked()
    {
        TBoardHighlight *pressed = m_form->ModeHighlight2;
        QVERIFY(act(pressed, QAccessibleActionInterface::pressAction()));
        TPopupForm *popup = pressed->Popup();
        QVERIFY(popup && popup->isVisible());
        QVERIFY(pressed->Pinned());
        QVERIFY(m_form->findChild<TMenuItem *>(QStringLiteral("ModeSettings1"))->Checked());
        // All four mode highlights share one popup, so all read checked while it is pinned; the
        // LED and USB highlights stay unchecked.
        const QList<TBoardHighlight *> group{m_form->ModeHighlight0, m_form->ModeHighlight1, m_form->ModeHighlight2,
                                             m_form->ModeHighlight3};
        for (TBoardHighlight *member : group) {
            QVERIFY2(checked(member), qPrintable(member->objectName()));
        }
        QVERIFY(!checked(m_form->LEDHighlight0));
        QVERIFY(!checked(m_form->USBHighlight));

        // Closed, the popup keeps its pin mark until it shows again; the group no longer reads checked.
        popup->Close();
        for (TBoardHighlight *member : group) {
            QVERIFY(!checked(member));
        }
        // Shown again by hovering, not pinned: not checked.
        m_form->ModeHighlight0->MouseEnter(0);
        QVERIFY(popup->isVisible());
        // Visible but unpinned still reads unchecked: checked means pinned and shown.
        QVERIFY(!checked(m_form->ModeHighlight0));
    }

    // A disabled highlight still offers its press, so act() returns true, but the press opens
    // nothing and Popup() stays null.
    void aDisabledHighlightIgnoresItsPressAsItIgnoresClicks()
    {
        m_form->USBHighlight->setEnabled(false);
        QVERIFY(act(m_form->USBHighlight, QAccessibleActionInterface::pressAction()));
        QVERIFY(!m_form->USBHighlight->Popup());
    }

    // Role and set are stored as int and cast back in the test; set 0 is named channels C / D and
    // set 1 channels A / B.
    void twoPinJumpersAreCheckBoxesNamedByRowAndChannelPair_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("set");
        QTest::addColumn<QString>("name");
        using namespace channelmodes;
        const QList<QPair<Role, QString>> rows{
            {Tx, "485TX"}, {Rx, "485RX"}, {Term, "TERM"}, {TxRxPlus, "TxRx+"}, {TxRxMinus, "TxRx-"}};
        for (const auto &[role, row] : rows) {
            // For example the Tx row gives role Tx, set 0 and the name "485TX jumper, channels C /
            // D".
            QTest::addRow("%s C/D", qPrintable(row)) << int(role) << 0 << row + " jumper, channels C / D";
            QTest::addRow("%s A/B", qPrintable(row)) << int(role) << 1 << row + " jumper, channels A / B";
        }
    }
    void twoPinJumpersAreCheckBoxesNamedByRowAndChannelPair()
    {
        QFETCH(int, role);
        QFETCH(int, set);
        QFETCH(QString, name);
        TTwoJumper *jumper = m_form->TwoPinJumper(channelmodes::Role(role), set);
        QAccessibleInterface *iface = accessible(jumper);
        QCOMPARE(iface->role(), QAccessible::CheckBox);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QVERIFY(iface->state().checkable);
        // Checked follows Closed both before and after the flip, so the state is read from the
        // jumper each time, not cached.
        QCOMPARE(iface->state().checked, jumper->Closed());
        jumper->setClosed(!jumper->Closed());
        QCOMPARE(iface->state().checked, jumper->Closed());
        QCOMPARE(iface->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::toggleAction()});
    }

    // Each row closes one jumper, starting from RS 232 Mode with every two-pin jumper open, and
    // gives the mode that single closed jumper selects.
    void togglingATwoPinJumperDoesWhatAClickDoes_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("mode");
        using namespace channelmodes;
        // From RS 232 Mode, every two-pin jumper open.
        QTest::newRow("RX of C/D") << int(Rx) << 0 << int(RS485TwoWire);
        QTest::newRow("TX of A/B") << int(Tx) << 1 << int(RS485FourWire);
        QTest::newRow("TERM of C/D") << int(Term) << 0 << int(RS485FourWireTerm);
    }
    void togglingATwoPinJumperDoesWhatAClickDoes()
    {
        QFETCH(int, role);
        QFETCH(int, set);
        QFETCH(int, mode);
        TTwoJumper *jumper = m_form->TwoPinJumper(channelmodes::Role(role), set);
        // The jumper must start open, which holds only because init builds a fresh form in RS 232
        // Mode.
        QVERIFY(!jumper->Closed());
        QVERIFY(act(jumper, QAccessibleActionInterface::toggleAction()));
        QVERIFY(jumper->Closed());
        QVERIFY(checked(jumper));
        // The list index is compared with the mode's enum value, so the list's items must keep the
        // enum's order.
        QCOMPARE(m_form->ModeCombo->ItemIndex(), mode);
        // Both channel pairs show the mode's pattern from ModeTable after one jumper of one pair
        // changes.
        for (int s = 0; s < 2; ++s)
            QCOMPARE(m_form->ShownPattern(s), channelmodes::ModeTable[size_t(mode)]);
        // The list's accessible value is the chosen item's text, so the screen reader hears the
        // new mode.
        QCOMPARE(accessible(m_form->ModeCombo)->text(QAccessible::Value), m_form->ModeCombo->Items().at(mode));
    }

    // The mode jumper is a spin box from 0 to 2 whose value is its shunt position and whose one
    // action is press.
    void theModeJumperIsASpinBoxWhoseTextSaysWhereItsShuntSits()
    {
        TThreeJumper *jumper = m_form->ModeJumper(1);
        QAccessibleInterface *iface = accessible(jumper);
        QCOMPARE(iface->role(), QAccessible::SpinBox);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Mode jumper, channels A / B"));
        QCOMPARE(accessible(m_form->ModeJumper(0))->text(QAccessible::Name), QStringLiteral("Mode jumper, channels C / D"));
        QAccessibleValueInterface *value = iface->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->minimumValue().toInt(), 0);
        QCOMPARE(value->maximumValue().toInt(), 2);
        QCOMPARE(iface->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        // The text is what a screen reader reads of a spin box; it is not said again as a description.
        QAccessibleTextInterface *text = iface->textInterface();
        QVERIFY(text);
        QCOMPARE(iface->text(QAccessible::Description), QString());

        // Each press steps it as a click does, and the mode list follows.
        struct Step { TJumperState state; const char *text; int mode; };
        const Step steps[] = {{jsLeft, "232 side", channelmodes::RS232},
                              {jsRight, "422/485 side", channelmodes::RS422},
                              {jsOpen, "open", channelmodes::Disabled},
                              {jsLeft, "232 side", channelmodes::RS232}};
        // Step 0 checks the start without pressing; the three presses cycle left, right, open and
        // back to left, taking the mode from RS 232 to RS 422, to Disabled, and to RS 232 again.
        for (int i = 0; i < 4; ++i) {
            if (i > 0) {
                QVERIFY(act(jumper, QAccessibleActionInterface::pressAction()));
            }
            QCOMPARE(jumper->JumperState(), steps[i].state);
            // The value interface reports the jumper state's integer value.
            QCOMPARE(value->currentValue().toInt(), int(steps[i].state));
            QCOMPARE(iface->text(QAccessible::Value), QLatin1String(steps[i].text));
            // Reading the text up to characterCount and up to -1 must both give the whole text.
            QCOMPARE(text->text(0, text->characterCount()), QLatin1String(steps[i].text));
            QCOMPARE(text->text(0, -1), QLatin1String(steps[i].text));
            QCOMPARE(m_form->ModeCombo->ItemIndex(), steps[i].mode);
        }
        // Its value is not set from outside: that would bypass the mode logic.
        value->setCurrentValue(int(jsRight));
        QCOMPARE(jumper->JumperState(), jsLeft);
    }

    void aThreePinJumperWithoutNamesReadsItsPairsAsDrawnUpright()
    {
        // A jumper built on its own, with no names, starts open and reads its positions as left
        // and right pair.
        TThreeJumper jumper;
        QCOMPARE(shuntPositionText(&jumper), QStringLiteral("open"));
        jumper.setJumperState(jsLeft);
        QCOMPARE(shuntPositionText(&jumper), QStringLiteral("left pair"));
        jumper.setJumperState(jsRight);
        QCOMPARE(shuntPositionText(&jumper), QStringLiteral("right pair"));
    }

    // The mode list is named by its label, reads the current item as its value, and exposes two
    // children: the drop-down view first, then the line edit.
    void theModeListIsNamedByItsLabelAndReadsItsValue()
    {
        QAccessibleInterface *iface = accessible(m_form->ModeCombo);
        QCOMPARE(iface->role(), QAccessible::ComboBox);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Mode"));
        QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("RS 232 Mode"));
        QVERIFY(iface->state().editable);
        QCOMPARE(iface->childCount(), 2);
        QCOMPARE(iface->child(0)->object(), m_form->ModeCombo->view());
        QCOMPARE(iface->child(1)->object(), m_form->ModeCombo->lineEdit());
        QCOMPARE(iface->indexOfChild(iface->child(1)), 1);

        // An item longer than the field (a long translation): the field shows its start and the
        // tooltip shows it whole; the screen reader gets it whole as the value, under the same
        // name, and no description that says it again.
        TComboBox *combo = m_form->ModeCombo;
        const QString longItem = QStringLiteral("RS 485 Four Wire Mode with the termination resistors of both pairs in");
        // Asserting first that the item does not fit ensures the rest of the test really covers an
        // overflowing item.
        QVERIFY(!combo->TextFits(longItem));
        combo->setItems({QStringLiteral("RS 232 Mode"), longItem});
        combo->setItemIndex(1);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Mode"));
        QCOMPARE(iface->text(QAccessible::Value), longItem);
        QCOMPARE(iface->text(QAccessible::Description), QString());
        // The line edit child also reads the whole item, not the shortened text shown in the
        // field.
        QCOMPARE(iface->child(1)->text(QAccessible::Value), longItem);

        // Without a name of its own, a list takes its buddy label's text, mnemonic mark removed.
        TComboBox other(m_form->client());
        auto *label = new TLabel(m_form->client());
        label->setCaption(QStringLiteral("&Speed"));
        QCOMPARE(name(&other), QString());
        label->setBuddy(&other);
        QCOMPARE(name(&other), QStringLiteral("Speed"));
    }

    // Each row gives a control's rectangle among three fixed labels and the label text expected
    // beside it, empty when none is.
    void labelBesideTakesTheNearestLabelOnTheControlsRow_data()
    {
        QTest::addColumn<QRect>("control");
        QTest::addColumn<QString>("label");
        // Labels: "left" at (0, 50, 48, 17), "right" at (100, 48, 40, 17), "above" at (60, 20, 40, 17).
        QTest::newRow("right beside") << QRect(52, 50, 34, 16) << "left";
        // Moved to x 60, the control is 12 pixels from "left" and 6 from "right", so "right" wins.
        QTest::newRow("nearer on the right") << QRect(60, 52, 34, 16) << "right";
        // The control is 30 high; its middle at about y 74 lies below both labels, which end by y
        // 67, so neither is on its row.
        QTest::newRow("middle row outside every label") << QRect(58, 60, 34, 30) << "";
        QTest::newRow("too far from both") << QRect(200, 50, 34, 16) << "";
        // The "above" label sits within the control's horizontal span, over it rather than beside
        // it, so nothing is found.
        QTest::newRow("a label over the control is not beside it") << QRect(50, 20, 60, 16) << "";
    }
    void labelBesideTakesTheNearestLabelOnTheControlsRow()
    {
        QFETCH(QRect, control);
        QFETCH(QString, label);
        QWidget parent;
        const auto addLabel = [&](const QString &text, const QRect &bounds) {
            auto *l = new TLabel(&parent);
            l->setAutoSize(false);
            l->setCaption(text);
            l->setGeometry(bounds);
        };
        addLabel(QStringLiteral("left"), QRect(0, 50, 48, 17));
        addLabel(QStringLiteral("right"), QRect(100, 48, 40, 17));
        addLabel(QStringLiteral("above"), QRect(60, 20, 40, 17));
        QWidget widget(&parent);
        widget.setGeometry(control);
        QCOMPARE(tk::labelBeside(&widget), label);
        // The parent is a top-level window, which has no row, so the result is empty.
        QCOMPARE(tk::labelBeside(&parent), QString()); // a window has no row
    }

    // Opening a popup puts the focus on its first control: the mode list in the mode panel, Done
    // in the LED panel, which has no other control.
    void popupsOpenWithTheFocusOnTheirFirstControl()
    {
        // The mode panel's first control is its list; the LED panel has none, and Done takes it.
        m_form->ModeHighlight0->Click();
        TPopupForm *mode = m_form->ModeHighlight0->Popup();
        QCOMPARE(mode->focusWidget(), m_form->ModeCombo);
        m_form->LEDHighlight0->Click();
        TPopupForm *led = m_form->LEDHighlight0->Popup();
        QCOMPARE(led->focusWidget(), static_cast<QWidget *>(led->DoneButton));

        // The box is never shown, so the last field counts although it is not on screen: only
        // disabled or explicitly hidden children are skipped.
        QWidget box;
        auto *disabled = new QLineEdit(&box);
        disabled->setEnabled(false);
        auto *hidden = new QLineEdit(&box);
        hidden->hide();
        QCOMPARE(tk::firstFocusable(&box), nullptr);
        auto *field = new QLineEdit(&box);
        QCOMPARE(tk::firstFocusable(&box), field);
    }

    // The application reads as Application and is named by applicationName until a display name is
    // set through TApplication.
    void theApplicationIsNamedByItsHumanNameAndNoCaptionChanges()
    {
        QAccessibleInterface *application = accessible(qApp);
        QCOMPARE(application->role(), QAccessible::Application);
        const QString id = QCoreApplication::applicationName();
        QCOMPARE(application->text(QAccessible::Name), id); // no human name: Qt's own
        TApplication::instance()->setDisplayName(QStringLiteral("USB-PELLIX4 Settings Guide"));
        QCOMPARE(application->text(QAccessible::Name), QStringLiteral("USB-PELLIX4 Settings Guide"));
        // Still the root of the windows, and no caption carries the name.
        QVERIFY(application->indexOfChild(accessible(m_form.get())) >= 0);
        QCOMPARE(m_form->windowTitle(), QStringLiteral("Setup"));
        // Qt's own display name and the window caption stay as they were: only the accessible name
        // changes.
        QCOMPARE(QGuiApplication::applicationDisplayName(), id);
        // The name is cleared because the application outlives this test and the next ones must
        // see it without a display name.
        TApplication::instance()->setDisplayName(QString());
    }

    // From the mode list, Tab walks the jumpers in drawn order, the upside-down set 1 from its top
    // jumper down, and ends on the Previous button.
    void jumpersFollowTheModeListInTheKeyboardOrder()
    {
        m_form->ModeHighlight0->Click();
        TPopupForm *popup = m_form->ModeHighlight0->Popup();
                QCOMPARE(popup->focusWidget(), m_form->ModeCombo);
        using namespace channelmodes;
        const QList<QWidget *> order{
            m_form->ModeJumper(0), m_form->TwoPinJumper(Tx, 0), m_form->TwoPinJumper(Rx, 0),
            m_form->TwoPinJumper(Term, 0), m_form->TwoPinJumper(TxRxPlus, 0), m_form->TwoPinJumper(TxRxMinus, 0),
            // Set 1 is drawn upside down: its TxRx- jumper is the top one.
            m_form->TwoPinJumper(TxRxMinus, 1), m_form->TwoPinJumper(TxRxPlus, 1), m_form->TwoPinJumper(Term, 1),
            m_form->TwoPinJumper(Rx, 1), m_form->TwoPinJumper(Tx, 1), m_form->ModeJumper(1),
            popup->PreviousButton};
        QList<QWidget *> reached;
        for (int i = 0; i < order.size(); ++i) {
            // Each Tab goes to whichever widget has focus now, so the walk follows the popup's own
            // order.
            QTest::keyClick(popup->focusWidget(), Qt::Key_Tab);
            reached.append(popup->focusWidget());
        }
        QCOMPARE(reached, order);
        // One Backtab fewer than the list's length leads from the Previous button back to the
        // first jumper; one more returns to the mode list.
        for (int i = order.size() - 2; i >= 0; --i)
            QTest::keyClick(popup->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(popup->focusWidget(), order.first());
        QTest::keyClick(popup->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(popup->focusWidget(), m_form->ModeCombo);
    }

    // Each row gives a mode and its spoken sentence: closed jumpers are listed in a fixed order
    // with "and" before the last, or "all two-pin jumpers open" when none is closed.
    void theModeSentenceNamesTheClosedJumpersAndTheModeJumpersSide_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("sentence");
        using namespace channelmodes;
        const QString side = QStringLiteral("mode jumper on the 422/485 side.");
        QTest::newRow("RS 232") << int(RS232)
                                << "RS 232 Mode: all two-pin jumpers open, mode jumper on the 232 side.";
        QTest::newRow("RS 422") << int(RS422) << "RS 422 Mode: all two-pin jumpers open, " + side;
        QTest::newRow("two wire") << int(RS485TwoWire)
                                  << "RS 485 Two Wire Mode: close 485TX, 485RX, TxRx+ and TxRx-, " + side;
        QTest::newRow("two wire, terminated")
            << int(RS485TwoWireTerm) << "RS 485 Two Wire Mode-TERM: close 485TX, 485RX, TERM, TxRx+ and TxRx-, " + side;
        QTest::newRow("four wire") << int(RS485FourWire) << "RS 485 Four Wire Mode: close 485TX, " + side;
        QTest::newRow("four wire, terminated")
            << int(RS485FourWireTerm) << "RS 485 Four Wire Mode-TERM: close 485TX and TERM, " + side;
        QTest::newRow("disabled") << int(Disabled) << "Channel Disabled: all two-pin jumpers open, mode jumper open.";
    }
    void theModeSentenceNamesTheClosedJumpersAndTheModeJumpersSide()
    {
        QFETCH(int, mode);
        QFETCH(QString, sentence);
        m_form->ModeCombo->setItemIndex(mode);
        // The change handler is called directly so the jumpers and the summary follow the new
        // index.
        m_form->ModeComboChange(m_form->ModeCombo);
        QCOMPARE(m_form->ModeSummary(), sentence);
    }

    // Each row changes the mode a different way: Down in the list, Space on the C/D TX jumper, or
    // a click on the C/D mode jumper.
    void aModeChangeIsSaidOnceWhereverTheFocusIs_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("Down in the list") << "list" << "RS 422 Mode: all two-pin jumpers open, mode jumper on the 422/485 side.";
        QTest::newRow("Space on 485TX") << "key" << "RS 485 Four Wire Mode: close 485TX, mode jumper on the 422/485 side.";
        QTest::newRow("a click on the mode jumper")
            << "click" << "RS 422 Mode: all two-pin jumpers open, mode jumper on the 422/485 side.";
    }
    void aModeChangeIsSaidOnceWhereverTheFocusIs()
    {
        QFETCH(QString, how);
        QFETCH(QString, sentence);
        m_form->ModeHighlight0->Click();
        TPopupForm *popup = m_form->ModeHighlight0->Popup();
        // Opening the popup makes no announcement, so no notification object exists yet.
        QVERIFY(!tk::announcementOf(popup)); // nothing said on opening
        // Held in an optional so it can later be replaced through emplace, which drops the old
        // filter and starts an empty list.
        std::optional<Listening> listening(std::in_place);
        // This reference stays valid only until the emplace below destroys the first listener.
        const QStringList &announced = listening->announced;
        if (how == QLatin1String("list")) {
            QTest::keyClick(m_form->ModeCombo, Qt::Key_Down);
        } else if (how == QLatin1String("key")) {
            m_form->ModeTxJumper0->setFocus();
            QTest::keyClick(m_form->ModeTxJumper0, Qt::Key_Space);
        } else {
            // A click steps the mode jumper from the 232 side to the 422/485 side, giving RS 422,
            // and leaves the focus on the list.
            QTest::mouseClick(m_form->ModeModeJumper0, Qt::LeftButton, {}, QPoint(5, 5));
            QCOMPARE(popup->focusWidget(), m_form->ModeCombo);
        }
        // Exactly one sentence is said, whichever control had the focus.
        QCOMPARE(announced, QStringList{sentence});
        QWidget *notification = tk::announcementOf(popup);
        QVERIFY(notification);
        // The notification is zero-sized and takes no focus, so it is neither seen nor reached
        // with Tab.
        QCOMPARE(notification->size(), QSize(0, 0));
        QCOMPARE(notification->focusPolicy(), Qt::NoFocus);

        // Closing and opening the popup again does not repeat the last sentence.
        popup->Close();
        listening.emplace();
        m_form->ModeHighlight0->Click();
        QVERIFY(popup->isVisible());
        // Opening the popup again says nothing, though the last notification still exists.
        QCOMPARE(listening->announced, QStringList{});
    }

    // F1 opens help from any window of the guide because the shortcut is application-wide; the
    // action's text keeps the item's mnemonic mark.
    void theHelpItemCarriesF1ForEveryWindowOfTheGuide()
    {
        QAction *help = m_form->Howtousethisprogram1->action();
        QCOMPARE(help->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(help->shortcutContext(), Qt::ApplicationShortcut);
        QCOMPARE(m_form->Howtousethisprogram1->Caption(), QStringLiteral("H&ow to use this program"));
        QCOMPARE(help->text(), QStringLiteral("H&ow to use this program"));
    }

private:
    // Owned here; replaced in init and released in cleanup.
    std::unique_ptr<TMainForm> m_form;
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
