// SPDX-License-Identifier: MIT
// TSetupSupporter: the non-visual support component that carries the product's identity (maker,
// card name, how to call support, channel count). It builds nothing while its window is read; at the
// first idle moment (AppIdle) it adds a title label to the application's main window, builds the
// help and technical support windows and, when OnGetCardString is assigned, the installed-cards
// window and its File-menu entry. A hidden message window's timer 1 (100 ms) shows the help window
// once after the set-up and drives the calibration poll while a run is active.
//
// ChangeButtons starts true and a description can never make it false: false is its stored
// default and is never written, so while the reader fills the component in, false is ignored.
#pragma once

#include "components/helpform.h"
#include "components/pciform.h"
#include "components/techform.h"
#include "toolkit/controls/label.h"
#include "toolkit/types.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QWidget;
class TButton;
class TForm;
class TMessageWindow;
struct TMessage;

// Line of text for one installed card (zero-based CardIndex).
using TPCIEvent = tk::Event<QString(QObject *Sender, int CardIndex)>;
// Result text for one channel; clearing ItsAllBad tells the poll that this channel read well.
using TCalibEvent = tk::Event<QString(QObject *Sender, quint8 Channel, bool &ItsAllBad)>;

// One group of per-channel controls of a calibration host. Each member is asked again at every use,
// so the host may create or replace its controls after the entry is made.
struct TCalibControl
{
    std::function<QWidget *()> ResultList; // a combo box or list widget, one item per channel
    std::function<TButton *()> RunButton;  // the group's Start/Stop button
    std::function<QWidget *()> PollHidden; // hidden at every poll

    // An entry that reads the three controls from the host's properties of those names.
    static TCalibControl fromProperties(QObject *host, const char *resultList, const char *runButton,
                                        const char *pollHidden);
};

class TSetupSupporter : public QObject, public tk::ComponentState
{
    Q_OBJECT
    // Names of the product and its maker, the same in every language.
    Q_CLASSINFO("tkUntranslated", "CompanyName CardNameA CardNameB")
    Q_PROPERTY(QString CompanyName MEMBER m_companyName)
    Q_PROPERTY(QString CardNameA MEMBER m_cardNameA)
    Q_PROPERTY(QString CardNameB MEMBER m_cardNameB)
    Q_PROPERTY(bool UseCardNameB MEMBER m_useCardNameB)
    Q_PROPERTY(QString CallHow MEMBER m_callHow)
    Q_PROPERTY(bool MultiPort MEMBER m_multiPort)
    Q_PROPERTY(quint8 Channels MEMBER m_channels)
    Q_PROPERTY(bool ChangeButtons READ ChangeButtons WRITE setChangeButtons)
    Q_PROPERTY(bool bSeries MEMBER m_bSeries)
    Q_PROPERTY(tk::TNotifyEvent OnBeginCalib READ OnBeginCalib WRITE SetOnBeginCalib)
    Q_PROPERTY(TPCIEvent OnGetCardString MEMBER OnGetCardString)
    Q_PROPERTY(TCalibEvent OnGetCalibString MEMBER OnGetCalibString)
    Q_PROPERTY(tk::TNotifyEvent OnStopButtonClick MEMBER OnStopButtonClick)
    Q_PROPERTY(tk::TNotifyEvent OnStartButtonClick MEMBER OnStartButtonClick)
public:
    explicit TSetupSupporter(QObject *owner = nullptr);
    ~TSetupSupporter() override;

    // Lets the declared-content reader bind handlers to the two event types of this class.
    static void registerEventTypes();

    QString CompanyName() const { return m_companyName; }
    void setCompanyName(const QString &name) { m_companyName = name; }
    QString CardNameA() const { return m_cardNameA; }
    void setCardNameA(const QString &name) { m_cardNameA = name; }
    QString CardNameB() const { return m_cardNameB; }
    void setCardNameB(const QString &name) { m_cardNameB = name; }
    bool UseCardNameB() const { return m_useCardNameB; }
    void setUseCardNameB(bool on) { m_useCardNameB = on; }
    QString CallHow() const { return m_callHow; }
    void setCallHow(const QString &text) { m_callHow = text; }
    bool MultiPort() const { return m_multiPort; }
    void setMultiPort(bool on) { m_multiPort = on; }
    quint8 Channels() const { return m_channels; }
    void setChannels(quint8 channels) { m_channels = channels; }
    bool ChangeButtons() const { return m_changeButtons; }
    void setChangeButtons(bool on);
    bool bSeries() const { return m_bSeries; }
    void setbSeries(bool on) { m_bSeries = on; }

    tk::TNotifyEvent OnBeginCalib() const { return m_onBeginCalib; }
    void SetOnBeginCalib(const tk::TNotifyEvent &event);
    TPCIEvent OnGetCardString;
    TCalibEvent OnGetCalibString;
    tk::TNotifyEvent OnStopButtonClick;
    tk::TNotifyEvent OnStartButtonClick;

    // CardNameB when UseCardNameB, otherwise CardNameA.
    QString CardName() const;
    // The header label's text for the outcome of the card listing.
    QString HeaderText(bool cardsFound) const;

    bool HelpPending() const { return m_helpPending; }
    bool Calibrating() const { return m_calibrating; }
    void SetCalibrating(bool on);
    TMessageWindow *WindowHandle() const { return m_window; }
    TLabel *HeaderLabel() const { return m_headerLabel; }
    TPCIForm *PCIForm() const { return m_pciForm; }
    THelpForm *HelpForm() const { return m_helpForm; }
    TTechForm *TechForm() const { return m_techForm; }
    QList<TCalibControl> CalibControls;

    // The application's idle handler: removes itself, then runs DeferredSetup.
    void AppIdle(QObject *Sender, bool &Done);
    void DeferredSetup();
    // Hides the window that holds Sender.
    void CloseButtonClick(QObject *Sender);
    // Shows the installed-cards window.
    void DisplayPCIClick(QObject *Sender);

    // A host's start of a calibration run: takes the groups of controls (at most 256), gives every
    // run button the caption "Stop" and OnStopButtonClick, and starts the poll.
    void BeginCalibration(const QList<TCalibControl> &controls);
    void CalibrationPoll();
    void StopCalibration();
    void ShowChannelString(quint8 Channel, const QString &Text);

    void UpdateTimer();
    void TimerTick();
    void WndProc(TMessage &Message);

    // Where the card count comes from; by default the driver library's GetNumCards (0 without it).
    // Returns the previous source; an empty function restores the default.
    using CardCounter = std::function<int()>;
    static CardCounter setCardCounter(CardCounter counter);

private:
    bool ListCards(TForm *mainForm, const QString &cardName);
    QList<TCalibControl> checkedControls(const QList<TCalibControl> &controls) const;

    QString m_companyName;
    QString m_cardNameA;
    QString m_cardNameB;
    bool m_useCardNameB = false;
    QString m_callHow;
    bool m_multiPort = false;
    quint8 m_channels = 8;
    bool m_changeButtons = true;
    bool m_bSeries = true;
    tk::TNotifyEvent m_onBeginCalib;

    bool m_helpPending = false;
    bool m_calibrating = false;
    TMessageWindow *m_window = nullptr;
    QPointer<TLabel> m_headerLabel;
    QPointer<TPCIForm> m_pciForm;
    QPointer<THelpForm> m_helpForm;
    QPointer<TTechForm> m_techForm;
};

Q_DECLARE_METATYPE(TPCIEvent)
Q_DECLARE_METATYPE(TCalibEvent)
