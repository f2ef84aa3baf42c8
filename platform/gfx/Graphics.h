// Drawing on a Surface with the semantics of the toolkit's drawing model, on Cairo and Pango.
//
// Pixel model: pixel (i, j) has its centre on the integer point (i, j). Fills and strokes are placed
// accordingly (half a pixel up-left of Cairo's grid): without anti-aliasing a rectangle fill covers
// the pixels whose centres lie in [left, right) x [top, bottom), so (-1, -1, 11, 11) covers -1..9;
// with anti-aliasing the pixels at -1 and 10 are half covered. A one-pixel line on an integer
// coordinate covers exactly that row or column. Images drawn at their own size at an integer place
// map pixel for pixel. Clip rectangles are whole pixels: those whose centres lie inside.
//
// Density: every coordinate is in the target surface's logical pixels. On a surface of scale s, the
// rules above hold for logical pixels, each s x s device pixels: a fill without anti-aliasing and a
// clip cover whole logical pixels, while text, strokes and anti-aliased edges are rendered at device
// resolution. A picture of the target's own density drawn at its own size maps device pixel for
// device pixel; one of another density at its own size is enlarged or shrunk smoothly.
//
// Colours are straight ARGB (alpha in the top byte); the surface holds premultiplied pixels. A
// Graphics keeps a reference to its surface, which must outlive it; the surface's pixels may be
// changed by BitBlt between drawing calls, and the surface may be replaced by another (assigned to
// the same Surface object): the next call draws on the new pixels.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/gfx/Brush.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Geometry.h"
#include "platform/gfx/Image.h"
#include "platform/gfx/LaidOutText.h"
#include "platform/gfx/Path.h"
#include "platform/gfx/Pen.h"
#include "platform/gfx/StringFormat.h"
#include "platform/gfx/Surface.h"

namespace platform::gfx {

enum class SmoothingMode { Default = 0, HighSpeed = 1, HighQuality = 2, None = 3, AntiAlias = 4 };
enum class InterpolationMode {
    Default = 0,
    LowQuality = 1,
    HighQuality = 2,
    Bilinear = 3,
    Bicubic = 4,
    NearestNeighbor = 5,
    HighQualityBilinear = 6,
    HighQualityBicubic = 7
};
enum class PixelOffsetMode { Default = 0, HighSpeed = 1, HighQuality = 2, None = 3, Half = 4 };
enum class CompositingQuality {
    Default = 0,
    HighSpeed = 1,
    HighQuality = 2,
    GammaCorrected = 3,
    AssumeLinear = 4
};

// A 5 x 5 colour matrix applied to straight (r, g, b, a, 1) row vectors with values in 0..1:
// out[j] = sum over i of in[i] * m[i][j]. Identity leaves colours unchanged; m[3][3] = k scales alpha.
using ColorMatrix = std::array<std::array<float, 5>, 5>;
ColorMatrix IdentityColorMatrix();

// A whole-pixel rectangle: left, top inclusive, right, bottom exclusive.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The pixels whose centres lie in [left, right) x [top, bottom) of the rectangle.
PixelRect CoveredPixels(const RectF& rect);

class Graphics {
  public:
    explicit Graphics(Surface& target);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    Surface& Target() { return *target_; }

    void SetSmoothingMode(SmoothingMode mode) { smoothing_ = mode; }
    SmoothingMode GetSmoothingMode() const { return smoothing_; }
    void SetInterpolationMode(InterpolationMode mode) { interpolation_ = mode; }
    InterpolationMode GetInterpolationMode() const { return interpolation_; }
    void SetPixelOffsetMode(PixelOffsetMode mode) { pixelOffset_ = mode; }
    void SetCompositingQuality(CompositingQuality quality) { compositingQuality_ = quality; }

    // Replaces the clip with the rectangle (whole pixels); ResetClip removes it.
    void SetClipRect(const RectF& rect);
    void ResetClip() { clip_.reset(); }
    std::optional<PixelRect> Clip() const { return clip_; }

    // Sets every pixel inside the clip to the colour (no blending).
    void Clear(uint32_t argb);

    void FillRectangle(const Brush& brush, const RectF& rect);
    void DrawRectangle(const Pen& pen, const RectF& rect);
    void DrawLine(const Pen& pen, PointF from, PointF to);
    void FillEllipse(const Brush& brush, const RectF& box);
    void DrawEllipse(const Pen& pen, const RectF& box);
    void FillPath(const Brush& brush, const Path& path);
    void DrawPath(const Pen& pen, const Path& path);

    // Draws the whole image scaled into the destination.
    void DrawImage(const Image& image, const RectF& destination);
    // Draws the source part (in image pixels) scaled into the destination, with an optional colour
    // matrix applied to the source pixels.
    void DrawImage(const Image& image, const RectF& destination, const RectF& source,
                   const ColorMatrix* matrix = nullptr);
    void DrawSurface(const Surface& surface, const RectF& destination, const RectF& source,
                     const ColorMatrix* matrix = nullptr);

    // Lays the text out in the rectangle as the format says and fills its glyphs with the brush.
    void DrawString(const std::u16string& text, const Font& font, const RectF& layout,
                    const StringFormat& format, const Brush& brush);
    // Draws a text laid out for a rectangle of this one's size in this rectangle.
    void DrawLaidOutText(const LaidOutText& text, const RectF& layout, const Brush& brush);

  private:
    struct Cairo;
    bool AntiAliased() const;
    double FillOffset() const;
    PixelRect DevicePart(const PixelRect& rect) const;
    void FillSolidPixels(const PixelRect& rect, uint32_t argb);
    void BlitOver(const Surface& surface, int dx, int dy, const PixelRect& src);

    Surface* target_;
    std::unique_ptr<Cairo> cairo_;
    SmoothingMode smoothing_ = SmoothingMode::None;
    InterpolationMode interpolation_ = InterpolationMode::Bilinear;
    PixelOffsetMode pixelOffset_ = PixelOffsetMode::Default;
    CompositingQuality compositingQuality_ = CompositingQuality::Default;
    std::optional<PixelRect> clip_;
};

}  // namespace platform::gfx
