#include "harmony/PartWriting.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <limits>

namespace tonalith {

namespace {

constexpr int kMiddleC = 60;
constexpr int kFirstSoprano = kMiddleC + kSemitonesPerOctave; // C5, where the soprano starts from
constexpr int kWidestUpperGap = kSemitonesPerOctave;
constexpr int kPerfectFifthSemitones = 7;

// Octaves numbered so that middle C is C4; MIDI counts C0 as 12.
constexpr int kMidiOctaveOffset = 1;
// The bottom line of the staff, E4, counted in letters up from C0.
constexpr int kBottomLineLetters = 4 * kLetterCount + 2;

struct VoiceRange {
    int lowest = 0;
    int highest = 0;
};

constexpr std::array<VoiceRange, kVoiceCount> kRanges = {{
    {60, 79}, // soprano: C4-G5
    {55, 74}, // alto: G3-D5
    {48, 67}, // tenor: C3-G4
    {40, 60}, // bass: E2-C4
}};

constexpr std::size_t kBassIndex = static_cast<std::size_t>(Voice::Bass);
constexpr std::size_t kUpperVoices = kBassIndex;
constexpr std::size_t kToneRoles = 4;

// What a broken preference costs, in semitones of movement.
constexpr int kStrongPreference = 2 * kSemitonesPerOctave;
constexpr int kCommonToneLeft = 1;
constexpr int kFifthLeftOut = 1;
// An inverted triad's doubled tone, by role: the root, else the fifth, else the third.
constexpr std::array<int, kToneRoles> kDoublingCost = {0, 2, 1, 0};

// The six pairs of voices, and for each set of voices that move (a bit for each), the
// pairs (a bit for each) in which both move.
constexpr std::size_t kPairCount = 6;
constexpr std::array<std::array<std::size_t, 2>, kPairCount> kPairs = {
    {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}};
constexpr std::size_t kMoveSets = 1U << kVoiceCount;

constexpr std::array<std::uint8_t, kMoveSets> pairsBothMoving() {
    std::array<std::uint8_t, kMoveSets> pairs{};
    for (std::size_t moved = 0; moved < kMoveSets; ++moved) {
        for (std::size_t pair = 0; pair < kPairCount; ++pair) {
            const std::size_t both = (1U << kPairs.at(pair)[0]) | (1U << kPairs.at(pair)[1]);
            if ((moved & both) == both) {
                pairs.at(moved) |= static_cast<std::uint8_t>(1U << pair);
            }
        }
    }
    return pairs;
}
constexpr std::array<std::uint8_t, kMoveSets> kPairsBothMoving = pairsBothMoving();

std::size_t roleIndex(ChordTone tone) {
    return static_cast<std::size_t>(tone);
}

// A cost compared first by its score (the upper voices' movement and the preferences
// broken), then by its tie-break.
struct Cost {
    int score = 0;
    int tieBreak = 0;

    friend Cost operator+(Cost left, Cost right) {
        return {left.score + right.score, left.tieBreak + right.tieBreak};
    }
    friend bool operator<(Cost left, Cost right) {
        return left.score != right.score ? left.score < right.score
                                         : left.tieBreak < right.tieBreak;
    }
};

constexpr Cost kUnreachable{std::numeric_limits<int>::max() / 2, 0};

// One way to voice a chord, with what its transitions need to know of it.
struct Candidate {
    std::array<int, kVoiceCount> midi{};
    std::array<ChordTone, kVoiceCount> tone{};
    std::uint8_t fifthPairs = 0;   // pairs a perfect fifth apart, give or take octaves
    std::uint8_t octavePairs = 0;  // pairs a unison or octaves apart
    std::uint8_t leadingTones = 0; // upper voices on the leading tone
    std::uint8_t sevenths = 0;     // voices on the seventh
    std::uint16_t upperPitchClasses = 0;
    int ownCost = 0; // the doubling, or the fifth left out
};

// A chord's tones by role, and what its part writing needs of them.
struct ChordTones {
    std::array<std::optional<SpelledNote>, kToneRoles> byRole;
    ChordTone bass = ChordTone::Root;
    std::optional<ChordTone> leadingTone;

    [[nodiscard]] bool hasSeventh() const { return byRole.back().has_value(); }
    [[nodiscard]] PitchClass pitchClass(ChordTone tone) const {
        return byRole.at(roleIndex(tone))->pitchClass();
    }
};

ChordTones tonesOf(const ProgressionChord& chord, const std::optional<SpelledNote>& leadingTone) {
    ChordTones tones{{chord.root, chord.third, chord.fifth, chord.seventh}, chord.bass, {}};
    for (std::size_t role = 0; role < kToneRoles; ++role) {
        if (leadingTone && tones.byRole.at(role) &&
            tones.byRole.at(role)->pitchClass() == leadingTone->pitchClass()) {
            tones.leadingTone = static_cast<ChordTone>(role);
        }
    }
    return tones;
}

std::uint16_t pitchClassBit(int midiNote) {
    return static_cast<std::uint16_t>(
        1U << static_cast<unsigned>(pitchClassOfMidi(midiNote).semitonesAboveC()));
}

struct VoiceNote {
    int midi = 0;
    ChordTone tone = ChordTone::Root;
};

// Every note of the chord's tones in a voice's range, from the lowest up, written over
// `notes`.
void notesInRange(const ChordTones& tones, Voice voice, std::vector<VoiceNote>& notes) {
    const VoiceRange range = kRanges.at(static_cast<std::size_t>(voice));
    notes.clear();
    for (int midi = range.lowest; midi <= range.highest; ++midi) {
        for (std::size_t role = 0; role < kToneRoles; ++role) {
            const auto tone = static_cast<ChordTone>(role);
            const bool allowed = voice != Voice::Bass || tone == tones.bass;
            if (allowed && tones.byRole.at(role) &&
                tones.pitchClass(tone) == pitchClassOfMidi(midi)) {
                notes.push_back({midi, tone});
            }
        }
    }
}

std::optional<int> seventhChordCost(const std::array<int, kToneRoles>& count) {
    const auto counted = [&count](ChordTone tone) { return count.at(roleIndex(tone)); };
    if (counted(ChordTone::Third) != 1 || counted(ChordTone::Seventh) != 1) {
        return std::nullopt;
    }
    if (counted(ChordTone::Fifth) == 1 && counted(ChordTone::Root) == 1) {
        return 0;
    }
    if (counted(ChordTone::Fifth) == 0 && counted(ChordTone::Root) == 2) {
        return kFifthLeftOut;
    }
    return std::nullopt;
}

// Four voices on three tones: one of them doubled.
std::optional<int> triadCost(const ChordTones& tones, const std::array<int, kToneRoles>& count) {
    const std::array<ChordTone, 3> triadTones = {ChordTone::Root, ChordTone::Third,
                                                 ChordTone::Fifth};
    std::optional<ChordTone> doubled;
    for (const ChordTone tone : triadTones) {
        const int times = count.at(roleIndex(tone));
        if (times == 0) {
            return std::nullopt;
        }
        doubled = times == 2 ? tone : doubled;
    }
    // A root-position triad doubles its root, save a diminished triad on the leading tone,
    // which may not.
    if (tones.bass == ChordTone::Root && tones.leadingTone != ChordTone::Root) {
        return doubled == ChordTone::Root ? std::optional<int>(0) : std::nullopt;
    }
    return kDoublingCost.at(roleIndex(*doubled));
}

// What the voicing's doubling costs, or none when the rules do not allow it.
std::optional<int> doublingCost(const ChordTones& tones, const std::array<int, kToneRoles>& count) {
    if (tones.leadingTone && count.at(roleIndex(*tones.leadingTone)) > 1) {
        return std::nullopt;
    }
    return tones.hasSeventh() ? seventhChordCost(count) : triadCost(tones, count);
}

std::uint8_t pairsApart(const std::array<int, kVoiceCount>& midi, bool fifths) {
    std::uint8_t pairs = 0;
    for (std::size_t pair = 0; pair < kPairCount; ++pair) {
        const int apart =
            (midi.at(kPairs.at(pair)[0]) - midi.at(kPairs.at(pair)[1])) % kSemitonesPerOctave;
        if (apart == (fifths ? kPerfectFifthSemitones : 0)) {
            pairs |= static_cast<std::uint8_t>(1U << pair);
        }
    }
    return pairs;
}

std::optional<Candidate> candidate(const ChordTones& tones,
                                   const std::array<VoiceNote, kVoiceCount>& notes) {
    std::array<int, kToneRoles> count{};
    Candidate voicing;
    for (std::size_t voice = 0; voice < kVoiceCount; ++voice) {
        const VoiceNote& note = notes.at(voice);
        ++count.at(roleIndex(note.tone));
        voicing.midi.at(voice) = note.midi;
        voicing.tone.at(voice) = note.tone;
        const auto bit = static_cast<std::uint8_t>(1U << voice);
        if (voice < kUpperVoices) {
            voicing.upperPitchClasses |= pitchClassBit(note.midi);
            if (note.tone == tones.leadingTone) {
                voicing.leadingTones |= bit;
            }
        }
        if (note.tone == ChordTone::Seventh) {
            voicing.sevenths |= bit;
        }
    }
    const std::optional<int> cost = doublingCost(tones, count);
    if (!cost) {
        return std::nullopt;
    }
    voicing.ownCost = *cost;
    voicing.fifthPairs = pairsApart(voicing.midi, true);
    voicing.octavePairs = pairsApart(voicing.midi, false);
    return voicing;
}

bool spaced(const VoiceNote& upper, const VoiceNote& lower, bool withinOctave) {
    return upper.midi >= lower.midi &&
           (!withinOctave || upper.midi - lower.midi <= kWidestUpperGap);
}

struct VoiceNotes {
    std::vector<VoiceNote> soprano;
    std::vector<VoiceNote> alto;
    std::vector<VoiceNote> tenor;
    std::vector<VoiceNote> bass;
};

// The voicings under a soprano and an alto, from the lowest tenor and bass up.
void addLowerVoices(const ChordTones& tones, const VoiceNotes& notes, const VoiceNote& soprano,
                    const VoiceNote& alto, std::vector<Candidate>& voicings) {
    for (const VoiceNote& tenor : notes.tenor) {
        if (!spaced(alto, tenor, true)) {
            continue;
        }
        for (const VoiceNote& bass : notes.bass) {
            if (!spaced(tenor, bass, false)) {
                continue;
            }
            if (auto voicing = candidate(tones, {soprano, alto, tenor, bass})) {
                voicings.push_back(*voicing);
            }
        }
    }
}

// Every voicing of the chord that keeps the ranges, the order of the voices, their spacing
// and the doubling rules, from the lowest soprano up, written over `voicings`; `notes` is
// working storage.
void candidates(const ChordTones& tones, VoiceNotes& notes, std::vector<Candidate>& voicings) {
    notesInRange(tones, Voice::Soprano, notes.soprano);
    notesInRange(tones, Voice::Alto, notes.alto);
    notesInRange(tones, Voice::Tenor, notes.tenor);
    notesInRange(tones, Voice::Bass, notes.bass);
    voicings.clear();
    for (const VoiceNote& soprano : notes.soprano) {
        for (const VoiceNote& alto : notes.alto) {
            if (spaced(soprano, alto, true)) {
                addLowerVoices(tones, notes, soprano, alto, voicings);
            }
        }
    }
}

// What the rules ask of the move from one chord to the next.
struct Move {
    bool leadingToneRises = false;
    std::optional<ChordTone> seventhFallsTo;
    int seventhFall = 0; // semitones
    std::uint16_t commonPitchClasses = 0;
};

std::uint16_t pitchClassesOf(const ChordTones& tones) {
    std::uint16_t pitchClasses = 0;
    for (const std::optional<SpelledNote>& tone : tones.byRole) {
        if (tone) {
            pitchClasses |= pitchClassBit(tone->pitchClass().semitonesAboveC());
        }
    }
    return pitchClasses;
}

// The next chord's tone a step below the seventh: the letter below, a semitone or two down.
std::optional<ChordTone> stepBelow(SpelledNote seventh, const ChordTones& next, int& fall) {
    for (std::size_t role = 0; role < kToneRoles; ++role) {
        const std::optional<SpelledNote>& tone = next.byRole.at(role);
        if (tone && tone->letter == letterAbove(seventh.letter, -1)) {
            fall = semitonesUp(tone->pitchClass(), seventh.pitchClass());
            if (fall == 1 || fall == 2) {
                return static_cast<ChordTone>(role);
            }
        }
    }
    return std::nullopt;
}

Move moveBetween(const ChordTones& from, const ChordTones& next) {
    Move move;
    const bool dominant =
        from.leadingTone == ChordTone::Root || from.leadingTone == ChordTone::Third;
    move.leadingToneRises =
        dominant && next.pitchClass(ChordTone::Root) == from.pitchClass(*from.leadingTone) + 1;
    if (from.hasSeventh()) {
        move.seventhFallsTo = stepBelow(*from.byRole.back(), next, move.seventhFall);
    }
    move.commonPitchClasses = pitchClassesOf(from) & pitchClassesOf(next);
    return move;
}

// The cost of going from one voicing to the next, or none for parallel fifths or octaves.
std::optional<Cost> transitionCost(const Candidate& from, const Candidate& next, const Move& move) {
    std::size_t moved = 0;
    Cost cost{next.ownCost, std::abs(next.midi.at(kBassIndex) - from.midi.at(kBassIndex))};
    std::uint16_t kept = 0;
    for (std::size_t voice = 0; voice < kVoiceCount; ++voice) {
        const int step = next.midi.at(voice) - from.midi.at(voice);
        const std::size_t bit = 1U << voice;
        moved |= step != 0 ? bit : 0;
        if (voice < kUpperVoices) {
            cost.score += std::abs(step);
            kept |= step == 0 ? pitchClassBit(from.midi.at(voice)) : 0;
        }
        if (move.leadingToneRises && (from.leadingTones & bit) != 0 && step != 1) {
            cost.score += kStrongPreference;
        }
        if (move.seventhFallsTo && (from.sevenths & bit) != 0 &&
            (next.tone.at(voice) != move.seventhFallsTo || -step != move.seventhFall)) {
            cost.score += kStrongPreference;
        }
    }
    const unsigned parallels =
        ((from.fifthPairs & next.fifthPairs) | (from.octavePairs & next.octavePairs)) &
        kPairsBothMoving.at(moved);
    if (parallels != 0) {
        return std::nullopt;
    }
    const auto left =
        static_cast<std::uint16_t>(move.commonPitchClasses & from.upperPitchClasses & ~kept);
    cost.score += kCommonToneLeft * std::popcount(left);
    return cost;
}

// The first chord comes from nowhere: its soprano is measured from C5, and its upper voices
// had best lie close.
Cost startingCost(const Candidate& voicing) {
    const int soprano = voicing.midi.at(static_cast<std::size_t>(Voice::Soprano));
    const int tenor = voicing.midi.at(static_cast<std::size_t>(Voice::Tenor));
    return {voicing.ownCost + std::abs(soprano - kFirstSoprano), soprano - tenor};
}

FourPartChord written(const Candidate& voicing, const ChordTones& tones) {
    FourPartChord chord;
    for (std::size_t voice = 0; voice < kVoiceCount; ++voice) {
        const SpelledNote spelling = *tones.byRole.at(roleIndex(voicing.tone.at(voice)));
        chord.notes.at(voice) = writtenAt(spelling, voicing.midi.at(voice));
    }
    return chord;
}

// The best way to each voicing of a chord: its cost, and the voicing of the chord before.
struct Step {
    std::vector<Cost> cost;
    std::vector<std::size_t> from;
};

void firstStep(const std::vector<Candidate>& voicings, Step& step) {
    step.from.assign(voicings.size(), 0);
    step.cost.clear();
    for (const Candidate& voicing : voicings) {
        step.cost.push_back(startingCost(voicing));
    }
}

void nextStep(const Step& before, const std::vector<Candidate>& previous,
              const std::vector<Candidate>& voicings, const Move& move, Step& step) {
    step.cost.assign(voicings.size(), kUnreachable);
    step.from.assign(voicings.size(), 0);
    for (std::size_t next = 0; next < voicings.size(); ++next) {
        for (std::size_t last = 0; last < previous.size(); ++last) {
            if (!(before.cost.at(last) < kUnreachable)) {
                continue;
            }
            const std::optional<Cost> cost =
                transitionCost(previous.at(last), voicings.at(next), move);
            if (cost && before.cost.at(last) + *cost < step.cost.at(next)) {
                step.cost.at(next) = before.cost.at(last) + *cost;
                step.from.at(next) = last;
            }
        }
    }
}

// A vector of vectors grown to hold `count`, never shrunk, so that the inner vectors keep
// what they hold room for.
template <typename Inner> void growTo(std::vector<Inner>& outer, std::size_t count) {
    if (outer.size() < count) {
        outer.resize(count);
    }
}

} // namespace

WrittenNote writtenAt(SpelledNote spelling, int midiNote) {
    const int natural =
        midiNote - spelling.alteration - naturalOf(spelling.letter).semitonesAboveC();
    const int octave = natural / kSemitonesPerOctave - kMidiOctaveOffset;
    const int letters = octave * kLetterCount + letterIndex(spelling.letter);
    return {spelling, static_cast<std::int8_t>(letters - kBottomLineLetters)};
}

std::vector<FourPartChord> voicingsOf(const ProgressionChord& chord,
                                      const std::optional<SpelledNote>& leadingTone) {
    const ChordTones tones = tonesOf(chord, leadingTone);
    VoiceNotes notes;
    std::vector<Candidate> voicings;
    candidates(tones, notes, voicings);
    std::vector<FourPartChord> chords;
    chords.reserve(voicings.size());
    for (const Candidate& voicing : voicings) {
        chords.push_back(written(voicing, tones));
    }
    return chords;
}

struct FourPartWriter::Storage {
    std::vector<ChordTones> tones;
    VoiceNotes notes;
    // Grown, never shrunk: their first `chords` entries are this progression's.
    std::vector<std::vector<Candidate>> voicings;
    std::vector<Step> steps;
    std::vector<FourPartChord> parts;
};

FourPartWriter::FourPartWriter() : storage_(std::make_unique<Storage>()) {}
FourPartWriter::~FourPartWriter() = default;
// What a writer stores holds nothing of what it wrote once it is read, so a copy starts
// afresh.
FourPartWriter::FourPartWriter(const FourPartWriter& /*other*/)
    : storage_(std::make_unique<Storage>()) {}
FourPartWriter& FourPartWriter::operator=(const FourPartWriter& /*other*/) {
    return *this;
}
FourPartWriter::FourPartWriter(FourPartWriter&& other) noexcept = default;
FourPartWriter& FourPartWriter::operator=(FourPartWriter&& other) noexcept = default;

// The cheapest way through the voicings of chord after chord, found chord by chord (each
// voicing reached from the best of the one before), then read back from the last.
std::optional<std::span<const FourPartChord>>
FourPartWriter::write(const Progression& progression) {
    Storage& kept = *storage_;
    const std::size_t chords = progression.chords.size();
    kept.tones.clear();
    growTo(kept.voicings, chords);
    growTo(kept.steps, chords);
    for (std::size_t chord = 0; chord < chords; ++chord) {
        kept.tones.push_back(tonesOf(progression.chords.at(chord), progression.leadingTone));
        candidates(kept.tones.back(), kept.notes, kept.voicings.at(chord));
        if (chord == 0) {
            firstStep(kept.voicings.front(), kept.steps.front());
        } else {
            nextStep(kept.steps.at(chord - 1), kept.voicings.at(chord - 1), kept.voicings.at(chord),
                     moveBetween(kept.tones.at(chord - 1), kept.tones.at(chord)),
                     kept.steps.at(chord));
        }
    }
    kept.parts.clear();
    if (chords == 0) {
        return std::span<const FourPartChord>(kept.parts);
    }
    const std::vector<Cost>& last = kept.steps.at(chords - 1).cost;
    const auto best = std::min_element(last.begin(), last.end());
    if (best == last.end() || !(*best < kUnreachable)) {
        return std::nullopt;
    }
    kept.parts.resize(chords);
    auto chosen = static_cast<std::size_t>(best - last.begin());
    for (std::size_t chord = chords; chord-- > 0;) {
        kept.parts.at(chord) = written(kept.voicings.at(chord).at(chosen), kept.tones.at(chord));
        chosen = kept.steps.at(chord).from.at(chosen);
    }
    return std::span<const FourPartChord>(kept.parts);
}

std::optional<std::vector<FourPartChord>> writeFourParts(const Progression& progression) {
    FourPartWriter writer;
    const auto parts = writer.write(progression);
    if (!parts) {
        return std::nullopt;
    }
    return std::vector<FourPartChord>(parts->begin(), parts->end());
}

} // namespace tonalith
