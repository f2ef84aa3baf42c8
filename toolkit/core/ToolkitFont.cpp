/*
 * Finds the face of the system UI font and makes fonts by face name, falling back to one fixed
 * face when the named face gives no font.
 */
#include "toolkit/core/ToolkitFont.h"

#include <cstdio>
#include <cstdlib>

#include "platform/ui/WindowSystem.h"

namespace toolkit {

namespace {

constexpr const char* kFallbackFace = "宋体";

// The window system knows one UI face, for menus, captions and messages alike.
std::string SystemFontFace(int /*which*/) {
    return platform::ui::Ui().DefaultUiFontFace();
}

}  // namespace

std::string DefaultFontFace(int which) {
    // The window system has one UI face, so 1, 2 and 3 all give the same face; only the range is
    // checked.
    if (which < 1 || which > 3) {
        std::fprintf(stderr, "DefaultFontFace: no system font %d (1 menu, 2 caption, 3 message)\n", which);
        std::abort();
    }
    const std::string face = SystemFontFace(which);
    // A 12-pixel regular font is made only as a test and then dropped. CreateToolkitFont falls
    // back, so the test also passes when only the fallback face can be made.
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
