#include "app/windows/MainWindow.h"

#include "app/controls/ChordWords.h"
#include "app/controls/ControlTable.h"
#include "app/controls/Controls.h"
#include "app/controls/KeyCombo.h"
#include "app/controls/Pictures.h"
#include "app/controls/QtString.h"
#include "app/controls/Translation.h"
#include "app/drawings/Accessibility.h"
#include "app/drawings/DrawingLayout.h"
#include "app/drawings/DrawingView.h"
#include "app/drawings/KeyboardView.h"
#include "app/drawings/StaffView.h"
#include "app/midi/KeyRouter.h"
#include "app/midi/MidiKeyboard.h"
#include "app/sound/ChordPlayer.h"
#include "app/windows/AboutWindow.h"
#include "app/windows/ChordMenu.h"
#include "app/windows/FirstPaint.h"
#include "app/windows/KeyWindow.h"
#include "app/windows/MainWindowLayout.h"
#include "app/windows/NoteCaptions.h"
#include "app/windows/PictureWindow.h"
#include "app/windows/PracticeWindow.h"
#include "app/windows/RecordKeeper.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolTip>
#include <cstdlib>
#include <optional>

namespace tonalith {

using Live = sound::LiveNote::Kind;

using M = main_window::MainRole;

namespace {

// What a key event played on the MIDI keyboard does to the keys sounding live, if anything.
std::optional<sound::LiveNote> liveNoteOf(const midi::KeyEvent& event) {
    if (event.kind == midi::KeyEvent::Kind::Key) {
        return event.down ? sound::LiveNote{.kind = Live::Strike,
                                            .key = event.key,
                                            .velocity = event.velocity}
                          : sound::LiveNote{.kind = Live::LetGo, .key = event.key};
    }
    if (event.controller == controller::kSustainPedal) {
        return sound::LiveNote{.kind = Live::Pedal, .down = event.value >= controller::kPedalDown};
    }
    if (controller::letsGoOfEveryKey(event.controller)) {
        return sound::LiveNote{.kind = Live::LetGoOfAll};
    }
    return std::nullopt;
}

void finishLegends(const ControlSet& controls) {
    new LegendLines(QStringLiteral("BlackKeyPointers"), legend::kBlackKeyPointers,
                    controls.get(M::BlackKeyLegend));
    new LegendLines(QStringLiteral("LegendStaff"), legend::kStaffLines,
                    controls.get(M::StaffLegend));
    spreadUnderKeys(controls.get<QLabel>(M::WhiteKeyLegend));
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
    installAccessibility();
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tonalith"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(programIcon());
    setFont(defaultFont());
    setFixedSize(twipsRect(main_window::kClientArea).size());

    const ControlSet controls(this, main_window::kControls);
    // The root buttons and the legends name notes: in English as they are laid out.
    noteCaptions_.write(this);
    keepControls(controls);
    buildDrawings();
    finishLegends(controls);
    noteCaptions_.keepLayout();

    connectRootButtons();
    connectChordOptions(controls);
    connectTransposePanel(controls);
    connectWindowButtons(controls);
    player_ = new ChordPlayer(this);
    connect(this, &MainWindow::playRequested, player_, &ChordPlayer::play);
    connectMidiKeyboard();
    buildChordMenu();
    soundKeysPlayed();
    // The libraries are opened once the window is on screen, so that they never delay it.
    whenFirstPainted(this, [this] {
        QTimer::singleShot(0, player_, &ChordPlayer::load);
        QTimer::singleShot(0, midi_, &MidiKeyboard::load);
    });

    showChords();
    fitTexts(this);
    if (const NoteNaming naming = namingOfLanguage(); naming != NoteNaming::English) {
        nameNotes(naming);
    }
    centreOnScreen(this);
}

MainWindow::~MainWindow() {
    delete practiceWindow_;
    delete keyWindow_;
}

void MainWindow::keepControls(const ControlSet& controls) {
    for (std::size_t root = 0; root < rootButtons_.size(); ++root) {
        rootButtons_.at(root) =
            controls.get<QPushButton>(static_cast<M>(role(M::RootA) + static_cast<Role>(root)));
    }
    chordName_ = controls.get<QLabel>(M::ChordName);
    chordNotes_ = controls.get<QLabel>(M::ChordNotes);
    transposedName_ = controls.get<QLabel>(M::TransposedName);
    transposedNotes_ = controls.get<QLabel>(M::TransposedNotes);
    minor_ = controls.get<QCheckBox>(M::Minor);
    sevenths_ = controls.get<QCheckBox>(M::Sevenths);
    seventhChoice_ = controls.get<QGroupBox>(M::SeventhChoice);
    seventh_ = controls.get<QRadioButton>(M::Seventh);
    majorSeventh_ = controls.get<QRadioButton>(M::MajorSeventh);
    fromKeys_ = controls.get<KeyCombo>(M::FromKeys);
    toKeys_ = controls.get<KeyCombo>(M::ToKeys);
    panelToggle_ = controls.get<QPushButton>(M::PanelToggle);
    captionFonts_ = {chordName_->font(), chordNotes_->font(), transposedName_->font(),
                     transposedNotes_->font()};
}

void MainWindow::nameNotes(NoteNaming naming) {
    noteCaptions_.rename(naming);
    for (DrawingView* drawing :
         {static_cast<DrawingView*>(keyboard_), static_cast<DrawingView*>(staff_)}) {
        drawing->nameNotes(naming);
    }
    handle([naming](ChordExplorer& chords) { chords.setNoteNaming(naming); });
    if (auto* practice = qobject_cast<PracticeWindow*>(practiceWindow_)) {
        practice->nameNotes();
    }
    if (keyWindow_ != nullptr) {
        keyWindow_->nameNotes();
    }
}

// The drawings lie over the controls.
void MainWindow::buildDrawings() {
    keyboard_ = new KeyboardView(this);
    keyboard_->setToolTip(translated(main_window::kKeyboardToolTip));
    connect(keyboard_, &KeyboardView::pressed, this, [this] { playChord(0); });
    staff_ = new StaffView(this);
}

void MainWindow::connectRootButtons() {
    // The buttons stay pressed while their root is the chord's; which one that is, the
    // explorer says. (An exclusive button group would also make the twelve a single tab
    // stop.)
    for (std::size_t index = 0; index < rootButtons_.size(); ++index) {
        const PitchClass root = keyAt(static_cast<int>(index));
        QPushButton* rootButton = rootButtons_.at(index);
        rootButton->setAccessibleDescription(rootButtonDescription());
        // Toggled, not clicked: a screen reader's "toggle" action changes the button without
        // a click. Pressing the chosen root again builds its chord again.
        connect(rootButton, &QPushButton::toggled, this, [this, root] {
            changeChord([root](ChordExplorer& chords) { chords.chooseRoot(root); });
        });
    }
}

void MainWindow::connectChordOptions(const ControlSet& controls) {
    connect(controls.get<QCheckBox>(M::Minor), &QCheckBox::toggled, this, [this](bool ticked) {
        changeChord([ticked](ChordExplorer& chords) { chords.setMinor(ticked); });
    });
    connect(controls.get<QCheckBox>(M::Sevenths), &QCheckBox::toggled, this, [this](bool ticked) {
        changeChord([ticked](ChordExplorer& chords) { chords.setSeventhsEnabled(ticked); });
    });
    connectSeventhOption(seventh_, SeventhOption::MinorSeventh);
    connectSeventhOption(majorSeventh_, SeventhOption::MajorSeventh);
}

// An option answers when it becomes the selected one.
void MainWindow::connectSeventhOption(QRadioButton* button, SeventhOption option) {
    connect(button, &QRadioButton::toggled, this, [this, option](bool selected) {
        if (selected) {
            changeChord([option](ChordExplorer& chords) { chords.chooseSeventh(option); });
        }
    });
}

void MainWindow::connectTransposePanel(const ControlSet& controls) {
    // A list is named by its label.
    controls.get<QLabel>(M::FromKeysLabel)->setBuddy(fromKeys_);
    controls.get<QLabel>(M::ToKeysLabel)->setBuddy(toKeys_);
    connect(panelToggle_, &QPushButton::clicked, this, [this] {
        // The button is reached from the keyboard only; its access key takes the focus to
        // it, so the key lists are the next Tab stops.
        panelToggle_->setFocus(Qt::ShortcutFocusReason);
        handle([](ChordExplorer& chords) { chords.togglePanel(); });
    });
    connect(controls.get<QPushButton>(M::Transpose), &QPushButton::clicked, this,
            [this] { handle([](ChordExplorer& chords) { chords.transpose(); }); });
    connectKeyList(fromKeys_, KeySide::From);
    connectKeyList(toKeys_, KeySide::To);
}

// A list fills as it is about to open.
void MainWindow::connectKeyList(KeyCombo* list, KeySide side) {
    connect(list, &KeyCombo::aboutToDropDown, this,
            [this, side] { handle([side](ChordExplorer& chords) { chords.openKeyList(side); }); });
    connect(list, &QComboBox::activated, this, [this, side](int position) {
        handle([side, position](ChordExplorer& chords) { chords.pickKey(side, position); });
    });
}

void MainWindow::connectWindowButtons(const ControlSet& controls) {
    connect(controls.get<QPushButton>(M::About), &QPushButton::clicked, this,
            &MainWindow::showAboutWindow);
    connect(controls.get<QPushButton>(M::Close), &QPushButton::clicked, this, &QWidget::close);
}

// The menu's choices are the user's actions, handled as the controls' are.
void MainWindow::buildChordMenu() {
    chordMenu_ = new ChordMenu(this, player_, midi_);
    connect(chordMenu_, &ChordMenu::playChosen, this, &MainWindow::playChord);
    connect(chordMenu_, &ChordMenu::playTransposedChosen, this, &MainWindow::playTransposedChord);
    connect(chordMenu_, &ChordMenu::kindChosen, this, [this](ChordKind kind) {
        changeChord([kind](ChordExplorer& chords) { chords.chooseKind(kind); });
    });
    connect(chordMenu_, &ChordMenu::inversionChosen, this, [this](Inversion inversion) {
        changeChord([inversion](ChordExplorer& chords) { chords.chooseInversion(inversion); });
    });
    connect(chordMenu_, &ChordMenu::theorySpellingSwitched, this, [this](bool enabled) {
        handle([enabled](ChordExplorer& chords) { chords.setTheorySpelling(enabled); });
    });
    connect(chordMenu_, &ChordMenu::namingChosen, this, &MainWindow::nameNotes);
    connect(chordMenu_, &ChordMenu::midiSourceChosen, keys_, &KeyRouter::listenTo);
    connect(chordMenu_, &ChordMenu::midiSourceChosen, this,
            [this] { playKeyLive({.kind = Live::LetGoOfAll}); });
    connect(chordMenu_, &ChordMenu::practiceChosen, this, &MainWindow::showPracticeWindow);
    connect(chordMenu_, &ChordMenu::chordsInKeyChosen, this, &MainWindow::showKeyWindow);
}

// Held keys choose the chord they form as the buttons would, and nothing is played back
// unless the learner asks for it: a digital piano sounds itself. Keys that form no chord
// bring back, silently too, the chord shown before they went down. While the practice
// window is open, the keys answer its questions instead.
void MainWindow::connectMidiKeyboard() {
    midi_ = new MidiKeyboard(this);
    keys_ = new KeyRouter(midi_, this);
    connect(keys_, &KeyRouter::chordHeld, this, &MainWindow::chooseChordHeld);
    connect(keys_, &KeyRouter::noChordFormed, this, [this] {
        if (chords_.showChordBeforeKeys()) {
            showChords();
        }
    });
    connect(keys_, &KeyRouter::noChordHeld, this, &MainWindow::showKeysHeld);
    connect(keys_, &KeyRouter::allLetGo, this, [this] {
        chords_.letGoOfKeys();
        keyboard_->setToolTip({});
    });
}

// While the learner asks for it, each key played sounds on the piano as it goes down, and
// stops as it is let go or the pedal lifts, beside the chord shown: a keyboard with no
// speaker of its own is heard.
void MainWindow::soundKeysPlayed() {
    const std::shared_ptr<LiveKeys> liveKeys = player_->liveKeys();
    liveKeys->setHeard(chordMenu_->soundKeysPlayed());
    // A key's sound goes from the MIDI system's thread straight to the piano, so that a busy
    // window never delays it; the note still comes here, to keep the output open for it.
    midi_->setTap([liveKeys](const midi::KeyEvent& event) {
        const std::optional<sound::LiveNote> note = liveNoteOf(event);
        return note && liveKeys->hearSoon(*note);
    });
    connect(midi_, &MidiKeyboard::keyEvent, this, [this](const midi::KeyEvent& event, bool tapped) {
        if (std::optional<sound::LiveNote> note = liveNoteOf(event)) {
            note->handedOn = tapped;
            playKeyLive(*note);
        }
    });
    connect(midi_, &MidiKeyboard::sourceClosed, this,
            [this] { playKeyLive({.kind = Live::LetGoOfAll}); });
    // Turned off, it leaves nothing sounding; keys still held are not heard let go.
    connect(chordMenu_, &ChordMenu::soundKeysPlayedSwitched, this, [this, liveKeys](bool enabled) {
        liveKeys->setHeard(enabled);
        if (!enabled) {
            player_->playLive({.kind = Live::LetGoOfAll});
        }
    });
}

void MainWindow::playKeyLive(const sound::LiveNote& note) {
    if (chordMenu_->soundKeysPlayed()) {
        player_->playLive(note);
    }
}

void MainWindow::chooseChordHeld(const Chord& chord) {
    keyboard_->setToolTip({});
    QToolTip::hideText();
    if (chordOf(chords_.chord()) != chord || !chords_.display().chosenRoot) {
        handle([&chord](ChordExplorer& chords) { chords.chooseChord(chord); });
    }
}

void MainWindow::showKeysHeld(const KeySet& held) {
    const QString words = tr("Keys held: %1, no chord the program knows")
                              .arg(qs(namesOfKeys(held, chords_.display().naming)));
    keyboard_->setToolTip(words);
    QToolTip::showText(keyboard_->mapToGlobal(QPoint(0, keyboard_->height())), words, keyboard_);
}

bool MainWindow::soundOnChange() const {
    return chordMenu_->soundOnChange();
}

void MainWindow::playChord(int stepMilliseconds) {
    if (const std::optional<ChordPitches> pitches = chords_.chordPitches()) {
        emit playRequested({.pitches = *pitches, .stepMilliseconds = stepMilliseconds});
    }
}

void MainWindow::playTransposedChord() {
    if (const std::optional<ChordPitches> pitches = chords_.transposedPitches()) {
        emit playRequested({.pitches = *pitches});
    }
}

void MainWindow::showChords() {
    const ChordDisplay& shown = chords_.display();
    for (std::size_t i = 0; i < rootButtons_.size(); ++i) {
        const QSignalBlocker quiet(rootButtons_.at(i)); // showing is not the user's choice
        rootButtons_.at(i)->setChecked(shown.chosenRoot == keyAt(static_cast<int>(i)));
    }
    const std::array captions = {std::pair{chordName_, &shown.chordName},
                                 std::pair{chordNotes_, &shown.chordNotes},
                                 std::pair{transposedName_, &shown.transposedName},
                                 std::pair{transposedNotes_, &shown.transposedNotes}};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        showCaption(captions.at(i).first, qs(*captions.at(i).second), captionFonts_.at(i));
    }
    showMarks(shown);
    seventhChoice_->setVisible(shown.seventhChoiceShown);
    if (shown.seventh != SeventhOption::None) {
        const QSignalBlocker quietSeventh(seventh_);
        const QSignalBlocker quietMajorSeventh(majorSeventh_);
        (shown.seventh == SeventhOption::MinorSeventh ? seventh_ : majorSeventh_)->setChecked(true);
    }
    showKeyLists(shown);
    showKindChoices(shown);
    chordMenu_->showChords(shown);
    panelToggle_->setText(translated(shown.panelWidened ? main_window::kHideTransposeCaption
                                                        : main_window::kEnableTransposeCaption));
    applyWidth(shown.panelWidened ? main_window::kWidenedWidth : main_window::kStartupWidth);
}

// The check boxes show the kind where they can describe it (the menu checks it by name).
// Showing is not the user's choice: nothing is changed or heard again.
void MainWindow::showKindChoices(const ChordDisplay& shown) {
    for (auto [box, ticked] :
         {std::pair{minor_, shown.minorTicked}, std::pair{sevenths_, shown.seventhsTicked}}) {
        const QSignalBlocker quiet(box);
        box->setChecked(ticked);
    }
}

// Longer note names may need a smaller font; a shorter caption gets its own font back. An
// empty caption needs no font: the window's start stays free of loading one.
void MainWindow::showCaption(QLabel* caption, const QString& text, const QFont& laidOut) {
    caption->setText(text);
    if (!text.isEmpty()) {
        caption->setFont(laidOut);
        fitText(caption);
    }
}

void MainWindow::showMarks(const ChordDisplay& shown) {
    keyboard_->showMarks(shown.marks);
    if (shown.theorySpelling) {
        staff_->showSpelled(shown.spelledChord);
    } else {
        staff_->showFixed(shown.marks);
    }
}

void MainWindow::showKeyLists(const ChordDisplay& shown) {
    for (auto [combo, list] :
         {std::pair{fromKeys_, &shown.fromKeys}, std::pair{toKeys_, &shown.toKeys}}) {
        const QSignalBlocker quiet(combo);
        if (combo->count() != list->count() || keyListNaming_ != shown.naming) {
            combo->clear();
            for (int i = 0; i < list->count(); ++i) {
                combo->addItem(qs(KeyList::entry(i, shown.naming)));
            }
        }
        combo->setCurrentIndex(list->selected());
    }
    keyListNaming_ = shown.naming;
}

void MainWindow::applyWidth(main_window::WindowWidth width) {
    const int borders = width.includesBorders ? frameGeometry().width() - geometry().width() : 0;
    setFixedWidth(px(width.twips) - borders);
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    chordMenu_->popup(event->globalPos());
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        const QWidget* anchor = focusWidget() != nullptr ? focusWidget() : this;
        chordMenu_->popup(anchor->mapToGlobal(anchor->rect().center()));
        return;
    }
    QWidget::keyPressEvent(event);
}

void MainWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    QWidget* under = childAt(event->position().toPoint());
    // A drawing passes on only a double-click that is not on its picture.
    if (under == nullptr || qobject_cast<DrawingView*>(under) != nullptr) {
        showPictureWindow();
    }
}

// While the picture window is open, another double-click neither opens a second one nor
// keeps it open longer.
void MainWindow::showPictureWindow() {
    if (pictureWindow_ == nullptr) {
        pictureWindow_ = PictureWindow::portrait();
        pictureWindow_->show();
    }
}

void MainWindow::showAboutWindow() {
    if (aboutWindow_ == nullptr) {
        aboutWindow_ = new AboutWindow(windowIcon());
    }
    aboutWindow_->show();
    aboutWindow_->raise();
    aboutWindow_->activateWindow();
}

void MainWindow::showPracticeWindow() {
    if (practiceWindow_ == nullptr) {
        practiceWindow_ = new PracticeWindow(
            player_, [this] { return chords_.display().naming; },
            practice::runSeed(std::getenv("TONALITH_SEED")), keys_,
            new RecordKeeper(RecordKeeper::usersRecordFile(), this));
        practiceWindow_->setWindowIcon(windowIcon());
    }
    practiceWindow_->show();
    practiceWindow_->raise();
    practiceWindow_->activateWindow();
}

void MainWindow::showKeyWindow() {
    if (keyWindow_ == nullptr) {
        keyWindow_ = new KeyWindow(
            player_, [this] { return chords_.display().naming; }, keys_);
        keyWindow_->setWindowIcon(windowIcon());
    }
    keyWindow_->show();
    keyWindow_->raise();
    keyWindow_->activateWindow();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // From here on the farewell window decides when the program ends, whichever windows
    // are still open.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    PictureWindow* farewell = PictureWindow::farewell();
    connect(farewell, &PictureWindow::timedOut, qApp, [] {
        QApplication::closeAllWindows();
        QCoreApplication::quit();
    });
    farewell->show();
}

} // namespace tonalith
