// List view painting on a main-window-sized host: a full paint of a list holding 1 000 rows (only
// the rows on screen are laid out and drawn), at the top and scrolled to the middle, and the repaint
// of one row as the mouse moves between two rows.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/gfx/Graphics.h"
#include "platform/gfx/Surface.h"
#include "tests/support/InstalledWindowSystem.h"
#include "toolkit/controls/ListView.h"
#include "toolkit/core/ControlTable.h"
#include "toolkit/core/ToolkitStartup.h"
#include "toolkit/window/HostWindowTable.h"

namespace {

namespace gfx = platform::gfx;
namespace ui = platform::ui;

constexpr int kWidth = 685;
constexpr int kHeight = 525;
constexpr int kRows = 1000;

class BenchHost final : public toolkit::HostObject {
  public:
    ui::LResult WindowProc(ui::Hwnd, ui::Message, ui::WParam, ui::LParam) override { return 0; }
    int WindowFadeRunning() const override { return 0; }
    int FocusedPosition() const override { return 0; }
    const toolkit::Routine& CaptionButtonRoutine() const override { return routine; }
    void HostRecordMoved(int) override {}

  private:
    toolkit::Routine routine;
};

// A host window with the buffers of a skinned window and a film list of 1 000 rows on it.
class ListBench {
  public:
    ListBench() {
        hwnd = installed.system.CreateWindow({ui::RectFromXYWH(40, 30, kWidth, kHeight), "bench", true});
        composition.SetSmoothingMode(gfx::SmoothingMode::AntiAlias);
        background.Fill(0xFFF0E8E0);
        toolkit::ToolkitStartup();
        toolkit::HostWindowRecord record;
        record.windowRect = installed.system.GetWindowRect(hwnd);
        record.procStub = &host;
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
        for (int i = 1; i <= kRows; ++i) {
            list.AddRow({"Film title number " + std::to_string(i) + " with a long subtitle"});
            list.SetCell(i, 2, {std::to_string(100000 + i)});
        }
        list.Refresh();
    }
    ~ListBench() {
        toolkit::Controls().Clear();
        toolkit::HostWindows().Clear();
        toolkit::ResetToolkitGlobals();
    }
    ListBench(const ListBench&) = delete;
    ListBench& operator=(const ListBench&) = delete;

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
