#pragma once

#include "notation/HeldKeys.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

class QTimer;

namespace tonalith {

class MidiKeyboard;

// Where the keys played on the MIDI keyboard go. It follows the keys held; while a window
// that takes keys is shown and not minimised, the keys let go are that window's, and
// otherwise the keys held are a chord to choose, or, held a moment, keys that form none.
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
    // Keys went down, and those held form this chord.
    void chordHeld(const tonalith::Chord& chord);
    // The keys held a moment form no chord the program knows.
    void noChordHeld(const tonalith::KeySet& held);
    // No key is held any more; also when keys held can no longer be heard let go, as when
    // the MIDI system goes away.
    void allLetGo();
    // No key is held any more, these having been played; while a window takes keys only.
    void keysLetGo(const tonalith::KeySet& played);

  private:
    void press(int key);
    void release(int key);
    void sayNoChordHeld();
    void letGoOfEveryKey();
    [[nodiscard]] bool taken() const;

    MidiKeyboard* keyboard_;
    HeldKeys held_;
    QTimer* noChordHeld_; // runs while held keys form no chord
    QPointer<QWidget> taker_;
};

} // namespace tonalith
