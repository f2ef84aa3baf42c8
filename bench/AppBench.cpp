// The program's own costs on the headless window system: a full redraw of the main window with 20
// films and 20 episodes listed and the repaint of one list row as the mouse moves over it, each on a
// screen of scale 1 and of scale 2 (the argument), start-up to the first presented frame, a keyword
// to its rows on screen against searchd on loopback (the shipped catalogue, the server in process),
// and a search whose reply is as large as the transport takes, all of it tiny records, with the
// peak memory it costs.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <thread>

#include "app/Application.h"
#include "app/MainLayout.h"
#include "bench/LoopbackSearchd.h"
#include "bench/ProcessStatus.h"
#include "platform/headless/HeadlessWindowSystem.h"
#include "platform/net/HttpTransport.h"
#include "searchd/CatalogueFile.h"
#include "searchd/SoapReply.h"
#include "tests/support/RawHttpServer.h"

namespace {

namespace ui = platform::ui;

// The program started on its own headless window system, on a screen of the scale.
struct RunningProgram {
    explicit RunningProgram(int scale = 1) : system({.scale = scale}) {
        ui::SetWindowSystem(&system);
        application = std::make_unique<app::Application>(std::filesystem::temp_directory_path());
        application->Start();
        system.ProcessPendingMessages();
    }
    ~RunningProgram() {
        application.reset();
        ui::SetWindowSystem(nullptr);
    }

    app::MainWindow& Main() { return application->Main(); }
    ui::Point At(int x, int y) { return system.ScreenPoint(Main().window, {x, y}); }

    platform::headless::HeadlessWindowSystem system;
    std::unique_ptr<app::Application> application;
};

void Fill(toolkit::ListView& list, int rows, const std::string& text) {
    for (int row = 1; row <= rows; ++row) {
        list.AddRow({.text = text + std::to_string(row)});
        list.SetCell(row, 2, {.text = "700MB"});
        list.SetCell(row, 3,
                     {.text = "qvod://734003200|0123456789ABCDEF0123456789ABCDEF01234567|第" +
                              std::to_string(row) + "集.rmvb|"});
    }
}

// The main window as it stands after a listing: films and episodes side by side, 20 rows each.
void ListTwentyAndTwenty(RunningProgram& program) {
    app::MainWindow& main = program.Main();
    main.browserPane->Show(false);
    main.episodeList.Visible(1);
    app::LayOutMainWindow(main, main.Size().width, main.Size().height);
    Fill(main.filmList, 20, "寒江兄弟 第");
    Fill(main.episodeList, 20, "第");
    main.filmList.Refresh();
    main.episodeList.Refresh();
}

void BM_MainWindowRedraw(benchmark::State& state) {
    RunningProgram program(static_cast<int>(state.range(0)));
    ListTwentyAndTwenty(program);
    for (auto _ : state) {
        benchmark::DoNotOptimize(program.Main().skinnedWindow.Redraw());
    }
}
BENCHMARK(BM_MainWindowRedraw)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Each step moves the mouse from one film row to the next: the row left and the row entered are
// repainted.
void BM_ListRowHover(benchmark::State& state) {
    RunningProgram program(static_cast<int>(state.range(0)));
    ListTwentyAndTwenty(program);
    const ui::Point rows[] = {program.At(100, 152), program.At(100, 173)};
    int next = 0;
    for (auto _ : state) {
        program.system.MouseMove(rows[next]);
        next ^= 1;
    }
}
BENCHMARK(BM_ListRowHover)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_StartupToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        RunningProgram program;
        benchmark::DoNotOptimize(program.system.ScreenImage(program.Main().window).Pixel(100, 50));
    }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond);

// Enter in the keyword box to the film rows drawn on the window.
void BM_KeywordToRows(benchmark::State& state) {
    bench_support::LoopbackSearchd searchd(searchd::ReadCatalogueFile(SEARCHD_SHIPPED_DATA));
    setenv("SEARCHER_SERVICE_HOST", searchd.Host().c_str(), 1);
    setenv("SEARCHER_SUGGEST_HOST", searchd.Host().c_str(), 1);
    RunningProgram program;
    app::MainWindow& main = program.Main();
    main.keywordBox->SetText("寒江");
    auto& box = static_cast<platform::headless::HeadlessEditBox&>(*main.keywordBox);
    for (auto _ : state) {
        box.UserPressKey(ui::kVkReturn);
        program.system.ProcessPendingMessages();
    }
    state.counters["rows"] = main.filmList.RowCount();
}
BENCHMARK(BM_KeywordToRows)->Unit(benchmark::kMillisecond);

// The largest reply the transport takes (32 MiB), filled with the smallest records: "1$$A$RU$" and
// CR LF, about 3.3 million of them. Enter in the keyword box to the rows on the window; the peak
// counts what the search adds to the resident memory of the program with an empty list.
void BM_LargestReplyOfTinyRecords(benchmark::State& state) {
    constexpr std::string_view kRecord = "1$$A$RU$\r\n";
    const std::size_t envelope = searchd::SoapReply::Result(searchd::Operation::kSearchVod, "").size();
    const std::size_t records = (platform::net::TransportLimits{}.maxBodyBytes - envelope) / kRecord.size();
    std::string result;
    result.reserve(records * kRecord.size());
    for (std::size_t i = 0; i < records; ++i) {
        result += kRecord;
    }
    const std::string reply =
        testing_support::Reply(200, searchd::SoapReply::Result(searchd::Operation::kSearchVod, result));
    result = {};
    testing_support::RawHttpServer server([&](const testing_support::RecordedRequest&) { return reply; });
    const std::string host = "127.0.0.1:" + std::to_string(server.Port());
    setenv("SEARCHER_SERVICE_HOST", host.c_str(), 1);
    RunningProgram program;
    app::MainWindow& main = program.Main();
    main.keywordBox->SetText("A");
    auto& box = static_cast<platform::headless::HeadlessEditBox&>(*main.keywordBox);
    double peakMiB = 0;
    for (auto _ : state) {
        state.PauseTiming();
        main.filmList.ClearRows();
        const long before = bench_support::StatusKiB(getpid(), "VmRSS");
        bench_support::ResetPeakResident();
        state.ResumeTiming();
        box.UserPressKey(ui::kVkReturn);
        program.system.ProcessPendingMessages();
        state.PauseTiming();
        peakMiB = std::max(peakMiB,
                           static_cast<double>(bench_support::StatusKiB(getpid(), "VmHWM") - before) / 1024);
        state.ResumeTiming();
    }
    state.counters["records"] = static_cast<double>(records);
    state.counters["rows"] = main.filmList.RowCount();
    state.counters["peak_added_MiB"] = peakMiB;
}
BENCHMARK(BM_LargestReplyOfTinyRecords)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
