/*
 * Builds comma-separated lists of note names for speech. Each describe function walks its notes in
 * a fixed order, words them through spokenNote and joins them with appendItem. A list still empty
 * at the end is replaced by a whole phrase from SpokenWords.
 */
#include "notation/Descriptions.h"

#include <array>
#include <optional>
#include <string_view>

namespace tonalith {

namespace {

// The staff's heads from the D below it up to the C in its third space.
constexpr std::array kLettersUpwards = {Letter::D, Letter::E, Letter::F, Letter::G,
                                        Letter::A, Letter::B, Letter::C};

void appendItem(std::string& list, std::string_view item) {
    if (!list.empty()) {
        list += ", ";
    }
    list += item;
}

} // namespace

std::string spokenNote(SpelledNote note, const SpokenWords& words) {
    if (words.naming == NoteNaming::German) {
        return std::string(noteName(note, NoteNaming::German));
    }
    std::string spoken(noteName(natural(note.letter), words.naming));
    // Shifts the alteration to an index from 0: a flat, -1, becomes 1 and picks " flat". The words
    // carry their own leading space, so none is added here.
    const int slot = note.alteration + kMaxAlteration;
    spoken += words.alterations.at(static_cast<std::size_t>(slot));
    return spoken;
}

std::string spokenKey(PitchClass key, const SpokenWords& words) {
    return spokenNote(fixedCycleSpelling(key), words);
}

std::string describeKeyboard(const NotationMarks& marks, const SpokenWords& words) {
    std::string keys;
    for (int key = 0; key < kSemitonesPerOctave; ++key) {
        if (marks.isVisible(keyMark(PitchClass(key)))) {
            appendItem(keys, spokenKey(PitchClass(key), words));
        }
    }
    return keys.empty() ? std::string(words.noKeysMarked) : keys.append(words.marked);
}

std::string describeStaff(const NotationMarks& marks, const SpokenWords& words) {
    std::string heads;
    for (const Letter letter : kLettersUpwards) {
        if (marks.isVisible(headMark(letter))) {
            const std::optional<StaffSign> sign = signOf(letter);
            // A head alone is read as a natural; its sign counts only while the sign's own mark is
            // visible too.
            const bool withSign = sign && marks.isVisible(sign->mark);
            appendItem(heads,
                       spokenNote({letter, withSign ? sign->alteration : std::int8_t{0}}, words));
        }
    }
    return heads.empty() ? std::string(words.noNotes) : heads;
}

std::string describeSpelledChord(const SpelledChord& chord, const SpokenWords& words) {
    std::string notes;
    // Read in stored order, which spellChord fills from the bass up: C major in first inversion
    // gives "E, G, C". Empty places, such as a triad's fourth or an unchosen root, are skipped.
    for (const std::optional<WrittenNote>& note : chord.notes) {
        if (note) {
            appendItem(notes, spokenNote(note->spelling, words));
        }
    }
    return notes.empty() ? std::string(words.noNotes) : notes;
}

} // namespace tonalith
