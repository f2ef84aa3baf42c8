/*
 * Walks a text with find, either handing each piece to a callback or only counting separators, so
 * CountPieces matches the pieces ForEachPiece visits.
 */
#include "app/domain/TextSplit.h"

namespace app::domain {

void ForEachPiece(std::string_view text, std::string_view separator,
                  const std::function<void(std::string_view)>& visit) {
    if (separator.empty()) {
        if (!text.empty()) {
            visit(text);
        }
        return;
    }
    std::size_t start = 0;
    // The loop stops once start reaches the end, so a final separator adds no empty piece: "a,,b,"
    // split at "," gives "a", "", "b".
    while (start < text.size()) {
        const std::size_t found = text.find(separator, start);
        const std::size_t end = found == std::string_view::npos ? text.size() : found;
        visit(text.substr(start, end - start));
        if (found == std::string_view::npos) {
            break;
        }
        start = found + separator.size();
    }
}

std::size_t CountPieces(std::string_view text, std::string_view separator) {
    if (separator.empty()) {
        return text.empty() ? 0 : 1;
    }
    // For "a,,b," the loop finds three separators and afterLast ends at 5, the text's size, so the
    // count is 3.
    std::size_t separators = 0;
    std::size_t afterLast = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, afterLast)) {
        ++separators;
        afterLast = at + separator.size();
    }
    // Text after the last separator is one more piece; a final separator adds none.
    return afterLast < text.size() ? separators + 1 : separators;
}

}  // namespace app::domain
