/*
 * Checks ApplyHotkeyPrefix on a table of cases. Each case is an input string and a prefix mode,
 * with the expected shown text and the underlined byte ranges in that text. With None, the text
 * stays as written. With Hide, the prefixes are removed and nothing is underlined. With Show, the
 * prefixes are removed and each marked character is underlined.
 */
#include "platform/gfx/PrefixedText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::gfx {
namespace {

using Ranges = std::vector<std::pair<int, int>>;

TEST(PrefixedText, TakesOutThePrefixesAndUnderlinesTheCharacterEachMarks) {
    struct Case {
        std::string text;
        HotkeyPrefix prefix;
        std::string shown;
        // Pairs of [start, end) byte offsets into the shown UTF-8 text.
        Ranges underlined;
    };
    const Case cases[] = {
        {"&Save", HotkeyPrefix::None, "&Save", {}},
        {"&Save", HotkeyPrefix::Hide, "Save", {}},
        {"&Save", HotkeyPrefix::Show, "Save", {{0, 1}}},
        {"Tom && Jerry", HotkeyPrefix::Show, "Tom & Jerry", {}},
        {"a&&&b", HotkeyPrefix::Show, "a&b", {{2, 3}}},
        {"end&", HotkeyPrefix::Show, "end&", {}},  // a final "&" marks nothing
        {"&", HotkeyPrefix::Show, "&", {}},
        {"&影&片", HotkeyPrefix::Show, "影片", {{0, 3}, {3, 6}}},  // whole characters
        {"x&\xF0\x9F\x8E\xAC", HotkeyPrefix::Show, "x\xF0\x9F\x8E\xAC", {{1, 5}}},
        // Control characters from a title stay characters like any other.
        {"a&\nb&\x7F", HotkeyPrefix::Show, "a\nb\x7F", {{1, 2}, {3, 4}}},
        {"", HotkeyPrefix::Show, "", {}},
    };
    for (const Case& c : cases) {
        const PrefixedText prefixed = ApplyHotkeyPrefix(c.text, c.prefix);
        EXPECT_EQ(prefixed.text, c.shown) << c.text;
        EXPECT_EQ(prefixed.underlined, c.underlined) << c.text;
    }
}

}  // namespace
}  // namespace platform::gfx
