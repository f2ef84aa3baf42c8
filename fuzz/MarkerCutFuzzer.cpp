// Cutting text between markers. Input: four option bytes (flags, start position, margins before and
// after), then text, start marker and end marker separated by 0x1E. The piece is always a part of
// the text before its first zero byte; cut without margins it lies right after a start marker and,
// with an end marker, right before the first end marker after it, which endPosition names (and
// leaves alone when there is no start marker).
#include <algorithm>
#include <cctype>
#include <optional>

#include "app/text/MarkerCut.h"
#include "fuzz/FuzzSupport.h"

namespace {

using app::text::MarkerCut;

bool SameText(std::string_view a, std::string_view b, bool ignoreCase) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [ignoreCase](char x, char y) {
        return ignoreCase ? std::tolower(static_cast<unsigned char>(x)) ==
                                std::tolower(static_cast<unsigned char>(y))
                          : x == y;
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) {
        return 0;
    }
    const std::vector<std::string_view> parts = fuzz::SplitInput(data + 4, size - 4, 3);
    const bool withEnd = (data[0] & 1) != 0;
    const MarkerCut cut{.endMarker = withEnd ? std::optional(parts[2]) : std::nullopt,
                        .startPosition = static_cast<int8_t>(data[1]),
                        .ignoreCase = (data[0] & 2) != 0,
                        .before = static_cast<int8_t>(data[2]),
                        .after = static_cast<int8_t>(data[3])};
    int endPosition = -2;
    const std::string piece = app::text::TextBetweenMarkers(parts[0], parts[1], cut, &endPosition);

    const std::string_view text = parts[0].substr(0, parts[0].find('\0'));
    FUZZ_CHECK(piece.empty() || text.find(piece) != std::string_view::npos);
    FUZZ_CHECK(withEnd || endPosition == -2);
    // Without a start marker the end position is left as it was.
    FUZZ_CHECK(!withEnd || endPosition == -2 || endPosition == -1 ||
               (endPosition >= 1 && size_t(endPosition) <= text.size() + 1));
    if (piece.empty() || cut.before != 0 || cut.after != 0) {
        return 0;
    }
    if (!withEnd) {
        FUZZ_CHECK(text.ends_with(piece));
        const size_t markerAt = text.size() - piece.size() - parts[1].size();
        FUZZ_CHECK(SameText(text.substr(markerAt, parts[1].size()), parts[1], cut.ignoreCase));
        return 0;
    }
    const size_t endAt = static_cast<size_t>(endPosition - 1);
    FUZZ_CHECK(SameText(text.substr(endAt, parts[2].size()), parts[2], cut.ignoreCase));
    FUZZ_CHECK(endAt >= piece.size() + parts[1].size());
    FUZZ_CHECK(text.substr(endAt - piece.size(), piece.size()) == piece);
    FUZZ_CHECK(SameText(text.substr(endAt - piece.size() - parts[1].size(), parts[1].size()), parts[1],
                        cut.ignoreCase));
    // The end marker is the first one after the start marker, so the piece never holds a whole one.
    FUZZ_CHECK(parts[2].empty() || cut.ignoreCase || piece.find(parts[2]) == std::string::npos);
    return 0;
}
