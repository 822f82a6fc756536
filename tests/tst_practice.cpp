// The practice core: question pools, chord names and keys, the return schedule of misses,
// the statistics, the flow of a session and of a test, and a long random session against a
// simple model of the schedule.

#include "practice/Practice.h"
#include "tests/CoreSupport.h"
#include "tests/RandomRun.h"

#include <QTest>
#include <map>
#include <set>

using namespace tonalith;
using namespace tonalith::practice;
using tonalith::test::qs;

// Exercises the practice core through its public calls and compares what comes back with figures
// worked out by hand or by a small model. Most tests drive a Practice seeded with a fixed number:
// read the question, answer it through the calls its exercise takes, look at the judgement and the
// figures, then ask for the next. Others go one layer down and feed a Schedule, a Statistics or
// the judge functions directly, so that a wrong count can be traced to its layer. The helpers in
// the unnamed namespace turn "right" or "wrong" into the calls of each exercise. The metatype
// declarations let these types stand as columns in the tables of test rows.
Q_DECLARE_METATYPE(tonalith::practice::Level)
Q_DECLARE_METATYPE(tonalith::practice::RootRange)
Q_DECLARE_METATYPE(tonalith::practice::ChordKind)
Q_DECLARE_METATYPE(tonalith::PitchClass)
Q_DECLARE_METATYPE(tonalith::PitchClassSet)
Q_DECLARE_METATYPE(tonalith::practice::Exercise)
Q_DECLARE_METATYPE(tonalith::practice::Positions)

namespace {

namespace key = tonalith::test::key;

// Builds an expected set from semitone numbers above C, so that a row can read keys({C, E, G})
// with the constants below.
PitchClassSet keys(std::initializer_list<int> pitchClasses) {
    PitchClassSet classes;
    for (int pitchClass : pitchClasses) {
        classes.add(PitchClass(pitchClass));
    }
    return classes;
}

// Each question that was a miss come back, by number, and the number of its first asking.
using Returns = QList<QPair<int, int>>;

// Semitones above C, with each black key under its flat name only. A chord written with sharps
// therefore uses these names too: the G# of a row is Ab, 8.
constexpr int C = 0, Db = 1, D = 2, Eb = 3, E = 4, F = 5, Gb = 6, G = 7, Ab = 8, A = 9, Bb = 10,
              B = 11;

// Gives a kind that is sure to differ from the one passed in: Major becomes Minor, and all the
// rest, sevenths included, become Major. Wrong answers rely on that difference.
ChordKind otherKind(ChordKind kind) {
    return kind == ChordKind::Major ? ChordKind::Minor : ChordKind::Major;
}

// Answers the question the session asks rightly or wrongly, by the exercise it is in.
void answer(Practice& practice, bool right) {
    // Taken by value before anything is answered, because during a test the answer itself brings
    // up the next question, and the later calls here must still refer to this one.
    const Question asked = practice.question();
    const ChordKind wrongKind = otherKind(asked.kind);
    switch (practice.exercise()) {
    case Exercise::HearAndName:
        practice.answerKind(right ? asked.kind : wrongKind);
        break;
    case Exercise::ReadAndName:
        // The root is given right in both cases, so a wrong answer here is a mistake of the kind
        // alone. Judging waits until both parts are chosen, which makes the second call the one
        // that settles the question.
        practice.answerRoot(asked.root);
        practice.answerKind(right ? asked.kind : wrongKind);
        break;
    case Exercise::BuildTheChord:
        // A wrong answer marks the chord of another kind on the same root. The keys are toggled,
        // not set, so the keyboard must be empty beforehand: a key already marked would be taken
        // off.
        keysFromBass(right ? asked : Question{asked.root, wrongKind}).forEach([&practice](int key) {
            practice.toggleKey(key);
        });
        practice.check();
        break;
    case Exercise::NameTheInversion:
        if (right) {
            practice.answerInversion(asked.inversion);
        } else {
            // Any inversion but the root position is answered with the root position, and the root
            // position with the first inversion, so the answer can never happen to be right.
            practice.answerInversion(asked.inversion == Inversion::Root ? Inversion::First
                                                                        : Inversion::Root);
        }
        break;
    }
}

// A chord's notes as written, in any order.
QStringList sortedNotes(const Chord& chord) {
    QStringList notes = qs(chordNotes(chord, true)).split(' ');
    notes.sort();
    return notes;
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills a table first,
// and its partner then runs once for each row, reading the columns by name with QFETCH, so names
// and types must agree in both. No state is kept in the class: each test makes its own objects,
// and a failed check leaves the running function at once.
class TestPractice : public QObject {
    Q_OBJECT

  private slots:
    void poolsHoldTheLevelsKindsOnTheRangesRoots_data() {
        QTest::addColumn<Level>("level");
        QTest::addColumn<RootRange>("range");
        QTest::addColumn<int>("kinds");
        QTest::addColumn<int>("roots");
        QTest::newRow("major and minor, natural")
            << Level::MajorAndMinor << RootRange::Natural << 2 << 7;
        QTest::newRow("sevenths, natural") << Level::Sevenths << RootRange::Natural << 4 << 7;
        QTest::newRow("all six, natural") << Level::AllSixKinds << RootRange::Natural << 6 << 7;
        QTest::newRow("major and minor, all twelve")
            << Level::MajorAndMinor << RootRange::AllTwelve << 2 << 12;
        QTest::newRow("all six, all twelve")
            << Level::AllSixKinds << RootRange::AllTwelve << 6 << 12;
    }
    // Checks the size, the absence of duplicates and the membership of each question. Together
    // they show that the pool is the full product of kinds and roots: all six kinds on twelve
    // roots must give 72 different questions.
    void poolsHoldTheLevelsKindsOnTheRangesRoots() {
        QFETCH(Level, level);
        QFETCH(RootRange, range);
        QFETCH(int, kinds);
        QFETCH(int, roots);
        const std::vector<Question> pool = questionPool(level, range);
        QCOMPARE(static_cast<int>(pool.size()), kinds * roots);
        // A set drops duplicates, so its size falls short of the pool's if a chord is in there
        // twice. The root goes in as its semitone number to give the pair an ordering.
        std::set<std::pair<int, ChordKind>> distinct;
        const std::vector<ChordKind> levelKinds = kindsOf(level);
        const std::vector<PitchClass> rangeRoots = rootsOf(range);
        for (const Question& question : pool) {
            distinct.insert({question.root.semitonesAboveC(), question.kind});
            QVERIFY(std::ranges::find(levelKinds, question.kind) != levelKinds.end());
            QVERIFY(std::ranges::find(rangeRoots, question.root) != rangeRoots.end());
        }
        QCOMPARE(static_cast<int>(distinct.size()), kinds * roots);
        // The natural roots have no sharp or flat; the levels add kinds in the menu's order.
        if (range == RootRange::Natural) {
            QVERIFY(std::ranges::find(rangeRoots, key::BFlat) == rangeRoots.end());
        }
        QCOMPARE(levelKinds.front(), ChordKind::Major);
    }

    // Each row gives two spellings of one chord. The fixed one comes from chordNotes with false,
    // the theory one with true, and both stand for the same set of keys.
    void chordsAreNamedAndKeyedAsTheMainWindowBuildsThem_data() {
        QTest::addColumn<PitchClass>("root");
        QTest::addColumn<ChordKind>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fixedNotes");
        QTest::addColumn<QString>("theoryNotes");
        QTest::addColumn<PitchClassSet>("keys");
        QTest::newRow("C major") << key::C << ChordKind::Major << "C"
                                 << "C E G"
                                 << "C E G" << (keys({C, E, G}));
        QTest::newRow("A minor") << key::A << ChordKind::Minor << "Am"
                                 << "A C E"
                                 << "A C E" << (keys({A, C, E}));
        QTest::newRow("G 7th") << key::G << ChordKind::Seventh << "G7"
                               << "G B D F"
                               << "G B D F" << (keys({G, B, D, F}));
        QTest::newRow("F major 7th") << key::F << ChordKind::MajorSeventh << "FMaj7"
                                     << "F A C E"
                                     << "F A C E" << (keys({F, A, C, E}));
        // Here the two spellings part: the theory one names the third and the seventh Gb and Db,
        // the fixed one F# and C#, for the same keys 6 and 1.
        QTest::newRow("Eb minor 7th") << key::EFlat << ChordKind::MinorSeventh << "Ebm7"
                                      << "Eb F# Bb C#"
                                      << "Eb Gb Bb Db" << (keys({Eb, Gb, Bb, Db}));
        // The raised seventh above G# is written F## in theory and sounds as the G key, 7, which
        // is what the expected set holds.
        QTest::newRow("G# minor major 7th")
            << key::GSharp << ChordKind::MinorMajorSeventh << "G#mMaj7"
            << "G# B Eb G"
            << "G# B D# F##" << (keys({Ab, B, Eb, G}));
    }
    void chordsAreNamedAndKeyedAsTheMainWindowBuildsThem() {
        QFETCH(PitchClass, root);
        QFETCH(ChordKind, kind);
        QFETCH(QString, name);
        QFETCH(QString, fixedNotes);
        QFETCH(QString, theoryNotes);
        // This local hides the helper keys() for the rest of the function, so the expected set has
        // to be built in the data rows.
        QFETCH(PitchClassSet, keys);
        const Question question{root, kind};
        QCOMPARE(QString::fromStdString(chordName(question, false)), name);
        QCOMPARE(QString::fromStdString(chordNotes(question, false)), fixedNotes);
        QCOMPARE(QString::fromStdString(chordNotes(question, true)), theoryNotes);
        QCOMPARE(pitchClassesOf(question), keys);
    }

    // Built keys are judged by pitch class alone, and every chord of the six kinds is told
    // from every other by its keys.
    void everyChordIsFoundAgainFromItsKeys() {
        // The round trip can only succeed if no two of the 72 chords share a set of pitch classes.
        // A kind added to this level with the notes of another would fail here.
        for (const Question& question : questionPool(Level::AllSixKinds, RootRange::AllTwelve)) {
            QCOMPARE(chordWithPitchClasses(pitchClassesOf(question)), std::optional{question});
        }
        // Sets that make no chord give an empty result instead of the nearest match: two notes are
        // too few, and a C major triad with an added D is not taken for plain C major.
        QCOMPARE(chordWithPitchClasses(keys({C, E})), std::nullopt);
        QCOMPARE(chordWithPitchClasses(keys({C, D, E, G})), std::nullopt);
    }

    // Each answer string lists how the questions were answered in the order asked ('w'
    // wrong); the returns map each question that was a miss come back to the number of its
    // first asking.
    void missesReturnAfterTwoThenFourThenEight_data() {
        // Questions are numbered from 0, and a miss at number n with gap g comes back at n + 1 +
        // g. A miss at 0 returns at 3 (gap 2), missed there it returns at 8 (gap 4), then at 17
        // and 26 (gap 8 both times). The right answers that end each string check that nothing
        // further returns.
        QTest::addColumn<QString>("answers");
        QTest::addColumn<Returns>("returns");
        QTest::newRow("right at its return") << "wrrrrrrrrrrr" << Returns{{3, 0}};
        QTest::newRow("missed at its return") << "wrrwrrrrrrrr" << Returns{{3, 0}, {8, 0}};
        QTest::newRow("three misses") << "wrrwrrrrwrrrrrrrrrr" << Returns{{3, 0}, {8, 0}, {17, 0}};
        QTest::newRow("four misses: the last gap again")
            << "wrrwrrrrwrrrrrrrrwrrrrrrrrrr" << Returns{{3, 0}, {8, 0}, {17, 0}, {26, 0}};
        QTest::newRow("two misses in a row") << "wwrrrrrr" << Returns{{3, 0}, {4, 1}};
        // Question 0, missed again at 3, is due at 3 + 1 + 4 = 8. Question 5, missed once, is due
        // at 5 + 1 + 2 = 8 as well. Only one can take that place, so the other moves to 9.
        QTest::newRow("two due at once: the first missed goes first")
            << "wrrwrwrrrrrr" << Returns{{3, 0}, {8, 0}, {9, 5}};
        QTest::newRow("all right") << "rrrrrrrrrr" << Returns{};
    }
    void missesReturnAfterTwoThenFourThenEight() {
        QFETCH(QString, answers);
        QFETCH(Returns, returns);
        // The pool of 72 chords is far larger than the longest row, which asks 28 questions. The
        // fixed seed makes each run ask the same ones.
        Schedule schedule(questionPool(Level::AllSixKinds, RootRange::AllTwelve), 7);
        std::vector<Question> asked;
        Returns seen;
        for (int i = 0; i < answers.size(); ++i) {
            // The order of calls matters: next() gives the question, isReturn() tells about that
            // question, and answered() closes it and lets the schedule plan a return.
            asked.push_back(schedule.next());
            if (schedule.isReturn()) {
                // The question has just been appended, so the search is sure to find it. It stops
                // at the earliest asking, which is why a second return at 8 is still listed under
                // 0 and not under 3.
                const auto first = std::ranges::find(asked, asked.back()) - asked.begin();
                seen.append({i, static_cast<int>(first)});
            }
            schedule.answered(answers[i] != 'w');
        }
        QCOMPARE(seen, returns);
    }

    void aTestScheduleBringsNoMissBack() {
        // The last argument turns returns off. Thirty questions from a pool of 14 go round it more
        // than twice, so chords must come up again, yet none of them may be marked as a return.
        Schedule schedule(questionPool(Level::MajorAndMinor, RootRange::Natural), 3, false);
        for (int i = 0; i < 30; ++i) {
            schedule.next();
            QVERIFY(!schedule.isReturn());
            schedule.answered(false);
        }
    }

    // Every figure counts first tries; a wrong root is its own column, never the diagonal;
    // each exercise has its figures and all together theirs.
    void statisticsCountFirstTriesAndRootMistakesApart() {
        Statistics statistics;
        const Question cMajor{key::C, ChordKind::Major};
        const Question dMinor7{key::D, ChordKind::MinorSeventh};
        const auto hear = Exercise::HearAndName;
        const auto read = Exercise::ReadAndName;
        const auto build = Exercise::BuildTheChord;
        const auto triads = Level::MajorAndMinor;
        const auto sevenths = Level::Sevenths;
        statistics.record(hear, triads, cMajor, judgeKind(cMajor, ChordKind::Major));
        statistics.record(hear, sevenths, dMinor7, judgeKind(dMinor7, ChordKind::Seventh));
        statistics.record(read, triads, cMajor, judgeRootAndKind(cMajor, key::C, ChordKind::Major));
        statistics.record(read, triads, cMajor, judgeRootAndKind(cMajor, key::D, ChordKind::Major));
        // A right answer marked by hand as given on a return. If it were counted, the totals below
        // would be 8 asked and 3 right instead of 7 and 2.
        Judgement returned = judgeKind(dMinor7, ChordKind::MinorSeventh);
        returned.firstTry = false;
        statistics.record(hear, sevenths, dMinor7, returned);
        // D F A over D is a complete D minor chord: the root is right and the seventh is left out,
        // so the mistake is counted in the Minor column of the minor seventh's row.
        statistics.record(build, sevenths, dMinor7,
                          judgeKeys(dMinor7, keys({D, F, A}), PitchClass(D)));
        statistics.record(build, triads, cMajor, judgeKeys(cMajor, keys({C, E}), PitchClass(C)));
        // E G B over E is E minor. Root and kind both differ from C major, and the wrong root
        // decides the column, so Minor gains nothing in C major's row.
        statistics.record(build, triads, cMajor, judgeKeys(cMajor, keys({E, G, B}), PitchClass(E)));

        const Figures& all = statistics.all();
        QCOMPARE(all.total().asked, 7);
        // The two right first tries are C major heard and C major read.
        QCOMPARE(all.total().right, 2);
        QCOMPARE(all.ofKind(ChordKind::Major).asked, 5);
        QCOMPARE(all.ofKind(ChordKind::MinorSeventh).asked, 2); // the return is not counted
        QCOMPARE(all.confusions(ChordKind::Major, indexOf(ChordKind::Major)), 2);
        QCOMPARE(all.confusions(ChordKind::Major, Figures::kWrongRootColumn), 2); // D, Em
        QCOMPARE(all.confusions(ChordKind::Major, Figures::kNoChordColumn), 1);
        QCOMPARE(all.confusions(ChordKind::MinorSeventh, indexOf(ChordKind::Seventh)), 1);
        QCOMPARE(all.confusions(ChordKind::MinorSeventh, indexOf(ChordKind::Minor)), 1);
        QCOMPARE(all.confusions(ChordKind::MinorSeventh, indexOf(ChordKind::MinorSeventh)), 0);
        QCOMPARE(all.rootMistakes(), 2);
        // For Major the row is 2 right, 2 with a wrong root and 1 that made no chord, which is the
        // 5 asked. A kind never asked must add up to 0. An answer put in two columns, or in none,
        // breaks this sum.
        for (ChordKind kind : kAllKinds) { // each row adds up to what was asked
            int row = 0;
            for (std::size_t column = 0; column < Figures::kColumns; ++column) {
                row += all.confusions(kind, column);
            }
            QCOMPARE(row, all.ofKind(kind).asked);
        }
        // A miss stands between the two right answers, so neither joins the other in a longer
        // streak.
        QCOMPARE(all.bestStreak(), 1);

        QCOMPARE(statistics.of(hear).total().asked, 2);
        QCOMPARE(statistics.of(hear).total().right, 1);
        QCOMPARE(statistics.of(read).total().asked, 2);
        QCOMPARE(statistics.of(read).rootMistakes(), 1);
        QCOMPARE(statistics.of(build).total().asked, 3);
        QCOMPARE(statistics.of(build).total().right, 0);

        // Each level keeps its own figures, apart from the other levels of the exercise.
        QCOMPARE(statistics.of(hear, triads).total().asked, 1);
        QCOMPARE(statistics.of(hear, triads).total().right, 1);
        QCOMPARE(statistics.of(hear, sevenths).total().asked, 1);
        QCOMPARE(statistics.of(hear, sevenths).total().right, 0);
        QCOMPARE(statistics.of(hear, sevenths).ofKind(ChordKind::Major).asked, 0);
        QCOMPARE(statistics.of(build, triads).total().asked, 2);
        QCOMPARE(statistics.of(build, sevenths).ofKind(ChordKind::MinorSeventh).asked, 1);
        // A level that was never practised can be read as well and gives zeros.
        QCOMPARE(statistics.of(build, Level::EveryKind).total().asked, 0);
        QCOMPARE(statistics.of(read, sevenths).total().asked, 0);
    }

    // The mistakes of the kinds asked, most frequent first, ties in the kind table's order;
    // right answers and kinds not asked are left out.
    void frequentConfusionsComeMostFrequentFirst() {
        Figures figures;
        const Question cMajor{key::C, ChordKind::Major};
        const Question cMinor{key::C, ChordKind::Minor};
        const Question gSeventh{key::G, ChordKind::Seventh};
        // Three times the same mistake, to put this pair clearly ahead of the single ones recorded
        // next.
        for (int i = 0; i < 3; ++i) {
            figures.record(cMinor, judgeRootAndKind(cMinor, key::C, ChordKind::Major));
        }
        figures.record(cMajor, judgeRootAndKind(cMajor, key::D, ChordKind::Major));
        figures.record(cMajor, judgeKeys(cMajor, keys({C}), PitchClass(C)));
        figures.record(cMajor, judgeRootAndKind(cMajor, key::C, ChordKind::Major));
        // This mistake must not show up in the result, because Seventh is not among the kinds
        // asked for below.
        figures.record(gSeventh, judgeKind(gSeventh, ChordKind::Major));
        const std::array asked = {ChordKind::Major, ChordKind::Minor};
        // The last argument is an upper limit: with 5 allowed only the three pairs found come
        // back, and with 1 the list is cut to the most frequent.
        const std::vector<FrequentConfusion> found = frequentConfusions(figures, asked, 5);
        QCOMPARE(found.size(), std::size_t{3});
        QCOMPARE(found.at(0).asked, ChordKind::Minor);
        QCOMPARE(found.at(0).column, indexOf(ChordKind::Major));
        QCOMPARE(found.at(0).times, 3);
        QCOMPARE(found.at(1).asked, ChordKind::Major);
        QCOMPARE(found.at(1).column, Figures::kWrongRootColumn);
        QCOMPARE(found.at(2).column, Figures::kNoChordColumn);
        QCOMPARE(found.at(2).times, 1);
        QCOMPARE(frequentConfusions(figures, asked, 1).size(), std::size_t{1});
    }

    void percentagesAreRoundedHalfUp_data() {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("percent");
        QTest::newRow("2 of 3") << 2 << 3 << 67;
        QTest::newRow("1 of 3") << 1 << 3 << 33;
        // The case that settles the rounding: 1 of 8 is 12.5 percent and must become 13.
        QTest::newRow("1 of 8") << 1 << 8 << 13;
        QTest::newRow("none") << 0 << 7 << 0;
        QTest::newRow("all") << 9 << 9 << 100;
    }

    void percentagesAreRoundedHalfUp() {
        QFETCH(int, right);
        QFETCH(int, asked);
        QFETCH(int, percent);
        // Tally takes the number asked first and the number right second, the other way round from
        // the rows. Nothing asked gives no percentage at all, which is different from the 0 of a
        // row like 0 of 7.
        QCOMPARE(percentRight(Tally{asked, right}), std::optional{percent});
        QCOMPARE(percentRight(Tally{}), std::nullopt);
    }

    // Every question is asked by its preferred name. Answered by another name of the same
    // notes over the bass, it is right when heard, and when written only with the same
    // letters; either way the statistics count the chord asked, right, under its own kind.
    void otherNamesAreJudgedByWhatIsShownAndCountedUnderTheOneAsked_data() {
        QTest::addColumn<Exercise>("exercise");
        QTest::newRow("heard") << Exercise::HearAndName;
        QTest::newRow("written") << Exercise::ReadAndName;
    }
    void otherNamesAreJudgedByWhatIsShownAndCountedUnderTheOneAsked() {
        QFETCH(Exercise, exercise);
        Practice practice(5);
        practice.chooseLevel(Level::EveryKind);
        practice.chooseRoots(RootRange::AllTwelve);
        practice.choosePositions(Positions::WithInversions);
        practice.chooseExercise(exercise);
        int byOtherNames = 0;
        int refused = 0;
        for (int i = 0; i < 300; ++i) {
            const Question asked = practice.question();
            QCOMPARE(preferredName(asked), asked);
            const ChordsAlike others = chordsSoundingAs(asked);
            // Such a question cannot serve here. Either it has no other name, or the other name is
            // of the same kind, and then answering by kind would not tell the two apart. It is
            // answered rightly and passed over. The count is tested first, since the front entry
            // means nothing when it is 0.
            if (others.count == 0 || others.chords.front().kind == asked.kind) {
                answer(practice, true);
                practice.next();
                continue;
            }
            const Chord other = others.chords.front();
            // Kept by value, so that recording the answer below cannot change it. It is the
            // baseline for the figures read afterwards.
            const Figures before = practice.statistics().of(exercise);
            if (exercise == Exercise::ReadAndName) {
                practice.answerRoot(other.root);
            }
            practice.answerKind(other.kind);
            const bool sameLetters = sortedNotes(other) == sortedNotes(asked);
            const bool right = exercise == Exercise::HearAndName || sameLetters;
            QVERIFY2(practice.judgement()->right == right, qPrintable(qs(chordName(asked, true))));
            // The judgement names the chord whose notes match only when another name was accepted;
            // a refused one leaves this empty.
            QCOMPARE(practice.judgement()->sameNotesAs.has_value(), right);
            const Figures& after = practice.statistics().of(exercise);
            // Returns are left out of the figures, so the rise by one can be expected on first
            // tries only.
            if (right && practice.judgement()->firstTry) {
                QCOMPARE(after.ofKind(asked.kind).right, before.ofKind(asked.kind).right + 1);
                QCOMPARE(after.confusions(asked.kind, indexOf(asked.kind)),
                         before.confusions(asked.kind, indexOf(asked.kind)) + 1);
            }
            byOtherNames += 1;
            refused += right ? 0 : 1;
            practice.next();
        }
        // Guards against a run that checks nothing: enough questions must really have been
        // answered by another name. By ear none may be refused, while in writing at least one must
        // be, or the rule about letters was never put to use.
        QVERIFY(byOtherNames > 20);
        QCOMPARE(refused > 0, exercise == Exercise::ReadAndName);
    }

    // A sixth over its third, fifth or sixth is a seventh chord's name: the Sixths level asks
    // its sixths in root position only.
    void aLevelAsksOnlyItsKindsByTheirPreferredNames() {
        for (const Question& question :
             questionPool(Level::Sixths, RootRange::AllTwelve, Positions::WithInversions)) {
            // C6 over its A has the notes of Am7. Such a position has to be dropped from the pool,
            // not put in under its seventh name, because that would bring in a kind the level does
            // not have.
            QVERIFY(question.kind != ChordKind::MinorSeventh);
            if (question.kind == ChordKind::Sixth || question.kind == ChordKind::MinorSixth) {
                QCOMPARE(question.inversion, Inversion::Root);
            }
        }
    }

    void readAndNameIsJudgedOnceRootAndKindAreBothChosen() {
        Practice practice(11);
        practice.chooseExercise(Exercise::ReadAndName);
        const Question asked = practice.question();
        practice.answerKind(asked.kind);
        QCOMPARE(practice.phase(), Phase::Asking);
        // Until the root is chosen, a later kind replaces the earlier one. The first choice was
        // right and this one is wrong, so the judgement below shows that the last choice counts.
        practice.answerKind(asked.kind == ChordKind::Major ? ChordKind::Minor : ChordKind::Major);
        QCOMPARE(practice.phase(), Phase::Asking);
        practice.answerRoot(asked.root);
        QCOMPARE(practice.phase(), Phase::Answered);
        QVERIFY(!practice.judgement()->right);
        practice.answerKind(asked.kind); // too late: the judgement is out
        QVERIFY(!practice.judgement()->right);
        QCOMPARE(practice.statistics().all().total().asked, 1);
    }

    void buildTheChordTogglesKeysAndChecksThem() {
        Practice practice(5);
        practice.chooseExercise(Exercise::BuildTheChord);
        const KeySet wanted = keysFromBass(practice.question());
        // One semitone above the lowest key wanted. It is marked before the chord and toggled off
        // after it, to show that the check sees the keys as they stand and not the history of
        // presses.
        const int stray = *wanted.lowest() + 1; // taken back below
        practice.toggleKey(stray);
        wanted.forEach([&practice](int key) { practice.toggleKey(key); });
        practice.toggleKey(stray);
        practice.answerKind(ChordKind::Minor); // no kind buttons in this exercise
        // keysBuilt() gives the very keys marked, octave included, while builtKeys() reduces them
        // to pitch classes.
        QCOMPARE(practice.keysBuilt(), wanted);
        QCOMPARE(practice.builtKeys(), pitchClassesOf(practice.question()));
        // Toggling the same keys a second time clears the keyboard, so the check that follows
        // finds nothing and must leave the question open.
        wanted.forEach([&practice](int key) { practice.toggleKey(key); });
        practice.check(); // no keys are no answer yet
        QCOMPARE(practice.phase(), Phase::Asking);
        QCOMPARE(practice.keysBuilt(), KeySet{});
        wanted.forEach([&practice](int key) { practice.toggleKey(key); });
        practice.check();
        QVERIFY(practice.judgement()->right);
        practice.next();
        QCOMPARE(practice.keysBuilt(), KeySet{});
        QCOMPARE(practice.phase(), Phase::Asking);
    }

    // The lowest key marked is the bass: the root for a chord asked in root position, the
    // tone asked in the bass for an inversion; the other keys may stand in any octave.
    void buildTheChordJudgesTheLowestKeyAsTheBass_data() {
        QTest::addColumn<Positions>("positions");
        QTest::addColumn<int>("bassRaised"); // octaves the bass is moved up
        QTest::addColumn<bool>("right");
        QTest::newRow("root position, bass lowest") << Positions::RootPosition << 0 << true;
        QTest::newRow("root position, bass above") << Positions::RootPosition << 1 << false;
        QTest::newRow("inversions, bass lowest") << Positions::WithInversions << 0 << true;
        QTest::newRow("inversions, bass above") << Positions::WithInversions << 1 << false;
    }

    void buildTheChordJudgesTheLowestKeyAsTheBass() {
        QFETCH(Positions, positions);
        QFETCH(int, bassRaised);
        QFETCH(bool, right);
        // Each seed asks a question of its own, so the rule is tried on a number of chords and
        // basses and does not rest on one lucky case.
        for (std::uint32_t seed = 1; seed <= 12; ++seed) {
            Practice practice(seed);
            practice.chooseExercise(Exercise::BuildTheChord);
            practice.chooseLevel(Level::AllSevenths);
            practice.choosePositions(positions);
            const KeySet wanted = keysFromBass(practice.question());
            const int bass = *wanted.lowest();
            wanted.forEach([&](int key) {
                // One step of bassRaised is two octaves, 24 semitones, which carries the bass
                // above the rest of the chord. The pitch classes stay the same, so only the change
                // of the lowest key can turn the answer wrong.
                practice.toggleKey(key == bass ? key + bassRaised * 2 * kSemitonesPerOctave : key);
            });
            practice.check();
            QCOMPARE(practice.judgement()->right, right);
        }
    }

    // A test judges nothing while it runs, acknowledges each answer, counts all ten in the
    // statistics at its end, and lists each miss with the answer given.
    void aTestAsksTenShowsNothingThenSumsUp() {
        Practice practice(9);
        practice.chooseExercise(Exercise::HearAndName);
        // One right answer before the test starts, so that the totals must stand at 1 throughout
        // the test and include this answer at the end.
        practice.answerKind(practice.question().kind);
        practice.next();
        practice.startTest();
        std::vector<Question> missed;
        for (int number = 1; number <= kTestLength; ++number) {
            QVERIFY(practice.testing());
            QCOMPARE(practice.testQuestionNumber(), number);
            QCOMPARE(practice.phase(), Phase::Asking);
            QCOMPARE(practice.statistics().all().total().asked, 1);
            const Question asked = practice.question();
            // Numbers 3, 6 and 9 are answered wrongly, which leaves 7 of the ten right.
            const bool right = number % 3 != 0;
            if (!right) {
                missed.push_back(asked);
            }
            answer(practice, right);
            QVERIFY(!practice.judgement());
            // Answering moves straight on to the next question without next(). The last answer
            // ends the test instead, so there the summary is examined and not the acknowledgement.
            if (number < kTestLength) {
                QCOMPARE(practice.lastTestAnswer()->question, asked);
                QCOMPARE(practice.lastTestAnswer()->judgement.right, right);
            }
        }
        QCOMPARE(practice.phase(), Phase::TestOver);
        QVERIFY(!practice.testing());
        QCOMPARE(practice.testSummary()->right, 7);
        std::vector<Question> listed;
        for (const TestAnswer& miss : practice.testSummary()->missed) {
            listed.push_back(miss.question);
            QCOMPARE(miss.judgement.answered->kind, otherKind(miss.question.kind));
        }
        QCOMPARE(listed, missed);
        // The ten answers of the test are added in one go to the one practised before: 1 + 10
        // asked and 1 + 7 right.
        QCOMPARE(practice.statistics().all().total().asked, 11);
        QCOMPARE(practice.statistics().all().total().right, 8);
        QCOMPARE(practice.statistics().of(Exercise::HearAndName, practice.level()).total().asked,
                 11);
        // The summary stays through practising and another level, until another exercise
        // or the next test.
        practice.next();
        QCOMPARE(practice.phase(), Phase::Asking);
        QVERIFY(practice.testSummary());
        practice.chooseLevel(Level::Sevenths);
        QCOMPARE(practice.testSummary()->right, 7);
        practice.startTest();
        QVERIFY(!practice.testSummary());
        practice.stopTest();
        answer(practice, true);
        practice.next();
        practice.chooseExercise(Exercise::ReadAndName);
        QVERIFY(!practice.testSummary());
    }

    void aStoppedTestCountsNothing() {
        Practice practice(4);
        practice.startTest();
        answer(practice, true);
        answer(practice, false);
        // The answers of a running test are held back until it ends, so stopping after two of them
        // leaves the figures at 0. The return value tells whether a test was running.
        QVERIFY(practice.stopTest());
        QVERIFY(!practice.testing());
        QVERIFY(!practice.testSummary());
        QCOMPARE(practice.phase(), Phase::Asking);
        QCOMPARE(practice.statistics().all().total().asked, 0);
        QVERIFY(!practice.stopTest()); // nothing to stop
        QCOMPARE(practice.phase(), Phase::Asking);
    }

    void aNewChoiceEndsATestAndAsksAfresh() {
        Practice practice(2);
        practice.startTest();
        answer(practice, false);
        // Choosing a level in the middle of a test drops the test without a summary and puts a
        // fresh question from the new level.
        practice.chooseLevel(Level::AllSixKinds);
        QVERIFY(!practice.testing());
        QVERIFY(!practice.testSummary());
        QCOMPARE(practice.phase(), Phase::Asking);
        const std::vector<ChordKind> kinds = kindsOf(Level::AllSixKinds);
        QCOMPARE(practice.kinds(), kinds);
    }

    void theRunSeedIsTheEnvironmentsWhenItIsANumber() {
        QCOMPARE(runSeed("1234"), 1234U);
        // Zero is a valid seed and must be taken as given, not mistaken for text that could not be
        // read as a number.
        QCOMPARE(runSeed("0"), 0U);
        // Anything else gives a seed drawn afresh: two of them are almost never equal.
        const std::set<std::uint32_t> drawn = {runSeed(nullptr), runSeed("12a"), runSeed(""),
                                               runSeed(nullptr)};
        // Of four seeds drawn, three different ones are enough, so a single chance match does not
        // fail the test.
        QVERIFY(drawn.size() > 2);
    }

    // A long session of random answers, exercises and levels against a model of the
    // schedule: every miss comes back after its gap (later only while other returns take
    // the places in between), nothing is asked twice in a row, and the counts add up.
    void aLongRandomSessionKeepsTheScheduleModel() {
        // The run's seed also seeds the practice, so one number fixes both the questions and the
        // answers.
        test::RandomRun run(4000);
        Practice practice(static_cast<std::uint32_t>(run.seed));
        // A miss that has yet to come back. dueAt is the earliest question number, counted from
        // the last choice of level, at which it may be asked again.
        struct Waiting {
            Question question;
            int dueAt;
            int misses;
        };
        std::vector<Waiting> waiting;
        // Misses in a row for each chord, by root and kind. A right answer removes the entry, so a
        // later miss of that chord starts again with the shortest gap.
        std::map<std::pair<int, ChordKind>, int> missesSoFar;
        std::vector<Question> askedSinceChoice; // the last one asked at the back
        int askedSinceStart = 0;
        int firstTries = 0;
        int rightFirstTries = 0;
        for (unsigned long n = 0; n < run.events; ++n) {
            // About one event in 200 picks a level. That starts the schedule afresh, so the model
            // forgets its waiting misses and counts from 0 again. The counts of first tries are
            // kept, because the statistics go on across levels.
            if (run.random() % 200 == 0) {
                const auto level = kAllLevels.at(run.random() % kAllLevels.size());
                practice.chooseLevel(level);
                run.happened(QString("level %1").arg(int(level)));
                waiting.clear();
                missesSoFar.clear();
                askedSinceChoice.clear();
                askedSinceStart = 0;
            }
            const Question asked = practice.question();
            const bool repeat = !askedSinceChoice.empty() && askedSinceChoice.back() == asked;
            QVERIFY2(!repeat, qPrintable(run.failure(n, "asked twice in a row")));
            const auto due = std::ranges::find_if(
                waiting, [&](const Waiting& entry) { return entry.question == asked; });
            // A question is a return only while the model holds it as waiting. A chord met again
            // after a right answer is a first try once more and is counted as such.
            const bool isReturn = due != waiting.end();
            if (isReturn) {
                QVERIFY2(askedSinceStart >= due->dueAt,
                         qPrintable(run.failure(n, "a miss came back too early")));
                waiting.erase(due);
            }
            // What is still waiting must not be due yet, with two exceptions: the present question
            // is itself a return and has taken the place, or the waiting one was asked just before
            // and would be repeated at once.
            for (const Waiting& entry : waiting) {
                QVERIFY2(
                    entry.dueAt > askedSinceStart || isReturn ||
                        (!askedSinceChoice.empty() && entry.question == askedSinceChoice.back()),
                    qPrintable(run.failure(n, "a miss due was not brought back")));
            }
            const bool right = run.random() % 3 != 0;
            run.happened(
                QString("%1 %2").arg(isReturn ? "return" : "fresh", right ? "right" : "wrong"));
            answer(practice, right);
            QCOMPARE(practice.judgement()->right, right);
            QCOMPARE(practice.judgement()->firstTry, !isReturn);
            firstTries += isReturn ? 0 : 1;
            rightFirstTries += !isReturn && right ? 1 : 0;
            const auto key = std::pair{asked.root.semitonesAboveC(), asked.kind};
            if (!right) {
                const int misses = ++missesSoFar[key];
                const int gap = misses == 1 ? 2 : misses == 2 ? 4 : 8;
                // The same sum as in the schedule's own rows: this question's number, plus one,
                // plus the gap. A first miss at number 10 is due at 13, a second one there at 18.
                waiting.push_back({asked, askedSinceStart + 1 + gap, misses});
            } else {
                missesSoFar.erase(key);
            }
            askedSinceChoice.push_back(asked);
            ++askedSinceStart;
            practice.next();
        }
        const Figures& figures = practice.statistics().all();
        QCOMPARE(figures.total().asked, firstTries);
        QCOMPARE(figures.total().right, rightFirstTries);
        int byKind = 0;
        // Each first try belongs to exactly one kind, so the kinds together must give the same
        // number as the total.
        for (ChordKind kind : kAllKinds) {
            byKind += figures.ofKind(kind).asked;
        }
        QCOMPARE(byKind, firstTries);
    }
};

// This main makes no application object, so code under test that needs an event loop or a window
// would not work here. The moc output is included below because the class with Q_OBJECT is defined
// in a source file and not in a header.
QTEST_APPLESS_MAIN(TestPractice)
#include "tst_practice.moc"
