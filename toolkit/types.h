// SPDX-License-Identifier: MIT
// Shared value types of the toolkit layer: colour values, enumerations that declared content names,
// the event signatures, and the per-component state flags (designing, loading).
#pragma once

#include <QColor>
#include <QMetaType>
#include <QObject>
#include <functional>

namespace tk {
Q_NAMESPACE

// A colour value: red in the low byte, green in the next, blue in the third; or a system colour
// (high byte 0xFF), of which the button face and the window text are used.
using TColor = qint32;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clBtnFace = qint32(0xFF00000F);
constexpr TColor clWindowText = qint32(0xFF000008);
constexpr TColor rgb(int r, int g, int b) { return TColor(r | (g << 8) | (b << 16)); }
QColor toQColor(TColor c);

enum TAnchorKind { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
Q_DECLARE_FLAGS(TAnchors, TAnchorKind)
Q_FLAG_NS(TAnchors)

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
Q_ENUM_NS(TAlignment)
enum TTextLayout { tlTop, tlCenter, tlBottom };
Q_ENUM_NS(TTextLayout)
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
Q_ENUM_NS(TAlign)
enum TBorderStyle { bsNone, bsSingle };
Q_ENUM_NS(TBorderStyle)
enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
Q_ENUM_NS(TBevelCut)
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
Q_ENUM_NS(TWindowState)
enum TCloseAction { caNone, caHide, caFree, caMinimize };
Q_ENUM_NS(TCloseAction)
enum TMouseButton { mbLeft, mbRight, mbMiddle };
Q_ENUM_NS(TMouseButton)
enum TShiftStateFlag { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64 };
Q_DECLARE_FLAGS(TShiftState, TShiftStateFlag)
Q_FLAG_NS(TShiftState)
enum TComboBoxStyle { csDropDown, csSimple, csDropDownList };
Q_ENUM_NS(TComboBoxStyle)

// Events: optional callbacks, called only when assigned, with the component that raised them. Two
// events never compare equal (a property system asks before it stores a new value).
template <class Signature> class Event : public std::function<Signature>
{
public:
    using std::function<Signature>::function;
    Event() = default;
    friend bool operator==(const Event &, const Event &) { return false; }
};
using TNotifyEvent = Event<void(QObject *Sender)>;
using TCloseEvent = Event<void(QObject *Sender, TCloseAction &Action)>;
using TIdleEvent = Event<void(QObject *Sender, bool &Done)>;
// A mouse button went down or up at (X, Y) in the control's client coordinates; Shift holds the
// modifier keys and the buttons held down (ssDouble for the second press of a double click).
using TMouseEvent = Event<void(QObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = Event<void(QObject *Sender, TShiftState Shift, int X, int Y)>;

// State that every component carries beside its Qt object: whether it runs in a form designer
// and whether the declared-content reader is still filling it in.
class ComponentState
{
public:
    virtual ~ComponentState() = default;
    bool designing() const { return m_designing; }
    void setDesigning(bool on) { m_designing = on; }
    bool loading() const { return m_loading; }
    void setLoading(bool on) { m_loading = on; }
    // Called by the reader once every component of the description exists and holds its values.
    virtual void loaded() {}

private:
    bool m_designing = false;
    bool m_loading = false;
};

// True when the object's class is exactly the named one (a derived class does not count).
bool isExactly(const QObject *object, const char *className);

} // namespace tk

Q_DECLARE_OPERATORS_FOR_FLAGS(tk::TAnchors)
Q_DECLARE_OPERATORS_FOR_FLAGS(tk::TShiftState)
Q_DECLARE_METATYPE(tk::TNotifyEvent)
Q_DECLARE_METATYPE(tk::TMouseEvent)
Q_DECLARE_METATYPE(tk::TMouseMoveEvent)
