/*
 * Turns a chord progression into a flat list of named outlines in design pixels, then fills those
 * outlines to paint it. Showing a progression stores it, renews the spoken description, rebuilds
 * the list and asks for a repaint; painting and the report of drawn elements only read the list.
 * Glyph shapes come from the music font, or from plain fallback shapes where it gives none, and
 * stay in staff spaces until they are placed. Straight lines are snapped to whole device pixels by
 * one helper that painting and reporting share, so the reported bounds follow what is painted.
 */
#include "app/drawings/GrandStaffView.h"

#include "app/controls/QtString.h"
#include "app/controls/Translation.h"
#include "app/drawings/GrandStaffLayout.h"
#include "app/drawings/MusicFont.h"
#include "app/drawings/Painting.h"
#include "notation/ChordSpelling.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <span>

namespace tonalith {

namespace {

using namespace grandstaff;

// The grand staff's words in the learner's language, kept while the core borrows them.
class SpokenChoraleWords {
  public:
    // Each translation is stored in a member string first and words_ is set from that member, so
    // the text words_ borrows lives as long as this object.
    SpokenChoraleWords() {
        const ChoraleWords english;
        for (std::size_t voice = 0; voice < kVoiceCount; ++voice) {
            voices_.at(voice) = spoken(english.voices.at(voice));
            words_.voices.at(voice) = voices_.at(voice);
        }
        keySignature_ = spoken(english.keySignature);
        noKeySignature_ = spoken(english.noKeySignature);
        current_ = spoken(english.current);
        words_.keySignature = keySignature_;
        words_.noKeySignature = noKeySignature_;
        words_.current = current_;
    }
    // A copy or a move would leave the new object's words_ borrowing the old object's strings, so
    // neither is allowed.
    SpokenChoraleWords(const SpokenChoraleWords&) = delete;
    SpokenChoraleWords& operator=(const SpokenChoraleWords&) = delete;
    SpokenChoraleWords(SpokenChoraleWords&&) = delete;
    SpokenChoraleWords& operator=(SpokenChoraleWords&&) = delete;
    ~SpokenChoraleWords() = default;

    [[nodiscard]] const ChoraleWords& words() const { return words_; }

  private:
    static std::string spoken(std::string_view english) {
        return translated(english, text_context::kSpokenWords).toStdString();
    }

    std::array<std::string, kVoiceCount> voices_;
    std::string keySignature_;
    std::string noKeySignature_;
    std::string current_;
    ChoraleWords words_;
};

// Indexed like a chord's notes: 0 and 1 share one staff, 2 and 3 the other. The names go into
// element names, not to the learner, so they stay untranslated.
constexpr std::array<const char*, kVoiceCount> kVoiceNames = {"Soprano", "Alto", "Tenor", "Bass"};

qreal staffSpace() {
    return exactPx(kStaffSpace);
}

// The top edge of a step's line, or of the line a space's middle lies on.
qreal lineTop(Clef clef, int step) {
    // Steps count upward from the bottom line while y grows downward, hence the subtraction. In
    // the treble, step 0 lies at 1200 twips and step 8 at 1200 - 8 * 60 = 720, the top line.
    const int bottomLine = clef == Clef::Treble ? kTrebleBottomLineY : kBassBottomLineY;
    return exactPx(bottomLine - step * kStepHeight);
}

// A head's middle is the middle of its line.
qreal centreOf(Clef clef, int step) {
    // lineTop gives an upper edge; without half the thickness, heads, signs and clefs would sit
    // slightly too high.
    return lineTop(clef, step) + exactPx(kLineThickness) / 2;
}

MusicGlyph signGlyph(int alteration) {
    switch (alteration) {
    case -2:
        return MusicGlyph::DoubleFlat;
    case -1:
        return MusicGlyph::Flat;
    case 1:
        return MusicGlyph::Sharp;
    case 2:
        return MusicGlyph::DoubleSharp;
    default:
        return MusicGlyph::Natural;
    }
}

QRectF rectOf(const Box& box) {
    return {box.left, box.top, box.width, box.height};
}

// Without the music font, heads are plain hollow ovals and signs the program's own
// outlines, in staff spaces from the same origins.
QPainterPath fallbackHead() {
    // The path's default odd-even fill treats the inner oval as outside, which leaves the head
    // hollow. A winding fill would make it solid.
    QPainterPath head;
    head.addEllipse(rectOf(kPlainHeadOutside));
    head.addEllipse(rectOf(kPlainHeadHollow));
    return head;
}

QPainterPath fallbackSign(int alteration) {
    if (alteration != 0) {
        // The boxes run from the double flat to the double sharp, so the offset turns a signed
        // alteration into an index from 0. The all-zero box in the middle is the natural's place
        // and is not reached, since zero is drawn from bars below.
        const int slot = alteration + kMaxAlteration;
        return signOutline(alteration, rectOf(kPlainSigns.at(static_cast<std::size_t>(slot))));
    }
    QPainterPath natural;
    for (const Box& bar : kPlainNatural) {
        natural.addRect(rectOf(bar));
    }
    // The stems and beams overlap where they cross; the default odd-even fill would leave holes
    // there.
    natural.setFillRule(Qt::WindingFill);
    return natural;
}

// A smooth stroke through the points, each curve leaving a point in the direction from
// the point before it to the point after it, a sixth of that distance (a Catmull-Rom
// spline's tangents as a cubic's control points).
constexpr qreal kTangentShare = 6;

QPainterPath strokeThrough(std::span<const Point> points) {
    const auto pointAt = [&](std::size_t index) {
        // An index past the end gives the last point, so the final curve still has a point to aim
        // its tangent at. The list must hold at least one point, or size() - 1 would wrap round.
        const Point& point = points[std::min(index, points.size() - 1)];
        return QPointF(point.across, point.down);
    };
    QPainterPath stroke(pointAt(0));
    for (std::size_t index = 0; index + 1 < points.size(); ++index) {
        const QPointF from = pointAt(index);
        const QPointF next = pointAt(index + 1);
        // The first point stands in for its own predecessor. For the bass clef's first curve, from
        // (0.3, 0) to (0.6, -0.8), the first control point is therefore (0.3 + 0.3 / 6, -0.8 / 6),
        // about (0.35, -0.13).
        const QPointF before = pointAt(index == 0 ? 0 : index - 1);
        const QPointF after = pointAt(index + 2);
        stroke.cubicTo(from + (next - before) / kTangentShare,
                       next - (after - from) / kTangentShare, next);
    }
    // Parts are filled when painted, not stroked, so the open line is turned into an outline with
    // the pen's width. That width is in staff spaces and scales with the clef.
    QPainterPathStroker pen;
    pen.setWidth(kPlainClefPen);
    pen.setCapStyle(Qt::RoundCap);
    return pen.createStroke(stroke);
}

QPainterPath fallbackClef(std::span<const Point> stroke, std::span<const Dot> dots) {
    QPainterPath clef = strokeThrough(stroke);
    for (const Dot& dot : dots) {
        QPainterPath round;
        round.addEllipse(QPointF(dot.centre.across, dot.centre.down), dot.radius, dot.radius);
        // A union gives one outline where a dot overlaps the stroke, so the overlap doesn't depend
        // on a fill rule.
        clef = clef.united(round);
    }
    return clef;
}

// The alteration is read only by the plain signs, so callers asking for heads and clefs leave it
// out. For a sign it must match the glyph, as it does when the glyph comes from signGlyph.
QPainterPath outlineOf(MusicGlyph glyph, int alteration = 0) {
    if (const std::optional<QPainterPath>& outline = musicGlyph(glyph)) {
        return *outline;
    }
    if (glyph == MusicGlyph::HalfNoteHead) {
        return fallbackHead();
    }
    if (glyph == MusicGlyph::TrebleClef) {
        return fallbackClef(kPlainTrebleClefStroke, kPlainTrebleClefDots);
    }
    if (glyph == MusicGlyph::BassClef) {
        return fallbackClef(kPlainBassClefStroke, kPlainBassClefDots);
    }
    return fallbackSign(alteration);
}

// An outline measured in staff spaces, set with its origin at a design point.
QPainterPath placed(const QPainterPath& outline, const QPointF& origin) {
    QTransform place;
    // Qt applies the operation added last to the points first: the outline is scaled about its own
    // origin, then moved. In the other order the origin itself would be scaled as well.
    place.translate(origin.x(), origin.y());
    place.scale(staffSpace(), staffSpace());
    return place.map(outline);
}

QPainterPath signAt(int alteration, const QPointF& origin) {
    return placed(outlineOf(signGlyph(alteration), alteration), origin);
}

// Measures the same outline that signAt places, so a column is as wide as the ink it holds, with
// or without the music font.
qreal signWidth(int alteration) {
    return outlineOf(signGlyph(alteration), alteration).boundingRect().width() * staffSpace();
}

// Stems, pushed heads and ledger lines all take their positions from this width, so they fit the
// font's head as well as the plain one, which is 1.3 staff spaces wide.
qreal headWidth() {
    return outlineOf(MusicGlyph::HalfNoteHead).boundingRect().width() * staffSpace();
}

qreal systemTop() {
    return exactPx(kTrebleTopLineY);
}

qreal systemBottom() {
    // Line positions are upper edges, so the last line's thickness is added; otherwise the brace
    // and bar lines would stop short of the bass staff's lower edge.
    return exactPx(kBassBottomLineY + kLineThickness);
}

// Two mirrored swells meeting in a point at the middle, thin at their tips: a brace as
// engravers cut it, over the box's height.
QPainterPath braceIn(const QRectF& box) {
    const auto inBox = [&](const Point& point) {
        return QPointF(box.left() + point.across * box.width(),
                       box.top() + point.down * box.height());
    };
    QPainterPath upper;
    upper.moveTo(inBox(kBraceTip));
    for (const Curve& curve : kBraceUpperHalf) {
        upper.cubicTo(inBox(curve.control1), inBox(curve.control2), inBox(curve.end));
    }
    upper.closeSubpath();
    QTransform mirror;
    // Scaling comes first and turns y into -y, then the shift makes it top + bottom - y. In a box
    // from 10 to 50, 10 becomes 50 and the middle, 30, stays where it is, so the halves meet
    // there.
    mirror.translate(0, box.top() + box.bottom());
    mirror.scale(1, -1);
    return upper.united(mirror.map(upper));
}

QPainterPath rectPath(const QRectF& box) {
    QPainterPath path;
    path.addRect(box);
    return path;
}

} // namespace

GrandStaffView::GrandStaffView(QWidget* parent)
    : DrawingView(QStringLiteral("GrandStaff"), kArea, parent) {
    setAccessibleName(tr("Grand staff"));
    // An empty progression still gives staves, clefs and one blank measure, so the view has
    // something to draw and to describe from the start.
    showProgression({});
}

void GrandStaffView::showProgression(const GrandStaffDisplay& display) {
    // Stored first, because the description and the engraving below both read display_ rather than
    // the argument.
    display_ = display;
    // A named local, because the words it lends must outlive the call that builds the description.
    const SpokenChoraleWords chorale;
    describe(qs(describeGrandStaff(display_, spokenWords(), chorale.words())));
    engrave();
    update();
}

void GrandStaffView::add(const QString& name, const QPainterPath& outline, bool smooth,
                         bool current) {
    if (!outline.isEmpty()) { // a clef the missing music font cannot give
        inked_.push_back({name, outline, smooth, current});
    }
}

// Being unsmoothed, the part is painted from its bounding rectangle alone, so only upright, filled
// rectangles belong here.
void GrandStaffView::addLine(const QString& name, const QRectF& box, bool current) {
    add(name, rectPath(box), false, current);
}

void GrandStaffView::engrave() {
    inked_.clear();
    // Only the number of signs takes up room, so the signature's own sign is dropped: 3 and -3
    // both reserve 3 * 165 = 495 twips.
    const qreal measures = exactPx(measuresLeft(std::abs(display_.signature)));
    const qreal measure = exactPx(kMeasureWidth);
    // The drawing's width allows for kMostChords measures after the widest signature; more than
    // that would run past its right edge.
    const auto count = static_cast<int>(display_.chords.size());
    // With no chords the staves still run on for one measure, 840 twips.
    const qreal right = measures + measure * std::max(1, count);
    engraveStaves(right);
    engraveSignature(Clef::Treble, display_.trebleSignature);
    engraveSignature(Clef::Bass, display_.bassSignature);
    const qreal thin = exactPx(kLineThickness);
    const qreal height = systemBottom() - systemTop();
    for (int index = 0; index < count; ++index) {
        engraveChord(display_.chords.at(static_cast<std::size_t>(index)), index);
        // A bar line's right edge falls on its measure's end, so the last one finishes flush with
        // the staff lines.
        const qreal barRight = measures + measure * (index + 1);
        const QString name = QStringLiteral("BarLine%1").arg(index + 1);
        if (index + 1 < count) {
            addLine(name, QRectF(barRight - thin, systemTop(), thin, height));
            continue;
        }
        // The last bar line closes the progression: a thin line, then a thick one.
        const qreal thick = exactPx(kThickBarThickness);
        // Counted back from the measure's end: three pixels of thick line, two of gap and one of
        // thin line, six in all.
        const qreal gap = 2 * thin;
        addLine(name, QRectF(barRight - thick - gap - thin, systemTop(), thin, height));
        addLine(QStringLiteral("FinalBarLine"),
                QRectF(barRight - thick, systemTop(), thick, height));
    }
}

void GrandStaffView::engraveStaves(qreal right) {
    const qreal left = exactPx(kSystemLineX);
    const qreal thin = exactPx(kLineThickness);
    add(QStringLiteral("Brace"),
        braceIn(QRectF(exactPx(kBraceLeft), systemTop(), exactPx(kBraceWidth),
                       systemBottom() - systemTop())),
        true);
    addLine(QStringLiteral("SystemLine"),
            QRectF(left, systemTop(), thin, systemBottom() - systemTop()));
    for (const Clef clef : {Clef::Treble, Clef::Bass}) {
        const QString staff =
            clef == Clef::Treble ? QStringLiteral("Treble") : QStringLiteral("Bass");
        for (int line = 0; line < kStaffLines; ++line) {
            // Lines lie on even steps, so Line1 is the bottom line at step 0 and Line5 the top one
            // at step 8.
            addLine(staff + QStringLiteral("Line%1").arg(line + 1),
                    QRectF(left, lineTop(clef, 2 * line), right - left, thin));
        }
    }
    // Both clefs share a left edge, and each has its origin on its own reference line, G in the
    // treble and F in the bass, from which the fallback strokes are measured too.
    const qreal clefLeft = exactPx(kClefLeft);
    add(QStringLiteral("TrebleClef"),
        placed(outlineOf(MusicGlyph::TrebleClef),
               {clefLeft, centreOf(Clef::Treble, kTrebleClefLineStep)}),
        true);
    add(QStringLiteral("BassClef"),
        placed(outlineOf(MusicGlyph::BassClef),
               {clefLeft, centreOf(Clef::Bass, kBassClefLineStep)}),
        true);
}

void GrandStaffView::engraveSignature(Clef clef, const std::vector<SignatureSign>& signs) {
    const QString staff = clef == Clef::Treble ? QStringLiteral("Treble") : QStringLiteral("Bass");
    for (std::size_t index = 0; index < signs.size(); ++index) {
        const SignatureSign& sign = signs.at(index);
        // The advance is fixed rather than measured, so the signs of both staves line up: the
        // third stands 330 twips right of the first.
        const qreal left =
            exactPx(kSignatureLeft + static_cast<int>(index) * kSignatureSignAdvance);
        add(staff + QStringLiteral("Signature%1").arg(index + 1),
            signAt(sign.alteration, {left, centreOf(clef, sign.step)}), true);
    }
}

void GrandStaffView::engraveChord(const EngravedChord& chord, int index) {
    // Must agree with the measure positions in engrave, or chords would drift from their bar
    // lines.
    const qreal measureLeft =
        exactPx(measuresLeft(std::abs(display_.signature)) + index * kMeasureWidth);
    // All four voices share this edge, 60 + 300 = 360 twips into the measure, so heads line up
    // between the staves whatever signs stand before them.
    const qreal headsLeft = measureLeft + exactPx(kMeasureLeftPad + kSignsRoom);
    // Each staff's columns of signs are as wide as their widest sign, and stand clear of
    // its ledger lines, which reach out left of the heads.
    for (const std::size_t upper : {std::size_t{0}, std::size_t{2}}) {
        SignColumns columns{.right = headsLeft};
        for (const std::size_t voice : {upper, upper + 1}) {
            const EngravedNote& note = chord.notes.at(voice);
            if (note.accidental && note.accidentalColumn) {
                // There are two columns, so a column number must be 0 or 1; at() throws for
                // anything else.
                qreal& width = columns.widths.at(static_cast<std::size_t>(*note.accidentalColumn));
                width = std::max(width, signWidth(*note.accidental));
            }
            if (note.ledgerLinesBelow + note.ledgerLinesAbove > 0) {
                // One voice's ledger line moves both voices' signs 40 twips left, which keeps
                // their columns aligned.
                columns.right = headsLeft - exactPx(kLedgerOverhang);
            }
        }
        // A second pass, because a sign in the outer column needs the inner column's final width,
        // which either voice may set.
        for (const std::size_t voice : {upper, upper + 1}) {
            const QString name = QStringLiteral("Chord%1%2")
                                     .arg(index + 1)
                                     .arg(QLatin1String(kVoiceNames.at(voice)));
            engraveNote(chord.notes.at(voice), name, headsLeft, columns, chord.current);
        }
    }
}

void GrandStaffView::engraveNote(const EngravedNote& note, const QString& name, qreal headsLeft,
                                 const SignColumns& columns, bool current) {
    const qreal head = headWidth();
    // A pushed head moves by exactly one head's width, to stand beside the other voice's. The stem
    // and ledger lines below start from the same edge and so follow it.
    const qreal headLeft = headsLeft + (note.headPushedRight ? head : 0);
    const qreal middle = centreOf(note.clef, note.step);
    // A shared head is drawn once, by the other voice; this voice still adds its own sign and
    // stem.
    if (!note.headShared) {
        add(name + QStringLiteral("Head"),
            placed(outlineOf(MusicGlyph::HalfNoteHead), {headLeft, middle}), true, current);
    }
    if (note.accidental && note.accidentalColumn) {
        const qreal gap = exactPx(kSignGap);
        qreal right = columns.right - gap;
        // Column 0 is nearest the heads. If it is 120 twips wide, a sign in column 1 ends 30 + 120
        // + 30 = 180 twips left of columns.right.
        for (int column = 0; column < *note.accidentalColumn; ++column) {
            right -= columns.widths.at(static_cast<std::size_t>(column)) + gap;
        }
        // Placed at x = 0 first and then moved by its own right edge, so signs of different widths
        // in one column are aligned on the right.
        const QPainterPath sign = signAt(*note.accidental, {0, middle});
        add(name + QStringLiteral("Sign"), sign.translated(right - sign.boundingRect().right(), 0),
            true, current);
    }
    // A stem starts a little inside its head's side and runs to its end's line.
    const qreal stem = exactPx(kStemThickness);
    const qreal inside = staffSpace() * kStemInsideHead;
    const qreal end = centreOf(note.clef, note.stemEndStep);
    // An upward stem stands on the head's right side and a downward one on its left. QRectF takes
    // the top left corner first, so the stem's end is in the first point when it goes up and in
    // the second when it goes down.
    const QRectF stemBox =
        note.stem == StemDirection::Up
            ? QRectF(QPointF(headLeft + head - stem, end),
                     QPointF(headLeft + head, middle - inside))
            : QRectF(QPointF(headLeft, middle + inside), QPointF(headLeft + stem, end));
    addLine(name + QStringLiteral("Stem"), stemBox, current);
    if (note.headShared) {
        return; // the other voice's head has its ledger lines
    }
    const qreal overhang = exactPx(kLedgerOverhang);
    const qreal thin = exactPx(kLineThickness);
    int ledger = 0;
    // The count runs on over both loops below, so ledger names start at 1 whichever side of the
    // staff the lines are on.
    const auto addLedger = [&](int step) {
        addLine(name + QStringLiteral("Ledger%1").arg(++ledger),
                QRectF(headLeft - overhang, lineTop(note.clef, step), head + 2 * overhang, thin),
                current);
    };
    for (int line = 1; line <= note.ledgerLinesBelow; ++line) {
        // Going down two steps at a time skips the spaces: two ledger lines below the staff lie at
        // steps -2 and -4.
        addLedger(kBottomLineStep - 2 * line);
    }
    for (int line = 1; line <= note.ledgerLinesAbove; ++line) {
        addLedger(kTopLineStep + 2 * line);
    }
}

namespace {

// A line on whole device pixels, at least one thick, so that at any scale every staff line
// is as thick as the next and none is smudged over two pixels.
QRectF onDevicePixels(const QRectF& designed, const QTransform& toDevice) {
    const QRectF device = toDevice.mapRect(designed);
    // Position and width are rounded separately. At one and a half pixels thick, lines starting at
    // 10.4 and 10.6 both become 2 pixels; rounding their two edges instead would give 2 and 1.
    return {std::round(device.left()), std::round(device.top()),
            std::max(1.0, std::round(device.width())), std::max(1.0, std::round(device.height()))};
}

} // namespace

void GrandStaffView::paint(QPainter& painter) {
    const QColor ink = palette().color(QPalette::WindowText);
    const QColor highlight = palette().color(QPalette::Highlight);
    // Taken before the loop, while the painter still maps design pixels to the device; the reset
    // for straight lines removes that mapping.
    const QTransform toDevice = painter.deviceTransform();
    for (const Inked& part : inked_) {
        const QColor& colour = part.current ? highlight : ink;
        if (part.smooth) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.fillPath(part.outline, colour);
            continue;
        }
        // A straight line fills whole device pixels. The painter's own transform to the
        // device holds the view's place in its window, wherever the view is drawn.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.resetTransform();
        // After the reset the painter may still scale, as on a high-density display, so the device
        // rectangle is mapped back through whatever transform remains.
        const QTransform fromDevice = painter.deviceTransform().inverted();
        painter.fillRect(fromDevice.mapRect(onDevicePixels(part.outline.boundingRect(), toDevice)),
                         colour);
        // Brings back the design transform, which the next smooth outline needs.
        painter.restore();
    }
}

std::vector<GrandStaffView::DrawnElement> GrandStaffView::drawnElements() const {
    std::vector<DrawnElement> parts;
    parts.reserve(inked_.size());
    // As painted: in the view's window, on its device's pixels.
    const QPoint inWindow = mapTo(window(), QPoint());
    // Qt applies these from left to right: design to view, view to window, window to device
    // pixels. Rounding gives the painted result only in that last space.
    const QTransform toDevice = designToView() *
                                QTransform::fromTranslate(inWindow.x(), inWindow.y()) *
                                QTransform::fromScale(devicePixelRatioF(), devicePixelRatioF());
    // Undoes the last two steps alone, so the bounds end up in the view's coordinates and not in
    // design pixels.
    const QTransform fromDevice =
        QTransform::fromScale(1 / devicePixelRatioF(), 1 / devicePixelRatioF()) *
        QTransform::fromTranslate(-inWindow.x(), -inWindow.y());
    for (const Inked& part : inked_) {
        const QRectF outline = part.outline.boundingRect();
        const QRectF painted =
            part.smooth ? toDevice.mapRect(outline) : onDevicePixels(outline, toDevice);
        // The area is widened to whole design pixels before it is placed, and taking off pos()
        // makes it relative to this view. The bounds keep their fractions.
        parts.push_back({part.name, QRectF(placeOf(outline.toAlignedRect()).translated(-pos())),
                         fromDevice.mapRect(painted)});
    }
    return parts;
}

} // namespace tonalith
