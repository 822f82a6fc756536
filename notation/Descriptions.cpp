#include "notation/Descriptions.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace tonalith {

namespace {

struct Spoken {
    Mark mark;
    std::string_view words;
};

constexpr std::array<Spoken, 12> kKeys = {{
    {Mark::KeyC, "C"},
    {Mark::KeyCSharp, "C sharp"},
    {Mark::KeyD, "D"},
    {Mark::KeyEFlat, "E flat"},
    {Mark::KeyE, "E"},
    {Mark::KeyF, "F"},
    {Mark::KeyFSharp, "F sharp"},
    {Mark::KeyG, "G"},
    {Mark::KeyGSharp, "G sharp"},
    {Mark::KeyA, "A"},
    {Mark::KeyBFlat, "B flat"},
    {Mark::KeyB, "B"},
}};

struct Head {
    Mark head;
    std::string_view letter;
    std::optional<Mark> sign;
    std::string_view signWords;
};

constexpr std::array<Head, 7> kHeadsUpwards = {{
    {Mark::HeadD, "D", Mark::SharpOnD, " sharp"},
    {Mark::HeadE, "E", std::nullopt, ""},
    {Mark::HeadF, "F", Mark::SharpOnF, " sharp"},
    {Mark::HeadG, "G", Mark::SharpOnG, " sharp"},
    {Mark::HeadA, "A", std::nullopt, ""},
    {Mark::HeadB, "B", Mark::FlatOnB, " flat"},
    {Mark::HeadC, "C", Mark::SharpOnC, " sharp"},
}};

void appendItem(std::string& list, std::string_view item) {
    if (!list.empty()) {
        list += ", ";
    }
    list += item;
}

// Spoken accidentals, from a double flat up to a double sharp.
constexpr std::array<std::string_view, 2 * kMaxAlteration + 1> kSpokenAlterations = {
    " double flat", " flat", "", " sharp", " double sharp"};

std::string spoken(SpelledNote note) {
    std::string words(spelledName(note).substr(0, 1));
    const int slot = note.alteration + kMaxAlteration;
    words += kSpokenAlterations.at(static_cast<std::size_t>(slot));
    return words;
}

} // namespace

std::string_view spokenKey(Mark key) {
    const auto* found = std::ranges::find(kKeys, key, &Spoken::mark);
    return found != kKeys.end() ? found->words : std::string_view{};
}

std::string describeKeyboard(const NotationMarks& marks) {
    std::string keys;
    for (const Spoken& key : kKeys) {
        if (marks.isVisible(key.mark)) {
            appendItem(keys, key.words);
        }
    }
    return keys.empty() ? "no keys marked" : keys + " marked";
}

std::string describeStaff(const NotationMarks& marks) {
    std::string heads;
    for (const Head& head : kHeadsUpwards) {
        if (!marks.isVisible(head.head)) {
            continue;
        }
        std::string written(head.letter);
        if (head.sign && marks.isVisible(*head.sign)) {
            written += head.signWords;
        }
        appendItem(heads, written);
    }
    return heads.empty() ? "no notes" : heads;
}

std::string describeSpelledChord(const SpelledChord& chord) {
    std::string notes;
    for (const std::optional<WrittenNote>& note : chord.notes) {
        if (note) {
            appendItem(notes, spoken(note->spelling));
        }
    }
    return notes.empty() ? "no notes" : notes;
}

} // namespace tonalith
