// SPDX-License-Identifier: MIT
// Loading a dynamic library by file name and resolving its entry points by name.
#include "toolkit/platform/library.h"

#include <QDir>
#include <QtTest>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace {

// Absolute path of a library file under the test's driver-library directory; each refusal row
// names this same file, and the test checks afterwards that it was never mapped.
const QString StandIn = QFileInfo(QStringLiteral(DRIVERLIBS_DIR "/complete/ZOZIVO.dll")).absoluteFilePath();

// Reports whether the library at path is already loaded in this process without loading it:
// GetModuleHandleW only looks up modules already present, and RTLD_NOLOAD makes dlopen return a
// handle only for a library already resident.
bool isMapped(const QString &path)
{
#ifdef Q_OS_WIN
    return GetModuleHandleW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(path).utf16())) != nullptr;
#else
    void *handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_NOLOAD);
    // A successful RTLD_NOLOAD open still counts as a reference, so it is closed at once to leave
    // the count unchanged.
    if (handle)
        dlclose(handle);
    return handle != nullptr;
#endif
}

} // namespace

class TestLibrary : public QObject
{
    Q_OBJECT
private slots:
    // A system library, found where the platform keeps them.
    void loadsByBareNameAndResolvesEntryPoints()
    {
#ifdef Q_OS_WIN
        // The name has no directory, so the platform's own search order has to find it.
        void *kernel = tk::loadLibrary(QStringLiteral("kernel32.dll"));
        QVERIFY(kernel);
        const auto length = reinterpret_cast<int(WINAPI *)(LPCSTR)>(tk::resolveSymbol(kernel, "lstrlenA"));
        QVERIFY(length);
        QCOMPARE(length("four"), 4);
        // An unknown entry point gives a null pointer rather than an exception.
        QVERIFY(!tk::resolveSymbol(kernel, "NoSuchEntryPoint"));
#else
        void *math = tk::loadLibrary(QStringLiteral("libm.so.6"));
        QVERIFY(math);
        const auto cosine = reinterpret_cast<double (*)(double)>(tk::resolveSymbol(math, "cos"));
        QVERIFY(cosine);
        QCOMPARE(cosine(0.0), 1.0);
        QVERIFY(!tk::resolveSymbol(math, "NoSuchEntryPoint"));
#endif
    }

    void unknownLibraryGivesNoHandle()
    {
        QVERIFY(!tk::loadLibrary(QStringLiteral("NoSuchLibrary.dll")));
        // An empty name must give no handle either.
        QVERIFY(!tk::loadLibrary(QString()));
    }

    // dlsym with a null handle would search the whole process and find malloc.
    void nullHandleResolvesNothing() { QVERIFY(!tk::resolveSymbol(nullptr, "malloc")); }

    // Each row pairs a working directory with a name that, read from that directory, reaches
    // StandIn through a directory part.
    void namesWithADirectoryAreRefused_data()
    {
        QTest::addColumn<QString>("workDir");
        QTest::addColumn<QString>("name");
        const QString dir = QFileInfo(StandIn).absolutePath();
        QTest::newRow("absolute path") << QDir::currentPath() << StandIn;
        QTest::newRow("relative to the current directory") << dir << QStringLiteral("./ZOZIVO.dll");
        QTest::newRow("relative subdirectory") << QFileInfo(dir).absolutePath()
                                               << QStringLiteral("complete/ZOZIVO.dll");
#ifdef Q_OS_WIN
        QTest::newRow("absolute path with backslashes") << QDir::currentPath() << QDir::toNativeSeparators(StandIn);
        QTest::newRow("relative subdirectory with a backslash")
            << QFileInfo(dir).absolutePath() << QStringLiteral("complete\\ZOZIVO.dll");
        // "Z:ZOZIVO.dll" is the file in the current directory of drive Z:.
        QTest::newRow("relative to a drive's current directory") << dir << dir.left(2) + QStringLiteral("ZOZIVO.dll");
#endif
    }

    void namesWithADirectoryAreRefused()
    {
        QFETCH(QString, workDir);
        QFETCH(QString, name);
        // The file must exist, so a null handle shows the name was refused, not that the file was
        // missing.
        QVERIFY(QFile::exists(StandIn));
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(workDir));
        void *handle = tk::loadLibrary(name);
        // The directory is restored before any check, because a failing QVERIFY returns at once
        // and would leave later tests in the wrong directory.
        QDir::setCurrent(previous);
        QVERIFY(!handle);
        // Even a refused call must not have mapped the file.
        QVERIFY(!isMapped(StandIn));
    }
};

QTEST_GUILESS_MAIN(TestLibrary)
#include "tst_library.moc"
