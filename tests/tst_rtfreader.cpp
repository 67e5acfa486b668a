// SPDX-License-Identifier: MIT
// The Rich Text Format reader and the rich-text view: text, escapes and special characters,
// character formats and their groups, the font and colour tables, skipped destinations, malformed
// input, and a document shaped like the help window's.
#include "toolkit/controls/richedit.h"
#include "toolkit/input/rtfreader.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>
#include <memory>

namespace {

// Fonts 0 and 1, colour 0 "auto", 1 red, 2 green.
const QByteArray prefix = R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss\fprq2\fcharset0 Verdana;})"
                          R"({\f1\froman\fcharset0 Times New Roman;}})"
                          R"({\colortbl;\red255\green0\blue0;\red0\green128\blue0;})";

// Reads rtf into a new document, returned through a unique_ptr because a QTextDocument is a
// QObject and cannot be copied out.
std::unique_ptr<QTextDocument> read(const QByteArray &rtf)
{
    auto document = std::make_unique<QTextDocument>();
    tk::readRtf(rtf, document.get());
    return document;
}

// The text of every paragraph, joined with '\n'; line breaks and special spaces stay as read.
QString paragraphs(const QTextDocument &document)
{
    QStringList texts;
    // Blocks are walked from begin() until next() gives an invalid block. A document always has at
    // least one block, so empty input yields an empty string.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        texts << block.text();
    return texts.join(QLatin1Char('\n'));
}

// The format of the first occurrence of text; fails the test when its characters differ in format.
// The search starts at position from.
QTextCharFormat formatOf(const QTextDocument &document, const QString &text, int from = 0)
{
    // Searches case-sensitively from position from; a null cursor means the text was not found.
    const QTextCursor found = document.find(text, from, QTextDocument::FindCaseSensitively);
    if (found.isNull()) {
        // The failure is recorded and a default format returned, so the caller's checks still run
        // while the test is already failed.
        QTest::qFail(qPrintable(QStringLiteral("\"%1\" is not in the document").arg(text)), __FILE__, __LINE__);
        return {};
    }
    // QTextCursor needs a non-const document; this cursor only reads formats.
    QTextCursor at(const_cast<QTextDocument *>(&document));
    // A cursor's charFormat is that of the character before its position, so start + 1 gives the
    // first character's format. For text found from 3 to 5, positions 4 and 5 are read, meaning
    // the characters at 3 and 4.
    at.setPosition(found.selectionStart() + 1);
    const QTextCharFormat first = at.charFormat();
    // Each later character is compared with the first; a difference fails the test, but the first
    // format is still returned.
    for (int pos = found.selectionStart() + 2; pos <= found.selectionEnd(); ++pos) {
        at.setPosition(pos);
        if (at.charFormat() != first)
            QTest::qFail(qPrintable(QStringLiteral("\"%1\" changes format").arg(text)), __FILE__, __LINE__);
    }
    return first;
}

QColor colourOf(const QTextCharFormat &format)
{
    // A format with no foreground brush yields an invalid QColor, which is how the tests write no
    // colour or auto colour.
    return format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : QColor();
}

QString family(const QTextCharFormat &format)
{
    // Takes the first listed family, or a null string when none is set, which is how the tests
    // write no font.
    const QStringList families = format.fontFamilies().toStringList();
    return families.isEmpty() ? QString() : families.first();
}

} // namespace

class TestRtfReader : public QObject
{
    Q_OBJECT
private slots:
    void readsTextAndSpecialCharacters_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text");

        QTest::newRow("plain text") << QByteArray("Hello, world") << u"Hello, world"_qs;
        // The single space after \b delimits the word and is eaten; the second space is text.
        QTest::newRow("space after a word is its delimiter") << QByteArray(R"(\b  two)") << u" two"_qs;
        // A semicolon ends the control word and, unlike a space, stays in the text.
        QTest::newRow("other characters end a word") << QByteArray(R"(a\b;b)") << u"a;b"_qs;
        // Bare CR and LF bytes add no text; only \par starts a paragraph.
        QTest::newRow("CR and LF are ignored") << QByteArray("one\r\ntwo\nthree\r") << u"onetwothree"_qs;
        // Each \par ends a paragraph, so two in a row leave an empty one between two and three.
        QTest::newRow("paragraphs") << QByteArray(R"(one\par two\par\par three)") << u"one\ntwo\n\nthree"_qs;
        QTest::newRow("a final paragraph mark adds no empty paragraph") << QByteArray(R"(one\par)") << u"one"_qs;
        QTest::newRow("escaped backslash and braces") << QByteArray(R"(a\\b\{c\})") << u"a\\b{c}"_qs;
        // \line becomes U+2028, the line separator QTextDocument keeps inside a block, and \tab
        // becomes a tab character.
        QTest::newRow("line break and tab") << QByteArray(R"(a\line b\tab c)") << u"a\u2028b\tc"_qs;
        QTest::newRow("dashes and bullet") << QByteArray(R"(\emdash\endash\bullet)") << u"\u2014\u2013\u2022"_qs;
        // Of the two spaces after \emdash, the first delimits the word and the second is kept.
        QTest::newRow("em dash keeps the second space") << QByteArray(R"(group \emdash  the)") << u"group \u2014 the"_qs;
        QTest::newRow("quotes") << QByteArray(R"(\lquote a\rquote \ldblquote b\rdblquote)")
                                << u"\u2018a\u2019\u201Cb\u201D"_qs;
        // \~ is a non-breaking space, \- an optional hyphen and \_ a non-breaking hyphen, matching
        // the three code points expected.
        QTest::newRow("control symbols") << QByteArray(R"(a\~b\-c\_d)") << u"a\u00A0b\u00ADc\u2011d"_qs;
        QTest::newRow("hex escape") << QByteArray(R"(caf\'e9)") << u"caf\u00E9"_qs;
        // Bytes from \' escapes are decoded as Windows-1252, the code page the prefix sets. In it
        // 0x93 and 0x94 are curly double quotes and 0x80 is the euro sign.
        QTest::newRow("hex escape in Windows-1252") << QByteArray(R"(\'93x\'94 \'80)") << u"\u201Cx\u201D \u20AC"_qs;
        // A raw byte above 127 goes through the same code page: 0x96 is the en dash.
        QTest::newRow("unescaped high byte in Windows-1252") << QByteArray("\x96") << u"\u2013"_qs;
        QTest::newRow("unicode with its stand-in skipped") << QByteArray(R"(a\u8212?b)") << u"a\u2014b"_qs;
        // A negative value is read as an unsigned 16-bit one: -3913 + 65536 = 61623 = 0xF0B7.
        QTest::newRow("negative unicode") << QByteArray(R"(\u-3913?)") << u"\uF0B7"_qs;
        QTest::newRow("no stand-in with uc0") << QByteArray(R"(\uc0\u8212?)") << u"\u2014?"_qs;
        QTest::newRow("two stand-ins, a hex escape counts as one") << QByteArray(R"(\uc2\u233\'65xy)") << u"\u00E9y"_qs;
        QTest::newRow("uc ends with its group") << QByteArray(R"({\uc2 a}\u233?b)") << u"a\u00E9b"_qs;
        QTest::newRow("a brace ends the stand-ins") << QByteArray(R"({\uc3\u233}x)") << u"\u00E9x"_qs;
        // -10179 and -8704 become 0xD83D and 0xDE00, a high and a low surrogate that together make
        // U+1F600.
        QTest::newRow("surrogate pair") << QByteArray(R"(\u-10179?\u-8704?)") << QString::fromUcs4(U"\U0001F600");
        // Unknown control words, with or without a parameter and negative ones too, are dropped
        // along with their delimiting space.
        QTest::newRow("unknown words are skipped") << QByteArray(R"(\foo a\bar12 b\baz-3 c)") << u"abc"_qs;
        // A group starting with \* and an unknown word is skipped together with all its nested
        // groups.
        QTest::newRow("unknown ignorable destination") << QByteArray(R"(a{\*\foo hidden {nested}}b)") << u"ab"_qs;
        // Document information, style sheet and header groups add no text.
        QTest::newRow("known destinations are skipped")
            << QByteArray(R"({\info{\title T}{\author A}}{\stylesheet{\s1 Heading;}}{\header H}a)") << u"a"_qs;
        // \bin6 takes the next six bytes, }{\}x}, as raw data without parsing them, so the braces
        // inside do not count. The brace after them closes the picture group.
        QTest::newRow("binary data is skipped whole") << QByteArray(R"(a{\pict\bin6 }{\}x}}b)") << u"ab"_qs;
        // Of a field only the result group is shown; the instruction group is left out.
        QTest::newRow("field result shown, instruction skipped")
            << QByteArray(R"({\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}})") << u"link"_qs;
        // The brace after a closes the document group and ends reading, so the b and the closing
        // brace the test appends are ignored.
        QTest::newRow("text after the document is ignored") << QByteArray("a}b") << u"a"_qs;
        QTest::newRow("document-level words") << QByteArray(R"(\viewkind4\uc1\pard\deflang1033\plain a)") << u"a"_qs;
    }

    void readsTextAndSpecialCharacters()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, text);
        // Each body is read inside the common prefix and closed with the document's closing brace.
        const auto document = read(prefix + body + "}");
        QCOMPARE(paragraphs(*document), text);
    }

    void appliesCharacterFormats_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<double>("points");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("family");

        const QString verdana = QStringLiteral("Verdana");
        const QColor none;
        const QColor red(255, 0, 0);
        const QColor green(0, 128, 0);
        // With no \fs the size is 12 points, and with no \f the font is the \deff0 entry, Verdana.
        QTest::newRow("defaults") << QByteArray("x") << "x" << false << false << false << 12.0 << none << verdana;
        QTest::newRow("bold") << QByteArray(R"(\b x)") << "x" << true << false << false << 12.0 << none << verdana;
        QTest::newRow("bold off") << QByteArray(R"(\b\b0 x)") << "x" << false << false << false << 12.0 << none << verdana;
        QTest::newRow("italic") << QByteArray(R"(\i x)") << "x" << false << true << false << 12.0 << none << verdana;
        QTest::newRow("underline") << QByteArray(R"(\ul x)") << "x" << false << false << true << 12.0 << none << verdana;
        QTest::newRow("underline off") << QByteArray(R"(\ul\ulnone x)") << "x" << false << false << false << 12.0
                                       << none << verdana;
        // \fs counts half-points: 32 gives 16 points.
        QTest::newRow("size in half-points") << QByteArray(R"(\fs32 x)") << "x" << false << false << false << 16.0
                                             << none << verdana;
        // 21 half-points give 10.5 points, so sizes are not rounded to whole points.
        QTest::newRow("odd half-points") << QByteArray(R"(\fs21 x)") << "x" << false << false << false << 10.5
                                         << none << verdana;
        QTest::newRow("colour") << QByteArray(R"(\cf1 x)") << "x" << false << false << false << 12.0 << red << verdana;
        // Colour 0 is the empty first table entry, which means no colour rather than black.
        QTest::newRow("auto colour") << QByteArray(R"(\cf1\cf0 x)") << "x" << false << false << false << 12.0
                                     << none << verdana;
        // An index past the three-entry table gives no colour instead of failing.
        QTest::newRow("colour past the table") << QByteArray(R"(\cf9 x)") << "x" << false << false << false << 12.0
                                               << none << verdana;
        QTest::newRow("font") << QByteArray(R"(\f1 x)") << "x" << false << false << false << 12.0 << none
                              << "Times New Roman";
        // A font index with no table entry sets no family at all, not the default font.
        QTest::newRow("unknown font falls back to none") << QByteArray(R"(\f7 x)") << "x" << false << false << false
                                                         << 12.0 << none << QString();
        // \plain undoes font, size, bold, italic, underline and colour, returning to 12 points and
        // the \deff font.
        QTest::newRow("plain resets everything") << QByteArray(R"(\f1\fs40\b\i\ul\cf2\plain x)") << "x" << false
                                                 << false << false << 12.0 << none << verdana;
        // \pard resets paragraph properties only, so bold and colour carry on.
        QTest::newRow("pard keeps character formats") << QByteArray(R"(\b\cf2\pard x)") << "x" << true << false
                                                      << false << 12.0 << green << verdana;
        QTest::newRow("inside a group") << QByteArray(R"({\b\i\cf2\fs40\f1 x} y)") << "x" << true << true << false
                                        << 20.0 << green << "Times New Roman";
        // Settings inside the group, and inside the group nested in it, are undone at its closing
        // brace. y keeps the outer red and 30 half-points, which is 15 points.
        QTest::newRow("a group's end restores the state")
            << QByteArray(R"(\cf1\fs30{\b\i\ul\cf2\fs40\f1 x{\b0 z}} y)") << "y" << false << false << false << 15.0
            << red << verdana;
        // Only the inner group's italic is undone before y, which keeps the outer group's bold.
        QTest::newRow("nested groups restore one level")
            << QByteArray(R"({\b{\i x} y})") << "y" << true << false << false << 12.0 << none << verdana;
        // \qc, \sb120 and \nosupersub change no character format here.
        QTest::newRow("unknown words leave formats alone") << QByteArray(R"(\b\cf2\qc\sb120\nosupersub x)") << "x"
                                                           << true << false << false << 12.0 << green << verdana;
    }

    void appliesCharacterFormats()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, word);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(bool, underline);
        QFETCH(double, points);
        QFETCH(QColor, colour);
        QFETCH(QString, family);

        const auto document = read(prefix + body + "}");
        const QTextCharFormat format = formatOf(*document, word);
        // Bold is checked as a weight of at least QFont::Bold, so the exact weight is not fixed.
        QCOMPARE(format.fontWeight() >= QFont::Bold, bold);
        QCOMPARE(format.fontItalic(), italic);
        QCOMPARE(format.fontUnderline(), underline);
        QCOMPARE(format.fontPointSize(), points);
        QCOMPARE(colourOf(format), colour);
        // The helper is called through :: because the local variable family hides it.
        QCOMPARE(::family(format), family);
    }

    void readsFontTables_data()
    {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QString>("family0");
        QTest::addColumn<int>("hint0");
        QTest::addColumn<QString>("family1");
        QTest::addColumn<int>("hint1");

        QTest::newRow("entries in groups") << QByteArray(R"({\fonttbl{\f0\fswiss\fprq2\fcharset0 Verdana;}{\f1\fmodern Courier New;}})")
                                           << "Verdana" << int(QFont::SansSerif) << "Courier New" << int(QFont::TypeWriter);
        // Entries need not be in groups; the semicolon alone ends each one.
        QTest::newRow("entries without groups") << QByteArray(R"({\fonttbl\f0\froman Times;\f1\fscript Brush;})")
                                                << "Times" << int(QFont::Serif) << "Brush" << int(QFont::Cursive);
        // Ignorable \* groups inside an entry, here panose and alternative names, add nothing to
        // the family name.
        QTest::newRow("ignorable parts of an entry")
            << QByteArray(R"({\fonttbl{\f0\fnil{\*\panose 020b0604030504040204}Arial{\*\falt Helvetica};}{\f1\fdecor Fancy;}})")
            << "Arial" << int(QFont::AnyStyle) << "Fancy" << int(QFont::Decorative);
        // Without a semicolon, the entry's closing brace ends the name.
        QTest::newRow("entry without its semicolon") << QByteArray(R"({\fonttbl{\f0\fswiss Verdana}{\f1\froman Times}})")
                                                     << "Verdana" << int(QFont::SansSerif) << "Times" << int(QFont::Serif);
    }

    void readsFontTables()
    {
        QFETCH(QByteArray, table);
        QFETCH(QString, family0);
        QFETCH(int, hint0);
        QFETCH(QString, family1);
        QFETCH(int, hint1);

        // The table must add no text. zero is in the default font 0, and one is in a group using
        // font 1.
        const auto document = read(R"({\rtf1\ansi\deff0)" + table + R"(zero {\f1 one}})");
        QCOMPARE(paragraphs(*document), QStringLiteral("zero one"));
        const QTextCharFormat zero = formatOf(*document, QStringLiteral("zero"));
        QCOMPARE(::family(zero), family0);
        QCOMPARE(int(zero.fontStyleHint()), hint0);
        const QTextCharFormat one = formatOf(*document, QStringLiteral("one"));
        QCOMPARE(::family(one), family1);
        QCOMPARE(int(one.fontStyleHint()), hint1);
    }

    void defaultFontFollowsDeff()
    {
        // \deff1 makes font 1 the default, so a starts in One. \f0 switches to Zero for b, and
        // \plain returns to the \deff font for c.
        const auto document = read(R"({\rtf1\deff1{\fonttbl{\f0 Zero;}{\f1 One;}}a\f0 b\plain c})");
        QCOMPARE(::family(formatOf(*document, QStringLiteral("a"))), QStringLiteral("One"));
        QCOMPARE(::family(formatOf(*document, QStringLiteral("b"))), QStringLiteral("Zero"));
        QCOMPARE(::family(formatOf(*document, QStringLiteral("c"))), QStringLiteral("One"));
    }

    void readsColourTables_data()
    {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QList<QColor>>("colours");

        const QColor none;
        // An empty first entry, just a semicolon, is auto and gives no colour.
        QTest::newRow("first entry auto") << QByteArray(R"({\colortbl;\red1\green2\blue3;})")
                                          << QList<QColor>{none, QColor(1, 2, 3)};
        // Without that empty entry, the first colour is index 0.
        QTest::newRow("first entry a colour") << QByteArray(R"({\colortbl\red64\green64\blue64;\red255\green255\blue64;})")
                                              << QList<QColor>{QColor(64, 64, 64), QColor(255, 255, 64)};
        // A missing component is 0, and the order of \red, \green and \blue within an entry does
        // not matter.
        QTest::newRow("missing components are zero") << QByteArray(R"({\colortbl;\green200;\blue7\red9;})")
                                                     << QList<QColor>{none, QColor(0, 200, 0), QColor(9, 0, 7)};
        // 999 is clamped to 255 and -5 to 0.
        QTest::newRow("out-of-range components are clamped") << QByteArray(R"({\colortbl\red999\green-5\blue255;})")
                                                             << QList<QColor>{QColor(255, 0, 255)};
        // The last values are not ended by a semicolon, so the table holds only the auto entry and
        // \cf1 lies past it.
        QTest::newRow("entry without a semicolon is not an entry") << QByteArray(R"({\colortbl;\red9\green9\blue9})")
                                                                   << QList<QColor>{none, none};
    }

    void readsColourTables()
    {
        QFETCH(QByteArray, table);
        QFETCH(QList<QColor>, colours);

        QByteArray body;
        // Each entry i gets its own group using it, for example {\cf1 c1}. With fewer than ten
        // entries no label starts another, so each search finds its own group.
        for (int i = 0; i < colours.size(); ++i)
            body += "{\\cf" + QByteArray::number(i) + " c" + QByteArray::number(i) + "}";
        const auto document = read(R"({\rtf1\ansi)" + table + body + "}");
        for (int i = 0; i < colours.size(); ++i)
            QCOMPARE(colourOf(formatOf(*document, QStringLiteral("c%1").arg(i))), colours[i]);
    }

    void emptyParagraphsKeepTheirFormat()
    {
        // A blank line is as high as the text in force at its paragraph mark.
        const auto document = read(R"({\rtf1\fs32 Title\par\par\fs24 Body\par\par End})");
        // Title, an empty paragraph, Body, an empty paragraph and End make five blocks; End has no
        // \par after it.
        QCOMPARE(document->blockCount(), 5);
        // A block's char format carries the size in force at its paragraph mark. That is 16 points
        // from \fs32 for the title and the first empty block, and 12 points from \fs24 for the
        // second empty block.
        QCOMPARE(document->findBlockByNumber(0).charFormat().fontPointSize(), 16.0);
        QCOMPARE(document->findBlockByNumber(1).text(), QString());
        QCOMPARE(document->findBlockByNumber(1).charFormat().fontPointSize(), 16.0);
        QCOMPARE(document->findBlockByNumber(3).text(), QString());
        QCOMPARE(document->findBlockByNumber(3).charFormat().fontPointSize(), 12.0);
    }

    void survivesMalformedInput_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text"); // null: any text will do

        // Empty input must just produce a document without failing.
        QTest::newRow("empty") << QByteArray() << QString();
        // Groups left open at the end still yield their text.
        QTest::newRow("unclosed groups") << QByteArray(R"({\rtf1 a{\b b)") << u"ab"_qs;
        // Closing braces before any group has opened are skipped.
        QTest::newRow("extra closing braces first") << QByteArray(R"(}}{\rtf1 a})") << u"a"_qs;
        QTest::newRow("lone backslash at the end") << QByteArray(R"({\rtf1 a\)") << u"a"_qs;
        QTest::newRow("truncated control word") << QByteArray(R"({\rtf1 a\fs)") << u"a"_qs;
        // A minus sign with no digits after it is kept as text.
        QTest::newRow("truncated negative parameter") << QByteArray(R"({\rtf1 a\u-)") << u"a-"_qs;
        QTest::newRow("truncated hex escape") << QByteArray(R"({\rtf1 a\')") << u"a"_qs;
        // A \' escape with only one hex digit before the brace yields no character.
        QTest::newRow("one hex digit is dropped") << QByteArray(R"({\rtf1 a\'4})") << u"a"_qs;
        // An escape followed by non-hex characters yields nothing, and those characters are then
        // read as text.
        QTest::newRow("bad hex digits") << QByteArray(R"({\rtf1 a\'zzb})") << u"azzb"_qs;
        QTest::newRow("huge parameters") << QByteArray(R"({\rtf1\fs99999999999999999999 a\u99999999999999 b\cf-99999999999 c})")
                                         << u"a\uFFFDc"_qs;
        QTest::newRow("huge stand-in count") << QByteArray(R"({\rtf1{\uc99999999999\u233 abc}d})") << u"\u00E9d"_qs;
        // A \bin length past the input takes the rest of the input as binary data.
        QTest::newRow("binary length past the end") << QByteArray(R"({\rtf1 a\bin999999999999 bc)") << u"a"_qs;
        // A negative length takes no bytes, so b is read as text.
        QTest::newRow("negative binary length") << QByteArray(R"({\rtf1 a\bin-5 b})") << u"ab"_qs;
        // A control word of 100000 letters is dropped like any unknown word.
        QTest::newRow("very long control word") << QByteArray("{\\rtf1 a\\" + QByteArray(100000, 'x') + " b}") << u"ab"_qs;
        QTest::newRow("very long parameter") << QByteArray("{\\rtf1 a\\fs" + QByteArray(100000, '9') + " b}") << u"ab"_qs;
        // 100000 groups nested and closed again still yield a followed by b.
        QTest::newRow("deep nesting") << QByteArray("{\\rtf1 " + QByteArray(100000, '{') + "a" + QByteArray(100000, '}') + "b}")
                                      << u"ab"_qs;
        QTest::newRow("deep nesting never closed") << QByteArray("{\\rtf1 " + QByteArray(100000, '{') + "a") << u"a"_qs;
        // With the font table never closed any text is accepted; reading must only finish.
        QTest::newRow("font table never closed") << QByteArray(R"({\rtf1{\fonttbl{\f0 Arial;)") << QString();
        // A colour component beyond int range must not stop the later text.
        QTest::newRow("colour table entry past int") << QByteArray(R"({\rtf1{\colortbl\red99999999999;}\cf0 a})") << u"a"_qs;
        // The fixed seed 77 gives the same bytes on every run. bounded(15) picks among the 15
        // characters of the literal, leaving out its terminating NUL.
        QByteArray noise(20000, '\0');
        QRandomGenerator random(77);
        for (char &c : noise)
            c = "{}\\ab'*019-;\r\n\xE9"[random.bounded(15)];
        QTest::newRow("random RTF-like bytes") << "{\\rtf1 " + noise << QString();
    }

    void survivesMalformedInput()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        const auto document = read(rtf);
        // A null expected text only checks that reading finishes.
        if (!text.isNull())
            QCOMPARE(paragraphs(*document), text);
    }

    void formattingInsideTooDeepGroupsStaysInside()
    {
        // A thousand groups deep, bold set at the innermost level must still apply to x and be
        // gone once all the groups are closed.
        const QByteArray deep = QByteArray(1000, '{') + R"(\b x)" + QByteArray(1000, '}');
        const auto document = read(R"({\rtf1 )" + deep + " y}");
        QCOMPARE(paragraphs(*document), QStringLiteral("x y"));
        QVERIFY(formatOf(*document, QStringLiteral("x")).fontWeight() >= QFont::Bold);
        QCOMPARE(formatOf(*document, QStringLiteral("y")).fontWeight(), int(QFont::Normal));
    }

    void readingReplacesTheDocument()
    {
        QTextDocument document;
        document.setPlainText(QStringLiteral("old\ntext"));
        // Reading into a document that already has text replaces that text rather than appending
        // to it.
        tk::readRtf(R"({\rtf1 new})", &document);
        QCOMPARE(paragraphs(document), QStringLiteral("new"));
    }

    void readsAHelpDocument()
    {
        // The CR LF pairs between source lines add no text, as the escapes rows show.
        const QByteArray crlf = "\r\n";
        const QByteArray company = "Maker Inc";
        const QByteArray card = "XB-4";
        QByteArray rtf;
        // Here the colour table's first entry is a real colour, so \cf0 sets dark grey (64, 64,
        // 64) for the body text.
        rtf += R"({\rtf1\ansi\ansicpg1252\deff0\deflang1033{\fonttbl{\f0\fswiss\fprq2\fcharset0 Verdana;}})"
               R"({\colortbl\red64\green64\blue64;\red255\green255\blue64;\red64\green64\blue255;\red255\green64\blue64;})"
               R"(\viewkind4\uc1\pard\f0\fs32\cf0)" + crlf + R"({\b )";
        rtf += company + " " + card + " Series";
        // After the bold 16-point title, \fs24 sets 12 points for the rest of the text.
        rtf += R"( Settings Program}\par\par\fs24)" + crlf;
        rtf += R"(This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.\par\par)" + crlf;
        rtf += R"({\cf1\fs24\b Yellow circles} provide information on configuring jumpers and switches.\par\par)" + crlf;
        rtf += R"({\cf2\fs24\b Blue circles} are informational only. They provide information on standard and optional features of the product family.\par\par)" + crlf;
        rtf += R"({\cf3\fs24\b Red circles} handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed. )";
        rtf += R"(Repeat the {\cf1 setup circles} (using the same settings) to configure this program, then perform the {\cf3 calibration circles}.\par\par)" + crlf;
        rtf += R"(Mouse over the highlight circles to see configuration or information popups for {\cf1 setup}, {\cf2 features}, and {\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. )";
        rtf += R"(You can have all or as many of these popups onscreen at the same time as you desire.\par\par)" + crlf;
        // Of the two spaces after \emdash, one stays in the text.
        rtf += R"({\fs32\b Note:} Make sure to set the jumpers for each option group \emdash  the configuration options for each port are handled identically; )";
        rtf += R"(this program only shows the setup once, but you need to perform this setup for each group of options on your device.\par\par)" + crlf;
        rtf += "To see a list of " + card + " cards installed, click \"Display " + card + " Cards Installed\" under the File menu.\\par\\par" + crlf;
        rtf += "}";

        const auto document = read(rtf);
        // Every text paragraph ends with \par\par, leaving an empty paragraph after it. After the
        // last one the final \par adds no further paragraph, so eight texts and eight empty
        // paragraphs alternate.
        const QStringList expected{
            u"Maker Inc XB-4 Series Settings Program"_qs,
            QString(),
            u"This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program."_qs,
            QString(),
            u"Yellow circles provide information on configuring jumpers and switches."_qs,
            QString(),
            u"Blue circles are informational only. They provide information on standard and optional features of the product family."_qs,
            QString(),
            u"Red circles handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed. Repeat the setup circles (using the same settings) to configure this program, then perform the calibration circles."_qs,
            QString(),
            u"Mouse over the highlight circles to see configuration or information popups for setup, features, and calibration. Click a highlight circle to make its popup remain on-screen. You can have all or as many of these popups onscreen at the same time as you desire."_qs,
            QString(),
            u"Note: Make sure to set the jumpers for each option group \u2014 the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device."_qs,
            QString(),
            u"To see a list of XB-4 cards installed, click \"Display XB-4 Cards Installed\" under the File menu."_qs,
            QString(),
        };
        QCOMPARE(paragraphs(*document).split(QLatin1Char('\n')), expected);

        const QColor body(64, 64, 64);
        const QColor yellow(255, 255, 64);
        const QColor blue(64, 64, 255);
        const QColor red(255, 64, 64);
        // after names text that comes before the wanted occurrence. Words such as features and
        // calibration first appear earlier in body-coloured text.
        struct Expectation
        {
            QString after; // the text is looked for after this one
            QString text;
            bool bold;
            double points;
            QColor colour;
        };
        const QList<Expectation> looks{
            {{}, u"Maker Inc XB-4 Series Settings Program"_qs, true, 16, body},
            {{}, u"This program will help you"_qs, false, 12, body},
            {{}, u"Yellow circles"_qs, true, 12, yellow},
            {{}, u" provide information"_qs, false, 12, body},
            {{}, u"Blue circles"_qs, true, 12, blue},
            {{}, u"Red circles"_qs, true, 12, red},
            {{}, u"setup circles"_qs, false, 12, yellow},
            {{}, u" (using the same settings)"_qs, false, 12, body},
            {{}, u"calibration circles"_qs, false, 12, red},
            {u"popups for "_qs, u"setup"_qs, false, 12, yellow},
            {u"popups for "_qs, u", "_qs, false, 12, body},
            {u"popups for "_qs, u"features"_qs, false, 12, blue},
            {u"features, and "_qs, u"calibration"_qs, false, 12, red},
            {{}, u"Note:"_qs, true, 16, body},
            {{}, u" Make sure"_qs, false, 12, body},
            {{}, u"\u2014"_qs, false, 12, body},
        };
        for (const Expectation &look : looks) {
            int from = 0;
            if (!look.after.isEmpty()) {
                const QTextCursor anchor = document->find(look.after);
                QVERIFY2(!anchor.isNull(), qPrintable(look.after));
                // from is set to the end of the anchor text, so formatOf finds the next
                // occurrence.
                from = anchor.selectionEnd();
            }
            const QTextCharFormat format = formatOf(*document, look.text, from);
            QVERIFY2((format.fontWeight() >= QFont::Bold) == look.bold, qPrintable(look.text));
            QVERIFY2(format.fontPointSize() == look.points, qPrintable(look.text));
            QVERIFY2(colourOf(format) == look.colour, qPrintable(look.text));
            // Every run uses the single Verdana entry, whose \fswiss gives the SansSerif hint.
            QVERIFY2(::family(format) == u"Verdana"_qs, qPrintable(look.text));
            QVERIFY2(format.fontStyleHint() == QFont::SansSerif, qPrintable(look.text));
        }
    }

    void richEditShowsADocument()
    {
        TRichEdit edit;
        // The view starts read-only, with a vertical scroll bar always shown, none horizontal, and
        // a white background.
        QVERIFY(edit.isReadOnly());
        QCOMPARE(edit.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(edit.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(edit.Color(), tk::clWhite);
        QCOMPARE(edit.viewport()->palette().color(edit.viewport()->backgroundRole()), QColor(Qt::white));

        // LoadRtf reads into the view's own document.
        edit.LoadRtf(R"({\rtf1{\colortbl;\red255\green0\blue0;}first\par {\cf1 second}})");
        QCOMPARE(paragraphs(*edit.document()), QStringLiteral("first\nsecond"));
        QCOMPARE(colourOf(formatOf(*edit.document(), QStringLiteral("second"))), QColor(255, 0, 0));
        // A second LoadRtf replaces the first document.
        edit.LoadRtf(R"({\rtf1 again})");
        QCOMPARE(edit.toPlainText(), QStringLiteral("again"));

        // setColor also sets the viewport's background-role colour and turns on background
        // filling, so the colour is really painted.
        edit.setColor(tk::rgb(221, 221, 221));
        QCOMPARE(edit.Color(), tk::rgb(221, 221, 221));
        QCOMPARE(edit.viewport()->palette().color(edit.viewport()->backgroundRole()), QColor(221, 221, 221));
        QVERIFY(edit.viewport()->autoFillBackground());

        // A document longer than the view is shown from its top.
        edit.resize(200, 100);
        edit.show();
        // Forty paragraphs need more than 100 pixels of height, so the scroll bar gets a range.
        // The view and the cursor must still be at the start.
        edit.LoadRtf("{\\rtf1 " + QByteArray("line\\par ").repeated(40) + "end}");
        QVERIFY(edit.verticalScrollBar()->maximum() > 0);
        QCOMPARE(edit.verticalScrollBar()->value(), 0);
        QCOMPARE(edit.textCursor().position(), 0);

        // The colour is what the view paints behind the text.
        edit.LoadRtf(R"({\rtf1 })");
        // With an empty document the middle of the viewport shows only the background. grab
        // renders the viewport, so the pixel read is the colour actually painted.
        const QImage shot = edit.viewport()->grab().toImage();
        QCOMPARE(QColor(shot.pixel(shot.width() / 2, shot.height() / 2)), QColor(221, 221, 221));
    }
};

QTEST_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"
