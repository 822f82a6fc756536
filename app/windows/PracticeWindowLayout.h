#pragma once

// The practice window's controls, one row each, and the part of the window each goes in.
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

enum class PracticeKind : std::uint8_t { Choice, Label, Heading, Button, Group, Table, List };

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

struct PracticeRow {
    PracticeKind kind;
    PracticeRole role;
    std::string_view name;
    Part part;
    std::string_view text{};           // a caption, or a choice's label
    std::string_view accessibleName{}; // none: the text is the name
    std::string_view toolTip{};
};

using P = PracticeRole;
using K = PracticeKind;

// clang-format off
inline constexpr auto kControls = std::to_array<PracticeRow>({
    {K::Choice, P::Exercise, "Exercise", Part::Choices, QT_TRANSLATE_NOOP("Tonalith", "&Exercise:"), QT_TRANSLATE_NOOP("Tonalith", "Exercise")},
    {K::Choice, P::Level, "Level", Part::Choices, QT_TRANSLATE_NOOP("Tonalith", "&Level:"), QT_TRANSLATE_NOOP("Tonalith", "Level")},
    {K::Choice, P::Roots, "Roots", Part::Choices, QT_TRANSLATE_NOOP("Tonalith", "R&oots:"), QT_TRANSLATE_NOOP("Tonalith", "Roots")},
    {K::Heading, P::Prompt, "Prompt", Part::Question},
    {K::Button, P::PlayAgain, "PlayAgain", Part::Sound, QT_TRANSLATE_NOOP("Tonalith", "&Play Again"), QT_TRANSLATE_NOOP("Tonalith", "Play Again"), QT_TRANSLATE_NOOP("Tonalith", "Plays the chord again (Space)")},
    {K::Button, P::PlayNotes, "PlayNotes", Part::Sound, QT_TRANSLATE_NOOP("Tonalith", "Play &Notes One by One"), QT_TRANSLATE_NOOP("Tonalith", "Play Notes One by One")},
    {K::Label, P::SoundOff, "SoundOff", Part::Notice},
    {K::Button, P::Check, "Check", Part::Actions, QT_TRANSLATE_NOOP("Tonalith", "&Check"), QT_TRANSLATE_NOOP("Tonalith", "Check"), QT_TRANSLATE_NOOP("Tonalith", "Checks the keys marked (Enter)")},
    {K::Button, P::Next, "Next", Part::Actions, QT_TRANSLATE_NOOP("Tonalith", "Ne&xt"), QT_TRANSLATE_NOOP("Tonalith", "Next"), QT_TRANSLATE_NOOP("Tonalith", "Asks the next question (Enter)")},
    {K::Button, P::StartTest, "StartTest", Part::Actions, QT_TRANSLATE_NOOP("Tonalith", "Start &Test"), QT_TRANSLATE_NOOP("Tonalith", "Start Test"),
     QT_TRANSLATE_NOOP("Tonalith", "Ten questions, and the result at the end")},
    {K::Label, P::Result, "Result", Part::Result},
    {K::Label, P::Score, "Score", Part::Result},
    {K::Label, P::Streak, "Streak", Part::Result},
    {K::Group, P::Summary, "Summary", Part::Summary, QT_TRANSLATE_NOOP("Tonalith", "Test Result")},
    {K::Label, P::SummaryText, "SummaryText", Part::InSummary},
    {K::List, P::MissedChords, "MissedChords", Part::InSummary, "", QT_TRANSLATE_NOOP("Tonalith", "Missed chords")},
    {K::Group, P::Statistics, "Statistics", Part::Statistics, QT_TRANSLATE_NOOP("Tonalith", "Statistics")},
    {K::Table, P::KindTable, "KindTable", Part::InStatistics, "", QT_TRANSLATE_NOOP("Tonalith", "Results by kind")},
    {K::Table, P::ConfusionTable, "ConfusionTable", Part::InStatistics, "", QT_TRANSLATE_NOOP("Tonalith", "What each kind was taken for")},
});
// clang-format on

inline constexpr std::string_view kTitle = QT_TRANSLATE_NOOP("Tonalith", "Tonalith Practice");
inline constexpr std::string_view kHearPrompt =
    QT_TRANSLATE_NOOP("Tonalith", "Which kind of chord do you hear?");
inline constexpr std::string_view kReadPrompt =
    QT_TRANSLATE_NOOP("Tonalith", "Which chord is written on the staff?");
inline constexpr std::string_view kBuildHint =
    QT_TRANSLATE_NOOP("Tonalith", "Mark its keys, then Check");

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
