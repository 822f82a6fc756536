#include "practice/Question.h"

#include "notation/Texts.h"
#include "transpose/KeyList.h"

namespace tonalith::practice {

namespace {

Spelling spellingOf(bool theorySpelling) {
    return theorySpelling ? Spelling::Theory : Spelling::FixedCycle;
}

} // namespace

std::string_view kindName(ChordKind kind) {
    return rowOf(kind).name;
}

std::string_view levelName(Level level) {
    switch (level) {
    case Level::MajorAndMinor:
        return TONALITH_TEXT("Practice", "Major and Minor");
    case Level::Sevenths:
        return TONALITH_TEXT("Practice", "Sevenths");
    case Level::AllSixKinds:
        return TONALITH_TEXT("Practice", "All Six Kinds");
    }
    return {};
}

std::vector<ChordKind> kindsOf(Level level) {
    switch (level) {
    case Level::MajorAndMinor:
        return {ChordKind::Major, ChordKind::Minor};
    case Level::Sevenths:
        return {ChordKind::Major, ChordKind::Minor, ChordKind::Seventh, ChordKind::MajorSeventh};
    case Level::AllSixKinds:
        break;
    }
    return {kAllKinds.begin(), kAllKinds.end()};
}

std::string_view rootRangeName(RootRange range) {
    return range == RootRange::Natural ? TONALITH_TEXT("Practice", "Natural Roots")
                                       : TONALITH_TEXT("Practice", "All Twelve Roots");
}

std::vector<PitchClass> rootsOf(RootRange range) {
    std::vector<PitchClass> roots;
    for (int position = 0; position < kKeyCount; ++position) {
        const PitchClass root = keyAt(position);
        if (range == RootRange::AllTwelve || fixedCycleSpelling(root).alteration == 0) {
            roots.push_back(root);
        }
    }
    return roots;
}

std::vector<Question> questionPool(Level level, RootRange range) {
    std::vector<Question> pool;
    for (PitchClass root : rootsOf(range)) {
        for (ChordKind kind : kindsOf(level)) {
            pool.push_back({root, kind});
        }
    }
    return pool;
}

ChordChoice choiceOf(const Question& question) {
    const KindButtons buttons = buttonsOf(question.kind);
    return {.root = question.root,
            .minor = buttons.minor,
            .seventhsEnabled = buttons.seventh.has_value(),
            .seventh = buttons.seventh.value_or(SeventhOption::None)};
}

std::string chordName(const Question& question, bool theorySpelling, NoteNaming naming) {
    const SpelledNote root = spelledTones(question, spellingOf(theorySpelling)).front().value();
    return chordSymbol(noteName(root, naming), question.kind);
}

std::string chordNotes(const Question& question, bool theorySpelling, NoteNaming naming) {
    std::string notes;
    for (const std::optional<SpelledNote>& note :
         spelledTones(question, spellingOf(theorySpelling))) {
        if (note) {
            notes.append(notes.empty() ? "" : " ").append(noteName(*note, naming));
        }
    }
    return notes;
}

NotationMarks marksOfKeys(PitchClassSet keys) {
    NotationMarks marks;
    keys.forEach([&marks](PitchClass key) { marks.showNote(key); });
    return marks;
}

} // namespace tonalith::practice
