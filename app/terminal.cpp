// SPDX-License-Identifier: MIT
#include "app/terminal.h"

#include "app/identity.h"
#include "app/jumpercard.h"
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

// The line that names a mode nobody knows, then the modes there are.
QString unknownMode(const jumpercard::Guide &guide, const QString &name, const QString &where)
{
    QString message = where.isEmpty()
                          ? text(QT_TRANSLATE_NOOP("CommandLine", "%1: there is no mode '%2'. The modes are:"))
                                .arg(executable(), name)
                          : text(QT_TRANSLATE_NOOP("CommandLine", "%1: there is no mode '%2' (%3). The modes are:"))
                                .arg(executable(), name, where);
    message += QLatin1Char('\n');
    for (const QString &mode : guide.modes)
        message += QStringLiteral("  %1\n").arg(mode);
    return message;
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
    return std::make_unique<QGuiApplication>(argc, argv);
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
        return {1, QString(), QStringLiteral("%1: %2\n").arg(executable(), e.message())};
    }
    switch (command.action) {
    case CommandLine::ListModes:
        return {0, guide.modes.join(QLatin1Char('\n')) + QLatin1Char('\n'), QString()};
    case CommandLine::Mode: {
        const int mode = jumpercard::findMode(guide, command.mode);
        if (mode < 0)
            return {2, QString(), unknownMode(guide, command.mode, QString())};
        return {0, jumpercard::sentence(guide, mode) + QStringLiteral("\n\n") + jumpercard::textDrawing(guide, mode, unicode),
                QString()};
    }
    case CommandLine::Card: {
        std::array<int, jumpercard::ChannelCount> modes{};
        modes.fill(channelmodes::RS232);
        for (const auto &[channel, name] : command.channels) {
            const int mode = jumpercard::findMode(guide, name);
            if (mode < 0)
                return {2, QString(),
                        unknownMode(guide, name, QStringLiteral("--channel %1=%2").arg(jumpercard::channelLetter(channel), name))};
            modes[size_t(channel)] = mode;
        }
        const std::unique_ptr<QGuiApplication> application = applicationForPainting();
        const QString failure = jumpercard::writePdf(command.file, guide, modes);
        if (!failure.isEmpty())
            return {1, QString(),
                    text(QT_TRANSLATE_NOOP("CommandLine", "%1: the card could not be written to %2: %3\n"))
                        .arg(executable(), command.file, failure)};
        return {};
    }
    default: break;
    }
    return {};
}

} // namespace app
