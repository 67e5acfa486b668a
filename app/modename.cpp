// SPDX-License-Identifier: MIT
#include "app/modename.h"

#include <algorithm>
#include <functional>

namespace app {

namespace {

// One form of one mode's name in one language, normalised, and the full name to show for it.
struct Form
{
    int mode;
    QString form;
    QString name;
};

bool separator(QChar c) { return c.isSpace() || c.category() == QChar::Punctuation_Dash; }

// The name as compared: without spaces and dashes, case folded ("rs485twowiremodeterm").
QString normalisedModeName(const QString &name)
{
    QString out;
    for (const QChar c : name)
        if (!separator(c))
            out.append(c);
    return out.toCaseFolded();
}

// The name without its mode word, where that stands as a word of its own ("RS 485 Two Wire
// Mode-TERM": "RS 485 Two Wire TERM").
QString withoutModeWord(const QString &name, const QString &modeWord)
{
    const QString word = normalisedModeName(modeWord);
    if (word.isEmpty())
        return name;
    QString out;
    QString current;
    const auto flush = [&] {
        if (normalisedModeName(current) != word)
            out += current;
        current.clear();
    };
    for (const QChar c : name) {
        if (separator(c)) {
            flush();
            out += c;
        } else {
            current += c;
        }
    }
    flush();
    return out;
}

// The modes, each once in the order of the forms, whose forms pass `test`, and the name of the
// first such form of each.
struct Modes
{
    std::vector<int> modes;
    QStringList names;
};

Modes modesWhere(const std::vector<Form> &forms, const std::function<bool(const Form &)> &test)
{
    Modes found;
    for (const Form &f : forms) {
        if (!test(f) || std::find(found.modes.begin(), found.modes.end(), f.mode) != found.modes.end())
            continue;
        found.modes.push_back(f.mode);
        found.names.append(f.name);
    }
    return found;
}

// One mode found, or several that it could be, or none.
ModeMatch foundOrAmbiguous(const Modes &found)
{
    if (found.modes.size() == 1)
        return {ModeMatch::Found, found.modes.front(), {}};
    if (found.modes.empty())
        return {};
    return {ModeMatch::Ambiguous, -1, found.names};
}

} // namespace

int editDistance(const QString &a, const QString &b)
{
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    // Three rows of the table: two back (for a swap), one back, this one.
    std::vector<int> before(size_t(m + 1)), previous(size_t(m + 1)), row(size_t(m + 1));
    for (qsizetype j = 0; j <= m; ++j)
        previous[size_t(j)] = int(j);
    for (qsizetype i = 1; i <= n; ++i) {
        row[0] = int(i);
        for (qsizetype j = 1; j <= m; ++j) {
            const int cost = a.at(i - 1) == b.at(j - 1) ? 0 : 1;
            int d = std::min({previous[size_t(j)] + 1, row[size_t(j - 1)] + 1, previous[size_t(j - 1)] + cost});
            if (i > 1 && j > 1 && a.at(i - 1) == b.at(j - 2) && a.at(i - 2) == b.at(j - 1))
                d = std::min(d, before[size_t(j - 2)] + 1);
            row[size_t(j)] = d;
        }
        std::swap(before, previous);
        std::swap(previous, row);
    }
    return previous[size_t(m)];
}

ModeMatch matchMode(const std::vector<ModeNames> &languages, const QString &given)
{
    const QString wanted = normalisedModeName(given);
    if (wanted.isEmpty())
        return {};
    std::vector<Form> forms;
    for (const ModeNames &language : languages) {
        for (int mode = 0; mode < language.names.size(); ++mode) {
            const QString &name = language.names.at(mode);
            forms.push_back({mode, normalisedModeName(name), name});
            const QString shorter = normalisedModeName(withoutModeWord(name, language.modeWord));
            if (!shorter.isEmpty())
                forms.push_back({mode, shorter, name});
        }
    }

    ModeMatch match = foundOrAmbiguous(modesWhere(forms, [&](const Form &f) { return f.form == wanted; }));
    if (match.kind == ModeMatch::Unknown)
        match = foundOrAmbiguous(modesWhere(forms, [&](const Form &f) { return f.form.startsWith(wanted); }));
    if (match.kind != ModeMatch::Unknown)
        return match;

    const int allowed = std::max<int>(1, int(wanted.size()) / 4);
    int nearest = allowed + 1;
    for (const Form &f : forms)
        nearest = std::min(nearest, editDistance(wanted, f.form));
    if (nearest > allowed)
        return {};
    return {ModeMatch::Near, -1, modesWhere(forms, [&](const Form &f) { return editDistance(wanted, f.form) == nearest; }).names};
}

} // namespace app
