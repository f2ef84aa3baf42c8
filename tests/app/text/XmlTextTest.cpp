#include "app/text/XmlText.h"

#include <gtest/gtest.h>

namespace app::text {
namespace {

TEST(XmlText, EscapesTheCharactersThatEndText) {
    EXPECT_EQ(XmlEscape("Tom & Jerry <3> \"q\" '"), "Tom &amp; Jerry &lt;3&gt; \"q\" '");
    EXPECT_EQ(XmlEscape("流浪地球"), "流浪地球");
}

TEST(XmlText, DecodesReferences) {
    const std::pair<const char*, const char*> cases[] = {
        {"Tom &amp; Jerry", "Tom & Jerry"},
        {"&lt;zy&gt; &quot;&apos;", "<zy> \"'"},
        {"&#20013;&#x6587;&#X41;", "中文A"},
        {"&#128512;", "😀"},
        {"&#0;&#xD800;&#x110000;", "\uFFFD\uFFFD\uFFFD"},
        {"&amp;amp;", "&amp;"},  // decoded once only
        {"a & b; &unknown; &#xZZ; &#;", "a & b; &unknown; &#xZZ; &#;"},
        {"tail &amp", "tail &amp"},
        {"&&amp;", "&&"},
        {"&#x0000000041;&#00000065;", "&#x0000000041;A"},  // a body past ten characters is none
        {"", ""},
    };
    for (const auto& [text, decoded] : cases) {
        EXPECT_EQ(DecodeXmlReferences(text), decoded) << text;
    }
}

// A reply of ampersands with one semicolon at its end once took a pass over the rest of the text for
// each ampersand: 32 MiB of them never finished.
TEST(XmlText, DecodesARunOfAmpersandsInOnePass) {
    const std::string text = std::string(8 << 20, '&') + ";&amp;";
    EXPECT_EQ(DecodeXmlReferences(text), std::string(8 << 20, '&') + ";&");
}

}  // namespace
}  // namespace app::text
