// SPDX-License-Identifier: MIT
#include "app/console.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <windows.h>
#include <shellapi.h>

namespace app {

QStringList programArguments(int argc, char **argv)
{
    // The C runtime's argv is the command line read in the ANSI code page: a character that it does
    // not hold (Ł in Western Europe, all of Cyrillic there) comes out as another one or as '?'. The
    // system's Unicode command line holds the same arguments in the same order; a caller may have
    // left some out (or made its own, which stay as they are), so each argument is found by its text
    // among the C runtime's, after the one found before it.
    int count = 0;
    wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count);
    const bool twins = wide && __argv && count == __argc;
    QStringList arguments;
    int next = 0;
    for (int i = 0; i < argc; ++i) {
        int index = -1;
        for (int j = next; twins && j < count && index < 0; ++j)
            if (std::strcmp(__argv[j], argv[i]) == 0)
                index = j;
        if (index >= 0)
            next = index + 1;
        arguments.append(index >= 0 ? QString::fromWCharArray(wide[index]) : QString::fromLocal8Bit(argv[i]));
    }
    LocalFree(wide);
    return arguments;
}

void useStartingConsole()
{
    // A program with windows is attached to no console. Started by Settings.com it has that console's
    // handles, started from a command prompt none at all, and with its output redirected a file or
    // a pipe: it attaches to the console of the program that started it, if there is one, keeps the
    // handles it was given and opens the console for those it lacks.
    const DWORD which[] = {STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
    std::FILE *const streams[] = {stdout, stderr};
    HANDLE given[2];
    for (int i = 0; i < 2; ++i) {
        given[i] = GetStdHandle(which[i]);
        if (given[i] == INVALID_HANDLE_VALUE)
            given[i] = nullptr;
    }
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    for (int i = 0; i < 2; ++i) {
        if (given[i]) {
            SetStdHandle(which[i], given[i]);
            continue;
        }
        const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                           nullptr, OPEN_EXISTING, 0, nullptr);
        if (console == INVALID_HANDLE_VALUE)
            continue;
        SetStdHandle(which[i], console);
        std::freopen("CONOUT$", "w", streams[i]); // for what the C runtime writes (Qt's messages)
    }
}

void writeOutput(Output where, const QString &text)
{
    const HANDLE handle = GetStdHandle(where == Output::Error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (!handle || handle == INVALID_HANDLE_VALUE || text.isEmpty())
        return;
    QString lines = text;
    lines.replace(QLatin1String("\n"), QLatin1String("\r\n")); // lines end as Windows ends them
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(handle, &mode)) {
        // The console shows the characters themselves, whatever its code page. In pieces, since a
        // console takes only so much at once; a piece never ends between the halves of a surrogate pair.
        const auto *data = reinterpret_cast<const wchar_t *>(lines.utf16());
        qsizetype left = lines.size();
        while (left > 0) {
            qsizetype piece = qMin<qsizetype>(left, 4096);
            if (piece < left && QChar::isHighSurrogate(data[piece - 1]))
                --piece;
            if (!WriteConsoleW(handle, data, DWORD(piece), &written, nullptr) || written == 0)
                return;
            data += written;
            left -= written;
        }
        return;
    }
    const QByteArray bytes = lines.toUtf8();
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        if (!WriteFile(handle, data, DWORD(left), &written, nullptr) || written == 0)
            return;
        data += written;
        left -= written;
    }
}

bool outputShowsUnicode() { return true; }

} // namespace app
