// SPDX-License-Identifier: MIT
// The guide in a terminal, the real program run with no display at all (DISPLAY and WAYLAND_DISPLAY
// unset): --list-modes in English and German, --mode for every mode against the mode table written
// out here, --card writing a one-page PDF in the locale's paper size, and each wrong use with its exit
// code and nothing written.
#include "app/commandline.h"
#include "app/terminal.h"
#include "support/testsupport.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run
{
    int code = -1;
    QString out;
    QString err;
};

Run settings(const QStringList &arguments, const QString &lang = QStringLiteral("C"))
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES",
                             "LC_CTYPE", "LC_PAPER", "LC_MEASUREMENT"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("LANG"), lang);
    // Qt's GUI start-up, which the card needs for its fonts, warns without a runtime folder.
    static QTemporaryDir runtime;
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(SETTINGS_BIN), arguments);
    if (!process.waitForFinished(60000))
        return {};
    // Lines end in CR LF on Windows' standard output.
    const auto text = [](const QByteArray &bytes) { return QString::fromUtf8(bytes).replace(QLatin1String("\r\n"), QLatin1String("\n")); };
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, text(process.readAllStandardOutput()),
            text(process.readAllStandardError())};
}

// What pdfinfo says a PDF is: "Pages", "Page size", ...
QMap<QString, QString> pdfInfo(const QString &file)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {file});
    info.waitForFinished(30000);
    QMap<QString, QString> fields;
    for (const QString &line : QString::fromUtf8(info.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0)
            fields.insert(line.left(colon), line.mid(colon + 1).trimmed());
    }
    return fields;
}

QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class TestTerminal : public QObject
{
    Q_OBJECT

private slots:
    void listModes_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("expected");
        QTest::newRow("English") << "C"
                                 << "RS 232 Mode\nRS 422 Mode\nRS 485 Two Wire Mode\nRS 485 Two Wire Mode-TERM\n"
                                    "RS 485 Four Wire Mode\nRS 485 Four Wire Mode-TERM\nChannel Disabled\n";
        QTest::newRow("German") << "de_DE.UTF-8"
                                << "RS 232 Modus\nRS 422 Modus\nRS 485 Zweidraht-Modus\nRS 485 Zweidraht-Modus-TERM\n"
                                   "RS 485 Vierdraht-Modus\nRS 485 Vierdraht-Modus-TERM\nKanal abgeschaltet\n";
    }

    void listModes()
    {
        QFETCH(QString, lang);
        QFETCH(QString, expected);
        const Run run = settings({QStringLiteral("--list-modes")}, lang);
        QCOMPARE(run.code, 0);
        QCOMPARE(run.out, expected);
        QCOMPARE(run.err, QString());
    }

    // Each mode's sentence and both blocks, one line a jumper from top to bottom as the popup draws
    // them: (A / B) turned over, its mode jumper at the bottom with the 232 pair on the right.
    void mode_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sentence");
        // The two-pin jumpers closed, in the order TX RX TERM TxRx+ TxRx-, and the mode jumper's
        // shunt: L on the 232 pair, R on the 422/485 pair, - none.
        QTest::addColumn<QString>("closed");
        QTest::addColumn<QChar>("shunt");
        QTest::newRow("RS 232") << "rs 232 mode" << "RS 232 Mode: all two-pin jumpers open, mode jumper on the 232 side."
                                << "00000" << QChar('L');
        QTest::newRow("RS 422") << "RS-422-Mode" << "RS 422 Mode: all two-pin jumpers open, mode jumper on the 422/485 side."
                                << "00000" << QChar('R');
        QTest::newRow("two wire") << "rs485 two wire mode"
                                  << "RS 485 Two Wire Mode: close 485TX, 485RX, TxRx+ and TxRx-, mode jumper on the 422/485 side."
                                  << "11011" << QChar('R');
        QTest::newRow("two wire TERM") << "rs485 two wire mode-term"
                                       << "RS 485 Two Wire Mode-TERM: close 485TX, 485RX, TERM, TxRx+ and TxRx-, mode "
                                          "jumper on the 422/485 side."
                                       << "11111" << QChar('R');
        QTest::newRow("four wire") << "RS485FOURWIREMODE"
                                   << "RS 485 Four Wire Mode: close 485TX, mode jumper on the 422/485 side." << "10000"
                                   << QChar('R');
        QTest::newRow("four wire TERM") << "RS 485 Four Wire Mode-TERM"
                                        << "RS 485 Four Wire Mode-TERM: close 485TX and TERM, mode jumper on the 422/485 side."
                                        << "10100" << QChar('R');
        QTest::newRow("disabled") << "channel disabled"
                                  << "Channel Disabled: all two-pin jumpers open, mode jumper open." << "00000" << QChar('-');
    }

    void mode()
    {
        QFETCH(QString, name);
        QFETCH(QString, sentence);
        QFETCH(QString, closed);
        QFETCH(QChar, shunt);
        const Run run = settings({QStringLiteral("--mode"), name});
        QCOMPARE(run.code, 0);
        QCOMPARE(run.err, QString());
        const QStringList lines = run.out.split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), sentence);
        QCOMPARE(lines.value(1), QString());

        // The plain drawing for LANG=C; on Windows, whose output shows any character (a console
        // through WriteConsoleW, UTF-8 elsewhere), the box-drawing characters whatever LANG says.
#ifdef Q_OS_WIN
        const bool boxes = true;
#else
        const bool boxes = false;
#endif
        const auto drawn = [&](QString plain) {
            return boxes ? plain.replace(QLatin1Char('o'), QChar(0x25CF)).replace(QLatin1Char('='), QChar(0x2501)) : plain;
        };
        const QStringList rows{"485TX", "485RX", "TERM", "TxRx+", "TxRx-"};
        const auto twoPin = [&](int i) {
            const bool on = closed.at(i) == QLatin1Char('1');
            return QStringLiteral("  %1  %2  %3")
                .arg(rows.at(i), -5)
                .arg(drawn(on ? QStringLiteral("o==o   ") : QStringLiteral("o  o   ")), on ? QStringLiteral("closed") : QStringLiteral("open"));
        };
        // Upright: pins 232 | common | 422/485 from left to right.
        const QString upright = drawn(shunt == QLatin1Char('L')   ? QStringLiteral("o==o  o")
                                      : shunt == QLatin1Char('R') ? QStringLiteral("o  o==o")
                                                                  : QStringLiteral("o  o  o"));
        QString turned = upright;
        std::reverse(turned.begin(), turned.end());
        const QString side = shunt == QLatin1Char('L')   ? QStringLiteral("232 side")
                             : shunt == QLatin1Char('R') ? QStringLiteral("422/485 side")
                                                         : QStringLiteral("open");
        QStringList expected{QStringLiteral("(A / B)")};
        for (int i = 4; i >= 0; --i)
            expected << twoPin(i);
        expected << QStringLiteral("  Mode   %1  %2").arg(turned, side);
        expected << QStringLiteral("(C / D)") << QStringLiteral("  Mode   %1  %2").arg(upright, side);
        for (int i = 0; i < 5; ++i)
            expected << twoPin(i);
        expected << QString();
        QCOMPARE(lines.mid(2), expected);
    }

    // Box-drawing characters where the locale is UTF-8, and the German names for German. On Windows,
    // whatever the code pages, output through a pipe is UTF-8: the umlauts and the box-drawing
    // characters come out as they are.
    void modeInGermanAndUnicode()
    {
        const Run run = settings({QStringLiteral("--mode"), QStringLiteral("RS 485 Vierdraht-Modus-TERM")},
                                 QStringLiteral("de_DE.UTF-8"));
        QCOMPARE(run.code, 0);
        QCOMPARE(run.out.section(QLatin1Char('\n'), 0, 0),
                 QStringLiteral("RS 485 Vierdraht-Modus-TERM: 485TX und TERM schlie\u00DFen, Betriebsart-Jumper auf Seite 422/485."));
        QVERIFY(run.out.contains(QStringLiteral("\u25CF\u2501\u2501\u25CF")));
        QVERIFY(!run.out.contains(QLatin1String("o==o")));
        // English names work in German too.
        QCOMPARE(settings({QStringLiteral("--mode"), QStringLiteral("rs485 four wire mode-term")}, QStringLiteral("de_DE.UTF-8")).out,
                 run.out);
    }

    void utf8Locale_data()
    {
        QTest::addColumn<QStringList>("environment"); // LC_ALL, LC_CTYPE, LANG
        QTest::addColumn<bool>("utf8");
        QTest::newRow("LANG UTF-8") << QStringList{"", "", "de_DE.UTF-8"} << true;
        QTest::newRow("utf8 spelt short") << QStringList{"", "", "en_US.utf8"} << true;
        QTest::newRow("with a modifier") << QStringList{"", "", "sr_RS.UTF-8@latin"} << true;
        QTest::newRow("C") << QStringList{"", "", "C"} << false;
        QTest::newRow("Latin-1") << QStringList{"", "", "de_DE.ISO-8859-1"} << false;
        QTest::newRow("LC_ALL over LANG") << QStringList{"C", "", "de_DE.UTF-8"} << false;
        QTest::newRow("LC_CTYPE over LANG") << QStringList{"", "en_GB.UTF-8", "C"} << true;
        QTest::newRow("nothing set") << QStringList{"", "", ""} << false;
    }

    void utf8Locale()
    {
        QFETCH(QStringList, environment);
        QFETCH(bool, utf8);
        QCOMPARE(app::utf8Locale(environment.at(0), environment.at(1), environment.at(2)), utf8);
    }

    // --card without any display: a valid PDF of one page, on the locale's paper.
    void cardWithoutDisplay_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("pageSize");
        QTest::newRow("A4") << "de_DE.UTF-8" << "(A4)";
        QTest::newRow("Letter") << "en_US.UTF-8" << "(letter)";
    }

    void cardWithoutDisplay()
    {
        QFETCH(QString, lang);
        QFETCH(QString, pageSize);
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QSKIP("pdfinfo (poppler-utils) is not installed");
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("card.pdf"));
        const Run run = settings({QStringLiteral("--card"), file, QStringLiteral("--channel"), QStringLiteral("c=RS 485 Four Wire Mode-TERM"),
                                  QStringLiteral("--channel"), QStringLiteral("D=channel disabled")},
                                 lang);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.code, 0);
        const QMap<QString, QString> info = pdfInfo(file);
        QCOMPARE(info.value(QStringLiteral("Pages")), QStringLiteral("1"));
        QVERIFY2(info.value(QStringLiteral("Page size")).endsWith(pageSize), qPrintable(info.value(QStringLiteral("Page size"))));
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("card.pdf")});
    }

    // The card's file in folders named in other scripts than Latin-1's: the name reaches the program
    // as it was given (on Windows not through the ANSI code page, which holds none of these).
    void cardIntoFolderOfAnyScript_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("Polish") << QStringLiteral("\u0141\u00F3d\u017A");
        QTest::newRow("Cyrillic") << QStringLiteral("\u041A\u0430\u0440\u0442\u044B");
        QTest::newRow("Japanese") << QStringLiteral("\u6771\u4EAC");
    }

    void cardIntoFolderOfAnyScript()
    {
        QFETCH(QString, folder);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(folder));
        const QString file = dir.filePath(folder + QStringLiteral("/card.pdf"));
        const Run run = settings({QStringLiteral("--card"), file}, QStringLiteral("en_US.UTF-8"));
        QCOMPARE(run.err, QString());
        QCOMPARE(run.code, 0);
        QVERIFY(QFileInfo(file).size() > 0);
        QCOMPARE(entries(dir.path()), QStringList{folder});
    }

    void wrongUse_data()
    {
        QTest::addColumn<QStringList>("arguments"); // "@" stands for the card's file
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("listsModes");
        QTest::newRow("unknown mode") << QStringList{"--mode", "RS 999 Mode"} << 2 << "there is no mode 'RS 999 Mode'" << true;
        QTest::newRow("unknown mode of a channel") << QStringList{"--card", "@", "--channel", "B=RS 232"} << 2
                                                   << "there is no mode 'RS 232' (--channel B=RS 232)" << true;
        QTest::newRow("unknown channel") << QStringList{"--card", "@", "--channel", "E=RS 232 Mode"} << 2
                                         << "'--channel E=RS 232 Mode' names no channel: give L=NAME, where L is A, B, C or D."
                                         << false;
        QTest::newRow("channel without =") << QStringList{"--card", "@", "--channel", "A"} << 2
                                           << "'--channel A' names no channel" << false;
        QTest::newRow("channel without --card") << QStringList{"--channel", "A=RS 232 Mode"} << 2
                                                << "--channel sets a channel of the card: it needs --card FILE." << false;
        QTest::newRow("two actions") << QStringList{"--list-modes", "--card", "@"} << 2
                                     << "--list-modes, --mode and --card cannot be combined" << false;
        QTest::newRow("--mode without a name") << QStringList{"--mode"} << 2 << "Missing value after '--mode'." << false;
        QTest::newRow("a missing folder") << QStringList{"--card", "@/missing/card.pdf"} << 1
                                          << "the card could not be written to" << false;
        QTest::newRow("a folder") << QStringList{"--card", "@/"} << 1 << "the card could not be written to" << false;
    }

    void wrongUse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, message);
        QFETCH(bool, listsModes);
        QTemporaryDir dir;
        for (QString &argument : arguments)
            if (argument.startsWith(QLatin1Char('@')))
                argument = argument == QLatin1String("@/") ? dir.path() : dir.filePath(QStringLiteral("card.pdf")) + argument.mid(1);
        const Run run = settings(arguments);
        QCOMPARE(run.code, code);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QCOMPARE(run.err.contains(QLatin1String("\n  RS 485 Four Wire Mode-TERM\n")), listsModes);
        QCOMPARE(entries(dir.path()), QStringList());
    }
};

QTEST_MAIN(TestTerminal)
#include "tst_terminal.moc"
