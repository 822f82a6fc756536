#pragma once

// A key's chords and their Roman numerals. Each chord of a key is stacked in thirds on one of
// its scale degrees from the key's own notes, so that its kind, a row of the kind table,
// follows from the key: in C major ii is D minor and V7 a seventh on G.
//
// A minor key takes its notes from the natural minor scale, the one of its signature, but
// for the chords that lead back to the tonic: its dominant and leading-tone chords (V, V7,
// vii°, vii°7) take the raised seventh of the harmonic minor, as theory books teach. So III
// is a major triad and not augmented, and beside vii° stands VII, the major triad on the
// lowered seventh (G in A minor), which minor keys use as often. The minor dominant v is not
// a chord of the key here.

#include "harmony/Key.h"
#include "notation/ChordKinds.h"
#include "notation/ChordSpelling.h"
#include "notation/NoteNamer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tonalith {

// A chord's Roman numeral: the scale degree of its root (1 to 7), its kind and its inversion.
struct RomanNumeral {
    std::uint8_t degree = 1;
    ChordKind kind = ChordKind::Major;
    Inversion inversion = Inversion::Root;

    friend constexpr bool operator==(const RomanNumeral&, const RomanNumeral&) = default;
};

// The numeral as theory books write it. Its case and sign say its kind: upper case for a
// major or augmented triad ("+"), a seventh or a major seventh ("M", as in IM7), lower case
// for a minor, a diminished ("°") or a half-diminished ("ø") one. The figures then say its
// inversion: nothing, "6" and "6/4" for a triad; "7", "6/5", "4/3" and "4/2" for a seventh
// chord (V6/5, viiø4/3, vii°7). Symbols read the same in every language, so this is no text
// to translate. Printed, the figures stand raised and lowered, the upper over the lower as
// near as a line of text can put them (V⁶₅, viiø⁴₃, vii°⁷). Throws for a kind no numeral
// names: a suspended or sixth chord, a minor chord with a major seventh.
[[nodiscard]] std::string numeralText(const RomanNumeral& numeral,
                                      Lettering lettering = Lettering::Typed);

// A chord in a key: its numeral, and its tones spelled in the key, from the root up.
struct ChordInKey {
    RomanNumeral numeral;
    SpelledTones tones{};

    [[nodiscard]] SpelledNote root() const { return tones.front().value(); }
    [[nodiscard]] SpelledNote bass() const { return tones.at(indexOf(numeral.inversion)).value(); }
    [[nodiscard]] Chord chord() const {
        return {root().pitchClass(), numeral.kind, numeral.inversion};
    }

    friend bool operator==(const ChordInKey&, const ChordInKey&) = default;
};

// Whether a key's chords are its triads or its seventh chords.
enum class ChordSize : std::uint8_t { Triad, Seventh };

// The chords of a key of one size, in root position, from the tonic's up: seven in a major
// key, eight in a minor key, whose seventh degree has vii° and VII.
struct ChordsOfKey {
    static constexpr std::size_t kMost = kDegreesPerScale + 1;
    std::array<ChordInKey, kMost> chords{};
    std::size_t count = 0;

    // A view into this value: keep the value while it is read.
    [[nodiscard]] std::span<const ChordInKey> found() const& {
        return std::span(chords).first(count);
    }
    [[nodiscard]] std::span<const ChordInKey> found() const&& = delete;
};

[[nodiscard]] ChordsOfKey chordsOfKey(const Key& key, ChordSize size);

// A chord, as played or chosen, named in a key: its numeral and its tones spelled there, if
// it is one of the key's chords, in any inversion. A chord the kind table also names
// otherwise is found under any of its names that has the same bass: C6 in C major is vi6/5,
// the seventh on A over its third. Nothing for a chord that is not the key's, such as D major
// in C major.
[[nodiscard]] std::optional<ChordInKey> nameInKey(const Chord& chord, const Key& key);

// The chord's symbol spelled in the key, in the learner's note names: "Bb7/D" in E flat
// major, printed "B♭7/D".
[[nodiscard]] std::string chordSymbolInKey(const ChordInKey& chord,
                                           NoteNaming naming = NoteNaming::English,
                                           Lettering lettering = Lettering::Typed);

} // namespace tonalith
