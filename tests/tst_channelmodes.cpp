// SPDX-License-Identifier: MIT
// The channel mode logic of the mode panel, on the main window built from its description: the mode
// list sets both jumper blocks, a click on a jumper sets the jumpers that go with it and selects the
// mode they show, and both stay in step through any sequence of clicks and choices.
#include "app/mainform.h"
#include "support/testsupport.h"
#include "toolkit/input/loader.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QtTest>

using namespace channelmodes;
using SetupCtrls::jsLeft;
using SetupCtrls::jsOpen;
using SetupCtrls::jsRight;

Q_DECLARE_METATYPE(channelmodes::Role)

namespace {
// Sets a property of the named component anywhere in a window's description.
bool setComponentProperty(QJsonObject &node, const QString &name, const QString &property, const QJsonValue &value)
{
    if (node.value(QStringLiteral("name")).toString() == name) {
        QJsonObject properties = node.value(QStringLiteral("properties")).toObject();
        properties.insert(property, value);
        node.insert(QStringLiteral("properties"), properties);
        return true;
    }
    QJsonArray components = node.value(QStringLiteral("components")).toArray();
    for (qsizetype i = 0; i < components.size(); ++i) {
        QJsonObject child = components.at(i).toObject();
        if (setComponentProperty(child, name, property, value)) {
            components.replace(i, child);
            node.insert(QStringLiteral("components"), components);
            return true;
        }
    }
    return false;
}

const char *roleName(Role role)
{
    static const char *const names[] = {"mode", "TX", "RX", "TERM", "TxRx+", "TxRx-"};
    return names[role];
}

// The board's mode table, written out on its own: the list item and the jumpers that put a channel
// into that mode (two-pin jumpers closed or open).
constexpr bool closed = true;
constexpr bool opened = false;
struct ModeRow
{
    const char *item;
    SetupCtrls::TJumperState mode;
    bool tx, rx, term, txRxPlus, txRxMinus;
};
const ModeRow modeRows[] = {
    // item                         mode     TX      RX      TERM    TxRx+   TxRx-
    {"RS 232 Mode",                 jsLeft,  opened, opened, opened, opened, opened},
    {"RS 422 Mode",                 jsRight, opened, opened, opened, opened, opened},
    {"RS 485 Two Wire Mode",        jsRight, closed, closed, opened, closed, closed},
    {"RS 485 Two Wire Mode-TERM",   jsRight, closed, closed, closed, closed, closed},
    {"RS 485 Four Wire Mode",       jsRight, closed, opened, opened, opened, opened},
    {"RS 485 Four Wire Mode-TERM",  jsRight, closed, opened, closed, opened, opened},
    {"Channel Disabled",            jsOpen,  opened, opened, opened, opened, opened},
};
constexpr int rowCount = int(std::size(modeRows));

// What the drawn jumpers of one set differ in from a row of the table, read from the jumpers by
// their names; empty when they show the row.
QString differences(const TMainForm *form, int set, const ModeRow &row)
{
    QString out;
    const auto *mode = form->findChild<const TThreeJumper *>(QStringLiteral("ModeModeJumper%1").arg(set));
    if (!mode)
        return QStringLiteral("no ModeModeJumper%1").arg(set);
    if (mode->JumperState() != row.mode)
        out += QStringLiteral(" ModeModeJumper%1 at %2 not %3;").arg(set).arg(int(mode->JumperState())).arg(int(row.mode));
    const std::pair<const char *, bool> twoPin[] = {{"Tx", row.tx},       {"Rx", row.rx},
                                                    {"Term", row.term},   {"TxRxPlus", row.txRxPlus},
                                                    {"TxRxMinus", row.txRxMinus}};
    for (const auto &[role, expected] : twoPin) {
        const QString name = QStringLiteral("Mode%1Jumper%2").arg(QLatin1String(role)).arg(set);
        const auto *jumper = form->findChild<const TTwoJumper *>(name);
        if (!jumper)
            out += QStringLiteral(" no %1;").arg(name);
        else if (jumper->Closed() != expected)
            out += QStringLiteral(" %1 %2;").arg(name, jumper->Closed() ? QStringLiteral("closed") : QStringLiteral("open"));
    }
    return out;
}

// The row of the table that the jumpers of one set show, or -1.
int rowShown(const TMainForm *form, int set)
{
    for (int row = 0; row < rowCount; ++row)
        if (differences(form, set, modeRows[row]).isEmpty())
            return row;
    return -1;
}
} // namespace

class TestChannelModes : public QObject
{
    Q_OBJECT
    std::unique_ptr<TMainForm> form;
    int listChanges = 0;

    // The user's choice of an item in the list.
    void choose(int index)
    {
        form->ModeCombo->setCurrentIndex(index);
        emit form->ModeCombo->activated(index);
    }

    // Puts the panel into a mode through the list, as a user would.
    void startFrom(int row)
    {
        choose(row);
        verifyJumpers(form.get(), row);
    }

    void click(Role role, int set)
    {
        if (role == Mode)
            form->ModeJumper(set)->Click();
        else
            form->TwoPinJumper(role, set)->Click();
    }

    // Both jumper sets show the row of the table.
    static void verifyJumpers(const TMainForm *target, int row)
    {
        for (int set = 0; set < 2; ++set) {
            const QString diff = differences(target, set, modeRows[row]);
            QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("set %1 does not show \"%2\":%3")
                                                    .arg(set).arg(QLatin1String(modeRows[row].item), diff)));
        }
    }

    // Both jumper sets show the row, and the list has its item selected.
    void verifyShows(int row)
    {
        verifyJumpers(form.get(), row);
        QCOMPARE(form->ModeCombo->ItemIndex(), row);
        QCOMPARE(form->ModeCombo->currentText(), QLatin1String(modeRows[row].item));
    }

private slots:
    void initTestCase()
    {
        testing::registerAll();
        form.reset(TMainForm::Create());
        // Count the list's change events without changing what they do.
        const tk::TNotifyEvent original = form->ModeCombo->OnChange;
        form->ModeCombo->OnChange = [this, original](QObject *sender) {
            ++listChanges;
            original(sender);
        };
    }
    void cleanupTestCase() { form.reset(); }

    void startsOnRs232WithoutAListChange()
    {
        std::unique_ptr<TMainForm> fresh(TMainForm::Create());
        QCOMPARE(fresh->ModeCombo->ItemIndex(), int(RS232));
        verifyJumpers(fresh.get(), RS232);

        // The window's description with one jumper declared closed: the create handler selects the
        // first mode without setting any jumper to it, so that jumper stays as declared.
        QFile file(QStringLiteral(":/mainwindow.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
        QVERIFY(setComponentProperty(root, QStringLiteral("ModeTxJumper0"), QStringLiteral("Closed"), true));
        std::unique_ptr<TMainForm> edited(new TMainForm);
        tk::loadForm(edited.get(), QJsonDocument(root).toJson(), QStringLiteral("mainwindow.json with TX closed"));
        QVERIFY(edited->ModeTxJumper0->Closed());
        QVERIFY(!edited->ModeTxJumper1->Closed());
        QCOMPARE(edited->ModeCombo->ItemIndex(), int(RS232));
        QCOMPARE(edited->ModeCombo->currentText(), QStringLiteral("RS 232 Mode"));
    }

    void theListHoldsTheSevenModesInOrder()
    {
        QCOMPARE(form->ModeCombo->count(), rowCount);
        for (int row = 0; row < rowCount; ++row)
            QCOMPARE(form->ModeCombo->itemText(row), QLatin1String(modeRows[row].item));
    }

    void choosingAnItemSetsItsRowInBothSets_data()
    {
        QTest::addColumn<int>("row");
        for (int row = 0; row < rowCount; ++row)
            QTest::newRow(modeRows[row].item) << row;
    }

    void choosingAnItemSetsItsRowInBothSets()
    {
        QFETCH(int, row);
        startFrom(row == RS485TwoWireTerm ? RS232 : RS485TwoWireTerm); // a different pattern before
        choose(row);
        verifyShows(row);
    }

    void clickRules_data()
    {
        QTest::addColumn<Role>("role");
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("expected");
        struct Case
        {
            const char *what;
            Role role;
            int from;
            int expected;
        };
        const Case cases[] = {
            {"mode now jsLeft", Mode, Disabled, RS232},
            {"mode now jsRight", Mode, RS232, RS422},
            {"mode now jsOpen", Mode, RS422, Disabled},
            {"mode now jsOpen from two-wire with TERM opens every jumper", Mode, RS485TwoWireTerm, Disabled},
            {"TX now closed", Tx, RS422, RS485FourWire},
            {"TX now closed from a disabled channel", Tx, Disabled, RS485FourWire},
            {"TX now open keeps the mode jumper", Tx, RS485FourWire, RS422},
            {"TX now open from two-wire", Tx, RS485TwoWire, RS422},
            {"RX now closed", Rx, RS485FourWire, RS485TwoWire},
            {"RX now open", Rx, RS485TwoWire, RS485FourWire},
            {"RX now open from two-wire with TERM opens TERM", Rx, RS485TwoWireTerm, RS485FourWire},
            {"TxRx+ now closed from four-wire with TERM opens TERM", TxRxPlus, RS485FourWireTerm, RS485TwoWire},
            {"TxRx+ now open", TxRxPlus, RS485TwoWire, RS485FourWire},
            {"TxRx- now closed from RS 232", TxRxMinus, RS232, RS485TwoWire},
            {"TxRx- now open", TxRxMinus, RS485TwoWireTerm, RS485FourWire},
            {"TERM now closed on two-wire", Term, RS485TwoWire, RS485TwoWireTerm},
            {"TERM now closed on four-wire", Term, RS485FourWire, RS485FourWireTerm},
            {"TERM now closed from RS 232", Term, RS232, RS485FourWireTerm},
            {"TERM now open on two-wire", Term, RS485TwoWireTerm, RS485TwoWire},
            {"TERM now open on four-wire", Term, RS485FourWireTerm, RS485FourWire},
        };
        for (const Case &c : cases)
            for (int set = 0; set < 2; ++set)
                QTest::newRow(qPrintable(QStringLiteral("%1, set %2").arg(QLatin1String(c.what)).arg(set)))
                    << c.role << set << c.from << c.expected;
    }

    void clickRules()
    {
        QFETCH(Role, role);
        QFETCH(int, set);
        QFETCH(int, from);
        QFETCH(int, expected);
        startFrom(from);
        const int changesBefore = listChanges;
        click(role, set);
        verifyShows(expected);
        QVERIFY2(listChanges == changesBefore, "a jumper click raised the list's change event");
    }

    void modeJumperCyclesThroughTheThreeModes()
    {
        startFrom(RS232);
        click(Mode, 0);
        verifyShows(RS422);
        click(Mode, 1);
        verifyShows(Disabled);
        click(Mode, 0);
        verifyShows(RS232);
    }

    void textThatNamesNoModeChangesNothing()
    {
        startFrom(RS485TwoWire);
        QLineEdit *edit = form->ModeCombo->lineEdit();
        edit->setText(QStringLiteral("RS 485 Two"));
        emit edit->textEdited(edit->text());
        QCOMPARE(form->ModeCombo->ItemIndex(), -1);
        verifyJumpers(form.get(), RS485TwoWire);
        // Text that names a mode exactly chooses it.
        edit->setText(QStringLiteral("Channel Disabled"));
        emit edit->textEdited(edit->text());
        verifyJumpers(form.get(), Disabled);
    }

    void anySequenceKeepsTheJumpersAndTheListInStep()
    {
        std::unique_ptr<TMainForm> fresh(TMainForm::Create());
        form.swap(fresh);
        QRandomGenerator random(20261211);
        for (int step = 0; step < 4000; ++step) {
            const int action = int(random.bounded(13));
            QString what;
            if (action == 12) {
                const int row = int(random.bounded(rowCount));
                choose(row);
                what = QStringLiteral("choose %1").arg(row);
            } else {
                const Role role = Role(action % RoleCount);
                const int set = action / RoleCount;
                click(role, set);
                what = QStringLiteral("click %1 of set %2").arg(QLatin1String(roleName(role))).arg(set);
            }
            const int row = rowShown(form.get(), 0);
            QVERIFY2(row >= 0, qPrintable(QStringLiteral("no mode shown after step %1: %2").arg(step).arg(what)));
            QVERIFY2(rowShown(form.get(), 1) == row, qPrintable(QStringLiteral("sets differ after step %1: %2").arg(step).arg(what)));
            QVERIFY2(form->ModeCombo->ItemIndex() == row, qPrintable(QStringLiteral("list not in step after step %1: %2").arg(step).arg(what)));
        }
        form.swap(fresh);
    }
};

QTEST_MAIN(TestChannelModes)
#include "tst_channelmodes.moc"
