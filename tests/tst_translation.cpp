// SPDX-License-Identifier: MIT
// The guide in the user's language: which catalogue the desktop's languages choose, the German
// main window (declared texts by component path, menus found by their English captions, the mode
// list by row when a German name is typed), the German help document and --help.
#include "app/commandline.h"
#include "app/mainform.h"
#include "components/helpform.h"
#include "support/eventloop.h"
#include "support/testsupport.h"
#include "toolkit/error.h"
#include "toolkit/input/rtfreader.h"
#include "toolkit/platform/application.h"
#include "toolkit/platform/translation.h"

#include <QLineEdit>
#include <QTextDocument>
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

    void germanHelpDocument_data()
    {
        QTest::addColumn<bool>("series");
        QTest::addColumn<bool>("multiPort");
        QTest::addColumn<bool>("cardList");
        for (int flags = 0; flags < 8; ++flags)
            QTest::addRow("flags %d", flags) << bool(flags & 1) << bool(flags & 2) << bool(flags & 4);
    }
    void germanHelpDocument()
    {
        QFETCH(bool, series);
        QFETCH(bool, multiPort);
        QFETCH(bool, cardList);
        tk::loadTranslations(QStringLiteral("settings"), {QStringLiteral("de")});
        const QByteArray rtf = THelpForm::Document(QStringLiteral("TOLVANE"), QStringLiteral("CARD-8"), series, multiPort, cardList);
        QVERIFY2(!rtf.contains('@'), rtf.constData());
        QTextDocument document;
        tk::readRtf(rtf, &document);
        const QString text = document.toPlainText();
        QVERIFY(text.startsWith(series ? QStringLiteral("TOLVANE CARD-8-Serie: Einstellungsprogramm")
                                       : QStringLiteral("TOLVANE CARD-8: Einstellungsprogramm")));
        QVERIFY(text.contains(QStringLiteral("Gelbe Kreise")));
        QCOMPARE(text.contains(QStringLiteral("Hinweis:")), multiPort);
        // The cards command is named as the File menu names it.
        const QString command = QCoreApplication::translate("TSetupSupporter", "Display %1 Cards Installed").arg("CARD-8");
        QCOMPARE(text.contains(QStringLiteral("\u201e") + command + QStringLiteral("\u201c")), cardList);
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
