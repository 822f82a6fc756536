// The fourteen kinds on every root in every inversion, checked against a derivation of its
// own: intervals read from their names ("m3", "d5"), letters and accidentals counted by
// hand, names written letter by letter in each tradition. Then the chords that sound alike,
// found by brute force over every set of pitch classes, and the answers they allow; the
// main window's kind and inversion choices; the transposition moving both.

#include "chords/ChordExplorer.h"
#include "notation/HeldKeys.h"
#include "notation/Voicing.h"
#include "practice/Practice.h"
#include "tests/CoreSupport.h"

#include <QTest>
#include <map>
#include <set>

using namespace tonalith;
using namespace tonalith::practice;
using tonalith::test::qs;

Q_DECLARE_METATYPE(tonalith::Chord)
Q_DECLARE_METATYPE(tonalith::PitchClass)
namespace key = tonalith::test::key;

namespace {

// Each kind as a harmony book lists it: its symbol and its intervals above the root.
struct BookKind {
    const char* symbol;
    QStringList intervals;
    bool majorThirdOrNone;    // names its root as a major chord does
    bool leadingTone = false; // on a black key, named as the leading tone of a minor key
};
const std::map<ChordKind, BookKind>& bookKinds() {
    static const std::map<ChordKind, BookKind> kinds = {
        {ChordKind::Major, {"", {"1", "M3", "P5"}, true}},
        {ChordKind::Minor, {"m", {"1", "m3", "P5"}, false}},
        {ChordKind::Seventh, {"7", {"1", "M3", "P5", "m7"}, true}},
        {ChordKind::MajorSeventh, {"Maj7", {"1", "M3", "P5", "M7"}, true}},
        {ChordKind::MinorSeventh, {"m7", {"1", "m3", "P5", "m7"}, false}},
        {ChordKind::MinorMajorSeventh, {"mMaj7", {"1", "m3", "P5", "M7"}, false}},
        {ChordKind::Diminished, {"dim", {"1", "m3", "d5"}, false, true}},
        {ChordKind::Augmented, {"aug", {"1", "M3", "A5"}, true}},
        {ChordKind::SuspendedSecond, {"sus2", {"1", "M2", "P5"}, true}},
        {ChordKind::SuspendedFourth, {"sus4", {"1", "P4", "P5"}, true}},
        {ChordKind::HalfDiminishedSeventh, {"m7b5", {"1", "m3", "d5", "m7"}, false, true}},
        {ChordKind::DiminishedSeventh, {"dim7", {"1", "m3", "d5", "d7"}, false, true}},
        {ChordKind::Sixth, {"6", {"1", "M3", "P5", "M6"}, true}},
        {ChordKind::MinorSixth, {"m6", {"1", "m3", "P5", "M6"}, false}},
    };
    return kinds;
}

// A note by hand: a letter "CDEFGAB"[letter] and its sharps (+) or flats (-).
struct HandNote {
    int letter;
    int accidental;
};

constexpr std::array<int, 7> kNaturalSemitones = {0, 2, 4, 5, 7, 9, 11};

int pitchClassOf(HandNote note) {
    return ((kNaturalSemitones.at(std::size_t(note.letter)) + note.accidental) % 12 + 12) % 12;
}

// "M3": the number gives the letters, the quality the size against the major or perfect one.
HandNote noteAbove(HandNote root, const QString& interval) {
    const int number = interval.back().digitValue();
    const QChar quality = interval.size() > 1 ? interval.front() : QChar('P');
    const bool perfectKind = number == 1 || number == 4 || number == 5;
    int semitones = kNaturalSemitones.at(std::size_t(number - 1)); // major or perfect from C
    if (quality == 'm') {
        semitones -= 1;
    } else if (quality == 'd') {
        semitones -= perfectKind ? 1 : 2;
    } else if (quality == 'A') {
        semitones += 1;
    }
    const int letter = (root.letter + number - 1) % 7;
    const int wanted = pitchClassOf(root) + semitones;
    int accidental = ((wanted - kNaturalSemitones.at(std::size_t(letter))) % 12 + 12) % 12;
    if (accidental > 6) {
        accidental -= 12;
    }
    return {letter, accidental};
}

// The theory book's root: Db and Ab for a major third (or none), C# and G# for a minor one;
// a diminished or half-diminished chord on a black key is the leading-tone chord of the minor
// key a semitone up, so its root is on the letter below that key's tonic.
HandNote bookRoot(int pitchClass, const BookKind& kind) {
    static const std::array<HandNote, 12> asMajor = {{{0, 0},
                                                      {1, -1},
                                                      {1, 0},
                                                      {2, -1},
                                                      {2, 0},
                                                      {3, 0},
                                                      {3, 1},
                                                      {4, 0},
                                                      {5, -1},
                                                      {5, 0},
                                                      {6, -1},
                                                      {6, 0}}};
    static const std::array<HandNote, 12> asMinor = {{{0, 0},
                                                      {0, 1},
                                                      {1, 0},
                                                      {2, -1},
                                                      {2, 0},
                                                      {3, 0},
                                                      {3, 1},
                                                      {4, 0},
                                                      {4, 1},
                                                      {5, 0},
                                                      {6, -1},
                                                      {6, 0}}};
    const HandNote byThird =
        (kind.majorThirdOrNone ? asMajor : asMinor).at(std::size_t(pitchClass));
    if (!kind.leadingTone || byThird.accidental == 0) {
        return byThird;
    }
    const HandNote tonic = asMinor.at(std::size_t((pitchClass + 1) % 12));
    const int letter = (tonic.letter + 6) % 7;
    const int raised = ((pitchClass - kNaturalSemitones.at(std::size_t(letter))) % 12 + 12) % 12;
    return {letter, raised > 6 ? raised - 12 : raised};
}

// The one cycle of twelve: A Bb B C C# D Eb E F F# G G#.
HandNote cycleNote(int pitchClass) {
    static const std::array<HandNote, 12> fromC = {{{0, 0},
                                                    {0, 1},
                                                    {1, 0},
                                                    {2, -1},
                                                    {2, 0},
                                                    {3, 0},
                                                    {3, 1},
                                                    {4, 0},
                                                    {4, 1},
                                                    {5, 0},
                                                    {6, -1},
                                                    {6, 0}}};
    return fromC.at(std::size_t(pitchClass));
}

QString handName(HandNote note, NoteNaming naming) {
    if (naming == NoteNaming::German) {
        static const QStringList letters = {"C", "D", "E", "F", "G", "A", "H"};
        static const QStringList flatB = {"Heses", "B"};
        static const QStringList flatE = {"Eses", "Es"};
        static const QStringList flatA = {"Asas", "As"};
        const int flats = -note.accidental;
        if (flats > 0 && (note.letter == 6 || note.letter == 2 || note.letter == 5)) {
            const QStringList& names = note.letter == 6 ? flatB : note.letter == 2 ? flatE : flatA;
            return names.at(2 - flats);
        }
        QString name = letters.at(note.letter);
        for (int flat = 0; flat < flats; ++flat) {
            name += "es";
        }
        for (int sharp = 0; sharp < note.accidental; ++sharp) {
            name += "is";
        }
        return name;
    }
    static const QStringList english = {"C", "D", "E", "F", "G", "A", "B"};
    static const QStringList fixedDo = {"Do", "Re", "Mi", "Fa", "Sol", "La", "Si"};
    QString name = (naming == NoteNaming::English ? english : fixedDo).at(note.letter);
    name += QString(std::abs(note.accidental), note.accidental < 0 ? 'b' : '#');
    return name;
}

struct HandChord {
    QString name;
    QString notes; // from the bass up, one blank apart
};

HandChord bookChord(const Chord& chord, bool theory, NoteNaming naming) {
    const BookKind& kind = bookKinds().at(chord.kind);
    QList<HandNote> tones;
    const HandNote root = bookRoot(chord.root.semitonesAboveC(), kind);
    for (const QString& interval : kind.intervals) {
        const HandNote tone = noteAbove(root, interval);
        tones << (theory ? tone : cycleNote(pitchClassOf(tone)));
    }
    const auto turn = static_cast<qsizetype>(indexOf(chord.inversion));
    QStringList fromBass;
    for (qsizetype i = 0; i < tones.size(); ++i) {
        fromBass << handName(tones.at((turn + i) % tones.size()), naming);
    }
    QString name = handName(tones.front(), naming) + kind.symbol;
    if (turn != 0) {
        name += "/" + fromBass.front();
    }
    return {name, fromBass.join(' ')};
}

// Every chord of the table in every inversion it has.
QList<Chord> everyChord() {
    QList<Chord> chords;
    for (int root = 0; root < 12; ++root) {
        for (const auto& [kind, book] : bookKinds()) {
            for (qsizetype inversion = 0; inversion < book.intervals.size(); ++inversion) {
                chords << Chord{PitchClass(root), kind, static_cast<Inversion>(inversion)};
            }
        }
    }
    return chords;
}

QString bookSymbol(const Chord& chord) {
    return bookChord(chord, true, NoteNaming::English).name;
}

// Every set of pitch classes a chord of the table makes, by the book, with the chords that
// make it in root position, from C up and each root by the kinds' order.
const std::map<int, QList<Chord>>& chordsByPitchClasses() {
    static const std::map<int, QList<Chord>> bySet = [] {
        std::map<int, QList<Chord>> sets;
        for (int root = 0; root < 12; ++root) {
            for (const auto& [kind, book] : bookKinds()) {
                const HandNote handRoot = bookRoot(root, book);
                int set = 0;
                for (const QString& interval : book.intervals) {
                    set |= 1 << pitchClassOf(noteAbove(handRoot, interval));
                }
                sets[set] << Chord{PitchClass(root), kind};
            }
        }
        return sets;
    }();
    return bySet;
}

// The name a book prefers for these chords' notes over a bass: the one whose root is the
// bass, else the first kind in the table's order, on the lowest root from C.
Chord byBookPreference(const QList<Chord>& chords, PitchClass bass) {
    std::optional<Chord> first;
    for (const Chord& chord : chords) {
        if (chord.root == bass) {
            return chord;
        }
        if (!first || indexOf(chord.kind) < indexOf(first->kind)) {
            first = chord;
        }
    }
    return withBass(*first, bass).value();
}

// Keys of a set of pitch classes, the bass in the octave below middle C, the rest above.
KeySet keysOver(int set, PitchClass bass) {
    KeySet keys;
    keys.add(48 + bass.semitonesAboveC());
    for (int note = 0; note < 12; ++note) {
        if ((set & (1 << note)) != 0) {
            keys.add(60 + note);
        }
    }
    return keys;
}

// The letters and accidentals a chord is written with, in any order.
std::set<std::pair<int, int>> bookLetters(const Chord& chord) {
    const BookKind& kind = bookKinds().at(chord.kind);
    const HandNote root = bookRoot(chord.root.semitonesAboveC(), kind);
    std::set<std::pair<int, int>> letters;
    for (const QString& interval : kind.intervals) {
        const HandNote tone = noteAbove(root, interval);
        letters.insert({tone.letter, tone.accidental});
    }
    return letters;
}

} // namespace

class InversionsTest : public QObject {
    Q_OBJECT

  private slots:
    // 12 roots x 14 kinds x their inversions, in both spellings and three traditions.
    void everyChordIsNamedAndListedFromItsBass() {
        int checked = 0;
        for (const Chord& chord : everyChord()) {
            for (const bool theory : {false, true}) {
                for (const NoteNaming naming :
                     {NoteNaming::English, NoteNaming::German, NoteNaming::FixedDo}) {
                    const HandChord book = bookChord(chord, theory, naming);
                    QCOMPARE(qs(chordName(chord, theory, naming)), book.name);
                    QCOMPARE(qs(chordNotes(chord, theory, naming)), book.notes);
                    ++checked;
                }
            }
        }
        QCOMPARE(checked, 12 * (6 * 3 + 8 * 4) * 6);
    }

    // A few a teacher would look at first, spelled out.
    void theorySpellingAsTheBookWritesIt_data() {
        QTest::addColumn<Chord>("chord");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("notes");
        using enum ChordKind;
        const auto c = [](int root, ChordKind kind, Inversion inversion = Inversion::Root) {
            return Chord{PitchClass(root), kind, inversion};
        };
        QTest::newRow("Cdim7") << c(0, DiminishedSeventh) << "Cdim7"
                               << "C Eb Gb Bbb";
        QTest::newRow("G#dim7") << c(8, DiminishedSeventh) << "G#dim7"
                                << "G# B D F";
        QTest::newRow("C/E") << c(0, Major, Inversion::First) << "C/E"
                             << "E G C";
        QTest::newRow("Cm7/Bb") << c(0, MinorSeventh, Inversion::Third) << "Cm7/Bb"
                                << "Bb C Eb G";
        QTest::newRow("Csus4/G") << c(0, SuspendedFourth, Inversion::Second) << "Csus4/G"
                                 << "G C F";
        QTest::newRow("Dbaug") << c(1, Augmented) << "Dbaug"
                               << "Db F A";
        QTest::newRow("Bm7b5/F") << c(11, HalfDiminishedSeventh, Inversion::Second) << "Bm7b5/F"
                                 << "F A B D";
        QTest::newRow("Ebm6/C") << c(3, MinorSixth, Inversion::Third) << "Ebm6/C"
                                << "C Eb Gb Bb";
        // Leading-tone chords of E, B and E minor, not Ebdim7, Bbdim and Ebm7b5.
        QTest::newRow("D#dim7") << c(3, DiminishedSeventh) << "D#dim7"
                                << "D# F# A C";
        QTest::newRow("A#dim") << c(10, Diminished) << "A#dim"
                               << "A# C# E";
        QTest::newRow("D#m7b5/C#") << c(3, HalfDiminishedSeventh, Inversion::Third) << "D#m7b5/C#"
                                   << "C# D# F# A";
    }
    void theorySpellingAsTheBookWritesIt() {
        QFETCH(Chord, chord);
        QFETCH(QString, name);
        QFETCH(QString, notes);
        QCOMPARE(qs(chordName(chord, true)), name);
        QCOMPARE(qs(chordNotes(chord, true)), notes);
    }

    // The bass sounds where a root of its pitch would, every other tone the nearest of its
    // name above the one below; the staff writes each where it sounds, stacked on the next
    // letters, but for an A# or B# in the bass, which it has no room for below and writes
    // with the whole chord an octave up.
    void soundedFromTheBassAndWrittenWhereItSounds() {
        for (const Chord& chord : everyChord()) {
            const ChordPitches pitches = voiceChord(chord);
            const int toneCount = int(bookKinds().at(chord.kind).intervals.size());
            QCOMPARE(int(pitches.count), toneCount);
            const int bass = pitches.notes.at(0);
            QVERIFY(bass >= 58 && bass <= 69);
            QCOMPARE(bass % 12, bassOf(chord).semitonesAboveC());
            const SpelledChord written = spellChord(chord);
            const SpelledNote bassNote = written.notes.at(0)->spelling;
            const bool roomless = bassNote.alteration > 0 &&
                                  (bassNote.letter == Letter::A || bassNote.letter == Letter::B);
            const int octaveUp = roomless ? 12 : 0;
            int below = -1;
            for (int i = 0; i < toneCount; ++i) {
                const int pitch = pitches.notes.at(std::size_t(i));
                QVERIFY2(i == 0 || (pitch > below && pitch - below < 12),
                         qPrintable(bookSymbol(chord)));
                const WrittenNote& note = *written.notes.at(std::size_t(i));
                QVERIFY2(writtenMidiNote(note) == pitch + octaveUp, qPrintable(bookSymbol(chord)));
                if (i > 0) {
                    const int letters = note.step - written.notes.at(std::size_t(i - 1))->step;
                    QVERIFY(letters >= 1 && letters <= 6);
                }
                below = pitch;
            }
        }
        // Bbb sounds as the A above middle C: it is written on the middle line, not below.
        const SpelledChord bbb =
            spellChord({PitchClass(0), ChordKind::DiminishedSeventh, Inversion::Third});
        QCOMPARE(bbb.notes.at(0)->step, 4);
        // A# sounds as the Bb below middle C, two ledger lines down: it stands in the second
        // space instead.
        const SpelledChord overASharp =
            spellChord({key::FSharp, ChordKind::Major, Inversion::First});
        QCOMPARE(overASharp.notes.at(0)->step, 3);
    }

    // Every set of notes the table can make, found by trying every kind on every root, over
    // every bass it has: the preferred name is the one whose root is the bass, else the
    // first by the kinds' order and then from C up. Keys played name it, the questions ask
    // it and nothing else, and the statistics count an answer by another name under it.
    void everySetOfNotesOverEveryBassHasOnePreferredName() {
        const std::vector<Question> asked =
            questionPool(Level::EveryKind, RootRange::AllTwelve, Positions::WithInversions);
        const QList<Chord> pool(asked.begin(), asked.end());
        int named = 0;
        for (const auto& [set, chords] : chordsByPitchClasses()) {
            for (int bass = 0; bass < 12; ++bass) {
                if ((set & (1 << bass)) == 0) {
                    continue;
                }
                const Chord preferred = byBookPreference(chords, PitchClass(bass));
                QCOMPARE(preferredChord(pitchClassesOf(preferred), PitchClass(bass)),
                         std::optional{preferred});
                QCOMPARE(chordOfKeys(keysOver(set, PitchClass(bass))), std::optional{preferred});
                QVERIFY2(pool.contains(preferred), qPrintable(bookSymbol(preferred)));
                for (const Chord& other : chords) {
                    const Chord overBass = withBass(other, PitchClass(bass)).value();
                    QCOMPARE(preferredName(overBass), preferred);
                    QCOMPARE(pool.contains(overBass), overBass == preferred);
                    if (overBass != preferred) {
                        Figures figures;
                        figures.record(preferred, judgeKind(preferred, other.kind));
                        QCOMPARE(figures.ofKind(preferred.kind).right, 1);
                        QCOMPARE(figures.confusions(preferred.kind, indexOf(preferred.kind)), 1);
                    }
                }
                ++named;
            }
        }
        QCOMPARE(named, int(pool.size()));
        const auto name = [](int root, ChordKind kind, int bass) {
            return bookSymbol(
                preferredChord(pitchClassesOf(Chord{PitchClass(root), kind}), PitchClass(bass))
                    .value());
        };
        QCOMPARE(name(0, ChordKind::Sixth, 9), QStringLiteral("Am7"));
        QCOMPARE(name(4, ChordKind::SuspendedSecond, 11), QStringLiteral("Bsus4"));
        QCOMPARE(name(6, ChordKind::MinorSixth, 3), QStringLiteral("D#m7b5"));
        QCOMPARE(name(0, ChordKind::Sixth, 4), QStringLiteral("Am7/E"));
        QCOMPARE(name(7, ChordKind::SuspendedFourth, 2), QStringLiteral("Csus2/D"));
    }

    // Every pair of names for the same pitch classes over the same bass, the question asked
    // by its preferred name. Heard, an answer of either kind is right and the verdict names
    // both; written, only a name whose letters are those on the staff is.
    void chordsThatSoundAlikeAreFoundAndJudgedByWhatIsShown() {
        std::set<QString> heard;
        std::set<QString> read;
        for (const auto& [set, chords] : chordsByPitchClasses()) {
            QCOMPARE(qsizetype(chordsWithPitchClasses(pitchClassesOf(chords.front())).count),
                     chords.size());
            for (const Chord& asked : everyChord()) {
                if (pitchClassesOf(asked) != pitchClassesOf(chords.front()) ||
                    preferredName(asked) != asked) {
                    continue;
                }
                for (const Chord& other : chords) {
                    if (other.kind == asked.kind && other.root == asked.root) {
                        continue;
                    }
                    const Chord overBass = withBass(other, bassOf(asked)).value();
                    const QString pair = bookSymbol(asked) + "=" + bookSymbol(overBass);
                    const Judgement byKind = judgeKind(asked, other.kind);
                    QVERIFY(byKind.right);
                    QCOMPARE(byKind.sameNotesAs.has_value(), other.kind != asked.kind);
                    heard.insert(pair);
                    const Judgement byName = judgeRootAndKind(asked, other.root, other.kind);
                    const bool sameLetters = bookLetters(overBass) == bookLetters(asked);
                    QVERIFY2(byName.right == sameLetters, qPrintable(pair));
                    QCOMPARE(byName.sameNotesAs,
                             sameLetters ? std::optional{overBass} : std::optional<Chord>{});
                    QCOMPARE(byName.answered, std::optional{overBass});
                    if (sameLetters) {
                        read.insert(pair);
                    }
                }
            }
        }
        for (const char* pair : {"Am7=C6/A", "C6=Am7/C", "Cdim7=D#dim7/C", "Caug=Eaug/B#",
                                 "Csus2=Gsus4/C", "Bsus4=Esus2/B", "D#m7b5=F#m6/D#"}) {
            QVERIFY2(heard.contains(pair), pair);
        }
        for (const char* pair : {"Am7=C6/A", "Csus2=Gsus4/C", "D#m7b5=F#m6/D#"}) {
            QVERIFY2(read.contains(pair), pair);
        }
        // Letters that do not match the staff: F Ab Cb Ebb is not B D F Ab.
        for (const char* pair : {"Fdim7=Bdim7/F", "Cdim7=D#dim7/C", "Caug=Eaug/B#"}) {
            QVERIFY2(heard.contains(pair) && !read.contains(pair), pair);
        }
        QVERIFY(!heard.contains("C=Am7/C"));
        // A wrong name is still wrong, and named over the bass asked where it can be.
        const Chord c6{key::C, ChordKind::Sixth};
        const Judgement wrong = judgeRootAndKind(c6, key::C, ChordKind::MinorSeventh);
        QVERIFY(!wrong.right && !wrong.sameNotesAs);
        QCOMPARE(qs(chordName(*wrong.answered, true)), QStringLiteral("Cm7"));
        QVERIFY(!judgeKind(c6, ChordKind::Minor).right);
    }

    // Built keys are judged by their pitch classes and their bass; a right answer reads as
    // the chord asked, a wrong one as the chord built over its bass.
    void buildingJudgesTheNotesAndTheBass_data() {
        QTest::addColumn<Chord>("asked");
        QTest::addColumn<Chord>("built");
        QTest::addColumn<PitchClass>("bass");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("answer");
        const Chord am7OverC{key::A, ChordKind::MinorSeventh, Inversion::First};
        const Chord c6{key::C, ChordKind::Sixth};
        const Chord eb7OverG{key::EFlat, ChordKind::Seventh, Inversion::First};
        const Chord eb7{key::EFlat, ChordKind::Seventh};
        QTest::newRow("same notes, bass asked") << am7OverC << c6 << key::C << true << "Am7/C";
        QTest::newRow("same notes, root in the bass") << am7OverC << c6 << key::A << false << "Am7";
        QTest::newRow("inversion built") << eb7OverG << eb7 << key::G << true << "Eb7/G";
        QTest::newRow("root position built") << eb7OverG << eb7 << key::EFlat << false << "Eb7";
        QTest::newRow("root position asked") << eb7 << eb7 << key::EFlat << true << "Eb7";
        QTest::newRow("inverted for root position") << eb7 << eb7 << key::G << false << "Eb7/G";
    }

    void buildingJudgesTheNotesAndTheBass() {
        QFETCH(Chord, asked);
        QFETCH(Chord, built);
        QFETCH(PitchClass, bass);
        QFETCH(bool, right);
        QFETCH(QString, answer);
        const Judgement judged = judgeKeys(asked, pitchClassesOf(built), bass);
        QCOMPARE(judged.right, right);
        QCOMPARE(qs(answerText(judged)), answer);
    }

    void levelsOfferTheirKindsAndInversions_data() {
        QTest::addColumn<Level>("level");
        QTest::addColumn<int>("kinds");
        QTest::addColumn<int>("withInversions");
        // Each chord by its preferred name only: an augmented triad or a diminished seventh
        // over any of its notes has that note for its root; Gsus4 over C or D is Csus2;
        // 6th and m6 over their third or fifth are m7 and m7b5, and over their sixth these
        // in root position; m7 and m7b5 over their third are a 6th and an m6.
        QTest::newRow("diminished and augmented") << Level::DiminishedAndAugmented << 4 << 10;
        QTest::newRow("suspended") << Level::Suspended << 3 << 6;
        QTest::newRow("all triads") << Level::AllTriads << 6 << 13;
        QTest::newRow("all sevenths") << Level::AllSevenths << 6 << 19;
        QTest::newRow("sixths") << Level::Sixths << 4 << 8;
        QTest::newRow("every kind") << Level::EveryKind << 14 << 34;
    }
    void levelsOfferTheirKindsAndInversions() {
        QFETCH(Level, level);
        QFETCH(int, kinds);
        QFETCH(int, withInversions);
        QCOMPARE(int(kindsOf(level).size()), kinds);
        QCOMPARE(int(questionPool(level, RootRange::Natural).size()), kinds * 7);
        QCOMPARE(int(questionPool(level, RootRange::Natural, Positions::WithInversions).size()),
                 withInversions * 7);
    }

    // Name the Inversion asks every inversion whatever the choice, and counts by inversion.
    void nameTheInversion() {
        Practice practice(11);
        practice.chooseLevel(Level::AllSevenths);
        practice.chooseExercise(Exercise::NameTheInversion);
        std::set<Inversion> asked;
        for (int i = 0; i < 60; ++i) {
            const Question question = practice.question();
            asked.insert(question.inversion);
            practice.answerKind(ChordKind::Major); // not this exercise's answer
            QCOMPARE(practice.phase(), Phase::Asking);
            const Inversion answer = i % 3 == 0 && question.inversion != Inversion::Root
                                         ? Inversion::Root
                                         : question.inversion;
            practice.answerInversion(answer);
            QCOMPARE(practice.judgement()->right, answer == question.inversion);
            practice.next();
        }
        QCOMPARE(asked.size(), std::size_t{4});
        const Figures& figures = practice.statistics().of(Exercise::NameTheInversion);
        int byInversion = 0;
        for (const Inversion inversion : kAllInversions) {
            const Tally& tally = figures.ofInversion(inversion);
            int named = 0;
            for (const Inversion as : kAllInversions) {
                named += figures.inversionsNamed(inversion, as);
            }
            QCOMPARE(named, tally.asked);
            QCOMPARE(figures.inversionsNamed(inversion, inversion), tally.right);
            byInversion += tally.asked;
        }
        QCOMPARE(byInversion, figures.total().asked);
    }

    // The menu's kinds: the boxes show the six they can, and are clear for the rest; a box
    // ticked from there describes the kind again. An inversion the kind lacks goes back to
    // root position; the transposition moves kind and inversion.
    void kindsAndInversionsChosenByName() {
        ChordExplorer chords;
        chords.chooseRoot(key::C);
        chords.chooseKind(ChordKind::MinorSeventh);
        QVERIFY(chords.display().minorTicked && chords.display().seventhsTicked);
        QCOMPARE(chords.display().seventh, SeventhOption::MinorSeventh);
        chords.chooseInversion(Inversion::Third);
        QCOMPARE(qs(chords.display().chordName), QStringLiteral("Cm7/Bb"));
        chords.chooseKind(ChordKind::DiminishedSeventh);
        QVERIFY(!chords.display().minorTicked && !chords.display().seventhsTicked);
        QCOMPARE(chords.display().inversion, Inversion::Third);
        chords.setMinor(true);
        QCOMPARE(chords.display().kind, ChordKind::Minor);
        QCOMPARE(chords.display().inversion, Inversion::Root);
        QCOMPARE(qs(chords.display().chordName), QStringLiteral("Cm"));
        chords.chooseKind(ChordKind::Augmented);
        chords.chooseInversion(Inversion::Third); // a triad has none
        QCOMPARE(chords.display().inversion, Inversion::Root);
        chords.chooseInversion(Inversion::Second);
        chords.setSeventhsEnabled(true);
        QCOMPARE(chords.display().kind, ChordKind::Seventh);
        QCOMPARE(qs(chords.display().chordName), QStringLiteral("C7/G"));
        QCOMPARE(qs(chords.display().chordNotes), QStringLiteral("G   Bb   C   E"));
        chords.openKeyList(KeySide::From);
        chords.pickKey(KeySide::From, 3); // C
        chords.openKeyList(KeySide::To);
        chords.pickKey(KeySide::To, 5); // D
        QCOMPARE(qs(chords.display().transposedName), QStringLiteral("D7/A"));
        QCOMPARE(qs(chords.display().transposedNotes), QStringLiteral("A   C   D   F#"));
        QCOMPARE(*chords.transposedPitches(),
                 voiceChord({key::D, ChordKind::Seventh, Inversion::Second}));
    }
};

QTEST_APPLESS_MAIN(InversionsTest)
#include "tst_inversions.moc"
