// One line of a scenario script: a command name, its numbers and its text. Blank lines and lines
// starting with "#" are no commands.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scenario {

struct ScenarioCommand {
    std::string name;
    std::vector<int> numbers;  // coordinates, sizes, delays
    std::string text;          // the rest of the line, for the commands that take a text
};

struct ParsedLine {
    std::optional<ScenarioCommand> command;  // nothing for a blank line or a comment
    std::string error;                       // why the line could not be read
};

ParsedLine ParseScenarioLine(std::string_view line);

}  // namespace scenario
