"""Answers Name the Degree from a MIDI keyboard played into the running program through a
private JACK server, and hears the verdicts through AT-SPI as a screen reader does: the
chord written on the grand staff played with its bass is right, the same chord over another
of its tones is wrong and listed among the most frequent mistakes, and the prompt names the
key."""
import pyatspi

from jack_keyboard import Keyboard
from screen_reader import check, find, find_app, finish, hidden_nodes, keys, open_practice, \
    until

LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
SIGNS = {"sharp": 1, "flat": -1, "": 0}

app = find_app("Tonalith")
if not check("the program is on the accessibility bus", app is not None):
    finish()
keyboard = Keyboard()
if not check("the program's port Tonalith is there to play into", keyboard.connected):
    finish()
practice = open_practice(app)

focused = []


def on_focus(event):
    if event.detail1 == 1 and event.source is not None:
        event.source.clear_cache()
        focused.append((event.source.name, event.source.description))


pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")


def label_starting(words):
    app.clear_cache()
    return find(practice, "label", starts=words)


def written_chord():
    """The pitch classes the grand staff says, the bass first: "Soprano G, alto E, tenor C,
    bass C." """
    app.clear_cache()
    staff = find(practice, "image", "Grand staff")
    words = staff.description if staff is not None else ""
    sentence = next((part for part in words.split(". ") if part.startswith("Soprano")), "")
    notes = []
    for voice in sentence.rstrip(".").split(", ") if sentence else []:
        letter, *sign = voice.split(" ")[1:]
        notes.append((LETTERS[letter] + SIGNS["".join(sign)]) % 12)
    return list(reversed(notes)), words


def staff_says_a_chord():
    return until(lambda: (lambda read: read if len(read[0]) == 4 else None)(written_chord()),
                 timeout=10) or written_chord()


def verdict_after(played):
    """Plays the keys and lets go; the verdict said with Next as it takes the focus."""
    focused.clear()
    keyboard.press(played)
    keyboard.release(played)
    return until(lambda: next((words for name, words in reversed(focused)
                               if name == "Next" and words), None), timeout=10)


# Name the Degree, two up from the last exercise; read on the staff, so that it is there to
# be read.
keys("alt+e", "End", "Up", "Up")
prompt = until(lambda: label_starting("Which degree of C major"))
check("Name the Degree asks for a degree of C major", prompt is not None)
keys("alt+d")
prompt = until(lambda: label_starting("Which degree of C major is written"))
check("read on the staff, the prompt says so", prompt is not None)

# A connection takes effect at one of the server's next cycles: the first chord is played
# again until it answers.
notes, words = staff_says_a_chord()
check(f"the grand staff says a chord: {words}", len(notes) == 4, words)
bass, upper = notes[0], sorted(set(notes[1:]))
heard = None
for _ in range(10):
    heard = verdict_after([48 + bass] + [60 + tone for tone in upper])
    if heard:
        break
check(f"the chord written, played with its bass, is right: {heard}",
      heard is not None and heard.startswith("Right. ") and " in C major: " in heard, heard)

keys("Return")
until(lambda: not any(name == "Next" for name, _ in focused[-1:]))
notes, words = staff_says_a_chord()
bass, upper = notes[0], sorted(set(notes[1:]))
other = next(tone for tone in upper if tone != bass)
heard = verdict_after([48 + other] + [60 + tone for tone in set(notes)])
check(f"the same chord over another of its tones is wrong: {heard}",
      heard is not None and heard.startswith("Wrong. "), heard)

app.clear_cache()
mistakes = find(practice, "list", "Most frequent mistakes")
lines = [item.name for item in mistakes] if mistakes is not None else []
check(f"the mistake is listed for a screen reader: {lines}",
      len(lines) == 1 and " taken for " in lines[0] and lines[0].endswith(": once"), lines)

hidden, count = hidden_nodes(practice)
check(f"none of the window's {count} accessible objects is hidden", not hidden,
      ", ".join(hidden[:10]))

keyboard.close()
finish()
