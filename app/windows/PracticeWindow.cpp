#include "app/windows/PracticeWindow.h"

#include "app/controls/CalendarDays.h"
#include "app/controls/ChordWords.h"
#include "app/controls/Controls.h"
#include "app/controls/QtString.h"
#include "app/controls/RunTimeLibrary.h"
#include "app/drawings/KeyboardView.h"
#include "app/drawings/StaffView.h"
#include "app/drawings/VerdictMark.h"
#include "app/midi/KeyRouter.h"
#include "app/progress/ProgressLibrary.h"
#include "app/sound/ChordPlayer.h"
#include "app/windows/AnswerPad.h"
#include "app/windows/KeyPracticePage.h"
#include "app/windows/LearnerChoice.h"
#include "app/windows/PracticeWords.h"
#include "app/windows/RecordKeeper.h"
#include "app/windows/RecordNotice.h"
#include "app/windows/ShownParts.h"
#include "app/windows/StatisticsView.h"
#include "learning/ReviewPlan.h"
#include "notation/Texts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <algorithm>

namespace tonalith {

using namespace practice;
using practice_window::Part;
using practice_window::PracticeRole;

namespace {

constexpr qreal kPromptScale = 1.6;
constexpr qreal kVerdictScale = 1.4;
// The drawings keep the size they were designed for at every level and in every exercise:
// what the answer pad leaves free, the lower part takes.
constexpr int kLowerStretch = 1;
// The lower part shows this many lines of text at least; the rest scrolls.
constexpr int kLowerLines = 9;
// A new window leaves this many lines more for it (the results have the window's width, so
// their words take few lines), and where the screen allows as many as the results and the
// statistics take; a window manager's title bar takes about these lines of the screen's
// height, and never less than these pixels, beside the panels it leaves out.
constexpr int kLowerLinesAtStart = 8;
constexpr int kTitleBarLines = 3;
constexpr int kTitleBarPixels = 40;
// Room for the most kinds a level offers, so that choosing it never grows the window.
constexpr int kKindsInRow = 3;

template <typename Item, typename Name>
void fillCombo(QComboBox* combo, const Item& items, Name name) {
    for (const auto item : items) {
        combo->addItem(translated(name(item), text_context::kPractice), static_cast<int>(item));
    }
}

template <typename Item> void choose(QComboBox* combo, Item item) {
    combo->setCurrentIndex(static_cast<int>(item));
}

// Whether sound works is not known until the piano has loaded or failed to.
practice::SoundState soundOf(const ChordPlayer& player) {
    if (!player.loadDone()) {
        return practice::SoundUnknown{};
    }
    if (player.problem().isEmpty()) {
        return practice::SoundAvailable{};
    }
    return practice::SoundUnavailable{player.problem().toStdString()};
}

// A choice with its caption as the label before it; any other control as it is.
void addWithCaption(QBoxLayout* row, const ControlRow& control, QWidget* made) {
    if (control.kind == ControlKind::Choice) {
        auto* label =
            new QLabel(translated(control.caption, text_context::kPractice), made->parentWidget());
        label->setObjectName(made->objectName() + QStringLiteral("Label"));
        label->setBuddy(made);
        label->setHidden(made->isHidden());
        row->addWidget(label);
    }
    row->addWidget(made);
}

QFont scaledBold(QFont font, qreal scale) {
    font.setPointSizeF(font.pointSizeF() * scale);
    font.setBold(true);
    return font;
}

} // namespace

PracticeWindow::PracticeWindow(ChordPlayer* player, std::function<NoteNaming()> naming,
                               std::uint32_t seed, KeyRouter* keys, RecordKeeper* record)
    : screen_(seed, soundOf(*player)), player_(player), record_(record), reviewSeeds_(seed),
      naming_(naming), words_(std::move(naming)) {
    // Before any part is made: a screen reader that asks for a part gets what Qt gives it
    // once, and keeps that.
    installShownPartsAccessibility();
    if (record_ != nullptr) {
        record_->setParent(this);
        record_->open();
    }
    recorder_ = new AnswerRecorder(record_, this);
    connect(this, &PracticeWindow::playRequested, player_, &ChordPlayer::play);
    // The exercises in a key draw from a series of their own: the chord exercises ask what
    // they asked before with the same seed.
    keyPage_ = new KeyPracticePage(this, naming_, seed + 1, soundOf(*player), recorder_);
    connect(keyPage_, &KeyPracticePage::playRequested, this, &PracticeWindow::playRequested);
    if (keys != nullptr) {
        keys->takeKeysWhileShown(this);
        connect(keys, &KeyRouter::keysLetGo, this, &PracticeWindow::answerWithKeys);
    }
    setObjectName(QStringLiteral("frmPractice"));
    setWindowTitle(translated(practice_window::kTitle, text_context::kPractice));
    setAccessibleName(windowTitle());
    buildControls();
    arrangeParts();
    fillChoices();
    showRecordParts();
    connectControls();
    connectRecord();
    setShortcutTips();
    showSoundStatus();
    nameNotes();
    sizeAtFirst();
}

// Wide enough for the statistics' tables where the screen allows, and tall enough for the
// statistics and the results where it allows, else a few lines taller than the least the
// window needs.
void PracticeWindow::sizeAtFirst() {
    const QMargins around = layout()->contentsMargins() + statisticsPart_->contentsMargins();
    const int scrollBar = statisticsPart_->verticalScrollBar()->sizeHint().width();
    const int statisticsWidth =
        statistics_->sizeHint().width() + scrollBar + around.left() + around.right();
    int width = std::max(sizeHint().width(), statisticsWidth);
    if (const QScreen* shown = screen()) {
        width = std::min(width, shown->availableGeometry().width());
    }
    // Room for the most rows of kinds a level offers, so that choosing it never grows the
    // window.
    int mostRows = 0;
    for (const Level level : kAllLevels) {
        mostRows = std::max(mostRows, AnswerPad::kindRows(byFamily(kindsOf(level))));
    }
    const int kindRows = mostRows - AnswerPad::kindRows(byFamily(session().kinds()));
    const int line = fontMetrics().lineSpacing();
    const int least = minimumSizeHint().height() + kindRows * answers_->kindRowHeight();
    const int pageAbove = least - kLowerLines * line;
    const int atLeast = least + kLowerLinesAtStart * line;
    const int statisticsHeight = minimumSizeHint().height() - pages_->minimumSizeHint().height() +
                                 statistics_->mostHeight() +
                                 statisticsPart_->contentsMargins().top() +
                                 statisticsPart_->contentsMargins().bottom();
    int height =
        std::max({atLeast, pageAbove + lower_->widget()->sizeHint().height(), statisticsHeight});
    if (const QScreen* shown = screen()) {
        const int titleBar = std::max(kTitleBarLines * line, kTitleBarPixels);
        height = std::min(height, shown->availableGeometry().height() - titleBar);
    }
    resize(std::max(width, minimumSizeHint().width()), std::max(height, atLeast));
}

void PracticeWindow::buildControls() {
    controls_.emplace(this, practice_window::kControls, text_context::kPractice);
    statistics_ = new StatisticsView(this);
    auto* prompt = control<QLabel>(PracticeRole::Prompt);
    prompt->setFont(scaledBold(prompt->font(), kPromptScale));
    // The longest prompt fits the window's narrowest width: it never widens the window.
    prompt->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    prompt->setMinimumHeight(prompt->sizeHint().height());
    auto* verdict = control<QLabel>(PracticeRole::Verdict);
    verdict->setFont(scaledBold(verdict->font(), kVerdictScale));
    staff_ = new StaffView(this);
    staff_->setObjectName(QStringLiteral("PracticeStaff"));
    staff_->engraveClef();
    // Two octaves or more, so that a bass can stand under the chord's other tones.
    keyboard_ = new KeyboardView(this, {.octaves = kBuildOctaves, .lowestKey = kLowestBuildKey});
    keyboard_->setObjectName(QStringLiteral("PracticeKeyboard"));
    keyboard_->acceptKeyboardInput();
    for (DrawingView* drawing :
         {static_cast<DrawingView*>(staff_), static_cast<DrawingView*>(keyboard_)}) {
        drawing->setMinimumSize(drawing->sizeHint());
        drawing->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    answers_ = new AnswerPad(this);
    buildVerdictIcon();
}

void PracticeWindow::buildVerdictIcon() {
    verdictIcon_ = new QLabel(this);
    verdictIcon_->setObjectName(QStringLiteral("VerdictIcon"));
    const int side = control<QLabel>(PracticeRole::Verdict)->fontMetrics().height();
    verdictIcon_->setFixedSize(side, side);
}

// The shortcuts of a button follow its tooltip, in the learner's language.
void PracticeWindow::setShortcutTips() {
    for (const ControlRow& row : practice_window::kControls) {
        if (row.kind != ControlKind::PushButton) {
            continue;
        }
        const auto role = static_cast<PracticeRole>(row.role);
        auto* button = control<QPushButton>(role);
        QStringList shortcuts;
        const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
        if (!mnemonic.isEmpty()) {
            shortcuts << mnemonic.toString(QKeySequence::NativeText);
        }
        if (role == PracticeRole::Check || role == PracticeRole::Next) {
            shortcuts << QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText);
        }
        if (!shortcuts.isEmpty()) {
            button->setToolTip(tr("%1 (%2)").arg(button->toolTip(), shortcuts.join(tr(", "))));
        }
    }
}

void PracticeWindow::arrangeParts() {
    auto* learners = new QHBoxLayout;
    auto* choices = new QHBoxLayout;
    auto* pageButtons = new QHBoxLayout;
    auto* promptRow = new QHBoxLayout;
    auto* sound = new QHBoxLayout;
    auto* actions = new QHBoxLayout;
    auto* lowerPart = new QWidget(this);
    lowerPart->setObjectName(QStringLiteral("LowerPart"));
    auto* lower = new QVBoxLayout(lowerPart);
    auto* verdictRow = new QHBoxLayout;
    verdictRow->addWidget(verdictIcon_);
    QBoxLayout* inGroup = nullptr;
    QWidget* recordNotice = nullptr;
    for (const ControlRow& row : practice_window::kControls) {
        QWidget* made = controls_->get(static_cast<PracticeRole>(row.role));
        switch (static_cast<Part>(row.part)) {
        case Part::Learners:
            addWithCaption(learners, row, made);
            break;
        case Part::Choices:
            addWithCaption(choices, row, made);
            break;
        case Part::RecordNotice:
            recordNotice = made;
            break;
        case Part::Pages:
            pageButtons->addWidget(made);
            break;
        case Part::Question:
            promptRow->addWidget(made);
            break;
        case Part::Sound:
            sound->addWidget(made);
            break;
        case Part::Actions:
            actions->addWidget(made);
            break;
        case Part::Result:
            if (row.role == practice_window::R(PracticeRole::Verdict)) {
                lower->addLayout(verdictRow);
                verdictRow->addWidget(made);
            } else {
                lower->addWidget(made);
            }
            break;
        case Part::Notice:
            lower->addWidget(made);
            break;
        case Part::Summary:
            lower->addWidget(made);
            inGroup = new QVBoxLayout(made);
            break;
        case Part::InSummary:
            inGroup->addWidget(made);
            break;
        default: // the statistics' parts, which their view arranges
            break;
        }
    }
    learners->addStretch();
    choices->addStretch();
    pageButtons->addStretch();
    promptRow->setStretch(0, 1);
    sound->addStretch();
    actions->insertStretch(1);
    verdictRow->addStretch();
    lower->addStretch();
    for (PracticeRole role :
         {PracticeRole::TestProgress, PracticeRole::Check, PracticeRole::PlayAgain}) {
        keepPlaceWhenHidden(control(role));
    }

    lower_ = scrolling(lowerPart, "LowerPartScroller", tr("Results"));
    statisticsPart_ = scrolling(statistics_, "StatisticsScroller", tr("Statistics part"));

    auto* drawings = new QHBoxLayout;
    drawings->addWidget(staff_);
    drawings->addWidget(keyboard_);
    auto* practice = new QWidget(this);
    practice->setObjectName(QStringLiteral("PracticePage"));
    auto* practising = new QVBoxLayout(practice);
    practising->addLayout(promptRow);
    practising->addLayout(drawings);
    practising->addLayout(sound);
    practising->addWidget(answers_);
    practising->addLayout(actions);
    practising->addWidget(lower_, kLowerStretch);
    // The statistics have a page of their own, the window's whole width and height below
    // the choices: their tables are read there without scrolling, beside the choices of
    // level and exercise whose figures they show.
    pages_ = new QStackedWidget(this);
    pages_->setObjectName(QStringLiteral("PracticePages"));
    pages_->addWidget(practice);
    pages_->addWidget(statisticsPart_);
    // Its page scrolls rather than set the window's least size, which the chord exercises
    // keep as they had it.
    pages_->addWidget(scrolling(keyPage_, "KeyPracticeScroller", keyPage_->accessibleName()));
    auto* window = new QVBoxLayout(this);
    window->addLayout(learners);
    window->addLayout(choices);
    window->addWidget(recordNotice);
    window->addLayout(pageButtons);
    window->addWidget(pages_, kLowerStretch);
    orderTabs();
}

// The focus passes through the window in its reading order: the choices, the pages' tabs,
// then the page shown: the drawings, the sound buttons, the answers, the actions and the
// results, or the statistics. Within a part the focus keeps the part's own order.
void PracticeWindow::orderTabs() {
    QList<QWidget*> reading;
    const std::function<void(const QLayout*)> read = [&](const QLayout* laidOut) {
        for (int i = 0; i < laidOut->count(); ++i) {
            QLayoutItem* item = laidOut->itemAt(i);
            if (item->widget() != nullptr) {
                reading << item->widget();
            } else if (item->layout() != nullptr) {
                read(item->layout());
            }
        }
    };
    read(layout());
    for (int page = 0; page < pages_->count(); ++page) {
        reading << pages_->widget(page);
        if (pages_->widget(page)->layout() != nullptr) {
            read(pages_->widget(page)->layout());
        }
    }
    const auto rank = [&](QWidget* widget) {
        while (widget != nullptr && widget != this && !reading.contains(widget)) {
            widget = widget->parentWidget();
        }
        const qsizetype place = reading.indexOf(widget);
        return place < 0 ? reading.size() : place;
    };
    QList<QWidget*> chain;
    for (QWidget* next = nextInFocusChain(); next != this; next = next->nextInFocusChain()) {
        // Qt orders only widgets that take the focus.
        if (isAncestorOf(next) && next->focusPolicy() != Qt::NoFocus) {
            chain << next;
        }
    }
    std::ranges::stable_sort(chain, {}, rank);
    for (qsizetype i = 1; i < chain.size(); ++i) {
        setTabOrder(chain.at(i - 1), chain.at(i));
    }
}

// A part of the lower part that scrolls when what it holds outgrows it.
QScrollArea* PracticeWindow::scrolling(QWidget* part, const char* name, const QString& spoken) {
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QString::fromLatin1(name));
    scroller->setWidget(part);
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setAccessibleName(spoken);
    scroller->setMinimumHeight(kLowerLines * fontMetrics().lineSpacing());
    return scroller;
}

// Who practises, and what became of the record on opening, are shown only where there is
// a record: without one the window is as it always was.
void PracticeWindow::showRecordParts() {
    if (record_ == nullptr || record_->record() == nullptr) {
        return;
    }
    new LearnerChoice(control<QComboBox>(PracticeRole::Learner),
                      control<QPushButton>(PracticeRole::LearnerMenu), *record_);
    findChild<QLabel*>(QStringLiteral("LearnerLabel"))->show();
    showRecordNotice(control<QLabel>(PracticeRole::RecordNotice), *record_);
}

void PracticeWindow::fillChoices() {
    fillCombo(control<QComboBox>(PracticeRole::Exercise), kAllExercises, exerciseName);
    if (reviewOffered()) {
        control<QComboBox>(PracticeRole::Exercise)
            ->addItem(translated(practice_window::kTodaysReview, text_context::kPractice));
    }
    for (const KeyExercise exercise : kAllKeyExercises) {
        control<QComboBox>(PracticeRole::Exercise)
            ->addItem(translated(keyExerciseName(exercise), text_context::kPractice));
    }
    fillCombo(control<QComboBox>(PracticeRole::Level), kAllLevels, levelName);
    fillCombo(control<QComboBox>(PracticeRole::Roots), kAllRootRanges, rootRangeName);
    fillCombo(control<QComboBox>(PracticeRole::Positions), kAllPositions, positionsName);
}

void PracticeWindow::connectControls() {
    connectChoices();
    connectPages();
    connectProgress();
    connect(answers_, &AnswerPad::kindChosen, this, [this](ChordKind kind) {
        handle([kind](PracticeScreen& screen) { screen.answerKind(kind); });
    });
    connect(answers_, &AnswerPad::rootChosen, this, [this](PitchClass root) {
        handle([root](PracticeScreen& screen) { screen.answerRoot(root); });
    });
    connect(answers_, &AnswerPad::inversionChosen, this, [this](Inversion inversion) {
        handle([inversion](PracticeScreen& screen) { screen.answerInversion(inversion); });
    });
    connect(keyboard_, &KeyboardView::keyNumberClicked, this,
            [this](int key) { handle([key](PracticeScreen& screen) { screen.toggleKey(key); }); });
    connectActions();
    // A missed chord chosen from the test's list is shown and heard; the list stays as it is.
    connect(control<QListWidget>(PracticeRole::MissedChords), &QListWidget::currentRowChanged, this,
            [this](int row) {
                screen_.chooseMissed(row);
                showDrawings(screen_.display().drawings);
                hear(screen_.display().play);
            });
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this,
                &PracticeWindow::pressEnter);
    }
    connect(player_, &ChordPlayer::statusChanged, this, &PracticeWindow::takeSound);
    connect(player_, &ChordPlayer::loadFinished, this, &PracticeWindow::takeSound);
}

// Two buttons show the practice or its statistics, one pressed at a time, as tabs do.
void PracticeWindow::connectPages() {
    auto* shown = new QButtonGroup(this);
    const std::array pages = {PracticeRole::PracticePage, PracticeRole::StatisticsPage};
    for (std::size_t page = 0; page < pages.size(); ++page) {
        auto* button = control<QPushButton>(pages.at(page));
        button->setCheckable(true);
        button->setChecked(page == 0);
        shown->addButton(button, static_cast<int>(page));
    }
    connect(shown, &QButtonGroup::idClicked, pages_, &QStackedWidget::setCurrentIndex);
}

// The learner's progress over days is there only where the window keeps a record; its
// window is made when first asked for, so that opening the practice reads nothing more.
void PracticeWindow::connectProgress() {
    auto* button = control<QPushButton>(PracticeRole::ShowProgress);
    button->setVisible(record_ != nullptr && record_->record() != nullptr);
    connect(button, &QPushButton::clicked, this, &PracticeWindow::openProgress);
    if (record_ != nullptr) {
        connect(record_, &RecordKeeper::learnerChanged, this, [this] {
            if (progress_ != nullptr) {
                QMetaObject::invokeMethod(progress_, "showLearner",
                                          Q_ARG(qint64, record_->learner()));
            }
        });
    }
}

// The Progress window comes from a library of its own, opened when first asked for.
void PracticeWindow::openProgress() {
    if (progress_ == nullptr) {
        static progress_library::OpenProgress open = nullptr;
        if (open == nullptr) {
            const EntryPoint entry =
                resolveEntryPoint(QStringLiteral(TONALITH_PROGRESS_LIBRARY_INSTALLED),
                                  QStringLiteral(TONALITH_PROGRESS_LIBRARY_IN_BUILD_TREE),
                                  progress_library::kOpenProgressSymbol);
            open = reinterpret_cast<progress_library::OpenProgress>(entry.function);
            if (open == nullptr) {
                QMessageBox::warning(this, windowTitle(),
                                     tr("The progress could not be shown: its library could "
                                        "not be opened (%1).")
                                         .arg(entry.errors.join(QStringLiteral("; "))));
                return;
            }
        }
        progress_ = open(record_->record(), record_->learner(), this);
        progress_->setAttribute(Qt::WA_DeleteOnClose);
    }
    progress_->show();
    progress_->raise();
    progress_->activateWindow();
}

void PracticeWindow::connectActions() {
    const auto button = [this](PracticeRole role) { return control<QPushButton>(role); };
    const auto onClick = [this, button](PracticeRole role, auto action) {
        connect(button(role), &QPushButton::clicked, this, [this, action] { handle(action); });
    };
    onClick(PracticeRole::Check, [](PracticeScreen& screen) { screen.check(); });
    onClick(PracticeRole::Next, [](PracticeScreen& screen) { screen.next(); });
    onClick(PracticeRole::StartTest, [](PracticeScreen& screen) { screen.startTest(); });
    onClick(PracticeRole::StopTest, [](PracticeScreen& screen) { screen.stopTest(); });
    // Hearing a chord again changes nothing else on screen.
    const auto onPlay = [this, button](PracticeRole role, auto action) {
        connect(button(role), &QPushButton::clicked, this, [this, action] {
            action(screen_);
            hear(screen_.display().play);
        });
    };
    onPlay(PracticeRole::PlayAgain, [](PracticeScreen& screen) { screen.playQuestion(false); });
    onPlay(PracticeRole::PlayNotes, [](PracticeScreen& screen) { screen.playQuestion(true); });
    onPlay(PracticeRole::PlayAnswer, [](PracticeScreen& screen) { screen.playAnswer(); });
}

void PracticeWindow::connectChoices() {
    const auto onChoice = [this](PracticeRole role, auto choice) {
        connect(control<QComboBox>(role), &QComboBox::activated, this, [this, choice](int index) {
            handle(
                [&](PracticeScreen& screen) { choice(screen, static_cast<std::size_t>(index)); });
        });
    };
    connect(control<QComboBox>(PracticeRole::Exercise), &QComboBox::activated, this,
            [this](int index) { chooseExerciseAt(static_cast<std::size_t>(index)); });
    onChoice(PracticeRole::Level, [](PracticeScreen& screen, std::size_t index) {
        screen.chooseLevel(kAllLevels.at(index));
    });
    onChoice(PracticeRole::Roots, [](PracticeScreen& screen, std::size_t index) {
        screen.chooseRoots(kAllRootRanges.at(index));
    });
    onChoice(PracticeRole::Positions, [](PracticeScreen& screen, std::size_t index) {
        screen.choosePositions(kAllPositions.at(index));
    });
    // Connected after the choices themselves: the review is planned for the new choice.
    for (const PracticeRole role :
         {PracticeRole::Level, PracticeRole::Roots, PracticeRole::Positions}) {
        connect(control<QComboBox>(role), &QComboBox::activated, this,
                &PracticeWindow::replanWhileReviewing);
    }
}

void PracticeWindow::connectRecord() {
    if (record_ != nullptr) {
        connect(record_, &RecordKeeper::learnerChanged, this,
                &PracticeWindow::replanWhileReviewing);
    }
}

bool PracticeWindow::reviewOffered() const {
    return recorder_->keepsRecord();
}

void PracticeWindow::recordJudged() {
    const Practice& session = screen_.session();
    if (session.answersJudged() == answersRecorded_) {
        return;
    }
    answersRecorded_ = session.answersJudged();
    recorder_->record(*session.lastJudged(), clock_.elapsed());
}

std::optional<review::TodaysReview> PracticeWindow::todaysReview() const {
    record::Record* record = recorder_->record();
    if (record == nullptr) {
        return std::nullopt;
    }
    const Practice& session = screen_.session();
    const learning::ReviewChoices choices{
        .level = session.level(), .roots = session.roots(), .positions = session.positions()};
    return learning::todaysReviewOf(*record, recorder_->learner(), choices, todayHere());
}

void PracticeWindow::tellNextReview() {
    const Practice& session = screen_.session();
    // Told while it shows: once nothing due is left. An answer may bring it nearer.
    const bool shown = session.phase() == Phase::ReviewOver || session.reviewDueLeft() == 0;
    if (session.reviewing() && shown && nextReviewTold_ != session.answersJudged()) {
        nextReviewTold_ = session.answersJudged();
        if (const auto today = todaysReview()) {
            screen_.setNextReview(today->nextDue);
            showPrompt(screen_.display());
        }
    }
}

void PracticeWindow::planReview() {
    const std::optional<review::TodaysReview> today = todaysReview();
    if (!today) {
        return;
    }
    auto plan = learning::reviewPlan(*today, screen_.session().roots(),
                                     static_cast<std::uint32_t>(reviewSeeds_()));
    // Without sound a chord cannot be heard: its card waits for a day with sound.
    if (screen_.display().soundOff) {
        std::erase_if(plan.questions, [](const ReviewQuestion& question) {
            return question.exercise == Exercise::HearAndName;
        });
    }
    handle([&plan](PracticeScreen& screen) { screen.review(std::move(plan)); });
}

void PracticeWindow::replanWhileReviewing() {
    if (!inKey_ && screen_.session().reviewing()) {
        planReview();
    }
}

// The chord exercises come first in the choice, then those in a key, which have a page of
// their own.
void PracticeWindow::chooseExerciseAt(std::size_t index) {
    if (index < kAllExercises.size()) {
        showKeyExercises(false);
        handle([index](PracticeScreen& screen) { screen.chooseExercise(kAllExercises.at(index)); });
        return;
    }
    const std::size_t reviews = reviewOffered() ? 1 : 0;
    if (index < kAllExercises.size() + reviews) {
        showKeyExercises(false);
        planReview();
        return;
    }
    showKeyExercises(true);
    keyPage_->chooseExercise(kAllKeyExercises.at(index - kAllExercises.size() - reviews));
}

// The chord exercises' choices, pages and sounds rest while an exercise in a key is shown.
void PracticeWindow::showKeyExercises(bool inKey) {
    if (inKey == inKey_) {
        return;
    }
    inKey_ = inKey;
    for (PracticeRole role : {PracticeRole::Level, PracticeRole::Roots, PracticeRole::Positions,
                              PracticeRole::PracticePage, PracticeRole::StatisticsPage}) {
        control(role)->setVisible(!inKey);
        if (auto* label =
                findChild<QLabel*>(control(role)->objectName() + QStringLiteral("Label"))) {
            label->setVisible(!inKey);
        }
    }
    const bool statisticsShown = control<QPushButton>(PracticeRole::StatisticsPage)->isChecked();
    pages_->setCurrentIndex(inKey ? 2 : (statisticsShown ? 1 : 0));
    screen_.setVisible(!inKey && isVisible());
    keyPage_->setShown(inKey && isVisible());
}

// Enter presses the focused button, as anywhere on the desktop; elsewhere it does what the
// session says: ask the next question, or check the keys marked.
void PracticeWindow::pressEnter() {
    if (auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        focused != nullptr && isAncestorOf(focused) && focused->isEnabled()) {
        focused->click();
        return;
    }
    if (inKey_) {
        keyPage_->pressEnter();
        return;
    }
    switch (screen_.display().enter) {
    case EnterPresses::Next:
        control<QPushButton>(PracticeRole::Next)->click();
        break;
    case EnterPresses::Check:
        if (control(PracticeRole::Check)->isVisible()) {
            control<QPushButton>(PracticeRole::Check)->click();
        }
        break;
    case EnterPresses::Nothing:
        break;
    }
}

void PracticeWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        screen_.setVisible(!inKey_);
        hear(screen_.display().play);
        keyPage_->setShown(inKey_);
    }
}

void PracticeWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous()) {
        screen_.setVisible(false);
        keyPage_->setShown(false);
    }
}

void PracticeWindow::answerWithKeys(const KeySet& played) {
    if (inKey_) {
        keyPage_->answerWithKeys(played);
        return;
    }
    recorder_->keysPlayed();
    handle([&played](PracticeScreen& screen) { screen.answerWithKeys(played); });
}

void PracticeWindow::showDisplay() {
    const PracticeDisplay& shown = screen_.display();
    showChoices(shown.choices);
    showActions(shown);
    showPrompt(shown);
    showDrawings(shown.drawings);
    showResult(shown);
    answers_->showAnswers(shown.answers);
    control(PracticeRole::PlayAgain)->setVisible(shown.soundButtons.playAgain);
    control(PracticeRole::PlayNotes)->setVisible(shown.soundButtons.playNotes);
    control(PracticeRole::PlayAnswer)->setVisible(shown.soundButtons.playAnswer);
    statistics_->showFigures(shown.statistics);
    // Laid out now, not at the next turn of the event loop: what is announced below is
    // scrolled to where it will stand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    hear(shown.play);
    attend(shown.attention);
    clock_.shown(screen_.session().questionsAsked());
}

void PracticeWindow::showChoices(const ChoicesShown& choices) {
    if (!inKey_) {
        auto* exercise = control<QComboBox>(PracticeRole::Exercise);
        if (choices.reviewing) {
            exercise->setCurrentIndex(static_cast<int>(kAllExercises.size()));
        } else {
            choose(exercise, choices.exercise);
        }
    }
    for (PracticeRole role : {PracticeRole::Exercise, PracticeRole::Level, PracticeRole::Roots}) {
        control(role)->setEnabled(choices.enabled);
    }
    control(PracticeRole::Positions)->setEnabled(choices.positionsEnabled);
}

void PracticeWindow::showActions(const PracticeDisplay& shown) {
    control(PracticeRole::StartTest)->setVisible(shown.startTestShown);
    control(PracticeRole::StopTest)->setVisible(shown.stopTestShown);
    control(PracticeRole::Summary)->setVisible(shown.summary.has_value());
    control(PracticeRole::Next)->setEnabled(shown.nextEnabled);
    auto* check = control(PracticeRole::Check);
    check->setVisible(shown.answers.checkShown);
    check->setEnabled(shown.answers.checkEnabled);
}

void PracticeWindow::showPrompt(const PracticeDisplay& shown) {
    auto* prompt = control<QLabel>(PracticeRole::Prompt);
    say(prompt, shown.prompt.kind == PromptKind::ReviewOver && shown.review
                    ? PracticeWords::reviewOver(*shown.review)
                    : words_.prompt(shown.prompt));
    prompt->setToolTip(PracticeWords::buildHint(shown.prompt));
    auto* progress = control<QLabel>(PracticeRole::TestProgress);
    const bool reviewing = shown.review && !shown.review->over;
    say(progress, reviewing ? PracticeWords::reviewProgress(*shown.review)
                            : PracticeWords::testProgress(shown.testQuestion));
    progress->setVisible(shown.testQuestion.has_value() || reviewing);
}

// The staff writes the chord as a theory book does, whatever the main window's spelling.
void PracticeWindow::showDrawings(const DrawingsShown& drawings) {
    if (drawings.staff) {
        staff_->showSpelled(*drawings.staff);
    } else {
        staff_->showPlaceholder();
    }
    keyboard_->showKeys(drawings.keys);
    keyboard_->showComparedKeys(drawings.compared);
}

void PracticeWindow::showResult(const PracticeDisplay& shown) {
    writeVerdict(shown.verdict);
    auto* verdict = control<QLabel>(PracticeRole::Verdict);
    say(control<QLabel>(PracticeRole::Result), words_.result(shown.result),
        words_.spokenResult(shown.result, verdict->text()));
    if (shown.summary) {
        writeTestSummary(*shown.summary);
    }
}

// What the learner's attention is called to, once: a new question takes the focus where
// its answer starts; what has just been said takes it so that a screen reader reads it.
void PracticeWindow::attend(const AttentionRequest& request) {
    if (request.serial == attended_) {
        return;
    }
    attended_ = request.serial;
    if (inKey_) {
        return;
    }
    switch (request.target) {
    case Attention::PlayAgain:
        startQuestion(control(PracticeRole::PlayAgain));
        break;
    case Attention::FirstInversion:
        startQuestion(answers_->firstInversion());
        break;
    case Attention::FirstRoot:
        startQuestion(answers_->firstRoot());
        break;
    case Attention::Keyboard:
        startQuestion(keyboard_);
        break;
    case Attention::Result:
        announce(control(PracticeRole::Result));
        break;
    case Attention::Next:
        leadToNext();
        break;
    case Attention::Summary:
        announce(control(PracticeRole::SummaryText));
        break;
    case Attention::ReviewOver:
        announce(control(PracticeRole::Prompt));
        break;
    case Attention::None:
        break;
    }
}

void PracticeWindow::startQuestion(QWidget* start) {
    lower_->verticalScrollBar()->setValue(0);
    // A learner who has just chosen what to practise stays on that choice.
    const QWidget* focused = focusWidget();
    const bool choosing = focused != nullptr && qobject_cast<const QComboBox*>(focused) != nullptr;
    if (!choosing) {
        start->setFocus(Qt::OtherFocusReason);
    }
    for (PracticeRole role : {PracticeRole::Result, PracticeRole::SummaryText}) {
        control(role)->setFocusPolicy(Qt::NoFocus);
    }
    control(PracticeRole::Next)->setAccessibleDescription(QString());
}

// After a judgement the focus goes to Next, so that Space or Enter asks the next question;
// the result's words are its description, which a screen reader says with it.
void PracticeWindow::leadToNext() {
    auto* result = control(PracticeRole::Result);
    auto* next = control(PracticeRole::Next);
    next->setAccessibleDescription(result->accessibleName());
    lower_->ensureWidgetVisible(result);
    lower_->horizontalScrollBar()->setValue(0);
    next->setFocus(Qt::OtherFocusReason);
}

// What has just been shown is said: it takes the focus, and a screen reader reads a
// focused label's words.
void PracticeWindow::announce(QWidget* words) {
    words->setFocusPolicy(Qt::StrongFocus);
    words->setFocus(Qt::OtherFocusReason);
    lower_->ensureWidgetVisible(words);
    lower_->horizontalScrollBar()->setValue(0);
}

void PracticeWindow::writeVerdict(std::optional<bool> right) {
    auto* verdict = control<QLabel>(PracticeRole::Verdict);
    verdict->setVisible(right.has_value());
    verdictIcon_->setVisible(right.has_value());
    if (!right) {
        return;
    }
    say(verdict, PracticeWords::verdict(*right));
    QPalette colours = verdict->palette();
    colours.setColor(QPalette::WindowText, verdictColour(*right, palette()));
    verdict->setPalette(colours);
    verdictIcon_->setPixmap(
        verdictMark(*right, verdictIcon_->width(), devicePixelRatioF(), palette()));
    verdictIcon_->setAccessibleName(verdict->text());
}

void PracticeWindow::writeTestSummary(const TestSummary& summary) {
    say(control<QLabel>(PracticeRole::SummaryText), PracticeWords::summary(summary));
    auto* missed = control<QListWidget>(PracticeRole::MissedChords);
    const QSignalBlocker namedOnly(missed);
    const int current = missed->currentRow();
    missed->clear();
    for (const TestAnswer& answer : summary.missed) {
        missed->addItem(words_.missed(answer));
    }
    missed->setCurrentRow(current);
    missed->setVisible(!summary.missed.empty());
    // As tall and as wide as its rows: the lower part scrolls, the list need not. Each row
    // takes two lines, told apart by their shade.
    missed->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    missed->setAlternatingRowColors(true);
    int rows = 0;
    for (int row = 0; row < missed->count(); ++row) {
        rows += missed->sizeHintForRow(row);
    }
    missed->setFixedHeight(rows + 2 * missed->frameWidth());
    missed->setMinimumWidth(missed->sizeHintForColumn(0) + 2 * missed->frameWidth());
}

void PracticeWindow::nameNotes() {
    const NoteNaming notes = naming_();
    answers_->nameNotes(notes);
    staff_->nameNotes(notes);
    keyboard_->nameNotes(notes);
    keyPage_->nameNotes();
    showDisplay(); // what has been heard and focused is not heard or focused again
}

void PracticeWindow::takeSound() {
    handle([sound = soundOf(*player_)](PracticeScreen& screen) { screen.setSound(sound); });
    keyPage_->setSound(soundOf(*player_));
    showSoundStatus();
}

// Without sound, "Hear and Name" cannot ask anything: the session says whether it is
// offered, and the window says why not. The next chord played, from either window, tries
// the sound again.
void PracticeWindow::showSoundStatus() {
    const PracticeDisplay& shown = screen_.display();
    const QString problem = shown.soundOff ? qs(*shown.soundOff) : QString();
    auto* exercises = control<QComboBox>(PracticeRole::Exercise);
    auto* model = qobject_cast<QStandardItemModel*>(exercises->model());
    QStandardItem* hearing = model->item(static_cast<int>(Exercise::HearAndName));
    hearing->setEnabled(shown.choices.hearingOffered);
    hearing->setToolTip(shown.soundOff ? tr("Hear and Name needs sound, which is off: ") + problem
                                       : QString());
    auto* soundOff = control<QLabel>(PracticeRole::SoundOff);
    say(soundOff, shown.soundOff ? tr("Sound is off; the next chord played tries again: ") + problem
                                 : QString());
    soundOff->setVisible(shown.soundOff.has_value());
}

void PracticeWindow::hear(const PlayRequest& request) {
    if (request.serial == played_) {
        return;
    }
    played_ = request.serial;
    if (inKey_) {
        return;
    }
    if (const std::optional<ChordPitches> pitches = pitchesOf(choiceOf(request.chord))) {
        emit playRequested(
            {.pitches = *pitches,
             .stepMilliseconds = request.noteByNote ? kArpeggioStepMilliseconds : 0});
    }
}

} // namespace tonalith
