// GIF decoding on giflib: every frame composed onto the canvas, with its delay.
#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/gfx/ImageDecoders.h"

namespace platform::gfx {

namespace {

// The in-memory source that giflib reads from through ReadBytes; position counts the bytes already
// handed out and never passes the end of bytes.
struct ByteReader {
    std::span<const uint8_t> bytes;
    size_t position = 0;
};

// giflib's input callback: copies at most count bytes, fewer at the end of the data, and returns
// the number copied. With 10 bytes and position 8, a request for 4 copies 2.
int ReadBytes(GifFileType* gif, GifByteType* out, int count) {
    auto* reader = static_cast<ByteReader*>(gif->UserData);
    const size_t n =
        std::min(static_cast<size_t>(std::max(count, 0)), reader->bytes.size() - reader->position);
    std::memcpy(out, reader->bytes.data() + reader->position, n);
    reader->position += n;
    return static_cast<int>(n);
}

// Deleter for the giflib handle, so every early return in DecodeGif closes it; the error code of
// the close is ignored.
struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

// One frame as read from the file: its place, colours and palette indices, row by row.
struct GifFrame {
    GifImageDesc desc;
    // The image's local colour map if it has one, else the global one; it may be null, and then
    // PaintFrame paints opaque pixels black.
    const ColorMapObject* map;
    // Width x Height palette indices in display order, row by row, after de-interlacing.
    std::vector<GifByteType> indices;
};

// Paints one frame's opaque pixels onto the canvas, clipped to it.
void PaintFrame(const GifFrame& frame, int transparent, Surface& canvas) {
    const GifImageDesc& d = frame.desc;
    for (int row = 0; row < d.Height; ++row) {
        const int y = d.Top + row;
        if (y < 0 || y >= canvas.Height()) {
            continue;
        }
        for (int col = 0; col < d.Width; ++col) {
            const int x = d.Left + col;
            const int index = frame.indices[static_cast<size_t>(row) * d.Width + col];
            if (x < 0 || x >= canvas.Width() || index == transparent) {
                continue;
            }
            // Painted pixels are fully opaque; an index with no entry in the map stays black.
            uint32_t argb = 0xFF000000u;
            if (frame.map != nullptr && index < frame.map->ColorCount) {
                const GifColorType& c = frame.map->Colors[index];
                argb |= static_cast<uint32_t>(c.Red) << 16 | static_cast<uint32_t>(c.Green) << 8 | c.Blue;
            }
            canvas.Pixels()[static_cast<size_t>(y) * canvas.Width() + x] = argb;
        }
    }
}

// Reads the indices of the image whose descriptor was just read, de-interlacing them.
bool ReadIndices(GifFileType* gif, GifFrame& frame) {
    const GifImageDesc& d = frame.desc;
    frame.indices.resize(static_cast<size_t>(d.Width) * d.Height);
    auto readRow = [&](int row) {
        return DGifGetLine(gif, frame.indices.data() + static_cast<size_t>(row) * d.Width, d.Width) == GIF_OK;
    };
    if (!d.Interlace) {
        for (int row = 0; row < d.Height; ++row) {
            if (!readRow(row)) {
                return false;
            }
        }
        return true;
    }
    // Interlaced images store every eighth row from 0, then every eighth from 4, every fourth from
    // 2 and every second from 1; with 5 rows the file order is 0, 4, 2, 1, 3, and each is read
    // straight into its display row.
    constexpr int kFirstRow[] = {0, 4, 2, 1};
    constexpr int kRowStep[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
        for (int row = kFirstRow[pass]; row < d.Height; row += kRowStep[pass]) {
            if (!readRow(row)) {
                return false;
            }
        }
    }
    return true;
}

// Reads an extension; a graphics control block becomes the one of the next frame.
bool ReadExtension(GifFileType* gif, GraphicsControlBlock& control) {
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) {
        return false;
    }
    // block[0] is the length of the sub-block's data, which follows it.
    if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr) {
        DGifExtensionToGCB(block[0], block + 1, &control);
    }
    // The remaining sub-blocks are read and dropped, so that the next record type is read at the
    // right place.
    while (block != nullptr) {
        if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) {
            return false;
        }
    }
    return true;
}

// Sets the frame's rectangle, clipped to the canvas, to transparent zero for background disposal.
void ClearRect(Surface& canvas, const GifImageDesc& d) {
    for (int y = std::max(d.Top, 0); y < std::min(d.Top + d.Height, canvas.Height()); ++y) {
        for (int x = std::max(d.Left, 0); x < std::min(d.Left + d.Width, canvas.Width()); ++x) {
            canvas.Pixels()[static_cast<size_t>(y) * canvas.Width() + x] = 0;
        }
    }
}

}  // namespace

// The records are read one by one, so that a frame beyond the limits is refused before its indices
// are allocated, and each frame is composed as soon as it is read.
std::optional<DecodedImage> DecodeGif(std::span<const uint8_t> bytes) {
    ByteReader reader{bytes};
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&reader, ReadBytes, &error));
    // A file giflib cannot open, or one whose canvas is beyond the limits, is refused.
    if (!gif || !AcceptableSize(gif->SWidth, gif->SHeight)) {
        return std::nullopt;
    }
    const int64_t canvasPixels = static_cast<int64_t>(gif->SWidth) * gif->SHeight;
    DecodedImage out;
    // Every decoded GIF is reported as animated, even one with a single frame.
    out.animated = true;
    Surface canvas(gif->SWidth, gif->SHeight);
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    for (GifRecordType type = UNDEFINED_RECORD_TYPE; type != TERMINATE_RECORD_TYPE;) {
        if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR) {
            return std::nullopt;
        }
        if (type == EXTENSION_RECORD_TYPE && !ReadExtension(gif.get(), control)) {
            return std::nullopt;
        }
        if (type != IMAGE_DESC_RECORD_TYPE) {
            continue;
        }
        // Each stored frame is a whole canvas, so the frames so far plus this one are counted: a
        // 100 x 100 canvas uses 30000 pixels of the budget at its third frame.
        if (DGifGetImageDesc(gif.get()) == GIF_ERROR ||
            !AcceptableSize(gif->Image.Width, gif->Image.Height) ||
            canvasPixels * static_cast<int64_t>(out.frames.size() + 1) > kMaxAnimationPixels) {
            return std::nullopt;
        }
        GifFrame frame{gif->Image, gif->Image.ColorMap != nullptr ? gif->Image.ColorMap : gif->SColorMap, {}};
        if (!ReadIndices(gif.get(), frame)) {
            return std::nullopt;
        }
        // Only previous-disposal needs the canvas as it was before this frame; otherwise an empty
        // surface avoids the copy.
        const Surface before = control.DisposalMode == DISPOSE_PREVIOUS ? canvas : Surface(0, 0);
        PaintFrame(frame, control.TransparentColor, canvas);
        // The frame is stored after painting and before disposal, so disposal only changes what
        // the next frame is painted on.
        out.frames.push_back(canvas);
        out.delays.push_back(control.DelayTime);
        if (control.DisposalMode == DISPOSE_BACKGROUND) {
            ClearRect(canvas, frame.desc);
        } else if (control.DisposalMode == DISPOSE_PREVIOUS) {
            canvas = before;
        }
        // A control block applies only to the one frame after it.
        control = {DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    }
    // A file without any image is refused.
    if (out.frames.empty()) {
        return std::nullopt;
    }
    return out;
}

}  // namespace platform::gfx
