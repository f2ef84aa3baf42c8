// The film search: asks the search service for the titles that match the keyword, from the source
// the radio buttons choose, and fills the film list with one row per title (the title, the film
// code and the source tag), shown alone across the window's width.
#pragma once

#include <cstddef>
#include <string>

#include "app/MainWindow.h"

namespace app {

class FilmSearch {
  public:
    explicit FilmSearch(MainWindow& main) : main_(main) {}

    void Run();

  private:
    // Hides the episode list and gives the film list the whole width, emptied.
    void ShowFilmListAlone();
    // Fills the film list from the service's result; the number of titles.
    std::size_t AddFilmRows(const std::string& result, const std::string& tag);

    MainWindow& main_;
};

}  // namespace app
