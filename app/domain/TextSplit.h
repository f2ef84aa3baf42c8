// Splitting a text into pieces at a separator, as the service's lists are written: empty pieces
// between two separators count, a final separator adds no empty piece, and an empty text has none.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace app::domain {

// Calls visit with each piece in order, pointing into text (no list of the pieces is made, so a
// text of millions of pieces costs no more memory than the text). An empty separator gives the
// whole text as one piece.
void ForEachPiece(std::string_view text, std::string_view separator,
                  const std::function<void(std::string_view)>& visit);

// The number of pieces ForEachPiece gives.
std::size_t CountPieces(std::string_view text, std::string_view separator);

}  // namespace app::domain
