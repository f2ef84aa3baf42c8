// The program facing a service that means harm: text that would run commands when pasted or read
// backwards, cookies meant for other hosts or in floods, and the largest reply the transport takes.
#include "searchd/SoapReply.h"
#include "tests/app/scenario/ScenarioFixture.h"

namespace scenario_testing {
namespace {

using searchd::Operation;
using testing_support::RawHttpServer;
using testing_support::RecordedRequest;
using testing_support::Reply;

constexpr char kRightToLeftOverride[] = "\xE2\x80\xAE";

std::string SearchReply(const std::string& result) {
    return Reply(200, searchd::SoapReply::Result(Operation::kSearchVod, result));
}

class HostileServiceScenarioTest : public ScenarioFixture {
  protected:
    static void PointAt(const RawHttpServer& server) {
        setenv("SEARCHER_SERVICE_HOST", server.Address("").substr(7).c_str(), 1);
    }
};

// A newline in a copied link runs what follows it when pasted into a terminal; U+202E shows "exe" as
// "gpj". Neither reaches the lists, the status or the clipboard.
TEST_F(HostileServiceScenarioTest, ShownAndCopiedTextCarriesNoControlsOrOverrides) {
    service.SetResult(Operation::kSearchVod, "q",
                      "1$$photo" + std::string(kRightToLeftOverride) + "gpj.exe\x1B[2J$RU$\r\n");
    service.SetResult(Operation::kGetVodAndZhuyan, "1", "qvod://1|H|a.rmvb|\nrm -rf ~\x07<zy>");
    // GBK has neither character: the suggestion service can send them only as escapes.
    RawHttpServer suggestions(
        [](const RecordedRequest&) { return Reply(200, R"(a({q:"q",s:["q1\u0085","q2\u202Ex"]});)"); });
    setenv("SEARCHER_SUGGEST_HOST", suggestions.Address("").substr(7).c_str(), 1);
    const std::vector<Json> lines =
        Run("start\nfocus keyword\ntype q\ndump\nkey Enter\nclick 100 131\nanswer-menu "
            "复制快播连接到剪切板\nrclick 300 "
            "131\ndump\n");
    const std::vector<Json> states = Events(lines, "state");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0]["suggestions"]["items"], Json::parse(R"(["q1","q2x"])"));
    const Json& state = states[1];
    EXPECT_EQ(state["films"]["rows"][0][0], "photogpj.exe[2J");
    EXPECT_EQ(state["episodes"]["rows"][0][2], "qvod://1|H|a.rmvb|rm -rf ~");
    EXPECT_EQ(state["status"],
              "获取完毕，一共读取到关于 photogpj.exe[2J 的信息1集, 右击项目可以复制和更多操作。");
    EXPECT_EQ(state["clipboard"], "qvod://1|H|a.rmvb|rm -rf ~");
}

// A cookie the service set once went to every host its redirects led to, with the service's address
// as referer. Each host now gets only its own.
TEST_F(HostileServiceScenarioTest, CookiesStayWithTheHostThatSetThem) {
    RawHttpServer elsewhere([](const RecordedRequest&) {
        return Reply(200, searchd::SoapReply::Result(Operation::kSearchVod, "9$$Elsewhere$RU$"),
                     "Set-Cookie: theirs=1\r\n");
    });
    RawHttpServer service([&](const RecordedRequest& request) {
        if (request.target == "/away") {
            return Reply(302, "", "Location: " + elsewhere.Address("/search") + "\r\n");
        }
        return Reply(302, "", "Set-Cookie: sid=42\r\nLocation: /away\r\n");
    });
    PointAt(service);
    const std::vector<Json> lines = Run("start\nfocus keyword\ntype k\nkey Enter\nkey Enter\ndump\n");
    EXPECT_EQ(State(lines)["films"]["rows"][0][0], "Elsewhere");
    const std::vector<RecordedRequest> ours = service.Requests();
    ASSERT_EQ(ours.size(), 4u);
    EXPECT_EQ(ours[1].Header("Cookie"), "sid=42;");  // the redirect back to the service itself
    EXPECT_EQ(ours[2].Header("Cookie"), "sid=42;");  // the second search
    for (const RecordedRequest& request : elsewhere.Requests()) {
        EXPECT_EQ(request.Header("Cookie").find("sid"), std::string::npos) << request.raw;
    }
    EXPECT_EQ(elsewhere.Requests().at(1).Header("Cookie"), "theirs=1;");
}

// 6 000 Set-Cookie headers once made a 108 KB Cookie header, after which every request failed with
// 431. The jar keeps 50 cookies and 4 KiB a host, and the next search goes through.
TEST_F(HostileServiceScenarioTest, AFloodOfCookiesLeavesTheNextRequestServable) {
    std::string flood;
    for (int i = 0; i < 6000; ++i) {
        flood += "Set-Cookie: c" + std::to_string(i) + "=" + std::string(10, 'v') + "\r\n";
    }
    RawHttpServer service([&](const RecordedRequest& request) {
        if (request.Header("Cookie").size() > 8192) {
            return Reply(431, "Request Header Fields Too Large");
        }
        return Reply(200, searchd::SoapReply::Result(Operation::kSearchVod, "1$$A$RU$"), flood);
    });
    PointAt(service);
    const std::vector<Json> lines = Run("start\nfocus keyword\ntype k\nkey Enter\nkey Enter\ndump\n");
    EXPECT_EQ(State(lines)["status"], "一共搜索到1条与  k 相关的影片");
    const std::string cookie = service.Requests().at(1).Header("Cookie");
    EXPECT_LE(cookie.size(), 4096u);
    EXPECT_EQ(std::count(cookie.begin(), cookie.end(), ';'), 50);
    EXPECT_EQ(cookie.substr(0, 6), "c5950=");  // the newest fifty
}

// The largest reply the transport takes, of the smallest records (3.3 million of them), once took
// half a gigabyte and froze the window for seconds in a debug build. Every record is listed and
// counted, and the program goes on answering.
TEST_F(HostileServiceScenarioTest, TheLargestReplyOfTinyRecordsIsListedWhole) {
    constexpr std::string_view kRecord = "1$$A$RU$\r\n";
    const std::size_t envelope = searchd::SoapReply::Result(Operation::kSearchVod, "").size();
    const std::size_t records = ((32u << 20) - envelope) / kRecord.size();
    std::string result;
    result.reserve(records * kRecord.size());
    for (std::size_t i = 0; i < records; ++i) {
        result += kRecord;
    }
    const std::string reply = SearchReply(result);
    result = {};
    RawHttpServer service([&](const RecordedRequest&) { return reply; });
    PointAt(service);
    const std::vector<Json> lines = Run(
        "start\nfocus keyword\ntype k\nkey Enter\ndump-rows 2\nwheel 100 200 -120\ntype x\ndump-rows 0\n");
    const std::vector<Json> states = Events(lines, "state");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0]["status"], "一共搜索到" + std::to_string(records) + "条与  k 相关的影片");
    EXPECT_EQ(states[0]["films"]["count"], records);
    EXPECT_EQ(states[0]["films"]["rows"], Json::parse(R"([["A","1","qvod"],["A","1","qvod"]])"));
    EXPECT_EQ(states[1]["keyword"], "x");
    EXPECT_EQ(states[1]["films"]["count"], records);
    EXPECT_TRUE(Events(lines, "error").empty());
}

}  // namespace
}  // namespace scenario_testing
