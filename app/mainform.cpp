// SPDX-License-Identifier: MIT
#include "app/mainform.h"

#include "components/boardaccessibility.h"
#include "toolkit/input/loader.h"
#include "toolkit/platform/accessibility.h"
#include "toolkit/platform/application.h"
#include "toolkit/platform/screen.h"

#include <QMenuBar>
#include <QTimer>

#include <algorithm>

namespace {
QString description() { return QStringLiteral(":/mainwindow.json"); }
} // namespace

TMainForm::TMainForm(QWidget *parent) : TForm(parent) {}

void TMainForm::DecodePicturesAhead(const QString &platform, const QString &display)
{
    tk::decodePicturesAhead(description(), platform, display);
}

TMainForm *TMainForm::Create()
{
    auto *form = new TMainForm;
    try {
        tk::loadFormFile(form, description());
    } catch (...) {
        delete form;
        throw;
    }
    return form;
}

void TMainForm::FormCreate(QObject *)
{
    // The supporter needs the application's main window, which is known only after this handler:
    // it finishes its set-up at the first idle moment.
    const QPointer<TSetupSupporter> supporter(SetSup);
    TApplication::instance()->OnIdle = [supporter](QObject *sender, bool &done) {
        if (supporter)
            supporter->AppIdle(sender, done);
        else
            TApplication::instance()->OnIdle = nullptr;
    };
    // The jumpers already show the first mode from their declared values; selecting it from code
    // raises no change event.
    ModeCombo->setItemIndex(channelmodes::RS232);
    // F1 opens the help window from any window of the guide; the menu shows the key.
    Howtousethisprogram1->setShortCut(QKeySequence(Qt::Key_F1));
    JumperCard1->setShortCut(QKeySequence(Qt::CTRL | Qt::Key_P));
    NameJumpers();
    OrderJumpers();
    // The heading comes with the supporter's set-up, after this.
    client()->installEventFilter(this);
    KeepBoardInView();
}

void TMainForm::KeepBoardInView()
{
    if (!BoardImage1)
        return;
    const QMargins frame = frameMargins();
    const TLabel *heading = SetSup ? SetSup->HeaderLabel() : nullptr;
    const int headingHeight = heading ? heading->height() : 0;
    const int menu = Menu() && Menu()->menuBar() ? Menu()->menuBar()->sizeHint().height() : 0;
    // The board's top-left corner in the client area is half of what the outer size leaves round it.
    const int width = BoardImage1->width() + 2 * (frame.left() + frame.right());
    const int height = BoardImage1->height() + 2 * std::max(headingHeight, frame.top() + frame.bottom() + menu);
    const QRect area = tk::workArea();
    setMinimumOuterSize(std::min(width, area.width()), std::min(height, area.height()));
}

void TMainForm::frameDiffers(const QMargins &assumed)
{
    KeepBoardInView();
    TForm::frameDiffers(assumed);
}

bool TMainForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == client() && event->type() == QEvent::ChildAdded)
        QTimer::singleShot(0, this, [this] { KeepBoardInView(); });
    return TForm::eventFilter(watched, event);
}

void TMainForm::OrderJumpers()
{
    QList<QWidget *> order;
    for (int set = 0; set < 2; ++set) {
        QList<QWidget *> jumpers{ModeJumper(set)};
        using namespace channelmodes;
        for (Role role : {Tx, Rx, Term, TxRxPlus, TxRxMinus})
            jumpers.append(TwoPinJumper(role, set));
        std::stable_sort(jumpers.begin(), jumpers.end(),
                         [](const QWidget *a, const QWidget *b) { return a->y() < b->y(); });
        order += jumpers;
    }
    // Each goes straight after the list, the last first: a chain built jumper after jumper comes
    // apart in Qt 6.4, whose setTabOrder mishandles the list's text field inside the chain.
    for (auto it = order.crbegin(); it != order.crend(); ++it)
        setTabOrder(ModeCombo, *it);
}

void TMainForm::NameJumpers()
{
    // A screen reader names each drawn jumper after what the user sees: the label on its row and the
    // caption of its channel pair, "(C / D)" below set 0 and "(A / B)" above set 1; the mode
    // jumper's shunt positions after the captions at its ends.
    const auto pairOf = [](const TLabel *caption) {
        QString pair = caption ? caption->Caption().trimmed() : QString();
        if (pair.startsWith(QLatin1Char('(')) && pair.endsWith(QLatin1Char(')')))
            pair = pair.mid(1, pair.size() - 2).trimmed();
        return pair;
    };
    for (int set = 0; set < 2; ++set) {
        const QString pair = pairOf(set == 0 ? Label18 : Label17);
        using namespace channelmodes;
        for (Role role : {Tx, Rx, Term, TxRxPlus, TxRxMinus}) {
            TTwoJumper *jumper = TwoPinJumper(role, set);
            const QString row = tk::labelBeside(jumper);
            if (jumper && !row.isEmpty())
                jumper->setAccessibleName(tr("%1 jumper, channels %2").arg(row, pair));
        }
        if (TThreeJumper *mode = ModeJumper(set)) {
            mode->setAccessibleName(tr("Mode jumper, channels %1").arg(pair));
            mode->LeftPairName = channelmodes::sideName(SetupCtrls::jsLeft);
            mode->RightPairName = channelmodes::sideName(SetupCtrls::jsRight);
        }
    }
    // The mode list has no label of its own on the panel.
    ModeCombo->setAccessibleName(tr("Mode"));
}

void TMainForm::Exit2Click(QObject *) { Close(); }

void TMainForm::JumperCard1Click(QObject *)
{
    // Built at the first opening: the guide reads the photograph for print only when asked.
    if (!m_jumperCardForm)
        m_jumperCardForm = new TJumperCardForm(this);
    if (m_jumperCardForm->isVisible()) {
        m_jumperCardForm->raise();
        m_jumperCardForm->activateWindow();
        return;
    }
    // A list the user has not chosen in yet starts at the mode the popup's list shows now.
    const int row = ModeCombo->ItemIndex();
    m_jumperCardForm->setUnchosenModes(row >= 0 && row < channelmodes::ModeCount ? row : channelmodes::RS232);
    m_jumperCardForm->show();
}

namespace {
// A supporter window does not exist before the first idle moment; then the command does nothing. A
// window that is already visible stays as it is, unless it is to be centred over the main window and
// was left on another monitor (TForm::ShowOverMainForm).
void showWindow(QWidget *window)
{
    if (auto *form = qobject_cast<TForm *>(window))
        form->ShowOverMainForm();
    else if (window && !window->isVisible())
        window->show();
}
} // namespace

void TMainForm::Howtousethisprogram1Click(QObject *) { showWindow(SetSup ? SetSup->HelpForm() : nullptr); }

void TMainForm::TechnicalSupport1Click(QObject *) { showWindow(SetSup ? SetSup->TechForm() : nullptr); }

// The channel mode logic. Every handler sets jumpers of both sets and selects the list's row; none of
// these settings raises an event, so no handler ever triggers another.

using namespace channelmodes;

TTwoJumper *TMainForm::TwoPinJumper(Role role, int set) const
{
    const bool first = set == 0;
    switch (role) {
    case Tx: return first ? ModeTxJumper0 : ModeTxJumper1;
    case Rx: return first ? ModeRxJumper0 : ModeRxJumper1;
    case Term: return first ? ModeTermJumper0 : ModeTermJumper1;
    case TxRxPlus: return first ? ModeTxRxPlusJumper0 : ModeTxRxPlusJumper1;
    case TxRxMinus: return first ? ModeTxRxMinusJumper0 : ModeTxRxMinusJumper1;
    case Mode: break;
    }
    return nullptr;
}

Pattern TMainForm::ShownPattern(int set) const
{
    return {ModeJumper(set)->JumperState(), TwoPinJumper(Tx, set)->Closed(),       TwoPinJumper(Rx, set)->Closed(),
            TwoPinJumper(Term, set)->Closed(), TwoPinJumper(TxRxPlus, set)->Closed(), TwoPinJumper(TxRxMinus, set)->Closed()};
}

QString TMainForm::ModeSummary() const
{
    const int row = ModeCombo->ItemIndex();
    const QStringList items = ModeCombo->Items();
    const QString mode = row >= 0 && row < items.size() ? items.at(row) : tr("No mode");
    std::array<QString, RoleCount> rowLabels;
    for (Role role : TwoPinRoles)
        rowLabels[size_t(role)] = tk::labelBeside(TwoPinJumper(role, 0));
    return modeSentence(mode, ShownPattern(0), rowLabels);
}

void TMainForm::AnnounceMode() { tk::announce(ModePanel, ModeSummary()); }

void TMainForm::SetJumpers(const Pattern &pattern, RoleSet roles)
{
    for (int set = 0; set < 2; ++set) {
        if (roles & roleBit(Mode))
            ModeJumper(set)->setJumperState(pattern.mode);
        for (Role role : {Tx, Rx, Term, TxRxPlus, TxRxMinus})
            if (roles & roleBit(role))
                TwoPinJumper(role, set)->setClosed(pattern.closed(role));
    }
}

void TMainForm::ModeComboChange(QObject *)
{
    const int index = ModeCombo->ItemIndex();
    if (index < 0 || index >= ModeCount)
        return; // text that names no mode changes nothing
    SetJumpers(ModeTable[size_t(index)], AllRoles);
    AnnounceMode();
}

void TMainForm::ModeModeJumperClick(QObject *Sender)
{
    auto *jumper = qobject_cast<TThreeJumper *>(Sender);
    if (!jumper)
        return;
    const Outcome outcome = clickOutcome(Mode, false, jumper->JumperState(), false);
    SetJumpers(ModeTable[size_t(outcome.row)], outcome.roles);
    ModeCombo->setItemIndex(outcome.row);
    AnnounceMode();
}

void TMainForm::TwoPinClick(Role role, QObject *Sender)
{
    auto *jumper = qobject_cast<TTwoJumper *>(Sender);
    if (!jumper)
        return;
    const Outcome outcome = clickOutcome(role, jumper->Closed(), SetupCtrls::jsOpen, ModeTxRxMinusJumper0->Closed());
    SetJumpers(ModeTable[size_t(outcome.row)], outcome.roles);
    ModeCombo->setItemIndex(outcome.row);
    AnnounceMode();
}

void TMainForm::ModeTxJumperClick(QObject *Sender) { TwoPinClick(Tx, Sender); }

void TMainForm::ModeRxJumperClick(QObject *Sender) { TwoPinClick(Rx, Sender); }

void TMainForm::ModeTermJumperClick(QObject *Sender) { TwoPinClick(Term, Sender); }

void TMainForm::ModeTxRxPlusJumperClick(QObject *Sender) { TwoPinClick(TxRxPlus, Sender); }

void TMainForm::ModeTxRxMinusJumperClick(QObject *Sender) { TwoPinClick(TxRxMinus, Sender); }
