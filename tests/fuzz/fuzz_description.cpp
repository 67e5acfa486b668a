// SPDX-License-Identifier: MIT
// The reader of declared window content on any bytes, into the guide's own main window class with
// every component class registered: a description either builds the window or is refused with an
// error, and whatever it built goes with the window.
#include "app/mainform.h"
#include "app/programstart.h"
#include "fuzzsupport.h"
#include "toolkit/error.h"
#include "toolkit/input/jpeg.h"
#include "toolkit/input/loader.h"
#include "toolkit/platform/application.h"

#include <QWidget>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    tk::registerJpegSupport();
    fuzz::startApplication(argc, argv);
    app::registerClasses();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    {
        TMainForm form;
        try {
            tk::loadForm(&form, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), "fuzz.json");
        } catch (const tk::Error &) {
        }
        TApplication::instance()->OnIdle = nullptr;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QWidgetList left = QApplication::topLevelWidgets();
    if (!left.isEmpty()) {
        std::fprintf(stderr, "%s outlived the window\n", left.first()->metaObject()->className());
        fuzz::finding("a window of its own was left");
    }
    return 0;
}
