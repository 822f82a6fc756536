#pragma once

#include "notation/NoteNamer.h"
#include "notation/PitchClass.h"

#include <cstdint>
#include <string>

namespace tonalith {

// The key lists, like the root buttons, list the twelve keys from A up: a position counts
// semitones above A.
inline constexpr int kKeyCount = kSemitonesPerOctave;
[[nodiscard]] constexpr PitchClass keyAt(int position) {
    return natural(Letter::A).pitchClass() + position;
}
[[nodiscard]] constexpr int positionOf(PitchClass key) {
    return semitonesUp(natural(Letter::A).pitchClass(), key);
}

// A list-only drop-down of keys. It is empty until it first drops down and then holds the
// twelve keys for good; a selection, once made, is only ever replaced by another.
class KeyList {
  public:
    static constexpr std::int16_t kNoSelection = -1;

    // Fills the list as it drops down; a full list keeps its entries and its selection.
    void open() { filled_ = true; }

    [[nodiscard]] int count() const { return filled_ ? kKeyCount : 0; }
    // The entry at a position: the key by both its names ("C#/Db").
    [[nodiscard]] static std::string entry(int position, NoteNaming naming = NoteNaming::English) {
        return keyName(keyAt(position), naming);
    }

    // The user's choice; positions outside the list are ignored, as a list does.
    void select(int position) {
        if (position >= 0 && position < count()) {
            selected_ = static_cast<std::int16_t>(position);
        }
    }
    [[nodiscard]] std::int16_t selected() const { return selected_; }
    [[nodiscard]] bool showsKey() const { return selected_ != kNoSelection; }
    [[nodiscard]] std::string text() const { return showsKey() ? entry(selected_) : std::string{}; }

  private:
    bool filled_ = false;
    std::int16_t selected_ = kNoSelection;
};

} // namespace tonalith
