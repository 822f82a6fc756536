#pragma once

namespace tonalith {

// Lets assistive technology see each drawing as one graphic with a name and a description,
// and a legend's lines not at all: its labels speak for them. Safe to call more than once.
void installAccessibility();

} // namespace tonalith
