/*
 * Turns the table of note captions into text on the window's labels and buttons, and rewrites that
 * text when the naming tradition changes. write comes first, since it fills the list that the
 * other two walk; keepLayout then records each control's font and size, and rename puts these back
 * before it sets and fits the new text. Starting from the recorded layout keeps one rename's
 * adjustments from piling up on the last.
 */
#include "app/windows/NoteCaptions.h"

#include "app/controls/Controls.h"
#include "app/controls/QtString.h"
#include "app/controls/Twips.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QLabel>

namespace tonalith {

namespace {

// A caption that names notes, in a tradition. The white keys' legend is laid out with runs
// of blanks for English letters; other names are written one blank apart and spread under
// their keys again.
QString noteCaptionText(const main_window::NoteCaption& caption, NoteNaming naming) {
    using Names = main_window::NoteCaption::Names;
    switch (caption.names) {
    case Names::Key:
        return qs(keyName(caption.key, naming));
    case Names::Letter:
        return qs(noteName(natural(caption.letter), naming));
    case Names::WhiteKeys:
        break;
    }
    QString legend;
    for (int letter = 0; letter < kLetterCount; ++letter) {
        if (letter > 0) {
            // The run before a letter is the entry one below its index, so D (1) follows five
            // blanks and E (2) six; C has none.
            const int run =
                naming == NoteNaming::English ? main_window::kWhiteKeyLegendRuns.at(letter - 1) : 1;
            legend += QString(run, QLatin1Char(' '));
        }
        legend += qs(noteName(natural(static_cast<Letter>(letter)), naming));
    }
    return legend;
}

void setCaption(QWidget* control, const QString& caption) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(caption);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(caption);
    }
}

} // namespace

void NoteCaptions::write(const QWidget* window) {
    for (const main_window::NoteCaptionRow& row : main_window::kNoteCaptions) {
        auto* control = window->findChild<QWidget*>(qs(row.control));
        setCaption(control, noteCaptionText(row.caption, NoteNaming::English));
        // Font and size stay empty until keepLayout fills them, so rename must not run before it.
        captions_.push_back({control, row.caption, {}, {}});
    }
}

void NoteCaptions::keepLayout() {
    for (Caption& caption : captions_) {
        caption.font = caption.control->font();
        caption.size = caption.control->size();
    }
}

void NoteCaptions::rename(NoteNaming naming) const {
    for (const Caption& caption : captions_) {
        caption.control->setFont(caption.font);
        caption.control->resize(caption.size);
        setCaption(caption.control, noteCaptionText(caption.caption, naming));
        if (caption.caption.names == main_window::NoteCaption::Names::WhiteKeys) {
            spreadUnderKeys(qobject_cast<QLabel*>(caption.control));
        }
        fitText(caption.control);
    }
}

void spreadUnderKeys(QLabel* legend) {
    QFont spread = legend->font();
    // Spacing left from an earlier spread would distort the measurement below.
    spread.setWordSpacing(0);
    const QFontMetricsF metrics(spread);
    const QString text = legend->text();
    const qreal natural =
        metrics.horizontalAdvance(text.chopped(1)) + metrics.horizontalAdvance(text.back()) / 2;
    const qsizetype gaps = text.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() - 1;
    // The distance still missing is shared equally among the gaps between names, a run of blanks
    // counting as one gap. Seven names leave six gaps: 30 pixels short adds 5 to each, and a
    // legend too wide gets a negative spacing.
    spread.setWordSpacing((px(main_window::kWhiteKeyLegendLastCentre) - natural) /
                          static_cast<qreal>(gaps));
    legend->setFont(spread);
}

} // namespace tonalith
