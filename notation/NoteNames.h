#pragma once

#include "notation/Checked16.h"
#include "notation/Intervals.h"

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tonalith {

inline constexpr std::int16_t kNamesPerOctave = 12;

using NoteCycle = std::array<std::string_view, kNamesPerOctave>;

// The twelve names every pitch is given, in semitones above A. There is no enharmonic
// choice: a pitch always gets this name, whatever the key.
inline constexpr NoteCycle kNoteCycle = {"A",  "Bb", "B", "C",  "C#", "D",
                                         "Eb", "E",  "F", "F#", "G",  "G#"};

inline constexpr std::string_view kNoteSeparator = "   ";

// The semitones above A of one of the twelve names; nothing for any other text.
constexpr std::optional<std::int16_t> semitonesAboveA(std::string_view name) {
    for (std::size_t i = 0; i < kNoteCycle.size(); ++i) {
        if (kNoteCycle.at(i) == name) {
            return static_cast<std::int16_t>(i);
        }
    }
    return std::nullopt;
}

// A read-only table of note names whose entry i is cycle[i mod 12]. Its size is part of
// its definition: reading past either end throws instead of wrapping around.
class NameTable {
  public:
    constexpr NameTable(const NoteCycle& cycle, std::int16_t size) : cycle_(cycle), size_(size) {}

    [[nodiscard]] std::string_view at(std::int16_t index) const {
        if (index < 0 || index >= size_) {
            throw std::out_of_range("note table index " + std::to_string(index));
        }
        return cycle_[static_cast<std::size_t>(index % kNamesPerOctave)];
    }
    [[nodiscard]] constexpr std::int16_t size() const { return size_; }

  private:
    const NoteCycle& cycle_;
    std::int16_t size_;
};

// Both captions are written over the text they replace, so that once a caption has held a
// long chord, naming another allocates nothing.

// The names of a chord's notes; a missing seventh is empty.
struct ChordNoteNames {
    std::string_view root;
    std::string_view third;
    std::string_view fifth;
    std::string_view seventh;
};

// Root, third, fifth and seventh joined by the note separator. All three separators are
// always written, so a chord without a seventh ends in one.
void writeNotesCaption(std::string& caption, const ChordNoteNames& notes);

// Root name, "m" when minor, then "7" or "Maj7" when sevenths are enabled: with sevenths
// enabled the suffix follows the buttons, "Maj7" whenever "7th" is not the one selected.
void writeChordName(std::string& name, std::string_view root, bool minor, bool sevenths,
                    SeventhOption option);

} // namespace tonalith
