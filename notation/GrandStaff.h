#pragma once

// A progression of chords in four voices engraved on the grand staff: the key signature on both
// staves, soprano and alto on the treble staff, tenor and bass on the bass staff, each
// chord in a measure of its own. Places count in staff steps up from each staff's bottom
// line, as on the single staff (ChordSpelling.h): E above middle C on the treble staff, G
// two octaves below middle C on the bass staff.

#include "notation/Descriptions.h"
#include "notation/SpelledNote.h"
#include "notation/Texts.h"
#include "notation/Voices.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tonalith {

// A note as written with its octave, counted as in scientific pitch: middle C is C4, and
// each octave starts at C.
struct WrittenPitch {
    SpelledNote note;
    int octave = 4;

    friend constexpr bool operator==(const WrittenPitch&, const WrittenPitch&) = default;
};

// One chord, a written pitch in each voice, from the soprano down.
using FourVoiceChord = std::array<WrittenPitch, kVoiceCount>;

enum class Clef : std::uint8_t { Treble, Bass };

inline constexpr int kStaffLines = 5;
// The line each clef names: the treble clef's curl wraps the G line, the bass clef's dots
// enclose the F line.
inline constexpr int kTrebleClefLineStep = 2;
inline constexpr int kBassClefLineStep = 6;

// A key signature as theory books count it: sharps positive, flats negative.
inline constexpr int kMostSignatureSigns = 7;

// The alteration the key signature gives a letter.
[[nodiscard]] int signatureAlteration(int signature, Letter letter);

// One sign of the key signature, where it stands on its staff.
struct SignatureSign {
    Letter letter;
    std::int8_t alteration; // +1 or -1
    std::int8_t step;

    friend constexpr bool operator==(const SignatureSign&, const SignatureSign&) = default;
};

// The key signature's signs on a staff, in the order they are written from the clef.
[[nodiscard]] std::vector<SignatureSign> signatureSigns(int signature, Clef clef);

// A staff's step of a written pitch.
[[nodiscard]] int staffStep(const WrittenPitch& pitch, Clef clef);

enum class StemDirection : std::uint8_t { Up, Down };

// Middle of the staff: stems of notes far from it reach it at least.
inline constexpr int kMiddleLineStep = 4;
// An octave less a step, as engravers cut a stem.
inline constexpr int kStemSteps = 7;

// One voice's note as engraved.
struct EngravedNote {
    Voice voice = Voice::Soprano;
    WrittenPitch pitch;
    Clef clef = Clef::Treble;
    int step = 0;
    StemDirection stem = StemDirection::Up;
    int stemEndStep = 0;
    // A second against the other voice of its staff (or two spellings of one place) puts
    // the stem-up voice's head to the right of the other's, touching it.
    bool headPushedRight = false;
    // A unison with the other voice of its staff: the other voice's head is drawn, with a
    // stem each way.
    bool headShared = false;
    // The sign written before the head, 0 being a natural; none where the key signature
    // already gives the note, or where the shared head's other voice writes it.
    std::optional<std::int8_t> accidental;
    // The column of that sign, 0 standing nearest the heads; columns are the staff's own.
    std::optional<int> accidentalColumn;
    // Short lines for a note outside its staff: how many below it, how many above.
    int ledgerLinesBelow = 0;
    int ledgerLinesAbove = 0;
};

struct EngravedChord {
    std::array<EngravedNote, kVoiceCount> notes; // from the soprano down
    bool current = false;
};

// What the grand staff shows: the signature, then the chords, each followed by a bar line.
struct GrandStaffDisplay {
    int signature = 0;
    std::vector<SignatureSign> trebleSignature;
    std::vector<SignatureSign> bassSignature;
    std::vector<EngravedChord> chords;
};

// Throws std::invalid_argument for a signature beyond seven signs.
[[nodiscard]] GrandStaffDisplay engraveGrandStaff(int signature,
                                                  std::span<const FourVoiceChord> chords,
                                                  std::optional<std::size_t> current = {});

// The words the grand staff's description adds to the notes' own, in English; a window
// translates each in the "SpokenWords" context.
struct ChoraleWords {
    std::array<std::string_view, kVoiceCount> voices = {
        TONALITH_TEXT("SpokenWords", "Soprano"), TONALITH_TEXT("SpokenWords", "alto"),
        TONALITH_TEXT("SpokenWords", "tenor"), TONALITH_TEXT("SpokenWords", "bass")};
    std::string_view keySignature = TONALITH_TEXT("SpokenWords", "Key signature:");
    std::string_view noKeySignature = TONALITH_TEXT("SpokenWords", "No key signature");
    std::string_view current = TONALITH_TEXT("SpokenWords", "(current chord)");
};

// The signature, then each chord voice by voice, one sentence each: "Key signature: B flat,
// E flat, A flat. Soprano G, alto E flat, tenor B flat, bass E flat (current chord)."
[[nodiscard]] std::string describeGrandStaff(const GrandStaffDisplay& display,
                                             const SpokenWords& words = {},
                                             const ChoraleWords& chorale = {});

} // namespace tonalith
