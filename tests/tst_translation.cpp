// SPDX-License-Identifier: MIT
// The guide in the user's language: which catalogue the desktop's languages choose, the German
// main window (declared texts by component path, menus found by their English captions, the mode
// list by row when a German name is typed), each language's help document and --help, Qt's own
// texts in each language, and the line breaking of wrapped texts without spaces between words.
#include "app/commandline.h"
#include "app/jumpercardform.h"
#include "app/mainform.h"
#include "components/helpform.h"
#include "support/eventloop.h"
#include "support/testsupport.h"
#include "toolkit/controls/button.h"
#include "toolkit/controls/memo.h"
#include "toolkit/controls/richedit.h"
#include "toolkit/error.h"
#include "toolkit/input/rtfreader.h"
#include "toolkit/platform/application.h"
#include "toolkit/platform/translation.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QAbstractTextDocumentLayout>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>
#include <algorithm>

class TestTranslation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testing::registerAll(); }
    void cleanup() { tk::useTranslator(nullptr, QString()); }

    void languageFollowsTheDesktop_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("done"); // the popup's "Done" in that language
        QTest::newRow("German") << QStringList{"de-DE", "de"} << "de" << "Fertig";
        QTest::newRow("another region") << QStringList{"de_AT"} << "de" << "Fertig";
        QTest::newRow("first with a catalogue") << QStringList{"pt-BR", "pt", "de-DE"} << "de" << "Fertig";
        QTest::newRow("English first") << QStringList{"en-US", "de-DE"} << "en" << "Done";
        QTest::newRow("no catalogue") << QStringList{"pt-BR", "ko"} << "en" << "Done";
        QTest::newRow("C locale") << QStringList{"C"} << "en" << "Done";
        QTest::newRow("none") << QStringList{} << "en" << "Done";
        // QLocale's lists for ja_JP and zh_CN: with the script first, which has no catalogue.
        QTest::newRow("Japanese") << QStringList{"ja-Jpan-JP", "ja-JP", "ja"} << "ja" << "\u5B8C\u4E86";
        QTest::newRow("Simplified Chinese") << QStringList{"zh-Hans-CN", "zh-CN", "zh"} << "zh_CN" << "\u5B8C\u6210";
        // The Simplified catalogue is for China only: Traditional Chinese readers keep English.
        QTest::newRow("Traditional Chinese") << QStringList{"zh-Hant-TW", "zh-TW"} << "en" << "Done";
    }
    void languageFollowsTheDesktop()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, chosen);
        QFETCH(QString, done);
        QCOMPARE(tk::loadTranslations(QStringLiteral("settings"), languages), chosen);
        QCOMPARE(tk::uiLanguage(), chosen);
        QCOMPARE(QCoreApplication::translate("TBoardHighlight", "Done"), done);
    }

    void germanMainWindow()
    {
        QCOMPARE(tk::loadTranslations(QStringLiteral("settings"), {QStringLiteral("de-DE")}), QStringLiteral("de"));
        std::unique_ptr<TMainForm> form(TMainForm::Create());
        QCOMPARE(form->Caption(), QStringLiteral("Einrichtung"));
        QCOMPARE(form->ModeCombo->Items().value(6), QStringLiteral("Kanal abgeschaltet"));
        QCOMPARE(form->ModeHighlight0->Title(), QStringLiteral("Betriebsart einstellen"));
        // Product names are no text to translate; the support hours are.
        QCOMPARE(form->SetSup->property("CompanyName").toString(), QStringLiteral("TOLVANE"));
        QVERIFY(form->SetSup->property("CallHow").toString().startsWith(QStringLiteral("zwischen")));
        // The menus: German captions that keep their English ones, by which code finds them.
        QCOMPARE(form->File1->Caption(), QStringLiteral("&Datei"));
        QCOMPARE(form->Help1->Caption(), QStringLiteral("&Hilfe"));
        QCOMPARE(tk::sourceText(form->File1, "Caption"), QStringLiteral("&File"));
        QCOMPARE(tk::sourceText(form->Help1, "Caption"), QStringLiteral("&Help"));
        // Accessible names from the German texts.
        QCOMPARE(form->ModeCombo->accessibleName(), QStringLiteral("Betriebsart"));
        QCOMPARE(form->ModeTxJumper0->accessibleName(), QStringLiteral("Jumper 485TX, Kan\u00e4le C / D"));
    }

    void typedGermanModeNameSelectsItsRow()
    {
        tk::loadTranslations(QStringLiteral("settings"), {QStringLiteral("de-DE")});
        std::unique_ptr<TMainForm> form(TMainForm::Create());
        QLineEdit *edit = form->ModeCombo->lineEdit();
        QVERIFY(edit);
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("RS 485 Vierdraht-Modus-TERM"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(form->ModeCombo->ItemIndex(), 5);
        for (int set = 0; set < 2; ++set) {
            QCOMPARE(form->ModeJumper(set)->JumperState(), SetupCtrls::jsRight);
            QVERIFY(form->TwoPinJumper(channelmodes::Tx, set)->Closed());
            QVERIFY(form->TwoPinJumper(channelmodes::Term, set)->Closed());
            QVERIFY(!form->TwoPinJumper(channelmodes::Rx, set)->Closed());
        }
        // The English name is no mode in German: nothing changes.
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("RS 232 Mode"));
        QCOMPARE(form->ModeCombo->ItemIndex(), -1);
        QCOMPARE(form->ModeJumper(0)->JumperState(), SetupCtrls::jsRight);
    }

    // Each language's help document with every combination of its optional passages: no marker
    // left, its heading is the guide's title in that language (from the catalogue), and the cards
    // command is named as the File menu names it.
    void helpDocument_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("series");
        QTest::addColumn<bool>("multiPort");
        QTest::addColumn<bool>("cardList");
        QTest::addColumn<QString>("yellow"); // the yellow circles' heading, in the document's language
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("quoteOpen");
        QTest::addColumn<QString>("quoteClose");
        const struct {
            const char *language;
            QString yellow, note, quoteOpen, quoteClose;
        } languages[] = {
            {"en", QStringLiteral("Yellow circles"), QStringLiteral("Note:"), QStringLiteral("\""), QStringLiteral("\"")},
            {"de", QStringLiteral("Gelbe Kreise"), QStringLiteral("Hinweis:"), QStringLiteral("\u201e"), QStringLiteral("\u201c")},
            {"fr", QStringLiteral("Les cercles jaunes"), QStringLiteral("Remarque\u00a0:"), QStringLiteral("\u00ab\u00a0"),
             QStringLiteral("\u00a0\u00bb")},
            {"es", QStringLiteral("Los c\u00edrculos amarillos"), QStringLiteral("Nota:"), QStringLiteral("\u00ab"), QStringLiteral("\u00bb")},
        };
        for (const auto &l : languages)
            for (int flags = 0; flags < 8; ++flags)
                QTest::addRow("%s, flags %d", l.language, flags)
                    << QString::fromLatin1(l.language) << bool(flags & 1) << bool(flags & 2) << bool(flags & 4) << l.yellow
                    << l.note << l.quoteOpen << l.quoteClose;
    }
    void helpDocument()
    {
        QFETCH(QString, language);
        QFETCH(bool, series);
        QFETCH(bool, multiPort);
        QFETCH(bool, cardList);
        QFETCH(QString, yellow);
        QFETCH(QString, note);
        QFETCH(QString, quoteOpen);
        QFETCH(QString, quoteClose);
        QCOMPARE(tk::loadTranslations(QStringLiteral("settings"), {language}), language);
        const QByteArray rtf = THelpForm::Document(QStringLiteral("TOLVANE"), QStringLiteral("CARD-8"), series, multiPort, cardList);
        QVERIFY2(!rtf.contains('@'), rtf.constData());
        QTextDocument document;
        tk::readRtf(rtf, &document);
        // The raw text keeps the no-break spaces (French puts them before a colon and inside quotes).
        const QString text = document.toRawText();
        const QString title = QCoreApplication::translate("TSetupSupporter", series ? "%1 Series Settings Program" : "%1 Settings Program")
                                  .arg(QStringLiteral("TOLVANE CARD-8"));
        QVERIFY2(text.startsWith(title + QChar(QChar::ParagraphSeparator)), qPrintable(text));
        QVERIFY(text.contains(yellow));
        QCOMPARE(text.contains(note), multiPort);
        const QString command = QCoreApplication::translate("TSetupSupporter", "Display %1 Cards Installed").arg("CARD-8");
        QCOMPARE(text.contains(quoteOpen + command + quoteClose), cardList);
    }

    // Qt's own texts speak the guide's language: the names of keys in a shortcut as the menu shows
    // it, and the file dialog of the Jumper Card window's Save as PDF... (Qt's catalogue,
    // qtbase_<language>.qm, installed with the guide's). The expected texts are Qt's own wording.
    void qtTextsInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("save");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("German") << "de-DE" << "Strg+P" << "Datei&name:" << "S&peichern" << "Abbrechen";
        QTest::newRow("French") << "fr-FR" << "Ctrl+P" << "&Nom de fichier :" << "&Enregistrer" << "Annuler";
        QTest::newRow("Spanish") << "es-ES" << "Control+P" << "&Nombre de fichero:" << "&Guardar" << "Cancelar";
        QTest::newRow("Japanese") << "ja-JP" << "Ctrl+P" << "\u30d5\u30a1\u30a4\u30eb\u540d(&N):" << "\u4fdd\u5b58(&S)"
                                  << "\u30ad\u30e3\u30f3\u30bb\u30eb";
        QTest::newRow("Chinese") << "zh-CN" << "Ctrl+P" << "\u6587\u4ef6\u540d\u79f0(&N)\uff1a" << "\u4fdd\u5b58(&S)"
                                 << "\u53d6\u6d88";
        QTest::newRow("English") << "en-US" << "Ctrl+P" << "File &name:" << "&Save" << "Cancel";
    }
    void qtTextsInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, shortcut);
        QFETCH(QString, fileName);
        QFETCH(QString, save);
        QFETCH(QString, cancel);
        const QString chosen = tk::loadTranslations(QStringLiteral("settings"), {language});
        QCOMPARE(chosen == QLatin1String("en"), language.startsWith(QLatin1String("en")));
        std::unique_ptr<TMainForm> form(TMainForm::Create());
        QCOMPARE(form->JumperCard1->action()->shortcut().toString(QKeySequence::NativeText), shortcut);

        form->show();
        form->JumperCard1->action()->trigger();
        TJumperCardForm *card = form->JumperCardForm();
        QVERIFY(card);
        // The dialog is read while it waits for its answer, then cancelled.
        QString seenFileName, seenSave, seenCancel;
        bool seen = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            poll.stop();
            seen = true;
            if (auto *label = dialog->findChild<QLabel *>(QStringLiteral("fileNameLabel")))
                seenFileName = label->text();
            if (auto *box = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))) {
                if (QPushButton *button = box->button(QDialogButtonBox::Save))
                    seenSave = button->text();
                if (QPushButton *button = box->button(QDialogButtonBox::Cancel))
                    seenCancel = button->text();
            }
            dialog->reject();
        });
        poll.start(10);
        card->SaveButton->click(); // as the user clicks "Save as PDF..."
        QVERIFY(seen);
        QCOMPARE(seenFileName, fileName);
        QCOMPARE(seenSave, save);
        QCOMPARE(seenCancel, cancel);
        card->close();
    }

    // The guide's wrapped texts (a memo as the popups' text boxes, a rich edit as the help document)
    // break lines where Qt's line breaker allows: between Japanese or Chinese characters, which
    // have no spaces between words, never before a closing mark ("\u3002", "\u3001", "\u300d"), and
    // never inside a Latin word, which keeps its letters together even when wider than the line.
    void wrappedTextsBreakBetweenCharacters_data()
    {
        QTest::addColumn<bool>("rich");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fewestLines");
        const QString japanese = QStringLiteral(
            "\u30e2\u30fc\u30c9\u30b8\u30e3\u30f3\u30d1\u30fc\u3092\u0034\u0032\u0032\u002f\u0034\u0038\u0035\u5074\u306b"
            "\u5dee\u3057\u8fbc\u307f\u3001\u0034\u0038\u0035\u0054\u0058\u3068\u0054\u0045\u0052\u004d\u3092\u9589\u3058"
            "\u307e\u3059\u3002\u300c\u7d42\u7aef\u300d\u306f\u7dda\u8def\u306e\u7aef\u306b\u3042\u308b\u6297\u3067\u3059\u3002");
        const QString chinese = QStringLiteral(
            "\u5c06\u6a21\u5f0f\u8df3\u7ebf\u63d2\u5728\u0034\u0032\u0032\u002f\u0034\u0038\u0035\u4e00\u4fa7\uff0c"
            "\u5e76\u77ed\u63a5\u0034\u0038\u0035\u0054\u0058\u548c\u0054\u0045\u0052\u004d\u3002\u7ec8\u7aef\u7535"
            "\u963b\u4f4d\u4e8e\u603b\u7ebf\u7684\u672b\u7aef\u3002");
        const QString latin = QStringLiteral("Schlie\u00dfen Sie den Abschlusswiderstandsjumper TERM.");
        for (const bool rich : {false, true}) {
            const char *kind = rich ? "rich edit" : "memo";
            QTest::addRow("%s, Japanese", kind) << rich << japanese << 3;
            QTest::addRow("%s, Chinese", kind) << rich << chinese << 3;
            QTest::addRow("%s, a Latin word wider than the line", kind) << rich << latin << 2;
        }
    }
    void wrappedTextsBreakBetweenCharacters()
    {
        QFETCH(bool, rich);
        QFETCH(QString, text);
        QFETCH(int, fewestLines);
        TMemo memo;
        TRichEdit richEdit;
        QWidget *box = rich ? static_cast<QWidget *>(&richEdit) : &memo;
        if (rich)
            richEdit.setPlainText(text);
        else {
            memo.setWordWrap(true);
            memo.setPlainText(text);
        }
        box->resize(120, 400);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QTextDocument *document = rich ? richEdit.document() : memo.document();
        QTextLayout *layout = document->firstBlock().layout();
        QVERIFY(layout && layout->lineCount() > 0);
        QCOMPARE(document->firstBlock().text(), text);
        QStringList lines;
        for (int i = 0; i < layout->lineCount(); ++i)
            lines << text.mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength());
        const QString shown = lines.join(QLatin1Char('|'));
        QVERIFY2(lines.size() >= fewestLines, qPrintable(shown));
        static const QRegularExpression closing(QStringLiteral("^[\u3001\u3002\u300d\uff0c]"));
        static const QRegularExpression latinWord(QStringLiteral("[A-Za-z\u00c0-\u024f]+"));
        for (int i = 1; i < lines.size(); ++i) {
            QVERIFY2(!closing.match(lines.at(i)).hasMatch(), qPrintable(QStringLiteral("a line begins with a closing mark: ") + shown));
            // The break between two lines is no break inside a Latin word.
            const int at = layout->lineAt(i).textStart();
            for (auto it = latinWord.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch word = it.next();
                QVERIFY2(at <= word.capturedStart() || at >= word.capturedEnd(),
                         qPrintable(QStringLiteral("\"%1\" is broken: %2").arg(word.captured(), shown)));
            }
        }
    }

    // The Japanese and Chinese documents: characters written as \uN with a stand-in that the
    // reader drops, found for the language (zh_CN by its region), their passages kept or left out.
    void cjkHelpDocument_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("all"); // series, multiPort and cardList
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("quotes"); // around the menu command's name
        const QString ja = QStringLiteral("TOLVANE CARD-8 \u8A2D\u5B9A\u30D7\u30ED\u30B0\u30E9\u30E0");
        const QString jaSeries = QStringLiteral("TOLVANE CARD-8 \u30B7\u30EA\u30FC\u30BA\u8A2D\u5B9A\u30D7\u30ED\u30B0\u30E9\u30E0");
        const QString zh = QStringLiteral("TOLVANE CARD-8 \u8BBE\u7F6E\u7A0B\u5E8F");
        const QString zhSeries = QStringLiteral("TOLVANE CARD-8 \u7CFB\u5217\u8BBE\u7F6E\u7A0B\u5E8F");
        for (const bool all : {false, true}) {
            QTest::addRow("ja %d", int(all)) << QStringList{"ja-Jpan-JP", "ja-JP", "ja"} << ":/help/help.ja.rtf" << all
                                             << (all ? jaSeries : ja) << "\u6CE8\u610F:" << "[]";
            QTest::addRow("zh_CN %d", int(all)) << QStringList{"zh-Hans-CN", "zh-CN", "zh"} << ":/help/help.zh_CN.rtf" << all
                                                << (all ? zhSeries : zh) << "\u6CE8\u610F\uFF1A" << "\u201C\u201D";
        }
    }
    void cjkHelpDocument()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, file);
        QFETCH(bool, all);
        QFETCH(QString, title);
        QFETCH(QString, note);
        QFETCH(QString, quotes);
        tk::loadTranslations(QStringLiteral("settings"), languages);
        QCOMPARE(tk::localizedFile(QStringLiteral(":/help/help.rtf")), file);
        const QByteArray rtf = THelpForm::Document(QStringLiteral("TOLVANE"), QStringLiteral("CARD-8"), all, all, all);
        QVERIFY2(!rtf.contains('@'), rtf.constData());
        QTextDocument document;
        tk::readRtf(rtf, &document);
        const QString text = document.toPlainText();
        QVERIFY2(text.startsWith(title), qPrintable(text));
        // No stand-in or escape left over, and the sentences' own ideographs there.
        QVERIFY2(!text.contains(QLatin1Char('?')) && !text.contains(QLatin1Char('\\')), qPrintable(text));
        QVERIFY(std::count_if(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x3000; }) > 150);
        QCOMPARE(text.contains(note), all);
        const QString command = QCoreApplication::translate("TSetupSupporter", "Display %1 Cards Installed").arg("CARD-8");
        QCOMPARE(text.contains(quotes.at(0) + command + quotes.at(1)), all);
    }

    void unclosedPassageIsAnError()
    {
        QVERIFY_THROWS_EXCEPTION(tk::Error, THelpForm::FillDocument("{\\rtf1 @if series@ Series}", "A", "B", {{"series", true}}));
    }

    void helpInGerman()
    {
        tk::loadTranslations(QStringLiteral("settings"), {QStringLiteral("de-DE")});
        const app::CommandLine help = app::parseCommandLine({QStringLiteral("settings"), QStringLiteral("--help")});
        QCOMPARE(help.action, app::CommandLine::Help);
        QVERIFY2(help.text.startsWith(QStringLiteral("Aufruf: ")), qPrintable(help.text));
        QVERIFY(help.text.contains(QStringLiteral("USB-PELLIX4 gesetzt werden.")));
        // Qt's parser has no catalogue before the application object: its errors are worded here.
        const app::CommandLine wrong = app::parseCommandLine({QStringLiteral("settings"), QStringLiteral("--frob")});
        QCOMPARE(wrong.action, app::CommandLine::Error);
        QVERIFY2(wrong.text.contains(QStringLiteral("Unbekannte Option \u201efrob\u201c.")), qPrintable(wrong.text));
    }
};

QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
