/*
 * Builds the two popup menus once and picks between them by the source of the last search. Run
 * maps each chosen item id to one LinkActions call. Every entry point first stores the episode
 * list's selection in selectedEpisodeRow, and the link actions read their row from there.
 */
#include "app/EpisodeMenu.h"

namespace app {

using domain::Player;

namespace {

// How far right of the row's left edge the keyboard-opened menu stands.
constexpr int kMenuIndent = 20;

}  // namespace

const platform::ui::Menu& QvodMenu() {
    // Built on the first call and shared after that. The "-" entries carry id 0, which Run ignores
    // through its default case.
    static const platform::ui::Menu menu{{{kQvodPlayLocally, "本地播放-必须安装快播"},
                                          {kQvodPlayOnline, "在线播放-必须安装快播"},
                                          {0, "-"},
                                          {kQvodCopy, "复制快播连接到剪切板"},
                                          {0, "-"},
                                          {kQvodSave, "另存为快播种子文件"}}};
    return menu;
}

const platform::ui::Menu& BaiduMenu() {
    static const platform::ui::Menu menu{{{kBaiduPlayLocally, "本地播放-必须安装百度影音"},
                                          {kBaiduPlaySeed, "在线播放-必须安装百度影音"},
                                          {0, "-"},
                                          {kBaiduCopy, "复制百度影音连接到剪切板"},
                                          {0, "-"},
                                          {kBaiduSave, "另存为百度影音种子文件"}}};
    return menu;
}

void EpisodeMenu::Popup() {
    PopupAt(platform::ui::Ui().GetCursorPos());
}

// Below the left end of the row, as a menu opened with the mouse there would stand.
void EpisodeMenu::PopupAtSelection() {
    const toolkit::RectF row = main_.episodeList.RowRect(main_.episodeList.Selection());
    // There is no menu without a selected row, or when the row's rectangle has no height.
    if (main_.episodeList.Selection() == 0 || row.height <= 0) {
        return;
    }
    const platform::ui::Rect window = platform::ui::Ui().GetWindowRect(main_.window);
    // Row coordinates are added to the window's screen corner. For example, a window at (100, 200)
    // with a row at left 4, top 30 and height 20 puts the menu at (124, 250).
    PopupAt({window.left + static_cast<int>(row.left) + kMenuIndent,
             window.top + static_cast<int>(row.top + row.height)});
}

void EpisodeMenu::CopySelection() {
    // This is the row that LinkActions::SelectedLink reads.
    main_.selectedEpisodeRow = main_.episodeList.Selection();
    if (main_.selectedEpisodeRow != 0) {
        actions_.CopyLink();
    }
}

void EpisodeMenu::PopupAt(platform::ui::Point screen) {
    main_.selectedEpisodeRow = main_.episodeList.Selection();
    // FilmSearch::Run sets sourceFlag to 1 for a 快播 search and 0 for the other source.
    const platform::ui::Menu& menu = main_.sourceFlag == 1 ? QvodMenu() : BaiduMenu();
    // Whatever id comes back goes to Run. Any id not listed there, 0 included, does nothing.
    Run(platform::ui::Ui().TrackPopupMenu(main_.window, menu, screen));
}

void EpisodeMenu::Run(int item) {
    switch (item) {
        case kQvodPlayLocally:
            return actions_.PlayLocally(Player::kQvod);
        case kQvodPlayOnline:
            // Online play exists only in the 快播 menu.
            return actions_.PlayOnline();
        case kQvodCopy:
        case kBaiduCopy:
            return actions_.CopyLink();
        case kQvodSave:
            return actions_.SaveSeedFile(Player::kQvod);
        // Both Baidu Player play items open the seed file with the player.
        case kBaiduPlayLocally:
        case kBaiduPlaySeed:
            return actions_.PlayLocally(Player::kBaidu);
        case kBaiduSave:
            return actions_.SaveSeedFile(Player::kBaidu);
        default:
            return;
    }
}

}  // namespace app
