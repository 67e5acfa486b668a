// SPDX-License-Identifier: MIT
// The window system on Windows: Qt's own platform, which always has its desktop. Wine passes DISPLAY
// on to the programs it runs, which must not lead the guide to X11.
#include "app/platformchoice.h"

#include "toolkit/platform/translation.h"

namespace app {

QString missingDisplay(const QStringList &, const DisplayEnvironment &) { return {}; }

QString platformWhenUserChoseNone(const QStringList &, const DisplayEnvironment &) { return {}; }

QString waylandNotice(const QString &, bool) { return {}; }

QString platformHelp()
{
    return tk::catalogueText("CommandLine",
                             QT_TRANSLATE_NOOP("CommandLine",
                                               "Qt's standard options, such as -platform and -style, are accepted as well.\n"
                                               "\n"
                                               "At a command prompt, \"Settings\" runs Settings.com, which runs Settings.exe in\n"
                                               "the prompt's console and waits for it: the prompt gets its output and its exit\n"
                                               "code (%ERRORLEVEL%, $LASTEXITCODE). Without --list-modes, --mode or --card it\n"
                                               "opens the guide and waits until it is closed. Arguments are read in Unicode.\n"
                                               "The console shows every character; output redirected to a file or a pipe is\n"
                                               "UTF-8.\n"));
}

const char *paintingPlatform() { return "windows"; }

} // namespace app
