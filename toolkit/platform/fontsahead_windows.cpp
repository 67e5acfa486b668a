// SPDX-License-Identifier: MIT
// Windows gives its fonts through DirectWrite and GDI, which need nothing read ahead.
#include "toolkit/platform/fontsahead.h"

namespace tk {

void readFontsAhead() {}
void awaitFontsAhead() {}

} // namespace tk
