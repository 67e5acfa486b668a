// SPDX-License-Identifier: MIT
// A mode named on the command line: every unambiguous form found, an ambiguous one refused with its
// candidates, a typo answered with the nearest names, in English and beside another language.
#include "app/channelmodes.h"
#include "app/modename.h"

#include <QtTest>

using app::ModeMatch;
using namespace channelmodes;

// Needed so the match kind can be a QTest data column.
Q_DECLARE_METATYPE(ModeMatch::Kind)

namespace {

// The names in their fixed order, then the word that may be left out; expected lists of candidates
// are given in this order.
const app::ModeNames english{{"RS 232 Mode", "RS 422 Mode", "RS 485 Two Wire Mode", "RS 485 Two Wire Mode-TERM",
                              "RS 485 Four Wire Mode", "RS 485 Four Wire Mode-TERM", "Channel Disabled"},
                             "Mode"};
// The German names in the same order, with its own word that may be left out.
const app::ModeNames german{{"RS 232 Modus", "RS 422 Modus", "RS 485 Zweidraht-Modus", "RS 485 Zweidraht-Modus-TERM",
                             "RS 485 Vierdraht-Modus", "RS 485 Vierdraht-Modus-TERM", "Kanal abgeschaltet"},
                            "Modus"};

} // namespace

class TestModeName : public QObject
{
    Q_OBJECT
private slots:
    void match_data()
    {
        QTest::addColumn<bool>("inGerman"); // the user's language German (its names first), else English alone
        QTest::addColumn<QString>("given");
        QTest::addColumn<ModeMatch::Kind>("kind");
        QTest::addColumn<int>("mode");          // Found
        QTest::addColumn<QStringList>("names"); // Ambiguous, Near

        // A Found row expects no candidate names.
        const auto found = [](const char *row, bool inGerman, const QString &given, int mode) {
            QTest::newRow(row) << inGerman << given << ModeMatch::Found << mode << QStringList();
        };
        // Every row other than Found expects mode -1 and the given list of names.
        const auto other = [](const char *row, bool inGerman, const QString &given, ModeMatch::Kind kind,
                              const QStringList &names) {
            QTest::newRow(row) << inGerman << given << kind << -1 << names;
        };
        found("as listed", false, "RS 422 Mode", RS422);
        // Case, spaces and dashes do not count, so this is the -TERM two-wire name.
        found("case, spaces and dashes", false, "rs485 two wire mode-term", RS485TwoWireTerm);
        found("no spaces at all", false, "RS485FOURWIREMODE", RS485FourWire);
        found("dashes in place of spaces", false, "rs-232-mode", RS232);
        // An en dash counts as a plain dash.
        found("a typographic dash", false, "RS 485 Four Wire Mode\u2013TERM", RS485FourWireTerm);
        found("extra spaces", false, "  channel   disabled ", Disabled);
        found("without Mode, run together", false, "rs422", RS422);
        found("without Mode, spaced", false, "RS 422", RS422);
        found("without Mode, dashed", false, "RS-422", RS422);
        found("without Mode inside the name", false, "rs485 two wire-term", RS485TwoWireTerm);
        // Both begin "RS 485 Two Wire Mode": the mode named in full is that one.
        found("a full name that begins another", false, "RS 485 Two Wire Mode", RS485TwoWire);
        // Without "mode", this is the whole short name of the two-wire mode and also the start of
        // its -TERM name; the whole name wins.
        found("a short name that begins another", false, "rs485 two wire", RS485TwoWire);
        // A beginning that only one name has is enough.
        found("the beginning of one name", false, "chan", Disabled);
        found("the beginning of one name, long", false, "rs485 four wire mode-t", RS485FourWireTerm);
        found("the beginning of one short name", false, "rs485 four wire t", RS485FourWireTerm);
        found("a name cut short", false, "RS 232 Mod", RS232);
        found("German", true, "rs 485 zweidraht-modus-term", RS485TwoWireTerm);
        found("German without Modus", true, "RS 485 Zweidraht", RS485TwoWire);
        found("the beginning of a German name", true, "kanal", Disabled);
        // English names still match when German is the user's language.
        found("English beside German", true, "rs485 four wire", RS485FourWire);

        // When several names begin with the input, all of them are returned in list order.
        other("the beginning of four", false, "RS 485", ModeMatch::Ambiguous,
              {"RS 485 Two Wire Mode", "RS 485 Two Wire Mode-TERM", "RS 485 Four Wire Mode", "RS 485 Four Wire Mode-TERM"});
        other("the beginning of two", false, "rs485 two", ModeMatch::Ambiguous,
              {"RS 485 Two Wire Mode", "RS 485 Two Wire Mode-TERM"});
        // Every name except "Channel Disabled" begins with r, so the first six are the candidates.
        other("one letter", false, "r", ModeMatch::Ambiguous, english.names.mid(0, 6));
        other("the beginning of two German names", true, "rs485 vier", ModeMatch::Ambiguous,
              {"RS 485 Vierdraht-Modus", "RS 485 Vierdraht-Modus-TERM"});
        // When the input fits both languages, the candidates come from the user's language, which
        // is first in the list.
        other("named in the user's language where both fit", true, "RS 485", ModeMatch::Ambiguous,
              {"RS 485 Zweidraht-Modus", "RS 485 Zweidraht-Modus-TERM", "RS 485 Vierdraht-Modus",
               "RS 485 Vierdraht-Modus-TERM"});
        // "Two" is in no German name, so the English candidates are returned.
        other("named in English where English fits", true, "RS 485 Two", ModeMatch::Ambiguous,
              {"RS 485 Two Wire Mode", "RS 485 Two Wire Mode-TERM"});
        other("a digit wrong", false, "RS 442 Mode", ModeMatch::Near, {"RS 422 Mode"});
        other("a letter left out", false, "chanel disabled", ModeMatch::Near, {"Channel Disabled"});
        other("two letters swapped", false, "rs 485 fuor wire mode", ModeMatch::Near, {"RS 485 Four Wire Mode"});
        other("one too many", false, "RS 232 Mode 2", ModeMatch::Near, {"RS 232 Mode"});
        other("a typo in a short name", false, "rs 442", ModeMatch::Near, {"RS 422 Mode"});
        // With English alone, "Modus" is not a mode word, so the name is only near.
        other("another language's mode word", false, "RS 422 Modus", ModeMatch::Near, {"RS 422 Mode"});
        // Both names are the same distance away, so both are returned, in list order.
        other("two at one distance", false, "rs 22 mode", ModeMatch::Near, {"RS 232 Mode", "RS 422 Mode"});
        other("a German typo", true, "rs 485 zweidrat", ModeMatch::Near, {"RS 485 Zweidraht-Modus"});
        other("too far from any", false, "RS 999 Mode", ModeMatch::Unknown, {});
        other("a number alone", false, "232", ModeMatch::Unknown, {});
        // With the mode word taken away, nothing is left to name a mode.
        other("the mode word alone", false, "Mode", ModeMatch::Unknown, {});
        // With English alone, German names are unknown, not near.
        other("a German name in English", false, "Kanal abgeschaltet", ModeMatch::Unknown, {});
        other("empty", false, "", ModeMatch::Unknown, {});
        // Once dashes are dropped nothing is left, as with empty input.
        other("dashes only", false, "--", ModeMatch::Unknown, {});
    }

    void match()
    {
        QFETCH(bool, inGerman);
        QFETCH(QString, given);
        QFETCH(ModeMatch::Kind, kind);
        QFETCH(int, mode);
        QFETCH(QStringList, names);
        // English alone is passed twice, so matchMode always gets two languages; for German,
        // German comes first as the user's language.
        const std::vector<app::ModeNames> languages = inGerman ? std::vector{german, english} : std::vector{english, english};
        const ModeMatch match = app::matchMode(languages, given);
        QCOMPARE(match.kind, kind);
        QCOMPARE(match.mode, mode);
        QCOMPARE(match.names, names);
    }

    void editDistance_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("distance");
        QTest::newRow("equal") << "rs422" << "rs422" << 0;
        QTest::newRow("both empty") << "" << "" << 0;
        QTest::newRow("from nothing") << "" << "abc" << 3;
        QTest::newRow("to nothing") << "abc" << "" << 3;
        QTest::newRow("one replaced") << "rs442" << "rs422" << 1;
        QTest::newRow("one inserted") << "rs42" << "rs422" << 1;
        // Swapping two neighbouring letters counts as one edit, not two replacements.
        QTest::newRow("neighbours swapped") << "fuor" << "four" << 1;
        QTest::newRow("swapped at the end") << "ab" << "ba" << 1;
        // k to s, e to i, then g added: three edits.
        QTest::newRow("replaced, inserted, replaced") << "kitten" << "sitting" << 3;
        // A swapped pair is not edited again: "ca" to "abc" is not a swap and an insertion.
        QTest::newRow("no edit inside a swap") << "ca" << "abc" << 3;
    }

    // Each pair is checked both ways, so the distance must not depend on argument order.
    void editDistance()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, distance);
        QCOMPARE(app::editDistance(a, b), distance);
        QCOMPARE(app::editDistance(b, a), distance);
    }
};

// Only string functions are tested, so no application object is made.
QTEST_APPLESS_MAIN(TestModeName)
#include "tst_modename.moc"
