// The fields of an episode link: "qvod://<size>|<hash>|<file name>|" (or "bdhd://...").
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/domain/Player.h"

namespace app::domain {

struct EpisodeLinkFields {
    std::string size;  // the text after the prefix in the first field
    std::string hash;
    std::string fileName;
};

// The fields of a link of the player; nothing when the link does not start with the player's
// prefix or has fewer than three "|" fields (a failure message in place of a link, for one).
std::optional<EpisodeLinkFields> ParseEpisodeLink(std::string_view link, Player player);

}  // namespace app::domain
