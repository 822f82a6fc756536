// Progressions written out in four parts, each checked against the harmony book's rules by
// a checker of the test's own, and a few against the voicings a harmony book writes.

#include "harmony/PartWriting.h"
#include "tests/RandomRun.h"

#include <QStringList>
#include <QTest>
#include <algorithm>
#include <cstdlib>

using namespace tonalith;

namespace {

// The voices' ranges as MIDI notes, soprano first: C4-G5, G3-D5, C3-G4, E2-C4.
constexpr std::array<std::array<int, 2>, kVoiceCount> kRanges = {
    {{60, 79}, {55, 74}, {48, 67}, {40, 60}}};
constexpr int kOctave = 12;
constexpr int kFifth = 7;
constexpr std::size_t kBass = 3;

// A key as the test builds its chords: its tonic and whether it is minor (harmonic minor:
// its seventh degree raised, the leading tone).
struct Key {
    SpelledNote tonic;
    bool minor = false;
};

SpelledNote degreeOf(Key key, int degree) {
    const std::array<Interval, kLetterCount> major = {kUnison,        kMajorSecond,  kMajorThird,
                                                      kPerfectFourth, kPerfectFifth, kMajorSixth,
                                                      kMajorSeventh};
    const std::array<Interval, kLetterCount> minor = {kUnison,        kMajorSecond,  kMinorThird,
                                                      kPerfectFourth, kPerfectFifth, Interval{5, 8},
                                                      kMajorSeventh};
    return above(key.tonic, (key.minor ? minor : major).at(static_cast<std::size_t>(degree)));
}

// A chord named by a Roman numeral: upper case major, lower case minor, "o" diminished; "7"
// adds a minor seventh (a dominant seventh on a major numeral), and the figured-bass
// inversions are 6, 64, 65, 43 and 42.
ProgressionChord chordOf(Key key, const QString& numeral) {
    const QStringList numerals = {"i", "ii", "iii", "iv", "v", "vi", "vii"};
    QString figures = numeral;
    QString name;
    while (!figures.isEmpty() && figures.front().isLetter() && figures.front() != 'o') {
        name += figures.front();
        figures.remove(0, 1);
    }
    const bool diminished = figures.startsWith('o');
    figures.remove('o');
    const bool major = name.front().isUpper();
    ProgressionChord chord;
    chord.root = degreeOf(key, static_cast<int>(numerals.indexOf(name.toLower())));
    chord.third = above(chord.root, major ? kMajorThird : kMinorThird);
    chord.fifth = above(chord.root, diminished ? kDiminishedFifth : kPerfectFifth);
    const bool seventh = figures == "7" || figures == "65" || figures == "43" || figures == "42";
    if (seventh) {
        chord.seventh = above(chord.root, kMinorSeventh);
    }
    if (figures == "6" || figures == "65") {
        chord.bass = ChordTone::Third;
    } else if (figures == "64" || figures == "43") {
        chord.bass = ChordTone::Fifth;
    } else if (figures == "42") {
        chord.bass = ChordTone::Seventh;
    }
    return chord;
}

Progression progressionOf(Key key, const QString& numerals) {
    Progression progression;
    progression.leadingTone = degreeOf(key, kLetterCount - 1);
    for (const QString& numeral : numerals.split(' ')) {
        progression.chords.push_back(chordOf(key, numeral));
    }
    return progression;
}

QString nameOf(const WrittenNote& note) {
    const QString letters = "CDEFGAB";
    constexpr int kBottomLineFromC0 = 4 * kLetterCount + 2; // E4
    const int fromC0 = kBottomLineFromC0 + note.step;
    const QString accidental = note.spelling.alteration > 0
                                   ? QString(note.spelling.alteration, '#')
                                   : QString(-note.spelling.alteration, 'b');
    return letters.at(letterIndex(note.spelling.letter)) + accidental +
           QString::number(fromC0 / kLetterCount);
}

QString nameOf(const FourPartChord& chord) {
    QStringList names;
    for (const WrittenNote& note : chord.notes) {
        names << nameOf(note);
    }
    return names.join(' ');
}

std::array<int, kVoiceCount> midiOf(const FourPartChord& chord) {
    std::array<int, kVoiceCount> midi{};
    std::transform(chord.notes.begin(), chord.notes.end(), midi.begin(), writtenMidiNote);
    return midi;
}

int pitchClassOf(SpelledNote note) {
    return note.pitchClass().semitonesAboveC();
}

std::array<std::optional<SpelledNote>, 4> tonesOf(const ProgressionChord& chord) {
    return {chord.root, chord.third, chord.fifth, chord.seventh};
}

// The rules a single chord keeps; an empty string when it keeps them all.
QString chordFault(const ProgressionChord& chord, const FourPartChord& parts,
                   SpelledNote leadingTone) {
    const std::array<int, kVoiceCount> midi = midiOf(parts);
    for (std::size_t voice = 0; voice < kVoiceCount; ++voice) {
        if (midi.at(voice) < kRanges.at(voice)[0] || midi.at(voice) > kRanges.at(voice)[1]) {
            return "out of range";
        }
        if (voice > 0 && midi.at(voice) > midi.at(voice - 1)) {
            return "voices cross";
        }
        if (voice > 0 && voice < kBass && midi.at(voice - 1) - midi.at(voice) > kOctave) {
            return "upper voices more than an octave apart";
        }
    }
    const auto tones = tonesOf(chord);
    std::array<int, 4> count{};
    for (const WrittenNote& note : parts.notes) {
        const auto* const tone = std::find(tones.begin(), tones.end(), note.spelling);
        if (tone == tones.end()) {
            return "a note not of the chord";
        }
        ++count.at(static_cast<std::size_t>(tone - tones.begin()));
    }
    if (parts.notes.at(kBass).spelling != tones.at(static_cast<std::size_t>(chord.bass))) {
        return "the bass is not the chord's bass tone";
    }
    for (std::size_t role = 0; role < tones.size(); ++role) {
        if (tones.at(role) && *tones.at(role) == leadingTone && count.at(role) > 1) {
            return "leading tone doubled";
        }
    }
    if (chord.seventh) {
        const bool complete = count == std::array<int, 4>{1, 1, 1, 1};
        const bool fifthLeftOut = count == std::array<int, 4>{2, 1, 0, 1};
        return complete || fifthLeftOut ? "" : "seventh chord incomplete or wrongly doubled";
    }
    if (std::count(count.begin(), count.begin() + 3, 0) != 0) {
        return "triad incomplete";
    }
    if (chord.bass == ChordTone::Root && chord.root != leadingTone && count.at(0) != 2) {
        return "root-position triad without its root doubled";
    }
    return "";
}

bool holdsAsTone(const FourPartChord& parts, std::size_t voice, std::optional<SpelledNote> tone) {
    return tone && parts.notes.at(voice).spelling == *tone;
}

// The rules between two chords; an empty string when it keeps them all.
QString moveFault(const ProgressionChord& from, const FourPartChord& before,
                  const ProgressionChord& to, const FourPartChord& after, SpelledNote leadingTone) {
    const std::array<int, kVoiceCount> first = midiOf(before);
    const std::array<int, kVoiceCount> next = midiOf(after);
    for (std::size_t upper = 0; upper < kVoiceCount; ++upper) {
        for (std::size_t lower = upper + 1; lower < kVoiceCount; ++lower) {
            const bool bothMove =
                first.at(upper) != next.at(upper) && first.at(lower) != next.at(lower);
            const int was = (first.at(upper) - first.at(lower)) % kOctave;
            const int is = (next.at(upper) - next.at(lower)) % kOctave;
            if (bothMove && was == is && (is == 0 || is == kFifth)) {
                return QString("parallel %1s").arg(is == 0 ? "octave" : "fifth");
            }
        }
    }
    const bool dominant = from.root == leadingTone || from.third == leadingTone;
    const SpelledNote tonic = above(leadingTone, Interval{1, 1});
    for (std::size_t voice = 0; voice < kBass; ++voice) {
        if (dominant && to.root == tonic && holdsAsTone(before, voice, leadingTone) &&
            next.at(voice) != first.at(voice) + 1) {
            return "leading tone does not rise to the tonic";
        }
    }
    if (!from.seventh) {
        return "";
    }
    const auto nextTones = tonesOf(to);
    const auto* const stepDown = std::find_if(nextTones.begin(), nextTones.end(), [&](auto tone) {
        const int fall =
            (pitchClassOf(*from.seventh) - (tone ? pitchClassOf(*tone) : 0) + kOctave) % kOctave;
        return tone && tone->letter == letterAbove(from.seventh->letter, -1) &&
               (fall == 1 || fall == 2);
    });
    for (std::size_t voice = 0; voice < kVoiceCount; ++voice) {
        const int fall = first.at(voice) - next.at(voice);
        if (stepDown != nextTones.end() && holdsAsTone(before, voice, from.seventh) &&
            (after.notes.at(voice).spelling != **stepDown || fall < 1 || fall > 2)) {
            return "seventh does not fall by step";
        }
    }
    return "";
}

// Every rule the voicing breaks, one line each, or none.
QStringList faults(const Progression& progression, const std::vector<FourPartChord>& parts,
                   bool withSoftRules) {
    QStringList found;
    for (std::size_t chord = 0; chord < parts.size(); ++chord) {
        const QString fault =
            chordFault(progression.chords.at(chord), parts.at(chord), *progression.leadingTone);
        if (!fault.isEmpty()) {
            found
                << QString("chord %1 (%2): %3").arg(chord + 1).arg(nameOf(parts.at(chord)), fault);
        }
        if (chord == 0) {
            continue;
        }
        const QString move =
            moveFault(progression.chords.at(chord - 1), parts.at(chord - 1),
                      progression.chords.at(chord), parts.at(chord), *progression.leadingTone);
        const bool soft = move.contains("leading tone") || move.contains("seventh");
        if (!move.isEmpty() && (withSoftRules || !soft)) {
            found << QString("chords %1-%2 (%3 | %4): %5")
                         .arg(chord)
                         .arg(chord + 1)
                         .arg(nameOf(parts.at(chord - 1)), nameOf(parts.at(chord)), move);
        }
    }
    return found;
}

// A chord in four parts as a harmony book names its notes, soprano first: "C5 G4 E4 C3".
FourPartChord partsNamed(const QString& names) {
    FourPartChord chord;
    const QStringList notes = names.split(' ');
    for (std::size_t voice = 0; voice < kVoiceCount; ++voice) {
        const QString& name = notes.at(static_cast<qsizetype>(voice));
        const auto letter = static_cast<Letter>(QStringLiteral("CDEFGAB").indexOf(name.front()));
        const auto alteration = static_cast<std::int8_t>(name.count('#') - name.count('b'));
        const int octave = name.back().digitValue();
        const int midi = (octave + 1) * kOctave + naturalOf(letter).semitonesAboveC() + alteration;
        chord.notes.at(voice) = writtenAt({letter, alteration}, midi);
    }
    return chord;
}

const Key kCMajor{natural(Letter::C)};

} // namespace

Q_DECLARE_METATYPE(Key)

class PartWritingTest : public QObject {
    Q_OBJECT

  private slots:
    void everyRuleKept_data();
    void everyRuleKept();
    void everyVoicingOfAChord_data();
    void everyVoicingOfAChord();
    void theBookVoicing_data();
    void theBookVoicing();
    void aSeventhThatCannotFallStillVoiced();
    void randomProgressionsKeepTheHardRules();
    void spelledNotesWrittenWhereTheySound_data();
    void spelledNotesWrittenWhereTheySound();
    void nothingToWrite();
    void theCheckerCatchesEachRuleBroken_data();
    void theCheckerCatchesEachRuleBroken();
};

void PartWritingTest::everyRuleKept_data() {
    QTest::addColumn<Key>("key");
    QTest::addColumn<QString>("numerals");
    const QList<QPair<const char*, Key>> keys = {{"C", kCMajor},
                                                 {"G", {natural(Letter::G)}},
                                                 {"Eb", {flat(Letter::E)}},
                                                 {"E", {natural(Letter::E)}},
                                                 {"a", {natural(Letter::A), true}},
                                                 {"c#", {sharp(Letter::C), true}}};
    const QStringList inMajor = {"I IV V I", "I vi IV V",   "ii V I",      "I V vi IV", "vi ii V I",
                                 "V I",      "IV I",        "I V",         "V vi",      "V7 I",
                                 "ii7 V7 I", "I IV6 V65 I", "I ii6 V43 I6"};
    const QStringList inMinor = {
        "i iv V i", "i VI iv V", "iio6 V i", "i V VI iv",  "VI iio6 V i", "V i",          "iv i",
        "i V",      "V VI",      "V7 i",     "iio65 V7 i", "i iv6 V65 i", "i iio6 V43 i6"};
    for (const auto& [name, key] : keys) {
        for (const QString& numerals : key.minor ? inMinor : inMajor) {
            QTest::addRow("%s in %s", qPrintable(numerals), name) << key << numerals;
        }
    }
    const QString blues = "I7 I7 I7 I7 IV7 IV7 I7 I7 V7 IV7 I7 V7";
    QTest::addRow("blues in C") << kCMajor << blues;
    QTest::addRow("blues in F") << Key{natural(Letter::F)} << blues;
    QTest::addRow("blues in Bb") << Key{flat(Letter::B)} << blues;
}

void PartWritingTest::everyRuleKept() {
    QFETCH(Key, key);
    QFETCH(QString, numerals);
    const Progression progression = progressionOf(key, numerals);
    const std::optional<std::vector<FourPartChord>> parts = writeFourParts(progression);
    QVERIFY(parts);
    QCOMPARE(parts->size(), progression.chords.size());
    const QStringList found = faults(progression, *parts, true);
    QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
}

void PartWritingTest::everyVoicingOfAChord_data() {
    QTest::addColumn<Key>("key");
    QTest::addColumn<QString>("numeral");
    const Key cMinor{natural(Letter::C), true};
    const Key fSharpMajor{sharp(Letter::F)};
    QTest::newRow("I in C") << kCMajor << "I";
    QTest::newRow("I6 in C") << kCMajor << "I6";
    QTest::newRow("I64 in C") << kCMajor << "I64";
    QTest::newRow("V6 in C") << kCMajor << "V6";
    QTest::newRow("viio in C") << kCMajor << "viio";
    QTest::newRow("viio6 in C") << kCMajor << "viio6";
    QTest::newRow("iii in C") << kCMajor << "iii";
    QTest::newRow("V7 in C") << kCMajor << "V7";
    QTest::newRow("V42 in C") << kCMajor << "V42";
    QTest::newRow("iio65 in c") << cMinor << "iio65";
    QTest::newRow("VI in c") << cMinor << "VI";
    QTest::newRow("V7 in F#") << fSharpMajor << "V7";
    QTest::newRow("vi in F#") << fSharpMajor << "vi";
}

// The solver's voicings of a chord are exactly those that the checker finds among every
// choice of four of its notes in the voices' ranges.
void PartWritingTest::everyVoicingOfAChord() {
    QFETCH(Key, key);
    QFETCH(QString, numeral);
    const Progression progression = progressionOf(key, numeral);
    const ProgressionChord& chord = progression.chords.front();
    QStringList expected;
    std::array<std::vector<WrittenNote>, kVoiceCount> notes;
    for (std::size_t voice = 0; voice < kVoiceCount; ++voice) {
        for (int midi = kRanges.at(voice)[0]; midi <= kRanges.at(voice)[1]; ++midi) {
            for (const std::optional<SpelledNote>& tone : tonesOf(chord)) {
                if (tone && pitchClassOf(*tone) == midi % kOctave) {
                    notes.at(voice).push_back(writtenAt(*tone, midi));
                }
            }
        }
    }
    for (const WrittenNote& soprano : notes.at(0)) {
        for (const WrittenNote& alto : notes.at(1)) {
            for (const WrittenNote& tenor : notes.at(2)) {
                for (const WrittenNote& bass : notes.at(kBass)) {
                    const FourPartChord parts{{soprano, alto, tenor, bass}};
                    if (chordFault(chord, parts, *progression.leadingTone).isEmpty()) {
                        expected << nameOf(parts);
                    }
                }
            }
        }
    }
    QStringList found;
    for (const FourPartChord& parts : voicingsOf(chord, progression.leadingTone)) {
        found << nameOf(parts);
    }
    QVERIFY(!expected.isEmpty());
    expected.sort();
    found.sort();
    QCOMPARE(found, expected);
}

// Progressions as a harmony book writes them, each derived by hand from the rules.
//
// I-IV-V-I in C, in close position from the soprano on C5, where it is measured from: the
// common tone C held and the others to their nearest notes (3 semitones), all three upper
// voices down to V against the rising bass (6; up, they would move in octaves with it), the
// leading tone up and G held (3). No voicing moves the upper voices less than these 12
// semitones, as every step moves each voice to its nearest note. Of the open and close
// positions on C5, equally smooth, the close one is chosen, and of the basses the one that
// leaps least: up a fourth each time.
//
// V7-I in C: the complete V7 (B, D, F above G) cannot go to a complete tonic with the
// leading tone up and the seventh down unless D leaps to G (7 semitones); without its
// fifth (B, G, F) it moves 2, the leading tone up, the seventh down and G held. The soprano
// on B4 is a semitone from C5, the close position is the closer, and the bass rises a
// fourth to C from G2 or from G3, equally smooth: the lower is counted first.
//
// i-iv-V-i in A minor: from C5 in close position, A held and the others to their nearest
// notes (3), down to V against the rising bass (5: D5-B4, A4-G#4, F4-E4, which also avoids
// the augmented second F-G#), and up to the tonic with E held (2), the bass up a fourth
// or a step each time.
void PartWritingTest::theBookVoicing_data() {
    QTest::addColumn<Key>("key");
    QTest::addColumn<QString>("numerals");
    QTest::addColumn<QStringList>("voicing");
    QTest::newRow("I IV V I in C")
        << kCMajor << "I IV V I"
        << QStringList{"C5 G4 E4 C3", "C5 A4 F4 F3", "B4 G4 D4 G3", "C5 G4 E4 C4"};
    QTest::newRow("V7 I in C") << kCMajor << "V7 I" << QStringList{"B4 G4 F4 G2", "C5 G4 E4 C3"};
    QTest::newRow("i iv V i in a")
        << Key{natural(Letter::A), true} << "i iv V i"
        << QStringList{"C5 A4 E4 A2", "D5 A4 F4 D3", "B4 G#4 E4 E3", "C5 A4 E4 A3"};
}

void PartWritingTest::theBookVoicing() {
    QFETCH(Key, key);
    QFETCH(QString, numerals);
    QFETCH(QStringList, voicing);
    const std::optional<std::vector<FourPartChord>> parts =
        writeFourParts(progressionOf(key, numerals));
    QVERIFY(parts);
    QStringList names;
    for (const FourPartChord& chord : *parts) {
        names << nameOf(chord);
    }
    QCOMPARE(names, voicing);
}

// A seventh in the bass, V4/2, followed by the tonic in root position: the seventh cannot
// fall to E, and the progression is voiced by every hard rule all the same.
void PartWritingTest::aSeventhThatCannotFallStillVoiced() {
    const Progression progression = progressionOf(kCMajor, "I V42 I");
    const std::optional<std::vector<FourPartChord>> parts = writeFourParts(progression);
    QVERIFY(parts);
    QCOMPARE(nameOf(parts->at(1)[Voice::Bass]).left(1), "F");
    QCOMPARE(nameOf(parts->at(2)[Voice::Bass]).left(1), "C");
    const QStringList hard = faults(progression, *parts, false);
    QVERIFY2(hard.isEmpty(), qPrintable(hard.join('\n')));
    QVERIFY(faults(progression, *parts, true).join(' ').contains("seventh does not fall"));
}

// Any chords of a key in any order and inversion, sevenths among them: always voiced, and
// by every hard rule. Replayable from the printed seed (see RandomRun.h).
void PartWritingTest::randomProgressionsKeepTheHardRules() {
    const QList<SpelledNote> tonics = {natural(Letter::C), natural(Letter::G), natural(Letter::D),
                                       natural(Letter::A), natural(Letter::E), natural(Letter::B),
                                       sharp(Letter::F),   sharp(Letter::C),   natural(Letter::F),
                                       flat(Letter::B),    flat(Letter::E),    flat(Letter::A),
                                       flat(Letter::D),    flat(Letter::G)};
    const QStringList inMajor = {"I", "ii", "iii", "IV", "V", "vi", "viio"};
    const QStringList inMinor = {"i", "iio", "III", "iv", "V", "VI", "viio"};
    const QStringList figures = {"", "6", "64", "7", "65", "43", "42"};
    constexpr int kLongest = 8;
    test::RandomRun run(2000);
    // One writer for them all, its storage left from progressions longer and shorter.
    FourPartWriter reused;
    const auto draw = [&run](qsizetype count) {
        return static_cast<qsizetype>(run.random() % static_cast<unsigned>(count));
    };
    for (unsigned long event = 0; event < run.events; ++event) {
        const Key key{tonics.at(draw(tonics.size())), draw(2) == 1};
        QStringList numerals;
        for (qsizetype chord = 0, chords = 1 + draw(kLongest); chord < chords; ++chord) {
            const QStringList& ofKey = key.minor ? inMinor : inMajor;
            numerals << ofKey.at(draw(ofKey.size())) + figures.at(draw(figures.size()));
        }
        const QString what = QString("%1 in %2%3")
                                 .arg(numerals.join(' '))
                                 .arg(QChar("CDEFGAB"[letterIndex(key.tonic.letter)]))
                                 .arg(key.minor ? " minor" : "");
        run.happened(what);
        const Progression progression = progressionOf(key, numerals.join(' '));
        const std::optional<std::vector<FourPartChord>> parts = writeFourParts(progression);
        if (!parts || parts->size() != progression.chords.size()) {
            QFAIL(qPrintable(run.failure(event, "not voiced: " + what)));
        }
        const QStringList found = faults(progression, *parts, false);
        if (!found.isEmpty()) {
            QFAIL(qPrintable(run.failure(event, found.join('\n'))));
        }
        const auto rewritten = reused.write(progression);
        if (!rewritten || !std::ranges::equal(*rewritten, *parts)) {
            QFAIL(qPrintable(run.failure(event, "written otherwise by a writer reused: " + what)));
        }
    }
}

void PartWritingTest::spelledNotesWrittenWhereTheySound_data() {
    QTest::addColumn<int>("letter");
    QTest::addColumn<int>("alteration");
    QTest::addColumn<int>("midi");
    QTest::addColumn<QString>("name");
    QTest::newRow("middle C") << int(Letter::C) << 0 << 60 << "C4";
    QTest::newRow("B# under it") << int(Letter::B) << 1 << 60 << "B#3";
    QTest::newRow("Cb over B3") << int(Letter::C) << -1 << 59 << "Cb4";
    QTest::newRow("low E") << int(Letter::E) << 0 << 40 << "E2";
    QTest::newRow("G5") << int(Letter::G) << 0 << 79 << "G5";
}

void PartWritingTest::spelledNotesWrittenWhereTheySound() {
    QFETCH(int, letter);
    QFETCH(int, alteration);
    QFETCH(int, midi);
    QFETCH(QString, name);
    const SpelledNote spelling{static_cast<Letter>(letter), static_cast<std::int8_t>(alteration)};
    const WrittenNote note = writtenAt(spelling, midi);
    QCOMPARE(nameOf(note), name);
    QCOMPARE(writtenMidiNote(note), midi);
}

void PartWritingTest::nothingToWrite() {
    const std::optional<std::vector<FourPartChord>> parts = writeFourParts(Progression{});
    QVERIFY(parts);
    QVERIFY(parts->empty());
}

// The checker the tests trust finds each rule broken on purpose, and nothing in a voicing
// a harmony book writes.
void PartWritingTest::theCheckerCatchesEachRuleBroken_data() {
    QTest::addColumn<QString>("numerals");
    QTest::addColumn<QStringList>("voicing");
    QTest::addColumn<QString>("fault");
    const auto row = [](const char* rule, const char* numerals, const QStringList& voicing) {
        QTest::newRow(rule) << QString::fromLatin1(numerals) << voicing
                            << QString::fromLatin1(rule);
    };
    row("", "I IV V I", {"C5 G4 E4 C3", "C5 A4 F4 F3", "B4 G4 D4 G3", "C5 G4 E4 C4"});
    row("out of range", "I", {"C6 G5 E5 C4"});
    row("voices cross", "I", {"E4 G4 C4 C3"});
    row("upper voices more than an octave apart", "I", {"E5 C4 G3 C3"});
    row("a note not of the chord", "I", {"D5 G4 E4 C3"});
    row("the bass is not the chord's bass tone", "I", {"C5 G4 C4 E3"});
    row("leading tone doubled", "V", {"B4 G4 B3 G3"});
    row("triad incomplete", "I", {"C5 C4 G3 C3"});
    row("root-position triad without its root doubled", "I", {"E5 G4 E4 C3"});
    row("seventh chord incomplete or wrongly doubled", "V7", {"G4 D4 B3 G3"});
    row("parallel fifths", "I ii", {"G4 E4 C4 C3", "A4 F4 D4 D3"});
    row("parallel octaves", "I ii", {"C5 E4 G3 C3", "D5 F4 A3 D3"});
    row("leading tone does not rise to the tonic", "V I", {"B4 G4 D4 G3", "G4 E4 C4 C3"});
    row("seventh does not fall by step", "V7 I", {"F4 D4 B3 G3", "G4 E4 C4 C3"});
}

void PartWritingTest::theCheckerCatchesEachRuleBroken() {
    QFETCH(QString, numerals);
    QFETCH(QStringList, voicing);
    QFETCH(QString, fault);
    std::vector<FourPartChord> parts;
    for (const QString& chord : voicing) {
        parts.push_back(partsNamed(chord));
    }
    const QStringList found = faults(progressionOf(kCMajor, numerals), parts, true);
    if (fault.isEmpty()) {
        QVERIFY2(found.isEmpty(), qPrintable(found.join("; ")));
    } else {
        QCOMPARE(found.size(), 1);
        QVERIFY2(found.front().endsWith(": " + fault), qPrintable(found.front()));
    }
}

QTEST_APPLESS_MAIN(PartWritingTest)
#include "tst_partwriting.moc"
