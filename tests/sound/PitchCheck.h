#pragma once

// Listening to rendered or recorded sound: which pitches a stretch of it holds, where notes
// begin, and whether it ever drops out. Two channels, 32-bit float.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <span>
#include <vector>

namespace tonalith::test {

struct StereoSound {
    int rate = 48000;
    std::vector<float> left;
    std::vector<float> right;

    [[nodiscard]] double seconds() const { return static_cast<double>(left.size()) / rate; }
};

inline double midiFrequency(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// The power of one frequency in one channel's stretch, Hann-windowed (Goertzel's filter).
inline double toneEnergy(std::span<const float> samples, double frequency, int rate) {
    const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * frequency / rate);
    const auto count = static_cast<double>(samples.size());
    double previous = 0.0;
    double beforeThat = 0.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double window = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / (count - 1));
        const double current = samples[i] * window + coefficient * previous - beforeThat;
        beforeThat = previous;
        previous = current;
    }
    return previous * previous + beforeThat * beforeThat - coefficient * previous * beforeThat;
}

// Summed over both channels: a stereo piano's note can cancel in a mono mix.
inline double toneLevelDb(const StereoSound& sound, double from, double length, int note) {
    const auto first = static_cast<std::size_t>(std::max(0.0, from) * sound.rate);
    const std::size_t end =
        std::min(sound.left.size(), static_cast<std::size_t>((from + length) * sound.rate));
    if (end <= first + 1) {
        return -400.0;
    }
    const double frequency = midiFrequency(note);
    double energy = 0.0;
    for (const std::vector<float>* channel : {&sound.left, &sound.right}) {
        energy +=
            toneEnergy(std::span(*channel).subspan(first, end - first), frequency, sound.rate);
    }
    return 10.0 * std::log10(energy + 1e-30);
}

// How far, in dB, the weakest of `notes` stands above the strongest other semitone of the
// octave from the lowest note. Overtones of the chord cannot fall inside that octave, so a
// clean chord stands tens of dB clear and a wrong one below zero.
inline double chordClearance(const StereoSound& sound, double from, double length,
                             std::span<const int> notes) {
    const int lowest = *std::ranges::min_element(notes);
    double weakestWanted = 1e9;
    double strongestOther = -1e9;
    for (int note = lowest; note < lowest + 12; ++note) {
        const double level = toneLevelDb(sound, from, length, note);
        if (std::ranges::find(notes, note) != notes.end()) {
            weakestWanted = std::min(weakestWanted, level);
        } else {
            strongestOther = std::max(strongestOther, level);
        }
    }
    return weakestWanted - strongestOther;
}

// When a note begins, in seconds: the middle of the first 30 ms stretch in which its pitch
// comes within 6 dB of the loudest it gets. Every note's attack is measured the same way,
// so the gaps between onsets are exact to a few milliseconds.
inline double toneOnset(const StereoSound& sound, int note) {
    constexpr double kWindow = 0.03;
    constexpr double kStep = 0.002;
    std::vector<double> levels;
    for (double at = 0.0; at + kWindow <= sound.seconds(); at += kStep) {
        levels.push_back(toneLevelDb(sound, at, kWindow, note));
    }
    if (levels.empty()) {
        return -1.0;
    }
    const double loudest = *std::ranges::max_element(levels);
    const auto first =
        std::ranges::find_if(levels, [loudest](double level) { return level > loudest - 6.0; });
    return static_cast<double>(first - levels.begin()) * kStep + kWindow / 2;
}

// The longest run of exact silence, in frames, while the sound is still loud (above -60
// dBFS on either side of the run): an output that runs dry writes zeros mid-chord, while
// a chord that has faded out ends in zeros of its own.
inline std::size_t longestDropout(const StereoSound& sound) {
    constexpr float kLoud = 1e-3F;
    const auto loud = [&sound](std::size_t i) {
        return std::abs(sound.left[i]) >= kLoud || std::abs(sound.right[i]) >= kLoud;
    };
    std::size_t longest = 0;
    std::size_t run = 0;
    bool heard = false;
    for (std::size_t i = 0; i < sound.left.size(); ++i) {
        if (sound.left[i] == 0.0F && sound.right[i] == 0.0F) {
            ++run;
            continue;
        }
        if (heard && loud(i)) {
            longest = std::max(longest, run);
        }
        heard = heard || loud(i);
        run = 0;
    }
    return longest;
}

} // namespace tonalith::test
