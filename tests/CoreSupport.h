#pragma once

// What the core tests share: the chord explorer driven as a user drives it, the six kinds
// of chord, and the marks each note name shows.

#include "chords/ChordExplorer.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <string_view>

namespace tonalith::test {

inline QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The twelve keys, for tests to name the chords they build.
namespace key {
inline constexpr PitchClass C = natural(Letter::C).pitchClass();
inline constexpr PitchClass CSharp = sharp(Letter::C).pitchClass();
inline constexpr PitchClass D = natural(Letter::D).pitchClass();
inline constexpr PitchClass EFlat = flat(Letter::E).pitchClass();
inline constexpr PitchClass E = natural(Letter::E).pitchClass();
inline constexpr PitchClass F = natural(Letter::F).pitchClass();
inline constexpr PitchClass FSharp = sharp(Letter::F).pitchClass();
inline constexpr PitchClass G = natural(Letter::G).pitchClass();
inline constexpr PitchClass GSharp = sharp(Letter::G).pitchClass();
inline constexpr PitchClass A = natural(Letter::A).pitchClass();
inline constexpr PitchClass BFlat = flat(Letter::B).pitchClass();
inline constexpr PitchClass B = natural(Letter::B).pitchClass();
} // namespace key

// The six kinds of chord the buttons build.
enum Kind : std::uint8_t { Major, Minor, Seventh, MinorSeventh, MajorSeventh, MinorMajorSeventh };
inline constexpr int kKinds = 6;

inline bool isMinor(int kind) {
    return kind == Minor || kind == MinorSeventh || kind == MinorMajorSeventh;
}

inline SeventhOption seventhOf(int kind) {
    if (kind == Seventh || kind == MinorSeventh) {
        return SeventhOption::MinorSeventh;
    }
    return kind == MajorSeventh || kind == MinorMajorSeventh ? SeventhOption::MajorSeventh
                                                             : SeventhOption::None;
}

// Builds a chord as a user does: the root button, then Minor, Enable Sevenths and the
// seventh, each set whatever it was before.
inline void buildChord(ChordExplorer& explorer, PitchClass root, int kind) {
    explorer.chooseRoot(root);
    explorer.setMinor(isMinor(kind));
    explorer.setSeventhsEnabled(seventhOf(kind) != SeventhOption::None);
    if (seventhOf(kind) != SeventhOption::None) {
        explorer.chooseSeventh(seventhOf(kind));
    }
}

// Opens a key list and picks an entry, as a user does.
inline void chooseFromKey(ChordExplorer& explorer, int position) {
    explorer.openKeyList(KeySide::From);
    explorer.pickKey(KeySide::From, position);
}

inline void chooseToKey(ChordExplorer& explorer, int position) {
    explorer.openKeyList(KeySide::To);
    explorer.pickKey(KeySide::To, position);
}

// The name of each mark, in the order of Mark.
inline const QStringList kMarkNames = {"KeyC",     "KeyCSharp", "KeyD",     "KeyEFlat",  "KeyE",
                                       "KeyF",     "KeyFSharp", "KeyG",     "KeyGSharp", "KeyA",
                                       "KeyBFlat", "KeyB",      "HeadC",    "HeadB",     "HeadA",
                                       "HeadG",    "HeadF",     "HeadE",    "HeadD",     "SharpOnC",
                                       "FlatOnB",  "SharpOnG",  "SharpOnF", "SharpOnD"};

inline QStringList visibleMarks(const ChordExplorer& explorer) {
    QStringList names;
    for (int i = 0; i < kMarkCount; ++i) {
        const auto mark = static_cast<Mark>(i);
        if (explorer.display().marks.isVisible(mark)) {
            names << kMarkNames[i];
        }
    }
    names.sort();
    return names;
}

// What each name marks: its key, its staff head and its accidental sign.
inline const QMap<QString, QStringList> kDrawnAs = {
    {"A", {"KeyA", "HeadA"}},
    {"Bb", {"KeyBFlat", "HeadB", "FlatOnB"}},
    {"B", {"KeyB", "HeadB"}},
    {"C", {"KeyC", "HeadC"}},
    {"C#", {"KeyCSharp", "HeadC", "SharpOnC"}},
    {"D", {"KeyD", "HeadD"}},
    {"Eb", {"KeyEFlat", "HeadD", "SharpOnD"}},
    {"E", {"KeyE", "HeadE"}},
    {"F", {"KeyF", "HeadF"}},
    {"F#", {"KeyFSharp", "HeadF", "SharpOnF"}},
    {"G", {"KeyG", "HeadG"}},
    {"G#", {"KeyGSharp", "HeadG", "SharpOnG"}},
};

// The sorted names of the elements that draw these notes.
inline QStringList drawn(const QStringList& notes) {
    QStringList marks;
    for (const QString& note : notes) {
        for (const QString& mark : kDrawnAs.value(note)) {
            if (!marks.contains(mark)) {
                marks << mark;
            }
        }
    }
    marks.sort();
    return marks;
}

// Note captions are written here with single blanks; the window uses three.
inline QString spaced(const QString& notes) {
    return notes.split(' ', Qt::KeepEmptyParts).join(QStringLiteral("   "));
}

} // namespace tonalith::test
