"""The running program through AT-SPI, as a screen reader sees and drives it.

Usage: accessibility_bus.py WINDOW_ID SCREEN_PROBE WORK_FOLDER
Started by accessibility_bus.sh, which provides the display, the buses and
the program. Prints each failed check and exits 1 if there was one.
"""
import struct
import subprocess
import sys
import time
import zlib

import pyatspi
from gi.repository import GLib

WINDOW, PROBE, WORK = sys.argv[1:4]
MINUS = "\u2212"
READ_OUT = "Vnější napětí:"
# ScrollBar1 in the window's client area: Panel1 at (-3, 240), the bar at
# (32, 88) in it, 121 x 17.
BAR = (29, 328, 121, 17)

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAILED:", what, flush=True)
    return condition


def pump():
    """Delivers the events that have arrived."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(condition, what, seconds=10.0):
    """Waits, with a generous bound, until condition() holds."""
    deadline = time.monotonic() + seconds
    while True:
        pump()
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            check(False, "timed out waiting for " + what)
            return value
        time.sleep(0.05)


# ---- The window's pixels --------------------------------------------------

shots = 0


def grab():
    """The window's client area as PNG bytes."""
    global shots
    shots += 1
    path = "%s/shot%d.png" % (WORK, shots)
    subprocess.run([PROBE, WINDOW, "--save", path], check=True, stdout=subprocess.DEVNULL)
    with open(path, "rb") as f:
        return f.read()


def settled():
    """A grab once two in a row agree: the window has painted what it was asked to."""
    last = grab()
    for _ in range(100):
        shot = grab()
        if shot == last:
            return shot
        last = shot
        time.sleep(0.05)
    check(False, "the window kept changing")
    return last


def pixels(png):
    """Rows of RGB(A) bytes of an 8-bit, non-interlaced PNG as Qt writes it."""
    assert png[:8] == b"\x89PNG\r\n\x1a\n"
    position, data = 8, b""
    while position < len(png):
        length, kind = struct.unpack(">I4s", png[position:position + 8])
        body = png[position + 8:position + 8 + length]
        position += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            data += body
    assert depth == 8 and interlace == 0 and colour in (2, 6)
    step = 3 if colour == 2 else 4
    raw, stride, rows, above = zlib.decompress(data), width * step, [], bytearray(width * step)
    for y in range(height):
        kind, row = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = row[i - step] if i >= step else 0
            b, c = above[i], (above[i - step] if i >= step else 0)
            if kind == 1:
                row[i] = (row[i] + a) & 255
            elif kind == 2:
                row[i] = (row[i] + b) & 255
            elif kind == 3:
                row[i] = (row[i] + ((a + b) >> 1)) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                row[i] = (row[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(row))
        above = row
    return step, rows


def differences(first, second):
    """How many pixels differ inside the bar and outside it."""
    (step, a), (_, b) = pixels(first), pixels(second)
    inside = outside = 0
    x0, y0, w, h = BAR
    for y, (ra, rb) in enumerate(zip(a, b)):
        if ra == rb:
            continue
        for x in range(len(ra) // step):
            if ra[x * step:x * step + 3] != rb[x * step:x * step + 3]:
                if x0 <= x < x0 + w and y0 <= y < y0 + h:
                    inside += 1
                else:
                    outside += 1
    return inside, outside


def key(*names):
    """Types keys as a user does; the window has the keyboard."""
    subprocess.run(["xdotool", "key", "--delay", "30", *names], check=True)


# ---- The accessibility tree ----------------------------------------------


def fresh(accessible):
    accessible.clear_cache()
    return accessible


def name(accessible):
    return fresh(accessible).name


def description(accessible):
    return fresh(accessible).description


def has_state(accessible, state):
    return fresh(accessible).getState().contains(state)


def find(root, role, predicate, what):
    found = pyatspi.findDescendant(root, lambda a: a.getRoleName() == role and predicate(a.name))
    check(found is not None, "the tree holds " + what)
    if found is None:
        sys.exit(1)
    return found


def the_application():
    for _ in range(200):
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == "tamsel":
                return application
        time.sleep(0.05)
    check(False, "the program is on the accessibility bus")
    sys.exit(1)


application = the_application()
window = find(application, "frame", lambda n: n == "Tamsel", "the window as a frame named Tamsel")
button = find(window, "push button", lambda n: n == "START", "the button START")
bar = find(window, "scroll bar", lambda n: n == "Vnější napětí", "the scroll bar Vnější napětí")
read_out = find(window, "label", lambda n: n.startswith(READ_OUT), "the read-out as a label")
band = find(window, "image", lambda n: n == "Pásový diagram", "the band diagram as an image")
chart = find(window, "image", lambda n: n == "Koncentrace elektronů", "the concentration chart as an image")
curve = find(window, "image", lambda n: n == "Voltampérová charakteristika", "the characteristic as an image")
circuit = find(window, "image", lambda n: n == "Obvod", "the circuit as an image")
value = bar.queryValue()
text = bar.queryText()


def related(accessible, kind):
    return [r.getTarget(i) for r in accessible.getRelationSet() if r.getRelationType() == kind
            for i in range(r.getNTargets())]


check(related(bar, pyatspi.RELATION_LABELLED_BY) == [read_out], "the bar is labelled by the read-out")
check(related(read_out, pyatspi.RELATION_LABEL_FOR) == [bar], "the read-out is the bar's label")
check(read_out.queryText().getText(0, -1) == READ_OUT + "  0,0V", "the read-out has its text")
check((value.minimumValue, value.maximumValue) == (-2.0, 0.4), "the bar runs from -2,0 V to +0,4 V")
check(abs(value.minimumIncrement - 0.1) < 1e-9, "in steps of 0,1 V")
check(value.currentValue == 0.0 and text.getText(0, -1) == "0,0 V", "the bar's value is spoken in volts")
check(not has_state(bar, pyatspi.STATE_ENABLED), "the bar is disabled while apart")
check("oddělené" in description(band), "the band diagram says the materials are apart")
for graphic in (chart, curve, circuit):
    check(description(graphic) != "", "the %s has a description" % graphic.name)

# What the program tells: the read-out's new names and texts, the band
# diagram's new descriptions. A property change names only its object; a
# text change carries the text.
names, texts, told = [], [], []


def on_event(event):
    if event.type == "object:property-change:accessible-name" and event.source == read_out:
        names.append(event)
    elif event.type.startswith("object:text-changed:insert") and event.source == read_out:
        texts.append(event.any_data)
    elif event.type == "object:property-change:accessible-description" and event.source == band:
        told.append(event)


pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-name",
                                       "object:property-change:accessible-description",
                                       "object:text-changed:insert")


def press(accessible):
    actions = accessible.queryAction()
    index = [actions.getName(i) for i in range(actions.nActions)].index("Press")
    actions.doAction(index)


def refused(stage):
    """Every way an assistive technology sets the value, while the bar is disabled."""
    before = (value.currentValue, name(read_out), description(curve))
    value.currentValue = -2.0 if value.currentValue > -1 else 0.4
    actions = bar.queryAction()
    for i in range(actions.nActions):
        actions.doAction(i)
    after = (value.currentValue, name(read_out), description(curve))
    check(after == before, "%s: setting the value changes nothing (%r, then %r)" % (stage, before, after))


# ---- Apart: the bias cannot be set ----------------------------------------

apart = settled()
refused("apart")
check(settled() == apart, "apart: setting the value changes no pixel")

# ---- Forming: neither -------------------------------------------------------

press(button)
wait_for(lambda: name(button) == "STOP", "the button to read STOP")
check(not has_state(bar, pyatspi.STATE_ENABLED), "the bar is disabled while the contact forms")
refused("forming")

# ---- In contact -------------------------------------------------------------

wait_for(lambda: has_state(bar, pyatspi.STATE_ENABLED), "the contact to form and enable the bar")
wait_for(lambda: "ve styku" in description(band), "the band diagram to say the contact has formed")
unfocused = settled()

# Tab: the focus shows on the bar, and only there; Shift+Tab takes it back.
key("Tab")
wait_for(lambda: has_state(bar, pyatspi.STATE_FOCUSED), "Tab to focus the bar")
inside, outside = differences(unfocused, settled())
check(inside > 20 and outside == 0, "the focus shows on the bar, and only there (%d, %d)" % (inside, outside))
key("shift+Tab")
wait_for(lambda: has_state(button, pyatspi.STATE_FOCUSED), "Shift+Tab to focus the button")
inside, outside = differences(unfocused, settled())
check(inside == 0, "the bar's focus is gone (%d pixels of the bar differ)" % inside)
check(outside > 0, "and shows on the button")
key("Tab")
wait_for(lambda: has_state(bar, pyatspi.STATE_FOCUSED), "Tab to focus the bar again")

# Ten steps down with the keys ...
key(*["Left"] * 10)
wait_for(lambda: name(read_out) == READ_OUT + " -1,0 V", "the keys to reach -1,0 V")
by_keys = settled()
check(value.currentValue == -1.0, "the value at -1,0 V is -1.0")
check(text.getText(0, -1) == MINUS + "1,0 V", "the value at -1,0 V is spoken as %r" % text.getText(0, -1))
wait_for(lambda: MINUS + "1,0 V" in description(band) and "širší" in description(band),
         "the band diagram to tell of -1,0 V and a wider depletion layer")
check("závěrném" in description(chart), "the chart tells of the reverse direction")
check(MINUS + "1,0 V" in description(curve), "the characteristic tells where the operating point is")
check("obrácená" in description(circuit), "the circuit tells that the battery is reversed")

# ... and the same through the value, after a new formation.
press(button)
wait_for(lambda: not has_state(bar, pyatspi.STATE_ENABLED), "STOP to disable the bar")
press(button)
wait_for(lambda: has_state(bar, pyatspi.STATE_ENABLED), "the second formation")
wait_for(lambda: name(read_out) == READ_OUT + "  0,0 V", "the formation to put the bias back to 0")
key("Tab")
wait_for(lambda: has_state(bar, pyatspi.STATE_FOCUSED), "Tab to focus the bar")
value.currentValue = -1.0
wait_for(lambda: name(read_out) == READ_OUT + " -1,0 V", "the value to reach -1,0 V")
by_value = settled()
if not check(by_value == by_keys, "setting -1,0 V moves the window exactly as ten steps of the keys"):
    print("pixels that differ (inside the bar, elsewhere):", differences(by_keys, by_value))

# Each change of the bias is told once, however many steps it walks: Home
# walks twenty, a value one. What the second change tells comes after all
# that the first one told.
pump()
del names[:], texts[:], told[:]
key("Home")
wait_for(lambda: name(read_out) == READ_OUT + " -2,0 V", "Home to reach -2,0 V")
value.currentValue = -1.9
wait_for(lambda: READ_OUT + " -1,9 V" in texts, "the read-out to tell of -1,9 V")
wait_for(lambda: MINUS + "1,9 V" in description(band), "the band diagram to tell of -1,9 V")
wait_for(lambda: len(told) >= 2, "the band diagram's second telling")
check(texts == [READ_OUT + " -2,0 V", READ_OUT + " -1,9 V"], "the read-out's texts, once per change: %r" % texts)
check(len(names) == 2, "the read-out's name changed once per change, %d times" % len(names))
check(len(told) == 2, "the band diagram told once per change, %d times" % len(told))

# Forward: the current flows.
value.currentValue = 0.4
wait_for(lambda: "teče proud" in description(circuit), "the circuit to tell of the current")
check("proudí" in description(band), "the band diagram tells of the electrons' flow")
check("+0,4 V" == text.getText(0, -1), "+0,4 V is spoken as +0,4 V")

# Return presses the focused button: STOP, and apart the bias is refused again.
key("shift+Tab")
wait_for(lambda: has_state(button, pyatspi.STATE_FOCUSED), "Shift+Tab to focus the button")
key("Return")
wait_for(lambda: name(button) == "START", "Return to press STOP")
stopped = settled()
refused("apart after STOP at +0,4 V")
check(settled() == stopped, "apart after STOP: setting the value changes no pixel")

if failures:
    print("%d check(s) failed" % len(failures))
    sys.exit(1)
print("a screen reader gets the window, and the bias only in contact")
