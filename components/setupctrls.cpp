// SPDX-License-Identifier: MIT
#include "components/setupctrls.h"

#include "components/boardaccessibility.h"
#include "components/boardhighlight.h"
#include "components/boardimage.h"
#include "components/radiopanel.h"
#include "components/setupsupporter.h"
#include "components/threejumper.h"
#include "components/twojumper.h"
#include "toolkit/input/loader.h"
#include "toolkit/toolkit.h"

namespace SetupCtrls {

// Registers the toolkit's classes first, then accessibility, then each component class of this
// library; TSetupSupporter's two event types are registered right after its class, so the reader
// can bind handlers of those types.
void registerSetupCtrls()
{
    tk::registerToolkit();
    registerAccessibility();
    tk::registerClass<TBoardImage>();
    tk::registerClass<TBoardHighlight>();
    tk::registerClass<TSetupSupporter>();
    TSetupSupporter::registerEventTypes();
    tk::registerClass<TRadioPanel>();
    tk::registerClass<TTwoJumper>();
    tk::registerClass<TThreeJumper>();
}

} // namespace SetupCtrls
