/*
 * Runs an in-process search server on the fixture catalogue and checks its HTTP face from outside:
 * SOAP operations and their faults, body and header limits, malformed requests, the GBK suggestion
 * route and its callback name, cached replies, the static pages, the online play page, and many
 * clients at once. Most tests go through an httplib client on the server's port. RawExchange and
 * RawClient send bytes httplib would refuse to write. Call builds each SOAP request, and Returned
 * cuts the result string back out of the reply.
 */
#include "searchd/SearchServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>

#include "FixtureCatalogue.h"
#include "RawClient.h"
#include "platform/text/CharsetConverter.h"

namespace searchd {
namespace {

using testing::RunningServer;

// The request head shared by every call; replies must open with the same XML declaration and
// SOAP-ENV:Envelope element.
constexpr const char* kEnvelope =
    "<?xml version=\"1.0\"?>\r\n<SOAP-ENV:Envelope "
    "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><SOAP-ENV:Body>";

// The value is pasted in unescaped, so callers pass markup already escaped, as in "Tom &amp;
// Jerry". For example, Call("getbaidu", "index", "12") yields the head, then
// <NS1:getbaidu><index>12</index></NS1:getbaidu>, then the closing tags.
std::string Call(std::string_view operation, std::string_view parameter, std::string_view value) {
    return std::string(kEnvelope) + "<NS1:" + std::string(operation) + "><" + std::string(parameter) + ">" +
           std::string(value) + "</" + std::string(parameter) + "></NS1:" + std::string(operation) +
           "></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

// The result string between the reply's return tags.
std::string Returned(const std::string& reply) {
    // The start tag is 30 bytes, so for a reply holding <return xsi:type="xsd:string">ab</return>
    // at offset 0, from is 0, to is 32, and the cut is 2 bytes, "ab".
    const std::string start = "<return xsi:type=\"xsd:string\">";
    const size_t from = reply.find(start);
    const size_t to = reply.find("</return>");
    // A missing tag gives "<no result>", so an empty result that is present ("") stays
    // distinguishable from a reply with no return at all.
    if (from == std::string::npos || to == std::string::npos) {
        return "<no result>";
    }
    return reply.substr(from + start.size(), to - from - start.size());
}

// Sends raw bytes on a new connection and returns whatever comes back until the server closes. The
// sending side is ended after the bytes, except for a request that asks to close the connection.
std::string RawExchange(int port, const std::string& bytes) {
    testing::RawClient client(port);
    if (!client.Send(bytes)) {
        return {};
    }
    // Otherwise half-closing tells the server no further request follows, so ReadToEnd can reach
    // the end after one reply.
    if (bytes.find("Connection: close") == std::string::npos) {
        client.EndSending();
    }
    return client.ReadToEnd();
}

// server_ is declared before client_, so members initialise in that order and Port() is ready when
// the client is built.
class ServerTest : public ::testing::Test {
  protected:
    // Sends XML under a form content type; RefusesOversizedBodies shows text/xml is handled the
    // same way.
    httplib::Result Post(const std::string& body) {
        return client_.Post(std::string(kServicePath), body, "application/x-www-form-urlencoded");
    }

    RunningServer server_;
    httplib::Client client_{"127.0.0.1", server_.Port()};
};

TEST_F(ServerTest, AnswersEachOperation) {
    struct Case {
        std::string operation, parameter, value, result;
    };
    // Bad indexes (" 13 " trimmed aside, then "12abc", empty, negative, or past any integer) all
    // give an empty result with status 200 rather than a fault, as do unknown codes and titles
    // without Baidu Player links.
    const Case cases[] = {
        {"searchvod", "keyword", "地球", "12$$流浪地球$RU$2019\r\n18$$大地球$RU$2001"},
        {"searchbaidu", "keyword", "脉动", "14$$地球脉动$RU$2006"},
        {"searchvod", "keyword", "Tom &amp; Jerry", "15$$Tom &amp; Jerry$RU$1990"},
        {"searchvod", "keyword", "", ""},
        {"getvodandzhuyan", "index", "12",
         std::string(testing::kWanderingEarthLinks) + "&lt;zy&gt;吴京 / 屈楚萧"},
        {"getvodandzhuyan", "index", " 13 ",
         "qvod://900000000|" + std::string(40, 'B') + "|The Wandering Earth.mkv|&lt;zy&gt;Wu Jing"},
        {"getbaidu", "index", "12", "bdhd://734003200|" + std::string(40, 'A') + "|流浪地球 高清版.mkv|"},
        {"getbaidu", "index", "13", ""},  // no Baidu Player links
        {"getvodandzhuyan", "index", "999", ""},
        {"getvodandzhuyan", "index", "12abc", ""},
        {"getbaidu", "index", "", ""},
        {"getbaidu", "index", "-14", ""},
        {"getbaidu", "index", "99999999999999999999999", ""},
    };
    for (const Case& c : cases) {
        const httplib::Result res = Post(Call(c.operation, c.parameter, c.value));
        ASSERT_TRUE(res) << c.operation << " " << c.value;
        EXPECT_EQ(res->status, 200);
        EXPECT_EQ(res->get_header_value("Content-Type"), "text/xml; charset=utf-8");
        EXPECT_EQ(Returned(res->body), c.result) << c.operation << " " << c.value;
        EXPECT_TRUE(res->body.starts_with("<?xml version=\"1.0\"?>\r\n<SOAP-ENV:Envelope "));
        EXPECT_TRUE(res->body.ends_with("Response></SOAP-ENV:Body></SOAP-ENV:Envelope>"));
    }
}

TEST_F(ServerTest, MalformedRequestGetsAFaultAndTheServerKeepsServing) {
    // The second body is built with an explicit length of 4 so its zero byte is kept. Also
    // covered: an unknown operation, searchvod given "index" instead of "keyword", and an empty
    // body. Each must be a SOAP client fault with status 500.
    for (std::string body :
         {std::string("<x"), std::string("\xFF\xFE\x00<", 4), Call("dropall", "keyword", "a"),
          Call("searchvod", "index", "1"), std::string()}) {
        const httplib::Result res = Post(body);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 500);
        EXPECT_NE(res->body.find("<SOAP-ENV:Fault><faultcode>SOAP-ENV:Client</faultcode>"), std::string::npos)
            << res->body;
    }
    // After the faults, a normal call must still be answered.
    const httplib::Result res = Post(Call("searchbaidu", "keyword", "star 12"));
    ASSERT_TRUE(res);
    EXPECT_EQ(Returned(res->body), "112$$Star 12$RU$2000");
}

TEST_F(ServerTest, RefusesOversizedBodies) {
    // The keyword alone is maxBodyBytes long, so wrapped in the envelope the body is past the
    // limit for either content type.
    const std::string keyword(ServerSettings().maxBodyBytes, 'a');
    for (const char* type : {"application/x-www-form-urlencoded", "text/xml"}) {
        const httplib::Result res =
            client_.Post(std::string(kServicePath), Call("searchvod", "keyword", keyword), type);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 413) << type;
    }
    // A body just under the limit is read.
    const std::string call = Call("searchvod", "keyword", "");
    // Padding is maxBodyBytes minus the empty call's size, so the padded body is exactly
    // maxBodyBytes. For example, with a 1000-byte limit and a 250-byte call, 750 spaces give a
    // 1000-byte body, which must still be read.
    const std::string padded =
        Call("searchvod", "keyword", std::string(ServerSettings().maxBodyBytes - call.size(), ' '));
    const httplib::Result res = Post(padded);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
}

TEST_F(ServerTest, BrokenHttpIsRefusedWithoutHarm) {
    const struct {
        const char* what;
        std::string request;
        int status;
    } cases[] = {
        {"not HTTP", "GARBAGE\r\n\r\n", 400},
        {"a Content-Length past every limit",
         "POST " + std::string(kServicePath) +
             " HTTP/1.1\r\nHost: x\r\nContent-Length: 99999999999999999999\r\n\r\n",
         413},
        {"broken escapes in the query",
         "GET /su?wd=%ZZ%&&=&wd HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", 200},
        {"a zero byte in the target", std::string("GET /\0 HTTP/1.1\r\n\r\n", 20), 400},
    };
    for (const auto& c : cases) {
        const std::string reply = RawExchange(server_.Port(), c.request);
        EXPECT_EQ(testing::StatusOf(reply), c.status) << c.what << ": " << reply.substr(0, 200);
    }
    // After the malformed requests, the server must still serve an ordinary request.
    const httplib::Result res = client_.Get("/su?wd=star");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
}

TEST_F(ServerTest, SuggestionReplyInGbkParsesBackToTheTitles) {
    // wd is 地球 percent-encoded as UTF-8; the reply comes back in GBK and is converted to UTF-8
    // before being checked.
    const httplib::Result res = client_.Get("/su?wd=%E5%9C%B0%E7%90%83&p=3&cb=a&t=b");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->get_header_value("Content-Type"), "text/javascript; charset=gbk");
    // Cut and split as the program does.
    const std::string text = platform::text::ConvertCharset(res->body, "gbk", "utf-8");
    // The titles sit between "s:[" and "]});", quoted and comma-separated; removing the quotes
    // leaves a plain list whose order is checked too.
    const size_t from = text.find("s:[") + 3;
    std::string list = text.substr(from, text.find("]});", from) - from);
    std::erase(list, '"');
    EXPECT_EQ(list, "地球脉动,流浪地球,大地球");
    EXPECT_TRUE(text.starts_with("a({q:\"地球\",p:false,"));
}

// Replies come from the cache after the first time; a cached suggestion list still calls the
// function each request names.
TEST_F(ServerTest, CachedRepliesAreTheRepliesForEachRequest) {
    const std::string search = Call("searchvod", "keyword", "地球");
    const httplib::Result first = Post(search);
    const httplib::Result again = Post(search);
    ASSERT_TRUE(first && again);
    EXPECT_EQ(again->body, first->body);
    // The same keyword for the other player is another reply.
    const std::string baidu = Returned(Post(Call("searchbaidu", "keyword", "地球"))->body);
    EXPECT_NE(baidu.find("14$$地球脉动$RU$2006"), std::string::npos) << baidu;
    EXPECT_EQ(Returned(first->body).find("14$$"), std::string::npos);
    const httplib::Result named = client_.Get("/su?wd=star&cb=first");
    const httplib::Result renamed = client_.Get("/su?wd=star&cb=second");
    const httplib::Result unnamed = client_.Get("/su?wd=star&cb=a.b");
    ASSERT_TRUE(named && renamed && unnamed);
    EXPECT_TRUE(named->body.starts_with("first({q:\"star\""));
    // substr(5) drops the 5 bytes of "first", so the cached list must come back under each
    // request's own callback name.
    EXPECT_EQ(renamed->body, "second" + named->body.substr(5));
    // A callback name with a dot is not used; the reply falls back to "a", the name the
    // odd-keyword test expects too.
    EXPECT_EQ(unnamed->body, "a" + named->body.substr(5));
}

TEST_F(ServerTest, SuggestionsSurviveOddKeywords) {
    // The keywords are invalid UTF-8, absent, empty, a quote, backslash and newline, and a zero
    // byte. The callback ";alert(1)" must likewise be replaced by "a", and every reply keeps its
    // "a({q:\"" … "]});" frame.
    for (const char* query :
         {"/su?wd=%FF%FE", "/su", "/su?wd=", "/su?wd=%22%5C%0A&cb=%3Balert(1)", "/su?wd=%00a"}) {
        const httplib::Result res = client_.Get(query);
        ASSERT_TRUE(res) << query;
        EXPECT_EQ(res->status, 200) << query;
        EXPECT_TRUE(res->body.starts_with("a({q:\"")) << query << ": " << res->body;
        EXPECT_TRUE(res->body.ends_with("]});")) << query;
    }
}

TEST_F(ServerTest, ServesThePages) {
    // A doubled leading slash must reach the same page as a single one.
    for (const char* path : {"//Software/Search/1.html", "/Software/Search/1.html", "/", "/microblog.html"}) {
        const httplib::Result res = client_.Get(path);
        ASSERT_TRUE(res) << path;
        EXPECT_EQ(res->status, 200) << path;
        EXPECT_EQ(res->get_header_value("Content-Type"), "text/html; charset=utf-8");
        EXPECT_NE(res->body.find("霁桐"), std::string::npos) << path;
    }
    EXPECT_EQ(client_.Get("/no/such/page")->status, 404);
}

TEST_F(ServerTest, OnlinePlayPageShowsTheDecodedLinkFields) {
    // The program encodes the file name over its GBK bytes: "流浪 <1>.rmvb".
    const httplib::Result res =
        client_.Get("/qvod/index.php?s=2500000000&h=ABCDEF&f=%C1%F7%C0%CB%20%3C1%3E.rmvb");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_NE(res->body.find("<td id=\"name\">流浪 &lt;1&gt;.rmvb</td>"), std::string::npos) << res->body;
    // 2500000000 / 1048576 = 2384.18…, shown to one decimal as 2384.2 MB.
    EXPECT_NE(res->body.find("<td id=\"size\">2500000000 字节（2384.2 MB）</td>"), std::string::npos);
    EXPECT_NE(res->body.find("<td id=\"hash\">ABCDEF</td>"), std::string::npos);
    // With no query, or with odd values, the page must still be served, and "<b>" must never
    // appear raw.
    for (const char* query : {"/qvod/index.php", "/qvod/index.php?s=<b>&h=%FF&f=%FF%FE"}) {
        const httplib::Result odd = client_.Get(query);
        ASSERT_TRUE(odd) << query;
        EXPECT_EQ(odd->status, 200) << query;
        EXPECT_EQ(odd->body.find("<b>"), std::string::npos) << query;
    }
}

// Searches and suggestions at once, each worker thread with its own keyword conversions and
// catalogue statements (the suggestion route once shared one converter between threads and crashed).
TEST_F(ServerTest, ConcurrentClientsGetTheirOwnAnswers) {
    std::atomic<int> wrong = 0;
    std::vector<std::thread> clients;
    for (int t = 0; t < 8; ++t) {
        clients.emplace_back([&, t] {
            httplib::Client client("127.0.0.1", server_.Port());
            // t runs 0 to 7, so n is 1 to 8. For t = 2, n = 3 and the expected first record is
            // "103$$Star 3$RU$2000". Only that prefix is compared, so any records after it do not
            // count as wrong.
            const int n = 1 + t % 12;
            const std::string expected = std::to_string(100 + n) + "$$Star " + std::to_string(n) + "$RU$2000";
            const std::string suggested =
                "a({q:\"Star " + std::to_string(n) + "\",p:false,s:[\"Star " + std::to_string(n) + "\"";
            for (int i = 0; i < 40; ++i) {
                const httplib::Result searched =
                    client.Post(std::string(kServicePath),
                                Call("searchbaidu", "keyword", "Star " + std::to_string(n)), "text/xml");
                if (!searched || Returned(searched->body).substr(0, expected.size()) != expected) {
                    ++wrong;
                }
                const httplib::Result suggestion =
                    client.Get("/su?wd=Star%20" + std::to_string(n) + "&p=3&cb=a&t=b");
                if (!suggestion || !suggestion->body.starts_with(suggested)) {
                    ++wrong;
                }
                // The trailing %FF is an invalid UTF-8 byte, so every thread also exercises
                // keyword conversion failing, while each call must still end in "]});".
                const httplib::Result cjk = client.Get("/su?wd=%E5%9C%B0%E7%90%83%FF&p=3&cb=a&t=b");
                if (!cjk || cjk->status != 200 || !cjk->body.ends_with("]});")) {
                    ++wrong;
                }
            }
        });
    }
    for (std::thread& client : clients) {
        client.join();
    }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace searchd
