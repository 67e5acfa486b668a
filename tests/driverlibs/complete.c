// SPDX-License-Identifier: MIT
// A stand-in for the maker's driver library that exports every entry point. GetNumCards reports the
// count in ZOZIVO_TEST_CARDS; every other entry point returns its position in the lookup order
// (2 to 33), so a test can tell which export a reference holds. Built with WITHOUT_LAST it lacks the
// last entry point.
#include <stdlib.h>

int GetNumCards(void)
{
    const char *cards = getenv("ZOZIVO_TEST_CARDS");
    return cards ? atoi(cards) : 0;
}

#define ENTRY(name, position) \
    int name(void) { return position; }

ENTRY(QueryCardInfo, 2)
ENTRY(QueryBARBase, 3)
ENTRY(WaitForIRQ, 4)
ENTRY(COSWaitForIRQ, 5)
ENTRY(WDGHandleIRQ, 6)
ENTRY(AbortRequest, 7)
ENTRY(CloseCard, 8)
ENTRY(WDGInit, 9)
ENTRY(WDGSetTimeout, 10)
ENTRY(WDGSetResetDuration, 11)
ENTRY(WDGPet, 12)
ENTRY(WDGReadTemp, 13)
ENTRY(WDGReadStatus, 14)
ENTRY(WDGStart, 15)
ENTRY(WDGStop, 16)
ENTRY(EmergencyReboot, 17)
ENTRY(InPortB, 18)
ENTRY(OutPortB, 19)
ENTRY(InPort, 20)
ENTRY(OutPort, 21)
ENTRY(InPortL, 22)
ENTRY(OutPortL, 23)
ENTRY(InPortDWord, 24)
ENTRY(OutPortDWord, 25)
ENTRY(RelInPortB, 26)
ENTRY(RelOutPortB, 27)
ENTRY(RelInPort, 28)
ENTRY(RelOutPort, 29)
ENTRY(RelInPortL, 30)
ENTRY(RelOutPortL, 31)
ENTRY(RelInPortDWord, 32)
#ifndef WITHOUT_LAST
ENTRY(RelOutPortDWord, 33)
#endif
