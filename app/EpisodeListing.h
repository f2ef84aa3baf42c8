// The episode listing: asks the search service for the episodes of the film selected in the film
// list and fills the episode list beside it with one row per episode (name, size, player link).
#pragma once

#include "app/MainWindow.h"

namespace app {

class EpisodeListing {
  public:
    explicit EpisodeListing(MainWindow& main) : main_(main) {}

    void Run();

  private:
    // The first listing after a search narrows the film list and shows the episode list beside it.
    void ShowSideBySide();

    MainWindow& main_;
};

}  // namespace app
