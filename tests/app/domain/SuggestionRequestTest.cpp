/*
 * Checks that SuggestionAddress builds an http address for /su with the keyword percent-encoded in
 * wd and the fixed arguments p=3, cb=a and t=b. EncodeUriComponent leaves letters, digits and
 * -_.!~*'() as they are and percent-encodes every other UTF-8 byte in upper-case hex. Invalid
 * UTF-8 is sent as U+FFFD.
 */
#include "app/domain/SuggestionRequest.h"

#include <gtest/gtest.h>

namespace app::domain {
namespace {

TEST(SuggestionRequest, AsksForTheEncodedKeyword) {
    // The space is encoded as %20, not "+".
    EXPECT_EQ(SuggestionAddress("127.0.0.1:18086", "刘德华 演唱会"),
              "http://127.0.0.1:18086/"
              "su?wd=%E5%88%98%E5%BE%B7%E5%8D%8E%20%E6%BC%94%E5%94%B1%E4%BC%9A&p=3&cb=a&t=b");
    // An empty keyword still sends wd with an empty value.
    EXPECT_EQ(SuggestionAddress("h", ""), "http://h/su?wd=&p=3&cb=a&t=b");
}

TEST(SuggestionRequest, EncodesAsUriComponents) {
    struct Case {
        std::string text;
        const char* expected;
    };
    const Case cases[] = {
        {"AZaz09-_.!~*'()", "AZaz09-_.!~*'()"},
        {"&=?#/+,:;@$%[]", "%26%3D%3F%23%2F%2B%2C%3A%3B%40%24%25%5B%5D"},
        {"say \"hi\" \\", "say%20%22hi%22%20%5C"},  // a quotation mark encodes like anything else
        {"\r\n\x7F", "%0D%0A%7F"},
        {"a\xFF"
         "b",
         "a%EF%BF%BDb"},  // invalid UTF-8 is sent as the replacement character
        {"😀", "%F0%9F%98%80"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeUriComponent(c.text), c.expected) << c.text;
    }
}

}  // namespace
}  // namespace app::domain
