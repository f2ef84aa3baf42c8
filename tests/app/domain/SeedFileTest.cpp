#include "app/domain/SeedFile.h"

#include <gtest/gtest.h>

#include "platform/text/CharsetConverter.h"

namespace app::domain {
namespace {

// The expected bytes are written as readable UTF-8 and converted to GBK here, so they can be
// compared with the writer's output byte for byte.
std::string Gbk(std::string_view utf8) {
    return platform::text::ConvertCharset(utf8, "utf-8", "gb2312");
}

TEST(SeedFile, QvodSeedIsTheXmlTemplateInGbk) {
    const std::string bytes = SeedFileBytes(Player::kQvod, "快播地址");
    // Pins the exact length, so no byte can be added before or after the template.
    EXPECT_EQ(bytes.size(), 111u);
    EXPECT_EQ(bytes, Gbk("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                         "<qsed version=\"5.2.99.0\"><entry><ref href=\"快播地址\"/></entry></qsed>\r\n"));
}

TEST(SeedFile, BaiduSeedIsTheJsonLikeTemplateInGbk) {
    EXPECT_EQ(SeedFileBytes(Player::kBaidu, "bdhd://1048576|AB|第1集.rmvb|"),
              Gbk("{\r\n\"bsed\":{\"version\":\"1,14,0,69\",\r\n"
                  "\t\"seeds_href\":{\"bdhd\":\"bdhd://1048576|AB|第1集.rmvb|\"\r\n\t\t\t\t}\r\n\t}\r\n}"));
}

TEST(SeedFile, TheLinkCannotLeaveItsAttributeOrString) {
    struct Case {
        Player player;
        const char* link;
        const char* written;
    };
    const Case cases[] = {
        {Player::kQvod, "qvod://1|H|Tom & \"Jerry\" <1>|",
         "qvod://1|H|Tom &amp; &quot;Jerry&quot; &lt;1&gt;|"},
        {Player::kQvod, "qvod://1|H|a\r\nb\x01|", "qvod://1|H|ab|"},
        {Player::kBaidu, "bdhd://1|H|say \"x\" \\ y|", "bdhd://1|H|say \\\"x\\\" \\\\ y|"},
        {Player::kBaidu, "bdhd://1|H|a\"\r\n}|", "bdhd://1|H|a\\\"}|"},
        // Markup in the Baidu Player file is written as escapes, so that no desktop takes the file
        // for a web page; the direction overrides go as the controls do.
        {Player::kBaidu, "bdhd://1|H|<html><script>alert(1)</script>|",
         "bdhd://1|H|\\u003chtml\\u003e\\u003cscript\\u003ealert(1)\\u003c/script\\u003e|"},
        {Player::kBaidu, "bdhd://1|H|Tom & Jerry|", "bdhd://1|H|Tom \\u0026 Jerry|"},
        {Player::kQvod, "qvod://1|H|a\xE2\x80\xAEgpj.exe\xC2\x85|", "qvod://1|H|agpj.exe|"},
        {Player::kBaidu,
         "bdhd://1|H|a\xE2\x81\xA6"
         "b|",
         "bdhd://1|H|ab|"},
    };
    for (const Case& c : cases) {
        const std::string bytes = SeedFileBytes(c.player, c.link);
        // Only the escaped link is searched for, so each case checks the escaping and not the rest
        // of the template.
        EXPECT_NE(bytes.find(c.written), std::string::npos) << bytes;
    }
}

TEST(SeedFile, ACharacterOutsideGbkBecomesAQuestionMark) {
    // The emoji has no GBK form and becomes a single "?" between its neighbours.
    EXPECT_NE(SeedFileBytes(Player::kQvod, "qvod://1|H|a😀b|").find("|a?b|"), std::string::npos);
}

}  // namespace
}  // namespace app::domain
