/*
 * Creates the main window centred in the work area and attaches its multi-size icon. It then adds
 * the native keyword box, the hidden suggestion list, the browser pane and the initial
 * common-dialog settings. The rectangles are only starting places, because LayOutMainWindow moves
 * each part for the window's size.
 */
#include "app/MainForm.h"

#include "resources/AppIcon.h"

namespace app {
namespace {

namespace ui = platform::ui;

// The same value as MainLayout's kPanelColour, so the box blends into the painted panel.
constexpr std::uint32_t kLightBlue = 0xFCF4EB;  // 0x00BBGGRR

// For example, a work area at left 0 and 1920 wide, with a 600-wide window, gives a left edge of
// (1920 - 600) / 2 = 660. Integer division drops an odd pixel.
ui::Rect CentredInWorkArea(int width, int height) {
    const ui::Rect area = ui::Ui().WorkArea();
    return ui::RectFromXYWH(area.left + (area.Width() - width) / 2, area.top + (area.Height() - height) / 2,
                            width, height);
}

}  // namespace

void CreateMainForm(MainWindow& main) {
    ui::WindowSystem& system = ui::Ui();
    main.window = system.CreateWindow({.rect = CentredInWorkArea(kWindowWidth, kWindowHeight),
                                       .text = std::string(kWindowTitle),
                                       .mainWindow = true});
    // Each PNG span is copied into its own byte vector, so the vectors can be moved into
    // SetWindowIcon.
    std::vector<std::vector<std::uint8_t>> icon;
    for (const std::span<const std::uint8_t> size : resources::AppIconPngs()) {
        icon.emplace_back(size.begin(), size.end());
    }
    system.SetWindowIcon(main.window, std::move(icon));
    main.keywordBox = system.CreateEditBox(main.window, {.rect = ui::RectFromXYWH(24, 24, 408, 24),
                                                         .backgroundColour = kLightBlue,
                                                         .fontHeight = 19,
                                                         .accessibleName = std::string(kKeywordBoxName)});
    // The list starts hidden and is shown through ShowSuggestions once a fetch finds two or more
    // items.
    main.suggestionList =
        system.CreateListBox(main.window, {.rect = ui::RectFromXYWH(32, 64, 336, 112),
                                           .backgroundColour = kLightBlue,
                                           .visible = false,
                                           .accessibleName = std::string(kSuggestionListName)});
    // FilmSearch::Run resets this pane on the first search. LayOutMainWindow moves it only while
    // it exists.
    main.browserPane = system.CreateBrowserPane(main.window, ui::RectFromXYWH(8, 48, 576, 360));
    // SaveSeedFile replaces the filter, extension and file name for each save.
    main.commonDialog = {.filter = "快播种子文件|*.qsed",
                         .flags = ui::kOfnHideReadOnly | ui::kOfnPathMustExist | ui::kOfnFileMustExist |
                                  ui::kOfnOverwritePrompt};
}

}  // namespace app
