#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <optional>

namespace tonalith::sound {

// Values handed from one thread to another in the order put, with neither ever waiting for
// the other: no lock, no allocation, so a MIDI system's thread can put without being held
// up by the render thread. One thread puts, one takes (which one may change while neither
// is at it). A full queue refuses the newest value: what was put before it is kept, so the
// order of what is taken never has a gap in the middle.
template <typename T, std::size_t Capacity> class HandOffQueue {
    static_assert(Capacity > 0);

  public:
    // False when the queue is full: the value is not kept.
    bool put(const T& value) {
        const std::size_t end = end_.load(std::memory_order_relaxed);
        if (end - begin_.load(std::memory_order_acquire) == Capacity) {
            return false;
        }
        slots_[end % Capacity] = value;
        end_.store(end + 1, std::memory_order_release);
        return true;
    }

    std::optional<T> take() {
        const std::size_t begin = begin_.load(std::memory_order_relaxed);
        if (begin == end_.load(std::memory_order_acquire)) {
            return std::nullopt;
        }
        T value = slots_[begin % Capacity];
        begin_.store(begin + 1, std::memory_order_release);
        return value;
    }

  private:
    std::array<T, Capacity> slots_{};
    // How many values have been taken, and put, since the start: the slots are used round and
    // round.
    std::atomic<std::size_t> begin_ = 0;
    std::atomic<std::size_t> end_ = 0;
};

} // namespace tonalith::sound
