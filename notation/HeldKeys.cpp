/*
 * Keeps sets of keys, finds the chord a set forms, and follows presses and releases to tell when
 * something has been played. HeldKeys works with two sets: held_ follows each key up and down,
 * while played_ grows or shrinks only on a press, so it still has the whole chord when the last
 * key goes up.
 */
#include "notation/HeldKeys.h"

namespace tonalith {

namespace {

// Asked before a key is cast to std::size_t, where a negative number would turn into a huge index.
bool isKey(int key) {
    return key >= 0 && key < kKeyNumbers;
}

} // namespace

void KeySet::add(int key) {
    if (isKey(key)) {
        keys_.set(static_cast<std::size_t>(key));
    }
}

void KeySet::remove(int key) {
    if (isKey(key)) {
        keys_.reset(static_cast<std::size_t>(key));
    }
}

bool KeySet::contains(int key) const {
    return isKey(key) && keys_.test(static_cast<std::size_t>(key));
}

std::optional<int> KeySet::lowest() const {
    for (int key = 0; key < kKeyNumbers; ++key) {
        if (contains(key)) {
            return key;
        }
    }
    return std::nullopt;
}

PitchClassSet KeySet::pitchClasses() const {
    PitchClassSet classes;
    forEach([&classes](int key) { classes.add(pitchClassOfKey(key)); });
    return classes;
}

std::optional<Chord> chordOfKeys(const KeySet& keys) {
    const std::optional<int> bassKey = keys.lowest();
    if (!bassKey) {
        return std::nullopt;
    }
    const PitchClass bass = pitchClassOfKey(*bassKey);
    const ChordsAlike alike = chordsWithPitchClasses(keys.pitchClasses());
    // This pass has to finish before inversions are tried, or an inversion found earlier would win
    // over a chord in root position.
    for (const Chord& chord : alike.found()) {
        if (chord.root == bass) {
            return chord;
        }
    }
    for (const Chord& chord : alike.found()) {
        if (const std::optional<Chord> inverted = withBass(chord, bass)) {
            return inverted;
        }
    }
    return std::nullopt;
}

std::string namesOfKeys(const KeySet& keys, NoteNaming naming) {
    std::string names;
    keys.forEach([&names, naming](int key) {
        if (!names.empty()) {
            names += ' ';
        }
        names += cycleName(pitchClassOfKey(key), naming);
    });
    return names;
}

bool HeldKeys::press(int key) {
    if (!isKey(key) || held_.contains(key)) {
        return false;
    }
    held_.add(key);
    // Copies the whole set, so keys already let go drop out: C and E down, E up, F down leaves C
    // and F.
    played_ = held_;
    return true;
}

std::optional<KeySet> HeldKeys::release(int key) {
    // A release that matches no held key reports nothing, as for keys that come up after
    // releaseAll.
    if (!held_.contains(key)) {
        return std::nullopt;
    }
    held_.remove(key);
    if (!held_.empty()) {
        return std::nullopt;
    }
    return played_;
}

void HeldKeys::releaseAll() {
    held_ = {};
    played_ = {};
}

} // namespace tonalith
