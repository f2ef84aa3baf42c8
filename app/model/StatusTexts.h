// The texts the status label shows while the film search and the episode listing run.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace app::model {

std::string SearchingStatus(std::string_view keyword);
std::string SearchDoneStatus(std::size_t filmCount, std::string_view keyword);
std::string FetchingEpisodesStatus(std::string_view filmTitle);
std::string EpisodesDoneStatus(std::string_view filmTitle, std::size_t episodeCount);

}  // namespace app::model
