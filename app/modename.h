// SPDX-License-Identifier: MIT
// A mode named on the command line: by its full name or any unambiguous short form of it, in
// English or in the user's language, and when it names none, the modes it was probably meant to be.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace app {

// The modes' names in one language, in the mode list's order, and the word that all of them but
// "Channel Disabled" share and that may be left out ("Mode").
struct ModeNames
{
    QStringList names;
    QString modeWord;
};

struct ModeMatch
{
    enum Kind {
        Found,     // mode is the one named
        Ambiguous, // names: the modes it could stand for
        Near,      // names: the nearest modes, at one and the same distance
        Unknown,   // nothing near
    };
    Kind kind = Unknown;
    int mode = -1;
    QStringList names; // full names, each in the language of the form that matched
};

// The mode that `given` names, trying in turn:
//  1. a full name, or one without its mode word ("RS 422", "rs485 two wire-term"), compared
//     without spaces and dashes and case folded;
//  2. the beginning of exactly one mode's name in either form ("chan", "rs485 four wire mode-t");
//     the beginning of several is Ambiguous ("RS 485");
//  3. the names in either form within a few edits of it (insert, delete, replace or swap two
//     neighbouring letters: one edit for every four letters given, at least one): Near, with those
//     at the smallest distance ("RS 442 Mode" for "RS 422 Mode").
// An exact name wins over the names it begins: "RS 485 Two Wire Mode" is that mode, not also
// "RS 485 Two Wire Mode-TERM". The languages are tried together; where forms of one mode match in
// several, the name is that of the first language given.
ModeMatch matchMode(const std::vector<ModeNames> &languages, const QString &given);

// The edits that turn one string into the other: insertions, deletions, replacements and swaps of
// two neighbouring characters (optimal string alignment).
int editDistance(const QString &a, const QString &b);

} // namespace app
