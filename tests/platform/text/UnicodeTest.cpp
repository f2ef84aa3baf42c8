#include "platform/text/Unicode.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace platform::text {
namespace {

struct PrefixCase {
    std::string text;
    std::size_t maxBytes;
    std::string expected;
};

TEST(Utf8PrefixTest, CutsOnlyBetweenCharacters) {
    const std::string ying = "影";                 // three bytes
    const std::string emoji = "\xF0\x9F\x8E\xAC";  // four bytes
    const PrefixCase cases[] = {
        {"abc", 5, "abc"},
        {"abc", 3, "abc"},
        {"abcd", 3, "abc"},
        {"ab" + ying, 3, "ab"},
        {"ab" + ying, 4, "ab"},
        {"ab" + ying, 5, "ab" + ying},
        {ying + ying, 5, ying},
        {"a" + emoji + "b", 4, "a"},
        {"a" + emoji + "b", 5, "a" + emoji},
        {ying, 2, ""},
        // Stray continuation bytes are not a character to keep whole: the cut stays where it was.
        {"\x80\x80\x80\x80\x80", 4, "\x80\x80\x80\x80"},
    };
    for (const PrefixCase& c : cases) {
        EXPECT_EQ(Utf8Prefix(c.text, c.maxBytes), c.expected) << c.text << " / " << c.maxBytes;
    }
}

TEST(ValidUtf8Test, ReplacesEachUnusableByte) {
    const std::string fffd = "\xEF\xBF\xBD";
    const std::pair<std::string, std::string> cases[] = {
        {"西 a\n", "西 a\n"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
        {"\xFF\xFE", fffd + fffd},
        {"\xE8\xA5", fffd + fffd},             // a character cut short
        {"\xC0\xAF", fffd + fffd},             // an overlong "/"
        {"\xED\xA0\x80", fffd + fffd + fffd},  // a surrogate
        {"x\xE8\xA5\xBFy\x80", "x西y" + fffd},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ValidUtf8(text), expected) << text;
    }
}

// The service's worker threads all clean their keywords at once.
TEST(ValidUtf8Test, ServesManyThreadsAtOnce) {
    std::vector<std::thread> threads;
    std::vector<int> wrong(8, 0);
    for (int& count : wrong) {
        threads.emplace_back([&count] {
            for (int i = 0; i < 2000; ++i) {
                count += ValidUtf8("\xE8\xA5\xBF\xFF") != "西\xEF\xBF\xBD";
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(wrong, std::vector<int>(8, 0));
}

TEST(WithoutControlsOrOverridesTest, LeavesOutWhatChangesHowATextReadsOrRuns) {
    const std::string fffd = "\xEF\xBF\xBD";
    const std::pair<std::string, std::string> cases[] = {
        {"寒江兄弟 CD1.avi", "寒江兄弟 CD1.avi"},
        // C0 controls and DEL: a pasted newline would run what follows it in a terminal.
        {"qvod://1|H|a.rmvb|\nrm -rf ~", "qvod://1|H|a.rmvb|rm -rf ~"},
        {"a\nb\r\tc\x1B[2Jd\x7F", "abc[2Jd"},
        {std::string("a\0b", 3), "ab"},
        // C1 controls (U+0080 to U+009F), the next line among them.
        {"a\xC2\x80"
         "b\xC2\x85"
         "c\xC2\x9F",
         "abc"},
        {"\xC2\xA0", "\xC2\xA0"},  // a no-break space stays
        // Embeddings, overrides and isolates: U+202E shows "exe" as "gpj".
        {"photo\xE2\x80\xAEgpj.exe", "photogpj.exe"},
        {"\xE2\x80\xAA"
         "a\xE2\x80\xAB"
         "b\xE2\x80\xAC"
         "c\xE2\x80\xAD"
         "d",
         "abcd"},
        {"\xE2\x81\xA6"
         "a\xE2\x81\xA7"
         "b\xE2\x81\xA8"
         "c\xE2\x81\xA9",
         "abc"},
        // Their neighbours stay: the direction marks and the word joiner.
        {"\xE2\x80\x8F\xE2\x80\xAF\xE2\x81\xA0", "\xE2\x80\x8F\xE2\x80\xAF\xE2\x81\xA0"},
        // Each byte that is no UTF-8 becomes U+FFFD, an overlong newline too, so that bytes on
        // either side of a character left out never join into a new one.
        {"\xFF\xC0\x8A\xE2\x80", fffd + fffd + fffd + fffd + fffd},
        {"\xC2\x01\x85", fffd + fffd},
        {"a\xEF\xBF\xBD"
         "b",
         "a" + fffd + "b"},
        {"", ""},
    };
    std::string reused = "old text";
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(WithoutControlsOrOverrides(text), expected) << text;
        AssignWithoutControlsOrOverrides(reused, text);
        EXPECT_EQ(reused, expected) << text;
    }
}

}  // namespace
}  // namespace platform::text
