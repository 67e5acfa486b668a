// SPDX-License-Identifier: MIT
#include "toolkit/platform/library.h"

#include <QFile>

#ifdef _WIN32
#include <QDir>
#include <algorithm>
#include <vector>
#include <windows.h>
#else
#include <QByteArrayList>
#include <algorithm>
#include <cstdlib>
#include <dlfcn.h>
#include <memory>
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

#ifdef _WIN32
// The system's own text for an error code, on one line, with the file in place of its "%1".
QString systemErrorText(DWORD code, const QString &file)
{
    wchar_t *buffer = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                            | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, code, 0, reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
    QString text = length ? QString::fromWCharArray(buffer, int(length)).simplified() : QString();
    LocalFree(buffer);
    if (text.isEmpty())
        text = QStringLiteral("no text for this error");
    return text.replace(QLatin1String("%1"), file);
}

// A path that a Windows function fills, asked again with a larger buffer while it does not fit.
template <class Ask> QString windowsPath(Ask ask)
{
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length = ask(buffer.data(), DWORD(buffer.size()));
        if (length == 0)
            return {};
        if (length < buffer.size())
            return QDir::fromNativeSeparators(QString::fromWCharArray(buffer.data(), int(length)));
        buffer.resize(std::max<size_t>(length + 1, buffer.size() * 2));
    }
}

// The file of this name in the directories that LOAD_LIBRARY_SEARCH_DEFAULT_DIRS searches, in its
// order (the program's folder, then the system folder; the program adds no folders of its own); empty
// when none holds one.
QString fileInDefaultDirectories(const QString &fileName)
{
    const QString program = windowsPath([](wchar_t *b, DWORD n) { return GetModuleFileNameW(nullptr, b, n); });
    const QString system = windowsPath([](wchar_t *b, DWORD n) { return GetSystemDirectoryW(b, n); });
    for (const QString &dir : {program.left(program.lastIndexOf(QLatin1Char('/'))), system}) {
        if (dir.isEmpty())
            continue;
        const QString path = dir + QLatin1Char('/') + fileName;
        if (QFile::exists(path))
            return path;
    }
    return {};
}
#else
// The directories the dynamic loader walks for a bare name asked for by this program, in its order:
// the program's run paths, LD_LIBRARY_PATH as the loader read it at start-up and the system
// directories (on a multiarch system /lib/<triplet>, /usr/lib/<triplet>, /lib, /usr/lib). An empty
// element of LD_LIBRARY_PATH, which stands for the current directory, comes back as "." (or empty).
// Where the loader cannot list its directories, LD_LIBRARY_PATH and /lib, /usr/lib take their place.
QByteArrayList loaderSearchPath()
{
#ifdef RTLD_DI_SERINFO
    if (void *program = dlopen(nullptr, RTLD_NOW)) {
        QByteArrayList dirs;
        bool listed = false;
        Dl_serinfo size;
        if (dlinfo(program, RTLD_DI_SERINFOSIZE, &size) == 0) {
            std::unique_ptr<Dl_serinfo, decltype(&std::free)> info(
                static_cast<Dl_serinfo *>(std::malloc(size.dls_size)), &std::free);
            if (info && dlinfo(program, RTLD_DI_SERINFOSIZE, info.get()) == 0
                && dlinfo(program, RTLD_DI_SERINFO, info.get()) == 0) {
                for (unsigned i = 0; i < info->dls_cnt; ++i)
                    dirs << QByteArray(info->dls_serpath[i].dls_name);
                listed = true;
            }
        }
        dlclose(program);
        if (listed)
            return dirs;
    }
#endif
    // glibc splits the variable at colons and semicolons.
    QByteArrayList dirs;
    const QByteArray variable = qgetenv("LD_LIBRARY_PATH");
    if (!variable.isNull()) {
        QByteArray unified = variable;
        dirs = unified.replace(';', ':').split(':');
    }
    dirs << "/lib" << "/usr/lib";
    return dirs;
}
#endif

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
    const DWORD error = module ? ERROR_SUCCESS : GetLastError();
    SetErrorMode(oldMode);
    // A library that is there and cannot be loaded (another architecture, not a library at all, a
    // library it needs missing) is as absent as none for the user; the reason goes to the program's
    // debug output, where a support person finds it. A library that is nowhere is no fault.
    if (!module) {
        const QString file = fileInDefaultDirectories(fileName);
        if (!file.isEmpty())
            qWarning("%s cannot be loaded (error %lu): %s", qPrintable(QDir::toNativeSeparators(file)),
                     static_cast<unsigned long>(error), qPrintable(systemErrorText(error, QDir::toNativeSeparators(file))));
    }
    return reinterpret_cast<void *>(module);
#else
    // A name without a slash makes the dynamic loader search its own path (run paths, LD_LIBRARY_PATH,
    // its cache, the system directories). That path can hold the current directory: the loader takes
    // an empty element of LD_LIBRARY_PATH (as in "dir:" or "dir::dir") for it and resolves a relative
    // element against it. Then the bare name is not handed to the loader: the absolute directories of
    // its path are tried in its order, each by the library's full path, and the current directory,
    // relative directories and the loader's cache are left out. RTLD_LOCAL keeps the library's
    // symbols out of the lookups of libraries loaded later.
    const QByteArray name = QFile::encodeName(fileName);
    const int flags = RTLD_NOW | RTLD_LOCAL;
    const QByteArrayList dirs = loaderSearchPath();
    const bool searchesRelative =
        std::any_of(dirs.begin(), dirs.end(), [](const QByteArray &dir) { return !dir.startsWith('/'); });
    if (!searchesRelative)
        return dlopen(name.constData(), flags);
    for (const QByteArray &dir : dirs) {
        if (!dir.startsWith('/'))
            continue;
        const QByteArray path = dir.endsWith('/') ? dir + name : dir + '/' + name;
        // Like the loader, a file that cannot be loaded (a missing file, another architecture) lets
        // the search go on.
        if (void *handle = dlopen(path.constData(), flags))
            return handle;
    }
    return nullptr;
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
