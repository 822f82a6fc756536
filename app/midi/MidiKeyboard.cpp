#include "app/midi/MidiKeyboard.h"

#include "app/controls/Translation.h"
#include "notation/Texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace tonalith {

namespace {

// The library sits beside the program in the build tree and under the library folder once
// installed.
QStringList midiLibraryPlaces() {
    const QDir programDir(QCoreApplication::applicationDirPath());
    return {programDir.filePath(QStringLiteral(TONALITH_MIDI_LIBRARY_INSTALLED)),
            programDir.filePath(QStringLiteral("../midi/libtonalith-midi.so"))};
}

struct InputFactory {
    midi::CreateInput create = nullptr;
    QStringList errors; // the loader's own words for each place tried, when none would do
};

InputFactory resolveInputFactory() {
    InputFactory factory;
    for (const QString& place : midiLibraryPlaces()) {
        QLibrary library(place);
        // Never unloaded: the MIDI systems' libraries keep threads of their own.
        library.setLoadHints(QLibrary::PreventUnloadHint);
        factory.create =
            reinterpret_cast<midi::CreateInput>(library.resolve(midi::kCreateInputSymbol));
        if (factory.create != nullptr) {
            return factory;
        }
        factory.errors << library.errorString();
    }
    return factory;
}

} // namespace

MidiKeyboard::MidiKeyboard(QObject* parent) : QObject(parent) {}

// The input goes first: no event is handed on once it has.
MidiKeyboard::~MidiKeyboard() {
    input_.reset();
}

void MidiKeyboard::load() {
    if (tried_) {
        return;
    }
    tried_ = true;
    const InputFactory factory = resolveInputFactory();
    if (factory.create == nullptr) {
        problem_ = tr("the MIDI library could not be opened (%1)").arg(factory.errors.join("; "));
    } else {
        input_.reset(factory.create(midi::kInterfaceVersion, &MidiKeyboard::receive, this));
        if (!input_) {
            problem_ = tr("the MIDI library is of another version");
        } else {
            problem_ = translated(input_->problem(), text_context::kMidi);
        }
    }
    emit statusChanged();
}

QStringList MidiKeyboard::sources() const {
    QStringList found;
    if (input_ && problem_.isEmpty()) {
        for (const std::string& source : input_->sources()) {
            found << QString::fromStdString(source);
        }
    }
    return found;
}

QString MidiKeyboard::source() const {
    return input_ ? QString::fromStdString(input_->source()) : QString();
}

QString MidiKeyboard::system() const {
    return input_ ? QString::fromStdString(input_->system()) : QString();
}

void MidiKeyboard::listenTo(const QString& source) {
    if (input_ && problem_.isEmpty()) {
        input_->listenTo(source.toStdString());
    }
}

// On the MIDI system's thread: the event is only queued for the Qt thread.
void MidiKeyboard::receive(void* self, midi::KeyEvent event) {
    auto* keyboard = static_cast<MidiKeyboard*>(self);
    QMetaObject::invokeMethod(
        keyboard,
        [keyboard, event] {
            if (event.down) {
                emit keyboard->keyPressed(event.key, event.arrivedNanoseconds);
            } else {
                emit keyboard->keyReleased(event.key, event.arrivedNanoseconds);
            }
        },
        Qt::QueuedConnection);
}

} // namespace tonalith
