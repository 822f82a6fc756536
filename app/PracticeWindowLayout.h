#pragma once

// The practice window's controls, one row each, and the part of the window each goes in.
// The window is laid out by Qt's layouts: it grows with its text and its screen.

#include "app/ControlTable.h"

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
    {K::Choice, P::Exercise, "Exercise", Part::Choices, "&Exercise:", "Exercise"},
    {K::Choice, P::Level, "Level", Part::Choices, "&Level:", "Level"},
    {K::Choice, P::Roots, "Roots", Part::Choices, "R&oots:", "Roots"},
    {K::Heading, P::Prompt, "Prompt", Part::Question},
    {K::Button, P::PlayAgain, "PlayAgain", Part::Sound, "&Play Again", "Play Again", "Plays the chord again (Space)"},
    {K::Button, P::PlayNotes, "PlayNotes", Part::Sound, "Play &Notes One by One", "Play Notes One by One"},
    {K::Label, P::SoundOff, "SoundOff", Part::Notice},
    {K::Button, P::Check, "Check", Part::Actions, "&Check", "Check", "Checks the keys marked (Enter)"},
    {K::Button, P::Next, "Next", Part::Actions, "Ne&xt", "Next", "Asks the next question (Enter)"},
    {K::Button, P::StartTest, "StartTest", Part::Actions, "Start &Test", "Start Test",
     "Ten questions, and the result at the end"},
    {K::Label, P::Result, "Result", Part::Result},
    {K::Label, P::Score, "Score", Part::Result},
    {K::Label, P::Streak, "Streak", Part::Result},
    {K::Group, P::Summary, "Summary", Part::Summary, "Test Result"},
    {K::Label, P::SummaryText, "SummaryText", Part::InSummary},
    {K::List, P::MissedChords, "MissedChords", Part::InSummary, "", "Missed chords"},
    {K::Group, P::Statistics, "Statistics", Part::Statistics, "Statistics"},
    {K::Table, P::KindTable, "KindTable", Part::InStatistics, "", "Results by kind"},
    {K::Table, P::ConfusionTable, "ConfusionTable", Part::InStatistics, "", "What each kind was taken for"},
});
// clang-format on

inline constexpr std::string_view kTitle = "Tonalith Practice";
inline constexpr std::string_view kHearPrompt = "Which kind of chord do you hear?";
inline constexpr std::string_view kReadPrompt = "Which chord is written on the staff?";
inline constexpr std::string_view kBuildHint = "Mark its keys, then Check";

// The headings of the statistics' tables, short and in full.
struct Heading {
    std::string_view shortText;
    std::string_view fullText;
};
inline constexpr std::array<Heading, 3> kKindColumns = {{
    {"Asked", "Asked"},
    {"Right", "Right at the first try"},
    {"%", "Per cent right at the first try"},
}};
// What a kind was taken for, in the order of the kinds, then for no chord of them.
inline constexpr std::array<Heading, 7> kTakenForColumns = {{
    {"Maj", "Taken for Major"},
    {"Min", "Taken for Minor"},
    {"7th", "Taken for 7th"},
    {"Maj7", "Taken for Major 7th"},
    {"m7", "Taken for Minor 7th"},
    {"mMaj7", "Taken for Minor Major 7th"},
    {"None", "Taken for no chord of these kinds"},
}};

} // namespace tonalith::practice_window
