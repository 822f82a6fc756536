"""The practice window opened while the piano is still loading, with no audio server: the
piano's call to the server waits on a socket that never answers (silent_server.py) until
this reader lets it go. Meanwhile the window takes sound for working: it asks to hear and
name, and says nothing of sound. Once the piano has failed, it moves to Read and Name, once,
and says why sound is off; it never goes back to Hear and Name."""
import os
import pathlib

import pyatspi
from screen_reader import check, find, find_app, finish, open_practice, until

HEAR = "Which kind of chord do you hear?"
READ = "Which chord is written on the staff?"
let_go = pathlib.Path(os.environ["TONALITH_LET_GO"])


def state():
    """The prompt's words and the sound notice's, as a screen reader finds them now."""
    app.clear_cache()  # the labels change their words in place, and show or hide
    prompt = find(practice, "label", starts="Which")
    notice = find(practice, "label", starts="Sound is off")
    showing = notice is not None and notice.getState().contains(pyatspi.STATE_SHOWING)
    return (prompt.name if prompt else None, notice.name if showing else None)


def watch(seconds, seen, stop=None):
    """Reads the state every 20 ms for that long, or until stop() holds; keeps each change."""
    def look():
        now = state()
        if not seen or seen[-1] != now:
            seen.append(now)
        return stop is not None and stop(now)
    until(look, seconds)


app = find_app("Tonalith")
if not check("the program is on the accessibility bus", app is not None):
    finish()
practice = open_practice(app)
seen = []
watch(1.0, seen)
check("while the piano loads, the window asks to hear and name, and says nothing of sound",
      seen == [(HEAR, None)], repr(seen))
let_go.touch()
watch(20.0, seen, stop=lambda now: now[1] is not None)
watch(2.0, seen)
check("once the piano has failed, the window moves to Read and Name once, saying why",
      [prompt for prompt, _ in seen] == [HEAR, READ], repr(seen))
check("the notice gives the reason",
      seen[-1][1] is not None and seen[-1][1].endswith("no audio output was found"),
      repr(seen[-1]))
finish()
