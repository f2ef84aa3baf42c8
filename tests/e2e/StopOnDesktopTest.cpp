// The program on a desktop (Xvfb with openbox, driven with xdotool) against a service on loopback that
// holds a search as long as the test wants: Escape stops the waiting search and the next one runs at
// once; the window manager's close during the wait ends the program at once.
//
// The screen after the stopped search is kept in the artifacts folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "searchd/SoapReply.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/RawHttpServer.h"
#include "tests/support/VirtualDisplay.h"

namespace {

using Clock = std::chrono::steady_clock;
using testing_support::RecordedRequest;
using testing_support::Reply;

constexpr std::chrono::seconds kDeadline{10};
// Longer than any wait of the test: a held search that ends by itself fails it.
constexpr std::chrono::seconds kHeld{30};
constexpr char kFilms[] = "12$$A$RU$\r\n13$$B$RU$";
// How soon the program must have ended after its window was closed. Built with AddressSanitizer it
// also searches its whole heap for leaks as it exits: the tool's own time (about 250 ms here).
#ifdef __SANITIZE_ADDRESS__
constexpr std::chrono::milliseconds kExitBound{700};
#else
constexpr std::chrono::milliseconds kExitBound{200};
#endif

// A search service whose next search is held until the service goes; everything else is answered
// at once (searches with two films, suggestions with none, the start page with nothing).
class HoldingService {
  public:
    HoldingService() : server_([this](const RecordedRequest& request) { return Answer(request); }) {}
    ~HoldingService() {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        changed_.notify_all();
    }

    std::string Host() const { return "127.0.0.1:" + std::to_string(server_.Port()); }
    void HoldNextSearch() {
        std::lock_guard lock(mutex_);
        holdNext_ = true;
    }
    // Whether the held search has arrived before the deadline.
    bool WaitForHeldSearch() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, kDeadline, [this] { return holding_; });
    }

  private:
    std::string Answer(const RecordedRequest& request) {
        if (request.method != "POST") {
            return Reply(200, "");
        }
        std::unique_lock lock(mutex_);
        if (holdNext_) {
            holdNext_ = false;
            holding_ = true;
            changed_.notify_all();
            changed_.wait_for(lock, kHeld, [this] { return released_; });
        }
        return Reply(200, searchd::SoapReply::Result(searchd::Operation::kSearchVod, kFilms),
                     "Content-Type: text/xml; charset=utf-8\r\n");
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    bool holdNext_ = false;
    bool holding_ = false;
    bool released_ = false;
    testing_support::RawHttpServer server_;
};

class StopOnDesktopTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!testsupport::VirtualDisplay::Available()) {
            GTEST_SKIP() << "Xvfb is not installed";
        }
        display_.emplace();
        ASSERT_FALSE(display_->Name().empty()) << "Xvfb did not start";
        char pattern[] = "/tmp/e2e-stop-XXXXXX";
        home_ = mkdtemp(pattern);
        for (const auto& [name, value] : {std::pair{"SEARCHER_SERVICE_HOST", service_.Host()},
                                          {"SEARCHER_SUGGEST_HOST", service_.Host()},
                                          {"HOME", home_.string()},
                                          {"XDG_DATA_HOME", (home_ / "data").string()},
                                          {"GSETTINGS_BACKEND", std::string("memory")},
                                          {"NO_AT_BRIDGE", std::string("1")}}) {
            setenv(name, value.c_str(), 1);
        }
        program_ = testsupport::ChildProcess(SEARCHER_PROGRAM, {});
        ASSERT_TRUE(WaitForWindow()) << "the program's window did not appear or did not get the keyboard";
    }
    void TearDown() override {
        program_ = {};
        display_.reset();
        std::filesystem::remove_all(home_);
    }

    std::string Xdotool(const std::string& arguments) { return display_->Run("xdotool " + arguments).output; }

    // Sets the window's screen position once it is shown and has the keyboard.
    bool WaitForWindow() {
        const auto deadline = Clock::now() + kDeadline;
        while (Clock::now() < deadline) {
            std::istringstream found(Xdotool("search --onlyvisible --class '^searcher$'"));
            std::string window;
            if (found >> window && Xdotool("getwindowfocus").starts_with(window)) {
                std::istringstream geometry(Xdotool("getwindowgeometry --shell " + window));
                for (std::string line; std::getline(geometry, line);) {
                    if (line.starts_with("X=")) {
                        x_ = std::stoi(line.substr(2));
                    } else if (line.starts_with("Y=")) {
                        y_ = std::stoi(line.substr(2));
                    }
                }
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    void ClickAt(int x, int y) {
        Xdotool("mousemove " + std::to_string(x_ + x) + " " + std::to_string(y_ + y) + " click 1");
    }

    // Types a keyword into the keyword box and presses Enter.
    void Search(const std::string& keyword) {
        ClickAt(300, 50);
        Xdotool("key ctrl+a type " + keyword);
        Xdotool("key Return");
    }

    // Whether the first film row shows text before the deadline (its darkest grey below half).
    bool FirstFilmRowShown(Clock::duration within) {
        const std::string crop = "60x14+" + std::to_string(x_ + 4) + "+" + std::to_string(y_ + 124);
        const auto deadline = Clock::now() + within;
        do {
            const std::string darkest = display_
                                            ->Run("import -window root -crop " + crop +
                                                  " -colorspace gray -format '%[fx:minima]' info:")
                                            .output;
            if (!darkest.empty() && std::stod(darkest) < 0.5) {
                return true;
            }
        } while (Clock::now() < deadline);
        return false;
    }

    HoldingService service_;
    std::optional<testsupport::VirtualDisplay> display_;
    std::filesystem::path home_;
    testsupport::ChildProcess program_;
    int x_ = 0;
    int y_ = 0;
};

// Escape in the keyword box while the search waits stops it: the list stays empty, and the next
// search runs at once and fills it while the service still holds the first.
TEST_F(StopOnDesktopTest, EscapeStopsTheSearchAndTheNextRunsAtOnce) {
    service_.HoldNextSearch();
    Search("q");
    ASSERT_TRUE(service_.WaitForHeldSearch());
    Xdotool("key Escape");
    EXPECT_FALSE(FirstFilmRowShown(std::chrono::milliseconds(500)));
    const std::filesystem::path artifacts = E2E_ARTIFACTS;
    std::filesystem::create_directories(artifacts);
    display_->Screenshot((artifacts / "search-stopped.png").string());
    Xdotool("key Return");
    EXPECT_TRUE(FirstFilmRowShown(std::chrono::seconds(3)));
    EXPECT_FALSE(program_.Wait(std::chrono::milliseconds(0)).has_value()) << "the program ended";
}

// The window manager's close while the search waits ends the program at once (within 200 ms), and
// cleanly.
TEST_F(StopOnDesktopTest, ClosingTheWindowDuringTheSearchEndsTheProgramAtOnce) {
    service_.HoldNextSearch();
    Search("q");
    ASSERT_TRUE(service_.WaitForHeldSearch());
    const auto closed = Clock::now();
    Xdotool("key alt+F4");
    const std::optional<int> status = program_.Wait(kDeadline);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - closed);
    ASSERT_TRUE(status.has_value()) << "the program still runs";
    EXPECT_EQ(*status, 0);
    EXPECT_LT(took, kExitBound) << "the program took " << took.count() << " ms to end";
    RecordProperty("exit_ms", static_cast<int>(took.count()));
}

}  // namespace
