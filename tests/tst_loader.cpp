// SPDX-License-Identifier: MIT
// The declared-content reader: creation in declaration order with values and nesting, references
// resolved once everything exists, handlers bound by name, the create handler last, and faults that
// name their place in the description.
#include "components/boardhighlight.h"
#include "components/boardimage.h"
#include "support/testsupport.h"
#include "toolkit/controls/button.h"
#include "toolkit/controls/label.h"
#include "toolkit/error.h"
#include "toolkit/forms/anchors.h"
#include "toolkit/forms/form.h"
#include "toolkit/forms/mainmenu.h"
#include "toolkit/forms/menuitem.h"
#include "toolkit/input/loader.h"
#include "toolkit/platform/application.h"

#include <QtTest>

// Test window whose MEMBER properties Label1 and Board are filled when the components of those
// names are made, and whose Q_INVOKABLE methods are the handlers that descriptions name; the
// string a handler is called by has to match the method name.
class TTestForm : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TLabel *Label1 MEMBER Label1)
    Q_PROPERTY(TBoardImage *Board MEMBER Board)
public:
    using TForm::TForm;
    // Board is required: the "declared component missing" row shows the reader faults when no
    // component named Board is described.
    TLabel *Label1 = nullptr;
    TBoardImage *Board = nullptr;

    // What the create handler saw.
    bool createdWithEverything = false;
    // Starts true, so the test only passes once FormCreate has actually run and found the form not
    // yet the main form.
    bool mainFormKnownInCreate = true;
    QList<QObject *> clicks;

    // Records whether, by the time the create handler runs, every value and reference is in place:
    // the label's caption, Board's First pointing at Spot2 (declared later than First is set), the
    // board's one-item menu (declared after the board), and the board no longer loading.
    Q_INVOKABLE void FormCreate(QObject *Sender)
    {
        // Checked here because the create handler has to run before the application makes this
        // form its main form.
        mainFormKnownInCreate = TApplication::instance()->MainForm() == this;
        createdWithEverything = Sender == this && Label1 && Label1->Caption() == QLatin1String("Hello") && Board
                             && Board->First() && Board->First()->objectName() == QLatin1String("Spot2")
                             && Board->Menu() && Board->Menu()->Items()->Count() == 1 && !Board->loading();
    }
    // Stores the sender so the test can check it was the button that was clicked.
    Q_INVOKABLE void ButtonClick(QObject *Sender) { clicks << Sender; }

    // The mouse events, in the order they came.
    QStringList mouse;
    Q_INVOKABLE void BoardClick(QObject *Sender) { mouse << QStringLiteral("click %1").arg(Sender->objectName()); }
    Q_INVOKABLE void BoardDblClick(QObject *Sender) { mouse << QStringLiteral("double %1").arg(Sender->objectName()); }
    // Button is formatted as a number (0 for left and 1 for right in the expected trace), and
    // Shift as its flag bits.
    Q_INVOKABLE void AnyMouseDown(QObject *Sender, tk::TMouseButton Button, tk::TShiftState Shift, int X, int Y)
    {
        mouse << QStringLiteral("down %1 %2 %3 %4,%5").arg(Sender->objectName()).arg(Button).arg(Shift.toInt()).arg(X).arg(Y);
    }
    Q_INVOKABLE void AnyMouseUp(QObject *Sender, tk::TMouseButton Button, tk::TShiftState Shift, int X, int Y)
    {
        mouse << QStringLiteral("up %1 %2 %3 %4,%5").arg(Sender->objectName()).arg(Button).arg(Shift.toInt()).arg(X).arg(Y);
    }
    Q_INVOKABLE void AnyMouseMove(QObject *Sender, tk::TShiftState Shift, int X, int Y)
    {
        mouse << QStringLiteral("move %1 %2 %3,%4").arg(Sender->objectName()).arg(Shift.toInt()).arg(X).arg(Y);
    }
};

namespace {
// Board is declared before Menu1 and sets First to Spot2 before Spot2 exists, so loading it only
// succeeds if references are resolved after everything has been created.
const char *const goodDescription = R"({
  "class": "TTestForm",
  "properties": { "Caption": "Test window", "Left": 10, "Top": 20, "Width": 300, "Height": 200,
                  "Color": 16777215, "Menu": "Menu1", "OnCreate": "FormCreate" },
  "components": [
    { "class": "TBoardImage", "name": "Board",
      "properties": { "Left": 5, "Top": 6, "Width": 100, "Height": 90, "First": "Spot2", "Menu": "Menu1",
                      "AutoSize": false },
      "components": [
        { "class": "TBoardHighlight", "name": "Spot1", "properties": { "Left": 1, "Top": 2, "Width": 30, "Height": 31 } },
        { "class": "TBoardHighlight", "name": "Spot2", "properties": { "Left": 40, "Top": 2, "Width": 30, "Height": 31 } }
      ] },
    { "class": "TLabel", "name": "Label1",
      "properties": { "Left": 7, "Top": 100, "Width": 48, "Height": 17, "AutoSize": false, "Caption": "Hello",
                      "Alignment": "taRightJustify", "Layout": "tlCenter", "TabOrder": 2 } },
    { "class": "TButton", "name": "Button1",
      "properties": { "Left": 7, "Top": 130, "Width": 75, "Height": 25, "Caption": "Go", "OnClick": "ButtonClick",
                      "Anchors": ["akRight", "akBottom"] } },
    { "class": "TMainMenu", "name": "Menu1",
      "components": [
        { "class": "TMenuItem", "name": "File1", "properties": { "Caption": "&File" },
          "components": [ { "class": "TMenuItem", "name": "Exit1", "properties": { "Caption": "E&xit" } } ] }
      ] }
  ]
})";
} // namespace

class TestLoader : public QObject
{
    Q_OBJECT
private slots:
    // Called once before any test loads a description.
    void initTestCase() { testing::registerAll(); }

    void buildsComponentsInOrderWithTheirValuesAndNesting()
    {
        TTestForm form;
        tk::loadForm(&form, goodDescription, "test.json");
        QCOMPARE(form.Caption(), QStringLiteral("Test window"));
        QCOMPARE(QRect(form.Left(), form.Top(), form.Width(), form.Height()), QRect(10, 20, 300, 200));
        QStringList order;
        for (QWidget *w : form.Controls())
            order << w->objectName();
        // Menu1 is not a control, so only the three widgets appear, in declaration order.
        QCOMPARE(order, (QStringList{"Board", "Label1", "Button1"}));
        QVERIFY(form.Board);
        QCOMPARE(form.Board->geometry(), QRect(5, 6, 100, 90));
        QStringList spots;
        // children() also holds non-widget objects, so only widgets are kept.
        for (QObject *child : form.Board->children())
            if (child->isWidgetType())
                spots << child->objectName();
        QCOMPARE(spots, (QStringList{"Spot1", "Spot2"}));
        QCOMPARE(form.Label1->geometry(), QRect(7, 100, 48, 17));
        QCOMPARE(form.Label1->Alignment(), tk::taRightJustify);
        // taRightJustify together with tlCenter becomes Qt's right and vertically centred flags.
        QCOMPARE(form.Label1->alignment(), Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(form.Label1->property("TabOrder").toInt(), 2);
        QCOMPARE(tk::anchors(form.findChild<TButton *>("Button1")), tk::akRight | tk::akBottom);
        auto *menu = form.findChild<TMainMenu *>("Menu1");
        QCOMPARE(form.Menu(), menu);
        // Items() is the menu's root; its first item is File1, and File1's first item is Exit1.
        QCOMPARE(menu->Items()->Items(0)->Items(0)->objectName(), QStringLiteral("Exit1"));
    }

    void createHandlerRunsLastAndBeforeTheWindowIsTheMainWindow()
    {
        TTestForm form;
        tk::loadForm(&form, goodDescription, "test.json");
        QVERIFY(form.createdWithEverything);
        QVERIFY(!form.mainFormKnownInCreate);
    }

    void handlersAreBoundByName()
    {
        TTestForm form;
        tk::loadForm(&form, goodDescription, "test.json");
        auto *button = form.findChild<TButton *>("Button1");
        // Clicking the button reaches the form's ButtonClick, bound by the "OnClick":
        // "ButtonClick" entry.
        button->click();
        QCOMPARE(form.clicks, QList<QObject *>{button});
    }

    void mouseEventsAreBoundByNameAndRaisedWithButtonKeysAndPlace()
    {
        // Board covers (0,0) to (100,90) and Spot sits at (50,50) inside it, so all the board
        // presses below stay clear of Spot; Spot has only down and up handlers.
        const QByteArray description = R"({
          "class": "TTestForm",
          "components": [
            { "class": "TBoardImage", "name": "Board",
              "properties": { "Left": 0, "Top": 0, "Width": 100, "Height": 90, "AutoSize": false, "CenterOnForm": false,
                              "OnClick": "BoardClick", "OnDblClick": "BoardDblClick", "OnMouseDown": "AnyMouseDown",
                              "OnMouseUp": "AnyMouseUp", "OnMouseMove": "AnyMouseMove" },
              "components": [
                { "class": "TBoardHighlight", "name": "Spot",
                  "properties": { "Left": 50, "Top": 50, "Width": 30, "Height": 30, "CreatePopup": false,
                                  "OnMouseDown": "AnyMouseDown", "OnMouseUp": "AnyMouseUp" } }
              ] },
            { "class": "TLabel", "name": "Label1" }
          ]
        })";
        TTestForm form;
        tk::loadForm(&form, description, "test.json");
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QWidget *board = form.Board;
        QVERIFY(board->hasMouseTracking()); // it has a move handler
        QTest::mousePress(board, Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 20));
        QTest::mouseMove(board, QPoint(12, 22));
        QTest::mouseRelease(board, Qt::LeftButton, Qt::ShiftModifier, QPoint(12, 22));
        // A double click: press, release, the second press reported as a double click, release.
        QTest::mouseClick(board, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // The second press is sent as a MouseButtonDblClick event by hand, which is how the
        // platform reports a second press that falls within the double-click interval.
        QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(5, 5), board->mapToGlobal(QPointF(5, 5)),
                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(board, &second);
        QTest::mouseRelease(board, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mousePress(board, Qt::RightButton, Qt::ControlModifier, QPoint(30, 40));
        QTest::mouseRelease(board, Qt::RightButton, Qt::ControlModifier, QPoint(30, 40));
        // Released outside: no click.
        QTest::mousePress(board, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        // (150,1) lies beyond the board's width of 100, so the press and release are reported but
        // no click is.
        QTest::mouseRelease(board, Qt::LeftButton, Qt::NoModifier, QPoint(150, 1));
        QWidget *spot = form.Board->findChild<QWidget *>(QStringLiteral("Spot"));
        // Only Spot's handlers are raised, with Spot's own coordinates; the board records nothing
        // for a click on its child.
        QTest::mouseClick(spot, Qt::LeftButton, Qt::NoModifier, QPoint(3, 4));
        const int shift = tk::ssShift, left = tk::ssLeft, ctrl = tk::ssCtrl, right = tk::ssRight, dbl = tk::ssDouble;
        // Down reports the pressed button in the shift state as well as the keys, while up reports
        // only the keys, since the button is already released; click comes before up. For example,
        // a Shift+left press at (10,20) gives shift|left, and its release gives shift alone. A
        // double-click press adds ssDouble and raises double instead of click.
        const QStringList expected{
            QStringLiteral("down Board 0 %1 10,20").arg(shift | left),
            QStringLiteral("move Board %1 12,22").arg(left),
            QStringLiteral("click Board"),
            QStringLiteral("up Board 0 %1 12,22").arg(shift),
            QStringLiteral("down Board 0 %1 5,5").arg(left), QStringLiteral("click Board"),
            QStringLiteral("up Board 0 0 5,5"), QStringLiteral("down Board 0 %1 5,5").arg(left | dbl),
            QStringLiteral("double Board"), QStringLiteral("up Board 0 0 5,5"),
            QStringLiteral("down Board 1 %1 30,40").arg(ctrl | right), QStringLiteral("up Board 1 %1 30,40").arg(ctrl),
            QStringLiteral("down Board 0 %1 1,1").arg(left), QStringLiteral("up Board 0 0 150,1"),
            QStringLiteral("down Spot 0 %1 3,4").arg(left), QStringLiteral("up Spot 0 0 3,4")};
        QCOMPARE(form.mouse, expected);
    }

    void faultsNameTheirPlace_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("message");
        // head declares the two components the form needs and ends with a comma, so each row's
        // added component is /components/2; chopped(1) drops that comma so a row can close the
        // array and add window properties.
        const QString head = R"({"class":"TTestForm","components":[{"class":"TLabel","name":"Label1"},{"class":"TBoardImage","name":"Board"},)";
        // The malformed description yields the file name alone, with no path inside the document.
        QTest::newRow("not JSON") << "{oops" << "test.json: not valid JSON";
        QTest::newRow("other window class") << R"({"class":"TOtherForm"})" << "test.json: /class: describes a TOtherForm, not a TTestForm";
        QTest::newRow("unknown class") << head + R"({"class":"TNoSuch","name":"X"}]})"
                                       << "test.json: /components/2/class: unknown component class \"TNoSuch\"";
        QTest::newRow("unknown property") << head + R"({"class":"TLabel","name":"L2","properties":{"Colour":1}}]})"
                                          << "test.json: /components/2/properties/Colour: TLabel has no property Colour";
        QTest::newRow("bad enum value") << head + R"({"class":"TLabel","name":"L2","properties":{"Alignment":"taMiddle"}}]})"
                                        << "/components/2/properties/Alignment: taMiddle is not one of the values of TAlignment";
        QTest::newRow("wrong type") << head + R"({"class":"TLabel","name":"L2","properties":{"Left":"ten"}}]})"
                                    << "/components/2/properties/Left: must be a whole number, not a string";
        QTest::newRow("missing handler") << head + R"({"class":"TButton","name":"B","properties":{"OnClick":"Nope"}}]})"
                                         << "/components/2/properties/OnClick: TTestForm has no handler Nope(QObject*)";
        // Window references are resolved against every component created, so the fault names the
        // window's property and not a component.
        QTest::newRow("missing reference") << head + R"({"class":"TLabel","name":"L2"}],"properties":{"Menu":"NoMenu"}})"
                                           << "test.json: /properties/Menu: no component named NoMenu";
        QTest::newRow("reference of the wrong class") << head + R"({"class":"TLabel","name":"L2"}],"properties":{"Menu":"L2"}})"
                                                      << "/properties/Menu: L2 is a TLabel, not a TMainMenu";
        QTest::newRow("duplicate name") << head + R"({"class":"TLabel","name":"Label1"}]})"
                                        << "/components/2/name: a component named Label1 exists already";
        // Even when every described entry is valid, a component named by the form's properties has
        // to be present.
        QTest::newRow("declared component missing") << R"({"class":"TTestForm","components":[{"class":"TLabel","name":"Label1"}]})"
                                                    << "TTestForm expects a component named Board";
        QTest::newRow("menu item outside a menu") << head + R"({"class":"TMenuItem","name":"M"}]})"
                                                  << "/components/2: a menu item belongs in a main menu or a menu item";
        // 3000000000 does not fit in a signed 32-bit int, which is the range these checks use.
        QTest::newRow("number out of range") << head + R"({"class":"TLabel","name":"L2","properties":{"Left":3000000000}}]})"
                                             << "/components/2/properties/Left: 3000000000 is out of range";
        QTest::newRow("picture file that holds no picture")
            << head + QStringLiteral(R"({"class":"TBoardImage","name":"B2","properties":{"Picture":{"file":"%1/README.md"}}}]})").arg(SOURCE_DIR)
            << QStringLiteral("/components/2/properties/Picture: %1/README.md: Unknown picture file format").arg(SOURCE_DIR);
        QTest::newRow("unknown key") << head + R"({"class":"TLabel","name":"L2","props":{}}]})"
                                     << "/components/2/props: unknown key";

        // A control needs a control to live in; elsewhere it would become a window of its own.
        QTest::newRow("control inside a main menu")
            << head + R"({"class":"TMainMenu","name":"Menu2","components":[{"class":"TLabel","name":"L2"}]}]})"
            << "/components/2/components/0: a TLabel is a control and cannot be placed in Menu2, a TMainMenu";
        QTest::newRow("control inside a setup supporter")
            << head + R"({"class":"TSetupSupporter","name":"Sup","components":[{"class":"TButton","name":"B2"}]}]})"
            << "/components/2/components/0: a TButton is a control and cannot be placed in Sup, a TSetupSupporter";
        QTest::newRow("control inside a menu item")
            << head + R"({"class":"TMainMenu","name":"Menu2","components":[{"class":"TMenuItem","name":"File",)"
                      R"("components":[{"class":"TBoardImage","name":"B2"}]}]}]})"
            << "/components/2/components/0/components/0: a TBoardImage is a control and cannot be placed in File, a TMenuItem";

        // Every edge of a control must stay a number that geometry can hold.
        QTest::newRow("left at the largest integer, with a width")
            << head + R"({"class":"TLabel","name":"L2","properties":{"Left":2147483647,"Width":100}}]})"
            << "/components/2/properties/Left: 2147483647 is out of range (-16777215 to 16777215)";
        QTest::newRow("top at the smallest integer")
            << head + R"({"class":"TLabel","name":"L2","properties":{"Top":-2147483648}}]})"
            << "/components/2/properties/Top: -2147483648 is out of range (-16777215 to 16777215)";
        QTest::newRow("height beyond the largest control")
            << head + R"({"class":"TLabel","name":"L2","properties":{"Height":16777216}}]})"
            << "/components/2/properties/Height: 16777216 is out of range (0 to 16777215)";
        QTest::newRow("negative width")
            << head + R"({"class":"TLabel","name":"L2","properties":{"Width":-1}}]})"
            << "/components/2/properties/Width: -1 is out of range (0 to 16777215)";
        QTest::newRow("window at the largest integer, with a width")
            << head.chopped(1) + R"(],"properties":{"Left":2147483647,"Width":300}})"
            << "test.json: /properties/Left: 2147483647 is out of range (-16777215 to 16777215)";
        QTest::newRow("window client width beyond the largest")
            << head.chopped(1) + R"(],"properties":{"ClientWidth":2147483647}})"
            << "test.json: /properties/ClientWidth: 2147483647 is out of range (0 to 16777215)";

        // A picture that cannot be shown is refused with the description's place and the file's name.
        const QString huge = QStringLiteral("%1/tests/fuzz/regressions/jpeg/arithmetic-16384x4096.jpg").arg(SOURCE_DIR);
        // The refusal is expected to name both the description's place and the file, followed by
        // the decoder's reason and the picture's size.
        QTest::newRow("picture larger than any screen")
            << head + QStringLiteral(R"({"class":"TBoardImage","name":"B2","properties":{"Picture":{"file":"%1"}}}]})").arg(huge)
            << QStringLiteral("/components/2/properties/Picture: %1: Invalid JPEG data: the picture is too large (16384 x 4096 pixels)").arg(huge);
        QTest::newRow("picture file that is a device")
            << head + R"({"class":"TBoardImage","name":"B2","properties":{"Picture":{"file":"/dev/zero"}}}]})"
            << "/components/2/properties/Picture: /dev/zero is not a file";
    }

    void faultsNameTheirPlace()
    {
        QFETCH(QString, description);
        QFETCH(QString, message);
#ifdef Q_OS_WIN
        // On Windows there is no /dev/zero, so that row cannot be tried there.
        if (description.contains(QLatin1String("\"/dev/")))
            QSKIP("device files such as /dev/zero are POSIX's");
#endif
        // Snapshot of the top-level widgets, so that any window a failed load leaves behind shows
        // up as new.
        const QWidgetList before = QApplication::topLevelWidgets();
        {
            TTestForm form;
            try {
                tk::loadForm(&form, description.toUtf8(), "test.json");
                // Reached only when loadForm returns without throwing a tk::Error.
                QFAIL("the description was accepted");
            } catch (const tk::Error &e) {
                // contains is used rather than equality because some expected messages leave out
                // the file prefix, and on failure the full message is printed.
                QVERIFY2(e.message().contains(message), qPrintable(e.message()));
            }
        }
        // What the reader made before the fault belonged to the window and went with it.
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY2(before.contains(w), w->metaObject()->className());
    }
};

// QTEST_MAIN, unlike the library test's guiless main, builds a full GUI application, since these
// tests show windows and send them mouse events.
QTEST_MAIN(TestLoader)
#include "tst_loader.moc"
