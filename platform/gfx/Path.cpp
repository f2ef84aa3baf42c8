#include "platform/gfx/Path.h"

namespace platform::gfx {

void Path::AddArc(const RectF& box, float startAngle, float sweepAngle) {
    elements_.push_back(Arc{box, startAngle, sweepAngle});
}

void Path::AddLine(PointF from, PointF to) {
    elements_.push_back(Line{from, to});
}

void Path::AddString(const std::u16string& text, const std::string& family, int style, float sizePixels,
                     const RectF& layout, const StringFormat& format) {
    elements_.push_back(Text{text, family, style, sizePixels, layout, format});
}

// Widening twice adds up: the band of a band is wider still.
void Path::Widen(float penWidth) {
    widenWidth_ += penWidth;
}

}  // namespace platform::gfx
