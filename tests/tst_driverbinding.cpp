// SPDX-License-Identifier: MIT
// The binding of the maker's driver library. Every case runs in a child process of its own (this
// executable started again with --binding-child), because a library once loaded stays in the process:
// the case chooses where the platform looks for the library (on Linux LD_LIBRARY_PATH, on Windows the
// program's own folder, where the case copies this executable and the library), the current directory
// and the card count the stand-in library reports, and the child prints what the binding holds after
// each step, and any warning of the program's debug output.
#include "components/pciform.h"
#include "components/setupsupporter.h"
#include "driver/llzozivo.h"
#include "support/testsupport.h"
#include "toolkit/controls/memo.h"
#include "toolkit/input/loader.h"
#include "toolkit/platform/application.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <dlfcn.h>
#endif

// A main window with a File menu and the supporter's installed-cards feature, whose card lines name
// the card's number.
class TCardsHost : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TSetupSupporter *Sup MEMBER Sup)
public:
    using TForm::TForm;
    TSetupSupporter *Sup = nullptr;
    Q_INVOKABLE QString CardString(QObject *, int CardIndex) { return QStringLiteral("card %1").arg(CardIndex + 1); }
};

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

// With its drive on Windows, where the build's folder is a path of the Unix side that Wine shows on a
// drive of its own: a child in another drive's folder finds it too.
QString driverLib(const char *variant)
{
    return QFileInfo(QStringLiteral(DRIVERLIBS_DIR "/") + variant).absoluteFilePath();
}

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
#ifdef Q_OS_WIN
    // Asking for the module takes no hold on it.
    while (HMODULE module = GetModuleHandleW(L"ZOZIVO.dll")) {
        FreeLibrary(module);
        if (++holds > 100)
            break;
    }
#else
    while (void *handle = dlopen("ZOZIVO.dll", RTLD_NOW | RTLD_NOLOAD)) {
        dlclose(handle);
        dlclose(handle);
        if (++holds > 100)
            break;
    }
#endif
    return holds;
}

// Where the platform looks for the library: the directory in LD_LIBRARY_PATH, on Windows the
// program's own folder.
QString searchedDirectory()
{
#ifdef Q_OS_WIN
    return QFileInfo(QCoreApplication::applicationFilePath()).absolutePath();
#else
    return QString::fromLocal8Bit(qgetenv("LD_LIBRARY_PATH"));
#endif
}

// The installed-cards window as a program's main window builds it, with the driver library's count:
// its lines.
QByteArray cardsWindowLines()
{
    testing::registerAll();
    tk::registerClass<TCardsHost>();
    const QJsonObject file{{"class", "TMenuItem"},
                           {"name", "File1"},
                           {"properties", QJsonObject{{"Caption", "&File"}}},
                           {"components", QJsonArray{QJsonObject{{"class", "TMenuItem"},
                                                                 {"name", "Exit1"},
                                                                 {"properties", QJsonObject{{"Caption", "&Exit"}}}}}}};
    const QJsonObject root{
        {"class", "TCardsHost"},
        {"properties", QJsonObject{{"Menu", "MainMenu1"}}},
        {"components",
         QJsonArray{QJsonObject{{"class", "TMainMenu"}, {"name", "MainMenu1"}, {"components", QJsonArray{file}}},
                    QJsonObject{{"class", "TSetupSupporter"},
                                {"name", "Sup"},
                                {"properties", QJsonObject{{"CardNameA", "CARD-8"}, {"OnGetCardString", "CardString"}}}}}}};
    TCardsHost host;
    tk::loadForm(&host, QJsonDocument(root).toJson(), QStringLiteral("cards host"));
    TApplication::instance()->setMainForm(&host);
    host.Sup->DeferredSetup();
    TPCIForm *window = host.Sup->PCIForm();
    const QByteArray lines = window ? "window=" + window->PCIMemo->Lines().join(QLatin1Char('|')).toUtf8() : "no window";
    TApplication::instance()->setMainForm(nullptr);
    return lines;
}

// Steps: "bind" (one binding attempt, then the state), "calls", "holds", "copy=<file>", which puts a
// library into the directory where the platform looks for it, and "cards".
// "cards" builds the installed-cards window and prints its lines. Warnings of the debug output about
// the library come as lines of their own, "warning: " and the text; the rest goes to stderr.
int runChild(int argc, char **argv)
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if ((type == QtWarningMsg || type == QtCriticalMsg) && text.contains(QLatin1String("ZOZIVO.dll")))
            std::printf("warning: %s\n", qPrintable(text));
        else
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    // Windows for the cards step; the program's own path for the others.
    const bool windows = std::find_if(argv + 2, argv + argc, [](const char *a) { return qstrcmp(a, "cards") == 0; }) != argv + argc;
    std::unique_ptr<QCoreApplication> app(windows ? new QApplication(argc, argv) : new QCoreApplication(argc, argv));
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
            const QString to = searchedDirectory() + "/ZOZIVO.dll";
            line = QFile::copy(from, to) ? "copied" : "copy failed";
        } else if (step == "cards") {
            line = cardsWindowLines();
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
        // searchPath: where the platform looks for the library. On Linux LD_LIBRARY_PATH ("" = none;
        // "@empty" in it stands for an empty directory); on Windows the program's own folder, which
        // gets the ZOZIVO.dll of the directory named ("" or "@empty": none; "@notalibrary": a text
        // file of that name).
        QTest::addColumn<QString>("searchPath");
        QTest::addColumn<QString>("pathDir");    // a directory put first in PATH, "" = none
        QTest::addColumn<QString>("workDir");    // "" = an empty directory
        QTest::addColumn<QString>("cards");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("warning");    // what the debug output must say, "" = nothing

        const QString none(33, '0');
        const QString all(33, '1');
        const QString onlyCount = "1" + QString(32, '0');
        const QString allButLast = QString(32, '1') + "0";

        QTest::newRow("no library: nothing bound, no cards")
            << "" << "" << "" << "3" << QStringList{"bind", "holds"}
            << QStringList{"loaded=0 count=0 refs=" + none, "holds=0"} << "";
        QTest::newRow("complete library: every reference holds its own export")
            << driverLib("complete") << "" << "" << "3" << QStringList{"bind", "calls"}
            << QStringList{"loaded=1 count=3 refs=" + all, "calls=ok"} << "";
        QTest::newRow("count comes through as reported, also when negative")
            << driverLib("complete") << "" << "" << "-2" << QStringList{"bind"}
            << QStringList{"loaded=1 count=-2 refs=" + all} << "";
        QTest::newRow("only GetNumCards: count usable, not loaded")
            << driverLib("countonly") << "" << "" << "5" << QStringList{"bind"}
            << QStringList{"loaded=0 count=5 refs=" + onlyCount} << "";
        QTest::newRow("last export missing: not loaded, the rest usable")
            << driverLib("nolast") << "" << "" << "2" << QStringList{"bind", "calls"}
            << QStringList{"loaded=0 count=2 refs=" + allButLast, "calls=wrong: RelOutPortDWord"} << "";
        QTest::newRow("second call after a complete binding does not load again")
            << driverLib("complete") << "" << "" << "1" << QStringList{"bind", "bind", "holds"}
            << QStringList{"loaded=1 count=1 refs=" + all, "loaded=1 count=1 refs=" + all, "holds=1"} << "";
        QTest::newRow("second call after an incomplete binding loads again")
            << driverLib("countonly") << "" << "" << "1" << QStringList{"bind", "bind", "holds"}
            << QStringList{"loaded=0 count=1 refs=" + onlyCount, "loaded=0 count=1 refs=" + onlyCount,
                           "holds=2"} << "";
        QTest::newRow("a failed load is tried again later")
            << "@empty" << "" << "" << "4"
            << QStringList{"bind", "copy=" + driverLib("complete") + "/ZOZIVO.dll", "bind"}
            << QStringList{"loaded=0 count=0 refs=" + none, "copied", "loaded=1 count=4 refs=" + all} << "";
        QTest::newRow("library in the current directory only: not loaded")
            << "" << "" << driverLib("decoy") << "3" << QStringList{"bind", "holds"}
            << QStringList{"loaded=0 count=0 refs=" + none, "holds=0"} << "";
        QTest::newRow("library in the current directory: the one on the search path wins")
            << driverLib("complete") << "" << driverLib("decoy") << "3" << QStringList{"bind", "calls"}
            << QStringList{"loaded=1 count=3 refs=" + all, "calls=ok"} << "";
        // PATH is where programs are found, not libraries: a folder that anyone may have put there
        // (an installer, the user) is no place for a driver library to come from.
        QTest::newRow("library in a folder named only by PATH: not loaded")
            << "" << driverLib("complete") << "" << "3" << QStringList{"bind", "holds"}
            << QStringList{"loaded=0 count=0 refs=" + none, "holds=0"} << "";
        QTest::newRow("the cards the library reports reach the cards window")
            << driverLib("complete") << "" << "" << "3" << QStringList{"cards"}
            << QStringList{"window=card 1|card 2|card 3"} << "";
#ifdef Q_OS_WIN
        // There and unloadable: as absent as none for the user, and the file with the system's reason
        // (ERROR_BAD_EXE_FORMAT) in the debug output.
        if (QFile::exists(driverLib("win32") + "/ZOZIVO.dll"))
            QTest::newRow("32-bit library beside the 64-bit program: absent, the reason in the debug output")
                << driverLib("win32") << "" << "" << "3" << QStringList{"bind", "holds"}
                << QStringList{"loaded=0 count=0 refs=" + none, "holds=0"}
                << R"(^.+\\program\\ZOZIVO\.dll cannot be loaded \(error 193\): \S.*)";
        QTest::newRow("not a library: absent, the reason in the debug output")
            << "@notalibrary" << "" << "" << "3" << QStringList{"bind", "holds"}
            << QStringList{"loaded=0 count=0 refs=" + none, "holds=0"}
            << R"(^.+\\program\\ZOZIVO\.dll cannot be loaded \(error 193\): \S.*)";
#else
        // The loader takes an empty element for the current directory and resolves a relative one
        // against it.
        QTest::newRow("empty element in the search path: the current directory is not searched")
            << "@empty:" << "" << driverLib("decoy") << "3" << QStringList{"bind", "holds"}
            << QStringList{"loaded=0 count=0 refs=" + none, "holds=0"} << "";
        QTest::newRow("relative element in the search path: not searched")
            << "@empty:." << "" << driverLib("decoy") << "3" << QStringList{"bind", "holds"}
            << QStringList{"loaded=0 count=0 refs=" + none, "holds=0"} << "";
        QTest::newRow("empty element before the library's directory: the library is found")
            << "::" + driverLib("complete") << "" << driverLib("decoy") << "3"
            << QStringList{"bind", "calls", "holds"} << QStringList{"loaded=1 count=3 refs=" + all, "calls=ok", "holds=1"}
            << "";
#endif
    }

    void binding()
    {
        QFETCH(QString, searchPath);
        QFETCH(QString, pathDir);
        QFETCH(QString, workDir);
        QFETCH(QString, cards);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);
        QFETCH(QString, warning);

        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString emptyDir = scratch.filePath("empty");
        QVERIFY(QDir().mkpath(emptyDir));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ZOZIVO_TEST_CARDS", cards);
        if (!pathDir.isEmpty())
            env.insert("PATH", QDir::toNativeSeparators(pathDir) + QDir::listSeparator() + env.value("PATH"));
#ifdef Q_OS_WIN
        // The program in a folder of its own, with the library beside it.
        const QString programDir = scratch.filePath("program");
        QVERIFY(QDir().mkpath(programDir));
        const QString program = programDir + "/" + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
        if (searchPath == "@notalibrary") {
            QFile text(programDir + "/ZOZIVO.dll");
            QVERIFY(text.open(QIODevice::WriteOnly) && text.write("not a library\r\n") > 0);
        } else if (!searchPath.isEmpty() && searchPath != "@empty") {
            QVERIFY(QFile::copy(searchPath + "/ZOZIVO.dll", programDir + "/ZOZIVO.dll"));
        }
#else
        const QString program = QCoreApplication::applicationFilePath();
        env.remove("LD_LIBRARY_PATH");
        if (!searchPath.isEmpty())
            env.insert("LD_LIBRARY_PATH", QString(searchPath).replace("@empty", emptyDir));
#endif

        QProcess child;
        child.setProcessEnvironment(env);
        child.setWorkingDirectory(workDir.isEmpty() ? emptyDir : workDir);
        child.start(program, QStringList{ChildSwitch} + steps);
        QVERIFY2(child.waitForFinished(60000), qPrintable(child.errorString()));
        const QByteArray errors = child.readAllStandardError();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 errors.constData());
        QVERIFY2(!errors.contains(DecoyMarker), errors.constData());
        QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).remove('\r').split('\n', Qt::SkipEmptyParts);
        const QStringList warnings = lines.filter(QRegularExpression("^warning: "));
        for (const QString &w : warnings)
            lines.removeOne(w);
        QCOMPARE(lines, expected);
        if (warning.isEmpty()) {
            QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
        } else {
            QCOMPARE(warnings.size(), 1);
            const QString text = warnings.first().mid(9);
            QVERIFY2(QRegularExpression(warning).match(text).hasMatch(), qPrintable(text));
        }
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
