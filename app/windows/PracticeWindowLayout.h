#pragma once

// The practice window's controls, one row each, and the part of the window each goes in.
// Its texts are translated in the "Practice" context, apart from the main window's.
// The window is laid out by Qt's layouts; what it shows never changes its size: what
// grows with an answer or a test scrolls in the lower part, the verdict's words and the
// test's summary on its left, the statistics on its right, the two split by a handle the
// learner can drag.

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
    Positions,
    Learner,
    LearnerMenu,
    RecordNotice,
    PracticePage,
    StatisticsPage,
    SoundOff,
    Prompt,
    TestProgress,
    PlayAgain,
    PlayAnswer,
    PlayNotes,
    Check,
    Next,
    StartTest,
    StopTest,
    Verdict,
    Result,
    Summary,
    SummaryText,
    MissedChords,
    Statistics,
    CountingRule,
    Score,
    Streak,
    KindAxes,
    KindTable,
    InversionAxes,
    InversionTable,
    FrequentHeading,
    FrequentConfusions,
    ConfusionAxes,
    ConfusionTable,
    ShowProgress,
};

// Where a control goes; the window arranges the parts.
enum class Part : std::uint8_t {
    Learners,     // who practises, along the top
    Choices,      // under them, what is practised
    RecordNotice, // under them: what became of the practice record on opening
    Pages,        // under them, the buttons that show the practice or its statistics
    Notice,       // at the top of the lower part: why something is not available
    Question,     // the prompt, over the drawings, and the test's progress at its right
    Sound,        // under the drawings
    Actions,      // under the answer buttons
    Result,       // the verdict and its words, at the top of the scrolling part
    Summary,      // the test's summary, under the result once a test is over
    InSummary,
    Statistics,   // a page of its own
    InStatistics, // the figures' words, along the top of the page
    ByKind,       // under them, side by side: the table by kind,
    ByInversion,  // the table by inversion,
    Mistakes,     // and the most frequent mistakes;
    Confusions,   // under all three, the table of what each kind was taken for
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
// A button's tooltip is followed by its shortcut, taken from its translated caption, and
// for Check and Next by Enter.
// clang-format off
inline constexpr auto kControls = std::to_array<ControlRow>({
    {.kind = K::Choice, .role = R(P::Learner), .name = "Learner", .caption = QT_TRANSLATE_NOOP("Practice", "&Learner:"), .visibleAtStart = false, .toolTip = QT_TRANSLATE_NOOP("Practice", "Whose answers the practice record keeps"), .accessibleName = QT_TRANSLATE_NOOP("Practice", "Learner"), .part = at(Part::Learners)},
    {.kind = K::PushButton, .role = R(P::LearnerMenu), .name = "LearnerMenu", .caption = QT_TRANSLATE_NOOP("Practice", "Learners"), .visibleAtStart = false, .toolTip = QT_TRANSLATE_NOOP("Practice", "Adds, renames or forgets a learner"), .accessibleName = QT_TRANSLATE_NOOP("Practice", "Learners"), .part = at(Part::Learners)},
    {.kind = K::Choice, .role = R(P::Exercise), .name = "Exercise", .caption = QT_TRANSLATE_NOOP("Practice", "&Exercise:"), .accessibleName = QT_TRANSLATE_NOOP("Practice", "Exercise"), .part = at(Part::Choices)},
    {.kind = K::Choice, .role = R(P::Level), .name = "Level", .caption = QT_TRANSLATE_NOOP("Practice", "&Level:"), .accessibleName = QT_TRANSLATE_NOOP("Practice", "Level"), .part = at(Part::Choices)},
    {.kind = K::Choice, .role = R(P::Roots), .name = "Roots", .caption = QT_TRANSLATE_NOOP("Practice", "R&oots:"), .accessibleName = QT_TRANSLATE_NOOP("Practice", "Roots"), .part = at(Part::Choices)},
    {.kind = K::Choice, .role = R(P::Positions), .name = "Positions", .caption = QT_TRANSLATE_NOOP("Practice", "&Inversions:"), .accessibleName = QT_TRANSLATE_NOOP("Practice", "Inversions"), .part = at(Part::Choices)},
    {.kind = K::WrappedLabel, .role = R(P::RecordNotice), .name = "RecordNotice", .visibleAtStart = false, .part = at(Part::RecordNotice)},
    {.kind = K::PushButton, .role = R(P::PracticePage), .name = "PracticePage", .caption = QT_TRANSLATE_NOOP("Practice", "P&ractice"), .toolTip = QT_TRANSLATE_NOOP("Practice", "Shows the question and your answers"), .part = at(Part::Pages)},
    {.kind = K::PushButton, .role = R(P::StatisticsPage), .name = "StatisticsPage", .caption = QT_TRANSLATE_NOOP("Practice", "St&atistics"), .toolTip = QT_TRANSLATE_NOOP("Practice", "Shows the figures of the exercise and the level chosen"), .part = at(Part::Pages)},
    {.kind = K::PushButton, .role = R(P::ShowProgress), .name = "ShowProgress", .caption = QT_TRANSLATE_NOOP("Practice", "Pro&gress…"), .toolTip = QT_TRANSLATE_NOOP("Practice", "Shows the learner's practice day by day and how much of each chord is learned"), .accessibleName = QT_TRANSLATE_NOOP("Practice", "Progress"), .part = at(Part::Pages)},
    {.kind = K::WrappedLabel, .role = R(P::SoundOff), .name = "SoundOff", .part = at(Part::Notice)},
    {.kind = K::SizedLabel, .role = R(P::Prompt), .name = "Prompt", .part = at(Part::Question)},
    {.kind = K::SizedLabel, .role = R(P::TestProgress), .name = "TestProgress", .part = at(Part::Question)},
    {.kind = K::PushButton, .role = R(P::PlayAgain), .name = "PlayAgain", .caption = QT_TRANSLATE_NOOP("Practice", "&Play Again"), .toolTip = QT_TRANSLATE_NOOP("Practice", "Plays the chord asked again"), .accessibleName = QT_TRANSLATE_NOOP("Practice", "Play Again"), .part = at(Part::Sound)},
    {.kind = K::PushButton, .role = R(P::PlayNotes), .name = "PlayNotes", .caption = QT_TRANSLATE_NOOP("Practice", "Play &Notes One by One"), .toolTip = QT_TRANSLATE_NOOP("Practice", "Plays the chord's notes from the lowest up"), .accessibleName = QT_TRANSLATE_NOOP("Practice", "Play Notes One by One"), .part = at(Part::Sound)},
    {.kind = K::PushButton, .role = R(P::PlayAnswer), .name = "PlayAnswer", .caption = QT_TRANSLATE_NOOP("Practice", "Play &Your Answer"), .toolTip = QT_TRANSLATE_NOOP("Practice", "Plays the chord you answered, to hear it beside the right one"), .accessibleName = QT_TRANSLATE_NOOP("Practice", "Play Your Answer"), .part = at(Part::Sound)},
    {.kind = K::PushButton, .role = R(P::Check), .name = "Check", .caption = QT_TRANSLATE_NOOP("Practice", "&Check"), .toolTip = QT_TRANSLATE_NOOP("Practice", "Checks the keys marked"), .accessibleName = QT_TRANSLATE_NOOP("Practice", "Check"), .part = at(Part::Actions)},
    {.kind = K::PushButton, .role = R(P::Next), .name = "Next", .caption = QT_TRANSLATE_NOOP("Practice", "Ne&xt"), .toolTip = QT_TRANSLATE_NOOP("Practice", "Asks the next question"), .accessibleName = QT_TRANSLATE_NOOP("Practice", "Next"), .part = at(Part::Actions)},
    {.kind = K::PushButton, .role = R(P::StartTest), .name = "StartTest", .caption = QT_TRANSLATE_NOOP("Practice", "Start &Test"), .toolTip = QT_TRANSLATE_NOOP("Practice", "Ten questions, judged together at the end"), .accessibleName = QT_TRANSLATE_NOOP("Practice", "Start Test"), .part = at(Part::Actions)},
    {.kind = K::PushButton, .role = R(P::StopTest), .name = "StopTest", .caption = QT_TRANSLATE_NOOP("Practice", "&Stop Test"), .toolTip = QT_TRANSLATE_NOOP("Practice", "Ends the test; none of its answers is counted"), .accessibleName = QT_TRANSLATE_NOOP("Practice", "Stop Test"), .part = at(Part::Actions)},
    {.kind = K::SizedLabel, .role = R(P::Verdict), .name = "Verdict", .part = at(Part::Result)},
    {.kind = K::WrappedLabel, .role = R(P::Result), .name = "Result", .part = at(Part::Result)},
    {.kind = K::Group, .role = R(P::Summary), .name = "Summary", .caption = QT_TRANSLATE_NOOP("Practice", "Test Result"), .accessibleName = QT_TRANSLATE_NOOP("Practice", "Test Result"), .part = at(Part::Summary)},
    {.kind = K::WrappedLabel, .role = R(P::SummaryText), .name = "SummaryText", .part = at(Part::InSummary)},
    {.kind = K::List, .role = R(P::MissedChords), .name = "MissedChords", .accessibleName = QT_TRANSLATE_NOOP("Practice", "Missed chords and your answers"), .part = at(Part::InSummary)},
});

// The statistics' group, and what it holds.
inline constexpr ControlRow kStatisticsGroup = {.kind = K::Group, .role = R(P::Statistics), .name = "Statistics", .caption = QT_TRANSLATE_NOOP("Practice", "Statistics"), .accessibleName = QT_TRANSLATE_NOOP("Practice", "Statistics"), .part = at(Part::Statistics)};
inline constexpr auto kStatisticsControls = std::to_array<ControlRow>({
    {.kind = K::WrappedLabel, .role = R(P::CountingRule), .name = "CountingRule", .caption = QT_TRANSLATE_NOOP("Practice", "Every figure counts first tries: a missed chord that comes back is practised again but counted once. A test counts once it is over."), .part = at(Part::InStatistics)},
    {.kind = K::WrappedLabel, .role = R(P::Score), .name = "Score", .part = at(Part::InStatistics)},
    {.kind = K::WrappedLabel, .role = R(P::Streak), .name = "Streak", .part = at(Part::InStatistics)},
    {.kind = K::WrappedLabel, .role = R(P::KindAxes), .name = "KindAxes", .caption = QT_TRANSLATE_NOOP("Practice", "Results by kind: the kind asked down; how often it was asked and answered right across"), .part = at(Part::ByKind)},
    {.kind = K::Table, .role = R(P::KindTable), .name = "KindTable", .accessibleName = QT_TRANSLATE_NOOP("Practice", "Results by kind"), .part = at(Part::ByKind)},
    {.kind = K::WrappedLabel, .role = R(P::InversionAxes), .name = "InversionAxes", .part = at(Part::ByInversion)},
    {.kind = K::Table, .role = R(P::InversionTable), .name = "InversionTable", .accessibleName = QT_TRANSLATE_NOOP("Practice", "Results by inversion"), .part = at(Part::ByInversion)},
    {.kind = K::WrappedLabel, .role = R(P::FrequentHeading), .name = "FrequentHeading", .caption = QT_TRANSLATE_NOOP("Practice", "Most frequent mistakes"), .part = at(Part::Mistakes)},
    {.kind = K::List, .role = R(P::FrequentConfusions), .name = "FrequentConfusions", .accessibleName = QT_TRANSLATE_NOOP("Practice", "Most frequent mistakes"), .part = at(Part::Mistakes)},
    {.kind = K::WrappedLabel, .role = R(P::ConfusionAxes), .name = "ConfusionAxes", .caption = QT_TRANSLATE_NOOP("Practice", "What each kind was taken for: the kind asked down, the answer across"), .part = at(Part::Confusions)},
    {.kind = K::Table, .role = R(P::ConfusionTable), .name = "ConfusionTable", .accessibleName = QT_TRANSLATE_NOOP("Practice", "What each kind was taken for"), .part = at(Part::Confusions)},
});
// clang-format on

inline constexpr std::string_view kTitle = QT_TRANSLATE_NOOP("Practice", "Tonalith Practice");
// Offered after the chord exercises while the practice record is kept.
inline constexpr std::string_view kTodaysReview = QT_TRANSLATE_NOOP("Practice", "Today's Review");
inline constexpr std::string_view kHearPrompt =
    QT_TRANSLATE_NOOP("Practice", "Which kind of chord do you hear?");
inline constexpr std::string_view kReadPrompt =
    QT_TRANSLATE_NOOP("Practice", "Which chord is written on the staff?");
inline constexpr std::string_view kBuildPrompt = QT_TRANSLATE_NOOP("Practice", "Build %1");
inline constexpr std::string_view kBuildHint =
    QT_TRANSLATE_NOOP("Practice", "Mark its keys, then Check");
inline constexpr std::string_view kInversionPrompt =
    QT_TRANSLATE_NOOP("Practice", "Which inversion of %1 is this?");

// A right answer that gave another name of the same notes, by the inversion that name
// stands in: "C6: C E G A — the same notes as Am7 in first inversion".
inline constexpr std::array<std::string_view, 4> kSameNotesAs = {
    QT_TRANSLATE_NOOP("Practice", "%1 — the same notes as %2 in root position"),
    QT_TRANSLATE_NOOP("Practice", "%1 — the same notes as %2 in first inversion"),
    QT_TRANSLATE_NOOP("Practice", "%1 — the same notes as %2 in second inversion"),
    QT_TRANSLATE_NOOP("Practice", "%1 — the same notes as %2 in third inversion"),
};

// The headings of the statistics' tables, short and in full; translated in the
// "Statistics" context, apart from the same words elsewhere. The kinds head the
// confusions' columns as they head its rows, in full.
struct Heading {
    std::string_view shortText;
    std::string_view fullText;
};
inline constexpr std::array<Heading, 3> kKindColumns = {{
    {QT_TRANSLATE_NOOP("Statistics", "Asked"), QT_TRANSLATE_NOOP("Statistics", "Asked")},
    {QT_TRANSLATE_NOOP("Statistics", "Right"), QT_TRANSLATE_NOOP("Statistics", "Right")},
    {QT_TRANSLATE_NOOP("Statistics", "%"), QT_TRANSLATE_NOOP("Statistics", "Per cent right")},
}};
// The confusions' columns after the kinds.
inline constexpr std::array<Heading, 2> kMistakeColumns = {{
    {QT_TRANSLATE_NOOP("Statistics", "Wrong Root"),
     QT_TRANSLATE_NOOP("Statistics", "Answered with a wrong root")},
    {QT_TRANSLATE_NOOP("Statistics", "No Chord"),
     QT_TRANSLATE_NOOP("Statistics", "Built keys that make no chord of these kinds")},
}};

// What the inversions' table holds, by the exercise.
inline constexpr std::string_view kInversionAxes =
    QT_TRANSLATE_NOOP("Practice", "Results by inversion: the inversion asked down; how often it "
                                  "was asked and answered right across");
inline constexpr std::string_view kInversionNamedAxes = QT_TRANSLATE_NOOP(
    "Practice", "Results by inversion: the inversion asked down; how often it was asked, "
                "answered right, and named as each inversion across");

} // namespace tonalith::practice_window
