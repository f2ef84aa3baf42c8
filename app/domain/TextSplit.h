// Splitting a text into pieces at a separator, as the service's lists are written: empty pieces
// between two separators count, a final separator adds no empty piece, and an empty text has none.
#pragma once

#include <string_view>
#include <vector>

namespace app::domain {

// The pieces point into text. An empty separator gives the whole text as one piece.
std::vector<std::string_view> SplitText(std::string_view text, std::string_view separator);

}  // namespace app::domain
