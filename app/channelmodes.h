// SPDX-License-Identifier: MIT
// The product knowledge of the guide: which jumper pattern puts a channel into which serial mode,
// and what a click on a drawn jumper of each role changes. Plain data and functions: the main
// window's handlers read them and set the drawn jumpers of both jumper sets.
#pragma once

#include "components/setupctrls.h"

#include <QString>
#include <array>

namespace channelmodes {

// The roles of the jumpers of one jumper block.
enum Role { Mode, Tx, Rx, Term, TxRxPlus, TxRxMinus };
constexpr int RoleCount = 6;
using RoleSet = unsigned; // bit (1 << Role)
constexpr RoleSet AllRoles = (1u << RoleCount) - 1;
constexpr RoleSet roleBit(Role role) { return 1u << role; }

// One mode: the mode jumper's shunt and the two-pin jumpers closed (true) or open.
struct Pattern
{
    SetupCtrls::TJumperState mode;
    bool tx, rx, term, txRxPlus, txRxMinus;
    bool closed(Role role) const;
    bool operator==(const Pattern &) const = default;
};

// The mode list's rows, in the order of its items.
enum Index { RS232, RS422, RS485TwoWire, RS485TwoWireTerm, RS485FourWire, RS485FourWireTerm, Disabled };
constexpr int ModeCount = 7;

using SetupCtrls::jsLeft;
using SetupCtrls::jsOpen;
using SetupCtrls::jsRight;
inline constexpr std::array<Pattern, ModeCount> ModeTable{{
    // mode    TX     RX     TERM   TxRx+  TxRx-
    {jsLeft, false, false, false, false, false},  // RS 232 Mode
    {jsRight, false, false, false, false, false}, // RS 422 Mode
    {jsRight, true, true, false, true, true},     // RS 485 Two Wire Mode
    {jsRight, true, true, true, true, true},      // RS 485 Two Wire Mode-TERM
    {jsRight, true, false, false, false, false},  // RS 485 Four Wire Mode
    {jsRight, true, false, true, false, false},   // RS 485 Four Wire Mode-TERM
    {jsOpen, false, false, false, false, false},  // Channel Disabled
}};

// What a click does: set these roles of both jumper sets to this row's pattern, then select the row.
struct Outcome
{
    int row;
    RoleSet roles;
    bool operator==(const Outcome &) const = default;
};

// The outcome of a click on a jumper of `role` whose new state is `closed` (two-pin) or `mode`
// (the mode jumper). TERM keeps the two-wire group as it is and needs its state: `groupClosed`.
Outcome clickOutcome(Role role, bool closed, SetupCtrls::TJumperState mode, bool groupClosed);

// The row whose pattern the given jumpers show, or -1.
int rowOf(const Pattern &pattern);

// The two-pin roles in the order in which the sentence names them.
inline constexpr std::array<Role, 5> TwoPinRoles{Tx, Rx, Term, TxRxPlus, TxRxMinus};

// The words for the mode jumper's shunt position (its three-pin TThreeJumper): "232 side",
// "422/485 side", or "open" without a shunt. In the user's language, also before the application
// object exists. The terminal's drawing says them; a screen reader says the side words as the jumper's
// LeftPairName and RightPairName (TMainForm::NameJumpers), and its own "open"
// (SetupCtrls::shuntPositionText).
QString sideName(SetupCtrls::TJumperState state);

// The sentence that tells how to set a channel to a mode, as a screen reader says it and the card
// and the terminal print it: the mode's name, the two-pin jumpers to close by their row labels
// (indexed by Role) and the mode jumper's side, e.g. "RS 485 Four Wire Mode: close 485TX, mode
// jumper on the 422/485 side." In the user's language.
QString modeSentence(const QString &modeName, const Pattern &pattern, const std::array<QString, RoleCount> &rowLabels);

} // namespace channelmodes
