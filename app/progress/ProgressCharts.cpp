/*
 * Fills a chart with one view of the learner's progress and colours it from the desktop's palette.
 * Each view empties the chart, builds its series from the figures, then adds the axes and ties the
 * series to them. Since emptying deletes the old axes and series, the colouring in dress() reaches
 * only what is there when it runs and has to be repeated after a view is filled.
 */
#include "app/progress/ProgressCharts.h"

#include "app/controls/CalendarDays.h"
#include "app/controls/ChordWords.h"
#include "app/controls/Translation.h"
#include "app/progress/ProgressWindowLayout.h"

#include <QAbstractBarSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCoreApplication>
#include <QDateTimeAxis>
#include <QLegend>
#include <QLineSeries>
#include <QPalette>
#include <QRegularExpression>
#include <QValueAxis>
#include <array>

namespace tonalith {

namespace {

// Removing the series deletes them, but a removed axis passes back to the caller, so it is deleted
// here. The loop runs over the list axes() returned, which removals from the chart leave
// unchanged.
void clear(QChart* chart) {
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    chart->setLocale(languageLocale());
    chart->setLocalizeNumbers(true);
}

// The language's short date without its year, "12/20" or "20.12.": the axis has room for
// little, and the table beside says the year.
QString dayAndMonthFormat() {
    // Matches the year with the separators on both sides. At the end all of it goes: "M/d/yy"
    // loses "/yy" and becomes "M/d". In the middle one separator stays between day and month. At
    // the start that separator would be left leading, so it is cut too: "yyyy-MM-dd" becomes
    // "-MM-dd", then "MM-dd".
    static const QRegularExpression year(QStringLiteral("[^dM]*y+[^dM]*"));
    QString format = languageLocale().dateFormat(QLocale::ShortFormat);
    const QRegularExpressionMatch found = year.match(format);
    if (found.hasMatch()) {
        const bool atEnd = found.capturedEnd() == format.size();
        const QString kept = atEnd ? QString() : found.captured().right(1);
        format.replace(found.capturedStart(), found.capturedLength(), kept);
        if (found.capturedStart() == 0) {
            format = format.mid(kept.size());
        }
    }
    return format;
}

constexpr qreal kPerCent = 100;
constexpr qreal kMillisPerSecond = 1000;
// Points are marked on a line of a month at most; on longer ones they would hide the line.
constexpr std::size_t kMostDaysMarked = 31;
constexpr int kMostDayTicks = 6;
// Room over the highest point, so that it does not touch the chart's top.
constexpr qreal kHeadroom = 1.1;
const QTime kMidday(12, 0);
const QTime kMidnight(0, 0);
const QTime kDayEnd(23, 59);

// Midday of each day, so that a point sits in the middle of its day.
qreal timeOf(review::Day day) {
    // A date-time axis counts in milliseconds since the epoch, so the points use that unit, and
    // local time as the axis range does.
    return static_cast<qreal>(QDateTime(dateOf(day), kMidday).toMSecsSinceEpoch());
}

QDateTimeAxis* daysAxis(QChart* chart, const progress::ProgressDisplay& shown) {
    auto* axis = new QDateTimeAxis;
    axis->setFormat(dayAndMonthFormat());
    // From the first day's midnight to the last day's final minute, so that midday points lie
    // inside and the last tick is labelled with the last day, not the one after.
    axis->setRange(QDateTime(dateOf(shown.first), kMidnight),
                   QDateTime(dateOf(shown.last), kDayEnd));
    // One tick more than there are days, as ticks stand at both ends: one day gives 2, three days
    // 4, and from five days on it stays at 6.
    axis->setTickCount(std::min<int>(static_cast<int>(shown.days.size()) + 1, kMostDayTicks));
    chart->addAxis(axis, Qt::AlignBottom);
    return axis;
}

// The scale starts at zero and is labelled in whole numbers, unless the caller sets another
// format. The axis joins the chart here, before a series is attached to it.
QValueAxis* valueAxis(QChart* chart, Qt::Alignment side, qreal most, const QString& title) {
    auto* axis = new QValueAxis;
    axis->setRange(0, most);
    axis->setLabelFormat(QStringLiteral("%.0f"));
    axis->setTitleText(title);
    chart->addAxis(axis, side);
    return axis;
}

// The series joins the chart first: it can be attached only to axes of the chart it belongs to.
// The chart owns it from then on.
void attach(QChart* chart, QAbstractSeries* series, QAbstractAxis* across, QAbstractAxis* upward) {
    chart->addSeries(series);
    series->attachAxis(across);
    series->attachAxis(upward);
}

// The colours a desktop's palette gives series, one after the other.
constexpr std::array kSeriesColours = {QPalette::Highlight, QPalette::Link, QPalette::LinkVisited,
                                       QPalette::Text, QPalette::Mid};

// The colours repeat once used up: with five of them, index 5 is drawn like index 0.
QColor seriesColour(const QPalette& palette, std::size_t index) {
    return palette.color(kSeriesColours.at(index % kSeriesColours.size()));
}

} // namespace

// Dates and numbers follow the language of the texts, not just the desktop's. If both agree, the
// desktop's locale is kept with its regional habits: an Austrian desktop with German texts stays
// Austrian. If the texts are English on a French desktop, the plain English locale is used.
QLocale languageLocale() {
    const QString language =
        QCoreApplication::translate("Tonalith", "en", "the language code of this translation");
    const QLocale desktop;
    if (QLocale::languageToCode(desktop.language()) == language) {
        return desktop;
    }
    return QLocale(language);
}

QString answeredSeriesName() {
    return QCoreApplication::translate("Progress", "Questions answered");
}

QString shareRightSeriesName() {
    return QCoreApplication::translate("Progress", "Right at first try (%)");
}

QString medianSeriesName() {
    return QCoreApplication::translate("Progress", "Median time to answer (s)");
}

QString wholeKindSetName() {
    return QCoreApplication::translate("Progress", "All inversions");
}

void showAnswers(QChart* chart, const progress::ProgressDisplay& shown) {
    clear(chart);
    auto* answered = new QLineSeries;
    answered->setName(answeredSeriesName());
    auto* share = new QLineSeries;
    share->setName(shareRightSeriesName());
    // Starts at 1 so that the axis keeps some height when no question was answered.
    int most = 1;
    // Handed over whole: a series told of each point alone takes ten years' days slowly.
    QList<QPointF> answeredPoints;
    QList<QPointF> sharePoints;
    for (const progress::DayFigures& day : shown.days) {
        const qreal midday = timeOf(day.day); // the local time's rules looked up once a day
        answeredPoints.append({midday, static_cast<qreal>(day.answered)});
        most = std::max(most, day.answered);
        // A day without a share gets no point, so the line runs on between its neighbours instead
        // of falling to zero. The count of answers does get a point on such a day.
        if (const auto right = day.shareRight()) {
            sharePoints.append({midday, kPerCent * *right});
        }
    }
    answered->replace(answeredPoints);
    share->replace(sharePoints);
    share->setPointsVisible(shown.days.size() <= kMostDaysMarked);
    answered->setPointsVisible(shown.days.size() <= kMostDaysMarked);
    QDateTimeAxis* days = daysAxis(chart, shown);
    // Both lines share the days, but each has its own scale: counts on the left, per cent on the
    // right.
    attach(chart, answered, days,
           valueAxis(chart, Qt::AlignLeft, most,
                     QCoreApplication::translate("Progress", "Questions")));
    attach(
        chart, share, days,
        valueAxis(chart, Qt::AlignRight, kPerCent, QCoreApplication::translate("Progress", "%")));
}

void showTimes(QChart* chart, const progress::ProgressDisplay& shown) {
    clear(chart);
    auto* median = new QLineSeries;
    median->setName(medianSeriesName());
    qreal most = 1;
    QList<QPointF> points;
    for (const progress::DayFigures& day : shown.days) {
        // Days without answers have no median; a zero there would read as an instant answer.
        if (day.answered > 0) {
            const qreal seconds = day.medianMilliseconds / kMillisPerSecond;
            points.append({timeOf(day.day), seconds});
            most = std::max(most, seconds);
        }
    }
    median->replace(points);
    median->setPointsVisible(shown.days.size() <= kMostDaysMarked);
    // A highest median of 2.5 seconds gives an axis up to 2.75; if no median exceeds one second,
    // it ends at 1.1.
    QValueAxis* secondsAxis = valueAxis(chart, Qt::AlignLeft, most * kHeadroom,
                                        QCoreApplication::translate("Progress", "Seconds"));
    // Replaces the whole-number format, which would hide the tenths that matter in short times.
    secondsAxis->setLabelFormat(QStringLiteral("%.1f"));
    attach(chart, median, daysAxis(chart, shown), secondsAxis);
}

// Draws a group of bars for each kind: the whole kind first, then its inversions. A bar set knows
// its categories only by position, so each set gets one value per kind, in the order of byKind.
void showLearned(QChart* chart, const progress::ProgressDisplay& shown) {
    clear(chart);
    auto* series = new QBarSeries;
    QStringList kinds;
    auto* whole = new QBarSet(wholeKindSetName());
    for (const progress::Learned& kind : shown.byKind) {
        kinds << kindText(kind.kind);
        *whole << kPerCent * kind.share().value_or(0);
    }
    series->append(whole);
    for (const Inversion inversion : kAllInversions) {
        auto* set = new QBarSet(inversionText(inversion));
        bool practised = false;
        for (const progress::Learned& kind : shown.byKind) {
            const auto found = std::ranges::find_if(shown.byInversion, [&](const auto& chord) {
                return chord.kind == kind.kind && chord.inversion == inversion;
            });
            // Being listed is enough, even with a share of zero. A kind not listed in this
            // inversion still adds a zero, or the later bars would slip into the wrong group.
            practised = practised || found != shown.byInversion.end();
            *set << (found == shown.byInversion.end() ? 0.0
                                                      : kPerCent * found->share().value_or(0));
        }
        if (practised) {
            series->append(set);
        } else {
            // An inversion listed for no kind would take up width and a legend entry for nothing.
            // Its set was never given to the series, so nothing else would delete it.
            delete set;
        }
    }
    auto* across = new QBarCategoryAxis;
    across->append(kinds);
    chart->addAxis(across, Qt::AlignBottom);
    attach(chart, series, across,
           valueAxis(chart, Qt::AlignLeft, kPerCent, QCoreApplication::translate("Progress", "%")));
}

void dress(QChart* chart, const QPalette& palette) {
    const bool dark = palette.color(QPalette::Base).lightness() < 128;
    // The theme comes first because it sets colours of its own, which would overwrite those chosen
    // below.
    chart->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    chart->setBackgroundBrush(palette.brush(QPalette::Base));
    chart->setBackgroundPen(QPen(palette.color(QPalette::Mid)));
    chart->setTitleBrush(palette.brush(QPalette::Text));
    chart->legend()->setLabelColor(palette.color(QPalette::Text));
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setLabelsBrush(palette.brush(QPalette::Text));
        axis->setTitleBrush(palette.brush(QPalette::Text));
        axis->setLinePenColor(palette.color(QPalette::Text));
        axis->setGridLineColor(palette.color(QPalette::Midlight));
    }
    // One count runs through lines and bar sets alike, so neighbours differ. Colours go by
    // position: when an inversion is left out, the next one takes its colour.
    std::size_t index = 0;
    for (QAbstractSeries* series : chart->series()) {
        if (auto* line = qobject_cast<QLineSeries*>(series)) {
            QPen pen(seriesColour(palette, index++), 2);
            line->setPen(pen);
            line->setBrush(pen.color());
        } else if (auto* bars = qobject_cast<QAbstractBarSeries*>(series)) {
            for (QBarSet* set : bars->barSets()) {
                set->setColor(seriesColour(palette, index++));
                // Edged in the background's colour, so that bars standing side by side remain
                // distinct.
                set->setBorderColor(palette.color(QPalette::Base));
            }
        }
    }
}

} // namespace tonalith
