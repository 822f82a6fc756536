"""Reads the Progress window of the running program as a learner who cannot see would,
through AT-SPI: opens the practice window with its shortcut, presses Progress, finds the
Progress window and its table of the days, hears today's cell with its day and its heading
and the columns' headings, finds the other tables named and described, and nothing hidden
in the window's tree."""
import datetime

from screen_reader import check, find, find_app, finish, hidden_nodes, open_practice, \
    wait_for

TODAY_ANSWERS = 3  # tests/ProgressSeed.h: three answers today


def cells(node):
    if node.getRoleName() == "table cell":
        yield node
    for child in node:
        if child is not None:
            yield from cells(child)


app = find_app("Tonalith")
if not check("the program is on the accessibility bus", app is not None):
    finish()
practice = open_practice(app)
button = wait_for(lambda: find(practice, "push button", "Progress"))
check("the practice window has the button Progress", button is not None)
if button is None:
    finish()
button.queryAction().doAction(0)
window = wait_for(lambda: next((w for w in app if w is not None
                                and w.name == "Tonalith Progress"), None))
if not check("Progress opens the window Tonalith Progress", window is not None):
    finish()

days = wait_for(lambda: find(window, "table", "Day by day"))
check("the table of the days is named", days is not None)
if days is not None:
    check("the table says what it holds", days.description.startswith("Day by day: the day down"),
          days.description)
    today = datetime.date.today()
    shown = f"{today.month}/{today.day}/{today.year % 100:02}"
    names = [cell.name for cell in cells(days)]
    check("today's cell is heard with its day and its heading",
          f"{shown}, Answered: {TODAY_ANSWERS}" in names, repr(names[-8:]))
    table = days.queryTable()
    # Headings break at their blanks to keep the table narrow; a line break is heard as a
    # blank.
    headings = [" ".join(table.getColumnDescription(column).split())
                for column in range(table.nColumns)]
    check("the columns are headed", headings[:2] == ["Answered", "Right at First Try"],
          repr(headings))
    check("a row of every day of the last 30", table.nRows == 30, str(table.nRows))
for name in ("Learned by kind", "Confusions of all time"):
    other = find(window, "table", name)
    check(f"the table '{name}' is named and described",
          other is not None and bool(other.description))
check("the learner is named", find(window, "label", "Learner: Anna") is not None)
hidden, count = hidden_nodes(window)
check(f"nothing hidden in the window's tree of {count} nodes", not hidden, repr(hidden[:5]))
finish()
