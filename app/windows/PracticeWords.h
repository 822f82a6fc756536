#pragma once

#include "notation/NoteNamer.h"
#include "practice/PracticeDisplay.h"

#include <QCoreApplication>
#include <QString>
#include <functional>

namespace tonalith {

// The practice window's words, made from what the practice display says: the prompt, the
// verdict and the words under it, the test's progress and summary. Chords are spelled as in
// music theory and named in the tradition the main window names notes in at the moment.
class PracticeWords {
    Q_DECLARE_TR_FUNCTIONS(tonalith::PracticeWords)

  public:
    explicit PracticeWords(std::function<NoteNaming()> naming) : naming_(std::move(naming)) {}

    [[nodiscard]] QString prompt(const practice::Prompt& asked) const;
    [[nodiscard]] static QString buildHint(const practice::Prompt& asked);
    [[nodiscard]] static QString testProgress(std::optional<int> question);
    // Today's review: how many questions are left, and, once none are, when the next is due.
    [[nodiscard]] static QString reviewProgress(const practice::ReviewShown& review);
    [[nodiscard]] static QString reviewOver(const practice::ReviewShown& review);
    // The words said, followed by the day of the next review where one is due.
    [[nodiscard]] static QString nextReview(const QString& said,
                                            const practice::ReviewShown& review);
    [[nodiscard]] static QString verdict(bool right);
    // Under the verdict: the judgement, an answer taken in a test, keys that answered
    // nothing, a test stopped, or nothing.
    [[nodiscard]] QString result(const practice::ResultShown& shown) const;
    // As a screen reader hears the result of a judgement: after its verdict.
    [[nodiscard]] QString spokenResult(const practice::ResultShown& shown,
                                       const QString& verdict) const;
    [[nodiscard]] static QString summary(const practice::TestSummary& summary);
    // A missed chord of a test with the learner's answer beside it.
    [[nodiscard]] QString missed(const practice::TestAnswer& answer) const;

  private:
    [[nodiscard]] QString judgement(const practice::Question& asked,
                                    const practice::Judgement& judgement) const;
    [[nodiscard]] QString nameOf(const Chord& chord) const;
    [[nodiscard]] QString notesOf(const Chord& chord) const;
    [[nodiscard]] QString answerOf(const practice::Judgement& judgement) const;
    [[nodiscard]] QString takenOf(const practice::TakenAnswer& taken) const;

    std::function<NoteNaming()> naming_;
};

} // namespace tonalith
