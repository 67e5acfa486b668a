// SPDX-License-Identifier: MIT
#include "app/terminal.h"

#include "app/identity.h"
#include "app/jumpercard.h"
#include "app/modename.h"
#include "app/platformchoice.h"
#include "toolkit/error.h"
#include "toolkit/platform/translation.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <memory>

namespace app {

namespace {

QString text(const char *source) { return tk::catalogueText("CommandLine", source); }

QString executable() { return QLatin1String(identity::executable); }

// The modes' names for matchMode: in the user's language, whose names are shown where a name
// matches in both, and in English, which is always understood.
std::vector<ModeNames> modeNames(const jumpercard::Guide &guide)
{
    //: The word of the mode names that may be left out on the command line ("RS 422" for "RS 422 Mode").
    const QString word = text(QT_TRANSLATE_NOOP("CommandLine", "Mode"));
    return {{guide.modes, word}, {guide.sourceModes, QStringLiteral("Mode")}};
}

// The mode that `name` names, or -1 and in `error` what is wrong, to end with: a name that could be
// several modes names them, one near a mode asks whether that was meant, and any other lists the
// modes there are. `where` is the option that gave the name, empty for --mode.
int resolveMode(const jumpercard::Guide &guide, const QString &name, const QString &where, QString &error)
{
    const ModeMatch match = matchMode(modeNames(guide), name);
    if (match.kind == ModeMatch::Found)
        return match.mode;
    // Each message with the option that gave the name, and without it for --mode; every argument
    // in one call, so that a name given with "%1" in it stays as it is.
    const auto said = [&](const char *plain, const char *withOption, const QString &more = QString()) {
        if (more.isNull())
            return where.isEmpty() ? text(plain).arg(executable(), name) : text(withOption).arg(executable(), name, where);
        return where.isEmpty() ? text(plain).arg(executable(), name, more)
                               : text(withOption).arg(executable(), name, where, more);
    };
    QString message;
    QStringList listed;
    switch (match.kind) {
    case ModeMatch::Ambiguous:
        message = said(QT_TRANSLATE_NOOP("CommandLine", "%1: '%2' could be any of these modes:"),
                       QT_TRANSLATE_NOOP("CommandLine", "%1: '%2' (%3) could be any of these modes:"));
        listed = match.names;
        break;
    case ModeMatch::Near: {
        const auto quoted = [](const QString &mode) { return text(QT_TRANSLATE_NOOP("CommandLine", "'%1'")).arg(mode); };
        QString meant = quoted(match.names.constFirst());
        for (qsizetype i = 1; i < match.names.size(); ++i)
            meant = text(QT_TRANSLATE_NOOP("CommandLine", "%1 or %2")).arg(meant, quoted(match.names.at(i)));
        message = said(QT_TRANSLATE_NOOP("CommandLine", "%1: there is no mode '%2'. Did you mean %3?"),
                       QT_TRANSLATE_NOOP("CommandLine", "%1: there is no mode '%2' (%3). Did you mean %4?"), meant);
        break;
    }
    default:
        message = said(QT_TRANSLATE_NOOP("CommandLine", "%1: there is no mode '%2'. The modes are:"),
                       QT_TRANSLATE_NOOP("CommandLine", "%1: there is no mode '%2' (%3). The modes are:"));
        listed = guide.modes;
        break;
    }
    message += QLatin1Char('\n');
    for (const QString &mode : std::as_const(listed))
        message += QStringLiteral("  %1\n").arg(mode);
    error = message + helpPointer();
    return -1;
}

// Qt's GUI start-up looks for a sandbox's marker in the runtime folder and, where XDG_RUNTIME_DIR is
// not set (cron, ssh), says on standard error that it takes one in /tmp instead. The card needs no
// runtime folder: that note is left out of the terminal's answer; every other message goes on.
QtMessageHandler passedOn = nullptr;
void withoutRuntimeFolderNote(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    passedOn(type, context, message);
}

// A painter needs the font database of a GUI application: one of the platform for painting without
// windows (platformchoice.h), when the process has no application object.
std::unique_ptr<QGuiApplication> applicationForPainting()
{
    if (QCoreApplication::instance())
        return nullptr;
    static int argc = 3;
    static char name[] = "Settings";
    static char option[] = "-platform";
    static char *argv[] = {name, option, const_cast<char *>(paintingPlatform()), nullptr};
    passedOn = qInstallMessageHandler(withoutRuntimeFolderNote);
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(passedOn);
    return application;
}

} // namespace

bool utf8Locale(const QString &lcAll, const QString &lcCtype, const QString &lang)
{
    for (const QString &value : {lcAll, lcCtype, lang}) {
        if (value.isEmpty())
            continue;
        const QString codeset = value.section(QLatin1Char('.'), 1).section(QLatin1Char('@'), 0, 0).toLower();
        return codeset == QLatin1String("utf-8") || codeset == QLatin1String("utf8");
    }
    return false;
}

TerminalOutput runTerminal(const CommandLine &command, bool unicode)
{
    jumpercard::Guide guide;
    try {
        guide = jumpercard::readGuide();
    } catch (const tk::Error &e) {
        return {ExitFailure, QString(), QStringLiteral("%1: %2\n").arg(executable(), e.message())};
    }
    switch (command.action) {
    case CommandLine::ListModes:
        return {ExitDone, guide.modes.join(QLatin1Char('\n')) + QLatin1Char('\n'), QString()};
    case CommandLine::Mode: {
        QString error;
        const int mode = resolveMode(guide, command.mode, QString(), error);
        if (mode < 0)
            return {ExitWrongUse, QString(), error};
        return {ExitDone,
                jumpercard::sentence(guide, mode) + QStringLiteral("\n\n") + jumpercard::textDrawing(guide, mode, unicode),
                QString()};
    }
    case CommandLine::Card: {
        std::array<int, jumpercard::ChannelCount> modes{};
        modes.fill(-1);
        for (const auto &[channel, name] : command.channels) {
            const QString letter = jumpercard::channelLetter(channel);
            QString error;
            const int mode = resolveMode(guide, name, QStringLiteral("--channel %1=%2").arg(letter, name), error);
            if (mode < 0)
                return {ExitWrongUse, QString(), error};
            // The same mode again may stand; another one is a mistake that the card must not hide.
            int &given = modes[size_t(channel)];
            if (given >= 0 && given != mode)
                return {ExitWrongUse, QString(),
                        text(QT_TRANSLATE_NOOP("CommandLine", "%1: channel %2 is given two modes, '%3' and '%4': give it one.\n"))
                                .arg(executable(), letter, guide.modes.value(given), guide.modes.value(mode))
                            + helpPointer()};
            given = mode;
        }
        for (int &mode : modes)
            if (mode < 0)
                mode = channelmodes::RS232;
        const std::unique_ptr<QGuiApplication> application = applicationForPainting();
        const QString failure = jumpercard::writePdf(command.file, guide, modes);
        if (!failure.isEmpty())
            return {ExitFailure, QString(),
                    text(QT_TRANSLATE_NOOP("CommandLine", "%1: the card could not be written to %2: %3\n"))
                        .arg(executable(), command.file, failure)};
        return {};
    }
    default: break;
    }
    return {};
}

} // namespace app
