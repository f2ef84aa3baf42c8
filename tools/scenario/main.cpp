// scenario: runs the film resource searcher on the headless window system from a script (a file,
// or standard input) and prints what happens as JSON lines. See README.md beside this file.
#include <fstream>
#include <iostream>
#include <string>

#include "tools/scenario/ScenarioRunner.h"

namespace {

constexpr char kUsage[] =
    "usage: scenario [--program-folder DIR] [SCRIPT]\n"
    "Runs the program headless from SCRIPT (standard input when not given). Seed files for playing\n"
    "go under DIR (default: the folder of this program) as the program's own folder.\n";

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path programFolder = app::Application::RunningProgramFolder();
    std::string scriptPath;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--program-folder" && i + 1 < argc) {
            programFolder = argv[++i];
        } else if (argument == "--help" || (!argument.empty() && argument[0] == '-') || !scriptPath.empty()) {
            std::cerr << kUsage;
            return argument == "--help" ? 0 : 2;
        } else {
            scriptPath = argument;
        }
    }
    std::ifstream file;
    if (!scriptPath.empty()) {
        file.open(scriptPath);
        if (!file) {
            std::cerr << "scenario: cannot read " << scriptPath << "\n";
            return 1;
        }
    }
    scenario::ScenarioRunner runner(std::cout, programFolder);
    runner.Run(scriptPath.empty() ? std::cin : file);
    return 0;
}
