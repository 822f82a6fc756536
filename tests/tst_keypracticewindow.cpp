// The practice window's exercises in a key, driven as a learner drives them: chosen after the
// chord exercises, a degree answered by its button, its digit and keys played, a figure
// chosen for an inversion, a cadence, a progression answered chord by chord with the current
// one marked, the key set and the chords heard one after another, a test's misses, the
// statistics by numeral and the most frequent mistakes, and every control shown named for a
// screen reader. Run with an audio server of its own.

#include "app/sound/ChordPlayer.h"
#include "app/windows/KeyPracticePage.h"
#include "app/windows/PracticeWindow.h"
#include "tests/WidgetTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <memory>

using namespace tonalith;
using namespace tonalith::practice;

namespace {

// Drives a real PracticeWindow with a loaded ChordPlayer through its widgets, found by object
// name. init() builds player, window and a spy on play requests afresh for each test, and
// cleanup() takes them down again. A test picks an exercise or level in a combo box, reads the
// question from the page's screen state, answers by button, digit or keys, and then compares
// labels, tables, lists and focus with that state. Renaming a widget's object name in the
// application therefore breaks the lookups here.
constexpr std::uint32_t kSeed = 20261220;
// The key exercises follow the chord exercises in one combo box, so this is the index of the
// first: +0 is the degree, +1 the cadence and +2 the progression.
constexpr int kFirstKeyExercise = static_cast<int>(kAllExercises.size());

} // namespace

class KeyPracticeWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keyExercisesFollowTheChordExercises();
    void degreeAnsweredByButtonOrDigit_data();
    void degreeAnsweredByButtonOrDigit();
    void inversionsAnsweredWithTheirFigure();
    void keysPlayedAnswerTheDegree();
    void cadenceAnsweredByItsButton();
    void progressionAnsweredChordByChord();
    void theKeyIsSetThenTheChordIsHeard();
    void statisticsByNumeral();
    void testSummaryListsTheMisses();
    void frequentMistakesUnderTheirHeading();
    void everyControlShownIsNamed();

  private:
    void chooseExercise(int index) const;
    void chooseLevel(KeyLevel level) const;
    // Gives the tests the state behind the widgets, so they know what is being asked even when the
    // window does not show it.
    [[nodiscard]] const KeyPracticeScreen& screen() const {
        return window->keyPractice()->screen();
    }
    [[nodiscard]] QPushButton* numeralButton(const RomanNumeral& numeral) const;
    // Joins the two labels with a space, so that a verdict can be checked as one sentence.
    [[nodiscard]] QString verdict() const {
        return window->findChild<QLabel*>("KeyVerdict")->text() + ' ' +
               window->findChild<QLabel*>("KeyResult")->text();
    }

    std::unique_ptr<ChordPlayer> player;
    // Holds a plain pointer to the player, so it must be destroyed before it.
    std::unique_ptr<PracticeWindow> window;
    std::unique_ptr<QSignalSpy> played;
};

void KeyPracticeWindowTest::initTestCase() {
    test::quietOffscreenPlugin();
    // QSignalSpy can store signal arguments only of types known to the meta-type system, so this
    // comes before any spy is made.
    qRegisterMetaType<sound::Performance>();
}

void KeyPracticeWindowTest::init() {
    player = std::make_unique<ChordPlayer>();
    // The spy is set up before load() is called, so the signal cannot slip by before the wait
    // begins.
    QSignalSpy loaded(player.get(), &ChordPlayer::loadFinished);
    player->load();
    QVERIFY(loaded.wait(20000));
    // loadFinished alone does not mean success; the player's problem text has to be empty as well.
    QVERIFY2(player->problem().isEmpty(), qPrintable(player->problem()));
    window = std::make_unique<PracticeWindow>(
        player.get(), [] { return NoteNaming::English; }, kSeed);
    // Made before the window is shown, so play requests made on showing are recorded too. A test
    // that counts them clears the spy first.
    played = std::make_unique<QSignalSpy>(window.get(), &PracticeWindow::playRequested);
    window->show();
    window->activateWindow();
    // Keyboard focus is given only within an active window, so the focus checks would fail without
    // this wait.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void KeyPracticeWindowTest::cleanup() {
    // The window goes first because it was given the player's address. The check after both are
    // gone catches dialogs or popups that outlived their test.
    window.reset();
    player.reset();
    QVERIFY(test::windowsLeftOver().isEmpty());
}

void KeyPracticeWindowTest::chooseExercise(int index) const {
    auto* combo = window->findChild<QComboBox*>("Exercise");
    combo->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt sends only for a choice made by the user,
    // so it is emitted here to set off what a real choice would.
    emit combo->activated(index);
}

void KeyPracticeWindowTest::chooseLevel(KeyLevel level) const {
    auto* combo = window->findChild<QComboBox*>("KeyLevel");
    // The combo box starts at PrimaryTriads, so the index is the distance from that level:
    // PrimaryTriads gives 0.
    const int index = static_cast<int>(level) - static_cast<int>(KeyLevel::PrimaryTriads);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

QPushButton* KeyPracticeWindowTest::numeralButton(const RomanNumeral& numeral) const {
    RomanNumeral root = numeral;
    // The buttons carry the numeral in root position and the figure is chosen separately, so the
    // inversion is dropped before comparing: V6/5 is looked for as V7.
    root.inversion = Inversion::Root;
    const QString text = QString::fromStdString(numeralText(root));
    for (auto* button :
         window->findChild<QWidget*>("NumeralAnswers")->findChildren<QPushButton*>()) {
        // Hidden buttons are passed over, so a numeral the level does not offer cannot be pressed
        // by mistake.
        if (button->isVisible() && button->accessibleName() == text) {
            return button;
        }
    }
    // No such button is on show. The callers click the result at once, so they must ask for a
    // numeral on offer.
    return nullptr;
}

void KeyPracticeWindowTest::keyExercisesFollowTheChordExercises() {
    auto* exercises = window->findChild<QComboBox*>("Exercise");
    QCOMPARE(exercises->count(), kFirstKeyExercise + 3);
    for (int index = 0; index < kFirstKeyExercise; ++index) {
        QCOMPARE(exercises->itemText(index),
                 QString::fromUtf8(exerciseName(kAllExercises.at(index)).data()));
    }
    QCOMPARE(exercises->itemText(kFirstKeyExercise), QStringLiteral("Name the Degree"));
    QCOMPARE(exercises->itemText(kFirstKeyExercise + 2), QStringLiteral("Hear the Progression"));
    auto* page = window->findChild<QWidget*>("KeyPracticePage");
    QVERIFY(!page->isVisible());
    // Choosing a key exercise swaps the pages: the key page appears, while the chord exercises'
    // level and statistics go.
    chooseExercise(kFirstKeyExercise);
    QVERIFY(page->isVisible());
    QVERIFY(!window->findChild<QWidget*>("Level")->isVisible());
    QVERIFY(!window->findChild<QWidget*>("StatisticsPage")->isVisible());
    QCOMPARE(exercises->currentIndex(), kFirstKeyExercise);
    // Going back must restore the chord exercises' controls and set their own session to the
    // exercise chosen.
    chooseExercise(1);
    QVERIFY(!page->isVisible());
    QVERIFY(window->findChild<QWidget*>("Level")->isVisible());
    QCOMPARE(window->session().exercise(), Exercise::ReadAndName);
}

void KeyPracticeWindowTest::degreeAnsweredByButtonOrDigit_data() {
    QTest::addColumn<bool>("byDigit");
    QTest::addColumn<bool>("right");
    QTest::newRow("button, right") << false << true;
    QTest::newRow("button, wrong") << false << false;
    QTest::newRow("digit, right") << true << true;
}

void KeyPracticeWindowTest::degreeAnsweredByButtonOrDigit() {
    QFETCH(bool, byDigit);
    QFETCH(bool, right);
    chooseExercise(kFirstKeyExercise);
    const ChordInKey asked = screen().session().question().chords.front();
    // The question is heard at first, so the staff must stay hidden until it has been answered.
    QVERIFY(!window->findChild<QWidget*>("KeyPracticeStaff")->isVisible());
    const auto offered = screen().session().numeralsOffered();
    const auto place = std::ranges::find(offered, asked) - offered.begin();
    // The next numeral on offer, wrapping round at the end: with three offered, place 2 gives (2 +
    // 1) % 3 = 0. It differs from the one asked as long as at least two are offered.
    const auto other = (place + 1) % static_cast<long>(offered.size());
    if (byDigit) {
        // Digits count the offered numerals from 1, so place 0 is key 1 and place 2 is key 3.
        QTest::keyClick(window.get(), static_cast<Qt::Key>(Qt::Key_1 + place));
    } else {
        numeralButton(offered.at(static_cast<std::size_t>(right ? place : other)).numeral)->click();
    }
    QCOMPARE(screen().display().verdict, std::optional(right));
    const QString expected = QStringLiteral("%1 %2 in C major: %3")
                                 .arg(right ? QStringLiteral("Right.") : QStringLiteral("Wrong."),
                                      QString::fromStdString(numeralText(asked.numeral)),
                                      QString::fromStdString(chordSymbolInKey(asked)));
    // Only the beginning is compared, because a wrong answer adds what was answered after it; the
    // next check looks for that part.
    QVERIFY2(verdict().startsWith(expected), qPrintable(verdict()));
    QCOMPARE(verdict().contains(QStringLiteral("You answered")), !right);
    QVERIFY(window->findChild<QWidget*>("KeyPracticeStaff")->isVisible());
    // Polled, since the focus may move only after further events have been handled. With it on the
    // Next button, Return goes on to the following question.
    QTRY_VERIFY(window->findChild<QWidget*>("KeyNext")->hasFocus());
    QTest::keyClick(window.get(), Qt::Key_Return);
    QCOMPARE(screen().session().phase(), Phase::Asking);
}

void KeyPracticeWindowTest::inversionsAnsweredWithTheirFigure() {
    chooseExercise(kFirstKeyExercise);
    chooseLevel(KeyLevel::WithInversions);
    QVERIFY(window->findChild<QWidget*>("FigureAnswers")->isVisible());
    for (int asked = 0; asked < 6; ++asked) {
        const ChordInKey chord = screen().session().question().chords.front();
        const auto figure = static_cast<int>(indexOf(chord.numeral.inversion));
        // Control with a digit picks the figure, 0 for root position and 2 for the second
        // inversion. It comes before the numeral because the numeral's button sends the answer.
        QTest::keyClick(window.get(), static_cast<Qt::Key>(Qt::Key_0 + figure),
                        Qt::ControlModifier);
        numeralButton(chord.numeral)->click();
        QCOMPARE(screen().display().verdict, std::optional(true));
        window->findChild<QPushButton*>("KeyNext")->click();
    }
}

void KeyPracticeWindowTest::keysPlayedAnswerTheDegree() {
    chooseExercise(kFirstKeyExercise);
    const ChordInKey asked = screen().session().question().chords.front();
    KeySet keys;
    // The root is put in the octave from 48 and all tones, the root among them, in the octave from
    // 72, so the root is lowest and sounds twice. For G major that is 55 below 74, 79 and 83; the
    // doubling must not disturb the reading of the chord.
    keys.add(48 + asked.root().pitchClass().semitonesAboveC());
    for (const auto& tone : asked.tones) {
        // A chord with fewer tones leaves places empty, and those are skipped.
        if (tone) {
            keys.add(72 + tone->pitchClass().semitonesAboveC());
        }
    }
    window->answerWithKeys(keys);
    QCOMPARE(screen().display().verdict, std::optional(true));
}

void KeyPracticeWindowTest::cadenceAnsweredByItsButton() {
    chooseExercise(kFirstKeyExercise + 1);
    QVERIFY(window->findChild<QWidget*>("CadenceAnswers")->isVisible());
    QVERIFY(!window->findChild<QWidget*>("NumeralAnswers")->isVisible());
    const ProgressionKind asked = *screen().session().question().cadence;
    // The buttons are named by cadenceIndex, so the lookup does not rely on their order or their
    // text.
    window->findChild<QPushButton*>(QStringLiteral("Cadence%1").arg(cadenceIndex(asked)))->click();
    QCOMPARE(screen().display().verdict, std::optional(true));
    QVERIFY2(verdict().contains(QStringLiteral(" in C major")), qPrintable(verdict()));
}

void KeyPracticeWindowTest::progressionAnsweredChordByChord() {
    chooseExercise(kFirstKeyExercise + 2);
    // A copy, so that all the chords stay at hand while the answers move the session on.
    const KeyQuestion asked = screen().session().question();
    auto* answers = window->findChild<QLabel*>("ProgressionAnswers");
    // The brackets mark the place to be answered now, and a question mark each place still open.
    QCOMPARE(answers->text(), QStringLiteral("[?] – ? – ? – ?"));
    numeralButton(asked.chords.at(0).numeral)->click();
    const QString first =
        QString::fromStdString(numeralText(asked.chords.at(0).numeral, Lettering::Printed));
    QCOMPARE(answers->text(), first + QStringLiteral(" – [?] – ? – ?"));
    // The accessible name has to follow the text at every step, or a screen reader would read out
    // an old state.
    QCOMPARE(answers->accessibleName(), answers->text());
    for (std::size_t place = 1; place < kProgressionLength; ++place) {
        numeralButton(asked.chords.at(place).numeral)->click();
    }
    QCOMPARE(screen().display().verdict, std::optional(true));
    // Once the last chord is named, no place is current and the brackets are gone.
    QVERIFY(!answers->text().contains('['));
}

void KeyPracticeWindowTest::theKeyIsSetThenTheChordIsHeard() {
    // Drops any requests made while the window was being shown, so the count starts with this
    // exercise.
    played->clear();
    chooseExercise(kFirstKeyExercise);
    // I–IV–V–I, then the degree, one after another.
    QTRY_COMPARE_WITH_TIMEOUT(played->count(), 5, 20000);
    // A further pause after the fifth request shows that no sixth one follows.
    QTest::qWait(1500);
    QCOMPARE(played->count(), 5);
    auto* reading = window->findChild<QCheckBox*>("Reading");
    // Switching to reading turns the same exercise silent: the staff appears, and the button for
    // hearing it again goes away.
    reading->click();
    QCOMPARE(screen().display().prompt, KeyPrompt::ReadDegree);
    QVERIFY(window->findChild<QWidget*>("KeyPracticeStaff")->isVisible());
    QVERIFY(!window->findChild<QWidget*>("KeyPlayAgain")->isVisible());
}

void KeyPracticeWindowTest::statisticsByNumeral() {
    chooseExercise(kFirstKeyExercise);
    const ChordInKey asked = screen().session().question().chords.front();
    const auto offered = screen().session().numeralsOffered();
    // One end of the list is sure to differ from the numeral asked, so this is a wrong answer at
    // any level with two or more numerals.
    const ChordInKey other = offered.front() == asked ? offered.back() : offered.front();
    numeralButton(other.numeral)->click();
    auto* table = window->findChild<QTableWidget*>("NumeralTable");
    // Only numerals that have been asked get a row. Its first cell counts the times asked and its
    // second the times right.
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->verticalHeaderItem(0)->text(),
             QString::fromStdString(numeralText(asked.numeral, Lettering::Printed)));
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("1"));
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("0"));
    auto* confusions = window->findChild<QTableWidget*>("NumeralConfusionTable");
    // Finds a column by its heading, so the test does not depend on column order. A result of -1
    // means the numeral has no column.
    const auto column = [confusions](const ChordInKey& chord) {
        for (int place = 0; place < confusions->columnCount(); ++place) {
            if (confusions->horizontalHeaderItem(place)->text() ==
                QString::fromStdString(numeralText(chord.numeral, Lettering::Printed))) {
                return place;
            }
        }
        return -1;
    };
    // Just the numeral asked and the one answered have columns; the others on offer are left out
    // until they occur.
    QCOMPARE(confusions->columnCount(), 2);
    QCOMPARE(confusions->item(0, column(asked))->text(), QStringLiteral("0"));
    QCOMPARE(confusions->item(0, column(other))->text(), QStringLiteral("1"));
    // Every column in view: the answer taken is not scrolled away.
    QTRY_VERIFY(confusions->viewport()->width() >= confusions->horizontalHeader()->length());
    QVERIFY(window->findChild<QLabel*>("KeyScore")->text().contains(QStringLiteral("0 of 1")));
}

// Every other cadence of a test is missed: the summary lists each, the cadence asked before
// the one answered, and a screen reader is taken to the list with the score.
void KeyPracticeWindowTest::testSummaryListsTheMisses() {
    chooseExercise(kFirstKeyExercise + 1);
    auto* missed = window->findChild<QListWidget*>("MissedQuestions");
    QVERIFY(!missed->isVisible());
    window->findChild<QPushButton*>("KeyStartTest")->click();
    QStringList expected;
    for (int number = 1; number <= kTestLength; ++number) {
        // Read before the click, since in a test the click brings up the next question.
        const ProgressionKind asked = *screen().session().question().cadence;
        // The plagal cadence serves as the wrong answer, so an odd question that asks it is
        // answered rightly instead. Question 3 is missed if it asks the authentic cadence and
        // right if it asks the plagal, which is why the misses are collected and not assumed to be
        // half.
        const ProgressionKind answered = number % 2 == 0 || asked == ProgressionKind::PlagalCadence
                                             ? asked
                                             : ProgressionKind::PlagalCadence;
        if (answered != asked) {
            expected << QStringLiteral("%1 in C major. You answered %2.")
                            .arg(window
                                     ->findChild<QPushButton*>(
                                         QStringLiteral("Cadence%1").arg(cadenceIndex(asked)))
                                     ->text(),
                                 window->findChild<QPushButton*>("Cadence1")->text());
        }
        window->findChild<QPushButton*>(QStringLiteral("Cadence%1").arg(cadenceIndex(answered)))
            ->click();
    }
    QCOMPARE(screen().display().prompt, KeyPrompt::TestOver);
    // Makes sure the questions drawn held at least one miss, or the comparison of the lists would
    // prove nothing.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(missed->isVisible(), true);
    QStringList listed;
    for (int row = 0; row < missed->count(); ++row) {
        listed << missed->item(row)->text();
    }
    QCOMPARE(listed, expected);
    QCOMPARE(missed->accessibleName(), QStringLiteral("Missed questions and your answers"));
    // Worked out from the misses collected above: with four of them, the score is kTestLength - 4
    // right.
    const QString score = QStringLiteral("Test over: %1 of %2 right")
                              .arg(kTestLength - expected.size())
                              .arg(kTestLength);
    QCOMPARE(missed->accessibleDescription(), score);
    // Focus moves to the list so that a screen reader reads its name and the score in its
    // description.
    QTRY_VERIFY(missed->hasFocus());
    window->findChild<QPushButton*>("KeyNext")->click();
    QVERIFY(!missed->isVisible());
}

void KeyPracticeWindowTest::frequentMistakesUnderTheirHeading() {
    chooseExercise(kFirstKeyExercise);
    auto* heading = window->findChild<QLabel*>("KeyFrequentHeading");
    auto* frequent = window->findChild<QListWidget*>("FrequentNumeralMistakes");
    QVERIFY(heading->isVisible() && frequent->isVisible());
    QCOMPARE(heading->text(), QStringLiteral("Most frequent mistakes"));
    QCOMPARE(frequent->accessibleName(), QStringLiteral("Most frequent mistakes"));
    // With no mistakes the list still has one line, which says so. The first mistake replaces that
    // line, so the count is 1 both before and after.
    QCOMPARE(frequent->count(), 1);
    QCOMPARE(frequent->item(0)->text(), QStringLiteral("No mistakes yet at this level"));
    const auto printed = [](const ChordInKey& chord) {
        return QString::fromStdString(numeralText(chord.numeral, Lettering::Printed));
    };
    const ChordInKey asked = screen().session().question().chords.front();
    const auto offered = screen().session().numeralsOffered();
    const ChordInKey other = offered.front() == asked ? offered.back() : offered.front();
    numeralButton(other.numeral)->click();
    QCOMPARE(frequent->count(), 1);
    QCOMPARE(frequent->item(0)->text(),
             QStringLiteral("%1 taken for %2: once").arg(printed(asked), printed(other)));
    chooseExercise(kFirstKeyExercise + 1);
    // The list ranks numerals, so heading and list are hidden together for cadences.
    QVERIFY(!heading->isVisible() && !frequent->isVisible());
}

void KeyPracticeWindowTest::everyControlShownIsNamed() {
    // Goes through all three exercises, because each shows its own set of answer controls.
    for (int exercise = kFirstKeyExercise; exercise < kFirstKeyExercise + 3; ++exercise) {
        chooseExercise(exercise);
        auto* page = window->findChild<QWidget*>("KeyPracticePage");
        for (QWidget* control : page->findChildren<QWidget*>()) {
            // Buttons, combo boxes and item views are the controls a learner works with; labels
            // and plain containers are not checked.
            const bool answers = qobject_cast<QAbstractButton*>(control) != nullptr ||
                                 qobject_cast<QComboBox*>(control) != nullptr ||
                                 qobject_cast<QAbstractItemView*>(control) != nullptr;
            // Leaves out what a table builds inside itself, such as its headers and corner button,
            // which the page does not name.
            const bool inTable =
                qobject_cast<QAbstractItemView*>(control->parentWidget()) != nullptr;
            if (answers && !inTable && control->isVisible()) {
                QVERIFY2(!control->objectName().isEmpty(),
                         qPrintable(control->metaObject()->className()));
                // A button may go by its visible text, but a combo box or a list has no such text
                // and needs an accessible name, which the next check demands.
                QVERIFY2(!control->accessibleName().isEmpty() ||
                             !qobject_cast<QAbstractButton*>(control) ||
                             !qobject_cast<QAbstractButton*>(control)->text().isEmpty(),
                         qPrintable(control->objectName()));
                QVERIFY2(!control->accessibleName().isEmpty() ||
                             qobject_cast<QAbstractButton*>(control) != nullptr,
                         qPrintable(control->objectName()));
            }
        }
    }
}

// Creates the application object before the tests run, which widgets, focus and the waiting above
// all need.
QTEST_MAIN(KeyPracticeWindowTest)
#include "tst_keypracticewindow.moc"
