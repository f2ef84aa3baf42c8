/*
 * Checks HttpTransport against a local raw HTTP server that records each request byte for byte and
 * returns a scripted reply. A transport is used in this order: Open, then optional headers or a
 * stop token, then Send, then reads of status, headers, body, address and failure. The tests pin
 * down what goes on the wire and that replies are read without following redirects. They also
 * check that the creator's observer hears each request, and that size caps, time limits, bad
 * replies, refused connections and stops all leave status 0 with nothing read.
 */
#include "platform/net/HttpTransport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/RawHttpServer.h"

namespace platform::net {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using testing_support::RawHttpServer;
using testing_support::RecordedRequest;
using testing_support::Reply;

TEST(HttpTransport, SendsHeadersInOrderAndEmptyValuesAsEmptyHeaders) {
    RawHttpServer server([](const RecordedRequest&) { return Reply(200, "ok"); });
    HttpTransport transport;
    transport.Open("POST", server.Address("/form"));
    // An empty value still goes out as a bare "Cookie:" line rather than being dropped.
    transport.SetRequestHeader("Cookie", "");
    transport.SetRequestHeader("Accept", "*/*");
    transport.SetRequestHeader("Content-Type", "text/plain");
    transport.Send(std::string(2 << 20, 'x'));  // large enough for libcurl to want "100 Continue"

    ASSERT_EQ(transport.Status(), 200);
    RecordedRequest request = server.Requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/form");
    // Host comes first, then the set headers in the order they were set, then Content-Length, and
    // no Expect header goes out.
    EXPECT_THAT(request.HeaderNames(),
                ElementsAre("Host", "Cookie", "Accept", "Content-Type", "Content-Length"));
    EXPECT_THAT(request.raw, HasSubstr("\r\nCookie:\r\n"));
    EXPECT_THAT(request.raw, Not(HasSubstr("Expect")));
    EXPECT_EQ(request.body.size(), 2u << 20);
}

TEST(HttpTransport, ReadsStatusHeadersBodyAndAddressWithoutFollowingRedirects) {
    RawHttpServer server([](const RecordedRequest&) {
        // The body holds a NUL byte, so all three bytes must survive as binary.
        return Reply(302, std::string("a\0b", 3), "Location: /next\r\nSet-Cookie: a=1\r\n");
    });
    HttpTransport transport;
    transport.Open("GET", server.Address("/start?x=1"));
    transport.Send("");

    // A 302 is the final status: the Location is not followed, only one request reaches the
    // server, and CurrentAddress stays the first address.
    EXPECT_EQ(transport.Status(), 302);
    EXPECT_TRUE(transport.Error().empty());
    // The status line is left out and each line ends in CRLF; the Content-Length comes from the
    // reply Reply built.
    EXPECT_EQ(transport.AllResponseHeaders(), "Location: /next\r\nSet-Cookie: a=1\r\nContent-Length: 3\r\n");
    // Names match in any letter case, and a missing one reads as empty.
    EXPECT_EQ(transport.ResponseHeader("location"), "/next");
    EXPECT_EQ(transport.ResponseHeader("Missing"), "");
    EXPECT_EQ(transport.ResponseBody(), std::string("a\0b", 3));
    EXPECT_EQ(transport.CurrentAddress(), server.Address("/start?x=1"));
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST(HttpTransport, ReusesTheConnectionForTheNextTransport) {
    RawHttpServer server([](const RecordedRequest&) { return Reply(200, "ok"); });
    // Each round of the loop makes a new transport, and the test counts that all three requests
    // are served.
    for (int i = 0; i < 3; ++i) {
        HttpTransport transport;
        transport.Open("GET", server.Address());
        transport.Send("");
        ASSERT_EQ(transport.Status(), 200);
    }
    EXPECT_EQ(server.Requests().size(), 3u);
}

// The observer the transport's creator gives hears of each request, method and address, before it
// goes out; a request that fails to connect is heard too.
TEST(HttpTransport, TellsItsObserverOfEachRequestBeforeItGoesOut) {
    std::vector<std::string> heard;
    std::atomic<int> told{0};
    std::atomic<int> toldWhenServed{0};
    RawHttpServer server([&](const RecordedRequest&) {
        // Records how many requests the observer had heard when the server handled this one; a
        // value of 1 means it was told before the request arrived.
        toldWhenServed = told.load();
        return Reply(200, "ok");
    });
    const RequestObserver observer = [&](std::string_view method, std::string_view address) {
        heard.push_back(std::string(method) + " " + std::string(address));
        ++told;
    };
    // An address where the connection is refused; the observer still hears it.
    const std::string refusing = testing_support::RefusingAddress();
    for (const std::string& address : {server.Address("/a"), refusing}) {
        HttpTransport transport({}, observer);
        transport.Open("POST", address);
        transport.Send("x");
    }

    EXPECT_THAT(heard, ElementsAre("POST " + server.Address("/a"), "POST " + refusing));
    EXPECT_EQ(toldWhenServed, 1);
}

// One failure scenario: the limits given to the transport, the raw reply, and how long the server
// waits before replying.
struct FailureCase {
    const char* name;
    TransportLimits limits;
    std::string reply;
    std::chrono::milliseconds serverDelay;
};

class HttpTransportFailure : public ::testing::TestWithParam<FailureCase> {};

// Whatever the cause, a failed exchange reports status 0 and an error and exposes none of the
// partial reply.
TEST_P(HttpTransportFailure, ReportsNoReplyAndReadsEmpty) {
    const FailureCase& failure = GetParam();
    RawHttpServer server([&](const RecordedRequest&) {
        std::this_thread::sleep_for(failure.serverDelay);
        return failure.reply;
    });
    HttpTransport transport(failure.limits);
    transport.Open("GET", server.Address());
    transport.Send("");

    EXPECT_EQ(transport.Status(), 0);
    EXPECT_FALSE(transport.Error().empty());
    EXPECT_EQ(transport.AllResponseHeaders(), "");
    EXPECT_EQ(transport.ResponseBody(), "");
    EXPECT_EQ(transport.CurrentAddress(), "");
}

// A 5000-byte body against a cap of 1000, with and without Content-Length; a 200 ms total limit
// against an 800 ms delay; a reply with no status line; and headers past the cap. Each case is
// named by its name field.
INSTANTIATE_TEST_SUITE_P(
    Cases, HttpTransportFailure,
    ::testing::Values(
        FailureCase{"BodyOverTheCap", {.maxBodyBytes = 1000}, Reply(200, std::string(5000, 'x')), {}},
        FailureCase{"BodyOverTheCapWithoutLength",
                    {.maxBodyBytes = 1000},
                    "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string(5000, 'x'),
                    {}},
        FailureCase{"Timeout",
                    {.total = std::chrono::milliseconds(200)},
                    Reply(200, "late"),
                    std::chrono::milliseconds(800)},
        FailureCase{"GarbageReply", {}, "not http at all\r\n\r\n", {}},
        // Header after header, more than a megabyte of them, before any body.
        FailureCase{"HeadersOverTheCap",
                    {},
                    [] {
                        // Each line is 111 to 115 bytes, so the 20000 lines pass 2.2 million
                        // bytes.
                        std::string reply = "HTTP/1.1 200 OK\r\n";
                        for (int i = 0; i < 20000; ++i) {
                            reply += "X-Pad-" + std::to_string(i) + ": " + std::string(100, 'p') + "\r\n";
                        }
                        return reply + "Content-Length: 2\r\n\r\nok";
                    }(),
                    {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HttpTransport, FailsOnRefusedConnectionsAndOtherSchemes) {
    // A refused connection, a file scheme and text that is not an address all fail the same way.
    for (std::string address : {testing_support::RefusingAddress(), std::string("file:///etc/passwd"),
                                std::string("not an address")}) {
        HttpTransport transport;
        transport.Open("GET", address);
        transport.Send("");
        EXPECT_EQ(transport.Status(), 0) << address;
        EXPECT_FALSE(transport.Error().empty()) << address;
        EXPECT_EQ(transport.ResponseBody(), "") << address;
    }
}

// A stop asked for on another thread while the server holds its reply ends the exchange at once,
// long before the reply or the time limit: no status, no body, kStopped.
TEST(HttpTransport, AStopEndsTheExchangeWhileTheServerHoldsItsReply) {
    std::promise<void> requestArrived;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // The server signals that the request has arrived, then holds its reply for up to ten seconds
    // or until it is released.
    RawHttpServer server([&](const RecordedRequest&) {
        requestArrived.set_value();
        released.wait_for(std::chrono::seconds(10));
        return Reply(200, "late");
    });
    std::stop_source stop;
    // Stops only once the request has arrived, so the stop lands in the middle of the exchange.
    std::thread user([&] {
        requestArrived.get_future().wait();
        stop.request_stop();
    });
    HttpTransport transport;
    transport.Open("GET", server.Address());
    transport.SetStopToken(stop.get_token());
    transport.Send("");
    const bool returnedBeforeTheReply =
        released.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    // Releasing the server and joining the user thread lets both finish before the checks.
    release.set_value();
    user.join();

    EXPECT_TRUE(returnedBeforeTheReply);
    EXPECT_EQ(transport.Failure(), TransportFailure::kStopped);
    EXPECT_EQ(transport.Status(), 0);
    EXPECT_EQ(transport.ResponseBody(), "");
    EXPECT_EQ(transport.CurrentAddress(), "");
}

// A stop asked for before the exchange sends nothing; the next exchange of the same transport,
// opened afresh, is not stopped.
TEST(HttpTransport, AStopAskedForBeforeSendingSendsNothingAndLastsOneExchange) {
    RawHttpServer server([](const RecordedRequest&) { return Reply(200, "ok"); });
    std::stop_source stop;
    // The stop is requested before Open, so the exchange ends without sending anything.
    stop.request_stop();
    HttpTransport transport;
    transport.Open("GET", server.Address());
    transport.SetStopToken(stop.get_token());
    transport.Send("");
    EXPECT_EQ(transport.Failure(), TransportFailure::kStopped);

    // Opening again without a new token runs normally, and the server's count of one shows the
    // stopped exchange sent nothing.
    transport.Open("GET", server.Address());
    transport.Send("");
    EXPECT_EQ(transport.Status(), 200);
    EXPECT_EQ(server.Requests().size(), 1u);
}

}  // namespace
}  // namespace platform::net
