/*
 * Splits an episode link at every "|" and takes its first three fields, with the player's prefix
 * taken off the first.
 */
#include "app/domain/EpisodeLink.h"

#include <vector>

namespace app::domain {
namespace {

std::vector<std::string_view> Fields(std::string_view link) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t bar = link.find('|', start);
        fields.push_back(link.substr(start, bar == std::string_view::npos ? bar : bar - start));
        if (bar == std::string_view::npos) {
            return fields;
        }
        start = bar + 1;
    }
}

}  // namespace

std::optional<EpisodeLinkFields> ParseEpisodeLink(std::string_view link, Player player) {
    if (!link.starts_with(LinkPrefix(player))) {
        return std::nullopt;
    }
    const std::vector<std::string_view> fields = Fields(link);
    if (fields.size() < 3) {
        return std::nullopt;
    }
    return EpisodeLinkFields{.size = std::string(fields[0].substr(LinkPrefix(player).size())),
                             .hash = std::string(fields[1]),
                             .fileName = std::string(fields[2])};
}

}  // namespace app::domain
