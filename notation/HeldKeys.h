#pragma once

// The keys held down on a keyboard instrument and the chord they form, with no MIDI system:
// keys are numbered as MIDI numbers them (middle C is 60, one number a semitone).

#include "notation/ChordKinds.h"
#include "notation/NoteNamer.h"
#include "notation/PitchClass.h"

#include <bitset>
#include <optional>
#include <string>

namespace tonalith {

inline constexpr int kKeyNumbers = 128;

[[nodiscard]] constexpr PitchClass pitchClassOfKey(int key) {
    return PitchClass(key);
}

// Keys in any octaves; a number outside 0–127 is no key.
class KeySet {
  public:
    void add(int key);
    void remove(int key);
    [[nodiscard]] bool contains(int key) const;
    [[nodiscard]] bool empty() const { return keys_.none(); }
    [[nodiscard]] std::optional<int> lowest() const;
    [[nodiscard]] PitchClassSet pitchClasses() const;

    // Calls `visit` with each key, from the lowest up.
    template <typename Visit> void forEach(Visit visit) const {
        for (int key = 0; key < kKeyNumbers; ++key) {
            if (keys_.test(static_cast<std::size_t>(key))) {
                visit(key);
            }
        }
    }

    friend bool operator==(const KeySet&, const KeySet&) = default;

  private:
    std::bitset<kKeyNumbers> keys_;
};

// The chord of the kind table these keys sound as, the lowest key its bass, by its preferred
// name (see preferredChord: C E G A is C6 over C and Am7 over A). A seventh chord whose fifth
// is left out (C E Bb), as pianists voice them, is that seventh chord. Nothing for keys that
// form no chord of the table, added notes included.
[[nodiscard]] std::optional<Chord> chordOfKeys(const KeySet& keys);

// Each key's name as the fixed cycle spells it, from the lowest up: "C E G C".
[[nodiscard]] std::string namesOfKeys(const KeySet& keys, NoteNaming naming);

// The MIDI controllers a keyboard's player uses while playing chords.
namespace controller {
inline constexpr int kSustainPedal = 64; // a value of kPedalDown or more holds it down
inline constexpr int kPedalDown = 64;
inline constexpr int kAllSoundOff = 120;
inline constexpr int kResetAllControllers = 121;
inline constexpr int kAllNotesOff = 123;

// The controllers that let go of every key at once: a keyboard's panic.
[[nodiscard]] constexpr bool letsGoOfEveryKey(int number) {
    return number == kAllNotesOff || number == kAllSoundOff || number == kResetAllControllers;
}
} // namespace controller

struct ControlChange {
    int number = 0;
    int value = 0;
};

// Follows a keyboard's presses, releases and sustain pedal. A key let go while the pedal is
// down still sounds, and counts as held, until the pedal lifts. What was played is the set
// of keys sounding when a key last went down: a player lets the keys go one by one, and a
// key struck by mistake and let go before the right one goes down is not part of it.
class HeldKeys {
  public:
    // False when the key was down already, or is no key.
    bool press(int key);
    // What was played, when this release leaves no key sounding.
    std::optional<KeySet> release(int key);
    // What was played, when lifting the pedal leaves no key sounding.
    std::optional<KeySet> pressPedal(bool down);
    // A panic, a reset or a source lost: every key is let go at once, and nothing counts as
    // played. False when none was sounding.
    bool letGoOfAll();
    // A control change as MIDI numbers it; true when it let go of keys or moved the pedal.
    bool control(ControlChange change);

    // The keys down under the fingers.
    [[nodiscard]] const KeySet& held() const { return held_; }
    // Those and the keys the pedal keeps sounding: what a chord is recognised from.
    [[nodiscard]] KeySet sounding() const;
    [[nodiscard]] bool pedalDown() const { return pedalDown_; }

  private:
    std::optional<KeySet> playedIfSilent();

    KeySet held_;
    KeySet pedalled_; // let go under the pedal, not struck again
    KeySet played_;
    bool pedalDown_ = false;
};

} // namespace tonalith
