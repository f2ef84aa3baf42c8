// The episode listing's result: one player link, or several separated by "$$". Each link starts
// with the player's prefix and the file size in bytes, then "|" and further fields.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/domain/Player.h"

namespace app::domain {

struct EpisodeEntry {
    std::string name;      // "第3集"
    std::string sizeText;  // whole mebibytes and "MB" ("700MB"), or "?" when nothing could be read
    std::string link;      // the record unchanged, or the failure message when there is no episode
};

// The file size of a link in whole mebibytes, as shown: the decimal digits right after the
// player's prefix in the link's first "|" field ("0MB" when there are none), or "?" when the
// digits do not make a plausible size.
std::string EpisodeSizeText(std::string_view link, Player player);

// The rows of the episode list for the result of the film with the given title. Empty records
// are skipped; a result without any episode gives one row that says the list could not be read.
std::vector<EpisodeEntry> ParseEpisodeEntries(std::string_view result, Player player,
                                              std::string_view filmTitle);

}  // namespace app::domain
