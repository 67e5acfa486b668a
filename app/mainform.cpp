// SPDX-License-Identifier: MIT
#include "app/mainform.h"

#include "toolkit/application.h"
#include "toolkit/loader.h"

TMainForm::TMainForm(QWidget *parent) : TForm(parent) {}

TMainForm *TMainForm::Create()
{
    auto *form = new TMainForm;
    try {
        tk::loadFormFile(form, QStringLiteral(":/template.json"));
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
    // The mode list's first mode is selected here.
}

void TMainForm::Exit2Click(QObject *) { Close(); }

namespace {
// A supporter window does not exist before the first idle moment; then the command does nothing.
void showWindow(QWidget *window)
{
    if (!window)
        return;
    window->show();
    window->raise();
}
} // namespace

void TMainForm::Howtousethisprogram1Click(QObject *) { showWindow(SetSup ? SetSup->HelpForm() : nullptr); }

void TMainForm::TechnicalSupport1Click(QObject *) { showWindow(SetSup ? SetSup->TechForm() : nullptr); }
