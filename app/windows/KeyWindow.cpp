/*
 * Shows a key's chords and progressions and plays them, keeping what is chosen and what is
 * sounding in study_ rather than in the widgets. An action by the learner changes the study first;
 * showStudy then redraws the window from the study's display. Sound leaves by the playRequested
 * signal, which the constructor connects to the player. A progression is driven by the timer
 * pace_: playProgression sounds the first chord and starts it, each tick moves the study on by one
 * chord, and the timer has to be stopped wherever the progression ends or is abandoned. Chords
 * held on the MIDI keyboard take a shorter path that rewrites a single label.
 */
#include "app/windows/KeyWindow.h"

#include "app/controls/Controls.h"
#include "app/controls/QtString.h"
#include "app/controls/Translation.h"
#include "app/drawings/GrandStaffView.h"
#include "app/midi/KeyRouter.h"
#include "app/sound/ChordPlayer.h"
#include "app/windows/ShownParts.h"
#include "notation/ChordSpelling.h"
#include "notation/Texts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tonalith {

using key_window::KeyRole;
using key_window::Part;

namespace {

QString harmonyText(std::string_view text) {
    return translated(text, text_context::kHarmony);
}

// Counts on from Chord1, so index 0 gives Chord1 and index 7 gives Chord8. This needs the chord
// roles to be numbered one after another in the enum.
KeyRole chordRole(std::size_t index) {
    return static_cast<KeyRole>(role(KeyRole::Chord1) + static_cast<Role>(index));
}

// In the order fillChoices adds the entries, triads and then sevenths, because the index of the
// entry chosen picks the size from here.
constexpr std::array kSizes = {ChordSize::Triad, ChordSize::Seventh};

} // namespace

// The steps depend on each other: the controls must exist before they are laid out, filled or
// connected, and nameNotes comes last because it fills the list of keys and shows the study for
// the first time. It also calls naming_, so a callable one must be given. Without a KeyRouter the
// window works the same, but no chord played on the keyboard reaches it.
KeyWindow::KeyWindow(ChordPlayer* player, std::function<NoteNaming()> naming, KeyRouter* keys)
    : player_(player), naming_(std::move(naming)) {
    connect(this, &KeyWindow::playRequested, player_, &ChordPlayer::play);
    if (keys != nullptr) {
        connect(keys, &KeyRouter::chordHeld, this, &KeyWindow::takeChordPlayed);
    }
    installShownPartsAccessibility();
    setObjectName(QStringLiteral("frmChordsInKey"));
    setWindowTitle(harmonyText(key_window::kTitle));
    setAccessibleName(windowTitle());
    buildControls();
    arrangeParts();
    fillChoices();
    connectControls();
    nameNotes();
}

KeyWindow::~KeyWindow() = default;

void KeyWindow::buildControls() {
    controls_.emplace(this, key_window::kControls, text_context::kHarmony);
    staff_ = new GrandStaffView(this);
    staff_->setObjectName(QStringLiteral("KeyStaff"));
    // Drawn at the size it was engraved for, sharp, with room for the longest progression.
    staff_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // A QTimer repeats unless told otherwise, so one start paces a whole progression until stop is
    // called.
    pace_ = new QTimer(this);
    pace_->setInterval(kChordMilliseconds);
}

// Goes through the table row by row, so the order of the rows within a part is their order on the
// screen.
void KeyWindow::arrangeParts() {
    auto* choices = new QHBoxLayout;
    auto* chords = new QHBoxLayout;
    auto* progression = new QHBoxLayout;
    auto* words = new QVBoxLayout;
    for (const ControlRow& row : key_window::kControls) {
        QWidget* made = control(static_cast<KeyRole>(row.role));
        // Each Part needs a case in the switch: this starts as null and is used straight after it.
        QBoxLayout* into = nullptr;
        switch (static_cast<Part>(row.part)) {
        case Part::Choices:
            into = choices;
            break;
        case Part::Chords:
            into = chords;
            break;
        case Part::Progression:
            into = progression;
            break;
        case Part::Words:
            into = words;
            break;
        }
        if (row.kind == ControlKind::Choice) {
            auto* label = new QLabel(harmonyText(row.caption), this);
            label->setObjectName(made->objectName() + QStringLiteral("Label"));
            // The buddy makes the caption's Alt shortcut move the focus to the choice, as a label
            // cannot take it up itself.
            label->setBuddy(made);
            into->addWidget(label);
        }
        into->addWidget(made);
    }
    choices->addStretch();
    progression->addStretch();
    // The last chord button is the first to be hidden when a key has fewer chords than there are
    // buttons; see showKeyChords.
    keepPlaceWhenHidden(control(KeyRole::Chord8));
    auto* window = new QVBoxLayout(this);
    window->addLayout(choices);
    window->addLayout(chords);
    window->addLayout(progression);
    window->addWidget(staff_);
    window->addLayout(words);
    window->addStretch();
}

// Only the sizes have fixed names. The keys depend on the note names and the progressions on the
// key, so nameNotes and listProgressions fill those.
void KeyWindow::fillChoices() {
    auto* sizes = control<QComboBox>(KeyRole::Size);
    sizes->addItems({harmonyText(key_window::kTriads), harmonyText(key_window::kSevenths)});
}

void KeyWindow::connectControls() {
    // activated is sent only when the user picks an entry, not when code sets the index. With
    // currentIndexChanged, the setCurrentIndex calls in nameNotes and listProgressions would run
    // these handlers again in the middle of a redraw.
    connect(control<QComboBox>(KeyRole::Key), &QComboBox::activated, this, [this](int index) {
        // The index counts in the order of allKeys(), the order in which nameNotes adds the
        // entries; the two must stay alike.
        study_.chooseKey(allKeys()[static_cast<std::size_t>(index)]);
        // Stopped here so that no tick left from the old progression moves the newly chosen study
        // on.
        pace_->stop();
        showStudy();
    });
    connect(control<QComboBox>(KeyRole::Size), &QComboBox::activated, this, [this](int index) {
        study_.chooseSize(kSizes.at(static_cast<std::size_t>(index)));
        pace_->stop();
        showStudy();
    });
    connect(control<QComboBox>(KeyRole::Progression), &QComboBox::activated, this,
            [this](int index) {
                study_.chooseProgression(allProgressions()[static_cast<std::size_t>(index)].kind);
                pace_->stop();
                showStudy();
            });
    for (std::size_t chord = 0; chord < key_window::kMostKeyChords; ++chord) {
        connect(control<QPushButton>(chordRole(chord)), &QPushButton::clicked, this,
                [this, chord] { playKeyChord(chord); });
    }
    connect(control<QPushButton>(KeyRole::PlayProgression), &QPushButton::clicked, this,
            &KeyWindow::playProgression);
    connect(control<QPushButton>(KeyRole::StopProgression), &QPushButton::clicked, this,
            &KeyWindow::stopProgression);
    connect(pace_, &QTimer::timeout, this, &KeyWindow::playNextChord);
}

// The keys and the progressions are named in the learner's note names.
void KeyWindow::nameNotes() {
    staff_->nameNotes(naming_());
    auto* keys = control<QComboBox>(KeyRole::Key);
    // On the first call, from the constructor, the list is still empty and its index is -1; that
    // becomes 0, the first key. Later the index must be read before clear, which loses it.
    const int chosenKey = std::max(keys->currentIndex(), 0);
    keys->clear();
    for (const Key& key : allKeys()) {
        keys->addItem(keyName(key));
    }
    keys->setCurrentIndex(chosenKey);
    showStudy();
}

// Safe to call after any change, as it only reads the study. Play and Stop are shown by turns: a
// chord sounding hides the one and shows the other.
void KeyWindow::showStudy() {
    const KeyStudyDisplay& shown = study_.display();
    listProgressions();
    showKeyChords();
    showProgression();
    showPlayed();
    staff_->showProgression(shown.staff);
    const bool sounding = shown.sounding.has_value();
    control(KeyRole::PlayProgression)->setVisible(!sounding);
    control(KeyRole::StopProgression)->setVisible(sounding);
}

// Each of the key's chords: its numeral, its symbol and its notes, spelled in the key.
void KeyWindow::showKeyChords() {
    const std::vector<ChordInKey>& chords = study_.display().keyChords;
    // Runs over the buttons, not the chords, so that those left over are hidden: with seven
    // chords, indexes 0 to 6 are shown and index 7 is hidden and skipped before chords.at could
    // throw.
    for (std::size_t index = 0; index < key_window::kMostKeyChords; ++index) {
        auto* button = control<QPushButton>(chordRole(index));
        button->setVisible(index < chords.size());
        if (index >= chords.size()) {
            continue;
        }
        const ChordInKey& chord = chords.at(index);
        button->setText(QStringLiteral("%1\n%2\n%3")
                            .arg(qs(numeralText(chord.numeral, Lettering::Printed)),
                                 symbolOf(chord), notesOf(chord)));
        // Three lines, each read whole: the row widens the window rather than cut a name.
        button->setMinimumSize(0, 0);
        // Taken from the new text each time, so the button can also become narrower again when the
        // names get shorter.
        button->setMinimumSize(button->sizeHint());
        // Typed, as a screen reader spells out what it cannot say as a sign.
        button->setAccessibleName(tr("%1, %2: %3")
                                      .arg(qs(numeralText(chord.numeral)),
                                           symbolOf(chord, Lettering::Typed),
                                           notesOf(chord, Lettering::Typed)));
        button->setToolTip(tr("Plays %1").arg(symbolOf(chord)));
    }
}

// The progressions as the key has them: "I–IV–V–I", "Authentic cadence (V–I)" in a major
// key, "i–iv–V–i" in a minor one. Written anew only when they change: each change is an
// event for a screen reader.
void KeyWindow::listProgressions() {
    const KeyStudyDisplay& shown = study_.display();
    auto* choice = control<QComboBox>(KeyRole::Progression);
    QStringList names;
    for (const ProgressionRow& row : allProgressions()) {
        const QString numerals = qs(numeralsOf(chordsOf(row.kind, shown.key), Lettering::Printed));
        names << (row.name.empty() ? numerals : tr("%1 (%2)").arg(harmonyText(row.name), numerals));
    }
    // On the first call the list is empty, so this loop does nothing and the names are added below
    // in one go. Afterwards only entries whose text differs are rewritten.
    for (int index = 0; index < choice->count() && index < names.size(); ++index) {
        if (choice->itemText(index) != names.at(index)) {
            choice->setItemText(index, names.at(index));
        }
    }
    if (choice->count() == 0) {
        choice->addItems(names);
    }
    // Uses the progression's own value as its row, which holds only while the values are numbered
    // in the order of allProgressions().
    choice->setCurrentIndex(static_cast<int>(shown.progression));
}

// The progression chosen, chord by chord, the one sounding in brackets.
void KeyWindow::showProgression() {
    const KeyStudyDisplay& shown = study_.display();
    QStringList chords;
    for (std::size_t index = 0; index < shown.progressionChords.size(); ++index) {
        const ChordInKey& chord = shown.progressionChords.at(index);
        const QString named = QStringLiteral("%1 %2").arg(
            qs(numeralText(chord.numeral, Lettering::Printed)), symbolOf(chord));
        // While nothing sounds, sounding is empty and equals no index, so no chord gets brackets.
        chords << (shown.sounding == index ? tr("[%1]").arg(named) : named);
    }
    say(control<QLabel>(KeyRole::ProgressionWords),
        tr("%1: %2").arg(keyName(shown.key), chords.join(QStringLiteral(" – "))));
}

// What the chord played on the keys is in the key, or that it is none of its chords.
void KeyWindow::showPlayed() {
    const KeyStudyDisplay& shown = study_.display();
    QString words = tr("Play a chord on a MIDI keyboard to see what it is in the key");
    // Three cases: nothing played yet leaves the invitation standing, a chord of the key gets its
    // numeral, and any other chord is named by its own symbol.
    if (shown.played && shown.played->inKey) {
        const ChordInKey& inKey = *shown.played->inKey;
        words = tr("%1 in %2: %3")
                    .arg(qs(numeralText(inKey.numeral, Lettering::Printed)), keyName(shown.key),
                         symbolOf(inKey));
    } else if (shown.played) {
        words =
            tr("%1 is not a chord of %2").arg(symbolOf(shown.played->chord), keyName(shown.key));
    }
    say(control<QLabel>(KeyRole::PlayedWords), words);
}

// The progression is ended in both the timer and the study before the single chord is played;
// otherwise the next tick would sound over it.
void KeyWindow::playKeyChord(std::size_t index) {
    pace_->stop();
    study_.stopProgression();
    showStudy();
    play(study_.keyChordPitches(index));
}

void KeyWindow::playProgression() {
    study_.startProgression();
    showStudy();
    // Relies on startProgression having made a chord sound, as the optional is read unchecked. The
    // first chord plays at once and the timer brings the rest: four chords start at about 0, 1200,
    // 2400 and 3600 ms, and silence follows at 4800.
    play(*study_.soundingPitches());
    pace_->start();
    // showStudy has just hidden the Play button, so the focus goes to the button that took its
    // place and a keyboard user can stop at once.
    control(KeyRole::StopProgression)->setFocus();
}

void KeyWindow::playNextChord() {
    study_.nextChord();
    // No pitches after nextChord means that the progression has run out.
    if (const auto pitches = study_.soundingPitches()) {
        play(*pitches);
    } else {
        pace_->stop();
        play({}); // the last chord held its time; then the piano is silent
        control(KeyRole::PlayProgression)->setFocus();
    }
    showStudy();
}

void KeyWindow::stopProgression() {
    pace_->stop();
    study_.stopProgression();
    play({});
    showStudy();
    control(KeyRole::PlayProgression)->setFocus();
}

// A chord that arrives while the window is hidden is dropped, not kept for later. The key and
// progression stay as they are, so only the label is written again.
void KeyWindow::takeChordPlayed(const Chord& chord) {
    if (isVisible()) {
        study_.keysFormed(chord);
        showPlayed();
    }
}

void KeyWindow::play(const ChordPitches& pitches) {
    emit playRequested({.pitches = pitches, .stepMilliseconds = 0});
}

// A window closed stops its progression: nothing plays on behind the learner's back.
void KeyWindow::hideEvent(QHideEvent* event) {
    // Asked first so that hiding a window with no progression running sends no silence to the
    // player and moves no focus.
    if (study_.display().sounding) {
        stopProgression();
    }
    QWidget::hideEvent(event);
}

// As a theory book prints it: "E♭ major", "Mi♭ majeur"; German names a minor key by its
// tonic in lower case: "Es-Dur", "cis-Moll".
QString KeyWindow::keyName(const Key& key) const {
    QString tonic = qs(noteName(key.tonic(), naming_(), Lettering::Printed));
    // The lettering is changed only after the name is formed: "Cis" becomes "cis" in minor and
    // stays "Cis" in major.
    if (naming_() == NoteNaming::German && key.mode() == Mode::Minor) {
        tonic = tonic.toLower();
    }
    return harmonyText(key.mode() == Mode::Major ? key_window::kMajorKey : key_window::kMinorKey)
        .arg(tonic);
}

QString KeyWindow::symbolOf(const ChordInKey& chord, Lettering lettering) const {
    return qs(chordSymbolInKey(chord, naming_(), lettering));
}

QString KeyWindow::notesOf(const ChordInKey& chord, Lettering lettering) const {
    QStringList names;
    for (const auto& tone : chord.tones) {
        // A place in tones may be empty; skipping it keeps a stray space out of the joined names.
        if (tone) {
            names << qs(noteName(*tone, naming_(), lettering));
        }
    }
    return names.join(QLatin1Char(' '));
}

// A chord that is none of the key's, spelled as a theory book spells it.
QString KeyWindow::symbolOf(const Chord& chord) const {
    // The bass is left empty in root position and is otherwise the tone the inversion puts lowest:
    // a B♭7 in first inversion passes B♭ as the root and D as the bass.
    const SpelledTones tones = spelledTones(chord, Spelling::Theory);
    const std::string_view bass =
        chord.inversion == Inversion::Root
            ? std::string_view{}
            : noteName(*tones.at(indexOf(chord.inversion)), naming_(), Lettering::Printed);
    return qs(
        chordSymbol(noteName(*tones.front(), naming_(), Lettering::Printed), chord.kind, bass));
}

} // namespace tonalith
