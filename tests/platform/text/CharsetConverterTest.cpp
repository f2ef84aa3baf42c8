/*
 * Checks CharsetConverter, made by name, between UTF-8 and the code page 936 family: which names
 * it accepts, how it treats bad or unrepresentable input, and that empty or NUL-containing text
 * passes through.
 */
#include "platform/text/CharsetConverter.h"

#include <gtest/gtest.h>

namespace platform::text {
namespace {

// Builds a converter for the pair; if it cannot be made, the test fails and empty text is
// returned.
std::string Convert(std::string_view bytes, std::string_view from, std::string_view to) {
    auto converter = CharsetConverter::Create(from, to);
    EXPECT_TRUE(converter.has_value()) << from << " -> " << to;
    return converter ? converter->Convert(bytes) : std::string();
}

TEST(CharsetConverter, WindowsNamesMeanCodePage936) {
    // "喆" is in GBK only, "€" is the code page's own 0x80.
    const std::string utf8 = "霁桐影视 喆 €";
    const std::string gbk = Convert(utf8, "utf-8", "gb2312");
    EXPECT_EQ(gbk, "\xF6\xAB\xCD\xA9\xD3\xB0\xCA\xD3 \x86\xB4 \x80");
    // Each of these names turns the same bytes back into the original text.
    for (std::string_view name : {"GB2312", "gbk", "CP936", "936"}) {
        EXPECT_EQ(Convert(gbk, name, "UTF-8"), utf8) << name;
    }
}

TEST(CharsetConverter, InvalidInputBecomesReplacementCharacter) {
    // A bad byte gives one U+FFFD, and each byte of the sequence cut off at the end gives its own.
    EXPECT_EQ(Convert("a\xFF"
                      "b\xE5\xBD",
                      "utf-8", "utf-8"),
              "a\uFFFDb\uFFFD\uFFFD");
    // A lone GBK lead byte at the end, and a trail byte that cannot follow.
    EXPECT_EQ(Convert("\xD3\xB0\xD3", "gbk", "utf-8"), "影\uFFFD");
}

TEST(CharsetConverter, UnrepresentableCharacterBecomesQuestionMark) {
    // Characters the target lacks become "?", and so does a bad UTF-8 byte bound for gb2312.
    EXPECT_EQ(Convert("影 😀 é", "utf-8", "gb2312"), "\xD3\xB0 ? \xA8\xA6");
    EXPECT_EQ(Convert("\xFF", "utf-8", "gb2312"), "?");
}

TEST(CharsetConverter, UnknownCharsetFails) {
    EXPECT_FALSE(CharsetConverter::Create("no-such-charset", "utf-8").has_value());
}

TEST(CharsetConverter, ZeroBytesAndEmptyTextPass) {
    // An embedded NUL byte is converted like any other byte rather than ending the text.
    EXPECT_EQ(Convert(std::string_view("a\0b", 3), "utf-8", "gbk"), std::string("a\0b", 3));
    EXPECT_EQ(Convert("", "utf-8", "gbk"), "");
}

}  // namespace
}  // namespace platform::text
