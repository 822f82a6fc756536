#pragma once

// What a practice question asks about: a chord of one of the six kinds on one of the
// twelve roots, and the pools of such chords a learner practises.

#include "notation/Chord.h"
#include "notation/NoteNaming.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tonalith::practice {

enum class ChordKind : std::uint8_t {
    Major,
    Minor,
    Seventh,
    MajorSeventh,
    MinorSeventh,
    MinorMajorSeventh,
};
inline constexpr std::array kAllKinds = {ChordKind::Major,        ChordKind::Minor,
                                         ChordKind::Seventh,      ChordKind::MajorSeventh,
                                         ChordKind::MinorSeventh, ChordKind::MinorMajorSeventh};
inline constexpr std::size_t kKindCount = kAllKinds.size();

[[nodiscard]] std::string_view kindName(ChordKind kind);
[[nodiscard]] constexpr std::size_t indexOf(ChordKind kind) {
    return static_cast<std::size_t>(kind);
}

enum class Level : std::uint8_t { MajorAndMinor = 1, Sevenths = 2, AllSixKinds = 3 };
inline constexpr std::array kAllLevels = {Level::MajorAndMinor, Level::Sevenths,
                                          Level::AllSixKinds};
[[nodiscard]] std::string_view levelName(Level level);
// The level's kinds, in the order of ChordKind: 2, 4 or all 6.
[[nodiscard]] std::vector<ChordKind> kindsOf(Level level);

enum class RootRange : std::uint8_t { Natural, AllTwelve };
inline constexpr std::array kAllRootRanges = {RootRange::Natural, RootRange::AllTwelve};
[[nodiscard]] std::string_view rootRangeName(RootRange range);
[[nodiscard]] std::vector<Root> rootsOf(RootRange range);

struct Question {
    Root root = Root::A;
    ChordKind kind = ChordKind::Major;

    friend bool operator==(const Question&, const Question&) = default;
};

// Every chord of the level's kinds on the range's roots, roots in the order of Root.
[[nodiscard]] std::vector<Question> questionPool(Level level, RootRange range);

// The chord as the main window would build it: root, Minor, and a seventh when enabled.
[[nodiscard]] Chord chordOf(const Question& question);
// The chord's name as the main window writes it ("Ebm7", "CMaj7") and its notes one
// blank apart ("Eb Gb Bb Db"), spelled either way the main window spells.
// Either is named in the learner's naming tradition.
[[nodiscard]] ChordNoteNames noteNames(const Question& question, bool theorySpelling,
                                       NoteNaming naming = NoteNaming::English);
[[nodiscard]] std::string chordName(const Question& question, bool theorySpelling,
                                    NoteNaming naming = NoteNaming::English);
[[nodiscard]] std::string chordNotes(const Question& question, bool theorySpelling,
                                     NoteNaming naming = NoteNaming::English);

// Pitch classes as twelve bits, C the lowest bit: the keys of the one-octave keyboard.
using PitchClasses = std::uint16_t;
[[nodiscard]] PitchClasses pitchClassesOf(const Question& question);
// A key's name as the main window names its notes: "C", "C#", "Eb".
[[nodiscard]] std::string_view keyName(int pitchClass, NoteNaming naming = NoteNaming::English);
// The keyboard's markers of these keys.
[[nodiscard]] NotationMarks marksOfKeys(PitchClasses keys);
// The chord of these kinds whose pitch classes are exactly these, if one is. A triad and a
// seventh chord never share a set, and no two chords of the six kinds do.
[[nodiscard]] std::optional<Question> chordWithPitchClasses(PitchClasses classes);

} // namespace tonalith::practice
