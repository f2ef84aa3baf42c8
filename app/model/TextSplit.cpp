/*
 * Visits each piece of a text between separators and returns how many it visited, without building
 * a list.
 */
#include "app/model/TextSplit.h"

namespace app::model {

std::size_t ForEachPiece(std::string_view text, std::string_view separator,
                         const std::function<void(std::string_view)>& visit) {
    // An empty text has no pieces, even with an empty separator; a non-empty text with an empty
    // separator is one piece.
    if (text.empty()) {
        return 0;
    }
    if (separator.empty()) {
        visit(text);
        return 1;
    }
    std::size_t pieces = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t found = text.find(separator, start);
        const std::size_t end = found == std::string_view::npos ? text.size() : found;
        visit(text.substr(start, end - start));
        ++pieces;
        if (found == std::string_view::npos) {
            break;
        }
        start = found + separator.size();
    }
    return pieces;
}

}  // namespace app::model
