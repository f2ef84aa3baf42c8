// Still pictures (PNG, JPEG, BMP, ICO) on gdk-pixbuf. The loader is chosen by the file's signature, so
// no other gdk-pixbuf loader ever sees the bytes.
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <string_view>

#include "platform/gfx/ImageDecoders.h"

namespace platform::gfx {

namespace {

constexpr std::string_view kPngSignature = "\x89PNG";

const char* LoaderFor(std::span<const uint8_t> bytes) {
    if (StartsWith(bytes, kPngSignature)) {
        return "png";
    }
    if (StartsWith(bytes, "\xFF\xD8\xFF")) {
        return "jpeg";
    }
    if (StartsWith(bytes, "BM")) {
        return "bmp";
    }
    if (StartsWith(bytes, std::string_view("\0\0\1\0", 4)) ||
        StartsWith(bytes, std::string_view("\0\0\2\0", 4))) {
        return "ico";
    }
    return nullptr;
}

Surface FromPixbuf(GdkPixbuf* pixbuf) {
    const int w = gdk_pixbuf_get_width(pixbuf);
    const int h = gdk_pixbuf_get_height(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const guint8* data = gdk_pixbuf_read_pixels(pixbuf);
    Surface s(w, h);
    for (int y = 0; y < h; ++y) {
        const guint8* row = data + static_cast<size_t>(y) * stride;
        for (int x = 0; x < w; ++x) {
            const guint8* p = row + static_cast<size_t>(x) * channels;
            const uint32_t a = alpha ? p[3] : 255;
            auto pre = [a](uint32_t c) { return (c * a + 127) / 255; };
            s.Pixels()[static_cast<size_t>(y) * w + x] =
                a << 24 | pre(p[0]) << 16 | pre(p[1]) << 8 | pre(p[2]);
        }
    }
    return s;
}

// Notes a picture that announces a size we do not accept, and asks the loader for a picture of no
// pixels instead, which makes it fail before it allocates any (a loader allocates right after it
// announces the size, within the same write). The bytes after it are then not fed to the loader.
void NoteOversize(GdkPixbufLoader* loader, gint width, gint height, gpointer oversize) {
    if (!AcceptableSize(width, height)) {
        *static_cast<bool*>(oversize) = true;
        gdk_pixbuf_loader_set_size(loader, 0, 0);
    }
}

constexpr size_t kChunk = 16 * 1024;

uint32_t BigEndian32(std::span<const uint8_t> b, size_t at) {
    return uint32_t{b[at]} << 24 | uint32_t{b[at + 1]} << 16 | uint32_t{b[at + 2]} << 8 | b[at + 3];
}

uint32_t LittleEndian16(std::span<const uint8_t> b, size_t at) {
    return uint32_t{b[at]} | uint32_t{b[at + 1]} << 8;
}

uint32_t LittleEndian32(std::span<const uint8_t> b, size_t at) {
    return LittleEndian16(b, at) | LittleEndian16(b, at + 2) << 16;
}

// The information header of an OS/2 BMP (16-bit sides), and the largest one there is (version 5).
constexpr uint32_t kOs2BmpInfoHeader = 12;
constexpr uint32_t kLargestBmpInfoHeader = 124;

// The palette that a BMP information header of 40 bytes or more at infoAt announces (its colour
// count, four bytes a colour) fits in the file; an information header that is not all there yet
// announces nothing.
bool PaletteFits(std::span<const uint8_t> bytes, size_t infoAt) {
    constexpr size_t kColourCount = 32;
    if (infoAt + kColourCount + 4 > bytes.size() || LittleEndian32(bytes, infoAt) < 40) {
        return true;
    }
    return uint64_t{LittleEndian32(bytes, infoAt + kColourCount)} * 4 <= bytes.size();
}

bool BmpHeaderAcceptable(std::span<const uint8_t> bytes) {
    if (bytes.size() < 18) {
        return true;
    }
    const uint32_t infoSize = LittleEndian32(bytes, 14);
    if (infoSize < kOs2BmpInfoHeader || infoSize > kLargestBmpInfoHeader ||
        LittleEndian32(bytes, 10) > bytes.size() || !PaletteFits(bytes, 14)) {
        return false;
    }
    if (infoSize == kOs2BmpInfoHeader) {
        return bytes.size() < 22 || AcceptableSize(LittleEndian16(bytes, 18), LittleEndian16(bytes, 20));
    }
    if (bytes.size() < 26) {
        return true;
    }
    const int64_t height = static_cast<int32_t>(LittleEndian32(bytes, 22));
    return AcceptableSize(static_cast<int32_t>(LittleEndian32(bytes, 18)), height < 0 ? -height : height);
}

bool IsBitDepth(uint32_t bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// One image an icon lists: its directory entry names a bit depth (or none), and it starts inside
// the file, either as a PNG picture or with a 40-byte information header that names a bit depth and
// sides within the limits (its height counts the mask too) and announces a palette that fits.
bool IcoImageAcceptable(std::span<const uint8_t> bytes, size_t entry) {
    const uint32_t entryBits = LittleEndian16(bytes, entry + 6);
    const uint32_t imageAt = LittleEndian32(bytes, entry + 12);
    if ((entryBits != 0 && !IsBitDepth(entryBits)) || imageAt > bytes.size()) {
        return false;
    }
    const std::span<const uint8_t> image = bytes.subspan(imageAt);
    if (image.size() < 16 || StartsWith(image, kPngSignature)) {
        return true;
    }
    const int64_t height = static_cast<int32_t>(LittleEndian32(image, 8));
    return LittleEndian32(image, 0) == 40 && IsBitDepth(LittleEndian16(image, 14)) &&
           AcceptableSize(static_cast<int32_t>(LittleEndian32(image, 4)),
                          (height < 0 ? -height : height) / 2) &&
           PaletteFits(image, 0);
}

bool IcoHeaderAcceptable(std::span<const uint8_t> bytes) {
    constexpr size_t kHeader = 6;
    constexpr size_t kEntry = 16;
    const size_t count = bytes.size() < kHeader ? 0 : LittleEndian16(bytes, 4);
    for (size_t entry = kHeader; entry < kHeader + count * kEntry && entry + kEntry <= bytes.size();
         entry += kEntry) {
        if (!IcoImageAcceptable(bytes, entry)) {
            return false;
        }
    }
    return true;
}

// The loaders allocate what a header states as soon as they read it, within the same write: PNG and
// BMP the picture's size, BMP its information header and palette too, ICO the room up to each image
// it lists and what that image's own header states. A header that states an unacceptable size, a
// bit depth there is none of, or a part beyond the end of the file, is refused before the loader
// sees the bytes.
bool HeaderAcceptable(std::span<const uint8_t> bytes, std::string_view type) {
    if (type == "png" && bytes.size() >= 24) {
        return AcceptableSize(BigEndian32(bytes, 16), BigEndian32(bytes, 20));
    }
    if (type == "bmp") {
        return BmpHeaderAcceptable(bytes);
    }
    return type != "ico" || IcoHeaderAcceptable(bytes);
}

}  // namespace

std::optional<DecodedImage> DecodeStill(std::span<const uint8_t> bytes) {
    const char* type = LoaderFor(bytes);
    if (type == nullptr || !HeaderAcceptable(bytes, type)) {
        return std::nullopt;
    }
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type(type, nullptr);
    if (loader == nullptr) {
        return std::nullopt;
    }
    bool oversize = false;
    g_signal_connect(loader, "size-prepared", G_CALLBACK(NoteOversize), &oversize);
    bool written = true;
    for (size_t at = 0; written && !oversize && at < bytes.size(); at += kChunk) {
        written =
            gdk_pixbuf_loader_write(loader, bytes.data() + at, std::min(kChunk, bytes.size() - at), nullptr);
    }
    const bool closed = gdk_pixbuf_loader_close(loader, nullptr);
    GdkPixbuf* pixbuf = written && closed ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
    std::optional<DecodedImage> out;
    if (pixbuf != nullptr && !oversize && gdk_pixbuf_get_bits_per_sample(pixbuf) == 8 &&
        AcceptableSize(gdk_pixbuf_get_width(pixbuf), gdk_pixbuf_get_height(pixbuf))) {
        out.emplace();
        out->frames.push_back(FromPixbuf(pixbuf));
    }
    g_object_unref(loader);
    return out;
}

}  // namespace platform::gfx
