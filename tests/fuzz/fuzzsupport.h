// SPDX-License-Identifier: MIT
// What the fuzz targets share: a Qt application on the offscreen platform, made once before the
// first input, and a way to stop with a report that libFuzzer counts as a finding.
#pragma once

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

inline void startApplication(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false;qt.qpa.*=false");
    static int count = 1;
    static char *arguments[] = {(*argv)[0], nullptr};
    static QApplication application(count, arguments);
}

[[noreturn]] inline void finding(const char *what)
{
    std::fprintf(stderr, "==finding== %s\n", what);
    std::abort();
}

} // namespace fuzz
