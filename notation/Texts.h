#pragma once

// The core has no translations. A text it gives the learner to read is marked where it is
// written, so that the translation tools find it; the windows show it translated.
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): the tools look for a call by this name
#define TONALITH_TEXT(context, text) text
