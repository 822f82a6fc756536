// What the practice window shows, as the core computes it: each exercise asking and
// answered, what is heard and when, where the attention goes, tests, keys played, sound
// that is off, and which statistics show.

#include "practice/PracticeDisplay.h"

#include <QTest>

using namespace tonalith;
using namespace tonalith::practice;

Q_DECLARE_METATYPE(tonalith::practice::Exercise)
Q_DECLARE_METATYPE(tonalith::practice::PromptKind)
Q_DECLARE_METATYPE(tonalith::practice::Attention)
Q_DECLARE_METATYPE(tonalith::practice::KeysAnswer)

namespace {

// News of the sound, with an exercise the learner chose just before it, and what is
// practised and offered after it.
struct SoundNews {
    tonalith::practice::SoundState sound;
    std::optional<tonalith::practice::Exercise> chosenBefore;
    tonalith::practice::Exercise practised;
    bool hearingOffered;
};
using SoundNewsList = std::vector<SoundNews>;

} // namespace

Q_DECLARE_METATYPE(SoundNewsList)

namespace {

constexpr std::uint32_t kSeed = 20261214;

ChordKind otherKind(ChordKind kind) {
    return kind == ChordKind::Major ? ChordKind::Minor : ChordKind::Major;
}

Inversion otherInversion(Inversion inversion) {
    return inversion == Inversion::Root ? Inversion::First : Inversion::Root;
}

// A screen shown, practising the exercise.
PracticeScreen screenOf(Exercise exercise, Level level = Level::AllTriads) {
    PracticeScreen screen(kSeed, SoundAvailable{});
    screen.setVisible(true);
    screen.chooseLevel(level);
    screen.chooseExercise(exercise);
    return screen;
}

// Answers the question waiting rightly or wrongly, as the learner would in the exercise.
void answer(PracticeScreen& screen, bool right) {
    const Question asked = screen.session().question();
    switch (screen.session().exercise()) {
    case Exercise::HearAndName:
        screen.answerKind(right ? asked.kind : otherKind(asked.kind));
        break;
    case Exercise::ReadAndName:
        screen.answerRoot(asked.root);
        screen.answerKind(right ? asked.kind : otherKind(asked.kind));
        break;
    case Exercise::BuildTheChord:
        keysFromBass(right ? asked : Question{asked.root, otherKind(asked.kind)})
            .forEach([&screen](int key) { screen.toggleKey(key); });
        screen.check();
        break;
    case Exercise::NameTheInversion:
        screen.answerInversion(right ? asked.inversion : otherInversion(asked.inversion));
        break;
    }
}

// The wrong answer that `answer` gives, voiced from its bass up as the chord asked is.
KeySet wrongAnswerVoiced(Exercise exercise, const Question& asked) {
    if (exercise == Exercise::NameTheInversion) {
        return keysFromBass(Chord{asked.root, asked.kind, otherInversion(asked.inversion)});
    }
    return keysFromBass(Chord{asked.root, otherKind(asked.kind)});
}

KeySet keysOf(const Chord& chord) {
    KeySet keys;
    keys.add(60 + bassOf(chord).semitonesAboveC());
    pitchClassesOf(chord).forEach([&](PitchClass note) { keys.add(72 + note.semitonesAboveC()); });
    return keys;
}

void addExerciseRows() {
    QTest::addColumn<Exercise>("exercise");
    QTest::newRow("hear and name") << Exercise::HearAndName;
    QTest::newRow("read and name") << Exercise::ReadAndName;
    QTest::newRow("build the chord") << Exercise::BuildTheChord;
    QTest::newRow("name the inversion") << Exercise::NameTheInversion;
}

} // namespace

class TestPracticeDisplay : public QObject {
    Q_OBJECT

  private slots:
    // A question waiting: its prompt, the answers it takes, what is written and marked,
    // what can be heard, and where the answer starts.
    void asking_data() {
        QTest::addColumn<Exercise>("exercise");
        QTest::addColumn<PromptKind>("prompt");
        QTest::addColumn<bool>("kinds");
        QTest::addColumn<bool>("roots");
        QTest::addColumn<bool>("inversions");
        QTest::addColumn<bool>("check");
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("heard");
        QTest::addColumn<bool>("again"); // "Play Again" offered before the answer
        QTest::addColumn<Attention>("start");
        QTest::newRow("hear and name")
            << Exercise::HearAndName << PromptKind::Hear << true << false << false << false << false
            << true << true << Attention::PlayAgain;
        QTest::newRow("read and name")
            << Exercise::ReadAndName << PromptKind::Read << true << true << false << false << true
            << false << false << Attention::FirstRoot;
        QTest::newRow("build the chord")
            << Exercise::BuildTheChord << PromptKind::Build << false << false << false << true
            << false << false << false << Attention::Keyboard;
        QTest::newRow("name the inversion")
            << Exercise::NameTheInversion << PromptKind::NameTheInversion << false << false << true
            << false << true << false << true << Attention::FirstInversion;
    }
    void asking() {
        QFETCH(Exercise, exercise);
        QFETCH(PromptKind, prompt);
        QFETCH(bool, kinds);
        QFETCH(bool, roots);
        QFETCH(bool, inversions);
        QFETCH(bool, check);
        QFETCH(bool, written);
        QFETCH(bool, heard);
        QFETCH(bool, again);
        QFETCH(Attention, start);
        const PracticeScreen screen = screenOf(exercise);
        const PracticeDisplay& shown = screen.display();
        const Question& asked = screen.session().question();
        QCOMPARE(shown.prompt.kind, prompt);
        QCOMPARE(shown.prompt.buildHint, exercise == Exercise::BuildTheChord);
        if (exercise == Exercise::NameTheInversion) {
            QVERIFY(shown.prompt.chord == (Chord{asked.root, asked.kind}));
        } else if (exercise == Exercise::BuildTheChord) {
            QVERIFY(shown.prompt.chord == asked);
        }
        QCOMPARE(shown.answers.kindsShown, kinds);
        QCOMPARE(shown.answers.rootsShown, roots);
        QCOMPARE(shown.answers.inversionsShown, inversions);
        QCOMPARE(shown.answers.checkShown, check);
        QVERIFY(shown.answers.enabled && !shown.answers.checkEnabled);
        QVERIFY(shown.answers.kinds == kindsOf(Level::AllTriads));
        QVERIFY(!shown.answers.chosenKind && !shown.answers.chosenRoot &&
                !shown.answers.chosenInversion);
        // Reading, the keys are hidden until the answer; nothing is written otherwise.
        QCOMPARE(shown.drawings.staff.has_value(), written);
        if (written) {
            QVERIFY(*shown.drawings.staff == spellChord(asked));
        }
        QCOMPARE(shown.drawings.marks.bits(), NotationMarks{}.bits());
        QCOMPARE(shown.soundButtons.playAgain, again);
        QCOMPARE(shown.soundButtons.playNotes, heard);
        QVERIFY(!shown.soundButtons.playAnswer);
        QCOMPARE(shown.attention.target, start);
        QVERIFY(!shown.nextEnabled && !shown.verdict && !shown.result.judgement);
        QCOMPARE(shown.enter, EnterPresses::Nothing);
        QVERIFY(shown.choices.enabled);
        QCOMPARE(shown.choices.positionsEnabled, exercise != Exercise::NameTheInversion);
    }

    // A judgement: its verdict and words, the chord written and marked with the keys
    // answered beside it, heard once and said once; the answer stays chosen.
    void answered_data() {
        QTest::addColumn<Exercise>("exercise");
        QTest::addColumn<bool>("right");
        for (const Exercise exercise : kAllExercises) {
            const QByteArray name = exerciseName(exercise).data();
            QTest::newRow((name + " right").constData()) << exercise << true;
            QTest::newRow((name + " wrong").constData()) << exercise << false;
        }
    }
    void answered() {
        QFETCH(Exercise, exercise);
        QFETCH(bool, right);
        PracticeScreen screen = screenOf(exercise, Level::MajorAndMinor);
        const Question asked = screen.session().question();
        const int played = screen.display().play.serial;
        const int attended = screen.display().attention.serial;
        answer(screen, right);
        const PracticeDisplay& shown = screen.display();
        QCOMPARE(shown.verdict, std::optional{right});
        QVERIFY(shown.result.judgement && shown.result.asked == asked);
        QCOMPARE(shown.result.judgement->right, right);
        QVERIFY(!shown.answers.enabled && shown.nextEnabled);
        QCOMPARE(shown.enter, EnterPresses::Next);
        QVERIFY(*shown.drawings.staff == spellChord(asked));
        QCOMPARE(shown.drawings.marks.bits(), marksOf(choiceOf(asked)).bits());
        // A wrong answer's keys stand beside the chord's as they are voiced, each key once.
        QVERIFY(shown.drawings.compared == (right ? KeySet{} : wrongAnswerVoiced(exercise, asked)));
        QCOMPARE(shown.play.serial, played + 1);
        QVERIFY(shown.play.chord == asked && !shown.play.noteByNote);
        QCOMPARE(shown.attention.serial, attended + 1);
        QCOMPARE(shown.attention.target, Attention::Next);
        QCOMPARE(shown.soundButtons.playAgain, exercise != Exercise::BuildTheChord);
        QCOMPARE(shown.soundButtons.playAnswer, !right && exercise != Exercise::BuildTheChord);
        if (exercise == Exercise::NameTheInversion) {
            QCOMPARE(shown.answers.chosenInversion,
                     std::optional{right ? asked.inversion : otherInversion(asked.inversion)});
        } else if (exercise != Exercise::BuildTheChord) {
            QCOMPARE(shown.answers.chosenKind,
                     std::optional{right ? asked.kind : otherKind(asked.kind)});
        }
        // Shown again, nothing is heard or said again.
        screen.toggleKey(kLowestBuildKey + asked.root.semitonesAboveC());
        QCOMPARE(screen.display().play.serial, played + 1);
        QCOMPARE(screen.display().attention.serial, attended + 1);
        // "Play Your Answer" plays the chord answered, "Play Again" the question.
        screen.playAnswer();
        QCOMPARE(screen.display().play.serial, played + 2);
        QVERIFY(screen.display().play.chord == *shown.result.judgement->answered);
        screen.playQuestion(true);
        QVERIFY(screen.display().play.chord == asked && screen.display().play.noteByNote);
    }

    // A new question is heard at once where it is heard or its inversion named, but only
    // once the window is shown; the first is heard as the window opens, in Hear and Name.
    void newQuestionsHeard_data() { addExerciseRows(); }
    void newQuestionsHeard() {
        QFETCH(Exercise, exercise);
        const bool heard =
            exercise == Exercise::HearAndName || exercise == Exercise::NameTheInversion;
        PracticeScreen screen(kSeed, SoundAvailable{});
        screen.chooseExercise(exercise);
        QCOMPARE(screen.display().play.serial, 0); // not yet shown
        screen.setVisible(true);
        QCOMPARE(screen.display().play.serial, exercise == Exercise::HearAndName ? 1 : 0);
        const int opened = screen.display().play.serial;
        answer(screen, true);
        screen.next();
        QCOMPARE(screen.display().play.serial, opened + (heard ? 2 : 1));
        QVERIFY(!heard || screen.display().play.chord == screen.session().question());
        screen.setVisible(false);
        answer(screen, true);
        const int hidden = screen.display().play.serial;
        screen.next();
        QCOMPARE(screen.display().play.serial, hidden);
        screen.setVisible(true);
        QCOMPARE(screen.display().play.serial, hidden); // opened once only
    }

    // A test: each answer acknowledged as the exercise asks it, nothing judged, the
    // summary said at the end; a missed chord chosen from it is written and heard.
    void test_data() { addExerciseRows(); }
    void test() {
        QFETCH(Exercise, exercise);
        PracticeScreen screen = screenOf(exercise, Level::MajorAndMinor);
        screen.startTest();
        QVERIFY(!screen.display().choices.enabled && !screen.display().choices.positionsEnabled);
        QVERIFY(!screen.display().startTestShown && screen.display().stopTestShown);
        QCOMPARE(screen.display().testQuestion, std::optional{1});
        QVERIFY(!screen.display().result.taken);
        const Question first = screen.session().question();
        answer(screen, false);
        const PracticeDisplay& shown = screen.display();
        QCOMPARE(shown.testQuestion, std::optional{2});
        QVERIFY(!shown.verdict && !shown.result.judgement && shown.result.taken);
        switch (exercise) {
        case Exercise::HearAndName:
            QCOMPARE(std::get<ChordKind>(*shown.result.taken), otherKind(first.kind));
            break;
        case Exercise::NameTheInversion:
            QCOMPARE(std::get<Inversion>(*shown.result.taken), otherInversion(first.inversion));
            break;
        case Exercise::ReadAndName:
        case Exercise::BuildTheChord:
            QVERIFY(std::get<Judgement>(*shown.result.taken).answered ==
                    (Chord{first.root, otherKind(first.kind)}));
            break;
        }
        for (int number = 2; number <= kTestLength; ++number) {
            answer(screen, true);
        }
        QCOMPARE(shown.prompt.kind, PromptKind::TestOver);
        QVERIFY(shown.summary && shown.summary->right == kTestLength - 1);
        QCOMPARE(shown.attention.target, Attention::Summary);
        QVERIFY(!shown.testQuestion && shown.startTestShown && shown.nextEnabled);
        QVERIFY(!shown.drawings.staff && !shown.answers.chosenKind &&
                !shown.answers.chosenInversion && !shown.soundButtons.playAgain);
        const int played = shown.play.serial;
        screen.playQuestion(false);
        QCOMPARE(screen.display().play.serial, played);
        screen.chooseMissed(0);
        QVERIFY(*screen.display().drawings.staff == spellChord(first));
        QVERIFY(screen.display().play.chord == first && screen.display().play.serial == played + 1);
        screen.chooseMissed(1); // no such miss
        QCOMPARE(screen.display().play.serial, played + 1);
        screen.next();
        QVERIFY(!screen.display().stopTestShown);
        QVERIFY(screen.display().summary && screen.display().summary->right == kTestLength - 1);
        QVERIFY(screen.display().prompt.kind != PromptKind::TestOver);
        const int asking = screen.display().play.serial;
        screen.chooseMissed(0); // the test is no longer just over
        QCOMPARE(screen.display().play.serial, asking);
        screen.chooseExercise(exercise == Exercise::HearAndName ? Exercise::ReadAndName
                                                                : Exercise::HearAndName);
        QVERIFY(!screen.display().summary);
    }

    // A test stopped says that nothing was counted, and takes the attention to say so,
    // until the next action; with no test, Stop says nothing.
    void aStoppedTestSaysNothingWasCounted() {
        PracticeScreen screen = screenOf(Exercise::ReadAndName);
        screen.stopTest();
        QVERIFY(!screen.display().result.testStopped);
        screen.startTest();
        answer(screen, true);
        const int attended = screen.display().attention.serial;
        screen.stopTest();
        const PracticeDisplay& shown = screen.display();
        QVERIFY(shown.result.testStopped && !shown.result.taken && !shown.result.judgement);
        QCOMPARE(shown.attention.target, Attention::Result);
        QVERIFY(shown.attention.serial > attended);
        QCOMPARE(shown.statistics.all.asked, 0);
        QCOMPARE(screen.session().phase(), Phase::Asking);
        answer(screen, true);
        QVERIFY(!screen.display().result.testStopped);
    }

    // Keys built wrongly are marked beside the chord exactly as built, each in its octave,
    // spread or not: not their pitch classes in every octave.
    void wrongKeysBuiltStandAsBuilt() {
        PracticeScreen screen = screenOf(Exercise::BuildTheChord, Level::MajorAndMinor);
        const Question asked = screen.session().question();
        KeySet built;
        built.add(kLowestBuildKey + asked.root.semitonesAboveC());
        built.add(kLowestBuildKey + kSemitonesPerOctave + (asked.root + 1).semitonesAboveC());
        built.add(kLowestBuildKey + kSemitonesPerOctave + (asked.root + 7).semitonesAboveC());
        built.forEach([&screen](int key) { screen.toggleKey(key); });
        screen.check();
        QVERIFY(!screen.display().result.judgement->right);
        QVERIFY(screen.display().drawings.compared == built);
        QVERIFY(screen.display().drawings.keys == keysFromBass(asked));
    }

    // Keys built that make no chord are judged wrong with no chord answered, so that the
    // words say so rather than name a chord.
    void keysBuiltThatMakeNoChordAnswerNoChord() {
        PracticeScreen screen = screenOf(Exercise::BuildTheChord);
        const Question asked = screen.session().question();
        screen.toggleKey(kLowestBuildKey + (asked.root + 7).semitonesAboveC());
        screen.check();
        const ResultShown& result = screen.display().result;
        QVERIFY(result.judgement && !result.judgement->right && !result.judgement->answered);
        PitchClassSet built;
        built.add(asked.root + 7);
        QVERIFY(result.judgement->answeredKeys == built);
        QCOMPARE(
            screen.display().statistics.figures.confusions(asked.kind, Figures::kNoChordColumn), 1);
    }

    // Keys played: taken as the answer, or said to form no chord where a chord is asked.
    void keysPlayed_data() {
        QTest::addColumn<Exercise>("exercise");
        QTest::addColumn<bool>("chord");
        QTest::addColumn<KeysAnswer>("taken");
        QTest::addColumn<bool>("said");
        const KeysAnswer taken = KeysAnswer::Taken;
        QTest::newRow("hear, a chord") << Exercise::HearAndName << true << taken << false;
        QTest::newRow("hear, no chord")
            << Exercise::HearAndName << false << KeysAnswer::NoChord << true;
        QTest::newRow("read, no chord")
            << Exercise::ReadAndName << false << KeysAnswer::NoChord << true;
        QTest::newRow("build, any keys") << Exercise::BuildTheChord << false << taken << false;
        QTest::newRow("inversion, a chord")
            << Exercise::NameTheInversion << true << KeysAnswer::NotAsked << false;
    }
    void keysPlayed() {
        QFETCH(Exercise, exercise);
        QFETCH(bool, chord);
        QFETCH(KeysAnswer, taken);
        QFETCH(bool, said);
        PracticeScreen screen = screenOf(exercise);
        KeySet played;
        for (const int key : {60, 62, 64}) {
            played.add(key);
        }
        if (chord) {
            played = keysOf(screen.session().question());
        }
        const int attended = screen.display().attention.serial;
        QCOMPARE(screen.answerWithKeys(played), taken);
        QCOMPARE(screen.display().result.keysMadeNoChord.has_value(), said);
        QCOMPARE(screen.session().phase(),
                 taken == KeysAnswer::Taken ? Phase::Answered : Phase::Asking);
        if (said) {
            QVERIFY(*screen.display().result.keysMadeNoChord == played);
            QCOMPARE(screen.display().attention.serial, attended + 1);
            QCOMPARE(screen.display().attention.target, Attention::Result);
            screen.answerRoot(screen.session().question().root); // the next action clears it
            QVERIFY(!screen.display().result.keysMadeNoChord);
        }
        QCOMPARE(screen.answerWithKeys(played),
                 taken == KeysAnswer::Taken ? KeysAnswer::NotAsked : taken);
    }

    // Keys built are marked as they are, and Check and Enter judge them once there are any.
    void buildingMarksTheKeys() {
        PracticeScreen screen = screenOf(Exercise::BuildTheChord);
        const int key = kLowestBuildKey + screen.session().question().root.semitonesAboveC();
        screen.toggleKey(key);
        QCOMPARE(screen.display().drawings.marks.bits(),
                 marksOfKeys(screen.session().builtKeys()).bits());
        QCOMPARE(screen.display().drawings.keys, screen.session().keysBuilt());
        QVERIFY(screen.display().drawings.marks.bits() != NotationMarks{}.bits());
        QVERIFY(screen.display().answers.checkEnabled);
        QCOMPARE(screen.display().enter, EnterPresses::Check);
        screen.toggleKey(key);
        QVERIFY(!screen.display().answers.checkEnabled);
        QCOMPARE(screen.display().enter, EnterPresses::Nothing);
    }

    // The first news is given as the screen is made. Sound not yet known is taken for sound
    // that works; the first news that it does not moves a session hearing and naming to
    // Read and Name, once, saying why; later news changes no choice and never takes
    // hearing from its learner.
    void soundAsItBecomesKnown_data() {
        QTest::addColumn<SoundNewsList>("news");
        const SoundUnavailable none{"no audio output was found"};
        const auto hear = Exercise::HearAndName;
        const auto read = Exercise::ReadAndName;
        const auto build = Exercise::BuildTheChord;
        QTest::newRow("on at the start") << SoundNewsList{{SoundAvailable{}, {}, hear, true}};
        QTest::newRow("off at the start, then on")
            << SoundNewsList{{none, {}, read, false}, {SoundAvailable{}, {}, read, true}};
        QTest::newRow("loading, then on") << SoundNewsList{{SoundUnknown{}, {}, hear, true},
                                                           {SoundUnknown{}, {}, hear, true},
                                                           {SoundAvailable{}, {}, hear, true}};
        QTest::newRow("loading, then off, on and off")
            << SoundNewsList{{SoundUnknown{}, {}, hear, true},
                             {none, {}, read, false},
                             {SoundAvailable{}, {}, read, true},
                             {none, {}, read, false}};
        QTest::newRow("loading, then off after another choice")
            << SoundNewsList{{SoundUnknown{}, {}, hear, true}, {none, build, build, false}};
        QTest::newRow("loading, off, then hearing chosen again: kept")
            << SoundNewsList{{SoundUnknown{}, {}, hear, true},
                             {none, {}, read, false},
                             {SoundAvailable{}, hear, hear, true},
                             {none, {}, hear, true}};
        QTest::newRow("on, then off: kept")
            << SoundNewsList{{SoundAvailable{}, {}, hear, true}, {none, {}, hear, true}};
    }
    void soundAsItBecomesKnown() {
        QFETCH(SoundNewsList, news);
        PracticeScreen screen(kSeed, news.front().sound);
        screen.setVisible(true);
        for (std::size_t i = 0; i < news.size(); ++i) {
            const SoundNews& step = news.at(i);
            const int asked = screen.session().questionsAsked();
            if (step.chosenBefore) {
                screen.chooseExercise(*step.chosenBefore);
            }
            if (i > 0) {
                screen.setSound(step.sound);
            }
            const PracticeDisplay& shown = screen.display();
            const QByteArray where = "news " + QByteArray::number(int(i));
            QVERIFY2(screen.session().exercise() == step.practised, where);
            QVERIFY2(shown.choices.exercise == step.practised, where);
            QVERIFY2(shown.choices.hearingOffered == step.hearingOffered, where);
            const auto* off = std::get_if<SoundUnavailable>(&step.sound);
            QVERIFY2(shown.soundOff == (off ? std::optional{off->reason} : std::nullopt), where);
            // A move to Read and Name asks its own question and turns to its answer.
            const bool moved =
                i > 0 && !step.chosenBefore && step.practised != news.at(i - 1).practised;
            QVERIFY2((screen.session().questionsAsked() != asked) == (moved || step.chosenBefore),
                     where);
            if (moved) {
                QCOMPARE(shown.prompt.kind, PromptKind::Read);
                QCOMPARE(shown.attention.target, Attention::FirstRoot);
            }
        }
    }

    // The tables show the level's kinds only, its figures apart from the other levels'; a
    // wrong root where roots are answered, no chord where keys are built; the inversions
    // where they are practised, and what each was named as only in Name the Inversion.
    void statisticsShown_data() {
        QTest::addColumn<Exercise>("exercise");
        QTest::addColumn<bool>("wrongRoot");
        QTest::addColumn<bool>("noChord");
        QTest::newRow("hear") << Exercise::HearAndName << false << false;
        QTest::newRow("read") << Exercise::ReadAndName << true << false;
        QTest::newRow("build") << Exercise::BuildTheChord << true << true;
    }
    void statisticsShown() {
        QFETCH(Exercise, exercise);
        QFETCH(bool, wrongRoot);
        QFETCH(bool, noChord);
        PracticeScreen screen = screenOf(exercise, Level::Sevenths);
        const StatisticsShown& shown = screen.display().statistics;
        QCOMPARE(shown.level, Level::Sevenths);
        QCOMPARE(shown.kinds, kindsOf(Level::Sevenths));
        std::vector<std::size_t> columns;
        for (const ChordKind kind : kindsOf(Level::Sevenths)) {
            columns.push_back(indexOf(kind));
        }
        if (wrongRoot) {
            columns.push_back(Figures::kWrongRootColumn);
        }
        if (noChord) {
            columns.push_back(Figures::kNoChordColumn);
        }
        QCOMPARE(shown.answerColumns, columns);
        const Question asked = screen.session().question();
        answer(screen, false);
        QCOMPARE(shown.frequent.size(), std::size_t{1});
        QCOMPARE(shown.frequent.front().asked, asked.kind);
        QCOMPARE(shown.frequent.front().times, 1);
        screen.next();
        answer(screen, true);
        QCOMPARE(shown.figures.total().asked, 2);
        screen.chooseLevel(Level::Suspended);
        QCOMPARE(shown.kinds, kindsOf(Level::Suspended));
        QCOMPARE(shown.figures.total().asked, 0); // another level's figures
        QVERIFY(shown.frequent.empty());
        QCOMPARE(shown.exerciseTotal.asked, 2);
        QCOMPARE(shown.all.right, 1);
        QVERIFY(!shown.inversionTable && shown.confusions && !shown.inversionsNamed);
        screen.chooseLevel(Level::Sevenths);
        QCOMPARE(shown.figures.total().asked, 2);
        screen.choosePositions(Positions::WithInversions);
        QVERIFY(shown.inversionTable && !shown.inversionsNamed);
        screen.chooseExercise(Exercise::NameTheInversion);
        QCOMPARE(shown.exercise, Exercise::NameTheInversion);
        QCOMPARE(shown.figures.total().asked, 0);
        QVERIFY(shown.inversionTable && shown.inversionsNamed && !shown.confusions);
    }
};

QTEST_APPLESS_MAIN(TestPracticeDisplay)
#include "tst_practicedisplay.moc"
