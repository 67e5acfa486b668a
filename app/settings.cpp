// SPDX-License-Identifier: MIT
#include "app/settings.h"

#include "app/appicon.h"
#include "app/commandline.h"
#include "app/identity.h"
#include "app/mainform.h"
#include "components/setupctrls.h"
#include "toolkit/application.h"
#include "toolkit/error.h"
#include "toolkit/jpeg.h"
#include "toolkit/loader.h"
#include "toolkit/messagebox.h"
#include "toolkit/picture.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace app {

namespace {

QtMessageHandler previousHandler = nullptr;

// While the application object opens the window system: a platform that cannot start ends the
// program with a line that says so and exit code 1, where Qt would abort.
void windowSystemHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        previousHandler(type, context, message);
        return;
    }
    const auto shown = [](const char *name) {
        const QByteArray value = qgetenv(name);
        return value.isEmpty() ? QByteArray(name) + " not set" : QByteArray(name) + '=' + value;
    };
    std::fprintf(stderr, "%s: the window system could not be opened (%s, %s).\n", identity::executable,
                 shown("DISPLAY").constData(), shown("WAYLAND_DISPLAY").constData());
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

void registerClasses()
{
    SetupCtrls::registerSetupCtrls();
    tk::registerClass<TMainForm>();
}

int SettingsMain(int argc, char **argv, const std::function<void(QApplication &)> &started)
{
    tk::registerJpegSupport(); // before any window exists: the description holds the photograph
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine command = parseCommandLine(arguments);
    if (command.action != CommandLine::Run) {
        std::fputs(command.text.toLocal8Bit().constData(), command.action == CommandLine::Error ? stderr : stdout);
        return command.action == CommandLine::Error ? 2 : 0;
    }
    const QString noDisplay = missingDisplay(arguments, DisplayEnvironment::current());
    if (!noDisplay.isEmpty()) {
        std::fprintf(stderr, "%s\n", noDisplay.toLocal8Bit().constData());
        return 1;
    }
    // The photograph decodes on another processor while Qt starts and the window is built.
    TMainForm::DecodePicturesAhead();

    // The application id is the window class as well, so that a desktop matches the windows to the
    // launcher.
    QApplication::setApplicationName(QLatin1String(identity::applicationId));
    QApplication::setApplicationVersion(QLatin1String(identity::version));
    QApplication::setDesktopFileName(QLatin1String(identity::applicationId));
    previousHandler = qInstallMessageHandler(windowSystemHandler);
    QApplication qapp(argc, argv);
    qInstallMessageHandler(previousHandler);
    QApplication::setWindowIcon(appIcon());
    registerClasses();
    if (started)
        started(qapp);
    TApplication *application = TApplication::instance();
    application->setTitle(QStringLiteral("Settings"));
    application->setDisplayName(QLatin1String(identity::displayName));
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
