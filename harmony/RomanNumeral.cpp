/*
 * Builds the triads or seventh chords of a key, finds which of them a given chord is, and writes
 * them as Roman numerals or chord symbols. chordsOfKey goes through the mode's table of degrees
 * and stacks thirds on each with chordOn, which finds the chord's kind by comparing spellings.
 * nameInKey searches that same list, first for the chord as spelled and then for the chords that
 * sound like it. numeralText joins numeral, sign and figures from constant tables. Nothing is
 * cached, so each search builds the key's chords again.
 */
#include "harmony/RomanNumeral.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace tonalith {

namespace {

// What a numeral's case and sign say of its kind.
struct NumeralQuality {
    ChordKind kind;
    bool upperCase;
    std::string_view sign;
};

// The degree sign, U+00B0, and the o with a stroke, U+00F8, in UTF-8: every font has both.
constexpr std::string_view kDiminishedSign = "\u00B0";
constexpr std::string_view kHalfDiminishedSign = "\u00F8";

// Major and Seventh share their case and sign, as do Minor and MinorSeventh; the figures tell them
// apart, as in V and V7.
constexpr auto kQualities = std::to_array<NumeralQuality>({
    {ChordKind::Major, true, ""},
    {ChordKind::Minor, false, ""},
    {ChordKind::Augmented, true, "+"},
    {ChordKind::Diminished, false, kDiminishedSign},
    {ChordKind::Seventh, true, ""},
    {ChordKind::MajorSeventh, true, "M"},
    {ChordKind::MinorSeventh, false, ""},
    {ChordKind::HalfDiminishedSeventh, false, kHalfDiminishedSign},
    {ChordKind::DiminishedSeventh, false, kDiminishedSign},
});

constexpr std::array<std::string_view, kDegreesPerScale> kUpperNumerals = {"I", "II", "III", "IV",
                                                                           "V", "VI", "VII"};
constexpr std::array<std::string_view, kDegreesPerScale> kLowerNumerals = {"i", "ii", "iii", "iv",
                                                                           "v", "vi", "vii"};

// Both rows of figures are indexed by inversion, from root position up.
constexpr std::array<std::string_view, 3> kTriadFigures = {"", "6", "6/4"};
constexpr std::array<std::string_view, 4> kSeventhFigures = {"7", "6/5", "4/3", "4/2"};

// Figures printed: those over the slash raised, those under it lowered.
constexpr std::array<std::string_view, 10> kRaisedDigits = {"\u2070", "\u00B9", "\u00B2", "\u00B3",
                                                            "\u2074", "\u2075", "\u2076", "\u2077",
                                                            "\u2078", "\u2079"};
constexpr std::array<std::string_view, 10> kLoweredDigits = {"\u2080", "\u2081", "\u2082", "\u2083",
                                                             "\u2084", "\u2085", "\u2086", "\u2087",
                                                             "\u2088", "\u2089"};

void appendPrintedFigures(std::string& text, std::string_view figures) {
    // Digits are raised until a slash, which is not written itself, switches the rest to lowered:
    // "6/4" gives a raised 6 and a lowered 4, while "7" is only raised. Figures may hold nothing
    // but digits and slashes, as any other character falls outside the ten entries.
    const auto* digits = &kRaisedDigits;
    for (const char figure : figures) {
        if (figure == '/') {
            digits = &kLoweredDigits;
        } else {
            text.append(digits->at(static_cast<std::size_t>(figure - '0')));
        }
    }
}

const NumeralQuality& qualityOf(ChordKind kind) {
    const auto* quality = std::ranges::find(kQualities, kind, &NumeralQuality::kind);
    if (quality == kQualities.end()) {
        throw std::invalid_argument("no Roman numeral names this kind of chord");
    }
    return *quality;
}

std::string_view figuresOf(ChordKind kind, Inversion inversion) {
    // Three tones select the triad figures, any other count the seventh chord's. A triad has no
    // third inversion, so it must not be passed with one.
    const auto& figures = rowOf(kind).toneCount == kTriadFigures.size()
                              ? std::span<const std::string_view>(kTriadFigures)
                              : std::span<const std::string_view>(kSeventhFigures);
    return figures[indexOf(inversion)];
}

// Which seventh a chord takes in a minor key: the signature's, or the raised leading tone.
enum class SeventhDegree : std::uint8_t { OfSignature, Raised };

struct DegreeChord {
    int degree;
    SeventhDegree seventh;
};

constexpr auto kMajorDegreeChords = std::to_array<DegreeChord>({
    {1, SeventhDegree::OfSignature},
    {2, SeventhDegree::OfSignature},
    {3, SeventhDegree::OfSignature},
    {4, SeventhDegree::OfSignature},
    {5, SeventhDegree::OfSignature},
    {6, SeventhDegree::OfSignature},
    {7, SeventhDegree::OfSignature},
});
// The fifth and seventh degrees take the raised seventh, which in A minor gives E, G sharp, B and
// G sharp, B, D. The seventh degree also has a chord on the signature's G. The raised one must
// stay first, since a search by degree alone stops at the first match.
constexpr auto kMinorDegreeChords = std::to_array<DegreeChord>({
    {1, SeventhDegree::OfSignature},
    {2, SeventhDegree::OfSignature},
    {3, SeventhDegree::OfSignature},
    {4, SeventhDegree::OfSignature},
    {5, SeventhDegree::Raised},
    {6, SeventhDegree::OfSignature},
    {7, SeventhDegree::Raised},
    {7, SeventhDegree::OfSignature},
});

std::span<const DegreeChord> degreeChords(Mode mode) {
    return mode == Mode::Major ? std::span<const DegreeChord>(kMajorDegreeChords)
                               : std::span<const DegreeChord>(kMinorDegreeChords);
}

SpelledNote scaleNote(const Key& key, int degree, SeventhDegree seventh) {
    // Stacked thirds run past the seventh degree, so the count wraps round: 9 becomes 2 and 11
    // becomes 4. The raised tone is chosen after wrapping, so it applies wherever degree 7 falls
    // in the chord.
    const int wrapped = (degree - 1) % kDegreesPerScale + 1;
    if (wrapped == kDegreesPerScale && seventh == SeventhDegree::Raised) {
        return leadingTone(key);
    }
    return degreeOf(key, wrapped);
}

SpelledTones spelledAbove(SpelledNote root, const ChordKindRow& row) {
    SpelledTones tones;
    // A triad leaves the fourth place empty, so that comparing whole sets of tones also tells a
    // triad from a seventh chord on the same root.
    std::ranges::transform(row.chordTones(), tones.begin(),
                           [root](Interval tone) { return std::optional(above(root, tone)); });
    return tones;
}

// The kind whose tones, spelled up from the root, are these.
std::optional<ChordKind> kindSpelledAs(const SpelledTones& tones) {
    // The first tone must be set, as each kind is spelled from it and compared in full.
    const auto* row = std::ranges::find_if(kChordKinds, [&tones](const ChordKindRow& row) {
        return spelledAbove(*tones.front(), row) == tones;
    });
    return row == kChordKinds.end() ? std::nullopt : std::optional(row->kind);
}

constexpr std::size_t toneCountOf(ChordSize size) {
    return size == ChordSize::Triad ? 3 : kMaxChordTones;
}

// Every other note of the scale up from the degree, as many as the chord has tones.
ChordInKey chordOn(const Key& key, const DegreeChord& degreeChord, ChordSize size) {
    ChordInKey chord;
    const std::size_t count = toneCountOf(size);
    for (std::size_t tone = 0; tone < count; ++tone) {
        // The fifth degree of A minor as a seventh chord asks for degrees 5, 7, 9 and 11, which
        // come out as E, G sharp, B and D, a dominant seventh.
        chord.tones.at(tone) =
            scaleNote(key, degreeChord.degree + 2 * static_cast<int>(tone), degreeChord.seventh);
    }
    // Thirds stacked from a major or minor scale always make a kind of the table.
    chord.numeral = {static_cast<std::uint8_t>(degreeChord.degree),
                     kindSpelledAs(chord.tones).value(), Inversion::Root};
    return chord;
}

std::optional<ChordInKey> keyChordOf(const Chord& chord, const Key& key) {
    const ChordSize size =
        rowOf(chord.kind).toneCount == kMaxChordTones ? ChordSize::Seventh : ChordSize::Triad;
    const ChordsOfKey chords = chordsOfKey(key, size);
    // The loop takes each chord by value, so the inversion can be set on the copy to be returned.
    // The key's chords are all in root position, which is why only root and kind are compared and
    // the inversion is carried over from the chord asked about.
    for (ChordInKey found : chords.found()) {
        if (found.chord().root == chord.root && found.numeral.kind == chord.kind) {
            found.numeral.inversion = chord.inversion;
            return found;
        }
    }
    return std::nullopt;
}

} // namespace

std::string numeralText(const RomanNumeral& numeral, Lettering lettering) {
    const NumeralQuality& quality = qualityOf(numeral.kind);
    const auto& numerals = quality.upperCase ? kUpperNumerals : kLowerNumerals;
    // Degrees count from 1 and the array from 0. A degree of 0 wraps to a huge index, which at()
    // rejects with an exception, as it does one above 7.
    std::string text(numerals.at(numeral.degree - 1U));
    text.append(quality.sign);
    const std::string_view figures = figuresOf(numeral.kind, numeral.inversion);
    if (lettering == Lettering::Printed) {
        appendPrintedFigures(text, figures);
        return text;
    }
    return text.append(figures);
}

ChordsOfKey chordsOfKey(const Key& key, ChordSize size) {
    ChordsOfKey chords;
    for (const DegreeChord& degreeChord : degreeChords(key.mode())) {
        // Chords keep the order of the degree table, which callers that take the first match rely
        // on.
        chords.chords.at(chords.count++) = chordOn(key, degreeChord, size);
    }
    return chords;
}

std::optional<ChordInKey> nameInKey(const Chord& chord, const Key& key) {
    // The chord's own spelling goes first, so a chord that belongs to the key as written is never
    // renamed.
    if (auto named = keyChordOf(chord, key)) {
        return named;
    }
    const ChordsAlike alike = chordsSoundingAs(chord);
    // The first chord alike that belongs to the key wins. The result then has that chord's root
    // and inversion, which may differ from those passed in.
    for (const Chord& other : alike.found()) {
        if (auto named = keyChordOf(other, key)) {
            return named;
        }
    }
    return std::nullopt;
}

std::string chordSymbolInKey(const ChordInKey& chord, NoteNaming naming, Lettering lettering) {
    // Only an inverted chord passes a bass note: C major in first inversion gives C as root and E
    // as bass.
    const std::string_view bass = chord.numeral.inversion == Inversion::Root
                                      ? std::string_view{}
                                      : noteName(chord.bass(), naming, lettering);
    return chordSymbol(noteName(chord.root(), naming, lettering), chord.numeral.kind, bass);
}

} // namespace tonalith
