#pragma once

// The "Chords in a Key" window's controls, one row each, and the part of the window each
// goes in. Its texts are translated in the "Harmony" context. The window is laid out by
// Qt's layouts: the key and the size of its chords along the top, the key's chords as
// buttons under them, then the progression chosen, its words, the grand staff, and what the
// keys played are in the key.

#include "app/controls/ControlTable.h"

#include <array>
#include <string_view>

namespace tonalith::key_window {

enum class KeyRole : Role {
    Key = 1,
    Size,
    Chord1, // the key's chords, from the tonic's up: seven, or eight in a minor key
    Chord2,
    Chord3,
    Chord4,
    Chord5,
    Chord6,
    Chord7,
    Chord8,
    Progression,
    PlayProgression,
    StopProgression,
    ProgressionWords,
    PlayedWords,
};
inline constexpr int kMostKeyChords = 8;

enum class Part : std::uint8_t {
    Choices,     // the key and the size of its chords
    Chords,      // the key's chords
    Progression, // the progression, and playing it
    Words,       // under the grand staff: the progression's chords, and what the keys played
};

using K = ControlKind;
using KR = KeyRole;
constexpr Role R(KeyRole value) {
    return role(value);
}
constexpr std::uint8_t at(Part part) {
    return static_cast<std::uint8_t>(part);
}

// clang-format off
inline constexpr auto kControls = std::to_array<ControlRow>({
    {.kind = K::Choice, .role = R(KR::Key), .name = "Key", .caption = QT_TRANSLATE_NOOP("Harmony", "&Key:"), .accessibleName = QT_TRANSLATE_NOOP("Harmony", "Key"), .part = at(Part::Choices)},
    {.kind = K::Choice, .role = R(KR::Size), .name = "ChordSize", .caption = QT_TRANSLATE_NOOP("Harmony", "C&hords:"), .accessibleName = QT_TRANSLATE_NOOP("Harmony", "Chords"), .part = at(Part::Choices)},
    {.kind = K::PushButton, .role = R(KR::Chord1), .name = "KeyChord1", .part = at(Part::Chords)},
    {.kind = K::PushButton, .role = R(KR::Chord2), .name = "KeyChord2", .part = at(Part::Chords)},
    {.kind = K::PushButton, .role = R(KR::Chord3), .name = "KeyChord3", .part = at(Part::Chords)},
    {.kind = K::PushButton, .role = R(KR::Chord4), .name = "KeyChord4", .part = at(Part::Chords)},
    {.kind = K::PushButton, .role = R(KR::Chord5), .name = "KeyChord5", .part = at(Part::Chords)},
    {.kind = K::PushButton, .role = R(KR::Chord6), .name = "KeyChord6", .part = at(Part::Chords)},
    {.kind = K::PushButton, .role = R(KR::Chord7), .name = "KeyChord7", .part = at(Part::Chords)},
    {.kind = K::PushButton, .role = R(KR::Chord8), .name = "KeyChord8", .part = at(Part::Chords)},
    {.kind = K::Choice, .role = R(KR::Progression), .name = "Progression", .caption = QT_TRANSLATE_NOOP("Harmony", "P&rogression:"), .accessibleName = QT_TRANSLATE_NOOP("Harmony", "Progression"), .part = at(Part::Progression)},
    {.kind = K::PushButton, .role = R(KR::PlayProgression), .name = "PlayProgression", .caption = QT_TRANSLATE_NOOP("Harmony", "&Play Progression"), .toolTip = QT_TRANSLATE_NOOP("Harmony", "Plays the progression chord by chord, each marked on the staff as it sounds"), .part = at(Part::Progression)},
    {.kind = K::PushButton, .role = R(KR::StopProgression), .name = "StopProgression", .caption = QT_TRANSLATE_NOOP("Harmony", "&Stop"), .visibleAtStart = false, .toolTip = QT_TRANSLATE_NOOP("Harmony", "Stops the progression"), .part = at(Part::Progression)},
    {.kind = K::WrappedLabel, .role = R(KR::ProgressionWords), .name = "ProgressionWords", .part = at(Part::Words)},
    {.kind = K::WrappedLabel, .role = R(KR::PlayedWords), .name = "PlayedWords", .part = at(Part::Words)},
});
// clang-format on

inline constexpr std::string_view kTitle = QT_TRANSLATE_NOOP("Harmony", "Tonalith Chords in a Key");
inline constexpr std::string_view kTriads = QT_TRANSLATE_NOOP("Harmony", "Triads");
inline constexpr std::string_view kSevenths = QT_TRANSLATE_NOOP("Harmony", "Seventh Chords");
inline constexpr std::string_view kMajorKey = QT_TRANSLATE_NOOP("Harmony", "%1 major");
inline constexpr std::string_view kMinorKey = QT_TRANSLATE_NOOP("Harmony", "%1 minor");

} // namespace tonalith::key_window
