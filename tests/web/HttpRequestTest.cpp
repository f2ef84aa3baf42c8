#include "web/HttpRequest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/RawHttpServer.h"

namespace web {
namespace {

using ::testing::ElementsAre;
using testing_support::RawHttpServer;
using testing_support::RecordedRequest;
using testing_support::Reply;

constexpr const char* kDesktopAgent =
    "Mozilla/4.0 (compatible; MSIE 7.0; Windows NT 5.1; Trident/4.0; SE 2.X MetaSr 1.0)";

// Our headers in the order received, leaving out those libcurl itself adds.
std::vector<std::pair<std::string, std::string>> OwnHeaders(const RecordedRequest& request) {
    std::vector<std::pair<std::string, std::string>> own;
    for (const auto& header : request.headers) {
        if (header.first != "Host" && header.first != "Content-Length") {
            own.push_back(header);
        }
    }
    return own;
}

using Headers = std::vector<std::pair<std::string, std::string>>;

TEST(HttpRequest, FormPostSendsTheBrowserHeadersInOrder) {
    RawHttpServer server([](const RecordedRequest&) { return Reply(200, "reply"); });
    HttpRequest request;
    EXPECT_EQ(request.PostFormText(server.Address("/soap"), "<body/>"), "reply");

    RecordedRequest received = server.Requests().at(0);
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.body, "<body/>");
    EXPECT_EQ(OwnHeaders(received), (Headers{{"Cookie", ""},
                                             {"Accept", "*/*"},
                                             {"Referer", ""},
                                             {"Accept-Language", "zh-CN"},
                                             {"Content-Type", "application/x-www-form-urlencoded"},
                                             {"User-Agent", kDesktopAgent}}));
    EXPECT_EQ(request.LastStatus(), 200);
}

TEST(HttpRequest, GetSendsNoContentTypeAndTheMobileAgentWhenAsked) {
    RawHttpServer server([](const RecordedRequest&) { return Reply(200, ""); });
    HttpRequest request;
    request.GetBytes(server.Address("/page"),
                     {.referer = "http://example.test/", .cookie = "k=v", .mobile = true});

    RecordedRequest received = server.Requests().at(0);
    EXPECT_EQ(received.method, "GET");
    EXPECT_EQ(OwnHeaders(received), (Headers{{"Cookie", "k=v"},
                                             {"Accept", "*/*"},
                                             {"Referer", "http://example.test/"},
                                             {"Accept-Language", "zh-CN"},
                                             {"User-Agent", "Mot-E680G  (Linux      5.1; U; zh-cn)"}}));
}

TEST(HttpRequest, KeepsCookiesAndTheRefererChainAcrossRequests) {
    RawHttpServer server([](const RecordedRequest& received) {
        if (received.target == "/login") {
            return Reply(200, "", "Set-Cookie: sid=42; path=/\r\nSet-Cookie: lang=zh\r\n");
        }
        return Reply(200, "", "Set-Cookie: sid=deleted; expires=Thu, 01-Jan-1970 00:00:01 GMT\r\n");
    });
    HttpRequest request;
    request.GetText(server.Address("/login"));
    request.GetText(server.Address("/logout"));
    request.GetText(server.Address("/after"));

    auto received = server.Requests();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].Header("Referer"), "");
    EXPECT_EQ(received[1].Header("Cookie"), "sid=42;lang=zh;");
    EXPECT_EQ(received[1].Header("Referer"), server.Address("/login"));
    EXPECT_EQ(received[2].Header("Cookie"), "lang=zh;");
    EXPECT_EQ(received[2].Header("Referer"), server.Address("/logout"));
    EXPECT_EQ(request.Holder().AllCookies(), "lang=zh;");
}

TEST(HttpRequest, FollowsRelativeRootedAndAbsoluteRedirectsWithGets) {
    RawHttpServer other([](const RecordedRequest&) { return Reply(200, "arrived"); });
    RawHttpServer server([&](const RecordedRequest& received) {
        if (received.target == "/a/b/start") {
            return Reply(302, "", "Location: next\r\nSet-Cookie: step=1\r\n");
        }
        if (received.target == "/a/b/next") {
            return Reply(301, "", "Location: /rooted?q=1\r\n");
        }
        return Reply(303, "", "Location: " + other.Address("/final") + "\r\n");
    });
    HttpRequest request;
    EXPECT_EQ(request.PostFormText(server.Address("/a/b/start"), "form", {.cookie = "given=1"}), "arrived");

    auto hops = server.Requests();
    ASSERT_EQ(hops.size(), 3u);
    EXPECT_EQ(hops[0].method, "POST");
    EXPECT_EQ(hops[0].Header("Cookie"), "given=1");
    EXPECT_EQ(hops[1].method, "GET");
    EXPECT_EQ(hops[1].target, "/a/b/next");
    EXPECT_EQ(hops[1].body, "");
    EXPECT_EQ(hops[1].Header("Cookie"), "step=1;");  // the jar, not the given cookie
    EXPECT_EQ(hops[1].Header("Referer"), server.Address("/a/b/start"));
    EXPECT_EQ(hops[1].Header("Content-Type"), "");
    EXPECT_EQ(hops[2].target, "/rooted?q=1");
    EXPECT_EQ(hops[2].Header("Referer"), server.Address("/a/b/next"));
    auto last = other.Requests().at(0);
    EXPECT_EQ(last.Header("Referer"), server.Address("/rooted?q=1"));
    // The jar's cookies stay with the host that set them: the other host of the chain gets none.
    EXPECT_EQ(last.Header("Cookie"), "");
    EXPECT_EQ(request.LastAddress(), other.Address("/final"));
}

TEST(HttpRequest, GivesUpAfterTenRedirects) {
    RawHttpServer server([](const RecordedRequest&) { return Reply(302, "loop", "Location: /again\r\n"); });
    HttpRequest request;
    EXPECT_EQ(request.GetText(server.Address("/again")), "");
    EXPECT_EQ(request.LastStatus(), 0);
    EXPECT_EQ(server.Requests().size(), 11u);
}

TEST(HttpRequest, TextResultsConvertFromTheGivenCharsetAndStopAtAZeroByte) {
    RawHttpServer server([](const RecordedRequest& received) {
        if (received.target == "/gbk") {
            return Reply(200, "\xD3\xB0\xCA\xD3");
        }
        return Reply(200, std::string("before\0after", 12));
    });
    HttpRequest request;
    EXPECT_EQ(request.GetText(server.Address("/gbk"), {.charset = "gb2312"}), "影视");
    EXPECT_EQ(request.GetText(server.Address("/gbk")), "\xD3\xB0\xCA\xD3");  // own charset: unchanged
    EXPECT_EQ(request.GetText(server.Address("/zero")), "before");
    EXPECT_EQ(request.GetBytes(server.Address("/zero")), std::string("before\0after", 12));
}

TEST(HttpRequest, MultipartPostSendsTheBodyByteForByte) {
    RawHttpServer server([](const RecordedRequest&) { return Reply(200, "stored"); });
    HttpRequest request;
    std::vector<FilePart> files = {{"cover.jpg", std::string("\xFF\xD8\0\x01", 4), "upload"},
                                   {"notes", "plain", "extra"}};
    std::vector<FieldPart> fields = {{"title", "流浪地球"}};
    EXPECT_EQ(request.PostMultipart(server.Address("/up"), files, fields), "stored");

    const std::string boundary = "-----------------------------7dc2421de0480";
    const std::string expected =
        boundary +
        "\r\nContent-Disposition: form-data; name=\"upload\"; filename=\"cover.jpg\"\r\n"
        "Content-Type: image/jpeg\r\n\r\n" +
        std::string("\xFF\xD8\0\x01", 4) + "\r\n" + boundary +
        "\r\nContent-Disposition: form-data; name=\"extra\"; filename=\"notes\"\r\n"
        "Content-Type: text/plain\r\n\r\nplain\r\n" +
        boundary + "\r\nContent-Disposition: form-data; name=\"title\"\r\n\r\n流浪地球\r\n" + boundary + "--";
    RecordedRequest received = server.Requests().at(0);
    EXPECT_EQ(received.body, expected);
    EXPECT_EQ(received.Header("Content-Type"),
              "multipart/form-data; boundary=---------------------------7dc2421de0480");
}

TEST(HttpRequest, ResolveRedirect) {
    struct Case {
        const char* base;
        const char* location;
        const char* resolved;
        const char* baseAfter;
    };
    const Case cases[] = {
        {"http://h/a/b", "http://other/x", "http://other/x", "http://h/a/b"},
        {"http://h/a/b", "https://secure/x", "https://secure/x", "http://h/a/b"},
        {"https://h/a/b", "//cdn/x", "https://cdn/x", "https://h/a/b"},
        {"http://h/a/b", "c", "http://h/a/c", "http://h/a/b"},
        {"http://h/a/b", "/c", "http://h/c", "http://h/a/b"},
        {"http://h", "c", "http://h/c", "http://h/"},
        {"http://h", "/c", "http://h/c", "http://h/"},
        {"https://h", "/c", "https://h/c", "https://h/"},
        {"https://h/a/b", "/c", "https://h/c", "https://h/a/b"},
    };
    for (const Case& c : cases) {
        std::string base = c.base;
        EXPECT_EQ(HttpRequest::ResolveRedirect(base, c.location), c.resolved)
            << c.base << " + " << c.location;
        EXPECT_EQ(base, c.baseAfter) << c.base << " + " << c.location;
    }
}

TEST(HttpRequest, TransportFailureGivesAnEmptyResultAndStatusZero) {
    HttpRequest request;
    EXPECT_EQ(request.PostFormText(testing_support::RefusingAddress(), "x"), "");
    EXPECT_EQ(request.LastStatus(), 0);
    EXPECT_EQ(request.LastAddress(), "");
}

// The limits the object was made with hold for each of its requests.
TEST(HttpRequest, KeepsWithinTheLimitsItWasGiven) {
    RawHttpServer server([](const RecordedRequest&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        return Reply(200, "late");
    });
    HttpRequest request({}, {.total = std::chrono::milliseconds(100)});
    EXPECT_EQ(request.GetText(server.Address()), "");
    EXPECT_EQ(request.LastFailure(), platform::net::TransportFailure::kTimeout);
}

// A chain of redirects has one time limit, not one per exchange: a service that answers every hop
// just within the limit cannot stretch the request past it. The next request has its own limit.
TEST(HttpRequest, OneTimeLimitHoldsForTheWholeRedirectChain) {
    constexpr int kLastHop = 6;
    RawHttpServer server([&](const RecordedRequest& request) {
        const int hop = std::stoi(request.target.substr(std::string("/hop/").size()));
        if (hop == kLastHop) {
            return Reply(200, "end");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        return Reply(302, "", "Location: /hop/" + std::to_string(hop + 1) + "\r\n");
    });
    HttpRequest request({}, {.total = std::chrono::milliseconds(500)});
    EXPECT_EQ(request.GetText(server.Address("/hop/0")), "");
    EXPECT_EQ(request.LastFailure(), platform::net::TransportFailure::kTimeout);
    EXPECT_EQ(request.LastStatus(), 0);
    const std::vector<RecordedRequest> hops = server.Requests();
    ASSERT_FALSE(hops.empty());
    EXPECT_LT(hops.size(), 5u);  // 150 ms a hop: the limit ends the chain within its fourth hop
    EXPECT_NE(hops.back().target, "/hop/" + std::to_string(kLastHop));

    EXPECT_EQ(request.GetText(server.Address("/hop/4")), "end");
    EXPECT_EQ(request.LastFailure(), platform::net::TransportFailure::kNone);
}

// A stop asked for while a hop is answered ends the chain there: the next hop is never asked for.
TEST(HttpRequest, AStopEndsTheChainWhereItIs) {
    std::stop_source stop;
    RawHttpServer server([&](const RecordedRequest&) {
        stop.request_stop();
        return Reply(302, "", "Location: /next\r\n");
    });
    HttpRequest request;
    EXPECT_EQ(request.GetText(server.Address("/first"), {.stop = stop.get_token()}), "");
    EXPECT_EQ(request.LastFailure(), platform::net::TransportFailure::kStopped);
    EXPECT_EQ(request.LastStatus(), 0);
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].target, "/first");
}

}  // namespace
}  // namespace web
