// Stopping the program's requests and closing its window while it waits, driven through the scenario
// runner: input given for the time the program waits on its next request arrives then, as the user
// would give it.
#include "tests/app/scenario/ScenarioFixture.h"

namespace scenario_testing {
namespace {

using searchd::Operation;

constexpr char kFilms[] = "12$$A$RU$\r\n13$$B$RU$";
constexpr char kEpisodes[] = "qvod://1|H1|one.rmvb|$$qvod://2|H2|two.rmvb|<zy>";
constexpr char kDisclaimer[] = "免责声明：本软件搜索的资源全部来自互联网，我们不保存任何资源。";
constexpr char kSearchPath[] = "/searchService.dll/soap/IqvodsearchService";

class StopScenarioTest : public ScenarioFixture {
  protected:
    void SetUp() override {
        ScenarioFixture::SetUp();
        service.SetResult(Operation::kSearchVod, "q", kFilms);
        service.SetResult(Operation::kGetVodAndZhuyan, "12", kEpisodes);
        service.SetSuggestions("qq", {"qq1", "qq2"});
    }

    // The SOAP requests the program sent, as the runner reported them.
    static std::size_t SoapRequests(const std::vector<Json>& lines) {
        std::size_t count = 0;
        for (const Json& request : Events(lines, "request")) {
            count += request["url"].get<std::string>().find(kSearchPath) != std::string::npos;
        }
        return count;
    }

    static constexpr char kStarted[] = "start\nfocus keyword\ntype q\n";
};

// Escape in the keyword box while the search waits: the request is stopped, the status says so, no
// row is filled, and the next search runs at once and fills the list.
TEST_F(StopScenarioTest, EscapeStopsTheSearchAndTheNextSearchRuns) {
    const std::vector<Json> lines =
        Run(std::string(kStarted) + "during-request key Escape\nkey Enter\ndump\nkey Enter\ndump\n");
    const std::vector<Json> states = Events(lines, "state");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0]["status"], "搜索已取消");
    EXPECT_EQ(states[0]["films"]["rows"], Json::array());
    EXPECT_EQ(states[0]["keyword"], "q");
    EXPECT_EQ(states[1]["status"], "一共搜索到2条与  q 相关的影片");
    EXPECT_EQ(states[1]["films"]["rows"], Json::parse(R"([["A","12","qvod"],["B","13","qvod"]])"));
    // The stop came as the wait began: the first search sent nothing.
    EXPECT_EQ(SoapRequests(lines), 1u);
    EXPECT_TRUE(Events(lines, "error").empty());
}

// While the listing waits, the screen shows that it waits; Escape stops it and the list stays empty.
TEST_F(StopScenarioTest, EscapeStopsTheListingOfAFilm) {
    const std::vector<Json> lines =
        Run(std::string(kStarted) + "key Enter\nduring-request dump\nduring-request key Escape\nclick " +
            std::to_string(kFilmX) + " " + std::to_string(RowY(1)) + "\ndump\n");
    const std::vector<Json> states = Events(lines, "state");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0]["status"], "正在获取 A 的视频列表，请稍候.....");
    EXPECT_EQ(states[1]["status"], "获取 A 的视频列表已取消");
    EXPECT_TRUE(states[1]["episodes"]["visible"]);
    EXPECT_EQ(states[1]["episodes"]["rows"], Json::array());
    EXPECT_EQ(states[1]["films"]["rows"].size(), 2u);
}

// A suggestion fetch stopped with Escape changes nothing and says nothing; the next one fills the list.
TEST_F(StopScenarioTest, EscapeStopsASuggestionFetchSilently) {
    const std::vector<Json> lines =
        Run("start\nfocus keyword\nduring-request key Escape\ntype qq\ndump\ntype qqq\ntype qq\ndump\n");
    const std::vector<Json> states = Events(lines, "state");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0]["status"], kDisclaimer);
    EXPECT_EQ(states[0]["suggestions"]["items"], Json::array());
    EXPECT_FALSE(states[0]["suggestions"]["visible"]);
    EXPECT_EQ(states[1]["suggestions"]["items"], Json::parse(R"(["qq1","qq2"])"));
    EXPECT_TRUE(Events(lines, "error").empty());
}

// Input other than Escape and a close waits for the request to end, then arrives in order.
TEST_F(StopScenarioTest, OtherInputWaitsForTheRequestToEnd) {
    const std::vector<Json> lines = Run(std::string(kStarted) + "during-request type qq\nkey Enter\ndump\n");
    const Json state = State(lines);
    EXPECT_EQ(state["status"], "一共搜索到2条与  q 相关的影片");
    EXPECT_EQ(state["keyword"], "qq");
    EXPECT_EQ(state["suggestions"]["items"], Json::parse(R"(["qq1","qq2"])"));
}

// The window closed while the search waits: the request stops and the program ends.
TEST_F(StopScenarioTest, ClosingTheWindowStopsTheSearchAndEndsTheProgram) {
    const std::vector<Json> lines = Run(std::string(kStarted) + "during-request close\nkey Enter\ndump\n");
    ASSERT_EQ(Events(lines, "exit").size(), 1u);
    EXPECT_EQ(Events(lines, "state").size(), 0u);
    EXPECT_EQ(SoapRequests(lines), 0u);
    const std::vector<Json> errors = Events(lines, "error");
    ASSERT_EQ(errors.size(), 1u);  // the dump after the end
    EXPECT_EQ(errors[0]["line"], 6);
}

// A close that the film search, the episode listing or a suggestion fetch handles when it lets the
// pending messages through ends it there: nothing of the window is touched after it is gone. Each
// begins with input held behind a stopped request, followed by the close.
struct CloseWhileLettingThrough {
    const char* name;
    std::string script;
    std::size_t requests;  // all before the close
};

class StopScenarioCloseTest : public StopScenarioTest,
                              public ::testing::WithParamInterface<CloseWhileLettingThrough> {};

TEST_P(StopScenarioCloseTest, TheProgramEndsWithoutTouchingTheClosedWindow) {
    const std::vector<Json> lines = Run(std::string(kStarted) + GetParam().script + "dump\n");
    EXPECT_EQ(Events(lines, "exit").size(), 1u);
    EXPECT_EQ(Events(lines, "state").size(), 0u);
    EXPECT_EQ(Events(lines, "request").size(), GetParam().requests);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StopScenarioCloseTest,
    ::testing::Values(
        // Enter held behind a suggestion fetch: the search lets the close through.
        CloseWhileLettingThrough{"FilmSearch", "during-request key Enter\nduring-request close\ntype qq\n",
                                 1},
        // A click on a film held behind a suggestion fetch: the listing lets the close through.
        CloseWhileLettingThrough{"EpisodeListing",
                                 "key Enter\nduring-request click " + std::to_string(kFilmX) + " " +
                                     std::to_string(RowY(1)) + "\nduring-request close\ntype qq\n",
                                 2},
        // Typing held behind a search: the suggestion fetch lets the close through.
        CloseWhileLettingThrough{"SuggestionFetch",
                                 "during-request type qq\nduring-request close\nkey Enter\n", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A command during-request does not take is refused when it is read.
TEST_F(StopScenarioTest, DuringRequestTakesOnlyInputAndLooks) {
    const std::vector<Json> lines =
        Run("start\nduring-request wait 10\nduring-request\nduring-request nonsense\n");
    const std::vector<Json> errors = Events(lines, "error");
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0]["line"], 2);
    EXPECT_EQ(errors[1]["line"], 3);
    EXPECT_EQ(errors[2]["line"], 4);
}

}  // namespace
}  // namespace scenario_testing
