// SPDX-License-Identifier: MIT
#include "components/setupctrls.h"

#include "components/boardhighlight.h"
#include "components/boardimage.h"
#include "toolkit/loader.h"
#include "toolkit/toolkit.h"

namespace SetupCtrls {

void registerSetupCtrls()
{
    tk::registerToolkit();
    tk::registerClass<TBoardImage>();
    tk::registerClass<TBoardHighlight>();
}

} // namespace SetupCtrls
