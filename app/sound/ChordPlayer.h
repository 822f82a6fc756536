#pragma once

#include "sound/Instrument.h"
#include "sound/LatestValue.h"

#include <QObject>
#include <QString>
#include <QThread>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

namespace tonalith {

class SoundWorker;

// The beat of a chord played note by note.
inline constexpr int kArpeggioStepMilliseconds = 250;

// The newest performance asked for and not yet taken by the sound thread: asking again
// before it is taken replaces it, so clicks never queue up behind one another.
using NewestPerformance = sound::LatestValue<sound::Performance>;

// Keys played live, handed from a keyboard's own thread straight to the piano while it is
// there and they are to be heard, so that none waits for the Qt thread to be free.
class LiveKeys {
  public:
    // On the keyboard's thread: true when the piano has taken the note.
    bool hearSoon(const sound::LiveNote& note);
    void setHeard(bool heard) { heard_ = heard; }
    // On the sound thread: the piano that plays them, or none before it goes.
    void reach(sound::Instrument* piano);

  private:
    std::atomic<bool> heard_ = false;
    std::mutex lock_; // held only to hand a note on, or to change the piano
    sound::Instrument* piano_ = nullptr;
};

// Plays chords on the sound library's piano. The library, the synthesizer and the audio
// output live on a thread of their own: the library is opened there when load() is called
// (after the window's first paint), or at the first play, which then waits for it.
class ChordPlayer : public QObject {
    Q_OBJECT

  public:
    explicit ChordPlayer(QObject* parent = nullptr);
    ~ChordPlayer() override;
    ChordPlayer(const ChordPlayer&) = delete;
    ChordPlayer& operator=(const ChordPlayer&) = delete;
    ChordPlayer(ChordPlayer&&) = delete;
    ChordPlayer& operator=(ChordPlayer&&) = delete;

    // Opens the sound library on the sound thread, once.
    void load();
    void play(const sound::Performance& performance);
    // A key played on the MIDI keyboard, heard beside any chord played: each one is handed
    // on in the order played, none replaced.
    void playLive(const sound::LiveNote& note);
    // Where a keyboard's thread hands live keys on; they still come to playLive(), handedOn.
    [[nodiscard]] std::shared_ptr<LiveKeys> liveKeys() const { return liveKeys_; }
    // Why sound is off, in a few words; empty while it works or has not been tried.
    [[nodiscard]] QString problem() const { return problem_; }
    // The piano has loaded and opened its output, or failed to: until then whether sound
    // works is not known.
    [[nodiscard]] bool loadDone() const { return loadDone_; }

  signals:
    // The piano has loaded and can play, or failed to and says why; loadDone() is true.
    void loadFinished();
    // Sound went off, or came back on; problem() says which.
    void statusChanged();

  private:
    void takeStatus(const QString& problem);

    QThread thread_;
    SoundWorker* worker_ = nullptr; // lives on thread_, and is deleted there as it ends
    std::shared_ptr<NewestPerformance> newest_;
    std::shared_ptr<LiveKeys> liveKeys_;
    QString problem_;
    bool loadDone_ = false;
    bool said_ = false; // the terminal has been told once
};

} // namespace tonalith

Q_DECLARE_METATYPE(tonalith::sound::Performance)
