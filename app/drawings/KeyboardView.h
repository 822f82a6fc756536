#pragma once

#include "app/drawings/DrawingView.h"
#include "notation/HeldKeys.h"
#include "notation/NotationMarks.h"

#include <optional>
#include <string_view>

namespace tonalith {

// How many octaves a keyboard shows, and the number of its lowest C as MIDI numbers keys.
struct KeyboardSpan {
    int octaves = 1;
    int lowestKey = 60;
};

// A keyboard of one octave or more, each from C to B: its keys, with a blue dot on each key
// marked and, when asked, a ring of a second colour on each key of a chord to check
// against. A press anywhere on it is reported, and which key it fell on.
class KeyboardView : public DrawingView {
    Q_OBJECT

  public:
    explicit KeyboardView(QWidget* parent = nullptr, KeyboardSpan span = {});

    [[nodiscard]] int octaves() const { return octaves_; }
    [[nodiscard]] int lowestKey() const { return lowestKey_; }

    // The keyboard's markers of these marks, in its lowest octave; the staff's are not this
    // view's.
    void showMarks(const NotationMarks& marks);
    // Marks these keys one by one; keys beyond the keyboard's are not shown.
    void showKeys(const KeySet& keys);
    // Rings the keys of these marks in every octave.
    void showComparedMarks(const NotationMarks& marks);
    // Rings these keys, each in its octave; keys beyond the keyboard's are not shown.
    void showComparedKeys(const KeySet& keys);

    // Lets the keyboard alone click keys: the arrow keys move a cursor over the keys, from
    // the last round to the first and back, Space clicks the key under it. The view then
    // takes the focus, and its accessible name says the key under the cursor.
    void acceptKeyboardInput();

    // The key under a point of this view, if any, and its number.
    [[nodiscard]] std::optional<Mark> keyAt(const QPointF& point) const;
    [[nodiscard]] std::optional<int> keyNumberAt(const QPointF& point) const;

    // Where a named element of the lowest octave (a key "Shape2_0", a separator "Line3", a
    // marker "Cnote") stands in the parent's coordinates, and whether it is shown now.
    [[nodiscard]] std::optional<QRect> elementGeometry(std::string_view name) const;
    [[nodiscard]] bool elementShown(std::string_view name) const;
    // Where the marker of the key numbered `key` stands in the parent's coordinates, and
    // whether it is shown now.
    [[nodiscard]] std::optional<QRect> keyGeometry(int key) const;
    [[nodiscard]] bool keyShown(int key) const;

  signals:
    void pressed();
    void keyClicked(tonalith::PitchClass key);
    // The same click, by the key's number.
    void keyNumberClicked(int key);

  protected:
    void paint(QPainter& painter) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    using KeyBits = std::uint64_t; // one bit per key, from the lowest up

    void showMarked(KeyBits bits);
    void updateMarkers(KeyBits changed);
    void moveCursor(int keys);
    void clickKey(int index);
    void paintKeys(QPainter& painter);
    void paintMarkers(QPainter& painter);
    void paintCursor(QPainter& painter, const QRect& frame) const;
    void nameCursorKey();
    [[nodiscard]] int keyCount() const { return octaves_ * kSemitonesPerOctave; }
    [[nodiscard]] KeyBits everyOctave(KeyBits lowestOctave) const;
    [[nodiscard]] KeyBits bitsOf(const KeySet& keys) const;
    void showCompared(KeyBits bits);

    int octaves_;
    int lowestKey_;
    int cursor_ = 0; // the key under the cursor, from the lowest

    KeyBits marked_ = 0;
    KeyBits compared_ = 0; // the same, for the chord to check against
};

} // namespace tonalith
