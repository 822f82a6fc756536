"""What the tests that read the running program through AT-SPI share: checks that count,
the program found on the accessibility bus, a node found by role and name, and waiting
with the event loop running, so that the program's events arrive meanwhile."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

results = []


def check(what, ok, detail=""):
    results.append(ok)
    print(("PASS: " if ok else "FAIL: ") + what + (f" ({detail})" if detail and not ok else ""))
    return ok


def finish():
    passed = sum(results)
    print(f"{passed} passed, {len(results) - passed} failed")
    sys.exit(0 if passed == len(results) else 1)


def find(node, role, name=None, starts=None):
    if node.getRoleName() == role and (
            (name is not None and node.name == name)
            or (starts is not None and node.name.startswith(starts))):
        return node
    for child in node:
        if child is not None:
            found = find(child, role, name, starts)
            if found is not None:
                return found
    return None


def wait_for(look, timeout=10.0):
    """Keeps the event loop running until look() answers, or the time is up."""
    answer = [None]
    end = time.time() + timeout

    def poll():
        answer[0] = look()
        if answer[0] or time.time() > end:
            pyatspi.Registry.stop()
            return False
        return True

    GLib.timeout_add(100, poll)
    pyatspi.Registry.start()
    return answer[0]


def find_app(name):
    def look():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        return None
    return wait_for(look)


def keys(*sequence):
    """Types into the window the program has made active. (Giving a window the X focus from
    outside, with no window manager, leaves the program's own idea of the active window
    behind, and the keys go to the other window.)"""
    subprocess.run(["xdotool", "key", "--delay", "200", *sequence], check=True, timeout=20)


def click_into(window_name):
    """Clicks an empty spot of the window, as a learner does before typing into it."""
    window = subprocess.run(["xdotool", "search", "--name", f"^{window_name}$"],
                            capture_output=True, text=True, check=True).stdout.split()[0]
    geometry = dict(line.split("=") for line in subprocess.run(
        ["xdotool", "getwindowgeometry", "--shell", window],
        capture_output=True, text=True, check=True).stdout.split())
    subprocess.run(["xdotool", "mousemove", str(int(geometry["X"]) + 240),
                    str(int(geometry["Y"]) + 200), "click", "1"], check=True, timeout=20)


def open_practice(app):
    """Opens the practice window from the main window with its shortcut, as a learner does,
    and gives its accessible node; ends the run if it does not open."""
    click_into("Tonalith")
    keys("ctrl+e")
    practice = wait_for(lambda: next((w for w in app if w is not None
                                      and w.name == "Tonalith Practice"), None))
    if not check("Ctrl+E opens the window Tonalith Practice", practice is not None):
        finish()
    return practice


def until(look, timeout=5.0):
    """Asks look() every 20 ms, with the program's events taken meanwhile, until it answers
    or the time is up; returns its last answer. Unlike wait_for, it returns as soon as
    look() answers, and an event's listener runs within 20 ms of its arrival."""
    end = time.monotonic() + timeout
    context = GLib.MainContext.default()
    while True:
        while context.pending():
            context.iteration(False)
        answer = look()
        if answer or time.monotonic() > end:
            return answer
        time.sleep(0.02)


# A table's cells scrolled out of view and a drop-down's closed list, with its items out of
# the list's view, are parts shown; anything else not visible is hidden, and has no place in
# the tree.
SHOWN_IN_PART = ("table cell", "column header", "row header")


def hidden_nodes(node, in_drop_down=False):
    hidden, count = [], 1
    role = node.getRoleName()
    if role not in SHOWN_IN_PART and not in_drop_down and \
            not node.getState().contains(pyatspi.STATE_VISIBLE):
        hidden.append(f"{role} {node.name!r}")
    for child in node:
        if child is not None:
            more, counted = hidden_nodes(child, in_drop_down or role == "combo box")
            hidden += more
            count += counted
    return hidden, count
