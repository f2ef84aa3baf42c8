#include "toolkit/core/ToolkitFont.h"

#include <cstdio>
#include <cstdlib>

namespace toolkit {

namespace {

constexpr const char* kFallbackFace = "宋体";

// The system's font faces: one UI face for menus, captions and messages alike, the CJK face this
// system installs, so that text looks and measures the same on every machine.
std::string SystemFontFace(int /*which*/) {
    return platform::gfx::kCjkFallbackFamily;
}

}  // namespace

std::string DefaultFontFace(int which) {
    if (which < 1 || which > 3) {
        std::fprintf(stderr, "DefaultFontFace: no system font %d (1 menu, 2 caption, 3 message)\n", which);
        std::abort();
    }
    const std::string face = SystemFontFace(which);
    if (CreateToolkitFont(face, 12.0f, kFontRegular)) {
        return face;
    }
    return {};
}

FontHandle CreateToolkitFont(const std::string& face, float sizePixels, int style) {
    if (auto font = platform::gfx::Font::Create(face, sizePixels, style)) {
        return font;
    }
    return platform::gfx::Font::Create(kFallbackFace, sizePixels, style);
}

}  // namespace toolkit
