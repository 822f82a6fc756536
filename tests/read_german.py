"""Reads the program started in a German locale through AT-SPI, as a screen reader does:
German texts, German note names (H for B, Es for E flat) and German words for what the
keyboard shows; then goes through the "Note Names" submenu with the keyboard, hearing its
items as they take the focus, and chooses English names."""
import subprocess

import pyatspi

from screen_reader import check, find, find_app, finish, wait_for

app = find_app("Tonalith")
if not check("the program is on the accessibility bus", app is not None):
    finish()


def caption(panel_name):
    """The caption inside a frame, read afresh: captions change their words in place."""
    app.clear_cache()
    panel = find(app, "panel", panel_name)
    return panel[0].name if panel is not None and panel.childCount > 0 else None


def reads(read, expected):
    """What read() answers: as soon as that is the expected answer, or after ten seconds."""
    return expected if wait_for(lambda: read() == expected) else read()


def keyboard_says():
    app.clear_cache()
    keyboard = find(app, "image", "Tastatur")
    return keyboard.description if keyboard is not None else None


check("Minor is called Moll", find(app, "check box", "Moll") is not None)
check("the sevenths are called Septimen zeigen",
      find(app, "check box", "Septimen zeigen") is not None)
root_b = find(app, "check box", "H") or find(app, "push button", "H")
if check("the root button B is called H", root_b is not None):
    root_b.queryAction().doAction(0)
name = reads(lambda: caption("Akkordname"), "H")
check("the chord name reads H", name == "H", repr(name))
notes = reads(lambda: caption("Töne des Akkords"), "H   Es   Fis   ")
check("the notes read H, Es, Fis", notes is not None and notes.split() == ["H", "Es", "Fis"],
      repr(notes))
said = reads(keyboard_says, "Es, Fis, H markiert")
check("the keyboard says Es, Fis, H markiert", said == "Es, Fis, H markiert", repr(said))

focused = []


def on_focus(event):
    if event.detail1 == 1 and event.source is not None:
        focused.append(event.source.name)


pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
# From the last item up: "Akkorde einer Tonart…", "Akkorde üben…", then the submenu; into
# it, down its three items and back up to the first.
subprocess.run(["xdotool", "search", "--name", "^Tonalith$", "windowfocus", "--sync", "key",
                "--delay", "300", "shift+F10", "Up", "Up", "Up", "Right", "Down", "Down", "Up",
                "Up"],
               check=True, timeout=30)
items = ("Notennamen", "Englisch (C D E F G A B, B\u266d)", "Deutsch (C D E F G A H, B)",
         "Feste Do (Do Re Mi Fa Sol La Si)")
wait_for(lambda: all(item in focused for item in items), timeout=5)
for item in items:
    check(f"the menu item {item} is heard as it takes the focus", item in focused, focused)
subprocess.run(["xdotool", "key", "Return"], check=True, timeout=10)
name = reads(lambda: caption("Akkordname"), "B")
check("chosen English names, the chord name reads B", name == "B", repr(name))
notes = reads(lambda: caption("Töne des Akkords"), "B   Eb   F#   ")
check("and the notes B, Eb, F#", notes is not None and notes.split() == ["B", "Eb", "F#"],
      repr(notes))
finish()
