#pragma once

#include "notation/NoteNamer.h"
#include "practice/PracticeDisplay.h"

#include <QWidget>
#include <array>
#include <optional>
#include <vector>

class QPushButton;

namespace tonalith {

class RootButton;

// The practice window's answer buttons: the kinds of the level grouped by family, the
// inversions and the roots from C, each group shown where the exercise asks for it. The
// answers shown are numbered in their order by keys 1 to 9, 0, then Q, W, R and T, each
// button showing its key; the letter keys C, D, E, F, G, A and B choose a root, with Shift
// or a # after the letter for a sharp and a b after it for a flat (B then b is B flat); in
// German naming H chooses B and B alone chooses B flat, and fixed do keeps the English letters.
// The kinds and the inversions are never asked together: they share their place, over
// the roots.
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
    // How many rows these kinds are laid out in.
    [[nodiscard]] static int kindRows(const std::vector<ChordKind>& kinds);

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
    void connectAnswerKeys();
    void connectRootKeys();
    void layOutKinds(const std::vector<ChordKind>& kinds);
    void typeLetter(Letter letter);
    void typeSharpened(Letter letter);
    void typeB();
    void typeSharp();
    void chooseRoot(PitchClass root);
    [[nodiscard]] std::vector<QPushButton*> answersShown() const;

    std::array<RootButton*, kKindCount> kindButtons_{}; // in the order of kinds
    std::array<RootButton*, kAllInversions.size()> inversionButtons_{};
    std::array<RootButton*, kSemitonesPerOctave> rootButtons_{}; // from C up
    std::vector<ChordKind> kindsShown_; // the level whose kinds the buttons are laid out for
    // The natural a letter key has just chosen, which a # or a b that follows alters.
    std::optional<Letter> letterTyped_;
    NoteNaming naming_ = NoteNaming::English;
    QWidget* kindRow_ = nullptr;
    QWidget* inversionRow_ = nullptr;
    QWidget* rootGrid_ = nullptr;
};

} // namespace tonalith
