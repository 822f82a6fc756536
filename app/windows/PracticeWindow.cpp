#include "app/windows/PracticeWindow.h"

#include "app/controls/ChordWords.h"
#include "app/controls/QtString.h"
#include "app/drawings/KeyboardView.h"
#include "app/drawings/StaffView.h"
#include "app/drawings/VerdictMark.h"
#include "app/sound/ChordPlayer.h"
#include "notation/Texts.h"
#include "transpose/KeyList.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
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
// The kinds' names are written in full, in every language: three to a row.
constexpr int kKindColumns = 3;
constexpr qreal kPromptScale = 1.6;
constexpr qreal kVerdictScale = 1.4;
// The drawings are shown at least at the size they were designed for, and grow with the
// window.
constexpr int kDrawingStretch = 1;
// The lower part grows with the window as the drawings do.
constexpr int kLowerStretch = kDrawingStretch;
// The lower part shows this many lines of text at least; the rest scrolls.
constexpr int kLowerLines = 9;
// A new window leaves this many lines more for it.
constexpr int kLowerLinesAtStart = 6;

// The digits that answer with the answer buttons shown, in their order: 1 to 9, then 0.
constexpr std::array kAnswerDigits = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5,
                                      Qt::Key_6, Qt::Key_7, Qt::Key_8, Qt::Key_9, Qt::Key_0};

QString statisticsText(std::string_view text) {
    return translated(text, text_context::kStatistics);
}

template <typename Item, typename Name>
void fillCombo(QComboBox* combo, const Item& items, Name name) {
    for (const auto item : items) {
        combo->addItem(translated(name(item), text_context::kPractice), static_cast<int>(item));
    }
}

// A table of the given rows, asked down, by the given columns.
void setUpTable(QTableWidget* table, const QStringList& rows, int columns) {
    table->setRowCount(static_cast<int>(rows.size()));
    table->setColumnCount(columns);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalHeaderLabels(rows);
}

QStringList kindTexts() {
    QStringList kinds;
    for (ChordKind kind : kAllKinds) {
        kinds << kindText(kind);
    }
    return kinds;
}

QStringList inversionTexts() {
    QStringList inversions;
    for (Inversion inversion : kAllInversions) {
        inversions << inversionText(inversion);
    }
    return inversions;
}

// What a heading or a cell shows, and what a screen reader says of it.
struct Words {
    QString shown;
    QString spoken;
};

void setHeading(QTableWidget* table, int column, const Words& words) {
    auto* heading = new QTableWidgetItem(words.shown);
    heading->setToolTip(words.spoken);
    heading->setData(Qt::AccessibleTextRole, words.spoken);
    table->setHorizontalHeaderItem(column, heading);
}

QString spokenHeading(const QTableWidget* table, std::size_t column) {
    return table->horizontalHeaderItem(static_cast<int>(column))
        ->data(Qt::AccessibleTextRole)
        .toString();
}

// The tables are small: each shows all it holds, with no scroll bars of its own.
void fitToContents(QTableWidget* table) {
    const int frame = 2 * table->frameWidth();
    table->setFixedSize(
        table->verticalHeader()->sizeHint().width() + table->horizontalHeader()->length() + frame,
        table->horizontalHeader()->sizeHint().height() + table->verticalHeader()->length() + frame);
}

// A label's words are its accessible name too, so that a screen reader says what is shown.
void say(QLabel* label, const QString& words, const QString& spoken = {}) {
    label->setText(words);
    label->setAccessibleName(spoken.isEmpty() ? words : spoken);
}

// A cell is heard with its row and its column: "Minor asked, answered Major: 2". Only a
// cell whose words change is written again: each write is an event for a screen reader.
void setCell(QTableWidget* table, std::size_t row, std::size_t column, const Words& words) {
    const auto index = [](std::size_t place) { return static_cast<int>(place); };
    QTableWidgetItem* item = table->item(index(row), index(column));
    if (item == nullptr) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignCenter);
        table->setItem(index(row), index(column), item);
    }
    if (item->text() != words.shown) {
        item->setText(words.shown);
    }
    if (item->data(Qt::AccessibleTextRole).toString() != words.spoken) {
        item->setData(Qt::AccessibleTextRole, words.spoken);
    }
}

QString percentText(const Tally& tally) {
    const std::optional<int> percent = percentRight(tally);
    return percent ? QString::number(*percent) : QStringLiteral("–");
}

// "67%" as the learner's language writes it; a dash before anything was asked.
QString percentWords(const Tally& tally) {
    const std::optional<int> percent = percentRight(tally);
    return percent ? QCoreApplication::translate("tonalith::PracticeWindow", "%1%").arg(*percent)
                   : QStringLiteral("–");
}

// The answer chosen stands out in the selection's colours, enabled or not, until the next
// question: a checked button alone looks much like any other once disabled.
void showChosen(QPushButton* button, bool chosen) {
    button->setChecked(chosen);
    QPalette colours = button->parentWidget()->palette();
    if (chosen) {
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            colours.setColor(group, QPalette::Button,
                             colours.color(QPalette::Active, QPalette::Highlight));
            colours.setColor(group, QPalette::ButtonText,
                             colours.color(QPalette::Active, QPalette::HighlightedText));
        }
    }
    button->setPalette(colours);
}

// A hidden row keeps its place, so that changing the exercise never changes the window's
// size.
void keepPlaceWhenHidden(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

} // namespace

PracticeWindow::PracticeWindow(ChordPlayer* player, std::function<NoteNaming()> naming,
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
    setShortcutTips();
    if (!soundIsOn()) {
        practice_.chooseExercise(Exercise::ReadAndName);
        control<QComboBox>(PracticeRole::Exercise)
            ->setCurrentIndex(static_cast<int>(Exercise::ReadAndName));
    }
    showSoundStatus();
    nameNotes();
    showSession();
    sizeAtFirst();
}

// Wide enough for the statistics' tables where the screen allows, and a few lines taller
// than the least the window needs.
void PracticeWindow::sizeAtFirst() {
    const QMargins around = layout()->contentsMargins() + lower_->widget()->contentsMargins() +
                            lower_->widget()->layout()->contentsMargins();
    const int lowerWidth = control(PracticeRole::Statistics)->sizeHint().width() +
                           lower_->verticalScrollBar()->sizeHint().width() + around.left() +
                           around.right();
    int width = std::max(sizeHint().width(), lowerWidth);
    if (const QScreen* shown = screen()) {
        width = std::min(width, shown->availableGeometry().width());
    }
    // Room for the most kinds a level offers, so that choosing it never grows the window.
    const auto rows = [](std::size_t kinds) {
        return static_cast<int>((kinds + kKindColumns - 1) / kKindColumns);
    };
    const int kindRows = rows(kKindCount) - rows(practice_.kinds().size());
    const int kindRow = kindButtons_.front()->sizeHint().height() + kindRow_->layout()->spacing();
    const int line = fontMetrics().lineSpacing();
    resize(std::max(width, minimumSizeHint().width()),
           minimumSizeHint().height() + kLowerLinesAtStart * line + kindRows * kindRow);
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
    // The longest prompt fits the window's narrowest width: it never widens the window.
    prompt->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    prompt->setMinimumHeight(prompt->sizeHint().height());
    auto* verdict = control<QLabel>(PracticeRole::Verdict);
    QFont loud = verdict->font();
    loud.setPointSizeF(loud.pointSizeF() * kVerdictScale);
    loud.setBold(true);
    verdict->setFont(loud);
    setUpTable(control<QTableWidget>(PracticeRole::KindTable), kindTexts(),
               static_cast<int>(practice_window::kKindColumns.size()));
    setUpTable(control<QTableWidget>(PracticeRole::InversionTable), inversionTexts(),
               static_cast<int>(practice_window::kKindColumns.size() + kAllInversions.size()));
    setUpTable(control<QTableWidget>(PracticeRole::ConfusionTable), kindTexts(),
               static_cast<int>(Figures::kColumns));
    staff_ = new StaffView(this);
    staff_->setObjectName(QStringLiteral("PracticeStaff"));
    staff_->engraveClef();
    keyboard_ = new KeyboardView(this);
    keyboard_->setObjectName(QStringLiteral("PracticeKeyboard"));
    keyboard_->acceptKeyboardInput();
    for (DrawingView* drawing :
         {static_cast<DrawingView*>(staff_), static_cast<DrawingView*>(keyboard_)}) {
        drawing->setMinimumSize(drawing->sizeHint());
        drawing->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    buildAnswerButtons();
    buildVerdictIcon();
}

// The kind buttons are named Kind1 to Kind14 in the order of the kinds and laid out for the
// level; the inversion buttons by their inversion; the root buttons as the main window's.
// All show the answer chosen until the next question.
void PracticeWindow::buildAnswerButtons() {
    kindRow_ = new QWidget(this);
    kindRow_->setObjectName(QStringLiteral("KindButtons"));
    auto* kinds = new QGridLayout(kindRow_);
    kinds->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < kKindCount; ++i) {
        auto* button = new QPushButton(kindText(kAllKinds.at(i)), kindRow_);
        button->setObjectName(kindObjectName(kAllKinds.at(i)));
        button->setAccessibleName(button->text());
        button->setCheckable(true);
        button->hide();
        kindButtons_.at(i) = button;
    }
    inversionRow_ = new QWidget(this);
    inversionRow_->setObjectName(QStringLiteral("InversionButtons"));
    auto* inversions = new QHBoxLayout(inversionRow_);
    inversions->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < kAllInversions.size(); ++i) {
        auto* button = new QPushButton(inversionText(kAllInversions.at(i)), inversionRow_);
        button->setObjectName(inversionObjectName(kAllInversions.at(i)));
        button->setAccessibleName(button->text());
        button->setCheckable(true);
        button->setToolTip(tr("Answers %1 (%2)").arg(button->text()).arg(i + 1));
        keepPlaceWhenHidden(button);
        inversions->addWidget(button);
        inversionButtons_.at(i) = button;
    }
    rootGrid_ = new QWidget(this);
    rootGrid_->setObjectName(QStringLiteral("RootButtons"));
    auto* roots = new QGridLayout(rootGrid_);
    roots->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < rootButtons_.size(); ++i) {
        auto* button = new QPushButton(rootGrid_);
        button->setObjectName(rootButtonObjectName(keyAt(static_cast<int>(i))));
        button->setAccessibleDescription(rootButtonDescription());
        button->setCheckable(true);
        roots->addWidget(button, static_cast<int>(i) / kRootColumns,
                         static_cast<int>(i) % kRootColumns);
        rootButtons_.at(i) = button;
    }
    for (QWidget* row : {kindRow_, rootGrid_}) {
        keepPlaceWhenHidden(row);
    }
}

// The level's kinds, three to a row in the order of the kinds, numbered by the digits that
// answer with them.
void PracticeWindow::showKindButtons() {
    const std::vector<ChordKind> kinds = practice_.kinds();
    if (kinds == kindsShown_) {
        return;
    }
    kindsShown_ = kinds;
    auto* grid = qobject_cast<QGridLayout*>(kindRow_->layout());
    for (QPushButton* button : kindButtons_) {
        grid->removeWidget(button);
        button->hide();
    }
    for (std::size_t place = 0; place < kinds.size(); ++place) {
        QPushButton* button = kindButtons_.at(indexOf(kinds.at(place)));
        const QString digit = place < kAnswerDigits.size()
                                  ? QKeySequence(kAnswerDigits.at(place)).toString()
                                  : QString();
        button->setToolTip(digit.isEmpty() ? tr("Answers %1").arg(button->text())
                                           : tr("Answers %1 (%2)").arg(button->text(), digit));
        grid->addWidget(button, static_cast<int>(place) / kKindColumns,
                        static_cast<int>(place) % kKindColumns);
        button->show();
    }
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
    auto* choices = new QHBoxLayout;
    auto* promptRow = new QHBoxLayout;
    auto* sound = new QHBoxLayout;
    auto* actions = new QHBoxLayout;
    auto* lowerPart = new QWidget;
    lowerPart->setObjectName(QStringLiteral("LowerPart"));
    auto* lower = new QVBoxLayout(lowerPart);
    auto* verdictRow = new QHBoxLayout;
    verdictRow->addWidget(verdictIcon_);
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
            lower->addWidget(made);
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
        case Part::Summary:
        case Part::Statistics:
            lower->addWidget(made);
            inGroup = new QVBoxLayout(made);
            break;
        case Part::InSummary:
        case Part::InStatistics:
            if (row.kind == ControlKind::Table) {
                inGroup->addWidget(made, 0, Qt::AlignLeft);
            } else {
                inGroup->addWidget(made);
            }
            break;
        }
    }
    choices->addStretch();
    promptRow->setStretch(0, 1);
    sound->addStretch();
    actions->insertStretch(1);
    verdictRow->addStretch();
    lower->addStretch();
    for (PracticeRole role :
         {PracticeRole::TestProgress, PracticeRole::Check, PracticeRole::PlayAgain}) {
        keepPlaceWhenHidden(control(role));
    }

    lower_ = new QScrollArea(this);
    lower_->setObjectName(QStringLiteral("LowerPartScroller"));
    lower_->setWidget(lowerPart);
    lower_->setWidgetResizable(true);
    lower_->setFrameShape(QFrame::NoFrame);
    lower_->setAccessibleName(tr("Results and statistics"));
    lower_->setMinimumHeight(kLowerLines * fontMetrics().lineSpacing());

    auto* drawings = new QHBoxLayout;
    drawings->addWidget(staff_, kDrawingStretch);
    drawings->addWidget(keyboard_, kDrawingStretch);
    auto* window = new QVBoxLayout(this);
    window->addLayout(choices);
    window->addLayout(promptRow);
    window->addLayout(drawings, kDrawingStretch);
    window->addLayout(sound);
    // The kinds and the inversions are never asked together: they share their place.
    auto* answers = new QGridLayout;
    answers->addWidget(kindRow_, 0, 0);
    answers->addWidget(inversionRow_, 0, 0, Qt::AlignTop);
    window->addLayout(answers);
    window->addWidget(rootGrid_);
    window->addLayout(actions);
    window->addWidget(lower_, kLowerStretch);
}

void PracticeWindow::fillChoices() {
    fillCombo(control<QComboBox>(PracticeRole::Exercise), kAllExercises, exerciseName);
    fillCombo(control<QComboBox>(PracticeRole::Level), kAllLevels, levelName);
    fillCombo(control<QComboBox>(PracticeRole::Roots), kAllRootRanges, rootRangeName);
    fillCombo(control<QComboBox>(PracticeRole::Positions), kAllPositions, positionsName);
    auto* byInversion = control<QTableWidget>(PracticeRole::InversionTable);
    for (std::size_t i = 0; i < practice_window::kKindColumns.size(); ++i) {
        const practice_window::Heading& heading = practice_window::kKindColumns.at(i);
        setHeading(byInversion, static_cast<int>(i),
                   {statisticsText(heading.shortText), statisticsText(heading.fullText)});
    }
    for (std::size_t i = 0; i < kAllInversions.size(); ++i) {
        const QString named = inversionText(kAllInversions.at(i));
        setHeading(byInversion, static_cast<int>(practice_window::kKindColumns.size() + i),
                   {QString(named).replace(QLatin1Char(' '), '\n'), tr("Named %1").arg(named)});
    }
    auto* byKind = control<QTableWidget>(PracticeRole::KindTable);
    for (std::size_t i = 0; i < practice_window::kKindColumns.size(); ++i) {
        const practice_window::Heading& heading = practice_window::kKindColumns.at(i);
        setHeading(byKind, static_cast<int>(i),
                   {statisticsText(heading.shortText), statisticsText(heading.fullText)});
    }
    // The answers' columns break their names at the blanks, to keep the table narrow.
    const auto broken = [](QString words) { return words.replace(QLatin1Char(' '), '\n'); };
    auto* confusions = control<QTableWidget>(PracticeRole::ConfusionTable);
    for (std::size_t i = 0; i < kKindCount; ++i) {
        const QString kind = kindText(kAllKinds.at(i));
        setHeading(confusions, static_cast<int>(i), {broken(kind), kind});
    }
    for (std::size_t i = 0; i < practice_window::kMistakeColumns.size(); ++i) {
        const practice_window::Heading& heading = practice_window::kMistakeColumns.at(i);
        setHeading(confusions, static_cast<int>(kKindCount + i),
                   {broken(statisticsText(heading.shortText)), statisticsText(heading.fullText)});
    }
}

void PracticeWindow::connectControls() {
    connectChoices();
    // A digit answers at once, not after the pressed look a button's own shortcut shows
    // first: an Enter typed right after it finds the answer judged. Only the answers shown
    // answer, numbered in their order.
    for (std::size_t i = 0; i < kAnswerDigits.size(); ++i) {
        auto* digit = new QShortcut(QKeySequence(kAnswerDigits.at(i)), this);
        connect(digit, &QShortcut::activated, this, [this, i] {
            const std::vector<QPushButton*> shown = answerButtonsShown();
            if (i < shown.size() && shown.at(i)->isEnabled()) {
                shown.at(i)->click();
            }
        });
    }
    for (std::size_t i = 0; i < kAllInversions.size(); ++i) {
        connect(inversionButtons_.at(i), &QPushButton::toggled, this, [this, i](bool ticked) {
            handle([i, ticked](Practice& session) {
                if (ticked) {
                    session.answerInversion(kAllInversions.at(i));
                }
            });
        });
    }
    // Toggled, not clicked: a screen reader's "toggle" action changes the button without a
    // click. Unticking the chosen answer changes nothing: the buttons show the session's.
    for (std::size_t i = 0; i < kKindCount; ++i) {
        connect(kindButtons_.at(i), &QPushButton::toggled, this, [this, i](bool ticked) {
            handle([i, ticked](Practice& session) {
                if (ticked) {
                    session.answerKind(kAllKinds.at(i));
                }
            });
        });
    }
    for (std::size_t i = 0; i < rootButtons_.size(); ++i) {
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
    connectActions();
    connect(control<QListWidget>(PracticeRole::MissedChords), &QListWidget::currentRowChanged, this,
            &PracticeWindow::showMissedChord);
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this,
                &PracticeWindow::pressEnter);
    }
    connect(player_, &ChordPlayer::statusChanged, this, &PracticeWindow::showSoundStatus);
}

void PracticeWindow::connectActions() {
    const auto button = [this](PracticeRole role) { return control<QPushButton>(role); };
    connect(button(PracticeRole::Check), &QPushButton::clicked, this,
            [this] { handle([](Practice& session) { session.check(); }); });
    connect(button(PracticeRole::Next), &QPushButton::clicked, this,
            [this] { handle([](Practice& session) { session.next(); }); });
    connect(button(PracticeRole::StartTest), &QPushButton::clicked, this,
            [this] { handle([](Practice& session) { session.startTest(); }); });
    connect(button(PracticeRole::StopTest), &QPushButton::clicked, this,
            [this] { handle([](Practice& session) { session.stopTest(); }); });
    connect(button(PracticeRole::PlayAgain), &QPushButton::clicked, this,
            [this] { playQuestion(0); });
    connect(button(PracticeRole::PlayNotes), &QPushButton::clicked, this,
            [this] { playQuestion(kArpeggioStepMilliseconds); });
    connect(button(PracticeRole::PlayAnswer), &QPushButton::clicked, this,
            &PracticeWindow::playAnswer);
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
    connect(control<QComboBox>(PracticeRole::Positions), &QComboBox::activated, this,
            [this](int index) {
                handle([index](Practice& session) {
                    session.choosePositions(kAllPositions.at(static_cast<std::size_t>(index)));
                });
            });
}

// Enter presses the focused button, as anywhere on the desktop; elsewhere it checks the
// keys marked or asks the next question.
void PracticeWindow::pressEnter() {
    if (auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        focused != nullptr && isAncestorOf(focused) && focused->isEnabled()) {
        focused->click();
    } else if (practice_.phase() != Phase::Asking) {
        control<QPushButton>(PracticeRole::Next)->click();
    } else if (auto* check = control<QPushButton>(PracticeRole::Check);
               check->isVisible() && check->isEnabled()) {
        check->click();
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

void PracticeWindow::answerWithKeys(const KeySet& played) {
    const bool asking = practice_.phase() == Phase::Asking;
    bool taken = false;
    handle([&](practice::Practice& session) { taken = session.answerWithKeys(played); });
    const Exercise exercise = practice_.exercise();
    if (asking && !taken &&
        (exercise == Exercise::HearAndName || exercise == Exercise::ReadAndName)) {
        auto* result = control<QLabel>(PracticeRole::Result);
        say(result, tr("The keys %1 make no chord of these kinds: play a chord to answer.")
                        .arg(qs(namesOfKeys(played, naming_()))));
        announce(result);
    }
}

void PracticeWindow::showSession() {
    const Phase phase = practice_.phase();
    const bool testing = practice_.testing();
    for (PracticeRole role : {PracticeRole::Exercise, PracticeRole::Level, PracticeRole::Roots}) {
        control(role)->setEnabled(!testing);
    }
    // "Name the Inversion" asks every inversion whatever the choice.
    control(PracticeRole::Positions)
        ->setEnabled(!testing && practice_.exercise() != Exercise::NameTheInversion);
    control(PracticeRole::StartTest)->setVisible(!testing);
    control(PracticeRole::StopTest)->setVisible(testing);
    control(PracticeRole::Summary)->setVisible(phase == Phase::TestOver);
    control(PracticeRole::Next)->setEnabled(phase != Phase::Asking);
    showQuestion();
    switch (phase) {
    case Phase::Asking:
        if (testing) {
            writeTestAnswer();
        } else {
            writeVerdict(std::nullopt);
            say(control<QLabel>(PracticeRole::Result), {});
        }
        break;
    case Phase::Answered:
        writeJudgement();
        break;
    case Phase::TestOver:
        writeTestSummary();
        break;
    }
    showAnswerButtons();
    showSoundButtons();
    showStatistics();
    // Laid out now, not at the next turn of the event loop: what is announced below is
    // scrolled to where it will stand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (phase == Phase::Asking && practice_.questionsAsked() != questionShown_) {
        questionShown_ = practice_.questionsAsked();
        judgementShown_ = false;
        summaryShown_ = false;
        startQuestion();
    } else if (phase == Phase::Answered && !judgementShown_) {
        judgementShown_ = true;
        play(practice_.question());
        announce(control(PracticeRole::Result));
    } else if (phase == Phase::TestOver && !summaryShown_) {
        summaryShown_ = true;
        announce(control(PracticeRole::SummaryText));
    }
}

void PracticeWindow::showQuestion() {
    const Question& asked = practice_.question();
    const Exercise exercise = practice_.exercise();
    const Phase phase = practice_.phase();
    QString prompt;
    if (phase == Phase::TestOver) {
        prompt = tr("Test over");
    } else if (exercise == Exercise::HearAndName) {
        prompt = translated(practice_window::kHearPrompt, text_context::kPractice);
    } else if (exercise == Exercise::ReadAndName) {
        prompt = translated(practice_window::kReadPrompt, text_context::kPractice);
    } else if (exercise == Exercise::NameTheInversion) {
        prompt = translated(practice_window::kInversionPrompt, text_context::kPractice)
                     .arg(nameOf({asked.root, asked.kind}));
    } else {
        prompt =
            translated(practice_window::kBuildPrompt, text_context::kPractice).arg(nameOf(asked));
    }
    auto* promptLabel = control<QLabel>(PracticeRole::Prompt);
    say(promptLabel, prompt);
    promptLabel->setToolTip(exercise == Exercise::BuildTheChord
                                ? translated(practice_window::kBuildHint, text_context::kPractice)
                                : QString());
    auto* progress = control<QLabel>(PracticeRole::TestProgress);
    say(progress,
        practice_.testing()
            ? tr("Test: question %1 of %2").arg(practice_.testQuestionNumber()).arg(kTestLength)
            : QString());
    progress->setVisible(practice_.testing());
    if (phase == Phase::TestOver) {
        staff_->showPlaceholder();
        keyboard_->showMarks({});
        keyboard_->showComparedMarks({});
    } else if (phase == Phase::Answered) {
        const Judgement& judgement = *practice_.judgement();
        showChord(asked, judgement.right ? PitchClassSet{} : judgement.answeredKeys);
    } else if (exercise == Exercise::ReadAndName || exercise == Exercise::NameTheInversion) {
        showChord(asked, {});
    } else {
        staff_->showPlaceholder();
        keyboard_->showMarks(marksOfKeys(practice_.builtKeys()));
        keyboard_->showComparedMarks({});
    }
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
    case Exercise::NameTheInversion:
        if (isVisible()) {
            playQuestion(0);
        }
        start = inversionButtons_.front();
        break;
    case Exercise::ReadAndName:
        start = rootButtons_.front();
        break;
    case Exercise::BuildTheChord:
        start = keyboard_;
        break;
    }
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
    say(verdict, *right ? tr("Right") : tr("Not quite"));
    QPalette colours = verdict->palette();
    colours.setColor(QPalette::WindowText, verdictColour(*right, palette()));
    verdict->setPalette(colours);
    verdictIcon_->setPixmap(
        verdictMark(*right, verdictIcon_->width(), devicePixelRatioF(), palette()));
    verdictIcon_->setAccessibleName(verdict->text());
}

void PracticeWindow::writeJudgement() {
    const Judgement& judgement = *practice_.judgement();
    const Question& asked = practice_.question();
    writeVerdict(judgement.right);
    QString result = tr("%1: %2").arg(nameOf(asked), notesOf(asked));
    if (const std::optional<Chord>& alike = judgement.sameNotesAs) {
        result = translated(practice_window::kSameNotesAs.at(indexOf(alike->inversion)),
                            text_context::kPractice)
                     .arg(result, nameOf({alike->root, alike->kind}));
    }
    if (!judgement.right) {
        result = tr("It was %1. Your answer: %2").arg(result, answerOf(judgement));
    }
    say(control<QLabel>(PracticeRole::Result), result,
        tr("%1. %2").arg(control<QLabel>(PracticeRole::Verdict)->text(), result));
}

// In a test nothing is judged until the end; each answer is only acknowledged.
void PracticeWindow::writeTestAnswer() {
    writeVerdict(std::nullopt);
    const TestAnswer* answered = practice_.lastTestAnswer();
    QString words;
    if (answered != nullptr) {
        const Chord& named = *answered->judgement.answered;
        QString answer = answerOf(answered->judgement);
        if (practice_.exercise() == Exercise::HearAndName) {
            answer = kindText(named.kind);
        } else if (practice_.exercise() == Exercise::NameTheInversion) {
            answer = inversionText(named.inversion);
        }
        words = tr("Answer taken: %1").arg(answer);
    }
    say(control<QLabel>(PracticeRole::Result), words);
}

void PracticeWindow::writeTestSummary() {
    const TestSummary& summary = *practice_.testSummary();
    writeVerdict(std::nullopt);
    say(control<QLabel>(PracticeRole::Result), {});
    say(control<QLabel>(PracticeRole::SummaryText),
        tr("%1 of %2 right").arg(summary.right).arg(kTestLength));
    auto* missed = control<QListWidget>(PracticeRole::MissedChords);
    const QSignalBlocker namedOnly(missed);
    const int current = missed->currentRow();
    missed->clear();
    for (const TestAnswer& answer : summary.missed) {
        missed->addItem(tr("%1 (%2), your answer: %3")
                            .arg(nameOf(answer.question), notesOf(answer.question),
                                 answerOf(answer.judgement)));
    }
    missed->setCurrentRow(current);
    missed->setVisible(!summary.missed.empty());
    // As tall as its rows: the lower part scrolls, the list need not.
    missed->setFixedHeight(missed->sizeHintForRow(0) * missed->count() + 2 * missed->frameWidth());
}

// The chord answered with its notes, "G (G B D)"; keys that make no chord, by their names.
QString PracticeWindow::answerOf(const Judgement& judgement) const {
    if (judgement.answeredKeys.empty()) {
        return translated(kNoKeys, text_context::kPractice);
    }
    const QString answer = qs(answerText(judgement, naming_()));
    return judgement.answered ? tr("%1 (%2)").arg(answer, notesOf(*judgement.answered)) : answer;
}

void PracticeWindow::showAnswerButtons() {
    const Exercise exercise = practice_.exercise();
    const bool asking = practice_.phase() == Phase::Asking;
    showKindButtons();
    const std::optional<ChordKind> chosenKind =
        practice_.phase() == Phase::TestOver ? std::nullopt : practice_.chosenKind();
    for (std::size_t i = 0; i < kKindCount; ++i) {
        QPushButton* button = kindButtons_.at(i);
        const QSignalBlocker shownOnly(button);
        button->setEnabled(asking);
        showChosen(button, chosenKind == kAllKinds.at(i));
    }
    showInversionButtons();
    for (std::size_t i = 0; i < rootButtons_.size(); ++i) {
        const QSignalBlocker shownOnly(rootButtons_.at(i));
        showChosen(rootButtons_.at(i), practice_.phase() != Phase::TestOver &&
                                           practice_.chosenRoot() == keyAt(static_cast<int>(i)));
        rootButtons_.at(i)->setEnabled(asking);
    }
    kindRow_->setVisible(exercise == Exercise::HearAndName || exercise == Exercise::ReadAndName);
    inversionRow_->setVisible(exercise == Exercise::NameTheInversion);
    rootGrid_->setVisible(exercise == Exercise::ReadAndName);
    auto* check = control(PracticeRole::Check);
    check->setVisible(exercise == Exercise::BuildTheChord);
    check->setEnabled(asking && !practice_.builtKeys().empty());
}

// "Third Inversion" is offered for chords of four tones only.
void PracticeWindow::showInversionButtons() {
    const bool asking = practice_.phase() == Phase::Asking;
    const std::optional<Inversion> chosen =
        practice_.phase() == Phase::TestOver ? std::nullopt : practice_.chosenInversion();
    for (std::size_t i = 0; i < kAllInversions.size(); ++i) {
        QPushButton* button = inversionButtons_.at(i);
        const QSignalBlocker shownOnly(button);
        button->setVisible(hasInversion(practice_.question().kind, kAllInversions.at(i)));
        button->setEnabled(asking);
        showChosen(button, chosen == kAllInversions.at(i));
    }
}

// The answer buttons of the exercise, in the order their digits number them.
std::vector<QPushButton*> PracticeWindow::answerButtonsShown() const {
    std::vector<QPushButton*> shown;
    if (practice_.exercise() == Exercise::NameTheInversion) {
        for (QPushButton* button : inversionButtons_) {
            if (button->isVisibleTo(this)) {
                shown.push_back(button);
            }
        }
    } else if (kindRow_->isVisibleTo(this)) {
        for (const ChordKind kind : kindsShown_) {
            shown.push_back(kindButtons_.at(indexOf(kind)));
        }
    }
    return shown;
}

// The question's chord is heard again in "Hear and Name", and in "Read and Name" and
// "Name the Inversion" once answered; after a wrong answer the chord answered is heard
// beside it.
void PracticeWindow::showSoundButtons() {
    const Exercise exercise = practice_.exercise();
    const Phase phase = practice_.phase();
    const bool hearing = exercise == Exercise::HearAndName && phase != Phase::TestOver;
    const bool answered = phase == Phase::Answered;
    const bool wrong = answered && !practice_.judgement()->right &&
                       practice_.judgement()->answered.has_value() &&
                       exercise != Exercise::BuildTheChord;
    const bool heardOnceAnswered =
        exercise == Exercise::ReadAndName || exercise == Exercise::NameTheInversion;
    control(PracticeRole::PlayAgain)->setVisible(hearing || (answered && heardOnceAnswered));
    control(PracticeRole::PlayNotes)->setVisible(hearing);
    control(PracticeRole::PlayAnswer)->setVisible(wrong);
}

// A missed chord chosen from the test's list is shown and heard.
void PracticeWindow::showMissedChord(int row) {
    if (!practice_.testSummary() || row < 0 ||
        row >= static_cast<int>(practice_.testSummary()->missed.size())) {
        return;
    }
    const TestAnswer& missed = practice_.testSummary()->missed.at(static_cast<std::size_t>(row));
    showChord(missed.question, missed.judgement.answeredKeys);
    play(missed.question);
}

// The staff writes the chord as a theory book does, whatever the main window's spelling.
void PracticeWindow::showChord(const Question& question, PitchClassSet compared) {
    staff_->showSpelled(spellChord(question));
    const bool reading = practice_.exercise() == Exercise::ReadAndName ||
                         practice_.exercise() == Exercise::NameTheInversion;
    keyboard_->showMarks(reading && practice_.phase() == Phase::Asking
                             ? NotationMarks{}
                             : marksOf(choiceOf(question)));
    keyboard_->showComparedMarks(marksOfKeys(compared));
}

QString PracticeWindow::nameOf(const Chord& chord) const {
    return qs(chordName(chord, true, naming_()));
}

QString PracticeWindow::notesOf(const Chord& chord) const {
    return qs(chordNotes(chord, true, naming_()));
}

void PracticeWindow::nameNotes() {
    const NoteNaming notes = naming_();
    for (std::size_t i = 0; i < rootButtons_.size(); ++i) {
        rootButtons_.at(i)->setText(qs(keyName(keyAt(static_cast<int>(i)), notes)));
        rootButtons_.at(i)->setAccessibleName(rootButtons_.at(i)->text());
    }
    staff_->nameNotes(notes);
    keyboard_->nameNotes(notes);
    showSession(); // what has been heard and focused is not heard or focused again
}

void PracticeWindow::showStatistics() {
    const Exercise exercise = practice_.exercise();
    const Figures& figures = practice_.statistics().of(exercise);
    const Tally& all = practice_.statistics().all().total();
    const QString exerciseText = translated(exerciseName(exercise), text_context::kPractice);
    say(control<QLabel>(PracticeRole::Score),
        tr("%1: %2 of %3 right (%4). All exercises: %5 of %6 right (%7).")
            .arg(exerciseText)
            .arg(figures.total().right)
            .arg(figures.total().asked)
            .arg(percentWords(figures.total()))
            .arg(all.right)
            .arg(all.asked)
            .arg(percentWords(all)));
    say(control<QLabel>(PracticeRole::Streak),
        tr("Right answers in a row: %1 (best %2)").arg(figures.streak()).arg(figures.bestStreak()));
    for (std::size_t row = 0; row < kKindCount; ++row) {
        showKindFigures(figures, row);
    }
    for (std::size_t row = 0; row < kAllInversions.size(); ++row) {
        showInversionFigures(figures, row);
    }
    showTableParts(figures);
    for (PracticeRole table :
         {PracticeRole::KindTable, PracticeRole::InversionTable, PracticeRole::ConfusionTable}) {
        fitToContents(control<QTableWidget>(table));
    }
}

// The tables show the kinds of the level and any other kind already asked or answered; the
// inversions when they are practised; what each inversion was named as only in "Name the
// Inversion", where the kinds' confusions have nothing to say. What they show changes with
// the choices, not with an answer, so that an answer never moves the window's parts.
void PracticeWindow::showTableParts(const Figures& figures) {
    const std::vector<ChordKind> level = practice_.kinds();
    auto* byKind = control<QTableWidget>(PracticeRole::KindTable);
    auto* confusions = control<QTableWidget>(PracticeRole::ConfusionTable);
    for (std::size_t i = 0; i < kKindCount; ++i) {
        const ChordKind kind = kAllKinds.at(i);
        const bool inLevel = std::ranges::find(level, kind) != level.end();
        int answeredAs = 0;
        for (const ChordKind asked : kAllKinds) {
            answeredAs += figures.confusions(asked, i);
        }
        const bool shown = inLevel || figures.ofKind(kind).asked > 0;
        byKind->setRowHidden(static_cast<int>(i), !shown);
        confusions->setRowHidden(static_cast<int>(i), !shown);
        confusions->setColumnHidden(static_cast<int>(i), !shown && answeredAs == 0);
    }
    const bool naming = practice_.exercise() == Exercise::NameTheInversion;
    auto* byInversion = control<QTableWidget>(PracticeRole::InversionTable);
    const std::size_t namedColumns = practice_window::kKindColumns.size();
    for (std::size_t i = 0; i < kAllInversions.size(); ++i) {
        byInversion->setColumnHidden(static_cast<int>(namedColumns + i), !naming);
    }
    byInversion->setVisible(naming || practice_.positions() == Positions::WithInversions);
    control(PracticeRole::ConfusionAxes)->setVisible(!naming);
    confusions->setVisible(!naming);
}

// An inversion's row: its questions and right answers, and in "Name the Inversion" what it
// was named as.
void PracticeWindow::showInversionFigures(const Figures& figures, std::size_t row) {
    auto* byInversion = control<QTableWidget>(PracticeRole::InversionTable);
    const Inversion inversion = kAllInversions.at(row);
    const QString inversionWords = inversionText(inversion);
    const Tally& tally = figures.ofInversion(inversion);
    QStringList values = {QString::number(tally.asked), QString::number(tally.right),
                          percentText(tally)};
    for (const Inversion named : kAllInversions) {
        values << QString::number(figures.inversionsNamed(inversion, named));
    }
    for (std::size_t column = 0; column < static_cast<std::size_t>(values.size()); ++column) {
        const QString& value = values.at(static_cast<qsizetype>(column));
        setCell(byInversion, row, column,
                {value,
                 tr("%1, %2: %3").arg(inversionWords, spokenHeading(byInversion, column), value)});
    }
}

// A kind's row of each table: its questions and right answers, and what it was taken for.
void PracticeWindow::showKindFigures(const Figures& figures, std::size_t row) {
    auto* byKind = control<QTableWidget>(PracticeRole::KindTable);
    auto* confusions = control<QTableWidget>(PracticeRole::ConfusionTable);
    const ChordKind kind = kAllKinds.at(row);
    const QString kindWords = kindText(kind);
    const Tally& tally = figures.ofKind(kind);
    const std::array values = {QString::number(tally.asked), QString::number(tally.right),
                               percentText(tally)};
    for (std::size_t column = 0; column < values.size(); ++column) {
        setCell(
            byKind, row, column,
            {values.at(column),
             tr("%1, %2: %3").arg(kindWords, spokenHeading(byKind, column), values.at(column))});
    }
    for (std::size_t column = 0; column < Figures::kColumns; ++column) {
        const QString count = QString::number(figures.confusions(kind, column));
        setCell(confusions, row, column,
                {count, tr("%1 asked, answered %2: %3")
                            .arg(kindWords, spokenHeading(confusions, column), count)});
    }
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

void PracticeWindow::play(const Chord& chord, int stepMilliseconds) {
    if (const std::optional<ChordPitches> pitches = pitchesOf(choiceOf(chord))) {
        emit playRequested({.pitches = *pitches, .stepMilliseconds = stepMilliseconds});
    }
}

void PracticeWindow::playQuestion(int stepMilliseconds) {
    if (practice_.phase() != Phase::TestOver) {
        play(practice_.question(), stepMilliseconds);
    }
}

void PracticeWindow::playAnswer() {
    if (practice_.phase() == Phase::Answered && practice_.judgement()->answered) {
        play(*practice_.judgement()->answered);
    }
}

} // namespace tonalith
