// The main window by keyboard: the Tab order (keyword box, search button, source radio group, film
// list, episode list, the micro-blog and update links, then around again), and the keys that move
// the keyboard or act on an episode: Ctrl+L and Alt+D put it in the keyword box with the text
// selected, as browsers do; on an episode the Menu key and Shift+F10 open the episode menu at its
// row, and Ctrl+C copies its link as the menu's copy item does.
#pragma once

#include "app/EpisodeMenu.h"
#include "app/MainWindow.h"

namespace app {

class KeyboardNavigation {
  public:
    KeyboardNavigation(MainWindow& main, EpisodeMenu& menu) : main_(main), menu_(menu) {}

    // Gives the window its Tab order and takes the keys its controls leave over.
    void Bind();
    // A key in the keyword box or the suggestion list (the keyword box's stop) that the suggestions
    // leave over.
    void OnKeywordKey(int key);

  private:
    void OnWindowKey(int controlId, int key);
    // Ctrl+L or Alt+D.
    static bool KeywordBoxCommand(int key);

    MainWindow& main_;
    EpisodeMenu& menu_;
};

}  // namespace app
