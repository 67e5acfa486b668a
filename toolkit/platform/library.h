// SPDX-License-Identifier: MIT
// Loading a dynamic library by its file name and finding its entry points by their export names.
// A library is looked for only where the platform looks for libraries (on Linux the dynamic loader's
// search path, on Windows the application's directory, the system directory and directories added
// for the process, not the folders of PATH), never in the current directory: on Linux, when the
// loader's path holds an empty or relative element (which the loader resolves against the current
// directory), only its absolute directories are tried, by full path. Nothing is reported to the user
// on failure; on Windows, a library that lies in one of those directories and cannot be loaded
// (another architecture, not a library) is named with the system's reason in the debug output
// (qWarning).
#pragma once

#include <QString>

namespace tk {

// The address of an entry point; cast it to the entry point's real type before calling it.
using ProcAddress = void (*)();

// Loads the library named `fileName`, a bare file name without any directory part, and returns its
// handle, or nullptr when it cannot be found or loaded or when the name carries a directory. Every
// successful call adds one hold on the library; the library stays in the process while it is held.
void *loadLibrary(const QString &fileName);

// The entry point exported as `name` by the library behind `handle`, or nullptr when the library does
// not export it or `handle` is nullptr.
ProcAddress resolveSymbol(void *handle, const char *name);

} // namespace tk
