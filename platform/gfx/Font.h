// A font: a family installed on this system, a size in pixels and style bits.
//
// Creation fails for a family fontconfig does not have, so that callers can fall back to another
// face. The family "宋体" is always available: where no font of that name is installed it is drawn
// with the system's CJK face (kCjkFallbackFamily), since fontconfig would otherwise pick a Latin face.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform::gfx {

enum FontStyleBits : int { kFontBold = 1, kFontItalic = 2, kFontUnderline = 4, kFontStrikeout = 8 };

inline constexpr const char* kCjkFallbackFamily = "WenQuanYi Zen Hei";

class Font {
  public:
    // family is UTF-8. Returns nothing when the family is not installed or the size is not positive.
    static std::unique_ptr<Font> Create(const std::string& family, float sizePixels, int style);

    // True when fontconfig knows a font of this family name (any of its localised names).
    static bool FamilyInstalled(const std::string& family);

    // The family as it was asked for ("宋体" stays "宋体" even when another face draws it).
    const std::string& Family() const { return family_; }
    // The family that actually draws the text.
    const std::string& FaceFamily() const { return faceFamily_; }
    float Size() const { return size_; }
    int Style() const { return style_; }

    // The line spacing in pixels, from unhinted metrics.
    float Height() const { return height_; }

    // Only Create makes fonts.
    struct Key {
        explicit Key() = default;
    };
    Font(Key, std::string family, std::string faceFamily, float size, int style);

  private:
    std::string family_;
    std::string faceFamily_;
    float size_;
    int style_;
    float height_ = 0;
};

}  // namespace platform::gfx
