/*
 * Turns the episode listing's result into rows. The result is split at "$$", and each record is
 * cleaned into one reused buffer. Each kept record is named by its place among the kept records
 * and given a size read from the digits after the player's prefix. When no record survives, one
 * failure row stands in for the list.
 */
#include "app/domain/EpisodeEntries.h"

#include <cstdint>

#include "app/domain/TextSplit.h"
#include "platform/text/Unicode.h"

namespace app::domain {
namespace {

constexpr std::string_view kEpisodeSeparator = "$$";
constexpr std::string_view kUnknownSize = "?";
constexpr std::uint64_t kMebibyte = 1048576;
// Sizes beyond a pebibyte are no file sizes; they also keep the arithmetic far from overflow.
constexpr std::uint64_t kLargestSize = std::uint64_t{1} << 50;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The text after the prefix in the link's first field; empty when the field lacks the prefix.
std::string_view SizeField(std::string_view link, Player player) {
    // Only the part before the first "|" is searched; a link without any "|" is searched whole.
    const std::string_view first = link.substr(0, link.find('|'));
    const std::size_t prefix = first.find(LinkPrefix(player));
    if (prefix == std::string_view::npos) {
        return {};
    }
    return first.substr(prefix + LinkPrefix(player).size());
}

std::string EpisodeName(std::size_t number) {
    return "第" + std::to_string(number) + "集";
}

}  // namespace

std::string EpisodeSizeText(std::string_view link, Player player) {
    std::uint64_t bytes = 0;
    for (char c : SizeField(link, player)) {
        if (!IsDigit(c)) {
            break;
        }
        bytes = bytes * 10 + static_cast<std::uint64_t>(c - '0');
        // Checked after every digit: bytes is at most 2^50 before each step, so bytes * 10 + 9
        // cannot overflow 64 bits.
        if (bytes > kLargestSize) {
            return std::string(kUnknownSize);
        }
    }
    // Rounded down to whole mebibytes: the digits 734003200 give "700MB", and anything under
    // 1048576 gives "0MB".
    return std::to_string(bytes / kMebibyte) + "MB";
}

std::size_t ForEachEpisodeEntry(std::string_view result, Player player, std::string_view filmTitle,
                                const std::function<void(const EpisodeEntry&)>& visit) {
    std::string link;
    std::size_t entries = 0;
    ForEachPiece(result, kEpisodeSeparator, [&](std::string_view record) {
        platform::text::AssignWithoutControlsOrOverrides(link, record);
        if (!link.empty()) {
            // The counter grows only for kept records, so a record that cleaning empties leaves no
            // gap in the numbering.
            visit({EpisodeName(++entries), EpisodeSizeText(link, player), link});
        }
    });
    if (entries == 0) {
        const std::string failure = "无法读取" + std::string(filmTitle) + " 的视频列表...请稍后再试";
        visit({EpisodeName(1), std::string(kUnknownSize), failure});
        return 1;
    }
    return entries;
}

}  // namespace app::domain
