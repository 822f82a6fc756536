"""Reads the running program through AT-SPI, as a screen reader does: presses the root
button C, hears the changes announced, and reads the chord's name, its notes and what the
keyboard and the staff show; then C#7, spelled as in music theory and back."""
import subprocess
import time

import pyatspi
from gi.repository import GLib

from screen_reader import check, find, find_app, finish


def caption_in(panel):
    return panel[0].name if panel is not None and panel.childCount > 0 else None


app = find_app("Tonalith")
if not check("the program is on the accessibility bus", app is not None):
    finish()

heard = []


def on_change(event):
    heard.append((event.type, event.source.name))


pyatspi.Registry.registerEventListener(
    on_change,
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
)
root_c = find(app, "check box", "C") or find(app, "push button", "C")
check("the root button C is in the tree", root_c is not None)


def press():
    root_c.queryAction().doAction(0)  # its first action: "Toggle"
    return False


started = time.time()


def stop_when_heard():
    """Ends the wait once both changes were announced, or after ten seconds."""
    kinds = {kind.rsplit("-", 1)[-1] for kind, _ in heard}
    if {"name", "description"} <= kinds or time.time() - started > 10:
        pyatspi.Registry.stop()
        return False
    return True


GLib.timeout_add(300, press)
GLib.timeout_add(100, stop_when_heard)
pyatspi.Registry.start()
time.sleep(0.3)  # let the last of the changes land before reading them

chord_name = caption_in(find(app, "panel", "Chord Name"))
notes = caption_in(find(app, "panel", "Notes of Chord"))
keyboard = find(app, "image", "Keyboard")
staff = find(app, "image", "Staff")
check("the chord name reads C", chord_name == "C", repr(chord_name))
check("the notes read C, E, G", notes is not None and notes.split() == ["C", "E", "G"], repr(notes))
check("the keyboard says C, E, G marked",
      keyboard is not None and keyboard.description == "C, E, G marked",
      keyboard.description if keyboard else "no Keyboard")
check("the staff says E, G, C", staff is not None and staff.description == "E, G, C",
      staff.description if staff else "no Staff")
check("the new chord name was announced",
      any(kind.endswith("accessible-name") and source == "C" for kind, source in heard), heard)
check("the keyboard's change was announced",
      any(kind.endswith("accessible-description") and source == "Keyboard"
          for kind, source in heard), heard)



def press_button(name):
    for role in ("check box", "push button", "toggle button"):
        node = find(app, role, name)
        if node is not None:
            node.queryAction().doAction(0)
            return True
    return False


def staff_says(words, timeout=10.0):
    """Waits until the staff describes itself so; returns what it last said."""
    end = time.time() + timeout
    said = None
    while time.time() < end:
        staff = find(app, "image", "Staff")
        said = staff.description if staff is not None else None
        if said == words:
            break
        time.sleep(0.2)
    return said


def press_spelling_shortcut():
    subprocess.run(["xdotool", "search", "--name", "^Tonalith$", "windowfocus", "--sync",
                    "key", "ctrl+m"], check=True, timeout=10)


check("C#/Db and Enable Sevenths pressed",
      press_button("C#/Db") and press_button("Enable Sevenths"))
fixed = staff_says("F, G sharp, B, C sharp")
check("the staff says F, G sharp, B, C sharp", fixed == "F, G sharp, B, C sharp", repr(fixed))
press_spelling_shortcut()
spelled = staff_says("D flat, F, A flat, C flat")
check("spelled as in music theory, the staff says D flat, F, A flat, C flat",
      spelled == "D flat, F, A flat, C flat", repr(spelled))
chord_name = caption_in(find(app, "panel", "Chord Name"))
notes = caption_in(find(app, "panel", "Notes of Chord"))
check("the chord name reads Db7", chord_name == "Db7", repr(chord_name))
check("the notes read Db, F, Ab, Cb",
      notes is not None and notes.split() == ["Db", "F", "Ab", "Cb"], repr(notes))
press_spelling_shortcut()
fixed = staff_says("F, G sharp, B, C sharp")
check("switched back, the staff says F, G sharp, B, C sharp again",
      fixed == "F, G sharp, B, C sharp", repr(fixed))

# The context menu from the keyboard, heard item by item as each takes the focus: down past
# the play items, "Sound on Chord Change" and "MIDI Input" to "Inversion", into it, down to "Third
# Inversion". C#7 over its seventh B, then spelled as in music theory: Db7 over Cb.
focused = []


def on_focus(event):
    if event.detail1 == 1 and event.source is not None:
        focused.append(event.source.name)


pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
subprocess.run(["xdotool", "search", "--name", "^Tonalith$", "windowfocus", "--sync", "key",
                "--delay", "300", "shift+F10", "Down", "Down", "Down", "Down", "Down", "Down", "Right",
                "Down", "Down", "Down"], check=True, timeout=30)
items = ("MIDI Input", "Chord Kind", "Inversion", "Root Position", "First Inversion", "Second Inversion",
         "Third Inversion")
end = time.time() + 5
while time.time() < end and not all(item in focused for item in items):
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)
    time.sleep(0.1)
for item in items:
    check(f"the menu item {item} is heard as it takes the focus", item in focused, focused)
subprocess.run(["xdotool", "key", "Return"], check=True, timeout=10)
end = time.time() + 10
chord_name = None
while time.time() < end and chord_name != "C#7/B":
    chord_name = caption_in(find(app, "panel", "Chord Name"))
    time.sleep(0.2)
notes = caption_in(find(app, "panel", "Notes of Chord"))
check("in third inversion the chord name reads C#7/B", chord_name == "C#7/B", repr(chord_name))
check("and the notes B, C#, F, G# from the bass",
      notes is not None and notes.split() == ["B", "C#", "F", "G#"], repr(notes))
press_spelling_shortcut()
spelled = staff_says("C flat, D flat, F, A flat")
check("spelled as in music theory, the staff says C flat, D flat, F, A flat",
      spelled == "C flat, D flat, F, A flat", repr(spelled))
chord_name = caption_in(find(app, "panel", "Chord Name"))
notes = caption_in(find(app, "panel", "Notes of Chord"))
check("the chord name reads Db7/Cb", chord_name == "Db7/Cb", repr(chord_name))
check("the notes read Cb, Db, F, Ab from the bass",
      notes is not None and notes.split() == ["Cb", "Db", "F", "Ab"], repr(notes))

# With no MIDI system here, the "MIDI Input" submenu's one line says why, and is heard as
# it takes the highlight though it cannot be chosen.
focused.clear()
subprocess.run(["xdotool", "search", "--name", "^Tonalith$", "windowfocus", "--sync", "key",
                "--delay", "300", "shift+F10", "Down", "Down", "Down", "Down", "Right"],
               check=True, timeout=30)
why = "MIDI is off: no ALSA sequencer and no JACK server were found"
end = time.time() + 5
while time.time() < end and why not in focused:
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)
    time.sleep(0.1)
check("the MIDI Input submenu says why MIDI is off as it opens", why in focused, focused)
subprocess.run(["xdotool", "key", "--delay", "200", "Escape", "Escape"], check=True, timeout=10)

finish()
