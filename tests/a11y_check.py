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


# The events the program sends, as a screen reader receives them: (event type, source name, detail).
events = []


def on_event(event):
    try:
        events.append((event.type, event.source.name if event.source else None, event.detail1))
    except Exception:
        pass


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def heard(kind, name, detail=None):
    pump()
    return any(t.startswith(kind) and n == name and (detail is None or d == detail) for t, n, d in events)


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
main = window(app, "Setup", {pyatspi.ROLE_FRAME})
help_window = window(app, "Instructions for Settings utility", {pyatspi.ROLE_DIALOG})
ok("the main window is a frame named Setup, the help window a dialog named by its caption")

# The highlights: button-like, named by their titles, described, none pinned yet.
titles = {"Mode Settings": 4, "LED info": 3, "USB Connector": 1}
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
mode_spots = [h for h in highlights if h.name == "Mode Settings"]
if "Yellow" not in mode_spots[0].description:
    fail("the mode highlight's description %r does not tell its yellow kind" % mode_spots[0].description)

# Pressing a mode highlight opens and pins the group's popup, as a click does.
do_action(mode_spots[1], PRESS)
popup = window(app, "Mode Settings", {pyatspi.ROLE_DIALOG})
ok("pressing a mode highlight opens the Mode Settings popup, a dialog named by its caption")
wait_for("every mode highlight checked while the popup is pinned",
         lambda: all(checked(h) for h in mode_spots))
if any(checked(h) for h in highlights if h.name != "Mode Settings"):
    fail("a highlight of another group is checked")
wait_for("the four mode highlights telling that they are checked",
         lambda: pump() or sum(1 for t, n, d in events
                               if t == "object:state-changed:checked" and n == "Mode Settings" and d == 1) >= 4)
ok("the four mode highlights are checked while their popup is pinned, and say so")

combo = wait_for("the mode list in the popup",
                 lambda: next((a for a in descendants(popup) if role(a) == pyatspi.ROLE_COMBO_BOX), None))
if combo.name != "Mode":
    fail("the mode list is named %r, not by its label" % combo.name)


def focused_in(acc):
    for a in descendants(acc):
        if pyatspi.STATE_FOCUSED in states(a):
            return a
    return None


focus = wait_for("a focused control in the popup", lambda: focused_in(popup))
if focus.name != "Mode" and not (role(focus) == pyatspi.ROLE_TEXT and focus.parent and focus.parent.name == "Mode"):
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
expected_boxes = {"%s jumper, channels %s" % (r, p) for r in ROWS for p in PAIRS}
if set(boxes) != expected_boxes:
    fail("the two-pin jumpers are named %s, expected %s" % (sorted(boxes), sorted(expected_boxes)))
sliders = {a.name: a for a in descendants(popup) if role(a) == pyatspi.ROLE_SLIDER}
expected_sliders = {"Mode jumper, channels %s" % p for p in PAIRS}
if set(sliders) != expected_sliders:
    fail("the three-pin jumpers are %s, expected %s" % (sorted(sliders), sorted(expected_sliders)))
for box in boxes.values():
    action_index(box, TOGGLE)
for s in sliders.values():
    action_index(s, PRESS)
ok("ten two-pin jumpers are check boxes named by row and channel pair; two mode jumpers are sliders")


def closed_boxes():
    return {name for name, box in boxes.items() if checked(box)}


def shunts():
    return {name: (fresh(s).description, s.queryValue().currentValue) for name, s in sliders.items()}


def expect(mode, closed_rows, position, value):
    want_closed = {"%s jumper, channels %s" % (r, p) for r in closed_rows for p in PAIRS}
    want_shunts = {name: (position, value) for name in sliders}
    wait_for("the mode list at %r, closed %s, shunts %s" % (mode, sorted(want_closed), want_shunts),
             lambda: mode_value() == mode and closed_boxes() == want_closed and shunts() == want_shunts)


expect("RS 232 Mode", [], "232 side", 1)
ok("at the start: RS 232 Mode, every two-pin jumper open, both shunts on the 232 side")

# Toggling a two-pin jumper does what a click does: the jumper closes, the others of its mode follow
# in both sets and the list shows the mode.
del events[:]
do_action(boxes["485RX jumper, channels C / D"], TOGGLE)
expect("RS 485 Two Wire Mode", ["485TX", "485RX", "TxRx+", "TxRx-"], "422/485 side", 2)
ok("toggling the 485RX jumper closes it; the list follows to RS 485 Two Wire Mode, as after a click")
for name in ("485RX jumper, channels C / D", "485TX jumper, channels A / B"):
    wait_for("an event telling that %r is checked" % name, lambda: heard("object:state-changed:checked", name, 1))
for name in ("Mode jumper, channels C / D", "Mode jumper, channels A / B"):
    wait_for("an event telling that %r moved" % name,
             lambda: heard("object:property-change:accessible-value", name) or heard("object:value-changed", name))
ok("the jumpers that changed tell a screen reader so")

do_action(boxes["TERM jumper, channels A / B"], TOGGLE)
expect("RS 485 Two Wire Mode-TERM", ["485TX", "485RX", "TERM", "TxRx+", "TxRx-"], "422/485 side", 2)
ok("toggling a TERM jumper adds the termination: RS 485 Two Wire Mode-TERM")

# The mode jumper's action steps its shunt: from the 422/485 side to open, the channel disabled.
do_action(sliders["Mode jumper, channels A / B"], PRESS)
expect("Channel Disabled", [], "open", 0)
ok("pressing a mode jumper steps its shunt off the pins: Channel Disabled, every jumper open")

# Done closes the popup; the highlights are no longer checked.
done = next((a for a in descendants(popup) if role(a) in BUTTONS and a.name == "Done"), None)
if done is None:
    fail("the popup has no Done button")
do_action(done, PRESS)
wait_for("the popup hidden after Done", lambda: pyatspi.STATE_SHOWING not in states(popup))
wait_for("no mode highlight checked after Done", lambda: not any(checked(h) for h in mode_spots))
ok("Done closes the popup and the highlights lose their checked mark")

# File, Exit through its menu item's action ends the program.
exit_item = next((a for a in descendants(main) if role(a) == pyatspi.ROLE_MENU_ITEM and a.name == "Exit"), None)
if exit_item is None:
    fail("no Exit menu item")
do_action(exit_item, {"press", "click", "toggle"})
print("%d passed, 0 failed" % passed)
