#pragma once

// The Progress window's controls, one row each, and the part of the window each goes in.
// Its texts are translated in the "Progress" context. The window is laid out by Qt's
// layouts, its figures one under the other in a part that scrolls; each chart has a table
// beside it that holds the same figures, for a screen reader to read cell by cell.

#include "app/controls/ControlTable.h"

#include <array>
#include <string_view>

namespace tonalith::progress_window {

inline constexpr const char* kContext = "Progress";

// The confusions' table holds the most frequent only, as its words say: years of practice
// leave thousands, most of them once.
inline constexpr std::size_t kMostMistakesShown = 100;

enum class ProgressRole : Role {
    Learner = 1,
    Stretch,
    Export,
    Totals,
    DaysGroup,
    AnswersChart,
    TimesChart,
    DaysAxes,
    DaysTable,
    LearnedGroup,
    LearnedChart,
    LearnedAxes,
    LearnedTable,
    MistakesGroup,
    MistakesAxes,
    MistakesTable,
};

enum class Place : std::uint8_t {
    Top,     // the learner, the choice of days and Export, along the top
    Figures, // under them, in the scrolling part: the words of the totals and the groups
    InDays,  // in the group of the days: the two charts side by side, the table under
    InLearned,
    InMistakes,
};

using P = ProgressRole;
using K = ControlKind;
constexpr Role R(ProgressRole value) {
    return role(value);
}
constexpr std::uint8_t at(Place place) {
    return static_cast<std::uint8_t>(place);
}

// clang-format off
inline constexpr auto kControls = std::to_array<ControlRow>({
    {.kind = K::SizedLabel, .role = R(P::Learner), .name = "Learner", .part = at(Place::Top)},
    {.kind = K::Choice, .role = R(P::Stretch), .name = "Stretch", .caption = QT_TRANSLATE_NOOP("Progress", "&Days:"), .accessibleName = QT_TRANSLATE_NOOP("Progress", "Days shown"), .part = at(Place::Top)},
    {.kind = K::PushButton, .role = R(P::Export), .name = "Export", .caption = QT_TRANSLATE_NOOP("Progress", "&Export…"), .toolTip = QT_TRANSLATE_NOOP("Progress", "Saves the answers as a spreadsheet's table, or a summary of one page as PDF"), .accessibleName = QT_TRANSLATE_NOOP("Progress", "Export"), .part = at(Place::Top)},
    {.kind = K::WrappedLabel, .role = R(P::Totals), .name = "Totals", .part = at(Place::Figures)},
    {.kind = K::Group, .role = R(P::DaysGroup), .name = "DaysGroup", .caption = QT_TRANSLATE_NOOP("Progress", "Day by Day"), .accessibleName = QT_TRANSLATE_NOOP("Progress", "Day by Day"), .part = at(Place::Figures)},
    {.kind = K::Chart, .role = R(P::AnswersChart), .name = "AnswersChart", .caption = QT_TRANSLATE_NOOP("Progress", "Questions answered and right at first try"), .accessibleName = QT_TRANSLATE_NOOP("Progress", "Chart of questions answered and right at first try"), .accessibleDescription = QT_TRANSLATE_NOOP("Progress", "The table of the days under the charts holds the same figures"), .part = at(Place::InDays)},
    {.kind = K::Chart, .role = R(P::TimesChart), .name = "TimesChart", .caption = QT_TRANSLATE_NOOP("Progress", "Median time to answer"), .accessibleName = QT_TRANSLATE_NOOP("Progress", "Chart of the median time to answer"), .accessibleDescription = QT_TRANSLATE_NOOP("Progress", "The table of the days under the charts holds the same figures"), .part = at(Place::InDays)},
    {.kind = K::WrappedLabel, .role = R(P::DaysAxes), .name = "DaysAxes", .caption = QT_TRANSLATE_NOOP("Progress", "Day by day: the day down; the questions answered, the share right at first try and the median time to answer across"), .part = at(Place::InDays)},
    {.kind = K::Table, .role = R(P::DaysTable), .name = "DaysTable", .accessibleName = QT_TRANSLATE_NOOP("Progress", "Day by day"), .part = at(Place::InDays)},
    {.kind = K::Group, .role = R(P::LearnedGroup), .name = "LearnedGroup", .caption = QT_TRANSLATE_NOOP("Progress", "Learned"), .accessibleName = QT_TRANSLATE_NOOP("Progress", "Learned"), .part = at(Place::Figures)},
    {.kind = K::Chart, .role = R(P::LearnedChart), .name = "LearnedChart", .caption = QT_TRANSLATE_NOOP("Progress", "Share learned by kind and inversion"), .accessibleName = QT_TRANSLATE_NOOP("Progress", "Chart of the share learned by kind and inversion"), .accessibleDescription = QT_TRANSLATE_NOOP("Progress", "The table under the chart holds the same figures"), .part = at(Place::InLearned)},
    {.kind = K::WrappedLabel, .role = R(P::LearnedAxes), .name = "LearnedAxes", .caption = QT_TRANSLATE_NOOP("Progress", "Learned means a chance of recall today above 90%. The kind down; its chords practised, those learned, and the share learned of the kind and of each inversion across"), .part = at(Place::InLearned)},
    {.kind = K::Table, .role = R(P::LearnedTable), .name = "LearnedTable", .accessibleName = QT_TRANSLATE_NOOP("Progress", "Learned by kind"), .part = at(Place::InLearned)},
    {.kind = K::Group, .role = R(P::MistakesGroup), .name = "MistakesGroup", .caption = QT_TRANSLATE_NOOP("Progress", "Confusions of All Time"), .accessibleName = QT_TRANSLATE_NOOP("Progress", "Confusions of All Time"), .part = at(Place::Figures)},
    {.kind = K::WrappedLabel, .role = R(P::MistakesAxes), .name = "MistakesAxes", .caption = QT_TRANSLATE_NOOP("Progress", "What was given for what, the 100 most frequent of all time, the most frequent first: the right answer and the answer given down; the exercise and how often across"), .part = at(Place::InMistakes)},
    {.kind = K::Table, .role = R(P::MistakesTable), .name = "MistakesTable", .accessibleName = QT_TRANSLATE_NOOP("Progress", "Confusions of all time"), .part = at(Place::InMistakes)},
});
// clang-format on

inline constexpr std::string_view kTitle = QT_TRANSLATE_NOOP("Progress", "Tonalith Progress");

// The choice of days, in the order of progress::kAllStretches.
inline constexpr std::array<std::string_view, 4> kStretches = {
    QT_TRANSLATE_NOOP("Progress", "Last 7 Days"), QT_TRANSLATE_NOOP("Progress", "Last 30 Days"),
    QT_TRANSLATE_NOOP("Progress", "Last 90 Days"), QT_TRANSLATE_NOOP("Progress", "All Time")};

inline constexpr std::array<std::string_view, 4> kDayColumns = {
    QT_TRANSLATE_NOOP("Progress", "Answered"), QT_TRANSLATE_NOOP("Progress", "Right at First Try"),
    QT_TRANSLATE_NOOP("Progress", "Share Right"), QT_TRANSLATE_NOOP("Progress", "Median Time")};

inline constexpr std::array<std::string_view, 3> kLearnedColumns = {
    QT_TRANSLATE_NOOP("Progress", "Chords"), QT_TRANSLATE_NOOP("Progress", "Learned"),
    QT_TRANSLATE_NOOP("Progress", "Share Learned")};

inline constexpr std::array<std::string_view, 2> kMistakeColumns = {
    QT_TRANSLATE_NOOP("Progress", "Exercise"), QT_TRANSLATE_NOOP("Progress", "Times")};

} // namespace tonalith::progress_window
