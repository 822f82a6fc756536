#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tonalith {

// The twenty-four elements that mark a chord: twelve keyboard markers, seven staff heads
// and five accidental signs. The enumerator names are the controls' object names.
enum class Mark : std::uint8_t {
    // keyboard markers, left to right
    Cnote,
    CsharpNote,
    Dnote,
    DsharpNote,
    Enote,
    FNote,
    FsharpNote,
    GNote,
    Gsharpnote,
    ANote,
    AsharpNote,
    BNote,
    // staff heads, top to bottom
    CStaff,
    BStaff,
    AStaff,
    GStaff,
    FStaff,
    EStaff,
    Dstaff,
    // accidental signs
    CS,
    BF,
    GS,
    FS,
    DS,
};

inline constexpr int kMarkCount = 24;

// The object name of each element, in the order of Mark.
inline constexpr std::array<std::string_view, kMarkCount> kMarkNames = {
    "Cnote",      "CsharpNote", "Dnote",      "DsharpNote", "Enote",      "FNote",
    "FsharpNote", "GNote",      "Gsharpnote", "ANote",      "AsharpNote", "BNote",
    "CStaff",     "BStaff",     "AStaff",     "GStaff",     "FStaff",     "EStaff",
    "Dstaff",     "CS",         "BF",         "GS",         "FS",         "DS",
};

constexpr std::string_view markName(Mark mark) {
    return kMarkNames[static_cast<std::size_t>(mark)];
}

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
    {"A", Mark::ANote, Mark::AStaff, std::nullopt},
    {"Bb", Mark::AsharpNote, Mark::BStaff, Mark::BF},
    {"B", Mark::BNote, Mark::BStaff, std::nullopt},
    {"C", Mark::Cnote, Mark::CStaff, std::nullopt},
    {"C#", Mark::CsharpNote, Mark::CStaff, Mark::CS},
    {"D", Mark::Dnote, Mark::Dstaff, std::nullopt},
    {"Eb", Mark::DsharpNote, Mark::Dstaff, Mark::DS},
    {"E", Mark::Enote, Mark::EStaff, std::nullopt},
    {"F", Mark::FNote, Mark::FStaff, std::nullopt},
    {"F#", Mark::FsharpNote, Mark::FStaff, Mark::FS},
    {"G", Mark::GNote, Mark::GStaff, std::nullopt},
    {"G#", Mark::Gsharpnote, Mark::GStaff, Mark::GS},
}};

// Which notation elements are visible, one bit per Mark.
class NotationMarks {
  public:
    void hideAll() { visible_ = 0; }

    // Shows the marker, head and sign of a name that is exactly one of the twelve note
    // names; any other text (empty, "Ab", "c#", " C") shows nothing. Never hides.
    void showNote(std::string_view name);

    bool isVisible(Mark mark) const { return (visible_ & bit(mark)) != 0; }
    std::uint32_t bits() const { return visible_; }

  private:
    static constexpr std::uint32_t bit(Mark mark) { return 1U << static_cast<unsigned>(mark); }
    void show(Mark mark) { visible_ |= bit(mark); }

    std::uint32_t visible_ = 0;
};

} // namespace tonalith
