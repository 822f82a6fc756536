#include "app/midi/KeyRouter.h"

#include "app/midi/MidiKeyboard.h"

#include <QTimer>

namespace tonalith {

namespace {

// Longer than the spread of a chord's keys struck together, short enough to read as at once.
constexpr int kNoChordMilliseconds = 150;

} // namespace

KeyRouter::KeyRouter(MidiKeyboard* keyboard, QObject* parent)
    : QObject(parent), keyboard_(keyboard), noChordHeld_(new QTimer(this)) {
    noChordHeld_->setSingleShot(true);
    noChordHeld_->setInterval(kNoChordMilliseconds);
    connect(noChordHeld_, &QTimer::timeout, this, &KeyRouter::sayNoChordHeld);
    connect(keyboard_, &MidiKeyboard::keyPressed, this, [this](int key) { press(key); });
    connect(keyboard_, &MidiKeyboard::keyReleased, this, [this](int key) { release(key); });
    connect(keyboard_, &MidiKeyboard::statusChanged, this, [this] {
        if (!keyboard_->problem().isEmpty()) {
            letGoOfEveryKey();
        }
    });
}

void KeyRouter::takeKeysWhileShown(QWidget* window) {
    taker_ = window;
}

void KeyRouter::listenTo(const QString& source) {
    keyboard_->listenTo(source);
    held_.releaseAll();
}

// Keys whose release will never arrive: what they started ends, and nothing is answered.
void KeyRouter::letGoOfEveryKey() {
    noChordHeld_->stop();
    if (held_.held().empty()) {
        return;
    }
    held_.releaseAll();
    emit allLetGo();
}

bool KeyRouter::taken() const {
    return taker_ != nullptr && taker_->isVisible() && !taker_->isMinimized();
}

// A chord is recognised as keys go down, not as they are let go one by one.
void KeyRouter::press(int key) {
    if (!held_.press(key) || taken()) {
        return;
    }
    const std::optional<Chord> chord = chordOfKeys(held_.held());
    if (!chord) {
        noChordHeld_->start();
        return;
    }
    noChordHeld_->stop();
    emit chordHeld(*chord);
}

// Said only of keys held a moment: the first keys of every chord form none.
void KeyRouter::sayNoChordHeld() {
    if (!held_.held().empty() && !chordOfKeys(held_.held())) {
        emit noChordHeld(held_.held());
    }
}

void KeyRouter::release(int key) {
    const std::optional<KeySet> played = held_.release(key);
    if (!played) {
        return;
    }
    emit allLetGo();
    if (taken()) {
        emit keysLetGo(*played);
    }
}

} // namespace tonalith
