#pragma once

#include "app/controls/ControlTable.h"
#include "app/sound/ChordPlayer.h"
#include "app/windows/KeyWindowLayout.h"
#include "harmony/KeyStudy.h"
#include "notation/NoteNamer.h"

#include <QWidget>
#include <functional>
#include <optional>

class QTimer;

namespace tonalith {

class GrandStaffView;
class KeyRouter;

// Chords in a key: the learner chooses a key, sees its signature on the grand staff and its
// chords as buttons with their numerals, names and notes, each heard when pressed; chooses a
// progression, sees it in four parts and hears it chord by chord, the chord sounding marked;
// and hears a chord played on the MIDI keyboard named in the key. A view of the core's
// KeyStudy, which it shows after every action.
class KeyWindow : public QWidget {
    Q_OBJECT

  public:
    // The window names notes as `naming` says, the main window's names; `keys`, where
    // given, names in the key the chords played on the MIDI keyboard while it is shown.
    KeyWindow(ChordPlayer* player, std::function<NoteNaming()> naming, KeyRouter* keys = nullptr);
    ~KeyWindow() override;
    KeyWindow(const KeyWindow&) = delete;
    KeyWindow& operator=(const KeyWindow&) = delete;
    KeyWindow(KeyWindow&&) = delete;
    KeyWindow& operator=(KeyWindow&&) = delete;

    // The main window's note names changed: everything is named again, nothing played.
    void nameNotes();

    [[nodiscard]] const KeyStudy& study() const { return study_; }

    // How long each chord of a progression sounds before the next.
    static constexpr int kChordMilliseconds = 1200;

  signals:
    // The window asks for a chord to be played; its player is connected to this.
    void playRequested(const tonalith::sound::Performance& performance);

  protected:
    void hideEvent(QHideEvent* event) override;

  private:
    void buildControls();
    void arrangeParts();
    void fillChoices();
    void connectControls();
    void showStudy();
    void showKeyChords();
    void listProgressions();
    void showProgression();
    void showPlayed();
    void playKeyChord(std::size_t index);
    void playProgression();
    void playNextChord();
    void stopProgression();
    void takeChordPlayed(const Chord& chord);
    void play(const ChordPitches& pitches);

    [[nodiscard]] QString keyName(const Key& key) const;
    [[nodiscard]] QString symbolOf(const ChordInKey& chord,
                                   Lettering lettering = Lettering::Printed) const;
    [[nodiscard]] QString notesOf(const ChordInKey& chord,
                                  Lettering lettering = Lettering::Printed) const;
    [[nodiscard]] QString symbolOf(const Chord& chord) const;
    template <typename Widget = QWidget>
    [[nodiscard]] Widget* control(key_window::KeyRole role) const {
        return controls_->get<Widget>(role);
    }

    KeyStudy study_;
    ChordPlayer* player_;
    std::function<NoteNaming()> naming_;
    std::optional<ControlSet> controls_;
    GrandStaffView* staff_ = nullptr;
    QTimer* pace_ = nullptr;
};

} // namespace tonalith
