#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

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

// What one note name puts on screen.
struct NoteMarks {
    std::string_view name;
    Mark marker;
    Mark head;
    std::optional<Mark> sign;
};

// The note-name table. The staff has one head per letter and a single flat sign, so
// "Eb" is written as D with a sharp and "Bb" as B with a flat.
inline constexpr std::array<NoteMarks, 12> kNoteMarks = {{
    {"A", Mark::KeyA, Mark::HeadA, std::nullopt},
    {"Bb", Mark::KeyBFlat, Mark::HeadB, Mark::FlatOnB},
    {"B", Mark::KeyB, Mark::HeadB, std::nullopt},
    {"C", Mark::KeyC, Mark::HeadC, std::nullopt},
    {"C#", Mark::KeyCSharp, Mark::HeadC, Mark::SharpOnC},
    {"D", Mark::KeyD, Mark::HeadD, std::nullopt},
    {"Eb", Mark::KeyEFlat, Mark::HeadD, Mark::SharpOnD},
    {"E", Mark::KeyE, Mark::HeadE, std::nullopt},
    {"F", Mark::KeyF, Mark::HeadF, std::nullopt},
    {"F#", Mark::KeyFSharp, Mark::HeadF, Mark::SharpOnF},
    {"G", Mark::KeyG, Mark::HeadG, std::nullopt},
    {"G#", Mark::KeyGSharp, Mark::HeadG, Mark::SharpOnG},
}};

// Which notation elements are visible, one bit per Mark.
class NotationMarks {
  public:
    void hideAll() { visible_ = 0; }
    // Hides the heads and signs of the staff, leaving the keyboard's markers.
    void hideStaff() { visible_ &= bit(Mark::HeadC) - 1; }

    // Shows the marker, head and sign of a name that is exactly one of the twelve note
    // names; any other text (empty, "Ab", "c#", " C") shows nothing. Never hides.
    void showNote(std::string_view name);

    [[nodiscard]] bool isVisible(Mark mark) const { return (visible_ & bit(mark)) != 0; }
    [[nodiscard]] std::uint32_t bits() const { return visible_; }

  private:
    static constexpr std::uint32_t bit(Mark mark) { return 1U << static_cast<unsigned>(mark); }
    void show(Mark mark) { visible_ |= bit(mark); }

    std::uint32_t visible_ = 0;
};

} // namespace tonalith
