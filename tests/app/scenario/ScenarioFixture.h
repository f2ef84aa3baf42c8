// Runs scenario scripts against the program with a fake service on loopback and a temporary
// program folder, and reads what the runner printed.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/scenario/FakeSearchService.h"
#include "tools/scenario/JsonText.h"
#include "tools/scenario/ScenarioRunner.h"

namespace scenario_testing {

using Json = nlohmann::json;
using scenario::HexBytes;

// Client points of the main window at its first size.
inline constexpr int kFilmX = 100;
inline constexpr int kEpisodeX = 300;
// The middle of the n-th row of either list.
constexpr int RowY(int row) {
    return 110 + 21 * row;
}

class ScenarioFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/scenario-XXXXXX";
        folder_ = mkdtemp(pattern);
        setenv("SEARCHER_SERVICE_HOST", service.Host().c_str(), 1);
        setenv("SEARCHER_SUGGEST_HOST", service.Host().c_str(), 1);
        // A program folder the program cannot write in sends the seed folders here.
        setenv("XDG_DATA_HOME", (folder_ / "data").c_str(), 1);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Every line the runner printed for the script, parsed. The program's folder is the test's
    // temporary folder unless another is given.
    std::vector<Json> Run(const std::string& script) { return Run(script, folder_); }
    std::vector<Json> Run(const std::string& script, const std::filesystem::path& programFolder) {
        std::istringstream in(script);
        std::ostringstream out;
        {
            scenario::ScenarioRunner runner(out, programFolder, requestLimits);
            runner.Run(in);
        }
        std::vector<Json> lines;
        std::istringstream printed(out.str());
        for (std::string line; std::getline(printed, line);) {
            lines.push_back(Json::parse(line));
        }
        return lines;
    }

    static std::vector<Json> Events(const std::vector<Json>& lines, const std::string& kind) {
        std::vector<Json> events;
        for (const Json& line : lines) {
            if (line["event"] == kind) {
                events.push_back(line);
            }
        }
        return events;
    }

    // The last "state" line.
    static Json State(const std::vector<Json>& lines) {
        std::vector<Json> states = Events(lines, "state");
        return states.empty() ? Json() : states.back();
    }

    const std::filesystem::path& Folder() const { return folder_; }

    FakeSearchService service;
    // The limits of the program's requests in the runs that follow.
    platform::net::TransportLimits requestLimits;

  private:
    std::filesystem::path folder_;
};

}  // namespace scenario_testing
