// The program on a desktop, measured from outside as a user sees it, on Xvfb with openbox: process
// start to the first frame on screen (searchd already running), Enter in the keyword box to the
// first film row on screen, the resident memory after the start and after listing 10 000 films
// (from a small service of its own that answers every search with 10 000 films), and the
// proportional set size of the program with the helper processes it runs (WebKit's web and network
// processes for the start page) after the start and after the first search.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <signal.h>

#include <chrono>
#include <memory>
#include <thread>

#include "bench/ProcessStatus.h"
#include "searchd/SearchServer.h"
#include "searchd/SoapReply.h"
#include "searchd/SoapRequest.h"
#include "tests/support/Await.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ProcessTree.h"
#include "tests/support/VirtualDisplay.h"

// Last: Xlib defines macros (Status, None, Success ...) that the headers above would trip on.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using Clock = std::chrono::steady_clock;
using testsupport::ChildProcess;

// The main window is centred on the 1280 x 800 screen: 685 x 525 at (297, 137).
constexpr int kLeft = 297;
constexpr int kTop = 137;

struct Desktop {
    testsupport::VirtualDisplay display;
    Display* x = nullptr;
    Desktop() { x = XOpenDisplay(display.Name().c_str()); }
    ~Desktop() {
        if (x != nullptr) {
            XCloseDisplay(x);
        }
    }
    // The darkest channel sum in a screen rectangle, and whether any pixel is not black.
    std::pair<int, bool> Look(int left, int top, int width, int height) const {
        XImage* image = XGetImage(x, DefaultRootWindow(x), left, top, width, height, AllPlanes, ZPixmap);
        int darkest = 3 * 255;
        bool lit = false;
        for (int y = 0; y < height; ++y) {
            for (int px = 0; px < width; ++px) {
                const unsigned long pixel = XGetPixel(image, px, y);
                const int sum =
                    static_cast<int>(((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF));
                darkest = std::min(darkest, sum);
                lit = lit || sum != 0;
            }
        }
        XDestroyImage(image);
        return {darkest, lit};
    }
    // Waits (polling every millisecond, for the timings) until the condition holds.
    template <typename Condition>
    bool Await(Condition condition, std::chrono::seconds timeout = std::chrono::seconds(20)) const {
        return testsupport::Await(condition, timeout, std::chrono::milliseconds(1));
    }
    bool CaptionShown() const { return Look(kLeft + 200, kTop + 8, 1, 1).second; }
    // The first characters of the first title, left of where the suggestion list drops down.
    bool FirstRowHasText() const { return Look(kLeft + 4, kTop + 124, 36, 14).first < 3 * 128; }
    void Xdotool(const std::string& arguments) const { display.Run("xdotool " + arguments); }
};

Desktop& TheDesktop() {
    static Desktop desktop;
    return desktop;
}

void PointProgramAt(int port) {
    const std::string host = "127.0.0.1:" + std::to_string(port);
    setenv("SEARCHER_SERVICE_HOST", host.c_str(), 1);
    setenv("SEARCHER_SUGGEST_HOST", host.c_str(), 1);
    setenv("GSETTINGS_BACKEND", "memory", 1);
    setenv("NO_AT_BRIDGE", "1", 1);
}

bool Answers(int port) {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(0, 200000);
    return static_cast<bool>(client.Get("/"));
}

// searchd on a free port with its shipped catalogue, for the whole run.
int SearchdPort() {
    static const int port = [] {
        const int chosen = testsupport::FreePort();
        static ChildProcess searchd(SEARCHD_PROGRAM,
                                    {"--port", std::to_string(chosen), "--db",
                                     "/tmp/desktop-bench-" + std::to_string(getpid()) + ".db"});
        TheDesktop().Await([&] { return Answers(chosen); });
        return chosen;
    }();
    return port;
}

// Starts the program and waits for its first frame; the time it took.
std::chrono::duration<double> StartProgram(ChildProcess& program) {
    const Desktop& desktop = TheDesktop();
    desktop.Await([&] { return !desktop.CaptionShown(); });
    const auto start = Clock::now();
    program = ChildProcess(SEARCHER_PROGRAM, {});
    desktop.Await([&] { return desktop.CaptionShown(); });
    return Clock::now() - start;
}

// Types the keyword and presses Enter until the first row shows (or, for none, is empty); the time
// from the last Enter. A character the X server's keyboard map lacks is mapped for the moment of
// typing, and a key sent while the program reads the new map can be lost: then it is typed again.
std::chrono::duration<double> Search(const std::string& keyword, bool expectRows) {
    const Desktop& desktop = TheDesktop();
    auto start = Clock::now();
    for (int attempt = 0; attempt < 3; ++attempt) {
        desktop.Xdotool("mousemove " + std::to_string(kLeft + 300) + " " + std::to_string(kTop + 50) +
                        " click 1");
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        desktop.Xdotool("key ctrl+a");
        desktop.Xdotool("type --delay 60 " + keyword);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the suggestions come and go
        desktop.Xdotool("key Return");
        start = Clock::now();
        if (desktop.Await([&] { return desktop.FirstRowHasText() == expectRows; }, std::chrono::seconds(5))) {
            break;
        }
    }
    return Clock::now() - start;
}

void BM_StartToFirstFrame(benchmark::State& state) {
    PointProgramAt(SearchdPort());
    for (auto _ : state) {
        ChildProcess program;
        state.SetIterationTime(StartProgram(program).count());
    }
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_KeywordToRows(benchmark::State& state) {
    PointProgramAt(SearchdPort());
    ChildProcess program;
    StartProgram(program);
    for (auto _ : state) {
        Search("zzzz", false);  // a keyword without films empties the list first
        state.SetIterationTime(Search("寒江", true).count());
    }
}
BENCHMARK(BM_KeywordToRows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The program's process tree, read once its helper processes have settled.
std::vector<testsupport::TreeProcess> SettledTree(pid_t program) {
    std::this_thread::sleep_for(std::chrono::seconds(3));
    return testsupport::ProcessTree(program);
}

void ReportTree(benchmark::State& state, const std::string& when,
                const std::vector<testsupport::TreeProcess>& tree) {
    state.counters["pss_tree_" + when + "_MiB"] =
        static_cast<double>(testsupport::TreeProportionalKiB(tree)) / 1024;
    state.counters["pss_program_" + when + "_MiB"] = static_cast<double>(tree.front().proportionalKiB) / 1024;
    state.counters["webkit_processes_" + when] = testsupport::CountNamed(tree, "WebKit");
}

// The start page loads from searchd; the first search hides the browser pane for good.
void BM_ProcessTreeMemory(benchmark::State& state) {
    PointProgramAt(SearchdPort());
    for (auto _ : state) {
        ChildProcess program;
        StartProgram(program);
        ReportTree(state, "start", SettledTree(program.Pid()));
        Search("寒江", true);
        ReportTree(state, "after_search", SettledTree(program.Pid()));
    }
}
BENCHMARK(BM_ProcessTreeMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// A service whose every search finds 10 000 films.
class TenThousandFilms {
  public:
    static constexpr int kFilms = 10000;
    TenThousandFilms() : port_(testsupport::FreePort()) {
        std::string records;
        for (int i = 1; i <= kFilms; ++i) {
            records +=
                (i > 1 ? "\r\n" : "") + std::to_string(1000 + i) + "$$影片" + std::to_string(i) + "$RU$2012";
        }
        server_.Post(std::string(searchd::kServicePath),
                     [records](const httplib::Request& req, httplib::Response& res) {
                         searchd::SoapRequestError error;
                         const auto call = searchd::SoapRequest::Parse(req.body, error);
                         if (call) {
                             res.set_content(searchd::SoapReply::Result(call->operation, records),
                                             "text/xml; charset=utf-8");
                         }
                     });
        thread_ = std::thread([this] { server_.listen("127.0.0.1", port_); });
        TheDesktop().Await([this] { return server_.is_running(); });
    }
    ~TenThousandFilms() {
        server_.stop();
        thread_.join();
    }
    int Port() const { return port_; }

  private:
    int port_;
    httplib::Server server_;
    std::thread thread_;
};

void BM_ResidentMemory(benchmark::State& state) {
    TenThousandFilms service;
    PointProgramAt(service.Port());
    for (auto _ : state) {
        ChildProcess program;
        StartProgram(program);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        state.counters["rss_start_MiB"] =
            static_cast<double>(bench_support::StatusKiB(program.Pid(), "VmRSS")) / 1024;
        Search("影片", true);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        state.counters["rss_10000_films_MiB"] =
            static_cast<double>(bench_support::StatusKiB(program.Pid(), "VmRSS")) / 1024;
    }
}
BENCHMARK(BM_ResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
