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
        const double window =
            0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / (count - 1));
        const double current = samples[i] * window + coefficient * previous - beforeThat;
        beforeThat = previous;
        previous = current;
    }
    return previous * previous + beforeThat * beforeThat - coefficient * previous * beforeThat;
}

// A stretch of a recording, in seconds.
struct Stretch {
    double from;
    double length;
};

// Summed over both channels: a stereo piano's note can cancel in a mono mix.
inline double toneLevelDb(const StereoSound& sound, Stretch stretch, int note) {
    const auto [from, length] = stretch;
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
        const double level = toneLevelDb(sound, {from, length}, note);
        if (std::ranges::find(notes, note) != notes.end()) {
            weakestWanted = std::min(weakestWanted, level);
        } else {
            strongestOther = std::max(strongestOther, level);
        }
    }
    return weakestWanted - strongestOther;
}

// Where notes begin, in seconds. A hammer's strike is a burst of high frequencies, so the
// signal's change from sample to sample is measured over 4 ms frames: a note begins where
// that energy grows by half over the loudest of the 20 ms before it, `minimumGap` or more
// after the note before. (With a chord's notes sounding, a new note's strike measured 1.7 to
// 4 times what came before; within a note, less than 1.2 times after its first 10 ms.)
inline std::vector<double> noteOnsets(const StereoSound& sound, double minimumGap = 0.1) {
    constexpr std::size_t kFrame = 192;
    constexpr std::size_t kLookBack = 5;
    constexpr double kFloor = 1e-6;
    std::vector<double> change;
    for (std::size_t start = 1; start + kFrame <= sound.left.size(); start += kFrame) {
        double energy = 0.0;
        for (std::size_t i = start; i < start + kFrame; ++i) {
            const double left = sound.left[i] - sound.left[i - 1];
            const double right = sound.right[i] - sound.right[i - 1];
            energy += left * left + right * right;
        }
        change.push_back(energy);
    }
    std::vector<double> onsets;
    for (std::size_t i = 0; i < change.size(); ++i) {
        double before = 0.0;
        for (std::size_t j = i >= kLookBack ? i - kLookBack : 0; j < i; ++j) {
            before = std::max(before, change[j]);
        }
        const double at = static_cast<double>(i * kFrame) / sound.rate;
        if (change[i] > kFloor && change[i] > 1.5 * before &&
            (onsets.empty() || at - onsets.back() >= minimumGap)) {
            onsets.push_back(at);
        }
    }
    return onsets;
}

struct Dropout {
    std::size_t frames = 0;
    double at = 0.0; // seconds
};

// The longest run of exact silence while the sound is still loud (above -60 dBFS after the
// run, and before it at some point or, with `loudJustBefore`, right before it): an output
// that runs dry writes zeros mid-chord, while a chord that has faded out ends in zeros of its
// own, as does a recording in which the output closes and opens again.
inline Dropout longestDropout(const StereoSound& sound, bool loudJustBefore = false) {
    constexpr float kLoud = 1e-3F;
    const auto loud = [&sound](std::size_t i) {
        return std::abs(sound.left[i]) >= kLoud || std::abs(sound.right[i]) >= kLoud;
    };
    Dropout longest;
    std::size_t run = 0;
    bool heard = false;
    for (std::size_t i = 0; i < sound.left.size(); ++i) {
        if (sound.left[i] == 0.0F && sound.right[i] == 0.0F) {
            ++run;
            continue;
        }
        const bool loudBefore = loudJustBefore ? i > run && loud(i - run - 1) : heard;
        if (loudBefore && loud(i) && run > longest.frames) {
            longest = {run, static_cast<double>(i - run) / sound.rate};
        }
        heard = heard || loud(i);
        run = 0;
    }
    return longest;
}

} // namespace tonalith::test
