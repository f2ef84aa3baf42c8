#include "web/CookieJar.h"

#include <gtest/gtest.h>

namespace web {
namespace {

struct JarCase {
    const char* what;
    const char* jar;
    const char* headers;
    const char* expected;
};

class CookieJarUpdate : public ::testing::TestWithParam<JarCase> {};

TEST_P(CookieJarUpdate, GivesTheExpectedJar) {
    const JarCase& c = GetParam();
    EXPECT_EQ(UpdateCookieJar(c.jar, c.headers), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CookieJarUpdate,
    ::testing::Values(
        JarCase{"two names append in header order", "",
                "Content-Type: text/html\r\nSet-Cookie: a=1; path=/\r\nSet-Cookie: b=2; HttpOnly\r\n",
                "a=1;b=2;"},
        JarCase{"a value without attributes runs to the line end", "", "Set-Cookie: a=1\r\n", "a=1;"},
        JarCase{"a known name changes in place", "a=1;b=2;", "Set-Cookie: a=9; path=/\r\n", "a=9;b=2;"},
        JarCase{"deleted removes the name", "a=1;b=2;",
                "Set-Cookie: a=deleted; expires=Thu, 01-Jan-1970 00:00:01 GMT\r\n", "b=2;"},
        JarCase{"deleted adds nothing for a new name", "b=2;",
                "Set-Cookie: c=deleted; expires=Thu, 01-Jan-1970 00:00:01 GMT\r\n", "b=2;"},
        JarCase{"an empty value removes the name", "a=1;b=2;", "Set-Cookie: b=; path=/\r\n", "a=1;"},
        JarCase{"the name must match whole, not as a tail", "xa=5;", "Set-Cookie: a=1\r\n", "xa=5;a=1;"},
        JarCase{"the name must match whole, not as a head", "ab=5;", "Set-Cookie: a=1\r\n", "ab=5;a=1;"},
        JarCase{"a name after another entry is found", "xa=5;a=1;", "Set-Cookie: a=2\r\n", "xa=5;a=2;"},
        JarCase{"header names match in any letter case", "", "set-cookie: a=1\r\nSET-COOKIE:b=2\r\n",
                "a=1;b=2;"},
        JarCase{"a line without = is skipped, later ones still count", "",
                "Set-Cookie: broken\r\nSet-Cookie: =nameless\r\nSet-Cookie: a=1\r\n", "a=1;"},
        JarCase{"other headers mentioning cookies are ignored", "",
                "X-Set-Cookie: a=1\r\nCookie: b=2\r\nLink: <x>; rel=\"Set-Cookie: c=3\"\r\n", ""},
        JarCase{"no headers leave the jar alone", "a=1;", "", "a=1;"},
        JarCase{"a bare line feed or other control in a cookie never reaches the jar", "a=1;",
                "Set-Cookie: a=2\nX-Injected: 1\r\nSet-Cookie: b\x01=3\r\nSet-Cookie: c=4\x7F\r\n", "a=1;"},
        JarCase{"a name holding \";\" is no name", "", "Set-Cookie: x;admin=1\r\nSet-Cookie: c=1\r\n",
                "c=1;"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(CookieJar, ValueLooksUpWholeNames) {
    EXPECT_EQ(CookieValue("xa=5;a=1;", "a"), "1");
    EXPECT_EQ(CookieValue("xa=5;", "a"), "");
    EXPECT_EQ(CookieValue("", "a"), "");
}

}  // namespace
}  // namespace web
