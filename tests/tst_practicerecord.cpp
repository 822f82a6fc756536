// The practice window with a practice record of its own, in a temporary folder: an answer
// is in the file before its verdict shows, with the hand that gave it; Today's Review is
// offered after the chord exercises, says how much is left, and is planned again for
// another learner.

#include "app/controls/ChordWords.h"
#include "app/sound/ChordPlayer.h"
#include "app/windows/PracticeWindow.h"
#include "app/windows/RecordKeeper.h"
#include "tests/WidgetTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace tonalith;
using namespace tonalith::practice;

// Lets a data column carry the input, since addColumn and QFETCH pass values by their meta-type.
Q_DECLARE_METATYPE(tonalith::record::Input)

namespace {

constexpr std::uint32_t kSeed = 20261220;
// The combo box counts from zero, so with n chord exercises at 0 to n - 1 the review stands at n
// and the first key exercise at n + 1.
constexpr int kReviewIndex = static_cast<int>(kAllExercises.size());

// Reads the file, as another program would, whenever the verdict is shown.
class VerdictWatcher : public QObject {
  public:
    explicit VerdictWatcher(std::filesystem::path file) : file_(std::move(file)) {}
    // Replaced, not added to, at each showing, so it holds what the file held the last time.
    std::vector<record::Answer> seen;
    int shown = 0;

  protected:
    // A filter sees the event before the watched widget does, so the file is read while the
    // verdict is still about to appear. The reader is a second Record on the same path: an answer
    // held only in the window's memory, or written after the verdict, would be missing from what
    // it finds.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            ++shown;
            record::Record reader(file_);
            seen = reader.answers(reader.learners().front().id,
                                  {0, std::numeric_limits<record::Millis>::max()});
        }
        // The base class returns false, which lets the event go on to the verdict.
        return QObject::eventFilter(watched, event);
    }

  private:
    std::filesystem::path file_;
};

} // namespace

// Each test drives a whole window through its controls, found by object name, then compares what
// the window says with what its record holds. The window, its keeper and the file are made anew
// for each test and each data row, so counts such as one answer or ten chords start from an empty
// record.
class PracticeRecordTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { test::quietOffscreenPlugin(); }
    void init() {
        QVERIFY(folder_.isValid());
        file_ = std::filesystem::path(folder_.filePath("record.sqlite").toStdString());
        // The folder lasts for the whole run, so the last test's file is removed here; with no
        // file there yet, remove does nothing.
        std::filesystem::remove(file_);
        player_ = std::make_unique<ChordPlayer>();
        // The window takes this over, so the pointer is good only until window_ is reset.
        keeper_ = new RecordKeeper(file_);
        window_ = std::make_unique<PracticeWindow>(
            player_.get(), [] { return NoteNaming::English; }, kSeed, nullptr, keeper_);
        ui_.drive(window_.get());
        window_->show();
        window_->activateWindow();
        // Typed keys and the focus check in reviewDoneSaysSo need an active window.
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }
    // The window goes first, because it was given a plain pointer to the player.
    void cleanup() {
        window_.reset();
        player_.reset();
        QVERIFY(test::windowsLeftOver().isEmpty());
    }

    void answerKeptBeforeItsVerdict_data() {
        QTest::addColumn<record::Input>("input");
        QTest::addColumn<bool>("right");
        QTest::newRow("buttons clicked, right") << record::Input::Mouse << true;
        QTest::newRow("keys typed, wrong") << record::Input::Keyboard << false;
    }
    void answerKeptBeforeItsVerdict() {
        QFETCH(record::Input, input);
        QFETCH(bool, right);
        chooseExercise(1);
        QCOMPARE(window_->session().exercise(), Exercise::ReadAndName);
        // In place before the first click or key, so that no showing of the verdict is missed.
        VerdictWatcher watcher(file_);
        ui_.find("Verdict")->installEventFilter(&watcher);
        const Question asked = window_->session().question();
        const ChordKind kind = right ? asked.kind : otherKind(asked.kind);
        if (input == record::Input::Mouse) {
            ui_.click(rootButtonObjectName(asked.root).toLatin1());
            ui_.click(kindObjectName(kind).toLatin1());
        } else {
            typeRoot(asked.root);
            // Major is typed as 1 and minor as 2: when a major chord is asked, the wrong answer is
            // minor, its place is 1, and Key_1 + 1 is Key_2.
            QTest::keyClick(window_.get(), static_cast<Qt::Key>(Qt::Key_1 + kindPlace(kind)));
        }
        // Runs the event loop until the verdict has been shown, and fails if it never is.
        QTRY_COMPARE(watcher.shown, 1);
        QCOMPARE(watcher.seen.size(), 1U);
        const record::Answer& kept = watcher.seen.front();
        QCOMPARE(kept.input, input);
        QCOMPARE(kept.right, right);
        QCOMPARE(kept.exercise, "name-on-staff");
        QCOMPARE(kept.attempt, record::Attempt::FirstTry);
        QVERIFY(!kept.inTest);
        // The time taken varies from run to run, so only a wide range is checked.
        QVERIFY(kept.milliseconds >= 0 && kept.milliseconds < 60'000);
        // The chord gets its card whether the answer was right or wrong, as both rows expect.
        QCOMPARE(keeper_->record()->cards(keeper_->learner()).size(), 1U);
    }

    // A test's answers are kept as they are given, though none is judged aloud.
    void testAnswersKeptAsGiven() {
        chooseExercise(1);
        ui_.click("StartTest");
        for (int question = 0; question < 3; ++question) {
            // Copied, because within a test the answer brings the next question at once, without
            // Next.
            const Question asked = window_->session().question();
            ui_.click(rootButtonObjectName(asked.root).toLatin1());
            ui_.click(kindObjectName(asked.kind).toLatin1());
        }
        // Stopping the test takes nothing back: the three answers given before it stay in the
        // record.
        ui_.click("StopTest");
        const auto kept = keeper_->record()->answers(keeper_->learner(), everything());
        QCOMPARE(kept.size(), 3U);
        // all_of is true of an empty list, so the count above has to be checked first.
        QVERIFY(std::ranges::all_of(kept, [](const auto& answer) { return answer.inTest; }));
    }

    void todaysReviewOfferedAfterTheChordExercises() {
        auto* exercise = ui_.find<QComboBox>("Exercise");
        QCOMPARE(exercise->count(),
                 static_cast<int>(kAllExercises.size() + 1 + kAllKeyExercises.size()));
        QCOMPARE(exercise->itemText(kReviewIndex), "Today's Review");
        chooseExercise(kReviewIndex);
        QVERIFY(window_->session().reviewing());
        QCOMPARE(exercise->currentIndex(), kReviewIndex);
        // A record never written has nothing due, only new chords, and no day to name.
        QCOMPARE(ui_.text("TestProgress"), "Nothing to review today.");
        // The label that counts a test's questions carries the review's progress, and no test can
        // be started meanwhile.
        QVERIFY(ui_.find("TestProgress")->isVisible());
        QVERIFY(!ui_.find("StartTest")->isVisible());
        const int asked = window_->session().questionsAsked();
        answerAsAsked();
        // Answered, the chord falls due some day after today, which is named.
        QVERIFY(
            ui_.text("TestProgress").startsWith("Nothing to review today. The next review is on "));
        ui_.click("Next");
        QCOMPARE(window_->session().questionsAsked(), asked + 1);
        // The key exercises come after it.
        chooseExercise(kReviewIndex + 1);
        QVERIFY(ui_.find("KeyPracticePage")->isVisible());
    }

    void reviewPlannedAgainForAnotherLearner() {
        chooseExercise(kReviewIndex);
        for (int question = 0; question < 3; ++question) {
            answerAsAsked();
            ui_.click("Next");
        }
        // Kept to compare with later, when the first learner is chosen again.
        const QString shown = ui_.text("TestProgress");
        QVERIFY(shown.contains("The next review is on"));
        const record::AddedLearner other = keeper_->record()->addLearner("Ana");
        QCOMPARE(other.problem, record::NameProblem::None);
        keeper_->chooseLearner(other.id);
        QCOMPARE(ui_.text("TestProgress"), "Nothing to review today.");
        // Counting works by answering the review to its end, which adds to this learner's record,
        // so the text has to be checked before it.
        QCOMPARE(reviewLeft(), 10);
        keeper_->chooseLearner(keeper_->record()->learners().front().id);
        QCOMPARE(ui_.text("TestProgress"), shown);
        // Three chords were brought in today: seven new ones are left.
        QCOMPARE(reviewLeft(), 7);
    }

    void reviewDoneSaysSo() {
        chooseExercise(kReviewIndex);
        // Ten is the whole of a first day's review for a learner with no answers; the Next after
        // the tenth finds nothing more to ask.
        for (int question = 0; question < 10; ++question) {
            answerAsAsked();
            ui_.click("Next");
        }
        QCOMPARE(window_->session().phase(), Phase::ReviewOver);
        QVERIFY(ui_.text("Prompt").startsWith("Today's review is done. The next review is on "));
        QVERIFY(!ui_.find("TestProgress")->isVisible());
        // Said as it is shown: the words take the focus.
        QCOMPARE(QApplication::focusWidget(), ui_.find("Prompt"));
    }

    // With the record off, nothing is kept and no review is offered.
    void noRecordNoReview() {
        // Ends the window that init made, and its keeper with it, so keeper_ must not be used in
        // the rest of this test.
        window_.reset();
        auto* off = new RecordKeeper(std::nullopt);
        window_ = std::make_unique<PracticeWindow>(
            player_.get(), [] { return NoteNaming::English; }, kSeed, nullptr, off);
        // The driver still points at the window just ended, so it is turned to the new one before
        // anything is looked up.
        ui_.drive(window_.get());
        window_->show();
        auto* exercise = ui_.find<QComboBox>("Exercise");
        // One entry fewer than with a record, so here kReviewIndex would choose the first key
        // exercise.
        QCOMPARE(exercise->count(),
                 static_cast<int>(kAllExercises.size() + kAllKeyExercises.size()));
        QCOMPARE(exercise->findText("Today's Review"), -1);
        chooseExercise(1);
        const Question asked = window_->session().question();
        ui_.click(rootButtonObjectName(asked.root).toLatin1());
        ui_.click(kindObjectName(asked.kind).toLatin1());
        // Shows that an answer was really given, or the empty record below would prove nothing.
        QCOMPARE(window_->session().answersJudged(), 1);
        // The file the first window opened holds nothing of this one's.
        record::Record reader(file_);
        QVERIFY(reader.answers(reader.learners().front().id, everything()).empty());
    }

    // An answer in a key is kept as well, with no card.
    void keyAnswerKept() {
        chooseExercise(kReviewIndex + 1);
        const auto buttons = ui_.find("NumeralAnswers")->findChildren<QPushButton*>();
        // The first numeral showing will do, right or wrong, since only the keeping of the answer
        // is checked.
        const auto shown = std::ranges::find_if(buttons, &QPushButton::isVisible);
        QVERIFY(shown != buttons.end());
        (*shown)->click();
        const auto kept = keeper_->record()->answers(keeper_->learner(), everything());
        QCOMPARE(kept.size(), 1U);
        QCOMPARE(kept.front().exercise, "name-degree");
        QVERIFY(kept.front().question.asked.ends_with("@C-major"));
        // click() sends no mouse event, yet the answer from a button is kept as given by mouse.
        QCOMPARE(kept.front().input, record::Input::Mouse);
        QVERIFY(keeper_->record()->cards(keeper_->learner()).empty());
    }

  private:
    // How many questions the review asks before it is done, each answered rightly.
    int reviewLeft() {
        int asked = 0;
        // The limit ends the loop if the review never does; the count returned is then 50, which
        // no caller expects.
        while (window_->session().phase() != Phase::ReviewOver && asked < 50) {
            answerAsAsked();
            ui_.click("Next");
            ++asked;
        }
        return asked;
    }
    static record::Period everything() { return {0, std::numeric_limits<record::Millis>::max()}; }
    static ChordKind otherKind(ChordKind kind) {
        // Any kind but major gives major, so the result always differs from the kind passed.
        return kind == ChordKind::Major ? ChordKind::Minor : ChordKind::Major;
    }
    // The kinds of the first level are numbered major, minor.
    static int kindPlace(ChordKind kind) { return kind == ChordKind::Major ? 0 : 1; }
    void chooseExercise(int index) const {
        auto* combo = ui_.find<QComboBox>("Exercise");
        combo->setCurrentIndex(index);
        // Setting the index in code does not emit activated, which Qt keeps for a choice by the
        // user, so it is emitted here.
        emit combo->activated(index);
    }
    // The letters are indexed by semitones above C, so D is at 2 and B at 11. The five places
    // between the naturals hold no letter, so the root must be a natural note.
    void typeRoot(PitchClass root) const {
        static constexpr std::array kLetters = {Qt::Key_C,       Qt::Key_unknown, Qt::Key_D,
                                                Qt::Key_unknown, Qt::Key_E,       Qt::Key_F,
                                                Qt::Key_unknown, Qt::Key_G,       Qt::Key_unknown,
                                                Qt::Key_A,       Qt::Key_unknown, Qt::Key_B};
        QTest::keyClick(window_.get(),
                        kLetters.at(static_cast<std::size_t>(root.semitonesAboveC())));
    }
    // Answers rightly, with the buttons of the question's own exercise.
    void answerAsAsked() const {
        // A reference, so that the phase read at the end is the one after the answer, while the
        // question is copied before it can change.
        const Practice& session = window_->session();
        const Question asked = session.question();
        switch (session.exercise()) {
        case Exercise::ReadAndName:
            // Reading takes the root and then the kind; hearing takes the kind alone, so the two
            // share the second click.
            ui_.click(rootButtonObjectName(asked.root).toLatin1());
            [[fallthrough]];
        case Exercise::HearAndName:
            ui_.click(kindObjectName(asked.kind).toLatin1());
            break;
        case Exercise::NameTheInversion:
            ui_.click(inversionObjectName(asked.inversion).toLatin1());
            break;
        case Exercise::BuildTheChord:
            // The keys go in as one set and are judged at once, with no press of Check.
            window_->answerWithKeys(keysFromBass(asked));
            break;
        }
        // A failure here returns from this helper only: the test is marked failed, but its caller
        // goes on.
        QCOMPARE(session.phase(), Phase::Answered);
    }

    // Declared before the player and the window, so it is destroyed after them, and the folder is
    // deleted with what is in it.
    QTemporaryDir folder_;
    std::filesystem::path file_;
    std::unique_ptr<ChordPlayer> player_;
    RecordKeeper* keeper_ = nullptr; // the window's
    std::unique_ptr<PracticeWindow> window_;
    test::WindowDriver ui_;
};

// Makes the QApplication that widgets need before any test runs.
QTEST_MAIN(PracticeRecordTest)
#include "tst_practicerecord.moc"
