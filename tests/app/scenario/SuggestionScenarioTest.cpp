// The keyword box's hint, the suggestion list, and the searches started from either.
#include "tests/app/scenario/ScenarioFixture.h"

namespace scenario_testing {
namespace {

using searchd::Operation;

// The fake service gives "西" two suggestions and "东" one, so the tests can see the list both shown
// and hidden.
class SuggestionScenarioTest : public ScenarioFixture {
  protected:
    void SetUp() override {
        ScenarioFixture::SetUp();
        service.SetSuggestions("西", {"西游记", "西游降魔"});
        service.SetSuggestions("东", {"东成西就"});
        // The two searches return different rows, X/7 and W/8, so a test can tell whether the
        // chosen suggestion or the typed keyword was searched.
        service.SetResult(Operation::kSearchVod, "西游降魔", "7$$X$RU$");
        service.SetResult(Operation::kSearchVod, "西", "8$$W$RU$");
    }

    // Counts every request event the runner reported, suggestion fetches and searches alike.
    std::size_t RequestCount(const std::vector<Json>& lines) const { return Events(lines, "request").size(); }
};

// Focusing clears the hint from the box, and blurring puts it back. A count of zero shows that
// neither step fetches suggestions.
TEST_F(SuggestionScenarioTest, HintLeavesOnFocusAndComesBackOnBlurWithoutRequests) {
    const std::vector<Json> lines = Run("start\nfocus keyword\ndump\nblur\ndump\n");
    const std::vector<Json> states = Events(lines, "state");
    EXPECT_EQ(states[0]["keyword"], "");
    EXPECT_EQ(states[1]["keyword"], "输入的关键词越多，获得的内容越准确");
    EXPECT_EQ(RequestCount(lines), 0u);
}

// Two suggestions show the list. One suggestion still fills the items but keeps the list hidden.
TEST_F(SuggestionScenarioTest, TwoSuggestionsShowTheListAndOneHidesIt) {
    const std::vector<Json> lines = Run("start\nfocus keyword\ntype 西\ndump\ntype 东\ndump\n");
    const std::vector<Json> states = Events(lines, "state");
    EXPECT_EQ(states[0]["suggestions"], Json::parse(R"({"visible":true,"items":["西游记","西游降魔"]})"));
    EXPECT_EQ(states[1]["suggestions"], Json::parse(R"({"visible":false,"items":["东成西就"]})"));
    // The keyword is percent-encoded as UTF-8: 西 is the three bytes E8 A5 BF.
    EXPECT_EQ(Events(lines, "request").at(0)["url"],
              "http://" + service.Host() + "/su?wd=%E8%A5%BF&p=3&cb=a&t=b");
}

// The one request is the fetch for "西": writing the chosen "西游降魔" into the box starts no new
// fetch.
TEST_F(SuggestionScenarioTest, ChoosingASuggestionWritesItWithoutANewRequest) {
    const std::vector<Json> lines = Run("start\nfocus keyword\ntype 西\nkey Down\nselect 2\ndump\n");
    EXPECT_EQ(State(lines)["keyword"], "西游降魔");
    EXPECT_EQ(RequestCount(lines), 1u);
}

// Rows X/7 can only come from the "西游降魔" result, so both actions must have searched the selected
// item and then hidden the list.
TEST_F(SuggestionScenarioTest, EnterAndDoubleClickInTheListSearchTheChosenItem) {
    for (const char* action : {"key Enter", "dblclick-suggestion"}) {
        const Json state = State(
            Run(std::string("start\nfocus keyword\ntype 西\nkey Down\nselect 2\n") + action + "\ndump\n"));
        EXPECT_EQ(state["films"]["rows"], Json::parse(R"([["X","7","qvod"]])")) << action;
        EXPECT_FALSE(state["suggestions"]["visible"]) << action;
    }
}

// Down with no item selected leaves the keyword as typed, so Enter searches "西" and gets W/8.
TEST_F(SuggestionScenarioTest, EnterInTheListWithNothingSelectedSearchesTheKeywordAsItStands) {
    const Json state = State(Run("start\nfocus keyword\ntype 西\nkey Down\nkey Enter\ndump\n"));
    EXPECT_EQ(state["keyword"], "西");
    EXPECT_EQ(state["films"]["rows"], Json::parse(R"([["W","8","qvod"]])"));
}

// The focus never rests on the hidden list: a search started from the list, and Down with fewer
// than two suggestions (the list stays hidden), leave the keyboard in the keyword box.
TEST_F(SuggestionScenarioTest, TheFocusNeverRestsOnTheHiddenList) {
    // The scripts cover a search by Enter from the list, one by double-click, Down with one
    // suggestion, and Down with an empty keyword.
    for (const char* script :
         {"start\nfocus keyword\ntype 西\nkey Down\nselect 2\nkey Enter\ndump\n",
          "start\nfocus keyword\ntype 西\nkey Down\nselect 2\ndblclick-suggestion\ndump\n",
          "start\nfocus keyword\ntype 东\nkey Down\ndump\n", "start\nfocus keyword\nkey Down\ndump\n"}) {
        const Json state = State(Run(script));
        EXPECT_EQ(state["focus"], "keyword") << script;
        EXPECT_FALSE(state["suggestions"]["visible"]) << script;
    }
}

// With nothing typed, Enter sends no request and the browser pane stays visible.
TEST_F(SuggestionScenarioTest, EnterInAnEmptyKeywordBoxDoesNothing) {
    const std::vector<Json> lines = Run("start\nfocus keyword\nkey Enter\ndump\n");
    EXPECT_EQ(RequestCount(lines), 0u);
    EXPECT_TRUE(State(lines)["browser"]["visible"]);
}

TEST_F(SuggestionScenarioTest, UnreadableLinesAreReportedAndTheRunGoesOn) {
    const std::vector<Json> lines = Run("start\nfly 1 2\nclick one two\nkey NoSuchKey\ndump\n");
    const std::vector<Json> errors = Events(lines, "error");
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0]["line"], 2);
    EXPECT_EQ(errors[2]["line"], 4);
    EXPECT_FALSE(State(lines).is_null());
}

}  // namespace
}  // namespace scenario_testing
