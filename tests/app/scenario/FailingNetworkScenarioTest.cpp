// The program facing a service that fails: no answer, error statuses, redirect loops, huge and
// broken replies, odd suggestion replies and overlong file names. Every case ends with the program
// answering the next command and the status saying what happened.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "searchd/SoapReply.h"
#include "tests/app/scenario/ScenarioFixture.h"

namespace scenario_testing {
namespace {

using testing_support::RawHttpServer;
using testing_support::RecordedRequest;
using testing_support::Reply;

// Wraps a search result in the SOAP result envelope under status 200.
std::string SearchReply(const std::string& result) {
    return Reply(200, searchd::SoapReply::Result(searchd::Operation::kSearchVod, result));
}

class FailingNetworkScenarioTest : public ScenarioFixture {
  protected:
    // Searches "k" against a server answering every request with the reply, then dumps.
    Json SearchAgainst(const std::string& reply) {
        // The server answers every request, redirects included, with the same reply.
        RawHttpServer server([reply](const RecordedRequest&) { return reply; });
        setenv("SEARCHER_SERVICE_HOST", server.Address("").substr(7).c_str(), 1);
        const std::vector<Json> lines = Run("start\nfocus keyword\ntype k\nkey Enter\ndump\n");
        // Broken replies must show up in the status, never as errors of the scenario runner.
        EXPECT_TRUE(Events(lines, "error").empty());
        return State(lines);
    }

    // Only the seed folders, if anything, were written in the program's folder.
    void ExpectNothingOutsideTheSeedFolders() const {
        // Only the top level of the program's folder is checked, and only "qsed" and "bdhd" may be
        // there.
        for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name == "qsed" || name == "bdhd") << name;
        }
    }
};

TEST_F(FailingNetworkScenarioTest, EveryBrokenReplyEndsInAStatusThatSaysWhatHappened) {
    struct Case {
        const char* what;
        std::string reply;
        std::string status;
        std::size_t rows;
    };
    // The redirect points back at the same path, so it loops. 100u << 20 is 104857600 bytes. A
    // result whose "</return>" is cut off still ends in a success status, with 0 films.
    const Case cases[] = {
        {"error status", Reply(503, "busy"), "搜索失败：搜索服务返回错误 503", 0},
        {"redirect loop", Reply(302, "", "Location: /searchService.dll/soap/IqvodsearchService\r\n"),
         "搜索失败：搜索服务的回答无法读取", 0},
        {"100 MB reply", Reply(200, std::string(100u << 20, 'x')), "搜索失败：搜索服务的回答过大", 0},
        {"truncated end marker",
         Reply(200, "<NS1:searchvodResponse><return xsi:type=\"xsd:string\">1$$A$RU$</ret"),
         "一共搜索到0条与  k 相关的影片", 0},
    };
    for (const Case& c : cases) {
        const Json state = SearchAgainst(c.reply);
        EXPECT_EQ(state["status"], c.status) << c.what;
        EXPECT_EQ(state["films"]["rows"].size(), c.rows) << c.what;
        // Progress reaches 100 even when the search fails.
        EXPECT_EQ(state["progress"], 100) << c.what;
    }
    ExpectNothingOutsideTheSeedFolders();
}

TEST_F(FailingNetworkScenarioTest, OddResultsBecomeRowsWithoutBreakingAnything) {
    // The literal is split because "\xfe" followed by "B" would be read as one longer hex escape.
    // Each invalid byte becomes U+FFFD.
    const Json invalid =
        SearchAgainst(SearchReply("1$$A\xff\xfe"
                                  "B$RU$"));
    EXPECT_EQ(invalid["films"]["rows"][0][0], "A\uFFFD\uFFFDB");
    // A zero byte ends the reply's text, and with it the result before its end marker.
    const Json zero = SearchAgainst(SearchReply(std::string("1$$A$RU$\r\n2$$B\0C$RU$", 20)));
    EXPECT_EQ(zero["status"], "一共搜索到0条与  k 相关的影片");
    const std::string longTitle(10000, 'T');
    // A 10000-character title is listed whole.
    EXPECT_EQ(SearchAgainst(SearchReply("1$$" + longTitle + "$RU$"))["films"]["rows"][0][0], longTitle);
}

TEST_F(FailingNetworkScenarioTest, TenThousandRecordsAreListedAndCounted) {
    std::string result;
    // Each record reads "code$$Film code$RU$\r\n". The last row holding "Film 10000" shows that
    // order is kept.
    for (int code = 1; code <= 10000; ++code) {
        result += std::to_string(code) + "$$Film " + std::to_string(code) + "$RU$\r\n";
    }
    const Json state = SearchAgainst(SearchReply(result));
    EXPECT_EQ(state["status"], "一共搜索到10000条与  k 相关的影片");
    EXPECT_EQ(state["films"]["rows"].size(), 10000u);
    EXPECT_EQ(state["films"]["rows"][9999][0], "Film 10000");
}

// A service that takes the connection and never answers: the request's time limit, shortened for
// the test, ends the wait.
TEST_F(FailingNetworkScenarioTest, ServiceThatNeverAnswersTimesOut) {
    // Shortens the overall request limit so the wait ends quickly.
    requestLimits.total = std::chrono::milliseconds(300);
    // The socket listens but never accepts, so connections sit in the backlog and get no answer.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The zeroed port asks the kernel for a free port, which getsockname then reads back.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(listen(listener, 4), 0);
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    setenv("SEARCHER_SERVICE_HOST", ("127.0.0.1:" + std::to_string(ntohs(address.sin_port))).c_str(), 1);
    // The click at (600, 50) starts the search whose timeout the status reports.
    const Json state = State(Run("start\nclick 600 50\ndump\n"));
    // The listener stays open until the run ends, so the connection is still waiting when the
    // limit fires.
    close(listener);
    EXPECT_EQ(state["status"], "搜索失败：搜索服务没有及时回答");
}

TEST_F(FailingNetworkScenarioTest, SuggestionRepliesThatAreNotGbkSuggestionsAreReadSafely) {
    struct Case {
        const char* what;
        std::string body;
        std::size_t items;
    };
    // The garbage is 10 bytes, zero byte included. Six UTF-8 bytes read as GBK still form strings,
    // so two items come back.
    const Case cases[] = {
        {"binary garbage", std::string("\xff\xfe\x00garbage", 10), 0},
        {"unterminated array", "a({s:[\"x\",\"y\"", 0},
        // UTF-8 bytes read as GBK become other characters, never broken text.
        {"UTF-8 instead of GBK", "a({s:[\"\xe8\xa5\xbf\xe6\xb8\xb8\",\"two\"]});", 2},
    };
    for (const Case& c : cases) {
        // Each case gets its own server, and the suggestion host is pointed at it.
        RawHttpServer server([body = c.body](const RecordedRequest&) { return Reply(200, body); });
        setenv("SEARCHER_SUGGEST_HOST", server.Address("").substr(7).c_str(), 1);
        const Json state = State(Run("start\nfocus keyword\ntype x\ndump\n"));
        EXPECT_EQ(state["keyword"], "x") << c.what;
        EXPECT_EQ(state["suggestions"]["items"].size(), c.items) << c.what;
        // The list is shown only when there is more than one suggestion.
        EXPECT_EQ(state["suggestions"]["visible"], c.items > 1) << c.what;
    }
}

TEST_F(FailingNetworkScenarioTest, TenThousandCharacterFileNamePlaysUnderAShortSafeName) {
    // The link's file name field is 10000 characters long.
    const std::string link = "qvod://1|H|" + std::string(10000, 'n') + "|";
    service.SetResult(searchd::Operation::kSearchVod, "q", "1$$Q$RU$");
    service.SetResult(searchd::Operation::kGetVodAndZhuyan, "1", link + "<zy>");
    // The menu choice is set before the right click on the episode row; the file it writes is
    // reported as a "file" event.
    const std::vector<Json> lines =
        Run("start\nfocus keyword\ntype q\nkey Enter\nclick 100 131\nanswer-menu "
            "本地播放-必须安装快播\nrclick 300 131\n");
    const std::vector<Json> files = Events(lines, "file");
    ASSERT_EQ(files.size(), 1u);
    const std::filesystem::path written = files[0]["path"].get<std::string>();
    EXPECT_EQ(written.parent_path(), Folder() / "qsed");
    // The written name must fit in 255 bytes and sit in the qsed folder.
    EXPECT_LE(written.filename().string().size(), 255u);
    ExpectNothingOutsideTheSeedFolders();
}

}  // namespace
}  // namespace scenario_testing
