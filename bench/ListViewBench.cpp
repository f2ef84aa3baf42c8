// List view costs on a main-window-sized host: a full paint of a list holding 1 000 rows (only the
// rows on screen are laid out and drawn), at the top and scrolled to the middle; a full paint of
// lists of 1 000 and 1 000 000 rows (the cost must not grow with the rows held); the repaint of one
// row as the mouse moves between two rows; filling a list with 100 000 rows and clearing it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/gfx/Graphics.h"
#include "platform/gfx/Surface.h"
#include "tests/support/InstalledWindowSystem.h"
#include "toolkit/controls/ListView.h"
#include "toolkit/core/ControlTable.h"
#include "toolkit/core/HostWindowTable.h"
#include "toolkit/core/ToolkitStartup.h"

namespace {

namespace gfx = platform::gfx;
namespace ui = platform::ui;

constexpr int kWidth = 685;
constexpr int kHeight = 525;
constexpr int kRows = 1000;
constexpr int kFillRows = 100000;

class BenchHost final : public toolkit::HostObject {
  public:
    ui::LResult WindowProc(ui::Hwnd, ui::Message, ui::WParam, ui::LParam) override { return 0; }
    int WindowFadeRunning() const override { return 0; }
    int FocusedPosition() const override { return 0; }
    int FocusedControl() const override { return 0; }
    bool FocusMarksShown() const override { return false; }
    void FocusControl(int) override {}
    const toolkit::Routine& CaptionButtonRoutine() const override { return routine; }
    void HostRecordMoved(int) override {}

  private:
    toolkit::Routine routine;
};

// A host window with the buffers of a skinned window and a film list on it.
class ListBench {
  public:
    explicit ListBench(int rows = kRows) {
        hwnd = installed.system.CreateWindow({ui::RectFromXYWH(40, 30, kWidth, kHeight), "bench", true});
        composition.SetSmoothingMode(gfx::SmoothingMode::AntiAlias);
        background.Fill(0xFFF0E8E0);
        toolkit::ToolkitStartup();
        toolkit::HostWindowRecord record;
        record.windowRect = installed.system.GetWindowRect(hwnd);
        record.hostObject = &host;
        record.hwnd = hwnd;
        record.windowDc = &installed.system.WindowSurface(hwnd);
        record.presentationDc = &presentationDc;
        record.backgroundDc = &background;
        record.compositionDc = &compositionDc;
        record.compositionGraphics = &composition;
        toolkit::HostWindows().Append(record);
        list.Create(hwnd, 10, 40, 300, 470);
        toolkit::ListColumnsOptions columns;
        columns.titles = {"Title", "Code", "Tag"};
        columns.widths = {300, 0, 0};
        columns.keepSelection = 1;
        list.SetColumns(columns);
        Fill(rows);
        list.Refresh();
    }
    ~ListBench() {
        toolkit::Controls().Clear();
        toolkit::HostWindows().Clear();
        toolkit::ResetToolkitGlobals();
    }
    ListBench(const ListBench&) = delete;
    ListBench& operator=(const ListBench&) = delete;

    // Adds rows as the film search does: the title, then the film code. The texts are made
    // beforehand, so that only the list view's work is timed.
    void Fill(int rows) {
        while (static_cast<int>(titles.size()) < rows) {
            const std::size_t i = titles.size() + 1;
            titles.push_back("Film title number " + std::to_string(i) + " with a long subtitle");
            codes.push_back(std::to_string(100000 + i));
        }
        FillMade(rows);
    }
    void FillMade(int rows) {
        for (int i = 1; i <= rows; ++i) {
            list.AddRow({titles[i - 1]});
            list.SetCell(i, 2, {codes[i - 1]});
        }
    }
    void Send(ui::Message message, ui::WParam wParam = 0) {
        toolkit::SendControlMessage(toolkit::FindControlPosition(list.GetId()), message, wParam, 0, 0);
    }
    // Puts the cursor on the middle of a laid-out row.
    void PointAtRow(int position) {
        const toolkit::RectF item = list.VisibleRows().at(position - 1).rect;
        installed.system.MouseMove(installed.system.ScreenPoint(
            hwnd, {static_cast<int>(item.left) + 40, static_cast<int>(item.top + 5)}));
    }

    testing_support::InstalledWindowSystem installed;
    ui::Hwnd hwnd = ui::kNoWindow;
    BenchHost host;
    gfx::Surface background{kWidth, kHeight};
    gfx::Surface compositionDc{kWidth, kHeight};
    gfx::Surface presentationDc{kWidth, kHeight};
    gfx::Graphics composition{compositionDc};
    toolkit::ListView list;
    std::vector<std::string> titles;
    std::vector<std::string> codes;
};

// The argument is the row brought to the top of the view before painting.
void BM_ListViewFullPaint(benchmark::State& state) {
    ListBench bench;
    bench.list.AutoScrollToSelection(1);
    bench.list.Selection(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        bench.list.Refresh();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(bench.list.VisibleRows().size()));
}
BENCHMARK(BM_ListViewFullPaint)->Arg(1)->Arg(kRows / 2);

// The argument is the number of rows the list holds; the view is scrolled to the middle.
void BM_ListViewFullPaintOfRows(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    ListBench bench(rows);
    bench.list.AutoScrollToSelection(1);
    bench.list.Selection(rows / 2);
    for (auto _ : state) {
        bench.list.Refresh();
    }
}
BENCHMARK(BM_ListViewFullPaintOfRows)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// 100 000 AddRow and SetCell calls on an emptied list.
void BM_ListViewFill(benchmark::State& state) {
    ListBench bench(0);
    bench.Fill(kFillRows);
    bench.list.ClearRows();
    for (auto _ : state) {
        bench.FillMade(kFillRows);
        state.PauseTiming();
        bench.list.ClearRows();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ListViewFill)->Unit(benchmark::kMillisecond);

// ClearRows of a list holding 100 000 rows.
void BM_ListViewClearRows(benchmark::State& state) {
    ListBench bench(0);
    for (auto _ : state) {
        state.PauseTiming();
        bench.Fill(kFillRows);
        state.ResumeTiming();
        bench.list.ClearRows();
    }
}
BENCHMARK(BM_ListViewClearRows)->Unit(benchmark::kMillisecond);

void BM_ListViewHoverOneRow(benchmark::State& state) {
    ListBench bench;
    int position = 1;
    for (auto _ : state) {
        position = position == 1 ? 2 : 1;
        bench.PointAtRow(position);
        bench.Send(ui::kWmMouseMove);
    }
}
BENCHMARK(BM_ListViewHoverOneRow);

}  // namespace
