// Reading the decimal numbers of command lines.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace searchd {

// The whole text as a decimal number from low to high; nothing for anything else.
std::optional<int64_t> ParseDecimal(std::string_view text, int64_t low, int64_t high);

}  // namespace searchd
