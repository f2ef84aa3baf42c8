// The main window's creation handler: takes the window over with the skinned window, creates every
// drawn control with its place, texts and colours, and binds the user's actions to the routines
// that serve them.
#pragma once

#include "app/EpisodeListing.h"
#include "app/EpisodeMenu.h"
#include "app/FilmSearch.h"
#include "app/MainWindow.h"

namespace app {

class MainWindowAssembly {
  public:
    MainWindowAssembly(MainWindow& main, FilmSearch& search, EpisodeListing& listing, EpisodeMenu& menu)
        : main_(main), search_(search), listing_(listing), menu_(menu) {}

    void OnCreated();

  private:
    void CreateSearchControls();
    void CreateLists();
    void CreateStatusAndLinks();
    void BindHandlers();

    MainWindow& main_;
    FilmSearch& search_;
    EpisodeListing& listing_;
    EpisodeMenu& menu_;
};

}  // namespace app
