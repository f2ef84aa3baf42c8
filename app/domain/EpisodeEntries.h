// The episode listing's result: one player link, or several separated by "$$". Each link starts
// with the player's prefix and the file size in bytes, then "|" and further fields.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "app/domain/Player.h"

namespace app::domain {

struct EpisodeEntry {
    std::string name;       // "第3集"
    std::string sizeText;   // whole mebibytes and "MB" ("700MB"), or "?" when nothing could be read
    std::string_view link;  // the record, or the failure message when there is no episode
};

// The file size of a link in whole mebibytes, as shown: the decimal digits right after the
// player's prefix in the link's first "|" field ("0MB" when there are none), or "?" when the
// digits do not make a plausible size.
std::string EpisodeSizeText(std::string_view link, Player player);

// Calls visit with each row of the episode list for the result of the film with the given title,
// in order, and returns their number. A record loses its control characters and direction
// overrides (WithoutControlsOrOverrides), as everything the lists show from the network does; a
// record with nothing left is skipped. A result without any episode gives one row that says the
// list could not be read. The link visit gets lives only during the call: the records are read one
// after another through one buffer, never gathered in a list.
std::size_t ForEachEpisodeEntry(std::string_view result, Player player, std::string_view filmTitle,
                                const std::function<void(const EpisodeEntry&)>& visit);

}  // namespace app::domain
