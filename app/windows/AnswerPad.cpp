#include "app/windows/AnswerPad.h"

#include "app/controls/ChordWords.h"
#include "app/controls/ControlTable.h"
#include "app/controls/Controls.h"
#include "app/controls/QtString.h"
#include "app/controls/RootButton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tonalith {

namespace {

constexpr int kRootColumns = 6;
// The kinds' names are written in full, in every language: three to a row.
constexpr int kKindColumns = 3;

// The digits that answer with the answer buttons shown, in their order: 1 to 9, then 0.
constexpr std::array kAnswerDigits = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5,
                                      Qt::Key_6, Qt::Key_7, Qt::Key_8, Qt::Key_9, Qt::Key_0};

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
    connectDigits();
}

void AnswerPad::buildKinds() {
    kindRow_ = rowWidget(this, "KindButtons");
    new QGridLayout(kindRow_);
    kindRow_->layout()->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < kKindCount; ++i) {
        auto* button = new RootButton(kindRow_);
        button->setText(kindText(kAllKinds.at(i)));
        button->setObjectName(kindObjectName(kAllKinds.at(i)));
        button->setAccessibleName(button->text());
        button->hide();
        kindButtons_.at(i) = button;
    }
    keepPlaceWhenHidden(kindRow_);
}

void AnswerPad::buildInversions() {
    inversionRow_ = rowWidget(this, "InversionButtons");
    auto* inversions = new QHBoxLayout(inversionRow_);
    inversions->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < kAllInversions.size(); ++i) {
        auto* button = new RootButton(inversionRow_);
        button->setText(inversionText(kAllInversions.at(i)));
        button->setObjectName(inversionObjectName(kAllInversions.at(i)));
        button->setAccessibleName(button->text());
        button->setToolTip(tr("Answers %1 (%2)").arg(button->text()).arg(i + 1));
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
        button->setObjectName(rootButtonObjectName(keyAt(static_cast<int>(i))));
        button->setAccessibleDescription(rootButtonDescription());
        roots->addWidget(button, static_cast<int>(i) / kRootColumns,
                         static_cast<int>(i) % kRootColumns);
        rootButtons_.at(i) = button;
    }
    keepPlaceWhenHidden(rootGrid_);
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
                emit rootChosen(keyAt(static_cast<int>(i)));
            }
        });
    }
}

// A digit answers at once, not after the pressed look a button's own shortcut shows
// first: an Enter typed right after it finds the answer judged. Only the answers shown
// answer, numbered in their order.
void AnswerPad::connectDigits() {
    for (std::size_t i = 0; i < kAnswerDigits.size(); ++i) {
        auto* digit = new QShortcut(QKeySequence(kAnswerDigits.at(i)), this);
        connect(digit, &QShortcut::activated, this, [this, i] {
            const std::vector<QPushButton*> shown = answersShown();
            if (i < shown.size() && shown.at(i)->isEnabled()) {
                shown.at(i)->click();
            }
        });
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
        showChosen(rootButtons_.at(i), answers.chosenRoot == keyAt(static_cast<int>(i)),
                   answers.enabled);
    }
    kindRow_->setVisible(answers.kindsShown);
    inversionRow_->setVisible(answers.inversionsShown);
    rootGrid_->setVisible(answers.rootsShown);
}

// The level's kinds, three to a row in the order of the kinds, numbered by the digits that
// answer with them.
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
    for (std::size_t place = 0; place < kinds.size(); ++place) {
        RootButton* button = kindButtons_.at(indexOf(kinds.at(place)));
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
    for (std::size_t i = 0; i < rootButtons_.size(); ++i) {
        rootButtons_.at(i)->setText(qs(keyName(keyAt(static_cast<int>(i)), naming)));
        rootButtons_.at(i)->setAccessibleName(rootButtons_.at(i)->text());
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
