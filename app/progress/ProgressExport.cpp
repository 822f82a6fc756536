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

int utcOffsetAt(record::Millis time) {
    return QDateTime::fromMSecsSinceEpoch(time).offsetFromUtc() / 60;
}

// The page in points, within margins of 15 mm.
constexpr int kPageWidth = 595;
constexpr int kMargin = 42;
constexpr int kLineWidth = kPageWidth - 2 * kMargin;
constexpr int kWeakestShown = 5;

// Draws `text` as it stands, wrapped to the line's width, and gives the height it took.
int drawWords(QPainter& painter, int top, const QString& text, qreal pointSize, bool bold) {
    QFont font = painter.font();
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    painter.setFont(font);
    const QRect room(kMargin, top, kLineWidth, 1000);
    const QRect taken = painter.boundingRect(room, Qt::TextWordWrap, text);
    painter.drawText(room, Qt::TextWordWrap, text);
    return taken.height() + 6;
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
    return static_cast<int>(size.height()) + 8;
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
    pdf.setResolution(72); // a unit a point
    pdf.setTitle(windowTitle());
    pdf.setCreator(QStringLiteral("Tonalith"));
    QPainter painter;
    if (!painter.begin(&pdf)) {
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    int top = kMargin;
    top += drawWords(painter, top, windowTitle(), 16, true);
    top += drawWords(painter, top, tr("Learner: %1").arg(learnerName().simplified()), 11, false);
    top += drawWords(painter, top, totalsWords(), 10, false);
    const QSizeF room(kLineWidth, 175);
    for (const ProgressRole role :
         {ProgressRole::AnswersChart, ProgressRole::TimesChart, ProgressRole::LearnedChart}) {
        top += drawChart(painter, top, chart(role), room);
    }
    QStringList weakest;
    for (const progress::Learned& chord : progress::weakest(shown_, kWeakestShown)) {
        weakest << tr("%1, %2: %3 of %4 learned")
                       .arg(kindText(chord.kind), inversionText(*chord.inversion))
                       .arg(chord.learned)
                       .arg(chord.cards);
    }
    top += drawWords(painter, top, tr("Least learned"), 11, true);
    drawWords(painter, top, weakest.isEmpty() ? tr("No chords practised yet") : weakest.join('\n'),
              10, false);
    return painter.end();
}

} // namespace tonalith
