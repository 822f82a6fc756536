/*
 * Looks up how the fixed staff writes a pitch class and turns on the marks for it, going from the
 * pitch class to a spelled note and from its letter to a head and a sign.
 */
#include "notation/NotationMarks.h"

#include <array>

namespace tonalith {

namespace {

using enum Letter;

// By letter from C up; the staff's one C is the top head.
constexpr std::array<Mark, kLetterCount> kHeads = {
    Mark::HeadC, Mark::HeadD, Mark::HeadE, Mark::HeadF, Mark::HeadG, Mark::HeadA, Mark::HeadB};
constexpr std::array<std::optional<StaffSign>, kLetterCount> kSigns = {{
    StaffSign{Mark::SharpOnC, 1},
    StaffSign{Mark::SharpOnD, 1},
    std::nullopt,
    StaffSign{Mark::SharpOnF, 1},
    StaffSign{Mark::SharpOnG, 1},
    std::nullopt,
    StaffSign{Mark::FlatOnB, -1},
}};

// By pitch class from C up.
constexpr std::array<SpelledNote, kSemitonesPerOctave> kFixedStaff = {
    natural(C), sharp(C),   natural(D), sharp(D),   natural(E), natural(F),
    sharp(F),   natural(G), sharp(G),   natural(A), flat(B),    natural(B),
};

std::size_t at(Letter letter) {
    return static_cast<std::size_t>(letterIndex(letter));
}

} // namespace

Mark headMark(Letter letter) {
    return kHeads.at(at(letter));
}

std::optional<StaffSign> signOf(Letter letter) {
    return kSigns.at(at(letter));
}

SpelledNote fixedStaffWriting(PitchClass note) {
    return kFixedStaff.at(static_cast<std::size_t>(note.semitonesAboveC()));
}

void NotationMarks::showNote(PitchClass note) {
    show(keyMark(note));
    const SpelledNote written = fixedStaffWriting(note);
    show(headMark(written.letter));
    if (written.alteration != 0) {
        // Dereferenced without a check because kFixedStaff alters only C, D, F, G and B, and
        // kSigns has a sign for each of them; a change to either table must keep this true. E flat
        // is written as D sharp, so it shows KeyEFlat, HeadD and SharpOnD.
        show(signOf(written.letter)->mark);
    }
}

} // namespace tonalith
