#pragma once

// The main window's controls, one row each. The keyboard and the staff drawings are laid
// out in DrawingLayout.h.

#include "app/controls/ControlTable.h"
#include "notation/NoteNamer.h"

#include <array>

namespace tonalith::main_window {

inline constexpr TwipsRect kClientArea{0, 0, 7530, 6750};

inline constexpr FontStyle kButtonFont{Face::MsSansSerif, 8.25, true};
inline constexpr FontStyle kLegendFont{Face::MsSansSerif, 8.25, true};
inline constexpr FontStyle kSeventhsFont{Face::LucidaSansUnicode, 8.25};
inline constexpr FontStyle kChordNameFont{Face::Arial, 24, true, true};
inline constexpr FontStyle kChordNotesFont{Face::Arial, 20.25, true, true};
inline constexpr FontStyle kTransposedNameFont{Face::MonotypeCorsiva, 24, true, true};
inline constexpr FontStyle kTransposedNotesFont{Face::MonotypeCorsiva, 18, true, true};

inline constexpr std::string_view kNoteText = QT_TRANSLATE_NOOP(
    "Tonalith",
    "Some 7th chords represented on the staff may appear to be missing a note. For example, "
    "when a chord calls for a G and a G#, the notes will occupy the same space and the \"#\" "
    "sign will appear.");

// The white-key legend spaces its letters with runs of blanks, fitted to each font at run
// time; B's key is centred this far right of the legend's left edge.
inline constexpr int kWhiteKeyLegendLastCentre = 2790;
// The runs of blanks between its English letters, from C up.
inline constexpr std::array kWhiteKeyLegendRuns = {5, 6, 5, 5, 6, 5};

// What a caption that names notes names; the window names them in the chosen tradition.
struct NoteCaption {
    enum class Names : std::uint8_t { Key, Letter, WhiteKeys };
    Names names;
    PitchClass key{};          // a key, by both its names when it is black
    Letter letter = Letter::C; // a letter's natural note
};
[[nodiscard]] constexpr NoteCaption keyCaption(SpelledNote note) {
    return {.names = NoteCaption::Names::Key, .key = note.pitchClass()};
}
[[nodiscard]] constexpr NoteCaption letterCaption(Letter letter) {
    return {.names = NoteCaption::Names::Letter, .letter = letter};
}

struct NoteCaptionRow {
    std::string_view control;
    NoteCaption caption;
};

// What the window's code does with its controls. The root buttons come in the order of
// the roots, A up to G#/Ab.
enum class MainRole : Role {
    RootA = 1,
    RootBFlat,
    RootB,
    RootC,
    RootCSharp,
    RootD,
    RootEFlat,
    RootE,
    RootF,
    RootFSharp,
    RootG,
    RootGSharp,
    ChordName,
    ChordNotes,
    TransposedName,
    TransposedNotes,
    Minor,
    Sevenths,
    SeventhChoice,
    Seventh,
    MajorSeventh,
    PanelToggle,
    Transpose,
    FromKeys,
    ToKeys,
    FromKeysLabel,
    ToKeysLabel,
    About,
    Close,
    BlackKeyLegend,
    StaffLegend,
    WhiteKeyLegend,
};
using M = MainRole;
constexpr Role R(MainRole value) {
    return role(value);
}

using K = ControlKind;
using C = TextColour;
constexpr bool kHidden = false;

// Root buttons are captioned with the keys' names and read down three columns from A; the
// tab order visits B last.
// One row a control: the formatter would spread a long row over a dozen lines.
// clang-format off
inline constexpr auto kControls = std::to_array<ControlRow>({
    // kind, role, name, parent, {left, top, width, height}, caption, font, tab index, visible,
    // colour, tooltip, accessible name, accessible description
    {K::Frame, kNoRole, "Frame1", "", {120, 120, 3555, 1740}, QT_TRANSLATE_NOOP("Tonalith", "Root Note"), {}, 0, true, C::Default,
     QT_TRANSLATE_NOOP("Tonalith", "Select root note of chord")},
    {K::RootButton, R(M::RootA), "A", "Frame1", {120, 285, 975, 325}, "", kButtonFont, 1},
    {K::RootButton, R(M::RootBFlat), "ABb", "Frame1", {120, 615, 975, 325}, "", kButtonFont, 2},
    {K::RootButton, R(M::RootC), "C", "Frame1", {120, 1290, 975, 325}, "", kButtonFont, 3},
    {K::RootButton, R(M::RootCSharp), "CDb", "Frame1", {1320, 285, 975, 325}, "", kButtonFont, 4},
    {K::RootButton, R(M::RootD), "D", "Frame1", {1320, 615, 975, 325}, "", kButtonFont, 5},
    {K::RootButton, R(M::RootEFlat), "DEb", "Frame1", {1320, 960, 975, 325}, "", kButtonFont, 6},
    {K::RootButton, R(M::RootE), "E", "Frame1", {1320, 1290, 975, 325}, "", kButtonFont, 7},
    {K::RootButton, R(M::RootF), "F", "Frame1", {2460, 285, 975, 325}, "", kButtonFont, 8},
    {K::RootButton, R(M::RootFSharp), "FGb", "Frame1", {2460, 615, 975, 325}, "", kButtonFont, 9},
    {K::RootButton, R(M::RootG), "G", "Frame1", {2460, 960, 975, 325}, "", kButtonFont, 10},
    {K::RootButton, R(M::RootGSharp), "GAb", "Frame1", {2460, 1290, 975, 325}, "", kButtonFont, 11},
    {K::RootButton, R(M::RootB), "B", "Frame1", {120, 960, 975, 325}, "", kButtonFont, 12},

    {K::CheckBox, R(M::Minor), "Minor", "", {180, 2340, 975, 195}, QT_TRANSLATE_NOOP("Tonalith", "Minor"), {}, 17},
    {K::CheckBox, R(M::Sevenths), "Enable7", "", {180, 2640, 1635, 195}, QT_TRANSLATE_NOOP("Tonalith", "Enable Sevenths"), {}, 13},
    {K::Frame, R(M::SeventhChoice), "Frame2", "", {2460, 2160, 1215, 735}, "", kSeventhsFont, 14, kHidden, C::Default,
     "", QT_TRANSLATE_NOOP("Tonalith", "Sevenths"), QT_TRANSLATE_NOOP("Tonalith", "Which seventh the chord adds")},
    {K::OptionButton, R(M::Seventh), "Seventh", "Frame2", {120, 180, 975, 255}, QT_TRANSLATE_NOOP("Tonalith", "7th"), {}, 15},
    {K::OptionButton, R(M::MajorSeventh), "Maj7", "Frame2", {120, 420, 975, 255}, QT_TRANSLATE_NOOP("Tonalith", "Major 7th"), {}, 16},

    {K::Frame, kNoRole, "Frame4", "", {3840, 120, 3555, 1095}, QT_TRANSLATE_NOOP("Tonalith", "Chord Name"), {}, 19, true, C::Default, "",
     "", QT_TRANSLATE_NOOP("Tonalith", "The name of the chord on display")},
    {K::Label, R(M::ChordName), "Label2", "Frame4", {120, 360, 3315, 615}, "", kChordNameFont, 20, true,
     C::Highlight},
    {K::Frame, kNoRole, "Frame5", "", {3840, 1320, 3555, 1095}, QT_TRANSLATE_NOOP("Tonalith", "Notes of Chord"), {}, 21, true,
     C::Default, "", "", QT_TRANSLATE_NOOP("Tonalith", "The notes of the chord on display")},
    {K::Label, R(M::ChordNotes), "Label1", "Frame5", {120, 360, 3375, 615}, "", kChordNotesFont, 22, true,
     C::Highlight},

    {K::Frame, kNoRole, "Frame10", "", {3840, 2520, 3555, 1395}, QT_TRANSLATE_NOOP("Tonalith", "Note:"), {}, kNoTabIndex, true,
     C::Default, "", "", QT_TRANSLATE_NOOP("Tonalith", "Why a seventh chord can show fewer note heads than notes")},
    {K::WrappedLabel, kNoRole, "Label23", "Frame10", {120, 240, 3255, 975}, kNoteText},

    // The legends around the keyboard and the staff; their lines are drawings.
    {K::Frame, R(M::BlackKeyLegend), "Frame8", "", {120, 3330, 3135, 615}, "", {}, kNoTabIndex, true, C::Default, "",
     QT_TRANSLATE_NOOP("Tonalith", "Black keys"), QT_TRANSLATE_NOOP("Tonalith", "The names of the black keys")},
    {K::Label, kNoRole, "Label8", "Frame8", {120, 120, 585, 195}, "", kLegendFont},
    {K::Label, kNoRole, "Label9", "Frame8", {660, 300, 585, 195}, "", kLegendFont},
    {K::Label, kNoRole, "Label10", "Frame8", {1440, 120, 570, 195}, "", kLegendFont},
    {K::Label, kNoRole, "Label11", "Frame8", {1920, 300, 585, 195}, "", kLegendFont},
    {K::Label, kNoRole, "Label12", "Frame8", {2460, 120, 570, 195}, "", kLegendFont},
    {K::Frame, kNoRole, "Frame7", "", {120, 6180, 3135, 495}, "", {}, kNoTabIndex, true, C::Default, "",
     QT_TRANSLATE_NOOP("Tonalith", "White keys"), QT_TRANSLATE_NOOP("Tonalith", "The names of the white keys")},
    {K::Label, R(M::WhiteKeyLegend), "Label7", "Frame7", {120, 180, 2895, 195}, "",
     kLegendFont},
    {K::Frame, R(M::StaffLegend), "Frame9", "", {6300, 3960, 675, 2175}, "", {}, kNoTabIndex, true, C::Default, "",
     QT_TRANSLATE_NOOP("Tonalith", "Staff positions"), QT_TRANSLATE_NOOP("Tonalith", "The letter of each line and space of the staff")},
    {K::Label, kNoRole, "Label13", "Frame9", {420, 1620, 120, 195}, "", kLegendFont},
    {K::Label, kNoRole, "Label14", "Frame9", {120, 1520, 105, 195}, "", kLegendFont},
    {K::Label, kNoRole, "Label15", "Frame9", {420, 1335, 90, 195}, "", kLegendFont},
    {K::Label, kNoRole, "Label16", "Frame9", {120, 1215, 120, 195}, "", kLegendFont},
    {K::Label, kNoRole, "Label17", "Frame9", {420, 1050, 105, 195}, "", kLegendFont},
    {K::Label, kNoRole, "Label18", "Frame9", {120, 910, 105, 195}, "", kLegendFont},
    {K::Label, kNoRole, "Label19", "Frame9", {420, 765, 105, 195}, "", kLegendFont},
    {K::Label, kNoRole, "Label20", "Frame9", {120, 605, 120, 195}, "", kLegendFont},
    {K::Label, kNoRole, "Label21", "Frame9", {420, 480, 105, 195}, "", kLegendFont},
    {K::Label, kNoRole, "Label22", "Frame9", {120, 300, 90, 195}, "", kLegendFont},

    // The transposition panel, beyond the start-up width.
    {K::Frame, kNoRole, "Frame3", "", {9900, 4620, 3255, 1095}, QT_TRANSLATE_NOOP("Tonalith", "Transposed Chord Name"), {}, 27, true,
     C::Default, "", "", QT_TRANSLATE_NOOP("Tonalith", "The name of the chord moved to the chosen key")},
    {K::Label, R(M::TransposedName), "Label5", "Frame3", {120, 300, 3015, 615}, "", kTransposedNameFont, 29, true,
     C::DarkRed},
    {K::Frame, kNoRole, "Frame6", "", {9900, 5820, 3255, 1095}, QT_TRANSLATE_NOOP("Tonalith", "Notes of Trasposed Chord"), {}, 28, true,
     C::Default, "", "", QT_TRANSLATE_NOOP("Tonalith", "The notes of the chord moved to the chosen key")},
    {K::Label, R(M::TransposedNotes), "Label6", "Frame6", {120, 360, 3015, 615}, "", kTransposedNotesFont, 30, true,
     C::DarkRed},
    {K::Label, R(M::FromKeysLabel), "Label3", "", {9900, 7020, 1215, 255}, QT_TRANSLATE_NOOP("Tonalith", "From Key of:"), {}, 25},
    {K::Label, R(M::ToKeysLabel), "Label4", "", {11940, 7020, 1095, 255}, QT_TRANSLATE_NOOP("Tonalith", "To Key of:"), {}, 26},
    {K::KeyList, R(M::FromKeys), "Combo1", "", {9900, 7260, 1215, 315}, "", {}, 23},
    {K::KeyList, R(M::ToKeys), "Combo2", "", {11940, 7260, 1215, 315}, "", {}, 24},
    {K::PushButton, R(M::PanelToggle), "Command1", "", {9840, 7920, 1695, 440}, "", {}, 18, true, C::Default,
     QT_TRANSLATE_NOOP("Tonalith", "Expands/Hides window")},
    {K::PushButton, R(M::Transpose), "Command2", "", {11700, 7860, 1455, 440}, QT_TRANSLATE_NOOP("Tonalith", "&Transpose"), {}, 31, kHidden,
     C::Default, QT_TRANSLATE_NOOP("Tonalith", "Transposes key of chord selected")},

    {K::PushButton, R(M::About), "cmdAbout", "", {5100, 6300, 1095, 375}, QT_TRANSLATE_NOOP("Tonalith", "&About"), {}, 58},
    {K::PushButton, R(M::Close), "cmdclose", "", {6360, 6300, 1095, 375}, QT_TRANSLATE_NOOP("Tonalith", "&Close"), {}, 59},
});
// clang-format on

// The captions that name notes: the root buttons, the black keys' legends, the white keys'
// legend and the staff's letters, from the D below it up to the F on its top line.
// clang-format off
inline constexpr auto kNoteCaptions = std::to_array<NoteCaptionRow>({
    {"A", keyCaption(natural(Letter::A))}, {"ABb", keyCaption(flat(Letter::B))},
    {"B", keyCaption(natural(Letter::B))}, {"C", keyCaption(natural(Letter::C))},
    {"CDb", keyCaption(sharp(Letter::C))}, {"D", keyCaption(natural(Letter::D))},
    {"DEb", keyCaption(flat(Letter::E))}, {"E", keyCaption(natural(Letter::E))},
    {"F", keyCaption(natural(Letter::F))}, {"FGb", keyCaption(sharp(Letter::F))},
    {"G", keyCaption(natural(Letter::G))}, {"GAb", keyCaption(sharp(Letter::G))},
    {"Label8", keyCaption(sharp(Letter::C))}, {"Label9", keyCaption(flat(Letter::E))},
    {"Label10", keyCaption(sharp(Letter::F))}, {"Label11", keyCaption(sharp(Letter::G))},
    {"Label12", keyCaption(flat(Letter::B))},
    {"Label7", {.names = NoteCaption::Names::WhiteKeys}},
    {"Label13", letterCaption(Letter::D)}, {"Label14", letterCaption(Letter::E)},
    {"Label15", letterCaption(Letter::F)}, {"Label16", letterCaption(Letter::G)},
    {"Label17", letterCaption(Letter::A)}, {"Label18", letterCaption(Letter::B)},
    {"Label19", letterCaption(Letter::C)}, {"Label20", letterCaption(Letter::D)},
    {"Label21", letterCaption(Letter::E)}, {"Label22", letterCaption(Letter::F)},
});
// clang-format on

// The items of the window's context menu, as its code knows them.
enum class MenuItem : std::uint8_t {
    Separator,
    SoundStatus,
    PlayChord,
    PlayNotes,
    PlayTransposed,
    SoundOnChange,
    TheorySpelling,
    NoteNames,       // a submenu: the naming traditions
    ChordKinds,      // a submenu: every kind, by name
    Inversions,      // a submenu: which tone is in the bass
    MidiInput,       // a submenu: the keyboard played into the program's MIDI port
    SoundKeysPlayed, // in the MIDI submenu: the piano sounds each key played
    Practice,
    ChordsInKey,
};

// The window's context menu, one row an item. The kinds and the inversions are named in
// their submenus as the note model names them.
struct MenuRow {
    MenuItem item;
    std::string_view name;
    std::string_view text;
    std::string_view shortcut{};
    bool checkable = false;
    bool checkedAtStart = false;
};

// The shortcuts take no access key of the window (those are Alt and a letter) and no key
// that a focused button, check box or key list answers to.
inline constexpr auto kChordMenu = std::to_array<MenuRow>({
    {MenuItem::SoundStatus, "SoundStatus", ""}, // says why sound is off, while it is
    {MenuItem::PlayChord, "PlayChord", QT_TRANSLATE_NOOP("Tonalith", "Play Chord"), "Ctrl+P"},
    {MenuItem::PlayNotes, "PlayNotes", QT_TRANSLATE_NOOP("Tonalith", "Play Notes One by One")},
    {MenuItem::PlayTransposed, "PlayTransposed",
     QT_TRANSLATE_NOOP("Tonalith", "Play Transposed Chord")},
    {MenuItem::Separator, "", ""},
    {MenuItem::SoundOnChange, "SoundOnChange",
     QT_TRANSLATE_NOOP("Tonalith", "Sound on Chord Change"), "", true, true},
    {MenuItem::MidiInput, "MidiInput", QT_TRANSLATE_NOOP("Tonalith", "MIDI Input")},
    {MenuItem::Separator, "", ""},
    {MenuItem::ChordKinds, "ChordKinds", QT_TRANSLATE_NOOP("Tonalith", "Chord Kind")},
    {MenuItem::Inversions, "Inversions", QT_TRANSLATE_NOOP("Tonalith", "Inversion")},
    {MenuItem::Separator, "", ""},
    {MenuItem::TheorySpelling, "TheorySpelling",
     QT_TRANSLATE_NOOP("Tonalith", "Spell as in Music Theory"), "Ctrl+M", true, false},
    {MenuItem::NoteNames, "NoteNames", QT_TRANSLATE_NOOP("Tonalith", "Note Names")},
    {MenuItem::Separator, "", ""},
    {MenuItem::Practice, "PracticeChords", QT_TRANSLATE_NOOP("Tonalith", "Practice Chords…"),
     "Ctrl+E"},
    {MenuItem::ChordsInKey, "ChordsInKey", QT_TRANSLATE_NOOP("Tonalith", "Chords in a Key…"),
     "Ctrl+K"},
});

// The MIDI submenu's one lasting item, below the sources listed each time it opens. Off at
// every start: a digital piano sounds itself, a controller with no speaker does not.
inline constexpr MenuRow kSoundKeysPlayedRow{
    .item = MenuItem::SoundKeysPlayed,
    .name = "SoundKeysPlayed",
    .text = QT_TRANSLATE_NOOP("Tonalith", "Sound the Keys I Play"),
    .checkable = true,
    .checkedAtStart = false,
};

// The choices of the "Note Names" submenu.
struct NamingRow {
    NoteNaming naming;
    std::string_view name;
    std::string_view text;
};
inline constexpr auto kNoteNamesMenu = std::to_array<NamingRow>({
    {NoteNaming::English, "NamesEnglish",
     QT_TRANSLATE_NOOP("Tonalith", "English (C D E F G A B, B♭)")},
    {NoteNaming::German, "NamesGerman", QT_TRANSLATE_NOOP("Tonalith", "German (C D E F G A H, B)")},
    {NoteNaming::FixedDo, "NamesFixedDo",
     QT_TRANSLATE_NOOP("Tonalith", "Fixed Do (Do Re Mi Fa Sol La Si)")},
});

// The transposition panel's show/hide button, and the window width it asks for: the
// start-up client width, or an outer width (borders included) that uncovers the panel.
// Narrowing goes back to the start-up width, so the window never ends up narrower than it
// started, cutting off its own Close button.
inline constexpr std::string_view kEnableTransposeCaption =
    QT_TRANSLATE_NOOP("Tonalith", "&Enable Transpose >>");
inline constexpr std::string_view kHideTransposeCaption =
    QT_TRANSLATE_NOOP("Tonalith", "&Hide Transpose <<");

struct WindowWidth {
    int twips;
    bool includesBorders;

    friend bool operator==(const WindowWidth&, const WindowWidth&) = default;
};

inline constexpr WindowWidth kStartupWidth{7530, false};
inline constexpr WindowWidth kWidenedWidth{12500, true};

inline constexpr std::string_view kKeyboardToolTip =
    QT_TRANSLATE_NOOP("Tonalith", "Click to play the chord");

} // namespace tonalith::main_window
