#pragma once

// The rating an answer earns: a wrong answer is forgotten; a right one is Hard, Good or Easy
// by how long it took against the pace of its task.

#include "review/Fsrs.h"

#include <array>
#include <chrono>
#include <cstdint>

namespace tonalith::review {

// What a question asks the learner to do, each with a pace of its own. The numbers are
// stable: the caller may store them.
enum class Task : std::uint8_t {
    NameHeard = 0,      // hear a chord, name it
    NameRead = 1,       // read it on the staff, name root and kind
    BuildOnKeys = 2,    // mark its keys on the keyboard
    NameInversion = 3,  // say which of its tones is in the bass
    NameDegree = 4,     // name a chord's degree in a key
    NameCadence = 5,    // name a cadence in a key
    NameProgression = 6 // name a progression in a key
};
inline constexpr std::array kAllTasks = {Task::NameHeard,      Task::NameRead,   Task::BuildOnKeys,
                                         Task::NameInversion,  Task::NameDegree, Task::NameCadence,
                                         Task::NameProgression};

using std::chrono::milliseconds;

// How long a learner who knows the chord takes to answer, from the question shown to the
// answer given.
[[nodiscard]] milliseconds typicalTime(Task task);

// A right answer in under half the typical time is Easy, one in over twice it Hard.
[[nodiscard]] Rating ratingOf(bool right, milliseconds taken, milliseconds typical);
[[nodiscard]] Rating ratingOf(bool right, milliseconds taken, Task task);

} // namespace tonalith::review
