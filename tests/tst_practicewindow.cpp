// The practice window driven as a learner drives it: each exercise answered rightly and
// wrongly through its buttons and keys, a chord built by mouse and by keyboard alone, every
// chord written and named as in music theory, a test of ten with its summary and a test
// stopped, a window that keeps its size, sound off, and one window opened from the main
// window's menu. Run with an audio server of its own, so that the piano loads and plays.

#include "app/controls/ChordWords.h"
#include "app/controls/Translation.h"
#include "app/drawings/DrawingLayout.h"
#include "app/midi/KeyRouter.h"
#include "app/midi/MidiKeyboard.h"
#include "app/sound/ChordPlayer.h"
#include "app/windows/MainWindow.h"
#include "app/windows/PracticeWindow.h"
#include "notation/Descriptions.h"
#include "tests/WidgetTestSupport.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTranslator>
#include <functional>
#include <memory>
#include <set>

using namespace tonalith;
using namespace tonalith::practice;
using tonalith::practice_window::PracticeRole;

namespace {

constexpr std::uint32_t kSeed = 20261214;

QList<int> notesOf(const QVariantList& request) {
    const auto performance = request.at(0).value<sound::Performance>();
    QList<int> notes;
    for (int note : performance.pitches.notes) {
        if (note != 0) {
            notes << note;
        }
    }
    return notes;
}

QList<int> notesOf(const Question& question) {
    QList<int> notes;
    const std::optional<ChordPitches> pitches = pitchesOf(choiceOf(question));
    for (int note : pitches->notes) {
        if (note != 0) {
            notes << note;
        }
    }
    return notes;
}

ChordKind otherKind(ChordKind kind) {
    return kind == ChordKind::Major ? ChordKind::Minor : ChordKind::Major;
}

// The keys that answer with the answer buttons shown, in their order.
const std::array<QString, 14> kAnswerKeys = {"1", "2", "3", "4", "5", "6", "7",
                                             "8", "9", "0", "Q", "W", "R", "T"};

ChordKind kindOfText(const QString& text) {
    return *std::ranges::find_if(kAllKinds, [&](ChordKind kind) { return kindText(kind) == text; });
}

int kindNumber(ChordKind kind) {
    return static_cast<int>(indexOf(kind)) + 1;
}

QString theoryName(const Chord& chord, NoteNaming naming = NoteNaming::English) {
    return QString::fromStdString(chordName(chord, true, naming));
}

QString theoryNotes(const Chord& chord, NoteNaming naming = NoteNaming::English) {
    return QString::fromStdString(chordNotes(chord, true, naming));
}

QByteArray rootButton(PitchClass root) {
    return rootButtonObjectName(root).toLatin1();
}

} // namespace

class PracticeWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void hearAndName_data();
    void hearAndName();
    void readAndName_data();
    void readAndName();
    void enterAndSpacePressTheFocusedButton();
    void buildTheChordByMouse();
    void buildTheChordByKeyboardAlone();
    void everyChordIsWrittenAndNamedAsInMusicTheory();
    void aTestOfTenThenItsSummary();
    void aStoppedTestCountsNothing();
    void nothingIsClippedInAnyExercise();
    void keepsItsSizeThroughAnswersAndATest_data();
    void keepsItsSizeThroughAnswersAndATest();
    void opensTallEnoughForTheStatistics_data();
    void opensTallEnoughForTheStatistics();
    void aLongSummaryWrapsAtTheOpeningSize_data();
    void aLongSummaryWrapsAtTheOpeningSize();
    void namesNotesAsTheMainWindowDoes();
    void soundOffDisablesHearAndNameWithItsReason();
    void aWindowOpenedWhileThePianoLoadsMovesOnceItFails();
    void opensOnceFromTheMenuAndLeavesTheMainWindowAsItWas();
    void levelsOfferTheirKindsNumberedInOrder_data();
    void levelsOfferTheirKindsNumberedInOrder();
    void drawingsKeepOneSizeAtEveryLevel();
    void buildTheChordJudgesTheBass_data();
    void buildTheChordJudgesTheBass();
    void keyCursorShowsOnBlackAndWhiteKeys();
    void everyKindHasItsKey_data();
    void everyKindHasItsKey();
    void everyRootHasItsKeys_data();
    void everyRootHasItsKeys();
    void rootTipsNameTheKeys_data();
    void rootTipsNameTheKeys();
    void invertedChordsAreNamedFromTheirBass();
    void chordsThatSoundAlikeAreRightUnderEitherName();
    void onTheStaffOtherLettersAreWrong();
    void nameTheInversion();
    void tabAndShiftTabLeaveEveryTable_data();
    void tabAndShiftTabLeaveEveryTable();
    void theFocusFollowsTheReadingOrder_data();
    void theFocusFollowsTheReadingOrder();
    void aScreenReaderFindsOnlyWhatIsShown_data();
    void aScreenReaderFindsOnlyWhatIsShown();
    void statisticsSayWhatTheyCount();
    void statisticsOfEveryKindAreReadable();
    void confusionsAreReadWholeAtTheOpeningSize_data();
    void confusionsAreReadWholeAtTheOpeningSize();

  private:
    void chooseIn(const char* combo, int index) const;
    void askUntil(const std::function<bool(const Question&)>& wanted, bool right = true) const;
    void choose(PracticeRole role, int index) const;
    // Shows the practice's page or its statistics' page, as a click on its button does.
    void showPage(const char* button) const {
        ui.click(button);
        QApplication::processEvents();
    }
    [[nodiscard]] const Question& asked() const { return window->session().question(); }
    // Clicks the key numbered `key` as MIDI numbers keys.
    void clickKey(int key) const;
    void pressKindKey(ChordKind kind, QWidget* target = nullptr) const;
    void answerReadAndName(bool right) const;
    [[nodiscard]] QString result() const { return ui.text("Result"); }
    [[nodiscard]] QString verdict() const {
        return ui.find("Verdict")->isVisible() ? ui.text("Verdict") : QString();
    }
    // The cell of the row headed `asked` and the column whose heading is heard as `answer`.
    [[nodiscard]] QString cellOf(const char* table, ChordKind asked, const QString& answer) const {
        const auto* shown = ui.find<QTableWidget>(table);
        int row = 0;
        while (row < shown->rowCount() &&
               shown->verticalHeaderItem(row)->text() != kindText(asked)) {
            ++row;
        }
        int column = 0;
        while (column < shown->columnCount() &&
               shown->horizontalHeaderItem(column)->data(Qt::AccessibleTextRole) != answer) {
            ++column;
        }
        const QTableWidgetItem* item = shown->item(row, column);
        return item != nullptr ? item->text() : QStringLiteral("no such cell");
    }

    std::unique_ptr<ChordPlayer> player;
    std::unique_ptr<PracticeWindow> window;
    std::unique_ptr<QSignalSpy> played;
    test::WindowDriver ui;
    NoteNaming naming = NoteNaming::English;
};

void PracticeWindowTest::initTestCase() {
    test::quietOffscreenPlugin();
    qRegisterMetaType<sound::Performance>();
}

void PracticeWindowTest::init() {
    player = std::make_unique<ChordPlayer>();
    QSignalSpy loaded(player.get(), &ChordPlayer::loadFinished);
    player->load();
    QVERIFY(loaded.wait(20000));
    QVERIFY2(player->problem().isEmpty(), qPrintable(player->problem()));
    naming = NoteNaming::English;
    window = std::make_unique<PracticeWindow>(
        player.get(), [this] { return naming; }, kSeed);
    played = std::make_unique<QSignalSpy>(window.get(), &PracticeWindow::playRequested);
    ui.drive(window.get());
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void PracticeWindowTest::cleanup() {
    window.reset();
    player.reset();
    QVERIFY(test::windowsLeftOver().isEmpty());
}

void PracticeWindowTest::choose(PracticeRole role, int index) const {
    auto* combo = window->findChild<QComboBox*>(role == PracticeRole::Exercise ? "Exercise"
                                                : role == PracticeRole::Level  ? "Level"
                                                                               : "Roots");
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

void PracticeWindowTest::chooseIn(const char* combo, int index) const {
    auto* choice = ui.find<QComboBox>(combo);
    choice->setCurrentIndex(index);
    emit choice->activated(index);
}

// Answers by the session until it asks a question of the kind wanted.
void PracticeWindowTest::askUntil(const std::function<bool(const Question&)>& wanted,
                                  bool right) const {
    for (int tries = 0; tries < 200 && !wanted(asked()); ++tries) {
        const Question question = asked();
        if (window->session().exercise() == Exercise::NameTheInversion) {
            ui.click(inversionObjectName(right ? question.inversion : Inversion::Root).toLatin1());
        } else {
            if (window->session().exercise() == Exercise::ReadAndName) {
                ui.click(rootButton(question.root).constData());
            }
            ui.click(kindObjectName(question.kind).toLatin1());
        }
        QCOMPARE(window->session().phase(), Phase::Answered);
        ui.click("Next");
    }
    QVERIFY(wanted(asked()));
}

void PracticeWindowTest::clickKey(int key) const {
    auto* keyboard = ui.find<KeyboardView>("PracticeKeyboard");
    const std::optional<QRect> marker = keyboard->keyGeometry(key);
    QVERIFY(marker);
    QTest::mouseClick(keyboard, Qt::LeftButton, {}, marker->center() - keyboard->pos());
}

// A digit presses its kind's button, which answers once its press has been seen.
void PracticeWindowTest::pressKindKey(ChordKind kind, QWidget* target) const {
    const int asked = window->session().questionsAsked();
    QTest::keyClick(target != nullptr ? target : QApplication::focusWidget(),
                    static_cast<Qt::Key>(Qt::Key_0 + kindNumber(kind)));
    QTRY_VERIFY(window->session().chosenKind() == kind ||
                window->session().questionsAsked() != asked ||
                window->session().phase() == Phase::TestOver);
}

// Answers a "Read and Name" question by mouse: its root, then its kind or another.
void PracticeWindowTest::answerReadAndName(bool right) const {
    const Question question = asked();
    ui.click(rootButton(question.root).constData());
    pressKindKey(right ? question.kind : otherKind(question.kind), window.get());
}

void PracticeWindowTest::hearAndName_data() {
    QTest::addColumn<bool>("right");
    QTest::newRow("right") << true;
    QTest::newRow("wrong") << false;
}

// The chord is heard as the question comes, nothing of it is seen until it is answered;
// a digit names its kind, which stays chosen; the verdict is said and shown with its
// picture; a wrong answer can be heard beside the right one.
void PracticeWindowTest::hearAndName() {
    QFETCH(bool, right);
    QCOMPARE(window->windowTitle(), QStringLiteral("Tonalith Practice"));
    QCOMPARE(window->session().exercise(), Exercise::HearAndName);
    QCOMPARE(played->size(), 1);
    QCOMPARE(notesOf(played->first()), notesOf(asked()));
    QCOMPARE(ui.find<StaffView>("PracticeStaff")->accessibleDescription(),
             QStringLiteral("The chord is not written in this exercise"));
    QVERIFY(!ui.drawnShown(markObjectName(Mark::KeyC)) &&
            !ui.drawnShown(markObjectName(Mark::KeyE)));
    QTest::keyClick(window.get(), Qt::Key_P, Qt::AltModifier); // a shortcut clicks in a moment
    QTRY_COMPARE(played->size(), 2);
    QCOMPARE(ui.find("PlayAgain")->toolTip(),
             QStringLiteral("Plays the chord asked again (Alt+P)"));
    QCOMPARE(ui.find("Next")->toolTip(), QStringLiteral("Asks the next question (Alt+X, Enter)"));
    QCOMPARE(ui.find("Kind2")->toolTip(), QStringLiteral("Answers Minor (2)"));
    ui.click("PlayNotes");
    QCOMPARE(played->last().at(0).value<sound::Performance>().stepMilliseconds,
             kArpeggioStepMilliseconds);
    QVERIFY(!ui.find("PlayAnswer")->isVisible());

    const Question question = asked();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_3); // 7th: not a kind of this level
    QCOMPARE(window->session().phase(), Phase::Asking);
    const ChordKind answer = right ? question.kind : otherKind(question.kind);
    // A digit answers at once: an Enter typed right after it finds the answer judged.
    QTest::keyClick(QApplication::focusWidget(),
                    static_cast<Qt::Key>(Qt::Key_0 + kindNumber(answer)));
    QCOMPARE(window->session().phase(), Phase::Answered);
    QCOMPARE(verdict(), right ? QStringLiteral("Right") : QStringLiteral("Not quite"));
    QVERIFY(ui.find("VerdictIcon")->isVisible());
    const QString heading = theoryName(question) + ": " + theoryNotes(question);
    QCOMPARE(result(), right ? heading
                             : "It was " + heading +
                                   ". Your answer: " + theoryName({question.root, answer}) + " (" +
                                   theoryNotes({question.root, answer}) + ")");
    QCOMPARE(ui.find("Result")->accessibleName(), verdict() + ". " + result());
    // The focus goes to Next, which says the result as it appears; Space asks the next one.
    QCOMPARE(QApplication::focusWidget(), ui.find<QPushButton>("Next"));
    QCOMPARE(ui.find("Next")->accessibleDescription(), ui.find("Result")->accessibleName());
    QVERIFY(ui.find<QPushButton>(kindObjectName(answer).toLatin1())->isChecked());
    QCOMPARE(ui.text("Score"),
             QStringLiteral("Hear and Name, Major and Minor: %1 of 1 right (%2%). Hear and Name "
                            "at every level: %1 of 1 right (%2%). All exercises: %1 of 1 right "
                            "(%2%).")
                 .arg(right ? 1 : 0)
                 .arg(right ? 100 : 0));
    QCOMPARE(notesOf(played->last()), notesOf(question));
    QCOMPARE(ui.find<KeyboardView>("PracticeKeyboard")->accessibleDescription(),
             QString::fromStdString(describeKeyboard(marksOf(choiceOf(question)))));
    const ChordKind kind = question.kind;
    QCOMPARE(cellOf("KindTable", kind, "Asked"), QStringLiteral("1"));
    QCOMPARE(cellOf("KindTable", kind, "Right"), right ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(cellOf("ConfusionTable", kind, kindText(answer)), QStringLiteral("1"));
    QCOMPARE(ui.find<QTableWidget>("ConfusionTable")
                 ->item(static_cast<int>(indexOf(question.kind)), // Major, Minor: the level's
                        static_cast<int>(indexOf(answer)))
                 ->data(Qt::AccessibleTextRole)
                 .toString(),
             QStringLiteral("%1 asked, answered %2: 1")
                 .arg(QString::fromUtf8(rowOf(question.kind).name),
                      QString::fromUtf8(rowOf(answer).name)));
    QCOMPARE(ui.find("PlayAnswer")->isVisible(), !right);
    if (!right) {
        ui.click("PlayAnswer");
        QCOMPARE(notesOf(played->last()), notesOf(Question{question.root, answer}));
        ui.find("Next")->setFocus(); // Enter on the button would play the answer again
    }

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(window->session().phase(), Phase::Asking);
    QCOMPARE(notesOf(played->last()), notesOf(asked()));
    QCOMPARE(result(), QString());
    QCOMPARE(verdict(), QString());
    for (std::size_t kind = 0; kind < 6; ++kind) {
        QVERIFY(!ui.find<QPushButton>(kindObjectName(kAllKinds.at(kind)).toLatin1())->isChecked());
    }
}

void PracticeWindowTest::readAndName_data() {
    QTest::addColumn<bool>("rightRoot");
    QTest::addColumn<bool>("byToggle"); // as a screen reader's "Toggle" action does
    QTest::newRow("right, clicked") << true << false;
    QTest::newRow("wrong root, toggled") << false << true;
}

// The staff writes the chord as in music theory; root and kind judge it together, and a
// wrong root is counted as such, not as the kind it named.
void PracticeWindowTest::readAndName() {
    QFETCH(bool, rightRoot);
    QFETCH(bool, byToggle);
    choose(PracticeRole::Level, 2);
    choose(PracticeRole::Exercise, 1);
    const Question question = asked();
    QCOMPARE(ui.find<StaffView>("PracticeStaff")->accessibleDescription(),
             QString::fromStdString(describeSpelledChord(spellChord(question))));
    QCOMPARE(ui.find<KeyboardView>("PracticeKeyboard")->accessibleDescription(),
             QStringLiteral("no keys marked"));
    const int playedBefore = static_cast<int>(played->size());
    QCOMPARE(QApplication::focusWidget(), ui.find(rootButton(PitchClass(0))));

    const PitchClass root = question.root + (rightRoot ? 0 : 1);
    pressKindKey(question.kind);
    QCOMPARE(window->session().phase(), Phase::Asking);
    auto* button = ui.find<QPushButton>(rootButton(root));
    if (byToggle) {
        button->toggle();
    } else {
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QVERIFY(button->isChecked());
    QCOMPARE(button->accessibleName(), QString::fromStdString(keyName(root)));
    QCOMPARE(verdict(), rightRoot ? QStringLiteral("Right") : QStringLiteral("Not quite"));
    QCOMPARE(static_cast<int>(played->size()), playedBefore + 1);
    QVERIFY(ui.find("PlayAgain")->isVisible());
    QCOMPARE(ui.find("PlayAnswer")->isVisible(), !rightRoot);
    QCOMPARE(cellOf("ConfusionTable", question.kind, kindText(question.kind)),
             rightRoot ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(cellOf("ConfusionTable", question.kind, "Answered with a wrong root"),
             rightRoot ? QStringLiteral("0") : QStringLiteral("1"));
    ui.click("Next");
    QCOMPARE(window->session().phase(), Phase::Asking);
    QVERIFY(!button->isChecked());
}

// Enter and Space press the focused button, whatever it is; elsewhere Enter asks the next
// question. Space has no other use.
void PracticeWindowTest::enterAndSpacePressTheFocusedButton() {
    choose(PracticeRole::Exercise, 1);
    const Question question = asked();
    auto* root = ui.find<QPushButton>(rootButton(question.root).constData());
    root->setFocus();
    QTest::keyClick(root, Qt::Key_Return);
    QCOMPARE(window->session().chosenRoot(), std::optional{question.root});
    auto* kind = ui.find<QPushButton>(kindObjectName(question.kind).toLatin1().constData());
    kind->setFocus();
    const qsizetype playedBefore = played->size();
    QTest::keyClick(kind, Qt::Key_Space);
    QCOMPARE(window->session().phase(), Phase::Answered);
    QCOMPARE(played->size(), playedBefore + 1); // the judgement's chord, nothing else
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(window->session().phase(), Phase::Asking);
}

void PracticeWindowTest::buildTheChordByMouse() {
    choose(PracticeRole::Level, 2);
    choose(PracticeRole::Exercise, 2);
    QCOMPARE(ui.text("Prompt"), "Build " + theoryName(asked()));
    QCOMPARE(ui.find<StaffView>("PracticeStaff")->accessibleDescription(),
             QStringLiteral("The chord is not written in this exercise"));
    QVERIFY(!ui.find("Check")->isEnabled());
    const PitchClassSet wanted = pitchClassesOf(asked());
    const int stray = kLowestBuildKey + (wanted.contains(PitchClass(0)) ? 1 : 0);
    auto* keyboard = ui.find<KeyboardView>("PracticeKeyboard");
    clickKey(stray);
    QVERIFY(keyboard->keyShown(stray) && !keyboard->keyShown(stray + kSemitonesPerOctave));
    QVERIFY(ui.find("Check")->isEnabled());
    clickKey(stray);
    QVERIFY(!ui.find("Check")->isEnabled());
    keysFromBass(asked()).forEach([this](int key) { clickKey(key); });
    ui.click("Check");
    QCOMPARE(verdict(), QStringLiteral("Right"));
    QVERIFY(!ui.find("PlayAnswer")->isVisible());
    ui.click("Next");
    clickKey(stray == kLowestBuildKey + 1 ? kLowestBuildKey : kLowestBuildKey + 1); // no chord
    ui.click("Check");
    QCOMPARE(verdict(), QStringLiteral("Not quite"));
    QVERIFY2(result().endsWith(QStringLiteral("Your answer: no chord (") +
                               (stray == kLowestBuildKey + 1 ? "C" : "C#") + ")"),
             qPrintable(result()));
    QVERIFY(ui.text("Score").startsWith(
        QStringLiteral("Build the Chord, All Six Kinds: 1 of 2 right (50%)")));
    QCOMPARE(cellOf("ConfusionTable", asked().kind,
                    QStringLiteral("Built keys that make no chord of these kinds")),
             QStringLiteral("1"));
    QCOMPARE(ui.find<QListWidget>("FrequentConfusions")->item(0)->text(),
             kindText(asked().kind) + QStringLiteral(" built as no chord: once"));
}

// Arrow keys move over the keys, Space marks one, Enter checks; the keyboard names the key
// under its cursor.
void PracticeWindowTest::buildTheChordByKeyboardAlone() {
    choose(PracticeRole::Exercise, 2);
    auto* keyboard = ui.find<KeyboardView>("PracticeKeyboard");
    keyboard->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), keyboard);
    const KeySet wanted = keysFromBass(asked());
    const int keys = kBuildOctaves * kSemitonesPerOctave;
    for (int key = kLowestBuildKey; key < kLowestBuildKey + keys; ++key) {
        if (wanted.contains(key)) {
            QTest::keyClick(keyboard, Qt::Key_Space);
            QVERIFY(keyboard->accessibleName().endsWith(", marked"));
        }
        QTest::keyClick(keyboard, Qt::Key_Right);
    }
    // Past the last key the cursor comes round to the first, and back.
    QCOMPARE(keyboard->accessibleName(), QStringLiteral("Keyboard, at C in octave 1") +
                                             (wanted.contains(kLowestBuildKey) ? ", marked" : ""));
    QTest::keyClick(keyboard, Qt::Key_Left);
    QCOMPARE(keyboard->accessibleName(),
             QStringLiteral("Keyboard, at B in octave %1").arg(kBuildOctaves) +
                 (wanted.contains(kLowestBuildKey + keys - 1) ? ", marked" : ""));
    QTest::keyClick(keyboard, Qt::Key_Return);
    QCOMPARE(verdict(), QStringLiteral("Right"));
}

// Every chord of the six kinds on every root, whatever the main window's spelling: the
// staff stacks it in thirds as a theory book writes it, with no note lost, each sign just
// left of its own head and clear of every other head and of the clef, and the texts spell
// it the same way.
void PracticeWindowTest::everyChordIsWrittenAndNamedAsInMusicTheory() {
    choose(PracticeRole::Level, 2);
    choose(PracticeRole::Roots, 1);
    choose(PracticeRole::Exercise, 1);
    std::set<std::pair<int, int>> seen;
    const auto* staff = ui.find<StaffView>("PracticeStaff");
    constexpr std::array heads = {"TheoryRoot", "TheoryThird", "TheoryFifth", "TheorySeventh"};
    constexpr std::array signs = {"TheoryRootSign", "TheoryThirdSign", "TheoryFifthSign",
                                  "TheorySeventhSign"};
    const QRect clef = ui.drawn(StaffView::kEngravedClefName);
    for (int n = 0; n < 72; ++n) {
        const Question question = asked();
        seen.insert({question.root.semitonesAboveC(), static_cast<int>(indexOf(question.kind))});
        const SpelledChord spelled = spellChord(question);
        QCOMPARE(staff->accessibleDescription(),
                 QString::fromStdString(describeSpelledChord(spelled)));
        for (std::size_t degree = 0; degree < heads.size(); ++degree) {
            QCOMPARE(ui.drawnShown(heads.at(degree)), spelled.notes.at(degree).has_value());
            if (!ui.drawnShown(signs.at(degree))) {
                continue;
            }
            const QRect sign = ui.drawn(signs.at(degree));
            const QRect head = ui.drawn(heads.at(degree));
            QVERIFY2(sign.right() < head.left() && head.left() - sign.right() < head.width() * 3,
                     qPrintable(theoryName(question)));
            QVERIFY2(!sign.intersects(clef), qPrintable(theoryName(question)));
            for (const char* other : heads) {
                QVERIFY2(!ui.drawnShown(other) || !sign.intersects(ui.drawn(other)),
                         qPrintable(theoryName(question)));
            }
        }
        answerReadAndName(true);
        QCOMPARE(result(), theoryName(question) + ": " + theoryNotes(question));
        ui.click("Next");
    }
    QCOMPARE(seen.size(), std::size_t{72});
}

// No judgement shows until the tenth answer; each answer is acknowledged; then the summary
// says its figure once and lists each miss with the answer given, each shown and heard
// when chosen; Next goes back to practising, the summary kept until another exercise.
void PracticeWindowTest::aTestOfTenThenItsSummary() {
    choose(PracticeRole::Exercise, 1);
    ui.click("StartTest");
    QVERIFY(!ui.find("Level")->isEnabled() && !ui.find("StartTest")->isVisible());
    QVERIFY(ui.find("StopTest")->isVisible());
    QList<Question> missed;
    for (int number = 1; number <= kTestLength; ++number) {
        QCOMPARE(ui.text("TestProgress"), QStringLiteral("Test: question %1 of 10").arg(number));
        const Question question = asked();
        const bool right = number % 4 != 0;
        if (!right) {
            missed << question;
        }
        answerReadAndName(right);
        if (number < kTestLength) {
            QCOMPARE(verdict(), QString());
            const Chord answered{question.root, right ? question.kind : otherKind(question.kind)};
            QCOMPARE(result(),
                     "Answer taken: " + theoryName(answered) + " (" + theoryNotes(answered) + ")");
            QVERIFY(ui.text("Score").startsWith(
                QStringLiteral("Read and Name, Major and Minor: 0 of 0 right")));
        }
    }
    QCOMPARE(ui.text("Prompt"), QStringLiteral("Test over"));
    QCOMPARE(ui.text("SummaryText"), QStringLiteral("8 of 10 right"));
    QCOMPARE(QApplication::focusWidget(), ui.find("SummaryText"));
    QCOMPARE(result(), QString());
    QVERIFY(ui.text("Score").startsWith(
        QStringLiteral("Read and Name, Major and Minor: 8 of 10 right (80%)")));
    auto* list = ui.find<QListWidget>("MissedChords");
    QCOMPARE(list->count(), 2);
    const Question second = missed.at(1);
    QCOMPARE(list->item(1)->text(), QStringLiteral("%1 (%2),\nyour answer: %3 (%4)")
                                        .arg(theoryName(second), theoryNotes(second),
                                             theoryName({second.root, otherKind(second.kind)}),
                                             theoryNotes({second.root, otherKind(second.kind)})));
    list->setCurrentRow(1);
    QCOMPARE(notesOf(played->last()), notesOf(second));
    QCOMPARE(ui.find<StaffView>("PracticeStaff")->accessibleDescription(),
             QString::fromStdString(describeSpelledChord(spellChord(second))));
    QVERIFY2(test::clippedTexts(window.get()).isEmpty(),
             qPrintable(test::clippedTexts(window.get()).join(", ")));
    // At the window's opening size the summary, and on their page the score and the streak,
    // are read with no scrolling.
    for (const char* name : {"SummaryText", "MissedChords", "Score", "Streak"}) {
        if (QString::fromLatin1(name) == "Score") {
            showPage("StatisticsPage");
        }
        const QWidget* part = ui.find(name);
        const QWidget* port = part->parentWidget();
        while (port != nullptr && port->objectName() != "qt_scrollarea_viewport") {
            port = port->parentWidget();
        }
        QVERIFY(port != nullptr);
        const QRect shown(part->mapTo(port, QPoint(0, 0)), part->size());
        QVERIFY2(port->rect().contains(shown), name);
    }
    showPage("PracticePage");
    ui.click("Next");
    QVERIFY(ui.find("Summary")->isVisible());
    QCOMPARE(ui.text("SummaryText"), QStringLiteral("8 of 10 right"));
    QCOMPARE(list->count(), 2);
    QVERIFY(ui.find("Level")->isEnabled());
    QCOMPARE(window->session().phase(), Phase::Asking);
    choose(PracticeRole::Exercise, 2);
    QVERIFY(!ui.find("Summary")->isVisible());
}

void PracticeWindowTest::aStoppedTestCountsNothing() {
    choose(PracticeRole::Exercise, 1);
    ui.click("StartTest");
    answerReadAndName(true);
    answerReadAndName(false);
    QTest::keyClick(window.get(), Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(!window->session().testing());
    QVERIFY(ui.find("StartTest")->isVisible() && !ui.find("StopTest")->isVisible());
    QVERIFY(!ui.find("TestProgress")->isVisible());
    QCOMPARE(result(), QStringLiteral("Test stopped: nothing counted"));
    QCOMPARE(QApplication::focusWidget(), ui.find("Result")); // said as it appears
    QVERIFY(ui.text("Score").startsWith(
        QStringLiteral("Read and Name, Major and Minor: 0 of 0 right")));
    QCOMPARE(window->session().phase(), Phase::Asking);
}

void PracticeWindowTest::nothingIsClippedInAnyExercise() {
    window->resize(window->minimumSize());
    for (int exercise = 0; exercise < 3; ++exercise) {
        choose(PracticeRole::Level, 2);
        choose(PracticeRole::Exercise, exercise);
        QVERIFY2(test::clippedTexts(window.get()).isEmpty(),
                 qPrintable(test::clippedTexts(window.get()).join(", ")));
    }
}

// Where the screen allows, the window opens tall enough for the statistics of any level:
// on their page the score, the tables and the mistakes are read with no scrolling, the
// largest tables under headings that stay in view; and it leaves room above it for a title
// bar.
void PracticeWindowTest::opensTallEnoughForTheStatistics_data() {
    QTest::addColumn<int>("level");
    QTest::newRow("all six kinds") << static_cast<int>(Level::AllSixKinds);
    QTest::newRow("every kind") << static_cast<int>(kAllLevels.size());
}
void PracticeWindowTest::opensTallEnoughForTheStatistics() {
    QFETCH(int, level);
    QApplication::processEvents();
    const QRect room = window->screen()->availableGeometry();
    if (window->minimumSizeHint().height() + 40 > room.height()) {
        QSKIP("the screen is smaller than the window at its least");
    }
    QVERIFY(window->frameGeometry().bottom() <= room.bottom());
    QVERIFY(window->height() <= room.height() - 40);
    chooseIn("Positions", 1);          // the table by inversion too
    choose(PracticeRole::Exercise, 2); // the most columns: a wrong root and no chord
    choose(PracticeRole::Level, level - 1);
    showPage("StatisticsPage");
    const auto* statistics = ui.find<QScrollArea>("StatisticsScroller");
    QVERIFY(!statistics->verticalScrollBar()->isVisible());
    QVERIFY(!statistics->horizontalScrollBar()->isVisible());
    for (const char* name :
         {"Score", "KindTable", "InversionTable", "FrequentConfusions", "ConfusionTable"}) {
        const QWidget* part = ui.find(name);
        QVERIFY2(part->isVisible(), name);
        const QRect shown(part->mapTo(statistics->viewport(), QPoint(0, 0)), part->size());
        QVERIFY2(statistics->viewport()->rect().contains(shown), name);
    }
}

void PracticeWindowTest::aLongSummaryWrapsAtTheOpeningSize_data() {
    keepsItsSizeThroughAnswersAndATest_data();
}

// Every kind on every root, every answer wrong: the longest names a summary lists. At the
// window's opening size each missed chord is read whole, with no scrolling sideways (ten
// of them take more lines than the lower part: it scrolls down).
void PracticeWindowTest::aLongSummaryWrapsAtTheOpeningSize() {
    QFETCH(QString, language);
    window.reset();
    QTranslator* translator = installTranslation(QLocale(language));
    window = std::make_unique<PracticeWindow>(
        player.get(), [] { return NoteNaming::English; }, kSeed);
    ui.drive(window.get());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    choose(PracticeRole::Exercise, 1);
    choose(PracticeRole::Level, static_cast<int>(kAllLevels.size()) - 1);
    choose(PracticeRole::Roots, 1);
    ui.click("StartTest");
    for (int number = 1; number <= kTestLength; ++number) {
        answerReadAndName(false);
    }
    QApplication::processEvents();
    auto* list = ui.find<QListWidget>("MissedChords");
    QCOMPARE(list->count(), kTestLength);
    const auto* results = ui.find<QScrollArea>("LowerPartScroller");
    QVERIFY(!results->horizontalScrollBar()->isVisible());
    const int right = list->mapTo(results->viewport(), QPoint(list->width(), 0)).x();
    QVERIFY(right <= results->viewport()->width());
    for (int row = 0; row < list->count(); ++row) {
        const QRect place = list->visualItemRect(list->item(row));
        QVERIFY2(place.right() < list->viewport()->width(), qPrintable(list->item(row)->text()));
        for (const QString& line : list->item(row)->text().split('\n')) {
            QVERIFY2(place.width() > list->fontMetrics().horizontalAdvance(line), qPrintable(line));
        }
    }
    window.reset();
    if (translator != nullptr) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

void PracticeWindowTest::keepsItsSizeThroughAnswersAndATest_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "de", "fr", "es"}) {
        QTest::newRow(language) << QString::fromLatin1(language);
    }
}

// Fifty answers right and wrong in every exercise, then a test: the window never resizes
// itself, and nothing in it is clipped, at its first size or at its smallest.
void PracticeWindowTest::keepsItsSizeThroughAnswersAndATest() {
    QFETCH(QString, language);
    window.reset();
    QTranslator* translator = installTranslation(QLocale(language));
    window = std::make_unique<PracticeWindow>(
        player.get(), [] { return NoteNaming::English; }, kSeed);
    ui.drive(window.get());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    for (const bool smallest : {false, true}) {
        if (smallest) {
            window->resize(window->minimumSize());
        }
        const QSize size = window->size();
        for (int n = 0; n < 50; ++n) {
            const auto exercise = static_cast<int>(n / 17);
            if (n % 17 == 0) {
                choose(PracticeRole::Exercise, exercise);
            }
            const Question question = asked();
            if (exercise == 2) {
                clickKey(kLowestBuildKey + question.root.semitonesAboveC());
                ui.click("Check");
            } else {
                ui.click(rootButton(question.root).constData());
                pressKindKey(n % 3 == 0 ? otherKind(question.kind) : question.kind, window.get());
            }
            QApplication::processEvents();
            QCOMPARE(window->size(), size);
            ui.click("Next");
        }
        choose(PracticeRole::Exercise, 1);
        ui.click("StartTest");
        for (int number = 1; number <= kTestLength; ++number) {
            answerReadAndName(number % 2 == 0);
        }
        QApplication::processEvents();
        QCOMPARE(window->size(), size);
        QVERIFY2(test::clippedTexts(window.get()).isEmpty(),
                 qPrintable(test::clippedTexts(window.get()).join(", ")));
        ui.click("Next");
    }
    window.reset();
    if (translator != nullptr) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// The main window's note names reach the buttons, the prompt, the shown answer and what the
// keyboard says, at once, with nothing judged again or played.
void PracticeWindowTest::namesNotesAsTheMainWindowDoes() {
    choose(PracticeRole::Level, 2);
    choose(PracticeRole::Exercise, 2);
    naming = NoteNaming::German;
    window->nameNotes();
    QCOMPARE(ui.find<QPushButton>(rootButton(PitchClass(11)))->text(), "H");
    QCOMPARE(ui.find<QPushButton>(rootButton(PitchClass(10)))->accessibleName(), "Ais/B");
    QCOMPARE(ui.text("Prompt"), "Build " + theoryName(asked(), NoteNaming::German));
    clickKey(kLowestBuildKey + asked().root.semitonesAboveC());
    ui.click("Check");
    naming = NoteNaming::FixedDo;
    const qsizetype playedBefore = played->size();
    window->nameNotes();
    QCOMPARE(played->size(), playedBefore); // named again, not judged again
    QCOMPARE(ui.text("Prompt"), "Build " + theoryName(asked(), NoteNaming::FixedDo));
    QVERIFY2(result().startsWith("It was " + theoryName(asked(), NoteNaming::FixedDo) + ": " +
                                 theoryNotes(asked(), NoteNaming::FixedDo)),
             qPrintable(result()));
    QCOMPARE(ui.find("PracticeKeyboard")->accessibleDescription(),
             QString::fromStdString(
                 describeKeyboard(marksOf(choiceOf(asked())), {.naming = NoteNaming::FixedDo})));
}

void PracticeWindowTest::soundOffDisablesHearAndNameWithItsReason() {
    window.reset();
    player = std::make_unique<ChordPlayer>();
    qputenv("TONALITH_SOUNDFONT", "/nonexistent/piano.sf2");
    QSignalSpy loaded(player.get(), &ChordPlayer::loadFinished);
    player->load();
    QVERIFY(loaded.wait(20000));
    qunsetenv("TONALITH_SOUNDFONT");
    QVERIFY(!player->problem().isEmpty());
    window = std::make_unique<PracticeWindow>(
        player.get(), [] { return NoteNaming::English; }, kSeed);
    ui.drive(window.get());
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    const auto* exercises = ui.find<QComboBox>("Exercise");
    const auto* model = qobject_cast<const QStandardItemModel*>(exercises->model());
    QVERIFY(!model->item(0)->isEnabled());
    QCOMPARE(window->session().exercise(), Exercise::ReadAndName);
    QVERIFY(ui.find("SoundOff")->isVisible());
    QVERIFY(ui.text("SoundOff").endsWith(player->problem()));
    const Question question = asked();
    ui.click(rootButton(question.root).constData());
    pressKindKey(question.kind, window.get());
    QCOMPARE(verdict(), QStringLiteral("Right"));
}

// A window opened while the piano loads takes sound for working: it hears and names, and
// says nothing of sound. When the piano then fails, it moves to Read and Name once, offers
// Hear and Name disabled and says why; its plays still go to the player, which tries again.
// (Sound that goes off later leaves the exercise as it is: the display's tests show that,
// and the sound's end-to-end tests with the server killed.)
void PracticeWindowTest::aWindowOpenedWhileThePianoLoadsMovesOnceItFails() {
    window.reset();
    player = std::make_unique<ChordPlayer>();
    QSignalSpy loaded(player.get(), &ChordPlayer::loadFinished);
    qputenv("TONALITH_SOUNDFONT", "/nonexistent/piano.sf2");
    window = std::make_unique<PracticeWindow>(
        player.get(), [] { return NoteNaming::English; }, kSeed);
    played = std::make_unique<QSignalSpy>(window.get(), &PracticeWindow::playRequested);
    ui.drive(window.get());
    window->show();
    const auto* exercises = ui.find<QComboBox>("Exercise");
    const auto* model = qobject_cast<const QStandardItemModel*>(exercises->model());
    QVERIFY(!player->loadDone());
    QCOMPARE(window->session().exercise(), Exercise::HearAndName);
    QVERIFY(model->item(0)->isEnabled() && model->item(0)->toolTip().isEmpty());
    QVERIFY(!ui.find("SoundOff")->isVisible());
    QCOMPARE(played->count(), 1); // its first question, which loads the piano
    QVERIFY(loaded.wait(20000));
    qunsetenv("TONALITH_SOUNDFONT");
    QVERIFY(!player->problem().isEmpty());
    QCOMPARE(window->session().exercise(), Exercise::ReadAndName);
    QCOMPARE(exercises->currentIndex(), static_cast<int>(Exercise::ReadAndName));
    QVERIFY(!model->item(0)->isEnabled());
    QVERIFY(model->item(0)->toolTip().endsWith(player->problem()));
    QVERIFY(ui.find("SoundOff")->isVisible());
    QVERIFY(ui.text("SoundOff").endsWith(player->problem()));
    answerReadAndName(true);
    QCOMPARE(verdict(), QStringLiteral("Right"));
    QCOMPARE(played->count(), 2); // the judgement, heard with the question's chord
    QCOMPARE(window->session().exercise(), Exercise::ReadAndName);
}

// From the menu or its shortcut, however often: one window, raised; practising changes
// nothing of the main window.
void PracticeWindowTest::opensOnceFromTheMenuAndLeavesTheMainWindowAsItWas() {
    window.reset();
    MainWindow main;
    test::WindowDriver mainUi(&main);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    mainUi.click("E");
    const ChordDisplay before = main.chords().display();
    auto* item = main.findChild<QAction*>("PracticeChords");
    QCOMPARE(item->text(), QStringLiteral("Practice Chords…"));
    item->trigger();
    mainUi.find("Minor")->setFocus();
    QTest::keyClick(mainUi.find("Minor"), Qt::Key_E, Qt::ControlModifier);
    int practiceWindows = 0;
    PracticeWindow* practice = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<PracticeWindow*>(top)) {
            practice = found;
            ++practiceWindows;
        }
    }
    QCOMPARE(practiceWindows, 1);
    QVERIFY(QTest::qWaitForWindowActive(practice));
    test::WindowDriver practiceUi(practice);
    const QString staffBefore = practiceUi.find("PracticeStaff")->accessibleDescription();
    main.findChild<QAction*>("TheorySpelling")->trigger(); // not the practice window's concern
    QCOMPARE(practiceUi.find("PracticeStaff")->accessibleDescription(), staffBefore);
    main.findChild<QAction*>("TheorySpelling")->trigger();
    practiceUi.click(rootButton(PitchClass(0)));
    QTest::keyClick(practice, Qt::Key_2);
    QTRY_VERIFY(practice->session().phase() == Phase::Answered);
    QCOMPARE(main.chords().display().chordName, before.chordName);
    QCOMPARE(main.chords().display().marks.bits(), before.marks.bits());
    QCOMPARE(mainUi.text("Label2"), QStringLiteral("E"));
    practice->close();
    item->trigger();
    QVERIFY(practice->isVisible()); // the same window, with the run's statistics
    QCOMPARE(practice->session().statistics().all().total().asked, 1);
}

QTEST_MAIN(PracticeWindowTest)
#include "tst_practicewindow.moc"

void PracticeWindowTest::levelsOfferTheirKindsNumberedInOrder_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("kinds");
    QTest::newRow("suspended") << 4 << QStringList{"Major", "Suspended 2nd", "Suspended 4th"};
    QTest::newRow("sixths") << 7 << QStringList{"Major", "Minor", "6th", "Minor 6th"};
    QTest::newRow("all sevenths") << 6 << QStringList{"7th",
                                                      "Major 7th",
                                                      "Minor 7th",
                                                      "Minor Major 7th",
                                                      "Half-Diminished 7th",
                                                      "Diminished 7th"};
    QTest::newRow("every kind") << 8 << QStringList{"Major",
                                                    "Minor",
                                                    "Diminished",
                                                    "Augmented",
                                                    "Suspended 2nd",
                                                    "Suspended 4th",
                                                    "7th",
                                                    "Major 7th",
                                                    "Minor 7th",
                                                    "Minor Major 7th",
                                                    "Half-Diminished 7th",
                                                    "Diminished 7th",
                                                    "6th",
                                                    "Minor 6th"};
}

// The kind buttons offer the level's kinds grouped by family, triads, sevenths and sixths,
// each family from a row of its own, numbered by the keys that answer with them, each
// button showing its key; the window keeps its size whichever level is chosen.
void PracticeWindowTest::levelsOfferTheirKindsNumberedInOrder() {
    QFETCH(int, level);
    QFETCH(QStringList, kinds);
    const QSize size = window->size();
    chooseIn("Level", 8); // every kind: the most buttons
    QCOMPARE(window->size(), size);
    chooseIn("Level", level);
    QStringList shown;
    QList<QPushButton*> buttons;
    for (QPushButton* button : ui.find("KindButtons")->findChildren<QPushButton*>()) {
        if (button->isVisible()) {
            buttons << button;
        }
    }
    std::ranges::sort(buttons, [](const QPushButton* a, const QPushButton* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const QString& key = kAnswerKeys.at(static_cast<std::size_t>(i));
        const QString name = buttons.at(i)->accessibleName();
        shown << name;
        QCOMPARE(buttons.at(i)->text(), key + "  " + name);
        QCOMPARE(buttons.at(i)->toolTip(), QStringLiteral("Answers %1 (%2)").arg(name, key));
        // A family starts a row of its own: a row holds one family only.
        if (i > 0 && buttons.at(i)->y() == buttons.at(i - 1)->y()) {
            QCOMPARE(familyOf(kindOfText(name)), familyOf(kindOfText(shown.at(i - 1))));
        }
    }
    QCOMPARE(shown, kinds);
    // The last key answers with the last kind shown.
    const Question question = asked();
    QTest::keyClick(
        window.get(),
        QKeySequence(kAnswerKeys.at(static_cast<std::size_t>(kinds.size() - 1)))[0].key());
    QTRY_COMPARE(window->session().phase(), Phase::Answered);
    QCOMPARE(window->session().chosenKind(), kindOfText(kinds.back()));
    QCOMPARE(window->session().judgement()->right,
             window->session().chosenKind() == question.kind ||
                 window->session().judgement()->sameNotesAs.has_value());
    QCOMPARE(window->size(), size);
    QVERIFY2(test::clippedTexts(window.get()).isEmpty(),
             qPrintable(test::clippedTexts(window.get()).join(", ")));
}

// The staff and the keyboard are drawn at one size in every exercise at every level, and the
// answer pad leaves no band empty above the actions: Next stands right under what is shown.
void PracticeWindowTest::drawingsKeepOneSizeAtEveryLevel() {
    const auto* staff = ui.find<StaffView>("PracticeStaff");
    const auto* keyboard = ui.find<KeyboardView>("PracticeKeyboard");
    const QRect designed(0, 0, 100, 100);
    const QSize staffSize = staff->placeOf(designed).size();
    const QSize keyboardSize = keyboard->placeOf(designed).size();
    for (int exercise = 0; exercise < 4; ++exercise) {
        choose(PracticeRole::Exercise, exercise);
        for (int level = 0; level < static_cast<int>(kAllLevels.size()); ++level) {
            chooseIn("Level", level);
            QApplication::processEvents();
            QCOMPARE(staff->placeOf(designed).size(), staffSize);
            QCOMPARE(keyboard->placeOf(designed).size(), keyboardSize);
            const auto* pad = ui.find("AnswerPad");
            const auto* next = ui.find("Next");
            const int padBottom = pad->isVisible() && pad->height() > 0
                                      ? pad->geometry().bottom()
                                      : ui.find("PlayAgain")->geometry().bottom();
            QVERIFY2(next->y() - padBottom < 3 * next->height(),
                     qPrintable(QStringLiteral("exercise %1, level %2: %3 px over Next")
                                    .arg(exercise)
                                    .arg(level)
                                    .arg(next->y() - padBottom)));
        }
    }
}

// Keys clicked on the two octaves, or MIDI keys let go through the key router: the lowest
// is the bass, wanted as the root in root position and as the tone after the slash in an
// inversion; the others count in any octave.
void PracticeWindowTest::buildTheChordJudgesTheBass_data() {
    QTest::addColumn<bool>("fromMidi");
    QTest::addColumn<int>("positions");
    QTest::addColumn<bool>("bassLowest");
    for (const bool fromMidi : {false, true}) {
        const char* input = fromMidi ? "MIDI" : "clicks";
        QTest::addRow("%s, root position, root lowest", input) << fromMidi << 0 << true;
        QTest::addRow("%s, root position, root above", input) << fromMidi << 0 << false;
        QTest::addRow("%s, inversions, bass lowest", input) << fromMidi << 1 << true;
        QTest::addRow("%s, inversions, bass above", input) << fromMidi << 1 << false;
    }
}

void PracticeWindowTest::buildTheChordJudgesTheBass() {
    QFETCH(bool, fromMidi);
    QFETCH(int, positions);
    QFETCH(bool, bassLowest);
    MidiKeyboard midi;
    KeyRouter router(&midi);
    if (fromMidi) {
        window = std::make_unique<PracticeWindow>(
            player.get(), [this] { return naming; }, kSeed, &router);
        ui.drive(window.get());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    choose(PracticeRole::Exercise, 2);
    chooseIn("Positions", positions);
    for (int tries = 0; tries < 100 && positions == 1 && asked().inversion == Inversion::Root;
         ++tries) {
        window->answerWithKeys(keysFromBass(asked()));
        ui.click("Next");
    }
    QVERIFY(positions == 0 || asked().inversion != Inversion::Root);
    const KeySet wanted = keysFromBass(asked());
    const int bass = *wanted.lowest();
    if (fromMidi) {
        std::vector<int> played;
        // An octave up, and the bass two more where it is not to be lowest.
        wanted.forEach([&](int key) {
            played.push_back(key + kSemitonesPerOctave +
                             (key == bass && !bassLowest ? 2 * kSemitonesPerOctave : 0));
        });
        for (const int key : played) {
            emit midi.keyPressed(key, 0, 100);
        }
        for (const int key : played) {
            emit midi.keyReleased(key, 0);
        }
        QTRY_COMPARE(window->session().phase(), Phase::Answered);
    } else {
        wanted.forEach([&](int key) {
            clickKey(key == bass && !bassLowest ? key + kSemitonesPerOctave : key);
        });
        ui.click("Check");
    }
    QCOMPARE(verdict(), bassLowest ? QStringLiteral("Right") : QStringLiteral("Not quite"));
    window.reset(); // before the router it takes keys from
}

// The key cursor is a frame in the highlight colour wide enough to see on a black key as
// on a white one.
void PracticeWindowTest::keyCursorShowsOnBlackAndWhiteKeys() {
    choose(PracticeRole::Exercise, 2);
    auto* keyboard = ui.find<KeyboardView>("PracticeKeyboard");
    keyboard->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), keyboard);
    const QColor highlight = keyboard->palette().color(QPalette::Highlight);
    for (const int step : {0, 1}) { // C, a white key, then C#, a black one
        if (step > 0) {
            QTest::keyClick(keyboard, Qt::Key_Right);
        }
        const QRect around = keyboard->keyGeometry(kLowestBuildKey + step)
                                 ->adjusted(-6, -6, 6, 6)
                                 .translated(-keyboard->pos());
        const QImage shown = keyboard->grab().toImage();
        int highlighted = 0;
        for (int y = around.top(); y <= around.bottom(); ++y) {
            for (int x = around.left(); x <= around.right(); ++x) {
                if (shown.pixelColor(x * shown.width() / keyboard->width(),
                                     y * shown.height() / keyboard->height()) == highlight) {
                    ++highlighted;
                }
            }
        }
        // Three pixels wide around the marker: far more than a dotted outline's handful.
        QVERIFY2(highlighted >= 2 * 3 * (around.width() + around.height() - 16),
                 qPrintable(QString::number(highlighted)));
    }
}

// At every kind, each of the fourteen keys answers with the kind its button shows.
void PracticeWindowTest::everyKindHasItsKey_data() {
    QTest::addColumn<int>("place");
    for (std::size_t place = 0; place < kKindCount; ++place) {
        QTest::newRow(qPrintable(kAnswerKeys.at(place))) << static_cast<int>(place);
    }
}

void PracticeWindowTest::everyKindHasItsKey() {
    QFETCH(int, place);
    chooseIn("Level", 8);
    const QString& key = kAnswerKeys.at(static_cast<std::size_t>(place));
    QPushButton* shown = nullptr;
    for (QPushButton* button : ui.find("KindButtons")->findChildren<QPushButton*>()) {
        if (button->isVisible() && button->text().startsWith(key + "  ")) {
            QVERIFY(shown == nullptr); // one button per key
            shown = button;
        }
    }
    QVERIFY(shown != nullptr);
    QTest::keyClick(window.get(), QKeySequence(key)[0].key());
    QTRY_COMPARE(window->session().phase(), Phase::Answered);
    QCOMPARE(window->session().chosenKind(), kindOfText(shown->accessibleName()));
}

// Every root is chosen by letter keys: a natural by its letter, a sharp by Shift and the
// letter or the letter then #, a flat by the letter then b; B then b is B flat. In German
// naming the letters are the German names: H is B, and B alone is B flat; fixed do keeps
// the English letters.
void PracticeWindowTest::everyRootHasItsKeys_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("root");
    QTest::addColumn<int>("tradition");
    const auto english = static_cast<int>(NoteNaming::English);
    const auto german = static_cast<int>(NoteNaming::German);
    const auto fixedDo = static_cast<int>(NoteNaming::FixedDo);
    const QString letters = QStringLiteral("CDEFGAB");
    for (int i = 0; i < letters.size(); ++i) {
        const QChar letter = letters.at(i);
        const int natural = std::array{0, 2, 4, 5, 7, 9, 11}.at(static_cast<std::size_t>(i));
        QTest::newRow(qPrintable(QString(letter))) << QString(letter) << natural << english;
        QTest::newRow(qPrintable("Shift+" + QString(letter)))
            << ("+" + QString(letter)) << (natural + 1) % 12 << english;
        QTest::newRow(qPrintable(letter + QStringLiteral("#")))
            << (letter + QStringLiteral("#")) << (natural + 1) % 12 << english;
        QTest::newRow(qPrintable(letter + QStringLiteral("b")))
            << (letter + QStringLiteral("b")) << (natural + 11) % 12 << english;
    }
    QTest::newRow("b b b: B again") << QStringLiteral("bbb") << 11 << english;
    QTest::newRow("German H") << QStringLiteral("H") << 11 << german;
    QTest::newRow("German B") << QStringLiteral("B") << 10 << german;
    QTest::newRow("German B B") << QStringLiteral("BB") << 10 << german;
    QTest::newRow("German Shift+H") << QStringLiteral("+H") << 0 << german;
    QTest::newRow("German H#") << QStringLiteral("H#") << 0 << german;
    QTest::newRow("German Hb") << QStringLiteral("Hb") << 10 << german;
    QTest::newRow("German Eb") << QStringLiteral("Eb") << 3 << german;
    QTest::newRow("German C") << QStringLiteral("C") << 0 << german;
    QTest::newRow("English H: nothing, B") << QStringLiteral("HB") << 11 << english;
    QTest::newRow("fixed do B") << QStringLiteral("B") << 11 << fixedDo;
    QTest::newRow("fixed do H: nothing, C") << QStringLiteral("CH") << 0 << fixedDo;
}

void PracticeWindowTest::everyRootHasItsKeys() {
    QFETCH(QString, typed);
    QFETCH(int, root);
    QFETCH(int, tradition);
    naming = static_cast<NoteNaming>(tradition);
    window->nameNotes();
    choose(PracticeRole::Exercise, 1);
    for (const QChar typedKey : typed) {
        if (typedKey == '+') {
            continue;
        }
        const bool shifted = typed.startsWith('+');
        const auto key = typedKey == '#' ? Qt::Key_NumberSign
                                         : static_cast<Qt::Key>(typedKey.toUpper().unicode());
        QTest::keyClick(window.get(), key, shifted ? Qt::ShiftModifier : Qt::NoModifier);
    }
    QTRY_COMPARE(window->session().chosenRoot(), std::optional{PitchClass(root)});
    QVERIFY(ui.find<QPushButton>(rootButton(PitchClass(root)))->isChecked());
    QCOMPARE(window->session().phase(), Phase::Asking); // the kind is still to come
}

// The root buttons' tooltips name the keys as the note names go.
void PracticeWindowTest::rootTipsNameTheKeys_data() {
    QTest::addColumn<int>("tradition");
    QTest::addColumn<int>("root");
    QTest::addColumn<QString>("keys");
    const auto english = static_cast<int>(NoteNaming::English);
    const auto german = static_cast<int>(NoteNaming::German);
    const auto fixedDo = static_cast<int>(NoteNaming::FixedDo);
    QTest::newRow("English B") << english << 11 << "(B)";
    QTest::newRow("English Bb") << english << 10 << "(Shift+A, or A then #, or B then b)";
    QTest::newRow("German H") << german << 11 << "(H)";
    QTest::newRow("German B") << german << 10 << "(B, or Shift+A, or A then #, or H then b)";
    QTest::newRow("fixed do Si") << fixedDo << 11
                                 << "(B; the keys are the English letters C D E F G A B)";
}

void PracticeWindowTest::rootTipsNameTheKeys() {
    QFETCH(int, tradition);
    QFETCH(int, root);
    QFETCH(QString, keys);
    naming = static_cast<NoteNaming>(tradition);
    window->nameNotes();
    const QString tip = ui.find<QPushButton>(rootButton(PitchClass(root)))->toolTip();
    QVERIFY2(tip.endsWith(keys), qPrintable(tip));
}

// With inversions, "Read and Name" writes the chord from its bass; the answer is its root
// and kind, and the verdict names it with its bass and lists its notes from the bass.
void PracticeWindowTest::invertedChordsAreNamedFromTheirBass() {
    choose(PracticeRole::Exercise, 1);
    chooseIn("Positions", 1);
    askUntil([](const Question& question) { return question.inversion != Inversion::Root; });
    const Question question = asked();
    QCOMPARE(ui.find<StaffView>("PracticeStaff")->accessibleDescription(),
             QString::fromStdString(describeSpelledChord(spellChord(question))));
    answerReadAndName(true);
    QCOMPARE(verdict(), QStringLiteral("Right"));
    QVERIFY(theoryName(question).contains('/'));
    QCOMPARE(result(), theoryName(question) + ": " + theoryNotes(question));
    QCOMPARE(notesOf(played->last()), notesOf(question));
    const QList<int> heard = notesOf(question);
    QCOMPARE(heard.first(), *std::ranges::min_element(heard)); // the bass lowest
    showPage("StatisticsPage");
    QVERIFY(ui.find("InversionTable")->isVisible());
    showPage("PracticePage");
    QVERIFY(ui.find("Positions")->isEnabled());
}

// In "Every Kind" a sixth chord named as the minor seventh on its sixth is right, and the
// verdict names both; the confusions count it as the kind asked.
void PracticeWindowTest::chordsThatSoundAlikeAreRightUnderEitherName() {
    chooseIn("Level", 8);
    askUntil([](const Question& question) { return question.kind == ChordKind::Sixth; });
    const Question sixth = asked();
    ui.click("Kind5"); // Minor 7th
    QCOMPARE(verdict(), QStringLiteral("Right"));
    const Chord alike{sixth.root + 9, ChordKind::MinorSeventh};
    QCOMPARE(result(), QStringLiteral("%1: %2 — the same notes as %3 in first inversion")
                           .arg(theoryName(sixth), theoryNotes(sixth), theoryName(alike)));
    QCOMPARE(cellOf("ConfusionTable", ChordKind::Sixth, kindText(ChordKind::Sixth)),
             QStringLiteral("1"));
}

// In "Read and Name" the letters decide: an augmented triad named on another of its notes
// is written with other letters (Eaug over C is B# E G#, not C E G#), so it is wrong, and
// counted as a wrong root.
void PracticeWindowTest::onTheStaffOtherLettersAreWrong() {
    choose(PracticeRole::Exercise, 1);
    chooseIn("Level", 8);
    askUntil([](const Question& question) { return question.kind == ChordKind::Augmented; });
    const Question written = asked();
    const Chord other = withBass({written.root + 4, ChordKind::Augmented}, bassOf(written)).value();
    ui.click(rootButton(other.root).constData());
    ui.click(kindObjectName(ChordKind::Augmented).toLatin1());
    QCOMPARE(verdict(), QStringLiteral("Not quite"));
    QCOMPARE(result(), QStringLiteral("It was %1: %2. Your answer: %3 (%4)")
                           .arg(theoryName(written), theoryNotes(written), theoryName(other),
                                theoryNotes(other)));
    QCOMPARE(cellOf("ConfusionTable", ChordKind::Augmented, "Answered with a wrong root"),
             QStringLiteral("1"));
}

// The chord is named, written and heard; the answer is its inversion, by button or digit;
// the statistics count each inversion and what it was named as.
void PracticeWindowTest::nameTheInversion() {
    chooseIn("Level", 6); // all sevenths: four inversions each
    choose(PracticeRole::Exercise, 3);
    QVERIFY(!ui.find("Positions")->isEnabled());
    QVERIFY(ui.find("InversionButtons")->isVisible() && !ui.find("KindButtons")->isVisible());
    askUntil([](const Question& question) { return question.inversion == Inversion::Second; });
    const Question question = asked();
    QCOMPARE(ui.text("Prompt"), QStringLiteral("Which inversion of %1 is this?")
                                    .arg(theoryName({question.root, question.kind})));
    QCOMPARE(notesOf(played->last()), notesOf(question));
    QVERIFY(ui.find("ThirdInversion")->isVisible());
    QTest::keyClick(window.get(), Qt::Key_2); // first inversion: wrong
    QTRY_COMPARE(window->session().phase(), Phase::Answered);
    QCOMPARE(verdict(), QStringLiteral("Not quite"));
    const Chord answered{question.root, question.kind, Inversion::First};
    QCOMPARE(result(), QStringLiteral("It was %1: %2. Your answer: %3 (%4)")
                           .arg(theoryName(question), theoryNotes(question), theoryName(answered),
                                theoryNotes(answered)));
    QVERIFY(ui.find<QPushButton>("FirstInversion")->isChecked());
    auto* table = ui.find<QTableWidget>("InversionTable");
    showPage("StatisticsPage");
    QVERIFY(table->isVisible());
    const int named = 3 + 1; // after Asked, Right and %: named as root position, first, ...
    QCOMPARE(table->item(2, named)->text(), QStringLiteral("1"));
    QCOMPARE(table->item(2, named)->data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Second Inversion, Named First Inversion: 1"));
    QVERIFY(!ui.find("ConfusionTable")->isVisible());
}

// Tab and Shift+Tab leave a table, as they leave any control, and so do Ctrl+Tab and
// Ctrl+Shift+Tab; the arrow keys go from cell to cell within it.
void PracticeWindowTest::tabAndShiftTabLeaveEveryTable_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("exercise");
    QTest::newRow("by kind") << "KindTable" << 0;
    QTest::newRow("confusions") << "ConfusionTable" << 2;
    QTest::newRow("by inversion") << "InversionTable" << 3;
}
void PracticeWindowTest::tabAndShiftTabLeaveEveryTable() {
    QFETCH(QString, table);
    QFETCH(int, exercise);
    choose(PracticeRole::Exercise, exercise);
    showPage("StatisticsPage");
    auto* shown = ui.find<QTableWidget>(table.toLatin1().constData());
    QVERIFY(shown->isVisible());
    using Press = std::pair<Qt::Key, Qt::KeyboardModifiers>;
    for (const auto& [key, modifiers] :
         {Press{Qt::Key_Tab, Qt::NoModifier}, Press{Qt::Key_Backtab, Qt::ShiftModifier},
          Press{Qt::Key_Tab, Qt::ControlModifier},
          Press{Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier}}) {
        shown->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), shown);
        shown->setCurrentCell(0, 0);
        QTest::keyClick(shown, Qt::Key_Right);
        QTest::keyClick(shown, Qt::Key_Down);
        QCOMPARE(shown->currentRow(), 1);
        QCOMPARE(shown->currentColumn(), 1);
        QCOMPARE(QApplication::focusWidget(), shown);
        QTest::keyClick(shown, key, modifiers);
        QVERIFY2(QApplication::focusWidget() != shown, qPrintable(table));
        QVERIFY(window->isAncestorOf(QApplication::focusWidget()));
    }
}

// From the choices along the top to the results or the statistics at the bottom, as the
// window reads.
void PracticeWindowTest::theFocusFollowsTheReadingOrder_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("reading");
    // The pages' buttons are one stop, as tabs are: the one pressed; the arrows go between.
    const QString choices = QStringLiteral("Exercise Level Roots Positions ");
    QTest::newRow("practice") << "PracticePage"
                              << choices + "PracticePage PlayAgain Kind1 Kind2 Next StartTest";
    QTest::newRow("statistics") << "StatisticsPage"
                                << choices +
                                       "StatisticsPage KindTable FrequentConfusions ConfusionTable";
}
void PracticeWindowTest::theFocusFollowsTheReadingOrder() {
    QFETCH(QString, page);
    QFETCH(QString, reading);
    ui.click(kindObjectName(asked().kind).toLatin1()); // Next is enabled once answered
    showPage(page.toLatin1().constData());
    const QStringList names = reading.split(' ');
    QStringList passed;
    QWidget* first = ui.find("Exercise");
    QWidget* next = first;
    do {
        if (next->isVisible() && (next->focusPolicy() & Qt::TabFocus) != 0 &&
            names.contains(next->objectName())) {
            passed << next->objectName();
        }
        next = next->nextInFocusChain();
    } while (next != first);
    QCOMPARE(passed.join(' '), reading);
}

namespace {

// What assistive technology finds of a window: each object under it, walking its tree.
void walk(QAccessibleInterface* node, const std::function<void(QAccessibleInterface*)>& visit) {
    visit(node);
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i)) {
            walk(child, visit);
        }
    }
}

} // namespace

// Nothing hidden is in the tree: no control not offered, no table not practised, no row or
// column of another level; what is shown is there, and each table holds as many rows as
// the level has kinds.
void PracticeWindowTest::aScreenReaderFindsOnlyWhatIsShown_data() {
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("level");
    QTest::newRow("hear, major and minor") << 0 << 0;
    QTest::newRow("build, every kind") << 2 << 8;
    QTest::newRow("inversions, sevenths") << 3 << 1;
}
void PracticeWindowTest::aScreenReaderFindsOnlyWhatIsShown() {
    QFETCH(int, exercise);
    QFETCH(int, level);
    chooseIn("Level", level);
    choose(PracticeRole::Exercise, exercise);
    QStringList hidden;
    QSet<QObject*> found;
    int objects = 0;
    // A table's cells scrolled out of its view and a drop-down's closed list are there to
    // be read: they are parts shown, not parts hidden.
    const auto shownInPart = [](const QAccessibleInterface* node) {
        const QAccessible::Role role = node->role();
        const QAccessibleInterface* parent = node->parent();
        return role == QAccessible::Cell || role == QAccessible::RowHeader ||
               role == QAccessible::ColumnHeader ||
               (parent != nullptr && parent->role() == QAccessible::ComboBox);
    };
    walk(QAccessible::queryAccessibleInterface(window.get()), [&](QAccessibleInterface* node) {
        ++objects;
        found.insert(node->object());
        auto* widget = qobject_cast<QWidget*>(node->object());
        if (!shownInPart(node) &&
            (node->state().invisible || (widget != nullptr && !widget->isVisible()))) {
            hidden << node->text(QAccessible::Name) + " (" +
                          (widget != nullptr ? widget->objectName() : QString()) + ")";
        }
    });
    for (const QTableWidget* table : window->findChildren<QTableWidget*>()) {
        for (int row = 0; row < table->rowCount(); ++row) {
            QVERIFY(!table->isRowHidden(row));
        }
        for (int column = 0; column < table->columnCount(); ++column) {
            QVERIFY(!table->isColumnHidden(column));
        }
    }
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(", ")));
    QVERIFY(objects > 30);
    const std::size_t kinds = kindsOf(kAllLevels.at(static_cast<std::size_t>(level))).size();
    for (const char* name : {"KindTable", "ConfusionTable", "InversionTable"}) {
        auto* table = ui.find<QTableWidget>(name);
        QCOMPARE(found.contains(table), table->isVisible());
        if (table->isVisible() && std::string_view(name) != "InversionTable") {
            QCOMPARE(QAccessible::queryAccessibleInterface(table)->tableInterface()->rowCount(),
                     static_cast<int>(kinds));
        }
    }
    QVERIFY(found.contains(ui.find("Next")));
    QVERIFY(!found.contains(ui.find("PlayAnswer")) && !found.contains(ui.find("Summary")));
}

// The level's most frequent mistakes beside the table, and each table's words say which way
// is asked and which answered.
void PracticeWindowTest::statisticsSayWhatTheyCount() {
    auto* frequent = ui.find<QListWidget>("FrequentConfusions");
    QCOMPARE(frequent->item(0)->text(), QStringLiteral("No mistakes yet at this level"));
    // A miss that comes back is not counted again: the second is of another chord.
    std::optional<PitchClass> missedRoot;
    for (int time = 1; time <= 2; ++time) {
        askUntil([&missedRoot](const Question& question) {
            return question.kind == ChordKind::Minor && question.root != missedRoot;
        });
        missedRoot = asked().root;
        ui.click(kindObjectName(ChordKind::Major).toLatin1());
        QCOMPARE(frequent->item(0)->text(), time == 1
                                                ? QStringLiteral("Minor taken for Major: once")
                                                : QStringLiteral("Minor taken for Major: 2 times"));
        QCOMPARE(frequent->count(), 1);
        ui.click("Next");
    }
    QCOMPARE(ui.text("KindAxes"), QStringLiteral("Results by kind: the kind asked down; how often "
                                                 "it was asked and answered right across"));
    QCOMPARE(ui.find("ConfusionTable")->accessibleDescription(), ui.text("ConfusionAxes"));
    choose(PracticeRole::Positions, 1);
    QCOMPARE(ui.text("InversionAxes"), QStringLiteral("Results by inversion: the inversion asked "
                                                      "down; how often it was asked and answered "
                                                      "right across"));
    choose(PracticeRole::Exercise, 3);
    QVERIFY(ui.text("InversionAxes").endsWith(QStringLiteral("named as each inversion across")));
    QCOMPARE(ui.find<QTableWidget>("InversionTable")->columnCount(), 3 + 4);
    chooseIn("Level", 1);
    choose(PracticeRole::Exercise, 0);
    QCOMPARE(frequent->item(0)->text(), QStringLiteral("No mistakes yet at this level"));
    QVERIFY(ui.text("Score").startsWith(QStringLiteral("Hear and Name, Sevenths: 0 of 0 right")));
    const Tally& hearing = window->session().statistics().of(Exercise::HearAndName).total();
    QVERIFY(ui.text("Score").contains(QStringLiteral("Hear and Name at every level: %1 of %2 right")
                                          .arg(hearing.right)
                                          .arg(hearing.asked)));
}

// The largest table, every kind built, at the window's opening size: no heading cut, no words
// under a scroll bar, headings in view while the table scrolls.
void PracticeWindowTest::statisticsOfEveryKindAreReadable() {
    chooseIn("Level", 8);
    choose(PracticeRole::Exercise, 2);
    showPage("StatisticsPage");
    auto* confusions = ui.find<QTableWidget>("ConfusionTable");
    QCOMPARE(confusions->rowCount(), static_cast<int>(kKindCount));
    QCOMPARE(confusions->columnCount(), static_cast<int>(kKindCount) + 2);
    QVERIFY2(test::cutStatistics(window.get()).isEmpty(),
             qPrintable(test::cutStatistics(window.get()).join(", ")));
    QVERIFY2(test::clippedTexts(window.get()).isEmpty(),
             qPrintable(test::clippedTexts(window.get()).join(", ")));
    confusions->scrollToBottom();
    QVERIFY(confusions->horizontalHeader()->isVisible());
    QCOMPARE(confusions->horizontalHeader()->geometry().top(), confusions->frameWidth());
}

// At the window's opening size the confusions of a level of up to eight kinds are read whole:
// every column's heading lies in the table's view, with no scrolling sideways, and says the
// kind's full name to a screen reader.
void PracticeWindowTest::confusionsAreReadWholeAtTheOpeningSize_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("firstHeading");
    QTest::addColumn<QString>("firstKind");
    QTest::newRow("all six kinds") << static_cast<int>(Level::AllSixKinds) << "maj"
                                   << "Major";
    QTest::newRow("all sevenths") << static_cast<int>(Level::AllSevenths) << "7"
                                  << "7th";
}
void PracticeWindowTest::confusionsAreReadWholeAtTheOpeningSize() {
    QFETCH(int, level);
    QFETCH(QString, firstHeading);
    QFETCH(QString, firstKind);
    choose(PracticeRole::Exercise, 1);
    choose(PracticeRole::Level, level - 1);
    showPage("StatisticsPage");
    const auto* confusions = ui.find<QTableWidget>("ConfusionTable");
    QVERIFY(confusions->isVisible());
    const QHeaderView* across = confusions->horizontalHeader();
    for (int column = 0; column < across->count(); ++column) {
        const int left = across->sectionViewportPosition(column);
        QVERIFY2(left >= 0 && left + across->sectionSize(column) <= across->viewport()->width(),
                 qPrintable(confusions->horizontalHeaderItem(column)->toolTip()));
    }
    QCOMPARE(confusions->horizontalHeaderItem(0)->text(), firstHeading);
    QCOMPARE(confusions->horizontalHeaderItem(0)->data(Qt::AccessibleTextRole).toString(),
             firstKind);
    QCOMPARE(confusions->horizontalHeaderItem(0)->toolTip(), firstKind);
    QVERIFY2(test::cutStatistics(window.get()).isEmpty(),
             qPrintable(test::cutStatistics(window.get()).join(", ")));
}
