#include "app/drawings/KeyboardView.h"

#include "app/controls/QtString.h"
#include "app/drawings/DrawingLayout.h"
#include "app/drawings/Painting.h"
#include "notation/Descriptions.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVarLengthArray>
#include <algorithm>

namespace tonalith {

namespace {

constexpr std::uint32_t keyBit(Mark key) {
    return 1U << static_cast<unsigned>(key);
}

// A compared key's ring stands a little outside its marker, and the keyboard cursor's
// frame outside that.
constexpr int kRingRoom = 2;
constexpr int kCursorRoom = 5;

QRect ringOf(const Shape& marker) {
    return twipsRect(marker.rect).adjusted(-kRingRoom, -kRingRoom, kRingRoom, kRingRoom);
}

QRect cursorFrameOf(const Shape& marker) {
    return twipsRect(marker.rect).adjusted(-kCursorRoom, -kCursorRoom, kCursorRoom, kCursorRoom);
}

const Shape* markerOf(std::string_view name) {
    const auto* found = std::ranges::find(keyboard::kMarkers, name, &Shape::name);
    return found != keyboard::kMarkers.end() ? found : nullptr;
}

std::uint32_t keyBits(const NotationMarks& marks) {
    std::uint32_t bits = 0;
    for (const Shape& marker : keyboard::kMarkers) {
        if (marks.isVisible(*marker.mark)) {
            bits |= keyBit(*marker.mark);
        }
    }
    return bits;
}

} // namespace

KeyboardView::KeyboardView(QWidget* parent)
    : DrawingView(QStringLiteral("Keyboard"), keyboard::kKeys[0].rect, parent) {
    setAccessibleName(tr("Keyboard"));
    describe(qs(describeKeyboard({}, spokenWords())));
}

void KeyboardView::showMarks(const NotationMarks& marks) {
    describe(qs(describeKeyboard(marks, spokenWords())));
    const std::uint32_t bits = keyBits(marks);
    updateMarkers(bits ^ marked_);
    marked_ = bits;
    if (focusPolicy() != Qt::NoFocus) {
        nameCursorKey();
    }
}

void KeyboardView::acceptKeyboardInput() {
    setFocusPolicy(Qt::StrongFocus);
    nameCursorKey();
}

void KeyboardView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
        moveCursor(-1);
        break;
    case Qt::Key_Right:
        moveCursor(1);
        break;
    case Qt::Key_Space:
        emit keyClicked(*keyOfMark(cursor_));
        break;
    default:
        DrawingView::keyPressEvent(event);
    }
}

void KeyboardView::moveCursor(int keys) {
    const int moved = std::clamp(static_cast<int>(cursor_) + keys, static_cast<int>(Mark::KeyC),
                                 static_cast<int>(Mark::KeyB));
    updateMarkers(keyBit(cursor_));
    cursor_ = static_cast<Mark>(moved);
    updateMarkers(keyBit(cursor_));
    nameCursorKey();
}

// A screen reader says a focused control's name as it changes: "Keyboard, at E flat, marked".
void KeyboardView::nameCursorKey() {
    const bool marked = (marked_ & keyBit(cursor_)) != 0;
    setAccessibleName(
        tr("Keyboard, at %1%2")
            .arg(qs(spokenKey(*keyOfMark(cursor_), spokenWords())), marked ? tr(", marked") : ""));
}

void KeyboardView::focusInEvent(QFocusEvent* event) {
    updateMarkers(keyBit(cursor_));
    DrawingView::focusInEvent(event);
}

void KeyboardView::focusOutEvent(QFocusEvent* event) {
    updateMarkers(keyBit(cursor_));
    DrawingView::focusOutEvent(event);
}

void KeyboardView::showComparedMarks(const NotationMarks& marks) {
    const std::uint32_t bits = keyBits(marks);
    updateMarkers(bits ^ compared_);
    compared_ = bits;
}

// Only the markers that come or go are painted again, each with its ring's room.
void KeyboardView::updateMarkers(std::uint32_t changed) {
    QVarLengthArray<QRect, keyboard::kMarkers.size()> dirty;
    for (const Shape& marker : keyboard::kMarkers) {
        if ((changed & keyBit(*marker.mark)) != 0) {
            dirty.append(cursorFrameOf(marker));
        }
    }
    updateDesigned(dirty);
}

void KeyboardView::paint(QPainter& painter) {
    for (const Shape& key : keyboard::kKeys) {
        if (exposed(twipsRect(key.rect))) {
            paintShape(painter, twipsRect(key.rect), key.look, this);
        }
    }
    for (const Line& separator : keyboard::kSeparators) {
        if (exposed(lineBox(separator))) {
            paintLine(painter, separator, this);
        }
    }
    for (const Shape& marker : keyboard::kMarkers) {
        const std::uint32_t bit = keyBit(*marker.mark);
        const QRect ring = ringOf(marker);
        if ((marked_ & bit) != 0 && exposed(twipsRect(marker.rect))) {
            paintShape(painter, twipsRect(marker.rect), marker.look, this);
        }
        if ((compared_ & bit) != 0 && exposed(ring)) {
            paintShape(painter, ring, kComparedMarker, this);
        }
        if (*marker.mark == cursor_ && hasFocus()) {
            paintCursor(painter, cursorFrameOf(marker));
        }
    }
}

void KeyboardView::paintCursor(QPainter& painter, const QRect& frame) const {
    painter.save();
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame.adjusted(1, 1, -1, -1));
    painter.restore();
}

std::optional<Mark> KeyboardView::keyAt(const QPointF& point) const {
    const QPointF designed = toDesign(point);
    for (std::size_t i = 0; i < keyboard::kBlackKeys.size(); ++i) {
        if (QRectF(twipsRect(keyboard::kKeys.at(i + 1).rect)).contains(designed)) {
            return keyboard::kBlackKeys.at(i);
        }
    }
    const QRectF keys = twipsRect(keyboard::kKeys[0].rect);
    if (!keys.contains(designed)) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < keyboard::kWhiteKeys.size(); ++i) {
        if (designed.x() < px(keyboard::kWhiteKeyEdges.at(i + 1))) {
            return keyboard::kWhiteKeys.at(i);
        }
    }
    return std::nullopt; // the sliver of the next octave's C
}

void KeyboardView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        DrawingView::mousePressEvent(event);
        return;
    }
    emit pressed();
    if (const std::optional<Mark> key = keyAt(event->position())) {
        emit keyClicked(*keyOfMark(*key));
    }
}

std::optional<QRect> KeyboardView::elementGeometry(std::string_view name) const {
    for (const Shape& key : keyboard::kKeys) {
        if (key.name == name) {
            return placeOf(twipsRect(key.rect));
        }
    }
    for (const Line& separator : keyboard::kSeparators) {
        if (separator.name == name) {
            return placeOf(lineBox(separator));
        }
    }
    if (const Shape* marker = markerOf(name)) {
        return placeOf(twipsRect(marker->rect));
    }
    return std::nullopt;
}

bool KeyboardView::elementShown(std::string_view name) const {
    const Shape* marker = markerOf(name);
    if (marker == nullptr) {
        return elementGeometry(name).has_value() && isVisible();
    }
    return isVisible() && (marked_ & keyBit(*marker->mark)) != 0;
}

} // namespace tonalith
