/*
 * Draws on a Surface's pixels partly through Cairo and Pango and partly by writing pixels
 * directly. Every Cairo drawing call is framed by Cairo::Begin and End. Begin reattaches when the
 * surface's pixels were replaced, marks the surface dirty, saves the state and applies the clip.
 * End drops the path, restores and flushes, so direct writes and Cairo drawing can alternate in
 * any order. Clear, aliased solid rectangle fills with the default offset, and plain one-to-one
 * image draws write the pixels themselves. The clip is kept in logical whole pixels and scaled to
 * device pixels wherever pixels are written directly.
 */
#include "platform/gfx/Graphics.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/gfx/LaidOutText.h"
#include "platform/gfx/TextLayout.h"

namespace platform::gfx {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Cairo takes straight components in 0..1, so the ARGB bytes are split and divided: 0x80FF0000
// becomes red 1 with alpha 128/255.
void SetColour(cairo_t* cr, uint32_t argb) {
    cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0,
                          (argb & 0xFF) / 255.0, (argb >> 24) / 255.0);
}

void AddStop(cairo_pattern_t* p, double offset, uint32_t argb) {
    cairo_pattern_add_color_stop_rgba(p, offset, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0,
                                      (argb & 0xFF) / 255.0, (argb >> 24) / 255.0);
}

// Tile repeats the ramp, Clamp extends its end colours, and every other mode mirrors it.
cairo_extend_t Extend(WrapMode wrap) {
    switch (wrap) {
        case WrapMode::Tile:
            return CAIRO_EXTEND_REPEAT;
        case WrapMode::Clamp:
            return CAIRO_EXTEND_PAD;
        default:
            return CAIRO_EXTEND_REFLECT;
    }
}

// Makes the brush the source, in the current user space.
void SetBrush(cairo_t* cr, const Brush& brush) {
    const RectF& f = brush.Frame();
    const PointF a = brush.RampStart();
    const PointF b = brush.RampEnd();
    // A ramp measured in the frame needs a frame of some size to divide by, and a ramp between two
    // equal points has no direction; both draw the first colour plainly.
    const bool degenerate =
        brush.RampInFrame() ? (f.width == 0 || f.height == 0) : (a.x == b.x && a.y == b.y);
    if (brush.GetKind() == Brush::Kind::Solid || degenerate) {
        SetColour(cr, brush.Colour1());
        return;
    }
    cairo_pattern_t* p = cairo_pattern_create_linear(a.x, a.y, b.x, b.y);
    AddStop(p, 0, brush.Colour1());
    AddStop(p, 1, brush.Colour2());
    cairo_pattern_set_extend(p, Extend(brush.Wrap()));
    if (brush.RampInFrame()) {
        cairo_matrix_t m;
        // The matrix maps user space to pattern space by subtracting the frame's corner and then
        // dividing by its size, so the ramp points are fractions of the frame: in a frame (10, 20,
        // 100, 50) the point (60, 45) becomes (0.5, 0.5).
        cairo_matrix_init_scale(&m, 1.0 / f.width, 1.0 / f.height);
        cairo_matrix_translate(&m, -f.left, -f.top);
        cairo_pattern_set_matrix(p, &m);
    }
    cairo_set_source(cr, p);
    // The source keeps its own reference, so releasing ours here does not free the pattern.
    cairo_pattern_destroy(p);
}

// An elliptical arc in the box, continuing the current figure; a box of no size is a point.
void AddArc(cairo_t* cr, const RectF& box, double startDeg, double sweepDeg) {
    const double cx = box.left + box.width / 2.0;
    const double cy = box.top + box.height / 2.0;
    // A box without width or height adds only its centre, joined to the figure by a line if one is
    // open.
    if (box.width <= 0 || box.height <= 0) {
        cairo_has_current_point(cr) ? cairo_line_to(cr, cx, cy) : cairo_move_to(cr, cx, cy);
        return;
    }
    const double start = startDeg * kPi / 180.0;
    const double end = (startDeg + sweepDeg) * kPi / 180.0;
    // The scale turns the unit circle into the ellipse; the path is already stored in device
    // space, so the restore keeps it while undoing the scale.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, box.width / 2.0, box.height / 2.0);
    // A negative sweep runs the other way: start 90 with sweep -180 goes from 90 degrees down to
    // -90.
    sweepDeg >= 0 ? cairo_arc(cr, 0, 0, 1, start, end) : cairo_arc_negative(cr, 0, 0, 1, start, end);
    cairo_restore(cr);
}

void AddEllipse(cairo_t* cr, const RectF& box) {
    // A new sub-path keeps the ellipse from being joined to an earlier figure, and closing it ends
    // the outline at its start.
    cairo_new_sub_path(cr);
    AddArc(cr, box, 0, 360);
    cairo_close_path(cr);
}

void AddPath(cairo_t* cr, const Path& path) {
    for (const Path::Element& element : path.Elements()) {
        if (const auto* arc = std::get_if<Path::Arc>(&element)) {
            AddArc(cr, arc->box, arc->startAngle, arc->sweepAngle);
        } else if (const auto* line = std::get_if<Path::Line>(&element)) {
            // A line joins the figure from its current point, or starts the figure when none is
            // open.
            cairo_has_current_point(cr) ? cairo_line_to(cr, line->from.x, line->from.y)
                                        : cairo_move_to(cr, line->from.x, line->from.y);
            cairo_line_to(cr, line->to.x, line->to.y);
        } else if (const auto* text = std::get_if<Path::Text>(&element)) {
            // The same face choice as fonts make: "宋体" falls back to the CJK face.
            const std::unique_ptr<Font> font = Font::Create(text->family, text->size, text->style);
            // A text whose family cannot be created is left out; the rest of the path is still
            // added.
            if (!font) {
                continue;
            }
            auto placed = LayOutText(cr, text->text, font->FaceFamily(), text->size, text->style,
                                     text->layout, text->format);
            if (placed) {
                // Each text outline starts its own sub-path at the laid-out origin.
                cairo_new_sub_path(cr);
                cairo_move_to(cr, placed->originX, placed->originY);
                pango_cairo_layout_path(cr, placed->layout.get());
            }
        }
    }
    // The fill rule takes effect at the fill; strokes ignore it.
    cairo_set_fill_rule(
        cr, path.GetFillMode() == FillMode::Winding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
}

// Nearest-neighbour stays pixel for pixel, the high-quality and bicubic modes use Cairo's better
// filter, and every other mode is bilinear.
cairo_filter_t Filter(InterpolationMode mode) {
    switch (mode) {
        case InterpolationMode::NearestNeighbor:
            return CAIRO_FILTER_NEAREST;
        case InterpolationMode::HighQuality:
        case InterpolationMode::Bicubic:
        case InterpolationMode::HighQualityBicubic:
        case InterpolationMode::HighQualityBilinear:
            return CAIRO_FILTER_GOOD;
        default:
            return CAIRO_FILTER_BILINEAR;
    }
}

int CeilToInt(double v) {
    // The clamp keeps the cast to int in range for huge or infinite values.
    return static_cast<int>(std::clamp(std::ceil(v), -1e9, 1e9));
}

uint32_t Over(uint32_t s, uint32_t d) {
    // Source-over on premultiplied pixels: each destination channel is scaled by 255 minus the
    // source alpha, rounded, then the source channel is added and the sum capped at 255.
    // Half-opaque red 0x80800000 over opaque blue 0xFF0000FF gives 0xFF80007F.
    const uint32_t inv = 255 - (s >> 24);
    auto ch = [&](int shift) {
        const uint32_t v = ((s >> shift) & 0xFF) + (((d >> shift) & 0xFF) * inv + 127) / 255;
        return std::min<uint32_t>(v, 255) << shift;
    };
    return ch(24) | ch(16) | ch(8) | ch(0);
}

// The device pixels of a part of the source, with the colour matrix applied.
Surface Transformed(const Surface& src, const PixelRect& part, const ColorMatrix& m) {
    Surface out(part.right - part.left, part.bottom - part.top);
    for (int y = 0; y < out.Height(); ++y) {
        for (int x = 0; x < out.Width(); ++x) {
            // The matrix works on straight colours, so each pixel is unpremultiplied first and the
            // result premultiplied again.
            const uint32_t p = Unpremultiply(src.DevicePixel(part.left + x, part.top + y));
            const float in[5] = {((p >> 16) & 0xFF) / 255.0f, ((p >> 8) & 0xFF) / 255.0f, (p & 0xFF) / 255.0f,
                                 (p >> 24) / 255.0f, 1.0f};
            uint32_t channels[4];
            for (int j = 0; j < 4; ++j) {
                float v = 0;
                for (int i = 0; i < 5; ++i) {
                    v += in[i] * m[i][j];
                }
                channels[j] = static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
            }
            // channels holds r, g, b, a in matrix column order and is repacked here as ARGB.
            out.Pixels()[static_cast<size_t>(y) * out.Width() + x] =
                Premultiply(channels[3] << 24 | channels[0] << 16 | channels[1] << 8 | channels[2]);
        }
    }
    return out;
}

bool IsIdentity(const ColorMatrix& m) {
    // An exact comparison: only a matrix equal element by element to the identity counts.
    return m == IdentityColorMatrix();
}

// The device pixels of a rectangle of logical pixels.
PixelRect Scaled(const PixelRect& r, int scale) {
    // Each logical pixel is scale x scale device pixels: (1, 2, 3, 4) at scale 2 becomes (2, 4, 6,
    // 8).
    return {r.left * scale, r.top * scale, r.right * scale, r.bottom * scale};
}

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
    // Disjoint rectangles give right < left or bottom < top; the loops that use the result then
    // run no times.
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

}  // namespace

ColorMatrix IdentityColorMatrix() {
    ColorMatrix m{};
    for (int i = 0; i < 5; ++i) {
        m[i][i] = 1.0f;
    }
    return m;
}

PixelRect CoveredPixels(const RectF& rect) {
    // Pixel i has its centre on i, so the first covered pixel is ceil(left) and the end is
    // ceil(right): left 0.5 with width 2 gives pixels 1 and 2. The right and bottom edges are
    // summed in double.
    return {CeilToInt(rect.left), CeilToInt(rect.top), CeilToInt(static_cast<double>(rect.left) + rect.width),
            CeilToInt(static_cast<double>(rect.top) + rect.height)};
}

// The Cairo side of a Graphics: an image surface over the Surface's own device pixels, with the
// surface's scale as its device scale, so that drawing calls are in logical pixels. It follows the
// surface when the surface's pixels are replaced (a new Surface assigned to the same object).
struct Graphics::Cairo {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    // What was attached, so Begin can tell when the Surface's pixels, size or scale have changed.
    const uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int scale = 1;

    explicit Cairo(Surface& target) { Attach(target); }
    ~Cairo() { Detach(); }

    void Attach(Surface& target) {
        pixels = target.Pixels();
        width = target.Width();
        height = target.Height();
        scale = target.Scale();
        // Cairo draws straight into the surface's device pixels, with a stride of four bytes per
        // device pixel, the same row layout the direct writes index by.
        surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(target.Pixels()),
                                                      CAIRO_FORMAT_ARGB32, target.DeviceWidth(),
                                                      target.DeviceHeight(), target.DeviceWidth() * 4);
        // The device scale lets every drawing call use logical pixels.
        cairo_surface_set_device_scale(surface, scale, scale);
        cr = cairo_create(surface);
    }
    void Detach() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }

    // Starts one drawing call: Cairo re-reads pixels that BitBlt may have changed, and the clip is set.
    void Begin(Surface& target, const std::optional<PixelRect>& clip) {
        if (target.Pixels() != pixels || target.Width() != width || target.Height() != height ||
            target.Scale() != scale) {
            Detach();
            Attach(target);
        }
        // Direct pixel writes bypass Cairo, so it must be told its image may have changed.
        cairo_surface_mark_dirty(surface);
        cairo_new_path(cr);  // the path is not part of the saved state: start every call afresh
        // The save lets End undo each call's translation, antialias, line settings, source and
        // clip.
        cairo_save(cr);
        if (clip) {
            // The clip is in logical pixels; the device scale turns it into whole blocks of device
            // pixels.
            cairo_rectangle(cr, clip->left, clip->top, clip->right - clip->left, clip->bottom - clip->top);
            cairo_clip(cr);
        }
    }
    void End() {
        // Any path a call left unfilled is dropped before the restore.
        cairo_new_path(cr);
        cairo_restore(cr);
        // The flush finishes Cairo's drawing before the pixels are read or written directly.
        cairo_surface_flush(surface);
    }
};

// The Cairo side is attached at construction; Begin reattaches it later if the surface changes.
Graphics::Graphics(Surface& target) : target_(&target), cairo_(std::make_unique<Cairo>(target)) {}

Graphics::~Graphics() = default;

bool Graphics::AntiAliased() const {
    // Only AntiAlias and HighQuality smoothing anti-alias; Default, HighSpeed and None draw
    // aliased.
    return smoothing_ == SmoothingMode::AntiAlias || smoothing_ == SmoothingMode::HighQuality;
}

// Pixel centres on integer coordinates, unless the graphics asks for half-pixel offsets.
double Graphics::FillOffset() const {
    // Drawing is translated by this amount: with 0.5, user point (i, j) lands at Cairo's (i + 0.5,
    // j + 0.5), the centre of pixel (i, j).
    return pixelOffset_ == PixelOffsetMode::Half || pixelOffset_ == PixelOffsetMode::HighQuality ? 0.0 : 0.5;
}

void Graphics::SetClipRect(const RectF& rect) {
    // The clip is kept as the whole logical pixels whose centres lie in the rectangle.
    clip_ = CoveredPixels(rect);
}

// The device pixels of the logical rectangle that lie inside the clip and the target.
PixelRect Graphics::DevicePart(const PixelRect& r) const {
    // Clipping happens in logical pixels; the result is then scaled and bounded by the device
    // size.
    const PixelRect clipped = clip_ ? Intersection(r, *clip_) : r;
    return Intersection(Scaled(clipped, target_->Scale()),
                        {0, 0, target_->DeviceWidth(), target_->DeviceHeight()});
}

void Graphics::FillSolidPixels(const PixelRect& r, uint32_t argb) {
    const PixelRect c = DevicePart(r);
    const uint32_t s = Premultiply(argb);
    for (int y = c.top; y < c.bottom; ++y) {
        uint32_t* row = target_->Pixels() + static_cast<size_t>(y) * target_->DeviceWidth();
        for (int x = c.left; x < c.right; ++x) {
            // Opaque colours replace the pixel; all others are blended over it.
            row[x] = (s >> 24) == 255 ? s : Over(s, row[x]);
        }
    }
}

void Graphics::Clear(uint32_t argb) {
    // The clip still limits Clear, and an empty result gives a count of zero through the max.
    const PixelRect c = DevicePart({0, 0, target_->Width(), target_->Height()});
    const uint32_t s = Premultiply(argb);
    for (int y = c.top; y < c.bottom; ++y) {
        std::fill_n(target_->Pixels() + static_cast<size_t>(y) * target_->DeviceWidth() + c.left,
                    std::max(c.right - c.left, 0), s);
    }
}

void Graphics::FillRectangle(const Brush& brush, const RectF& rect) {
    // Empty, negative or NaN sizes draw nothing.
    if (!(rect.width > 0 && rect.height > 0)) {
        return;
    }
    // Aliased solid fills with the default offset cover exactly CoveredPixels(rect), so they are
    // written directly without Cairo.
    if (!AntiAliased() && FillOffset() > 0 && brush.GetKind() == Brush::Kind::Solid) {
        FillSolidPixels(CoveredPixels(rect), brush.Colour1());
        return;
    }
    cairo_t* cr = cairo_->cr;
    cairo_->Begin(*target_, clip_);
    // Anti-aliased edges stay where they are, shifted half a pixel, so a pixel whose centre lies
    // on an edge is half covered.
    if (AntiAliased()) {
        cairo_translate(cr, FillOffset(), FillOffset());
        cairo_rectangle(cr, rect.left, rect.top, rect.width, rect.height);
    } else {
        // Aliased fills snap the rectangle to whole pixels; with the default offset this is
        // CoveredPixels(rect) itself.
        const PixelRect p =
            CoveredPixels({static_cast<float>(rect.left + 0.5 - FillOffset()),
                           static_cast<float>(rect.top + 0.5 - FillOffset()), rect.width, rect.height});
        cairo_rectangle(cr, p.left, p.top, p.right - p.left, p.bottom - p.top);
        // The translation comes after the rectangle, so it shifts only the brush set next, not the
        // snapped rectangle.
        cairo_translate(cr, FillOffset(), FillOffset());
    }
    SetBrush(cr, brush);
    cairo_fill(cr);
    cairo_->End();
}

namespace {

void PrepareStroke(cairo_t* cr, const Pen& pen, bool antiAliased, double offset, double extraWidth = 0) {
    cairo_set_antialias(cr, antiAliased ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    // The translation comes before the path, so outlines on integer coordinates run through pixel
    // centres.
    cairo_translate(cr, offset, offset);
    const double width = pen.width + extraWidth;
    // Aliased strokes are at least one pixel wide, so a thin pen still leaves a line.
    cairo_set_line_width(cr, antiAliased ? width : std::max(width, 1.0));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    SetColour(cr, pen.argb);
}

}  // namespace

void Graphics::DrawRectangle(const Pen& pen, const RectF& rect) {
    cairo_t* cr = cairo_->cr;
    cairo_->Begin(*target_, clip_);
    PrepareStroke(cr, pen, AntiAliased(), FillOffset());
    cairo_rectangle(cr, rect.left, rect.top, rect.width, rect.height);
    cairo_stroke(cr);
    cairo_->End();
}

void Graphics::DrawLine(const Pen& pen, PointF from, PointF to) {
    cairo_t* cr = cairo_->cr;
    cairo_->Begin(*target_, clip_);
    PrepareStroke(cr, pen, AntiAliased(), FillOffset());
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x, to.y);
    cairo_stroke(cr);
    cairo_->End();
}

void Graphics::FillEllipse(const Brush& brush, const RectF& box) {
    // Unlike DrawEllipse, a box without area draws nothing here.
    if (!(box.width > 0 && box.height > 0)) {
        return;
    }
    cairo_t* cr = cairo_->cr;
    cairo_->Begin(*target_, clip_);
    cairo_set_antialias(cr, AntiAliased() ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    cairo_translate(cr, FillOffset(), FillOffset());
    AddEllipse(cr, box);
    SetBrush(cr, brush);
    cairo_fill(cr);
    cairo_->End();
}

void Graphics::DrawEllipse(const Pen& pen, const RectF& box) {
    cairo_t* cr = cairo_->cr;
    cairo_->Begin(*target_, clip_);
    PrepareStroke(cr, pen, AntiAliased(), FillOffset());
    AddEllipse(cr, box);
    cairo_stroke(cr);
    cairo_->End();
}

void Graphics::FillPath(const Brush& brush, const Path& path) {
    cairo_t* cr = cairo_->cr;
    cairo_->Begin(*target_, clip_);
    cairo_set_antialias(cr, AntiAliased() ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    cairo_translate(cr, FillOffset(), FillOffset());
    AddPath(cr, path);
    SetBrush(cr, brush);
    if (path.WidenWidth() > 0) {
        // The widened path is the band its pen covers: filling it paints that band.
        cairo_set_line_width(cr, path.WidenWidth());
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
    cairo_->End();
}

void Graphics::DrawPath(const Pen& pen, const Path& path) {
    cairo_t* cr = cairo_->cr;
    cairo_->Begin(*target_, clip_);
    // Outlining both edges of a widened band covers the band and half the pen beyond each edge.
    PrepareStroke(cr, pen, AntiAliased(), FillOffset(), path.WidenWidth());
    AddPath(cr, path);
    cairo_stroke(cr);
    cairo_->End();
}

void Graphics::DrawImage(const Image& image, const RectF& destination) {
    // The source is the whole image in its own pixels.
    DrawImage(image, destination,
              {0, 0, static_cast<float>(image.Width()), static_cast<float>(image.Height())});
}

// On a dense target an image with a dense version draws that one, in the same logical place.
void Graphics::DrawImage(const Image& image, const RectF& destination, const RectF& source,
                         const ColorMatrix* matrix) {
    // Source and destination stay in logical pixels; DrawSurface scales the source by the chosen
    // surface's own scale.
    const Image* dense = target_->Scale() > 1 ? image.Dense() : nullptr;
    DrawSurface(dense != nullptr ? dense->Frame() : image.Frame(), destination, source, matrix);
}

// Copies the device pixels src of a surface of the target's scale over the target, with its
// top-left corner on device pixel (dx, dy).
void Graphics::BlitOver(const Surface& surface, int dx, int dy, const PixelRect& src) {
    const PixelRect whole{0, 0, target_->DeviceWidth(), target_->DeviceHeight()};
    // Destination device pixels, bounded by the target and then by the clip in device pixels.
    PixelRect d = Intersection({dx, dy, dx + src.right - src.left, dy + src.bottom - src.top}, whole);
    if (clip_) {
        d = Intersection(d, Scaled(*clip_, target_->Scale()));
    }
    for (int y = d.top; y < d.bottom; ++y) {
        const uint32_t* from =
            surface.Pixels() + static_cast<size_t>(y - dy + src.top) * surface.DeviceWidth();
        uint32_t* to = target_->Pixels() + static_cast<size_t>(y) * target_->DeviceWidth();
        for (int x = d.left; x < d.right; ++x) {
            const uint32_t s = from[x - dx + src.left];
            to[x] = (s >> 24) == 255 ? s : Over(s, to[x]);
        }
    }
}

void Graphics::DrawSurface(const Surface& surface, const RectF& destination, const RectF& source,
                           const ColorMatrix* matrix) {
    if (!(destination.width > 0 && destination.height > 0 && source.width > 0 && source.height > 0)) {
        return;
    }
    // The whole device pixels the source part touches, inside the surface.
    const int ss = surface.Scale();
    // Left and top round down and right and bottom round up to device pixels: source left 1.25
    // with width 2 at scale 2 gives columns 2 to 6.
    const PixelRect part{std::max(static_cast<int>(std::floor(source.left * ss)), 0),
                         std::max(static_cast<int>(std::floor(source.top * ss)), 0),
                         std::min(CeilToInt(source.Right() * ss), surface.DeviceWidth()),
                         std::min(CeilToInt(source.Bottom() * ss), surface.DeviceHeight())};
    // A source wholly outside the surface draws nothing.
    if (part.right <= part.left || part.bottom <= part.top) {
        return;
    }
    const bool plain = matrix == nullptr || IsIdentity(*matrix);
    const bool ownSize = destination.width == source.width && destination.height == source.height;
    // Pixel-for-pixel drawing needs the same size and density, an integer place, and a source that
    // starts on a device pixel.
    const bool oneToOne = ownSize && ss == target_->Scale() &&
                          destination.left == std::floor(destination.left) &&
                          destination.top == std::floor(destination.top) && source.left * ss == part.left &&
                          source.top * ss == part.top;
    if (plain && oneToOne) {
        // The truncation drops a fractional right or bottom edge: source right 10.5 at scale 1
        // copies up to column 9.
        const PixelRect wanted{part.left, part.top,
                               std::min(part.right, static_cast<int>(source.Right() * ss)),
                               std::min(part.bottom, static_cast<int>(source.Bottom() * ss))};
        // Here the surface's scale equals the target's, so the logical place times ss is the
        // device place.
        BlitOver(surface, static_cast<int>(destination.left) * ss, static_cast<int>(destination.top) * ss,
                 wanted);
        return;
    }
    // Scaled or recoloured: Cairo samples a copy of the part, padded at its edges so that
    // neighbouring pictures in a strip never bleed in.
    Surface copy =
        plain ? Surface(part.right - part.left, part.bottom - part.top) : Transformed(surface, part, *matrix);
    if (plain) {
        for (int y = 0; y < copy.Height(); ++y) {
            std::copy_n(
                surface.Pixels() + static_cast<size_t>(part.top + y) * surface.DeviceWidth() + part.left,
                copy.Width(), copy.Pixels() + static_cast<size_t>(y) * copy.Width());
        }
    }
    cairo_surface_t* image = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(copy.Pixels()), CAIRO_FORMAT_ARGB32, copy.Width(), copy.Height(),
        copy.Width() * 4);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(image);
    // Samples beyond the copy's edge repeat its edge pixels instead of fading to transparent.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    // A picture of another density drawn at its own size is enlarged or shrunk smoothly, never
    // pixel by pixel, whatever the interpolation mode.
    cairo_pattern_set_filter(
        pattern, ownSize && ss != target_->Scale() ? CAIRO_FILTER_BILINEAR : Filter(interpolation_));
    // From the destination's logical pixels to the copy's device pixels.
    cairo_matrix_t m;
    // Applied in reverse order: subtract the destination corner, scale by the
    // source-to-destination ratio in device pixels, then add the source's offset inside the copy.
    // Destination (10, 10, 20, 20) from source (0, 0, 10, 10) at scale 1 maps x = 30 to 10, the
    // copy's right edge.
    cairo_matrix_init_translate(&m, source.left * ss - part.left, source.top * ss - part.top);
    cairo_matrix_scale(&m, ss * source.width / destination.width, ss * source.height / destination.height);
    cairo_matrix_translate(&m, -destination.left, -destination.top);
    cairo_pattern_set_matrix(pattern, &m);

    cairo_t* cr = cairo_->cr;
    cairo_->Begin(*target_, clip_);
    cairo_set_antialias(cr, AntiAliased() ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    // Only the destination rectangle is filled; the pad covers any sample just past the copy.
    cairo_rectangle(cr, destination.left, destination.top, destination.width, destination.height);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_->End();
    // Both wrap copy's pixels and are released before copy goes out of scope.
    cairo_pattern_destroy(pattern);
    cairo_surface_destroy(image);
}

void Graphics::DrawString(const std::u16string& text, const Font& font, const RectF& layout,
                          const StringFormat& format, const Brush& brush) {
    // The text is laid out for the rectangle's size, then drawn at its corner.
    DrawLaidOutText(LaidOutText(text, font, layout.width, layout.height, format), layout, brush);
}

void Graphics::DrawLaidOutText(const LaidOutText& text, const RectF& layout, const Brush& brush) {
    if (text.Empty()) {
        return;
    }
    cairo_t* cr = cairo_->cr;
    cairo_->Begin(*target_, clip_);
    // A text laid out as clipped is also cut to its rectangle, within the graphics clip.
    if (text.clipped_) {
        cairo_rectangle(cr, layout.left, layout.top, layout.width, layout.height);
        cairo_clip(cr);
    }
    // The brush, gradients included, is set in logical user space before the glyphs are shown.
    SetBrush(cr, brush);
    // The laid-out origin is relative to the rectangle's top-left corner.
    cairo_move_to(cr, layout.left + text.placed_->originX, layout.top + text.placed_->originY);
    pango_cairo_show_layout(cr, text.placed_->layout.get());
    cairo_->End();
}

}  // namespace platform::gfx
