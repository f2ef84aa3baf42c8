// The episode list's popup menus, "快播" and "百度", and the handler that pops the one of the last
// search's source over the row right-clicked (or chosen by keyboard) and runs the chosen item's
// link action.
#pragma once

#include "app/LinkActions.h"
#include "app/MainWindow.h"
#include "platform/ui/Dialogs.h"

namespace app {

enum MenuItemId : int {
    kQvodPlayLocally = 1,
    kQvodPlayOnline,
    kQvodCopy,
    kQvodSave,
    kBaiduPlayLocally,
    kBaiduPlaySeed,
    kBaiduCopy,
    kBaiduSave,
};

const platform::ui::Menu& QvodMenu();
const platform::ui::Menu& BaiduMenu();

class EpisodeMenu {
  public:
    EpisodeMenu(MainWindow& main, LinkActions& actions) : main_(main), actions_(actions) {}

    // Remembers the row right-clicked, pops the menu up at the cursor and runs what was chosen.
    void Popup();
    // From the keyboard: the same for the selected episode, the menu at its row; nothing without one.
    void PopupAtSelection();
    // Ctrl+C: the selected episode's link copied as the menu's copy item does; nothing without one.
    void CopySelection();
    void Run(int item);

  private:
    void PopupAt(platform::ui::Point screen);

    MainWindow& main_;
    LinkActions& actions_;
};

}  // namespace app
