// SPDX-License-Identifier: MIT
// The supporter's calibration hooks, driven by a small host window read from a description: the poll
// at every tick, the result lines in every list, the run buttons, the two warning boxes and what an
// error inside a poll does to the run.
#include "components/setupsupporter.h"
#include "support/testsupport.h"
#include "toolkit/controls/button.h"
#include "toolkit/controls/combobox.h"
#include "toolkit/controls/label.h"
#include "toolkit/error.h"
#include "toolkit/input/loader.h"
#include "toolkit/platform/application.h"
#include "toolkit/platform/messagewindow.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QtTest>

// A calibration host: two groups of result list, run button and busy label, and the handlers.
class TCalibHost : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TSetupSupporter *Sup MEMBER Sup)
    Q_PROPERTY(TComboBox *List1 MEMBER List1)
    Q_PROPERTY(TComboBox *List2 MEMBER List2)
    Q_PROPERTY(TButton *Run1 MEMBER Run1)
    Q_PROPERTY(TButton *Run2 MEMBER Run2)
    Q_PROPERTY(TLabel *Busy1 MEMBER Busy1)
    Q_PROPERTY(TLabel *Busy2 MEMBER Busy2)
public:
    using TForm::TForm;
    // Tests TSetupSupporter's calibration runs on a TCalibHost that loadHost builds from a JSON
    // description. The supporter's handlers are bound by name to the host's invokable methods, and
    // these members are filled from the components of the same names. A run begins with
    // BeginCalibration and its groups of result list, run button and busy label. Each tick of
    // timer 1 on the supporter's message window, or a WM_TIMER sent by tick, calls BeginCalib and
    // then CalibString once per channel. It writes the readings into every list and hides the busy
    // labels. BoxAnswers replaces the message box handler, so every warning is answered at once
    // and recorded together with the run state at that moment.
    TSetupSupporter *Sup = nullptr;
    TComboBox *List1 = nullptr;
    TComboBox *List2 = nullptr;
    TButton *Run1 = nullptr;
    TButton *Run2 = nullptr;
    TLabel *Busy1 = nullptr;
    TLabel *Busy2 = nullptr;

    // Reading any of these channels clears ItsAllBad. If no channel read is in the set, the poll
    // counts as a total failure.
    QSet<int> goodChannels;
    int failAt = -1; // the channel whose reading raises an error
    // Counts BeginCalib calls, one per poll.
    int begins = 0;
    // Every channel asked for, in call order across polls.
    QList<int> channelCalls;
    // Every Sender passed to BeginCalib or CalibString; the cases expect each one to be the
    // supporter.
    QList<QObject *> senders;
    int startClicks = 0;
    int stopClicks = 0;

    Q_INVOKABLE void BeginCalib(QObject *Sender)
    {
        senders << Sender;
        ++begins;
    }
    // ItsAllBad is an in-out flag that this handler only ever clears. Channel 3 reads 1.234 V and
    // any other channel n reads n+5, so 0 gives 5.234 V and 2 gives 7.234 V.
    Q_INVOKABLE QString CalibString(QObject *Sender, quint8 Channel, bool &ItsAllBad)
    {
        senders << Sender;
        channelCalls << Channel;
        if (Channel == failAt)
            throw tk::Error(QStringLiteral("The A/D converter did not answer"));
        if (goodChannels.contains(Channel))
            ItsAllBad = false;
        return QStringLiteral("%1.234 V").arg(Channel == 3 ? 1 : Channel + 5);
    }
    // The click counters show which handler a run button is connected to at the moment it is
    // clicked.
    Q_INVOKABLE void StartClick(QObject *) { ++startClicks; }
    Q_INVOKABLE void StopClick(QObject *) { ++stopClicks; }

    // Two groups, each naming its result list, run button and busy label by this host's property
    // names.
    QList<TCalibControl> groups()
    {
        return {TCalibControl::fromProperties(this, "List1", "Run1", "Busy1"),
                TCalibControl::fromProperties(this, "List2", "Run2", "Busy2")};
    }
};

namespace {

// One entry of the description: class name, object name and property values.
QJsonObject component(const char *cls, const QString &name, const QJsonObject &properties)
{
    return {{"class", cls}, {"name", name}, {"properties", properties}};
}

// A host whose supporter has the given values over a full set of calibration handlers; every list
// holds listItems items.
std::unique_ptr<TCalibHost> loadHost(const QJsonObject &supporterValues = {}, int listItems = 4)
{
    // Four channels and all four handlers bound by method name. Each key in supporterValues
    // replaces its default, and a JSON null replaces a handler name.
    QJsonObject sup{{"Channels", 4},
                    {"OnBeginCalib", "BeginCalib"},
                    {"OnGetCalibString", "CalibString"},
                    {"OnStartButtonClick", "StartClick"},
                    {"OnStopButtonClick", "StopClick"}};
    for (auto it = supporterValues.begin(); it != supporterValues.end(); ++it)
        sup.insert(it.key(), it.value());
    QJsonArray items;
    for (int i = 0; i < listItems; ++i)
        items.append(QStringLiteral("item %1").arg(i));
    QJsonArray components;
    // Two groups of controls, named to match the host's properties, with the supporter appended
    // after them.
    for (int g = 1; g <= 2; ++g) {
        components.append(component("TComboBox", QStringLiteral("List%1").arg(g), {{"Items", items}}));
        components.append(component("TButton", QStringLiteral("Run%1").arg(g), {{"Caption", "Start"}}));
        components.append(component("TLabel", QStringLiteral("Busy%1").arg(g), {{"Caption", "busy"}}));
    }
    components.append(component("TSetupSupporter", QStringLiteral("Sup"), sup));
    const QJsonObject root{{"class", "TCalibHost"}, {"components", components}};
    auto host = std::make_unique<TCalibHost>();
    tk::loadForm(host.get(), QJsonDocument(root).toJson(), QStringLiteral("calibration host"));
    return host;
}

// Answers every box with the given answer, recording the box, the run state and the captions of the
// host's run buttons while it waits.
struct BoxAnswers
{
    explicit BoxAnswers(TCalibHost *host, tk::MsgResult answer)
    {
        // setMessageBoxHandler returns the handler it replaced. It is kept and restored in the
        // destructor. The lambda captures this, so the object must stay where it is until
        // destroyed.
        previous = tk::setMessageBoxHandler([this, host, answer](const tk::MessageBoxRequest &request) {
            TSetupSupporter *sup = host->Sup;
            boxes << request;
            // A poll could still follow if either Calibrating is set or timer 1 is live.
            runningWhileWaiting << (sup->Calibrating() || sup->WindowHandle()->HasTimer(1));
            captionsWhileWaiting << QStringList{host->Run1->text(), host->Run2->text()};
            return answer;
        });
    }
    ~BoxAnswers() { tk::setMessageBoxHandler(previous); }
    QList<tk::MessageBoxRequest> boxes;
    QList<bool> runningWhileWaiting;
    QList<QStringList> captionsWhileWaiting;
    tk::MessageBoxHandler previous;
};

// Delivers timer 1's message straight to the supporter's window, so one poll runs before tick
// returns, without waiting for the real timer.
void tick(TSetupSupporter *sup) { sup->WindowHandle()->Perform(WM_TIMER, 1, 0); }

// Runs the event loop for a while, so that the timer's ticks arrive.
void runLoopFor(int milliseconds)
{
    // Timer messages arriving during the wait still run polls, so unchanged counters afterwards
    // show that the timer is off.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

const QString totalFailureText = QStringLiteral(
    "Total A/D failure. The card may not be installed, or it may be installed at a different base address.");

} // namespace

class TestCalibration : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        testing::registerAll();
        // Registered alongside the toolkit classes, since the description's root names TCalibHost.
        tk::registerClass<TCalibHost>();
    }

    // Runs after every case, so a case that refuses timers and fails midway does not leave later
    // cases unable to start one.
    void cleanup() { TMessageWindow::setRefuseTimers(false); }

    // BeginCalibration keeps the groups, sets Calibrating and starts timer 1. It also turns each
    // run button into a Stop button wired to OnStopButtonClick, so two clicks give two stop calls.
    void beginningARunPreparesTheButtonsAndStartsTheTimer()
    {
        auto host = loadHost();
        TSetupSupporter *sup = host->Sup;
        sup->BeginCalibration(host->groups());
        QCOMPARE(sup->CalibControls.size(), 2);
        QVERIFY(sup->Calibrating());
        QVERIFY(sup->WindowHandle()->HasTimer(1));
        for (TButton *run : {host->Run1, host->Run2}) {
            QCOMPARE(run->text(), QStringLiteral("Stop"));
            run->click();
        }
        QCOMPARE(host->stopClicks, 2);
    }

    // A single tick calls BeginCalib once, then CalibString for channels 0 to 3. Item n of each
    // list becomes "Channel n", a tab and the reading.
    void pollWritesEveryChannelIntoEveryList()
    {
        auto host = loadHost();
        host->goodChannels = {3};
        TSetupSupporter *sup = host->Sup;
        // Cancel would end the run if any box came up, so the checks below also catch an
        // unexpected warning.
        BoxAnswers answers(host.get(), tk::MsgResult::Cancel);
        sup->BeginCalibration(host->groups());
        tick(sup);
        QCOMPARE(host->begins, 1);
        QCOMPARE(host->channelCalls, (QList<int>{0, 1, 2, 3}));
        for (QObject *sender : std::as_const(host->senders))
            QCOMPARE(sender, sup);
        for (TComboBox *list : {host->List1, host->List2}) {
            QCOMPARE(list->itemText(3), QStringLiteral("Channel 3\t1.234 V"));
            QCOMPARE(list->itemText(0), QStringLiteral("Channel 0\t5.234 V"));
        }
        QVERIFY(host->Busy1->isHidden() && host->Busy2->isHidden());
        // One good channel keeps the run going, without a box.
        QVERIFY(answers.boxes.isEmpty());
        QVERIFY(sup->Calibrating());
        QVERIFY(sup->WindowHandle()->HasTimer(1));
    }

    void timerPollsUntilTheRunStops()
    {
        auto host = loadHost();
        host->goodChannels = {0};
        TSetupSupporter *sup = host->Sup;
        sup->BeginCalibration(host->groups());
        QTRY_VERIFY(host->begins >= 3); // OnBeginCalib at every poll, not once per run
        sup->StopCalibration();
        QVERIFY(!sup->Calibrating());
        QVERIFY(!sup->WindowHandle()->HasTimer(1));
        // 250 ms without a new BeginCalib call shows the timer really stopped.
        const int begins = host->begins;
        runLoopFor(250);
        QCOMPARE(host->begins, begins);
    }

    void stopGivesTheButtonsTheirStartState_data()
    {
        QTest::addColumn<bool>("changeButtons");
        QTest::newRow("ChangeButtons") << true;
        QTest::newRow("ChangeButtons off") << false;
    }

    // With ChangeButtons on, a stop restores the caption Start and the Start handler. With it off,
    // the buttons keep the Stop caption and handler that BeginCalibration gave them.
    void stopGivesTheButtonsTheirStartState()
    {
        QFETCH(bool, changeButtons);
        auto host = loadHost();
        TSetupSupporter *sup = host->Sup;
        sup->setChangeButtons(changeButtons);
        sup->BeginCalibration(host->groups());
        sup->StopCalibration();
        QVERIFY(!sup->Calibrating());
        for (TButton *run : {host->Run1, host->Run2}) {
            QCOMPARE(run->text(), changeButtons ? QStringLiteral("Start") : QStringLiteral("Stop"));
            run->click();
        }
        QCOMPARE(host->startClicks, changeButtons ? 2 : 0);
        QCOMPARE(host->stopClicks, changeButtons ? 0 : 2);
    }

    // SetCalibrating(true) polls with an empty CalibControls: the handlers still run, but no list
    // is written and no busy label is hidden. Run1 keeps its loaded caption, Start.
    void emptyTableTouchesNoControl()
    {
        auto host = loadHost();
        host->goodChannels = {1};
        TSetupSupporter *sup = host->Sup;
        sup->SetCalibrating(true);
        tick(sup);
        QCOMPARE(host->begins, 1);
        QCOMPARE(host->channelCalls.size(), 4);
        QCOMPARE(host->List1->itemText(1), QStringLiteral("item 1"));
        QVERIFY(!host->Busy1->isHidden());
        sup->StopCalibration();
        QVERIFY(!sup->Calibrating());
        QCOMPARE(host->Run1->text(), QStringLiteral("Start"));
    }

    void totalFailure_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("answer");
        QTest::newRow("every channel failed, Retry") << 4 << int(tk::MsgResult::Retry);
        QTest::newRow("every channel failed, Cancel") << 4 << int(tk::MsgResult::Cancel);
        QTest::newRow("no channel, Cancel") << 0 << int(tk::MsgResult::Cancel);
    }

    // With no good channel, ItsAllBad stays set after the poll. With zero channels no reading is
    // made at all, and the same Retry/Cancel box appears. The run is stopped while the box waits.
    // Retry starts it again with the timer and the Stop caption, while Cancel leaves it stopped
    // with Start.
    void totalFailure()
    {
        QFETCH(int, channels);
        QFETCH(int, answer);
        auto host = loadHost({{"Channels", channels}});
        TSetupSupporter *sup = host->Sup;
        BoxAnswers answers(host.get(), tk::MsgResult(answer));
        sup->BeginCalibration(host->groups());
        tick(sup);
        QCOMPARE(host->channelCalls.size(), channels);
        QCOMPARE(answers.boxes.size(), 1);
        const tk::MessageBoxRequest box = answers.boxes.first();
        QCOMPARE(box.text, totalFailureText);
        QCOMPARE(box.caption, QStringLiteral("Total A/D failure"));
        QCOMPARE(box.buttons, tk::MsgButtons::RetryCancel);
        QCOMPARE(box.icon, tk::MsgIcon::Warning);
        QCOMPARE(box.defaultButton, tk::MsgResult::Cancel);
        QVERIFY(box.topMost);
        QCOMPARE(answers.runningWhileWaiting, QList<bool>{false}); // no poll while the box waits

        const bool retry = tk::MsgResult(answer) == tk::MsgResult::Retry;
        QCOMPARE(sup->Calibrating(), retry);
        QCOMPARE(sup->WindowHandle()->HasTimer(1), retry);
        QCOMPARE(host->Run1->text(), retry ? QStringLiteral("Stop") : QStringLiteral("Start"));
        if (retry) {
            QTRY_VERIFY(host->begins >= 2); // the next poll follows on its own
            sup->StopCalibration();
        }
    }

    // With OnGetCalibString null, a poll still calls BeginCalib, then shows a warning with only an
    // Ok button and ends the run.
    void missingResultHandlerEndsTheRun()
    {
        auto host = loadHost({{"OnGetCalibString", QJsonValue::Null}});
        TSetupSupporter *sup = host->Sup;
        BoxAnswers answers(host.get(), tk::MsgResult::Ok);
        sup->BeginCalibration(host->groups());
        tick(sup);
        QCOMPARE(host->begins, 1);
        QCOMPARE(answers.boxes.size(), 1);
        const tk::MessageBoxRequest box = answers.boxes.first();
        QCOMPARE(box.text, QStringLiteral("Error: calibration begun, but OnGetCalibString isn't assigned."));
        QCOMPARE(box.caption, QStringLiteral("OnGetCalibString Not Assigned"));
        QCOMPARE(box.buttons, tk::MsgButtons::Ok);
        QCOMPARE(box.icon, tk::MsgIcon::Warning);
        QCOMPARE(box.defaultButton, tk::MsgResult::Ok);
        QVERIFY(box.topMost);
        QCOMPARE(answers.runningWhileWaiting, QList<bool>{false});
        QVERIFY(!sup->Calibrating());
        QCOMPARE(host->Run1->text(), QStringLiteral("Start"));
        QVERIFY(!host->Busy1->isHidden()); // the poll ended before it touched the controls
    }

    void errorInsideAPollIsReportedOnce_data()
    {
        QTest::addColumn<int>("failAt");
        QTest::addColumn<int>("listItems");
        QTest::addColumn<bool>("changeButtons");
        QTest::addColumn<QString>("message");
        QTest::newRow("host handler fails") << 2 << 4 << true << "The A/D converter did not answer";
        // With only two items, writing channel 2 indexes past the end of the list, and that error
        // is reported with the bad index.
        QTest::newRow("list too short") << -1 << 2 << true << "List index out of bounds (2)";
        QTest::newRow("host handler fails, ChangeButtons off") << 2 << 4 << false << "The A/D converter did not answer";
    }

    // The error, whether thrown by the handler at channel 2 or by the short list, is shown once
    // with an error icon. 350 ms more brings neither another box nor another poll. The run button
    // then calls whichever handler the stop left it with.
    void errorInsideAPollIsReportedOnce()
    {
        QFETCH(int, failAt);
        QFETCH(int, listItems);
        QFETCH(bool, changeButtons);
        QFETCH(QString, message);
        auto host = loadHost({}, listItems);
        host->failAt = failAt;
        host->goodChannels = {0};
        TSetupSupporter *sup = host->Sup;
        sup->setChangeButtons(changeButtons);
        BoxAnswers boxes(host.get(), tk::MsgResult::Ok);
        sup->BeginCalibration(host->groups());
        QTRY_COMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().text, message);
        QCOMPARE(boxes.boxes.first().icon, tk::MsgIcon::Error);
        // The report comes after the run has stopped, as a stop leaves it: a modal report shown while
        // the timer still ran would be followed by another one at every tick.
        QCOMPARE(boxes.runningWhileWaiting, QList<bool>{false});
        // While the box waits the captions are those of a stopped run: Start when ChangeButtons
        // restores them, otherwise the Stop set at the start.
        const QString caption = changeButtons ? QStringLiteral("Start") : QStringLiteral("Stop");
        QCOMPARE(boxes.captionsWhileWaiting, (QList<QStringList>{QStringList{caption, caption}}));
        QVERIFY(!sup->Calibrating());
        QVERIFY(!sup->WindowHandle()->HasTimer(1));
        const int begins = host->begins;
        runLoopFor(350);
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(host->begins, begins);
        host->Run1->click();
        QCOMPARE(host->startClicks, changeButtons ? 1 : 0);
        QCOMPARE(host->stopClicks, changeButtons ? 0 : 1);

        // With the cause gone, the run can be started again.
        host->failAt = -1;
        // Four items again, so every channel has a row to write into.
        host->List1->setItems({"a", "b", "c", "d"});
        host->List2->setItems({"a", "b", "c", "d"});
        sup->BeginCalibration(host->groups());
        // Two further polls without another box show the run is healthy again.
        QTRY_VERIFY(host->begins >= begins + 2);
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(host->List1->itemText(3), QStringLiteral("Channel 3\t1.234 V"));
        QCOMPARE(host->Run1->text(), QStringLiteral("Stop"));
        sup->StopCalibration();
    }

    // A group without a result list makes the poll fail. The run button accessor answers the first
    // time and throws on every later call, so the stop after the failed poll meets a second error.
    // Only one box still appears, and the run ends.
    void failingStopInsideAFailedPollStillEndsTheRun()
    {
        auto host = loadHost();
        TSetupSupporter *sup = host->Sup;
        BoxAnswers boxes(host.get(), tk::MsgResult::Ok);
        int buttonLookups = 0;
        TCalibControl entry; // no result list: the poll fails
        entry.RunButton = [&]() -> TButton * {
            if (++buttonLookups > 1)
                throw tk::Error(QStringLiteral("The run button is gone"));
            return host->Run1;
        };
        sup->BeginCalibration({entry});
        QTRY_COMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().text, QStringLiteral("Calibration group 0 has no result list"));
        QCOMPARE(boxes.runningWhileWaiting, QList<bool>{false});
        runLoopFor(350);
        QCOMPARE(boxes.boxes.size(), 1);
        QVERIFY(!sup->Calibrating());
    }

    // TCalibControl holds accessors, not pointers. ResultList is called at each write, so a list
    // created after BeginCalibration, and later replaced, still receives channel 2's 7.234 V.
    void controlsAreLookedUpAtEveryUse()
    {
        auto host = loadHost();
        host->goodChannels = {0};
        TSetupSupporter *sup = host->Sup;
        TComboBox *current = nullptr;
        TCalibControl entry;
        entry.ResultList = [&current]() -> QWidget * { return current; };
        sup->BeginCalibration({entry}); // the list does not exist yet
        TComboBox first(host->client());
        first.setItems({"", "", "", ""});
        current = &first;
        tick(sup);
        QCOMPARE(first.itemText(2), QStringLiteral("Channel 2\t7.234 V"));
        TComboBox second(host->client());
        second.setItems({"", "", "", ""});
        current = &second;
        tick(sup);
        QCOMPARE(second.itemText(2), QStringLiteral("Channel 2\t7.234 V"));
        sup->StopCalibration();
    }

    // Assigning CalibControls directly starts no timer. ShowChannelString writes one line into
    // every group's list, and index 4 in a four-item list throws tk::Error.
    void showChannelString()
    {
        auto host = loadHost();
        TSetupSupporter *sup = host->Sup;
        sup->CalibControls = host->groups();
        sup->ShowChannelString(3, QStringLiteral("1.234 V"));
        QCOMPARE(host->List1->itemText(3), QStringLiteral("Channel 3\t1.234 V"));
        QCOMPARE(host->List2->itemText(3), QStringLiteral("Channel 3\t1.234 V"));
        QCOMPARE(host->List1->itemText(2), QStringLiteral("item 2"));
        QVERIFY_THROWS_EXCEPTION(tk::Error, sup->ShowChannelString(4, QStringLiteral("x")));
    }

    void atMost256Groups()
    {
        auto host = loadHost();
        TSetupSupporter *sup = host->Sup;
        // 257 groups throw tk::Error and leave Calibrating unset; 256 default groups are accepted.
        QVERIFY_THROWS_EXCEPTION(tk::Error, sup->BeginCalibration(QList<TCalibControl>(257)));
        QVERIFY(!sup->Calibrating());
        sup->BeginCalibration(QList<TCalibControl>(256));
        QVERIFY(sup->Calibrating());
        // Ends the run started with 256 groups.
        sup->SetCalibrating(false);
    }

    void refusedTimerAtTheStartOfARun()
    {
        auto host = loadHost();
        TSetupSupporter *sup = host->Sup;
        TMessageWindow::setRefuseTimers(true);
        QVERIFY_THROWS_EXCEPTION(tk::OutOfResources, sup->SetCalibrating(true));
        // The flag is stored before the timer request fails.
        QVERIFY(sup->Calibrating()); // the flag keeps its new value; the timer stays stopped
        QVERIFY(!sup->WindowHandle()->HasTimer(1));
        // Assigning OnBeginCalib asks for the timer again.
        QVERIFY_THROWS_EXCEPTION(tk::OutOfResources, sup->SetOnBeginCalib({}));
        TMessageWindow::setRefuseTimers(false);
        // With timers allowed again and Calibrating still set, assigning a handler starts timer 1.
        sup->SetOnBeginCalib([](QObject *) {});
        QVERIFY(sup->WindowHandle()->HasTimer(1));
        sup->SetCalibrating(false);
    }
};

QTEST_MAIN(TestCalibration)
#include "tst_calibration.moc"
