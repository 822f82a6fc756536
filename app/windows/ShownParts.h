#pragma once

namespace tonalith {

// Lets assistive technology see, of a practice window or a key window, only what it shows: a part
// hidden (a button not offered, the test's summary before a test, a table not practised) is no
// child of its container until it is shown again. Safe to call more than once.
void installShownPartsAccessibility();

} // namespace tonalith
