#pragma once

// A chord progression written out in four parts, soprano, alto, tenor and bass, by the rules
// of a harmony book.
//
// Hard rules, which every voicing returned keeps:
// - each voice in its range (soprano C4-G5, alto G3-D5, tenor C3-G4, bass E2-C4);
// - no crossing: soprano >= alto >= tenor >= bass (a unison is allowed);
// - at most an octave between soprano and alto and between alto and tenor;
// - the bass sounds the chord's bass tone;
// - every chord tone sounds, except that a seventh chord may leave out its fifth and then
//   doubles its root; a root-position triad doubles its root (unless its root is the
//   leading tone); the leading tone and a seventh are never doubled;
// - no parallel fifths or octaves: two voices that both move from one chord to the next
//   must not stand a perfect fifth apart (seven semitones, or that plus octaves) in both
//   chords, nor an octave or a unison apart (a multiple of twelve) in both. This takes in
//   fifths and octaves by contrary motion too; a fifth to an octave is allowed.
//
// Strong preferences, each broken one costing as much as two octaves of movement, so that
// they give way only where keeping them would break a hard rule or move the voices further:
// - the leading tone, sung by an upper voice in a chord that holds it as root or third (a
//   dominant) followed by a chord on the tonic, rises a semitone to the tonic;
// - a chord's seventh falls by step (the letter below, one or two semitones) to the next
//   chord, when the next chord has a tone there.
//
// Lesser preferences, costing a semitone or two of movement: a tone both chords share, sung
// by an upper voice in the first, is held by an upper voice; an inverted triad doubles its
// root, else its fifth, else its third; a seventh chord keeps its fifth.
//
// Among the voicings that keep the hard rules, the one chosen has the least cost: the
// semitones the three upper voices move in all, the preferences broken, and, for the first
// chord, the soprano's distance from C5, as though it came from there. Equal costs go to
// the least movement of the bass added to the first chord's span from soprano to tenor
// (a close position), then always the same way, by the order the voicings are counted in.

#include "notation/ChordSpelling.h"
#include "notation/SpelledNote.h"
#include "notation/Voices.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace tonalith {

// The roles of a chord's tones.
enum class ChordTone : std::uint8_t { Root, Third, Fifth, Seventh };

// One chord of a progression: its tones spelled, and which of them the bass sounds.
struct ProgressionChord {
    SpelledNote root;
    SpelledNote third;
    SpelledNote fifth;
    std::optional<SpelledNote> seventh;
    ChordTone bass = ChordTone::Root;

    friend bool operator==(const ProgressionChord&, const ProgressionChord&) = default;
};

// A progression in a key, known by its leading tone (its tonic a semitone above); a
// progression without one has no leading-tone rule.
struct Progression {
    std::vector<ProgressionChord> chords;
    std::optional<SpelledNote> leadingTone;
};

// One chord in four parts, each note as written, with the octave of its place on the staff
// (writtenMidiNote gives the MIDI note it sounds).
struct FourPartChord {
    std::array<WrittenNote, kVoiceCount> notes;

    [[nodiscard]] const WrittenNote& operator[](Voice voice) const {
        return notes.at(static_cast<std::size_t>(voice));
    }

    friend bool operator==(const FourPartChord&, const FourPartChord&) = default;
};

// A spelled note written where it sounds as the MIDI note given, which must be of its pitch
// class: B# at MIDI 60 stands a step under middle C, as B#3.
[[nodiscard]] WrittenNote writtenAt(SpelledNote spelling, int midiNote);

// Every voicing of one chord that keeps the rules of a single chord (ranges, order, spacing,
// bass and doubling), in the progression's key, known by its leading tone, from the lowest
// soprano up.
[[nodiscard]] std::vector<FourPartChord> voicingsOf(const ProgressionChord& chord,
                                                    const std::optional<SpelledNote>& leadingTone);

// The progression in four parts, one chord for each of its chords; none when no voicing
// keeps the hard rules (a chord that cannot be voiced, or two that cannot follow each
// other).
[[nodiscard]] std::optional<std::vector<FourPartChord>>
writeFourParts(const Progression& progression);

// Writes progressions in four parts as writeFourParts does, keeping its working storage
// from one to the next: once it has written a progression, writing one of no more chords,
// each with no more voicings, allocates nothing. A copy keeps storage of its own, so that
// a value holding a writer copies as any other.
class FourPartWriter {
  public:
    FourPartWriter();
    ~FourPartWriter();
    FourPartWriter(const FourPartWriter& other);
    FourPartWriter& operator=(const FourPartWriter& other);
    FourPartWriter(FourPartWriter&& other) noexcept;
    FourPartWriter& operator=(FourPartWriter&& other) noexcept;

    // The progression in four parts, as writeFourParts gives it, viewed in the writer's
    // storage until it writes again.
    [[nodiscard]] std::optional<std::span<const FourPartChord>>
    write(const Progression& progression);

  private:
    struct Storage;
    std::unique_ptr<Storage> storage_;
};

} // namespace tonalith
