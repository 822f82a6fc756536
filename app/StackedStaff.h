#pragma once

#include "app/Drawing.h"
#include "notation/ChordSpelling.h"

#include <array>
#include <optional>
#include <vector>

namespace tonalith {

// Where each element of a chord stacked in thirds stands, in twips of the window.
struct StackedLayout {
    struct Head {
        TwipsRect rect;
        bool onLine;
    };
    struct Sign {
        TwipsRect rect;
        int alteration;
    };
    std::array<std::optional<Head>, kDegreeCount> heads;
    std::array<std::optional<Sign>, kDegreeCount> signs;
    std::vector<Line> ledgerLines;
};

[[nodiscard]] StackedLayout layOutStackedChord(const SpelledChord& chord);

// An accidental sign, drawn as engravers draw it rather than as a letter of a text font.
class SignItem : public DrawingItem {
  public:
    SignItem(std::string_view name, QWidget* parent);
    void setAlteration(int alteration);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int alteration_ = 0;
};

// The heads, signs and ledger lines of a chord stacked in thirds on the main window's
// staff. They lie over the staff's lines and its fixed heads.
class StackedStaff {
  public:
    explicit StackedStaff(QWidget* window);

    // Shows the chord's notes; an empty chord shows nothing.
    void show(const SpelledChord& chord);

  private:
    LineItem* ledgerLine(std::size_t index);

    QWidget* window_;
    std::array<ShapeItem*, kDegreeCount> heads_{};
    std::array<SignItem*, kDegreeCount> signs_{};
    std::vector<LineItem*> ledgerLines_;
    std::optional<SpelledChord> shown_;
};

} // namespace tonalith
