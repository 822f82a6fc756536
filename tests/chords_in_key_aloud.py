"""Studies chords in a key in the running program as a learner who cannot see would, through
AT-SPI: opens the "Chords in a Key" window from the main window's context menu, its item
heard as it takes the focus; hears the key's tonic chord pressed in four parts (its notes
found in the recording of a private PulseAudio null sink); chooses E flat major from the
keys and reads its signature on the grand staff and its dominant's button; plays a
progression and hears the staff say the chord sounding; and checks that nothing hidden is
in the window's tree."""
import os
import subprocess
import time

import pyatspi

from screen_reader import check, click_into, find, find_app, finish, keys, wait_for

recording = os.environ["TONALITH_RECORDING"]
soundcheck = os.environ["TONALITH_SOUNDCHECK"]


def press(window, name):
    app.clear_cache()
    button = find(window, "push button", name)
    return button is not None and button.queryAction().doAction(0)


def chord_heard(notes):
    """Whether the chord sounding last, in the recording so far, is made of these notes."""
    snapshot = recording + ".now"
    size = os.path.getsize(recording) // 8 * 8
    with open(recording, "rb") as source, open(snapshot, "wb") as target:
        target.write(source.read(size))
    return subprocess.run([soundcheck, snapshot, "chord", *map(str, notes)],
                          capture_output=True, timeout=30).returncode == 0


def staff_says():
    app.clear_cache()
    staff = find(window, "image", "Grand staff")
    if staff is None:
        return ""
    staff.clear_cache()  # the staff's words change in place
    return staff.description


app = find_app("Tonalith")
if not check("the program is on the accessibility bus", app is not None):
    finish()
# The context menu from the keyboard: up from its top to its last item, heard as it takes
# the focus (a popup menu is no part of the application's tree), and chosen.
focused = []


def on_focus(event):
    if event.detail1 == 1 and event.source is not None:
        focused.append(event.source.name)


pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
click_into("Tonalith")
keys("shift+F10", "Up")
check("the menu item Chords in a Key… is heard as it takes the focus",
      wait_for(lambda: "Chords in a Key…" in focused), focused)
keys("Return")
window = wait_for(lambda: next((w for w in app if w is not None
                                and w.name == "Tonalith Chords in a Key"), None))
if not check("the menu item opens the window Tonalith Chords in a Key", window is not None):
    finish()

# C major at first: no signature, the tonic chord heard in four parts, bass C3 under the
# E, G and C above middle C.
time.sleep(1)
check("the staff says C major has no signature", staff_says().startswith("No key signature."),
      staff_says())
check("the tonic chord's button is pressed", press(window, "I, C: C E G"))
check("the tonic chord is heard in four parts: C3 E4 G4 C5",
      wait_for(lambda: chord_heard([48, 64, 67, 72]), timeout=10))

# E flat major chosen from the keys' list by the keyboard.
keys("alt+k", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down",
     "Return")
check("E flat major's signature is read first",
      wait_for(lambda: staff_says().startswith("Key signature: B flat, E flat, A flat.")),
      staff_says())
app.clear_cache()
check("its dominant's button says its numeral, name and notes",
      find(window, "push button", "V, Bb: Bb D F") is not None)

# The progression played: the staff says which chord sounds.
check("Play Progression is pressed", press(window, "Play Progression"))
check("the staff marks the chord sounding", wait_for(lambda: "(current chord)" in staff_says()),
      staff_says())
check("and no chord once the progression is over",
      wait_for(lambda: "(current chord)" not in staff_says(), timeout=15), staff_says())


def hidden_nodes(node):
    """What is in the tree but not shown; a drop-down's closed list is a part shown."""
    role = node.getRoleName()
    hidden = [] if node.getState().contains(pyatspi.STATE_VISIBLE) else [f"{role} {node.name!r}"]
    if role != "combo box":
        for child in node:
            if child is not None:
                hidden += hidden_nodes(child)
    return hidden


app.clear_cache()
hidden = hidden_nodes(window)
check("nothing hidden is in the window's tree", not hidden, ", ".join(hidden[:10]))
finish()
