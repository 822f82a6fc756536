#pragma once

#include <QIcon>
#include <QPixmap>

namespace tonalith {

// A built-in picture ("clef", "portrait", ...) at the sharpest resolution the screens need.
// Its device-independent size is always the picture's stated size.
QPixmap picture(const QString& name);

// The program's icon, for its windows.
QIcon programIcon();

} // namespace tonalith
