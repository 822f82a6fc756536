#pragma once

#include "notation/NoteNamer.h"
#include "practice/PracticeDisplay.h"
#include "transpose/KeyList.h"

#include <QWidget>
#include <array>
#include <vector>

class QPushButton;

namespace tonalith {

class RootButton;

// The practice window's answer buttons: the kinds of the level, the inversions and the
// roots, each group shown where the exercise asks for it, and the digits that answer with
// the buttons shown, numbered in their order. The kinds and the inversions are never asked
// together: they share their place, over the roots.
class AnswerPad : public QWidget {
    Q_OBJECT

  public:
    explicit AnswerPad(QWidget* parent);

    // Shows the buttons as the session says, without answering anything.
    void showAnswers(const practice::AnswersShown& answers);
    void nameNotes(NoteNaming naming);

    [[nodiscard]] QWidget* firstRoot() const;
    [[nodiscard]] QWidget* firstInversion() const;
    // The height a row of kinds takes, with the space under it.
    [[nodiscard]] int kindRowHeight() const;

  signals:
    void kindChosen(tonalith::ChordKind kind);
    void rootChosen(tonalith::PitchClass root);
    void inversionChosen(tonalith::Inversion inversion);

  private:
    void buildKinds();
    void buildInversions();
    void buildRoots();
    void arrange();
    void connectButtons();
    void connectDigits();
    void layOutKinds(const std::vector<ChordKind>& kinds);
    [[nodiscard]] std::vector<QPushButton*> answersShown() const;

    std::array<RootButton*, kKindCount> kindButtons_{}; // in the order of kinds
    std::array<RootButton*, kAllInversions.size()> inversionButtons_{};
    std::array<RootButton*, kKeyCount> rootButtons_{}; // in the key lists' order, from A
    std::vector<ChordKind> kindsShown_; // the level whose kinds the buttons are laid out for
    QWidget* kindRow_ = nullptr;
    QWidget* inversionRow_ = nullptr;
    QWidget* rootGrid_ = nullptr;
};

} // namespace tonalith
