// SPDX-License-Identifier: MIT
// What the start-up benchmarks ask Windows: the peak working set, the thread's processor time and the
// memory at this moment.
#include "bench/benchclock.h"

#include <windows.h>
#include <psapi.h>

namespace bench {

namespace {

PROCESS_MEMORY_COUNTERS_EX memoryCounters()
{
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS *>(&counters),
                         sizeof counters);
    return counters;
}

} // namespace

long peakRssKb() { return long(memoryCounters().PeakWorkingSetSize / 1024); }

double threadCpuMs()
{
    FILETIME created, ended, kernel, user;
    if (!GetThreadTimes(GetCurrentThread(), &created, &ended, &kernel, &user))
        return 0;
    const auto ticks = [](const FILETIME &t) { return (ULONGLONG(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
    return double(ticks(kernel) + ticks(user)) / 1e4; // 100 ns ticks
}

void memoryBreakdown()
{
    const PROCESS_MEMORY_COUNTERS_EX counters = memoryCounters();
    std::fprintf(stderr, "working set: %zu KiB, peak %zu KiB; private bytes: %zu KiB\n",
                 size_t(counters.WorkingSetSize / 1024), size_t(counters.PeakWorkingSetSize / 1024),
                 size_t(counters.PrivateUsage / 1024));
}

} // namespace bench
