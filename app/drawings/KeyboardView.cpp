/*
 * Draws a piano keyboard of one or more octaves with markers and comparison rings on its keys, and
 * turns clicks and key presses into signals. The marked and the compared keys are two bit sets in
 * which bit 0 is the lowest key; a new set repaints only the keys whose bits differ, and painting
 * reads both. Callers use absolute key numbers or an octave's marks, while the code inside counts
 * keys from the lowest one. The keyboard cursor is such a count too, framed only while the view
 * has focus and spoken through the accessible name.
 */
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

// One octave's keys from C to B; the next octave's C starts where its B ends.
constexpr int kOctaveTwips = keyboard::kWhiteKeyEdges.back() - keyboard::kWhiteKeyEdges.front();
// Converted once and then multiplied, so octaves are spaced by the same whole number of pixels and
// painting and hit testing agree on where each begins.
constexpr int kOctavePixels = px(kOctaveTwips);

// A compared key's ring stands a little outside its marker, and the keyboard cursor's
// frame outside that.
constexpr int kRingRoom = 2;
constexpr int kCursorRoom = 6;
// The cursor is a wide frame in the highlight colour edged in the highlighted text's, so
// that it shows on white keys and black ones alike.
constexpr int kCursorWidth = 3;

QRect inOctave(const QRect& designed, int octave) {
    return designed.translated(octave * kOctavePixels, 0);
}

// The marker of a key, counted from the keyboard's lowest.
QRect markerRect(int index) {
    // The table holds one octave, so index 14 takes marker 14 % 12 = 2 and is moved right by 14 /
    // 12 = 1 octave.
    const Shape& marker =
        keyboard::kMarkers.at(static_cast<std::size_t>(index % kSemitonesPerOctave));
    return inOctave(twipsRect(marker.rect), index / kSemitonesPerOctave);
}

const Shape& markerShape(int index) {
    return keyboard::kMarkers.at(static_cast<std::size_t>(index % kSemitonesPerOctave));
}

QRect ringOf(const QRect& marker) {
    return marker.adjusted(-kRingRoom, -kRingRoom, kRingRoom, kRingRoom);
}

QRect cursorFrameOf(const QRect& marker) {
    return marker.adjusted(-kCursorRoom, -kCursorRoom, kCursorRoom, kCursorRoom);
}

const Shape* markerOf(std::string_view name) {
    const auto* found = std::ranges::find(keyboard::kMarkers, name, &Shape::name);
    return found != keyboard::kMarkers.end() ? found : nullptr;
}

// The index must lie from 0 to 63, as a shift outside that range is undefined. Five octaves, 60
// keys, are the most whole octaves that fit.
std::uint64_t keyBit(int index) {
    return std::uint64_t{1} << static_cast<unsigned>(index);
}

// The lowest octave's bits of these marks.
std::uint64_t keyBits(const NotationMarks& marks) {
    std::uint64_t bits = 0;
    for (int index = 0; index < kSemitonesPerOctave; ++index) {
        if (marks.isVisible(*markerShape(index).mark)) {
            bits |= keyBit(index);
        }
    }
    return bits;
}

TwipsRect designOf(int octaves) {
    TwipsRect keys = keyboard::kKeys[0].rect;
    // The first octave's width already includes the sliver of the next C, so only the further
    // octaves are added and the sliver is counted once, at the right end.
    keys.width += (octaves - 1) * kOctaveTwips;
    return keys;
}

} // namespace

// The base class is set up before octaves_ and lowestKey_, so its size is worked out from span and
// not from those members.
KeyboardView::KeyboardView(QWidget* parent, KeyboardSpan span)
    : DrawingView(QStringLiteral("Keyboard"), designOf(span.octaves), parent),
      octaves_(span.octaves), lowestKey_(span.lowestKey) {
    setAccessibleName(tr("Keyboard"));
    describe(qs(describeKeyboard({}, spokenWords())));
}

void KeyboardView::showMarks(const NotationMarks& marks) {
    describe(qs(describeKeyboard(marks, spokenWords())));
    showMarked(keyBits(marks));
}

void KeyboardView::showKeys(const KeySet& keys) {
    // These marks serve the description alone and keep only pitch classes: a C held in two octaves
    // is described once but marked on both keys.
    NotationMarks marks;
    keys.forEach([&](int key) {
        const int index = key - lowestKey_;
        // The same range test as in bitsOf, so keys beyond the keyboard are neither described nor
        // marked.
        if (index >= 0 && index < keyCount()) {
            marks.showNote(pitchClassOfKey(key));
        }
    });
    describe(qs(describeKeyboard(marks, spokenWords())));
    showMarked(bitsOf(keys));
}

void KeyboardView::showMarked(KeyBits bits) {
    // The exclusive or leaves the keys that change, so it must come before marked_ is replaced.
    // Going from keys 0 and 2 to keys 1 and 2 repaints 0 and 1 and leaves 2 alone.
    updateMarkers(bits ^ marked_);
    marked_ = bits;
    // The name mentions the cursor only on a keyboard that can take focus.
    if (focusPolicy() != Qt::NoFocus) {
        nameCursorKey();
    }
}

void KeyboardView::acceptKeyboardInput() {
    setFocusPolicy(Qt::StrongFocus);
    // Named at once, so that a screen reader has the cursor's key when focus first arrives.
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
        // Takes the same path as a mouse click on the key, so listeners can't tell the two apart.
        clickKey(cursor_);
        break;
    default:
        DrawingView::keyPressEvent(event);
    }
}

void KeyboardView::clickKey(int index) {
    // Each click sends two signals, the pitch class first and then the absolute key number, so a
    // listener can use whichever it needs.
    emit keyClicked(pitchClassOfKey(lowestKey_ + index));
    emit keyNumberClicked(lowestKey_ + index);
}

void KeyboardView::moveCursor(int keys) {
    // The old place is repainted as well as the new one, or the frame would stay behind on the key
    // just left.
    updateMarkers(keyBit(cursor_));
    // Adding keyCount() keeps the remainder from going negative. On one octave, left from key 0
    // gives (0 - 1 + 12) % 12 = 11, so the cursor wraps to the top key.
    cursor_ = (cursor_ + keys + keyCount()) % keyCount();
    updateMarkers(keyBit(cursor_));
    nameCursorKey();
}

// A screen reader says a focused control's name as it changes: "Keyboard, at E flat, marked",
// and on more than one octave which octave, counted from the lowest.
void KeyboardView::nameCursorKey() {
    const bool marked = (marked_ & keyBit(cursor_)) != 0;
    const QString key = qs(spokenKey(pitchClassOfKey(lowestKey_ + cursor_), spokenWords()));
    const QString markedWords = marked ? tr(", marked") : QString();
    if (octaves_ == 1) {
        setAccessibleName(tr("Keyboard, at %1%2").arg(key, markedWords));
    } else {
        // The octave is counted from 1: cursor 14 is in octave 14 / 12 + 1 = 2.
        setAccessibleName(tr("Keyboard, at %1 in octave %2%3")
                              .arg(key)
                              .arg(cursor_ / kSemitonesPerOctave + 1)
                              .arg(markedWords));
    }
}

void KeyboardView::focusInEvent(QFocusEvent* event) {
    // The frame is painted only with focus, so gaining or losing focus changes the cursor's key
    // and nothing else.
    updateMarkers(keyBit(cursor_));
    DrawingView::focusInEvent(event);
}

void KeyboardView::focusOutEvent(QFocusEvent* event) {
    updateMarkers(keyBit(cursor_));
    DrawingView::focusOutEvent(event);
}

void KeyboardView::showComparedMarks(const NotationMarks& marks) {
    showCompared(everyOctave(keyBits(marks)));
}

void KeyboardView::showComparedKeys(const KeySet& keys) {
    showCompared(bitsOf(keys));
}

void KeyboardView::showCompared(KeyBits bits) {
    // The difference is taken before the old bits are lost, as in showMarked. The name is left
    // alone, since it doesn't mention compared keys.
    updateMarkers(bits ^ compared_);
    compared_ = bits;
}

KeyboardView::KeyBits KeyboardView::bitsOf(const KeySet& keys) const {
    KeyBits bits = 0;
    keys.forEach([&](int key) {
        const int index = key - lowestKey_;
        // With a lowest key of 48, key 50 sets bit 2, while key 47 gives -1 and is skipped before
        // it can reach the shift.
        if (index >= 0 && index < keyCount()) {
            bits |= keyBit(index);
        }
    });
    return bits;
}

KeyboardView::KeyBits KeyboardView::everyOctave(KeyBits lowestOctave) const {
    KeyBits bits = 0;
    for (int octave = 0; octave < octaves_; ++octave) {
        // The argument may use only its lowest twelve bits, or octaves would run into each other.
        // On two octaves, bit 4 becomes bits 4 and 16.
        bits |= lowestOctave << static_cast<unsigned>(octave * kSemitonesPerOctave);
    }
    return bits;
}

// Only the markers that come or go are painted again, each with its ring's room.
void KeyboardView::updateMarkers(KeyBits changed) {
    // Has room for one octave's markers without allocating, and grows if more keys change.
    QVarLengthArray<QRect, keyboard::kMarkers.size()> dirty;
    for (int index = 0; index < keyCount(); ++index) {
        if ((changed & keyBit(index)) != 0) {
            // The cursor's frame is the widest thing drawn round a marker, so its rectangle covers
            // the marker and its ring too.
            dirty.append(cursorFrameOf(markerRect(index)));
        }
    }
    updateDesigned(dirty);
}

void KeyboardView::paint(QPainter& painter) {
    paintKeys(painter);
    paintMarkers(painter);
}

// Every octave's white keys first: each octave's last sliver is the next one's C, and its
// separators and black keys lie over it.
void KeyboardView::paintKeys(QPainter& painter) {
    // The first shape is the white keys' area as a whole; the rest of the table, from entry 1,
    // holds the black keys.
    const Shape& whiteKeys = keyboard::kKeys[0];
    for (int octave = 0; octave < octaves_; ++octave) {
        const QRect keys = inOctave(twipsRect(whiteKeys.rect), octave);
        if (exposed(keys)) {
            paintShape(painter, keys, whiteKeys.look, this);
        }
    }
    for (int octave = 0; octave < octaves_; ++octave) {
        painter.save();
        // Separators are painted at their own coordinates, so the painter moves instead. The
        // exposure test needs the moved box, and the black keys below are moved by rectangle, so
        // they wait until the painter is restored.
        painter.translate(octave * kOctavePixels, 0);
        for (const Line& separator : keyboard::kSeparators) {
            if (exposed(inOctave(lineBox(separator), octave))) {
                paintLine(painter, separator, this);
            }
        }
        painter.restore();
        for (const Shape& key : std::span(keyboard::kKeys).subspan(1)) {
            const QRect placed = inOctave(twipsRect(key.rect), octave);
            if (exposed(placed)) {
                paintShape(painter, placed, key.look, this);
            }
        }
    }
}

void KeyboardView::paintMarkers(QPainter& painter) {
    for (int index = 0; index < keyCount(); ++index) {
        const KeyBits bit = keyBit(index);
        const QRect marker = markerRect(index);
        const QRect ring = ringOf(marker);
        if ((marked_ & bit) != 0 && exposed(marker)) {
            paintShape(painter, marker, markerShape(index).look, this);
        }
        // Tested on the ring's own rectangle, which reaches two pixels past the marker and can
        // need painting when the marker doesn't.
        if ((compared_ & bit) != 0 && exposed(ring)) {
            paintShape(painter, ring, kComparedMarker, this);
        }
        if (index == cursor_ && hasFocus()) {
            paintCursor(painter, cursorFrameOf(marker));
        }
    }
}

void KeyboardView::paintCursor(QPainter& painter, const QRect& frame) const {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // The wide line covers one pixel either side of this rectangle, so the thin lines two pixels
    // out and two pixels in lie right against it.
    const QRect wide = frame.adjusted(2, 2, -2, -2);
    painter.setPen(QPen(palette().color(QPalette::Highlight), kCursorWidth));
    painter.drawRect(wide);
    painter.setPen(QPen(palette().color(QPalette::HighlightedText), 1));
    painter.drawRect(wide.adjusted(-2, -2, 2, 2));
    painter.drawRect(wide.adjusted(2, 2, -2, -2));
    painter.restore();
}

std::optional<int> KeyboardView::keyNumberAt(const QPointF& point) const {
    const QPointF designed = toDesign(point);
    const QRectF keys = twipsRect(designOf(octaves_));
    if (!keys.contains(designed)) {
        return std::nullopt;
    }
    // A point on the sliver after the last octave would count as one octave too many; held to the
    // last octave, it passes all the white keys below and gives no key.
    const int octave =
        std::min(static_cast<int>((designed.x() - keys.left()) / kOctavePixels), octaves_ - 1);
    const QPointF inLowest = designed - QPointF(octave * kOctavePixels, 0);
    const auto number = [&](Mark mark) {
        // A mark's value is its distance in semitones from C. With a lowest key of 48, mark 4 in
        // octave 1 is 48 + 12 + 4 = 64.
        return lowestKey_ + octave * kSemitonesPerOctave + static_cast<int>(mark);
    };
    // Black keys are tried first because they lie over the white ones. Entry 0 of kKeys is the
    // white area, hence i + 1.
    for (std::size_t i = 0; i < keyboard::kBlackKeys.size(); ++i) {
        if (QRectF(twipsRect(keyboard::kKeys.at(i + 1).rect)).contains(inLowest)) {
            return number(keyboard::kBlackKeys.at(i));
        }
    }
    for (std::size_t i = 0; i < keyboard::kWhiteKeys.size(); ++i) {
        // Edges are tried from left to right, so the first right edge beyond the point settles the
        // key, and no left edge needs testing.
        if (inLowest.x() < px(keyboard::kWhiteKeyEdges.at(i + 1))) {
            return number(keyboard::kWhiteKeys.at(i));
        }
    }
    return std::nullopt; // the sliver of the next octave's C
}

std::optional<Mark> KeyboardView::keyAt(const QPointF& point) const {
    const std::optional<int> key = keyNumberAt(point);
    if (!key) {
        return std::nullopt;
    }
    return markerShape(*key - lowestKey_).mark;
}

void KeyboardView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        DrawingView::mousePressEvent(event);
        return;
    }
    // Sent for a left press anywhere on the view, even off the keys, and before the key's own
    // signals.
    emit pressed();
    if (const std::optional<int> key = keyNumberAt(event->position())) {
        clickKey(*key - lowestKey_);
    }
}

std::optional<QRect> KeyboardView::elementGeometry(std::string_view name) const {
    // Names belong to the one-octave tables, so the places given here are those in the lowest
    // octave; keyGeometry reaches the others.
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
        // Keys and separators are drawn whenever the view is, so a known name is enough for them.
        // A marker also needs its bit set in the lowest octave.
        return elementGeometry(name).has_value() && isVisible();
    }
    return isVisible() && (marked_ & keyBit(static_cast<int>(*marker->mark))) != 0;
}

std::optional<QRect> KeyboardView::keyGeometry(int key) const {
    const int index = key - lowestKey_;
    if (index < 0 || index >= keyCount()) {
        return std::nullopt;
    }
    // Gives the place of the key's marker, not of the whole key.
    return placeOf(markerRect(index));
}

bool KeyboardView::keyShown(int key) const {
    const int index = key - lowestKey_;
    // The range tests come before keyBit, so a key off the keyboard never reaches the shift.
    return isVisible() && index >= 0 && index < keyCount() && (marked_ & keyBit(index)) != 0;
}

} // namespace tonalith
