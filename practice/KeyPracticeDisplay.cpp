/*
 * Turns the session's state into the display. Each action runs on the session through act, and
 * show then recomputes the choices, question, answers and statistics from scratch. Sounds and
 * focus are events rather than state, so takeNotice compares what the session holds with what was
 * already announced and raises a request once for each change. A request counts as new by its
 * serial number, not by its content.
 */
#include "practice/KeyPracticeDisplay.h"

#include "harmony/KeyStudy.h"

#include <algorithm>

namespace tonalith::practice {

namespace {

// Any state but SoundUnavailable counts as working, so a state not yet settled does not turn
// hearing off.
bool soundWorks(const SoundState& sound) {
    return !std::holds_alternative<SoundUnavailable>(sound);
}

GrandStaffDisplay engraved(const Key& key, const std::vector<FourPartChord>& parts) {
    std::vector<FourVoiceChord> voiced;
    for (const FourPartChord& chord : parts) {
        FourVoiceChord pitches;
        // The transform writes without a bounds check, so FourVoiceChord must have room for every
        // note of the chord.
        std::ranges::transform(chord.notes, pitches.begin(), writtenPitchOf);
        voiced.push_back(pitches);
    }
    return engraveGrandStaff(key.signatureCount(), voiced);
}

void addPitches(std::vector<ChordPitches>& chords, const std::vector<FourPartChord>& parts) {
    for (const FourPartChord& chord : parts) {
        chords.push_back(pitchesOf(chord));
    }
}

} // namespace

// The session already holds its first question here, numbered 1 against a questionShown_ of 0, so
// this show writes its parts. The screen starts hidden, so the question is not played.
KeyPracticeScreen::KeyPracticeScreen(std::uint32_t seed, const SoundState& sound)
    : practice_(seed), sound_(soundWorks(sound)) {
    show();
}

void KeyPracticeScreen::chooseExercise(KeyExercise exercise) {
    act([exercise](KeyPractice& practice) { practice.chooseExercise(exercise); });
}

void KeyPracticeScreen::chooseLevel(KeyLevel level) {
    act([level](KeyPractice& practice) { practice.chooseLevel(level); });
}

void KeyPracticeScreen::chooseRange(KeyRange range) {
    act([range](KeyPractice& practice) { practice.chooseRange(range); });
}

void KeyPracticeScreen::chooseKey(const Key& key) {
    act([&key](KeyPractice& practice) { practice.chooseKey(key); });
}

void KeyPracticeScreen::chooseReading(bool reading) {
    act([reading](KeyPractice& practice) { practice.chooseReading(reading); });
}

void KeyPracticeScreen::answerNumeral(const RomanNumeral& numeral) {
    act([&numeral](KeyPractice& practice) { practice.answerNumeral(numeral); });
}

void KeyPracticeScreen::answerCadence(ProgressionKind cadence) {
    act([cadence](KeyPractice& practice) { practice.answerCadence(cadence); });
}

KeysAnswer KeyPracticeScreen::answerWithKeys(const KeySet& played) {
    KeysAnswer taken = KeysAnswer::NotAsked;
    // act runs the action before it returns, so taken is set by the time it is read.
    act([&](KeyPractice& practice) { taken = practice.answerWithKeys(played); });
    return taken;
}

void KeyPracticeScreen::next() {
    act([](KeyPractice& practice) { practice.next(); });
}

void KeyPracticeScreen::startTest() {
    act([](KeyPractice& practice) { practice.startTest(); });
}

void KeyPracticeScreen::stopTest() {
    act([](KeyPractice& practice) { practice.stopTest(); });
}

// Asks for the sound directly, without show, as nothing else in the display changes.
void KeyPracticeScreen::playAgain() {
    if (display_.playAgainShown) {
        request(true);
    }
}

void KeyPracticeScreen::setSound(const SoundState& sound) {
    sound_ = soundWorks(sound);
    show();
}

// A question noticed while the screen was hidden is not played when it appears; it can still be
// heard through playAgain.
void KeyPracticeScreen::setVisible(bool visible) {
    visible_ = visible;
    show();
}

// Only a degree can be read by choice; the other exercises are heard whenever there is sound.
bool KeyPracticeScreen::hearing() const {
    const bool readingDegree =
        practice_.exercise() == KeyExercise::NameTheDegree && practice_.reading();
    return sound_ && !readingDegree;
}

// The parts are written again only for a new question, and before the steps that engrave or play
// them. takeNotice must come last: it updates questionShown_, which the first test here depends
// on.
void KeyPracticeScreen::show() {
    if (practice_.questionsAsked() != questionShown_) {
        parts_ = partsOf(practice_.exercise(), practice_.question());
    }
    showChoices();
    showQuestion();
    showAnswers();
    showStatistics();
    takeNotice();
}

void KeyPracticeScreen::showChoices() {
    KeyChoicesShown& choices = display_.choices;
    choices.exercise = practice_.exercise();
    choices.level = practice_.level();
    choices.range = practice_.range();
    choices.key = practice_.chosenKey();
    // Without sound reading is shown as chosen, but the session's own setting is untouched, so the
    // user's choice returns with the sound.
    choices.reading = practice_.reading() || !sound_;
    choices.enabled = !practice_.testing();
    choices.keyEnabled = choices.enabled && practice_.range() == KeyRange::OneKey;
    choices.readingOffered =
        choices.enabled && sound_ && practice_.exercise() == KeyExercise::NameTheDegree;
}

void KeyPracticeScreen::showQuestion() {
    const Phase phase = practice_.phase();
    if (phase == Phase::TestOver) {
        display_.prompt = KeyPrompt::TestOver;
    } else if (practice_.exercise() == KeyExercise::NameTheCadence) {
        display_.prompt = hearing() ? KeyPrompt::HearCadence : KeyPrompt::ReadCadence;
    } else if (practice_.exercise() == KeyExercise::HearTheProgression) {
        display_.prompt = hearing() ? KeyPrompt::HearProgression : KeyPrompt::ReadProgression;
    } else {
        display_.prompt = hearing() ? KeyPrompt::HearDegree : KeyPrompt::ReadDegree;
    }
    display_.key = practice_.question().key;
    const bool judged = phase == Phase::Answered;
    // Within a test the phase goes from one question straight to the next and never to Answered,
    // so there the staff appears only for questions that are read. With no parts written it stays
    // empty.
    const bool staffShown = phase != Phase::TestOver && (judged || !hearing());
    display_.staff =
        staffShown && parts_ ? std::optional(engraved(display_.key, parts_->asked)) : std::nullopt;
    display_.playAgainShown = hearing() && phase != Phase::TestOver;
    display_.testQuestion =
        practice_.testing() ? std::optional(practice_.testQuestionNumber()) : std::nullopt;
    display_.startTestShown = !practice_.testing();
    display_.stopTestShown = practice_.testing();
    // Also enabled once a test is over, where next returns to ordinary practice.
    display_.nextEnabled = phase != Phase::Asking;
    display_.verdict =
        practice_.judgement() ? std::optional(practice_.judgement()->right) : std::nullopt;
    display_.judged =
        practice_.judgement()
            ? std::optional(KeyTestAnswer{practice_.question(), *practice_.judgement()})
            : std::nullopt;
    display_.summary = practice_.testSummary();
}

void KeyPracticeScreen::showAnswers() {
    KeyAnswersShown& answers = display_.answers;
    // True for a judged question too: its answers stay in view but disabled, until next.
    const bool asking = practice_.phase() != Phase::TestOver;
    const bool cadences = practice_.exercise() == KeyExercise::NameTheCadence;
    answers.numeralsShown = asking && !cadences;
    answers.cadencesShown = asking && cadences;
    answers.enabled = practice_.phase() == Phase::Asking;
    answers.numerals = practice_.numeralsOffered();
    // The judgement's numerals replace those named as soon as there is one.
    answers.named =
        practice_.judgement() ? practice_.judgement()->numerals : practice_.numeralsNamed();
    const bool progression = practice_.exercise() == KeyExercise::HearTheProgression;
    // The count of numerals named is also the index of the next place: with two named, 2 marks the
    // third chord.
    answers.current = progression && answers.enabled
                          ? std::optional(practice_.numeralsNamed().size())
                          : std::nullopt;
}

void KeyPracticeScreen::showStatistics() {
    constexpr std::size_t kMostFrequent = 5;
    KeyStatisticsShown& shown = display_.statistics;
    shown.exercise = practice_.exercise();
    shown.level = practice_.level();
    // Reads the exercise and level just stored, so the figures always match the labels shown with
    // them.
    shown.figures = practice_.statistics().of(shown.exercise, shown.level);
    shown.exerciseTotal = practice_.statistics().of(shown.exercise).total();
    shown.numerals = shown.figures.numeralsAsked();
    shown.answerColumns = shown.figures.numeralsAskedOrNamed();
    shown.cadenceTable = shown.exercise == KeyExercise::NameTheCadence;
    shown.frequent = shown.cadenceTable ? std::vector<NumeralMistake>{}
                                        : shown.figures.frequentMistakes(kMostFrequent);
}

// The flags keep a judgement or a summary from being announced again when show runs for another
// reason, such as a change of sound. A new question clears both. An answer in a test that brings
// the next question leaves no judgement behind, so only the new question is announced.
void KeyPracticeScreen::takeNotice() {
    if (practice_.questionsAsked() != questionShown_) {
        questionShown_ = practice_.questionsAsked();
        judgementShown_ = false;
        summaryShown_ = false;
        if (visible_ && hearing() && practice_.phase() == Phase::Asking) {
            request(true);
        }
        if (practice_.phase() == Phase::Asking) {
            const bool cadences = practice_.exercise() == KeyExercise::NameTheCadence;
            attend(cadences ? KeyAttention::FirstCadence : KeyAttention::FirstNumeral);
        }
    }
    if (practice_.judgement() && !judgementShown_) {
        judgementShown_ = true;
        // Tests sound_ rather than hearing(), so a degree that was read is heard once it is
        // judged. The key is not set again: only the chords asked are played.
        if (sound_) {
            request(false);
        }
        attend(KeyAttention::Next);
    }
    if (practice_.phase() == Phase::TestOver && !summaryShown_) {
        summaryShown_ = true;
        attend(KeyAttention::Summary);
    }
}

// With no parts nothing is requested and the serial number stays as it is. Otherwise the request
// is built whole, the setting before the chords asked, and then replaces the old one.
void KeyPracticeScreen::request(bool withSetting) {
    if (!parts_) {
        return;
    }
    KeyPlayRequest play{display_.play.serial + 1, {}};
    if (withSetting) {
        addPitches(play.chords, parts_->setting);
    }
    addPitches(play.chords, parts_->asked);
    display_.play = std::move(play);
}

void KeyPracticeScreen::attend(KeyAttention target) {
    // The number rises even for the same target, so focus can be asked for again: two numeral
    // questions in a row give, say, 4 and then 5, both for FirstNumeral.
    display_.attention = {display_.attention.serial + 1, target};
}

} // namespace tonalith::practice
