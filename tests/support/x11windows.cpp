// SPDX-License-Identifier: MIT
#include "x11windows.h"

#include <QDeadlineTimer>
#include <QMargins>
#include <QRegularExpression>
#include <QThread>

namespace testing {

bool runProgram(const QString &program, const QStringList &args, QString *output)
{
    QProcess process;
    process.start(program, args);
    // Fails on a 10-second timeout, a crash or a nonzero exit, and then leaves output unchanged.
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return false;
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    return true;
}

bool xdotool(const QStringList &args) { return runProgram(QStringLiteral("xdotool"), args); }

QList<quint64> stacking()
{
    QString out;
    // A failed xprop leaves out empty, so the list is empty. The property lists windows from
    // bottom to top, as the EWMH standard defines.
    runProgram(QStringLiteral("xprop"), {"-root", "_NET_CLIENT_LIST_STACKING"}, &out);
    QList<quint64> ids;
    const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
    // The "0x" prefix is dropped and the rest is parsed as hexadecimal.
    for (auto it = hex.globalMatch(out); it.hasNext();)
        ids << it.next().captured().mid(2).toULongLong(nullptr, 16);
    return ids;
}

bool above(const QList<quint64> &upper, const QList<quint64> &lower)
{
    const QList<quint64> order = stacking();
    for (quint64 u : upper)
        for (quint64 l : lower) {
            const qsizetype iu = order.indexOf(u);
            const qsizetype il = order.indexOf(l);
            // Every upper window must come after every lower one, and a window missing from the
            // list gives false. With order [A, B, C], upper {C} and lower {A, B} gives true. Empty
            // inputs give true.
            if (iu < 0 || il < 0 || iu < il)
                return false;
        }
    return true;
}

std::optional<QString> windowProperty(quint64 window, const char *name)
{
    QString out;
    if (!runProgram(QStringLiteral("xprop"), {"-id", QString::number(window), QLatin1String(name)}, &out))
        return std::nullopt;
    return out;
}

quint64 transientFor(quint64 window)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("window id # (0x[0-9a-fA-F]+)"))
                                          .match(windowProperty(window, "WM_TRANSIENT_FOR").value_or(QString()));
    return m.hasMatch() ? m.captured(1).mid(2).toULongLong(nullptr, 16) : 0;
}

std::optional<QRect> framedRect(quint64 window)
{
    QString info;
    if (!runProgram(QStringLiteral("xwininfo"), {"-id", QString::number(window)}, &info))
        return std::nullopt;
    const auto field = [&](const char *label) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(label))).match(info);
        return m.hasMatch() ? std::optional<int>(m.captured(1).toInt()) : std::nullopt;
    };
    const std::optional<int> x = field("Absolute upper-left X"), y = field("Absolute upper-left Y");
    const std::optional<int> width = field("Width"), height = field("Height");
    // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
    const QRegularExpressionMatch extents =
        QRegularExpression(QStringLiteral("=\\s*(\\d+),\\s*(\\d+),\\s*(\\d+),\\s*(\\d+)"))
            .match(windowProperty(window, "_NET_FRAME_EXTENTS").value_or(QString()));
    if (!x || !y || !width || !height || !extents.hasMatch())
        return std::nullopt;
    // The property gives left, right, top, bottom, but QMargins takes left, top, right, bottom,
    // hence captures 1, 3, 2, 4. With extents 2, 2, 24, 2, a 300x200 window at (100,100) becomes
    // QRect(98, 76, 304, 226).
    const QMargins frame(extents.captured(1).toInt(), extents.captured(3).toInt(), extents.captured(2).toInt(),
                         extents.captured(4).toInt());
    return QRect(*x, *y, *width, *height).marginsAdded(frame);
}

OtherProgram::~OtherProgram()
{
    // The process is killed only while it runs, then waited for so it is reaped before m_process
    // goes.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

bool OtherProgram::start(const QRect &over)
{
    // The geometry string is WxH+X+Y: QRect(10,20,300,100) gives "300x100+10+20".
    m_process.start(QStringLiteral("xmessage"),
                    {"-geometry",
                     QStringLiteral("%1x%2+%3+%4").arg(over.width()).arg(over.height()).arg(over.x()).arg(over.y()),
                     "another program"});
    if (!m_process.waitForStarted())
        return false;
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        QString found;
        // Polls every 50 ms, for up to 10 seconds, for a visible window of class Xmessage.
        runProgram(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--class", "Xmessage"}, &found);
        if (!found.trimmed().isEmpty()) {
            // xdotool prints one id per line; the first is parsed as decimal.
            window = found.split(QLatin1Char('\n')).first().toULongLong();
            return true;
        }
        QThread::msleep(50);
    }
    return false;
}

// With no window found yet (0), returns false without running xdotool. --sync waits until the
// activation has happened.
bool OtherProgram::activate() { return window && xdotool({"windowactivate", "--sync", QString::number(window)}); }

} // namespace testing
