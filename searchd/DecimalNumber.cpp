/*
 * Accepts only text that std::from_chars reads to its very end, so "12a", "", "+5" and values
 * overflowing int64_t give nothing; then the bounds are checked inclusively.
 */
#include "searchd/DecimalNumber.h"

#include <charconv>

namespace searchd {

std::optional<int64_t> ParseDecimal(std::string_view text, int64_t low, int64_t high) {
    int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < low || number > high) {
        return std::nullopt;
    }
    return number;
}

}  // namespace searchd
