// The service against clients that misbehave: idle connections by the hundred, slow senders,
// truncated, oversized and malformed requests. Each gets a Fault or a 4xx status, and the service
// answers the next client.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <memory>
#include <thread>

#include "FixtureCatalogue.h"
#include "RawClient.h"

namespace searchd {
namespace {

using namespace std::chrono_literals;
using testing::RawClient;
using testing::RunningServer;
using testing::StatusOf;

// The request line and Host header that every posted case shares; callers add the rest of the head
// and the blank line that ends it.
const std::string kPost = "POST " + std::string(kServicePath) + " HTTP/1.1\r\nHost: x\r\n";

// Wraps an operation's element in a bare envelope with no namespaces, the shape in which the calls
// here are posted.
std::string Envelope(std::string_view call) {
    return "<Envelope><Body>" + std::string(call) + "</Body></Envelope>";
}

// Content-Length always matches the body, so the cases built with this fail on the body's content
// rather than its framing.
std::string Posted(std::string_view body) {
    return kPost + "Content-Type: text/xml\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
           std::string(body);
}

// Run after every bad case: a fresh client with two-second limits must still get 200 for a
// suggestion request.
void ExpectServing(int port) {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(2s);
    client.set_read_timeout(2s);
    const httplib::Result res = client.Get("/su?wd=star");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
}

// Asks for suggestions on a new connection. A client queued behind idle connections would wait
// until one of them is let go after the keep-alive time; a served one waits far less than half of it.
void ExpectNewClientServed(int port, std::chrono::seconds keepAlive) {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(keepAlive);
    client.set_read_timeout(keepAlive);
    const auto start = std::chrono::steady_clock::now();
    const httplib::Result res = client.Get("/su?wd=star");
    // Kept in microseconds so that short waits still show in the recorded property, which is
    // stored as an int.
    const auto waited =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    // With a keep-alive of 10 s the bound is 5 s, while a client queued behind idle connections
    // could wait the full 10.
    EXPECT_LT(waited, keepAlive / 2) << "the new client waited " << waited.count() / 1000 << " ms";
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    ::testing::Test::RecordProperty("new_client_us", static_cast<int>(waited.count()));
}

TEST(ConnectionTest, IdleConnectionsDoNotStarveANewClient) {
    constexpr std::chrono::seconds kKeepAlive = 10s;
    RunningServer server({.keepAliveTimeout = kKeepAlive});
    // 200 clients connect and say nothing.
    std::vector<std::unique_ptr<RawClient>> idle;
    for (int i = 0; i < 200; ++i) {
        // Each RawClient keeps its connection open until it is destroyed, so all 200 stay
        // connected for the whole test.
        idle.push_back(std::make_unique<RawClient>(server.Port()));
        ASSERT_TRUE(idle.back()->Connected());
    }
    ExpectNewClientServed(server.Port(), kKeepAlive);
    // Then half of them ask once and keep their connection open.
    for (size_t i = 0; i < idle.size(); i += 2) {
        // Only the even-indexed connections ask, 100 of them; the rest stay silent.
        ASSERT_TRUE(idle[i]->Send("GET /su?wd=a HTTP/1.1\r\nHost: x\r\n\r\n"));
        ASSERT_EQ(StatusOf(idle[i]->ReadReply(2s)), 200) << i;
    }
    ExpectNewClientServed(server.Port(), kKeepAlive);
    // The idle connections are still good for their next request.
    for (int i : {0, 101, 198}) {
        // Connections 0 and 198 have already had one reply; 101 has never sent anything.
        ASSERT_TRUE(idle[i]->Send("GET /su?wd=b HTTP/1.1\r\nHost: x\r\n\r\n"));
        EXPECT_EQ(StatusOf(idle[i]->ReadReply(2s)), 200) << i;
    }
}

TEST(ConnectionTest, ListensOnLoopbackOnlyUnlessToldOtherwise) {
    RunningServer loopback;
    EXPECT_TRUE(RawClient(loopback.Port(), "127.0.0.1").Connected());
    EXPECT_FALSE(RawClient(loopback.Port(), "127.0.0.2").Connected());
    RunningServer elsewhere({.keepAliveTimeout = 1s}, "127.0.0.2");
    EXPECT_TRUE(RawClient(elsewhere.Port(), "127.0.0.2").Connected());
    EXPECT_FALSE(RawClient(elsewhere.Port(), "127.0.0.1").Connected());
}

// One write of a slow client and how long it waits before the next write.
struct Piece {
    std::string bytes;
    std::chrono::milliseconds pauseAfter = 0ms;
};

struct BadInput {
    std::string name;
    std::vector<Piece> pieces;
    bool endSending;  // the client ends its side after the pieces
    int status;       // 500 always with a SOAP Fault
};

// Splits the bytes into one-byte writes, each followed by the pause. The 35-byte head dripped at
// 100 ms takes 3.5 s, past the two-second read limit, hence the expected 408.
std::vector<Piece> Drip(std::string_view bytes, std::chrono::milliseconds pause) {
    std::vector<Piece> pieces;
    for (char c : bytes) {
        pieces.push_back({std::string(1, c), pause});
    }
    return pieces;
}

// Each filler line takes 54 to 57 bytes, so the head grows to about 110 KB; the case expects 431.
std::string ManyHeaders() {
    std::string head = "GET /su?wd=a HTTP/1.1\r\nHost: x\r\n";
    for (int i = 0; i < 2000; ++i) {
        head += "X-Filler-" + std::to_string(i) + ": " + std::string(40, 'f') + "\r\n";
    }
    return head + "\r\n";
}

TEST(ConnectionTest, BadInputGetsAFaultOrAClientErrorAndTheNextClientIsServed) {
    // Requests must arrive whole within two seconds here.
    RunningServer server({.readTimeout = 2s, .keepAliveTimeout = 1s});
    const std::string search = Envelope("<searchvod><keyword>star</keyword></searchvod>");
    // Cases that announce 200 body bytes send only the first 30 of the 80-byte search envelope.
    // The server then either runs out its read time (408) or sees the client end its side early
    // (400).
    const BadInput cases[] = {
        {"body shorter than announced, client waits",
         {{kPost + "Content-Length: 200\r\n\r\n" + search.substr(0, 30)}},
         false,
         408},
        {"body shorter than announced, client done",
         {{kPost + "Content-Length: 200\r\n\r\n" + search.substr(0, 30)}},
         true,
         400},
        {"announced body over the limit", {{kPost + "Content-Length: 100000\r\n\r\n"}}, false, 413},
        {"chunked body over the limit",
         {{kPost + "Transfer-Encoding: chunked\r\n\r\n4e20\r\n" + std::string(20000, 'x') + "\r\n0\r\n\r\n"}},
         false,
         413},
        {"malformed XML", {{Posted("<Envelope><Body><searchvod><keyword>a</Body>")}}, false, 500},
        {"not XML at all", {{Posted(std::string("\x00\x01\xFF garbage", 11))}}, false, 500},
        {"unknown operation", {{Posted(Envelope("<dropall><keyword>a</keyword></dropall>"))}}, false, 500},
        {"operation with the wrong parameter",
         {{Posted(Envelope("<getbaidu><keyword>a</keyword></getbaidu>"))}},
         false,
         500},
        {"keyword that is not UTF-8",
         {{Posted(Envelope("<searchvod><keyword>\xB5\xD8\xC7\xF2 \xFF</keyword></searchvod>"))}},
         false,
         200},
        {"suggestion keyword that is not UTF-8",
         {{"GET /su?wd=%B5%D8%FF%00 HTTP/1.1\r\nHost: x\r\n\r\n"}},
         false,
         200},
        {"keyword of 8 KB",
         {{Posted(Envelope("<searchvod><keyword>" + std::string(7000, 'a') + "</keyword></searchvod>"))}},
         false,
         200},
        {"address of 20 KB",
         {{"GET /su?wd=" + std::string(20000, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n"}},
         false,
         414},
        {"address of 100 KB", {{"GET /su?wd=" + std::string(100000, 'a') + " HTTP/1.1\r\n\r\n"}}, false, 431},
        {"2000 header lines", {{ManyHeaders()}}, false, 431},
        {"slow sender within the time",
         {{"GET /su?wd=", 300ms}, {"star HTTP/1.1\r\n", 300ms}, {"Host: x\r\n\r\n"}},
         false,
         200},
        {"head that never ends", {{"GET /su?wd=star HTTP/1.1\r\nHost: x\r\n", 2500ms}}, false, 408},
        {"head dripping a byte at a time", Drip("GET /su?wd=star HTTP/1.1\r\nHost: x\r\n", 100ms), false,
         408},
    };
    for (const BadInput& c : cases) {
        // Each case opens its own connection, so one case's leftovers cannot reach the next.
        RawClient client(server.Port());
        for (const Piece& piece : c.pieces) {
            // The server may give up on a slow sender half-way; what it answered is checked below.
            if (!client.Send(piece.bytes)) {
                break;
            }
            // Zero for all pieces except those of the slow-sender cases.
            std::this_thread::sleep_for(piece.pauseAfter);
        }
        if (c.endSending) {
            // A half-close lets the server see the end of the stream at once instead of waiting
            // out its read timeout.
            client.EndSending();
        }
        // Three seconds outlast the server's two-second read timeout, so a 408 can arrive before
        // this read gives up.
        const std::string reply = client.ReadReply(3s);
        EXPECT_EQ(StatusOf(reply), c.status) << c.name << ": " << reply.substr(0, 200);
        // The other codes are bare HTTP statuses; only the 500 replies are checked for a fault
        // blaming the client.
        if (c.status == 500) {
            EXPECT_NE(reply.find("<faultcode>SOAP-ENV:Client</faultcode>"), std::string::npos) << c.name;
        }
        // Checked after each case, so a case that leaves the service unable to answer fails right
        // where it happens.
        ExpectServing(server.Port());
    }
}

}  // namespace
}  // namespace searchd
