#include "notation/HeldKeys.h"

#include <array>
#include <utility>

namespace tonalith {

namespace {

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

namespace {

// The seventh chords whose fifth a pianist may leave out: the root, third and seventh still
// say which chord it is. Without its fifth a half-diminished or diminished seventh is heard
// as another chord, so those keep theirs.
constexpr std::array kFifthOptional = {ChordKind::Seventh, ChordKind::MajorSeventh,
                                       ChordKind::MinorSeventh, ChordKind::MinorMajorSeventh};

PitchClassSet withoutFifth(const Chord& chord) {
    PitchClassSet classes;
    for (const Interval& tone : rowOf(chord.kind).chordTones()) {
        if (tone != kPerfectFifth) {
            classes.add(toneOf(chord, tone));
        }
    }
    return classes;
}

ChordsAlike shellsWithPitchClasses(PitchClassSet classes) {
    ChordsAlike alike;
    for (const ChordKind kind : kFifthOptional) {
        for (int root = 0; root < kSemitonesPerOctave; ++root) {
            const Chord chord{PitchClass(root), kind};
            if (withoutFifth(chord) == classes && alike.count < ChordsAlike::kMost) {
                alike.chords.at(alike.count++) = chord;
            }
        }
    }
    return alike;
}

ChordsAlike chordsOrShells(PitchClassSet classes) {
    const ChordsAlike whole = chordsWithPitchClasses(classes);
    return whole.count > 0 ? whole : shellsWithPitchClasses(classes);
}

} // namespace

std::optional<Chord> chordOfKeys(const KeySet& keys) {
    const std::optional<int> bassKey = keys.lowest();
    if (!bassKey) {
        return std::nullopt;
    }
    return preferredOf(chordsOrShells(keys.pitchClasses()), pitchClassOfKey(*bassKey));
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
    pedalled_.remove(key);
    played_ = sounding();
    return true;
}

std::optional<KeySet> HeldKeys::release(int key) {
    if (!held_.contains(key)) {
        return std::nullopt;
    }
    held_.remove(key);
    if (pedalDown_) {
        pedalled_.add(key);
    }
    return playedIfSilent();
}

std::optional<KeySet> HeldKeys::pressPedal(bool down) {
    const bool wasDown = std::exchange(pedalDown_, down);
    if (down || !wasDown || pedalled_.empty()) {
        return std::nullopt;
    }
    pedalled_ = {};
    return playedIfSilent();
}

bool HeldKeys::letGoOfAll() {
    const bool anySounding = !sounding().empty();
    held_ = {};
    pedalled_ = {};
    played_ = {};
    return anySounding;
}

bool HeldKeys::control(ControlChange change) {
    switch (change.number) {
    case controller::kSustainPedal: {
        const bool down = change.value >= controller::kPedalDown;
        const bool moved = down != pedalDown_;
        pressPedal(down);
        return moved;
    }
    case controller::kResetAllControllers: {
        const bool pedalMoved = std::exchange(pedalDown_, false);
        return letGoOfAll() || pedalMoved;
    }
    case controller::kAllSoundOff:
    case controller::kAllNotesOff:
        return letGoOfAll();
    default:
        return false;
    }
}

KeySet HeldKeys::sounding() const {
    KeySet keys = held_;
    pedalled_.forEach([&keys](int key) { keys.add(key); });
    return keys;
}

std::optional<KeySet> HeldKeys::playedIfSilent() {
    if (!sounding().empty()) {
        return std::nullopt;
    }
    return played_;
}

} // namespace tonalith
