#pragma once

// The core has no translations. A text it gives the learner to read is marked where it is
// written, with the context it is translated in, so that the translation tools find it; the
// windows show it translated in that context. Note names, chord symbols and addresses are
// never marked: they read the same in every language.
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): the tools look for a call by this name
#define TONALITH_TEXT(context, text) text

namespace tonalith::text_context {

// Each context names where its texts are read, so that a word used in two places can be
// translated for each. The marks above must spell them alike.
inline constexpr const char* kChordKinds = "ChordKind";
inline constexpr const char* kPractice = "Practice";
inline constexpr const char* kStatistics = "Statistics";
inline constexpr const char* kSpokenWords = "SpokenWords";
inline constexpr const char* kSound = "Sound";
inline constexpr const char* kMidi = "Midi";
inline constexpr const char* kHarmony = "Harmony";

} // namespace tonalith::text_context
