// SPDX-License-Identifier: MIT
// The program's start-up order, through the real entry (app::RunProgram): the main window is built
// with every component and its create handler has run before the application knows it as its main
// window; the loop shows it; the first idle moment builds the supporter's windows and the help window
// opens by itself; closing the main window ends the program with exit code 0.
//
// RunProgram makes its own application object, so this suite has its own main() instead of QtTest's.
#include "app/mainform.h"
#include "app/programstart.h"
#include "components/helpform.h"
#include "toolkit/controls/combobox.h"
#include "toolkit/platform/application.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstring>

namespace {

int failures = 0;

void check(bool ok, const char *what)
{
    std::printf("%s: %s\n", ok ? "PASS" : "FAIL", what);
    if (!ok)
        ++failures;
}

bool isMainForm(const QObject *o) { return std::strcmp(o->metaObject()->className(), "TMainForm") == 0; }

// Watches the main window from its construction to the end of the run.
class StartupWatch : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!isMainForm(watched))
            return false;
        auto *form = static_cast<TMainForm *>(watched);
        TApplication *app = TApplication::instance();
        if (!m_form) {
            m_form = form;
            // The first event of the window comes while the loader builds it.
            check(app->MainForm() == nullptr, "while the main window is built, the application has no main window");
        }
        if (event->type() == QEvent::Show && !m_shown) {
            m_shown = true;
            check(app->MainForm() == form, "when the loop shows the window, it is the application's main window");
            check(form->ModeCombo && form->ModeCombo->ItemIndex() == 0,
                  "the create handler has selected the first mode");
            check(bool(app->OnIdle), "the create handler has hooked the supporter's set-up to the idle event");
            check(form->SetSup && !form->SetSup->HelpForm(), "the supporter's windows wait for the first idle moment");
            QTimer::singleShot(0, this, [this] { waitForHelp(); });
        }
        return false;
    }

private:
    void waitForHelp()
    {
        THelpForm *help = m_form->SetSup->HelpForm();
        if ((!help || !help->isVisible()) && ++m_waits < 500) {
            QTimer::singleShot(10, this, [this] { waitForHelp(); });
            return;
        }
        check(help && help->isVisible(), "the help window opens by itself after the first idle moment");
        check(!TApplication::instance()->OnIdle, "the idle hook has removed itself");
        m_form->Exit2Click(nullptr);
    }

    TMainForm *m_form = nullptr;
    bool m_shown = false;
    int m_waits = 0;
};

} // namespace

int main(int argc, char **argv)
{
    StartupWatch *watch = nullptr;
    const int code = app::RunProgram(argc, argv, [&](QApplication &qapp) {
        watch = new StartupWatch;
        watch->setParent(&qapp);
        qapp.installEventFilter(watch);
    });
    check(code == 0, "File, Exit ends the program with exit code 0");
    std::printf("%s\n", failures ? "FAILED" : "all passed");
    return failures ? 1 : 0;
}
