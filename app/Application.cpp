/*
 * Sets up the main window's shared state from the program folder and request settings, then starts
 * the window in a set order and tears it down again. Start wires the units only after
 * CreateMainForm has made the native parts that they bind to. The destructor removes the main
 * window before it clears the toolkit's tooltip and tables.
 */
#include "app/Application.h"

#include <system_error>
#include <utility>

#include "app/MainForm.h"
#include "app/domain/SeedLocation.h"
#include "toolkit/core/ControlTable.h"
#include "toolkit/core/HostWindowTable.h"
#include "toolkit/core/ToolkitStartup.h"
#include "toolkit/core/Tooltip.h"

namespace app {

Application::Application(const std::filesystem::path& programFolder,
                         platform::net::RequestObserver requestObserver,
                         platform::net::TransportLimits requestLimits) {
    // Every later seed file path is built from this base folder.
    main_.seedBase = domain::SeedBaseFolder(programFolder);
    // Later requests take this request's observer and limits.
    main_.request = web::HttpRequest(std::move(requestObserver), requestLimits);
}

Application::~Application() {
    platform::ui::WindowSystem& system = platform::ui::Ui();
    if (system.IsWindow(main_.window)) {
        system.DestroyWindow(main_.window);
    }
    toolkit::ToolkitTooltip().Destroy();
    toolkit::Controls().Clear();
    toolkit::HostWindows().Clear();
}

void Application::Start() {
    toolkit::ToolkitStartup();
    CreateMainForm(main_);
    // Binding needs keywordBox and suggestionList, which CreateMainForm has just made.
    suggestions_.BindEvents();
    assembly_.OnCreated();
    keyboard_.Bind();
    // Showing comes last, so the window appears with its handlers already bound.
    platform::ui::Ui().ShowWindow(main_.window, platform::ui::ShowCommand::kShow);
}

std::filesystem::path Application::RunningProgramFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // If the link cannot be read, the working directory is used; if that also fails, the result is
    // an empty path.
    return error ? std::filesystem::current_path(error) : executable.parent_path();
}

}  // namespace app
