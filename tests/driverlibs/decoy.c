// SPDX-License-Identifier: MIT
// A planted library under the driver library's name, left in a directory that must never be searched.
// Being loaded at all is the fault, so it announces itself on stderr as soon as it is mapped.
#include <unistd.h>

static const char marker[] = "decoy ZOZIVO.dll loaded\n";

__attribute__((constructor)) static void announce(void)
{
    ssize_t written = write(2, marker, sizeof marker - 1);
    (void)written;
}

int GetNumCards(void) { return 666; }
