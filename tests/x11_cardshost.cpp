// SPDX-License-Identifier: MIT
// A host window with the installed-cards feature and a calibration run, read from a description and
// run as the application's main window on a real X server with a window manager. Every case runs in
// a child process of its own (this executable started again with --host-child and the name of a
// case), because the driver library once loaded stays in the process: the parent chooses the library
// search path and the card count the stand-in library reports.
#include "components/setupsupporter.h"
#include "driver/llzozivo.h"
#include "support/eventloop.h"
#include "support/testsupport.h"
#include "support/x11windows.h"
#include "toolkit/controls/button.h"
#include "toolkit/controls/combobox.h"
#include "toolkit/controls/label.h"
#include "toolkit/controls/memo.h"
#include "toolkit/input/loader.h"
#include "toolkit/platform/application.h"
#include "toolkit/platform/messagewindow.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// The host: a File menu, one calibration group (result list, run button, busy label) and the
// supporter with every event assigned to the handlers below. Channel 0 reads well in the first
// goodPolls polls of a run; after them no channel reads.
class TCardsHost : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TSetupSupporter *Sup MEMBER Sup)
    Q_PROPERTY(TComboBox *List1 MEMBER List1)
    Q_PROPERTY(TButton *Run1 MEMBER Run1)
    Q_PROPERTY(TLabel *Busy1 MEMBER Busy1)
public:
    using TForm::TForm;
    TSetupSupporter *Sup = nullptr;
    TComboBox *List1 = nullptr;
    TButton *Run1 = nullptr;
    TLabel *Busy1 = nullptr;

    QList<int> cardCalls;
    int goodPolls = 2;
    int polls = 0;
    QStringList firstLineAtEachPoll; // item 0 of the list as each poll began

    // As a program's main window does: the supporter finishes its set-up at the first idle moment.
    Q_INVOKABLE void FormCreate(QObject *)
    {
        const QPointer<TSetupSupporter> supporter(Sup);
        TApplication::instance()->OnIdle = [supporter](QObject *sender, bool &done) {
            if (supporter)
                supporter->AppIdle(sender, done);
            else
                TApplication::instance()->OnIdle = nullptr;
        };
    }
    Q_INVOKABLE QString CardString(QObject *, int CardIndex)
    {
        cardCalls << CardIndex;
        return QStringLiteral("CARD-8 #%1 at I/O 0x%2").arg(CardIndex + 1).arg(0x300 + 8 * CardIndex, 0, 16);
    }
    Q_INVOKABLE void BeginCalib(QObject *)
    {
        ++polls;
        firstLineAtEachPoll << List1->itemText(0);
    }
    Q_INVOKABLE QString CalibString(QObject *, quint8 Channel, bool &ItsAllBad)
    {
        if (polls > goodPolls)
            return QStringLiteral("poll %1: no reading").arg(polls);
        if (Channel == 0)
            ItsAllBad = false;
        return QStringLiteral("poll %1: %2.500 V").arg(polls).arg(Channel);
    }
    // The host's start of a run and its stop, from the run button.
    Q_INVOKABLE void StartClick(QObject *)
    {
        Sup->BeginCalibration({TCalibControl::fromProperties(this, "List1", "Run1", "Busy1")});
    }
    Q_INVOKABLE void StopClick(QObject *) { Sup->StopCalibration(); }
};

namespace {

const char ChildSwitch[] = "--host-child";

QJsonObject component(const char *cls, const QString &name, const QJsonObject &properties,
                      const QJsonArray &children = {})
{
    QJsonObject object{{"class", cls}, {"name", name}, {"properties", properties}};
    if (!children.isEmpty())
        object.insert("components", children);
    return object;
}

std::unique_ptr<TCardsHost> loadHost()
{
    const QJsonArray fileMenu{component("TMenuItem", "Exit1", {{"Caption", "&Exit"}})};
    const QJsonArray components{
        component("TMainMenu", "MainMenu1", {}, {component("TMenuItem", "File1", {{"Caption", "&File"}}, fileMenu)}),
        component("TComboBox", "List1",
                  {{"Left", 8},
                   {"Top", 48},
                   {"Width", 260},
                   {"Items", QJsonArray{"item 0", "item 1", "item 2", "item 3"}}}),
        component("TButton", "Run1",
                  {{"Left", 280},
                   {"Top", 48},
                   {"Width", 75},
                   {"Height", 25},
                   {"Caption", "Start"},
                   {"OnClick", "StartClick"}}),
        component("TLabel", "Busy1", {{"Left", 8}, {"Top", 88}, {"Caption", "Waiting for the card"}}),
        component("TSetupSupporter", "Sup",
                  {{"CompanyName", "ACME"},
                   {"CardNameA", "CARD-8"},
                   {"Channels", 4},
                   {"OnGetCardString", "CardString"},
                   {"OnBeginCalib", "BeginCalib"},
                   {"OnGetCalibString", "CalibString"},
                   {"OnStartButtonClick", "StartClick"},
                   {"OnStopButtonClick", "StopClick"}}),
    };
    const QJsonObject root{{"class", "TCardsHost"},
                           {"name", "CardsHost"},
                           {"properties", QJsonObject{{"Caption", "Cards host"},
                                                      {"Left", 40},
                                                      {"Top", 40},
                                                      {"Width", 420},
                                                      {"Height", 300},
                                                      {"Menu", "MainMenu1"},
                                                      {"OnCreate", "FormCreate"}}},
                           {"components", components}};
    auto host = std::make_unique<TCardsHost>();
    tk::loadForm(host.get(), QJsonDocument(root).toJson(), QStringLiteral("cards host"));
    return host;
}

using testing::runLoopUntil;

void runLoopFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Shows the host as the application's main window and waits for the supporter's set-up.
bool startHost(TCardsHost *host)
{
    TApplication::instance()->setMainForm(host);
    host->show();
    if (!QTest::qWaitForWindowExposed(host))
        return false;
    return runLoopUntil([host] { return host->Sup->HeaderLabel() != nullptr; });
}

// The captions of the actions of the host's File menu, as its menu bar shows them.
QStringList fileMenuCaptions(TCardsHost *host)
{
    auto *bar = host->findChild<QMenuBar *>();
    if (!bar || bar->actions().isEmpty() || !bar->actions().first()->menu())
        return {};
    QStringList captions;
    for (QAction *action : bar->actions().first()->menu()->actions())
        captions << action->text();
    return captions;
}

// What the open total-failure box showed and what the run was doing meanwhile; the box is answered
// with Cancel through its button, as a person would.
struct FailureBox
{
    testing::SeenBox box;
    bool running = true;
    int polls = 0;
    QStringList lines;
    QString runCaption;
    bool aboveAnotherProgram = false;
};

// Whether the open box stays above another program's window that the user activates over it.
bool staysAboveAnotherProgram(QMessageBox *box)
{
    testing::OtherProgram other;
    if (!other.start(box->frameGeometry().adjusted(-20, -20, 20, 20)) || !other.activate())
        return false;
    const QDeadlineTimer deadline(3000);
    do {
        if (testing::above({quint64(box->winId())}, {other.window}))
            return true;
        QTest::qWait(50);
    } while (!deadline.hasExpired());
    return false;
}

} // namespace

// ---- child side --------------------------------------------------------------------------------

class CardsHostChild : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        testing::registerAll();
        tk::registerClass<TCardsHost>();
    }

    void cleanup() { TApplication::instance()->setMainForm(nullptr); }

    // With the library reporting three cards.
    void threeCardsListed()
    {
        auto host = loadHost();
        QVERIFY(startHost(host.get()));
        TSetupSupporter *sup = host->Sup;
        QVERIFY(LLZOZIVO::DriverLoaded());
        QCOMPARE(host->cardCalls, (QList<int>{0, 1, 2}));
        QCOMPARE(sup->HeaderLabel()->Caption(), QStringLiteral("CARD-8 Series Settings Program"));
        QCOMPARE(fileMenuCaptions(host.get()), (QStringList{"Display CARD-8 Cards Installed", "&Exit"}));

        TPCIForm *pci = sup->PCIForm();
        QVERIFY(pci);
        QVERIFY(QTest::qWaitForWindowExposed(pci));
        QCOMPARE(pci->windowTitle(), QStringLiteral("CARD-8 Cards installed"));
        const QStringList lines{"CARD-8 #1 at I/O 0x300", "CARD-8 #2 at I/O 0x308", "CARD-8 #3 at I/O 0x310"};
        QCOMPARE(pci->PCIMemo->Lines(), lines);

        // Closed with its button, the window comes back from the File menu with the same list.
        QTest::mouseClick(pci->CloseButton, Qt::LeftButton);
        QTRY_VERIFY(!pci->isVisible());
        auto *bar = host->findChild<QMenuBar *>();
        QMenu *file = bar->actions().first()->menu();
        file->actions().first()->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(pci));
        QCOMPARE(pci->PCIMemo->Lines(), lines);
        QCOMPARE(host->cardCalls.size(), 3);
    }

    // Without the library: no card, whatever the count the library would report.
    void noCardFound()
    {
        auto host = loadHost();
        QVERIFY(startHost(host.get()));
        TSetupSupporter *sup = host->Sup;
        QVERIFY(!LLZOZIVO::DriverLoaded());
        QVERIFY(host->cardCalls.isEmpty());
        QCOMPARE(sup->HeaderLabel()->Caption(), QStringLiteral("No CARD-8 Series Card Found"));
        QCOMPARE(fileMenuCaptions(host.get()), (QStringList{"Display CARD-8 Cards Installed", "&Exit"}));
        QVERIFY(QTest::qWaitForWindowExposed(sup->PCIForm()));
        QCOMPARE(sup->PCIForm()->PCIMemo->Lines(), QStringList{"No Card Found"});
    }

    // The run button starts a run that polls on the supporter's timer and fills the list; when every
    // channel fails, the total-failure warning comes up in front, and Cancel ends the run.
    void calibrationRunEndsInTotalFailure()
    {
        auto host = loadHost();
        QVERIFY(startHost(host.get()));
        TSetupSupporter *sup = host->Sup;
        QVERIFY(runLoopUntil([sup] { return !sup->HelpPending(); })); // the help window has opened
        host->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(host.get()));

        FailureBox seen;
        const testing::BoxWatch watch(
            [&](QMessageBox *open) {
                seen.box = testing::seeBox(open);
                seen.running = sup->Calibrating() || sup->WindowHandle()->HasTimer(1);
                seen.polls = host->polls;
                for (int i = 0; i < host->List1->count(); ++i)
                    seen.lines << host->List1->itemText(i);
                seen.runCaption = host->Run1->text();
                seen.aboveAnotherProgram = staysAboveAnotherProgram(open);
                if (QAbstractButton *cancel = open->button(QMessageBox::Cancel))
                    QTest::mouseClick(cancel, Qt::LeftButton);
                else
                    open->close();
            },
            20000);

        QTest::mouseClick(host->Run1, Qt::LeftButton);
        QCOMPARE(host->Run1->text(), QStringLiteral("Stop"));
        QVERIFY(sup->Calibrating());
        QVERIFY(runLoopUntil([&] { return seen.box.found && !sup->Calibrating(); }, 30000));

        const testing::SeenBox &box = seen.box;
        QCOMPARE(box.text, QStringLiteral("Total A/D failure. The card may not be installed, or it may be "
                                          "installed at a different base address."));
        QCOMPARE(box.caption, QStringLiteral("Total A/D failure"));
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.buttons, (QList<QMessageBox::StandardButton>{QMessageBox::Retry, QMessageBox::Cancel}));
        QCOMPARE(box.defaultButton, QMessageBox::Cancel);
        QVERIFY(box.stayOnTop);
        QVERIFY(box.active);
        QVERIFY(seen.aboveAnotherProgram); // above everything until answered, unlike the guide's windows
        QVERIFY(!seen.running); // no poll while the box waits
        QCOMPARE(seen.polls, host->goodPolls + 1);
        QCOMPARE(host->firstLineAtEachPoll,
                 (QStringList{"item 0", "Channel 0\tpoll 1: 0.500 V", "Channel 0\tpoll 2: 0.500 V"}));
        QCOMPARE(seen.lines, (QStringList{"Channel 0\tpoll 3: no reading", "Channel 1\tpoll 3: no reading",
                                         "Channel 2\tpoll 3: no reading", "Channel 3\tpoll 3: no reading"}));
        QCOMPARE(seen.runCaption, QStringLiteral("Stop"));
        QVERIFY(host->Busy1->isHidden());

        // Cancel ended the run: the button starts the next one, and nothing polls any more.
        QCOMPARE(host->Run1->text(), QStringLiteral("Start"));
        QVERIFY(!sup->WindowHandle()->HasTimer(1));
        runLoopFor(350);
        QCOMPARE(host->polls, seen.polls);
    }
};

// ---- test side ---------------------------------------------------------------------------------

class TestCardsHostOnX : public QObject
{
    Q_OBJECT
private slots:
    void host_data()
    {
        QTest::addColumn<QString>("searchPath"); // "" = no LD_LIBRARY_PATH
        QTest::addColumn<QString>("childCase");
        const QString complete = QStringLiteral(DRIVERLIBS_DIR "/complete");
        QTest::newRow("library reporting three cards") << complete << "threeCardsListed";
        QTest::newRow("no library") << "" << "noCardFound";
        QTest::newRow("calibration run until every channel fails") << complete << "calibrationRunEndsInTotalFailure";
    }

    void host()
    {
        QFETCH(QString, searchPath);
        QFETCH(QString, childCase);
        QTemporaryDir workDir;
        QVERIFY(workDir.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("LD_LIBRARY_PATH");
        if (!searchPath.isEmpty())
            env.insert("LD_LIBRARY_PATH", searchPath);
        env.insert("ZOZIVO_TEST_CARDS", "3");

        QProcess child;
        child.setProcessEnvironment(env);
        child.setWorkingDirectory(workDir.path());
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), QStringList{ChildSwitch, childCase});
        QVERIFY2(child.waitForFinished(120000), qPrintable(child.errorString()));
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
        QVERIFY2(output.contains("PASS   : CardsHostChild::" + childCase.toUtf8()), output.constData());
    }
};

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], ChildSwitch) == 0) {
        QApplication app(argc, argv);
        CardsHostChild child;
        return QTest::qExec(&child, QStringList{QString::fromLocal8Bit(argv[0]), QString::fromLocal8Bit(argv[2])});
    }
    QCoreApplication app(argc, argv);
    TestCardsHostOnX test;
    return QTest::qExec(&test, argc, argv);
}

#include "x11_cardshost.moc"
