// SPDX-License-Identifier: MIT
#include "app/settings.h"

#include "app/mainform.h"
#include "components/setupctrls.h"
#include "toolkit/application.h"
#include "toolkit/error.h"
#include "toolkit/jpeg.h"
#include "toolkit/loader.h"
#include "toolkit/messagebox.h"
#include "toolkit/picture.h"

#include <QApplication>
#include <memory>

namespace app {

void registerClasses()
{
    SetupCtrls::registerSetupCtrls();
    tk::registerClass<TMainForm>();
}

int SettingsMain(int argc, char **argv, const std::function<void(QApplication &)> &started)
{
    tk::registerJpegSupport(); // before any window exists: the description holds the photograph
    // The photograph decodes on another processor while Qt starts and the window is built.
    TMainForm::DecodePicturesAhead();
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Settings"));
    registerClasses();
    if (started)
        started(qapp);
    TApplication *application = TApplication::instance();
    std::unique_ptr<TMainForm> form;
    try {
        form.reset(TMainForm::Create());
    } catch (const std::exception &e) {
        TPicture::DropDecodesAhead();
        application->ShowException(QString::fromUtf8(e.what()));
        return 1;
    }
    TPicture::DropDecodesAhead(); // any the window did not use
    application->setMainForm(form.get()); // only once construction, FormCreate included, is over
    const int code = application->Run();
    application->OnIdle = nullptr;
    form.reset();
    return code;
}

} // namespace app
