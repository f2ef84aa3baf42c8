/*
 * Checks how a Qvod link becomes the play address of a local server. The size and hash go into the
 * s and h query parameters and the file name into f, each percent-encoded, with the name first
 * converted to GBK. Links of the other player, or with fewer than three fields, give no address.
 * PercentEncodeGbk is also checked alone, and a decode helper turns its output back into bytes for
 * a round trip through GBK.
 */
#include "app/domain/OnlinePlayAddress.h"

#include <gtest/gtest.h>

#include "platform/text/CharsetConverter.h"

namespace app::domain {
namespace {

// Reverses the encoding byte by byte: each "%" followed by two hex digits becomes one byte, and
// any other character is copied. The result stays in GBK.
std::string PercentDecode(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            bytes += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            bytes += text[i];
        }
    }
    return bytes;
}

TEST(OnlinePlayAddress, CarriesSizeHashAndTheGbkEncodedName) {
    EXPECT_EQ(
        OnlinePlayAddress("127.0.0.1:18086", "qvod://734003200|0A1B2C|我的 电影.rmvb|"),
        "http://127.0.0.1:18086/qvod/index.php?s=734003200&h=0A1B2C&f=%CE%D2%B5%C4%20%B5%E7%D3%B0.rmvb");
}

TEST(OnlinePlayAddress, NeedsAQvodLinkWithItsThreeFields) {
    EXPECT_FALSE(OnlinePlayAddress("h", "bdhd://1|H|n|"));
    EXPECT_FALSE(OnlinePlayAddress("h", "qvod://1|H"));
    EXPECT_FALSE(OnlinePlayAddress("h", "无法读取X 的视频列表...请稍后再试"));
}

TEST(OnlinePlayAddress, AHostileFieldCannotAddToTheQuery) {
    // "&", "=", "#" and "?" inside a field are escaped, so each field stays one value and cannot
    // add or replace an s, h or f parameter.
    EXPECT_EQ(OnlinePlayAddress("h", "qvod://1&x=2|a&f=evil#top|n?s=3|"),
              "http://h/qvod/index.php?s=1%26x%3D2&h=a%26f%3Devil%23top&f=n%3Fs%3D3");
}

TEST(PercentEncodeGbk, KeepsOnlyTheSafeAsciiCharacters) {
    EXPECT_EQ(PercentEncodeGbk("*,-./09@AZaz_"), "*,-./09@AZaz_");
    EXPECT_EQ(PercentEncodeGbk(" !\"#$%&'()+:;<=>?[\\]^`{|}~"),
              "%20%21%22%23%24%25%26%27%28%29%2B%3A%3B%3C%3D%3E%3F%5B%5C%5D%5E%60%7B%7C%7D%7E");
    EXPECT_EQ(PercentEncodeGbk("\x01\x1F\x7F"), "%01%1F%7F");
    EXPECT_EQ(PercentEncodeGbk(""), "");
}

TEST(PercentEncodeGbk, EncodesEachGbkByteOfACharacter) {
    EXPECT_EQ(PercentEncodeGbk("电影"), "%B5%E7%D3%B0");
    EXPECT_EQ(PercentEncodeGbk("乗"), "%81%5C");  // a second byte in the ASCII range is escaped too
    EXPECT_EQ(PercentEncodeGbk("a😀b"), "a%3Fb");  // outside GBK: "?"
}

TEST(PercentEncodeGbk, DecodesBackToTheNameThroughGbk) {
    // Full-width forms, a literal "%" and accented Latin letters are among the names that must
    // come back unchanged after encoding, decoding and conversion from GBK to UTF-8.
    for (const char* name : {"天龙八部 第01集.rmvb", "Ｆｕｌｌ　ｗｉｄｔｈ", "乕乗乚 [x] 100%", "lǜ ā é"}) {
        const std::string bytes = PercentDecode(PercentEncodeGbk(name));
        EXPECT_EQ(platform::text::ConvertCharset(bytes, "gb2312", "utf-8"), name) << name;
    }
}

}  // namespace
}  // namespace app::domain
