/*
 * Builds the one-line JSON state event from the main window: status text, progress, the chosen
 * source, the keyword, the suggestion list, the browser pane, the two list views, the clipboard
 * and where the focus is. Each list view reports its rectangle cut to whole numbers, its
 * selection, its row count and at most maxRows rows of three cells.
 */
#include "tools/scenario/StateDump.h"

#include <algorithm>

#include "tools/scenario/JsonText.h"

namespace scenario {
namespace {

std::string ListJson(toolkit::ListView& list, int maxRows) {
    const toolkit::RectF rect = list.GetRect();
    // The float rectangle is cut toward zero to whole numbers, for example a left of 12.7 prints
    // as 12.
    std::string json =
        "{\"visible\":" + JsonBool(list.Visible() != 0) + ",\"rect\":[" +
        std::to_string(static_cast<int>(rect.left)) + "," + std::to_string(static_cast<int>(rect.top)) + "," +
        std::to_string(static_cast<int>(rect.width)) + "," + std::to_string(static_cast<int>(rect.height)) +
        "],\"selected\":" + std::to_string(list.Selection()) +
        ",\"count\":" + std::to_string(list.RowCount()) + ",\"rows\":[";
    // Rows and cells count from 1, and the rows listed stop at maxRows. With maxRows 0 the rows
    // array is empty, while count still gives the full number.
    for (int row = 1; row <= std::min(list.RowCount(), maxRows); ++row) {
        json += row > 1 ? "," : "";
        json += JsonStrings({list.GetCellText(row, 1), list.GetCellText(row, 2), list.GetCellText(row, 3)});
    }
    return json + "]}";
}

std::string SuggestionsJson(const platform::ui::ListBox& list) {
    std::vector<std::string> items;
    // Items count from 1 to Count, and every item is listed, with no cap.
    for (int item = 1; item <= list.Count(); ++item) {
        items.push_back(list.Item(item));
    }
    return "{\"visible\":" + JsonBool(list.Visible()) + ",\"items\":" + JsonStrings(items) + "}";
}

// Where the keyboard is: a native widget, a drawn control by its role, "window" for the window itself
// with no control focused, or "none" when no part of the program has it.
std::string FocusName(app::MainWindow& main, const platform::headless::HeadlessWindowSystem& system) {
    const platform::headless::HeadlessWidget* native = system.NativeFocus();
    if (native != nullptr) {
        // Any native focus other than the keyword box is named suggestions.
        return native == dynamic_cast<platform::headless::HeadlessWidget*>(main.keywordBox.get())
                   ? "keyword"
                   : "suggestions";
    }
    // With no native widget focused, a drawn control counts only while the main window itself has
    // the focus.
    if (system.GetFocus() != main.window) {
        return "none";
    }
    const std::pair<const toolkit::Control*, const char*> controls[] = {
        {&main.searchButton, "search"}, {&main.sourceButtons[0], "qvod"}, {&main.sourceButtons[1], "baidu"},
        {&main.filmList, "films"},      {&main.episodeList, "episodes"},  {&main.microblogLink, "microblog"},
        {&main.updateLink, "update"},   {&main.homePageLink, "homepage"},
    };
    const int focused = main.skinnedWindow.FocusedControl();
    for (const auto& [control, name] : controls) {
        if (focused != 0 && control->GetId() == focused) {
            return name;
        }
    }
    // A focused id of 0 means no drawn control and prints as window. A nonzero id missing from the
    // table prints by number, for example "control 7".
    return focused == 0 ? "window" : "control " + std::to_string(focused);
}

}  // namespace

std::string StateJson(app::MainWindow& main, const platform::headless::HeadlessWindowSystem& system,
                      int maxRows) {
    // The progress bar's secondary value, cut to a whole number.
    const auto progress = static_cast<int>(main.progressBar.SecondaryValue());
    return "{\"event\":\"state\",\"status\":" + JsonString(main.statusLabel.Text()) +
           ",\"progress\":" + std::to_string(progress) +
           ",\"source\":" + JsonString(main.sourceButtons[0].Checked() != 0 ? "qvod" : "baidu") +
           ",\"keyword\":" + JsonString(main.keywordBox->Text()) +
           ",\"suggestions\":" + SuggestionsJson(*main.suggestionList) +
           ",\"browser\":{\"visible\":" + JsonBool(main.browserPane && main.browserPane->Visible()) +
           ",\"address\":" + JsonString(main.browserPane ? main.browserPane->Address() : "") +
           "},\"films\":" + ListJson(main.filmList, maxRows) +
           ",\"episodes\":" + ListJson(main.episodeList, maxRows) +
           ",\"clipboard\":" + JsonString(system.ClipboardText()) +
           ",\"focus\":" + JsonString(FocusName(main, system)) + "}";
}

}  // namespace scenario
