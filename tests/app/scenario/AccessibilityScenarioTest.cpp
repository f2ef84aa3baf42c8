// The program as screen readers read it, on the headless window system: the drawn controls' tree at
// start and after a search, the search button's action, the source radio buttons, a film's row
// activated, and the names of the keyword box and its suggestion list.
#include "tests/app/scenario/ScenarioFixture.h"

namespace scenario_testing {
namespace {

using searchd::Operation;

// Two film records, codes 12 and 13, whose titles become the film table's rows.
constexpr char kFilms[] = "12$$寒江兄弟$RU$\r\n13$$寒江列车$RU$";
constexpr char kEpisodes[] = "qvod://1048576|H1|one.rmvb|$$qvod://1000|H2|two.rmvb|<zy>cast";

class AccessibilityScenarioTest : public ScenarioFixture {
  protected:
    void SetUp() override {
        ScenarioFixture::SetUp();
        // A vod search for 寒江 lists the two films, a Baidu search finds nothing, and code 12 gives
        // the episodes.
        service.SetResult(Operation::kSearchVod, "寒江", kFilms);
        service.SetResult(Operation::kSearchBaidu, "寒江", "");
        service.SetResult(Operation::kGetVodAndZhuyan, "12", kEpisodes);
    }

    // The last "accessible" line.
    static Json Tree(const std::vector<Json>& lines) {
        // Every "accessible" event is a full tree, so the last one shows the state at the end of
        // the script. An empty Json stands for no such event.
        std::vector<Json> trees = Events(lines, "accessible");
        return trees.empty() ? Json() : trees.back();
    }

    // The first node of that role (and name, when one is given).
    static Json Node(const Json& tree, const std::string& role, const std::string& name = "") {
        // Only the first node that matches is returned; an empty name matches any name.
        for (const Json& node : tree["nodes"]) {
            if (node["role"] == role && (name.empty() || node["name"] == name)) {
                return node;
            }
        }
        return Json();
    }

    static bool Has(const Json& node, const std::string& state) {
        for (const Json& s : node["states"]) {
            if (s == state) {
                return true;
            }
        }
        return false;
    }

    int SearchRequests() const {
        int count = 0;
        for (const testing_support::RecordedRequest& request : service.Requests()) {
            // Only requests to the SOAP search path are counted, so suggestion requests do not
            // raise the count.
            count += request.target == "/searchService.dll/soap/IqvodsearchService" ? 1 : 0;
        }
        return count;
    }
};

TEST_F(AccessibilityScenarioTest, AtStartEveryDrawnControlHasItsRoleAndName) {
    const Json tree = Tree(Run("start\naccessible\n"));
    EXPECT_EQ(tree["keyword"], "关键词");
    EXPECT_EQ(tree["suggestions"], "关键词提示");
    std::vector<std::string> shown;
    // Only nodes in the "showing" state are collected, in tree order. The progress bar and the
    // table have empty names, hence the trailing space in their entries.
    for (const Json& node : tree["nodes"]) {
        if (Has(node, "showing")) {
            shown.push_back(node["role"].get<std::string>() + " " + node["name"].get<std::string>());
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "push button 退出", "push button 最大化", "push button 最小化", "push button 搜索",
                         "image 查询相关视频资源", "radio button 快播资源", "radio button 百度影音资源",
                         "progress bar ", "table ",
                         "label 免责声明：本软件搜索的资源全部来自互联网，我们不保存任何资源。",
                         "link 关注作者微博", "link 检查更新", "link [霁桐软件]"}));
    // The button exposes "click" and the link exposes "activate" as its action.
    EXPECT_EQ(Node(tree, "push button", "搜索")["action"], "click");
    EXPECT_EQ(Node(tree, "link", "检查更新")["action"], "activate");
    EXPECT_TRUE(Has(Node(tree, "radio button", "快播资源"), "checked"));
    EXPECT_FALSE(Has(Node(tree, "radio button", "百度影音资源"), "checked"));
    EXPECT_EQ(Node(tree, "table")["table"]["columns"], Json::parse(R"(["影片名称"])"));
    EXPECT_EQ(Node(tree, "progress bar")["value"], 0);
}

TEST_F(AccessibilityScenarioTest, TheSearchButtonsActionSearchesAndTheTitlesAreTheTablesCells) {
    // The search is started through the button's accessible action, and it must send exactly one
    // SOAP request.
    const Json tree = Tree(Run("start\nfocus keyword\ntype 寒江\nblur\nact 搜索\naccessible\n"));
    EXPECT_EQ(SearchRequests(), 1);
    const Json films = Node(tree, "table")["table"];
    EXPECT_EQ(films["rows"], Json::parse(R"([["寒江兄弟"],["寒江列车"]])"));
    // After a search, no film row is selected (-1).
    EXPECT_EQ(films["selected"], -1);
    // The label carries the status text with its count of 2.
    EXPECT_EQ(Node(tree, "label")["name"], "一共搜索到2条与  寒江 相关的影片");
    EXPECT_EQ(Node(tree, "progress bar")["value"], 100);
}

TEST_F(AccessibilityScenarioTest, ARadioButtonsActionChoosesTheSource) {
    // The tree is captured right after the radio action; the search that follows is what shows
    // where requests go.
    const Json tree =
        Tree(Run("start\nact 百度影音资源\naccessible\nfocus keyword\ntype 寒江\nblur\nact 搜索\ndump\n"));
    EXPECT_TRUE(Has(Node(tree, "radio button", "百度影音资源"), "checked"));
    EXPECT_FALSE(Has(Node(tree, "radio button", "快播资源"), "checked"));
    ASSERT_FALSE(service.Requests().empty());
    // The last request's body names the Baidu operation, so the radio choice reached the search.
    EXPECT_NE(service.Requests().back().body.find("<NS1:searchbaidu>"), std::string::npos)
        << "the search went to the source chosen";
}

TEST_F(AccessibilityScenarioTest, AFilmsRowActivatedListsItsEpisodes) {
    // Rows in activate-row count from 1, so "1 1" selects film index 0. "activate-row 3 1" names a
    // table that does not exist.
    const std::vector<Json> lines =
        Run("start\nfocus keyword\ntype 寒江\nkey Enter\nactivate-row 1 1\naccessible\nactivate-row 3 1\n");
    const Json tree = Tree(lines);
    const Json films = Node(tree, "table")["table"];
    EXPECT_EQ(films["selected"], 0);
    Json episodes;
    // The episode table is recognised by its three columns; the last such node wins.
    for (const Json& node : tree["nodes"]) {
        if (node["role"] == "table" && node["table"]["columns"].size() == 3) {
            episodes = node;
        }
    }
    EXPECT_TRUE(Has(episodes, "showing"));
    EXPECT_EQ(episodes["table"]["rows"], Json::parse(R"([["第1集","1MB","qvod://1048576|H1|one.rmvb|"],
                                                         ["第2集","0MB","qvod://1000|H2|two.rmvb|"]])"));
    // The bad table number yields exactly one error event, and the scenario goes on.
    ASSERT_EQ(Events(lines, "error").size(), 1u);
    EXPECT_EQ(Events(lines, "error")[0]["text"], "no table 3");
}

}  // namespace
}  // namespace scenario_testing
