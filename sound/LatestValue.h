#pragma once

#include <mutex>
#include <optional>
#include <utility>

namespace tonalith::sound {

// A slot one thread writes and another takes from: a value put before the last one was
// taken replaces it, so the taker sees only the newest and nothing queues up.
template <typename T> class LatestValue {
  public:
    // True when the slot was empty, so that the taker may need waking.
    bool put(const T& value) {
        const std::scoped_lock lock(lock_);
        const bool wasEmpty = !value_;
        value_ = value;
        return wasEmpty;
    }

    std::optional<T> take() {
        const std::scoped_lock lock(lock_);
        return std::exchange(value_, std::nullopt);
    }

    void clear() {
        const std::scoped_lock lock(lock_);
        value_.reset();
    }

  private:
    std::mutex lock_;
    std::optional<T> value_;
};

} // namespace tonalith::sound
