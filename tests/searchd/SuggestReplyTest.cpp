/*
 * Tests that SuggestReply wraps the query and suggestions in a call to a named callback,
 * {q:...,p:false,s:[...]}, and returns the script encoded in GBK. Escaping happens before
 * conversion, and a callback that is not a plain name is replaced by "a".
 */
#include "searchd/SuggestReply.h"

#include <gtest/gtest.h>

#include "platform/text/CharsetConverter.h"

namespace searchd {
namespace {

// Turns a GBK script back into UTF-8 so expectations can be written as readable text.
std::string FromGbk(const std::string& bytes) {
    return platform::text::ConvertCharset(bytes, "gbk", "utf-8");
}

TEST(SuggestReply, ScriptTextInGbk) {
    const std::string script =
        SuggestReply::Script("a", SuggestReply::Arguments("流浪", {"流浪地球", "流浪者之歌"}));
    EXPECT_EQ(script, platform::text::ConvertCharset(
                          "a({q:\"流浪\",p:false,s:[\"流浪地球\",\"流浪者之歌\"]});", "utf-8", "gbk"));
    // Pins the first eleven raw bytes without going through ConvertCharset: six for the call's
    // opening, four for the two query characters and the closing quote.
    EXPECT_EQ(script.substr(0, 11), "a({q:\"\xC1\xF7\xC0\xCB\"");
}

TEST(SuggestReply, EscapesBeforeConvertingSoTrailBytesStay) {
    // "猜" is 0xB2 0xC2 and "乗" is 0x81 0x5C in GBK: its trail byte is a backslash and stays single.
    const std::string script = SuggestReply::Script("a", SuggestReply::Arguments("a\"b\\c\n", {"乗\"猜\\"}));
    EXPECT_EQ(FromGbk(script), "a({q:\"a\\\"b\\\\c\\u000a\",p:false,s:[\"乗\\\"猜\\\\\"]});");
    EXPECT_NE(script.find("\x81\x5C\\\""), std::string::npos);
}

TEST(SuggestReply, CallbackMustBeAnIdentifier) {
    // A callback that is not a plain name, or is empty, becomes "a"; letters, digits and an
    // underscore are kept.
    EXPECT_EQ(SuggestReply::Script("window.bad()", SuggestReply::Arguments("", {})),
              "a({q:\"\",p:false,s:[]});");
    EXPECT_EQ(SuggestReply::Script("", SuggestReply::Arguments("", {})), "a({q:\"\",p:false,s:[]});");
    EXPECT_EQ(SuggestReply::Script("jQuery_12", SuggestReply::Arguments("", {})),
              "jQuery_12({q:\"\",p:false,s:[]});");
}

}  // namespace
}  // namespace searchd
