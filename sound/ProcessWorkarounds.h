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

// The piano renders on PulseAudio's client thread ("threaded-ml"), and FluidSynth's own
// driver, when it is chosen, sends its data on from one; the library leaves it at normal
// priority, where the window's redrawing can hold it up. This gives every such thread of the
// process real-time priority, where the system lets it.
void raiseAudioClientThreads();

} // namespace tonalith::sound
