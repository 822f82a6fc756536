"""Plays the running program through AT-SPI while the machine is kept busy, for
tests/sound_under_load.sh. Each step is one run of this script:

  play_under_load.py session RECORDING REQUESTS
      opens the practice window with its shortcut, then makes 200 chord changes in the main
      window and gives 30 answers in the practice window (each answer and each "Next"
      plays), at random intervals of 50 ms to 2 s (an answer at least 0.4 s after the
      chord before it, which it plays again), with pauses long enough for the audio
      output to close and reopen. Writes the time of every request, in seconds into
      RECORDING, to REQUESTS.
  play_under_load.py lose WINDOW PULSE_PID
      plays a chord from WINDOW ("main" or "practice"), kills the audio server mid-chord and
      checks that the loss is reported within 3 s, that the practice window keeps its
      exercise and says why sound is off, and that the program still answers.
  play_under_load.py play WINDOW RECORDING REQUESTS
      plays a chord from WINDOW once and writes the request's time to REQUESTS; then checks
      that the windows no longer say sound is off.

A seeded random generator chooses the roots, the intervals and the order; TONALITH_SEED
replays a run."""
import math
import os
import random
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from screen_reader import check, click_into, find, find_app, finish, keys, until

CHORD_CHANGES = 200
ANSWERS = 30
SHORTEST = 0.05
LONGEST = 2.0
# A chord struck again while it still rings from its last strike shows no onset in the
# recording. An answer plays the chord just asked, so it comes at least this long after.
HEARD_BEFORE_ANSWERING = 0.4
# The output closes once the piano has been silent at two checks a second apart: a chord is
# held for 3 s and then dies away.
CLOSING_PAUSE = 7.0
CLOSING_PAUSES = 3
LOSS_REPORTED_WITHIN = 3.0
losses_heard = []
ROOTS = ["A", "A#/Bb", "B", "C", "C#/Db", "D", "D#/Eb", "E", "F", "F#/Gb", "G", "G#/Ab"]
BUTTONS = ("push button", "toggle button", "check box")
FRAME_BYTES = 8
RATE = 48000


def seconds_recorded(recording):
    """How far the recording has come. The sink is recorded late, never early, and a chord
    asked for now is written at the sink's read position or after it: so its strike lies at
    this place or after it."""
    return os.path.getsize(recording) // FRAME_BYTES / RATE


def windows():
    main = next((w for w in app if w is not None and w.name == "Tonalith"), None)
    practice = next((w for w in app if w is not None and w.name == "Tonalith Practice"), None)
    return main, practice


def press(window, name, asking=None):
    """Does the first action of the window's button of that name, as a screen reader does:
    the call returns once the program has handled it. A node the program has since dropped
    from its accessibility tree is looked up afresh: the action never reached the program.
    `asking` is called just before the action is done."""
    for _ in range(2):
        app.clear_cache()
        window.clear_cache()
        button = next((found for found in (find(window, role, name) for role in BUTTONS)
                       if found is not None), None)
        if button is None:
            print(f"no button {name} found")
            return False
        try:
            if asking is not None:
                asking()
            done = button.queryAction().doAction(0)
            if not done:
                print(f"{name}: its action was refused; states {button.getState().getStates()}")
            return done
        except GLib.GError as error:
            print(f"{name}: {error}")
            if "No such object path" not in str(error):
                raise
    return False


class Player:
    """Presses the buttons that play, noting where the recording stood as each was asked."""

    def __init__(self, recording, generator):
        self.recording = recording
        self.generator = generator
        self.requests = []
        self.asked_at = 0.0  # time.monotonic() of the last request
        self.root = None
        self.main, self.practice = windows()

    def request(self, window, name):
        # The chord is asked for when the button's action is done, not when the search for
        # the button began: searching a window's whole tree takes a while in a sanitized
        # build on a busy machine.
        asked = []
        if not press(window, name, lambda: asked.append(seconds_recorded(self.recording))):
            check(f"the button {name} can be pressed", False)
            finish()
        self.requests.append(asked[-1])
        self.asked_at = time.monotonic()

    def change_chord(self):
        # Another root each time: the same one again would strike the same chord.
        self.root = self.generator.choice([root for root in ROOTS if root != self.root])
        self.request(self.main, self.root)

    def type(self, key):
        """Types into the active window: the main one until the practice window opens, which
        the program makes active."""
        at = seconds_recorded(self.recording)
        keys(key)
        self.requests.append(at)
        self.asked_at = time.monotonic()

    def answer(self):
        time.sleep(max(0.0, self.asked_at + HEARD_BEFORE_ANSWERING - time.monotonic()))
        self.type(self.generator.choice(["1", "2"]))  # Major or Minor
        self.wait()
        self.type("Return")  # Next

    def wait(self):
        # Evenly spread over the logarithm: as many short intervals as long ones.
        time.sleep(math.exp(self.generator.uniform(math.log(SHORTEST), math.log(LONGEST))))


def open_practice(player):
    click_into("Tonalith")
    # Not a timed request: building the window comes first (seconds in a sanitized build).
    # Its first question, heard as it opens, ends before the first timed request below.
    keys("ctrl+e")
    player.main, player.practice = poll(lambda: windows() if windows()[1] is not None else None) \
        or (player.main, None)
    if not check("Ctrl+E opens the practice window", player.practice is not None):
        finish()


def session(recording, requests_file):
    seed = int(os.environ.get("TONALITH_SEED", random.SystemRandom().randrange(2**32)))
    print(f"seed {seed} (replay with TONALITH_SEED={seed})")
    generator = random.Random(seed)
    player = Player(recording, generator)
    open_practice(player)
    steps = ["chord"] * CHORD_CHANGES + ["answer"] * ANSWERS
    generator.shuffle(steps)
    pauses = set(generator.sample(range(len(steps)), CLOSING_PAUSES))
    time.sleep(1.0)  # the window opens and asks its first question
    for index, step in enumerate(steps):
        player.change_chord() if step == "chord" else player.answer()
        time.sleep(CLOSING_PAUSE) if index in pauses else player.wait()
    time.sleep(1.5)
    with open(requests_file, "w", encoding="utf-8") as out:
        out.write(" ".join(f"{at:.4f}" for at in player.requests) + "\n")
    check(f"{CHORD_CHANGES} chord changes and {ANSWERS} answers played: "
          f"{len(player.requests)} requests", len(player.requests) ==
          CHORD_CHANGES + 2 * ANSWERS)


def poll(look, timeout=10.0):
    """Asks look() every 50 ms until it answers or the time is up. (Asked from inside the
    AT-SPI event loop, a label's words can stay as they were when the loop began.)"""
    end = time.monotonic() + timeout
    while True:
        answer = look()
        if answer is not None or time.monotonic() > end:
            return answer
        time.sleep(0.05)


def labels(node):
    found = [node] if node.getRoleName() == "label" else []
    for child in node:
        if child is not None:
            found += labels(child)
    return found


def label_starting(window, words):
    app.clear_cache()
    label = find(window, "label", starts=words)
    if label is not None:
        label.clear_cache()
    return label


def loss_heard(event):
    """The moment a window says the output was lost, taken from the name-change event a
    screen reader hears, not from a search of the window's tree: in a sanitized build on a
    busy machine one search takes longer than the program takes to notice."""
    words = event.source_name or ""
    if words.startswith("Sound is off") and words.endswith("the audio output was lost"):
        losses_heard.append(time.monotonic())


def lose(window_name, pulse_pid):
    main, practice = windows()
    pyatspi.Registry.registerEventListener(loss_heard, "object:property-change:accessible-name")
    check(f"a chord plays from the {window_name} window",
          press(main, ROOTS[0]) if window_name == "main" else press(practice, "Play Again"))
    time.sleep(0.3)
    os.kill(pulse_pid, 15)
    killed = time.monotonic()
    heard = until(lambda: losses_heard, timeout=10)
    after = heard[0] - killed if heard else None
    check(f"the loss is said {after if after is None else round(after, 2)} s after the "
          "server went away", after is not None and after <= LOSS_REPORTED_WITHIN)

    def loss_said():
        notice = label_starting(practice, "Sound is off")
        return notice.name if notice is not None and notice.name.endswith(
            "the audio output was lost") else None

    notice = poll(loss_said, timeout=10)
    check("the practice window says so", notice is not None,
          notice or "nothing said; the window's labels: " + ", ".join(
              repr(label.name) for label in labels(practice)))
    prompt = label_starting(practice, "Which")
    check("the practice window keeps its exercise, Hear and Name",
          prompt is not None and prompt.name == "Which kind of chord do you hear?",
          prompt.name if prompt else "no prompt")
    def judged():
        result = label_starting(practice, ("Right", "Not quite"))
        return result.name if result is not None else None

    check("the practice window still judges an answer", press(practice, "Major") and
          poll(judged) is not None)
    check("and asks the next question", press(practice, "Next"))


def play(window_name, recording, requests_file):
    player = Player(recording, random.Random())
    player.request(player.main if window_name == "main" else player.practice,
                   ROOTS[3] if window_name == "main" else "Play Again")
    time.sleep(1.5)
    with open(requests_file, "w", encoding="utf-8") as out:
        out.write(f"{player.requests[0]:.4f}\n")

    def sound_on():
        notice = label_starting(player.practice, "Sound is off")
        return True if notice is None or not notice.name else None

    check(f"after a play from the {window_name} window the practice window no longer says "
          "sound is off", poll(sound_on) is not None)

app = find_app("Tonalith")
if not check("the program is on the accessibility bus", app is not None):
    finish()
STEP = sys.argv[1]
if STEP == "session":
    session(sys.argv[2], sys.argv[3])
elif STEP == "lose":
    lose(sys.argv[2], int(sys.argv[3]))
elif STEP == "play":
    play(sys.argv[2], sys.argv[3], sys.argv[4])
finish()
