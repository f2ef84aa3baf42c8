/*
 * Checks that ParseSuggestionReply turns the script the suggestion service sends back into the
 * UTF-8 strings of its "s" array, in order. The cases cover decoded escapes, dropped control and
 * direction characters, a closed array that counts even when the call is cut off, and an empty
 * result for any broken reply. They also cover a round trip through searchd::SuggestReply, a reply
 * cut at a zero byte, invalid bytes read as U+FFFD, and very large input.
 */
#include "app/domain/SuggestionReply.h"

#include <gtest/gtest.h>

#include "platform/text/CharsetConverter.h"
#include "searchd/SuggestReply.h"

namespace app::domain {
namespace {

using Items = std::vector<std::string>;

// The reply as the service sends it: the script text in GBK.
Items Parse(std::string_view utf8Reply) {
    // The test writes replies in UTF-8 and converts them to the "gb2312" charset, so the parser
    // sees the bytes the service would send while the expectations stay in UTF-8.
    return ParseSuggestionReply(platform::text::ConvertCharset(utf8Reply, "utf-8", "gb2312"));
}

TEST(SuggestionReply, ReadsTheSuggestionsInUtf8InOrder) {
    // The keyword in q is ignored; only the items of s come back, with inner spaces kept.
    EXPECT_EQ(Parse(R"(a({q:"刘德华",p:false,s:["刘德华","刘德华的老婆","刘德华 演唱会"]});)"),
              (Items{"刘德华", "刘德华的老婆", "刘德华 演唱会"}));
}

TEST(SuggestionReply, ReadsTheArrayAsStringLiterals) {
    struct Case {
        const char* reply;
        Items expected;
    };
    const Case cases[] = {
        {R"(a({q:"x",p:false,s:[]});)", {}},
        {R"(a({q:"x",p:false,s:["x"]});)", {"x"}},
        {R"(a({s:["a,b","c"]});)", {"a,b", "c"}},  // a comma inside a suggestion stays
        {R"(a({s:["say \"hi\"","a\\b","\\"]});)", {"say \"hi\"", "a\\b", "\\"}},
        {R"(a({s:["a\/b","\x","\'"]});)", {"a/b", "x", "'"}},
        {R"(a({s:["\u5218\u5FB7\u534e"]});)", {"刘德华"}},
        {R"(a({s:["\ud83d\ude00!","\ud83d","\uZZ"]});)", {"😀!", "\xEF\xBF\xBD", "uZZ"}},
        {R"(a({s:["a\nb","c\u0007d","e)"
         "\t"
         R"(f"]});)",
         {"ab", "cd", "ef"}},                                            // controls are dropped
        {R"(a({s:["a\u202Egpj","b\u2066c\u0085"]});)", {"agpj", "bc"}},  // and direction overrides
        {R"(a({s:["",""]});)", {"", ""}},
        {R"(a({s:["a",]});)", {"a"}},  // a final comma adds nothing
        {R"(a({s:[ "a" , "b" ]});)", {"a", "b"}},
        {R"(a({s:["a"]})", {"a"}},  // the array is complete even if the call is not
        // "s:[" inside another member's string is not the array.
        {R"(a({q:"s:[\"x\"]",p:false,s:["y"]});)", {"y"}},
        {R"(a({qs:["x"],s:["y"]});)", {"y"}},
        // GBK characters whose second byte is "[", "\" or "]".
        {R"(a({s:["乕乗乚","俔"]});)", {"乕乗乚", "俔"}},
    };
    // The reply goes into the failure message so a failing case can be identified.
    for (const Case& c : cases) {
        EXPECT_EQ(Parse(c.reply), c.expected) << c.reply;
    }
}

// Each reply here is cut inside the array or a string, has no s member, holds non-string items, or
// has a missing, doubled or leading comma, and each must give an empty list rather than a partial
// one.
TEST(SuggestionReply, ABrokenReplyGivesNoSuggestions) {
    const char* replies[] = {
        "",
        "a",
        "<html>502 Bad Gateway</html>",
        R"(a({q:"x",p:false});)",
        R"(a({q:"x",p:false,s:)",
        R"(a({s:[)",
        R"(a({s:["ab)",
        R"(a({s:["ab\)",
        R"(a({s:["ab\u12)",
        R"(a({s:["a","b")",
        R"(a({s:["a",)",
        R"(a({s:[1,2]});)",
        R"(a({s:["a" "b"]});)",
        R"(a({s:["a",,"b"]});)",
        R"(a({s:[,"a"]});)",
        R"(a({q:"unterminated,s:["x"]});)",
    };
    for (const char* reply : replies) {
        EXPECT_EQ(Parse(reply), Items{}) << reply;
    }
}

// The program reads back what the companion service writes, whatever the keyword and suggestions hold.
TEST(SuggestionReply, ReadsTheCompanionServicesReply) {
    // Both the keyword and the suggestions imitate the array's syntax, with commas, quotes,
    // backslashes and a fake closing "]});", plus GBK-sensitive characters and an empty item, so
    // that any quoting gap would change the result.
    const Items suggestions = {"天龙八部", "a,b", "say \"hi\"", "back\\slash", "s:[\"x\"]});", "乕乗乚", ""};
    const std::string reply =
        searchd::SuggestReply::Script("a", searchd::SuggestReply::Arguments("s:[\"k\"]", suggestions));
    // The script goes to the parser directly, without Parse's charset conversion.
    EXPECT_EQ(ParseSuggestionReply(reply), suggestions);
    // A tab the service writes into a suggestion is dropped when the reply is read.
    EXPECT_EQ(ParseSuggestionReply(
                  searchd::SuggestReply::Script("a", searchd::SuggestReply::Arguments("k", {"tab\there"}))),
              Items{"tabhere"});
}

TEST(SuggestionReply, TakesTheReplyUpToAZeroByte) {
    // The view is 16 bytes: the 14-byte script, a zero byte and "s". Everything from the zero byte
    // on is ignored.
    EXPECT_EQ(ParseSuggestionReply(std::string_view("a({s:[\"x\"]});\0s", 16)), Items{"x"});
    // The 15-byte view puts the zero byte inside the string, so after the cut the string never
    // closes and the reply is broken.
    EXPECT_EQ(ParseSuggestionReply(std::string_view("a({s:[\"x\0\"]});", 15)), Items{});
}

TEST(SuggestionReply, InvalidGbkBecomesReplacementCharacters) {
    // 0xFF cannot start a GBK character, so it is read as U+FFFD and the following "!" is kept.
    EXPECT_EQ(ParseSuggestionReply("a({s:[\"\xFF!\"]});"), Items{"\xEF\xBF\xBD!"});
}

TEST(SuggestionReply, ReadsAHugeReply) {
    std::string reply = "a({q:\"x\",p:false,s:[";
    for (int i = 0; i < 100000; ++i) {
        reply += "\"item " + std::to_string(i) + "\",";
    }
    reply += "\"last\"]});";
    const Items items = ParseSuggestionReply(reply);
    // 100000 generated items plus "last" make 100001.
    ASSERT_EQ(items.size(), 100001u);
    EXPECT_EQ(items[99999], "item 99999");
    EXPECT_EQ(items.back(), "last");
    // The 1 MiB of backslashes pair up as escaped backslashes, and the string never closes, so
    // nothing is returned.
    EXPECT_EQ(ParseSuggestionReply("a({s:[\"" + std::string(1 << 20, '\\')), Items{});
}

}  // namespace
}  // namespace app::domain
