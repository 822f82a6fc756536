// The Progress window's export: the learner's answers as comma-separated values, and a
// summary of one page as PDF, drawn with the window's own charts.

#include "app/controls/ChordWords.h"
#include "app/progress/ProgressCharts.h"
#include "app/progress/ProgressWindow.h"
#include "progress/AnswersCsv.h"

#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QFile>
#include <QGraphicsScene>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <limits>

namespace tonalith {

using progress_window::ProgressRole;

namespace {

constexpr record::Period kAllTime{std::numeric_limits<record::Millis>::min() / 2,
                                  std::numeric_limits<record::Millis>::max() / 2};

constexpr int kSecondsPerMinute = 60;

int utcOffsetAt(record::Millis time) {
    return QDateTime::fromMSecsSinceEpoch(time).offsetFromUtc() / kSecondsPerMinute;
}

// The page in points, within margins of 15 mm.
constexpr int kPageWidth = 595;
constexpr int kMargin = 42;
constexpr int kLineWidth = kPageWidth - 2 * kMargin;
constexpr int kWeakestShown = 5;
// Room below a paragraph, and below a chart.
constexpr int kAfterWords = 6;
constexpr int kAfterChart = 8;
// Taller than any paragraph of the page.
constexpr int kMostWordsHeight = 1000;
// A unit a point.
constexpr int kPointsPerInch = 72;
constexpr QSizeF kChartRoom(kLineWidth, 175);

// The words' sizes, in points.
struct Words {
    qreal pointSize;
    bool bold;
};
constexpr Words kTitle{16, true};
constexpr Words kHeading{11, true};
constexpr Words kLead{11, false};
constexpr Words kText{10, false};

// Draws `text` as it stands, wrapped to the line's width, and gives the height it took.
int drawWords(QPainter& painter, int top, const QString& text, Words words) {
    QFont font = painter.font();
    font.setPointSizeF(words.pointSize);
    font.setBold(words.bold);
    painter.setFont(font);
    const QRect room(kMargin, top, kLineWidth, kMostWordsHeight);
    const QRect taken = painter.boundingRect(room, Qt::TextWordWrap, text);
    painter.drawText(room, Qt::TextWordWrap, text);
    return taken.height() + kAfterWords;
}

// The chart drawn as lines and text rather than pixels, laid out larger than the room it
// takes on the page so that its words keep the size they have on screen beside its plot.
constexpr qreal kChartScale = 1.6;

int drawChart(QPainter& painter, int top, QChart* chart, QSizeF size) {
    const QSizeF was = chart->size();
    chart->resize(size * kChartScale);
    chart->scene()->render(&painter, QRectF(QPointF(kMargin, top), size),
                           QRectF(chart->pos(), size * kChartScale));
    chart->resize(was);
    return static_cast<int>(size.height()) + kAfterChart;
}

} // namespace

bool ProgressWindow::exportAnswers(const QString& file) {
    record::Record* record = record_;
    if (record == nullptr) {
        return false;
    }
    const std::string text = progress::answersCsv(learnerName().toStdString(),
                                                  record->answers(learner_, kAllTime), utcOffsetAt);
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        return false;
    }
    out.write(text.data(), static_cast<qint64>(text.size()));
    return out.commit();
}

bool ProgressWindow::exportSummary(const QString& file) {
    QPdfWriter pdf(file);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(kPointsPerInch);
    pdf.setTitle(windowTitle());
    pdf.setCreator(QStringLiteral("Tonalith"));
    QPainter painter;
    if (!painter.begin(&pdf)) {
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    int top = kMargin;
    top += drawWords(painter, top, windowTitle(), kTitle);
    top += drawWords(painter, top, tr("Learner: %1").arg(learnerName().simplified()), kLead);
    top += drawWords(painter, top, totalsWords(), kText);
    for (const ProgressRole role :
         {ProgressRole::AnswersChart, ProgressRole::TimesChart, ProgressRole::LearnedChart}) {
        top += drawChart(painter, top, chart(role), kChartRoom);
    }
    QStringList weakest;
    for (const progress::Learned& chord : progress::weakest(shown_, kWeakestShown)) {
        weakest << tr("%1, %2: %3 of %4 learned")
                       .arg(kindText(chord.kind), inversionText(*chord.inversion))
                       .arg(chord.learned)
                       .arg(chord.cards);
    }
    top += drawWords(painter, top, tr("Least learned"), kHeading);
    drawWords(painter, top, weakest.isEmpty() ? tr("No chords practised yet") : weakest.join('\n'),
              kText);
    return painter.end();
}

} // namespace tonalith
