#pragma once

#include "app/drawings/DrawingView.h"
#include "notation/NotationMarks.h"

#include <optional>
#include <string_view>

namespace tonalith {

// The one-octave keyboard, from C to B: its keys, with a blue dot on each key the chord
// marks and, when asked, a ring of a second colour on each key of a chord to check
// against. A press anywhere on it is reported, and which key it fell on.
class KeyboardView : public DrawingView {
    Q_OBJECT

  public:
    explicit KeyboardView(QWidget* parent = nullptr);

    // The keyboard's markers of these marks; the staff's are not this view's.
    void showMarks(const NotationMarks& marks);
    void showComparedMarks(const NotationMarks& marks);

    // Lets the keyboard alone click keys: the arrow keys move a cursor over the twelve keys
    // from C to B, Space clicks the key under it. The view then takes the focus, and its
    // accessible name says the key under the cursor.
    void acceptKeyboardInput();

    // The key under a point of this view, if any.
    [[nodiscard]] std::optional<Mark> keyAt(const QPointF& point) const;

    // Where a named element (a key "Shape2_0", a separator "Line3", a marker "Cnote")
    // stands in the parent's coordinates, and whether it is shown now.
    [[nodiscard]] std::optional<QRect> elementGeometry(std::string_view name) const;
    [[nodiscard]] bool elementShown(std::string_view name) const;

  signals:
    void pressed();
    void keyClicked(tonalith::PitchClass key);

  protected:
    void paint(QPainter& painter) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void updateMarkers(std::uint32_t changed);
    void moveCursor(int keys);
    void paintCursor(QPainter& painter, const QRect& frame) const;
    void nameCursorKey();

    Mark cursor_ = Mark::KeyC;

    std::uint32_t marked_ = 0;   // one bit per key, in the order of Mark
    std::uint32_t compared_ = 0; // the same, for the chord to check against
};

} // namespace tonalith
