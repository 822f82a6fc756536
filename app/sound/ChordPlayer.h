#pragma once

#include "sound/Instrument.h"
#include "sound/LatestValue.h"

#include <QObject>
#include <QString>
#include <QThread>
#include <memory>
#include <optional>

namespace tonalith {

class SoundWorker;

// The beat of a chord played note by note.
inline constexpr int kArpeggioStepMilliseconds = 250;

// The newest performance asked for and not yet taken by the sound thread: asking again
// before it is taken replaces it, so clicks never queue up behind one another.
using NewestPerformance = sound::LatestValue<sound::Performance>;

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
    QString problem_;
    bool loadDone_ = false;
    bool said_ = false; // the terminal has been told once
};

} // namespace tonalith

Q_DECLARE_METATYPE(tonalith::sound::Performance)
