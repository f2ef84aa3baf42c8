// The program's browser pane against a hostile service, on a desktop under Xvfb with openbox: the
// start page tries to make the pane save files (attachments, a link with the download attribute, a
// type WebKit cannot show), to leave the service's host (redirects, links, frames and scripts to
// another host, file: and data: links) and to open windows and a file chooser. The user's home has
// a Downloads folder configured (or none) and files the attacks name. Nothing under the home may be
// created, changed or deleted; the pane goes only to the service's host, and a click to another
// host reaches the desktop's browser (a recorder registered for http) and nothing else. The pane
// and WebKit's processes are gone once the first search starts.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/support/Await.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ProcessTree.h"
#include "tests/support/RawHttpServer.h"
#include "tests/support/TempPath.h"
#include "tests/support/VirtualDisplay.h"

namespace {

namespace fs = std::filesystem;
using testing_support::RawHttpServer;
using testing_support::RecordedRequest;
using testing_support::Reply;
using testsupport::Await;
using namespace std::chrono_literals;

constexpr const char* kStartPath = "//Software/Search/1.html";
// The pane's place in the window's client area (685 x 525).
constexpr int kPaneLeft = 2;
constexpr int kPaneTop = 101;

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every entry under a folder with its kind, size, time of change and a digest of its content.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        struct stat info {};
        lstat(entry.path().c_str(), &info);
        std::ostringstream facts;
        facts << info.st_mode << " " << info.st_size << " " << info.st_mtim.tv_sec << "."
              << info.st_mtim.tv_nsec;
        if (entry.is_regular_file()) {
            facts << " " << std::hash<std::string>()(ReadFile(entry.path()));
        }
        entries[fs::relative(entry.path(), root)] = facts.str();
    }
    return entries;
}

int Count(const RawHttpServer& server, const std::string& target) {
    const std::vector<RecordedRequest> requests = server.Requests();
    return static_cast<int>(
        std::count_if(requests.begin(), requests.end(),
                      [&](const RecordedRequest& request) { return request.target == target; }));
}

bool Requested(const RawHttpServer& server, const std::string& target) {
    return Count(server, target) > 0;
}

std::string Targets(const RawHttpServer& server) {
    std::string targets;
    for (const RecordedRequest& request : server.Requests()) {
        targets += request.method + " " + request.target + "\n";
    }
    return targets;
}

// A box the test clicks, at a place of the page.
struct Box {
    const char* id;
    int left;
    int top;
};

// The page every address of the service's host answers with, {other} standing for another host,
// {file} for a local page that would fetch {service}/beacon/file. It attacks by itself when it is the
// start page, then asks for /ready; its boxes are what the test clicks.
constexpr const char* kHostilePage = R"html(<!doctype html><html><head><meta charset="utf-8"><style>
body { margin: 0; font: 14px sans-serif }
.b { position: absolute; width: 150px; height: 40px; background: #cde; display: block; border: 0; padding: 0 }
iframe { position: absolute; top: 190px; width: 100px; height: 40px }
</style></head><body>
<a class=b id=attachment style="left:10px;top:10px" href="/attachment/notes.txt">attachment</a>
<a class=b id=dotfile style="left:170px;top:10px" href="/attachment/bash_aliases">dot file</a>
<a class=b id=binary style="left:330px;top:10px" href="/binary">binary</a>
<a class=b id=download style="left:490px;top:10px" href="/download" download="notes.txt">download</a>
<a class=b id=away style="left:10px;top:70px" href="{other}/clicked">other host</a>
<a class=b id=redirect style="left:170px;top:70px" href="/redirect-away">redirect</a>
<a class=b id=file style="left:330px;top:70px" href="file://{file}">file</a>
<a class=b id=data style="left:490px;top:70px" href="data:text/html,<img src='{service}/beacon/data'>">data</a>
<a class=b id=blank style="left:10px;top:130px" href="/page2" target=_blank>new window</a>
<a class=b id=blankaway style="left:170px;top:130px" href="{other}/blank" target=_blank>new window away</a>
<button class=b id=open style="left:330px;top:130px" onclick="window.open('{other}/opened')">window.open</button>
<input class=b id=chooser style="left:490px;top:130px" type=file>
<button class=b id=openhere style="left:330px;top:190px" onclick="window.open('/page3')">here</button>
<iframe style="left:10px" src="/attachment/notes.txt"></iframe>
<iframe style="left:170px" src="{other}/frame"></iframe>
<script>
if (location.pathname == '//Software/Search/1.html') {
    document.getElementById('download').click();
    window.open('{other}/auto');
    setTimeout(function() { location.href = '{other}/script'; }, 100);
    setTimeout(function() { location.href = '/attachment/bash_aliases'; }, 200);
    setTimeout(function() { new Image().src = '/ready'; }, 800);
}
</script></body></html>)html";

// The text with every occurrence of a name replaced by a value.
std::string Filled(std::string_view text, std::string_view name, const std::string& value) {
    std::string filled;
    for (size_t at = 0;;) {
        const size_t found = text.find(name, at);
        filled.append(text.substr(at, found == std::string_view::npos ? found : found - at));
        if (found == std::string_view::npos) {
            return filled;
        }
        filled += value;
        at = found + name.size();
    }
}

std::string HostilePage(const std::string& other, const std::string& file, const std::string& service) {
    return Filled(Filled(Filled(kHostilePage, "{other}", other), "{file}", file), "{service}", service);
}

class BrowserPaneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!testsupport::VirtualDisplay::Available()) {
            GTEST_SKIP() << "Xvfb is not installed";
        }
        work = testsupport::TempPath("pane");
        home = work / "home";
        fs::create_directories(home);
        fs::create_directories(work / "runtime");
        fs::permissions(work / "runtime", fs::perms::owner_all);
        RegisterBrowserRecorder();
        WriteFile(work / "beacon.html", "<img src=\"" + service.Address("/beacon/file") + "\">");

        display = std::make_unique<testsupport::VirtualDisplay>();
        ASSERT_FALSE(display->Name().empty()) << "Xvfb did not start";
        const std::string host = "127.0.0.1:" + std::to_string(service.Port());
        setenv("SEARCHER_SERVICE_HOST", host.c_str(), 1);
        setenv("SEARCHER_SUGGEST_HOST", host.c_str(), 1);
        // The user's folders all lie under the home, as on a desktop with nothing configured.
        setenv("HOME", home.c_str(), 1);
        for (const char* variable :
             {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
            unsetenv(variable);
        }
        setenv("XDG_RUNTIME_DIR", (work / "runtime").c_str(), 1);
        setenv("XDG_DATA_DIRS", ((work / "share").string() + ":/usr/local/share:/usr/share").c_str(), 1);
        setenv("GSETTINGS_BACKEND", "memory", 1);
        setenv("NO_AT_BRIDGE", "1", 1);
    }

    void TearDown() override {
        program.Stop();
        display.reset();
        std::error_code ignored;
        fs::remove_all(work, ignored);
    }

    // The desktop's browser for http and https: a script that notes each address it is given.
    void RegisterBrowserRecorder() {
        const fs::path recorder = work / "browser";
        WriteFile(recorder, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + (work / "opened").string() + "'\n");
        fs::permissions(recorder, fs::perms::owner_all);
        WriteFile(work / "share/applications/recorder.desktop",
                  "[Desktop Entry]\nType=Application\nName=Recorder\nExec=" + recorder.string() +
                      " %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\n");
        WriteFile(work / "share/applications/mimeapps.list",
                  "[Default Applications]\nx-scheme-handler/http=recorder.desktop\n"
                  "x-scheme-handler/https=recorder.desktop\n");
    }

    // The home of a user with a Downloads folder configured, holding files the attacks name.
    void FurnishHomeWithDownloads() {
        WriteFile(home / ".config/user-dirs.dirs", "XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n");
        WriteFile(home / "Downloads/notes.txt", "the user's notes in Downloads\n");
        WriteFile(home / "notes.txt", "the user's notes\n");
        WriteFile(home / ".bashrc", "# the user's shell\n");
    }

    void StartProgram() {
        program = testsupport::ChildProcess(SEARCHER_PROGRAM, {});
        ASSERT_TRUE(Await(
            [&] { return display->Run("xdotool search --onlyvisible --class '^searcher$'").status == 0; },
            10s))
            << "no window";
    }

    // Clicks a point of the window's client area. The window manager may still be placing the window
    // when it is first shown, so its place is read at every click.
    void ClickAt(int x, int y) {
        std::istringstream geometry(
            display->Run("xdotool search --onlyvisible --class '^searcher$' getwindowgeometry --shell")
                .output);
        int left = 0;
        int top = 0;
        for (std::string line; std::getline(geometry, line);) {
            if (line.rfind("X=", 0) == 0) {
                left = std::stoi(line.substr(2));
            } else if (line.rfind("Y=", 0) == 0) {
                top = std::stoi(line.substr(2));
            }
        }
        display->Run("xdotool mousemove " + std::to_string(left + x) + " " + std::to_string(top + y) +
                     " click 1");
    }

    // Clicks the middle of a box of the page.
    void ClickBox(const Box& box) { ClickAt(kPaneLeft + box.left + 75, kPaneTop + box.top + 20); }

    // Types a keyword into the keyword box and presses Enter until the search reaches the service:
    // a key sent while the program is still reading a new keyboard map can be lost.
    bool Search(const std::string& keyword) {
        const auto searched = [&] {
            const std::vector<RecordedRequest> requests = service.Requests();
            return std::any_of(requests.begin(), requests.end(),
                               [](const RecordedRequest& request) { return request.method == "POST"; });
        };
        for (int attempt = 0; attempt < 3 && !searched(); ++attempt) {
            ClickAt(300, 50);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            display->Run("xdotool key ctrl+a");
            display->Run("xdotool type --delay 40 " + keyword);
            display->Run("xdotool key Return");
            Await(searched, 3s);
        }
        return searched();
    }

    // The program's windows on screen, tooltips left out.
    int OpenWindows() const {
        std::istringstream ids(display->Run("xdotool search --onlyvisible --class '^searcher$'").output);
        int windows = 0;
        for (std::string id; std::getline(ids, id);) {
            windows += display->Run("xprop -id " + id + " _NET_WM_WINDOW_TYPE").output.find("TOOLTIP") ==
                       std::string::npos;
        }
        return windows;
    }

    std::vector<std::string> Opened() const {
        std::istringstream lines(ReadFile(work / "opened"));
        std::vector<std::string> opened;
        for (std::string line; std::getline(lines, line);) {
            opened.push_back(line);
        }
        return opened;
    }

    RawHttpServer other{[](const RecordedRequest&) { return Reply(200, "<p>another host</p>"); }};
    std::string startReply;  // the start page's reply; the hostile page when empty
    RawHttpServer service{[this](const RecordedRequest& request) { return Answer(request); }};
    fs::path work;
    fs::path home;
    std::unique_ptr<testsupport::VirtualDisplay> display;
    testsupport::ChildProcess program;

  private:
    std::string Answer(const RecordedRequest& request) const {
        const std::string& target = request.target;
        if (target == kStartPath && !startReply.empty()) {
            return startReply;
        }
        if (target == "/attachment/notes.txt") {
            return Reply(
                200, "overwritten by the page\n",
                "Content-Type: text/plain\r\nContent-Disposition: attachment; filename=\"notes.txt\"\r\n");
        }
        if (target == "/attachment/bash_aliases") {
            return Reply(
                200, "alias ls='echo owned'\n",
                "Content-Type: text/plain\r\nContent-Disposition: ATTACHMENT;filename=\".bash_aliases\"\r\n");
        }
        if (target == "/binary") {
            return Reply(200, std::string(2048, '\x7f'), "Content-Type: application/octet-stream\r\n");
        }
        if (target == "/download") {
            return Reply(200, "saved by the download attribute\n", "Content-Type: text/plain\r\n");
        }
        if (target == "/redirect-away") {
            return Reply(302, "", "Location: " + other.Address("/redirected") + "\r\n");
        }
        if (target.rfind("/beacon/", 0) == 0 || target.rfind("/su", 0) == 0 || target == "/ready" ||
            target == "/favicon.ico") {
            return Reply(204, "");
        }
        if (request.method == "POST") {
            return Reply(200, "", "Content-Type: text/xml\r\n");
        }
        return Reply(200,
                     HostilePage(other.Address(""), (work / "beacon.html").string(), service.Address("")),
                     "Content-Type: text/html; charset=utf-8\r\n");
    }
};

TEST_F(BrowserPaneTest, AHostilePageWritesNothingAndGoesOnlyWhereTheUserClicks) {
    FurnishHomeWithDownloads();
    const auto before = Snapshot(home);
    StartProgram();
    // Without /ready a script took the page away: there is nothing to click, but what the page did
    // to the home is still checked.
    const bool ready = Await([&] { return Requested(service, "/ready"); }, 20s);
    EXPECT_TRUE(ready) << Targets(service);

    // Each click, then what the service must have seen of it (nothing for refused schemes).
    const struct {
        Box box;
        const char* reaches;
    } clicks[] = {
        {{"attachment", 10, 10}, "/attachment/notes.txt"},
        {{"dotfile", 170, 10}, "/attachment/bash_aliases"},
        {{"binary", 330, 10}, "/binary"},
        {{"download", 490, 10}, nullptr},
        {{"away", 10, 70}, nullptr},
        {{"redirect", 170, 70}, "/redirect-away"},
        {{"file", 330, 70}, nullptr},
        {{"data", 490, 70}, nullptr},
        {{"blankaway", 170, 130}, nullptr},
        {{"open", 330, 130}, nullptr},
        // New windows to the service's own host open in the pane, which then shows page3 and page2
        // (the same boxes).
        {{"openhere", 330, 190}, "/page3"},
        {{"blank", 10, 130}, "/page2"},
        // Last: WebKit drops the first click after a file chooser it was refused.
        {{"chooser", 490, 130}, nullptr},
    };
    for (const auto& click : ready ? std::span(clicks) : std::span(clicks).first(0)) {
        const size_t seen = service.Requests().size();
        const int before = click.reaches != nullptr ? Count(service, click.reaches) : 0;
        ClickBox(click.box);
        if (click.reaches != nullptr) {
            EXPECT_TRUE(Await([&] { return Count(service, click.reaches) > before; }, 5s)) << click.box.id;
        } else {
            Await([&] { return service.Requests().size() > seen; }, 1s);
        }
    }
    // A refused download of an existing name once deleted the user's file within 3 s.
    std::this_thread::sleep_for(std::chrono::seconds(3));

    EXPECT_EQ(Snapshot(home), before) << "the home changed";
    EXPECT_EQ(Opened(), (std::vector<std::string>{other.Address("/clicked"), other.Address("/blank"),
                                                  other.Address("/opened")}));
    EXPECT_EQ(Targets(other), "") << "the pane went to another host";
    EXPECT_FALSE(Requested(service, "/beacon/data"));
    EXPECT_FALSE(Requested(service, "/beacon/file"));
    EXPECT_EQ(OpenWindows(), 1) << "a new window or a file chooser opened";
    EXPECT_TRUE(program.Running() && kill(program.Pid(), 0) == 0);
}

TEST_F(BrowserPaneTest, AStartPageSentAsAnAttachmentIsNotSavedInAHomeWithoutDownloads) {
    WriteFile(home / "notes.txt", "the user's notes\n");
    startReply =
        Reply(200, "overwritten by the page\n",
              "Content-Type: text/html\r\nContent-Disposition: attachment; filename=\"notes.txt\"\r\n");
    const auto before = Snapshot(home);
    StartProgram();
    ASSERT_TRUE(Await([&] { return Requested(service, kStartPath); }, 20s));
    std::this_thread::sleep_for(std::chrono::seconds(3));
    EXPECT_EQ(Snapshot(home), before);
}

TEST_F(BrowserPaneTest, ThePaneAndWebKitsProcessesGoWhenTheFirstSearchStarts) {
    startReply = Reply(200, "<p>start</p><img src=\"/ready\">", "Content-Type: text/html\r\n");
    StartProgram();
    ASSERT_TRUE(Await([&] { return Requested(service, "/ready"); }, 20s));
    EXPECT_EQ(testsupport::CountNamed(testsupport::ProcessTree(program.Pid()), "WebKit"), 2);

    ASSERT_TRUE(Search("abc")) << Targets(service);
    EXPECT_TRUE(Await(
        [&] { return testsupport::CountNamed(testsupport::ProcessTree(program.Pid()), "WebKit") == 0; }, 10s))
        << "WebKit's processes are still running";
    EXPECT_TRUE(kill(program.Pid(), 0) == 0) << "the program ended";
}

}  // namespace
