// Seeds the record a real program then opens with ninety days of the learner's practice,
// ending today where the machine is, as the Progress tests seed theirs.
//   progress_seed FILE

#include "tests/ProgressSeed.h"

#include <QDate>
#include <QDateTime>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: progress_seed FILE\n", stderr);
        return EXIT_FAILURE;
    }
    tonalith::record::Record record(argv[1]);
    const tonalith::review::Day today{
        std::chrono::days{QDate(1970, 1, 1).daysTo(QDate::currentDate())}};
    tonalith::test::seedPractice(record, today, QDateTime::currentDateTime().offsetFromUtc() / 60);
    record.renameLearner(1, "Anna");
    return EXIT_SUCCESS;
}
