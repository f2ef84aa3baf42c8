/*
 * Feeds ReplyHeaders header lines one at a time, as a transfer library hands them over, and checks
 * the text it keeps and the values it reads. Add accepts lines until the stored text would pass
 * kMaxBytes. Text returns the final reply's header lines, each ending in CRLF, and Value looks one
 * up by name.
 */
#include "platform/net/ReplyHeaders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::net {
namespace {

// Adds every line and fails the test on any line that is refused.
ReplyHeaders Received(const std::vector<std::string>& lines) {
    ReplyHeaders headers;
    for (const std::string& line : lines) {
        EXPECT_TRUE(headers.Add(line)) << line;
    }
    return headers;
}

TEST(ReplyHeaders, KeepsTheFinalReplysHeaderLinesEndingInCrLf) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        const char* text;
    };
    // Status lines and the blank line ending a block are dropped, and every kept line is closed
    // with CRLF. A status line of any version and letter case discards the block before it.
    const Case cases[] = {
        {"as libcurl hands them over",
         {"HTTP/1.1 200 OK\r\n", "A: 1\r\n", "b:2\r\n", "\r\n"},
         "A: 1\r\nb:2\r\n"},
        {"bare line feeds and no line end at all", {"A: 1\n", "B: 2"}, "A: 1\r\nB: 2\r\n"},
        {"a new status line starts afresh",
         {"HTTP/1.1 100 Continue\r\n", "X: 0\r\n", "\r\n", "http/1.1 302 Found\r\n", "Location: /a\r\n",
          "\r\n", "HTTP/2 200\r\n", "Y: 1\r\n"},
         "Y: 1\r\n"},
        {"a carriage return inside a line stays in it", {"A: 1\r2\r\n"}, "A: 1\r2\r\n"},
        {"nothing", {}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Received(c.lines).Text(), c.text) << c.what;
    }
}

TEST(ReplyHeaders, ReadsTheFirstValueOfANameInAnyLetterCase) {
    // Value returns the value of the first line for a name in any letter case, with leading spaces
    // and tabs trimmed. Names must match whole, so "Set" finds nothing and "Locations" is a header
    // of its own.
    const ReplyHeaders headers = Received({"Set-Cookie: a=1\r\n", "Location:\t /next\r\n",
                                           "set-cookie: b=2\r\n", "Locations: x\r\n", "Empty:\r\n"});
    const std::pair<const char*, const char*> cases[] = {
        {"Set-Cookie", "a=1"}, {"SET-COOKIE", "a=1"}, {"location", "/next"}, {"Locations", "x"},
        {"Empty", ""},         {"Missing", ""},       {"Set", ""},           {"", ""},
    };
    for (const auto& [name, value] : cases) {
        EXPECT_EQ(headers.Value(name), value) << name;
    }
}

// A service sending header after header once grew the program without bound before any body came.
TEST(ReplyHeaders, RefusesToGrowPastItsBoundAndKeepsWhatCameBefore) {
    ReplyHeaders headers;
    // Each line is 7 + 1000 + 2 = 1009 bytes, so Add accepts kMaxBytes / 1009 lines, rounded down,
    // and refuses the next.
    const std::string line = "X-Pad: " + std::string(1000, 'p') + "\r\n";
    std::size_t taken = 0;
    while (headers.Add(line)) {
        ++taken;
        // Ends the loop if Add never refuses.
        ASSERT_LT(taken, ReplyHeaders::kMaxBytes);
    }
    EXPECT_EQ(taken, ReplyHeaders::kMaxBytes / (line.size()));
    EXPECT_LE(headers.Text().size(), ReplyHeaders::kMaxBytes);
    // The lines accepted before the refusal are still readable.
    EXPECT_EQ(headers.Value("X-Pad"), std::string(1000, 'p'));
}

}  // namespace
}  // namespace platform::net
