// A path of figures: elliptical arcs, straight lines and text outlines, in drawing coordinates.
//
// As in the toolkit's path model, every arc or line continues the current figure (a straight segment
// joins the previous end to its start); a text starts figures of its own. Widen turns the path into
// the band a pen of that width would cover: filling a widened path paints the band, drawing it with a
// pen outlines both edges of the band.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/gfx/Font.h"
#include "platform/gfx/Geometry.h"
#include "platform/gfx/StringFormat.h"

namespace platform::gfx {

enum class FillMode { Alternate = 0, Winding = 1 };

class Path {
  public:
    // Angles in degrees, clockwise from the positive x axis (y downward).
    struct Arc {
        RectF box;
        float startAngle;
        float sweepAngle;
    };
    struct Line {
        PointF from;
        PointF to;
    };
    struct Text {
        std::u16string text;
        std::string family;
        int style;
        float size;
        RectF layout;
        StringFormat format;
    };
    using Element = std::variant<Arc, Line, Text>;

    explicit Path(FillMode fillMode = FillMode::Alternate) : fillMode_(fillMode) {}

    void AddArc(const RectF& box, float startAngle, float sweepAngle);
    void AddLine(PointF from, PointF to);
    // The outlines of a text laid out as DrawString would lay it out in the rectangle.
    void AddString(const std::u16string& text, const std::string& family, int style, float sizePixels,
                   const RectF& layout, const StringFormat& format);
    void Widen(float penWidth);

    FillMode GetFillMode() const { return fillMode_; }
    const std::vector<Element>& Elements() const { return elements_; }
    // 0 when not widened, otherwise the width of the band.
    float WidenWidth() const { return widenWidth_; }

  private:
    FillMode fillMode_;
    std::vector<Element> elements_;
    float widenWidth_ = 0;
};

}  // namespace platform::gfx
