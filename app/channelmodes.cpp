// SPDX-License-Identifier: MIT
#include "app/channelmodes.h"

#include "toolkit/platform/translation.h"

#include <QStringList>

namespace channelmodes {

bool Pattern::closed(Role role) const
{
    switch (role) {
    case Mode: return false; // the mode jumper has a shunt position, not a closed state
    case Tx: return tx;
    case Rx: return rx;
    case Term: return term;
    case TxRxPlus: return txRxPlus;
    case TxRxMinus: return txRxMinus;
    }
    return false;
}

Outcome clickOutcome(Role role, bool closed, SetupCtrls::TJumperState mode, bool groupClosed)
{
    constexpr RoleSet group = roleBit(Rx) | roleBit(TxRxPlus) | roleBit(TxRxMinus);
    switch (role) {
    case Mode:
        // The mode jumper opens every two-pin jumper, whatever the mode was.
        return {mode == jsLeft ? RS232 : mode == jsRight ? RS422 : Disabled, AllRoles};
    case Tx:
        // Opening TX leaves the mode jumper at RS-422/485, where TX closed has put it.
        return closed ? Outcome{RS485FourWire, AllRoles} : Outcome{RS422, AllRoles & ~roleBit(Mode)};
    case Rx:
    case TxRxPlus:
    case TxRxMinus:
        // RX, TxRx+ and TxRx- act as one group; a termination that was closed is opened.
        return {closed ? RS485TwoWire : RS485FourWire, AllRoles};
    case Term:
        // TERM keeps the two-wire group; the mode follows from it.
        if (closed)
            return {groupClosed ? RS485TwoWireTerm : RS485FourWireTerm, AllRoles & ~group};
        return {groupClosed ? RS485TwoWire : RS485FourWire, AllRoles & ~group};
    }
    return {RS232, 0};
}

int rowOf(const Pattern &pattern)
{
    for (int i = 0; i < ModeCount; ++i)
        if (ModeTable[size_t(i)] == pattern)
            return i;
    return -1;
}

namespace {
// The sentence was first the main window's: its texts keep that context in the catalogues.
QString text(const char *source) { return tk::catalogueText("TMainForm", source); }
} // namespace

QString sideName(SetupCtrls::TJumperState state)
{
    switch (state) {
    case jsLeft: return text(QT_TRANSLATE_NOOP("TMainForm", "232 side"));
    case jsRight: return text(QT_TRANSLATE_NOOP("TMainForm", "422/485 side"));
    case jsOpen: break;
    }
    return text(QT_TRANSLATE_NOOP("TMainForm", "open"));
}

QString modeSentence(const QString &modeName, const Pattern &pattern, const std::array<QString, RoleCount> &rowLabels)
{
    QStringList closed;
    for (Role role : TwoPinRoles)
        if (pattern.closed(role))
            closed.append(rowLabels[size_t(role)]);
    QString jumpers;
    if (closed.isEmpty())
        jumpers = text(QT_TRANSLATE_NOOP("TMainForm", "all two-pin jumpers open"));
    else if (closed.size() == 1)
        jumpers = text(QT_TRANSLATE_NOOP("TMainForm", "close %1")).arg(closed.first());
    else
        jumpers = text(QT_TRANSLATE_NOOP("TMainForm", "close %1 and %2"))
                      .arg(closed.mid(0, closed.size() - 1).join(QStringLiteral(", ")), closed.last());
    const QString side = pattern.mode == jsOpen
                             ? text(QT_TRANSLATE_NOOP("TMainForm", "mode jumper open"))
                             : text(QT_TRANSLATE_NOOP("TMainForm", "mode jumper on the %1")).arg(sideName(pattern.mode));
    return text(QT_TRANSLATE_NOOP("TMainForm", "%1: %2, %3.")).arg(modeName, jumpers, side);
}

} // namespace channelmodes
