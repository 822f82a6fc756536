#pragma once

#include "app/drawings/DrawingView.h"
#include "app/drawings/StackedLayout.h"
#include "notation/ChordSpelling.h"
#include "notation/NotationMarks.h"

#include <QFont>
#include <QPixmap>
#include <QVarLengthArray>
#include <array>
#include <optional>
#include <string_view>

namespace tonalith {

// The treble staff with its clef, showing a chord either in the fixed way (one head per
// letter, with the fixed signs) or spelled as in music theory (stacked in thirds with
// engraved signs and ledger lines).
class StaffView : public DrawingView {
    Q_OBJECT

  public:
    explicit StaffView(QWidget* parent = nullptr);

    // The heads and signs of the fixed staff that the marks show; nothing stacked.
    void showFixed(const NotationMarks& marks);
    // The chord stacked in thirds; no fixed heads or signs.
    void showSpelled(const SpelledChord& chord);
    // No chord: a quiet question mark where one would stand, for an exercise that does
    // not write the chord.
    void showPlaceholder();
    // The clef is drawn from its outline at every size, as a window that grows with its
    // screen wants; otherwise only where the staff is not at its designed size.
    void engraveClef() { engravedClef_ = true; }

    // Where a named element stands in the parent's coordinates ("Image1", "Line15",
    // "CStaff", "CS", "TheoryRoot", "TheoryRootSign", "TheoryLedger1", and the engraved
    // clef's outline, kEngravedClefName), and whether it is shown. A stacked element the
    // chord lacks has no place.
    static constexpr std::string_view kEngravedClefName = "EngravedClef";
    [[nodiscard]] std::optional<QRect> elementGeometry(std::string_view name) const;
    [[nodiscard]] bool elementShown(std::string_view name) const;

  protected:
    void paint(QPainter& painter) override;
    [[nodiscard]] bool passesDoubleClick(const QPointF& designed) const override;

  private:
    struct Element {
        QRect rect; // in design pixels
        bool shown;
        bool passesDoubleClick;
        bool ofTheChord; // false for the staff's own lines, which stay whatever the chord
    };
    // Every element but the clef, bottom to top.
    // A fixed sign not shown has a place only when `placeHidden` asks for it.
    template <typename Visit> void forEachElement(Visit visit, bool placeHidden = false) const;
    void paintClef(QPainter& painter);
    void paintClefOutline(QPainter& painter, const QPainterPath& outline) const;
    [[nodiscard]] static QTransform clefPlacement();
    void paintPlaceholder(QPainter& painter) const;
    void clearPlaceholder();
    // Where the chord's heads, signs and ledger lines stand: room for all a chord shows.
    static constexpr int kMostShown = 16;
    using ShownRects = QVarLengthArray<QRect, kMostShown>;
    [[nodiscard]] ShownRects shownRects() const;

    // The fixed signs' fonts and boxes, in the order of kSigns.
    struct FixedSigns {
        std::array<QFont, staff::kSigns.size()> fonts;
        std::array<QRect, staff::kSigns.size()> boxes;
    };
    [[nodiscard]] const FixedSigns& fixedSigns() const;

    mutable std::optional<FixedSigns> fixedSigns_;
    std::uint32_t fixed_ = 0; // the staff's marks, one bit per Mark
    StackedLayout stacked_;
    std::optional<SpelledChord> spelled_;
    bool placeholder_ = false;
    bool engravedClef_ = false;
    QPixmap clef_;
    QPixmap clefAtSize_; // scaled to the screen's pixels at the designed size
};

} // namespace tonalith
