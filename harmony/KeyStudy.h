#pragma once

// What the "Chords in a Key" window shows, computed after each action as one value: the key
// chosen and its signature, its chords, a progression of them written in four parts on the
// grand staff with the chord sounding marked, and the chord last played on the keys named in
// the key. Words are the window's: numerals and chord symbols read alike in every language.

#include "harmony/Key.h"
#include "harmony/PartWriting.h"
#include "harmony/Progressions.h"
#include "harmony/RomanNumeral.h"
#include "notation/GrandStaff.h"
#include "notation/Voicing.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace tonalith {

// A chord played on the keys, and what it is in the key, if it is one of the key's.
struct PlayedInKey {
    Chord chord;
    std::optional<ChordInKey> inKey;

    friend bool operator==(const PlayedInKey&, const PlayedInKey&) = default;
};

struct KeyStudyDisplay {
    Key key;
    ChordSize size = ChordSize::Triad;
    // The key's chords of that size, in root position, from the tonic's up.
    std::vector<ChordInKey> keyChords;
    ProgressionKind progression = ProgressionKind::OneFourFiveOne;
    std::vector<ChordInKey> progressionChords;
    // The progression in four parts, the chord sounding marked.
    GrandStaffDisplay staff;
    std::optional<std::size_t> sounding;
    std::optional<PlayedInKey> played;
};

// A written note with the octave of its place: B#3 sounds as middle C.
[[nodiscard]] WrittenPitch writtenPitchOf(const WrittenNote& note);

// The pitches of a chord in four parts, from the bass up.
[[nodiscard]] ChordPitches pitchesOf(const FourPartChord& chord);

class KeyStudy {
  public:
    // C major, its triads, I–IV–V–I.
    KeyStudy();

    void chooseKey(const Key& key);
    void chooseSize(ChordSize size);
    void chooseProgression(ProgressionKind progression);

    // One of the key's chords, in four parts as a harmony book writes it alone.
    [[nodiscard]] ChordPitches keyChordPitches(std::size_t index) const;

    // The progression played chord by chord: its first chord sounds, then each next one,
    // until there is none, or it is stopped. A choice stops it.
    void startProgression();
    void nextChord();
    void stopProgression();
    [[nodiscard]] std::optional<ChordPitches> soundingPitches() const;

    // Keys played on the keyboard formed this chord.
    void keysFormed(const Chord& chord);

    [[nodiscard]] const KeyStudyDisplay& display() const { return display_; }

  private:
    void chordsChanged();
    void engrave();

    KeyStudyDisplay display_;
    std::vector<FourPartChord> parts_;
    FourPartWriter writer_;
};

} // namespace tonalith
