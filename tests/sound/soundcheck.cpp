// Checks a recording of the audio output for the end-to-end tests. The recording is raw
// 32-bit float stereo at 48 kHz, as parec writes it.
//
//   soundcheck FILE chord NOTE...     the chord that sounds last: its notes stand clear of
//                                     every other semitone over the last stretch of sound
//   soundcheck FILE arpeggio NOTE...  as many notes begin as are given, 250 +- 15 ms apart,
//                                     and then sound together as the chord
//   soundcheck FILE starts            when the first sound begins, in seconds
//   soundcheck FILE notes COUNT       which COUNT notes the chord that sounds last is made
//                                     of, heard from the sound alone: its lowest note, and
//                                     the loudest others in the octave above it
//   soundcheck FILE keys NOTE...      keys played one by one: a note begins for each given (the
//                                     keys let go after them may sound too), and after each
//                                     onset the notes struck so far stand clear
//   soundcheck FILE letgo NOTE SECONDS
//                                     the note sounds clear up to SECONDS after the sound
//                                     begins, and is gone (20 dB down or more) half a second
//                                     later
//   soundcheck FILE strikes SECONDS...
//                                     every chord asked for at these times (seconds into the
//                                     recording, in order) is struck within a second, each
//                                     by a strike of its own, unless the next was asked for
//                                     before any strike came (a newer chord replaces one
//                                     not yet begun)
//   soundcheck FILE progression CHORD...
//                                     chords struck one after another, each given by its
//                                     pitch classes from the bass up ("3,10,3,7": E flat, B
//                                     flat, E flat, G): among the strikes of the recording,
//                                     a run of as many, one for each chord in order, in each
//                                     of which the lowest note heard is the bass's and every
//                                     pitch class given stands clear of all others
//
// Every check also fails on a dropout: a run of silence while the sound is loud.
// It prints what it measured and exits 3 when the sound drops out (a gap also shifts the
// onsets after it and can look like a strike, so nothing else is judged), 1 when it is
// wrong.

#include "tests/sound/PitchCheck.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <span>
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
    const std::vector<double> onsets = noteOnsets(sound);
    bool steady = onsets.size() == notes.size();
    std::printf("onsets:");
    for (std::size_t i = 0; i < onsets.size(); ++i) {
        std::printf(" %.3f", onsets[i]);
        steady =
            steady && (i == 0 || std::abs(onsets[i] - onsets[i - 1] - kStep) <= kStepTolerance);
    }
    std::printf(" s\n");
    return checkChord(sound, notes) && steady;
}

bool checkKeys(const StereoSound& sound, const std::vector<int>& notes) {
    const std::vector<double> onsets = noteOnsets(sound);
    std::printf("onsets:");
    for (const double at : onsets) {
        std::printf(" %.3f", at);
    }
    std::printf(" s\n");
    if (onsets.size() < notes.size()) {
        return false;
    }
    bool clear = true;
    for (std::size_t struck = 0; struck < notes.size(); ++struck) {
        const std::span<const int> sounding(notes.data(), struck + 1);
        const double clearance = chordClearance(sound, onsets[struck] + 0.03, 0.2, sounding);
        std::printf("after key %zu, the keys struck stand %.1f dB clear\n", struck + 1, clearance);
        clear = clear && clearance > kClearDb;
    }
    return clear;
}

bool checkLetGo(const StereoSound& sound, int note, double at) {
    constexpr double kGoneDb = 20.0;
    const std::vector<int> notes = {note};
    const double clearance = chordClearance(sound, at - 0.6, 0.5, notes);
    const double before = toneLevelDb(sound, {at - 0.6, 0.5}, note);
    const double after = toneLevelDb(sound, {at + 0.5, 0.5}, note);
    std::printf("note %d stands %.1f dB clear before %.2f s, and falls %.1f dB after\n", note,
                clearance, at, before - after);
    return clearance > kClearDb && before - after > kGoneDb;
}

// The chord's root is its lowest note: the lowest semitone within 20 dB of the loudest.
// Overtones cannot fall inside the octave above it, so the loudest semitones there are its
// other notes.
std::vector<int> heardNotes(const StereoSound& sound, std::size_t count) {
    constexpr int kLowest = 52;
    constexpr int kHighest = 84;
    constexpr double kWithinDb = 20.0;
    const double end = lastSound(sound);
    const auto level = [&](int note) { return toneLevelDb(sound, {end - 0.6, 0.5}, note); };
    double loudest = -1e9;
    for (int note = kLowest; note <= kHighest; ++note) {
        loudest = std::max(loudest, level(note));
    }
    int root = kLowest;
    while (root < kHighest && level(root) < loudest - kWithinDb) {
        ++root;
    }
    std::vector<std::pair<double, int>> others;
    for (int note = root + 1; note < root + 12; ++note) {
        others.emplace_back(level(note), note);
    }
    std::ranges::sort(others, std::greater<>());
    std::vector<int> notes = {root};
    for (std::size_t i = 0; i + 1 < count && i < others.size(); ++i) {
        notes.push_back(others[i].second);
    }
    std::ranges::sort(notes);
    return notes;
}

// Each request takes the first strike after both its own time and the strike of the request
// before, so a chord never heard leaves a later request without a strike of its own. A newer
// chord replaces one not yet begun: a request followed by the next before any strike came is
// replaced, not unheard, and the next request must then be heard in its time.
bool checkStrikes(const StereoSound& sound, const std::vector<double>& requests) {
    constexpr double kStrikeGap = 0.02;
    constexpr double kHeardWithin = 1.0;
    const std::vector<double> strikes = noteOnsets(sound, kStrikeGap);
    auto next = strikes.begin();
    int missed = 0;
    int replaced = 0;
    double latest = 0.0;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const double request = requests[i];
        next = std::find_if(next, strikes.end(), [&](double at) { return at >= request; });
        const bool followed = i + 1 < requests.size() && requests[i + 1] < request + kHeardWithin;
        if (followed && (next == strikes.end() || *next > requests[i + 1])) {
            ++replaced;
            continue;
        }
        if (next == strikes.end() || *next > request + kHeardWithin) {
            std::printf("no strike within %.1f s of the request at %.3f s (the next at %.3f s)\n",
                        kHeardWithin, request, next == strikes.end() ? -1.0 : *next);
            std::printf("  strikes around it:");
            for (const double at : strikes) {
                if (std::abs(at - request) < 2.0) {
                    std::printf(" %.3f", at);
                }
            }
            std::printf(" s\n");
            ++missed;
            continue;
        }
        latest = std::max(latest, *next - request);
        ++next;
    }
    std::printf("%d replaced by the next before they began\n", replaced);
    std::printf("%zu requests, %zu strikes, %d unheard; the latest struck %.3f s after its "
                "request\n",
                requests.size(), strikes.size(), missed, latest);
    return missed == 0;
}

// A chord's pitch classes, from the bass up: "3,10,3,7".
std::vector<int> pitchClassesOf(const std::string& chord) {
    std::vector<int> classes;
    std::size_t at = 0;
    while (at < chord.size()) {
        const std::size_t comma = std::min(chord.find(',', at), chord.size());
        classes.push_back(std::atoi(chord.substr(at, comma - at).c_str()) % 12);
        at = comma + 1;
    }
    return classes;
}

struct ChordHeard {
    int lowest = 0;
    double clearance = 0.0; // dB from the weakest pitch class given to the strongest other
    std::vector<int> loud;  // every note within 20 dB of the loudest
};

// Which notes sound over the stretch, and how clear of every other pitch class the chord's
// stand. The piano's partials (the octaves, twelfths, the major third and minor seventh two
// octaves up) of the notes that sound are not counted as other notes.
ChordHeard hearChord(const StereoSound& sound, Stretch stretch, const std::vector<int>& classes) {
    constexpr int kLowest = 28;  // E1, below the bass's range
    constexpr int kHighest = 84; // C6, above the soprano's
    constexpr double kWithinDb = 20.0;
    constexpr std::array kPartials = {12, 19, 24, 28, 31, 34, 36};
    std::array<double, kHighest + 1> level{};
    double loudest = -1e9;
    for (int note = kLowest; note <= kHighest; ++note) {
        level.at(note) = toneLevelDb(sound, stretch, note);
        loudest = std::max(loudest, level.at(note));
    }
    ChordHeard heard;
    for (int note = kLowest; note <= kHighest; ++note) {
        if (level.at(note) >= loudest - kWithinDb) {
            heard.loud.push_back(note);
        }
    }
    heard.lowest = heard.loud.front();
    const auto given = [&](int note) { return std::ranges::count(classes, note % 12) > 0; };
    const auto partial = [&](int note) {
        return std::ranges::any_of(heard.loud, [note, &kPartials](int loud) {
            return std::ranges::count(kPartials, note - loud) > 0;
        });
    };
    double weakest = 1e9;
    for (const int pitchClass : classes) {
        double best = -1e9;
        for (int note = heard.lowest; note <= kHighest; ++note) {
            best = note % 12 == pitchClass ? std::max(best, level.at(note)) : best;
        }
        weakest = std::min(weakest, best);
    }
    double strongestOther = -1e9;
    for (int note = std::max(kLowest, heard.lowest - 12); note <= kHighest; ++note) {
        if (!given(note) && !partial(note)) {
            strongestOther = std::max(strongestOther, level.at(note));
        }
    }
    heard.clearance = weakest - strongestOther;
    return heard;
}

bool checkProgression(const StereoSound& sound, const std::vector<std::vector<int>>& chords) {
    constexpr double kChordGap = 0.5;
    constexpr double kAfterStrike = 0.15;
    constexpr double kBeforeNext = 0.05;
    constexpr double kLongest = 0.6;
    const std::vector<double> strikes = noteOnsets(sound, kChordGap);
    std::printf("%zu strikes\n", strikes.size());
    const auto heardAt = [&](std::size_t strike, const std::vector<int>& classes) {
        const double end =
            strike + 1 < strikes.size() ? strikes[strike + 1] : lastSound(sound) + kBeforeNext;
        const double from = strikes[strike] + kAfterStrike;
        return hearChord(sound, {from, std::min(kLongest, end - kBeforeNext - from)}, classes);
    };
    // The latest run that holds, as a strike may come after the progression's.
    for (std::size_t first = strikes.size(); first-- > 0;) {
        if (first + chords.size() > strikes.size()) {
            continue;
        }
        bool all = true;
        for (std::size_t chord = 0; chord < chords.size() && all; ++chord) {
            const ChordHeard heard = heardAt(first + chord, chords[chord]);
            all = heard.lowest % 12 == chords[chord].front() && heard.clearance > kClearDb;
        }
        if (!all) {
            continue;
        }
        for (std::size_t chord = 0; chord < chords.size(); ++chord) {
            const ChordHeard heard = heardAt(first + chord, chords[chord]);
            std::printf("chord %zu at %.3f s: bass %d, %.1f dB clear; heard", chord + 1,
                        strikes[first + chord], heard.lowest, heard.clearance);
            for (const int note : heard.loud) {
                std::printf(" %d", note);
            }
            std::printf("\n");
        }
        return true;
    }
    for (std::size_t strike = 0; strike < strikes.size(); ++strike) {
        const ChordHeard heard = heardAt(strike, chords.front());
        std::printf("strike at %.3f s: lowest %d, heard", strikes[strike], heard.lowest);
        for (const int note : heard.loud) {
            std::printf(" %d", note);
        }
        std::printf("\n");
    }
    std::printf("no run of %zu strikes holds the chords in order\n", chords.size());
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fputs(
            "usage: soundcheck FILE chord|arpeggio|starts|notes|keys|letgo|strikes|progression "
            "[NOTE...|SECONDS...]\n",
            stderr);
        return 2;
    }
    const StereoSound sound = readRecording(argv[1]);
    const std::string check = argv[2];
    std::vector<int> notes;
    std::vector<double> times;
    for (int i = 3; i < argc; ++i) {
        notes.push_back(std::atoi(argv[i]));
        times.push_back(std::atof(argv[i]));
    }
    // Between the chords of a long session the output closes, and the recording is silent.
    const Dropout dropout = longestDropout(sound, check == "strikes" || check == "progression");
    std::printf("recorded %.2f s, sound from %.3f s, longest dropout %zu frames at %.3f s\n",
                sound.seconds(), firstSound(sound), dropout.frames, dropout.at);
    bool right = firstSound(sound) >= 0.0;
    if (check == "chord" && !notes.empty()) {
        right = checkChord(sound, notes) && right;
    } else if (check == "arpeggio" && notes.size() > 1) {
        right = checkArpeggio(sound, notes) && right;
    } else if (check == "notes" && notes.size() == 1) {
        std::printf("heard");
        for (int note : heardNotes(sound, static_cast<std::size_t>(notes.front()))) {
            std::printf(" %d", note);
        }
        std::printf("\n");
    } else if (check == "keys" && !notes.empty()) {
        right = checkKeys(sound, notes) && right;
    } else if (check == "letgo" && notes.size() == 2) {
        right = checkLetGo(sound, notes.front(), firstSound(sound) + times.back()) && right;
    } else if (check == "progression" && argc > 3) {
        std::vector<std::vector<int>> chords;
        for (int i = 3; i < argc; ++i) {
            chords.push_back(pitchClassesOf(argv[i]));
        }
        right = checkProgression(sound, chords) && right;
    } else if (check == "strikes" && !times.empty()) {
        right = checkStrikes(sound, times) && right;
    } else if (check != "starts") {
        std::fputs("unknown check or notes missing\n", stderr);
        return 2;
    }
    constexpr int kWrong = 1;
    constexpr int kDropsOut = 3;
    if (dropout.frames >= kDropoutFrames) {
        return kDropsOut;
    }
    return right ? 0 : kWrong;
}
