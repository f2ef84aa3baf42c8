// The program's start-up, film search, episode listing, layout and failure reporting, and the
// program on a screen of scale 2, driven through the scenario runner against a service on loopback.
#include "platform/gfx/Image.h"
#include "tests/app/scenario/ScenarioFixture.h"
#include "tests/support/DensityChecks.h"

namespace scenario_testing {
namespace {

using searchd::Operation;

// Three records separated by CRLF, each a code and a name joined by "$$". The search test expects
// the name only where "$RU$" follows it: the third record, "14$$C", becomes a row with an empty
// name. Text after "$RU$", such as "trailing", shows in no column.
constexpr char kFilms[] = "12$$A$RU$trailing\r\n13$$B$RU$more\r\n14$$C";
// Three links joined by "$$", then "<zy>" and the cast. The first field of each link is a size in
// bytes, shown in whole MB rounded down. 1048576 gives 1MB, 1000 gives 0MB, and 3221225472 (3 ×
// 2^30, above 2^31) must still give 3072MB.
constexpr char kEpisodes[] =
    "qvod://1048576|H1|one.rmvb|$$qvod://1000|H2|two.rmvb|$$qvod://3221225472|H3|three.rmvb|<zy>cast";

// Every test starts with the keyword "西游" bound to the three films and code "12" (film A, row 1)
// bound to three episodes. Film B (code 13) and film C (code 14) have no listing unless a test
// adds one, which is how the failed-listing test gets its failure row.
class SearchScenarioTest : public ScenarioFixture {
  protected:
    void SetUp() override {
        ScenarioFixture::SetUp();
        service.SetResult(Operation::kSearchVod, "西游", kFilms);
        service.SetResult(Operation::kGetVodAndZhuyan, "12", kEpisodes);
    }

    // Starts, types the keyword and searches with Enter.
    static std::string Search(const std::string& keyword) {
        // Starts with "start\n", which is six characters; the Baidu test strips it with substr(6)
        // when it has already started the program.
        return "start\nfocus keyword\ntype " + keyword + "\nkey Enter\n";
    }

    // Searches, lists the first film and moves the mouse away from the lists.
    static std::string SearchAndList() {
        // RowY(1) is 110 + 21 = 131, the middle of film A's row. The wait gives the window time to
        // settle before a dump or screenshot follows.
        return Search("西游") + "click 100 " + std::to_string(RowY(1)) + "\nmove 400 400\nwait 2000\n";
    }

    // The window's device pixels at the end of the script, from a screenshot.
    platform::gfx::Surface Shot(const std::string& script, const std::string& name) {
        // The screenshot lands in the test's temporary folder, which TearDown removes.
        const std::string path = (Folder() / name).string();
        Run(script + "screenshot " + path + "\n");
        const std::unique_ptr<platform::gfx::Image> image = platform::gfx::Image::LoadFile(path);
        // A missing or unreadable file is reported here but still returns an empty 0 × 0 surface.
        // The callers' size assertions then fail instead of reading a null image.
        EXPECT_NE(image, nullptr);
        return image ? image->Frame() : platform::gfx::Surface(0, 0);
    }
};

// A pixel of the main window after a listing, in logical pixels; a flat one is a fill that covers
// its whole logical pixel at any scale.
struct WindowFact {
    // Label printed when the check fails.
    const char* what;
    // Position in logical pixels; at scale 2 the tests read it at 2x, 2y.
    int x;
    int y;
    // Expected colour. 0x00000000 at the rounded corner means nothing is drawn there.
    std::uint32_t argb;
    // Only flat facts are checked on all four device pixels at scale 2. Glyphs and outlines are
    // checked at scale 1 alone, since their edges may fall inside a logical pixel.
    bool flat;
};

// The selected film row is checked 3 pixels above its middle, 131 - 3 = 128, to stay clear of the
// row's text.
constexpr WindowFact kListingFacts[] = {
    {"rounded corner left out", 0, 0, 0x00000000, true},
    {"skin colour under the top band", 600, 90, 0xFF479EDF, true},
    {"keyword panel", 100, 50, 0xFFEBF4FC, true},
    {"close button glyph", 662, 11, 0xFFFFFFFF, false},
    {"frame outline, left", 0, 200, 0xFF235376, false},
    {"frame outline, right", 684, 300, 0xFF235376, false},
    {"selected film row", 150, RowY(1) - 3, 0xFFA4D3FA, true},
    {"empty part of the film list", 150, 300, 0xFFD6EAF8, true},
    {"empty part of the episode list", 400, 300, 0xFFD6EAF8, true},
};

// The size comparison comes first, so std::equal never reads past the end of a smaller b.
bool SamePixels(const platform::gfx::Surface& a, const platform::gfx::Surface& b) {
    return a.DeviceWidth() == b.DeviceWidth() && a.DeviceHeight() == b.DeviceHeight() &&
           std::equal(a.Pixels(), a.Pixels() + a.DeviceWidth() * a.DeviceHeight(), b.Pixels());
}

// Before any search there is no request at all. The film list spans almost the whole width (x 2,
// width 681) under the start page's browser.
TEST_F(SearchScenarioTest, StartsWithHintDisclaimerQvodAndTheStartPage) {
    const Json state = State(Run("start\ndump\n"));
    EXPECT_EQ(state["keyword"], "输入的关键词越多，获得的内容越准确");
    EXPECT_EQ(state["status"], "免责声明：本软件搜索的资源全部来自互联网，我们不保存任何资源。");
    EXPECT_EQ(state["source"], "qvod");
    EXPECT_FALSE(state["episodes"]["visible"]);
    EXPECT_FALSE(state["suggestions"]["visible"]);
    EXPECT_TRUE(state["browser"]["visible"]);
    EXPECT_EQ(state["browser"]["address"], "http://" + service.Host() + "//Software/Search/1.html");
    EXPECT_EQ(state["films"]["rect"], Json::parse("[2,101,681,385]"));
    EXPECT_EQ(state["progress"], 0);
    EXPECT_TRUE(service.Requests().empty());
}

// Each row is name, code and source in that order. The status text keeps its two spaces before the
// keyword, and progress ends at 100.
TEST_F(SearchScenarioTest, SearchFillsOneRowPerRecordAndReportsTheCount) {
    const Json state = State(Run(Search("西游") + "dump\n"));
    EXPECT_EQ(state["films"]["rows"],
              Json::parse(R"([["A","12","qvod"],["B","13","qvod"],["","14","qvod"]])"));
    EXPECT_EQ(state["status"], "一共搜索到3条与  西游 相关的影片");
    EXPECT_EQ(state["progress"], 100);
    EXPECT_FALSE(state["browser"]["visible"]);
    EXPECT_EQ(state["films"]["rect"], Json::parse("[2,101,681,385]"));
}

// "click 600 50" is the search button. The last request is the search, because the suggestion
// request for the typed text comes before it. The "<" and "&" of the keyword reach the SOAP body
// as "&lt;" and "&amp;".
TEST_F(SearchScenarioTest, RequestGoesToTheEndpointWithTheKeywordEscaped) {
    Run("start\nfocus keyword\ntype a<b&c\nclick 600 50\n");
    const std::vector<testing_support::RecordedRequest> requests = service.Requests();
    ASSERT_FALSE(requests.empty());
    const testing_support::RecordedRequest& search = requests.back();
    EXPECT_EQ(search.method, "POST");
    EXPECT_EQ(search.target, "/searchService.dll/soap/IqvodsearchService");
    EXPECT_EQ(search.Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_NE(search.body.find("<NS1:searchvod><keyword xsi:type=\"xsd:string\">a&lt;b&amp;c</keyword>"),
              std::string::npos);
}

// With nothing typed, the box still holds the hint, and the search button sends that hint as the
// keyword.
TEST_F(SearchScenarioTest, SearchButtonSearchesTheHintTextItself) {
    const std::string hint = "输入的关键词越多，获得的内容越准确";
    service.SetResult(Operation::kSearchVod, hint, "1$$Hint$RU$");
    const Json state = State(Run("start\nclick 600 50\ndump\n"));
    EXPECT_EQ(state["films"]["rows"], Json::parse(R"([["Hint","1","qvod"]])"));
}

// Listing narrows the film list from width 681 to 250. The episode list then starts at x 254, two
// pixels past the film list's right edge at 2 + 250 = 252.
TEST_F(SearchScenarioTest, ListingShowsEpisodesBesideTheFilmsWithTheirSizes) {
    const Json state = State(Run(Search("西游") + "click 100 " + std::to_string(RowY(1)) + "\ndump\n"));
    EXPECT_EQ(state["films"]["rect"], Json::parse("[2,101,250,385]"));
    EXPECT_EQ(state["episodes"]["rect"], Json::parse("[254,101,427,385]"));
    EXPECT_TRUE(state["episodes"]["visible"]);
    EXPECT_EQ(state["episodes"]["rows"], Json::parse(R"([
        ["第1集","1MB","qvod://1048576|H1|one.rmvb|"],
        ["第2集","0MB","qvod://1000|H2|two.rmvb|"],
        ["第3集","3072MB","qvod://3221225472|H3|three.rmvb|"]])"));
    EXPECT_EQ(state["status"], "获取完毕，一共读取到关于 A 的信息3集, 右击项目可以复制和更多操作。");
}

// "click 150 85" switches the source to Baidu before the search. The "baidu" in the rows and the
// Baidu operations follow from that switch.
TEST_F(SearchScenarioTest, BaiduSourceSearchesAndListsWithItsOwnOperations) {
    service.SetResult(Operation::kSearchBaidu, "三国", "21$$D$RU$");
    service.SetResult(Operation::kGetBaidu, "21", "bdhd://2097152|BH|d.rmvb|");
    const Json state = State(Run("start\nclick 150 85\n" + Search("三国").substr(6) + "click 100 " +
                                 std::to_string(RowY(1)) + "\ndump\n"));
    EXPECT_EQ(state["source"], "baidu");
    EXPECT_EQ(state["films"]["rows"], Json::parse(R"([["D","21","baidu"]])"));
    EXPECT_EQ(state["episodes"]["rows"], Json::parse(R"([["第1集","2MB","bdhd://2097152|BH|d.rmvb|"]])"));
}

// The first right click comes after a QVOD search. The program then switches to Baidu and searches
// "西游" again with the button. The menu follows the source of the search, and since no answer-menu
// is given, no item is chosen.
TEST_F(SearchScenarioTest, RightClickPopsTheMenuOfTheSearchedSource) {
    service.SetResult(Operation::kSearchBaidu, "西游", "12$$A$RU$");
    service.SetResult(Operation::kGetBaidu, "12", "bdhd://1|H|x|");
    const std::string row = std::to_string(RowY(1));
    const std::vector<Json> lines =
        Run(Search("西游") + "click 100 " + row + "\nrclick 300 " + row + "\nclick 150 85\nclick 600 50\n" +
            "click 100 " + row + "\nrclick 300 " + row + "\n");
    const std::vector<Json> menus = Events(lines, "menu");
    ASSERT_EQ(menus.size(), 2u);
    EXPECT_EQ(menus[0]["items"][0], "本地播放-必须安装快播");
    EXPECT_EQ(menus[1]["items"][0], "本地播放-必须安装百度影音");
    EXPECT_EQ(menus[1]["chosen"], nullptr);
}

// At 200 × 300 the episode list's width stops at 0 and does not go negative. Going back to 685 ×
// 525 gives the first layout again, with the three rows kept.
TEST_F(SearchScenarioTest, ResizingBelowTheKeywordWidthAndBackRestoresTheLayout) {
    const std::string list = "click 100 " + std::to_string(RowY(1)) + "\n";
    const std::vector<Json> lines =
        Run(Search("西游") + list + "resize 200 300\ndump\nresize 685 525\ndump\n");
    const std::vector<Json> states = Events(lines, "state");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0]["episodes"]["rect"], Json::parse("[254,101,0,160]"));
    EXPECT_EQ(states[1]["films"]["rect"], Json::parse("[2,101,250,385]"));
    EXPECT_EQ(states[1]["episodes"]["rect"], Json::parse("[254,101,427,385]"));
    EXPECT_EQ(states[1]["episodes"]["rows"].size(), 3u);
}

// A 500 reply and a refused connection each get their own message instead of "0 found". After a
// refused connection, progress still reaches 100 and no rows are left.
TEST_F(SearchScenarioTest, FailedSearchSaysWhyInsteadOfZeroFound) {
    service.FailWith(500);
    EXPECT_EQ(State(Run(Search("西游") + "dump\n"))["status"], "搜索失败：搜索服务返回错误 500");
    setenv("SEARCHER_SERVICE_HOST", testing_support::RefusingAddress("").substr(7).c_str(), 1);
    const Json refused = State(Run(Search("西游") + "dump\n"));
    EXPECT_EQ(refused["status"], "搜索失败：无法连接到搜索服务");
    EXPECT_EQ(refused["progress"], 100);
    EXPECT_TRUE(refused["films"]["rows"].empty());
}

// The fake has no result bound to this keyword. That counts as zero films, not as a failure.
TEST_F(SearchScenarioTest, ReplyWithoutResultKeepsTheZeroCount) {
    EXPECT_EQ(State(Run(Search("无此片") + "dump\n"))["status"], "一共搜索到0条与  无此片 相关的影片");
}

// Row 2 is film B, whose code 13 has no listing. The program shows one row with size "?" and the
// failure text where the link would be, and the status counts it as one episode.
TEST_F(SearchScenarioTest, FailedListingKeepsTheFailureRowAndSaysWhy) {
    const std::string list = "click 100 " + std::to_string(RowY(2)) + "\ndump\n";
    const Json empty = State(Run(Search("西游") + list));
    EXPECT_EQ(empty["episodes"]["rows"],
              Json::parse(R"([["第1集","?","无法读取B 的视频列表...请稍后再试"]])"));
    EXPECT_EQ(empty["status"], "获取完毕，一共读取到关于 B 的信息1集, 右击项目可以复制和更多操作。");
}

// A failing listing service names the film (A) and the error in the status, and progress reaches
// 100.
TEST_F(SearchScenarioTest, ListingTheServiceFailsSaysWhy) {
    service.FailOperation(Operation::kGetVodAndZhuyan, 500);
    const Json state = State(Run(Search("西游") + "click 100 " + std::to_string(RowY(1)) + "\ndump\n"));
    EXPECT_EQ(state["status"], "获取 A 的视频列表失败：搜索服务返回错误 500");
    EXPECT_EQ(state["progress"], 100);
}

// A second search replaces the rows of the first, and listing a second film replaces the episodes
// of the first.
TEST_F(SearchScenarioTest, ASecondSearchOrListingReplacesTheRowsBefore) {
    // Binds code 13 so that clicking film B after film A replaces A's three episodes with one. Its
    // 2000 bytes show as 0MB.
    service.SetResult(Operation::kGetVodAndZhuyan, "13", "qvod://2000|H4|four.rmvb|<zy>");
    service.SetResult(Operation::kSearchVod, "三国", "31$$D$RU$");
    const std::string films =
        "click 100 " + std::to_string(RowY(1)) + "\nclick 100 " + std::to_string(RowY(2));
    const std::vector<Json> states =
        Events(Run(Search("西游") + films + "\ndump\nfocus keyword\ntype 三国\nkey Enter\ndump\n"), "state");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0]["episodes"]["rows"], Json::parse(R"([["第1集","0MB","qvod://2000|H4|four.rmvb|"]])"));
    EXPECT_EQ(states[1]["films"]["rows"], Json::parse(R"([["D","31","qvod"]])"));
    EXPECT_EQ(states[1]["status"], "一共搜索到1条与  三国 相关的影片");
}

// A y of 112 lies more than half a row (10.5) above the first row's middle at 131. A y of 400 lies
// below the third row's middle at 173. Neither click selects a film, so no new listing request is
// sent.
TEST_F(SearchScenarioTest, ClickLeavingNoFilmSelectedChangesNothing) {
    const std::string first = "click 100 " + std::to_string(RowY(1)) + "\n";
    const std::vector<Json> lines =
        Run(Search("西游") + first + "dump\nclick 100 112\nclick 100 400\ndump\n");
    const std::vector<Json> states = Events(lines, "state");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[1]["episodes"], states[0]["episodes"]);
    EXPECT_EQ(states[1]["status"], states[0]["status"]);
    EXPECT_EQ(Events(lines, "request").size(), 3u);  // suggestion, search, one listing
}

// Forty films make the film list scroll. x 248 falls just inside its right edge at 252, on the
// scroll bar. The selection stays on row 1 and no listing is requested.
TEST_F(SearchScenarioTest, PlainClickOnTheScrollBarKeepsTheFilmAndAsksNothing) {
    std::string films;
    for (int code = 1; code <= 40; ++code) {
        films += std::to_string(code) + "$$F" + std::to_string(code) + "$RU$\r\n";
    }
    service.SetResult(Operation::kSearchVod, "多", films);
    const std::vector<Json> lines =
        Run(Search("多") + "click 100 " + std::to_string(RowY(1)) + "\ndump\nclick 248 300\ndump\n");
    const std::vector<Json> states = Events(lines, "state");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[1]["films"]["selected"], 1);
    EXPECT_EQ(states[1]["status"], states[0]["status"]);
    EXPECT_EQ(Events(lines, "request").size(), 3u);  // suggestion, search, one listing
}

// 685 × 525 is the window's first size at scale 1.
TEST_F(SearchScenarioTest, WindowAfterAListingShowsItsPartsWhereTheyBelong) {
    const std::string shot = (Folder() / "window.png").string();
    Run(Search("西游") + "click 100 " + std::to_string(RowY(1)) + "\nmove 400 400\nscreenshot " + shot +
        "\n");
    const std::unique_ptr<platform::gfx::Image> image = platform::gfx::Image::LoadFile(shot);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Width(), 685);
    EXPECT_EQ(image->Height(), 525);
    for (const WindowFact& fact : kListingFacts) {
        EXPECT_EQ(image->GetPixel(fact.x, fact.y), fact.argb) << fact.what;
    }
}

// --- on a screen of scale 2 ---

TEST_F(SearchScenarioTest, ClicksAndPlacesStayInLogicalPixelsAtScale2) {
    // At scale 2 the script's clicks and the dumped rectangles stay in logical pixels, so the same
    // numbers as at scale 1 must hold.
    const Json state = State(Run("scale 2\n" + SearchAndList() + "dump\n"));
    EXPECT_EQ(state["films"]["rect"], Json::parse("[2,101,250,385]"));
    EXPECT_EQ(state["films"]["selected"], 1);
    EXPECT_EQ(state["episodes"]["rows"].size(), 3u);
}

// The window at scale 2 is 1370 x 1050 device pixels. Fills cover whole logical pixels with the
// colours they have at scale 1; texts are drawn at device resolution.
TEST_F(SearchScenarioTest, TheWindowIsDrawnInDevicePixelsAtScale2) {
    // 685 × 2 = 1370 and 525 × 2 = 1050 device pixels.
    const platform::gfx::Surface shot = Shot("scale 2\n" + SearchAndList(), "dense.png");
    ASSERT_EQ(shot.Width(), 1370);
    ASSERT_EQ(shot.Height(), 1050);
    for (const WindowFact& fact : kListingFacts) {
        // The flat condition sits in the loop test, so non-flat facts skip all four device pixels.
        for (int dy = 0; dy < 2 && fact.flat; ++dy) {
            for (int dx = 0; dx < 2; ++dx) {
                EXPECT_EQ(shot.Pixel(2 * fact.x + dx, 2 * fact.y + dy), fact.argb) << fact.what;
            }
        }
    }
    // Wraps the copied device pixels as a 685 × 525 logical surface of scale 2, so ReadInk can
    // take logical rectangles.
    platform::gfx::Surface dense(685, 525, 2);
    std::copy_n(shot.Pixels(), 1370 * 1050, dense.Pixels());
    const struct {
        const char* what;
        int left, top, width, height;
    } texts[] = {
        {"title", 26, 6, 150, 17}, {"episode row", 262, RowY(1) - 7, 40, 14}, {"status", 5, 500, 200, 20}};
    for (const auto& text : texts) {
        // Each box's top-left pixel is taken as its background colour.
        const testing_support::InkOfBlocks ink = testing_support::ReadInk(
            dense, text.left, text.top, text.width, text.height, dense.Pixel(text.left, text.top));
        EXPECT_GT(ink.inked, 20) << text.what;
        // More than half the inked blocks must be split. With 30 inked, at least 16 must be split.
        EXPECT_GT(ink.split * 2, ink.inked) << text.what << ": edges run inside logical pixels";
    }
}

// Moving to a screen of another scale draws the whole window again at that scale: what it shows
// then does not depend on the scale the program started at.
TEST_F(SearchScenarioTest, MovingBetweenScalesRedrawsTheWholeWindow) {
    // Started at scale 2, moved to 1 and back, compared with started at 1 and moved to 2. Both
    // must give the same device pixels.
    const platform::gfx::Surface startedDense =
        Shot("scale 2\n" + SearchAndList() + "scale 1\nscale 2\nwait 1000\n", "started-dense.png");
    const platform::gfx::Surface movedDense =
        Shot(SearchAndList() + "scale 2\nwait 1000\n", "moved-dense.png");
    ASSERT_EQ(movedDense.Width(), 1370);
    EXPECT_TRUE(SamePixels(startedDense, movedDense));

    // The reverse: started at 1 and round-tripped, against started at 2 and moved to 1, both at
    // width 685.
    const platform::gfx::Surface startedOrdinary =
        Shot(SearchAndList() + "scale 2\nscale 1\nwait 1000\n", "started-ordinary.png");
    const platform::gfx::Surface movedBack =
        Shot("scale 2\n" + SearchAndList() + "scale 1\nwait 1000\n", "moved-back.png");
    ASSERT_EQ(movedBack.Width(), 685);
    EXPECT_TRUE(SamePixels(startedOrdinary, movedBack));
}

}  // namespace
}  // namespace scenario_testing
