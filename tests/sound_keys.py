"""A MIDI keyboard with no speaker of its own, played into the running program through a
private JACK server: `sound_keys.py PHASE` plays one phase of tests/keys_heard_under_xvfb.sh.

  single   one key, struck and let go
  keys     C, E and G struck 400 ms apart and held, then let go
  pedal    D struck and let go under the pedal, the pedal lifted 1.5 s later
  stuck    two C#s an octave apart struck and never let go, then all notes off (CC 123)
  chord    C, E and G struck together and held
  release  C, E and G let go
"""
import os
import sys
import time

import rtmidi

PROGRAM_PORT = "Tonalith:Tonalith"


def keyboard():
    out = rtmidi.MidiOut(rtapi=rtmidi.API_UNIX_JACK, name=f"sound-keys-{os.getpid()}")
    end = time.time() + 10
    while time.time() < end and PROGRAM_PORT not in out.get_ports():
        time.sleep(0.1)
    ports = out.get_ports()
    if PROGRAM_PORT not in ports:
        sys.exit("the program's port is not there")
    out.open_port(ports.index(PROGRAM_PORT), "keys")
    # A connection takes effect at one of the server's next cycles: what is sent sooner
    # reaches nobody.
    time.sleep(0.3)
    return out


def strike(out, key, velocity=100):
    out.send_message([0x90, key, velocity])


def let_go(out, key):
    out.send_message([0x80, key, 0])


def pedal(out, down):
    out.send_message([0xB0, 64, 127 if down else 0])


def play(phase, out):
    if phase == "single":
        strike(out, 60)
        time.sleep(0.8)
        let_go(out, 60)
    elif phase == "keys":
        for key in (60, 64, 67):
            strike(out, key, 90)
            time.sleep(0.4)
        time.sleep(0.4)
        for key in (60, 64, 67):
            let_go(out, key)
    elif phase == "pedal":
        pedal(out, True)
        strike(out, 62)
        time.sleep(0.2)
        let_go(out, 62)
        time.sleep(1.5)
        pedal(out, False)
    elif phase == "stuck":
        strike(out, 49)
        strike(out, 61)
        time.sleep(1.0)
        out.send_message([0xB0, 123, 0])
    elif phase == "chord":
        for key in (60, 64, 67):
            strike(out, key)
        time.sleep(1.5)
    elif phase == "release":
        for key in (60, 64, 67):
            let_go(out, key)


out = keyboard()
play(sys.argv[1], out)
# RtMidi's JACK output may crash if it goes while notes are on their way.
time.sleep(0.05)
out.close_port()
time.sleep(0.02)
out.delete()
