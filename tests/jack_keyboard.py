"""A MIDI keyboard played into the running program through a private JACK server."""
import os
import time

import rtmidi


class Keyboard:
    """An output port of a JACK client named for this run, connected to the program's."""

    def __init__(self):
        self.out = rtmidi.MidiOut(rtapi=rtmidi.API_UNIX_JACK, name=f"play-keys-{os.getpid()}")
        end = time.time() + 10
        while time.time() < end and "Tonalith:Tonalith" not in self.out.get_ports():
            time.sleep(0.1)
        ports = self.out.get_ports()
        self.connected = "Tonalith:Tonalith" in ports
        if self.connected:
            self.out.open_port(ports.index("Tonalith:Tonalith"), "keys")
            time.sleep(0.05)  # RtMidi's JACK output drops what is sent sooner

    def press(self, played):
        for key in played:
            self.out.send_message([0x90, key, 90])

    def release(self, played):
        for key in played:
            self.out.send_message([0x80, key, 0])

    def close(self):
        # RtMidi's JACK output may crash if it goes while notes are on their way.
        time.sleep(0.05)
        self.out.close_port()
        time.sleep(0.02)
        self.out.delete()
