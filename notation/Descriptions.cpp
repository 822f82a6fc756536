#include "notation/Descriptions.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace tonalith {

namespace {

struct Key {
    Mark mark;
    SpelledNote note;
};

constexpr std::array<Key, 12> kKeys = {{
    {Mark::KeyC, {Letter::C, 0}},
    {Mark::KeyCSharp, {Letter::C, 1}},
    {Mark::KeyD, {Letter::D, 0}},
    {Mark::KeyEFlat, {Letter::E, -1}},
    {Mark::KeyE, {Letter::E, 0}},
    {Mark::KeyF, {Letter::F, 0}},
    {Mark::KeyFSharp, {Letter::F, 1}},
    {Mark::KeyG, {Letter::G, 0}},
    {Mark::KeyGSharp, {Letter::G, 1}},
    {Mark::KeyA, {Letter::A, 0}},
    {Mark::KeyBFlat, {Letter::B, -1}},
    {Mark::KeyB, {Letter::B, 0}},
}};

struct Head {
    Mark head;
    Letter letter;
    std::optional<Mark> sign;
    std::int8_t signAlteration;
};

constexpr std::array<Head, 7> kHeadsUpwards = {{
    {Mark::HeadD, Letter::D, Mark::SharpOnD, 1},
    {Mark::HeadE, Letter::E, std::nullopt, 0},
    {Mark::HeadF, Letter::F, Mark::SharpOnF, 1},
    {Mark::HeadG, Letter::G, Mark::SharpOnG, 1},
    {Mark::HeadA, Letter::A, std::nullopt, 0},
    {Mark::HeadB, Letter::B, Mark::FlatOnB, -1},
    {Mark::HeadC, Letter::C, Mark::SharpOnC, 1},
}};

void appendItem(std::string& list, std::string_view item) {
    if (!list.empty()) {
        list += ", ";
    }
    list += item;
}

} // namespace

std::string spokenNote(SpelledNote note, const SpokenWords& words) {
    if (words.naming == NoteNaming::German) {
        return std::string(noteName(NoteNaming::German, note));
    }
    std::string spoken(noteName(words.naming, {.letter = note.letter, .alteration = 0}));
    const int slot = note.alteration + kMaxAlteration;
    spoken += words.alterations.at(static_cast<std::size_t>(slot));
    return spoken;
}

std::string spokenKey(Mark key, const SpokenWords& words) {
    const auto* found = std::ranges::find(kKeys, key, &Key::mark);
    return found != kKeys.end() ? spokenNote(found->note, words) : std::string{};
}

std::string describeKeyboard(const NotationMarks& marks, const SpokenWords& words) {
    std::string keys;
    for (const Key& key : kKeys) {
        if (marks.isVisible(key.mark)) {
            appendItem(keys, spokenNote(key.note, words));
        }
    }
    return keys.empty() ? std::string(words.noKeysMarked) : keys.append(words.marked);
}

std::string describeStaff(const NotationMarks& marks, const SpokenWords& words) {
    std::string heads;
    for (const Head& head : kHeadsUpwards) {
        if (marks.isVisible(head.head)) {
            const bool withSign = head.sign && marks.isVisible(*head.sign);
            const SpelledNote written{.letter = head.letter,
                                      .alteration =
                                          withSign ? head.signAlteration : std::int8_t{0}};
            appendItem(heads, spokenNote(written, words));
        }
    }
    return heads.empty() ? std::string(words.noNotes) : heads;
}

std::string describeSpelledChord(const SpelledChord& chord, const SpokenWords& words) {
    std::string notes;
    for (const std::optional<WrittenNote>& note : chord.notes) {
        if (note) {
            appendItem(notes, spokenNote(note->spelling, words));
        }
    }
    return notes.empty() ? std::string(words.noNotes) : notes;
}

} // namespace tonalith
