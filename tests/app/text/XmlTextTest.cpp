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
        {"", ""},
    };
    for (const auto& [text, decoded] : cases) {
        EXPECT_EQ(DecodeXmlReferences(text), decoded) << text;
    }
}

}  // namespace
}  // namespace app::text
