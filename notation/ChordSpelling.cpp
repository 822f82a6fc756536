#include "notation/ChordSpelling.h"

#include "notation/Voicing.h"

#include <algorithm>

namespace tonalith {

namespace {

// The root's place by its letter, from C up: from the B below middle C (three steps under
// the bottom line) up to the A in the second space.
constexpr std::array<int, kLetterCount> kRootSteps = {-2, -1, 0, 1, 2, 3, -3};

// The bottom line's E counted in letters up from C0, with octaves numbered so that middle
// C is C4; MIDI numbers C0 as 12, one octave up.
constexpr int kBottomLineLetters = 4 * kLetterCount + 2;
constexpr int kMidiOctaveOffset = 1;

SpelledNote theoryRoot(const Chord& chord) {
    return theoryRootSpelling(chord.root, rowOf(chord.kind).rootSpelling);
}

// The bass stands at the place of its letter in that range, or an octave away where its
// accidental would otherwise write it an octave from where it sounds (Bbb on the middle
// line, not below the staff), as long as it stays between the B below middle C and the B
// on the middle line. A#, which sounds as the Bb below middle C, would need a second ledger
// line the staff has no room for, and a sharp on the lowest B would reach below it: both
// are written an octave above where they sound.
constexpr int kLowestBassStep = -3;
constexpr int kHighestBassStep = 4;

bool fitsAsBass(SpelledNote bass, int step) {
    return step >= kLowestBassStep && step <= kHighestBassStep &&
           (step > kLowestBassStep || bass.alteration <= 0);
}

int bassStep(SpelledNote bass) {
    const int sounding = rootMidiNote(bass.pitchClass());
    const int usual = kRootSteps.at(static_cast<std::size_t>(letterIndex(bass.letter)));
    int best = usual;
    for (const int step : {usual, usual - kLetterCount, usual + kLetterCount}) {
        const bool whereItSounds =
            writtenMidiNote({bass, static_cast<std::int8_t>(step)}) == sounding;
        if (fitsAsBass(bass, step) && (whereItSounds || !fitsAsBass(bass, best))) {
            best = step;
            if (whereItSounds) {
                break;
            }
        }
    }
    return best;
}

} // namespace

SpelledTones spelledTones(const Chord& chord, Spelling spelling) {
    SpelledTones tones;
    std::size_t index = 0;
    if (spelling == Spelling::FixedCycle) {
        for (const Interval& tone : rowOf(chord.kind).chordTones()) {
            tones.at(index++) = fixedCycleSpelling(toneOf(chord, tone));
        }
        return tones;
    }
    const SpelledNote root = theoryRoot(chord);
    for (const Interval& tone : rowOf(chord.kind).chordTones()) {
        tones.at(index++) = above(root, tone);
    }
    return tones;
}

SpelledChord spellChord(const Chord& chord) {
    const SpelledNote root = theoryRoot(chord);
    const ChordKindRow& row = rowOf(chord.kind);
    const Interval& bassTone = row.tones.at(indexOf(chord.inversion));
    const SpelledNote bass = above(root, bassTone);
    const int bottom = bassStep(bass);
    SpelledChord written;
    for (std::size_t place = 0; place < row.toneCount; ++place) {
        const Interval& tone = row.tones.at(toneFromBass(chord, place));
        // Letters above the bass, round the octave: a tone below the bass in root position
        // comes back an octave up.
        const int letters = (tone.letters - bassTone.letters + kLetterCount) % kLetterCount;
        written.notes.at(place) =
            WrittenNote{above(root, tone), static_cast<std::int8_t>(bottom + letters)};
    }
    return written;
}

int writtenMidiNote(const WrittenNote& note) {
    const int letters = kBottomLineLetters + note.step;
    const int octave = letters / kLetterCount + kMidiOctaveOffset;
    const auto letter = static_cast<Letter>(letters % kLetterCount);
    return octave * kSemitonesPerOctave + naturalOf(letter).semitonesAboveC() +
           note.spelling.alteration;
}

LedgerLines ledgerLines(const SpelledChord& chord) {
    LedgerLines lines;
    for (const std::optional<WrittenNote>& note : chord.notes) {
        if (note) {
            lines.below = std::max(lines.below, (kBottomLineStep - note->step) / 2);
            lines.above = std::max(lines.above, (note->step - kTopLineStep) / 2);
        }
    }
    return lines;
}

} // namespace tonalith
