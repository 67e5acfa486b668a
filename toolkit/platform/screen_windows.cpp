// SPDX-License-Identifier: MIT
// The screen functions of the window system on Windows, where Qt knows every window's frame and the
// work area itself: nothing is declared beside them, and there is no X server to ask. The screen's
// DPI is Windows' own.
#include "toolkit/platform/screen.h"
#include "toolkit/platform/screen_windowsystem.h"

#include <windows.h>

namespace tk {

namespace windowsystem {

QByteArray resources() { return {}; }
void prepareConnections(const QByteArray &) {}

// Windows tells a program the DPI that its awareness lets it see: 96 to a program that is not aware
// (whose windows Windows then enlarges itself), as this process is until Qt makes it aware. So the
// calling thread takes the awareness that Qt is going to give the process for the question, and gives
// it back after. The functions come from the system's libraries by name (the awareness of a thread is
// Windows 10's, as Qt 6 is): without them there is no answer.
int primaryMonitorDpi(int awareness)
{
    using SetThreadContext = HANDLE(WINAPI *)(HANDLE);
    using SystemDpi = UINT(WINAPI *)();
    using MonitorDpi = HRESULT(WINAPI *)(HMONITOR, int, UINT *, UINT *);
    const HANDLE systemAware = reinterpret_cast<HANDLE>(INT_PTR(-2)); // DPI_AWARENESS_CONTEXT_SYSTEM_AWARE
    const HANDLE monitorAware = reinterpret_cast<HANDLE>(INT_PTR(-3)); // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE
    const int effectiveDpi = 0;                                         // MDT_EFFECTIVE_DPI

    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    const auto setContext =
        user32 ? reinterpret_cast<SetThreadContext>(GetProcAddress(user32, "SetThreadDpiAwarenessContext")) : nullptr;
    const HANDLE previous = setContext ? setContext(awareness == 1 ? systemAware : monitorAware) : nullptr;
    UINT dpi = 0;
    if (awareness == 1) {
        if (const auto systemDpi = user32 ? reinterpret_cast<SystemDpi>(GetProcAddress(user32, "GetDpiForSystem")) : nullptr)
            dpi = systemDpi();
    } else if (HMODULE shcore = LoadLibraryExW(L"shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
        if (const auto monitorDpi = reinterpret_cast<MonitorDpi>(GetProcAddress(shcore, "GetDpiForMonitor"))) {
            UINT x = 0, y = 0;
            if (SUCCEEDED(monitorDpi(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), effectiveDpi, &x, &y)))
                dpi = x;
        }
        FreeLibrary(shcore);
    }
    if (previous)
        setContext(previous);
    return int(dpi);
}

// The buttons as the system has them: while Windows moves or sizes a window by its frame, the
// program sees no press. The swapped buttons of a left-handed mouse are the same keys.
bool buttonsHeld()
{
    for (const int key : {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON})
        if (GetAsyncKeyState(key) & 0x8000)
            return true;
    return false;
}

} // namespace windowsystem

QMargins declaredFrame(const QWidget *) { return {}; }

QRect windowSystemBounds(const QWidget *) { return {}; }

} // namespace tk
