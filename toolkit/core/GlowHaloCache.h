// The glow halos drawn behind texts with the glow effect, kept by everything that shapes them and by
// the scale they were rendered at:
// drawing one is costly (the glyph outlines widened, stroked, shrunk and enlarged), and the
// program's captions, buttons and labels draw the same few halos at every full redraw.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/gfx/Font.h"
#include "platform/gfx/Image.h"
#include "platform/gfx/StringFormat.h"

namespace toolkit {

class GlowHaloCache {
  public:
    static constexpr std::size_t kMaxEntries = 64;

    // The halo of the text for the font, format, size, glow colour and scale, or nothing yet.
    const platform::gfx::Image* Find(const std::u16string& text, const platform::gfx::Font& font,
                                     const platform::gfx::StringFormat& format, int width, int height,
                                     std::uint32_t colour, int scale) const;
    // Keeps the halo; the whole cache is emptied first when it is full.
    const platform::gfx::Image& Keep(const std::u16string& text, const platform::gfx::Font& font,
                                     const platform::gfx::StringFormat& format, int width, int height,
                                     std::uint32_t colour, int scale,
                                     std::unique_ptr<platform::gfx::Image> halo);
    std::size_t Size() const { return halos_.size(); }

  private:
    using Key = std::tuple<std::u16string, std::string, float, int, int, int, int, std::int32_t, int, int,
                           std::uint32_t, int>;
    static Key KeyOf(const std::u16string& text, const platform::gfx::Font& font,
                     const platform::gfx::StringFormat& format, int width, int height, std::uint32_t colour,
                     int scale);

    std::map<Key, std::unique_ptr<platform::gfx::Image>> halos_;
};

// The toolkit's one cache of halos.
GlowHaloCache& GlowHalos();

}  // namespace toolkit
