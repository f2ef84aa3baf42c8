// The program: its global objects, the start-up that shows the main window, and the exit routine.
//
// The five "main" units: MainWindow holds what is on the main window; MainForm creates the window
// and its native parts; MainWindowAssembly creates the drawn controls and binds their handlers;
// MainLayout places everything for a window size; Application owns them all, starts and ends.
//
// Written against the installed window system, so it runs the same on every backend:
//
//     app::Application application;
//     application.Start();
//     return platform::ui::Ui().RunMessageLoop();
#pragma once

#include <filesystem>

#include "app/EpisodeListing.h"
#include "app/EpisodeMenu.h"
#include "app/FilmSearch.h"
#include "app/KeyboardNavigation.h"
#include "app/KeywordSuggestions.h"
#include "app/LinkActions.h"
#include "app/MainWindow.h"
#include "app/MainWindowAssembly.h"

namespace app {

class Application {
  public:
    // programFolder is where the seed folders go when it is writable (see SeedBaseFolder); the
    // request observer, when given, is told of every request the program sends, and every request
    // keeps within the limits (the transport's own unless a test shortens them).
    explicit Application(const std::filesystem::path& programFolder = RunningProgramFolder(),
                         platform::net::RequestObserver requestObserver = {},
                         platform::net::TransportLimits requestLimits = {});
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    // The exit routine: the main window goes first (if it is still there), then the toolkit's
    // tooltip window and tables. Every control is inert once its window is gone.
    ~Application();

    // Starts the toolkit, creates the main window form, runs its creation handler and shows it.
    // The window's first size notification lays it out before it is seen.
    void Start();

    MainWindow& Main() { return main_; }

    // The folder of the running executable.
    static std::filesystem::path RunningProgramFolder();

  private:
    MainWindow main_;
    FilmSearch filmSearch_{main_};
    EpisodeListing episodeListing_{main_};
    LinkActions linkActions_{main_};
    EpisodeMenu episodeMenu_{main_, linkActions_};
    KeyboardNavigation keyboard_{main_, episodeMenu_};
    KeywordSuggestions suggestions_{main_, filmSearch_, keyboard_};
    MainWindowAssembly assembly_{main_, filmSearch_, episodeListing_, episodeMenu_};
};

}  // namespace app
