/*
 * Checks EscapeMarkup in both quote modes. kKept escapes only &, < and >, while kEscaped also
 * turns double and single quotes into entities. Text that is already escaped is escaped again, and
 * line breaks and non-UTF-8 bytes pass through unchanged.
 */
#include "searchd/MarkupEscape.h"

#include <gtest/gtest.h>

namespace searchd {
namespace {

TEST(MarkupEscape, EscapesWhatEachKindOfMarkupNeeds) {
    const struct {
        std::string text, xmlText, page;
    } cases[] = {
        {"", "", ""},
        {"Tom & Jerry <1>", "Tom &amp; Jerry &lt;1&gt;", "Tom &amp; Jerry &lt;1&gt;"},
        {"\"quoted\" 'single'", "\"quoted\" 'single'", "&quot;quoted&quot; &#39;single&#39;"},
        {"&amp;", "&amp;amp;", "&amp;amp;"},
        {"流浪\r\n地球\xFF", "流浪\r\n地球\xFF", "流浪\r\n地球\xFF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeMarkup(c.text, Quotes::kKept), c.xmlText) << c.text;
        EXPECT_EQ(EscapeMarkup(c.text, Quotes::kEscaped), c.page) << c.text;
    }
}

}  // namespace
}  // namespace searchd
