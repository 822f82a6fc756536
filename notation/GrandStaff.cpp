/*
 * Turns a key signature and chords into plain data for drawing a grand staff, and that data into
 * sentences. engraveGrandStaff writes the signature for both staves, then engraves each chord
 * staff by staff: engravedNote settles what a note needs by itself, then engraveStaffPair what
 * depends on the staff's other voice. Voices are indexed from the soprano down, and the same index
 * serves as the Voice value. describeGrandStaff reads only the finished display.
 */
#include "notation/GrandStaff.h"

#include "notation/ChordSpelling.h"
#include "notation/Engraving.h"

#include <cstdlib>
#include <stdexcept>

namespace tonalith {

namespace {

using enum Letter;

// The order in which a key signature adds its sharps, and its flats.
constexpr std::array<Letter, kMostSignatureSigns> kSharpOrder = {F, C, G, D, A, E, B};
constexpr std::array<Letter, kMostSignatureSigns> kFlatOrder = {B, E, A, D, G, C, F};

// Where the theory books write each sign on the treble staff. The bass staff writes the same
// pattern a third lower.
constexpr std::array<std::int8_t, kMostSignatureSigns> kTrebleSharpSteps = {8, 5, 9, 6, 3, 7, 4};
// Entry by entry the places of kFlatOrder's letters: B on the middle line at 4, then E at 7. The
// two tables must change together.
constexpr std::array<std::int8_t, kMostSignatureSigns> kTrebleFlatSteps = {4, 7, 3, 6, 2, 5, 1};
// The bass staff's bottom line is G instead of E, so F, at step 8 on the treble staff, stands at 6
// on the bass staff.
constexpr int kBassBelowTreble = 2;

// The letters counted from C0 of each staff's bottom line: E4 and G2.
constexpr int kTrebleBottomLine = 4 * kLetterCount + letterIndex(E);
constexpr int kBassBottomLine = 2 * kLetterCount + letterIndex(G);

constexpr int kLowestStepOnStaff = kBottomLineStep;
constexpr int kHighestStepOnStaff = kTopLineStep;

// Each staff holds two voices: the upper with its stem up, the lower with its stem down.
struct StaffVoices {
    Clef clef;
    std::size_t upper;
    std::size_t lower;
};
constexpr std::array<StaffVoices, 2> kStaves = {{{Clef::Treble, 0, 1}, {Clef::Bass, 2, 3}}};

// Runs before the seven-entry tables are indexed by the number of signs.
void checkSignature(int signature) {
    if (std::abs(signature) > kMostSignatureSigns) {
        throw std::invalid_argument("a key signature has at most seven signs");
    }
}

// How far an accidental reaches above and below its note's middle, in quarter staff spaces
// growing downwards. A flat's stem rises well above its bowl; a sharp or a natural reaches a
// third each way, so that two of them a seventh apart share a column and a sixth does not.
constexpr int kQuartersPerStep = 2;
// The flat's reach is uneven, so it matters which sign is on top: a flat above a sharp can share
// its column from five steps apart, a sharp above a flat only from seven.
constexpr SignReach kFlatReach{-8, 3, 1};
constexpr SignReach kDoubleSharpReach{-2, 2, 1};
constexpr SignReach kUprightReach{-6, 6, 1};

SignReach reachOf(const EngravedNote& note) {
    // Steps grow upwards but reaches grow downwards, hence the minus: a sharp at step 4 has its
    // middle at -8 and reaches from -14 to -2. The note must have an accidental.
    const int middle = -kQuartersPerStep * note.step;
    const SignReach reach = *note.accidental < 0    ? kFlatReach
                            : *note.accidental == 2 ? kDoubleSharpReach
                                                    : kUprightReach;
    return {middle + reach.top, middle + reach.bottom, reach.width};
}

EngravedNote engravedNote(Voice voice, const WrittenPitch& pitch, Clef clef, StemDirection stem,
                          int signature) {
    EngravedNote note;
    note.voice = voice;
    note.pitch = pitch;
    note.clef = clef;
    note.step = staffStep(pitch, clef);
    note.stem = stem;
    // A stem up from step -4 would end at 3, short of the middle line, so it is lengthened to 4.
    note.stemEndStep = stem == StemDirection::Up
                           ? std::max(note.step + kStemSteps, kMiddleLineStep)
                           : std::min(note.step - kStemSteps, kMiddleLineStep);
    // Only the signature is compared, so no sign carries over from an earlier chord. In three
    // flats E flat matches and gets none, while E natural, 0 against -1, gets a natural, stored as
    // 0.
    if (signatureAlteration(signature, pitch.note.letter) != pitch.note.alteration) {
        note.accidental = pitch.note.alteration;
    }
    // With the bottom line at step 0, middle C on the treble staff, at -2, gets one line; the D at
    // -1 gets none, as the division drops the half.
    note.ledgerLinesBelow = std::max(0, (kLowestStepOnStaff - note.step) / 2);
    note.ledgerLinesAbove = std::max(0, (note.step - kHighestStepOnStaff) / 2);
    return note;
}

// Seconds and unisons between the two voices of a staff, then the columns of their signs.
void engraveStaffPair(EngravedNote& upper, EngravedNote& lower) {
    const int apart = std::abs(upper.step - lower.step);
    // Equal means the same letter, alteration and octave: E flat against E natural shares a step
    // but not a head, and is pushed aside below. The lower sign has to go before the columns are
    // chosen, or the shared head would carry two.
    if (upper.pitch == lower.pitch) {
        lower.headShared = true;
        lower.accidental.reset();
    } else if (apart <= 1) {
        upper.headPushedRight = true;
    }
    ChordSigns signs;
    // Slot 0 is the lower voice's because ChordSigns counts from the bottom up. placeSigns begins
    // at the top, so an upper sign takes column 0, and the lower one joins it there or moves to
    // column 1.
    if (lower.accidental) {
        signs.at(0) = reachOf(lower);
    }
    if (upper.accidental) {
        signs.at(1) = reachOf(upper);
    }
    const SignColumns columns = placeSigns(signs);
    lower.accidentalColumn = columns.at(0);
    upper.accidentalColumn = columns.at(1);
}

EngravedChord engravedChord(const FourVoiceChord& parts, int signature) {
    EngravedChord chord;
    for (const StaffVoices& staff : kStaves) {
        EngravedNote& upper = chord.notes.at(staff.upper);
        EngravedNote& lower = chord.notes.at(staff.lower);
        upper = engravedNote(static_cast<Voice>(staff.upper), parts.at(staff.upper), staff.clef,
                             StemDirection::Up, signature);
        lower = engravedNote(static_cast<Voice>(staff.lower), parts.at(staff.lower), staff.clef,
                             StemDirection::Down, signature);
        engraveStaffPair(upper, lower);
    }
    return chord;
}

void appendItem(std::string& list, std::string_view item) {
    if (!list.empty()) {
        list += ", ";
    }
    list += item;
}

std::string describeSignature(const GrandStaffDisplay& display, const SpokenWords& words,
                              const ChoraleWords& chorale) {
    // Both staves carry the same signs, so the treble's speak for both.
    if (display.trebleSignature.empty()) {
        return std::string(chorale.noKeySignature) + '.';
    }
    std::string signs;
    for (const SignatureSign& sign : display.trebleSignature) {
        appendItem(signs, spokenNote({sign.letter, sign.alteration}, words));
    }
    return std::string(chorale.keySignature) + ' ' + signs + '.';
}

std::string describeChord(const EngravedChord& chord, const SpokenWords& words,
                          const ChoraleWords& chorale) {
    std::string voices;
    for (const EngravedNote& note : chord.notes) {
        const auto voice = static_cast<std::size_t>(note.voice);
        appendItem(voices, std::string(chorale.voices.at(voice)) + ' ' +
                               spokenNote(note.pitch.note, words));
    }
    if (chord.current) {
        voices += ' ';
        voices += chorale.current;
    }
    return voices + '.';
}

} // namespace

int signatureAlteration(int signature, Letter letter) {
    checkSignature(signature);
    const auto& order = signature > 0 ? kSharpOrder : kFlatOrder;
    // Signature 0 skips the loop and leaves every letter natural; -3 looks at B, E and A only.
    for (int sign = 0; sign < std::abs(signature); ++sign) {
        if (order.at(static_cast<std::size_t>(sign)) == letter) {
            return signature > 0 ? 1 : -1;
        }
    }
    return 0;
}

std::vector<SignatureSign> signatureSigns(int signature, Clef clef) {
    checkSignature(signature);
    const bool sharps = signature > 0;
    const auto& letters = sharps ? kSharpOrder : kFlatOrder;
    const auto& steps = sharps ? kTrebleSharpSteps : kTrebleFlatSteps;
    const int lower = clef == Clef::Bass ? kBassBelowTreble : 0;
    std::vector<SignatureSign> signs;
    // For -2 on the bass staff this gives B at 4 - 2 = 2 and E at 7 - 2 = 5.
    for (std::size_t sign = 0; sign < static_cast<std::size_t>(std::abs(signature)); ++sign) {
        signs.push_back({letters.at(sign), static_cast<std::int8_t>(sharps ? 1 : -1),
                         static_cast<std::int8_t>(steps.at(sign) - lower)});
    }
    return signs;
}

int staffStep(const WrittenPitch& pitch, Clef clef) {
    // The alteration does not move a note. Middle C counts 28 letters from C0, which is step -2 on
    // the treble staff and 10 on the bass staff.
    const int letters = pitch.octave * kLetterCount + letterIndex(pitch.note.letter);
    return letters - (clef == Clef::Treble ? kTrebleBottomLine : kBassBottomLine);
}

GrandStaffDisplay engraveGrandStaff(int signature, std::span<const FourVoiceChord> chords,
                                    std::optional<std::size_t> current) {
    GrandStaffDisplay display;
    display.signature = signature;
    display.trebleSignature = signatureSigns(signature, Clef::Treble);
    display.bassSignature = signatureSigns(signature, Clef::Bass);
    display.chords.reserve(chords.size());
    for (std::size_t index = 0; index < chords.size(); ++index) {
        EngravedChord& chord = display.chords.emplace_back(engravedChord(chords[index], signature));
        // An empty current equals no index, and one past the end is never reached; either way no
        // chord is marked.
        chord.current = current == index;
    }
    return display;
}

std::string describeGrandStaff(const GrandStaffDisplay& display, const SpokenWords& words,
                               const ChoraleWords& chorale) {
    std::string description = describeSignature(display, words, chorale);
    for (const EngravedChord& chord : display.chords) {
        description += ' ';
        description += describeChord(chord, words, chorale);
    }
    return description;
}

} // namespace tonalith
