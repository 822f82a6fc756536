#include "app/midi/MidiKeyboard.h"

#include "app/controls/RunTimeLibrary.h"
#include "app/controls/Translation.h"
#include "notation/Texts.h"

#include <QTimer>

namespace tonalith {

namespace {

// A source that goes away sends nothing to say so: it is looked for this often.
constexpr int kSourceCheckMilliseconds = 1000;
// Half the time within which a system that went away is said to have.
constexpr int kKeepConnectedMilliseconds = 1000;

} // namespace

MidiKeyboard::MidiKeyboard(QObject* parent)
    : QObject(parent), sourceCheck_(new QTimer(this)), keepConnected_(new QTimer(this)) {
    sourceCheck_->setInterval(kSourceCheckMilliseconds);
    connect(sourceCheck_, &QTimer::timeout, this, &MidiKeyboard::checkSourceStillThere);
    keepConnected_->setInterval(kKeepConnectedMilliseconds);
    connect(keepConnected_, &QTimer::timeout, this, &MidiKeyboard::keepConnected);
}

// The input goes first: no event is handed on once it has. One still being opened is
// waited for, and goes too; the finished thread goes with this object.
MidiKeyboard::~MidiKeyboard() {
    if (opener_ != nullptr) {
        opener_->wait();
    }
    input_.reset();
    opened_.reset();
}

// Opening the library and looking for the MIDI systems takes tens of milliseconds: it is
// done on a thread of its own, so the window answers meanwhile.
void MidiKeyboard::load() {
    if (opener_ != nullptr) {
        return;
    }
    opener_ = QThread::create([this] { open(); });
    opener_->setParent(this);
    opener_->setObjectName(QStringLiteral("MIDI"));
    connect(opener_, &QThread::finished, this, &MidiKeyboard::takeOpened);
    opener_->start();
}

// On the opening thread: what it makes is taken on the Qt thread once it has finished.
void MidiKeyboard::open() {
    const EntryPoint entry = resolveEntryPoint(QStringLiteral(TONALITH_MIDI_LIBRARY_INSTALLED),
                                               QStringLiteral(TONALITH_MIDI_LIBRARY_IN_BUILD_TREE),
                                               midi::kCreateInputSymbol);
    if (entry.function == nullptr) {
        openedProblem_ =
            tr("the MIDI library could not be opened (%1)").arg(entry.errors.join("; "));
        return;
    }
    const auto create = reinterpret_cast<midi::CreateInput>(entry.function);
    opened_.reset(create(midi::kInterfaceVersion, &MidiKeyboard::receive, this));
    openedProblem_ = opened_ ? translated(opened_->problem(), text_context::kMidi)
                             : tr("the MIDI library is of another version");
}

void MidiKeyboard::takeOpened() {
    tried_ = true;
    input_ = std::move(opened_);
    problem_ = openedProblem_;
    if (input_) {
        keepConnected_->start();
    }
    if (!source().isEmpty()) {
        sourceCheck_->start();
    }
    emit statusChanged();
}

void MidiKeyboard::checkSourceStillThere() {
    const QString listened = source();
    if (listened.isEmpty()) {
        sourceCheck_->stop();
        return;
    }
    if (!sources().contains(listened)) {
        sourceCheck_->stop();
        emit sourceClosed();
    }
}

void MidiKeyboard::keepConnected() {
    if (input_ && input_->keepConnected()) {
        problem_ = translated(input_->problem(), text_context::kMidi);
        emit statusChanged();
    }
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
    if (this->source().isEmpty()) {
        sourceCheck_->stop();
    } else {
        sourceCheck_->start();
    }
}

// On the MIDI system's thread: apart from the tap, the event is only queued for the Qt thread.
void MidiKeyboard::receive(void* self, midi::KeyEvent event) {
    auto* keyboard = static_cast<MidiKeyboard*>(self);
    const bool tapped = keyboard->tap_ && keyboard->tap_(event);
    QMetaObject::invokeMethod(
        keyboard, [keyboard, event, tapped] { keyboard->hand(event, tapped); },
        Qt::QueuedConnection);
}

void MidiKeyboard::hand(const midi::KeyEvent& event, bool tapped) {
    if (event.kind == midi::KeyEvent::Kind::Control) {
        emit controlChanged(event.controller, event.value);
    } else if (event.down) {
        emit keyPressed(event.key, event.arrivedNanoseconds, event.velocity);
    } else {
        emit keyReleased(event.key, event.arrivedNanoseconds);
    }
    emit keyEvent(event, tapped);
}

} // namespace tonalith
