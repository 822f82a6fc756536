/*
 * Draws group boxes with an etched border that runs through the middle of the caption's height,
 * and leaves other controls to the base style. Layout and painting take their rectangles from the
 * same two helpers, captionRect() and borderRect(), so the place reported for a caption or border
 * is the place where it is drawn. A change to the geometry belongs in those helpers.
 */
#include "app/controls/FrameStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QStyleOptionGroupBox>

namespace tonalith {

namespace {

constexpr int kCaptionIndent = 6; // pixels from the frame's left edge to its caption
constexpr int kCaptionPadding = 2;
constexpr int kContentsMargin = 2;

QRect captionRect(const QStyleOptionGroupBox& box) {
    if (box.text.isEmpty()) {
        return {};
    }
    // The ampersand that marks a shortcut key is not drawn, so it must not count towards the
    // width. A text 40 pixels wide gives a caption of 44, with 2 of padding on each side.
    const QString shown = QString(box.text).remove(QLatin1Char('&'));
    const int width = box.fontMetrics.horizontalAdvance(shown) + 2 * kCaptionPadding;
    return {box.rect.left() + kCaptionIndent, box.rect.top(), width, box.fontMetrics.height()};
}

// With a font 16 pixels high, the border starts 8 pixels down, level with the caption's middle. It
// does so without a caption too.
QRect borderRect(const QStyleOptionGroupBox& box) {
    return box.rect.adjusted(0, box.fontMetrics.height() / 2, 0, 0);
}

// A groove: a shadowed line with a lit line inside it. The styles' own group-box frames
// place themselves below a caption line, so they cannot be reused here.
void drawEtchedBorder(QPainter* painter, const QRect& border, const QPalette& palette) {
    painter->setPen(palette.color(QPalette::Mid));
    // A one-pixel pen draws one pixel beyond a rectangle's width and height. For a border 100
    // wide, the shadowed line covers pixels 0 to 98 and the lit one 1 to 99, so both stay inside
    // the box.
    painter->drawRect(border.adjusted(0, 0, -2, -2));
    painter->setPen(palette.color(QPalette::Light));
    painter->drawRect(border.adjusted(1, 1, -1, -1));
}

} // namespace

// Made on the first call, which must come after the QApplication exists, since that becomes its
// parent.
FrameStyle* FrameStyle::instance() {
    // Parented to the application, so it goes with it.
    static FrameStyle* style = [] {
        auto* made = new FrameStyle;
        made->setParent(qApp);
        return made;
    }();
    return style;
}

QRect FrameStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                 SubControl subControl, const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    // The cast gives null when the option is not a group box's, so both checks must pass before
    // box is read.
    if (control != CC_GroupBox || box == nullptr) {
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
    switch (subControl) {
    case SC_GroupBoxFrame:
        return borderRect(*box);
    case SC_GroupBoxLabel:
        return captionRect(*box);
    case SC_GroupBoxContents:
        return borderRect(*box).adjusted(kContentsMargin, kContentsMargin, -kContentsMargin,
                                         -kContentsMargin);
    default:
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
}

void FrameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                    QPainter* painter, const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || box == nullptr) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect caption = captionRect(*box);
    painter->save();
    // Cuts the caption's place out of the clip, so the border leaves a gap there without the
    // background being painted over. An empty caption cuts out nothing and the line runs unbroken.
    // The restore below lifts the clip again, or the caption's text would be cut away too.
    painter->setClipRegion(QRegion(box->rect).subtracted(QRegion(caption)));
    drawEtchedBorder(painter, borderRect(*box), box->palette);
    painter->restore();
    if (!caption.isEmpty()) {
        // Gets the text with its ampersand still in place, because TextShowMnemonic turns it into
        // the underlined letter.
        proxy()->drawItemText(painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic,
                              box->palette, (box->state & State_Enabled) != 0, box->text,
                              QPalette::WindowText);
    }
}

} // namespace tonalith
