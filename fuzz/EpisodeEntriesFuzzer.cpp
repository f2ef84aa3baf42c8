// The episode list and the fields of its links. Input: one byte choosing the player, then the
// result and the film's title separated by 0x1E. Entries are numbered from 1 without a gap; a link
// is valid UTF-8 without a control character or direction override, and holds no "$$" when the
// result held no control character; a size is "?" or whole mebibytes below the largest plausible
// size; a link's fields hold no "|" and put together again give the link's start.
#include <string>

#include "app/domain/EpisodeEntries.h"
#include "app/domain/EpisodeLink.h"
#include "fuzz/FuzzSupport.h"

namespace {

using app::domain::Player;

// Sizes up to a pebibyte, in mebibytes.
constexpr uint64_t kLargestMebibytes = uint64_t{1} << 30;

void CheckSizeText(const std::string& sizeText) {
    if (sizeText == "?") {
        return;
    }
    FUZZ_CHECK(sizeText.size() > 2 && sizeText.ends_with("MB"));
    const std::string digits = sizeText.substr(0, sizeText.size() - 2);
    FUZZ_CHECK(digits.size() <= 10 && digits.find_first_not_of("0123456789") == std::string::npos);
    FUZZ_CHECK(std::stoull(digits) <= kLargestMebibytes);
}

void CheckLinkFields(std::string_view link, Player player) {
    const std::optional<app::domain::EpisodeLinkFields> fields = app::domain::ParseEpisodeLink(link, player);
    if (!fields) {
        return;
    }
    for (const std::string* field : {&fields->size, &fields->hash, &fields->fileName}) {
        FUZZ_CHECK(field->find('|') == std::string::npos);
    }
    const std::string joined = std::string(app::domain::LinkPrefix(player)) + fields->size + "|" +
                               fields->hash + "|" + fields->fileName;
    FUZZ_CHECK(link.starts_with(joined));
    FUZZ_CHECK(link.size() == joined.size() || link[joined.size()] == '|');
    // A size of decimal digits alone is read exactly.
    if (!fields->size.empty() && fields->size.size() <= 15 &&
        fields->size.find_first_not_of("0123456789") == std::string::npos) {
        FUZZ_CHECK(app::domain::EpisodeSizeText(link, player) ==
                   std::to_string(std::stoull(fields->size) / 1048576) + "MB");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) {
        return 0;
    }
    const Player player = (data[0] & 1) ? Player::kBaidu : Player::kQvod;
    const std::vector<std::string_view> parts = fuzz::SplitInput(data + 1, size - 1, 2);
    const std::string failure = "无法读取" + std::string(parts[1]) + " 的视频列表...请稍后再试";
    // A control left out may bring two "$" together; only a result without any holds no "$$" in a link.
    const bool plain = fuzz::IsValidUtf8(parts[0]) && !fuzz::HasControlOrOverride(parts[0]);
    size_t visited = 0;
    const size_t entries = app::domain::ForEachEpisodeEntry(
        parts[0], player, parts[1], [&](const app::domain::EpisodeEntry& entry) {
            ++visited;
            FUZZ_CHECK(entry.name == "第" + std::to_string(visited) + "集");
            FUZZ_CHECK(!entry.link.empty());
            CheckSizeText(entry.sizeText);
            // The message for a result without episodes holds the title as it was given.
            if (visited == 1 && entry.sizeText == "?" && entry.link == failure) {
                return;
            }
            FUZZ_CHECK(fuzz::IsValidUtf8(entry.link) && !fuzz::HasControlOrOverride(entry.link));
            FUZZ_CHECK(!plain || entry.link.find("$$") == std::string_view::npos);
            CheckLinkFields(entry.link, player);
        });
    FUZZ_CHECK(entries == visited && entries >= 1);
    return 0;
}
