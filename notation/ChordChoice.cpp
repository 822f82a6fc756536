#include "notation/ChordChoice.h"

namespace tonalith {

namespace {

constexpr PitchClass kUnchosenRoot = natural(Letter::A).pitchClass();

} // namespace

ChordKind kindOf(bool minor, std::optional<SeventhOption> seventh) {
    if (!seventh || *seventh == SeventhOption::None) {
        return minor ? ChordKind::Minor : ChordKind::Major;
    }
    if (*seventh == SeventhOption::MinorSeventh) {
        return minor ? ChordKind::MinorSeventh : ChordKind::Seventh;
    }
    return minor ? ChordKind::MinorMajorSeventh : ChordKind::MajorSeventh;
}

ChordKind kindOf(const ChordChoice& choice) {
    if (choice.kindBeyondButtons) {
        return *choice.kindBeyondButtons;
    }
    // The seventh stays stored while sevenths are off, so it is withheld here; passing it on would
    // turn a plain C into C7.
    return kindOf(choice.minor,
                  choice.seventhsEnabled ? std::optional{choice.seventh} : std::nullopt);
}

std::optional<KindButtons> buttonsOf(ChordKind kind) {
    switch (kind) {
    case ChordKind::Major:
        return KindButtons{false, std::nullopt};
    case ChordKind::Minor:
        return KindButtons{true, std::nullopt};
    case ChordKind::Seventh:
        return KindButtons{false, SeventhOption::MinorSeventh};
    case ChordKind::MajorSeventh:
        return KindButtons{false, SeventhOption::MajorSeventh};
    case ChordKind::MinorSeventh:
        return KindButtons{true, SeventhOption::MinorSeventh};
    case ChordKind::MinorMajorSeventh:
        return KindButtons{true, SeventhOption::MajorSeventh};
    default:
        return std::nullopt;
    }
}

ChordChoice withKind(ChordChoice choice, ChordKind kind) {
    const std::optional<KindButtons> buttons = buttonsOf(kind);
    choice.kindBeyondButtons = buttons ? std::nullopt : std::optional{kind};
    choice.minor = buttons && buttons->minor;
    choice.seventhsEnabled = buttons && buttons->seventh.has_value();
    // A kind without a seventh leaves the stored one alone: going from 7th to Minor clears
    // seventhsEnabled but keeps MinorSeventh.
    if (buttons && buttons->seventh) {
        choice.seventh = *buttons->seventh;
    }
    // Must come last, as it reads the kind from the fields set above. Third inversion has index 3;
    // going from 7th to the three tones of Major, 3 < 3 fails and it becomes Root.
    return withInversionKept(choice);
}

ChordChoice withInversionKept(ChordChoice choice) {
    if (!hasInversion(kindOf(choice), choice.inversion)) {
        choice.inversion = Inversion::Root;
    }
    return choice;
}

Chord chordOf(const ChordChoice& choice) {
    return {.root = choice.root.value_or(kUnchosenRoot),
            .kind = kindOf(choice),
            .inversion = choice.inversion};
}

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
        if (choice.root || tone != kUnison) {
            marks.showNote(toneOf(chord, tone));
        }
    }
    return marks;
}

SpelledChord spelledChordOf(const ChordChoice& choice) {
    const Chord chord = chordOf(choice);
    SpelledChord spelled = spellChord(chord);
    if (!choice.root) {
        const std::size_t toneCount = rowOf(chord.kind).toneCount;
        // The inverse of toneFromBass: the place, from the bass up, of tone 0. A seventh chord in
        // first inversion gives (4 - 1) % 4 = 3; in root position the modulo turns 4 into 0.
        const std::size_t rootPlace = (toneCount - indexOf(chord.inversion)) % toneCount;
        spelled.notes.at(rootPlace).reset();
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
