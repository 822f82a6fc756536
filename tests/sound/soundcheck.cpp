// Checks a recording of the audio output for the end-to-end tests. The recording is raw
// 32-bit float stereo at 48 kHz, as parec writes it.
//
//   soundcheck FILE chord NOTE...     the chord that sounds last: its notes stand clear of
//                                     every other semitone over the last stretch of sound
//   soundcheck FILE arpeggio NOTE...  the notes begin 250 +- 15 ms apart, in this order
//   soundcheck FILE starts            when the first sound begins, in seconds
//
// Every check also fails on a dropout: a run of silence between the first and last sound.
// It prints what it measured and exits 1 when a check fails.

#include "tests/sound/PitchCheck.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

using namespace tonalith::test;

namespace {

constexpr double kClearDb = 10.0;
constexpr double kStep = 0.25;
constexpr double kStepTolerance = 0.015;
constexpr std::size_t kDropoutFrames = 48; // 1 ms

StereoSound readRecording(const char* file) {
    StereoSound sound;
    std::ifstream in(file, std::ios::binary);
    std::array<float, 2> frame{};
    while (in.read(reinterpret_cast<char*>(frame.data()), sizeof frame)) {
        sound.left.push_back(frame[0]);
        sound.right.push_back(frame[1]);
    }
    return sound;
}

// Where sound is last heard: the recorder may stop while the chord still sounds.
double lastSound(const StereoSound& sound) {
    std::size_t last = sound.left.size();
    while (last > 0 && std::abs(sound.left[last - 1]) < 1e-4F &&
           std::abs(sound.right[last - 1]) < 1e-4F) {
        --last;
    }
    return static_cast<double>(last) / sound.rate;
}

double firstSound(const StereoSound& sound) {
    for (std::size_t i = 0; i < sound.left.size(); ++i) {
        if (std::abs(sound.left[i]) >= 1e-4F || std::abs(sound.right[i]) >= 1e-4F) {
            return static_cast<double>(i) / sound.rate;
        }
    }
    return -1.0;
}

bool checkChord(const StereoSound& sound, const std::vector<int>& notes) {
    const double end = lastSound(sound);
    const double clearance = chordClearance(sound, end - 0.6, 0.5, notes);
    std::printf("chord stands %.1f dB clear over %.2f-%.2f s\n", clearance, end - 0.6, end - 0.1);
    return clearance > kClearDb;
}

bool checkArpeggio(const StereoSound& sound, const std::vector<int>& notes) {
    bool steady = true;
    double previous = toneOnset(sound, notes.front());
    std::printf("onsets: %.3f", previous);
    for (std::size_t i = 1; i < notes.size(); ++i) {
        const double onset = toneOnset(sound, notes[i]);
        std::printf(" %.3f", onset);
        steady = steady && std::abs(onset - previous - kStep) <= kStepTolerance;
        previous = onset;
    }
    std::printf(" s\n");
    return steady;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fputs("usage: soundcheck FILE chord|arpeggio|starts [NOTE...]\n", stderr);
        return 2;
    }
    const StereoSound sound = readRecording(argv[1]);
    const std::string check = argv[2];
    std::vector<int> notes;
    for (int i = 3; i < argc; ++i) {
        notes.push_back(std::atoi(argv[i]));
    }
    const std::size_t dropout = longestDropout(sound);
    std::printf("recorded %.2f s, sound from %.3f s, longest dropout %zu frames\n", sound.seconds(),
                firstSound(sound), dropout);
    bool passed = dropout < kDropoutFrames && firstSound(sound) >= 0.0;
    if (check == "chord" && !notes.empty()) {
        passed = checkChord(sound, notes) && passed;
    } else if (check == "arpeggio" && notes.size() > 1) {
        passed = checkArpeggio(sound, notes) && passed;
    } else if (check != "starts") {
        std::fputs("unknown check or notes missing\n", stderr);
        return 2;
    }
    return passed ? 0 : 1;
}
