/*
 * Tests how ServiceExchange posts a SOAP request for an Operation and turns the reply into an
 * ExchangeResult: an outcome (kAnswered, kNoResult or kFailed) and the cut, decoded result text. A
 * RawHttpServer answers each request from the replies_ map by its target and sends 404 for any
 * other target. Run stores the reply for one path and then builds a new exchange aimed at that
 * path, so each call sees the reply given to it. The tests check the posted bytes, the escaping of
 * values, how each operation's reply is cut, the failures, redirects, and the addresses read from
 * the environment.
 */
#include "app/service/ServiceExchange.h"

#include <gtest/gtest.h>

#include <map>

#include "app/service/Addresses.h"
#include "tests/support/RawHttpServer.h"

namespace app::service {
namespace {

using testing_support::RawHttpServer;
using testing_support::RecordedRequest;
using testing_support::Reply;
using Outcome = ExchangeResult::Outcome;

// The declaration line ends in CRLF; several cases leave it out to show which operations need it.
const std::string kDeclaration = "<?xml version=\"1.0\"?>\r\n";
const std::string kEnvelope =
    "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">";
const std::string kReplyBody =
    "<SOAP-ENV:Body SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\" "
    "xmlns:NS1=\"urn:qvodsearchServiceIntf-IqvodsearchService\">";

// Wraps a result the way the service answers it. For example, ReplyFor("searchvod", "7$$a$RU$")
// puts 7$$a$RU$ inside <return> within <NS1:searchvodResponse>; declaration=false drops the first
// line.
std::string ReplyFor(const std::string& operation, const std::string& result, bool declaration = true) {
    return (declaration ? kDeclaration : "") + kEnvelope + kReplyBody + "<NS1:" + operation +
           "Response><return xsi:type=\"xsd:string\">" + result + "</return></NS1:" + operation +
           "Response></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

// A service that answers each path with a canned reply.
class ServiceExchangeTest : public ::testing::Test {
  protected:
    // replies_ is declared before server_, so the map exists before the server can call this
    // handler and is destroyed after the server.
    ServiceExchangeTest()
        : server_([this](const RecordedRequest& received) {
              auto reply = replies_.find(received.target);
              return reply == replies_.end() ? Reply(404, "") : reply->second;
          }) {}

    // A path given again replaces its earlier reply. Every exchange shares request_.
    ExchangeResult Run(const std::string& path, std::string reply, Operation operation,
                       std::string_view value) {
        replies_[path] = std::move(reply);
        ServiceExchange exchange(request_, server_.Address(path));
        return exchange.Run(operation, value);
    }

    std::map<std::string, std::string> replies_;
    RawHttpServer server_;
    web::HttpRequest request_;
};

// The keyword goes into <keyword> as raw UTF-8, with no percent-encoding, inside an XML body
// labelled as form-urlencoded.
TEST_F(ServiceExchangeTest, PostsTheSearchRequestByteForByte) {
    Run(std::string(kSearchServicePath), Reply(200, ""), Operation::kSearchVod, "流浪地球");
    const std::string expected =
        kDeclaration + kEnvelope +
        "<SOAP-ENV:Body xmlns:NS1=\"urn:qvodsearchServiceIntf-IqvodsearchService\" "
        "SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><NS1:searchvod>"
        "<keyword "
        "xsi:type=\"xsd:string\">流浪地球</keyword></NS1:searchvod></SOAP-ENV:Body></SOAP-ENV:Envelope>";
    // The empty 200 reply plays no part here; only what the server received is checked.
    RecordedRequest received = server_.Requests().at(0);
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.target, kSearchServicePath);
    EXPECT_EQ(received.body, expected);
    EXPECT_EQ(received.Header("Content-Type"), "application/x-www-form-urlencoded");
}

// getbaidu puts the value in <index> typed xsd:int, not in <keyword>.
TEST_F(ServiceExchangeTest, EpisodeRequestsCarryTheFilmCodeAsAnInt) {
    Run("/s", Reply(200, ""), Operation::kGetBaidu, "1234");
    EXPECT_NE(server_.Requests().at(0).body.find(
                  "<NS1:getbaidu><index xsi:type=\"xsd:int\">1234</index></NS1:getbaidu>"),
              std::string::npos);
}

// '<', '>' and '&' become references, so the value cannot close <keyword> or add elements of its
// own.
TEST_F(ServiceExchangeTest, ValuesAreEscapedSoTheyCannotRewriteTheRequest) {
    Run("/s", Reply(200, ""), Operation::kSearchBaidu, "</keyword><x>&");
    EXPECT_NE(server_.Requests().at(0).body.find(
                  "<keyword xsi:type=\"xsd:string\">&lt;/keyword&gt;&lt;x&gt;&amp;</keyword>"),
              std::string::npos);
}

TEST_F(ServiceExchangeTest, CutsEachOperationsResult) {
    struct Case {
        const char* what;
        Operation operation;
        std::string reply;
        Outcome outcome;
        std::string text;
    };
    // The reply carries &amp;, and the expected text holds a plain '&': result text is decoded
    // once.
    const std::string films = "1$$流浪地球$RU$x\r\n2$$Tom &amp; Jerry$RU$y";
    // In these cases searchvod is found without a declaration and even with text around it.
    // searchbaidu and getbaidu give kNoResult unless the reply starts exactly with the
    // declaration. getvodandzhuyan keeps only the text before the decoded <zy> and gives kNoResult
    // without it. An empty result is still kAnswered, a zero byte gives kNoResult, and byte 0xFF
    // becomes U+FFFD.
    const Case cases[] = {
        {"searchvod", Operation::kSearchVod, ReplyFor("searchvod", films, false), Outcome::kAnswered,
         "1$$流浪地球$RU$x\r\n2$$Tom & Jerry$RU$y"},
        {"searchvod in the middle of the text", Operation::kSearchVod,
         "garbage before " + ReplyFor("searchvod", "7$$a$RU$", true) + " after", Outcome::kAnswered,
         "7$$a$RU$"},
        {"searchbaidu", Operation::kSearchBaidu, ReplyFor("searchbaidu", "3$$b$RU$"), Outcome::kAnswered,
         "3$$b$RU$"},
        {"searchbaidu without declaration", Operation::kSearchBaidu,
         ReplyFor("searchbaidu", "3$$b$RU$", false), Outcome::kNoResult, ""},
        {"searchbaidu with a blank before the envelope", Operation::kSearchBaidu,
         kDeclaration + " " + ReplyFor("searchbaidu", "3$$b$RU$", false), Outcome::kNoResult, ""},
        {"empty search result", Operation::kSearchVod, ReplyFor("searchvod", ""), Outcome::kAnswered, ""},
        {"getvodandzhuyan", Operation::kGetVodAndZhuyan,
         ReplyFor("getvodandzhuyan", "qvod://1|A|a.rmvb|$$qvod://2|B|b.rmvb|&lt;zy&gt;ignored"),
         Outcome::kAnswered, "qvod://1|A|a.rmvb|$$qvod://2|B|b.rmvb|"},
        {"getvodandzhuyan without separator", Operation::kGetVodAndZhuyan,
         ReplyFor("getvodandzhuyan", "qvod://1|A|a.rmvb|"), Outcome::kNoResult, ""},
        {"getbaidu", Operation::kGetBaidu, ReplyFor("getbaidu", "bdhd://9|C|第1集 &amp; 2.rmvb|"),
         Outcome::kAnswered, "bdhd://9|C|第1集 & 2.rmvb|"},
        {"getbaidu without declaration", Operation::kGetBaidu, ReplyFor("getbaidu", "bdhd://9|C|c|", false),
         Outcome::kNoResult, ""},
        {"a zero byte ends the reply", Operation::kSearchVod,
         ReplyFor("searchvod", std::string("1$$a$RU$\0", 9)), Outcome::kNoResult, ""},
        {"invalid UTF-8 is replaced", Operation::kSearchVod, ReplyFor("searchvod", "1$$\xFF$RU$"),
         Outcome::kAnswered, "1$$\uFFFD$RU$"},
    };
    // Each case replaces the reply on "/s" and sends "k" as the value.
    for (const Case& c : cases) {
        ExchangeResult result = Run("/s", Reply(200, c.reply), c.operation, "k");
        EXPECT_EQ(result.outcome, c.outcome) << c.what;
        EXPECT_EQ(result.text, c.text) << c.what;
    }
}

// A 500 status gives kFailed even when its body holds a valid result, so an HTTP failure is never
// mistaken for an empty answer.
TEST_F(ServiceExchangeTest, TellsAFailedExchangeFromAnEmptyAnswer) {
    EXPECT_EQ(Run("/s", Reply(500, ReplyFor("searchvod", "1$$a$RU$")), Operation::kSearchVod, "k").outcome,
              Outcome::kFailed);
    EXPECT_EQ(Run("/s", Reply(404, ""), Operation::kGetBaidu, "1").outcome, Outcome::kFailed);
}

// "/s" is given its reply first, because the 302 on "/moved" sends the exchange there.
TEST_F(ServiceExchangeTest, FollowsARedirectToTheResult) {
    replies_["/s"] = Reply(200, ReplyFor("searchvod", "1$$a$RU$"));
    ExchangeResult result = Run("/moved", Reply(302, "", "Location: /s\r\n"), Operation::kSearchVod, "k");
    EXPECT_EQ(result.outcome, Outcome::kAnswered);
    EXPECT_EQ(result.text, "1$$a$RU$");
}

// No fixture server is involved: an exchange aimed at RefusingAddress must end in kFailed.
TEST(ServiceExchange, UnreachableServiceFails) {
    web::HttpRequest request;
    ServiceExchange exchange(request, testing_support::RefusingAddress("/s"));
    EXPECT_EQ(exchange.Run(Operation::kSearchVod, "k").outcome, Outcome::kFailed);
}

TEST(Addresses, DefaultToTheCompanionServiceAndFollowTheEnvironment) {
    unsetenv("SEARCHER_SERVICE_HOST");
    EXPECT_EQ(SearchServiceAddress(), "http://127.0.0.1:18086/searchService.dll/soap/IqvodsearchService");
    setenv("SEARCHER_SERVICE_HOST", "10.0.0.2:80", 1);
    setenv("SEARCHER_SUGGEST_HOST", "10.0.0.3:81", 1);
    EXPECT_EQ(SearchServiceAddress(), "http://10.0.0.2:80/searchService.dll/soap/IqvodsearchService");
    EXPECT_EQ(SuggestHost(), "10.0.0.3:81");
    unsetenv("SEARCHER_SERVICE_HOST");
    unsetenv("SEARCHER_SUGGEST_HOST");
}

}  // namespace
}  // namespace app::service
