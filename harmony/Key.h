#pragma once

// A key as a theory book teaches it: a tonic and a mode, the sharps or flats of its key
// signature, and its scale degrees spelled in it. Only the thirty keys with at most seven
// sharps or flats are keys here; a tonic such as G# major, which would need double sharps,
// is none.

#include "notation/SpelledNote.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace tonalith {

enum class Mode : std::uint8_t { Major, Minor };

inline constexpr int kMostSignatureAccidentals = kLetterCount;
inline constexpr int kDegreesPerScale = kLetterCount;

// A minor key's tonic lies three fifths above its relative major's (A above C), whose
// signature it shares.
inline constexpr int kRelativeMinorFifthsUp = 3;

// A tonic and a mode, made only for the thirty keys.
class Key {
  public:
    // C major.
    constexpr Key() = default;

    // The key on this tonic in this mode, if its signature needs no more than seven sharps
    // or flats.
    [[nodiscard]] static constexpr std::optional<Key> of(SpelledNote tonic, Mode mode) {
        const Key key(tonic, mode);
        if (key.signatureCount() < -kMostSignatureAccidentals ||
            key.signatureCount() > kMostSignatureAccidentals) {
            return std::nullopt;
        }
        return key;
    }

    [[nodiscard]] constexpr SpelledNote tonic() const { return tonic_; }
    [[nodiscard]] constexpr Mode mode() const { return mode_; }

    // The key signature counted as a number: its sharps (1 to 7), none (0), or its flats (-1
    // to -7). D major 2, E flat major -3, C minor -3.
    [[nodiscard]] constexpr int signatureCount() const {
        return fifthsFromC(tonic_) - (mode_ == Mode::Minor ? kRelativeMinorFifthsUp : 0);
    }

    friend constexpr bool operator==(const Key&, const Key&) = default;

  private:
    constexpr Key(SpelledNote tonic, Mode mode) : tonic_(tonic), mode_(mode) {}

    // How many fifths up from C a note lies round the circle of fifths: F is -1, B 5, and
    // each sharp moves a letter seven fifths up, each flat seven down.
    static constexpr int fifthsFromC(SpelledNote note) {
        constexpr std::array<int, kLetterCount> kLetterFifths = {0, 2, 4, -1, 1, 3, 5};
        return kLetterFifths.at(static_cast<std::size_t>(letterIndex(note.letter))) +
               kLetterCount * note.alteration;
    }

    SpelledNote tonic_ = natural(Letter::C);
    Mode mode_ = Mode::Major;
};

// The thirty keys: the fifteen major keys, C, then those of one sharp up to seven, then
// those of one flat down to seven (C G D A E B F# C# F Bb Eb Ab Db Gb Cb), and the fifteen
// minor keys in the same order of signatures (a e b f# c# g# d# a# d g c f bb eb ab).
inline constexpr int kKeysPerMode = 2 * kMostSignatureAccidentals + 1;
[[nodiscard]] std::span<const Key> allKeys();

// The sharps or flats of a key signature, in the order they are written: sharps F C G D A E
// B, flats B E A D G C F.
struct KeySignature {
    std::array<SpelledNote, kMostSignatureAccidentals> written{};
    std::size_t count = 0;

    // A view into this value: keep the value while it is read.
    [[nodiscard]] std::span<const SpelledNote> accidentals() const& {
        return std::span(written).first(count);
    }
    [[nodiscard]] std::span<const SpelledNote> accidentals() const&& = delete;
};

[[nodiscard]] KeySignature signatureOf(const Key& key);

// The accidental the key signature gives a letter: 1 for a sharp, -1 for a flat, or 0.
[[nodiscard]] int signatureAlteration(const Key& key, Letter letter);

// A scale degree, 1 (the tonic) to 7, spelled in the key: each letter up from the tonic with
// the signature's accidental. A minor key's degrees are thus those of the natural minor
// scale; its raised seventh is the leading tone below.
[[nodiscard]] SpelledNote degreeOf(const Key& key, int degree);

// The note a semitone below the tonic that leads up to it: a major key's seventh degree, a
// minor key's seventh raised, as the harmonic minor scale raises it (G# in A minor).
[[nodiscard]] SpelledNote leadingTone(const Key& key);

} // namespace tonalith
