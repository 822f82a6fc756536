#include "practice/Question.h"

#include "notation/NoteNames.h"
#include "notation/Texts.h"

#include <algorithm>

namespace tonalith::practice {

namespace {

struct KindShape {
    std::string_view name;
    bool minor;
    SeventhOption seventh; // None: a triad
};

constexpr std::array<KindShape, kKindCount> kKindShapes = {{
    {TONALITH_TEXT("Tonalith", "Major"), false, SeventhOption::None},
    {TONALITH_TEXT("Tonalith", "Minor"), true, SeventhOption::None},
    {TONALITH_TEXT("Tonalith", "7th"), false, SeventhOption::MinorSeventh},
    {TONALITH_TEXT("Tonalith", "Major 7th"), false, SeventhOption::MajorSeventh},
    {TONALITH_TEXT("Tonalith", "Minor 7th"), true, SeventhOption::MinorSeventh},
    {TONALITH_TEXT("Tonalith", "Minor Major 7th"), true, SeventhOption::MajorSeventh},
}};

constexpr std::array kNaturalRoots = {Root::A, Root::B, Root::C, Root::D,
                                      Root::E, Root::F, Root::G};

// C is the lowest bit, A the tenth.
constexpr int kASemitonesAboveC = 9;

} // namespace

std::string_view kindName(ChordKind kind) {
    return kKindShapes.at(indexOf(kind)).name;
}

std::string_view levelName(Level level) {
    switch (level) {
    case Level::MajorAndMinor:
        return TONALITH_TEXT("Tonalith", "Major and Minor");
    case Level::Sevenths:
        return TONALITH_TEXT("Tonalith", "Sevenths");
    case Level::AllSixKinds:
        return TONALITH_TEXT("Tonalith", "All Six Kinds");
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
    return range == RootRange::Natural ? TONALITH_TEXT("Tonalith", "Natural Roots")
                                       : TONALITH_TEXT("Tonalith", "All Twelve Roots");
}

std::vector<Root> rootsOf(RootRange range) {
    if (range == RootRange::Natural) {
        return {kNaturalRoots.begin(), kNaturalRoots.end()};
    }
    std::vector<Root> roots;
    for (std::int16_t index = 0; index < kNamesPerOctave; ++index) {
        roots.push_back(static_cast<Root>(index));
    }
    return roots;
}

std::vector<Question> questionPool(Level level, RootRange range) {
    std::vector<Question> pool;
    for (Root root : rootsOf(range)) {
        for (ChordKind kind : kindsOf(level)) {
            pool.push_back({root, kind});
        }
    }
    return pool;
}

Chord chordOf(const Question& question) {
    const KindShape& shape = kKindShapes.at(indexOf(question.kind));
    return {.root = question.root,
            .minor = shape.minor,
            .seventhsEnabled = shape.seventh != SeventhOption::None,
            .seventh = shape.seventh};
}

ChordNoteNames noteNames(const Question& question, bool theorySpelling, NoteNaming naming) {
    const Chord chord = chordOf(question);
    return renamed(naming,
                   theorySpelling ? spelledNames(spelledChordOf(chord)) : fixedNames(chord));
}

std::string chordName(const Question& question, bool theorySpelling, NoteNaming naming) {
    const Chord chord = chordOf(question);
    std::string name;
    writeChordName(name, noteNames(question, theorySpelling, naming).root, chord.minor,
                   chord.seventhsEnabled, chord.seventh);
    return name;
}

std::string chordNotes(const Question& question, bool theorySpelling, NoteNaming naming) {
    const ChordNoteNames names = noteNames(question, theorySpelling, naming);
    std::string notes;
    for (std::string_view note : {names.root, names.third, names.fifth, names.seventh}) {
        if (!note.empty()) {
            notes.append(notes.empty() ? "" : " ").append(note);
        }
    }
    return notes;
}

PitchClasses pitchClassesOf(const Question& question) {
    const ChordShape shape = shapeOf(chordOf(question));
    PitchClasses classes = 0;
    for (std::optional<std::int16_t> interval :
         {std::optional<std::int16_t>{0}, std::optional{shape.third},
          std::optional<std::int16_t>{kFifth}, shape.seventh}) {
        if (interval) {
            classes |= static_cast<PitchClasses>(
                1U << ((shape.root + kASemitonesAboveC + *interval) % kOctave));
        }
    }
    return classes;
}

std::string_view keyName(int pitchClass, NoteNaming naming) {
    const int aboveA = (pitchClass + kOctave - kASemitonesAboveC) % kOctave;
    return cycleName(naming, static_cast<std::int16_t>(aboveA));
}

NotationMarks marksOfKeys(PitchClasses keys) {
    NotationMarks marks;
    for (int pitchClass = 0; pitchClass < kOctave; ++pitchClass) {
        if ((keys >> pitchClass & 1U) != 0) {
            marks.showNote(keyName(pitchClass));
        }
    }
    return marks;
}

std::optional<Question> chordWithPitchClasses(PitchClasses classes) {
    const std::vector<Question> every = questionPool(Level::AllSixKinds, RootRange::AllTwelve);
    const auto found = std::ranges::find(every, classes, pitchClassesOf);
    return found == every.end() ? std::nullopt : std::optional{*found};
}

} // namespace tonalith::practice
