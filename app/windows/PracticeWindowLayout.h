#pragma once

// The practice window's controls, one row each, and the part of the window each goes in.
// Its texts are translated in the "Practice" context, apart from the main window's.
// The window is laid out by Qt's layouts: it grows with its text and its screen.

#include "app/controls/ControlTable.h"

#include <array>
#include <string_view>

namespace tonalith::practice_window {

// What the window's code does with its controls. The kind and root buttons are made from
// the core's lists, not from rows.
enum class PracticeRole : Role {
    Exercise = 1,
    Level,
    Roots,
    Prompt,
    PlayAgain,
    PlayNotes,
    SoundOff,
    Check,
    Next,
    StartTest,
    Result,
    Score,
    Streak,
    Statistics,
    KindTable,
    ConfusionTable,
    Summary,
    SummaryText,
    MissedChords,
};

// Where a control goes; the window arranges the parts.
enum class Part : std::uint8_t {
    Choices,  // what is practised, along the top
    Notice,   // under the choices: why one is not available
    Question, // the prompt, over the drawings
    Sound,    // under the drawings
    Actions,  // under the answer buttons
    Result,   // the judgement and the score
    Summary,  // the test's summary, under the result once a test is over
    InSummary,
    Statistics, // along the bottom
    InStatistics,
};

using P = PracticeRole;
using K = ControlKind;
constexpr Role R(PracticeRole value) {
    return role(value);
}
constexpr std::uint8_t at(Part part) {
    return static_cast<std::uint8_t>(part);
}

// Laid out by Qt's layouts: no row gives a box. A choice's caption is the label beside it.
// clang-format off
inline constexpr auto kControls = std::to_array<ControlRow>({
    {.kind = K::Choice, .role = R(P::Exercise), .name = "Exercise", .caption = QT_TRANSLATE_NOOP("Practice", "&Exercise:"), .accessibleName = QT_TRANSLATE_NOOP("Practice", "Exercise"), .part = at(Part::Choices)},
    {.kind = K::Choice, .role = R(P::Level), .name = "Level", .caption = QT_TRANSLATE_NOOP("Practice", "&Level:"), .accessibleName = QT_TRANSLATE_NOOP("Practice", "Level"), .part = at(Part::Choices)},
    {.kind = K::Choice, .role = R(P::Roots), .name = "Roots", .caption = QT_TRANSLATE_NOOP("Practice", "R&oots:"), .accessibleName = QT_TRANSLATE_NOOP("Practice", "Roots"), .part = at(Part::Choices)},
    {.kind = K::WrappedLabel, .role = R(P::Prompt), .name = "Prompt", .part = at(Part::Question)},
    {.kind = K::PushButton, .role = R(P::PlayAgain), .name = "PlayAgain", .caption = QT_TRANSLATE_NOOP("Practice", "&Play Again"), .toolTip = QT_TRANSLATE_NOOP("Practice", "Plays the chord again (Space)"), .accessibleName = QT_TRANSLATE_NOOP("Practice", "Play Again"), .part = at(Part::Sound)},
    {.kind = K::PushButton, .role = R(P::PlayNotes), .name = "PlayNotes", .caption = QT_TRANSLATE_NOOP("Practice", "Play &Notes One by One"), .accessibleName = QT_TRANSLATE_NOOP("Practice", "Play Notes One by One"), .part = at(Part::Sound)},
    {.kind = K::WrappedLabel, .role = R(P::SoundOff), .name = "SoundOff", .part = at(Part::Notice)},
    {.kind = K::PushButton, .role = R(P::Check), .name = "Check", .caption = QT_TRANSLATE_NOOP("Practice", "&Check"), .toolTip = QT_TRANSLATE_NOOP("Practice", "Checks the keys marked (Enter)"), .accessibleName = QT_TRANSLATE_NOOP("Practice", "Check"), .part = at(Part::Actions)},
    {.kind = K::PushButton, .role = R(P::Next), .name = "Next", .caption = QT_TRANSLATE_NOOP("Practice", "Ne&xt"), .toolTip = QT_TRANSLATE_NOOP("Practice", "Asks the next question (Enter)"), .accessibleName = QT_TRANSLATE_NOOP("Practice", "Next"), .part = at(Part::Actions)},
    {.kind = K::PushButton, .role = R(P::StartTest), .name = "StartTest", .caption = QT_TRANSLATE_NOOP("Practice", "Start &Test"), .toolTip = QT_TRANSLATE_NOOP("Practice", "Ten questions, and the result at the end"), .accessibleName = QT_TRANSLATE_NOOP("Practice", "Start Test"), .part = at(Part::Actions)},
    {.kind = K::WrappedLabel, .role = R(P::Result), .name = "Result", .part = at(Part::Result)},
    {.kind = K::WrappedLabel, .role = R(P::Score), .name = "Score", .part = at(Part::Result)},
    {.kind = K::WrappedLabel, .role = R(P::Streak), .name = "Streak", .part = at(Part::Result)},
    {.kind = K::Group, .role = R(P::Summary), .name = "Summary", .caption = QT_TRANSLATE_NOOP("Practice", "Test Result"), .accessibleName = QT_TRANSLATE_NOOP("Practice", "Test Result"), .part = at(Part::Summary)},
    {.kind = K::WrappedLabel, .role = R(P::SummaryText), .name = "SummaryText", .part = at(Part::InSummary)},
    {.kind = K::List, .role = R(P::MissedChords), .name = "MissedChords", .accessibleName = QT_TRANSLATE_NOOP("Practice", "Missed chords"), .part = at(Part::InSummary)},
    {.kind = K::Group, .role = R(P::Statistics), .name = "Statistics", .caption = QT_TRANSLATE_NOOP("Practice", "Statistics"), .accessibleName = QT_TRANSLATE_NOOP("Practice", "Statistics"), .part = at(Part::Statistics)},
    {.kind = K::Table, .role = R(P::KindTable), .name = "KindTable", .accessibleName = QT_TRANSLATE_NOOP("Practice", "Results by kind"), .part = at(Part::InStatistics)},
    {.kind = K::Table, .role = R(P::ConfusionTable), .name = "ConfusionTable", .accessibleName = QT_TRANSLATE_NOOP("Practice", "What each kind was taken for"), .part = at(Part::InStatistics)},
});
// clang-format on

inline constexpr std::string_view kTitle = QT_TRANSLATE_NOOP("Practice", "Tonalith Practice");
inline constexpr std::string_view kHearPrompt =
    QT_TRANSLATE_NOOP("Practice", "Which kind of chord do you hear?");
inline constexpr std::string_view kReadPrompt =
    QT_TRANSLATE_NOOP("Practice", "Which chord is written on the staff?");
inline constexpr std::string_view kBuildHint =
    QT_TRANSLATE_NOOP("Practice", "Mark its keys, then Check");

// The headings of the statistics' tables, short and in full; translated in the
// "Statistics" context, apart from the same words elsewhere.
struct Heading {
    std::string_view shortText;
    std::string_view fullText;
};
inline constexpr std::array<Heading, 3> kKindColumns = {{
    {QT_TRANSLATE_NOOP("Statistics", "Asked"), QT_TRANSLATE_NOOP("Statistics", "Asked")},
    {QT_TRANSLATE_NOOP("Statistics", "Right"),
     QT_TRANSLATE_NOOP("Statistics", "Right at the first try")},
    {QT_TRANSLATE_NOOP("Statistics", "%"),
     QT_TRANSLATE_NOOP("Statistics", "Per cent right at the first try")},
}};
// What a kind was taken for, in the order of the kinds, then for no chord of them.
inline constexpr std::array<Heading, 7> kTakenForColumns = {{
    {QT_TRANSLATE_NOOP("Statistics", "Maj"), QT_TRANSLATE_NOOP("Statistics", "Taken for Major")},
    {QT_TRANSLATE_NOOP("Statistics", "Min"), QT_TRANSLATE_NOOP("Statistics", "Taken for Minor")},
    {QT_TRANSLATE_NOOP("Statistics", "7th"), QT_TRANSLATE_NOOP("Statistics", "Taken for 7th")},
    {QT_TRANSLATE_NOOP("Statistics", "Maj7"),
     QT_TRANSLATE_NOOP("Statistics", "Taken for Major 7th")},
    {QT_TRANSLATE_NOOP("Statistics", "m7"), QT_TRANSLATE_NOOP("Statistics", "Taken for Minor 7th")},
    {QT_TRANSLATE_NOOP("Statistics", "mMaj7"),
     QT_TRANSLATE_NOOP("Statistics", "Taken for Minor Major 7th")},
    {QT_TRANSLATE_NOOP("Statistics", "None"),
     QT_TRANSLATE_NOOP("Statistics", "Taken for no chord of these kinds")},
}};

} // namespace tonalith::practice_window
