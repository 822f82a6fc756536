"""Practises in the running program as a learner who cannot see would, through AT-SPI:
opens the practice window with its shortcut, names the kind of the chord it hears from the
recorded sound alone, then names the chord written on the practice staff from what the
staff says, rightly and then wrongly; after each answer it hears the verdict as it takes
the focus, shows the statistics' page by its shortcut, reads the score line there, and
reads the statistics' cell that counts the mistake with its row and column. Then it checks
that nothing hidden is in the window's tree, and that Tab and Shift+Tab leave each
statistics table."""
import os
import subprocess
import time

import pyatspi

from screen_reader import check, find, find_app, finish, hidden_nodes, keys, open_practice, \
    wait_for

recording = os.environ["TONALITH_RECORDING"]
soundcheck = os.environ["TONALITH_SOUNDCHECK"]

# Semitones above A, as the root buttons count them.
ROOT_BUTTONS = ["A", "A#/Bb", "B", "C", "C#/Db", "D", "D#/Eb", "E", "F", "F#/Gb", "G", "G#/Ab"]
LETTERS = {"A": 0, "B": 2, "C": 3, "D": 5, "E": 7, "F": 8, "G": 10}
KINDS = {(4, 7): "Major", (3, 7): "Minor"}


focused = []


def on_focus(event):
    if event.detail1 == 1 and event.source is not None:
        event.source.clear_cache()  # a label keeps its place and changes its words
        focused.append((event.source.getRoleName(), event.source.name,
                        event.source.description))


BUTTONS = ("push button", "toggle button", "check box")


def press(name):
    """Does the first action of the practice window's button of that name: "Press", or
    "Toggle" for a root button."""
    app.clear_cache()  # the buttons shown change with the exercise
    button = next((found for found in (find(practice, role, name) for role in BUTTONS)
                   if found is not None), None)
    return button is not None and button.queryAction().doAction(0)


def result_heard():
    """The result's words, said with the Next button the last time it took the focus."""
    return next((words for role, name, words in reversed(focused)
                 if name == "Next" and words.startswith(("Right", "Not quite"))), None)


def score_text(exercise, right, asked, all_right, all_asked):
    """The score line at the first level, the only one practised here."""
    def percent(of, out_of):
        return (of * 200 + out_of) // (2 * out_of)
    return (f"{exercise}, Major and Minor: {right} of {asked} right ({percent(right, asked)}%). "
            f"{exercise} at every level: {right} of {asked} right ({percent(right, asked)}%). "
            f"All exercises: {all_right} of {all_asked} right ({percent(all_right, all_asked)}%).")


def answer_and_hear(window, presses, expected, verdict="Right", back=True):
    """Answers, hears the verdict, then reads the score on the statistics' page, and goes
    back to the practice's page unless told not to."""
    focused.clear()
    for name in presses:
        check(f"{name} pressed", press(name))
    heard = wait_for(result_heard)
    check(f"the verdict is said as it appears: {heard}",
          heard is not None and heard.startswith(verdict + ". "), repr(heard))
    keys("alt+a")  # the statistics' page
    exercise = expected.split(":")[0]

    def score_line():
        app.clear_cache()  # the line's text changes in place
        return find(window, "label", starts=exercise + ":")

    score = wait_for(lambda: (lambda line: line if line and line.name == expected else None)(
        score_line())) or score_line()
    check(f"the score line reads {expected}", score is not None and score.name == expected,
          score.name if score else "no score line")
    if back:
        keys("alt+r")


def heard_notes():
    """The notes of the chord sounding now, from the recording so far."""
    snapshot = recording + ".now"
    size = os.path.getsize(recording) // 8 * 8
    with open(recording, "rb") as source, open(snapshot, "wb") as target:
        target.write(source.read(size))
    out = subprocess.run([soundcheck, snapshot, "notes", "3"], capture_output=True, text=True,
                         timeout=30).stdout
    line = next((line for line in out.splitlines() if line.startswith("heard")), "heard")
    return [int(note) for note in line.split()[1:]]


def written_chord(words):
    """Root button and kind of the triad the staff's words describe ("E, G sharp, B")."""
    classes = set()
    for note in words.split(", "):
        letter, *sign = note.split(" ")
        classes.add((LETTERS[letter] + {"sharp": 1, "flat": -1}.get("".join(sign), 0)) % 12)
    for root in range(12):
        for (third, fifth), kind in KINDS.items():
            if {root, (root + third) % 12, (root + fifth) % 12} == classes:
                return ROOT_BUTTONS[root], kind
    return None, None


app = find_app("Tonalith")
if not check("the program is on the accessibility bus", app is not None):
    finish()
pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
practice = open_practice(app)

# Hear and Name: the question's chord sounds as it comes.
time.sleep(1.5)
notes = heard_notes()
intervals = tuple(note - notes[0] for note in notes[1:]) if len(notes) == 3 else ()
kind = KINDS.get(intervals)
check(f"a major or minor triad is heard: {notes}", kind is not None, repr(notes))
if kind is not None:
    answer_and_hear(practice, [kind], score_text("Hear and Name", 1, 1, 1, 1))


# Read and Name: the next exercise in the list. What the practice staff says names the
# chord; its root and kind buttons are pressed as a screen reader presses them.
keys("alt+e", "Down")


def asked_to_read():
    app.clear_cache()
    prompt = find(practice, "label", starts="Which")
    if prompt is not None:
        prompt.clear_cache()  # the prompt changes its words in place
    return prompt is not None and prompt.name == "Which chord is written on the staff?"


check("Read and Name asks its question", wait_for(asked_to_read))


def read_staff():
    app.clear_cache()
    staff = find(practice, "image", "Staff")
    words = staff.description if staff is not None else ""
    root, kind = written_chord(words)
    check(f"the practice staff says a triad: {words} ({root} {kind})", root is not None,
          repr(words))
    return root, kind


root, kind = read_staff()
if root is not None:
    answer_and_hear(practice, [root, kind], score_text("Read and Name", 1, 1, 2, 2))

# The next question answered with the other kind: the verdict says so, and the mistake is
# counted where a screen reader finds it by its row and column.
keys("alt+x")
time.sleep(1)
root, kind = read_staff()
if root is not None:
    wrong = "Minor" if kind == "Major" else "Major"
    answer_and_hear(practice, [root, wrong], score_text("Read and Name", 1, 2, 2, 3),
                    verdict="Not quite", back=False)
    app.clear_cache()
    cell = f"{kind} asked, answered {wrong}: 1"
    check(f"the statistics say {cell!r}",
          wait_for(lambda: find(practice, "table cell", cell)) is not None)

app.clear_cache()
hidden, count = hidden_nodes(practice)
check(f"none of the window's {count} accessible objects is hidden", not hidden,
      ", ".join(hidden[:10]))


def in_kind_table(role, words):
    return (role == "table" and words == "Results by kind") or (
        role == "table cell" and words.split(", ")[-1].startswith(("Asked:", "Right:", "Per cent")))


def in_confusions(role, words):
    return (role == "table" and words == "What each kind was taken for") or (
        role == "table cell" and " asked, answered " in words)


def in_mistakes(role, words):
    return role == "list" and words == "Most frequent mistakes" or (
        role == "list item" and " taken for " in words)


def press_and_see(key):
    """Where the focus is said to be after the key: the last focus event's role and name."""
    focused.clear()
    keys(key)
    wait_for(lambda: focused, timeout=10)
    time.sleep(0.3)
    wait_for(lambda: False, timeout=0.3)  # the cell's event follows the table's
    return focused[-1][:2] if focused else ("", "")


# From the statistics' page button, Tab goes on into the statistics, one table, the list
# of mistakes beside it and then the next table, and out of them; Shift+Tab goes back the
# same way.
reached = False
for _ in range(20):
    if in_kind_table(*press_and_see("Tab")):
        reached = True
        break
check("Tab reaches the table 'Results by kind'", reached)
if reached:
    at = press_and_see("Tab")
    check("Tab leaves 'Results by kind' for the mistakes beside it", in_mistakes(*at), repr(at))
    at = press_and_see("Tab")
    check("Tab goes on to the next table", in_confusions(*at), repr(at))
    at = press_and_see("Tab")
    check("Tab leaves 'What each kind was taken for'", not in_confusions(*at) and bool(at[0]), repr(at))
    at = press_and_see("shift+Tab")
    check("Shift+Tab comes back to 'What each kind was taken for'", in_confusions(*at), repr(at))
    at = press_and_see("shift+Tab")
    check("Shift+Tab leaves it for the mistakes", in_mistakes(*at), repr(at))
    at = press_and_see("shift+Tab")
    check("Shift+Tab goes on to 'Results by kind'", in_kind_table(*at), repr(at))
    at = press_and_see("shift+Tab")
    check("Shift+Tab leaves 'Results by kind'", not in_kind_table(*at) and bool(at[0]), repr(at))
finish()
