// SPDX-License-Identifier: MIT
#include "app/programstart.h"

#include "app/appicon.h"
#include "app/commandline.h"
#include "app/console.h"
#include "app/exitcode.h"
#include "app/identity.h"
#include "app/mainform.h"
#include "app/platformchoice.h"
#include "app/sessionbus.h"
#include "app/terminal.h"
#include "components/setupctrls.h"
#include "toolkit/platform/application.h"
#include "toolkit/platform/fontsahead.h"
#include "toolkit/error.h"
#include "toolkit/input/jpeg.h"
#include "toolkit/input/loader.h"
#include "toolkit/forms/messagebox.h"
#include "toolkit/input/picture.h"
#include "toolkit/platform/translation.h"

#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

namespace app {

namespace {

QtMessageHandler previousHandler = nullptr;

// The name a screen reader gives the program, here for the translator to find; it must stay the
// launcher's name.
constexpr std::string_view displayNameText = QT_TRANSLATE_NOOP("Settings", "USB-PELLIX4 Settings Guide");
static_assert(displayNameText == std::string_view(identity::displayName));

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
    std::_Exit(ExitFailure);
}

} // namespace

void registerClasses()
{
    SetupCtrls::registerSetupCtrls();
    tk::registerClass<TMainForm>();
}

int RunProgram(int argc, char **argv, const std::function<void(QApplication &)> &started)
{
    tk::registerJpegSupport(); // before any window exists: the description holds the photograph
    // The user's language, before anything is said: --help speaks it too.
    tk::loadTranslations(QStringLiteral("settings"), QLocale::system().uiLanguages());
    const QStringList arguments = programArguments(argc, argv);
    const CommandLine command = parseCommandLine(arguments);
    if (command.action == CommandLine::ListModes || command.action == CommandLine::Mode
        || command.action == CommandLine::Card) {
        // The terminal's answers: before any display check, and no window.
        useStartingConsole();
        const TerminalOutput output = runTerminal(command, outputShowsUnicode());
        writeOutput(Output::Standard, output.out);
        writeOutput(Output::Error, output.err);
        return output.exitCode;
    }
    if (command.action != CommandLine::Run) {
        useStartingConsole();
        writeOutput(command.action == CommandLine::Error ? Output::Error : Output::Standard, command.text);
        return command.action == CommandLine::Error ? ExitWrongUse : ExitDone;
    }
    const DisplayEnvironment environment = DisplayEnvironment::current();
    const QString noDisplay = missingDisplay(arguments, environment);
    if (!noDisplay.isEmpty()) {
        useStartingConsole();
        writeOutput(Output::Error, noDisplay + QLatin1Char('\n'));
        return ExitFailure;
    }
    // The platform goes to Qt as a -platform argument, not into the environment, so that it reaches
    // no other program.
    QStringList forQt = qtArguments(arguments);
    const QString chosen = platformWhenUserChoseNone(arguments, environment);
    if (!chosen.isEmpty() && !forQt.isEmpty()) {
        forQt.insert(1, QStringLiteral("-platform"));
        forQt.insert(2, chosen);
    }
    std::vector<QByteArray> qtArgumentBytes;
    for (const QString &argument : forQt)
        qtArgumentBytes.push_back(argument.toLocal8Bit());
    std::vector<char *> qtArgv;
    for (QByteArray &argument : qtArgumentBytes)
        qtArgv.push_back(argument.data());
    int qtArgc = int(qtArgv.size());
    qtArgv.push_back(nullptr);
    leaveOutFutileBusLaunch();
    // The font configuration loads, and the photograph decodes, on other processors while Qt starts
    // and the window is built; the photograph in the variant for the pixel ratio of the platform Qt
    // is going to start.
    tk::readFontsAhead();
    TMainForm::DecodePicturesAhead(startingPlatform(arguments, environment), startingDisplay(arguments, environment));

    // The application id is the window class as well, so that a desktop matches the windows to the
    // launcher.
    QApplication::setApplicationName(QLatin1String(identity::applicationId));
    QApplication::setApplicationVersion(QLatin1String(identity::version));
    QApplication::setDesktopFileName(QLatin1String(identity::applicationId));
    previousHandler = qInstallMessageHandler(windowSystemHandler);
    QApplication qapp(qtArgc, qtArgv.data());
    qInstallMessageHandler(previousHandler);
    tk::installTranslations();
    const QString notice = waylandNotice(QGuiApplication::platformName(), chosen.isEmpty());
    if (!notice.isEmpty())
        std::fprintf(stderr, "%s\n", notice.toLocal8Bit().constData());
    QApplication::setWindowIcon(appIcon());
    registerClasses();
    if (started)
        started(qapp);
    TApplication *application = TApplication::instance();
    application->setTitle(QCoreApplication::translate("Settings", "Settings"));
    application->setDisplayName(QCoreApplication::translate("Settings", identity::displayName));
    tk::awaitFontsAhead(); // the window's load measures its first texts
    std::unique_ptr<TMainForm> form;
    try {
        form.reset(TMainForm::Create());
    } catch (const std::exception &e) {
        TPicture::DropDecodesAhead();
        application->ShowException(QString::fromUtf8(e.what()));
        return ExitFailure;
    }
    TPicture::DropDecodesAhead(); // any the window did not use
    application->setMainForm(form.get()); // only once construction, FormCreate included, is over
    const int code = application->Run();
    application->OnIdle = nullptr;
    form.reset();
    return code;
}

} // namespace app
