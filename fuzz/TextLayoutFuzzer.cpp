// The text layout with titles from the network: hotkey prefixes, control characters, broken
// surrogates, any string format and rectangle. Input: seven bytes of format (prefix and whether the
// text is UTF-16 rather than UTF-8, trimming, alignment, flags, width, height, font size), then the
// text. The prefixes come out as valid UTF-8 that differs from the text only by its "&", with each
// underline one whole character, in order; laying out and drawing the text (directly, laid out
// ahead, and as the outline the caption's glow is drawn from) raises no warning or critical of
// Pango, Cairo or GLib.
#include <glib.h>

#include <map>
#include <memory>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/gfx/Brush.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/LaidOutText.h"
#include "platform/gfx/Path.h"
#include "platform/gfx/PrefixedText.h"
#include "platform/gfx/Surface.h"
#include "platform/text/Unicode.h"

namespace {

namespace gfx = platform::gfx;

constexpr size_t kFormatBytes = 7;

bool IsContinuation(char byte) {
    return (static_cast<uint8_t>(byte) & 0xC0) == 0x80;
}

std::string WithoutAmpersands(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c != '&') {
            out += c;
        }
    }
    return out;
}

void CheckPrefixes(const std::string& text, gfx::HotkeyPrefix prefix) {
    const gfx::PrefixedText prefixed = gfx::ApplyHotkeyPrefix(text, prefix);
    FUZZ_CHECK(fuzz::IsValidUtf8(prefixed.text));
    FUZZ_CHECK(WithoutAmpersands(prefixed.text) == WithoutAmpersands(text));
    FUZZ_CHECK(prefix != gfx::HotkeyPrefix::None || prefixed.text == text);
    FUZZ_CHECK(prefix == gfx::HotkeyPrefix::Show || prefixed.underlined.empty());
    int previousEnd = 0;
    for (const auto& [start, end] : prefixed.underlined) {
        FUZZ_CHECK(previousEnd <= start && start < end && static_cast<size_t>(end) <= prefixed.text.size());
        FUZZ_CHECK(!IsContinuation(prefixed.text[start]));
        for (int i = start + 1; i < end; ++i) {
            FUZZ_CHECK(IsContinuation(prefixed.text[i]));
        }
        FUZZ_CHECK(static_cast<size_t>(end) == prefixed.text.size() || !IsContinuation(prefixed.text[end]));
        previousEnd = end;
    }
}

const gfx::Font& FontOfSize(int size) {
    static std::map<int, std::unique_ptr<gfx::Font>> fonts;
    std::unique_ptr<gfx::Font>& font = fonts[size];
    if (!font) {
        font = gfx::Font::Create("宋体", static_cast<float>(size), 0);
        FUZZ_CHECK(font != nullptr);
    }
    return *font;
}

std::u16string Text(const uint8_t* data, size_t size, bool utf16) {
    if (!utf16) {
        return platform::text::Utf8ToUtf16(std::string_view(reinterpret_cast<const char*>(data), size));
    }
    std::u16string units;
    for (size_t i = 0; i + 1 < size; i += 2) {
        units += static_cast<char16_t>(data[i] | data[i + 1] << 8);
    }
    return units;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kFormatBytes) {
        return 0;
    }
    // Any warning or critical, Pango's complaints about the text or the attributes among them,
    // ends the run as a finding.
    static const bool fatal = [] {
        g_log_set_always_fatal(static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING));
        return true;
    }();
    (void)fatal;
    const gfx::StringFormat format{
        static_cast<gfx::StringAlignment>(data[2] % 3), static_cast<gfx::StringTrimming>(data[1] % 6),
        static_cast<gfx::HotkeyPrefix>(data[0] % 3),
        (data[3] & 1 ? gfx::kFormatNoWrap : 0) | (data[3] & 2 ? gfx::kFormatLineLimit : 0) |
            (data[3] & 4 ? gfx::kFormatNoClip : 0)};
    const float width = static_cast<float>(data[4] % 128) - 8;
    const float height = static_cast<float>(data[5] % 64) - 4;
    const gfx::Font& font = FontOfSize(1 + data[6] % 48);
    const std::u16string text = Text(data + kFormatBytes, size - kFormatBytes, (data[0] & 0x80) != 0);

    CheckPrefixes(platform::text::Utf16ToUtf8(text), format.prefix);

    gfx::Surface surface(96, 48);
    gfx::Graphics graphics(surface);
    const gfx::Brush brush = gfx::Brush::Solid(0xFF000000);
    const gfx::RectF rect{4, 4, width, height};
    graphics.DrawString(text, font, rect, format, brush);
    const gfx::LaidOutText laidOut(text, font, width, height, format);
    graphics.DrawLaidOutText(laidOut, rect, brush);
    gfx::Path outline;
    outline.AddString(text, font.Family(), font.Style(), font.Size(), rect, format);
    outline.Widen(2);
    graphics.FillPath(brush, outline);
    return 0;
}
