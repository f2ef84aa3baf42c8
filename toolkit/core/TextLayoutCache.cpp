/*
 * Maps a text, a rectangle size and a format to a laid-out text made with the current font. Keys
 * leave the font out. Instead, Get compares the font's family, size and style with the last ones
 * seen and empties the map on any change, so every entry belongs to one font. Entries are held by
 * unique pointer, so a returned reference stays valid while the map rehashes, until a later Get or
 * Clear empties the map.
 */
#include "toolkit/core/TextLayoutCache.h"

#include <bit>
#include <cstdint>
#include <functional>

#include "toolkit/core/TextConversion.h"

namespace toolkit {

namespace gfx = platform::gfx;

bool TextLayoutCache::Key::operator==(const Key& other) const {
    return text == other.text && width == other.width && height == other.height &&
           format.align == other.format.align && format.trimming == other.format.trimming &&
           format.prefix == other.format.prefix && format.flags == other.format.flags;
}

std::size_t TextLayoutCache::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<std::string>()(key.text);
    const auto mix = [&hash](std::uint64_t value) {
        // A hash-combine step: the golden-ratio constant and the two shifts spread each value over
        // the bits already in the hash.
        hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    };
    // The sizes are hashed by their bit patterns.
    mix(std::bit_cast<std::uint32_t>(key.width));
    mix(std::bit_cast<std::uint32_t>(key.height));
    // Alignment, trimming and prefix are packed into one value, each in its own byte.
    mix(static_cast<std::uint64_t>(key.format.align) << 16 |
        static_cast<std::uint64_t>(key.format.trimming) << 8 | static_cast<std::uint64_t>(key.format.prefix));
    mix(static_cast<std::uint32_t>(key.format.flags));
    return hash;
}

const gfx::LaidOutText& TextLayoutCache::Get(std::string_view text, const gfx::Font& font, float width,
                                             float height, const gfx::StringFormat& format) {
    const FontId id{font.FaceFamily(), font.Size(), font.Style()};
    if (!(id == font_)) {
        Clear();
        font_ = id;
    }
    Key key{std::string(text), width, height, format};
    if (const auto found = entries_.find(key); found != entries_.end()) {
        return *found->second;
    }
    // At 512 entries the whole map is emptied before the insert, rather than one entry being
    // evicted, so the new entry is then the only one.
    if (entries_.size() >= kMaxEntries) {
        entries_.clear();
    }
    auto laid = std::make_unique<gfx::LaidOutText>(AnsiToWide(text), font, width, height, format);
    return *entries_.emplace(std::move(key), std::move(laid)).first->second;
}

void TextLayoutCache::Clear() {
    entries_.clear();
    font_ = {};
}

}  // namespace toolkit
