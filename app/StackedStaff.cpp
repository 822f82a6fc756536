#include "app/StackedStaff.h"

#include "notation/Engraving.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <string>

namespace tonalith {

namespace {

using namespace staff::stacked;

constexpr int kMaxAlteration = 2;

// The top edge of the line through a step, or of the line a space's middle would have.
constexpr int lineY(int step) {
    return kBottomLineY - step * kStepHeight;
}

const SignSize& signSize(int alteration) {
    return kSignSizes.at(static_cast<std::size_t>(alteration + kMaxAlteration));
}

TwipsRect headRect(int step) {
    return {kHeadLeft, lineY(step) - kHeadAboveCentre, staff::kHeadWidth, staff::kHeadHeight};
}

Line ledgerLine(int step) {
    const int y = lineY(step);
    return {"", kHeadLeft - kLedgerOverhang,
            y,  kHeadLeft + staff::kHeadWidth + kLedgerOverhang,
            y,  Ink::WindowText};
}

std::vector<Line> ledgerLinesOf(const SpelledChord& chord) {
    const LedgerLines count = ledgerLines(chord);
    std::vector<Line> lines;
    for (int below = 1; below <= count.below; ++below) {
        lines.push_back(ledgerLine(kBottomLineStep - 2 * below));
    }
    for (int above = 1; above <= count.above; ++above) {
        lines.push_back(ledgerLine(kTopLineStep + 2 * above));
    }
    return lines;
}

// How far each note's sign reaches, in twips growing downwards, for placing the columns.
ChordSigns reachesOf(const SpelledChord& chord) {
    ChordSigns reaches;
    for (std::size_t degree = 0; degree < kDegreeCount; ++degree) {
        const std::optional<WrittenNote>& note = chord.notes.at(degree);
        if (note && note->spelling.alteration != 0) {
            const SignSize& size = signSize(note->spelling.alteration);
            const int centre = lineY(note->step) + kCentreBelowLine;
            reaches.at(degree) = SignReach{.top = centre - size.up, .bottom = centre + size.down};
        }
    }
    return reaches;
}

// Each column is as wide as its widest sign; the first stands right of all others.
std::array<int, kMaxSigns> columnRights(const SpelledChord& chord, const SignColumns& columns) {
    std::array<int, kMaxSigns> widths{};
    for (std::size_t degree = 0; degree < kDegreeCount; ++degree) {
        if (const std::optional<int> column = columns.at(degree)) {
            const int width = signSize(chord.notes.at(degree)->spelling.alteration).width;
            widths.at(*column) = std::max(widths.at(*column), width);
        }
    }
    std::array<int, kMaxSigns> rights{};
    int right = kSignsRight;
    for (std::size_t column = 0; column < kMaxSigns; ++column) {
        rights.at(column) = right;
        right -= widths.at(column) + kColumnGap;
    }
    return rights;
}

} // namespace

StackedLayout layOutStackedChord(const SpelledChord& chord) {
    StackedLayout layout;
    const SignColumns columns = placeSigns(reachesOf(chord));
    const std::array<int, kMaxSigns> rights = columnRights(chord, columns);
    for (std::size_t degree = 0; degree < kDegreeCount; ++degree) {
        const std::optional<WrittenNote>& note = chord.notes.at(degree);
        if (!note) {
            continue;
        }
        layout.heads.at(degree) = StackedLayout::Head{headRect(note->step), note->step % 2 == 0};
        if (const std::optional<int> column = columns.at(degree)) {
            const SignSize& size = signSize(note->spelling.alteration);
            const int right = rights.at(*column);
            const int centre = lineY(note->step) + kCentreBelowLine;
            layout.signs.at(degree) = StackedLayout::Sign{
                {right - size.width, centre - size.up, size.width, size.up + size.down},
                note->spelling.alteration};
        }
    }
    layout.ledgerLines = ledgerLinesOf(chord);
    return layout;
}

namespace {

// Each sign is drawn inside its box with a small margin, so that none is cut off.
constexpr qreal kMargin = 0.75;

QRectF inner(const QRect& box) {
    return QRectF(box).adjusted(kMargin, kMargin, -kMargin, -kMargin);
}

// Two thin upright strokes, the left one set a little lower, crossed by two thick beams
// rising to the right.
QPainterPath sharpSign(const QRectF& box) {
    const qreal stem = std::max(1.0, box.width() * 0.11);
    QPainterPath path;
    path.addRect(box.left() + box.width() * 0.26, box.top() + box.height() * 0.07, stem,
                 box.height() * 0.93);
    path.addRect(box.left() + box.width() * 0.62, box.top(), stem, box.height() * 0.93);
    const qreal beam = box.height() * 0.12;
    const qreal rise = box.height() * 0.09;
    for (const qreal middle : {0.36, 0.66}) {
        const qreal y = box.top() + box.height() * middle;
        QPainterPath slab;
        slab.moveTo(box.left(), y + rise / 2 - beam / 2);
        slab.lineTo(box.right(), y - rise / 2 - beam / 2);
        slab.lineTo(box.right(), y - rise / 2 + beam / 2);
        slab.lineTo(box.left(), y + rise / 2 + beam / 2);
        slab.closeSubpath();
        path = path.united(slab);
    }
    return path;
}

// A tall stem with a round bowl at its foot, hollow inside and heaviest on its right.
QPainterPath flatSign(const QRectF& box) {
    const auto at = [&box](qreal across, qreal down) {
        return QPointF(box.left() + box.width() * across, box.top() + box.height() * down);
    };
    constexpr qreal kStem = 0.17;
    QPainterPath path;
    path.addRect(QRectF(at(0, 0), at(kStem, 1)));
    QPainterPath bowl;
    bowl.moveTo(at(kStem, 0.6));
    bowl.cubicTo(at(0.5, 0.45), at(1.0, 0.5), at(0.98, 0.66));
    bowl.cubicTo(at(0.96, 0.8), at(0.5, 0.92), at(kStem, 1));
    bowl.lineTo(at(kStem, 0.9));
    bowl.cubicTo(at(0.5, 0.8), at(0.72, 0.7), at(0.64, 0.63));
    bowl.cubicTo(at(0.56, 0.56), at(0.35, 0.6), at(kStem, 0.7));
    bowl.closeSubpath();
    return path.united(bowl);
}

// An X whose four arms end in square heads.
QPainterPath doubleSharpSign(const QRectF& box) {
    const qreal head = box.width() * 0.34;
    QPainterPath path;
    for (const QPointF& corner :
         {box.topLeft(), box.topRight() - QPointF(head, 0), box.bottomLeft() - QPointF(0, head),
          box.bottomRight() - QPointF(head, head)}) {
        path.addRect(QRectF(corner, QSizeF(head, head)));
    }
    const qreal arm = box.width() * 0.16;
    QPainterPathStroker stroker;
    stroker.setWidth(arm);
    QPainterPath cross;
    const QPointF inset(head / 2, head / 2);
    cross.moveTo(box.topLeft() + inset);
    cross.lineTo(box.bottomRight() - inset);
    cross.moveTo(box.topRight() + QPointF(-head / 2, head / 2));
    cross.lineTo(box.bottomLeft() + QPointF(head / 2, -head / 2));
    return path.united(stroker.createStroke(cross));
}

QPainterPath signPath(int alteration, const QRectF& box) {
    switch (alteration) {
    case -2: {
        const qreal half = box.width() / 2;
        return flatSign(box.adjusted(0, 0, -half, 0)).united(flatSign(box.adjusted(half, 0, 0, 0)));
    }
    case -1:
        return flatSign(box);
    case 1:
        return sharpSign(box);
    case 2:
        return doubleSharpSign(box);
    default:
        return {};
    }
}

} // namespace

SignItem::SignItem(std::string_view name, QWidget* parent) : DrawingItem(name, {}, parent) {}

void SignItem::setAlteration(int alteration) {
    alteration_ = alteration;
    update();
}

void SignItem::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(signPath(alteration_, inner(rect())), palette().color(QPalette::WindowText));
}

namespace {

constexpr std::array<std::string_view, kDegreeCount> kDegreeNames = {"Root", "Third", "Fifth",
                                                                     "Seventh"};

} // namespace

StackedStaff::StackedStaff(QWidget* window) : window_(window) {
    for (std::size_t degree = 0; degree < kDegreeCount; ++degree) {
        const std::string name = "Theory" + std::string(kDegreeNames.at(degree));
        heads_.at(degree) = new ShapeItem({name, {}, kSpaceHead, std::nullopt}, window);
        signs_.at(degree) = new SignItem(name + "Sign", window);
        heads_.at(degree)->hide();
        signs_.at(degree)->hide();
    }
}

void StackedStaff::show(const SpelledChord& chord) {
    if (shown_ == chord) {
        return;
    }
    shown_ = chord;
    const StackedLayout layout = layOutStackedChord(chord);
    for (std::size_t degree = 0; degree < kDegreeCount; ++degree) {
        ShapeItem* head = heads_.at(degree);
        if (const auto& placed = layout.heads.at(degree)) {
            head->setGeometry(twipsRect(placed->rect));
            head->setLook(placed->onLine ? kLineHead : kSpaceHead);
        }
        head->setVisible(layout.heads.at(degree).has_value());
        SignItem* sign = signs_.at(degree);
        if (const auto& placed = layout.signs.at(degree)) {
            sign->setGeometry(twipsRect(placed->rect));
            sign->setAlteration(placed->alteration);
        }
        sign->setVisible(layout.signs.at(degree).has_value());
    }
    for (std::size_t i = 0; i < std::max(ledgerLines_.size(), layout.ledgerLines.size()); ++i) {
        const bool used = i < layout.ledgerLines.size();
        if (used) {
            ledgerLine(i)->place(layout.ledgerLines.at(i));
        }
        ledgerLines_.at(i)->setVisible(used);
    }
}

// Ledger lines are made as chords first need them, over everything made before.
LineItem* StackedStaff::ledgerLine(std::size_t index) {
    while (ledgerLines_.size() <= index) {
        const std::string name = "TheoryLedger" + std::to_string(ledgerLines_.size() + 1);
        ledgerLines_.push_back(new LineItem({name, 0, 0, 1, 0, Ink::WindowText}, window_));
    }
    return ledgerLines_.at(index);
}

} // namespace tonalith
