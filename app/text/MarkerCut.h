// Cutting a piece out of a text between two markers. Positions are 1-based byte positions; a
// search that finds nothing yields -1. A text is taken only up to its first zero byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app::text {

struct MarkerCut {
    // Without an end marker the piece runs to the end of the text.
    std::optional<std::string_view> endMarker;
    // Where the search for the start marker begins.
    int startPosition = 1;
    // ASCII letters match without regard to case.
    bool ignoreCase = false;
    // Characters added to the piece before its start and after its end.
    int before = 0;
    int after = 0;
};

// The text between the start marker and the end marker; empty when either is absent. When given,
// endPosition receives the position of the end marker (-1 when it is absent).
std::string TextBetweenMarkers(std::string_view text, std::string_view startMarker, const MarkerCut& cut = {},
                               int* endPosition = nullptr);

}  // namespace app::text
