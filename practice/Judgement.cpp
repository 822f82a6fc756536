#include "practice/Judgement.h"

#include "notation/ChordSpelling.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace tonalith::practice {

namespace {

// Whether the chord asked is heard, so that any name of its notes over its bass is right, or
// written, so that only a name whose letters are those written is.
enum class Shown : std::uint8_t { Heard, Written };

// The chord's tones as a theory book spells them, in one order whatever the inversion.
std::vector<SpelledNote> writtenLetters(const Chord& chord) {
    std::vector<SpelledNote> letters;
    for (const std::optional<SpelledNote>& tone : spelledTones(chord, Spelling::Theory)) {
        if (tone) {
            letters.push_back(*tone);
        }
    }
    std::ranges::sort(letters, {}, [](SpelledNote note) {
        return std::pair{letterIndex(note.letter), note.alteration};
    });
    return letters;
}

bool namesWhatIsShown(const Chord& alike, const Question& question, Shown shown) {
    return shown == Shown::Heard || writtenLetters(alike) == writtenLetters(question);
}

// Without a root, only the kind is asked: it is taken on whichever root makes it right. A
// chord named wrongly is taken over the bass asked where it has that note, else in root
// position.
Judgement judgeName(const Question& question, std::optional<PitchClass> root, ChordKind kind,
                    Shown shown) {
    if (kind == question.kind && root.value_or(question.root) == question.root) {
        return {.right = true, .answered = question, .answeredKeys = pitchClassesOf(question)};
    }
    const ChordsAlike others = chordsSoundingAs(question);
    for (const Chord& alike : others.found()) {
        if (alike.kind == kind && root.value_or(alike.root) == alike.root &&
            namesWhatIsShown(alike, question, shown)) {
            return {.right = true,
                    .answered = alike,
                    .answeredKeys = pitchClassesOf(alike),
                    .sameNotesAs = alike};
        }
    }
    const Chord named{root.value_or(question.root), kind};
    const Chord answered = withBass(named, bassOf(question)).value_or(named);
    return {.right = false, .answered = answered, .answeredKeys = pitchClassesOf(answered)};
}

} // namespace

Judgement judgeKind(const Question& question, ChordKind answer) {
    return judgeName(question, std::nullopt, answer, Shown::Heard);
}

Judgement judgeRootAndKind(const Question& question, PitchClass root, ChordKind kind) {
    return judgeName(question, root, kind, Shown::Written);
}

Judgement judgeKeys(const Question& question, PitchClassSet keys, PitchClass bass) {
    const bool right = keys == pitchClassesOf(question) && bass == bassOf(question);
    if (right) {
        return {.right = true, .answered = question, .answeredKeys = keys};
    }
    std::optional<Chord> built = chordWithPitchClasses(keys);
    if (built) {
        built = withBass(*built, bass).value_or(*built);
    }
    return {.right = false, .answered = built, .answeredKeys = keys};
}

Judgement judgeInversion(const Question& question, Inversion answer) {
    const Chord answered{question.root, question.kind, answer};
    return {.right = answer == question.inversion,
            .answered = answered,
            .answeredKeys = pitchClassesOf(answered)};
}

std::string answerText(const Judgement& judgement, NoteNaming naming) {
    if (judgement.answered) {
        return chordName(*judgement.answered, true, naming);
    }
    std::string keys;
    judgement.answeredKeys.forEach([&keys, naming](PitchClass key) {
        keys.append(keys.empty() ? "" : " ").append(cycleName(key, naming));
    });
    return keys;
}

} // namespace tonalith::practice
