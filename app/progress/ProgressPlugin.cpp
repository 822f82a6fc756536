// The Progress window's library: its one entry point.

#include "app/progress/ProgressLibrary.h"
#include "app/progress/ProgressWindow.h"

extern "C" __attribute__((visibility("default"))) QWidget*
tonalith_open_progress(tonalith::record::Record* record, tonalith::record::LearnerId learner,
                       QWidget* parent) {
    // This function is looked up by name, where no compiler compares types; the assertion stops
    // the build if its signature and the pointer type OpenProgress part ways.
    static_assert(std::is_same_v<decltype(&tonalith_open_progress),
                                 tonalith::progress_library::OpenProgress>);
    return new tonalith::ProgressWindow(record, learner, parent);
}
