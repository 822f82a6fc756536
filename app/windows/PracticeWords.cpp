/*
 * Puts what the practice session shows into translated sentences: the prompt, the progress of a
 * test or review, the verdict and the result of an answer. The longer texts are built from the
 * inside out: spokenResult() wraps result(), which picks one message and leaves the words for
 * chords and answers to judgement(), takenOf() and answerOf(). Chords and keys are named through
 * naming_(), asked afresh at every use, so calling a method again after the tradition changed
 * gives the same facts under the new names.
 */
#include "app/windows/PracticeWords.h"

#include "app/controls/CalendarDays.h"
#include "app/controls/ChordWords.h"
#include "app/controls/QtString.h"
#include "app/controls/Translation.h"
#include "app/windows/AnswerRecorder.h"
#include "app/windows/PracticeWindowLayout.h"
#include "notation/Texts.h"

#include <QDate>
#include <QLocale>

namespace tonalith {

using namespace practice;

namespace {

// Texts from the layout's header are only marked for translation there and become the learner's
// language here. The context must be the one they were marked in, as a lookup under another would
// not find them.
QString practiceText(std::string_view words) {
    return translated(words, text_context::kPractice);
}

} // namespace

QString PracticeWords::prompt(const Prompt& asked) const {
    switch (asked.kind) {
    case PromptKind::TestOver:
        return tr("Test over");
    case PromptKind::ReviewOver:
        return tr("Today's review is done.");
    case PromptKind::Hear:
        return practiceText(practice_window::kHearPrompt);
    case PromptKind::Read:
        return practiceText(practice_window::kReadPrompt);
    case PromptKind::NameTheInversion:
        return practiceText(practice_window::kInversionPrompt).arg(nameOf(asked.chord));
    // Leaves the switch for the return below it, which gives the function a result on every path.
    // With no default, a compiler can warn when a new kind of prompt is not handled.
    case PromptKind::Build:
        break;
    }
    return practiceText(practice_window::kBuildPrompt).arg(nameOf(asked.chord));
}

QString PracticeWords::buildHint(const Prompt& asked) {
    return asked.buildHint ? practiceText(practice_window::kBuildHint) : QString();
}

QString PracticeWords::testProgress(std::optional<int> question) {
    return question ? tr("Test: question %1 of %2").arg(*question).arg(kTestLength) : QString();
}

QString PracticeWords::reviewProgress(const ReviewShown& review) {
    const int due = static_cast<int>(review.dueLeft);
    if (due == 0) {
        return nextReview(tr("Nothing to review today."), review);
    }
    // One chord has its own sentence because the plural form of %n is chosen by a loaded
    // translation; without one, the source text would read "1 chords".
    return due == 1 ? tr("One chord to review today")
                    : tr("%n chords to review today", nullptr, due);
}

QString PracticeWords::reviewOver(const ReviewShown& review) {
    // A review that asked something is said to be done; one that had nothing to ask is not.
    return nextReview(review.asked ? tr("Today's review is done.") : tr("Nothing to review today."),
                      review);
}

// The date in the language of the program's texts, as its translators write a date.
QString PracticeWords::nextReview(const QString& said, const ReviewShown& review) {
    if (!review.nextDue) {
        return said;
    }
    const QDate next = dateOf(*review.nextDue);
    //: The format of a day within the year, as QLocale writes it: "Tuesday, 22 December".
    const QString day = QLocale().toString(next, tr("dddd, d MMMM"));
    return tr("%1 The next review is on %2.").arg(said, day);
}

QString PracticeWords::verdict(bool right) {
    return right ? tr("Right") : tr("Not quite");
}

QString PracticeWords::result(const ResultShown& shown) const {
    if (shown.testStopped) {
        return tr("Test stopped: nothing counted");
    }
    // Comes before the judgement, so if both are set the learner reads about the keys just played.
    // spokenResult() relies on this order.
    if (shown.keysMadeNoChord) {
        return tr("The keys %1 make no chord of these kinds: play a chord to answer.")
            .arg(qs(namesOfKeys(*shown.keysMadeNoChord, naming_())));
    }
    if (shown.judgement) {
        return judgement(shown.asked, *shown.judgement);
    }
    // An answer without a judgement is only repeated back, with no word on whether it was right.
    if (shown.taken) {
        return tr("Answer taken: %1").arg(takenOf(*shown.taken));
    }
    return {};
}

QString PracticeWords::spokenResult(const ResultShown& shown, const QString& verdict) const {
    const QString words = result(shown);
    // The verdict is spoken first only when the words after it are a judgement; a notice about
    // keys that make no chord goes without one.
    return shown.judgement && !shown.keysMadeNoChord ? tr("%1. %2").arg(verdict, words) : words;
}

QString PracticeWords::summary(const TestSummary& summary) {
    return tr("%1 of %2 right").arg(summary.right).arg(kTestLength);
}

// Two lines, the chord over the answer, so that a long pair fits the results' share.
QString PracticeWords::missed(const TestAnswer& answer) const {
    // One arg() call fills all three places at once, so nothing inside a name can be taken for a
    // place marker.
    return tr("%1 (%2),\nyour answer: %3")
        .arg(nameOf(answer.question), notesOf(answer.question), answerOf(answer.judgement));
}

// "Gm7: G Bb D F", with the other name of the same notes where one was given, and after a
// wrong answer what was answered.
QString PracticeWords::judgement(const Question& asked, const Judgement& judgement) const {
    QString words = tr("%1: %2").arg(nameOf(asked), notesOf(asked));
    if (const std::optional<Chord>& alike = judgement.sameNotesAs) {
        // The table is indexed by inversion, so its rows must keep that order; at() throws if the
        // index is beyond them. The other chord is named by root and kind alone, as the sentence
        // itself states the inversion.
        words = practiceText(practice_window::kSameNotesAs.at(indexOf(alike->inversion)))
                    .arg(words, nameOf({alike->root, alike->kind}));
    }
    if (!judgement.right) {
        // Wraps the words built so far: Gm7 answered with G gives "It was Gm7: G Bb D F. Your
        // answer: G (G B D)".
        words = tr("It was %1. Your answer: %2").arg(words, answerOf(judgement));
    }
    return words;
}

QString PracticeWords::nameOf(const Chord& chord) const {
    return qs(chordName(chord, true, naming_()));
}

QString PracticeWords::notesOf(const Chord& chord) const {
    return qs(chordNotes(chord, true, naming_()));
}

// The chord answered with its notes, "G (G B D)"; keys that make no chord say so, with
// their names: "no chord (G)".
QString PracticeWords::answerOf(const Judgement& judgement) const {
    if (judgement.answeredKeys.empty()) {
        return practiceText(kNoKeys);
    }
    const QString answer = qs(answerText(judgement, naming_()));
    return judgement.answered ? tr("%1 (%2)").arg(answer, notesOf(*judgement.answered))
                              : tr("no chord (%1)").arg(answer);
}

QString PracticeWords::takenOf(const TakenAnswer& taken) const {
    if (const auto* kind = std::get_if<ChordKind>(&taken)) {
        return kindText(*kind);
    }
    if (const auto* inversion = std::get_if<Inversion>(&taken)) {
        return inversionText(*inversion);
    }
    // Only a judgement is left here. A further alternative in TakenAnswer needs its own branch
    // above, or std::get throws.
    return answerOf(std::get<Judgement>(taken));
}

} // namespace tonalith
