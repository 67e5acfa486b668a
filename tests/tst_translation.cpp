// SPDX-License-Identifier: MIT
// The guide in the user's language: which catalogue the desktop's languages choose, the German
// main window (declared texts by component path, menus found by their English captions, the mode
// list by row when a German name is typed), each language's help document and --help.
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
        QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
        QTest::newRow("another region") << QStringList{"de_AT"} << "de";
        QTest::newRow("first with a catalogue") << QStringList{"pt-BR", "pt", "de-DE"} << "de";
        QTest::newRow("English first") << QStringList{"en-US", "de-DE"} << "en";
        QTest::newRow("no catalogue") << QStringList{"pt-BR", "ko"} << "en";
        QTest::newRow("C locale") << QStringList{"C"} << "en";
        QTest::newRow("none") << QStringList{} << "en";
    }
    void languageFollowsTheDesktop()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, chosen);
        QCOMPARE(tk::loadTranslations(QStringLiteral("settings"), languages), chosen);
        QCOMPARE(tk::uiLanguage(), chosen);
        QCOMPARE(QCoreApplication::translate("TBoardHighlight", "Done"),
                 chosen == QLatin1String("de") ? QStringLiteral("Fertig") : QStringLiteral("Done"));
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
