# SPDX-License-Identifier: MIT
"""Asks the window manager to maximise a window or to give it back its normal size, as the maximise
button of its frame does: a _NET_WM_STATE client message to the root window (the extended window
manager hints). Usage: wm_maximize.py WINDOW-ID on|off. Needs only libX11 and DISPLAY."""
import ctypes
import ctypes.util
import sys

ClientMessage = 33
SubstructureRedirectMask = 1 << 20
SubstructureNotifyMask = 1 << 19
NET_WM_STATE_REMOVE, NET_WM_STATE_ADD = 0, 1


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in ("on", "off"):
        sys.exit("usage: wm_maximize.py WINDOW-ID on|off")
    window = int(sys.argv[1], 0)
    x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(XEvent)]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("wm_maximize.py: cannot open the display")
    atom = lambda name: x.XInternAtom(display, name, 0)
    event = XEvent()
    message = event.xclient
    message.type = ClientMessage
    message.send_event = 1
    message.display = display
    message.window = window
    message.message_type = atom(b"_NET_WM_STATE")
    message.format = 32
    message.data[0] = NET_WM_STATE_ADD if sys.argv[2] == "on" else NET_WM_STATE_REMOVE
    message.data[1] = atom(b"_NET_WM_STATE_MAXIMIZED_VERT")
    message.data[2] = atom(b"_NET_WM_STATE_MAXIMIZED_HORZ")
    message.data[3] = 1  # from a normal application
    x.XSendEvent(display, x.XDefaultRootWindow(display), 0,
                 SubstructureRedirectMask | SubstructureNotifyMask, ctypes.byref(event))
    x.XSync(display, 0)
    x.XCloseDisplay(display)


if __name__ == "__main__":
    main()
