/*
 * Applies the rules for a learner's name to raw UTF-8: strips white space from both ends, counts
 * characters, and folds case so that names can be compared. Trimming and folding share one
 * decoder, which takes a broken byte alone and goes on, so badly encoded text still gives a
 * result. Folding decodes a character, moves it by a sorted table of runs and encodes it again.
 * The length check expects a name that is already trimmed.
 */
#include "record/LearnerName.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace tonalith::record {

namespace {

constexpr unsigned char kContinuationMask = 0xC0;
constexpr unsigned char kContinuation = 0x80;

// One character of UTF-8 and the bytes it took; a byte that starts none stands for itself.
struct Decoded {
    // For a byte that starts no character this is the byte's own value, with `bytes` at 1.
    // foldedName() knows a broken byte by that pair, as a real character from 0x80 up takes at
    // least two bytes.
    char32_t character = 0;
    std::size_t bytes = 1;
};

constexpr bool isContinuation(unsigned char byte) {
    return (byte & kContinuationMask) == kContinuation;
}

// The lead byte's marker bits and how many bytes follow it.
struct Lead {
    unsigned char mask;
    unsigned char marker;
    std::size_t following;
};
// In order of length; append() takes its markers from here by place. The masks take in the 0 bit
// that closes the marker, so a byte matches at most one entry.
constexpr std::array<Lead, 3> kLeads = {{{0xE0, 0xC0, 1}, {0xF0, 0xE0, 2}, {0xF8, 0xF0, 3}}};
constexpr int kBitsPerContinuation = 6;
constexpr unsigned char kContinuationBits = 0x3F;

// `offset` must lie within the text. For "Á", bytes C3 81, the first lead matches and leaves 0x03;
// (0x03 << 6) | 0x01 gives 0xC1, with 2 bytes taken. ASCII matches no lead and falls through as
// itself.
Decoded decodeAt(std::string_view text, std::size_t offset) {
    const auto lead = static_cast<unsigned char>(text[offset]);
    for (const auto& [mask, marker, following] : kLeads) {
        if ((lead & mask) != marker) {
            continue;
        }
        // A character cut off by the end of the text counts as a broken byte: with 2 bytes left
        // and a lead wanting 2 more, offset + 2 equals size(), and nothing past the end is read.
        if (offset + following >= text.size()) {
            break;
        }
        char32_t character = lead & static_cast<unsigned char>(~mask);
        for (std::size_t next = 1; next <= following; ++next) {
            const auto byte = static_cast<unsigned char>(text[offset + next]);
            if (!isContinuation(byte)) {
                // Gives up the lead alone, so that the next call can find a good character
                // starting right behind it.
                return {lead, 1};
            }
            character = (character << kBitsPerContinuation) | (byte & kContinuationBits);
        }
        return {character, following + 1};
    }
    return {lead, 1};
}

// The start of the character that ends just before `end`.
std::size_t startBefore(std::string_view text, std::size_t end) {
    // `end` must be above 0. The walk covers at most four bytes, the longest a character can be.
    std::size_t start = end - 1;
    while (start > 0 && end - start < 4 &&
           isContinuation(static_cast<unsigned char>(text[start]))) {
        --start;
    }
    // The start holds only if its character ends exactly at `end`. For "a" and then a stray 0x80,
    // the walk lands on "a", which takes 1 byte and not 2, so the stray byte is taken alone.
    return decodeAt(text, start).bytes == end - start ? start : end - 1;
}

// The reverse of decodeAt(): 0xE1 becomes C3 A1, from 0xC0 | (0xE1 >> 6) and then 0x80 | 0x21.
void append(std::string& text, char32_t character) {
    constexpr char32_t kOneByte = 0x80;
    if (character < kOneByte) {
        text += static_cast<char>(character);
        return;
    }
    // The lead byte's marker for a character of 2, 3 or 4 bytes.
    constexpr std::array<std::pair<char32_t, unsigned char>, 3> kLongest = {
        {{0x800, kLeads[0].marker}, {0x10000, kLeads[1].marker}, {0x110000, kLeads[2].marker}}};
    std::size_t following = 1;
    // Each limit is the first character too large for that length: 0x7FF stays at one continuation
    // byte, 0x800 goes on to two.
    while (following < kLongest.size() && character >= kLongest.at(following - 1).first) {
        ++following;
    }
    const auto bitsAt = [&](std::size_t place) {
        return (character >> (kBitsPerContinuation * place)) & kContinuationBits;
    };
    text += static_cast<char>(kLongest.at(following - 1).second |
                              (character >> (kBitsPerContinuation * following)));
    for (std::size_t place = following; place > 0; --place) {
        text += static_cast<char>(kContinuation | bitsAt(place - 1));
    }
}

// Unicode's White_Space property, all of it.
constexpr std::array<std::pair<char32_t, char32_t>, 10> kWhiteSpace = {{
    {0x0009, 0x000D},
    {0x0020, 0x0020},
    {0x0085, 0x0085},
    {0x00A0, 0x00A0},
    {0x1680, 0x1680},
    {0x2000, 0x200A},
    {0x2028, 0x2029},
    {0x202F, 0x202F},
    {0x205F, 0x205F},
    {0x3000, 0x3000},
}};

bool isWhiteSpace(char32_t character) {
    return std::ranges::any_of(kWhiteSpace, [&](const auto& range) {
        return character >= range.first && character <= range.second;
    });
}

// Unicode's simple case folding (CaseFolding.txt, statuses C and S) of the scripts a pupil
// types, as runs of characters: a whole run moves by `shift`, or, where capitals and small
// letters pair up, every other character from the run's first.
enum class Run : std::uint8_t { Whole, Pairs };
// Both ends belong to the run. In a Pairs run `first` must be a capital, since the characters that
// move are counted from it.
struct Folding {
    char32_t first;
    char32_t last;
    // Signed, because some folds go down: 0x0178 moves to 0x00FF.
    std::int32_t shift;
    Run run = Run::Whole;
};

constexpr auto kPairs = Run::Pairs;

// clang-format off
constexpr auto kFoldings = std::to_array<Folding>({
    // Basic Latin and Latin-1
    {0x0041, 0x005A, 32}, {0x00B5, 0x00B5, 0x03BC - 0x00B5}, {0x00C0, 0x00D6, 32},
    {0x00D8, 0x00DE, 32},
    // Latin Extended-A
    {0x0100, 0x012F, 1, kPairs}, {0x0132, 0x0137, 1, kPairs}, {0x0139, 0x0148, 1, kPairs},
    {0x014A, 0x0177, 1, kPairs}, {0x0178, 0x0178, 0x00FF - 0x0178}, {0x0179, 0x017E, 1, kPairs},
    {0x017F, 0x017F, 0x0073 - 0x017F},
    // Latin Extended-B
    {0x0181, 0x0181, 0x0253 - 0x0181}, {0x0182, 0x0185, 1, kPairs}, {0x0186, 0x0186, 0x0254 - 0x0186},
    {0x0187, 0x0187, 1}, {0x0189, 0x018A, 0x0256 - 0x0189}, {0x018B, 0x018B, 1},
    {0x018E, 0x018E, 0x01DD - 0x018E}, {0x018F, 0x018F, 0x0259 - 0x018F},
    {0x0190, 0x0190, 0x025B - 0x0190}, {0x0191, 0x0191, 1}, {0x0193, 0x0193, 0x0260 - 0x0193},
    {0x0194, 0x0194, 0x0263 - 0x0194}, {0x0196, 0x0196, 0x0269 - 0x0196},
    {0x0197, 0x0197, 0x0268 - 0x0197}, {0x0198, 0x0198, 1}, {0x019C, 0x019C, 0x026F - 0x019C},
    {0x019D, 0x019D, 0x0272 - 0x019D}, {0x019F, 0x019F, 0x0275 - 0x019F}, {0x01A0, 0x01A5, 1, kPairs},
    {0x01A6, 0x01A6, 0x0280 - 0x01A6}, {0x01A7, 0x01A7, 1}, {0x01A9, 0x01A9, 0x0283 - 0x01A9},
    {0x01AC, 0x01AC, 1}, {0x01AE, 0x01AE, 0x0288 - 0x01AE}, {0x01AF, 0x01AF, 1},
    {0x01B1, 0x01B2, 0x028A - 0x01B1}, {0x01B3, 0x01B6, 1, kPairs}, {0x01B7, 0x01B7, 0x0292 - 0x01B7},
    {0x01B8, 0x01B8, 1}, {0x01BC, 0x01BC, 1}, {0x01C4, 0x01C4, 2}, {0x01C5, 0x01C5, 1},
    {0x01C7, 0x01C7, 2}, {0x01C8, 0x01C8, 1}, {0x01CA, 0x01CA, 2}, {0x01CB, 0x01CB, 1},
    {0x01CD, 0x01DC, 1, kPairs}, {0x01DE, 0x01EF, 1, kPairs}, {0x01F1, 0x01F1, 2}, {0x01F2, 0x01F2, 1},
    {0x01F4, 0x01F4, 1}, {0x01F6, 0x01F6, 0x0195 - 0x01F6}, {0x01F7, 0x01F7, 0x01BF - 0x01F7},
    {0x01F8, 0x021F, 1, kPairs}, {0x0220, 0x0220, 0x019E - 0x0220}, {0x0222, 0x0233, 1, kPairs},
    {0x023A, 0x023A, 0x2C65 - 0x023A}, {0x023B, 0x023B, 1}, {0x023D, 0x023D, 0x019A - 0x023D},
    {0x023E, 0x023E, 0x2C66 - 0x023E}, {0x0241, 0x0241, 1}, {0x0243, 0x0243, 0x0180 - 0x0243},
    {0x0244, 0x0244, 0x0289 - 0x0244}, {0x0245, 0x0245, 0x028C - 0x0245}, {0x0246, 0x024F, 1, kPairs},
    // Greek
    {0x0345, 0x0345, 0x03B9 - 0x0345}, {0x0370, 0x0373, 1, kPairs}, {0x0376, 0x0376, 1},
    {0x037F, 0x037F, 0x03F3 - 0x037F}, {0x0386, 0x0386, 0x03AC - 0x0386},
    {0x0388, 0x038A, 0x03AD - 0x0388}, {0x038C, 0x038C, 0x03CC - 0x038C},
    {0x038E, 0x038F, 0x03CD - 0x038E}, {0x0391, 0x03A1, 32}, {0x03A3, 0x03AB, 32},
    {0x03C2, 0x03C2, 1}, {0x03CF, 0x03CF, 0x03D7 - 0x03CF}, {0x03D0, 0x03D0, 0x03B2 - 0x03D0},
    {0x03D1, 0x03D1, 0x03B8 - 0x03D1}, {0x03D5, 0x03D5, 0x03C6 - 0x03D5},
    {0x03D6, 0x03D6, 0x03C0 - 0x03D6}, {0x03D8, 0x03EF, 1, kPairs}, {0x03F0, 0x03F0, 0x03BA - 0x03F0},
    {0x03F1, 0x03F1, 0x03C1 - 0x03F1}, {0x03F4, 0x03F4, 0x03B8 - 0x03F4},
    {0x03F5, 0x03F5, 0x03B5 - 0x03F5}, {0x03F7, 0x03F7, 1}, {0x03F9, 0x03F9, 0x03F2 - 0x03F9},
    {0x03FA, 0x03FA, 1}, {0x03FD, 0x03FF, 0x037B - 0x03FD},
    // Cyrillic and its supplement
    {0x0400, 0x040F, 80}, {0x0410, 0x042F, 32}, {0x0460, 0x0481, 1, kPairs}, {0x048A, 0x04BF, 1, kPairs},
    {0x04C0, 0x04C0, 15}, {0x04C1, 0x04CE, 1, kPairs}, {0x04D0, 0x052F, 1, kPairs},
    // Armenian
    {0x0531, 0x0556, 48},
    // Latin Extended Additional (Vietnamese, Welsh...)
    {0x1E00, 0x1E95, 1, kPairs}, {0x1E9B, 0x1E9B, 0x1E61 - 0x1E9B}, {0x1E9E, 0x1E9E, 0x00DF - 0x1E9E},
    {0x1EA0, 0x1EFF, 1, kPairs},
    // Fullwidth Latin, as an East Asian keyboard types it
    {0xFF21, 0xFF3A, 32},
});
// clang-format on

constexpr bool inOrder() {
    // Runs must be sorted and share no character, or folded() could settle on the wrong one. A row
    // added out of place stops the build.
    for (std::size_t place = 1; place < kFoldings.size(); ++place) {
        if (kFoldings.at(place).first <= kFoldings.at(place - 1).last) {
            return false;
        }
    }
    return true;
}
static_assert(inOrder(), "the foldings are looked up by halving");

char32_t folded(char32_t character) {
    // Finds the first run starting after the character; the run before that is the one that can
    // hold it. "Z", 0x5A, falls in the run from 0x41, and adding 32 gives 0x7A, "z".
    const auto* after = std::ranges::upper_bound(kFoldings, character, {}, &Folding::first);
    if (after == kFoldings.begin()) {
        return character;
    }
    const Folding& folding = *(after - 1);
    // In a Pairs run an odd distance from the first means a small letter already: 0x0100 moves to
    // 0x0101, which itself stays.
    if (character > folding.last ||
        (folding.run == Run::Pairs && (character - folding.first) % 2 != 0)) {
        return character;
    }
    return static_cast<char32_t>(static_cast<std::int32_t>(character) + folding.shift);
}

} // namespace

std::string trimmedName(std::string_view name) {
    std::size_t first = 0;
    while (first < name.size() && isWhiteSpace(decodeAt(name, first).character)) {
        first += decodeAt(name, first).bytes;
    }
    std::size_t end = name.size();
    // A name of blanks alone has brought `first` to the end by now, so this loop does not start
    // and the result is empty.
    while (end > first && isWhiteSpace(decodeAt(name, startBefore(name, end)).character)) {
        end = startBefore(name, end);
    }
    return std::string(name.substr(first, end - first));
}

std::size_t characterCount(std::string_view text) {
    // "Ánna" has 5 bytes, one of them a continuation, so it counts 4.
    return static_cast<std::size_t>(
        std::ranges::count_if(text, [](char byte) { return !isContinuation(byte); }));
}

NameProblem nameProblem(std::string_view trimmed) {
    if (trimmed.empty()) {
        return NameProblem::Empty;
    }
    // Exactly kLongestName characters still pass.
    return characterCount(trimmed) > kLongestName ? NameProblem::TooLong : NameProblem::None;
}

std::string foldedName(std::string_view name) {
    std::string result;
    // A first guess, not a limit: 0x023A takes two bytes, its fold 0x2C65 three.
    result.reserve(name.size());
    for (std::size_t offset = 0; offset < name.size();) {
        const Decoded decoded = decodeAt(name, offset);
        // Encoding such a byte would change it: a lone 0xE9 would become C3 A9 and match a name
        // that really has "é".
        if (decoded.bytes == 1 && decoded.character >= kContinuation) {
            result += name[offset]; // not UTF-8: kept as it is
        } else {
            append(result, folded(decoded.character));
        }
        offset += decoded.bytes;
    }
    return result;
}

} // namespace tonalith::record
