/*
 * Sets out the page's controls and wording as compile-time data; the only functions are two casts
 * that make the table's rows short to write. Each row of kControls ties a role, by which
 * KeyPracticePage::control finds the widget, to a kind, an object name, its texts and a part of
 * the page. The wording below the table is kept as templates with numbered places such as %1,
 * filled in once the key, chord or count is known. QT_TRANSLATE_NOOP only marks a text for
 * translation and leaves it in English, so each one still has to be looked up at run time in the
 * context it was marked with.
 */
#pragma once

// The controls of the practice window's exercises in a key, one row each, and the part of
// the page each goes in. Texts are translated in the "Practice" context, those the chord
// exercises share with them as they are there.

#include "app/controls/ControlTable.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace tonalith::key_practice_page {

// The numbers run from 1 for Level to 20 for FrequentMistakes, and the table below has one row for
// each, in the same order. A role added here needs a row there too, or there is nothing for the
// page to look up. The numeral, figure and cadence buttons have no role: the page keeps them in
// vectors of its own.
enum class KeyPracticeRole : Role {
    Level = 1,
    Range,
    Key,
    Reading,
    Prompt,
    PlayAgain,
    ProgressionAnswers,
    Next,
    StartTest,
    StopTest,
    Verdict,
    Result,
    MissedQuestions,
    Score,
    NumeralAxes,
    NumeralTable,
    ConfusionAxes,
    ConfusionTable,
    FrequentHeading,
    FrequentMistakes,
};

// The staff and the pads of answer buttons have no row in the table and so no part; the notes
// beside the values tell where each part lies around them.
enum class Part : std::uint8_t {
    Choices,     // what is practised in the key, along the top
    Question,    // the prompt, over the grand staff
    Sound,       // under the grand staff
    Progression, // the progression's answers, over the answer buttons
    Actions,     // under the answer buttons
    Result,      // the verdict and its words, or the questions a test missed
    Statistics,  // under them: the figures of the exercise at the level
};

using P = KeyPracticeRole;
using K = ControlKind;
// Must be constexpr, as at() below must, because kControls is itself a constant built by calling
// them.
constexpr Role R(KeyPracticeRole value) {
    return role(value);
}
// A row holds its part as a plain byte, and a scoped enum does not turn into one by itself;
// whoever lays out the rows casts it back to Part.
constexpr std::uint8_t at(Part part) {
    return static_cast<std::uint8_t>(part);
}

// clang-format off
inline constexpr auto kControls = std::to_array<ControlRow>({
    {.kind = K::Choice, .role = R(P::Level), .name = "KeyLevel", .caption = QT_TRANSLATE_NOOP("Practice", "&Level:"), .accessibleName = QT_TRANSLATE_NOOP("Practice", "Level"), .part = at(Part::Choices)},
    {.kind = K::Choice, .role = R(P::Range), .name = "KeyRange", .caption = QT_TRANSLATE_NOOP("Practice", "Ke&ys:"), .accessibleName = QT_TRANSLATE_NOOP("Practice", "Keys"), .part = at(Part::Choices)},
    {.kind = K::Choice, .role = R(P::Key), .name = "PracticeKey", .caption = QT_TRANSLATE_NOOP("Practice", "&Key:"), .accessibleName = QT_TRANSLATE_NOOP("Practice", "Key"), .part = at(Part::Choices)},
    {.kind = K::CheckBox, .role = R(P::Reading), .name = "Reading", .caption = QT_TRANSLATE_NOOP("Practice", "Rea&d on the staff"), .toolTip = QT_TRANSLATE_NOOP("Practice", "Shows the degree asked on the grand staff instead of playing it"), .accessibleName = QT_TRANSLATE_NOOP("Practice", "Read on the staff"), .part = at(Part::Choices)},
    {.kind = K::SizedLabel, .role = R(P::Prompt), .name = "KeyPrompt", .part = at(Part::Question)},
    {.kind = K::PushButton, .role = R(P::PlayAgain), .name = "KeyPlayAgain", .caption = QT_TRANSLATE_NOOP("Practice", "&Play Again"), .toolTip = QT_TRANSLATE_NOOP("Practice", "Plays the key and the chords asked again"), .accessibleName = QT_TRANSLATE_NOOP("Practice", "Play Again"), .part = at(Part::Sound)},
    {.kind = K::SizedLabel, .role = R(P::ProgressionAnswers), .name = "ProgressionAnswers", .part = at(Part::Progression)},
    {.kind = K::PushButton, .role = R(P::Next), .name = "KeyNext", .caption = QT_TRANSLATE_NOOP("Practice", "Ne&xt"), .toolTip = QT_TRANSLATE_NOOP("Practice", "Asks the next question"), .accessibleName = QT_TRANSLATE_NOOP("Practice", "Next"), .part = at(Part::Actions)},
    {.kind = K::PushButton, .role = R(P::StartTest), .name = "KeyStartTest", .caption = QT_TRANSLATE_NOOP("Practice", "Start &Test"), .toolTip = QT_TRANSLATE_NOOP("Practice", "Ten questions, judged together at the end"), .accessibleName = QT_TRANSLATE_NOOP("Practice", "Start Test"), .part = at(Part::Actions)},
    {.kind = K::PushButton, .role = R(P::StopTest), .name = "KeyStopTest", .caption = QT_TRANSLATE_NOOP("Practice", "&Stop Test"), .toolTip = QT_TRANSLATE_NOOP("Practice", "Ends the test; none of its answers is counted"), .accessibleName = QT_TRANSLATE_NOOP("Practice", "Stop Test"), .part = at(Part::Actions)},
    {.kind = K::SizedLabel, .role = R(P::Verdict), .name = "KeyVerdict", .part = at(Part::Result)},
    {.kind = K::WrappedLabel, .role = R(P::Result), .name = "KeyResult", .part = at(Part::Result)},
    {.kind = K::List, .role = R(P::MissedQuestions), .name = "MissedQuestions", .accessibleName = QT_TRANSLATE_NOOP("Practice", "Missed questions and your answers"), .part = at(Part::Result)},
    {.kind = K::WrappedLabel, .role = R(P::Score), .name = "KeyScore", .part = at(Part::Statistics)},
    {.kind = K::WrappedLabel, .role = R(P::NumeralAxes), .name = "NumeralAxes", .part = at(Part::Statistics)},
    {.kind = K::Table, .role = R(P::NumeralTable), .name = "NumeralTable", .accessibleName = QT_TRANSLATE_NOOP("Practice", "Results by numeral"), .part = at(Part::Statistics)},
    {.kind = K::WrappedLabel, .role = R(P::ConfusionAxes), .name = "NumeralConfusionAxes", .part = at(Part::Statistics)},
    {.kind = K::Table, .role = R(P::ConfusionTable), .name = "NumeralConfusionTable", .accessibleName = QT_TRANSLATE_NOOP("Practice", "What each numeral was taken for"), .part = at(Part::Statistics)},
    {.kind = K::WrappedLabel, .role = R(P::FrequentHeading), .name = "KeyFrequentHeading", .caption = QT_TRANSLATE_NOOP("Practice", "Most frequent mistakes"), .part = at(Part::Statistics)},
    {.kind = K::List, .role = R(P::FrequentMistakes), .name = "FrequentNumeralMistakes", .accessibleName = QT_TRANSLATE_NOOP("Practice", "Most frequent mistakes"), .part = at(Part::Statistics)},
});
// clang-format on

inline constexpr std::string_view kHearDegree =
    QT_TRANSLATE_NOOP("Practice", "Which degree of %1 do you hear?");
// The Reading check box puts the question on the staff instead of playing it, so each exercise has
// a wording for the ear and one for the eye. Each is a whole sentence, which leaves a translation
// free to place the key where its grammar wants it.
inline constexpr std::string_view kReadDegree =
    QT_TRANSLATE_NOOP("Practice", "Which degree of %1 is written on the staff?");
inline constexpr std::string_view kHearCadence =
    QT_TRANSLATE_NOOP("Practice", "Which cadence in %1 do you hear?");
inline constexpr std::string_view kReadCadence =
    QT_TRANSLATE_NOOP("Practice", "Which cadence in %1 is written on the staff?");
// This pair stands the other way round from the two above: the reading text comes first, then the
// hearing one.
inline constexpr std::string_view kReadProgression =
    QT_TRANSLATE_NOOP("Practice", "Name each chord in %1 written on the staff");
inline constexpr std::string_view kHearProgression =
    QT_TRANSLATE_NOOP("Practice", "Name each chord in %1 after the tonic");
// The right answers come first, then the questions asked: 8 and 10 give "Test over: 8 of 10
// right".
inline constexpr std::string_view kTestOver =
    QT_TRANSLATE_NOOP("Practice", "Test over: %1 of %2 right");
// The full stop and the "Practice" context set this verdict apart from the column heading
// kRightColumn, which is "Right" in "Statistics".
inline constexpr std::string_view kRight = QT_TRANSLATE_NOOP("Practice", "Right.");
inline constexpr std::string_view kWrong = QT_TRANSLATE_NOOP("Practice", "Wrong.");
// "V6/5 in E♭ major: B♭7/D".
inline constexpr std::string_view kChordInKey = QT_TRANSLATE_NOOP("Practice", "%1 in %2: %3");
// Has two places where kChordInKey has three, so the two templates cannot be filled by the same
// list of arguments.
inline constexpr std::string_view kCadenceInKey = QT_TRANSLATE_NOOP("Practice", "%1 in %2");
inline constexpr std::string_view kYouAnswered = QT_TRANSLATE_NOOP("Practice", "You answered %1.");
// Takes four numbers in this order: right and asked at the level, then right and asked in the
// exercise. With 7, 9, 20 and 31 it reads "At this level: 7 of 9 right. In this exercise: 20 of
// 31."
inline constexpr std::string_view kScore =
    QT_TRANSLATE_NOOP("Practice", "At this level: %1 of %2 right. In this exercise: %3 of %4.");
inline constexpr std::string_view kNumeralAxes = QT_TRANSLATE_NOOP(
    "Practice",
    "Results by numeral: the numeral asked down; how often it was asked and answered right across");
// The roles include no separate label for cadences; this is the counterpart of kNumeralAxes, with
// the same meaning down and across.
inline constexpr std::string_view kCadenceAxes = QT_TRANSLATE_NOOP(
    "Practice",
    "Results by cadence: the cadence asked down; how often it was asked and answered right across");
// A V7 answered as V counts in the row of V7 and the column of V, so swapping the axes would turn
// each mistake round.
inline constexpr std::string_view kConfusionAxes = QT_TRANSLATE_NOOP(
    "Practice", "What each numeral was taken for: the numeral asked down, the answer across");
inline constexpr std::string_view kCadenceConfusionAxes = QT_TRANSLATE_NOOP(
    "Practice", "What each cadence was taken for: the cadence asked down, the answer across");
// "V7 taken for V: 3 times".
inline constexpr std::string_view kTakenForOnce =
    QT_TRANSLATE_NOOP("Practice", "%1 taken for %2: once");
// The count is a third argument here, while the wording for a single mistake has only two places,
// so the choice between them comes before the arguments are filled in.
inline constexpr std::string_view kTakenForTimes =
    QT_TRANSLATE_NOOP("Practice", "%1 taken for %2: %3 times");
inline constexpr std::string_view kNoMistakesYet =
    QT_TRANSLATE_NOOP("Practice", "No mistakes yet at this level");
// These two headings belong to the "Statistics" context, unlike the rest of the wording here; a
// lookup in "Practice" would be for a different entry.
inline constexpr std::string_view kAsked = QT_TRANSLATE_NOOP("Statistics", "Asked");
inline constexpr std::string_view kRightColumn = QT_TRANSLATE_NOOP("Statistics", "Right");

// Numeral buttons are numbered by digit keys in the order they are laid out; figure buttons
// answer with Ctrl and the inversion's number, 0 for root position.
inline constexpr std::size_t kDigitKeys = 9;

} // namespace tonalith::key_practice_page
