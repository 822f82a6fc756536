/*
 * Shows a staff with its clef and either fixed marks, a spelled chord or a question mark in place
 * of a chord. Each show method updates the spoken description, replaces the state and asks for a
 * repaint of what the old and new contents cover. Fixed marks and a spelled chord exclude each
 * other: setting one clears the other. Painting reads that state directly, while forEachElement
 * walks the same elements in the same order for repaint areas, double clicks and lookups by name.
 * A new element therefore has to be added to both.
 */
#include "app/drawings/StaffView.h"

#include "app/controls/Pictures.h"
#include "app/controls/QtString.h"
#include "app/drawings/MusicFont.h"
#include "app/drawings/Painting.h"
#include "notation/Descriptions.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace tonalith {

namespace {

// One bit per mark, so a mark's value must stay below 32: value 3 gives 8.
constexpr std::uint32_t markBit(Mark mark) {
    return 1U << static_cast<unsigned>(mark);
}

// Indexed by place in the chord, in step with the heads and signs of the stacked layout.
constexpr std::array<std::string_view, kMaxChordTones> kDegreeNames = {
    "TheoryRoot", "TheoryThird", "TheoryFifth", "TheorySeventh"};
constexpr std::array<std::string_view, kMaxChordTones> kDegreeSignNames = {
    "TheoryRootSign", "TheoryThirdSign", "TheoryFifthSign", "TheorySeventhSign"};
// More than the chords ever need: the staff's area leaves room for two.
constexpr std::array<std::string_view, 4> kLedgerNames = {"TheoryLedger1", "TheoryLedger2",
                                                          "TheoryLedger3", "TheoryLedger4"};

// Text starts at the box's top left corner, the corner fixedSigns keeps when it widens a box.
constexpr int kSignTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextForceLeftToRight;

} // namespace

// Describes the empty staff at once, so that a screen reader has something to say before any show
// method is called.
StaffView::StaffView(QWidget* parent)
    : DrawingView(QStringLiteral("Staff"), staff::kClef, parent),
      clef_(picture(QStringLiteral("clef"))) {
    setAccessibleName(tr("Staff"));
    describe(qs(describeStaff({}, spokenWords())));
}

// The signs' font loads when a sign is first shown or asked about, not at start-up. A sign
// is as wide as its character at least, as a label sized to its text would be.
const StaffView::FixedSigns& StaffView::fixedSigns() const {
    // Filled on the first call and kept, so the references handed out stay good for later calls.
    if (!fixedSigns_) {
        FixedSigns& signs = fixedSigns_.emplace();
        for (std::size_t i = 0; i < staff::kSigns.size(); ++i) {
            const staff::Sign& sign = staff::kSigns.at(i);
            signs.fonts.at(i) = faceFont(sign.font);
            const QRect box = twipsRect(sign.rect);
            // Measured for this view's own device. A box 10 wide whose character advances 13
            // becomes 13 wide; its height stays.
            const int advance =
                QFontMetrics(signs.fonts.at(i), this).horizontalAdvance(qs(sign.text));
            signs.boxes.at(i) = {box.topLeft(),
                                 QSize(std::max(box.width(), advance), box.height())};
        }
    }
    return *fixedSigns_;
}

void StaffView::showFixed(const NotationMarks& marks) {
    describe(qs(describeStaff(marks, spokenWords())));
    // Subtracting one from HeadC's bit sets every bit below it, and the mask drops those marks. If
    // HeadC were bit 12, bits 0 to 11 would go. A change among the dropped marks alone thus
    // repaints nothing.
    const std::uint32_t staffBits = marks.bits() & ~(markBit(Mark::HeadC) - 1);
    // Done before the comparison, because going from the question mark to an empty staff leaves
    // the marks equal and would otherwise leave the question mark standing.
    clearPlaceholder();
    if (staffBits != fixed_ || spelled_) {
        // The old rectangles must be taken before the state changes, or what was drawn there would
        // not be erased. The new ones are added afterwards.
        ShownRects dirty = shownRects();
        fixed_ = staffBits;
        spelled_.reset();
        stacked_ = {};
        const ShownRects now = shownRects();
        dirty.append(now.constData(), now.size());
        updateDesigned(dirty);
    }
}

void StaffView::showSpelled(const SpelledChord& chord) {
    describe(qs(describeSpelledChord(chord, spokenWords())));
    clearPlaceholder();
    // An empty spelled_ differs from any chord, so the first chord is always laid out; showing an
    // equal one again skips both layout and repaint.
    if (spelled_ != chord || fixed_ != 0) {
        ShownRects dirty = shownRects();
        fixed_ = 0;
        spelled_ = chord;
        // Laid out once here; painting and lookups then only read the result.
        stacked_ = layOutStackedChord(chord);
        const ShownRects now = shownRects();
        dirty.append(now.constData(), now.size());
        updateDesigned(dirty);
    }
}

// Described last: clearing the staff describes it as empty.
void StaffView::showPlaceholder() {
    if (!placeholder_) {
        // Must come before the flag is set, since showFixed clears it.
        showFixed({});
        placeholder_ = true;
        // The whole view, as the question mark is not among the elements shownRects collects.
        update();
    }
    describe(tr("The chord is not written in this exercise"));
}

void StaffView::clearPlaceholder() {
    if (placeholder_) {
        placeholder_ = false;
        update();
    }
}

// Staff lines are left out because they do not change with the chord. The result holds for the
// state at the time of the call.
StaffView::ShownRects StaffView::shownRects() const {
    ShownRects area;
    forEachElement([&](std::string_view /*name*/, const Element& element) {
        if (element.shown && element.ofTheChord) {
            area.append(element.rect);
        }
    });
    return area;
}

// Visits from the bottom up, in the order paint draws, so a later element lies over an earlier
// one. Hidden elements are visited too, and the visitor has to check whether each is shown.
template <typename Visit> void StaffView::forEachElement(Visit visit, bool placeHidden) const {
    for (const Line& line : staff::kLinesUnderHeads) {
        visit(line.name, Element{lineBox(line), true, true, false});
    }
    for (const Shape& head : staff::kHeads) {
        visit(head.name,
              Element{twipsRect(head.rect), (fixed_ & markBit(*head.mark)) != 0, true, true});
    }
    visit(staff::kTopLine.name, Element{lineBox(staff::kTopLine), true, true, false});
    for (std::size_t i = 0; i < staff::kSigns.size(); ++i) {
        const Mark mark = staff::kSigns.at(i).mark;
        const bool shown = (fixed_ & markBit(mark)) != 0;
        // A hidden sign gets an empty rectangle unless its place is asked for, so an ordinary walk
        // does not load the signs' fonts.
        const QRect box = shown || placeHidden ? fixedSigns().boxes.at(i) : QRect();
        visit(markObjectName(mark), Element{box, shown, false, true});
    }
    for (std::size_t degree = 0; degree < kMaxChordTones; ++degree) {
        const auto& head = stacked_.heads.at(degree);
        // A degree the chord lacks is still visited, with a null rectangle and not shown.
        visit(kDegreeNames.at(degree),
              Element{head ? twipsRect(head->rect) : QRect(), head.has_value(), true, true});
        const auto& sign = stacked_.signs.at(degree);
        visit(kDegreeSignNames.at(degree),
              Element{sign ? twipsRect(sign->rect) : QRect(), sign.has_value(), true, true});
    }
    for (std::size_t i = 0; i < stacked_.ledgerLines.size(); ++i) {
        // A ledger line past the last name is visited without one, so it still counts for
        // repainting.
        visit(i < kLedgerNames.size() ? kLedgerNames.at(i) : std::string_view{},
              Element{lineBox(stacked_.ledgerLines.at(i)), true, true, true});
    }
}

void StaffView::paint(QPainter& painter) {
    paintClef(painter);
    for (const Line& line : staff::kLinesUnderHeads) {
        if (exposed(lineBox(line))) {
            paintLine(painter, line, this);
        }
    }
    for (const Shape& head : staff::kHeads) {
        if ((fixed_ & markBit(*head.mark)) != 0 && exposed(twipsRect(head.rect))) {
            paintShape(painter, twipsRect(head.rect), head.look, this);
        }
    }
    // Drawn after the fixed heads, so it runs across them, unlike the lines above.
    paintLine(painter, staff::kTopLine, this);
    const QColor ink = palette().color(QPalette::WindowText);
    painter.setPen(ink);
    for (std::size_t i = 0; i < staff::kSigns.size(); ++i) {
        const staff::Sign& sign = staff::kSigns.at(i);
        if ((fixed_ & markBit(sign.mark)) != 0) {
            painter.setFont(fixedSigns().fonts.at(i));
            painter.drawText(fixedSigns().boxes.at(i), kSignTextFlags, qs(sign.text));
        }
    }
    for (std::size_t degree = 0; degree < kMaxChordTones; ++degree) {
        if (const auto& head = stacked_.heads.at(degree)) {
            paintShape(painter, twipsRect(head->rect), head->onLine ? kLineHead : kSpaceHead, this);
        }
        if (const auto& sign = stacked_.signs.at(degree)) {
            paintSign(painter, twipsRect(sign->rect), sign->alteration, ink);
        }
    }
    for (const Line& line : stacked_.ledgerLines) {
        paintLine(painter, line, this);
    }
    if (placeholder_) {
        paintPlaceholder(painter);
    }
}

// A question mark on the middle line where the heads would stand, in the colour of a
// field's placeholder text: there to be read, not to draw the eye.
void StaffView::paintPlaceholder(QPainter& painter) const {
    using namespace staff::stacked;
    // Neighbouring lines are two steps apart, so four steps up from the bottom line is the third
    // of five.
    const int middle = kBottomLineY - 4 * kStepHeight;
    // Four steps above and below the middle line, so as high as the staff, and two steps wider
    // than a head on either side.
    const QRect box = twipsRect(kHeadLeft - 2 * kStepHeight, middle - 4 * kStepHeight,
                                staff::kHeadWidth + 4 * kStepHeight, 8 * kStepHeight);
    QFont font = painter.font();
    // A box 40 pixels high gives a character size of 30, which leaves room above and below.
    font.setPixelSize(box.height() * 3 / 4);
    painter.save();
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(box, Qt::AlignCenter, QStringLiteral("?"));
    painter.restore();
}

// An engraved staff, or one at another than its designed size, draws the clef's outline.
// Otherwise, or where the music font is missing, the picture: at the designed size scaled
// once to the screen's pixels, as a picture label scales its picture, at any other size
// scaled smoothly by the painter.
void StaffView::paintClef(QPainter& painter) {
    // The outline is asked for only when wanted, so a view at its designed size with the picture
    // clef does not load the music font here. The choice yields a temporary, which the reference
    // keeps alive to the end of the function.
    const QRect box = twipsRect(staff::kClef);
    const std::optional<QPainterPath>& outline =
        engravedClef_ || size() != box.size() ? trebleClefOutline() : std::nullopt;
    if (outline) {
        paintClefOutline(painter, *outline);
        return;
    }
    if (size() != box.size()) {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(box, clef_);
        painter.restore();
        return;
    }
    const QSize pixels = box.size() * devicePixelRatio();
    // Scaled again only when the pixel size changes, as on moving to a denser screen: at a ratio
    // of 2, a box of 20 by 50 needs 40 by 100 pixels.
    if (clefAtSize_.size() != pixels) {
        clefAtSize_ = QPixmap::fromImage(
            clef_.toImage().scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        // Without the ratio, the pixmap would be drawn at its pixel count, twice too large at a
        // ratio of 2.
        clefAtSize_.setDevicePixelRatio(devicePixelRatio());
    }
    painter.drawPixmap(box.topLeft(), clefAtSize_);
}

// From the outline's staff spaces to design pixels.
QTransform StaffView::clefPlacement() {
    using namespace staff;
    // The second line from the bottom, two steps up, where the outline has its origin.
    const int gLine = stacked::kBottomLineY - 2 * stacked::kStepHeight;
    QTransform place;
    // The call made last acts first on a point: the outline is scaled about its origin, then
    // moved. In the other order the offset would be scaled as well.
    place.translate(exactPx(kClefOriginX), exactPx(gLine + stacked::kCentreBelowLine));
    place.scale(exactPx(kClefStaffSpace), exactPx(kClefStaffSpace));
    return place;
}

void StaffView::paintClefOutline(QPainter& painter, const QPainterPath& outline) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(clefPlacement().map(outline), palette().color(QPalette::WindowText));
    painter.restore();
}

// Each shown element under the point overwrites the answer, so the last one visited, the topmost,
// decides.
bool StaffView::passesDoubleClick(const QPointF& designed) const {
    bool passes = false; // the clef lies under everything and keeps it
    forEachElement([&](std::string_view /*name*/, const Element& element) {
        if (element.shown && QRectF(element.rect).contains(designed)) {
            passes = element.passesDoubleClick;
        }
    });
    return passes;
}

std::optional<QRect> StaffView::elementGeometry(std::string_view name) const {
    if (name == staff::kClefName) {
        return placeOf(twipsRect(staff::kClef));
    }
    if (name == kEngravedClefName && trebleClefOutline()) {
        // Gives the outline's bounds even while the picture is the one drawn, rounded outwards to
        // whole pixels so that no part is left out.
        return placeOf(clefPlacement().map(*trebleClefOutline()).boundingRect().toAlignedRect());
    }
    std::optional<QRect> found;
    forEachElement(
        [&](std::string_view elementName, const Element& element) {
            // Hidden fixed signs have a place here because the walk is asked for them; a degree
            // the chord lacks has a null rectangle and gives no result.
            if (elementName == name && !element.rect.isNull()) {
                found = placeOf(element.rect);
            }
        },
        true);
    return found;
}

bool StaffView::elementShown(std::string_view name) const {
    if (name == staff::kClefName) {
        return isVisible();
    }
    bool shown = false;
    forEachElement([&](std::string_view elementName, const Element& element) {
        // The walk cannot stop early, so a match once found is carried past the elements that
        // follow.
        shown = shown || (elementName == name && element.shown);
    });
    return shown && isVisible();
}

} // namespace tonalith
