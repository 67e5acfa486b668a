// SPDX-License-Identifier: MIT
// The help window: its RTF document for each product switch and how the view reads it, its layout
// and scaling to the screen, the anchors on resize, and the Start button's request to the board.
#include "components/boardimage.h"
#include "components/helpform.h"
#include "components/setupctrls.h"
#include "support/testsupport.h"
#include "toolkit/controls/button.h"
#include "toolkit/controls/custompanel.h"
#include "toolkit/controls/label.h"
#include "toolkit/controls/richedit.h"
#include "toolkit/forms/anchors.h"
#include "toolkit/input/rtfreader.h"
#include "toolkit/platform/application.h"
#include "toolkit/platform/screen.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

// A board image that records the start requests it receives.
class TProbeBoard : public TBoardImage
{
    Q_OBJECT
public:
    using TBoardImage::TBoardImage;
    // Counts the WM_SHOWFIRST events this board has received. The Start tests expect exactly one
    // on the first board, or none.
    int requests = 0;

protected:
    // Matches the custom event by its numeric type. It counts before passing the event on, so the
    // board still handles it as usual.
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::Type(SetupCtrls::WM_SHOWFIRST))
            ++requests;
        return TBoardImage::event(e);
    }
};

namespace {

// The document's pieces as the product's help text defines them.
const QByteArray head = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 "
                        "Verdana;}}{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;\\red64\\green64"
                        "\\blue255;\\red255\\green64\\blue64;}\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0\r\n{\\b ";
// Closes the bold title group and ends the title with two paragraph breaks. It then switches to
// \fs24, which the view reads as 12 pt body text.
const QByteArray titleEnd = " Settings Program}\\par\\par\\fs24\r\n";
// The body is the same for every combination of switches. The optional parts follow it: first the
// note, then the card sentence.
const QByteArray body =
    "This program will help you configure the option jumpers and settings associated with this product. You "
    "should have the product in-hand when first using this program.\\par\\par\r\n"
    "{\\cf1\\fs24\\b Yellow circles} provide information on configuring jumpers and switches.\\par\\par\r\n"
    "{\\cf2\\fs24\\b Blue circles} are informational only. They provide information on standard and optional "
    "features of the product family.\\par\\par\r\n"
    "{\\cf3\\fs24\\b Red circles} handle calibration and types of configuration that require actually controlling "
    "the hardware device. Run this settings program again once the card is installed. "
    "Repeat the {\\cf1 setup circles} (using the same settings) to configure this program, then perform the "
    "{\\cf3 calibration circles}.\\par\\par\r\n"
    "Mouse over the highlight circles to see configuration or information popups for {\\cf1 setup}, {\\cf2 "
    "features}, and {\\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. "
    "You can have all or as many of these popups onscreen at the same time as you desire.\\par\\par\r\n";
// The note is present only when the multi-port switch is on.
const QByteArray note = "{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the "
                        "configuration options for each port are handled identically; this program only shows the "
                        "setup once, but you need to perform this setup for each group of options on your "
                        "device.\\par\\par\r\n";

// The card name is inserted as given. Callers that test escaping pass it already escaped, so it
// must match the document byte for byte.
QByteArray cardSentence(const QByteArray &card)
{
    return "To see a list of " + card + " cards installed, click \"Display " + card
         + " Cards Installed\" under the File menu.\\par\\par\r\n";
}

// Each \par\par pair leaves an empty block between paragraphs. Skipping empty blocks gives one
// string per paragraph of text.
QStringList nonEmptyBlocks(const QTextDocument &document)
{
    QStringList blocks;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        if (!b.text().isEmpty())
            blocks << b.text();
    return blocks;
}

// The character format at the first occurrence of text in the document.
QTextCharFormat formatAt(const QTextDocument &document, const QString &text)
{
    // Selects the first match. If the text is absent, the default format comes back, so any check
    // on it fails.
    const QTextCursor found = document.find(text);
    if (found.isNull())
        return {};
    // QTextCursor needs a non-const document. This cursor only reads from it.
    QTextCursor c(const_cast<QTextDocument *>(&document));
    // A cursor's charFormat is the format of the character before its position. One past the match
    // start therefore reads the match's first character.
    c.setPosition(found.selectionStart() + 1);
    return c.charFormat();
}

// Sets the screen size seen by the form for the lifetime of the object. The destructor resets it
// even when a failing QCOMPARE returns early, so later tests see the real screen.
struct ScreenOverride
{
    explicit ScreenOverride(QSize size) { tk::setScreenSizeOverride(size); }
    ~ScreenOverride() { tk::setScreenSizeOverride(std::nullopt); }
};

} // namespace

class TestHelpForm : public QObject
{
    Q_OBJECT
private slots:
    // The toolkit classes must be registered before any form is built.
    void initTestCase() { testing::registerAll(); }

    // Document(company, model, series, multi-port, card list) is compared byte for byte. With
    // series and multi-port on, the title gains " Series" and the note follows the body. With the
    // card list off, there is no card sentence.
    void documentOfTheMainWindow()
    {
        const QByteArray expected =
            "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Verdana;}}"
            "{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;\\red64\\green64\\blue255;\\red255"
            "\\green64\\blue64;}\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0\r\n"
            "{\\b TOLVANE USB-PELLIX4 Series Settings Program}\\par\\par\\fs24\r\n"
            "This program will help you configure the option jumpers and settings associated with this product. "
            "You should have the product in-hand when first using this program.\\par\\par\r\n"
            "{\\cf1\\fs24\\b Yellow circles} provide information on configuring jumpers and switches.\\par\\par\r\n"
            "{\\cf2\\fs24\\b Blue circles} are informational only. They provide information on standard and "
            "optional features of the product family.\\par\\par\r\n"
            "{\\cf3\\fs24\\b Red circles} handle calibration and types of configuration that require actually "
            "controlling the hardware device. Run this settings program again once the card is installed. Repeat "
            "the {\\cf1 setup circles} (using the same settings) to configure this program, then perform the "
            "{\\cf3 calibration circles}.\\par\\par\r\n"
            "Mouse over the highlight circles to see configuration or information popups for {\\cf1 setup}, "
            "{\\cf2 features}, and {\\cf3 calibration}. Click a highlight circle to make its popup remain "
            "on-screen. You can have all or as many of these popups onscreen at the same time as you "
            "desire.\\par\\par\r\n"
            "{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the configuration "
            "options for each port are handled identically; this program only shows the setup once, but you "
            "need to perform this setup for each group of options on your device.\\par\\par\r\n"
            "}";
        // The final "}" closes the \rtf1 group opened in the header.
        QCOMPARE(THelpForm::Document(QStringLiteral("TOLVANE"), QStringLiteral("USB-PELLIX4"), true, true, false),
                 expected);
    }

    // Each row switches the three options independently, and one row tries an empty company. The
    // expected bytes are assembled from the shared pieces in the order the document must use.
    void documentSwitches_data()
    {
        QTest::addColumn<QString>("company");
        QTest::addColumn<bool>("series");
        QTest::addColumn<bool>("multiPort");
        QTest::addColumn<bool>("cardList");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray end = "}";
        QTest::newRow("all off") << "ACME" << false << false << false
                                 << head + "ACME CARD-8" + titleEnd + body + end;
        QTest::newRow("series") << "ACME" << true << false << false
                                << head + "ACME CARD-8 Series" + titleEnd + body + end;
        QTest::newRow("multi-port") << "ACME" << false << true << false
                                    << head + "ACME CARD-8" + titleEnd + body + note + end;
        QTest::newRow("card list") << "ACME" << false << false << true
                                   << head + "ACME CARD-8" + titleEnd + body + cardSentence("CARD-8") + end;
        // With every switch on, the note comes before the card sentence.
        QTest::newRow("note before card list") << "ACME" << true << true << true
                                               << head + "ACME CARD-8 Series" + titleEnd + body + note
                                                      + cardSentence("CARD-8") + end;
        // Company and model are joined by one space even when the company is empty, so the title
        // then starts with a space.
        QTest::newRow("empty company") << "" << true << false << false
                                       << head + " CARD-8 Series" + titleEnd + body + end;
    }

    void documentSwitches()
    {
        QFETCH(QString, company);
        QFETCH(bool, series);
        QFETCH(bool, multiPort);
        QFETCH(bool, cardList);
        QFETCH(QByteArray, expected);
        QCOMPARE(THelpForm::Document(company, QStringLiteral("CARD-8"), series, multiPort, cardList), expected);
    }

    void namesCannotBreakTheDocument()
    {
        const QByteArray doc = THelpForm::Document(QStringLiteral("A\\B {x}"), QStringLiteral("M\u00fcller}"), false,
                                                   false, true);
        QVERIFY(doc.startsWith(head + "A\\\\B \\{x\\} M\\u252?ller\\}" + titleEnd));
        QVERIFY(doc.contains(cardSentence("M\\u252?ller\\}")));
        QTextDocument document;
        // The document is read with the toolkit's own RTF reader, the one the view uses.
        tk::readRtf(doc, &document);
        const QStringList blocks = nonEmptyBlocks(document);
        QCOMPARE(blocks.value(0), QStringLiteral("A\\B {x} M\u00fcller} Settings Program"));
        QCOMPARE(blocks.last(), QStringLiteral("To see a list of M\u00fcller} cards installed, click \"Display "
                                               "M\u00fcller} Cards Installed\" under the File menu."));
        // Formatting after the names is untouched: the yellow words are still bold and yellow.
        QVERIFY(formatAt(document, QStringLiteral("Yellow circles")).font().bold());
    }

    // Checks what the reader makes of the document. \emdash becomes U+2014. \fs32 and \fs24 are
    // half-points, so 16 pt and 12 pt. \cf0..\cf3 pick entries of the colour table, with \cf0 =
    // (64, 64, 64) as the body colour.
    void whatTheViewShows()
    {
        QTextDocument document;
        tk::readRtf(THelpForm::Document(QStringLiteral("TOLVANE"), QStringLiteral("USB-PELLIX4"), true, true, true),
                    &document);
        const QStringList expected = {
            QStringLiteral("TOLVANE USB-PELLIX4 Series Settings Program"),
            QStringLiteral("This program will help you configure the option jumpers and settings associated with "
                           "this product. You should have the product in-hand when first using this program."),
            QStringLiteral("Yellow circles provide information on configuring jumpers and switches."),
            QStringLiteral("Blue circles are informational only. They provide information on standard and "
                           "optional features of the product family."),
            QStringLiteral("Red circles handle calibration and types of configuration that require actually "
                           "controlling the hardware device. Run this settings program again once the card is "
                           "installed. Repeat the setup circles (using the same settings) to configure this "
                           "program, then perform the calibration circles."),
            QStringLiteral("Mouse over the highlight circles to see configuration or information popups for setup, "
                           "features, and calibration. Click a highlight circle to make its popup remain "
                           "on-screen. You can have all or as many of these popups onscreen at the same time as "
                           "you desire."),
            QStringLiteral("Note: Make sure to set the jumpers for each option group \u2014 the configuration "
                           "options for each port are handled identically; this program only shows the setup "
                           "once, but you need to perform this setup for each group of options on your device."),
            QStringLiteral("To see a list of USB-PELLIX4 cards installed, click \"Display USB-PELLIX4 Cards "
                           "Installed\" under the File menu."),
        };
        QCOMPARE(nonEmptyBlocks(document), expected);

        // The first character of the company name stands for the whole title's format.
        const QTextCharFormat title = formatAt(document, QStringLiteral("TOLVANE"));
        QVERIFY(title.font().bold());
        QCOMPARE(title.font().pointSizeF(), 16.0);
        QCOMPARE(title.foreground().color(), QColor(64, 64, 64));
        QVERIFY(title.fontFamilies().toStringList().contains(QStringLiteral("Verdana")));

        const QTextCharFormat plain = formatAt(document, QStringLiteral("This program"));
        QVERIFY(!plain.font().bold());
        QCOMPARE(plain.font().pointSizeF(), 12.0);
        QCOMPARE(plain.foreground().color(), QColor(64, 64, 64));

        // Each phrase is checked for its colour, its boldness and the 12 pt body size.
        struct Coloured { QString text; QColor colour; bool bold; };
        // The three headings are bold because their groups carry \b. The inline \cf groups change
        // only the colour.
        const QList<Coloured> coloured = {
            {QStringLiteral("Yellow circles"), QColor(255, 255, 64), true},
            {QStringLiteral("Blue circles"), QColor(64, 64, 255), true},
            {QStringLiteral("Red circles"), QColor(255, 64, 64), true},
            {QStringLiteral("setup circles"), QColor(255, 255, 64), false},
            {QStringLiteral("calibration circles"), QColor(255, 64, 64), false},
            {QStringLiteral("setup,"), QColor(255, 255, 64), false},
            {QStringLiteral("features,"), QColor(64, 64, 255), false},
            {QStringLiteral("calibration. Click"), QColor(255, 64, 64), false},
        };
        for (const Coloured &c : coloured) {
            const QTextCharFormat f = formatAt(document, c.text);
            QVERIFY2(f.foreground().color() == c.colour, qPrintable(c.text));
            QVERIFY2(f.font().bold() == c.bold, qPrintable(c.text));
            QVERIFY2(f.font().pointSizeF() == 12.0, qPrintable(c.text));
        }
        // Only the coloured words are coloured: the comma after "setup" is body text again.
        QCOMPARE(formatAt(document, QStringLiteral(", and calibration")).foreground().color(), QColor(64, 64, 64));
        // "Note:" carries its own \fs32\b group, so it is bold at 16 pt inside 12 pt text.
        const QTextCharFormat noteFormat = formatAt(document, QStringLiteral("Note:"));
        QVERIFY(noteFormat.font().bold());
        QCOMPARE(noteFormat.font().pointSizeF(), 16.0);
    }

    // The rows expect f = min(screen width / 800, screen height / 450), never below 1, applied to
    // the base client size of 305x138. For 1024x768: min(1.28, 1.71) = 1.28, and 305 × 1.28 =
    // 390.4 gives 390, 138 × 1.28 = 176.64 gives 177.
    void layoutAndScaling_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("client");
        QTest::newRow("800x600") << QSize(800, 600) << QSize(305, 138);
        QTest::newRow("1024x768") << QSize(1024, 768) << QSize(390, 177);
        QTest::newRow("640x480") << QSize(640, 480) << QSize(305, 138);
        QTest::newRow("narrower than 800") << QSize(799, 2000) << QSize(305, 138);
        QTest::newRow("lower than 450") << QSize(2000, 449) << QSize(305, 138);
        // min(1600/800, 675/450) = 1.5. 305 × 1.5 = 457.5 gives 458 and 138 × 1.5 = 207, so the
        // height ratio sets the size.
        QTest::newRow("height decides") << QSize(1600, 675) << QSize(458, 207); // f = 1.5
        QTest::newRow("half to even") << QSize(2000, 1125) << QSize(762, 345);  // f = 2.5: 762.5 gives 762
    }

    // The constructor already sizes the form for the screen, and the form stays hidden until
    // shown.
    void layoutAndScaling()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, client);
        ScreenOverride size(screen);
        THelpForm form(nullptr, THelpForm::Document(QStringLiteral("A"), QStringLiteral("B"), true, true, false));
        QVERIFY(form.isHidden());
        QCOMPARE(form.objectName(), QStringLiteral("HelpForm"));
        QCOMPARE(form.Caption(), QStringLiteral("Instructions for Settings utility"));
        QVERIFY(form.StayOnTop());
        // StayOnTop is set, yet the window hint is not, so the form stays above the program's own
        // windows only.
        QVERIFY(!form.windowFlags().testFlag(Qt::WindowStaysOnTopHint)); // never above other programs
        QCOMPARE(form.position(), TForm::poMainFormCenter);
        QCOMPARE(QSize(form.ClientWidth(), form.ClientHeight()), client);

        // dw and dh are how far the client exceeds the base size. Controls anchored to the right
        // or bottom grow or move by exactly these amounts.
        const int dw = client.width() - 305;
        const int dh = client.height() - 138;
        QCOMPARE(form.HelpLabel->geometry().topLeft(), QPoint(0, 0));
        QCOMPARE(form.HelpLabel->width(), client.width());
        // The text area starts 24 pixels down and grows in both directions with the client.
        QCOMPARE(form.HelpRich->geometry(), QRect(0, 24, 305 + dw, 73 + dh));
        // The Start button keeps its distance to the bottom and its centre's share of the width.
        const int centre = int(std::lround((66 + 86) * double(client.width()) / 305));
        // At 1024x768: centre = round(152 × 390 / 305) = round(194.36) = 194. The button's left
        // edge is then 108, and it sits at y = 105 + 39.
        QCOMPARE(form.StartButton->geometry(), QRect(centre - 86, 105 + dh, 173, 25));
        // The form has no Close button: the pointer is null.
        QVERIFY(!form.CloseButton);
    }

    // At 800x600 the client keeps its base size of 305x138, so the geometries here are the
    // unscaled ones.
    void controlsAndAnchors()
    {
        ScreenOverride size(QSize(800, 600));
        THelpForm form(nullptr, THelpForm::Document(QStringLiteral("A"), QStringLiteral("B"), true, true, false));
        QCOMPARE(form.StartButton->geometry(), QRect(66, 105, 173, 25));
        QCOMPARE(form.StartButton->text(), QStringLiteral("Start"));
        // Start is both the default and the cancel button. Enter and Escape therefore both click
        // it, as enterAndEscapeClickStart checks.
        QVERIFY(form.StartButton->Default());
        QVERIFY(form.StartButton->Cancel());
        QCOMPARE(form.HelpLabel->Caption(), QStringLiteral("How to use this program"));
        QCOMPARE(form.HelpLabel->Alignment(), tk::taCenter);
        QCOMPARE(form.HelpLabel->font().families().value(0), QStringLiteral("Verdana"));
        QCOMPARE(form.HelpLabel->font().pointSize(), 12);
        QVERIFY(form.HelpLabel->font().bold());
        // The label is exactly one line of its bold 12 pt Verdana high.
        QCOMPARE(form.HelpLabel->height(), QFontMetrics(form.HelpLabel->font()).height());
        QVERIFY(form.HelpRich->isReadOnly());
        QCOMPARE(form.HelpRich->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(form.HelpRich->Color(), tk::rgb(221, 221, 221));
        QCOMPARE(tk::anchors(form.HelpRich), tk::akLeft | tk::akTop | tk::akRight | tk::akBottom);
        // Anchored only at the bottom, Start keeps its distance to the bottom edge. With neither
        // side anchored, its centre keeps its share of the width.
        QCOMPARE(tk::anchors(form.StartButton), tk::TAnchors(tk::akBottom));
        QVERIFY(form.HelpRich->toPlainText().startsWith(QStringLiteral("A B Series Settings Program")));

        // Growing to 500x300 gives dw = 195 and dh = 162.
        form.setClientSize(500, 300);
        QCOMPARE(form.HelpLabel->geometry(), QRect(0, 0, 500, form.HelpLabel->height()));
        QCOMPARE(form.HelpRich->geometry(), QRect(0, 24, 500, 73 + 162));
        QCOMPARE(form.StartButton->geometry(), QRect(249 - 86, 105 + 162, 173, 25)); // 152 * 500 / 305 = 249.2
        // Shrinking back restores the base geometry exactly, so repeated resizing builds up no
        // rounding drift.
        form.setClientSize(305, 138);
        QCOMPARE(form.HelpRich->geometry(), QRect(0, 24, 305, 73));
        QCOMPARE(form.StartButton->geometry(), QRect(66, 105, 173, 25));
    }

    // "panel with board" puts a board inside a panel, not directly on the main form's client.
    void startSendsTheRequestToTheFirstBoardImage_data()
    {
        QTest::addColumn<QStringList>("children"); // "board", "label", "panel with board"
        QTest::addColumn<int>("reached");          // index of the board that gets the request, or -1
        QTest::newRow("board first") << QStringList{"board", "board"} << 0;
        QTest::newRow("board after other controls") << QStringList{"label", "panel with board", "board", "board"} << 2;
        QTest::newRow("no board") << QStringList{"label"} << -1;
        QTest::newRow("board only inside a panel") << QStringList{"panel with board"} << -1;
    }

    // Builds the main form's client children in row order. boardAt holds only boards placed
    // directly on the client, keyed by row. Boards inside panels join the boards list too, so the
    // test can check that they receive nothing.
    void startSendsTheRequestToTheFirstBoardImage()
    {
        QFETCH(QStringList, children);
        QFETCH(int, reached);
        TForm main;
        QList<TProbeBoard *> boards;
        QMap<int, TProbeBoard *> boardAt;
        for (int i = 0; i < children.size(); ++i) {
            if (children.at(i) == QLatin1String("board")) {
                boardAt.insert(i, new TProbeBoard(main.client()));
                boards << boardAt.value(i);
            } else if (children.at(i) == QLatin1String("label")) {
                new TLabel(main.client());
            } else {
                auto *panel = new TCustomPanel(main.client());
                boards << new TProbeBoard(panel);
            }
        }
        // The help form finds the boards through the application's main form. That form is cleared
        // again before main goes out of scope.
        tk::Application()->setMainForm(&main);
        THelpForm form(&main, THelpForm::Document(QStringLiteral("A"), QStringLiteral("B"), true, false, false));
        form.show();
        // Clicking Start hides the form and sends one request to the first direct board child of
        // the main form's client, in creation order.
        form.StartButton->click();
        tk::Application()->setMainForm(nullptr);
        QVERIFY(form.isHidden());
        // boardAt.value(-1) is a null pointer, so when no board is reached every board must have
        // zero requests.
        for (TProbeBoard *board : std::as_const(boards))
            QCOMPARE(board->requests, boardAt.value(reached) == board ? 1 : 0);
    }

    // On opening, the focus is on Start, and Tab moves it to the help text.
    void theWindowOpensWithStartFocusedAndTabGoesToTheText()
    {
        THelpForm form(nullptr, THelpForm::Document(QStringLiteral("A"), QStringLiteral("B"), true, false, false));
        form.show();
        form.activateWindow();
        // The focus widget is known only once the window is active, so the test waits for
        // activation before checking it.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(QApplication::focusWidget(), form.StartButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.HelpRich);
    }

    // Enter and Escape both reach Start, because it is both the default and the cancel button.
    void enterAndEscapeClickStart_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }

    void enterAndEscapeClickStart()
    {
        QFETCH(int, key);
        TForm main;
        auto *board = new TProbeBoard(main.client());
        tk::Application()->setMainForm(&main);
        // This form has no parent, yet the request still reaches the board. The board is found
        // through the application's main form, not through the parent.
        THelpForm form(nullptr, THelpForm::Document(QStringLiteral("A"), QStringLiteral("B"), true, false, false));
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key(key));
        tk::Application()->setMainForm(nullptr);
        QVERIFY(form.isHidden());
        QCOMPARE(board->requests, 1);
    }
};

// QTEST_MAIN supplies main and runs every private slot in turn.
QTEST_MAIN(TestHelpForm)
#include "tst_helpform.moc"
