// SPDX-License-Identifier: MIT
// The window manager's view of windows on the X server, read with xprop and driven with xdotool:
// stacking, transient parents, and another program's window to bring in front of the guide's.
#pragma once

#include <QList>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

namespace testing {

// Runs a program to its end: whether it succeeded, and its standard output.
bool runProgram(const QString &program, const QStringList &args, QString *output = nullptr);
bool xdotool(const QStringList &args);

// The window manager's list of the client windows, bottom to top.
QList<quint64> stacking();
// Whether each window of upper lies above every window of lower in that list.
bool above(const QList<quint64> &upper, const QList<quint64> &lower);
// A property of a window as xprop prints it (a line that says so when the window lacks it); none
// when xprop fails.
std::optional<QString> windowProperty(quint64 window, const char *name);
// The window that WM_TRANSIENT_FOR names, or 0.
quint64 transientFor(quint64 window);
// The window's outer rectangle on the screen as the window manager frames it: the client window's
// place and size from the X server (xwininfo) grown by the frame the window manager announces
// (_NET_FRAME_EXTENTS); none when either cannot be read.
std::optional<QRect> framedRect(quint64 window);

// Another program's window (xmessage) over the given screen area, shown and activated as a user
// activates it; closed with the object.
class OtherProgram
{
public:
    OtherProgram() = default;
    ~OtherProgram();
    // Starts it and waits for its window; false when it did not show.
    bool start(const QRect &over);
    // Activates its window and waits until the window manager has done so.
    bool activate();
    quint64 window = 0;

private:
    QProcess m_process;
};

} // namespace testing
