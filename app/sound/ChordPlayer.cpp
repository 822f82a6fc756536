#include "app/sound/ChordPlayer.h"

#include "app/controls/RunTimeLibrary.h"
#include "app/controls/Translation.h"
#include "notation/Texts.h"

#include <QTimer>
#include <cstdio>

namespace tonalith {

namespace {

// An open output costs a few per cent of a core even when silent: it closes after this
// many checks in a row have found the piano silent.
constexpr int kSilentChecksBeforeClosing = 2;
constexpr int kCheckIntervalMs = 1000;

} // namespace

// Everything that touches the sound library, on the sound thread.
class SoundWorker : public QObject {
    Q_OBJECT

  public:
    SoundWorker(std::shared_ptr<NewestPerformance> newest, std::shared_ptr<LiveKeys> liveKeys)
        : newest_(std::move(newest)), liveKeys_(std::move(liveKeys)) {}
    // On the sound thread, as it ends: the piano and its output go with it.
    ~SoundWorker() override;
    SoundWorker(const SoundWorker&) = delete;
    SoundWorker& operator=(const SoundWorker&) = delete;
    SoundWorker(SoundWorker&&) = delete;
    SoundWorker& operator=(SoundWorker&&) = delete;

    void load();
    void playNewest();
    void playLive(const sound::LiveNote& note);

  signals:
    // The piano has loaded, or failed to: the problem says why, empty when it can play.
    void loadFinished(const QString& /*problem*/);
    void statusChanged(const QString& /*problem*/);

  private:
    bool ensurePiano();
    bool openOutput();
    void keepChecking();
    void checkOutput();
    void report(const QString& problem);

    std::shared_ptr<NewestPerformance> newest_;
    std::shared_ptr<LiveKeys> liveKeys_;
    sound::CreatePiano create_ = nullptr;
    std::unique_ptr<sound::Instrument> piano_;
    QTimer* outputCheck_ = nullptr;
    int silentChecks_ = 0;
    QString problem_;
};

// A piano with no audio output cannot play either: the output is tried as it loads, and
// closes again once silent.
void SoundWorker::load() {
    const bool ready = openOutput();
    if (ready) {
        keepChecking();
    }
    emit loadFinished(ready ? QString() : problem_);
}

// A piano that could not load is made again, in case its SoundFont has since been
// installed or mended.
bool SoundWorker::ensurePiano() {
    if (piano_ && piano_->loaded()) {
        return true;
    }
    if (create_ == nullptr) {
        const EntryPoint entry = resolveEntryPoint(
            QStringLiteral(TONALITH_SOUND_LIBRARY_INSTALLED),
            QStringLiteral(TONALITH_SOUND_LIBRARY_IN_BUILD_TREE), sound::kCreatePianoSymbol);
        create_ = reinterpret_cast<sound::CreatePiano>(entry.function);
        if (create_ == nullptr) {
            report(tr("the sound library could not be opened (%1)").arg(entry.errors.join("; ")));
            return false;
        }
    }
    liveKeys_->reach(nullptr);
    piano_.reset(create_(sound::kInterfaceVersion));
    if (!piano_) {
        report(tr("the sound library is of another version"));
        return false;
    }
    if (!piano_->loaded()) {
        report(translated(piano_->problem(), text_context::kSound));
        return false;
    }
    liveKeys_->reach(piano_.get());
    return true;
}

void SoundWorker::playNewest() {
    const std::optional<sound::Performance> performance = newest_->take();
    if (!performance || !openOutput()) {
        return;
    }
    piano_->perform(*performance);
    keepChecking();
}

// Only a key struck or the pedal pressed opens the output: with it closed, nothing sounds
// for the rest to stop.
void SoundWorker::playLive(const sound::LiveNote& note) {
    const bool opens = note.kind == sound::LiveNote::Kind::Strike ||
                       (note.kind == sound::LiveNote::Kind::Pedal && note.down);
    if (!opens && !(piano_ && piano_->outputOpen())) {
        return;
    }
    if (!openOutput()) {
        return;
    }
    piano_->playLive(note);
    keepChecking();
}

bool SoundWorker::openOutput() {
    if (!ensurePiano()) {
        return false;
    }
    if (!piano_->openOutput()) {
        report(translated(piano_->problem(), text_context::kSound));
        return false;
    }
    report({});
    return true;
}

// The output closes once the piano has been silent a while: keys held live keep it open.
void SoundWorker::keepChecking() {
    silentChecks_ = 0;
    if (outputCheck_ == nullptr) {
        outputCheck_ = new QTimer(this);
        outputCheck_->setInterval(kCheckIntervalMs);
        connect(outputCheck_, &QTimer::timeout, this, &SoundWorker::checkOutput);
    }
    if (!outputCheck_->isActive()) {
        outputCheck_->start();
    }
}

void SoundWorker::checkOutput() {
    if (piano_->outputFailed()) {
        piano_->closeOutput();
        outputCheck_->stop();
        report(tr("the audio output was lost"));
        return;
    }
    silentChecks_ = piano_->silent() ? silentChecks_ + 1 : 0;
    if (silentChecks_ >= kSilentChecksBeforeClosing) {
        piano_->closeOutput();
        outputCheck_->stop();
    }
}

SoundWorker::~SoundWorker() {
    liveKeys_->reach(nullptr);
}

void SoundWorker::report(const QString& problem) {
    if (problem != problem_) {
        problem_ = problem;
        emit statusChanged(problem);
    }
}

ChordPlayer::ChordPlayer(QObject* parent)
    : QObject(parent), newest_(std::make_shared<NewestPerformance>()),
      liveKeys_(std::make_shared<LiveKeys>()) {
    thread_.setObjectName(QStringLiteral("Sound"));
}

ChordPlayer::~ChordPlayer() {
    thread_.quit();
    thread_.wait();
}

void ChordPlayer::load() {
    if (worker_ != nullptr) {
        return;
    }
    worker_ = new SoundWorker(newest_, liveKeys_);
    worker_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    connect(worker_, &SoundWorker::loadFinished, this, [this](const QString& problem) {
        loadDone_ = true;
        takeStatus(problem);
        emit loadFinished();
    });
    connect(worker_, &SoundWorker::statusChanged, this, &ChordPlayer::takeStatus);
    thread_.start();
    QMetaObject::invokeMethod(worker_, &SoundWorker::load, Qt::QueuedConnection);
}

void ChordPlayer::play(const sound::Performance& performance) {
    load();
    if (newest_->put(performance)) {
        QMetaObject::invokeMethod(worker_, &SoundWorker::playNewest, Qt::QueuedConnection);
    }
}

void ChordPlayer::playLive(const sound::LiveNote& note) {
    load();
    QMetaObject::invokeMethod(
        worker_, [worker = worker_, note] { worker->playLive(note); }, Qt::QueuedConnection);
}

bool LiveKeys::hearSoon(const sound::LiveNote& note) {
    if (!heard_) {
        return false;
    }
    const std::scoped_lock lock(lock_);
    return piano_ != nullptr && piano_->hearSoon(note);
}

void LiveKeys::reach(sound::Instrument* piano) {
    const std::scoped_lock lock(lock_);
    piano_ = piano;
}

// The terminal hears of it once: the window's menu keeps saying it while it lasts.
void ChordPlayer::takeStatus(const QString& problem) {
    if (problem == problem_) {
        return;
    }
    problem_ = problem;
    if (!problem_.isEmpty() && !said_) {
        said_ = true;
        std::fprintf(stderr, "tonalith: sound is off: %s\n", qPrintable(problem_));
    }
    emit statusChanged();
}

} // namespace tonalith

#include "ChordPlayer.moc"
