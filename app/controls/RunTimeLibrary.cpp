/*
 * Tries the installed place first, then the build tree's, and stops at the first library that
 * yields the symbol.
 */
#include "app/controls/RunTimeLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace tonalith {

EntryPoint resolveEntryPoint(const QString& installed, const QString& inBuildTree,
                             const char* symbol) {
    const QDir programDir(QCoreApplication::applicationDirPath());
    EntryPoint entry;
    for (const QString& place :
         {programDir.filePath(installed), programDir.filePath(inBuildTree)}) {
        QLibrary library(place);
        library.setLoadHints(QLibrary::PreventUnloadHint);
        entry.function = library.resolve(symbol);
        if (entry.function != nullptr) {
            // A success in the second place still carries the first one's error, so callers must
            // test function, not errors.
            return entry;
        }
        entry.errors << library.errorString();
    }
    return entry;
}

} // namespace tonalith
