#pragma once

#include "app/controls/Translation.h"
#include "app/controls/Twips.h"

#include <QRegion>
#include <QWidget>
#include <optional>
#include <span>
#include <string_view>

namespace tonalith {

// A drawing painted in one piece from what the core says. Its elements are laid out in
// the pixels of the window the drawing was designed for (`design`, the drawing's place
// there); placed at that size it paints them exactly there, and at any other size it
// scales them to fit, centred, proportions kept. Assistive technology sees it as one
// graphic with a name and, as its description, what it shows in words.
class DrawingView : public QWidget {
    Q_OBJECT

  public:
    DrawingView(const QString& name, const TwipsRect& design, QWidget* parent);

    [[nodiscard]] QSize sizeHint() const override { return design_.size(); }
    // Where an element laid out at `designed` stands, in the coordinates of this view's
    // parent.
    [[nodiscard]] QRect placeOf(const QRect& designed) const;
    // Notes are named in this tradition, and said in the learner's language, from what is
    // shown next on.
    void nameNotes(NoteNaming naming) { spoken_.emplace(naming); }

  protected:
    void paintEvent(QPaintEvent* event) final;
    // Paints in design pixels.
    virtual void paint(QPainter& painter) = 0;
    // Whether an element laid out at `designed` lies in the part being painted: a paint
    // skips the rest, as a repaint of a few marks leaves most of the drawing as it is.
    [[nodiscard]] bool exposed(const QRect& designed) const {
        return exposed_.intersects(designed);
    }
    // Whether a double-click at this design point is one on the window's surface, for the
    // window to answer; where the drawing's picture lies on top, the drawing keeps it.
    [[nodiscard]] virtual bool passesDoubleClick(const QPointF& /*designed*/) const { return true; }
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    [[nodiscard]] QPointF toDesign(const QPointF& point) const;
    // Repaints the parts of the view where elements laid out at `designed` stand.
    void updateDesigned(std::span<const QRect> designed);
    // Sets the words a screen reader hears, telling it only when they change.
    void describe(const QString& words);
    [[nodiscard]] const SpokenWords& spokenWords() const { return spoken_->words(); }
    // From design pixels to this view's coordinates.
    [[nodiscard]] QTransform designToView() const;

  private:
    QRect design_;
    QRegion exposed_; // in design pixels, while a paint runs
    std::optional<SpokenLanguage> spoken_{std::in_place};
};

struct Line;

// Lines drawn over a legend's letters (the black keys' pointers, a miniature staff), in
// the coordinates of the frame that holds them. The legend's labels speak for them.
class LegendLines : public DrawingView {
    Q_OBJECT

  public:
    LegendLines(const QString& name, std::span<const Line> lines, QWidget* frame);

    // Where a named line stands in the frame, and whether it is shown.
    [[nodiscard]] std::optional<QRect> elementGeometry(std::string_view name) const;
    [[nodiscard]] bool elementShown(std::string_view name) const {
        return isVisible() && elementGeometry(name).has_value();
    }

  protected:
    void paint(QPainter& painter) override;
    [[nodiscard]] bool passesDoubleClick(const QPointF& designed) const override;

  private:
    std::span<const Line> lines_;
};

} // namespace tonalith
