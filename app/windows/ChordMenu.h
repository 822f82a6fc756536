#pragma once

#include "app/windows/MainWindowLayout.h"
#include "chords/ChordExplorer.h"

#include <QMenu>
#include <array>
#include <map>

class QAction;

namespace tonalith {

class ChordPlayer;
class MidiKeyboard;

// The main window's context menu, made from the window's menu rows. It shows what the
// window's chord display says, and what the sound and the MIDI clients say of themselves;
// what the learner chooses in it, it reports, for the window to hand to the chords.
// Its items of the first level belong to the window as well, so that their shortcuts work
// from every control whether or not the menu is open.
class ChordMenu : public QMenu {
    Q_OBJECT

  public:
    ChordMenu(QWidget* window, const ChordPlayer* player, MidiKeyboard* midi);

    // Showing is not the learner's choice: nothing is reported.
    void showChords(const ChordDisplay& shown);
    [[nodiscard]] bool soundOnChange() const;
    [[nodiscard]] bool soundKeysPlayed() const;

  signals:
    void playChosen(int stepMilliseconds);
    void playTransposedChosen();
    void kindChosen(tonalith::ChordKind kind);
    void inversionChosen(tonalith::Inversion inversion);
    void theorySpellingSwitched(bool enabled);
    void namingChosen(tonalith::NoteNaming naming);
    void midiSourceChosen(const QString& source);
    void soundKeysPlayedSwitched(bool enabled);
    void practiceChosen();
    void chordsInKeyChosen();

  private:
    void addRow(const main_window::MenuRow& row);
    QMenu* addSubmenu(const main_window::MenuRow& row);
    void addItem(const main_window::MenuRow& row);
    void connectItems();
    void buildMidiMenu();
    void listMidiSources();
    void showSoundStatus();
    [[nodiscard]] QAction* item(main_window::MenuItem which) const { return items_.at(which); }

    const ChordPlayer* player_;
    MidiKeyboard* midi_;
    std::map<main_window::MenuItem, QAction*> items_;
    QMenu* midiMenu_ = nullptr;
    QAction* soundKeysPlayed_ = nullptr; // the menu's own, so that clearing the submenu keeps it
    // In the order of their rows, of the kinds and from root position.
    std::array<QAction*, main_window::kNoteNamesMenu.size()> namingItems_{};
    std::array<QAction*, kKindCount> kindItems_{};
    std::array<QAction*, kAllInversions.size()> inversionItems_{};
};

} // namespace tonalith
