// SPDX-License-Identifier: MIT
// Loading a dynamic library by file name and resolving its entry points by name.
#include "toolkit/platform/library.h"

#include <QDir>
#include <QtTest>

#include <cmath>
#include <dlfcn.h>

namespace {

const QString StandIn = QStringLiteral(DRIVERLIBS_DIR "/complete/ZOZIVO.dll");

bool isMapped(const QString &path)
{
    void *handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

} // namespace

class TestLibrary : public QObject
{
    Q_OBJECT
private slots:
    void loadsByBareNameAndResolvesEntryPoints()
    {
        void *math = tk::loadLibrary(QStringLiteral("libm.so.6"));
        QVERIFY(math);
        const auto cosine = reinterpret_cast<double (*)(double)>(tk::resolveSymbol(math, "cos"));
        QVERIFY(cosine);
        QCOMPARE(cosine(0.0), 1.0);
        QVERIFY(!tk::resolveSymbol(math, "NoSuchEntryPoint"));
    }

    void unknownLibraryGivesNoHandle()
    {
        QVERIFY(!tk::loadLibrary(QStringLiteral("NoSuchLibrary.dll")));
        QVERIFY(!tk::loadLibrary(QString()));
    }

    // dlsym with a null handle would search the whole process and find malloc.
    void nullHandleResolvesNothing() { QVERIFY(!tk::resolveSymbol(nullptr, "malloc")); }

    void namesWithADirectoryAreRefused_data()
    {
        QTest::addColumn<QString>("workDir");
        QTest::addColumn<QString>("name");
        const QString dir = QFileInfo(StandIn).absolutePath();
        QTest::newRow("absolute path") << QDir::currentPath() << StandIn;
        QTest::newRow("relative to the current directory") << dir << QStringLiteral("./ZOZIVO.dll");
        QTest::newRow("relative subdirectory") << QFileInfo(dir).absolutePath()
                                               << QStringLiteral("complete/ZOZIVO.dll");
    }

    void namesWithADirectoryAreRefused()
    {
        QFETCH(QString, workDir);
        QFETCH(QString, name);
        QVERIFY(QFile::exists(StandIn));
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(workDir));
        void *handle = tk::loadLibrary(name);
        QDir::setCurrent(previous);
        QVERIFY(!handle);
        QVERIFY(!isMapped(StandIn));
    }
};

QTEST_GUILESS_MAIN(TestLibrary)
#include "tst_library.moc"
