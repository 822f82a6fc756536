// What keeping the practice record costs the practice window: a judged answer kept, its
// row committed and its card reviewed and saved, as the window does before each verdict;
// and Today's Review planned from a record of that many answers. Prints one line each.
//   bench_learning [ANSWERS]

#include "bench/Percentile.h"
#include "learning/PracticeLog.h"
#include "learning/ReviewPlan.h"
#include "practice/Judgement.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace tonalith;
using namespace tonalith::practice;
using tonalith::bench::percentile;
using Clock = std::chrono::steady_clock;

constexpr review::Day kFirstDay = std::chrono::local_days{std::chrono::days{20'800}};
// A sitting a day: the cards come back over the days as a learner's do.
constexpr int kAnswersADay = 60;

double microsecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// Every chord of every kind, in every exercise, answered rightly three times in four.
class Answers {
  public:
    JudgedAnswer next() {
        const Exercise exercise = kAllExercises.at(random_() % kAllExercises.size());
        const Question& asked = pool_.at(random_() % pool_.size());
        const ChordKind kind = random_() % 4 != 0 ? asked.kind : ChordKind::Minor;
        Judgement judged = judgeRootAndKind(asked, asked.root, kind);
        judged.answered = Chord{asked.root, kind, asked.inversion};
        return {exercise, Level::EveryKind, asked, judged, false};
    }

  private:
    std::vector<Question> pool_ =
        questionPool(Level::EveryKind, RootRange::AllTwelve, Positions::WithInversions);
    std::mt19937 random_{20261220};
};

void print(const char* what, const std::vector<double>& times, const char* unit) {
    std::printf("%s: %.0f %s, %.0f %s\n", what, percentile(times, 0.5), unit,
                percentile(times, 0.95), unit);
}

} // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 2000;
    const fs::path folder =
        fs::temp_directory_path() / ("bench_learning." + std::to_string(getpid()));
    fs::create_directories(folder);
    {
        record::Record kept(folder / "record.sqlite");
        const record::LearnerId learner = kept.learners().front().id;
        learning::PracticeLog log(kept, learner);
        Answers answers;
        std::vector<double> times;
        for (int n = 0; n < count; ++n) {
            const review::Day day = kFirstDay + std::chrono::days{n / kAnswersADay};
            const learning::AnswerCircumstances how{record::Input::Mouse,
                                                    std::chrono::milliseconds{1000 + n % 7000},
                                                    learning::cardMillisOf(day) + n};
            const JudgedAnswer answer = answers.next();
            const auto start = Clock::now();
            log.record(answer, how, day);
            times.push_back(microsecondsSince(start));
        }
        print("answer kept, its card reviewed", times, "us");
        const review::Day today = kFirstDay + std::chrono::days{count / kAnswersADay + 1};
        std::vector<double> plans;
        for (int n = 0; n < 20; ++n) {
            const auto start = Clock::now();
            const auto review = learning::todaysReviewOf(
                kept, learner, {Level::EveryKind, RootRange::AllTwelve, Positions::WithInversions},
                today);
            const auto plan = learning::reviewPlan(review, RootRange::AllTwelve, 1);
            plans.push_back(microsecondsSince(start) / 1000.0);
            if (plan.questions.empty()) {
                std::fprintf(stderr, "nothing to review\n");
            }
        }
        std::printf("cards: %zu\n", kept.cards(learner).size());
        std::printf("today's review planned: %.1f ms, %.1f ms\n", percentile(plans, 0.5),
                    percentile(plans, 0.95));
    }
    fs::remove_all(folder);
    return 0;
}
