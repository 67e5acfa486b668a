// SPDX-License-Identifier: MIT
// LLZOZIVO: the run-time binding of the maker's driver library "ZOZIVO.dll". The library is loaded by
// its file name when a caller asks for it, and its 33 entry points are looked up by their export
// names, so the program runs without the library. References stay empty until a binding attempt fills
// them; a name the library does not export leaves its reference empty. Once an attempt has found all
// 33 names the binding is kept for the rest of the run; the library is never unloaded. Only
// GetNumCards is called by this program. Used from the user-interface thread only.
#pragma once

#include <QtGlobal>
#include <array>

namespace LLZOZIVO {

// GetNumCards: the number of installed cards; 0 or less means none.
using TGetNumCards = qint32 (*)();
// The type of every other entry point: nothing here calls them, so their argument lists and results
// are not fixed; cast to the real type before calling.
using TDriverEntry = void (*)();

// The entry points after GetNumCards, in the order in which they are looked up.
#define LLZOZIVO_OTHER_ENTRY_POINTS(X)                                                                 \
    X(QueryCardInfo) X(QueryBARBase) X(WaitForIRQ) X(COSWaitForIRQ) X(WDGHandleIRQ) X(AbortRequest)    \
    X(CloseCard) X(WDGInit) X(WDGSetTimeout) X(WDGSetResetDuration) X(WDGPet) X(WDGReadTemp)           \
    X(WDGReadStatus) X(WDGStart) X(WDGStop) X(EmergencyReboot) X(InPortB) X(OutPortB) X(InPort)        \
    X(OutPort) X(InPortL) X(OutPortL) X(InPortDWord) X(OutPortDWord) X(RelInPortB) X(RelOutPortB)      \
    X(RelInPort) X(RelOutPort) X(RelInPortL) X(RelOutPortL) X(RelInPortDWord) X(RelOutPortDWord)

inline constexpr int EntryPointCount = 33;

// Read-only views of the references; LoadDriverLibrary fills them.
extern const TGetNumCards &GetNumCards;
#define LLZOZIVO_DECLARE_ENTRY(name) extern const TDriverEntry &name;
LLZOZIVO_OTHER_ENTRY_POINTS(LLZOZIVO_DECLARE_ENTRY)
#undef LLZOZIVO_DECLARE_ENTRY

// One binding attempt. Returns at once when a previous attempt bound every name; otherwise loads the
// library (adding a hold when it is loaded already) and looks up every name again. When the library
// cannot be loaded the references keep what they held. Nothing is reported to the user.
void LoadDriverLibrary();

// True once an attempt has found all 33 names.
bool DriverLoaded();

// The card count from GetNumCards when that entry point is bound, otherwise 0. Does not bind.
qint32 CardCount();

// An entry point's export name and its reference (nullptr while empty), GetNumCards converted to the
// generic type.
struct TEntryPoint
{
    const char *Name;
    TDriverEntry Address;
};

// Every reference, in the order in which the names are looked up.
std::array<TEntryPoint, EntryPointCount> EntryPoints();

} // namespace LLZOZIVO
