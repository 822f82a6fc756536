#pragma once

#include "notation/Voicing.h"

#include <cstdint>
#include <string>

namespace tonalith::sound {

// How a chord is played: all at once, or its notes one after another from the lowest, each
// held once it has sounded. A performance of no notes silences the piano.
struct Performance {
    ChordPitches pitches;
    int stepMilliseconds = 0; // 0 for a block chord
};

// A key played live, as a keyboard's player plays it: struck, let go, the sustain pedal
// pressed or lifted, or every key and the pedal let go at once (a panic, a lost keyboard).
struct LiveNote {
    enum class Kind : std::uint8_t { Strike, LetGo, Pedal, LetGoOfAll };
    Kind kind = Kind::Strike;
    int key = 0;       // as MIDI numbers it: middle C is 60
    int velocity = 0;  // 1-127, for a key struck
    bool down = false; // for the pedal
    // Already handed to hearSoon() on the keyboard's thread: playLive() only follows it.
    bool handedOn = false;
};

// A piano that plays one performance at a time: the newest cuts off whatever sounds. Keys
// played live sound beside it, one by one, and no performance cuts them off. All calls come
// from one thread; the audio output renders on a thread of its own.
class Instrument {
  public:
    Instrument() = default;
    Instrument(const Instrument&) = delete;
    Instrument& operator=(const Instrument&) = delete;
    Instrument(Instrument&&) = delete;
    Instrument& operator=(Instrument&&) = delete;
    virtual ~Instrument() = default;

    // The synthesizer and its SoundFont are ready; if not, problem() says why.
    [[nodiscard]] virtual bool loaded() const = 0;
    // Why the piano cannot be heard, in a few words; empty while it can.
    [[nodiscard]] virtual std::string problem() const = 0;
    // Opens the audio output unless it is open; false, with a problem, if there is none.
    virtual bool openOutput() = 0;
    virtual void closeOutput() = 0;
    [[nodiscard]] virtual bool outputOpen() const = 0;
    // The open output has stopped working since this was last asked (its server went
    // away): close it. Asked about once a second while the output is open.
    [[nodiscard]] virtual bool outputFailed() const = 0;
    virtual void perform(const Performance& performance) = 0;
    // Heard as soon as the output allows, the output open.
    virtual void playLive(const LiveNote& note) = 0;
    // The one call from another thread, a keyboard's own, at any time: the note is heard as
    // soon as the open output allows, without waiting for the calling thread, or else at the
    // next playLive(). That thread still passes the same note, handedOn, to playLive() in its
    // turn, so that the output opens for it and is kept open while it sounds. False, and the
    // note dropped, when too many are waiting.
    virtual bool hearSoon(const LiveNote& note) = 0;
    // Nothing sounds and nothing is about to; a key held live, or kept by the pedal, sounds.
    [[nodiscard]] virtual bool silent() const = 0;
};

// The sound library's one entry point, looked up by this name. The caller owns the piano;
// it gets one, which may have a problem from the start, unless the library was built
// against another version of this interface: then it gets none.
inline constexpr const char* kCreatePianoSymbol = "tonalith_create_piano";
inline constexpr int kInterfaceVersion = 4;
using CreatePiano = Instrument* (*)(int interfaceVersion);

} // namespace tonalith::sound
