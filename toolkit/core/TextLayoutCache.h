// Laid-out texts kept between paints, for a control that draws the same texts again and again in
// rectangles of the same sizes (the cells of a list view). An entry serves one text, one rectangle
// size and one string format with one font: a text or a size that changes finds no entry and is laid
// out anew, and a change of font empties the cache. It also empties itself when it would hold more
// entries than many screens of cells need, so scrolling through any number of rows keeps it small.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/gfx/Font.h"
#include "platform/gfx/LaidOutText.h"
#include "platform/gfx/StringFormat.h"

namespace toolkit {

class TextLayoutCache {
  public:
    static constexpr std::size_t kMaxEntries = 512;

    // The text (UTF-8) laid out for the font, the rectangle's size and the format.
    const platform::gfx::LaidOutText& Get(std::string_view text, const platform::gfx::Font& font, float width,
                                          float height, const platform::gfx::StringFormat& format);
    void Clear();
    std::size_t Size() const { return entries_.size(); }

  private:
    struct Key {
        std::string text;
        float width;
        float height;
        platform::gfx::StringFormat format;

        bool operator==(const Key& other) const;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct FontId {
        std::string family;
        float size = 0;
        int style = 0;

        bool operator==(const FontId&) const = default;
    };

    FontId font_;
    std::unordered_map<Key, std::unique_ptr<platform::gfx::LaidOutText>, KeyHash> entries_;
};

}  // namespace toolkit
