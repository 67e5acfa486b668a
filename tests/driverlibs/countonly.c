// SPDX-License-Identifier: MIT
// A stand-in for the maker's driver library that exports GetNumCards and nothing else; it reports
// the count in ZOZIVO_TEST_CARDS.
#include <stdlib.h>

int GetNumCards(void)
{
    const char *cards = getenv("ZOZIVO_TEST_CARDS");
    return cards ? atoi(cards) : 0;
}
