/*
 * Lays out a chord stacked in thirds and draws its accidental signs as filled outlines. The layout
 * half works in twips and touches no widget: it turns each note's step and alteration into boxes
 * for heads and signs, and adds the ledger lines. The widget half copies that layout onto items of
 * the window, which are reused from chord to chord and hidden when not needed. A sign is painted
 * by fitting bars and curves, stored as fractions of a box, to the item's current size.
 */
#include "app/StackedStaff.h"

#include "notation/Engraving.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <span>
#include <string>

namespace tonalith {

namespace {

using namespace staff::stacked;

// The top edge of the line through a step, or of the line a space's middle would have.
constexpr int lineY(int step) {
    return kBottomLineY - step * kStepHeight;
}

// Slot 0 belongs to -kMaxAlteration; at() throws for an alteration outside the table.
const SignSize& signSize(int alteration) {
    const int slot = alteration + kMaxAlteration;
    return kSignSizes.at(static_cast<std::size_t>(slot));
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
        // Lines stand two steps apart: two below the staff fall at kBottomLineStep - 2 and
        // kBottomLineStep - 4.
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
            // lineY gives a line's top edge, so this moves to its middle. layOutStackedChord must
            // use the same centre, or the columns are chosen for boxes other than those drawn.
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
            // A column is expected only for a degree with a reach, so the note is read without a
            // test.
            const int width = signSize(chord.notes.at(degree)->spelling.alteration).width;
            widths.at(*column) = std::max(widths.at(*column), width);
        }
    }
    std::array<int, kMaxSigns> rights{};
    int right = kSignsRight;
    for (std::size_t column = 0; column < kMaxSigns; ++column) {
        rights.at(column) = right;
        // With widths 100 and 80 and a gap of 20, the right edges would be kSignsRight, then 120
        // and 220 twips left of it.
        right -= widths.at(column) + kColumnGap;
    }
    return rights;
}

} // namespace

// The widest sign of a column decides where the next column ends, so columns and edges are settled
// for the whole chord before a sign is placed. A degree without a note keeps empty entries.
StackedLayout layOutStackedChord(const SpelledChord& chord) {
    StackedLayout layout;
    const SignColumns columns = placeSigns(reachesOf(chord));
    const std::array<int, kMaxSigns> rights = columnRights(chord, columns);
    for (std::size_t degree = 0; degree < kDegreeCount; ++degree) {
        const std::optional<WrittenNote>& note = chord.notes.at(degree);
        if (!note) {
            continue;
        }
        // Even steps are lines. This holds below step 0 too: -3 % 2 is -1, not 0, so that head is
        // in a space.
        layout.heads.at(degree) = StackedLayout::Head{headRect(note->step), note->step % 2 == 0};
        if (const std::optional<int> column = columns.at(degree)) {
            const SignSize& size = signSize(note->spelling.alteration);
            const int right = rights.at(*column);
            const int centre = lineY(note->step) + kCentreBelowLine;
            // Signs are flush with their column's right edge, so a narrower one leaves its spare
            // room on the left.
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
constexpr qreal kMargin = 1.0;

QRectF inner(const QRect& box) {
    return QRectF(box).adjusted(kMargin, kMargin, -kMargin, -kMargin);
}

// Fractions run from the top left: (0, 0) is that corner and (1, 1) the bottom right, so one table
// serves a box of any size.
QPointF pointIn(const QRectF& box, const Point& point) {
    return {box.left() + box.width() * point.across, box.top() + box.height() * point.down};
}

QRectF barIn(const QRectF& box, const Bar& bar) {
    return {pointIn(box, bar.topLeft), pointIn(box, bar.bottomRight)};
}

QPainterPath sharpSign(const QRectF& box) {
    QPainterPath path;
    for (const Bar& stem : kSharpStems) {
        path.addRect(barIn(box, stem));
    }
    for (const auto& beam : kSharpBeams) {
        QPolygonF corners;
        for (const Point& corner : beam) {
            corners << pointIn(box, corner);
        }
        QPainterPath slab;
        slab.addPolygon(corners);
        slab.closeSubpath();
        // Beams cross the stems, and under the path's default odd-even fill an overlap of shapes
        // merely added would stay blank; uniting them keeps it filled.
        path = path.united(slab);
    }
    return path;
}

// Each curve starts where the path stands, so the caller must first move to the starting point,
// and the curves must be in drawing order.
void addCurves(QPainterPath& path, const QRectF& box, std::span<const Curve> curves) {
    for (const Curve& curve : curves) {
        path.cubicTo(pointIn(box, curve.control1), pointIn(box, curve.control2),
                     pointIn(box, curve.end));
    }
}

QPainterPath flatSign(const QRectF& box) {
    QPainterPath path;
    path.addRect(barIn(box, kFlatStem));
    QPainterPath bowl;
    bowl.moveTo(pointIn(box, kFlatBowlStart));
    addCurves(bowl, box, kFlatBowlOutside);
    // The outline goes round the outside, crosses to the hollow and returns along the inside, so
    // the bowl is one closed band and its middle stays open.
    bowl.lineTo(pointIn(box, kFlatHollowStart));
    addCurves(bowl, box, kFlatBowlInside);
    bowl.closeSubpath();
    return path.united(bowl);
}

// Four square heads joined by two diagonal arms. In a 10 by 10 box with heads of 3, the squares
// start at 0 or 7 each way, and one arm runs from (1.5, 1.5) to (8.5, 8.5), between head centres.
QPainterPath doubleSharpSign(const QRectF& box) {
    const qreal head = box.width() * kDoubleSharpHead;
    QPainterPath path;
    for (const QPointF& corner :
         {box.topLeft(), box.topRight() - QPointF(head, 0), box.bottomLeft() - QPointF(0, head),
          box.bottomRight() - QPointF(head, head)}) {
        path.addRect(QRectF(corner, QSizeF(head, head)));
    }
    // A bare line has no area to fill; the stroker turns the arms into an outline that can be
    // united with the heads.
    QPainterPathStroker stroker;
    stroker.setWidth(box.width() * kDoubleSharpArm);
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
        // Two flats side by side, each in half the box: a width of 12 gives 0 to 6 and 6 to 12.
        return flatSign(box.adjusted(0, 0, -half, 0)).united(flatSign(box.adjusted(half, 0, 0, 0)));
    }
    case -1:
        return flatSign(box);
    case 1:
        return sharpSign(box);
    case 2:
        return doubleSharpSign(box);
    default:
        // No alteration gives an empty path, so a sign not yet set paints nothing.
        return {};
    }
}

} // namespace

SignItem::SignItem(std::string_view name, QWidget* parent) : DrawingItem(name, {}, parent) {}

void SignItem::setAlteration(int alteration) {
    alteration_ = alteration;
    // The new sign may fit the same box, and then no change of geometry would cause a repaint.
    update();
}

void SignItem::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(signPath(alteration_, inner(rect())), palette().color(QPalette::WindowText));
}

namespace {

// In the order of the degree index, as the names are paired with the items by position.
constexpr std::array<std::string_view, kDegreeCount> kDegreeNames = {"Root", "Third", "Fifth",
                                                                     "Seventh"};

} // namespace

// The items are made with the window as parent and only pointed to here. They start hidden, or
// they would appear with the window before a chord has placed them.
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
    // shown_ is empty at first, so the first call goes through even for an empty chord.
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
    // Runs over the longer list: going from three lines to one places the first and hides the
    // other two. ledgerLine(i) makes a missing item before at(i) reads it.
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
        // The coordinates are placeholders until place() is called. Names count from 1, so index 0
        // is TheoryLedger1.
        ledgerLines_.push_back(new LineItem({name, 0, 0, 1, 0, Ink::WindowText}, window_));
    }
    return ledgerLines_.at(index);
}

} // namespace tonalith
