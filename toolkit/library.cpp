// SPDX-License-Identifier: MIT
#include "toolkit/library.h"

#include <QFile>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace tk {

namespace {

// A name with a directory part would be resolved against the current directory when relative, and
// would bypass the platform's library search when absolute: neither is a library looked up by name.
bool isBareFileName(const QString &fileName)
{
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')))
        return false;
#ifdef _WIN32
    if (fileName.contains(QLatin1Char('\\')) || fileName.contains(QLatin1Char(':')))
        return false;
#endif
    return true;
}

} // namespace

void *loadLibrary(const QString &fileName)
{
    if (!isBareFileName(fileName))
        return nullptr;
#ifdef _WIN32
    // The default directories leave out the current directory, where a planted library of the same
    // name would otherwise be picked up. The error mode keeps Windows from showing its own message
    // box when the library or one of its dependencies is missing.
    const UINT oldMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    HMODULE module = LoadLibraryExW(reinterpret_cast<LPCWSTR>(fileName.utf16()), nullptr,
                                    LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
    SetErrorMode(oldMode);
    return reinterpret_cast<void *>(module);
#else
    // A name without a slash makes the dynamic loader search its own path (DT_RUNPATH,
    // LD_LIBRARY_PATH, the cache, the system directories), which does not include the current
    // directory. RTLD_LOCAL keeps the library's symbols out of the lookups of libraries loaded later.
    return dlopen(QFile::encodeName(fileName).constData(), RTLD_NOW | RTLD_LOCAL);
#endif
}

ProcAddress resolveSymbol(void *handle, const char *name)
{
    // A null handle means "every loaded object" to dlsym, which would find a function of the same
    // name anywhere in the process.
    if (!handle || !name)
        return nullptr;
#ifdef _WIN32
    return reinterpret_cast<ProcAddress>(GetProcAddress(static_cast<HMODULE>(handle), name));
#else
    return reinterpret_cast<ProcAddress>(dlsym(handle, name));
#endif
}

} // namespace tk
