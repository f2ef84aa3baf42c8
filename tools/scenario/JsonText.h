// Writing JSON values: strings (always valid UTF-8 on output) and arrays of them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace scenario {

// The text as a JSON string literal, quotes included. Bytes that are not UTF-8 become U+FFFD.
std::string JsonString(std::string_view text);
// ["a","b",...]
std::string JsonStrings(const std::vector<std::string>& texts);
std::string JsonBool(bool value);

}  // namespace scenario
