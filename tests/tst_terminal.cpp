// SPDX-License-Identifier: MIT
// The guide in a terminal, the real program run with no display at all (DISPLAY and WAYLAND_DISPLAY
// unset): --list-modes in English and German, --mode for every mode against the mode table written
// out here, --card writing a one-page PDF in the locale's paper size, and each wrong use with its exit
// code and nothing written.
#include "app/commandline.h"
#include "app/identity.h"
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

// The real program with no display, in the language `lang`. runtimeFolder: XDG_RUNTIME_DIR names a
// folder, as in a desktop session; without it, as from cron or ssh.
Run settings(const QStringList &arguments, const QString &lang = QStringLiteral("C"), bool runtimeFolder = true)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES",
                             "LC_CTYPE", "LC_PAPER", "LC_MEASUREMENT"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("LANG"), lang);
    static QTemporaryDir runtime;
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    if (runtimeFolder)
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    process.setProcessEnvironment(env);
    for (int attempt = 1;; ++attempt) {
        process.start(QStringLiteral(SETTINGS_BIN), arguments);
        const bool finished = process.waitForFinished(60000);
        const QByteArray out = process.readAllStandardOutput();
        const QByteArray err = process.readAllStandardError();
        const bool normal = finished && process.exitStatus() == QProcess::NormalExit;
        if (!normal)
            qWarning().noquote() << QStringLiteral("%1 %2: %3, exit code 0x%4, %5 bytes printed")
                                        .arg(QStringLiteral(SETTINGS_BIN), arguments.join(QLatin1Char(' ')), process.errorString())
                                        .arg(uint(process.exitCode()), 0, 16)
                                        .arg(out.size() + err.size());
#ifdef Q_OS_WIN
        // Under Wine a program now and then ends as it starts, before any code of its own runs: it
        // printed nothing and its exit code is a Windows status, or it never started. It is started
        // once more then (the first end is in the log above); a program that ran is taken as it ended.
        const bool neverRan = (!finished && process.error() == QProcess::FailedToStart) ||
                              (finished && !normal && out.isEmpty() && err.isEmpty());
        if (neverRan && attempt == 1)
            continue;
#endif
        if (!normal)
            return {};
        // Lines end in CR LF on Windows' standard output.
        const auto text = [](const QByteArray &bytes) { return QString::fromUtf8(bytes).replace(QLatin1String("\r\n"), QLatin1String("\n")); };
        return {process.exitCode(), text(out), text(err)};
    }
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

// The text of a PDF as pdftotext reads it, in the order it was drawn, with the type's ligatures
// ("ﬀ" in "oﬀen") as their letters.
QString pdfText(const QString &file)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), file, QStringLiteral("-")});
    text.waitForFinished(30000);
    return QString::fromUtf8(text.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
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
    // them: (A / B) turned over, its mode jumper at the bottom with the 232 pair on the right and its
    // row labels right of the pins; (C / D) with its labels left of them. Names given in short forms.
    void mode_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sentence");
        // The two-pin jumpers closed, in the order TX RX TERM TxRx+ TxRx-, and the mode jumper's
        // shunt: L on the 232 pair, R on the 422/485 pair, - none.
        QTest::addColumn<QString>("closed");
        QTest::addColumn<QChar>("shunt");
        QTest::newRow("RS 232") << "RS 232" << "RS 232 Mode: all two-pin jumpers open, mode jumper on the 232 side."
                                << "00000" << QChar('L');
        QTest::newRow("RS 422") << "rs422" << "RS 422 Mode: all two-pin jumpers open, mode jumper on the 422/485 side."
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
        QTest::newRow("four wire TERM") << "rs485 four wire-t"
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
        const auto twoPin = [&](int i, bool labelRight) {
            const bool on = closed.at(i) == QLatin1Char('1');
            const QString pins = drawn(on ? QStringLiteral("o==o   ") : QStringLiteral("o  o   "));
            const QString label = QStringLiteral("%1").arg(rows.at(i), -5);
            return QStringLiteral("  %1  %2  %3")
                .arg(labelRight ? pins : label, labelRight ? label : pins, on ? QStringLiteral("closed") : QStringLiteral("open"));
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
            expected << twoPin(i, true);
        expected << QStringLiteral("  %1  Mode   %2").arg(turned, side);
        expected << QStringLiteral("(C / D)") << QStringLiteral("  Mode   %1  %2").arg(upright, side);
        for (int i = 0; i < 5; ++i)
            expected << twoPin(i, false);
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
        // English names work in German too, and German ones without their word for "Mode".
        for (const char *name : {"rs485 four wire mode-term", "rs 485 vierdraht-term"})
            QCOMPARE(settings({QStringLiteral("--mode"), QLatin1String(name)}, QStringLiteral("de_DE.UTF-8")).out, run.out);
    }

    // The drawing's pins line up in one column whatever the labels' script: a Japanese or Chinese
    // label takes two terminal columns a character. The English name is accepted in every language
    // and gives what the language's own name gives.
    void modeDrawingColumns_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("name");
        QTest::newRow("English") << "en_US.UTF-8" << "RS 485 Four Wire Mode-TERM";
        QTest::newRow("German") << "de_DE.UTF-8" << "RS 485 Vierdraht-Modus-TERM";
        QTest::newRow("Japanese") << "ja_JP.UTF-8" << "RS 485 4\u7DDA\u5F0F\u30E2\u30FC\u30C9-\u7D42\u7AEF\u62B5\u6297";
        QTest::newRow("Chinese") << "zh_CN.UTF-8" << "RS 485 \u56DB\u7EBF\u5236\u6A21\u5F0F-\u7EC8\u7AEF\u7535\u963B";
    }

    void modeDrawingColumns()
    {
        QFETCH(QString, lang);
        QFETCH(QString, name);
        const Run run = settings({QStringLiteral("--mode"), name}, lang);
        QCOMPARE(run.code, 0);
        QVERIFY2(run.out.startsWith(name + QLatin1Char(':')) || run.out.startsWith(name + QChar(0xFF1A)), qPrintable(run.out));
        QCOMPARE(settings({QStringLiteral("--mode"), QStringLiteral("rs485 four wire mode-term")}, lang).out, run.out);
        const auto columns = [](const QString &text) {
            int n = 0;
            for (const QChar c : text)
                n += c.unicode() >= 0x2E80 ? 2 : 1; // the East Asian scripts' wide characters
            return n;
        };
        // Within each block (a header line, then its rows) the pins start in one column and the
        // states after them or after the labels (whichever side the labels are on) in another.
        QList<QSet<int>> pinColumns, stateColumns;
        int rows = 0;
        for (const QString &line : run.out.split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1Char('('))) {
                pinColumns.append(QSet<int>());
                stateColumns.append(QSet<int>());
                continue;
            }
            const qsizetype pin = line.indexOf(QChar(0x25CF));
            if (!line.startsWith(QLatin1String("  ")) || pin < 0 || pinColumns.isEmpty())
                continue;
            ++rows;
            pinColumns.last().insert(columns(line.left(pin)));
            stateColumns.last().insert(columns(line.left(line.trimmed().isEmpty() ? 0 : line.lastIndexOf(QLatin1String("  ")) + 2)));
        }
        QCOMPARE(rows, 12);
        QCOMPARE(pinColumns.size(), 2);
        for (int block = 0; block < 2; ++block) {
            QVERIFY2(pinColumns.at(block).size() == 1, qPrintable(run.out));
            QVERIFY2(stateColumns.at(block).size() == 1, qPrintable(run.out));
        }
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

    // --card without any display: one page on the locale's paper, with the card's text in the user's
    // language; also without a runtime folder, as from cron or ssh, and with nothing on standard
    // error either way. Channel D is named twice with one mode, which may stand.
    void cardWithoutDisplay_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<bool>("runtimeFolder");
        QTest::addColumn<QString>("pageSize");
        QTest::addColumn<QStringList>("texts");
        const QStringList english{"USB-PELLIX4", "Jumper Card", "Channel A: RS 232 Mode", "Channel B: RS 232 Mode",
                                  "Channel C: RS 485 Four Wire Mode-TERM", "Channel D: Channel Disabled",
                                  "RS 232 Mode: all two-pin jumpers open, mode jumper on the 232 side.",
                                  "RS 485 Four Wire Mode-TERM: close 485TX and TERM, mode jumper on the 422/485 side.",
                                  "Channel Disabled: all two-pin jumpers open, mode jumper open.", "(A / B)", "(C / D)"};
        const QStringList german{"USB-PELLIX4", "Jumper-Karte", "Kanal A: RS 232 Modus", "Kanal B: RS 232 Modus",
                                 "Kanal C: RS 485 Vierdraht-Modus-TERM", "Kanal D: Kanal abgeschaltet",
                                 "RS 232 Modus: alle zweipoligen Jumper offen, Betriebsart-Jumper auf Seite 232.",
                                 "RS 485 Vierdraht-Modus-TERM: 485TX und TERM schließen, Betriebsart-Jumper auf Seite 422/485.",
                                 "Kanal abgeschaltet: alle zweipoligen Jumper offen, Betriebsart-Jumper offen.", "(A / B)",
                                 "(C / D)"};
        QTest::newRow("A4, German") << "de_DE.UTF-8" << true << "(A4)" << german;
        QTest::newRow("Letter, English") << "en_US.UTF-8" << true << "(letter)" << english;
        QTest::newRow("no runtime folder") << "en_US.UTF-8" << false << "(letter)" << english;
    }

    void cardWithoutDisplay()
    {
        QFETCH(QString, lang);
        QFETCH(bool, runtimeFolder);
        QFETCH(QString, pageSize);
        QFETCH(QStringList, texts);
        for (const char *tool : {"pdfinfo", "pdftotext"})
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 (poppler-utils) is not installed").arg(QLatin1String(tool))));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("card.pdf"));
        const Run run = settings({QStringLiteral("--card"), file, QStringLiteral("--channel"), QStringLiteral("c=RS 485 Four Wire Mode-TERM"),
                                  QStringLiteral("--channel"), QStringLiteral("D=channel disabled"), QStringLiteral("--channel"),
                                  QStringLiteral("d=chan")},
                                 lang, runtimeFolder);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.code, 0);
        const QMap<QString, QString> info = pdfInfo(file);
        QCOMPARE(info.value(QStringLiteral("Pages")), QStringLiteral("1"));
        QVERIFY2(info.value(QStringLiteral("Page size")).endsWith(pageSize), qPrintable(info.value(QStringLiteral("Page size"))));
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("card.pdf")});

        // The texts as drawn; the sentences wrap beside their blocks, so white space is left out.
        const QString text = pdfText(file);
        const QRegularExpression space(QStringLiteral("\\s+"));
        const QString squeezed = QString(text).remove(space);
        for (const QString &expected : std::as_const(texts))
            QVERIFY2(squeezed.contains(QString(expected).remove(space)), qPrintable(expected + QStringLiteral(" not in:\n") + text));
        // The letters on the photograph, each a word of its own.
        const QStringList words = text.split(space, Qt::SkipEmptyParts);
        for (const QString letter : {"A", "B", "C", "D"})
            QVERIFY2(words.contains(letter), qPrintable(letter));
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

    // Each wrong use: its exit code, the fault named, nothing written, and for wrong use (2) the one
    // line that points at --help at the end rather than the whole help.
    void wrongUse_data()
    {
        QTest::addColumn<QStringList>("arguments"); // "@" stands for the card's file
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("listsModes");
        QTest::newRow("unknown mode") << QStringList{"--mode", "RS 999 Mode"} << 2
                                      << "there is no mode 'RS 999 Mode'. The modes are:" << true;
        QTest::newRow("unknown mode of a channel") << QStringList{"--card", "@", "--channel", "B=RS 9"} << 2
                                                   << "there is no mode 'RS 9' (--channel B=RS 9). The modes are:" << true;
        QTest::newRow("a typo") << QStringList{"--mode", "RS 442 Mode"} << 2
                                << "there is no mode 'RS 442 Mode'. Did you mean 'RS 422 Mode'?\n" << false;
        QTest::newRow("a typo in a channel's mode") << QStringList{"--card", "@", "--channel", "c=chanel disabled"} << 2
                                                    << "there is no mode 'chanel disabled' (--channel C=chanel disabled). "
                                                       "Did you mean 'Channel Disabled'?\n"
                                                    << false;
        QTest::newRow("a name with a place marker") << QStringList{"--card", "@", "--channel", "A=RS 4%1 Mode"} << 2
                                                    << "there is no mode 'RS 4%1 Mode' (--channel A=RS 4%1 Mode). "
                                                       "Did you mean 'RS 422 Mode'?\n"
                                                    << false;
        QTest::newRow("two at one distance") << QStringList{"--mode", "rs 22 mode"} << 2
                                             << "Did you mean 'RS 232 Mode' or 'RS 422 Mode'?\n" << false;
        QTest::newRow("ambiguous") << QStringList{"--mode", "RS 485"} << 2
                                   << "'RS 485' could be any of these modes:\n  RS 485 Two Wire Mode\n"
                                      "  RS 485 Two Wire Mode-TERM\n  RS 485 Four Wire Mode\n  RS 485 Four Wire Mode-TERM\n"
                                   << false;
        QTest::newRow("a channel given two modes")
            << QStringList{"--card", "@", "--channel", "A=RS 422 Mode", "--channel", "a=RS 232 Mode"} << 2
            << "channel A is given two modes, 'RS 422 Mode' and 'RS 232 Mode': give it one." << false;
        QTest::newRow("a channel given two modes, one by a short form")
            << QStringList{"--card", "@", "--channel", "D=chan", "--channel", "b=rs422", "--channel", "D=rs485 two wire-t"}
            << 2 << "channel D is given two modes, 'Channel Disabled' and 'RS 485 Two Wire Mode-TERM': give it one." << false;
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
        QTest::newRow("an unknown option") << QStringList{"--mdoe", "rs422"} << 2 << "Unknown option 'mdoe'." << false;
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
        QCOMPARE(run.err.contains(QLatin1String("\n  Channel Disabled\n")), listsModes);
        const QString pointer = QStringLiteral("Try '%1 --help' for more information.\n").arg(QLatin1String(app::identity::executable));
        QCOMPARE(run.err.endsWith(pointer), code == 2);
        QVERIFY2(!run.err.contains(QLatin1String("Options:")), qPrintable(run.err));
        QCOMPARE(entries(dir.path()), QStringList());
    }
};

QTEST_MAIN(TestTerminal)
#include "tst_terminal.moc"
