#pragma once

#include "app/drawings/DrawingView.h"
#include "notation/GrandStaff.h"

#include <QPainterPath>
#include <QString>
#include <vector>

namespace tonalith {

// A progression of chords in four voices on the grand staff, as the core engraved it: the
// staves joined by a brace, their clefs and key signatures, each chord in a measure of its
// own, the current one in the highlight colour. A screen reader hears the signature, then
// each chord voice by voice.
class GrandStaffView : public DrawingView {
    Q_OBJECT

  public:
    explicit GrandStaffView(QWidget* parent = nullptr);

    void showProgression(const GrandStaffDisplay& display);

    // Each thing drawn, named ("Brace", "TrebleClef", "BassSignature3", "Chord2AltoHead",
    // "Chord2AltoSign", "Chord2AltoStem", "Chord2AltoLedger1", "BarLine2"), with where it
    // stands in this view's coordinates: in whole pixels that hold all its ink, and the
    // bounds of its ink as drawn, unrounded.
    struct DrawnElement {
        QString name;
        QRectF area;
        QRectF bounds;
    };
    [[nodiscard]] std::vector<DrawnElement> drawnElements() const;

  protected:
    void paint(QPainter& painter) override;

  private:
    // One filled outline, in design pixels.
    struct Inked {
        QString name;
        QPainterPath outline;
        bool smooth = true; // straight lines stay on whole pixels, unsmoothed
        bool current = false;
    };
    void engrave();
    void engraveStaves(qreal right);
    void engraveSignature(Clef clef, const std::vector<SignatureSign>& signs);
    void engraveChord(const EngravedChord& chord, int index);
    // A staff's columns of signs in a chord: their widths, from the heads out, and where
    // the nearest ends.
    struct SignColumns {
        std::array<qreal, 2> widths{};
        qreal right = 0;
    };
    void engraveNote(const EngravedNote& note, const QString& name, qreal headsLeft,
                     const SignColumns& columns, bool current);
    void add(const QString& name, const QPainterPath& outline, bool smooth, bool current = false);
    void addLine(const QString& name, const QRectF& box, bool current = false);

    GrandStaffDisplay display_;
    std::vector<Inked> inked_;
};

} // namespace tonalith
