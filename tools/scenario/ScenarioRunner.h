// Runs the application on the headless window system from a script, one command per line, and
// prints what happens as JSON lines: the state on request, and every popup menu, save dialog,
// message box, launch, written file and HTTP request as it comes, and the program's end when its
// window is closed. Input can be given for the time the program waits on its next request.
#pragma once

#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>

#include "app/Application.h"
#include "platform/headless/HeadlessWindowSystem.h"
#include "tools/scenario/FileWatch.h"
#include "tools/scenario/ScenarioCommand.h"

namespace scenario {

class ScenarioRunner {
  public:
    // The program's requests keep within requestLimits: a test shortens them to see a time limit
    // reached without waiting it out.
    ScenarioRunner(std::ostream& out, std::filesystem::path programFolder,
                   platform::net::TransportLimits requestLimits = {});
    ScenarioRunner(const ScenarioRunner&) = delete;
    ScenarioRunner& operator=(const ScenarioRunner&) = delete;
    ~ScenarioRunner();

    void Run(std::istream& script);

  private:
    // The error text, or nothing when the command ran.
    std::optional<std::string> Execute(const ScenarioCommand& command);
    std::optional<std::string> Start();
    std::optional<std::string> Scale(int scale);
    std::optional<std::string> Mouse(const ScenarioCommand& command);
    std::optional<std::string> Key(const std::string& name);
    std::optional<std::string> Focus(const std::string& target);
    std::optional<std::string> Resize(int width, int height);
    std::optional<std::string> DuringRequest(const std::string& line);
    void GiveWhileWaiting(const ScenarioCommand& command, int line);
    // What a screen reader does: a drawn control's action, a table's row activated.
    std::optional<std::string> Act(const std::string& controlName);
    std::optional<std::string> ActivateRow(int table, int row);
    void AnswerDialog(const std::string& answer);
    std::optional<std::string> AnswerShell(const std::string& answer);
    platform::headless::HeadlessEditBox& KeywordBox();
    platform::headless::HeadlessListBox& SuggestionList();
    // Prints the menus, dialogs, written files, message boxes and launches since the last report.
    void Report();
    // Ends the program once its window is gone, as the message loop would.
    void EndWhenClosed();
    void PrintError(int line, const std::string& text);
    void Print(const std::string& line);

    std::ostream& out_;
    std::filesystem::path programFolder_;
    platform::net::TransportLimits requestLimits_;
    platform::headless::HeadlessWindowSystem system_;
    std::optional<app::Application> application_;
    FileWatch files_;
    int line_ = 0;  // the script line being run
    std::size_t menusReported_ = 0;
    std::size_t dialogsReported_ = 0;
    std::size_t messageBoxesReported_ = 0;
    std::size_t launchesReported_ = 0;
};

}  // namespace scenario
