// SPDX-License-Identifier: MIT
// The binding of the maker's driver library. Every case runs in a child process of its own (this
// executable started again with --binding-child), because a library once loaded stays in the process:
// the case chooses the library search path, the current directory and the card count the stand-in
// library reports, and the child prints what the binding holds after each step.
#include "driver/llzozivo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <dlfcn.h>

namespace {

const char ChildSwitch[] = "--binding-child";
const char DecoyMarker[] = "decoy ZOZIVO.dll loaded";

// The export names in the order in which they are looked up.
const QStringList ExportNames = {
    "GetNumCards",   "QueryCardInfo",  "QueryBARBase",  "WaitForIRQ",          "COSWaitForIRQ",
    "WDGHandleIRQ",  "AbortRequest",   "CloseCard",     "WDGInit",             "WDGSetTimeout",
    "WDGSetResetDuration", "WDGPet",   "WDGReadTemp",   "WDGReadStatus",       "WDGStart",
    "WDGStop",       "EmergencyReboot", "InPortB",      "OutPortB",            "InPort",
    "OutPort",       "InPortL",        "OutPortL",      "InPortDWord",         "OutPortDWord",
    "RelInPortB",    "RelOutPortB",    "RelInPort",     "RelOutPort",          "RelInPortL",
    "RelOutPortL",   "RelInPortDWord", "RelOutPortDWord"};

QString driverLib(const char *variant) { return QStringLiteral(DRIVERLIBS_DIR "/") + variant; }

// ---- child side --------------------------------------------------------------------------------

// One '1' or '0' per reference, in lookup order.
QByteArray filledReferences()
{
    QByteArray refs;
    for (const LLZOZIVO::TEntryPoint &entry : LLZOZIVO::EntryPoints())
        refs += entry.Address ? '1' : '0';
    return refs;
}

// Every stand-in entry point after GetNumCards returns its position in the lookup order, so calling
// each filled reference shows that it holds the export of its own name.
QByteArray callReferences()
{
    QByteArray wrong;
    const auto table = LLZOZIVO::EntryPoints();
    for (int i = 1; i < LLZOZIVO::EntryPointCount; ++i) {
        const auto call = reinterpret_cast<int (*)()>(table[i].Address);
        if (!call || call() != i + 1)
            wrong += QByteArray(" ") + table[i].Name;
    }
    return wrong.isEmpty() ? "calls=ok" : "calls=wrong:" + wrong;
}

// How many holds the process has on the library: each round takes one more hold and gives back two,
// until the loader has unmapped it. Leaves the library unloaded, so it is the child's last step.
int libraryHolds()
{
    int holds = 0;
    while (void *handle = dlopen("ZOZIVO.dll", RTLD_NOW | RTLD_NOLOAD)) {
        dlclose(handle);
        dlclose(handle);
        if (++holds > 100)
            break;
    }
    return holds;
}

// Steps: "bind" (one binding attempt, then the state), "calls", "holds", and "copy=<file>", which
// puts a library into the directory on the library search path.
int runChild(int argc, char **argv)
{
    for (int i = 2; i < argc; ++i) {
        const QByteArray step = argv[i];
        QByteArray line;
        if (step == "bind") {
            LLZOZIVO::LoadDriverLibrary();
            line = QStringLiteral("loaded=%1 count=%2 refs=")
                       .arg(int(LLZOZIVO::DriverLoaded()))
                       .arg(LLZOZIVO::CardCount())
                       .toUtf8()
                   + filledReferences();
        } else if (step == "calls") {
            line = callReferences();
        } else if (step == "holds") {
            line = "holds=" + QByteArray::number(libraryHolds());
        } else if (step.startsWith("copy=")) {
            const QString from = QString::fromLocal8Bit(step.mid(5));
            const QString to = QString::fromLocal8Bit(qgetenv("LD_LIBRARY_PATH")) + "/ZOZIVO.dll";
            line = QFile::copy(from, to) ? "copied" : "copy failed";
        } else {
            line = "unknown step " + step;
        }
        std::printf("%s\n", line.constData());
    }
    std::fflush(stdout);
    return 0;
}

} // namespace

// ---- test side ---------------------------------------------------------------------------------

class TestDriverBinding : public QObject
{
    Q_OBJECT
private slots:
    void referencesFollowTheExportTableAndStartEmpty()
    {
        QStringList names;
        for (const LLZOZIVO::TEntryPoint &entry : LLZOZIVO::EntryPoints()) {
            names << QString::fromLatin1(entry.Name);
            QVERIFY2(!entry.Address, entry.Name);
        }
        QCOMPARE(names, ExportNames);
        QVERIFY(!LLZOZIVO::DriverLoaded());
        QVERIFY(!LLZOZIVO::GetNumCards);
        QCOMPARE(LLZOZIVO::CardCount(), 0);
    }

    void binding_data()
    {
        // searchPath: "" = no LD_LIBRARY_PATH; "@empty" in it stands for an empty directory.
        QTest::addColumn<QString>("searchPath");
        QTest::addColumn<QString>("workDir");    // "" = an empty directory
        QTest::addColumn<QString>("cards");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expected");

        const QString none(33, '0');
        const QString all(33, '1');
        const QString onlyCount = "1" + QString(32, '0');
        const QString allButLast = QString(32, '1') + "0";

        QTest::newRow("no library: nothing bound, no cards")
            << "" << "" << "3" << QStringList{"bind", "holds"}
            << QStringList{"loaded=0 count=0 refs=" + none, "holds=0"};
        QTest::newRow("complete library: every reference holds its own export")
            << driverLib("complete") << "" << "3" << QStringList{"bind", "calls"}
            << QStringList{"loaded=1 count=3 refs=" + all, "calls=ok"};
        QTest::newRow("count comes through as reported, also when negative")
            << driverLib("complete") << "" << "-2" << QStringList{"bind"}
            << QStringList{"loaded=1 count=-2 refs=" + all};
        QTest::newRow("only GetNumCards: count usable, not loaded")
            << driverLib("countonly") << "" << "5" << QStringList{"bind"}
            << QStringList{"loaded=0 count=5 refs=" + onlyCount};
        QTest::newRow("last export missing: not loaded, the rest usable")
            << driverLib("nolast") << "" << "2" << QStringList{"bind", "calls"}
            << QStringList{"loaded=0 count=2 refs=" + allButLast, "calls=wrong: RelOutPortDWord"};
        QTest::newRow("second call after a complete binding does not load again")
            << driverLib("complete") << "" << "1" << QStringList{"bind", "bind", "holds"}
            << QStringList{"loaded=1 count=1 refs=" + all, "loaded=1 count=1 refs=" + all, "holds=1"};
        QTest::newRow("second call after an incomplete binding loads again")
            << driverLib("countonly") << "" << "1" << QStringList{"bind", "bind", "holds"}
            << QStringList{"loaded=0 count=1 refs=" + onlyCount, "loaded=0 count=1 refs=" + onlyCount,
                           "holds=2"};
        QTest::newRow("a failed load is tried again later")
            << "@empty" << "" << "4"
            << QStringList{"bind", "copy=" + driverLib("complete") + "/ZOZIVO.dll", "bind"}
            << QStringList{"loaded=0 count=0 refs=" + none, "copied", "loaded=1 count=4 refs=" + all};
        QTest::newRow("library in the current directory only: not loaded")
            << "" << driverLib("decoy") << "3" << QStringList{"bind", "holds"}
            << QStringList{"loaded=0 count=0 refs=" + none, "holds=0"};
        QTest::newRow("library in the current directory: the one on the search path wins")
            << driverLib("complete") << driverLib("decoy") << "3" << QStringList{"bind", "calls"}
            << QStringList{"loaded=1 count=3 refs=" + all, "calls=ok"};
        // The loader takes an empty element for the current directory and resolves a relative one
        // against it.
        QTest::newRow("empty element in the search path: the current directory is not searched")
            << "@empty:" << driverLib("decoy") << "3" << QStringList{"bind", "holds"}
            << QStringList{"loaded=0 count=0 refs=" + none, "holds=0"};
        QTest::newRow("relative element in the search path: not searched")
            << "@empty:." << driverLib("decoy") << "3" << QStringList{"bind", "holds"}
            << QStringList{"loaded=0 count=0 refs=" + none, "holds=0"};
        QTest::newRow("empty element before the library's directory: the library is found")
            << "::" + driverLib("complete") << driverLib("decoy") << "3" << QStringList{"bind", "calls", "holds"}
            << QStringList{"loaded=1 count=3 refs=" + all, "calls=ok", "holds=1"};
    }

    void binding()
    {
        QFETCH(QString, searchPath);
        QFETCH(QString, workDir);
        QFETCH(QString, cards);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);

        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString emptyDir = scratch.filePath("empty");
        QVERIFY(QDir().mkpath(emptyDir));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("LD_LIBRARY_PATH");
        if (!searchPath.isEmpty())
            env.insert("LD_LIBRARY_PATH", QString(searchPath).replace("@empty", emptyDir));
        env.insert("ZOZIVO_TEST_CARDS", cards);

        QProcess child;
        child.setProcessEnvironment(env);
        child.setWorkingDirectory(workDir.isEmpty() ? emptyDir : workDir);
        child.start(QCoreApplication::applicationFilePath(), QStringList{ChildSwitch} + steps);
        QVERIFY2(child.waitForFinished(60000), qPrintable(child.errorString()));
        const QByteArray errors = child.readAllStandardError();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 errors.constData());
        QVERIFY2(!errors.contains(DecoyMarker), errors.constData());
        const QStringList lines =
            QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines, expected);
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], ChildSwitch) == 0)
        return runChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestDriverBinding test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_driverbinding.moc"
