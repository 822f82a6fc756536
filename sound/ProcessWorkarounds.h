#pragma once

// Changes that reach beyond the piano to the whole process. Each is needed because a
// library the piano uses behaves in a way we cannot configure from outside.

#include <functional>

namespace tonalith::sound {

// While a SoundFont loads, GLib's messages are dropped. A file that is no SoundFont is
// tried by the synthesizer's other loaders too, and the library behind them complains
// through GLib straight to the terminal; the load's own result says whether it failed.
// GLib's handler is process-wide, so it is dropped only while `work` runs.
void withGlibMessagesDropped(const std::function<void()>& work);

// FluidSynth renders on a thread it raises to real-time priority, where the system lets
// it; but PulseAudio's client library sends the data on to the server from a thread of its
// own ("threaded-ml"), left at normal priority, where the window's redrawing can hold it
// up. This gives every such thread of the process the same priority, where the system
// lets it.
void raiseAudioClientThreads();

} // namespace tonalith::sound
