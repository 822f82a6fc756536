#pragma once

// A run of random events that can be replayed: TONALITH_SEED sets the seed (printed at the
// start) and TONALITH_EVENTS the number of events; a failure names the seed, the event and
// the last few events before it.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <random>

namespace tonalith::test {

class RandomRun {
  public:
    explicit RandomRun(unsigned long defaultEvents)
        : seed(number("TONALITH_SEED", 20261213)), events(number("TONALITH_EVENTS", defaultEvents)),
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
