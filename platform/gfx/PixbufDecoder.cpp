// Still pictures (PNG, JPEG, BMP, ICO) on gdk-pixbuf. The loader is chosen by the file's signature, so
// no other gdk-pixbuf loader ever sees the bytes.
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <string_view>

#include "platform/gfx/ImageDecoders.h"

namespace platform::gfx {

namespace {

const char* LoaderFor(std::span<const uint8_t> bytes) {
    auto starts = [&](std::string_view magic) {
        return bytes.size() >= magic.size() &&
               std::equal(magic.begin(), magic.end(), bytes.begin(),
                          [](char m, uint8_t b) { return static_cast<uint8_t>(m) == b; });
    };
    if (starts("\x89PNG")) {
        return "png";
    }
    if (starts("\xFF\xD8\xFF")) {
        return "jpeg";
    }
    if (starts("BM")) {
        return "bmp";
    }
    if (starts(std::string_view("\0\0\1\0", 4)) || starts(std::string_view("\0\0\2\0", 4))) {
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

}  // namespace

std::optional<DecodedImage> DecodeStill(std::span<const uint8_t> bytes) {
    const char* type = LoaderFor(bytes);
    if (type == nullptr) {
        return std::nullopt;
    }
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type(type, nullptr);
    if (loader == nullptr) {
        return std::nullopt;
    }
    const bool written = gdk_pixbuf_loader_write(loader, bytes.data(), bytes.size(), nullptr);
    const bool closed = gdk_pixbuf_loader_close(loader, nullptr);
    GdkPixbuf* pixbuf = written && closed ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
    std::optional<DecodedImage> out;
    if (pixbuf != nullptr && gdk_pixbuf_get_bits_per_sample(pixbuf) == 8 &&
        static_cast<int64_t>(gdk_pixbuf_get_width(pixbuf)) * gdk_pixbuf_get_height(pixbuf) <=
            kMaxImagePixels) {
        out.emplace();
        out->frames.push_back(FromPixbuf(pixbuf));
    }
    g_object_unref(loader);
    return out;
}

}  // namespace platform::gfx
