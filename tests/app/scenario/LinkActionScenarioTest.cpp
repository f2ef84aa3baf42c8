// What the episode list's popup menu does: seed files written byte for byte and opened, the
// online-play page, the clipboard, the save dialog, rows without a playable link, and seed folders
// that cannot be written.
#include <iterator>

#include "tests/app/scenario/ScenarioFixture.h"

namespace scenario_testing {
namespace {

using searchd::Operation;

constexpr char kQvodLink[] = "qvod://1048576|H1|one.rmvb|";
constexpr char kBaiduLink[] = "bdhd://2097152|BH|d.rmvb|";

class LinkActionScenarioTest : public ScenarioFixture {
  protected:
    void SetUp() override {
        ScenarioFixture::SetUp();
        service.SetResult(Operation::kSearchVod, "q", "1$$Q$RU$\r\n2$$Broken$RU$");
        service.SetResult(Operation::kGetVodAndZhuyan, "1",
                          std::string(kQvodLink) + "$$" + kOnlineLink + "<zy>");
        service.SetResult(Operation::kSearchBaidu, "b", "3$$B$RU$");
        service.SetResult(Operation::kGetBaidu, "3", kBaiduLink);
    }

    // Lists the first episodes of film row `film` found for the keyword, then right-clicks episode
    // row `episode` answering the menu with the item.
    static std::string Choose(const std::string& keyword, const std::string& item, int film = 1,
                              int episode = 1) {
        const std::string source = keyword == "b" ? "click 150 85\n" : "";
        return "start\n" + source + "focus keyword\ntype " + keyword + "\nkey Enter\nclick 100 " +
               std::to_string(RowY(film)) + "\nanswer-menu " + item + "\nrclick 300 " +
               std::to_string(RowY(episode)) + "\n";
    }

    static constexpr char kOnlineLink[] = "qvod://12&x=1|H#a|西游 记.rmvb|";
};

std::string QvodSeed(const std::string& link) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<qsed version=\"5.2.99.0\"><entry><ref href=\"" +
           link + "\"/></entry></qsed>\r\n";
}

std::string BaiduSeed(const std::string& link) {
    return "{\r\n\"bsed\":{\"version\":\"1,14,0,69\",\r\n\t\"seeds_href\":{\"bdhd\":\"" + link +
           "\"\r\n\t\t\t\t}\r\n\t}\r\n}";
}

TEST_F(LinkActionScenarioTest, PlayLocallyWritesTheSeedFileAndOpensIt) {
    const std::vector<Json> lines = Run(Choose("q", "本地播放-必须安装快播"));
    const std::string path = (Folder() / "qsed" / "one.rmvb.qsed").string();
    const std::vector<Json> files = Events(lines, "file");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0]["path"], path);
    EXPECT_EQ(files[0]["hex"], HexBytes(QvodSeed(kQvodLink)));
    const std::vector<Json> launches = Events(lines, "launch");
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0]["target"], path);
    EXPECT_TRUE(Events(lines, "messagebox").empty());
}

TEST_F(LinkActionScenarioTest, BothBaiduPlayItemsOpenTheBaiduSeedFile) {
    for (const char* item : {"本地播放-必须安装百度影音", "在线播放-必须安装百度影音"}) {
        const std::vector<Json> lines = Run(Choose("b", item));
        const std::vector<Json> launches = Events(lines, "launch");
        ASSERT_EQ(launches.size(), 1u) << item;
        EXPECT_EQ(launches[0]["target"], (Folder() / "bdhd" / "d.rmvb.bsed").string());
        EXPECT_EQ(Events(lines, "file").back()["hex"], HexBytes(BaiduSeed(kBaiduLink)));
    }
}

TEST_F(LinkActionScenarioTest, PlayOnlineOpensTheEncodedPageInTheBrowser) {
    const std::vector<Json> ordinary = Run(Choose("q", "在线播放-必须安装快播"));
    EXPECT_EQ(Events(ordinary, "launch").at(0)["target"],
              "http://" + service.Host() + "/qvod/index.php?s=1048576&h=H1&f=one.rmvb");
    const std::vector<Json> odd = Run(Choose("q", "在线播放-必须安装快播", 1, 2));
    EXPECT_EQ(
        Events(odd, "launch").at(0)["target"],
        "http://" + service.Host() + "/qvod/index.php?s=12%26x%3D1&h=H%23a&f=%CE%F7%D3%CE%20%BC%C7.rmvb");
}

TEST_F(LinkActionScenarioTest, CopyPutsTheLinkOnTheClipboard) {
    const std::vector<Json> lines = Run(Choose("q", "复制快播连接到剪切板") + "dump\n");
    EXPECT_EQ(State(lines)["clipboard"], kQvodLink);
    EXPECT_EQ(Events(lines, "messagebox").at(0), Json::parse(R"({"event":"messagebox","caption":"信息：",
                                                                  "text":"已经复制到剪辑板"})"));
}

TEST_F(LinkActionScenarioTest, SaveWritesWhereTheDialogSays) {
    const std::string target = (Folder() / "chosen.bsed").string();
    const std::vector<Json> lines =
        Run("answer-dialog " + target + "\n" + Choose("b", "另存为百度影音种子文件"));
    const std::vector<Json> dialogs = Events(lines, "dialog");
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]["filter"], "百度影音种子文件|*.bsed");
    EXPECT_EQ(dialogs[0]["proposed"], "d.rmvb.bsed");
    EXPECT_EQ(Events(lines, "file").at(0)["hex"], HexBytes(BaiduSeed(kBaiduLink)));
    EXPECT_EQ(Events(lines, "messagebox").at(0)["text"], "保存" + target + "成功");
}

TEST_F(LinkActionScenarioTest, CancelledSaveWritesAndShowsNothing) {
    const std::vector<Json> lines = Run("answer-dialog cancel\n" + Choose("q", "另存为快播种子文件"));
    EXPECT_EQ(Events(lines, "dialog").at(0)["answer"], nullptr);
    EXPECT_TRUE(Events(lines, "file").empty());
    EXPECT_TRUE(Events(lines, "messagebox").empty());
}

TEST_F(LinkActionScenarioTest, RowWithoutAPlayableLinkIsToldSoAndNothingIsWritten) {
    for (const char* item : {"本地播放-必须安装快播", "在线播放-必须安装快播", "另存为快播种子文件"}) {
        const std::vector<Json> lines = Run(Choose("q", item, 2));
        EXPECT_TRUE(Events(lines, "file").empty()) << item;
        EXPECT_TRUE(Events(lines, "launch").empty()) << item;
        EXPECT_TRUE(Events(lines, "dialog").empty()) << item;
        EXPECT_EQ(Events(lines, "messagebox").at(0)["text"], "这一项没有可以播放的连接") << item;
    }
    const std::vector<Json> copied = Run(Choose("q", "复制快播连接到剪切板", 2) + "dump\n");
    EXPECT_EQ(State(copied)["clipboard"], "无法读取Broken 的视频列表...请稍后再试");
}

// Where the seed folder cannot be written, playing says so and opens nothing.
TEST_F(LinkActionScenarioTest, SeedFolderThatCannotBeWrittenIsReported) {
    std::ofstream(Folder() / "qsed") << "a file where the folder should be";
    // Not even the superuser can make a folder inside /proc; the program's folder and the user's data
    // folder both lead there.
    const std::filesystem::path proc = "/proc/searcher";
    setenv("XDG_DATA_HOME", proc.parent_path().c_str(), 1);
    for (const std::filesystem::path& programFolder : {Folder(), proc}) {
        const std::vector<Json> lines = Run(Choose("q", "本地播放-必须安装快播"), programFolder);
        EXPECT_EQ(Events(lines, "messagebox").at(0)["text"],
                  "打开失败" + (programFolder / "qsed" / "one.rmvb.qsed").string() + "失败");
        EXPECT_TRUE(Events(lines, "launch").empty()) << programFolder;
    }
}

// A link put at the seed file's place (by another program, or by a file name the service chose)
// once made "play" overwrite the file it pointed to.
TEST_F(LinkActionScenarioTest, PlayingNeverWritesThroughALinkAndSaysItCouldNotOpen) {
    std::ofstream(Folder() / "victim") << "the user's own file";
    std::filesystem::create_directories(Folder() / "qsed");
    std::filesystem::create_symlink(Folder() / "victim", Folder() / "qsed" / "one.rmvb.qsed");
    const std::vector<Json> lines = Run(Choose("q", "本地播放-必须安装快播"));
    EXPECT_EQ(Events(lines, "messagebox").at(0)["text"],
              "打开失败" + (Folder() / "qsed" / "one.rmvb.qsed").string() + "失败");
    EXPECT_TRUE(Events(lines, "launch").empty());
    std::ifstream victim(Folder() / "victim");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), {}), "the user's own file");
}

TEST_F(LinkActionScenarioTest, ASeedFolderThatIsALinkIsNotWrittenInto) {
    std::filesystem::create_directories(Folder() / "elsewhere");
    std::filesystem::create_directory_symlink(Folder() / "elsewhere", Folder() / "bdhd");
    const std::vector<Json> lines = Run(Choose("b", "在线播放-必须安装百度影音"));
    EXPECT_EQ(Events(lines, "messagebox").at(0)["text"],
              "打开失败" + (Folder() / "bdhd" / "d.rmvb.bsed").string() + "失败");
    EXPECT_TRUE(std::filesystem::is_empty(Folder() / "elsewhere"));
}

// After "cmake --install --prefix ~/.local" the program's folder is writable, yet an installed
// program keeps its seed files in the user's data folder, as the README says.
TEST_F(LinkActionScenarioTest, AnInstalledProgramKeepsItsSeedsInTheUsersDataFolder) {
    const std::filesystem::path installed = Folder() / "prefix" / "lib" / "searcher";
    std::filesystem::create_directories(installed);
    setenv("XDG_DATA_HOME", (Folder() / "data").c_str(), 1);
    const std::vector<Json> lines = Run(Choose("q", "本地播放-必须安装快播"), installed);
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Events(lines, "file").at(0)["path"],
              (Folder() / "data" / "searcher" / "qsed" / "one.rmvb.qsed").string());
    EXPECT_TRUE(std::filesystem::is_empty(installed));
}

TEST_F(LinkActionScenarioTest, TheSeedFoldersAreTheUsersAlone) {
    Run(Choose("q", "本地播放-必须安装快播"));
    EXPECT_EQ(std::filesystem::status(Folder() / "qsed").permissions(), std::filesystem::perms::owner_all);
}

// Without a player registered for the seed file's type the desktop finds no program: the user is
// told so instead of nothing happening.
TEST_F(LinkActionScenarioTest, APlayerThatIsNotInstalledIsToldSo) {
    const std::vector<Json> lines = Run("shell no-program\n" + Choose("q", "本地播放-必须安装快播"));
    const std::string path = (Folder() / "qsed" / "one.rmvb.qsed").string();
    EXPECT_EQ(Events(lines, "launch").at(0)["target"], path);
    EXPECT_EQ(Events(lines, "messagebox").at(0)["text"],
              "没有找到可以打开" + path + "的程序，请先安装播放器");
    // A player that is there but fails to start is the desktop's to report, as before.
    EXPECT_TRUE(Events(Run("shell fails\n" + Choose("q", "本地播放-必须安装快播")), "messagebox").empty());
}

// Markup in a Baidu Player link made desktops that sniff the file's type open the seed file as a
// web page; it is written as escapes.
TEST_F(LinkActionScenarioTest, MarkupInABaiduLinkIsWrittenAsEscapes) {
    service.SetResult(Operation::kGetBaidu, "3", "bdhd://1|H|<html><script>alert(1)</script>|");
    const std::vector<Json> lines = Run(Choose("b", "在线播放-必须安装百度影音"));
    EXPECT_EQ(Events(lines, "file").at(0)["hex"],
              HexBytes(BaiduSeed(
                  "bdhd://1|H|\\u003chtml\\u003e\\u003cscript\\u003ealert(1)\\u003c/script\\u003e|")));
}

// A right click below the last episode, after an episode was selected, reaches no episode: "copy"
// once put "" on the clipboard, wiping what the user had, and said it had copied.
TEST_F(LinkActionScenarioTest, CopyOnNoEpisodeLeavesTheClipboardAlone) {
    const std::vector<Json> lines =
        Run(Choose("q", "复制快播连接到剪切板") + "answer-menu 复制快播连接到剪切板\nrclick 300 " +
            std::to_string(RowY(6)) + "\ndump\n");
    const std::vector<Json> boxes = Events(lines, "messagebox");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0]["text"], "已经复制到剪辑板");
    EXPECT_EQ(boxes[1]["text"], "这一项没有可以播放的连接");
    EXPECT_EQ(State(lines)["clipboard"], kQvodLink);
}

}  // namespace
}  // namespace scenario_testing
