// SPDX-License-Identifier: MIT
// Settings.com: the program's command line at a command prompt. Settings.exe is a program with
// windows, which a prompt neither waits for nor takes an exit code from; typed as "Settings", this
// console program comes first (.COM before .EXE in PATHEXT). It starts Settings.exe from its own
// folder with the same arguments, unchanged in Unicode, hands it its console and its standard
// handles, waits for it and ends with its exit code. The launcher knows no option: everything the
// program prints and decides is Settings.exe's own.
#include <windows.h>

#include <string>

namespace {

// Says why the program could not be started, on standard error, and ends with exit code 1.
int failed(const std::wstring &what)
{
    const std::wstring line = L"Settings: " + what + L"\r\n";
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(error, &mode)) {
        WriteConsoleW(error, line.data(), DWORD(line.size()), &written, nullptr);
    } else {
        const int size = WideCharToMultiByte(CP_UTF8, 0, line.data(), int(line.size()), nullptr, 0, nullptr, nullptr);
        std::string bytes(size_t(size), '\0');
        WideCharToMultiByte(CP_UTF8, 0, line.data(), int(line.size()), bytes.data(), size, nullptr, nullptr);
        WriteFile(error, bytes.data(), DWORD(bytes.size()), &written, nullptr);
    }
    return 1;
}

// The system's text for an error code.
std::wstring systemText(DWORD code)
{
    wchar_t *text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   code, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    std::wstring result = text ? text : L"error " + std::to_wstring(code);
    LocalFree(text);
    while (!result.empty() && (result.back() == L'\n' || result.back() == L'\r' || result.back() == L' '))
        result.pop_back();
    return result;
}

// This program's own path, however long.
std::wstring ownPath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// The command line after the program's name, as it was typed. The name ends as the system reads it:
// at the closing quote when it starts with one, else at the first space or tab.
std::wstring argumentsOf(const wchar_t *commandLine)
{
    const wchar_t *p = commandLine;
    if (*p == L'"') {
        ++p;
        while (*p && *p != L'"')
            ++p;
        if (*p)
            ++p;
    } else {
        while (*p && *p != L' ' && *p != L'\t')
            ++p;
    }
    return p;
}

} // namespace

int main()
{
    std::wstring program = ownPath();
    const size_t folder = program.find_last_of(L"\\/");
    if (program.empty() || folder == std::wstring::npos)
        return failed(L"cannot find its own folder: " + systemText(GetLastError()));
    program.resize(folder + 1);
    program += L"Settings.exe";

    // The program's name quoted, whatever folder it is in; the arguments exactly as typed.
    std::wstring commandLine = L"\"" + program + L"\"" + argumentsOf(GetCommandLineW());

    // The standard handles go to the program as they are: the console, or the file or pipe they
    // were redirected to.
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    startup.dwFlags |= STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    for (const HANDLE handle : {startup.hStdInput, startup.hStdOutput, startup.hStdError})
        if (handle && handle != INVALID_HANDLE_VALUE)
            SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);

    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                        &process))
        return failed(L"cannot start " + program + L": " + systemText(GetLastError()));
    CloseHandle(process.hThread);
    // Ctrl+C and Ctrl+Break go to the program, which shares the console while it writes to it; the
    // launcher waits for its end whatever the console says, so that the prompt never comes back
    // before the program's output.
    SetConsoleCtrlHandler(nullptr, TRUE);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    return int(code);
}
