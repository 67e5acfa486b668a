// SPDX-License-Identifier: MIT
#include "app/channelmodes.h"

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

} // namespace channelmodes
