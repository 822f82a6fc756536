"""Kills the private JACK server under the running program and starts it again under the
same name, ten times in a row, and reads the program through AT-SPI as a screen reader
does: while the server is gone, the "MIDI Input" submenu says so and offers no port; once
it is back, the program's port is there again, the keyboard found on the new server is
connected by the program itself, and a chord played on it is named."""
import glob
import os
import signal
import subprocess
import time

import pyatspi
import rtmidi

from screen_reader import check, find, find_app, finish, until

SERVER = os.environ["JACK_DEFAULT_SERVER"]
ROUNDS = 10
GONE = "MIDI is off: the JACK server went away; looking for it again"
PORT = "Any keyboard can play into “Tonalith” (JACK)"
# One chord a round, and its name: C, Dm, Em, F, G, Am, C7, Dm7, G7, Fmaj7 in keys.
CHORDS = [([60, 64, 67], "C"), ([62, 65, 69], "Dm"), ([64, 67, 71], "Em"),
          ([65, 69, 72], "F"), ([67, 71, 74], "G"), ([69, 72, 76], "Am"),
          ([60, 64, 67, 70], "C7"), ([62, 65, 69, 72], "Dm7"), ([67, 71, 74, 77], "G7"),
          ([65, 69, 72, 76], "FMaj7")]


class Server:
    """The private server, taken over from tests/jack.sh: killed as a crash kills it,
    its files left behind cleared, and started again under the same name."""

    def __init__(self):
        self.pid = int(os.environ["TONALITH_TEST_JACK_PID"])
        self.process = None
        self.killed = False

    def kill(self):
        os.kill(self.pid, signal.SIGKILL)
        self.killed = True
        if self.process is not None:
            self.process.wait(timeout=10)
        else:
            while os.path.exists(f"/proc/{self.pid}") and not zombie(self.pid):
                time.sleep(0.02)
        for stale in glob.glob(f"/dev/shm/jack_{SERVER}_*") + \
                glob.glob(f"/dev/shm/jack_sem.*_{SERVER}_*"):
            os.remove(stale)

    def start(self):
        log = open(os.path.join(os.environ.get("TMPDIR", "/tmp"), f"jack-{SERVER}.log"), "ab")
        # SIGPIPE stays ignored, as Python has it, for the reason tests/jack.sh gives.
        self.process = subprocess.Popen(os.environ["TONALITH_TEST_JACKD"].split(),
                                        stdout=log, stderr=log, restore_signals=False)
        self.pid = self.process.pid
        end = time.time() + 10
        while time.time() < end:
            waited = subprocess.run(["jack_wait", "-c", "-n", f"probe-{os.getpid()}"],
                                    capture_output=True, text=True, check=False)
            if waited.stdout.strip() == "running":
                self.killed = False
                return True
            time.sleep(0.05)
        return False

    def stop(self):
        if self.process is not None and self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=10)


def zombie(pid):
    with open(f"/proc/{pid}/stat", encoding="ascii") as stat:
        return stat.read().split(")")[-1].split()[0] == "Z"


class HardwareKeyboard:
    """A keyboard as a bridge shows one on the new server: a port that captures."""

    def __init__(self, round_number):
        self.out = rtmidi.MidiOut(rtapi=rtmidi.API_UNIX_JACK,
                                  name=f"reconnect-{os.getpid()}-{round_number}")
        self.out.open_virtual_port("capture_1")
        time.sleep(0.05)  # RtMidi's JACK output drops what is sent sooner

    def ports(self):
        # A port that goes while the list is read, as the server's do when it dies under a
        # busy machine's test, ends the reading; the next look reads them afresh.
        try:
            return self.out.get_ports()
        except rtmidi.RtMidiError:
            return []

    def play(self, played):
        for key in played:
            self.out.send_message([0x90, key, 90])
        time.sleep(0.05)
        for key in played:
            self.out.send_message([0x80, key, 0])

    def close(self):
        # RtMidi's JACK output may crash if it goes while notes are on their way.
        time.sleep(0.05)
        self.out.close_port()
        time.sleep(0.02)
        self.out.delete()


def caption(name):
    app.clear_cache()  # a caption keeps its place and changes its words
    panel = find(app, "panel", name)
    return panel[0].name if panel is not None and panel.childCount > 0 else None


focused = []


def on_focus(event):
    if event.detail1 == 1 and event.source is not None:
        focused.append(event.source.name)


def key(*sequence):
    subprocess.run(["xdotool", "key", *sequence], check=True, timeout=10)


def heard_in_submenu(item):
    """Opens the "MIDI Input" submenu from the keyboard, going down the context menu until
    it is heard, and waits to hear this item in it."""
    focused.clear()
    subprocess.run(["xdotool", "search", "--name", "^Tonalith$", "windowfocus", "--sync", "key",
                    "shift+F10"], check=True, timeout=30)
    for _ in range(12):
        key("Down")
        if until(lambda: focused and focused[-1] == "MIDI Input", timeout=0.5):
            break
    key("Right")
    for _ in range(8):
        if until(lambda: item in focused, timeout=0.5):
            break
        key("Down")
    key("--delay", "200", "Escape", "Escape")
    return item in focused


app = find_app("Tonalith")
if not check("the program is on the accessibility bus", app is not None):
    finish()
pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
server = Server()
missed = []
# The MIDI library opens after the first paint, on a thread of its own: the server is killed
# only once the program's port is there, so that what goes away is a server it had.
watcher = HardwareKeyboard(0)
check("the program's port Tonalith is there to play into",
      until(lambda: "Tonalith:Tonalith" in watcher.ports(), timeout=30))
watcher.close()


def play_rounds():
    for number, (played, name) in enumerate(CHORDS[:ROUNDS], start=1):
        server.kill()
        killed = time.monotonic()
        said = until(lambda: heard_in_submenu(GONE), timeout=10)
        if number == 1:
            check("the server gone, the MIDI Input submenu says so", said, focused)
            check("and offers no port to play into", PORT not in focused, focused)
        elif not said:
            missed.append(f"round {number}: not said gone ({focused})")
        if not server.start():
            missed.append(f"round {number}: the server did not start again")
            break
        keyboard = HardwareKeyboard(number)
        back = until(lambda: "Tonalith:Tonalith" in keyboard.ports(), timeout=15)
        if not back:
            missed.append(f"round {number}: no port Tonalith {time.monotonic() - killed:.1f} s on")
            keyboard.close()
            continue
        # The connection takes effect at one of the server's next cycles.
        named = any(until(lambda: (keyboard.play(played), caption("Chord Name") == name)[1],
                          timeout=1) for _ in range(10))
        if not named:
            missed.append(f"round {number}: {name} not named ({caption('Chord Name')!r})")
        if number == 1:
            check("the server back, the submenu offers the port again",
                  heard_in_submenu(PORT), focused)
        keyboard.close()


# A killed server's place in JACK's registry of servers, shared by every server on the
# machine, is freed only by a server of the same name stopped in order: one is started
# again if a round ended before it was.
try:
    play_rounds()
finally:
    if server.killed:
        server.start()
    server.stop()
check(f"killed and started again {ROUNDS} times, the port came back each time, the new "
      "keyboard was connected and a chord played on it named", not missed, "; ".join(missed))
finish()
