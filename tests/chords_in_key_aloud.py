"""Studies chords in a key in the running program as a learner who cannot see would, through
AT-SPI: opens the "Chords in a Key" window from the main window's context menu, its item
heard as it takes the focus; hears the key's tonic chord pressed in four parts (its notes
found in the recording of a private PulseAudio null sink); chooses E flat major from the
keys and reads its signature on the grand staff and its dominant's button; reads the
progression I-IV-V-I voice by voice on the staff, plays it, hears the staff say the chord
sounding, and hears each chord in turn with the bass the staff says lowest and the notes it
says; and checks that nothing hidden is in the window's tree."""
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


def progression_heard(chords):
    """Whether the recording so far holds these chords struck one after another, each given
    by its pitch classes from the bass up."""
    snapshot = recording + ".now"
    size = os.path.getsize(recording) // 8 * 8
    with open(recording, "rb") as source, open(snapshot, "wb") as target:
        target.write(source.read(size))
    run = subprocess.run([soundcheck, snapshot, "progression",
                          *(",".join(map(str, chord)) for chord in chords)],
                         capture_output=True, text=True, timeout=60)
    progression_heard.said = run.stdout.strip()
    return run.returncode == 0


LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ALTERATIONS = {"": 0, "sharp": 1, "flat": -1, "double sharp": 2, "double flat": -2}


def pitch_class(spoken):
    """'E flat' as a pitch class: 3."""
    letter, _, alteration = spoken.partition(" ")
    return (LETTERS[letter] + ALTERATIONS[alteration]) % 12


def voices_said(description):
    """The chords the staff says, each voice by voice from the soprano down: 'Soprano G, alto
    E flat, tenor B flat, bass E flat.' gives ['G', 'E flat', 'B flat', 'E flat']."""
    chords = []
    for sentence in description.split(". "):
        sentence = sentence.rstrip(".").replace(" (current chord)", "")
        if not sentence.startswith("Soprano "):
            continue
        voices = [part.split(" ", 1)[1] for part in sentence.split(", ")]
        chords.append(voices)
    return chords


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

# I-IV-V-I read on the staff voice by voice, from the soprano down, its basses the chords'
# roots; then played: the staff says which chord sounds, and each is heard in turn, its bass
# the lowest note, its notes those the staff said.
said = voices_said(staff_says())
check("the staff reads I-IV-V-I in four voices", len(said) == 4
      and all(len(chord) == 4 for chord in said), staff_says())
check("its basses are E flat, A flat, B flat, E flat",
      [chord[-1] for chord in said] == ["E flat", "A flat", "B flat", "E flat"], said)
check("Play Progression is pressed", press(window, "Play Progression"))
check("the staff marks the chord sounding", wait_for(lambda: "(current chord)" in staff_says()),
      staff_says())
check("and no chord once the progression is over",
      wait_for(lambda: "(current chord)" not in staff_says(), timeout=30), staff_says())
from_the_bass = [[pitch_class(voice) for voice in reversed(chord)] for chord in said]
progression_heard.said = ""
check("each chord is heard in turn, its bass lowest, its notes the staff's",
      wait_for(lambda: progression_heard(from_the_bass), timeout=15),
      progression_heard.said)
print(progression_heard.said)
# The same recording does not hold the chords otherwise: IV and V the other way round, or
# the dominant's third in the bass.
swapped = [from_the_bass[0], from_the_bass[2], from_the_bass[1], from_the_bass[3]]
check("nor IV and V the other way round", not progression_heard(swapped),
      progression_heard.said)
inverted = [chord[:] for chord in from_the_bass]
inverted[2] = [(inverted[2][0] + 4) % 12] + inverted[2][1:]
check("nor the dominant over its third", not progression_heard(inverted), progression_heard.said)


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
