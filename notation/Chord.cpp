/*
 * Derives what is shown and played from a pupil's choice by way of one chord, made in chordOf.
 * Without a chosen root that chord stands on A, and each function then takes the root out of its
 * own result.
 */
#include "notation/Chord.h"

namespace tonalith {

namespace {

constexpr PitchClass kUnchosenRoot = natural(Letter::A).pitchClass();

} // namespace

// No seventh at all and the None button mean the same: a plain triad.
ChordKind kindOf(bool minor, std::optional<SeventhOption> seventh) {
    if (!seventh || *seventh == SeventhOption::None) {
        return minor ? ChordKind::Minor : ChordKind::Major;
    }
    if (*seventh == SeventhOption::MinorSeventh) {
        return minor ? ChordKind::MinorSeventh : ChordKind::Seventh;
    }
    return minor ? ChordKind::MinorMajorSeventh : ChordKind::MajorSeventh;
}

// The selected seventh counts only while sevenths are enabled.
ChordKind kindOf(const ChordChoice& choice) {
    return kindOf(choice.minor,
                  choice.seventhsEnabled ? std::optional{choice.seventh} : std::nullopt);
}

// The reverse of kindOf; a triad gives an empty seventh, not None. The last kind leaves the switch
// for the final return, so every path returns a value.
KindButtons buttonsOf(ChordKind kind) {
    switch (kind) {
    case ChordKind::Major:
        return {false, std::nullopt};
    case ChordKind::Minor:
        return {true, std::nullopt};
    case ChordKind::Seventh:
        return {false, SeventhOption::MinorSeventh};
    case ChordKind::MajorSeventh:
        return {false, SeventhOption::MajorSeventh};
    case ChordKind::MinorSeventh:
        return {true, SeventhOption::MinorSeventh};
    case ChordKind::MinorMajorSeventh:
        break;
    }
    return {true, SeventhOption::MajorSeventh};
}

Chord chordOf(const ChordChoice& choice) {
    return {.root = choice.root.value_or(kUnchosenRoot), .kind = kindOf(choice)};
}

// The chord is in root position, so the front tone is the root.
SpelledTones spelledTonesOf(const ChordChoice& choice, Spelling spelling) {
    SpelledTones tones = spelledTones(chordOf(choice), spelling);
    if (!choice.root) {
        tones.front().reset();
    }
    return tones;
}

NotationMarks marksOf(const ChordChoice& choice) {
    NotationMarks marks;
    const Chord chord = chordOf(choice);
    for (const Interval& tone : rowOf(chord.kind).chordTones()) {
        // For a minor triad with no root chosen, the unison is skipped and only C and E are
        // marked.
        if (choice.root || tone != kUnison) {
            marks.showNote(toneOf(chord, tone));
        }
    }
    return marks;
}

SpelledChord spelledChordOf(const ChordChoice& choice) {
    SpelledChord spelled = spellChord(chordOf(choice));
    if (!choice.root) {
        spelled.notes.front().reset();
    }
    return spelled;
}

std::optional<ChordPitches> pitchesOf(const ChordChoice& choice) {
    if (!choice.root) {
        return std::nullopt;
    }
    return voiceChord(chordOf(choice));
}

} // namespace tonalith
