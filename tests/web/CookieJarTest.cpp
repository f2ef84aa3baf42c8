#include "web/CookieJar.h"

#include <gtest/gtest.h>

#include <string>

namespace web {
namespace {

constexpr char kService[] = "http://127.0.0.1:18086/searchService.dll/soap/IqvodsearchService";

struct JarCase {
    const char* what;
    const char* before;  // the headers of an earlier reply of the same host
    const char* headers;
    const char* expected;
};

class CookieJarUpdate : public ::testing::TestWithParam<JarCase> {};

TEST_P(CookieJarUpdate, GivesTheExpectedHeader) {
    const JarCase& c = GetParam();
    CookieJar jar;
    jar.Update(kService, c.before);
    jar.Update(kService, c.headers);
    EXPECT_EQ(jar.Header(kService), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CookieJarUpdate,
    ::testing::Values(
        JarCase{"two names append in header order", "",
                "Content-Type: text/html\r\nSet-Cookie: a=1; path=/\r\nSet-Cookie: b=2; HttpOnly\r\n",
                "a=1;b=2;"},
        JarCase{"a value without attributes runs to the line end", "", "Set-Cookie: a=1\r\n", "a=1;"},
        JarCase{"a known name changes in place", "Set-Cookie: a=1\r\nSet-Cookie: b=2\r\n",
                "Set-Cookie: a=9; path=/\r\n", "a=9;b=2;"},
        JarCase{"deleted removes the name", "Set-Cookie: a=1\r\nSet-Cookie: b=2\r\n",
                "Set-Cookie: a=deleted; expires=Thu, 01-Jan-1970 00:00:01 GMT\r\n", "b=2;"},
        JarCase{"deleted adds nothing for a new name", "Set-Cookie: b=2\r\n",
                "Set-Cookie: c=deleted; expires=Thu, 01-Jan-1970 00:00:01 GMT\r\n", "b=2;"},
        JarCase{"an empty value removes the name", "Set-Cookie: a=1\r\nSet-Cookie: b=2\r\n",
                "Set-Cookie: b=; path=/\r\n", "a=1;"},
        JarCase{"the name must match whole, not as a tail", "Set-Cookie: xa=5\r\n", "Set-Cookie: a=1\r\n",
                "xa=5;a=1;"},
        JarCase{"the name must match whole, not as a head", "Set-Cookie: ab=5\r\n", "Set-Cookie: a=1\r\n",
                "ab=5;a=1;"},
        JarCase{"a name after another entry is found", "Set-Cookie: xa=5\r\nSet-Cookie: a=1\r\n",
                "Set-Cookie: a=2\r\n", "xa=5;a=2;"},
        JarCase{"header names match in any letter case", "", "set-cookie: a=1\r\nSET-COOKIE:b=2\r\n",
                "a=1;b=2;"},
        JarCase{"a line without = is skipped, later ones still count", "",
                "Set-Cookie: broken\r\nSet-Cookie: =nameless\r\nSet-Cookie: a=1\r\n", "a=1;"},
        JarCase{"other headers mentioning cookies are ignored", "",
                "X-Set-Cookie: a=1\r\nCookie: b=2\r\nLink: <x>; rel=\"Set-Cookie: c=3\"\r\n", ""},
        JarCase{"no headers leave the jar alone", "Set-Cookie: a=1\r\n", "", "a=1;"},
        JarCase{"a bare line feed or other control in a cookie never reaches the jar", "Set-Cookie: a=1\r\n",
                "Set-Cookie: a=2\nX-Injected: 1\r\nSet-Cookie: b\x01=3\r\nSet-Cookie: c=4\x7F\r\n", "a=1;"},
        JarCase{"a name holding \";\" is no name", "", "Set-Cookie: x;admin=1\r\nSet-Cookie: c=1\r\n",
                "c=1;"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(CookieJar, ValueLooksUpWholeNames) {
    CookieJar jar;
    jar.Update(kService, "Set-Cookie: xa=5\r\nSet-Cookie: a=1\r\n");
    EXPECT_EQ(jar.Value(kService, "a"), "1");
    EXPECT_EQ(jar.Value(kService, "x"), "");
    EXPECT_EQ(CookieJar().Value(kService, "a"), "");
}

TEST(CookieJar, AHostIsItsSchemeNameAndPort) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://127.0.0.1:18086/searchService.dll/soap/x", "http://127.0.0.1:18086"},
        {"HTTP://Example.ORG/a?b#c", "http://example.org"},
        {"https://example.org:8443", "https://example.org:8443"},
        {"http://user:secret@example.org:81/x", "http://example.org:81"},
        {"http://example.org?q=/x", "http://example.org"},
        {"http://[::1]:8080/", "http://[::1]:8080"},
    };
    for (const auto& [address, host] : cases) {
        EXPECT_EQ(CookieHost(address), host) << address;
    }
}

// A cookie set by the service once went to every host of a redirect chain, together with the
// service's address as referer.
TEST(CookieJar, EachHostGetsOnlyItsOwnCookies) {
    CookieJar jar;
    jar.Update("http://127.0.0.1:18086/soap", "Set-Cookie: sid=42\r\n");
    jar.Update("http://127.0.0.1:18087/next", "Set-Cookie: other=1\r\nSet-Cookie: sid=7\r\n");
    EXPECT_EQ(jar.Header("http://127.0.0.1:18086/elsewhere"), "sid=42;");
    EXPECT_EQ(jar.Header("http://127.0.0.1:18087/"), "other=1;sid=7;");
    EXPECT_EQ(jar.Header("https://127.0.0.1:18086/"), "");
    EXPECT_EQ(jar.Header("http://localhost:18086/"), "");
    EXPECT_EQ(jar.Value("http://127.0.0.1:18087/", "sid"), "7");
    jar.Update("http://127.0.0.1:18087/", "Set-Cookie: sid=; path=/\r\n");
    EXPECT_EQ(jar.Header("http://127.0.0.1:18086/"), "sid=42;");
}

// 6 000 Set-Cookie headers once made a Cookie header of 108 KB, after which every request was
// refused with 431.
TEST(CookieJar, HoldsFiftyCookiesAndFourKilobytesAHostDroppingTheOldest) {
    const auto entry = [](int i) { return std::string("c").append(std::to_string(i)).append("=vvvvvvvvvv"); };
    CookieJar jar;
    std::string headers;
    for (int i = 0; i < 6000; ++i) {
        headers.append("Set-Cookie: ").append(entry(i)).append("\r\n");
    }
    jar.Update(kService, headers);
    std::string expected;
    for (int i = 6000 - static_cast<int>(CookieJar::kMaxCookies); i < 6000; ++i) {
        expected.append(entry(i)).append(";");
    }
    EXPECT_EQ(jar.Header(kService), expected);

    // Large values: as many of the newest as fit in 4 KiB.
    CookieJar large;
    for (int i = 0; i < 5; ++i) {
        large.Update(kService,
                     std::string("Set-Cookie: big").append(std::to_string(i)).append("=").append(1500, 'x'));
    }
    EXPECT_EQ(large.Header(kService),
              "big3=" + std::string(1500, 'x') + ";big4=" + std::string(1500, 'x') + ";");
    // One cookie that could never be sent is not kept, and takes its old value with it.
    large.Update(kService, "Set-Cookie: big4=" + std::string(5000, 'y') + "\r\n");
    EXPECT_EQ(large.Header(kService), "big3=" + std::string(1500, 'x') + ";");
    EXPECT_LE(large.Header(kService).size(), CookieJar::kMaxHeaderBytes);
}

TEST(CookieJar, TheOldestGoFirstWhicheverHostSetThem) {
    CookieJar jar;
    jar.Update("http://a.example/", "Set-Cookie: first=1\r\n");
    for (int i = 0; i < static_cast<int>(CookieJar::kMaxCookies); ++i) {
        jar.Update("http://b.example/", std::string("Set-Cookie: b").append(std::to_string(i)).append("=1"));
    }
    EXPECT_EQ(jar.Header("http://a.example/"), "");
    EXPECT_EQ(jar.Value("http://b.example/", "b0"), "1");
}

}  // namespace
}  // namespace web
