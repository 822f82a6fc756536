#pragma once

#include "midi/KeyboardInput.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>
#include <functional>
#include <memory>

class QTimer;

namespace tonalith {

// The MIDI keyboard the learner plays: the MIDI library is opened on a thread of its own
// when load() is called (after the window's first paint), and each key event reaches the Qt thread
// through a queued call, in the order played. The MIDI system's thread never touches a QObject.
// A MIDI system that goes away is noticed within two seconds and looked for again.
class MidiKeyboard : public QObject {
    Q_OBJECT

  public:
    explicit MidiKeyboard(QObject* parent = nullptr);
    ~MidiKeyboard() override;
    MidiKeyboard(const MidiKeyboard&) = delete;
    MidiKeyboard& operator=(const MidiKeyboard&) = delete;
    MidiKeyboard(MidiKeyboard&&) = delete;
    MidiKeyboard& operator=(MidiKeyboard&&) = delete;

    // Called on the MIDI system's thread with each event before it is queued for the Qt
    // thread, for what must not wait for that thread: true when it has taken the event in
    // hand, as keyEvent() then says. Set before load().
    using Tap = std::function<bool(const midi::KeyEvent&)>;
    void setTap(Tap tap) { tap_ = std::move(tap); }
    // Opens the library and the program's port, once, on a thread of its own:
    // statusChanged() says when that is done, and loaded() is true from then on.
    void load();
    [[nodiscard]] bool loaded() const { return tried_; }
    // Why no keyboard can be heard, in the learner's language; empty while it can, or
    // before load().
    [[nodiscard]] QString problem() const { return problem_; }
    // The ports that can play into the program's, looked for again at each call.
    [[nodiscard]] QStringList sources() const;
    [[nodiscard]] QString source() const;
    // The MIDI system listened through: "ALSA" or "JACK".
    [[nodiscard]] QString system() const;
    // Connects this source to the program's port in place of the one before; an empty
    // name connects none.
    void listenTo(const QString& source);
    // Notices at once a MIDI system that went away, or looks for one again when it is time,
    // as is done every second; statusChanged() says if that changed anything.
    void keepConnected();

  signals:
    // A key went down, struck this hard (1-127), or up; `arrivedNanoseconds` is when the
    // event reached the port, on the steady clock.
    void keyPressed(int key, qint64 arrivedNanoseconds, int velocity);
    void keyReleased(int key, qint64 arrivedNanoseconds);
    // A control change, numbered as MIDI numbers it: the sustain pedal, all notes off.
    void controlChanged(int number, int value);
    // Each event as it came, after the signal above that tells of it; `tapped` when the tap
    // took it in hand.
    void keyEvent(const tonalith::midi::KeyEvent& event, bool tapped);
    // The source connected has gone (unplugged, or its program ended): the keys it held
    // will never be heard let go.
    void sourceClosed();
    // The library was opened, or failed to, or the MIDI system went away or came back:
    // problem() says which.
    void statusChanged();

  private:
    void open();
    void takeOpened();
    void checkSourceStillThere();
    static void receive(void* self, midi::KeyEvent event);
    void hand(const midi::KeyEvent& event, bool tapped);

    std::unique_ptr<midi::KeyboardInput> input_;
    Tap tap_;
    QString problem_;
    bool tried_ = false;
    QTimer* sourceCheck_ = nullptr; // runs while a source is connected
    QTimer* keepConnected_;
    // Written by the opening thread alone, and read once it has finished.
    QThread* opener_ = nullptr;
    std::unique_ptr<midi::KeyboardInput> opened_;
    QString openedProblem_;
};

} // namespace tonalith
