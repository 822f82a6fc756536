"""Plays a MIDI keyboard into the running program through a private JACK server, and reads
what it shows through AT-SPI as a screen reader does: chords of every kind, in root
position and inverted, each recognised and named with its bass in the main window; then,
with the practice window open, a chord built and a written chord named from the keys, each
judged and scored, with the main window left as it was."""
import subprocess
import time

import pyatspi

from jack_keyboard import Keyboard
from screen_reader import check, find, find_app, finish, keys, open_practice, until

NAMES = ["C", "C#", "D", "Eb", "E", "F", "F#", "G", "G#", "A", "Bb", "B"]
LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
# Each kind's suffix and its tones above the root.
KINDS = [("", (4, 7)), ("m", (3, 7)), ("7", (4, 7, 10)), ("Maj7", (4, 7, 11)),
         ("m7", (3, 7, 10)), ("mMaj7", (3, 7, 11)), ("dim", (3, 6)), ("aug", (4, 8)),
         ("sus2", (2, 7)), ("sus4", (5, 7)), ("m7b5", (3, 6, 10)), ("dim7", (3, 6, 9)),
         ("6", (4, 7, 9)), ("m6", (3, 7, 9))]
# Kinds whose inversions no other chord of the table sounds as, over the same bass.
INVERTIBLE = ["", "m", "7", "Maj7", "mMaj7", "dim"]


def chord_keys(root, intervals, inversion, lowest=48):
    """The keys of a chord from its bass up, within an octave and a bit."""
    tones = [root] + [(root + step) % 12 for step in intervals]
    tones = tones[inversion:] + tones[:inversion]
    played = [lowest + tones[0]]
    for tone in tones[1:]:
        key = played[-1] + (tone - played[-1]) % 12
        played.append(key)
    return played, tones[0]


def chords_to_play():
    chords = []
    for i, (suffix, intervals) in enumerate(KINDS):
        root = i * 5 % 12
        chords.append((chord_keys(root, intervals, 0)[0], NAMES[root] + suffix))
    for i, suffix in enumerate(INVERTIBLE):
        intervals = dict(KINDS)[suffix]
        for inversion in range(1, len(intervals) + 1):
            root = (i * 7 + inversion * 3) % 12
            played, bass = chord_keys(root, intervals, inversion)
            chords.append((played, f"{NAMES[root]}{suffix}/{NAMES[bass]}"))
    return chords


def caption(name):
    app.clear_cache()  # a caption keeps its place and changes its words
    panel = find(app, "panel", name)
    return panel[0].name if panel is not None and panel.childCount > 0 else None


def play_and_read(played, expected):
    keyboard.press(played)
    shown = until(lambda: caption("Chord Name") == expected)
    keyboard.release(played)
    time.sleep(0.05)
    return shown


app = find_app("Tonalith")
if not check("the program is on the accessibility bus", app is not None):
    finish()
keyboard = Keyboard()
if not check("the program's port Tonalith is there to play into", keyboard.connected):
    finish()

# A connection takes effect at one of the server's next cycles, later on a busy machine:
# the first chord is played again until it is named, and every later one must be at once.
chords = chords_to_play()
first, first_name = chords[0]
check(f"the first chord played reaches the program: {first_name}",
      any(play_and_read(first, first_name) for _ in range(10)), caption("Chord Name"))
missed = []
for played, name in chords[1:]:
    if not play_and_read(played, name):
        missed.append(f"{name} ({caption('Chord Name')!r})")
check(f"the other {len(chords) - 1} chords played are named at once, with their bass",
      not missed,
      ", ".join(missed))
last = chords[-1][1]
time.sleep(0.3)
check("let go, the last chord stays", caption("Chord Name") == last, caption("Chord Name"))


focused = []


def on_focus(event):
    if event.detail1 == 1 and event.source is not None:
        event.source.clear_cache()
        focused.append((event.source.getRoleName(), event.source.name,
                        event.source.description))


pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")

# The "MIDI Input" submenu's last item, reached from the keyboard up from its first, is
# heard as it takes the focus; it is left as it was, off.
subprocess.run(["xdotool", "search", "--name", "^Tonalith$", "windowfocus", "--sync", "key",
                "--delay", "300", "shift+F10", "Down", "Down", "Down", "Down", "Right", "Up"],
               check=True, timeout=30)
heard = until(lambda: any(name == "Sound the Keys I Play" for _, name, _ in focused))
check("the MIDI Input submenu's item Sound the Keys I Play is heard as it takes the focus",
      heard, focused)
subprocess.run(["xdotool", "key", "--delay", "200", "Escape", "Escape"], check=True, timeout=10)

# The practice window takes the keys while it is open.
practice = open_practice(app)


def label_starting(words):
    app.clear_cache()
    return find(practice, "label", starts=words)


def parse_name(name):
    """Root and kind's tones of a triad named as the practice window names it ("C#m")."""
    root = LETTERS[name[0]]
    rest = name[1:]
    if rest[:1] in ("#", "b"):
        root = (root + (1 if rest[0] == "#" else -1)) % 12
        rest = rest[1:]
    return root, dict(KINDS)[rest]


def answered(played, score):
    """Plays the keys, hears the verdict, then reads the score on the statistics' page and
    goes back to the practice's."""
    focused.clear()
    keyboard.press(played)
    time.sleep(0.3)
    keyboard.release(played)
    # The result is said with the Next button, which takes the focus after an answer.
    heard = until(lambda: next((words for role, name, words in reversed(focused)
                                   if name == "Next" and words.startswith("Right. ")), None))
    check(f"the verdict is said as it appears: {heard}", heard is not None)
    keys("alt+a")  # the statistics' page
    line = until(lambda: (lambda found: found if found and found.name == score else None)(
        label_starting(score.split(":")[0] + ":")))
    check(f"the keys answer, and the score line reads {score}", line is not None,
          getattr(label_starting(score.split(":")[0] + ":"), "name", "no score line"))
    keys("alt+r")


# Build the Chord, up from the last exercise, whether the window opened on Hear and Name or not:
# past the three in a key, Today's Review (the program keeps its record in the test's folder)
# and Name the Inversion.
keys("alt+e", "End", "Up", "Up", "Up", "Up", "Up")
prompt = until(lambda: label_starting("Build "))
if check("Build the Chord asks for a chord by name", prompt is not None):
    root, intervals = parse_name(prompt.name.split(" ", 1)[1])
    # Root position asked: the root is the lowest key, the top doubled an octave up.
    played, _ = chord_keys(root, intervals, 0, lowest=60)
    answered(played + [played[-1] + 12],
             "Build the Chord, Major and Minor: 1 of 1 right (100%). Build the Chord at every "
             "level: 1 of 1 right (100%). All exercises: 1 of 1 right (100%).")

keys("alt+e", "Up")
until(lambda: label_starting("Which chord is written"))
staff = find(practice, "image", "Staff")
words = staff.description if staff is not None else ""
notes = []
for note in words.split(", "):
    letter, *sign = note.split(" ")
    notes.append((LETTERS.get(letter, 0) + {"sharp": 1, "flat": -1}.get("".join(sign), 0)) % 12)
check(f"the practice staff says a chord: {words}", len(notes) >= 3, repr(words))
# Played from its lowest written note up, an octave below middle C.
played = [36 + notes[0]]
for note in notes[1:]:
    played.append(played[-1] + (note - played[-1]) % 12)
answered(played, "Read and Name, Major and Minor: 1 of 1 right (100%). Read and Name at every "
         "level: 1 of 1 right (100%). All exercises: 2 of 2 right (100%).")
check("the main window kept its chord meanwhile", caption("Chord Name") == last,
      caption("Chord Name"))
keyboard.close()
finish()
