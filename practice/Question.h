#pragma once

// What a practice question asks about: a chord of one of the kinds on one of the twelve
// roots, in root position or inverted, and the pools of such chords a learner practises.

#include "notation/ChordChoice.h"
#include "notation/ChordKinds.h"
#include "notation/HeldKeys.h"
#include "notation/NoteNamer.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tonalith::practice {

using tonalith::ChordKind;
using tonalith::indexOf;
using tonalith::Inversion;
using tonalith::kAllInversions;
using tonalith::kAllKinds;
using tonalith::kKindCount;

// A question is the chord it asks about.
using Question = Chord;

// In "Name the Inversion" the chord is named, written and played, and the learner says
// which of its tones is in the bass.
enum class Exercise : std::uint8_t { HearAndName, ReadAndName, BuildTheChord, NameTheInversion };
inline constexpr std::array kAllExercises = {Exercise::HearAndName, Exercise::ReadAndName,
                                             Exercise::BuildTheChord, Exercise::NameTheInversion};
[[nodiscard]] std::string_view exerciseName(Exercise exercise);

enum class Level : std::uint8_t {
    MajorAndMinor = 1,
    Sevenths,
    AllSixKinds,
    DiminishedAndAugmented,
    Suspended,
    AllTriads,
    AllSevenths,
    Sixths,
    EveryKind,
};
inline constexpr std::array kAllLevels = {
    Level::MajorAndMinor, Level::Sevenths,  Level::AllSixKinds, Level::DiminishedAndAugmented,
    Level::Suspended,     Level::AllTriads, Level::AllSevenths, Level::Sixths,
    Level::EveryKind};
[[nodiscard]] std::string_view levelName(Level level);
// The level's kinds, in the kind table's order.
[[nodiscard]] std::vector<ChordKind> kindsOf(Level level);

// The families an answer's kinds are grouped in, in this order.
enum class KindFamily : std::uint8_t { Triads, Sevenths, Sixths };
[[nodiscard]] KindFamily familyOf(ChordKind kind);
// The kinds grouped by family, each family's in the order given.
[[nodiscard]] std::vector<ChordKind> byFamily(const std::vector<ChordKind>& kinds);

// Whether the chords asked stand in root position only, or in every inversion their kind
// has. "Name the Inversion" always asks every inversion.
enum class Positions : std::uint8_t { RootPosition, WithInversions };
inline constexpr std::array kAllPositions = {Positions::RootPosition, Positions::WithInversions};
[[nodiscard]] std::string_view positionsName(Positions positions);

enum class RootRange : std::uint8_t { Natural, AllTwelve };
inline constexpr std::array kAllRootRanges = {RootRange::Natural, RootRange::AllTwelve};
[[nodiscard]] std::string_view rootRangeName(RootRange range);
// The range's roots from C up, as a keyboard lays them out.
[[nodiscard]] std::vector<PitchClass> rootsOf(RootRange range);

// The keys a chord is built on: two octaves from the C below middle C, numbered as MIDI
// numbers them, room for a bass under the chord's other tones.
inline constexpr int kLowestBuildKey = 48;
inline constexpr int kBuildOctaves = 2;
// The chord's keys from its bass up, the bass in the lowest octave of the keys built on.
[[nodiscard]] KeySet keysFromBass(const Chord& chord);

// Every chord of the level's kinds on the range's roots, roots in the order of rootsOf,
// each kind in root position and then, with inversions, in each of its inversions, by its
// preferred name only: C6 over A is asked as Am7 where the level has it, and not at all
// where it has not.
[[nodiscard]] std::vector<Question> questionPool(Level level, RootRange range,
                                                 Positions positions = Positions::RootPosition);

// The chord as the main window would build it with its buttons.
[[nodiscard]] ChordChoice choiceOf(const Question& question);
// The chord's name as the main window writes it ("Ebm7", "CMaj7", "C/E") and its notes
// from the bass up, one blank apart ("Eb Gb Bb Db"), spelled either way the main window
// spells, in the learner's naming tradition.
[[nodiscard]] std::string chordName(const Question& question, bool theorySpelling,
                                    NoteNaming naming = NoteNaming::English);
[[nodiscard]] std::string chordNotes(const Question& question, bool theorySpelling,
                                     NoteNaming naming = NoteNaming::English);

// The keyboard's markers of these keys.
[[nodiscard]] NotationMarks marksOfKeys(PitchClassSet keys);

} // namespace tonalith::practice
