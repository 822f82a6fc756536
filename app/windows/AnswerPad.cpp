#include "app/windows/AnswerPad.h"

#include "app/controls/ChordWords.h"
#include "app/controls/ControlTable.h"
#include "app/controls/Controls.h"
#include "app/controls/QtString.h"
#include "app/controls/RootButton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPoint>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tonalith {

namespace {

constexpr int kRootColumns = 6;
// The kinds' names are written in full, in every language: three to a row, each family
// starting a row of its own.
constexpr int kKindColumns = 3;

// The keys that answer with the answer buttons shown, in their order: 1 to 9 and 0 along
// the digits' row, then Q, W, R and T under them, letters that name no root.
constexpr std::array kAnswerKeys = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5,
                                    Qt::Key_6, Qt::Key_7, Qt::Key_8, Qt::Key_9, Qt::Key_0,
                                    Qt::Key_Q, Qt::Key_W, Qt::Key_R, Qt::Key_T};
static_assert(kAnswerKeys.size() >= kKindCount);

constexpr std::array kLetterKeys = {Qt::Key_C, Qt::Key_D, Qt::Key_E, Qt::Key_F,
                                    Qt::Key_G, Qt::Key_A, Qt::Key_B};
constexpr std::array kLetters = {Letter::C, Letter::D, Letter::E, Letter::F,
                                 Letter::G, Letter::A, Letter::B};

QString keyText(Qt::Key key) {
    return QKeySequence(key).toString(QKeySequence::NativeText);
}

// German calls B "H" and B flat "B": there the keys follow the names. Fixed do has no
// letters of its own, so it keeps the English ones.
Qt::Key letterKey(Letter letter, NoteNaming naming) {
    if (letter == Letter::B && naming == NoteNaming::German) {
        return Qt::Key_H;
    }
    return kLetterKeys.at(static_cast<std::size_t>(letter));
}

QString letterText(Letter letter, NoteNaming naming) {
    return keyText(letterKey(letter, naming));
}

// Where each kind goes in the grid of kinds: three to a row, each family from a row of its
// own.
std::vector<QPoint> gridPlaces(const std::vector<ChordKind>& kinds) {
    std::vector<QPoint> places;
    int row = 0;
    int column = 0;
    for (std::size_t place = 0; place < kinds.size(); ++place) {
        if (column == kKindColumns || (place > 0 && practice::familyOf(kinds.at(place - 1)) !=
                                                        practice::familyOf(kinds.at(place)))) {
            ++row;
            column = 0;
        }
        places.emplace_back(column++, row);
    }
    return places;
}

// A button's caption leads with the key that answers with it.
void showAnswerKey(QPushButton* button, const QString& name, std::size_t place) {
    const QString key = keyText(kAnswerKeys.at(place));
    button->setText(
        AnswerPad::tr("%1  %2", "the key that answers, then the answer").arg(key, name));
    button->setToolTip(AnswerPad::tr("Answers %1 (%2)").arg(name, key));
}

// The keys that choose a root: its letter, or the letter below then # or the letter above
// then b; in German, B alone is B flat.
QString rootKeys(PitchClass root, NoteNaming naming) {
    for (const Letter letter : kLetters) {
        if (natural(letter).pitchClass() == root) {
            return letterText(letter, naming);
        }
    }
    QStringList ways;
    if (naming == NoteNaming::German && flat(Letter::B).pitchClass() == root) {
        ways << keyText(Qt::Key_B);
    }
    for (const Letter letter : kLetters) {
        if (sharp(letter).pitchClass() == root) {
            ways << AnswerPad::tr("Shift+%1, or %1 then #").arg(letterText(letter, naming));
        }
    }
    for (const Letter letter : kLetters) {
        if (flat(letter).pitchClass() == root) {
            ways << AnswerPad::tr("%1 then b").arg(letterText(letter, naming));
        }
    }
    return ways.join(AnswerPad::tr(", or "));
}

QString rootKeysTip(PitchClass root, NoteNaming naming) {
    QString keys = rootKeys(root, naming);
    if (naming != NoteNaming::FixedDo) {
        return keys;
    }
    return AnswerPad::tr("%1; the keys are the English letters C D E F G A B").arg(keys);
}

// The answer chosen stays pressed until the next question, and is shown so even disabled.
void showChosen(RootButton* button, bool chosen, bool enabled) {
    const QSignalBlocker shownOnly(button);
    button->setChecked(chosen);
    button->setEnabled(enabled);
}

QWidget* rowWidget(QWidget* parent, const char* name) {
    auto* row = new QWidget(parent);
    row->setObjectName(QString::fromLatin1(name));
    return row;
}

} // namespace

// The kind buttons are named Kind1 to Kind14 in the order of the kinds and laid out for the
// level; the inversion buttons by their inversion; the root buttons as the main window's.
AnswerPad::AnswerPad(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AnswerPad"));
    buildKinds();
    buildInversions();
    buildRoots();
    arrange();
    connectButtons();
    connectAnswerKeys();
    connectRootKeys();
}

void AnswerPad::buildKinds() {
    kindRow_ = rowWidget(this, "KindButtons");
    new QGridLayout(kindRow_);
    kindRow_->layout()->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < kKindCount; ++i) {
        auto* button = new RootButton(kindRow_);
        button->setText(kindText(kAllKinds.at(i)));
        button->setObjectName(kindObjectName(kAllKinds.at(i)));
        button->setAccessibleName(kindText(kAllKinds.at(i)));
        button->hide();
        kindButtons_.at(i) = button;
    }
}

void AnswerPad::buildInversions() {
    inversionRow_ = rowWidget(this, "InversionButtons");
    auto* inversions = new QHBoxLayout(inversionRow_);
    inversions->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < kAllInversions.size(); ++i) {
        auto* button = new RootButton(inversionRow_);
        const QString name = inversionText(kAllInversions.at(i));
        button->setObjectName(inversionObjectName(kAllInversions.at(i)));
        button->setAccessibleName(name);
        showAnswerKey(button, name, i);
        keepPlaceWhenHidden(button);
        inversions->addWidget(button);
        inversionButtons_.at(i) = button;
    }
}

void AnswerPad::buildRoots() {
    rootGrid_ = rowWidget(this, "RootButtons");
    auto* roots = new QGridLayout(rootGrid_);
    roots->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < rootButtons_.size(); ++i) {
        auto* button = new RootButton(rootGrid_);
        button->setObjectName(rootButtonObjectName(PitchClass(static_cast<int>(i))));
        button->setAccessibleDescription(rootButtonDescription());
        roots->addWidget(button, static_cast<int>(i) / kRootColumns,
                         static_cast<int>(i) % kRootColumns);
        rootButtons_.at(i) = button;
    }
}

void AnswerPad::arrange() {
    auto* pad = new QVBoxLayout(this);
    pad->setContentsMargins(0, 0, 0, 0);
    auto* answers = new QGridLayout;
    answers->addWidget(kindRow_, 0, 0);
    answers->addWidget(inversionRow_, 0, 0, Qt::AlignTop);
    pad->addLayout(answers);
    pad->addWidget(rootGrid_);
}

// Toggled, not clicked: a screen reader's "toggle" action changes the button without a
// click. Unticking the chosen answer changes nothing: the buttons show the session's.
void AnswerPad::connectButtons() {
    for (std::size_t i = 0; i < kAllInversions.size(); ++i) {
        connect(inversionButtons_.at(i), &QPushButton::toggled, this, [this, i](bool ticked) {
            if (ticked) {
                emit inversionChosen(kAllInversions.at(i));
            }
        });
    }
    for (std::size_t i = 0; i < kKindCount; ++i) {
        connect(kindButtons_.at(i), &QPushButton::toggled, this, [this, i](bool ticked) {
            if (ticked) {
                emit kindChosen(kAllKinds.at(i));
            }
        });
    }
    for (std::size_t i = 0; i < rootButtons_.size(); ++i) {
        connect(rootButtons_.at(i), &QPushButton::toggled, this, [this, i](bool ticked) {
            if (ticked) {
                emit rootChosen(PitchClass(static_cast<int>(i)));
            }
        });
    }
}

// A key answers at once, not after the pressed look a button's own shortcut shows first:
// an Enter typed right after it finds the answer judged. Only the answers shown answer,
// numbered in their order.
void AnswerPad::connectAnswerKeys() {
    for (std::size_t i = 0; i < kAnswerKeys.size(); ++i) {
        auto* key = new QShortcut(QKeySequence(kAnswerKeys.at(i)), this);
        connect(key, &QShortcut::activated, this, [this, i] {
            letterTyped_.reset();
            const std::vector<QPushButton*> shown = answersShown();
            if (i < shown.size() && shown.at(i)->isEnabled()) {
                shown.at(i)->click();
            }
        });
    }
}

// The letters choose their naturals at once, so that a root is one key; a # or a b right
// after a letter alters the natural it chose, and Shift with a letter chooses its sharp.
// B is both a letter and the flat sign; H is a letter in German only.
void AnswerPad::connectRootKeys() {
    for (std::size_t i = 0; i + 1 < kLetterKeys.size(); ++i) {
        const Letter letter = kLetters.at(i);
        connect(new QShortcut(QKeySequence(kLetterKeys.at(i)), this), &QShortcut::activated, this,
                [this, letter] { typeLetter(letter); });
        connect(new QShortcut(QKeySequence(Qt::SHIFT | kLetterKeys.at(i)), this),
                &QShortcut::activated, this, [this, letter] { typeSharpened(letter); });
    }
    connect(new QShortcut(QKeySequence(Qt::Key_B), this), &QShortcut::activated, this,
            &AnswerPad::typeB);
    connect(new QShortcut(QKeySequence(Qt::Key_H), this), &QShortcut::activated, this, [this] {
        if (naming_ == NoteNaming::German) {
            typeLetter(Letter::B);
        }
    });
    connect(new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_B), this), &QShortcut::activated, this,
            [this] {
                if (naming_ != NoteNaming::German) {
                    typeSharpened(Letter::B);
                }
            });
    connect(new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_H), this), &QShortcut::activated, this,
            [this] {
                if (naming_ == NoteNaming::German) {
                    typeSharpened(Letter::B);
                }
            });
    connect(new QShortcut(QKeySequence(Qt::Key_NumberSign), this), &QShortcut::activated, this,
            &AnswerPad::typeSharp);
}

void AnswerPad::typeLetter(Letter letter) {
    letterTyped_ = letter;
    chooseRoot(natural(letter).pitchClass());
}

void AnswerPad::typeSharpened(Letter letter) {
    letterTyped_.reset();
    chooseRoot(sharp(letter).pitchClass());
}

// B right after a letter flattens it; alone it is the note B names: B, or B flat in German.
void AnswerPad::typeB() {
    if (letterTyped_) {
        const Letter flattened = *letterTyped_;
        letterTyped_.reset();
        chooseRoot(flat(flattened).pitchClass());
    } else if (naming_ == NoteNaming::German) {
        chooseRoot(flat(Letter::B).pitchClass());
    } else {
        typeLetter(Letter::B);
    }
}

void AnswerPad::typeSharp() {
    if (letterTyped_) {
        const Letter raised = *letterTyped_;
        letterTyped_.reset();
        chooseRoot(sharp(raised).pitchClass());
    }
}

void AnswerPad::chooseRoot(PitchClass root) {
    RootButton* button = rootButtons_.at(static_cast<std::size_t>(root.semitonesAboveC()));
    if (!rootGrid_->isVisibleTo(this) || !button->isEnabled()) {
        letterTyped_.reset();
        return;
    }
    if (!button->isChecked()) {
        button->click();
    }
}

void AnswerPad::showAnswers(const practice::AnswersShown& answers) {
    layOutKinds(answers.kinds);
    for (std::size_t i = 0; i < kKindCount; ++i) {
        showChosen(kindButtons_.at(i), answers.chosenKind == kAllKinds.at(i), answers.enabled);
    }
    // "Third Inversion" is offered for chords of four tones only.
    for (std::size_t i = 0; i < kAllInversions.size(); ++i) {
        RootButton* button = inversionButtons_.at(i);
        button->setVisible(answers.inversionsOffered.at(i));
        showChosen(button, answers.chosenInversion == kAllInversions.at(i), answers.enabled);
    }
    for (std::size_t i = 0; i < rootButtons_.size(); ++i) {
        showChosen(rootButtons_.at(i), answers.chosenRoot == PitchClass(static_cast<int>(i)),
                   answers.enabled);
    }
    if (!answers.chosenRoot) {
        letterTyped_.reset();
    }
    kindRow_->setVisible(answers.kindsShown);
    inversionRow_->setVisible(answers.inversionsShown);
    rootGrid_->setVisible(answers.rootsShown);
}

// The level's kinds in their grid, numbered by the keys that answer with them.
void AnswerPad::layOutKinds(const std::vector<ChordKind>& kinds) {
    if (kinds == kindsShown_) {
        return;
    }
    kindsShown_ = kinds;
    auto* grid = qobject_cast<QGridLayout*>(kindRow_->layout());
    for (RootButton* button : kindButtons_) {
        grid->removeWidget(button);
        button->hide();
    }
    const std::vector<QPoint> places = gridPlaces(kinds);
    for (std::size_t place = 0; place < kinds.size(); ++place) {
        const ChordKind kind = kinds.at(place);
        RootButton* button = kindButtons_.at(indexOf(kind));
        showAnswerKey(button, kindText(kind), place);
        grid->addWidget(button, places.at(place).y(), places.at(place).x());
        button->show();
    }
}

int AnswerPad::kindRows(const std::vector<ChordKind>& kinds) {
    const std::vector<QPoint> places = gridPlaces(kinds);
    return places.empty() ? 0 : places.back().y() + 1;
}

// The answer buttons shown, in the order their digits number them.
std::vector<QPushButton*> AnswerPad::answersShown() const {
    std::vector<QPushButton*> shown;
    if (inversionRow_->isVisibleTo(this)) {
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

void AnswerPad::nameNotes(NoteNaming naming) {
    naming_ = naming;
    letterTyped_.reset();
    for (std::size_t i = 0; i < rootButtons_.size(); ++i) {
        const PitchClass root(static_cast<int>(i));
        RootButton* button = rootButtons_.at(i);
        button->setText(qs(keyName(root, naming)));
        button->setAccessibleName(button->text());
        button->setToolTip(tr("Answers %1 (%2)").arg(button->text(), rootKeysTip(root, naming)));
    }
}

QWidget* AnswerPad::firstRoot() const {
    return rootButtons_.front();
}

QWidget* AnswerPad::firstInversion() const {
    return inversionButtons_.front();
}

int AnswerPad::kindRowHeight() const {
    return kindButtons_.front()->sizeHint().height() + kindRow_->layout()->spacing();
}

} // namespace tonalith
