// SPDX-License-Identifier: MIT
// TMainForm, the main window module "template": the window's content is read from its description
// (resources/mainwindow.json); this class holds a reference to each declared component, the handlers
// that the description attaches by name, and the channel mode logic of the mode panel: choosing a
// mode sets both drawn jumper blocks to its pattern, clicking a jumper sets the jumpers that go with
// it and selects the mode the result shows (the patterns and rules are in channelmodes.h).
#pragma once

#include "app/channelmodes.h"
#include "app/jumpercardform.h"
#include "components/boardhighlight.h"
#include "components/boardimage.h"
#include "components/radiopanel.h"
#include "components/setupsupporter.h"
#include "components/threejumper.h"
#include "components/twojumper.h"
#include "toolkit/controls/combobox.h"
#include "toolkit/controls/label.h"
#include "toolkit/forms/form.h"
#include "toolkit/forms/mainmenu.h"
#include "toolkit/forms/menuitem.h"

#include <QPointer>

class TMainForm : public TForm
{
    Q_OBJECT
    // The declared components, in the order in which the class declares them.
    Q_PROPERTY(TMainMenu *MainMenu1 MEMBER MainMenu1)
    Q_PROPERTY(TMenuItem *File1 MEMBER File1)
    Q_PROPERTY(TMenuItem *JumperCard1 MEMBER JumperCard1)
    Q_PROPERTY(TMenuItem *N1 MEMBER N1)
    Q_PROPERTY(TMenuItem *Help1 MEMBER Help1)
    Q_PROPERTY(TMenuItem *Howtousethisprogram1 MEMBER Howtousethisprogram1)
    Q_PROPERTY(TMenuItem *Exit2 MEMBER Exit2)
    Q_PROPERTY(TMenuItem *TechnicalSupport1 MEMBER TechnicalSupport1)
    Q_PROPERTY(TBoardImage *BoardImage1 MEMBER BoardImage1)
    Q_PROPERTY(TSetupSupporter *SetSup MEMBER SetSup)
    Q_PROPERTY(TBoardHighlight *ModeHighlight0 MEMBER ModeHighlight0)
    Q_PROPERTY(TRadioPanel *ModePanel MEMBER ModePanel)
    Q_PROPERTY(TTwoJumper *ModeTxJumper0 MEMBER ModeTxJumper0)
    Q_PROPERTY(TLabel *Label3 MEMBER Label3)
    Q_PROPERTY(TThreeJumper *ModeModeJumper0 MEMBER ModeModeJumper0)
    Q_PROPERTY(TComboBox *ModeCombo MEMBER ModeCombo)
    Q_PROPERTY(TBoardHighlight *LEDHighlight0 MEMBER LEDHighlight0)
    Q_PROPERTY(TRadioPanel *LEDPanel MEMBER LEDPanel)
    Q_PROPERTY(TBoardHighlight *USBHighlight MEMBER USBHighlight)
    Q_PROPERTY(TRadioPanel *USBPanel MEMBER USBPanel)
    Q_PROPERTY(TTwoJumper *ModeRxJumper0 MEMBER ModeRxJumper0)
    Q_PROPERTY(TTwoJumper *ModeTermJumper0 MEMBER ModeTermJumper0)
    Q_PROPERTY(TTwoJumper *ModeTxRxPlusJumper0 MEMBER ModeTxRxPlusJumper0)
    Q_PROPERTY(TTwoJumper *ModeTxRxMinusJumper0 MEMBER ModeTxRxMinusJumper0)
    Q_PROPERTY(TLabel *Label2 MEMBER Label2)
    Q_PROPERTY(TLabel *Label4 MEMBER Label4)
    Q_PROPERTY(TLabel *Label5 MEMBER Label5)
    Q_PROPERTY(TLabel *Label6 MEMBER Label6)
    Q_PROPERTY(TLabel *Label1 MEMBER Label1)
    Q_PROPERTY(TLabel *Label7 MEMBER Label7)
    Q_PROPERTY(TLabel *Label8 MEMBER Label8)
    Q_PROPERTY(TBoardHighlight *LEDHighlight1 MEMBER LEDHighlight1)
    Q_PROPERTY(TBoardHighlight *LEDHighlight2 MEMBER LEDHighlight2)
    Q_PROPERTY(TBoardHighlight *ModeHighlight1 MEMBER ModeHighlight1)
    Q_PROPERTY(TBoardHighlight *ModeHighlight2 MEMBER ModeHighlight2)
    Q_PROPERTY(TBoardHighlight *ModeHighlight3 MEMBER ModeHighlight3)
    Q_PROPERTY(TLabel *Label9 MEMBER Label9)
    Q_PROPERTY(TLabel *Label10 MEMBER Label10)
    Q_PROPERTY(TLabel *Label11 MEMBER Label11)
    Q_PROPERTY(TThreeJumper *ModeModeJumper1 MEMBER ModeModeJumper1)
    Q_PROPERTY(TTwoJumper *ModeTxJumper1 MEMBER ModeTxJumper1)
    Q_PROPERTY(TTwoJumper *ModeRxJumper1 MEMBER ModeRxJumper1)
    Q_PROPERTY(TTwoJumper *ModeTermJumper1 MEMBER ModeTermJumper1)
    Q_PROPERTY(TTwoJumper *ModeTxRxPlusJumper1 MEMBER ModeTxRxPlusJumper1)
    Q_PROPERTY(TTwoJumper *ModeTxRxMinusJumper1 MEMBER ModeTxRxMinusJumper1)
    Q_PROPERTY(TLabel *Label12 MEMBER Label12)
    Q_PROPERTY(TLabel *Label13 MEMBER Label13)
    Q_PROPERTY(TLabel *Label14 MEMBER Label14)
    Q_PROPERTY(TLabel *Label15 MEMBER Label15)
    Q_PROPERTY(TLabel *Label16 MEMBER Label16)
    Q_PROPERTY(TLabel *Label17 MEMBER Label17)
    Q_PROPERTY(TLabel *Label18 MEMBER Label18)
public:
    explicit TMainForm(QWidget *parent = nullptr);
    // A main window built from the program's own description.
    static TMainForm *Create();
    // Starts decoding the pictures of that description on worker threads, for Create to find them
    // decoded; no window needed (see tk::decodePicturesAhead).
    static void DecodePicturesAhead(const QString &platform = {}, const QString &display = {});

    TMainMenu *MainMenu1 = nullptr;
    TMenuItem *File1 = nullptr;
    TMenuItem *JumperCard1 = nullptr;
    TMenuItem *N1 = nullptr;
    TMenuItem *Help1 = nullptr;
    TMenuItem *Howtousethisprogram1 = nullptr;
    TMenuItem *Exit2 = nullptr;
    TMenuItem *TechnicalSupport1 = nullptr;
    TBoardImage *BoardImage1 = nullptr;
    TSetupSupporter *SetSup = nullptr;
    TBoardHighlight *ModeHighlight0 = nullptr;
    TRadioPanel *ModePanel = nullptr;
    TTwoJumper *ModeTxJumper0 = nullptr;
    TLabel *Label3 = nullptr;
    TThreeJumper *ModeModeJumper0 = nullptr;
    TComboBox *ModeCombo = nullptr;
    TBoardHighlight *LEDHighlight0 = nullptr;
    TRadioPanel *LEDPanel = nullptr;
    TBoardHighlight *USBHighlight = nullptr;
    TRadioPanel *USBPanel = nullptr;
    TTwoJumper *ModeRxJumper0 = nullptr;
    TTwoJumper *ModeTermJumper0 = nullptr;
    TTwoJumper *ModeTxRxPlusJumper0 = nullptr;
    TTwoJumper *ModeTxRxMinusJumper0 = nullptr;
    TLabel *Label2 = nullptr;
    TLabel *Label4 = nullptr;
    TLabel *Label5 = nullptr;
    TLabel *Label6 = nullptr;
    TLabel *Label1 = nullptr;
    TLabel *Label7 = nullptr;
    TLabel *Label8 = nullptr;
    TBoardHighlight *LEDHighlight1 = nullptr;
    TBoardHighlight *LEDHighlight2 = nullptr;
    TBoardHighlight *ModeHighlight1 = nullptr;
    TBoardHighlight *ModeHighlight2 = nullptr;
    TBoardHighlight *ModeHighlight3 = nullptr;
    TLabel *Label9 = nullptr;
    TLabel *Label10 = nullptr;
    TLabel *Label11 = nullptr;
    TThreeJumper *ModeModeJumper1 = nullptr;
    TTwoJumper *ModeTxJumper1 = nullptr;
    TTwoJumper *ModeRxJumper1 = nullptr;
    TTwoJumper *ModeTermJumper1 = nullptr;
    TTwoJumper *ModeTxRxPlusJumper1 = nullptr;
    TTwoJumper *ModeTxRxMinusJumper1 = nullptr;
    TLabel *Label12 = nullptr;
    TLabel *Label13 = nullptr;
    TLabel *Label14 = nullptr;
    TLabel *Label15 = nullptr;
    TLabel *Label16 = nullptr;
    TLabel *Label17 = nullptr;
    TLabel *Label18 = nullptr;

    Q_INVOKABLE void FormCreate(QObject *Sender);
    Q_INVOKABLE void Exit2Click(QObject *Sender);
    Q_INVOKABLE void JumperCard1Click(QObject *Sender);
    Q_INVOKABLE void Howtousethisprogram1Click(QObject *Sender);
    Q_INVOKABLE void TechnicalSupport1Click(QObject *Sender);

    Q_INVOKABLE void ModeComboChange(QObject *Sender);
    Q_INVOKABLE void ModeModeJumperClick(QObject *Sender);
    Q_INVOKABLE void ModeTxJumperClick(QObject *Sender);
    Q_INVOKABLE void ModeRxJumperClick(QObject *Sender);
    Q_INVOKABLE void ModeTermJumperClick(QObject *Sender);
    Q_INVOKABLE void ModeTxRxPlusJumperClick(QObject *Sender);
    Q_INVOKABLE void ModeTxRxMinusJumperClick(QObject *Sender);

    // The two-pin jumper of a role in jumper set 0 or 1 (none for the mode role).
    TTwoJumper *TwoPinJumper(channelmodes::Role role, int set) const;
    TThreeJumper *ModeJumper(int set) const { return set == 0 ? ModeModeJumper0 : ModeModeJumper1; }
    // What jumper set 0 or 1 shows.
    channelmodes::Pattern ShownPattern(int set) const;
    // The sentence a screen reader says after the mode changed: the mode the list shows, the
    // two-pin jumpers that are closed and the mode jumper's side, e.g. "RS 485 Four Wire Mode: close
    // 485TX, mode jumper on the 422/485 side." Read from jumper set 0; both sets show the same.
    QString ModeSummary() const;
    // The jumper card's window, built at its first opening (none before).
    TJumperCardForm *JumperCardForm() const { return m_jumperCardForm; }

protected:
    void frameDiffers(const QMargins &assumed) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The smallest size the user can give the window keeps the heading and the whole photograph in
    // view: the board, centred on the window's outer size, lies below the heading and inside the
    // client area (never more than the work area). Made again when the frame or the heading comes.
    void KeepBoardInView();
    // Gives the drawn jumpers and the mode list the names a screen reader announces.
    void NameJumpers();
    // Puts the drawn jumpers into the keyboard order after the mode list: set 0, then set 1, each
    // from top to bottom as drawn.
    void OrderJumpers();
    // Has a screen reader say ModeSummary.
    void AnnounceMode();
    void TwoPinClick(channelmodes::Role role, QObject *Sender);
    // Sets the given roles of both jumper sets to the pattern; no jumper raises an event for it.
    void SetJumpers(const channelmodes::Pattern &pattern, channelmodes::RoleSet roles);

    QPointer<TJumperCardForm> m_jumperCardForm;
};
