// SPDX-License-Identifier: MIT
// The setup supporter: its values as a description gives them, its handlers bound by name, the
// deferred set-up at the first idle moment, the timer that opens the help window, the installed-cards
// listing and its File-menu entry, and the supporter inside the program's own main window.
#include "app/mainform.h"
#include "components/setupsupporter.h"
#include "support/eventloop.h"
#include "support/testsupport.h"
#include "toolkit/controls/button.h"
#include "toolkit/controls/memo.h"
#include "toolkit/error.h"
#include "toolkit/forms/anchors.h"
#include "toolkit/input/loader.h"
#include "toolkit/platform/application.h"
#include "toolkit/platform/messagewindow.h"

#include <QAction>
#include <QMenu>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QEventLoop>
#include <QTimer>
#include <QtTest>

// A window that carries a supporter and answers its card-list event.
class TSupportHost : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TSetupSupporter *Sup MEMBER Sup)
public:
    using TForm::TForm;
    // The loader fills this through the Sup property from the child component named "Sup" in the
    // description; it stays null on a host that was built without loading one.
    TSetupSupporter *Sup = nullptr;

    // CardString answers from this list. An index outside it gives an empty string through
    // QStringList::value rather than failing.
    QStringList cards;
    // Records each index asked for, in order, so tests can check which cards the supporter listed
    // and how many times.
    QList<int> cardCalls;
    // Keeps the last Sender passed to either handler, so tests can confirm that the supporter
    // passes itself.
    QObject *lastSender = nullptr;

    // Q_INVOKABLE, so the loader can bind OnGetCardString to it by name. For example, with two
    // cards, index 1 gives the second and index 2 gives "".
    Q_INVOKABLE QString CardString(QObject *Sender, int CardIndex)
    {
        lastSender = Sender;
        cardCalls << CardIndex;
        return cards.value(CardIndex);
    }
    // ItsAllBad is written through the reference, so a caller's flag that starts true ends false.
    // Channel 3 gives "channel 3".
    Q_INVOKABLE QString CalibString(QObject *Sender, quint8 Channel, bool &ItsAllBad)
    {
        lastSender = Sender;
        ItsAllBad = false;
        return QStringLiteral("channel %1").arg(Channel);
    }
    // Takes the same arguments as CardString but returns nothing. It exists so the loader has a
    // handler to refuse by its return type.
    Q_INVOKABLE void WrongCardString(QObject *, int) {}
};

namespace {

// A host description: the supporter with the given values, and a main menu with the given top-level
// captions (the first "&File"-like one holds "&Exit").
QByteArray hostDescription(const QJsonObject &supporter, const QStringList &menus = {})
{
    // Collects the host's children: an optional main menu first, then the supporter.
    QJsonArray components;
    // The loader creates the root by this class name, which is why initTestCase registers
    // TSupportHost.
    QJsonObject root{{"class", "TSupportHost"}};
    // With no captions the host gets neither a main menu nor a Menu property, so host->Menu() is
    // not used in that case.
    if (!menus.isEmpty()) {
        QJsonArray items;
        // Each caption becomes a top-level item MenuN with one child ExitN captioned "&Exit".
        // Every top-level menu therefore starts with a Count of 1.
        for (int i = 0; i < menus.size(); ++i) {
            QJsonObject item{{"class", "TMenuItem"},
                             {"name", QStringLiteral("Menu%1").arg(i)},
                             {"properties", QJsonObject{{"Caption", menus.at(i)}}}};
            item.insert("components", QJsonArray{QJsonObject{{"class", "TMenuItem"},
                                                             {"name", QStringLiteral("Exit%1").arg(i)},
                                                             {"properties", QJsonObject{{"Caption", "&Exit"}}}}});
            items.append(item);
        }
        // The main menu is placed before the supporter, so it exists when the supporter's set-up
        // looks for a File menu.
        components.append(QJsonObject{{"class", "TMainMenu"}, {"name", "MainMenu1"}, {"components", items}});
        // Names MainMenu1 as the form's Menu, so Menu()->Items() reaches the captions in the order
        // given.
        root.insert("properties", QJsonObject{{"Menu", "MainMenu1"}});
    }
    // The supporter's values are passed through unchanged as its properties, so keys left out keep
    // the supporter's defaults.
    components.append(QJsonObject{{"class", "TSetupSupporter"}, {"name", "Sup"}, {"properties", supporter}});
    root.insert("components", components);
    return QJsonDocument(root).toJson();
}

// Returns an owned host. A refused description throws tk::Error out of loadForm, and the
// unique_ptr then frees the half-built host.
std::unique_ptr<TSupportHost> loadHost(const QJsonObject &supporter, const QStringList &menus = {})
{
    auto host = std::make_unique<TSupportHost>();
    tk::loadForm(host.get(), hostDescription(supporter, menus), QStringLiteral("host"));
    return host;
}

// Makes the host the application's main window while it lives.
struct AsMainForm
{
    // Declared after the host in each test, so it is destroyed first and the main form is cleared
    // before the host is deleted.
    explicit AsMainForm(QWidget *form) { tk::Application()->setMainForm(form); }
    // Clearing the main form keeps a later test from seeing a deleted window as the main form.
    ~AsMainForm() { tk::Application()->setMainForm(nullptr); }
};

// Card counts come from the test while it lives.
struct CardCount
{
    // setCardCounter hands back the counter it replaces. The lambda captures count by value, so
    // the counter does not depend on this object's lifetime.
    explicit CardCount(int count) { previous = TSetupSupporter::setCardCounter([count] { return count; }); }
    // Restores the earlier counter, so tests without a CardCount run against the counter that was
    // in effect before.
    ~CardCount() { TSetupSupporter::setCardCounter(previous); }
    TSetupSupporter::CardCounter previous;
};

using testing::runLoopUntil;

// Counts only the form's direct controls named "HeaderLabel", so a second set-up that added
// another label would show up as two entries.
QList<TLabel *> headerLabels(TForm *form)
{
    QList<TLabel *> labels;
    for (QWidget *control : form->Controls())
        if (control->objectName() == QLatin1String("HeaderLabel"))
            labels << qobject_cast<TLabel *>(control);
    return labels;
}

} // namespace

// Covers the supporter's defaults and loaded values, handler binding, the deferred set-up and its
// timer, the support windows, the card list and its menu entry, and the program's own main window.
class TestSetupSupporter : public QObject
{
    Q_OBJECT
private slots:
    // Both registrations must happen before any description is loaded; otherwise the loader cannot
    // create TSetupSupporter or the TSupportHost root by name.
    void initTestCase()
    {
        testing::registerAll();
        tk::registerClass<TSupportHost>();
    }

    // Tests may leave the idle hook set, a main form assigned or timers refused. Resetting all
    // three keeps one test from changing the next.
    void cleanup()
    {
        TApplication::instance()->OnIdle = nullptr;
        tk::Application()->setMainForm(nullptr);
        TMessageWindow::setRefuseTimers(false);
    }

    // A default-constructed supporter has empty names, 8 channels, ChangeButtons and bSeries on,
    // and no handlers, windows or pending help.
    void initialValues()
    {
        // The timer count is global to the process, so every timer check compares against a
        // baseline taken at the start of the test.
        const int timers = TMessageWindow::ActiveTimers();
        TSetupSupporter sup;
        QVERIFY(sup.CompanyName().isEmpty());
        QVERIFY(sup.CardNameA().isEmpty());
        QVERIFY(sup.CardNameB().isEmpty());
        QVERIFY(!sup.UseCardNameB());
        QVERIFY(sup.CallHow().isEmpty());
        QVERIFY(!sup.MultiPort());
        QCOMPARE(sup.Channels(), quint8(8));
        QVERIFY(sup.ChangeButtons());
        QVERIFY(sup.bSeries());
        QVERIFY(!sup.OnBeginCalib() && !sup.OnGetCardString && !sup.OnGetCalibString);
        QVERIFY(!sup.OnStopButtonClick && !sup.OnStartButtonClick);
        QVERIFY(!sup.HelpPending());
        QVERIFY(!sup.Calibrating());
        // The message window exists from construction, even though no other window is built yet.
        QVERIFY(sup.WindowHandle());
        QVERIFY(!sup.HeaderLabel() && !sup.HelpForm() && !sup.TechForm() && !sup.PCIForm());
        QVERIFY(sup.CalibControls.isEmpty());
        // Construction alone starts no timer.
        QCOMPARE(TMessageWindow::ActiveTimers(), timers);
    }

    // Whether ChangeButtons is declared false, declared true or left out, it reads true after
    // loading.
    void changeButtonsCannotBeReadAsFalse_data()
    {
        QTest::addColumn<QJsonValue>("declared");
        QTest::newRow("false") << QJsonValue(false);
        QTest::newRow("true") << QJsonValue(true);
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined);
    }

    void changeButtonsCannotBeReadAsFalse()
    {
        QFETCH(QJsonValue, declared);
        QJsonObject values{{"CompanyName", "ACME"}, {"Channels", 4}, {"bSeries", false}};
        if (!declared.isUndefined())
            values.insert("ChangeButtons", declared);
        auto host = loadHost(values);
        // The loader makes the supporter a child of the host, so the host's deletion also frees
        // it.
        QCOMPARE(host->Sup->parent(), host.get());
        QCOMPARE(host->Sup->CompanyName(), QStringLiteral("ACME"));
        QCOMPARE(host->Sup->Channels(), quint8(4));
        QVERIFY(!host->Sup->bSeries());
        QVERIFY(host->Sup->ChangeButtons());
        // The loading state is over once loadForm returns.
        QVERIFY(!host->Sup->loading());
        host->Sup->setChangeButtons(false); // at run time it changes
        QVERIFY(!host->Sup->ChangeButtons());
    }

    // OnGetCardString and OnGetCalibString are bound to the host's invokable methods named in the
    // description.
    void eventsBindToTheHostsHandlers()
    {
        auto host = loadHost({{"OnGetCardString", "CardString"}, {"OnGetCalibString", "CalibString"}});
        host->cards = {QStringLiteral("first"), QStringLiteral("second")};
        // Index 1 reaches CardString unchanged and selects the second entry.
        QCOMPARE(host->Sup->OnGetCardString(host->Sup, 1), QStringLiteral("second"));
        QCOMPARE(host->cardCalls, QList<int>{1});
        QCOMPARE(host->lastSender, host->Sup);
        bool itsAllBad = true;
        QCOMPARE(host->Sup->OnGetCalibString(host->Sup, 3, itsAllBad), QStringLiteral("channel 3"));
        QVERIFY(!itsAllBad); // the handler's write reaches the caller's flag
    }

    // A handler whose signature does not fit the event makes loadForm throw tk::Error, and the
    // message names that handler. Reaching QFAIL means nothing was thrown.
    void handlerThatReturnsNoStringIsRefused()
    {
        TSupportHost host;
        try {
            tk::loadForm(&host, hostDescription({{"OnGetCardString", "WrongCardString"}}), QStringLiteral("host"));
            QFAIL("the description was accepted");
        } catch (const tk::Error &e) {
            QVERIFY2(e.message().contains(QStringLiteral("WrongCardString")), qPrintable(e.message()));
        }
    }

    // The found text is the chosen name, then " Series" if bSeries is set, then " Settings
    // Program". The not-found text is "No ", the name, then " Series Card Found" or " Found".
    void headerTexts_data()
    {
        QTest::addColumn<QString>("cardNameA");
        QTest::addColumn<QString>("cardNameB");
        QTest::addColumn<bool>("useB");
        QTest::addColumn<bool>("series");
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("notFound");
        QTest::newRow("name A with series") << "CARD-A" << "CARD-B" << false << true
                                            << "CARD-A Series Settings Program" << "No CARD-A Series Card Found";
        QTest::newRow("name B with series") << "CARD-A" << "CARD-B" << true << true
                                            << "CARD-B Series Settings Program" << "No CARD-B Series Card Found";
        QTest::newRow("without series") << "CARD-A" << "CARD-B" << false << false << "CARD-A Settings Program"
                                        << "No CARD-A Found";
        // The name is inserted as it is: an empty name B still selected gives a leading space and
        // "No  Series Card Found" with two spaces.
        QTest::newRow("empty name B") << "CARD-A" << "" << true << true << " Series Settings Program"
                                      << "No  Series Card Found";
    }

    void headerTexts()
    {
        QFETCH(QString, cardNameA);
        QFETCH(QString, cardNameB);
        QFETCH(bool, useB);
        QFETCH(bool, series);
        QFETCH(QString, found);
        QFETCH(QString, notFound);
        auto host = loadHost({{"CardNameA", cardNameA}, {"CardNameB", cardNameB}, {"UseCardNameB", useB},
                              {"bSeries", series}});
        // HeaderText(true) is the found form and HeaderText(false) the not-found one, independent
        // of any set-up.
        QCOMPARE(host->Sup->HeaderText(true), found);
        QCOMPARE(host->Sup->HeaderText(false), notFound);
        // Each set-up test assigns the main form before calling DeferredSetup.
        AsMainForm main(host.get());
        host->Sup->DeferredSetup();
        QCOMPARE(host->Sup->HeaderLabel()->Caption(), found); // no card list: always the found form
    }

    // One DeferredSetup call builds the header label and the hidden help and support windows, and
    // starts the timer that will show help.
    void deferredSetupBuildsTheLabelAndTheWindows()
    {
        const int timers = TMessageWindow::ActiveTimers();
        auto host = loadHost({{"CompanyName", "ACME"}, {"CardNameA", "CARD-8"}, {"MultiPort", true},
                              {"CallHow", "at 555-0100"}},
                             {"&File"});
        AsMainForm main(host.get());
        TSetupSupporter *sup = host->Sup;
        sup->DeferredSetup();

        TLabel *header = sup->HeaderLabel();
        QVERIFY(header);
        // Exactly one header label is added to the host's controls.
        QCOMPARE(headerLabels(host.get()), QList<TLabel *>{header});
        QCOMPARE(tk::align(header), tk::alTop);
        // Top-aligned, the label spans the full client width and is exactly one line of its own
        // font high.
        QCOMPARE(header->geometry(), QRect(0, 0, host->ClientWidth(), QFontMetrics(header->font()).height()));
        QCOMPARE(header->Alignment(), tk::taCenter);
        // Tahoma 18 pt bold in black.
        QCOMPARE(header->font().families().value(0), QStringLiteral("Tahoma"));
        QCOMPARE(header->font().pointSize(), 18);
        QVERIFY(header->font().bold());
        QCOMPARE(header->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(header->Caption(), QStringLiteral("CARD-8 Series Settings Program"));

        // Both windows are children of the host, not of the supporter, and start hidden.
        QVERIFY(sup->HelpForm() && sup->TechForm());
        QCOMPARE(sup->HelpForm()->parentWidget(), host.get());
        QCOMPARE(sup->TechForm()->parentWidget(), host.get());
        QVERIFY(sup->HelpForm()->isHidden());
        QVERIFY(sup->TechForm()->isHidden());
        // The help text equals what THelpForm::Document builds from the same company, card name
        // and flags.
        QCOMPARE(sup->HelpForm()->DocumentText(),
                 THelpForm::Document(QStringLiteral("ACME"), QStringLiteral("CARD-8"), true, true, false));
        // The support memo holds TTechForm::SupportText for the company and the CallHow text.
        QCOMPARE(sup->TechForm()->TechMemo->Text(),
                 TTechForm::SupportText(QStringLiteral("ACME"), QStringLiteral("at 555-0100")));
        QVERIFY(!sup->PCIForm());
        QCOMPARE(host->Menu()->Items()->Items(0)->Count(), 1); // no entry without a card list

        // Help is pending, and exactly one new timer is running until it fires.
        QVERIFY(sup->HelpPending());
        QCOMPARE(TMessageWindow::ActiveTimers(), timers + 1);
    }

    // The help window stays hidden right after the set-up; the timer then shows it and stops
    // itself.
    void helpWindowOpensByItselfAndTheTimerStops()
    {
        const int timers = TMessageWindow::ActiveTimers();
        auto host = loadHost({{"CardNameA", "CARD-8"}});
        AsMainForm main(host.get());
        host->show();
        host->Sup->DeferredSetup();
        QVERIFY(host->Sup->HelpForm()->isHidden());
        // Timer 1 on the message window runs every 100 ms.
        QCOMPARE(host->Sup->WindowHandle()->Interval(1), 100); // the help window follows one tick later
        // QTRY_VERIFY spins the event loop until the first tick has shown the window.
        QTRY_VERIFY(host->Sup->HelpForm()->isVisible());
        // After the tick, timer 1 is gone, nothing is pending and the global count is back to the
        // baseline.
        QVERIFY(!host->Sup->WindowHandle()->HasTimer(1));
        QVERIFY(!host->Sup->HelpPending());
        QCOMPARE(TMessageWindow::ActiveTimers(), timers);
        // The text fixed at the set-up stays, whatever the values do later.
        host->Sup->setCompanyName(QStringLiteral("Other"));
        QVERIFY(!host->Sup->TechForm()->TechMemo->Text().contains(QStringLiteral("Other")));
    }

    // AppIdle runs the set-up on the first idle moment and then clears OnIdle, so later idle
    // moments add nothing.
    void idleHookRunsOnce()
    {
        auto host = loadHost({{"CardNameA", "CARD-8"}});
        AsMainForm main(host.get());
        TApplication *app = TApplication::instance();
        const QPointer<TSetupSupporter> sup(host->Sup);
        // The supporter is captured through a QPointer rather than a raw pointer.
        app->OnIdle = [sup](QObject *sender, bool &done) { sup->AppIdle(sender, done); };
        QVERIFY(runLoopUntil([&] { return sup->HelpForm() != nullptr; }));
        QVERIFY(!app->OnIdle);
        QTRY_VERIFY(sup->HelpForm()->isVisible());
        int moments = 0;
        // Ten more loop passes give any repeated hook a chance to run; the checks below confirm
        // there is still one label and one help window.
        QVERIFY(runLoopUntil([&] { return ++moments > 10; }));
        QCOMPARE(headerLabels(host.get()).size(), 1);
        QCOMPARE(host->findChildren<THelpForm *>().size(), 1);
    }

    // While designing, DeferredSetup builds no windows, starts no timer and never asks the card
    // handler.
    void designModeBuildsNothing()
    {
        const int timers = TMessageWindow::ActiveTimers();
        auto host = loadHost({{"CardNameA", "CARD-8"}, {"OnGetCardString", "CardString"}}, {"&File"});
        AsMainForm main(host.get());
        host->Sup->setDesigning(true);
        host->Sup->DeferredSetup();
        QVERIFY(!host->Sup->HeaderLabel() && !host->Sup->HelpForm() && !host->Sup->TechForm());
        QVERIFY(!host->Sup->PCIForm());
        QVERIFY(headerLabels(host.get()).isEmpty());
        QVERIFY(!host->Sup->HelpPending());
        QCOMPARE(TMessageWindow::ActiveTimers(), timers);
        QVERIFY(host->cardCalls.isEmpty());
    }

    // Deleting the supporter before the first tick stops its timer.
    void destroyedBeforeTheFirstTickLeavesNoTimer()
    {
        const int timers = TMessageWindow::ActiveTimers();
        auto host = loadHost({{"CardNameA", "CARD-8"}});
        AsMainForm main(host.get());
        host->Sup->DeferredSetup();
        QCOMPARE(TMessageWindow::ActiveTimers(), timers + 1);
        const QPointer<THelpForm> help(host->Sup->HelpForm());
        // Deleting a child removes it from the host's children, and Sup is cleared, so the host's
        // later destruction does not delete it again.
        delete host->Sup;
        host->Sup = nullptr;
        QCOMPARE(TMessageWindow::ActiveTimers(), timers);
        // 250 ms is more than two 100 ms intervals, so a timer that was still alive would have
        // shown the help window by now.
        QTest::qWait(250);
        QVERIFY(help && help->isHidden()); // nothing ticks any more; the window stays with its owner
    }

    void refusedTimerIsReportedThroughTheErrorReport()
    {
        // The recorder collects each message box reported while it lives, so the error can be
        // checked without showing it.
        testing::MessageBoxRecorder boxes;
        const int timers = TMessageWindow::ActiveTimers();
        auto host = loadHost({{"CardNameA", "CARD-8"}});
        AsMainForm main(host.get());
        // With timers refused, the set-up still builds the windows but cannot start the help
        // timer.
        TMessageWindow::setRefuseTimers(true);
        const QPointer<TSetupSupporter> sup(host->Sup);
        TApplication::instance()->OnIdle = [sup](QObject *sender, bool &done) { sup->AppIdle(sender, done); };
        // The failure arrives as a single error box with the text "Not enough timers available".
        // The idle hook stays cleared, so it is not retried.
        QVERIFY(runLoopUntil([&] { return !boxes.boxes.isEmpty(); }));
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().text, QStringLiteral("Not enough timers available"));
        QCOMPARE(boxes.boxes.first().icon, tk::MsgIcon::Error);
        QVERIFY(!TApplication::instance()->OnIdle); // not tried again
        QVERIFY(sup->HelpForm());
        // Help stays pending, and the timer count is unchanged because none was started.
        QVERIFY(sup->HelpPending());
        QCOMPARE(TMessageWindow::ActiveTimers(), timers);
    }

    // Any WM_TIMER message runs the tick, whatever timer number it carries. Other message numbers
    // get default processing and return 0.
    void timerMessageRunsTheTickWhateverItsNumber()
    {
        auto host = loadHost({{"CardNameA", "CARD-8"}});
        AsMainForm main(host.get());
        TSetupSupporter *sup = host->Sup;
        sup->DeferredSetup();
        QCOMPARE(sup->WindowHandle()->Perform(1234, 1, 2), qintptr(0)); // other messages: default processing
        QVERIFY(sup->HelpPending());
        // 7 is not the number of the timer that was started, yet the tick still shows help, clears
        // the pending state and kills timer 1.
        sup->WindowHandle()->Perform(WM_TIMER, 7, 0);
        QVERIFY(sup->HelpForm()->isVisible());
        QVERIFY(!sup->HelpPending());
        QVERIFY(!sup->WindowHandle()->HasTimer(1));
    }

    // The close button, Escape and Close only hide the support window. The same object and its
    // text come back on show.
    void supportWindowHidesByCloseEscapeAndCloseBox()
    {
        auto host = loadHost({{"CompanyName", "ACME"}, {"CallHow", "now"}});
        AsMainForm main(host.get());
        host->Sup->DeferredSetup();
        TTechForm *tech = host->Sup->TechForm();
        const QString text = tech->TechMemo->Text();

        tech->show();
        tech->CloseButton->click();
        QVERIFY(tech->isHidden());

        tech->show();
        tech->activateWindow();
        // The key click only reaches the window once it is active, so the test waits for that
        // first.
        QVERIFY(QTest::qWaitForWindowActive(tech));
        QTest::keyClick(tech, Qt::Key_Escape);
        QVERIFY(tech->isHidden());

        tech->show();
        tech->Close(); // as the close box does
        QVERIFY(tech->isHidden());
        QCOMPARE(host->Sup->TechForm(), tech); // hidden, never destroyed

        tech->show();
        QCOMPARE(tech->TechMemo->Text(), text);
    }

    // The handler is asked for each index from 0 to count−1, and empty answers are skipped. If
    // nothing remains, the memo shows "No Card Found". For example, {"A","","C"} with a count of 3
    // gives calls 0, 1, 2 and lines A and C.
    void installedCards_data()
    {
        QTest::addColumn<QStringList>("cards");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<int>>("calls");
        QTest::newRow("three cards, one empty") << QStringList{"A", "", "C"} << 3 << QStringList{"A", "C"}
                                                << QList<int>{0, 1, 2};
        QTest::newRow("one empty card") << QStringList{""} << 1 << QStringList{"No Card Found"} << QList<int>{0};
        QTest::newRow("no card") << QStringList{"A"} << 0 << QStringList{"No Card Found"} << QList<int>{};
        // A negative count, like zero, asks the handler nothing.
        QTest::newRow("negative count") << QStringList{"A"} << -3 << QStringList{"No Card Found"} << QList<int>{};
    }

    // With a card handler bound, the set-up lists the cards into a visible card window captioned
    // with the card name. The header takes its not-found form when no line was found.
    void installedCards()
    {
        QFETCH(QStringList, cards);
        QFETCH(int, count);
        QFETCH(QStringList, lines);
        QFETCH(QList<int>, calls);
        CardCount counter(count);
        auto host = loadHost({{"CardNameA", "CARD-8"}, {"OnGetCardString", "CardString"}}, {"&File"});
        host->cards = cards;
        AsMainForm main(host.get());
        host->Sup->DeferredSetup();
        QCOMPARE(host->cardCalls, calls);
        TPCIForm *pci = host->Sup->PCIForm();
        QVERIFY(pci);
        QCOMPARE(pci->parentWidget(), host.get());
        QVERIFY(pci->isVisible());
        QCOMPARE(pci->Caption(), QStringLiteral("CARD-8 Cards installed"));
        QCOMPARE(pci->PCIMemo->Lines(), lines);
        // A list holding only "No Card Found" counts as nothing found.
        const bool found = lines != QStringList{"No Card Found"};
        QCOMPARE(host->Sup->HeaderLabel()->Caption(),
                 found ? QStringLiteral("CARD-8 Series Settings Program") : QStringLiteral("No CARD-8 Series Card Found"));
        // With a card list, the help text points to the File-menu entry for the cards.
        QVERIFY(host->Sup->HelpForm()->DocumentText().contains(
            "To see a list of CARD-8 cards installed, click \"Display CARD-8 Cards Installed\" under the File menu."));
    }

    // The caption must be exactly "&File": the ampersand is required, the case must match, and
    // only the first match gets the entry.
    void fileMenuEntry_data()
    {
        QTest::addColumn<QStringList>("menus");
        QTest::addColumn<int>("menuWithEntry"); // -1: none
        QTest::newRow("&File") << QStringList{"&File", "&Help"} << 0;
        QTest::newRow("&File not first") << QStringList{"&Settings", "&File"} << 1;
        QTest::newRow("first of two") << QStringList{"&File", "&File"} << 0;
        QTest::newRow("without ampersand") << QStringList{"File"} << -1;
        QTest::newRow("other case") << QStringList{"&file", "&FILE"} << -1;
        QTest::newRow("no main menu") << QStringList{} << -1;
    }

    // The entry "DisplayPCI" goes in as the first item, ahead of "&Exit", and its action is first
    // in the QMenu. Triggering it shows the hidden card window again.
    void fileMenuEntry()
    {
        QFETCH(QStringList, menus);
        QFETCH(int, menuWithEntry);
        CardCount counter(1);
        auto host = loadHost({{"CardNameA", "CARD-8"}, {"OnGetCardString", "CardString"}}, menus);
        host->cards = {QStringLiteral("card")};
        AsMainForm main(host.get());
        host->Sup->DeferredSetup();
        QVERIFY(host->Sup->PCIForm()); // the window is built in every case
        for (int i = 0; i < menus.size(); ++i) {
            TMenuItem *menu = host->Menu()->Items()->Items(i);
            if (i != menuWithEntry) {
                QCOMPARE(menu->Count(), 1);
                continue;
            }
            QCOMPARE(menu->Count(), 2);
            TMenuItem *entry = menu->Items(0);
            QCOMPARE(entry->objectName(), QStringLiteral("DisplayPCI"));
            QCOMPARE(entry->Caption(), QStringLiteral("Display CARD-8 Cards Installed"));
            QCOMPARE(entry->parent(), menu);
            QCOMPARE(menu->Items(1)->Caption(), QStringLiteral("&Exit"));
            QCOMPARE(menu->menu()->actions().first(), entry->action());

            host->Sup->PCIForm()->hide();
            entry->action()->trigger();
            QVERIFY(host->Sup->PCIForm()->isVisible());
        }
        // When no caption matches, no DisplayPCI item exists anywhere under the host.
        if (menuWithEntry < 0)
            QVERIFY(!host->findChild<TMenuItem *>(QStringLiteral("DisplayPCI")));
    }

    // The list is built once, at the set-up. Showing the window again displays that same list
    // without asking the handler.
    void installedCardsWindowHidesAndShowsTheSameList()
    {
        CardCount counter(2);
        auto host = loadHost({{"CardNameA", "CARD-8"}, {"OnGetCardString", "CardString"}}, {"&File"});
        host->cards = {QStringLiteral("one"), QStringLiteral("two")};
        AsMainForm main(host.get());
        host->Sup->DeferredSetup();
        TPCIForm *pci = host->Sup->PCIForm();
        pci->CloseButton->click();
        QVERIFY(pci->isHidden());
        // Cards changed after the set-up do not reach the window.
        host->cards = {QStringLiteral("changed")};
        host->Sup->DisplayPCIClick(nullptr);
        QVERIFY(pci->isVisible());
        QCOMPARE(pci->PCIMemo->Lines(), (QStringList{"one", "two"}));
        QCOMPARE(host->cardCalls.size(), 2); // listed once, at the set-up
    }

    // Without a CardCount, the counter in effect finds no cards. The memo reads "No Card Found"
    // and the handler is never called.
    void withoutTheDriverLibraryNoCardIsFound()
    {
        auto host = loadHost({{"CardNameA", "CARD-8"}, {"OnGetCardString", "CardString"}});
        host->cards = {QStringLiteral("card")};
        AsMainForm main(host.get());
        host->Sup->DeferredSetup();
        QCOMPARE(host->Sup->PCIForm()->PCIMemo->Text(), QStringLiteral("No Card Found"));
        QVERIFY(host->cardCalls.isEmpty());
    }

    // The real main window's supporter has no card or calibration handlers, so after the idle
    // set-up it has no card window and File gains no entry.
    void theProgramsMainWindow()
    {
        // Create returns the form, and the unique_ptr frees it at the end of the test.
        std::unique_ptr<TMainForm> form(TMainForm::Create());
        TSetupSupporter *sup = form->SetSup;
        QVERIFY(sup);
        QCOMPARE(sup->parent(), form.get());
        QCOMPARE(sup->CompanyName(), QStringLiteral("TOLVANE"));
        QCOMPARE(sup->CardName(), QStringLiteral("USB-PELLIX4"));
        QCOMPARE(sup->Channels(), quint8(4));
        QVERIFY(sup->MultiPort() && sup->bSeries() && sup->ChangeButtons() && !sup->UseCardNameB());
        QVERIFY(sup->CallHow().startsWith(QStringLiteral("between 8 am and 5 pm Pacific Time at ")));
        QVERIFY(!sup->OnGetCardString && !sup->OnGetCalibString && !sup->OnBeginCalib());
        QVERIFY(TApplication::instance()->OnIdle); // FormCreate hooked the set-up

        // Help commands before the set-up find no window and do nothing.
        form->Howtousethisprogram1->action()->trigger();
        form->TechnicalSupport1->action()->trigger();

        // The main form is set only after creation; the hooked set-up runs once the event loop
        // reaches an idle moment.
        AsMainForm main(form.get());
        form->show();
        QVERIFY(runLoopUntil([&] { return sup->HelpForm() != nullptr; }));
        QVERIFY(!TApplication::instance()->OnIdle);
        QCOMPARE(sup->HeaderLabel()->Caption(), QStringLiteral("USB-PELLIX4 Series Settings Program"));
        QCOMPARE(sup->HelpForm()->DocumentText(),
                 THelpForm::Document(QStringLiteral("TOLVANE"), QStringLiteral("USB-PELLIX4"), true, true, false));
        QVERIFY(!sup->PCIForm());
        QCOMPARE(form->File1->Count(), 3); // the jumper card, a separator and Exit: no cards entry
        QTRY_VERIFY(sup->HelpForm()->isVisible());

        sup->HelpForm()->hide();
        // Triggering help twice shows the one existing help window and does not build another.
        form->Howtousethisprogram1->action()->trigger();
        form->Howtousethisprogram1->action()->trigger();
        QVERIFY(sup->HelpForm()->isVisible());
        QCOMPARE(form->findChildren<THelpForm *>().size(), 1);
        // Opening the support window leaves the help window visible.
        form->TechnicalSupport1->action()->trigger();
        QVERIFY(sup->TechForm()->isVisible());
        QVERIFY(sup->HelpForm()->isVisible());
    }
};

// QTEST_MAIN provides a full application object, which these tests need because they show and
// activate windows.
QTEST_MAIN(TestSetupSupporter)
#include "tst_setupsupporter.moc"
