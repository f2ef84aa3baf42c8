#include "app/text/MarkerCut.h"

#include <algorithm>
#include <cctype>

namespace app::text {
namespace {

bool SameChar(char a, char b, bool ignoreCase) {
    if (!ignoreCase) {
        return a == b;
    }
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

// The 1-based position of needle in text at or after position from; -1 when absent.
int Find(std::string_view text, std::string_view needle, int from, bool ignoreCase) {
    if (from < 1 || static_cast<size_t>(from - 1) > text.size()) {
        return -1;
    }
    auto begin = text.begin() + (from - 1);
    auto found = std::search(begin, text.end(), needle.begin(), needle.end(),
                             [ignoreCase](char a, char b) { return SameChar(a, b, ignoreCase); });
    if (found == text.end() && !needle.empty()) {
        return -1;
    }
    return static_cast<int>(found - text.begin()) + 1;
}

}  // namespace

std::string TextBetweenMarkers(std::string_view text, std::string_view startMarker, const MarkerCut& cut,
                               int* endPosition) {
    text = text.substr(0, text.find('\0'));
    int found = Find(text, startMarker, std::max(cut.startPosition, 1), cut.ignoreCase);
    if (found < 0) {
        return {};
    }
    const int start = found + static_cast<int>(startMarker.size());
    // Without an end marker the cut ends one past the last character, so it runs to the end of the
    // text whatever the start marker's length (an empty one included).
    int end = static_cast<int>(text.size()) + 1;
    if (cut.endMarker) {
        end = Find(text, *cut.endMarker, start, cut.ignoreCase);
        if (endPosition) {
            *endPosition = end;
        }
        if (end < 0) {
            return {};
        }
    }
    const int pieceStart = start - cut.before;
    const int length = end - start + cut.before + cut.after;
    if (pieceStart < 1 || length <= 0 || static_cast<size_t>(pieceStart - 1) > text.size()) {
        return {};
    }
    return std::string(text.substr(pieceStart - 1, length));
}

}  // namespace app::text
