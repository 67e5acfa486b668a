# SPDX-License-Identifier: MIT
"""What a screen reader finds in the running guide, read through AT-SPI as one reads it.

Run by e2e_accessibility.sh inside a private D-Bus session with the accessibility bus, while the real
program runs with accessibility on. Walks the tree: the main window and the help window, the eight
highlights, the mode popup opened by a highlight's press action, its drawn jumpers and its mode list.
Then it uses the controls through their actions, as a screen reader user does: toggling a two-pin
jumper closes it and the mode list follows as after a mouse click; the three-pin jumper's action
steps its shunt; Done closes the popup and the highlights lose their checked mark; File, Exit ends
the program. Prints "ok: ..." per check; exits 1 with "FAIL: ..." at the first fault.
"""
import os
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

LIMIT = 15.0  # seconds for anything to appear or change
passed = 0

# The names the program shows, in the language it was started in (A11Y_LANGUAGE, English unless set).
TEXTS = {
    "en": {"main": "Setup", "help": "Instructions for Settings utility", "mode": "Mode Settings",
           "led": "LED info", "usb": "USB Connector", "yellow": "Yellow", "list": "Mode",
           "jumper": "%s jumper, channels %s", "mode jumper": "Mode jumper, channels %s",
           "232 side": "232 side", "422/485 side": "422/485 side", "open": "open",
           "modes": ["RS 232 Mode", "RS 422 Mode", "RS 485 Two Wire Mode", "RS 485 Two Wire Mode-TERM",
                     "RS 485 Four Wire Mode", "RS 485 Four Wire Mode-TERM", "Channel Disabled"],
           "done": "Done", "exit": "Exit", "menus": ["File", "Settings", "Options", "Help"]},
    "de": {"main": "Einrichtung", "help": "Anleitung zum Einstellungsprogramm", "mode": "Betriebsart einstellen",
           "led": "LED-Info", "usb": "USB-Anschluss", "yellow": "Gelb", "list": "Betriebsart",
           "jumper": "Jumper %s, Kan\u00e4le %s", "mode jumper": "Betriebsart-Jumper, Kan\u00e4le %s",
           "232 side": "Seite 232", "422/485 side": "Seite 422/485", "open": "offen",
           "modes": ["RS 232 Modus", "RS 422 Modus", "RS 485 Zweidraht-Modus", "RS 485 Zweidraht-Modus-TERM",
                     "RS 485 Vierdraht-Modus", "RS 485 Vierdraht-Modus-TERM", "Kanal abgeschaltet"],
           "done": "Fertig", "exit": "Beenden", "menus": ["Datei", "Einstellungen", "Optionen", "Hilfe"]},
}
LANGUAGE = os.environ.get("A11Y_LANGUAGE", "en")
T = TEXTS[LANGUAGE]


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def ok(message):
    global passed
    passed += 1
    print("ok: " + message)


def fresh(acc):
    # The library keeps what it read of an object; an action's effect must be read anew.
    try:
        Atspi.Accessible.clear_cache(acc)
    except Exception:
        pass
    return acc


# The events the program sends, as a screen reader receives them: [event type, source, source name,
# detail]. The source's name is read when the event arrives; where the source cannot answer then (a
# program busy on a loaded machine), it is read again when the events are looked at, so that no
# event is lost for a name read too early.
events = []


def on_event(event):
    entry = [event.type, event.source, None, event.detail1]
    try:
        entry[2] = event.source.name if event.source else None
    except Exception:
        pass
    events.append(entry)


def heard_events():
    """The events so far as (event type, source name, detail)."""
    pump()
    for entry in events:
        if not entry[2] and entry[1] is not None:
            try:
                entry[2] = entry[1].name
            except Exception:
                pass
    return [(t, n, d) for t, _, n, d in events]


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def heard(kind, name, detail=None):
    return any(t.startswith(kind) and n == name and (detail is None or d == detail) for t, n, d in heard_events())


def wait_for(what, probe, limit=LIMIT):
    """Polls probe() until it returns something true; fails naming what was awaited."""
    deadline = time.monotonic() + limit
    last = None
    while time.monotonic() < deadline:
        pump()
        try:
            last = probe()
        except Exception as error:  # an object may go while it is read
            last = error
        if last and not isinstance(last, Exception):
            return last
        time.sleep(0.1)
    fail("%s (last seen: %r)" % (what, last))


def children(acc):
    fresh(acc)
    return [c for c in acc if c is not None]


def descendants(acc, depth=0):
    for child in children(acc):
        yield child
        if depth < 12:
            yield from descendants(child, depth + 1)


def states(acc):
    fresh(acc)
    return set(acc.getState().getStates())


def checked(acc):
    return pyatspi.STATE_CHECKED in states(acc)


def role(acc):
    return acc.getRole()


# The program is told apart from other applications on the bus by its process, which the script
# that started it names.
program_pid = int(os.environ["SETTINGS_PID"])


def the_app():
    def probe():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == program_pid:
                return app
        return None

    return wait_for("the program on the accessibility bus", probe)


def window(app, name, roles):
    """The visible top-level window of the program so named."""

    def probe():
        for w in children(app):
            if w.name == name and pyatspi.STATE_SHOWING in states(w):
                return w
        return None

    w = wait_for("a visible window named %r" % name, probe)
    if role(w) not in roles:
        fail("window %r has the role %s" % (name, w.getRoleName()))
    return w


def action_index(acc, names):
    action = acc.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() in names:
            return action, i
    fail("%r (%s) offers no action among %s" % (acc.name, acc.getRoleName(), sorted(names)))


def do_action(acc, names):
    action, i = action_index(acc, names)
    if not action.doAction(i):
        fail("the action %s of %r was refused" % (action.getName(i), acc.name))


PRESS = {"press", "click"}
TOGGLE = {"toggle", "press", "click"}
BUTTONS = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON}

pyatspi.Registry.registerEventListener(on_event, "object:state-changed:checked", "object:value-changed",
                                       "object:property-change:accessible-value")
app = the_app()
main = window(app, T["main"], {pyatspi.ROLE_FRAME})
help_window = window(app, T["help"], {pyatspi.ROLE_DIALOG})
ok("the main window is a frame named %s, the help window a dialog named by its caption" % T["main"])
bar = next((a for a in descendants(main) if role(a) == pyatspi.ROLE_MENU_BAR), None)
menus = [a.name for a in children(bar)] if bar else []
if menus != T["menus"]:
    fail("the menu bar holds %r, expected %r" % (menus, T["menus"]))
ok("the menu bar: %s" % ", ".join(menus))

# The highlights: button-like, named by their titles, described, none pinned yet.
titles = {T["mode"]: 4, T["led"]: 3, T["usb"]: 1}
highlights = [a for a in descendants(main) if role(a) in BUTTONS and a.name in titles]
found = {t: sum(1 for h in highlights if h.name == t) for t in titles}
if found != titles:
    fail("highlights by title: %r, expected %r" % (found, titles))
for h in highlights:
    if not h.description:
        fail("highlight %r has no description" % h.name)
    if checked(h):
        fail("highlight %r is checked before any popup is pinned" % h.name)
    action_index(h, PRESS)
ok("eight highlights: push buttons named by title, described, unchecked, with a press action")
mode_spots = [h for h in highlights if h.name == T["mode"]]
if T["yellow"] not in mode_spots[0].description:
    fail("the mode highlight's description %r does not tell its yellow kind" % mode_spots[0].description)

# Pressing a mode highlight opens and pins the group's popup, as a click does.
do_action(mode_spots[1], PRESS)
popup = window(app, T["mode"], {pyatspi.ROLE_DIALOG})
ok("pressing a mode highlight opens the Mode Settings popup, a dialog named by its caption")
wait_for("every mode highlight checked while the popup is pinned",
         lambda: all(checked(h) for h in mode_spots))
if any(checked(h) for h in highlights if h.name != T["mode"]):
    fail("a highlight of another group is checked")
wait_for("the four mode highlights telling that they are checked",
         lambda: sum(1 for t, n, d in heard_events()
                     if t == "object:state-changed:checked" and n == T["mode"] and d == 1) >= 4)
ok("the four mode highlights are checked while their popup is pinned, and say so")

combo = wait_for("the mode list in the popup",
                 lambda: next((a for a in descendants(popup) if role(a) == pyatspi.ROLE_COMBO_BOX), None))
if combo.name != T["list"]:
    fail("the mode list is named %r, not by its label" % combo.name)


def focused_in(acc):
    for a in descendants(acc):
        if pyatspi.STATE_FOCUSED in states(a):
            return a
    return None


focus = wait_for("a focused control in the popup", lambda: focused_in(popup))
if focus.name != T["list"] and not (role(focus) == pyatspi.ROLE_TEXT and focus.parent and focus.parent.name == T["list"]):
    fail("the popup opened with the focus on %r (%s), not on the mode list" % (focus.name, focus.getRoleName()))
ok("the popup opens with the focus on its mode list, named Mode")


def mode_value():
    for a in children(combo):
        if role(a) == pyatspi.ROLE_TEXT:
            text = fresh(a).queryText()
            return text.getText(0, -1)
    fail("the mode list has no text field")


ROWS = ["485TX", "485RX", "TERM", "TxRx+", "TxRx-"]
PAIRS = ["A / B", "C / D"]
boxes = {a.name: a for a in descendants(popup) if role(a) == pyatspi.ROLE_CHECK_BOX}
expected_boxes = {T["jumper"] % (r, p) for r in ROWS for p in PAIRS}
if set(boxes) != expected_boxes:
    fail("the two-pin jumpers are named %s, expected %s" % (sorted(boxes), sorted(expected_boxes)))
spins = {a.name: a for a in descendants(popup) if role(a) == pyatspi.ROLE_SPIN_BUTTON}
expected_spins = {T["mode jumper"] % p for p in PAIRS}
if set(spins) != expected_spins:
    fail("the three-pin jumpers are %s, expected %s" % (sorted(spins), sorted(expected_spins)))
for box in boxes.values():
    action_index(box, TOGGLE)
for s in spins.values():
    action_index(s, PRESS)
ok("ten two-pin jumpers are check boxes named by row and channel pair; two mode jumpers are spin buttons")


def closed_boxes():
    return {name for name, box in boxes.items() if checked(box)}


def shunts():
    # Where the shunt sits: the spin button's text, which a screen reader reads, and its value.
    def text(s):
        t = fresh(s).queryText()
        return t.getText(0, t.characterCount)
    return {name: (text(s), s.queryValue().currentValue) for name, s in spins.items()}


def expect(mode, closed_rows, position, value):
    want_closed = {T["jumper"] % (r, p) for r in closed_rows for p in PAIRS}
    want_shunts = {name: (position, value) for name in spins}
    wait_for("the mode list at %r, closed %s, shunts %s" % (mode, sorted(want_closed), want_shunts),
             lambda: mode_value() == mode and closed_boxes() == want_closed and shunts() == want_shunts)


expect(T["modes"][0], [], T["232 side"], 1)
ok("at the start: RS 232 Mode, every two-pin jumper open, both shunts on the 232 side")

# Toggling a two-pin jumper does what a click does: the jumper closes, the others of its mode follow
# in both sets and the list shows the mode.
del events[:]
do_action(boxes[T["jumper"] % ("485RX", "C / D")], TOGGLE)
expect(T["modes"][2], ["485TX", "485RX", "TxRx+", "TxRx-"], T["422/485 side"], 2)
ok("toggling the 485RX jumper closes it; the list follows to RS 485 Two Wire Mode, as after a click")
for name in (T["jumper"] % ("485RX", "C / D"), T["jumper"] % ("485TX", "A / B")):
    wait_for("an event telling that %r is checked" % name, lambda: heard("object:state-changed:checked", name, 1))
for name in (T["mode jumper"] % "C / D", T["mode jumper"] % "A / B"):
    wait_for("an event telling that %r moved" % name,
             lambda: heard("object:property-change:accessible-value", name) or heard("object:value-changed", name))
ok("the jumpers that changed tell a screen reader so")

do_action(boxes[T["jumper"] % ("TERM", "A / B")], TOGGLE)
expect(T["modes"][3], ["485TX", "485RX", "TERM", "TxRx+", "TxRx-"], T["422/485 side"], 2)
ok("toggling a TERM jumper adds the termination: RS 485 Two Wire Mode-TERM")

# The mode jumper's action steps its shunt: from the 422/485 side to open, the channel disabled.
do_action(spins[T["mode jumper"] % "A / B"], PRESS)
expect(T["modes"][6], [], T["open"], 0)
ok("pressing a mode jumper steps its shunt off the pins: Channel Disabled, every jumper open")

if LANGUAGE != "en":
    # A mode's name typed into the list in the user's language, and Enter, selects that mode: both
    # jumper sets follow, as after a choice from the list.
    import subprocess
    wid = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % T["mode"]],
                         capture_output=True, text=True).stdout.split()
    if not wid:
        fail("no X window named %r" % T["mode"])
    subprocess.run(["xdotool", "windowactivate", "--sync", wid[0]], capture_output=True)
    time.sleep(0.3)
    subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+a"], check=True)
    subprocess.run(["xdotool", "type", "--delay", "20", T["modes"][4]], check=True)
    subprocess.run(["xdotool", "key", "Return"], check=True)
    expect(T["modes"][4], ["485TX"], T["422/485 side"], 2)
    ok("typing %r and Enter selects it: TX closed, both shunts on the 422/485 side" % T["modes"][4])

# Done closes the popup; the highlights are no longer checked.
done = next((a for a in descendants(popup) if role(a) in BUTTONS and a.name == T["done"]), None)
if done is None:
    fail("the popup has no Done button")
do_action(done, PRESS)
wait_for("the popup hidden after Done", lambda: pyatspi.STATE_SHOWING not in states(popup))
wait_for("no mode highlight checked after Done", lambda: not any(checked(h) for h in mode_spots))
ok("Done closes the popup and the highlights lose their checked mark")

# File, Exit through its menu item's action ends the program.
exit_item = next((a for a in descendants(main) if role(a) == pyatspi.ROLE_MENU_ITEM and a.name == T["exit"]), None)
if exit_item is None:
    fail("no Exit menu item")
do_action(exit_item, {"press", "click", "toggle"})
print("%d passed, 0 failed" % passed)
