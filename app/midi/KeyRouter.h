#pragma once

#include "notation/HeldKeys.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

class QTimer;

namespace tonalith {

class MidiKeyboard;

// Where the keys played on the MIDI keyboard go. It follows the keys held and those the
// sustain pedal keeps sounding; while a window that takes keys is shown and not minimised,
// the keys let go are that window's, and otherwise all the keys sounding are a chord to
// choose, over the lowest, or keys that form none: at once, and again once held a moment.
// A panic, a reset or a source that closes lets go of every key.
class KeyRouter : public QObject {
    Q_OBJECT

  public:
    explicit KeyRouter(MidiKeyboard* keyboard, QObject* parent = nullptr);

    // While `window` is shown and not minimised, keys let go are reported by keysLetGo()
    // and keys held choose no chord.
    void takeKeysWhileShown(QWidget* window);
    // Keys held on the keyboard left behind will never be heard let go: they are forgotten.
    void listenTo(const QString& source);

  signals:
    // Keys went down, and all those sounding form this chord.
    void chordHeld(const tonalith::Chord& chord);
    // Keys went down, and all those sounding form no chord the program knows; said at once,
    // so that no chord formed by only some of them stays chosen.
    void noChordFormed();
    // The keys held a moment form no chord the program knows.
    void noChordHeld(const tonalith::KeySet& held);
    // No key is held any more; also when keys held can no longer be heard let go, as when
    // the MIDI system goes away.
    void allLetGo();
    // No key sounds any more, these having been played; while a window takes keys only.
    void keysLetGo(const tonalith::KeySet& played);

  private:
    void press(int key);
    void release(int key);
    void control(int number, int value);
    void letGoOfAll();
    void tellLetGo(const std::optional<KeySet>& played);
    void sayNoChordHeld();
    [[nodiscard]] bool taken() const;

    MidiKeyboard* keyboard_;
    HeldKeys held_;
    QTimer* noChordHeld_; // runs while held keys form no chord
    QPointer<QWidget> taker_;
};

} // namespace tonalith
