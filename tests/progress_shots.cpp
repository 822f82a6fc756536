// Pictures of the Progress window over a seeded record of ninety days, for looking at and
// for the README: the last 30 days, the window scrolled to what is learned, and the summary
// it exports.
//
//   progress_shots DIR [LANGUAGE]
//
// The record is made in a temporary folder and goes with it. The scale is QT_SCALE_FACTOR's.

#include "app/controls/Translation.h"
#include "app/progress/ProgressWindow.h"
#include "app/windows/RecordKeeper.h"
#include "tests/ProgressSeed.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdlib>

using namespace tonalith;

namespace {

void take(QWidget& window, const QString& file) {
    QApplication::processEvents();
    QApplication::processEvents();
    window.grab().save(file);
}

} // namespace

int main(int argc, char** argv) {
    const QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        QTextStream(stderr) << "usage: progress_shots DIR [LANGUAGE]\n";
        return EXIT_FAILURE;
    }
    QDir().mkpath(args.at(1));
    const QString language = args.size() > 2 ? args.at(2) : QStringLiteral("en");
    if (language != QLatin1String("en")) {
        installTranslation(QLocale(language));
    }
    const QTemporaryDir folder;
    RecordKeeper keeper(folder.filePath(QStringLiteral("record.sqlite")).toStdString());
    keeper.open();
    test::seedPractice(*keeper.record(), ProgressWindow::today(),
                       QDateTime::currentDateTime().offsetFromUtc() / 60);
    // The tests' name is made to be hard on the export; a picture shows a plain one.
    keeper.record()->renameLearner(1, "Anna");
    ProgressWindow window(keeper.record(), keeper.learner());
    window.resize(900, 760);
    window.show();
    const QString prefix = args.at(1) + QStringLiteral("/progress-") + language;
    take(window, prefix + QStringLiteral("-days.png"));
    auto* scroller = window.findChild<QScrollArea*>(QStringLiteral("FiguresScroller"));
    scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
    take(window, prefix + QStringLiteral("-learned.png"));
    if (!window.exportSummary(prefix + QStringLiteral("-summary.pdf"))) {
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
