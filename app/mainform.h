// SPDX-License-Identifier: MIT
// TMainForm, the main window module "template": the window's content is read from its description
// (resources/template.json); this class holds a reference to each declared component and the event
// handlers that the description attaches by name.
#pragma once

#include "components/boardimage.h"
#include "components/setupsupporter.h"
#include "toolkit/form.h"
#include "toolkit/mainmenu.h"
#include "toolkit/menuitem.h"

class TMainForm : public TForm
{
    Q_OBJECT
    // The declared components, in the order in which the class declares them.
    Q_PROPERTY(TMainMenu *MainMenu1 MEMBER MainMenu1)
    Q_PROPERTY(TMenuItem *File1 MEMBER File1)
    Q_PROPERTY(TMenuItem *Help1 MEMBER Help1)
    Q_PROPERTY(TMenuItem *Howtousethisprogram1 MEMBER Howtousethisprogram1)
    Q_PROPERTY(TMenuItem *Exit2 MEMBER Exit2)
    Q_PROPERTY(TMenuItem *TechnicalSupport1 MEMBER TechnicalSupport1)
    Q_PROPERTY(TBoardImage *BoardImage1 MEMBER BoardImage1)
    Q_PROPERTY(TSetupSupporter *SetSup MEMBER SetSup)
public:
    explicit TMainForm(QWidget *parent = nullptr);
    // A main window built from the program's own description.
    static TMainForm *Create();

    TMainMenu *MainMenu1 = nullptr;
    TMenuItem *File1 = nullptr;
    TMenuItem *Help1 = nullptr;
    TMenuItem *Howtousethisprogram1 = nullptr;
    TMenuItem *Exit2 = nullptr;
    TMenuItem *TechnicalSupport1 = nullptr;
    TBoardImage *BoardImage1 = nullptr;
    TSetupSupporter *SetSup = nullptr;

    Q_INVOKABLE void FormCreate(QObject *Sender);
    Q_INVOKABLE void Exit2Click(QObject *Sender);
    Q_INVOKABLE void Howtousethisprogram1Click(QObject *Sender);
    Q_INVOKABLE void TechnicalSupport1Click(QObject *Sender);
};
