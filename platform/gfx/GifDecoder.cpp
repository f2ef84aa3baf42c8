// GIF decoding on giflib: every frame composed onto the canvas, with its delay.
#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/gfx/ImageDecoders.h"

namespace platform::gfx {

namespace {

struct ByteReader {
    std::span<const uint8_t> bytes;
    size_t position = 0;
};

int ReadBytes(GifFileType* gif, GifByteType* out, int count) {
    auto* reader = static_cast<ByteReader*>(gif->UserData);
    const size_t n =
        std::min(static_cast<size_t>(std::max(count, 0)), reader->bytes.size() - reader->position);
    std::memcpy(out, reader->bytes.data() + reader->position, n);
    reader->position += n;
    return static_cast<int>(n);
}

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

// Paints one frame's opaque pixels onto the canvas, clipped to it.
void PaintFrame(const SavedImage& frame, const ColorMapObject* globalMap, int transparent, Surface& canvas) {
    const GifImageDesc& d = frame.ImageDesc;
    const ColorMapObject* map = d.ColorMap != nullptr ? d.ColorMap : globalMap;
    for (int row = 0; row < d.Height; ++row) {
        const int y = d.Top + row;
        if (y < 0 || y >= canvas.Height()) {
            continue;
        }
        for (int col = 0; col < d.Width; ++col) {
            const int x = d.Left + col;
            const int index = frame.RasterBits[static_cast<size_t>(row) * d.Width + col];
            if (x < 0 || x >= canvas.Width() || index == transparent) {
                continue;
            }
            uint32_t argb = 0xFF000000u;
            if (map != nullptr && index < map->ColorCount) {
                const GifColorType& c = map->Colors[index];
                argb |= static_cast<uint32_t>(c.Red) << 16 | static_cast<uint32_t>(c.Green) << 8 | c.Blue;
            }
            canvas.Pixels()[static_cast<size_t>(y) * canvas.Width() + x] = argb;
        }
    }
}

void ClearRect(Surface& canvas, const GifImageDesc& d) {
    for (int y = std::max(d.Top, 0); y < std::min(d.Top + d.Height, canvas.Height()); ++y) {
        for (int x = std::max(d.Left, 0); x < std::min(d.Left + d.Width, canvas.Width()); ++x) {
            canvas.Pixels()[static_cast<size_t>(y) * canvas.Width() + x] = 0;
        }
    }
}

}  // namespace

std::optional<DecodedImage> DecodeGif(std::span<const uint8_t> bytes) {
    ByteReader reader{bytes};
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&reader, ReadBytes, &error));
    if (!gif || DGifSlurp(gif.get()) != GIF_OK || gif->ImageCount < 1) {
        return std::nullopt;
    }
    const int64_t canvasPixels = static_cast<int64_t>(gif->SWidth) * gif->SHeight;
    if (gif->SWidth <= 0 || gif->SHeight <= 0 || canvasPixels > kMaxImagePixels ||
        canvasPixels * gif->ImageCount > kMaxAnimationPixels) {
        return std::nullopt;
    }
    DecodedImage out;
    out.animated = true;
    Surface canvas(gif->SWidth, gif->SHeight);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& frame = gif->SavedImages[i];
        GraphicsControlBlock gcb{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
        DGifSavedExtensionToGCB(gif.get(), i, &gcb);
        const Surface before = gcb.DisposalMode == DISPOSE_PREVIOUS ? canvas : Surface(0, 0);
        PaintFrame(frame, gif->SColorMap, gcb.TransparentColor, canvas);
        out.frames.push_back(canvas);
        out.delays.push_back(gcb.DelayTime);
        if (gcb.DisposalMode == DISPOSE_BACKGROUND) {
            ClearRect(canvas, frame.ImageDesc);
        } else if (gcb.DisposalMode == DISPOSE_PREVIOUS) {
            canvas = before;
        }
    }
    return out;
}

}  // namespace platform::gfx
