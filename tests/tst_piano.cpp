// The piano, rendered offline with no audio device: every chord sounds its own pitches, as
// a block and as an arpeggio, and the newest chord cuts off the one before.

#include "notation/Voicing.h"
#include "sound/Piano.h"
#include "sound/SoundFonts.h"
#include "tests/sound/PitchCheck.h"

#include <QLibrary>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>

using namespace tonalith;
using namespace tonalith::sound;
using namespace tonalith::test;

namespace {

// A clean chord stands this far above every other semitone of its octave.
constexpr double kClearDb = 10.0;
constexpr int kStepMs = 250;

ChordPitches pitchesOf(const std::vector<int>& notes) {
    ChordPitches pitches;
    for (int note : notes) {
        pitches.notes.at(pitches.count++) = static_cast<std::uint8_t>(note);
    }
    return pitches;
}

} // namespace

class PianoTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void everyChord_data();
    void everyChord();
    void aWrongChordIsCaught();
    void arpeggioKeepsItsBeat();
    void theNewestChordCutsOffTheOld();
    void fallsSilentAfterItsChord();
    void liveKeysSoundAsStruckAndStopAsLetGo();
    void thePedalKeepsLiveKeysSounding();
    void aChordPerformedLeavesLiveKeysSounding();
    void aPanicSilencesLiveKeys();
    void aKeyHandedOnSoundsAndStops();
    void soundFontChoice();
    void brokenSoundFont();
    void libraryOfAnotherVersionMakesNoPiano();

  private:
    // Renders this long from where the piano stands.
    StereoSound render(double seconds);
    void settle(); // cuts off whatever sounds and waits out its fade
    void strike(int key, int velocity = 100) {
        piano_->playLive({.kind = LiveNote::Kind::Strike, .key = key, .velocity = velocity});
    }
    void letGo(int key) { piano_->playLive({.kind = LiveNote::Kind::LetGo, .key = key}); }
    void pedal(bool down) { piano_->playLive({.kind = LiveNote::Kind::Pedal, .down = down}); }
    // How much `note` sounds in the next half second, in dB.
    double levelOverHalfASecond(int note) { return toneLevelDb(render(0.5), {0.0, 0.5}, note); }

    std::unique_ptr<Piano> piano_;
};

void PianoTest::initTestCase() {
    piano_ = std::make_unique<Piano>(
        PianoOptions{.soundFont = chooseSoundFont(kSoundFonts), .roomSound = false});
    QVERIFY2(piano_->problem().empty(), piano_->problem().c_str());
}

StereoSound PianoTest::render(double seconds) {
    StereoSound sound;
    const auto frames = static_cast<std::size_t>(seconds * sound.rate);
    sound.left.assign(frames, 0.0F);
    sound.right.assign(frames, 0.0F);
    constexpr std::size_t kPeriod = 512; // as the output asks for them
    for (std::size_t at = 0; at < frames; at += kPeriod) {
        const auto count = static_cast<int>(std::min(kPeriod, frames - at));
        piano_->render(count, sound.left.data() + at, sound.right.data() + at);
    }
    return sound;
}

void PianoTest::settle() {
    piano_->perform({});
    render(0.1);
}

void PianoTest::everyChord_data() {
    QTest::addColumn<std::vector<int>>("notes");
    QTest::addColumn<int>("step");
    const char* const kinds[] = {"major", "minor", "7th", "m7th", "Maj7", "mMaj7"};
    const ChordKind kindOfRow[] = {ChordKind::Major,        ChordKind::Minor,
                                   ChordKind::Seventh,      ChordKind::MinorSeventh,
                                   ChordKind::MajorSeventh, ChordKind::MinorMajorSeventh};
    for (int root = 0; root < 12; ++root) {
        for (int kind = 0; kind < 6; ++kind) {
            const ChordPitches pitches = voiceChord({PitchClass(root), kindOfRow[kind]});
            for (int step : {0, kStepMs}) {
                QTest::addRow("%d %s %s", pitches.notes[0], kinds[kind],
                              step == 0 ? "block" : "arpeggio")
                    << std::vector<int>(pitches.notes.begin(),
                                        pitches.notes.begin() + pitches.count)
                    << step;
            }
        }
    }
}

// A block chord is clean over its first half second. In an arpeggio, after each note the
// notes struck so far stand clear of every other semitone, the notes still to come among them.
void PianoTest::everyChord() {
    QFETCH(std::vector<int>, notes);
    QFETCH(int, step);
    settle();
    piano_->perform({.pitches = pitchesOf(notes), .stepMilliseconds = step});
    if (step == 0) {
        const StereoSound sound = render(0.6);
        QVERIFY(chordClearance(sound, 0.05, 0.5, notes) > kClearDb);
        return;
    }
    const StereoSound sound = render(static_cast<double>(notes.size()) * step / 1000.0);
    for (std::size_t struck = 0; struck < notes.size(); ++struck) {
        const double from = static_cast<double>(struck) * step / 1000.0 + 0.03;
        const std::span<const int> sounding(notes.data(), struck + 1);
        QVERIFY2(chordClearance(sound, from, 0.2, sounding) > kClearDb,
                 qPrintable(QString("after note %1").arg(struck + 1)));
    }
}

// The check itself: C E G# is not C E G.
void PianoTest::aWrongChordIsCaught() {
    settle();
    piano_->perform({.pitches = {{60, 64, 68}, 3}});
    const StereoSound sound = render(0.6);
    const std::vector<int> expected = {60, 64, 67};
    QVERIFY(chordClearance(sound, 0.05, 0.5, expected) < 0.0);
    const std::vector<int> played = {60, 64, 68};
    QVERIFY(chordClearance(sound, 0.05, 0.5, played) > kClearDb);
}

void PianoTest::arpeggioKeepsItsBeat() {
    settle();
    piano_->perform({.pitches = {{60, 63, 67, 70}, 4}, .stepMilliseconds = kStepMs});
    const StereoSound sound = render(1.5);
    const std::vector<double> onsets = noteOnsets(sound);
    QCOMPARE(onsets.size(), 4U);
    for (std::size_t i = 1; i < onsets.size(); ++i) {
        const double gap = onsets[i] - onsets[i - 1];
        QVERIFY2(std::abs(gap - 0.25) < 0.015, qPrintable(QString::number(gap)));
    }
    QCOMPARE(longestDropout(sound).frames, 0U);
}

// C major, then C minor half a second later: from 50 ms after the change on, the old third
// is gone and the new one stands clear.
void PianoTest::theNewestChordCutsOffTheOld() {
    settle();
    piano_->perform({.pitches = {{60, 64, 67}, 3}});
    render(0.5);
    piano_->perform({.pitches = {{60, 63, 67}, 3}});
    const StereoSound sound = render(0.6);
    const std::vector<int> minor = {60, 63, 67};
    QVERIFY(chordClearance(sound, 0.05, 0.5, minor) > kClearDb);
    QCOMPARE(noteOnsets(sound).size(), 1U);
}

// A chord is let go after a few seconds and then fades out; an empty performance silences
// at once.
void PianoTest::fallsSilentAfterItsChord() {
    settle();
    piano_->perform({.pitches = {{60, 64, 67}, 3}});
    render(0.1);
    QVERIFY(!piano_->silent());
    double waited = 0.1;
    while (!piano_->silent() && waited < 10.0) {
        render(0.5);
        waited += 0.5;
    }
    QVERIFY2(piano_->silent(), "still sounding after 10 s");
    QVERIFY(waited > 3.0);
    piano_->perform({.pitches = {{60, 64, 67}, 3}});
    render(0.1);
    settle();
    render(0.05);
    QVERIFY(piano_->silent());
}

// Keys struck one by one sound together, each at its own onset; let go, they fall silent.
void PianoTest::liveKeysSoundAsStruckAndStopAsLetGo() {
    settle();
    std::vector<float> left;
    std::vector<float> right;
    for (int key : {60, 64, 67}) {
        strike(key);
        const StereoSound struck = render(0.2);
        left.insert(left.end(), struck.left.begin(), struck.left.end());
        right.insert(right.end(), struck.right.begin(), struck.right.end());
    }
    StereoSound sound;
    sound.left = left;
    sound.right = right;
    QCOMPARE(noteOnsets(sound).size(), 3U);
    const StereoSound held = render(0.5);
    const std::vector<int> chord = {60, 64, 67};
    QVERIFY(chordClearance(held, 0.0, 0.5, chord) > kClearDb);
    QVERIFY(!piano_->silent());
    const double sounding = toneLevelDb(held, {0.0, 0.5}, 64);
    for (int key : chord) {
        letGo(key);
    }
    render(0.5);
    QVERIFY(levelOverHalfASecond(64) < sounding - 30.0);
    QVERIFY(piano_->silent());
}

// A key let go under the pedal sounds on, and the output with it, until the pedal lifts.
void PianoTest::thePedalKeepsLiveKeysSounding() {
    settle();
    pedal(true);
    strike(62);
    render(0.2);
    letGo(62);
    render(0.5);
    const double pedalled = levelOverHalfASecond(62);
    QVERIFY(!piano_->silent());
    strike(53); // a key held as the pedal lifts sounds on
    render(0.1);
    pedal(false);
    render(0.5);
    QVERIFY(levelOverHalfASecond(62) < pedalled - 30.0);
    QVERIFY(!piano_->silent());
    const double held = levelOverHalfASecond(53);
    QVERIFY(held > pedalled - 20.0);
    letGo(53);
    render(0.5);
    QVERIFY(piano_->silent());
}

// A chord clicked while a key is held live plays, and the key sounds on beside it.
void PianoTest::aChordPerformedLeavesLiveKeysSounding() {
    settle();
    strike(48);
    render(0.3);
    const double before = levelOverHalfASecond(48);
    piano_->perform({.pitches = {{64, 67, 71}, 3}});
    const StereoSound both = render(0.5);
    QVERIFY(toneLevelDb(both, {0.0, 0.5}, 48) > before - 10.0);
    const std::vector<int> chord = {64, 67, 71};
    QVERIFY(chordClearance(both, 0.05, 0.45, chord) > kClearDb);
    letGo(48);
    settle();
}

void PianoTest::aPanicSilencesLiveKeys() {
    settle();
    pedal(true);
    strike(60);
    strike(67);
    letGo(67);
    render(0.3);
    const double sounding = levelOverHalfASecond(60);
    piano_->playLive({.kind = LiveNote::Kind::LetGoOfAll});
    render(0.5);
    QVERIFY(levelOverHalfASecond(60) < sounding - 30.0);
    QVERIFY(levelOverHalfASecond(67) < sounding - 30.0);
    QVERIFY(piano_->silent());
    strike(60); // the pedal went with the panic: a key let go stops
    render(0.2);
    letGo(60);
    render(0.5);
    QVERIFY(levelOverHalfASecond(60) < sounding - 30.0);
}

// A key handed on by a keyboard's thread, and then followed, sounds as one played through
// playLive() alone does, and stops as it is let go.
void PianoTest::aKeyHandedOnSoundsAndStops() {
    settle();
    strike(60);
    render(0.3);
    const double played = levelOverHalfASecond(60);
    letGo(60);
    render(0.5);
    for (const LiveNote& note :
         {LiveNote{.kind = LiveNote::Kind::Strike, .key = 60, .velocity = 100},
          LiveNote{.kind = LiveNote::Kind::LetGo, .key = 60}}) {
        QVERIFY(piano_->hearSoon(note));
        LiveNote followed = note;
        followed.handedOn = true;
        piano_->playLive(followed);
        if (note.kind == LiveNote::Kind::Strike) {
            render(0.3);
            QVERIFY(!piano_->silent());
            QCOMPARE_LT(std::abs(levelOverHalfASecond(60) - played), 2.0);
        }
    }
    render(0.5);
    QVERIFY(levelOverHalfASecond(60) < played - 30.0);
    QVERIFY(piano_->silent());
}

void PianoTest::soundFontChoice() {
    QTemporaryDir dir;
    const std::string fuller = dir.filePath("FluidR3_GM.sf2").toStdString();
    const std::string basic = dir.filePath("TimGM6mb.sf2").toStdString();
    const std::vector<std::string_view> candidates = {fuller, basic};
    QCOMPARE(chooseSoundFont(candidates), std::string());
    QFile(QString::fromStdString(basic)).open(QIODevice::WriteOnly);
    QCOMPARE(chooseSoundFont(candidates), basic);
    QFile(QString::fromStdString(fuller)).open(QIODevice::WriteOnly);
    QCOMPARE(chooseSoundFont(candidates), fuller);
    QCOMPARE(chooseSoundFont(candidates, "/mine.sf2"), std::string("/mine.sf2"));
}

// A broken or missing font leaves a piano that says why and never opens an output.
void PianoTest::brokenSoundFont() {
    QTemporaryDir dir;
    QFile broken(dir.filePath("broken.sf2"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("RIFF\x10\0\0\0sfbkLIST", 16);
    broken.close();
    for (const std::string& font : {broken.fileName().toStdString(), std::string()}) {
        Piano piano({.soundFont = font, .roomSound = false});
        QVERIFY(!piano.problem().empty());
        QVERIFY(!piano.openOutput());
        QVERIFY(!piano.outputOpen());
        piano.perform({.pitches = {{60, 64, 67}, 3}});
    }
}

// The program opens the library at run time; one built against another interface makes
// no piano rather than one the program would call wrongly.
void PianoTest::libraryOfAnotherVersionMakesNoPiano() {
    QLibrary library(QStringLiteral(TONALITH_SOUND_LIBRARY));
    auto create = reinterpret_cast<CreatePiano>(library.resolve(kCreatePianoSymbol));
    QVERIFY2(create != nullptr, qPrintable(library.errorString()));
    QCOMPARE(create(kInterfaceVersion + 1), nullptr);
    const std::unique_ptr<Instrument> piano(create(kInterfaceVersion));
    QVERIFY(piano != nullptr);
}

QTEST_APPLESS_MAIN(PianoTest)
#include "tst_piano.moc"
