/*
 * Turns a practice session into plain values for a window to draw. The public methods pass the
 * learner's actions to the session through act(), and show() rebuilds display_ part by part from
 * what the session then holds. takeNotice() comes last and turns changes into one-time requests to
 * play a chord or move the attention, each marked with a rising serial number. What has been
 * noticed is remembered in questionShown_, judgementShown_ and summaryShown_, so showing the same
 * state again requests nothing new.
 */
#include "practice/PracticeDisplay.h"

#include <algorithm>

namespace tonalith::practice {

namespace {

bool names(Exercise exercise) {
    return exercise == Exercise::HearAndName || exercise == Exercise::ReadAndName;
}

// The exercises that write the question's chord while it is asked.
bool reads(Exercise exercise) {
    return exercise == Exercise::ReadAndName || exercise == Exercise::NameTheInversion;
}

PromptKind promptOf(Exercise exercise) {
    switch (exercise) {
    case Exercise::HearAndName:
        return PromptKind::Hear;
    case Exercise::ReadAndName:
        return PromptKind::Read;
    case Exercise::BuildTheChord:
        return PromptKind::Build;
    case Exercise::NameTheInversion:
        return PromptKind::NameTheInversion;
    }
    return PromptKind::Hear;
}

// Nothing is asked any more: a test's summary or the end of today's review.
bool over(Phase phase) {
    return phase == Phase::TestOver || phase == Phase::ReviewOver;
}

// Where the answer to a new question starts.
Attention startOf(Exercise exercise) {
    switch (exercise) {
    case Exercise::HearAndName:
        return Attention::PlayAgain;
    case Exercise::ReadAndName:
        return Attention::FirstRoot;
    case Exercise::BuildTheChord:
        return Attention::Keyboard;
    case Exercise::NameTheInversion:
        return Attention::FirstInversion;
    }
    return Attention::None;
}

// A wrong answer's keys, to stand beside the chord's: the keys built, each where it was
// built, or the chord named voiced as the chord shown is, from its bass up. Its pitch
// classes in every octave would mark more keys than either chord sounds.
KeySet keysAnswered(const Judgement& judgement) {
    if (judgement.right) {
        return {};
    }
    // Keys built go first, so they are shown whether or not they form a chord.
    if (!judgement.keysBuilt.empty()) {
        return judgement.keysBuilt;
    }
    return judgement.answered ? keysFromBass(*judgement.answered) : KeySet{};
}

// The chord with its keys marked and, where they differ, the keys answered beside them.
DrawingsShown chordShown(const Question& question, const KeySet& compared, bool marked) {
    return {.staff = spellChord(question),
            .marks = marked ? marksOf(choiceOf(question)) : NotationMarks{},
            .compared = compared,
            .keys = marked ? keysFromBass(question) : KeySet{}};
}

} // namespace

PracticeScreen::PracticeScreen(std::uint32_t seed, const SoundState& sound) : practice_(seed) {
    // The sound is told first, so that a session known to have no sound is already in "Read and
    // Name" when show() fills the display.
    setSound(sound);
    show();
}

void PracticeScreen::chooseExercise(Exercise exercise) {
    act([exercise](Practice& session) { session.chooseExercise(exercise); });
}

void PracticeScreen::chooseLevel(Level level) {
    act([level](Practice& session) { session.chooseLevel(level); });
}

void PracticeScreen::chooseRoots(RootRange roots) {
    act([roots](Practice& session) { session.chooseRoots(roots); });
}

void PracticeScreen::choosePositions(Positions positions) {
    act([positions](Practice& session) { session.choosePositions(positions); });
}

void PracticeScreen::answerKind(ChordKind kind) {
    act([kind](Practice& session) { session.answerKind(kind); });
}

void PracticeScreen::answerRoot(PitchClass root) {
    act([root](Practice& session) { session.answerRoot(root); });
}

void PracticeScreen::answerInversion(Inversion inversion) {
    act([inversion](Practice& session) { session.answerInversion(inversion); });
}

void PracticeScreen::toggleKey(int key) {
    act([key](Practice& session) { session.toggleKey(key); });
}

void PracticeScreen::check() {
    act([](Practice& session) { session.check(); });
}

void PracticeScreen::next() {
    act([](Practice& session) { session.next(); });
}

void PracticeScreen::startTest() {
    act([](Practice& session) { session.startTest(); });
}

void PracticeScreen::review(ReviewPlan plan) {
    nextDue_ = plan.nextDue;
    // A review with nothing to ask goes straight to ReviewOver without the new question that
    // clears summaryShown_, so after an earlier summary its end would go unnoticed if the flag
    // were not cleared here.
    summaryShown_ = false;
    act([&plan, this](Practice& session) {
        session.review(std::move(plan.questions));
        // Read after review() has asked its first question, so that only later asks raise the
        // count above it.
        reviewStartedAt_ = session.questionsAsked();
    });
}

void PracticeScreen::setNextReview(std::optional<std::chrono::local_days> day) {
    nextDue_ = day;
    showReview();
}

void PracticeScreen::stopTest() {
    bool stopped = false;
    act([&stopped](Practice& session) { stopped = session.stopTest(); });
    // Whether a test was running is known only from the session's reply, so the flag is set after
    // act() and the display is built once more to carry it.
    if (stopped) {
        testStopped_ = true;
        show();
        attend(Attention::Result);
    }
}

KeysAnswer PracticeScreen::answerWithKeys(const KeySet& played) {
    KeysAnswer answer = KeysAnswer::NotAsked;
    act([&](Practice& session) { answer = session.answerWithKeys(played); });
    // Only the naming exercises tell the learner that the keys formed no chord. show() hands the
    // keys to the result and takeNotice() then clears them, so the message is gone at the next
    // show().
    if (answer == KeysAnswer::NoChord && names(practice_.exercise())) {
        keysMadeNoChord_ = played;
        show();
        attend(Attention::Result);
    }
    return answer;
}

void PracticeScreen::playQuestion(bool noteByNote) {
    // After a test or a review the session still holds its last question, which is no longer there
    // to be heard.
    if (!over(practice_.phase())) {
        request(practice_.question(), noteByNote);
    }
}

void PracticeScreen::playAnswer() {
    if (practice_.phase() == Phase::Answered && practice_.judgement()->answered) {
        request(*practice_.judgement()->answered);
    }
}

void PracticeScreen::chooseMissed(int row) {
    const std::optional<TestSummary>& summary = practice_.testSummary();
    // The row comes from the caller, so it is checked against the missed answers: with three
    // missed, 0 to 2 are taken and other rows are ignored.
    if (!summary || practice_.phase() != Phase::TestOver || row < 0 ||
        row >= static_cast<int>(summary->missed.size())) {
        return;
    }
    missedShown_ = row;
    // Only the drawings depend on the row, so nothing else is rebuilt and no notice is taken.
    showDrawings();
    request(summary->missed.at(static_cast<std::size_t>(row)).question);
}

// Only the first news of the sound can move the session: what is practised when sound
// goes later stays as the learner chose it.
void PracticeScreen::setSound(const SoundState& sound) {
    const auto* off = std::get_if<SoundUnavailable>(&sound);
    // When sound goes from unknown to available to unavailable, the second state is the first news
    // and the third changes no exercise; unavailable straight after unknown is first news and may
    // change it.
    const bool firstNews = !soundKnown_ && !std::holds_alternative<SoundUnknown>(sound);
    soundKnown_ = soundKnown_ || firstNews;
    display_.soundOff = off != nullptr ? std::optional{off->reason} : std::nullopt;
    if (firstNews && off != nullptr && practice_.exercise() == Exercise::HearAndName &&
        !practice_.testing()) {
        act([](Practice& session) { session.chooseExercise(Exercise::ReadAndName); });
    }
    // Worked out after the possible change of exercise. Without sound, "Hear and Name" is offered
    // only if it is the current exercise, so a choice in use is not withdrawn.
    display_.choices.hearingOffered =
        off == nullptr || practice_.exercise() == Exercise::HearAndName;
}

void PracticeScreen::setVisible(bool visible) {
    visible_ = visible;
    if (visible && !opened_) {
        opened_ = true;
        // The first question was noticed while the window was not yet visible and so was not
        // played; its chord is requested here instead. opened_ keeps a window that is hidden and
        // shown again from repeating it.
        if (practice_.phase() == Phase::Asking && practice_.exercise() == Exercise::HearAndName) {
            request(practice_.question());
        }
    }
}

void PracticeScreen::show() {
    const Phase phase = practice_.phase();
    const bool testing = practice_.testing();
    display_.startTestShown = !testing && !practice_.reviewing();
    display_.stopTestShown = testing;
    display_.nextEnabled = phase != Phase::Asking && phase != Phase::ReviewOver;
    display_.testQuestion = testing ? std::optional{practice_.testQuestionNumber()} : std::nullopt;
    display_.summary = practice_.testSummary();
    display_.verdict = phase == Phase::Answered && !testing
                           ? std::optional{practice_.judgement()->right}
                           : std::nullopt;
    showChoices();
    showPrompt();
    showDrawings();
    showAnswers();
    showSoundButtons();
    showResult();
    showStatistics();
    showReview();
    // This follows showAnswers(), whose check fields it reads. Next and Check do not compete: next
    // is disabled while a question waits, and check is enabled only then.
    display_.enter = display_.nextEnabled ? EnterPresses::Next
                     : display_.answers.checkShown && display_.answers.checkEnabled
                         ? EnterPresses::Check
                         : EnterPresses::Nothing;
    // Comes last because it clears keysMadeNoChord_, which showResult() still needs.
    takeNotice();
}

void PracticeScreen::showChoices() {
    ChoicesShown& choices = display_.choices;
    choices.exercise = practice_.exercise();
    choices.level = practice_.level();
    choices.roots = practice_.roots();
    choices.positions = practice_.positions();
    choices.enabled = !practice_.testing();
    choices.reviewing = practice_.reviewing();
    // "Name the Inversion" asks inversions whatever the positions chosen, so the choice would have
    // no effect there. In a review the exercise follows the question asked, and the choice stays
    // open throughout.
    choices.positionsEnabled =
        choices.enabled && (choices.reviewing || choices.exercise != Exercise::NameTheInversion);
}

void PracticeScreen::showPrompt() {
    const Exercise exercise = practice_.exercise();
    const Question& asked = practice_.question();
    const Phase phase = practice_.phase();
    // For "Name the Inversion" the chord is rebuilt from root and kind alone, since its inversion
    // is the answer and would be given away.
    display_.prompt = {
        .kind = phase == Phase::TestOver     ? PromptKind::TestOver
                : phase == Phase::ReviewOver ? PromptKind::ReviewOver
                                             : promptOf(exercise),
        .chord = exercise == Exercise::NameTheInversion ? Chord{asked.root, asked.kind} : asked,
        .buildHint = exercise == Exercise::BuildTheChord};
}

void PracticeScreen::showDrawings() {
    const Question& asked = practice_.question();
    const Exercise exercise = practice_.exercise();
    switch (practice_.phase()) {
    case Phase::ReviewOver:
        display_.drawings = {};
        break;
    case Phase::TestOver:
        if (missedShown_) {
            const TestAnswer& missed =
                practice_.testSummary()->missed.at(static_cast<std::size_t>(*missedShown_));
            display_.drawings = chordShown(missed.question, keysAnswered(missed.judgement), true);
        } else {
            display_.drawings = {};
        }
        break;
    case Phase::Answered: {
        const Judgement& judgement = *practice_.judgement();
        display_.drawings = chordShown(asked, keysAnswered(judgement), true);
        break;
    }
    case Phase::Asking:
        // The reading exercises get the staff without marks or keys, which would help with the
        // answer. The others show the keys built so far: none in "Hear and Name", where
        // toggleKey() ignores them and ask() has emptied the set.
        display_.drawings = reads(exercise)
                                ? chordShown(asked, {}, false)
                                : DrawingsShown{.marks = marksOfKeys(practice_.builtKeys()),
                                                .keys = practice_.keysBuilt()};
        break;
    }
}

void PracticeScreen::showAnswers() {
    const Exercise exercise = practice_.exercise();
    const Phase phase = practice_.phase();
    const bool nothingAsked = over(phase);
    AnswersShown& answers = display_.answers;
    answers.kindsShown = names(exercise);
    answers.rootsShown = exercise == Exercise::ReadAndName;
    answers.inversionsShown = exercise == Exercise::NameTheInversion;
    answers.kinds = byFamily(practice_.kinds());
    // What is offered depends on the chord asked, not on the level: a triad has three tones and so
    // no third inversion, while a seventh chord has one.
    for (std::size_t i = 0; i < kAllInversions.size(); ++i) {
        answers.inversionsOffered.at(i) =
            hasInversion(practice_.question().kind, kAllInversions.at(i));
    }
    answers.enabled = phase == Phase::Asking;
    // When a test ends the session keeps the last choice until the next question is asked, so it
    // is left out here.
    answers.chosenKind = nothingAsked ? std::nullopt : practice_.chosenKind();
    answers.chosenRoot = nothingAsked ? std::nullopt : practice_.chosenRoot();
    answers.chosenInversion = nothingAsked ? std::nullopt : practice_.chosenInversion();
    answers.checkShown = exercise == Exercise::BuildTheChord;
    // These match the conditions in Practice::check(), so the button is not enabled where pressing
    // it would do nothing.
    answers.checkEnabled = answers.enabled && !practice_.builtKeys().empty();
}

// The question's chord is heard again in "Hear and Name" and "Name the Inversion", which
// play it as they ask, and in "Read and Name" once answered; after a wrong answer the chord
// answered is heard beside it.
void PracticeScreen::showSoundButtons() {
    const Exercise exercise = practice_.exercise();
    const Phase phase = practice_.phase();
    const bool hearing = exercise == Exercise::HearAndName && !over(phase);
    const bool answered = phase == Phase::Answered;
    // After a wrong answer that holds a chord, "Read and Name" has playAgain and playAnswer on and
    // playNotes off; "Hear and Name" has all three on.
    const bool wrong = answered && !practice_.judgement()->right &&
                       practice_.judgement()->answered.has_value() &&
                       exercise != Exercise::BuildTheChord;
    const bool namingInversion = exercise == Exercise::NameTheInversion && !over(phase);
    display_.soundButtons = {.playAgain =
                                 hearing || namingInversion || (answered && reads(exercise)),
                             .playNotes = hearing,
                             .playAnswer = wrong};
}

// In a test nothing is judged until the end; each answer is only acknowledged, by the
// kind alone where only the kind is asked, by the inversion where only it is.
void PracticeScreen::showResult() {
    ResultShown& result = display_.result;
    result = {.asked = practice_.question()};
    if (practice_.phase() == Phase::Answered) {
        result.judgement = practice_.judgement();
    } else if (const TestAnswer* answered = practice_.lastTestAnswer();
               answered != nullptr && practice_.phase() == Phase::Asking) {
        const Chord& named = *answered->judgement.answered;
        switch (practice_.exercise()) {
        case Exercise::HearAndName:
            result.taken = named.kind;
            break;
        case Exercise::NameTheInversion:
            result.taken = named.inversion;
            break;
        default:
            result.taken = answered->judgement;
            break;
        }
    }
    // This message takes the place of the acknowledgement of the test's previous answer, so that
    // only one of them stands.
    if (keysMadeNoChord_) {
        result.taken.reset();
        result.keysMadeNoChord = keysMadeNoChord_;
    }
    result.testStopped = testStopped_;
}

// The tables show the level's kinds; a wrong root only where roots are answered, no chord
// only where keys are built; the inversions when they are practised; what each inversion
// was named as only in "Name the Inversion", where the kinds' confusions have nothing to
// say. What they show changes with the choices, not with an answer, so that an answer
// never moves the window's parts.
void PracticeScreen::showStatistics() {
    constexpr std::size_t kMostFrequent = 5;
    StatisticsShown& shown = display_.statistics;
    const Exercise exercise = practice_.exercise();
    const Statistics& statistics = practice_.statistics();
    shown.exercise = exercise;
    shown.level = practice_.level();
    shown.figures = statistics.of(exercise, shown.level);
    shown.exerciseTotal = statistics.of(exercise).total();
    shown.all = statistics.all().total();
    shown.kinds = practice_.kinds();
    // shown lives on from one show() to the next, so the old columns have to go before new ones
    // are added.
    shown.answerColumns.clear();
    for (const ChordKind kind : shown.kinds) {
        shown.answerColumns.push_back(indexOf(kind));
    }
    if (exercise == Exercise::ReadAndName || exercise == Exercise::BuildTheChord) {
        shown.answerColumns.push_back(Figures::kWrongRootColumn);
    }
    if (exercise == Exercise::BuildTheChord) {
        shown.answerColumns.push_back(Figures::kNoChordColumn);
    }
    shown.frequent = frequentConfusions(shown.figures, shown.kinds, kMostFrequent);
    const bool naming = exercise == Exercise::NameTheInversion;
    shown.inversionsNamed = naming;
    shown.inversionTable = naming || practice_.positions() == Positions::WithInversions;
    shown.confusions = !naming;
}

void PracticeScreen::showReview() {
    if (!practice_.reviewing()) {
        display_.review.reset();
        return;
    }
    const Phase phase = practice_.phase();
    // If the count was 12 when the review began, an empty list of questions leaves it at 12 in
    // ReviewOver, so asked is false. After a single question answered right, next() raises it to
    // 13, and asked stays true once the review is over.
    display_.review = ReviewShown{.dueLeft = practice_.reviewDueLeft(),
                                  .asked = practice_.questionsAsked() > reviewStartedAt_ ||
                                           phase != Phase::ReviewOver,
                                  .over = phase == Phase::ReviewOver,
                                  .nextDue = nextDue_};
}

// What has just happened is heard and takes the attention once: a new question, a
// judgement, a test's end.
void PracticeScreen::takeNotice() {
    const Phase phase = practice_.phase();
    // The count is compared rather than the question, so that a chord asked twice running still
    // counts as new. In a test each answer leads straight to the next question, so this branch
    // serves and Answered is not reached.
    if (phase == Phase::Asking && practice_.questionsAsked() != questionShown_) {
        questionShown_ = practice_.questionsAsked();
        judgementShown_ = false;
        summaryShown_ = false;
        startQuestion();
    } else if (phase == Phase::Answered && !judgementShown_) {
        judgementShown_ = true;
        // The question's chord is played after each judged answer, also in the exercises that were
        // silent while asking.
        request(practice_.question());
        attend(Attention::Next);
    } else if (phase == Phase::TestOver && !summaryShown_) {
        summaryShown_ = true;
        attend(Attention::Summary);
    } else if (phase == Phase::ReviewOver && !summaryShown_) {
        // The end of a review shares summaryShown_ with a test's summary; a new question clears it
        // for both.
        summaryShown_ = true;
        attend(Attention::ReviewOver);
    }
    keysMadeNoChord_.reset();
}

// The first question is heard as the window opens, not while it is made.
void PracticeScreen::startQuestion() {
    const Exercise exercise = practice_.exercise();
    if (visible_ && (exercise == Exercise::HearAndName || exercise == Exercise::NameTheInversion)) {
        request(practice_.question());
    }
    attend(startOf(exercise));
}

void PracticeScreen::request(const Chord& chord, bool noteByNote) {
    // The serial tells a repeated request from an old one: asking for the same chord again takes
    // it from 4 to 5, though the rest is unchanged. The right side is built from the old serial
    // before the value is replaced.
    display_.play = {.serial = display_.play.serial + 1, .chord = chord, .noteByNote = noteByNote};
}

void PracticeScreen::attend(Attention target) {
    display_.attention = {.serial = display_.attention.serial + 1, .target = target};
}

} // namespace tonalith::practice
