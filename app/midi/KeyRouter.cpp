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
    connect(keyboard_, &MidiKeyboard::controlChanged, this, &KeyRouter::control);
    connect(keyboard_, &MidiKeyboard::sourceClosed, this, &KeyRouter::letGoOfAll);
    connect(keyboard_, &MidiKeyboard::statusChanged, this, [this] {
        if (!keyboard_->problem().isEmpty()) {
            letGoOfAll();
        }
    });
}

void KeyRouter::takeKeysWhileShown(QWidget* window) {
    taker_ = window;
}

void KeyRouter::listenTo(const QString& source) {
    keyboard_->listenTo(source);
    letGoOfAll();
}

bool KeyRouter::taken() const {
    return taker_ != nullptr && taker_->isVisible() && !taker_->isMinimized();
}

// A chord is recognised as keys go down, not as they are let go one by one, from every key
// sounding: those the pedal keeps count as held.
void KeyRouter::press(int key) {
    if (!held_.press(key) || taken()) {
        return;
    }
    const std::optional<Chord> chord = chordOfKeys(held_.sounding());
    if (!chord) {
        noChordHeld_->start();
        emit noChordFormed();
        return;
    }
    noChordHeld_->stop();
    emit chordHeld(*chord);
}

// Said only of keys held a moment: the first keys of every chord form none.
void KeyRouter::sayNoChordHeld() {
    const KeySet sounding = held_.sounding();
    if (!sounding.empty() && !chordOfKeys(sounding)) {
        emit noChordHeld(sounding);
    }
}

void KeyRouter::release(int key) {
    tellLetGo(held_.release(key));
}

void KeyRouter::control(int number, int value) {
    if (number == controller::kSustainPedal) {
        tellLetGo(held_.pressPedal(value >= controller::kPedalDown));
    } else if (held_.control({.number = number, .value = value})) {
        noChordHeld_->stop();
        emit allLetGo();
    }
}

// What was sounding is no answer: it was not let go, it was cut off.
void KeyRouter::letGoOfAll() {
    if (held_.letGoOfAll()) {
        noChordHeld_->stop();
        emit allLetGo();
    }
}

void KeyRouter::tellLetGo(const std::optional<KeySet>& played) {
    if (!played) {
        return;
    }
    emit allLetGo();
    if (taken()) {
        emit keysLetGo(*played);
    }
}

} // namespace tonalith
