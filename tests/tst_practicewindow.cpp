// The practice window driven as a learner drives it: each exercise answered rightly and
// wrongly through its buttons and keys, a chord built by mouse and by keyboard alone, a
// test of ten with its summary, sound off, and one window opened from the main window's
// menu. Run with an audio server of its own, so that the piano loads and plays.

#include "app/drawings/DrawingLayout.h"
#include "app/sound/ChordPlayer.h"
#include "app/windows/MainWindow.h"
#include "app/windows/PracticeWindow.h"
#include "notation/Descriptions.h"
#include "tests/WidgetTestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableWidget>
#include <memory>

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

int kindNumber(ChordKind kind) {
    return static_cast<int>(indexOf(kind)) + 1;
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
    void buildTheChordByMouse();
    void buildTheChordByKeyboardAlone();
    void aTestOfTenThenItsSummary();
    void nothingIsClippedInAnyExercise();
    void namesNotesAsTheMainWindowDoes();
    void soundOffDisablesHearAndNameWithItsReason();
    void soundGoingOffLaterKeepsTheExercise();
    void opensOnceFromTheMenuAndLeavesTheMainWindowAsItWas();

  private:
    void choose(PracticeRole role, int index) const;
    [[nodiscard]] const Question& asked() const { return window->session().question(); }
    void clickKey(int pitchClass) const;
    void pressKindKey(ChordKind kind, QWidget* target = nullptr) const;
    [[nodiscard]] QString result() const { return ui.text("Result"); }

    std::unique_ptr<ChordPlayer> player;
    std::unique_ptr<PracticeWindow> window;
    std::unique_ptr<QSignalSpy> played;
    test::WindowDriver ui;
    ChordNaming naming;
};

void PracticeWindowTest::initTestCase() {
    test::quietOffscreenPlugin();
    qRegisterMetaType<sound::Performance>();
}

void PracticeWindowTest::init() {
    player = std::make_unique<ChordPlayer>();
    QSignalSpy loaded(player.get(), &ChordPlayer::loaded);
    player->load();
    QVERIFY(loaded.wait(20000));
    QVERIFY2(player->problem().isEmpty(), qPrintable(player->problem()));
    naming = {};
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

void PracticeWindowTest::clickKey(int pitchClass) const {
    auto* keyboard = ui.find<KeyboardView>("PracticeKeyboard");
    const QRect marker = ui.drawn(markObjectName(static_cast<Mark>(pitchClass)));
    QTest::mouseClick(keyboard, Qt::LeftButton, {}, marker.center() - keyboard->pos());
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

void PracticeWindowTest::hearAndName_data() {
    QTest::addColumn<bool>("right");
    QTest::newRow("right") << true;
    QTest::newRow("wrong") << false;
}

// The chord is heard as the question comes, nothing of it is seen until it is answered;
// Space plays it again and a digit names its kind.
void PracticeWindowTest::hearAndName() {
    QFETCH(bool, right);
    QCOMPARE(window->windowTitle(), QStringLiteral("Tonalith Practice"));
    QCOMPARE(window->session().exercise(), Exercise::HearAndName);
    QCOMPARE(played->size(), 1);
    QCOMPARE(notesOf(played->first()), notesOf(asked()));
    QCOMPARE(ui.find<StaffView>("PracticeStaff")->accessibleDescription(),
             QStringLiteral("no notes"));
    QVERIFY(!ui.drawnShown(markObjectName(Mark::KeyC)) &&
            !ui.drawnShown(markObjectName(Mark::KeyE)));
    QTest::keyClick(window.get(), Qt::Key_Space);
    QCOMPARE(played->size(), 2);
    ui.click("PlayNotes");
    QCOMPARE(played->last().at(0).value<sound::Performance>().stepMilliseconds,
             kArpeggioStepMilliseconds);

    const Question question = asked();
    const ChordKind answer = right ? question.kind : otherKind(question.kind);
    pressKindKey(answer);
    const QString name = QString::fromStdString(chordName(question, false));
    QVERIFY2(result().startsWith((right ? "Right: " : "Not quite: ") + name), qPrintable(result()));
    QCOMPARE(ui.find<QLabel>("Score")->accessibleName(),
             right ? QStringLiteral("Score: 1 of 1") : QStringLiteral("Score: 0 of 1"));
    QCOMPARE(QApplication::focusWidget(), ui.find<QLabel>("Result")); // said as it appears
    QCOMPARE(notesOf(played->last()), notesOf(question));
    QCOMPARE(ui.find<KeyboardView>("PracticeKeyboard")->accessibleDescription(),
             QString::fromStdString(describeKeyboard(marksOf(choiceOf(question)))));
    auto* table = ui.find<QTableWidget>("KindTable");
    const int row = static_cast<int>(indexOf(question.kind));
    QCOMPARE(table->item(row, 0)->text(), QStringLiteral("1"));
    QCOMPARE(table->item(row, 1)->text(), right ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(ui.find<QTableWidget>("ConfusionTable")
                 ->item(row, static_cast<int>(indexOf(answer)))
                 ->text(),
             QStringLiteral("1"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(window->session().phase(), Phase::Asking);
    QCOMPARE(notesOf(played->last()), notesOf(asked()));
    QCOMPARE(result(), QString());
}

void PracticeWindowTest::readAndName_data() {
    QTest::addColumn<bool>("theory");
    QTest::addColumn<bool>("rightRoot");
    QTest::addColumn<bool>("byToggle"); // as a screen reader's "Toggle" action does
    QTest::newRow("fixed, right, clicked") << false << true << false;
    QTest::newRow("theory, wrong root, toggled") << true << false << true;
}

// The staff shows the chord in the main window's spelling; root and kind judge it together.
void PracticeWindowTest::readAndName() {
    QFETCH(bool, theory);
    QFETCH(bool, rightRoot);
    QFETCH(bool, byToggle);
    naming.theorySpelling = theory;
    choose(PracticeRole::Level, 2);
    choose(PracticeRole::Exercise, 1);
    const Question question = asked();
    const ChordChoice chord = choiceOf(question);
    const std::string words =
        theory ? describeSpelledChord(spelledChordOf(chord)) : describeStaff(marksOf(chord));
    QCOMPARE(ui.find<StaffView>("PracticeStaff")->accessibleDescription(),
             QString::fromStdString(words));
    QCOMPARE(ui.find<KeyboardView>("PracticeKeyboard")->accessibleDescription(),
             QStringLiteral("no keys marked"));
    const int playedBefore = static_cast<int>(played->size());
    QCOMPARE(QApplication::focusWidget(), ui.find("Root0"));

    const int root = (positionOf(question.root) + (rightRoot ? 0 : 1)) % 12;
    pressKindKey(question.kind);
    QCOMPARE(window->session().phase(), Phase::Asking);
    auto* rootButton =
        ui.find<QPushButton>(QStringLiteral("Root%1").arg(root).toLatin1().constData());
    if (byToggle) {
        rootButton->toggle();
    } else {
        QTest::mouseClick(rootButton, Qt::LeftButton);
    }
    QVERIFY(rootButton->isChecked());
    QCOMPARE(rootButton->accessibleName(), QString::fromStdString(KeyList::entry(root)));
    QVERIFY2(result().startsWith(rightRoot ? "Right: " : "Not quite: "), qPrintable(result()));
    QCOMPARE(static_cast<int>(played->size()), playedBefore + 1);
    ui.click("Next");
    QCOMPARE(window->session().phase(), Phase::Asking);
}

// The main window's note names reach the buttons, the prompt, the result and what the
// keyboard says, at once.
void PracticeWindowTest::namesNotesAsTheMainWindowDoes() {
    choose(PracticeRole::Level, 2);
    choose(PracticeRole::Exercise, 2);
    naming.notes = NoteNaming::German;
    window->nameNotes();
    QCOMPARE(ui.find<QPushButton>("Root2")->text(), "H");
    QCOMPARE(ui.find<QPushButton>("Root1")->accessibleName(), "Ais/B");
    QCOMPARE(ui.text("Prompt"),
             QString::fromStdString(chordName(asked(), false, NoteNaming::German)));
    ui.click("Check");
    naming.notes = NoteNaming::FixedDo;
    const qsizetype playedBefore = played->size();
    window->nameNotes();
    QCOMPARE(played->size(), playedBefore); // named again, not judged again
    const QString notes = QString::fromStdString(chordNotes(asked(), false, NoteNaming::FixedDo));
    QVERIFY2(result().contains(notes), qPrintable(result()));
    QCOMPARE(ui.find("PracticeKeyboard")->accessibleDescription(),
             QString::fromStdString(
                 describeKeyboard(marksOf(choiceOf(asked())), {.naming = NoteNaming::FixedDo})));
}

void PracticeWindowTest::buildTheChordByMouse() {
    choose(PracticeRole::Level, 2);
    choose(PracticeRole::Exercise, 2);
    QCOMPARE(ui.text("Prompt"), QString::fromStdString(chordName(asked(), false)));
    const PitchClassSet wanted = pitchClassesOf(asked());
    const int stray = wanted.contains(PitchClass(0)) ? 1 : 0;
    clickKey(stray);
    QVERIFY(ui.drawnShown(markObjectName(static_cast<Mark>(stray))));
    clickKey(stray);
    wanted.forEach([this](PitchClass key) { clickKey(key.semitonesAboveC()); });
    ui.click("Check");
    QVERIFY2(result().startsWith("Right: "), qPrintable(result()));
    ui.click("Next");
    clickKey(stray == 1 ? 0 : 1); // one key, no chord
    ui.click("Check");
    QVERIFY2(result().startsWith("Not quite: "), qPrintable(result()));
    QCOMPARE(ui.text("Score"), QStringLiteral("Score: 1 of 2"));
    QCOMPARE(ui.find<QTableWidget>("ConfusionTable")
                 ->item(static_cast<int>(indexOf(asked().kind)), 6)
                 ->text(),
             QStringLiteral("1"));
}

// Arrow keys move over the keys, Space marks one, Enter checks; the keyboard names the key
// under its cursor.
void PracticeWindowTest::buildTheChordByKeyboardAlone() {
    choose(PracticeRole::Exercise, 2);
    auto* keyboard = ui.find<KeyboardView>("PracticeKeyboard");
    keyboard->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), keyboard);
    const PitchClassSet wanted = pitchClassesOf(asked());
    for (int pitchClass = 0; pitchClass < 12; ++pitchClass) {
        if (wanted.contains(PitchClass(pitchClass))) {
            QTest::keyClick(keyboard, Qt::Key_Space);
            QVERIFY(keyboard->accessibleName().endsWith(", marked"));
        }
        QTest::keyClick(keyboard, Qt::Key_Right);
    }
    QCOMPARE(keyboard->accessibleName(), QStringLiteral("Keyboard, at B") +
                                             (wanted.contains(PitchClass(11)) ? ", marked" : ""));
    QTest::keyClick(keyboard, Qt::Key_Return);
    QVERIFY2(result().startsWith("Right: "), qPrintable(result()));
}

// No judgement shows until the tenth answer; then the summary lists the missed chords, each
// shown and heard when chosen; Next goes back to practising.
void PracticeWindowTest::aTestOfTenThenItsSummary() {
    choose(PracticeRole::Exercise, 1);
    ui.click("StartTest");
    QVERIFY(!ui.find("Level")->isEnabled() && !ui.find("StartTest")->isEnabled());
    QList<Question> missed;
    for (int number = 1; number <= kTestLength; ++number) {
        QVERIFY(
            ui.text("Prompt").startsWith(QStringLiteral("Test, question %1 of 10").arg(number)));
        const Question question = asked();
        const bool right = number % 4 != 0;
        if (!right) {
            missed << question;
        }
        ui.click(QStringLiteral("Root%1").arg(positionOf(question.root)).toLatin1().constData());
        pressKindKey(right ? question.kind : otherKind(question.kind), window.get());
        if (number < kTestLength) {
            QCOMPARE(result(), QString());
            QCOMPARE(ui.text("Score"), QStringLiteral("Score: 0 of 0"));
        }
    }
    QCOMPARE(ui.text("SummaryText"), QStringLiteral("8 of 10 right"));
    QCOMPARE(ui.text("Score"), QStringLiteral("Score: 8 of 10"));
    auto* list = ui.find<QListWidget>("MissedChords");
    QCOMPARE(list->count(), 2);
    list->setCurrentRow(1);
    QCOMPARE(notesOf(played->last()), notesOf(missed.at(1)));
    QCOMPARE(ui.find<StaffView>("PracticeStaff")->accessibleDescription(),
             QString::fromStdString(describeStaff(marksOf(choiceOf(missed.at(1))))));
    ui.click("Next");
    QVERIFY(!ui.find("Summary")->isVisible());
    QVERIFY(ui.find("Level")->isEnabled());
    QCOMPARE(window->session().phase(), Phase::Asking);
}

void PracticeWindowTest::nothingIsClippedInAnyExercise() {
    for (int exercise = 0; exercise < 3; ++exercise) {
        choose(PracticeRole::Level, 2);
        choose(PracticeRole::Exercise, exercise);
        QVERIFY2(test::clippedTexts(window.get()).isEmpty(),
                 qPrintable(test::clippedTexts(window.get()).join(", ")));
    }
    window->resize(window->minimumSize());
    QVERIFY2(test::clippedTexts(window.get()).isEmpty(),
             qPrintable(test::clippedTexts(window.get()).join(", ")));
}

void PracticeWindowTest::soundOffDisablesHearAndNameWithItsReason() {
    window.reset();
    player = std::make_unique<ChordPlayer>();
    qputenv("TONALITH_SOUNDFONT", "/nonexistent/piano.sf2");
    QSignalSpy loaded(player.get(), &ChordPlayer::loaded);
    player->load();
    QVERIFY(loaded.wait(20000));
    qunsetenv("TONALITH_SOUNDFONT");
    QVERIFY(!player->problem().isEmpty());
    window = std::make_unique<PracticeWindow>(
        player.get(), [] { return ChordNaming{}; }, kSeed);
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
    ui.click(QStringLiteral("Root%1").arg(positionOf(question.root)).toLatin1().constData());
    pressKindKey(question.kind, window.get());
    QVERIFY2(result().startsWith("Right: "), qPrintable(result()));
}

// Sound that goes off while the learner hears and names changes nothing of their choice:
// the window says why, and its plays still go to the player, which tries again.
void PracticeWindowTest::soundGoingOffLaterKeepsTheExercise() {
    window.reset();
    player = std::make_unique<ChordPlayer>();
    QSignalSpy loaded(player.get(), &ChordPlayer::loaded);
    qputenv("TONALITH_SOUNDFONT", "/nonexistent/piano.sf2");
    // Its first question plays, which loads the piano: sound is off only after it opened.
    window = std::make_unique<PracticeWindow>(
        player.get(), [] { return ChordNaming{}; }, kSeed);
    played = std::make_unique<QSignalSpy>(window.get(), &PracticeWindow::playRequested);
    ui.drive(window.get());
    window->show();
    QCOMPARE(window->session().exercise(), Exercise::HearAndName);
    QVERIFY(!ui.find("SoundOff")->isVisible());
    QVERIFY(loaded.wait(20000));
    qunsetenv("TONALITH_SOUNDFONT");
    QVERIFY(!player->problem().isEmpty());
    QCOMPARE(window->session().exercise(), Exercise::HearAndName);
    const auto* exercises = ui.find<QComboBox>("Exercise");
    QCOMPARE(exercises->currentIndex(), static_cast<int>(Exercise::HearAndName));
    const auto* model = qobject_cast<const QStandardItemModel*>(exercises->model());
    QVERIFY(model->item(0)->isEnabled());
    QVERIFY(ui.find("SoundOff")->isVisible());
    QVERIFY(ui.text("SoundOff").endsWith(player->problem()));
    played->clear();
    ui.click("PlayAgain");
    QCOMPARE(played->count(), 1);
    pressKindKey(asked().kind, window.get());
    QVERIFY2(result().startsWith("Right: "), qPrintable(result()));
    QCOMPARE(played->count(), 2);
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
    practiceUi.click("Root3");
    QTest::keyClick(practice, Qt::Key_2);
    QTRY_VERIFY(practice->session().phase() == Phase::Answered);
    QCOMPARE(main.chords().display().chordName, before.chordName);
    QCOMPARE(main.chords().display().marks.bits(), before.marks.bits());
    QCOMPARE(mainUi.text("Label2"), QStringLiteral("E"));
    practice->close();
    item->trigger();
    QVERIFY(practice->isVisible()); // the same window, with the run's statistics
    QCOMPARE(practice->session().statistics().asked(), 1);
}

QTEST_MAIN(PracticeWindowTest)
#include "tst_practicewindow.moc"
