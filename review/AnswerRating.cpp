#include "review/AnswerRating.h"

namespace tonalith::review {

using namespace std::chrono_literals;

// A learner who knows the answer still has to take the question in and give the answer, and
// each task asks for a different amount of both. Reading a chord and clicking its root and
// kind takes a fluent learner about 4 s, as does naming the bass tone of a chord named and
// written; hearing it adds the chord's sounding to that (5 s); building it means finding and
// marking three or four keys and pressing Check (8 s). In a key the learner first places the
// chord or chords heard among the key's degrees: one chord 5 s, a cadence's two 6 s, a whole
// progression of four or more 10 s.
milliseconds typicalTime(Task task) {
    switch (task) {
    case Task::NameHeard:
    case Task::NameDegree:
        return 5s;
    case Task::NameRead:
    case Task::NameInversion:
        return 4s;
    case Task::BuildOnKeys:
        return 8s;
    case Task::NameCadence:
        return 6s;
    case Task::NameProgression:
        return 10s;
    }
    return 5s;
}

// Answer times spread multiplicatively: a learner at twice the typical pace and one at half
// of it are equally far from it, so the bounds are a factor of two either way. Under half
// the typical time the answer came without searching (Easy); over twice it, the learner
// worked it out rather than recalled it (Hard), which FSRS counts as a recall with serious
// difficulty. Between them is an ordinary recall (Good).
Rating ratingOf(bool right, milliseconds taken, milliseconds typical) {
    if (!right) {
        return Rating::Again;
    }
    if (taken * 2 < typical) {
        return Rating::Easy;
    }
    return taken > typical * 2 ? Rating::Hard : Rating::Good;
}

Rating ratingOf(bool right, milliseconds taken, Task task) {
    return ratingOf(right, taken, typicalTime(task));
}

} // namespace tonalith::review
