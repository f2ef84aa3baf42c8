#include "app/domain/EpisodeEntries.h"

#include <cstdint>

#include "app/domain/TextSplit.h"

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
        if (bytes > kLargestSize) {
            return std::string(kUnknownSize);
        }
    }
    return std::to_string(bytes / kMebibyte) + "MB";
}

std::vector<EpisodeEntry> ParseEpisodeEntries(std::string_view result, Player player,
                                              std::string_view filmTitle) {
    std::vector<EpisodeEntry> entries;
    for (std::string_view record : SplitText(result, kEpisodeSeparator)) {
        if (record.empty()) {
            continue;
        }
        entries.push_back(
            {EpisodeName(entries.size() + 1), EpisodeSizeText(record, player), std::string(record)});
    }
    if (entries.empty()) {
        entries.push_back({EpisodeName(1), std::string(kUnknownSize),
                           "无法读取" + std::string(filmTitle) + " 的视频列表...请稍后再试"});
    }
    return entries;
}

}  // namespace app::domain
