"""Practises in the running program on one day of a few, through AT-SPI, the program's
clock set by faketime: on the first day three chords read on the staff and named rightly
at a steady pace, then Today's Review, which has nothing due and names the day the three
fall due; on the next day the same; on the day they fall due, Today's Review counts them,
asks them first, each as it was asked, and counts down as they are answered.

TONALITH_DAY says which day it is (first, next, due); TONALITH_ANSWERED names the file
that keeps the chords answered on the first day for the days after."""
import os
import time

from screen_reader import check, find, find_app, finish, keys, open_practice, wait_for

day = os.environ["TONALITH_DAY"]
answered_file = os.environ["TONALITH_ANSWERED"]
due_day = os.environ["TONALITH_DUE_DAY"]  # as the window writes it: "Wednesday, 6 January"

ROOT_BUTTONS = ["A", "A#/Bb", "B", "C", "C#/Db", "D", "D#/Eb", "E", "F", "F#/Gb", "G", "G#/Ab"]
LETTERS = {"A": 0, "B": 2, "C": 3, "D": 5, "E": 7, "F": 8, "G": 10}
KINDS = {(4, 7): "Major", (3, 7): "Minor"}
BUTTONS = ("push button", "toggle button", "check box")
READ_PROMPT = "Which chord is written on the staff?"
# Read and Name's pace is 4 s: an answer after 2.5 s is neither Easy nor Hard, but Good.
GOOD_PACE = 2.5


def written_chord(words):
    """Root button and kind of the triad the staff's words describe ("E, G sharp, B")."""
    classes = set()
    for note in words.split(", "):
        letter, *sign = note.split(" ")
        classes.add((LETTERS[letter] + {"sharp": 1, "flat": -1}.get("".join(sign), 0)) % 12)
    for root in range(12):
        for (third, fifth), kind in KINDS.items():
            if {root, (root + third) % 12, (root + fifth) % 12} == classes:
                return f"{ROOT_BUTTONS[root]} {kind}"
    return None


def label(starts):
    app.clear_cache()  # labels change their words in place
    found = find(practice, "label", starts=starts)
    if found is None:
        return None
    found.clear_cache()
    return found.name if found.name.startswith(starts) else None


def review_status():
    return label("Nothing to review today") or label("One chord to review") or next(
        (words for words in [label_ending("to review today")] if words), None)


def label_ending(ending):
    def walk(node):
        if node.getRoleName() == "label" and node.name.endswith(ending):
            return node.name
        for child in node:
            if child is not None:
                found = walk(child)
                if found:
                    return found
        return None
    app.clear_cache()
    return walk(practice)


def press(name):
    app.clear_cache()
    button = next((found for found in (find(practice, role, name) for role in BUTTONS)
                   if found is not None), None)
    return button is not None and button.queryAction().doAction(0)


def asked_chord():
    """The chord the staff writes while Read and Name asks, or None."""
    if label("Which") != READ_PROMPT:
        return None
    staff = find(practice, "image", "Staff")
    if staff is None:
        return None
    staff.clear_cache()  # the staff keeps its place and changes what it says
    return written_chord(staff.description)


def answer_read(chord):
    time.sleep(GOOD_PACE)
    root, kind = chord.split(" ")
    check(f"{chord} answered", press(root) and press(kind))
    check("the verdict is Right", wait_for(lambda: label("Right")) == "Right",
          repr(label("Not quite")))


def ask_next(chord):
    """Next, and the next question's chord once the staff writes another."""
    check("Next pressed", press("Next"))
    time.sleep(1)


def choose_review():
    """Down the exercise choice from Read and Name, one step at a time, until Today's Review
    says what it has."""
    keys("alt+e")
    for _ in range(4):
        status = wait_for(review_status, timeout=2)
        if status is not None:
            return status
        keys("Down")
    return wait_for(review_status, timeout=2)


def labels_shown():
    def walk(node):
        words = [node.name] if node.getRoleName() == "label" and node.name else []
        for child in node:
            if child is not None:
                words += walk(child)
        return words
    app.clear_cache()
    return walk(practice)


def expect_status(wanted):
    status = wait_for(lambda: (lambda now: now if now == wanted else None)(review_status()))
    check(f"the review says {wanted!r}", status == wanted,
          f"{review_status()!r}; shown: {labels_shown()}")


app = find_app("Tonalith")
if not check("the program is on the accessibility bus", app is not None):
    finish()
practice = open_practice(app)
# No sound here: the practice starts in Read and Name.
check("Read and Name asks", wait_for(lambda: label("Which") == READ_PROMPT))
next_review = f"Nothing to review today. The next review is on {due_day}."

if day == "first":
    chords = []
    for number in range(3):
        chord = wait_for(asked_chord)
        check(f"question {number + 1} is a triad on the staff: {chord}", chord is not None)
        if chord is None:
            finish()
        answer_read(chord)
        chords.append(chord)
        ask_next(chord)
    with open(answered_file, "w", encoding="utf-8") as kept:
        kept.write("\n".join(chords))
    check("three different chords were asked", len(set(chords)) == 3, repr(chords))
    choose_review()
    expect_status(next_review)
else:
    with open(answered_file, encoding="utf-8") as kept:
        chords = kept.read().split("\n")
    time.sleep(1)  # the window takes the keys once it is active
    status = choose_review()
    if day == "next":
        expect_status(next_review)
        time.sleep(1)
        chord = asked_chord()
        asking = label("Which") or label("Build")
        check(f"a new question is asked: {asking}", asking is not None)
        check(f"no chord answered yesterday is asked again: {chord}", chord not in chords)
    else:
        expect_status("3 chords to review today")
        counts = ["One chord to review today", "2 chords to review today"]
        for number in range(3):
            chord = wait_for(asked_chord)
            check(f"due chord {number + 1} is asked first, as it was asked: {chord}",
                  chord in chords, f"{chord} not in {chords}")
            if chord is None:
                finish()
            answer_read(chord)
            if counts:
                expect_status(counts.pop())
            ask_next(chord)
        check("none is due once they are answered",
              wait_for(lambda: (review_status() or "").startswith("Nothing to review today."))
              is not None)
finish()
