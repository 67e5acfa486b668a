// SPDX-License-Identifier: MIT
#include "toolkit/input/rtfreader.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace tk {

namespace {

// Deeper groups are read on, but their formatting is no longer undone at their end: the stack
// stays bounded whatever the input.
constexpr int maxGroupDepth = 256;
// Sizes are kept in half-points, as RTF's \fs gives them; format() halves them, so 24 is 12
// points.
constexpr int defaultFontSize = 24; // half-points
constexpr int maxFontSize = 3276;   // half-points; larger sizes are clamped
// Digit accumulation is clamped here, so value * 10 never overflows and the signed result always
// fits an int.
constexpr qint64 maxParameter = 1000000000;

// Where plain characters go: visible text, a font-table entry name, a colour-table separator, or
// nowhere.
enum class Destination { Text, FontTable, ColorTable, Skip };

// What a control word does; words not in the table are skipped.
enum class Word {
    Bold, Italic, Underline, UnderlineNone, FontSize, Colour, Font, Plain, Par, Pard, Line, Tab,
    EmDash, EnDash, Bullet, LQuote, RQuote, LDblQuote, RDblQuote, Unicode, UnicodeSkip,
    DefaultFont, FontTable, ColourTable, Red, Green, Blue, FontFamily, Bin, SkipDestination,
};

// The table is built once, on the first call, and then shared by every Reader.
const QHash<QByteArray, Word> &words()
{
    static const QHash<QByteArray, Word> table = [] {
        QHash<QByteArray, Word> t{
            {"b", Word::Bold},           {"i", Word::Italic},           {"ul", Word::Underline},
            {"ulnone", Word::UnderlineNone}, {"fs", Word::FontSize},    {"cf", Word::Colour},
            {"f", Word::Font},           {"plain", Word::Plain},        {"par", Word::Par},
            {"pard", Word::Pard},        {"line", Word::Line},          {"tab", Word::Tab},
            {"emdash", Word::EmDash},    {"endash", Word::EnDash},      {"bullet", Word::Bullet},
            {"lquote", Word::LQuote},    {"rquote", Word::RQuote},      {"ldblquote", Word::LDblQuote},
            {"rdblquote", Word::RDblQuote}, {"u", Word::Unicode},       {"uc", Word::UnicodeSkip},
            {"deff", Word::DefaultFont}, {"fonttbl", Word::FontTable},
            {"colortbl", Word::ColourTable}, {"red", Word::Red},         {"green", Word::Green},
            {"blue", Word::Blue},        {"bin", Word::Bin},
        };
        // Every font-family word maps to the same Word; familyHint later tells them apart by name.
        for (const char *family : {"fnil", "froman", "fswiss", "fmodern", "fscript", "fdecor", "ftech", "fbidi"})
            t.insert(family, Word::FontFamily);
        // Destinations whose content is not part of the visible text.
        for (const char *destination :
             {"info", "stylesheet", "pict", "header", "headerl", "headerr", "headerf", "footer", "footerl",
              "footerr", "footerf", "footnote", "annotation", "atnid", "atnauthor", "object", "objdata",
              "fldinst", "xe", "tc", "txe", "rxe", "private", "themedata", "colorschememapping",
              "latentstyles", "datastore", "listtable", "listoverridetable", "rsidtbl", "generator",
              "filetbl", "revtbl", "xmlnstbl", "mmathPr", "bkmkstart", "bkmkend", "comment", "author",
              "operator", "title", "subject", "keywords", "doccomm", "company", "nonshppict", "shppict",
              "userprops", "pgdsctbl", "protusertbl", "fchars", "lchars", "template", "fontemb",
              "fontfile", "falt", "panose"})
            t.insert(destination, Word::SkipDestination);
        return t;
    }();
    return table;
}

// Windows-1252 between 0x80 and 0x9F; elsewhere it equals Latin-1. The five unassigned bytes keep
// their own values, as Windows maps them.
const char16_t cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

struct FontEntry
{
    QString name;
    QFont::StyleHint hint = QFont::AnyStyle;
};

// The group-scoped reading state: openGroup saves a copy and closeGroup restores it, so formatting
// set inside braces ends with them.
struct State
{
    Destination destination = Destination::Text;
    // Any other value is a font-table number; format() ignores numbers missing from the table.
    int font = -1; // -1: the document's default font
    int size = defaultFontSize;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // An index into m_colours; negative or out-of-range indexes leave the colour unset.
    int colour = 0;
    int unicodeSkip = 1;

    // Destination and unicodeSkip are left out because they do not change how text looks; only a
    // change of look splits a text run.
    bool sameLook(const State &o) const
    {
        return font == o.font && size == o.size && bold == o.bold && italic == o.italic
               && underline == o.underline && colour == o.colour;
    }
};

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads in a single pass, building runs of equally formatted text and inserting each run through
// one cursor; it keeps only a reference to the data, which must outlive it.
class Reader
{
public:
    Reader(const QByteArray &rtf, QTextDocument *document) : m_data(rtf), m_cursor(document) {}

    void run()
    {
        m_cursor.beginEditBlock();
        while (m_pos < m_data.size()) {
            // m_pos already points past c, so readControl starts at the character after the
            // backslash.
            const char c = m_data[m_pos++];
            if (c == '{') {
                openGroup();
            } else if (c == '}') {
                // Bytes after the brace that closes the outermost group are ignored.
                if (!closeGroup())
                    break;
            } else if (c == '\\') {
                readControl();
            } else if (c != '\r' && c != '\n') {
                if (consumeSkipped())
                    continue;
                character(decode(uchar(c)));
            }
        }
        // The last run is inserted before the edit block ends, so the whole document becomes one
        // undo step.
        flush();
        m_cursor.endEditBlock();
    }

private:
    // Groups

    void openGroup()
    {
        m_skip = 0;
        m_opened = true;
        // Past the depth limit an open is only counted; its close then restores nothing, so, for
        // example, a bold switch inside such a group stays on after it.
        if (m_stack.size() >= maxGroupDepth)
            ++m_overflow;
        else
            m_stack.append(m_state);
    }

    // Returns false when the outermost group has ended: the document is complete.
    bool closeGroup()
    {
        m_skip = 0;
        // Uncounted closes pair with the uncounted opens first, since those are the innermost
        // groups.
        if (m_overflow > 0) {
            --m_overflow;
            return true;
        }
        if (m_stack.isEmpty())
            return !m_opened; // a stray brace before any group is ignored
        // A last font entry without its closing semicolon is still kept.
        if (m_state.destination == Destination::FontTable)
            commitFont();
        m_state = m_stack.takeLast();
        // Closing the outermost group empties the stack and ends the document.
        return !m_stack.isEmpty();
    }

    // Control words and symbols

    void readControl()
    {
        if (m_pos >= m_data.size())
            return; // a lone backslash at the end
        const char c = m_data[m_pos];
        if (!isLetter(c)) {
            ++m_pos;
            controlSymbol(c);
            return;
        }
        const qsizetype start = m_pos;
        while (m_pos < m_data.size() && isLetter(m_data[m_pos]))
            ++m_pos;
        const QByteArray word = m_data.mid(start, m_pos - start);

        bool negative = false;
        if (m_pos + 1 < m_data.size() && m_data[m_pos] == '-' && isDigit(m_data[m_pos + 1])) {
            negative = true;
            ++m_pos;
        }
        bool hasParameter = false;
        qint64 value = 0;
        while (m_pos < m_data.size() && isDigit(m_data[m_pos])) {
            hasParameter = true;
            value = qMin(value * 10 + (m_data[m_pos] - '0'), maxParameter);
            ++m_pos;
        }
        // Only one space is consumed: "\b  x" shows one space before x.
        if (m_pos < m_data.size() && m_data[m_pos] == ' ')
            ++m_pos; // the delimiter belongs to the word
        controlWord(word, hasParameter, int(negative ? -value : value));
    }

    void controlSymbol(char c)
    {
        if (c == '\'') {
            int value = 0;
            int digits = 0;
            // At most two hex digits are read; "\'e9" gives byte 0xE9.
            while (digits < 2 && m_pos < m_data.size() && hexValue(m_data[m_pos]) >= 0) {
                value = value * 16 + hexValue(m_data[m_pos++]);
                ++digits;
            }
            if (digits < 2 || consumeSkipped())
                return;
            character(decode(uchar(value)));
            return;
        }
        if (c == '*') {
            // Marks the rest of the group as an ignorable destination; closing the group restores
            // the previous destination.
            m_state.destination = Destination::Skip;
            return;
        }
        if (consumeSkipped())
            return;
        switch (c) {
        case '\\':
        case '{':
        case '}': character(QString(QLatin1Char(c))); break;
        case '~': character(QString(QChar(0x00A0))); break;
        case '-': character(QString(QChar(0x00AD))); break;
        case '_': character(QString(QChar(0x2011))); break;
        // A backslash before a line break is a paragraph mark.
        case '\r':
        case '\n': paragraph(); break;
        default: break; // other symbols carry no text
        }
    }

    void controlWord(const QByteArray &name, bool hasParameter, int parameter)
    {
        const auto found = words().constFind(name);
        if (found == words().constEnd()) {
            consumeSkipped();
            return;
        }
        const Word word = found.value();
        // Checked before the destination test, so binary data inside an ignored group is still
        // stepped over; a missing, zero or negative count skips nothing, and a count past the end
        // stops at the end.
        if (word == Word::Bin) {
            // Raw bytes follow and must not be read as RTF, whatever the destination.
            if (hasParameter && parameter > 0)
                m_pos += qMin<qsizetype>(parameter, m_data.size() - m_pos);
            return;
        }
        // Inside an ignored group every word, even one that would change the destination, has no
        // effect.
        if (m_state.destination == Destination::Skip)
            return;
        if (consumeSkipped())
            return;
        // "\b" and "\b1" turn bold on; "\b0" turns it off.
        const bool on = !hasParameter || parameter != 0;

        switch (word) {
        case Word::Bold: m_state.bold = on; break;
        case Word::Italic: m_state.italic = on; break;
        case Word::Underline: m_state.underline = on; break;
        case Word::UnderlineNone: m_state.underline = false; break;
        case Word::FontSize:
            // "\fs" alone, "\fs0" or "\fs-4" give the default 24; "\fs5000" is clamped to 3276.
            m_state.size = hasParameter && parameter > 0 ? qMin(parameter, maxFontSize) : defaultFontSize;
            break;
        case Word::Colour: m_state.colour = hasParameter ? parameter : 0; break;
        case Word::Font:
            // Inside the font table \f begins a new entry, committing the previous one in case it
            // lacked a semicolon.
            if (m_state.destination == Destination::FontTable) {
                commitFont();
                m_fontNumber = hasParameter ? parameter : 0;
                m_fontHint = QFont::AnyStyle;
            } else if (m_state.destination == Destination::Text) {
                m_state.font = hasParameter ? parameter : 0;
            }
            break;
        case Word::FontFamily:
            if (m_state.destination == Destination::FontTable)
                m_fontHint = familyHint(name);
            break;
        case Word::Plain: {
            const State plain;
            m_state.font = plain.font;
            m_state.size = plain.size;
            m_state.bold = plain.bold;
            m_state.italic = plain.italic;
            m_state.underline = plain.underline;
            m_state.colour = plain.colour;
            break;
        }
        case Word::Par: paragraph(); break;
        case Word::Pard: break; // no paragraph properties are kept
        case Word::Line: character(QString(QChar::LineSeparator)); break;
        case Word::Tab: character(QStringLiteral("\t")); break;
        case Word::EmDash: character(QString(QChar(0x2014))); break;
        case Word::EnDash: character(QString(QChar(0x2013))); break;
        case Word::Bullet: character(QString(QChar(0x2022))); break;
        case Word::LQuote: character(QString(QChar(0x2018))); break;
        case Word::RQuote: character(QString(QChar(0x2019))); break;
        case Word::LDblQuote: character(QString(QChar(0x201C))); break;
        case Word::RDblQuote: character(QString(QChar(0x201D))); break;
        case Word::Unicode:
            if (hasParameter) {
                // Code points above 32767 are written as negative numbers: -4064 becomes 61472;
                // anything outside 0 to 0xFFFF becomes U+FFFD.
                const int code = parameter < 0 ? parameter + 65536 : parameter;
                character(QString(QChar(code >= 0 && code <= 0xFFFF ? char16_t(code) : char16_t(0xFFFD))));
                m_skip = m_state.unicodeSkip;
            }
            break;
        // A negative count is read as 0: no fallback characters follow.
        case Word::UnicodeSkip: m_state.unicodeSkip = hasParameter ? qMax(parameter, 0) : 1; break;
        case Word::DefaultFont: m_defaultFont = hasParameter ? parameter : 0; break;
        case Word::FontTable:
            // The destination lasts until the group that holds the table closes.
            m_state.destination = Destination::FontTable;
            m_fontNumber = -1;
            m_fontName.clear();
            break;
        case Word::ColourTable:
            m_state.destination = Destination::ColorTable;
            // -1 marks a component not given since the last separator.
            m_red = m_green = m_blue = -1;
            break;
        // A missing parameter reads as 0; values are clamped to 0 to 255.
        case Word::Red: m_red = qBound(0, parameter, 255); break;
        case Word::Green: m_green = qBound(0, parameter, 255); break;
        case Word::Blue: m_blue = qBound(0, parameter, 255); break;
        case Word::SkipDestination: m_state.destination = Destination::Skip; break;
        case Word::Bin: break;
        }
    }

    // Family words without a matching hint, such as "fnil" or "ftech", give AnyStyle.
    static QFont::StyleHint familyHint(const QByteArray &family)
    {
        if (family == "froman")
            return QFont::Serif;
        if (family == "fswiss")
            return QFont::SansSerif;
        if (family == "fmodern")
            return QFont::TypeWriter;
        if (family == "fscript")
            return QFont::Cursive;
        if (family == "fdecor")
            return QFont::Decorative;
        return QFont::AnyStyle;
    }

    // After \uN the next characters are its stand-ins for readers without Unicode; drops one.
    bool consumeSkipped()
    {
        // Each call drops one fallback character while any remain, returning true so the caller
        // discards it.
        if (m_skip <= 0)
            return false;
        --m_skip;
        return true;
    }

    QString decode(uchar byte) const
    {
        // Bytes are read in Windows-1252 whatever \ansicpg says: it is the code page of the
        // documents this program shows, and a byte is never dropped.
        if (byte >= 0x80 && byte <= 0x9F)
            return QString(QChar(cp1252High[byte - 0x80]));
        // Bytes outside 0x80 to 0x9F map to the code point of the same value.
        return QString(QChar(byte));
    }

    // Text, by destination

    void character(const QString &text)
    {
        switch (m_state.destination) {
        case Destination::Text:
            // A change of look ends the current run, so each inserted run carries a single format
            // taken from its first character.
            if (!m_pending.isEmpty() && !m_pendingState.sameLook(m_state))
                flush();
            if (m_pending.isEmpty())
                m_pendingState = m_state;
            m_pending += text;
            break;
        case Destination::FontTable:
            // A semicolon ends an entry; an escaped "\'3b" decodes to the same text and ends it
            // too.
            if (text == QLatin1String(";"))
                commitFont();
            else
                m_fontName += text;
            break;
        case Destination::ColorTable:
            if (text == QLatin1String(";")) {
                // Each separator appends one entry, so entries are numbered from 0 in order:
                // "{\colortbl;\red255\green0\blue0;}" gives 0 no colour and 1 red; a partly given
                // colour takes 0 for the missing parts.
                m_colours.append(m_red < 0 && m_green < 0 && m_blue < 0
                                     ? QColor()
                                     : QColor(qMax(m_red, 0), qMax(m_green, 0), qMax(m_blue, 0)));
                m_red = m_green = m_blue = -1;
            }
            break;
        case Destination::Skip: break;
        }
    }

    void commitFont()
    {
        // Entries without a number or a name are dropped; a repeated number replaces the earlier
        // entry.
        const QString name = m_fontName.trimmed();
        m_fontName.clear();
        if (m_fontNumber >= 0 && !name.isEmpty())
            m_fonts.insert(m_fontNumber, FontEntry{name, m_fontHint});
    }

    // A paragraph mark ends the current paragraph; the next paragraph only begins when something
    // follows, so a final mark leaves no empty paragraph behind.
    void paragraph()
    {
        // Paragraph marks inside the font or colour table are ignored.
        if (m_state.destination != Destination::Text)
            return;
        flush();
        // The block for an earlier mark is inserted only now, so "a\par\par b" gives "a", an empty
        // paragraph, then "b", while "a\par" alone adds nothing.
        beginParagraph(format(m_state));
        m_paragraphPending = true;
    }

    void beginParagraph(const QTextCharFormat &look)
    {
        if (m_paragraphPending) {
            m_cursor.insertBlock(QTextBlockFormat(), look);
            m_paragraphPending = false;
        } else if (m_cursor.block().length() <= 1) {
            m_cursor.setBlockCharFormat(look);
        }
    }

    void flush()
    {
        if (m_pending.isEmpty())
            return;
        const QTextCharFormat look = format(m_pendingState);
        beginParagraph(look);
        m_cursor.insertText(m_pending, look);
        m_pending.clear();
    }

    QTextCharFormat format(const State &state) const
    {
        QTextCharFormat look;
        // A state with no font of its own uses the \deff font; a number missing from the table
        // leaves the family unset.
        const auto font = m_fonts.constFind(state.font >= 0 ? state.font : m_defaultFont);
        if (font != m_fonts.constEnd()) {
            look.setFontFamilies({font->name});
            look.setFontStyleHint(font->hint);
        }
        look.setFontPointSize(state.size / 2.0);
        look.setFontWeight(state.bold ? QFont::Bold : QFont::Normal);
        look.setFontItalic(state.italic);
        look.setFontUnderline(state.underline);
        // An invalid table entry, from a separator without components, leaves the default text
        // colour.
        if (state.colour >= 0 && state.colour < m_colours.size() && m_colours[state.colour].isValid())
            look.setForeground(m_colours[state.colour]);
        return look;
    }

    const QByteArray &m_data;
    qsizetype m_pos = 0;
    QTextCursor m_cursor;

    State m_state;
    QList<State> m_stack;
    // Group opens past the depth limit that were counted but not pushed.
    int m_overflow = 0;
    bool m_opened = false;
    int m_skip = 0;

    int m_defaultFont = 0;
    QHash<int, FontEntry> m_fonts;
    // -1 until a \f in the font table begins an entry.
    int m_fontNumber = -1;
    QString m_fontName;
    QFont::StyleHint m_fontHint = QFont::AnyStyle;
    QList<QColor> m_colours;
    int m_red = -1;
    int m_green = -1;
    int m_blue = -1;

    // Text of one look not yet inserted; batching it avoids an insertion per character.
    QString m_pending;
    State m_pendingState;
    // A paragraph mark has been read but its block not yet inserted.
    bool m_paragraphPending = false;
};

} // namespace

void readRtf(const QByteArray &rtf, QTextDocument *document)
{
    // The document is cleared first, so even empty or unreadable input replaces the old content.
    document->clear();
    Reader(rtf, document).run();
}

} // namespace tk
