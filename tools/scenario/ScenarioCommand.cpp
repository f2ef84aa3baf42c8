/*
 * Reads one script line against a fixed table of command names. Each entry tells how many whole
 * numbers follow the name and whether the rest of the line is a text, optional or required.
 * ParseScenarioLine trims the line, drops comments, takes the name and the numbers word by word,
 * and then either keeps the remainder as the text or refuses anything left over.
 */
#include "tools/scenario/ScenarioCommand.h"

#include <charconv>
#include <map>

namespace scenario {
namespace {

// What follows each command's name: a count of whole numbers, or a text to the end of the line.
struct Arguments {
    int numbers = 0;
    bool text = false;
    // Checked on its own, but set only together with text: an empty remainder is then refused.
    bool textRequired = false;
};

// std::less<> lets find take a string_view without building a string. {0, true} means an optional
// text, and {0, true, true} a required one.
const std::map<std::string, Arguments, std::less<>>& CommandTable() {
    static const std::map<std::string, Arguments, std::less<>> table{
        {"start", {}},
        {"move", {2}},
        {"press", {2}},
        {"release", {2}},
        {"click", {2}},
        {"dblclick", {2}},
        {"rclick", {2}},
        {"wheel", {3}},
        {"type", {0, true}},
        {"key", {0, true, true}},
        {"focus", {0, true, true}},
        {"blur", {}},
        {"select", {1}},
        {"dblclick-suggestion", {}},
        {"answer-menu", {0, true}},
        {"answer-dialog", {0, true, true}},
        {"shell", {0, true, true}},
        {"resize", {2}},
        {"close", {}},
        {"during-request", {0, true, true}},
        {"wait", {1}},
        {"scale", {1}},
        {"dump", {}},
        {"dump-rows", {1}},
        {"accessible", {}},
        {"act", {0, true, true}},
        {"activate-row", {2}},
        {"screenshot", {0, true, true}},
    };
    return table;
}

std::string_view TrimRight(std::string_view text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

std::string_view SkipBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    return text;
}

// The next blank-separated word, taken off the front of rest.
std::string_view NextWord(std::string_view& rest) {
    rest = SkipBlanks(rest);
    // find_first_of gives npos when no blank is left, and min then makes the word the whole
    // remainder.
    const std::size_t end = std::min(rest.find_first_of(" \t"), rest.size());
    std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end);
    return word;
}

std::optional<int> ParseNumber(std::string_view word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // Refuses an empty word (the line ran out), trailing characters such as "12px", and values
    // outside the range of int.
    if (error != std::errc() || end != word.data() + word.size() || word.empty()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

ParsedLine ParseScenarioLine(std::string_view line) {
    std::string_view rest = SkipBlanks(TrimRight(line));
    // Blank lines and comment lines give neither a command nor an error.
    if (rest.empty() || rest.front() == '#') {
        return {};
    }
    const std::string_view name = NextWord(rest);
    const auto found = CommandTable().find(name);
    if (found == CommandTable().end()) {
        return {std::nullopt, "unknown command \"" + std::string(name) + "\""};
    }
    const Arguments& arguments = found->second;
    ScenarioCommand command{std::string(name), {}, {}};
    // Numbers are read in order, and the first word that is missing or not a number fails the
    // whole line.
    for (int i = 0; i < arguments.numbers; ++i) {
        const std::optional<int> number = ParseNumber(NextWord(rest));
        if (!number) {
            return {std::nullopt,
                    command.name + " takes " + std::to_string(arguments.numbers) + " whole numbers"};
        }
        command.numbers.push_back(*number);
    }
    // For a text command, only one character after the last word read is dropped, so "type  a"
    // keeps " a" with its leading blank. Trailing blanks were already trimmed off the whole line.
    rest = arguments.text ? rest.substr(rest.empty() ? 0 : 1) : SkipBlanks(rest);
    if (!arguments.text && !rest.empty()) {
        return {std::nullopt, command.name + " takes nothing more"};
    }
    // Only a required text can fail here. An optional text may be empty, as in "type" alone.
    if (arguments.textRequired && rest.empty()) {
        return {std::nullopt, command.name + " needs a text"};
    }
    command.text = std::string(rest);
    return {std::move(command), {}};
}

}  // namespace scenario
