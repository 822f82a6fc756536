#pragma once

// What the practice window and the Progress window's library say to each other. The library
// draws charts with Qt Charts, whose libraries the program would otherwise load at every
// start: the practice window opens it when Progress is first asked for.

#include "record/RecordTypes.h"

class QWidget;

namespace tonalith::record {
class Record;
}

namespace tonalith::progress_library {

// The window for the learner, a child window of `parent`, reading `record`, which outlives
// it; it shows another learner when its "showLearner" is invoked by name.
using OpenProgress = QWidget* (*)(record::Record* record, record::LearnerId learner,
                                  QWidget* parent);
inline constexpr const char* kOpenProgressSymbol = "tonalith_open_progress";

} // namespace tonalith::progress_library
