#pragma once

// What the audio server plays, recorded from its null sink's monitor as it comes, with when
// each frame arrived, so that the time of any sound can be told to the frame.

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tonalith::bench {

using Clock = std::chrono::steady_clock;

struct Recording {
    static constexpr int kRate = 48000;
    std::vector<std::array<float, 2>> frames;
    // Each chunk as it was read: the index of its first frame and when its last arrived.
    std::vector<std::pair<std::size_t, Clock::time_point>> chunks;

    // When a frame arrived, had the recorder read it at once: the server hands frames on at
    // its clock's pace, and a reader held up by a busy machine stamps them late, never
    // early, so the least delayed chunk around the frame sets the pace.
    [[nodiscard]] Clock::time_point arrivalOf(std::size_t frame) const {
        constexpr auto kAround = std::size_t{kRate / 2};
        const auto from = std::ranges::upper_bound(chunks, frame > kAround ? frame - kAround : 0,
                                                   {}, [](const auto& c) { return c.first; });
        const auto to = std::ranges::upper_bound(chunks, frame + kAround, {},
                                                 [](const auto& c) { return c.first; });
        auto earliest = Clock::time_point::max();
        for (auto chunk = from == chunks.begin() ? from : std::prev(from); chunk != to; ++chunk) {
            const std::size_t end =
                std::next(chunk) == chunks.end() ? frames.size() : std::next(chunk)->first;
            earliest = std::min(
                earliest, chunk->second - framesToDuration(static_cast<std::ptrdiff_t>(end) - 1 -
                                                           static_cast<std::ptrdiff_t>(frame)));
        }
        return earliest;
    }
    // The first frame that arrived after `time`.
    [[nodiscard]] std::size_t firstFrameAfter(Clock::time_point time) const {
        std::size_t low = 0;
        std::size_t high = frames.size();
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if (arrivalOf(middle) <= time) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        return low;
    }
    static Clock::duration framesToDuration(std::ptrdiff_t frames) {
        return std::chrono::duration_cast<Clock::duration>(
            std::chrono::nanoseconds(frames * 1'000'000'000LL / kRate));
    }
    [[nodiscard]] float level(std::size_t frame) const {
        return std::max(std::abs(frames[frame][0]), std::abs(frames[frame][1]));
    }
};

class Recorder {
  public:
    Recorder() : input_(startRecorder()), reader_([this] { read(); }) {}
    // parec records until it is ended; if it is gone already, there is nothing to stop. Only
    // our own is ended: other recorders may run on the same machine.
    ~Recorder() {
        stop_ = true;
        if (recorder_ > 0) {
            kill(recorder_, SIGTERM);
        }
        reader_.join();
        if (input_ >= 0) {
            close(input_);
        }
        if (recorder_ > 0) {
            waitpid(recorder_, nullptr, 0);
        }
    }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    Recorder(Recorder&&) = delete;
    Recorder& operator=(Recorder&&) = delete;

    // When the first frame louder than `floor` arrived after `from`, if one has.
    std::optional<Clock::time_point> firstSoundAfter(Clock::time_point from, float floor) {
        const std::scoped_lock lock(lock_);
        for (std::size_t i = recording_.firstFrameAfter(from); i < recording_.frames.size(); ++i) {
            if (recording_.level(i) > floor) {
                return recording_.arrivalOf(i);
            }
        }
        return std::nullopt;
    }
    // The loudest frame of the last `span`.
    float loudestOfLast(Clock::duration span) {
        const std::scoped_lock lock(lock_);
        float loudest = 0.0F;
        for (std::size_t i = recording_.firstFrameAfter(Clock::now() - span);
             i < recording_.frames.size(); ++i) {
            loudest = std::max(loudest, recording_.level(i));
        }
        return loudest;
    }
    [[nodiscard]] bool started() {
        const std::scoped_lock lock(lock_);
        return !recording_.frames.empty();
    }
    [[nodiscard]] Recording recording() {
        const std::scoped_lock lock(lock_);
        return recording_;
    }

  private:
    // parec on a pipe of ours, at 2 ms unless TONALITH_RECORDER_LATENCY_MS says otherwise:
    // the read end, or -1.
    int startRecorder() {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0) {
            return -1;
        }
        recorder_ = fork();
        if (recorder_ == 0) {
            dup2(ends[1], STDOUT_FILENO);
            close(ends[0]);
            close(ends[1]);
            const char* latency = std::getenv("TONALITH_RECORDER_LATENCY_MS");
            const std::string option =
                std::string("--latency-msec=") + (latency != nullptr ? latency : "2");
            execlp("parec", "parec", "--device=null.monitor", "--raw", "--format=float32le",
                   "--rate=48000", "--channels=2", option.c_str(), nullptr);
            _exit(127);
        }
        close(ends[1]);
        return ends[0];
    }

    // A read may end inside a frame: its rest comes with the next.
    void read() {
        constexpr std::size_t kFrameBytes = sizeof(std::array<float, 2>);
        std::vector<char> bytes(8192);
        std::size_t held = 0;
        while (!stop_) {
            const ssize_t got = ::read(input_, bytes.data() + held, bytes.size() - held);
            if (got <= 0) {
                return;
            }
            const Clock::time_point now = Clock::now();
            held += static_cast<std::size_t>(got);
            const std::size_t whole = held / kFrameBytes;
            if (whole == 0) {
                continue;
            }
            const std::scoped_lock lock(lock_);
            recording_.chunks.emplace_back(recording_.frames.size(), now);
            const std::size_t from = recording_.frames.size();
            recording_.frames.resize(from + whole);
            std::memcpy(recording_.frames.data() + from, bytes.data(), whole * kFrameBytes);
            held -= whole * kFrameBytes;
            std::memmove(bytes.data(), bytes.data() + whole * kFrameBytes, held);
        }
    }

    pid_t recorder_ = -1;
    int input_;
    std::atomic<bool> stop_ = false;
    std::mutex lock_;
    Recording recording_;
    std::thread reader_;
};

} // namespace tonalith::bench
