"""Reads the program started in a German locale through AT-SPI, as a screen reader does:
German texts, German note names (H for B, Es for E flat) and German words for what the
keyboard shows; then goes through the "Note Names" submenu with the keyboard, hearing its
items as they take the focus, and chooses English names."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

results = []


def check(what, ok, detail=""):
    results.append(ok)
    print(("PASS: " if ok else "FAIL: ") + what + (f" ({detail})" if detail and not ok else ""))


def find_app(name, timeout=10.0):
    end = time.time() + timeout
    while time.time() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


def find(node, role, name):
    if node.getRoleName() == role and node.name == name:
        return node
    for child in node:
        if child is not None:
            found = find(child, role, name)
            if found is not None:
                return found
    return None


def read_until(read, expected, timeout=10.0):
    """Reads until the answer is the expected one, or the time is up; returns the last."""
    end = time.time() + timeout
    said = read()
    while said != expected and time.time() < end:
        time.sleep(0.2)
        said = read()
    return said


def caption(panel_name):
    panel = find(app, "panel", panel_name)
    return panel[0].name if panel is not None and panel.childCount > 0 else None


app = find_app("Tonalith")
if app is None:
    print("FAIL: the program is not on the accessibility bus\n0 passed, 1 failed")
    sys.exit(1)

check("Minor is called Moll", find(app, "check box", "Moll") is not None)
check("the sevenths are called Septimen zeigen",
      find(app, "check box", "Septimen zeigen") is not None)
root_b = find(app, "check box", "H") or find(app, "push button", "H")
check("the root button B is called H", root_b is not None)
if root_b is not None:
    root_b.queryAction().doAction(0)
name = read_until(lambda: caption("Akkordname"), "H")
check("the chord name reads H", name == "H", repr(name))
notes = read_until(lambda: caption("Töne des Akkords"), "H   Es   Fis   ")
check("the notes read H, Es, Fis", notes is not None and notes.split() == ["H", "Es", "Fis"],
      repr(notes))


def keyboard_says():
    keyboard = find(app, "image", "Tastatur")
    return keyboard.description if keyboard is not None else None


said = read_until(keyboard_says, "Es, Fis, H markiert")
check("the keyboard says Es, Fis, H markiert", said == "Es, Fis, H markiert", repr(said))

focused = []


def on_focus(event):
    if event.detail1 == 1 and event.source is not None:
        focused.append(event.source.name)


pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")


def keys(*sequence):
    """Types into the main window; the menu, once open, takes the keys that follow."""
    subprocess.run(["xdotool", "search", "--name", "^Tonalith$", "windowfocus", "--sync",
                    "key", "--delay", "300", *sequence], check=True, timeout=30)


def hear(seconds):
    """Lets the focus events of the keys just typed arrive."""
    end = time.time() + seconds
    while time.time() < end:
        GLib.MainContext.default().iteration(False)
        time.sleep(0.05)


# From the last item up: "Akkorde üben…", then the submenu; into it, down its three items
# and back up to the first.
keys("shift+F10", "Up", "Up", "Right", "Down", "Down", "Up", "Up")
hear(2)
for item in ("Notennamen", "Englisch (C D E F G A B, B\u266d)", "Deutsch (C D E F G A H, B)",
             "Feste Do (Do Re Mi Fa Sol La Si)"):
    check(f"the menu item {item} is heard as it takes the focus", item in focused, focused)
subprocess.run(["xdotool", "key", "Return"], check=True, timeout=10)
name = read_until(lambda: caption("Akkordname"), "B")
check("chosen English names, the chord name reads B", name == "B", repr(name))
notes = read_until(lambda: caption("Töne des Akkords"), "B   Eb   F#   ")
check("and the notes B, Eb, F#", notes is not None and notes.split() == ["B", "Eb", "F#"],
      repr(notes))

passed = sum(results)
print(f"{passed} passed, {len(results) - passed} failed")
sys.exit(0 if all(results) else 1)
