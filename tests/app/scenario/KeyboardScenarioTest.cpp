// The main window without a mouse: the Tab order and the controls it passes by, the list keys, the
// episode menu and copy from the keyboard, and the keys that go back to the keyword box.
#include "tests/app/scenario/ScenarioFixture.h"

namespace scenario_testing {
namespace {

using searchd::Operation;

constexpr char kFirstLink[] = "qvod://1048576|H1|one.rmvb|";
constexpr char kLastLink[] = "qvod://3000|H3|three.rmvb|";

class KeyboardScenarioTest : public ScenarioFixture {
  protected:
    void SetUp() override {
        ScenarioFixture::SetUp();
        service.SetSuggestions("西", {"西游记", "西游降魔"});
        service.SetResult(Operation::kSearchVod, "q", "1$$Q$RU$\r\n2$$R$RU$");
        service.SetResult(Operation::kGetVodAndZhuyan, "1",
                          std::string(kFirstLink) + "$$qvod://2000|H2|two.rmvb|$$" + kLastLink + "<zy>");
    }

    // Where the keyboard is after each key, each key followed by a dump.
    std::vector<std::string> FocusAfter(const std::string& script, const std::vector<std::string>& keys) {
        std::string whole = script;
        for (const std::string& key : keys) {
            whole += "key " + key + "\ndump\n";
        }
        std::vector<std::string> places;
        for (const Json& state : Events(Run(whole), "state")) {
            places.push_back(state["focus"]);
        }
        return places;
    }

    // Searched by keys: the keyboard stays in the keyword box.
    static constexpr char kSearched[] = "start\nkey Tab\ntype q\nkey Enter\n";
    // Searched, the first film's episodes listed by keys, the keyboard on the film list.
    static constexpr char kListed[] =
        "start\nkey Tab\ntype q\nkey Enter\nkey Tab\nkey Tab\nkey Tab\nkey Down\nkey Enter\n";
};

using Places = std::vector<std::string>;

// The window starts with the keyboard on itself; the film list waits under the start page until the
// first search, and the episode list is passed by until it is shown.
TEST_F(KeyboardScenarioTest, TabGoesRoundTheShownControlsInOrder) {
    const struct {
        const char* script;
        std::vector<std::string> keys;
        Places places;
    } cases[] = {
        {"start\n",
         {"Tab", "Tab", "Tab", "Tab", "Tab", "Tab"},
         {"keyword", "search", "qvod", "microblog", "update", "keyword"}},
        {"start\n", {"shift+Tab", "shift+Tab"}, {"update", "microblog"}},
        {kSearched, {"Tab", "Tab", "Tab", "Tab"}, {"search", "qvod", "films", "microblog"}},
        {kListed,
         {"Tab", "Tab", "shift+Tab", "shift+Tab", "shift+Tab"},
         {"episodes", "microblog", "episodes", "films", "qvod"}},
    };
    EXPECT_EQ(State(Run("start\ndump\n"))["focus"], "window");
    for (const auto& [script, keys, places] : cases) {
        EXPECT_EQ(FocusAfter(script, keys), places) << script;
    }
}

// Up, Down, Home and End move the selection without raising a click; Enter lists the film's episodes
// as a click does.
TEST_F(KeyboardScenarioTest, ListKeysMoveTheSelectionAndEnterListsTheEpisodes) {
    const std::string onFilms = std::string(kSearched) + "key Tab\nkey Tab\nkey Tab\n";
    const struct {
        const char* keys;
        int selected;
        bool listed;
    } cases[] = {
        {"key Down\n", 1, false},        {"key Down\nkey Down\nkey Down\n", 2, false},
        {"key End\nkey Up\n", 1, false}, {"key End\nkey Home\n", 1, false},
        {"key Enter\n", 0, false},       {"key End\nkey Enter\n", 2, true},
    };
    for (const auto& [keys, selected, listed] : cases) {
        const Json state = State(Run(onFilms + keys + "dump\n"));
        EXPECT_EQ(state["films"]["selected"], selected) << keys;
        EXPECT_EQ(state["episodes"]["visible"], listed) << keys;
        EXPECT_EQ(state["focus"], "films") << keys;
    }
}

// On an episode the Menu key and Shift+F10 open the episode menu, and Ctrl+C copies the link as the
// menu's copy item does; with no episode selected they do nothing.
TEST_F(KeyboardScenarioTest, EpisodeKeysActOnTheSelectedEpisode) {
    const std::string onEpisodes = std::string(kListed) + "key Tab\n";
    const std::string copy = "answer-menu 复制快播连接到剪切板\n";
    const struct {
        std::string keys;
        std::size_t menus;
        const char* clipboard;
    } cases[] = {
        {copy + "key shift+F10\nkey Menu\nkey ctrl+C\n", 0, ""},
        {"key Down\n" + copy + "key shift+F10\n", 1, kFirstLink},
        {"key End\n" + copy + "key Menu\n", 1, kLastLink},
        {"key End\nkey ctrl+C\n", 0, kLastLink},
        {"key Down\nkey F10\nkey C\nkey alt+C\n", 0, ""},
    };
    for (const auto& [keys, menus, clipboard] : cases) {
        const std::vector<Json> lines = Run(onEpisodes + keys + "dump\n");
        EXPECT_EQ(Events(lines, "menu").size(), menus) << keys;
        EXPECT_EQ(State(lines)["clipboard"], clipboard) << keys;
    }
}

// Ctrl+L and Alt+D put the keyboard in the keyword box from wherever it is.
TEST_F(KeyboardScenarioTest, CtrlLAndAltDGoToTheKeywordBoxFromAnywhere) {
    const std::string inList = "start\nkey Tab\ntype 西\nkey Down\n";
    for (const std::string& script :
         {std::string("start\n"), std::string(kListed), std::string(kListed) + "key Tab\nkey Down\n",
          std::string(kSearched) + "key Tab\n", std::string(kSearched)}) {
        EXPECT_EQ(FocusAfter(script, {"ctrl+L", "Tab", "alt+D"}), (Places{"keyword", "search", "keyword"}))
            << script;
    }
    EXPECT_EQ(FocusAfter(inList, {"ctrl+L"}), (Places{"keyword"}));
    EXPECT_EQ(FocusAfter(kListed, {"L", "D", "alt+L", "ctrl+D"}),
              (Places{"films", "films", "films", "films"}));
}

}  // namespace
}  // namespace scenario_testing
