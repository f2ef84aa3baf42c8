#include "tools/scenario/StateDump.h"

#include <algorithm>

#include "tools/scenario/JsonText.h"

namespace scenario {
namespace {

std::string ListJson(toolkit::ListView& list, int maxRows) {
    const toolkit::RectF rect = list.GetRect();
    std::string json =
        "{\"visible\":" + JsonBool(list.Visible() != 0) + ",\"rect\":[" +
        std::to_string(static_cast<int>(rect.left)) + "," + std::to_string(static_cast<int>(rect.top)) + "," +
        std::to_string(static_cast<int>(rect.width)) + "," + std::to_string(static_cast<int>(rect.height)) +
        "],\"selected\":" + std::to_string(list.Selection()) +
        ",\"count\":" + std::to_string(list.RowCount()) + ",\"rows\":[";
    for (int row = 1; row <= std::min(list.RowCount(), maxRows); ++row) {
        json += row > 1 ? "," : "";
        json += JsonStrings({list.GetCellText(row, 1), list.GetCellText(row, 2), list.GetCellText(row, 3)});
    }
    return json + "]}";
}

std::string SuggestionsJson(const platform::ui::ListBox& list) {
    std::vector<std::string> items;
    for (int item = 1; item <= list.Count(); ++item) {
        items.push_back(list.Item(item));
    }
    return "{\"visible\":" + JsonBool(list.Visible()) + ",\"items\":" + JsonStrings(items) + "}";
}

}  // namespace

std::string StateJson(app::MainWindow& main, const platform::headless::HeadlessWindowSystem& system,
                      int maxRows) {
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
           ",\"clipboard\":" + JsonString(system.ClipboardText()) + "}";
}

}  // namespace scenario
