// The episode listing: asks the search service for the episodes of the film selected in the film
// list and fills the episode list beside it with one row per episode (name, size, player link).
#pragma once

#include <string>

#include "app/MainWindow.h"
#include "app/domain/Player.h"

namespace app {

class EpisodeListing {
  public:
    explicit EpisodeListing(MainWindow& main) : main_(main) {}

    void Run();

  private:
    // The first listing after a search narrows the film list and shows the episode list beside it.
    void ShowSideBySide();
    void AddEpisodeRows(const std::string& result, domain::Player player, const std::string& title);

    MainWindow& main_;
};

}  // namespace app
