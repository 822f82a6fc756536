#pragma once

#include "notation/PitchClass.h"
#include "notation/SpelledNote.h"

#include <array>
#include <cstdint>
#include <optional>

namespace tonalith {

// The twenty-four elements that mark a chord: a marker on each of the twelve keys, the
// seven staff heads from C down to D, and the five accidental signs, each named after the
// head it stands beside.
enum class Mark : std::uint8_t {
    // keyboard markers, left to right
    KeyC,
    KeyCSharp,
    KeyD,
    KeyEFlat,
    KeyE,
    KeyF,
    KeyFSharp,
    KeyG,
    KeyGSharp,
    KeyA,
    KeyBFlat,
    KeyB,
    // staff heads, top to bottom: C in the third space down to D below the staff
    HeadC,
    HeadB,
    HeadA,
    HeadG,
    HeadF,
    HeadE,
    HeadD,
    // accidental signs
    SharpOnC,
    FlatOnB,
    SharpOnG,
    SharpOnF,
    SharpOnD,
};

inline constexpr int kMarkCount = 24;

// The keyboard's marker of a key: the markers stand from C up, as pitch classes count.
[[nodiscard]] constexpr Mark keyMark(PitchClass key) {
    return static_cast<Mark>(static_cast<int>(Mark::KeyC) + key.semitonesAboveC());
}

// The key a keyboard marker stands on; nothing for a mark of the staff.
[[nodiscard]] constexpr std::optional<PitchClass> keyOfMark(Mark mark) {
    const int key = static_cast<int>(mark) - static_cast<int>(Mark::KeyC);
    if (key < 0 || key >= kSemitonesPerOctave) {
        return std::nullopt;
    }
    return PitchClass(key);
}

// The staff's head of a letter: one head a letter, from the D below the staff up to the C
// in the third space.
[[nodiscard]] Mark headMark(Letter letter);

// The sign beside a letter's head, and the alteration it writes; the B's head has a flat,
// the E's and the A's none, every other head a sharp.
struct StaffSign {
    Mark mark;
    std::int8_t alteration;
};
[[nodiscard]] std::optional<StaffSign> signOf(Letter letter);

// How the fixed staff writes a pitch class: its head, and its sign when it has one. The
// staff has one head per letter and a single flat sign, so E flat is written as D with a
// sharp and B flat as B with a flat.
[[nodiscard]] SpelledNote fixedStaffWriting(PitchClass note);

// Which notation elements are visible, one bit per Mark.
class NotationMarks {
  public:
    void hideAll() { visible_ = 0; }
    // Hides the heads and signs of the staff, leaving the keyboard's markers.
    void hideStaff() { visible_ &= bit(Mark::HeadC) - 1; }

    // Shows the key's marker, and the head and sign the fixed staff writes it with. Never
    // hides.
    void showNote(PitchClass note);

    void show(Mark mark) { visible_ |= bit(mark); }
    [[nodiscard]] bool isVisible(Mark mark) const { return (visible_ & bit(mark)) != 0; }
    [[nodiscard]] std::uint32_t bits() const { return visible_; }

  private:
    static constexpr std::uint32_t bit(Mark mark) { return 1U << static_cast<unsigned>(mark); }

    std::uint32_t visible_ = 0;
};

} // namespace tonalith
