// SPDX-License-Identifier: MIT
// The radio panel: its creation values, Lines and FinalAnchors, the radio selection among the two-pin
// jumpers directly on it, and hiding itself once in a form designer.
#include "components/radiopanel.h"
#include "components/threejumper.h"
#include "components/twojumper.h"
#include "support/testsupport.h"
#include "toolkit/forms/anchors.h"

#include <QtTest>

using namespace SetupCtrls;

// Derived from the two-pin jumper: not a two-pin jumper for the panel's selection.
class TDerivedJumper : public TTwoJumper
{
    Q_OBJECT
public:
    using TTwoJumper::TTwoJumper;
};

class TestRadioPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testing::registerAll(); }
    void creationValues();
    void linesAreCopied();
    void finalAnchorsApplyOnlyInPopup();
    void clicks_data();
    void clicks();
    void selectionTouchesOnlyDirectTwoPinJumpers();
    void hidesItselfOnceInDesigner_data();
    void hidesItselfOnceInDesigner();
};

void TestRadioPanel::creationValues()
{
    // The panel still reports hidden after its parent is shown. A panel therefore stays invisible
    // until show() is called on it, as the other tests do.
    QWidget parent;
    auto *panel = new TRadioPanel(&parent);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QVERIFY(panel->isHidden());
    QCOMPARE(panel->size(), QSize(194, 100));
    QCOMPARE(panel->BevelOuter(), tk::bvNone);
    QCOMPARE(panel->BevelInner(), tk::bvNone);
    QCOMPARE(panel->MemoHeight(), 58);
    QCOMPARE(panel->FinalAnchors(), tk::akLeft | tk::akTop);
    // FinalAnchors and the anchors actually in force both start as left and top, so at first the
    // panel keeps its place and size when its parent resizes.
    QCOMPARE(tk::anchors(panel), tk::akLeft | tk::akTop);
    QCOMPARE(panel->RadioEnabled(), false);
    QCOMPARE(panel->Color(), tk::clBtnFace);
    QVERIFY(panel->Caption().isEmpty());
    QVERIFY(panel->Lines().isEmpty());
    QVERIFY(!panel->InPopup());
    QVERIFY(!panel->DesignHidden());
    QVERIFY(!panel->OnRadioChange && !panel->OnActivate && !panel->OnDeactivate);
}

void TestRadioPanel::linesAreCopied()
{
    TRadioPanel panel;
    QStringList lines{QStringLiteral("first"), QStringLiteral("second")};
    // setProperty returns true only when a writable property named Lines is declared, so this also
    // checks that the panel exposes it.
    QVERIFY(panel.setProperty("Lines", lines));
    // QStringList is implicitly shared, so editing the local list after the call detaches it. The
    // panel must keep its own copy, without the edited first entry or the added third one.
    lines[0] = QStringLiteral("changed");
    lines << QStringLiteral("third");
    QCOMPARE(panel.Lines(), (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
}

void TestRadioPanel::finalAnchorsApplyOnlyInPopup()
{
    QWidget window;
    auto *popup = new QWidget(&window);
    popup->resize(300, 200);
    auto *panel = new TRadioPanel(popup);
    panel->show();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const tk::TAnchors all = tk::akLeft | tk::akTop | tk::akRight | tk::akBottom;

    // Before the panel is in a popup, setFinalAnchors only records the value. The anchors in force
    // stay left and top, so growing the popup from 300 by 200 to 400 by 300 leaves the panel at
    // 194 by 100.
    panel->setFinalAnchors(all);
    QCOMPARE(panel->FinalAnchors(), all);
    QCOMPARE(tk::anchors(panel), tk::akLeft | tk::akTop);
    popup->resize(400, 300);
    QCOMPARE(panel->size(), QSize(194, 100));

    // What the popup builder does once it has taken the panel.
    tk::setAnchors(panel, panel->FinalAnchors());
    // From here on the panel follows the popup's growth. Going from 400 by 300 to 450 by 350 adds
    // 50 on each side, so with all four anchors the panel grows from 194 by 100 to 244 by 150.
    panel->setInPopup();
    popup->resize(450, 350);
    QCOMPARE(panel->size(), QSize(244, 150));

    const tk::TAnchors leftTopRight = tk::akLeft | tk::akTop | tk::akRight;
    // Once InPopup is set, setFinalAnchors also applies the anchors at once, not only stores them.
    panel->setFinalAnchors(leftTopRight);
    QCOMPARE(tk::anchors(panel), leftTopRight);
    // Width grows by 100 to 344 because right is anchored; height stays 150 because bottom is not.
    popup->resize(550, 450);
    QCOMPARE(panel->size(), QSize(344, 150)); // stretches to the right only
}

void TestRadioPanel::clicks_data()
{
    QTest::addColumn<bool>("radioEnabled");
    QTest::addColumn<QString>("closedBefore"); // the two-pin jumpers A, B, C that are closed
    QTest::addColumn<QString>("click");        // A, B, C or T (the three-pin jumper)
    QTest::addColumn<QString>("closedAfter");
    QTest::addColumn<QStringList>("log");      // what the handlers saw, in order

    // In the rows given: with radio off a click just toggles the clicked jumper. With radio on,
    // only the clicked two-pin jumper ends up closed, and the change handler runs before the
    // jumper's own click handler. A change is reported unless all jumpers were open.
    QTest::newRow("radio off: toggles only the clicked jumper")
        << false << "A" << "B" << "AB" << QStringList{"click B closed"};
    QTest::newRow("radio off: opens a closed jumper")
        << false << "A" << "A" << "" << QStringList{"click A open"};
    QTest::newRow("all open: closes it without a change event")
        << true << "" << "B" << "B" << QStringList{"click B closed"};
    QTest::newRow("A closed, B clicked: B closed, A opened, one change")
        << true << "A" << "B" << "B" << QStringList{"change B", "click B closed"};
    QTest::newRow("A closed, A clicked again: stays closed, change reported")
        << true << "A" << "A" << "A" << QStringList{"change A", "click A closed"};
    QTest::newRow("A and C closed, C clicked: only C stays")
        << true << "AC" << "C" << "C" << QStringList{"change C", "click C closed"};
    // A click on the three-pin jumper reaches only its own handler and leaves the two-pin jumpers
    // as they were.
    QTest::newRow("three-pin jumper clicked: no selection")
        << true << "A" << "T" << "A" << QStringList{"click T"};
}

void TestRadioPanel::clicks()
{
    QFETCH(bool, radioEnabled);
    QFETCH(QString, closedBefore);
    QFETCH(QString, click);
    QFETCH(QString, closedAfter);
    QFETCH(QStringList, log);

    QWidget window;
    auto *panel = new TRadioPanel(&window);
    panel->setRadioEnabled(radioEnabled);
    panel->show();
    // A QMap keeps its keys sorted, so the closed names collected below come out in the order A,
    // B, C, which is how closedAfter is spelled.
    QMap<QString, TTwoJumper *> jumpers;
    QStringList seen;
    for (const QString &name : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}) {
        auto *jumper = new TTwoJumper(panel);
        jumper->setObjectName(name);
        jumper->move(0, 20 * jumpers.size());
        jumper->setClosed(closedBefore.contains(name));
        // The handler checks that the sender is the jumper itself and logs the state it sees,
        // which is already the state after the click: B, open before, logs closed.
        jumper->OnClick = [&seen, jumper](QObject *sender) {
            QCOMPARE(sender, jumper);
            seen << QStringLiteral("click %1 %2").arg(jumper->objectName(), jumper->Closed() ? "closed" : "open");
        };
        jumpers.insert(name, jumper);
    }
    auto *three = new TThreeJumper(panel);
    three->move(60, 0);
    // The three-pin jumper starts at jsLeft; the final check expects jsRight only when it was the
    // one clicked.
    three->setJumperState(jsLeft);
    three->OnClick = [&seen](QObject *) { seen << QStringLiteral("click T"); };
    panel->OnRadioChange = [&seen](QObject *sender) { seen << QStringLiteral("change %1").arg(sender->objectName()); };
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // static_cast gives both branches of the conditional the same QWidget pointer type.
    QWidget *target = click == QLatin1String("T") ? static_cast<QWidget *>(three) : jumpers.value(click);
    // The click point is in the target's own coordinates, so where the jumper sits on the panel
    // does not matter.
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(5, 5));

    QString closed;
    for (auto it = jumpers.cbegin(); it != jumpers.cend(); ++it)
        if (it.value()->Closed())
            closed += it.key();
    QCOMPARE(closed, closedAfter);
    QCOMPARE(seen, log);
    QCOMPARE(three->JumperState(), click == QLatin1String("T") ? jsRight : jsLeft);
}

void TestRadioPanel::selectionTouchesOnlyDirectTwoPinJumpers()
{
    // The panel has no parent here; the jumpers and the inner widget are its children and go with
    // it at the end of the function.
    TRadioPanel panel;
    panel.setRadioEnabled(true);
    auto *a = new TTwoJumper(&panel);
    a->setClosed(true);
    auto *derived = new TDerivedJumper(&panel);
    derived->setClosed(true);
    auto *inner = new QWidget(&panel);
    auto *nested = new TTwoJumper(inner);
    nested->setClosed(true);
    auto *three = new TThreeJumper(&panel);
    three->setJumperState(jsRight);
    QObjectList changes;
    panel.OnRadioChange = [&](QObject *sender) { changes << sender; };

    // The closed derived and nested jumpers are no members of the group: nothing changes.
    panel.SelectJumper(a);
    QVERIFY(a->Closed());
    QVERIFY(derived->Closed());
    QVERIFY(nested->Closed());
    QCOMPARE(three->JumperState(), jsRight);
    // Selecting a, which is already the only closed member, reports no change.
    QVERIFY(changes.isEmpty());

    // Selecting one of them opens the group and leaves it alone.
    panel.SelectJumper(derived);
    // The derived jumper is not a member, yet selecting it opens the members, here a, and the
    // change handler receives the derived jumper as sender.
    QVERIFY(!a->Closed());
    QVERIFY(derived->Closed());
    QCOMPARE(changes, QObjectList{derived});
}

void TestRadioPanel::hidesItselfOnceInDesigner_data()
{
    QTest::addColumn<bool>("designing");
    QTest::newRow("in the designer") << true;
    QTest::newRow("at run time") << false;
}

void TestRadioPanel::hidesItselfOnceInDesigner()
{
    QFETCH(bool, designing);

    QWidget form;
    form.resize(300, 200);
    auto *panel = new TRadioPanel(&form);
    panel->setDesigning(designing);
    // Counts the panel's paints so the test can wait until it has been painted.
    testing::PaintCounter paints(panel);
    panel->show();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Visibility is looked at only once the panel has been painted. In the designer the panel is
    // hidden by then and DesignHidden is true; at run time it stays shown and DesignHidden stays
    // false.
    QTRY_VERIFY(paints.count > 0);
    QCOMPARE(panel->isVisible(), !designing);
    QCOMPARE(panel->DesignHidden(), designing);

    // Shown again, it stays.
    const int before = paints.count;
    // Showing and repainting it again must not hide it a second time. The panel stays visible and
    // DesignHidden keeps its value in both rows.
    panel->show();
    panel->update();
    QTRY_VERIFY(paints.count > before);
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->DesignHidden(), designing);
}

QTEST_MAIN(TestRadioPanel)
#include "tst_radiopanel.moc"
