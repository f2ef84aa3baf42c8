// Drawing speed on a window-sized surface (685 x 525, the main window): fills, the buffer copies of
// composition and fades, text with and without the glow halo, and decoding the caption button strip.
// BitBlt is measured against a plain memcpy of the same bytes, the physical limit of a copy.
#include <benchmark/benchmark.h>

#include <cstring>

#include "platform/gfx/Blit.h"
#include "platform/gfx/Image.h"
#include "tests/support/InstalledWindowSystem.h"
#include "toolkit/art/ToolkitArt.h"
#include "toolkit/core/DrawingPrimitives.h"
#include "toolkit/core/TextDrawing.h"
#include "toolkit/core/ToolkitFont.h"

namespace {

namespace gfx = platform::gfx;

constexpr int kWidth = 685;
constexpr int kHeight = 525;
// Counted in 64 bits so that multiplying by the iteration count in CountPixels does not overflow
// int: one surface is 685 * 525 = 359,625 pixels.
constexpr int64_t kPixels = int64_t{kWidth} * kHeight;

// Reports throughput per surface: each iteration counts 359,625 pixels as items and four bytes per
// pixel, 1,438,500 bytes, as bytes. It reads state.iterations(), so callers run it after the timed
// loop.
void CountPixels(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * kPixels);
    state.SetBytesProcessed(state.iterations() * kPixels * 4);
}

void BM_SurfaceFill(benchmark::State& state) {
    gfx::Surface s(kWidth, kHeight);
    for (auto _ : state) {
        s.Fill(0xFF336699u);
        // Passing the pixel pointer through DoNotOptimize keeps the compiler from dropping the
        // fill as a write nobody reads; the same step follows each drawing call below.
        benchmark::DoNotOptimize(s.Pixels());
    }
    CountPixels(state);
}
BENCHMARK(BM_SurfaceFill);

void BM_FillSolidRectFullSurface(benchmark::State& state) {
    gfx::Surface s(kWidth, kHeight);
    gfx::Graphics g(s);
    // Only this fill turns smoothing off; the gradient fill below keeps the Graphics object's
    // default mode.
    g.SetSmoothingMode(gfx::SmoothingMode::None);
    for (auto _ : state) {
        toolkit::FillSolidRect(g, {0, 0, kWidth, kHeight}, toolkit::ArgbFromRgb(0xFCF4EB));
        benchmark::DoNotOptimize(s.Pixels());
    }
    CountPixels(state);
}
BENCHMARK(BM_FillSolidRectFullSurface);

void BM_FillGradientRectFullSurface(benchmark::State& state) {
    gfx::Surface s(kWidth, kHeight);
    gfx::Graphics g(s);
    for (auto _ : state) {
        toolkit::FillGradientRect(g, {0, 0, kWidth, kHeight}, toolkit::ArgbFromRgb(0xD8A050),
                                  toolkit::ArgbFromRgb(0xF8EEE4));
        benchmark::DoNotOptimize(s.Pixels());
    }
    CountPixels(state);
}
BENCHMARK(BM_FillGradientRectFullSurface);

void BM_BitBlt(benchmark::State& state) {
    gfx::Surface src(kWidth, kHeight);
    gfx::Surface dst(kWidth, kHeight);
    // The source is filled once, outside the timed loop, so each iteration times the copy alone.
    src.Fill(0xFF102030u);
    for (auto _ : state) {
        gfx::BitBlt(dst, 0, 0, kWidth, kHeight, src, 0, 0);
        benchmark::DoNotOptimize(dst.Pixels());
    }
    CountPixels(state);
}
BENCHMARK(BM_BitBlt);

void BM_MemcpySameBytes(benchmark::State& state) {
    gfx::Surface src(kWidth, kHeight);
    gfx::Surface dst(kWidth, kHeight);
    src.Fill(0xFF102030u);
    for (auto _ : state) {
        // Copies kPixels * 4 bytes in one call, the same byte count CountPixels reports, so the
        // two rates compare directly.
        std::memcpy(dst.Pixels(), src.Pixels(), static_cast<size_t>(kPixels) * 4);
        benchmark::DoNotOptimize(dst.Pixels());
    }
    CountPixels(state);
}
BENCHMARK(BM_MemcpySameBytes);

void BM_AlphaBlend(benchmark::State& state) {
    gfx::Surface src(kWidth, kHeight);
    gfx::Surface dst(kWidth, kHeight);
    src.Fill(0xFF102030u);
    // Neither surface is refilled between iterations, so after the first pass each blend mixes the
    // source into the previous result.
    dst.Fill(0xFFF0E0D0u);
    for (auto _ : state) {
        gfx::AlphaBlend(dst, 0, 0, kWidth, kHeight, src, 0, 0, 153);
        benchmark::DoNotOptimize(dst.Pixels());
    }
    CountPixels(state);
}
BENCHMARK(BM_AlphaBlend);

// Shared by the two caption benchmarks, which differ only in the effect passed through; it sets no
// item or byte counters, so these report time alone. The window system object lives for the whole
// run, around both font creation and drawing.
void DrawCaption(benchmark::State& state, int effect) {
    gfx::Surface s(300, 30);
    gfx::Graphics g(s);
    testing_support::InstalledWindowSystem windowSystem;
    const toolkit::FontHandle font = toolkit::CreateToolkitFont(toolkit::DefaultFontFace(), 12, 0);
    for (auto _ : state) {
        toolkit::DrawTextInRect({4, 4, 290, 22}, g, "霁桐影视资源搜索器 Beta2", font.get(),
                                toolkit::ArgbFromRgb(0), 3, 0, 0, 0x1000, effect);
        benchmark::DoNotOptimize(s.Pixels());
    }
}

void BM_DrawTextInRectCaption(benchmark::State& state) {
    DrawCaption(state, toolkit::kEffectNone);
}
BENCHMARK(BM_DrawTextInRectCaption);

void BM_DrawTextInRectCaptionGlow(benchmark::State& state) {
    DrawCaption(state, toolkit::kEffectGlow);
}
BENCHMARK(BM_DrawTextInRectCaptionGlow);

void BM_DecodeCaptionStrip(benchmark::State& state) {
    // The encoded bytes are fetched once; each iteration decodes them into a new image that is
    // released at the end of that iteration.
    const auto bytes = toolkit::CaptionButtonStripPng();
    for (auto _ : state) {
        auto image = gfx::Image::Decode(bytes);
        benchmark::DoNotOptimize(image.get());
    }
    state.SetItemsProcessed(state.iterations() * 555 * 20);
}
BENCHMARK(BM_DecodeCaptionStrip);

}  // namespace
