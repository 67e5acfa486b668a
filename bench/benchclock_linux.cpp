// SPDX-License-Identifier: MIT
// What the start-up benchmarks ask Linux: the peak resident set size, the thread's processor time
// and what the resident memory is made of.
#include "bench/benchclock.h"

#include <QByteArray>
#include <cstring>
#include <ctime>
#include <malloc.h>
#include <sys/resource.h>

namespace bench {

long peakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss; // in KiB on Linux
}

double threadCpuMs()
{
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    return double(cpu.tv_sec) * 1000.0 + double(cpu.tv_nsec) / 1e6;
}

void memoryBreakdown()
{
    if (std::FILE *status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::strncmp(line, "Rss", 3) == 0 || std::strncmp(line, "VmHWM", 5) == 0)
                std::fputs(line, stderr);
        std::fclose(status);
    }
    // With BENCH_SMAPS=<file>, the resident pages of every mapping, for comparing programs.
    const QByteArray smaps = qgetenv("BENCH_SMAPS");
    if (!smaps.isEmpty()) {
        std::FILE *in = std::fopen("/proc/self/smaps", "r");
        std::FILE *out = std::fopen(smaps.constData(), "w");
        char line[512];
        while (in && out && std::fgets(line, sizeof line, in))
            std::fputs(line, out);
        if (in)
            std::fclose(in);
        if (out)
            std::fclose(out);
    }
    const struct mallinfo2 heap = mallinfo2();
    std::fprintf(stderr, "heap: %zu KiB in use, %zu KiB in mapped blocks, %zu KiB free in the arenas\n",
                 heap.uordblks / 1024, heap.hblkhd / 1024, heap.fordblks / 1024);
}

} // namespace bench
