// SPDX-License-Identifier: MIT
// Settings.com: the program's command line at a command prompt. Settings.exe is a program with
// windows, which a prompt neither waits for nor takes an exit code from; typed as "Settings", this
// console program comes first (.COM before .EXE in PATHEXT). It starts Settings.exe from its own
// folder with the same arguments, unchanged in Unicode, hands it its console and its standard
// handles, waits for it and ends with its exit code. The launcher knows no option: everything the
// program prints and decides is Settings.exe's own.
#include <windows.h>

namespace {

// The longest path and command line Windows has.
constexpr DWORD longest = 32768;
wchar_t program[longest];
wchar_t commandLine[2 * longest];

// Says on standard error why the program could not be started (what, then the system's text for
// the last error) and gives exit code 1.
int failed(const wchar_t *what)
{
    const DWORD code = GetLastError();
    static wchar_t line[3 * longest];
    lstrcpyW(line, L"Settings: ");
    lstrcatW(line, what);
    lstrcatW(line, L": ");
    const int used = lstrlenW(line);
    if (!FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, line + used,
                        DWORD(sizeof line / sizeof *line - used - 3), nullptr))
        lstrcatW(line, L"error");
    for (int end = lstrlenW(line); end > used && (line[end - 1] == L'\n' || line[end - 1] == L'\r' || line[end - 1] == L' ');)
        line[--end] = 0;
    lstrcatW(line, L"\r\n");
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(error, &mode)) {
        WriteConsoleW(error, line, DWORD(lstrlenW(line)), &written, nullptr);
    } else {
        static char bytes[4 * sizeof line];
        const int size = WideCharToMultiByte(CP_UTF8, 0, line, -1, bytes, sizeof bytes, nullptr, nullptr);
        if (size > 1)
            WriteFile(error, bytes, DWORD(size - 1), &written, nullptr);
    }
    return 1;
}

// The command line after the program's name, as it was typed. The name ends as the system reads it:
// at the closing quote when it starts with one, else at the first space or tab.
const wchar_t *argumentsOf(const wchar_t *line)
{
    if (*line == L'"') {
        ++line;
        while (*line && *line != L'"')
            ++line;
        return *line ? line + 1 : line;
    }
    while (*line && *line != L' ' && *line != L'\t')
        ++line;
    return line;
}

} // namespace

int main()
{
    // Settings.exe in this program's own folder.
    const DWORD length = GetModuleFileNameW(nullptr, program, longest);
    if (length == 0 || length >= longest)
        return failed(L"cannot find its own folder");
    wchar_t *name = program + length;
    while (name > program && name[-1] != L'\\' && name[-1] != L'/')
        --name;
    const wchar_t exe[] = L"Settings.exe";
    if (name + sizeof exe / sizeof *exe > program + longest)
        return failed(L"cannot find its own folder");
    lstrcpyW(name, exe);

    // The program's name quoted, whatever folder it is in; the arguments exactly as typed.
    const wchar_t *arguments = argumentsOf(GetCommandLineW());
    if (lstrlenW(program) + lstrlenW(arguments) + 3 >= int(sizeof commandLine / sizeof *commandLine))
        return failed(L"the command line is too long");
    lstrcpyW(commandLine, L"\"");
    lstrcatW(commandLine, program);
    lstrcatW(commandLine, L"\"");
    lstrcatW(commandLine, arguments);

    // The standard handles go to the program as they are: the console, or the file or pipe they
    // were redirected to.
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    startup.dwFlags |= STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    const HANDLE handles[] = {startup.hStdInput, startup.hStdOutput, startup.hStdError};
    for (const HANDLE handle : handles)
        if (handle && handle != INVALID_HANDLE_VALUE)
            SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);

    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program, commandLine, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process))
        return failed(program);
    CloseHandle(process.hThread);
    // Ctrl+C and Ctrl+Break go to the program, which shares the console while it writes to it; the
    // launcher waits for its end whatever the console says, so that the prompt never comes back
    // before the program's output. (Set only now: the setting is inherited.)
    SetConsoleCtrlHandler(nullptr, TRUE);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    return int(code);
}
