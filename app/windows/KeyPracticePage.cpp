/*
 * The page turns the learner's clicks, choices, shortcuts and played keys into calls on a
 * KeyPracticeScreen, and showDisplay writes that screen's display back to the controls. The page
 * itself keeps little: which numeral each button stands for now, the chords still to sound, and
 * the serials of the last sound and focus requests it carried out. Those serials let the display
 * be shown again without the chords sounding twice or the focus jumping. Chords leave one at a
 * time through playRequested, paced by a timer, and judged answers go to the recorder if there is
 * one.
 */
#include "app/windows/KeyPracticePage.h"

#include "app/controls/ChordWords.h"
#include "app/controls/Controls.h"
#include "app/controls/FiguresTable.h"
#include "app/controls/QtString.h"
#include "app/drawings/GrandStaffView.h"
#include "app/windows/KeyWindowLayout.h"
#include "notation/Texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace tonalith {

using namespace practice;
using key_practice_page::KeyPracticeRole;
using key_practice_page::Part;

namespace {

// A chord of a progression sounds this long before the next.
constexpr int kChordMilliseconds = 1000;
// Button 7 ends the first row of the grid and button 8 starts the second, at column 0.
constexpr int kNumeralsInRow = 8;
// The statistics' tables show this many lines before they scroll.

QString practiceText(std::string_view text) {
    return translated(text, text_context::kPractice);
}

QString harmonyText(std::string_view text) {
    return translated(text, text_context::kHarmony);
}

QString cadenceName(ProgressionKind cadence) {
    // The names of cadences come from the harmony texts, not from the practice texts used for most
    // of the page.
    return harmonyText(progressionRow(cadence).name);
}

// Adds one line for each item, in the order of the list. The handlers in connectControls look the
// choice up in the same list by its line, so the order must stay the same in both places.
template <typename Item, typename Name>
void fillCombo(QComboBox* combo, const Item& items, Name name) {
    for (const auto item : items) {
        combo->addItem(practiceText(name(item)), static_cast<int>(item));
    }
}

// The key's line in the combo box, which nameNotes fills in the order of allKeys(). A key that is
// not in the list would give the list's size, one past the last line. The list is held in a
// variable so that both iterators belong to the same one.
std::size_t keyIndex(const Key& key) {
    const auto keys = allKeys();
    return static_cast<std::size_t>(std::ranges::find(keys, key) - keys.begin());
}

void fillTable(FiguresTable* table, const QStringList& rows, const QStringList& columns,
               const std::function<int(int, int)>& cell) {
    table->clear();
    // The counts come before the labels, as the table sets labels only for rows and columns it
    // already has.
    table->setRowCount(static_cast<int>(rows.size()));
    table->setColumnCount(static_cast<int>(columns.size()));
    table->setVerticalHeaderLabels(rows);
    table->setHorizontalHeaderLabels(columns);
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < columns.size(); ++column) {
            auto* item = new QTableWidgetItem(QString::number(cell(row, column)));
            // Without the editable flag the learner can select a figure but not type over it.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            // The table takes ownership of the item, and clear() deletes it at the next filling.
            table->setItem(row, column, item);
        }
    }
    table->fit();
}

// A list as tall as its lines, filled again only when they change, so that a screen reader
// on it keeps its place.
void showLines(QListWidget* list, const QStringList& lines) {
    QStringList listed;
    for (int row = 0; row < list->count(); ++row) {
        listed << list->item(row)->text();
    }
    if (listed != lines) {
        list->clear();
        list->addItems(lines);
    }
    // With three lines of 20 pixels and a frame of 1, the height is 3 * 20 + 2 * 1 = 62. An empty
    // list has a row hint of -1, but the count of 0 cancels it and only the frame is left.
    list->setFixedHeight(list->sizeHintForRow(0) * list->count() + 2 * list->frameWidth());
}

QString numeralsText(const std::vector<RomanNumeral>& numerals) {
    QStringList texts;
    for (const RomanNumeral& numeral : numerals) {
        texts << qs(numeralText(numeral, Lettering::Printed));
    }
    return texts.join(QStringLiteral(" – "));
}

} // namespace

// The order of the steps matters. arrangeParts lays out what the two build steps made, and
// connectShortcuts counts the figure buttons. nameNotes comes last because it fills the keys and
// then shows the whole display, which touches the controls, the staff and all three pads. The
// recorder may be null, and is checked before each use.
KeyPracticePage::KeyPracticePage(QWidget* parent, std::function<NoteNaming()> naming,
                                 std::uint32_t seed, const SoundState& sound,
                                 AnswerRecorder* recorder)
    : QWidget(parent), screen_(seed, sound), naming_(std::move(naming)), recorder_(recorder) {
    setObjectName(QStringLiteral("KeyPracticePage"));
    setAccessibleName(practiceText(QT_TRANSLATE_NOOP("Practice", "Practice in a key")));
    pace_ = new QTimer(this);
    pace_->setInterval(kChordMilliseconds);
    buildControls();
    buildAnswerButtons();
    arrangeParts();
    fillChoices();
    connectControls();
    connectShortcuts();
    nameNotes();
}

void KeyPracticePage::buildControls() {
    controls_.emplace(this, key_practice_page::kControls, text_context::kPractice);
    staff_ = new GrandStaffView(this);
    staff_->setObjectName(QStringLiteral("KeyPracticeStaff"));
    // Keeps the layout from squeezing the staff below the size it asks for.
    staff_->setMinimumSize(staff_->sizeHint());
}

// The numerals in root position, the figures that turn them, and the cadences: as many
// buttons as the most a level offers, shown as the question's key asks.
void KeyPracticePage::buildAnswerButtons() {
    numeralPad_ = new QWidget(this);
    numeralPad_->setObjectName(QStringLiteral("NumeralAnswers"));
    numeralPad_->setAccessibleName(practiceText(QT_TRANSLATE_NOOP("Practice", "Numerals")));
    auto* numerals = new QGridLayout(numeralPad_);
    // The buttons are made once and later shown or hidden, never added. showAnswers walks the
    // buttons, so a numeral beyond this number would not appear.
    constexpr std::size_t kMostNumerals = 2 * ChordsOfKey::kMost;
    for (std::size_t index = 0; index < kMostNumerals; ++index) {
        auto* button = new QPushButton(numeralPad_);
        button->setObjectName(QStringLiteral("Numeral%1").arg(index));
        numerals->addWidget(button, static_cast<int>(index) / kNumeralsInRow,
                            static_cast<int>(index) % kNumeralsInRow);
        numeralButtons_.push_back(button);
        // The button passes on its place, not a numeral, because the numeral at that place changes
        // with what is offered. It is looked up in buttonNumerals_ at the time of the press.
        connect(button, &QPushButton::clicked, this, [this, index] { answerNumeralButton(index); });
    }
    figurePad_ = new QWidget(this);
    figurePad_->setObjectName(QStringLiteral("FigureAnswers"));
    figurePad_->setAccessibleName(practiceText(QT_TRANSLATE_NOOP("Practice", "Inversions")));
    auto* figures = new QHBoxLayout(figurePad_);
    for (const Inversion inversion : kAllInversions) {
        auto* button = new QPushButton(
            translated(inversionName(inversion), text_context::kChordKinds), figurePad_);
        button->setObjectName(QStringLiteral("Figure%1").arg(indexOf(inversion)));
        button->setCheckable(true);
        // Exclusive among the checkable buttons of the same parent, so figurePad_ is what makes
        // these one group.
        button->setAutoExclusive(true);
        // Checked before the signal is connected, so that building the pad does not call
        // showAnswers while the cadence buttons and the layout are still to come.
        button->setChecked(inversion == Inversion::Root);
        button->setAccessibleName(button->text());
        figures->addWidget(button);
        figureButtons_.push_back(button);
        // Another figure changes which numerals can be pressed, so the answers are shown again
        // from the same display. A change toggles two buttons, the old one and the new one, and so
        // runs this twice.
        connect(button, &QPushButton::toggled, this,
                [this] { showAnswers(screen_.display().answers); });
    }
    figures->addStretch();
    cadencePad_ = new QWidget(this);
    cadencePad_->setObjectName(QStringLiteral("CadenceAnswers"));
    cadencePad_->setAccessibleName(practiceText(QT_TRANSLATE_NOOP("Practice", "Cadences")));
    auto* cadences = new QHBoxLayout(cadencePad_);
    for (const ProgressionKind cadence : kAllCadences) {
        auto* button = new QPushButton(cadenceName(cadence), cadencePad_);
        button->setObjectName(QStringLiteral("Cadence%1").arg(cadenceIndex(cadence)));
        button->setAccessibleName(button->text());
        cadences->addWidget(button);
        cadenceButtons_.push_back(button);
        connect(button, &QPushButton::clicked, this, [this, cadence] {
            handle([cadence](KeyPracticeScreen& screen) { screen.answerCadence(cadence); });
        });
    }
    cadences->addStretch();
}

// Sorts the controls into one layout for each part of the page. Within a part they keep the order
// of their rows in kControls, so that table decides what stands left of or above what.
void KeyPracticePage::arrangeParts() {
    auto* choices = new QHBoxLayout;
    auto* question = new QHBoxLayout;
    auto* sound = new QHBoxLayout;
    auto* progression = new QHBoxLayout;
    auto* actions = new QHBoxLayout;
    auto* result = new QVBoxLayout;
    auto* statistics = new QVBoxLayout;
    for (const ControlRow& row : key_practice_page::kControls) {
        QWidget* made = controls_->get(static_cast<KeyPracticeRole>(row.role));
        switch (static_cast<Part>(row.part)) {
        case Part::Choices:
            if (row.kind == ControlKind::Choice) {
                auto* label = new QLabel(practiceText(row.caption), this);
                label->setObjectName(made->objectName() + QStringLiteral("Label"));
                // The buddy ties the label to its combo box: a mnemonic in the caption moves the
                // focus there, and a screen reader can name the box by it.
                label->setBuddy(made);
                choices->addWidget(label);
            }
            choices->addWidget(made);
            break;
        case Part::Question:
            question->addWidget(made);
            break;
        case Part::Sound:
            sound->addWidget(made);
            break;
        case Part::Progression:
            progression->addWidget(made);
            break;
        case Part::Actions:
            actions->addWidget(made);
            break;
        case Part::Result:
            result->addWidget(made);
            break;
        case Part::Statistics:
            statistics->addWidget(made);
            break;
        }
    }
    choices->addStretch();
    sound->addStretch();
    // The stretch goes in front, which pushes these buttons to the right, while the choices and
    // the sound controls are held to the left.
    actions->insertStretch(0);
    auto* page = new QVBoxLayout(this);
    // The part layouts were made without a parent. Adding them here gives them to the page's
    // layout, which then owns them.
    page->addLayout(choices);
    page->addLayout(question);
    page->addWidget(staff_);
    page->addLayout(sound);
    page->addLayout(progression);
    page->addWidget(numeralPad_);
    page->addWidget(figurePad_);
    page->addWidget(cadencePad_);
    page->addLayout(actions);
    page->addLayout(result);
    page->addLayout(statistics);
    page->addStretch();
}

// The keys are not filled here, because their names depend on the note naming and must be written
// again when it changes; nameNotes does that.
void KeyPracticePage::fillChoices() {
    fillCombo(control<QComboBox>(KeyPracticeRole::Level), kAllKeyLevels, keyLevelName);
    fillCombo(control<QComboBox>(KeyPracticeRole::Range), kAllKeyRanges, keyRangeName);
}

void KeyPracticePage::connectControls() {
    // `activated` is sent for the learner's choice and not for setCurrentIndex, so showChoices can
    // set the boxes without coming back here. `currentIndexChanged` would turn each such setting
    // into a new choice.
    const auto onChoice = [this](KeyPracticeRole role, auto choice) {
        connect(control<QComboBox>(role), &QComboBox::activated, this, [this, choice](int index) {
            handle([&](KeyPracticeScreen& screen) {
                choice(screen, static_cast<std::size_t>(index));
            });
        });
    };
    onChoice(KeyPracticeRole::Level, [](KeyPracticeScreen& screen, std::size_t index) {
        screen.chooseLevel(kAllKeyLevels.at(index));
    });
    onChoice(KeyPracticeRole::Range, [](KeyPracticeScreen& screen, std::size_t index) {
        screen.chooseRange(kAllKeyRanges.at(index));
    });
    onChoice(KeyPracticeRole::Key, [](KeyPracticeScreen& screen, std::size_t index) {
        // Relies on nameNotes adding the keys in the order of allKeys().
        screen.chooseKey(allKeys()[index]);
    });
    // `clicked` rather than `toggled`, for the same reason as with the boxes: showChoices calls
    // setChecked, which must not count as a choice.
    connect(control<QCheckBox>(KeyPracticeRole::Reading), &QCheckBox::clicked, this,
            [this](bool reading) {
                handle([reading](KeyPracticeScreen& screen) { screen.chooseReading(reading); });
            });
    const auto onClick = [this](KeyPracticeRole role, auto action) {
        connect(control<QPushButton>(role), &QPushButton::clicked, this,
                [this, action] { handle(action); });
    };
    onClick(KeyPracticeRole::Next, [](KeyPracticeScreen& screen) { screen.next(); });
    onClick(KeyPracticeRole::StartTest, [](KeyPracticeScreen& screen) { screen.startTest(); });
    onClick(KeyPracticeRole::StopTest, [](KeyPracticeScreen& screen) { screen.stopTest(); });
    // Asks for the sound again without showing the rest of the display. hear plays it only if the
    // screen has given the request a new serial.
    connect(control<QPushButton>(KeyPracticeRole::PlayAgain), &QPushButton::clicked, this, [this] {
        screen_.playAgain();
        hear(screen_.display().play);
    });
    connect(pace_, &QTimer::timeout, this, &KeyPracticePage::playNextChord);
}

// Digits answer with the answer buttons in the order they are laid out, Ctrl and a digit
// choose the figure: 0 for root position, 1 to 3 for the inversions.
void KeyPracticePage::connectShortcuts() {
    for (std::size_t place = 0; place < key_practice_page::kDigitKeys; ++place) {
        // The places count from 0 and the keys from 1, so place 0 is the key 1 and place 4 the key
        // 5.
        const auto digit = static_cast<Qt::Key>(Qt::Key_1 + static_cast<int>(place));
        auto* shortcut = new QShortcut(QKeySequence(digit), this);
        connect(shortcut, &QShortcut::activated, this, [this, place] { answerAt(place); });
    }
    for (std::size_t figure = 0; figure < figureButtons_.size(); ++figure) {
        const auto digit = static_cast<Qt::Key>(Qt::Key_0 + static_cast<int>(figure));
        auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | digit), this);
        connect(shortcut, &QShortcut::activated, this, [this, figure] {
            // The shortcut belongs to the page, not to the pad, so it can fire while the pad is
            // hidden. A figure must not change where the learner cannot see it.
            if (figurePad_->isVisible() && figureButtons_.at(figure)->isEnabled()) {
                figureButtons_.at(figure)->click();
            }
        });
    }
}

// Presses the button at that place on the pad in use, so that a digit takes the same path as the
// mouse. With the cadences shown, the key 2 presses the second cadence; otherwise it presses the
// second numeral. A place past the last button, or one whose button is hidden or disabled, does
// nothing. Buttons on a hidden pad count as hidden too.
void KeyPracticePage::answerAt(std::size_t place) {
    const std::vector<QPushButton*>& buttons =
        cadencePad_->isVisible() ? cadenceButtons_ : numeralButtons_;
    if (place < buttons.size() && buttons.at(place)->isVisible() &&
        buttons.at(place)->isEnabled()) {
        buttons.at(place)->click();
    }
}

// The figure that goes with the next numeral. While the pad is hidden this is root position, even
// if another figure was left checked from an earlier question. showAnswers and answerNumeralButton
// both ask here, so the numerals are enabled for the same figure they are answered with.
Inversion KeyPracticePage::chosenFigure() const {
    for (std::size_t figure = 0; figure < figureButtons_.size(); ++figure) {
        if (figurePad_->isVisible() && figureButtons_.at(figure)->isChecked()) {
            return kAllInversions.at(figure);
        }
    }
    return Inversion::Root;
}

void KeyPracticePage::answerNumeralButton(std::size_t index) {
    if (index >= buttonNumerals_.size()) {
        return;
    }
    // buttonNumerals_ holds numerals in root position, and the figure is put on a copy. V7 pressed
    // with the first inversion chosen is answered as V6/5.
    RomanNumeral numeral = buttonNumerals_.at(index);
    numeral.inversion = chosenFigure();
    handle([&numeral](KeyPracticeScreen& screen) { screen.answerNumeral(numeral); });
}

void KeyPracticePage::chooseExercise(KeyExercise exercise) {
    handle([exercise](KeyPracticeScreen& screen) { screen.chooseExercise(exercise); });
}

// Hands an answer to the recorder once, by comparing the session's count of judged answers with
// the count last seen. When it goes from 4 to 5 the latest answer is recorded, and a second call
// at 5 does nothing. Two answers judged between calls would leave only the later one recorded, so
// this has to run after each step that can judge one.
void KeyPracticePage::recordJudged() {
    const KeyPractice& session = screen_.session();
    if (session.answersJudged() == answersRecorded_) {
        return;
    }
    // Noted even without a recorder, so the count stays in step with the session.
    answersRecorded_ = session.answersJudged();
    if (recorder_ != nullptr) {
        recorder_->record(*session.lastJudged(), clock_.elapsed());
    }
}

void KeyPracticePage::answerWithKeys(const KeySet& played) {
    if (recorder_ != nullptr) {
        // The recorder hears of the keys before the screen gets them as an answer.
        recorder_->keysPlayed();
    }
    handle([&played](KeyPracticeScreen& screen) { screen.answerWithKeys(played); });
}

void KeyPracticePage::setSound(const SoundState& sound) {
    handle([&sound](KeyPracticeScreen& screen) { screen.setSound(sound); });
}

void KeyPracticePage::setShown(bool shown) {
    if (!shown) {
        // A hidden page falls silent: the timer stops and the chords still waiting are dropped, or
        // a progression would go on sounding after the learner has left.
        pace_->stop();
        toPlay_.clear();
    }
    handle([shown](KeyPracticeScreen& screen) { screen.setVisible(shown); });
}

void KeyPracticePage::pressEnter() {
    // Enter is a click on the button for the next question, and does nothing while the display
    // keeps that button disabled.
    if (screen_.display().nextEnabled) {
        control<QPushButton>(KeyPracticeRole::Next)->click();
    }
}

void KeyPracticePage::nameNotes() {
    auto* keys = control<QComboBox>(KeyPracticeRole::Key);
    // Clearing the box loses its choice, so the line is kept and set again. It still means the
    // same key, since new names do not change the order. At the first call the box is empty and
    // the line is -1; showDisplay then sets the line of the screen's key.
    const int chosen = keys->currentIndex();
    keys->clear();
    for (const Key& key : allKeys()) {
        keys->addItem(keyName(key));
    }
    keys->setCurrentIndex(chosen);
    showDisplay();
}

// German names a minor key by its tonic in lower case: "Es-Dur", "cis-Moll".
QString KeyPracticePage::keyName(const Key& key) const {
    // The naming is asked for at each call and not stored, so the next text written follows a
    // change of it.
    QString tonic = qs(noteName(key.tonic(), naming_(), Lettering::Printed));
    if (naming_() == NoteNaming::German && key.mode() == Mode::Minor) {
        tonic = tonic.toLower();
    }
    return harmonyText(key.mode() == Mode::Major ? key_window::kMajorKey : key_window::kMinorKey)
        .arg(tonic);
}

// The texts and the visibility of the controls are set before attend, which reads the verdict, the
// result and the prompt and checks whether the list of misses is visible. Showing the same display
// again is harmless to sound and focus, as hear and attend pass over a serial they have already
// met.
void KeyPracticePage::showDisplay() {
    const KeyPracticeDisplay& shown = screen_.display();
    showChoices(shown.choices);
    showQuestion(shown);
    showAnswers(shown.answers);
    showResult(shown);
    showMissed(shown);
    showStatistics(shown.statistics);
    hear(shown.play);
    attend(shown.attention);
    // The clock is told the number of questions asked so far, once the question is on the page.
    clock_.shown(screen_.session().questionsAsked());
}

void KeyPracticePage::showChoices(const KeyChoicesShown& choices) {
    control<QComboBox>(KeyPracticeRole::Level)
        ->setCurrentIndex(static_cast<int>(choices.level) -
                          static_cast<int>(KeyLevel::PrimaryTriads));
    // Here the value itself is the line, so the ranges must be listed in the order of their
    // values, from 0.
    control<QComboBox>(KeyPracticeRole::Range)->setCurrentIndex(static_cast<int>(choices.range));
    control<QComboBox>(KeyPracticeRole::Key)
        ->setCurrentIndex(static_cast<int>(keyIndex(choices.key)));
    control(KeyPracticeRole::Level)->setEnabled(choices.enabled);
    control(KeyPracticeRole::Range)->setEnabled(choices.enabled);
    control(KeyPracticeRole::Key)->setEnabled(choices.keyEnabled);
    auto* reading = control<QCheckBox>(KeyPracticeRole::Reading);
    reading->setChecked(choices.reading);
    // Whether the box can be used and whether it is seen are separate: it appears only with
    // NameTheDegree, and there it may still be disabled.
    reading->setEnabled(choices.readingOffered);
    reading->setVisible(choices.exercise == KeyExercise::NameTheDegree);
}

void KeyPracticePage::showQuestion(const KeyPracticeDisplay& shown) {
    QString prompt;
    switch (shown.prompt) {
    case KeyPrompt::HearDegree:
        prompt = practiceText(key_practice_page::kHearDegree).arg(keyName(shown.key));
        break;
    case KeyPrompt::ReadDegree:
        prompt = practiceText(key_practice_page::kReadDegree).arg(keyName(shown.key));
        break;
    case KeyPrompt::HearCadence:
        prompt = practiceText(key_practice_page::kHearCadence).arg(keyName(shown.key));
        break;
    case KeyPrompt::HearProgression:
        prompt = practiceText(key_practice_page::kHearProgression).arg(keyName(shown.key));
        break;
    case KeyPrompt::ReadCadence:
        prompt = practiceText(key_practice_page::kReadCadence).arg(keyName(shown.key));
        break;
    case KeyPrompt::ReadProgression:
        prompt = practiceText(key_practice_page::kReadProgression).arg(keyName(shown.key));
        break;
    case KeyPrompt::TestOver:
        // The first number fills the lower placeholder and the second the next, so the right
        // answers must come before the length of the test. Without a summary the score reads 0.
        prompt = practiceText(key_practice_page::kTestOver)
                     .arg(shown.summary ? shown.summary->right : 0)
                     .arg(kTestLength);
        break;
    }
    say(control<QLabel>(KeyPracticeRole::Prompt), prompt);
    // Without a staff in the display an empty one is drawn and then hidden, so that the chords of
    // an earlier question are not kept.
    staff_->showProgression(shown.staff ? *shown.staff : GrandStaffDisplay{});
    staff_->setVisible(shown.staff.has_value());
    control(KeyPracticeRole::PlayAgain)->setVisible(shown.playAgainShown);
    control(KeyPracticeRole::Next)->setEnabled(shown.nextEnabled);
    control(KeyPracticeRole::StartTest)->setVisible(shown.startTestShown);
    control(KeyPracticeRole::StopTest)->setVisible(shown.stopTestShown);
}

void KeyPracticePage::showAnswers(const KeyAnswersShown& answers) {
    buttonNumerals_.clear();
    for (const ChordInKey& chord : answers.numerals) {
        RomanNumeral root = chord.numeral;
        root.inversion = Inversion::Root;
        if (std::ranges::find(buttonNumerals_, root) == buttonNumerals_.end()) {
            buttonNumerals_.push_back(root);
        }
    }
    // The figures are shown only if at least one offered chord is inverted; otherwise there is
    // nothing to choose.
    const bool figures = std::ranges::any_of(answers.numerals, [](const ChordInKey& chord) {
        return chord.numeral.inversion != Inversion::Root;
    });
    numeralPad_->setVisible(answers.numeralsShown);
    figurePad_->setVisible(answers.numeralsShown && figures);
    cadencePad_->setVisible(answers.cadencesShown);
    // Read after the figure pad has been shown or hidden, because chosenFigure depends on that.
    const Inversion figure = chosenFigure();
    for (std::size_t index = 0; index < numeralButtons_.size(); ++index) {
        QPushButton* button = numeralButtons_.at(index);
        const bool offered = index < buttonNumerals_.size();
        button->setVisible(offered);
        if (!offered) {
            continue;
        }
        const RomanNumeral& numeral = buttonNumerals_.at(index);
        button->setText(qs(numeralText(numeral, Lettering::Printed)));
        // Typed, the figures read aloud as digits a screen reader says well.
        button->setAccessibleName(qs(numeralText(numeral)));
        // A numeral that cannot take the chosen figure is disabled: a triad has no third
        // inversion, so with that figure only chords with enough notes can be pressed.
        button->setEnabled(answers.enabled && hasInversion(numeral.kind, figure));
    }
    for (QPushButton* button : cadenceButtons_) {
        button->setEnabled(answers.enabled);
    }
    QStringList places;
    for (std::size_t place = 0; place < kProgressionLength; ++place) {
        QString text = place < answers.named.size()
                           ? qs(numeralText(answers.named.at(place), Lettering::Printed))
                           : QStringLiteral("?");
        if (answers.current == place) {
            text = QStringLiteral("[%1]").arg(text);
        }
        places << text;
    }
    auto* progression = control<QLabel>(KeyPracticeRole::ProgressionAnswers);
    // Only this exercise is answered chord by chord. The text is written for the others as well,
    // but stays hidden.
    progression->setVisible(screen_.session().exercise() == KeyExercise::HearTheProgression);
    say(progression, places.join(QStringLiteral(" – ")));
}

QString KeyPracticePage::chordWords(const std::vector<ChordInKey>& chords, const Key& key) const {
    QStringList numerals;
    QStringList symbols;
    for (const ChordInKey& chord : chords) {
        numerals << qs(numeralText(chord.numeral, Lettering::Printed));
        symbols << qs(chordSymbolInKey(chord, naming_(), Lettering::Printed));
    }
    // One call fills all three places at once, so a percent sign within one text cannot be taken
    // for the place of the next.
    return practiceText(key_practice_page::kChordInKey)
        .arg(numerals.join(QStringLiteral(" – ")), keyName(key),
             symbols.join(QStringLiteral(" – ")));
}

// "V6/5 in E♭ major: B♭7/D", and what was answered where it was wrong.
QString KeyPracticePage::answerWords(const KeyTestAnswer& answer) const {
    const KeyQuestion& asked = answer.question;
    const KeyJudgement& judgement = answer.judgement;
    // A question with a cadence is told by the cadence's name, any other by its chords.
    QString words = asked.cadence ? practiceText(key_practice_page::kCadenceInKey)
                                        .arg(cadenceName(*asked.cadence), keyName(asked.key))
                                  : chordWords(asked.chords, asked.key);
    if (!judgement.right) {
        // The wrong answer is told in its own kind: a cadence if one was given, otherwise the
        // numerals.
        const QString answered =
            judgement.cadence ? cadenceName(*judgement.cadence) : numeralsText(judgement.numerals);
        words += QStringLiteral(". ") + practiceText(key_practice_page::kYouAnswered).arg(answered);
    }
    return words;
}

void KeyPracticePage::showResult(const KeyPracticeDisplay& shown) {
    auto* verdict = control<QLabel>(KeyPracticeRole::Verdict);
    auto* result = control<QLabel>(KeyPracticeRole::Result);
    if (!shown.judged) {
        // Both texts are emptied while no answer is judged, so that the last verdict does not
        // stand beside a new question.
        say(verdict, {});
        say(result, {});
        return;
    }
    say(verdict, practiceText(shown.judged->judgement.right ? key_practice_page::kRight
                                                            : key_practice_page::kWrong));
    say(result, answerWords(*shown.judged));
}

// The test's misses, in the order they were asked, while the test is just over.
void KeyPracticePage::showMissed(const KeyPracticeDisplay& shown) {
    QStringList lines;
    if (shown.prompt == KeyPrompt::TestOver && shown.summary) {
        for (const KeyTestAnswer& missed : shown.summary->missed) {
            lines << answerWords(missed);
        }
    }
    // With no test just over, or none missed, the lines are empty; the list is then cleared as
    // well as hidden.
    showLines(control<QListWidget>(KeyPracticeRole::MissedQuestions), lines);
    control(KeyPracticeRole::MissedQuestions)->setVisible(!lines.isEmpty());
}

void KeyPracticePage::showStatistics(const KeyStatisticsShown& statistics) {
    const KeyFigures& figures = statistics.figures;
    say(control<QLabel>(KeyPracticeRole::Score), practiceText(key_practice_page::kScore)
                                                     .arg(figures.total().right)
                                                     .arg(figures.total().asked)
                                                     .arg(statistics.exerciseTotal.right)
                                                     .arg(statistics.exerciseTotal.asked));
    // The order matters: the cell functions below give the number asked for column 0 and the
    // number right for the other.
    const QStringList columns = {
        translated(key_practice_page::kAsked, text_context::kStatistics),
        translated(key_practice_page::kRightColumn, text_context::kStatistics)};
    // Called before the branch for cadences, which returns early; its list must be hidden there
    // too.
    showFrequent(statistics);
    auto* byAsked = control<FiguresTable>(KeyPracticeRole::NumeralTable);
    auto* confusions = control<FiguresTable>(KeyPracticeRole::ConfusionTable);
    if (statistics.cadenceTable) {
        QStringList cadences;
        for (const ProgressionKind cadence : kAllCadences) {
            cadences << cadenceName(cadence);
        }
        say(control<QLabel>(KeyPracticeRole::NumeralAxes),
            practiceText(key_practice_page::kCadenceAxes));
        say(control<QLabel>(KeyPracticeRole::ConfusionAxes),
            practiceText(key_practice_page::kCadenceConfusionAxes));
        fillTable(byAsked, cadences, columns, [&](int row, int column) {
            const Tally& tally = figures.ofCadence(kAllCadences.at(static_cast<std::size_t>(row)));
            return column == 0 ? tally.asked : tally.right;
        });
        // Rows are the cadences asked and columns those answered, both from kAllCadences, so this
        // table is square.
        fillTable(confusions, cadences, cadences, [&](int row, int column) {
            return figures.cadenceConfusions(kAllCadences.at(static_cast<std::size_t>(row)),
                                             kAllCadences.at(static_cast<std::size_t>(column)));
        });
        return;
    }
    const auto texts = [](const std::vector<RomanNumeral>& numerals) {
        QStringList written;
        for (const RomanNumeral& numeral : numerals) {
            written << qs(numeralText(numeral, Lettering::Printed));
        }
        return written;
    };
    const QStringList numerals = texts(statistics.numerals);
    say(control<QLabel>(KeyPracticeRole::NumeralAxes),
        practiceText(key_practice_page::kNumeralAxes));
    say(control<QLabel>(KeyPracticeRole::ConfusionAxes),
        practiceText(key_practice_page::kConfusionAxes));
    const auto numeralAt = [&](int place) {
        return statistics.numerals.at(static_cast<std::size_t>(place));
    };
    fillTable(byAsked, numerals, columns, [&](int row, int column) {
        const Tally tally = figures.ofNumeral(numeralAt(row));
        return column == 0 ? tally.asked : tally.right;
    });
    // The columns have their own list, since the numerals given as answers need not be the ones
    // asked. The labels and the cells must both be taken from it.
    fillTable(confusions, numerals, texts(statistics.answerColumns), [&](int row, int column) {
        return figures.confusions(numeralAt(row),
                                  statistics.answerColumns.at(static_cast<std::size_t>(column)));
    });
}

// The level's most frequent mistakes; cadences show theirs in their table alone.
void KeyPracticePage::showFrequent(const KeyStatisticsShown& statistics) {
    QStringList lines;
    for (const NumeralMistake& mistake : statistics.frequent) {
        const QString asked = qs(numeralText(mistake.asked, Lettering::Printed));
        const QString named = qs(numeralText(mistake.named, Lettering::Printed));
        // One time has its own sentence without a number. Otherwise the two numerals fill the
        // first two places and the count fills the third.
        lines << (mistake.times == 1
                      ? practiceText(key_practice_page::kTakenForOnce).arg(asked, named)
                      : practiceText(key_practice_page::kTakenForTimes)
                            .arg(asked, named)
                            .arg(mistake.times));
    }
    // The list thus has at least one line, and a learner without mistakes reads a sentence instead
    // of an empty box.
    if (lines.isEmpty()) {
        lines << practiceText(key_practice_page::kNoMistakesYet);
    }
    showLines(control<QListWidget>(KeyPracticeRole::FrequentMistakes), lines);
    for (const KeyPracticeRole role :
         {KeyPracticeRole::FrequentHeading, KeyPracticeRole::FrequentMistakes}) {
        control(role)->setVisible(!statistics.cadenceTable);
    }
}

// The chords asked sound one after another, the key set first.
void KeyPracticePage::hear(const KeyPlayRequest& request) {
    // The display is shown far more often than a sound is asked for. Only a new serial plays:
    // after request 3, showing 3 again is silent, while 4 sounds.
    if (request.serial == played_) {
        return;
    }
    played_ = request.serial;
    // Replaces whatever was left of an earlier request. The chords are turned round so that each
    // can be taken cheaply from the back: A, B, C is kept as C, B, A, and A sounds first.
    toPlay_ = request.chords;
    std::ranges::reverse(toPlay_);
    playNextChord();
    // The first chord has just sounded without waiting. start() begins a full interval afresh even
    // if the timer was running, so the second chord does not come early.
    pace_->start();
}

void KeyPracticePage::playNextChord() {
    // The timer stops one tick after the last chord. Three chords sound at 0, 1000 and 2000
    // milliseconds, and the tick at 3000 finds nothing left. A request without chords ends the
    // same way, at its first tick.
    if (toPlay_.empty()) {
        pace_->stop();
        return;
    }
    emit playRequested({.pitches = toPlay_.back(), .stepMilliseconds = 0});
    toPlay_.pop_back();
}

void KeyPracticePage::attend(const KeyAttentionRequest& request) {
    // A hidden page leaves the request open: its serial is not noted, so the focus is moved when
    // the display is next shown on a visible page.
    if (request.serial == attended_ || !isVisible()) {
        return;
    }
    // Noted before it is known whether the focus will move. A request held back below is not tried
    // again later.
    attended_ = request.serial;
    QWidget* target = nullptr;
    switch (request.target) {
    case KeyAttention::FirstNumeral:
        // Takes away the verdict on the last answer, which would otherwise still be read with the
        // button during the new question.
        control(KeyPracticeRole::Next)->setAccessibleDescription(QString());
        target = numeralButtons_.front();
        break;
    case KeyAttention::FirstCadence:
        control(KeyPracticeRole::Next)->setAccessibleDescription(QString());
        target = cadenceButtons_.front();
        break;
    case KeyAttention::Next:
        // The verdict is said with the button that asks the next question.
        control(KeyPracticeRole::Next)
            ->setAccessibleDescription(control<QLabel>(KeyPracticeRole::Verdict)->text() +
                                       QLatin1Char(' ') +
                                       control<QLabel>(KeyPracticeRole::Result)->text());
        target = control(KeyPracticeRole::Next);
        break;
    case KeyAttention::Summary:
        // A screen reader says the score with the list of what was missed.
        control(KeyPracticeRole::MissedQuestions)
            ->setAccessibleDescription(control<QLabel>(KeyPracticeRole::Prompt)->text());
        // A test without misses hides the list, and a hidden control cannot take the focus, so the
        // prompt with the score stands in.
        target = control(KeyPracticeRole::MissedQuestions)->isVisible()
                     ? control(KeyPracticeRole::MissedQuestions)
                     : control(KeyPracticeRole::Prompt);
        break;
    case KeyAttention::PlayAgain:
        target = control(KeyPracticeRole::Prompt);
        break;
    case KeyAttention::None:
        break;
    }
    // A learner who has just chosen what to practise stays on that choice.
    const bool choosing = qobject_cast<QComboBox*>(QApplication::focusWidget()) != nullptr;
    // Only the start of a question gives way to a focused combo box; the next button and the
    // summary take the focus from it as well.
    const bool startsQuestion = request.target == KeyAttention::FirstNumeral ||
                                request.target == KeyAttention::FirstCadence;
    // A target that refuses the focus by its policy is left alone, and the focus stays where it
    // was.
    if (target != nullptr && target->focusPolicy() != Qt::NoFocus &&
        !(choosing && startsQuestion)) {
        target->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace tonalith
