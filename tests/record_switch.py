"""Answers one question in the practice window of the running program, as a learner does,
then closes the program from its main window. With the practice record kept (argument
"kept") the window shows the learner choice, and its menu's items are heard as they take
the focus (Qt leaves a popup menu out of the tree); with TONALITH_RECORD=off ("off") it
shows none. What the program left on disk is for record_switch_under_xvfb.sh to look at."""
import sys

import pyatspi
from screen_reader import check, find, find_app, finish, keys, open_practice, until

kept = sys.argv[1] == "kept"
app = find_app("Tonalith")
if not check("the program is on the accessibility bus", app is not None):
    finish()
practice = open_practice(app)


def verdict():
    app.clear_cache()  # the verdict's label shows once the answer is judged
    return find(practice, "label", name="Right") or find(practice, "label", name="Not quite")


# Without sound the window asks to read and name, once the piano has failed to load: a root,
# then a kind.
app.clear_cache()
asked = until(lambda: find(practice, "label", name="Which chord is written on the staff?"), 20.0)
check("without sound the window asks to read and name", asked is not None)
keys("c", "1")
check("the question is answered and judged", until(verdict, 10.0) is not None)
learners = find(practice, "push button", name="Learners")
shown = learners is not None and learners.getState().contains(pyatspi.STATE_SHOWING)
check("the learner menu is shown" if kept else "no learner menu is shown", shown == kept)
if kept:
    focused = []

    def on_focus(event):
        if event.detail1 == 1 and event.source is not None:
            focused.append(event.source.name)

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    learners.queryComponent().grabFocus()
    keys("space", "Down", "Down", "Down")
    items = ("New Learner…", "Rename…", "Forget This Learner…")
    until(lambda: all(item in focused for item in items), 10.0)
    for item in items:
        check(f"the menu item {item} is heard as it takes the focus", item in focused, focused)
    keys("Escape")
main = next((w for w in app if w is not None and w.name == "Tonalith"), None)
close = find(main, "push button", name="Close") if main is not None else None
check("the main window's Close button is pressed",
      close is not None and close.queryAction().doAction(0))
finish()
