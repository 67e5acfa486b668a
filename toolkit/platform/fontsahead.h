// SPDX-License-Identifier: MIT
// The font configuration read ahead. On Linux, fontconfig's configuration and its caches of the
// installed fonts are the largest single piece of work before a window's first text can be
// measured; Qt reads them when the first text is measured. Read ahead, they load on another
// processor while the application object starts and the pictures decode.
#pragma once

namespace tk {

// Starts reading the font configuration on a thread of its own (nothing where the platform's fonts
// need no such reading, or when no thread is to be had). Once per program, before the first text
// is measured.
void readFontsAhead();

// Waits until the reading started by readFontsAhead is over: call before the first text is
// measured, so that Qt finds the configuration read instead of reading it a second time at the same
// moment. Nothing when none was started.
void awaitFontsAhead();

} // namespace tk
