#include "app/windows/PracticeWindow.h"

#include "app/drawings/KeyboardView.h"
#include "app/drawings/StaffView.h"
#include "app/sound/ChordPlayer.h"
#include "notation/Texts.h"
#include "transpose/KeyList.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <span>

namespace tonalith {

using namespace practice;
using practice_window::Part;
using practice_window::PracticeRole;

namespace {

constexpr int kRootColumns = 6;
constexpr qreal kPromptScale = 1.6;
// The drawings are shown at least at the size they were designed for, and grow with the
// window.
constexpr int kDrawingStretch = 1;

QString kindText(ChordKind kind) {
    return translated(kindName(kind), text_context::kChordKinds);
}

template <typename Item, typename Name>
void fillCombo(QComboBox* combo, const Item& items, Name name) {
    for (const auto item : items) {
        combo->addItem(translated(name(item), text_context::kPractice), static_cast<int>(item));
    }
}

// A table of the kinds by the given columns.
void setUpTable(QTableWidget* table, std::size_t columns) {
    table->setRowCount(static_cast<int>(kKindCount));
    table->setColumnCount(static_cast<int>(columns));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QStringList kinds;
    for (ChordKind kind : kAllKinds) {
        kinds << kindText(kind);
    }
    table->setVerticalHeaderLabels(kinds);
}

// Short headings keep the tables narrow; the full words are the tooltip, and what a
// screen reader says.
void setHeadings(QTableWidget* table, std::span<const practice_window::Heading> headings) {
    for (std::size_t i = 0; i < headings.size(); ++i) {
        const QString full = translated(headings[i].fullText, text_context::kStatistics);
        auto* heading =
            new QTableWidgetItem(translated(headings[i].shortText, text_context::kStatistics));
        heading->setToolTip(full);
        heading->setData(Qt::AccessibleTextRole, full);
        table->setHorizontalHeaderItem(static_cast<int>(i), heading);
    }
}

// The tables are small: each shows all it holds, with no scroll bars.
void fitToContents(QTableWidget* table) {
    const int frame = 2 * table->frameWidth();
    table->setFixedSize(
        table->verticalHeader()->sizeHint().width() + table->horizontalHeader()->length() + frame,
        table->horizontalHeader()->sizeHint().height() + table->verticalHeader()->length() + frame);
}

// A label's words are its accessible name too, so that a screen reader says what is shown.
void say(QLabel* label, const QString& words) {
    label->setText(words);
    label->setAccessibleName(words);
}

void setCell(QTableWidget* table, int row, int column, const QString& value) {
    QTableWidgetItem* item = table->item(row, column);
    if (item == nullptr) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignCenter);
        table->setItem(row, column, item);
    }
    item->setText(value);
}

} // namespace

PracticeWindow::PracticeWindow(ChordPlayer* player, std::function<ChordNaming()> naming,
                               std::uint32_t seed)
    : practice_(seed), player_(player), naming_(std::move(naming)) {
    connect(this, &PracticeWindow::playRequested, player_, &ChordPlayer::play);
    setObjectName(QStringLiteral("frmPractice"));
    setWindowTitle(translated(practice_window::kTitle, text_context::kPractice));
    setAccessibleName(windowTitle());
    buildControls();
    arrangeParts();
    fillChoices();
    connectControls();
    if (!soundIsOn()) {
        practice_.chooseExercise(Exercise::ReadAndName);
        control<QComboBox>(PracticeRole::Exercise)
            ->setCurrentIndex(static_cast<int>(Exercise::ReadAndName));
    }
    showSoundStatus();
    nameNotes();
    showSession();
}

void PracticeWindow::buildControls() {
    const ControlSet controls(this, practice_window::kControls, text_context::kPractice);
    for (const ControlRow& row : practice_window::kControls) {
        controls_.insert(static_cast<PracticeRole>(row.role), controls.get(row.role));
    }
    auto* prompt = control<QLabel>(PracticeRole::Prompt);
    QFont big = prompt->font();
    big.setPointSizeF(big.pointSizeF() * kPromptScale);
    big.setBold(true);
    prompt->setFont(big);
    setUpTable(control<QTableWidget>(PracticeRole::KindTable),
               practice_window::kKindColumns.size());
    setUpTable(control<QTableWidget>(PracticeRole::ConfusionTable),
               practice_window::kTakenForColumns.size());
    staff_ = new StaffView(this);
    staff_->setObjectName(QStringLiteral("PracticeStaff"));
    keyboard_ = new KeyboardView(this);
    keyboard_->setObjectName(QStringLiteral("PracticeKeyboard"));
    keyboard_->acceptKeyboardInput();
    for (DrawingView* drawing :
         {static_cast<DrawingView*>(staff_), static_cast<DrawingView*>(keyboard_)}) {
        drawing->setMinimumSize(drawing->sizeHint());
        drawing->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    buildAnswerButtons();
}

// The kind buttons answer to the digits 1 to 6 in the order of the kinds; the root
// buttons are named as the main window's.
void PracticeWindow::buildAnswerButtons() {
    kindRow_ = new QWidget(this);
    kindRow_->setObjectName(QStringLiteral("KindButtons"));
    auto* kinds = new QHBoxLayout(kindRow_);
    kinds->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < kKindCount; ++i) {
        auto* button = new QPushButton(kindText(kAllKinds.at(i)), kindRow_);
        button->setObjectName(QStringLiteral("Kind%1").arg(i + 1));
        button->setAccessibleName(button->text());
        button->setShortcut(QKeySequence(static_cast<int>(Qt::Key_1) + static_cast<int>(i)));
        button->setToolTip(tr("Key %1").arg(i + 1));
        kinds->addWidget(button);
        kindButtons_.at(i) = button;
    }
    rootGrid_ = new QWidget(this);
    rootGrid_->setObjectName(QStringLiteral("RootButtons"));
    auto* roots = new QGridLayout(rootGrid_);
    roots->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < rootButtons_.size(); ++i) {
        auto* button = new QPushButton(rootGrid_);
        button->setObjectName(QStringLiteral("Root%1").arg(i));
        button->setAccessibleDescription(tr("Root note of the chord"));
        button->setCheckable(true);
        roots->addWidget(button, static_cast<int>(i) / kRootColumns,
                         static_cast<int>(i) % kRootColumns);
        rootButtons_.at(i) = button;
    }
}

void PracticeWindow::arrangeParts() {
    auto* choices = new QHBoxLayout;
    auto* question = new QVBoxLayout;
    auto* sound = new QHBoxLayout;
    auto* actions = new QHBoxLayout;
    auto* result = new QVBoxLayout;
    auto* bottom = new QVBoxLayout;
    QBoxLayout* inGroup = nullptr;
    for (const ControlRow& row : practice_window::kControls) {
        QWidget* made = controls_.value(static_cast<PracticeRole>(row.role));
        switch (static_cast<Part>(row.part)) {
        case Part::Choices: {
            auto* label = new QLabel(translated(row.caption, text_context::kPractice), this);
            label->setObjectName(made->objectName() + QStringLiteral("Label"));
            label->setBuddy(made);
            choices->addWidget(label);
            choices->addWidget(made);
            break;
        }
        case Part::Notice:
        case Part::Question:
            question->addWidget(made);
            break;
        case Part::Sound:
            sound->addWidget(made);
            break;
        case Part::Actions:
            actions->addWidget(made);
            break;
        case Part::Result:
            result->addWidget(made);
            break;
        case Part::Summary:
            bottom->addWidget(made);
            inGroup = new QVBoxLayout(made);
            break;
        case Part::Statistics:
            bottom->addWidget(made);
            inGroup = new QHBoxLayout(made);
            break;
        case Part::InSummary:
        case Part::InStatistics:
            inGroup->addWidget(made);
            break;
        }
    }
    choices->addStretch();
    sound->addStretch();
    actions->insertStretch(2);
    auto* drawings = new QHBoxLayout;
    drawings->addWidget(staff_, kDrawingStretch);
    drawings->addWidget(keyboard_, kDrawingStretch);

    auto* window = new QVBoxLayout(this);
    window->addLayout(choices);
    window->addLayout(question);
    window->addLayout(drawings, kDrawingStretch);
    window->addLayout(sound);
    window->addWidget(kindRow_);
    window->addWidget(rootGrid_);
    window->addLayout(actions);
    window->addLayout(result);
    window->addLayout(bottom);
}

void PracticeWindow::fillChoices() {
    fillCombo(control<QComboBox>(PracticeRole::Exercise), kAllExercises, exerciseName);
    fillCombo(control<QComboBox>(PracticeRole::Level), kAllLevels, levelName);
    fillCombo(control<QComboBox>(PracticeRole::Roots), kAllRootRanges, rootRangeName);
    setHeadings(control<QTableWidget>(PracticeRole::KindTable), practice_window::kKindColumns);
    setHeadings(control<QTableWidget>(PracticeRole::ConfusionTable),
                practice_window::kTakenForColumns);
}

void PracticeWindow::connectControls() {
    connectChoices();
    for (std::size_t i = 0; i < kKindCount; ++i) {
        connect(kindButtons_.at(i), &QPushButton::clicked, this, [this, i] {
            handle([i](Practice& session) { session.answerKind(kAllKinds.at(i)); });
        });
    }
    for (std::size_t i = 0; i < rootButtons_.size(); ++i) {
        // Toggled, not clicked: a screen reader's "toggle" action changes the button without
        // a click. Unticking the chosen root changes nothing: the buttons show the session's.
        connect(rootButtons_.at(i), &QPushButton::toggled, this, [this, i](bool ticked) {
            handle([i, ticked](Practice& session) {
                if (ticked) {
                    session.answerRoot(keyAt(static_cast<int>(i)));
                }
            });
        });
    }
    connect(keyboard_, &KeyboardView::keyClicked, this, [this](PitchClass key) {
        handle([key](Practice& session) { session.toggleKey(key); });
    });
    connect(control<QPushButton>(PracticeRole::Check), &QPushButton::clicked, this,
            [this] { handle([](Practice& session) { session.check(); }); });
    connect(control<QPushButton>(PracticeRole::Next), &QPushButton::clicked, this,
            [this] { handle([](Practice& session) { session.next(); }); });
    connect(control<QPushButton>(PracticeRole::StartTest), &QPushButton::clicked, this,
            [this] { handle([](Practice& session) { session.startTest(); }); });
    connect(control<QPushButton>(PracticeRole::PlayAgain), &QPushButton::clicked, this,
            [this] { playQuestion(0); });
    connect(control<QPushButton>(PracticeRole::PlayNotes), &QPushButton::clicked, this,
            [this] { playQuestion(kArpeggioStepMilliseconds); });
    connect(control<QListWidget>(PracticeRole::MissedChords), &QListWidget::currentRowChanged, this,
            &PracticeWindow::showMissedChord);
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this,
                &PracticeWindow::pressEnter);
    }
    connect(player_, &ChordPlayer::statusChanged, this, &PracticeWindow::showSoundStatus);
}

void PracticeWindow::connectChoices() {
    connect(control<QComboBox>(PracticeRole::Exercise), &QComboBox::activated, this,
            [this](int index) {
                handle([index](Practice& session) {
                    session.chooseExercise(kAllExercises.at(static_cast<std::size_t>(index)));
                });
            });
    connect(control<QComboBox>(PracticeRole::Level), &QComboBox::activated, this,
            [this](int index) {
                handle([index](Practice& session) {
                    session.chooseLevel(kAllLevels.at(static_cast<std::size_t>(index)));
                });
            });
    connect(control<QComboBox>(PracticeRole::Roots), &QComboBox::activated, this,
            [this](int index) {
                handle([index](Practice& session) {
                    session.chooseRoots(kAllRootRanges.at(static_cast<std::size_t>(index)));
                });
            });
}

void PracticeWindow::pressEnter() {
    if (practice_.phase() != Phase::Asking) {
        control<QPushButton>(PracticeRole::Next)->click();
    } else if (practice_.exercise() == Exercise::BuildTheChord) {
        control<QPushButton>(PracticeRole::Check)->click();
    }
}

void PracticeWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!opened_ && !event->spontaneous()) {
        opened_ = true;
        if (practice_.phase() == Phase::Asking && practice_.exercise() == Exercise::HearAndName) {
            playQuestion(0);
        }
    }
}

void PracticeWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && practice_.exercise() == Exercise::HearAndName) {
        playQuestion(0);
        return;
    }
    QWidget::keyPressEvent(event);
}

void PracticeWindow::showSession() {
    const Phase phase = practice_.phase();
    const bool testing = practice_.testing() || phase == Phase::TestOver;
    for (PracticeRole role : {PracticeRole::Exercise, PracticeRole::Level, PracticeRole::Roots,
                              PracticeRole::StartTest}) {
        control(role)->setEnabled(!practice_.testing());
    }
    control(PracticeRole::Summary)->setVisible(phase == Phase::TestOver);
    control(PracticeRole::Next)->setEnabled(phase != Phase::Asking);
    switch (phase) {
    case Phase::Asking:
        showQuestion();
        if (practice_.questionsAsked() != questionShown_) {
            questionShown_ = practice_.questionsAsked();
            startQuestion();
        }
        break;
    case Phase::Answered:
        showJudgement();
        break;
    case Phase::TestOver:
        showTestSummary();
        break;
    }
    if (!testing || phase == Phase::TestOver) {
        showStatistics();
    }
}

void PracticeWindow::showQuestion() {
    const Question& asked = practice_.question();
    const Exercise exercise = practice_.exercise();
    QString prompt = exercise == Exercise::HearAndName
                         ? translated(practice_window::kHearPrompt, text_context::kPractice)
                     : exercise == Exercise::ReadAndName
                         ? translated(practice_window::kReadPrompt, text_context::kPractice)
                         : nameOf(asked);
    if (practice_.testing()) {
        prompt = tr("Test, question %1 of %2: %3")
                     .arg(practice_.testQuestionNumber())
                     .arg(kTestLength)
                     .arg(prompt);
    }
    auto* promptLabel = control<QLabel>(PracticeRole::Prompt);
    say(promptLabel, prompt);
    promptLabel->setToolTip(exercise == Exercise::BuildTheChord
                                ? translated(practice_window::kBuildHint, text_context::kPractice)
                                : QString());
    if (exercise == Exercise::ReadAndName) {
        showChord(asked, {});
    } else {
        staff_->showFixed({});
        keyboard_->showMarks(marksOfKeys(practice_.builtKeys()));
        keyboard_->showComparedMarks({});
    }
    say(control<QLabel>(PracticeRole::Result),
        exercise == Exercise::BuildTheChord
            ? translated(practice_window::kBuildHint, text_context::kPractice)
            : QString());
    showAnswerButtons();
}

// A new question is heard at once, and the focus goes where its answer starts.
void PracticeWindow::startQuestion() {
    QWidget* start = nullptr;
    switch (practice_.exercise()) {
    case Exercise::HearAndName:
        if (isVisible()) { // the first question is heard as the window opens
            playQuestion(0);
        }
        start = control(PracticeRole::PlayAgain);
        break;
    case Exercise::ReadAndName:
        start = rootButtons_.front();
        break;
    case Exercise::BuildTheChord:
        start = keyboard_;
        break;
    }
    // A learner who has just chosen what to practise stays on that choice.
    const QWidget* focused = focusWidget();
    const bool choosing = focused != nullptr && qobject_cast<const QComboBox*>(focused) != nullptr;
    if (!choosing) {
        start->setFocus(Qt::OtherFocusReason);
    }
    control(PracticeRole::Result)->setFocusPolicy(Qt::NoFocus);
}

void PracticeWindow::showAnswerButtons() {
    const Exercise exercise = practice_.exercise();
    const bool asking = practice_.phase() == Phase::Asking;
    const std::vector<ChordKind> kinds = practice_.kinds();
    for (std::size_t i = 0; i < kKindCount; ++i) {
        QPushButton* button = kindButtons_.at(i);
        button->setVisible(std::ranges::find(kinds, kAllKinds.at(i)) != kinds.end());
        button->setEnabled(asking);
    }
    for (std::size_t i = 0; i < rootButtons_.size(); ++i) {
        const QSignalBlocker shownOnly(rootButtons_.at(i));
        rootButtons_.at(i)->setChecked(practice_.chosenRoot() == keyAt(static_cast<int>(i)));
        rootButtons_.at(i)->setEnabled(asking);
    }
    kindRow_->setVisible(exercise != Exercise::BuildTheChord);
    rootGrid_->setVisible(exercise == Exercise::ReadAndName);
    control(PracticeRole::Check)->setVisible(exercise == Exercise::BuildTheChord);
    control(PracticeRole::Check)->setEnabled(asking);
    const bool hearing = exercise == Exercise::HearAndName;
    control(PracticeRole::PlayAgain)->setVisible(hearing);
    control(PracticeRole::PlayNotes)->setVisible(hearing);
}

// The result is said as it appears: it takes the focus, and a screen reader reads a focused
// label's text.
void PracticeWindow::showJudgement() {
    writeJudgement();
    play(practice_.question());
    auto* resultLabel = control<QLabel>(PracticeRole::Result);
    resultLabel->setFocusPolicy(Qt::StrongFocus);
    resultLabel->setFocus(Qt::OtherFocusReason);
}

void PracticeWindow::writeJudgement() {
    const Judgement& judgement = *practice_.judgement();
    const Question& asked = practice_.question();
    QString result =
        tr("%1: %2, %3")
            .arg(judgement.right ? tr("Right") : tr("Not quite"), nameOf(asked), notesOf(asked));
    if (!judgement.right) {
        const ChordNaming naming = naming_();
        result += tr(". Your answer: ") +
                  (judgement.answeredKeys.empty()
                       ? translated(kNoKeys, text_context::kPractice)
                       : qs(answerText(judgement, naming.theorySpelling, naming.notes)));
    }
    say(control<QLabel>(PracticeRole::Result), result);
    showChord(asked, judgement.right ? PitchClassSet{} : judgement.answeredKeys);
    showAnswerButtons();
}

void PracticeWindow::showTestSummary() {
    const TestSummary& summary = *practice_.testSummary();
    const QString result = tr("%1 of %2 right").arg(summary.right).arg(kTestLength);
    for (PracticeRole role : {PracticeRole::SummaryText, PracticeRole::Result}) {
        say(control<QLabel>(role), result);
    }
    auto* missed = control<QListWidget>(PracticeRole::MissedChords);
    missed->clear();
    for (const Question& question : summary.missed) {
        missed->addItem(tr("%1: %2").arg(nameOf(question), notesOf(question)));
    }
    missed->setVisible(!summary.missed.empty());
    say(control<QLabel>(PracticeRole::Prompt), tr("Test over: ") + result);
    staff_->showFixed({});
    keyboard_->showMarks({});
    keyboard_->showComparedMarks({});
    showAnswerButtons();
    for (QPushButton* button : kindButtons_) {
        button->setEnabled(false);
    }
    auto* resultLabel = control<QLabel>(PracticeRole::Result);
    resultLabel->setFocusPolicy(Qt::StrongFocus);
    resultLabel->setFocus(Qt::OtherFocusReason);
}

// A missed chord chosen from the test's list is shown and heard.
void PracticeWindow::showMissedChord(int row) {
    if (!practice_.testSummary() || row < 0 ||
        row >= static_cast<int>(practice_.testSummary()->missed.size())) {
        return;
    }
    const Question& missed = practice_.testSummary()->missed.at(static_cast<std::size_t>(row));
    showChord(missed, {});
    play(missed);
}

void PracticeWindow::showChord(const Question& question, PitchClassSet compared) {
    const ChordChoice chord = choiceOf(question);
    if (naming_().theorySpelling) {
        staff_->showSpelled(spelledChordOf(chord));
    } else {
        staff_->showFixed(marksOf(chord));
    }
    keyboard_->showMarks(practice_.exercise() == Exercise::ReadAndName &&
                                 practice_.phase() == Phase::Asking
                             ? NotationMarks{}
                             : marksOf(chord));
    keyboard_->showComparedMarks(marksOfKeys(compared));
}

QString PracticeWindow::nameOf(const Question& question) const {
    const ChordNaming naming = naming_();
    return qs(chordName(question, naming.theorySpelling, naming.notes));
}

QString PracticeWindow::notesOf(const Question& question) const {
    const ChordNaming naming = naming_();
    return qs(chordNotes(question, naming.theorySpelling, naming.notes));
}

void PracticeWindow::nameNotes() {
    const NoteNaming notes = naming_().notes;
    for (std::size_t i = 0; i < rootButtons_.size(); ++i) {
        rootButtons_.at(i)->setText(qs(keyName(keyAt(static_cast<int>(i)), notes)));
        rootButtons_.at(i)->setAccessibleName(rootButtons_.at(i)->text());
    }
    staff_->nameNotes(notes);
    keyboard_->nameNotes(notes);
    // Named again, not asked or judged again: nothing is played and the focus stays.
    switch (practice_.phase()) {
    case Phase::Asking:
        showQuestion();
        break;
    case Phase::Answered:
        writeJudgement();
        break;
    case Phase::TestOver:
        showTestSummary();
        break;
    }
}

void PracticeWindow::showStatistics() {
    const Statistics& statistics = practice_.statistics();
    const QString score =
        tr("Score: %1 of %2").arg(statistics.rightAtFirstTry()).arg(statistics.asked());
    say(control<QLabel>(PracticeRole::Score), score);
    const QString streak =
        tr("Streak: %1 (best %2)").arg(statistics.streak()).arg(statistics.bestStreak());
    say(control<QLabel>(PracticeRole::Streak), streak);
    auto* byKind = control<QTableWidget>(PracticeRole::KindTable);
    auto* confusions = control<QTableWidget>(PracticeRole::ConfusionTable);
    for (std::size_t row = 0; row < kKindCount; ++row) {
        const ChordKind kind = kAllKinds.at(row);
        const KindTally& tally = statistics.ofKind(kind);
        const std::optional<int> percent = percentRight(tally);
        const int tableRow = static_cast<int>(row);
        setCell(byKind, tableRow, 0, QString::number(tally.asked));
        setCell(byKind, tableRow, 1, QString::number(tally.rightAtFirstTry));
        setCell(byKind, tableRow, 2, percent ? QString::number(*percent) : QStringLiteral("–"));
        for (std::size_t column = 0; column <= kKindCount; ++column) {
            const std::optional<ChordKind> takenFor =
                column < kKindCount ? std::optional{kAllKinds.at(column)} : std::nullopt;
            setCell(confusions, tableRow, static_cast<int>(column),
                    QString::number(statistics.confusions(kind, takenFor)));
        }
    }
    fitToContents(byKind);
    fitToContents(confusions);
}

// Without sound, "Hear and Name" cannot ask anything: a window that opens without sound
// starts with another exercise and offers this one disabled, with the reason. Sound that goes
// away later changes no choice of the learner's: the window says so, and the next chord
// played, from either window, tries again.
void PracticeWindow::showSoundStatus() {
    auto* exercises = control<QComboBox>(PracticeRole::Exercise);
    auto* model = qobject_cast<QStandardItemModel*>(exercises->model());
    const int hear = static_cast<int>(Exercise::HearAndName);
    const bool hearing = practice_.exercise() == Exercise::HearAndName;
    model->item(hear)->setEnabled(soundIsOn() || hearing);
    model->item(hear)->setToolTip(soundIsOn() ? QString()
                                              : tr("Hear and Name needs sound, which is off: ") +
                                                    player_->problem());
    auto* soundOff = control<QLabel>(PracticeRole::SoundOff);
    say(soundOff,
        soundIsOn() ? QString()
                    : tr("Sound is off; the next chord played tries again: ") + player_->problem());
    soundOff->setVisible(!soundIsOn());
}

bool PracticeWindow::soundIsOn() const {
    return player_->problem().isEmpty();
}

void PracticeWindow::play(const Question& question, int stepMilliseconds) {
    if (const std::optional<ChordPitches> pitches = pitchesOf(choiceOf(question))) {
        emit playRequested({.pitches = *pitches, .stepMilliseconds = stepMilliseconds});
    }
}

void PracticeWindow::playQuestion(int stepMilliseconds) {
    if (practice_.phase() != Phase::TestOver) {
        play(practice_.question(), stepMilliseconds);
    }
}

} // namespace tonalith
