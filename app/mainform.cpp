// SPDX-License-Identifier: MIT
#include "app/mainform.h"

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

void TMainForm::FormCreate(QObject *) {}

void TMainForm::Exit2Click(QObject *) { Close(); }

void TMainForm::Howtousethisprogram1Click(QObject *) {}

void TMainForm::TechnicalSupport1Click(QObject *) {}
