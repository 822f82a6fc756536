#include "app/windows/ChordMenu.h"

#include "app/controls/ChordWords.h"
#include "app/controls/QtString.h"
#include "app/controls/Translation.h"
#include "app/midi/MidiKeyboard.h"
#include "app/sound/ChordPlayer.h"

#include <QActionGroup>
#include <QProxyStyle>

namespace tonalith {

using main_window::MenuItem;

namespace {

// A menu's style in which disabled items can be highlighted, as on some desktops.
class ActiveDisabledItems : public QProxyStyle {
  public:
    explicit ActiveDisabledItems(QStyle* base) : QProxyStyle(base->name()) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_Menu_AllowActiveAndDisabled) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// A submenu of exclusive choices, one a value in the order given, each reported to `chosen`
// when the learner picks it.
template <typename Value, std::size_t Count, typename Text, typename Name, typename Chosen>
std::array<QAction*, Count> addChoices(QMenu* menu, const std::array<Value, Count>& values,
                                       Text text, Name name, Chosen chosen) {
    auto* choices = new QActionGroup(menu);
    std::array<QAction*, Count> items{};
    for (std::size_t i = 0; i < Count; ++i) {
        const Value& value = values.at(i);
        QAction* item = choices->addAction(text(value));
        item->setObjectName(name(value));
        item->setCheckable(true);
        menu->addAction(item);
        QObject::connect(item, &QAction::triggered, menu, [chosen, value] { chosen(value); });
        items.at(i) = item;
    }
    return items;
}

} // namespace

ChordMenu::ChordMenu(QWidget* window, const ChordPlayer* player, MidiKeyboard* midi)
    : QMenu(window), player_(player), midi_(midi) {
    setObjectName(QStringLiteral("ChordMenu"));
    for (const main_window::MenuRow& row : main_window::kChordMenu) {
        addRow(row);
    }
    item(MenuItem::SoundStatus)->setEnabled(false);
    item(MenuItem::SoundStatus)->setVisible(false);
    connectItems();
}

void ChordMenu::addRow(const main_window::MenuRow& row) {
    switch (row.item) {
    case MenuItem::Separator:
        addSeparator();
        return;
    // The choice of names lasts for the run; it starts from the learner's language.
    case MenuItem::NoteNames:
        namingItems_ = addChoices(
            addSubmenu(row), main_window::kNoteNamesMenu,
            [](const main_window::NamingRow& naming) { return translated(naming.text); },
            [](const main_window::NamingRow& naming) { return qs(naming.name); },
            [this](const main_window::NamingRow& naming) { emit namingChosen(naming.naming); });
        return;
    // Every kind by name; a kind chosen here is chosen as a click on the check boxes would
    // choose it, and heard likewise.
    case MenuItem::ChordKinds:
        kindItems_ = addChoices(addSubmenu(row), kAllKinds, kindText, kindObjectName,
                                [this](ChordKind kind) { emit kindChosen(kind); });
        return;
    case MenuItem::Inversions:
        inversionItems_ =
            addChoices(addSubmenu(row), kAllInversions, inversionText, inversionObjectName,
                       [this](Inversion inversion) { emit inversionChosen(inversion); });
        return;
    case MenuItem::MidiInput:
        midiMenu_ = addSubmenu(row);
        buildMidiMenu();
        return;
    default:
        addItem(row);
    }
}

QMenu* ChordMenu::addSubmenu(const main_window::MenuRow& row) {
    QMenu* submenu = addMenu(translated(row.text));
    submenu->setObjectName(qs(row.name));
    return submenu;
}

void ChordMenu::addItem(const main_window::MenuRow& row) {
    QAction* item = addAction(translated(row.text));
    item->setObjectName(qs(row.name));
    item->setShortcut(QKeySequence(qs(row.shortcut)));
    item->setCheckable(row.checkable);
    item->setChecked(row.checkedAtStart);
    parentWidget()->addAction(item);
    items_[row.item] = item;
}

void ChordMenu::connectItems() {
    connect(item(MenuItem::PlayChord), &QAction::triggered, this, [this] { emit playChosen(0); });
    connect(item(MenuItem::PlayNotes), &QAction::triggered, this,
            [this] { emit playChosen(kArpeggioStepMilliseconds); });
    connect(item(MenuItem::PlayTransposed), &QAction::triggered, this,
            &ChordMenu::playTransposedChosen);
    connect(item(MenuItem::Practice), &QAction::triggered, this, &ChordMenu::practiceChosen);
    connect(item(MenuItem::ChordsInKey), &QAction::triggered, this, &ChordMenu::chordsInKeyChosen);
    connect(item(MenuItem::TheorySpelling), &QAction::toggled, this,
            &ChordMenu::theorySpellingSwitched);
    connect(player_, &ChordPlayer::statusChanged, this, &ChordMenu::showSoundStatus);
    connect(midi_, &MidiKeyboard::statusChanged, this, [this] {
        if (midiMenu_->isVisible()) {
            listMidiSources();
        }
    });
}

void ChordMenu::showChords(const ChordDisplay& shown) {
    item(MenuItem::PlayChord)->setEnabled(shown.chosenRoot.has_value());
    item(MenuItem::PlayNotes)->setEnabled(shown.chosenRoot.has_value());
    item(MenuItem::PlayTransposed)->setEnabled(!shown.transposedName.empty());
    for (std::size_t i = 0; i < namingItems_.size(); ++i) {
        namingItems_.at(i)->setChecked(main_window::kNoteNamesMenu.at(i).naming == shown.naming);
    }
    kindItems_.at(indexOf(shown.kind))->setChecked(true);
    // "Third Inversion" is offered for chords of four tones only.
    for (std::size_t i = 0; i < inversionItems_.size(); ++i) {
        inversionItems_.at(i)->setEnabled(hasInversion(shown.kind, kAllInversions.at(i)));
    }
    inversionItems_.at(indexOf(shown.inversion))->setChecked(true);
}

bool ChordMenu::soundOnChange() const {
    return item(MenuItem::SoundOnChange)->isChecked();
}

bool ChordMenu::soundKeysPlayed() const {
    return soundKeysPlayed_->isChecked();
}

void ChordMenu::showSoundStatus() {
    QAction* status = item(MenuItem::SoundStatus);
    status->setText(tr("Sound is off: ") + player_->problem());
    status->setVisible(!player_->problem().isEmpty());
}

// The ports are looked for again each time the submenu opens, so a keyboard plugged in
// since appears.
void ChordMenu::buildMidiMenu() {
    // Its one line saying why MIDI is off is disabled, yet takes the keyboard's highlight,
    // so that a screen reader, which learns a menu from what takes the focus, reads it.
    auto* style = new ActiveDisabledItems(midiMenu_->style());
    style->setParent(midiMenu_);
    midiMenu_->setStyle(style);
    const main_window::MenuRow& row = main_window::kSoundKeysPlayedRow;
    soundKeysPlayed_ = new QAction(translated(row.text), this);
    soundKeysPlayed_->setObjectName(qs(row.name));
    soundKeysPlayed_->setCheckable(row.checkable);
    soundKeysPlayed_->setChecked(row.checkedAtStart);
    connect(soundKeysPlayed_, &QAction::toggled, this, &ChordMenu::soundKeysPlayedSwitched);
    // A system gone since the last look is noticed before the ports are listed, so that
    // none that has gone with it is offered.
    connect(midiMenu_, &QMenu::aboutToShow, this, [this] {
        midi_->keepConnected();
        listMidiSources();
    });
    listMidiSources();
}

void ChordMenu::listMidiSources() {
    midiMenu_->clear();
    if (!midi_->loaded() || !midi_->problem().isEmpty()) {
        QAction* why = midiMenu_->addAction(
            midi_->loaded() ? tr("MIDI is off: %1").arg(midi_->problem()) : tr("MIDI is starting"));
        why->setObjectName(QStringLiteral("MidiStatus"));
        why->setEnabled(false);
        return;
    }
    auto* choices = new QActionGroup(midiMenu_);
    const QString listened = midi_->source();
    QStringList names = midi_->sources();
    names.prepend(QString());
    for (qsizetype i = 0; i < names.size(); ++i) {
        QAction* choice = choices->addAction(names.at(i).isEmpty() ? tr("None") : names.at(i));
        choice->setObjectName(i == 0 ? QStringLiteral("MidiNone")
                                     : QStringLiteral("MidiSource%1").arg(i));
        choice->setCheckable(true);
        choice->setChecked(names.at(i) == listened);
        midiMenu_->addAction(choice);
        connect(choice, &QAction::triggered, this,
                [this, name = names.at(i)] { emit midiSourceChosen(name); });
    }
    midiMenu_->addSeparator();
    QAction* port = midiMenu_->addAction(tr("Any keyboard can play into “%1” (%2)")
                                             .arg(QLatin1String(midi::kPortName), midi_->system()));
    port->setObjectName(QStringLiteral("MidiPort"));
    port->setEnabled(false);
    midiMenu_->addSeparator();
    midiMenu_->addAction(soundKeysPlayed_);
}

} // namespace tonalith
