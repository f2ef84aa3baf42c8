// What the episode list's popup menu does with the episode link of the row right-clicked last:
// play it through a seed file opened with the player's program, play it on the online-play page,
// copy it to the clipboard, or save it as a seed file where the user chooses.
#pragma once

#include <optional>

#include "app/MainWindow.h"
#include "app/domain/EpisodeLink.h"
#include "app/domain/Player.h"

namespace app {

class LinkActions {
  public:
    explicit LinkActions(MainWindow& main) : main_(main) {}

    void CopyLink();
    void SaveSeedFile(domain::Player player);
    void PlayLocally(domain::Player player);
    void PlayOnline();

  private:
    // The episode link of the row right-clicked last.
    std::string SelectedLink() const;
    // Whether the link is one of the player's with a size, a hash and a file name; when it is not
    // (the row that says the list could not be read, for one), the user is told so.
    bool Playable(domain::Player player);

    MainWindow& main_;
};

}  // namespace app
