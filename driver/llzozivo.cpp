// SPDX-License-Identifier: MIT
#include "driver/llzozivo.h"

#include "toolkit/platform/library.h"

namespace LLZOZIVO {

namespace {

// GetNumCards has its own typed reference, so the generic table holds one entry fewer; the
// static_assert below checks this count against the macro list.
constexpr int OtherCount = EntryPointCount - 1;

#define LLZOZIVO_NAME(name) #name,
// Stringizing the macro list gives the export names in list order, so OtherNames[i] and others[i]
// always describe the same entry point.
constexpr const char *OtherNames[OtherCount] = {LLZOZIVO_OTHER_ENTRY_POINTS(LLZOZIVO_NAME)};
#undef LLZOZIVO_NAME

TGetNumCards getNumCards = nullptr;
TDriverEntry others[OtherCount] = {};
bool driverLoaded = false;

enum OtherIndex {
// Each name becomes its index: QueryCardInfoIndex is 0, QueryBARBase is 1, and so on.
#define LLZOZIVO_INDEX(name) name##Index,
    LLZOZIVO_OTHER_ENTRY_POINTS(LLZOZIVO_INDEX)
#undef LLZOZIVO_INDEX
    OtherIndexEnd
};
static_assert(OtherIndexEnd == OtherCount, "the binding has 33 entry points");

} // namespace

const TGetNumCards &GetNumCards = getNumCards;
#define LLZOZIVO_DEFINE_ENTRY(name) const TDriverEntry &name = others[name##Index];
LLZOZIVO_OTHER_ENTRY_POINTS(LLZOZIVO_DEFINE_ENTRY)
#undef LLZOZIVO_DEFINE_ENTRY

void LoadDriverLibrary()
{
    if (driverLoaded)
        return;
    // The handle is dropped on purpose: the references point into the library for the rest of the
    // run, so it must never be unloaded.
    void *library = tk::loadLibrary(QStringLiteral("ZOZIVO.dll"));
    if (!library)
        return;
    getNumCards = reinterpret_cast<TGetNumCards>(tk::resolveSymbol(library, "GetNumCards"));
    // One missing export leaves complete false; names that were found still fill their references,
    // and the next call looks everything up again.
    bool complete = getNumCards != nullptr;
    for (int i = 0; i < OtherCount; ++i) {
        others[i] = tk::resolveSymbol(library, OtherNames[i]);
        complete = complete && others[i] != nullptr;
    }
    driverLoaded = complete;
}

bool DriverLoaded() { return driverLoaded; }

qint32 CardCount() { return getNumCards ? getNumCards() : 0; }

std::array<TEntryPoint, EntryPointCount> EntryPoints()
{
    std::array<TEntryPoint, EntryPointCount> table;
    // GetNumCards fills slot 0, so the rest shift by one: table[1] is QueryCardInfo.
    table[0] = {"GetNumCards", reinterpret_cast<TDriverEntry>(getNumCards)};
    for (int i = 0; i < OtherCount; ++i)
        table[i + 1] = {OtherNames[i], others[i]};
    return table;
}

} // namespace LLZOZIVO
