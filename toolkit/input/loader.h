// SPDX-License-Identifier: MIT
// The reader of a window's declared content. A description (JSON) names the window's class, its
// properties and its components, nested as they are parented, in declaration order:
//
//   { "class": "TMainForm", "properties": { "Caption": "Setup", "OnCreate": "FormCreate" },
//     "components": [ { "class": "TBoardImage", "name": "BoardImage1",
//                       "properties": { "Left": 142, "First": "ModeHighlight0" },
//                       "components": [ ... ] } ] }
//
// Components are created by class name (registered by an explicit call), properties are set by name
// through the meta-object system (enums and flags by their names, a reference by the name of the
// component it refers to, an event by the name of a handler method of the window, a byte array from
// {"file": path}), references are resolved once every component exists, then the window's OnCreate
// runs. Widgets also take the usual Left, Top, Width, Height, Visible, Enabled, TabOrder, Anchors and
// Align. Any fault names its place in the description, for example
// "mainwindow.json: /components/1/properties/Lines: ...".
#pragma once

#include "toolkit/types.h"

#include <QByteArray>
#include <QMetaMethod>
#include <QString>
#include <QVariant>
#include <functional>

class QObject;
class TForm;

namespace tk {

using ComponentFactory = std::function<QObject *(QObject *parent)>;
void registerClass(const char *className, ComponentFactory factory);
bool isClassRegistered(const QString &className);

template <class T> void registerClass()
{
    registerClass(T::staticMetaObject.className(), [](QObject *parent) -> QObject * {
        if constexpr (std::is_base_of_v<QWidget, T>)
            return new T(qobject_cast<QWidget *>(parent));
        else
            return new T(parent);
    });
}

// How a handler method of the window becomes the value of an event property of a given type: the
// method's parameter list (for example "(QObject*)") and a maker of the event value.
using EventBinder = std::function<QVariant(QObject *form, QMetaMethod method)>;
void registerEventType(QMetaType eventType, const char *parameters, EventBinder binder);
template <class Event> void registerEventType(const char *parameters, EventBinder binder)
{
    registerEventType(QMetaType::fromType<Event>(), parameters, std::move(binder));
}

// Builds form's content from a description; `source` names it in error messages. Throws tk::Error.
void loadForm(TForm *form, const QByteArray &description, const QString &source);
void loadFormFile(TForm *form, const QString &path);
// Starts decoding, on worker threads, the pictures that the description in the file names
// ({"file": path} values of picture format, the variant for the device pixel ratio that the
// environment announces for the platform Qt is going to start, tk::expectedDevicePixelRatio), so that
// loading the window later finds them decoded (TPicture::DecodeAhead). Silent: any fault is for the
// load itself to report. display: the X display Qt is going to open (-display, else DISPLAY), which
// the guess asks for Xft.dpi; empty for DISPLAY.
void decodePicturesAhead(const QString &path, const QString &platform = {}, const QString &display = {});

} // namespace tk
