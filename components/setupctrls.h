// SPDX-License-Identifier: MIT
// The component library SetupCtrls: its shared enumerations and the registration of its component
// classes with the declared-content reader.
#pragma once

#include <QObject>

namespace SetupCtrls {
Q_NAMESPACE

// How a drawn jumper's upright picture is turned on the screen.
enum TOrientationType : quint8 { otUp, otDown, otLeft, otRight };
Q_ENUM_NS(TOrientationType)
// Where a three-pin jumper's shunt sits.
enum TJumperState : quint8 { jsOpen, jsLeft, jsRight };
Q_ENUM_NS(TJumperState)
// A highlight's kind: its colour, strengths and menu.
enum THighlightType : quint8 { htOptions, htSettings, htCalibration };
Q_ENUM_NS(THighlightType)

// The start request that the help window sends to the board image.
constexpr int WM_SHOWFIRST = 1024 + 162;

// Registers the toolkit's and this library's classes; call once before reading a window.
void registerSetupCtrls();

} // namespace SetupCtrls
