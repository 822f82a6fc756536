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

// The chord of the kind table these keys sound as, the lowest key its bass. Of several names
// for the same notes the one in root position over that bass comes first (C E G A is C6 over
// C and Am7 over A), then the first in the table's order (C D G over D is Csus2 in first
// inversion before Gsus4 in second). Nothing for keys that form no chord of the table.
[[nodiscard]] std::optional<Chord> chordOfKeys(const KeySet& keys);

// Each key's name as the fixed cycle spells it, from the lowest up: "C E G C".
[[nodiscard]] std::string namesOfKeys(const KeySet& keys, NoteNaming naming);

// Follows a keyboard's presses and releases. What was played is the set of keys held when a
// key last went down: a player lets the keys go one by one, and a key struck by mistake and
// let go before the right one goes down is not part of it.
class HeldKeys {
  public:
    // False when the key was down already, or is no key.
    bool press(int key);
    // What was played, when this release leaves no key down.
    std::optional<KeySet> release(int key);
    // Lets go of every key at once, as when the keyboard can no longer be heard: nothing
    // counts as played.
    void releaseAll();
    [[nodiscard]] const KeySet& held() const { return held_; }

  private:
    KeySet held_;
    KeySet played_;
};

} // namespace tonalith
