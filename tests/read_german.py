"""Reads the program started in a German locale through AT-SPI, as a screen reader does:
German texts, German note names (H for B, Es for E flat) and German words for what the
keyboard shows."""
import sys
import time

import pyatspi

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

passed = sum(results)
print(f"{passed} passed, {len(results) - passed} failed")
sys.exit(0 if all(results) else 1)
