#pragma once

#include <QProxyStyle>

namespace tonalith {

// Draws a frame as the layouts mean it: its border runs half a caption line below the
// frame's top and breaks for the caption, which sits on it. The desktop's style would put
// the caption above the border and push the border down onto the frame's contents, which
// the layouts place from the frame's top.
class FrameStyle : public QProxyStyle {
    Q_OBJECT

  public:
    // The one instance every frame of every window is drawn with.
    static FrameStyle* instance();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;

  private:
    using QProxyStyle::QProxyStyle;
};

} // namespace tonalith
