/*
 * Turns a named progression into the chords of a given key, and those chords into a line of
 * numerals or into input for the four-part writer. Constant tables hold each progression as scale
 * degrees. chordsOf walks a row's steps and has chordOfStep make each chord, either picked from
 * chordsOfKey or, for a blues in a major key, spelled afresh as a dominant seventh. numeralsOf and
 * toBeWritten both take the resulting list and do not depend on each other. The tables are the
 * only shared state and never change.
 */
#include "harmony/Progressions.h"

#include <algorithm>
#include <stdexcept>

namespace tonalith {

namespace {

// Steps name degrees without a quality, so one row serves both modes: {4} becomes IV in C major
// and iv in A minor. The rows of kProgressions view these arrays through spans, so they must live
// as long as that table.
constexpr auto kOneFourFiveOne = std::to_array<ProgressionStep>({{1}, {4}, {5}, {1}});
constexpr auto kOneSixFourFive = std::to_array<ProgressionStep>({{1}, {6}, {4}, {5}});
constexpr auto kTwoFiveOne = std::to_array<ProgressionStep>({{2}, {5}, {1}});
constexpr auto kOneFiveSixFour = std::to_array<ProgressionStep>({{1}, {5}, {6}, {4}});
constexpr auto kSixTwoFiveOne = std::to_array<ProgressionStep>({{6}, {2}, {5}, {1}});
constexpr auto kAuthentic = std::to_array<ProgressionStep>({{5}, {1}});
constexpr auto kPlagal = std::to_array<ProgressionStep>({{4}, {1}});
constexpr auto kHalf = std::to_array<ProgressionStep>({{1}, {5}});
constexpr auto kDeceptive = std::to_array<ProgressionStep>({{5}, {6}});
// Four bars on the tonic, two on the subdominant, two on the tonic, then the dominant, the
// subdominant and two bars on the tonic.
constexpr ProgressionStep kBluesOne{1, true};
constexpr ProgressionStep kBluesFour{4, true};
constexpr ProgressionStep kBluesFive{5, true};
constexpr auto kTwelveBarBlues = std::to_array<ProgressionStep>(
    {kBluesOne, kBluesOne, kBluesOne, kBluesOne, kBluesFour, kBluesFour, kBluesOne, kBluesOne,
     kBluesFive, kBluesFour, kBluesOne, kBluesOne});

// Rows stand in the order of ProgressionKind's enumerators, because progressionRow takes the
// kind's value as its index. A kind added to the enum needs its row at the same place.
constexpr auto kProgressions = std::to_array<ProgressionRow>({
    {ProgressionKind::OneFourFiveOne, {}, kOneFourFiveOne},
    {ProgressionKind::OneSixFourFive, {}, kOneSixFourFive},
    {ProgressionKind::TwoFiveOne, {}, kTwoFiveOne},
    {ProgressionKind::OneFiveSixFour, {}, kOneFiveSixFour},
    {ProgressionKind::SixTwoFiveOne, {}, kSixTwoFiveOne},
    {ProgressionKind::AuthenticCadence, TONALITH_TEXT("Harmony", "Authentic cadence"), kAuthentic},
    {ProgressionKind::PlagalCadence, TONALITH_TEXT("Harmony", "Plagal cadence"), kPlagal},
    {ProgressionKind::HalfCadence, TONALITH_TEXT("Harmony", "Half cadence"), kHalf},
    {ProgressionKind::DeceptiveCadence, TONALITH_TEXT("Harmony", "Deceptive cadence"), kDeceptive},
    {ProgressionKind::TwelveBarBlues, TONALITH_TEXT("Harmony", "Twelve-bar blues"),
     kTwelveBarBlues},
});

// The key's chord on a degree: the first of its chords there, which on a minor key's
// seventh degree is the leading-tone chord.
ChordInKey keyChordOn(const Key& key, int degree, ChordSize size) {
    const ChordsOfKey chords = chordsOfKey(key, size);
    const auto found = std::ranges::find_if(chords.found(), [degree](const ChordInKey& chord) {
        return chord.numeral.degree == degree;
    });
    // Degrees run from 1 to 7, and any other number ends here.
    if (found == chords.found().end()) {
        throw std::logic_error("every degree of a key has a chord");
    }
    return *found;
}

// A dominant seventh on the degree, spelled from the key's note there.
ChordInKey dominantSeventhOn(const Key& key, int degree) {
    ChordInKey chord;
    chord.numeral = {static_cast<std::uint8_t>(degree), ChordKind::Seventh, Inversion::Root};
    const SpelledNote root = degreeOf(key, degree);
    // On degree 4 of C major this spells F, A, C, E flat, where the scale's own seventh chord
    // would have E natural.
    const auto tones = rowOf(ChordKind::Seventh).chordTones();
    for (std::size_t tone = 0; tone < tones.size(); ++tone) {
        chord.tones.at(tone) = above(root, tones[tone]);
    }
    return chord;
}

ChordInKey chordOfStep(const ProgressionStep& step, const Key& key) {
    if (!step.bluesSeventh) {
        return keyChordOn(key, step.degree, ChordSize::Triad);
    }
    // A minor key keeps its own sevenths: in A minor, degree 4 gives D, F, A, C and degree 5 gives
    // E, G sharp, B, D.
    return key.mode() == Mode::Major ? dominantSeventhOn(key, step.degree)
                                     : keyChordOn(key, step.degree, ChordSize::Seventh);
}

ChordTone bassTone(Inversion inversion) {
    switch (inversion) {
    case Inversion::Root:
        break;
    case Inversion::First:
        return ChordTone::Third;
    case Inversion::Second:
        return ChordTone::Fifth;
    case Inversion::Third:
        return ChordTone::Seventh;
    }
    return ChordTone::Root;
}

} // namespace

std::span<const ProgressionRow> allProgressions() {
    return kProgressions;
}

const ProgressionRow& progressionRow(ProgressionKind kind) {
    return kProgressions.at(static_cast<std::size_t>(kind));
}

std::vector<ChordInKey> chordsOf(ProgressionKind kind, const Key& key) {
    std::vector<ChordInKey> chords;
    for (const ProgressionStep& step : progressionRow(kind).steps) {
        chords.push_back(chordOfStep(step, key));
    }
    return chords;
}

std::string numeralsOf(std::span<const ChordInKey> chords, Lettering lettering) {
    std::string text;
    for (const ChordInKey& chord : chords) {
        // Each chord but the first puts a dash before itself. An empty text marks the first, as a
        // numeral is never empty.
        if (!text.empty()) {
            text += "\u2013";
        }
        text += numeralText(chord.numeral, lettering);
    }
    return text;
}

Progression toBeWritten(std::span<const ChordInKey> chords, const Key& key) {
    Progression progression;
    progression.leadingTone = leadingTone(key);
    for (const ChordInKey& chord : chords) {
        // The first three tones must be set, as they are read unchecked. The fourth is passed on
        // as it is, so a triad's empty place becomes a chord without a seventh.
        ProgressionChord written{
            .root = *chord.tones.at(0),
            .third = *chord.tones.at(1),
            .fifth = *chord.tones.at(2),
            .seventh = chord.tones.at(3),
            .bass = bassTone(chord.numeral.inversion),
        };
        progression.chords.push_back(written);
    }
    return progression;
}

} // namespace tonalith
