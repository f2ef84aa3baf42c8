/*
 * Stores rendered halos in an ordered map from a tuple of every shaping input to an owned image.
 * Find looks a halo up and returns the map's image or null; Keep stores a new one and returns it.
 */
#include "toolkit/core/GlowHaloCache.h"

namespace toolkit {

namespace gfx = platform::gfx;

GlowHaloCache::Key GlowHaloCache::KeyOf(const std::u16string& text, const gfx::Font& font,
                                        const gfx::StringFormat& format, int width, int height,
                                        std::uint32_t colour, int scale) {
    // Every field counts, so the same text in the same font but with another alignment, trimming
    // or scale is a separate entry.
    return {text,
            font.FaceFamily(),
            font.Size(),
            font.Style(),
            static_cast<int>(format.align),
            static_cast<int>(format.trimming),
            static_cast<int>(format.prefix),
            format.flags,
            width,
            height,
            colour,
            scale};
}

const gfx::Image* GlowHaloCache::Find(const std::u16string& text, const gfx::Font& font,
                                      const gfx::StringFormat& format, int width, int height,
                                      std::uint32_t colour, int scale) const {
    const auto found = halos_.find(KeyOf(text, font, format, width, height, colour, scale));
    return found == halos_.end() ? nullptr : found->second.get();
}

const gfx::Image& GlowHaloCache::Keep(const std::u16string& text, const gfx::Font& font,
                                      const gfx::StringFormat& format, int width, int height,
                                      std::uint32_t colour, int scale, std::unique_ptr<gfx::Image> halo) {
    if (halos_.size() >= kMaxEntries) {
        // Clearing destroys every kept image, so a pointer from Find or a reference from Keep must
        // not be used after a Keep that finds 64 entries.
        halos_.clear();
    }
    auto& kept = halos_[KeyOf(text, font, format, width, height, colour, scale)];
    // A halo already kept under the same key is replaced and destroyed.
    kept = std::move(halo);
    return *kept;
}

GlowHaloCache& GlowHalos() {
    static GlowHaloCache cache;
    return cache;
}

}  // namespace toolkit
