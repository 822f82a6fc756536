#pragma once

// A run of random events that can be replayed: each run draws a new seed and prints it at
// the start (the test command shows it in its log); TONALITH_SEED replays that seed and
// TONALITH_EVENTS sets the number of events. A failure names the seed, the event and the
// last few events before it.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <random>

namespace tonalith::test {

class RandomRun {
  public:
    explicit RandomRun(unsigned long defaultEvents)
        : seed(number("TONALITH_SEED", std::random_device()())),
          events(number("TONALITH_EVENTS", defaultEvents)),
          random(static_cast<std::mt19937::result_type>(seed)) {
        qInfo("seed %lu, %lu events (replay with TONALITH_SEED=%lu)", seed, events, seed);
    }

    // Remembers what event n was.
    void happened(const QString& what) {
        recent_ << what;
        if (recent_.size() > 8) {
            recent_.removeFirst();
        }
    }

    [[nodiscard]] QString failure(unsigned long n, const QString& problem) const {
        return QString("seed %1, event %2: %3\n  last events: %4")
            .arg(seed)
            .arg(n)
            .arg(problem, recent_.join(" | "));
    }

    const unsigned long seed;
    const unsigned long events;
    std::mt19937 random;

  private:
    static unsigned long number(const char* variable, unsigned long fallback) {
        bool ok = false;
        const unsigned long value = qEnvironmentVariable(variable).toULong(&ok);
        return ok ? value : fallback;
    }

    QStringList recent_;
};

} // namespace tonalith::test
