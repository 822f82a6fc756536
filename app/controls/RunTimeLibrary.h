#pragma once

#include <QString>
#include <QStringList>

namespace tonalith {

// A library the program opens at run time, after its first paint: the sound and the MIDI
// libraries sit beside the program in the build tree (`inBuildTree`, from the program's
// folder) and under the library folder once installed (`installed`, likewise).
struct EntryPoint {
    QFunctionPointer function = nullptr;
    QStringList errors; // the loader's own words for each place tried, when none would do
};

// The entry point of that name in the first place that has it. The library is never
// unloaded: the systems it opens keep threads of their own.
[[nodiscard]] EntryPoint resolveEntryPoint(const QString& installed, const QString& inBuildTree,
                                           const char* symbol);

} // namespace tonalith
