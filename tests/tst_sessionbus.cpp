// SPDX-License-Identifier: MIT
// The session bus that D-Bus would launch: the guide tells the library there is none only where the
// session has no bus and no dbus-launch could find or start one; a session's bus, given by address
// or by its socket in the runtime folder, and an installed dbus-launch are left to the library.
#include "app/sessionbus.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A listening Unix socket at path, as a session's bus has in its runtime folder.
int makeSocket(const QByteArray &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || ::listen(fd, 1) != 0)
        return -1;
    return fd;
}

bool makeFile(const QString &path, QFile::Permissions permissions)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("#!/bin/sh\n") > 0 && file.setPermissions(permissions);
}

} // namespace

class TestSessionBus : public QObject
{
    Q_OBJECT
private slots:
    void futileOnlyWithoutBusAndLauncher_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<QString>("busEntry"); // in the runtime folder: "", "socket", "file"
        QTest::addColumn<QString>("launcher"); // "", "on PATH", "not executable", "in its folder", "folder"
        QTest::addColumn<bool>("futile");
        QTest::newRow("no bus, no dbus-launch") << QByteArray() << QString() << QString() << true;
        QTest::newRow("bus address given") << QByteArray("unix:path=/run/user/1000/bus") << QString() << QString() << false;
        QTest::newRow("bus socket in the runtime folder") << QByteArray() << "socket" << QString() << false;
        QTest::newRow("a plain file named bus") << QByteArray() << "file" << QString() << true;
        QTest::newRow("dbus-launch on PATH") << QByteArray() << QString() << "on PATH" << false;
        QTest::newRow("dbus-launch in the library's folder") << QByteArray() << QString() << "in its folder" << false;
        QTest::newRow("dbus-launch not executable") << QByteArray() << QString() << "not executable" << true;
        QTest::newRow("a folder named dbus-launch") << QByteArray() << QString() << "folder" << true;
    }

    void futileOnlyWithoutBusAndLauncher()
    {
        QFETCH(QByteArray, address);
        QFETCH(QString, busEntry);
        QFETCH(QString, launcher);
        QFETCH(bool, futile);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QString runtime = work.filePath(QStringLiteral("runtime"));
        const QString onPath = work.filePath(QStringLiteral("bin"));
        const QString libraryFolder = work.filePath(QStringLiteral("libexec"));
        QVERIFY(QDir().mkpath(runtime) && QDir().mkpath(onPath) && QDir().mkpath(libraryFolder));
        int socket = -1;
        if (busEntry == QLatin1String("socket"))
            QVERIFY((socket = makeSocket(QFile::encodeName(runtime + QStringLiteral("/bus")))) >= 0);
        else if (busEntry == QLatin1String("file"))
            QVERIFY(makeFile(runtime + QStringLiteral("/bus"), QFile::ReadOwner | QFile::WriteOwner));
        const QFile::Permissions executable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        if (launcher == QLatin1String("on PATH"))
            QVERIFY(makeFile(onPath + QStringLiteral("/dbus-launch"), executable));
        else if (launcher == QLatin1String("in its folder"))
            QVERIFY(makeFile(libraryFolder + QStringLiteral("/dbus-launch"), executable));
        else if (launcher == QLatin1String("not executable"))
            QVERIFY(makeFile(onPath + QStringLiteral("/dbus-launch"), QFile::ReadOwner | QFile::WriteOwner));
        else if (launcher == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(onPath + QStringLiteral("/dbus-launch")));

        app::BusEnvironment environment;
        environment.address = address;
        environment.runtimeDir = QFile::encodeName(runtime);
        environment.path = QFile::encodeName(onPath) + ':' + QFile::encodeName(work.filePath(QStringLiteral("none")));
        environment.launcherFolder = QFile::encodeName(libraryFolder);
        QCOMPARE(app::busLaunchIsFutile(environment), futile);
        if (socket >= 0)
            ::close(socket);
    }
};

QTEST_GUILESS_MAIN(TestSessionBus)
#include "tst_sessionbus.moc"
