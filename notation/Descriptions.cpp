#include "Descriptions.h"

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
    {Mark::Cnote, "C"},
    {Mark::CsharpNote, "C sharp"},
    {Mark::Dnote, "D"},
    {Mark::DsharpNote, "E flat"},
    {Mark::Enote, "E"},
    {Mark::FNote, "F"},
    {Mark::FsharpNote, "F sharp"},
    {Mark::GNote, "G"},
    {Mark::Gsharpnote, "G sharp"},
    {Mark::ANote, "A"},
    {Mark::AsharpNote, "B flat"},
    {Mark::BNote, "B"},
}};

struct Head {
    Mark head;
    std::string_view letter;
    std::optional<Mark> sign;
    std::string_view signWords;
};

constexpr std::array<Head, 7> kHeadsUpwards = {{
    {Mark::Dstaff, "D", Mark::DS, " sharp"},
    {Mark::EStaff, "E", std::nullopt, ""},
    {Mark::FStaff, "F", Mark::FS, " sharp"},
    {Mark::GStaff, "G", Mark::GS, " sharp"},
    {Mark::AStaff, "A", std::nullopt, ""},
    {Mark::BStaff, "B", Mark::BF, " flat"},
    {Mark::CStaff, "C", Mark::CS, " sharp"},
}};

void appendItem(std::string& list, std::string_view item) {
    if (!list.empty()) {
        list += ", ";
    }
    list += item;
}

} // namespace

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

} // namespace tonalith
