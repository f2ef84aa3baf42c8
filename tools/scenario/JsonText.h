// Writing JSON values: strings (always valid UTF-8 on output), arrays of them, and bytes as hex.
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
// The bytes as lower-case hexadecimal digits, two per byte.
std::string HexBytes(std::string_view bytes);

}  // namespace scenario
