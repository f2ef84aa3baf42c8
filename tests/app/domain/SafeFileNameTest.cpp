/*
 * Checks that SafeFileName turns any name into one plain file name. Path separators and reserved
 * characters become "_", and control, invisible and direction characters are removed. Invalid
 * UTF-8 becomes U+FFFD, leading dots and trailing dots or spaces are trimmed, and the length is
 * capped at kMaxSafeNameBytes on a whole character. A name left empty becomes the default name.
 */
#include "app/domain/SafeFileName.h"

#include <gtest/gtest.h>

#include "platform/text/Unicode.h"

namespace app::domain {
namespace {

TEST(SafeFileName, KeepsAnOrdinaryName) {
    for (const char* name : {"第01集.rmvb", "Friends S01E01 (720p).mkv", "a..b", "影"}) {
        EXPECT_EQ(SafeFileName(name), name);
    }
}

TEST(SafeFileName, MakesAHostileNameOnePlainName) {
    struct Case {
        std::string name;
        const char* expected;
    };
    const Case cases[] = {
        {"../../etc/passwd", "_.._etc_passwd"},
        {"/etc/passwd", "_etc_passwd"},
        {"..\\..\\boot.ini", "_.._boot.ini"},
        {"C:\\Windows", "C__Windows"},
        {"a<b>c:d\"e|f?g*h", "a_b_c_d_e_f_g_h"},
        {"..", "未命名"},
        {".", "未命名"},
        {"...", "未命名"},
        {" . . ", "未命名"},
        {"", "未命名"},
        {"/", "_"},
        {".bashrc", "bashrc"},
        {"name . .", "name"},
        {"a\x01\x1f\x7f"
         "b\r\nc\td",
         "abcd"},
        {std::string("a\0b", 3), "ab"},
        {"a\xC2\x85\xC2\x9B"
         "b",
         "ab"},                              // C1 controls
        {"\xE2\x80\xAEgpj.exe", "gpj.exe"},  // right-to-left override
        {"a\xE2\x80\x8B\xE2\x81\xA6\xEF\xBB\xBF"
         "b",
         "ab"},  // zero width, isolate, BOM
        {"a\xFF\xFE"
         "b",
         "a\xEF\xBF\xBD\xEF\xBF\xBD"
         "b"},  // invalid UTF-8
        {"\x01..\x02/", "_"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SafeFileName(c.name), c.expected) << c.name;
    }
}

TEST(SafeFileName, BoundsTheLengthAtAWholeCharacter) {
    std::string chinese;
    for (int i = 0; i < 300; ++i) {
        chinese += "影";
    }
    const std::string bounded = SafeFileName(chinese);
    // 67 characters would take 201 bytes and cross the cap, so the cut stops after 66 whole
    // characters instead of splitting one.
    EXPECT_EQ(bounded.size(), 198u);  // 66 characters of three bytes
    EXPECT_EQ(platform::text::ValidUtf8(bounded), bounded);

    EXPECT_EQ(SafeFileName(std::string(199, 'a') + "影"), std::string(199, 'a'));
    // After the cut, the trailing ". " is trimmed as well, which leaves the 199 letters.
    EXPECT_EQ(SafeFileName(std::string(199, 'a') + ". 影"), std::string(199, 'a'));
    EXPECT_EQ(SafeFileName(std::string(100000, 'x')).size(), kMaxSafeNameBytes);
    EXPECT_EQ(SafeFileName(std::string(100000, '.')), "未命名");
}

}  // namespace
}  // namespace app::domain
