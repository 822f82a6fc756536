#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tonalith {

// The entries of the two key lists; a position counts semitones above A.
inline constexpr std::array<std::string_view, 12> kKeyEntries = {
    "A", "A#/Bb", "B", "C", "C#/Db", "D", "D#/Eb", "E", "F", "F#/Gb", "G", "G#/Ab"};

// A list-only drop-down of keys. It is empty until it first drops down and then holds the
// twelve keys for good; a selection, once made, is only ever replaced by another.
class KeyList {
  public:
    static constexpr std::int16_t kNoSelection = -1;

    // Fills the list as it drops down; a full list keeps its entries and its selection.
    void open() { filled_ = true; }

    [[nodiscard]] int count() const { return filled_ ? static_cast<int>(kKeyEntries.size()) : 0; }
    [[nodiscard]] static std::string_view entry(int position) { return kKeyEntries.at(position); }

    // The user's choice; positions outside the list are ignored, as a list does.
    void select(int position) {
        if (position >= 0 && position < count()) {
            selected_ = static_cast<std::int16_t>(position);
        }
    }
    [[nodiscard]] std::int16_t selected() const { return selected_; }
    [[nodiscard]] bool showsKey() const { return selected_ != kNoSelection; }
    [[nodiscard]] std::string_view text() const {
        return showsKey() ? entry(selected_) : std::string_view{};
    }

  private:
    bool filled_ = false;
    std::int16_t selected_ = kNoSelection;
};

} // namespace tonalith
