// SPDX-License-Identifier: MIT
// The font configuration read ahead through fontconfig, which Qt's font database uses on Linux: the
// first FcInit loads the configuration and the font caches, later ones find them loaded.
#include "toolkit/platform/fontsahead.h"

#include <fontconfig/fontconfig.h>

#include <future>
#include <system_error>

namespace tk {

namespace {
std::future<void> &reading()
{
    static std::future<void> future;
    return future;
}
} // namespace

void readFontsAhead()
{
    if (reading().valid())
        return;
    try {
        reading() = std::async(std::launch::async, [] { FcInit(); });
    } catch (const std::system_error &) {
        // No thread to be had: Qt reads the configuration when it needs it.
    }
}

void awaitFontsAhead()
{
    if (reading().valid())
        reading().get();
}

} // namespace tk
