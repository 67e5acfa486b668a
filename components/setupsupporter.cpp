// SPDX-License-Identifier: MIT
#include "components/setupsupporter.h"

#include "driver/llzozivo.h"
#include "toolkit/controls/button.h"
#include "toolkit/controls/label.h"
#include "toolkit/controls/memo.h"
#include "toolkit/error.h"
#include "toolkit/forms/anchors.h"
#include "toolkit/forms/mainmenu.h"
#include "toolkit/forms/menuitem.h"
#include "toolkit/forms/messagebox.h"
#include "toolkit/input/loader.h"
#include "toolkit/platform/application.h"
#include "toolkit/platform/messagewindow.h"
#include "toolkit/platform/translation.h"
#include "toolkit/toolkit.h"

#include <QComboBox>
#include <QListWidget>
#include <QMetaMethod>

namespace {

// One timer, under this id and period, serves both the one-time help display and the calibration
// poll; UpdateTimer kills it and re-arms it as needed.
const int timerId = 1;
const int timerPeriod = 100;

// The default card count: the driver library is loaded before each count is asked for.
int driverCardCount()
{
    LLZOZIVO::LoadDriverLibrary();
    return LLZOZIVO::CardCount();
}

// A function-local static, so one counter is shared by every supporter; it starts empty, and
// ListCards then falls back to driverCardCount.
TSetupSupporter::CardCounter &cardCounter()
{
    static TSetupSupporter::CardCounter counter;
    return counter;
}

// A handler bound to one of the string-returning events must really return a string: the call
// writes its result through a QString slot.
void checkReturnsString(const QMetaMethod &method)
{
    // The return type must match exactly; otherwise binding fails at once, and the error names the
    // handler's signature.
    if (method.returnMetaType() != QMetaType::fromType<QString>())
        throw tk::Error(QStringLiteral("the handler %1 must return a QString")
                            .arg(QString::fromLatin1(method.methodSignature())));
}

// The property is read by name at every call; the result is null when the host is gone, the
// property is missing, or its value is not a widget.
QWidget *widgetProperty(const QPointer<QObject> &host, const QByteArray &name)
{
    if (!host)
        return nullptr;
    return qobject_cast<QWidget *>(host->property(name.constData()).value<QObject *>());
}

} // namespace

// Each function captures a guarded host pointer and its own copy of the name, so an entry may
// outlive its host and then yields null; RunButton also yields null for a widget that is not a
// TButton.
TCalibControl TCalibControl::fromProperties(QObject *host, const char *resultList, const char *runButton,
                                            const char *pollHidden)
{
    const QPointer<QObject> h(host);
    const QByteArray list(resultList);
    const QByteArray button(runButton);
    const QByteArray hidden(pollHidden);
    TCalibControl entry;
    entry.ResultList = [h, list] { return widgetProperty(h, list); };
    entry.RunButton = [h, button] { return qobject_cast<TButton *>(widgetProperty(h, button)); };
    entry.PollHidden = [h, hidden] { return widgetProperty(h, hidden); };
    return entry;
}

TSetupSupporter::TSetupSupporter(QObject *owner) : QObject(owner)
{
    m_calibrating = false;
    m_helpPending = false;
    m_window = new TMessageWindow(this);
    // Messages for the hidden window are routed to this object's WndProc, which runs the timer
    // ticks.
    m_window->WndProc = [this](TMessage &message) { WndProc(message); };
    m_useCardNameB = false;
    m_multiPort = false;
    m_channels = 8;
    m_changeButtons = true;
    m_bSeries = true;
}

TSetupSupporter::~TSetupSupporter()
{
    // No dialog and no button reset here; a destructor must not throw, so the timer is stopped
    // directly rather than through UpdateTimer, which may raise when it restarts it.
    m_calibrating = false;
    m_window->KillTimer(timerId);
    delete m_window;
    m_window = nullptr;
}

void TSetupSupporter::registerEventTypes()
{
    // Each factory wraps the handler in a callable that returns an empty string, without calling
    // anything, once the form has been destroyed.
    tk::registerEventType<TPCIEvent>("(QObject*,int)", [](QObject *form, QMetaMethod method) {
        checkReturnsString(method);
        const QPointer<QObject> target(form);
        return QVariant::fromValue(TPCIEvent([target, method](QObject *sender, int cardIndex) {
            QString result;
            if (target) {
                // Meta-call argument layout: the return slot comes first, then the address of each
                // argument in signature order.
                void *argv[] = {&result, &sender, &cardIndex};
                tk::invokeHandler(target, method, argv);
            }
            return result;
        }));
    });
    tk::registerEventType<TCalibEvent>("(QObject*,quint8,bool&)", [](QObject *form, QMetaMethod method) {
        checkReturnsString(method);
        const QPointer<QObject> target(form);
        return QVariant::fromValue(TCalibEvent([target, method](QObject *sender, quint8 channel, bool &itsAllBad) {
            QString result;
            if (target) {
                // Passing the caller's own bool's address lets the handler write through it, which
                // is how it clears ItsAllBad.
                bool *flag = &itsAllBad;
                void *argv[] = {&result, &sender, &channel, flag};
                tk::invokeHandler(target, method, argv);
            }
            return result;
        }));
    });
}

void TSetupSupporter::setChangeButtons(bool on)
{
    // False is the stored default, which a description never holds: the constructor's true stays.
    if (loading() && !on)
        return;
    m_changeButtons = on;
}

void TSetupSupporter::SetOnBeginCalib(const tk::TNotifyEvent &event)
{
    m_onBeginCalib = event;
    // Re-evaluates the timer; this can throw when the timer has to be restarted and none is
    // available.
    UpdateTimer();
}

QString TSetupSupporter::CardName() const { return m_useCardNameB ? m_cardNameB : m_cardNameA; }

QString TSetupSupporter::HeaderText(bool cardsFound) const
{
    // Example: with card name "X", a found card gives "X Series Settings Program" when bSeries is
    // set, and none found without bSeries gives "No X Found".
    if (cardsFound)
        return (m_bSeries ? tr("%1 Series Settings Program") : tr("%1 Settings Program")).arg(CardName());
    return (m_bSeries ? tr("No %1 Series Card Found") : tr("No %1 Found")).arg(CardName());
}

void TSetupSupporter::SetCalibrating(bool on)
{
    // An unchanged value returns early, so repeated calls do not restart the timer.
    if (on == m_calibrating)
        return;
    m_calibrating = on;
    UpdateTimer();
}

void TSetupSupporter::AppIdle(QObject *Sender, bool &)
{
    TApplication *application = qobject_cast<TApplication *>(Sender);
    if (!application)
        application = TApplication::instance();
    // The idle handler is cleared before the set-up runs, so the set-up is attempted only once,
    // even if it throws.
    application->OnIdle = nullptr;
    DeferredSetup();
}

void TSetupSupporter::DeferredSetup()
{
    // In the designer nothing is built.
    if (designing())
        return;
    const QString cardName = CardName();
    // Without an application main window (a window read but not yet run), the window that owns the
    // supporter takes its place.
    auto *mainForm = qobject_cast<TForm *>(tk::Application()->MainForm());
    if (!mainForm)
        mainForm = qobject_cast<TForm *>(parent());
    if (!mainForm)
        throw tk::Error(tr("The setup supporter needs the application's main window"));

    // The title goes into the main window's client area, aligned to the top, in bold 18-point
    // Tahoma with a sans-serif fallback hint and black text.
    auto *header = new TLabel(mainForm->client());
    header->setObjectName(QStringLiteral("HeaderLabel"));
    tk::setAlign(header, tk::alTop);
    header->setAlignment(tk::taCenter);
    QFont font(QStringLiteral("Tahoma"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(18);
    font.setBold(true);
    header->setLabelFont(font);
    QPalette palette = header->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    header->setPalette(palette);
    header->show();
    m_headerLabel = header;

    m_helpForm = new THelpForm(mainForm, THelpForm::Document(m_companyName, cardName, m_bSeries, m_multiPort,
                                                             bool(OnGetCardString)));
    // The close handlers hold a guarded pointer, so a Close click after the supporter is destroyed
    // does nothing.
    const QPointer<TSetupSupporter> self(this);
    const tk::TNotifyEvent closeClick = [self](QObject *sender) {
        if (self)
            self->CloseButtonClick(sender);
    };
    m_techForm = new TTechForm(mainForm, TTechForm::SupportText(m_companyName, m_callHow), closeClick);

    // Without a card-string handler no listing is made, and the header reports cards as found.
    bool cardsFound = true;
    if (OnGetCardString)
        cardsFound = ListCards(mainForm, cardName);
    header->setCaption(HeaderText(cardsFound));

    // The help window is not shown here but at the first timer tick, about 100 ms later.
    m_helpPending = true;
    UpdateTimer();
}

bool TSetupSupporter::ListCards(TForm *mainForm, const QString &cardName)
{
    const QPointer<TSetupSupporter> self(this);
    // Only the first top-level item whose caption text is exactly "&File" gets the entry, at
    // position 0; without a menu or such an item, the cards window is still built but has no menu
    // entry.
    if (TMainMenu *menu = mainForm->Menu()) {
        TMenuItem *bar = menu->Items();
        for (int i = 0; i < bar->Count(); ++i) {
            TMenuItem *file = bar->Items(i);
            if (tk::sourceText(file, "Caption") != QLatin1String("&File"))
                continue;
            auto *entry = new TMenuItem(file);
            entry->setObjectName(QStringLiteral("DisplayPCI"));
            entry->setCaption(tr("Display %1 Cards Installed").arg(cardName));
            entry->OnClick = [self](QObject *sender) {
                if (self)
                    self->DisplayPCIClick(sender);
            };
            file->Insert(0, entry);
            break;
        }
    }

    m_pciForm = new TPCIForm(mainForm, tr("%1 Cards installed").arg(cardName), [self](QObject *sender) {
        if (self)
            self->CloseButtonClick(sender);
    });

    bool cardsFound = false;
    const CardCounter counter = cardCounter();
    // A copy of the counter is used; when it is empty, the driver is asked.
    const int count = counter ? counter() : driverCardCount();
    TMemo *memo = m_pciForm->PCIMemo;
    // Example: with count 3 and lines "A", "" and "C", the memo holds two lines and the result is
    // true. With a count of 0 or less, or only empty lines, the memo reads "No Card Found" and the
    // result is false.
    if (count > 0) {
        memo->Clear();
        const TPCIEvent handler = OnGetCardString;
        for (int i = 0; i < count; ++i) {
            const QString line = handler(this, i);
            if (!line.isEmpty()) {
                memo->Append(line);
                cardsFound = true;
            }
        }
    }
    if (!cardsFound)
        memo->setText(tr("No Card Found"));
    return cardsFound;
}

TSetupSupporter::CardCounter TSetupSupporter::setCardCounter(CardCounter counter)
{
    // The old function is moved out before the new one is stored; passing an empty function
    // returns the current one and restores the driver count.
    CardCounter previous = std::move(cardCounter());
    cardCounter() = std::move(counter);
    return previous;
}

void TSetupSupporter::CloseButtonClick(QObject *Sender)
{
    // Senders that are not widgets, or widgets without a parent, hide nothing.
    auto *control = qobject_cast<QWidget *>(Sender);
    QWidget *parent = control ? control->parentWidget() : nullptr;
    if (!parent)
        return;
    // A form's controls sit in its client area; the window that holds them is the form.
    if (TForm *form = TForm::formOfClient(parent))
        form->hide();
    else
        parent->hide();
}

void TSetupSupporter::DisplayPCIClick(QObject *)
{
    // Null when the cards window was never built, because OnGetCardString was unassigned, or has
    // since been destroyed.
    if (!m_pciForm)
        return;
    m_pciForm->show();
    m_pciForm->raise();
}

void TSetupSupporter::UpdateTimer()
{
    // The timer is always stopped first and re-armed only while a help display or a run is
    // pending; if re-arming fails, it stays off and OutOfResources is thrown.
    m_window->KillTimer(timerId);
    if ((m_calibrating || m_helpPending) && !m_window->SetTimer(timerId, timerPeriod))
        throw tk::OutOfResources(tr("Not enough timers available"));
}

void TSetupSupporter::WndProc(TMessage &Message)
{
    // Timer messages run TimerTick inside the application's guard; all other messages get default
    // processing.
    if (Message.Msg == WM_TIMER)
        TApplication::guard([this] { TimerTick(); });
    else
        TMessageWindow::DefWindowProc(Message);
}

void TSetupSupporter::TimerTick()
{
    // A pending help display takes one tick on its own: the window is shown if it still exists,
    // the flag is cleared, and any calibration poll starts at the next tick.
    if (m_helpPending) {
        if (m_helpForm) {
            m_helpForm->show();
            m_helpForm->raise();
        }
        m_helpPending = false;
        UpdateTimer();
        return;
    }
    try {
        CalibrationPoll();
    } catch (...) {
        // A failing poll would fail again at every tick: the run ends, as a stop does (run buttons
        // back to "Start"), before the poll's error is reported, and a new run can be started. When
        // the stop fails as well, the run still ends and the poll's error is the one reported.
        try {
            StopCalibration();
        } catch (...) {
            SetCalibrating(false); // cannot fail: the help window is shown, nothing restarts the timer
        }
        throw;
    }
}

QList<TCalibControl> TSetupSupporter::checkedControls(const QList<TCalibControl> &controls) const
{
    // Example: 256 groups pass unchanged, while 257 throw. Each use checks again, because
    // CalibControls is a public field that can change between calls.
    if (controls.size() > 256)
        throw tk::Error(tr("A calibration run takes at most 256 groups of controls, not %1")
                            .arg(controls.size()));
    return controls;
}

void TSetupSupporter::BeginCalibration(const QList<TCalibControl> &controls)
{
    // A list that is too long throws here, before any button is changed.
    CalibControls = checkedControls(controls);
    for (const TCalibControl &entry : std::as_const(CalibControls)) {
        // Groups without a run-button function, or whose function yields null, are skipped.
        if (TButton *button = entry.RunButton ? entry.RunButton() : nullptr) {
            button->setText(tr("Stop"));
            button->OnClick = OnStopButtonClick;
        }
    }
    SetCalibrating(true);
}

void TSetupSupporter::CalibrationPoll()
{
    // OnBeginCalib runs at every poll tick, not only when a run begins.
    if (m_onBeginCalib) {
        const tk::TNotifyEvent handler = m_onBeginCalib;
        handler(this);
    }
    if (!OnGetCalibString) {
        // The poll is stopped before the message box, so no further tick polls while the box is
        // open.
        SetCalibrating(false);
        tk::MessageBox({tr("Error: calibration begun, but OnGetCalibString isn't assigned."),
                        tr("OnGetCalibString Not Assigned"), tk::MsgButtons::Ok, tk::MsgIcon::Warning,
                        tk::MsgResult::Ok, true});
        StopCalibration();
        return;
    }
    const QList<TCalibControl> controls = checkedControls(CalibControls);
    for (const TCalibControl &entry : controls)
        if (QWidget *hidden = entry.PollHidden ? entry.PollHidden() : nullptr)
            hidden->hide();
    // Stays true only if no channel's handler clears it. Example: with 8 channels and only channel
    // 3 clearing it, no failure box appears and polling continues; with 0 channels it stays true
    // and the box appears.
    bool itsAllBad = true;
    const TCalibEvent handler = OnGetCalibString;
    // The channel count is read once per poll.
    const int channels = m_channels;
    for (int channel = 0; channel < channels; ++channel) {
        const QString text = handler(this, quint8(channel), itsAllBad);
        ShowChannelString(quint8(channel), text);
    }
    if (!itsAllBad)
        return;
    SetCalibrating(false);
    const tk::MsgResult answer = tk::MessageBox(
        {tr("Total A/D failure. The card may not be installed, or it may be installed at a different "
            "base address."),
         tr("Total A/D failure"), tk::MsgButtons::RetryCancel, tk::MsgIcon::Warning,
         tk::MsgResult::Cancel, true});
    // Retry resumes polling; Cancel, the default, stops the run and restores the run buttons.
    if (answer == tk::MsgResult::Retry)
        SetCalibrating(true);
    else
        StopCalibration();
}

void TSetupSupporter::StopCalibration()
{
    // With ChangeButtons off, the buttons keep "Stop" and OnStopButtonClick, and only the timer
    // stops.
    if (m_changeButtons) {
        for (const TCalibControl &entry : checkedControls(CalibControls)) {
            if (TButton *button = entry.RunButton ? entry.RunButton() : nullptr) {
                button->OnClick = OnStartButtonClick;
                button->setText(tr("Start"));
            }
        }
    }
    SetCalibrating(false);
}

void TSetupSupporter::ShowChannelString(quint8 Channel, const QString &Text)
{
    // Example: channel 2 with text "OK" becomes "Channel 2\tOK", written to item 2 of every
    // group's list.
    const QString line = tr("Channel %1").arg(int(Channel)) + QLatin1Char('\t') + Text;
    const QList<TCalibControl> controls = checkedControls(CalibControls);
    for (int i = 0; i < controls.size(); ++i) {
        QWidget *list = controls.at(i).ResultList ? controls.at(i).ResultList() : nullptr;
        // Each group's list must already hold an item for this channel, or an error is thrown. A
        // list that is neither a combo box nor a list widget also throws, and groups before it
        // have already been updated.
        if (auto *combo = qobject_cast<QComboBox *>(list)) {
            if (Channel >= combo->count())
                throw tk::Error(tr("List index out of bounds (%1)").arg(int(Channel)));
            combo->setItemText(Channel, line);
        } else if (auto *listWidget = qobject_cast<QListWidget *>(list)) {
            if (Channel >= listWidget->count())
                throw tk::Error(tr("List index out of bounds (%1)").arg(int(Channel)));
            listWidget->item(Channel)->setText(line);
        } else {
            throw tk::Error(tr("Calibration group %1 has no result list").arg(i));
        }
    }
}
