// The practice core in a key: question pools by level and keys, the four-part writing of
// every question, judgement of numerals and cadences, answers played on keys, the returns
// of misses, tests, and the statistics by numeral and by cadence.

#include "practice/KeyPracticeDisplay.h"

#include <QTest>
#include <set>

using namespace tonalith;
using namespace tonalith::practice;

// Tests the practice logic without a window. KeyPractice draws questions from a pool, takes
// numerals, cadences or played keys as answers, judges them and records the result in statistics
// kept by exercise and level. KeyPracticeScreen wraps such a session and turns its state into a
// display that says what is heard, written and enabled. The control path is choose, answer, read
// the judgement, then next(); in a test each answer brings the following question by itself, and
// the figures are held back until the last one. Most tests read the question first and build a
// right or wrong answer from it.
Q_DECLARE_METATYPE(tonalith::practice::KeyExercise)
Q_DECLARE_METATYPE(tonalith::practice::KeyLevel)
Q_DECLARE_METATYPE(tonalith::practice::KeyRange)
Q_DECLARE_METATYPE(tonalith::Key)
Q_DECLARE_METATYPE(tonalith::practice::KeyPrompt)

namespace {

// The tonic must be one that Key::of accepts in this mode, since value() needs a key to be there.
Key keyOf(SpelledNote tonic, Mode mode) {
    return Key::of(tonic, mode).value();
}

// These two are relative keys with the same three flats. Three is more than the two signs FewSigns
// admits, so a FewSigns row that passes kCMinor also shows that the chosen key has no say outside
// OneKey.
const Key kEFlatMajor = keyOf(flat(Letter::E), Mode::Major);
const Key kCMinor = keyOf(natural(Letter::C), Mode::Minor);

// Compares whole chords, so a chord with the right numeral but other tones is not found.
bool offers(const std::vector<ChordInKey>& chords, const ChordInKey& chord) {
    return std::ranges::find(chords, chord) != chords.end();
}

// Another numeral of the key the level asks, to answer wrongly.
RomanNumeral otherNumeral(const KeyPractice& practice, const RomanNumeral& asked) {
    for (const ChordInKey& offered : practice.numeralsOffered()) {
        // The whole numeral is compared, so the same degree with another kind or inversion also
        // counts as a wrong answer. The first one offered that differs is taken, which keeps the
        // choice repeatable.
        if (offered.numeral != asked) {
            return offered.numeral;
        }
    }
    // Reached when nothing offered differs from the numeral asked. Throwing stops the test there
    // instead of handing back an answer that would be judged right.
    throw std::logic_error("a level asks more than one numeral");
}

// The result differs from the argument for every cadence: the authentic one gives the plagal, and
// each of the rest gives the authentic.
ProgressionKind otherCadence(ProgressionKind cadence) {
    return cadence == ProgressionKind::AuthenticCadence ? ProgressionKind::PlagalCadence
                                                        : ProgressionKind::AuthenticCadence;
}

// Answers the current question to its end, whatever the exercise. Afterwards the question is
// judged, or, within a test, the next one is already being asked.
void answer(KeyPractice& practice, bool right) {
    // A copy, because in a test the final answer replaces the practice's question while this one
    // is still in use.
    const KeyQuestion asked = practice.question();
    if (practice.exercise() == KeyExercise::NameTheCadence) {
        // The cadence is set for this exercise alone, so it is read only inside this branch.
        practice.answerCadence(right ? *asked.cadence : otherCadence(*asked.cadence));
        return;
    }
    // A degree has one chord and a progression several; each chord needs its own answer before the
    // question is judged.
    for (std::size_t place = 0; place < asked.chords.size(); ++place) {
        const RomanNumeral numeral = asked.chords.at(place).numeral;
        // A wrong answer misses the first chord and names the rest correctly, since one wrong
        // chord is enough to miss the question. With right false and four chords, place 0 gets
        // another numeral and places 1 to 3 get their own.
        practice.answerNumeral(right || place > 0 ? numeral : otherNumeral(practice, numeral));
    }
}

// The chord's keys: its bass in the octave below middle C, the other tones above it.
KeySet keysOf(const ChordInKey& chord, std::size_t bassTone) {
    constexpr int kBassOctave = 48;
    constexpr int kUpperOctave = 60;
    KeySet keys;
    const auto count = static_cast<std::size_t>(rowOf(chord.numeral.kind).toneCount);
    // Only the tones the chord kind has are read, so a triad's unused place in tones is not
    // touched.
    for (std::size_t tone = 0; tone < count; ++tone) {
        const int pitchClass = chord.tones.at(tone)->pitchClass().semitonesAboveC();
        // The bass lands in 48 to 59 and the others in 60 to 71, so the bass is the lowest key
        // whatever the pitch classes. E flat major with bassTone 0 gives 51, 67 and 70; with
        // bassTone 1 the G moves down and the keys are 55, 63 and 70.
        keys.add((tone == bassTone ? kBassOctave : kUpperOctave) + pitchClass);
    }
    return keys;
}

} // namespace

// The class holds no state. Each test builds its own practice, screen or figures, so the tests can
// be run singly and in any order.
class TestKeyPractice : public QObject {
    Q_OBJECT

  private slots:
    // QTest runs the private slots as tests and takes the slot of the same name ending in _data as
    // the table for its test, so both must be renamed together.
    void poolsAskTheLevelsChordsInTheRangesKeys_data();
    void poolsAskTheLevelsChordsInTheRangesKeys();
    void everyQuestionIsWrittenInFourParts_data();
    void everyQuestionIsWrittenInFourParts();
    void numeralsAreJudgedWithTheirFigures_data();
    void numeralsAreJudgedWithTheirFigures();
    void keysPlayedAnswerTheDegree_data();
    void keysPlayedAnswerTheDegree();
    void progressionIsJudgedWithItsLastChord();
    void missesReturnAfterTwoFourAndEight_data();
    void missesReturnAfterTwoFourAndEight();
    void testOfTenCountsOnceOver();
    void figuresByNumeralAndCadenceKeepLevelsApart();
    void frequentMistakesComeMostFrequentFirst();
    void screenHearsOrShowsTheQuestion_data();
    void screenHearsOrShowsTheQuestion();
    void screenMarksTheProgressionsCurrentAnswer();
};

// The expected size is written as keys times chords per key, so a failing row shows which factor
// moved. The last column counts distinct keys, which catches a pool of the right size drawn from
// the wrong keys.
void TestKeyPractice::poolsAskTheLevelsChordsInTheRangesKeys_data() {
    QTest::addColumn<KeyExercise>("exercise");
    QTest::addColumn<KeyLevel>("level");
    QTest::addColumn<KeyRange>("range");
    QTest::addColumn<Key>("chosen");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("keys");
    const auto degree = KeyExercise::NameTheDegree;
    QTest::newRow("primary triads, Eb")
        << degree << KeyLevel::PrimaryTriads << KeyRange::OneKey << kEFlatMajor << 3 << 1;
    QTest::newRow("primary triads, c minor chosen")
        << degree << KeyLevel::PrimaryTriads << KeyRange::OneKey << kCMinor << 3 << 1;
    // Five major keys have at most two signs, from two flats to two sharps, and each has seven
    // triads: 35 questions. C minor is chosen but must not appear.
    QTest::newRow("triads, few signs, major only")
        << degree << KeyLevel::DiatonicTriads << KeyRange::FewSigns << kCMinor << 5 * 7 << 5;
    // Fifteen major keys, from seven flats to seven sharps, each with seven triads and seven
    // sevenths: 210 questions.
    QTest::newRow("sevenths, all major keys")
        << degree << KeyLevel::WithSevenths << KeyRange::AllKeys << kCMinor << 15 * 14 << 15;
    // This level keeps the major keys and adds the minor ones. Each major key gives 14 chords and
    // each minor key 16, so 5 * 14 + 5 * 16 makes 150 questions in ten keys.
    QTest::newRow("minor keys, few signs")
        << degree << KeyLevel::MinorKeys << KeyRange::FewSigns << kCMinor << 5 * 14 + 5 * 16 << 10;
    // A triad stands in three positions and a seventh chord in four, so one key gives 21 + 28 = 49
    // questions.
    QTest::newRow("inversions, Eb") << degree << KeyLevel::WithInversions << KeyRange::OneKey
                                    << kEFlatMajor << 7 * 3 + 7 * 4 << 1;
    // Four cadences in each of fifteen major and fifteen minor keys: 120 questions.
    QTest::newRow("cadences, minor keys, all") << KeyExercise::NameTheCadence << KeyLevel::MinorKeys
                                               << KeyRange::AllKeys << kCMinor << 30 * 4 << 30;
    QTest::newRow("progressions, few signs")
        << KeyExercise::HearTheProgression << KeyLevel::DiatonicTriads << KeyRange::FewSigns
        << kCMinor << 5 * kProgressionsPerKey << 5;
}

void TestKeyPractice::poolsAskTheLevelsChordsInTheRangesKeys() {
    // QFETCH looks a column up by the variable's name, so these names and types must match the
    // addColumn calls.
    QFETCH(KeyExercise, exercise);
    QFETCH(KeyLevel, level);
    QFETCH(KeyRange, range);
    QFETCH(Key, chosen);
    QFETCH(int, questions);
    QFETCH(int, keys);
    const auto pool = keyQuestionPool(exercise, level, range, chosen, 7);
    QCOMPARE(static_cast<int>(pool.size()), questions);
    std::set<int> keysSeen;
    for (const KeyQuestion& question : pool) {
        // Minor keys come into a range from the MinorKeys level upward. With OneKey the learner's
        // own choice stands, so a minor key is allowed at any level.
        const bool minorAllowed = range == KeyRange::OneKey || level >= KeyLevel::MinorKeys;
        QVERIFY(minorAllowed || question.key.mode() == Mode::Major);
        // signatureCount is signed, so the absolute value covers flats and sharps alike.
        QVERIFY(range != KeyRange::FewSigns || std::abs(question.key.signatureCount()) <= 2);
        QVERIFY(range != KeyRange::OneKey || question.key == chosen);
        // Gives each key its own number: doubled signatures are even, and minor adds one to make
        // them odd. E flat major gives -6 and C minor -5, so relative keys with one signature are
        // still counted as two.
        keysSeen.insert(question.key.signatureCount() * 2 +
                        (question.key.mode() == Mode::Minor ? 1 : 0));
        QCOMPARE(question.cadence.has_value(), exercise == KeyExercise::NameTheCadence);
        if (exercise == KeyExercise::NameTheCadence) {
            // A cadence fixes its own chords, so they are compared with chordsOf and the checks
            // against the level's chords are skipped.
            QCOMPARE(question.chords, chordsOf(*question.cadence, question.key));
            continue;
        }
        const auto asked = chordsAskedIn(level, question.key);
        QCOMPARE(question.chords.size(),
                 exercise == KeyExercise::HearTheProgression ? kProgressionLength : 1U);
        for (const ChordInKey& chord : question.chords) {
            // Also holds for every chord inside a progression: none may lie outside what the level
            // asks in that key.
            QVERIFY2(offers(asked, chord), numeralText(chord.numeral).c_str());
            // Below WithInversions a chord is asked in root position, so an inverted chord in the
            // pool would ask for a figure the level does not have.
            QVERIFY(level == KeyLevel::WithInversions ||
                    chord.numeral.inversion == Inversion::Root);
        }
    }
    QCOMPARE(static_cast<int>(keysSeen.size()), keys);
}

void TestKeyPractice::everyQuestionIsWrittenInFourParts_data() {
    QTest::addColumn<KeyExercise>("exercise");
    for (const KeyExercise exercise : kAllKeyExercises) {
        // The rows take their names from the exercise list, so an exercise added to that list is
        // tested without a change here.
        QTest::newRow(keyExerciseName(exercise).data()) << exercise;
    }
}

void TestKeyPractice::everyQuestionIsWrittenInFourParts() {
    QFETCH(KeyExercise, exercise);
    // With AllKeys the chosen key is not used, so an empty one is passed. WithInversions brings in
    // both modes and every bass position, which are the harder cases for the part writing.
    const auto pool =
        keyQuestionPool(exercise, KeyLevel::WithInversions, KeyRange::AllKeys, {}, 11);
    for (const KeyQuestion& question : pool) {
        const auto parts = partsOf(exercise, question);
        // partsOf may come back empty when it has no writing to give. The message then names the
        // numerals of the question that failed, and the checks below rely on parts being there.
        QVERIFY2(parts, numeralsOf(question.chords).c_str());
        // The chords that set the key and the chords asked are kept apart, so each group must keep
        // its own length; a chord moved from one to the other would fail here.
        QCOMPARE(parts->setting.size(), keySetting(exercise, question.key).size());
        QCOMPARE(parts->asked.size(), question.chords.size());
        for (std::size_t place = 0; place < question.chords.size(); ++place) {
            const WrittenNote& bass = parts->asked.at(place)[Voice::Bass];
            // Spelling is compared, not the sounding key: a bass written D sharp where the chord
            // has E flat is an error. It also ties the written bass to the inversion asked.
            QCOMPARE(bass.spelling, question.chords.at(place).bass());
        }
    }
}

// Inversions are given as places in kAllInversions, with 0 for root position. An asked chord must
// be one the WithInversions level has in that key, because the test looks it up there.
void TestKeyPractice::numeralsAreJudgedWithTheirFigures_data() {
    QTest::addColumn<Key>("key");
    QTest::addColumn<int>("askedDegree");
    QTest::addColumn<ChordKind>("askedKind");
    QTest::addColumn<int>("askedInversion");
    QTest::addColumn<int>("namedDegree");
    QTest::addColumn<ChordKind>("namedKind");
    QTest::addColumn<int>("namedInversion");
    QTest::addColumn<bool>("right");
    const auto seventh = ChordKind::Seventh;
    QTest::newRow("V6/5 as V6/5") << kEFlatMajor << 5 << seventh << 1 << 5 << seventh << 1 << true;
    // Same degree and same chord, but the figure names another bass, so the answer is wrong.
    QTest::newRow("V6/5 as V7") << kEFlatMajor << 5 << seventh << 1 << 5 << seventh << 0 << false;
    // Same degree and same bass, but a triad is named where a seventh chord was asked.
    QTest::newRow("V6/5 as V6") << kEFlatMajor << 5 << seventh << 1 << 5 << ChordKind::Major << 1
                                << false;
    // These chords share two tones in E flat major, A flat and C, and still count as different
    // answers.
    QTest::newRow("ii as IV") << kEFlatMajor << 2 << ChordKind::Minor << 0 << 4 << ChordKind::Major
                              << 0 << false;
    // Both stand on the seventh degree in C minor. The kind tells B-D-F from B flat-D-F, so the
    // degree number alone must not decide.
    QTest::newRow("vii° as VII") << kCMinor << 7 << ChordKind::Diminished << 0 << 7
                                 << ChordKind::Major << 0 << false;
    QTest::newRow("i6/4 as i6/4") << kCMinor << 1 << ChordKind::Minor << 2 << 1 << ChordKind::Minor
                                  << 2 << true;
}

void TestKeyPractice::numeralsAreJudgedWithTheirFigures() {
    QFETCH(Key, key);
    QFETCH(int, askedDegree);
    QFETCH(ChordKind, askedKind);
    QFETCH(int, askedInversion);
    QFETCH(int, namedDegree);
    QFETCH(ChordKind, namedKind);
    QFETCH(int, namedInversion);
    QFETCH(bool, right);
    const auto chords = chordsAskedIn(KeyLevel::WithInversions, key);
    // Searches by numeral to get the full chord with its tones, as a KeyQuestion holds chords and
    // not bare numerals.
    const auto asked = std::ranges::find_if(chords, [&](const ChordInKey& chord) {
        return chord.numeral == RomanNumeral{static_cast<std::uint8_t>(askedDegree), askedKind,
                                             kAllInversions.at(askedInversion)};
    });
    const KeyQuestion question{key, {*asked}, std::nullopt};
    const RomanNumeral named{static_cast<std::uint8_t>(namedDegree), namedKind,
                             kAllInversions.at(namedInversion)};
    const KeyJudgement judged = judgeNumerals(question, {named});
    QCOMPARE(judged.right, right);
    // The judgement keeps what was named even when it is wrong, so that the answer can be shown
    // and counted as a confusion.
    QCOMPARE(judged.numerals, std::vector{named});
}

void TestKeyPractice::keysPlayedAnswerTheDegree_data() {
    QTest::addColumn<KeyLevel>("level");
    QTest::addColumn<int>("bassShift"); // chord tones up from the right bass
    QTest::addColumn<bool>("right");
    QTest::newRow("right bass, inversions") << KeyLevel::WithInversions << 0 << true;
    QTest::newRow("wrong bass, inversions") << KeyLevel::WithInversions << 1 << false;
    QTest::newRow("right bass, sevenths") << KeyLevel::WithSevenths << 0 << true;
    // Root position is asked at this level, yet the bass played still counts: the right tones over
    // the third are a wrong answer.
    QTest::newRow("third in the bass, sevenths") << KeyLevel::WithSevenths << 1 << false;
}

void TestKeyPractice::keysPlayedAnswerTheDegree() {
    QFETCH(KeyLevel, level);
    QFETCH(int, bassShift);
    QFETCH(bool, right);
    KeyPractice practice(3);
    practice.chooseKey(kEFlatMajor);
    practice.chooseLevel(level);
    for (int asked = 0; asked < 12; ++asked) {
        const ChordInKey chord = practice.question().chords.front();
        const auto tones = static_cast<std::size_t>(rowOf(chord.numeral.kind).toneCount);
        // Tone 0 is the root and the inversion's index is the tone in the bass, so adding the
        // shift moves the bass up the chord. A seventh chord in third inversion shifted by one
        // gives (3 + 1) % 4 = 0, the root.
        const std::size_t bass = (indexOf(chord.numeral.inversion) + bassShift) % tones;
        QCOMPARE(practice.answerWithKeys(keysOf(chord, bass)), KeysAnswer::Taken);
        QCOMPARE(practice.phase(), Phase::Answered);
        QCOMPARE(practice.judgement()->right, right);
        // Even with a wrong bass the degree is recognised, so the miss comes from the inversion
        // and not from reading another chord.
        QCOMPARE(practice.judgement()->numerals.front().degree, chord.numeral.degree);
        // A second press on a judged question must be turned away, or one question could be
        // answered twice.
        QCOMPARE(practice.answerWithKeys(keysOf(chord, bass)), KeysAnswer::NotAsked);
        practice.next();
    }
    // D major in E flat major, and no keys, answer nothing.
    KeySet notTheKeys;
    for (const int key : {50, 54, 57}) {
        notTheKeys.add(key);
    }
    QCOMPARE(practice.answerWithKeys(notTheKeys), KeysAnswer::NoChord);
    QCOMPARE(practice.answerWithKeys({}), KeysAnswer::NoChord);
    // Keys that form no chord of the key leave the question open, so a slip on the keyboard is not
    // counted as a miss.
    QCOMPARE(practice.phase(), Phase::Asking);
    practice.chooseExercise(KeyExercise::NameTheCadence);
    // Cadences are not answered by playing, so even the question's own first chord is refused.
    QCOMPARE(practice.answerWithKeys(keysOf(practice.question().chords.front(), 0)),
             KeysAnswer::NotAsked);
}

void TestKeyPractice::progressionIsJudgedWithItsLastChord() {
    KeyPractice practice(5);
    practice.chooseExercise(KeyExercise::HearTheProgression);
    practice.chooseLevel(KeyLevel::WithSevenths);
    const KeyQuestion asked = practice.question();
    // Stops one short of the end. Each of these answers is stored while the phase stays Asking,
    // which shows that no verdict is given before the last chord.
    for (std::size_t place = 0; place + 1 < kProgressionLength; ++place) {
        practice.answerNumeral(asked.chords.at(place).numeral);
        QCOMPARE(practice.phase(), Phase::Asking);
        QCOMPARE(practice.numeralsNamed().size(), place + 1);
    }
    const RomanNumeral last = asked.chords.back().numeral;
    const RomanNumeral wrong = otherNumeral(practice, last);
    // A single wrong chord, here the last, makes the whole progression wrong.
    practice.answerNumeral(wrong);
    QCOMPARE(practice.phase(), Phase::Answered);
    QVERIFY(!practice.judgement()->right);
    const KeyFigures& figures = practice.statistics().of(KeyExercise::HearTheProgression);
    // The total counts the question once, while the numeral figures count its chords. One
    // progression therefore adds 1 to the total and kProgressionLength across the numerals, even
    // if a numeral occurs twice in it.
    QCOMPARE(figures.total().asked, 1);
    QCOMPARE(figures.total().right, 0);
    QCOMPARE(figures.confusions(last, wrong), 1);
    int chordsCounted = 0;
    for (const RomanNumeral& numeral : figures.numeralsAsked()) {
        chordsCounted += figures.ofNumeral(numeral).asked;
    }
    QCOMPARE(chordsCounted, static_cast<int>(kProgressionLength));
}

void TestKeyPractice::missesReturnAfterTwoFourAndEight_data() {
    QTest::addColumn<KeyExercise>("exercise");
    for (const KeyExercise exercise : kAllKeyExercises) {
        QTest::newRow(keyExerciseName(exercise).data()) << exercise;
    }
}

void TestKeyPractice::missesReturnAfterTwoFourAndEight() {
    QFETCH(KeyExercise, exercise);
    KeyPractice practice(9);
    practice.chooseExercise(exercise);
    practice.chooseLevel(KeyLevel::MinorKeys);
    practice.chooseRange(KeyRange::FewSigns);
    // A copy to compare with later questions, as the practice moves on.
    const KeyQuestion missed = practice.question();
    QList<int> returns;
    for (int number = 0; number < 20; ++number) {
        // The missed question is answered wrongly every time it comes up and all others rightly,
        // so no other question can be brought back.
        const bool isMissed = practice.question() == missed;
        answer(practice, !isMissed);
        // firstTry is false when a question comes back after a miss. Such a return must be the
        // missed question, as nothing else was missed.
        if (!practice.judgement()->firstTry) {
            QVERIFY(isMissed);
            returns.append(number);
        }
        practice.next();
    }
    // Question 0 is missed. Two others follow (1, 2) and it returns at 3; four others (4 to 7) and
    // it returns at 8; eight others (9 to 16) and it returns at 17.
    QCOMPARE(returns, QList<int>({3, 8, 17}));
}

void TestKeyPractice::testOfTenCountsOnceOver() {
    KeyPractice practice(13);
    practice.chooseExercise(KeyExercise::NameTheCadence);
    practice.startTest();
    std::vector<KeyQuestion> missed;
    for (int number = 1; number <= kTestLength; ++number) {
        // The number rises without a call to next(), since the answer itself moves the test on.
        QCOMPARE(practice.testQuestionNumber(), number);
        // Nothing reaches the statistics while the test runs; the answers are all counted when it
        // ends.
        QCOMPARE(practice.statistics().all().total().asked, 0);
        if (number % 2 != 0) {
            // Stored before answering, because the answer replaces the question.
            missed.push_back(practice.question());
        }
        answer(practice, number % 2 == 0);
        // No judgement is given during a test, so the learner cannot tell how an answer went until
        // the summary.
        QVERIFY(!practice.judgement());
    }
    QCOMPARE(practice.phase(), Phase::TestOver);
    // The odd questions are missed and the even ones right, which makes half of them right.
    QCOMPARE(practice.testSummary()->right, kTestLength / 2);
    // Each miss with what was asked and what was answered, in the order asked.
    const std::vector<KeyTestAnswer>& summed = practice.testSummary()->missed;
    QCOMPARE(summed.size(), missed.size());
    for (std::size_t place = 0; place < missed.size(); ++place) {
        QCOMPARE(summed.at(place).question, missed.at(place));
        QVERIFY(!summed.at(place).judgement.right);
        QCOMPARE(summed.at(place).judgement.cadence, otherCadence(*missed.at(place).cadence));
    }
    QCOMPARE(practice.statistics().all().total().asked, kTestLength);
    // From the summary, next() leaves the test and asks an ordinary question.
    practice.next();
    QCOMPARE(practice.phase(), Phase::Asking);
    QVERIFY(!practice.testing());
}

void TestKeyPractice::figuresByNumeralAndCadenceKeepLevelsApart() {
    KeyPractice practice(17);
    practice.chooseExercise(KeyExercise::NameTheCadence);
    // Copied out before the answer, as the figures are looked up by the cadence that was asked.
    const ProgressionKind cadence = *practice.question().cadence;
    answer(practice, false);
    const KeyFigures& cadences = practice.statistics().of(KeyExercise::NameTheCadence);
    QCOMPARE(cadences.ofCadence(cadence).asked, 1);
    QCOMPARE(cadences.cadenceConfusions(cadence, otherCadence(cadence)), 1);

    practice.chooseExercise(KeyExercise::NameTheDegree);
    const RomanNumeral asked = practice.question().chords.front().numeral;
    const RomanNumeral named = otherNumeral(practice, asked);
    practice.answerNumeral(named);
    // Goes on to a second question at the same level, so that one miss and one right answer stand
    // side by side.
    practice.next();
    answer(practice, true);
    const auto& statistics = practice.statistics();
    const KeyFigures& primary = statistics.of(KeyExercise::NameTheDegree, KeyLevel::PrimaryTriads);
    QCOMPARE(primary.total().asked, 2);
    QCOMPARE(primary.total().right, 1);
    QCOMPARE(primary.confusions(asked, named), 1);
    // The second question may ask the same numeral again. If it does, that right answer counts for
    // it and the figure is 1; if it asks another, the figure stays 0.
    QCOMPARE(primary.ofNumeral(asked).right, asked == practice.question().chords.front().numeral);
    QCOMPARE(statistics.of(KeyExercise::NameTheDegree, KeyLevel::DiatonicTriads).total().asked, 0);
    // One cadence and two degrees: the overall figures add up across exercises.
    QCOMPARE(statistics.all().total().asked, 3);

    practice.chooseLevel(KeyLevel::DiatonicTriads);
    answer(practice, true);
    QCOMPARE(statistics.of(KeyExercise::NameTheDegree, KeyLevel::DiatonicTriads).total().right, 1);
    // The answer at the new level must leave the earlier level's two untouched, while the figures
    // without a level add both to three.
    QCOMPARE(statistics.of(KeyExercise::NameTheDegree, KeyLevel::PrimaryTriads).total().asked, 2);
    QCOMPARE(statistics.of(KeyExercise::NameTheDegree).total().asked, 3);
}

void TestKeyPractice::frequentMistakesComeMostFrequentFirst() {
    const Key cMajor = keyOf(natural(Letter::C), Mode::Major);
    const std::vector<ChordInKey> chords = chordsAskedIn(KeyLevel::PrimaryTriads, cMajor);
    const RomanNumeral one = chords.at(0).numeral;
    const RomanNumeral four = chords.at(1).numeral;
    const RomanNumeral five = chords.at(2).numeral;
    KeyFigures figures;
    // Records one answer several times over. The judgement is made once and its firstTry is
    // overwritten, which is how a returned miss is imitated without running a practice.
    const auto name = [&](const ChordInKey& asked, const RomanNumeral& named, int times,
                          bool firstTry = true) {
        const KeyQuestion question{cMajor, {asked}, std::nullopt};
        KeyJudgement judgement = judgeNumerals(question, {named});
        judgement.firstTry = firstTry;
        for (int time = 0; time < times; ++time) {
            figures.record(question, judgement);
        }
    };
    name(chords.at(2), four, 2);
    name(chords.at(0), five, 1);
    name(chords.at(1), one, 2);
    // Right answers are mixed in to show that they are not listed as mistakes.
    name(chords.at(0), one, 3);
    name(chords.at(2), one, 1);
    name(chords.at(0), five, 4, false); // misses come back, counted once
    const std::vector<NumeralMistake> expected = {
        {four, one, 2}, {five, four, 2}, {one, five, 1}, {five, one, 1}};
    // Five are allowed but four exist, so the list is simply shorter; with a limit of three the
    // last one is cut.
    QCOMPARE(figures.frequentMistakes(5), expected);
    QCOMPARE(figures.frequentMistakes(3),
             std::vector<NumeralMistake>(expected.begin(), expected.begin() + 3));

    KeyPracticeScreen screen(5, SoundState{});
    const RomanNumeral asked = screen.session().question().chords.front().numeral;
    const RomanNumeral named = otherNumeral(screen.session(), asked);
    screen.answerNumeral(named);
    QCOMPARE(screen.display().statistics.frequent,
             std::vector<NumeralMistake>({{asked, named, 1}}));
    screen.chooseExercise(KeyExercise::NameTheCadence);
    screen.answerCadence(otherCadence(*screen.session().question().cadence));
    // The list is about numerals, so it stays empty for cadences even after one has been missed.
    QVERIFY(screen.display().statistics.frequent.empty());
}

void TestKeyPractice::screenHearsOrShowsTheQuestion_data() {
    QTest::addColumn<KeyExercise>("exercise");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<bool>("reading");
    QTest::addColumn<KeyPrompt>("prompt");
    QTest::addColumn<int>("chordsHeard"); // the key set first, then those asked
    const auto degree = KeyExercise::NameTheDegree;
    // Four chords set the key before a degree or a cadence. A progression gets one, so its four
    // chords make five in all.
    QTest::newRow("degree heard") << degree << true << false << KeyPrompt::HearDegree << 4 + 1;
    QTest::newRow("degree read") << degree << true << true << KeyPrompt::ReadDegree << 0;
    // Without sound a question cannot be heard, so it is shown for reading even though reading was
    // not chosen.
    QTest::newRow("degree, no sound") << degree << false << false << KeyPrompt::ReadDegree << 0;
    QTest::newRow("cadence heard")
        << KeyExercise::NameTheCadence << true << false << KeyPrompt::HearCadence << 4 + 2;
    QTest::newRow("progression heard")
        << KeyExercise::HearTheProgression << true << false << KeyPrompt::HearProgression << 1 + 4;
    QTest::newRow("cadence, no sound")
        << KeyExercise::NameTheCadence << false << false << KeyPrompt::ReadCadence << 0;
    QTest::newRow("progression, no sound")
        << KeyExercise::HearTheProgression << false << false << KeyPrompt::ReadProgression << 0;
}

void TestKeyPractice::screenHearsOrShowsTheQuestion() {
    QFETCH(KeyExercise, exercise);
    QFETCH(bool, sound);
    QFETCH(bool, reading);
    QFETCH(KeyPrompt, prompt);
    QFETCH(int, chordsHeard);
    const SoundState state =
        sound ? SoundState{SoundAvailable{}} : SoundState{SoundUnavailable{"no server"}};
    KeyPracticeScreen screen(21, state);
    screen.chooseExercise(exercise);
    screen.chooseReading(reading);
    screen.setVisible(true);
    screen.next(); // nothing judged: no new question
    screen.chooseLevel(KeyLevel::WithSevenths);
    // Held by reference on purpose: the checks after the answer read the same display again and
    // expect the screen to have updated it.
    const KeyPracticeDisplay& shown = screen.display();
    QCOMPARE(shown.prompt, prompt);
    QCOMPARE(static_cast<int>(shown.play.chords.size()), chordsHeard);
    QCOMPARE(shown.playAgainShown, chordsHeard > 0);
    // Before the answer a question is either heard or written, not both, as the staff would give a
    // heard question away.
    QCOMPARE(shown.staff.has_value(), chordsHeard == 0);
    QCOMPARE(shown.choices.readingOffered, sound && exercise == KeyExercise::NameTheDegree);
    QCOMPARE(shown.key, screen.session().question().key);
    // The serial rises with each new thing to play, so its value before the answer shows whether
    // the judgement was played too.
    const int heardBefore = shown.play.serial;

    const KeyQuestion asked = screen.session().question();
    if (exercise == KeyExercise::NameTheCadence) {
        screen.answerCadence(*asked.cadence);
    } else {
        for (const ChordInKey& chord : asked.chords) {
            screen.answerNumeral(chord.numeral);
        }
    }
    QCOMPARE(shown.verdict, std::optional(true));
    QCOMPARE(shown.attention.target, KeyAttention::Next);
    QVERIFY(shown.nextEnabled);
    QVERIFY(!shown.answers.enabled);
    QCOMPARE(shown.staff->chords.size(), asked.chords.size());
    QCOMPARE(shown.judged->question, asked);
    // A judgement is heard with the chords asked alone, where there is sound.
    QCOMPARE(shown.play.serial, heardBefore + (sound ? 1 : 0));
    QCOMPARE(shown.play.chords.size(), sound ? asked.chords.size() : 0U);
    QCOMPARE(shown.statistics.figures.total().right, 1);
}

void TestKeyPractice::screenMarksTheProgressionsCurrentAnswer() {
    KeyPracticeScreen screen(23, SoundAvailable{});
    screen.chooseExercise(KeyExercise::HearTheProgression);
    const KeyQuestion asked = screen.session().question();
    const KeyPracticeDisplay& shown = screen.display();
    for (std::size_t place = 0; place < kProgressionLength; ++place) {
        QCOMPARE(shown.answers.current, std::optional(place));
        QCOMPARE(shown.answers.named.size(), place);
        // The staff stays away until the whole progression is judged, so it cannot reveal the
        // chords still to be named.
        QVERIFY(!shown.staff);
        screen.answerNumeral(asked.chords.at(place).numeral);
    }
    // With the last chord named no place is left to mark.
    QVERIFY(!shown.answers.current);
    QCOMPARE(shown.answers.named.size(), kProgressionLength);
    QCOMPARE(shown.staff->chords.size(), kProgressionLength);
    screen.startTest();
    // The choices are locked during a test, so exercise and level cannot change halfway through.
    QVERIFY(!shown.choices.enabled);
    QCOMPARE(shown.testQuestion, std::optional(1));
}

// Runs without an application object, so nothing in these tests may depend on widgets or an event
// loop.
QTEST_APPLESS_MAIN(TestKeyPractice)
#include "tst_keypractice.moc"
