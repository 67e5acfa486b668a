// SPDX-License-Identifier: MIT
#include "toolkit/toolkit.h"

#include "toolkit/controls/button.h"
#include "toolkit/controls/combobox.h"
#include "toolkit/controls/label.h"
#include "toolkit/controls/memo.h"
#include "toolkit/forms/mainmenu.h"
#include "toolkit/forms/menuitem.h"
#include "toolkit/input/loader.h"
#include "toolkit/platform/accessibility.h"

namespace tk {

void registerToolkit()
{
    // A second call returns at once, so the classes and event types are registered only once.
    static bool done = false;
    if (done)
        return;
    done = true;
    registerAccessibility();
    registerClass<TMainMenu>();
    registerClass<TMenuItem>();
    registerClass<TLabel>();
    registerClass<TButton>();
    registerClass<TComboBox>();
    registerClass<TMemo>();
    // Each factory turns a form and one of its methods into an event value, held in a QVariant,
    // that calls that method; the signature string lists the parameters in the order argv passes
    // them.
    registerEventType<TNotifyEvent>("(QObject*)", [](QObject *form, QMetaMethod method) {
        // A QPointer, so an event that outlives its form does nothing instead of calling a
        // destroyed object.
        const QPointer<QObject> target(form);
        return QVariant::fromValue(TNotifyEvent([target, method](QObject *sender) {
            if (!target)
                return;
            // argv[0] is the result slot, null as handlers return nothing; the other entries point
            // at the lambda's own parameters, which live for the call.
            void *argv[] = {nullptr, &sender};
            invokeHandler(target, method, argv);
        }));
    });
    registerEventType<TMouseEvent>("(QObject*,tk::TMouseButton,tk::TShiftState,int,int)",
                                   [](QObject *form, QMetaMethod method) {
                                       const QPointer<QObject> target(form);
                                       return QVariant::fromValue(TMouseEvent(
                                           [target, method](QObject *sender, TMouseButton button, TShiftState shift,
                                                            int x, int y) {
                                               if (!target)
                                                   return;
                                               // The pointers follow the order of the signature
                                               // string above; changing one without the other
                                               // passes arguments of the wrong type.
                                               void *argv[] = {nullptr, &sender, &button, &shift, &x, &y};
                                               invokeHandler(target, method, argv);
                                           }));
                                   });
    registerEventType<TMouseMoveEvent>("(QObject*,tk::TShiftState,int,int)", [](QObject *form, QMetaMethod method) {
        const QPointer<QObject> target(form);
        return QVariant::fromValue(TMouseMoveEvent([target, method](QObject *sender, TShiftState shift, int x, int y) {
            if (!target)
                return;
            void *argv[] = {nullptr, &sender, &shift, &x, &y};
            // As above, for "(QObject*,tk::TShiftState,int,int)".
            invokeHandler(target, method, argv);
        }));
    });
}

} // namespace tk
